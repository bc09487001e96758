// Units change: a slider whose master is a rate or a time follows the units
// in which its field is shown.
#include <cstring>

#include "tests/effect/EffectFixture.h"
#include "tests/effect/SliderTestAccess.h"

namespace {

constexpr int kFrequency = 8;
constexpr int kTime = 13;

struct UnitsChangeTest : EffectFixture {
    void SetUp() override {
        EffectFixture::SetUp();
        resetRecord(rec());
        testHost().tempo = 120.0;
        effect->readHostTempo();
        // Row 0: a 2 Hz sine. Row 1: a Delay of one beat at 120.
        rec().oscOn[0] = rec().oscOn[1] = 1;
        rec().wave[0] = kWaveSine;
        rec().freq[0] = 2.0f;
        rec().process[1] = kProcDelay;
        rec().TC[1] = 22050.0f;
    }
    ZrnPreset& rec() { return *effect->getCurrentPreset(); }
    // Stores the new units in the row, as the callers do, then converts.
    void change(int row, int column, int16_t from, int16_t to) {
        if (column == kFrequency) {
            rec().fBtn[row] = to;
        } else {
            rec().timeBtn[row] = to;
        }
        effect->changeUnits(from, to, row, column);
        if (column == kFrequency) rec().panel.kHzRptsS[row] = to;
    }
};

TEST_F(UnitsChangeTest, MasterSliderFollowsTheUnits) {
    const struct {
        int column;
        int16_t from, to;
        float min0, max0;
        float min, max, current;
        const char* caption;
    } cases[] = {
        {kFrequency, kUnitsHz, kUnitsBPM, 0.1f, 10.0f, 6.0f, 600.0f, 120.0f, "BPM"},
        {kFrequency, kUnitsBPM, kUnitsHz, 6.0f, 600.0f, 0.1f, 10.0f, 2.0f, "Hz"},
        {kFrequency, kUnitsHz, kUnitsHostTempo, 0.1f, 10.0f, 0.05f, 5.0f, 1.0f, "x Host Tempo"},
        {kFrequency, kUnitsHostTempo, kUnitsHz, 0.05f, 5.0f, 0.1f, 10.0f, 2.0f, "Hz"},
        {kFrequency, kUnitsBPM, kUnitsHostTempo, 6.0f, 600.0f, 0.05f, 5.0f, 1.0f, "x Host Tempo"},
        {kFrequency, kUnitsHostTempo, kUnitsBPM, 0.05f, 5.0f, 6.0f, 600.0f, 120.0f, "BPM"},
        // Only the three menu units convert: from a menu state of 0 range and
        // caption stay, and the range is widened to hold the new value.
        {kFrequency, 0, kUnitsBPM, 0.1f, 10.0f, 0.1f, 120.0f, 120.0f, "Old Caption"},
        {kFrequency, kUnitsBPM, 2, 6.0f, 600.0f, 2.0f, 600.0f, 2.0f, "Old Caption"},
        {kTime, kTimeMs, kTimeHostTempo, 10.0f, 1000.0f, 0.5f, 50.0f, 1.0f, "x Host Tempo"},
        {kTime, kTimeHostTempo, kTimeMs, 0.5f, 50.0f, 10.0f, 1000.0f, 500.0f, "Delay Time ms."},
        {kTime, kTimeMs, kTimeHostTempo, 0.0f, 1000.0f, 0.5f, 20.0f, 1.0f, "x Host Tempo"},
        {kTime, kTimeHostTempo, kTimeMs, 0.0f, 50.0f, 10.0f, 10000.0f, 500.0f, "Delay Time ms."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << ": " << c.from << " -> " << c.to);
        const int row = c.column == kFrequency ? 0 : 1;
        putSlider(rec(), 2, AZrn::controlNumber(row, c.column), c.min0, c.max0, 0.0f, "Old Caption");
        change(row, c.column, c.from, c.to);
        EXPECT_FLOAT_EQ(rec().panel.sliderMin[2], c.min);
        EXPECT_FLOAT_EQ(rec().panel.sliderMax[2], c.max);
        EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[2], c.current);
        EXPECT_STREQ(rec().panel.kDescS[2], c.caption);
        EXPECT_EQ(rec().freq[0], 2.0f);
        EXPECT_EQ(rec().TC[1], 22050.0f);
    }
}

