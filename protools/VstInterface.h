// The product's in-process VST host: each Pro Tools instance owns one
// VstInterface, which makes the module's own effect, keeps its AEffect
// record and drives it through the record's entries. It also owns the MIDI
// event records the real-time render lends the effect, and turns a few Mac
// key codes into VST virtual keys for the effect's editor.
//
// No lock: the user-interface thread sends set-up, editor, parameter and
// chunk requests; the render thread sends audio and MIDI. The effect
// serialises its own state.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/protools/ProToolsAbi.h"
#include "platform/vst/VstAbi.h"

class VstCallBack;

// Makes an effect that calls the given host callback; null when it cannot.
// May throw; whatever it made before throwing it frees itself.
using VstEffectFactory = AEffect* (*)(audioMasterCallback audioMaster);

// Copies what the editor of an effect the paired factory made shows into a
// buffer of `height` rows of `stride` opaque 0xRRGGBBAA words, `width` of
// them written a row, from the top-left corner and only where buffer and
// editor overlap. True when drawn; false, nothing written, otherwise.
// Host user-interface thread.
using VstEditorPicture = bool (*)(AEffect* effect, uint32_t* pixels, int32_t width, int32_t height,
                                  int32_t stride);

// How an interface makes its effect, and how it reaches that effect's
// editor picture (null: it has none to give).
struct VstEffectSource {
    constexpr VstEffectSource(VstEffectFactory make, VstEditorPicture picture = nullptr)
        : make(make), picture(picture) {}
    VstEffectFactory make;
    VstEditorPicture picture;
};

// The module's own effect with its editor attached, as a VST host gets it.
AEffect* makeModuleEffect(audioMasterCallback audioMaster);
// The picture of that effect's editor, taken inside the module from the
// effect's own link to it, not through the dispatcher. False for an effect
// without an editor, or a buffer the editor refuses (null, empty, or rows
// narrower than the width).
bool drawModuleEditorPicture(AEffect* effect, uint32_t* pixels, int32_t width, int32_t height, int32_t stride);
inline constexpr VstEffectSource kModuleEffect{&makeModuleEffect, &drawModuleEditorPicture};

constexpr int kVstMidiEventPoolSize = 512;

// An event list with room for the whole pool, laid out as VstEvents.
struct VstMidiEventList {
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[kVstMidiEventPoolSize];
};
static_assert(offsetof(VstMidiEventList, numEvents) == offsetof(VstEvents, numEvents));
static_assert(offsetof(VstMidiEventList, reserved) == offsetof(VstEvents, reserved));
static_assert(offsetof(VstMidiEventList, events) == offsetof(VstEvents, events));

class VstInterface {
public:
    // byteSize of every pooled event: its size less type and byteSize.
    static constexpr VstInt32 kMidiEventByteSize = 24;

    // The module's own effect (kModuleEffect).
    VstInterface();
    // Another effect maker (tests).
    explicit VstInterface(VstEffectSource source);
    // Closes the effect (which deletes it and its editor) when there is one.
    virtual ~VstInterface();

    VstInterface(const VstInterface&) = delete;
    VstInterface& operator=(const VstInterface&) = delete;

    // Makes the effect with VstCallBack::AudioMaster as its host callback and
    // hands it `callBack` through the record's user field. 0 on success,
    // non-zero when no effect came about. Exceptions of the effect's
    // construction pass on. Call once.
    int32_t CreateEffect(VstCallBack* callBack);

    // Every request below reaches the effect only while there is one and the
    // interface is not being destroyed; otherwise it answers the neutral
    // value given and touches nothing.

    // A dispatcher request; a non-zero privateRequest sends -opcode (the
    // effect's own opcodes are negative). -1 when not sent.
    VstIntPtr Dispatch(int32_t privateRequest, int32_t opcode, int32_t index, VstIntPtr value,
                       void* ptr, float opt);
    int32_t GetUniqueID();                     // 0 when not sent
    int32_t GetNumParams();                    // 0 when not sent
    float GetParameter(int32_t index);         // 0 when not sent
    void SetParameter(int32_t index, float value);
    // Render thread. The effect copes with a null second channel pointer.
    void ProcessReplacing(float** inputs, float** outputs, int32_t frames);

    // Opens the effect's editor in the native window of the host port's
    // window record (nothing is opened when the port names no window, or a
    // window without a native one). A record without a native window is
    // kept as the headless window DrawHeadlessEditor fills.
    void OpenEditor(mac::CGrafPtr port);
    // Closes the editor and forgets the headless window.
    void CloseEditor();
    // With a headless window kept: copies what the effect's editor shows
    // into the record's pixels through the source's picture function, from
    // the top-left corner, as far as both reach. The editor is not idled.
    // True when drawn; false, the pixels untouched, without a headless
    // window or a picture function, or when the editor refuses. Host
    // user-interface thread only.
    bool DrawHeadlessEditor();
    // Asks the effect for its editor's rectangle and answers it; the
    // interface's own (empty) rectangle while the effect has reported none.
    // Owned by the effect's editor or by this interface; never null.
    ERect* GetEditorRect();

    // The VST virtual key of a Mac key event message (virtual key code in
    // bits 8 to 15, character in bits 0 to 7; higher bits do not count);
    // 0 for keys without one. Nothing happens when vstKey is null.
    static void TranslateKeyCode(uint32_t keyWord, int32_t* vstKey);

    // ---- MIDI for one block (render thread only; no allocation) ----------------
    // Starts an empty event list.
    void ClearMidiEvents() { midiList.numEvents = 0; }
    // Adds the next pooled event: its deltaFrames and its first three MIDI
    // bytes are set, every other field keeps its value. Once the pool is
    // used up the event is dropped and counted; answers false then.
    bool AddMidiEvent(int32_t deltaFrames, uint8_t status, uint8_t data1, uint8_t data2);
    // Counts events that were never offered because the pool could not have
    // held them (a source with more than the pool's worth in one block).
    void DropMidiEvents(uint64_t count) { droppedMidiEvents.fetch_add(count, std::memory_order_relaxed); }
    // Hands the list to the effect (effProcessEvents), also when it is empty.
    VstIntPtr SendMidiEvents();
    int32_t PendingMidiEvents() const { return midiList.numEvents; }
    // Events dropped for want of room since construction (any thread).
    uint64_t DroppedMidiEvents() const { return droppedMidiEvents.load(std::memory_order_relaxed); }
    // Pooled event i (0 to kVstMidiEventPoolSize - 1), as the effect sees it.
    const VstMidiEvent& PooledMidiEvent(int32_t i) const { return midiEvents[i]; }

private:
    bool Forwarded() const { return effect != nullptr && live == 1 && effect->dispatcher; }
    // effEditGetRect, leaving the own rectangle in place when the effect
    // reports none.
    void RequestEditorRect();

    std::unique_ptr<VstMidiEvent[]> midiEvents;  // the pool, kVstMidiEventPoolSize records
    AEffect* effect = nullptr;
    int32_t live = 1;
    mac::WindowRef headlessWindow = nullptr;  // the port's record, while it has no native window
    std::unique_ptr<ERect> ownRect;  // empty until the effect reports its editor's
    ERect* editorRect;               // ownRect, or the editor's rectangle once reported
    VstEffectSource source;
    VstMidiEventList midiList;
    std::atomic<uint64_t> droppedMidiEvents{0};
};
