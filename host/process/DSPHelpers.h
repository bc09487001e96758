// Small helpers the DSP-capable group and type share.
#pragma once

#include <algorithm>

#include "host/core/DAEError.h"

namespace dsp_helpers {

// Removes the first entry equal to `item`, if any; a null list is empty.
template <typename List, typename Item>
void eraseFirst(List* list, Item item) {
    if (!list) return;
    const auto found = std::find(list->begin(), list->end(), item);
    if (found != list->end()) list->erase(found);
}

template <typename List, typename Item>
bool contains(const List* list, Item item) {
    return list && std::find(list->begin(), list->end(), item) != list->end();
}

// The answer of `call`; any exception gives -7401.
template <typename Call>
int32_t guarded(Call&& call) {
    try {
        return call();
    } catch (...) {
        return kDAEUnexpected;
    }
}

}  // namespace dsp_helpers
