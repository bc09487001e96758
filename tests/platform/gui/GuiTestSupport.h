// Small helpers shared by the toolkit's tests.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/gui/CBitmap.h"

namespace guitest {

// Pixels of a rectangle of an image surface, row by row.
inline std::vector<uint32_t> pixels(cairo_surface_t* s, int x, int y, int w, int h) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<uint32_t> out;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            out.push_back(reinterpret_cast<const uint32_t*>(data + row * stride)[col]);
    return out;
}

// Owns one reference to a bitmap for the length of a test.
struct BitmapRef {
    explicit BitmapRef(int32_t id) : bitmap(new gui::CBitmap(id)) {}
    ~BitmapRef() { bitmap->forget(); }
    BitmapRef(const BitmapRef&) = delete;
    BitmapRef& operator=(const BitmapRef&) = delete;
    gui::CBitmap* operator->() const { return bitmap; }
    gui::CBitmap* get() const { return bitmap; }
    gui::CBitmap* bitmap;
};

}  // namespace guitest
