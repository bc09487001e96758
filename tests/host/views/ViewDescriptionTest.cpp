// The view-description language: dialog items read within their bytes, the
// registry, the parse of item texts into token trees (numbers, literals,
// lists, the shape of a description, the pool's budget), the functions that
// read the plug-in's resources, and the reading of groups.
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/PlugInResources.h"
#include "host/views/CustomView.h"
#include "host/views/DialogItem.h"
#include "host/views/ViewDescription.h"
#include "tests/host/views/PlugInBundle.h"
#include "tests/host/views/ViewFixture.h"

namespace {

using viewtest::codeOf;
using viewtest::TestPlugInBundle;

// The item's bytes are built with the test resource builder and read back. The check for a
// non-zero result makes a failed read show up in whichever test called this.
DialogItem itemWithText(const std::string& text, uint8_t type = 8, mac::Rect rect = {0, 0, 20, 40}) {
    const testres::Bytes bytes = testres::dialogItem(rect, type, text);
    DialogItem item;
    EXPECT_NE(ReadDialogItem(bytes.data(), bytes.size(), &item), 0u);
    return item;
}

struct Parse {
    // item is declared before parser, so it is built first, and the parser keeps a pointer to it.
    // A Parse therefore has to stay where it was made: a copy would leave parser->item pointing
    // into the old object.
    explicit Parse(const std::string& text) : item(itemWithText(text)), parser(std::make_unique<SViewDescParser>()) {
        parser->item = &item;
        ok = ParseViewDescription(*parser);
    }
    // The elements of the description's first group.
    std::vector<const SViewDescToken*> firstGroup() const {
        std::vector<const SViewDescToken*> tokens;
        if (!ok) return tokens;
        // The path follows the tree the parse builds: the marker, then the class, then the list of
        // groups, then that list's first group, and finally that group's first element. It is only
        // walked when the parse succeeded.
        for (const SViewDescToken* t = parser->currentList->next->next->list->list; t; t = t->next) tokens.push_back(t);
        return tokens;
    }
    DialogItem item;
    std::unique_ptr<SViewDescParser> parser;
    bool ok = false;
};

// The text is a Pascal string: byte 0 holds the length and the characters follow it.
std::string pascal(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

// ---- dialog items --------------------------------------------------------------------

TEST(DialogItems, AreReadFromTheirBytesAndTheirTextNeverReachesPastThem) {
    testres::Bytes bytes = testres::dialogItem({10, 20, 30, 40}, 0x88, "Hello");
    ASSERT_EQ(bytes.size(), 20u);   // 14 + 5 + pad
    DialogItem item;
    // The result is the number of bytes the item takes: 14 fixed bytes, 5 of text and 1 pad byte,
    // which makes 20.
    EXPECT_EQ(ReadDialogItem(bytes.data(), bytes.size(), &item), 20u);
    EXPECT_TRUE(viewtest::same(item.displayRect, {10, 20, 30, 40}));
    EXPECT_EQ(item.type, 0x88);
    // Type 0x88 has its high bit set, and the test expects that to count as disabled.
    EXPECT_TRUE(item.IsDisabled());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(item.text), item.textLength), "Hello");

    // The length byte claims 200 bytes that the resource does not have.
    bytes[13] = 200;
    // Only 17 bytes are given while the length byte claims 200. The read still answers 14 + 200 =
    // 214, but it keeps only the 17 - 14 = 3 text bytes that are present.
    EXPECT_EQ(ReadDialogItem(bytes.data(), 17, &item), 214u);
    EXPECT_EQ(item.textLength, 3);
    EXPECT_EQ(std::memcmp(item.text, "Hel", 3), 0);
    // Not even the fixed part: nothing is read.
    EXPECT_EQ(ReadDialogItem(bytes.data(), 13, &item), 0u);
    // A call that fails leaves the item as it was, so the text length from the previous read is
    // still 3.
    EXPECT_EQ(item.textLength, 3);
    EXPECT_EQ(ReadDialogItem(nullptr, 20, &item), 0u);
}

