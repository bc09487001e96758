// Factory records as the effect sees them: the bank it builds, what loading
// a record changes and the links applied through the effect's own setter.
// Audio through every program is played by the whole-bank render tests.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "effect/AZrn.h"
#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/effect/EffectHarness.h"

namespace {

std::vector<ZrnPreset> factoryRecords(const CategoryCase& c) {
    std::vector<ZrnPreset> bank = zeroBank();
    c.fill(bank.data(), c.first);
    return bank;
}

// The record a factory record becomes when loaded at its own rate (44100):
// loading stamps the flags, lays out the delay memory, fills the tempo-sync
// units and saves, raises a zero quantiser step, seeds the oscillator phases
// and applies every slider link to its field.
ZrnPreset afterLoad(const ZrnPreset& factory, int32_t blockSize) {
    ZrnPreset e = factory;
    e.flags = static_cast<int16_t>(0x300 | (factory.flags & 7));
    e.maxDelaySamples = splitLength(factory);
    for (int r = 0; r < kNumRows; ++r) {
        e.timeBtn[r] = 1;
        e.TCSav[r] = -1.0f;
        e.freqSav[r] = -1.0f;
        e.fBtnSav[r] = -1;
        e.timeBtnSav[r] = -1;
        if (e.quant[r] == 0.0f) e.quant[r] = 0.05f;
        const bool lfoDelay = e.wave[r] == kWaveSineLFO && e.process[r] == kProcDelay;
        if (e.process[r] != kProcPitchTrack)
            e.accPhase[r][0] = e.accPhase[r][1] = lfoDelay ? 0.0f : e.initPhase[r];
        const bool line = e.oscOn[r] && (e.process[r] == kProcDelay || e.process[r] == kProcPitchTrack);
        const float limit = static_cast<float>(e.maxDelaySamples - blockSize);
        if (line && e.TC[r] > limit) e.TC[r] = limit;
    }
    return e;
}

std::string differingFields(const ZrnPreset& a, const ZrnPreset& b) {
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    std::string out;
    for (size_t i = 0; i < sizeof(ZrnPreset); ++i) {
        if (x[i] == y[i]) continue;
        std::string name = "byte " + std::to_string(i);
        for (const RowField& f : rowFields()) {
            const size_t rowBytes = f.width * f.perRow;
            if (i >= f.offset && i < f.offset + rowBytes * kNumRows)
                name = std::string(f.name) + "[" + std::to_string((i - f.offset) / rowBytes) + "]";
        }
        if (out.find(name) == std::string::npos) out += name + " ";
    }
    return out;
}

class CategoryLoad : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryLoad, TheEffectsBankHoldsTheCategory) {
    const CategoryCase& c = GetParam();
    const std::vector<ZrnPreset> factory = factoryRecords(c);
    auto fx = makeEffect(44100.0f, 512);
    for (int i = c.first; i < c.first + c.count; ++i) {
        if (i == fx->getProgramIndex()) continue;  // the current program is loaded already
        EXPECT_EQ(std::memcmp(&fx->getPrograms()[i], &factory[i], sizeof(ZrnPreset)), 0)
            << "record " << i << ": " << differingFields(fx->getPrograms()[i], factory[i]);
    }
    const ZrnCategory* categories = fx->getCategories();
    int k = 0;
    while (k < kNumCategories && categories[k].first != c.first) ++k;
    ASSERT_LT(k, kNumCategories);
    EXPECT_EQ(std::string(categories[k].name), c.name);
    EXPECT_EQ(categories[k].count, c.count);
}

