// Text in the built-in face: measuring and drawing at the pen.
#include <algorithm>

#include "platform/mac/MacFont.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/QuickDrawPainter.h"

namespace mac {

namespace {

// The face is read from the current port on every call, so a change to txFace takes effect at the
// next measure or draw; with no port, text counts as plain.
bool isBold() {
    CGrafPtr port = qd::currentPort();
    return port && (port->txFace & bold) != 0;
}

// Bold widens every character by one pixel because each pixel is also painted one column to its
// right.
int32_t advance() { return kFontAdvance + (isBold() ? 1 : 0); }

int16_t widthOf(int32_t count) {
    // The product is taken in 64 bits and clamped to 0..INT16_MAX, so a negative count measures 0
    // and an overlong run measures 32767 instead of wrapping.
    return static_cast<int16_t>(std::clamp<int64_t>(int64_t{count} * advance(), 0, INT16_MAX));
}

void drawCharacters(const unsigned char* text, int32_t count) {
    CGrafPtr port = qd::currentPort();
    if (!port || !text || count <= 0) return;
    const bool heavy = (port->txFace & bold) != 0;
    const int32_t step = advance();
    int32_t h = port->pnLoc.h;
    const int32_t baseline = port->pnLoc.v;
    if (qd::drawingPort()) {
        const qd::Painter paint(port, qd::inkOfMode(port->txMode));
        const int32_t top = baseline - kFontAscent;
        // Only the characters whose cells can meet the buffer and the clip
        // are visited: those whose six columns from h + i * step reach
        // [firstColumn, endColumn).
        if (paint.ready() && top + qd::kGlyphRows > paint.firstRow() && top < paint.endRow()) {
            // The first character whose last column, h + i * step + 5, reaches firstColumn. For
            // example, with firstColumn 100, h 10 and step 7: 85 / 7 rounded up is 13; character
            // 12 covers 94..99 and is skipped, and character 13 starts at 101.
            const int64_t firstShown = qd::ceilDiv(int64_t{paint.firstColumn()} - h - 5, step);
            // The first character that starts at or past endColumn. With endColumn 50, h 10 and
            // step 7: 40 / 7 rounded up is 6; character 5 starts at 45 and is drawn, and character
            // 6 starts at 52 and is not.
            const int64_t endShown = qd::ceilDiv(int64_t{paint.endColumn()} - h, step);
            // Clamping to 0..count makes a run lying wholly outside the buffer an empty loop, and
            // keeps text[i] inside the run.
            const auto from = static_cast<int32_t>(std::clamp<int64_t>(firstShown, 0, count));
            const auto to = static_cast<int32_t>(std::clamp<int64_t>(endShown, 0, count));
            for (int32_t i = from; i < to; ++i) {
                const int32_t x = h + i * step;
                const qd::GlyphRows& cell = qd::glyphOf(text[i]);
                for (int32_t row = 0; row < qd::kGlyphRows; ++row) {
                    // Bold: the cell's pixels and the same one to the right, once each.
                    uint32_t bits = uint32_t{cell[static_cast<size_t>(row)]} << 1;
                    if (heavy) bits |= bits >> 1;
                    for (int32_t column = 0; column < 6; ++column) {
                        if (bits & (0x20u >> column)) paint.span(top + row, x + column, x + column + 1);
                    }
                }
            }
        }
    }
    // The pen advances by the whole run even when nothing was painted, so drawing and TextWidth
    // stay in step.
    h += count * step;
    port->pnLoc.h = static_cast<int16_t>(std::clamp<int32_t>(h, INT16_MIN, INT16_MAX));
}

}  // namespace

void GetFontInfo(FontInfo* info) {
    if (info) *info = FontInfo{kFontAscent, kFontDescent, static_cast<int16_t>(advance()), 0};
}

// Every character has the same advance, so the character itself is not needed.
int16_t CharWidth(int16_t) { return widthOf(1); }

int16_t TextWidth(const void* text, int16_t, int16_t count) { return text ? widthOf(count) : 0; }

// The first byte of a Str255 is its length.
int16_t StringWidth(const unsigned char* text) { return text ? widthOf(text[0]) : 0; }

void DrawChar(int16_t character) {
    const auto byte = static_cast<unsigned char>(character & 0xFF);
    drawCharacters(&byte, 1);
}

void DrawText(const void* text, int16_t first, int16_t count) {
    // A count of 0 or less is rejected in drawCharacters and leaves the pen where it is.
    if (!text || first < 0) return;
    drawCharacters(static_cast<const unsigned char*>(text) + first, count);
}

void DrawString(const unsigned char* text) {
    if (text) drawCharacters(text + 1, text[0]);
}

}  // namespace mac
