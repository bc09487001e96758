#include "protools/OrvelboxProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "effect/PrivateOpcodes.h"
#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/process/ProcessGroup.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "platform/mac/MacToolbox.h"

namespace {

constexpr int32_t kBypassControl = 1;
constexpr int32_t kFirstParameterControl = 2;
constexpr double kParameterStep = 0.0001;
// The two views the effect process offers: one for two outputs, one otherwise.
constexpr int16_t kStereoViewID = 2;
constexpr int16_t kMonoViewID = 128;
// The key the editor sees before it is closed with the window: keypad 2.
constexpr int32_t kClosingKeyCharacter = 50;
constexpr VstIntPtr kClosingVirtualKey = 26;
// Key events of the host's window.
constexpr uint16_t kKeyDown = 3;
constexpr uint16_t kKeyUp = 4;
// The MIDI node is opened listening to everything the host routes to it.
constexpr int32_t kMIDINodeFlags = 1;
constexpr uint8_t kMIDINodeChannel = 0;
// The widest type name a MIDI node takes.
constexpr int32_t kMIDINodeNameWidth = 63;
// Value texts are joined in a buffer of this size (text, label, zero byte).
constexpr size_t kJoinedCapacity = 64;
constexpr size_t kLabelCapacity = 32;

// Copies the C string `source` (null counts as empty) into `out` of
// `capacity` bytes, cut to capacity - 1 characters and terminated.
void copyBounded(char* out, size_t capacity, const char* source) {
    const size_t length = source ? strnlen(source, capacity - 1) : 0;
    if (length) std::memcpy(out, source, length);
    out[length] = 0;
}

// The all-notes-off message a bypassed real-time block sends: controller
// 123 on MIDI channel 1, value 0.
constexpr uint8_t kControlChangeChannel1 = 0xB0;
constexpr uint8_t kAllNotesOffController = 123;
// What a silent source reads, with a step of 0.
constexpr float kSilence = 0.0f;

// The dry signal of a block: each output carries its own input when the
// channel counts agree, else input 1. Buffers the host shares between an
// input and an output already hold it.
void copyDryInput(float* const* inputs, float* const* outputs, int32_t inputCount, int32_t outputCount,
                  int32_t frames) {
    for (int32_t c = 0; c < outputCount; ++c) {
        const float* source = inputs[inputCount == outputCount && c < inputCount ? c : 0];
        float* destination = outputs[c];
        if (!source || !destination || source == destination) continue;
        std::memmove(destination, source, static_cast<size_t>(frames) * sizeof(float));
    }
}

}  // namespace

// ---- construction -------------------------------------------------------------------------

template <class Base>
COrvelboxProcess<Base>::COrvelboxProcess(const ProductProcessKind& kind, VstEffectSource source) {
    SetCustomViewDisabled(1);
    effectRate.store(this->sampleRate, std::memory_order_relaxed);
    vstInterface = std::make_unique<VstInterface>(source);
    vstCallBack = std::make_unique<VstCallBack>(this);
    if (vstInterface->CreateEffect(vstCallBack.get()) != 0) {
        char text[256];
        std::snprintf(text, sizeof text, kind.loadFailureFormat, kProductName);
        try {
            DisplayAlert(text);
        } catch (const CDAEError&) {
            // Without the alert the instance still passes audio through.
        }
        return;
    }
    effectLoaded = 1;
    chunkLength = 0;
    effectChunkID = static_cast<uint32_t>(vstInterface->GetUniqueID());
    this->AddChunk(effectChunkID, (std::string(kProductName) + " Controls Data").c_str(),
                   CEffectChunkTable::kPlaceholderSize);

    this->AddControl(new CPluginControl_OnOff(static_cast<int32_t>(kProductBypassControlID),
                                              "Master Bypass\nMastrByp", 0, true));
    this->SetMasterBypassControl(kBypassControl);
    const int32_t parameters = vstInterface->GetNumParams();
    for (int32_t i = 0; i < parameters; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Parameter%d", static_cast<int>(i + 1));
        const double current = std::clamp(static_cast<double>(vstInterface->GetParameter(i)), 0.0, 1.0);
        this->AddControl(new CPluginControl_LinearLevel(i + kind.parameterIDOffset, name, 0.0, 1.0, kParameterStep,
                                                        current, true, &gUnitPrefixes[5],
                                                        &gUnitPrefixes[kUnitPrefixCount - 1]));
    }
    for (int32_t i = 1; i <= this->controls.Count(); ++i) {
        CPluginControl* control = this->GetControl(i);
        control->SetValue(control->GetDefaultValue());
    }
}

