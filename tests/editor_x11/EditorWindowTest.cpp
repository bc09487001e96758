// The editor in a real X11 window: Zarnet.so loaded by the test host, its
// editor opened in a window the host makes on a private Xvfb server, driven
// through XTest, its pixels read back with XGetImage and compared with what
// zarnet-editor-png draws headless.
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XvfbServer.h"
#include "patch/ZrnPreset.h"
#include "platform/vst/host/EditorWindow.h"
#include "platform/vst/host/VstHost.h"
#include "tests/PrivateFolder.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "tests/editor_x11/DisplayTesting.h"

namespace {

constexpr int kWidth = 732;
constexpr int kHeight = 462;
// Lists: rows of 14 pixels from y = 87; the category list's rows at x = 80,
// the preset list's at x = 230.
constexpr int kListTop = 87;
constexpr int kRowHeight = 14;
constexpr int kCategoryX = 80;
constexpr int kPresetX = 230;
int rowY(int row) { return kListTop + kRowHeight * row + kRowHeight / 2; }
// Categories used below: their row and first program.
constexpr int kDelayRow = 2, kDelayFirst = 30;
constexpr int kFilterEffectsRow = 5, kFilterEffectsFirst = 78;  // 27 programs
// Slider 0's strip and the current-value box of column 2.
constexpr int kSlider0X = 395;
constexpr int kValueBox2X = 372 + 100 + 20, kValueBoxY = 115 + 8;
// The preset list's arrows and scroll bar.
constexpr int kArrowX = 313, kDownArrowY = 437;
constexpr int kScrollBarX = 314;
// The buttons along the top: randomise and the machine-page switch, and
// on the machine page link mode.
constexpr int kButtonRowY = 33;
constexpr int kRandomizeX = 342;
constexpr int kPageButtonX = 388, kPageButtonY = 34;
constexpr int kLinkModeX = 139;
// Module panels: four across from x = 9, 179 wide; the top row from y = 77.
// In the second panel (row 1) its source menu; in the first (row 0) the
// amount of its first modulation, which program 0 links to no slider.
constexpr int kRow0Left = 9, kRow1Left = 9 + 179, kPanelTop = 77;
constexpr int kSourceMenuX = kRow1Left + 20, kSourceMenuTop = kPanelTop + 32;
constexpr int kMenuRowHeight = 14;
constexpr int kSineItem = 7;  // code 8, "Sine"
constexpr int kAmountFieldX = kRow0Left + 140, kAmountFieldY = kPanelTop + 124;
// An alert's panel, 380 × 150 in the middle of the window, and its OK button.
constexpr int kOkLeft = (kWidth - 380) / 2 + 380 - 16 - 72, kOkTop = (kHeight - 150) / 2 + 150 - 10 - 20;
constexpr int kOkWidth = 72, kOkHeight = 20;

XvfbServer server;

class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start("1024x768x24", &error)) << error;
        setenv("DISPLAY", server.display().c_str(), 1);
    }
    void TearDown() override { server.stop(); }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

// Pixels as 0xRRGGBB, row by row.
using Pixels = std::vector<uint32_t>;

Pixels readPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    Pixels out;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFFu);
    }
    cairo_surface_destroy(s);
    return out;
}

// What zarnet-editor-png draws, with no display, into a folder of this
// run's own.
Pixels headless(const std::string& args) {
    static const PrivateFolder folder("zarnet-editor-window");
    const std::string path = (folder.path() / "headless.png").string();
    const std::string command = "env -u DISPLAY " EDITOR_PNG_TOOL " " + args + " " + path;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readPng(path);
}

// The first differing pixel, or "" when the pictures are equal.
std::string difference(const Pixels& a, const Pixels& b, int width) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        char text[96];
        std::snprintf(text, sizeof text, "at (%zu, %zu): %06x against %06x", i % width, i / width, a[i], b[i]);
        return text;
    }
    return "";
}

