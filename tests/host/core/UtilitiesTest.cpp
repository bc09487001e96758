/*
 * Checks the error-throwing helpers, the stem-format channel table, the text line fitter, the
 * option-key test, the alert display, the dispatch guard and the Pascal-string helpers. Each test
 * drives one helper with edge values and compares the result. codeOf turns a thrown CDAEError into
 * its code, so throwing and non-throwing calls can be checked side by side. P builds a
 * length-prefixed buffer for the string helpers. The key-map and alert tests set the simulated
 * toolbox state and reset it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/PStrings.h"
#include "platform/mac/MacToolbox.h"

namespace {

// A Str255 of `text`.
struct P {
    // Puts the length in byte 0 and the characters after it; texts here stay within 255 characters
    // so the length fits that byte.
    explicit P(const std::string& text) {
        s[0] = static_cast<unsigned char>(text.size());
        std::memcpy(s + 1, text.data(), text.size());
    }
    std::string str() const { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
    unsigned char s[256] = {};
};

// Captureless lambdas convert to this pointer type; a normal return gives 0, and exceptions other
// than CDAEError propagate.
int32_t codeOf(void (*call)()) {
    try {
        call();
    } catch (const CDAEError& e) {
        return e.code;
    }
    return 0;
}

TEST(DAEError, ThrowFunctionsCarryTheirCodes) {
    // ThrowIfFalse throws -7400 only for zero, ThrowIfOSErr passes any nonzero code through
    // (0x8000 arrives as -32768), and both nil checks throw -7053.
    EXPECT_EQ(codeOf([] { ThrowIfFalse(0); }), -7400);
    EXPECT_EQ(codeOf([] { ThrowIfFalse(2); }), 0);
    EXPECT_EQ(codeOf([] { ThrowIfOSErr(-43); }), -43);
    EXPECT_EQ(codeOf([] { ThrowIfOSErr(static_cast<int16_t>(0x8000)); }), -32768);
    EXPECT_EQ(codeOf([] { ThrowIfOSErr(0); }), 0);
    EXPECT_EQ(codeOf([] { ThrowIfNil(nullptr); }), -7053);
    EXPECT_EQ(codeOf([] { ThrowIfNilValue(0); }), -7053);
    EXPECT_EQ(codeOf([] { ThrowIfNilValue(-1); }), 0);
}

TEST(FrameworkUtilities, StemFormatChannelCounts) {
    // Indexed by format: format 4 gives 4 and format 11 gives 7.
    const int32_t expected[] = {1, 2, 3, 4, 4, 5, 6, 6, 7, 7, 8, 7, 8};
    for (int32_t format = 0; format <= 12; ++format) {
        EXPECT_EQ(GetStemFormatChannelCount(format), expected[format]) << format;
    }
    // Each out-of-range format, including the int32 extremes, must throw -7401; returning normally
    // is a failure.
    for (int32_t bad : {13, -1, INT32_MIN, INT32_MAX}) {
        try {
            GetStemFormatChannelCount(bad);
            ADD_FAILURE() << bad;
        } catch (const CDAEError& e) {
            EXPECT_EQ(e.code, -7401);
        }
    }
}

TEST(FrameworkUtilities, CopyTextLineToFitPicksTheFirstLineThatFits) {
    // Variants are tried in order and the first no longer than the width wins: width 5 skips
    // "Abcdefgh" (8) and takes "Abcd" (4); at width 1 none fits, so the last variant "Ab" is cut
    // to "A".
    const char* list = "Abcdefgh\nAbcd\nAb";
    const struct {
        int32_t width;
        const char* expected;
    } cases[] = {{5, "Abcd"}, {4, "Abcd"}, {8, "Abcdefgh"}, {100, "Abcdefgh"}, {2, "Ab"},
                 {1, "A"},    {0, ""},     {-3, ""}};
    for (const auto& c : cases) {
        char out[128];
        // Pre-filling with 'x' exposes any byte written past the terminator.
        std::memset(out, 'x', sizeof out);
        CopyTextLineToFit(out, list, c.width);
        EXPECT_STREQ(out, c.expected) << c.width;
        // Nothing past width + 1 bytes (a negative width counts as 0).
        const size_t used = c.width > 0 ? static_cast<size_t>(c.width) + 1 : 1;
        for (size_t i = used; i < sizeof out; ++i) ASSERT_EQ(out[i], 'x') << c.width;
    }
    char out[8] = "junk";
    CopyTextLineToFit(out, nullptr, 5);
    EXPECT_STREQ(out, "");
    CopyTextLineToFit(out, "Single", 3);
    EXPECT_STREQ(out, "Sin");
    // A newline that ends the list closes the last variant: when none fits,
    // that one is cut, not an empty one after it.
    CopyTextLineToFit(out, "Abcdefgh\nAbcdef\n", 5);
    EXPECT_STREQ(out, "Abcde");
    CopyTextLineToFit(out, "Abcdefgh\nAbc\n", 5);
    EXPECT_STREQ(out, "Abc");
    CopyTextLineToFit(nullptr, list, 5);   // no destination: nothing happens
}

// Bit 0x04 of byte 7 alone decides; the next test sets every other bit there and in both
// neighbouring bytes.
TEST(FrameworkUtilities, OptionKeyIsBit2OfByte7) {
    mac::KeyMap keys = {};
    keys[7] = 0x04;
    mac::setKeyMap(keys);
    EXPECT_EQ(IsOptionKeyDown(), 1);
    keys[7] = 0xfb;   // every other key of that byte
    keys[6] = 0xff;
    keys[8] = 0xff;
    mac::setKeyMap(keys);
    EXPECT_EQ(IsOptionKeyDown(), 0);
    // Clears the map set here so later tests do not see a held key.
    mac::setKeyMap(nullptr);
}

TEST(FrameworkUtilities, DisplayAlertShowsANoteAndThrowsItsError) {
    mac::clearShownAlerts();
    DisplayAlert("The effect could not be loaded");
    // Text is shown after "alert: " and cut to 255 characters.
    DisplayAlert(std::string(400, 'm'));
    ASSERT_EQ(mac::shownAlerts().size(), 2u);
    EXPECT_EQ(mac::shownAlerts()[0], "alert: The effect could not be loaded");
    EXPECT_EQ(mac::shownAlerts()[1], "alert: " + std::string(255, 'm'));
    // A nonzero alert result makes DisplayAlert throw that code.
    mac::setAlertResult(-108);
    EXPECT_EQ(codeOf([] { DisplayAlert("x"); }), -108);
    mac::setAlertResult(0);
    mac::clearShownAlerts();
}

TEST(FrameworkUtilities, DispatchScopeGuardRecordsItsFlag) {
    // Any nonzero argument, such as -5, records flag 1.
    DispatchScopeGuard off(0), on(-5);
    EXPECT_EQ(off.flag, 0);
    EXPECT_EQ(on.flag, 1);
    EXPECT_EQ(on.word, 0);
}

TEST(PStrings, AppendStopsAtTheMaximum) {
    const struct {
        int32_t max;
        std::string destination, source, expected;
    } cases[] = {
        {10, "123456789", "abc", "123456789a"},
        {10, "12345678901", "abc", "12345678901"},   // already longer: unchanged
        {10, "1234567890", "abc", "1234567890"},
        {10, "", "abc", "abc"},
        {0, "", "abc", ""},
        {-4, "", "abc", ""},
        {1000, std::string(250, 'd'), "0123456789", std::string(250, 'd') + "01234"},   // capped at 255
    };
    // Appends only while the length stays under min(max, 255): 9 characters plus "abc" at max 10
    // adds just "a".
    for (const auto& c : cases) {
        P destination(c.destination), source(c.source);
        AppendPString(c.max, source.s, destination.s);
        EXPECT_EQ(destination.str(), c.expected) << c.max << " " << c.destination;
    }
}

TEST(PStrings, PaddedNumbers) {
    const struct {
        int32_t number, width;
        std::string before, expected;
    } cases[] = {
        {7, 3, "", "007"},      {1234, 3, "", "1234"}, {-5, 3, "", "0-5"},
        {0, 0, "", "0"},        {12, -9, "", "12"},    {3, 2, "Inst", "Inst03"},
        {INT32_MIN, 12, "", "0-2147483648"},
    };
    // Zeros go before the whole text, sign included, until it reaches the width: -5 at width 3
    // becomes "0-5", and INT32_MIN (11 characters) at width 12 gets one zero.
    for (const auto& c : cases) {
        P destination(c.before);
        AppendPaddedNumberToPString(c.number, destination.s, c.width);
        EXPECT_EQ(destination.str(), c.expected) << c.number;
    }
    // A huge width fills up to 255 characters and no further.
    P destination(std::string(250, 'x'));
    // The zeros alone fill up to 255, so none of the digits fit.
    AppendPaddedNumberToPString(42, destination.s, INT32_MAX);
    EXPECT_EQ(destination.str(), std::string(250, 'x') + "00000");
}

TEST(PStrings, CopiesAndComparisons) {
    P source(std::string(100, 'z'));
    unsigned char short63[64 + 8];
    std::memset(short63, 0xaa, sizeof short63);
    // Keeps at most 63 characters, writing 64 bytes in all.
    CopyPStringMax63(source.s, short63);
    EXPECT_EQ(short63[0], 63);
    EXPECT_EQ(short63[63], 'z');
    EXPECT_EQ(short63[64], 0xaa);   // nothing past the 64 bytes
    P shortSource("abc");
    CopyPStringMax63(shortSource.s, short63);
    EXPECT_EQ(short63[0], 3);

    P copy("");
    CopyPString(source.s, copy.s);
    EXPECT_EQ(copy.str(), source.str());

    // The comparison is case-sensitive; two nulls are equal, but null and an empty string differ.
    P empty1(""), empty2(""), a("Abc"), b("abc"), a2("Abc"), ab("Ab");
    EXPECT_TRUE(EqualPStrings(empty1.s, empty2.s));
    EXPECT_TRUE(EqualPStrings(nullptr, nullptr));
    EXPECT_FALSE(EqualPStrings(nullptr, empty1.s));
    EXPECT_FALSE(EqualPStrings(empty1.s, nullptr));
    EXPECT_TRUE(EqualPStrings(a.s, a2.s));
    EXPECT_FALSE(EqualPStrings(a.s, b.s));
    EXPECT_FALSE(EqualPStrings(a.s, ab.s));
}

}  // namespace
