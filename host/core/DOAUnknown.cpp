/*
 * Implements the reference count and the base interface query: a query hands out the object with
 * one more reference, and the final release destroys it.
 */
#include "host/core/DOAUnknown.h"

#include <cstring>

namespace DOA {

bool operator==(REFIID a, REFIID b) { return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0; }

int32_t CUnknown::NondelegatingQueryInterface(REFIID iid, void** object) {
    if (!object) return kNullPointer;
    if (iid == IID_IUnknown) {
        INondelegatingUnknown* self = this;
        *object = self;
        self->NondelegatingAddRef();
        return kNoError;
    }
    *object = nullptr;
    return kNoInterface;
}

uint32_t CUnknown::NondelegatingAddRef() { return static_cast<uint32_t>(++refCount); }

uint32_t CUnknown::NondelegatingRelease() {
    // From the single reference made at construction, one AddRef and then two Releases reach 0 and
    // delete the object, so nothing may use it afterwards.
    if (--refCount == 0) {
        delete this;
        return 0;
    }
    return static_cast<uint32_t>(refCount);
}

int32_t CUnknown::GetInterface(IUnknown* face, void** object) {
    if (!object) return kNullPointer;
    *object = face;
    if (face) face->AddRef();
    return kNoError;
}

}  // namespace DOA
