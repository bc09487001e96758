/*
 * Loads editor pictures as cairo image surfaces and paints them into a draw context. The id
 * constructor looks up the name, tries the resource files by extension and decodes only PNG bytes,
 * which it feeds to cairo through a byte cursor. Every paint is first recorded in the context and
 * then drawn, clipped to the picture's own pixels.
 */
#include "platform/gui/CBitmap.h"

#include <cstring>
#include <vector>

#include "platform/gui/BitmapNames.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/Resources.h"

namespace gui {

namespace {

struct ByteReader {
    const std::vector<unsigned char>* bytes;
    size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    // at never passes the size, so the subtraction cannot wrap. A request beyond what remains
    // fails the whole decode instead of giving a short read.
    if (length > reader->bytes->size() - reader->at) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Decodes PNG bytes; null when they are not a PNG picture.
cairo_surface_t* decodePng(const std::vector<unsigned char>& bytes) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof signature || std::memcmp(bytes.data(), signature, sizeof signature) != 0)
        return nullptr;
    ByteReader reader{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    // cairo returns an error surface rather than null, so that surface is destroyed here and null
    // is returned.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

}  // namespace

CBitmap::CBitmap(int32_t id) : resourceId(id) {
    const char* picture = bitmapNameOfId(id);
    // An unknown id leaves the bitmap with no name and no surface, and paint then only records the
    // call.
    if (!picture) return;
    name = picture;
    static constexpr const char* extensions[] = {"png", "bmp", "jpg", "pict"};
    std::vector<unsigned char> bytes;
    for (const char* ext : extensions) {
        if (!loadResource((name + "." + ext).c_str(), bytes)) continue;
        // The first file found decides; only PNG decodes here.
        surface = decodePng(bytes);
        break;
    }
    if (surface) {
        width = cairo_image_surface_get_width(surface);
        height = cairo_image_surface_get_height(surface);
    }
}

CBitmap::CBitmap(int32_t w, int32_t h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

CBitmap::~CBitmap() {
    if (surface) cairo_surface_destroy(surface);
}

void CBitmap::forget() {
    // Deletes the object once the count drops to zero or below, so it must not be touched after
    // the last forget.
    if (--references <= 0) delete this;
}

void CBitmap::paint(CDrawContext* context, const CRect& dest, const CPoint& offset, bool blend) {
    if (!context) return;
    DrawRecord entry;
    entry.kind = DrawRecord::Bitmap;
    entry.name = name;
    entry.offset = offset;
    entry.rect = dest;
    context->record(entry);
    // The record is made before this check, so a call with no surface or an empty target is still
    // logged.
    if (!surface || dest.isEmpty()) return;
    // Only the picture's own pixels are drawn: the target is cut to what
    // lies inside the picture from the offset.
    CRect source(offset.h, offset.v, offset.h + dest.width(), offset.v + dest.height());
    // Example: for a 100 x 50 picture, offset (80, 0) and a 40-wide target, source spans 80..120
    // and inside spans 80..100, so only the first 20 target columns are clipped in.
    CRect inside = source.intersection(CRect(0, 0, width, height));
    if (inside.isEmpty()) return;
    cairo_t* cr = context->getCairo();
    cairo_save(cr);
    cairo_rectangle(cr, dest.left + (inside.left - source.left), dest.top + (inside.top - source.top),
                    inside.width(), inside.height());
    cairo_clip(cr);
    // Blending composites over what is already there; otherwise the picture's pixels, alpha
    // included, replace the target.
    cairo_set_operator(cr, blend ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    // Shifting by the offset puts the picture's offset pixel at the target's top-left corner, and
    // nearest filtering keeps the pixels unsmoothed.
    cairo_set_source_surface(cr, surface, dest.left - offset.h, dest.top - offset.v);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CBitmap::draw(CDrawContext* context, const CRect& dest, const CPoint& offset) {
    paint(context, dest, offset, false);
}

void CBitmap::drawTransparent(CDrawContext* context, const CRect& dest, const CPoint& offset) {
    paint(context, dest, offset, true);
}

}  // namespace gui
