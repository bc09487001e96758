/*
 * Backs each handle with a separately allocated header holding the master pointer, size, magic and
 * lock count, and a data block that the master pointer points at. Every public call resolves the
 * handle through blockOf, which accepts it only when the magic matches. Each call records its
 * outcome in the per-thread lastMemError that MemError reports. A shared countdown lets tests
 * force the next allocations to fail.
 */
#include "platform/mac/MacHandles.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace mac {

namespace {

// Kept per thread, so one thread's calls do not overwrite another's result.
thread_local OSErr lastMemError = 0;
std::atomic<int> failingAllocations{0};

// Takes one failure off the countdown only while it is positive. A failed exchange reloads left
// and retries, so two threads never consume the same failure.
bool allocationFails() {
    int left = failingAllocations.load(std::memory_order_relaxed);
    while (left > 0) {
        if (failingAllocations.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
}

HandleBlock* blockOf(Handle handle) {
    if (!handle) return nullptr;
    // The handle is the address of the block's master field, so this cast lands on the block only
    // while master is its first field.
    auto* block = reinterpret_cast<HandleBlock*>(handle);
    return block->magic == kHandleMagic ? block : nullptr;
}

Handle allocate(int64_t size, bool clear) {
    lastMemError = 0;
    // Checked before the countdown, so a negative size does not use up a forced failure.
    if (size < 0) {
        lastMemError = static_cast<OSErr>(memFullErr);
        return nullptr;
    }
    if (allocationFails()) {
        lastMemError = static_cast<OSErr>(memFullErr);
        return nullptr;
    }
    auto* block = static_cast<HandleBlock*>(std::malloc(sizeof(HandleBlock)));
    // A zero size still allocates one byte so that master is never null, while size records 0.
    const size_t bytes = size > 0 ? static_cast<size_t>(size) : 1;
    char* data = block ? static_cast<char*>(clear ? std::calloc(1, bytes) : std::malloc(bytes)) : nullptr;
    if (!data) {
        // The header is freed when the data cannot be allocated, so a memFullErr leaves nothing
        // allocated.
        std::free(block);
        lastMemError = static_cast<OSErr>(memFullErr);
        return nullptr;
    }
    block->master = data;
    block->size = static_cast<uint64_t>(size);
    block->magic = kHandleMagic;
    block->lockCount = 0;
    return &block->master;
}

}  // namespace

Handle NewHandle(int64_t size) { return allocate(size, false); }
Handle NewHandleClear(int64_t size) { return allocate(size, true); }

void DisposeHandle(Handle handle) {
    HandleBlock* block = blockOf(handle);
    lastMemError = block ? 0 : nilHandleErr;
    if (!block) return;
    block->magic = 0;
    std::free(block->master);
    std::free(block);
}

void SetHandleSize(Handle handle, int64_t size) {
    HandleBlock* block = blockOf(handle);
    lastMemError = block ? 0 : nilHandleErr;
    if (!block) return;
    if (size < 0 || allocationFails()) {
        lastMemError = static_cast<OSErr>(memFullErr);
        return;
    }
    // When realloc fails it leaves the old data in place, so the handle keeps its old contents and
    // size.
    char* data = static_cast<char*>(std::realloc(block->master, size > 0 ? static_cast<size_t>(size) : 1));
    if (!data) {
        lastMemError = static_cast<OSErr>(memFullErr);
        return;
    }
    block->master = data;
    block->size = static_cast<uint64_t>(size);
}

int64_t GetHandleSize(Handle handle) {
    HandleBlock* block = blockOf(handle);
    lastMemError = block ? 0 : nilHandleErr;
    return block ? static_cast<int64_t>(block->size) : 0;
}

void HLock(Handle handle) {
    HandleBlock* block = blockOf(handle);
    lastMemError = block ? 0 : nilHandleErr;
    if (block) ++block->lockCount;
}

void HUnlock(Handle handle) {
    HandleBlock* block = blockOf(handle);
    lastMemError = block ? 0 : nilHandleErr;
    // Unlocking a handle that is not locked leaves the count at 0.
    if (block && block->lockCount > 0) --block->lockCount;
}

OSErr MemError() { return lastMemError; }

bool IsValidHandle(Handle handle) { return blockOf(handle) != nullptr; }

void failNextHandleAllocations(int count) {
    // A negative count is stored as 0. NewHandle, NewHandleClear and SetHandleSize all draw on
    // this count.
    failingAllocations.store(count > 0 ? count : 0, std::memory_order_relaxed);
}

}  // namespace mac
