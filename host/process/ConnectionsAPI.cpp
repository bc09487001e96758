/*
 * Each connections operation calls the engine's Fic function of the same name and passes back its
 * result cut to 16 bits and sign-extended. CreatePlugInSpec takes its IDs from the record it asks
 * the engine to fill.
 */
#include "host/process/ConnectionsAPI.h"

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"

SPIFicConnectionsAPI gConnectionsAPI;

namespace {

// Keeps the low 16 bits and extends their sign, so an engine answer of 0x0000FFFF becomes -1 and a
// negative error code stays negative in 32 bits.
int32_t widened(int32_t engineResult) { return static_cast<int16_t>(engineResult); }

}  // namespace

int32_t SPIFicConnectionsAPI::ReactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) {
    return widened(FicReactivateTalker(plugInSpec, port));
}
int32_t SPIFicConnectionsAPI::DeactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) {
    return widened(FicDeactivateTalker(plugInSpec, port));
}
int32_t SPIFicConnectionsAPI::ReactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) {
    return widened(FicReactivateListener(plugInSpec, port));
}
int32_t SPIFicConnectionsAPI::DeactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) {
    return widened(FicDeactivateListener(plugInSpec, port));
}
int32_t SPIFicConnectionsAPI::Gestalt(uint32_t selector, intptr_t* answer) {
    return widened(FicGestalt(selector, answer));
}
int32_t SPIFicConnectionsAPI::PrepareForConnections(int16_t flag) {
    return widened(FicPrepareForConnections(nullptr, flag));
}
// The status comes back as a byte. Activate and Deactivate read 0 here as no preparation under way
// and then open one themselves.
uint8_t SPIFicConnectionsAPI::PrepareForConnectionsStatus() { return FicPrepareForConnectionsStatus(nullptr); }
int32_t SPIFicConnectionsAPI::CreatePlugInSpec(SFicPlugInSpec* plugInSpec) {
    if (!plugInSpec) return kDAENilValue;
    // The engine reads the three IDs from the same record it is asked to fill.
    return widened(
        FicCreatePlugInSpec(plugInSpec->manufacturerID, plugInSpec->productID, plugInSpec->typeID, plugInSpec));
}
