// Records whose fields are declared at run time. A class derived from
// CSmartStructure lists CSmartField members; each member, constructed after
// the base, declares itself with the structure made last and takes the next
// byte offset in a packed value area (no alignment, no padding). The base's
// typed get and set store nothing (gets answer 0, 0.0, 255 or null); a
// derived record with storage replaces them. Declared on the host's main
// thread, one record at a time.
#pragma once

#include <cstdint>

#include "host/core/CSet.h"

// Field sizes in the value area.
constexpr int32_t kSmartIntSize = 4;
constexpr int32_t kSmartLongSize = 4;   // the host's long: 32 bits
constexpr int32_t kSmartFloatSize = 4;
constexpr int32_t kSmartDoubleSize = 8;
constexpr int32_t kSmartByteSize = 1;
constexpr int32_t kSmartPointerSize = static_cast<int32_t>(sizeof(void*));   // an address

class CSmartStructure {
public:
    CSmartStructure();
    virtual ~CSmartStructure();
    CSmartStructure(const CSmartStructure&) = delete;
    CSmartStructure& operator=(const CSmartStructure&) = delete;

    // Each sets `*offset` to the bytes declared so far and adds the field's
    // size. The default value is not kept.
    virtual void DeclareInt(int32_t* offset, int32_t defaultValue);
    virtual void DeclareLong(int32_t* offset, int32_t defaultValue);
    virtual void DeclareFloat(int32_t* offset, float defaultValue);
    virtual void DeclareDouble(int32_t* offset, double defaultValue);
    virtual void DeclareByte(int32_t* offset, uint8_t defaultValue);

    // Typed access by the address of a field's offset word.
    virtual int32_t GetInt(const int32_t* offset);
    virtual int32_t GetLong(const int32_t* offset);
    virtual float GetFloat(const int32_t* offset);
    virtual double GetDouble(const int32_t* offset);
    virtual uint8_t GetByte(const int32_t* offset);
    virtual void SetInt(const int32_t* offset, int32_t value);
    virtual void SetLong(const int32_t* offset, int32_t value);
    virtual void SetFloat(const int32_t* offset, float value);
    virtual void SetDouble(const int32_t* offset, double value);
    virtual void SetByte(const int32_t* offset, uint8_t value);

    // Our own kind for addresses (a pointer-sized field).
    virtual void DeclarePointer(int32_t* offset);
    virtual void* GetPointer(const int32_t* offset);
    virtual void SetPointer(const int32_t* offset, void* value);

    // Bytes declared so far.
    int32_t Length() const { return length; }

protected:
    CSet<void> members;   // kept for derived records; nothing here fills it
    int32_t length = 0;

private:
    void declare(int32_t* offset, int32_t size);
};

// The smart structure constructed last (null when it is gone).
extern CSmartStructure* gCurrentSmartStructure;

enum class SmartFieldKind { Int, Long, Float, Double, Byte, Pointer };

// One declared field: a member of a record derived from CSmartStructure.
class CSmartField {
public:
    explicit CSmartField(SmartFieldKind kind);
    CSmartField(const CSmartField&) = delete;
    CSmartField& operator=(const CSmartField&) = delete;

    int32_t Offset() const { return offset; }
    CSmartStructure* Owner() const { return owner; }

    int32_t GetInt() const { return owner ? owner->GetInt(&offset) : 0; }
    int32_t GetLong() const { return owner ? owner->GetLong(&offset) : 0; }
    float GetFloat() const { return owner ? owner->GetFloat(&offset) : 0.0f; }
    double GetDouble() const { return owner ? owner->GetDouble(&offset) : 0.0; }
    uint8_t GetByte() const { return owner ? owner->GetByte(&offset) : 255; }
    void* GetPointer() const { return owner ? owner->GetPointer(&offset) : nullptr; }
    void SetInt(int32_t v) { if (owner) owner->SetInt(&offset, v); }
    void SetLong(int32_t v) { if (owner) owner->SetLong(&offset, v); }
    void SetFloat(float v) { if (owner) owner->SetFloat(&offset, v); }
    void SetDouble(double v) { if (owner) owner->SetDouble(&offset, v); }
    void SetByte(uint8_t v) { if (owner) owner->SetByte(&offset, v); }
    void SetPointer(void* v) { if (owner) owner->SetPointer(&offset, v); }

private:
    int32_t offset = 0;
    CSmartStructure* owner;
};
