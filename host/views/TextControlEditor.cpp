/*
 * Makes a static text label an editable field for a control view's value. CTextEditEditor owns the
 * TextEdit record and the keyboard: keys the control accepts are typed and mark the text modified,
 * while the arrow keys step the value instead. CTextControlEditor finds its 'text' subview in
 * ResolveLinks and opens the record over it with OpenLabelEditRecord. At EndFocus it either parses
 * the typed text into a value or puts the value text back through UpdateFromControl. Draw draws
 * the subviews first and the record last, over the label.
 */
#include "host/views/TextControlEditor.h"

#include <algorithm>
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/PStrings.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"

namespace {

// Black on white while a record is drawn, the port's colours put back after.
class RecordColors {
public:
    // The SavedColors member is built before this body runs, so it saves the port's colours as
    // they were before black on white is set, and restores them when the object goes.
    RecordColors() {
        mac::ForeColor(mac::blackColor);
        mac::BackColor(mac::whiteColor);
    }

private:
    SavedColors saved;
};

}  // namespace

// ---- the keyboard side ------------------------------------------------------------------

CTextEditEditor::~CTextEditEditor() { mac::TEDispose(editRecord); }

void CTextEditEditor::CloseRecord() {
    // Does nothing without a record, so callers may reach it with no record open.
    if (!editRecord) return;
    mac::TEDeactivate(editRecord);
    mac::TEDispose(editRecord);
    editRecord = nullptr;
}

void CTextEditEditor::Activate() { SetOwnActiveFlag(true, editRecord != nullptr); }
void CTextEditEditor::Deactivate() { SetOwnActiveFlag(false, editRecord != nullptr); }

int32_t CTextEditEditor::HandleKey(int16_t key, uint8_t* handled) {
    uint8_t taken = 0;
    CControlView* control = GetControlView();
    // Nothing is taken without both a record and a bound control.
    if (editRecord && control) {
        char acceptable = 0;
        // Acceptability is checked first, so an arrow key the control accepts is typed rather than
        // stepping the value.
        control->IsKeyAcceptable(key, &acceptable);
        taken = acceptable ? 1 : 0;
        if (taken) {
            const RecordColors colors;
            mac::TEKey(key, editRecord);
            modified = true;
            mac::Rect visible{};
            GetVisibleRect(&visible);
            mac::TEUpdate(&visible, editRecord);
        } else if (key == kTextFieldUpArrow || key == kTextFieldDownArrow) {
            // reverse swaps the directions. Example: at index 5 of 10 without reverse, up gives 6.
            // At index 9 the index stays, but the key is still taken.
            const bool up = (key == kTextFieldUpArrow) != reverse;
            const int32_t index = GetStepIndex();
            if (up && index < GetNumSteps() - 1) SetStepIndex(index + 1);
            else if (!up && index > 0) SetStepIndex(index - 1);
            taken = 1;
            // modified is cleared, so an EndFocus right after stepping commits no text typed
            // before it.
            modified = false;
        }
    }
    if (handled) *handled = taken;
    return 0;
}

// Only closes the record; committing is the field subclass's job.
void CTextEditEditor::EndFocus(bool) { CloseRecord(); }

bool CTextEditEditor::CanFocus() { return true; }

void CTextEditEditor::TrackMouse(const mac::EventRecord& event, bool) {
    const SavedTextState textState;
    mac::TextMode(mac::srcXor);
    // Uses the label constants rather than a text view's face, and sets no face.
    mac::TextFont(kStaticTextFont);
    mac::TextSize(kStaticTextSize);
    if (editRecord) mac::TEClick(event.where, (event.modifiers & mac::shiftKey) != 0, editRecord);
    else if (IsActive()) BeginFocus();
}

void CTextEditEditor::Idle(int32_t value) {
    CControlEditor::Idle(value);
    if (editRecord) mac::TEIdle(editRecord);
}

bool CTextEditEditor::IsHighlighted() const { return false; }

void CTextEditEditor::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    // An empty group throws.
    const SViewDescToken* token = group.NextToken();
    ThrowIfNil(token);
    for (; token; token = group.NextToken()) {
        if (token->kind == kViewTokenOSType) {
            SetControlViewID(token->osType());
            continue;
        }
        // Each token must be an OSType or the reverse keyword. If several OSTypes appear, the last
        // one wins.
        ThrowIfFalse(token->kind == kViewTokenKeyword && token->integer == kViewKeywordReverse);
        reverse = true;
    }
}

// ---- the field ------------------------------------------------------------------------------

