// The machine page of program 0 as it is drawn, pixel for pixel, against a
// picture kept with the tests. ZARNET_UPDATE_GOLDEN=1 rewrites the picture
// (look at it before committing it).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "EditorFixture.h"

using namespace gui;
using namespace editortest;

namespace {

TEST_F(EditorFixture, MachinePageOfTheFirstProgramLooksAsKept) {
    effect->setProgram(0);
    openEditor();
    pressOn(editor->getMachinePageButton());
    idle();
    frame->draw();

    const std::string golden = std::string(ZARNET_EDITOR_GOLDEN_DIR) + "/machine_page_program0.png";
    const char* update = std::getenv("ZARNET_UPDATE_GOLDEN");
    if (update && std::strcmp(update, "1") == 0) {
        ASSERT_TRUE(frame->writePng(golden));
    }

    cairo_surface_t* kept = cairo_image_surface_create_from_png(golden.c_str());
    ASSERT_EQ(cairo_surface_status(kept), CAIRO_STATUS_SUCCESS) << golden;
    cairo_surface_t* drawn = frame->getSurface();
    cairo_surface_flush(drawn);
    ASSERT_EQ(cairo_image_surface_get_width(kept), cairo_image_surface_get_width(drawn));
    ASSERT_EQ(cairo_image_surface_get_height(kept), cairo_image_surface_get_height(drawn));
    const int w = cairo_image_surface_get_width(drawn), h = cairo_image_surface_get_height(drawn);
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(kept) +
                                                          y * cairo_image_surface_get_stride(kept));
        const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(drawn) +
                                                          y * cairo_image_surface_get_stride(drawn));
        for (int x = 0; x < w; ++x) differing += a[x] != b[x];
    }
    cairo_surface_destroy(kept);
    EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
}

}  // namespace
