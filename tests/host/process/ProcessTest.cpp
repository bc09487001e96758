// The process without the host engine: its controls by index, values,
// value texts, page tables, default answers and its view.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "host/core/DAEError.h"
#include "tests/host/process/ProcessFixture.h"

namespace {

using namespace processtest;

class Process : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests expect the process to run without the host engine, so a leftover engine object
        // from an earlier test stops the test here.
        ASSERT_EQ(gEngineObject, nullptr);
        gCustomViewDisabled = true;
        // Tests set TreeFactory's static giveNone and initializeError and read made and lastMade,
        // so it is reset before each test.
        TreeFactory::reset();
        previousFactory = SetDialogViewFactory(&TreeFactory::make);
    }
    void TearDown() override {
        SetDialogViewFactory(previousFactory);
        gCustomViewDisabled = false;
    }

    // Fills a 64-byte buffer with '#' first, so a result of "" passes only if the call wrote the
    // terminator itself.
    std::string name(int32_t index) {
        char text[64];
        std::memset(text, '#', sizeof text);
        EXPECT_EQ(process.GetControlName(index, text), 0);
        return text;
    }

    PlugInBundleScope bundle;   // outlives the process and its views
    // Members are destroyed in reverse order, so the process, declared after bundle, goes first as
    // bundle's comment requires.
    TestProcess process;
    DialogViewFactory previousFactory = nullptr;
};

