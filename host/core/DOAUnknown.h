// COM-style reference counting and interface queries, in the manner of COM
// aggregation: an object's interface faces forward QueryInterface, AddRef
// and Release to an outer unknown's nondelegating operations. The count is
// a plain integer: an object is used on one thread at a time.
#pragma once

#include <cstdint>

namespace DOA {

// A 16-byte interface ID, compared byte for byte.
struct IID {
    uint8_t bytes[16];
};
using REFIID = const IID&;

bool operator==(REFIID a, REFIID b);

// 00000000-0000-0000-C000-000000000046
inline constexpr IID IID_IUnknown = {{0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

constexpr int32_t kNoError = 0;
constexpr int32_t kNoInterface = static_cast<int32_t>(0x80004002u);
constexpr int32_t kNullPointer = static_cast<int32_t>(0x80004003u);

class IUnknown {
public:
    virtual int32_t QueryInterface(REFIID iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

class INondelegatingUnknown {
public:
    virtual int32_t NondelegatingQueryInterface(REFIID iid, void** object) = 0;
    virtual uint32_t NondelegatingAddRef() = 0;
    virtual uint32_t NondelegatingRelease() = 0;

protected:
    ~INondelegatingUnknown() = default;
};

// The reference-counted base. Made with one reference, owned by its maker;
// the last release deletes it.
class CUnknown : public INondelegatingUnknown {
public:
    CUnknown() : refCount(1), outerUnknown(this) {}
    CUnknown(const CUnknown&) = delete;
    CUnknown& operator=(const CUnknown&) = delete;

    // Answers IID_IUnknown with the object itself (one more reference);
    // any other ID: null and kNoInterface. A null out pointer: kNullPointer.
    // Subclasses test their own IDs first and pass the rest here.
    int32_t NondelegatingQueryInterface(REFIID iid, void** object) override;
    uint32_t NondelegatingAddRef() override;
    // Deletes the object when the count reaches 0 (and answers 0).
    uint32_t NondelegatingRelease() override;
    virtual ~CUnknown() = default;

    // Hands out `face` (one more reference through its AddRef); 0.
    static int32_t GetInterface(IUnknown* face, void** object);

    int32_t RefCount() const { return refCount; }
    INondelegatingUnknown* OuterUnknown() const { return outerUnknown; }

private:
    int32_t refCount;
    INondelegatingUnknown* outerUnknown;
};

}  // namespace DOA
