/*
 * Implements TextEdit records, a single-flavour scrap and Pascal-string comparison on top of the
 * QuickDraw text calls. No layout is stored: each call that draws or hit-tests rebuilds the lines
 * from hText and the destination width with layOut, and lineOfOffset and xOfOffset turn character
 * offsets into a line and a pixel column. Edits go through replaceRange, which rewrites hText in
 * place and collapses the selection after the new characters; redrawAfterChange then erases and
 * redraws the view. Drawing happens only while the record's port is current, with the clip
 * narrowed by NarrowedClip and restored when it goes out of scope.
 */
#include "platform/mac/MacTextEdit.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <cstring>
#include <vector>

#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacToolbox.h"

namespace mac {

namespace {

constexpr int16_t kBackspace = 8;
constexpr int16_t kLeftArrow = 0x1C;
constexpr int16_t kRightArrow = 0x1D;
constexpr int16_t kUpArrow = 0x1E;
constexpr int16_t kDownArrow = 0x1F;
constexpr unsigned char kReturn = 13;
constexpr unsigned char kLineFeed = 10;

// Coordinates beyond the 16-bit range are pinned to its edges instead of wrapping around.
int16_t s16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

// One laid-out line: characters [start, end) of the text; `shown` of them
// are measured and drawn (the trailing blanks and line break are not).
struct TextLine {
    int32_t start, end, shown;
};

// Narrows the current port's clip to a rectangle for the life of the
// object. When the regions cannot be made the clip stays as it was and
// `ready` is false: the caller then draws nothing.
class NarrowedClip {
public:
    // The new clip is the rectangle intersected with the current clip, so it can only shrink what
    // is already clipped.
    explicit NarrowedClip(const Rect& r) : saved(NewRgn()), narrowed(NewRgn()) {
        if (!ready()) return;
        GetClip(saved);
        RectRgn(narrowed, &r);
        SectRgn(narrowed, saved, narrowed);
        SetClip(narrowed);
    }
    ~NarrowedClip() {
        // The clip is restored only when the constructor actually replaced it.
        if (ready()) SetClip(saved);
        DisposeRgn(saved);
        DisposeRgn(narrowed);
    }
    NarrowedClip(const NarrowedClip&) = delete;
    NarrowedClip& operator=(const NarrowedClip&) = delete;
    bool ready() const { return saved && narrowed; }

private:
    RgnHandle saved;
    RgnHandle narrowed;
};

// Only the space counts as a break opportunity; a tab is measured and wrapped like a letter.
bool isBlank(unsigned char c) { return c == ' '; }
bool isBreak(unsigned char c) { return c == kReturn || c == kLineFeed; }

int32_t widthOf(const unsigned char* text, int32_t first, int32_t count) {
    // In the built-in face TextWidth depends only on the count, so `first` does not affect the
    // result.
    return count > 0 ? TextWidth(text, s16(first), s16(count)) : 0;
}

// Lines of `text` wrapped to `width`: a line ends after a line break, or
// after the last blank run that lets it fit, or (one long word) after the
// characters that fit, at least one.
std::vector<TextLine> layOut(const unsigned char* text, int32_t length, int32_t width) {
    std::vector<TextLine> lines;
    int32_t start = 0;
    while (start < length) {
        int32_t end = start;
        int32_t lastBreak = -1;   // end of the last blank run that fits
        while (end < length && !isBreak(text[end])) {
            if (isBlank(text[end])) {
                int32_t after = end;
                while (after < length && isBlank(text[after])) ++after;
                lastBreak = after;
                end = after;
                continue;
            }
            // Only non-blank characters are measured, so a blank run may overhang the width. With
            // 6-pixel characters and a width of 20, "abcd" stops after "abc" (18 fits, 24 does
            // not).
            if (widthOf(text, start, end - start + 1) > width) break;
            ++end;
        }
        if (end < length && isBreak(text[end])) {
            ++end;   // the line break belongs to its line
        } else if (end < length) {
            // The line is cut after the last blank run that fitted. When not even one character
            // fits, one is taken anyway, so `start` always advances and the loop ends. Example:
            // for "ab cd" with room for four characters, "ab c" fits but "ab cd" does not, so the
            // first line is "ab " (2 shown) and the next is "cd".
            if (lastBreak > start) end = lastBreak;
            else if (end == start) end = start + 1;
        }
        int32_t shown = end - start;
        while (shown > 0 && (isBlank(text[start + shown - 1]) || isBreak(text[start + shown - 1]))) --shown;
        lines.push_back(TextLine{start, end, shown});
        start = end;
    }
    // An empty text, or one ending with a line break, has an empty last line.
    if (lines.empty() || isBreak(text[length - 1])) lines.push_back(TextLine{length, length, 0});
    return lines;
}

int32_t lineLeft(const unsigned char* text, const TextLine& line, const Rect& box, int16_t just) {
    // `extra` is negative when one word is wider than the box, so centred and right-aligned lines
    // then start left of the box. teForceLeft and any unknown value fall through to the left edge.
    const int32_t extra = (box.right - box.left) - widthOf(text, line.start, line.shown);
    if (just == teJustCenter) return box.left + extra / 2;
    if (just == teJustRight) return box.left + extra;
    return box.left;
}

// Draws the lines into `box` (its top is the first line's top), the port's
// clip narrowed to `clip` meanwhile.
void drawLines(const unsigned char* text, const std::vector<TextLine>& lines, const Rect& box, int16_t just,
               const Rect& clip) {
    const NarrowedClip narrowed(clip);
    if (!narrowed.ready()) return;
    FontInfo info{};
    GetFontInfo(&info);
    // The height comes from the current font info rather than a record, which lets TETextBox use
    // the same routine.
    const int32_t height = info.ascent + info.descent + info.leading;
    int32_t top = box.top;
    for (const TextLine& line : lines) {
        // Lines below the clip end the loop. Lines above it are skipped, but their height still
        // moves `top` down.
        if (top >= clip.bottom) break;
        if (top + height > clip.top && line.shown > 0) {
            // The pen is set on the baseline: the line's top plus the ascent.
            MoveTo(s16(lineLeft(text, line, box, just)), s16(top + info.ascent));
            DrawText(text, s16(line.start), s16(line.shown));
        }
        top += height;
    }
}

const unsigned char* charsOf(const TERec& rec) {
    return rec.hText ? reinterpret_cast<const unsigned char*>(*rec.hText) : nullptr;
}

std::vector<TextLine> linesOf(const TERec& rec) {
    // When hText has no storage, layOut gets a valid empty text and returns the single empty line.
    static const unsigned char empty = 0;
    const unsigned char* text = charsOf(rec);
    return layOut(text ? text : &empty, text ? rec.teLength : 0, rec.destRect.right - rec.destRect.left);
}

// The line holding the boundary before character `offset`: the later line
// when the boundary ends one line and starts the next.
size_t lineOfOffset(const std::vector<TextLine>& lines, int32_t offset) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (offset < lines[i].end || i + 1 == lines.size()) return i;
    return lines.size() - 1;
}

int32_t xOfOffset(const TERec& rec, const std::vector<TextLine>& lines, size_t index, int32_t offset) {
    const TextLine& line = lines[index];
    // Offsets before the line measure to its left edge. Trailing blanks are counted, so a caret
    // after them sits beyond the drawn text.
    const int32_t counted = std::clamp(offset - line.start, 0, line.end - line.start);
    return lineLeft(charsOf(rec), line, rec.destRect, rec.just) + widthOf(charsOf(rec), line.start, counted);
}

// Inverts the selection's rectangles, or the caret's for an empty one.
void invertSelection(const TERec& rec, const std::vector<TextLine>& lines, bool caret) {
    const int32_t top = rec.destRect.top;
    if (caret) {
        const size_t index = lineOfOffset(lines, rec.selStart);
        const int32_t x = xOfOffset(rec, lines, index, rec.selStart);
        const int32_t lineTop = top + static_cast<int32_t>(index) * rec.lineHeight;
        // The caret is the one-pixel column just left of x, one line high.
        const Rect r{s16(lineTop), s16(x - 1), s16(lineTop + rec.lineHeight), s16(x)};
        InvertRect(&r);
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // Each line inverts only where the selection overlaps [start, end). A line outside the
        // selection is skipped.
        const int32_t from = std::max(rec.selStart, static_cast<int16_t>(line.start));
        const int32_t to = std::min<int32_t>(rec.selEnd, line.end);
        if (from >= to) continue;
        const int32_t lineTop = top + static_cast<int32_t>(i) * rec.lineHeight;
        const Rect r{s16(lineTop), s16(xOfOffset(rec, lines, i, from)), s16(lineTop + rec.lineHeight),
                     s16(xOfOffset(rec, lines, i, to))};
        // Inverting the same rectangles a second time restores the pixels; TEIdle relies on this
        // to blink the caret.
        InvertRect(&r);
    }
}

bool canDraw(const TERec& rec) {
    GrafPtr current = nullptr;
    GetPort(&current);
    // A record made while another port was current, or with no port, never draws.
    return current && current == rec.inPort;
}

void drawRecord(TERec& rec, const Rect* area) {
    if (!canDraw(rec)) return;
    Rect clip = rec.viewRect;
    // Nothing is drawn when the update area misses the view rectangle.
    if (area && !SectRect(area, &rec.viewRect, &clip)) return;
    if (EmptyRect(&clip)) return;
    // The view is erased and the text drawn afresh, which clears any earlier inversion; the
    // selection is then drawn only in the phase that caretShown records.
    EraseRect(&clip);
    const std::vector<TextLine> lines = linesOf(rec);
    if (const unsigned char* text = charsOf(rec)) drawLines(text, lines, rec.destRect, rec.just, clip);
    const bool caret = rec.selStart == rec.selEnd;
    if (!rec.active || (caret && !rec.caretShown)) return;
    const NarrowedClip narrowed(clip);
    if (narrowed.ready()) invertSelection(rec, lines, caret);
}

// The caret is shown at once after a change, and blinks from then on.
void redrawAfterChange(TERec& rec) {
    // Resetting the tick restarts the blink, so the caret stays visible for a full kTECaretTicks
    // after each change.
    rec.caretShown = true;
    rec.caretTick = TickCount();
    drawRecord(rec, nullptr);
}

// Both the handle and its master pointer must be non-null.
bool valid(TEHandle te) { return te && *te; }

// Replaces [from, to) by `count` characters; false when the text would grow
// beyond the maximum or memory runs out.
bool replaceRange(TERec& rec, int32_t from, int32_t to, const unsigned char* insert, int32_t count) {
    const int32_t length = rec.teLength;
    const int32_t grown = length - (to - from) + count;
    // For example, typing into a full 32767-character text with an empty selection would make
    // 32768, so nothing changes. Callers ignore the false result but still redraw.
    if (grown > kTEMaxLength) return false;
    // The handle only grows. After a deletion, the spare bytes stay and teLength alone gives the
    // real length.
    if (grown > GetHandleSize(rec.hText)) {
        SetHandleSize(rec.hText, grown);
        if (MemError() != 0) return false;
    }
    char* chars = *rec.hText;
    // With no storage, only an empty replacement of an empty text succeeds.
    if (!chars) return count == 0 && length == 0;
    // The tail is moved first (memmove, since the ranges may overlap) and the insertion copied
    // after. Example: replacing [1,3) of "abcdef" by "XYZ" moves "def" from 3 to 4, then writes
    // "XYZ" at 1, giving "aXYZdef" with the caret at 4.
    std::memmove(chars + from + count, chars + to, static_cast<size_t>(length - to));
    if (count > 0) std::memcpy(chars + from, insert, static_cast<size_t>(count));
    rec.teLength = static_cast<int16_t>(grown);
    rec.selStart = rec.selEnd = static_cast<int16_t>(from + count);
    return true;
}

// The handle handed out is the address of `master`, the block's first member, so TEDispose can
// cast the handle back to the block.
struct TEBlock {
    TERec* master;
    TERec rec;
};

}  // namespace

