// MIDI learn: a controller bound to a slider moves it as host automation.
// The table is the learn bytes of the chunk-header template; the audio thread
// binds and reads it while the editor arms and clears, so every shared value
// is a single-byte or single-word atomic and nothing here waits.
#include <atomic>

#include "effect/AZrn.h"

namespace {

std::atomic_ref<uint8_t> learnByte(const uint8_t& byte) {
    return std::atomic_ref<uint8_t>(const_cast<uint8_t&>(byte));
}


}  // namespace

uint8_t AZrn::learnController(int32_t slider) const {
    if (chunkHeader == nullptr || !isSliderIndex(slider)) return kNoLearnedCC;
    return learnByte(chunkHeader->learnCC[slider]).load(std::memory_order_acquire);
}

void AZrn::loadLearnTable(uint8_t* controllers, uint8_t* channels) const {
    for (int32_t s = 0; s < kNumSliders; ++s) {
        controllers[s] = learnController(s);
        channels[s] = chunkHeader == nullptr
                          ? 0
                          : learnByte(chunkHeader->learnChannel[s]).load(std::memory_order_relaxed);
    }
}

void AZrn::storeLearnEntry(int32_t slider, uint8_t controller, uint8_t channel) {
    if (chunkHeader == nullptr || !isSliderIndex(slider)) return;
    // The channel first: a reader that sees the new controller sees its channel.
    learnByte(chunkHeader->learnChannel[slider]).store(channel, std::memory_order_relaxed);
    learnByte(chunkHeader->learnCC[slider]).store(controller, std::memory_order_release);
}

void AZrn::armLearn(int32_t slider) {
    if (!isSliderIndex(slider)) return;
    if (!learnMode.load()) {
        learnSlot.store(slider);
        learnMode.store(true);
    } else if (learnSlot.load() == slider) {
        learnMode.store(false);
        learnSlot.store(-1);
    } else {
        learnSlot.store(slider);
    }
}

void AZrn::clearLearnedSlider() {
    if (!learnMode.load()) return;
    const int32_t armed = learnSlot.exchange(-1);
    if (isSliderIndex(armed)) storeLearnEntry(armed, kNoLearnedCC, 0);
    learnMode.store(false);
}

void AZrn::setLearnMode(bool on) {
    const bool was = learnMode.exchange(on);
    if (was != on || !on) learnSlot.store(-1);
}

void AZrn::handleMidiCC(int32_t channel, int32_t controller, int32_t value) {
    // Only what a MIDI control change can carry is taken.
    if (controller < 0 || controller > 127 || channel < 0 || channel > 15) return;
    if (controller == kNoLearnedCC) return;
    if (value < 0) value = 0;
    if (value > 127) value = 127;

    if (learnMode.load()) {
        const int32_t armed = learnSlot.exchange(-1);
        learnMode.store(false);
        if (isSliderIndex(armed))
            storeLearnEntry(armed, static_cast<uint8_t>(controller), static_cast<uint8_t>(channel));
    }

    const float normalized = static_cast<float>(value) / 127.0f;
    for (int32_t s = 0; s < kNumSliders; ++s)
        if (learnController(s) == controller) setParameterAutomated(s, normalized);
}
