/*
 * Draws a text label from a Str255 held in the view, and can edit it in a TextEdit record. SetText
 * stores the text and has the superview redraw the view's rectangle. DrawSelf erases the
 * background, then DrawStaticText picks the colours and face and either wraps the text or draws it
 * as one shortened line. Editing runs BeginFocus first, then HandleKey and Idle, then EndFocus,
 * which copies the record's text back through SetText. The three small scope classes save the
 * port's text state, its colours or a drawing bracket, and undo them when the scope ends.
 */
#include "host/views/StaticTextView.h"

#include <algorithm>
#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/PStrings.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"

namespace {

// Narrows to 16 bits with a plain cast and no clamping.
int16_t s16(int value) { return static_cast<int16_t>(value); }

mac::CGrafPtr currentPort() {
    mac::GrafPtr port = nullptr;
    mac::GetPort(&port);
    return port;
}

// Uses the current port's font, so the face must be set before this is called. Example: ascent 9,
// descent 2 and leading 1 give 12.
int16_t lineHeight() {
    mac::FontInfo info{};
    mac::GetFontInfo(&info);
    return s16(info.ascent + info.descent + info.leading);
}

// The palette entry whose inner dark edge colours a highlighted label.
int16_t highlightPaletteEntry(int16_t code) {
    // Any code outside 0 to 3 falls back to entry 0.
    switch (code) {
    case 0: return 2;   // red
    case 1: return 5;   // blue
    case 2: return 3;   // green
    case 3: return 6;   // amber
    default: return 0;
    }
}

}  // namespace

// ---- saved port state ---------------------------------------------------------------

ViewDrawingScope::~ViewDrawingScope() {
    // EndDrawing throws only when no bracket is open, which cannot be here.
    try {
        view.EndDrawing();
    } catch (...) {
    }
}

// Captures the port that is current at construction. With no port, the saved fields stay zero and
// the destructor restores nothing.
SavedTextState::SavedTextState() : port(currentPort()) {
    if (!port) return;
    font = mac::GetPortTextFont(port);
    size = mac::GetPortTextSize(port);
    face = mac::GetPortTextFace(port);
    mode = mac::GetPortTextMode(port);
}

SavedTextState::~SavedTextState() {
    // Restores only into the port it saved from. If the code in between switched ports, the other
    // port's text state is left alone.
    if (!port || currentPort() != port) return;
    mac::TextMode(mode);
    mac::TextFace(face);
    mac::TextFont(font);
    mac::TextSize(size);
}

// Unlike SavedTextState, this works on whatever port is current at each end, with no port check.
SavedColors::SavedColors() {
    mac::GetForeColor(&fore);
    mac::GetBackColor(&back);
}

SavedColors::~SavedColors() {
    mac::RGBForeColor(&fore);
    mac::RGBBackColor(&back);
}

// ---- construction -------------------------------------------------------------------

CStaticTextView::~CStaticTextView() { mac::TEDispose(editRecord); }

CCustomView* CStaticTextView::New() { return new CStaticTextView; }

// DrawStaticText, BeginFocus and EndFocus read the face through these virtual calls, so a subclass
// can override them to change it.
int16_t CStaticTextView::GetFont() { return kStaticTextFont; }
int16_t CStaticTextView::GetFontSize() { return kStaticTextSize; }
int16_t CStaticTextView::GetFontStyle() { return 0; }

// ---- the text -------------------------------------------------------------------------

void CStaticTextView::GetText(unsigned char* out) const {
    // A null destination is ignored. A non-null one must hold 256 bytes.
    if (out) CopyPString(text, out);
}

void CStaticTextView::SetText(const unsigned char* newText) {
    // An unchanged text returns at once, so nothing is redrawn. A null pointer does nothing.
    if (!newText || EqualPStrings(newText, text)) return;
    CopyPString(newText, text);
    // Without a port the text is stored but not drawn; the next draw shows it.
    if (!GetGrafPort()) return;
    const ViewDrawingScope drawing(*this);
    mac::Rect r{};
    GetViewRect(&r);
    // What lies behind the label is drawn again before the new text.
    if (CPlugInView* above = GetSuperview()) above->Update(&r);
}

void CStaticTextView::SetText(std::string_view newText) {
    // Zero-filled so the bytes past the length are defined. Example: a 300-character view keeps
    // its first 255 characters, with length byte 255.
    unsigned char pascal[256] = {};
    const size_t length = std::min<size_t>(newText.size(), 255);
    pascal[0] = static_cast<unsigned char>(length);
    if (length > 0) std::memcpy(pascal + 1, newText.data(), length);
    SetText(pascal);
}

