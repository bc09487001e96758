/*
 * Checks VstInterface, which builds one effect from a source and relays the host's requests to it.
 * The fixture sets RecordingEffect::next before CreateEffect so the source's make hands out the
 * recording double; each test then inspects what the double logged. That log covers dispatched
 * opcodes with private ones negated, parameter and audio calls, the editor's rectangle and open
 * and close requests, pictures for a headless window, and MIDI events gathered in a fixed pool and
 * sent as one list. It also covers an interface with no effect, re-entry while closing, and key
 * code translation.
 */
#include "protools/VstInterface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"
#include "tests/protools/ProToolsDoubles.h"

namespace {

// A source function that builds no effect, so CreateEffect fails.
AEffect* makeNothing(audioMasterCallback) { return nullptr; }

// An interface hosting a recording effect; the effect outlives it.
class HostedDouble : public ::testing::Test {
protected:
    // next must be set before CreateEffect calls make, and is cleared afterwards so a later make
    // hands out nothing unless a test sets it again.
    void SetUp() override {
        RecordingEffect::next = &effect;
        iface = std::make_unique<VstInterface>(kRecordingEffectSource);
        callBack = std::make_unique<VstCallBack>(&process);
        // A zero answer is success; by then make has received the callback's AudioMaster and the
        // record's user holds the callback.
        ASSERT_EQ(iface->CreateEffect(callBack.get()), 0);
        RecordingEffect::next = nullptr;
    }

    // Members are destroyed in reverse order, so iface goes first and its closing request still
    // finds the effect, process and callback alive.
    RecordingEffect effect;
    RecordingProcess process;
    std::unique_ptr<VstCallBack> callBack;
    std::unique_ptr<VstInterface> iface;
};

TEST(VstInterfaceWithoutEffect, AnswersNeutrallyAndClosesNothing) {
    RecordingEffect never;  // handed out to nobody
    RecordingEffect::next = nullptr;
    {
        VstInterface iface(&makeNothing);
        VstCallBack callBack(nullptr);
        // Every call here answers neutrally. Dispatches give −1 and counts and IDs give 0, while
        // writes, processing and CloseEditor must simply return. The editor rectangle is a zeroed
        // one rather than null.
        EXPECT_NE(iface.CreateEffect(&callBack), 0);
        EXPECT_EQ(iface.Dispatch(0, effOpen, 0, 0, nullptr, 0.0f), -1);
        EXPECT_EQ(iface.Dispatch(1, 11, 0, 0, nullptr, 0.0f), -1);
        EXPECT_EQ(iface.GetNumParams(), 0);
        EXPECT_EQ(iface.GetUniqueID(), 0);
        EXPECT_EQ(iface.GetParameter(0), 0.0f);
        iface.SetParameter(0, 0.5f);
        iface.ProcessReplacing(nullptr, nullptr, 16);
        iface.CloseEditor();
        ERect* rect = iface.GetEditorRect();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->top | rect->left | rect->bottom | rect->right, 0);
        iface.ClearMidiEvents();
        EXPECT_EQ(iface.SendMidiEvents(), -1);
    }
    EXPECT_TRUE(never.requests.empty());
}

TEST_F(HostedDouble, CreateEffectGivesTheCallBackAndItsFunction) {
    // make received AudioMaster as its host function, and the record's user is the callback.
    EXPECT_EQ(effect.record.user, callBack.get());
    EXPECT_EQ(effect.host, &VstCallBack::AudioMaster);
    // One effect per interface: a second creation is refused and keeps the first.
    RecordingEffect other;
    RecordingEffect::next = &other;
    EXPECT_NE(iface->CreateEffect(callBack.get()), 0);
    RecordingEffect::next = nullptr;
    // The first effect's ID and parameter count still answer.
    EXPECT_EQ(iface->GetUniqueID(), 0x5A726E70);
    EXPECT_EQ(iface->GetNumParams(), 3);
}

TEST_F(HostedDouble, DispatchNegatesPrivateRequestsOnly) {
    struct Case {
        // A nonzero privateRequest sends −opcode and zero sends it unchanged; 0 and INT_MIN go out
        // as they are.
        int32_t privateRequest, opcode, sent;
    } cases[] = {
        {1, 11, -11}, {0, 11, 11}, {7, 13, -13}, {0, effSetBypass, effSetBypass},
        {1, 0, 0},    {1, INT_MIN, INT_MIN},  // no overflow on the most negative opcode
    };
    // The effect's answer comes back unchanged, and index, value, ptr and opt pass through as
    // given.
    effect.answer = 42;
    char text[4];
    for (const Case& c : cases) {
        effect.requests.clear();
        EXPECT_EQ(iface->Dispatch(c.privateRequest, c.opcode, 3, 9, text, 0.75f), 42);
        ASSERT_EQ(effect.requests.size(), 1u);
        const RecordedRequest& r = effect.requests[0];
        EXPECT_EQ(r.opcode, c.sent) << c.privateRequest << "/" << c.opcode;
        EXPECT_EQ(r.index, 3);
        EXPECT_EQ(r.value, 9);
        EXPECT_EQ(r.ptr, text);
        EXPECT_EQ(r.opt, 0.75f);
    }
}