struct WindowFixture : ::testing::Test {
    void SetUp() override {
        x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        int event, error, major, minor;
        ASSERT_TRUE(XTestQueryExtension(x, &event, &error, &major, &minor));
        std::string why;
        plugin = VstPlugin::load(ZARNET_BUNDLE_PATH, VstHostConfig{}, &why);
        ASSERT_NE(plugin, nullptr) << why;
        plugin->setSampleRate(44100.0f);
        plugin->setBlockSize(512);
        plugin->resume();
    }
    void TearDown() override {
        // Release whatever a test left held, then the editor, the window
        // and the effect.
        if (plugin) plugin->setIdleHook(nullptr);
        XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Control_L), False, CurrentTime);
        XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Alt_L), False, CurrentTime);
        releaseMouseButtons(x);
        window.reset();
        plugin.reset();
        XCloseDisplay(x);
    }

    void openEditor() {
        std::string why;
        window = VstEditorWindow::open(*plugin, &why);
        ASSERT_NE(window, nullptr) << why;
        idle();
    }
    void idle() { window->idle(); }

    std::vector<Window> children(Window parent) {
        Window root, up, *list = nullptr;
        unsigned int count = 0;
        std::vector<Window> out;
        if (XQueryTree(x, parent, &root, &up, &list, &count)) out.assign(list, list + count);
        if (list) XFree(list);
        return out;
    }
    Window child() {
        const std::vector<Window> c = children(window->windowId());
        return c.size() == 1 ? c[0] : 0;
    }

    // ---- XTest input, in the editor's coordinates ----------------------------
    void move(int px, int py) {
        int rx = px, ry = py;
        Window ignored;
        XTranslateCoordinates(x, child(), DefaultRootWindow(x), px, py, &rx, &ry, &ignored);
        XTestFakeMotionEvent(x, -1, rx, ry, CurrentTime);
    }
    void button(unsigned int b, bool down) { XTestFakeButtonEvent(x, b, down ? True : False, CurrentTime); }
    void key(KeySym sym, bool down) { XTestFakeKeyEvent(x, XKeysymToKeycode(x, sym), down ? True : False, CurrentTime); }
    void tap(KeySym sym) {
        key(sym, true);
        key(sym, false);
        XSync(x, False);
        idle();
    }
    void click(int px, int py, unsigned int b = Button1) {
        move(px, py);
        button(b, true);
        button(b, false);
        XSync(x, False);
        idle();
    }
    void drag(int fromX, int fromY, int toX, int toY) {
        move(fromX, fromY);
        button(Button1, true);
        move((fromX + toX) / 2, (fromY + toY) / 2);
        move(toX, toY);
        button(Button1, false);
        XSync(x, False);
        idle();
    }

    // Runs `press`, which opens an alert in the window, and clicks the
    // alert's OK from its own wait: each pass of that wait asks the host to
    // idle, the panel already on the screen, and at the first request the
    // OK button's area as shown goes to *shownOk and the click goes in on
    // this connection (taken by the server before the wait reads its events
    // again). Should the alert still wait once the safety bound has run
    // out, the host window goes, which ends the wait. False (the test
    // fails) unless the alert took the click.
    bool answerAlert(const std::function<void()>& press, Pixels* shownOk) {
        bool clicked = false, gaveUp = false;
        const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
        plugin->setIdleHook([&] {
            if (!clicked) {
                clicked = true;
                *shownOk = region(windowPixels(), kOkLeft, kOkTop, kOkWidth, kOkHeight);
                move(kOkLeft + kOkWidth / 2, kOkTop + kOkHeight / 2);
                button(Button1, true);
                button(Button1, false);
                XSync(x, False);
            } else if (!gaveUp && std::chrono::steady_clock::now() >= deadline) {
                gaveUp = true;
                window->destroyWindow();
            }
        });
        press();
        plugin->setIdleHook(nullptr);
        EXPECT_TRUE(clicked) << "no alert waited for an answer";
        EXPECT_FALSE(gaveUp) << "the alert still waited at the safety bound";
        return clicked && !gaveUp;
    }

    Pixels windowPixels(Window w = 0) {
        if (!w) w = child();
        Pixels out;
        XImage* image = XGetImage(x, w, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        if (!image) return out;
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px) {
                const unsigned long p = XGetPixel(image, px, py);
                auto channel = [&](unsigned long mask) {
                    return static_cast<uint32_t>((p & mask) >> __builtin_ctzl(mask)) & 0xFFu;
                };
                out.push_back(channel(image->red_mask) << 16 | channel(image->green_mask) << 8 |
                              channel(image->blue_mask));
            }
        XDestroyImage(image);
        return out;
    }
    // The region (left, top, width, height) of a picture.
    static Pixels region(const Pixels& p, int left, int top, int w, int h) {
        Pixels out;
        for (int py = top; py < top + h; ++py)
            for (int px = left; px < left + w; ++px) out.push_back(p[static_cast<size_t>(py * kWidth + px)]);
        return out;
    }

    // The current program's record, from the bank chunk the effect saves
    // (big-endian 16-bit fields read at their offsets).
    int16_t recordField(size_t offset) {
        void* data = nullptr;
        const VstIntPtr size = plugin->dispatch(effGetChunk, 0, 0, &data);
        const size_t at = 44 + static_cast<size_t>(plugin->program()) * sizeof(ZrnPreset) + offset;
        if (!data || static_cast<size_t>(size) < at + 2) return -1;
        const auto* bytes = static_cast<const unsigned char*>(data) + at;
        return static_cast<int16_t>(bytes[0] << 8 | bytes[1]);
    }

    std::vector<std::string> edits() {
        std::vector<std::string> out;
        for (const VstHostCall& c : plugin->calls()) {
            if (c.opcode == audioMasterBeginEdit) out.push_back("begin " + std::to_string(c.index));
            if (c.opcode == audioMasterEndEdit) out.push_back("end " + std::to_string(c.index));
        }
        return out;
    }

    Display* x = nullptr;
    std::unique_ptr<VstPlugin> plugin;
    std::unique_ptr<VstEditorWindow> window;
};

