// The records that cross between the Pro Tools host and the plug-in's
// framework, as a 64-bit Linux build lays them out. Where the host thinks in
// `long`, this header says int32_t/uint32_t. Records that hold no address are
// byte-exact and every offset is pinned below; records that carry addresses
// have pointer-sized fields in a layout of our own (their field names follow
// the host's meanings, their offsets are not the host's 32-bit ones).
//
// The Mac-side records they carry (handles, bundles, ports, events) come
// from platform/mac/MacTypes.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include "platform/FourCC.h"
#include "platform/mac/MacTypes.h"

struct ComponentRecord;           // opaque; the plug-in always passes null
class CEffectMIDIAbstractNode;    // the framework's MIDI node (slots of ProcessMIDIBlock)

namespace protools {

// The host's request entry: (request number, component, parameter handle).
using HostCallbackProc = int16_t (*)(int16_t request, ComponentRecord* component, char** parameters);

// ---- Byte-exact records --------------------------------------------------

// A settings chunk: this 56-byte header, then `size - 56` bytes of body.
// Four-character codes are 32-bit values, first character most significant.
struct SFicPlugInChunk {
    int32_t size;             // header + body
    int32_t version;
    uint32_t manufacturerID;
    uint32_t productID;
    uint32_t typeID;
    uint32_t chunkID;
    unsigned char name[32];   // length-prefixed
};
constexpr int32_t kChunkHeaderSize = 56;
static_assert(sizeof(SFicPlugInChunk) == 56);
static_assert(offsetof(SFicPlugInChunk, size) == 0 && offsetof(SFicPlugInChunk, version) == 4);
static_assert(offsetof(SFicPlugInChunk, manufacturerID) == 8);
static_assert(offsetof(SFicPlugInChunk, productID) == 12);
static_assert(offsetof(SFicPlugInChunk, typeID) == 16);
static_assert(offsetof(SFicPlugInChunk, chunkID) == 20);
static_assert(offsetof(SFicPlugInChunk, name) == 24);

// Names one process to the host engine; the first 32 bytes are the engine's.
struct SFicPlugInSpec {
    unsigned char engine[32];
    uint32_t manufacturerID;
    uint32_t productID;
    uint32_t typeID;
    uint32_t reserved;
    int32_t processID;
};
static_assert(sizeof(SFicPlugInSpec) == 52);
static_assert(offsetof(SFicPlugInSpec, manufacturerID) == 32);
static_assert(offsetof(SFicPlugInSpec, productID) == 36);
static_assert(offsetof(SFicPlugInSpec, typeID) == 40);
static_assert(offsetof(SFicPlugInSpec, processID) == 48);

// A message of the engine's automation service. `size` counts the whole
// record; the payload starts at byte 38. The largest token the plug-in sends
// is kSDSTokenMaxSize bytes; a token received may claim any size up to
// kSDSReceivedMaxSize, is only as long as its size says, and must be read no
// further than that.
struct SDSToken {
    int32_t targetNameID;
    uint32_t type;
    uint32_t subtype;
    uint32_t manufacturer;
    uint32_t protocol;
    int32_t senderNameID;
    int32_t zero1;
    int32_t zero2;
    int32_t unused;
    uint16_t size;
    unsigned char payload[6];
};
constexpr uint16_t kSDSTokenHeaderSize = 38;
constexpr uint16_t kSDSTokenMaxSize = 44;
static_assert(sizeof(SDSToken) == kSDSTokenMaxSize);
static_assert(offsetof(SDSToken, targetNameID) == 0 && offsetof(SDSToken, type) == 4);
static_assert(offsetof(SDSToken, subtype) == 8 && offsetof(SDSToken, manufacturer) == 12);
static_assert(offsetof(SDSToken, protocol) == 16 && offsetof(SDSToken, senderNameID) == 20);
static_assert(offsetof(SDSToken, zero1) == 24 && offsetof(SDSToken, zero2) == 28);
static_assert(offsetof(SDSToken, unused) == 32 && offsetof(SDSToken, size) == 36);
static_assert(offsetof(SDSToken, payload) == kSDSTokenHeaderSize);
constexpr uint16_t kSDSReceivedMaxSize = 1024;

// Who speaks, and in which protocol, in every token the plug-in sends.
constexpr uint32_t kSDSManufacturer = fourCC("DGDN");
constexpr uint32_t kSDSProtocol = fourCC("Ctrl");
// Token types: a request to change, a request for the value, a notice of the
// current value.
constexpr uint32_t kSDSSetValue = fourCC("SETV");
constexpr uint32_t kSDSGetValue = fourCC("GETV");
constexpr uint32_t kSDSCurrentValue = fourCC("CURV");
// Subtypes and the size and payload places of each kind of token.
// 'CAVL' a control's value: the 32-bit value at byte 38.
constexpr uint32_t kSDSControlValue = fourCC("CAVL");
constexpr uint16_t kSDSValueTokenSize = 42;
constexpr size_t kSDSValueOffset = 38;
// 'CTCH' a touch begins (16-bit 1) or ends (16-bit 0) at byte 38, with the
// 32-bit word 1 at byte 40.
constexpr uint32_t kSDSControlTouch = fourCC("CTCH");
constexpr uint16_t kSDSTouchTokenSize = 44;
constexpr size_t kSDSTouchOnOffset = 38;
constexpr size_t kSDSTouchWordOffset = 40;
// 'CAIG' sent to the root name after a touch begins; no payload.
constexpr uint32_t kSDSTouchNotice = fourCC("CAIG");
constexpr uint16_t kSDSTouchNoticeTokenSize = 38;
// 'CHIL' a highlight request: 16-bit on at byte 38, 16-bit second value at
// byte 40, a text from byte 42 to 53 and the 16-bit first value at 54.
constexpr uint32_t kSDSControlHighlight = fourCC("CHIL");
constexpr uint16_t kSDSHighlightTokenSize = 56;
constexpr size_t kSDSHighlightOnOffset = 38;
constexpr size_t kSDSHighlightSecondOffset = 40;
constexpr size_t kSDSHighlightTextOffset = 42;
constexpr size_t kSDSHighlightTextSize = 12;
constexpr size_t kSDSHighlightFirstOffset = 54;

// A token to `target` as the plug-in sends them: its manufacturer and
// protocol, the target as the sender, everything else zero.
inline SDSToken makeSDSToken(int32_t target, uint32_t type, uint32_t subtype, uint16_t size) {
    SDSToken token{};
    token.targetNameID = target;
    token.type = type;
    token.subtype = subtype;
    token.manufacturer = kSDSManufacturer;
    token.protocol = kSDSProtocol;
    token.senderNameID = target;
    token.size = size;
    return token;
}

// One MIDI event delivered to an RTAS node.
struct MIDIPacket {
    int32_t frameOffset;       // within the block
    unsigned char reserved1[4];
    unsigned char data[3];     // status and data bytes
    unsigned char reserved2[5];
};
static_assert(sizeof(MIDIPacket) == 16);
static_assert(offsetof(MIDIPacket, frameOffset) == 0 && offsetof(MIDIPacket, data) == 8);

// Connection format (selectors 94 and 95). The plug-in reads and writes the
// three 16-bit fields and the rate; bytes 0 and 1 are the host's.
struct SFicConnectionFormat {
    int16_t hostField;
    int16_t field2;
    int16_t field4;
    int16_t field6;
    float sampleRate;
};
static_assert(sizeof(SFicConnectionFormat) == 12);
static_assert(offsetof(SFicConnectionFormat, field2) == 2);
static_assert(offsetof(SFicConnectionFormat, field4) == 4);
static_assert(offsetof(SFicConnectionFormat, field6) == 6);
static_assert(offsetof(SFicConnectionFormat, sampleRate) == 8);

// ---- Records that carry addresses (our layout) ---------------------------

// What the host connects to a numbered port of a process.
struct HostConnection {
    uint32_t hostWords[4];   // the host's own
    float* buffer;           // sample buffer of the current block
    int32_t frames;          // frames in the current block
    int32_t setting1;        // connection settings, copied from input to outputs
    int32_t setting2;
};

// The render callback's two arguments are arrays of pointer-sized words,
// indexed by the word numbers below.
using RenderWord = intptr_t;
using RenderCallback = void (*)(RenderWord* record, RenderWord* context);
constexpr int kRenderCustomDataWord = 2;   // address of the custom data values
constexpr int kRenderFirstPortWord = 3;    // addresses of the ports' buffer pointers
constexpr int kContextFailBufferWord = 3;  // buffer replacing outputs of a failed block
constexpr int kContextCountWord = 21;      // count handed on by the tolerant callback
constexpr int kContextFramesWord = 22;     // frames of this block
constexpr int kRenderContextWords = 32;    // words a context holds at least

// Names a plug-in object to the host's object registry.
struct PlugInIdentity {
    uint32_t manufacturerID;
    uint32_t productID;
    uint32_t typeID;
    void* hostReference;   // the group's host reference (selector 38)
    int32_t processID;
};

// Objects describe themselves as lists of words; a pointer is one word.
using DescriptionWord = intptr_t;
struct FlatDescription {
    DescriptionWord* readPosition;   // equals `words` when handed over
    DescriptionWord* words;
    intptr_t length;                 // bytes: words x sizeof(DescriptionWord)
};

// Parameter blocks of the plug-in's requests to the host. Each is written
// into a locked handle of exactly its size.
struct HostRequestDSPPayload {       // requests 10 and 17
    intptr_t* firstAnswer;           // the host writes a DSP reference here
    int32_t* secondAnswer;           // and its host value here
    void* hostReference;
    int16_t d, c, b, a;              // written for request 17 only
};
struct HostRequestReleasePayload {   // request 11
    intptr_t a;
    intptr_t b;
    void* hostReference;
};
struct HostRequestWords2 { intptr_t a, b; };         // request 15
struct HostRequestWords3 { intptr_t a, b, c; };      // request 13
struct HostRequestWords4 { intptr_t a, b, c, d; };   // requests 12, 14, 19, 20

// A process's hold on the engine's direct MIDI client service.
class DirectMIDIClient;
struct ProcessMIDIBlock {
    DirectMIDIClient* service;
    int32_t serviceVersion;
    int32_t blockNodeID;
    CEffectMIDIAbstractNode* channelSlots[16];
    CEffectMIDIAbstractNode* secondNodeTable[16];
    CEffectMIDIAbstractNode* allChannelSlot;
    CEffectMIDIAbstractNode* secondAllChannelSlot;
    CEffectMIDIAbstractNode* thirdNodeTable[16];
};

// Packets received by one node since the last block.
struct MIDIPacketBuffer {
    int32_t count;
    MIDIPacket* packets;
};
constexpr int kMIDIPacketBufferEntries = 18;   // 1 + slot for channels, 17 for all channels
constexpr int kAllChannelPacketEntry = 17;

// The engine's direct MIDI client object. The plug-in calls the operations
// below by their slot; the host (or a test) implements them. The slots the
// plug-in never calls keep do-nothing bodies.
class DirectMIDIClient {
public:
    virtual int16_t OpenChannelNode(int32_t channelSlot, const char* name, int32_t flags,
                                    int32_t extra) = 0;                      // 0
    virtual void Slot1() {}
    virtual void Slot2() {}
    virtual int16_t OpenAllChannelNode(int32_t flags) = 0;                   // 3
    virtual void Slot4() {}
    virtual void Slot5() {}
    virtual int16_t CloseChannelNode(int32_t channelSlot) = 0;               // 6
    virtual void Slot7() {}
    virtual void Slot8() {}
    virtual void NameChannelNode(int32_t channelSlot, const char* name) = 0; // 9
    virtual void GetTempo(double* beatsPerMinute) = 0;                        // 10
    virtual void Slot11() {}
    virtual void Slot12() {}
    virtual void Slot13() {}
    virtual void SetNodeChannel(int32_t channelSlot, uint8_t channel) = 0;   // 14

