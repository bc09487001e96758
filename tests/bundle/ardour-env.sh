# Sourced by the tests that run Ardour, a real VST 2.4 host: finds its
# headless Lua interpreter (ardour_lua) and its library folder with the
# plug-in scanner (ardour_libdir), from Debian's "ardour" package, version 7
# or later. Where Ardour is missing the test exits 77 (skipped), unless
# ZARNET_REQUIRE_ARDOUR is 1: scripts/test.sh installs Ardour and sets it, so
# there a missing Ardour fails the test instead of skipping it.
ardour_lua=""
ardour_libdir=""
for version in 9 8 7; do
  if command -v "ardour$version-lua" >/dev/null && [ -x "/usr/lib/ardour$version/ardour-vst-scanner" ]; then
    ardour_lua=$(command -v "ardour$version-lua")
    ardour_libdir=/usr/lib/ardour$version
    break
  fi
done
if [ -z "$ardour_lua" ]; then
  if [ "${ZARNET_REQUIRE_ARDOUR:-0}" = 1 ]; then
    echo "Ardour is not installed, and this run requires it (scripts/setup.sh --tests installs it)"
    exit 1
  fi
  echo "Ardour is not installed: skipped"
  exit 77
fi
export LD_LIBRARY_PATH="$ardour_libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

# Ardour's plug-in scan for every module in a folder: its own scanner loads
# each in a process of its own and caches what it found (a module it cannot
# load is left out, as in a host's rescan). Ardour trusts a cache only when
# it is newer than the module: a module copied just now needs an older date.
ardour_scan() {
  local module
  for module in "$1"/*.so; do
    "$ardour_libdir/ardour-vst-scanner" -q -f "$module" || echo "Ardour's scanner refused $module"
  done
}

# The start of a Lua session script on the dummy back end (device $1):
# prints the lines that make a session at $2.
ardour_session_lua() {
  cat <<LUA
ARDOUR.config():set_hide_dummy_backend(false)
local backend = AudioEngine:set_backend("None (Dummy)", "", "")
backend:set_device_name("$1")
backend:set_sample_rate(48000)
backend:set_buffer_size(256)
assert(AudioEngine:start(false) == 0, "dummy back end did not start")
local s = create_session("$2", "session", 48000)
LUA
}
