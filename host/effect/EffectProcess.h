// One plug-in instance of the effect layer, the base of the real-time and
// offline effect processes and, through them, of the product's processes.
// On top of a DSP-capable process it keeps:
// - the controls chunk 'elck' (every control's value except the master
//   bypass), restored and compared against the current values;
// - the table of chunks it offers the host, to which subclasses add theirs;
// - the master bypass control and the bypass calls built on it;
// - meters and the clip indicator, served through a meter cache;
// - a stem list (empty in this layer);
// - channel counts, stem formats, type key and extra input number copied
//   from its effect type when it is initialised.
//
// Host main thread, except the meters-updated flag, which the render thread
// raises (MetersUpdatedFlag). Nothing here locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/effect/ControlsChunk.h"
#include "host/effect/EffectChunkTable.h"
#include "host/effect/EffectProcessEntryList.h"
#include "host/effect/MeterCache.h"
#include "host/process/DSPProcess.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcess : public CDSPProcess, public IMeterSource {
public:
    CEffectProcess();
    ~CEffectProcess() override;

    using CProcess::UpdateMeters;

    // ---- CProcess operations answered here ---------------------------------------------
    // Takes the channel counts, key, stem formats and extra input number
    // from an effect type (a type of another kind leaves them), binds the
    // meter cache, runs SetUpProcess, makes the meter arrays, then the
    // base's initialisation; finally counts the savable controls.
    void Initialize() override;
    // A dialog view from the installed factory with this process's dialog ID.
    CPlugInView* CreateView() override;
    // Name of a listed chunk as a length-prefixed string; left alone when
    // not listed. Always 0.
    int32_t DescribeChunk(uint32_t chunkID, uint8_t* name) override;
    // 'elck': its size with header, computed once. A listed custom chunk:
    // its listed size plus the header. Others as a plain process.
    int32_t GetChunkSize(uint32_t chunkID, int32_t* size) override;
    // 'elck': the current values (0, or ChunkDataParser's write failure).
    int32_t GetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) override;
    // 'elck': every control but the master bypass takes its stored value
    // (through SetControlValue, so automation sees it); controls without an
    // entry keep theirs. Other IDs are ignored. Always 0.
    int32_t SetChunk(uint32_t chunkID, SFicPlugInChunk* chunk) override;
    int32_t ClearClipIndicator() override;
    // The effect group's plug-in path; "" under another group.
    int32_t GetPlugInBaseName(char* name) override;
    int32_t GetMasterBypassControl(int32_t* index) override;
    // Bypassed while the bypass control's host value is 0 or above; false
    // without a bypass control. The index argument is not used.
    int32_t GetBypass(int32_t index, uint8_t* bypass) override;
    // Applies 0x7FFFFFFF (on) or 0x80000000 (off) to the bypass control;
    // nothing without one.
    int32_t SetBypass(int32_t index, uint8_t bypass) override;
    int32_t GetNumInputs(int16_t* count) override;
    int32_t GetNumOutputs(int16_t* count) override;
    // The view first, then HandleKeyEvent when the view did not take it.
    int32_t KeyDownInView(EventRecord* event, uint8_t* handled) override;
    int32_t GetPluginString(int32_t which, uint8_t* text) override;
    // Equal when the chunk is not 'elck' or every stored value matches
    // (continuous values by their value text, discrete ones by value).
    int32_t CompareChunk(SFicPlugInChunk* chunk, uint8_t* equal) override;
    // 1-based, counting past 'elck' while it is hidden; an index the table
    // does not have (including 0 and below) is answered as a plain process.
    int32_t GetIndexedChunkID(int32_t index, uint32_t* chunkID) override;
    // The table's entries, one fewer while nothing is savable in 'elck'.
    int32_t GetNumChunks(int32_t* count) override;
    int32_t GetNumMeters(int32_t* count) override;
    // Meter `index` (1-based) for reader 101; an index outside the cache's
    // meters answers 0 and reads nothing.
    int32_t GetMeterValue(int32_t index, int32_t* value) override;
    int32_t GetMeterType(int32_t index, char* meterType) override;
    int32_t GetNumMetersOfType(int8_t meterType, int32_t* count) override;
    int32_t GetIndexedMeterOfType(int8_t meterType, int32_t index, int32_t* meter) override;
    // Latched: once a clip was seen it is reported until cleared.
    int32_t GetClipIndicator(uint8_t* clipped) override;
    int32_t GetNumStems(int32_t* count) override;
    int32_t GetStemInfo(int32_t index, protools::SFicPlugInStemInfo* info) override;

    // ---- operations of this class ------------------------------------------------------
    // Events the effect type passes on; 0 here.
    virtual int32_t HandleEvent(EventRecord* event);
    // Called by Initialize before the meter arrays are made: a subclass may
    // add meters and set meterCount here.
    virtual void SetUpProcess() {}
    // Keys the view did not take; false here.
    virtual bool HandleKeyEvent(EventRecord* event);
    // Restores control `index` from the loaded controls chunk, through
    // ApplyControlValue (apply) or SetControlValue. 0 when nothing of the
    // control's kind is stored (the control is left); -7401 for an index
    // with no control or a control of neither kind.
    virtual int32_t SetControlFromChunk(int32_t index, bool apply);
    // Parses a controls chunk for SetControlFromChunk. 0.
    virtual int32_t LoadChunk(SFicPlugInChunk* chunk);
    virtual void SetStateFlag() { stateFlag = 1; }
    virtual void ClearStateFlag() { stateFlag = 0; }

    // ---- IMeterSource -----------------------------------------------------------------------
    bool GetMeterTypeKey(int32_t* key) override;
    // The process's UpdateMeters fills meterValues and clipFlags.
    void UpdateMeters(int32_t* values, uint8_t* clips, int32_t count) override;
    bool TakeMetersUpdated() override { return metersUpdated.Take(); }

    // ---- not virtual --------------------------------------------------------------------------
    // Lists a chunk the process offers (sizes of the framework's own chunks
    // are placeholders; see CEffectChunkTable).
    void AddChunk(uint32_t chunkID, const char* name, int32_t size);
    // Makes control `index` the master bypass; a discrete control with a
    // non-zero ID is also left out of 'elck' (true).
    bool SetMasterBypassControl(int32_t index);
    void SetDialogViewID(int16_t id) { dialogViewID = id; }
    int32_t GetNumInputChannels() const { return inputCount; }
    int32_t GetNumOutputChannels() const { return outputCount; }
    int32_t GetExtraOutputCount() const { return entryList.GetExtraCount(); }
    bool IsStemConnection(int32_t connection) const { return entryList.Contains(connection); }
    // Rebuilds the controls chunk's entries from the current values.
    void FillControlsChunk() { controlsChunk.Fill(controls); }
    // Raised by the render after every block (any thread).
    CMetersUpdatedFlag& MetersUpdatedFlag() { return metersUpdated; }

    int32_t TypeKeyOfProcess() const { return typeKey; }
    const protools::SFicPlugInStemFormats& StemFormats() const { return stemFormats; }
    int32_t ExtraInputNumber() const { return extraInputNumber; }
    int32_t SavableControlCount() const { return savableControlCount; }
    int16_t DialogViewID() const { return dialogViewID; }
    uint8_t StateFlag() const { return stateFlag; }

protected:
    CMeterCache& MeterCache() { return meterCache; }
    CEffectProcessEntryList& EntryList() { return entryList; }
    void AddPluginString(int32_t which, const std::string& text) { pluginStrings.emplace_back(which, text); }

    // Meter slots (set in SetUpProcess) and the arrays Initialize makes for them.
    int32_t meterCount = 0;
    std::unique_ptr<int32_t[]> meterValues;
    std::unique_ptr<uint8_t[]> clipFlags;

private:
    CControlsChunk controlsChunk;
    uint8_t stateFlag = 0;
    int32_t bypassControl = 0;
    CEffectProcessEntryList entryList;
    CEffectChunkTable chunkTable;
    CMeterCache meterCache;
    int32_t savableControlCount = 0;
    protools::SFicPlugInStemFormats stemFormats{};
    int32_t typeKey = 0;
    int32_t extraInputNumber = 0;
    int16_t dialogViewID = -1;
    std::vector<std::pair<int32_t, std::string>> pluginStrings;
    // Set when a clip was seen, until ClearClipIndicator.
    uint8_t clipLatched = 0;
    CMetersUpdatedFlag metersUpdated;
};
