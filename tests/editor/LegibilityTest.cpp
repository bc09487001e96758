// Whether the editor's texts can be read, measured on the pixels it draws:
// every text against what lies right behind it reaches a contrast ratio of
// 4.5 : 1 (relative luminance as the web's accessibility guidelines define
// it), and for every factory program the comment, captions, number boxes,
// module fields and program names stay inside their boxes. To see where a
// text would reach, a box is drawn alone on a plain fill with the frame's
// texts left unclipped.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/ZrnModule.h"
#include "platform/gui/COptionMenu.h"

using namespace gui;
using namespace editortest;

namespace {

constexpr double kReadable = 4.5;

double channel(uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t argb) {
    return 0.2126 * channel((argb >> 16) & 0xFF) + 0.7152 * channel((argb >> 8) & 0xFF) +
           0.0722 * channel(argb & 0xFF);
}

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

// A text in `r` of the surface: its background is the commonest colour
// there, its colour the pixel that stands out most from it; ink counts the
// pixels that stand out clearly.
struct TextReading {
    uint32_t background = 0;
    double ratio = 1.0;
    int ink = 0;
};

TextReading readText(cairo_surface_t* s, const CRect& r) {
    cairo_surface_flush(s);
    std::map<uint32_t, int> counts;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) ++counts[pixel(s, x, y)];
    TextReading t;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) most = n, t.background = colour;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const double c = contrast(pixel(s, x, y), t.background);
            t.ratio = std::max(t.ratio, c);
            t.ink += c >= 2.0;
        }
    return t;
}

std::string hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", c);
    return text;
}

#define EXPECT_READABLE(surface, rect, what)                                                               \
    do {                                                                                                   \
        const TextReading reading = readText(surface, rect);                                               \
        EXPECT_GE(reading.ink, 6) << what << ": no text drawn";                                            \
        EXPECT_GE(reading.ratio, kReadable) << what << ": text on " << hex(reading.background) << " only " \
                                            << reading.ratio << " : 1";                                    \
    } while (0)

// Programs of several categories: the first of a few categories and a few
// with long names or comments.
const int32_t kSamplePrograms[] = {0, 1, 31, 67, 120, 200, 287, 353};

struct LegibilityTest : EditorFixture {
    void showProgram(int32_t p) {
        effect->setProgram(p);
        idle();
        frame->draw();
    }
    void showMachinePage() {
        pressOn(editor->getMachinePageButton());
        idle();
        frame->draw();
    }
};

TEST_F(LegibilityTest, EveryUnselectedRowOfBothListsReadsOnItsPanel) {
    openEditor();
    for (int32_t p : kSamplePrograms) {
        SCOPED_TRACE("program " + std::to_string(p));
        showProgram(p);
        for (ZrnListBox* list : {editor->getCategoryList(), editor->getPresetList()}) {
            const CRect& r = list->getViewSize();
            const int32_t shown = std::min(list->getRowCount() - list->getFirstRow(), list->getShownRows());
            ASSERT_GT(shown, 0);
            for (int32_t i = 0; i < shown; ++i) {
                const int32_t row = list->getFirstRow() + i;
                // The row's text and what lies behind it, the inset's strip left out.
                const CRect text(r.left + 2, r.top + 14 * i + 1, r.right - 2, r.top + 14 * (i + 1));
                const std::string what = std::string(list == editor->getPresetList() ? "preset" : "category") +
                                         " row " + list->getRowText(row);
                EXPECT_READABLE(frame->getSurface(), text, what);
                if (row == list->getSelectedRow()) {
                    // The selected row keeps its near-black fill.
                    EXPECT_EQ(readText(frame->getSurface(), text).background, 0x010000u) << what;
                }
            }
        }
    }
}

TEST_F(LegibilityTest, SliderBoxesCaptionsAndTheCommentRead) {
    openEditor();
    for (int32_t p : kSamplePrograms) {
        SCOPED_TRACE("program " + std::to_string(p));
        showProgram(p);
        for (int32_t i = 0; i < kNumSliders; ++i) {
            if (!effect->isSliderUsed(i)) continue;
            for (CTextEdit* box : std::initializer_list<CTextEdit*>{
                     editor->getCurrentEdit(i), editor->getMinEdit(i), editor->getMaxEdit(i), editor->getUnitsEdit(i)})
                EXPECT_READABLE(frame->getSurface(), box->getViewSize(), "box \"" << box->getText() << "\"");
        }
        EXPECT_READABLE(frame->getSurface(), editor->getCommentEdit()->getViewSize(), "the comment");
    }
}

