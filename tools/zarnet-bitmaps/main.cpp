// zarnet-bitmaps: draws every picture the editor names and writes them as
// PNG files, with a C++ source that compiles them into the module's resource
// layer. The same program always draws the same pixels: flat fills, pixel
// aligned shapes with no antialiasing, and text in the embedded faces.
//
//   zarnet-bitmaps <output folder>
//
// writes <name>.png for each picture and BitmapResources.cpp.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/EmbeddedFont.h"

namespace {

struct Rgb {
    int r, g, b;
};

// The palette.
constexpr Rgb kWindow{36, 42, 50};
constexpr Rgb kPanel{52, 60, 70};
constexpr Rgb kWell{20, 23, 28};
constexpr Rgb kEdge{96, 108, 122};
constexpr Rgb kText{220, 226, 232};
constexpr Rgb kDimText{150, 160, 170};
constexpr Rgb kLit{242, 150, 36};
constexpr Rgb kLitDark{178, 100, 20};
constexpr Rgb kRed{230, 40, 30};
constexpr Rgb kDarkRed{80, 20, 18};
constexpr Rgb kField{245, 245, 245};
// Behind the browser's rows: light, as the black row texts want.
constexpr Rgb kListPanel{238, 238, 238};
// The module panels' fields and menus, light enough for their black texts.
constexpr Rgb kModuleField{206, 210, 216};

class Canvas {
public:
    Canvas(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        gui::applyFontOptions(cr);
        cairo_set_font_face(cr, gui::embeddedFontFace());
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void fill(int x, int y, int w, int h, Rgb c) {
        colour(c);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    // A one-pixel border inside the rectangle.
    void frame(int x, int y, int w, int h, Rgb c) {
        fill(x, y, w, 1, c);
        fill(x, y + h - 1, w, 1, c);
        fill(x, y, 1, h, c);
        fill(x + w - 1, y, 1, h, c);
    }
    void box(int x, int y, int w, int h, Rgb inside, Rgb border) {
        fill(x, y, w, h, inside);
        frame(x, y, w, h, border);
    }
    void triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) {
        colour(c);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Text of `px` pixels, placed in the box by `align` (0 left, 1 centre,
    // 2 right) and centred vertically, on whole pixels.
    void text(const char* utf8, int x, int y, int w, int h, int px, Rgb c, int align = 1,
              gui::FontFace face = gui::FontFace::Regular) {
        cairo_save(cr);
        cairo_set_font_face(cr, gui::embeddedFontFace(face));
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_size(cr, px);
        cairo_text_extents_t te;
        cairo_text_extents(cr, utf8, &te);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        const int width = static_cast<int>(std::lround(te.x_advance));
        int left = x + 1;
        if (align == 1) left = x + (w - width) / 2;
        else if (align == 2) left = x + w - width - 1;
        const int baseline = y + static_cast<int>(std::lround((h + fe.ascent - fe.descent) / 2.0));
        colour(c);
        cairo_move_to(cr, left, baseline);
        cairo_show_text(cr, utf8);
        cairo_restore(cr);
    }
    bool save(const std::string& path) {
        cairo_surface_flush(surface);
        return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    void colour(Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

    cairo_surface_t* surface;
    cairo_t* cr;
};

// One picture: its name, the size of one image, how many images, whether
// they lie side by side (else stacked), and how image k is drawn at (x, y).
struct Picture {
    std::string name;
    int width, height, count;
    bool sideBySide;
    std::function<void(Canvas&, int k, int x, int y)> drawImage;
};

void title(Canvas& c, const char* subtitle) {
    c.text("ZARNET", 470, 18, 220, 30, 22, kText, 2);
    c.text(subtitle, 470, 44, 220, 14, 10, kDimText, 2);
}

// The name printed under a small button of the top row (at x, y, 40 × 20),
// as a panel names a key that carries no caption of its own.
void buttonName(Canvas& c, const char* name, int x, int y) {
    c.text(name, x - 4, y + 21, 48, 11, 9, kText, 1, gui::FontFace::Condensed);
}

void mainBackground(Canvas& c) {
    c.fill(0, 0, 732, 462, kWindow);
    title(c, "modular effects");
    buttonName(c, "SYNC", 277, 23);
    buttonName(c, "RANDOM", 322, 23);
    // Preset browser: the two lists and the scroll bar's track.
    c.text("Categories", 24, 70, 117, 14, 10, kDimText, 0);
    c.text("Presets", 160, 70, 146, 14, 10, kDimText, 0);
    c.box(22, 85, 121, 360, kListPanel, kEdge);
    c.box(158, 85, 150, 356, kListPanel, kEdge);
    c.fill(310, 94, 9, 338, kPanel);
    // Slider panel: a plate behind the seven columns, the comment's field.
    c.box(362, 78, 362, 326, kPanel, kEdge);
    for (int i = 0; i < 7; ++i) c.fill(392 + 50 * i, 151, 6, 180, kWell);
    c.box(374, 406, 344, 34, kField, kEdge);
}

void machineBackground(Canvas& c) {
    c.fill(0, 0, 732, 462, kWindow);
    title(c, "machine");
    buttonName(c, "LINK", 119, 23);
    buttonName(c, "SYNC", 277, 23);
    for (int row = 0; row < 8; ++row) {
        const int x = 9 + 179 * (row % 4), y = row < 4 ? 77 : 269;
        c.box(x, y, 177, 190, kPanel, kEdge);
    }
}

// A two-state button with a caption: image 0 dark, image 1 lit, image 2
// pressed.
std::function<void(Canvas&, int, int, int)> button(int w, int h, const char* caption, int px) {
    return [=](Canvas& c, int k, int x, int y) {
        const Rgb inside = k == 0 ? kPanel : (k == 1 ? kLit : kLitDark);
        c.box(x, y, w, h, inside, k == 0 ? kEdge : kText);
        if (caption[0]) c.text(caption, x, y, w, h, px, k == 0 ? kText : kWell);
    };
}

std::function<void(Canvas&, int, int, int)> label(int w, int h, const char* caption, int px, int align = 0) {
    return [=](Canvas& c, int, int x, int y) {
        c.fill(x, y, w, h, kPanel);
        c.text(caption, x, y, w, h, px, kText, align);
    };
}

std::function<void(Canvas&, int, int, int)> field(int w, int h, Rgb inside) {
    return [=](Canvas& c, int, int x, int y) { c.box(x, y, w, h, inside, kEdge); };
}

// A menu face: a field with a small arrow on its right; pressed is lit.
std::function<void(Canvas&, int, int, int)> menu(int w, int h, bool pressed) {
    return [=](Canvas& c, int, int x, int y) {
        c.box(x, y, w, h, pressed ? kLit : kModuleField, kEdge);
        const int ax = x + w - 9, ay = y + h / 2 - 2;
        c.triangle(ax, ay, ax + 6, ay, ax + 3, ay + 4, kWell);
    };
}

std::vector<Picture> pictures() {
    std::vector<Picture> out;
    auto add = [&](std::string name, int w, int h, int count, bool side, auto draw) {
        out.push_back({std::move(name), w, h, count, side, draw});
    };
    add("main_background", 732, 462, 1, false, [](Canvas& c, int, int, int) { mainBackground(c); });
    add("edit_screen_background", 732, 462, 1, false, [](Canvas& c, int, int, int) { machineBackground(c); });
    // The slider strip: image k is the column filled to k/41 of its height.
    add("tube", 22, 180, 42, true, [](Canvas& c, int k, int x, int y) {
        c.box(x, y, 22, 180, kWell, kEdge);
        const int level = static_cast<int>(std::lround(178.0 * k / 41.0));
        c.fill(x + 1, y + 179 - level, 20, level, kLit);
    });
    add("slider-handle", 22, 10, 1, false, button(22, 10, "", 8));
    // The column's boxes as wide as the 50-pixel columns allow, so two-line
    // captions fit.
    add("current-value-back", 48, 20, 1, false, field(48, 20, kField));
    add("min-value-back", 48, 20, 1, false, field(48, 20, kField));
    add("max-value-back", 48, 20, 1, false, field(48, 20, kField));
    add("units-back", 48, 32, 1, false, field(48, 32, kField));
    add("midi-button", 40, 20, 3, false, button(40, 20, "MIDI", 9));
    add("scrollbar-arrow-up", 12, 8, 2, false, [](Canvas& c, int k, int x, int y) {
        c.fill(x, y, 12, 8, k ? kLit : kPanel);
        c.triangle(x + 2, y + 6, x + 10, y + 6, x + 6, y + 2, k ? kWell : kText);
    });
    add("scrollbar-arrow-down", 12, 8, 2, false, [](Canvas& c, int k, int x, int y) {
        c.fill(x, y, 12, 8, k ? kLit : kPanel);
        c.triangle(x + 2, y + 2, x + 10, y + 2, x + 6, y + 6, k ? kWell : kText);
    });
    add("scrollbar-handle", 9, 24, 1, false, button(9, 24, "", 8));
    add("about-box", 240, 110, 1, false, [](Canvas& c, int, int x, int y) {
        c.box(x, y, 240, 110, kPanel, kText);
        c.text("ZARNET", x, y + 12, 240, 30, 22, kText);
        c.text("modular audio effects", x, y + 44, 240, 14, 10, kDimText);
        c.text("version " ZARNET_VERSION, x, y + 58, 240, 14, 10, kDimText);
        // What the link rectangle below opens, in the colour of lit things.
        c.text(ZARNET_ABOUT_LINK_TEXT, x + 13, y + 76, 205, 13, 10, kLit);
    });
    add("clip_button", 16, 16, 2, false, [](Canvas& c, int k, int x, int y) {
        c.box(x, y, 16, 16, kWell, kEdge);
        c.fill(x + 3, y + 3, 10, 10, k ? kRed : kDarkRed);
    });
    add("old-preset-button", 40, 20, 1, false, button(40, 20, "OLD", 9));
    add("menu_back", 44, 16, 1, false, field(44, 16, kModuleField));
    add("menu_back_down", 44, 16, 1, false, field(44, 16, kLit));
    add("menu", 44, 16, 1, false, menu(44, 16, false));
    add("menu_down", 44, 16, 1, false, menu(44, 16, true));
    add("edit", 44, 16, 1, false, field(44, 16, kModuleField));
    add("preset_editor_on", 40, 20, 2, false, button(40, 20, "PAGE", 9));
    static const char* const procLabels[][2] = {
        {"proc_label_cutoffslope", "Cutoff      Slope"}, {"proc_label_holdtime", "Hold time"},
        {"proc_label_lofreqhifreq", "Lo freq   Hi freq"}, {"proc_label_semitones", "Semitones"},
        {"proc_label_time", "Time"},  {"proc_label_timeconthresh", "Time        Thresh"},
        {"note_label_frequency", "Note   Octave"}, {"dest_modamp", "Dest    Amount"}};
    for (const auto& l : procLabels) add(l[0], 100, 10, 1, false, label(100, 10, l[1], 8));
    static const char* const units[][2] = {{"proc_text_hz", "Hz"}, {"proc_text_ms", "ms"},
                                            {"proc_text_percent", "%"}, {"proc_text_q", "Q"},
                                            {"proc_text_st", "st"}, {"proc_text_nd", "nd"},
                                            {"proc_text_rd", "rd"}, {"proc_text_th", "th"}};
    // Narrow enough that a unit at the right of a panel keeps off its edge.
    for (const auto& u : units) add(u[0], 12, 10, 1, false, label(12, 10, u[1], 8, 1));
    add("phase_ophase_label", 36, 12, 1, false, label(36, 12, "Phase", 8));
    add("phase_lfomod_label", 36, 12, 1, false, label(36, 12, "Depth", 8));
    add("phase_ms_interval_label", 36, 12, 1, false, label(36, 12, "Interval", 8));
    add("output_label", 28, 12, 1, false, label(28, 12, "Out", 8));
    add("output_text_percent", 12, 12, 1, false, label(12, 12, "%", 8, 1));
    add("main_label_source", 60, 9, 1, false, label(60, 9, "SOURCE", 7));
    add("main_label_process", 60, 9, 1, false, label(60, 9, "PROCESS", 7));
    add("main_label_mod", 60, 9, 1, false, label(60, 9, "MOD", 7));
    add("edit_medium", 36, 16, 1, false, field(36, 16, kModuleField));
    // As wide as the room before the unit label beside it, for values of
    // seven characters.
    add("edit_small", 31, 16, 1, false, field(31, 16, kModuleField));
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 8; ++i)
        add(std::string(digits[i]) + "_on", 16, 16, 2, false, button(16, 16, digits[i], 10));
    add("L_on", 10, 14, 2, false, button(10, 14, "L", 9));
    add("R_on", 10, 14, 2, false, button(10, 14, "R", 9));
    add("menu_wide", 70, 16, 1, false, menu(70, 16, false));
    add("menu_wide_down", 70, 16, 1, false, menu(70, 16, true));
    add("small_button_on", 40, 20, 2, false, button(40, 20, "", 9));
    add("midi-learn-led", 8, 8, 2, false, [](Canvas& c, int k, int x, int y) {
        c.box(x, y, 8, 8, k ? kLit : kWell, kEdge);
    });
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarnet-bitmaps <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (folder.find_first_of("\"\\\n") != std::string::npos) {
        std::fprintf(stderr, "zarnet-bitmaps: the folder's path may not hold quotes or backslashes\n");
        return 2;
    }
    std::ofstream source(folder + "/BitmapResources.cpp");
    source << "// Made by zarnet-bitmaps: the editor's pictures, compiled in.\n"
              "#include \"platform/gui/Resources.h\"\n\n";
    std::string table;
    int index = 0;
    for (const Picture& p : pictures()) {
        const int w = p.sideBySide ? p.width * p.count : p.width;
        const int h = p.sideBySide ? p.height : p.height * p.count;
        Canvas canvas(w, h);
        for (int k = 0; k < p.count; ++k)
            p.drawImage(canvas, k, p.sideBySide ? k * p.width : 0, p.sideBySide ? 0 : k * p.height);
        const std::string path = folder + "/" + p.name + ".png";
        if (!canvas.save(path)) {
            std::fprintf(stderr, "zarnet-bitmaps: cannot write %s\n", path.c_str());
            return 1;
        }
        const std::string symbol = "zrn_bitmap_" + std::to_string(index++);
        source << "asm(\".pushsection .rodata\\n.balign 16\\n.hidden " << symbol << "_begin\\n.hidden " << symbol
               << "_end\\n" << symbol << "_begin:\\n.incbin \\\"" << path << "\\\"\\n" << symbol
               << "_end:\\n.popsection\\n\");\n"
               << "extern \"C\" const unsigned char " << symbol << "_begin[];\n"
               << "extern \"C\" const unsigned char " << symbol << "_end[];\n";
        table += "        {\"" + p.name + ".png\", " + symbol + "_begin, static_cast<size_t>(" + symbol + "_end - " +
                 symbol + "_begin)},\n";
    }
    source << "\nnamespace gui {\n\nconst EmbeddedResource* embeddedResources(size_t* count) {\n"
              "    static const EmbeddedResource table[] = {\n"
           << table << "    };\n    if (count) *count = sizeof table / sizeof table[0];\n    return table;\n}\n\n"
           << "}  // namespace gui\n";
    source.close();
    if (!source) {
        std::fprintf(stderr, "zarnet-bitmaps: cannot write the resource table\n");
        return 1;
    }
    std::printf("zarnet-bitmaps: %d pictures in %s\n", index, folder.c_str());
    return 0;
}
