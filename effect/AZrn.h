// The plug-in instance: the bank of 354 programs, the current record, the
// engine, sliders and links, MIDI learn, tempo sync, chunks and the VST face.
//
// The implementation is split by concern:
//   AZrn.cpp            construction, destruction, factory bank, accessors
//   VstFace.cpp         names, pins, programs, parameter texts, dispatcher
//   AudioEntry.cpp      processReplacing, MIDI events, program switching, tail
//   EngineBinding.cpp   engine creation, delay-memory split, state reset
//   LoadPreset.cpp      loading and validating a record
//   ControlSetters.cpp  control numbers and module-field setters
//   ControlDisplay.cpp  control texts and values, default slider captions
//   Sliders.cpp         curves, parameters, ranges, links, randomise
//   TempoSync.cpp       host tempo and tempo sync
//   UnitsChange.cpp     re-expressing a slider in other units
//   Chunks.cpp          program and bank chunks
//   MidiLearn.cpp       MIDI controllers learned onto sliders
//   LegacyImport.cpp    preset files of the previous edition
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "patch/ZrnChunkHeader.h"
#include "patch/ZrnPreset.h"
#include "effect/ZrnRandom.h"
#include "engine/ZrnEngine.h"
#include "platform/vst/audioeffectx.h"

class ZrnEditorLink;

struct ZrnCategory {
    char name[32];
    int32_t first;
    int32_t count;
};

constexpr int kNumCategories = 24;

// The effect's lock: whoever holds it owns the current record, the bank and
// the engine. A non-zero initResult means the mutex could not be made: the
// effect then never locks and passes audio through.
struct ZrnLock {
    ZrnLock() : initResult(pthread_mutex_init(&mutex, nullptr)) {}
    ~ZrnLock() {
        if (initResult == 0) pthread_mutex_destroy(&mutex);
    }
    ZrnLock(const ZrnLock&) = delete;
    ZrnLock& operator=(const ZrnLock&) = delete;

    pthread_mutex_t mutex;
    int32_t initResult;
};

// Marks of "nothing saved" in the tempo-sync slider saves.
constexpr float kNothingSaved = -3726403.0f;
extern const char kNothingSavedCaption[8];  // "he3fhxy"

// Asks the system to open an address: a web address or a local page (see
// platform/mac/UrlOpener.h). 3 for a null text, -4960 when the text is not a
// usable address, else 0 on success or the opener's error.
int32_t openURL(const char* text);

class AZrn : public AudioEffectX {
public:
    explicit AZrn(audioMasterCallback audioMaster);
    ~AZrn() override;