TEST_F(WindowFixture, OpensAsOneChildOfTheHostWindowShowingTheHeadlessPicture) {
    ERect rect{};
    ASSERT_TRUE(plugin->editorRect(rect));
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.bottom, kHeight);
    EXPECT_EQ(rect.right, kWidth);

    ASSERT_TRUE(plugin->setProgram(5));
    plugin->setParameter(1, 0.25f);
    openEditor();
    const std::vector<Window> kids = children(window->windowId());
    ASSERT_EQ(kids.size(), 1u);
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(x, kids[0], &a));
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.width, kWidth);
    EXPECT_EQ(a.height, kHeight);
    EXPECT_EQ(a.map_state, IsViewable);
    EXPECT_EQ(difference(windowPixels(), headless("--program 5 --param 1=0.25"), kWidth), "");

    // The machine page, through a click on its button.
    click(kPageButtonX, kPageButtonY);
    idle();
    EXPECT_EQ(difference(windowPixels(), headless("--program 5 --param 1=0.25 --page machine"), kWidth), "");
}

TEST_F(WindowFixture, AThirtyTwoBitParentShowsTheSamePicture) {
    const Window root = DefaultRootWindow(x);
    XVisualInfo info{};
    ASSERT_TRUE(XMatchVisualInfo(x, DefaultScreen(x), 32, TrueColor, &info));
    XSetWindowAttributes a{};
    a.colormap = XCreateColormap(x, root, info.visual, AllocNone);
    const Window parent = XCreateWindow(x, root, 0, 0, kWidth, kHeight, 0, 32, InputOutput, info.visual,
                                        CWColormap | CWBorderPixel | CWBackPixel, &a);
    XMapWindow(x, parent);
    XSync(x, False);
    ASSERT_TRUE(plugin->openEditor(parent));
    plugin->editorIdle();
    const std::vector<Window> kids = children(parent);
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(difference(windowPixels(kids[0]), headless("--program 0"), kWidth), "");
    plugin->closeEditor();
    XDestroyWindow(x, parent);
    XFreeColormap(x, a.colormap);
}

