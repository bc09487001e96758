#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need.
# Idempotent, and quiet when everything is already there.
#   scripts/setup.sh              what the build, the tests and the tools need
#   scripts/setup.sh --real-host  also Ardour, the real VST host the
#                                 bundle_ardour_host test plays audio through
#                                 (large; CI installs it, the test is skipped
#                                 where it is missing)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libx11-dev libsndfile1-dev libfreetype-dev fonts-dejavu-core
  clang libclang-rt-14-dev
)
if [ "${1:-}" = "--real-host" ]; then
  packages+=(ardour)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