    // ---- VST overrides -------------------------------------------------
    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                         float opt) override;
    void resume() override;
    void setBlockSize(VstInt32 blockSize) override;
    void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) override;
    void setParameter(VstInt32 index, float value) override;
    // Never waits, on any thread (see the record lock above).
    float getParameter(VstInt32 index) override;
    void setProgram(VstInt32 program) override;
    void setProgramName(char* name) override;
    void getProgramName(char* name) override;
    void getParameterLabel(VstInt32 index, char* label) override;
    void getParameterDisplay(VstInt32 index, char* text) override;
    void getParameterName(VstInt32 index, char* text) override;
    VstInt32 getChunk(void** data, bool isPreset) override;
    VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override;
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
    bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
    VstInt32 processEvents(VstEvents* events) override;
    VstInt32 getGetTailSize() override;
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    VstInt32 getVendorVersion() override;
    VstInt32 canDo(char* text) override;
    VstPlugCategory getPlugCategory() override;

    // Tail length in samples (0: none reported).
    virtual int32_t tailSamples();

    // ---- the record lock ---------------------------------------------------
    // The audio thread takes the lock without waiting for each block (a busy
    // lock passes that block through dry); every other thread that reads or
    // writes the current record, the bank or the engine waits for it. The
    // effect's own operations take it themselves, and a thread that holds it
    // may call any of them (they lock only when their thread does not hold
    // it yet). Slider moves never wait: see setParameter.
    bool holdsRecordLock() const {
        return lockOwner.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }
    // Waits for the lock. False when there is nothing to release: this
    // thread holds it already, or the mutex could not be made.
    bool lockRecord();
    // Takes the lock if it is free; true when taken.
    bool tryLockRecord();
    void unlockRecord();

    // ---- construction, bank, accessors -----------------------------------
    void fillFactoryBank();
    void initPreset(ZrnPreset* p, int32_t channels);
    int32_t getLearnSlot() const { return learnSlot; }
    bool isLearnModeOn() const { return learnMode; }
    bool isTempoSyncOn() const { return tempoSync.load(std::memory_order_relaxed); }
    int32_t getCurrentCategory() const;
    void setClipIndicator();
    void resetClipIndicator();
    const ZrnCategory* getCategories() const { return categories.get(); }
    // The bank and the current record: hold the record lock while reading or
    // writing them from a thread other than the audio thread.
    ZrnPreset* getPrograms() { return programs.get(); }
    ZrnPreset* getCurrentPreset() { return currentPreset; }
    int32_t getProgramIndex() const { return programIndex.load(std::memory_order_relaxed); }
    VstInt32 getProgram() override { return getProgramIndex(); }
    ZrnEngine* getEngine() { return engine.get(); }
    ZrnEngineState* getEngineState() { return engineState.get(); }
    // The editor the effect reports to (null when none is attached). The
    // editor attaches itself once, right after the effect is built and
    // before a host sees it; the host's editor calls go to the same object
    // through the base's editor pointer.
    void attachEditor(ZrnEditorLink* link);
    ZrnEditorLink* editorLink() const { return editorLink_; }

    // ---- host queries ----------------------------------------------------
    float effectiveSampleRate();
    void refreshHostDisplay();

    // ---- audio, MIDI, programs, tail ---------------------------------------
    void handleProgramChange(int32_t channel, int32_t program);
    int32_t switchProgram(int32_t index);
    void programChanged();
    void presetRenamed();
    void updateTailLength();
    bool hasMixLoop();

    // ---- loading ---------------------------------------------------------
    void loadPreset();
    void adaptToSampleRate(ZrnPreset* p);

    // ---- chunks ----------------------------------------------------------
    void swapChunkByteOrder(unsigned char* chunk, bool arriving);

    // ---- legacy import ---------------------------------------------------
    int32_t importLegacyPreset(const char* path);
    friend void convertLegacyPreset(AZrn* effect, const unsigned char* image, uint32_t size);

    // ---- control numbers and setters ---------------------------------------
    // Computed in 64 bits so that no argument can overflow.
    static int32_t controlNumber(int32_t row, int32_t column) {
        return static_cast<int32_t>(8 + 30 * static_cast<int64_t>(row) + column);
    }
    static int32_t controlRow(int32_t n) { return static_cast<int32_t>((int64_t{n} - 8) / 30); }
    static int32_t controlColumn(int32_t n) { return static_cast<int32_t>((int64_t{n} - 8) % 30); }
    static bool isValidControl(int32_t n) { return n >= 8 && n <= 247; }
    void controlValueChanged(int32_t row, int32_t column, float value);
    void menuControlChanged(int32_t row, int32_t column, int32_t item);
    void setControlValue(int32_t row, int32_t column, float value);
    void unlinkControl(int32_t slider, int32_t control);
    void dropInvalidLinks(int32_t row, int32_t change, int32_t previous);

    // ---- control display -------------------------------------------------
    void getControlText(int32_t row, int32_t column, char* text);
    float getControlValue(int32_t row, int32_t column);
    float getProcessValue(int32_t row);
    float noteFrequency(int32_t row);
    const char* defaultSliderCaption(int32_t row, int32_t column);
    // Room that getControlText needs: the longest text and its terminator.
    static constexpr int32_t kControlTextSize = 44;

private:
    // Env. Follow smoothing per sample for a half-life of `timeConstant`
    // samples; 0.95 for a time of 0.
    static float envFollowFraction(float timeConstant);
    // True when the current program's name begins with "Limiter Setup",
    // without regard to case.
    bool isLimiterSetupPreset() const;
    // Removes slider s from the leading run of sliders in use; later sliders
    // move down by one.
    void removeSlider(int32_t slider);
    // Tempo-sync bookkeeping after a typed frequency or process time.
    void followTypedSyncSaves(int32_t row, int32_t column);
    // The same bookkeeping for slider s, whose master is that field.
    void followSliderSyncSaves(int32_t s, int32_t row, int32_t column);

public:

    // ---- units -------------------------------------------------------------
    void changeUnits(int32_t previous, int32_t next, int32_t row, int32_t column);

    // ---- sliders and links -------------------------------------------------
    float denormalizeSliderValue(int32_t index, float p);
    float normalizeSliderValue(int32_t index, float v);
    bool setSliderMin(int32_t index, float value);
    bool setSliderMax(int32_t index, float value);
    bool isSliderUsed(int32_t index);
    void makeSlider(int32_t index, int32_t control, float fieldValue);
    int32_t findSliderOfControl(int32_t control);
    int32_t findFreeLinkSlot(int32_t index);
    // Links `control` to slider `index` with `scaling` in the slider's first
    // free slot (ending the list behind it when room is left). False when the
    // slider, control or scaling is unusable or the list is full.
    bool addLink(int32_t index, int32_t control, float scaling);
    int32_t countUsedSliders();
    int32_t lastUsedSlider();
    void clearAllLinks();
    void applyDirtySliders();
    // Writes the slider moves waiting in the mailboxes into the record and
    // marks those sliders dirty (applyDirtySliders does this first); the
    // caller holds the record lock.
    void applyPendingParameters();
    void randomizeSliders();
    void undoRandomize();

