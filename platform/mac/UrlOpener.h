// Opening a web address with the user's default application. Only "http" and
// "https" addresses are accepted, and the opener (xdg-open) is spawned
// directly with the address as its one argument: no shell ever sees it.
#pragma once

#include <cstdint>

namespace mac {

// Longest address accepted, in characters.
constexpr int kMaxUrlLength = 2048;

// True when `text` is an address that can be opened: "http://" or "https://"
// (scheme in any case) followed by a host, printable ASCII without blanks,
// at most kMaxUrlLength characters.
bool isOpenableUrl(const char* text);

// Hands `url` to the system. 0 when the opener was started; paramErr (-50)
// when `url` is not openable; else the error of starting the opener (an
// errno value). Children are reaped on later calls, never waited for unless
// many are still running.
int32_t openWebAddress(const char* url);

// Test double: while a launcher is installed, openWebAddress hands every
// openable address to it instead of the system and answers its result.
// Returns the launcher that was installed before (nullptr: the system).
using UrlLauncher = int32_t (*)(const char* url);
UrlLauncher setUrlLauncher(UrlLauncher launcher);

}  // namespace mac
