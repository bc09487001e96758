// The process group of the test module: a framework group with three types
// of keys 0, 1 and 3 (so one is listed until the host names a kind), a
// product name, and two type operations that show the host's callback and
// reference arrived. Its processes are stand-ins kept by the group itself:
// each has kTestGroupControls controls whose automation names are
// testGroupNameID(process, index), so the host's automation can find and set
// them. The group and its types are DSP-capable: the types of keys 1 and 3
// make DSP-capable processes of their own, without the host's DSP manager,
// as the effect types do.
#include <array>
#include <map>

#include "host/core/PStrings.h"
#include "host/core/PlugInEntry.h"
#include "host/core/ProcessGroup.h"
#include "host/core/ProcessType.h"
#include "host/process/DSPProcess.h"
#include "host/process/DSPProcessGroup.h"
#include "host/process/DSPProcessType.h"
#include "platform/FourCC.h"
#include "tests/host/module/TestGroupIds.h"

namespace {

// A stereo DSP-capable process with no controls and, as the product's
// processes, no view of the framework's own.
class TestProcess : public CDSPProcess {
public:
    TestProcess() { SetCustomViewDisabled(1); }
    int32_t GetNumInputs(int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetNumOutputs(int16_t* count) override {
        *count = 2;
        return 0;
    }
};

class TestType : public CDSPProcessType {
public:
    TestType(uint32_t typeID, uint32_t typeKey) : id(typeID) { SetTypeKey(typeKey); }

    // Processes come and go without the DSP manager.
    int32_t CreateProcess(int32_t* processID) override { return CProcessType::CreateProcess(processID); }
    int32_t DeleteProcess(int32_t processID) override { return CProcessType::DeleteProcess(processID); }
    CDSPProcess* NewProcessObject() override { return new TestProcess; }

    int32_t GetTypeID(uint32_t* typeID) override {
        *typeID = id;
        return 0;
    }
    int32_t GetNumInputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetNumOutputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    // Sends request 15 with two recognisable words (the first type only).
    int32_t HandleSelector16() override {
        if (id != kTestGroupTypeID) return 0;
        return gProcessGroup->SendHostRequest15(kTestRequestWordA, kTestRequestWordB);
    }
    // Answers the host reference the group was given.
    int32_t GetProcessNameId(int32_t, void** nameID) override {
        *nameID = gProcessGroup->GetHostReference();
        return 0;
    }

private:
    uint32_t id;
};

class TestGroup : public CDSPProcessGroup {
public:
    int32_t GetIndexedTypeIDs(int32_t index, uint32_t* typeID, uint32_t* productID,
                              uint32_t* manufacturerID) override {
        GetProcessTypeByIndex(static_cast<int16_t>(index))->GetTypeID(typeID);
        *productID = kTestGroupProductID;
        *manufacturerID = kTestGroupManufacturerID;
        return 0;
    }
    int32_t GetProductName(char* name, int32_t maxLength) override {
        static const unsigned char kName[] = "\x0bZarnet Test";
        SetPString(maxLength, kName, reinterpret_cast<unsigned char*>(name));
        return 0;
    }
    void CreateProcessTypes() override {
        AddProcessType(new TestType(kTestGroupAudioSuiteTypeID, 1));
        AddProcessType(new TestType(kTestGroupRealTimeTypeID, 3));
        AddProcessType(new TestType(kTestGroupTypeID, 0));
    }

    // ---- the stand-in processes --------------------------------------------------
    int32_t CreateProcess(uint32_t typeID, int32_t* processID) override {
        if (typeID != kTestGroupTypeID) return CDSPProcessGroup::CreateProcess(typeID, processID);
        *processID = nextProcessID++;
        values[*processID].fill(0);
        return 0;
    }
    int32_t DeleteProcess(uint32_t typeID, int32_t processID) override {
        if (typeID != kTestGroupTypeID) return CDSPProcessGroup::DeleteProcess(typeID, processID);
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
