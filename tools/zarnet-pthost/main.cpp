// zarnet-pthost: loads a module with a Pro Tools face the way the host does,
// in our simulated host, and renders audio through one of its processes, or
// describes what it offers.
//
//   zarnet-pthost [options] [IN.wav] OUT.wav
//   zarnet-pthost [--plugin PATH] [--type FOURCC] [--program P] [--param K=V]... --describe
//
// Without --plugin it loads Zarnet.so from the top of the build tree; the
// simulated host frameworks come from the build tree unless --frameworks
// names another folder ("" loads none). Errors and exit codes as
// tools/common/CommandLine.h says; a host's error answers come with their
// meaning where the framework names them.
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/core/ControlValueMapping.h"
#include "platform/FourCC.h"
#include "platform/protools/host/PtHost.h"
#include "platform/protools/host/PtOffline.h"
#include "platform/protools/host/PtRealtime.h"
#include "platform/protools/host/PtWindow.h"
#include "platform/protools/host/PtRegistry.h"
#include "platform/protools/sim/SimControl.h"
#include "tools/common/ModuleNames.h"
#include "tools/common/RenderIO.h"
#include "tools/zarnet-pthost/Settings.h"

#ifndef ZARNET_BUILD_DIR
#define ZARNET_BUILD_DIR "."
#endif

