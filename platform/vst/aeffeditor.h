// Base of an effect's editor: the window a host opens through the editor
// opcodes. Concrete editors override getRect, open, close and idle.
#pragma once

#include "platform/vst/VstAbi.h"

class AudioEffect;

class AEffEditor {
public:
    // Attaches itself to the effect (AudioEffect::setEditor), which then owns
    // it and declares effFlagsHasEditor. A null effect attaches to nothing.
    explicit AEffEditor(AudioEffect* effect = nullptr);
    virtual ~AEffEditor() = default;

    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    virtual AudioEffect* getEffect() { return effect; }

    // Points *rect at the editor's size; false when it has none.
    virtual bool getRect(ERect** rect) {
        *rect = nullptr;
        return false;
    }
    // Opens the editor in the host's parent window (an X11 window id here).
    virtual bool open(void* parentWindow) {
        systemWindow = parentWindow;
        return true;
    }
    virtual void close() { systemWindow = nullptr; }
    virtual bool isOpen() { return systemWindow != nullptr; }
    virtual void idle() {}

    virtual bool onKeyDown(VstKeyCode& keyCode) { return (void)keyCode, false; }
    virtual bool onKeyUp(VstKeyCode& keyCode) { return (void)keyCode, false; }
    virtual bool onWheel(float distance) { return (void)distance, false; }
    virtual bool setKnobMode(VstInt32 mode) { return (void)mode, false; }

protected:
    AudioEffect* effect;
    void* systemWindow = nullptr;
};