void CStaticTextView::GetTextRect(mac::Rect* r) {
    if (!r) return;
    // Insets the top and bottom by 3, the left by 1 and the right by 3.
    r->top = s16(r->top + 3);
    r->left = s16(r->left + 1);
    r->bottom = s16(r->bottom - 3);
    r->right = s16(r->right - 3);
    // A box taller than a line gets its line in the middle.
    if (r->bottom - r->top > 11) {
        // d moves both edges down, so the height is kept. Example: 0,0,30,100 insets to 3,1,27,97.
        // The height is 24, which is more than 11, so d = 13/2 + 1 = 7, giving top 10 and bottom
        // 34. The last step then makes the top 8.
        const int d = (r->bottom - r->top - 11) / 2 + 1;
        r->top = s16(r->top + d);
        r->bottom = s16(r->bottom + d);
    }
    // The top rises 2 pixels whether or not the box was shifted.
    r->top = s16(r->top - 2);
}

// ---- drawing ----------------------------------------------------------------------------

void CStaticTextView::GetForeColor(mac::RGBColor* color) const {
    if (!color) return;
    const CPlugInView* above = GetSuperview();
    // The highlight colour needs three things: no superview or a clickable one, a highlighted
    // control, and a hilited label. The second value and the text that GetHighlightInfo returns
    // are not used.
    if ((!above || above->IsClickable()) && IsHighlighted() && GetHilite()) {
        int16_t code = 0, second = 0;
        char ignored[kHighlightTextCapacity] = {};
        GetHighlightInfo(&code, &second, ignored);
        *color = gPlatePalette[highlightPaletteEntry(code)][kPlateInnerDark];
        return;
    }
    // Plate indexes other than 1 and 4 take the custom view's colour.
    switch (GetOwnPlateColorIndex()) {
    case 1: *color = kStaticTextBlue; break;
    case 4: *color = kStaticTextDarkBlue; break;
    default: CCustomView::GetForeColor(color); break;
    }
}

void CStaticTextView::DrawSelf(const mac::Rect* area) {
    // The background is erased first because the text is drawn in srcOr mode and would otherwise
    // land on the old label.
    EraseBackground(area);
    DrawStaticText();
}

void CStaticTextView::DrawStaticText() {
    mac::Rect r{};
    GetViewRect(&r);
    // Example: a view of 0,0,20,100 gives a text box of 3,3,17,97.
    mac::InsetRect(&r, 3, 3);
    // Colours are saved before the text state and restored after it, since destructors run in
    // reverse order.
    const SavedColors colors;
    mac::RGBColor fore{}, back{};
    GetForeColor(&fore);
    GetBackColor(&back);
    mac::RGBForeColor(&fore);
    mac::RGBBackColor(&back);
    const SavedTextState textState;
    mac::TextFont(GetFont());
    mac::TextSize(GetFontSize());
    mac::TextFace(GetFontStyle());
    // srcOr sets only the glyph pixels, so the erased background shows between them.
    mac::TextMode(mac::srcOr);
    // Works on a copy, handing its characters and length byte over separately.
    unsigned char copy[256];
    CopyPString(text, copy);
    DrawTextInRect(copy + 1, copy[0], r, justification);
}

void CStaticTextView::DrawTextInRect(const unsigned char* chars, int16_t length, const mac::Rect& r, int16_t just) {
    const int16_t height = lineHeight();
    // Example with a 12-pixel line: a 14-pixel box is wrapped by TETextBox, a 10-pixel box takes
    // the one-line path below, and a 9-pixel box draws nothing.
    if (r.bottom - r.top >= height) {
        mac::TETextBox(chars, length, &r, just);
        return;
    }
    // Shorter than a line: one line may still show when the box lacks at
    // most 2 pixels, its top moved up by them.
    const int top = r.top - 2;
    // available is the box height plus 2. For line heights of 2 or more, available / height is 1
    // when the box is short by at most 2 pixels, and 0 otherwise.
    const int available = r.bottom - top;
    if (available <= 0 || height <= 0) return;
    // One line high, with its top 2 pixels above the box, spanning the box's width.
    mac::Rect line{s16(top), r.left, s16(top + height), r.right};
    int32_t at = 0;
    for (int lines = available / height; lines > 0 && chars; --lines) {
        int32_t end = at;
        while (end < length && chars[end] != 13 && chars[end] != 10) ++end;
        if (end < length) ++end;   // the line break counts in the line
        // DrawTextLine may lower count, which is why at advances by count and not by end - at.
        int16_t count = s16(end - at);
        DrawTextLine(chars + at, &count, line, just);
        mac::OffsetRect(&line, 0, height);
        at += count;
    }
}

