// Sliders: curves, host parameters, ranges, links, per-block application,
// randomise and undo.
#include <cmath>
#include <cstdlib>
#include <thread>

#include "tests/effect/RecordingEditor.h"
#include "tests/effect/EffectFixture.h"
#include "tests/effect/SliderTestAccess.h"

namespace {

// Column numbers within a row, passed to AZrn::controlNumber. The level columns take a percentage,
// so a slider value of 80 reaches the row's output amplitude as 0.8.
constexpr int kLeftLevel = 25;   // output level columns (value in %)
constexpr int kRightLevel = 26;
constexpr int kFrequency = 8;

// Clears the automations the test host has recorded, so each test counts only the ones it causes.
struct SlidersTest : SliderFixture {
    void SetUp() override {
        SliderFixture::SetUp();
        testHost().automations.clear();
    }
    // Reports whether the editor has a value posted for the slider and, if so, writes that value
    // into value.
    bool posted(int index, float& value) {
        return editorOf(*effect).postedSliderValue(index, value);
    }
};

// Each case maps a normalised position p onto -100..100 and back. The table fits curve 0 as
// linear, curve 1 as p cubed and curve 2 as p squared. Curve 1 at 0.75 gives 0.421875 × 200 − 100
// = −15.625, and curve 2 at 0.75 gives 0.5625 × 200 − 100 = 12.5. Both ends stay fixed for every
// curve.
TEST_F(SlidersTest, CurvesMapBothWays) {
    struct Case {
        int curve;
        float p;
        float value;
    } cases[] = {
        {0, 0.75f, 50.0f},      {0, 0.0f, -100.0f},    {0, 1.0f, 100.0f},
        {1, 0.75f, -15.625f},   {1, 0.5f, -75.0f},     {1, 1.0f, 100.0f},
        {2, 0.75f, 12.5f},      {2, 0.5f, -50.0f},     {2, 0.0f, -100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "curve " << c.curve << " p " << c.p);
        // The slider is rebuilt on each pass so the stored value from the previous case does not
        // carry over.
        putSlider(rec(), 0, AZrn::controlNumber(0, kLeftLevel), -100.0f, 100.0f, 0.0f);
        SliderAccess::curve(*effect, 0) = c.curve;
        // setParameter writes the denormalised value into the record. getParameter must invert it
        // to within 1e-6, and denormalizeSliderValue must give the same value without touching the
        // record.
        effect->setParameter(0, c.p);
        EXPECT_EQ(rec().panel.sliderCurrent[0], c.value);
        EXPECT_NEAR(effect->getParameter(0), c.p, 1e-6f);
        EXPECT_EQ(effect->denormalizeSliderValue(0, c.p), c.value);
    }
}

TEST_F(SlidersTest, SetParameterClampsAndTellsTheEditor) {
    putSlider(rec(), 2, AZrn::controlNumber(0, kLeftLevel), 0.0f, 10.0f, 5.0f);
    float told = -1.0f;
    // 1.7 lies above the host range, so the stored value clamps to the slider's maximum of 10. The
    // editor is told the clamped position 1.0, not the one requested.
    effect->setParameter(2, 1.7f);
    EXPECT_EQ(rec().panel.sliderCurrent[2], 10.0f);
    // Dirty marks the slider for the next applyDirtySliders; its targets are not written yet.
    EXPECT_TRUE(SliderAccess::dirty(*effect, 2));
    ASSERT_TRUE(posted(2, told));
    EXPECT_EQ(told, 1.0f);

    effect->setParameter(2, -3.0f);
    EXPECT_EQ(rec().panel.sliderCurrent[2], 0.0f);

    // A free slider is neither moved nor marked, and answers 0.
    putSlider(rec(), 4, 0, 0.0f, 10.0f, 5.0f);
    effect->setParameter(4, 0.2f);
    EXPECT_EQ(rec().panel.sliderCurrent[4], 5.0f);
    EXPECT_FALSE(SliderAccess::dirty(*effect, 4));
    EXPECT_EQ(effect->getParameter(4), 0.0f);
}

TEST_F(SlidersTest, RefusedParametersChangeNothing) {
    // Every slider is in use, so no refusal below can come from a free slider.
    for (int s = 0; s < kNumSliders; ++s) {
        putSlider(rec(), s, AZrn::controlNumber(0, kLeftLevel), 0.0f, 10.0f, 5.0f);
    }
    // A full copy of the record, compared bytewise after the refused calls.
    const ZrnPreset before = rec();
    float told;
    bool postedBefore[kNumSliders];
    // The editor's posted state before the calls, to show that the refused calls post nothing new.
    for (int s = 0; s < kNumSliders; ++s) postedBefore[s] = posted(s, told);
    const struct {
        VstInt32 index;
        float value;
    } cases[] = {{7, 0.5f}, {-1, 0.5f}, {1000, 0.5f}, {0, NAN}, {3, INFINITY}, {3, -INFINITY}};
    for (const auto& c : cases) {
        effect->setParameter(c.index, c.value);
    }
    // Nothing in the record may change, not even through a clamped value.
    EXPECT_EQ(std::memcmp(&before, &rec(), sizeof before), 0);
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_FALSE(SliderAccess::dirty(*effect, s));
        EXPECT_EQ(posted(s, told), postedBefore[s]);
    }
    EXPECT_EQ(effect->getParameter(7), 0.0f);
    EXPECT_EQ(effect->getParameter(-1), 0.0f);
    // For a slider index out of range, both conversions hand the value back unchanged.
    EXPECT_EQ(effect->denormalizeSliderValue(-1, 0.3f), 0.3f);
    EXPECT_EQ(effect->normalizeSliderValue(9, 42.0f), 42.0f);
}

