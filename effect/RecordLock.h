// Holds the effect's record lock for a scope, waiting for it. On a thread
// that holds it already, and when the mutex could not be made, it takes
// nothing and releases nothing.
#pragma once

#include "effect/AZrn.h"

class RecordLock {
public:
    explicit RecordLock(AZrn& effect) : held_(effect.lockRecord() ? &effect : nullptr) {}
    ~RecordLock() {
        if (held_) held_->unlockRecord();
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

private:
    AZrn* held_;
};
