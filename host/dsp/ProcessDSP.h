// The DSP object the DSP-capable processes talk to. On top of a chip's host
// port (CDSP) it holds the host engine's critical section around every
// transaction and speaks the message protocol of the plug-in's program on
// the chip: one host command (the message channel, 13 by default), then a
// message code and its values, one host-port word each, then the replies.
// Starting and re-initialising the shell are plain host commands here, and
// questions about the DSP code go to the plug-in group first.
//
// This class drives the byte-wide host port of cards of type 18; the chip
// classes (DSPChips.h) derive from it for the other chip families.
//
// Threads: the plug-in's own calls may come from several threads; each
// message, InitShell, StartShell and every shell operation but
// GetDSPCodeInfo run inside Lock/Unlock, so two transactions on one chip
// never interleave while the engine gave a critical section. The word
// transfers called directly (and the exported entry points) take no lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>

#include "host/dsp/DSPObject.h"
#include "platform/mac/MacTypes.h"

// The answer of a message whose chip said it cannot take it.
constexpr int32_t kDAEDSPMessageRefused = -7433;
// The answer of SetStateData for a missing or short block of state.
constexpr int32_t kDSPStateMemoryError = -108;

class CProcessDSP : public CDSP {
public:
    CProcessDSP();
    // Deletes the critical section.
    ~CProcessDSP() override;

    // CDSP::Initialize, then a critical section of the engine unless its
    // host services object says the services cannot be used (without such an
    // object the section is made). The status of CDSP::Initialize.
    int32_t Initialize(DSPReference reference) override;
    // Enters the critical section (when there is one); 1 when this call
    // found the chip idle, 0 when another transaction had marked it busy.
    int32_t Lock() override;
    void Unlock() override;
    // The init-shell / start-shell host command inside a transaction; 0.
    int32_t InitShell() override;
    int32_t StartShell() override;
    // The plug-in group's answer; the DSI's when there is no group. No lock.
    int32_t GetDSPCodeInfo(int16_t selector, intptr_t argument) override;

    // ---- messages: each one transaction; values go as host-port words ----------
    // Asks the shell; its one reply.
    virtual int32_t QueryShell();
    // Connects input / output `c` of the instance (a: type index, b: instance
    // index) to the host's `port` (sent plus the port address base); 0.
    virtual int32_t ConnectInput(int16_t a, int16_t b, int16_t c, int16_t port);
    virtual int32_t ConnectOutput(int16_t a, int16_t b, int16_t c, int16_t port);
    // The same with the null input / output port.
    virtual void DisconnectInput(int16_t a, int16_t b, int16_t c);
    virtual void DisconnectOutput(int16_t a, int16_t b, int16_t c);
    virtual int32_t SendMessage3(int16_t a, int16_t b, int16_t c);
    virtual int32_t SendMessage4(int16_t a, int16_t b, int16_t c);
    // The flag goes as 16777215 when set, else 0.
    virtual int32_t SendFlagMessage6(int16_t a, int16_t b, uint8_t flag);
    virtual int32_t SendFlagMessage7(int16_t a, int16_t b, uint8_t flag);
    // The ports the host gave when a process was placed on the chip: stored,
    // then told to the chip.
    virtual void SetSinglePort(int16_t port);
    virtual void SetPortPair(int16_t first, int16_t second);
    // The stored pair (-1, -1 until set); a null pointer is skipped.
    virtual void GetPortPair(int16_t* first, int16_t* second);
    // Uploads state memory: the message with d, e, c, the state word count
    // and b, the state block, the second count, a, and the second block.
    // -108 with a debugger message, and nothing sent, when either handle is
    // missing or holds fewer bytes than its count of 32-bit words; else 0.
    virtual int32_t SetStateData(mac::Handle state, uint32_t stateCount, mac::Handle second, uint32_t secondCount,
                                 int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
    // Asks QueryMessage12 first (a transaction of its own): a reply of -1
    // answers -7433 and sends nothing; else sends c, b and the value's high
    // byte (sign kept) and low 24 bits; 0.
    virtual int32_t SendMessage11(int32_t value, int32_t b, int32_t c);
    virtual int32_t QueryMessage13(int32_t a, int32_t b);
    virtual int32_t QueryMessage12();
    virtual void SendMessage14();
    // Sends 1 or 0 for the flag; two replies, dropped.
    virtual void SendMessage15(uint8_t flag);
    // Nothing at all when b is -1. Otherwise two transfers in one
    // transaction; `result` (when given) gets reply 1 x 2^24 + low 24 bits
    // of reply 2, wrapping in 32 bits.
    virtual void QueryMessage15(uint8_t flag, int32_t a, int32_t b, uint32_t* result);
    // The chip's time of day, as QueryMessage15 builds its result; nothing is
    // sent for a null `result`. A negative high part is reported to the
    // debugger (the result is still written).
    virtual void GetCurrentTimeOfDay(uint32_t* result);
    // Waits out a transaction of another thread; the engine's status of
    // leaving the section, 0 without one.
    virtual int32_t Synchronize();
    virtual int32_t GetPortAddressBase() { return portAddressBase; }
    virtual void SetMessageHostCommand(int16_t number) { messageHostCommand = number; }
    virtual void SetInitShellHostCommand(int16_t number) { initShellHostCommand = number; }
    virtual void SetStartShellHostCommand(int16_t number) { startShellHostCommand = number; }

    // ---- word transfer for callers that poll ----------------------------------------
    // Here: the waiting SendWord, 1; `success` (when given) 1 and the
    // waiting ReceiveWord; can always send and receive. Chips with a real
    // port test it.
    virtual int32_t TrySendWord(uint32_t word);
    virtual int32_t TryReceiveWord(uint8_t* success);
    virtual int32_t CanSendWord() { return 1; }
    virtual int32_t CanReceiveWord() { return 1; }

    // Whether the engine gave this object a critical section.
    bool HasCriticalSection() const { return section != nullptr; }

protected:
    // One message transfer (the chip class's HostCommandThenData) on the
    // message channel; the caller holds the transaction.
    void Message(int32_t replyCount, int32_t* replies, std::initializer_list<uint32_t> words);
    // One message as a whole transaction.
    void Transaction(int32_t replyCount, int32_t* replies, std::initializer_list<uint32_t> words);
    // A port as the chip addresses it.
    uint32_t PortWord(int32_t port) const;

    int16_t portPairFirst = -1;
    int16_t portPairSecond = -1;
    int16_t singlePort = 0;
    int32_t portAddressBase = 65472;
    int32_t nullInputPort = 63;
    int32_t nullOutputPort = 63;
    int16_t messageHostCommand = 13;
    int16_t initShellHostCommand = 0;
    int16_t startShellHostCommand = 1;

private:
    protools::CriticalSection section = nullptr;
    std::atomic<int32_t> lockDepth{0};
    // Marks a transaction in progress; nothing waits on it.
    std::atomic<uint8_t> busy{0};
};

// Holds a transaction of a DSP object for its scope.
class DSPTransaction {
public:
    explicit DSPTransaction(CDSP& object) : dsp(object) { dsp.Lock(); }
    ~DSPTransaction() { dsp.Unlock(); }
    DSPTransaction(const DSPTransaction&) = delete;
    DSPTransaction& operator=(const DSPTransaction&) = delete;

private:
    CDSP& dsp;
};
