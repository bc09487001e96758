// zarnet-render: renders a WAV file, or a built-in stereo test signal,
// through a VST 2.4 plug-in and prints a one-line summary.
//
//   zarnet-render [--plugin PATH] [--program INDEX|NAME] [--param N=VALUE]...
//                 [--automate N=VALUE@SECONDS]... [--rate HZ] [--block N] [--tempo BPM] [--seconds S]
//                 [--format float|pcm24] [--force] [IN.wav] OUT.wav
//   zarnet-render [--plugin PATH] --list
//
// Errors and exit codes as tools/common/CommandLine.h says: 1 a file or the
// plug-in could not be used (or it produced non-finite samples), 2 a bad
// command line, a program or parameter the plug-in does not have included.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vst/host/VstHost.h"
#include "tools/common/RenderIO.h"
#include "tools/zarnet-render/ProgramList.h"

#ifndef ZARNET_BUILD_DIR
// Without a configured build directory, the fallback plug-in path is relative to the working
// directory.
#define ZARNET_BUILD_DIR "."
#endif

namespace {

using namespace zarnet::tools;

const char kUsage[] =
    "usage: zarnet-render [--plugin PATH] [--program INDEX|NAME] [--param N=VALUE]...\n"
    "                     [--automate N=VALUE@SECONDS]... [--rate HZ] [--block N]\n"
    "                     [--tempo BPM] [--seconds S] [--format float|pcm24]\n"
    "                     [--force] [IN.wav] OUT.wav\n"
    "       zarnet-render [--plugin PATH] --list\n"
    "       zarnet-render --help | --version\n"
    "  --plugin PATH     VST 2.4 plug-in to load (default: the built Zarnet.so)\n"
    "  --list            print every program: index, category (when the plug-in\n"
    "                    has categories) and name, tab-separated, and render nothing\n"
    "  --program P       program by index (0-based), by name or by the beginning of\n"
    "                    one (see --list)\n"
    "  --param N=VALUE   parameter N (index, name or slider caption) to VALUE, 0 to 1;\n"
    "                    repeatable\n"
    "  --automate N=V@S  parameter N to V at the first block boundary from S seconds\n"
    "                    on; repeatable\n"
    "  --rate HZ         sample rate without an input file (default 44100)\n"
    "  --block N         frames per processing block (default 512)\n"
    "  --tempo BPM       tempo the host reports (default 120)\n"
    "  --seconds S       length to render; with IN.wav it cuts or pads with silence\n"
    "                    (default: the input's length, or 4 s of test signal)\n"
    "  --format F        float (32-bit, default) or pcm24 output\n"
    "  --force           overwrite OUT.wav when it is the only file given and exists\n"
    "  --help, --version this text, or the version\n"
    "The program is selected before the parameters are set. Without IN.wav a built-in\n"
    "stereo test signal is rendered; a mono IN.wav feeds both inputs. A lone file is\n"
    "OUT.wav: an existing one is refused without --force, as it may be meant as IN.wav;\n"
    "OUT.wav is never IN.wav's own file nor the plug-in loaded.\n";

// Filled once by `parseOptions`; `list` chooses between `printProgramList` and `run`, and nothing
// here changes after parsing.
struct Options {
    std::string plugin;
    bool list = false;
    std::optional<std::string> program;
    std::vector<std::pair<std::string, float>> params;
    // `parseOptions` stable-sorts these by time, so changes given for the same moment keep their
    // command-line order.
    std::vector<ParamChange> automations;   // in time order
    std::optional<double> rate;
    int block = 512;
    double tempo = 120.0;
    std::optional<double> seconds;
    bool pcm24 = false;
    bool force = false;
    std::string input;
    std::string output;
};

std::string defaultPluginPath() {
    // Next to this program first, then in the build tree it was built in.
    char self[4096];
    // `readlink` writes no terminating NUL, so the path is built from the returned length `n`. A
    // failure or an empty result skips straight to the build-tree fallback.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, static_cast<std::size_t>(n));
        // The `+ 1` keeps the trailing slash, so "/opt/bin/zarnet-render" gives "/opt/bin/" and
        // the candidate "/opt/bin/Zarnet.so". Without any slash, `npos + 1` wraps to 0 and the
        // candidate becomes a bare "Zarnet.so".
        dir = dir.substr(0, dir.find_last_of('/') + 1);
        std::string candidate = dir + "Zarnet.so";
        if (access(candidate.c_str(), F_OK) == 0) return candidate;
    }
    return std::string(ZARNET_BUILD_DIR) + "/Zarnet.so";
}

