// The module's Pro Tools entry points: NewMachOPlugIn, CloseMachOPlugIn and
// the data export _PI_GetRoutineDescriptor (with CProcessGroupGetBundleRef).
// They are linked into every module with a Pro Tools face (see
// cmake/ZarnetPlugin.cmake), which provides the group through the factory
// below, as createEffectInstance serves the VST entry.
#pragma once

class CProcessGroupInterface;

// Makes the module's one process group; null when it cannot. May throw
// (CDAEError or anything else); NewMachOPlugIn turns that into its answer.
CProcessGroupInterface* createProcessGroupInstance();
