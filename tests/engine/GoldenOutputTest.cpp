// Golden output: a set of busy patches (every source, every process, every
// modulation kind, sixteen delay lines, filters, pitch tracking, several
// block sizes and rates) rendered from a fixed input, each reduced to one
// hash of the output bits, the record, the state block and the delay lines.
// The constants were recorded from the engine as it stands; any change of a
// single bit of the sound changes them. An engine rework that is meant to
// sound the same must keep every one of them.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/EngineHarness.h"

namespace {

using zarnet::test::EngineHarness;
using zarnet::test::StereoBuffer;

// 64-bit FNV-1a.
struct Fnv {
    uint64_t h = 14695981039346656037ULL;
    void bytes(const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ULL;
        }
    }
    template <typename T>
    void value(const T& v) {
        bytes(&v, sizeof(v));
    }
};

// Stereo input: two sines, a little noise, a silent stretch (denormal
// territory) and a loud burst that drives the limiter and the clip.
StereoBuffer testInput(size_t n, float rate) {
    StereoBuffer x{std::vector<float>(n), std::vector<float>(n)};
    uint32_t seed = 987654321u;
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) * (1.0f / 16777216.0f) - 0.5f;
        const float t = static_cast<float>(i) / rate;
        float l = 0.45f * std::sin(6.2831853f * 196.0f * t) + 0.08f * noise;
        float r = 0.4f * std::sin(6.2831853f * 261.6f * t + 0.3f) - 0.05f * noise;
        const size_t phase = (i * 8) / n;  // eighths of the input
        if (phase == 3) l = r = 0.0f;
        if (phase == 5) {
            l *= 3.5f;
            r *= 3.0f;
        }
        x.left[i] = l;
        x.right[i] = r;
    }
    return x;
}

struct GoldenCase {
    const char* name;
    float rate;
    int blockSize;
    int hostBlock;  // 0: the engine's block size
    int channels;
    size_t samples;
    std::function<void(EngineHarness&)> patch;
    // Called once, halfway through the input (between host blocks).
    std::function<void(EngineHarness&)> midway;
    uint64_t expected;
};

// Runs one case and returns its hash.
uint64_t renderHash(const GoldenCase& gc) {
    EngineHarness h(gc.rate, gc.blockSize);
    h.channels = gc.channels;
    for (int r = 0; r < kNumRows; ++r) h.preset.oscOn[r] = 0;
    gc.patch(h);
    const StereoBuffer in = testInput(gc.samples, gc.rate);

    Fnv f;
    const size_t half = gc.samples / 2;
    const size_t step = static_cast<size_t>(gc.hostBlock > 0 ? gc.hostBlock : gc.blockSize);
    const size_t cut = half - half % step;
    const StereoBuffer a = h.render(std::vector<float>(in.left.begin(), in.left.begin() + cut),
                                    std::vector<float>(in.right.begin(), in.right.begin() + cut), gc.hostBlock);
    if (gc.midway) gc.midway(h);
    const StereoBuffer b = h.render(std::vector<float>(in.left.begin() + cut, in.left.end()),
                                    std::vector<float>(in.right.begin() + cut, in.right.end()), gc.hostBlock);
    for (const StereoBuffer* o : {&a, &b}) {
        f.bytes(o->left.data(), sizeof(float) * o->left.size());
        f.bytes(o->right.data(), sizeof(float) * o->right.size());
    }
    // A case that renders silence would prove little.
    float level = 0.0f;
    for (float v : b.left) level += std::fabs(v);
    EXPECT_GT(level, 1.0f) << gc.name;

    // The record (phases, pitches, counts) and the state block.
    f.value(h.preset);
    f.value(h.state);

    // The engine's per-row and limiter state that the next block carries on.
    const ZrnEngine& e = *h.engine;
    f.value(e.delayInUse);
    f.value(e.delayOffset);
    f.value(e.limiterEnvelope);
    f.value(e.limiterGain);
    f.value(e.holdCounter);
    f.value(e.peak);
    f.value(e.clipped);
    f.value(e.currentFreq);
    f.value(e.writePosF);
    f.value(e.noiseState);
    f.value(e.filterC1);
    f.value(e.filterC2);
    f.value(e.filterC3);
    f.value(e.filterGain);
    f.value(e.filterCountdown);
    f.value(e.mixNorm);
    f.value(e.envGain);
    f.value(e.inputRowMode);
    f.value(e.minLag);
    f.value(e.maxLag);
    f.value(e.amdfWindow);

    // Every delay line's contents, wherever in the delay memory it lies.
    for (int r = 0; r < kNumRows; ++r) {
        for (int c = 0; c < kNumChannels; ++c) {
            const float* line = e.lineOf(r, c);
            f.value(line != nullptr);
            if (line) f.bytes(line, sizeof(float) * static_cast<size_t>(e.lineLength));
        }
    }
    return f.h;
}

