// How openURL hands a checked web address to the system. The default
// launcher spawns xdg-open with the address as its only argument (no shell);
// tests install their own launcher so that nothing is ever opened.
#pragma once

#include <cstdint>

// Answers 0 when the address was handed over, else an error number.
using UrlLauncher = int32_t (*)(const char* url);

// Installs `launcher` (null: the default one) and answers the one it replaces.
UrlLauncher setUrlLauncher(UrlLauncher launcher);

// True when `text` is an address openURL accepts: "http://" or "https://"
// (scheme in any case) followed by a host, printable ASCII without blanks,
// at most kMaxUrlLength characters.
bool isOpenableUrl(const char* text);
constexpr int kMaxUrlLength = 2048;
