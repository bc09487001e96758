/*
 * Copies a window record's pixel buffer into a cairo ARGB32 surface, paints an open popup over it,
 * and writes the result as a PNG file. writePortPng checks the port and hands its window to
 * writeWindowPng, which checks the record, converts each pixel row by row, then calls
 * compositeOverlay before writing. Each failure goes through fail, which sets the optional error
 * text and returns false.
 */
#include "platform/mac/png/MacPng.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace mac {

namespace {

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Paints a popup open over `window` on top of the picture, at its global
// place relative to the window's, cut to the picture.
void compositeOverlay(WindowRef window, unsigned char* data, int stride) {
    const WindowRef overlay = window->overlay;
    if (!overlay || overlay == window || overlay->magic != kWindowMagic || !overlay->pixels) return;
    const int dx = overlay->globalLeft - window->globalLeft;
    const int dy = overlay->globalTop - window->globalTop;
    // Clamps the overlay to the window: with dx = -5 and an overlay 20 wide on a window 10 wide,
    // columns run from 0 to min(10, 15) = 10, reading overlay column x + 5.
    const int top = std::max(0, dy), bottom = std::min<int>(window->height, dy + overlay->height);
    const int left = std::max(0, dx), right = std::min<int>(window->width, dx + overlay->width);
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        const Pixel* source = overlay->pixels + static_cast<size_t>(y - dy) * static_cast<size_t>(overlay->width);
        for (int x = left; x < right; ++x) row[x] = 0xFF000000u | (source[x - dx] >> 8);
    }
}

}  // namespace

bool writeWindowPng(WindowRef window, const std::string& path, std::string* error) {
    if (!window || window->magic != kWindowMagic || !window->pixels || window->width <= 0 || window->height <= 0)
        return fail(error, "not a window with pixels");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window->width, window->height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return fail(error, "no memory for the picture");
    }
    // cairo requires a flush before its data is written directly and mark_dirty afterwards, so it
    // sees the new pixels.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < window->height; ++y) {
        // Rows are found through cairo's stride, which may be wider than width * 4.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        const Pixel* source = window->pixels + static_cast<size_t>(y) * static_cast<size_t>(window->width);
        // 0xRRGGBBAA to cairo's 0xAARRGGBB; the window's pixels are opaque.
        for (int x = 0; x < window->width; ++x) row[x] = 0xFF000000u | (source[x] >> 8);
    }
    compositeOverlay(window, data, stride);
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    // The surface is already destroyed here; only the status is kept for the message.
    if (status != CAIRO_STATUS_SUCCESS) return fail(error, "cannot write " + path + ": " + cairo_status_to_string(status));
    return true;
}

bool writePortPng(CGrafPtr port, const std::string& path, std::string* error) {
    if (!port || port->magic != kGrafPortMagic) return fail(error, "not a port");
    // writeWindowPng rejects a null or foreign window of the port.
    return writeWindowPng(port->window, path, error);
}

}  // namespace mac
