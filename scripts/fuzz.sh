#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each from
# its seed corpus for a bounded number of inputs and time.
#   scripts/fuzz.sh               every target, FUZZ_RUNS inputs (50000) or
#                                 FUZZ_SECONDS (35) each, whichever ends first
#   scripts/fuzz.sh chunk_fuzzer  one target
# New inputs go to a scratch folder: the committed seeds stay as they are.
# The chunk fuzzer also starts from whole banks and programs that the effect
# saves (chunk_seeds writes them), and takes inputs as long as a bank.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --fuzz

runs=${FUZZ_RUNS:-50000}
seconds=${FUZZ_SECONDS:-35}
dir=build-fuzz
CC=clang CXX=clang++ cmake -S tests/fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(macroman_fuzzer chunk_fuzzer legacy_fuzzer midi_fuzzer settings_chunk_fuzzer view_description_fuzzer
           item_list_fuzzer window_fuzzer)
fi
build=("${targets[@]}")
for t in "${targets[@]}"; do
  if [ "$t" = chunk_fuzzer ]; then build+=(chunk_seeds); fi
done
cmake --build "$dir" -j "$(nproc)" --target "${build[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
artifacts=$dir/artifacts
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for t in "${targets[@]}"; do
  corpus=(tests/fuzz/corpus/${t%_fuzzer})
  max_len=12000
  mkdir -p "$scratch/$t"
  if [ "$t" = chunk_fuzzer ]; then
    # A whole bank chunk: 44-byte header and 354 records of 2500 bytes.
    max_len=885044
    mkdir -p "$scratch/chunk-seeds"
    "$dir/chunk_seeds" "$scratch/chunk-seeds"
    corpus+=("$scratch/chunk-seeds")
  fi
  # libFuzzer checks its time limit between inputs: the run stops after
  # $runs inputs or at the first input that ends past $seconds s, counted
  # from its start (loading the corpus included).
  echo "fuzz: $t (up to $runs inputs, stopping after ${seconds} s; inputs up to $max_len bytes)"
  started=$SECONDS
  "$dir/$t" -runs="$runs" -max_total_time="$seconds" -max_len="$max_len" \
    -artifact_prefix="$artifacts/$t-" \
    "$scratch/$t" "${corpus[@]}" >"$scratch/$t.log" 2>&1 || { tail -60 "$scratch/$t.log"; exit 1; }
  done_line=$(grep -E "^(#[0-9]+ +DONE|Done)" "$scratch/$t.log" | tail -1 || true)
  echo "fuzz: $t: ${done_line:-done}, $((SECONDS - started)) s in all"
done
