/*
 * Opens a window record sized to the view rectangle the process reports, optionally mirrors it in
 * an X11 window, and hands the record's port to the process. It then drives the view through
 * routine calls on the module. click, key and activate each forward one call and then run update,
 * which serves automation, sends an idle event and has the process redraw the invalid area until
 * it stays clean. pump reads the X11 side's events and turns exposures into invalid areas, and
 * presses and keys into the same calls. close undoes open in reverse: the process loses the port
 * before the X11 window and the record are destroyed.
 */
#include "platform/protools/host/PtWindow.h"

#include <algorithm>

#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacToolbox.h"
#include "platform/mac/png/MacPng.h"
#include "platform/mac/png/MacX11.h"

namespace protools::host {

namespace {

// Makes `port` current for `work` and puts the current port back after.
template <typename Work>
void withPort(mac::CGrafPtr port, Work work) {
    mac::GrafPtr before = nullptr;
    mac::GetPort(&before);
    mac::SetPort(port);
    work();
    mac::SetPort(before);
}

// Window pixels moved by the view rectangle's top-left corner: the port's
// local coordinates.
mac::Rect shifted(mac::Rect r, const mac::Rect& view) {
    // Example: view top 10, left 20 and r {0, 0, 50, 100} give {10, 20, 60, 120}; each sum is cast
    // back to int16_t.
    r.top = static_cast<int16_t>(r.top + view.top), r.bottom = static_cast<int16_t>(r.bottom + view.top);
    r.left = static_cast<int16_t>(r.left + view.left), r.right = static_cast<int16_t>(r.right + view.left);
    return r;
}

}  // namespace

std::unique_ptr<PtWindow> PtWindow::open(PtModule& module, uint32_t typeID, int32_t processID,
                                         const PtWindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& message) -> std::unique_ptr<PtWindow> {
        if (error) *error = message;
        return nullptr;
    };
    mac::Rect rect{};
    const int32_t answer = module.call<calls::GetViewRect>(typeID, static_cast<uint32_t>(processID), &rect);
    if (answer != 0) return fail("the process answers no view rectangle (" + std::to_string(answer) + ")");
    // Example: top 10 and bottom 110 give a height of 100; a rectangle whose bottom is at or above
    // its top is refused below.
    const int32_t height = rect.bottom - rect.top, width = rect.right - rect.left;
    if (height <= 0 || width <= 0) return fail("the process's view rectangle is empty");

    std::unique_ptr<PtWindow> w(new PtWindow);
    w->module = &module;
    w->typeID = typeID;
    w->processID = processID;
    w->rect = rect;
    w->portTaken = options.portTaken;
    // Mac rectangle order is top, left, bottom, right; the far edges are capped at 32767 to fit
    // int16_t, so left 32700 with width 200 gives right 32767, not a wrapped value.
    const mac::Rect bounds{options.top, options.left, static_cast<int16_t>(std::min(options.top + height, 32767)),
                           static_cast<int16_t>(std::min(options.left + width, 32767))};
    if (mac::CreateNewWindow(0, &bounds, &w->record) != 0 || !w->record) {
        // Cleared so that the destructor's close, run when w is dropped on return, finds no record
        // and disposes nothing.
        w->record = nullptr;
        return fail("the window record cannot be made");
    }
    // The view's own coordinates are the port's local ones.
    withPort(mac::GetWindowPort(w->record), [&] { mac::SetOrigin(rect.left, rect.top); });
    if (options.display) {
        std::string why;
        w->show = mac::X11WindowShow::open(w->record, mac::X11WindowShow::Kind::TopLevel, &why);
        if (!w->show) {
            mac::DisposeWindow(w->record);
            // Disposed here and cleared so that close, run by the destructor, does not dispose the
            // record again; portGiven is still false, so the process is told nothing.
            w->record = nullptr;
            return fail("the window cannot be shown: " + why);
        }
    }
    // Mapped (opening the X11 window waits for it): the process gets the port.
    module.call<calls::SetViewPort>(typeID, static_cast<uint32_t>(processID), w->port());
    w->portGiven = true;
    module.call<calls::ActivateView>(typeID, static_cast<uint32_t>(processID));
    // With the origin set above, the view rectangle covers the whole port, so the first update has
    // the process draw all of it.
    mac::InvalWindowRect(w->record, &rect);
    w->update();
    return w;
}

PtWindow::~PtWindow() { close(); }

void PtWindow::close() {
    if (!record) return;
    if (portGiven) {
        module->call<calls::DeactivateView>(typeID, static_cast<uint32_t>(processID));
        module->call<calls::SetViewPort>(typeID, static_cast<uint32_t>(processID), nullptr);
        portGiven = false;
        // The callback runs after the process has let go of the port, while record and show still
        // exist.
        if (portTaken) portTaken(*this);
    }
    // The X11 window goes before the record it shows.
    show.reset();
    mac::DisposeWindow(record);
    record = nullptr;
}

