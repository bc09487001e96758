// The plug-in's one way to the DSI's card, DSP and shell records. Older DSIs
// expect clients to read and write the records themselves (direct mode, over
// the records of platform/protools/ProToolsAbi.h); newer ones offer accessor
// functions (accessor mode). The mode is chosen once, when the group
// initialises, and every operation here follows it. Host main thread.
//
// Results: accessor mode answers the DSI's error (or a stub's -2812/-2802),
// cut to 16 bits and widened; direct mode cannot fail and answers 0. A null
// record in direct mode is read as an empty one (outputs 0 / null).
#pragma once

#include <cstdint>

#include "platform/protools/HostFrameworks.h"

// Chooses the mode: accessors when no type-18 card is present and the DSI
// answers DsiGetDSPShell for the first DSP of its list. Always 0; throws
// CDAEError when the DSI cannot be initialised.
int32_t DsiCompatSelectMode();
bool DsiCompatUsesAccessors();
// For tests: sets the mode directly.
void DsiCompatSetUsesAccessorsForTesting(bool accessors);

// Shells. CreateShell answers null when the DSI cannot make one.
protools::DSIShell DsiCompatCreateShell();
int32_t DsiCompatDestroyShell(protools::DSIShell shell);
int32_t DsiCompatSetShellID(protools::DSIShell shell, uint32_t shellID);
int32_t DsiCompatSetShellIsStandard(protools::DSIShell shell, uint8_t isStandard);
int32_t DsiCompatSetShellDSPCode(protools::DSIShell shell, void* code);
int32_t DsiCompatSetShellHostCodeHandler(protools::DSIShell shell, protools::HostCodeHandler handler);
int32_t DsiCompatSetShellMaxLocation(protools::DSIShell shell, uint32_t maxLocation);

// DSPs.
int32_t DsiCompatGetNextDSP(protools::DSIDSP dsp, protools::DSIDSP* next);
int32_t DsiCompatGetDSPClient(protools::DSIDSP dsp, intptr_t* client);
int32_t DsiCompatGetDSPClientVal(protools::DSIDSP dsp, intptr_t* value);
int32_t DsiCompatSetDSPClientVal(protools::DSIDSP dsp, intptr_t value);
int32_t DsiCompatGetDSPShell(protools::DSIDSP dsp, protools::DSIShell* shell);
// Copies the DSP's information record into `info`.
int32_t DsiCompatGetDSPInfoRecord(protools::DSIDSP dsp, protools::DSPInformationRecord* info);
int32_t DsiCompatGetDSPCoreType(protools::DSIDSP dsp, uint32_t* coreType);
int32_t DsiCompatGetCardTypeFromDSP(protools::DSIDSP dsp, int32_t* cardType);
// Driver type from the card type: 10 -> 1072, 18 -> 60960, 20 -> 61056,
// 21 -> 61072, 25/26/28/29/31 -> 61120, others -1.
int32_t DsiCompatDSPToDriverType(protools::DSIDSP dsp, int32_t* driverType);
// Accessor mode: 0. Direct mode: the value kept in the DSP's card record.
int32_t DsiCompatGetCardRecordValue(protools::DSIDSP dsp, int32_t* value);

// Yes/no questions, 1 or 0. A DSI error in accessor mode counts as no.
int32_t DsiCompatIsCardType18(protools::DSIDSP dsp);
int32_t DsiCompatIsCardType21(protools::DSIDSP dsp);
int32_t DsiCompatIsDSP321(protools::DSIDSP dsp);
int32_t DsiCompatIsPresto(protools::DSIDSP dsp);
// Over the DSI's lists; each walk ends after kDsiCompatMaxListSteps records,
// so a damaged (cyclic) list cannot hang the caller.
constexpr int32_t kDsiCompatMaxListSteps = 1024;
int32_t DsiCompatAnyDSP321();
int32_t DsiCompatAnyTDM2DSP();
// Initialises the DSI (throwing CDAEError with its error), then looks for a
// card of the type; type 29 stands for any DSP on a TDM2 card.
int32_t DsiCompatIsCardTypePresent(int16_t cardType);

// Host port calls, always through the DSI.
int32_t DsiCompatGetHostBit(protools::DSIDSP dsp, int16_t bit, uint8_t* value);
int32_t DsiCompatSetHostBit(protools::DSIDSP dsp, int16_t bit, uint8_t value);
int32_t DsiCompatGetLo24ofS32(protools::DSIDSP dsp, int32_t* word, int32_t timeout);
int32_t DsiCompatGetLo24ofS32Check(protools::DSIDSP dsp, int32_t* words, int32_t count, int32_t timeout);
int32_t DsiCompatSendLo24of32(protools::DSIDSP dsp, uint32_t word, int32_t timeout);
int32_t DsiCompatSendLo24of32Check(protools::DSIDSP dsp, const uint32_t* words, int32_t count, int32_t timeout);
int32_t DsiCompatDoHostCommand(protools::DSIDSP dsp, int16_t command, int32_t timeout);
int32_t DsiCompatDoHostCommandOnEmptyHostPort(protools::DSIDSP dsp, int32_t command, int32_t timeout);
int32_t DsiCompatDoHostCommandWithDataList(protools::DSIDSP dsp, int32_t command, uint8_t sendFirst,
                                           int32_t receiveCount, int32_t* received, int32_t sendCount,
                                           const uint32_t* sent);
// Waits for the host flag in `mask` (1, 2, 4, 8, 16, 32: host bits 2, 1, 0,
// 7, 8, 9) to be set; any other mask answers -1 without asking the DSI.
int32_t DsiCompatWaitHostFlag(protools::DSIDSP dsp, int32_t mask);
