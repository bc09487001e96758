// Custom popup menus: a menu whose sizing, placement, drawing and tracking
// are all done by its definition procedure. Menus hold no items of their
// own; each carries an ID and pointer-sized reference values, item 0 being
// the menu's own. PopUpMenuSelect runs one modal popup: it sizes the menu,
// asks the procedure where to put it, opens a window there whose port is
// in global coordinates and in the system font, lets the procedure draw,
// and feeds it every mouse sample while the button is held.
//
// Host and plug-in user-interface thread only; each copy of these
// stand-ins has its own menu list.
#pragma once

#include <cstdint>

#include "platform/mac/MacTypes.h"

namespace mac {

struct MenuRecord;
using MenuRef = MenuRecord*;
using MenuID = int16_t;
using MenuAttributes = uint32_t;
using URefCon = uintptr_t;

// Messages to a definition procedure and what its which-item pointer is.
constexpr int16_t kMenuDrawMsg = 0;          // null
constexpr int16_t kMenuSizeMsg = 2;          // null
constexpr int16_t kMenuPopUpMsg = 3;         // int16_t*: the item asked to sit at the point
constexpr int16_t kMenuThemeSavvyMsg = 7;    // int16_t*: the procedure answers through it
constexpr int16_t kMenuFindItemMsg = 10;     // MenuTrackingData*
constexpr int16_t kMenuHiliteItemMsg = 11;   // MenuHiliteData*

struct MenuTrackingData {
    int16_t itemSelected;     // the item the menu would answer now
    int16_t itemUnderMouse;
};
struct MenuHiliteData {
    int16_t previousItem;
    int16_t newItem;
};

using MenuDefProcPtr = void (*)(int16_t message, MenuRef menu, Rect* menuRect, Point hitPt, void* whichItem);

constexpr uint32_t kMenuDefProcPtr = 1;
struct MenuDefSpec {
    uint32_t defType;          // kMenuDefProcPtr
    MenuDefProcPtr defProc;
};

constexpr OSStatus menuNotFoundErr = -5623;
constexpr OSStatus menuItemNotFoundErr = -5620;
constexpr int16_t kInsertHierarchicalMenu = -1;

// A new menu driven by `spec`'s procedure, 0 wide and high, reference
// values 0. paramErr for a missing spec or procedure, memFullErr when
// memory runs out.
OSStatus CreateCustomMenu(const MenuDefSpec* spec, MenuID menuID, MenuAttributes attributes, MenuRef* menu);
// Takes the menu out of the menu list (when in it) and frees it.
void DisposeMenu(MenuRef menu);
// Only item 0 exists: another item is menuItemNotFoundErr, a menu that is
// not one of this copy's is paramErr.
OSStatus SetMenuItemRefCon(MenuRef menu, uint16_t item, URefCon refCon);
OSStatus GetMenuItemRefCon(MenuRef menu, uint16_t item, URefCon* refCon);
MenuID GetMenuID(MenuRef menu);

// Puts the menu in the menu list (kInsertHierarchicalMenu: the popup part;
// any other value the same here). A menu already in it stays once.
void InsertMenu(MenuRef menu, MenuID beforeID);
// Takes the first menu of that ID out of the list; nothing when none.
void DeleteMenu(MenuID menuID);
// The menu of that ID in the list; null when none.
MenuRef GetMenuHandle(MenuID menuID);

// Sends the size message; the procedure answers with the setters.
void CalcMenuSize(MenuRef menu);
void SetMenuWidth(MenuRef menu, int16_t width);
void SetMenuHeight(MenuRef menu, int16_t height);
int16_t GetMenuWidth(MenuRef menu);
int16_t GetMenuHeight(MenuRef menu);

// Runs the popup with the requested top-left (top, left) in global
// coordinates and `popUpItem` as the item asked to sit there. The pop-up
// message carries that point with its coordinates exchanged (top in the h
// field), as the procedures expect, and takes back the menu rectangle. The
// result is the menu ID in the high 16 bits and the item last found while
// the button was held in the low 16 bits, or 0 when none was. The port,
// the window and the menu's state are put back however the popup ends
// (also when the procedure throws).
int32_t PopUpMenuSelect(MenuRef menu, int16_t top, int16_t left, int16_t popUpItem);
// The window of the popup open now (its port in global coordinates); null
// when none is.
WindowRef GetPopUpMenuWindow();

// Shows popup windows beyond their pixel buffers: the X11 side installs one
// while this copy uses a display, so a popup appears there as a window of
// its own at its global rectangle. Without one a popup lives in its buffer
// only (headless).
class PopupWindowPresenter {
public:
    virtual ~PopupWindowPresenter() = default;
    // The popup's window was made at its global rectangle.
    virtual void opened(WindowRef window) = 0;
    // What was drawn into it since is to be shown.
    virtual void drawn(WindowRef window) = 0;
    // It is about to be disposed of.
    virtual void closing(WindowRef window) = 0;
};
// Installs `presenter` (not owned; null: none) and answers the one before.
PopupWindowPresenter* setPopupWindowPresenter(PopupWindowPresenter* presenter);

}  // namespace mac
