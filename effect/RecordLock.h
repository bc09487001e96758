// Holds the effect's lock around a whole-record change (chunk load, legacy
// import); takes nothing when the mutex could not be made.
#pragma once

#include <pthread.h>

#include "effect/AZrn.h"

class RecordLock {
public:
    explicit RecordLock(ZrnLock* lock)
        : lock_(lock != nullptr && lock->initResult == 0 ? lock : nullptr) {
        if (lock_) pthread_mutex_lock(&lock_->mutex);
    }
    ~RecordLock() {
        if (lock_) pthread_mutex_unlock(&lock_->mutex);
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

private:
    ZrnLock* lock_;
};
