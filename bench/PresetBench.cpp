// Factory-preset benchmark: the real-time factor (counter "RTF") of every
// program of the factory bank, rendered by the whole effect (try-lock, host
// tempo, slider links and the engine) at 44.1 kHz in 512-sample blocks, of
// blocks that each start with a program change, and of short host blocks.
//
//   build/bench/preset_bench
//   build/bench/preset_bench --benchmark_filter='Preset/2[2-9]$'
//   build/bench/preset_bench --benchmark_filter=ProgramChange
//   build/bench/preset_bench --benchmark_filter=ShortBlocks
//
// After the table, one summary line covers the Preset runs: the slowest
// program (index, name, factor), the median factor and how many programs
// fall below 250x real time (with repetitions, each program counts with the
// median of its runs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BenchSignal.h"
#include "effect/AZrn.h"

namespace {

constexpr float kRate = 44100.0f;
constexpr VstInt32 kBlock = 512;

// A host that answers its version and nothing else: no tempo, no automation.
VstIntPtr quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

// An effect set up as a host sets it up: rate, block size, resume, then the
// program (none for a negative one).
std::unique_ptr<AZrn> makeEffect(float rate, VstInt32 block, VstInt32 program) {
    auto effect = std::make_unique<AZrn>(quietHost);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, rate);
    effect->dispatcher(effSetBlockSize, 0, block, nullptr, 0.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    if (program >= 0) effect->dispatcher(effSetProgram, 0, program, nullptr, 0.0f);
    return effect;
}

void BM_Preset(benchmark::State& st) {
    const auto program = static_cast<VstInt32>(st.range(0));
    auto effect = makeEffect(kRate, kBlock, program);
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
    auto effect = makeEffect(kRate, kBlock, -1);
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

// Short host blocks: a host that splits its blocks at automation points
// calls the effect with a few frames at a time, so the fixed set-up cost of
// each call (try-lock, tempo, slider check, the engine's block plan) weighs
// as much as the samples. Program range(0) at range(2) Hz, called with
// range(1) frames at a time (also the block size announced); each iteration
// renders 512 frames, so the time per iteration compares across sizes.
void BM_ShortBlocks(benchmark::State& st) {
    const auto program = static_cast<VstInt32>(st.range(0));
    const auto block = static_cast<VstInt32>(st.range(1));
    const auto rate = static_cast<float>(st.range(2));
    constexpr VstInt32 kSpan = 512;
    auto effect = makeEffect(rate, block, program);
    st.SetLabel(effect->getPrograms()[program].nameSav);

    std::vector<float> left(kSpan), right(kSpan), outL(kSpan), outR(kSpan);
    fillBenchInput(left, right, 777u);
    const auto renderSpan = [&] {
        for (VstInt32 done = 0; done < kSpan; done += block) {
            float* in[kNumChannels] = {left.data() + done, right.data() + done};
            float* out[kNumChannels] = {outL.data() + done, outR.data() + done};
            effect->processReplacing(in, out, std::min(block, kSpan - done));
        }
    };
    // A warm-up of a quarter second: delay lines and the limiter settle.
    for (VstInt32 done = 0; done < static_cast<VstInt32>(rate / 4); done += kSpan) renderSpan();

    for (auto _ : st) {
        renderSpan();
        benchmark::DoNotOptimize(outL.data());
        benchmark::DoNotOptimize(outR.data());
        benchmark::ClobberMemory();
    }
    const double audioSeconds = static_cast<double>(st.iterations()) * kSpan / rate;
    st.counters["RTF"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

// The console table, followed by the summary line of the Preset runs.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            static const std::string prefix = "Preset/";
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            const auto rtf = run.counters.find("RTF");
            if (rtf == run.counters.end()) continue;
            Program& program = programs_[std::atoi(name.c_str() + prefix.size())];
            program.name = run.report_label;
            program.factors.push_back(rtf->second.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (programs_.empty()) return;
        std::vector<double> factors;
        int worst = -1;
        double worstFactor = 0.0;
        int below = 0;
        for (auto& [index, program] : programs_) {
            const double f = median(program.factors);
            factors.push_back(f);
            if (worst < 0 || f < worstFactor) {
                worst = index;
                worstFactor = f;
            }
            if (f < kGoal) ++below;
        }
        std::printf("Summary of %zu programs: worst %d \"%s\" %.1fx, median %.1fx, %d below %.0fx\n",
                    programs_.size(), worst, programs_[worst].name.c_str(), worstFactor, median(factors), below,
                    kGoal);
        std::fflush(stdout);
    }

private:
    static constexpr double kGoal = 250.0;
    struct Program {
        std::string name;
        std::vector<double> factors;
    };
    // The median (the mean of the middle two for an even count).
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    }
    std::map<int, Program> programs_;
};

}  // namespace

BENCHMARK(BM_ShortBlocks)
    ->ArgNames({"program", "block", "rate"})
    ->ArgsProduct({{0, 33}, {1, 32, 512}, {192000}})
    ->Args({0, 1, 44100})
    ->Args({0, 32, 44100})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramChange)->Args({0, 1})->Args({20, 25})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Preset)->Name("Preset")->DenseRange(0, kNumPrograms - 1)->Unit(benchmark::kMicrosecond);

// The summary needs the console table; another --benchmark_format (json,
// csv) prints its own output without the summary.
int main(int argc, char** argv) {
    // (Initialize takes the library's flags out of argv: look first.)
    bool console = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark_format=", 0) == 0 && arg != "--benchmark_format=console") console = false;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (console) {
        // Colours only on a terminal, as the library's own reporter does.
        SummaryReporter reporter(isatty(STDOUT_FILENO) ? SummaryReporter::OO_ColorTabular : SummaryReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
