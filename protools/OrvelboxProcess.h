// The product's plug-in instance as the host sees it. Each instance makes
// its own copy of the module's effect through a VstInterface, answers the
// effect's host requests through its own VstCallBack, and shows the effect
// to the host:
// - control 1 is the master bypass 'bypa'; control k (k >= 2) is the
//   effect's parameter k - 2, a linear level 0.0 .. 1.0 named "Parameter<n>"
//   (IDs: parameter number + 1 in real time, parameter index offline);
// - the effect's whole bank travels in the settings chunk named by the
//   effect's unique ID ('Zrnp', "Zarnet Controls Data"), besides 'elck' and
//   'midi' (whose body carries the node ID as "Node ID", open or not);
// - the effect's editor opens in the host's plug-in window.
// When the effect cannot be made the instance shows one alert and then has
// no controls, no effect chunk, and passes audio through.
//
// COrvelboxProcess<Base> holds what both kinds share; Base is the effect
// layer's real-time or offline process: COrvelboxProcessRTAS is the
// real-time kind, COrvelboxProcessAS the offline (AudioSuite) one.
//
// Host main thread, except where a comment names the render thread. The
// bypass flag and the rate the effect is told are atomics; the effect
// guards its own program state.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/effect/EffectMIDINodes.h"
#include "host/effect/EffectProcessAS.h"
#include "host/effect/EffectProcessMIDI.h"
#include "host/effect/EffectProcessRTAS.h"
#include "protools/VstCallBack.h"
#include "protools/VstInterface.h"

class CEffectType;

inline constexpr char kProductName[] = "Zarnet";
inline constexpr uint32_t kProductBypassControlID = fourCC("bypa");

// What differs between the two kinds while an instance is built.
struct ProductProcessKind {
    // printf format of the alert shown when the effect cannot be made; %s is
    // the product name.
    const char* loadFailureFormat;
    // Control ID of parameter i: i + parameterIDOffset.
    int32_t parameterIDOffset;
};

template <class Base>
class COrvelboxProcess : public CEffectProcessMIDI<Base>, public IVstCallBackProcess {
public:
    using Rect = mac::Rect;
    using EventRecord = mac::EventRecord;
    using Point = mac::Point;
    using SFicPlugInChunk = protools::SFicPlugInChunk;

    // Answer of SetChunk for an effect chunk too short for the effect's bank
    // or refused by the effect (nothing is changed then).
    static constexpr int32_t kEffectChunkRefused = -7157;
    // Answer of GetChunk when the effect's chunk no longer fits the size the
    // host was told, or the effect gives none.
    static constexpr int32_t kEffectChunkUnwritable = -333;

    ~COrvelboxProcess() override;

    // ---- set-up --------------------------------------------------------------------------
    // Tells the effect the host's rate, opens and resumes it, picks the
    // dialog view (2 for two outputs, else 128), registers for MIDI and
    // opens one channel node named after the type.
    void SetUpProcess() override;
    // The effect learns the new rate (without a suspend and resume).
    int32_t SetSampleRate(int32_t rate) override;
    int32_t GetDelaySamplesLong(int32_t* samples) override;

    // ---- controls --------------------------------------------------------------------------
    // Indices above the control count answer 0 and touch nothing.
    int32_t SetControlValue(int32_t index, int32_t value) override;
    int32_t GetControlValue(int32_t index, int32_t* value) override;
    int32_t GetControlDefaultValue(int32_t index, int32_t* value) override;
    // A user gesture on a control (same guard).
    int32_t TouchControl(int32_t index);
    int32_t ReleaseControl(int32_t index);
    // Passes a changed control to the effect: the bypass as effSetBypass and
    // the product's bypass flag, a parameter control as its parameter (left
    // alone when the host value is already the parameter's own, so the
    // echo of the effect's own updates does not move it).
    void UpdateControlValue(int32_t index) override;
    // The effect's value text and unit label of control `index` (2 and up)
    // for host value `value`, joined and cut to 63 characters, into `text`
    // of `maxLength` bytes (zero-filled after the text; the last byte is
    // always 0). The bypass, unknown controls and maxLength <= 0 write
    // nothing. Always 0.
    int32_t GetValueString(int32_t index, int32_t value, char* text, int32_t maxLength) override;
    // Offline: the control of the slider last clicked in the editor.
    int32_t GetControlIndexFromPoint(Point where, int32_t* index) override;

    // ---- chunks --------------------------------------------------------------------------
    // The effect chunk: the effect's bank-chunk length (learnt once) + 56.
    int32_t GetChunkSize(uint32_t chunkID, int32_t* size) override;
    int32_t GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) override;
    // The effect chunk's body goes to the effect with the effect's own
    // length; a body shorter than that, or one the effect refuses, answers
    // kEffectChunkRefused.
    int32_t SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) override;
    // The 'midi' body: the node ID under "Node ID", whether open or not.
    int32_t FillMIDIChunk() override;

    // ---- the host's plug-in window ----------------------------------------------------------
    // Opens the editor in the port's window; a null port (the window goes
    // away) lets the editor see a last key and closes it. A window without
    // a native one shows the editor's picture in its pixels (see DoIdle).
    void SetViewPort(mac::OpaqueGrafPtr* port) override;
    int32_t GetViewRect(Rect* area) override;
    int32_t UpdateView(Rect* area) override;
    int32_t ClickInView(EventRecord* event) override;
    bool HandleKeyEvent(EventRecord* event) override;
    // Idles the editor at most once per system tick; with a headless host
    // window, copies what the editor shows into its pixels on every call.
    void DoIdle() override;

    // The host's tempo from the engine's MIDI service, in whole beats per
    // minute: true with *tempo set when it is above 0; false with 0 without
    // a service. Any thread; no lock, no allocation.
    bool GetTempo(int32_t* tempo);

    // ---- state ---------------------------------------------------------------------------------
    bool EffectLoaded() const { return effectLoaded != 0; }
    // The product's bypass: the bypass control's discrete value is above 0.
    // Any thread.
    bool ProductBypassed() const { return bypassed.load(std::memory_order_relaxed); }
    VstInterface& Effect() { return *vstInterface; }
    CEffectMIDIRTASBufferedNode* MIDINode() const { return midiNode.get(); }
    int32_t ChunkLength() const { return chunkLength; }

    // ---- IVstCallBackProcess -------------------------------------------------------------
    int32_t SampleRateForEffect() override { return effectRate.load(std::memory_order_relaxed); }
    bool TempoForEffect(int32_t* tempo) override { return GetTempo(tempo); }
    int32_t ControlValueForParameter(double value) override;
    void SetControlFromEffect(int32_t index, int32_t value) override { SetControlValue(index, value); }
    void TouchControlFromEffect(int32_t index) override { TouchControl(index); }
    void ReleaseControlFromEffect(int32_t index) override { ReleaseControl(index); }

