// What a test (or the simulated host) uses to drive the simulated host
// frameworks: each library exports one function, under the name below,
// answering its control table. These names are in no framework name table,
// so the plug-in never binds them.
//
// Every framework call is written to the library's log, one line per call:
// the function's name, then its number arguments in decimal ("DsiSendLo24of32
// 7 1000000000"). A scripted answer replaces what a call would answer.
#pragma once

#include <cstdint>

#include "platform/protools/HostFrameworks.h"

namespace protools::sim {

// Error the simulated engine answers for services it does not offer (the
// automation service while it is switched off, a MIDI client version outside
// the accepted set).
constexpr int16_t kNotOffered = -4;
// Error for a handle or record the library does not know.
constexpr int16_t kUnknownHandle = -50;
// Automation service: a name that is already reserved under its parent, a
// name or parent that does not exist, a token whose size is out of range.
constexpr int16_t kNameTaken = -48;
constexpr int16_t kNoSuchName = -43;
constexpr int16_t kBadToken = -51;
// Gestalt error for a selector with no answer.
constexpr int16_t kUnknownSelector = -5551;

struct ScriptControl {
    // Defaults back, log and call counts emptied, scripted answers dropped.
    void (*reset)();
    // The log so far; the text stays valid until the next control call.
    const char* (*log)();
    void (*clearLog)();
    // Every later call of `function` answers `result` (its work is skipped
    // when the result is an error).
    void (*setAnswer)(const char* function, int32_t result);
    // Only the call-th call (1-based, counted since the last reset) answers `result`.
    void (*setAnswerForCall)(const char* function, int32_t call, int32_t result);
    int32_t (*callCount)(const char* function);
};

// The ten settings of an automation listener (an engine object of type
// kListenerType), as the FicSDSSetListener* calls left them; 0 until set.
struct ListenerSettings {
    int32_t nameID;
    int32_t nameExtra;   // FicSDSSetListenerName's third argument
    uint32_t type;
    uint32_t subtype;
    uint32_t goal;
    uint32_t criticalFlag;
    uint32_t latestFlag;
    void* taskValue;
    EngineObject task;
    uint32_t protocol;
    uint32_t manufacturer;
};

// Whether the engine offers its automation service (SDS). Switched off, the
// service's functions answer kNotOffered and the engine says so either by
// refusing gestalt 'hsds' (kUnknownSelector) or by FicIsAlive answering 0.
enum class SDSState : int32_t { Offered, GestaltRefused, NotAlive };

// Engine. Gestalt answers by default: 'pisi' a host services object (its
// availability answer is the scripted "ServicesAvailable", default 1), 'hsds'
// 1, 'vqta' 1, 'fshw' 0, 'cmvc' 0, 'prec' a precision function answering the
// scripted "EnginePrecision" (default 24). FicFindStandardType answers
// kListenerType for 56 and kEngineObjectType for 57.
//
// Automation service. Names form a tree: each has an ID (from 1 up, never
// reused until a reset), a parent ID and a text; the empty name under parent 0
// is the root (kRootNameID) and exists from the start, and a name reserved
// under parent 0 hangs from the root. Freeing a name frees its descendants.
// A dispatched token is logged, then one copy goes to every listener whose
// name ID, type and subtype equal the token's target, type and subtype (in
// the order the listeners were made), queued on the listener's task object
// with the listener's task value. FicSDSGetTokenAndTaskVal hands out the
// oldest entry of the object's queue (0 with a null token when it is empty);
// each token handed out lives until FicSDSDoneWithToken. Deleting a listener
// or a task object drops what waits for it. All of it is cleared by a reset.
struct EngineControl {
    ScriptControl script;
    void (*setGestalt)(uint32_t selector, int16_t result, intptr_t answer);
    void (*removeGestalt)(uint32_t selector);
    // Servers, objects and critical sections made and not yet deleted.
    int32_t (*liveHandles)();
    // The type an object was made with; -1 for an unknown object.
    int32_t (*objectType)(void* object);

