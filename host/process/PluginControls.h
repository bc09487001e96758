// The plug-in's controls as the Pro Tools host sees them. Each control has
// an ID, a name (newline-separated variants, longest first), a current host
// control value, a default and a step count, and turns host values into text
// and text into host values. The host's full-range 32-bit value is mapped
// onto each control's own range with the functions of
// host/core/ControlValueMapping.h.
//
// Continuous controls (levels, the VST parameters) work on doubles with a
// unit and an optional run of SI prefixes; discrete ones on integers; on/off
// controls on 0 and 1 with two labels. Number texts are the same in every
// locale. All calls are made on the host's main thread; the current value
// is a plain field the process reads and writes.
#pragma once

#include <cstdint>
#include <string>

// One SI prefix: its text and the factor it stands for.
struct SUnitPrefix {
    const char* text;
    double multiplier;
};

// "f" (1e-15) up to "E" (1e18) in ascending order, "" (1) at index 5.
// Controls take any contiguous run of it.
constexpr int32_t kUnitPrefixCount = 12;
extern const SUnitPrefix gUnitPrefixes[kUnitPrefixCount];

class CPluginControl {
public:
    CPluginControl() = default;
    CPluginControl(const CPluginControl&) = delete;
    CPluginControl& operator=(const CPluginControl&) = delete;
    virtual ~CPluginControl() = default;

    virtual int32_t GetID() const = 0;
    virtual int32_t GetDefaultValue() const = 0;
    // Stores a new default (given as a host value); the current value stays.
    virtual void SetDefaultValue(int32_t value);
    virtual int32_t GetNumSteps() const = 0;
    // Host value for `text`. Continuous controls throw CDAEError(-7401) for a
    // text they cannot read; the others never fail.
    virtual int32_t GetValueFromString(const char* text) const = 0;
    // Whether the host should let the user type `key` into the value field.
    virtual bool IsKeyAcceptable(char key) const = 0;
    // The first name variant no longer than `length` (or the last one, cut)
    // into `destination` of length + 1 bytes.
    virtual void GetNameOfLength(char* destination, int32_t length) const = 0;
    virtual int32_t GetStyle() const = 0;
    virtual int32_t GetKind() const = 0;
    virtual bool IsContinuous() const = 0;
    // The text of host value `value` in at most `width` characters, into
    // `destination` of width + 1 bytes (zero-filled after the text). A
    // negative width or a null destination writes nothing.
    virtual void GetValueString(char* destination, int32_t width, int32_t value) const = 0;
    virtual bool IsAutomatable() const = 0;

    int32_t GetValue() const { return value_; }
    void SetValue(int32_t value) { value_ = value; }

private:
    int32_t value_ = INT32_MIN;
};

// A control over a range of doubles. Subclasses choose how doubles map to
// host values.
class CPluginControl_Continuous : public CPluginControl {
public:
    // The prefix run is [firstPrefix, lastPrefix], both included; a null
    // first (or last) entry means no prefix table.
    CPluginControl_Continuous(int32_t id, const char* name, double min, double max, double defaultValue,
                              bool automatable, const SUnitPrefix* firstPrefix, const SUnitPrefix* lastPrefix);

    int32_t GetID() const override { return id_; }
    int32_t GetDefaultValue() const override { return ContinuousToControl(default_); }
    void SetDefaultValue(int32_t value) override { default_ = ControlToContinuous(value); }
    int32_t GetValueFromString(const char* text) const override;
    bool IsKeyAcceptable(char key) const override;
    void GetNameOfLength(char* destination, int32_t length) const override;
    int32_t GetStyle() const override { return 0; }
    int32_t GetKind() const override { return 0; }
    bool IsContinuous() const override { return true; }
    void GetValueString(char* destination, int32_t width, int32_t value) const override;
    bool IsAutomatable() const override { return automatable_; }

    virtual int32_t ContinuousToControl(double value) const = 0;
    virtual double ControlToContinuous(int32_t value) const = 0;

    double GetContinuousValue() const { return ControlToContinuous(GetValue()); }
    double GetMin() const { return min_; }
    double GetMax() const { return max_; }
    const std::string& GetUnit() const { return unit_; }
    int32_t GetPrecision() const { return precision_; }

    // The value text of `value` in parameter units: the largest prefix of the
    // run strictly below |value|, then the most digits (precision down to 0)
    // that fit `width`, then the unit as far as it fits, or "*" when not even
    // the number does. Written as GetValueString describes.
    void FormatContinuousValueText(char* destination, int32_t width, double value) const;
    // A number, then at most one word: an optional prefix of the run directly
    // followed by the unit or a part of it. Returns the number times the
    // prefix's factor; throws CDAEError(-7401) for anything else, including
    // numbers that are not finite.
    double ParseContinuousValueText(const char* text) const;

protected:
    std::string unit_;

private:
    bool hasPrefixTable() const { return prefixBegin_ != nullptr; }

