#!/usr/bin/env bash
# cmake --install as a packager runs it on a built tree: with DESTDIR and
# --prefix /usr it puts exactly $DESTDIR/usr/lib/vst/Zarnet.so, the build's
# module stripped of its symbols and debug information (which the build
# tree's copy keeps), and beside it the read-me the about box opens,
# Zarnet-README.md, and touches nothing else, the installing user's home
# included; without DESTDIR the prefix alone decides.
#   cmake-install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"
build="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"

has_debug_info() { readelf -S --wide "$1" | grep -q '\.debug_info'; }
fail() { echo "$*"; exit 1; }

has_debug_info "$build/Zarnet.so" || fail "the build tree's Zarnet.so has no debug information to strip"
strip -o "$work/stripped.so" "$build/Zarnet.so"

check() {  # ROOT FOLDER: ROOT holds the stripped module and the read-me in FOLDER, nothing else
  local files
  files=$(cd "$1" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | sort)
  [ "$files" = "$(printf '%s\n' "$2/Zarnet-README.md" "$2/Zarnet.so")" ] ||
    fail "the install put [$files] under $1, not the module and the read-me in $2"
  has_debug_info "$1/$2/Zarnet.so" && fail "$1/$2/Zarnet.so keeps its debug information"
  cmp "$1/$2/Zarnet.so" "$work/stripped.so" || fail "$1/$2/Zarnet.so is not the build's module stripped"
  cmp "$1/$2/Zarnet-README.md" "$src/README.md" || fail "$1/$2/Zarnet-README.md is not the read-me"
  [ "$(stat -c %a "$1/$2/Zarnet-README.md")" = 644 ] || fail "$1/$2/Zarnet-README.md is not a plain readable file"
  return 0
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
check "$work/stage" usr/lib/vst
echo "DESTDIR=... --prefix /usr: exactly usr/lib/vst/Zarnet.so, stripped, and its read-me"

DESTDIR="$work/stage2" cmake --install "$build" --prefix /usr/local > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
check "$work/stage2" usr/local/lib/vst
echo "DESTDIR=... --prefix /usr/local: exactly usr/local/lib/vst/Zarnet.so, stripped, and its read-me"

cmake --install "$build" --component plugin --prefix "$work/prefix" > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
check "$work/prefix" lib/vst
echo "--prefix DIR: DIR/lib/vst/Zarnet.so and its read-me"

[ -z "$(ls -A "$HOME")" ] || fail "the install wrote into the home folder: $(ls -A "$HOME")"
