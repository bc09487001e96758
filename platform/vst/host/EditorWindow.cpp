/*
 * Creates the host's X11 window for a plug-in editor and tears it down in a fixed order. open
 * checks the editor rectangle before it touches the display, then makes and maps a plain window of
 * that size, syncs, and hands the window id to the effect. The destructor closes the editor before
 * destroying the window, and only then closes the display connection.
 */
#include "platform/vst/host/EditorWindow.h"

#include <X11/Xlib.h>

namespace {
Display* dpy(void* d) { return static_cast<Display*>(d); }
}  // namespace

std::unique_ptr<VstEditorWindow> VstEditorWindow::open(VstPlugin& plugin, std::string* error, const char* name) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<VstEditorWindow> {
        if (error) *error = why;
        return nullptr;
    };
    ERect rect{};
    if (!plugin.editorRect(rect)) return fail("the effect has no editor rectangle");
    // The size comes from the rectangle's edges: left 0, right 400, top 0 and bottom 300 give a
    // 400 by 300 window. A zero or negative size fails before any display is opened.
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return fail("the editor rectangle is empty");
    Display* d = XOpenDisplay(name);
    if (!d) return fail("cannot open the X display");
    std::unique_ptr<VstEditorWindow> w(new VstEditorWindow(plugin, d));
    w->editorRect = rect;
    const int screen = DefaultScreen(d);
    w->window = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height), 0, BlackPixel(d, screen), BlackPixel(d, screen));
    XStoreName(d, w->window, "Zarnet editor");
    XMapWindow(d, w->window);
    // The effect must not get the window id until the server has processed the create and map
    // requests.
    XSync(d, False);
    w->editorOpen = plugin.openEditor(w->window);
    // Returning null here deletes w. Its destructor then destroys the window and closes the
    // display, and since editorOpen is false, it sends no effEditClose.
    if (!w->editorOpen) return fail("the effect did not open its editor");
    return w;
}

VstEditorWindow::~VstEditorWindow() {
    closeEditor();
    destroyWindow();
    XCloseDisplay(dpy(display));
}

bool VstEditorWindow::reopen() {
    if (!window) return false;
    editorOpen = plugin.openEditor(window);
    return editorOpen;
}

void VstEditorWindow::closeEditor() {
    if (!editorOpen) return;
    plugin.closeEditor();
    editorOpen = false;
}

void VstEditorWindow::destroyWindow() {
    if (!window) return;
    XDestroyWindow(dpy(display), window);
    XSync(dpy(display), False);
    window = 0;
}
