// What the test effect module declares, shared with the tests that load it.
#pragma once

#include "platform/vst/VstAbi.h"

constexpr VstInt32 kTestUniqueID = 0x5A747374;  // 'Ztst'
constexpr VstInt32 kTestInitialDelay = 7;
constexpr VstInt32 kTestVendorVersion = 4321;
constexpr VstInt32 kTestTailSize = 1234;
constexpr VstInt32 kTestChunkTag = 0x5A74436B;  // 'ZtCk'
constexpr VstInt16 kTestEditorWidth = 240;
constexpr VstInt16 kTestEditorHeight = 120;

// Texts longer than the interface lets through.
constexpr const char* kTestLongProgramName = "A Program Name Far Longer Than Hosts Allow";
constexpr const char* kTestLongParamName = "ChannelSwapper";
constexpr const char* kTestLongEffectName = "Zarnet Test Effect With A Name Longer Than Allowed";

// effVendorSpecific selectors (index) of what the effect has seen.
enum TestProbe : VstInt32 {
    kProbeTempoMilli = 1,  // tempo of the last block x 1000, -1 when none was valid
    kProbeMidiEvents,      // MIDI events received
    kProbeLastStatus,      // status byte of the last one
    kProbeResumes,
    kProbeSuspends,
    kProbeOpens,
    kProbeSampleRate,
    kProbeBlockSize,
    kProbeLastFrames,  // frames of the last processReplacing
    kProbeEditorIdles,
    kProbeHostVendor,   // copies the host vendor text (64 bytes) to ptr; answers its length
    kProbeVendorGuard,  // 1 when nothing was written past the vendor text
};
