// The entry points a VST 2.4 host looks up in the plug-in library. Linked
// into every plug-in module (see cmake/ZarnetPlugin.cmake); the module's
// version script exports these two symbols and nothing else.
#include "platform/vst/audioeffect.h"

extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(
    audioMasterCallback audioMaster) {
    if (!audioMaster) return nullptr;
    // A host that answers 0 predates the interface this effect is built on.
    if (audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0) return nullptr;
    try {
        AudioEffect* effect = createEffectInstance(audioMaster);
        return effect ? effect->getAeffect() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Older hosts look for `main`. C++ keeps that name for the program entry, so
// the alias is bound to the symbol name through an assembler label.
extern "C" __attribute__((visibility("default"))) AEffect* zarnetLegacyMain(
    audioMasterCallback audioMaster) __asm__("main");

extern "C" AEffect* zarnetLegacyMain(audioMasterCallback audioMaster) {
    return VSTPluginMain(audioMaster);
}