// ---- the registry ----------------------------------------------------------------------

TEST(ViewRegistry, HoldsTheKeywordsFunctionsAndStandardClassesBeforeAnyParse) {
    const char* keywords[] = {"left", "right", "top", "bottom", "center", "default", "reverse", "cyclical",
                              "plate", "normal", "clicked", "disabled", "inversePlate", "editable",
                              "horizontal", "vertical", "round", "square", "frame", "green", "darkGreen",
                              "red", "darkRed", "blue", "darkBlue", "amber", "darkAmber", "ASCII"};
    const ViewRegistryMap& registry = ViewRegistry();
    // There are 28 keywords, and each one's value is its position in the list above.
    for (int32_t value = 0; value < 28; ++value) {
        SCOPED_TRACE(keywords[value]);
        const auto found = registry.find(std::string_view(keywords[value]));
        ASSERT_NE(found, registry.end());
        EXPECT_EQ(found->second.kind, kViewTokenKeyword);
        EXPECT_EQ(found->second.value, value);
    }
    const char* functions[] = {"getList", "getString", "shortVersion", "longVersion"};
    // The four functions are numbered 0 to 3 in the order listed.
    for (int32_t number = 0; number < 4; ++number) {
        const auto found = registry.find(std::string_view(functions[number]));
        ASSERT_NE(found, registry.end());
        EXPECT_EQ(found->second.kind, kViewTokenFunction);
        EXPECT_EQ(found->second.value, number);
    }
    const auto background = registry.find(std::string_view("Background"));
    ASSERT_NE(background, registry.end());
    EXPECT_EQ(background->second.kind, kViewTokenViewClass);
    EXPECT_EQ(background->second.factory, &NewCustomView);
    // Names are case-sensitive.
    EXPECT_EQ(registry.find(std::string_view("Plate")), registry.end());
}

TEST(ViewRegistry, ANameRegisteredAgainKeepsTheLaterKindAndValue) {
    // Registering a name again overwrites it, so the parse below reads the keyword as 4 and not 3.
    // Registering it afterwards as a class changes its kind, after which it can head a
    // description.
    RegisterViewKeyword("testTwice", kViewTokenKeyword, 3);
    RegisterViewKeyword("testTwice", kViewTokenKeyword, 4);
    Parse parse("!Background ((testTwice))");
    ASSERT_TRUE(parse.ok);
    ASSERT_EQ(parse.firstGroup().size(), 1u);
    EXPECT_EQ(parse.firstGroup()[0]->integer, 4);
    RegisterViewClass("testTwice", NewCustomView);
    EXPECT_EQ(ViewRegistry().find(std::string_view("testTwice"))->second.kind, kViewTokenViewClass);
    EXPECT_TRUE(Parse("!testTwice (('bgnd'))").ok);
}

// ---- parsing ---------------------------------------------------------------------------

TEST(ViewDescriptions, TheBackgroundExampleParsesIntoItsTree) {
    Parse parse("!Background (('bgnd' 4 plate))");
    ASSERT_TRUE(parse.ok);
    // The parse leaves currentList on a marker token whose integer is -1. The class token follows
    // it, and then the list of groups, which is the last top-level token.
    const SViewDescToken* marker = parse.parser->currentList;
    EXPECT_EQ(marker->kind, kViewTokenMarker);
    EXPECT_EQ(marker->integer, -1);
    const SViewDescToken* viewClass = marker->next;
    EXPECT_EQ(viewClass->kind, kViewTokenViewClass);
    EXPECT_EQ(viewClass->factory, &NewCustomView);
    const SViewDescToken* groups = viewClass->next;
    EXPECT_EQ(groups->kind, kViewTokenList);
    EXPECT_EQ(groups->next, nullptr);
    const SViewDescToken* group = groups->list;
    EXPECT_EQ(group->kind, kViewTokenList);
    EXPECT_EQ(group->next, nullptr);
    const std::vector<const SViewDescToken*> elements = parse.firstGroup();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->kind, kViewTokenOSType);
    // An OSType literal packs its four characters with the first one in the high byte.
    EXPECT_EQ(elements[0]->osType(), 0x62676E64u);
    EXPECT_EQ(elements[1]->kind, kViewTokenInteger);
    EXPECT_EQ(elements[1]->integer, 4);
    EXPECT_EQ(elements[2]->kind, kViewTokenKeyword);
    EXPECT_EQ(elements[2]->integer, kViewKeywordPlate);
}

