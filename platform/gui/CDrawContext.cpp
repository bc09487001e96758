/*
 * Implements drawing contexts over cairo. Each context wraps one image surface with its own
 * cairo_t and keeps a clip rectangle bounded by that surface. It fills, outlines, draws lines and
 * Mac Roman text in its current colours and embedded font, converting text to UTF-8 before cairo
 * measures or draws it. Fills and strings go to the frame's draw log when one is set, and mouse
 * queries pass through to the frame's mouse source. COffscreenContext creates its own ARGB32
 * surface, paints it with a background colour, and copies it into another context with the SOURCE
 * operator, replacing pixels rather than blending.
 */
#include "platform/gui/CDrawContext.h"

#include <cmath>

#include "platform/gui/CFrame.h"
#include "platform/gui/EmbeddedFont.h"
#include "platform/mac/MacRoman.h"

namespace gui {

namespace {

// How far drawString narrows a text that is too wide for its box, at most.
constexpr int32_t kLeastSqueezePercent = 90;

void setSource(cairo_t* cr, const CColor& c) {
    // Converts 0..255 channels to cairo's 0..1; for example, 128 becomes about 0.502.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

}  // namespace

// A null pointer gives an empty string, and the loop stops at the first zero byte.
std::string utf8FromMacRoman(const char* macRoman) {
    std::string out;
    if (!macRoman) return out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(macRoman); *p; ++p) {
        // Each byte becomes one code point, encoded in one to three bytes. For example, U+00E9
        // becomes C3 A9.
        uint32_t c = mac::unicodeFromMacRoman(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

CDrawContext::CDrawContext(CFrame* owner, cairo_surface_t* target)
    : frame(owner), surface(target), cr(cairo_create(target)) {
    applyFontOptions(cr);
    // Turns antialiasing off so fills and lines land on whole pixels. The clip is then set to the
    // whole surface and the default font is applied.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    resetClipRect();
    setFont(kNormalFont);
}

CDrawContext::~CDrawContext() { cairo_destroy(cr); }

void CDrawContext::applyClip() {
    // cairo_clip only narrows the current clip, so the clip is reset first; otherwise a wider
    // rectangle could never widen it.
    cairo_reset_clip(cr);
    cairo_rectangle(cr, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(cr);
}

void CDrawContext::setClipRect(const CRect& rect) {
    // Drawing can never be clipped to an area outside the surface.
    clip = rect.intersection(CRect(0, 0, cairo_image_surface_get_width(surface),
                                   cairo_image_surface_get_height(surface)));
    applyClip();
}

void CDrawContext::resetClipRect() {
    clip = CRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    applyClip();
}

void CDrawContext::record(const DrawRecord& entry) {
    // Logs only when there is a frame and it has a draw log.
    if (frame && frame->getDrawLog()) frame->getDrawLog()->push_back(entry);
}

void CDrawContext::fillRect(const CRect& rect) {
    // Empty rectangles are neither drawn nor logged.
    if (rect.isEmpty()) return;
    setSource(cr, fillColor);
    cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_fill(cr);
    DrawRecord entry;
    entry.kind = DrawRecord::Fill;
    entry.rect = rect;
    entry.colour = fillColor;
    record(entry);
}

void CDrawContext::drawRect(const CRect& rect) {
    if (rect.isEmpty()) return;
    setSource(cr, frameColor);
    cairo_set_line_width(cr, 1.0);
    // The half-pixel offsets put a 1-wide stroke on pixel centres, so a rectangle at 0,0 sized 10
    // × 10 outlines pixels 0..9 instead of blurring across two columns.
    cairo_rectangle(cr, rect.left + 0.5, rect.top + 0.5, rect.width() - 1.0, rect.height() - 1.0);
    cairo_stroke(cr);
}

void CDrawContext::lineTo(const CPoint& p) {
    setSource(cr, frameColor);
    cairo_set_line_width(cr, lineWidth);
    // Square caps reach half the line width past each end, so both end pixels are covered. The pen
    // then moves to p, so lineTo calls chain.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_move_to(cr, penAt.h + 0.5, penAt.v + 0.5);
    cairo_line_to(cr, p.h + 0.5, p.v + 0.5);
    cairo_stroke(cr);
    penAt = p;
}

void CDrawContext::setFont(int32_t id, int32_t size, int32_t style) {
    (void)style;  // the face follows the id: plain, bold and italic draw alike
    fontId = id;
    // A size of 0 or less takes the id's own size.
    fontSize = size > 0 ? size : fontSizeOfId(id);
    cairo_set_font_face(cr, embeddedFontFace(fontFaceOfId(id)));
    cairo_set_font_size(cr, fontSize);
}

int32_t CDrawContext::getStringWidth(const char* macRoman) {
    std::string text = utf8FromMacRoman(macRoman);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return static_cast<int32_t>(std::lround(extents.x_advance));
}

void CDrawContext::drawString(const char* macRoman, const CRect& rect, bool noFill, int32_t align) {
    if (!macRoman) return;
    if (!noFill) {
        setSource(cr, fillColor);
        cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
        cairo_fill(cr);
    }
    std::string text = utf8FromMacRoman(macRoman);
    DrawRecord entry;
    entry.kind = DrawRecord::String;
    entry.name = text;
    entry.rect = rect;
    entry.font = fontId;
    entry.fontSize = fontSize;
    entry.colour = fontColor;
    entry.align = align;
    entry.noFill = noFill;
    // Logged before the emptiness check, so an empty text or box is still recorded, and its box
    // filled, though no text is drawn.
    record(entry);
    if (text.empty() || rect.isEmpty()) return;

    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    int32_t width = static_cast<int32_t>(std::lround(extents.x_advance));
    // A text a little wider than its box is narrowed to the box's width, so a
    // long number still shows whole in a small field; a much wider one is
    // drawn as it is (and cut at the box).
    double squeeze = 1.0;
    // Integer comparison against the 90% limit. For example, a box of 45 and a text of 50 give
    // 4500 ≥ 4500, so the text is squeezed to 0.9. A text of 51 gives 4500 < 4590 and is drawn
    // unsqueezed.
    if (width > rect.width() && rect.width() * 100 >= width * kLeastSqueezePercent) {
        squeeze = static_cast<double>(rect.width()) / width;
        width = rect.width();
    }
    int32_t x = rect.left;
    // Integer division centres with the odd pixel on the right. Any other align value draws
    // left-aligned.
    if (align == kCenterText) x = rect.left + (rect.width() - width) / 2;
    else if (align == kRightText) x = rect.right - width;
    // Baseline on a whole pixel, the text's ascent and descent centred.
    const int32_t baseline = rect.top + static_cast<int32_t>(std::lround(
                                            (rect.height() + font.ascent - font.descent) / 2.0));

    // save and restore undo the clip, translation, scale and font options, so later drawing is
    // unaffected.
    cairo_save(cr);
    if (!(frame && frame->areTextsUnclipped())) {
        cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
        cairo_clip(cr);
    }
    setSource(cr, fontColor);
    cairo_translate(cr, x, baseline);
    if (squeeze < 1.0) {
        // Whole-pixel advances would undo the narrowing.
        cairo_font_options_t* exact = cairo_font_options_create();
        // Starts from the current options, so only hint metrics changes.
        cairo_get_font_options(cr, exact);
        cairo_font_options_set_hint_metrics(exact, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cr, exact);
        cairo_font_options_destroy(exact);
        cairo_scale(cr, squeeze, 1.0);
    }
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Without a frame it reports no buttons, which ends a trackLeftButton loop after its first pass.
int32_t CDrawContext::getMouseButtons() { return frame ? frame->getMouseSource()->buttons() : 0; }

void CDrawContext::getMouseLocation(CPoint& where) {
    // Without a frame, `where` is left unchanged.
    if (frame) where = frame->getMouseSource()->nextLocation();
}

namespace {
cairo_surface_t* makeSurface(int32_t w, int32_t h) {
    // Negative sizes give an empty surface rather than failing.
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w > 0 ? w : 0, h > 0 ? h : 0);
}
}  // namespace

COffscreenContext::COffscreenContext(CFrame* owner, int32_t w, int32_t h, CColor back)
    : CDrawContext(owner, makeSurface(w, h)), width(w > 0 ? w : 0), height(h > 0 ? h : 0),
      own(getSurface()) {
    cairo_t* c = getCairo();
    cairo_save(c);
    // SOURCE writes `back` with its alpha as it is, instead of blending it over the new surface's
    // contents.
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    setSource(c, back);
    cairo_paint(c);
    cairo_restore(c);
}

// The context's own reference to the surface goes with the base.
COffscreenContext::~COffscreenContext() { cairo_surface_destroy(own); }

void COffscreenContext::copyFrom(CDrawContext* dest, const CRect& destRect, const CPoint& srcOffset) {
    if (!dest || destRect.isEmpty()) return;
    // Flushes pending drawing into the pixels before they are read.
    cairo_surface_flush(own);
    cairo_t* c = dest->getCairo();
    cairo_save(c);
    cairo_rectangle(c, destRect.left, destRect.top, destRect.width(), destRect.height());
    cairo_clip(c);
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    // Places the surface so that srcOffset lands at the rectangle's top-left. For example, left
    // 100 and srcOffset.h 20 put the surface's origin at x 80.
    cairo_set_source_surface(c, own, destRect.left - srcOffset.h, destRect.top - srcOffset.v);
    cairo_paint(c);
    cairo_restore(c);
}

}  // namespace gui
