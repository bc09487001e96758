// The plug-in object that presents one effect process to the host's object
// registry: its ports, one worker with the render callback, and a custom
// data block the host and the render callbacks read (RTASCustomData).
//
// The adaptor reaches its process and the process's type only through
// IAdaptorProcess, which the effect processes implement.
#pragma once

#include <atomic>
#include <cstdint>

#include "host/effect/PlugInObjects.h"
#include "platform/protools/ProToolsAbi.h"

class CProcess;

// What an adaptor needs of the process it presents, and of that process's
// type. Main-thread operations, except the two marked for the render thread.
class IAdaptorProcess {
public:
    // The process's CProcess part, shared with the host as the custom
    // data's `process` word.
    virtual CProcess* AdaptedProcessPart() = 0;
    // The type's name, length-prefixed, into `name` (room for `room`
    // characters and the length byte); a host error code.
    virtual int32_t GetAdaptedTypeName(unsigned char* name, int16_t room) = 0;
    // A property of the type (options 5, 38, 41, 48); 0 when it has none.
    virtual int32_t GetAdaptedTypeProperty(int32_t selector) = 0;
    virtual int16_t GetAdaptedNumInputs() = 0;
    virtual int16_t GetAdaptedNumOutputs() = 0;
    // Stems of the process as its type counts them. GetAdaptedStemInfo
    // fills three words (a present flag, then the type's words; the stem
    // format is the third) and answers a host error code.
    virtual int32_t GetAdaptedNumStems() = 0;
    virtual int32_t GetAdaptedStemInfo(int32_t index, int32_t words[3]) = 0;
    // The connection tables (index = port number - 1) and their slot count;
    // null tables while the process is not initialised.
    virtual protools::HostConnection** AdaptedInputConnections() = 0;
    virtual protools::HostConnection** AdaptedOutputConnections() = 0;
    virtual int32_t AdaptedConnectionCount() = 0;
    // Render thread: render the block the connections describe (the
    // process's selector-105 operation); `count` in and out. A host error
    // code; may throw.
    virtual int32_t RenderAdaptedBlock(int32_t* count) = 0;
    // Render thread: a block was rendered (the meters may refresh).
    virtual void SetAdaptedMetersUpdated() = 0;

protected:
    ~IAdaptorProcess() = default;
};

// The custom data block: three addresses and four counts, laid out as
// protools::RTASCustomData.
class S_RTASP_CustomDataAdmin : public CPlugInData {
public:
    S_RTASP_CustomDataAdmin();
    ~S_RTASP_CustomDataAdmin() override;

    // Also tells the render callbacks where the host keeps the values.
    void CopyToHostStorage() override;

    CSmartField process{SmartFieldKind::Pointer};
    CSmartField inputConnectionTable{SmartFieldKind::Pointer};
    CSmartField outputConnectionTable{SmartFieldKind::Pointer};
    CSmartField inputCount{SmartFieldKind::Long};
    CSmartField outputCount{SmartFieldKind::Long};
    CSmartField extraInputNumber{SmartFieldKind::Long};
    CSmartField useHostFrameCount{SmartFieldKind::Long};

    // The adaptor's entry among the live ones (-1 while none).
    int32_t liveEntry = -1;
};

class CAdaptorPlugIn : public CPlugIn {
public:
    // Builds the ports from the process's channels and its type's extra
    // input and stems, the worker (with `callback`, or a default callback
    // when null) and the custom data. A port that cannot be made throws the
    // 32-bit error -9006 (int32_t), as does a full table of live adaptors.
    CAdaptorPlugIn(const protools::PlugInIdentity* identity, IAdaptorProcess* process,
                   protools::HostConnection** inputTable, protools::HostConnection** outputTable,
                   protools::RenderCallback callback);
    // Deletes the ports, describes the plug-in without them, then leaves
    // the registry with the worker and the custom data. Waits for a render
    // callback that is using this adaptor to finish.
    ~CAdaptorPlugIn() override;

    IAdaptorProcess* AdaptedProcess() const { return adapted; }
    int16_t InputPortCount() const { return inputPortCount; }
    int16_t OutputPortCount() const { return outputPortCount; }
    const char* TypeName() const { return typeName; }
    CPlugInWorker& Worker() { return adaptorWorker; }
    S_RTASP_CustomDataAdmin& CustomData() { return customData; }

private:
    void buildPorts(int32_t in, int32_t extraInput);
    void deletePorts();

    int16_t inputPortCount = 0;
    int16_t outputPortCount = 0;
    CPlugInWorker adaptorWorker;
    S_RTASP_CustomDataAdmin customData;
    char typeName[64] = {};
    IAdaptorProcess* adapted;
};

// Render callbacks accept custom data only while it belongs to a live
// adaptor: a record left over from a deleted adaptor, or one the host made
// up, is refused before anything in it is read. Lock-free for the render
// thread; an adaptor's destruction waits for the callbacks using it.
class LiveAdaptor {
public:
    // Any thread. Finds the live adaptor whose custom data the host keeps
    // at `storage`, and holds it alive until the guard goes.
    explicit LiveAdaptor(const void* storage);
    ~LiveAdaptor();
    LiveAdaptor(const LiveAdaptor&) = delete;
    LiveAdaptor& operator=(const LiveAdaptor&) = delete;

    CAdaptorPlugIn* adaptor() const { return found; }
    explicit operator bool() const { return found != nullptr; }

    // Main thread. Adds an adaptor (its entry, or -1 when the table is
    // full), publishes where its custom data lives, removes it (waiting
    // for callbacks in flight).
    static int32_t add(CAdaptorPlugIn* adaptor);
    static void publish(int32_t entry, const void* storage);
    static void remove(int32_t entry);
    static constexpr int32_t kCapacity = 1024;

private:
    int32_t entry = -1;
    CAdaptorPlugIn* found = nullptr;
};

// Render thread, for the render callbacks: the buffer pointer the host
// keeps at the address in record word `word` (null for no address), and
// every output's buffer pointer (record words from `firstOutputWord`) set
// to the context's replacement buffer.
float* RenderBufferAt(const protools::RenderWord* record, int32_t word);
void RedirectOutputs(protools::RenderWord* record, const protools::RenderWord* context, int32_t firstOutputWord,
                     int32_t outputs);

// The adaptor's default render callbacks, for processes that render through
// their selector-105 operation. Render thread; no locks, no allocation.
// Each renders only for a live adaptor whose shared counts agree with its
// ports and fit the process's tables; otherwise, when a connection the
// callback needs is missing, or when the render fails or throws, every
// output reads the replacement buffer of the context (word 3). A frame
// count of 0 or less renders nothing.
void DefaultRenderCallback(protools::RenderWord* record, protools::RenderWord* context);
// Skips missing connections, gives outputs the frame count, starts the
// render count at context word 21, and renders only when output 1 is
// connected.
void TolerantRenderCallback(protools::RenderWord* record, protools::RenderWord* context);
