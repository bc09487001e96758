/*
 * An adaptor plug-in that wraps an IAdaptorProcess and renders it through the process's connection
 * tables. The constructor reads the adapted type's name, port counts, stems and properties, builds
 * port objects, fills the custom data and claims an entry in a fixed table of live adaptors. When
 * the custom data is copied to host storage, that storage address is published into the entry. A
 * render callback finds its adaptor by that address, checks that the host's copy still matches the
 * ports and the process's tables, points each connection at the record's buffers and renders one
 * block. On any mismatch or failure the outputs are sent to the context's fail buffer. The
 * destructor removes the entry, waiting out running callbacks, before the ports are deleted.
 */
#include "host/effect/AdaptorPlugIn.h"

#include <climits>
#include <cstring>
#include <new>
#include <thread>

#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "platform/FourCC.h"

namespace {

using protools::HostConnection;
using protools::RenderWord;
using protools::RTASCustomData;

// Thrown as a plain int when a port cannot be allocated or the live table is full.
constexpr int32_t kAdaptorNoMemory = -9006;
// Property selectors passed to GetAdaptedTypeProperty.
constexpr int32_t kPropertyExtraInput = 5;
constexpr int32_t kPropertyTolerantRender = 38;
constexpr int32_t kPropertyStems = 41;
constexpr int32_t kPropertyHostFrameCount = 48;

// ---- the live adaptors ---------------------------------------------------------
// One entry per live adaptor. A render callback finds its entry by the
// storage address, counts itself in `users`, and checks the address again;
// removal clears the address and then waits until `users` drops to 0. All
// orderings are sequentially consistent, so a callback either sees the
// address gone or is seen by the waiting removal.
struct LiveEntry {
    std::atomic<const void*> storage{nullptr};
    std::atomic<CAdaptorPlugIn*> adaptor{nullptr};
    std::atomic<int32_t> users{0};
};
// A fixed table: when all kCapacity entries hold an adaptor, no further adaptor can be
// constructed.
LiveEntry gLiveEntries[LiveAdaptor::kCapacity];
// Only raised, never lowered, so lookups scan every entry ever used, including freed ones.
std::atomic<int32_t> gLiveEntriesUsed{0};   // entries below this index were used

}  // namespace

LiveAdaptor::LiveAdaptor(const void* storage) {
    // Freed entries hold a null storage, so a null address must not be looked up; it would match
    // them.
    if (!storage) return;
    const int32_t used = gLiveEntriesUsed.load();
    for (int32_t i = 0; i < used; ++i) {
        LiveEntry& candidate = gLiveEntries[i];
        if (candidate.storage.load() != storage) continue;
        // The user is counted before the second check. If removal cleared the address in between,
        // the check fails and the count is undone, so the waiting removal is released.
        candidate.users.fetch_add(1);
        if (candidate.storage.load() == storage) {
            entry = i;
            found = candidate.adaptor.load();
            return;
        }
        candidate.users.fetch_sub(1);
    }
}

LiveAdaptor::~LiveAdaptor() {
    // Releasing the count lets a waiting remove go on.
    if (entry >= 0) gLiveEntries[entry].users.fetch_sub(1);
}

int32_t LiveAdaptor::add(CAdaptorPlugIn* adaptor) {
    for (int32_t i = 0; i < kCapacity; ++i) {
        CAdaptorPlugIn* expected = nullptr;
        // The first entry with no adaptor is claimed. Its storage stays null until publish, so no
        // callback can find it yet.
        if (gLiveEntries[i].adaptor.compare_exchange_strong(expected, adaptor)) {
            if (gLiveEntriesUsed.load() <= i) gLiveEntriesUsed.store(i + 1);
            return i;
        }
    }
    return -1;
}

void LiveAdaptor::publish(int32_t entry, const void* storage) {
    if (entry >= 0 && entry < kCapacity) gLiveEntries[entry].storage.store(storage);
}

