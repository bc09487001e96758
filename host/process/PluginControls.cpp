/*
 * Implements the control kinds the host edits by text. A continuous control writes its value into
 * a fixed-width field with a unit prefix chosen from a contiguous run of gUnitPrefixes and its
 * unit, and reads typed text back through the same run. The linear and level kinds add a step
 * count and the "dB" unit. Discrete controls write and read integers, and on/off controls write
 * and read two labels. Each kind converts between the host's control value and its own range
 * through its mapping methods and filters the keys the host may type.
 */
#include "host/process/PluginControls.h"

#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>
#include <string_view>

#include "platform/text/TextFormat.h"
#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"

// Ordered by ascending factor; the formatting loop depends on this, because it stops at the first
// entry whose factor is not below the value.
const SUnitPrefix gUnitPrefixes[kUnitPrefixCount] = {
    {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"m", 1e-3}, {"", 1.0},
    {"k", 1e3},   {"M", 1e6},   {"G", 1e9},  {"T", 1e12}, {"P", 1e15}, {"E", 1e18},
};

namespace {

// The host's editing keys: backspace, left and right arrows.
bool isEditingKey(char key) {
    return key == 8 || key == 28 || key == 29;
}

bool isDigit(char key) {
    return key >= '0' && key <= '9';
}

bool contains(std::string_view text, char key) {
    return text.find(key) != std::string_view::npos;
}

// Copies at most `width` characters of `text` into `destination` and fills
// the rest of its width + 1 bytes with zeros.
void copyValueText(char* destination, int32_t width, std::string_view text) {
    if (destination == nullptr || width < 0) return;
    const size_t room = static_cast<size_t>(width);
    const size_t length = text.size() < room ? text.size() : room;
    std::memcpy(destination, text.data(), length);
    // Since length never exceeds room, at least one zero is written, so the field always ends in a
    // terminator; destination must hold width + 1 bytes.
    std::memset(destination + length, 0, room + 1 - length);
}

std::string fixedText(double value, int32_t decimals) {
    // Sign, the 309 integer digits of the largest double, point and decimals.
    char buffer[352];
    const size_t length = formatFixed(value, decimals, buffer, sizeof buffer);
    return std::string(buffer, length);
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalIgnoringCase(const char* a, const char* b) {
    for (; *a != 0 && *b != 0; ++a, ++b) {
        if (upperAscii(*a) != upperAscii(*b)) return false;
    }
    // Equal only when both strings end together, so "On" against "Onn" is false.
    return *a == *b;
}

// Copies a label into a label array, cut to the array.
void copyLabel(char (&label)[CPluginControl_OnOff::kLabelSize], const char* text) {
    // Text longer than the array is cut, keeping the last byte for the terminator.
    const size_t length = strnlen(text, sizeof label - 1);
    std::memcpy(label, text, length);
    label[length] = 0;
}

// The leading integer of a text as atol reads it (blanks, a sign, digits;
// 0 when there are none), saturated to the int32 range.
int32_t leadingInteger(const char* text) {
    if (text == nullptr) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t magnitude = 0;
    for (; isDigit(*text); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        // Clamping at 2^31 keeps a long digit run from overflowing and still lets "-2147483648"
        // reach INT32_MIN.
        if (magnitude > 2147483648LL) magnitude = 2147483648LL;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // Only the positive side can exceed int32; "99999999999" gives INT32_MAX.
    return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

}  // namespace

// Does nothing here; the discrete controls override it.
void CPluginControl::SetDefaultValue(int32_t) {}

// ---- Continuous -----------------------------------------------------------

CPluginControl_Continuous::CPluginControl_Continuous(int32_t id, const char* name, double min, double max,
                                                     double defaultValue, bool automatable,
                                                     const SUnitPrefix* firstPrefix,
                                                     const SUnitPrefix* lastPrefix)
    : id_(id),
      name_(name != nullptr ? name : ""),
      min_(min),
      max_(max),
      default_(defaultValue),
      automatable_(automatable) {
    // The run is inclusive of lastPrefix, so the end pointer is one past it; reversed or missing
    // pointers leave the prefix run unset here.
    if (firstPrefix != nullptr && lastPrefix != nullptr && lastPrefix >= firstPrefix) {
        prefixBegin_ = firstPrefix;
        prefixEnd_ = lastPrefix + 1;
    }
}

void CPluginControl_Continuous::GetNameOfLength(char* destination, int32_t length) const {
    CopyTextLineToFit(destination, name_.c_str(), length);
}

void CPluginControl_Continuous::GetValueString(char* destination, int32_t width, int32_t value) const {
    FormatContinuousValueText(destination, width, ControlToContinuous(value));
}

void CPluginControl_Continuous::FormatContinuousValueText(char* destination, int32_t width, double x) const {
    if (destination == nullptr || width < 0) return;
    // The prefix: the last entry of the run whose factor lies strictly below
    // |x|, or the first entry when none does.
    std::string_view prefix;
    double multiplier = 1.0;
    // Example with the run m, (empty), k: x = 2500 passes all three, giving k and 2.5; x = 1000
    // stops at k because the test is strict, giving 1000 with no prefix.
    if (x != 0.0 && hasPrefixTable()) {
        prefix = prefixBegin_->text;
        multiplier = prefixBegin_->multiplier;
        for (const SUnitPrefix* entry = prefixBegin_; entry != prefixEnd_; ++entry) {
            if (!(entry->multiplier < std::fabs(x))) break;
            prefix = entry->text;
            multiplier = entry->multiplier;
        }
    }
    // A small negative value that rounds to zero is written without a sign.
    if (x < 0.0 && x > -std::pow(10.0, -precision_)) x = 0.0;
    const double scaled = x / multiplier;

    const size_t room = static_cast<size_t>(width);
    std::string number;
    // Decimals are dropped until number and prefix fit; at 0 decimals the last try is kept even if
    // too wide. With width 6 and prefix k, 12.3456 gives "12.346k" (7), then "12.35k".
    for (int32_t decimals = precision_; decimals >= 0; --decimals) {
        number = fixedText(scaled, decimals);
        if (number.size() + prefix.size() <= room) break;
    }

    std::string text;
    const std::string_view unit = unit_;
    // Fallbacks run from widest to narrowest: with a space, without it, without the unit. With
    // width 6, unit "dB" and number "-3.00": 8 and 7 are too wide, so "-3.00" alone is written.
    if (!unit.empty() && number.size() + 1 + prefix.size() + unit.size() <= room) {
        text.append(number).append(" ").append(prefix).append(unit);
    } else if (number.size() + prefix.size() + unit.size() <= room) {
        text.append(number).append(prefix).append(unit);
    } else if (number.size() + prefix.size() <= room) {
        text.append(number).append(prefix);
    } else {
        // A star marks a number that cannot fit even with no decimals; the prefix and unit follow
        // if room allows.
        text = "*";
        if (2 + prefix.size() + unit.size() <= room) {
            text.append(" ").append(prefix).append(unit);
        } else if (1 + prefix.size() + unit.size() <= room) {
            text.append(prefix).append(unit);
        } else if (1 + prefix.size() <= room) {
            text.append(prefix);
        }
    }
    // With width 0 even the star is cut and the field is left empty.
    copyValueText(destination, width, text);
}

double CPluginControl_Continuous::ParseContinuousValueText(const char* text) const {
    if (text == nullptr) throw CDAEError(kDAEUnexpected);
    // The classic locale: the number reads the same whatever the process's
    // locale (a point, never a comma).
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double number = 0.0;
    // Infinities and NaN are refused, as is text that does not begin with a number.
    if (!(in >> number) || !std::isfinite(number)) throw CDAEError(kDAEUnexpected);
    std::string word;
    in >> word;
    std::string extra;
    // At most one word may follow the number; a third token throws.
    if (in >> extra) throw CDAEError(kDAEUnexpected);

    // A trailing unit is stripped, so with unit "Hz" the word "kHz" leaves "k".
    if (word.size() >= unit_.size() && word.compare(word.size() - unit_.size(), unit_.size(), unit_) == 0) {
        word.resize(word.size() - unit_.size());
    }
    double factor = 1.0;
    if (hasPrefixTable()) {
        // The rest must equal one prefix text of the run exactly, case included; a bare number
        // passes only when the run holds the entry with empty text.
        const SUnitPrefix* entry = prefixBegin_;
        while (entry != prefixEnd_ && word != entry->text) ++entry;
        if (entry == prefixEnd_) throw CDAEError(kDAEUnexpected);
        factor = entry->multiplier;
    } else if (!word.empty()) {
        throw CDAEError(kDAEUnexpected);
    }
    // Example: "2.5 kHz" with unit "Hz" and k in the run gives 2500.
    return factor * number;
}

int32_t CPluginControl_Continuous::GetValueFromString(const char* text) const {
    return ContinuousToControl(ParseContinuousValueText(text));
}

// Any character of any prefix text in the run, or of the unit, is allowed besides digits, point,
// signs and editing keys.
bool CPluginControl_Continuous::IsKeyAcceptable(char key) const {
    if (isDigit(key) || key == '.' || key == '+' || key == '-' || isEditingKey(key)) return true;
    if (hasPrefixTable()) {
        for (const SUnitPrefix* entry = prefixBegin_; entry != prefixEnd_; ++entry) {
            if (contains(entry->text, key)) return true;
        }
    }
    return contains(unit_, key);
}

// ---- Linear, level, linear level ------------------------------------------

CPluginControl_Linear::CPluginControl_Linear(int32_t id, const char* name, double min, double max, double step,
                                             double defaultValue, bool automatable,
                                             const SUnitPrefix* firstPrefix, const SUnitPrefix* lastPrefix)
    : CPluginControl_Continuous(id, name, min, max, defaultValue, automatable, firstPrefix, lastPrefix) {
    // Counts positions from min to max inclusive; min 0, max 10, step 0.5 gives 21. A zero step
    // gives infinity, saturated to INT32_MAX, or NaN when max equals min.
    const double steps = std::trunc((max - min) / step + 1.0);
    // False only for NaN.
    if (!(steps == steps)) {
        numSteps_ = 0;
    } else if (steps >= 2147483647.0) {
        numSteps_ = INT32_MAX;
    } else if (steps <= -2147483648.0) {
        numSteps_ = INT32_MIN;
    } else {
        numSteps_ = static_cast<int32_t>(steps);
    }
    // A virtual call made here dispatches as for a CPluginControl_Linear, since no derived part is
    // built yet.
    SetValue(GetDefaultValue());
}

int32_t CPluginControl_Linear::ContinuousToControl(double value) const {
    return DoubleRangeToLong(value, GetMin(), GetMax());
}

double CPluginControl_Linear::ControlToContinuous(int32_t value) const {
    return LongToDoubleRange(value, GetMin(), GetMax());
}

CPluginControl_Level::CPluginControl_Level(int32_t id, const char* name, double min, double max,
                                           double defaultValue, bool automatable,
                                           const SUnitPrefix* firstPrefix, const SUnitPrefix* lastPrefix)
    : CPluginControl_Continuous(id, name, min, max, defaultValue, automatable, firstPrefix, lastPrefix) {
    // FormatContinuousValueText appends this unit and ParseContinuousValueText strips it.
    unit_ = "dB";
}

// Naming CPluginControl_Continuous here makes it a virtual base built once from this list; the
// Continuous initialisers of Level and Linear are then skipped.
CPluginControl_LinearLevel::CPluginControl_LinearLevel(int32_t id, const char* name, double min, double max,
                                                       double step, double defaultValue, bool automatable,
                                                       const SUnitPrefix* firstPrefix,
                                                       const SUnitPrefix* lastPrefix)
    : CPluginControl_Continuous(id, name, min, max, defaultValue, automatable, firstPrefix, lastPrefix),
      CPluginControl_Level(id, name, min, max, defaultValue, automatable, firstPrefix, lastPrefix),
      CPluginControl_Linear(id, name, min, max, step, defaultValue, automatable, firstPrefix, lastPrefix) {}

// ---- Discrete and on/off ----------------------------------------------------

CPluginControl_Discrete::CPluginControl_Discrete(int32_t id, const char* name, int32_t min, int32_t max,
                                                 int32_t defaultValue, bool automatable)
    : id_(id),
      name_(name != nullptr ? name : ""),
      min_(min),
      max_(max),
      default_(defaultValue),
      automatable_(automatable) {
    // The initial value is the default mapped into the host's control range.
    SetValue(IntRangeToLongOfRange(defaultValue));
}

int32_t CPluginControl_Discrete::IntRangeToLongOfRange(int32_t value) const {
    return IntRangeToLong(value, min_, max_);
}

int32_t CPluginControl_Discrete::ControlToDiscrete(int32_t value) const {
    return LongToIntRange(value, min_, max_);
}

void CPluginControl_Discrete::SetDefaultValue(int32_t value) {
    // Takes a control value and keeps it converted back into min_..max_.
    default_ = ControlToDiscrete(value);
}

int32_t CPluginControl_Discrete::GetNumSteps() const {
    // Computed in 64 bits: min INT32_MIN and max INT32_MAX give 2^32, saturated; min 0 and max 1
    // give 2.
    const int64_t steps = static_cast<int64_t>(max_) - min_ + 1;
    if (steps > INT32_MAX) return INT32_MAX;
    if (steps < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(steps);
}

int32_t CPluginControl_Discrete::GetValueFromString(const char* text) const {
    // "12 dB" reads 12 and text with no leading number reads 0, before mapping to the control
    // range.
    return DiscreteToControl(leadingInteger(text));
}

bool CPluginControl_Discrete::IsKeyAcceptable(char key) const {
    // ':', '|' and '.' may be typed although leadingInteger stops at them.
    return isDigit(key) || key == '.' || key == '+' || key == '-' || key == ':' || key == '|' ||
           isEditingKey(key);
}

void CPluginControl_Discrete::GetNameOfLength(char* destination, int32_t length) const {
    CopyTextLineToFit(destination, name_.c_str(), length);
}

void CPluginControl_Discrete::GetValueString(char* destination, int32_t width, int32_t value) const {
    if (destination == nullptr || width < 0) return;
    char number[24];
    const size_t length = formatInteger(ControlToDiscrete(value), number, sizeof number);
    // A number wider than the field is written as "*" alone; 123 in width 2 shows "*".
    copyValueText(destination, width, length > static_cast<size_t>(width) ? "*" : std::string_view(number, length));
}

CPluginControl_OnOff::CPluginControl_OnOff(int32_t id, const char* name, int32_t defaultValue, bool automatable,
                                           const char* onLabel, const char* offLabel)
    : CPluginControl_Discrete(id, name, 0, 1, defaultValue, automatable) {
    // Both labels must be given; if either is null, both defaults are used.
    const bool given = onLabel != nullptr && offLabel != nullptr;
    copyLabel(onLabel_, given ? onLabel : "On");
    copyLabel(offLabel_, given ? offLabel : "Off");
}

int32_t CPluginControl_OnOff::GetValueFromString(const char* text) const {
    // Only a case-insensitive match of the on label means on; any other text, null included, means
    // off.
    if (text != nullptr && equalIgnoringCase(text, onLabel_)) return DiscreteToControl(1);
    return DiscreteToControl(0);
}

bool CPluginControl_OnOff::IsKeyAcceptable(char key) const {
    // Of letters, only 'n', 'o' and 'O' are accepted.
    return key == 'n' || key == 'o' || key == 'O' || CPluginControl_Discrete::IsKeyAcceptable(key);
}

void CPluginControl_OnOff::GetValueString(char* destination, int32_t width, int32_t value) const {
    const bool on = LongToIntRange(value, 0, 1) == 1;
    // Fields narrower than two characters show 1 or 0 in place of a label.
    if (width < 2) {
        copyValueText(destination, width, on ? "1" : "0");
    } else {
        copyValueText(destination, width, on ? onLabel_ : offLabel_);
    }
}

CPluginControl_Continuous* AsContinuous(CPluginControl* control) {
    // Null when the control is of another kind or is null.
    return dynamic_cast<CPluginControl_Continuous*>(control);
}

CPluginControl_Discrete* AsDiscrete(CPluginControl* control) {
    // Null when the control is of another kind or is null.
    return dynamic_cast<CPluginControl_Discrete*>(control);
}
