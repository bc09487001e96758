// The effect process over a product-shaped process: its controls chunk
// 'elck' through the process's chunk calls, the chunk table, the master
// bypass, meters and the latched clip, stems, and what it takes from its
// effect type.
#include <gtest/gtest.h>

#include <memory>

#include "host/effect/ChunkDataParser.h"
#include "host/effect/ControlsChunk.h"
#include "tests/host/process/PlugInBundleScope.h"
#include "tests/host/views/ViewDouble.h"
#include "tests/host/effect/EffectLayerFixture.h"

namespace {

constexpr uint32_t kProductChunkID = fourCC("Zbnk");

class EffectProcessTest : public EffectLayerTest {
protected:
    // A product-shaped process initialised without a type.
    template <typename Process = ProductShapedProcess, typename... Args>
    std::unique_ptr<Process> make(Args... args) {
        auto process = std::make_unique<Process>(args...);
        process->Initialize();
        return process;
    }

    // Asks for the size first and allocates that many bytes, then stamps the controls ID into the
    // header before GetChunk fills it. EXPECT is used rather than ASSERT because gtest's ASSERT
    // macros only work in functions returning void.
    static ChunkBytes chunkOf(CEffectProcess& process) {
        int32_t size = 0;
        EXPECT_EQ(process.GetChunkSize(kControlsChunkID, &size), 0);
        ChunkBytes chunk(size);
        chunk.header()->chunkID = kControlsChunkID;
        EXPECT_EQ(process.GetChunk(kControlsChunkID, chunk.header()), 0);
        return chunk;
    }
};

// Seven controls are saved, numbered 2 to 8; the master bypass at control 1 is not among them.
TEST_F(EffectProcessTest, ControlsChunkHoldsTheSevenParametersAndKeepsItsFirstSize) {
    auto process = make();
    EXPECT_TRUE(process->bypassTaken);
    EXPECT_EQ(process->SavableControlCount(), 7);
    int32_t size = 0;
    ASSERT_EQ(process->GetChunkSize(kControlsChunkID, &size), 0);
    // Of the 144 bytes, 56 are the same header that the custom chunk's listed size adds further
    // down.
    EXPECT_EQ(size, 144);

    ChunkBytes chunk = chunkOf(*process);
    EXPECT_EQ(chunk.header()->size, 144);
    ChunkDataParser parser;
    parser.ParseChunk(chunk.header());
    ASSERT_EQ(parser.Count(), 7);
    // Every entry is written as an unnamed double, so restoring matches entries to controls by
    // position alone.
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(parser.NameAt(i), "");
        EXPECT_EQ(parser.KindAt(i), kChunkValueDouble);
    }

    // Values change, the size stays the one computed first.
    process->setLevel(2, 0.98765);
    process->setLevel(8, 0.0);
    ASSERT_EQ(process->GetChunkSize(kControlsChunkID, &size), 0);
    EXPECT_EQ(size, 144);
}

TEST_F(EffectProcessTest, RestoringSetsEachParameterFromItsOwnEntryAndLeavesTheBypass) {
    auto source = make();
    // Each control gets a different value, from 0.05*2+0.01 = 0.11 for control 2 up to 0.41 for
    // control 8. A chunk restored one entry off would fail the check below.
    for (int32_t i = 2; i <= 8; ++i) source->setLevel(i, 0.05 * i + 0.01);
    // The source is bypassed, but the chunk has no bypass entry, so the target's bypass must keep
    // its own value.
    source->SetBypass(0, 1);
    ChunkBytes chunk = chunkOf(*source);

    auto target = make();
    // Control 1 is the master bypass control.
    const int32_t bypassBefore = target->value(1);
    EXPECT_EQ(target->SetChunk(kControlsChunkID, chunk.header()), 0);
    // Raw control values are compared, so the double in the chunk must map back to exactly the
    // value it was saved from.
    for (int32_t i = 2; i <= 8; ++i) EXPECT_EQ(target->value(i), source->value(i)) << "control " << i;
    EXPECT_EQ(target->value(1), bypassBefore);

    // Another chunk ID is ignored.
    target->setLevel(3, 0.5);
    const int32_t level3 = target->value(3);
    // The call still returns 0, yet it leaves the controls alone.
    EXPECT_EQ(target->SetChunk(kProductChunkID, chunk.header()), 0);
    EXPECT_EQ(target->value(3), level3);
}

