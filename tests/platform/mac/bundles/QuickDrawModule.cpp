// A module with its own copy of the Mac stand-ins, as a plug-in has: its
// resource table is empty until a test fills it, and it draws into windows
// that the test's copy (standing for the host) made.
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" __attribute__((visibility("default"))) mac::ResourceTable ZarnetResourceTable;
mac::ResourceTable ZarnetResourceTable = {mac::kResourceTableMagic, 0, nullptr};

// This copy's PaintRect, so a test can tell the copies apart.
MODULE_EXPORT void* zarnetModulePaintRect() { return reinterpret_cast<void*>(&mac::PaintRect); }

// Paints `area` in `color` into the port's window under `clip` (a region
// the caller made) and marks it for redrawing; the port's own state is
// left as it was.
MODULE_EXPORT void zarnetModuleDraw(mac::CGrafPtr port, mac::RgnHandle clip, const mac::Rect* area,
                                    const mac::RGBColor* color) {
    mac::GrafPtr saved = nullptr;
    mac::GetPort(&saved);
    mac::SetPort(port);
    mac::RgnHandle before = mac::NewRgn();
    mac::GetClip(before);
    mac::RGBColor fore{};
    mac::GetForeColor(&fore);
    mac::SetClip(clip);
    mac::RGBForeColor(color);
    mac::PaintRect(area);
    mac::InvalWindowRect(mac::GetWindowFromPort(port), area);
    mac::RGBForeColor(&fore);
    mac::SetClip(before);
    mac::DisposeRgn(before);
    mac::SetPort(saved);
}

// A region made by this copy, for the caller to read and dispose.
MODULE_EXPORT mac::RgnHandle zarnetModuleRegion(const mac::Rect* r) {
    mac::RgnHandle rgn = mac::NewRgn();
    mac::RectRgn(rgn, r);
    return rgn;
}