TEST_F(UnitsChangeTest, NoHostTempoAssumes120) {
    testHost().tempoValid = false;
    effect->readHostTempo();
    putSlider(rec(), 0, AZrn::controlNumber(0, kFrequency), 0.1f, 10.0f, 2.0f);
    change(0, kFrequency, kUnitsHz, kUnitsHostTempo);
    EXPECT_FLOAT_EQ(rec().panel.sliderMin[0], 0.05f);
    EXPECT_FLOAT_EQ(rec().panel.sliderMax[0], 5.0f);
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[0], 1.0f);
}

TEST_F(UnitsChangeTest, SameUnitsOnlyTakeTheValueAndRepairTheRange) {
    const struct {
        float min0, max0, min, max;
    } cases[] = {
        {5.0f, 5.0f, 2.0f, 10.0f},    // empty range, then lowered to the value
        {-3.0f, -5.0f, -3.0f, 3.0f},  // inverted range
        {0.0f, 0.0f, 0.0f, 2.0f},     // 0..1, then raised to the value
        {0.0f, 1.0f, 0.0f, 2.0f},
        {0.0f, 10.0f, 0.0f, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min0 << ".." << c.max0);
        putSlider(rec(), 1, AZrn::controlNumber(0, kFrequency), c.min0, c.max0, 7.0f, "Freq Hz");
        change(0, kFrequency, kUnitsHz, kUnitsHz);
        EXPECT_EQ(rec().panel.sliderMin[1], c.min);
        EXPECT_EQ(rec().panel.sliderMax[1], c.max);
        EXPECT_EQ(rec().panel.sliderCurrent[1], 2.0f);
        EXPECT_STREQ(rec().panel.kDescS[1], "Freq Hz");
    }
}

TEST_F(UnitsChangeTest, OnlyTheFirstSliderHoldingTheControlCounts) {
    const int rate = AZrn::controlNumber(0, kFrequency);
    // A link of slider 0 that is also the master of slider 2.
    putSlider(rec(), 0, AZrn::controlNumber(3, 25), 0.0f, 100.0f, 50.0f, "Level");
    addLink(rec(), 0, rate, 1.0f);
    putSlider(rec(), 2, rate, 0.1f, 10.0f, 3.0f, "Freq Hz");
    const ZrnPreset before = rec();
    change(0, kFrequency, kUnitsHz, kUnitsBPM);
    EXPECT_EQ(std::memcmp(before.panel.sliderMin, rec().panel.sliderMin, sizeof before.panel.sliderMin), 0);
    EXPECT_EQ(std::memcmp(before.panel.sliderMax, rec().panel.sliderMax, sizeof before.panel.sliderMax), 0);
    EXPECT_EQ(std::memcmp(&before.panel.kDescS, &rec().panel.kDescS, sizeof before.panel.kDescS), 0);
    EXPECT_EQ(rec().panel.sliderCurrent[2], 3.0f);

    // A free slider 0 is skipped: slider 2 is now the first to hold it.
    rec().panel.marked[0][0] = 0;
    change(0, kFrequency, kUnitsBPM, kUnitsHz);
    EXPECT_STREQ(rec().panel.kDescS[2], "Hz");

    // Outside the rows or the two unit columns nothing happens.
    const ZrnPreset after = rec();
    effect->changeUnits(kUnitsHz, kUnitsBPM, 8, kFrequency);
    effect->changeUnits(kUnitsHz, kUnitsBPM, -1, kFrequency);
    effect->changeUnits(kUnitsHz, kUnitsBPM, 0, 14);
    EXPECT_EQ(std::memcmp(&after, &rec(), sizeof after), 0);
}

}  // namespace
