// The property selectors (host selector 93) that an effect group or an
// effect type answers with 1. Kept ordered; adding a selector twice keeps
// one. Filled while the group and its types are built, read on the host's
// main thread.
#pragma once

#include <cstdint>
#include <set>

class COptionSet {
public:
    void Add(int32_t selector) { selectors_.insert(selector); }
    bool Contains(int32_t selector) const { return selectors_.count(selector) != 0; }
    int32_t Count() const { return static_cast<int32_t>(selectors_.size()); }
    // Ascending order.
    std::set<int32_t>::const_iterator begin() const { return selectors_.begin(); }
    std::set<int32_t>::const_iterator end() const { return selectors_.end(); }

private:
    std::set<int32_t> selectors_;
};