TEST_P(CategoryLoad, LoadingChangesOnlyWhatLoadingOwnsAndTheLinksAgree) {
    const CategoryCase& c = GetParam();
    const std::vector<ZrnPreset> factory = factoryRecords(c);
    const int32_t block = 512;
    auto fx = makeEffect(44100.0f, block);
    for (int i = c.first; i < c.first + c.count; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        fx->getPrograms()[i] = factory[i];
        ::testing::internal::CaptureStdout();
        loadProgram(*fx, i);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("sliderCurrent"), std::string::npos) << printed;
        ASSERT_EQ(fx->getCurrentPreset(), &fx->getPrograms()[i]);

        ZrnPreset expected = afterLoad(factory[i], block);
        for (const LoadChange& change : c.loadChanges)
            if (change.record == i) change.apply(expected);
        const ZrnPreset& loaded = *fx->getCurrentPreset();
        EXPECT_EQ(loaded.maxDelaySamples, expected.maxDelaySamples);
        EXPECT_EQ(std::memcmp(&loaded, &expected, sizeof(ZrnPreset)), 0)
            << "after loading: " << differingFields(loaded, expected);

        // Each link once more through the setter, with the slider's value
        // times the link's factor in single precision: nothing moves.
        const ZrnPresetPanel& panel = loaded.panel;
        for (int s = 0; s < kNumSliders && panel.marked[s][0]; ++s)
            for (int n = 0; n < kLinksPerSlider && panel.marked[s][n]; ++n) {
                const int control = panel.marked[s][n];
                const float value = panel.sliderCurrent[s] * panel.linkScaling[s][n];
                fx->setControlValue(AZrn::controlRow(control), AZrn::controlColumn(control), value);
            }
        EXPECT_EQ(std::memcmp(fx->getCurrentPreset(), &expected, sizeof(ZrnPreset)), 0)
            << "after applying the links: " << differingFields(*fx->getCurrentPreset(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Factory, CategoryLoad, ::testing::ValuesIn(builtCategories()),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// With tempo sync on, the slow chorus arrives with its five LFO rates in
// multiples of the beat; its delay times stay, row 6's 51 ms included, since
// that row's time follows a slider whose master lies below 50 ms.
TEST(FactoryPrograms, SlowDeepChorusSyncsItsRatesButNoDelayTime) {
    auto fx = makeEffect(44100.0f, 512);
    const ZrnPreset factory = factoryRecords(builtCategories()[1])[24];
    fx->tempoSyncOn();
    loadProgram(*fx, 24);
    const ZrnPreset& p = *fx->getCurrentPreset();
    for (int r : {1, 2, 5, 6, 7}) {
        EXPECT_EQ(p.fBtn[r], 4) << r;
        EXPECT_EQ(p.panel.kHzRptsS[r], 4) << r;
        EXPECT_EQ(p.freqSav[r], factory.freq[r]) << r;
        EXPECT_EQ(p.TC[r], factory.TC[r]) << r;
        EXPECT_EQ(p.timeBtn[r], 1) << r;
        EXPECT_EQ(p.TCSav[r], -1.0f) << r;
    }
    for (int r : {0, 3, 4}) {
        EXPECT_EQ(p.fBtn[r], 1) << r;
        EXPECT_EQ(p.freq[r], factory.freq[r]) << r;
    }
}

// Loading divides the delay memory by the rows that need lines, whatever the
// record stored, and reports the tail: none while an oscillator is heard or
// Mix runs in a loop (the gliss loops), 1.5 s for the plain swept delays.
TEST(FactoryPrograms, SweepTrackRandomDelayLengthsAndTails) {
    auto fx = makeEffect(44100.0f, 512);
    const struct {
        int index;
        int32_t maxDelaySamples;
    } lengths[] = {{248, 524288}, {252, 524288}, {257, 65536}, {258, 262144}, {265, 524288},
                   {236, 262144}, {263, 1}, {266, 1}};
    for (const auto& l : lengths) {
        loadProgram(*fx, l.index);
        EXPECT_EQ(fx->getCurrentPreset()->maxDelaySamples, l.maxDelaySamples) << l.index;
    }
    for (int index = 236; index <= 246; ++index) {
        loadProgram(*fx, index);
        EXPECT_EQ(fx->tailSamples(), index <= 240 ? 0 : 66150) << index;
    }
}

// "Theremin": the four tracking intervals come from one slider at 31.04 ms.
TEST(FactoryPrograms, ThereminTrackingIntervalsFollowOneSlider) {
    auto fx = makeEffect(44100.0f, 512);
    loadProgram(*fx, 256);
    const ZrnPreset& p = *fx->getCurrentPreset();
    EXPECT_EQ(p.panel.sliderCurrent[2], 31.04f);
    EXPECT_EQ(p.pitchTrackInt[0], 1368.864f);
    EXPECT_EQ(p.pitchTrackInt[1], 1633.8057f);
    EXPECT_EQ(p.pitchTrackInt[4], 1898.747f);
    EXPECT_EQ(p.pitchTrackInt[5], 2340.3162f);
}

// The vocal remover plays twice the difference of the channels on both
// outputs: equal channels give silence, a left-only signal does not.
TEST(FactoryPrograms, VocalRemoverCancelsWhatBothChannelsShare) {
    auto fx = makeEffect(44100.0f, 256);
    loadProgram(*fx, 18);
    std::vector<float> inL(256), inR(256), outL(256), outR(256);
    float* inputs[2] = {inL.data(), inR.data()};
    float* outputs[2] = {outL.data(), outR.data()};
    uint32_t seed = 7;
    float shared = 0.0f, leftOnly = 0.0f;
    for (int b = 0; b < 16; ++b) {
        for (int n = 0; n < 256; ++n) {
            seed = seed * 1664525u + 1013904223u;
            inL[n] = static_cast<float>(static_cast<int32_t>(seed)) * (0.5f / 2147483648.0f);
            inR[n] = b < 8 ? inL[n] : 0.0f;
        }
        fx->processReplacing(inputs, outputs, 256);
        for (int n = 0; n < 256; ++n) {
            float& peak = b < 8 ? shared : leftOnly;
            peak = std::fmax(peak, std::fmax(std::fabs(outL[n]), std::fabs(outR[n])));
        }
    }
    EXPECT_EQ(shared, 0.0f);
    EXPECT_GT(leftOnly, 0.1f);
}

}  // namespace
