// MIDI arrives from devices and hosts as raw bytes: every three bytes of the
// input are one event (and every fourth byte of a run arms or clears learn
// mode as the editor would), so control changes, learning and program
// changes meet in any order.
#include <cstddef>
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
    // One list of every event, laid out as a host lays it out: the header
    // and then one pointer per event, past the two slots the record declares.
    if (!midi.empty()) {
        std::vector<VstIntPtr> words(offsetof(VstEvents, events) / sizeof(VstIntPtr) +
                                     (midi.size() > 2 ? midi.size() : 2));
        auto* events = reinterpret_cast<VstEvents*>(words.data());
        events->numEvents = static_cast<VstInt32>(midi.size());
        VstEvent** pointers = eventPointers(events);
        for (size_t n = 0; n < midi.size(); ++n) pointers[n] = reinterpret_cast<VstEvent*>(&midi[n]);
        if (effect.processEvents(events) != 1) std::abort();
    }

    const int32_t slot = effect.getLearnSlot();
    if (slot < -1 || slot >= kNumSliders) std::abort();
    checkEffectInvariants(effect);
    return 0;
}