void CTextControlEditor::SetEditingFace() {
    mac::TextMode(mac::srcXor);
    mac::TextFont(textView ? textView->GetFont() : kStaticTextFont);
    mac::TextSize(textView ? textView->GetFontSize() : kStaticTextSize);
    mac::TextFace(textView ? textView->GetFontStyle() : 0);
}

void CTextControlEditor::BeginFocus() {
    // The field edits the text its text view shows; without one there is
    // nothing to edit.
    if (!textView) return;
    const SavedTextState textState;
    SetEditingFace();
    // A record that is already open is kept.
    if (editRecord) return;
    const ViewDrawingScope drawing(*this);
    mac::Rect r{};
    GetVisibleRect(&r);
    textView->GetTextRect(&r);
    // The record is right-aligned, whatever the label's own justification is.
    OpenLabelEditRecord(*this, *textView, r, mac::teJustRight, editRecord, &savedFore, &savedBack);
    // Cleared so a focus that ends before any typing commits nothing.
    modified = false;
}

void CTextControlEditor::EndFocus(bool accept) {
    // Without a port, the typed text is dropped and the label unhilited; the value text is not
    // rewritten.
    if (!GetGrafPort()) {
        if (textView) textView->SetHilite(false);
        CloseRecord();
        return;
    }
    const SavedTextState textState;
    SetEditingFace();
    if (!editRecord) return;
    CControlView* control = GetControlView();
    const int32_t length = (*editRecord)->teLength;
    // A commit needs non-empty text, typing since the focus began or since the last arrow,
    // acceptance, and a bound control.
    bool commit = length > 0 && modified && accept && control;
    int32_t parsed = 0;
    if (commit) {
        unsigned char typed[256] = {};
        // Only the first 30 characters are parsed. Example: 40 typed characters give a
        // 30-character string.
        const int32_t kept = std::min(length, kTextFieldCommitMax);
        typed[0] = static_cast<unsigned char>(kept);
        std::memcpy(typed + 1, *mac::TEGetText(editRecord), static_cast<size_t>(kept));
        // A non-zero result from the parser means refusal, and the value text is put back below.
        commit = control->GetValueFromString(&parsed, typed) == 0;
    }
    // The record is closed first, so the UpdateFromControl below finds editRecord null and updates
    // only the label.
    CloseRecord();
    mac::RGBForeColor(&savedFore);
    mac::RGBBackColor(&savedBack);
    if (textView) textView->SetHilite(false);
    if (commit) SetValue(parsed);
    else UpdateFromControl();
}

void CTextControlEditor::UpdateFromControl() {
    if (!textView) return;
    unsigned char shown[256] = {};
    // Without a control, shown stays empty and the label is cleared.
    if (CControlView* control = GetControlView()) control->GetValueString(GetValue(), shown, 255);
    unsigned char current[256] = {};
    textView->GetText(current);
    // An equal text leaves the label alone, so nothing is redrawn.
    if (EqualPStrings(shown, current)) return;
    textView->SetText(shown);
    if (!editRecord || !GetGrafPort()) return;
    // What the user was typing gives way to the new value text.
    const ViewDrawingScope drawing(*this);
    const RecordColors colors;
    mac::TESetText(shown + 1, shown[0], editRecord);
    mac::TESetSelect(0, (*editRecord)->teLength, editRecord);
    mac::Rect visible{};
    GetVisibleRect(&visible);
    mac::TEUpdate(&visible, editRecord);
}

void CTextControlEditor::Draw(const mac::Rect* area) {
    // A null area stands for the whole view rectangle.
    const mac::Rect whole = area ? *area : GetRect();
    for (CPlugInView* child = GetFirstSubview(); child; child = child->GetNextSibling()) {
        const mac::Rect r = child->GetRect();
        mac::Rect common{};
        // Each child is drawn only over the part where it meets the area.
        if (mac::SectRect(&r, &whole, &common)) child->Draw(&common);
    }
    // Drawn last, so the record covers the label.
    DrawSelf(&whole);
}

void CTextControlEditor::DrawSelf(const mac::Rect* area) {
    // An inactive field leaves the label showing.
    if (editRecord && IsActive()) mac::TEUpdate(area, editRecord);
}

void CTextControlEditor::ResolveLinks() {
    // The dynamic_cast gives null when the subview is missing or is not a static text view, and
    // the field then has nothing to edit.
    textView = dynamic_cast<CStaticTextView*>(FindSubviewByID(kTextFieldTextID));
    // The label takes the field's rectangle before the base class binds.
    if (textView) textView->SetViewRect(GetRect());
    CControlEditor::ResolveLinks();
}

void CTextControlEditor::ReleaseLinks() {
    textView = nullptr;
    CControlEditor::ReleaseLinks();
}

CCustomView* NewTextControlEditor() { return new CTextControlEditor; }
