// TextEdit, the scrap and two string helpers, for the text fields of the
// plug-in window views.
//
// A TextEdit record holds one paragraph of Mac Roman text (at most
// kTEMaxLength characters) laid out in the built-in face of
// platform/mac/MacQuickDraw.h: lines wrap at blanks to the width of the
// destination rectangle, a carriage return ends a line, and each line is
// aligned by the record's justification. Drawing goes into the current
// port, clipped to the record's view rectangle, and only while the port
// that was current when the record was made is current (so a record whose
// window has gone draws nowhere); calls that change what is shown (keys,
// clicks, selection, activation) redraw the record at once, TESetText does
// not. The selection is shown inverted while the record is
// active; an empty selection shows a caret that TEIdle blinks.
//
// The scrap holds at most one 'TEXT' flavour, kept in this copy of the
// stand-ins; it is empty at start and only tests fill it.
//
// Host and plug-in user-interface thread only; nothing is locked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/mac/MacTypes.h"

namespace mac {

// ---- TextEdit ---------------------------------------------------------------------
constexpr int32_t kTEMaxLength = 32767;
// Justifications: the system's default (left here), centred, right, left.
constexpr int16_t teJustLeft = 0;
constexpr int16_t teJustCenter = 1;
constexpr int16_t teJustRight = -1;
constexpr int16_t teForceLeft = -2;
// Ticks between two blinks of the caret.
constexpr uint32_t kTECaretTicks = 30;

struct TERec {
    Rect destRect;       // where lines are laid out: wrap width and first line's top
    Rect viewRect;       // what is drawn of them
    CGrafPtr inPort;     // the port the record draws in
    int16_t lineHeight;  // ascent + descent + leading of the built-in face
    int16_t fontAscent;
    int16_t selStart;    // the selection [selStart, selEnd); equal ends: the caret
    int16_t selEnd;
    int16_t just;
    int16_t teLength;    // characters in hText
    Handle hText;        // the characters (no terminator)
    bool active;
    bool caretShown;     // the caret is drawn at the moment
    uint32_t caretTick;  // TickCount when the caret last changed
};
using TEHandle = TERec**;

// An empty record: caret at 0, active, justification teJustLeft, destination
// and view rectangles as given. Null when memory runs out or a rectangle is
// missing. Draws nothing.
TEHandle TENew(const Rect* destRect, const Rect* viewRect);
// Frees the record and its text; null is ignored.
void TEDispose(TEHandle te);
// Replaces the text by `length` characters of `text` (cut at kTEMaxLength;
// a negative length or null text makes it empty) and puts the caret at its
// end. No redraw.
void TESetText(const void* text, int32_t length, TEHandle te);
// The record's characters (hText); the record owns them.
Handle TEGetText(TEHandle te);
// Selects [start, end), each clamped to the text and put in order; redraws.
void TESetSelect(int32_t selStart, int32_t selEnd, TEHandle te);
// The justification, one of the four above (another value counts as left
// when drawing). No redraw.
void TESetAlignment(int16_t just, TEHandle te);
// A typed character: Backspace (8) deletes the selection or, when it is
// empty, the character before the caret; the left and right arrows (0x1C,
// 0x1D) move the caret (collapsing a selection at its near end); the up and
// down arrows (0x1E, 0x1F) do nothing; any other character replaces the
// selection (nothing when the text is full). Redraws.
void TEKey(int16_t key, TEHandle te);
// A click at `pt` (local coordinates): the caret goes to the character
// boundary nearest to it; with `extend` the selection grows to it instead.
// Redraws. The mouse is not tracked.
void TEClick(Point pt, Boolean extend, TEHandle te);
// Draws the record where `area` meets the view rectangle: erased in the
// port's background colour, the text in the port's foreground colour, the
// selection inverted (while active) or the caret (while shown).
void TEUpdate(const Rect* area, TEHandle te);
// Blinks the caret every kTECaretTicks while the record is active and the
// selection empty.
void TEIdle(TEHandle te);
// Show or hide the selection; a change redraws.
void TEActivate(TEHandle te);
void TEDeactivate(TEHandle te);
// Erases `box` and draws `length` characters of `text` in it, wrapped and
// aligned as a record would lay them out, clipped to the box.
void TETextBox(const void* text, int32_t length, const Rect* box, int16_t just);

// ---- the scrap ----------------------------------------------------------------------
using ScrapRef = struct OpaqueScrapRef*;
using ScrapFlavorType = uint32_t;
constexpr ScrapFlavorType kScrapFlavorTypeText = fourCC("TEXT");
constexpr OSStatus noScrapErr = -100;
constexpr OSStatus noTypeErr = -102;

// The one scrap there is.
OSStatus GetCurrentScrap(ScrapRef* scrap);
// The flavour's size in bytes; noTypeErr (size 0) when it is not there,
// noScrapErr for a scrap that is not the current one.
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavor, int32_t* byteCount);
// Copies at most *byteCount bytes of the flavour into `destination` and
// sets *byteCount to the bytes copied; errors as GetScrapFlavorSize.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavor, int32_t* byteCount, void* destination);
// Test double: puts `size` bytes on the scrap as its 'TEXT' flavour (null:
// the scrap becomes empty, without the flavour).
void setScrapText(const void* text, size_t size);

// ---- strings --------------------------------------------------------------------------
// A C string as a Str255, cut at 255 characters (CopyCStringToPascal).
void c2pstrcpy(unsigned char* destination, const char* source);
// Orders two Str255: -1 when `a` sorts before `b`, 0 when equal, 1 after.
// Without case sensitivity letters compare by their upper case; without
// diacritical sensitivity accented Mac Roman letters compare as their bare
// letter. Null counts as empty.
int16_t RelString(const unsigned char* a, const unsigned char* b, Boolean caseSensitive, Boolean diacSensitive);

}  // namespace mac
