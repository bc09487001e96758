#!/usr/bin/env bash
# Installs the Debian packages a job needs. Idempotent: packages already
# there are left alone, and when all are there it prints nothing. Otherwise it
# first says which packages it is about to install, then shows apt's own
# output, so a long first install shows its progress.
#   scripts/setup.sh          the build and the render tool (scripts/render.sh)
#   scripts/setup.sh --tests  also what every test needs (scripts/test.sh):
#                             the locale sources that localedef builds a
#                             decimal-comma locale from, Ardour, the real
#                             VST host of the bundle_ardour_host test (large),
#                             and Xvfb, the X server the editor window tests
#                             start (they send input through XTest, whose
#                             headers the build takes from libxtst-dev)
#   scripts/setup.sh --fuzz   also clang and its runtime for the libFuzzer
#                             targets (scripts/fuzz.sh)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libx11-dev libxrandr-dev libxtst-dev libsndfile1-dev libfreetype-dev
  fonts-dejavu-core fonts-dejavu-extra
)
for flag in "$@"; do
  case "$flag" in
    --tests) packages+=(locales ardour xvfb) ;;
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    *) echo "setup: unknown option $flag" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: about to install ${#missing[@]} Debian packages: ${missing[*]}"
for p in "${missing[@]}"; do
  if [ "$p" = ardour ]; then
    echo "setup: ardour brings many libraries with it: a first install takes minutes"
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "setup: updating the package lists"
$SUDO apt-get update
echo "setup: installing"
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
echo "setup: done"