void CStaticTextView::DrawTextLine(const unsigned char* chars, int16_t* count, const mac::Rect& lineRect,
                                   int16_t just) {
    if (!chars || !count) return;
    const int width = lineRect.right - lineRect.left;
    // Widths are measured in the current port's face, and the text is shortened from its end one
    // character at a time.
    int textWidth = mac::TextWidth(chars, 0, *count);
    while (textWidth > width) {
        // When even one character overflows, count becomes 1 so the caller still advances. Nothing
        // is drawn and the line is not erased.
        if (*count <= 1) {
            *count = 1;
            return;
        }
        --*count;
        textWidth = mac::TextWidth(chars, 0, *count);
    }
    const int extra = width - textWidth;
    int margin = 0;
    // Example: width 100 and text width 60 give a margin of 20 centred, 40 right-aligned and 0
    // otherwise.
    if (just == mac::teJustCenter) margin = extra / 2;
    else if (just == mac::teJustRight) margin = extra;
    mac::EraseRect(&lineRect);
    mac::FontInfo info{};
    mac::GetFontInfo(&info);
    // The baseline sits at the line's bottom minus the descent, so descenders stay inside the
    // line.
    mac::MoveTo(s16(lineRect.left + margin), s16(lineRect.bottom - info.descent));
    mac::DrawText(chars, 0, *count);
}

// ---- the description ---------------------------------------------------------------------

void CStaticTextView::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    // Reset before reading, so a second read keeps no old text or justification.
    justification = mac::teJustLeft;
    text[0] = 0;
    while (const SViewDescToken* token = group.NextToken()) {
        if (token->kind == kViewTokenString) {
            // Strings are joined in order, with 255 as the length limit.
            AppendPString(255, token->string, text);
            continue;
        }
        // Anything that is neither a string nor a keyword throws.
        ThrowIfFalse(token->kind == kViewTokenKeyword);
        switch (token->integer) {
        // left maps to teForceLeft but default maps to teJustLeft. When several keywords appear,
        // the last one wins.
        case kViewKeywordLeft: justification = mac::teForceLeft; break;
        case kViewKeywordRight: justification = mac::teJustRight; break;
        case kViewKeywordCenter: justification = mac::teJustCenter; break;
        case kViewKeywordDefault: justification = mac::teJustLeft; break;
        default: ThrowIfFalse(0);
        }
    }
}

// ---- editing --------------------------------------------------------------------------------

bool CStaticTextView::CanFocus() { return false; }

void CStaticTextView::TrackMouse(const mac::EventRecord& event, bool synthetic) {
    // CanFocus is false here, so this class always takes the base path. The rest runs only in
    // subclasses that can focus.
    if (!CanFocus()) return CCustomView::TrackMouse(event, synthetic);
    const SavedTextState textState;
    mac::TextMode(mac::srcXor);
    mac::TextFont(GetFont());
    mac::TextSize(kStaticTextSize);
    // With a record, the click goes into it. Without one, an active view opens a record and an
    // inactive one ignores the click.
    if (editRecord) mac::TEClick(event.where, (event.modifiers & mac::shiftKey) != 0, editRecord);
    else if (IsActive()) BeginFocus();
}

void CStaticTextView::BeginFocus() {
    const SavedTextState textState;
    mac::TextMode(mac::srcXor);
    mac::TextFont(GetFont());
    mac::TextSize(GetFontSize());
    mac::TextFace(GetFontStyle());
    // A record that is already open is kept, so calling this twice opens no second record.
    if (editRecord) return;
    // OpenLabelEditRecord expects its caller to hold a drawing bracket on the owner.
    const ViewDrawingScope drawing(*this);
    mac::Rect r{};
    GetVisibleRect(&r);
    // The visible rectangle becomes the text rectangle, so the record lies over the drawn text.
    GetTextRect(&r);
    OpenLabelEditRecord(*this, *this, r, justification, editRecord, &savedFore, &savedBack);
}

void OpenLabelEditRecord(CPlugInView& owner, CStaticTextView& label, const mac::Rect& r, int16_t just,
                         mac::TEHandle& record, mac::RGBColor* savedFore, mac::RGBColor* savedBack) {
    // The colours are saved before black on white is set, so the end of the focus can restore
    // them.
    mac::GetForeColor(savedFore);
    mac::GetBackColor(savedBack);
    mac::ForeColor(mac::blackColor);
    mac::BackColor(mac::whiteColor);
    record = mac::TENew(&r, &r);
    ThrowIfNil(record);
    mac::TESetAlignment(just, record);
    // The label is hilited and the owner redrawn before the text is set, so the highlighted label
    // is drawn under the record.
    label.SetHilite(true);
    owner.Update(nullptr);
    unsigned char shown[256] = {};
    label.GetText(shown);
    // White is set again just before the record is filled and drawn, after the owner's redraw.
    mac::BackColor(mac::whiteColor);
    mac::TESetText(shown + 1, shown[0], record);
    // Everything is selected, so the first typed key replaces the whole label.
    mac::TESetSelect(0, (*record)->teLength, record);
    mac::TEUpdate(&r, record);
    mac::TEActivate(record);
}

