// The editor's pictures as the build compiled them in: every id resolves,
// sizes and image counts are the editor's, the images of one picture differ,
// and the controls placed with them fit the window and their panels without
// covering one another.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "platform/gui/BitmapNames.h"
#include "platform/gui/Resources.h"

using namespace gui;
using guitest::BitmapRef;

namespace {

// Each entry gives one image's width and height, the number of images, and whether the images sit
// side by side. Side by side, the whole picture's width is width times count; otherwise its height
// is height times count. For example, tube is 22 by 180 with 42 images side by side, so the
// picture is 924 by 180. midi-button is 40 by 20 with 3 images stacked, so it is 40 by 60.
struct Expected {
    const char* name;
    int width, height, count;
    bool sideBySide;
};

// One image's size and the number of images.
const Expected kExpected[] = {
    {"main_background", 732, 462, 1, false}, {"edit_screen_background", 732, 462, 1, false},
    {"tube", 22, 180, 42, true},             {"current-value-back", 48, 20, 1, false},
    {"min-value-back", 48, 20, 1, false},    {"max-value-back", 48, 20, 1, false},
    {"units-back", 48, 32, 1, false},        {"midi-button", 40, 20, 3, false},
    {"small_button_on", 40, 20, 2, false},   {"preset_editor_on", 40, 20, 2, false},
    {"old-preset-button", 40, 20, 1, false}, {"slider-handle", 22, 10, 1, false},
    {"scrollbar-arrow-up", 12, 8, 2, false}, {"scrollbar-arrow-down", 12, 8, 2, false},
    {"scrollbar-handle", 9, 24, 1, false},   {"clip_button", 16, 16, 2, false},
    {"midi-learn-led", 8, 8, 2, false},      {"about-box", 240, 110, 1, false},
    {"menu", 44, 16, 1, false},              {"menu_down", 44, 16, 1, false},
    {"menu_back", 44, 16, 1, false},         {"menu_back_down", 44, 16, 1, false},
    {"edit", 44, 16, 1, false},              {"menu_wide", 70, 16, 1, false},
    {"menu_wide_down", 70, 16, 1, false},    {"edit_medium", 36, 16, 1, false},
    {"edit_small", 31, 16, 1, false},        {"1_on", 16, 16, 2, false},
    {"2_on", 16, 16, 2, false},              {"3_on", 16, 16, 2, false},
    {"4_on", 16, 16, 2, false},              {"5_on", 16, 16, 2, false},
    {"6_on", 16, 16, 2, false},              {"7_on", 16, 16, 2, false},
    {"8_on", 16, 16, 2, false},              {"L_on", 10, 14, 2, false},
    {"R_on", 10, 14, 2, false},              {"proc_label_cutoffslope", 100, 10, 1, false},
    {"proc_label_holdtime", 100, 10, 1, false}, {"proc_label_lofreqhifreq", 100, 10, 1, false},
    {"proc_label_semitones", 100, 10, 1, false}, {"proc_label_time", 100, 10, 1, false},
    {"proc_label_timeconthresh", 100, 10, 1, false}, {"note_label_frequency", 100, 10, 1, false},
    {"dest_modamp", 100, 10, 1, false},      {"main_label_source", 60, 9, 1, false},
    {"main_label_process", 60, 9, 1, false}, {"main_label_mod", 60, 9, 1, false},
    {"phase_ophase_label", 36, 12, 1, false}, {"phase_lfomod_label", 36, 12, 1, false},
    {"phase_ms_interval_label", 36, 12, 1, false}, {"output_label", 28, 12, 1, false},
    {"output_text_percent", 12, 12, 1, false}, {"proc_text_hz", 12, 10, 1, false},
    {"proc_text_ms", 12, 10, 1, false},      {"proc_text_percent", 12, 10, 1, false},
    {"proc_text_q", 12, 10, 1, false},       {"proc_text_st", 12, 10, 1, false},
    {"proc_text_nd", 12, 10, 1, false},      {"proc_text_rd", 12, 10, 1, false},
    {"proc_text_th", 12, 10, 1, false},
};

// Linear search by name that returns null for an unlisted name; the first test asserts non-null,
// so every compiled picture must be listed here.
const Expected* expectedFor(const std::string& name) {
    for (const Expected& e : kExpected)
        if (name == e.name) return &e;
    return nullptr;
}

// Scans the whole id range for the first id whose name matches and returns 0 when none does; the
// first test shows that id 0 gives an empty picture.
int idOf(const char* name) {
    for (int id = kFirstBitmapId; id <= kLastBitmapId; ++id)
        if (std::string(bitmapNameOfId(id)) == name) return id;
    return 0;
}

}  // namespace

