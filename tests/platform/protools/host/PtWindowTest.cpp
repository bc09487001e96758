// Process windows of the simulated Pro Tools host, headless: the views test
// module's dialog bound to its process's controls, driven through the view
// selectors; and Zarnet.so, whose views stay off and whose editor's picture
// fills the window.
#include "platform/protools/host/PtWindow.h"

#include <gtest/gtest.h>

#define RENDER_TOOL_PATH EDITOR_PNG_TOOL_PATH

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/mac/MacQuickDraw.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/sim/SimControl.h"
#include "tests/PrivateFolder.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/host/views_module/ViewsModulePixels.h"
#include "tests/platform/protools/host/PtTestModules.h"
#include "tests/vst/PngPicture.h"
#include "tests/vst/ToolRun.h"

namespace {

using protools::host::PtModule;
using protools::host::PtWindow;
using protools::host::PtWindowOptions;
namespace calls = protools::host::calls;

// The views module loaded with the simulated frameworks and a registry
// served, with one process of its type.
class ViewsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        PtModule::serveRegistry(&registry);
        module = pttest::loadWithFrameworks(VIEWS_MODULE);
        ASSERT_NE(module, nullptr);
        ASSERT_NE(module->engine(), nullptr);
        hooks = pttest::viewsHooks(*module);
        ASSERT_NE(hooks, nullptr);
        ASSERT_EQ(module->createProcess(kViewsTypeID, &process), 0);
    }
    void TearDown() override {
        window.reset();
        if (hooks) hooks->scriptMouse(nullptr, 0);
        if (module) module->deleteProcess(kViewsTypeID, process);
        module.reset();
        PtModule::serveRegistry(nullptr);
    }
    void openWindow() {
        std::string error;
        window = PtWindow::open(*module, kViewsTypeID, process, PtWindowOptions{}, &error);
        ASSERT_NE(window, nullptr) << error;
    }
    ViewsControlView controlView(int32_t index) const {
        ViewsControlView view{};
        EXPECT_TRUE(hooks->controlView(index, &view));
        return view;
    }
    int32_t controlValue(int32_t index) const {
        int32_t value = 0;
        EXPECT_EQ(module->call<calls::GetControlValue>(kViewsTypeID, static_cast<uint32_t>(process),
                                                       static_cast<uint32_t>(index), &value), 0);
        return value;
    }
    int32_t controlAt(int16_t h, int16_t v) const {
        int32_t index = -1;
        EXPECT_EQ(module->call<calls::GetControlIndexFromPoint>(kViewsTypeID, static_cast<uint32_t>(process),
                                                                mac::Point{v, h}, &index), 0);
        return index;
    }
    // A scripted mouse in the module's copy of the stand-ins, at points
    // local to the window.
    void scriptMouse(const std::vector<std::pair<mac::Point, bool>>& samples) {
        std::vector<mac::MouseSample> global;
        for (const auto& [local, button] : samples) {
            global.push_back(mac::MouseSample{mac::Point{static_cast<int16_t>(local.v + window->window()->globalTop),
                                                         static_cast<int16_t>(local.h + window->window()->globalLeft)},
                                              button, 0});
        }
        hooks->scriptMouse(global.data(), static_cast<int32_t>(global.size()));
    }
    // The host value of the field's control (0 to 999) for an integer.
    static int32_t discreteValue(int32_t n) {
        return static_cast<int32_t>(INT32_MIN + static_cast<int64_t>(n) * 4294967295LL / 999);
    }
    mac::Pixel pixel(int x, int y) const { return mac::GetWindowPixel(window->window(), x, y); }

    protools::host::HostRegistry registry;
    std::unique_ptr<PtModule> module;
    const ViewsModuleHooks* hooks = nullptr;
    int32_t process = 0;
    std::unique_ptr<PtWindow> window;
};

TEST_F(ViewsWindow, ThePortAttachesEveryControlViewWithItsValueAndTheNullPortDetachesThem) {
    // No port yet: the views exist and are attached to nothing.
    for (int32_t i = 1; i <= kViewsControlCount; ++i) {
        SCOPED_TRACE(i);
        const ViewsControlView view = controlView(i);
        EXPECT_EQ(view.found, 1);
        EXPECT_EQ(view.attached, 0);
    }
    openWindow();
    EXPECT_EQ(window->viewRect().bottom, kViewsDialogRect.bottom);
    EXPECT_EQ(window->viewRect().right, kViewsDialogRect.right);
    EXPECT_EQ(window->nativeWindow(), 0u);
    for (int32_t i = 1; i <= kViewsControlCount; ++i) {
        SCOPED_TRACE(i);
        const ViewsControlView view = controlView(i);
        EXPECT_EQ(view.attached, 1);
        EXPECT_EQ(view.index, i);
        EXPECT_EQ(view.value, controlValue(i));
    }
    window->close();
    EXPECT_FALSE(window->isOpen());
    for (int32_t i = 1; i <= kViewsControlCount; ++i) {
        SCOPED_TRACE(i);
        const ViewsControlView view = controlView(i);
        EXPECT_EQ(view.attached, 0);
        EXPECT_EQ(view.index, 0);
    }
}

