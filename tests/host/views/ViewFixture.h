// A headless window for view trees, a scripted mouse, the test clock and a
// process group that counts the yields views make, with a view that writes
// what happens to it into a shared log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/ProcessGroupInterface.h"
#include "host/views/PlugInView.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacToolbox.h"

namespace viewtest {

using Log = std::vector<std::string>;

// The code of the CDAEError the call throws; 0 when it throws none.
inline int32_t codeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CDAEError& error) {
        return error.code;
    }
    return 0;
}

inline std::string text(const mac::Rect& r) {
    return "(" + std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right) + ")";
}
inline std::string text(const mac::Rect* r) { return r ? text(*r) : "(null)"; }
inline bool same(const mac::Rect& a, const mac::Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// A plain view that logs "<name>.<event>" and can be told to take the
// focus, take keys, paint itself or throw.
class Probe : public CPlugInView {
public:
    Probe(std::string name, Log* log, mac::Rect r, uint32_t id = kNoViewID) : name(std::move(name)), log(log) {
        SetViewRect(r);
        SetID(id);
    }

    void Update(const mac::Rect* area) override {
        note("Update" + text(area));
        CPlugInView::Update(area);
    }
    void DrawSelf(const mac::Rect* area) override {
        note("DrawSelf" + text(area));
        if (drawError) throw CDAEError(drawError);
        if (strayPort) mac::SetPort(strayPort);
        if (paint) {
            mac::RGBForeColor(&paintColor);
            mac::PaintRect(area);
        }
        CPlugInView::DrawSelf(area);
    }
    void SetHilite(bool on) override {
        if (on != GetHilite()) note(on ? "Hilite(on)" : "Hilite(off)");
        CPlugInView::SetHilite(on);
    }
    void Click(const mac::EventRecord& event) override {
        note("Click");
        if (clickError) throw CDAEError(clickError);
        CPlugInView::Click(event);
    }
    bool CanFocus() override { return focusable; }
    void BeginFocus() override { note("BeginFocus"); }
    void EndFocus(bool accept) override { note(accept ? "EndFocus(commit)" : "EndFocus(cancel)"); }
    int32_t HandleKey(int16_t key, uint8_t* handled) override {
        note("HandleKey(" + std::to_string(key) + ")");
        if (keyError) throw CDAEError(keyError);
        *handled = takesKeys ? 1 : 0;
        return 0;
    }
    void ResolveLinks() override {
        note("ResolveLinks");
        CPlugInView::ResolveLinks();
    }
    void SubviewMoved(CPlugInView*) override { note("SubviewMoved"); }
    mac::PixPatHandle GetBackPattern() const override { return pattern ? pattern : CPlugInView::GetBackPattern(); }

    std::string name;
    Log* log;
    bool focusable = false;
    bool takesKeys = false;
    bool paint = false;
    mac::RGBColor paintColor{0, 0, 0};
    int32_t drawError = 0, clickError = 0, keyError = 0;
    mac::PixPatHandle pattern = nullptr;   // not owned
    mac::CGrafPtr strayPort = nullptr;     // made current in DrawSelf and left so

private:
    void note(const std::string& what) {
        if (log) log->push_back(name + "." + what);
    }
};

// A group that counts the yields and can run something in each.
class YieldCountingGroup : public CProcessGroupInterface {
public:
    int32_t GetIndexedTypeIDs(int32_t, uint32_t*, uint32_t*, uint32_t*) override { return 0; }
    void YieldToEvents() override {
        ++yields;
        if (onYield) onYield();
        CProcessGroupInterface::YieldToEvents();
    }
    int yields = 0;
    std::function<void()> onYield;
};

class ViewFixture : public ::testing::Test {
protected:
    // The view window lies at (100, 200) on the screen, 120 x 80 pixels.
    static constexpr int16_t kGlobalTop = 100, kGlobalLeft = 200, kWidth = 120, kHeight = 80;

    void SetUp() override {
        ResetPlugInViewState();
        mac::useTestClock(1000);
        previousMouse = mac::setMouseSource(&mouse);
        gProcessGroup = &group;
        const mac::Rect bounds{kGlobalTop, kGlobalLeft, kGlobalTop + kHeight, kGlobalLeft + kWidth};
        ASSERT_EQ(mac::CreateNewWindow(0, &bounds, &window), 0);
        port = mac::GetWindowPort(window);
        // The host's own window, current whenever the host calls the views.
        const mac::Rect hostBounds{0, 0, 10, 10};
        ASSERT_EQ(mac::CreateNewWindow(0, &hostBounds, &hostWindow), 0);
        hostPort = mac::GetWindowPort(hostWindow);
        mac::SetPort(hostPort);
        root = std::make_unique<Probe>("R", &log, mac::Rect{0, 0, kHeight, kWidth}, fourCC("root"));
    }
    void TearDown() override {
        root.reset();
        mac::SetPort(nullptr);
        mac::DisposeWindow(window);
        mac::DisposeWindow(hostWindow);
        gProcessGroup = nullptr;
        mac::setMouseSource(previousMouse);
        mac::useRealClock();
        ResetPlugInViewState();
    }

    // A new view inside `parent` (added as a direct subview).
    Probe* add(CPlugInView* parent, const std::string& name, mac::Rect r, uint32_t id = kNoViewID) {
        auto* view = new Probe(name, &log, r, id);
        parent->AddSubview(view, false);
        return view;
    }
    // A mouse-down at a local point of the view window.
    static mac::EventRecord click(int16_t h, int16_t v, uint32_t message = 0) {
        mac::EventRecord event{};
        event.what = mac::mouseDown;
        event.message = message;
        event.where = mac::Point{v, h};
        return event;
    }
    static mac::EventRecord key(uint8_t code, uint16_t modifiers = 0) {
        mac::EventRecord event{};
        event.what = 3;   // keyDown
        event.message = code;
        event.modifiers = modifiers;
        return event;
    }
    // Scripts a mouse sample at a local point of the view window (its
    // origin being (originH, originV)).
    void mouseAt(int16_t h, int16_t v, bool button, int16_t originH = 0, int16_t originV = 0) {
        mouse.push(mac::Point{static_cast<int16_t>(v - originV + kGlobalTop),
                              static_cast<int16_t>(h - originH + kGlobalLeft)},
                   button);
    }
    // The log entries that contain `what`.
    Log entries(const std::string& what) const {
        Log kept;
        for (const std::string& line : log)
            if (line.find(what) != std::string::npos) kept.push_back(line);
        return kept;
    }
    mac::Pixel pixel(int x, int y) const { return mac::GetWindowPixel(window, x, y); }
    // The area of the view window waiting to be redrawn, taken out of it.
    std::vector<mac::Rect> takeInvalid() {
        mac::RgnHandle rgn = mac::NewRgn();
        mac::TakeWindowInvalidRgn(window, rgn);
        std::vector<mac::Rect> rects = mac::regionRects(rgn);
        mac::DisposeRgn(rgn);
        return rects;
    }
    mac::CGrafPtr currentPort() const {
        mac::GrafPtr current = nullptr;
        mac::GetPort(&current);
        return current;
    }

    Log log;
    mac::ScriptedMouse mouse;
    mac::MouseSource* previousMouse = nullptr;
    YieldCountingGroup group;
    mac::WindowRef window = nullptr;
    mac::CGrafPtr port = nullptr;
    mac::WindowRef hostWindow = nullptr;
    mac::CGrafPtr hostPort = nullptr;
    std::unique_ptr<Probe> root;
};

}  // namespace viewtest