struct LiteralCase {
    const char* text;
    int16_t kind;
    // Floats are compared by bit pattern, so -0.0 and 0.0 count as different values.
    uint32_t bits;   // the integer, or the float's bit pattern
};

TEST(ViewDescriptions, NumbersAndLiteralsGiveTheirTokens) {
    // Taken together, the cases below show how literals are read. A minus may be separated from
    // its digits by white space and commas. Numbers that overflow keep only their low 32 bits, so
    // 4294967297 gives 1. A character literal with 0 or 1 characters makes a char token, while one
    // with 4 makes an OSType, with escapes read in either.
    const LiteralCase cases[] = {
        {"12", kViewTokenInteger, 12},
        {"- 12", kViewTokenInteger, static_cast<uint32_t>(-12)},
        {"-\t,12", kViewTokenInteger, static_cast<uint32_t>(-12)},
        {"0x1f", kViewTokenInteger, 31},
        {"0x1F", kViewTokenInteger, 31},
        {"0X1F", kViewTokenInteger, 0},   // 0, then the word X1F, dropped before ")"
        {"0x", kViewTokenInteger, 0},
        {"0xFFFFFFFF1", kViewTokenInteger, 0xFFFFFFF1u},
        {"4294967295", kViewTokenInteger, 0xFFFFFFFFu},
        {"4294967297", kViewTokenInteger, 1},
        {"-2147483648", kViewTokenInteger, 0x80000000u},
        {"12.", kViewTokenFloat, std::bit_cast<uint32_t>(12.0f)},
        {".5", kViewTokenFloat, std::bit_cast<uint32_t>(0.5f)},
        {"12.50", kViewTokenFloat, std::bit_cast<uint32_t>(12.5f)},
        {"0.1", kViewTokenFloat, std::bit_cast<uint32_t>(0.1f)},
        {"-0.0", kViewTokenFloat, 0x80000000u},
        {"- 2.25", kViewTokenFloat, std::bit_cast<uint32_t>(-2.25f)},
        {"'gain'", kViewTokenOSType, 0x6761696Eu},
        {"'a\\tb\\\\'", kViewTokenOSType, 0x6109625Cu},   // a, tab, b, backslash
        {"''", kViewTokenChar, 0},
        {"'x'", kViewTokenChar, 'x'},
        {"'\\''", kViewTokenChar, '\''},
        {"'\xA5'", kViewTokenChar, 0xA5},
    };
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each literal is placed alone in a first group, so the group must hold exactly one
        // element.
        Parse parse(std::string("!Background ((") + c.text + "))");
        ASSERT_TRUE(parse.ok);
        const std::vector<const SViewDescToken*> elements = parse.firstGroup();
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0]->kind, c.kind);
        const uint32_t bits =
            c.kind == kViewTokenFloat ? std::bit_cast<uint32_t>(elements[0]->real) : elements[0]->osType();
        EXPECT_EQ(bits, c.bits);
    }
}

TEST(ViewDescriptions, StringLiteralsLiveInThePoolWithTheirEscapesRead) {
    // Inside quotes, brackets are not treated as list delimiters. \n and \' are read as escapes,
    // the byte 0xA5 is kept as it is, and an empty string is allowed.
    Parse parse("!Background (('bgnd' \"a (b] \\n\\' \xA5\" \"\"))");
    ASSERT_TRUE(parse.ok);
    const std::vector<const SViewDescToken*> elements = parse.firstGroup();
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_EQ(elements[1]->kind, kViewTokenString);
    EXPECT_EQ(pascal(elements[1]->string), "a (b] \n' \xA5");
    EXPECT_EQ(pascal(elements[2]->string), "");
    unsigned char copy[256];
    // CopyTokenString writes the Pascal string into a 256-byte buffer, which is enough for any
    // length byte.
    CopyTokenString(*elements[1], copy);
    EXPECT_EQ(pascal(copy), "a (b] \n' \xA5");
    // Copying from a token that is not a string throws kDAEConditionFalse.
    EXPECT_EQ(codeOf([&] { CopyTokenString(*elements[0], copy); }), kDAEConditionFalse);
}

