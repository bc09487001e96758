// The effect base classes in-process, against a scripted host callback:
// requests to the host, editor attachment, closing, and text limits an
// effect chooses itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/vst/audioeffectx.h"

namespace {

// One callback call as the scripted host records it; the pointer argument is not kept, so texts
// are checked through the buffers instead.
struct Request {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    float opt;
};

// What the scripted host answers and what it was asked.
struct ScriptedHost {
    // Every callback call, in the order the effect made it.
    std::vector<Request> requests;
    VstIntPtr canDoAnswer = 0;
    std::string vendor = "Scripted";
};
// The callback gets no fixture pointer, so it reaches the scripted host through this global; each
// BaseFixture sets it in SetUp and clears it in TearDown, so the callback may only run inside a
// test.
ScriptedHost* host = nullptr;

// Records the call before answering. Any opcode without its own case answers 1, so every request
// succeeds unless a test scripts otherwise.
VstIntPtr scriptedCallback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                           float opt) {
    host->requests.push_back({opcode, index, value, opt});
    switch (opcode) {
        case audioMasterVersion:
            return 2400;
        // The vendor text is copied whole into ptr; with the 200-character vendor below, the
        // effect must hand the host room for that and keep only its own bound.
        case audioMasterGetVendorString:
            // A host that writes as much as it likes.
            std::strcpy(static_cast<char*>(ptr), host->vendor.c_str());
            return 1;
        case audioMasterCanDo:
            return host->canDoAnswer;
        default:
            return 1;
    }
}

// Four programs and three parameters; `destroyed` lets a test see the effect deleted from inside
// the dispatcher on effClose.
class PlainEffect : public AudioEffectX {
public:
    PlainEffect(audioMasterCallback master, bool* destroyed = nullptr)
        : AudioEffectX(master, 4, 3), destroyed(destroyed) {}
    ~PlainEffect() override {
        if (destroyed) *destroyed = true;
    }
    void processReplacing(float**, float**, VstInt32) override {}
    // The index is used as given: the tests below expect the base to keep index 3 from reaching
    // the host.
    void setParameter(VstInt32 index, float value) override { params[index] = value; }
    float getParameter(VstInt32 index) override { return params[index]; }
    bool getProgramNameIndexed(VstInt32, VstInt32, char* text) override {
        // Fills all but the scratch's last byte, so the length the host sees is set only by the
        // base's cut at textLimit.
        std::memset(text, 'p', kTextScratchSize - 1);  // as long as a hook may write
        return true;
    }
    float params[3] = {};
    bool* destroyed;
};

// An effect that hands program names to the host at their full 63 characters.
class LongNamesEffect : public PlainEffect {
public:
    using PlainEffect::PlainEffect;
    // Raises only the indexed program name to 63 characters; every other opcode keeps the base
    // limit.
    VstInt32 textLimit(VstInt32 opcode) const override {
        return opcode == effGetProgramNameIndexed ? 63 : PlainEffect::textLimit(opcode);
    }
};

struct BaseFixture : ::testing::Test {
    void SetUp() override { host = &scripted; }
    void TearDown() override { host = nullptr; }
    ScriptedHost scripted;
};

// Before any host call, only effFlagsCanReplacing is set. Each flag setter adds its own bit, with
// noTail adding effFlagsNoSoundInStop. isSynth(false) clears only the synth bit.
TEST_F(BaseFixture, DefaultsBeforeTheHostSetsAnything) {
    PlainEffect effect(scriptedCallback);
    AEffect* e = effect.getAeffect();
    EXPECT_EQ(e->object, &effect);
    EXPECT_EQ(e->flags, effFlagsCanReplacing);
    EXPECT_EQ(e->numPrograms, 4);
    EXPECT_EQ(e->numParams, 3);
    EXPECT_EQ(effect.getSampleRate(), 44100.0f);
    EXPECT_EQ(effect.getBlockSize(), 1024);
    EXPECT_EQ(effect.getProgram(), 0);
    effect.isSynth();
    effect.noTail();
    effect.canDoubleReplacing();
    effect.programsAreChunks();
    EXPECT_EQ(e->flags, effFlagsCanReplacing | effFlagsIsSynth | effFlagsNoSoundInStop |
                            effFlagsCanDoubleReplacing | effFlagsProgramChunks);
    EXPECT_EQ(effect.getPlugCategory(), kPlugCategSynth);
    effect.isSynth(false);
    EXPECT_EQ(e->flags & effFlagsIsSynth, 0);
}

