// Control views: the model side of one control in a plug-in window. A
// control view is a node of the view tree (found by its view ID) that holds
// a value, a number of steps, a default, a name and the host's highlight,
// and keeps a chain of editors that show and change the value. Editors
// never talk to a process: they ask their control view, which answers from
// its own fields (CControlView) or from the process control it is attached
// to (CProcessControlView, class "ProcessControl").
//
// Host user-interface thread only; nothing is locked. Description errors
// are thrown as CDAEError (-7053 for a missing group or element, -7400 for
// one of the wrong kind or one too many).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/views/CustomView.h"

class CControlEditor;

// What a process control view asks of the process it is attached to. The
// process implements it (its control operations have these signatures);
// indices are 1-based, an index the process does not know gets the
// process's neutral answer, and results are host error codes.
class IViewControlProcess {
public:
    virtual int32_t GetControlNumSteps(int32_t index, int32_t* steps) = 0;
    virtual int32_t GetControlDefaultValue(int32_t index, int32_t* value) = 0;
    virtual int32_t GetControlValue(int32_t index, int32_t* value) = 0;
    virtual int32_t SetControlValue(int32_t index, int32_t value) = 0;
    // `text` receives a length-prefixed string of at most `width` characters.
    virtual int32_t GetControlValueString(int32_t index, int32_t value, char* text, int32_t width) = 0;
    // `text` is a C string.
    virtual int32_t GetControlValueFromString(int32_t index, int32_t* value, char* text) = 0;
    virtual int32_t IsControlKeyAcceptable(int32_t index, int16_t character, char* answer) = 0;
    // The host learns that the user holds, respectively lets go of, the
    // control; touches nest.
    virtual int32_t BeginControlTouch(int32_t index) = 0;
    virtual int32_t EndControlTouch(int32_t index) = 0;
    // Serves the host's pending automation traffic.
    virtual void DoIdle() = 0;

protected:
    ~IViewControlProcess() = default;
};

// Capacity of a control view's name: a length byte and 63 characters.
constexpr size_t kControlNameCapacity = 64;
// The host request a process control view makes on every idle pass.
constexpr int16_t kIdleHostRequest = 16;

class CControlView : public CCustomView {
public:
    // One step, value 0x80000000 (the bottom of the range), default 0, no
    // name, not highlighted, no editors.
    CControlView() = default;

    // ---- the value ------------------------------------------------------------
    // Fewer than 2 steps means continuous.
    virtual int32_t GetNumSteps();
    virtual int32_t GetDefaultValue();
    virtual int32_t GetValue();
    virtual void SetValue(int32_t value);
    // Copies the name (length-prefixed) into `name`, which holds
    // kControlNameCapacity bytes.
    virtual void GetName(unsigned char* name);
    // `text` receives a length-prefixed string of at most `maxLength`
    // characters: here the value's upper 16 bits in decimal.
    virtual void GetValueString(int32_t value, unsigned char* text, int32_t maxLength);
    // Parses a length-prefixed text; here the value is always 0 and the
    // answer 0.
    virtual int32_t GetValueFromString(int32_t* value, const unsigned char* text);
    virtual void IsKeyAcceptable(int16_t character, char* acceptable);

    // ---- the host's highlight ---------------------------------------------------
    // A changed flag is stored and every editor redrawn; the same flag does
    // nothing.
    virtual void SetHighlighted(bool on);
    // Stores the colour and the second value, and copies the text (at most
    // kHighlightTextCapacity - 1 characters; null is empty). The editors are
    // redrawn only when the colour or the second value changed.
    virtual void SetHighlightInfo(int16_t colour, int16_t second, const char* text);
    bool IsHighlighted() const override;
    // Null outputs are skipped.
    void GetHighlightInfo(int16_t* colour, int16_t* second, char* text) const override;

    bool IsProcessControlView() const override;
    // The custom view's group, then one of a name, the number of steps, the
    // initial value and optionally the default (0 when absent).
    void ReadDescription(SViewDescParser& parser) override;

    // ---- editors ------------------------------------------------------------------
    // Every editor of the chain, first to last, refreshes itself from the
    // value.
    void UpdateEditors();
    // Appends `editor` (null is ignored), binds it to this view, clears its
    // link and has it refresh itself. An editor bound to some view already
    // is refused (-7400) and nothing changes.
    void AttachEditor(CControlEditor* editor);
    // Takes `editor` out of the chain when it is in it (null is ignored),
    // and unbinds it and clears its link in any case.
    void DetachEditor(CControlEditor* editor);
    CControlEditor* GetFirstEditor() const { return editors; }

    // ---- steps ----------------------------------------------------------------------
    // Positions 0 to n - 1 of the current value; with an odd number of
    // steps the value 0 is exactly the middle one, both ways.
    int32_t GetStepIndex();
    int32_t StepIndexToValue(int32_t index);
    void SetStepIndex(int32_t index);

protected:
    void RedrawEditors();

    CControlEditor* editors = nullptr;
    int32_t numSteps = 1;
    int32_t value = INT32_MIN;
    int32_t defaultValue = 0;
    unsigned char name[kControlNameCapacity] = {};
    bool highlighted = false;
    int16_t highlightColour = 0;
    int32_t highlightSecond = 0;
    char highlightText[kHighlightTextCapacity] = {};
};

// A control view attached to one control of a process while the window is
// open; detached it behaves as a plain control view.
class CProcessControlView : public CControlView {
public:
    CProcessControlView() = default;

    // Binds the view to `process`'s control `index` (null and 0 detach).
    // With a process the control's value is read into the view; with
    // `refresh` the editors then refresh themselves.
    void AttachToProcess(IViewControlProcess* process, int32_t index, bool refresh);
    IViewControlProcess* GetProcess() const { return process; }
    // The 1-based control index; 0 when never attached or detached.
    int32_t GetAttachedIndex() const { return controlIndex; }

    // Attached, each asks the process; detached, the view's own fields.
    int32_t GetNumSteps() override;
    int32_t GetDefaultValue() override;
    int32_t GetValue() override;
    // Stores the value; attached, the process is given it too.
    void SetValue(int32_t value) override;
    void GetValueString(int32_t value, unsigned char* text, int32_t maxLength) override;
    int32_t GetValueFromString(int32_t* value, const unsigned char* text) override;
    void IsKeyAcceptable(int16_t character, char* acceptable) override;

    bool IsProcessControlView() const override;
    // Attached, lets the process serve the host's automation traffic; then
    // sends the host request kIdleHostRequest when the host gave its
    // callback, and idles the subviews.
    void Idle(int32_t value) override;

private:
    IViewControlProcess* process = nullptr;
    int32_t controlIndex = 0;
};

// The factory of the class "ProcessControl".
CCustomView* NewProcessControlView();