private:
    // Slider values are shared between the host, editor, MIDI and audio
    // threads without a lock; they are read and written through these.
    static float loadShared(const float& field);
    static void storeShared(float& field, float value);
    // The maximum that repairs an empty or inverted range from `min`.
    static float repairedMaximum(float min);
    // The host tempo for conversions: hostTempo, or 120 when none is known.
    float tempoOrDefault() const;
    // The slider value for normalised p by the slider's curve, unclamped.
    float curveValue(int32_t index, float p);
    // Writes value x factor into every valid link of slider s, in list order.
    void applySliderLinks(int32_t s, float value);
    // A tempo-sync slider save that holds a value (its integer part is not
    // the nothing-saved mark).
    static bool isSyncSaved(float saved);
    // Copies slider s's range, value and caption into its tempo-sync saves.
    void saveSliderForSync(int32_t s);
    // Marks every slider's tempo-sync saves as holding nothing.
    void clearSyncSaves();

public:

    // ---- MIDI learn --------------------------------------------------------
    void armLearn(int32_t slider);
    void clearLearnedSlider();
    void setLearnMode(bool on);
    void handleMidiCC(int32_t channel, int32_t controller, int32_t value);

private:
    // The learn table lives in chunkHeader and is shared with the audio
    // thread; every entry is read and written as single-byte atomics.
    uint8_t learnController(int32_t slider) const;
    void loadLearnTable(uint8_t* controllers, uint8_t* channels) const;
    void storeLearnEntry(int32_t slider, uint8_t controller, uint8_t channel);

public:

    // ---- tempo sync --------------------------------------------------------
    void readHostTempo();
    float quantizeToTempo(float rate);
    void tempoSyncOn();
    void tempoSyncOff();

    // ---- engine binding ----------------------------------------------------
    void createEngine();
    void splitDelayMemory();
    void applyBlockSize();
    void resetEngineState();

private:
    // A program switch whose host and editor notifications are posted rather
    // than made (MIDI program changes on the audio thread, construction); the
    // host is told on its next dispatcher call from a host thread.
    int32_t switchProgramPosting(int32_t index);
    int32_t switchProgramTo(int32_t index, bool postNotifications);
    void runPostedHostWork();
    // Slider values a load found outside their range. A load on the audio
    // thread (postingRepairs set) keeps them here, under the record lock, and
    // the host's thread writes them at its next dispatcher call.
    enum class SliderRepair : uint8_t { None, AboveMaximum, BelowMinimum };
    bool postingRepairs = false;
    char postedRepairName[kPresetNameSize] = {};
    SliderRepair postedRepairs[kNumSliders] = {};
    std::atomic<bool> repairsPosted{false};
    void writePostedRepairs();
    // The interface's text sizes count the terminating NUL: a host receives
    // one character less than the size, then the NUL.
    VstInt32 textLimit(VstInt32 opcode) const override;
    VstIntPtr privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    std::atomic<bool> hostWorkPosted{false};
    ZrnEditorLink* editorLink_ = nullptr;

protected:
    ZrnPreset* currentPreset = nullptr;
    std::unique_ptr<ZrnChunkHeader> chunkHeader;
    std::unique_ptr<unsigned char[]> chunkBuffer;
    int32_t programChunkSize = kProgramChunkSize;
    int32_t bankChunkSize = kBankChunkSize;
    std::unique_ptr<ZrnEngine> engine;
    int16_t presetFlags = kPresetFlags;
    int32_t intSampleRate = 44100;
    std::unique_ptr<ZrnPreset[]> programs;
    std::unique_ptr<ZrnEngineState> engineState;
    std::unique_ptr<ZrnCategory[]> categories;
    // The effect's own random numbers (the randomize button, the random
    // byte of saved chunks), seeded per instance.
    ZrnRandom random;
    // Slider dirty flags are set by the host, editor and MIDI threads and
    // taken by the audio thread.
    std::atomic<bool> sliderDirty[kNumSliders];
    // Slider moves not yet in the record: the normalised value per slider
    // and one bit per slider that holds one.
    std::atomic<float> pendingParameter[kNumSliders] = {};
    std::atomic<uint32_t> pendingParameters{0};
    // What getParameter answered last, for a host that asks while the
    // record is busy.
    std::atomic<float> lastParameter[kNumSliders] = {};
    bool randomUndoValid[kNumSliders];
    float randomUndoValue[kNumSliders];
    int32_t sliderCurve[kNumSliders];
    std::atomic<bool> tempoSync{false};
    std::atomic<int32_t> programIndex{0};
    float syncSavedMin[kNumSliders];
    float syncSavedMax[kNumSliders];
    float syncSavedCurrent[kNumSliders];
    char syncSavedCaption[kNumSliders][kCaptionSize];
    std::atomic<bool> learnMode{false};
    std::atomic<int32_t> learnSlot{-1};
    double tailSeconds = 0.0;
    std::unique_ptr<ZrnLock> lock;
    std::atomic<std::thread::id> lockOwner{};
    std::atomic<float> hostTempo{120.0f};
    // Tempo last seen by applyDirtySliders; kept per instance.
    float lastSeenTempo = 120.0f;
};