namespace {

using namespace zarnet::tools;
using protools::host::PtModule;
namespace calls = protools::host::calls;

// The effect is prepared for blocks of at most this many frames.
constexpr int kMaxBlock = 1024;
// Blocks are this long while the engine says the host's length is not used.
constexpr int kFixedBlock = 32;
// Keys of the kinds of types: offline (AudioSuite) and real-time (RTAS).
constexpr int32_t kOfflineKey = 1;
constexpr int32_t kRealTimeKey = 3;
// Offline rendering: frames per pass (selector 105), a multiple of 128 as
// a host's are, and frames read from the source per driver call.
constexpr int32_t kOfflinePass = 4096;
constexpr size_t kOfflineStretch = 16 * kOfflinePass;
// The type property that lets blocks take the host's length (else 32 frames).
constexpr int32_t kPropertyHostFrameCount = 48;
// Where a type list ends at the latest, whatever the module says.
constexpr int32_t kMaxTypes = 64;

const char kUsage[] =
    "usage: zarnet-pthost [--plugin PATH] [--type FOURCC] [--program P] [--param K=V]...\n"
    "                     [--automate K=V@SECONDS]... [--bypass] [--midi \"HH [HH [HH]]@FRAME\"]...\n"
    "                     [--rate HZ] [--block N] [--tempo BPM] [--seconds S]\n"
    "                     [--save-settings FILE] [--load-settings FILE] [--no-vqta] [--no-sds]\n"
    "                     [--no-midi] [--without dae|dsi|dspmgr] [--frameworks DIR]\n"
    "                     [--window OUT.png] [--force] [IN.wav] OUT.wav\n"
    "       zarnet-pthost [--plugin PATH] [--type FOURCC] [--load-settings FILE] [--program P]\n"
    "                     [--param K=V]... [--bypass] [--frameworks DIR] --describe\n"
    "       zarnet-pthost --help | --version\n"
    "  --plugin PATH        module to load (default: the built Zarnet.so)\n"
    "  --type FOURCC        the process type to make (default Ster)\n"
    "  --program P          program of the effect's bank, through its settings chunk: by\n"
    "                       index (0-based), by name or by the beginning of one\n"
    "  --param K=V          VST parameter K (index, name or slider caption) to V, 0 to 1;\n"
    "                       repeatable\n"
    "  --automate K=V@S     parameter K to V at the first block boundary from S seconds\n"
    "                       on; repeatable\n"
    "  --bypass             switch the master bypass on\n"
    "  --midi \"HH..@F\"      one to three MIDI bytes (hex) at frame F; repeatable\n"
    "  --rate HZ            sample rate without an input file (default 44100)\n"
    "  --block N            frames per real-time block, 1 to 1024 (default 512)\n"
    "  --tempo BPM          tempo the host's MIDI service reports (default 120)\n"
    "  --seconds S          length to render (default: the input's, or 4 s of test signal)\n"
    "  --save-settings F    write every chunk of the instance after rendering\n"
    "  --load-settings F    restore the chunks of F after creating the instance\n"
    "  --no-vqta            the engine does not let blocks take the host's length (32 frames)\n"
    "  --no-sds             the engine offers no automation service\n"
    "  --no-midi            the engine offers no MIDI service\n"
    "  --without F          leave out a host framework: dae, dsi or dspmgr\n"
    "  --frameworks DIR     load the simulated host's frameworks from DIR (default: the\n"
    "                       build tree's; \"\" loads none)\n"
    "  --force              overwrite OUT.wav when it is the only file given and exists\n"
    "  --window OUT.png     after rendering, write the process's window (drawn headless)\n"
    "  --describe           print the types, one instance's controls and chunks; render nothing\n"
    "  --help, --version    this text, or the version\n"
    "The process is made, settings restored, the program chosen and the parameters set,\n"
    "then the audio rendered (real-time types on the engine's render thread, offline\n"
    "types through the host's offline driver); one file channel per output of the type.\n"
    "--describe shows the instance so made. Files as zarnet-render takes them: a lone\n"
    "file is OUT.wav, and an existing one is refused without --force. No file written\n"
    "(OUT.wav, --window, --save-settings) is IN.wav's own file, the module or a host\n"
    "framework loaded, or another written file, and only --save-settings may be the file\n"
    "--load-settings reads.\n";

struct MidiEvent {
    unsigned char bytes[3];
    int64_t frame;
    std::string text;   // as given, for messages
};

struct Options {
    std::string plugin;
    std::string frameworks = ZARNET_SIM_DIR;
    std::optional<uint32_t> type;
    std::optional<std::string> program;
    std::vector<std::pair<std::string, float>> params;
    std::vector<ParamChange> automations;
    bool bypass = false;
    std::vector<MidiEvent> midi;
    std::optional<double> rate;
    std::optional<int> block;
    double tempo = 120.0;
    std::optional<double> seconds;
    std::string saveSettings, loadSettings;
    std::string window;   // where the window's PNG goes; empty: none
    bool noVqta = false, noSds = false, noMidi = false;
    std::vector<std::string> without;
    bool describe = false;
    bool force = false;
    std::string input, output;
};

std::string pascalText(const char* buffer) {
    const auto length = static_cast<unsigned char>(buffer[0]);
    return std::string(buffer + 1, length);
}

MidiEvent parseMidi(const std::string& text) {
    const auto at = text.rfind('@');
    long long frame = 0;
    if (at == std::string::npos || !isIndex(text.substr(at + 1)) || !parseInt(text.substr(at + 1), frame))
        throw UsageError("--midi", "expected \"HH [HH [HH]]@FRAME\", got \"" + text + "\"");
    MidiEvent event{{0, 0, 0}, frame, text};
    int count = 0;
    size_t pos = 0;
    const std::string bytes = text.substr(0, at);
    while (pos < bytes.size()) {
        if (bytes[pos] == ' ') {
            ++pos;
            continue;
        }
        size_t end = bytes.find(' ', pos);
        if (end == std::string::npos) end = bytes.size();
        const std::string hex = bytes.substr(pos, end - pos);
        unsigned value = 0;
        int used = 0;
        if (count == 3 || hex.size() > 2 || std::sscanf(hex.c_str(), "%2x%n", &value, &used) != 1 ||
            used != static_cast<int>(hex.size()))
            throw UsageError("--midi", "expected one to three hex bytes, got \"" + text + "\"");
        event.bytes[count++] = static_cast<unsigned char>(value);
        pos = end;
    }
    if (count == 0) throw UsageError("--midi", "expected one to three hex bytes, got \"" + text + "\"");
    return event;
}

// The module: the options' or the built Zarnet.so.
std::string modulePath(const Options& o) {
    return o.plugin.empty() ? std::string(ZARNET_BUILD_DIR) + "/Zarnet.so" : o.plugin;
}

protools::host::PtHostOptions hostOptions(const Options& o) {
    protools::host::PtHostOptions host;
    host.frameworksFolder = o.frameworks;
    host.withoutFrameworks = o.without;
    return host;
}

Options parseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    readCommandLine(argc, argv, &positional, [&](OptionArgument& option) {
        const std::string& name = option.name;
        auto value = [&] { return option.value(); };
        auto flag = [&](bool& target) {
            option.noValue();
            target = true;
        };
        if (name == "--plugin") {
            o.plugin = option.nonEmptyValue("a path");
        } else if (name == "--frameworks") {
            o.frameworks = value();
        } else if (name == "--type") {
            const std::string v = value();
            if (v.size() != 4) throw UsageError(name, "expected a four-character type ID, got \"" + v + "\"");
            o.type = fourCCFromText(v);
        } else if (name == "--program") {
            o.program = option.nonEmptyValue("an index or a name");
        } else if (name == "--param") {
            o.params.push_back(parseParamOption(name, value()));
        } else if (name == "--automate") {
            o.automations.push_back(parseAutomateOption(name, value()));
        } else if (name == "--bypass") {
            flag(o.bypass);
        } else if (name == "--midi") {
            o.midi.push_back(parseMidi(value()));
        } else if (name == "--rate") {
            o.rate = parseRateOption(value());
        } else if (name == "--block") {
            o.block = parseBlockOption(value(), kMaxBlock);
        } else if (name == "--tempo") {
            o.tempo = parseTempoOption(value());
        } else if (name == "--seconds") {
            o.seconds = parseSecondsOption(value());
        } else if (name == "--save-settings") {
            o.saveSettings = option.nonEmptyValue("a file");
        } else if (name == "--load-settings") {
            o.loadSettings = option.nonEmptyValue("a file");
        } else if (name == "--window") {
            o.window = option.nonEmptyValue("a file");
        } else if (name == "--no-vqta") {
            flag(o.noVqta);
        } else if (name == "--no-sds") {
            flag(o.noSds);
        } else if (name == "--no-midi") {
            flag(o.noMidi);
        } else if (name == "--without") {
            const std::string v = value();
            if (v == "dae")
                o.without.push_back("zarnet_sim_engine.so");
            else if (v == "dsi")
                o.without.push_back("zarnet_sim_dsi.so");
            else if (v == "dspmgr")
                o.without.push_back("zarnet_sim_dspmanager.so");
            else
                throw UsageError(name, "expected dae, dsi or dspmgr, got \"" + v + "\"");
        } else if (name == "--describe") {
            flag(o.describe);
        } else if (name == "--force") {
            flag(o.force);
        } else {
            option.unknown();
        }
    });
    // The libraries the tool loads, which nothing it writes may replace.
    std::vector<ToolFile> libraries = {{"--plugin", modulePath(o), "the module"}};
    for (const std::string& framework : PtModule::frameworkLibraries(hostOptions(o)))
        libraries.push_back({"--frameworks", framework, "a host framework"});
    takeFiles(positional, "--describe", o.describe, &o.input, &o.output, o.force, libraries);
    if (!o.describe) {
        // No file written overwrites a file read or another file written;
        // settings saved over the file they were loaded from bring it up to date.
        const ToolFile in{"", o.input, "the input file"}, out{"", o.output, "the output file"},
            window{"--window", o.window, "the window's picture"},
            loaded{"--load-settings", o.loadSettings, "the settings file"};
        const auto withLibraries = [&](std::vector<ToolFile> files) {
            files.insert(files.end(), libraries.begin(), libraries.end());
            return files;
        };
        refuseSameFile(out, {loaded});
        refuseSameFile(window, withLibraries({in, out, loaded}));
        refuseSameFile({"--save-settings", o.saveSettings}, withLibraries({in, out, window}));
    }
    std::stable_sort(o.automations.begin(), o.automations.end(),
                     [](const ParamChange& a, const ParamChange& b) { return a.seconds < b.seconds; });
    std::stable_sort(o.midi.begin(), o.midi.end(),
                     [](const MidiEvent& a, const MidiEvent& b) { return a.frame < b.frame; });
    return o;
}