TEST(ViewDescriptions, MalformedValuesFailTheParse) {
    const char* texts[] = {
        "'ab'", "'abc'", "'abcde'",              // character literals of 2, 3, 5 characters
        "\"a\\qb\"", "\"a\\\"b\"", "\"ab\\",     // unknown escapes, a backslash ending the text
        "\"open", "'ab",                         // unterminated
        "(1 2]", "[1 2)", "(1 2",                // mismatched or unbalanced brackets
        "- x", "-", "1.2.3",                     // a minus without digits; a second point
        "12 unknownWord 3", "<", "+1", "_a",     // an unregistered word not at the end; no token
        "getList", "getList (1 2)",              // never available
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Parse(std::string("!Background (('bgnd' ") + text + "))").ok);
    }
    // A NUL ends the text at the top level only; inside a list it fails.
    const char withNul[] = "!Background (('bgnd' 1 \0 2))";
    // Subtracting 1 from sizeof drops the array's own terminating NUL but keeps the NUL embedded
    // in the text.
    EXPECT_FALSE(Parse(std::string(withNul, sizeof withNul - 1)).ok);
}

TEST(ViewDescriptions, OnlyAMarkerAClassAndOneListOfGroupsMakeADescription) {
    struct Case {
        std::string text;
        bool description;
    };
    // The cases show what counts as a description. Square and round brackets are both accepted,
    // and commas count as white space. An empty group is allowed. A NUL ends the text, so the junk
    // after it (the length is given as 30 to include it) is never read. An unregistered word is
    // dropped only when nothing follows it: "foo" at the very end passes, but "foo " with a
    // trailing space fails.
    const Case cases[] = {
        {"", false},
        {"Hello", false},
        {"   ", false},
        {"!Background ()", false},
        {"!Background", false},
        {"!left (('bgnd'))", false},
        {"!getString (('bgnd'))", false},
        {"!Unknown (('bgnd'))", false},
        {"Background (('bgnd'))", false},
        {"!Background (('bgnd')) 5", false},
        {"!Background (('bgnd')) (('more'))", false},
        {"!Background (('bgnd') 5)", false},
        {"!Background (('bgnd')) foo ", false},
        {"!Background 'bgnd'", false},
        {"!!Background (('bgnd'))", false},
        {"!Background (('bgnd')) foo", true},
        {"!Background (('bgnd' foo))", true},
        {"  !  Background [['bgnd'],[]]", true},
        {"\r\n!\tBackground,(('bgnd'))", true},
        {"!Background (())", true},
        {std::string("!Background (('bgnd'))\0 junk (", 30), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text).ok, c.description);
    }
    // A parser that has no item never makes a description.
    SViewDescParser parser;
    EXPECT_FALSE(ParseViewDescription(parser));   // no item
}

// ---- functions and the plug-in's resources ----------------------------------------------

class DescriptionResources : public ::testing::Test {
protected:
    DescriptionResources() {
        // 128 holds strings whose resource text contains backslash escapes, with an invalid escape
        // in the fourth. 129 is cut after 12 bytes, so only its first string is complete. 130
        // holds strings of 253 and 254 characters, to test the length limit.
        resources.add(fourCC("STR#"), 128, testres::strList({"first", "sec\\tond", "say \"hi\" now", "bad \\q"}))
            .add(fourCC("STR#"), 129, testres::truncated(testres::strList({"whole", "cut short"}), 12))
            .add(fourCC("STR#"), 130, testres::strList({std::string(253, 'a'), std::string(254, 'b')}))
            .add(fourCC("vers"), 1, testres::vers("1.2", "1.2.3, (c) Test"));
    }
    // The first group's string elements after the OSType.
    static std::vector<std::string> strings(const std::string& values) {
        Parse parse("!Background (('bgnd' " + values + "))");
        std::vector<std::string> texts;
        if (!parse.ok) return {"(no description)"};
        for (const SViewDescToken* t : parse.firstGroup()) {
            if (t->kind == kViewTokenString) texts.push_back(pascal(t->string));
            else if (t->kind != kViewTokenOSType) texts.push_back("(kind " + std::to_string(t->kind) + ")");
        }
        return texts;
    }