TEST_F(EffectProcessTest, OneControlFromTheLoadedChunk) {
    auto source = make();
    source->setLevel(3, 0.77);
    ChunkBytes chunk = chunkOf(*source);
    auto process = make();
    EXPECT_EQ(process->LoadChunk(chunk.header()), 0);
    // Neither 99 nor 0 names a control, so both calls are refused before any entry is read.
    EXPECT_EQ(process->SetControlFromChunk(99, true), -7401);
    EXPECT_EQ(process->SetControlFromChunk(0, true), -7401);
    // Entries with the empty key are handed out in order: control 2 first.
    EXPECT_EQ(process->SetControlFromChunk(2, true), 0);
    EXPECT_EQ(process->SetControlFromChunk(3, true), 0);
    EXPECT_EQ(process->value(3), source->value(3));
    // The bypass has no entry: left as it was.
    const int32_t bypass = process->value(1);
    // The call succeeds even though no entry is read.
    EXPECT_EQ(process->SetControlFromChunk(1, true), 0);
    EXPECT_EQ(process->value(1), bypass);
}

// Keys the view does not take go to the process's own handler.
TEST_F(EffectProcessTest, KeysTheViewLeavesGoToHandleKeyEvent) {
    struct KeyTaker : ProductShapedProcess {
        // The comma expression counts the call and then returns true, so this handler claims every
        // key.
        bool HandleKeyEvent(EventRecord*) override { return ++keys, true; }
        int keys = 0;
    } process;
    process.Initialize();
    mac::EventRecord event{};
    uint8_t handled = 0;
    // With custom views disabled, no view takes the key, so HandleKeyEvent's true comes back as
    // handled = 1.
    EXPECT_EQ(process.KeyDownInView(&event, &handled), 0);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(process.keys, 1);
    auto plain = make();
    // Starting at 1 shows that the plain process writes 0 rather than leaving the flag alone.
    handled = 1;
    plain->KeyDownInView(&event, &handled);
    EXPECT_EQ(handled, 0);
}

// With views in use the process builds a dialog view of its dialog ID, and
// a key the view takes never reaches HandleKeyEvent.
TEST_F(EffectProcessTest, TheFrameworkViewIsADialogOfTheProcesssID) {
    // The dialog view is a custom view: it is made with the plug-in's bundle.
    const processtest::PlugInBundleScope bundle;
    // Static, so the factory lambda can set it without a capture.
    static viewdouble::DialogDouble* made = nullptr;
    // The factory in place before the test is kept and put back at the end.
    const DialogViewFactory previous = SetDialogViewFactory([]() -> CDialogView* {
        return made = new viewdouble::DialogDouble(fourCC("Root"), mac::Rect{0, 0, 100, 200});
    });
    // The test turns custom views on for itself and turns them off again at its end.
    gCustomViewDisabled = false;
    struct KeyCounter : ProductShapedProcess {
        // This handler returns false, so a key the view leaves stays unhandled while still being
        // counted.
        bool HandleKeyEvent(EventRecord*) override { return ++keys, false; }
        int keys = 0;
    } process;
    // The dialog ID has to be set before Initialize, because the view is built during Initialize.
    process.SetDialogViewID(1234);
    process.Initialize();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->dlogID, 1234);
    // While the view takes keys, the view counts the key and the process handler is never called.
    made->handlesKeys = true;
    mac::EventRecord event{};
    uint8_t handled = 0;
    process.KeyDownInView(&event, &handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(made->record.keys, 1);
    EXPECT_EQ(process.keys, 0);
    // Once the view declines, the key falls through to HandleKeyEvent, whose false leaves handled
    // at 0.
    made->handlesKeys = false;
    process.KeyDownInView(&event, &handled);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(process.keys, 1);
    SetDialogViewFactory(previous);
    gCustomViewDisabled = true;
}

TEST_F(EffectProcessTest, AMissingEntryLeavesItsControl) {
    ChunkDataParser parser;
    // Six entries are built for seven saved controls, so control 8 has no entry.
    for (int32_t i = 0; i < 6; ++i) parser.AddDouble("", 0.5);
    ChunkBytes chunk(parser.GetChunkSize());
    chunk.header()->chunkID = kControlsChunkID;
    ASSERT_EQ(parser.WriteChunk(chunk.header()), 0);

    auto process = make();
    const int32_t last = process->value(8);
    process->SetChunk(kControlsChunkID, chunk.header());
    // Each expected value comes from that control's own ContinuousToControl(0.5), so the check
    // holds whatever range each level has.
    for (int32_t i = 2; i <= 7; ++i) EXPECT_EQ(process->value(i), process->level(i).ContinuousToControl(0.5)) << i;
    EXPECT_EQ(process->value(8), last);
}