// A record named "Limiter Setup" with modulation A on row 1 triggers the rule; case does not
// matter and a trailing " 2" still matches. Any setParameter then copies slider 0's value, as a
// percentage, into row 1's modulation A amount. Only a positive, finite value also reaches the
// engine's limiter threshold. So 80 gives 0.8 for both, 0 and −20 reach the amount only, and NaN
// reaches neither, leaving the reset amount of 1.0.
TEST_F(SlidersTest, LimiterSetupRuleKeepsAPositiveThreshold) {
    ZrnEngine* engine = effect->getEngine();
    ASSERT_NE(engine, nullptr);
    struct Case {
        const char* name;
        int16_t mod;
        float slider0;
        float threshold;  // expected; 0.77 = untouched
        float modAmp;     // expected row 1 modulation A amount
    } cases[] = {
        {"Limiter Setup", kModModA, 80.0f, 0.8f, 0.8f},
        {"lImItEr sEtUp 2", kModModA, 60.0f, 0.6f, 0.6f},
        {"Limiter Set", kModModA, 60.0f, 0.77f, 1.0f},
        {"Limiter Setup", kModModB, 60.0f, 0.77f, 1.0f},
        {"Limiter Setup", kModModA, 0.0f, 0.77f, 0.0f},      // no zero threshold
        {"Limiter Setup", kModModA, -20.0f, 0.77f, -0.2f},   // nor a negative one
        {"Limiter Setup", kModModA, NAN, 0.77f, 1.0f},       // nor a non-finite one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the plain record, so the previous case's name, modulation and
        // amount are gone.
        resetRecord(rec());
        std::strcpy(rec().nameSav, c.name);
        rec().mod[1][0] = c.mod;
        // Only the value stored in sliderCurrent counts for the rule; the slider's target is
        // cleared just below.
        putSlider(rec(), 0, AZrn::controlNumber(1, 18), -100.0f, 100.0f, c.slider0);
        rec().panel.marked[0][0] = 0;  // slider 0 free: its value is not moved
        engine->setLimiterThreshold(0.77f);
        effect->setParameter(5, 0.5f);  // any slider, in use or not
        EXPECT_FLOAT_EQ(engine->limiterThresholdSetting(), c.threshold);
        EXPECT_FLOAT_EQ(rec().modAmp[1][0], c.modAmp);
    }
}

