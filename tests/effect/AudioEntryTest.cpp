// Audio blocks, MIDI events, program switching and the tail length.
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <cstring>
#include <vector>

#include "tests/effect/RecordingEditor.h"
#include "tests/effect/EffectFixture.h"

namespace {

// Reaches the lock, as another thread holding it would.
struct LockProbe : AZrn {
    using AZrn::AZrn;
    // Exposes the protected lock so a test can hold or break its mutex from outside the effect.
    ZrnLock* effectLock() { return lock.get(); }
};

// A running effect at 44100 Hz with 64-sample blocks, resumed so that renderBlock actually
// processes.
std::unique_ptr<LockProbe> makeLockProbe() {
    auto effect = std::make_unique<LockProbe>(testHostCallback);
    effect->dispatcher(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    effect->dispatcher(effSetBlockSize, 0, 64, nullptr, 0.0f);
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    return effect;
}

// A sine scaled by `scale`, so each test gets a distinct, non-constant signal whose pass-through
// can be compared exactly.
std::vector<float> ramp(int n, float scale) {
    std::vector<float> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = scale * std::sin(0.05f * static_cast<float>(i));
    return v;
}

// Every row off, one Delay row on (row 0) with the given time.
void onlyDelayRow(ZrnPreset& p, int row, float samples) {
    // Sets only this row's fields and leaves the other rows untouched, which is why the tail cases
    // start from allRowsOff.
    p.oscOn[row] = 1;
    p.wave[row] = kWaveLeftIn;
    p.process[row] = kProcDelay;
    p.TC[row] = samples;
}

// Every row off and plain: live input, no process, no modulation, outputs on.
void allRowsOff(ZrnPreset& p) {
    for (int r = 0; r < kNumRows; ++r) {
        p.oscOn[r] = 0;
        p.wave[r] = kWaveLeftIn;
        p.process[r] = kProcNone;
        p.TC[r] = 0.0f;
        for (int k = 0; k < 2; ++k) {
            p.mod[r][k] = kModNone;
            p.modAmp[r][k] = 1.0f;
            p.dest[r][k] = kNoDest;
            p.chanOutBtn[r][k] = 1;
            p.chanOutAmp[r][k] = 1.0f;
        }
    }
    // The rate matches the 44100 Hz the fixture's effect runs at, so delay times in samples map
    // straight to seconds.
    p.rate = 44100;
}

// Makes the current record the empty default program: row 0 passes the left
// input to both outputs.
void useDefaultProgram(AZrn& effect) {
    effect.initPreset(effect.getCurrentPreset(), 2);
    effect.splitDelayMemory();
}

struct AudioEntry : EffectFixture {
    ZrnPreset& record() { return *effect->getCurrentPreset(); }
    VstIntPtr send(const std::vector<VstMidiEvent>& midi) {
        // The buffer holds the VstEvents header plus one pointer per event; the pointers refer
        // into `midi`, which must outlive the dispatch.
        std::vector<unsigned char> storage(sizeof(VstEvents) + midi.size() * sizeof(VstEvent*));
        auto* list = reinterpret_cast<VstEvents*>(storage.data());
        list->numEvents = static_cast<VstInt32>(midi.size());
        for (size_t i = 0; i < midi.size(); ++i) {
            eventPointers(list)[i] = reinterpret_cast<VstEvent*>(const_cast<VstMidiEvent*>(&midi[i]));
        }
        return effect->dispatcher(effProcessEvents, 0, 0, list, 0.0f);
    }
    static VstMidiEvent midi(unsigned char status, unsigned char d1, unsigned char d2 = 0) {
        return midiEvent(status, d1, d2);
    }
};

TEST(AudioEntryLock, BusyLockPassesInputThroughUntouched) {
    testHost() = TestHostState{};
    auto effect = makeLockProbe();
    const int n = 48;
    auto left = ramp(n, 0.9f), right = ramp(n, -0.4f);
    std::vector<float> outL(n, 7.0f), outR(n, 7.0f);
    // The test thread holds the mutex across both render calls; they must return without blocking
    // and leave the audio exactly as it came in.
    ASSERT_EQ(pthread_mutex_lock(&effect->effectLock()->mutex), 0);
    renderBlock(*effect, left.data(), right.data(), outL.data(), outR.data(), n);
    // In place: the same channel list for inputs and outputs is left alone.
    auto inPlaceL = left, inPlaceR = right;
    float* channels[2] = {inPlaceL.data(), inPlaceR.data()};
    // Passing the same array as inputs and outputs checks the in-place case, where a pass-through
    // copy has nothing to do.
    effect->processReplacing(channels, channels, n);
    pthread_mutex_unlock(&effect->effectLock()->mutex);
    EXPECT_EQ(outL, left);
    EXPECT_EQ(outR, right);
    EXPECT_EQ(inPlaceL, left);
    EXPECT_EQ(inPlaceR, right);
}

TEST(AudioEntryLock, FailedMutexPassesEveryBlockThrough) {
    testHost() = TestHostState{};
    auto effect = makeLockProbe();
    effect->effectLock()->initResult = 1;  // as if creating the mutex had failed
    const int n = 32;
    auto left = ramp(n, 3.0f), right = ramp(n, 0.25f);
    std::vector<float> outL(n), outR(n);
    renderBlock(*effect, left.data(), right.data(), outL.data(), outR.data(), n);
    EXPECT_EQ(outL, left);
    EXPECT_EQ(outR, right);
    // Programs still switch without the lock.
    EXPECT_EQ(effect->switchProgram(5), 1);
    EXPECT_EQ(effect->getProgramIndex(), 5);
    effect->effectLock()->initResult = 0;
}

TEST_F(AudioEntry, LongHostBlockRendersLikeAnnouncedBlocks) {
    // The host announced 512 samples; a block of 1300 is rendered in pieces
    // and sounds exactly like three calls of at most 512.
    const int n = 1300;
    auto left = ramp(n, 0.8f), right = ramp(n, 0.3f);
    std::vector<float> longL(n), longR(n), pieceL(n), pieceR(n);
    useDefaultProgram(*effect);
    renderBlock(*effect, left.data(), right.data(), longL.data(), longR.data(), n);

    testHost() = TestHostState{};
    // A fresh effect, so the piecewise run starts from the same state as the single long call.
    effect = makeTestEffect();
    useDefaultProgram(*effect);
    // Splits 1300 samples into pieces of 512, 512 and 276, each within the announced block size.
    for (int done = 0; done < n; done += 512) {
        const int len = std::min(512, n - done);
        renderBlock(*effect, left.data() + done, right.data() + done, pieceL.data() + done,
                    pieceR.data() + done, len);
    }
    EXPECT_EQ(longL, pieceL);
    EXPECT_EQ(longR, pieceR);
}

TEST_F(AudioEntry, EmptyOrNegativeBlockWritesNothing) {
    std::vector<float> in(8, 0.5f), outL(8, 9.0f), outR(8, 9.0f);
    // Zero and negative frame counts must return without writing; the outputs keep their marker
    // value of 9.
    for (VstInt32 frames : {0, -1, -512}) {
        renderBlock(*effect, in.data(), in.data(), outL.data(), outR.data(), frames);
    }
    EXPECT_EQ(outL, std::vector<float>(8, 9.0f));
    EXPECT_EQ(outR, std::vector<float>(8, 9.0f));
}

TEST_F(AudioEntry, NullSecondChannelsUseTheFirst) {
    const int n = 64;
    auto left = ramp(n, 0.5f);
    std::vector<float> out(n, 5.0f);
    useDefaultProgram(*effect);
    // Only the first channel of each list is given; the output must still be finite and written,
    // so the null right channels fall back to the left ones.
    float* inputs[2] = {left.data(), nullptr};
    float* outputs[2] = {out.data(), nullptr};
    effect->processReplacing(inputs, outputs, n);
    for (float v : out) ASSERT_TRUE(std::isfinite(v));
    EXPECT_NE(out, std::vector<float>(n, 5.0f));
}

TEST_F(AudioEntry, SwitchingOutsideTheBankChangesNothing) {
    ASSERT_EQ(effect->switchProgram(7), 1);
    effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);  // the editor takes the refresh
    testHost().updateDisplayCalls = 0;
    // Indices above, below and far outside the bank are each refused with 0, and none of them
    // moves the index, asks the host to refresh or marks the editor.
    for (int32_t index : {354, -1, 100000}) {
        EXPECT_EQ(effect->switchProgram(index), 0) << index;
    }
    EXPECT_EQ(effect->getProgramIndex(), 7);
    EXPECT_EQ(effect->dispatcher(effGetProgram, 0, 0, nullptr, 0.0f), 7);
    EXPECT_EQ(testHost().updateDisplayCalls, 0);
    EXPECT_FALSE(editorOf(*effect).isRefreshPending());
}

TEST_F(AudioEntry, SwitchMovesRecordEngineAndHostTogether) {
    EXPECT_EQ(effect->dispatcher(effSetProgram, 0, 42, nullptr, 0.0f), 1);
    EXPECT_EQ(effect->getProgramIndex(), 42);
    EXPECT_EQ(effect->getCurrentPreset(), effect->getPrograms() + 42);
    EXPECT_EQ(effect->getEngine()->preset, effect->getCurrentPreset());
    EXPECT_EQ(effect->dispatcher(effGetProgram, 0, 0, nullptr, 0.0f), 42);
    EXPECT_EQ(testHost().updateDisplayCalls, 1);
    EXPECT_TRUE(editorOf(*effect).isRefreshPending());
}

TEST_F(AudioEntry, ReselectingTheCurrentProgramOnlyResets) {
    ZrnEngine* engine = effect->getEngine();
    effect->getEngineState()->resetRequest = 0;
    engine->clipped = 1;
    engine->clipIndicatorOn = 1;
    // The rate is left at an odd value so the test can tell a plain reset from a reload.
    record().rate = 12345;  // a reload would adapt this to the host's rate
    EXPECT_EQ(effect->switchProgram(0), 1);
    EXPECT_EQ(effect->getEngineState()->resetRequest, 1);
    EXPECT_EQ(engine->clipped, 0);
    EXPECT_EQ(engine->clipIndicatorOn, 0);
    EXPECT_EQ(record().rate, 12345);
    EXPECT_EQ(testHost().updateDisplayCalls, 1);
}

TEST_F(AudioEntry, AbletonHostIsAskedTwiceForADisplayRefresh) {
    // The vendor match is expected to ignore case but cover the whole string: "Ableton Live"
    // counts as another host and gets one refresh.
    const struct {
        const char* vendor;
        int refreshes;
    } cases[] = {{"Ableton", 2}, {"ABLETON", 2}, {"ableton", 2}, {"Ableton Live", 1}, {"Other", 1}};
    for (const auto& c : cases) {
        testHost().vendor = c.vendor;
        testHost().updateDisplayCalls = 0;
        effect->switchProgram(3);
        EXPECT_EQ(testHost().updateDisplayCalls, c.refreshes) << c.vendor;
    }
}

// A MIDI program change loads on the audio thread, where nothing is written
// to the terminal: a slider repair is told at the host's next call, with the
// record's name made harmless (control bytes and line breaks escaped).
TEST_F(AudioEntry, RepairFromAMidiProgramChangeIsWrittenLaterAndEscaped) {
    ZrnPreset& target = effect->getPrograms()[9];
    std::memset(target.nameSav, 0, sizeof target.nameSav);
    std::memcpy(target.nameSav, "Bad\x1b[2J\nName\xA5", 13);
    // Pushes the slider past its maximum so that loading program 9 must clamp it and report a
    // repair.
    target.panel.sliderCurrent[0] = target.panel.sliderMax[0] + 5.0f;

    std::vector<float> in(512, 0.1f), outL(512), outR(512);
    ::testing::internal::CaptureStdout();
    // 0xC0 is a program change on the first channel, asking for program 9.
    EXPECT_EQ(send({midi(0xC0, 9)}), 1);
    renderBlock(*effect, in.data(), in.data(), outL.data(), outR.data(), 512);
    // Nothing may be printed while the change loads on the audio thread.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(effect->getProgramIndex(), 9);
    // The loaded record is expected to have the slider clamped to its maximum.
    EXPECT_EQ(effect->getCurrentPreset()->panel.sliderCurrent[0], target.panel.sliderMax[0]);

    ::testing::internal::CaptureStdout();
    effect->dispatcher(effGetProgram, 0, 0, nullptr, 0.0f);
    // The second call checks that the pending message is written once and then cleared.
    effect->dispatcher(effGetProgram, 0, 0, nullptr, 0.0f);  // told once only
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Zarnet: preset Bad\\x1B[2J\\x0AName\\xA5 has sliderCurrent > sliderMax\n");

    // The host's own program change tells it at once.
    ZrnPreset& other = effect->getPrograms()[10];
    std::memcpy(other.nameSav, "Low\t", 5);
    other.panel.sliderCurrent[1] = other.panel.sliderMin[1] - 1.0f;
    other.panel.marked[1][0] = static_cast<int16_t>(AZrn::controlNumber(0, 25));
    ::testing::internal::CaptureStdout();
    effect->dispatcher(effSetProgram, 0, 10, nullptr, 0.0f);
    const std::string told = ::testing::internal::GetCapturedStdout();
    // The tab comes out as \x09 with nothing after it, so the escaped name runs straight into
    // "has"; find is used because the switch may print other lines too.
    EXPECT_NE(told.find("Zarnet: preset Low\\x09has sliderCurrent < sliderMin\n"), std::string::npos)
        << told;
}

TEST_F(AudioEntry, MidiProgramChangeSwitchesAndPostsTheHostWork) {
    // 0xC5 is a program change on the sixth channel; the note-on (0x90) and pitch bend (0xE0) in
    // the same list must not disturb it.
    EXPECT_EQ(send({midi(0xC5, 17), midi(0x90, 60, 100), midi(0xE0, 0, 64)}), 1);
    EXPECT_EQ(effect->getProgramIndex(), 17);
    // The editor finds the refresh at its idle call; the host is told on its
    // next call from its own thread, not from the audio thread.
    EXPECT_TRUE(editorOf(*effect).isRefreshPending());
    // The host has not been called yet: the refresh waits for its next call from its own thread.
    EXPECT_EQ(testHost().updateDisplayCalls, 0);
    EXPECT_EQ(effect->dispatcher(effGetProgram, 0, 0, nullptr, 0.0f), 17);
    EXPECT_EQ(testHost().updateDisplayCalls, 1);
    effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
    EXPECT_FALSE(editorOf(*effect).isRefreshPending());
    EXPECT_EQ(testHost().updateDisplayCalls, 1);
}

TEST_F(AudioEntry, MidiDataBytesAreMaskedAndOtherKindsIgnored) {
    EXPECT_EQ(send({}), 1);
    // Note-on, poly pressure, channel pressure and a system status each leave the program at 0.
    EXPECT_EQ(send({midi(0x90, 0x7F, 0x7F), midi(0xA0, 3, 3), midi(0xD0, 9), midi(0xF0, 1)}), 1);
    EXPECT_EQ(effect->getProgramIndex(), 0);
    // 0x89 is masked to its low seven bits, so the switch goes to 9; 0xCF is a program change on
    // the last channel.
    EXPECT_EQ(send({midi(0xCF, 0x80 | 9)}), 1);  // data byte with its top bit set
    EXPECT_EQ(effect->getProgramIndex(), 9);
    VstMidiEvent sysex = midi(0xC0, 30);
    // A type other than kVstMidiType is skipped even though its bytes look like a program change.
    sysex.type = kVstMidiType + 5;  // not a MIDI event
    EXPECT_EQ(send({sysex}), 1);
    EXPECT_EQ(effect->getProgramIndex(), 9);
}

// ---- tail length -----------------------------------------------------------------

struct TailCase {
    // A tail case: a name for failure messages, a function that builds the rows from all-off, and
    // the expected tail in seconds.
    const char* what;
    void (*build)(ZrnPreset&);
    double seconds;
};

// The cases follow one rule: the tail is the sum of the delay times of the rows that are on, plus
// half a second, and never less than 1.5 s. For example, 0.5 s gives 1.0, which is raised to 1.5,
// and 2 s gives 2.5. A sound source that is heard or mixed in, or any mix loop, makes the tail
// endless, which is reported as 0.
const TailCase kTailCases[] = {
    {"one delay of a second", [](ZrnPreset& p) { onlyDelayRow(p, 0, 44100.0f); }, 1.5},
    {"half a second is raised to the minimum", [](ZrnPreset& p) { onlyDelayRow(p, 0, 22050.0f); }, 1.5},
    {"two delays of a second",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 44100.0f);
         onlyDelayRow(p, 3, 44100.0f);
     },
     2.5},
    {"a delay row that is off does not count",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 44100.0f);
         onlyDelayRow(p, 3, 441000.0f);
         p.oscOn[3] = 0;
     },
     1.5},
    {"a sine heard on the left is endless",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 44100.0f);
         p.oscOn[1] = 1;
         p.wave[1] = kWaveSine;
         p.chanOutBtn[1][0] = 1;
         p.chanOutAmp[1][0] = 0.001f;
     },
     0.0},
    {"a silent sine does not count",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 88200.0f);
         p.oscOn[1] = 1;
         p.wave[1] = kWaveNoise;
         p.chanOutBtn[1][0] = 0;
         p.chanOutAmp[1][0] = 1.0f;
         p.chanOutBtn[1][1] = 1;
         p.chanOutAmp[1][1] = 0.0f;
     },
     2.5},
    {"an oscillator mixed into a live row is endless",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 1000.0f);
         p.oscOn[1] = 1;
         p.wave[1] = kWaveSaw;
         p.chanOutBtn[1][0] = p.chanOutBtn[1][1] = 0;
         p.mod[1][1] = kModMix;
         p.modAmp[1][1] = 0.5f;
         p.dest[1][1] = 0;
     },
     0.0},
    {"a mix loop is endless",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 1000.0f);
         p.oscOn[1] = 1;
         p.mod[0][0] = p.mod[1][0] = kModMix;
         p.modAmp[0][0] = p.modAmp[1][0] = 1.0f;
         p.dest[0][0] = 1;
         p.dest[1][0] = 0;
     },
     0.0},
    {"a mix loop through a row that is off is no loop",
     [](ZrnPreset& p) {
         onlyDelayRow(p, 0, 1000.0f);
         p.mod[0][0] = p.mod[1][0] = kModMix;
         p.modAmp[0][0] = p.modAmp[1][0] = 1.0f;
         p.dest[0][0] = 1;
         p.dest[1][0] = 0;
     },
     1.5},
    {"a delay time that is not a number gives the minimum",
     [](ZrnPreset& p) { onlyDelayRow(p, 0, std::nanf("")); }, 1.5},
};

