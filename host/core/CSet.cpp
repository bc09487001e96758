#include "host/core/CSet.h"

#include "host/core/FrameworkUtilities.h"

CSetStatistic gCSetStatistic = {"Maximum # of CSet<T>", 0};
int32_t gCSetLiveCount = 0;

void ResetCSetStatistic() { gCSetStatistic.maximum = 0; }

namespace {
// The statistic starts at 0 with each load of the module.
[[maybe_unused]] const bool gCSetStatisticTeardown = RegisterUnloadTeardown(&ResetCSetStatistic);
}  // namespace

namespace cset_detail {

void countConstruction() {
    ++gCSetLiveCount;
    if (gCSetLiveCount > 0 && static_cast<uint32_t>(gCSetLiveCount) > gCSetStatistic.maximum) {
        gCSetStatistic.maximum = static_cast<uint32_t>(gCSetLiveCount);
    }
}

void countDestruction() { --gCSetLiveCount; }

}  // namespace cset_detail