void LiveAdaptor::remove(int32_t entry) {
    if (entry < 0 || entry >= kCapacity) return;
    LiveEntry& live = gLiveEntries[entry];
    // Clearing the address first makes new lookups fail; the wait then covers the callbacks
    // already counted in.
    live.storage.store(nullptr);
    while (live.users.load() != 0) std::this_thread::yield();
    // The entry is freed for add only after the last user has left, so no callback still holds
    // this adaptor pointer when the entry is reused.
    live.adaptor.store(nullptr);
}

// ---- the custom data -------------------------------------------------------------

S_RTASP_CustomDataAdmin::S_RTASP_CustomDataAdmin() = default;
S_RTASP_CustomDataAdmin::~S_RTASP_CustomDataAdmin() = default;

void S_RTASP_CustomDataAdmin::CopyToHostStorage() {
    CPlugInData::CopyToHostStorage();
    // Every copy publishes the address again, so storage that has moved replaces the old address
    // that render records are matched against.
    LiveAdaptor::publish(liveEntry, hostStorage);
}

// ---- the adaptor -------------------------------------------------------------------

CAdaptorPlugIn::CAdaptorPlugIn(const protools::PlugInIdentity* identity, IAdaptorProcess* process,
                               HostConnection** inputTable, HostConnection** outputTable,
                               protools::RenderCallback callback)
    : CPlugIn(identity),
      adaptorWorker(this, callback ? callback : DefaultRenderCallback, typeName),
      adapted(process) {
    try {
        unsigned char name[256] = {};
        if (process->GetAdaptedTypeName(name, static_cast<int16_t>(sizeof typeName - 1)) == 0) {
            // The reply is a Pascal string: name[0] is its length, clipped to what typeName can
            // hold besides the terminator.
            const size_t length = name[0] < sizeof typeName - 1 ? name[0] : sizeof typeName - 1;
            std::memcpy(typeName, name + 1, length);
            typeName[length] = '\0';
        } else {
            std::strcpy(typeName, "<unknown>");
        }
        // The tolerant callback is chosen only when the caller supplied none.
        if (!callback && process->GetAdaptedTypeProperty(kPropertyTolerantRender) != 0) {
            adaptorWorker.renderCallback = TolerantRenderCallback;
        }

        int32_t in = process->GetAdaptedNumInputs();
        outputPortCount = process->GetAdaptedNumOutputs();
        const bool stems = process->GetAdaptedTypeProperty(kPropertyStems) != 0;
        if (stems) {
            const int32_t stemCount = process->GetAdaptedNumStems();
            for (int32_t i = 0; i < stemCount; ++i) {
                int32_t info[3] = {1, 0, 0};
                // info starts as {1, 0, 0}, so a successful call that leaves it unchanged counts
                // as an active stem of format 0. Failed calls and inactive stems add nothing.
                if (process->GetAdaptedStemInfo(i, info) != 0 || info[0] == 0) continue;
                const int32_t channels = GetStemFormatChannelCount(info[2]);
                in += channels;
                // Each stem's channels are added to both the input and the output count.
                outputPortCount = static_cast<int16_t>(outputPortCount + channels);
            }
        }
        const int32_t extraInput = process->GetAdaptedTypeProperty(kPropertyExtraInput);
        int32_t useHostFrames = process->GetAdaptedTypeProperty(kPropertyHostFrameCount);
        if (useHostFrames != 0) {
            intptr_t answer = 0;
            FicGestalt(fourCC("vqta"), &answer);
            // The host frame count is used only when the host's gestalt answer is nonzero.
            if (answer == 0) useHostFrames = 0;
        }
        // Example: 2 inputs with 6 stem outputs give 6 inputs.
        if (stems && outputPortCount > in) in = outputPortCount;
        // Any throw from here or from the process calls above reaches the catch, which deletes the
        // ports built so far.
        buildPorts(in, extraInput);
        adaptorWorker.dataBlocks.Add(&customData);

        customData.process.SetPointer(process->AdaptedProcessPart());
        customData.inputConnectionTable.SetPointer(inputTable);
        customData.outputConnectionTable.SetPointer(outputTable);
        customData.inputCount.SetLong(in);
        customData.outputCount.SetLong(outputPortCount);
        customData.extraInputNumber.SetLong(extraInput);
        customData.useHostFrameCount.SetLong(useHostFrames);

        customData.liveEntry = LiveAdaptor::add(this);
        // add returned -1 and claimed nothing, so there is no entry to remove.
        if (customData.liveEntry < 0) throw kAdaptorNoMemory;
    } catch (...) {
        deletePorts();
        throw;
    }
}