    void (*setSDSState)(SDSState state);
    // A name's parent and text (cut to fit `capacity`, NUL included); false
    // for an ID that is not reserved.
    bool (*nameInfo)(int32_t nameID, int32_t* parentID, char* text, int32_t capacity);
    // Reserved names, the root included.
    int32_t (*liveNames)();
    // Live listeners in the order they were made; false past the last.
    bool (*listenerAt)(int32_t index, EngineObject* listener, ListenerSettings* settings);
    // Routes a token as FicSDSDispatchToken does (the record is read as far as
    // its size field says), without a call in the log; the engine's answer.
    int16_t (*injectToken)(const void* token);
    // Every token dispatched or injected since the last reset, oldest first:
    // tokenAt copies at most `capacity` bytes and answers the token's size,
    // -1 past the last.
    int32_t (*tokenCount)();
    int32_t (*tokenAt)(int32_t index, void* bytes, int32_t capacity);
    // Tokens waiting in a task object's queue; tokens handed out and not done.
    int32_t (*pendingTokens)(EngineObject task);
    int32_t (*outstandingTokens)();
};
constexpr int32_t kRootNameID = 1;
constexpr int16_t kListenerType = 1056;
constexpr int16_t kEngineObjectType = 1057;

// DSI. The lists are the caller's records; the DSI's accessors read and
// write them. DsiLoadShell puts the shell and the client into the DSP's
// record.
//
// Every DSP record a call names is a chip. A chip has host bits 0 to 10 (1
// until set; ResetDSP sets them back), a queue of replies, and a transcript
// beside the call log, one line per thing it saw: "command 23", "word 4660",
// "reply -1", "reset", and in direct mode "write 7 151" for each register
// byte that changed and "register 2 5" for each 32-bit register. Replies go
// out in order (DsiGetLo24ofS32, the block and data-list calls: the low 24
// bits sign-extended), each from the chip's queue, else the shared queue of
// queueReceivedWord, else 0.
// A stalled chip answers its host-port calls with kTimedOut.
//
// Direct mode. The chip serves the byte-wide block a test attaches (a DSP
// object's GetHostPort) and its five 32-bit registers, whose addresses
// setDSPList writes into each record's information record. It acts only
// when stepped (a test's HostPortPause calls stepChip), so it sees the
// accesses between two steps in order and races nothing: a command (vector
// with its pending bit) is taken and the bit cleared; a change of the low
// data byte completes a word; while it is not stalled, "room to send" and
// "port empty" are set. A reply is put in the data bytes with "word to
// receive" set at a step where the host wrote nothing, and counts as read
// three steps later (a host waiting for it reads it in those steps). A
// register counts as written at a step when its value changed or the host
// side reported a store to it (noteHostWrite, which the DSP objects' write
// hook calls), so a word repeating the last one, or the last reply, is seen
// like any other; the chip never writes the data bytes itself except to
// present a reply. The block is read and written with atomic byte accesses,
// so a chip may be stepped from another thread.
// The 32-bit registers (control, status, command vector, transmit, receive)
// work alike: a command vector with bit 0 set is taken ("command" and the
// vector without that bit) and the bit cleared; a transmit register written
// is a word ("word" and its low 24 bits); a reply goes into the receive
// register with status bit 2 (word to
// receive); status bits 0 (port empty) and 1 (room to send) follow the
// byte-wide ones; the other status bits stay as a test set them. Each host
// change of a 32-bit register is also written as "register n value".
constexpr int16_t kTimedOut = -6;
struct DSIControl {
    ScriptControl script;
    void (*setCardList)(DSICardRecord* first);
    void (*setDSPList)(DSIDSPRecord* first);
    void (*setShellList)(DSIShellRecord* first);
    void (*queueReceivedWord)(int32_t word);
    // Shells made by DsiCreateShell and not yet destroyed.
    int32_t (*liveShells)();
    // The chip's transcript so far; valid until the next control call.
    const char* (*transcript)(DSIDSPRecord* dsp);
    void (*queueReply)(DSIDSPRecord* dsp, int32_t word);
    void (*setStalled)(DSIDSPRecord* dsp, bool stalled);
    // A host bit as the chip holds it; -1 for a bit outside 0 to 10.
    int32_t (*hostBit)(DSIDSPRecord* dsp, int32_t bit);
    void (*attachHostPort)(DSIDSPRecord* dsp, uint8_t* block);
    void (*stepChip)(DSIDSPRecord* dsp);
    // Steps since the block was attached.
    int64_t (*chipSteps)(DSIDSPRecord* dsp);
    // The chip's five 32-bit registers.
    uint32_t* (*chipRegisters)(DSIDSPRecord* dsp);
    // The host stored to `address` (a byte of the attached block or one of
    // the chip's 32-bit registers; anything else is ignored): the next step
    // sees that register written even when the value did not change.
    void (*noteHostWrite)(DSIDSPRecord* dsp, const void* address);
};

// DSP manager. Without an installed manager GetDSPManager answers null. The
// manager logs its operations ("QueryInterface", "AddRef", "Release", and
// 3 to 8 by name); a scripted "QueryInterface" answer below 0 refuses.
struct DSPManagerControl {
    ScriptControl script;
    void (*installManager)(bool present);
    // The manager's reference count; the library holds one while installed.
    int32_t (*managerReferences)();
    // The reference AllocateDSPReference hands out when it succeeds (0 by default).
    void (*setAllocatedReference)(intptr_t reference);
    // The process or group interface the last of operations 3 to 7 was given.
    void* (*lastInterface)();
};

inline constexpr char kEngineControlSymbol[] = "ZarnetSimEngineControl";
inline constexpr char kDSIControlSymbol[] = "ZarnetSimDSIControl";
inline constexpr char kDSPManagerControlSymbol[] = "ZarnetSimDSPManagerControl";
using EngineControlProc = const EngineControl* (*)();
using DSIControlProc = const DSIControl* (*)();
using DSPManagerControlProc = const DSPManagerControl* (*)();

// ---- Engine: the direct MIDI client service ------------------------------
// FicRegisterDirectMIDIClient(version, where, plugInSpec, second) accepts the
// versions a test allows (1 to 7 after a reset; any other answers
// kVersionNotOffered), makes one client object and stores its address in the
// first word at `where` (the plug-in passes its MIDI block there). A client's
// nodes are numbered 0 to 15 for the channel slots and kAllChannelNode for
// the all-channel node; node n's packets are in buffer entry 1 + n. The
// client logs its operations by name with their number arguments
// ("OpenChannelNode 0 1 7"), all but the tempo, which a render may ask for.
constexpr int16_t kVersionNotOffered = kNotOffered;
constexpr int32_t kAllChannelNode = 16;
constexpr int32_t kMIDINodeCount = 17;

struct MIDIClientInfo {
    int32_t version;            // the version the registration asked for
    bool specGiven;             // a plug-in identity record came with it, copied below
    SFicPlugInSpec plugInSpec;
    void* firstNode;            // the two node arguments as given
    void* secondNode;
};

struct MIDINodeInfo {
    bool open;
    int32_t flags;              // as opened
    int32_t extra;              // channel nodes: the extra word opened with
    int32_t channel;            // channel nodes: the last channel set, 0 until set
    char name[256];             // channel nodes: the name opened with or last given
    int32_t queued;             // packets waiting for the next block
};

struct MIDIClientControl {
    // The versions a registration may ask for; a count of 0 refuses all.
    void (*setAcceptedVersions)(const int32_t* versions, int32_t count);
    // While on, registrations answer 0 but make no client and store nothing.
    void (*setRegisterWithoutClient)(bool on);
    // The tempo every client reports; 120 after a reset.
    void (*setTempo)(double beatsPerMinute);
    // Live clients in the order they were registered.
    int32_t (*clientCount)();
    DirectMIDIClient* (*clientAt)(int32_t index);   // null out of range
    // False, writing nothing, for a client that is not live.
    bool (*clientInfo)(DirectMIDIClient* client, MIDIClientInfo* info);
    bool (*nodeInfo)(DirectMIDIClient* client, int32_t node, MIDINodeInfo* info);
    // Bit n set while node n is open; 0 for a client that is not live.
    uint32_t (*openNodes)(DirectMIDIClient* client);
    // Queues a packet for an open node: it is delivered by the next
    // nextBlock. kUnknownHandle for a client that is not live or a node
    // that is not open.
    int16_t (*queuePacket)(DirectMIDIClient* client, int32_t node, const MIDIPacket* packet);
    // Starts a block for every client: each node's buffer then holds exactly
    // the packets queued for it since the last block, or none.
    void (*nextBlock)();
    // Writes buffer entry `entry` (0 to 17) as a careless engine might: the
    // given count, and packets from the node's store or a null pointer.
    // Replaced by the next nextBlock.
    int16_t (*setRawPacketBuffer)(DirectMIDIClient* client, int32_t entry, int32_t count, bool withPackets);
};

inline constexpr char kMIDIClientControlSymbol[] = "ZarnetSimMIDIClientControl";
using MIDIClientControlProc = const MIDIClientControl* (*)();

}  // namespace protools::sim

// What the libraries export is visible; everything else stays hidden.
#define ZRN_SIM_EXPORT extern "C" __attribute__((visibility("default")))
