// Small shared services of the Pro Tools framework: a note alert, channel
// counts of the host's stem formats, the Option key, fitting a name into a
// width, the guard opened around host dispatch, and the teardowns run when
// the host unloads the module.
#pragma once

#include <cstdint>
#include <string>

// Shows `message` (its first 255 characters) as a note alert. Throws
// CDAEError with the alert's error when it could not be shown.
void DisplayAlert(const std::string& message);

// Channels of a host stem format 0..12; any other format throws CDAEError(-7401).
int32_t GetStemFormatChannelCount(int32_t stemFormat);

// 1 while the Option key (key code 58) is held, else 0.
uint8_t IsOptionKeyDown();

// `list` holds name variants, longest first, one per line. Writes into
// `destination` (width + 1 bytes) the first variant no longer than `width`,
// or the start of the last one when none fits, cut to `width` characters and
// NUL-terminated. A newline that ends the list adds no empty variant. A null list gives ""; a negative width counts as 0.
void CopyTextLineToFit(char* destination, const char* list, int32_t width);

// Opened around host dispatch, the group's deletion and process teardown.
// It only records how it was opened.
class DispatchScopeGuard {
public:
    explicit DispatchScopeGuard(int32_t guardFlag) : flag(guardFlag != 0 ? 1 : 0) {}
    DispatchScopeGuard(const DispatchScopeGuard&) = delete;
    DispatchScopeGuard& operator=(const DispatchScopeGuard&) = delete;

    int32_t word = 0;
    uint8_t flag;
};

// The engine's host services object (gestalt 'pisi'), asked for until the
// engine answers and then kept; null while the engine gives none.
namespace protools { class HostServices; }
protools::HostServices* GetHostServices();
// Forgets the kept object; the engine's access calls this when it is freed.
void ForgetHostServices();

// Work the module does when the host unloads it (CloseMachOPlugIn), for
// state that must not outlive one load: the library can stay mapped across
// an unload and a new load, so its statics are not set up again. A teardown
// is registered once, at static initialisation; there is room for 8 (a ninth
// is refused with false). The teardowns run in the order they were
// registered, after the group is gone; none may throw. Main thread only.
using UnloadTeardown = void (*)();
bool RegisterUnloadTeardown(UnloadTeardown teardown);
void RunUnloadTeardowns();