void CAdaptorPlugIn::buildPorts(int32_t in, int32_t extraInput) {
    inputPortCount = static_cast<int16_t>(extraInput != 0 ? in + 1 : in);
    for (int32_t i = 0; i < inputPortCount; ++i) {
        const bool extra = extraInput != 0 && i == inputPortCount - 1;
        // Regular inputs are numbered from 1; the extra one takes the property's number. Example:
        // in 2 and extra 5 give three ports numbered 1, 2 and 5.
        auto* port = new (std::nothrow) CPlugInInput(this, extra ? extraInput : i + 1);
        if (!port) throw kAdaptorNoMemory;
        adaptorWorker.inputs.Add(port);
    }
    for (int32_t k = 0; k < outputPortCount; ++k) {
        auto* port = new (std::nothrow) CPlugInOutput(this, 0);
        if (!port) throw kAdaptorNoMemory;
        adaptorWorker.outputs.Add(port);
    }
}

void CAdaptorPlugIn::deletePorts() {
    for (CPlugInInput* port : adaptorWorker.inputs) delete port;
    for (CPlugInOutput* port : adaptorWorker.outputs) delete port;
    // Clearing the lists after deleting makes a repeated call harmless.
    adaptorWorker.inputs.Clear();
    adaptorWorker.outputs.Clear();
}

CAdaptorPlugIn::~CAdaptorPlugIn() {
    // The entry goes first, so no render callback can still be using the process or the ports when
    // they are deleted.
    LiveAdaptor::remove(customData.liveEntry);
    customData.liveEntry = -1;
    deletePorts();
    try {
        Describe();
    } catch (...) {
        // Out of memory for the farewell description: the registry still
        // hears of every deletion below.
    }
}

// ---- render helpers -------------------------------------------------------------------

float* RenderBufferAt(const RenderWord* record, int32_t word) {
    // A record word holds the address of a buffer pointer, not the buffer itself; a null word
    // gives nullptr.
    auto* const* address = reinterpret_cast<float* const*>(record[word]);
    return address ? *address : nullptr;
}

void RedirectOutputs(RenderWord* record, const RenderWord* context, int32_t firstOutputWord, int32_t outputs) {
    auto* replacement = reinterpret_cast<float*>(context[protools::kContextFailBufferWord]);
    for (int32_t k = 0; k < outputs; ++k) {
        auto** address = reinterpret_cast<float**>(record[firstOutputWord + k]);
        // The fail buffer is written into each output's pointer slot; null slots are skipped.
        if (address) *address = replacement;
    }
}

// ---- default render callbacks ----------------------------------------------------------

