// What the two popup editors share: 16-bit clamping of sizes worked out in
// 32 bits, the arrow bands of an open popup, the fitting of a rectangle
// into the screen, and a guard that opens the menu's session (menu list,
// system font) and puts everything back however the popup ends.
//
// Host user-interface thread only.
#pragma once

#include <cstdint>

#include "platform/mac/MacMenus.h"
#include "platform/mac/MacTypes.h"

namespace popup {

int16_t Clamp16(int32_t value);
mac::Rect MakeRect(int32_t top, int32_t left, int32_t bottom, int32_t right);
int32_t Height(const mac::Rect& r);
int32_t Width(const mac::Rect& r);
bool Inside(mac::Point p, const mac::Rect& r);
// a wholly inside b.
bool Within(const mac::Rect& a, const mac::Rect& b);
bool Meets(const mac::Rect& a, const mac::Rect& b);
mac::Rect Intersection(const mac::Rect& a, const mac::Rect& b);

// The item area (the frame less a band at each edge beyond which the
// content extends) and the band flags.
uint16_t ArrowBands(const mac::Rect& frame, const mac::Rect& content, mac::Rect* itemArea);
// Erases each band of `flags` that meets `area` with the current background
// colour and fills its arrow in black.
void DrawArrowBands(const mac::Rect& frame, uint16_t flags, const mac::Rect& area);

// Moves r along one axis by the smallest distance that puts it inside
// [low, high); false (r unmoved) when it is longer than that span.
bool FitSpan(mac::Rect* r, bool horizontal, int32_t low, int32_t high);

// The desktop's bounds (not inset).
mac::Rect DesktopBounds();

// While alive: the menu is in the menu list and the system font is the
// popup's. The destructor restores the font, takes the menu out of the list
// and closes the overlay (replaying the window's deferred updates).
class MenuSession {
public:
    MenuSession(mac::MenuRef menu, int16_t fontNumber, int16_t fontSize);
    ~MenuSession();
    MenuSession(const MenuSession&) = delete;
    MenuSession& operator=(const MenuSession&) = delete;

private:
    int16_t savedFont;
    int16_t savedSize;
};

// Makes the popup's menu with `proc` and the editor as its reference
// value (-7053 when it cannot be made).
mac::MenuRef MakePopupMenu(mac::MenuDefProcPtr proc, const void* editor);
// The editor a definition procedure's menu carries; null when none.
void* EditorOfMenu(mac::MenuRef menu);

// The messages both popups answer alike: draw, size, place (the requested
// corner's exchanged coordinates swapped back) and find. False for any
// other message, which the caller may answer.
template <class Editor>
bool AnswerMenuMessage(Editor* editor, int16_t message, mac::Rect* menuRect, mac::Point hitPt, void* whichItem) {
    switch (message) {
    case mac::kMenuDrawMsg:
        if (menuRect) editor->DrawPopup(*menuRect);
        return true;
    case mac::kMenuSizeMsg: {
        typename Editor::MenuSize size{};
        editor->GetMenuSize(&size);
        mac::SetMenuWidth(editor->GetPopupMenu(), size.width);
        mac::SetMenuHeight(editor->GetPopupMenu(), size.height);
        return true;
    }
    case mac::kMenuPopUpMsg:
        if (menuRect) editor->PlacePopup(menuRect, mac::Point{hitPt.h, hitPt.v});
        return true;
    case mac::kMenuFindItemMsg:
        if (whichItem) editor->FindPopupItem(hitPt, static_cast<mac::MenuTrackingData*>(whichItem));
        return true;
    default:
        return false;
    }
}

}  // namespace popup
