#!/usr/bin/env bash
# Builds the simulated Pro Tools host, the plug-in and the test module, and
# renders the built-in test signal through a process of Zarnet.so (its 'Ster'
# type unless --type says otherwise). Extra arguments go to zarnet-pthost, e.g.
#   scripts/pthost.sh --program 5 in.wav
#   scripts/pthost.sh --plugin build/tests/ZarnetTestGroup.so --type ZtRT in.wav
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target zarnet-pthost zarnet_bundle zarnet_test_group_module \
  zarnet_sim_engine zarnet_sim_dsi zarnet_sim_dspmanager
out=build/zarnet-pthost-out.wav
build/tools/zarnet-pthost --force "$@" "$out"
echo "wrote $out"