namespace {

void renderThroughConnections(RenderWord* record, RenderWord* context, bool tolerant) {
    if (!record || !context) return;
    // This is the host storage address that CopyToHostStorage published.
    const auto* storage = reinterpret_cast<const void*>(record[protools::kRenderCustomDataWord]);
    // `live` counts this callback as a user until it returns, so the adaptor cannot be removed
    // during the render.
    const LiveAdaptor live(storage);
    if (!live) return;
    CAdaptorPlugIn* adaptor = live.adaptor();
    IAdaptorProcess* process = adaptor->AdaptedProcess();
    const int32_t ports = adaptor->InputPortCount();
    const int32_t outputs = adaptor->OutputPortCount();
    // Output words follow all input words, the extra input included: with 3 input ports, outputs
    // start 3 words after kRenderFirstPortWord.
    const int32_t firstOutputWord = protools::kRenderFirstPortWord + ports;

    // The host's copy of the values must agree with the ports the record
    // was built for and fit the process's current tables.
    const auto* data = static_cast<const RTASCustomData*>(storage);
    const int32_t inCount = data->inputCount;
    const int32_t outCount = data->outputCount;
    const int32_t extra = data->extraInputNumber;
    HostConnection** inTable = process->AdaptedInputConnections();
    HostConnection** outTable = process->AdaptedOutputConnections();
    const int32_t slots = process->AdaptedConnectionCount();
    // The sum is taken in 64 bits so an inCount near INT32_MAX cannot wrap. Example: inCount 2 and
    // extra 5 give 3, which must equal the port count, and 5 must not exceed the connection slots.
    const int64_t n = static_cast<int64_t>(inCount) + (extra != 0 ? 1 : 0);
    const bool fits = inCount >= 0 && outCount >= 0 && extra >= 0 && n == ports && outCount == outputs &&
                      n <= slots && outCount <= slots && extra <= slots && inTable && outTable &&
                      data->inputConnectionTable == inTable && data->outputConnectionTable == outTable;
    if (!fits) {
        RedirectOutputs(record, context, firstOutputWord, outputs);
        return;
    }
    int32_t frames = protools::kDefaultRenderFrames;
    if (data->useHostFrameCount != 0) {
        const RenderWord hostFrames = context[protools::kContextFramesWord];
        // A host count above INT32_MAX is clamped to INT32_MAX.
        frames = hostFrames > INT32_MAX ? INT32_MAX : static_cast<int32_t>(hostFrames);
    }
    // With no frames, the callback returns without rendering or redirecting.
    if (frames <= 0) return;
    // Tolerant mode needs at least the first output connection, otherwise the block is not
    // rendered at all.
    if (tolerant && (slots < 1 || !outTable[0])) {
        RedirectOutputs(record, context, firstOutputWord, outputs);
        return;
    }

    bool failed = false;
    for (int32_t j = 0; j < inCount && !failed; ++j) {
        HostConnection* connection = inTable[j];
        if (!connection) {
            // In default mode, a missing connection fails the block; in tolerant mode it is
            // skipped.
            failed = !tolerant;
            continue;
        }
        connection->buffer = RenderBufferAt(record, protools::kRenderFirstPortWord + j);
        connection->frames = frames;
    }
    for (int32_t k = 0; k < outCount && !failed; ++k) {
        HostConnection* connection = outTable[k];
        if (!connection) {
            failed = !tolerant;
            continue;
        }
        connection->buffer = RenderBufferAt(record, firstOutputWord + k);
        // Outputs get the frame count only in tolerant mode; default mode leaves them at 0.
        connection->frames = tolerant ? frames : 0;
    }
    if (!failed && extra != 0) {
        // The extra input occupies slot extra - 1 of the input table and is fed from the record
        // word after the regular inputs. Example: extra 5 and inCount 2 put word first + 2 into
        // inTable[4].
        if (HostConnection* connection = inTable[extra - 1]) {
            connection->buffer = RenderBufferAt(record, protools::kRenderFirstPortWord + inCount);
            connection->frames = frames;
        }
    }
    if (!failed) {
        const RenderWord first = tolerant ? context[protools::kContextCountWord] : 0;
        // The context count is used only in tolerant mode, clamped into the int32 range; default
        // mode passes 0.
        int32_t count = first > INT32_MAX ? INT32_MAX : first < INT32_MIN ? INT32_MIN : static_cast<int32_t>(first);
        try {
            // Meters are marked updated whenever the render returns, failed or not. An exception
            // must not leave the callback, so it counts as a failure instead.
            failed = process->RenderAdaptedBlock(&count) != 0;
            process->SetAdaptedMetersUpdated();
        } catch (...) {
            failed = true;
        }
    }
    if (failed) RedirectOutputs(record, context, firstOutputWord, outputs);
}

}  // namespace

void DefaultRenderCallback(RenderWord* record, RenderWord* context) {
    // The strict mode: any missing connection fails the block, and outputs get no frame count.
    renderThroughConnections(record, context, false);
}

void TolerantRenderCallback(RenderWord* record, RenderWord* context) {
    // Missing connections are skipped, and the context's count and frame count are passed on.
    renderThroughConnections(record, context, true);
}
