// Drawing over cairo. A context draws into an image surface (the frame's, or
// an offscreen's of its own) in window coordinates, clipped to its clip
// rectangle; texts are Mac Roman bytes drawn with the embedded faces. Every
// bitmap, fill and string drawn can be recorded in a draw log for tests.
// UI thread only.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/gui/GuiTypes.h"

namespace gui {

class CFrame;

// What a context drew, in order.
struct DrawRecord {
    enum Kind { Bitmap, Fill, String };
    Kind kind = Fill;
    std::string name;   // bitmap: picture name; string: the text as UTF-8
    CPoint offset;      // bitmap: source offset
    CRect rect;         // bitmap: target; fill: the rectangle; string: its box
    int32_t font = 0;   // string: font id
    int32_t fontSize = 0;
    CColor colour;      // fill and string colour
    int32_t align = 0;  // string alignment
    bool noFill = true; // string drawn without filling its box
};
using DrawLog = std::vector<DrawRecord>;

class CDrawContext {
public:
    // Draws into `surface` (not owned; ARGB32). `frame` supplies the mouse
    // and the draw log; it may be null.
    CDrawContext(CFrame* frame, cairo_surface_t* surface);
    virtual ~CDrawContext();

    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    CFrame* getFrame() const { return frame; }
    cairo_t* getCairo() const { return cr; }
    cairo_surface_t* getSurface() const { return surface; }

    void setFillColor(const CColor& c) { fillColor = c; }
    CColor getFillColor() const { return fillColor; }
    void setFrameColor(const CColor& c) { frameColor = c; }
    CColor getFrameColor() const { return frameColor; }
    void setFontColor(const CColor& c) { fontColor = c; }
    CColor getFontColor() const { return fontColor; }
    void setLineWidth(int32_t width) { lineWidth = width < 1 ? 1 : width; }

    // Fills the rectangle's pixels with the fill colour.
    void fillRect(const CRect& rect);
    // Outlines the rectangle's border pixels, inside it, in the frame colour.
    void drawRect(const CRect& rect);
    // A line between pixel centres in the frame colour, end point included.
    void moveTo(const CPoint& p) { penAt = p; }
    void lineTo(const CPoint& p);

    // Font id and pixel size; size 0 or less takes the id's own size.
    void setFont(int32_t fontId, int32_t size = 0, int32_t style = 0);
    int32_t getFont() const { return fontId; }
    int32_t getFontSize() const { return fontSize; }
    // Advance width of Mac Roman text in the current font, in whole pixels.
    int32_t getStringWidth(const char* macRoman);
    // Draws Mac Roman text in the font colour, centred vertically in `rect`
    // and clipped to it (unless the frame's test hook says otherwise), placed
    // by `align`; unless `noFill`, the rectangle is first filled with the
    // fill colour. A text up to a ninth wider than the rectangle is narrowed
    // to its width.
    void drawString(const char* macRoman, const CRect& rect, bool noFill = false,
                    int32_t align = kCenterText);

    // Drawing stays inside this rectangle (and the surface).
    void setClipRect(const CRect& rect);
    CRect getClipRect() const { return clip; }
    void resetClipRect();

    // The mouse as the frame's mouse source reports it: the buttons of the
    // next sample, and the position of the sample read (one per call).
    int32_t getMouseButtons();
    void getMouseLocation(CPoint& where);

    // Appends to the frame's draw log when one is set (bitmaps call this).
    void record(const DrawRecord& entry);

private:
    void applyClip();

    CFrame* frame;
    cairo_surface_t* surface;
    cairo_t* cr;
    CRect clip;
    CColor fillColor = kWhiteCColor;
    CColor frameColor = kBlackCColor;
    CColor fontColor = kBlackCColor;
    int32_t lineWidth = 1;
    CPoint penAt;
    int32_t fontId = kNormalFont;
    int32_t fontSize = 12;
};

// A context over a surface of its own, copied to another context when done.
class COffscreenContext : public CDrawContext {
public:
    // A width × height surface filled with `back`.
    COffscreenContext(CFrame* frame, int32_t width, int32_t height, CColor back = kBlackCColor);
    ~COffscreenContext() override;

    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    // Copies this surface, from `srcOffset` on, into `dest` at `destRect`.
    void copyFrom(CDrawContext* dest, const CRect& destRect, const CPoint& srcOffset = CPoint());

private:
    int32_t width, height;
    cairo_surface_t* own;
};

// Converts Mac Roman bytes to UTF-8.
std::string utf8FromMacRoman(const char* macRoman);

}  // namespace gui
