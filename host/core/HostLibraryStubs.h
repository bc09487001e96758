// One stub per host framework function the plug-in calls, with the
// function's own name and arguments (signatures: platform/protools/HostFrameworks.h).
// A stub calls through its framework's slot and never hands back a null
// address: while the framework is not loaded it answers -2812, and when the
// framework lacks the function -2802 (16-bit errors widened to 32 bits).
// Stubs that answer a handle answer null instead of an error code, and a few
// stubs (FicMain, InitSADriver, GetDSPManager) load their framework first.
// Host main thread, except where the framework itself allows more.
#pragma once

#include <cstdint>

#include "platform/protools/HostFrameworks.h"

using protools::CriticalSection;
using protools::DSICard;
using protools::DSIDSP;
using protools::DSIShell;
using protools::EngineObject;
using protools::EngineServer;

// ---- Engine (DAE) ---------------------------------------------------------
// Initialises the DSI first (its result is not looked at), then loads the
// engine and starts it.
int32_t FicMain();
// Null when the engine or the function is missing.
EngineServer FicNewServer();
EngineObject FicNewObject(EngineServer server, int16_t type);
CriticalSection FicCreateCriticalSection();
int32_t FicDelete(void* serverOrObject);
int32_t FicFindStandardType(EngineServer server, int16_t standardType);
int32_t FicCreatePlugInSpec(uint32_t manufacturerID, uint32_t productID, uint32_t typeID,
                            protools::SFicPlugInSpec* plugInSpec);
int32_t FicPrepareForConnections(void* context, int16_t flag);
// 4 while the engine is not loaded, 14 when it lacks the function.
uint8_t FicPrepareForConnectionsStatus(void* context);
int32_t FicGestalt(uint32_t selector, intptr_t* answer);
// 1 (alive) when the engine or the function is missing.
uint8_t FicIsAlive();
// Nothing when the engine or the function is missing.
void FicPersonalityDoIdle();
int32_t FicDeleteCriticalSection(CriticalSection section);
int32_t FicEnterCriticalSection(CriticalSection section);
int32_t FicLeaveCriticalSection(CriticalSection section);
int32_t FicSDSReserveName(int32_t parentNameID, const char* name, int32_t* nameID);
int32_t FicSDSFreeName(int32_t nameID, const char* name);
int32_t FicSDSGetNameId(int32_t parentNameID, const char* name, int32_t* nameID);
int32_t FicSDSSetListenerName(EngineObject listener, int32_t nameID, int32_t extra);
int32_t FicSDSSetListenerType(EngineObject listener, uint32_t type);
int32_t FicSDSSetListenerSubType(EngineObject listener, uint32_t subtype);
int32_t FicSDSSetListenerGoal(EngineObject listener, uint32_t goal);
int32_t FicSDSSetListenerCriticalFlag(EngineObject listener, uint32_t flag);
int32_t FicSDSSetListenerLatestFlag(EngineObject listener, uint32_t flag);
int32_t FicSDSSetListenerProtocol(EngineObject listener, uint32_t protocol);
int32_t FicSDSSetListenerManufacturer(EngineObject listener, uint32_t manufacturer);
int32_t FicSDSSetListenerTask(EngineObject listener, EngineObject task);
int32_t FicSDSSetListenerTaskVal(EngineObject listener, void* taskValue);
int32_t FicSDSDispatchToken(protools::SDSToken* token);
int32_t FicSDSDoneWithToken(protools::SDSToken* token);
int32_t FicSDSGetTokenAndTaskVal(EngineObject object, int32_t cursor, void** taskValue,
                                 protools::SDSToken** token);
int32_t FicDeactivateTalker(protools::SFicPlugInSpec* plugInSpec, int32_t port);
int32_t FicReactivateTalker(protools::SFicPlugInSpec* plugInSpec, int32_t port);
int32_t FicDeactivateListener(protools::SFicPlugInSpec* plugInSpec, int32_t port);
int32_t FicReactivateListener(protools::SFicPlugInSpec* plugInSpec, int32_t port);
int32_t FicRegisterDirectMIDIClient(int32_t clientVersion, void* firstNode, protools::SFicPlugInSpec* plugInSpec,
                                    void* secondNode);
int32_t FicUnRegisterDirectMIDIClient(void* client);

