// Factory-preset benchmark: the real-time factor (counter "RTF") of every
// program of the factory bank, rendered by the whole effect (try-lock, host
// tempo, slider links and the engine) at 44.1 kHz in 512-sample blocks, and
// of blocks that each start with a program change.
//
//   build/bench/preset_bench
//   build/bench/preset_bench --benchmark_filter='Preset/2[2-9]$'
//   build/bench/preset_bench --benchmark_filter=ProgramChange
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSignal.h"
#include "effect/AZrn.h"

namespace {

constexpr float kRate = 44100.0f;
constexpr VstInt32 kBlock = 512;

// A host that answers its version and nothing else: no tempo, no automation.
VstIntPtr quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

void BM_Preset(benchmark::State& st) {
    const auto program = static_cast<VstInt32>(st.range(0));
    auto effect = std::make_unique<AZrn>(quietHost);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, kRate);
    effect->dispatcher(effSetBlockSize, 0, kBlock, nullptr, 0.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    effect->dispatcher(effSetProgram, 0, program, nullptr, 0.0f);
    st.SetLabel(effect->getPrograms()[program].nameSav);

    std::vector<float> left(kBlock), right(kBlock), outL(kBlock), outR(kBlock);
    fillBenchInput(left, right, 777u);
    float* in[kNumChannels] = {left.data(), right.data()};
    float* out[kNumChannels] = {outL.data(), outR.data()};

    // One warm-up second: delay lines, trackers and the limiter settle.
    for (VstInt32 done = 0; done < static_cast<VstInt32>(kRate); done += kBlock)
        effect->processReplacing(in, out, kBlock);

    for (auto _ : st) {
        effect->processReplacing(in, out, kBlock);
        benchmark::DoNotOptimize(outL.data());
        benchmark::DoNotOptimize(outR.data());
        benchmark::ClobberMemory();
    }
    const double audioSeconds = static_cast<double>(st.iterations()) * kBlock / kRate;
    st.counters["RTF"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

// Every block starts with a change between programs range(0) and range(1)
// (the state reset and the restart of the delay lines included). Compare its
// time per block with Preset/range(0) and Preset/range(1): the change should
// cost at most about one plain block more.
void BM_ProgramChange(benchmark::State& st) {
    const VstInt32 programs[2] = {static_cast<VstInt32>(st.range(0)), static_cast<VstInt32>(st.range(1))};
    auto effect = std::make_unique<AZrn>(quietHost);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, kRate);
    effect->dispatcher(effSetBlockSize, 0, kBlock, nullptr, 0.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    st.SetLabel(std::string(effect->getPrograms()[programs[0]].nameSav) + " <-> " +
                effect->getPrograms()[programs[1]].nameSav);

    std::vector<float> left(kBlock), right(kBlock), outL(kBlock), outR(kBlock);
    fillBenchInput(left, right, 777u);
    float* in[kNumChannels] = {left.data(), right.data()};
    float* out[kNumChannels] = {outL.data(), outR.data()};

    int next = 0;
    for (auto _ : st) {
        effect->dispatcher(effSetProgram, 0, programs[next], nullptr, 0.0f);
        next ^= 1;
        effect->processReplacing(in, out, kBlock);
        benchmark::DoNotOptimize(outL.data());
        benchmark::ClobberMemory();
    }
    const double audioSeconds = static_cast<double>(st.iterations()) * kBlock / kRate;
    st.counters["RTF"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_ProgramChange)->Args({0, 1})->Args({20, 25})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Preset)->Name("Preset")->DenseRange(0, kNumPrograms - 1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
