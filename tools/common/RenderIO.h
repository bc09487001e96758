// What the rendering tools (zarnet-render, zarnet-pthost) share beside
// their command line (tools/common/CommandLine.h): the audio source (a WAV
// file or the built-in test signal), the float or 24-bit WAV writer, the
// output statistics and the one-line summary. Main thread only; nothing
// here is used on an audio thread.
#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/CommandLine.h"

namespace zarnet::tools {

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
// is asked for, and at a rate --rate takes (kMinRate to kMaxRate);
// `seconds` cuts or pads it. False with *error set, in the words of `tool`,
// when the input cannot be used. (takeFiles has made sure that it is not
// the output file.)
bool openInput(const std::string& tool, const std::string& input, std::optional<double> rate,
               std::optional<double> seconds, InputAudio* audio, std::string* error);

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

// How the summary and the warnings name a program: program 3 "Name".
std::string programLabel(long index, const std::string& name);
// Warns that a program renders under no name, which is easily taken for a
// fault of the tool: an empty slot when the module tells categories and
// it has none either. Nothing when it has a name.
void warnAboutUnnamedProgram(long index, const std::string& name, bool categories, const std::string& category);

// The summary line after `what` (e.g. programLabel's): peak, RMS, clip
// count, speed against real time and length, newline included.
std::string summaryLine(const std::string& output, const std::string& what, const Stats& stats,
                        std::size_t frames, double rate, double processSeconds);

}  // namespace zarnet::tools
