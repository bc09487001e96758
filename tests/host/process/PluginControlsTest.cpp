// The plug-in controls: steps and kinds, value texts, parsing, key filters,
// defaults and the family tests the controls chunk relies on.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <string>

#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "host/process/PluginControls.h"
#include "platform/FourCC.h"

namespace {

// The tables read entry 5 as the empty prefix and entry 11 as "E". The level's texts run from "dB"
// up to "EdB", and a run from entry 0 starts at "f", as "0.0 fHz" shows.
const SUnitPrefix* const kNoPrefix = &gUnitPrefixes[5];
const SUnitPrefix* const kExa = &gUnitPrefixes[11];

// The product's level control: 0..1 in steps of 0.0001, prefixes "" to "E".
CPluginControl_LinearLevel level() {
    // The name holds the full and the short name split by a newline. 0..1 in steps of 0.0001 gives
    // 1/0.0001 + 1 = 10001 steps, and the default 0.5 sits at host value 0.
    return CPluginControl_LinearLevel(7, "Gain\nGn", 0.0, 1.0, 0.0001, 0.5, true, kNoPrefix, kExa);
}

// A linear control in Hz over a prefix run of the test's choice.
struct HzControl : CPluginControl_Linear {
    // CPluginControl_Continuous can be named in this initializer list only as a virtual base,
    // which the most derived class constructs itself; both calls pass the same id, name, range and
    // prefixes. Steps of 1.0 over 0..1e6 give 1000001 steps.
    HzControl(const SUnitPrefix* first, const SUnitPrefix* last)
        : CPluginControl_Continuous(fourCC("freq"), "Frequency", 0.0, 1e6, 500.0, false, first, last),
          CPluginControl_Linear(fourCC("freq"), "Frequency", 0.0, 1e6, 1.0, 500.0, false, first, last) {
        // Set after the bases are built, so formatting, parsing and the key filter all see "Hz".
        unit_ = "Hz";
    }
};

constexpr char kCanary = '#';

// The value text at `width` of a value in parameter units, checking that
// nothing lands past width + 1 bytes.
std::string format(const CPluginControl_Continuous& control, int32_t width, double value) {
    char buffer[64];
    std::memset(buffer, kCanary, sizeof buffer);
    control.FormatContinuousValueText(buffer + 8, width, value);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer[i], kCanary) << "written before the buffer";
    // A negative width must leave every byte untouched; "(nothing)" is the marker the cases
    // compare with.
    if (width < 0) {
        for (char c : buffer) EXPECT_EQ(c, kCanary) << "a negative width wrote something";
        return "(nothing)";
    }
    for (size_t i = 8 + static_cast<size_t>(width) + 1; i < sizeof buffer; ++i) {
        EXPECT_EQ(buffer[i], kCanary) << "written past width + 1";
    }
    EXPECT_EQ(buffer[8 + width], 0);
    return buffer + 8;
}

// The same bounds check through the host-value path, without a front guard. The 300 bytes leave
// room for the 280-wide label case.
std::string valueString(const CPluginControl& control, int32_t width, int32_t value) {
    char buffer[300];
    std::memset(buffer, kCanary, sizeof buffer);
    control.GetValueString(buffer, width, value);
    if (width < 0) {
        for (char c : buffer) EXPECT_EQ(c, kCanary) << "a negative width wrote something";
        return "(nothing)";
    }
    EXPECT_EQ(buffer[width], 0);
    EXPECT_EQ(buffer[width + 1], kCanary) << "written past width + 1";
    return buffer;
}

// Returns the CDAEError code the parse throws, or 0 when the text parses.
int32_t parseError(const CPluginControl& control, const char* text) {
    try {
        control.GetValueFromString(text);
    } catch (const CDAEError& e) {
        return e.code;
    }
    return 0;
}