    testres::ResourceBuilder resources;
};

TEST_F(DescriptionResources, GetStringReadsTheListThroughThePlugInsResourceFile) {
    // Functions read through the plug-in bundle, so the bundle has to exist while the descriptions
    // are parsed.
    TestPlugInBundle bundle(resources);
    // The current resource file is noted here so the test can check that every function call puts
    // it back.
    const int16_t fileBefore = mac::CurResFile();
    using Texts = std::vector<std::string>;
    EXPECT_EQ(strings("getString(128 1)"), Texts{"first"});
    // The \t escape in the resource text is read as one tab character, which gives 7 characters in
    // all.
    EXPECT_EQ(strings("getString(128 2)"), Texts{"sec\tond"});
    EXPECT_EQ(strings("getString(128 2)")[0].size(), 7u);
    // The quote in the resource text ends the string, so only "say " comes through, and the parse
    // still succeeds.
    EXPECT_EQ(strings("getString(128 3)"), Texts{"say "});
    // An index past the end, index 0 or a list that does not exist gives an empty string, not a
    // failed parse.
    EXPECT_EQ(strings("getString(128 9)"), Texts{""});
    EXPECT_EQ(strings("getString(128 0)"), Texts{""});
    EXPECT_EQ(strings("getString(127 1)"), Texts{""});
    // Only the low 16 bits count; further elements are ignored.
    EXPECT_EQ(strings("getString(0x10080 0x10001 'x' \"y\")"), Texts{"first"});
    // The argument list leaves the tokens; what follows stays.
    EXPECT_EQ(strings("getString[128 1] 5 getString(128 1)"), (Texts{"first", "(kind 7)", "first"}));
    // A call inside a nested list leaves that list as one element of the group.
    EXPECT_EQ(strings("(1 getString(128 1))"), Texts{"(kind 9)"});
    // A list cut short yields its whole strings only.
    EXPECT_EQ(strings("getString(129 1) getString(129 2)"), (Texts{"whole", ""}));
    // 253 characters fit between quotes, 254 do not.
    EXPECT_EQ(strings("getString(130 1)"), Texts{std::string(253, 'a')});
    EXPECT_EQ(mac::CurResFile(), fileBefore);
    // Every call that uses the resource map must release it again, including the failing calls
    // checked further down.
    EXPECT_EQ(gBundleResourceMapUseCount, 0);

    // Each of these texts makes the parse fail: a string too long to fit, an invalid escape read
    // from the resource, arguments that are missing, too few or of the wrong kind, and getList,
    // which never succeeds.
    const char* failing[] = {
        "getString(130 2)",  // 254 characters
        "getString(128 4)",  // an invalid escape in the resource text
        "getString", "getString 5", "getString()", "getString(128)",
        "getString(128 'ab12')", "getString('STR#' 1)", "getString(128 2.0)",
        "getList", "getList(128 1)",
    };
    for (const char* text : failing) {
        SCOPED_TRACE(text);
        EXPECT_EQ(strings(text), Texts{"(no description)"});
    }
    EXPECT_EQ(mac::CurResFile(), fileBefore);
    EXPECT_EQ(gBundleResourceMapUseCount, 0);
}