TEST_F(ViewsWindow, TheDialogIsDrawnHeadlessAndWrittenAsPng) {
    openWindow();
    // The pictures, fill and frame, where their items put them.
    EXPECT_EQ(pixel(20, 220), 0xE04040FFu);
    EXPECT_EQ(pixel(10, 210), 0x600000FFu);
    EXPECT_EQ(pixel(60, 220), 0x4040E0FFu);
    // The list shows its first two bands, clipped to its 80 rows.
    EXPECT_EQ(pixel(190, 50), 0xF0C0C0FFu);
    EXPECT_EQ(pixel(190, 90), 0xC0F0C0FFu);
    const std::string path = std::string(TEST_WORK_DIR) + "/views-window.png";
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(window->writePng(path, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST_F(ViewsWindow, TheControlUnderAPointIsTheOneItsEditorEdits) {
    openWindow();
    const mac::Rect& slider = kViewsSliderRect;
    EXPECT_EQ(controlAt(static_cast<int16_t>(slider.left + 3), static_cast<int16_t>(slider.top + 3)),
              kViewsGainControl);
    EXPECT_EQ(controlAt(32, 80), kViewsGainControl);   // on the thumb, which is no editor itself
    EXPECT_EQ(controlAt(85, 55), kViewsPanControl);
    EXPECT_EQ(controlAt(20, 150), kViewsModeControl);    // a button of the radio group
    EXPECT_EQ(controlAt(150, 150), kViewsFreqControl);   // the field's label
    EXPECT_EQ(controlAt(280, 100), 0);                   // the dialog's background
}

// The thumb dragged 20 pixels up: the process touches the control once, sets
// it, and releases it once, in that order; the host's automation applies the
// value and the slider shows it.
TEST_F(ViewsWindow, ASliderDragChangesTheControlBetweenOneTouchAndOneRelease) {
    openWindow();
    void* name = nullptr;
    ASSERT_EQ(module->call<calls::GetControlNameId>(kViewsTypeID, static_cast<uint32_t>(process),
                                                    static_cast<uint32_t>(kViewsGainControl), &name),
              0);
    const auto gainName = static_cast<int32_t>(reinterpret_cast<intptr_t>(name));
    const int32_t before = controlValue(kViewsGainControl);
    const protools::sim::EngineControl* engine = module->engine();
    const int32_t firstToken = engine->tokenCount();

    const mac::Point thumb{80, 32};   // value 0.5: the thumb spans rows 71 to 89
    scriptMouse({{thumb, true}, {mac::Point{70, 32}, true}, {mac::Point{60, 32}, true}, {mac::Point{60, 32}, false}});
    window->click(thumb);

    std::vector<std::string> order;
    for (int32_t i = firstToken; i < engine->tokenCount(); ++i) {
        unsigned char bytes[protools::kSDSTokenMaxSize] = {};
        const int32_t size = engine->tokenAt(i, bytes, sizeof bytes);
        protools::SDSToken header;
        std::memcpy(&header, bytes, protools::kSDSTokenHeaderSize);
        if (header.targetNameID != gainName) continue;
        if (header.subtype == protools::kSDSControlTouch && size >= protools::kSDSTouchTokenSize) {
            int16_t on = 0;
            std::memcpy(&on, bytes + protools::kSDSTouchOnOffset, sizeof on);
            order.push_back(on ? "touch" : "release");
        } else if (header.type == protools::kSDSSetValue && header.subtype == protools::kSDSControlValue) {
            order.push_back("set");
        }
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.front(), "touch");
    EXPECT_EQ(order.back(), "release");
    EXPECT_EQ(std::count(order.begin(), order.end(), "touch"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "release"), 1);
    EXPECT_GT(controlValue(kViewsGainControl), before);   // applied by the host's automation
    EXPECT_EQ(controlView(kViewsGainControl).value, controlValue(kViewsGainControl));
    EXPECT_EQ(controlAt(32, 60), kViewsGainControl);
}

// A click names a button by where the mouse is: the press the host hands
// over, with no sample taken in the module yet.
TEST_F(ViewsWindow, AClickOnARadioButtonSelectsItsStep) {
    openWindow();
    EXPECT_EQ(controlValue(kViewsModeControl), INT32_MIN);
    const mac::Rect& three = kViewsRadioButtons[2];
    window->click(mac::Point{static_cast<int16_t>(three.top + 4), static_cast<int16_t>(three.left + 20)});
    EXPECT_EQ(controlValue(kViewsModeControl), INT32_MAX);
    EXPECT_EQ(controlView(kViewsModeControl).value, INT32_MAX);
}

// Keys reach the focused field; Return commits its text as the control's value.
TEST_F(ViewsWindow, TypedDigitsInTheFieldSetItsControl) {
    openWindow();
    EXPECT_EQ(window->key('5'), false);   // no focus yet: not handled
    window->click(mac::Point{150, 170});
    for (char c : std::string("123")) EXPECT_TRUE(window->key(static_cast<uint8_t>(c)));
    EXPECT_TRUE(window->key(13));
    const int32_t freq = controlValue(kViewsFreqControl);
    EXPECT_NEAR(freq, discreteValue(123), 2);   // rounded by the control's mapping
    EXPECT_EQ(controlView(kViewsFreqControl).value, freq);
}

// The window shows each new state: the radio button of the mode's step has
// its dot and the others none; the field shows the text committed with
// Return, as the drawing layer draws that text, once the engine has sent
// the value back.
TEST_F(ViewsWindow, TheWindowShowsTheSelectedButtonAndTheCommittedText) {
    openWindow();
    const viewspixels::PixelAt at = [&](int h, int v) { return pixel(h, v); };
    EXPECT_EQ(viewspixels::dotShown(at, 0), 1);
    EXPECT_EQ(viewspixels::dotShown(at, 1), 0);
    EXPECT_EQ(viewspixels::dotShown(at, 2), 0);
    EXPECT_TRUE(viewspixels::fieldShows(at, "440"));

    const mac::Rect& two = kViewsRadioButtons[1];
    window->click(mac::Point{static_cast<int16_t>(two.top + 4), static_cast<int16_t>(two.left + 20)});
    ASSERT_EQ(controlValue(kViewsModeControl), 0);
    EXPECT_EQ(viewspixels::dotShown(at, 0), 0);
    EXPECT_EQ(viewspixels::dotShown(at, 1), 1);
    EXPECT_EQ(viewspixels::dotShown(at, 2), 0);

    window->click(mac::Point{150, 170});
    for (uint8_t c : {'7', '7', '\r'}) EXPECT_TRUE(window->key(c));
    ASSERT_NEAR(controlValue(kViewsFreqControl), discreteValue(77), 2);
    EXPECT_TRUE(viewspixels::fieldShows(at, "77"));
    EXPECT_FALSE(viewspixels::fieldShows(at, "440"));
    EXPECT_EQ(viewspixels::dotShown(at, 1), 1);
}

// The closed view popup has a face of its own: its plate differs from the
// dialog's background around it.
TEST_F(ViewsWindow, TheClosedViewPopupHasAVisibleFace) {
    openWindow();
    const mac::Rect& r = kViewsViewPopupRect;
    const mac::Pixel middle = pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_NE(middle, pixel(r.left - 4, (r.top + r.bottom) / 2));
    EXPECT_NE(middle, pixel((r.left + r.right) / 2, r.top - 2));
}

// Zarnet.so's process with its window open (headless).
struct ProductWindow : ::testing::Test {
    void SetUp() override {
        pttest::openProduct(product, ZARNET_BUNDLE_PATH);
        ASSERT_TRUE(product);
        std::string error;
        window = PtWindow::open(*product.module, product.type, product.process, PtWindowOptions{}, &error);
        ASSERT_NE(window, nullptr) << error;
    }

    pttest::ProductProcess product;
    std::unique_ptr<PtWindow> window;  // goes before the process
};

// Zarnet.so keeps the framework's views off: its window is the editor's size
// and its process builds no tree, so no point names a control through one.
TEST_F(ProductWindow, ZarnetsViewsStayOffAndItsWindowIsTheEditorsSize) {
    const mac::Rect r = window->viewRect();
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 462);
    EXPECT_EQ(r.right, 732);
    EXPECT_EQ(window->window()->width, 732);
    EXPECT_EQ(window->window()->height, 462);
    window->click(mac::Point{100, 100});
    window->update();
}

// A window record's pixels as a picture (0xRRGGBBAA to 0x..RRGGBB).
Picture windowPicture(const PtWindow& window) {
    Picture p;
    p.width = window.window()->width;
    p.height = window.window()->height;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(mac::GetWindowPixel(window.window(), x, y) >> 8);
    return p;
}

// zarnet-editor-png's picture of program 0's main page.
Picture editorPicture() {
    const PrivateFolder folder("zarnet-product-window");
    const std::string path = (folder.path() / "editor.png").string();
    const ToolRun run = runTool({path});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return readPng(path);
}

// With no native window for its editor, Zarnet.so draws the editor's
// picture into the headless record: what zarnet-editor-png draws.
TEST_F(ProductWindow, AHeadlessWindowShowsTheEditorsPicture) {
    const Picture expected = editorPicture();
    ASSERT_EQ(expected.width, 732);
    EXPECT_EQ(pictureDifference(windowPicture(*window), expected), "");
    // Later updates keep showing it.
    window->update();
    EXPECT_EQ(pictureDifference(windowPicture(*window), expected), "");
}

}  // namespace