// Each case starts from allRowsOff, because a case only sets the fields it needs.
TEST_F(AudioEntry, TailLengthFollowsTheRule) {
    for (const TailCase& c : kTailCases) {
        allRowsOff(record());
        c.build(record());
        effect->updateTailLength();
        // At 44100 Hz the seconds map to whole samples: 1.5 s is 66150 and 2.5 s is 110250.
        const double seconds = c.seconds;
        // At 44100 Hz the tail in samples shows the seconds exactly.
        EXPECT_EQ(effect->tailSamples(), static_cast<int32_t>(seconds * 44100.0)) << c.what;
    }
}

// A loop needs each link to come from a row that is on, to have a positive amount and to point at
// a real row. Breaking any one link removes it.
TEST_F(AudioEntry, MixLoopNeedsAPositiveAmountAndARealRow) {
    allRowsOff(record());
    ZrnPreset& p = record();
    p.oscOn[2] = p.oscOn[5] = 1;
    p.mod[2][1] = p.mod[5][0] = kModMix;
    p.modAmp[2][1] = p.modAmp[5][0] = 0.7f;
    p.dest[2][1] = 5;
    p.dest[5][0] = 2;
    EXPECT_TRUE(effect->hasMixLoop());
    p.modAmp[5][0] = 0.0f;
    EXPECT_FALSE(effect->hasMixLoop());
    p.modAmp[5][0] = 0.7f;
    p.dest[5][0] = kNoDest;
    EXPECT_FALSE(effect->hasMixLoop());
    // A row that mixes into itself is the shortest possible loop.
    p.dest[5][0] = 5;  // mixing into itself is a loop
    EXPECT_TRUE(effect->hasMixLoop());
    // A chain of eight links back to its start is still found.
    allRowsOff(p);
    // Each row mixes into the next, and the last wraps to row 0 through the modulo, so the only
    // loop is the full chain.
    for (int r = 0; r < kNumRows; ++r) {
        p.oscOn[r] = 1;
        p.mod[r][0] = kModMix;
        p.modAmp[r][0] = 1.0f;
        p.dest[r][0] = static_cast<int16_t>((r + 1) % kNumRows);
    }
    EXPECT_TRUE(effect->hasMixLoop());
}