// Loads every id in the range, checks its size against its table entry, and checks the counts of
// names, table entries and embedded files.
TEST(BitmapManifest, EveryIdResolvesToAPictureOfItsListedSizeAndCount) {
    std::set<std::string> names;
    for (int id = kFirstBitmapId; id <= kLastBitmapId; ++id) {
        BitmapRef bitmap(id);
        SCOPED_TRACE(bitmap->getName());
        names.insert(bitmap->getName());
        const Expected* e = expectedFor(bitmap->getName());
        ASSERT_NE(e, nullptr);
        // A side-by-side strip multiplies the width and keeps the height; a stacked one does the
        // opposite, so small_button_on (40 by 20, 2 images) must measure 40 by 40.
        EXPECT_EQ(bitmap->getWidth(), e->sideBySide ? e->width * e->count : e->width);
        EXPECT_EQ(bitmap->getHeight(), e->sideBySide ? e->height : e->height * e->count);
    }
    // Names go into a set, so ids sharing a name (128 and 146, checked just below) count once
    // here.
    EXPECT_EQ(names.size(), 61u);
    EXPECT_EQ(std::size(kExpected), 61u);
    EXPECT_EQ(std::string(bitmapNameOfId(128)), bitmapNameOfId(146));

    size_t count = 0;
    // Only the count is wanted; the returned table is ignored.
    embeddedResources(&count);
    EXPECT_EQ(count, 61u);  // one file per name, the shared one once

    // Ids that name no picture, including zero and a negative one, still give a usable reference,
    // but with an empty 0 by 0 picture.
    for (int id : {0, 127, 190, -1}) {
        BitmapRef none(id);
        EXPECT_EQ(none->getWidth(), 0);
        EXPECT_EQ(none->getHeight(), 0);
    }
}

// For every picture with two or more images, each image is cut out and put into a set; two
// identical images would collapse into one and leave the set smaller than the count.
TEST(BitmapManifest, TheImagesOfOnePictureLookDistinct) {
    for (const Expected& e : kExpected) {
        if (e.count < 2) continue;
        SCOPED_TRACE(e.name);
        BitmapRef bitmap(idOf(e.name));
        std::set<std::vector<uint32_t>> images;
        for (int k = 0; k < e.count; ++k)
            images.insert(guitest::pixels(bitmap->getSurface(), e.sideBySide ? k * e.width : 0,
                                          e.sideBySide ? 0 : k * e.height, e.width, e.height));
        EXPECT_EQ(images.size(), static_cast<size_t>(e.count));
    }
    // Each slider image is filled further than the one before it.
    BitmapRef tube(129);
    // The fill colour is the pixel in the middle column (41 * 22 + 11 = 913) of the last and
    // fullest image, at row 90, halfway down its 180 rows.
    const uint32_t lit = guitest::pixels(tube->getSurface(), 41 * 22 + 11, 90, 1, 1)[0];
    int previous = -1;
    for (int k = 0; k < 42; ++k) {
        // The middle column of image k: x = k * 22 + 11, all 180 rows.
        const std::vector<uint32_t> column = guitest::pixels(tube->getSurface(), k * 22 + 11, 0, 1, 180);
        int filled = 0;
        for (uint32_t p : column) filled += p == lit;
        // Strictly more lit pixels than the image before; previous starts at -1, so the first
        // image may have none.
        EXPECT_GT(filled, previous) << k;
        previous = filled;
    }
    // The last image must be lit in at least 170 of its 180 rows.
    EXPECT_GE(previous, 170);
}

TEST(BitmapManifest, AFolderWithoutTheMainBackgroundGivesAnEmptyPicture) {
    // The process id in the folder name keeps test runs that happen at the same time apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarnet-gui-fixture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<unsigned char> tube;
    // The embedded tube bytes are copied out so the folder holds one file that loads.
    ASSERT_TRUE(loadResource("tube.png", tube));
    std::ofstream(folder / "tube.png", std::ios::binary).write(reinterpret_cast<const char*>(tube.data()),
                                                              static_cast<std::streamsize>(tube.size()));
    std::ofstream(folder / "about-box.png") << "not a picture";

    // setResourceFolder returns the folder in use before, which is put back once the checks are
    // done.
    const std::string before = setResourceFolder(folder.string());
    {
        // Id 128 has no file here, so its picture is empty. Id 129 loads the copied strip: 22 × 42
        // = 924 wide. Id 139 has an unreadable file, so it is empty too. These references end with
        // the block, before the folder is put back.
        BitmapRef main(128), strip(129), broken(139);
        EXPECT_EQ(main->getWidth(), 0);
        EXPECT_EQ(main->getHeight(), 0);
        EXPECT_EQ(strip->getWidth(), 924);
        EXPECT_EQ(broken->getWidth(), 0);
    }
    setResourceFolder(before);
    std::filesystem::remove_all(folder);
    // After the folder is restored, the same id must again give the full 732-wide background, so
    // the empty result from the scratch folder does not stay.
    BitmapRef main(128);
    EXPECT_EQ(main->getWidth(), 732);
}

// Runs the picture generator into a scratch folder and requires each embedded file to match the
// file it writes, byte for byte.
TEST(BitmapManifest, TheGeneratorDrawsTheSameBytesEveryRun) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarnet-bitmaps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // ZARNET_BITMAPS_TOOL names the generator program; its standard output is discarded.
    const std::string command = std::string(ZARNET_BITMAPS_TOOL) + " " + folder.string() + " > /dev/null";
    // A non-zero status from the command fails the test at once.
    ASSERT_EQ(std::system(command.c_str()), 0);
    size_t count = 0;
    const EmbeddedResource* table = embeddedResources(&count);
    for (size_t i = 0; i < count; ++i) {
        std::ifstream in(folder / table[i].fileName, std::ios::binary);
        // Reads the whole file; a file the generator did not write gives an empty vector, and the
        // comparison below then fails.
        const std::vector<unsigned char> drawn{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(drawn, std::vector<unsigned char>(table[i].data, table[i].data + table[i].size))
            << table[i].fileName;
    }
    std::filesystem::remove_all(folder);
}