// The simulated engine's MIDI service, reached through the engine library
// the host loaded; null without it.
const protools::sim::MIDIClientControl* midiControl(const std::string& frameworks) {
    const std::string path = frameworks + "/zarnet_sim_engine.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!library) return nullptr;
    auto control = reinterpret_cast<protools::sim::MIDIClientControlProc>(
        dlsym(library, protools::sim::kMIDIClientControlSymbol));
    dlclose(library);   // the host's own reference keeps it loaded
    return control ? control() : nullptr;
}

struct TypeInfo {
    uint32_t type = 0, product = 0, manufacturer = 0;
};

// The types the module lists now, by index until it answers no more.
std::vector<TypeInfo> listedTypes(const PtModule& module) {
    std::vector<TypeInfo> types;
    for (int32_t index = 1; index <= kMaxTypes; ++index) {
        TypeInfo t;
        if (module.call<calls::GetIndexedTypeIDs>(index, &t.manufacturer, &t.product, &t.type) != 0) break;
        types.push_back(t);
    }
    return types;
}

// The host's side of one instance: the module, its registry and the process.
class Session {
public:
    explicit Session(const Options& o) : options(o) {}
    ~Session() { close(); }

    // Loads the module and sets the engine up as the options say; false
    // with *error set.
    bool load(std::string* error);
    // Sends the rate, time code and key, then creates a process of type
    // `wanted`; false with *error set.
    bool create(double rate, uint32_t wanted, std::string* error);
    void close();

    const Options& options;
    protools::host::HostRegistry registry;
    std::unique_ptr<PtModule> module;
    const protools::sim::MIDIClientControl* midi = nullptr;
    TypeInfo type;
    int32_t key = 0;
    int32_t processID = 0;
    bool created = false;

    uint32_t id() const { return static_cast<uint32_t>(processID); }
    std::string path() const { return modulePath(options); }
};

bool Session::load(std::string* error) {
    PtModule::clearScript();
    PtModule::serveRegistry(&registry);
    module = PtModule::load(path(), hostOptions(options), error);
    if (!module) return false;
    if (module->loadResult() != 0) {
        *error = "loading " + path() + " failed: NewMachOPlugIn answered " + hostAnswer(module->loadResult());
        return false;
    }
    if (const protools::sim::EngineControl* engine = module->engine()) {
        if (options.noVqta) engine->setGestalt(fourCC("vqta"), 0, 0);
        if (options.noSds) engine->setSDSState(protools::sim::SDSState::GestaltRefused);
    }
    midi = options.frameworks.empty() ? nullptr : midiControl(options.frameworks);
    if (midi) {
        midi->setTempo(options.tempo);
        if (options.noMidi) midi->setAcceptedVersions(nullptr, 0);
    }
    return true;
}

bool Session::create(double rate, uint32_t wanted, std::string* error) {
    module->call<calls::SetSampleRate>(static_cast<int32_t>(rate));
    protools::SFicTimeCodeInfo timeCode{};
    module->call<calls::SetTimeCodeInfo>(&timeCode);
    if (const int32_t r = module->call<calls::GetTypeKey>(wanted, &key)) {
        // A type the user named that the module does not have is a fault of
        // the command line, as a program it does not have is.
        const std::string what = "the module has no type '" + fourCCText(wanted) + "': GetTypeKey answered " +
                                 hostAnswer(r) + "; zarnet-pthost --describe lists its types";
        if (options.type) throw UsageError("--type", what);
        *error = what;
        return false;
    }
    module->call<calls::EnableTypesWithKey>(key);
    bool listed = false;
    for (const TypeInfo& t : listedTypes(*module)) {
        if (t.type == wanted) {
            type = t;
            listed = true;
        }
    }
    if (!listed) {
        *error = "type '" + fourCCText(wanted) + "' is not listed after enabling key " + std::to_string(key);
        return false;
    }
    if (const int32_t r = module->createProcess(type.type, &processID)) {
        *error = "creating a process of type '" + fourCCText(type.type) + "' failed: " + hostAnswer(r);
        return false;
    }
    created = true;
    return true;
}

