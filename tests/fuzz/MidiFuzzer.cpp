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
    // Lists of at most two events: the record declares two pointer slots,
    // and indexing a longer list through it is what UBSan's bounds check
    // reports, in the reader as well as here.
    for (size_t k = 0; k < midi.size(); k += 2) {
        VstEvents events{};
        events.numEvents = midi.size() - k >= 2 ? 2 : 1;
        for (VstInt32 n = 0; n < events.numEvents; ++n)
            events.events[n] = reinterpret_cast<VstEvent*>(&midi[k + n]);
        if (effect.processEvents(&events) != 1) std::abort();
    }

    const int32_t slot = effect.getLearnSlot();
    if (slot < -1 || slot >= kNumSliders) std::abort();
    checkEffectInvariants(effect);
    return 0;
}
