#!/usr/bin/env bash
# Configures a build tree the way every script of ours does, so that the
# render, Pro Tools host, install and test commands share one build/ and a
# later command reuses what an earlier one compiled.
#   scripts/configure.sh [DIR] [EXTRA CMAKE OPTIONS...]   (DIR: build/)
# Our builds treat every g++ warning as an error; a plain `cmake` build, as a
# packager or another compiler version makes it, keeps them as warnings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNET_WERROR=ON "$@" >/dev/null
