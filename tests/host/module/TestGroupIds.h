// What the test module's group answers, shared with the tests that load it.
#pragma once

#include <cstdint>

#include "platform/FourCC.h"

// The type of key 0, listed from the start, and those of keys 1 and 3.
constexpr uint32_t kTestGroupTypeID = fourCC("ZtTy");
constexpr uint32_t kTestGroupAudioSuiteTypeID = fourCC("ZtAS");
constexpr uint32_t kTestGroupRealTimeTypeID = fourCC("ZtRT");
constexpr uint32_t kTestGroupProductID = fourCC("ZtPr");
constexpr uint32_t kTestGroupManufacturerID = fourCC("Zrnt");
constexpr intptr_t kTestRequestWordA = 0x1234;
constexpr intptr_t kTestRequestWordB = -2;
// Each process of the test group has this many controls; its automation
// name IDs (index 0: the process's own) are these.
constexpr int32_t kTestGroupControls = 3;
constexpr int32_t testGroupNameID(int32_t processID, int32_t index) { return 1000 * processID + index; }
