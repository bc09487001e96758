// Where the about box's link leads. A packager may build in a web address
// (the CMake cache variable ZARNET_ABOUT_URL); without one the link opens
// the read-me that the build and every install put beside Zarnet.so, found
// from the folder the module was loaded from. UI thread; allocates.
#pragma once

#include <string>

// The read-me's file name beside the module.
extern const char kAboutPageName[];

// The link for a module at `modulePath` (absolute): `webAddress` when it is
// not empty; else the file:// address of the read-me in the module's folder
// when that can be opened and fits the about box; else "" (no link).
std::string aboutLinkAddress(const char* webAddress, const char* modulePath);

// The link this module's about box opens: the built-in web address or the
// read-me beside this module.
std::string aboutLinkAddress();

// The absolute path of the file (shared library or program) this code was
// loaded from; "" when it cannot be told.
std::string thisModulePath();
