// Construction and destruction of the effect, the factory bank and its
// category table, the editor's accessors and opening addresses.
#include "effect/AZrn.h"
#include "effect/RecordLock.h"

#include <cstring>

#include "effect/EditorLink.h"
#include "platform/vst/aeffeditor.h"
#include "platform/mac/UrlOpener.h"
#include "presets/FactoryPresets.h"

namespace {

static_assert(kFactoryCategoryCount == kNumCategories);

// The answer when no address can be made of the text.
constexpr int32_t kNoUrlMade = -4960;

}  // namespace

int32_t openURL(const char* text) {
    if (!text) return 3;
    if (!mac::isOpenableUrl(text)) return kNoUrlMade;
    return mac::openWebAddress(text);
}

// ---- the effect ----------------------------------------------------------------

AZrn::AZrn(audioMasterCallback audioMaster)
    : AudioEffectX(audioMaster, kNumPrograms, kNumSliders) {
    tempoSync.store(false);
    hostTempo.store(120.0f, std::memory_order_relaxed);

    lock = std::make_unique<ZrnLock>();

    for (int s = 0; s < kNumSliders; ++s) {
        sliderDirty[s].store(false, std::memory_order_relaxed);
        randomUndoValid[s] = false;
        sliderCurve[s] = 0;
    }
    clearSyncSaves();

    categories = std::make_unique<ZrnCategory[]>(kNumCategories);
    programs = std::make_unique<ZrnPreset[]>(kNumPrograms);

    presetFlags = kPresetFlags;
    intSampleRate = static_cast<int32_t>(effectiveSampleRate());

    fillFactoryBank();

    chunkHeader = std::make_unique<ZrnChunkHeader>();
    chunkHeader->magic = kZarnetUniqueID;
    chunkHeader->version = kChunkVersion;
    chunkHeader->headerSize = kChunkHeaderSize;
    chunkHeader->recordSize = static_cast<int32_t>(sizeof(ZrnPreset));
    chunkHeader->learnCount = kNumSliders;
    for (int s = 0; s < kNumSliders; ++s) {
        chunkHeader->learnCC[s] = kNoLearnedCC;
        chunkHeader->learnChannel[s] = 0;
    }
    programChunkSize = kProgramChunkSize;
    bankChunkSize = kBankChunkSize;
    chunkBuffer = std::make_unique<unsigned char[]>(kBankChunkSize);

    engineState = std::make_unique<ZrnEngineState>();

    // Program 0 differs from the current index, so it is loaded in full. The
    // host has not received the effect yet: what the switch would tell it is
    // posted and told on the host's first dispatcher call.
    programIndex = kNumPrograms - 1;
    switchProgramPosting(0);

    setInitialDelay(0);
    updateTailLength();
    learnMode.store(false);
    learnSlot.store(-1);

    setNumInputs(kNumChannels);
    setNumOutputs(kNumChannels);
    setUniqueID(static_cast<VstInt32>(kZarnetUniqueID));
    canProcessReplacing(true);
    programsAreChunks(true);

    createEngine();
    // The editor, when the product has one, is attached by whoever builds
    // the effect (see attachEditor).
}

AZrn::~AZrn() {
    // An open editor window closes while the effect is still whole: closing
    // it ends MIDI learn.
    if (AEffEditor* view = getEditor(); view && view->isOpen()) view->close();
    // The engine reads the state and the bank, so it goes first. Everything
    // is released here rather than after this body, in the same order as
    // ever, so the base class deletes the editor of an effect whose members
    // are empty, not destroyed.
    engine.reset();
    categories.reset();
    programs.reset();
    currentPreset = nullptr;
    chunkBuffer.reset();
    chunkHeader.reset();
    engineState.reset();
    lock.reset();
    // The base class deletes the editor.
}

// ---- the record lock --------------------------------------------------------------

bool AZrn::lockRecord() {
    if (!lock || lock->initResult != 0 || holdsRecordLock()) return false;
    pthread_mutex_lock(&lock->mutex);
    lockOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
}

bool AZrn::tryLockRecord() {
    if (!lock || lock->initResult != 0 || holdsRecordLock()) return false;
    if (pthread_mutex_trylock(&lock->mutex) != 0) return false;
    lockOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
}

void AZrn::unlockRecord() {
    lockOwner.store(std::thread::id(), std::memory_order_relaxed);
    pthread_mutex_unlock(&lock->mutex);
}

void AZrn::fillFactoryBank() {
    int32_t next = 0;
    for (int k = 0; k < kNumCategories; ++k) {
        ZrnCategory& category = categories[k];
        std::memset(category.name, 0, sizeof category.name);
        std::strncpy(category.name, kFactoryCategories[k].name, sizeof category.name - 1);
        category.first = next;
        int32_t after = kFactoryCategories[k].fill(programs.get(), next);
        // A filler never writes past the bank; keep the table inside it.
        if (after < next) after = next;
        if (after > kNumPrograms) after = kNumPrograms;
        next = after;
        category.count = next - category.first;
    }
    for (int32_t i = next; i < kNumPrograms; ++i) initPreset(&programs[i], kNumChannels);
    for (int32_t i = 0; i < kNumPrograms; ++i) {
        ZrnPresetPanel& panel = programs[i].panel;
        for (int s = 0; s < kNumSliders; ++s) {
            if (panel.marked[s][0] == 0) panel.kDescS[s][0] = 0;
        }
    }
}

void AZrn::initPreset(ZrnPreset* p, int32_t channels) {
    RecordLock hold(*this);
    if (!p) return;
    writeDefaultPreset(p, channels, intSampleRate);
    // The default fill stamps the record's identity last; the effect's own
    // flags value and the engine-state steps come on top of it.
    p->flags = static_cast<int16_t>(presetFlags & ~7);
    if (engineState) {
        for (int c = 0; c < kNumChannels; ++c) {
            engineState->outBus[c] = 0.0f;
            engineState->outCount[c] = 0.0f;
        }
    }
    resetEngineState();
}

int32_t AZrn::getCurrentCategory() const {
    if (!categories) return -1;
    for (int k = 0; k < kNumCategories; ++k) {
        if (categories[k].first <= programIndex &&
            programIndex < categories[k].first + categories[k].count) {
            return k;
        }
    }
    return -1;
}

void AZrn::attachEditor(ZrnEditorLink* link) { editorLink_ = link; }

void AZrn::setClipIndicator() {
    if (engine) engine->setClipIndicator();
    if (ZrnEditorLink* e = editorLink()) e->setClipLight(1);
}

void AZrn::resetClipIndicator() {
    if (engine) engine->clearClip();
    if (ZrnEditorLink* e = editorLink()) e->setClipLight(0);
}
