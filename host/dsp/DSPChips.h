// The DSP objects of the chip families besides cards of type 18, and the
// factory that picks the class for a chip. They differ from CProcessDSP in
// how they reach the chip's host port and in the constants of the message
// protocol (host command base, port address base, null ports).
//
// Threads: as CProcessDSP. The word transfers and flag operations run in
// whatever transaction their caller holds; the 32-bit registers are read and
// written with single atomic accesses, each between two HostPortPause calls.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "host/dsp/ProcessDSP.h"

// The common base of the chip classes: a stored value, and the chip-
// independent face of host flag 1 and DSP flag 0 (nothing here).
class CGenericDSP : public CProcessDSP {
public:
    virtual void SetExtraValue(int32_t value) { extraValue = value; }
    virtual int32_t GetExtraValue() { return extraValue; }
    virtual uint8_t IsHostFlagSet() { return 0; }
    virtual uint8_t IsDSPFlagSet() { return 0; }
    virtual void SetHostFlag() {}
    virtual void ClearHostFlag() {}

private:
    int32_t extraValue = 0;
};

// Chips of cards of type 21: a 32-bit host port of five registers (control,
// status, command vector, transmit, receive) reached through the addresses
// in the chip's information record. Waits in direct mode are bounded by 30
// ticks of TickCount.
class COnyxChipDSP : public CGenericDSP {
public:
    COnyxChipDSP();

    // Accessor mode: the DSI's status. Direct mode: 0, or -7218 when the chip
    // did not take the previous or this command within 30 ticks (the
    // command is then not written, or not taken).
    int32_t DoHostCommand(int16_t number) override;
    int32_t DoHostCommandOnEmptyHostPort(int16_t number) override;
    // Direct mode: waits for an empty port before and after writing the
    // word whole; the first wait's failure, or the second's status.
    int32_t SendWord(uint32_t word) override;
    // One word, sign-extended from bit 23; -1 when none came in time.
    int32_t ReceiveWord() override;
    // Direct mode: the third word and every sixth after it, and the last,
    // wait for an empty port; the others are tried first, and a word the
    // port has no room for at that moment is sent waiting (never dropped).
    // The first failing status; 0.
    int32_t SendWords(const uint32_t* words, uint32_t count) override;
    int32_t ReceiveWords(int32_t* words, uint32_t count) override;
    // Answers 0 without asking the DSI.
    int32_t SetLeftRightBit(int32_t value) override;
    // The register table: both views become the block (none in accessor mode).
    void SetHostPort(protools::DSPInformationRecord* block) override;

    // 1 when the word was sent now; 0 (nothing sent) when the port had no room.
    int32_t TrySendWord(uint32_t word) override;
    // `success` 1 and the receive register as it is when a word was there;
    // else `success` 0 and -1 (direct mode) or 0 (accessor mode).
    int32_t TryReceiveWord(uint8_t* success) override;
    int32_t CanSendWord() override;
    int32_t CanReceiveWord() override;
    uint8_t IsHostFlagSet() override { return static_cast<uint8_t>(TestHostFlags(kHostFlag1)); }
    uint8_t IsDSPFlagSet() override;
    void SetHostFlag() override { SetHostFlags(kHostFlag1); }
    void ClearHostFlag() override { ClearHostFlags(kHostFlag1); }

    // Waits until the status register has a bit of `mask` (its low 8 bits):
    // 0; -7201 without a chip; -7218 after 30 ticks. Accessor mode: the DSI's
    // wait for that flag (-1 for a mask that names none).
    virtual int32_t WaitHostStatus(int32_t mask);
    virtual void SetHostFlag0() { SetHostFlags(kHostFlag0); }
    virtual void SetHostFlag2() { SetHostFlags(kHostFlag2); }
    virtual void ClearHostFlag0() { ClearHostFlags(kHostFlag0); }
    virtual uint8_t IsHostFlag0Set() { return static_cast<uint8_t>(TestHostFlags(kHostFlag0)); }
    virtual uint8_t IsHostFlag2Set() { return static_cast<uint8_t>(TestHostFlags(kHostFlag2)); }
    virtual int32_t IsDSPFlag1Set();
    virtual int32_t IsDSPFlag2Set();
    virtual int32_t ReservedQueryA() { return 0; }
    virtual int32_t ReservedQueryB() { return 0; }
    virtual int32_t ReservedQueryC() { return 0; }
    virtual void ReservedActionA() {}
    virtual void ReservedActionB() {}
    virtual void ReservedActionC() {}
    // Host flags 0, 1, 2 are the masks 8, 16, 32 of the control register.
    virtual void SetHostFlags(uint32_t mask);
    virtual void ClearHostFlags(uint32_t mask);
    // 1 when every bit of the mask is set (accessor mode: only the three
    // host flags can be).
    virtual int32_t TestHostFlags(uint32_t mask);
    virtual void DiscardReceivedWord();
    // Memory spaces 0, 1, 2 (X, Y, P) through the shell's bit operations;
    // any other space answers 0 and calls nothing.
    virtual int32_t SetMemoryBits(int32_t space, uint32_t address, uint32_t bits);
    virtual int32_t WriteMemoryWord(int32_t space, uint32_t address, uint32_t value);
    virtual int32_t ClearMemoryBits(int32_t space, uint32_t address, uint32_t bits);
    virtual int32_t IsStatusFlag6Set();

    static constexpr uint32_t kHostFlag0 = 8;
    static constexpr uint32_t kHostFlag1 = 16;
    static constexpr uint32_t kHostFlag2 = 32;

protected:
    int32_t DataListCommand(int16_t number) override { return (number + onyxCommandBase) * 2; }
    // The registers, by their place in the table.
    enum Register { kControl, kStatus, kCommand, kTransmit, kReceive };
    bool HasRegisters() const;
    uint32_t ReadRegister32(Register which);
    void WriteRegister32(Register which, uint32_t value);
    bool StatusHas(uint32_t mask);
    // A DSI host bit as 0 or 1 (a failing call reads as clear).
    int32_t HostBit(int16_t bit);
    // A flag of the port: the DSI's host bit, or the status register's bit.
    int32_t StatusFlag(int16_t hostBit, uint32_t statusMask);
    // Waits until the command register's pending bit clears; false after
    // 30 ticks.
    bool WaitCommandAccepted();
    int32_t ChangeBits(int32_t space, uint32_t address, uint32_t mask, uint32_t bits);
    void ChangeHostFlags(uint32_t mask, bool set);

    int32_t onyxCommandBase = 58;
};

// Presto chips: the 32-bit port with other constants.
class CPrestoChipDSP : public COnyxChipDSP {
public:
    CPrestoChipDSP();
};

// DSP321 chips: the byte-wide port with other constants, host flag 1 and DSP
// flag 0 through the DSI's host bits 5 and 7.
class C321ChipDSP : public CGenericDSP {
public:
    C321ChipDSP();
    uint8_t IsHostFlagSet() override;
    uint8_t IsDSPFlagSet() override;
    void SetHostFlag() override;
    void ClearHostFlag() override;
};
