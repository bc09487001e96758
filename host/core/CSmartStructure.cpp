/*
 * Implements the base record and its fields. Constructing a structure makes it the current one in
 * a global. Each CSmartField constructed afterwards asks that structure to declare it and receives
 * the running byte total as its offset. Declaring only advances that total, and the base's get and
 * set methods keep no values. A field binds to whichever structure was constructed most recently
 * and still exists.
 */
#include "host/core/CSmartStructure.h"

CSmartStructure* gCurrentSmartStructure = nullptr;

// The base constructor runs before the derived record's members, so that record's CSmartField
// members find this structure as the current one.
CSmartStructure::CSmartStructure() { gCurrentSmartStructure = this; }

CSmartStructure::~CSmartStructure() {
    // A field declared later must not find a structure that is gone.
    if (gCurrentSmartStructure == this) gCurrentSmartStructure = nullptr;
}

// Offsets are the running sum of earlier sizes with no alignment: Int, then Byte, then Double
// gives offsets 0, 4 and 5 and a length of 13. A null offset pointer still grows the length.
void CSmartStructure::declare(int32_t* offset, int32_t size) {
    if (offset) *offset = length;
    length += size;
}

// The default argument is ignored; only the kind's size counts.
void CSmartStructure::DeclareInt(int32_t* offset, int32_t) { declare(offset, kSmartIntSize); }
void CSmartStructure::DeclareLong(int32_t* offset, int32_t) { declare(offset, kSmartLongSize); }
void CSmartStructure::DeclareFloat(int32_t* offset, float) { declare(offset, kSmartFloatSize); }
void CSmartStructure::DeclareDouble(int32_t* offset, double) { declare(offset, kSmartDoubleSize); }
void CSmartStructure::DeclareByte(int32_t* offset, uint8_t) { declare(offset, kSmartByteSize); }
void CSmartStructure::DeclarePointer(int32_t* offset) { declare(offset, kSmartPointerSize); }

int32_t CSmartStructure::GetInt(const int32_t*) { return 0; }
int32_t CSmartStructure::GetLong(const int32_t*) { return 0; }
float CSmartStructure::GetFloat(const int32_t*) { return 0.0f; }
double CSmartStructure::GetDouble(const int32_t*) { return 0.0; }
// Byte answers 255 while the others answer zero or null; CSmartField's getters give the same
// answers when the field has no owner.
uint8_t CSmartStructure::GetByte(const int32_t*) { return 255; }
void* CSmartStructure::GetPointer(const int32_t*) { return nullptr; }
void CSmartStructure::SetInt(const int32_t*, int32_t) {}
void CSmartStructure::SetLong(const int32_t*, int32_t) {}
void CSmartStructure::SetFloat(const int32_t*, float) {}
void CSmartStructure::SetDouble(const int32_t*, double) {}
void CSmartStructure::SetByte(const int32_t*, uint8_t) {}
void CSmartStructure::SetPointer(const int32_t*, void*) {}

// With no current structure, the field keeps offset 0 and a null owner, and its setters then do
// nothing.
CSmartField::CSmartField(SmartFieldKind kind) : owner(gCurrentSmartStructure) {
    if (!owner) return;
    switch (kind) {
        case SmartFieldKind::Int: owner->DeclareInt(&offset, 0); break;
        case SmartFieldKind::Long: owner->DeclareLong(&offset, 0); break;
        case SmartFieldKind::Float: owner->DeclareFloat(&offset, 0.0f); break;
        case SmartFieldKind::Double: owner->DeclareDouble(&offset, 0.0); break;
        case SmartFieldKind::Byte: owner->DeclareByte(&offset, 0); break;
        case SmartFieldKind::Pointer: owner->DeclarePointer(&offset); break;
    }
}
