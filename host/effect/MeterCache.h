// A process's meters as the host polls them. The host asks for meter values
// and the clip state one question at a time; the cache refreshes all meters
// from the process at most once every two ticks, so one polling pass costs
// one refresh. A real-time (RTAS) process is refreshed only after its render
// has run since the last refresh; until then the held values are served.
//
// Each meter remembers which reader caused its last refresh. When another
// reader refreshes and the new value is lower than the one held, that reader
// is shown the held value once, so a peak one reader saw is not lost to the
// next.
//
// Reads run on the host's main thread; the render thread only raises the
// meters-updated flag (CMetersUpdatedFlag). Nothing here locks.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// Raised by the render after every block, taken (read and cleared in one
// step) by the meter cache when it refreshes, so a block rendered while the
// cache reads is never lost.
class CMetersUpdatedFlag {
public:
    // Render thread; never blocks or allocates.
    void Set() { flag_.store(true, std::memory_order_release); }
    // Main thread: whether a block was rendered since the last Take.
    bool Take() { return flag_.exchange(false, std::memory_order_acq_rel); }
    bool Peek() const { return flag_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> flag_{false};
};

// What the cache asks of the process whose meters it serves.
class IMeterSource {
public:
    // The key of the process's type (1 AudioSuite, 3 RTAS); false when the
    // process has no type yet (the cache then keeps the key it has).
    virtual bool GetMeterTypeKey(int32_t* key) = 0;
    // Fresh readings: `count` values and clip flags (count may be 0 and the
    // arrays null). Main thread.
    virtual void UpdateMeters(int32_t* values, uint8_t* clips, int32_t count) = 0;
    // Takes the meters-updated flag (see CMetersUpdatedFlag::Take).
    virtual bool TakeMetersUpdated() = 0;

protected:
    ~IMeterSource() = default;
};

class CMeterCache {
public:
    // The reader ID an effect process reads with.
    static constexpr int8_t kProcessReader = 101;
    // ReadMeters' index for "every meter".
    static constexpr int32_t kAllMeters = -1;

    struct Meter {
        std::string name;
        char kind = 0;        // what CountMetersOfType and FindMeterOfType match
        char typeCode = 0;    // what the host is told the meter's type is
        int32_t held = 0;     // value of the last refresh
        int8_t lastReader = 0;
        uint8_t clip = 0;
    };

    CMeterCache() = default;
    CMeterCache(const CMeterCache&) = delete;
    CMeterCache& operator=(const CMeterCache&) = delete;

    // Binds the cache to its process and takes the process's type key.
    void SetProcess(IMeterSource* source);
    // Appends a meter (a process sets its meters up before the host reads).
    void AddMeter(const std::string& name, char kind, char typeCode);

    int32_t GetNumMeters() const { return static_cast<int32_t>(meters_.size()); }
    // The meter at 1-based `index`; null outside 1..GetNumMeters().
    const Meter* GetMeter(int32_t index) const;
    int32_t CountMetersOfType(char kind) const;
    // 1-based index of the n-th meter (n from 1) of that kind; 0 when fewer.
    int32_t FindMeterOfType(char kind, int32_t n) const;
    int32_t TypeKey() const { return typeKey_; }

    // Reads the meters for `reader` through the caller's arrays of `count`
    // entries (the process's meter slots; meters beyond them are served from
    // what they hold and never refreshed).
    // - clear: the process refreshes into the arrays, then every held value
    //   and clip is zeroed; `index` and `out` are not used.
    // - index kAllMeters: the arrays receive every meter's value and clip.
    // - index n (1-based): *out receives meter n's value. An index outside
    //   1..GetNumMeters() gives 0 and reads nothing.
    void ReadMeters(int8_t reader, int32_t* values, uint8_t* clips, int32_t count, int32_t index,
                    int32_t* out, bool clear);

private:
    bool refreshDue(uint32_t now);

    uint32_t lastTick_ = 0;
    IMeterSource* source_ = nullptr;
    int32_t typeKey_ = 0;
    std::vector<Meter> meters_;
};
