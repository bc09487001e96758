// Opening an address with the user's default application: a web address
// ("http", "https") or a local page ("file", an existing text or web page
// that is no program). The opener (xdg-open) is spawned directly with the
// address as its one argument: no shell ever sees it.
#pragma once

#include <cstdint>
#include <string>

namespace mac {

// Longest address accepted, in characters.
constexpr int kMaxUrlLength = 2048;

// True when `text` is an address that can be opened, printable ASCII
// without blanks, at most kMaxUrlLength characters: "http://" or "https://"
// (scheme in any case) followed by a host, or "file://" followed by the
// absolute path (percent-encoded, no host, no raw '#', '?' or '\') of an
// existing regular file that nobody may execute, named "*.md", "*.txt",
// "*.html" or "*.htm".
bool isOpenableUrl(const char* text);

// The "file://" address of an absolute path, every byte but letters, digits
// and "-._~/" percent-encoded; "" when the path is null or not absolute.
std::string fileUrlOf(const char* path);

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
