/*
 * Wraps a Control Manager control in a custom view. Giving the view a port makes the control
 * through the virtual CreateControl, which resource controls override and whose definition comes
 * from GetProcID. The control starts hidden, so the first DrawSelf shows it and later ones redraw
 * it. Offset keeps the control at the view's top-left corner, and Click hands the mouse to
 * TrackControl. The title, range and value, set directly or read from a description, reach a
 * control only when the next one is made.
 */
#include "host/views/MacControlView.h"

#include <algorithm>
#include <cstring>

#include "host/core/DAEError.h"
#include "platform/mac/MacToolbox.h"

// ---- the control's life ---------------------------------------------------------

CMacControlView::~CMacControlView() { DisposeOwnControl(); }

void CMacControlView::DisposeOwnControl() {
    // The pointer is cleared after disposal, so the destructor and a later SetGrafPort can both
    // call this without disposing of the same control twice.
    if (control) mac::DisposeControl(control);
    control = nullptr;
}

void CMacControlView::SetGrafPort(mac::CGrafPtr newPort) {
    CCustomView::SetGrafPort(newPort);
    // A port given while a control exists replaces the control: the earlier
    // one is disposed of, not left to the window.
    DisposeOwnControl();
    // A null port only removes the control; no new one is made until a port comes again.
    if (!newPort) return;
    control = CreateControl();
    ThrowIfNil(control);
    // NewControl made the control invisible, so the next DrawSelf must show it rather than only
    // redraw it.
    showPending = true;
}

mac::ControlRef CMacControlView::CreateControl() {
    mac::Rect r{};
    GetViewRect(&r);
    unsigned char pascal[kMaxTitleLength + 1];
    // The title never exceeds kMaxTitleLength (255), so its length fits the leading byte; "OK"
    // becomes the bytes 2, 'O', 'K'.
    pascal[0] = static_cast<unsigned char>(title.size());
    std::memcpy(pascal + 1, title.data(), title.size());
    const int16_t procID = GetProcID();
    // The view pointer goes in as the control's reference value, and the control is created
    // invisible.
    return mac::NewControl(mac::GetWindowFromPort(GetGrafPort()), &r, pascal, false, initialValue, minimum, maximum,
                           procID, reinterpret_cast<intptr_t>(this));
}

int16_t CMacControlView::GetProcID() {
    // The base class has no control definition and always throws -7400 here; each standard control
    // overrides it.
    ThrowIfFalse(false);
    return 0;
}

// ---- drawing, clicks and moves ----------------------------------------------------

void CMacControlView::DrawSelf(const mac::Rect*) {
    if (!control) return;
    if (showPending) {
        mac::ShowControl(control);
        showPending = false;
    } else {
        mac::Draw1Control(control);
    }
}

int16_t CMacControlView::ClickControl(const mac::EventRecord& event) {
    if (!control) return 0;
    return mac::TrackControl(control, event.where, nullptr);
}

void CMacControlView::Click(const mac::EventRecord& event) { ClickControl(event); }

void CMacControlView::Offset(int16_t dh, int16_t dv) {
    CCustomView::Offset(dh, dv);
    if (!control) return;
    mac::Rect r{};
    GetViewRect(&r);
    mac::MoveControl(control, r.left, r.top);
}

// ---- values ------------------------------------------------------------------------

void CMacControlView::SetTitle(const std::string& text) { title = text.substr(0, kMaxTitleLength); }

void CMacControlView::SetTitle(const unsigned char* text) {
    if (!text) {
        title.clear();
        return;
    }
    // The first byte is the count of characters that follow; at most 255, so no cut to
    // kMaxTitleLength is needed.
    title.assign(reinterpret_cast<const char*>(text + 1), text[0]);
}

void CMacControlView::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    unsigned char text[256];
    CopyTokenString(group.RequireToken(kViewTokenString), text);
    // Only the low 16 bits are kept: an integer of 65537 becomes 1.
    const int16_t low = static_cast<int16_t>(group.RequireToken(kViewTokenInteger).integer);
    const int16_t high = static_cast<int16_t>(group.RequireToken(kViewTokenInteger).integer);
    const int16_t value = static_cast<int16_t>(group.RequireToken(kViewTokenInteger).integer);
    group.ExpectGroupEnd();
    // Title and range change only after the group has been read to its end, so a group that throws
    // leaves them as they were.
    SetTitle(text);
    minimum = low;
    maximum = high;
    initialValue = value;
}

// ---- the standard controls -----------------------------------------------------------

CCustomView* CButtonView::New() { return new CButtonView; }
int16_t CButtonView::GetProcID() { return mac::pushButProc; }

CCustomView* CCheckBoxView::New() { return new CCheckBoxView; }
int16_t CCheckBoxView::GetProcID() { return mac::checkBoxProc; }

CCustomView* CRadioButtonView::New() { return new CRadioButtonView; }
int16_t CRadioButtonView::GetProcID() { return mac::radioButProc; }

void CRadioButtonView::SetHilite(bool on) {
    if (on == GetHilite()) return;
    // The stored value is set first, so a control made later starts with the dot matching the
    // hilite.
    SetValue(on ? 1 : 0);
    if (GetControl()) mac::SetControlValue(GetControl(), GetValue());
    CMacControlView::SetHilite(on);
}

// ---- controls from resources -----------------------------------------------------------

CResControlView::CResControlView() {
    // Zero here is only a placeholder, because GetNewControl takes the range and value from the
    // resource.
    SetMinimum(0);
    SetMaximum(0);
    SetValue(0);
}

mac::ControlRef CResControlView::CreateControl() {
    // -1 means no ID was set, which throws -7400 before any resource file is switched.
    ThrowIfFalse(cntlID != -1);
    const mac::WindowRef window = mac::GetWindowFromPort(GetGrafPort());
    const int16_t file = UseResourceFile();
    mac::ControlRef made = mac::GetNewControl(cntlID, window);
    // The resource file is restored before the nil check, so a missing control does not leave the
    // plug-in's file current.
    RestoreResourceFile(file);
    ThrowIfNil(made);
    mac::Rect r{};
    GetViewRect(&r);
    mac::Rect bounds{};
    mac::GetControlBounds(made, &bounds);
    mac::MoveControl(made, r.left, r.top);
    mac::GetControlBounds(made, &bounds);
    // The view takes the control's bounds: a view at top 20, left 30 with a 'CNTL' 20 high and 80
    // wide ends as {20, 30, 40, 110}.
    SetViewRect(bounds);
    return made;
}
