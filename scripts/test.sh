#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh            the normal build (build/)
#   scripts/test.sh --sanitize the same tests under ASan + UBSan (build-asan/)
#   scripts/test.sh --tsan     the effect's tests, the host objects' and the
#                              real-time and offline effect processes'
#                              render-thread tests, a DSP chip on its own
#                              thread, two threads messaging one chip and
#                              zarnet-pthost's renders under
#                              ThreadSanitizer
#                              (build-tsan/)
# Setup installs what every test needs (Ardour for the real-host test
# included), so that no test is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
# Setup has installed Ardour: the tests that need it must run, not skip.
export ZARNET_REQUIRE_ARDOUR=1

jobs=$(nproc)
if [ "${1:-}" = "--tsan" ]; then
  dir=build-tsan
  scripts/configure.sh "$dir" -DZARNET_TSAN=ON -DZARNET_BENCH=OFF
  cmake --build "$dir" -j "$jobs" --target effect_tests host_objects_tests host_effect_tests pthost_tests host_dsp_tests
  cmake --build "$dir" -j "$jobs" --target pthost_tool_tests
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
  "$dir/tests/effect_tests" --gtest_brief=1
  "$dir/tests/host_objects_tests" --gtest_brief=1
  "$dir/tests/host_effect_tests" --gtest_brief=1 --gtest_filter='RTASProcessTest.*:ASProcessTest.*'
  "$dir/tests/pthost_tests" --gtest_brief=1 --gtest_filter='PtHost.TheModulesRealTimeProcessRendersThroughTheEngine'
  # A simulated DSP chip stepped on its own thread beside a DSP object, and
  # two threads messaging one chip through its critical section.
  "$dir/tests/host_dsp_tests" --gtest_brief=1 --gtest_filter='DSPChipThreads.*:DSPMessageThreads.*'
  # zarnet-pthost (built with TSan too) renders on the engine's thread.
  "$dir/tests/pthost_tool_tests" --gtest_brief=1 --gtest_filter='PtHostTool.Renders*:PtHostTool.Automation*'
  # Zarnet.so's processes render through its effect on the engine's thread.
  "$dir/tests/pthost_tool_tests" --gtest_brief=1 --gtest_filter='ZarnetPtHost.Renders*'
  exit
elif [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  scripts/configure.sh "$dir" -DCMAKE_BUILD_TYPE=Debug -DZARNET_SANITIZE=ON -DZARNET_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  dir=build
  scripts/configure.sh "$dir"
fi
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" -j "$jobs" --output-on-failure
