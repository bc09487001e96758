/*
 * Implements the table routines the effect processes share. Each table is an array of host
 * connection-record pointers indexed by port - 1, and the table pointer and the 1-based range are
 * checked before any slot is read or written. It also fills and checks the one accepted connection
 * format and copies settings from an input to the connected outputs. Adaptor questions are
 * forwarded to the process or its type, with their out-parameters turned into return values.
 */
#include "host/effect/EffectConnections.h"

#include <new>

#include "host/core/DAEError.h"
#include "host/process/ProcessType.h"
#include "host/effect/EffectProcess.h"

using protools::HostConnection;

namespace {

constexpr int32_t kInputTaken = -7100;
constexpr int32_t kOutputTaken = -7101;
constexpr int32_t kBadFormat = -7104;
constexpr int32_t kBadPort = -7106;
constexpr int32_t kNotConnected = -7107;
constexpr int32_t kAdaptorNoMemory = -9006;
constexpr float kDefaultRate = 44100.0f;

bool inTable(int32_t port, int32_t slots) { return port >= 1 && port <= slots; }

int32_t setConnection(int32_t port, HostConnection* connection, HostConnection** table, int32_t slots,
                      int32_t taken) {
    // Example: port 3 with 2 slots answers -7106. Port 1 holding a record, given a non-null
    // connection, answers the taken code. A null connection always stores null, which clears the
    // slot.
    if (!table || !inTable(port, slots)) return kBadPort;
    HostConnection*& slot = table[port - 1];
    if (slot && connection) return taken;
    slot = connection;
    return kDAENoErr;
}

}  // namespace

// ---- connection tables ----------------------------------------------------------------------

void ClearConnectionTable(HostConnection** inputs, HostConnection** outputs, int32_t inputSlots,
                          int32_t outputSlots) {
    // A null table is skipped, so one direction can be cleared on its own.
    for (int32_t i = 0; outputs && i < outputSlots; ++i) outputs[i] = nullptr;
    for (int32_t i = 0; inputs && i < inputSlots; ++i) inputs[i] = nullptr;
}

int32_t IsConnectionFree(int32_t port, uint8_t* free, HostConnection** table, int32_t slots) {
    // A port out of range or a null table reads as not free rather than as an error.
    if (free) *free = table && inTable(port, slots) && !table[port - 1];
    return kDAENoErr;
}

int32_t IsConnectionUsed(int32_t port, uint8_t* used, HostConnection** table, int32_t slots) {
    if (!table || !inTable(port, slots)) return kBadPort;
    if (used) *used = table[port - 1] != nullptr;
    return kDAENoErr;
}

int32_t RemoveConnection(int32_t port, HostConnection** table, int32_t slots) {
    if (!table || !inTable(port, slots)) return kBadPort;
    // An empty slot is an error here, unlike setConnection with a null record, which clears it
    // without complaint.
    if (!table[port - 1]) return kNotConnected;
    table[port - 1] = nullptr;
    return kDAENoErr;
}

int32_t SetInputConnection(int32_t port, HostConnection* connection, HostConnection** table, int32_t slots) {
    return setConnection(port, connection, table, slots, kInputTaken);
}

int32_t SetOutputConnection(int32_t port, HostConnection* connection, HostConnection** table, int32_t slots) {
    return setConnection(port, connection, table, slots, kOutputTaken);
}

int32_t GetDefaultConnectionFormat(int16_t, int16_t, char* format) {
    if (!format) return kDAENilValue;
    auto* record = reinterpret_cast<protools::SFicConnectionFormat*>(format);
    record->field2 = 1;
    record->field4 = 2;
    record->field6 = 1;
    record->sampleRate = kDefaultRate;
    return kDAENoErr;
}

int32_t CheckConnectionFormat(int16_t, int16_t, char* format) {
    if (!format) return kBadFormat;
    const auto* record = reinterpret_cast<const protools::SFicConnectionFormat*>(format);
    // Only these three fields and a non-zero rate are checked; the two 16-bit arguments and the
    // other bytes play no part.
    const bool ok = record->field2 == 1 && record->field4 == 2 && record->field6 == 1 && record->sampleRate != 0.0f;
    return ok ? kDAENoErr : kBadFormat;
}

int32_t PropagateConnectionSettings(const HostConnection* input, HostConnection** outputs, int32_t slots) {
    // With no input or no table there is nothing to copy, and the call still answers success.
    if (!input || !outputs) return kDAENoErr;
    for (int32_t k = 0; k < slots; ++k) {
        if (!outputs[k]) continue;
        outputs[k]->setting1 = input->setting1;
        outputs[k]->setting2 = input->setting2;
    }
    return kDAENoErr;
}

// ---- shared answers -------------------------------------------------------------------------

bool IsMasterBypassControl(CEffectProcess& process, int32_t index) {
    int32_t bypassControl = 0;
    // The result is ignored. If the process leaves bypassControl untouched, index 0 counts as the
    // bypass control.
    process.GetMasterBypassControl(&bypassControl);
    return index == bypassControl;
}

int32_t AdaptedTypeName(CProcessType* type, unsigned char* name, int16_t room) {
    if (!type) return kDAENilValue;
    char pascal[256] = {};
    const int32_t r = type->GetTypeName(room, pascal);
    // Copies the length byte plus that many characters, up to 256 bytes, so `name` must hold them
    // whatever `room` says.
    if (r == kDAENoErr) std::memcpy(name, pascal, static_cast<size_t>(static_cast<uint8_t>(pascal[0])) + 1);
    return r;
}

int32_t AdaptedTypeProperty(CProcessType* type, int32_t selector) {
    int32_t value = 0;
    // The type's result is dropped, so a property it does not write stays 0.
    if (type) type->GetProperty(selector, &value);
    return value;
}

int32_t AdaptedNumStems(CEffectProcess& process) {
    int32_t count = 0;
    process.GetNumStems(&count);
    return count;
}

int32_t AdaptedStemInfo(CEffectProcess& process, int32_t index, int32_t words[3]) {
    // The record starts as the caller's words, so a stem the process leaves
    // unread keeps the caller's present flag and an empty stem clears it.
    protools::SFicPlugInStemInfo info{};
    info.kind = words[0];
    info.firstChannel = words[1];
    info.secondValue = words[2];
    const int32_t r = process.GetStemInfo(index, &info);
    words[0] = info.kind;
    words[1] = info.firstChannel;
    words[2] = info.secondValue;
    return r;
}

int32_t MakeAdaptor(std::unique_ptr<CAdaptorPlugIn>& adaptor, const protools::PlugInIdentity& identity,
                    IAdaptorProcess* process, HostConnection** inputs, HostConnection** outputs,
                    protools::RenderCallback callback) {
    CAdaptorPlugIn* made = nullptr;
    try {
        // nothrow new answers null only for a failed allocation. A constructor that throws an
        // int32_t code is caught below; any other exception reaches the caller.
        made = new (std::nothrow) CAdaptorPlugIn(&identity, process, inputs, outputs, callback);
    } catch (int32_t code) {
        return code;
    }
    if (!made) return kAdaptorNoMemory;
    // Reset happens only after success, so a failure keeps the previous adaptor, while a success
    // destroys it.
    adaptor.reset(made);
    adaptor->Describe();
    return kDAENoErr;
}