void setTimes(EngineHarness& h, int r) {
    h.preset.TC[r] = 300.25f + 517.0f * static_cast<float>(r);
    h.preset.envFolFract[r] = 0.999f;
    h.preset.envFolThresh[r] = 0.2f;
    h.preset.DCoffset[r] = 0.1f;
    h.preset.power[r] = r % 2 ? -1.5f : 0.7f;
    h.preset.filterFreq[r] = 400.0f + 300.0f * static_cast<float>(r);
    h.preset.filterQ[r] = 0.5f + static_cast<float>(r);
    h.preset.quant[r] = 1.0f + static_cast<float>(r % 3);
    h.preset.phaseDist[r] = r % 2 ? -0.6f : 1.4f;
    h.preset.pitchTrackInt[r] = 300.0f;
    h.preset.freq[r] = 110.0f * static_cast<float>(r + 1);
    h.preset.initPhase[r] = 0.25f * static_cast<float>(r);
}

// Eight stereo rows of `process` (or delays and filters alternating) with
// slot A sweeping the next row and slot B panning or amplitude-modulating
// the previous one: no row runs on the block path.
void busyRows(EngineHarness& h, bool delays, bool filters) {
    static const int kFilters[] = {kProcLowPass, kProcBandPass, kProcHighPass};
    for (int r = 0; r < kNumRows; ++r) {
        const bool delay = delays && (!filters || r % 2 == 0);
        const int wave = r == 0 ? kWaveStereoIn : (r % 3 == 1 ? kWaveSaw : kWaveSine);
        h.setRow(r, wave, delay ? kProcDelay : kFilters[r % 3]);
        setTimes(h, r);
        const int next = (r + 1) % kNumRows;
        const int prev = (r + kNumRows - 1) % kNumRows;
        const bool nextDelay = delays && (!filters || next % 2 == 0);
        h.setMod(r, 0, nextDelay ? kModDelay : kModFilterFrq, next, nextDelay ? 0.05f : 0.3f);
        h.setMod(r, 1, r % 2 ? kModPan : kModAmpl, prev, 0.5f);
    }
}

