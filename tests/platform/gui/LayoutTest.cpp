// The editor's controls placed with the compiled-in pictures: each lies in
// the window, each module control in its panel, and no two controls shown
// at the same time cover one another, but for each MIDI-learn light, which
// sits on the top of its slider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTestSupport.h"

using namespace gui;
using guitest::BitmapRef;

namespace {

// The window every control must lie inside, given as (left, top, right, bottom), the same form in
// which `at` builds CRect(x, y, x + w, y + h).
constexpr CRect kWindow(0, 0, 732, 462);

// A control's name, used in failure messages and to pair each learn light with its slider, and its
// rectangle in window or panel coordinates.
struct Placed {
    std::string what;
    CRect rect;
};

// A control at (x, y) the size of one of the picture's `images` stacked
// images, or, for the slider strip, of one of its 42 side by side.
Placed at(const std::string& what, int x, int y, int bitmapId, int images = 1, bool sideBySide = false) {
    // The bitmap is opened only to read its size, and BitmapRef's destructor calls forget on it
    // when this function returns.
    BitmapRef bitmap(bitmapId);
    // With 42 images side by side, the width is the strip's width divided by 42 and the height is
    // the full height. With 2 stacked images, the width is full and the height is halved. Integer
    // division drops any remainder.
    const int w = sideBySide ? bitmap->getWidth() / images : bitmap->getWidth();
    const int h = sideBySide ? bitmap->getHeight() : bitmap->getHeight() / images;
    return {what, CRect(x, y, x + w, y + h)};
}

// There are seven columns 50 pixels apart. For example, column 2's slider starts at x = 384 + 100
// = 484 and its light at 483, five pixels higher, so the light covers the slider's top;
// expectApart allows that pair by name.
std::vector<Placed> mainPage() {
    std::vector<Placed> out;
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        out.push_back(at("slider " + n, 384 + 50 * i, 151, 129, 42, true));
        out.push_back(at("learn light " + n, 383 + 50 * i, 146, 189, 2));
        out.push_back(at("current " + n, 372 + 50 * i, 115, 131));
        out.push_back(at("minimum " + n, 372 + 50 * i, 334, 132));
        out.push_back(at("maximum " + n, 372 + 50 * i, 84, 133));
        out.push_back(at("caption " + n, 372 + 50 * i, 365, 134));
    }
    // The lists, scroll bar and comment get fixed rectangles rather than picture sizes.
    out.push_back({"category list", CRect(24, 87, 141, 443)});
    out.push_back({"preset list", CRect(160, 87, 306, 439)});
    out.push_back(at("scroll up", 308, 86, 136, 2));
    out.push_back(at("scroll down", 308, 433, 137, 2));
    out.push_back({"scroll bar", CRect(310, 94, 319, 432)});
    out.push_back({"comment", CRect(376, 408, 716, 438)});
    out.push_back(at("randomise", 322, 23, 188, 2));
    out.push_back(at("tempo sync", 277, 23, 188, 2));
    out.push_back(at("machine page", 368, 25, 148, 2));
    out.push_back({"about box", CRect(530, 22, 640, 69)});
    // The MIDI learn picture stacks three images, so the control is a third of its height.
    out.push_back(at("MIDI learn", 415, 23, 135, 3));
    out.push_back(at("clip light", 705, 61, 140, 2));
    return out;
}

// What one module panel shows for a source and a process code (both
// modulations and outputs on), relative to the panel; `ordinal` picks the
// label after the power (13..16) for Raise to Pwr.
std::vector<Placed> panel(int row, int source, int process, int ordinal) {
    std::vector<Placed> out;
    // Every panel control stacks its images vertically; none uses the side-by-side layout.
    auto add = [&](const char* what, int x, int y, int id, int images = 1) {
        out.push_back(at(what, x, y, id, images));
    };
    // The on switch's picture depends on the row, so row 0 uses 176 and row 7 uses 183.
    add("on", 4, 4, 176 + row, 2);
    add("source caption", 8, 23, 171);
    add("process caption", 8, 74, 172);
    add("mod caption", 8, 107, 173);
    add("source menu", 5, 32, 186);
    add("process menu", 5, 83, 186);
    // Sources 8 to 11 and 14 count as oscillators and gain the frequency, note, octave and units
    // fields.
    const bool oscillator = (source >= 8 && source <= 11) || source == 14;
    if (oscillator) {
        add("frequency", 77, 51, 147);
        add("note", 77, 33, 144);
        add("octave", 124, 33, 144);
        add("units", 124, 51, 144);
        add("frequency label", 77, 22, 164);
    }
    // At most one label goes with the phase field. Source 14 comes first, then the other
    // oscillators, then process 4. Any other source with any other process shows no phase field at
    // all.
    if (source == 14) add("phase", 5, 51, 175), add("depth label", 39, 53, 166);
    else if (oscillator) add("phase", 5, 51, 175), add("phase label", 39, 53, 165);
    else if (process == 4) add("phase", 5, 51, 175), add("interval label", 39, 51, 167);
    // Process 1 shows no parameter. Processes 3, 4 and 14 and up also show a second one at x 127.
    if (process != 1) add("parameter 1", 77, 84, 175);
    if (process == 3 || process == 4 || process >= 14) add("parameter 2", 127, 84, 175);
    if (process == 11 || process == 12) add("time units", 124, 84, 144);
    switch (process) {
        case 3: add("time/thresh", 77, 74, 155), add("ms", 109, 87, 157), add("% 2", 159, 86, 158); break;
        case 4: add("lo/hi", 77, 74, 152), add("Hz 1", 110, 87, 156), add("Hz 2", 160, 87, 156); break;
        case 5: add("semitones", 77, 74, 153); break;
        case 7:
        case 8: add("% 1", 110, 86, 158); break;
        // The ordinal 13..16 picks picture 160..163; for example, ordinal 15 gives 162.
        case 9: add("ordinal", 108, 84, 160 + ordinal - 13); break;
        case 11: add("time", 77, 74, 154); break;
        case 12: add("hold", 77, 73, 151); break;
        case 14:
        case 15:
        case 16: add("cutoff/slope", 77, 74, 150), add("Hz 1", 110, 87, 156), add("Q", 160, 87, 159); break;
        default: break;
    }
    // The modulation and output rows appear for every source and process.
    add("mod A", 5, 116, 186);
    add("mod B", 5, 134, 186);
    add("dest A", 77, 117, 144);
    add("dest B", 77, 135, 144);
    add("amount A", 125, 117, 174);
    add("amount B", 125, 135, 174);
    add("dest/amount label", 77, 106, 168);
    add("% A", 164, 120, 158);
    add("% B", 164, 138, 158);
    add("out label", 3, 157, 169);
    add("L", 32, 159, 184, 2);
    add("R", 105, 159, 185, 2);
    add("left level", 42, 159, 174);
    add("right level", 115, 159, 174);
    add("% left", 82, 158, 170);
    add("% right", 155, 158, 170);
    return out;
}

