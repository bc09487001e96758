/*
 * Gives every DSI card, DSP and shell operation one entry point that either reads and writes the
 * DSI's records directly or calls the DSI's accessor functions through the stubs. A single
 * file-local flag picks the branch. It starts false, so every call made before DsiCompatSelectMode
 * uses direct mode, and only DsiCompatSelectMode or the test setter change it. The yes/no
 * questions and the list walks are built on the per-record operations, so they follow the same
 * mode. The host port calls have no direct form and always go through the DSI.
 */
#include "host/core/DsiCompat.h"

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"

using protools::DSIDSP;
using protools::DSIShell;

namespace {

bool gUsesAccessors = false;

// The DSI's 16-bit answer, widened with its sign.
int32_t cut(int32_t result) { return static_cast<int16_t>(result); }

// Gives the card type in direct mode: 0 for a null DSP or for a DSP with no card record.
int32_t directCardType(DSIDSP dsp) { return dsp && dsp->card ? dsp->card->cardType : 0; }

// Goes through the mode-aware call and ignores its error, so a failed lookup leaves type 0, which
// matches neither type tested here.
int32_t cardTypeOf(DSIDSP dsp) {
    int32_t type = 0;
    DsiCompatGetCardTypeFromDSP(dsp, &type);
    return type;
}

// 1 when the DSI answers yes; its errors count as no.
int32_t dsiSays(int32_t answer) { return cut(answer) > 0 ? 1 : 0; }

// Any GetDSPList error gives null, which ends the walks at once.
DSIDSP firstDSP() {
    DSIDSP first = nullptr;
    if (GetDSPList(&first) != kDAENoErr) return nullptr;
    return first;
}

// Walks the DSP list until `test` says yes, for a bounded number of steps.
template <typename Test>
int32_t anyDSP(Test test) {
    // The walk ends with 0 at the end of the list, after kDsiCompatMaxListSteps records, or when
    // fetching the next DSP fails.
    DSIDSP dsp = firstDSP();
    for (int32_t step = 0; dsp && step < kDsiCompatMaxListSteps; ++step) {
        if (test(dsp)) return 1;
        DSIDSP next = nullptr;
        if (DsiCompatGetNextDSP(dsp, &next) != kDAENoErr) return 0;
        dsp = next;
    }
    return 0;
}

}  // namespace

int32_t DsiCompatSelectMode() {
    // The first DSP is fetched before the type-18 check runs.
    DSIDSP first = firstDSP();
    // The card walk runs in the mode as it stands (direct unless already set) and throws when the
    // DSI cannot be initialised; with a type-18 card present, the mode stays unchanged.
    if (DsiCompatIsCardTypePresent(18)) return 0;
    DSIShell shell = nullptr;
    // Accessor mode is chosen only when the DSI answers the shell accessor for a real DSP, and
    // nothing in this function sets the flag back to false.
    if (first && DsiGetDSPShell(first, &shell) == kDAENoErr) gUsesAccessors = true;
    return 0;
}

bool DsiCompatUsesAccessors() { return gUsesAccessors; }
void DsiCompatSetUsesAccessorsForTesting(bool accessors) { gUsesAccessors = accessors; }

DSIShell DsiCompatCreateShell() {
    // A direct-mode shell is a zeroed record from new that DsiCompatDestroyShell deletes, so a
    // shell must be destroyed in the same mode it was created in.
    if (!gUsesAccessors) return new protools::DSIShellRecord{};
    DSIShell shell = nullptr;
    // When the DSI call fails, the answer is null whatever the call wrote to shell.
    return DsiCreateShell(&shell) == kDAENoErr ? shell : nullptr;
}

int32_t DsiCompatDestroyShell(DSIShell shell) {
    // Accessor results pass through cut, so a result of 0x00005678 stays 22136, while 0x0000FFFF
    // becomes -1.
    if (gUsesAccessors) return cut(DsiDestroyShell(shell));
    delete shell;
    return 0;
}

int32_t DsiCompatSetShellID(DSIShell shell, uint32_t shellID) {
    if (gUsesAccessors) return cut(DsiSetShellID(shell, shellID));
    // The direct setters ignore a null shell and still answer 0.
    if (shell) shell->shellID = shellID;
    return 0;
}

int32_t DsiCompatSetShellIsStandard(DSIShell shell, uint8_t isStandard) {
    if (gUsesAccessors) return cut(DsiSetShellIsStandard(shell, isStandard));
    if (shell) shell->isStandard = isStandard;
    return 0;
}