TEST(PluginControls, StepsKindsAndFamilies) {
    CPluginControl_LinearLevel gain = level();
    CPluginControl_OnOff bypass(fourCC("bypa"), "Master Bypass\nMastrByp", 0, true);
    CPluginControl_Discrete menu(3, "Mode", -2, 10, 4, false);
    HzControl hz(gUnitPrefixes, kExa);

    EXPECT_EQ(gain.GetNumSteps(), 10001);
    EXPECT_EQ(gain.GetKind(), 8);
    EXPECT_TRUE(gain.IsContinuous());
    EXPECT_EQ(gain.GetUnit(), "dB");
    EXPECT_EQ(gain.GetPrecision(), 1);
    EXPECT_EQ(gain.GetID(), 7);
    EXPECT_EQ(bypass.GetNumSteps(), 2);
    EXPECT_EQ(bypass.GetKind(), 0);
    EXPECT_FALSE(bypass.IsContinuous());
    EXPECT_EQ(bypass.GetID(), static_cast<int32_t>(fourCC("bypa")));
    // -2..10 inclusive is 13 values.
    EXPECT_EQ(menu.GetNumSteps(), 13);
    EXPECT_EQ(hz.GetKind(), 0);
    EXPECT_EQ(hz.GetNumSteps(), 1000001);
    EXPECT_FALSE(hz.IsAutomatable());
    EXPECT_TRUE(bypass.IsAutomatable());
    for (const CPluginControl* c : {static_cast<const CPluginControl*>(&gain), static_cast<const CPluginControl*>(&bypass),
                                    static_cast<const CPluginControl*>(&menu)}) {
        EXPECT_EQ(c->GetStyle(), 0);
    }
    // A full 32-bit range has more steps than an int32 holds.
    EXPECT_EQ(CPluginControl_Discrete(1, "", INT32_MIN, INT32_MAX, 0, false).GetNumSteps(), INT32_MAX);

    // The casts hand back the same pointer for a control of the matching family and nullptr
    // otherwise. HzControl counts as continuous through its bases.
    EXPECT_EQ(AsContinuous(&gain), &gain);
    EXPECT_EQ(AsContinuous(&hz), &hz);
    EXPECT_EQ(AsDiscrete(&gain), nullptr);
    EXPECT_EQ(AsDiscrete(&bypass), &bypass);
    EXPECT_EQ(AsDiscrete(&menu), &menu);
    EXPECT_EQ(AsContinuous(&bypass), nullptr);
}

TEST(PluginControls, ValuesStartAtTheDefaultAndDefaultsComeBack) {
    CPluginControl_LinearLevel gain = level();
    EXPECT_EQ(gain.GetValue(), 0);  // 0.5 is the middle of 0..1
    EXPECT_EQ(gain.GetDefaultValue(), 0);
    // SetDefaultValue keeps any int32 host value as given, extremes included, and never moves the
    // current value.
    for (int32_t value : {INT32_MIN, -1000000007, -1, 0, 1, 123456789, INT32_MAX}) {
        gain.SetDefaultValue(value);
        EXPECT_EQ(gain.GetDefaultValue(), value);
        EXPECT_EQ(gain.GetValue(), 0) << "the current value moved";
    }
    gain.SetValue(INT32_MAX);
    // INT32_MAX, the top of the host range, maps to the top of the parameter range.
    EXPECT_EQ(gain.GetContinuousValue(), 1.0);

    CPluginControl_Discrete menu(3, "Mode", 0, 10, 7, false);
    // A discrete default of 7 on 0..10 is stored as a host value, and GetDiscreteValue maps it
    // back to 7.
    EXPECT_EQ(menu.GetValue(), IntRangeToLong(7, 0, 10));
    EXPECT_EQ(menu.GetDiscreteValue(), 7);
    menu.SetDefaultValue(IntRangeToLong(2, 0, 10));
    EXPECT_EQ(menu.GetDefaultValue(), IntRangeToLong(2, 0, 10));
    EXPECT_EQ(menu.GetDiscreteValue(), 7);
    // An on/off control defaulting to 1 starts at INT32_MAX, the host's top.
    EXPECT_EQ(CPluginControl_OnOff(1, "", 1, true).GetValue(), INT32_MAX);
}

