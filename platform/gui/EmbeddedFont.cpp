#include "platform/gui/EmbeddedFont.h"

#include <cairo-ft.h>
#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#if !defined(ZARNET_FONT_FILE) || !defined(ZARNET_CONDENSED_FONT_FILE) || !defined(ZARNET_CONDENSED_BOLD_FONT_FILE)
#error "ZARNET_FONT_FILE, ZARNET_CONDENSED_FONT_FILE and ZARNET_CONDENSED_BOLD_FONT_FILE must name the fonts to embed"
#endif

// Each font file goes into the read-only data as it is, between two hidden
// labels; the build names the files and recompiles this source when they
// change.
#define ZRN_EMBED_FONT(label, file)                                                       \
    asm(".pushsection .rodata\n.balign 16\n"                                             \
        ".hidden " label "_begin\n.hidden " label "_end\n"                              \
        label "_begin:\n.incbin \"" file "\"\n" label "_end:\n"                         \
        ".popsection\n")
ZRN_EMBED_FONT("zrn_font", ZARNET_FONT_FILE);
ZRN_EMBED_FONT("zrn_condensed_font", ZARNET_CONDENSED_FONT_FILE);
ZRN_EMBED_FONT("zrn_condensed_bold_font", ZARNET_CONDENSED_BOLD_FONT_FILE);
#undef ZRN_EMBED_FONT

extern "C" const unsigned char zrn_font_begin[];
extern "C" const unsigned char zrn_font_end[];
extern "C" const unsigned char zrn_condensed_font_begin[];
extern "C" const unsigned char zrn_condensed_font_end[];
extern "C" const unsigned char zrn_condensed_bold_font_begin[];
extern "C" const unsigned char zrn_condensed_bold_font_end[];

namespace gui {

const unsigned char* embeddedFontData(FontFace face) {
    switch (face) {
        case FontFace::Condensed: return zrn_condensed_font_begin;
        case FontFace::CondensedBold: return zrn_condensed_bold_font_begin;
        default: return zrn_font_begin;
    }
}

size_t embeddedFontSize(FontFace face) {
    switch (face) {
        case FontFace::Condensed: return static_cast<size_t>(zrn_condensed_font_end - zrn_condensed_font_begin);
        case FontFace::CondensedBold:
            return static_cast<size_t>(zrn_condensed_bold_font_end - zrn_condensed_bold_font_begin);
        default: return static_cast<size_t>(zrn_font_end - zrn_font_begin);
    }
}

namespace {

// cairo and pixman keep state of their own whose only references live in
// their globals: pixman's tables (made when it is loaded), cairo's caches of
// fonts and pictures. When the host unloads this module and nothing else uses
// cairo, both would be unloaded with it and that memory lost. So when the
// module is loaded, cairo (and pixman with it) is marked never to be unloaded;
// that is harmless where the host uses cairo itself.
struct KeepCairoLoaded {
    KeepCairoLoaded() {
        if (void* cairo = dlopen("libcairo.so.2", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(cairo);
    }
} const keepCairoLoaded;

struct FontHolder {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;

    explicit FontHolder(FontFace which) {
        if (FT_Init_FreeType(&library) != 0) return;
        if (FT_New_Memory_Face(library, embeddedFontData(which), static_cast<FT_Long>(embeddedFontSize(which)),
                               0, &face) != 0) {
            face = nullptr;
            return;
        }
        cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    // Never released: cairo may hold the face in its caches, and the face is
    // reached through them.
};

}  // namespace

cairo_font_face_t* embeddedFontFace(FontFace face) {
    // Static objects, not heap ones: nothing of the holders is lost when the
    // module goes.
    switch (face) {
        case FontFace::Condensed: {
            static FontHolder condensed(FontFace::Condensed);
            return condensed.cairoFace;
        }
        case FontFace::CondensedBold: {
            static FontHolder condensedBold(FontFace::CondensedBold);
            return condensedBold.cairoFace;
        }
        default: {
            static FontHolder regular(FontFace::Regular);
            return regular.cairoFace;
        }
    }
}

void applyFontOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

int32_t fontSizeOfId(int32_t fontId) {
    static constexpr int32_t sizes[] = {12, 18, 14, 12, 9, 9, 8, 12};
    if (fontId < 0 || fontId >= static_cast<int32_t>(sizeof sizes / sizeof sizes[0])) return 12;
    return sizes[fontId];
}

FontFace fontFaceOfId(int32_t fontId) {
    if (fontId == 4 || fontId == 5) return FontFace::Condensed;
    if (fontId == 6) return FontFace::CondensedBold;
    return FontFace::Regular;
}

}  // namespace gui
