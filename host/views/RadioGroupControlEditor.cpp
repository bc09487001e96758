/*
 * Maps the control's step index to the subview at that position. GetButton walks the sibling
 * chain, and UpdateFromControl moves the hilite from currentButton to that step's button.
 * TrackMouse turns the mouse position into a step and hands it to SetStepIndex. DrawSelf draws
 * only the optional highlight frame, and ReadDescription switches that frame on.
 */
#include "host/views/RadioGroupControlEditor.h"

#include "host/core/DAEError.h"
#include "host/core/ProcessGroupInterface.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacTextEdit.h"

namespace {

// Length-prefixed string, the form RelString compares.
constexpr unsigned char kEnableHighlightOption[] = "\x0F" "EnableHighlight";

}  // namespace

CPlugInView* CRadioGroupControlEditor::GetButton(int32_t index) const {
    if (index < 0) return nullptr;
    CPlugInView* button = GetFirstSubview();
    // Walking the sibling chain stops early when it runs out, so an index past the last button
    // yields null.
    for (int32_t i = 0; button && i < index; ++i) button = button->GetNextSibling();
    return button;
}

void CRadioGroupControlEditor::TrackMouse(const mac::EventRecord&, bool synthetic) {
    mac::Rect visible{};
    GetVisibleRect(&visible);
    do {
        mac::Point where{};
        mac::GetMouse(&where);
        // Leaving the visible rectangle ends tracking, even for a held synthetic click.
        if (!mac::PtInRect(where, &visible)) return;
        int32_t step = 0;
        CPlugInView* button = GetFirstSubview();
        for (; button; button = button->GetNextSibling(), ++step) {
            const mac::Rect r = button->GetRect();
            if (mac::PtInRect(where, &r)) break;
        }
        // The mouse over no button, or over a button beyond the control's step count, selects
        // nothing.
        if (!button || step >= GetNumSteps()) return;
        // A step is selected only when the button under the mouse differs from the one
        // UpdateFromControl last hilited.
        if (button != currentButton) {
            SetStepIndex(step);
            if (gProcessGroup) gProcessGroup->YieldToEvents();
        }
    } while (synthetic && mac::StillDown());
}

void CRadioGroupControlEditor::UpdateFromControl() {
    CPlugInView* button = GetButton(GetStepIndex());
    // When the hilite is already right, nothing is redrawn.
    if (button == currentButton) return;
    // Either may be missing: no button hilited yet, or a step without one.
    if (currentButton) currentButton->SetHilite(false);
    if (button) button->SetHilite(true);
    currentButton = button;
}

// The hilite change is the same whether redrawing now or later.
void CRadioGroupControlEditor::InvalidateFromControl() { UpdateFromControl(); }

mac::Point CRadioGroupControlEditor::GetCenter() {
    const CPlugInView* button = GetButton(GetStepIndex());
    if (!button) return CControlEditor::GetCenter();
    const mac::Rect r = button->GetRect();
    // The sums are computed in int before the halving, so they cannot wrap in 16 bits.
    return mac::Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

void CRadioGroupControlEditor::DrawSelf(const mac::Rect*) {
    if (!highlightEnabled) return;
    mac::Rect r{};
    GetViewRect(&r);
    if (IsHighlighted()) {
        int16_t code = 0, second = 0;
        char ignored[kHighlightTextCapacity] = {};
        GetHighlightInfo(&code, &second, ignored);
        // Codes 0 to 3 pick their colour; any other code, negative ones included, uses index 2.
        const mac::RGBColor& frame = code >= 0 && code < 4 ? kRadioFrameColors[code] : kRadioFrameColors[2];
        mac::RGBColor saved{};
        mac::GetForeColor(&saved);
        mac::RGBForeColor(&frame);
        mac::FrameRect(&r);
        mac::RGBForeColor(&saved);
        // The flag lets the next unhighlighted draw invalidate just once. After that, DrawSelf
        // does nothing until the highlight returns.
        highlightFrameShown = true;
    } else if (highlightFrameShown) {
        highlightFrameShown = false;
        Invalidate();
    }
}

void CRadioGroupControlEditor::ReadDescription(SViewDescParser& parser) {
    CControlEditor::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    while (const SViewDescToken* token = group.NextToken()) {
        ThrowIfFalse(token->kind == kViewTokenString);
        // Both sensitivity flags are true, so only an exact, case- and diacritic-sensitive match
        // enables the frame; other strings are accepted and ignored.
        if (mac::RelString(token->string, kEnableHighlightOption, true, true) == 0) highlightEnabled = true;
    }
}

CCustomView* NewRadioGroupControlEditor() { return new CRadioGroupControlEditor; }
