// The process group of the test module: one type, a manufacturer name, two
// operations that show the host's callback and reference arrived, and
// processes with kTestGroupControls controls each whose automation names are
// testGroupNameID(process, index) (index 0: the process), so the host's
// automation can find and set them.
#include <array>
#include <map>

#include "host/core/PlugInEntry.h"
#include "host/core/ProcessGroupInterface.h"
#include "platform/FourCC.h"
#include "tests/host/module/TestGroupIds.h"

namespace {

class TestGroup : public CProcessGroupInterface {
public:
    int32_t GetIndexedTypeIDs(int32_t index, uint32_t* typeID, uint32_t* productID,
                              uint32_t* manufacturerID) override {
        if (index != 1) return -7125;
        *typeID = kTestGroupTypeID;
        *productID = kTestGroupProductID;
        *manufacturerID = kTestGroupManufacturerID;
        return 0;
    }
    int32_t CountTypes(int16_t* count) override {
        *count = 1;
        return 0;
    }
    // Sends request 15 with two recognisable words.
    int32_t HandleSelector16() override { return SendHostRequest15(kTestRequestWordA, kTestRequestWordB); }
    // Process 0 stands for the group: it answers the host reference the
    // group was given.
    int32_t GetProcessNameId(uint32_t, int32_t processID, void** nameID) override {
        if (processID == 0) {
            *nameID = GetHostReference();
            return 0;
        }
        return GetControlNameId(kTestGroupTypeID, processID, 0, nameID);
    }

    int32_t CreateProcess(uint32_t typeID, int32_t* processID) override {
        if (typeID != kTestGroupTypeID) return -7125;
        *processID = nextProcessID++;
        values[*processID].fill(0);
        return 0;
    }
    int32_t DeleteProcess(uint32_t, int32_t processID) override { return values.erase(processID) ? 0 : -7126; }
    int32_t GetNumControls(uint32_t, int32_t processID, int16_t* count) override {
        if (!values.count(processID)) return -7126;
        *count = kTestGroupControls;
        return 0;
    }
    int32_t GetControlNameId(uint32_t, int32_t processID, int32_t index, void** nameID) override {
        if (!values.count(processID) || index < 0 || index > kTestGroupControls) return -7126;
        *nameID = reinterpret_cast<void*>(static_cast<intptr_t>(testGroupNameID(processID, index)));
        return 0;
    }
    int32_t GetControlValue(uint32_t, int32_t processID, int32_t index, int32_t* value) override {
        if (!validControl(processID, index)) return -7126;
        *value = values[processID][static_cast<size_t>(index - 1)];
        return 0;
    }
    int32_t ApplyControlValue(uint32_t, int32_t processID, int32_t index, int32_t value) override {
        if (!validControl(processID, index)) return -7126;
        values[processID][static_cast<size_t>(index - 1)] = value;
        return 0;
    }

private:
    bool validControl(int32_t processID, int32_t index) const {
        return values.count(processID) && index >= 1 && index <= kTestGroupControls;
    }

    int32_t nextProcessID = 1;
    std::map<int32_t, std::array<int32_t, kTestGroupControls>> values;
};

}  // namespace

CProcessGroupInterface* createProcessGroupInstance() { return new TestGroup; }
