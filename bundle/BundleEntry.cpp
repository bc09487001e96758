// The plug-in module's own part: the effect a host's VSTPluginMain creates.
#include "effect/AZrn.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) { return new AZrn(audioMaster); }
