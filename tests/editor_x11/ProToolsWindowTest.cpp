// Zarnet.so loaded by the simulated Pro Tools host: the host makes a window
// record for a real X11 window and hands its port over with SetViewPort;
// the product's VST editor must open as a child of that native window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mac/MacQuickDraw.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/RoutineCalls.h"
#include "tests/platform/protools/host/PtTestModules.h"

// Last: Xlib's macros would clash with the headers above.
#include <X11/Xlib.h>

namespace {

using protools::host::PtModule;
namespace calls = protools::host::calls;

std::vector<Window> childrenOf(Display* x, Window parent) {
    Window root = 0, up = 0;
    Window* kids = nullptr;
    unsigned int count = 0;
    std::vector<Window> out;
    if (XQueryTree(x, parent, &root, &up, &kids, &count)) out.assign(kids, kids + count);
    if (kids) XFree(kids);
    return out;
}

TEST(ProToolsWindow, TheEditorOpensInTheNativeWindowThePortsWindowRecordNames) {
    Display* x = XOpenDisplay(nullptr);   // the binary's Xvfb server
    ASSERT_NE(x, nullptr);
    const Window parent = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 732, 462, 0, 0, 0);
    XMapWindow(x, parent);
    XSync(x, False);

    pttest::ProductProcess product;
    pttest::openProduct(product, ZARNET_BUNDLE_PATH);
    ASSERT_TRUE(product);
    PtModule* module = product.module.get();
    const uint32_t type = product.type;
    const int32_t process = product.process;

    // A headless window record has no native window: nothing opens.
    const mac::Rect bounds{0, 0, 462, 732};
    mac::WindowRef headless = nullptr;
    ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &headless), 0);
    EXPECT_EQ(module->call<calls::SetViewPort>(type, process, mac::GetWindowPort(headless)), 0);
    module->call<calls::SetViewPort>(type, process, nullptr);

    mac::WindowRef window = nullptr;
    ASSERT_EQ(mac::CreateNewWindow(parent, &bounds, &window), 0);
    EXPECT_EQ(module->call<calls::SetViewPort>(type, process, mac::GetWindowPort(window)), 0);
    XSync(x, False);
    EXPECT_EQ(childrenOf(x, parent).size(), 1u);
    module->call<calls::SetViewPort>(type, process, nullptr);
    XSync(x, False);
    EXPECT_EQ(childrenOf(x, parent).size(), 0u);

    product.module->deleteProcess(type, process);
    product.process = 0;
    product.module.reset();
    mac::DisposeWindow(window);
    mac::DisposeWindow(headless);
    XDestroyWindow(x, parent);
    XCloseDisplay(x);
}

}  // namespace