// normalizeSliderValue repairs a range whose maximum is not above its minimum and stores the
// repaired maximum: 0,0 gives max 1, 5,5 gives 10, and −3,−5 gives 3. A value outside the range
// returns 0 or 1 and also moves sliderCurrent to that end. A value inside returns its fraction
// (2.5 in 0..10 gives 0.25) and leaves sliderCurrent as it was.
TEST_F(SlidersTest, NormaliseRepairsRangeAndClampsValue) {
    struct Case {
        float min, max, current, v;
        float repairedMax, storedCurrent, result;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {5.0f, 5.0f, 5.0f, 5.0f, 10.0f, 5.0f, 0.0f},
        {-3.0f, -5.0f, -3.0f, -3.0f, 3.0f, -3.0f, 0.0f},
        {0.0f, 10.0f, 4.0f, -2.0f, 10.0f, 0.0f, 0.0f},   // below: current := min
        {0.0f, 10.0f, 4.0f, 12.0f, 10.0f, 10.0f, 1.0f},  // above: current := max
        {0.0f, 10.0f, 4.0f, 2.5f, 10.0f, 4.0f, 0.25f},
    };
    for (const Case& c : cases) {
        putSlider(rec(), 1, AZrn::controlNumber(0, kLeftLevel), c.min, c.max, c.current);
        // The result and the record are both checked, because normalising writes back into the
        // record.
        EXPECT_EQ(effect->normalizeSliderValue(1, c.v), c.result);
        EXPECT_EQ(rec().panel.sliderMax[1], c.repairedMax);
        EXPECT_EQ(rec().panel.sliderCurrent[1], c.storedCurrent);
    }
    // A damaged record never hands the host a value outside 0..1.
    putSlider(rec(), 1, AZrn::controlNumber(0, kLeftLevel), 0.0f, INFINITY, NAN);
    // An infinite maximum with a NaN current value must still yield a position inside 0..1.
    const float p = effect->getParameter(1);
    EXPECT_TRUE(p >= 0.0f && p <= 1.0f);
}

// setSliderMax and setSliderMin refuse a maximum below the minimum, a minimum above the maximum, a
// bad index and NaN. An accepted bound that passes the current value pulls it along: max 4 takes
// current 5 to 4, and min 6 takes it to 6. Setting the maximum equal to the minimum 0 is accepted
// and repaired to 0..1.
TEST_F(SlidersTest, RangeChanges) {
    struct Case {
        bool isMax;
        int index;
        float value;
        bool accepted;
        float min, max, current;
    } cases[] = {
        {true, 0, 0.0f, true, 0.0f, 1.0f, 0.0f},     // equal to the minimum: range repaired
        {true, 0, -1.0f, false, 0.0f, 10.0f, 5.0f},  // below the minimum
        {true, 0, 10.0f, true, 0.0f, 10.0f, 5.0f},   // unchanged
        {true, 0, 4.0f, true, 0.0f, 4.0f, 4.0f},     // current lowered
        {false, 0, 6.0f, true, 6.0f, 10.0f, 6.0f},   // current raised
        {false, 0, 11.0f, false, 0.0f, 10.0f, 5.0f},
        {false, 7, 1.0f, false, 0.0f, 10.0f, 5.0f},
        {true, -1, 1.0f, false, 0.0f, 10.0f, 5.0f},
        {true, 0, NAN, false, 0.0f, 10.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isMax ? "max " : "min ") << c.index << " " << c.value);
        // Every case starts from 0..10 at 5, so the expected range differs from that exactly when
        // something changed.
        putSlider(rec(), 0, AZrn::controlNumber(0, kLeftLevel), 0.0f, 10.0f, 5.0f);
        testHost().automations.clear();
        const bool accepted =
            c.isMax ? effect->setSliderMax(c.index, c.value) : effect->setSliderMin(c.index, c.value);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(rec().panel.sliderMin[0], c.min);
        EXPECT_EQ(rec().panel.sliderMax[0], c.max);
        EXPECT_EQ(rec().panel.sliderCurrent[0], c.current);
        // Setting the maximum to its own value of 10 is accepted but changes nothing, so no
        // automation is expected for it.
        const bool changed = c.accepted && (c.min != 0.0f || c.max != 10.0f);
        // A change sends one automation for slider 0 with the new normalised position. Max 4 gives
        // (4 − 0)/(4 − 0) = 1, min 6 gives (6 − 6)/(10 − 6) = 0, and the repaired 0..1 gives 0.
        ASSERT_EQ(testHost().automations.size(), changed ? 1u : 0u);
        if (changed) {
            EXPECT_EQ(testHost().automations[0].first, 0);
            EXPECT_FLOAT_EQ(testHost().automations[0].second, (c.current - c.min) / (c.max - c.min));
        }
    }
}