int32_t DsiCompatSetShellDSPCode(DSIShell shell, void* code) {
    if (gUsesAccessors) return cut(DsiSetShellDSPCode(shell, code));
    if (shell) shell->dspCode = code;
    return 0;
}

int32_t DsiCompatSetShellHostCodeHandler(DSIShell shell, protools::HostCodeHandler handler) {
    if (gUsesAccessors) return cut(DsiSetShellHostCodeHandler(shell, handler));
    if (shell) shell->hostCodeHandler = handler;
    return 0;
}

int32_t DsiCompatSetShellMaxLocation(DSIShell shell, uint32_t maxLocation) {
    if (gUsesAccessors) return cut(DsiSetShellMaxLocation(shell, maxLocation));
    if (shell) shell->maxLocation = maxLocation;
    return 0;
}

int32_t DsiCompatGetNextDSP(DSIDSP dsp, DSIDSP* next) {
    if (gUsesAccessors) return cut(DsiGetNextDSP(dsp, next));
    // Outputs are written only through a non-null pointer, and a null DSP reads as an empty
    // record.
    if (next) *next = dsp ? dsp->next : nullptr;
    return 0;
}

int32_t DsiCompatGetDSPClient(DSIDSP dsp, intptr_t* client) {
    if (gUsesAccessors) return cut(DsiGetDSPClient(dsp, client));
    if (client) *client = dsp ? dsp->client : 0;
    return 0;
}

int32_t DsiCompatGetDSPClientVal(DSIDSP dsp, intptr_t* value) {
    if (gUsesAccessors) return cut(DsiGetDSPClientVal(dsp, value));
    if (value) *value = dsp ? dsp->clientValue : 0;
    return 0;
}

int32_t DsiCompatSetDSPClientVal(DSIDSP dsp, intptr_t value) {
    if (gUsesAccessors) return cut(DsiSetDSPClientVal(dsp, value));
    if (dsp) dsp->clientValue = value;
    return 0;
}

int32_t DsiCompatGetDSPShell(DSIDSP dsp, DSIShell* shell) {
    if (gUsesAccessors) return cut(DsiGetDSPShell(dsp, shell));
    if (shell) *shell = dsp ? dsp->shell : nullptr;
    return 0;
}

int32_t DsiCompatGetDSPInfoRecord(DSIDSP dsp, protools::DSPInformationRecord* info) {
    if (gUsesAccessors) return cut(DsiGetDSPInfoRecord(dsp, info));
    // The whole record is copied, and a null DSP gives a value-initialised record.
    if (info) *info = dsp ? dsp->info : protools::DSPInformationRecord{};
    return 0;
}

int32_t DsiCompatGetDSPCoreType(DSIDSP dsp, uint32_t* coreType) {
    if (gUsesAccessors) return cut(DsiGetDSPCoreType(dsp, coreType));
    if (coreType) *coreType = dsp ? dsp->coreType : 0;
    return 0;
}

int32_t DsiCompatGetCardTypeFromDSP(DSIDSP dsp, int32_t* cardType) {
    if (gUsesAccessors) return cut(DsiGetCardTypeFromDSP(dsp, cardType));
    if (cardType) *cardType = directCardType(dsp);
    return 0;
}

int32_t DsiCompatDSPToDriverType(DSIDSP dsp, int32_t* driverType) {
    if (gUsesAccessors) return cut(DsiDSPToDriverType(dsp, driverType));
    // For example, a DSP on a type-18 card gives 60960 through the card-type table.
    if (driverType) *driverType = protools::driverTypeForCardType(directCardType(dsp));
    return 0;
}

int32_t DsiCompatGetCardRecordValue(DSIDSP dsp, int32_t* value) {
    // The DSI is never asked, so accessor mode and missing records both give 0.
    if (value) *value = !gUsesAccessors && dsp && dsp->card ? dsp->card->value : 0;
    return 0;
}

// A DSP whose card-type lookup fails reads as type 0 and answers 0.
int32_t DsiCompatIsCardType18(DSIDSP dsp) { return cardTypeOf(dsp) == 18 ? 1 : 0; }
int32_t DsiCompatIsCardType21(DSIDSP dsp) { return cardTypeOf(dsp) == 21 ? 1 : 0; }

int32_t DsiCompatIsDSP321(DSIDSP dsp) {
    if (gUsesAccessors) return dsiSays(DsiIsDSP321(dsp));
    // Direct mode tests the DSP321 bit of the DSP's core type.
    return dsp && (dsp->coreType & protools::kDSP321CoreBit) ? 1 : 0;
}