// ---- TextEdit ---------------------------------------------------------------------

TEHandle TENew(const Rect* destRect, const Rect* viewRect) {
    if (!destRect || !viewRect) return nullptr;
    Handle text = NewHandle(0);
    if (!text) return nullptr;
    auto* block = new (std::nothrow) TEBlock{};
    if (!block) {
        DisposeHandle(text);
        return nullptr;
    }
    FontInfo info{};
    GetFontInfo(&info);
    GrafPtr current = nullptr;
    GetPort(&current);
    // The fields follow the TERec declaration: the line height from the font, the ascent,
    // selection 0..0, left justification, length 0, the empty text, active, caret hidden, and the
    // blink starting now.
    block->rec = TERec{*destRect, *viewRect, current, s16(info.ascent + info.descent + info.leading), info.ascent, 0, 0,
                       teJustLeft, 0, text, true, false, TickCount()};
    block->master = &block->rec;
    return &block->master;
}

void TEDispose(TEHandle te) {
    if (!valid(te)) return;
    DisposeHandle((*te)->hText);
    delete reinterpret_cast<TEBlock*>(te);
}

void TESetText(const void* text, int32_t length, TEHandle te) {
    if (!valid(te)) return;
    TERec& rec = **te;
    const int32_t count = text ? std::clamp(length, 0, kTEMaxLength) : 0;
    // Emptying the record first makes the replacement of [0,0) drop the old characters. If memory
    // runs out, the text stays empty.
    rec.teLength = 0;
    rec.selStart = rec.selEnd = 0;
    replaceRange(rec, 0, 0, static_cast<const unsigned char*>(text), count);
}

