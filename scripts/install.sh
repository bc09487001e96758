#!/usr/bin/env bash
# Builds Zarnet.so and installs it (stripped, through `cmake --install`)
# with its read-me (Zarnet-README.md, which the editor's about box opens)
# into one user's VST 2.4 plug-in folder, or takes back what an earlier run
# put there.
#   scripts/install.sh                       into ~/.vst
#   scripts/install.sh --prefix DIR          into DIR (e.g. ~/.lxvst)
#   scripts/install.sh --uninstall [--prefix DIR]
# The install keeps a record in the folder, .zarnet-install: the files it
# put there, the folders it had to make, and any file of the same name that
# was there before, which it moves aside (.NAME.before-zarnet) and
# --uninstall puts back. --uninstall removes exactly what the record names,
# so the folder ends as it was. ZARNET_BUILD_DIR chooses the build tree
# (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: scripts/install.sh [--prefix DIR] [--uninstall]" >&2
  exit 2
}
dest="$HOME/.vst"
uninstall=0
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) [ $# -ge 2 ] && [ -n "$2" ] || usage; dest="$2"; shift 2 ;;
    --prefix=?*) dest="${1#--prefix=}"; shift ;;
    --uninstall) uninstall=1; shift ;;
    *) usage ;;
  esac
done
case "$dest" in /*) ;; *) dest="$PWD/$dest" ;; esac
record="$dest/.zarnet-install"
aside() { echo "$(dirname "$1")/.$(basename "$1").before-zarnet"; }

if [ "$uninstall" -eq 1 ]; then
  if [ ! -f "$record" ]; then
    echo "install: nothing to uninstall: $dest holds no record of an install"
    exit 0
  fi
  # Files first, then the moved-aside ones back, then the folders made
  # (deepest first; a folder that now holds something else stays).
  mapfile -t lines < "$record"
  for line in "${lines[@]}"; do
    case "$line" in
      "file "*) rm -f "$dest/${line#file }"; echo "install: removed $dest/${line#file }" ;;
    esac
  done
  for line in "${lines[@]}"; do
    case "$line" in
      "kept "*) mv -f "$(aside "$dest/${line#kept }")" "$dest/${line#kept }"
                echo "install: put back the earlier $dest/${line#kept }" ;;
    esac
  done
  rm -f "$record"
  for ((i = ${#lines[@]} - 1; i >= 0; i--)); do
    case "${lines[i]}" in
      "dir "*) rmdir "${lines[i]#dir }" 2>/dev/null && echo "install: removed the folder ${lines[i]#dir }" || true ;;
    esac
  done
  exit 0
fi

# Build the module (the packages first, as the README's commands do).
build="${ZARNET_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/configure.sh" "$build"
fi
cmake --build "$build" -j "$(nproc)" --target zarnet_bundle

# Install into a staging prefix first, so that what cmake installs is known
# before anything in the plug-in folder changes. cmake puts the module into
# the prefix's lib/vst, the system-wide folder; its contents go to $dest.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
env -u DESTDIR cmake --install "$build" --component plugin --prefix "$stage" >/dev/null
staged="$stage/lib/vst"
files=()
[ -d "$staged" ] && while IFS= read -r -d '' f; do files+=("${f#"$staged/"}"); done \
  < <(find "$staged" -type f -print0)
[ ${#files[@]} -gt 0 ] || { echo "install: cmake installed nothing" >&2; exit 1; }

# A folder made now is recorded (the record itself lives in it), and so is
# a file of the same name that no earlier install put there.
if [ ! -f "$record" ]; then
  made=()
  dir="$dest"
  while [ ! -d "$dir" ]; do made=("$dir" "${made[@]}"); dir=$(dirname "$dir"); done
  mkdir -p "$dest"
  : > "$record"
  for d in "${made[@]}"; do echo "dir $d" >> "$record"; done
fi
for f in "${files[@]}"; do
  if ! grep -qxF "file $f" "$record"; then
    if [ -e "$dest/$f" ]; then
      mv "$dest/$f" "$(aside "$dest/$f")"
      echo "kept $f" >> "$record"
    fi
    echo "file $f" >> "$record"
  fi
  mkdir -p "$(dirname "$dest/$f")"
  cp -p "$staged/$f" "$dest/$f"
  echo "install: installed $dest/$f"
done
echo "install: a VST 2.4 host that scans $dest finds Zarnet after its plug-in rescan"
