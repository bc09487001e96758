// The effect's editor. The effect creates exactly one and keeps it in its
// editor pointer; the window itself is opened by the host.
//
// Every call the effect makes into the editor only records what it is given:
// the editor applies it to its views in its idle call, on the user-interface
// thread. Calls that may come from the audio thread (the clip light, a slider
// moved by MIDI or automation, the refresh after a MIDI program change) store
// atomic state only: they never lock, allocate or draw.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "effect/EditorLink.h"
#include "effect/ZrnPreset.h"
#include "platform/gui/AEffGUIEditor.h"

class AZrn;

class ZrnEditor : public gui::AEffGUIEditor, public ZrnEditorLink {
public:
    // The window takes the size of the main background picture (732 × 462
    // when that picture is missing or empty).
    explicit ZrnEditor(AZrn* effect);
    ~ZrnEditor() override;

    // ---- AEffEditor --------------------------------------------------------
    // The window's size, also before the window can be opened.
    const ERect& windowRect() const { return rect; }
    bool getRect(ERect** rect) override;
    bool open(void* parentWindow) override;
    void close() override;
    void idle() override;

    // Mouse wheel turned by `distance`; true when a view used it.
    bool onWheel(float distance) override;

    // ---- calls from the effect (ZrnEditorLink) -----------------------------
    void setClipLight(int32_t value) override;
    int32_t getClipLight() override;
    void updatePresetName(int32_t program, const char* name) override;
    void refreshAll() override;
    void setParameter(int32_t index, float value) override;
    void redrawRect(const ERect* rect) override;
    // Answers 1: the click is taken, open window or not.
    int32_t mouse(int32_t x, int32_t y) override;
    bool wheelTurned(float distance) override { return onWheel(distance); }
    int32_t getLastClickedSlider() const override {
        return lastClickedSlider.load(std::memory_order_relaxed);
    }

    // ---- slider clicks -----------------------------------------------------
    void setLastClickedSlider(int32_t index);

    // ---- posted state, as the idle call will find it ---------------------
    int32_t postedClipLight() const { return clipLight.load(std::memory_order_relaxed); }
    bool isRefreshPending() const { return refreshPending.load(std::memory_order_relaxed); }
    // Slider whose value was posted since the last idle call, -1 when none;
    // `value` receives the posted value.
    bool postedSliderValue(int32_t index, float& value) const;
    // Program whose new name waits for the idle call, -1 when none; `name`
    // (kPresetNameSize bytes) receives the name.
    int32_t postedPresetName(char* name) const;

private:
    AZrn* zarnet;

    std::atomic<int32_t> clipLight{0};
    std::atomic<bool> refreshPending{false};
    std::atomic<int32_t> lastClickedSlider{0};
    std::atomic<uint32_t> sliderPending{0};  // one bit per slider
    std::atomic<float> sliderValue[kNumSliders] = {};

    mutable std::mutex nameMutex;  // never taken on the audio thread
    int32_t pendingNameProgram = -1;
    char pendingName[kPresetNameSize] = {};
};