// Controls are counted from 1. With four controls, indices 0 and 5 are outside and must still give
// empty names, zero answers and success codes; only GetControlID and GetControl report the bad
// index.
TEST_F(Process, AnswersForItsControlsByIndexAndForInvalidIndicesWithNeutralValues) {
    int16_t count = 0;
    EXPECT_EQ(process.GetNumControls(&count), 0);
    EXPECT_EQ(count, 4);

    // The longest name variant within 31 characters.
    EXPECT_EQ(name(2), kModeName20);
    EXPECT_EQ(name(0), "");
    EXPECT_EQ(name(5), "");
    char automation[32];
    EXPECT_EQ(process.GetControlAutomationName(2, automation), 0);
    EXPECT_STREQ(automation, kModeName20);

    int16_t flag = 7;
    char fitted[16];
    // Asking for at most 8 characters gives the 8-character variant, and the flag out-parameter,
    // preset to 7, must be cleared to 0.
    EXPECT_EQ(process.GetControlNameOfLength(2, fitted, 8, fourCC("PcTL"), &flag), 0);
    EXPECT_STREQ(fitted, kModeName8);
    EXPECT_EQ(flag, 0);
    std::memset(fitted, '#', sizeof fitted);
    // For the unknown index 9, the '#'-filled buffer must get a terminator both at its start and
    // at the requested length 8.
    EXPECT_EQ(process.GetControlNameOfLength(9, fitted, 8, 0, &flag), 0);
    EXPECT_EQ(fitted[0], 0);
    EXPECT_EQ(fitted[8], 0);
    // A negative length writes nothing.
    std::memset(fitted, '#', sizeof fitted);
    // Writing from fitted+4 with length -3 checks that all 16 bytes stay '#', including those
    // before the pointer, for both the valid index 2 and the invalid index 9.
    for (int32_t index : {2, 9}) {
        EXPECT_EQ(process.GetControlNameOfLength(index, fitted + 4, -3, 0, &flag), 0);
        for (char c : fitted) EXPECT_EQ(c, '#');
    }

    // Each query reads one property through its out-parameter, preset to a value none of the
    // expected answers has (-1 or 9), so a call that leaves it untouched fails the comparison.
    struct Query {
        const char* what;
        int32_t (*ask)(CProcess&, int32_t index);
        int32_t valid;     // for index 2 (mode), or 3 (gain) for the kind
        int32_t invalid;   // for indices 0 and 5
    };
    const Query queries[] = {
        {"automatable", [](CProcess& p, int32_t i) { int16_t a = -1; p.IsControlAutomatable(i, &a); return int32_t{a}; }, 1, 0},
        {"steps", [](CProcess& p, int32_t i) { int32_t s = -1; p.GetControlNumSteps(i, &s); return s; }, 11, 0},
        {"continuous", [](CProcess& p, int32_t i) { int32_t c = -1; p.IsControlContinuous(i, &c); return c; }, 0, 1},
        {"kind", [](CProcess& p, int32_t i) { int32_t k = -1; p.GetControlKind(i == 2 ? 3 : i, &k); return k; }, 8, 0},
        {"style", [](CProcess& p, int32_t i) { int32_t s = -1; p.GetControlStyle(i, &s); return s; }, 0, 0},
        {"key", [](CProcess& p, int32_t i) { char a = 9; p.IsControlKeyAcceptable(i, '7', &a); return int32_t{a}; }, 1, 0},
    };
    // Index 2 must give the valid answer, and both 0 and 5 the invalid one. For example, steps is
    // 11 for the mode but 0 outside, while continuous is 0 for the mode but 1 outside.
    for (const Query& q : queries) {
        SCOPED_TRACE(q.what);
        EXPECT_EQ(q.ask(process, 2), q.valid);
        EXPECT_EQ(q.ask(process, 0), q.invalid);
        EXPECT_EQ(q.ask(process, 5), q.invalid);
    }

    // An invalid index's default is its current value, which is 0.
    int32_t value = -1;
    EXPECT_EQ(process.GetControlDefaultValue(9, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(process.GetControlDefaultValue(2, &value), 0);
    // For a valid index the process reports the control's own default.
    EXPECT_EQ(value, process.GetControl(2)->GetDefaultValue());
    // Setting a default returns 0 for both a valid and an invalid index; only the return code is
    // checked.
    EXPECT_EQ(process.SetControlDefaultValue(2, 77), 0);
    EXPECT_EQ(process.SetControlDefaultValue(9, 77), 0);

    // IDs: the list's even with views disabled; beyond it -7300 and 'NONE'.
    uint32_t id = 0;
    EXPECT_EQ(process.GetControlID(3, &id), 0);
    EXPECT_EQ(id, kGainID);
    EXPECT_EQ(process.GetControlID(5, &id), -7300);
    EXPECT_EQ(id, fourCC("NONE"));
    // Unlike the query methods, GetControl throws a CDAEError for an index past the count.
    EXPECT_THROW(process.GetControl(5), CDAEError);
}

// Each code is passed as a whole int16_t. The codes 0x0131, 0x012E, 0x013A and 0x0108 have the low
// bytes of the accepted '1', '.', ':' and 8, yet they must be refused, so the high byte takes part
// in the decision.
TEST_F(Process, KeysAreJudgedByTheirWholeSixteenBitCode) {
    const struct {
        uint16_t code;
        char accepted;
    } cases[] = {
        {'1', 1},    {'.', 1},    {':', 1},    {8, 1},      {29, 1},     {'x', 0},      {0, 0},
        {0x0131, 0}, {0x012E, 0}, {0x013A, 0}, {0x0108, 0}, {0xFF10, 0}, {0xFF31, 0},
    };
    for (const auto& c : cases) {
        char answer = 9;
        EXPECT_EQ(process.IsControlKeyAcceptable(2, static_cast<int16_t>(c.code), &answer), 0);
        EXPECT_EQ(answer, c.accepted) << std::hex << c.code;
    }
}

TEST_F(Process, ValueTextsAndParsing) {
    CPluginControl* gain = process.GetControl(3);
    // If the gain reads INT32_MIN, a constant other value is used. The expected text is what the
    // control itself writes under a 5-character limit.
    const int32_t value = gain->GetValue() == INT32_MIN ? 123456789 : gain->GetValue();
    char expected[8] = {};
    gain->GetValueString(expected, 5, value);
    char text[128];
    std::memset(text, '#', sizeof text);
    // With a 105-byte limit and a '#'-filled buffer, the process's C string must match the
    // control's own text.
    EXPECT_EQ(process.GetValueString(3, value, text, 105), 0);
    EXPECT_STREQ(text, expected);

    // The host's form: length-prefixed.
    EXPECT_EQ(process.GetControlValueString(3, value, text, 5), 0);
    // The first byte is the length, cast to unsigned so that lengths above 127 do not turn
    // negative, and the characters follow it.
    EXPECT_EQ(std::string(text + 1, static_cast<unsigned char>(text[0])), expected);
    // Index 7 is past the four controls: the length byte becomes 0 and the call still returns 0.
    EXPECT_EQ(process.GetControlValueString(7, value, text, 5), 0);
    EXPECT_EQ(text[0], 0);
    std::memset(text, '#', sizeof text);
    // The C-string form writes an empty string for the same bad index, overwriting the '#' fill.
    EXPECT_EQ(process.GetValueString(7, value, text, 5), 0);
    EXPECT_STREQ(text, "");

    int32_t parsed = 42;
    char five[] = "5";
    EXPECT_EQ(process.GetValueFromString(2, five, &parsed), 0);
    // The process gives the same value the mode control parses from "5" on its own.
    EXPECT_EQ(parsed, process.GetControl(2)->GetValueFromString("5"));
    // A text the control cannot read: its error, the value left alone.
    char bad[] = "loud";
    parsed = 42;
    EXPECT_EQ(process.GetControlValueFromString(3, &parsed, bad), -7401);
    EXPECT_EQ(parsed, 42);
    // An unknown index is not an error here: the call returns 0 and writes 0 to the output.
    EXPECT_EQ(process.GetControlValueFromString(9, &parsed, five), 0);
    EXPECT_EQ(parsed, 0);
}

// A relative change adds the delta with saturation at the int32 limits instead of wrapping. No
// clamp to the mode control's own range applies, so 5 - 7 gives -2.
TEST_F(Process, RelativeValuesSaturateAtTheEndsOfTheRange) {
    struct Case {
        int32_t current, delta, expected;
    };
    // INT32_MAX - 10 + 100 stops at INT32_MAX, and INT32_MIN + 10 - 100 stops at INT32_MIN.
    // INT32_MAX + INT32_MIN is -1, which is inside the range, so opposite extremes still add
    // exactly.
    const Case cases[] = {
        {INT32_MAX - 10, 100, INT32_MAX},
        {INT32_MIN + 10, -100, INT32_MIN},
        {5, -7, -2},
        {INT32_MAX, INT32_MIN, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The Set and Apply variants must give the same result. ApplyControlValue resets the start
        // value each time, so the second run does not begin from the first one's result.
        for (bool apply : {false, true}) {
            process.ApplyControlValue(2, c.current);
            if (apply) {
                EXPECT_EQ(process.ApplyControlValueRelative(2, c.delta), 0);
            } else {
                EXPECT_EQ(process.SetControlValueRelative(2, c.delta), 0);
            }
            int32_t value = 0;
            process.GetControlValue(2, &value);
            EXPECT_EQ(value, c.expected);
        }
    }
}

// Without the engine, automated() stays 0 and a value lands in the control at once. One
// SetControlValue records index 2 in both updates and refreshes and raises the change count by
// one.
TEST_F(Process, ValuesAreAppliedAtOnceWithoutTheEngine) {
    process.Initialize();
    EXPECT_EQ(process.automated(), 0);
    void* nameID = reinterpret_cast<void*>(1);
    // The name ID out-parameter starts as a non-null marker and must be cleared to nullptr.
    EXPECT_EQ(process.GetControlNameId(2, &nameID), 0);
    EXPECT_EQ(nameID, nullptr);

    EXPECT_EQ(process.SetControlValue(2, 1234), 0);
    int32_t value = 0;
    process.GetControlValue(2, &value);
    EXPECT_EQ(value, 1234);
    EXPECT_EQ(process.updates, std::vector<int32_t>{2});
    EXPECT_EQ(process.refreshes, std::vector<int32_t>{2});
    EXPECT_EQ(process.changeCount(), 1);
    // Index 5 is out of range, so the change count stays at 1.
    EXPECT_EQ(process.SetControlValue(5, 1), 0);   // nothing
    EXPECT_EQ(process.changeCount(), 1);

    // Index 0 stores nothing but still counts as a change.
    EXPECT_EQ(process.ApplyControlValue(0, 9), 0);
    EXPECT_EQ(process.changeCount(), 2);
    int32_t changes = -1;
    // GetNumControlChanges reports the same count as changeCount(), 2 here. Updates still hold
    // only the index-2 entry, because index 0 stored nothing.
    EXPECT_EQ(process.GetNumControlChanges(&changes), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(process.updates.size(), 1u);

    process.DoIdle();   // nothing to serve, nothing asked of the engine
    // The touch calls must succeed with nothing to forward.
    EXPECT_EQ(process.BeginControlTouch(2), 0);
    EXPECT_EQ(process.EndControlTouch(2), 0);
    process.Uninitialize();
}

// The base process answers operations with no behaviour of their own using constant codes. The
// test pins each code and each out-parameter the call resets.
TEST_F(Process, DefaultAnswersOfTheOperationsOthersGiveMeaning) {
    EXPECT_EQ(process.SetNumInputs(1), -7152);
    EXPECT_EQ(process.SetNumOutputs(1), -7153);
    EXPECT_EQ(process.HandleSelector101(), -7000);
    uint8_t text[8] = {};
    EXPECT_EQ(process.GetPluginString(2, text), -7000);
    int32_t count = -1;
    EXPECT_EQ(process.GetNumStems(&count), -7000);
    EXPECT_EQ(process.GetStemInfo(1, nullptr), -7000);
    EXPECT_EQ(process.HandleSelector156(1, 2, 3, &count), -7304);

    uint32_t chunkID = 0;
    // Besides returning -7157, the call sets the chunk ID to four spaces. The name's first byte
    // and the size are likewise checked for being reset to 0.
    EXPECT_EQ(process.GetIndexedChunkID(1, &chunkID), -7157);
    EXPECT_EQ(chunkID, fourCC("    "));
    uint8_t chunkName[4] = {9, 9, 9, 9};
    EXPECT_EQ(process.DescribeChunk(fourCC("elck"), chunkName), -7157);
    EXPECT_EQ(chunkName[0], 0);
    int32_t size = 99;
    EXPECT_EQ(process.GetChunkSize(fourCC("elck"), &size), -7157);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(process.GetChunk(fourCC("elck"), nullptr), -7157);
    EXPECT_EQ(process.SetChunk(fourCC("elck"), nullptr), -7157);
    uint8_t flag = 9;
    // The flag is preset to 9 only once, then must read 0 after CompareChunk, 0 after
    // GetClipIndicator and 1 after IsInputConnected.
    EXPECT_EQ(process.CompareChunk(nullptr, &flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(process.GetClipIndicator(&flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(process.IsInputConnected(1, &flag), 0);
    EXPECT_EQ(flag, 1);

    // Values the host hands down come back.
    process.SetProcessID(7);
    process.SetTypeIndex(2);
    process.SetActivationInfo1(-5);
    // Each setter's value must come back unchanged from its getter, including the negative -5.
    EXPECT_EQ(process.GetProcessID(), 7);
    EXPECT_EQ(process.GetTypeIndex(), 2);
    EXPECT_EQ(process.GetActivationInfo1(), -5);
    protools::SFicTimeCodeInfo timeCode{3, 0, 123456};
    EXPECT_EQ(process.SetTimeCodeInfo(&timeCode), 0);
    // The first field of the time-code struct comes back through GetTimeCodeInfoByte, and the
    // third through GetTimeCodeInfoLong.
    EXPECT_EQ(process.GetTimeCodeInfoByte(), 3);
    EXPECT_EQ(process.GetTimeCodeInfoLong(), 123456);
    protools::SFicPlugInSpec plugInSpec{};
    plugInSpec.typeID = fourCC("Tp01");
    EXPECT_EQ(process.SetParentPlugInSpec(&plugInSpec), 0);
    protools::SFicPlugInSpec back{};
    EXPECT_EQ(process.GetParentPlugInSpec(&back), 0);
    // The whole struct must round-trip byte for byte, not only the typeID set here.
    EXPECT_EQ(std::memcmp(&plugInSpec, &back, sizeof plugInSpec), 0);
    int32_t samples = -1;
    EXPECT_EQ(process.GetDelaySamplesLong(&samples), 0);
    EXPECT_EQ(samples, 0);
    char baseName[256];
    EXPECT_EQ(process.GetPlugInBaseName(baseName), 0);
    // With no name given, the base name is this constant path.
    EXPECT_STREQ(baseName, "Plug-Ins/Undefined BaseName");
}

// ---- page tables ------------------------------------------------------------

constexpr uint32_t kPageTable = fourCC("PgTL");

// The type caches each resource once (a missing one too), so every table
// of a test has a resource type of its own.
class PageTables : public Process {
protected:
    void SetUp() override {
        Process::SetUp();
        // Page tables are read through the process type, so the fixture's TableType is installed
        // before any table query.
        process.SetProcessType(&type);
    }
    uint32_t table(std::vector<int16_t> words) {
        // The first call gives fourCC("Tb00") and each later call adds one, so no two tables share
        // a cached resource.
        const uint32_t resourceType = fourCC("Tb00") + static_cast<uint32_t>(type.tables.size());
        type.tables[resourceType] = std::move(words);
        return resourceType;
    }

    TableType type;
};

// { 4, 2, 8, c1..c8 } { 1, 6, 6, c1..c6 } 0
const std::vector<int16_t> kTwoRecords = {4,   2,   8,   101, 102, 103, 104, 105, 106, 107, 108,
                                          1,   6,   6,   201, 202, 203, 204, 205, 206, 0};

// A record reads as {controls per page, pages, entry count, entries}. An exact match on 4 finds
// the first record: page 1, position 2 is entry 1*4+2 = 6, which is 107. For 3 or 5, the key-1
// record is read with the requested page size: for 5, page 1, position 0 is entry 5, which is 206,
// and entry 6 is past its six entries, giving 0.
TEST_F(PageTables, RecordsAreFoundByControlsPerPageOrThroughTheOnePerPageRecord) {
    const uint32_t t = table(kTwoRecords);
    EXPECT_EQ(process.GetNumControlPages(t, 4), 2);
    EXPECT_EQ(process.GetNumControlPages(t, 3), 2);
    EXPECT_EQ(process.GetNumControlPages(t, 5), 2);
    // The answer 2 for 3 and for 5 agrees with the key-1 record's six entries split into pages of
    // that size. For -1 the counts and lookups follow the first record.
    EXPECT_EQ(process.GetNumControlPages(t, -1), 2);
    EXPECT_EQ(process.GetControlForPage(t, 4, 1, 2), 107);
    EXPECT_EQ(process.GetControlForPage(t, 5, 1, 0), 206);
    EXPECT_EQ(process.GetControlForPage(t, 5, 1, 1), 0);
    // With -1, page 1, position 3 is entry 1*4+3 = 7 of the first record, which is 108.
    EXPECT_EQ(process.GetControlForPage(t, -1, 1, 3), 108);
    EXPECT_EQ(process.GetControlForPage(t, -1, 2, 0), 0);   // past the pages
    EXPECT_EQ(process.GetControlForPage(t, -1, 0, 4), 0);   // past the key
    // HasPageTable reports 1 only for an exact match (4 or 1) or for -1. It rejects 3, although
    // GetNumControlPages answered for 3 through the key-1 record.
    EXPECT_EQ(process.HasPageTable(t, 4), 1);
    EXPECT_EQ(process.HasPageTable(t, 3), 0);
    EXPECT_EQ(process.HasPageTable(t, -1), 1);
    EXPECT_EQ(process.HasPageTable(t, 1), 1);
}

TEST_F(PageTables, WithoutATableOrAUsableRequestThereIsNoRecord) {
    // A -1 means there is no table or no usable request. A 0 from GetControlForPage instead means
    // a table answered but the place was empty.
    EXPECT_EQ(process.GetNumControlPages(kPageTable, 4), -1);
    EXPECT_EQ(process.GetControlForPage(kPageTable, 4, 0, 0), -1);
    EXPECT_EQ(process.HasPageTable(kPageTable, 4), 0);
    // A process with no type set reads no table at all.
    TestProcess typeless;
    EXPECT_EQ(typeless.GetNumControlPages(kPageTable, -1), -1);
    EXPECT_EQ(typeless.HasPageTable(kPageTable, -1), 0);

    const uint32_t t = table(kTwoRecords);
    // Zero and negative page sizes other than -1 are not usable requests; this includes the int16
    // minimum.
    for (int16_t perPage : {int16_t{0}, int16_t{-2}, int16_t{-32768}}) {
        SCOPED_TRACE(perPage);
        EXPECT_EQ(process.GetNumControlPages(t, perPage), -1);
        EXPECT_EQ(process.GetControlForPage(t, perPage, 0, 0), -1);
        EXPECT_EQ(process.HasPageTable(t, perPage), 0);
    }
    // A negative page or position is no place in the table.
    EXPECT_EQ(process.GetControlForPage(t, 4, -1, 2), 0);
    EXPECT_EQ(process.GetControlForPage(t, 4, 0, -1), 0);
    EXPECT_EQ(process.GetControlForPage(t, -1, -1, 0), 0);
}

TEST_F(PageTables, EntriesAreReadOnlyInsideTheirRecordAndTheResource) {
    // A record claiming more entries than the resource holds, and no end word:
    // the two zero bytes the type appends end the words.
    const uint32_t truncated = table({2, 4, 40, 11, 12, 13});
    // Key 2, page 1, position 0 is entry 2, which is 13. Entries 3 and 7 lie beyond the three
    // words present and give 0, despite the claimed 40 entries.
    EXPECT_EQ(process.GetControlForPage(truncated, 2, 1, 0), 13);
    EXPECT_EQ(process.GetControlForPage(truncated, 2, 1, 1), 0);
    EXPECT_EQ(process.GetControlForPage(truncated, 2, 3, 1), 0);
    // There is no key-7 record, and the walk past the truncated record ends at the resource's end.
    EXPECT_EQ(process.HasPageTable(truncated, 7), 0);   // the walk stops at the end

    // Entries of one record do not run into the next.
    const uint32_t adjacent = table({2, 2, 3, 11, 12, 13, 1, 4, 4, 21, 22, 23, 24, 0});
    // The key-2 record has 3 entries, so entry 1*2+1 = 3 gives 0 rather than the next record's
    // first word.
    EXPECT_EQ(process.GetControlForPage(adjacent, 2, 1, 1), 0);
    EXPECT_EQ(process.GetControlForPage(adjacent, 2, 1, 0), 13);
    // Page size 3 falls back to the key-1 record, where entry 1*3+0 = 3 is 24.
    EXPECT_EQ(process.GetControlForPage(adjacent, 3, 1, 0), 24);
    // A negative entry count ends the table.
    const uint32_t negative = table({2, 2, -3, 11, 1, 4, 4, 21, 22, 23, 24, 0});
    // The key-1 record after the negative count is never reached, so there is neither an exact
    // match nor a record to fall back on.
    EXPECT_EQ(process.HasPageTable(negative, 1), 0);
    EXPECT_EQ(process.GetNumControlPages(negative, 3), -1);
    // An empty resource is a table without records.
    const uint32_t empty = table({});
    // An empty table has no pages to count, yet HasPageTable with -1 still reports 1.
    EXPECT_EQ(process.GetNumControlPages(empty, -1), -1);
    EXPECT_EQ(process.HasPageTable(empty, -1), 1);
}

TEST_F(PageTables, TheBypassControlIsFoundByCategory) {
    uint32_t control = 9;
    // Neither the default category nor 0x6 yields a bypass control, and the out-parameter, preset
    // to 9, is cleared to 0.
    EXPECT_EQ(process.GetBypassControlByCategory(0x4, &control), 0);
    EXPECT_EQ(control, 0u);
    type.category = 0x6;
    EXPECT_EQ(process.GetBypassControlByCategory(0x4, &control), 0);
    EXPECT_EQ(control, 0u);   // the base process has no master bypass
}

// ---- views --------------------------------------------------------------------

TEST_F(Process, WithViewsDisabledNoViewIsMade) {
    // With custom views disabled, the factory is never called, CreateView returns nullptr, and a
    // key event in the view is reported unhandled with 0.
    process.Initialize();
    EXPECT_EQ(TreeFactory::made, 0);
    EXPECT_EQ(process.rootView(), nullptr);
    EXPECT_EQ(process.CreateView(), nullptr);
    uint8_t handled = 9;
    mac::EventRecord event{};
    EXPECT_EQ(process.KeyDownInView(&event, &handled), 0);
    EXPECT_EQ(handled, 0);
    process.Uninitialize();
}

TEST_F(Process, TheViewBindsItsControlViewsWhileTheWindowIsOpen) {
    // Enabling views makes Initialize build one root view through TreeFactory and initialize it
    // once.
    gCustomViewDisabled = false;
    process.Initialize();
    ASSERT_EQ(TreeFactory::made, 1);
    viewdouble::DialogDouble* root = TreeFactory::lastMade;
    ASSERT_EQ(process.rootView(), root);
    EXPECT_EQ(root->record.initializes, 1);
    // Both subviews are looked up by their control IDs and must be ProcessControlView doubles for
    // the binding checks below.
    auto* mode = dynamic_cast<viewdouble::ProcessControlView*>(root->FindSubviewByID(kModeID));
    auto* gain = dynamic_cast<viewdouble::ProcessControlView*>(root->FindSubviewByID(kGainID));
    ASSERT_TRUE(mode && gain);

    viewdouble::CountingEditor editor;
    // Attaching an editor refreshes it once at once.
    gain->AttachEditor(&editor);
    EXPECT_EQ(editor.refreshes, 1);

    process.ApplyControlValue(3, 2024);
    mac::OpaqueGrafPtr port{};
    port.magic = mac::kGrafPortMagic;
    // Giving a port binds each control view to its control: mode to index 2 and gain to 3. Gain
    // then reads the 2024 applied before the port existed, which refreshes the editor a second
    // time.
    process.SetViewPort(&port);
    EXPECT_EQ(root->record.port, &port);
    EXPECT_EQ(mode->GetProcess(), &process);
    EXPECT_EQ(mode->GetAttachedIndex(), 2);
    EXPECT_EQ(gain->GetAttachedIndex(), 3);
    EXPECT_EQ(gain->GetValue(), 2024);
    EXPECT_EQ(editor.refreshes, 2);

    // Beyond the list, an ID comes from a direct subview bound to the index.
    mode->AttachToProcess(&process, 6, false);
    uint32_t id = 0;
    EXPECT_EQ(process.GetControlID(6, &id), 0);
    EXPECT_EQ(id, kModeID);
    EXPECT_EQ(process.GetControlID(7, &id), -7300);
    EXPECT_EQ(id, fourCC("NONE"));
    // Rebinding mode to index 2 restores the binding the click and highlight checks below rely on.
    mode->AttachToProcess(&process, 2, false);

    // A click lands on the clickable view; its editor names the control.
    mode->editorIndex = 2;
    int32_t index = -1;
    // The point {20, 50} is reported as the mode view's editorIndex 2; the point {45, 50} gives 0.
    EXPECT_EQ(process.GetControlIndexFromPoint(mac::Point{20, 50}, &index), 0);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(process.GetControlIndexFromPoint(mac::Point{45, 50}, &index), 0);
    EXPECT_EQ(index, 0);

    // Highlights: set the colour, keep the second value and the text.
    EXPECT_EQ(process.ApplyControlHighlight(3, 1, 5, 6, reinterpret_cast<const unsigned char*>("auto")), 0);
    // After this call, on reads 1 and colour reads 9 in place of 5, while the view still holds 6
    // and "auto" from ApplyControlHighlight.
    EXPECT_EQ(process.SetControlHighlight(3, 1, 9), 0);
    int16_t on = 0, colour = 0;
    EXPECT_EQ(process.GetControlHighlight(3, &on, &colour), 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(colour, 9);
    int16_t first = 0, second = 0;
    char text[kHighlightTextCapacity] = {};
    // Second value and text are read from the gain view directly, since GetControlHighlight
    // returns only on and colour.
    gain->GetHighlightInfo(&first, &second, text);
    EXPECT_EQ(second, 6);
    EXPECT_STREQ(text, "auto");
    EXPECT_EQ(process.GetControlHighlight(1, &on, &colour), 0);   // no view for the bypass
    EXPECT_EQ(on, 0);
    EXPECT_EQ(colour, 0);

    // RefreshControlView reaches the attached editor, raising its count from 2 to 3.
    EXPECT_EQ(process.RefreshControlView(3), 0);
    EXPECT_EQ(editor.refreshes, 3);

    // Closing the window detaches every control view; each keeps the value
    // it read.
    process.SetViewPort(nullptr);
    EXPECT_EQ(root->record.port, nullptr);
    EXPECT_EQ(mode->GetProcess(), nullptr);
    EXPECT_EQ(mode->GetAttachedIndex(), 0);
    EXPECT_EQ(gain->GetProcess(), nullptr);
    EXPECT_EQ(gain->GetAttachedIndex(), 0);
    EXPECT_EQ(gain->GetValue(), 2024);
    // The editor is detached before Uninitialize, after which rootView() is nullptr.
    gain->DetachEditor(&editor);

    process.Uninitialize();
    EXPECT_EQ(process.rootView(), nullptr);
}

// Initialize reports a missing view as CDAEError -7053 and passes the view's own initialize error
// on unchanged; in both cases rootView() is nullptr afterwards.
TEST_F(Process, AViewThatCannotBeMadeOrBuiltFailsInitializeAndIsGone) {
    gCustomViewDisabled = false;
    TreeFactory::giveNone = true;
    try {
        process.Initialize();
        // Reaching this line means Initialize returned normally, which counts as a failure.
        FAIL() << "no view, no failure";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -7053);
    }
    EXPECT_EQ(process.rootView(), nullptr);

    TreeFactory::giveNone = false;
    TreeFactory::initializeError = -7400;
    try {
        process.Initialize();
        FAIL() << "the view's failure was lost";
    } catch (const CDAEError& error) {
        EXPECT_EQ(error.code, -7400);
    }
    EXPECT_EQ(process.rootView(), nullptr);
}

// An editor drives a real control through its control view: the value is
// applied at once without the host's automation service.
TEST_F(Process, ASliderDragsAndResetsTheControlItEdits) {
    GainSliderWindow window;
    // The window's control view is bound straight to the gain at index 3, so the slider's step
    // count comes from the real control.
    window.control->AttachToProcess(&process, 3, true);
    EXPECT_EQ(window.control->GetNumSteps(), process.GetControl(3)->GetNumSteps());
    // Starting from 0, a 10-unit upward drag must set 429496729 in both the control and the
    // slider, and must record index 3 as the last update.
    process.ApplyControlValue(3, 0);
    window.slider->UpdateFromControl();
    window.dragThumbUp(10);
    int32_t value = 0;
    process.GetControlValue(3, &value);
    EXPECT_EQ(value, 429496729);
    EXPECT_EQ(window.slider->GetValue(), 429496729);
    EXPECT_EQ(process.updates.back(), 3);
    mac::Rect place{};
    window.slider->GetThumbRect(&place);
    // After the drag, the thumb's own rect top must agree with where the slider places the thumb.
    EXPECT_EQ(window.slider->GetThumb()->GetRect().top, place.top);

    // With the command key held, the same drag adds only 71582788, less than the plain drag's
    // 429496729.
    window.dragThumbUp(10, mac::cmdKey);
    process.GetControlValue(3, &value);
    EXPECT_EQ(value, 429496729 + 71582788);

    // Option-click puts the control's own default back.
    window.mouse.push({1, 1}, false);
    window.slider->Click(GainSliderWindow::event({1, 1}, mac::optionKey));
    int32_t fallback = 0;
    process.GetControlDefaultValue(3, &fallback);
    // The value is compared with what GetControlDefaultValue reports, not with a constant.
    process.GetControlValue(3, &value);
    EXPECT_EQ(value, fallback);

    // The mode control (0 to 10, eleven steps) has an exact middle.
    window.control->AttachToProcess(&process, 2, false);
    EXPECT_EQ(window.slider->GetNumSteps(), 11);
    // Step 5 of eleven reads back as value 0 and as step index 5; step 10 also round-trips.
    window.slider->SetStepIndex(5);
    process.GetControlValue(2, &value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(window.slider->GetStepIndex(), 5);
    window.slider->SetStepIndex(10);
    EXPECT_EQ(window.slider->GetStepIndex(), 10);
    unsigned char text[256];
    // The control view writes a length-prefixed text: byte 0 is the length, and "10" follows for
    // the top step.
    window.control->GetValueString(window.slider->GetValue(), text, 255);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), "10");
}

}  // namespace
