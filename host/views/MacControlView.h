// Views that carry a Control Manager control of the window: push buttons,
// check boxes, radio buttons and controls made from 'CNTL' resources. The
// view makes its control, hidden, when the tree receives the window's port,
// shows it at its first drawing and redraws it afterwards, tracks clicks in
// it, moves it with the view and disposes of it when the port goes. A click
// only tracks: these views never read a control's value, and only a radio
// button sets one, to show its hilite as its dot (a radio group hilites the
// button of its control's step).
//
// Host user-interface thread only; nothing is locked. Failures are thrown
// as CDAEError (-7053 missing, -7400 a condition that does not hold).
#pragma once

#include <cstdint>
#include <string>

#include "host/views/CustomView.h"
#include "platform/mac/MacControls.h"

class CMacControlView : public CCustomView {
public:
    // Titles keep at most this many characters (a control's title is
    // length-prefixed).
    static constexpr size_t kMaxTitleLength = 255;

    // No control, empty title, minimum 0, maximum 1, value 0.
    CMacControlView() = default;
    // Disposes of the control when one exists.
    ~CMacControlView() override;

    // The base operation, then: with a port, the control is made (hidden)
    // for the port's window, an earlier one being disposed of first (-7053
    // when none could be made; the view keeps its port without a control);
    // without one, the control is disposed of.
    void SetGrafPort(mac::CGrafPtr port) override;
    // Moves the view, then its control to the view's new top-left corner.
    void Offset(int16_t dh, int16_t dv) override;
    // The first drawing after a control is made shows it; later ones redraw
    // it. Nothing without a control (and no plate).
    void DrawSelf(const mac::Rect* area) override;
    // Tracks the mouse in the control (ClickControl).
    void Click(const mac::EventRecord& event) override;
    // After the CCustomView group, one group: the title (a string), then the
    // minimum, the maximum and the value (integers, their low 16 bits),
    // nothing after. -7053 for a missing group or element, -7400 for one of
    // another kind or one left over.
    void ReadDescription(SViewDescParser& parser) override;

    // The control definition NewControl makes; this base class has none
    // (-7400), so a bare CMacControlView makes no control.
    virtual int16_t GetProcID();
    // Makes the control for the view's port: hidden, at the view's
    // rectangle, with the view's title, value, minimum and maximum and the
    // view as its reference value. Null when it cannot be made.
    virtual mac::ControlRef CreateControl();

    // The part code TrackControl answers for a click at the event's point;
    // 0 without a control.
    int16_t ClickControl(const mac::EventRecord& event);

    // The first kMaxTitleLength characters become the title.
    void SetTitle(const std::string& title);
    void SetTitle(const unsigned char* title);   // length-prefixed; null: empty
    const std::string& GetTitle() const { return title; }
    void SetMinimum(int16_t value) { minimum = value; }
    void SetMaximum(int16_t value) { maximum = value; }
    void SetValue(int16_t value) { initialValue = value; }
    int16_t GetMinimum() const { return minimum; }
    int16_t GetMaximum() const { return maximum; }
    int16_t GetValue() const { return initialValue; }
    mac::ControlRef GetControl() const { return control; }
    bool IsShowPending() const { return showPending; }

private:
    void DisposeOwnControl();

    mac::ControlRef control = nullptr;
    std::string title;
    int16_t minimum = 0;
    int16_t maximum = 1;
    int16_t initialValue = 0;
    bool showPending = true;
};

class CButtonView : public CMacControlView {
public:
    // The factory of the class "Button".
    static CCustomView* New();
    int16_t GetProcID() override;
};

class CCheckBoxView : public CMacControlView {
public:
    // The factory of the class "CheckBox".
    static CCustomView* New();
    int16_t GetProcID() override;
};

class CRadioButtonView : public CMacControlView {
public:
    // The factory of the class "RadioButton".
    static CCustomView* New();
    int16_t GetProcID() override;
    // The hilite is the button's selection: hilited, its value becomes 1
    // (the dot shows), else 0; the control, when there is one, takes the
    // value and the view redraws. A control made later starts with it.
    void SetHilite(bool hilite) override;
};

// A control made from a 'CNTL' resource of the plug-in, placed at the view's
// top-left corner with the resource's size, which becomes the view's.
class CResControlView : public CMacControlView {
public:
    // Minimum, maximum and value 0 (the resource brings its own); no ID.
    CResControlView();

    void SetCNTLID(int16_t id) { cntlID = id; }
    int16_t GetCNTLID() const { return cntlID; }
    // -7400 without an ID, -7053 when the resource is missing or makes no
    // control.
    mac::ControlRef CreateControl() override;

private:
    int16_t cntlID = -1;
};