Handle TEGetText(TEHandle te) { return valid(te) ? (*te)->hText : nullptr; }

void TESetSelect(int32_t selStart, int32_t selEnd, TEHandle te) {
    if (!valid(te)) return;
    TERec& rec = **te;
    // Example: (10, 3) on a 5-character text clamps to 5 and 3, giving the selection [3,5).
    const int32_t a = std::clamp<int32_t>(selStart, 0, rec.teLength);
    const int32_t b = std::clamp<int32_t>(selEnd, 0, rec.teLength);
    rec.selStart = static_cast<int16_t>(std::min(a, b));
    rec.selEnd = static_cast<int16_t>(std::max(a, b));
    redrawAfterChange(rec);
}

void TESetAlignment(int16_t just, TEHandle te) {
    if (valid(te)) (*te)->just = just;
}

void TEKey(int16_t key, TEHandle te) {
    if (!valid(te)) return;
    TERec& rec = **te;
    const bool empty = rec.selStart == rec.selEnd;
    switch (key) {
    case kBackspace:
        if (!empty) replaceRange(rec, rec.selStart, rec.selEnd, nullptr, 0);
        else if (rec.selStart > 0) replaceRange(rec, rec.selStart - 1, rec.selStart, nullptr, 0);
        break;
    case kLeftArrow:
        // With a non-empty selection, the left arrow collapses it to selStart and the right arrow
        // to selEnd, without moving further.
        rec.selEnd = rec.selStart = static_cast<int16_t>(empty && rec.selStart > 0 ? rec.selStart - 1 : rec.selStart);
        break;
    case kRightArrow:
        rec.selStart = rec.selEnd = static_cast<int16_t>(empty && rec.selEnd < rec.teLength ? rec.selEnd + 1 : rec.selEnd);
        break;
    case kUpArrow:
    case kDownArrow:
        break;
    default: {
        // The low byte of any other key is inserted as typed, including Return, which becomes a
        // line break in the layout.
        const auto byte = static_cast<unsigned char>(key & 0xFF);
        replaceRange(rec, rec.selStart, rec.selEnd, &byte, 1);
        break;
    }
    }
    // The record is redrawn even when the key changed nothing, such as an arrow at the text's end.
    redrawAfterChange(rec);
}