TEST_F(LegibilityTest, ModuleLabelsFieldsAndMenusRead) {
    openEditor();
    showMachinePage();
    for (int32_t p : kSamplePrograms) {
        SCOPED_TRACE("program " + std::to_string(p));
        showProgram(p);
        int32_t measured = 0;
        for (int32_t row = 0; row < 8; ++row) {
            ZrnModule* m = editor->getModule(row);
            const std::string where = "module " + std::to_string(row + 1);
            for (int32_t i = 0; i < ZrnModule::kLabels; ++i) {
                if (!m->isShown(m->getLabel(i))) continue;
                EXPECT_READABLE(frame->getSurface(), m->getLabel(i)->getViewSize(), where << " label " << i);
                ++measured;
            }
            for (int32_t i = 0; i < ZrnModule::kFields; ++i) {
                if (!m->isShown(m->getField(i))) continue;
                EXPECT_READABLE(frame->getSurface(), m->getField(i)->getViewSize(), where << " field " << i);
                ++measured;
            }
            for (int32_t i = 0; i < ZrnModule::kMenus; ++i) {
                COptionMenu* menu = m->getMenu(i);
                if (!m->isShown(menu)) continue;
                // The menu's text, left of its arrow.
                CRect text = menu->getViewSize();
                text.right -= 10;
                EXPECT_READABLE(frame->getSurface(), text, where << " menu " << i);
                ++measured;
            }
        }
        EXPECT_GT(measured, 10);
    }
}

// The names printed under the small buttons of the top row, on both pages,
// and the buttons' lit and unlit faces told apart.
TEST_F(LegibilityTest, SmallButtonsCarryReadableNames) {
    openEditor();
    auto nameUnder = [](CView* button) {
        const CRect& r = button->getViewSize();
        return CRect(r.left - 4, r.bottom + 1, r.right + 4, r.bottom + 13);
    };
    frame->draw();
    EXPECT_READABLE(frame->getSurface(), nameUnder(editor->getTempoSyncButton()), "tempo-sync name");
    EXPECT_READABLE(frame->getSurface(), nameUnder(editor->getRandomizeButton()), "randomise name");

    COnOffButton* sync = editor->getTempoSyncButton();
    const CRect face = sync->getViewSize();
    sync->setValue(0.0f);
    frame->draw();
    const uint32_t unlit = readText(frame->getSurface(), face).background;
    sync->setValue(1.0f);
    frame->draw();
    const uint32_t lit = readText(frame->getSurface(), face).background;
    EXPECT_GE(contrast(lit, unlit), 3.0) << hex(lit) << " lit against " << hex(unlit);
    sync->setValue(0.0f);

    showMachinePage();
    EXPECT_READABLE(frame->getSurface(), nameUnder(editor->getMachineTempoSyncButton()), "machine tempo-sync name");
    EXPECT_READABLE(frame->getSurface(), nameUnder(editor->getLinkModeButton()), "link-mode name");
}

// ---- every factory program: texts inside their boxes ---------------------------------

constexpr uint32_t kPlain = 0xFF00FF;

// Draws views alone on a plain fill, with texts unclipped, and finds what
// they drew outside their own rectangles.
struct LoneDrawing {
    explicit LoneDrawing(CFrame* frame)
        : frame(frame), surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 732, 462)),
          context(frame, surface) {
        frame->setTextsUnclipped(true);
    }
    ~LoneDrawing() {
        frame->setTextsUnclipped(false);
        cairo_surface_destroy(surface);
    }
    // Pixels drawn by `view` outside its rectangle, looking `reach` pixels
    // to each side and 8 above and below.
    int strayPixels(CView* view, int32_t reach = 60) {
        const CRect& r = view->getViewSize();
        const CRect band = CRect(r.left - reach, r.top - 8, r.right + reach, r.bottom + 8)
                               .intersection(CRect(0, 0, 732, 462));
        cairo_t* cr = context.getCairo();
        cairo_save(cr);
        cairo_reset_clip(cr);
        cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
        cairo_rectangle(cr, band.left, band.top, band.width(), band.height());
        cairo_fill(cr);
        cairo_restore(cr);
        view->draw(&context);
        cairo_surface_flush(surface);
        int stray = 0;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x)
                if (!r.pointInside(CPoint(x, y))) stray += pixel(surface, x, y) != kPlain;
        return stray;
    }

    CFrame* frame;
    cairo_surface_t* surface;
    CDrawContext context;
};

