/*
 * Runs a file chooser program as a spawned child whose standard output goes into a non-blocking
 * pipe. poll drains that pipe and reaps the child without waiting; the first line printed, with a
 * zero exit status, becomes the chosen path. openFileChooser tries zenity, then kdialog, unless a
 * ScriptedFileChoosers is installed in the atomic pointer, in which case it makes scripted
 * choosers. Each scripted chooser keeps a pointer back to its owner, where it counts its disposal
 * and bring-to-front calls.
 */
#include "platform/mac/FileChooser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace mac {

namespace {

// The longest answer kept from a chooser program; a path is far shorter.
constexpr size_t kMaxAnswerBytes = 8192;

// One run of a chooser program, its standard output read through a pipe.
class ProcessChooser : public FileChooser {
public:
    static std::unique_ptr<FileChooser> start(const std::vector<std::string>& arguments) {
        int fds[2];
        // O_NONBLOCK lets drain return at once when the chooser has printed nothing yet; the dup2
        // onto standard output makes a copy without close-on-exec, so the child keeps that end.
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Only the child holds the write end now, so once it exits, reads reach end of file.
        close(fds[1]);
        if (result != 0) {
            close(fds[0]);
            return nullptr;
        }
        return std::unique_ptr<FileChooser>(new ProcessChooser(pid, fds[0]));
    }

    ~ProcessChooser() override {
        // poll sets pid to -1 once it has reaped the child, so a finished chooser is neither
        // signalled nor waited for here.
        if (pid > 0) {
            kill(pid, SIGTERM);
            // A chooser gone after the signal is reaped at once; one that
            // ignores it is killed.
            for (int i = 0; i < 50 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
        if (out >= 0) close(out);
    }

    State poll(std::string& path) override {
        if (state != State::Open) {
            if (state == State::Chosen) path = answer;
            return state;
        }
        // Draining while the child runs keeps it from blocking on a full pipe.
        drain();
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == 0) return State::Open;
        pid = -1;
        // This second drain takes what the child wrote just before it exited.
        drain();
        // The answer is the first line; a cancelled or failed chooser
        // prints nothing and ends with a non-zero status.
        const size_t end = answer.find('\n');
        if (end != std::string::npos) answer.resize(end);
        // For example, output "/tmp/a.wav\n" with exit status 0 gives Chosen with "/tmp/a.wav"; no
        // output, exit status 1, a signal, or a waitpid failure (-1) gives Cancelled.
        const bool chosen = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !answer.empty();
        state = chosen ? State::Chosen : State::Cancelled;
        if (chosen) path = answer;
        return state;
    }

    void bringToFront() override {}  // the chooser programs offer no way

private:
    ProcessChooser(pid_t p, int fd) : pid(p), out(fd) {}

    void drain() {
        char buffer[1024];
        for (;;) {
            const ssize_t n = read(out, buffer, sizeof buffer);
            if (n > 0) {
                // Bytes past kMaxAnswerBytes are read and dropped: with 8000 kept, a 1024-byte
                // read appends only 192.
                if (answer.size() < kMaxAnswerBytes)
                    answer.append(buffer, std::min(static_cast<size_t>(n), kMaxAnswerBytes - answer.size()));
                continue;
            }
            // Otherwise n is 0 (end of file) or n < 0 with EAGAIN because nothing is waiting yet.
            if (n < 0 && errno == EINTR) continue;
            return;  // nothing more now, or the end
        }
    }

    pid_t pid;
    int out;
    std::string answer;
    State state = State::Open;
};

// The release store in the constructor pairs with the acquire load in openFileChooser.
std::atomic<ScriptedFileChoosers*> installedDouble{nullptr};

}  // namespace

std::unique_ptr<FileChooser> openFileChooser(const FileChooserOptions& options) {
    if (ScriptedFileChoosers* scripted = installedDouble.load(std::memory_order_acquire))
        return scripted->make(options);
    // zenity gets the message as its title, while kdialog gets the client name.
    const std::string title = options.clientName ? options.clientName : "";
    const std::string message = options.message ? options.message : "";
    // kdialog is tried only when zenity cannot be spawned; a zenity that starts and then fails
    // ends as Cancelled.
    if (auto chooser = ProcessChooser::start({"zenity", "--file-selection", "--title=" + message}))
        return chooser;
    return ProcessChooser::start({"kdialog", "--title", title, "--getopenfilename", ".", "*"});
}

// ---- the test double ---------------------------------------------------------------------

class ScriptedFileChoosers::Chooser : public FileChooser {
public:
    explicit Chooser(ScriptedFileChoosers& o) : owner(&o) {}
    // owner is null once the ScriptedFileChoosers has been destroyed.
    ~Chooser() override {
        if (!owner) return;
        ++owner->disposed;
        --owner->live;
        if (owner->newest == this) owner->newest = nullptr;
    }
    State poll(std::string& path) override {
        if (state == State::Chosen) path = chosen;
        return state;
    }
    void bringToFront() override {
        if (owner) ++owner->broughtToFront;
    }

    ScriptedFileChoosers* owner;
    State state = State::Open;
    std::string chosen;
};

ScriptedFileChoosers::ScriptedFileChoosers() { installedDouble.store(this, std::memory_order_release); }

ScriptedFileChoosers::~ScriptedFileChoosers() {
    ScriptedFileChoosers* self = this;
    // The pointer is cleared only if it still points here, so a double installed later stays
    // installed.
    installedDouble.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    // The newest chooser drops its back pointer, so its later disposal touches no destroyed owner.
    if (newest) newest->owner = nullptr;
}

std::unique_ptr<FileChooser> ScriptedFileChoosers::make(const FileChooserOptions& options) {
    // With available false, openFileChooser returns null, as when no program exists.
    if (!available) return nullptr;
    ++opened;
    ++live;
    lastTitle = options.clientName ? options.clientName : "";
    lastMessage = options.message ? options.message : "";
    auto chooser = std::make_unique<Chooser>(*this);
    newest = chooser.get();
    return chooser;
}

void ScriptedFileChoosers::choose(const std::string& path) {
    // Only an open newest chooser is answered, so Chosen and Cancelled stay final.
    if (!newest || newest->state != FileChooser::State::Open) return;
    newest->chosen = path;
    newest->state = FileChooser::State::Chosen;
}

void ScriptedFileChoosers::cancel() {
    if (newest && newest->state == FileChooser::State::Open) newest->state = FileChooser::State::Cancelled;
}

}  // namespace mac
