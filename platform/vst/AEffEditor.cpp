/*
 * An editor registers itself with its owning effect, when one is given, as soon as it is
 * constructed.
 */
#include "platform/vst/aeffeditor.h"

#include "platform/vst/audioeffect.h"

AEffEditor::AEffEditor(AudioEffect* owner) : effect(owner) {
    if (effect) effect->setEditor(this);
}