TEST_F(DescriptionResources, VersionsComeFromVers1WithinItsBytes) {
    using Texts = std::vector<std::string>;
    {
        TestPlugInBundle bundle(resources);
        // shortVersion and longVersion read the two texts of vers 1.
        EXPECT_EQ(strings("shortVersion longVersion"), (Texts{"1.2", "1.2.3, (c) Test"}));
    }
    struct Case {
        testres::Bytes vers;
        Texts texts;
    };
    const testres::Bytes whole = testres::vers("1.2", "1.2.3, (c) Test");
    // A text is empty whenever its bytes are cut short, and nothing past the end of the resource
    // is read.
    const Case cases[] = {
        {testres::truncated(whole, whole.size() - 1), {"1.2", ""}},   // the long text cut
        {testres::truncated(whole, 11), {"1.2", ""}},                 // no long text at all
        {testres::truncated(whole, 9), {"", ""}},                     // the short text cut
        {testres::truncated(whole, 6), {"", ""}},
        {testres::truncated(whole, 0), {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vers.size());
        testres::ResourceBuilder cut;
        cut.add(fourCC("vers"), 1, c.vers);
        TestPlugInBundle bundle(cut);
        EXPECT_EQ(strings("shortVersion longVersion"), c.texts);
    }
    // Only vers 1 is read, so a bundle that has only vers 2 gives two empty texts.
    testres::ResourceBuilder none;
    none.add(fourCC("vers"), 2, whole);
    TestPlugInBundle bundle(none);
    EXPECT_EQ(strings("shortVersion longVersion"), (Texts{"", ""}));
}

TEST_F(DescriptionResources, WithoutAPlugInBundleFunctionsMakeNoDescription) {
    // Without a bundle, any function call makes the whole parse fail, while a plain string still
    // parses.
    EXPECT_FALSE(Parse("!Background (('bgnd' getString(128 1)))").ok);
    EXPECT_FALSE(Parse("!Background (('bgnd' shortVersion))").ok);
    EXPECT_TRUE(Parse("!Background (('bgnd' \"no function\"))").ok);
}

TEST_F(DescriptionResources, ThePoolCountsTwelveBytesATokenAndEachStringsLengthPlusOne) {
    // 16 version texts of 227 characters fill the pool to 4092 of its 4096
    // bytes (tokens counted at 12 bytes, padded to even offsets); one
    // character more does not fit.
    std::string text = "!Background (('bgnd'";
    for (int i = 0; i < 16; ++i) text += " shortVersion";
    text += "))";
    // The description must fit within the one-byte text length of a dialog item.
    ASSERT_LE(text.size(), 255u);
    for (const size_t length : {size_t{227}, size_t{228}}) {
        SCOPED_TRACE(length);
        testres::ResourceBuilder big;
        big.add(fourCC("vers"), 1, testres::vers(std::string(length, 'v'), ""));
        TestPlugInBundle bundle(big);
        Parse parse(text);
        EXPECT_EQ(parse.ok, length == 227);
        if (parse.ok) {
            // poolNext is the offset of the next free byte in the pool, here 4092 of its 4096
            // bytes.
            EXPECT_EQ(parse.parser->poolNext, 4092u);
        }
    }
}

// ---- reading the groups -------------------------------------------------------------------

// A class level above CCustomView that reads one group: an integer, then
// optionally a string, and nothing more.
class TwoGroupView : public CCustomView {
public:
    // The base level runs first and takes the first group, the ID. This level then takes the next
    // group and reads from it in order: an integer that must be there, then a string that may be,
    // and nothing after that. ExpectGroupEnd throws if any element is left over.
    void ReadDescription(SViewDescParser& parser) override {
        CCustomView::ReadDescription(parser);
        SViewDescGroup group = TakeGroup(parser);
        number = group.RequireToken(kViewTokenInteger).integer;
        if (const SViewDescToken* text = group.OptionalToken(kViewTokenString)) CopyTokenString(*text, caption);
        group.ExpectGroupEnd();
    }
    // number holds the integer from this level's group, and caption holds the optional string as a
    // Pascal string, empty until one is read.
    int32_t number = 0;
    unsigned char caption[256] = {0};
};

class GroupReading : public DescriptionResources {
protected:
    // The bundle is created before the class is registered, and it stays alive for the whole test
    // so that getString inside a group can be read.
    GroupReading() : bundle(resources) {
        RegisterViewClass("TestTwoGroups", [] { return static_cast<CCustomView*>(new TwoGroupView); });
    }
    TestPlugInBundle bundle;
};

// A view is made only when every level reads its group without an error. Groups after the ones the
// levels take are ignored. Any failure answers no view and clears isDescription.
TEST_F(GroupReading, EachLevelTakesTheNextGroupAndReadsItInOrder) {
    struct Case {
        const char* text;
        bool made;
        int32_t number;
        const char* caption;
    };
    const Case cases[] = {
        {"!TestTwoGroups (('abcd') (7))", true, 7, ""},
        {"!TestTwoGroups (('abcd') (7 \"seven\"))", true, 7, "seven"},
        {"!TestTwoGroups (('abcd') (7 getString(128 1)) ('more') ())", true, 7, "first"},
        {"!TestTwoGroups (('abcd'))", false, 0, ""},                    // no group left: -7053
        {"!TestTwoGroups (('abcd') ())", false, 0, ""},                 // element missing: -7053
        {"!TestTwoGroups (('abcd') (\"seven\"))", false, 0, ""},        // wrong kind: -7400
        {"!TestTwoGroups (('abcd') (7 8))", false, 0, ""},              // optional of the wrong kind
        {"!TestTwoGroups (('abcd') (7 \"a\" \"b\"))", false, 0, ""},    // left over
        {"!TestTwoGroups (() (7))", false, 0, ""},                      // the first level fails first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DialogItem item = itemWithText(c.text);
        // The flag starts as true so the test can see the call clear it when it fails.
        bool isDescription = true;
        std::unique_ptr<CPlugInView> view(CreateViewFromDescription(&item, &isDescription));
        EXPECT_EQ(view != nullptr, c.made);
        EXPECT_EQ(isDescription, c.made);
        if (!view) continue;
        auto* two = dynamic_cast<TwoGroupView*>(view.get());
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(two->GetID(), fourCC("abcd"));
        EXPECT_EQ(two->number, c.number);
        EXPECT_EQ(pascal(two->caption), c.caption);
    }
}

// These steps show each group call's result. A required token of the wrong kind throws
// kDAEConditionFalse without consuming the element, so the OSType can still be read next. An
// optional token of the wrong kind, or one past the end, answers null. A required token past the
// end throws kDAENilValue. Once every element has been read, ExpectGroupEnd no longer throws.
TEST_F(GroupReading, TheGroupStepsThrowTheirCodes) {
    Parse parse("!Background (('abcd' 1) (2) ())");
    ASSERT_TRUE(parse.ok);
    SViewDescGroup first = TakeFirstGroup(*parse.parser);
    EXPECT_EQ(codeOf([&] { first.RequireToken(kViewTokenInteger); }), kDAEConditionFalse);
    EXPECT_EQ(first.RequireToken(kViewTokenOSType).osType(), fourCC("abcd"));
    EXPECT_EQ(codeOf([&] { first.ExpectGroupEnd(); }), kDAEConditionFalse);
    EXPECT_EQ(first.OptionalToken(kViewTokenInteger)->integer, 1);
    EXPECT_EQ(first.OptionalToken(kViewTokenInteger), nullptr);
    EXPECT_EQ(codeOf([&] { first.RequireToken(kViewTokenInteger); }), kDAENilValue);
    EXPECT_EQ(codeOf([&] { first.ExpectGroupEnd(); }), 0);
    SViewDescGroup second = TakeGroup(*parse.parser);
    EXPECT_EQ(second.NextToken()->integer, 2);
    EXPECT_EQ(second.NextToken(), nullptr);
    SViewDescGroup third = TakeGroup(*parse.parser);
    EXPECT_EQ(codeOf([&] { third.RequireToken(kViewTokenString); }), kDAENilValue);
    // Only three groups were written, so a fourth TakeGroup throws kDAENilValue.
    EXPECT_EQ(codeOf([&] { TakeGroup(*parse.parser); }), kDAENilValue);
}

}  // namespace
