// zarnet-render: renders a WAV file, or a built-in stereo test signal,
// through a VST 2.4 plug-in and prints a one-line summary.
//
//   zarnet-render [--plugin PATH] [--program INDEX|NAME] [--param N=VALUE]...
//                 [--rate HZ] [--block N] [--tempo BPM] [--seconds S]
//                 [--format float|pcm24] [IN.wav] OUT.wav
//   zarnet-render [--plugin PATH] --list
//
// Exit codes: 0 done, 1 a file, plug-in or parameter could not be used (or
// the plug-in produced non-finite samples), 2 bad command line, a program the
// plug-in does not have included.
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/vst/host/VstHost.h"
#include "tools/zarnet-render/ProgramList.h"

#ifndef ZARNET_BUILD_DIR
#define ZARNET_BUILD_DIR "."
#endif

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr double kDefaultRate = 44100.0;
constexpr double kDefaultSeconds = 4.0;
constexpr double kMaxSeconds = 3600.0;

const char kUsage[] =
    "usage: zarnet-render [--plugin PATH] [--program INDEX|NAME] [--param N=VALUE]...\n"
    "                     [--rate HZ] [--block N] [--tempo BPM] [--seconds S]\n"
    "                     [--format float|pcm24] [IN.wav] OUT.wav\n"
    "       zarnet-render [--plugin PATH] --list\n"
    "  --plugin PATH     VST 2.4 plug-in to load (default: the built Zarnet.so)\n"
    "  --list            print every program: index, category (when the plug-in\n"
    "                    has categories) and name, tab-separated, and render nothing\n"
    "  --program P       program by index (0-based) or by name (see --list)\n"
    "  --param N=VALUE   parameter N (index or name) to VALUE, 0 to 1; repeatable\n"
    "  --rate HZ         sample rate without an input file (default 44100)\n"
    "  --block N         frames per processing block (default 512)\n"
    "  --tempo BPM       tempo the host reports (default 120)\n"
    "  --seconds S       length to render; with IN.wav it cuts or pads with silence\n"
    "                    (default: the input's length, or 4 s of test signal)\n"
    "  --format F        float (32-bit, default) or pcm24 output\n"
    "The program is selected before the parameters are set. Without IN.wav a built-in\n"
    "stereo test signal is rendered; a mono IN.wav feeds both inputs.\n";

struct UsageError {
    std::string message;
};

struct Options {
    std::string plugin;
    bool list = false;
    std::optional<std::string> program;
    std::vector<std::pair<std::string, float>> params;
    std::optional<double> rate;
    int block = 512;
    double tempo = 120.0;
    std::optional<double> seconds;
    bool pcm24 = false;
    std::string input;
    std::string output;
};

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

