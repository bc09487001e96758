/*
 * Hosts one VST effect in-process. CreateEffect builds the effect through the source's factory
 * with VstCallBack::AudioMaster as its host callback, and stores the callback object in the
 * record's user field. After that, every request passes through Forwarded(), which checks that
 * there is an effect with a dispatcher and that destruction has not begun. The editor calls share
 * editorRect and ownRect, and a port whose window has no native ID is kept as headlessWindow for
 * DrawHeadlessEditor. MIDI for a block is built in a fixed pool: ClearMidiEvents, then one
 * AddMidiEvent per event, then SendMidiEvents, which lends midiList to the effect.
 */
#include "protools/VstInterface.h"

#include <cstring>

#include "effect/AZrn.h"
#include "effect/EditorLink.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"
#include "platform/vst/audioeffect.h"
#include "protools/VstCallBack.h"

// The pooled byteSize must equal the whole event record less its two leading 32-bit fields, type
// and byteSize.
static_assert(VstInterface::kMidiEventByteSize == sizeof(VstMidiEvent) - 2 * sizeof(VstInt32));

AEffect* makeModuleEffect(audioMasterCallback audioMaster) {
    AudioEffect* made = createEffectInstance(audioMaster);
    // Null when createEffectInstance made nothing; otherwise the record that AudioEffect hands
    // out.
    return made ? made->getAeffect() : nullptr;
}

bool drawModuleEditorPicture(AEffect* effect, uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    if (!effect) return false;
    // makeModuleEffect's record belongs to the AudioEffect it made. The
    // editor refuses an unusable buffer itself.
    auto* zarnet = dynamic_cast<AZrn*>(static_cast<AudioEffect*>(effect->object));
    // The cast gives null for an object of any other class, so such an effect answers false
    // instead of reaching an editor.
    ZrnEditorLink* editor = zarnet ? zarnet->editorLink() : nullptr;
    return editor && editor->drawPicture(pixels, width, height, stride);
}

VstInterface::VstInterface() : VstInterface(kModuleEffect) {}

VstInterface::VstInterface(VstEffectSource effectSource)
    : midiEvents(std::make_unique<VstMidiEvent[]>(kVstMidiEventPoolSize)),
      ownRect(std::make_unique<ERect>()),
      editorRect(ownRect.get()),
      source(effectSource) {
    // Each pooled record is typed and sized once here. AddMidiEvent later writes only deltaFrames
    // and three MIDI bytes, so these fields and the zeroed rest keep these values.
    for (int i = 0; i < kVstMidiEventPoolSize; ++i) {
        std::memset(&midiEvents[i], 0, sizeof(VstMidiEvent));
        midiEvents[i].type = kVstMidiType;
        midiEvents[i].byteSize = kMidiEventByteSize;
    }
    // numEvents starts at 0, so SendMidiEvents before any AddMidiEvent hands over an empty list.
    std::memset(&midiList, 0, sizeof midiList);
}

VstInterface::~VstInterface() {
    // Clearing live first makes Forwarded false, so from here on any request through this
    // interface answers its neutral value.
    live = 0;
    // Only our own rectangle is ours to free: the editor's goes with the effect.
    editorRect = nullptr;
    ownRect.reset();
    // The effect's dispatcher deletes the effect, and its editor, on effClose.
    if (effect && effect->dispatcher) effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    effect = nullptr;
}

int32_t VstInterface::CreateEffect(VstCallBack* callBack) {
    // A second call while an effect exists fails without making another, and so does a source
    // without a factory.
    if (effect || !source.make) return 1;
    AEffect* made = source.make(&VstCallBack::AudioMaster);
    if (!made) return 1;
    effect = made;
    // user is set only after make returns, so callbacks during the effect's construction find null
    // and AudioMaster answers 0 for them.
    effect->user = callBack;
    return 0;
}

VstIntPtr VstInterface::Dispatch(int32_t privateRequest, int32_t opcode, int32_t index,
                                 VstIntPtr value, void* ptr, float opt) {
    if (!Forwarded()) return -1;
    // Negated without overflow (the most negative opcode stays itself).
    const VstInt32 op =
        privateRequest ? static_cast<VstInt32>(0u - static_cast<uint32_t>(opcode)) : opcode;
    return effect->dispatcher(effect, op, index, value, ptr, opt);
}

int32_t VstInterface::GetUniqueID() { return Forwarded() ? effect->uniqueID : 0; }

int32_t VstInterface::GetNumParams() { return Forwarded() ? effect->numParams : 0; }

float VstInterface::GetParameter(int32_t index) {
    if (!Forwarded() || !effect->getParameter) return 0.0f;
    return effect->getParameter(effect, index);
}