void Session::close() {
    if (module && created) module->deleteProcess(type.type, processID);
    created = false;
    module.reset();
    PtModule::serveRegistry(nullptr);
}

// What the host does with the changes a control request made: with the
// engine's automation service on, the instance sent them as tokens, which
// the host applies; then an idle lets the instance catch up.
void serveHostAutomation(Session& s) {
    if (s.options.noSds || !s.module->engine()) return;
    s.module->serveAutomation();
    mac::EventRecord idle{};
    s.module->call<calls::DoIdleEvent>(s.type.type, s.id(), &idle);
}

// ---- settings, program, parameters -------------------------------------------------

int restoreSettings(Session& s) {
    std::string error;
    std::vector<SettingsChunk> chunks;
    if (!readSettingsFile(s.options.loadSettings, &chunks, &error)) return fail(error);
    for (SettingsChunk& chunk : chunks) {
        const int32_t r = s.module->call<calls::SetChunk>(s.type.type, s.id(), chunk.id(), chunk.header());
        std::printf("settings: chunk '%s' %s\n", fourCCText(chunk.id()).c_str(), hostAnswer(r).c_str());
    }
    serveHostAutomation(s);
    return 0;
}

int saveSettings(Session& s) {
    std::string error;
    std::vector<SettingsChunk> chunks;
    if (!collectChunks(*s.module, s.type.type, s.id(), &chunks, &error)) return fail(error);
    if (!writeSettingsFile(s.options.saveSettings, chunks, &error)) return fail(error);
    return 0;
}

// The effect's own chunk: the first the instance lists after those of the
// effect layer ('elck', 'midi').
bool effectChunkID(Session& s, uint32_t* chunkID) {
    int32_t count = 0;
    if (s.module->call<calls::GetNumChunks>(s.type.type, s.id(), &count) != 0) return false;
    for (int32_t index = 1; index <= count; ++index) {
        uint32_t id = 0;
        if (s.module->call<calls::GetIndexedChunkID>(s.type.type, s.id(), index, &id) != 0) continue;
        if (id != fourCC("elck") && id != fourCC("midi")) {
            *chunkID = id;
            return true;
        }
    }
    return false;
}

// The effect's bank as the instance holds it now: its chunk, program
// count and the texts of its records (empty when they are not Zarnet's).
struct EffectBank {
    uint32_t chunkID = 0;
    SettingsChunk chunk;
    int32_t programs = 0;
    std::vector<RecordTexts> records;
};

EffectBank fetchEffectBank(Session& s) {
    EffectBank bank;
    if (!effectChunkID(s, &bank.chunkID))
        throw Failure{"the instance lists no chunk of its effect, so --program cannot be used"};
    std::string error;
    if (!fetchChunk(*s.module, s.type.type, s.id(), bank.chunkID, &bank.chunk, &error)) throw Failure{error};
    if (!bankProgramCount(bank.chunk, &bank.programs)) throw Failure{"the effect's chunk holds no program bank"};
    bank.records = chunkRecordTexts(bank.chunk.body(), static_cast<size_t>(bank.chunk.bodySize()), bank.programs);
    return bank;
}

void selectProgram(Session& s, const std::string& wanted) {
    EffectBank bank = fetchEffectBank(s);
    // Programs answer to the names a VST host shows (cut to its limit) and
    // to the whole names the bank holds.
    std::vector<NamedEntry> entries = storedProgramEntries(bank.records);
    entries.resize(static_cast<size_t>(bank.programs));
    const auto program = static_cast<int32_t>(pickEntry(wanted, entries, programRules("zarnet-render --list shows them")));
    setBankProgram(&bank.chunk, program);
    const int32_t r = s.module->call<calls::SetChunk>(s.type.type, s.id(), bank.chunkID, bank.chunk.header());
    if (r != 0)
        throw Failure{"restoring the effect's chunk with program " + std::to_string(program) + " failed: " +
                      hostAnswer(r)};
    // The effect tells the host its new parameter values.
    serveHostAutomation(s);
}

// The instance's parameters (VST parameter k is host control k + 2) by the
// names of their controls and, where the effect keeps a Zarnet bank, by the
// captions of the current program's sliders and the names the VST face
// makes of them.
std::vector<NamedEntry> parameterNames(Session& s) {
    int16_t controls = 0;
    s.module->call<calls::GetNumControls>(s.type.type, s.id(), &controls);
    const auto count = static_cast<size_t>(std::max(controls - 1, 0));
    std::vector<std::string> shown;
    for (size_t k = 0; k < count; ++k) {
        char name[256] = {};
        s.module->call<calls::GetControlName>(s.type.type, s.id(), static_cast<int32_t>(k + 2), name);
        name[sizeof name - 1] = 0;
        shown.emplace_back(name);
    }
    std::optional<EffectBank> bank;
    try {
        bank = fetchEffectBank(s);
    } catch (const Failure&) {
        // No bank: the controls' names only.
    }
    const int32_t current = bank ? chunkCurrentProgram(bank->chunk.body(), static_cast<size_t>(bank->chunk.bodySize())) : -1;
    const RecordTexts* record = bank && current >= 0 && static_cast<size_t>(current) < bank->records.size()
                                    ? &bank->records[static_cast<size_t>(current)]
                                    : nullptr;
    return parameterEntries(count, shown, record);
}

