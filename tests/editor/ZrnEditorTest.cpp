// The editor window headless: what open builds, the page switch, the
// dispatcher, the preset browser, the slider panel, keys, wheel and mouse,
// and the state the effect posts and idle applies.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EditorFixture.h"
#include "editor/ZrnAboutLink.h"
#include "editor/ZrnAlerts.h"
#include "editor/ZrnControls.h"
#include "editor/ZrnEditor.h"
#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/Resources.h"
#include "platform/mac/MacAlerts.h"
#include "platform/mac/UrlOpener.h"

using namespace gui;
using namespace editortest;

namespace {

// Before any open, effEditGetRect returns 1 and hands the host a pointer to the editor's own
// rectangle, not a copy, so the 732 by 462 size is known while nothing is built, the clip light
// reads 0 and isOpen is false.
TEST_F(EditorFixture, AttachesItselfAndHandsOutItsRectangleBeforeOpening) {
    EXPECT_EQ(effect->editorLink(), static_cast<ZrnEditorLink*>(editor));
    EXPECT_TRUE(effect->getAeffect()->flags & effFlagsHasEditor);
    ERect* r = nullptr;
    EXPECT_EQ(effect->dispatcher(effEditGetRect, 0, 0, &r, 0.0f), 1);
    ASSERT_EQ(r, &editor->windowRect());
    EXPECT_EQ(r->top, 0);
    EXPECT_EQ(r->left, 0);
    EXPECT_EQ(r->bottom, 462);
    EXPECT_EQ(r->right, 732);
    EXPECT_EQ(editor->getClipLight(), 0);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(effect->dispatcher(-2, 10, 20, nullptr, 0.0f), 1);  // a click is always taken
}

// The picture through the effect's link to its editor: a closed editor
// opens headless, and a buffer smaller than the window gets the window's
// top-left part, exactly its pixels, with nothing written beyond its width
// or height.
TEST_F(EditorFixture, ThePictureOpensHeadlessAndWritesOnlyInsideTheBuffer) {
    // The buffer is 256 pixels per row and 130 rows, but only 200 by 120 is asked for. That leaves
    // 56 spare columns on each row and 10 spare rows, which must all still hold kUntouched
    // afterwards.
    constexpr int32_t kWidth = 200, kHeight = 120, kStride = 256, kRows = 130;
    constexpr uint32_t kUntouched = 0x12345678u;
    std::vector<uint32_t> buffer(static_cast<size_t>(kStride) * kRows, kUntouched);
    ZrnEditorLink* link = effect->editorLink();
    ASSERT_FALSE(editor->isOpen());
    // drawPicture opens the still-closed editor itself, so the ASSERT after it checks that the
    // call, not the fixture, built the window.
    EXPECT_TRUE(link->drawPicture(buffer.data(), kWidth, kHeight, kStride));
    ASSERT_TRUE(editor->isOpen());

    cairo_surface_t* surface = editor->getFrame()->getSurface();
    // Flushing makes any pending cairo drawing reach the image memory before its raw bytes are
    // read.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int surfaceStride = cairo_image_surface_get_stride(surface);
    int wrong = 0, overrun = 0, unlikeFirst = 0;
    for (int32_t y = 0; y < kRows; ++y) {
        for (int32_t x = 0; x < kStride; ++x) {
            const uint32_t got = buffer[static_cast<size_t>(y * kStride + x)];
            // Any pixel outside the requested 200 by 120 only counts as an overrun if it was
            // changed; it is never compared with the window.
            if (x >= kWidth || y >= kHeight) {
                overrun += got != kUntouched;
                continue;
            }
            // Each buffer pixel must be the surface's 32-bit pixel shifted left by one byte with
            // 0xFF as its low byte. A surface pixel 0xFF102030 becomes 0x102030FF: the top byte
            // drops out and the low byte is forced.
            const uint32_t argb = reinterpret_cast<const uint32_t*>(data + y * surfaceStride)[x];
            wrong += got != (argb << 8 | 0xFFu);
            unlikeFirst += got != buffer[0];
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(overrun, 0);
    // Not every pixel is alike: a picture, not a fill.
    EXPECT_GT(unlikeFirst, 0);

    // A buffer larger than the window keeps what lies beyond it.
    std::vector<uint32_t> large(static_cast<size_t>(800) * 500, kUntouched);
    // An 800 by 500 buffer with stride 800 exceeds the window. Index 731 is the last window column
    // of row 0 and must change, while 732 must not. 461 * 800 starts the last window row and 462 *
    // 800 the first row below it.
    EXPECT_TRUE(link->drawPicture(large.data(), 800, 500, 800));
    EXPECT_NE(large[731], kUntouched);
    EXPECT_EQ(large[732], kUntouched);
    EXPECT_NE(large[static_cast<size_t>(461) * 800], kUntouched);
    EXPECT_EQ(large[static_cast<size_t>(462) * 800], kUntouched);
}

// A picture copies what the window shows and never idles the editor: a
// slider move the host posted is in neither the view nor the picture until
// effEditIdle takes it.
TEST_F(EditorFixture, APictureLeavesWhatWasPostedToTheNextIdle) {
    knownSliders();
    ZrnEditorLink* link = effect->editorLink();
    // Each call takes a full-window picture into a fresh vector, so two results can be compared
    // whole.
    const auto picture = [&] {
        std::vector<uint32_t> pixels(static_cast<size_t>(732) * 462);
        EXPECT_TRUE(link->drawPicture(pixels.data(), 732, 462, 732));
        return pixels;
    };
    const std::vector<uint32_t> opened = picture();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_FLOAT_EQ(editor->getSlider(0)->getValue(), 0.5f);

    // setParameter only posts the new value. The picture taken before idle must therefore match
    // the first one pixel for pixel, and the slider must still read 0.5.
    effect->setParameter(0, 0.25f);
    EXPECT_TRUE(picture() == opened);
    EXPECT_FLOAT_EQ(editor->getSlider(0)->getValue(), 0.5f);
    idle();
    EXPECT_FLOAT_EQ(editor->getSlider(0)->getValue(), 0.25f);
    EXPECT_FALSE(picture() == opened);
}

TEST(EditorWithoutPictures, WarnsOnceAndKeepsTheDefaultSize) {
    // The process id in the folder name keeps concurrent test runs from sharing the empty resource
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("zarnet-nopics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // setResourceFolder returns the folder it replaces, which is put back at the end. Pointing it
    // at an empty folder leaves the editor with no pictures to load.
    const std::string before = setResourceFolder(folder.string());
    mac::ScriptedAlerts alerts;
    {
        AZrn effect(recordingHost);
        auto* editor = new ZrnEditor(&effect);
        EXPECT_EQ(editor->windowRect().right, 732);
        EXPECT_EQ(editor->windowRect().bottom, 462);
        // No alert is shown on construction or on open. The single caution alert appears only at
        // the first idle.
        EXPECT_TRUE(alerts.shown().empty());
        ASSERT_TRUE(editor->open(nullptr));
        editor->idle();
        ASSERT_EQ(alerts.shown().size(), 1u);
        EXPECT_EQ(alerts.shown()[0].type, mac::AlertType::Caution);
        EXPECT_EQ(alerts.shown()[0].title, "");
        EXPECT_EQ(alerts.shown()[0].message, "Not enough available memory to load Zarnet!");
        EXPECT_EQ(alerts.shown()[0].informative,
                  "You need more memory available to load the Zarnet plugin.  Try quitting another running app or "
                  "installing more physical RAM.");
        // Without pictures the frame still takes the default 732 by 462 size.
        EXPECT_EQ(editor->getFrame()->getViewSize(), CRect(0, 0, 732, 462));
    }
    setResourceFolder(before);
    std::filesystem::remove_all(folder);
}

TEST_F(EditorFixture, OpenBuildsEveryControlInPlace) {
    openEditor();
    CViewContainer* main = editor->getMainContainer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getViewSize(), CRect(0, 0, 732, 462));
    EXPECT_TRUE(frame->isChild(main));
    // On the main page the frame's background is resource 128.
    EXPECT_EQ(frame->getBackground()->getResourceId(), 128);
    EXPECT_TRUE(editor->isMainPageShown());

    struct Place {
        CControl* control;
        int32_t tag;
        CRect rect;
        CView* parent;  // null: made but on no page yet
    };
    // The machine-page tempo-sync button and clip light share a tag and rectangle with their
    // main-page twins. Like the link-mode button, they are built with no parent and are attached
    // only when the machine page is shown. The main-page button sits on the frame itself, in the
    // same rectangle as the machine-page button.
    const Place places[] = {
        {editor->getSlider(0), 0, CRect(384, 151, 406, 331), main},
        {editor->getSlider(6), 6, CRect(684, 151, 706, 331), main},
        {editor->getCurrentEdit(3), 3, CRect(522, 115, 570, 135), main},
        {editor->getMinEdit(3), 3, CRect(522, 334, 570, 354), main},
        {editor->getMaxEdit(3), 3, CRect(522, 84, 570, 104), main},
        {editor->getUnitsEdit(6), 6, CRect(672, 365, 720, 397), main},
        {editor->getCategoryList(), kTagCategoryList, CRect(24, 87, 141, 443), main},
        {editor->getPresetList(), kTagPresetList, CRect(160, 87, 306, 439), main},
        {editor->getScrollUpButton(), kTagScrollUp, CRect(308, 86, 320, 94), main},
        {editor->getScrollDownButton(), kTagScrollDown, CRect(308, 433, 320, 441), main},
        {editor->getScrollBar(), kTagScrollBar, CRect(310, 94, 319, 432), main},
        {editor->getCommentEdit(), kTagComment, CRect(376, 408, 716, 438), main},
        {editor->getRandomizeButton(), kTagRandomize, CRect(322, 23, 362, 43), main},
        {editor->getTempoSyncButton(), kTagTempoSync, CRect(277, 23, 317, 43), main},
        {editor->getMachineTempoSyncButton(), kTagTempoSync, CRect(277, 23, 317, 43), nullptr},
        {editor->getMachinePageButton(), kTagMachinePage, CRect(368, 25, 408, 45), main},
        {editor->getMainPageButton(), kTagMainPage, CRect(368, 25, 408, 45), frame},
        {editor->getLinkModeButton(), kTagLinkMode, CRect(119, 23, 159, 43), nullptr},
        {editor->getAboutBox(), kTagAbout, CRect(530, 22, 640, 69), main},
        {editor->getMidiButton(), kTagMidiButton, CRect(415, 23, 455, 43), main},
        {editor->getClipLightControl(), kTagClipLight, CRect(705, 61, 721, 77), main},
        {editor->getMachineClipLight(), kTagClipLight, CRect(705, 61, 721, 77), nullptr},
    };
    // The tag goes into each failure message so a wrong entry can be told apart.
    for (const Place& p : places) {
        ASSERT_NE(p.control, nullptr) << p.tag;
        EXPECT_EQ(p.control->getTag(), p.tag);
        EXPECT_EQ(p.control->getViewSize(), p.rect) << p.tag;
        EXPECT_EQ(p.control->getParentView(), p.parent) << p.tag;
    }
    EXPECT_EQ(editor->getLearnLed(1)->getViewSize(), CRect(433, 146, 441, 154));
    EXPECT_EQ(editor->getAboutBox()->getDisplayRect(), CRect(276, 176, 516, 286));
    EXPECT_EQ(editor->getAboutBox()->getLinkRect(), CRect(289, 252, 494, 265));
    // The handle's range is the bar's span from 94 to 432 less 24, which is 314 pixels.
    EXPECT_EQ(editor->getScrollBar()->getHandleRange(), 432 - 24 - 94);
    EXPECT_EQ(editor->getCategoryList()->getRowCount(), kNumCategories);
    EXPECT_STREQ(editor->getCategoryList()->getRowText(0), effect->getCategories()[0].name);
    EXPECT_EQ(editor->getFocusedList(), nullptr);
}

// The launcher set below stands in for opening a URL. It records each address it receives and
// returns 0.
std::vector<std::string> openedAddresses;
int32_t recordAddress(const char* url) {
    openedAddresses.push_back(url);
    return 0;
}

// The about box's link opens the read-me beside the module this code was
// loaded from (the build puts one beside this test program too), or the
// web address the build was given. A press inside the link rectangle,
// edges included, opens it once and closes the box; a press elsewhere only
// closes it. The picture names the link in the lit colour (orange: far
// more red than blue), inside the link rectangle and nowhere else.
TEST_F(EditorFixture, TheAboutBoxLinkOpensThePageBesideTheModule) {
    // The test program's own resolved path is taken as the module, since thisModulePath must
    // report it.
    const std::filesystem::path module = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(thisModulePath(), module.string());
    const std::string page = mac::fileUrlOf((module.parent_path() / kAboutPageName).c_str());
    // A non-empty build-time web address takes precedence over the read-me file's address.
    const std::string expected = std::strlen(ZARNET_ABOUT_URL) > 0 ? std::string(ZARNET_ABOUT_URL) : page;
    ASSERT_TRUE(mac::isOpenableUrl(expected.c_str())) << expected;

    openEditor();
    ZrnSplashScreen* about = editor->getAboutBox();
    ASSERT_STREQ(about->getLinkAddress(), expected.c_str());
    // setUrlLauncher returns the previous launcher, which is restored at the end so later tests
    // launch through it again.
    const mac::UrlLauncher before = mac::setUrlLauncher(recordAddress);
    const CRect display = about->getDisplayRect();
    const CRect link = about->getLinkRect();
    const struct {
        CPoint at;
        bool opens;
    } closes[] = {
        {CPoint(link.left, link.top), true},         {CPoint(link.right, link.bottom), true},
        {CPoint(link.left + 100, link.top + 6), true}, {CPoint(link.left - 1, link.top), false},
        {CPoint(link.left, link.bottom + 1), false},   {CPoint(display.left + 5, display.top + 5), false},
    };
    for (const auto& c : closes) {
        openedAddresses.clear();
        // Each case starts by pressing the small about box, which grows it to the display
        // rectangle before the picture is checked.
        pressOn(about);
        ASSERT_EQ(about->getViewSize(), display);
        frame->draw();
        cairo_surface_t* s = frame->getSurface();
        cairo_surface_flush(s);
        int litInside = 0, litOutside = 0;
        for (int y = display.top; y < display.bottom; ++y)
            for (int x = display.left; x < display.right; ++x) {
                const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                                     y * cairo_image_surface_get_stride(s))[x];
                const int red = static_cast<int>((p >> 16) & 0xFF), blue = static_cast<int>(p & 0xFF);
                // A pixel counts as lit when its red byte exceeds its blue byte by more than 40.
                // More than 100 lit pixels are required inside the link rectangle and none outside
                // it.
                if (red > blue + 40) ++(link.pointInside(CPoint(x, y)) ? litInside : litOutside);
            }
        EXPECT_GT(litInside, 100);
        EXPECT_EQ(litOutside, 0);
        press(c.at.h, c.at.v);
        // Every press shrinks the box back to its small rectangle, whether or not it opened the
        // link.
        EXPECT_EQ(about->getViewSize(), CRect(530, 22, 640, 69)) << c.at.h << "," << c.at.v;
        EXPECT_EQ(openedAddresses, c.opens ? std::vector<std::string>{expected} : std::vector<std::string>{})
            << c.at.h << "," << c.at.v;
    }
    mac::setUrlLauncher(before);
}

// The default link is the read-me in the module's folder, found by its
// name and given as a file:// address; without one that can be opened, or
// when its address would not fit the box, there is none. A web address
// given to the build wins.
TEST(AboutLink, TheReadMeBesideTheModuleOrTheBuildsWebAddress) {
    // The folder name contains spaces, so the check below that the page URL has none shows that
    // fileUrlOf escapes them.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zarnet about " + std::to_string(::getpid()));
    // The 240-character folder makes the read-me address inside it too long for the box, which is
    // the last case below.
    const std::filesystem::path deep = dir / std::string(240, 'd');
    std::filesystem::create_directories(deep);
    const std::filesystem::path module = dir / "Zarnet.so", page = dir / kAboutPageName;
    std::ofstream(module) << "module";
    // With only the module present and no read-me beside it, there is no link.
    EXPECT_EQ(aboutLinkAddress("", module.c_str()), "");  // no read-me yet
    std::ofstream(page) << "# Zarnet\n";
    std::ofstream(deep / kAboutPageName) << "# Zarnet\n";
    const std::string pageUrl = mac::fileUrlOf(page.c_str());
    EXPECT_EQ(pageUrl.find(' '), std::string::npos);
    // Each case gives the web address, the module path and the expected link. A null or empty web
    // address falls back to the read-me.
    const struct {
        const char* web;
        std::string modulePath;
        std::string link;
    } cases[] = {
        {"", module.string(), pageUrl},
        {nullptr, module.string(), pageUrl},
        {"https://zarnet.test/", module.string(), "https://zarnet.test/"},
        {"", "Zarnet.so", ""},                                 // not absolute
        {"", (dir / "elsewhere" / "Zarnet.so").string(), ""},  // no read-me there
        {"", (deep / "Zarnet.so").string(), ""},               // too long for the box
    };
    for (const auto& c : cases) EXPECT_EQ(aboutLinkAddress(c.web, c.modulePath.c_str()), c.link) << c.modulePath;
    // Once the read-me carries the owner's execute bit, it is no longer accepted as the page.
    std::filesystem::permissions(page, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    EXPECT_EQ(aboutLinkAddress("", module.c_str()), "");  // a program is no page
    std::filesystem::remove_all(dir);
}

TEST_F(EditorFixture, OpenCloseCyclesFreeEverythingAndASecondOpenRebuilds) {
    // Three open and close cycles check that each close frees the controls and bitmaps and that
    // each open builds them again.
    for (int cycle = 0; cycle < 3; ++cycle) {
        openEditor();
        CBitmap* tube = editor->getBitmap(129);
        ASSERT_NE(tube, nullptr);
        // A second open while already open keeps the same bitmap object rather than loading it
        // again.
        ASSERT_TRUE(editor->open(nullptr));  // again without closing: the pictures stay
        EXPECT_EQ(editor->getBitmap(129), tube);
        // The fixture's frame pointer is refreshed to this open's frame before presses are sent to
        // it.
        frame = editor->getFrame();
        // On the middle cycle the editor closes with the machine page shown.
        if (cycle == 1) pressOn(editor->getMachinePageButton());  // close from the machine page
        // MIDI learn is armed before closing, so the check below shows that effEditClose also
        // turns learn mode off.
        effect->armLearn(3);
        effect->dispatcher(effEditClose, 0, 0, nullptr, 0.0f);
        EXPECT_FALSE(editor->isOpen());
        EXPECT_EQ(editor->getSlider(0), nullptr);
        EXPECT_EQ(editor->getBitmap(129), nullptr);
        EXPECT_FALSE(effect->isLearnModeOn());
    }
    openEditor();  // left open: the effect's destruction closes it
}

TEST_F(EditorFixture, PageSwitchesMoveTheControlsAndBackgrounds) {
    openEditor();
    // Pressing the machine-page button removes the main container from the frame. It attaches the
    // link-mode button and the machine twins, and switches the background to resource 149.
    pressOn(editor->getMachinePageButton());
    EXPECT_FALSE(editor->isMainPageShown());
    EXPECT_EQ(editor->getMainPageButton()->getValue(), 1.0f);
    EXPECT_FALSE(frame->isChild(editor->getMainContainer()));
    EXPECT_TRUE(frame->isChild(editor->getLinkModeButton()));
    EXPECT_TRUE(frame->isChild(editor->getMachineTempoSyncButton()));
    EXPECT_TRUE(frame->isChild(editor->getMachineClipLight()));
    EXPECT_EQ(frame->getBackground()->getResourceId(), 149);

    // Alt holds link mode on the machine page only.
    EXPECT_TRUE(keyDown(VKEY_ALT));
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 1.0f);
    EXPECT_FALSE(keyDown(VKEY_ALT));
    // On the machine page the Alt key-up is taken, returning 1, and releases link mode.
    EXPECT_EQ(effect->dispatcher(effEditKeyUp, 0, VKEY_ALT, nullptr, 0.0f), 1);
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 0.0f);

    pressOn(editor->getMainPageButton());
    EXPECT_TRUE(editor->isMainPageShown());
    EXPECT_TRUE(frame->isChild(editor->getMainContainer()));
    EXPECT_FALSE(editor->getLinkModeButton()->isAttached());
    EXPECT_FALSE(editor->getMachineClipLight()->isAttached());
    EXPECT_EQ(frame->getBackground()->getResourceId(), 149);  // only the strip below is repainted
    EXPECT_TRUE(frame->hasRedrawRect());

    // On the main page Alt is taken neither down nor up, and link mode stays off.
    EXPECT_FALSE(keyDown(VKEY_ALT));
    EXPECT_EQ(effect->dispatcher(effEditKeyUp, 0, VKEY_ALT, nullptr, 0.0f), 0);
    EXPECT_EQ(editor->getLinkModeButton()->getValue(), 0.0f);
}

TEST_F(EditorFixture, ArrowReleasesOnlyMarkTheButtonDirty) {
    openEditor();
    // The test uses a category of 27 presets when one exists, else category 0.
    showCategory(categoryWithCount(27) >= 0 ? categoryWithCount(27) : 0);
    ZrnListBox* list = editor->getPresetList();
    list->setFirstRow(1, nullptr);
    for (int32_t tag : {kTagScrollUp, kTagScrollDown}) {
        CControl* arrow = tag == kTagScrollUp ? static_cast<CControl*>(editor->getScrollUpButton())
                                              : editor->getScrollDownButton();
        idle();
        // A value change at 0.5 sent straight to valueChanged leaves the list on row 1 and only
        // marks the arrow dirty for redraw.
        arrow->setValue(0.5f);
        editor->valueChanged(nullptr, arrow);
        EXPECT_EQ(list->getFirstRow(), 1);
        EXPECT_TRUE(arrow->isDirty());
    }
}

TEST_F(EditorFixture, PresetListScrollsOnlyWhenItsCategoryDoesNotFit) {
    openEditor();
    ZrnListBox* list = editor->getPresetList();
    ZrnVerticalSliderLearnable* bar = editor->getScrollBar();
    // Both lists show 25 rows, so only a category of more than 25 presets can scroll.
    EXPECT_EQ(list->getShownRows(), 25);
    EXPECT_EQ(editor->getCategoryList()->getShownRows(), 25);

    const int32_t big = categoryWithCount(27);
    ASSERT_GE(big, 0);
    showCategory(big);
    EXPECT_TRUE(bar->enabled);
    EXPECT_EQ(list->getRowCount(), 27);
    // Row 26, the last of 27, must carry the name of the category's first program plus 26.
    const int32_t first = effect->getCategories()[big].first;
    char name[kPresetNameSize] = {};
    effect->getProgramNameIndexed(0, first + 26, name);
    EXPECT_STREQ(list->getRowText(26), name);

    // With 27 rows and 25 shown, the first row can range from 0 to 2, so the third press down is
    // clamped at 2. The bar's value is the first row over 2: row 2 gives 1.0 and row 1 gives 0.5.
    pressOn(editor->getScrollDownButton());
    pressOn(editor->getScrollDownButton());
    pressOn(editor->getScrollDownButton());
    EXPECT_EQ(list->getFirstRow(), 2);
    EXPECT_FLOAT_EQ(bar->getValue(), 1.0f);
    pressOn(editor->getScrollUpButton());
    EXPECT_EQ(list->getFirstRow(), 1);
    EXPECT_FLOAT_EQ(bar->getValue(), 0.5f);

    // Setting the bar maps its value times 2, truncated, to a first row: 1.0 gives 2, 0.5 gives 1,
    // and 0.48 gives 0.96, which becomes 0.
    for (auto [value, row] : {std::pair{0.0f, 0}, {1.0f, 2}, {0.5f, 1}, {0.48f, 0}}) {
        bar->setValue(value);
        editor->valueChanged(nullptr, bar);
        EXPECT_EQ(list->getFirstRow(), row) << value;
        EXPECT_EQ(bar->getValue(), value);  // the bar itself is not moved
    }

    // Wheel: over the list one row per notch, elsewhere nothing.
    press(200, 200);
    // The press only places the mouse over the preset list. A wheel delta of -1 there scrolls one
    // row down, from 0 to 1.
    EXPECT_EQ(effect->dispatcher(-3, 0, 0, nullptr, -1.0f), 1);
    EXPECT_EQ(list->getFirstRow(), 1);
    press(314, 200);  // on the scroll bar
    EXPECT_EQ(effect->dispatcher(-3, 0, 0, nullptr, 1.0f), 1);
    EXPECT_EQ(list->getFirstRow(), 0);
    // At 600,20 the mouse is over neither the list nor the bar, so the wheel is not taken and
    // returns 0.
    press(600, 20);
    EXPECT_EQ(effect->dispatcher(-3, 0, 0, nullptr, -1.0f), 0);

    // A category of exactly 25 fits the list, so its bar is disabled too.
    const int32_t exact = categoryWithCount(25);
    if (exact >= 0) {
        showCategory(exact);
        EXPECT_FALSE(bar->enabled);
    }
    // A category smaller than the list: the bar is off and the arrows do nothing.
    showCategory(0);
    ASSERT_LT(effect->getCategories()[0].count, 25);
    EXPECT_FALSE(bar->enabled);
    pressOn(editor->getScrollDownButton());
    EXPECT_EQ(list->getFirstRow(), 0);
}

TEST_F(EditorFixture, KeysDriveTheListsAndFocusColoursFollow) {
    openEditor();
    const CColor focus{0, 0, 0, 255}, other{1, 0, 0, 255};
    ZrnListBox* categories = editor->getCategoryList();
    ZrnListBox* presets = editor->getPresetList();
    EXPECT_FALSE(keyDown(VKEY_UP));  // no list has the focus
    EXPECT_FALSE(keyDown(VKEY_LEFT));

    pressOn(categories);  // selects the row under the mouse and takes the focus
    EXPECT_EQ(editor->getFocusedList(), categories);
    EXPECT_EQ(categories->getHighlightColor(), focus);
    EXPECT_EQ(presets->getHighlightColor(), other);
    EXPECT_FALSE(keyDown(VKEY_LEFT));

    // Down moves the category selection by one and fills the preset list with that category's
    // programs. None is selected, since the current program is in another category.
    const int32_t shown = categories->getSelectedRow();
    EXPECT_TRUE(keyDown(VKEY_DOWN));
    EXPECT_EQ(categories->getSelectedRow(), shown + 1);
    EXPECT_EQ(presets->getRowCount(), effect->getCategories()[shown + 1].count);
    EXPECT_EQ(presets->getSelectedRow(), -1);  // the current program lies elsewhere

    // Right: the preset list takes the focus and its first program plays.
    EXPECT_TRUE(keyDown(VKEY_RIGHT));
    EXPECT_EQ(editor->getFocusedList(), presets);
    EXPECT_EQ(presets->getHighlightColor(), focus);
    EXPECT_EQ(categories->getHighlightColor(), other);
    EXPECT_EQ(effect->getProgram(), effect->getCategories()[shown + 1].first);
    EXPECT_TRUE(keyDown(VKEY_DOWN));
    EXPECT_EQ(effect->getProgram(), effect->getCategories()[shown + 1].first + 1);
    idle();  // the refresh keeps the selection
    EXPECT_EQ(presets->getSelectedRow(), 1);

    // Up with no selection takes the last row and switches to it.
    presets->selectRow(-1);
    EXPECT_TRUE(keyDown(VKEY_UP));
    const ZrnCategory& c = effect->getCategories()[shown + 1];
    EXPECT_EQ(presets->getSelectedRow(), c.count - 1);
    EXPECT_EQ(effect->getProgram(), c.first + c.count - 1);

    // Tab moves the focus between the two lists in turn, and Left returns it to the categories.
    // Space is never taken.
    EXPECT_TRUE(keyDown(VKEY_TAB));
    EXPECT_EQ(editor->getFocusedList(), categories);
    EXPECT_TRUE(keyDown(VKEY_TAB));
    EXPECT_EQ(editor->getFocusedList(), presets);
    EXPECT_TRUE(keyDown(VKEY_LEFT));
    EXPECT_EQ(editor->getFocusedList(), categories);
    EXPECT_FALSE(keyDown(VKEY_SPACE));

    // A press on the bare window or on another control drops the focus.
    press(10, 10);
    EXPECT_EQ(editor->getFocusedList(), nullptr);
    EXPECT_EQ(categories->getHighlightColor(), other);
    EXPECT_EQ(presets->getHighlightColor(), other);
    pressOn(categories);
    // A press on another control hands the focus to that control, so getFocusedList returns the
    // MIDI button and both lists lose the focus colour.
    pressOn(editor->getMidiButton());
    EXPECT_EQ(editor->getFocusedList(), static_cast<CControl*>(editor->getMidiButton()));
    EXPECT_EQ(categories->getHighlightColor(), other);
}

TEST_F(EditorFixture, RenamesReachTheShownRowOnly) {
    openEditor();
    // The test finds the category whose first program is 30, so program 35 lies on its row 5.
    int32_t c = -1;
    for (int32_t k = 0; k < kNumCategories; ++k)
        if (effect->getCategories()[k].first == 30) c = k;
    ASSERT_GE(c, 0);
    ASSERT_GT(effect->getCategories()[c].count, 5);
    effect->setProgram(35);
    idle();
    EXPECT_EQ(editor->getCategoryList()->getSelectedRow(), c);
    EXPECT_EQ(editor->getPresetList()->getSelectedRow(), 5);

    char name[] = "Renamed Thirty-Five";
    // The rename applies to the current program, 35, but is only posted. The row keeps its old
    // text until idle.
    effect->dispatcher(effSetProgramName, 0, 0, name, 0.0f);
    EXPECT_STRNE(editor->getPresetList()->getRowText(5), name);  // posted: shown at the next idle
    idle();
    EXPECT_STREQ(editor->getPresetList()->getRowText(5), name);

    // A rename of a program in another category changes no row.
    showCategory(0);
    std::vector<std::string> before;
    for (int32_t r = 0; r < editor->getPresetList()->getRowCount(); ++r)
        before.emplace_back(editor->getPresetList()->getRowText(r));
    char other[] = "Another Name";
    // With category 0 shown, the rename still goes to program 35, which is not in the shown list,
    // so every shown row stays the same.
    effect->dispatcher(effSetProgramName, 0, 0, other, 0.0f);
    idle();
    for (int32_t r = 0; r < editor->getPresetList()->getRowCount(); ++r)
        EXPECT_EQ(before[static_cast<size_t>(r)], editor->getPresetList()->getRowText(r));
    // A long name shows as stored: 63 characters.
    showCategory(c);
    // The 100-character name is stored cut to 63 characters, and the shown row matches the stored
    // name.
    const std::string longName(100, 'x');
    effect->dispatcher(effSetProgramName, 0, 0, const_cast<char*>(longName.c_str()), 0.0f);
    idle();
    EXPECT_EQ(std::string(editor->getPresetList()->getRowText(5)), std::string(63, 'x'));
}

TEST_F(EditorFixture, BoxesShowTheRecordsNumbersAndBlanksForUnusedColumns) {
    openEditor();
    knownSliders();
    // Each number shows four digits, with the point placed to fit: 50.00, 0.000, 100.0, -150.0 and
    // 12.35.
    EXPECT_STREQ(editor->getCurrentEdit(0)->getText(), "50.00");
    EXPECT_STREQ(editor->getMinEdit(0)->getText(), "0.000");
    EXPECT_STREQ(editor->getMaxEdit(0)->getText(), "100.0");
    EXPECT_STREQ(editor->getUnitsEdit(0)->getText(), "Delay Time ms");
    EXPECT_STREQ(editor->getCurrentEdit(1)->getText(), "-150.0");
    EXPECT_STREQ(editor->getCurrentEdit(2)->getText(), "12.35");
    EXPECT_FLOAT_EQ(editor->getSlider(0)->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(editor->getCurrentEdit(0)->getValue(), 0.5f);
    // Slider column 4 is unused: its four boxes show a single space, and its slider and
    // current-value box are disabled.
    for (CTextEdit* box : std::initializer_list<CTextEdit*>{editor->getCurrentEdit(4), editor->getMinEdit(4),
                                                            editor->getMaxEdit(4), editor->getUnitsEdit(4)})
        EXPECT_STREQ(box->getText(), " ");
    EXPECT_FALSE(editor->getSlider(4)->enabled);
    EXPECT_FALSE(editor->getCurrentEdit(4)->enabled);
    EXPECT_TRUE(editor->getSlider(0)->enabled);

    {
        // The record is changed only while RecordLock is held. The editor shows the new maximum
        // only after refreshAll posts a refresh and idle applies it.
        RecordLock hold(*effect);
        effect->getCurrentPreset()->panel.sliderMax[0] = 0.5f;
        effect->getCurrentPreset()->panel.sliderCurrent[0] = 0.5f;
    }
    editor->refreshAll();
    idle();
    EXPECT_STREQ(editor->getMaxEdit(0)->getText(), "0.500");
}

TEST_F(EditorFixture, TypedNumbersAreClampedAndBadTextReverts) {
    openEditor();
    knownSliders();
    hostLog.calls.clear();
    // 250 is above the maximum of 100, so it is clamped to 100.0, the parameter is set to 1.0, and
    // exactly one automate call reaches the host.
    type(editor->getCurrentEdit(0), "250");
    EXPECT_STREQ(editor->getCurrentEdit(0)->getText(), "100.0");
    EXPECT_FLOAT_EQ(effect->getParameter(0), 1.0f);
    EXPECT_EQ(hostLog.calls, std::vector<std::string>{"automate 0"});

    // Text that is not a finite float reverts to the old value. That includes 1e39, which is
    // beyond float range.
    for (const char* bad : {"abc", "inf", "1e39", "nan", ""}) {
        type(editor->getMinEdit(0), bad);
        EXPECT_STREQ(editor->getMinEdit(0)->getText(), "0.000") << bad;
    }
    // A leading space is accepted. A maximum typed below the minimum of 20 is refused and reverts.
    type(editor->getMinEdit(0), " 20");
    EXPECT_STREQ(editor->getMinEdit(0)->getText(), "20.00");
    type(editor->getMaxEdit(0), "10");  // below the minimum: refused
    EXPECT_STREQ(editor->getMaxEdit(0)->getText(), "100.0");

    type(editor->getUnitsEdit(0), "A caption that is much longer than thirty-one");
    // The units caption keeps its first 31 characters.
    EXPECT_STREQ(editor->getUnitsEdit(0)->getText(), std::string("A caption that is much longer than thirty-one").substr(0, 31).c_str());

    // The comment keeps 159 characters: the whole field but its terminator.
    const std::string comment(200, 'c');
    type(editor->getCommentEdit(), comment.c_str());
    // The lock is held while the record's comment field is read.
    RecordLock hold(*effect);
    EXPECT_EQ(std::string(effect->getCurrentPreset()->panel.kCommentS), std::string(159, 'c'));
}

TEST_F(EditorFixture, RightClicksArmMidiLearnAndTheButtonClearsTheBinding) {
    openEditor();
    knownSliders();
    // A right press on slider 2 arms MIDI learn for slot 2. After idle, the armed LED reads 0.0,
    // other LEDs read 0.5, and the MIDI button reads 1.0. A second right press disarms learn.
    pressOn(editor->getSlider(2), kRButton);
    EXPECT_TRUE(effect->isLearnModeOn());
    EXPECT_EQ(effect->getLearnSlot(), 2);
    idle();
    EXPECT_EQ(editor->getLearnLed(2)->getValue(), 0.0f);
    EXPECT_EQ(editor->getLearnLed(1)->getValue(), 0.5f);
    EXPECT_EQ(editor->getMidiButton()->getValue(), 1.0f);
    pressOn(editor->getSlider(2), kRButton);
    idle();
    EXPECT_FALSE(effect->isLearnModeOn());
    EXPECT_EQ(editor->getLearnLed(2)->getValue(), 0.5f);
    EXPECT_EQ(editor->getMidiButton()->getValue(), 0.0f);

    // Bind controller 20 to slider 2, arm it again and press the button.
    pressOn(editor->getSlider(2), kRButton);
    // The status byte 0xB0 is a MIDI control change on channel 1. Here it sends controller 20 at
    // value 127, which binds it to the armed slot and moves slider 2 to its top.
    VstMidiEvent cc{};
    cc.type = kVstMidiType;
    cc.byteSize = sizeof cc;
    cc.midiData[0] = static_cast<char>(0xB0);
    cc.midiData[1] = 20;
    cc.midiData[2] = 127;
    VstEvents events{};
    events.numEvents = 1;
    events.events[0] = reinterpret_cast<VstEvent*>(&cc);
    effect->dispatcher(effProcessEvents, 0, 0, &events, 0.0f);
    idle();
    EXPECT_EQ(editor->getLearnLed(2)->getValue(), 0.5f);  // bound: learning ended
    EXPECT_FLOAT_EQ(editor->getSlider(2)->getValue(), 1.0f);
    // Learn is armed on the bound slider again, and the MIDI button press ends learn. The
    // zero-value message sent afterwards leaves parameter 2 at 1.0.
    pressOn(editor->getSlider(2), kRButton);
    pressOn(editor->getMidiButton());
    EXPECT_FALSE(effect->isLearnModeOn());
    cc.midiData[2] = 0;
    effect->dispatcher(effProcessEvents, 0, 0, &events, 0.0f);
    EXPECT_FLOAT_EQ(effect->getParameter(2), 1.0f);  // controller 20 no longer moves it

    // A left press records the slider; the effect answers it through -13.
    pressOn(editor->getSlider(1));
    EXPECT_EQ(effect->dispatcher(-13, 0, 0, nullptr, 0.0f), 1);
}

TEST_F(EditorFixture, RandomiseAndItsUndoAndOnlySliderGesturesReachTheHost) {
    openEditor();
    knownSliders();
    const float before = effect->getParameter(2);
    hostLog.calls.clear();
    // A left press on Randomise changes the parameters and a right press restores them. Every host
    // call made during the two must be an automate call.
    pressOn(editor->getRandomizeButton());
    idle();
    const float randomised = effect->getParameter(2);
    EXPECT_FLOAT_EQ(editor->getSlider(2)->getValue(), randomised);
    pressOn(editor->getRandomizeButton(), kRButton);
    idle();
    EXPECT_FLOAT_EQ(effect->getParameter(2), before);
    EXPECT_FLOAT_EQ(editor->getSlider(2)->getValue(), before);
    for (const std::string& call : hostLog.calls) EXPECT_EQ(call.rfind("automate", 0), 0u) << call;

    // A drag of slider 0 is bracketed for the host.
    hostLog.calls.clear();
    // The scripted mouse reports a held left button at 395,200 and then 395,250. The click at
    // 395,200 on slider 0 therefore becomes a drag, bracketed by begin 0 and end 0.
    frame->scriptedMouse().clear();
    frame->scriptedMouse().push(CPoint(395, 200), kLButton);
    frame->scriptedMouse().push(CPoint(395, 250), kLButton);
    effect->dispatcher(-2, 395, 200, nullptr, 0.0f);
    ASSERT_GE(hostLog.calls.size(), 3u);
    EXPECT_EQ(hostLog.calls.front(), "begin 0");
    EXPECT_EQ(hostLog.calls.back(), "end 0");
    // The scroll bar's drag is not.
    hostLog.calls.clear();
    // beginEdit and endEdit with tags that are not sliders send nothing to the host.
    editor->beginEdit(kTagScrollBar);
    editor->endEdit(kTagRandomize);
    EXPECT_TRUE(hostLog.calls.empty());
}

TEST_F(EditorFixture, ChangesMadeElsewhereShowAtTheNextIdle) {
    openEditor();
    knownSliders();
    // Host automation is posted like any other change. The slider and its box show 0.25 and 25.00
    // only after idle.
    effect->setParameterAutomated(0, 0.25f);  // host automation
    EXPECT_FLOAT_EQ(editor->getSlider(0)->getValue(), 0.5f);
    idle();
    EXPECT_FLOAT_EQ(editor->getSlider(0)->getValue(), 0.25f);
    EXPECT_STREQ(editor->getCurrentEdit(0)->getText(), "25.00");

    effect->setProgram(100);
    idle();
    EXPECT_EQ(editor->getCategoryList()->getSelectedRow(), effect->getCurrentCategory());
    const ZrnCategory& c = effect->getCategories()[effect->getCurrentCategory()];
    EXPECT_EQ(editor->getPresetList()->getSelectedRow(), 100 - c.first);

    // A chunk load: the bank with program 7 current.
    effect->setProgram(7);
    // The chunk is copied out while program 7 is current. Program 200 is then shown so that
    // restoring the chunk must move the selection back to program 7's row.
    void* data = nullptr;
    const VstIntPtr size = effect->dispatcher(effGetChunk, 0, 0, &data, 0.0f);
    std::vector<unsigned char> chunk(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    effect->setProgram(200);
    idle();
    ASSERT_EQ(effect->dispatcher(effSetChunk, 0, size, chunk.data(), 0.0f), 1);
    idle();
    EXPECT_EQ(editor->getPresetList()->getSelectedRow(),
              7 - effect->getCategories()[editor->getCategoryList()->getSelectedRow()].first);

    // The clip light: lit by the audio side, reset by a press on it.
    effect->setClipIndicator();
    EXPECT_EQ(editor->getClipLightControl()->getValue(), 0.0f);
    idle();
    EXPECT_EQ(editor->getClipLightControl()->getValue(), 1.0f);
    EXPECT_EQ(effect->dispatcher(-5, 0, 0, nullptr, 0.0f), 1);
    pressOn(editor->getClipLightControl());
    EXPECT_EQ(effect->dispatcher(-5, 0, 0, nullptr, 0.0f), 0);
    idle();
    EXPECT_EQ(editor->getClipLightControl()->getValue(), 0.0f);
    // Opcode -6, sent after setClipIndicator and before idle, leaves the light off at idle.
    effect->setClipIndicator();
    effect->dispatcher(-6, 0, 0, nullptr, 0.0f);
    idle();
    EXPECT_EQ(editor->getClipLightControl()->getValue(), 0.0f);
}

TEST_F(EditorFixture, TempoSyncButtonsFollowTheEffect) {
    // Tempo sync is switched on before open, so the built button starts at 1.0. Each press flips
    // the effect and both buttons.
    effect->tempoSyncOn();
    openEditor();
    EXPECT_EQ(editor->getTempoSyncButton()->getValue(), 1.0f);
    pressOn(editor->getTempoSyncButton());
    EXPECT_FALSE(effect->isTempoSyncOn());
    EXPECT_EQ(editor->getTempoSyncButton()->getValue(), 0.0f);
    EXPECT_EQ(editor->getMachineTempoSyncButton()->getValue(), 0.0f);
    pressOn(editor->getTempoSyncButton());
    EXPECT_TRUE(effect->isTempoSyncOn());
    EXPECT_EQ(editor->getMachineTempoSyncButton()->getValue(), 1.0f);
}

TEST_F(EditorFixture, RedrawRectKeepsEachSide) {
    openEditor();
    DrawLog log;
    frame->setDrawLog(&log);
    // The ERect is given as top, left, bottom and right. The first draw must cover exactly
    // CRect(20, 10, 60, 30), which is left, top, right and bottom.
    ERect r{};
    r.top = 10, r.left = 20, r.bottom = 30, r.right = 60;
    effect->dispatcher(-1, 0, 0, &r, 0.0f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().rect, CRect(20, 10, 60, 30));
    for (const DrawRecord& d : log) EXPECT_TRUE(CRect(20, 10, 60, 30).contains(d.rect.intersection(CRect(20, 10, 60, 30))));
    frame->setDrawLog(nullptr);
}

TEST_F(EditorFixture, PostingFromAnotherThreadDuringIdleIsSafe) {
    openEditor();
    knownSliders();
    std::atomic<bool> stop{false};
    // This thread plays the audio side, posting parameter values, clip states, refreshes and
    // preset names without pause. Meanwhile the main thread runs 200 idles.
    std::thread audio([&] {
        for (int i = 0; !stop.load(); ++i) {
            editor->setParameter(i % kNumSliders, static_cast<float>(i % 100) / 100.0f);
            editor->setClipLight(i & 1);
            editor->refreshAll();
            editor->updatePresetName(i % kNumPrograms, "posted");
        }
    });
    for (int i = 0; i < 200; ++i) idle();
    stop = true;
    audio.join();
    // One last idle after the join applies whatever the thread posted last, and the editor must
    // still be open.
    idle();
    EXPECT_TRUE(editor->isOpen());
}

}  // namespace