TEST_F(EffectProcessTest, CompareGoesByValueTextForLevelsAndByValueForDiscreteControls) {
    // With these arguments the process gets an eighth saved control, the discrete control 9.
    auto process = make<ProductShapedProcess>(true, true);
    EXPECT_EQ(process->SavableControlCount(), 8);
    ChunkBytes chunk = chunkOf(*process);
    // Starting at 2 shows that each call really writes 0 or 1.
    uint8_t equal = 2;

    // A header-only chunk with another ID is reported as equal, because the comparison only looks
    // at the controls chunk.
    ChunkBytes other(56);
    other.header()->chunkID = kProductChunkID;
    EXPECT_EQ(process->CompareChunk(other.header(), &equal), 0);
    EXPECT_EQ(equal, 1);

    EXPECT_EQ(process->CompareChunk(chunk.header(), &equal), 0);
    EXPECT_EQ(equal, 1);

    // A step of the level too small to show in its value text.
    CPluginControl_Continuous& level = process->level(4);
    char before[32];
    level.GetValueString(before, 31, level.GetValue());
    // Adding 1 to the raw value is the smallest change a control can take.
    level.SetValue(level.GetValue() + 1);
    char after[32];
    level.GetValueString(after, 31, level.GetValue());
    // This confirms the test's premise: if the step ever showed in the text, the check after it
    // would prove nothing.
    ASSERT_STREQ(before, after);
    EXPECT_EQ(process->CompareChunk(chunk.header(), &equal), 0);
    EXPECT_EQ(equal, 1);

    // A different discrete value.
    auto* mode = AsDiscrete(process->GetControl(9));
    // Discrete controls compare by value, so this change alone makes the chunks differ.
    mode->SetValue(mode->DiscreteToControl(4));
    EXPECT_EQ(process->CompareChunk(chunk.header(), &equal), 0);
    EXPECT_EQ(equal, 0);

    // A visible level difference.
    mode->SetValue(mode->DiscreteToControl(1));
    process->setLevel(5, 0.9);
    EXPECT_EQ(process->CompareChunk(chunk.header(), &equal), 0);
    EXPECT_EQ(equal, 0);
}

TEST_F(EffectProcessTest, ChunkTableNamesAndCountsAndHidesAnEmptyControlsChunk) {
    auto process = make();
    // The custom chunk is added with a size of -152.
    process->AddChunk(kProductChunkID, "Bank", -152);
    // 0xAA in the length byte marks the name as untouched; the rest of the buffer is zero.
    unsigned char name[256] = {0xAA};
    EXPECT_EQ(process->DescribeChunk(kControlsChunkID, name), 0);
    // The name comes back as a Pascal string, with its length in the first byte.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Complete Controls State");
    name[0] = 0xAA;
    // An unknown ID still returns 0, and the name is left as it was.
    EXPECT_EQ(process->DescribeChunk(fourCC("none"), name), 0);
    EXPECT_EQ(name[0], 0xAA);
    int32_t count = 0;
    process->GetNumChunks(&count);
    // The two chunks counted are the controls chunk and the custom chunk.
    EXPECT_EQ(count, 2);
    uint32_t id = 0;
    // Indexes start at 1, and the controls chunk comes first.
    EXPECT_EQ(process->GetIndexedChunkID(1, &id), 0);
    EXPECT_EQ(id, kControlsChunkID);
    // The listed size of a custom chunk, with its header.
    int32_t size = 0;
    EXPECT_EQ(process->GetChunkSize(kProductChunkID, &size), 0);
    // The header's 56 bytes are added to the stored size, giving -152 + 56 = -96.
    EXPECT_EQ(size, -152 + 56);

    // This process has only the bypass control, so nothing is saved and its controls chunk is left
    // out of the table.
    auto bypassOnly = make<ProductShapedProcess>(false);
    bypassOnly->AddChunk(kProductChunkID, "Bank", -152);
    EXPECT_EQ(bypassOnly->SavableControlCount(), 0);
    bypassOnly->GetNumChunks(&count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bypassOnly->GetIndexedChunkID(1, &id), 0);
    // With the controls chunk hidden, index 1 moves on to the custom chunk.
    EXPECT_EQ(id, kProductChunkID);
    // Past the table, and at 0 or below: a plain process's answer, never
    // a read before the table.
    for (int32_t index : {2, 0, -1}) {
        id = 0;
        EXPECT_EQ(bypassOnly->GetIndexedChunkID(index, &id), -7157) << index;
        // Four spaces is what the call writes when the index is out of range.
        EXPECT_EQ(id, fourCC("    "));
    }
}

