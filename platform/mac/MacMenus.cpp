#include "platform/mac/MacMenus.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"

namespace mac {

struct MenuRecord {
    uint32_t magic;
    MenuID id;
    int16_t width;
    int16_t height;
    MenuDefProcPtr defProc;
    URefCon refCon;   // item 0's
};

namespace {

constexpr uint32_t kMenuMagic = fourCC("Menu");
constexpr OSStatus paramErr = -50;
constexpr OSStatus memFullErr = -108;

std::vector<MenuRef>& menuList() {
    static std::vector<MenuRef> menus;
    return menus;
}

// The menus this copy made and has not disposed: a foreign or stale
// reference is never followed.
std::vector<MenuRef>& liveMenus() {
    static std::vector<MenuRef> menus;
    return menus;
}

bool isMenu(MenuRef menu) {
    if (!menu) return false;
    const std::vector<MenuRef>& live = liveMenus();
    return std::find(live.begin(), live.end(), menu) != live.end();
}

WindowRef openWindow = nullptr;
PopupWindowPresenter* presenter = nullptr;

void send(MenuRef menu, int16_t message, Rect* menuRect, Point hit, void* whichItem) {
    if (menu->defProc) menu->defProc(message, menu, menuRect, hit, whichItem);
}

// Puts the port and the popup window back however the popup ends.
class PopupWindow {
public:
    PopupWindow() { GetPort(&savedPort); }
    ~PopupWindow() {
        openWindow = nullptr;
        if (window) {
            if (presenter) presenter->closing(window);
            if (parent && parent->overlay == window) parent->overlay = nullptr;
            DisposeWindow(window);
        }
        SetPort(savedPort);
    }
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;

    // A window at `bounds` with its port current, local coordinates equal to
    // global ones, in the system font. Without a window (an empty rectangle,
    // no memory) there is no current port: drawing then does nothing.
    void open(const Rect& bounds) {
        if (CreateNewWindow(0, &bounds, &window) != 0) window = nullptr;
        if (!window) {
            SetPort(nullptr);
            return;
        }
        SetPort(GetWindowPort(window));
        SetOrigin(bounds.left, bounds.top);
        ClipRect(&bounds);   // the clip stayed at the old local coordinates
        TextFont(LMGetSysFontFam());
        TextSize(LMGetSysFontSize());
        openWindow = window;
        // The window the popup opened from shows it on top in its renders
        // (a headless host sees the popup that way); the host's window stays
        // alive while its call runs the popup.
        WindowRef from = savedPort ? savedPort->window : nullptr;
        if (from && from->magic == kWindowMagic && !from->overlay) {
            parent = from;
            parent->overlay = window;
        }
        if (presenter) presenter->opened(window);
    }
    // Shows what the procedure drew.
    void drawn() const {
        if (window && presenter) presenter->drawn(window);
    }

private:
    GrafPtr savedPort = nullptr;
    WindowRef window = nullptr;
    WindowRef parent = nullptr;
};

}  // namespace

OSStatus CreateCustomMenu(const MenuDefSpec* spec, MenuID menuID, MenuAttributes, MenuRef* menu) {
    if (!menu) return paramErr;
    *menu = nullptr;
    if (!spec || spec->defType != kMenuDefProcPtr || !spec->defProc) return paramErr;
    auto* record = new (std::nothrow) MenuRecord{kMenuMagic, menuID, 0, 0, spec->defProc, 0};
    if (!record) return memFullErr;
    try {
        liveMenus().push_back(record);
    } catch (const std::bad_alloc&) {
        delete record;
        return memFullErr;
    }
    *menu = record;
    return 0;
}

void DisposeMenu(MenuRef menu) {
    if (!isMenu(menu)) return;
    std::vector<MenuRef>& list = menuList();
    list.erase(std::remove(list.begin(), list.end(), menu), list.end());
    std::vector<MenuRef>& live = liveMenus();
    live.erase(std::remove(live.begin(), live.end(), menu), live.end());
    menu->magic = 0;
    delete menu;
}

OSStatus SetMenuItemRefCon(MenuRef menu, uint16_t item, URefCon refCon) {
    if (!isMenu(menu)) return paramErr;
    if (item != 0) return menuItemNotFoundErr;
    menu->refCon = refCon;
    return 0;
}

OSStatus GetMenuItemRefCon(MenuRef menu, uint16_t item, URefCon* refCon) {
    if (!isMenu(menu) || !refCon) return paramErr;
    if (item != 0) return menuItemNotFoundErr;
    *refCon = menu->refCon;
    return 0;
}

MenuID GetMenuID(MenuRef menu) { return isMenu(menu) ? menu->id : 0; }

void InsertMenu(MenuRef menu, MenuID) {
    if (!isMenu(menu)) return;
    std::vector<MenuRef>& list = menuList();
    if (std::find(list.begin(), list.end(), menu) == list.end()) list.push_back(menu);
}

void DeleteMenu(MenuID menuID) {
    std::vector<MenuRef>& list = menuList();
    const auto found = std::find_if(list.begin(), list.end(), [&](MenuRef m) { return m->id == menuID; });
    if (found != list.end()) list.erase(found);
}

MenuRef GetMenuHandle(MenuID menuID) {
    for (MenuRef menu : menuList())
        if (menu->id == menuID) return menu;
    return nullptr;
}

void CalcMenuSize(MenuRef menu) {
    if (!isMenu(menu)) return;
    Rect unused{};
    send(menu, kMenuSizeMsg, &unused, Point{0, 0}, nullptr);
}

void SetMenuWidth(MenuRef menu, int16_t width) {
    if (isMenu(menu)) menu->width = width;
}
void SetMenuHeight(MenuRef menu, int16_t height) {
    if (isMenu(menu)) menu->height = height;
}
int16_t GetMenuWidth(MenuRef menu) { return isMenu(menu) ? menu->width : 0; }
int16_t GetMenuHeight(MenuRef menu) { return isMenu(menu) ? menu->height : 0; }

int32_t PopUpMenuSelect(MenuRef menu, int16_t top, int16_t left, int16_t popUpItem) {
    if (!isMenu(menu) || openWindow) return 0;   // one popup at a time
    const MenuID id = menu->id;
    Rect menuRect{};
    send(menu, kMenuSizeMsg, &menuRect, Point{0, 0}, nullptr);
    // The procedures take the requested corner with its coordinates exchanged.
    const Point requested{left, top};
    int16_t placedItem = popUpItem;
    menuRect = Rect{top, left, top, left};
    send(menu, kMenuPopUpMsg, &menuRect, requested, &placedItem);

    PopupWindow window;
    window.open(menuRect);
    send(menu, kMenuDrawMsg, &menuRect, requested, nullptr);
    window.drawn();
    int16_t item = 0;
    while (StillDown()) {
        const Point mouse = currentGlobalMouse();
        MenuTrackingData tracking{0, 0};
        send(menu, kMenuFindItemMsg, &menuRect, mouse, &tracking);
        MenuHiliteData hilite{item, tracking.itemSelected};
        send(menu, kMenuHiliteItemMsg, &menuRect, mouse, &hilite);
        item = tracking.itemSelected;
        window.drawn();
    }
    return item > 0 ? static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(id)) << 16) | item : 0;
}

WindowRef GetPopUpMenuWindow() { return openWindow; }

PopupWindowPresenter* setPopupWindowPresenter(PopupWindowPresenter* next) {
    PopupWindowPresenter* before = presenter;
    presenter = next;
    return before;
}

}  // namespace mac