// makeSlider points the slider's master at the control and takes the range from the field's value,
// with that value as the current position. A field of 3 gives 0..6, −2 gives −4..0, and 0 falls
// back to −100..100. The caption and curve survive; the old links do not.
TEST_F(SlidersTest, MakeSliderTakesItsRangeFromTheField) {
    struct Case {
        float field, min, max, current;
    } cases[] = {{3.0f, 0.0f, 6.0f, 3.0f}, {-2.0f, -4.0f, 0.0f, -2.0f}, {0.0f, -100.0f, 100.0f, 0.0f}};
    for (const Case& c : cases) {
        putSlider(rec(), 3, 0, 7.0f, 8.0f, 7.5f, "Keep Me");
        // A leftover link behind the master; makeSlider must end the list right after the new
        // master.
        rec().panel.marked[3][1] = 99;
        // Curve 2 must survive makeSlider, which replaces only the slider's targets and range.
        SliderAccess::curve(*effect, 3) = 2;
        effect->makeSlider(3, AZrn::controlNumber(2, kFrequency), c.field);
        EXPECT_EQ(rec().panel.marked[3][0], AZrn::controlNumber(2, kFrequency));
        EXPECT_EQ(rec().panel.marked[3][1], 0);
        EXPECT_EQ(rec().panel.linkScaling[3][0], 1.0f);
        EXPECT_EQ(rec().panel.sliderMin[3], c.min);
        EXPECT_EQ(rec().panel.sliderMax[3], c.max);
        EXPECT_EQ(rec().panel.sliderCurrent[3], c.current);
        EXPECT_STREQ(rec().panel.kDescS[3], "Keep Me");
        EXPECT_EQ(SliderAccess::curve(*effect, 3), 2);
    }
    // No control, a slider index out of range or a non-finite value: refused.
    const ZrnPreset before = rec();
    effect->makeSlider(4, 0, 1.0f);
    // Control 248 is refused just like control 0.
    effect->makeSlider(4, 248, 1.0f);
    effect->makeSlider(7, 20, 1.0f);
    effect->makeSlider(4, 20, NAN);
    EXPECT_EQ(std::memcmp(&before, &rec(), sizeof before), 0);
}