// VST parameter k is host control k + 2 (control 1 is the master bypass).
int32_t setParameter(Session& s, int32_t parameter, float value) {
    const int32_t hostValue = DoubleRangeToLong(value, 0.0, 1.0);
    return s.module->call<calls::SetControlValue>(s.type.type, s.id(), parameter + 2, hostValue);
}

// The program the effect's bank holds as current, as the summary names it
// (empty when the instance keeps no Zarnet bank); warns, as zarnet-render
// does, when that program has no name.
std::string currentProgramLabel(Session& s) {
    std::optional<EffectBank> bank;
    try {
        bank = fetchEffectBank(s);
    } catch (const Failure&) {
        return {};
    }
    const int32_t current = chunkCurrentProgram(bank->chunk.body(), static_cast<size_t>(bank->chunk.bodySize()));
    if (current < 0 || static_cast<size_t>(current) >= bank->records.size()) return {};
    const RecordTexts& record = bank->records[static_cast<size_t>(current)];
    const bool categories = std::any_of(bank->records.begin(), bank->records.end(),
                                        [](const RecordTexts& r) { return !r.category.empty(); });
    warnAboutUnnamedProgram(current, record.name, categories, record.category);
    return programLabel(current, record.name);
}

// The instance as the options make it, in the order a host works: saved
// settings restored, the program chosen, the parameters set, the master
// bypass switched. *program gets the chosen program's label (see
// currentProgramLabel), *automated the parameter of each automation.
// Answers the exit code.
int configure(Session& s, std::string* program, std::vector<int32_t>* automated) {
    const Options& o = s.options;
    if (!o.loadSettings.empty()) {
        if (const int r = restoreSettings(s)) return r;
    }
    if (o.program) selectProgram(s, *o.program);
    *program = currentProgramLabel(s);
    // Parameters by index or name. An instance answers a control it does not
    // have with no error, so a parameter past its controls is refused here.
    std::vector<int32_t> parameters;
    if (!o.params.empty() || !o.automations.empty()) {
        const std::vector<NamedEntry> names = parameterNames(s);
        for (const auto& [key, value] : o.params)
            parameters.push_back(static_cast<int32_t>(pickEntry(key, names, parameterRules("--param"))));
        for (const ParamChange& change : o.automations)
            automated->push_back(static_cast<int32_t>(pickEntry(change.key, names, parameterRules("--automate"))));
    }
    for (size_t k = 0; k < parameters.size(); ++k) {
        if (const int32_t r = setParameter(s, parameters[k], o.params[k].second))
            return fail("setting parameter " + std::to_string(parameters[k]) + " failed: " + hostAnswer(r));
    }
    serveHostAutomation(s);
    if (o.bypass) {
        int32_t control = 0;
        if (s.module->call<calls::GetMasterBypassControl>(s.type.type, s.id(), &control) != 0 || control < 1)
            return fail("the instance has no master bypass control");
        s.module->call<calls::SetControlValue>(s.type.type, s.id(), control, 0x7FFFFFFF);
    }
    serveHostAutomation(s);
    return 0;
}

// ---- rendering -----------------------------------------------------------------------

struct RenderResult {
    double processSeconds = 0.0;
    int32_t clipBlocks = 0;
    int32_t blocks = 0;
};

