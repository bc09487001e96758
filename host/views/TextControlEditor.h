// Text fields. CTextEditEditor is the keyboard side: it takes the focus,
// types the keys its control accepts into a TextEdit record and steps the
// value with the up and down arrows (the other way round with the keyword
// reverse). CTextControlEditor (class "TextEditor") is the field proper: a
// static text subview with the ID 'text' shows the control's value text;
// focus opens a right-aligned record over it with all of it selected, and
// ending the focus with acceptance commits what was typed (its first
// kTextFieldCommitMax characters) through the control's parser; otherwise,
// or when the parser refuses it, the value text comes back.
//
// A field's description has the custom view's group and one more, holding
// the control view's ID (a four-character code) and optionally reverse:
// an empty group is -7053, anything else in it -7400.
//
// Host user-interface thread only; nothing is locked.
#pragma once

#include <cstdint>

#include "host/views/ControlEditor.h"
#include "host/views/StaticTextView.h"
#include "platform/mac/MacTextEdit.h"

// The ID of a field's static text subview.
constexpr uint32_t kTextFieldTextID = fourCC("text");
// The most characters of a typed text that are parsed.
constexpr int32_t kTextFieldCommitMax = 30;
// The arrow keys that step the value.
constexpr int16_t kTextFieldUpArrow = 0x1E;
constexpr int16_t kTextFieldDownArrow = 0x1F;

class CTextEditEditor : public CControlEditor {
public:
    CTextEditEditor() = default;
    // A record still open is disposed of.
    ~CTextEditEditor() override;

    // Set or clear this view's own active flag and redraw while editing.
    void Deactivate() override;
    void Activate() override;
    // Editing and bound: an acceptable key is typed; the arrows step (and
    // are taken even at the end of the range); other keys are refused.
    int32_t HandleKey(int16_t key, uint8_t* handled) override;
    // Closes the record; nothing is committed here.
    void EndFocus(bool accept) override;
    bool CanFocus() override;
    // A click goes into the open record (Shift extends); without one an
    // active field begins its focus.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // The base idle, then the caret blinks.
    void Idle(int32_t value) override;
    // A field shows no highlight.
    bool IsHighlighted() const override;
    void ReadDescription(SViewDescParser& parser) override;

    mac::TEHandle GetEditRecord() const { return editRecord; }
    bool IsReverse() const { return reverse; }
    bool IsModified() const { return modified; }

protected:
    // Disposes of the record, deactivated first.
    void CloseRecord();

    mac::TEHandle editRecord = nullptr;
    bool reverse = false;
    bool modified = false;
};

class CTextControlEditor : public CTextEditEditor {
public:
    CTextControlEditor() = default;

    // Commits or restores (see the header comment); without a port nothing
    // is committed.
    void EndFocus(bool accept) override;
    // Opens the record over the text view's text rectangle. Needs a port
    // (-7053); nothing without a text view.
    void BeginFocus() override;
    // The subviews first, then the open record over them.
    void Draw(const mac::Rect* area) override;
    // Finds the 'text' subview (a CStaticTextView), gives it the field's
    // rectangle, then binds.
    void ResolveLinks() override;
    void ReleaseLinks() override;
    // The open record, while the field is active.
    void DrawSelf(const mac::Rect* area) override;
    // The value text into the text view and, while editing, into the record
    // (all selected), replacing what was typed.
    void UpdateFromControl() override;

    CStaticTextView* GetTextView() const { return textView; }

private:
    // Xor text mode and the text view's font, size and face (the default
    // label face without one); callers keep the port's text state.
    void SetEditingFace();

    CStaticTextView* textView = nullptr;
    mac::RGBColor savedFore{};
    mac::RGBColor savedBack{};
};

CCustomView* NewTextControlEditor();