TEST_F(WindowFixture, AltHeldOnTheMachinePageShowsTheLinkLetters) {
    openEditor();
    click(kPageButtonX, kPageButtonY);
    const Pixels plain = windowPixels();
    EXPECT_EQ(difference(plain, headless("--program 0 --page machine"), kWidth), "");
    key(XK_Alt_L, true);
    XSync(x, False);
    idle();
    // Program 0's linked fields show their slider letters.
    EXPECT_NE(difference(windowPixels(), plain, kWidth), "");
    key(XK_Alt_L, false);
    XSync(x, False);
    idle();
    EXPECT_EQ(difference(windowPixels(), plain, kWidth), "");
}

TEST_F(WindowFixture, AModuleMenuItemIsChosenWithTwoClicks) {
    openEditor();
    click(kPageButtonX, kPageButtonY);
    const size_t wave1 = offsetof(ZrnPreset, wave) + sizeof(int16_t);
    ASSERT_EQ(recordField(wave1), 1);  // "No Osc"
    click(kSourceMenuX, kSourceMenuTop + 7);
    EXPECT_EQ(recordField(wave1), 1);  // the list is open, nothing chosen yet
    click(kSourceMenuX, kSourceMenuTop + kSineItem * kMenuRowHeight + kMenuRowHeight / 2);
    EXPECT_EQ(recordField(wave1), 8);
}

TEST_F(WindowFixture, ALinkAlertWaitsInTheWindowUntilItsOkIsClicked) {
    openEditor();
    click(kPageButtonX, kPageButtonY);
    // An amount of 0 cannot be linked from.
    click(kAmountFieldX, kAmountFieldY);
    tap(XK_0);
    tap(XK_Return);
    click(8, 8);
    const size_t marked = offsetof(ZrnPreset, panel) + offsetof(ZrnPresetPanel, marked);
    const std::vector<int16_t> linksBefore = [&] {
        std::vector<int16_t> v;
        for (size_t i = 0; i < 7; ++i) v.push_back(recordField(marked + i * 16 * sizeof(int16_t)));
        return v;
    }();
    click(kLinkModeX, kButtonRowY);
    const Pixels before = windowPixels();

    // The press opens the alert and the idle waits in it until OK is
    // clicked; the button was on the screen then, and is gone after it.
    Pixels shownOk;
    ASSERT_TRUE(answerAlert([&] { click(kAmountFieldX, kAmountFieldY); }, &shownOk));
    const Pixels okBefore = region(before, kOkLeft, kOkTop, kOkWidth, kOkHeight);
    EXPECT_NE(difference(shownOk, okBefore, kOkWidth), "");
    idle();
    EXPECT_EQ(difference(region(windowPixels(), kOkLeft, kOkTop, kOkWidth, kOkHeight), okBefore, kOkWidth), "");
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(recordField(marked + i * 16 * sizeof(int16_t)), linksBefore[i]) << i;
}

TEST_F(WindowFixture, AParameterChangedWhileClosedOrBetweenIdlesIsShownAtTheNextIdle) {
    openEditor();
    plugin->setParameter(0, 0.75f);
    plugin->setParameter(0, 0.5f);  // only the last value may show
    idle();
    EXPECT_EQ(difference(windowPixels(), headless("--program 0 --param 0=0.5"), kWidth), "");
}

TEST_F(WindowFixture, ClicksOnACategoryAndAPresetSwitchPrograms) {
    openEditor();
    click(kCategoryX, rowY(kDelayRow));
    click(kPresetX, rowY(3));
    EXPECT_EQ(plugin->program(), kDelayFirst + 3);
    // The window follows the switch; a click on the bare window takes the
    // lists' focus (and its highlight) away again.
    click(8, 8);
    idle();
    EXPECT_EQ(difference(windowPixels(), headless("--program " + std::to_string(kDelayFirst + 3)), kWidth), "");
}

