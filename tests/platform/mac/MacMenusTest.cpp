// Custom popup menus: reference values, the menu list, sizing, and the
// messages a popup sends its definition procedure, in order, with the
// window it opens and the result it answers.
#include <gtest/gtest.h>

#include <cairo.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/mac/MacEvents.h"
#include "platform/mac/MacMenus.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/png/MacPng.h"

namespace {

using namespace mac;

struct Message {
    int16_t message;
    Point hit;
    int16_t a = 0, b = 0;
    bool operator==(const Message& o) const {
        return message == o.message && hit.v == o.hit.v && hit.h == o.hit.h && a == o.a && b == o.b;
    }
};
std::ostream& operator<<(std::ostream& out, const Message& m) {
    return out << "{" << m.message << " v" << m.hit.v << " h" << m.hit.h << " " << m.a << " " << m.b << "}";
}

// A procedure that logs every message and answers like a list of 10-pixel
// rows, 40 wide, placed at the exchanged point.
struct Recorder {
    std::vector<Message> log;
    Rect placed{};
    WindowRef drawnIn = nullptr;
    Point drawnOrigin{};
    int16_t drawnFont = 0, drawnSize = 0;
    Pixel cornerInk = 0, lastInk = 0;
    bool throwOnDraw = false;
};
Recorder* recorder = nullptr;

void recordingProc(int16_t message, MenuRef menu, Rect* menuRect, Point hit, void* whichItem) {
    Message m{message, hit};
    switch (message) {
    case kMenuSizeMsg:
        SetMenuWidth(menu, 40);
        SetMenuHeight(menu, 50);
        break;
    case kMenuPopUpMsg: {
        m.a = *static_cast<int16_t*>(whichItem);
        const int16_t top = hit.h, left = hit.v;   // exchanged
        *menuRect = Rect{top, left, static_cast<int16_t>(top + GetMenuHeight(menu)),
                         static_cast<int16_t>(left + GetMenuWidth(menu))};
        recorder->placed = *menuRect;
        break;
    }
    case kMenuDrawMsg: {
        recorder->drawnIn = GetPopUpMenuWindow();
        GrafPtr port = nullptr;
        GetPort(&port);
        Point corner{menuRect->top, menuRect->left};
        LocalToGlobal(&corner);
        recorder->drawnOrigin = corner;
        recorder->drawnFont = GetPortTextFont(port);
        PaintRect(menuRect);
        recorder->cornerInk = GetWindowPixel(GetPopUpMenuWindow(), 0, 0);
        recorder->lastInk = GetWindowPixel(GetPopUpMenuWindow(), 39, 49);
        recorder->drawnSize = GetPortTextSize(port);
        if (recorder->throwOnDraw) throw std::runtime_error("draw");
        break;
    }
    case kMenuFindItemMsg: {
        auto* data = static_cast<MenuTrackingData*>(whichItem);
        const bool inside = hit.v >= menuRect->top && hit.v < menuRect->bottom && hit.h >= menuRect->left &&
                            hit.h < menuRect->right;
        data->itemSelected = data->itemUnderMouse =
            inside ? static_cast<int16_t>((hit.v - menuRect->top) / 10 + 1) : 0;
        m.a = data->itemSelected;
        break;
    }
    case kMenuHiliteItemMsg: {
        auto* data = static_cast<MenuHiliteData*>(whichItem);
        m.a = data->previousItem;
        m.b = data->newItem;
        break;
    }
    default:
        break;
    }
    recorder->log.push_back(m);
}

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = &rec;
        previousMouse = setMouseSource(&mouse);
        const MenuDefSpec spec{kMenuDefProcPtr, recordingProc};
        ASSERT_EQ(CreateCustomMenu(&spec, 1000, 0, &menu), 0);
    }
    void TearDown() override {
        DisposeMenu(menu);
        setMouseSource(previousMouse);
        recorder = nullptr;
        LMSetSysFontFam(0);
        LMSetSysFontSize(12);
    }
    Recorder rec;
    ScriptedMouse mouse;
    MouseSource* previousMouse = nullptr;
    MenuRef menu = nullptr;
};