// Index 3, the NaN value and endEdit(7) send nothing, and params[0] stays 0. sizeWindow sends its
// width as index and its height as value. getTimeInfo sends its mask as value.
TEST_F(BaseFixture, RequestsReachTheHostWithTheirArguments) {
    PlainEffect effect(scriptedCallback);
    effect.setParameterAutomated(2, 0.625f);
    effect.setParameterAutomated(3, 0.5f);  // no such parameter
    effect.setParameterAutomated(0, NAN);   // no such value
    EXPECT_TRUE(effect.beginEdit(1));
    EXPECT_FALSE(effect.endEdit(7));
    EXPECT_TRUE(effect.endEdit(1));
    EXPECT_TRUE(effect.sizeWindow(640, 480));
    EXPECT_TRUE(effect.ioChanged());
    EXPECT_TRUE(effect.updateDisplay());
    effect.getTimeInfo(kVstTempoValid | kVstPpqPosValid);
    EXPECT_EQ(effect.params[2], 0.625f);
    EXPECT_EQ(effect.params[0], 0.0f);

    const std::vector<Request> expected = {
        {audioMasterAutomate, 2, 0, 0.625f},
        {audioMasterBeginEdit, 1, 0, 0.0f},
        {audioMasterEndEdit, 1, 0, 0.0f},
        {audioMasterSizeWindow, 640, 480, 0.0f},
        {audioMasterIOChanged, 0, 0, 0.0f},
        {audioMasterUpdateDisplay, 0, 0, 0.0f},
        {audioMasterGetTime, 0, kVstTempoValid | kVstPpqPosValid, 0.0f},
    };
    ASSERT_EQ(scripted.requests.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(scripted.requests[i].opcode, expected[i].opcode) << i;
        EXPECT_EQ(scripted.requests[i].index, expected[i].index) << i;
        EXPECT_EQ(scripted.requests[i].value, expected[i].value) << i;
        EXPECT_EQ(scripted.requests[i].opt, expected[i].opt) << i;
    }
}

// The guard sits right after a vendor-sized buffer and is filled with 0x44, so any write past
// kVstMaxVendorStrLen shows there.
TEST_F(BaseFixture, HostTextsAndAnswersAreBounded) {
    PlainEffect effect(scriptedCallback);
    struct {
        char text[kVstMaxVendorStrLen];
        char guard[8];
    } buffer;
    std::memset(&buffer, 0x44, sizeof buffer);
    scripted.vendor = std::string(200, 'h');
    EXPECT_TRUE(effect.getHostVendorString(buffer.text));
    EXPECT_EQ(std::strlen(buffer.text), static_cast<std::size_t>(kVstMaxVendorStrLen - 1));
    for (char c : buffer.guard) EXPECT_EQ(c, 0x44);

    char can[] = "sendVstMidiEvent";
    // canDo answers are folded to their sign: 5 gives 1, 0 gives 0, -9 gives -1.
    const std::pair<VstIntPtr, VstInt32> answers[] = {{5, 1}, {1, 1}, {0, 0}, {-1, -1}, {-9, -1}};
    for (auto [hostSays, effectSees] : answers) {
        scripted.canDoAnswer = hostSays;
        EXPECT_EQ(effect.canHostDo(can), effectSees) << hostSays;
    }
}