std::string pluginPath(const Options& o) {
    return o.plugin.empty() ? defaultPluginPath() : o.plugin;
}

// The callback runs once per option. `value` fetches the option's argument only in the branches
// that take one, while `--list` and `--force` call `noValue()` instead.
Options parseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    readCommandLine(argc, argv, &positional, [&](OptionArgument& option) {
        const std::string& name = option.name;
        auto value = [&] { return option.value(); };
        if (name == "--list") {
            option.noValue();
            o.list = true;
        } else if (name == "--force") {
            option.noValue();
            o.force = true;
        } else if (name == "--plugin") {
            o.plugin = option.nonEmptyValue("a path");
        } else if (name == "--program") {
            o.program = option.nonEmptyValue("an index or a name");
        } else if (name == "--param") {
            o.params.push_back(parseParamOption(name, value()));
        } else if (name == "--automate") {
            o.automations.push_back(parseAutomateOption(name, value()));
        } else if (name == "--rate") {
            o.rate = parseRateOption(value());
        } else if (name == "--block") {
            // 65536 is passed as the largest block size allowed.
            o.block = parseBlockOption(value(), 65536);
        } else if (name == "--tempo") {
            o.tempo = parseTempoOption(value());
        } else if (name == "--seconds") {
            o.seconds = parseSecondsOption(value());
        } else if (name == "--format") {
            std::string v = value();
            if (v == "float")
                o.pcm24 = false;
            else if (v == "pcm24")
                o.pcm24 = true;
            else
                throw UsageError(name, "expected float or pcm24, got \"" + v + "\"");
        } else {
            option.unknown();
        }
    });
    // Called after every option is read, so `pluginPath(o)` already reflects any `--plugin`. The
    // module's path is handed over so that OUT.wav can be refused when it names the plug-in.
    takeFiles(positional, "--list", o.list, &o.input, &o.output, o.force,
              {{"--plugin", pluginPath(o), "the module"}});
    // The stable sort puts automation in time order while keeping command-line order for equal
    // times; `run` relies on this when it walks changes and `o.automations` side by side.
    std::stable_sort(o.automations.begin(), o.automations.end(),
                     [](const ParamChange& a, const ParamChange& b) { return a.seconds < b.seconds; });
    return o;
}

std::unique_ptr<VstPlugin> loadPlugin(const Options& o, std::string* error) {
    const std::string path = pluginPath(o);
    VstHostConfig config;
    config.product = "zarnet-render";
    config.tempo = o.tempo;
    // The host is set not to record the calls made to the plug-in.
    config.recordCalls = false;
    return VstPlugin::load(path, config, error);
}

// A program that renders under no name is easily taken for a fault of the
// tool: say what the plug-in holds in that slot.
void warnAboutProgram(VstPlugin& plugin, VstInt32 index, const std::vector<ProgramEntry>& programs) {
    std::string name;
    // The two-argument `programName` reports through its return value whether the plug-in gave any
    // name for the slot.
    if (!plugin.programName(index, &name)) {
        warn("the plug-in gives no name for program " + std::to_string(index));
        return;
    }
    // The category is only looked up when the index lies inside the listed programs; otherwise an
    // empty category is passed.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < programs.size();
    warnAboutUnnamedProgram(index, name, known && hasCategories(programs),
                            known ? programs[static_cast<std::size_t>(index)].category : std::string());
}