    int32_t id_;
    std::string name_;
    double min_;
    double max_;
    double default_;
    bool automatable_;
    int32_t precision_ = 1;
    const SUnitPrefix* prefixBegin_ = nullptr;
    const SUnitPrefix* prefixEnd_ = nullptr;
};

// Linear mapping over [min, max] with one step per `step` of the range.
class CPluginControl_Linear : public virtual CPluginControl_Continuous {
public:
    CPluginControl_Linear(int32_t id, const char* name, double min, double max, double step,
                          double defaultValue, bool automatable, const SUnitPrefix* firstPrefix,
                          const SUnitPrefix* lastPrefix);

    int32_t GetNumSteps() const override { return numSteps_; }
    int32_t ContinuousToControl(double value) const override;
    double ControlToContinuous(int32_t value) const override;

private:
    int32_t numSteps_ = 0;
};

// A level control: unit "dB", kind 8.
class CPluginControl_Level : public virtual CPluginControl_Continuous {
public:
    CPluginControl_Level(int32_t id, const char* name, double min, double max, double defaultValue,
                         bool automatable, const SUnitPrefix* firstPrefix, const SUnitPrefix* lastPrefix);

    int32_t GetKind() const override { return 8; }
};

// The concrete continuous control: a linear level.
class CPluginControl_LinearLevel : public CPluginControl_Level, public CPluginControl_Linear {
public:
    CPluginControl_LinearLevel(int32_t id, const char* name, double min, double max, double step,
                               double defaultValue, bool automatable, const SUnitPrefix* firstPrefix,
                               const SUnitPrefix* lastPrefix);
};

// A control over a range of integers.
class CPluginControl_Discrete : public CPluginControl {
public:
    CPluginControl_Discrete(int32_t id, const char* name, int32_t min, int32_t max, int32_t defaultValue,
                            bool automatable);

    int32_t GetID() const override { return id_; }
    int32_t GetDefaultValue() const override { return IntRangeToLongOfRange(default_); }
    void SetDefaultValue(int32_t value) override;
    // max - min + 1, saturated to the int32 range.
    int32_t GetNumSteps() const override;
    // The leading integer of the text (0 when there is none), clamped.
    int32_t GetValueFromString(const char* text) const override;
    bool IsKeyAcceptable(char key) const override;
    void GetNameOfLength(char* destination, int32_t length) const override;
    int32_t GetStyle() const override { return 0; }
    int32_t GetKind() const override { return 0; }
    bool IsContinuous() const override { return false; }
    void GetValueString(char* destination, int32_t width, int32_t value) const override;
    bool IsAutomatable() const override { return automatable_; }

    int32_t GetDiscreteValue() const { return ControlToDiscrete(GetValue()); }
    int32_t ControlToDiscrete(int32_t value) const;
    int32_t DiscreteToControl(int32_t value) const { return IntRangeToLongOfRange(value); }
    int32_t GetMin() const { return min_; }
    int32_t GetMax() const { return max_; }

private:
    int32_t IntRangeToLongOfRange(int32_t value) const;

    int32_t id_;
    std::string name_;
    int32_t min_;
    int32_t max_;
    int32_t default_;
    bool automatable_;
};

// Two states, 0 and 1, shown as the off and on labels.
class CPluginControl_OnOff : public CPluginControl_Discrete {
public:
    static constexpr int32_t kLabelSize = 255;

    // Both labels or neither ("On" and "Off"); labels longer than 254
    // characters are cut.
    CPluginControl_OnOff(int32_t id, const char* name, int32_t defaultValue, bool automatable,
                         const char* onLabel = nullptr, const char* offLabel = nullptr);

    // Either label, whatever the letter case; any other text means off.
    int32_t GetValueFromString(const char* text) const override;
    bool IsKeyAcceptable(char key) const override;
    // The label of the state, or "1" / "0" when width is below 2.
    void GetValueString(char* destination, int32_t width, int32_t value) const override;

    const char* GetOnLabel() const { return onLabel_; }
    const char* GetOffLabel() const { return offLabel_; }

private:
    char onLabel_[kLabelSize] = {};
    char offLabel_[kLabelSize] = {};
};

// Which family a control belongs to (the controls chunk stores continuous
// controls as doubles and discrete ones as integers); null when it is not.
CPluginControl_Continuous* AsContinuous(CPluginControl* control);
CPluginControl_Discrete* AsDiscrete(CPluginControl* control);