TEST_F(EffectProcessTest, BypassRidesOnTheMasterBypassControl) {
    auto process = make();
    int32_t index = 0;
    process->GetMasterBypassControl(&index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(process->SetBypass(0, 1), 0);
    // Bypass on sets the control to the largest int32 value, and bypass off sets it to INT32_MIN.
    EXPECT_EQ(process->value(1), 0x7FFFFFFF);
    uint8_t bypassed = 0;
    EXPECT_EQ(process->GetBypass(0, &bypassed), 0);
    EXPECT_EQ(bypassed, 1);
    process->SetBypass(0, 0);
    EXPECT_EQ(process->value(1), INT32_MIN);
    process->GetBypass(0, &bypassed);
    EXPECT_EQ(bypassed, 0);
    // GetBypass does not need the exact "on" value: a raw 0 also reads as bypassed.
    process->GetControl(1)->SetValue(0);
    process->GetBypass(0, &bypassed);
    EXPECT_EQ(bypassed, 1);

    // A process whose first control is a level has no bypass control.
    struct NoBypass : CEffectProcess {
        NoBypass() {
            // The only control is a level, so control 1 is not a bypass control.
            AddControl(new CPluginControl_LinearLevel(2, "Level", 0.0, 1.0, 0.01, 0.5, true, nullptr, nullptr));
        }
    } plain;
    plain.Initialize();
    const int32_t level = plain.GetControl(1)->GetValue();
    // Starting at 2 shows that GetBypass writes 0.
    bypassed = 2;
    // SetBypass reports success but leaves the level unchanged.
    EXPECT_EQ(plain.SetBypass(0, 1), 0);
    EXPECT_EQ(plain.GetBypass(0, &bypassed), 0);
    EXPECT_EQ(bypassed, 0);
    EXPECT_EQ(plain.GetControl(1)->GetValue(), level);
}

TEST_F(EffectProcessTest, WithoutMeterRecordsEverythingReadsZero) {
    auto process = make();
    int32_t count = -1;
    process->GetNumMeters(&count);
    EXPECT_EQ(count, 0);
    process->GetNumMetersOfType('L', &count);
    EXPECT_EQ(count, 0);
    // Any index, in range or not, gives 0 when there are no meter records.
    for (int32_t index : {0, 1, 54, -1}) {
        int32_t value = -1;
        EXPECT_EQ(process->GetMeterValue(index, &value), 0);
        EXPECT_EQ(value, 0);
    }
    uint8_t clipped = 2;
    // The tick moves on before the clip read, so any refresh would be due.
    tick += 10;
    EXPECT_EQ(process->GetClipIndicator(&clipped), 0);
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(process->ClearClipIndicator(), 0);
    int32_t stems = -1;
    EXPECT_EQ(process->GetNumStems(&stems), 0);
    EXPECT_EQ(stems, 0);
    protools::SFicPlugInStemInfo info{};
    // Every byte is set to 0x5A, so a first byte still reading 0x5A shows GetStemInfo wrote
    // nothing.
    std::memset(&info, 0x5A, sizeof info);
    EXPECT_EQ(process->GetStemInfo(0, &info), 0);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&info)[0], 0x5A);
    EXPECT_EQ(process->GetExtraOutputCount(), 0);
    EXPECT_FALSE(process->IsStemConnection(1));
}

