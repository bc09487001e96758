#include "tools/common/RenderIO.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <system_error>

namespace zarnet::tools {

namespace {

constexpr double kDefaultRate = 44100.0;
constexpr double kDefaultSeconds = 4.0;
constexpr double kMaxSeconds = 3600.0;

// A deterministic stereo mix: an exponential sine sweep over the whole
// length, a triangle bass line on the beat at 120 BPM, and short noise bursts
// on every eighth note, panned alternately left and right.
class TestSignal : public Source {
public:
    TestSignal(double rate, std::size_t total) : rate(rate), total(static_cast<double>(total)) {}

    bool read(float* left, float* right, std::size_t n) override {
        static const double kBass[4] = {110.0, 130.8127826502993, 164.8137784564349, 97.99885899};
        const double eighth = rate * 0.25;
        for (std::size_t i = 0; i < n; ++i, ++pos) {
            const double t = static_cast<double>(pos) / rate;
            // Sweep from 55 Hz to 7040 Hz.
            const double frac = total > 1.0 ? static_cast<double>(pos) / (total - 1.0) : 0.0;
            sweepPhase += 2.0 * std::numbers::pi * 55.0 * std::pow(128.0, frac) / rate;
            if (sweepPhase > 2.0 * std::numbers::pi) sweepPhase -= 2.0 * std::numbers::pi;
            const double sweep = 0.25 * std::sin(sweepPhase);
            // Bass: one note per beat, decaying.
            const double beatTime = std::fmod(t, 0.5);
            const int note = static_cast<int>(t / 0.5) % 4;
            const double cycle = std::fmod(t * kBass[note], 1.0);
            const double triangle = 4.0 * std::fabs(cycle - 0.5) - 1.0;
            const double bass = 0.2 * triangle * std::exp(-6.0 * beatTime);
            // Noise bursts of 40 ms on the eighths.
            const std::size_t inEighth = pos % static_cast<std::size_t>(eighth);
            double noise = 0.0;
            if (inEighth < static_cast<std::size_t>(rate * 0.04)) {
                seed = seed * 1664525u + 1013904223u;
                const double white = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
                noise = 0.3 * white * std::exp(-static_cast<double>(inEighth) / (rate * 0.01));
            }
            const bool burstLeft = (pos / static_cast<std::size_t>(eighth)) % 2 == 0;
            const double mid = sweep + bass;
            left[i] = static_cast<float>(mid + noise * (burstLeft ? 0.8 : 0.2));
            right[i] = static_cast<float>(mid + noise * (burstLeft ? 0.2 : 0.8));
        }
        return true;
    }

private:
    double rate;
    double total;
    std::size_t pos = 0;
    double sweepPhase = 0.0;
    uint32_t seed = 0x2545F491u;
};

class FileSource : public Source {
public:
    FileSource(SNDFILE* file, int channels) : file(file), channels(channels) {}
    ~FileSource() override { sf_close(file); }

    bool read(float* left, float* right, std::size_t n) override {
        buffer.resize(n * static_cast<std::size_t>(channels));
        std::size_t got = 0;
        if (!ended) {
            sf_count_t r = sf_readf_float(file, buffer.data(), static_cast<sf_count_t>(n));
            if (r < 0) return false;
            got = static_cast<std::size_t>(r);
            if (got < n) ended = true;
        }
        for (std::size_t i = 0; i < got; ++i) {
            const float* frame = &buffer[i * static_cast<std::size_t>(channels)];
            left[i] = frame[0];
            right[i] = channels > 1 ? frame[1] : frame[0];  // mono feeds both inputs
        }
        std::fill(left + got, left + n, 0.0f);
        std::fill(right + got, right + n, 0.0f);
        return true;
    }

private:
    SNDFILE* file;
    int channels;
    bool ended = false;
    std::vector<float> buffer;
};

}  // namespace

std::string OptionArgument::value() {
    if (inlineValue) return *inlineValue;
    if (*next + 1 >= argc) throw UsageError{name + " needs a value"};
    return argv[++*next];
}

void OptionArgument::noValue() const {
    if (inlineValue) throw UsageError{name + " takes no value"};
}

void readCommandLine(int argc, char** argv, std::vector<std::string>* positional,
                     const std::function<void(OptionArgument&)>& handle) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            for (++i; i < argc; ++i) positional->push_back(argv[i]);
            break;
        }
        if (arg.size() < 2 || arg[0] != '-' || arg == "-") {
            positional->push_back(arg);
            continue;
        }
        if (arg == "-h" || arg == "--help") throw UsageError{};
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        OptionArgument option(name, inlineValue, argc, argv, &i);
        handle(option);
    }
}