TEST_F(LegibilityTest, EveryProgramsCommentCaptionsAndNumbersStayInTheirBoxes) {
    openEditor();
    LoneDrawing lone(frame);
    for (int32_t p = 0; p < kNumPrograms; ++p) {
        effect->setProgram(p);
        idle();
        EXPECT_EQ(lone.strayPixels(editor->getCommentEdit()), 0)
            << "program " << p << " comment \"" << editor->getCommentEdit()->getText() << "\"";
        for (int32_t i = 0; i < kNumSliders; ++i) {
            for (CTextEdit* box : std::initializer_list<CTextEdit*>{
                     editor->getCurrentEdit(i), editor->getMinEdit(i), editor->getMaxEdit(i), editor->getUnitsEdit(i)})
                EXPECT_EQ(lone.strayPixels(box, 30), 0) << "program " << p << " box \"" << box->getText() << "\"";
        }
    }
}

TEST_F(LegibilityTest, EveryProgramsModuleFieldsAndMenusStayInTheirBoxes) {
    openEditor();
    showMachinePage();
    LoneDrawing lone(frame);
    for (int32_t p = 0; p < kNumPrograms; ++p) {
        effect->setProgram(p);
        idle();
        for (int32_t row = 0; row < 8; ++row) {
            ZrnModule* m = editor->getModule(row);
            for (int32_t i = 0; i < ZrnModule::kFields; ++i) {
                if (!m->isShown(m->getField(i))) continue;
                EXPECT_EQ(lone.strayPixels(m->getField(i), 30), 0)
                    << "program " << p << " module " << row + 1 << " field \"" << m->getField(i)->getText() << "\"";
            }
            for (int32_t i = 0; i < ZrnModule::kMenus; ++i) {
                if (!m->isShown(m->getMenu(i))) continue;
                EXPECT_EQ(lone.strayPixels(m->getMenu(i), 30), 0)
                    << "program " << p << " module " << row + 1 << " menu " << i;
            }
        }
    }
}

TEST_F(LegibilityTest, EveryProgramNameEndsInsideThePresetList) {
    openEditor();
    LoneDrawing lone(frame);
    ZrnListBox* list = editor->getPresetList();
    int32_t names = 0;
    for (int32_t c = 0; c < kNumCategories; ++c) {
        showCategory(c);
        names += list->getRowCount();
        for (int32_t first = 0; first < list->getRowCount(); first += list->getShownRows()) {
            list->setFirstRow(first, nullptr);
            EXPECT_EQ(lone.strayPixels(list, 200), 0) << "category " << c << " rows from " << first;
        }
    }
    EXPECT_EQ(names, kNumPrograms);
}

// A name too wide for its row is cut, and an ellipsis marks the cut; one
// that fits is drawn whole.
TEST_F(LegibilityTest, ARowTooWideForItsListEndsInAnEllipsis) {
    openEditor();
    ZrnListBox* list = editor->getPresetList();
    showCategory(0);
    const std::string longName = "A name far too long for the list of presets to hold";
    list->setRowText(0, longName.c_str());
    list->setRowText(1, "Short");
    DrawLog log;
    frame->setDrawLog(&log);
    frame->draw();
    frame->setDrawLog(nullptr);
    std::vector<std::string> rows;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::String && r.rect.left == list->getViewSize().left + 4) rows.push_back(r.name);
    ASSERT_GE(rows.size(), 2u);
    const std::string ellipsis = "\xE2\x80\xA6";
    ASSERT_GT(rows[0].size(), ellipsis.size());
    EXPECT_EQ(rows[0].substr(rows[0].size() - ellipsis.size()), ellipsis);
    EXPECT_EQ(longName.compare(0, rows[0].size() - ellipsis.size(), rows[0], 0, rows[0].size() - ellipsis.size()), 0)
        << rows[0];
    EXPECT_LT(rows[0].size(), longName.size());
    EXPECT_EQ(rows[1], "Short");
}

}  // namespace