// Panels sit in two rows of four, each 179 wide and 205 high. For example, row 5 gives 5 % 4 = 1,
// so its top-left is (9 + 179, 269) = (188, 269).
CRect panelRect(int row) {
    const int x = 9 + 179 * (row % 4), y = row < 4 ? 77 : 269;
    return CRect(x, y, x + 179, y + 205);
}

// True when one name is "learn light N" and the other is "slider N" with the same N, in either
// order.
bool learnLightOnItsSlider(const Placed& a, const Placed& b) {
    auto column = [](const std::string& s, const char* prefix) {
        // rfind(prefix, 0) == 0 tests whether s starts with prefix; otherwise an empty string is
        // returned. The emptiness checks below stop two unrelated names, which both give empty,
        // from matching.
        return s.rfind(prefix, 0) == 0 ? s.substr(std::string(prefix).size()) : std::string();
    };
    const std::string la = column(a.what, "learn light "), sb = column(b.what, "slider ");
    const std::string lb = column(b.what, "learn light "), sa = column(a.what, "slider ");
    return (!la.empty() && la == sb) || (!lb.empty() && lb == sa);
}

// Each control must lie in the window, and each pair is checked once (j > i) for overlap unless it
// is a learn light and its own slider. EXPECT failures name `where` and both controls and do not
// stop the loop, so every clash is reported.
void expectApart(const std::vector<Placed>& shown, const std::string& where) {
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(kWindow.contains(shown[i].rect)) << where << ": " << shown[i].what;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (learnLightOnItsSlider(shown[i], shown[j])) continue;
            EXPECT_FALSE(shown[i].rect.intersects(shown[j].rect))
                << where << ": " << shown[i].what << " and " << shown[j].what;
        }
    }
}

}  // namespace

// mainPage pushes slider 0 and then learn light 0 first, so shown[0] and shown[1] are that pair.
TEST(Layout, TheMainPageControlsFitTheWindowApart) {
    const std::vector<Placed> shown = mainPage();
    expectApart(shown, "main page");
    // The exception is real: each light does sit on its slider.
    EXPECT_TRUE(shown[0].rect.intersects(shown[1].rect));
}

// Every listed source and process, and for process 9 each ordinal from 13 to 16, is laid out in
// all eight panels together with the four top-bar controls the machine page shows.
TEST(Layout, TheMachinePageControlsFitTheirPanelsApart) {
    const int sources[] = {2, 8, 12, 14};
    const int processes[] = {1, 3, 4, 5, 7, 8, 9, 11, 12, 14, 15, 16};
    for (int source : sources) {
        for (int process : processes) {
            // This loop runs only once, with 13, for every process but 9.
            for (int ordinal = 13; ordinal <= (process == 9 ? 16 : 13); ++ordinal) {
                std::vector<Placed> shown{at("link mode", 119, 23, 188, 2), at("tempo sync", 277, 23, 188, 2),
                                          at("main page", 368, 25, 148, 2), at("clip light", 705, 61, 140, 2)};
                for (int row = 0; row < 8; ++row) {
                    const CRect origin = panelRect(row);
                    for (Placed p : panel(row, source, process, ordinal)) {
                        // panel gives positions relative to its panel, so each control is moved
                        // into window coordinates before both the panel check and expectApart.
                        p.rect.offset(origin.left, origin.top);
                        EXPECT_TRUE(origin.contains(p.rect)) << "row " << row << ": " << p.what;
                        // The row is added to the name after the panel check, so overlap messages
                        // tell which panel's copy of a control is involved.
                        p.what += " of row " + std::to_string(row);
                        shown.push_back(p);
                    }
                }
                expectApart(shown, "source " + std::to_string(source) + ", process " + std::to_string(process));
            }
        }
    }
}