void TEClick(Point pt, Boolean extend, TEHandle te) {
    if (!valid(te)) return;
    TERec& rec = **te;
    const std::vector<TextLine> lines = linesOf(rec);
    // A click above the destination goes to the first line and one below the last line goes to the
    // last.
    const int32_t row = rec.lineHeight > 0 ? (pt.v - rec.destRect.top) / rec.lineHeight : 0;
    const size_t index = static_cast<size_t>(std::clamp<int32_t>(pt.v < rec.destRect.top ? 0 : row, 0,
                                                                  static_cast<int32_t>(lines.size()) - 1));
    const TextLine& line = lines[index];
    // The nearest boundary among the line's drawn characters.
    int32_t offset = line.start;
    int32_t best = INT32_MAX;
    // The loop tries every boundary from the line's start to the end of its drawn characters. On a
    // tie, the earlier boundary is kept because only a strictly smaller distance replaces it.
    for (int32_t k = line.start; k <= line.start + line.shown; ++k) {
        const int32_t distance = std::abs(xOfOffset(rec, lines, index, k) - pt.h);
        if (distance < best) {
            best = distance;
            offset = k;
        }
    }
    if (extend) {
        // An offset before selStart moves the start. Any other offset moves the end, even one
        // inside the selection, which then shrinks from its end.
        if (offset < rec.selStart) rec.selStart = static_cast<int16_t>(offset);
        else rec.selEnd = static_cast<int16_t>(offset);
    } else {
        rec.selStart = rec.selEnd = static_cast<int16_t>(offset);
    }
    redrawAfterChange(rec);
}

