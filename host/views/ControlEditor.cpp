/*
 * Passes each editor operation to the bound control view when there is one, and otherwise falls
 * back to the editor's own value or fixed defaults. ReadDescription stores the control view ID.
 * ResolveLinks later uses that ID to bind the editor, searching up through the ancestors and
 * creating a process control view when none matches. ReleaseLinks undoes the binding. Click frames
 * a mouse-down with the bound process's touch and release, and the mouse loops keep idling while
 * the button is held.
 */
#include "host/views/ControlEditor.h"

#include <memory>

#include "host/core/DAEError.h"
#include "platform/mac/MacEvents.h"

// ---- editor operations -------------------------------------------------------------

int32_t CControlEditor::GetDefaultValue() { return controlView ? controlView->GetDefaultValue() : 0; }

void CControlEditor::SetValue(int32_t value) {
    if (controlView) controlView->SetValue(value);
    else localValue = value;
}

void CControlEditor::UpdateFromControl() {}
void CControlEditor::InvalidateFromControl() {}

mac::Point CControlEditor::GetCenter() {
    mac::Rect r{};
    GetViewRect(&r);
    // The point is built vertical first, then horizontal: a rectangle with top 10, bottom 30, left
    // 0 and right 100 gives (20, 50).
    return mac::Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

// ---- the value through the control view ------------------------------------------------

int32_t CControlEditor::GetNumSteps() { return controlView ? controlView->GetNumSteps() : 1; }
int32_t CControlEditor::GetValue() { return controlView ? controlView->GetValue() : localValue; }
int32_t CControlEditor::GetStepIndex() { return controlView ? controlView->GetStepIndex() : 0; }
int32_t CControlEditor::StepIndexToValue(int32_t index) {
    return controlView ? controlView->StepIndexToValue(index) : 0;
}
void CControlEditor::SetStepIndex(int32_t index) {
    if (controlView) controlView->SetStepIndex(index);
}

void CControlEditor::SetControlView(CControlView* view) {
    ThrowIfFalse(!(controlView && view));
    controlView = view;
}

IViewControlProcess* CControlEditor::BoundProcess(int32_t* index) const {
    if (!controlView || !controlView->IsProcessControlView()) return nullptr;
    // The static_cast rests on IsProcessControlView having answered true; the index is written
    // even when GetProcess answers null, so callers must test the returned pointer.
    const auto* processView = static_cast<const CProcessControlView*>(controlView);
    *index = processView->GetAttachedIndex();
    return processView->GetProcess();
}

void CControlEditor::IdleControlView() {
    if (controlView) controlView->Idle(0);
}

// ---- view operations ----------------------------------------------------------------------

void CControlEditor::GetControlIndex(int32_t* index) const {
    if (!index || !controlView || !controlView->IsProcessControlView()) return;
    *index = static_cast<const CProcessControlView*>(controlView)->GetAttachedIndex();
}

bool CControlEditor::IsHighlighted() const { return controlView && controlView->IsHighlighted(); }

void CControlEditor::GetHighlightInfo(int16_t* colour, int16_t* second, char* text) const {
    if (controlView) return controlView->GetHighlightInfo(colour, second, text);
    if (second) *second = 0;
    if (text) text[0] = '\0';
}

void CControlEditor::ResolveLinks() {
    bool named = true;
    // The ID names a control only when it differs from every entry of kNoControlIDs; 'NoID', for
    // example, leaves named false and the editor unbound.
    for (uint32_t none : kNoControlIDs) named = named && controlViewID != none;
    // Links are resolved once over a built tree; an editor bound already
    // keeps its control view.
    if (named && !controlView && GetSuperview()) {
        CPlugInView* found = nullptr;
        CPlugInView* root = this;
        // The walk stops searching once a match is found but still climbs to the top, so root ends
        // at the topmost view for the fallback below.
        for (CPlugInView* above = GetSuperview(); above; above = above->GetSuperview()) {
            if (!found) found = above->FindSubviewByID(controlViewID);
            root = above;
        }
        if (!found) {
            // No description names the control: it gets a control view of
            // its own, with no rectangle, as the root's last child, which
            // the process attaches like any other.
            if (CPlugInView* first = root->GetFirstSubview()) {
                // When the root has no subview nothing is created and the editor stays unbound;
                // the unique_ptr holds the new view until AppendSibling has placed it, and it is
                // initialized only after it is in the tree.
                auto created = std::make_unique<CProcessControlView>();
                created->SetID(controlViewID);
                first->AppendSibling(created.get());
                found = created.release();
                found->Initialize();
            }
        }
        // A null or non-control result makes the cast null, so no binding happens.
        if (auto* control = dynamic_cast<CControlView*>(found)) control->AttachEditor(this);
    }
    CCustomView::ResolveLinks();
}

void CControlEditor::ReleaseLinks() {
    if (CControlView* bound = controlView) {
        bound->DetachEditor(this);
        controlView = nullptr;
    }
    CCustomView::ReleaseLinks();
}

void CControlEditor::Click(const mac::EventRecord& event) {
    int32_t index = 0;
    IViewControlProcess* touched = nullptr;
    if (event.what == mac::mouseDown) {
        touched = BoundProcess(&index);
        if (touched) touched->BeginControlTouch(index);
    }
    // Only the click's own touch is released, so the host's count of
    // touches stays balanced whatever the event was and however the
    // tracking ends.
    struct Release {
        IViewControlProcess* process;
        int32_t index;
        ~Release() {
            if (process) process->EndControlTouch(index);
        }
    } release{touched, index};

    // Option-click skips CCustomView::Click; the wait idles only the control view, and the touch
    // is still released on return.
    if (event.modifiers & mac::optionKey) {
        SetValue(GetDefaultValue());
        while (mac::StillDown()) IdleControlView();
        return;
    }
    CCustomView::Click(event);
    while (mac::StillDown()) {
        Idle(0);
        int32_t ignored = 0;
        // BoundProcess is asked again on each pass and its index is ignored; the editor idles
        // first, then the process.
        if (IViewControlProcess* process = BoundProcess(&ignored)) process->DoIdle();
    }
}

void CControlEditor::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    // This ID is what ResolveLinks later searches the view tree for.
    controlViewID = group.RequireToken(kViewTokenOSType).osType();
    group.ExpectGroupEnd();
}
