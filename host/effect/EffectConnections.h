// What the real-time and the offline effect processes share about the
// host's connection records: the table routines (one table per direction,
// one slot per port number, index = port - 1), the one connection format
// both take, and the answers a host adaptor asks of an effect process and
// its type. CEffectConnectedProcess builds its port operations on them.
//
// Host main thread; nothing here locks.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "host/effect/AdaptorPlugIn.h"
#include "platform/protools/ProToolsAbi.h"

class CEffectProcess;
class CProcessType;

// ---- connection tables --------------------------------------------------------------------
// Port numbers are 1-based, `slots` is a table's length; results are host
// error codes (0 success).
void ClearConnectionTable(protools::HostConnection** inputs, protools::HostConnection** outputs, int32_t inputSlots,
                          int32_t outputSlots);
// `free` := the port is in range and its slot empty. Always 0.
int32_t IsConnectionFree(int32_t port, uint8_t* free, protools::HostConnection** table, int32_t slots);
// -7106 outside the table (flag untouched); else `used` := slot not empty.
int32_t IsConnectionUsed(int32_t port, uint8_t* used, protools::HostConnection** table, int32_t slots);
// -7106 outside the table, -7107 for an empty slot; else the slot is cleared.
int32_t RemoveConnection(int32_t port, protools::HostConnection** table, int32_t slots);
// -7106 outside the table; -7100 (inputs) or -7101 (outputs) when the slot
// is taken and `connection` is not null. A null connection clears the slot.
int32_t SetInputConnection(int32_t port, protools::HostConnection* connection, protools::HostConnection** table,
                           int32_t slots);
int32_t SetOutputConnection(int32_t port, protools::HostConnection* connection, protools::HostConnection** table,
                            int32_t slots);
// The one format the effect processes take: 1, 2, 1 at 44100 Hz. The two
// 16-bit arguments are not used; bytes 0 and 1 of the record are left.
int32_t GetDefaultConnectionFormat(int16_t a, int16_t b, char* format);
// 0 for 1, 2, 1 with a non-zero rate; else -7104.
int32_t CheckConnectionFormat(int16_t a, int16_t b, char* format);
// Copies the input's two setting words to every connected output among the
// first `slots`. Always 0.
int32_t PropagateConnectionSettings(const protools::HostConnection* input, protools::HostConnection** outputs,
                                    int32_t slots);

// ---- shared answers -------------------------------------------------------------------------
// True when `index` is the process's master bypass control.
bool IsMasterBypassControl(CEffectProcess& process, int32_t index);

// Plug-in string 5: the length-prefixed `text` is handed to `hook` as a C
// string (up to 255 characters) that the hook may rewrite in place, then
// stored back length-prefixed. Answers the hook's result.
template <typename Hook>
int32_t RewritePluginString5(uint8_t* text, Hook hook) {
    char plain[256];
    std::memcpy(plain, text + 1, text[0]);
    plain[text[0]] = '\0';
    const int32_t result = hook(plain);
    plain[255] = '\0';
    const size_t length = std::strlen(plain);
    text[0] = static_cast<uint8_t>(length);
    std::memcpy(text + 1, plain, length);
    return result;
}

// What an adaptor asks of the process's type (IAdaptorProcess), for an
// effect process: its type's name and properties, its stems.
// `type` is the process's type (null: -7053 for the name, 0 for properties).
int32_t AdaptedTypeName(CProcessType* type, unsigned char* name, int16_t room);
int32_t AdaptedTypeProperty(CProcessType* type, int32_t selector);
int32_t AdaptedNumStems(CEffectProcess& process);
// Stem `index` (0-based, as the process counts its stems): `words` go in as
// the record's kind, first channel and second value and come back as the
// process left them; the process's result.
int32_t AdaptedStemInfo(CEffectProcess& process, int32_t index, int32_t words[3]);

// Builds an adaptor for `process` over its two tables and describes it to
// the host; `adaptor` takes it. 0, -9006 without an object, or the 32-bit
// error code building it threw (`adaptor` is then left as it was).
int32_t MakeAdaptor(std::unique_ptr<CAdaptorPlugIn>& adaptor, const protools::PlugInIdentity& identity,
                    IAdaptorProcess* process, protools::HostConnection** inputs, protools::HostConnection** outputs,
                    protools::RenderCallback callback);
