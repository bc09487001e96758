// The framework's exception and the host error codes it carries. Inside the
// framework a failure is thrown as a CDAEError; each host routine's barrier
// turns it back into the routine's result.
#pragma once

#include <cstdint>

// Host error codes: negative 16-bit numbers in 32-bit values, 0 = success.
enum DAEErrorCode : int32_t {
    kDAENoErr = 0,
    kDAENotProvided = -7000,          // group operation without a body of its own
    kDAENoGroup = -7003,              // no process group could be created at load
    kDAENilValue = -7053,             // a required pointer or value is null
    kDAENoStemType = -7055,           // no type for the channels or stems asked for
    kDAENoDSPCodeGroup = -7026,       // DSP code information asked for without a group
    kDAENoParentSpec = -7304,
    kDAENoStemFormats = -7110,
    kDAEReserved37 = -7102,
    kDAEHostServicesUnusable = -7060,
    kDAENoCriticalSection = -7075,
    kDAEUnknownType = -7125,          // no plug-in type with that ID
    kDAEUnknownProcess = -7126,       // no process with that ID in the type
    kDAENoHostCallback = -7175,
    kDAENoRequestHandle = -7176,
    kDAEConditionFalse = -7400,
    kDAEUnexpected = -7401,           // a foreign exception, or a value out of range
    kDAEFrameworkFunctionMissing = -2802,
    kDAEFrameworkNotLoaded = -2812,
    kDAEOutOfMemory = -9006,
    kDAENullList = -9013,             // a list address of selectors 166 and 167 is null
    kDAEUnknownSelector = -9007,      // also: a name a host framework does not resolve
    kDAEFrameworkNotFound = -9064,
    kDAEFrameworkNotLoadable = -9065,
};

// What a host error code means, in a few words ("a host framework was not
// found"); null for a code the framework does not name.
const char* DAEErrorMeaning(int32_t code);

class CDAEError {
public:
    explicit CDAEError(int32_t errorCode) : code(errorCode) {}
    virtual ~CDAEError() = default;
    int32_t code;
};

// Throw CDAEError(-7400) when `flag` is 0.
void ThrowIfFalse(uint8_t flag);
// Throw CDAEError(error) when `error` is not 0.
void ThrowIfOSErr(int16_t error);
// Throw CDAEError(-7053) when the argument is null / zero.
void ThrowIfNil(const void* pointer);
void ThrowIfNilValue(int32_t value);