void TEUpdate(const Rect* area, TEHandle te) {
    if (valid(te)) drawRecord(**te, area);
}

void TEIdle(TEHandle te) {
    if (!valid(te)) return;
    TERec& rec = **te;
    if (!rec.active || rec.selStart != rec.selEnd) return;
    const uint32_t now = TickCount();
    // Unsigned subtraction keeps the interval right when TickCount wraps.
    if (now - rec.caretTick < kTECaretTicks) return;
    // The phase changes only when the caret can be drawn, so caretShown stays true to the screen.
    if (!canDraw(rec)) return;
    rec.caretTick = now;
    rec.caretShown = !rec.caretShown;
    const NarrowedClip narrowed(rec.viewRect);
    // Flipping the caret's pixels turns the shown caret off or the hidden one on, matching the
    // toggled flag.
    if (narrowed.ready()) invertSelection(rec, linesOf(rec), true);
}

void TEActivate(TEHandle te) {
    // Activating an active record does nothing, so no redraw happens.
    if (!valid(te) || (*te)->active) return;
    (*te)->active = true;
    redrawAfterChange(**te);
}

void TEDeactivate(TEHandle te) {
    if (!valid(te) || !(*te)->active) return;
    (*te)->active = false;
    (*te)->caretShown = false;
    // The full redraw erases the view and draws the text without the selection or caret.
    drawRecord(**te, nullptr);
}

void TETextBox(const void* text, int32_t length, const Rect* box, int16_t just) {
    if (!box) return;
    EraseRect(box);
    // The box is erased even when there is nothing to draw in it.
    if (!text || length <= 0 || EmptyRect(box)) return;
    const auto* chars = static_cast<const unsigned char*>(text);
    const int32_t count = std::min(length, kTEMaxLength);
    // Lines wrap to the box's width and are clipped to the box itself.
    drawLines(chars, layOut(chars, count, box->right - box->left), *box, just, *box);
}

// ---- the scrap ----------------------------------------------------------------------

namespace {

struct Scrap {
    bool hasText = false;
    std::vector<unsigned char> text;
};
Scrap& theScrap() {
    // One scrap for the whole process, created on first use.
    static Scrap scrap;
    return scrap;
}
// The scrap's address serves as its reference, so any other ScrapRef is refused.
ScrapRef currentScrapRef() { return reinterpret_cast<ScrapRef>(&theScrap()); }

OSStatus checkFlavor(ScrapRef scrap, ScrapFlavorType flavor) {
    if (scrap != currentScrapRef()) return noScrapErr;
    // 'TEXT' is the only flavour, and it exists only after setScrapText was given non-null text.
    if (flavor != kScrapFlavorTypeText || !theScrap().hasText) return noTypeErr;
    return 0;
}

}  // namespace