TEST_F(WindowFixture, TheDownArrowScrollsNoFurtherThanTheLastFullWindow) {
    openEditor();
    click(kCategoryX, rowY(kFilterEffectsRow));
    for (int i = 0; i < 3; ++i) click(kArrowX, kDownArrowY);
    click(kPresetX, rowY(0));
    // 27 programs, 25 rows shown: the top row is the third program.
    EXPECT_EQ(plugin->program(), kFilterEffectsFirst + 2);
}

TEST_F(WindowFixture, TheWheelOverThePresetListScrollsItByARow) {
    openEditor();
    click(kCategoryX, rowY(kFilterEffectsRow));
    move(kPresetX, rowY(4));
    button(Button5, true);
    button(Button5, false);
    XSync(x, False);
    idle();
    click(kPresetX, rowY(0));
    EXPECT_EQ(plugin->program(), kFilterEffectsFirst + 1);
}

TEST_F(WindowFixture, ASliderDragIsOneEditGestureAndTheScrollBarNone) {
    ASSERT_TRUE(plugin->setProgram(5));
    openEditor();
    plugin->clearCalls();
    drag(kSlider0X, 300, kSlider0X, 200);
    EXPECT_EQ(edits(), (std::vector<std::string>{"begin 0", "end 0"}));
    const auto automated = plugin->automations();
    ASSERT_GE(automated.size(), 2u);  // the press and the moves
    for (const auto& [index, value] : automated) EXPECT_EQ(index, 0);
    EXPECT_GT(automated.back().second, automated.front().second);
    EXPECT_FLOAT_EQ(plugin->getParameter(0), automated.back().second);

    click(kCategoryX, rowY(kFilterEffectsRow));
    plugin->clearCalls();
    drag(kScrollBarX, 98, kScrollBarX, 430);
    EXPECT_EQ(edits(), std::vector<std::string>{});
    click(kPresetX, rowY(0));
    EXPECT_EQ(plugin->program(), kFilterEffectsFirst + 2);  // the handle went to the end
}

TEST_F(WindowFixture, ControlClickOnASliderSetsItsMiddle) {
    ASSERT_TRUE(plugin->setProgram(5));
    openEditor();
    key(XK_Control_L, true);
    click(kSlider0X, 320);
    key(XK_Control_L, false);
    XSync(x, False);
    EXPECT_FLOAT_EQ(plugin->getParameter(0), 0.5f);
}

TEST_F(WindowFixture, AValueTypedIntoABoxIsLimitedToTheSliderRange) {
    ASSERT_TRUE(plugin->setProgram(0));
    openEditor();
    click(kValueBox2X, kValueBoxY);
    for (KeySym k : {XK_2, XK_5, XK_0}) tap(k);
    tap(XK_Return);
    EXPECT_FLOAT_EQ(plugin->getParameter(2), 1.0f);
    idle();
    // The box shows the range's top, "150.0", as the headless picture does.
    const Pixels shown = windowPixels(), expected = headless("--program 0 --param 2=1");
    EXPECT_EQ(difference(region(shown, 472, 115, 46, 18), region(expected, 472, 115, 46, 18), 46), "");
}

TEST_F(WindowFixture, ARightPressOrAnAppleLeftPressUndoesARandomise) {
    ASSERT_TRUE(plugin->setProgram(5));
    openEditor();
    auto parameters = [&] {
        std::vector<float> v;
        for (int i = 0; i < 7; ++i) v.push_back(plugin->getParameter(i));
        return v;
    };
    const std::vector<float> before = parameters();
    click(kRandomizeX, kButtonRowY);
    EXPECT_NE(parameters(), before);
    click(kRandomizeX, kButtonRowY, Button3);
    EXPECT_EQ(parameters(), before);

    // The Apple key is Mod4; on the test server Super_L holds it.
    const KeyCode super = XKeysymToKeycode(x, XK_Super_L);
    ASSERT_NE(super, 0);
    XModifierKeymap* map = XGetModifierMapping(x);
    bool mod4 = false;
    for (int i = 0; i < map->max_keypermod; ++i) mod4 = mod4 || map->modifiermap[Mod4MapIndex * map->max_keypermod + i] == super;
    XFreeModifiermap(map);
    ASSERT_TRUE(mod4);
    click(kRandomizeX, kButtonRowY);
    EXPECT_NE(parameters(), before);
    key(XK_Super_L, true);
    click(kRandomizeX, kButtonRowY);
    key(XK_Super_L, false);
    XSync(x, False);
    EXPECT_EQ(parameters(), before);
}