// ---- DSP interface (DSI) --------------------------------------------------
// Loads the DSI first; its error (-9065 when no loaded library has the
// DSI's identifier) is the answer.
int32_t InitSADriver();
int32_t GetShellList(DSIShell* first);
int32_t GetCardList(DSICard* first);
int32_t GetDSPList(DSIDSP* first);
int32_t ResetDSP(DSIDSP dsp);
int32_t DsiLoadShell(DSIDSP dsp, DSIShell shell, intptr_t clientValue);
int32_t SGetXWord(DSIDSP dsp, uint32_t address, int32_t* word);
int32_t SGetYWord(DSIDSP dsp, uint32_t address, int32_t* word);
int32_t SGetPWord(DSIDSP dsp, uint32_t address, int32_t* word);
int32_t SChangeXBits(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits);
int32_t SChangeYBits(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits);
int32_t SChangePBits(DSIDSP dsp, uint32_t address, uint32_t mask, uint32_t bits);
int32_t SExecute(DSIDSP dsp, int16_t address);
int32_t SSetLeftRightBit(DSIDSP dsp, int32_t value);
int32_t SGetControlLatch(DSIDSP dsp, int32_t value);
int32_t SSetControlLatch(DSIDSP dsp, int32_t value);
int32_t SSetInputDelay(DSIDSP dsp, int32_t value);
int32_t SSetOutputDelay(DSIDSP dsp, int32_t value);
int32_t SInitShell(DSIDSP dsp);
int32_t SStartShell(DSIDSP dsp);
int32_t SPauseShell(DSIDSP dsp);
int32_t SResumeShell(DSIDSP dsp);
int32_t SUpdateDSPPeripheral(DSIDSP dsp);
int32_t SGetDSPCodeInfo(DSIDSP dsp, int16_t selector, intptr_t argument);
int32_t DsiSendLo24of32(DSIDSP dsp, uint32_t word, int32_t timeout);
int32_t DsiSendLo24of32Check(DSIDSP dsp, const uint32_t* words, int32_t count, int32_t timeout);
int32_t DsiGetLo24ofS32(DSIDSP dsp, int32_t* word, int32_t timeout);
int32_t DsiGetLo24ofS32Check(DSIDSP dsp, int32_t* words, int32_t count, int32_t timeout);
int32_t DsiDoHostCommand(DSIDSP dsp, int16_t command, int32_t timeout);
int32_t DsiSetHostBit(DSIDSP dsp, int16_t bit, uint8_t value);
int32_t DsiGetHostBit(DSIDSP dsp, int16_t bit, uint8_t* value);
int32_t DsiWaitHostBit(DSIDSP dsp, int16_t bit, uint8_t value, int32_t timeout);
int32_t DsiGetNextCard(DSICard card, DSICard* next);
int32_t DsiGetCardType(DSICard card, int16_t* cardType);
int32_t DsiIsDSP321(DSIDSP dsp);
int32_t DsiIsPresto(DSIDSP dsp);
int32_t DsiIsTDM2(DSIDSP dsp);
int32_t DsiGetCardTypeFromDSP(DSIDSP dsp, int32_t* cardType);
int32_t DsiDSPToDriverType(DSIDSP dsp, int32_t* driverType);
int32_t DsiGetNextDSP(DSIDSP dsp, DSIDSP* next);
int32_t DsiGetDSPClient(DSIDSP dsp, intptr_t* client);
int32_t DsiGetDSPClientVal(DSIDSP dsp, intptr_t* value);
int32_t DsiSetDSPClientVal(DSIDSP dsp, intptr_t value);
int32_t DsiGetDSPShell(DSIDSP dsp, DSIShell* shell);
int32_t DsiGetDSPInfoRecord(DSIDSP dsp, protools::DSPInformationRecord* info);
int32_t DsiGetDSPCoreType(DSIDSP dsp, uint32_t* coreType);
int32_t DsiCreateShell(DSIShell* shell);
int32_t DsiDestroyShell(DSIShell shell);
int32_t DsiSetShellID(DSIShell shell, uint32_t shellID);
int32_t DsiSetShellIsStandard(DSIShell shell, uint8_t isStandard);
int32_t DsiSetShellMaxLocation(DSIShell shell, uint32_t maxLocation);
int32_t DsiSetShellDSPCode(DSIShell shell, void* code);
int32_t DsiSetShellHostCodeHandler(DSIShell shell, protools::HostCodeHandler handler);
// When the DSI lacks these two, they are done with the DSI's simpler calls:
// wait for host bit 2, then the command; and for the data list, the words
// sent (before or after the command, as asked), then the words received one
// by one. The first error ends the sequence. -2802 when the DSI lacks both
// the function and one of the calls that would stand in for it.
int32_t DsiDoHostCommandOnEmptyHostPort(DSIDSP dsp, int32_t command, int32_t timeout);
int32_t DsiDoHostCommandWithDataList(DSIDSP dsp, int32_t command, uint8_t sendFirst, int32_t receiveCount,
                                     int32_t* received, int32_t sendCount, const uint32_t* sent);

// ---- DSP manager ------------------------------------------------------------
// Loads the DSP manager framework first. The manager object with one
// reference for the caller; null when the framework or function is missing.
protools::FrameworkUnknown* GetDSPManager();
