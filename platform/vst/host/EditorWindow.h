// The host's side of a plug-in editor on X11: a top-level window of the
// editor's size on a display connection of the host's own, handed to the
// effect with effEditOpen, as a Linux VST host does. Tests and tools drive
// the editor through it (idle, keys, close) and may destroy the window
// first to see the effect cope. One thread, the caller's.
#pragma once

#include <memory>
#include <string>

#include "platform/vst/host/VstHost.h"

class VstEditorWindow {
public:
    // Opens the display (`display`, or $DISPLAY when null), makes and maps a
    // window of the editor's rectangle and opens the editor in it. Null
    // with *error set when any step fails (the window is then gone again).
    static std::unique_ptr<VstEditorWindow> open(VstPlugin& plugin, std::string* error,
                                                 const char* display = nullptr);
    // Closes the editor if it is still open, then destroys the window.
    ~VstEditorWindow();

    VstEditorWindow(const VstEditorWindow&) = delete;
    VstEditorWindow& operator=(const VstEditorWindow&) = delete;

    // The host window (an X11 window id); 0 once destroyed.
    unsigned long windowId() const { return window; }
    const ERect& rect() const { return editorRect; }
    bool isEditorOpen() const { return editorOpen; }

    // effEditIdle.
    void idle() { plugin.editorIdle(); }
    // effEditOpen again on the same window, without a close before it.
    bool reopen();
    // effEditClose; the window stays.
    void closeEditor();
    // Destroys the host window while the editor may still be open in it.
    void destroyWindow();
    // Forgets the open editor without closing it: the effect is about to be
    // deleted with its editor open.
    void abandonEditor() { editorOpen = false; }

private:
    VstEditorWindow(VstPlugin& plugin, void* display) : plugin(plugin), display(display) {}

    VstPlugin& plugin;
    void* display;  // Display*
    unsigned long window = 0;
    ERect editorRect{};
    bool editorOpen = false;
};