TEST_F(Menus, HoldOnlyTheirOwnReferenceValueAndJoinTheListOnce) {
    URefCon value = 1;
    EXPECT_EQ(GetMenuItemRefCon(menu, 0, &value), 0);
    EXPECT_EQ(value, 0u);
    int anything = 0;
    EXPECT_EQ(SetMenuItemRefCon(menu, 0, reinterpret_cast<URefCon>(&anything)), 0);
    EXPECT_EQ(GetMenuItemRefCon(menu, 0, &value), 0);
    EXPECT_EQ(value, reinterpret_cast<URefCon>(&anything));
    EXPECT_EQ(SetMenuItemRefCon(menu, 1, 5), menuItemNotFoundErr);
    EXPECT_EQ(GetMenuItemRefCon(menu, 1, &value), menuItemNotFoundErr);
    // Something that is not a menu of ours is never read.
    auto* foreign = reinterpret_cast<MenuRef>(&anything);
    EXPECT_EQ(GetMenuItemRefCon(foreign, 0, &value), -50);
    EXPECT_EQ(GetMenuItemRefCon(nullptr, 0, &value), -50);
    EXPECT_EQ(PopUpMenuSelect(foreign, 0, 0, 1), 0);
    EXPECT_EQ(CreateCustomMenu(nullptr, 1, 0, &foreign), -50);
    EXPECT_EQ(foreign, nullptr);

    EXPECT_EQ(GetMenuHandle(1000), nullptr);
    InsertMenu(menu, kInsertHierarchicalMenu);
    InsertMenu(menu, kInsertHierarchicalMenu);
    EXPECT_EQ(GetMenuHandle(1000), menu);
    DeleteMenu(1000);
    EXPECT_EQ(GetMenuHandle(1000), nullptr);
    // Disposing takes a listed menu out of the list.
    MenuRef other = nullptr;
    const MenuDefSpec spec{kMenuDefProcPtr, recordingProc};
    ASSERT_EQ(CreateCustomMenu(&spec, 7, 0, &other), 0);
    InsertMenu(other, kInsertHierarchicalMenu);
    DisposeMenu(other);
    EXPECT_EQ(GetMenuHandle(7), nullptr);

    CalcMenuSize(menu);
    EXPECT_EQ(GetMenuWidth(menu), 40);
    EXPECT_EQ(GetMenuHeight(menu), 50);
    ASSERT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].message, kMenuSizeMsg);
}

TEST_F(Menus, APopupSizesPlacesDrawsAndTracksUntilTheButtonIsUp) {
    LMSetSysFontFam(3);
    LMSetSysFontSize(9);
    mouse.push({305, 215}, true);
    mouse.push({325, 215}, true);
    mouse.push({325, 215}, true);
    mouse.push({325, 215}, false);
    EXPECT_EQ(PopUpMenuSelect(menu, 300, 210, 3), 1000 * 65536 + 3);
    const std::vector<Message> expected = {
        {kMenuSizeMsg, {0, 0}},
        {kMenuPopUpMsg, {210, 300}, 3},
        {kMenuDrawMsg, {210, 300}},
        {kMenuFindItemMsg, {305, 215}, 1},
        {kMenuHiliteItemMsg, {305, 215}, 0, 1},
        {kMenuFindItemMsg, {325, 215}, 3},
        {kMenuHiliteItemMsg, {325, 215}, 1, 3},
        {kMenuFindItemMsg, {325, 215}, 3},
        {kMenuHiliteItemMsg, {325, 215}, 3, 3},
    };
    EXPECT_EQ(rec.log, expected);
    // The window stood at the menu rectangle, its port in global coordinates
    // and in the system font; it is gone afterwards.
    EXPECT_NE(rec.drawnIn, nullptr);
    EXPECT_EQ(rec.drawnOrigin.v, 300);
    EXPECT_EQ(rec.drawnOrigin.h, 210);
    EXPECT_EQ(rec.drawnFont, 3);
    EXPECT_EQ(rec.drawnSize, 9);
    // Drawing at the menu rectangle's global coordinates fills the window.
    EXPECT_EQ(rec.cornerInk, 0x000000FFu);
    EXPECT_EQ(rec.lastInk, 0x000000FFu);
    EXPECT_EQ(GetPopUpMenuWindow(), nullptr);

    // Released outside the menu, or with the button already up: no item.
    rec.log.clear();
    mouse.push({325, 215}, true);
    mouse.push({400, 400}, true);
    mouse.push({400, 400}, false);
    EXPECT_EQ(PopUpMenuSelect(menu, 300, 210, 1), 0);
    EXPECT_EQ(PopUpMenuSelect(menu, 300, 210, 1), 0);
    EXPECT_EQ(rec.log.back().message, kMenuDrawMsg);
}

