// One DSP chip of the host's cards as the plug-in drives it: the DSI's
// reference for the chip, a copy of its information record, a shell that
// carries the plug-in's DSP program, and the count of processes placed on it.
// It moves 24-bit words and host commands across the chip's host port,
// programs the chip from a 'SACD' resource, and serves the requests the
// running shell sends back (the host-code routines).
//
// Two access modes, fixed by Initialize: through the DSI's host-port calls
// (accessor mode, when the DSI offers accessors), or by reading and writing
// the host-port registers itself (direct mode). Direct-mode register
// accesses are single atomic byte accesses, each followed by HostPortPause.
//
// Threads: the plug-in calls the operations on the host's main thread; the
// exported entry points and the host-code routines may come from the DSI's
// own threads. The object itself takes no lock: Lock/Unlock are the hooks a
// subclass fills to hold the chip for a whole transaction.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/protools/HostFrameworks.h"

// The host's handle of one DSP chip: its record in the DSI's DSP list.
using DSPReference = protools::DSIDSP;

// Host errors of DSP handling.
constexpr int32_t kDAENoDSPGroup = -7027;            // a type without its group or reference list
constexpr int32_t kDAEMissingDSPCode = -7061;        // no DSP code resource
constexpr int32_t kDAENoDSPReference = -7077;        // an allocation that gave no reference
constexpr int32_t kDAENoDSPManager = -7080;          // the host's DSP manager is missing
constexpr int32_t kDAEDSPUseCountNegative = -7150;   // a DSP object used fewer than no times
constexpr int32_t kDAEHostPortNoDSP = -7201;         // a host-port wait without a chip
constexpr int32_t kDAEHostPortTimedOut = -7218;      // the host port did not get ready in time

// The shell every DSP object makes carries this ID.
constexpr uint32_t kDSPShellID = fourCC("Digi");
// The host-code request selectors the shell may send.
constexpr uint32_t kFirstHostCodeSelector = 256;
constexpr uint32_t kLastHostCodeSelector = 273;
// Polls a direct-mode byte-wide wait makes before it gives up.
constexpr int32_t kByteHostPortPolls = 1000001;
// Time-out of the DSI's block transfers.
constexpr int32_t kDSIBlockTimeout = 2000000000;
// Host bit the chip gives back to the DSI when the object lets it go.
constexpr int16_t kReleaseHostBit = 10;

class CDSP {
public:
    CDSP();
    CDSP(const CDSP&) = delete;
    CDSP& operator=(const CDSP&) = delete;
    // Destroys the shell; the chip is not uninitialised.
    virtual ~CDSP();

    // Attaches to the chip and makes the shell ('Digi', standard, no code, our
    // host-code handler, maximum location 0); the status of the last set-up
    // call. A null reference is stored and nothing else is done.
    virtual int32_t Initialize(DSPReference reference);
    // Gives the chip back: the DSI's first shell runs on it with no client,
    // and its client value is cleared. DSI failures are thrown as CDAEError.
    virtual int32_t Uninitialize();
    virtual int32_t Lock() { return 0; }
    virtual void Unlock() {}
    virtual void ReservedAction() {}
    // The first chip of the DSI's list that has no client, null when all
    // are taken (a failing list is thrown as CDAEError).
    virtual DSPReference FindFreeDSP();
    // Programs the chip from the bundle's 'SACD' resource `resourceID` and
    // makes this object its client value. -7061 without the resource, other
    // resource and DSI errors thrown as they come; the current resource file
    // is the same afterwards. Nothing without a bundle or a chip.
    virtual void LoadDSPCode(mac::CFBundleRef* bundle, int16_t resourceID);

    // Host port. Accessor mode answers the DSI's status. Direct mode answers
    // 0, or -7218 when the port did not get ready within kByteHostPortPolls
    // polls (a command is still written then; a word is not sent).
    virtual int32_t DoHostCommand(int16_t number);
    virtual int32_t DoHostCommandOnEmptyHostPort(int16_t number);
    // A command with data words and replies: command first, or data first.
    // Counts of 0 or less mean none. Direct mode stops at a command or word
    // that times out and answers -7218; a reply that does not come reads -1.
    virtual int32_t HostCommandThenData(int16_t number, int32_t replyCount, int32_t* replies,
                                        std::initializer_list<uint32_t> data);
    virtual int32_t HostCommandThenDataList(int16_t number, int32_t replyCount, int32_t* replies,
                                            int32_t dataCount, const uint32_t* data);
    virtual int32_t DataThenHostCommand(int16_t number, int32_t replyCount, int32_t* replies,
                                        std::initializer_list<uint32_t> data);
    virtual int32_t DataListThenHostCommand(int16_t number, int32_t replyCount, int32_t* replies,
                                            int32_t dataCount, const uint32_t* data);
    // One 24-bit word sign-extended; -1 in direct mode without a chip or
    // when no word came in time.
    virtual int32_t ReceiveWord();
    // Sends the low 24 bits of the word.
    virtual int32_t SendWord(uint32_t word);
    virtual int32_t SendWords(const uint32_t* words, uint32_t count);
    virtual int32_t ReceiveWords(int32_t* words, uint32_t count);

    virtual int32_t GetCardType();
    virtual int32_t GetVersion() { return 2; }
    virtual DSPReference GetDSP() { return dsp; }
    virtual void SetDSP(DSPReference reference) { dsp = reference; }
    virtual protools::DSIShell GetShell() { return shell; }
    // The host driver value the type obtained for this chip.
    virtual int32_t GetDriverValue() { return driverValue; }
    virtual void SetDriverValue(int32_t value) { driverValue = value; }

