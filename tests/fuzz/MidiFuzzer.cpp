// MIDI arrives from devices and hosts as raw bytes: every three bytes of the
// input are one event (and every fourth byte of a run arms or clears learn
// mode as the editor would), so control changes, learning and program
// changes meet in any order.
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AZrn& effect = fuzzEffect();
    std::vector<VstMidiEvent> midi;
    size_t i = 0;
    while (i + 3 <= size && midi.size() < 64) {
        VstMidiEvent e{};
        e.type = kVstMidiType;
        e.byteSize = sizeof e;
        for (int b = 0; b < 3; ++b) e.midiData[b] = static_cast<char>(data[i + b]);
        midi.push_back(e);
        i += 3;
        if (i < size) {
            const uint8_t op = data[i++];
            if (op < 16) effect.armLearn(op - 4);  // -4 .. 11: sliders and non-sliders
            else if (op < 20) effect.clearLearnedSlider();
            else if (op < 24) effect.setLearnMode(op & 1);
        }
    }
    // The host's list: numEvents pointers behind the header.
    std::vector<unsigned char> list(sizeof(VstEvents) + midi.size() * sizeof(VstEvent*));
    auto* events = reinterpret_cast<VstEvents*>(list.data());
    events->numEvents = static_cast<VstInt32>(midi.size());
    for (size_t k = 0; k < midi.size(); ++k) events->events[k] = reinterpret_cast<VstEvent*>(&midi[k]);
    if (effect.processEvents(events) != 1) std::abort();

    const int32_t slot = effect.getLearnSlot();
    if (slot < -1 || slot >= kNumSliders) std::abort();
    checkEffectInvariants(effect);
    return 0;
}