// Every oscillator source, with the phase processes and every kind of
// modulation between them.
void oscillatorRows(EngineHarness& h) {
    h.setRow(0, kWaveSine, kProcRaiseToPwr);
    setTimes(h, 0);
    h.setMod(0, 0, kModFreq, 1, 0.3f);
    h.setMod(0, 1, kModPan, 4, 0.8f);
    h.setRow(1, kWaveSaw, kProcEnvFollow);
    setTimes(h, 1);
    h.preset.freq[1] = 12.0f;  // hard edges
    h.setMod(1, 0, kModPower, 0, 0.4f);
    h.setMod(1, 1, kModFilterQ, 7, 0.5f);
    h.setRow(2, kWaveTriangle, kProcDCOffset);
    setTimes(h, 2);
    h.preset.freq[2] = 3.0f;
    h.setMod(2, 0, kModAmpl, 1, 0.9f);
    h.setMod(2, 1, kModRing, 0, 0.5f);
    h.setRow(3, kWaveNoise, kProcSampHold);
    setTimes(h, 3);
    h.preset.TC[3] = 37.5f;
    h.setMod(3, 0, kModMix, 4, 0.1f);
    h.setMod(3, 1, kModSH, 3, 0.2f);
    h.setOutputs(3, false, false);
    h.setRow(4, kWaveSquare, kProcNone);
    setTimes(h, 4);
    h.setMod(4, 0, kModFreq, 4, 0.01f);
    h.setMod(4, 1, kModRing, 2, 0.7f);
    h.setRow(5, kWaveSine, kProcPhaseShape);
    setTimes(h, 5);
    h.setMod(5, 0, kModPhase, 5, 0.5f);
    h.setMod(5, 1, kModModA, 2, 0.5f);
    h.setRow(6, kWaveSaw, kProcQuantizeFrq);
    setTimes(h, 6);
    h.preset.freq[6] = 15.0f;
    h.setMod(6, 0, kModFreq, 6, 0.2f);
    h.setMod(6, 1, kModMix, 7, 1.0f);
    h.setRow(7, kWaveNoOsc, kProcBandPass);
    setTimes(h, 7);
    h.setMod(7, 0, kModModB, 0, 0.3f);
    h.setMod(7, 1, kModPhase, 5, 0.2f);
}