TEST_F(HostedDouble, ParametersAndAudioReachTheRecordEntries) {
    // GetParameter reads the effect's second value, 0.25. SetParameter and ProcessReplacing reach
    // their record entries with the same arguments and buffer pointers.
    EXPECT_EQ(iface->GetParameter(1), 0.25f);
    iface->SetParameter(2, 0.5f);
    ASSERT_EQ(effect.parameterWrites.size(), 1u);
    EXPECT_EQ(effect.parameterWrites[0], std::make_pair(VstInt32{2}, 0.5f));
    float a[4] = {}, b[4] = {};
    float* ins[2] = {a, nullptr};
    float* outs[2] = {b, nullptr};
    iface->ProcessReplacing(ins, outs, 4);
    ASSERT_EQ(effect.processedFrames.size(), 1u);
    EXPECT_EQ(effect.processedFrames[0], 4);
    EXPECT_EQ(effect.lastInputs, ins);
    EXPECT_EQ(effect.lastOutputs, outs);
}

TEST_F(HostedDouble, DestructionClosesTheEffectOnceAndSendsNothingElse) {
    // Whatever the closing effect sets off (here: its host callback asks the
    // interface for more) reaches the effect no more.
    VstIntPtr answerDuringClose = 0;
    int32_t paramsDuringClose = -5;
    VstInterface* closing = iface.get();
    // The close hook re-enters the interface while it is being destroyed; by then the interface
    // answers as if it had no effect, with −1 and 0.
    effect.onClose = [&] {
        answerDuringClose = closing->Dispatch(0, effEditIdle, 0, 0, nullptr, 0.0f);
        paramsDuringClose = closing->GetNumParams();
    };
    iface.reset();
    // effClose arrives once and is the last request; the effEditIdle asked for inside it is never
    // sent.
    EXPECT_EQ(effect.count(effClose), 1);
    EXPECT_EQ(effect.requests.back().opcode, effClose);
    EXPECT_EQ(effect.count(effEditIdle), 0);
    EXPECT_EQ(answerDuringClose, -1);
    EXPECT_EQ(paramsDuringClose, 0);
}

TEST_F(HostedDouble, EditorRectangleIsTheEditorsOnceReported) {
    // Before the effect reports a rectangle, GetEditorRect gives the interface's own zeroed one.
    ERect* own = iface->GetEditorRect();  // the effect reports none yet
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->right, 0);

    ERect editorRect{0, 0, 462, 732};
    effect.rectToReport = &editorRect;
    mac::WindowRef window = nullptr;
    const mac::Rect bounds{0, 0, 20, 30};
    // The value given to CreateNewWindow here reaches effEditOpen as its pointer; a window created
    // with 0 is the headless kind.
    ASSERT_EQ(mac::CreateNewWindow(0x5000, &bounds, &window), 0);
    effect.requests.clear();
    // OpenEditor first asks for the rectangle, then opens the editor on that value.
    iface->OpenEditor(mac::GetWindowPort(window));
    ASSERT_EQ(effect.requests.size(), 2u);
    EXPECT_EQ(effect.requests[0].opcode, effEditGetRect);
    EXPECT_EQ(effect.requests[1].opcode, effEditOpen);
    EXPECT_EQ(effect.requests[1].ptr, reinterpret_cast<void*>(0x5000));
    EXPECT_EQ(iface->GetEditorRect(), &editorRect);

    // An effect that stops reporting a rectangle leaves the interface's own
    // in place rather than a null one.
    effect.rectToReport = nullptr;
    // GetEditorRect asks the effect again on each call, so a null report falls back to the
    // interface's own rectangle, the same pointer as before.
    EXPECT_EQ(iface->GetEditorRect(), own);

    // No port, or a headless window (no native one): the rectangle is asked
    // for, nothing is opened.
    mac::WindowRef headless = nullptr;
    ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &headless), 0);
    // Without a port, or with a headless window, OpenEditor stops after effEditGetRect.
    for (mac::CGrafPtr port : {static_cast<mac::CGrafPtr>(nullptr), mac::GetWindowPort(headless)}) {
        effect.requests.clear();
        iface->OpenEditor(port);
        ASSERT_EQ(effect.requests.size(), 1u);
        EXPECT_EQ(effect.requests[0].opcode, effEditGetRect);
    }
    mac::DisposeWindow(headless);
    mac::DisposeWindow(window);

    iface->CloseEditor();
    EXPECT_EQ(effect.requests.back().opcode, effEditClose);
    // Destruction frees only the interface's own rectangle (ASan checks).
    effect.rectToReport = &editorRect;
    iface->GetEditorRect();
    iface.reset();
    // Destroying the interface neither freed nor overwrote the effect's rectangle.
    EXPECT_EQ(editorRect.right, 732);
}

