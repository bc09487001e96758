// A private X server for the window tests: Xvfb started on a display
// number it picks itself (-displayfd), so parallel test processes never
// meet, and stopped by its process id. Setup installs Xvfb; a test that
// cannot start it fails rather than skips.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class XvfbServer {
public:
    // Starts Xvfb with one screen of `screen` ("WIDTHxHEIGHTxDEPTH"); false
    // with *error set when it does not come up within a few seconds.
    bool start(const std::string& screen, std::string* error);
    // Stops the server (SIGTERM, then waits for it).
    void stop();
    ~XvfbServer() { stop(); }

    // ":N", empty while not running.
    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};