Options parseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            for (++i; i < argc; ++i) positional.push_back(argv[i]);
            break;
        }
        if (arg.size() < 2 || arg[0] != '-' || arg == "-") {
            positional.push_back(arg);
            continue;
        }
        if (arg == "-h" || arg == "--help") throw UsageError{};
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= argc) throw UsageError{name + " needs a value"};
            return argv[++i];
        };
        if (name == "--list") {
            if (inlineValue) throw UsageError{"--list takes no value"};
            o.list = true;
        } else if (name == "--plugin") {
            o.plugin = value();
            if (o.plugin.empty()) throw UsageError{"--plugin needs a path"};
        } else if (name == "--program") {
            o.program = value();
            if (o.program->empty()) throw UsageError{"--program needs an index or a name"};
        } else if (name == "--param") {
            std::string v = value();
            auto eq = v.rfind('=');
            double x = 0.0;
            if (eq == std::string::npos || eq == 0 || !parseDouble(v.substr(eq + 1), x))
                throw UsageError{"--param wants N=VALUE, got \"" + v + "\""};
            if (x < 0.0 || x > 1.0)
                throw UsageError{"--param value " + v.substr(eq + 1) + " is outside 0 to 1"};
            o.params.emplace_back(v.substr(0, eq), static_cast<float>(x));
        } else if (name == "--rate") {
            double x = 0.0;
            std::string v = value();
            if (!parseDouble(v, x) || x < 1000.0 || x > 768000.0 || x != std::floor(x))
                throw UsageError{"--rate wants a whole number of Hz from 1000 to 768000, got \"" +
                                 v + "\""};
            o.rate = x;
        } else if (name == "--block") {
            long long n = 0;
            std::string v = value();
            if (!parseInt(v, n) || n < 1 || n > 65536)
                throw UsageError{"--block wants 1 to 65536 frames, got \"" + v + "\""};
            o.block = static_cast<int>(n);
        } else if (name == "--tempo") {
            double x = 0.0;
            std::string v = value();
            if (!parseDouble(v, x) || x <= 0.0 || x > 999.0)
                throw UsageError{"--tempo wants a tempo above 0 and up to 999 BPM, got \"" + v +
                                 "\""};
            o.tempo = x;
        } else if (name == "--seconds") {
            double x = 0.0;
            std::string v = value();
            if (!parseDouble(v, x) || x <= 0.0 || x > kMaxSeconds)
                throw UsageError{"--seconds wants a length above 0 and up to 3600, got \"" + v +
                                 "\""};
            o.seconds = x;
        } else if (name == "--format") {
            std::string v = value();
            if (v == "float")
                o.pcm24 = false;
            else if (v == "pcm24")
                o.pcm24 = true;
            else
                throw UsageError{"--format wants float or pcm24, got \"" + v + "\""};
        } else {
            throw UsageError{"unknown option " + name};
        }
    }
    if (o.list) {
        if (!positional.empty()) throw UsageError{"--list renders nothing: give it no files"};
        return o;
    }
    if (positional.empty()) throw UsageError{"no output file given"};
    if (positional.size() > 2) throw UsageError{"too many files given"};
    o.output = positional.back();
    if (positional.size() == 2) o.input = positional.front();
    return o;
}

std::string defaultPluginPath() {
    // Next to this program first, then in the build tree it was built in.
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, static_cast<std::size_t>(n));
        dir = dir.substr(0, dir.find_last_of('/') + 1);
        std::string candidate = dir + "Zarnet.so";
        if (access(candidate.c_str(), F_OK) == 0) return candidate;
    }
    return std::string(ZARNET_BUILD_DIR) + "/Zarnet.so";
}

// ---- sources ---------------------------------------------------------------------

class Source {
public:
    virtual ~Source() = default;
    // Fills n frames of both channels; past its end a source gives silence.
    virtual bool read(float* left, float* right, std::size_t n) = 0;
};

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

// ---- summary -----------------------------------------------------------------------

struct Stats {
    double peak = 0.0;
    double sumSquares = 0.0;
    std::size_t samples = 0;
    std::size_t clipped = 0;
    std::size_t nonFinite = 0;

