// Engine benchmarks: real-time factor (seconds of audio rendered per second
// of CPU time, counter "RTF") of single-row patches for every source and
// every process, of the pitch tracker at several analysis intervals, of
// a worst-case patch across block sizes and sample rates, and of hostile
// records (values no patch needs, as a damaged or crafted project could hold).
//
//   build/bench/engine_bench                      everything
//   build/bench/engine_bench --benchmark_filter=WorstCase
//   build/bench/engine_bench --benchmark_filter=Hostile
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "bench/BenchSignal.h"
#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;

using Patch = std::function<void(EngineHarness&)>;

// Renders blocks of `blockSize` samples of a busy stereo input through the
// patch and reports the real-time factor.
void renderPatch(benchmark::State& st, const Patch& patch, float rate, int blockSize) {
    EngineHarness h(rate, blockSize);
    for (int r = 0; r < kNumRows; ++r) h.preset.oscOn[r] = 0;
    patch(h);
    h.start();

    const size_t n = static_cast<size_t>(blockSize);
    std::vector<float> left(n), right(n), outL(n), outR(n);
    fillBenchInput(left, right, 12345u);
    const float* in[kNumChannels] = {left.data(), right.data()};
    float* out[kNumChannels] = {outL.data(), outR.data()};

    // One warm-up second, so that delay lines and trackers are in their
    // steady state.
    for (size_t done = 0; done < static_cast<size_t>(rate); done += n)
        h.engine->process(in, out, kNumChannels, static_cast<uint32_t>(n), rate, true);

    for (auto _ : st) {
        h.engine->process(in, out, kNumChannels, static_cast<uint32_t>(n), rate, true);
        benchmark::DoNotOptimize(outL.data());
        benchmark::DoNotOptimize(outR.data());
        benchmark::ClobberMemory();
    }
    const double audioSeconds = static_cast<double>(st.iterations()) * static_cast<double>(n) / rate;
    st.counters["RTF"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

// ---- Single-row patches -----------------------------------------------------

void BM_Source(benchmark::State& st) {
    const int wave = static_cast<int>(st.range(0));
    renderPatch(
        st,
        [wave](EngineHarness& h) {
            h.setRow(0, wave);
            h.preset.freq[0] = 220.0f;
            h.preset.initPhase[0] = wave == kWaveSineLFO ? 0.5f : 0.0f;
        },
        44100.0f, 512);
    st.SetLabel(waveName(wave));
}
BENCHMARK(BM_Source)
    ->ArgName("wave")
    ->Arg(kWaveNoOsc)
    ->Arg(kWaveLeftIn)
    ->Arg(kWaveRightIn)
    ->Arg(kWaveLRIn)
    ->Arg(kWaveStereoIn)
    ->Arg(kWaveSine)
    ->Arg(kWaveTriangle)
    ->Arg(kWaveSquare)
    ->Arg(kWaveSaw)
    ->Arg(kWaveNoise)
    ->Arg(kWaveSineLFO);

void setProcessFields(EngineHarness& h, int r) {
    h.preset.TC[r] = 1000.5f;  // delay, hold and envelope time
    h.preset.envFolFract[r] = 0.999f;
    h.preset.envFolThresh[r] = 0.2f;
    h.preset.DCoffset[r] = 0.1f;
    h.preset.power[r] = 1.5f;
    h.preset.filterFreq[r] = 1200.0f;
    h.preset.filterQ[r] = 4.0f;
    h.preset.quant[r] = 1.0f;
    h.preset.phaseDist[r] = 0.6f;
    h.preset.pitchTrackInt[r] = 1764.0f;
}

// Each process on a stereo input row (whole-block path, range(1) = 0) and on
// a stereo sine row (per-sample path, range(1) = 1).
void BM_Process(benchmark::State& st) {
    const int process = static_cast<int>(st.range(0));
    const bool perSample = st.range(1) != 0;
    renderPatch(
        st,
        [process, perSample](EngineHarness& h) {
            h.setRow(0, perSample ? kWaveSine : kWaveStereoIn, process);
            h.preset.freq[0] = 220.0f;
            setProcessFields(h, 0);
        },
        44100.0f, 512);
    st.SetLabel(std::string(processName(process)) + (perSample ? " / sine" : " / input"));
}
BENCHMARK(BM_Process)
    ->ArgNames({"process", "perSample"})
    ->ArgsProduct({{kProcNone, kProcEnvFollow, kProcPitchTrack, kProcQuantizeFrq, kProcDCOffset, kProcPhaseShape,
                    kProcRaiseToPwr, kProcDelay, kProcSampHold, kProcLowPass, kProcHighPass, kProcBandPass},
                   {0, 1}});

// The pitch tracker of a stereo input row at analysis intervals 1764, 100
// and 0 samples (0 = an analysis at every sample).
void BM_PitchTrack(benchmark::State& st) {
    const float interval = static_cast<float>(st.range(0));
    renderPatch(
        st,
        [interval](EngineHarness& h) {
            h.setRow(0, kWaveStereoIn, kProcPitchTrack);
            h.preset.pitchTrackInt[0] = interval;
            // Row 1 follows the tracked pitch, so the result is used.
            h.setRow(1, kWaveSine);
            h.setMod(0, 0, kModFreq, 1, 1.0f);
            h.setOutputs(0, false, false);
        },
        44100.0f, 512);
}
BENCHMARK(BM_PitchTrack)->ArgName("interval")->Arg(1764)->Arg(100)->Arg(0);

// ---- Worst case ---------------------------------------------------------------

// Eight stereo rows, all on and all modulated, so that none runs on the
// block path: range(0) selects eight interpolating Delay rows (sixteen delay
// lines) whose times are swept, eight filters whose frequencies are swept, or
// four of each.
enum WorstKind { kDelays = 0, kFilters = 1, kMixed = 2 };

bool isDelayRow(int kind, int r) { return kind == kDelays || (kind == kMixed && r % 2 == 0); }

void worstCasePatch(EngineHarness& h, int kind) {
    static const int filters[] = {kProcLowPass, kProcBandPass, kProcHighPass};
    for (int r = 0; r < kNumRows; ++r) {
        const int wave = r == 0 ? kWaveStereoIn : (r % 3 == 1 ? kWaveSaw : kWaveSine);
        h.setRow(r, wave, isDelayRow(kind, r) ? kProcDelay : filters[r % 3]);
        setProcessFields(h, r);
        h.preset.freq[r] = 110.0f * static_cast<float>(r + 1);
        h.preset.TC[r] = 300.25f + 517.0f * static_cast<float>(r);
        h.preset.filterFreq[r] = 400.0f + 300.0f * static_cast<float>(r);
        // Slot A sweeps the next row's delay time or filter frequency; slot B
        // pans or amplitude-modulates the previous row.
        const int next = (r + 1) % kNumRows;
        const int prev = (r + kNumRows - 1) % kNumRows;
        if (isDelayRow(kind, next)) {
            h.setMod(r, 0, kModDelay, next, 0.05f);
        } else {
            h.setMod(r, 0, kModFilterFrq, next, 0.3f);
        }
        h.setMod(r, 1, r % 2 ? kModPan : kModAmpl, prev, 0.5f);
    }
}

void BM_WorstCase(benchmark::State& st) {
    const int kind = static_cast<int>(st.range(0));
    const int blockSize = static_cast<int>(st.range(1));
    const float rate = static_cast<float>(st.range(2));
    renderPatch(st, [kind](EngineHarness& h) { worstCasePatch(h, kind); }, rate, blockSize);
    static const char* const names[] = {"8 delays, 16 lines", "8 filters", "4 delays + 4 filters"};
    st.SetLabel(names[kind]);
}
BENCHMARK(BM_WorstCase)
    ->ArgNames({"kind", "block", "rate"})
    ->ArgsProduct({{kDelays, kFilters, kMixed}, {512}, {44100, 48000, 96000}})
    ->ArgsProduct({{kDelays, kMixed}, {16, 32, 64, 128, 256, 1024, 2048, 4096}, {44100}});

// ---- Hostile records ------------------------------------------------------------

// Records whose values would make the work per sample unbounded if the
// engine took them at face value; each must still render well above real
// time (goal: 10x at 44.1 kHz / 512, 2x at 192 kHz / 4096).
enum HostileKind { kTrackEverySample = 0, kFarOscillators = 1, kNearlyFarOscillators = 2, kSweptLongDelays = 3 };

void hostilePatch(EngineHarness& h, int kind) {
    for (int r = 0; r < kNumRows; ++r) {
        const int next = (r + 1) % kNumRows;
        switch (kind) {
            case kTrackEverySample:
                // An analysis at every sample over the widest lag range
                // (shortest period 5 samples, longest the whole window).
                h.setRow(r, kWaveStereoIn, kProcPitchTrack);
                h.preset.pitchTrackInt[r] = 0.0f;
                h.preset.pitchTrackHigh[r] = 5;
                h.preset.pitchTrackLow[r] = std::numeric_limits<int32_t>::max();
                h.setMod(r, 0, kModFreq, next, 1.0f);
                break;
            case kFarOscillators:
            case kNearlyFarOscillators:
                // The largest float frequency, or 1.8e8 Hz: four thousand
                // turns of the phase per sample at 44.1 kHz.
                h.setRow(r, r % 2 ? kWaveSaw : kWaveSine);
                h.preset.freq[r] = kind == kFarOscillators ? std::numeric_limits<float>::max() : 1.8e8f;
                h.setMod(r, 0, kModFreq, next, 1.0f);
                break;
            default:
                // Sixteen lines at their longest delay, each swept by two
                // rows at the largest modulation amount.
                h.setRow(r, r % 2 ? kWaveSaw : kWaveStereoIn, kProcDelay);
                h.preset.freq[r] = 110.0f;
                h.preset.TC[r] = 1.0e9f;  // lowered to the line by the split
                h.setMod(r, 0, kModDelay, next, std::numeric_limits<float>::max());
                h.setMod(r, 1, kModDelay, (r + 2) % kNumRows, -std::numeric_limits<float>::max());
                break;
        }
    }
}

void BM_Hostile(benchmark::State& st) {
    const int kind = static_cast<int>(st.range(0));
    const int blockSize = static_cast<int>(st.range(1));
    const float rate = static_cast<float>(st.range(2));
    renderPatch(st, [kind](EngineHarness& h) { hostilePatch(h, kind); }, rate, blockSize);
    static const char* const names[] = {"8 trackers, interval 0, widest lags", "8 oscillators at FLT_MAX Hz",
                                        "8 oscillators at 1.8e8 Hz", "16 longest lines, swept at FLT_MAX"};
    st.SetLabel(names[kind]);
}
BENCHMARK(BM_Hostile)
    ->ArgNames({"kind", "block", "rate"})
    ->ArgsProduct({{kTrackEverySample, kFarOscillators, kNearlyFarOscillators, kSweptLongDelays},
                   {512},
                   {44100}})
    ->ArgsProduct({{kTrackEverySample, kFarOscillators, kNearlyFarOscillators, kSweptLongDelays},
                   {4096},
                   {192000}});

}  // namespace

BENCHMARK_MAIN();