template <class Base>
COrvelboxProcess<Base>::~COrvelboxProcess() {
    // The effect goes first (closing it deletes it and its editor), then the
    // callback it called, then the MIDI node.
    vstInterface.reset();
    vstCallBack.reset();
    midiNode.reset();
}

template <class Base>
VstIntPtr COrvelboxProcess<Base>::Send(int32_t privateRequest, int32_t opcode, int32_t index, VstIntPtr value,
                                       void* ptr, float opt) {
    if (!effectLoaded) return -1;
    return vstInterface->Dispatch(privateRequest, opcode, index, value, ptr, opt);
}

// ---- set-up ---------------------------------------------------------------------------------

template <class Base>
void COrvelboxProcess<Base>::SetUpProcess() {
    Base::SetUpProcess();
    // The rate goes first, so the one resume adapts the first program to it.
    effectRate.store(this->sampleRate, std::memory_order_relaxed);
    Send(0, effSetSampleRate, 0, 0, nullptr, static_cast<float>(this->sampleRate));
    Send(0, effOpen);
    Send(0, effMainsChanged, 0, 1);
    this->SetDialogViewID(this->GetNumOutputChannels() == 2 ? kStereoViewID : kMonoViewID);

    if (this->OpenMIDINode() != kDAENoErr) return;
    std::string name;
    if (auto* effectType = dynamic_cast<CEffectType*>(this->type)) {
        char fitted[256] = {};
        effectType->GetTypeName(kMIDINodeNameWidth, fitted);
        name.assign(fitted + 1, static_cast<unsigned char>(fitted[0]));
    }
    midiNode = std::make_unique<CEffectMIDIRTASBufferedNode>(&this->MIDIBlock(), kMIDIChannelNode, name, 0);
    midiNode->Open(kMIDINodeFlags, kMIDINodeChannel);
}

