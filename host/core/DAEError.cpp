/*
 * Throwing helpers turn a failed check into a CDAEError that carries a host code, and a lookup
 * gives each named code a short English meaning.
 */
#include "host/core/DAEError.h"

// Only 0 counts as false; any other byte value, 1 or 255 alike, passes without throwing.
void ThrowIfFalse(uint8_t flag) {
    if (flag == 0) throw CDAEError(kDAEConditionFalse);
}

// Any nonzero value throws, positive ones included, and it is widened to 32 bits unchanged:
// passing -7401 throws exactly kDAEUnexpected.
void ThrowIfOSErr(int16_t error) {
    if (error != 0) throw CDAEError(error);
}

void ThrowIfNil(const void* pointer) {
    if (!pointer) throw CDAEError(kDAENilValue);
}

// The integer form of the null check: a zero value throws the same -7053 as a null pointer does.
void ThrowIfNilValue(int32_t value) {
    if (value == 0) throw CDAEError(kDAENilValue);
}

// Codes with no case fall to the default and answer null: kDAEReserved37 does, and so does
// kDAENoErr (0).
const char* DAEErrorMeaning(int32_t code) {
    switch (code) {
        case kDAENotProvided: return "the group does not provide this operation";
        case kDAENoGroup: return "no process group could be created";
        case kDAENilValue: return "a required pointer or value is null";
        case kDAENoStemType: return "no type for the channels or stems asked for";
        case kDAENoDSPCodeGroup: return "DSP code information asked for without a group";
        case kDAENoParentSpec: return "the process has no parent plug-in record";
        case kDAENoStemFormats: return "no stem formats";
        case kDAEHostServicesUnusable: return "the host's services cannot be used";
        case kDAENoCriticalSection: return "no critical section";
        case kDAEUnknownType: return "no plug-in type with that ID";
        case kDAEUnknownProcess: return "no process with that ID in the type";
        case kDAENoHostCallback: return "no host callback";
        case kDAENoRequestHandle: return "no request handle";
        case kDAEConditionFalse: return "a condition the framework checks was false";
        case kDAEUnexpected: return "an unexpected failure or a value out of range";
        case kDAEFrameworkFunctionMissing: return "a host framework lacks a function";
        case kDAEFrameworkNotLoaded: return "a host framework is not loaded";
        case kDAEOutOfMemory: return "out of memory";
        case kDAENullList: return "a list address is null";
        case kDAEUnknownSelector: return "an unknown selector or a name no host framework resolves";
        case kDAEFrameworkNotFound: return "a host framework was not found";
        case kDAEFrameworkNotLoadable: return "a host framework could not be loaded";
        default: return nullptr;
    }
}
