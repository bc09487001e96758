// A PNG file's pixels, and where two pictures differ: shared by the tests
// that compare a window's picture with zarnet-editor-png's.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Pixels row by row in cairo's 0xAARRGGBB (empty when the file cannot be
// read).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

inline Picture readPng(const std::string& path) {
    Picture p;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        p.width = cairo_image_surface_get_width(surface);
        p.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < p.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            p.pixels.insert(p.pixels.end(), row, row + p.width);
        }
    }
    cairo_surface_destroy(surface);
    return p;
}

// The first pixel whose colour (alpha aside) differs, or "" when the
// pictures are equal.
inline std::string pictureDifference(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return "sizes " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " +
               std::to_string(b.width) + "x" + std::to_string(b.height);
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const uint32_t x = a.pixels[i] & 0xFFFFFFu, y = b.pixels[i] & 0xFFFFFFu;
        if (x == y) continue;
        char text[96];
        std::snprintf(text, sizeof text, "at (%zu, %zu): %06x against %06x", i % static_cast<size_t>(a.width),
                      i / static_cast<size_t>(a.width), x, y);
        return text;
    }
    return "";
}
