#include "editor/ZrnEditor.h"

#include <cstring>

#include "effect/AZrn.h"
#include "platform/gui/CBitmap.h"

// The base attaches the editor to the effect, which then owns it and
// declares that it has an editor; the effect reports to it from then on.
ZrnEditor::ZrnEditor(AZrn* effect) : AEffGUIEditor(effect), zarnet(effect) {
    auto* background = new gui::CBitmap(128);
    rect.top = 0;
    rect.left = 0;
    rect.bottom = static_cast<VstInt16>(background->getHeight() < 1 ? 462 : background->getHeight());
    rect.right = static_cast<VstInt16>(background->getWidth() < 1 ? 732 : background->getWidth());
    background->forget();
    if (zarnet) zarnet->attachEditor(this);
}

ZrnEditor::~ZrnEditor() = default;

bool ZrnEditor::getRect(ERect** rect) {
    // No window exists yet, so there is no size to offer.
    if (rect) *rect = nullptr;
    return false;
}

bool ZrnEditor::open(void* parentWindow) {
    (void)parentWindow;
    return false;
}

void ZrnEditor::close() { systemWindow = nullptr; }

void ZrnEditor::idle() {
    // Take what the effect posted; with the window closed there is nothing to
    // show, and the next opening draws from the current record anyway.
    refreshPending.store(false, std::memory_order_relaxed);
    sliderPending.store(0, std::memory_order_relaxed);
    std::lock_guard<std::mutex> guard(nameMutex);
    pendingNameProgram = -1;
}

void ZrnEditor::setClipLight(int32_t value) {
    clipLight.store(value != 0 ? 1 : 0, std::memory_order_relaxed);
}

int32_t ZrnEditor::getClipLight() {
    return isOpen() ? clipLight.load(std::memory_order_relaxed) : 0;
}

void ZrnEditor::updatePresetName(int32_t program, const char* name) {
    if (program < 0 || program >= kNumPrograms || !name) return;
    std::lock_guard<std::mutex> guard(nameMutex);
    pendingNameProgram = program;
    std::memset(pendingName, 0, sizeof pendingName);
    std::strncpy(pendingName, name, sizeof pendingName - 1);
}

void ZrnEditor::refreshAll() { refreshPending.store(true, std::memory_order_relaxed); }

void ZrnEditor::redrawRect(const ERect* rect) { (void)rect; }

int32_t ZrnEditor::mouse(int32_t x, int32_t y) {
    // The click is handled (a closed window has no view to hand it to) and
    // answered as handled, open window or not.
    (void)x;
    (void)y;
    return 1;
}

bool ZrnEditor::onWheel(float distance) {
    (void)distance;
    return false;
}

void ZrnEditor::setParameter(int32_t index, float value) {
    if (index < 0 || index >= kNumSliders) return;
    sliderValue[index].store(value, std::memory_order_relaxed);
    sliderPending.fetch_or(1u << index, std::memory_order_release);
}

bool ZrnEditor::postedSliderValue(int32_t index, float& value) const {
    if (index < 0 || index >= kNumSliders) return false;
    if (!(sliderPending.load(std::memory_order_acquire) & (1u << index))) return false;
    value = sliderValue[index].load(std::memory_order_relaxed);
    return true;
}

int32_t ZrnEditor::postedPresetName(char* name) const {
    std::lock_guard<std::mutex> guard(nameMutex);
    if (pendingNameProgram >= 0 && name) std::memcpy(name, pendingName, sizeof pendingName);
    return pendingNameProgram;
}

void ZrnEditor::setLastClickedSlider(int32_t index) {
    if (index < 0 || index >= kNumSliders) return;
    lastClickedSlider.store(index, std::memory_order_relaxed);
}
