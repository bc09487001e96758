/*
 * Implements the effect process's host operations on top of CProcess. Initialize first copies the
 * channel counts, type key, stem formats and extra input number from an effect type. It then calls
 * SetUpProcess, sizes the meter arrays when meterCount is positive, runs CProcess::Initialize and
 * counts the savable controls. Chunk calls route the controls chunk through controlsChunk and the
 * chunks listed by AddChunk through chunkTable, falling back to CProcess. Bypass maps onto extreme
 * values of the master bypass control. Meter calls read through meterCache into meterValues and
 * clipFlags, and the clip indicator stays latched until it is cleared.
 */
#include "host/effect/EffectProcess.h"

#include <cstring>

#include "host/process/ProcessType.h"
#include "host/effect/EffectGroup.h"
#include "host/effect/EffectType.h"
#include "host/views/ItemListView.h"
#include "platform/mac/MacToolbox.h"

namespace {

// These are the values written to the bypass control: the largest int32 for on and the smallest
// for off.
constexpr int32_t kBypassOn = 0x7FFFFFFF;
constexpr int32_t kBypassOff = INT32_MIN;
// The property an effect type answers with its extra input's number.
constexpr int32_t kPropertyExtraInput = 5;

// Writes through an out pointer only when it is non-null and answers 0, so callers return its
// result as the host's answer.
template <typename T, typename V>
int32_t store(T* out, V value) {
    if (out) *out = static_cast<T>(value);
    return 0;
}

}  // namespace

CEffectProcess::CEffectProcess() = default;

CEffectProcess::~CEffectProcess() = default;

void CEffectProcess::Initialize() {
    // Only an effect type supplies these values; for any other type, the counts, key and stem
    // formats keep their earlier values.
    if (auto* effectType = dynamic_cast<CEffectType*>(type)) {
        // The int16 locals start from the current counts, so a type that writes nothing leaves
        // them unchanged.
        int16_t inputs = inputCount;
        int16_t outputs = outputCount;
        effectType->GetNumInputs(-1, &inputs);
        effectType->GetNumOutputs(-1, &outputs);
        inputCount = inputs;
        outputCount = outputs;
        effectType->GetTypeKey(&typeKey);
        effectType->GetStemFormats(&stemFormats);
        int32_t extra = 0;
        effectType->GetProperty(kPropertyExtraInput, &extra);
        extraInputNumber = extra;
    }
    meterCache.SetProcess(this);
    // meterCount is read only after SetUpProcess, so a count it sets decides the array sizes.
    SetUpProcess();
    if (meterCount > 0) {
        meterValues = std::make_unique<int32_t[]>(static_cast<size_t>(meterCount));
        clipFlags = std::make_unique<uint8_t[]>(static_cast<size_t>(meterCount));
    }
    CProcess::Initialize();
    // Counted after CProcess::Initialize; whether it is 0 is passed to chunkTable when counting
    // and indexing chunks.
    savableControlCount = controlsChunk.SavableCount(controls);
}

CPlugInView* CEffectProcess::CreateView() {
    CDialogView* dialog = NewDialogView();
    if (dialog) dialog->SetDLOGID(dialogViewID);
    return dialog;
}

// ---- chunks ------------------------------------------------------------------------------

void CEffectProcess::AddChunk(uint32_t chunkID, const char* name, int32_t size) {
    chunkTable.AddChunk(chunkID, name, size);
}

int32_t CEffectProcess::DescribeChunk(uint32_t chunkID, uint8_t* name) {
    chunkTable.DescribeChunk(chunkID, name);
    return 0;
}

int32_t CEffectProcess::GetChunkSize(uint32_t chunkID, int32_t* size) {
    if (chunkID == kControlsChunkID) return store(size, controlsChunk.GetSize(controls));
    int32_t listed = 0;
    // Lookup order: the controls chunk, then a chunk listed through AddChunk, then CProcess.
    if (chunkTable.ListedChunkSize(chunkID, &listed)) return store(size, listed);
    return CProcess::GetChunkSize(chunkID, size);
}

