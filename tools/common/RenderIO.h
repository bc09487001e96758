// What the rendering tools (zarnet-render, zarnet-pthost) share: parsing of
// the common options, the audio source (a WAV file or the built-in test
// signal), the float or 24-bit WAV writer, the output statistics and the
// one-line summary, and the exit codes. Main thread only; nothing here is
// used on an audio thread.
#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarnet::tools {

// Exit codes: 0 done, 1 a file, plug-in or parameter could not be used (or
// the plug-in produced non-finite samples), 2 a bad command line.
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

// A fault of the command line; an empty message asks for the usage text.
struct UsageError {
    std::string message;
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
    // For a switch: UsageError when it was given a value.
    void noValue() const;

private:
    std::optional<std::string> inlineValue;
    int argc;
    char** argv;
    int* next;
};

// Reads a command line: arguments that are not options (and all after
// "--") go to *positional, each option to `handle`; -h and --help throw
// UsageError{} (the usage text).
void readCommandLine(int argc, char** argv, std::vector<std::string>* positional,
                     const std::function<void(OptionArgument&)>& handle);

// The files of a command line: [IN.wav] OUT.wav, or none at all when
// `noFilesOption` (e.g. "--list") was given; UsageError otherwise.
void takeFiles(const std::vector<std::string>& positional, const char* noFilesOption, bool noFiles,
               std::string* input, std::string* output);

// A tool's main: `parse` reads the command line, `run` does the work. A
// usage error prints its message and `usage` to stderr and exits with
// kExitUsage; asking for help prints `usage` to stdout.
int toolMain(const char* tool, const char* usage, const std::function<void()>& parse,
             const std::function<int()>& run);

bool parseDouble(const std::string& text, double& out);
bool parseInt(const std::string& text, long long& out);
bool isIndex(const std::string& text);

// The options both tools take, checked as the tools' usage texts say; each
// throws UsageError naming the option and the text it got.
double parseRateOption(const std::string& text);
int parseBlockOption(const std::string& text, int maxFrames);
double parseTempoOption(const std::string& text);
double parseSecondsOption(const std::string& text);
// "K=V" with V from 0 to 1 (the option's name goes into the message).
std::pair<std::string, float> parseParamOption(const std::string& option, const std::string& text);

// A parameter change during a render: "K=V@SECONDS", parameter K to V (0 to
// 1) at the first block boundary at or after SECONDS.
struct ParamChange {
    std::string key;
    float value = 0.0f;
    double seconds = 0.0;
};
ParamChange parseAutomateOption(const std::string& option, const std::string& text);
// The first frame at or after `seconds` at which a block of `block` frames
// starts: where a change due at `seconds` takes effect.
std::size_t changeFrame(double seconds, double rate, int block);

class Source {
public:
    virtual ~Source() = default;
    // Fills n frames of both channels; past its end a source gives silence.
    virtual bool read(float* left, float* right, std::size_t n) = 0;
};

// The audio a tool renders: where it comes from, its rate and length.
struct InputAudio {
    std::unique_ptr<Source> source;
    double rate = 0.0;
    std::size_t frames = 0;
};

// Opens `input` (empty: the built-in stereo test signal of `seconds`, 4 s by
// default, at `rate`, 44100 by default). A file must be at `rate` when one
// is asked for; `seconds` cuts or pads it. False with *error set, in the
// words of `tool`, when the input cannot be used or is the output file.
bool openInput(const std::string& tool, const std::string& input, const std::string& output,
               std::optional<double> rate, std::optional<double> seconds, InputAudio* audio,
               std::string* error);

struct Stats {
    double peak = 0.0;
    double sumSquares = 0.0;
    std::size_t samples = 0;
    std::size_t clipped = 0;
    std::size_t nonFinite = 0;

    void add(const float* x, std::size_t n);
};

std::string decibels(double x);

// A WAV file written in whole frames from separate channel buffers; adds
// every written sample to its statistics.
class WavWriter {
public:
    ~WavWriter();
    // False with *error set when the file cannot be made.
    bool open(const std::string& path, double rate, int channels, bool pcm24, std::string* error);
    // Writes n frames of channels[0..channels-1].
    bool write(const float* const* channels, std::size_t n, std::string* error);
    // False, with *error set when error is not null, when closing failed
    // (the file may then be incomplete).
    bool close(std::string* error);
    const Stats& stats() const { return statistics; }

private:
    SNDFILE* file = nullptr;
    std::string path;
    int channelCount = 0;
    std::vector<float> interleaved;
    Stats statistics;
};

// The summary line after `what` (e.g. program 3 "Name"): peak, RMS, clip
// count, speed against real time and length, newline included.
std::string summaryLine(const std::string& output, const std::string& what, const Stats& stats,
                        std::size_t frames, double rate, double processSeconds);

}  // namespace zarnet::tools
