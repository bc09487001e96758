// A modeless chooser of one existing file. The system's chooser program
// (zenity, else kdialog) runs as a child process, spawned directly with its
// arguments (no shell sees them); the caller polls it from its idle calls,
// so the window and the host stay usable meanwhile. Files here carry no type
// or creator, so every file is listed and the caller judges the file it gets.
// UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mac {

struct FileChooserOptions {
    const char* clientName = nullptr;  // who asks; the window title
    const char* message = nullptr;     // what to choose
};

class FileChooser {
public:
    enum class State { Open, Chosen, Cancelled };

    // Disposes the chooser: one still open is closed unanswered.
    virtual ~FileChooser() = default;
    // Never waits. Chosen fills `path`; Chosen and Cancelled are final.
    virtual State poll(std::string& path) = 0;
    // Asks for the chooser to be shown in front; it may not be able to.
    virtual void bringToFront() = 0;
};

// Opens a chooser; null when none can be started (no chooser program).
std::unique_ptr<FileChooser> openFileChooser(const FileChooserOptions& options);

// Test double: while one exists, openFileChooser makes scripted choosers
// that the test answers. The constructor installs it, the destructor
// removes it; one at a time.
class ScriptedFileChoosers {
public:
    ScriptedFileChoosers();
    ~ScriptedFileChoosers();
    ScriptedFileChoosers(const ScriptedFileChoosers&) = delete;
    ScriptedFileChoosers& operator=(const ScriptedFileChoosers&) = delete;

    // False: behave as if no chooser program existed.
    bool available = true;
    // Choosers made, brought to the front and disposed so far.
    int32_t opened = 0;
    int32_t broughtToFront = 0;
    int32_t disposed = 0;
    std::string lastTitle, lastMessage;

    // Whether a chooser made here is still undisposed.
    bool isOpen() const { return live > 0; }
    // The user of the newest open chooser picks `path`, or cancels; it
    // reports so at its next poll.
    void choose(const std::string& path);
    void cancel();

private:
    friend std::unique_ptr<FileChooser> openFileChooser(const FileChooserOptions& options);
    class Chooser;
    std::unique_ptr<FileChooser> make(const FileChooserOptions& options);

    int32_t live = 0;
    Chooser* newest = nullptr;
};

}  // namespace mac