OSStatus GetCurrentScrap(ScrapRef* scrap) {
    if (!scrap) return noScrapErr;
    *scrap = currentScrapRef();
    return 0;
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavor, int32_t* byteCount) {
    const OSStatus status = checkFlavor(scrap, flavor);
    if (byteCount) *byteCount = status == 0 ? static_cast<int32_t>(theScrap().text.size()) : 0;
    return status;
}

OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavor, int32_t* byteCount, void* destination) {
    // Without a byte count, no capacity is known, so nothing is copied.
    if (!byteCount) return noTypeErr;
    const OSStatus status = checkFlavor(scrap, flavor);
    // A null destination with the flavour present still returns 0, with a byte count of 0.
    if (status != 0 || !destination) {
        *byteCount = 0;
        return status;
    }
    const auto& text = theScrap().text;
    // The copy is the smaller of the scrap and the caller's capacity, with a negative capacity
    // counting as 0. For example, 10 bytes with a capacity of 4 copies 4.
    const size_t copied = std::min(text.size(), static_cast<size_t>(std::max(*byteCount, 0)));
    if (copied > 0) std::memcpy(destination, text.data(), copied);
    *byteCount = static_cast<int32_t>(copied);
    return 0;
}

void setScrapText(const void* text, size_t size) {
    Scrap& scrap = theScrap();
    scrap.hasText = text != nullptr;
    const auto* bytes = static_cast<const unsigned char*>(text);
    // The stored size is capped at INT32_MAX so it fits the 32-bit byte counts.
    scrap.text.assign(bytes, bytes ? bytes + std::min<size_t>(size, INT32_MAX) : bytes);
}

// ---- strings --------------------------------------------------------------------------

void c2pstrcpy(unsigned char* destination, const char* source) { CopyCStringToPascal(source, destination); }

namespace {

// The bare letters of Mac Roman's accented letters (0 where a byte is none).
unsigned char bareLetter(unsigned char c) {
    static const char high[] = "AACENOUaaaaaaceeeeiiiinooooouuuu";   // 0x80 - 0x9F
    // The 32 letters of `high` match the bytes 0x80..0x9F position by position.
    if (c >= 0x80 && c <= 0x9F) return static_cast<unsigned char>(high[c - 0x80]);
    switch (c) {
    case 0xCB: case 0xCC: case 0xE5: case 0xE7: return 'A';
    case 0xCD: case 0xEE: case 0xEF: case 0xF1: return 'O';
    case 0xE6: case 0xE8: case 0xE9: return 'E';
    case 0xEA: case 0xEB: case 0xEC: case 0xED: return 'I';
    case 0xF2: case 0xF3: case 0xF4: return 'U';
    case 0xD8: return 'y';
    case 0xD9: return 'Y';
    // Bytes that are no accented letter are returned unchanged.
    default: return c;
    }
}

unsigned char foldForCompare(unsigned char c, bool caseSensitive, bool diacSensitive) {
    // Accents are stripped before case folding, so with both flags off an accented small letter
    // compares as its bare capital.
    if (!diacSensitive) c = bareLetter(c);
    // Only a..z are folded; an accented letter kept by diacSensitive keeps its case.
    if (!caseSensitive && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    return c;
}

}  // namespace

int16_t RelString(const unsigned char* a, const unsigned char* b, Boolean caseSensitive, Boolean diacSensitive) {
    static const unsigned char empty = 0;
    if (!a) a = &empty;
    if (!b) b = &empty;
    const int32_t common = std::min(a[0], b[0]);
    for (int32_t i = 1; i <= common; ++i) {
        const unsigned char x = foldForCompare(a[i], caseSensitive, diacSensitive);
        const unsigned char y = foldForCompare(b[i], caseSensitive, diacSensitive);
        // Folded bytes are compared by value, so the order is Mac Roman byte order, not
        // alphabetical order, for bytes above 0x7F.
        if (x != y) return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter sorts first: "ab" before "abc" gives
    // -1.
    if (a[0] == b[0]) return 0;
    return a[0] < b[0] ? -1 : 1;
}

}  // namespace mac