    // The shell's operations on the chip, each inside Lock/Unlock; the DSI's
    // status (-2812/-2802 when the DSI or the function is missing).
    virtual int32_t GetXWord(uint32_t address, int32_t* word);
    virtual int32_t GetYWord(uint32_t address, int32_t* word);
    virtual int32_t GetPWord(uint32_t address, int32_t* word);
    virtual int32_t ChangeXBits(uint32_t address, uint32_t mask, uint32_t bits);
    virtual int32_t ChangeYBits(uint32_t address, uint32_t mask, uint32_t bits);
    virtual int32_t ChangePBits(uint32_t address, uint32_t mask, uint32_t bits);
    virtual int32_t Execute(int16_t address);
    virtual int32_t SetLeftRightBit(int32_t value);
    virtual int32_t GetControlLatch(int32_t value);
    virtual int32_t SetControlLatch(int32_t value);
    virtual int32_t InitShell();
    virtual int32_t StartShell();
    virtual int32_t PauseShell();
    virtual int32_t ResumeShell();
    virtual int32_t SetInputDelay(int32_t value);
    virtual int32_t SetOutputDelay(int32_t value);
    virtual int32_t UpdateDSPPeripheral();
    virtual int32_t GetDSPCodeInfo(int16_t selector, intptr_t argument);

    // The byte-wide register block (null in accessor mode).
    virtual uint8_t* GetHostPort() { return bytePort; }
    virtual int32_t GetInfoWord32() { return infoWord32; }
    virtual int32_t GetInfoWord44() { return infoWord44; }
    // A settling step between two register accesses (direct mode).
    virtual void HostPortPause();
    // Takes the chip's register block: its byte-wide registers and the
    // addresses of its 32-bit ones. Direct mode clears control bit 0.
    virtual void SetHostPort(protools::DSPInformationRecord* block);

    // Test double: while a hook is installed, every direct-mode HostPortPause
    // calls it with the object after its settling read (a test steps its
    // simulated chip there). Answers the hook installed before. Any thread.
    using HostPortPauseHook = void (*)(CDSP& object);
    static HostPortPauseHook SetHostPortPauseHook(HostPortPauseHook hook);
    // Test double: while a hook is installed, every direct-mode register
    // write (byte-wide or 32-bit) calls it with the object and the address
    // written, right after the store. A simulated chip learns of a write
    // there even when it stored the value the register held already.
    // Answers the hook installed before. Any thread.
    using HostPortWriteHook = void (*)(CDSP& object, const void* address);
    static HostPortWriteHook SetHostPortWriteHook(HostPortWriteHook hook);

    CDSP* AddUse();
    CDSP* RemoveUse();
    int16_t GetUseCount() const { return useCount; }

    // The shell's host-code handler: the address of the routine for a
    // request selector (256 to 273), as the bundle's exported Dispatcher
    // hands it back when it resolves; 0 for any other selector (without
    // asking the Dispatcher).
    static intptr_t GetShellHostCallback(uint32_t selector);
    // The DSP object serving a chip: null unless the DSI lists the chip and
    // its client value is a live DSP object of this program. `status` gets
    // the DSI's answer to the client-value lookup.
    static CDSP* ClientObjectOf(DSPReference reference, int32_t* status = nullptr);
    // Whether the DSI's DSP list holds the chip.
    static bool IsListedDSP(DSPReference reference);

protected:
    bool UsesAccessors() const { return accessorMode != 0; }
    // The shell operations' shared frame.
    template <typename... Parameters, typename... Arguments>
    int32_t ShellOperation(int32_t (*operation)(protools::DSIDSP, Parameters...), Arguments... arguments);

    // Direct-mode register access.
    uint8_t ReadRegister(size_t offset);
    void WriteRegister(size_t offset, uint8_t value);
    // Tells the write hook, if one is installed, of a store to `address`.
    void ReportRegisterWrite(const void* address);
    // Polls until `mask` of register `offset` reads as `set`; false when it
    // never did within kByteHostPortPolls polls.
    bool WaitForRegister(size_t offset, uint8_t mask, bool set);
    // Both views of the register block (none in accessor mode).
    void SetHostPortViews(protools::DSPInformationRecord* block);
    // The command number the DSI's data-list call is given for `number`.
    virtual int32_t DataListCommand(int16_t number) { return number + hostCommandBase; }
    // A transfer with a command, in the given order.
    int32_t Transfer(int16_t number, bool dataFirst, int32_t replyCount, int32_t* replies, int32_t dataCount,
                     const uint32_t* data);

    uint32_t* const* wordPort = nullptr;   // the 32-bit registers' addresses
    protools::DSPInformationRecord info{};
    uint8_t* bytePort = nullptr;
    int32_t infoWord32 = 0;
    int32_t infoWord44 = 0;
    int32_t infoWord56 = 0;
    DSPReference dsp = nullptr;
    protools::DSIShell shell = nullptr;
    int16_t useCount = 0;
    uint8_t cardType18 = 0;
    uint8_t cardType18or19 = 0;
    int32_t driverValue = 0;
    uint8_t accessorMode = 0;
    int32_t hostCommandBase = 18;
};

// The exported entry points (by name, C linkage), defined in
// DSPEntryPoints.cpp, which every module with a Pro Tools face links whole.
extern "C" {
// Kind 0: the routine's address; no record or another kind: 0.
intptr_t Dispatcher(const protools::DispatcherRecord* record);
// The chip's DSP object sends / receives one word or issues a command;
// nothing (0) for a chip without a trusted object.
void CDSPSendLoLong(DSPReference reference, uint32_t word);
int32_t CDSPGetLoLong(DSPReference reference);
int32_t CDSPDoHostCommand(DSPReference reference, int16_t number);
}
