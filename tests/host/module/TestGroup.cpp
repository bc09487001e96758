// The process group of the test module: one type, a manufacturer name, and
// two operations that show the host's callback and reference arrived.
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
    // Answers the host reference the group was given.
    int32_t GetProcessNameId(uint32_t, int32_t, void** nameID) override {
        *nameID = GetHostReference();
        return 0;
    }
};

}  // namespace

CProcessGroupInterface* createProcessGroupInstance() { return new TestGroup; }