// `automated` holds the parameter of each of the options' automations.
int renderRealTime(Session& s, void* plugIn, InputAudio& audio, const std::vector<int32_t>& automated,
                   WavWriter& out, RenderResult* result) {
    const Options& o = s.options;
    // The plug-in renders 32 frames a block unless its type and the engine
    // both let it take the host's length.
    int32_t hostFrames = 0;
    s.module->call<calls::GetProperty>(s.type.type, kPropertyHostFrameCount, &hostFrames);
    const bool fixed = o.noVqta || hostFrames == 0;
    if (fixed && o.block && *o.block != kFixedBlock)
        warn("type '" + fourCCText(s.type.type) + "' renders blocks of " + std::to_string(kFixedBlock) +
             " frames; --block " + std::to_string(*o.block) + " is not used");
    const int block = fixed ? kFixedBlock : o.block.value_or(512);
    // Changes and MIDI at or after the end do nothing: say so.
    for (const ParamChange& a : o.automations) {
        const size_t frame = changeFrame(a.seconds, audio.rate, block);
        if (frame >= audio.frames) warnPastTheEnd("--automate", a.text, frame, audio.frames, audio.rate);
    }
    for (const MidiEvent& m : o.midi) {
        if (static_cast<uint64_t>(m.frame) >= audio.frames)
            warnPastTheEnd("--midi", m.text, static_cast<size_t>(m.frame), audio.frames, audio.rate);
    }
    protools::host::RealtimeEngine engine;
    if (!engine.prepare(s.registry, plugIn, block))
        return fail("the instance's plug-in object has no worker to render with");
    const int32_t ins = engine.inputCount(), outs = engine.outputCount();
    if (outs < 1) return fail("the instance has no audio outputs");
    std::string error;
    if (!out.open(o.output, audio.rate, outs, false, &error)) return fail(error);
    for (int32_t i = 0; i < ins; ++i) {
        const auto connection = reinterpret_cast<intptr_t>(engine.inputConnection(i));
        if (const int32_t r = s.module->call<calls::ConnectInput>(s.type.type, s.id(), i + 1, connection))
            return fail("connecting input " + std::to_string(i + 1) + " failed: " + hostAnswer(r));
    }
    for (int32_t i = 0; i < outs; ++i) {
        const auto connection = reinterpret_cast<intptr_t>(engine.outputConnection(i));
        if (const int32_t r = s.module->call<calls::ConnectOutput>(s.type.type, s.id(), i + 1, connection))
            return fail("connecting output " + std::to_string(i + 1) + " failed: " + hostAnswer(r));
    }
    int32_t meters = 0;
    s.module->call<calls::GetNumMeters>(s.type.type, s.id(), &meters);
    meters = std::clamp(meters, 0, 64);

    // A midi node to feed: the first open node of the first client.
    protools::DirectMIDIClient* client = s.midi && s.midi->clientCount() > 0 ? s.midi->clientAt(0) : nullptr;
    int32_t node = -1;
    if (client) {
        const uint32_t open = s.midi->openNodes(client);
        for (int32_t n = 0; n < protools::sim::kMIDINodeCount && node < 0; ++n) {
            if (open & (1u << n)) node = n;
        }
    }
    if (!o.midi.empty() && node < 0) warn("the instance opened no MIDI node; --midi is dropped");

    std::vector<float> left(static_cast<size_t>(block)), right(static_cast<size_t>(block));
    std::vector<const float*> channels(static_cast<size_t>(outs));
    size_t nextAutomation = 0, nextMidi = 0;
    engine.start();
    const auto started = std::chrono::steady_clock::now();
    Progress progress(audio.frames, audio.rate);
    for (size_t pos = 0; pos < audio.frames; pos += static_cast<size_t>(block)) {
        const size_t n = std::min(static_cast<size_t>(block), audio.frames - pos);
        // Changes due by this block boundary, as the host's automation makes them.
        bool changed = false;
        while (nextAutomation < o.automations.size() &&
               o.automations[nextAutomation].seconds * audio.rate <= static_cast<double>(pos)) {
            const ParamChange& a = o.automations[nextAutomation];
            setParameter(s, automated[nextAutomation++], a.value);
            changed = true;
        }
        if (changed) serveHostAutomation(s);
        while (nextMidi < o.midi.size() && o.midi[nextMidi].frame < static_cast<int64_t>(pos + n)) {
            const MidiEvent& m = o.midi[nextMidi++];
            if (node < 0 || m.frame < static_cast<int64_t>(pos)) continue;
            protools::MIDIPacket packet{};
            packet.frameOffset = static_cast<int32_t>(m.frame - static_cast<int64_t>(pos));
            std::memcpy(packet.data, m.bytes, sizeof packet.data);
            s.midi->queuePacket(client, node, &packet);
        }
        if (s.midi) s.midi->nextBlock();

        if (!audio.source->read(left.data(), right.data(), n)) {
            error = "reading " + o.input + ": the file could not be read to its end";
            break;
        }
        for (int32_t i = 0; i < ins; ++i) {
            float* to = engine.inputBuffer(i);
            const float* from = i == 0 ? left.data() : i == 1 ? right.data() : nullptr;
            if (from)
                std::copy(from, from + n, to);
            else
                std::fill(to, to + n, 0.0f);
        }
        engine.renderBlock(static_cast<int32_t>(n));
        ++result->blocks;
        for (int32_t i = 0; i < outs; ++i) channels[static_cast<size_t>(i)] = engine.outputPointer(i);
        if (!out.write(channels.data(), n, &error)) break;

        for (int32_t m = 1; m <= meters; ++m) {
            int32_t value = 0;
            s.module->call<calls::GetMeterValue>(s.type.type, s.id(), m, &value);
        }
        uint8_t clip = 0;
        if (s.module->call<calls::GetClipIndicator>(s.type.type, s.id(), &clip) == 0 && clip) ++result->clipBlocks;
        progress.update(pos + n);
    }
    progress.finish();
    result->processSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine.stop();
    for (int32_t i = 0; i < ins; ++i) s.module->call<calls::DisconnectInput>(s.type.type, s.id(), i + 1);
    for (int32_t i = 0; i < outs; ++i) s.module->call<calls::DisconnectOutput>(s.type.type, s.id(), i + 1);
    return error.empty() ? 0 : fail(error);
}