TEST(PluginControls, LevelTextsNarrowStepByStep) {
    const CPluginControl_LinearLevel gain = level();
    // The cases narrow one step at a time: at width 5 the space goes, at 3 the unit, at 2 the
    // decimals, so 0.7 rounds to "1". -0.04 rounds to "0.0" without a sign. 2500 shows as "2.5
    // kdB" while 1000 stays "1000.0 dB", and 0.001 stays in dB because the level's run has no
    // milli. 1e25 is 1e7 in E, eight digits that no width here fits; at width 3 the unit is
    // dropped whole, leaving "*E".
    const struct {
        double value;
        int32_t width;
        const char* text;
    } cases[] = {
        {0.7, 8, "0.7 dB"}, {0.7, 6, "0.7 dB"}, {0.7, 5, "0.7dB"}, {0.7, 3, "0.7"}, {0.7, 2, "1"},
        {-0.04, 8, "0.0 dB"}, {-0.1, 8, "-0.1 dB"}, {0.0, 8, "0.0 dB"},
        {2500.0, 8, "2.5 kdB"}, {1000.0, 9, "1000.0 dB"}, {0.001, 8, "0.0 dB"},
        // Too long even without decimals: a star, then what fits of prefix and unit.
        {1e25, 6, "* EdB"}, {1e25, 4, "*EdB"}, {1e25, 3, "*E"}, {1e25, 2, "*E"}, {1e25, 1, "*"},
        {1e25, 0, ""}, {0.7, -1, "(nothing)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(gain, c.width, c.value), c.text) << c.value << " at " << c.width;
    }
    // Through the host value: the text of the value that stands for 0.7.
    EXPECT_EQ(valueString(gain, 8, DoubleRangeToLong(0.7, 0, 1)), "0.7 dB");
    EXPECT_EQ(valueString(gain, -5, 0), "(nothing)");
}

TEST(PluginControls, PrefixesLieStrictlyBelowTheValue) {
    const HzControl hz(gUnitPrefixes, kExa);
    const HzControl plain(nullptr, nullptr);
    // A prefix is used only when the value lies strictly above its factor, so 1000 stays in Hz and
    // exactly 1 Hz drops to "1000.0 mHz". Zero takes no prefix. Values below the run use its
    // lowest prefix (1e-20 is 1e-5 fHz, shown "0.0"), and values above it use the highest (3e21 is
    // 3000 EHz). Without a prefix table the value is shown as it is.
    const struct {
        const HzControl& control;
        double value;
        const char* text;
    } cases[] = {
        {hz, 2500.0, "2.5 kHz"},      {hz, 1000.0, "1000.0 Hz"}, {hz, 1.0, "1000.0 mHz"},
        {hz, 0.5, "500.0 mHz"},       {hz, 0.0, "0.0 Hz"},       {hz, -2500.0, "-2.5 kHz"},
        {hz, 1e-20, "0.0 fHz"},       {hz, 3e21, "3000.0 EHz"},  {plain, 2500.0, "2500.0 Hz"},
        {plain, 0.5, "0.5 Hz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.control, 10, c.value), c.text) << c.value;
    }
}

TEST(PluginControls, ContinuousParse) {
    const CPluginControl_LinearLevel gain = level();
    // Spaces and tabs around the number and unit, a plus sign, an exponent, and the unit with or
    // without a space all read as 0.5, whose host value is 0.
    for (const char* text : {"0.5", "0.5dB", "0.5 dB", "  0.5\tdB ", "+0.5", "5e-1dB"}) {
        EXPECT_EQ(gain.ParseContinuousValueText(text), 0.5) << text;
        EXPECT_EQ(gain.GetValueFromString(text), 0) << text;
    }
    EXPECT_EQ(gain.ParseContinuousValueText("0.5 kdB"), 500.0);
    EXPECT_EQ(gain.GetValueFromString("7"), INT32_MAX);  // clamped into the range
    EXPECT_EQ(gain.GetValueFromString("1e308 EdB"), INT32_MAX);  // overflows to infinity, still clamped
    // Each of these is refused with -7401: a space inside the unit, a repeated unit, no number,
    // empty or blank text, a prefix outside the level's run (m), a wrong-case prefix (K), a
    // decimal comma, the non-finite words and out-of-range exponents. A finite number that only
    // overflows once its prefix is applied is clamped instead, as the line before shows.
    for (const char* text : {"0.5 d B", "0.5 dB dB", "dB", "abc", "", " ", "0.5 mdB", "0.5 KdB", "0,5",
                             "nan", "inf", "-inf", "infinity", "1e999", "-1e999"}) {
        EXPECT_EQ(parseError(gain, text), -7401) << text;
    }
    EXPECT_EQ(parseError(gain, nullptr), -7401);

    const HzControl hz(gUnitPrefixes, kExa);
    // Hz accepts the prefix without the unit and any prefix in its run. EXPECT_DOUBLE_EQ is used
    // because 0.0025 times 1e6 need not give exactly 2500.
    for (const char* text : {"2.5kHz", "2.5 kHz", "2.5 k", "2500", "2500Hz", "0.0025MHz"}) {
        EXPECT_DOUBLE_EQ(hz.ParseContinuousValueText(text), 2500.0) << text;
    }
    // Compared exactly with the same product written out.
    EXPECT_EQ(hz.ParseContinuousValueText("2.5 m"), 2.5 * 1e-3);
    // A space between prefix and unit, wrong letter case, a prefix after the unit and a letter
    // outside the table are all refused.
    for (const char* text : {"2.5 k Hz", "2.5 KHz", "2.5 kHZ", "2.5 Hz k", "2.5 xHz"}) {
        EXPECT_EQ(parseError(hz, text), -7401) << text;
    }
    // Without a prefix table only the unit, or nothing, may follow.
    const HzControl plain(nullptr, nullptr);
    EXPECT_EQ(plain.ParseContinuousValueText("2.5 Hz"), 2.5);
    EXPECT_EQ(plain.ParseContinuousValueText("2.5"), 2.5);
    EXPECT_EQ(parseError(plain, "2.5 kHz"), -7401);
}

// A decimal comma wherever the process could pick one up: the C library's
// locale and the C++ global locale.
struct CommaPunct : std::numpunct<char> {
    // Only the decimal point is overridden; everything else comes from the classic locale.
    char do_decimal_point() const override { return ','; }
};

TEST(PluginControls, NumberTextsIgnoreTheProcessLocale) {
    // A comma becomes the global C++ locale's decimal point, and the old locale is kept for
    // restoring. Only EXPECT checks run in between, so a failure still reaches the restore at the
    // end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    std::setlocale(LC_NUMERIC, "C");
    const CPluginControl_LinearLevel gain = level();
    const HzControl hz(gUnitPrefixes, kExa);
    EXPECT_EQ(format(gain, 8, 0.7), "0.7 dB");
    EXPECT_EQ(format(hz, 10, 2500.0), "2.5 kHz");
    EXPECT_EQ(gain.ParseContinuousValueText("0.5 dB"), 0.5);
    // The comma is refused even though the global locale uses it.
    EXPECT_EQ(parseError(gain, "0,5 dB"), -7401);
    std::locale::global(previous);
}

TEST(PluginControls, DiscreteAndOnOffTexts) {
    const CPluginControl_Discrete menu(3, "Mode", 0, 100, 4, false);
    const struct {
        const char* text;
        int32_t value;
    } parses[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0}, {"  +7", 7}, {"500", 100}, {"-5", 0},
        {"99999999999999999999", 100}, {"3.9", 3},
    };
    // The discrete parse reads leading digits and ignores what follows ("12abc" is 12, "3.9" is
    // 3), and takes text without digits as 0. It allows leading spaces and a plus sign and clamps
    // to 0..100, so "500" and the twenty-digit number give 100 and "-5" gives 0.
    for (const auto& p : parses) {
        EXPECT_EQ(menu.GetValueFromString(p.text), IntRangeToLong(p.value, 0, 100)) << p.text;
    }
    // A null text gives INT32_MIN, the host's bottom.
    EXPECT_EQ(menu.GetValueFromString(nullptr), INT32_MIN);
    EXPECT_EQ(valueString(menu, 5, IntRangeToLong(12, 0, 100)), "12");
    EXPECT_EQ(valueString(menu, 2, INT32_MAX), "*");  // "100" does not fit
    EXPECT_EQ(valueString(menu, 3, INT32_MAX), "100");
    EXPECT_EQ(valueString(menu, 0, INT32_MAX), "");
    EXPECT_EQ(valueString(menu, -1, INT32_MAX), "(nothing)");
    const CPluginControl_Discrete negative(3, "Offset", -50, 50, 0, false);
    // INT32_MIN is the bottom of -50..50.
    EXPECT_EQ(valueString(negative, 8, INT32_MIN), "-50");

    const CPluginControl_OnOff bypass(fourCC("bypa"), "Master Bypass\nMastrByp", 0, true);
    // With both labels given, they replace "On" and "Off" completely; with one of them null, both
    // labels fall back to the defaults.
    const CPluginControl_OnOff named(1, "Mute", 0, true, "Muted", "Open");
    const CPluginControl_OnOff halfNamed(1, "Mute", 0, true, "Muted", nullptr);
    EXPECT_STREQ(halfNamed.GetOnLabel(), "On");
    EXPECT_STREQ(halfNamed.GetOffLabel(), "Off");
    const struct {
        const CPluginControl_OnOff& control;
        const char* text;
        int32_t value;
    } onOff[] = {
        {bypass, "On", INT32_MAX},  {bypass, "oN", INT32_MAX},     {bypass, "ON", INT32_MAX},
        {bypass, "off", INT32_MIN}, {bypass, "OFF", INT32_MIN},    {bypass, "On ", INT32_MIN},
        {bypass, "yes", INT32_MIN}, {bypass, "1", INT32_MIN},      {bypass, "", INT32_MIN},
        {named, "mUTED", INT32_MAX}, {named, "on", INT32_MIN},     {named, "OPEN", INT32_MIN},
    };
    // Labels match case-insensitively but whole, so a trailing space fails. Any text that matches
    // no on label, the off label included, gives INT32_MIN.
    for (const auto& c : onOff) {
        EXPECT_EQ(c.control.GetValueFromString(c.text), c.value) << c.text;
    }
    EXPECT_EQ(bypass.GetValueFromString(nullptr), INT32_MIN);
    EXPECT_EQ(valueString(bypass, 8, INT32_MAX), "On");
    EXPECT_EQ(valueString(bypass, 8, INT32_MIN), "Off");
    EXPECT_EQ(valueString(bypass, 2, INT32_MIN), "Of");
    // At width 1 the value shows as "1" or "0" instead of a cut label, while width 2 cuts "Off" to
    // "Of".
    EXPECT_EQ(valueString(bypass, 1, INT32_MAX), "1");
    EXPECT_EQ(valueString(bypass, 1, INT32_MIN), "0");
    EXPECT_EQ(valueString(bypass, 0, INT32_MAX), "");
    EXPECT_EQ(valueString(named, 10, 1), "Muted");  // just above the middle
    EXPECT_EQ(valueString(named, 10, -1), "Open");

    // Labels longer than their arrays are cut to 254 characters.
    const std::string longLabel(300, 'L');
    const CPluginControl_OnOff wordy(1, "", 1, false, longLabel.c_str(), "x");
    // 254 characters of the 300 are kept, and formatting at width 280 gives no more.
    EXPECT_EQ(std::string(wordy.GetOnLabel()), longLabel.substr(0, 254));
    EXPECT_EQ(valueString(wordy, 280, INT32_MAX), longLabel.substr(0, 254));
}

TEST(PluginControls, NamesFitTheirLength) {
    const CPluginControl_OnOff bypass(fourCC("bypa"), "Master Bypass\nMastrByp", 0, true);
    const CPluginControl_LinearLevel gain = level();
    char name[32];
    const struct {
        const CPluginControl& control;
        int32_t length;
        const char* text;
    } cases[] = {
        {bypass, 31, "Master Bypass"}, {bypass, 8, "MastrByp"}, {bypass, 4, "Mast"},
        {gain, 31, "Gain"},            {gain, 3, "Gn"},
    };
    // The full name is used when it fits the length, then the short name after the newline;
    // otherwise the short name is cut to the length, so "MastrByp" becomes "Mast" at 4.
    for (const auto& c : cases) {
        c.control.GetNameOfLength(name, c.length);
        EXPECT_STREQ(name, c.text) << c.length;
    }
}

TEST(PluginControls, KeyFilters) {
    const CPluginControl_LinearLevel gain = level();
    const HzControl hz(gUnitPrefixes, kExa);
    const HzControl plain(nullptr, nullptr);
    const CPluginControl_Discrete menu(3, "Mode", 0, 10, 4, false);
    const CPluginControl_OnOff bypass(1, "Bypass", 0, true);
    // Digits, the decimal point, both signs, backspace and the two control codes in the string
    // pass every control's filter, with or without a unit.
    const std::string common = "0123456789.+-\b\x1c\x1d";
    for (char key : common) {
        for (const CPluginControl* c : {static_cast<const CPluginControl*>(&gain), static_cast<const CPluginControl*>(&plain),
                                        static_cast<const CPluginControl*>(&menu), static_cast<const CPluginControl*>(&bypass)}) {
            EXPECT_TRUE(c->IsKeyAcceptable(key)) << static_cast<int>(key);
        }
    }
    const struct {
        const CPluginControl& control;
        const char* accepted;
        const char* refused;
    } cases[] = {
        // The level's run starts at "": no milli, no micro.
        {gain, "kMGTPEdB", "mufpnHzx ,:|/"},
        {hz, "fpnumkMGTPEHz", "dBx ,:|K"},
        // Without a prefix table only the unit's letters.
        {plain, "Hz", "kmMEfdB:|"},
        {menu, ":|", "kmdBnoOx ,"},
        {bypass, ":|noO", "NfFx dB"},
    };
    // Beyond the common keys each control takes only its listed letters. The level takes its
    // prefixes from "k" up and the letters of "dB", menu and on/off take ':' and '|', and every
    // control refuses a NUL key.
    for (const auto& c : cases) {
        for (const char* k = c.accepted; *k != 0; ++k) EXPECT_TRUE(c.control.IsKeyAcceptable(*k)) << *k;
        for (const char* k = c.refused; *k != 0; ++k) EXPECT_FALSE(c.control.IsKeyAcceptable(*k)) << *k;
        EXPECT_FALSE(c.control.IsKeyAcceptable('\0'));
    }
}

}  // namespace
