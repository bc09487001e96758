#!/usr/bin/env bash
# Builds the simulated Pro Tools host, the plug-in and the test module, and
# renders the built-in test signal through a process of Zarnet.so (its 'Ster'
# type unless --type says otherwise) into build/zarnet-pthost-out.wav. Extra
# arguments go to zarnet-pthost, e.g.
#   scripts/pthost.sh --program 5 in.wav
#   scripts/pthost.sh --plugin build/tests/ZarnetTestGroup.so --type ZtRT in.wav
# An option that renders nothing (--describe, --help, --version) goes to the
# tool as it is, with no output file added.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the build prints goes to standard error: standard output carries the
# tool's own output alone, so that it can be piped on.
{
  scripts/setup.sh
  scripts/configure.sh build
  cmake --build build -j "$(nproc)" --target zarnet-pthost zarnet_bundle zarnet_test_group_module \
    zarnet_sim_engine zarnet_sim_dsi zarnet_sim_dspmanager
} >&2
for arg in "$@"; do
  case "$arg" in
    --describe|--help|--version) exec build/tools/zarnet-pthost "$@" ;;
  esac
done
out=build/zarnet-pthost-out.wav
build/tools/zarnet-pthost --force "$@" "$out"
echo "wrote $out" >&2
