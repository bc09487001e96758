// A plug-in module that makes no effect: its entry point answers null.
#include "platform/vst/audioeffect.h"

AudioEffect* createEffectInstance(audioMasterCallback) {
    return nullptr;
}