// An offline process renders the whole signal through the host's offline
// driver, stretch by stretch; the process keeps its state between them.
int renderOffline(Session& s, InputAudio& audio, WavWriter& out, RenderResult* result) {
    const Options& o = s.options;
    if (o.block || o.noVqta || !o.automations.empty() || !o.midi.empty())
        warn("an offline process renders in passes of " + std::to_string(kOfflinePass) +
             " frames, without blocks, automation or MIDI");
    protools::host::OfflineOptions options;
    options.passFrames = kOfflinePass;
    protools::host::OfflineDriver driver(*s.module, s.type.type, s.processID, options);
    if (const int32_t r = driver.connect()) return fail("connecting the offline process failed: " + hostAnswer(r));
    const int32_t ins = driver.inputCount(), outs = driver.outputCount();
    if (outs < 1) return fail("the instance has no audio outputs");
    std::string error;
    if (!out.open(o.output, audio.rate, outs, false, &error)) return fail(error);

    std::vector<float> left(kOfflineStretch), right(kOfflineStretch);
    std::vector<std::vector<float>> input(static_cast<size_t>(ins)), output;
    std::vector<const float*> channels(static_cast<size_t>(outs));
    const auto started = std::chrono::steady_clock::now();
    Progress progress(audio.frames, audio.rate);
    for (size_t pos = 0; pos < audio.frames; pos += kOfflineStretch) {
        const size_t n = std::min(kOfflineStretch, audio.frames - pos);
        if (!audio.source->read(left.data(), right.data(), n)) {
            error = "reading " + o.input + ": the file could not be read to its end";
            break;
        }
        for (int32_t i = 0; i < ins; ++i) {
            auto& channel = input[static_cast<size_t>(i)];
            channel.assign(n, 0.0f);
            if (i < 2) std::copy_n(i == 0 ? left.data() : right.data(), n, channel.begin());
        }
        if (const int32_t r = driver.render(input, output)) {
            error = "the offline process stopped at frame " + std::to_string(pos) + ": " + hostAnswer(r);
            break;
        }
        result->blocks += static_cast<int32_t>((n + kOfflinePass - 1) / kOfflinePass);
        for (int32_t k = 0; k < outs; ++k) channels[static_cast<size_t>(k)] = output[static_cast<size_t>(k)].data();
        if (!out.write(channels.data(), n, &error)) break;
        progress.update(pos + n);
    }
    progress.finish();
    result->processSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    driver.disconnect();
    return error.empty() ? 0 : fail(error);
}

int run(const Options& o) {
    InputAudio audio;
    std::string error;
    if (!openInput("zarnet-pthost", o.input, o.rate, o.seconds, &audio, &error)) return fail(error);

    Session s(o);
    if (!s.load(&error) || !s.create(audio.rate, o.type.value_or(fourCC("Ster")), &error)) return fail(error);

    std::string program;
    std::vector<int32_t> automated;
    if (const int r = configure(s, &program, &automated)) return r;

    // The plug-in window, opened with no native window behind it: a window
    // record the process draws into when its picture is asked for, else a
    // bare port.
    mac::OpaqueGrafPtr port{};
    port.magic = mac::kGrafPortMagic;
    std::unique_ptr<protools::host::PtWindow> window;
    if (!o.window.empty()) {
        window = protools::host::PtWindow::open(*s.module, s.type.type, s.processID, {}, &error);
        if (!window) return fail("opening the process's window failed: " + error);
    } else {
        s.module->call<calls::SetViewPort>(s.type.type, s.id(), &port);
    }

    const protools::PlugInIdentity identity{s.type.manufacturer, s.type.product, s.type.type,
                                            s.module->hostReference(), s.processID};
    void* plugIn = s.registry.findPlugIn(identity);

    int result = 0;
    RenderResult rendered;
    WavWriter out;
    if (s.key == kOfflineKey) {
        result = renderOffline(s, audio, out, &rendered);
    } else if (plugIn) {
        result = renderRealTime(s, plugIn, audio, automated, out, &rendered);
    } else {
        result = fail("type '" + fourCCText(s.type.type) + "' has no real-time plug-in object to render with");
    }
    if (window) {
        // The process idles its editor at most once per tick of its own
        // clock (a sixtieth of a second): waiting out a whole tick lets this
        // last update idle it, so the picture shows what rendering posted
        // to the editor (automation, the clip light).
        std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60 + 1000));
        window->update();
        if (result == 0 && !window->writePng(o.window, &error))
            result = fail("writing the window's picture failed: " + error);
        window->close();
    } else {
        s.module->call<calls::SetViewPort>(s.type.type, s.id(), nullptr);
    }
    if (result == 0 && !out.close(&error)) result = fail(error);
    if (result == 0 && !o.saveSettings.empty()) result = saveSettings(s);
    s.close();
    if (result != 0) return result;

    // zarnet-render's summary, with the type after the program.
    const std::string type = "type '" + fourCCText(s.type.type) + "'";
    std::fputs(summaryLine(o.output, program.empty() ? type : program + ", " + type, out.stats(), audio.frames,
                           audio.rate, rendered.processSeconds)
                   .c_str(),
               stdout);
    if (rendered.clipBlocks)
        std::printf("clip indicator lit after %d of %d blocks\n", rendered.clipBlocks, rendered.blocks);
    if (out.stats().nonFinite)
        return fail("the plug-in produced " + std::to_string(out.stats().nonFinite) + " non-finite samples");
    return 0;
}

// ---- --describe ------------------------------------------------------------------------

