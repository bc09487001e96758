/*
 * Implements the convention the tools share. readCommandLine splits argv into positional arguments
 * and options, handing each option to the tool's callback; --help and --version escape as private
 * exception types that only toolMain catches, next to UsageError and Failure, so every outcome
 * ends as one line and an exit code. takeFiles and refuseSameFile check the files before anything
 * is written, the option parsers turn text into checked numbers, and pickEntry resolves a program
 * or parameter through successive matching passes. runningTool, set by toolMain, prefixes every
 * error, warning and progress line, so it must be set before any of them is printed.
 */
#include "tools/common/CommandLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#ifndef ZARNET_VERSION
// Used by --version when the build defines no version.
#define ZARNET_VERSION "unknown"
#endif

namespace zarnet::tools {

namespace {

namespace fs = std::filesystem;

// The upper bound parseSecondsOption enforces, matching the "up to 3600 seconds" in its message.
constexpr double kMaxSeconds = 3600.0;
// An ambiguous name lists at most this many of the entries it could mean.
constexpr std::size_t kListedCandidates = 8;
// The progress line shows after this many seconds, then at most this often.
constexpr double kProgressDelay = 1.0;
constexpr double kProgressInterval = 0.1;

// Stays "zarnet" until toolMain sets the real tool's name.
const char* runningTool = "zarnet";

// Thrown from readCommandLine through the tool's parse callback and caught only by toolMain, so
// any arguments after -h or --version are never read.
struct HelpRequest {};
struct VersionRequest {};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The cast to unsigned char keeps negative chars away from tolower, where they are undefined.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

// True when `text` begins with `start`, without regard to case.
bool beginsNoCase(const std::string& text, const std::string& start) {
    // The size check comes first, so substr never cuts a shorter text.
    return text.size() >= start.size() && equalNoCase(text.substr(0, start.size()), start);
}

// The whole line is built first and written with one fprintf.
void printError(const std::string& option, const std::string& what, bool usage) {
    std::string line = std::string(runningTool) + ": ";
    if (!option.empty()) line += option + ": ";
    line += what;
    if (usage) line += " (try --help)";
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Gives lines such as "reading missing.bin: No such file or directory".
std::string fileError(const char* doing, const std::string& path, int error) {
    return std::string(doing) + " " + path + ": " + systemReason(error);
}

// A monotonic clock, so a change to the wall clock cannot upset the progress timing.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// ---- reading the command line -----------------------------------------------------

std::string OptionArgument::value() {
    // An inline value from "--name=value" wins, even when empty. Otherwise the next argument is
    // taken by advancing readCommandLine's loop index through `next`, so it is not read again as
    // an option or file; with argc 3 and *next 2 there is none and UsageError follows.
    if (inlineValue) return *inlineValue;
    if (*next + 1 >= argc) throw UsageError(name, "needs a value");
    return argv[++*next];
}

std::string OptionArgument::nonEmptyValue(const char* what) {
    std::string v = value();
    if (v.empty()) throw UsageError(name, std::string("needs ") + what);
    return v;
}

// Only an inline value can be detected, as a switch never consumes the next argument.
void OptionArgument::noValue() const {
    if (inlineValue) throw UsageError(name, "takes no value");
}

void OptionArgument::unknown() const { throw UsageError(name, "unknown option"); }

void readCommandLine(int argc, char** argv, std::vector<std::string>* positional,
                     const std::function<void(OptionArgument&)>& handle) {
    // Starts at 1, skipping the program's own name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            for (++i; i < argc; ++i) positional->push_back(argv[i]);
            break;
        }
        // A lone "-" and anything not starting with '-' are files.
        if (arg.size() < 2 || arg[0] != '-' || arg == "-") {
            positional->push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only long options are split at '='; "-x=1" reaches the handler whole as its name.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        OptionArgument option(name, inlineValue, argc, argv, &i);
        // Handled before the tool's handler, so every tool answers them alike; noValue makes
        // "--help=x" a usage error.
        if (name == "-h" || name == "--help" || name == "--version") {
            option.noValue();
            if (name == "--version") throw VersionRequest{};
            throw HelpRequest{};
        }
        handle(option);
    }
}

void takeFiles(const std::vector<std::string>& positional, const char* noFilesOption, bool noFiles,
               std::string* input, std::string* output, bool overwrite, const std::vector<ToolFile>& loaded) {
    // With noFiles nothing is read from positional and *input and *output stay as they were.
    if (noFiles) {
        if (!positional.empty()) throw UsageError(noFilesOption, "renders nothing: give it no files");
        return;
    }
    if (positional.empty()) throw UsageError("no output file given");
    // A tool that reads IN takes two files, one that does not takes one: three files for a reading
    // tool give "too many files given (3; at most 2)".
    const std::size_t most = input ? 2 : 1;
    if (positional.size() > most)
        throw UsageError("too many files given (" + std::to_string(positional.size()) + "; at most " +
                         std::to_string(most) + ")");
    *output = positional.back();
    const ToolFile out{"", *output, "the output file"};
    // The loaded libraries are guarded whether or not --force was given.
    refuseSameFile(out, loaded);
    if (!input) return;
    if (positional.size() == 2) {
        *input = positional.front();
        refuseSameFile(out, {{"", *input, "the input file"}});
        return;
    }
    // A lone file is OUT and *input keeps its value; only an existing regular file is refused, so
    // a missing path, a device or a pipe passes.
    struct stat outInfo {};
    if (::stat(output->c_str(), &outInfo) == 0 && S_ISREG(outInfo.st_mode) && !overwrite)
        throw UsageError(*output + " exists and, as the only file given, would be overwritten; give an output "
                                   "file after it, or --force to overwrite it");
}

void refuseSameFile(const ToolFile& written, const std::vector<ToolFile>& others) {
    // An empty path was not given and cannot overwrite anything.
    if (written.path.empty()) return;
    struct stat writtenInfo {};
    const bool writtenExists = ::stat(written.path.c_str(), &writtenInfo) == 0;
    // A written path that exists but is no regular file is left to the writer.
    if (writtenExists && !S_ISREG(writtenInfo.st_mode)) return;
    for (const ToolFile& other : others) {
        if (other.path.empty()) continue;
        struct stat otherInfo {};
        const bool otherExists = ::stat(other.path.c_str(), &otherInfo) == 0;
        // When the written file exists, only an existing other with the same device and inode
        // matches; when only the other exists, they cannot be the same file.
        bool same = false;
        if (writtenExists) {
            same = otherExists && otherInfo.st_dev == writtenInfo.st_dev && otherInfo.st_ino == writtenInfo.st_ino;
        } else if (!otherExists) {
            // Two files still to be made: the same path once "." and ".."
            // and the links of the folders on the way are resolved.
            std::error_code error;
            // After a first failure the lambda returns an empty path, and `!error` on the
            // comparison makes any failure count as different.
            const auto resolved = [&](const std::string& path) {
                return error ? fs::path() : fs::weakly_canonical(fs::absolute(path, error), error);
            };
            same = resolved(written.path) == resolved(other.path) && !error;
        }
        if (same)
            throw UsageError(written.option, written.path + " is " + other.what + " " + other.path +
                                                 "; write the output to another file");
    }
}

int toolMain(const char* tool, const char* usage, const std::function<void()>& parse,
             const std::function<int()>& run) {
    // Set first, so that errors from parse already carry the tool's name.
    runningTool = tool;
    try {
        parse();
        return run();
    } catch (const HelpRequest&) {
        std::fputs(usage, stdout);
        // Help and version exit 0 only when the flush succeeds: output that cannot be written
        // gives kExitError.
        return std::fflush(stdout) == 0 ? 0 : kExitError;
    } catch (const VersionRequest&) {
        std::printf("%s %s\n", tool, ZARNET_VERSION);
        return std::fflush(stdout) == 0 ? 0 : kExitError;
    } catch (const UsageError& e) {
        printError(e.option, e.what, true);
        return kExitUsage;
    } catch (const Failure& e) {
        // A Failure is no fault of the command line, so no "(try --help)" is added.
        printError({}, e.what, false);
        return kExitError;
    }
}

const char* toolName() { return runningTool; }

// For a run callback that answers the exit code instead of throwing Failure.
int fail(const std::string& message) {
    printError({}, message, false);
    return kExitError;
}

void warn(const std::string& message) { std::fprintf(stderr, "%s: warning: %s\n", runningTool, message.c_str()); }

std::string systemReason(int error) { return std::strerror(error); }

// ---- files -----------------------------------------------------------------------

int openForReading(const std::string& path, std::string* error) {
    // O_CLOEXEC keeps the descriptor out of programs the tool starts. Opening a folder read-only
    // succeeds on POSIX, so fstat turns it into "reading adir: Is a directory"; if fstat fails the
    // descriptor is returned as it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = fileError("reading", path, errno);
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        *error = fileError("reading", path, EISDIR);
        return -1;
    }
    return fd;
}

int openForWriting(const std::string& path, std::string* error) {
    // O_TRUNC empties an existing file; the 0666 mode is narrowed by the umask.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) *error = fileError("writing", path, errno);
    return fd;
}

bool readWholeFile(const std::string& path, std::string* bytes, std::string* error) {
    const int fd = openForReading(path, error);
    if (fd < 0) return false;
    // Cleared only after the open succeeded, so a failed open leaves *bytes as it was.
    bytes->clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = fileError("reading", path, errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool writeWholeFile(const std::string& path, const void* bytes, std::size_t size, std::string* error) {
    const int fd = openForWriting(path, error);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(bytes);
    // write may take fewer bytes than asked; the loop advances by what it took until all are
    // written.
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = fileError("writing", path, errno);
            ::close(fd);
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    // A failing close is reported too, as a delayed write error can appear only there.
    if (::close(fd) != 0) {
        *error = fileError("writing", path, errno);
        return false;
    }
    return true;
}

// ---- option values --------------------------------------------------------------

bool parseDouble(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    // The whole text must be consumed and the result finite: "48000 " fails on its blank, "nan"
    // fails isfinite, and "1e999" fails as out of range.
    return ec == std::errc() && end == last && std::isfinite(out);
}

bool parseInt(const std::string& text, long long& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    // Signs are accepted here; callers bound the range.
    return ec == std::errc() && end == last;
}

// Digits only, with no sign, so "-1" is looked up as a name in pickEntry.
bool isIndex(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double parseRateOption(const std::string& v) {
    double x = 0.0;
    // Exponents pass parseDouble, so "48e3" gives 48000, while 44100.5 is refused as not whole.
    if (!parseDouble(v, x) || x < kMinRate || x > kMaxRate || x != std::floor(x))
        throw UsageError("--rate", "expected a whole number of Hz from " + std::to_string(static_cast<int>(kMinRate)) +
                                       " to " + std::to_string(static_cast<int>(kMaxRate)) + ", got " + quoted(v));
    return x;
}

int parseBlockOption(const std::string& v, int maxFrames) {
    long long n = 0;
    // The value must lie from 1 to maxFrames inclusive.
    if (!parseInt(v, n) || n < 1 || n > maxFrames)
        throw UsageError("--block",
                         "expected a whole number from 1 to " + std::to_string(maxFrames) + ", got " + quoted(v));
    return static_cast<int>(n);
}

double parseTempoOption(const std::string& v) {
    double x = 0.0;
    // Zero is refused, 999 accepted.
    if (!parseDouble(v, x) || x <= 0.0 || x > 999.0)
        throw UsageError("--tempo", "expected a tempo above 0 and up to 999 BPM, got " + quoted(v));
    return x;
}

// Zero is refused, 3600 accepted.
double parseSecondsOption(const std::string& v) {
    double x = 0.0;
    if (!parseDouble(v, x) || x <= 0.0 || x > kMaxSeconds)
        throw UsageError("--seconds", "expected a length above 0 and up to 3600 seconds, got " + quoted(v));
    return x;
}

std::pair<std::string, float> parseParamOption(const std::string& option, const std::string& v) {
    // The split is at the last '=', so "a=b=0.5" gives the key "a=b"; eq == 0 refuses an empty
    // key.
    auto eq = v.rfind('=');
    if (eq == std::string::npos || eq == 0) throw UsageError(option, "expected N=VALUE, got " + quoted(v));
    const std::string key = v.substr(0, eq), text = v.substr(eq + 1);
    double x = 0.0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, x);
    const std::string where = " for parameter " + quoted(key) + " ";
    // The range check comes first, so "2", "-0.5", "nan" and "1e999" get the range message, while
    // "", "x" or "0.5x" are not numbers.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == last && !(x >= 0.0 && x <= 1.0)))
        throw UsageError(option, "the value " + text + where + "is out of range: expected 0 to 1");
    if (ec != std::errc() || end != last)
        throw UsageError(option, "the value " + quoted(text) + where + "is not a number: expected 0 to 1");
    return {key, static_cast<float>(x)};
}

ParamChange parseAutomateOption(const std::string& option, const std::string& v) {
    // The split is at the last '@', and the seconds must parse and lie from 0 to 1e6.
    const auto at = v.rfind('@');
    double seconds = 0.0;
    if (at == std::string::npos || !parseDouble(v.substr(at + 1), seconds) || !(seconds >= 0.0) ||
        seconds > 1e6)
        throw UsageError(option, "expected K=V@SECONDS, got " + quoted(v));
    // "gain=0.5@2" gives key "gain", value 0.5 and 2 seconds, with the whole text kept for
    // messages.
    const auto [key, value] = parseParamOption(option, v.substr(0, at));
    return {key, value, seconds, v};
}

std::size_t changeFrame(double seconds, double rate, int block) {
    const double due = seconds * rate;
    // A block below 1 counts as 1, which gives the due frame rounded up.
    const auto step = static_cast<std::size_t>(std::max(block, 1));
    // Rounds down to a block start, then steps up past any fraction: 0.5 s at 44100 Hz with
    // 512-frame blocks is due at 22050, 43 * 512 = 22016 is below it, so the change lands at
    // 22528.
    auto frame = static_cast<std::size_t>(due / static_cast<double>(step)) * step;
    while (static_cast<double>(frame) < due) frame += step;
    return frame;
}

void warnPastTheEnd(const std::string& option, const std::string& text, std::size_t frame, std::size_t frames,
                    double rate) {
    char times[160];
    // snprintf cuts the text to the 160-byte buffer.
    std::snprintf(times, sizeof times, "frame %zu (%.2f s) is past the end of the render (%zu frames, %.2f s)", frame,
                  static_cast<double>(frame) / rate, frames, static_cast<double>(frames) / rate);
    warn(option + " " + text + ": " + times + "; it does nothing");
}

// ---- names ---------------------------------------------------------------------

std::size_t pickEntry(const std::string& wanted, const std::vector<NamedEntry>& entries, const NameRules& rules) {
    const std::string what = rules.what;
    const std::string hint = rules.hint.empty() ? "" : "; " + rules.hint;
    // An empty name is refused before any matching, where it would begin every name.
    if (wanted.empty()) throw UsageError(rules.option, "needs an index or a name");
    if (isIndex(wanted)) {
        long long n = 0;
        // A digit string too long for long long fails parseInt and is reported as out of range; a
        // name made only of digits is never looked up as a name.
        if (parseInt(wanted, n) && static_cast<unsigned long long>(n) < entries.size())
            return static_cast<std::size_t>(n);
        // With 3 entries, "5" gives "program 5 is out of range: the module has 3 programs (0 to
        // 2)".
        const std::string range =
            entries.empty() ? "none" : "0 to " + std::to_string(entries.size() - 1);
        throw UsageError(rules.option, what + " " + wanted + " is out of range: the module has " +
                                           std::to_string(entries.size()) + " " + what + "s (" + range + ")" + hint);
    }
    // Each way of matching in turn: the first that any entry answers decides.
    auto matching = [&](auto&& matches) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (std::any_of(entries[i].names.begin(), entries[i].names.end(), matches)) found.push_back(i);
        }
        return found;
    };
    // An ambiguity at any stage is an error at once; a later way is tried only when every earlier
    // way found nothing.
    const std::function<bool(const std::string&)> ways[] = {
        [&](const std::string& name) { return name == wanted; },
        [&](const std::string& name) { return equalNoCase(name, wanted); },
        [&](const std::string& name) {
            // The name must be at least cutLength - 1 long, so a short complete name like "Mix" is
            // not taken as a cut "Mixer". With cutLength 8, "Left Delay" matches the entry named
            // "Left De".
            return rules.cutLength > 1 && name.size() + 1 >= rules.cutLength && wanted.size() > name.size() &&
                   beginsNoCase(wanted, name);
        },
        [&](const std::string& name) { return rules.beginnings && beginsNoCase(name, wanted); },
    };
    for (const auto& way : ways) {
        const std::vector<std::size_t> found = matching(way);
        if (found.size() == 1) return found.front();
        if (found.empty()) continue;
        std::string list;
        // Each match is listed as its index and first name; 10 matches list 8 and add "and 2
        // more".
        for (std::size_t k = 0; k < found.size() && k < kListedCandidates; ++k) {
            const NamedEntry& entry = entries[found[k]];
            list += (k ? ", " : "") + std::to_string(found[k]) + " " +
                    quoted(entry.names.empty() ? std::string() : entry.names.front());
        }
        if (found.size() > kListedCandidates)
            list += " and " + std::to_string(found.size() - kListedCandidates) + " more";
        throw UsageError(rules.option, quoted(wanted) + " could be any of " + std::to_string(found.size()) + " " +
                                           what + "s: " + list);
    }
    throw UsageError(rules.option, "no " + what + " " + quoted(wanted) + hint);
}

std::string captionParameterName(const std::string& caption, std::size_t limit) {
    const std::size_t blank = caption.find_last_of(' ');
    // The last word is dropped, keeping the whole caption when it has no blank or only a leading
    // one: "Gain" with limit 8 stays "Gain".
    const std::string name = blank == std::string::npos || blank == 0 ? caption : caption.substr(0, blank);
    return name.substr(0, limit);
}

// ---- progress ------------------------------------------------------------------

Progress::Progress(std::size_t totalFrames, double rate, std::FILE* out, std::optional<bool> terminal,
                   std::function<double()> clock)
    : total(totalFrames), rate(rate), out(out), clock(clock ? std::move(clock) : steadySeconds) {
    // Off unless the output is a terminal (as given or detected by isatty), with frames and rate
    // above zero, which also keeps update's divisions away from zero.
    enabled = terminal.value_or(out && isatty(fileno(out))) && total > 0 && rate > 0.0;
    // this->clock, because the parameter of the same name was moved from.
    started = this->clock();
}

// Clears a shown line even when the render ends by an exception.
Progress::~Progress() { finish(); }

void Progress::update(std::size_t done) {
    if (!enabled) return;
    const double now = clock();
    const double elapsed = now - started;
    // Nothing is drawn in the first second, then at most every 0.1 s; elapsed is at least 1 here,
    // so dividing by it is harmless.
    if (elapsed < kProgressDelay || (shown && now - lastShown < kProgressInterval)) return;
    // Capped at 1 when done overshoots the total; the percent is cut, so 99.9% shows 99. 96000
    // frames at 48000 Hz after 1 s is 2.0x real time.
    const double fraction = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    const double factor = static_cast<double>(done) / rate / elapsed;
    // Fixed widths, so that each line covers the one before.
    std::fprintf(out, "\r%s: %3d%% rendered, %7.1fx real time", runningTool, static_cast<int>(fraction * 100.0),
                 factor);
    std::fflush(out);
    shown = true;
    lastShown = now;
}

void Progress::finish() {
    if (!shown) return;
    // Back to the line's start, and the line cleared, so that what follows
    // is written on a clean line.
    std::fputs("\r\033[K", out);
    std::fflush(out);
    // Cleared, so finish followed by the destructor writes nothing twice.
    shown = false;
}

}  // namespace zarnet::tools