// With a null master callback, requests answer 0, null or false, and the vendor text comes back
// empty. A parameter set by setParameterAutomated still lands in the effect.
TEST_F(BaseFixture, WithoutAHostEveryRequestAnswersNothing) {
    PlainEffect effect(nullptr);
    char text[kVstMaxVendorStrLen];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(effect.getMasterVersion(), 0);
    EXPECT_EQ(effect.getTimeInfo(0), nullptr);
    EXPECT_FALSE(effect.updateDisplay());
    EXPECT_FALSE(effect.getHostVendorString(text));
    EXPECT_EQ(text[0], 0);
    effect.setParameterAutomated(1, 0.5f);
    EXPECT_EQ(effect.params[1], 0.5f);
}

TEST_F(BaseFixture, EditorAttachesAndTheEffectClosesAndDeletesIt) {
    struct CountingEditor : AEffEditor {
        CountingEditor(AudioEffect* effect, int* closes) : AEffEditor(effect), closes(closes) {}
        void close() override {
            ++*closes;
            AEffEditor::close();
        }
        int* closes;
    };
    int closes = 0;
    bool destroyed = false;
    auto* effect = new PlainEffect(scriptedCallback, &destroyed);
    AEffect* e = effect->getAeffect();
    // Constructing the editor attaches it to the effect and sets effFlagsHasEditor.
    auto* editor = new CountingEditor(effect, &closes);
    EXPECT_EQ(effect->getEditor(), editor);
    EXPECT_EQ(editor->getEffect(), effect);
    EXPECT_NE(e->flags & effFlagsHasEditor, 0);
    // The base editor has no size to give.
    struct Bare : AEffEditor {
    } bare;
    // Starts non-null so the check sees getRect overwrite it with null.
    ERect* rect = reinterpret_cast<ERect*>(&bare);
    EXPECT_FALSE(bare.getRect(&rect));
    EXPECT_EQ(rect, nullptr);

    int window = 0;
    // The editor is a plain AEffEditor with no size, so the dispatcher refuses and leaves rect
    // null.
    EXPECT_EQ(e->dispatcher(e, effEditGetRect, 0, 0, &rect, 0.0f), 0);  // no size: refused
    EXPECT_EQ(rect, nullptr);
    EXPECT_EQ(e->dispatcher(e, effEditOpen, 0, 0, &window, 0.0f), 1);
    EXPECT_TRUE(editor->isOpen());
    // effClose deletes the effect, so the test never deletes it. The editor must be closed once
    // before that deletion.
    EXPECT_EQ(e->dispatcher(e, effClose, 0, 0, nullptr, 0.0f), 1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(closes, 1);  // closed before it was deleted

    PlainEffect plain(scriptedCallback);
    AEffect* p = plain.getAeffect();
    // An effect with no editor answers 0 to every editor opcode.
    EXPECT_EQ(p->dispatcher(p, effEditOpen, 0, 0, &window, 0.0f), 0);
    EXPECT_EQ(p->dispatcher(p, effEditIdle, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(p->dispatcher(p, effEditClose, 0, 0, nullptr, 0.0f), 0);
}

// Without an override the indexed program name is cut to kVstMaxProgNameLen. With LongNamesEffect
// it reaches 63 characters, both well inside the 512-byte buffer.
TEST_F(BaseFixture, TextLimitIsTheEffectsChoiceWithinTheScratch) {
    PlainEffect plain(scriptedCallback);
    LongNamesEffect longNames(scriptedCallback);
    char text[512];
    AEffect* e = plain.getAeffect();
    e->dispatcher(e, effGetProgramNameIndexed, 1, 0, text, 0.0f);
    EXPECT_EQ(std::strlen(text), static_cast<std::size_t>(kVstMaxProgNameLen));
    e = longNames.getAeffect();
    e->dispatcher(e, effGetProgramNameIndexed, 1, 0, text, 0.0f);
    EXPECT_EQ(std::strlen(text), 63u);
}

}  // namespace
