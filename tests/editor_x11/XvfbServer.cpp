/*
 * Starts a private Xvfb and learns its display name through a pipe. The child gets the pipe's
 * write end as its -displayfd, and this process reads digits up to a newline for at most twenty
 * seconds. The name becomes ":" plus those digits. stop kills and reaps the child and clears the
 * name, and start calls it first, so a second start replaces a running server instead of leaving
 * it behind.
 */
#include "XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

bool XvfbServer::start(const std::string& screen, std::string* error) {
    stop();
    int fds[2];
    if (pipe(fds) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Only the write end goes to the server; it writes the display number
    // there once it accepts connections.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Its messages would only clutter the test output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end is closed right away; if the server exits without
    // writing, read then returns end of file instead of waiting out the deadline.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        pid = -1;
        *error = std::string("cannot start Xvfb (scripts/setup.sh installs it): ") + std::strerror(spawned);
        return false;
    }
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Reads one byte at a time so nothing past the newline is consumed; each poll waits only for
    // what is left of the twenty seconds.
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char c;
        if (read(fds[0], &c, 1) != 1) break;
        number += c;
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        stop();
        *error = "Xvfb did not report its display";
        return false;
    }
    // Drops the newline, so "1\n" gives the display ":1".
    number.pop_back();
    name = ":" + number;
    return true;
}

void XvfbServer::stop() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    pid = -1;
    name.clear();
}
