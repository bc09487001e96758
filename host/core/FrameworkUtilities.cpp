/*
 * Holds small shared helpers: a fixed table of unload teardowns, filled at static initialisation
 * and run in order; a note alert; a stem-format channel table; the Option-key test; fitting a name
 * variant into a width; and a lazily fetched host services pointer, which the engine's access
 * clears when the engine is freed.
 */
#include "host/core/FrameworkUtilities.h"

#include <cstring>

#include "host/core/DAEError.h"
#include "host/core/HostLibraryStubs.h"
#include "platform/mac/MacToolbox.h"

namespace {

// Constant-initialised, so registrations from other files' static
// initialisers find it ready whatever the order.
constexpr int kMaxUnloadTeardowns = 8;
UnloadTeardown gUnloadTeardowns[kMaxUnloadTeardowns] = {};
int gUnloadTeardownCount = 0;

}  // namespace

bool RegisterUnloadTeardown(UnloadTeardown teardown) {
    if (!teardown) return false;
    // A teardown already present answers true without adding a second entry, while a null teardown
    // or a full table answers false.
    for (int i = 0; i < gUnloadTeardownCount; ++i) {
        if (gUnloadTeardowns[i] == teardown) return true;
    }
    if (gUnloadTeardownCount >= kMaxUnloadTeardowns) return false;
    gUnloadTeardowns[gUnloadTeardownCount++] = teardown;
    return true;
}

void RunUnloadTeardowns() {
    for (int i = 0; i < gUnloadTeardownCount; ++i) gUnloadTeardowns[i]();
}

void DisplayAlert(const std::string& message) {
    unsigned char title[256];
    mac::CopyCStringToPascal(message.c_str(), title);
    // The alert's second text is an empty length-prefixed string.
    static const unsigned char kEmpty[] = {0};
    int16_t item = 0;
    ThrowIfOSErr(mac::StandardAlert(mac::kAlertNoteAlert, title, kEmpty, nullptr, &item));
}

int32_t GetStemFormatChannelCount(int32_t stemFormat) {
    // Indexed by stem format: for example, format 5 gives 5 channels and format 12 gives 8.
    static constexpr int32_t kChannels[] = {1, 2, 3, 4, 4, 5, 6, 6, 7, 7, 8, 7, 8};
    if (stemFormat < 0 || stemFormat >= static_cast<int32_t>(sizeof kChannels / sizeof kChannels[0])) {
        throw CDAEError(kDAEUnexpected);
    }
    return kChannels[stemFormat];
}

uint8_t IsOptionKeyDown() {
    mac::KeyMap keys{};
    mac::GetKeys(keys);
    // Key code 58 is bit 2 of byte 7 of the key map, since 58 = 7 × 8 + 2.
    return (keys[7] >> 2) & 1;
}

void CopyTextLineToFit(char* destination, const char* list, int32_t width) {
    if (!destination) return;
    destination[0] = '\0';
    if (!list) return;
    const size_t limit = width > 0 ? static_cast<size_t>(width) : 0;
    const char* line = list;
    for (;;) {
        const char* end = std::strchr(line, '\n');
        const size_t length = end ? static_cast<size_t>(end - line) : std::strlen(line);
        // A newline at the very end closes the last variant; it starts no empty one.
        const bool last = !end || end[1] == '\0';
        // For example, the list "Gain\nGn\n" at width 3 skips "Gain" and copies "Gn"; at width 1,
        // "Gn" is still too long but is the last variant, so "G" is written.
        if (length <= limit || last) {
            const size_t copied = length < limit ? length : limit;
            std::memcpy(destination, line, copied);
            destination[copied] = '\0';
            return;
        }
        line = end + 1;
    }
}

namespace {
protools::HostServices* gHostServices = nullptr;
}

protools::HostServices* GetHostServices() {
    if (!gHostServices) {
        intptr_t answer = 0;
        // The engine is asked again on each call until the gestalt succeeds, and a failure leaves
        // the pointer null.
        if (FicGestalt(fourCC("pisi"), &answer) == kDAENoErr) {
            gHostServices = reinterpret_cast<protools::HostServices*>(answer);
        }
    }
    return gHostServices;
}

void ForgetHostServices() { gHostServices = nullptr; }
