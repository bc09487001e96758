/*
 * Implements the two control views. The base class answers value, steps, default and name from its
 * own fields. The process subclass forwards each of these calls to the attached process's control
 * and falls back to the base when it has no process. Editors form a singly linked chain through
 * their next links: attaching appends, binds and refreshes an editor, and detaching unlinks and
 * unbinds it. Highlight changes redraw the editors, while UpdateEditors has them reread the value.
 * Step helpers map between a step position and a value through the virtual value calls.
 */
#include "host/views/ControlView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "host/core/ProcessGroupInterface.h"
#include "host/views/ControlEditor.h"

// ---- the value ----------------------------------------------------------------------

int32_t CControlView::GetNumSteps() { return numSteps; }
int32_t CControlView::GetDefaultValue() { return defaultValue; }
int32_t CControlView::GetValue() { return value; }
// Only stores the value; editors are not told, so callers run UpdateEditors when a change must
// show.
void CControlView::SetValue(int32_t newValue) { value = newValue; }

void CControlView::GetName(unsigned char* out) {
    // Copies all kControlNameCapacity bytes, not just the used ones, so the caller's buffer must
    // hold that many.
    if (out) std::memcpy(out, name, kControlNameCapacity);
}

void CControlView::GetValueString(int32_t shown, unsigned char* text, int32_t maxLength) {
    if (!text) return;
    char digits[8];
    // The shift keeps the upper 16 bits with sign, so 0x00050000 gives "5" and 0xFFFF0000 gives
    // "-1"; the longest result, "-32768", fits in digits with its terminator.
    const int written = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(shown >> 16));
    // At most six characters; a caller's smaller maximum is still kept.
    const int32_t length = std::clamp<int32_t>(written, 0, std::max<int32_t>(maxLength, 0));
    // The length byte goes first in the output, so `text` needs length + 1 bytes; with maxLength
    // 3, "-32768" becomes "-32".
    std::memcpy(text + 1, digits, static_cast<size_t>(length));
    text[0] = static_cast<unsigned char>(length);
}

int32_t CControlView::GetValueFromString(int32_t* parsed, const unsigned char*) {
    if (parsed) *parsed = 0;
    return 0;
}

void CControlView::IsKeyAcceptable(int16_t, char* acceptable) {
    if (acceptable) *acceptable = 0;
}

// ---- steps ----------------------------------------------------------------------------

int32_t CControlView::GetStepIndex() {
    const int32_t steps = GetNumSteps();
    // Fewer than two steps means a continuous control, which has only position 0.
    if (steps < 2) return 0;
    const int32_t current = GetValue();
    // Value 0 is pinned to the middle position, so with 5 steps it gives 2; other values go
    // through LongToIntRange.
    if (steps % 2 == 1 && current == 0) return steps / 2;
    return LongToIntRange(current, 0, steps - 1);
}

int32_t CControlView::StepIndexToValue(int32_t index) {
    const int32_t steps = GetNumSteps();
    // INT32_MIN is the same bottom-of-range value a new view starts with.
    if (steps <= 1) return INT32_MIN;
    // The reverse of the pin in GetStepIndex: with 5 steps, index 2 gives exactly 0.
    if (steps % 2 == 1 && index == steps / 2) return 0;
    return IntRangeToLong(index, 0, steps - 1);
}

// Goes through the virtual SetValue, so an attached process control view also passes the value to
// its process.
void CControlView::SetStepIndex(int32_t index) { SetValue(StepIndexToValue(index)); }

// ---- highlight ------------------------------------------------------------------------

void CControlView::RedrawEditors() {
    // Update(nullptr) redraws each editor without having it reread the value.
    for (CControlEditor* editor = editors; editor; editor = editor->GetNextEditor()) editor->Update(nullptr);
}

void CControlView::SetHighlighted(bool on) {
    if (on == highlighted) return;
    highlighted = on;
    RedrawEditors();
}

void CControlView::SetHighlightInfo(int16_t colour, int16_t second, const char* text) {
    // The change is judged before storing, so a change in the text alone triggers no redraw.
    const bool changed = colour != highlightColour || second != highlightSecond;
    highlightColour = colour;
    highlightSecond = second;
    // The cap of capacity - 1 keeps room for the terminator, and memmove still works if `text` is
    // highlightText itself.
    const size_t length = text ? strnlen(text, kHighlightTextCapacity - 1) : 0;
    if (length) std::memmove(highlightText, text, length);
    highlightText[length] = '\0';
    if (changed) RedrawEditors();
}

bool CControlView::IsHighlighted() const { return highlighted; }

void CControlView::GetHighlightInfo(int16_t* colour, int16_t* second, char* text) const {
    if (colour) *colour = highlightColour;
    if (second) *second = static_cast<int16_t>(highlightSecond);
    if (text) std::memcpy(text, highlightText, kHighlightTextCapacity);
}

bool CControlView::IsProcessControlView() const { return false; }

// ---- the description ---------------------------------------------------------------

