// The controls of one process, in the order the process added them. The
// host names controls by 1-based index; the list owns its controls and
// deletes them when it is disposed (or destroyed).
#pragma once

#include <cstdint>
#include <vector>

class CPluginControl;

class CPluginControlList {
public:
    // Host error code for an index outside 1..Count().
    static constexpr int32_t kBadIndex = -7300;

    CPluginControlList() = default;
    CPluginControlList(const CPluginControlList&) = delete;
    CPluginControlList& operator=(const CPluginControlList&) = delete;
    ~CPluginControlList() { Dispose(); }

    // Starts the list empty (deleting whatever it held).
    void Init() { Dispose(); }
    // Appends `control` and takes it over; null throws CDAEError(-7053) and
    // leaves the list as it was. A failed allocation leaves it with the caller.
    void Add(CPluginControl* control);
    int32_t Count() const { return static_cast<int32_t>(controls_.size()); }
    bool IsValidIndex(int32_t index) const { return index >= 1 && index <= Count(); }
    // The control at 1-based `index`; outside 1..Count() throws CDAEError(-7300).
    CPluginControl* Get(int32_t index) const;
    // Deletes every control and frees the storage; the list is empty after.
    void Dispose();

private:
    std::vector<CPluginControl*> controls_;
};
