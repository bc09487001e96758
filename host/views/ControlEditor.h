// The base of every control editor (slider, dial and the others): the
// visible, interactive side of one control. An editor names the control
// view it edits by four-character ID in its description, binds itself to
// it when the tree resolves its links, and from then on reads and writes
// the value only through that control view; unbound it keeps a value of its
// own. Every click on it is framed by the host's automation touch and
// release when it edits a process control, and Option-click restores the
// default value.
//
// Host user-interface thread only; nothing is locked. Mouse loops poll
// StillDown and idle the control view, so host automation traffic keeps
// flowing while the button is held.
#pragma once

#include <cstdint>

#include "host/views/ControlView.h"
#include "host/views/CustomView.h"

// Control view IDs that name no control view: an editor with one of them
// is never bound.
constexpr uint32_t kNoControlIDs[] = {fourCC("NONE"), fourCC("NoID"), fourCC("NoId")};

class CControlEditor : public CCustomView {
public:
    CControlEditor() = default;

    // ---- editor operations ----------------------------------------------------
    // Bound: the control view's; unbound: 0.
    virtual int32_t GetDefaultValue();
    // Bound: the control view's SetValue; unbound: the editor's own value.
    virtual void SetValue(int32_t value);
    // Redraws the editor's look for the current value at once; nothing here.
    virtual void UpdateFromControl();
    // Brings the look up to date through invalidation; nothing here.
    virtual void InvalidateFromControl();
    // The point that stands for the current value; here the centre of the
    // view rectangle.
    virtual mac::Point GetCenter();

    // ---- view operations -------------------------------------------------------
    // Bound to a process control view: its control index; otherwise the
    // output is left as it was.
    void GetControlIndex(int32_t* index) const override;
    // Bound: the control view's highlight; unbound: none (second 0, empty
    // text, the colour left as it was).
    bool IsHighlighted() const override;
    void GetHighlightInfo(int16_t* colour, int16_t* second, char* text) const override;
    // Binds to the nearest view with the editor's control view ID (searched
    // below each ancestor in turn, up to the root). When no view in the tree
    // has it, a process control view with that ID is made the root's last
    // child. A view found that is not a control view leaves the editor
    // unbound. Then the subviews resolve theirs.
    void ResolveLinks() override;
    // Detaches from the control view, then the subviews release theirs.
    void ReleaseLinks() override;
    // A mouse-down on a process control touches it first; Option-click
    // sets the default and waits for the button, any other click tracks;
    // the release follows only the click's own touch (also when tracking
    // throws).
    void Click(const mac::EventRecord& event) override;
    // The custom view's group, then one holding only the control view's ID.
    void ReadDescription(SViewDescParser& parser) override;

    // ---- the value through the control view ----------------------------------------
    // Unbound: 1 step, the editor's own value, index 0, and step values 0.
    int32_t GetNumSteps();
    int32_t GetValue();
    int32_t GetStepIndex();
    int32_t StepIndexToValue(int32_t index);
    void SetStepIndex(int32_t index);

    // ---- binding ------------------------------------------------------------------------
    // Binds to `view`, or unbinds with null; binding while bound is -7400.
    void SetControlView(CControlView* view);
    CControlView* GetControlView() const { return controlView; }
    CControlEditor* GetNextEditor() const { return nextEditor; }
    void SetNextEditor(CControlEditor* editor) { nextEditor = editor; }
    uint32_t GetControlViewID() const { return controlViewID; }
    void SetControlViewID(uint32_t id) { controlViewID = id; }

protected:
    // The process control view's process and index while bound to one that
    // is attached; null otherwise.
    IViewControlProcess* BoundProcess(int32_t* index) const;
    // Idles the bound control view (when bound).
    void IdleControlView();

private:
    uint32_t controlViewID = kNoViewID;
    CControlView* controlView = nullptr;
    int32_t localValue = 0;
    CControlEditor* nextEditor = nullptr;
};