int32_t DsiCompatIsPresto(DSIDSP dsp) {
    if (gUsesAccessors) return dsiSays(DsiIsPresto(dsp));
    // In direct mode, Presto is decided from the card type and the DSP's index on its card.
    return dsp && protools::isPrestoDSP(directCardType(dsp), dsp->indexOnCard) ? 1 : 0;
}

int32_t DsiCompatAnyDSP321() {
    return anyDSP([](DSIDSP dsp) { return DsiCompatIsDSP321(dsp) != 0; });
}

int32_t DsiCompatAnyTDM2DSP() {
    return anyDSP([](DSIDSP dsp) {
        // For each DSP, accessor mode asks DsiIsTDM2, while direct mode tests the card type.
        return gUsesAccessors ? dsiSays(DsiIsTDM2(dsp)) != 0 : protools::isTDM2CardType(directCardType(dsp));
    });
}

int32_t DsiCompatIsCardTypePresent(int16_t cardType) {
    // The DSI is initialised first, and any error it returns, cut to 16 bits, is thrown.
    ThrowIfOSErr(static_cast<int16_t>(InitSADriver()));
    // Type 29 is answered by walking the DSPs rather than the cards.
    if (cardType == 29) return DsiCompatAnyTDM2DSP();
    protools::DSICard card = nullptr;
    if (GetCardList(&card) != kDAENoErr) return 0;
    for (int32_t step = 0; card && step < kDsiCompatMaxListSteps; ++step) {
        protools::DSICard next = nullptr;
        if (gUsesAccessors) {
            int16_t type = 0;
            // A card whose type cannot be read is skipped, but a failure to fetch the next card
            // ends the walk with 0.
            if (DsiGetCardType(card, &type) == kDAENoErr && type == cardType) return 1;
            if (DsiGetNextCard(card, &next) != kDAENoErr) return 0;
        } else {
            if (card->cardType == cardType) return 1;
            next = card->next;
        }
        card = next;
    }
    return 0;
}

// These calls have no direct form; only the DSI's 16-bit result is widened.
int32_t DsiCompatGetHostBit(DSIDSP dsp, int16_t bit, uint8_t* value) { return cut(DsiGetHostBit(dsp, bit, value)); }
int32_t DsiCompatSetHostBit(DSIDSP dsp, int16_t bit, uint8_t value) { return cut(DsiSetHostBit(dsp, bit, value)); }

int32_t DsiCompatGetLo24ofS32(DSIDSP dsp, int32_t* word, int32_t timeout) {
    return cut(DsiGetLo24ofS32(dsp, word, timeout));
}

int32_t DsiCompatGetLo24ofS32Check(DSIDSP dsp, int32_t* words, int32_t count, int32_t timeout) {
    return cut(DsiGetLo24ofS32Check(dsp, words, count, timeout));
}

int32_t DsiCompatSendLo24of32(DSIDSP dsp, uint32_t word, int32_t timeout) {
    return cut(DsiSendLo24of32(dsp, word, timeout));
}

int32_t DsiCompatSendLo24of32Check(DSIDSP dsp, const uint32_t* words, int32_t count, int32_t timeout) {
    return cut(DsiSendLo24of32Check(dsp, words, count, timeout));
}

int32_t DsiCompatDoHostCommand(DSIDSP dsp, int16_t command, int32_t timeout) {
    return cut(DsiDoHostCommand(dsp, command, timeout));
}

int32_t DsiCompatDoHostCommandOnEmptyHostPort(DSIDSP dsp, int32_t command, int32_t timeout) {
    return cut(DsiDoHostCommandOnEmptyHostPort(dsp, command, timeout));
}

int32_t DsiCompatDoHostCommandWithDataList(DSIDSP dsp, int32_t command, uint8_t sendFirst, int32_t receiveCount,
                                           int32_t* received, int32_t sendCount, const uint32_t* sent) {
    return cut(DsiDoHostCommandWithDataList(dsp, command, sendFirst, receiveCount, received, sendCount, sent));
}

// For example, mask 8 waits on host bit 7 until it reads 1, with no time limit; a mask combining
// several flags, such as 3, answers -1 without a DSI call.
int32_t DsiCompatWaitHostFlag(DSIDSP dsp, int32_t mask) {
    int16_t bit = 0;
    switch (mask) {
        case 1: bit = 2; break;
        case 2: bit = 1; break;
        case 4: bit = 0; break;
        case 8: bit = 7; break;
        case 16: bit = 8; break;
        case 32: bit = 9; break;
        default: return -1;
    }
    return cut(DsiWaitHostBit(dsp, bit, 1, protools::kDSIWaitForever));
}
