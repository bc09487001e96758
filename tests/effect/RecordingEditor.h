// A stand-in for the editor in effect tests: it attaches to the effect as the
// real editor does and keeps what the effect tells it, so tests can see the
// notifications without the user interface. Its idle call takes what was
// posted, as the editor's does.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "effect/AZrn.h"
#include "effect/EditorLink.h"
#include "platform/vst/aeffeditor.h"

class RecordingEditor : public AEffEditor, public ZrnEditorLink {
public:
    explicit RecordingEditor(AZrn* effect) : AEffEditor(effect) { effect->attachEditor(this); }

    void idle() override {
        refreshPending.store(false);
        sliderPending.store(0);
        std::lock_guard<std::mutex> guard(nameMutex);
        namedProgram = -1;
    }

    void setClipLight(int32_t value) override { clipLight.store(value != 0 ? 1 : 0); }
    int32_t getClipLight() override { return 0; }  // the window is never open
    void updatePresetName(int32_t program, const char* text) override {
        std::lock_guard<std::mutex> guard(nameMutex);
        namedProgram = program;
        std::memset(name, 0, sizeof name);
        std::strncpy(name, text, sizeof name - 1);
    }
    void refreshAll() override { refreshPending.store(true); }
    void setParameter(int32_t index, float value) override {
        if (index < 0 || index >= kNumSliders) return;
        sliderValue[index].store(value);
        sliderPending.fetch_or(1u << index);
    }
    void redrawRect(const ERect*) override { redraws.fetch_add(1); }
    int32_t mouse(int32_t, int32_t) override { return 1; }
    bool wheelTurned(float) override { return false; }
    int32_t getLastClickedSlider() const override { return lastClicked.load(); }
    // Counts the request; with no window there is nothing to copy.
    bool drawPicture(uint32_t*, int32_t, int32_t, int32_t) override {
        pictures.fetch_add(1);
        return false;
    }

    // ---- what the tests read -----------------------------------------------
    int32_t postedClipLight() const { return clipLight.load(); }
    bool isRefreshPending() const { return refreshPending.load(); }
    bool postedSliderValue(int32_t index, float& value) const {
        if (index < 0 || index >= kNumSliders || !(sliderPending.load() & (1u << index))) return false;
        value = sliderValue[index].load();
        return true;
    }
    // Program whose new name was posted since the last idle call, -1 when
    // none; `out` (kPresetNameSize bytes) receives the name.
    int32_t postedPresetName(char* out) {
        std::lock_guard<std::mutex> guard(nameMutex);
        if (namedProgram >= 0 && out) std::memcpy(out, name, sizeof name);
        return namedProgram;
    }

    std::atomic<int32_t> lastClicked{0};
    std::atomic<int32_t> redraws{0};
    std::atomic<int32_t> pictures{0};

private:
    std::atomic<int32_t> clipLight{0};
    std::atomic<bool> refreshPending{false};
    std::atomic<uint32_t> sliderPending{0};
    std::atomic<float> sliderValue[kNumSliders] = {};
    std::mutex nameMutex;
    int32_t namedProgram = -1;
    char name[kPresetNameSize] = {};
};

// The stand-in attached to an effect made by makeTestEffect().
inline RecordingEditor& editorOf(AZrn& effect) {
    return *static_cast<RecordingEditor*>(effect.getEditor());
}
