// The static text view (class "StaticText"): a label drawn in font 3 at
// size 9, plain, in a box or on one shortened line, coloured by its plate
// colour or, while the control it belongs to is highlighted and the label
// is hilited, by the host's highlight colour. Its description group holds
// strings (joined into the label, at most 255 characters) and the
// justification keywords left, right, center and default (the last one
// counts).
//
// The class also has an editing mode over a TextEdit record: BeginFocus
// opens the record on the text with all of it selected, HandleKey types
// into it (Option-V pastes the scrap's text), EndFocus stores at most 254
// characters of it. The class itself never takes the focus (CanFocus is
// false): only callers that drive these operations directly, and
// subclasses that can focus, edit a label.
//
// Host user-interface thread only; nothing is locked. Description errors
// are thrown as CDAEError (-7053 for a missing group, -7400 for an unknown
// keyword or an element that is neither keyword nor string).
#pragma once

#include <cstdint>
#include <string_view>

#include "host/views/CustomView.h"
#include "platform/mac/MacTextEdit.h"

// The text face of labels.
constexpr int16_t kStaticTextFont = 3;
constexpr int16_t kStaticTextSize = 9;
// Text colours by plate colour index.
constexpr mac::RGBColor kStaticTextBlue{0x0000, 0x6666, 0xFFFF};       // index 1
constexpr mac::RGBColor kStaticTextDarkBlue{0x0000, 0x0000, 0xAAAA};   // index 4
// The most characters an edit keeps when the focus ends.
constexpr int16_t kStaticTextEditedMax = 254;

// The current port's text font, size, face and mode, saved when made and
// put back when it goes.
class SavedTextState {
public:
    SavedTextState();
    ~SavedTextState();
    SavedTextState(const SavedTextState&) = delete;
    SavedTextState& operator=(const SavedTextState&) = delete;

private:
    mac::CGrafPtr port = nullptr;
    int16_t font = 0, size = 0, face = 0, mode = 0;
};

// The current port's fore and back colours, saved when made and put back
// when it goes.
class SavedColors {
public:
    SavedColors();
    ~SavedColors();
    SavedColors(const SavedColors&) = delete;
    SavedColors& operator=(const SavedColors&) = delete;

private:
    mac::RGBColor fore{}, back{};
};

// A BeginDrawing / EndDrawing bracket on a view (no rectangle), closed
// however the scope is left.
class ViewDrawingScope {
public:
    explicit ViewDrawingScope(CPlugInView& view) : view(view) { view.BeginDrawing(nullptr); }
    ~ViewDrawingScope();
    ViewDrawingScope(const ViewDrawingScope&) = delete;
    ViewDrawingScope& operator=(const ViewDrawingScope&) = delete;

private:
    CPlugInView& view;
};

class CStaticTextView;

// Opens `record` over `r` on `label`'s text, aligned by `just`, all of the
// text selected: the port's colours are saved into `savedFore` and
// `savedBack` and black on white set, the label is hilited and `owner`
// drawn again before the record is drawn over it. The caller holds a
// drawing bracket on `owner`. -7053 when the record cannot be made.
void OpenLabelEditRecord(CPlugInView& owner, CStaticTextView& label, const mac::Rect& r, int16_t just,
                         mac::TEHandle& record, mac::RGBColor* savedFore, mac::RGBColor* savedBack);

class CStaticTextView : public CCustomView {
public:
    // Empty text, default justification, not editing.
    CStaticTextView() = default;
    // An edit still open is disposed of (its owner should have ended it).
    ~CStaticTextView() override;

    static CCustomView* New();

    // ---- editing -----------------------------------------------------------------
    // Set or clear this view's active flag only, and redraw while editing.
    void Deactivate() override;
    void Activate() override;
    // While editing every key is taken: Option-V (either case) replaces the
    // text by the scrap's (when it has any), any other key goes to the
    // record. Not editing: not handled.
    int32_t HandleKey(int16_t key, uint8_t* handled) override;
    // Ends editing; `accept` is not looked at: with a port the edited text
    // (its first kStaticTextEditedMax characters) becomes the label; without
    // one it is dropped.
    void EndFocus(bool accept) override;
    // Opens the record over the text rectangle, all of the text selected,
    // and hilites the label. Needs a port (-7053).
    void BeginFocus() override;
    bool CanFocus() override;
    // A focusable label puts clicks into its record (Shift extends) or starts
    // editing; this class tracks like a plain view.
    void TrackMouse(const mac::EventRecord& event, bool synthetic) override;
    // The base idle, then the caret blinks while editing.
    void Idle(int32_t value) override;

    // ---- looks ---------------------------------------------------------------------
    // The text colour (see the header comment).
    void GetForeColor(mac::RGBColor* color) const override;
    // The background, then the text.
    void DrawSelf(const mac::Rect* area) override;
    // The custom view's group, then the label's.
    void ReadDescription(SViewDescParser& parser) override;

    virtual int16_t GetFont();
    virtual int16_t GetFontSize();
    virtual int16_t GetFontStyle();
    // Turns a rectangle of the view into the rectangle its text takes:
    // inset, and centred on one line when taller than a line.
    virtual void GetTextRect(mac::Rect* r);
    // The scrap's 'TEXT' as a Str255 (at most 255 characters; empty when
    // the scrap has none).
    virtual void GetScrapText(unsigned char* text);
    // Draws the label inside the view inset by 3, in its colours and face,
    // leaving the port's state as it was.
    virtual void DrawStaticText();
    // A box at least one line high gets the text wrapped (TETextBox). A box
    // up to 2 pixels shorter gets one line, up to and including the first
    // line break, shortened from its end until it fits; anything shorter
    // gets nothing.
    virtual void DrawTextInRect(const unsigned char* chars, int16_t length, const mac::Rect& r, int16_t just);

    // ---- the text --------------------------------------------------------------------
    // Copies the text (Str255) into `text`.
    void GetText(unsigned char* text) const;
    // Sets the text; a changed text has the superview redraw the view's
    // rectangle (when the view has a port).
    void SetText(const unsigned char* text);
    // The first 255 characters of `text`.
    void SetText(std::string_view text);
    // Draws *count characters on one line, dropping characters from the end
    // until they fit; when not even one fits, *count becomes 1 and nothing
    // is drawn.
    void DrawTextLine(const unsigned char* chars, int16_t* count, const mac::Rect& lineRect, int16_t just);

    int16_t GetJustification() const { return justification; }
    void SetJustification(int16_t just) { justification = just; }
    // The open record; null while not editing.
    mac::TEHandle GetEditRecord() const { return editRecord; }

private:
    void CloseRecord();

    mac::TEHandle editRecord = nullptr;
    unsigned char text[256] = {};
    int16_t justification = mac::teJustLeft;
    mac::RGBColor savedFore{};
    mac::RGBColor savedBack{};
};