protected:
    // Makes the effect from `source` and, when that works, the chunk and
    // the controls; otherwise shows the kind's alert.
    COrvelboxProcess(const ProductProcessKind& kind, VstEffectSource source);

    // A request to the effect while it is loaded; -1 otherwise.
    VstIntPtr Send(int32_t privateRequest, int32_t opcode, int32_t index = 0, VstIntPtr value = 0,
                   void* ptr = nullptr, float opt = 0.0f);
    bool ControlExists(int32_t index) const { return index >= 1 && index <= this->controls.Count(); }
    bool IsEffectChunk(uint32_t chunkID) const { return effectLoaded && chunkID == effectChunkID; }
    // effGetChunk's length, 0 when the effect gives no usable chunk.
    int32_t AskChunkLength(void** data);
    // The remembered length, asked for the first time it is needed.
    int32_t LearnChunkLength();

private:
    uint32_t lastIdleTick = 0;
    std::unique_ptr<CEffectMIDIRTASBufferedNode> midiNode;
    std::atomic<bool> bypassed{false};
    std::unique_ptr<VstInterface> vstInterface;
    int32_t effectLoaded = 0;
    std::unique_ptr<VstCallBack> vstCallBack;
    int32_t chunkLength = 0;
    uint32_t effectChunkID = 0;
    std::atomic<int32_t> effectRate{0};
};

// The real-time product process of the three RTAS types.
class COrvelboxProcessRTAS : public COrvelboxProcess<CEffectProcessRTAS> {
public:
    static const ProductProcessKind kKind;

    // The factory of the real-time types.
    static CEffectProcess* Create(CEffectType* type);

    // The module's own effect, or another maker's (tests).
    explicit COrvelboxProcessRTAS(VstEffectSource source = kModuleEffect);

    // Render thread, one block. Without an effect every output carries its
    // input (input 1 on every output when the channel counts differ).
    // Otherwise the effect first gets this block's MIDI: the node's packets
    // in order (an empty list too; at most the event pool's 512, the rest
    // dropped and counted by the VstInterface), or, while the product is
    // bypassed, one all-notes-off on channel 1 at offset 0. Then it renders
    // the first one or two channels in place of the host's buffers (a null
    // second pointer for one channel); bypassed, the dry input is copied
    // over its output afterwards. No allocation, no lock.
    void RenderAudio(float** inputs, float** outputs, int32_t frames) override;
    // The effect's clip light: 1 while lit, else 0 (also without an effect).
    int32_t GetClipIndicator(uint8_t* clipped) override;
    // Clicks the editor at the point, then answers the control of the
    // slider last clicked; control 1 without an effect.
    int32_t GetControlIndexFromPoint(Point where, int32_t* index) override;
    // Puts the effect's clip light out. Deliberately called by nothing (the
    // host's clear request leaves the editor's light alone; see the source).
    void ClearClipLight();

    // The channel pointers the last block handed the effect (render thread;
    // tests read them between blocks).
    float* const* InputPair() const { return inputPair; }
    float* const* OutputPair() const { return outputPair; }

private:
    float* inputPair[2] = {nullptr, nullptr};
    float* outputPair[2] = {nullptr, nullptr};
};

// The offline product process of the two AudioSuite types.
class COrvelboxProcessAS : public COrvelboxProcess<CEffectProcessAS> {
public:
    static const ProductProcessKind kKind;
    // The most channels a pass handles.
    static constexpr int32_t kMaxChannels = 6;

    // The factory of the offline types.
    static CEffectProcess* Create(CEffectType* type);

    explicit COrvelboxProcessAS(VstEffectSource source = kModuleEffect);

    // The most frames the effect gets at once.
    static constexpr int32_t kBlockFrames = 128;

    // One pass over what the connection records hold; the bypass flag is not
    // looked at. Every channel whose output record has a buffer renders
    // from its input record's buffer, or from silence when that input (or
    // its buffer) is missing; the pass covers the fewest frames any of them
    // has pending (a missing input counts with input 1's frames, a negative
    // count as none), so no buffer is read or written past its count.
    // Those inputs are consumed (their count becomes 0), those outputs get
    // the frames rendered, which are also the answer. The effect renders in
    // blocks of at most kBlockFrames through the process's own buffers;
    // without an effect the input is copied. No allocation, no lock.
    int32_t RenderAudio(bool bypassed) override;

private:
    float inputBuffers[kMaxChannels][kBlockFrames] = {};
    float outputBuffers[kMaxChannels][kBlockFrames] = {};
};