void takeFiles(const std::vector<std::string>& positional, const char* noFilesOption, bool noFiles,
               std::string* input, std::string* output) {
    if (noFiles) {
        if (!positional.empty())
            throw UsageError{std::string(noFilesOption) + " renders nothing: give it no files"};
        return;
    }
    if (positional.empty()) throw UsageError{"no output file given"};
    if (positional.size() > 2) throw UsageError{"too many files given"};
    *output = positional.back();
    if (positional.size() == 2) *input = positional.front();
}

int toolMain(const char* tool, const char* usage, const std::function<void()>& parse,
             const std::function<int()>& run) {
    try {
        parse();
    } catch (const UsageError& e) {
        if (e.message.empty()) {
            std::fputs(usage, stdout);
            return 0;
        }
        std::fprintf(stderr, "%s: %s\n%s", tool, e.message.c_str(), usage);
        return kExitUsage;
    }
    return run();
}

bool parseDouble(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && std::isfinite(out);
}

bool parseInt(const std::string& text, long long& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

bool isIndex(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double parseRateOption(const std::string& v) {
    double x = 0.0;
    if (!parseDouble(v, x) || x < 1000.0 || x > 768000.0 || x != std::floor(x))
        throw UsageError{"--rate wants a whole number of Hz from 1000 to 768000, got \"" + v + "\""};
    return x;
}

int parseBlockOption(const std::string& v, int maxFrames) {
    long long n = 0;
    if (!parseInt(v, n) || n < 1 || n > maxFrames)
        throw UsageError{"--block wants 1 to " + std::to_string(maxFrames) + " frames, got \"" + v +
                         "\""};
    return static_cast<int>(n);
}

double parseTempoOption(const std::string& v) {
    double x = 0.0;
    if (!parseDouble(v, x) || x <= 0.0 || x > 999.0)
        throw UsageError{"--tempo wants a tempo above 0 and up to 999 BPM, got \"" + v + "\""};
    return x;
}

double parseSecondsOption(const std::string& v) {
    double x = 0.0;
    if (!parseDouble(v, x) || x <= 0.0 || x > kMaxSeconds)
        throw UsageError{"--seconds wants a length above 0 and up to 3600, got \"" + v + "\""};
    return x;
}

std::pair<std::string, float> parseParamOption(const std::string& option, const std::string& v) {
    auto eq = v.rfind('=');
    double x = 0.0;
    if (eq == std::string::npos || eq == 0 || !parseDouble(v.substr(eq + 1), x))
        throw UsageError{option + " wants N=VALUE, got \"" + v + "\""};
    if (x < 0.0 || x > 1.0)
        throw UsageError{option + " value " + v.substr(eq + 1) + " is outside 0 to 1"};
    return {v.substr(0, eq), static_cast<float>(x)};
}

ParamChange parseAutomateOption(const std::string& option, const std::string& v) {
    const auto at = v.rfind('@');
    double seconds = 0.0;
    if (at == std::string::npos || !parseDouble(v.substr(at + 1), seconds) || !(seconds >= 0.0) ||
        seconds > 1e6)
        throw UsageError{option + " wants K=V@SECONDS, got \"" + v + "\""};
    const auto [key, value] = parseParamOption(option, v.substr(0, at));
    return {key, value, seconds};
}

std::size_t changeFrame(double seconds, double rate, int block) {
    const double due = seconds * rate;
    const auto step = static_cast<std::size_t>(std::max(block, 1));
    auto frame = static_cast<std::size_t>(due / static_cast<double>(step)) * step;
    while (static_cast<double>(frame) < due) frame += step;
    return frame;
}

bool openInput(const std::string& tool, const std::string& input, const std::string& output,
               std::optional<double> askedRate, std::optional<double> seconds, InputAudio* audio,
               std::string* error) {
    audio->rate = askedRate.value_or(kDefaultRate);
    audio->frames = 0;
    audio->source.reset();
    if (!input.empty()) {
        struct stat inStat {
        }, outStat{};
        if (stat(input.c_str(), &inStat) == 0 && stat(output.c_str(), &outStat) == 0 &&
            inStat.st_dev == outStat.st_dev && inStat.st_ino == outStat.st_ino) {
            *error = output + " is the input file; write the output elsewhere";
            return false;
        }
        SF_INFO info;
        std::memset(&info, 0, sizeof info);
        SNDFILE* in = sf_open(input.c_str(), SFM_READ, &info);
        if (!in) {
            *error = "cannot read " + input + ": " + sf_strerror(nullptr);
            return false;
        }
        if (info.channels < 1 || info.samplerate <= 0 || info.frames < 0) {
            sf_close(in);
            *error = input + " holds no usable audio";
            return false;
        }
        if (info.channels > 2)
            std::fprintf(stderr, "%s: %s has %d channels; the first two are used\n", tool.c_str(),
                         input.c_str(), info.channels);
        if (askedRate && *askedRate != info.samplerate) {
            sf_close(in);
            *error = input + " is at " + std::to_string(info.samplerate) + " Hz but --rate asks for " +
                     std::to_string(static_cast<long>(*askedRate)) + " Hz; " + tool +
                     " does not resample";
            return false;
        }
        audio->rate = info.samplerate;
        audio->frames = static_cast<std::size_t>(info.frames);
        audio->source = std::make_unique<FileSource>(in, info.channels);
    }
    if (seconds)
        audio->frames = static_cast<std::size_t>(std::llround(*seconds * audio->rate));
    else if (input.empty())
        audio->frames = static_cast<std::size_t>(std::llround(kDefaultSeconds * audio->rate));
    if (!audio->source) audio->source = std::make_unique<TestSignal>(audio->rate, audio->frames);
    return true;
}

void Stats::add(const float* x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const double v = x[i];
        ++samples;
        if (!std::isfinite(v)) {
            ++nonFinite;
            continue;
        }
        const double a = std::fabs(v);
        peak = std::max(peak, a);
        sumSquares += v * v;
        if (a > 1.0) ++clipped;
    }
}

std::string decibels(double x) {
    if (x <= 0.0) return "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 20.0 * std::log10(x));
    return text;
}

WavWriter::~WavWriter() {
    if (file) sf_close(file);
}

bool WavWriter::open(const std::string& target, double rate, int channels, bool pcm24, std::string* error) {
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    info.samplerate = static_cast<int>(rate);
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (pcm24 ? SF_FORMAT_PCM_24 : SF_FORMAT_FLOAT);
    file = sf_open(target.c_str(), SFM_WRITE, &info);
    if (!file) {
        *error = "cannot write " + target + ": " + sf_strerror(nullptr);
        return false;
    }
    path = target;
    channelCount = channels;
    if (pcm24) sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // No peak chunk: it carries the time of writing, and the same render
    // should give the same bytes.
    sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    return true;
}

bool WavWriter::write(const float* const* channels, std::size_t n, std::string* error) {
    const auto count = static_cast<std::size_t>(channelCount);
    interleaved.resize(n * count);
    for (std::size_t c = 0; c < count; ++c) {
        statistics.add(channels[c], n);
        for (std::size_t i = 0; i < n; ++i) interleaved[i * count + c] = channels[c][i];
    }
    if (sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n)) {
        *error = "writing " + path + " failed: " + sf_strerror(file);
        return false;
    }
    return true;
}

bool WavWriter::close(std::string* error) {
    SNDFILE* closing = file;
    file = nullptr;
    if (closing && sf_close(closing) != 0) {
        if (error) *error = "closing " + path + " failed";
        return false;
    }
    return true;
}

std::string summaryLine(const std::string& output, const std::string& what, const Stats& stats,
                        std::size_t frames, double rate, double processSeconds) {
    const double rms = stats.samples ? std::sqrt(stats.sumSquares / stats.samples) : 0.0;
    const double audioSeconds = static_cast<double>(frames) / rate;
    char realtime[32];
    if (processSeconds > 0.0)
        std::snprintf(realtime, sizeof realtime, "%.1fx", audioSeconds / processSeconds);
    else
        std::snprintf(realtime, sizeof realtime, "inf");
    char text[512];
    std::snprintf(text, sizeof text,
                  ", peak %.4f (%s dBFS), rms %.4f (%s dBFS), clipped %zu, realtime %s, %.2f s at %d Hz\n",
                  stats.peak, decibels(stats.peak).c_str(), rms, decibels(rms).c_str(), stats.clipped,
                  realtime, audioSeconds, static_cast<int>(rate));
    return output + ": " + what + text;
}

}  // namespace zarnet::tools
