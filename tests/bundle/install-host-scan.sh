#!/usr/bin/env bash
# scripts/install.sh as a user runs it, in a home folder of its own: the
# module lands in ~/.vst (stripped) with its read-me beside it, Ardour's
# plug-in scan of that folder finds it there and the host shows its first
# program and its seven parameters; --uninstall then leaves the folder as it
# was, both when the install made it and when it held other modules, an
# older Zarnet.so and an older read-me. Exits 77
# (skipped) where Ardour is missing (see ardour-env.sh).
#   install-host-scan.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"
build="$2"
source "$(dirname "$0")/ardour-env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
export ZARNET_BUILD_DIR="$build"
mkdir -p "$HOME"
vst="$HOME/.vst"

# What a folder holds: every entry with its type, mode, size and file
# contents, and the dates of the files (the folders' own dates change with
# any entry added and removed).
snapshot() {
  if [ ! -e "$1" ]; then echo "no folder"; return; fi
  (cd "$1" && find . -printf '%p %y %m %s\n' | sort &&
     find . -type f -printf '%p %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

check_install_and_uninstall() {
  local before after
  before=$(snapshot "$vst")
  "$src/scripts/install.sh" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
  # The module as cmake --install gives it: the built one, stripped.
  strip -o "$work/stripped.so" "$build/Zarnet.so"
  cmp "$vst/Zarnet.so" "$work/stripped.so" || { echo "~/.vst/Zarnet.so is not the built module, stripped"; exit 1; }
  cmp "$vst/Zarnet-README.md" "$src/README.md" || { echo "~/.vst/Zarnet-README.md is not the read-me"; exit 1; }

  # The user's rescan: Ardour, told to look in ~/.vst, scans the folder.
  rm -rf "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$work/session"
  LXVST_PATH="$vst" ardour_scan "$vst"
  { ardour_session_lua "Silence" "$work/session"; cat <<EOF
for p in ARDOUR.LuaAPI.list_plugins():iter() do
  if p.type == ARDOUR.PluginType.LXVST then print("scanned " .. p.name .. " " .. p.path) end
end
local p = ARDOUR.LuaAPI.new_plugin(s, "Zarnet", ARDOUR.PluginType.LXVST, "")
assert(not p:isnil(), "Zarnet was not found")
local vst = p:to_insert():plugin(0)
print("parameters " .. vst:parameter_count())
local first = vst:preset_by_uri("VST:1517448816:0000")
print("first program " .. (first and first.label or "none"))
close_session()
EOF
  } > "$work/scan.lua"
  local out
  out=$(LXVST_PATH="$vst" timeout 120 "$ardour_lua" "$work/scan.lua" 2>&1) || { echo "$out"; exit 1; }
  echo "$out" | grep -E "^(scanned|parameters|first program|Error)" || true
  for expected in "scanned Zarnet $vst/Zarnet.so" "parameters 7" "first program Alpha Double"; do
    echo "$out" | grep -qxF "$expected" || { echo "Ardour did not report: $expected"; exit 1; }
  done

  "$src/scripts/install.sh" --uninstall > "$work/uninstall.log" 2>&1 ||
    { cat "$work/uninstall.log"; exit 1; }
  after=$(snapshot "$vst")
  if [ "$before" != "$after" ]; then
    echo "--uninstall did not leave ~/.vst as it was"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
  fi
}

# A home without ~/.vst: the install makes it, the uninstall removes it.
check_install_and_uninstall
echo "fresh home: installed, found by Ardour's scan in ~/.vst, uninstalled"

# A ~/.vst with another module, an older Zarnet.so and an older read-me,
# which come back.
mkdir -p "$vst"
printf 'another plug-in\n' > "$vst/Other.so"
printf 'an older Zarnet\n' > "$vst/Zarnet.so"
printf 'an older read-me\n' > "$vst/Zarnet-README.md"
touch -d '2020-01-02 03:04:05' "$vst/Other.so" "$vst/Zarnet.so" "$vst/Zarnet-README.md"
check_install_and_uninstall
echo "used ~/.vst: installed beside another module, the older Zarnet.so and read-me put back"
