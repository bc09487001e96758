// What the effect tells its editor, and the little it asks of it. The editor
// implements this; the effect knows nothing else about it, so the signal
// side builds and runs without any user interface.
//
// Calls marked "any thread" can come from the audio thread: an implementation
// records what it is given in atomic state and applies it later on its own
// thread; it never locks, allocates or draws in them.
#pragma once

#include <cstdint>

struct ERect;

class ZrnEditorLink {
public:
    // Clip light: 1 lit, 0 dark. Any thread.
    virtual void setClipLight(int32_t value) = 0;
    // The clip light as the window shows it; 0 while the window is closed.
    virtual int32_t getClipLight() = 0;
    // Program `program` got a new name. Host or editor thread.
    virtual void updatePresetName(int32_t program, const char* name) = 0;
    // Bring every view in line with the current record. Any thread.
    virtual void refreshAll() = 0;
    // Slider `index` now stands at normalised `value`. Any thread.
    virtual void setParameter(int32_t index, float value) = 0;
    // Redraw part of the window (null: all of it).
    virtual void redrawRect(const ERect* rect) = 0;
    // A mouse click at (x, y) in window coordinates; the answer goes to the
    // host as it stands.
    virtual int32_t mouse(int32_t x, int32_t y) = 0;
    // The mouse wheel turned; true when a view used it.
    virtual bool wheelTurned(float distance) = 0;
    // The slider the user clicked last (0 before any click).
    virtual int32_t getLastClickedSlider() const = 0;
    // Copies what the window shows into a caller's buffer of `height` rows
    // of `stride` opaque 0xRRGGBBAA words, `width` of them used a row; only
    // the part both cover is written. A picture never idles the editor:
    // what was posted shows once idle has taken it. A closed editor opens
    // without a window and paints itself once, as a newly opened window
    // shows. False, nothing written, when the buffer is unusable or no
    // window can be made. Editor thread.
    virtual bool drawPicture(uint32_t* pixels, int32_t width, int32_t height, int32_t stride) = 0;

protected:
    ~ZrnEditorLink() = default;
};
