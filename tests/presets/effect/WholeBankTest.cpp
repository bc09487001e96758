// The factory bank as one: every program loads at the common host rates
// without a repair message and reports the tail and slider curves its record
// implies, the bank survives a chunk round trip into a fresh effect, and the
// programs reach the host filed under their categories, with their names and
// without captions on the sliders they do not use.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "effect/AZrn.h"
#include "presets/FactoryPresets.h"
#include "tests/presets/CategorySuite.h"
#include "tests/presets/effect/EffectHarness.h"

namespace {

// The bank as the fillers write it, before the effect touches it.
const std::vector<ZrnPreset>& factoryBank() {
    static const std::vector<ZrnPreset> bank = [] {
        std::vector<ZrnPreset> b(kNumPrograms, ZrnPreset{});
        int32_t next = 0;
        for (const FactoryCategory& c : kFactoryCategories) next = c.fill(b.data(), next);
        return b;
    }();
    return bank;
}

// Slots the bank holds as the empty default program: no name, no category.
bool isDefaultSlot(int index) {
    for (const CategoryCase& c : builtCategories())
        if (contains(c.defaultRecords, index)) return true;
    return false;
}

// ---- the tail a record implies ------------------------------------------------

// Row r's modulation k as a Mix link: the row it mixes into, or -1 when the
// modulation is no Mix, has no amount, or either row is off.
int mixLink(const ZrnPreset& p, int r, int k) {
    const int d = p.dest[r][k];
    const bool link = p.oscOn[r] != 0 && p.mod[r][k] == kModMix && p.modAmp[r][k] > 0.0f && d >= 0 &&
                      d < kNumRows && p.oscOn[d] != 0;
    return link ? d : -1;
}

bool mixLinksFormACycle(const ZrnPreset& p) {
    bool reaches[kNumRows][kNumRows] = {};
    for (int r = 0; r < kNumRows; ++r)
        for (int k = 0; k < 2; ++k)
            if (const int d = mixLink(p, r, k); d >= 0) reaches[r][d] = true;
    for (int via = 0; via < kNumRows; ++via)
        for (int a = 0; a < kNumRows; ++a)
            for (int b = 0; b < kNumRows; ++b)
                reaches[a][b] = reaches[a][b] || (reaches[a][via] && reaches[via][b]);
    for (int r = 0; r < kNumRows; ++r)
        if (reaches[r][r]) return true;
    return false;
}

// Seconds of tail, 0 for an open-ended one: a Mix cycle, or an oscillator
// that is heard or mixed into a row, never falls silent; otherwise the delay
// rows' times plus half a second, at least 1.5 s.
double tailSeconds(const ZrnPreset& p) {
    if (mixLinksFormACycle(p)) return 0.0;
    for (int r = 0; r < kNumRows; ++r) {
        if (p.oscOn[r] == 0 || p.wave[r] < kWaveSine || p.wave[r] > kWaveNoise) continue;
        for (int c = 0; c < kNumChannels; ++c)
            if (p.chanOutBtn[r][c] != 0 && p.chanOutAmp[r][c] > 0.0f) return 0.0;
        if (mixLink(p, r, 0) >= 0 || mixLink(p, r, 1) >= 0) return 0.0;
    }
    double delay = 0.0;
    for (int r = 0; r < kNumRows; ++r)
        if (p.oscOn[r] != 0 && p.process[r] == kProcDelay) delay += p.TC[r];
    const double seconds = delay / p.rate + 0.5;
    return seconds > 1.5 ? seconds : 1.5;
}

// ---- the curve a slider takes -------------------------------------------------

// Where parameter 0.5 puts a slider in use, as a fraction of its range: its
// master link decides between the linear (1/2), square (1/4) and cube (1/8)
// curves.
float halfwayFraction(const ZrnPreset& p, int s) {
    const int master = p.panel.marked[s][0];
    const int row = (master - 8) / 30;
    const int column = (master - 8) % 30;
    if (column == 8) {
        if (p.panel.kHzRptsS[row] == kUnitsHz) return p.panel.sliderMax[s] < 30.0f ? 0.25f : 0.125f;
        return p.panel.kHzRptsS[row] == kUnitsBPM ? 0.25f : 0.5f;
    }
    const int process = p.process[row];
    const bool cube = column == 13 && (process == kProcPitchTrack || process == kProcLowPass ||
                                       process == kProcHighPass || process == kProcBandPass);
    return cube ? 0.125f : 0.5f;
}

float halfwayValue(const ZrnPreset& p, int s) {
    const float min = p.panel.sliderMin[s];
    return min + (p.panel.sliderMax[s] - min) * halfwayFraction(p, s);
}

int sliderCaptioned(const ZrnPreset& p, const char* caption) {
    for (int s = 0; s < kNumSliders; ++s)
        if (std::strcmp(p.panel.kDescS[s], caption) == 0) return s;
    return -1;
}

// ---- loading at the host rates ------------------------------------------------

class BankLoad : public ::testing::TestWithParam<float> {};

// Every program: nothing printed, the host's rate, the delay lines split
// among its Delay and PitchTrack rows, the tail of the rule above, and each
// slider in use halfway along its curve at parameter 0.5.
TEST_P(BankLoad, EveryProgramLoadsQuietlyWithItsTailAndCurves) {
    const float rate = GetParam();
    auto fx = makeEffect(rate, 512);
    for (int i = 0; i < kNumPrograms; ++i) {
        SCOPED_TRACE("program " + std::to_string(i));
        ::testing::internal::CaptureStdout();
        loadProgram(*fx, i);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, "");
        const ZrnPreset& p = *fx->getCurrentPreset();
        EXPECT_EQ(p.rate, static_cast<int32_t>(rate));
        EXPECT_EQ(p.maxDelaySamples, splitLength(p));
        EXPECT_EQ(fx->getGetTailSize(), static_cast<int32_t>(tailSeconds(p) * rate));
        for (int s = 0; s < kNumSliders && p.panel.marked[s][0] != 0; ++s) {
            const float expected = halfwayValue(p, s);
            fx->setParameter(s, 0.5f);
            EXPECT_EQ(p.panel.sliderCurrent[s], expected) << "slider " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Factory, BankLoad, ::testing::Values(44100.0f, 48000.0f, 96000.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "Hz"; });

// No tail where an oscillator plays or a Mix loop feeds itself; the minimum
// 1.5 s for the short delays.
TEST(WholeBank, TailsOfNamedPrograms) {
    for (const float rate : {44100.0f, 48000.0f}) {
        auto fx = makeEffect(rate, 512);
        for (const int open : {67, 98, 131, 194, 236}) {
            loadProgram(*fx, open);
            EXPECT_EQ(fx->getGetTailSize(), 0) << open << " at " << rate;
        }
        for (const int minimum : {85, 107, 182, 225}) {
            loadProgram(*fx, minimum);
            EXPECT_EQ(fx->getGetTailSize(), rate == 44100.0f ? 66150 : 72000) << minimum << " at " << rate;
        }
    }
}

TEST(WholeBank, CurvesOfNamedSliders) {
    auto fx = makeEffect(44100.0f, 512);
    // The slider's value at parameter 0.5, given the fraction of its range
    // that the expected curve puts there.
    auto expectHalfway = [&](int program, int slider, float fraction) {
        loadProgram(*fx, program);
        const ZrnPresetPanel& panel = fx->getCurrentPreset()->panel;
        fx->setParameter(slider, 0.5f);
        const float min = panel.sliderMin[slider];
        EXPECT_EQ(panel.sliderCurrent[slider], min + (panel.sliderMax[slider] - min) * fraction)
            << "program " << program << " slider " << slider;
    };
    auto masterUnits = [&](int slider) {
        const ZrnPreset& p = *fx->getCurrentPreset();
        return p.panel.kHzRptsS[(p.panel.marked[slider][0] - 8) / 30];
    };

    // A frequency slider reaching exactly 30 Hz takes the cube curve.
    loadProgram(*fx, 142);
    const int modRate = sliderCaptioned(*fx->getCurrentPreset(), "Mod Rate hz");
    ASSERT_GE(modRate, 0);
    EXPECT_EQ(fx->getCurrentPreset()->panel.sliderMax[modRate], 30.0f);
    EXPECT_EQ(masterUnits(modRate), kUnitsHz);
    expectHalfway(142, modRate, 0.125f);

    // Frequencies in units 0 and 2 run linear.
    expectHalfway(193, 2, 0.5f);
    EXPECT_EQ(masterUnits(2), 0);
    loadProgram(*fx, 146);
    const int capture = sliderCaptioned(*fx->getCurrentPreset(), "Capture Rate Hz");
    ASSERT_GE(capture, 0);
    EXPECT_EQ(masterUnits(capture), 2);
    expectHalfway(146, capture, 0.5f);

    loadProgram(*fx, 214);
    fx->setParameter(0, 0.5f);
    EXPECT_EQ(fx->getCurrentPreset()->panel.sliderCurrent[0], 2.875f);
}

// ---- the bank through the effect ----------------------------------------------

// The category table the effect built files every program under its
// category's name, and its counts cover the bank.
TEST(WholeBank, EveryProgramIsFiledUnderItsCategory) {
    auto fx = makeEffect(44100.0f, 512);
    const ZrnCategory* table = fx->getCategories();
    int32_t total = 0;
    for (int k = 0; k < kNumCategories; ++k) {
        total += table[k].count;
        for (int i = table[k].first; i < table[k].first + table[k].count; ++i)
            EXPECT_STREQ(fx->getPrograms()[i].categorySav, isDefaultSlot(i) ? "" : table[k].name)
                << "program " << i;
    }
    EXPECT_EQ(total, kNumPrograms);
}

// Every record is one the fillers wrote: its identity and a name of 1 to 30
// characters, kept whole in the bank (none in the empty default slots).
TEST(WholeBank, EveryProgramIsAFactoryRecord) {
    auto fx = makeEffect(44100.0f, 512);
    for (int i = 0; i < kNumPrograms; ++i) {
        const ZrnPreset& p = fx->getPrograms()[i];
        EXPECT_EQ(p.version, kPresetVersion) << "program " << i;
        EXPECT_EQ(p.ZrnID, kPresetID) << "program " << i;
        const size_t length = strnlen(p.nameSav, sizeof p.nameSav);
        EXPECT_GE(length, isDefaultSlot(i) ? 0u : 1u) << "program " << i;
        EXPECT_LE(length, isDefaultSlot(i) ? 0u : 30u) << "program " << i;
    }
    EXPECT_STREQ(fx->getPrograms()[122].nameSav, "Double Bifurcated Sprocket Fl.");
}

// A host reads at most 23 characters and a NUL of each name, and nothing is
// written past them.
TEST(WholeBank, ProgramNamesAsAHostReadsThem) {
    auto fx = makeEffect(44100.0f, 512);
    for (int i = 0; i < kNumPrograms; ++i) {
        char text[64];
        std::memset(text, 0x7F, sizeof text);
        ASSERT_EQ(fx->dispatcher(effGetProgramNameIndexed, i, -1, text, 0.0f), 1) << i;
        const std::string whole = fx->getPrograms()[i].nameSav;
        EXPECT_EQ(std::string(text), whole.substr(0, 23)) << "program " << i;
        for (size_t b = 24; b < sizeof text; ++b) ASSERT_EQ(text[b], 0x7F) << "program " << i;
    }
    char text[64] = {};
    fx->dispatcher(effGetProgramNameIndexed, 122, -1, text, 0.0f);
    EXPECT_STREQ(text, "Double Bifurcated Sproc");
}

TEST(WholeBank, SlidersWithoutMasterHaveNoCaption) {
    auto fx = makeEffect(44100.0f, 512);
    for (int i = 0; i < kNumPrograms; ++i) {
        for (int s = 0; s < kNumSliders; ++s) {
            if (fx->getPrograms()[i].panel.marked[s][0] != 0) continue;
            EXPECT_EQ(fx->getPrograms()[i].panel.kDescS[s][0], 0) << "program " << i << " slider " << s;
        }
    }
}

int32_t bigEndianWord(const std::vector<unsigned char>& chunk, size_t offset) {
    return static_cast<int32_t>(uint32_t{chunk[offset]} << 24 | uint32_t{chunk[offset + 1]} << 16 |
                                uint32_t{chunk[offset + 2]} << 8 | uint32_t{chunk[offset + 3]});
}

std::vector<unsigned char> bankChunk(AZrn& fx) {
    void* data = nullptr;
    const VstInt32 size = fx.getChunk(&data, false);
    const auto* bytes = static_cast<const unsigned char*>(data);
    return {bytes, bytes + size};
}

// A bank chunk set into a fresh effect comes back from it byte for byte but
// for the random byte, with the current program kept; the records that never
// were current still hold what the fillers wrote.
class BankChunk : public ::testing::TestWithParam<int> {};

TEST_P(BankChunk, RoundTripIntoAFreshEffect) {
    const int current = GetParam();
    auto first = makeEffect(44100.0f, 512);
    first->setProgram(current);
    const std::vector<unsigned char> chunk = bankChunk(*first);
    ASSERT_EQ(chunk.size(), 885044u);
    EXPECT_EQ(bigEndianWord(chunk, 12), kNumPrograms);
    EXPECT_EQ(bigEndianWord(chunk, 20), current);

    auto second = makeEffect(44100.0f, 512);
    std::vector<unsigned char> given = chunk;
    ASSERT_EQ(second->setChunk(given.data(), static_cast<VstInt32>(given.size()), false), 1);
    EXPECT_EQ(second->getProgramIndex(), current);
    const std::vector<unsigned char> again = bankChunk(*second);
    ASSERT_EQ(again.size(), chunk.size());
    for (size_t b = 0; b < chunk.size(); ++b) {
        if (b == 42) continue;
        ASSERT_EQ(again[b], chunk[b]) << "byte " << b << ", record " << (b - 44) / sizeof(ZrnPreset);
    }

    std::vector<unsigned char> native = chunk;
    first->swapChunkByteOrder(native.data(), true);
    for (int i = 0; i < kNumPrograms; ++i) {
        if (i == 0 || i == current) continue;  // these were loaded
        ZrnPreset expected = factoryBank()[i];
        expected.version = kPresetVersion;  // every saved record is stamped with the version
        EXPECT_EQ(std::memcmp(native.data() + 44 + i * sizeof(ZrnPreset), &expected, sizeof(ZrnPreset)), 0)
            << "record " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Factory, BankChunk, ::testing::Values(0, 353),
                         [](const auto& info) { return "Program" + std::to_string(info.param); });

}  // namespace
