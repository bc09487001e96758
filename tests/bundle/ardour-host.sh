#!/usr/bin/env bash
# Loads Zarnet.so into Ardour's headless Lua session (Debian's
# "ardour" package) on the dummy audio back end, plays white noise, which
# differs between the two inputs, through program 326 and checks that the
# track's two outputs then carry the same signal: that program, the empty
# default, sends the left input to both outputs. Exits 77 (skipped) when
# Ardour is not installed (see ardour-env.sh).
#   ardour-host.sh PATH/TO/Zarnet.so
set -euo pipefail
bundle="$1"
source "$(dirname "$0")/ardour-env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/vst" "$work/home"
cp "$bundle" "$work/vst/Zarnet.so"
touch -d '-1 minute' "$work/vst/Zarnet.so"
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config"
export LXVST_PATH="$work/vst"
ardour_scan "$work/vst"

{ ardour_session_lua "Uniform White Noise" "$work/session"; cat <<EOF
local track = s:new_audio_track(2, 2, nil, 1, "T", ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):front()
local p = ARDOUR.LuaAPI.new_plugin(s, "Zarnet", ARDOUR.PluginType.LXVST, "")
assert(not p:isnil(), "Zarnet was not found")
assert(track:add_processor_by_index(p, 0, nil, true) == 0, "Zarnet was not inserted")
track:input():audio(0):connect("system:capture_1")
track:input():audio(1):connect("system:capture_2")
track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
local vst = p:to_insert():plugin(0)
print("plugin " .. vst:name() .. " parameters " .. vst:parameter_count())
-- Ardour offers the effect's programs as presets "VST:<unique ID>:<program>".
local program = vst:preset_by_uri("VST:1517448816:0326")
assert(program and vst:load_preset(program), "program 326 could not be selected")
ARDOUR.LuaAPI.usleep(1000000)
local meter = track:peak_meter()
print(string.format("peaks %.6f %.6f", meter:meter_level(0, ARDOUR.MeterType.MeterPeak0dB), meter:meter_level(1, ARDOUR.MeterType.MeterPeak0dB)))
close_session()
EOF
} > "$work/run.lua"

out=$(timeout 120 "$ardour_lua" "$work/run.lua" 2>&1) || { echo "$out"; exit 1; }
echo "$out" | grep -E "^(plugin|peaks|Error)" || true
echo "$out" | grep -q "^plugin Zarnet parameters 7$" || { echo "Ardour did not load Zarnet"; exit 1; }
peaks=$(echo "$out" | sed -n 's/^peaks //p')
read -r left right <<< "$peaks"
if [ -z "${left:-}" ] || [ "$left" != "$right" ]; then
  echo "the outputs do not carry the processed left input: $peaks"
  exit 1
fi
echo "processed through Zarnet in Ardour: peaks $peaks"