template <class Base>
int32_t COrvelboxProcess<Base>::SetSampleRate(int32_t rate) {
    Send(0, effSetSampleRate, 0, 0, nullptr, static_cast<float>(rate));
    const int32_t r = Base::SetSampleRate(rate);
    effectRate.store(rate, std::memory_order_relaxed);
    return r;
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetDelaySamplesLong(int32_t* samples) {
    if (samples) *samples = 0;
    return kDAENoErr;
}

// ---- controls -----------------------------------------------------------------------------

template <class Base>
int32_t COrvelboxProcess<Base>::SetControlValue(int32_t index, int32_t value) {
    return ControlExists(index) ? Base::SetControlValue(index, value) : kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetControlValue(int32_t index, int32_t* value) {
    return ControlExists(index) ? Base::GetControlValue(index, value) : kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetControlDefaultValue(int32_t index, int32_t* value) {
    return ControlExists(index) ? Base::GetControlDefaultValue(index, value) : kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::TouchControl(int32_t index) {
    return ControlExists(index) ? this->BeginControlTouch(index) : kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::ReleaseControl(int32_t index) {
    return ControlExists(index) ? this->EndControlTouch(index) : kDAENoErr;
}

template <class Base>
void COrvelboxProcess<Base>::UpdateControlValue(int32_t index) {
    Base::UpdateControlValue(index);
    if (!ControlExists(index)) return;
    CPluginControl* control = this->GetControl(index);
    double value = 0.0;
    if (CPluginControl_Continuous* continuous = AsContinuous(control)) {
        value = continuous->GetContinuousValue();
    } else if (CPluginControl_Discrete* discrete = AsDiscrete(control)) {
        value = discrete->GetDiscreteValue();
    }
    if (index == kBypassControl) {
        bypassed.store(value > 0.0, std::memory_order_relaxed);
        Send(0, effSetBypass, 0, value > 0.0 ? 1 : 0);
        return;
    }
    if (!effectLoaded) return;
    const int32_t parameter = index - kFirstParameterControl;
    // The host value the parameter already stands for: setting it again
    // would move the parameter through the lossy round trip.
    if (DoubleRangeToLong(vstInterface->GetParameter(parameter), 0.0, 1.0) == control->GetValue()) return;
    vstInterface->SetParameter(parameter, static_cast<float>(value));
}

template <class Base>
int32_t COrvelboxProcess<Base>::ControlValueForParameter(double value) {
    return DoubleRangeToLong(std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0), 0.0, 1.0);
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetValueString(int32_t index, int32_t value, char* text, int32_t maxLength) {
    if (index <= kBypassControl || !ControlExists(index) || !text || maxLength <= 0) return kDAENoErr;
    // The bottom host value would give a hair below 0 ("-0.00").
    const double normalised = std::clamp(static_cast<double>(value) / 4294967295.0 + 0.5, 0.0, 1.0);
    char joined[kJoinedCapacity] = {};
    if (effectLoaded) {
        const char* valueText = nullptr;
        Send(1, kPrivateValueText, index - kFirstParameterControl, 0, &valueText, static_cast<float>(normalised));
        copyBounded(joined, sizeof joined, valueText);
        const char* labelText = nullptr;
        Send(1, kPrivateParamLabel, index - kFirstParameterControl, 0, &labelText);
        char label[kLabelCapacity];
        copyBounded(label, sizeof label, labelText);
        const size_t used = std::strlen(joined);
        copyBounded(joined + used, sizeof joined - used, label);
    }
    const size_t length = std::strlen(joined);
    const auto room = static_cast<size_t>(maxLength);
    if (length < room) {
        std::memcpy(text, joined, length);
        std::memset(text + length, 0, room - length);
    } else {
        std::memcpy(text, joined, room - 1);
        text[room - 1] = 0;
    }
    return kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetControlIndexFromPoint(Point where, int32_t* index) {
    const VstIntPtr slider = Send(1, kPrivateLastSlider, where.h, 0, nullptr, static_cast<float>(where.v));
    if (slider != -1 && index) *index = static_cast<int32_t>(slider) + kFirstParameterControl;
    return kDAENoErr;
}

// ---- chunks -------------------------------------------------------------------------------

template <class Base>
int32_t COrvelboxProcess<Base>::AskChunkLength(void** data) {
    *data = nullptr;
    const VstIntPtr length = Send(0, effGetChunk, 0, 0, data);
    if (length <= 0 || length > INT32_MAX - protools::kChunkHeaderSize || !*data) return 0;
    return static_cast<int32_t>(length);
}

template <class Base>
int32_t COrvelboxProcess<Base>::LearnChunkLength() {
    if (chunkLength == 0) {
        void* data = nullptr;
        chunkLength = AskChunkLength(&data);
    }
    return chunkLength;
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetChunkSize(uint32_t chunkID, int32_t* size) {
    if (!IsEffectChunk(chunkID)) return CEffectProcessMIDI<Base>::GetChunkSize(chunkID, size);
    if (!size) return kDAENilValue;
    *size = LearnChunkLength() + protools::kChunkHeaderSize;
    return kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (!IsEffectChunk(chunkID)) return CEffectProcessMIDI<Base>::GetChunk(chunkID, chunk);
    if (!chunk) return kDAENilValue;
    void* data = nullptr;
    const int32_t length = AskChunkLength(&data);
    // The host's buffer was sized for the length it was told.
    if (length == 0 || (chunkLength != 0 && length > chunkLength)) return kEffectChunkUnwritable;
    chunkLength = length;
    chunk->size = length + protools::kChunkHeaderSize;
    std::memcpy(reinterpret_cast<unsigned char*>(chunk) + protools::kChunkHeaderSize, data,
                static_cast<size_t>(length));
    return kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (!IsEffectChunk(chunkID)) return CEffectProcessMIDI<Base>::SetChunk(chunkID, chunk);
    if (!chunk) return kDAENilValue;
    LearnChunkLength();
    // The effect reads its own bank length from the body: a shorter body
    // would be read past its end.
    const int64_t body = static_cast<int64_t>(chunk->size) - protools::kChunkHeaderSize;
    if (chunkLength == 0 || body < chunkLength) return kEffectChunkRefused;
    const VstIntPtr accepted = Send(0, effSetChunk, 0, chunkLength,
                                    reinterpret_cast<unsigned char*>(chunk) + protools::kChunkHeaderSize);
    return accepted == 0 ? kEffectChunkRefused : kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::FillMIDIChunk() {
    ChunkDataParser& parser = this->MIDIConnection().MIDIParser();
    parser.Clear();
    parser.AddLong(kMIDINodeIDKey, this->MIDIConnection().NodeID());
    return parser.GetChunkSize();
}

// ---- the host's plug-in window ----------------------------------------------------------

template <class Base>
void COrvelboxProcess<Base>::SetViewPort(mac::OpaqueGrafPtr* port) {
    Base::SetViewPort(port);
    if (!effectLoaded) return;
    if (port) {
        vstInterface->OpenEditor(port);
        return;
    }
    Send(0, effEditKeyDown, kClosingKeyCharacter, kClosingVirtualKey);
    vstInterface->CloseEditor();
}

template <class Base>
int32_t COrvelboxProcess<Base>::GetViewRect(Rect* area) {
    const ERect* rect = vstInterface->GetEditorRect();
    if (area && rect) {
        area->top = rect->top;
        area->left = rect->left;
        area->bottom = rect->bottom;
        area->right = rect->right;
    }
    return kDAENoErr;
}

template <class Base>
int32_t COrvelboxProcess<Base>::UpdateView(Rect* area) {
    Send(1, kPrivateRedraw, 0, 0, area);
    this->DoIdleEvent(nullptr);
    return Base::UpdateView(area);
}

template <class Base>
int32_t COrvelboxProcess<Base>::ClickInView(EventRecord* event) {
    if (event) Send(1, kPrivateMouse, event->where.h, event->where.v);
    return Base::ClickInView(event);
}

template <class Base>
bool COrvelboxProcess<Base>::HandleKeyEvent(EventRecord* event) {
    if (!event) return false;
    int32_t virtualKey = 0;
    VstInterface::TranslateKeyCode(event->message, &virtualKey);
    int32_t opcode = 0;
    if (event->what == kKeyDown) {
        opcode = effEditKeyDown;
    } else if (event->what == kKeyUp) {
        opcode = effEditKeyUp;
    } else {
        return false;
    }
    const auto character = static_cast<int32_t>(event->message & 0xFFu);
    return Send(0, opcode, character, virtualKey, nullptr, static_cast<float>(event->modifiers)) == 1;
}

template <class Base>
void COrvelboxProcess<Base>::DoIdle() {
    Base::DoIdle();
    const uint32_t now = mac::TickCount();
    if (now != lastIdleTick) {
        lastIdleTick = now;
        Send(0, effEditIdle);
    }
    // A headless host window has no native window for the editor to show
    // in: at every idle (an update's too) its record's pixels get a copy of
    // what the editor shows. The copy never idles the editor, so what keys
    // and automation change shows once effEditIdle has taken it, as in a
    // native window.
    if (effectLoaded) vstInterface->DrawHeadlessEditor();
}

template <class Base>
bool COrvelboxProcess<Base>::GetTempo(int32_t* tempo) {
    int32_t whole = 0;
    if (protools::DirectMIDIClient* service = this->MIDIBlock().service) {
        double beatsPerMinute = 0.0;
        service->GetTempo(&beatsPerMinute);
        // The engine's number is not trusted: NaN and out-of-range values saturate.
        if (beatsPerMinute >= 1.0) whole = beatsPerMinute >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(beatsPerMinute);
    }
    if (tempo) *tempo = whole;
    return whole > 0;
}

template class COrvelboxProcess<CEffectProcessRTAS>;
template class COrvelboxProcess<CEffectProcessAS>;

// ---- the real-time process ---------------------------------------------------------------

const ProductProcessKind COrvelboxProcessRTAS::kKind = {"Unable to load %s \n you should reinstall your product",
                                                         kFirstParameterControl};

CEffectProcess* COrvelboxProcessRTAS::Create(CEffectType*) { return new COrvelboxProcessRTAS; }

COrvelboxProcessRTAS::COrvelboxProcessRTAS(VstEffectSource source) : COrvelboxProcess(kKind, source) {}

void COrvelboxProcessRTAS::RenderAudio(float** inputs, float** outputs, int32_t frames) {
    const int32_t in = GetNumInputChannels();
    const int32_t out = GetNumOutputChannels();
    if (!inputs || !outputs || frames <= 0 || in < 1 || out < 1) return;
    if (!EffectLoaded()) {
        copyDryInput(inputs, outputs, in, out + GetExtraOutputCount(), frames);
        return;
    }
    // One reading per block, so the events and the dry copy agree.
    const bool bypassedNow = ProductBypassed();
    VstInterface& effect = Effect();
    if (bypassedNow) {
        // Notes the effect holds must not hang while it is bypassed; the
        // node's packets are left unread.
        effect.ClearMidiEvents();
        effect.AddMidiEvent(0, kControlChangeChannel1, kAllNotesOffController, 0);
        effect.SendMidiEvents();
    } else if (const CEffectMIDIRTASBufferedNode* node = MIDINode()) {
        const protools::MIDIPacket* packets = node->GetPackets();
        const int32_t count = packets ? node->GetNumPackets() : 0;
        // Packets past the pool are neither read nor sent, only counted.
        const int32_t taken = std::min(count, kVstMidiEventPoolSize);
        if (count > taken) effect.DropMidiEvents(static_cast<uint64_t>(count - taken));
        effect.ClearMidiEvents();
        for (int32_t i = 0; i < taken; ++i) {
            const protools::MIDIPacket& packet = packets[i];
            effect.AddMidiEvent(packet.frameOffset, packet.data[0], packet.data[1], packet.data[2]);
        }
        effect.SendMidiEvents();
    }

    // The effect renders one or two channels; a null second pointer makes
    // it use the first.
    inputPair[0] = inputs[0];
    inputPair[1] = in >= 2 ? inputs[1] : nullptr;
    outputPair[0] = outputs[0];
    outputPair[1] = out >= 2 ? outputs[1] : nullptr;
    effect.ProcessReplacing(inputPair, outputPair, frames);

    // Bypassed, the effect still runs (its state stays current) but the
    // host hears the dry input.
    if (bypassedNow) copyDryInput(inputs, outputs, in, out + GetExtraOutputCount(), frames);
}

// The light goes out through `clipped`; the result stays 0 (no error). The
// host reads this routine's result as an error code, so answering the flag
// itself would make every lit light a failed call.
int32_t COrvelboxProcessRTAS::GetClipIndicator(uint8_t* clipped) {
    const bool lit = Send(1, kPrivateGetClipLight) == 1;
    if (clipped) *clipped = lit ? 1 : 0;
    return kDAENoErr;
}

int32_t COrvelboxProcessRTAS::GetControlIndexFromPoint(Point where, int32_t* index) {
    if (!EffectLoaded()) {
        if (index) *index = kBypassControl;
        return kDAENoErr;
    }
    Send(1, kPrivateMouse, where.h, where.v);
    return COrvelboxProcess::GetControlIndexFromPoint(where, index);
}

// Nothing calls this, on purpose. The light belongs to the effect's editor,
// where the user puts it out by clicking it; the host's request to clear
// its clip indicator resets only the host-side state the effect layer keeps,
// and the next GetClipIndicator shows the editor's light again. Clearing it
// from here would make the host's clear wipe what the user has not seen.
void COrvelboxProcessRTAS::ClearClipLight() { Send(1, kPrivateResetClipLight); }

// ---- the offline process -------------------------------------------------------------------

const ProductProcessKind COrvelboxProcessAS::kKind = {"Unable to load %s \n you should reinstall this product", 0};

CEffectProcess* COrvelboxProcessAS::Create(CEffectType*) { return new COrvelboxProcessAS; }

COrvelboxProcessAS::COrvelboxProcessAS(VstEffectSource source) : COrvelboxProcess(kKind, source) {}

int32_t COrvelboxProcessAS::RenderAudio(bool) {
    struct Channel {
        const float* source = &kSilence;   // silence until an input is found
        size_t step = 0;
        float* destination = nullptr;      // null: the channel is not rendered
    };
    const int32_t channels = std::clamp(GetNumOutputChannels(), 0, kMaxChannels);
    // A missing input renders silence for as long as input 1 had pending
    // when the pass began (input 1 is consumed on the way).
    const protools::HostConnection* first = GetInputConnection(0);
    const int32_t firstPending = first && first->buffer ? std::max(first->frames, 0) : 0;

    Channel channel[kMaxChannels];
    bool anyDestination = false;
    int32_t frames = INT32_MAX;
    for (int32_t c = 0; c < channels; ++c) {
        protools::HostConnection* output = GetOutputConnection(static_cast<uint32_t>(c));
        if (!output || !output->buffer) continue;
        Channel& k = channel[c];
        int32_t pending = firstPending;
        protools::HostConnection* input = GetInputConnection(static_cast<uint32_t>(c));
        if (input && input->buffer) {
            k.source = input->buffer;
            k.step = 1;
            pending = std::max(input->frames, 0);
            input->frames = 0;
        }
        k.destination = output->buffer;
        frames = std::min(frames, pending);
        anyDestination = true;
    }
    if (!anyDestination) return 0;
    for (int32_t c = 0; c < channels; ++c) {
        if (channel[c].destination) GetOutputConnection(static_cast<uint32_t>(c))->frames = frames;
    }

    if (!EffectLoaded()) {
        for (int32_t c = 0; c < channels; ++c) {
            const Channel& k = channel[c];
            if (!k.destination) continue;
            for (int32_t i = 0; i < frames; ++i) k.destination[i] = k.source[static_cast<size_t>(i) * k.step];
        }
        return frames;
    }

    // The effect renders one or two channels; a null second pointer makes
    // it use the first. A channel without a destination still feeds it
    // silence rather than an earlier pass's samples.
    float* effectInputs[2] = {inputBuffers[0], channels >= 2 ? inputBuffers[1] : nullptr};
    float* effectOutputs[2] = {outputBuffers[0], channels >= 2 ? outputBuffers[1] : nullptr};
    for (int32_t done = 0; done < frames;) {
        const int32_t n = std::min(frames - done, kBlockFrames);
        for (int32_t c = 0; c < channels; ++c) {
            Channel& k = channel[c];
            for (int32_t i = 0; i < n; ++i) inputBuffers[c][i] = k.source[static_cast<size_t>(i) * k.step];
            k.source += static_cast<size_t>(n) * k.step;
        }
        Effect().ProcessReplacing(effectInputs, effectOutputs, n);
        for (int32_t c = 0; c < channels; ++c) {
            Channel& k = channel[c];
            if (!k.destination) continue;
            std::memcpy(k.destination, outputBuffers[c], static_cast<size_t>(n) * sizeof(float));
            k.destination += n;
        }
        done += n;
    }
    return frames;
}
