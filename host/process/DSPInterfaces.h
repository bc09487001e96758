// The COM-style interfaces the DSP-capable process, group and type present
// to the host's DSP manager, and their interface IDs. The manager calls them
// on the host's main thread. An output pointer the manager passes as null is
// never written through: the operation refuses it (the answer each
// declaration names) and changes nothing.
#pragma once

#include <cstdint>

#include "host/core/DOAUnknown.h"
#include "host/dsp/ProcessDSP.h"

class CDSPProcessType;

// A GUID written as D1-D2-D3-D4 in its usual 16-byte layout: the first
// three fields little-endian, the last eight bytes as written.
constexpr DOA::IID MakeIID(uint32_t d1, uint16_t d2, uint16_t d3, uint64_t d4) {
    DOA::IID iid{};
    for (int i = 0; i < 4; ++i) iid.bytes[i] = static_cast<uint8_t>(d1 >> (8 * i));
    for (int i = 0; i < 2; ++i) iid.bytes[4 + i] = static_cast<uint8_t>(d2 >> (8 * i));
    for (int i = 0; i < 2; ++i) iid.bytes[6 + i] = static_cast<uint8_t>(d3 >> (8 * i));
    for (int i = 0; i < 8; ++i) iid.bytes[8 + i] = static_cast<uint8_t>(d4 >> (8 * (7 - i)));
    return iid;
}

// 297F5760-2366-11D2-817A-0060089A8916 and 297F5761-2366-11D2-817A-0060089A8916.
inline constexpr DOA::IID IID_IProcess = MakeIID(0x297F5760, 0x2366, 0x11D2, 0x817A0060089A8916);
inline constexpr DOA::IID IID_IProcess2 = MakeIID(0x297F5761, 0x2366, 0x11D2, 0x817A0060089A8916);
// E01FF6A0-3865-11D2-B4BE-B87E918E1B5A.
inline constexpr DOA::IID IID_IProcessGroup = MakeIID(0xE01FF6A0, 0x3865, 0x11D2, 0xB4BEB87E918E1B5A);
// 297F5762-2366-11D2-817A-0060089A8916 and 51811C94-80D1-11D3-A4B0-006094EB6D0A.
inline constexpr DOA::IID IID_IProcessType = MakeIID(0x297F5762, 0x2366, 0x11D2, 0x817A0060089A8916);
inline constexpr DOA::IID IID_IProcessType2 = MakeIID(0x51811C94, 0x80D1, 0x11D3, 0xA4B0006094EB6D0A);

// A process the DSP manager can place on a DSP and connect in the engine.
class IProcess2 : public DOA::IUnknown {
public:
    virtual CDSPProcessType* GetDSPType() = 0;                                           // 3
    virtual CProcessDSP* GetDSPObject() = 0;
    // Disconnects the process in the engine and lets its DSP go; 0 or the error.
    virtual int32_t Deactivate() = 0;
    // Places the process on `dsp` and connects it; any failure is answered
    // (-7401 for one that is no host error), none thrown.
    virtual int32_t ActivateWithBarrier(CProcessDSP* dsp) = 0;
    virtual uint8_t IsActive() = 0;
    virtual int32_t GetReservedZero() = 0;                                                // 8
    // The type's answers; 0 without a type or when it fails.
    virtual int32_t QueryTypeForProcess(int32_t value) = 0;
    virtual int32_t QueryTypeFlag() = 0;
    virtual void ClearAssignedDSPRef() = 0;
    virtual int32_t SetAssignedDSPRef(DSPReference reference) = 0;
    virtual DSPReference GetAttachedDSPRef() = 0;                                         // 13
    virtual DSPReference GetAssignedDSPRef() = 0;
    // The engine's precision ('prec'), 0 when the engine gives none.
    virtual int32_t GetEnginePrecision() = 0;                                             // 15

protected:
    ~IProcess2() = default;
};

// The group as the DSP manager sees it. Both operations turn any exception
// into -7401; a null `answer` is refused with -7053 (as is a null `value`
// where code 21 would write it).
class IProcessGroup : public DOA::IUnknown {
public:
    virtual int32_t HandleSelector35(int32_t* answer, char** text) = 0;                 // 3
    virtual int32_t HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) = 0;

protected:
    ~IProcessGroup() = default;
};

// A process type as the DSP manager sees it: it finds, loads and frees DSPs
// and DSP references for its processes.
class IProcessType2 : public DOA::IUnknown {
public:
    // Frees the DSP object when no process uses it; -7401 when that fails.
    virtual int32_t FreeDSPGuarded(CProcessDSP* dsp) = 0;                               // 3
    // A DSP the type's next process fits on, loaded when needed. A host
    // error is answered as it is, any other failure -7401; a null `dsp`: -7053.
    virtual int32_t FindOrLoadDSPGuarded(CProcessDSP** dsp) = 0;
    // The type's name; any failure (a null `name` among them) -7401.
    virtual int32_t GetTypeNameGuarded(int32_t maxLength, char* name) = 0;
    // Gives back a DSP reference no process is assigned to; any failure -7401.
    virtual int32_t ReleaseRefIfUnassigned(DSPReference reference) = 0;
    // A DSP reference with room for the type's next process, allocated when
    // needed; any failure (a null `reference` among them) -7401.
    virtual int32_t FindOrAllocateRef(DSPReference* reference) = 0;
    virtual IProcessGroup* GetProcessGroup() = 0;                                        // 8
    // The type's ID; a null `typeID`: -7053.
    virtual int32_t GetTypeID(uint32_t* typeID) = 0;
    // The group's operations of the same name; any exception -7401, a null
    // `answer` -7053.
    virtual int32_t HandleSelector35(int32_t* answer, char** text) = 0;
    virtual int32_t HandleSelector136(int16_t code, int32_t* answer, int32_t count, uint32_t* value) = 0;  // 11

protected:
    ~IProcessType2() = default;
};