int32_t CEffectProcess::GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) {
    if (chunkID != kControlsChunkID) return CProcess::GetChunk(chunkID, chunk);
    if (!chunk) return kDAENilValue;
    return controlsChunk.Write(controls, chunk);
}

int32_t CEffectProcess::SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) {
    // Any other chunk ID is ignored and answers 0.
    if (chunkID != kControlsChunkID) return 0;
    LoadChunk(chunk);
    for (int32_t i = 1; i <= controls.Count(); ++i) {
        // The bypass control is skipped, so restoring settings never changes bypass; values are
        // set with apply false.
        if (i != bypassControl) SetControlFromChunk(i, false);
    }
    return 0;
}

int32_t CEffectProcess::LoadChunk(SFicPlugInChunk* chunk) {
    controlsChunk.Load(chunk);
    return 0;
}

int32_t CEffectProcess::SetControlFromChunk(int32_t index, bool apply) {
    bool found = false;
    int32_t value = 0;
    // A failure from the chunk stops here; a control absent from the chunk keeps its value and
    // answers 0.
    if (const int32_t r = controlsChunk.StoredValue(controls, index, &found, &value)) return r;
    if (!found) return 0;
    return apply ? CProcess::ApplyControlValue(index, value) : CProcess::SetControlValue(index, value);
}

int32_t CEffectProcess::CompareChunk(SFicPlugInChunk* chunk, uint8_t* equal) {
    uint8_t answer = 0;
    const int32_t r = controlsChunk.Compare(controls, chunk, bypassControl, &answer);
    // equal is written even when Compare fails, holding whatever answer it left (0 unless it was
    // set).
    store(equal, answer);
    return r;
}

int32_t CEffectProcess::GetIndexedChunkID(int32_t index, uint32_t* chunkID) {
    uint32_t id = 0;
    // When chunkTable has no ID for this index, CProcess answers instead.
    if (!chunkTable.IndexedChunkID(index, savableControlCount == 0, &id)) {
        return CProcess::GetIndexedChunkID(index, chunkID);
    }
    return store(chunkID, id);
}

int32_t CEffectProcess::GetNumChunks(int32_t* count) {
    return store(count, chunkTable.VisibleCount(savableControlCount == 0));
}

// ---- identity, bypass, channels, keys ---------------------------------------------------

int32_t CEffectProcess::GetPlugInBaseName(char* name) {
    if (!name) return 0;
    // The name is emptied first, so a process without an effect group answers an empty string.
    name[0] = 0;
    auto* group = type ? dynamic_cast<CEffectGroup*>(type->Group()) : nullptr;
    if (group) group->GetPlugInPath(name);
    return 0;
}

int32_t CEffectProcess::GetPluginString(int32_t which, uint8_t* text) {
    if (!text) return 0;
    // The first entry with a matching key wins; with no match, text is left as it was.
    for (const auto& [key, value] : pluginStrings) {
        if (key == which) {
            mac::CopyCStringToPascal(value.c_str(), text);
            break;
        }
    }
    return 0;
}

bool CEffectProcess::SetMasterBypassControl(int32_t index) {
    bypassControl = index;
    // The index is stored and also passed to controlsChunk, whose answer is returned.
    return controlsChunk.ExcludeMasterBypass(controls, index);
}

int32_t CEffectProcess::GetMasterBypassControl(int32_t* index) { return store(index, bypassControl); }

int32_t CEffectProcess::GetBypass(int32_t, uint8_t* bypass) {
    // bypass reads 0 while no bypass control is set (index 0).
    store(bypass, 0);
    if (bypassControl == 0) return 0;
    int32_t value = 0;
    const int32_t r = CProcess::GetControlValue(bypassControl, &value);
    // Example: kBypassOn (0x7FFFFFFF) reads as 1 and kBypassOff (INT32_MIN) reads as 0; any value
    // of 0 or more counts as bypassed.
    store(bypass, value >= 0 ? 1 : 0);
    return r;
}

int32_t CEffectProcess::SetBypass(int32_t, uint8_t bypass) {
    if (bypassControl == 0) return 0;
    // With bypass control 0, the request is ignored and answers 0.
    return CProcess::ApplyControlValue(bypassControl, bypass ? kBypassOn : kBypassOff);
}

