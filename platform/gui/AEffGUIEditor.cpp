/*
 * Forwards the host's editor calls to the frame when there is one, answering false or 0 without
 * it, and passes edit gestures and held-press idle work on to the effect.
 */
#include "platform/gui/AEffGUIEditor.h"

#include "platform/vst/audioeffectx.h"

namespace gui {

AEffGUIEditor::AEffGUIEditor(AudioEffect* owner) : AEffEditor(owner) {}

AEffGUIEditor::~AEffGUIEditor() {
    delete frame;
    frame = nullptr;
}

bool AEffGUIEditor::getRect(ERect** out) {
    if (!out) return false;
    *out = &rect;
    return true;
}

void AEffGUIEditor::idle() {
    handleWindowEvents();
    drawChanges();
}

void AEffGUIEditor::handleWindowEvents() {
    if (frame) frame->dispatchEvents();
}

void AEffGUIEditor::drawChanges() {
    if (frame) frame->idle();
}

int32_t AEffGUIEditor::mouse(int32_t x, int32_t y) {
    // The position is stored even without a frame because onWheel reuses the last known mouse
    // point.
    lastMouse = CPoint(x, y);
    if (!frame) return 0;
    return frame->mouse(lastMouse, kReadButtons) ? 1 : 0;
}

// A key counts as handled unless the frame answers -1.
bool AEffGUIEditor::onKeyDown(VstKeyCode& key) { return frame && frame->onKeyDown(key) != -1; }

bool AEffGUIEditor::onKeyUp(VstKeyCode& key) { return frame && frame->onKeyUp(key) != -1; }

bool AEffGUIEditor::onWheel(float distance) { return frame && frame->onWheel(lastMouse, distance); }

bool AEffGUIEditor::onWheelAt(int32_t x, int32_t y, float distance) {
    lastMouse = CPoint(x, y);
    return onWheel(distance);
}

void AEffGUIEditor::beginEdit(int32_t index) {
    // Only an AudioEffectX owner receives gestures; with any other effect they are dropped.
    if (auto* fx = dynamic_cast<AudioEffectX*>(effect)) fx->beginEdit(index);
}

void AEffGUIEditor::endEdit(int32_t index) {
    if (auto* fx = dynamic_cast<AudioEffectX*>(effect)) fx->endEdit(index);
}

void AEffGUIEditor::doIdleStuff() {
    if (effect) effect->masterIdle();
}

}  // namespace gui