    MIDIPacketBuffer** packetBuffers = nullptr;   // kMIDIPacketBufferEntries entries

protected:
    ~DirectMIDIClient() = default;
};

// ---- DSP interface framework records (legacy direct access) ------------
// The DSI owns these lists; a client that reads them directly (rather than
// through the DSI's accessors) sees these fields. The client and its value
// hold addresses (the plug-in keeps its DSP object there), so they are
// pointer-sized.
struct DSICardRecord {
    DSICardRecord* next;
    int16_t cardType;
    int32_t value;
};
// A shell's host-code handler: the address of the routine serving a
// request selector, 0 for none.
using HostCodeHandler = intptr_t (*)(uint32_t selector);
struct DSIShellRecord {
    uint32_t shellID;
    uint8_t isStandard;
    void* dspCode;
    HostCodeHandler hostCodeHandler;
    uint32_t maxLocation;
};

// What the DSI tells about one DSP chip (our layout). The plug-in reads the
// two host-port views at its start and four 32-bit words, named after where
// the host's own layout keeps them; the DSI's other facts are not carried.
struct DSPInformationRecord {
    // The byte-wide host port: register n is the byte at 4n + 3.
    uint8_t hostPort[32];
    // The 32-bit host port: the addresses of its five registers.
    uint32_t* registers[5];
    int32_t infoWord32;
    int32_t infoWord44;
    int32_t infoWord56;
    int32_t infoWord68;   // the chip's processing budget per second
};
static_assert(offsetof(DSPInformationRecord, hostPort) == 0);
static_assert(offsetof(DSPInformationRecord, registers) == 32);
static_assert(offsetof(DSPInformationRecord, infoWord32) == 72);
static_assert(offsetof(DSPInformationRecord, infoWord44) == 76);
static_assert(offsetof(DSPInformationRecord, infoWord56) == 80);
static_assert(offsetof(DSPInformationRecord, infoWord68) == 84);
static_assert(sizeof(DSPInformationRecord) == 88);

// Registers of the byte-wide host port, as byte offsets into its block.
constexpr size_t hostPortByte(int registerNumber) { return 4 * static_cast<size_t>(registerNumber) + 3; }
constexpr size_t kHostPortControl = hostPortByte(0);     // bit 0: cleared when the port is taken
constexpr size_t kHostPortVector = hostPortByte(1);      // bit 7: command pending; low 7 bits: vector
constexpr size_t kHostPortStatus = hostPortByte(2);
constexpr size_t kHostPortDataHigh = hostPortByte(5);    // bits 16-23 of a word
constexpr size_t kHostPortDataMiddle = hostPortByte(6);  // bits 8-15
constexpr size_t kHostPortDataLow = hostPortByte(7);     // bits 0-7: written last, read last
static_assert(kHostPortVector == 7 && kHostPortStatus == 11 && kHostPortDataLow == 31);
// Status bits.
constexpr uint8_t kHostPortWordToReceive = 0x01;
constexpr uint8_t kHostPortRoomToSend = 0x02;
constexpr uint8_t kHostPortEmpty = 0x04;
constexpr uint8_t kHostPortCommandPending = 0x80;

struct DSIDSPRecord {
    DSIDSPRecord* next;
    intptr_t client;          // the DSP's owner, 0 while the DSP is free
    intptr_t clientValue;     // the owner's value
    DSICardRecord* card;
    int16_t indexOnCard;
    DSIShellRecord* shell;
    DSPInformationRecord info;
    uint32_t coreType;        // bit 9: a DSP321
};

// What a shell's host code asks the plug-in's exported dispatcher (our
// layout). Kind 0 asks for the routine serving `selector`, whose address
// travels in `routine`; kinds 1 (before the shell is initialised) and 2
// (after it was paused) name the chip in `dsp`.
struct DispatcherRecord {
    int32_t one;              // always 1
    int32_t kind;
    int16_t selector;         // kind 0
    intptr_t routine;         // kind 0
    DSIDSPRecord* dsp;        // kinds 1 and 2
    int32_t zero;
};
static_assert(offsetof(DispatcherRecord, kind) == 4 && offsetof(DispatcherRecord, selector) == 8);
static_assert(offsetof(DispatcherRecord, routine) == 16 && offsetof(DispatcherRecord, dsp) == 24);
static_assert(offsetof(DispatcherRecord, zero) == 32 && sizeof(DispatcherRecord) == 40);
constexpr int32_t kDispatchRoutine = 0;
constexpr int32_t kDispatchBeforeInitShell = 1;
constexpr int32_t kDispatchAfterPauseShell = 2;
using DispatcherProc = intptr_t (*)(const DispatcherRecord* record);

// Time-code information the host sends with selector 111: a format byte
// and, at byte 2, a 32-bit value.
#pragma pack(push, 2)
struct SFicTimeCodeInfo {
    uint8_t format;
    uint8_t reserved;
    int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(SFicTimeCodeInfo) == 6 && offsetof(SFicTimeCodeInfo, value) == 2);

// Stem formats of a process (selector 137): three 32-bit words.
struct SFicPlugInStemFormats {
    int32_t formats[3];
};
static_assert(sizeof(SFicPlugInStemFormats) == 12);

// Host records the plug-in only passes through; their contents are the host's.
struct SFicAutoTimeRampData;
struct SFicPlugInStemInfo;
struct SASPRegion;
struct SFileList;

// The host's COM-style objects: the three unknown operations first (the
// interface ID is 16 bytes, compared byte for byte).
struct IACFUnknown {
    virtual int32_t QueryInterface(const uint8_t* iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IACFUnknown() = default;
};

// The plug-in's entry points.
using NewMachOPlugInProc = int32_t (*)(mac::CFBundleRef bundle);
using CloseMachOPlugInProc = void (*)();

// A host routine as GetRoutineDescriptor hands it out; the caller casts it to
// the routine's own type (platform/protools/HostRoutines.def).
using HostRoutine = void (*)();
using GetRoutineDescriptorProc = int32_t (*)(uint32_t selector, HostRoutine* routine);
// The data export holding the plug-in's GetRoutineDescriptor.
inline constexpr char kRoutineDescriptorSymbol[] = "_PI_GetRoutineDescriptor";
constexpr uint32_t kSelectorCount = 176;

}  // namespace protools

// ---- The host's object registry and the real-time render (our layout) -----
namespace protools {

// Kinds an object announces itself with when it is created.
constexpr int32_t kRegistryKindPlugIn = 3;
constexpr int32_t kRegistryKindInput = 4;
constexpr int32_t kRegistryKindOutput = 5;
constexpr int32_t kRegistryKindWorker = 7;
constexpr int32_t kRegistryKindData = 8;

// The first word of a description.
constexpr DescriptionWord kDescribeObject = 1;      // plug-in, port or data block
constexpr DescriptionWord kDescribeWorker = 6;
constexpr DescriptionWord kDescribeRunBegin = 2;
constexpr DescriptionWord kDescribeRunEnd = 3;

// Words of a plug-in's description before its input count: the kind word
// and the five identity words.
constexpr int kDescribedIdentityWords = 5;
// Sets a worker lists (data blocks, inputs, outputs and one left empty).
constexpr DescriptionWord kWorkerSetCount = 4;

// The registry the host hands out for request 18 (written through the
// address the request passes as its parameter argument). Called on the
// host's main thread; results are 16-bit host error codes.
class IHostObjectRegistry {
public:
    virtual int16_t ObjectCreated(void* object, int32_t kind) = 0;
    virtual int16_t ObjectDeleted(void* object) = 0;
    // While it handles a data block's description the registry may write
    // the address of storage it provides through the block's
    // host-storage address (the description's fourth word).
    virtual int16_t DescribeObject(void* object, FlatDescription* description) = 0;

protected:
    ~IHostObjectRegistry() = default;
};
constexpr int16_t kRequestHostRegistry = 18;

// The values an adaptor shares with the host and its render callbacks: the
// storage of its custom data block. Addresses are pointer-sized, the counts
// 32-bit, packed in this order with no padding.
struct RTASCustomData {
    void* process;                          // the adapted process
    HostConnection** inputConnectionTable;  // index = port number - 1
    HostConnection** outputConnectionTable;
    int32_t inputCount;                     // regular input ports
    int32_t outputCount;
    int32_t extraInputNumber;               // port number of the extra input, 0 = none
    int32_t useHostFrameCount;              // 0: blocks of kDefaultRenderFrames
};
static_assert(sizeof(void*) == 8, "the custom data layout below is the 64-bit one");
static_assert(offsetof(RTASCustomData, process) == 0);
static_assert(offsetof(RTASCustomData, inputConnectionTable) == 8);
static_assert(offsetof(RTASCustomData, outputConnectionTable) == 16);
static_assert(offsetof(RTASCustomData, inputCount) == 24);
static_assert(offsetof(RTASCustomData, outputCount) == 28);
static_assert(offsetof(RTASCustomData, extraInputNumber) == 32);
static_assert(offsetof(RTASCustomData, useHostFrameCount) == 36);
static_assert(sizeof(RTASCustomData) == 40);
constexpr int32_t kDefaultRenderFrames = 32;

}  // namespace protools

// ---- Effect types: keys and stem records -----------------------------------
namespace protools {

// The key a plug-in type reports (selector 92): offline AudioSuite types and
// real-time RTAS types. A key-0 type is a plain framework type.
constexpr int32_t kTypeKeyAudioSuite = 1;
constexpr int32_t kTypeKeyRTAS = 3;

// One stem of a process (selector 159). `kind` 0 means no stem; the other
// fields are only filled for a stem that exists. The name is length-prefixed.
struct SFicPlugInStemInfo {
    int32_t kind;
    int32_t firstChannel;
    int32_t secondValue;
    unsigned char name[256];
};
static_assert(sizeof(SFicPlugInStemInfo) == 268);
static_assert(offsetof(SFicPlugInStemInfo, firstChannel) == 4);
static_assert(offsetof(SFicPlugInStemInfo, secondValue) == 8);
static_assert(offsetof(SFicPlugInStemInfo, name) == 12);

}  // namespace protools