TEST(AudioEntryTail, SamplesFollowTheHostRate) {
    testHost() = TestHostState{};
    auto effect = makeTestEffect(48000.0f);
    ZrnPreset& p = *effect->getCurrentPreset();
    allRowsOff(p);
    onlyDelayRow(p, 0, 48000.0f);
    p.rate = 48000;
    // One second at 48 kHz gives 1.5 s of tail: 48000 × 1.5 = 72000 samples.
    EXPECT_EQ(effect->dispatcher(effGetTailSize, 0, 0, nullptr, 0.0f), 72000);
    onlyDelayRow(p, 1, 96000.0f);
    // Delays of 1 s and 2 s (96000 samples) add up to 3 s, plus half a second, giving 3.5 s =
    // 168000 samples.
    EXPECT_EQ(effect->tailSamples(), 48000 * 7 / 2);
    // A huge delay time saturates instead of overflowing.
    p.TC[1] = 3.0e38f;
    // 3e38 samples is far beyond 32 bits, and the result must be clamped to INT32_MAX.
    EXPECT_EQ(effect->tailSamples(), INT32_MAX);
}

// ---- clip light ----------------------------------------------------------------------

TEST_F(AudioEntry, ClipLightIsPostedOnceUntilTheEffectResets) {
    // An input of 8.0 is far beyond full scale, so every block clips.
    const int n = 256;
    std::vector<float> loud(n, 8.0f), outL(n), outR(n);
    RecordingEditor* editor = &editorOf(*effect);
    useDefaultProgram(*effect);
    renderBlock(*effect, loud.data(), loud.data(), outL.data(), outR.data(), n);
    ASSERT_EQ(effect->getEngine()->clipped, 1) << "a full-scale input of 8 is clipped";
    EXPECT_EQ(editor->postedClipLight(), 1);
    EXPECT_EQ(effect->getEngine()->clipIndicatorOn, 1);

    // Turned off in the editor only: further clipping does not light it.
    effect->dispatcher(-6, 0, 0, nullptr, 0.0f);
    // After opcode -6 the editor shows the light off, but the engine still remembers the clip, so
    // this block posts nothing.
    renderBlock(*effect, loud.data(), loud.data(), outL.data(), outR.data(), n);
    EXPECT_EQ(editor->postedClipLight(), 0);

    // A resume clears the effect's record of it; the next clip lights it.
    effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
    // The resume clears the engine's clip record, so the next clipping block posts the light
    // again.
    renderBlock(*effect, loud.data(), loud.data(), outL.data(), outR.data(), n);
    EXPECT_EQ(editor->postedClipLight(), 1);

    // Resetting from the effect side turns off both the posted light and the engine's clip flag.
    effect->resetClipIndicator();
    EXPECT_EQ(editor->postedClipLight(), 0);
    EXPECT_EQ(effect->getEngine()->clipped, 0);
}

}  // namespace

