// A picture of the resource layer, by resource id (or made blank). Reference
// counted: whoever keeps a pointer calls remember(), and forget() when done;
// the last forget() deletes it. UI thread only.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/gui/GuiTypes.h"

namespace gui {

class CDrawContext;

class CBitmap {
public:
    // Loads the picture named by the id (BitmapNames.h), trying the file
    // extensions "png", "bmp", "jpg" and "pict" in that order. Only PNG
    // pictures are decoded; a missing or undecodable picture is 0 × 0.
    explicit CBitmap(int32_t resourceId);
    // A transparent width × height picture.
    CBitmap(int32_t width, int32_t height);

    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    void remember() { ++references; }
    void forget();  // deletes the bitmap on the last reference

    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    int32_t getResourceId() const { return resourceId; }
    const std::string& getName() const { return name; }
    bool isLoaded() const { return surface != nullptr; }
    cairo_surface_t* getSurface() const { return surface; }

    // Copies the pixels from `offset` into `dest`, replacing what was there.
    void draw(CDrawContext* context, const CRect& dest, const CPoint& offset = CPoint());
    // Blends the pixels from `offset` over `dest` by their alpha.
    void drawTransparent(CDrawContext* context, const CRect& dest, const CPoint& offset = CPoint());

private:
    ~CBitmap();
    void paint(CDrawContext* context, const CRect& dest, const CPoint& offset, bool blend);

    int32_t resourceId = 0;
    std::string name;
    int32_t width = 0, height = 0;
    cairo_surface_t* surface = nullptr;
    int32_t references = 1;
};

}  // namespace gui
