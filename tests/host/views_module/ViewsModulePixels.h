// What the views test module's window must show, read from its pixels: the
// dot of a radio button, and the field's text compared with the same text
// drawn straight through the drawing layer (TextEdit's text box in the
// field's face), not through the views. The window's pixels come from a
// reader, so headless records and X11 windows are checked alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacTextEdit.h"
#include "tests/host/views_module/ViewsModule.h"

namespace viewspixels {

// A window pixel at (x, y) as 0xRRGGBBAA.
using PixelAt = std::function<mac::Pixel(int x, int y)>;

// Text and dots are black; the faces around them are much lighter.
inline bool dark(mac::Pixel p) { return (p >> 24 & 0xFF) < 0x40 && (p >> 16 & 0xFF) < 0x40 && (p >> 8 & 0xFF) < 0x40; }

// The middle of radio button `index`'s mark: the Control Manager draws a
// 12-pixel circle at the button's left, centred on its height, with a dot
// filling its middle when the button's value is on. All four middle pixels
// dark: the dot is there; none dark: it is not; anything else: -1.
inline int dotShown(const PixelAt& at, int index) {
    const mac::Rect& r = kViewsRadioButtons[index];
    const int top = r.top + (r.bottom - r.top - 12) / 2;
    int count = 0;
    for (int v = top + 5; v <= top + 6; ++v) {
        for (int h = r.left + 5; h <= r.left + 6; ++h) count += dark(at(h, v)) ? 1 : 0;
    }
    return count == 4 ? 1 : count == 0 ? 0 : -1;
}

// True when radio button `index` alone shows its dot.
inline bool onlySelected(const PixelAt& at, int index) {
    for (int k = 0; k < 3; ++k) {
        if (dotShown(at, k) != (k == index ? 1 : 0)) return false;
    }
    return true;
}

// Where the field's text goes: its rectangle less a margin of 3.
inline mac::Rect fieldTextArea() {
    mac::Rect r = kViewsFieldRect;
    mac::InsetRect(&r, 3, 3);
    return r;
}

// Which pixels of `area` are dark, row by row.
inline std::vector<bool> darkPixels(const PixelAt& at, const mac::Rect& area) {
    std::vector<bool> marks;
    for (int v = area.top; v < area.bottom; ++v) {
        for (int h = area.left; h < area.right; ++h) marks.push_back(dark(at(h, v)));
    }
    return marks;
}

// `text` as the drawing layer puts it in the field: black, left-aligned in
// the field's text area, in the static text face (font 3, 9 points), on a
// white scratch window of the dialog's size. The dark pixels of the area.
inline std::vector<bool> fieldTextPixels(const std::string& text) {
    mac::WindowRef scratch = nullptr;
    if (mac::CreateNewWindow(0, &kViewsDialogRect, &scratch) != 0 || !scratch) return {};
    mac::GrafPtr before = nullptr;
    mac::GetPort(&before);
    mac::SetPort(mac::GetWindowPort(scratch));
    mac::BackColor(mac::whiteColor);
    mac::ForeColor(mac::blackColor);
    mac::EraseRect(&kViewsDialogRect);
    mac::TextFont(3);
    mac::TextSize(9);
    mac::TextFace(0);
    mac::TextMode(mac::srcOr);
    const mac::Rect area = fieldTextArea();
    mac::TETextBox(text.data(), static_cast<int32_t>(text.size()), &area, mac::teJustLeft);
    mac::SetPort(before);
    std::vector<bool> marks = darkPixels([&](int h, int v) { return mac::GetWindowPixel(scratch, h, v); }, area);
    mac::DisposeWindow(scratch);
    return marks;
}

// True when the field shows exactly `text` (and something is drawn at all).
inline bool fieldShows(const PixelAt& at, const std::string& text) {
    const std::vector<bool> expected = fieldTextPixels(text);
    bool any = false;
    for (bool b : expected) any = any || b;
    return any && darkPixels(at, fieldTextArea()) == expected;
}

}  // namespace viewspixels