// Prints one tab-separated line per program: index, then category, then stored name. Whether the
// category column appears is decided once for the whole list, so every row has the same number of
// columns.
int printProgramList(const Options& o) {
    std::string error;
    std::unique_ptr<VstPlugin> plugin = loadPlugin(o, &error);
    if (!plugin) return fail(error);
    const std::vector<ProgramEntry> programs = listPrograms(*plugin);
    const bool categories = hasCategories(programs);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (categories)
            std::printf("%zu\t%s\t%s\n", i, programs[i].category.c_str(), programs[i].storedName.c_str());
        else
            std::printf("%zu\t%s\n", i, programs[i].storedName.c_str());
    }
    // A failed flush, for example on a full disk or a closed pipe, turns into an error exit
    // instead of a silently short list.
    return std::fflush(stdout) == 0 ? 0 : fail("writing the list failed");
}

int run(const Options& o) {
    // The source, and with it the rate and the length.
    InputAudio audio;
    std::string error;
    // `openInput` settles the rate and the frame count, either from IN.wav or from
    // `--rate`/`--seconds` for the test signal, before the plug-in is loaded.
    if (!openInput("zarnet-render", o.input, o.rate, o.seconds, &audio, &error))
        return fail(error);
    const double rate = audio.rate;
    const std::size_t frames = audio.frames;

    // The plug-in.
    std::unique_ptr<VstPlugin> plugin = loadPlugin(o, &error);
    if (!plugin) return fail(error);
    // A negative input count is refused here as well, because it is later cast to `size_t` for the
    // buffer sizes.
    if (plugin->numOutputs() < 1 || plugin->numInputs() < 0)
        return fail(pluginPath(o) + " has no audio outputs");

    // Rate and block size are set before any program or parameter is touched.
    plugin->setSampleRate(static_cast<float>(rate));
    plugin->setBlockSize(o.block);

    const std::vector<ProgramEntry> programs = listPrograms(*plugin);
    if (o.program) {
        const auto index = static_cast<VstInt32>(
            pickEntry(*o.program, programNames(programs), programRules("zarnet-render --list shows them")));
        // The program is switched before `--param` is applied, as the usage text promises, so the
        // parameter values are set on top of the chosen program.
        if (!plugin->setProgram(index))
            return fail("the plug-in did not switch to program " + std::to_string(index));
    }
    // The summary names the program by its whole name where the plug-in's
    // bank tells it.
    const VstInt32 programIndex = plugin->program();
    // An index outside the list, such as a negative one, falls back to asking the plug-in for the
    // name directly.
    const std::string programName = programIndex >= 0 && static_cast<std::size_t>(programIndex) < programs.size()
                                        ? programs[static_cast<std::size_t>(programIndex)].storedName
                                        : plugin->programName(programIndex);
    if (plugin->numPrograms() > 0) warnAboutProgram(*plugin, programIndex, programs);

    const std::vector<NamedEntry> parameters = parameterNames(*plugin);
    for (const auto& [name, value] : o.params) {
        // Parameters are set in command-line order, so when one is given twice the last value
        // wins.
        plugin->setParameter(static_cast<VstInt32>(pickEntry(name, parameters, parameterRules("--param"))), value);
    }
    // The changes during the render: parameter and the frame where each
    // takes effect, in order.
    std::vector<std::pair<VstInt32, std::size_t>> changes;
    for (const ParamChange& change : o.automations) {
        const auto index = static_cast<VstInt32>(pickEntry(change.key, parameters, parameterRules("--automate")));
        changes.emplace_back(index, changeFrame(change.seconds, rate, o.block));
        // A change at or past the last frame is never applied, because the render loop ends before
        // `pos` reaches it; it is only warned about.
        if (changes.back().second >= frames)
            warnPastTheEnd("--automate", change.text, changes.back().second, frames, rate);
    }

    // The output file.
    WavWriter out;
    // The output file always has two channels, whatever the plug-in's output count.
    if (!out.open(o.output, rate, 2, o.pcm24, &error)) return fail(error);

    // Render in chunks of whole blocks.
    const std::size_t chunk =
        static_cast<std::size_t>(o.block) * std::max<std::size_t>(1, 8192 / o.block);
    const std::size_t ins = static_cast<std::size_t>(plugin->numInputs());
    const std::size_t outs = static_cast<std::size_t>(plugin->numOutputs());
    // Each buffer holds one chunk, which is the block size times `max(1, 8192 / block)`: 512 gives
    // 8192 frames, 3000 gives 6000, and 10000 gives 10000. At least two input buffers exist
    // because the source always reads into `inBuf[0]` and `inBuf[1]`, even when the plug-in takes
    // fewer inputs.
    std::vector<std::vector<float>> inBuf(std::max<std::size_t>(ins, 2), std::vector<float>(chunk));
    std::vector<std::vector<float>> outBuf(outs, std::vector<float>(chunk));
    // The pointer arrays are one longer than the channel count and their last slot stays null.
    // This keeps `data()` valid when the plug-in has zero inputs.
    std::vector<const float*> inPtr(ins + 1, nullptr);
    std::vector<float*> outPtr(outs + 1, nullptr);
    for (std::size_t c = 0; c < ins; ++c) inPtr[c] = inBuf[c].data();
    for (std::size_t c = 0; c < outs; ++c) outPtr[c] = outBuf[c].data();
    // A mono plug-in's output goes to both channels of the file.
    const float* fileChannels[2] = {outBuf[0].data(), outs > 1 ? outBuf[1].data() : outBuf[0].data()};

    // The plug-in is resumed only after every program and parameter setting, and it is suspended
    // once the loop ends.
    plugin->resume();
    Progress progress(frames, rate);
    bool ok = true;
    std::size_t nextChange = 0;
    for (std::size_t pos = 0; pos < frames && ok;) {
        // Applies every change due at or before `pos`. `changes` was built in the same order as
        // `o.automations`, so one index serves both: the frame comes from one and the value from
        // the other.
        while (nextChange < changes.size() && changes[nextChange].second <= pos) {
            plugin->setParameter(changes[nextChange].first, o.automations[nextChange].value);
            ++nextChange;
        }
        // Whole blocks up to the next change, so that it falls on a boundary.
        std::size_t n = std::min(chunk, frames - pos);
        // Every change still pending lies past `pos`, so the difference is positive. With `pos` 0,
        // a change at frame 1024 and a chunk of 8192, `n` becomes 1024 and the change falls on the
        // start of the next pass.
        if (nextChange < changes.size()) n = std::min(n, changes[nextChange].second - pos);
        // The source always fills two channels; a mono file feeds both of them.
        if (!audio.source->read(inBuf[0].data(), inBuf[1].data(), n)) {
            ok = false;
            error = "reading " + o.input + ": the file could not be read to its end";
            break;
        }
        plugin->render(inPtr.data(), outPtr.data(), n);
        // A failed write clears `ok`, which ends the loop at its condition and keeps the writer's
        // message in `error`.
        ok = out.write(fileChannels, n, &error);
        pos += n;
        progress.update(pos);
    }
    progress.finish();
    plugin->suspend();
    const double processSeconds = plugin->processSeconds();
    // `processSeconds` is read before the plug-in is released, since nothing can be asked of it
    // afterwards.
    plugin.reset();
    // When an earlier step already failed, `close` gets no error string, so the first message is
    // the one reported.
    if (!out.close(ok ? &error : nullptr) && ok) ok = false;
    if (!ok) return fail(error);

    const Stats& stats = out.stats();
    // The summary is printed even when non-finite samples occurred; the exit code then reports
    // them separately.
    std::fputs(summaryLine(o.output, programLabel(programIndex, programName), stats, frames, rate, processSeconds)
                   .c_str(),
               stdout);
    if (stats.nonFinite)
        return fail("the plug-in produced " + std::to_string(stats.nonFinite) +
                    " non-finite samples");
    return 0;
}

}  // namespace

// `toolMain` runs the parsing step and then the action; `options` is filled by the first lambda
// and read by the second.
int main(int argc, char** argv) {
    Options options;
    return toolMain(
        "zarnet-render", kUsage, [&] { options = parseOptions(argc, argv); },
        [&] { return options.list ? printProgramList(options) : run(options); });
}
