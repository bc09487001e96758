// Legacy preset files are whatever the user picks: the import reads them
// through the file layer (served here from the fuzz input), accepts or
// refuses them, and converts and loads what it accepts, which then renders
// with finite output inside the clip.
#include <cstdlib>
#include <cstring>

#include "effect/LegacyPreset.h"
#include "platform/mac/MacFiles.h"
#include "tests/fuzz/FuzzEffect.h"

namespace {

const uint8_t* inputData = nullptr;
size_t inputSize = 0;

// Serves the fuzz input as the file's contents.
int32_t inputAsFile(const char*, unsigned char* buffer, size_t capacity, mac::FileHead* head) {
    head->fileSize = inputSize;
    head->bytesRead = inputSize < capacity ? inputSize : capacity;
    std::memcpy(buffer, inputData, head->bytesRead);
    return mac::noErr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AZrn& effect = fuzzEffect();
    inputData = data;
    inputSize = size;
    mac::setFileHeadReader(inputAsFile);
    const int32_t result = effect.importLegacyPreset("/presets/Fuzz \xC3\xA9 \xE6\x97\xA5.zrn");
    mac::setFileHeadReader(nullptr);

    const bool accepted = size >= kLegacyMinSize && (data[1] == 3 || data[1] == 4);
    if (result != (accepted ? 0 : 99)) std::abort();
    if (accepted) {
        const ZrnPreset* p = effect.getCurrentPreset();
        if (std::strcmp(p->nameSav, "Fuzz \x8E ?.zrn") != 0) std::abort();
        if (p->panel.marked[kNumSliders - 1][0] != 0 || p->panel.kDescS[kNumSliders - 1][0] != 0)
            std::abort();
        renderAndCheck(effect);  // the converted record plays
    }
    checkEffectInvariants(effect);
    return 0;
}