mac::CGrafPtr PtWindow::port() const { return record ? mac::GetWindowPort(record) : nullptr; }

unsigned long PtWindow::nativeWindow() const { return record && show ? show->windowId() : 0; }

int32_t PtWindow::click(mac::Point local, uint16_t modifiers) {
    if (!record) return 0;
    mac::EventRecord event{};
    event.what = mac::mouseDown;
    event.when = mac::TickCount();
    event.where = local;
    // A press always carries the button-state flag; pump clears it from the display's modifiers
    // before calling here, and this OR sets it again.
    event.modifiers = static_cast<uint16_t>(modifiers | mac::btnState);
    const int32_t answer = module->call<calls::ClickInView>(typeID, static_cast<uint32_t>(processID), &event);
    update();
    return answer;
}

bool PtWindow::key(uint8_t character, uint8_t keyCode, uint16_t modifiers) {
    if (!record) return false;
    mac::EventRecord event{};
    event.what = mac::keyDown;
    // Character in the low byte, key code in the next: 'a' (0x61) with key code 0x26 gives 0x2661;
    // pump unpacks the display's key events the same way.
    event.message = character | static_cast<uint32_t>(keyCode) << 8;
    event.when = mac::TickCount();
    event.modifiers = modifiers;
    uint8_t handled = 0;
    module->call<calls::KeyDownInView>(typeID, static_cast<uint32_t>(processID), &event, &handled);
    update();
    return handled != 0;
}

int32_t PtWindow::activate(bool active) {
    if (!record) return 0;
    const auto id = static_cast<uint32_t>(processID);
    const int32_t answer = active ? module->call<calls::ActivateView>(typeID, id)
                                  : module->call<calls::DeactivateView>(typeID, id);
    update();
    return answer;
}

void PtWindow::update() {
    if (!record) return;
    module->serveAutomation();
    // An idle event, as a host's event loop sends between events: the
    // process takes the engine's answers to the values just applied and
    // shows them in its views.
    mac::EventRecord idle{};
    idle.when = mac::TickCount();
    module->call<calls::DoIdleEvent>(typeID, static_cast<uint32_t>(processID), &idle);
    mac::RgnHandle invalid = mac::NewRgn();
    // Without a region nothing is drawn and the X11 window is not refreshed.
    if (!invalid) return;
    // Drawing may invalidate more (a view that moves): a few rounds at most.
    for (int round = 0; round < 4; ++round) {
        mac::TakeWindowInvalidRgn(record, invalid);
        if (mac::EmptyRgn(invalid)) break;
        mac::Rect area{};
        mac::GetRegionBounds(invalid, &area);
        // Region bounds are window pixels; shifted moves them into the local coordinates SetOrigin
        // gave the port. Only the bounding rectangle is sent, not the region's shape.
        area = shifted(area, rect);
        module->call<calls::UpdateView>(typeID, static_cast<uint32_t>(processID), &area);
    }
    mac::DisposeRgn(invalid);
    if (show) show->presentChanges();
}

bool PtWindow::pump() {
    if (!record) return false;
    // A headless window has no events to read and stays open until closed.
    if (!show) return true;
    show->dispatchEvents();
    // Checked before exposures so that a destroyed window is not drawn.
    if (!show->exists()) {
        // Destroyed from outside: the process lets go of the port before
        // the record goes.
        close();
        return false;
    }
    for (const mac::Rect& r : show->takeExposed()) {
        const mac::Rect local = shifted(r, rect);
        mac::InvalWindowRect(record, &local);
    }
    update();
    mac::EventRecord event{};
    // Every waiting press is handled before any key; the loop stops when both queues are empty or
    // a call has closed the window.
    while (record && show && show->exists()) {
        if (show->nextMouseDown(&event)) {
            // Global to the window's local coordinates.
            const mac::Point local{static_cast<int16_t>(event.where.v - record->globalTop + rect.top),
                                   static_cast<int16_t>(event.where.h - record->globalLeft + rect.left)};
            click(local, static_cast<uint16_t>(event.modifiers & ~mac::btnState));
        } else if (show->nextKeyDown(&event)) {
            key(static_cast<uint8_t>(event.message & 0xFF), static_cast<uint8_t>(event.message >> 8 & 0xFF),
                event.modifiers);
        } else {
            break;
        }
    }
    // The X11 window may be gone after the events above; close then takes the port back, as at the
    // top.
    if (show && !show->exists()) {
        close();
        return false;
    }
    return record != nullptr;
}

bool PtWindow::writePng(const std::string& path, std::string* error) const {
    if (!record) {
        if (error) *error = "the window is closed";
        return false;
    }
    return mac::writeWindowPng(record, path, error);
}

}  // namespace protools::host