// countUsedSliders and lastUsedSlider stop at the first free slider. findSliderOfControl searches
// every slider, masters and links alike, and returns −1 for a control that no slider holds. On an
// empty record the count and the last slider are both 0, and slider 0's first free link slot is
// slot 0.
TEST_F(SlidersTest, FindingAndCounting) {
    EXPECT_EQ(effect->countUsedSliders(), 0);
    EXPECT_EQ(effect->lastUsedSlider(), 0);
    EXPECT_EQ(effect->findFreeLinkSlot(0), 0);

    for (int s = 0; s < 3; ++s) putSlider(rec(), s, 20 + s, 0.0f, 1.0f, 0.0f);
    addLink(rec(), 1, 100, 2.0f);
    putSlider(rec(), 5, 30, 0.0f, 1.0f, 0.0f);  // beyond the first free slider
    EXPECT_EQ(effect->countUsedSliders(), 3);
    EXPECT_EQ(effect->lastUsedSlider(), 2);
    EXPECT_EQ(effect->findSliderOfControl(100), 1);
    EXPECT_EQ(effect->findSliderOfControl(22), 2);
    EXPECT_EQ(effect->findSliderOfControl(30), 5);
    EXPECT_EQ(effect->findSliderOfControl(0), -1);
    EXPECT_EQ(effect->findSliderOfControl(101), -1);
    // Slot 0 holds the master and slot 1 the link to 100, so slot 2 is the first free one. Slider
    // index 7 answers −1.
    EXPECT_EQ(effect->findFreeLinkSlot(1), 2);
    EXPECT_EQ(effect->findFreeLinkSlot(7), -1);

    // Fills slots 1..15, leaving control 55 in slot 15 and no free slot.
    for (int k = 1; k < kLinksPerSlider; ++k) addLink(rec(), 0, 40 + k, 1.0f);
    EXPECT_EQ(effect->findFreeLinkSlot(0), -1);
    EXPECT_EQ(effect->findSliderOfControl(40 + 15), 0);

    for (int s = 0; s < kNumSliders; ++s) putSlider(rec(), s, 20 + s, 0.0f, 1.0f, 0.0f);
    // With no free slider at all, the count answers −1 instead of 7, while lastUsedSlider still
    // names slider 6.
    EXPECT_EQ(effect->countUsedSliders(), -1);
    EXPECT_EQ(effect->lastUsedSlider(), 6);
    EXPECT_TRUE(effect->isSliderUsed(6));
    EXPECT_FALSE(effect->isSliderUsed(7));

    // clearAllLinks empties every master and link slot but leaves the ranges, so slider 3 keeps
    // its maximum of 1.
    effect->clearAllLinks();
    for (int s = 0; s < kNumSliders; ++s) {
        for (int k = 0; k < kLinksPerSlider; ++k) EXPECT_EQ(rec().panel.marked[s][k], 0);
    }
    EXPECT_EQ(rec().panel.sliderMax[3], 1.0f);
    EXPECT_EQ(effect->countUsedSliders(), 0);
}

// Unlike the helper of the same name, effect->addLink writes into the first empty slot and zeroes
// the slot after it. That way a leftover entry there cannot lengthen the list.
TEST_F(SlidersTest, AddLinkFillsTheListInOrderAndRefusesWhatItCannotHold) {
    putSlider(rec(), 0, 20, 0.0f, 1.0f, 0.0f);
    rec().panel.marked[0][2] = 77;  // a stale entry behind the end mark
    EXPECT_TRUE(effect->addLink(0, 100, 2.0f));
    EXPECT_EQ(rec().panel.marked[0][1], 100);
    EXPECT_EQ(rec().panel.linkScaling[0][1], 2.0f);
    EXPECT_EQ(rec().panel.marked[0][2], 0);  // the list ends behind the new link
    // Slots 2..15 take controls 42..55 in turn.
    for (int k = 2; k < kLinksPerSlider; ++k) EXPECT_TRUE(effect->addLink(0, 40 + k, 1.0f)) << k;
    EXPECT_EQ(rec().panel.marked[0][15], 55);
    // A copy of the full list, to show that every refused call below leaves the record bytewise
    // unchanged.
    const ZrnPreset full = rec();
    EXPECT_FALSE(effect->addLink(0, 60, 1.0f));    // the list is full
    EXPECT_FALSE(effect->addLink(1, 7, 1.0f));     // no control
    EXPECT_FALSE(effect->addLink(1, 248, 1.0f));
    EXPECT_FALSE(effect->addLink(7, 60, 1.0f));    // no slider
    EXPECT_FALSE(effect->addLink(-1, 60, 1.0f));
    EXPECT_FALSE(effect->addLink(1, 60, NAN));
    EXPECT_EQ(std::memcmp(&full, &rec(), sizeof full), 0);
}

