// The command-line convention the three tools (zarnet-render, zarnet-pthost,
// zarnet-editor-png) share: reading options, the one-line error with its
// exit code, --help and --version, warnings, programs and parameters chosen
// by index or name, file errors with the system's reason, and the progress
// line of a long render. Main thread only.
//
// Every error is one line on standard error: the tool, then the option
// that was wrong when there is one, then what was wrong:
//     zarnet-render: --block: expected a whole number from 1 to 65536, got "x" (try --help)
//     zarnet-render: writing adir: Is a directory
// A fault of the command line ends in "(try --help)" and exits with
// kExitUsage; a file, module or host that could not be used exits with
// kExitError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarnet::tools {

// Exit codes: 0 done, 1 a file, module or host could not be used (or the
// module produced non-finite samples), 2 a bad command line, a program or
// parameter the module does not have included.
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

// The sample rates the tools render at, for --rate and for an input file's
// own rate alike: the effect refuses rates above the highest.
constexpr double kMinRate = 1000.0;
constexpr double kMaxRate = 768000.0;

// A fault of the command line: the option it concerns ("--block"; empty
// for the files or the command line as a whole) and what was wrong.
struct UsageError {
    UsageError(std::string option, std::string what) : option(std::move(option)), what(std::move(what)) {}
    explicit UsageError(std::string what) : what(std::move(what)) {}
    std::string option;
    std::string what;
};

// A file, module or host that could not be used.
struct Failure {
    std::string what;
};

// One option of a command line: its name ("--rate", also of "--rate=48000")
// and its value, inline or the next argument.
class OptionArgument {
public:
    OptionArgument(std::string name, std::optional<std::string> inlineValue, int argc, char** argv, int* next)
        : name(std::move(name)), inlineValue(std::move(inlineValue)), argc(argc), argv(argv), next(next) {}
    const std::string name;
    // The value; UsageError when there is none.
    std::string value();
    // The value, which must not be empty; `what` says what it names ("a path").
    std::string nonEmptyValue(const char* what);
    // For a switch: UsageError when it was given a value.
    void noValue() const;
    // UsageError: this option is not one of the tool's.
    [[noreturn]] void unknown() const;

private:
    std::optional<std::string> inlineValue;
    int argc;
    char** argv;
    int* next;
};

// Reads a command line: arguments that are not options (and all after
// "--") go to *positional, each option to `handle`. -h and --help ask for
// the usage text, --version for the version (toolMain answers both).
void readCommandLine(int argc, char** argv, std::vector<std::string>* positional,
                     const std::function<void(OptionArgument&)>& handle);

// A file a tool reads or writes: the option that names it ("" for IN and
// OUT), its path (empty when it was not given) and what it is to the tool,
// for the error ("the input file").
struct ToolFile {
    std::string option;
    std::string path;
    const char* what = "";
};

// The files of a command line: [IN] OUT (`input` null: OUT only), or none
// at all when `noFilesOption` (e.g. "--list") was given; UsageError otherwise.
// OUT may never be one of `loaded`, the libraries the tool loads, --force or
// not. A tool that reads IN guards it: OUT may not be IN's file
// (refuseSameFile), and a lone file, which is taken as OUT, may not be an
// existing regular file unless `overwrite` (--force) says so, as it may be a
// recording meant as IN.
void takeFiles(const std::vector<std::string>& positional, const char* noFilesOption, bool noFiles,
               std::string* input, std::string* output, bool overwrite = false,
               const std::vector<ToolFile>& loaded = {});

// UsageError, naming `written`'s option, when writing `written` would
// overwrite one of `others`: the same existing regular file (compared by
// device and inode, so "./x.wav", a hard or a symbolic link counts), or,
// where neither exists yet, the same path however it is spelled. Devices,
// pipes and folders are left to the writer: only a file's bytes can be lost.
void refuseSameFile(const ToolFile& written, const std::vector<ToolFile>& others);

// A tool's main: `parse` reads the command line, `run` does the work and
// answers the exit code. Either may throw UsageError (one line ending in
// "(try --help)", exit 2) or Failure (one line, exit 1). --help prints
// `usage` to standard output and exits 0; --version prints the version.
int toolMain(const char* tool, const char* usage, const std::function<void()>& parse,
             const std::function<int()>& run);

