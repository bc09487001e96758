// The engine's connection functions behind the connections API the talker
// and listener walks call: one global object, set up at load and never
// destroyed. Each operation calls the engine function of the same name
// (through the framework stubs) and answers its 16-bit result widened with
// its sign. Host main thread.
#pragma once

#include "host/dsp/Conversant.h"

class SPIFicConnectionsAPI final : public SFicConnectionsAPI {
public:
    int32_t ReactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) override;
    int32_t DeactivateTalker(SFicPlugInSpec* plugInSpec, int16_t port) override;
    int32_t ReactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) override;
    int32_t DeactivateListener(SFicPlugInSpec* plugInSpec, int16_t port) override;
    int32_t Gestalt(uint32_t selector, intptr_t* answer) override;
    // The engine's preparation for connection changes, with a null context.
    int32_t PrepareForConnections(int16_t flag) override;
    uint8_t PrepareForConnectionsStatus() override;
    // Passes the manufacturer, product and type IDs read from the plug-in identity record; a
    // null record answers -7053 without calling the engine.
    int32_t CreatePlugInSpec(SFicPlugInSpec* plugInSpec) override;
};

extern SPIFicConnectionsAPI gConnectionsAPI;