const std::vector<GoldenCase>& cases() {
    static const std::vector<GoldenCase> all = {
        {"sixteen delay lines", 44100.0f, 512, 0, 2, 6144,
         [](EngineHarness& h) { busyRows(h, true, false); }, nullptr, 0x666225a98b4cfbb4ULL},
        {"sixteen delay lines, 96 kHz, cut host blocks", 96000.0f, 128, 300, 2, 6000,
         [](EngineHarness& h) { busyRows(h, true, false); }, nullptr, 0xe95f80e5901ebfeULL},
        {"eight filters", 44100.0f, 512, 0, 2, 4096,
         [](EngineHarness& h) { busyRows(h, false, true); }, nullptr, 0xe2548ebade488e9ULL},
        {"delays and filters, small blocks", 44100.0f, 64, 0, 2, 4096,
         [](EngineHarness& h) { busyRows(h, true, true); }, nullptr, 0x94ba699cb076cf02ULL},
        {"delays and filters, mono", 48000.0f, 256, 100, 1, 3000,
         [](EngineHarness& h) { busyRows(h, true, true); }, nullptr, 0xe5c705c976ffefd8ULL},
        {"oscillators and every modulation", 44100.0f, 256, 0, 2, 4096, oscillatorRows, nullptr, 0x9a20810df9bef7fbULL},
        {"oscillators and every modulation, 96 kHz", 96000.0f, 1024, 700, 2, 5000, oscillatorRows, nullptr,
         0xf78a5eede3d9b1d6ULL},
        {"input rows on the block path", 44100.0f, 256, 0, 2, 4096,
         [](EngineHarness& h) {
             static const int kProcs[] = {kProcEnvFollow, kProcDCOffset, kProcRaiseToPwr, kProcDelay,
                                          kProcSampHold,  kProcLowPass,  kProcHighPass,   kProcBandPass};
             static const int kWaves[] = {kWaveLeftIn, kWaveRightIn, kWaveLRIn, kWaveStereoIn};
             for (int r = 0; r < kNumRows; ++r) {
                 h.setRow(r, kWaves[r % 4], kProcs[r]);
                 setTimes(h, r);
                 h.preset.chanOutAmp[r][0] = 0.3f + 0.1f * static_cast<float>(r);
             }
             h.setOutputs(2, true, false);  // left only, unmodulated
         },
         nullptr, 0xa0beb6eda7cb37eaULL},
        {"delay change crossfades", 44100.0f, 512, 0, 2, 4096,
         [](EngineHarness& h) {
             h.setRow(0, kWaveStereoIn, kProcDelay);
             setTimes(h, 0);
             h.setRow(1, kWaveSaw, kProcDelay);
             setTimes(h, 1);
             h.setMod(1, 0, kModDelay, 1, 0.1f);
             h.setRow(2, kWaveSineLFO, kProcDelay);
             setTimes(h, 2);
             h.preset.freq[2] = 2.0f;
             h.preset.initPhase[2] = 40.0f;
             h.setMod(2, 0, kModAmpl, 0, 0.6f);
         },
         [](EngineHarness& h) {
             for (int r = 0; r < 3; ++r) {
                 h.preset.TC[r] += 211.5f;
                 h.engine->delayChanged[r] = 1;
             }
         },
         0x5ea5ea74f86a2c4aULL},
        {"pitch tracking", 44100.0f, 512, 0, 2, 8192,
         [](EngineHarness& h) {
             h.setRow(0, kWaveStereoIn, kProcPitchTrack);
             h.preset.pitchTrackInt[0] = 200.0f;
             h.setMod(0, 0, kModFreq, 2, 1.0f);
             h.setMod(0, 1, kModDelay, 3, 0.5f);
             h.setOutputs(0, false, false);
             h.setRow(1, kWaveNoise, kProcPitchTrack);
             h.preset.pitchTrackInt[1] = 0.0f;
             h.preset.pitchTrackHigh[1] = 0;
             h.preset.pitchTrackLow[1] = 0;
             h.setMod(1, 0, kModFilterFrq, 4, 0.5f);
             h.setMod(1, 1, kModSH, 5, 0.01f);
             h.setOutputs(1, false, false);
             h.setRow(2, kWaveSine);
             h.setRow(3, kWaveLeftIn, kProcDelay);
             setTimes(h, 3);
             h.setRow(4, kWaveSaw, kProcLowPass);
             setTimes(h, 4);
             h.setRow(5, kWaveRightIn, kProcSampHold);
             setTimes(h, 5);
             h.setRow(6, kWaveTriangle, kProcPitchTrack);
             h.preset.pitchTrackInt[6] = 50.0f;
             h.setMod(6, 0, kModPan, 2, 1.0f);
             h.setMod(6, 1, kModFilterFrq, 4, 0.2f);
             h.setOutputs(6, true, false);
         },
         nullptr, 0x3f6182c40bec7cbcULL},
        {"pitch tracking, 96 kHz", 96000.0f, 2048, 0, 2, 8192,
         [](EngineHarness& h) {
             h.setRow(0, kWaveLRIn, kProcPitchTrack);
             h.preset.pitchTrackInt[0] = 100.0f;
             h.setMod(0, 0, kModFreq, 1, 1.0f);
             h.setMod(0, 1, kModFilterFrq, 2, 1.0f);
             h.setRow(1, kWaveSquare);
             h.setRow(2, kWaveNoOsc, kProcHighPass);
             setTimes(h, 2);
             h.setMod(1, 0, kModMix, 2, 1.0f);
         },
         nullptr, 0x2cc4fcf09528be45ULL},
    };
    return all;
}

TEST(GoldenOutput, EveryCaseRendersExactlyTheRecordedBits) {
    for (const GoldenCase& gc : cases()) {
        const uint64_t got = renderHash(gc);
        EXPECT_EQ(got, gc.expected) << gc.name << ": 0x" << std::hex << got << "ULL";
    }
}

// The pitch search has a four-lane and an eight-lane path (the latter where
// the processor has AVX); the one not taken above must give the same bits.
TEST(GoldenOutput, PitchCasesGiveTheSameBitsOnTheNarrowPath) {
    zrnUseWideLanes(false);
    for (const GoldenCase& gc : cases()) {
        if (std::string_view(gc.name).find("pitch") == std::string_view::npos) continue;
        const uint64_t got = renderHash(gc);
        EXPECT_EQ(got, gc.expected) << gc.name << ": 0x" << std::hex << got << "ULL";
    }
    zrnUseWideLanes(true);
}

}  // namespace