// setParameter only records the move. applyDirtySliders writes the master's value, and each link's
// value times its factor. Moving 50 to 80 on 0..100 sends 0.8 to row 0's left level and 0.5 × 80 %
// = 0.4 to row 1's right level.
TEST_F(SlidersTest, ChangedSlidersDriveTheirLinksOnce) {
    rec().oscOn[1] = 1;
    putSlider(rec(), 0, AZrn::controlNumber(0, kLeftLevel), 0.0f, 100.0f, 50.0f);
    addLink(rec(), 0, 300, 1.0f);   // damaged entries name no control
    addLink(rec(), 0, -40, 1.0f);
    // Added after the two damaged links, so the test also shows that a damaged entry is skipped
    // without ending the list.
    addLink(rec(), 0, AZrn::controlNumber(1, kRightLevel), 0.5f);

    effect->setParameter(0, 0.8f);
    // Row 0's left level still holds the plain record's 1.0, because setParameter has not reached
    // it.
    EXPECT_EQ(rec().chanOutAmp[0][0], 1.0f);  // nothing before the block
    effect->applyDirtySliders();
    EXPECT_FLOAT_EQ(rec().chanOutAmp[0][0], 0.8f);
    EXPECT_FLOAT_EQ(rec().chanOutAmp[1][1], 0.4f);
    EXPECT_FALSE(SliderAccess::dirty(*effect, 0));

    // Nothing moved: nothing is written again.
    rec().chanOutAmp[0][0] = 0.1f;
    // With the slider clean, a second pass must leave the hand-written 0.1 alone.
    effect->applyDirtySliders();
    EXPECT_EQ(rec().chanOutAmp[0][0], 0.1f);
}

// The mover thread keeps moving the slider while the main thread applies blocks. The test fails if
// a move that lands during a pass is dropped instead of being applied later.
TEST_F(SlidersTest, MovesDuringApplicationAreNotLost) {
    putSlider(rec(), 0, AZrn::controlNumber(0, kLeftLevel), 0.0f, 100.0f, 0.0f);
    std::thread mover([&] {
        for (int i = 0; i <= 2000; ++i) effect->setParameter(0, i / 2000.0f);
        effect->setParameter(0, 0.25f);
    });
    for (int i = 0; i < 2000; ++i) effect->applyDirtySliders();
    mover.join();
    // A last pass after the join picks up the final move: 0.25 of 0..100, which is a level of 25
    // %, or 0.25.
    effect->applyDirtySliders();
    EXPECT_FLOAT_EQ(rec().chanOutAmp[0][0], 0.25f);
}