// A headless window's pixels go to the source's picture function with the
// effect's record, not through the dispatcher; a window with a native one,
// or none, never gets a picture.
TEST_F(HostedDouble, OnlyAHeadlessWindowGetsTheEditorsPicture) {
    EXPECT_FALSE(iface->DrawHeadlessEditor());  // no window yet
    const mac::Rect bounds{0, 0, 20, 30};
    mac::WindowRef headless = nullptr, native = nullptr;
    ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &headless), 0);
    ASSERT_EQ(mac::CreateNewWindow(0x5000, &bounds, &native), 0);

    // With a headless window open, drawing calls the source's picture function on the effect's
    // record directly, and the dispatcher log stays empty.
    iface->OpenEditor(mac::GetWindowPort(headless));
    effect.requests.clear();
    EXPECT_TRUE(iface->DrawHeadlessEditor());
    EXPECT_EQ(effect.pictures, 1);
    EXPECT_TRUE(effect.requests.empty());
    // Bounds of {0, 0, 20, 30} give a 30-by-20 window, filled from its first pixel to its last at
    // (29, 19).
    EXPECT_EQ(mac::GetWindowPixel(headless, 0, 0), effect.pictureColour);
    EXPECT_EQ(mac::GetWindowPixel(headless, 29, 19), effect.pictureColour);

    // The editor refusing leaves the answer false.
    effect.pictureColour = 0;
    // The refused call still counts as a picture request, which is why the count below is 2.
    EXPECT_FALSE(iface->DrawHeadlessEditor());

    for (mac::CGrafPtr port : {mac::GetWindowPort(native), static_cast<mac::CGrafPtr>(nullptr)}) {
        iface->OpenEditor(mac::GetWindowPort(headless));
        // Opening on another port, or on none, replaces the headless window, so no picture is
        // asked for.
        iface->OpenEditor(port);  // the headless window is no longer the port's
        EXPECT_FALSE(iface->DrawHeadlessEditor());
    }
    iface->OpenEditor(mac::GetWindowPort(headless));
    iface->CloseEditor();
    EXPECT_FALSE(iface->DrawHeadlessEditor());
    // Only the two calls made while the headless window was open reached the picture function.
    EXPECT_EQ(effect.pictures, 2);

    // A source without a picture function gives none: it neither asks its
    // effect through the dispatcher nor touches what the window shows.
    RecordingEffect other;
    RecordingEffect::next = &other;
    // Built from make alone, this interface has no picture function.
    VstInterface bare(&RecordingEffect::make);
    ASSERT_EQ(bare.CreateEffect(callBack.get()), 0);
    RecordingEffect::next = nullptr;
    bare.OpenEditor(mac::GetWindowPort(headless));
    other.requests.clear();
    const mac::Pixel shown = mac::GetWindowPixel(headless, 0, 0);
    // The answer is false, the effect's log stays empty and the window's first pixel keeps the
    // colour it already had.
    EXPECT_FALSE(bare.DrawHeadlessEditor());
    EXPECT_TRUE(other.requests.empty());
    EXPECT_EQ(mac::GetWindowPixel(headless, 0, 0), shown);
    mac::DisposeWindow(native);
    mac::DisposeWindow(headless);
}

TEST(VstInterfaceKeys, TranslatesTheKeypadAndForwardDelete) {
    struct Case {
        uint32_t keyWord;
        int32_t vstKey;
    } cases[] = {
        {0x452B, 35},       {0x4E2D, 37},     {0x5331, 25},     {0x5432, 26},
        {0x5533, 27},       {0x757F, 22},     {0x5634, 0},      {0x0000, 0},
        {0x452C, 0},        {0x442B, 0},      {0x7FFF452B, 35}, {0xFFFF757F, 22},
        {0x00015432, 26},   {0x00010000, 0},
    };
    for (const Case& c : cases) {
        int32_t key = -99;
        // key starts at −99, so a 0 result shows that unmatched words are written as 0. Only the
        // low 16 bits decide the match: 0x452C and 0x442B each differ from 0x452B in one byte and
        // give 0, whatever the high half holds.
        VstInterface::TranslateKeyCode(c.keyWord, &key);
        EXPECT_EQ(key, c.vstKey) << std::hex << c.keyWord;
    }
    // A null destination must be accepted without anything being written.
    VstInterface::TranslateKeyCode(0x452B, nullptr);  // nothing to write to
}

