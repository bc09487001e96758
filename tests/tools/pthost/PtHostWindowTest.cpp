// zarnet-pthost --window: the process's window drawn headless after
// rendering and written as a PNG, as the README shows it for the views test
// module, and Zarnet.so's editor in it; a picture that cannot be written is
// an error.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define RENDER_TOOL_PATH PTHOST_TOOL_PATH
#include "tests/PrivateFolder.h"
#include "tests/vst/PngPicture.h"
#include "tests/vst/ToolRun.h"

namespace {

namespace fs = std::filesystem;

struct PtHostWindow : ::testing::Test {
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        dir = folder.path();
    }
    // The README's command for the views module's window, writing `png`.
    ToolRun viewsWindow(const std::string& png) {
        return runTool({"--plugin", VIEWS_MODULE, "--type", "ZvRT", "--seconds", "0.1", "--window", png,
                        (dir / "views.wav").string()},
                       PTHOST_TOOL_PATH);
    }
    PrivateFolder folder{"zarnet-pthost-window"};
    fs::path dir;
};

// The picture under docs/ is what the command makes today.
// ZARNET_UPDATE_GOLDEN=1 rewrites it first.
TEST_F(PtHostWindow, TheReadmePictureOfTheViewsWindowIsWhatTheCommandWrites) {
    const fs::path kept = fs::path(ZARNET_DOCS_DIR) / "views-window.png";
    const char* update = std::getenv("ZARNET_UPDATE_GOLDEN");
    if (update && std::strcmp(update, "1") == 0) {
        const ToolRun run = viewsWindow(kept.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    const ToolRun run = viewsWindow((dir / "views.png").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("views.wav: type 'ZvRT', peak "), std::string::npos) << run.output;
    const Picture written = readPng((dir / "views.png").string()), shown = readPng(kept.string());
    ASSERT_EQ(written.width, 320);
    ASSERT_EQ(written.height, 240);
    ASSERT_EQ(shown.width, written.width) << kept;
    ASSERT_EQ(shown.height, written.height) << kept;
    size_t differing = 0;
    for (size_t i = 0; i < written.pixels.size(); ++i) differing += written.pixels[i] != shown.pixels[i];
    EXPECT_EQ(differing, 0u) << "pixels differ from " << kept;
}

// Zarnet.so shows its own editor, not the framework's views: the window's
// picture is zarnet-editor-png's of the same program. A slider automated
// while rendering stands where it was moved to: the editor idles once more
// before the picture is taken.
TEST_F(PtHostWindow, ZarnetsWindowIsTheEditorPictureOfTheSameProgram) {
    const struct {
        const char* name;
        std::vector<std::string> pthost, editorPng;  // options besides the files
    } cases[] = {
        {"0", {"--program", "0"}, {"--program", "0"}},
        {"5", {"--program", "5"}, {"--program", "5"}},
        {"5-automated", {"--program", "5", "--automate", "0=0.25@0.05"}, {"--program", "5", "--param", "0=0.25"}},
    };
    for (const auto& c : cases) {
        const std::string window = (dir / (std::string("window-") + c.name + ".png")).string();
        const std::string editor = (dir / (std::string("editor-") + c.name + ".png")).string();
        std::vector<std::string> pthost = {"--plugin", ZARNET_BUNDLE_PATH, "--seconds", "0.1", "--window", window};
        pthost.insert(pthost.end(), c.pthost.begin(), c.pthost.end());
        pthost.push_back((dir / (std::string("zarnet-") + c.name + ".wav")).string());
        const ToolRun run = runTool(pthost, PTHOST_TOOL_PATH);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::string> editorPng = c.editorPng;
        editorPng.push_back(editor);
        const ToolRun drawn = runTool(editorPng, EDITOR_PNG_TOOL_PATH);
        ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
        const Picture shown = readPng(window), expected = readPng(editor);
        ASSERT_EQ(shown.width, 732) << c.name;
        ASSERT_EQ(shown.height, 462) << c.name;
        EXPECT_EQ(pictureDifference(shown, expected), "") << c.name;
    }
}

TEST_F(PtHostWindow, APictureThatCannotBeWrittenIsAnError) {
    const ToolRun run = viewsWindow((dir / "no-such-folder" / "views.png").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("zarnet-pthost: writing the window's picture failed: cannot write "), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

}  // namespace