namespace {

// The audio thread renders without pause while the main thread switches programs 40 times; every
// sample must stay finite, and the last switch must stick.
TEST(AudioEntryThreads, ProgramSwitchesWhileTheAudioThreadRenders) {
    testHost() = TestHostState{};
    auto effect = makeTestEffect(44100.0f, 128);
    std::atomic<bool> stop{false};
    std::atomic<bool> finite{true};
    std::thread audio([&] {
        std::vector<float> in(128, 0.3f), outL(128), outR(128);
        while (!stop.load()) {
            renderBlock(*effect, in.data(), in.data(), outL.data(), outR.data(), 128);
            for (int i = 0; i < 128; ++i) {
                // The flag is atomic because the main thread reads it after the join, and a single
                // non-finite sample fails the test.
                if (!std::isfinite(outL[i]) || !std::isfinite(outR[i])) finite = false;
            }
        }
    });
    // Steps through the bank 37 programs at a time, wrapping with the modulo, so successive
    // switches land far apart.
    for (int i = 0; i < 40; ++i) effect->switchProgram((i * 37) % kNumPrograms);
    stop = true;
    audio.join();
    EXPECT_TRUE(finite.load());
    // The last switch was i = 39, which is index 1443 reduced by the bank size.
    EXPECT_EQ(effect->getProgramIndex(), (39 * 37) % kNumPrograms);
}

}  // namespace
