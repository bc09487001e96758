#include "platform/mac/png/MacPng.h"

#include <cairo.h>

#include <cstring>

namespace mac {

namespace {

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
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
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < window->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        const Pixel* source = window->pixels + static_cast<size_t>(y) * static_cast<size_t>(window->width);
        // 0xRRGGBBAA to cairo's 0xAARRGGBB; the window's pixels are opaque.
        for (int x = 0; x < window->width; ++x) row[x] = 0xFF000000u | (source[x] >> 8);
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return fail(error, "cannot write " + path + ": " + cairo_status_to_string(status));
    return true;
}

bool writePortPng(CGrafPtr port, const std::string& path, std::string* error) {
    if (!port || port->magic != kGrafPortMagic) return fail(error, "not a port");
    return writeWindowPng(port->window, path, error);
}

}  // namespace mac