void CStaticTextView::CloseRecord() {
    mac::TEDeactivate(editRecord);
    mac::TEDispose(editRecord);
    // Null marks "not editing" for HandleKey, Idle, Activate and EndFocus.
    editRecord = nullptr;
}

void CStaticTextView::EndFocus(bool) {
    // With no port nothing can be drawn: the hilite is cleared and the record dropped, and the
    // edited text is discarded.
    if (!GetGrafPort()) {
        SetHilite(false);
        if (editRecord) CloseRecord();
        return;
    }
    const SavedTextState textState;
    mac::TextMode(mac::srcXor);
    mac::TextFont(GetFont());
    mac::TextSize(GetFontSize());
    mac::TextFace(GetFontStyle());
    if (!editRecord) return;
    // The edit is stored whether it was accepted or cancelled.
    unsigned char edited[256] = {};
    // Clamped to 0 to 254 so the length fits the length byte. Example: a teLength of 300 keeps 254
    // characters.
    const int32_t length = std::clamp<int32_t>((*editRecord)->teLength, 0, kStaticTextEditedMax);
    edited[0] = static_cast<unsigned char>(length);
    if (length > 0) std::memcpy(edited + 1, *mac::TEGetText(editRecord), static_cast<size_t>(length));
    // The text is copied out first, because disposing of the record frees it.
    CloseRecord();
    // The colours saved by OpenLabelEditRecord come back before SetText redraws.
    mac::RGBForeColor(&savedFore);
    mac::RGBBackColor(&savedBack);
    SetHilite(false);
    SetText(edited);
}

int32_t CStaticTextView::HandleKey(int16_t key, uint8_t* handled) {
    // When not editing, the key is reported as unhandled so it goes elsewhere.
    if (!editRecord) {
        if (handled) *handled = 0;
        return 0;
    }
    if (handled) *handled = 1;
    if ((key == 'V' || key == 'v') && IsOptionKeyDown()) {
        unsigned char pasted[256] = {};
        GetScrapText(pasted);
        // An empty scrap changes nothing, but the key is still taken.
        if (pasted[0] > 0) {
            mac::TESetText(pasted + 1, pasted[0], editRecord);
            // Unlike typed keys, which reach the label only at EndFocus, a paste updates the label
            // at once.
            SetText(pasted);
        }
        return 0;
    }
    // The record is drawn black on white, and the port's colours come back when the scope ends.
    const SavedColors colors;
    mac::ForeColor(mac::blackColor);
    mac::BackColor(mac::whiteColor);
    mac::TEKey(key, editRecord);
    mac::Rect visible{};
    GetVisibleRect(&visible);
    mac::TEUpdate(&visible, editRecord);
    return 0;
}

void CStaticTextView::GetScrapText(unsigned char* out) {
    if (!out) return;
    out[0] = 0;
    mac::ScrapRef scrap = nullptr;
    int32_t size = 0;
    // Any scrap error, or no text in the scrap, leaves an empty string.
    if (mac::GetCurrentScrap(&scrap) != 0 || mac::GetScrapFlavorSize(scrap, mac::kScrapFlavorTypeText, &size) != 0 ||
        size <= 0)
        return;
    // Only the first 255 characters can be kept, so no more are read.
    char buffer[256] = {};
    // count goes in as the most bytes wanted (255 at most) and comes back as the number read.
    int32_t count = std::min<int32_t>(size, 255);
    if (mac::GetScrapFlavorData(scrap, mac::kScrapFlavorTypeText, &count, buffer) != 0) return;
    // The string ends at the count actually read. A NUL byte inside the text ends it earlier,
    // since c2pstrcpy stops there.
    buffer[std::clamp<int32_t>(count, 0, 255)] = '\0';
    mac::c2pstrcpy(out, buffer);
}

void CStaticTextView::Idle(int32_t value) {
    CCustomView::Idle(value);
    // TEIdle blinks the caret, and only while editing.
    if (editRecord) mac::TEIdle(editRecord);
}

// The second argument tells whether a record is open.
void CStaticTextView::Activate() { SetOwnActiveFlag(true, editRecord != nullptr); }
void CStaticTextView::Deactivate() { SetOwnActiveFlag(false, editRecord != nullptr); }