TEST_F(WindowFixture, ArrowKeysMoveThroughTheListsOnceOneHasTheFocus) {
    openEditor();
    EXPECT_FALSE(plugin->editorKey(true, 0, VKEY_DOWN));
    EXPECT_EQ(plugin->program(), 0);
    click(kCategoryX, rowY(0));
    EXPECT_TRUE(plugin->editorKey(true, 0, VKEY_RIGHT));
    EXPECT_TRUE(plugin->editorKey(true, 0, VKEY_DOWN));
    EXPECT_EQ(plugin->program(), 1);
    // The same keys typed on the window.
    tap(XK_Down);
    EXPECT_EQ(plugin->program(), 2);
    tap(XK_Up);
    EXPECT_EQ(plugin->program(), 1);
}

TEST_F(WindowFixture, AReleaseThatNeverArrivesEndsThePress) {
    ASSERT_TRUE(plugin->setProgram(5));
    openEditor();
    plugin->clearCalls();
    // A press the server never saw: no button is down, and no release
    // will come. The slider's drag must end instead of waiting for it.
    XEvent press{};
    press.xbutton.type = ButtonPress;
    press.xbutton.display = x;
    press.xbutton.window = child();
    press.xbutton.root = DefaultRootWindow(x);
    press.xbutton.x = kSlider0X;
    press.xbutton.y = 250;
    press.xbutton.button = Button1;
    press.xbutton.same_screen = True;
    ASSERT_TRUE(XSendEvent(x, child(), False, ButtonPressMask, &press));
    XSync(x, False);
    idle();
    EXPECT_EQ(edits(), (std::vector<std::string>{"begin 0", "end 0"}));
}

TEST_F(WindowFixture, OpenAndCloseCyclesLeaveOneChildOrNone) {
    openEditor();
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_EQ(children(window->windowId()).size(), 1u);
        window->closeEditor();
        EXPECT_EQ(children(window->windowId()).size(), 0u);
        ASSERT_TRUE(window->reopen());
        idle();
    }
    // A second open without a close replaces the first window.
    ASSERT_TRUE(window->reopen());
    idle();
    EXPECT_EQ(children(window->windowId()).size(), 1u);
    EXPECT_EQ(difference(windowPixels(), headless("--program 0"), kWidth), "");
}

TEST_F(WindowFixture, AHostWindowDestroyedFirstLeavesNothingToDestroy) {
    openEditor();
    window->destroyWindow();
    idle();  // reads the destruction
    idle();
    window->closeEditor();
    // Destroyed with no idle between: the close copes all the same.
    std::string why;
    window = VstEditorWindow::open(*plugin, &why);
    ASSERT_NE(window, nullptr) << why;
    window->destroyWindow();
    window->closeEditor();
    // And the effect deleted with its editor open.
    window = VstEditorWindow::open(*plugin, &why);
    ASSERT_NE(window, nullptr) << why;
    idle();
    window->abandonEditor();
    plugin.reset();
    EXPECT_EQ(children(window->windowId()).size(), 0u);
}

TEST(EditorWindowVisual, AParentWithoutTrueColourIsRefused) {
    XvfbServer eightBit;
    std::string error;
    ASSERT_TRUE(eightBit.start("640x480x8", &error)) << error;
    const std::string before = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", eightBit.display().c_str(), 1);
    auto plugin = VstPlugin::load(ZARNET_BUNDLE_PATH, VstHostConfig{}, &error);
    ASSERT_NE(plugin, nullptr) << error;
    auto window = VstEditorWindow::open(*plugin, &error);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(error, "the effect did not open its editor");
    plugin->editorIdle();  // closed: nothing to do
    plugin.reset();
    setenv("DISPLAY", before.c_str(), 1);
}

}  // namespace
