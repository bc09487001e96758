// A window record's pixels (platform/mac/MacTypes.h) as a PNG file, for
// tests and tools that look at what was drawn headless. Works on any
// window record, whichever copy of the QuickDraw stand-ins made it.
#pragma once

#include <string>

#include "platform/mac/MacTypes.h"

namespace mac {

// The whole window, with a popup open over it painted on top. False with *error set (when given) for a null or
// foreign window or a file that cannot be written.
bool writeWindowPng(WindowRef window, const std::string& path, std::string* error = nullptr);
// The window of a port.
bool writePortPng(CGrafPtr port, const std::string& path, std::string* error = nullptr);

}  // namespace mac
