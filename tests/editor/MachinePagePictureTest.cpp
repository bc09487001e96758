// Pages as they are drawn, pixel for pixel, against pictures kept with the
// tests and the README's screenshots. ZARNET_UPDATE_GOLDEN=1 rewrites the
// pictures (look at them before committing them).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "EditorFixture.h"

using namespace gui;
using namespace editortest;

namespace {

// Compares what the frame drew with the picture at `kept`, pixel for pixel;
// ZARNET_UPDATE_GOLDEN=1 rewrites the picture first.
void expectDrawnAsKept(CFrame& frame, const std::string& kept) {
    const char* update = std::getenv("ZARNET_UPDATE_GOLDEN");
    if (update && std::strcmp(update, "1") == 0) {
        ASSERT_TRUE(frame.writePng(kept));
    }

    cairo_surface_t* picture = cairo_image_surface_create_from_png(kept.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << kept;
    cairo_surface_t* drawn = frame.getSurface();
    cairo_surface_flush(drawn);
    ASSERT_EQ(cairo_image_surface_get_width(picture), cairo_image_surface_get_width(drawn));
    ASSERT_EQ(cairo_image_surface_get_height(picture), cairo_image_surface_get_height(drawn));
    const int w = cairo_image_surface_get_width(drawn), h = cairo_image_surface_get_height(drawn);
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture) +
                                                          y * cairo_image_surface_get_stride(picture));
        const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(drawn) +
                                                          y * cairo_image_surface_get_stride(drawn));
        for (int x = 0; x < w; ++x) differing += a[x] != b[x];
    }
    cairo_surface_destroy(picture);
    EXPECT_EQ(differing, 0) << "pixels differ from " << kept;
}

TEST_F(EditorFixture, MachinePageOfTheFirstProgramLooksAsKept) {
    effect->setProgram(0);
    openEditor();
    pressOn(editor->getMachinePageButton());
    idle();
    frame->draw();
    expectDrawnAsKept(*frame, std::string(ZARNET_EDITOR_GOLDEN_DIR) + "/machine_page_program0.png");
}

// The README's screenshots show the editor as it draws today.
TEST_F(EditorFixture, ReadmeScreenshotsShowTheEditorAsItDraws) {
    effect->setProgram(5);  // "Boings 2"
    openEditor();
    idle();
    frame->draw();
    expectDrawnAsKept(*frame, std::string(ZARNET_DOCS_DIR) + "/editor-main-page.png");
    pressOn(editor->getMachinePageButton());
    idle();
    frame->draw();
    expectDrawnAsKept(*frame, std::string(ZARNET_DOCS_DIR) + "/editor-machine-page.png");
}

}  // namespace
