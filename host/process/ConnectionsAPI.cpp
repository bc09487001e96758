#include "host/process/ConnectionsAPI.h"

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"

SPIFicConnectionsAPI gConnectionsAPI;

namespace {

int32_t widened(int32_t engineResult) { return static_cast<int16_t>(engineResult); }

}  // namespace

int32_t SPIFicConnectionsAPI::ReactivateTalker(SFicPlugInSpec* spec, int16_t port) {
    return widened(FicReactivateTalker(spec, port));
}
int32_t SPIFicConnectionsAPI::DeactivateTalker(SFicPlugInSpec* spec, int16_t port) {
    return widened(FicDeactivateTalker(spec, port));
}
int32_t SPIFicConnectionsAPI::ReactivateListener(SFicPlugInSpec* spec, int16_t port) {
    return widened(FicReactivateListener(spec, port));
}
int32_t SPIFicConnectionsAPI::DeactivateListener(SFicPlugInSpec* spec, int16_t port) {
    return widened(FicDeactivateListener(spec, port));
}
int32_t SPIFicConnectionsAPI::Gestalt(uint32_t selector, intptr_t* answer) {
    return widened(FicGestalt(selector, answer));
}
int32_t SPIFicConnectionsAPI::PrepareForConnections(int16_t flag) {
    return widened(FicPrepareForConnections(nullptr, flag));
}
uint8_t SPIFicConnectionsAPI::PrepareForConnectionsStatus() { return FicPrepareForConnectionsStatus(nullptr); }
int32_t SPIFicConnectionsAPI::CreatePlugInSpec(SFicPlugInSpec* spec) {
    if (!spec) return kDAENilValue;
    return widened(FicCreatePlugInSpec(spec->manufacturerID, spec->productID, spec->typeID, spec));
}