void CControlView::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    unsigned char text[256];
    CopyTokenString(group.RequireToken(kViewTokenString), text);
    // The name is cut to 63 characters, so an 80-character token keeps its first 63.
    const size_t length = std::min<size_t>(text[0], kControlNameCapacity - 1);
    std::memcpy(name + 1, text + 1, length);
    name[0] = static_cast<unsigned char>(length);
    // The tokens must come in this order: name, steps, value, optional default, then the end of
    // the group.
    numSteps = group.RequireToken(kViewTokenInteger).integer;
    // Nothing is attached while the description is read: this only stores.
    SetValue(group.RequireToken(kViewTokenInteger).integer);
    const SViewDescToken* fallback = group.OptionalToken(kViewTokenInteger);
    defaultValue = fallback ? fallback->integer : 0;
    group.ExpectGroupEnd();
}

// ---- editors ----------------------------------------------------------------------------

void CControlView::UpdateEditors() {
    for (CControlEditor* editor = editors; editor; editor = editor->GetNextEditor()) editor->UpdateFromControl();
}

void CControlView::AttachEditor(CControlEditor* editor) {
    if (!editor) return;
    // Throws before the chain or the binding is touched.
    ThrowIfFalse(editor->GetControlView() == nullptr);
    // An unbound editor may still sit in the chain (someone unbound it
    // directly): it is not appended twice, which would close the chain into
    // a loop.
    CControlEditor* last = nullptr;
    bool inChain = false;
    // One walk both finds the tail and tells whether the editor is already linked.
    for (CControlEditor* e = editors; e; e = e->GetNextEditor()) {
        if (e == editor) inChain = true;
        last = e;
    }
    if (!inChain) {
        if (last) last->SetNextEditor(editor);
        else editors = editor;
        // Ends the chain at the new editor, whatever link it carried before.
        editor->SetNextEditor(nullptr);
    }
    editor->SetControlView(this);
    editor->UpdateFromControl();
}

void CControlView::DetachEditor(CControlEditor* editor) {
    if (!editor) return;
    if (editors == editor) {
        // The head case needs no search; otherwise the predecessor is searched for, and an editor
        // not in the chain leaves the chain as it was.
        editors = editor->GetNextEditor();
    } else {
        for (CControlEditor* e = editors; e; e = e->GetNextEditor()) {
            if (e->GetNextEditor() != editor) continue;
            e->SetNextEditor(editor->GetNextEditor());
            break;
        }
    }
    // Unbinding and clearing the link happen even when the editor was not found in the chain.
    editor->SetControlView(nullptr);
    editor->SetNextEditor(nullptr);
}

// ---- process control views ----------------------------------------------------------

void CProcessControlView::AttachToProcess(IViewControlProcess* attached, int32_t index, bool refresh) {
    process = attached;
    controlIndex = index;
    if (process) {
        int32_t current = 0;
        // The returned code is ignored; `current` stays 0 if the process writes nothing. The value
        // is copied so a later detach keeps it.
        process->GetControlValue(controlIndex, &current);
        value = current;
    }
    if (refresh) UpdateEditors();
}

int32_t CProcessControlView::GetNumSteps() {
    if (!process) return CControlView::GetNumSteps();
    int32_t steps = 0;
    // A process that writes nothing gives 0 steps, which counts as continuous.
    process->GetControlNumSteps(controlIndex, &steps);
    return steps;
}

int32_t CProcessControlView::GetDefaultValue() {
    if (!process) return CControlView::GetDefaultValue();
    int32_t answer = 0;
    process->GetControlDefaultValue(controlIndex, &answer);
    return answer;
}

int32_t CProcessControlView::GetValue() {
    if (!process) return CControlView::GetValue();
    int32_t answer = 0;
    process->GetControlValue(controlIndex, &answer);
    return answer;
}

void CProcessControlView::SetValue(int32_t newValue) {
    // Also stored locally so the view keeps the last value once detached.
    CControlView::SetValue(newValue);
    if (process) process->SetControlValue(controlIndex, newValue);
}

void CProcessControlView::GetValueString(int32_t shown, unsigned char* text, int32_t maxLength) {
    if (!process) return CControlView::GetValueString(shown, text, maxLength);
    process->GetControlValueString(controlIndex, shown, reinterpret_cast<char*>(text), maxLength);
}

int32_t CProcessControlView::GetValueFromString(int32_t* parsed, const unsigned char* text) {
    if (!process) return CControlView::GetValueFromString(parsed, text);
    // The process reads C strings.
    char copy[256] = {};
    // The length byte is at most 255, so the copy plus the zero at index 255 always fits in the
    // 256 bytes.
    if (text) std::memcpy(copy, text + 1, text[0]);
    return process->GetControlValueFromString(controlIndex, parsed, copy);
}

void CProcessControlView::IsKeyAcceptable(int16_t character, char* acceptable) {
    if (!process) return CControlView::IsKeyAcceptable(character, acceptable);
    process->IsControlKeyAcceptable(controlIndex, character, acceptable);
}

bool CProcessControlView::IsProcessControlView() const { return true; }

// The process idles first, then the host callback runs, then the base idles the subviews.
void CProcessControlView::Idle(int32_t idleValue) {
    if (process) process->DoIdle();
    if (const auto callback = CProcessGroupInterface::GetHostCallbackProc()) {
        callback(kIdleHostRequest, nullptr, nullptr);
    }
    CPlugInView::Idle(idleValue);
}

CCustomView* NewProcessControlView() { return new CProcessControlView; }
