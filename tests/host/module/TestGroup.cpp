// The process group of the test module: a small effect product with three
// effect types of keys 0, 1 and 3 (so one is listed until the host names a
// kind), the product's name, and two type operations that show the host's
// callback and reference arrived. The AudioSuite and RTAS types make
// processes shaped like the product's: control 1 the on/off master bypass
// 'bypa', then seven linear level controls with the IDs 2 to 8; like the
// product's they have no view of the framework's own, and they come and go
// without the host's DSP manager. The RTAS processes render: each output is
// its input times level A, and a block throws while level G is at its top. The processes of the key-0 type are
// stand-ins kept by the group itself: each has kTestGroupControls controls
// whose automation names are testGroupNameID(process, index), so the host's
// automation can find and set them.
// The AudioSuite processes render the same gain offline, from what their
// connection records hold, through the host's selector 105. The group is
// MIDI-capable: it hands out node IDs and runs without the dispatch lock.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <map>

#include "host/core/PStrings.h"
#include "host/process/PlugInEntry.h"
#include "host/process/ProcessGroup.h"
#include "host/process/ProcessType.h"
#include "host/effect/EffectGroupMIDI.h"
#include "host/effect/EffectProcess.h"
#include "host/effect/EffectProcessAS.h"
#include "host/effect/EffectProcessRTAS.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "platform/FourCC.h"
#include "tests/host/module/TestGroupIds.h"

namespace {

constexpr int32_t kCategory = 8192;
// Stem format 1: two channels.
constexpr int32_t kStereo = 1;

// The product's controls on an effect process of either kind.
template <typename Base>
class WithProductControls : public Base {
public:
    using Base::AddControl;
    using Base::GetControl;
    using Base::controls;
    WithProductControls() {
        SetCustomViewDisabled(1);
        AddControl(new CPluginControl_OnOff(static_cast<int32_t>(fourCC("bypa")), "Master Bypass\nBypass", 0, true));
        // Names differ: the engine reserves one automation name per control.
        static const char* const kNames[] = {"Level A\nLvA", "Level B\nLvB", "Level C\nLvC", "Level D\nLvD",
                                             "Level E\nLvE", "Level F\nLvF", "Level G\nLvG"};
        for (int32_t id = 2; id <= 8; ++id) {
            AddControl(new CPluginControl_LinearLevel(id, kNames[id - 2], 0.0, 1.0, 0.001, 0.5, true,
                                                      &gUnitPrefixes[5], &gUnitPrefixes[5]));
        }
        for (int32_t i = 1; i <= controls.Count(); ++i) GetControl(i)->SetValue(GetControl(i)->GetDefaultValue());
        Base::SetMasterBypassControl(1);
    }
};

// A stereo effect process with the product's controls.
using TestProcess = WithProductControls<CEffectProcess>;

CEffectProcess* newTestProcess(CEffectType*) { return new TestProcess; }

// The real-time process: a gain of level A (control 2); throws while level
// G (control 8) is at its top, so a host sees a failing block.
class TestRealTimeProcess : public WithProductControls<CEffectProcessRTAS> {
public:
    void RenderAudio(float** inputs, float** outputs, int32_t frames) override {
        if (AsContinuous(GetControl(8))->GetContinuousValue() >= 1.0) throw std::runtime_error("render failed");
        const auto gain = static_cast<float>(AsContinuous(GetControl(2))->GetContinuousValue());
        for (int32_t k = 0; k < GetNumOutputChannels(); ++k) {
            for (int32_t i = 0; i < frames; ++i) outputs[k][i] = Bypassed() ? inputs[k][i] : gain * inputs[k][i];
        }
    }
};

CEffectProcess* newTestRealTimeProcess(CEffectType*) { return new TestRealTimeProcess; }

// The offline process: a gain of level A from each connected input's
// pending frames into the output of the same number, as the product's
// offline process renders (channel 1's pending count governs every
// channel; a missing input renders silence; the inputs are consumed).
class TestOfflineProcess : public WithProductControls<CEffectProcessAS> {
public:
    int32_t RenderAudio(bool bypassed) override {
        const auto gain = static_cast<float>(AsContinuous(GetControl(2))->GetContinuousValue());
        protools::HostConnection* first = GetInputConnection(0);
        const int32_t frames = GetOutputConnection(0) && first && first->buffer ? std::max(first->frames, 0) : 0;
        for (int32_t c = 0; c < GetNumOutputChannels(); ++c) {
            protools::HostConnection* out = GetOutputConnection(static_cast<uint32_t>(c));
            if (!out || !out->buffer) continue;
            protools::HostConnection* in = GetInputConnection(static_cast<uint32_t>(c));
            for (int32_t i = 0; i < frames; ++i) {
                const float sample = in && in->buffer ? in->buffer[i] : 0.0f;
                out->buffer[i] = bypassed ? sample : gain * sample;
            }
            out->frames = frames;
            if (in) in->frames = 0;
        }
        return frames;
    }
};

CEffectProcess* newTestOfflineProcess(CEffectType*) { return new TestOfflineProcess; }

// Sends request 15 with two recognisable words and answers the group's host
// reference as the process name ID: the key-0 type.
class StandInType : public CEffectType {
public:
    StandInType() : CEffectType(kTestGroupTypeID, kTestGroupProductID, 0, kCategory) {}
    int32_t HandleSelector16() override {
        return gProcessGroup->SendHostRequest15(kTestRequestWordA, kTestRequestWordB);
    }
    int32_t GetProcessNameId(int32_t, void** nameID) override {
        *nameID = gProcessGroup->GetHostReference();
        return 0;
    }
};

class TestRealTimeType : public CEffectTypeRTAS {
public:
    TestRealTimeType() : CEffectTypeRTAS(kTestGroupRealTimeTypeID, kTestGroupProductID, kCategory) {}
};

class TestGroup : public CEffectGroupMIDI {
public:
    TestGroup() {
        SetManufacturer("Zarnet\nZrnt", kTestGroupManufacturerID);
        SetProduct("Zarnet Test\nZTest", 1);
    }
    void CreateEffectTypes() override {
        auto* audioSuite = new CEffectTypeAS(kTestGroupAudioSuiteTypeID, kTestGroupProductID, kCategory);
        auto* realTime = new TestRealTimeType;
        auto* standIn = new StandInType;
        for (CEffectType* type : {static_cast<CEffectType*>(audioSuite), static_cast<CEffectType*>(realTime),
                                  static_cast<CEffectType*>(standIn)}) {
            type->SetNames("Zarnet Test\nZTest");
            type->SetStemFormats(kStereo, kStereo, 0);
            type->SetProcessFactory(type == realTime     ? &newTestRealTimeProcess
                                    : type == audioSuite ? &newTestOfflineProcess
                                                         : &newTestProcess);
            AddProcessType(type);
        }
    }

