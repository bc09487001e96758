// Memory Manager handles: relocatable blocks reached through a master
// pointer. Here blocks never move; a handle is the address of the master
// pointer of a HandleBlock (platform/mac/MacTypes.h), so the size
// travels with the handle and another copy of this code can free it.
#pragma once

#include <cstdint>
#include "platform/mac/MacFiles.h"
#include "platform/mac/MacTypes.h"

namespace mac {

constexpr OSErr nilHandleErr = -109;   // a null or foreign handle

// A handle of `size` bytes (uninitialised / zeroed), or nullptr when memory
// runs out or the size is negative; MemError tells which.
Handle NewHandle(int64_t size);
Handle NewHandleClear(int64_t size);
// Frees block and data. A null or foreign handle is ignored (nilHandleErr).
void DisposeHandle(Handle handle);
// Resizes the data, keeping what fits (new bytes uninitialised). A null or
// foreign handle (nilHandleErr), a negative size or no memory (memFullErr)
// leave the handle as it was.
void SetHandleSize(Handle handle, int64_t size);
// The data's size in bytes; 0 for a null or foreign handle.
int64_t GetHandleSize(Handle handle);
// Lock nesting only: blocks never move here.
void HLock(Handle handle);
void HUnlock(Handle handle);
// Result of the last handle call on this thread: 0, memFullErr or nilHandleErr.
OSErr MemError();
// True when `handle` is a live handle made by NewHandle (in any copy).
bool IsValidHandle(Handle handle);

// Test double: the next `count` allocations fail as if memory ran out.
void failNextHandleAllocations(int count);

}  // namespace mac
