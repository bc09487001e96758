#!/usr/bin/env bash
# Builds the plug-in and renders the built-in test signal through a factory
# preset. Extra arguments go to zarnet-render, e.g.
#   scripts/render.sh --program "Alpha Double" in.wav
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target zarnet-render zarnet_bundle
if [ $# -eq 0 ]; then
  set -- --program 0
fi
out=build/zarnet-render-out.wav
build/tools/zarnet-render --force "$@" "$out"
echo "wrote $out"