int32_t CEffectProcess::GetNumInputs(int16_t* count) { return store(count, inputCount); }
int32_t CEffectProcess::GetNumOutputs(int16_t* count) { return store(count, outputCount); }

int32_t CEffectProcess::KeyDownInView(EventRecord* event, uint8_t* handled) {
    uint8_t taken = 0;
    // The view gets the key first; HandleKeyEvent is asked only when the view did not take it.
    if (CPlugInView* root = UsableView(); root && event) root->KeyDown(*event, &taken);
    if (!taken) taken = HandleKeyEvent(event) ? 1 : 0;
    return store(handled, taken);
}

int32_t CEffectProcess::HandleEvent(EventRecord*) { return 0; }
bool CEffectProcess::HandleKeyEvent(EventRecord*) { return false; }

// ---- meters ------------------------------------------------------------------------------

bool CEffectProcess::GetMeterTypeKey(int32_t* key) {
    if (!type) return false;
    type->GetTypeKey(key);
    return true;
}

void CEffectProcess::UpdateMeters(int32_t*, uint8_t*, int32_t) { UpdateMeters(); }

int32_t CEffectProcess::GetNumMeters(int32_t* count) { return store(count, meterCache.GetNumMeters()); }

int32_t CEffectProcess::GetMeterValue(int32_t index, int32_t* value) {
    // value reads 0 for any index the cache does not know.
    store(value, 0);
    // Outside the cache's meters nothing is read: a process without meter
    // records has no arrays either.
    if (!meterCache.GetMeter(index)) return 0;
    int32_t out = 0;
    // Reads through the cache into the per-meter arrays and returns only the value of the meter at
    // index.
    meterCache.ReadMeters(CMeterCache::kProcessReader, meterValues.get(), clipFlags.get(), meterCount, index, &out,
                          false);
    return store(value, out);
}

int32_t CEffectProcess::GetMeterType(int32_t index, char* meterType) {
    const CMeterCache::Meter* meter = meterCache.GetMeter(index);
    return store(meterType, meter ? meter->typeCode : 0);
}

int32_t CEffectProcess::GetNumMetersOfType(int8_t meterType, int32_t* count) {
    return store(count, meterCache.CountMetersOfType(static_cast<char>(meterType)));
}

int32_t CEffectProcess::GetIndexedMeterOfType(int8_t meterType, int32_t index, int32_t* meter) {
    return store(meter, meterCache.FindMeterOfType(static_cast<char>(meterType), index));
}

int32_t CEffectProcess::GetClipIndicator(uint8_t* clipped) {
    // Once a clip has been seen, 1 is answered without reading the meters until ClearClipIndicator
    // resets the latch.
    if (clipLatched) return store(clipped, 1);
    meterCache.ReadMeters(CMeterCache::kProcessReader, meterValues.get(), clipFlags.get(), meterCount,
                          CMeterCache::kAllMeters, nullptr, false);
    uint8_t any = 0;
    // clipFlags is null when meterCount is 0, and the loop then reports no clip.
    for (int32_t i = 0; clipFlags && i < meterCount; ++i) {
        if (clipFlags[static_cast<size_t>(i)]) any = 1;
    }
    clipLatched = any;
    return store(clipped, any);
}

int32_t CEffectProcess::ClearClipIndicator() {
    int32_t scratch = 0;
    // Reads meter 0 with the last flag true before resetting the latch; scratch receives the
    // value, which is not used.
    meterCache.ReadMeters(CMeterCache::kProcessReader, meterValues.get(), clipFlags.get(), meterCount, 0, &scratch,
                          true);
    clipLatched = 0;
    return 0;
}

// ---- stems -------------------------------------------------------------------------------

int32_t CEffectProcess::GetNumStems(int32_t* count) { return store(count, entryList.Count()); }

int32_t CEffectProcess::GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info) {
    // entryList's answer is dropped and 0 is returned.
    entryList.GetStemInfo(index, info);
    return 0;
}