// The running tool's name, as toolMain was given it.
const char* toolName();
// "TOOL: MESSAGE" on standard error; answers kExitError.
int fail(const std::string& message);
// "TOOL: warning: MESSAGE" on standard error.
void warn(const std::string& message);
// The system's reason for errno value `error` ("No such file or directory").
std::string systemReason(int error);

// Whole files, with the system's reason in *error on failure ("reading
// missing.bin: No such file or directory").
bool readWholeFile(const std::string& path, std::string* bytes, std::string* error);
bool writeWholeFile(const std::string& path, const void* bytes, std::size_t size, std::string* error);
// A file descriptor open for reading (a folder is refused), or for writing
// (made or emptied); -1 with *error set as above.
int openForReading(const std::string& path, std::string* error);
int openForWriting(const std::string& path, std::string* error);

bool parseDouble(const std::string& text, double& out);
bool parseInt(const std::string& text, long long& out);
bool isIndex(const std::string& text);

// The options the rendering tools share, checked as their usage texts say;
// each throws UsageError naming the option and the text it got.
double parseRateOption(const std::string& text);
int parseBlockOption(const std::string& text, int maxFrames);
double parseTempoOption(const std::string& text);
double parseSecondsOption(const std::string& text);
// "K=V" with V from 0 to 1; a bad value is named with the range it must
// be in (the option's name goes into the message).
std::pair<std::string, float> parseParamOption(const std::string& option, const std::string& text);

// A parameter change during a render: "K=V@SECONDS", parameter K to V (0 to
// 1) at the first block boundary at or after SECONDS.
struct ParamChange {
    std::string key;
    float value = 0.0f;
    double seconds = 0.0;
    std::string text;   // as given, for messages
};
ParamChange parseAutomateOption(const std::string& option, const std::string& text);
// The first frame at or after `seconds` at which a block of `block` frames
// starts: where a change due at `seconds` takes effect.
std::size_t changeFrame(double seconds, double rate, int block);
// Warns that `option` `text` falls at or after `frame` >= `frames`, the end
// of the render, and so does nothing.
void warnPastTheEnd(const std::string& option, const std::string& text, std::size_t frame, std::size_t frames,
                    double rate);

// ---- programs and parameters by index or name ---------------------------------

// One program or parameter of a module: every name it answers to (the first
// is the one listed when a name is ambiguous).
struct NamedEntry {
    std::vector<std::string> names;
};

struct NameRules {
    const char* option = "";   // "--program"
    const char* what = "";     // "program"
    // A unique beginning of a name chooses its entry.
    bool beginnings = false;
    // A name of this length (or one less) may have been cut by a host
    // interface: a longer given name that it begins is taken as it.
    std::size_t cutLength = 0;
    // Added to "no program ..." (e.g. "zarnet-render --list shows them").
    std::string hint;
};

// The entry `wanted` names: an index below entries.size(); else a name equal
// to it, exactly, then without regard to case; else a cut name that begins
// it; else (with rules.beginnings) the one entry a name of which begins
// with it, without regard to case. UsageError when the index is out of
// range, nothing matches, or several entries do (the message lists them).
std::size_t pickEntry(const std::string& wanted, const std::vector<NamedEntry>& entries, const NameRules& rules);

// The name a VST 2.4 host shows for a slider caption: the caption up to its
// last blank (a blank in first place does not count), cut to `limit`
// characters ("Left Delay ms" gives "Left De").
std::string captionParameterName(const std::string& caption, std::size_t limit);

// ---- progress --------------------------------------------------------------------

// The progress of a render on a terminal: after about a second, one line of
// percent done and real-time factor, updated in place; nothing when `out`
// is not a terminal (or the render ends first). The clock is seconds since
// any fixed point; tests pass their own.
class Progress {
public:
    Progress(std::size_t totalFrames, double rate, std::FILE* out = stderr,
             std::optional<bool> terminal = std::nullopt, std::function<double()> clock = {});
    ~Progress();
    // `done` frames of the total are rendered.
    void update(std::size_t done);
    // Clears the line, when one was shown.
    void finish();

private:
    std::size_t total;
    double rate;
    std::FILE* out;
    bool enabled;
    std::function<double()> clock;
    double started = 0.0;
    double lastShown = -1.0;
    bool shown = false;
};

}  // namespace zarnet::tools
