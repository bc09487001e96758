#!/usr/bin/env bash
# Builds the plug-in, zarnet-render and zarnet-editor-png, and renders the
# built-in test signal through a factory preset into
# build/zarnet-render-out.wav. Extra arguments go to zarnet-render, e.g.
#   scripts/render.sh --program "Alpha Double" in.wav
# An option that renders nothing (--list, --help, --version) goes to the
# tool as it is, with no output file added.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the build prints goes to standard error: standard output carries the
# tool's own output alone, so that it can be piped on.
{
  scripts/setup.sh
  scripts/configure.sh build
  cmake --build build -j "$(nproc)" --target zarnet-render zarnet-editor-png zarnet_bundle
} >&2
for arg in "$@"; do
  case "$arg" in
    --list|--help|--version) exec build/tools/zarnet-render "$@" ;;
  esac
done
if [ $# -eq 0 ]; then
  set -- --program 0
fi
out=build/zarnet-render-out.wav
build/tools/zarnet-render --force "$@" "$out"
echo "wrote $out" >&2
