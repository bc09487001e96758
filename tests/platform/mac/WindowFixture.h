// A headless window of our QuickDraw stand-ins, its port current, with
// helpers that read its pixels back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/mac/MacQuickDraw.h"

namespace testqd {

// Both colours end in an FF byte, the byte that srcXor leaves unchanged.
constexpr mac::Pixel kWhite = 0xFFFFFFFFu;
constexpr mac::Pixel kBlack = 0x000000FFu;

class WindowFixture : public ::testing::Test {
protected:
    // Drawing coordinates run 0–63 across and 0–47 down, whatever the screen bounds.
    static constexpr int16_t kWidth = 64, kHeight = 48;

    void SetUp() override {
        // Rect is top, left, bottom, right: the window sits at screen (100, 200), but tests draw
        // in local coordinates from 0.
        const mac::Rect bounds{200, 100, static_cast<int16_t>(200 + kHeight), static_cast<int16_t>(100 + kWidth)};
        ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &window), 0);
        port = mac::GetWindowPort(window);
        mac::SetPort(port);
    }
    void TearDown() override { mac::DisposeWindow(window); }

    mac::Pixel at(int x, int y) const { return mac::GetWindowPixel(window, x, y); }
    // The window's pixels as rows of '#' (not white) and '.' (white).
    std::vector<std::string> picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < kHeight; ++y) {
            std::string row;
            // A pixel counts as ink when it is not exactly kWhite, so any fill colour shows as
            // '#'.
            for (int x = 0; x < kWidth; ++x) row += at(x, y) == kWhite ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    }
    // How many pixels pass the test.
    int count(const std::function<bool(int, int, mac::Pixel)>& test) const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += test(x, y, at(x, y)) ? 1 : 0;
        return n;
    }
    int countNotWhite() const {
        return count([](int, int, mac::Pixel p) { return p != kWhite; });
    }
    // The smallest rectangle around the pixels that are not white.
    mac::Rect inkBounds() const {
        // Starts inverted so the first ink pixel sets all four edges; with no ink it stays
        // inverted.
        mac::Rect r{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (at(x, y) != kWhite) {
                    r.top = std::min<int16_t>(r.top, static_cast<int16_t>(y));
                    r.left = std::min<int16_t>(r.left, static_cast<int16_t>(x));
                    // Bottom and right are exclusive, so ink at y = 19 gives bottom 20.
                    r.bottom = std::max<int16_t>(r.bottom, static_cast<int16_t>(y + 1));
                    r.right = std::max<int16_t>(r.right, static_cast<int16_t>(x + 1));
                }
        return r;
    }
    void fillAll(const mac::RGBColor& color) {
        mac::RGBForeColor(&color);
        const mac::Rect all{0, 0, kHeight, kWidth};
        mac::PaintRect(&all);
        // Restores black so later drawing is not in the fill colour.
        mac::ForeColor(mac::blackColor);
    }

    mac::WindowRef window = nullptr;
    mac::CGrafPtr port = nullptr;
};

inline bool sameRect(const mac::Rect& a, const mac::Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

}  // namespace testqd