    // ---- the stand-in processes --------------------------------------------------
    int32_t CreateProcess(uint32_t typeID, int32_t* processID) override {
        if (typeID != kTestGroupTypeID) return CEffectGroup::CreateProcess(typeID, processID);
        *processID = nextProcessID++;
        values[*processID].fill(0);
        return 0;
    }
    int32_t DeleteProcess(uint32_t typeID, int32_t processID) override {
        if (typeID != kTestGroupTypeID) return CEffectGroup::DeleteProcess(typeID, processID);
        return values.erase(processID) ? 0 : -7126;
    }
    int32_t GetNumControls(uint32_t typeID, int32_t processID, int16_t* count) override {
        if (!standIn(typeID, processID)) return CProcessGroup::GetNumControls(typeID, processID, count);
        *count = kTestGroupControls;
        return 0;
    }
    int32_t GetControlNameId(uint32_t typeID, int32_t processID, int32_t index, void** nameID) override {
        if (!validControl(typeID, processID, index)) {
            return CProcessGroup::GetControlNameId(typeID, processID, index, nameID);
        }
        *nameID = reinterpret_cast<void*>(static_cast<intptr_t>(testGroupNameID(processID, index)));
        return 0;
    }
    int32_t GetControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t* value) override {
        if (!validControl(typeID, processID, index)) {
            return CProcessGroup::GetControlValue(typeID, processID, index, value);
        }
        *value = values[processID][static_cast<size_t>(index - 1)];
        return 0;
    }
    int32_t ApplyControlValue(uint32_t typeID, int32_t processID, int32_t index, int32_t value) override {
        if (!validControl(typeID, processID, index)) {
            return CProcessGroup::ApplyControlValue(typeID, processID, index, value);
        }
        values[processID][static_cast<size_t>(index - 1)] = value;
        return 0;
    }

private:
    bool standIn(uint32_t typeID, int32_t processID) const {
        return typeID == kTestGroupTypeID && values.count(processID);
    }
    bool validControl(uint32_t typeID, int32_t processID, int32_t index) const {
        return standIn(typeID, processID) && index >= 1 && index <= kTestGroupControls;
    }

    int32_t nextProcessID = 1;
    std::map<int32_t, std::array<int32_t, kTestGroupControls>> values;
};

}  // namespace

CProcessGroupInterface* createProcessGroupInstance() { return new TestGroup; }

// The module's resources: none, but a map to open while processes live.
extern "C" __attribute__((visibility("default"))) const mac::ResourceTable ZarnetResourceTable = {
    mac::kResourceTableMagic, 0, nullptr};