TEST_F(HostedDouble, PooledMidiEventsStartAsPlainMidiRecords) {
    // Every pool entry starts as a 24-byte MIDI event with all other fields zero, before any event
    // is added.
    VstMidiEvent expected;
    std::memset(&expected, 0, sizeof expected);
    expected.type = kVstMidiType;
    expected.byteSize = 24;
    for (int i = 0; i < kVstMidiEventPoolSize; ++i) {
        ASSERT_EQ(std::memcmp(&iface->PooledMidiEvent(i), &expected, sizeof expected), 0) << i;
    }
}

TEST_F(HostedDouble, MidiEventsGoOutInOrderAndEmptyListsToo) {
    iface->ClearMidiEvents();
    // Each AddMidiEvent fills the next pool entry with its delta and three data bytes, and answers
    // true while there is room.
    EXPECT_TRUE(iface->AddMidiEvent(0, 0x90, 60, 100));
    EXPECT_TRUE(iface->AddMidiEvent(10, 0xB0, 123, 0));
    EXPECT_TRUE(iface->AddMidiEvent(31, 0xC3, 5, 0));
    iface->SendMidiEvents();
    ASSERT_EQ(effect.count(effProcessEvents), 1);
    // The list sent with effProcessEvents points at the pool entries themselves, in the order they
    // were added, and the fourth data byte stays zero.
    auto* list = static_cast<VstEvents*>(effect.requests.back().ptr);
    ASSERT_EQ(list->numEvents, 3);
    const int32_t deltas[] = {0, 10, 31};
    const unsigned char bytes[][3] = {{0x90, 60, 100}, {0xB0, 123, 0}, {0xC3, 5, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* e = reinterpret_cast<VstMidiEvent*>(eventPointers(list)[i]);
        EXPECT_EQ(e, &iface->PooledMidiEvent(i));
        EXPECT_EQ(e->type, kVstMidiType);
        EXPECT_EQ(e->byteSize, 24);
        EXPECT_EQ(e->deltaFrames, deltas[i]);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(static_cast<unsigned char>(e->midiData[b]), bytes[i][b]);
        EXPECT_EQ(e->midiData[3], 0);
    }

    iface->ClearMidiEvents();
    // An empty list is still sent with numEvents 0 rather than skipped.
    iface->SendMidiEvents();
    ASSERT_EQ(effect.count(effProcessEvents), 2);
    EXPECT_EQ(static_cast<VstEvents*>(effect.requests.back().ptr)->numEvents, 0);
    EXPECT_EQ(iface->DroppedMidiEvents(), 0u);
}

TEST_F(HostedDouble, MidiBeyondThePoolIsDroppedAndCounted) {
    iface->ClearMidiEvents();
    int accepted = 0;
    for (int i = 0; i < kVstMidiEventPoolSize + 88; ++i) {
        // Deltas run 0, 1, 2 and so on, so the last accepted event's delta is one less than the
        // pool size; the mask keeps note numbers below 128.
        accepted += iface->AddMidiEvent(i, 0x90, static_cast<uint8_t>(i & 0x7F), 1) ? 1 : 0;
    }
    EXPECT_EQ(accepted, kVstMidiEventPoolSize);
    EXPECT_EQ(iface->PendingMidiEvents(), kVstMidiEventPoolSize);
    // The 88 events that did not fit are counted, not sent.
    EXPECT_EQ(iface->DroppedMidiEvents(), 88u);
    iface->SendMidiEvents();
    auto* list = static_cast<VstEvents*>(effect.requests.back().ptr);
    ASSERT_EQ(list->numEvents, kVstMidiEventPoolSize);
    auto* last = reinterpret_cast<VstMidiEvent*>(eventPointers(list)[kVstMidiEventPoolSize - 1]);
    EXPECT_EQ(last->deltaFrames, kVstMidiEventPoolSize - 1);

    // The next block starts over with room for the whole pool again.
    iface->ClearMidiEvents();
    // ClearMidiEvents empties the pending list but leaves the dropped count at 88.
    EXPECT_TRUE(iface->AddMidiEvent(0, 0x80, 60, 0));
    EXPECT_EQ(iface->DroppedMidiEvents(), 88u);
}

}  // namespace
