// The plug-in module's own part: the effect a host's VSTPluginMain creates,
// with its editor attached before the host sees it.
#include "editor/ZrnEditor.h"
#include "effect/AZrn.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
    auto* effect = new AZrn(audioMaster);
    new ZrnEditor(effect);  // the effect owns it from here on
    return effect;
}