// A master in multiples of the host tempo follows a tempo change in the
// next block, in every instance; other sliders and rows that are off do not.
TEST_F(SlidersTest, TempoChangeReappliesHostTempoMastersInEveryInstance) {
    // A second instance, given the same record as the first.
    auto second = makeTestEffect();
    AZrn* effects[] = {effect.get(), second.get()};
    for (AZrn* e : effects) {
        ZrnPreset& p = *e->getCurrentPreset();
        resetRecord(p);
        for (int r = 0; r < 4; ++r) {
            // Rows 0 and 1 are on with state 1, row 2 is off, and row 3 is on with state 2.
            p.oscOn[r] = r == 2 ? 0 : (r == 3 ? 2 : 1);
            p.wave[r] = kWaveSine;
            p.freq[r] = 1.0f;
        }
        p.panel.kHzRptsS[0] = p.fBtn[0] = kUnitsHostTempo;  // follows the tempo
        p.panel.kHzRptsS[2] = p.fBtn[2] = kUnitsHostTempo;  // row off
        p.panel.kHzRptsS[3] = p.fBtn[3] = kUnitsHostTempo;  // on state other than 1
        // Slider 0 stands at 2 on row 0's frequency. In host-tempo units that is twice the tempo,
        // so after the change row 0 runs at 140 × 2 / 60 ≈ 4.667 Hz.
        putSlider(p, 0, AZrn::controlNumber(0, kFrequency), 0.0f, 4.0f, 2.0f);
        putSlider(p, 1, AZrn::controlNumber(1, kFrequency), 0.0f, 4.0f, 2.0f);  // Hz
        putSlider(p, 2, AZrn::controlNumber(2, kFrequency), 0.0f, 4.0f, 2.0f);
        putSlider(p, 3, AZrn::controlNumber(3, kFrequency), 0.0f, 4.0f, 2.0f);
    }
    const float in[16] = {};
    float outL[16], outR[16];
    testHost().tempo = 120.0;
    // The block at 120 gives each instance a tempo to compare against; the block at 140 is the
    // change.
    for (AZrn* e : effects) renderBlock(*e, in, in, outL, outR, 16);
    testHost().tempo = 140.0;
    for (AZrn* e : effects) renderBlock(*e, in, in, outL, outR, 16);
    for (AZrn* e : effects) {
        const ZrnPreset& p = *e->getCurrentPreset();
        EXPECT_FLOAT_EQ(p.freq[0], 140.0f * 2.0f / 60.0f);
        // Rows 1, 2 and 3 keep the 1.0 Hz they started with.
        EXPECT_EQ(p.freq[1], 1.0f);
        EXPECT_EQ(p.freq[2], 1.0f);
        EXPECT_EQ(p.freq[3], 1.0f);
    }
}

// randomizeSliders draws one number for each qualifying slider, in order. A slider whose targets
// are all output levels does not qualify: it keeps its value and loses its undo. undoRandomize
// restores the earlier values, and a second call brings back the random ones.
TEST_F(SlidersTest, RandomiseAndUndo) {
    putSlider(rec(), 0, AZrn::controlNumber(0, kFrequency), 0.0f, 100.0f, 25.0f);
    putSlider(rec(), 1, AZrn::controlNumber(0, kLeftLevel), 0.0f, 100.0f, 30.0f);
    addLink(rec(), 1, AZrn::controlNumber(0, kRightLevel), 1.0f);  // output levels only
    putSlider(rec(), 2, AZrn::controlNumber(1, kLeftLevel), 0.0f, 100.0f, 40.0f);
    addLink(rec(), 2, AZrn::controlNumber(1, 18), 1.0f);
    SliderAccess::undoValid(*effect, 1) = true;

    // Slider 1 qualifies for no draw, so slider 2 takes the second number.
    ZrnRandom same(1234);
    const float r0 = same.nextUnit();
    const float r2 = same.nextUnit();
    SliderAccess::randomOf(*effect).reseed(1234);
    effect->randomizeSliders();
    // With a linear curve, the normalised position equals the number drawn.
    EXPECT_NEAR(effect->getParameter(0), r0, 1e-6f);
    EXPECT_EQ(rec().panel.sliderCurrent[1], 30.0f);
    EXPECT_FALSE(SliderAccess::undoValid(*effect, 1));
    EXPECT_NEAR(effect->getParameter(2), r2, 1e-6f);
    // Each randomised slider sends one automation; slider 1 sends none.
    ASSERT_EQ(testHost().automations.size(), 2u);
    EXPECT_EQ(testHost().automations[1].first, 2);

    effect->undoRandomize();
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[0], 25.0f);
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[2], 40.0f);
    EXPECT_EQ(rec().panel.sliderCurrent[1], 30.0f);
    effect->undoRandomize();
    EXPECT_NEAR(effect->getParameter(0), r0, 1e-6f);
    EXPECT_NEAR(effect->getParameter(2), r2, 1e-6f);
}

}  // namespace
