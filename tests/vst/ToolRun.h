// Runs zarnet-render (or another program) as a user would, with its output
// and exit code: shared by the render tool's tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

struct ToolRun {
    int exitCode;
    std::string output;  // stdout and stderr
};

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline ToolRun runTool(const std::vector<std::string>& args,
                       const std::string& tool = RENDER_TOOL_PATH) {
    std::string command = quote(tool);
    // Appended piece by piece (GCC 12 at -O3 warns falsely about a literal
    // plus a temporary string).
    for (const std::string& a : args) {
        command += ' ';
        command += quote(a);
    }
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{-1, {}};
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