void VstInterface::SetParameter(int32_t index, float value) {
    if (Forwarded() && effect->setParameter) effect->setParameter(effect, index, value);
}

void VstInterface::ProcessReplacing(float** inputs, float** outputs, int32_t frames) {
    if (Forwarded() && effect->processReplacing) {
        effect->processReplacing(effect, inputs, outputs, frames);
    }
}

void VstInterface::RequestEditorRect() {
    if (!Forwarded()) return;
    // The effect writes its rectangle's address into editorRect. If it writes null, the next line
    // puts ownRect back, so GetEditorRect never answers null.
    effect->dispatcher(effect, effEditGetRect, 0, 0, &editorRect, 0.0f);
    if (!editorRect) editorRect = ownRect.get();
}

void VstInterface::OpenEditor(mac::CGrafPtr port) {
    RequestEditorRect();
    // The editor opens as a child of the native window the port's window
    // record names; a window without one (headless) has nothing to open in.
    mac::WindowRef window = mac::GetWindowFromPort(port);
    const uint64_t native = mac::GetWindowNativeID(window);
    // GetWindowNativeID answers 0 for a foreign record too: only one of our
    // own records with pixels counts as headless.
    const bool headless = native == 0 && window && window->magic == mac::kWindowMagic && window->pixels &&
                          window->width > 0 && window->height > 0;
    headlessWindow = headless ? window : nullptr;
    // Only a native window gets effEditOpen, with its ID passed as the parent pointer. A headless
    // record gets no open request and is drawn through the picture function instead.
    if (native != 0 && Forwarded()) {
        effect->dispatcher(effect, effEditOpen, 0, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(native)), 0.0f);
    }
}

void VstInterface::CloseEditor() {
    // The headless window is dropped before the close, so DrawHeadlessEditor answers false from
    // here on.
    headlessWindow = nullptr;
    if (Forwarded()) effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0.0f);
}

bool VstInterface::DrawHeadlessEditor() {
    if (!headlessWindow || !source.picture || !Forwarded()) return false;
    // The record's width is passed as the stride, so its pixel rows are taken to lie exactly width
    // words apart.
    return source.picture(effect, headlessWindow->pixels, headlessWindow->width, headlessWindow->height,
                          headlessWindow->width);
}

ERect* VstInterface::GetEditorRect() {
    RequestEditorRect();
    return editorRect;
}

void VstInterface::TranslateKeyCode(uint32_t keyWord, int32_t* vstKey) {
    if (!vstKey) return;
    struct KeyEntry {
        uint16_t macKey;
        int32_t vstKey;
    };
    static constexpr KeyEntry kKeys[] = {
        {0x452B, VKEY_ADD},     {0x4E2D, VKEY_SUBTRACT}, {0x5331, VKEY_NUMPAD1},
        {0x5432, VKEY_NUMPAD2}, {0x5533, VKEY_NUMPAD3},  {0x757F, VKEY_DELETE},
    };
    // Only the low 16 bits, key code and character, are matched against the table; a word not
    // found there leaves 0.
    const auto key = static_cast<uint16_t>(keyWord & 0xFFFFu);
    *vstKey = 0;
    for (const KeyEntry& entry : kKeys) {
        // No break: if a key were listed twice, the later entry would win.
        if (entry.macKey == key) *vstKey = entry.vstKey;
    }
}

bool VstInterface::AddMidiEvent(int32_t deltaFrames, uint8_t status, uint8_t data1,
                                uint8_t data2) {
    const VstInt32 n = midiList.numEvents;
    // A negative count, or a pool already holding all 512 events, drops the event and counts it
    // instead of writing past the pool.
    if (n < 0 || n >= kVstMidiEventPoolSize) {
        droppedMidiEvents.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    VstMidiEvent& event = midiEvents[n];
    event.deltaFrames = deltaFrames;
    event.midiData[0] = static_cast<char>(status);
    event.midiData[1] = static_cast<char>(data1);
    event.midiData[2] = static_cast<char>(data2);
    // The list points at the pooled record itself, so the effect reads it in place. numEvents
    // grows only after the slot is filled.
    midiList.events[n] = reinterpret_cast<VstEvent*>(&event);
    midiList.numEvents = n + 1;
    return true;
}

VstIntPtr VstInterface::SendMidiEvents() {
    // privateRequest 0 sends effProcessEvents unchanged, and the answer is -1 when nothing is
    // forwarded. The list is not cleared here; the next block's ClearMidiEvents does that.
    return Dispatch(0, effProcessEvents, 0, 0, &midiList, 0.0f);
}