void describeTypes(const PtModule& module, const char* when) {
    int16_t count = 0;
    const int32_t counted = module.call<calls::CountTypes>(&count);
    const std::vector<TypeInfo> types = listedTypes(module);
    std::printf("types %s: count %d (answer %d), %zu listed\n", when, count, counted, types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const TypeInfo& t = types[i];
        char name[256] = {}, shortName[256] = {};
        module.call<calls::GetTypeName>(t.type, 63, name);
        module.call<calls::GetTypeName>(t.type, 8, shortName);
        int16_t ins = 0, outs = 0;
        module.call<calls::GetNumInputs>(t.type, -1, &ins);
        module.call<calls::GetNumOutputs>(t.type, -1, &outs);
        int32_t key = 0, p21 = 0, p32 = 0;
        module.call<calls::GetTypeKey>(t.type, &key);
        module.call<calls::GetProperty>(t.type, 21, &p21);
        module.call<calls::GetProperty>(t.type, 32, &p32);
        std::printf("type %zu: '%s' product '%s' manufacturer '%s' name \"%s\" (8: \"%s\") %d in %d out key %d "
                    "property21 %d property32 %d\n",
                    i + 1, fourCCText(t.type).c_str(), fourCCText(t.product).c_str(),
                    fourCCText(t.manufacturer).c_str(), pascalText(name).c_str(), pascalText(shortName).c_str(), ins,
                    outs, key, p21, p32);
    }
}

void describeInstance(Session& s) {
    const uint32_t type = s.type.type, id = s.id();
    std::printf("instance of '%s', process %d\n", fourCCText(type).c_str(), s.processID);
    int16_t controls = 0;
    s.module->call<calls::GetNumControls>(type, id, &controls);
    std::printf("controls: %d\n", controls);
    for (int32_t index = 1; index <= controls; ++index) {
        char name[256] = {}, text[256] = {};
        int32_t steps = 0, kind = 0, value = 0;
        s.module->call<calls::GetControlName>(type, id, index, name);
        s.module->call<calls::GetControlNumSteps>(type, id, index, &steps);
        s.module->call<calls::GetControlKind>(type, id, index, &kind);
        s.module->call<calls::GetControlValue>(type, id, index, &value);
        s.module->call<calls::GetValueString>(type, id, index, value, text, 31);
        name[sizeof name - 1] = text[sizeof text - 1] = 0;
        std::printf("control %d: \"%s\" steps %d kind %d value %d \"%s\"\n", index, name, steps, kind, value, text);
    }
    // The meters, and what the first one reads (whether there is one or not).
    int32_t meters = 0, reading = -1;
    s.module->call<calls::GetNumMeters>(type, id, &meters);
    const int32_t meterAnswer = s.module->call<calls::GetMeterValue>(type, id, 1, &reading);
    std::printf("meters: %d; meter 1 reads %d (answer %d)\n", meters, reading, meterAnswer);
    int32_t chunks = 0;
    s.module->call<calls::GetNumChunks>(type, id, &chunks);
    std::printf("chunks: %d\n", chunks);
    for (int32_t index = 1; index <= chunks && index <= 256; ++index) {
        uint32_t chunkID = 0;
        if (s.module->call<calls::GetIndexedChunkID>(type, id, index, &chunkID) != 0) continue;
        unsigned char description[256] = {};
        int32_t size = 0;
        s.module->call<calls::DescribeChunk>(type, id, chunkID, description);
        const int32_t r = s.module->call<calls::GetChunkSize>(type, id, chunkID, &size);
        std::printf("chunk %d: '%s' \"%s\" size %d (answer %d)\n", index, fourCCText(chunkID).c_str(),
                    pascalText(reinterpret_cast<const char*>(description)).c_str(), size, r);
    }
}

int describe(const Options& o) {
    Session s(o);
    std::string error;
    if (!s.load(&error)) return fail(error);
    const PtModule& module = *s.module;
    std::printf("module: %s\n", s.path().c_str());
    std::printf("NewMachOPlugIn: %d\n", module.loadResult());
    const PtModule::Counts counts = module.counts();
    std::printf("routines: %d implemented, %d stubs, %d unmapped, %d unexpected\n", counts.implemented,
                counts.stubs, counts.unmapped, counts.unexpected);
    char name[256] = {};
    if (module.call<calls::GetManufacturerName>(255, name) == 0)
        std::printf("manufacturer: %s\n", pascalText(name).c_str());
    describeTypes(module, "before enabling");
    int32_t key = kRealTimeKey;
    if (o.type && module.call<calls::GetTypeKey>(*o.type, &key) != 0)
        throw UsageError("--type", "the module has no type '" + fourCCText(*o.type) + "'");
    module.call<calls::EnableTypesWithKey>(key);
    describeTypes(module, ("after enabling key " + std::to_string(key)).c_str());
    // The instance: of the type asked for, else 'Ster', else the first of the key.
    std::optional<uint32_t> wanted = o.type;
    for (const TypeInfo& t : listedTypes(module)) {
        int32_t typeKey = -1;
        module.call<calls::GetTypeKey>(t.type, &typeKey);
        if (!o.type && (t.type == fourCC("Ster") || (!wanted && typeKey == key))) wanted = t.type;
    }
    if (!wanted) return 0;
    if (!s.create(o.rate.value_or(44100.0), *wanted, &error)) return fail(error);
    std::string program;
    std::vector<int32_t> automated;
    if (const int r = configure(s, &program, &automated)) return r;
    if (!program.empty()) std::printf("%s\n", program.c_str());
    describeInstance(s);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    return toolMain(
        "zarnet-pthost", kUsage, [&] { options = parseOptions(argc, argv); },
        [&] { return options.describe ? describe(options) : run(options); });
}