TEST_F(Menus, APopupPutsThePortBackAndClosesItsWindowWhenTheProcedureThrows) {
    const Rect bounds{0, 0, 10, 10};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(0, &bounds, &window), 0);
    SetPort(GetWindowPort(window));
    rec.throwOnDraw = true;
    mouse.push({305, 215}, true);
    EXPECT_THROW(PopUpMenuSelect(menu, 300, 210, 1), std::runtime_error);
    EXPECT_EQ(GetPopUpMenuWindow(), nullptr);
    GrafPtr port = nullptr;
    GetPort(&port);
    EXPECT_EQ(port, GetWindowPort(window));
    // The next popup opens normally and takes the sample the failed one left.
    rec.throwOnDraw = false;
    mouse.push({305, 215}, false);
    EXPECT_EQ(PopUpMenuSelect(menu, 300, 210, 1), 1000 * 65536 + 1);
    EXPECT_NE(rec.drawnIn, nullptr);
    DisposeWindow(window);
}

// Pixel (x, y) of a PNG file, 0xAARRGGBB.
uint32_t pngPixel(const std::string& path, int x, int y) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    uint32_t pixel = 0;
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        const auto* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
        pixel = reinterpret_cast<const uint32_t*>(row)[x];
    }
    cairo_surface_destroy(picture);
    return pixel;
}

// Renders the window the popup opened from, as a headless host would while
// the popup is open.
struct RenderingPresenter : PopupWindowPresenter {
    WindowRef from = nullptr;
    std::string path;
    bool rendered = false;
    void opened(WindowRef) override {}
    void drawn(WindowRef) override { rendered = writeWindowPng(from, path); }
    void closing(WindowRef) override {}
};

TEST_F(Menus, AnOpenPopupShowsOnTopInRendersOfTheWindowItOpenedFrom) {
    const Rect bounds{280, 200, 380, 300};   // global: the popup lands inside
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(0, &bounds, &window), 0);
    SetPort(GetWindowPort(window));
    RenderingPresenter presenter;
    presenter.from = window;
    presenter.path = ::testing::TempDir() + "popup-over-window.png";
    PopupWindowPresenter* before = setPopupWindowPresenter(&presenter);
    mouse.push({305, 215}, false);
    PopUpMenuSelect(menu, 300, 210, 1);
    setPopupWindowPresenter(before);

    ASSERT_TRUE(presenter.rendered);
    // The menu (40 x 50 at global v 300, h 210) was painted black over the
    // window's white, at its place in the window; the rest stayed white.
    EXPECT_EQ(pngPixel(presenter.path, 10, 20), 0xFF000000u);
    EXPECT_EQ(pngPixel(presenter.path, 49, 69), 0xFF000000u);
    EXPECT_EQ(pngPixel(presenter.path, 9, 20), 0xFFFFFFFFu);
    EXPECT_EQ(pngPixel(presenter.path, 50, 70), 0xFFFFFFFFu);
    // Closed, the popup is no longer part of the window's picture.
    EXPECT_EQ(window->overlay, nullptr);
    ASSERT_TRUE(writeWindowPng(window, presenter.path));
    EXPECT_EQ(pngPixel(presenter.path, 10, 20), 0xFFFFFFFFu);
    SetPort(nullptr);
    DisposeWindow(window);
}

}  // namespace