TEST_F(EffectProcessTest, MetersAreServedThroughTheCacheAndTheClipLatches) {
    auto process = make<MeteredProcess>();
    int32_t meter = 0;
    // The second meter of kind 'L' is meter 3.
    process->GetIndexedMeterOfType('L', 2, &meter);
    EXPECT_EQ(meter, 3);
    char kind = 0;
    process->GetMeterType(2, &kind);
    EXPECT_EQ(kind, 'b');

    // The readings are for meters 1 to 3, in order.
    process->readings = {50, 20, 10};
    // Moving the tick on makes the next read refresh the cache.
    tick += 2;
    int32_t value = 0;
    process->GetMeterValue(1, &value);
    EXPECT_EQ(value, 50);
    process->GetMeterValue(2, &value);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(process->updates, 1);  // one refresh for a pass in one tick
    // Out of range: nothing read.
    process->GetMeterValue(4, &value);
    EXPECT_EQ(value, 0);

    // Meter 2 clips on this pass.
    process->clips = {0, 1, 0};
    tick += 2;
    uint8_t clipped = 0;
    process->GetClipIndicator(&clipped);
    EXPECT_EQ(clipped, 1);
    // No meter clips now, yet the indicator stays set until it is cleared.
    process->clips = {0, 0, 0};
    tick += 2;
    process->GetClipIndicator(&clipped);
    EXPECT_EQ(clipped, 1);
    EXPECT_EQ(process->ClearClipIndicator(), 0);
    tick += 2;
    process->GetClipIndicator(&clipped);
    EXPECT_EQ(clipped, 0);
}

// A real-time process refreshes only after a render raised the flag.
TEST_F(EffectProcessTest, RealTimeMetersHoldUntilARender) {
    // The process is made through an RTAS type's NewProcess, which makes it a real-time process.
    CEffectTypeRTAS type(fourCC("ZeRT"), fourCC("ZePr"), 8192);
    MeteredProcess* process = nullptr;
    type.SetProcessFactory([&](CEffectType*) { return process = new MeteredProcess; });
    int32_t id = 0;
    ASSERT_EQ(type.NewProcess(&id), 0);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->TypeKeyOfProcess(), protools::kTypeKeyRTAS);

    process->readings = {40, 0, 0};
    // Setting the flag stands in for a render pass that updated the meters.
    process->MetersUpdatedFlag().Set();
    tick += 2;
    int32_t value = 0;
    process->GetMeterValue(1, &value);
    EXPECT_EQ(value, 40);
    process->readings = {10, 0, 0};
    // New readings and a later tick still give the old value while the flag is down; updates stays
    // at 1.
    tick += 5;
    process->GetMeterValue(1, &value);
    EXPECT_EQ(value, 40);
    EXPECT_EQ(process->updates, 1);
    process->MetersUpdatedFlag().Set();
    tick += 2;
    process->GetMeterValue(1, &value);
    EXPECT_EQ(value, 10);
    // Processes made by the factory are removed through their type.
    type.DeleteAllProcesses();
}

TEST_F(EffectProcessTest, InitializeTakesChannelsFormatsKeyAndExtraInputFromTheEffectType) {
    CEffectTypeAS type(fourCC("ZeAS"), fourCC("ZePr"), 8192);
    // Formats 0 and 1 give one input and two outputs, as the type test shows.
    type.SetStemFormats(0, 1, 0);
    type.AddOption(5);
    ProductShapedProcess* process = nullptr;
    type.SetProcessFactory([&](CEffectType*) { return process = new ProductShapedProcess; });
    int32_t id = 0;
    ASSERT_EQ(type.NewProcess(&id), 0);
    ASSERT_NE(process, nullptr);
    int16_t channels = 0;
    process->GetNumInputs(&channels);
    EXPECT_EQ(channels, 1);
    process->GetNumOutputs(&channels);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(process->GetNumOutputChannels(), 2);
    EXPECT_EQ(process->TypeKeyOfProcess(), protools::kTypeKeyAudioSuite);
    EXPECT_EQ(process->StemFormats().formats[1], 1);
    // Here, and in the type test, the extra input number is one past the input channel count: 1 +
    // 1 = 2.
    EXPECT_EQ(process->ExtraInputNumber(), 2);

    // Events reach the effect process through its type.
    EXPECT_EQ(type.HandleEvent(id, nullptr), 0);
    // id + 1 names no process, so the event is refused.
    EXPECT_EQ(type.HandleEvent(id + 1, nullptr), -7126);

    // Outside an effect group the base name is empty; strings by key.
    char base[256] = "x";
    process->GetPlugInBaseName(base);
    EXPECT_STREQ(base, "");
    process->AddPluginString(3, "Three");
    unsigned char text[256] = {0};
    process->GetPluginString(3, text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Three");
    // Key 4 has no string, so the length byte keeps the 0x77 marker.
    text[0] = 0x77;
    process->GetPluginString(4, text);
    EXPECT_EQ(text[0], 0x77);
    type.DeleteAllProcesses();
}

}  // namespace
