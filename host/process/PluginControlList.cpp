/*
 * Implements appending, 1-based lookup and disposal over a vector of control pointers the list
 * owns.
 */
#include "host/process/PluginControlList.h"

#include "host/core/DAEError.h"
#include "host/process/PluginControls.h"

void CPluginControlList::Add(CPluginControl* control) {
    ThrowIfNil(control);
    controls_.push_back(control);
}

CPluginControl* CPluginControlList::Get(int32_t index) const {
    if (!IsValidIndex(index)) throw CDAEError(kBadIndex);
    // Index 1 is element 0.
    return controls_[static_cast<size_t>(index) - 1];
}

void CPluginControlList::Dispose() {
    for (CPluginControl* control : controls_) delete control;
    controls_.clear();
    controls_.shrink_to_fit();
}