    void add(const float* x, std::size_t n) {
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
};

std::string decibels(double x) {
    if (x <= 0.0) return "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 20.0 * std::log10(x));
    return text;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zarnet-render: %s\n", message.c_str());
    return kExitError;
}

// A program the plug-in does not have is a fault of the command line.
int failUsage(const std::string& message) {
    std::fprintf(stderr, "zarnet-render: %s; zarnet-render --list shows the programs\n",
                 message.c_str());
    return kExitUsage;
}

std::string pluginPath(const Options& o) {
    return o.plugin.empty() ? defaultPluginPath() : o.plugin;
}

std::unique_ptr<VstPlugin> loadPlugin(const Options& o, std::string* error) {
    const std::string path = pluginPath(o);
    VstHostConfig config;
    config.product = "zarnet-render";
    config.tempo = o.tempo;
    config.recordCalls = false;
    return VstPlugin::load(path, config, error);
}

// A program that renders under no name is easily taken for a fault of the
// tool: say what the plug-in holds in that slot.
void warnAboutProgram(VstPlugin& plugin, VstInt32 index) {
    std::string name;
    const int shown = static_cast<int>(index);
    if (!plugin.programName(index, &name)) {
        std::fprintf(stderr, "zarnet-render: warning: the plug-in gives no name for program %d\n",
                     shown);
        return;
    }
    if (!name.empty()) return;
    const std::vector<ProgramEntry> programs = listPrograms(plugin);
    const bool categories = hasCategories(programs);
    if (categories && static_cast<std::size_t>(index) < programs.size() &&
        programs[static_cast<std::size_t>(index)].category.empty())
        std::fprintf(stderr,
                     "zarnet-render: warning: program %d is an empty slot: it has no name and "
                     "no category\n",
                     shown);
    else
        std::fprintf(stderr, "zarnet-render: warning: program %d has no name\n", shown);
}

int printProgramList(const Options& o) {
    std::string error;
    std::unique_ptr<VstPlugin> plugin = loadPlugin(o, &error);
    if (!plugin) return fail(error);
    const std::vector<ProgramEntry> programs = listPrograms(*plugin);
    const bool categories = hasCategories(programs);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (categories)
            std::printf("%zu\t%s\t%s\n", i, programs[i].category.c_str(), programs[i].name.c_str());
        else
            std::printf("%zu\t%s\n", i, programs[i].name.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : fail("writing the list failed");
}

int run(const Options& o) {
    // The source, and with it the rate and the length.
    std::unique_ptr<Source> source;
    double rate = o.rate.value_or(kDefaultRate);
    std::size_t frames = 0;
    if (!o.input.empty()) {
        struct stat inStat {
        }, outStat{};
        if (stat(o.input.c_str(), &inStat) == 0 && stat(o.output.c_str(), &outStat) == 0 &&
            inStat.st_dev == outStat.st_dev && inStat.st_ino == outStat.st_ino)
            return fail(o.output + " is the input file; write the output elsewhere");
        SF_INFO info;
        std::memset(&info, 0, sizeof info);
        SNDFILE* in = sf_open(o.input.c_str(), SFM_READ, &info);
        if (!in) return fail("cannot read " + o.input + ": " + sf_strerror(nullptr));
        if (info.channels < 1 || info.samplerate <= 0 || info.frames < 0) {
            sf_close(in);
            return fail(o.input + " holds no usable audio");
        }
        if (info.channels > 2)
            std::fprintf(stderr, "zarnet-render: %s has %d channels; the first two are used\n",
                         o.input.c_str(), info.channels);
        if (o.rate && *o.rate != info.samplerate) {
            sf_close(in);
            return fail(o.input + " is at " + std::to_string(info.samplerate) +
                        " Hz but --rate asks for " + std::to_string(static_cast<long>(*o.rate)) +
                        " Hz; zarnet-render does not resample");
        }
        rate = info.samplerate;
        frames = static_cast<std::size_t>(info.frames);
        source = std::make_unique<FileSource>(in, info.channels);
    }
    if (o.seconds)
        frames = static_cast<std::size_t>(std::llround(*o.seconds * rate));
    else if (o.input.empty())
        frames = static_cast<std::size_t>(std::llround(kDefaultSeconds * rate));
    if (!source) source = std::make_unique<TestSignal>(rate, frames);

    // The plug-in.
    std::string error;
    std::unique_ptr<VstPlugin> plugin = loadPlugin(o, &error);
    if (!plugin) return fail(error);
    if (plugin->numOutputs() < 1 || plugin->numInputs() < 0)
        return fail(pluginPath(o) + " has no audio outputs");

    plugin->setSampleRate(static_cast<float>(rate));
    plugin->setBlockSize(o.block);

    if (o.program) {
        VstInt32 index = -1;
        long long n = 0;
        if (isIndex(*o.program) && parseInt(*o.program, n)) {
            if (n >= plugin->numPrograms())
                return failUsage("program " + *o.program + " is out of range: the plug-in has " +
                                 std::to_string(plugin->numPrograms()) + " programs (0 to " +
                                 std::to_string(plugin->numPrograms() - 1) + ")");
            index = static_cast<VstInt32>(n);
        } else {
            index = plugin->findProgram(*o.program);
            if (index < 0) return failUsage("unknown program \"" + *o.program + "\"");
        }
        if (!plugin->setProgram(index))
            return fail("the plug-in did not switch to program " + std::to_string(index));
    }
    const VstInt32 programIndex = plugin->program();
    const std::string programName = plugin->programName(programIndex);
    if (plugin->numPrograms() > 0) warnAboutProgram(*plugin, programIndex);

    for (const auto& [name, value] : o.params) {
        VstInt32 index = -1;
        long long n = 0;
        if (isIndex(name) && parseInt(name, n)) {
            if (n >= plugin->numParams())
                return fail("parameter " + name + " is out of range: the plug-in has " +
                            std::to_string(plugin->numParams()) + " parameters");
            index = static_cast<VstInt32>(n);
        } else {
            index = plugin->findParameter(name);
            if (index < 0) return fail("unknown parameter \"" + name + "\"");
        }
        plugin->setParameter(index, value);
    }

    // The output file.
    SF_INFO outInfo;
    std::memset(&outInfo, 0, sizeof outInfo);
    outInfo.samplerate = static_cast<int>(rate);
    outInfo.channels = 2;
    outInfo.format = SF_FORMAT_WAV | (o.pcm24 ? SF_FORMAT_PCM_24 : SF_FORMAT_FLOAT);
    SNDFILE* out = sf_open(o.output.c_str(), SFM_WRITE, &outInfo);
    if (!out) return fail("cannot write " + o.output + ": " + sf_strerror(nullptr));
    if (o.pcm24) sf_command(out, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // No peak chunk: it carries the time of writing, and the same render
    // should give the same bytes.
    sf_command(out, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);

    // Render in chunks of whole blocks.
    const std::size_t chunk =
        static_cast<std::size_t>(o.block) * std::max<std::size_t>(1, 8192 / o.block);
    const std::size_t ins = static_cast<std::size_t>(plugin->numInputs());
    const std::size_t outs = static_cast<std::size_t>(plugin->numOutputs());
    std::vector<std::vector<float>> inBuf(std::max<std::size_t>(ins, 2), std::vector<float>(chunk));
    std::vector<std::vector<float>> outBuf(outs, std::vector<float>(chunk));
    std::vector<const float*> inPtr(ins + 1, nullptr);
    std::vector<float*> outPtr(outs + 1, nullptr);
    for (std::size_t c = 0; c < ins; ++c) inPtr[c] = inBuf[c].data();
    for (std::size_t c = 0; c < outs; ++c) outPtr[c] = outBuf[c].data();
    std::vector<float> interleaved(chunk * 2);
    Stats stats;

    plugin->resume();
    bool ok = true;
    for (std::size_t pos = 0; pos < frames && ok; pos += chunk) {
        const std::size_t n = std::min(chunk, frames - pos);
        if (!source->read(inBuf[0].data(), inBuf[1].data(), n)) {
            ok = false;
            error = "reading " + o.input + " failed";
            break;
        }
        plugin->render(inPtr.data(), outPtr.data(), n);
        const float* l = outBuf[0].data();
        const float* r = outs > 1 ? outBuf[1].data() : outBuf[0].data();
        stats.add(l, n);
        stats.add(r, n);
        for (std::size_t i = 0; i < n; ++i) {
            interleaved[2 * i] = l[i];
            interleaved[2 * i + 1] = r[i];
        }
        if (sf_writef_float(out, interleaved.data(), static_cast<sf_count_t>(n)) !=
            static_cast<sf_count_t>(n)) {
            ok = false;
            error = "writing " + o.output + " failed: " + sf_strerror(out);
        }
    }
    plugin->suspend();
    const double processSeconds = plugin->processSeconds();
    plugin.reset();
    if (sf_close(out) != 0 && ok) {
        ok = false;
        error = "closing " + o.output + " failed";
    }
    if (!ok) return fail(error);

    const double rms = stats.samples ? std::sqrt(stats.sumSquares / stats.samples) : 0.0;
    const double audioSeconds = static_cast<double>(frames) / rate;
    char realtime[32];
    if (processSeconds > 0.0)
        std::snprintf(realtime, sizeof realtime, "%.1fx", audioSeconds / processSeconds);
    else
        std::snprintf(realtime, sizeof realtime, "inf");
    std::printf(
        "%s: program %d \"%s\", peak %.4f (%s dBFS), rms %.4f (%s dBFS), clipped %zu, "
        "realtime %s, %.2f s at %d Hz\n",
        o.output.c_str(), static_cast<int>(programIndex), programName.c_str(), stats.peak,
        decibels(stats.peak).c_str(), rms, decibels(rms).c_str(), stats.clipped, realtime,
        audioSeconds, static_cast<int>(rate));
    if (stats.nonFinite)
        return fail("the plug-in produced " + std::to_string(stats.nonFinite) +
                    " non-finite samples");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const UsageError& e) {
        if (e.message.empty()) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "zarnet-render: %s\n%s", e.message.c_str(), kUsage);
        return kExitUsage;
    }
    return options.list ? printProgramList(options) : run(options);
}
