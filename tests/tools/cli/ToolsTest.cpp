// The three tools run as a user runs them, on Zarnet.so: every bad command
// line prints one error line and exits with its code, --help and --version
// answer on standard output, programs and parameters chosen by name render
// what their index renders, input rates the effect refuses are errors,
// events past the end are warned about, a long render on a terminal shows
// its progress, and the README's sample summary is what the default render
// prints.
#include <gtest/gtest.h>
#include <pty.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/vst/ToolRun.h"
#include "tests/PrivateFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRender = RENDER_TOOL_PATH;
const std::string kPtHost = PTHOST_TOOL_PATH;
const std::string kEditorPng = EDITOR_PNG_TOOL_PATH;

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string toolName(const std::string& tool) { return fs::path(tool).filename().string(); }

struct Tools : ::testing::Test {
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty()) << "no temporary folder can be made";
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    // The tool with `args`, standard output and error apart, in `cwd`
    // (the test's folder by default).
    Outcome run(const std::string& tool, const std::vector<std::string>& args, const fs::path& cwd = {}) const {
        std::string command = "cd " + quote((cwd.empty() ? dir : cwd).string()) + " && " + quote(tool);
        for (const std::string& a : args) command += " " + quote(a);
        command += " >" + quote(path("stdout.txt")) + " 2>" + quote(path("stderr.txt")) + " </dev/null";
        const int status = std::system(command.c_str());
        Outcome r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = fileText(dir / "stdout.txt");
        r.err = fileText(dir / "stderr.txt");
        return r;
    }
    // A rendering tool on the real module.
    Outcome render(const std::string& tool, std::vector<std::string> args) const {
        if (tool != kEditorPng) args.insert(args.begin(), {"--plugin", ZARNET_BUNDLE_PATH});
        return run(tool, args);
    }
    // A short stereo WAV at `rate`.
    std::string wav(const std::string& name, int rate) const {
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open(path(name).c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << rate << ": " << sf_strerror(nullptr);
        if (file) {
            std::vector<float> frames(2 * 256, 0.25f);
            sf_writef_float(file, frames.data(), 256);
            sf_close(file);
        }
        return path(name);
    }
    PrivateFolder folder{"zarnet-tool-cli"};
    fs::path dir;
};

struct BadLine {
    std::string tool;
    std::vector<std::string> args;
    int exitCode;
    std::string message;   // a part of the error line, after "TOOL: "
};

// Each prints exactly one line on standard error, "TOOL: ...", ending in
// "(try --help)" exactly when it is a fault of the command line (exit 2);
// nothing on standard output and no output file.
TEST_F(Tools, EveryBadCommandLinePrintsOneErrorLineAndExitsWithItsCode) {
    const std::string out = path("out.wav"), png = path("out.png"), missing = path("missing.wav");
    const std::string in = wav("in.wav", 44100), fast = wav("fast.wav", 800000), slow = wav("slow.wav", 500);
    const std::string folder = dir.string();
    const BadLine cases[] = {
        {kRender, {"--block", "x", out}, 2, "--block: expected a whole number from 1 to 65536, got \"x\""},
        {kRender, {"--bogus", out}, 2, "--bogus: unknown option"},
        {kRender, {"--program", "Random", out}, 2, "--program: \"Random\" could be any of 9 programs: 22 "},
        {kRender, {"--program", "No Such Program", out}, 2,
         "--program: no program \"No Such Program\"; zarnet-render --list shows them"},
        {kRender, {"--program", "354", out}, 2, "--program: program 354 is out of range: the module has 354"},
        {kRender, {"--param", "Volume=0.5", out}, 2, "--param: no parameter \"Volume\""},
        {kRender, {"--param", "7=0.5", out}, 2, "--param: parameter 7 is out of range"},
        {kRender, {"--param", "0=1.5", out}, 2, "--param: the value 1.5 for parameter \"0\" is out of range: expected 0 to 1"},
        {kRender, {"--param", "Gain", out}, 2, "--param: expected N=VALUE, got \"Gain\""},
        {kRender, {"--automate", "0=0.5", out}, 2, "--automate: expected K=V@SECONDS"},
        {kRender, {"--automate", "Volume=0.5@0.1", out}, 2, "--automate: no parameter \"Volume\""},
        {kRender, {"--rate", "999", out}, 2, "--rate: expected a whole number of Hz from 1000 to 768000"},
        {kRender, {"--seconds", "-1", out}, 2, "--seconds: expected a length above 0"},
        {kRender, {"--tempo", "0", out}, 2, "--tempo: expected a tempo"},
        {kRender, {"--format", "mp3", out}, 2, "--format: expected float or pcm24"},
        {kRender, {}, 2, "no output file given"},
        {kRender, {in, out, out}, 2, "too many files given"},
        {kRender, {"--program"}, 2, "--program: needs a value"},
        {kRender, {"--list", out}, 2, "--list: renders nothing: give it no files"},
        {kRender, {"--list=yes"}, 2, "--list: takes no value"},
        {kRender, {"--version=2"}, 2, "--version: takes no value"},
        {kRender, {missing, out}, 1, "reading " + missing + ": No such file or directory"},
        {kRender, {folder, out}, 1, "reading " + folder + ": Is a directory"},
        {kRender, {in, folder}, 1, "writing " + folder + ": Is a directory"},
        {kRender, {in, path("no/such/out.wav")}, 1, "writing " + path("no/such/out.wav") + ": No such file"},
        {kRender, {fast, out}, 1, fast + " is at 800000 Hz; zarnet-render renders from 1000 to 768000 Hz"},
        {kRender, {slow, out}, 1, slow + " is at 500 Hz"},
        {kRender, {"--rate", "48000", in, out}, 1, "does not resample"},
        {kPtHost, {"--block", "1025", out}, 2, "--block: expected a whole number from 1 to 1024, got \"1025\""},
        {kPtHost, {"--type", "Ste", out}, 2, "--type: expected a four-character type ID"},
        {kPtHost, {"--type", "None", out}, 2, "--type: the module has no type 'None': GetTypeKey answered -7125 "
                                              "(no plug-in type with that ID)"},
        {kPtHost, {"--program", "Random", out}, 2, "--program: \"Random\" could be any of 9 programs"},
        {kPtHost, {"--program", "999", out}, 2, "--program: program 999 is out of range"},
        {kPtHost, {"--param", "Volume=0.5", out}, 2, "--param: no parameter \"Volume\""},
        {kPtHost, {"--param", "7=0.5", out}, 2, "--param: parameter 7 is out of range"},
        {kPtHost, {"--automate", "9=0.5@0.1", out}, 2, "--automate: parameter 9 is out of range"},
        {kPtHost, {"--midi", "9G 40@0", out}, 2, "--midi: expected one to three hex bytes"},
        {kPtHost, {"--without", "midi", out}, 2, "--without: expected dae, dsi or dspmgr"},
        {kPtHost, {"--describe", out}, 2, "--describe: renders nothing"},
        {kPtHost, {"--bypass=1", out}, 2, "--bypass: takes no value"},
        {kPtHost, {"--without", "dae", out}, 1,
         "creating a process of type 'Ster' failed: -9064 (a host framework was not found)"},
        {kPtHost, {"--without", "dsi", out}, 1, "NewMachOPlugIn answered -9065 (a host framework could not be loaded)"},
        {kPtHost, {"--load-settings", path("missing.bin"), out}, 1,
         "reading " + path("missing.bin") + ": No such file or directory"},
        {kPtHost, {"--seconds", "0.01", "--save-settings", folder, path("rendered.wav")}, 1, "writing " + folder + ": Is a directory"},
        {kPtHost, {missing, out}, 1, "reading " + missing + ": No such file or directory"},
        {kPtHost, {fast, out}, 1, fast + " is at 800000 Hz; zarnet-pthost renders from 1000 to 768000 Hz"},
        {kEditorPng, {"--page", "side", png}, 2, "--page: expected main or machine, got \"side\""},
        {kEditorPng, {"--program", "Boi", png}, 2, "--program: \"Boi\" could be any of 2 programs: 4 \"Boings\", 5 "
                                                   "\"Boings 2\""},
        {kEditorPng, {"--program", "400", png}, 2, "--program: program 400 is out of range"},
        {kEditorPng, {"--param", "Volume=1", png}, 2, "--param: no parameter \"Volume\""},
        {kEditorPng, {"--param", "0=2", png}, 2, "--param: the value 2 for parameter \"0\" is out of range: expected 0 to 1"},
        {kEditorPng, {"--bogus", png}, 2, "--bogus: unknown option"},
        {kEditorPng, {}, 2, "no output file given"},
        {kEditorPng, {png, png}, 2, "too many files given (2; at most 1)"},
        {kEditorPng, {folder}, 1, "writing " + folder + ": Is a directory"},
    };
    for (const BadLine& c : cases) {
        std::string line = toolName(c.tool);
        for (const std::string& a : c.args) line += " " + a;
        SCOPED_TRACE(line);
        const Outcome r = render(c.tool, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind(toolName(c.tool) + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        const std::string hint = " (try --help)\n";
        const bool hinted = r.err.size() > hint.size() && r.err.compare(r.err.size() - hint.size(), hint.size(), hint) == 0;
        EXPECT_EQ(hinted, c.exitCode == 2) << r.err;
        EXPECT_FALSE(fs::exists(out));
        EXPECT_FALSE(fs::exists(png));
    }
}

TEST_F(Tools, HelpAndVersionAnswerOnStandardOutput) {
    for (const std::string& tool : {kRender, kPtHost, kEditorPng}) {
        SCOPED_TRACE(tool);
        for (const char* help : {"--help", "-h"}) {
            const Outcome r = run(tool, {help});
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out.rfind("usage: " + toolName(tool) + " ", 0), 0u) << r.out;
            ASSERT_FALSE(r.out.empty());
            EXPECT_EQ(r.out.back(), '\n');
        }
        // --help wins over whatever else the line holds.
        EXPECT_EQ(run(tool, {"--bogus", "--help"}).exitCode, 2);
        EXPECT_EQ(run(tool, {"--help", "--bogus"}).exitCode, 0);
        const Outcome version = run(tool, {"--version"});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, toolName(tool) + " " ZARNET_VERSION "\n");
        EXPECT_EQ(version.err, "");
    }
}

// Names against indexes: the same bytes out of each tool.
TEST_F(Tools, ProgramAndParameterNamesRenderWhatTheirIndexRenders) {
    struct Spellings {
        std::string tool;
        std::vector<std::string> base;   // what every spelling shares
        std::vector<std::vector<std::string>> ways;
    };
    const std::vector<std::string> wavBase = {"--seconds", "0.25"};
    const auto programs = [](const std::string& tool) {
        return Spellings{tool,
                         {},
                         {{"--program", "122"},
                          {"--program", "Double Bifurcated Sprocket Fl."},   // the whole stored name
                          {"--program", "double bifurcated sprocket fl."},
                          {"--program", "Double Bifurcated Sproc"},          // as a host shows it
                          {"--program", "Double Bif"},                       // a unique beginning
                          {"--program=Double Bifurcated Sprocket"}}};
    };
    const auto parameters = [](const std::string& tool) {
        return Spellings{tool,
                         {"--program", "0"},
                         {{"--param", "0=0.3", "--param", "1=0.9"},
                          {"--param", "Left De=0.3", "--param", "Right D=0.9"},   // the names a host shows
                          {"--param", "left delay ms=0.3", "--param", "RIGHT DELAY MS=0.9"},   // captions
                          {"--param", "Left Delay=0.3", "--param", "Right Delay ms=0.9"}}};
    };
    const auto automations = [](const std::string& tool) {
        return Spellings{tool,
                         {"--program", "0"},
                         {{"--automate", "0=0.3@0.1"}, {"--automate", "Left Delay ms=0.3@0.1"}}};
    };
    const Spellings all[] = {programs(kRender),   parameters(kRender),   automations(kRender),
                             programs(kPtHost),   parameters(kPtHost),   automations(kPtHost),
                             programs(kEditorPng), parameters(kEditorPng)};
    for (const Spellings& s : all) {
        const bool picture = s.tool == kEditorPng;
        std::string first;
        for (size_t k = 0; k < s.ways.size(); ++k) {
            std::vector<std::string> args = s.base;
            if (!picture) args.insert(args.end(), wavBase.begin(), wavBase.end());
            args.insert(args.end(), s.ways[k].begin(), s.ways[k].end());
            const std::string out = path(std::to_string(k) + (picture ? ".png" : ".wav"));
            if (!picture) args.push_back("--force");   // the file of the tool before
            args.push_back(out);
            std::string line = toolName(s.tool);
            for (const std::string& a : args) line += " " + a;
            SCOPED_TRACE(line);
            const Outcome r = render(s.tool, args);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, "");
            const std::string bytes = fileText(out);
            ASSERT_GT(bytes.size(), 1000u);
            if (k == 0)
                first = bytes;
            else
                EXPECT_TRUE(bytes == first) << "differs from " << s.ways[0][0] << " " << s.ways[0][1];
        }
        // And the choice made a difference.
        std::vector<std::string> plain = {"--program", "0"};
        if (!picture) plain.insert(plain.end(), wavBase.begin(), wavBase.end());
        if (!picture) plain.push_back("--force");
        plain.push_back(path(picture ? "plain.png" : "plain.wav"));
        ASSERT_EQ(render(s.tool, plain).exitCode, 0);
        EXPECT_NE(fileText(plain.back()), first) << toolName(s.tool);
    }
    // The summary names the program in full.
    const Outcome named = render(kRender, {"--program", "Double Bif", "--seconds", "0.1", path("named.wav")});
    EXPECT_NE(named.out.find(": program 122 \"Double Bifurcated Sprocket Fl.\", peak "), std::string::npos)
        << named.out;
}

// A change or a MIDI event at or after the end does nothing: a warning says
// so, and the render goes on.
TEST_F(Tools, EventsPastTheEndAreWarnings) {
    struct Case {
        std::string tool;
        std::vector<std::string> args;
        std::string warning;
    };
    const Case cases[] = {
        {kRender, {"--seconds", "1", "--automate", "0=1@100"},
         "zarnet-render: warning: --automate 0=1@100: frame 4410368 (100.01 s) is past the end of the render "
         "(44100 frames, 1.00 s); it does nothing\n"},
        {kRender, {"--seconds", "1", "--block", "441", "--automate", "0=1@1", "--automate", "1=1@0.5"},
         "zarnet-render: warning: --automate 0=1@1: frame 44100 (1.00 s) is past the end of the render "
         "(44100 frames, 1.00 s); it does nothing\n"},
        {kPtHost, {"--seconds", "1", "--midi", "C0 05@999999999"},
         "zarnet-pthost: warning: --midi C0 05@999999999: frame 999999999 (22675.74 s) is past the end of the "
         "render (44100 frames, 1.00 s); it does nothing\n"},
        {kPtHost, {"--seconds", "1", "--automate", "0=1@100", "--midi", "C0 05@44099"},
         "zarnet-pthost: warning: --automate 0=1@100: frame 4410368 (100.01 s) is past the end of the render "
         "(44100 frames, 1.00 s); it does nothing\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--force", path("out.wav")});   // the file of the case before
        const Outcome r = render(c.tool, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, c.warning);
        EXPECT_NE(r.out.find("1.00 s at 44100 Hz"), std::string::npos) << r.out;
    }
}

// A render that takes more than a second shows its progress on a terminal:
// one line rewritten in place, cleared at the end; the summary is unchanged
// on standard output.
TEST_F(Tools, ALongRenderShowsItsProgressOnATerminal) {
    const std::string out = path("summary.txt");
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        // Standard output to a file; standard error stays on the terminal.
        std::FILE* summary = std::fopen(out.c_str(), "w");
        if (!summary || dup2(fileno(summary), 1) < 0) _exit(99);
        execl(kRender.c_str(), kRender.c_str(), "--plugin", ZARNET_BUNDLE_PATH, "--program", "Swirly Random 3",
              "--seconds", "180", "/dev/null", static_cast<char*>(nullptr));
        _exit(98);
    }
    std::string terminal;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) {
            terminal.append(buffer, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;   // EIO once the child has closed the terminal
        }
    }
    close(master);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << terminal;
    EXPECT_NE(fileText(out).find("/dev/null: program 265 \"Swirly Random 3\", peak "), std::string::npos);

    // Lines like "\rzarnet-render:  42% rendered,    31.5x real time", then
    // the clearing.
    const std::regex line("\rzarnet-render: +([0-9]+)% rendered, +[0-9]+\\.[0-9]x real time");
    int count = 0, last = -1;
    bool ordered = true;
    for (auto it = std::sregex_iterator(terminal.begin(), terminal.end(), line); it != std::sregex_iterator(); ++it) {
        const int percent = std::stoi((*it)[1]);
        ordered = ordered && percent >= last && percent <= 100;
        last = percent;
        ++count;
    }
    EXPECT_GT(count, 0) << terminal;
    EXPECT_TRUE(ordered) << terminal;
    EXPECT_EQ(terminal.find('\n'), std::string::npos) << terminal;
    ASSERT_GE(terminal.size(), 4u);
    EXPECT_EQ(terminal.substr(terminal.size() - 4), "\r\033[K");
}

// The README shows the summary line each script prints when it is run as
// the README runs it (scripts/render.sh with its defaults). Everything but
// the real-time factor, which varies from run to run, must be what such a
// render prints now; run twice, the script overwrites its own output.
TEST_F(Tools, TheReadmesSampleSummariesAreWhatTheScriptsPrint) {
    const std::string readme = fileText(fs::path(ZARNET_SOURCE_DIR) / "README.md");
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string word; in >> word;) out.push_back(word);
        return out;
    };
    for (const std::string script : {"render.sh", "pthost.sh"}) {
        SCOPED_TRACE(script);
        const std::string text = fileText(fs::path(ZARNET_SOURCE_DIR) / "scripts" / script);
        // The tool and what the script passes it besides the user's arguments.
        std::smatch call;
        ASSERT_TRUE(std::regex_search(text, call, std::regex("\nbuild/tools/(zarnet-[a-z]+) ([^\n]*)\"\\$@\" \"\\$out\"\n")))
            << text;
        const std::string tool = call[1] == "zarnet-render" ? kRender : kPtHost;
        ASSERT_EQ(toolName(tool), call[1].str());
        std::vector<std::string> args = words(call[2]);
        // The user's arguments as the README shows them, else the script's own.
        std::smatch shown;
        ASSERT_TRUE(std::regex_search(readme, shown, std::regex("\n    scripts/" + script + "( [^\n]*)?\n")));
        std::string given = shown[1];
        std::smatch defaults;
        if (given.empty() && std::regex_search(text, defaults, std::regex("\n  set -- ([^\n]*)\n")))
            given = defaults[1];
        for (const std::string& word : words(given)) args.push_back(word);
        std::smatch output;
        ASSERT_TRUE(std::regex_search(text, output, std::regex("\nout=([^\n ]+)\n"))) << text;
        args.push_back(output[1].str());

        // From a folder of the test's own with a build/ in it, so that the
        // output's name comes out as the README shows it.
        fs::create_directories(dir / "build");
        Outcome r;
        for (int time = 0; time < 2; ++time) {
            r = run(tool, args, dir);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, "");
        }
        std::smatch line;
        ASSERT_TRUE(std::regex_search(readme, line, std::regex("\n    (" + output[1].str() + ": program [^\n]*\n)")))
            << "README.md shows no summary line for " << output[1].str();
        const std::regex factor("realtime [0-9.]+x");
        EXPECT_EQ(std::regex_replace(line[1].str(), factor, "realtime Nx"), std::regex_replace(r.out, factor, "realtime Nx"));
    }
}

// The scripts print the tool's output alone on standard output, whatever
// setting up and building print (that goes to standard error), so that
// `scripts/render.sh --list | grep Delay` lists programs and nothing else.
// They run in a tree of the test's own: this build's tools in its build/,
// and stand-ins for the package setup and for cmake that print as the real
// ones do, so that nothing is built.
TEST_F(Tools, TheScriptsPrintTheToolsOutputAloneOnStandardOutput) {
    const fs::path tree = dir / "tree", scripts = tree / "scripts", bin = tree / "bin";
    fs::create_directories(scripts);
    fs::create_directories(bin);
    fs::create_directories(tree / "build" / "tools");
    for (const char* script : {"render.sh", "pthost.sh", "configure.sh"})
        fs::copy_file(fs::path(ZARNET_SOURCE_DIR) / "scripts" / script, scripts / script);
    const auto standIn = [](const fs::path& file, const std::string& line) {
        std::ofstream(file) << "#!/bin/sh\necho \"" << line << "\"\n";
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    };
    standIn(scripts / "setup.sh", "setup: installing");
    standIn(bin / "cmake", "cmake $*");
    for (const std::string& tool : {kRender, kPtHost}) fs::create_symlink(tool, tree / "build" / "tools" / toolName(tool));
    const char* systemPath = std::getenv("PATH");
    const std::string path = "PATH=" + bin.string() + ":" + (systemPath ? systemPath : "/usr/bin:/bin");

    struct Case {
        std::vector<std::string> script;   // with its arguments
        std::string tool;
        std::vector<std::string> toolArgs;   // what prints the same
    };
    const Case cases[] = {
        {{"scripts/render.sh", "--list"}, kRender, {"--list"}},
        {{"scripts/pthost.sh", "--describe"}, kPtHost, {"--describe"}},
        {{"scripts/pthost.sh", "--seconds", "0.1"}, kPtHost, {"--force", "--seconds", "0.1", "build/zarnet-pthost-out.wav"}},
    };
    const std::regex factor("realtime [0-9.]+x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.front() + " " + c.script.at(1));
        std::vector<std::string> args = {path};
        args.insert(args.end(), c.script.begin(), c.script.end());
        const Outcome script = run("env", args, tree);
        ASSERT_EQ(script.exitCode, 0) << script.err;
        EXPECT_NE(script.err.find("setup: installing\n"), std::string::npos) << script.err;
        EXPECT_NE(script.err.find("\ncmake --build build "), std::string::npos) << script.err;
        const Outcome tool = run(c.tool, c.toolArgs, tree);
        ASSERT_EQ(tool.exitCode, 0) << tool.err;
        EXPECT_NE(tool.out, "");
        EXPECT_EQ(std::regex_replace(script.out, factor, "realtime Nx"), std::regex_replace(tool.out, factor, "realtime Nx"));
    }
}

// A lone file is the output, and a recording given alone must not be lost
// to a render of the test signal: it is refused unless --force says to
// overwrite it. No file a tool writes is the input's own file, however it
// is spelled, --force or not, nor (in zarnet-pthost, which writes more than
// one) another file it reads or writes; settings may be saved over the file
// they were loaded from. Nor is it ever the module or a host framework the
// tool loads. Both tools follow the same rules, and a refused command line
// leaves every file as it was.
TEST_F(Tools, NoFileWrittenOverwritesAFileTheToolUses) {
    struct Case {
        std::string name;
        std::vector<std::string> files;   // after the options; "x.wav" is the recording
        bool force;
        int exitCode;
        std::string message;   // part of the one error line; empty when it renders
        std::string rendered;  // the file the render writes
        std::vector<std::string> ptHostOptions = {};   // zarnet-pthost's own: that tool alone
        // The folder holds copies of the module, Z.so (loaded as ./Z.so), and
        // of the host frameworks.
        bool ownModule = false;
    };
    const auto sameFile = [](const std::string& out, const std::string& what = "the input file x.wav") {
        return out + " is " + what + "; write the output to another file";
    };
    const std::string overModule = sameFile("Z.so", "the module ./Z.so");
    const Case cases[] = {
        {"a lone recording", {"x.wav"}, false, 2,
         "x.wav exists and, as the only file given, would be overwritten; give an output file after it, or "
         "--force to overwrite it",
         ""},
        {"a lone new name", {"new.wav"}, false, 0, "", "new.wav"},
        {"the same name twice", {"x.wav", "x.wav"}, false, 2, sameFile("x.wav"), ""},
        {"another spelling", {"x.wav", "./x.wav"}, true, 2, sameFile("./x.wav"), ""},
        {"a hard link", {"x.wav", "link.wav"}, true, 2, sameFile("link.wav"), ""},
        {"a symbolic link", {"x.wav", "symlink.wav"}, true, 2, sameFile("symlink.wav"), ""},
        {"a lone recording with --force", {"x.wav"}, true, 0, "", "x.wav"},
        {"an existing output after the input", {"x.wav", "old.wav"}, false, 0, "", "old.wav"},
        {"the window's picture in the input", {"x.wav", "new.wav"}, true, 2, "--window: " + sameFile("x.wav"), "",
         {"--window", "x.wav"}},
        {"the settings in a link to the input", {"x.wav", "new.wav"}, true, 2,
         "--save-settings: " + sameFile("symlink.wav"), "", {"--save-settings", "symlink.wav"}},
        {"the window's picture in the output", {"x.wav", "new.wav"}, true, 2,
         "--window: " + sameFile("./new.wav", "the output file new.wav"), "", {"--window", "./new.wav"}},
        {"the output over the settings loaded", {"x.wav", "old.wav"}, true, 2,
         sameFile("old.wav", "the settings file old.wav"), "", {"--load-settings", "old.wav"}},
        {"the module as the lone output, with --force", {"Z.so"}, true, 2, overModule, "", {}, true},
        {"the module as the output after the input", {"x.wav", "Z.so"}, false, 2, overModule, "", {}, true},
        {"the window's picture in the module", {"x.wav", "new.wav"}, true, 2, "--window: " + overModule, "",
         {"--window", "Z.so"}, true},
        {"the settings in the module", {"new.wav"}, false, 2, "--save-settings: " + overModule, "",
         {"--save-settings", "Z.so"}, true},
        {"the window's picture in a host framework", {"new.wav"}, false, 2,
         "--window: " + sameFile("zarnet_sim_dsi.so", "a host framework ./zarnet_sim_dsi.so"), "",
         {"--frameworks", ".", "--window", "zarnet_sim_dsi.so"}, true},
    };
    for (const std::string& tool : {kRender, kPtHost}) {
        for (const Case& c : cases) {
            if (tool != kPtHost && !c.ptHostOptions.empty()) continue;
            SCOPED_TRACE(toolName(tool) + ": " + c.name);
            fs::remove_all(dir / "files");
            fs::create_directories(dir / "files");
            const fs::path files = dir / "files";
            // The recording: 256 frames at 44100 Hz, and an older render.
            fs::copy_file(wav("recording.wav", 44100), files / "x.wav");
            fs::create_hard_link(files / "x.wav", files / "link.wav");
            fs::create_symlink("x.wav", files / "symlink.wav");
            std::ofstream(files / "old.wav") << "an older render";
            if (c.ownModule) {
                fs::copy_file(ZARNET_BUNDLE_PATH, files / "Z.so");
                for (const char* framework : {"zarnet_sim_engine.so", "zarnet_sim_dsi.so", "zarnet_sim_dspmanager.so"})
                    fs::copy_file(fs::path(ZARNET_SIM_DIR) / framework, files / framework);
            }
            const auto contents = [&] {
                std::map<std::string, std::string> bytes;
                for (const auto& entry : fs::directory_iterator(files))
                    bytes[entry.path().filename().string()] = fileText(entry.path());
                return bytes;
            };
            const std::map<std::string, std::string> before = contents();

            std::vector<std::string> args = {"--plugin", c.ownModule ? "./Z.so" : ZARNET_BUNDLE_PATH, "--seconds",
                                             "0.1"};
            if (c.force) args.push_back("--force");
            args.insert(args.end(), c.ptHostOptions.begin(), c.ptHostOptions.end());
            args.insert(args.end(), c.files.begin(), c.files.end());
            const Outcome r = run(tool, args, files);
            EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
            if (c.exitCode != 0) {
                EXPECT_EQ(r.err, toolName(tool) + ": " + c.message + " (try --help)\n");
                EXPECT_EQ(r.out, "");
                EXPECT_TRUE(contents() == before);
            }
            // The recording is untouched unless it was the output asked for.
            if (c.rendered != "x.wav") {
                EXPECT_TRUE(fileText(files / "x.wav") == before.at("x.wav"));
            }
            EXPECT_FALSE(fs::exists(files / "new.wav") && c.rendered != "new.wav");
            if (!c.rendered.empty()) {
                EXPECT_EQ(r.out.rfind(c.rendered + ": program 0 \"Alpha Double\", ", 0), 0u) << r.out;
                // 0.1 s of the built-in signal, whatever the file held.
                SF_INFO info{};
                SNDFILE* file = sf_open((files / c.rendered).c_str(), SFM_READ, &info);
                ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
                EXPECT_EQ(info.frames, 4410);
                sf_close(file);
            }
        }
    }
}

// The little-endian number of `size` bytes at `at`.
uint32_t littleEndian(const std::string& bytes, size_t at, size_t size) {
    uint32_t v = 0;
    for (size_t i = size; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

// Float output follows the WAV conventions readers check (sox warns about a
// float file whose format chunk has no extension): a format chunk of
// WAVE_FORMAT_EXTENSIBLE with its 22-byte extension naming IEEE float, a
// fact chunk with the frame count, and the samples libsndfile reads back.
TEST_F(Tools, FloatOutputHasAnExtensibleFormatChunkAndAFactChunk) {
    struct Case {
        std::string tool;
        std::vector<std::string> options;
        uint32_t channels, mask;
    };
    const Case cases[] = {
        {kRender, {}, 2, 0x3},
        {kPtHost, {}, 2, 0x3},
        {kPtHost, {"--type", "Mono"}, 1, 0x4},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--seconds", "0.1", path("float.wav")});
        SCOPED_TRACE(toolName(c.tool) + " " + std::to_string(c.channels));
        fs::remove(path("float.wav"));
        const Outcome r = render(c.tool, args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string bytes = fileText(path("float.wav"));
        ASSERT_GT(bytes.size(), 80u);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(bytes.substr(8, 4), "WAVE");
        EXPECT_EQ(bytes.substr(12, 4), "fmt ");
        EXPECT_EQ(littleEndian(bytes, 16, 4), 40u);            // the format chunk's size
        EXPECT_EQ(littleEndian(bytes, 20, 2), 0xFFFEu);        // WAVE_FORMAT_EXTENSIBLE
        EXPECT_EQ(littleEndian(bytes, 22, 2), c.channels);
        EXPECT_EQ(littleEndian(bytes, 24, 4), 44100u);
        EXPECT_EQ(littleEndian(bytes, 28, 4), 44100u * 4 * c.channels);   // bytes a second
        EXPECT_EQ(littleEndian(bytes, 32, 2), 4 * c.channels);            // bytes a frame
        EXPECT_EQ(littleEndian(bytes, 34, 2), 32u);
        EXPECT_EQ(littleEndian(bytes, 36, 2), 22u);            // the extension's size
        EXPECT_EQ(littleEndian(bytes, 38, 2), 32u);            // valid bits
        EXPECT_EQ(littleEndian(bytes, 40, 4), c.mask);         // the speakers
        // The sub-format: IEEE float (3) in the base GUID.
        const unsigned char floatGuid[16] = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                             0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        EXPECT_EQ(bytes.substr(44, 16), std::string(reinterpret_cast<const char*>(floatGuid), 16));
        // The chunks after it: a fact chunk with the frame count, the data.
        std::map<std::string, std::pair<size_t, uint32_t>> chunks;   // ID: where its body starts, its size
        for (size_t at = 12; at + 8 <= bytes.size();) {
            const uint32_t size = littleEndian(bytes, at + 4, 4);
            chunks[bytes.substr(at, 4)] = {at + 8, size};
            at += 8 + size + (size & 1);
        }
        ASSERT_EQ(chunks.count("fact"), 1u);
        EXPECT_EQ(chunks["fact"].second, 4u);
        EXPECT_EQ(littleEndian(bytes, chunks["fact"].first, 4), 4410u);
        ASSERT_EQ(chunks.count("data"), 1u);
        EXPECT_EQ(chunks["data"].second, 4410u * 4 * c.channels);
        EXPECT_EQ(chunks["data"].first + chunks["data"].second, bytes.size());

        SF_INFO info{};
        SNDFILE* file = sf_open(path("float.wav").c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        EXPECT_EQ(info.format, SF_FORMAT_WAVEX | SF_FORMAT_FLOAT);
        EXPECT_EQ(info.channels, static_cast<int>(c.channels));
        EXPECT_EQ(info.frames, 4410);
        std::vector<float> samples(4410 * c.channels);
        EXPECT_EQ(sf_readf_float(file, samples.data(), 4410), 4410);
        sf_close(file);
        std::vector<float> data(samples.size());
        std::memcpy(data.data(), bytes.data() + chunks["data"].first, data.size() * sizeof(float));
        EXPECT_TRUE(data == samples);
        EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.01f);
    }
}

// What both rendering tools say in the same words: the program in the
// summary (zarnet-pthost adds its type), the warning for a program without
// a name, and a parameter value out of its range.
TEST_F(Tools, BothToolsSayTheSameThings) {
    struct Case {
        std::vector<std::string> options;
        std::string renderOut, ptHostOut;   // the beginning of standard output
        std::string err;                    // all of standard error, after "TOOL: "
        int exitCode = 0;
    };
    const std::string out = path("same.wav");
    const Case cases[] = {
        {{"--program", "Boings 2"}, out + ": program 5 \"Boings 2\", peak ",
         out + ": program 5 \"Boings 2\", type 'Ster', peak ", ""},
        {{"--program", "326"}, out + ": program 326 \"\", peak ", out + ": program 326 \"\", type 'Ster', peak ",
         "warning: program 326 is an empty slot: it has no name and no category\n"},
        {{"--param", "0=1.5"}, "", "",
         "--param: the value 1.5 for parameter \"0\" is out of range: expected 0 to 1 (try --help)\n", 2},
        {{"--param", "Left De=-0.25"}, "", "",
         "--param: the value -0.25 for parameter \"Left De\" is out of range: expected 0 to 1 (try --help)\n", 2},
        {{"--param", "0=half"}, "", "",
         "--param: the value \"half\" for parameter \"0\" is not a number: expected 0 to 1 (try --help)\n", 2},
        {{"--automate", "1=2@0.5"}, "", "",
         "--automate: the value 2 for parameter \"1\" is out of range: expected 0 to 1 (try --help)\n", 2},
    };
    for (const Case& c : cases) {
        for (const std::string& tool : {kRender, kPtHost}) {
            std::vector<std::string> args = c.options;
            args.insert(args.end(), {"--seconds", "0.1", "--force", out});
            std::string line = toolName(tool);
            for (const std::string& a : args) line += " " + a;
            SCOPED_TRACE(line);
            const Outcome r = render(tool, args);
            EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
            EXPECT_EQ(r.out.rfind(tool == kRender ? c.renderOut : c.ptHostOut, 0), 0u) << r.out;
            EXPECT_EQ(r.err, c.err.empty() ? "" : toolName(tool) + ": " + c.err);
            if (c.exitCode != 0) {
                EXPECT_EQ(r.out, "");
            }
        }
    }
}

// The usage at the top of each tool's README section is what --help prints
// above its option list. Every option the usage names is explained in that
// list and the other way round, and each repeatable one says so.
TEST_F(Tools, TheReadmesUsageIsWhatHelpPrints) {
    const std::string readme = fileText(fs::path(ZARNET_SOURCE_DIR) / "README.md");
    const std::regex named("--[a-z][a-z0-9-]*");
    const auto optionsIn = [&](const std::string& text) {
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    for (const std::string& tool : {kRender, kPtHost}) {
        SCOPED_TRACE(toolName(tool));
        const Outcome help = run(tool, {"--help"});
        ASSERT_EQ(help.exitCode, 0);
        std::istringstream lines(help.out);
        std::string usage, block, list;
        std::vector<std::string> described;   // each option's lines of the list
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("  -", 0) == 0) {
                described.push_back(line);
            } else if (described.empty()) {
                ASSERT_GE(line.size(), 7u) << line;
                usage += line + "\n";
                block += "    " + line.substr(7) + "\n";   // "usage: " or its width of blanks
            } else if (line.rfind("   ", 0) == 0) {
                described.back() += " " + line;
            } else {
                break;   // the notes after the list
            }
        }
        const std::string heading = "## `" + toolName(tool) + "`\n\n";
        const size_t at = readme.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        const size_t start = at + heading.size();
        EXPECT_EQ(readme.substr(start, readme.find("\n\n", start) + 1 - start), block);

        std::set<std::string> explained;
        for (const std::string& d : described) {
            std::smatch head;
            ASSERT_TRUE(std::regex_search(d, head, std::regex("^  (-h, )?(--[a-z-]+)(, (--[a-z-]+))?"))) << d;
            explained.insert(head[2]);
            if (head[4].matched) explained.insert(head[4]);
        }
        EXPECT_EQ(optionsIn(usage), explained);

        const std::regex repeatable("\\[(--[a-z-]+)( \"[^\"]*\"| [^\\] ]+)?\\]\\.\\.\\.");
        int repeatables = 0;
        for (auto it = std::sregex_iterator(usage.begin(), usage.end(), repeatable); it != std::sregex_iterator();
             ++it, ++repeatables) {
            const std::string option = (*it)[1];
            const auto d = std::find_if(described.begin(), described.end(),
                                        [&](const std::string& text) { return text.rfind("  " + option + " ", 0) == 0; });
            ASSERT_NE(d, described.end()) << option;
            EXPECT_NE(d->find("repeatable"), std::string::npos) << *d;
        }
        EXPECT_GE(repeatables, 2);
    }
}

// The README's sample lines of the tools' output (errors, the list of
// programs) are what the tools print for the command lines below.
TEST_F(Tools, TheReadmesSampleLinesAreWhatTheToolsPrint) {
    struct Case {
        std::string tool;
        std::vector<std::string> args;   // in the test's folder, with the module
        std::string line;                // as the README shows it
        bool inText = false;             // in a sentence (`...`), not on a line of its own
    };
    fs::create_directories(dir / "adir");
    std::ofstream(dir / "pluck.wav") << "a recording";
    std::ofstream(dir / "in.wav") << "a recording";
    const Case cases[] = {
        {kRender, {"--block", "x", "out.wav"},
         "zarnet-render: --block: expected a whole number from 1 to 65536, got \"x\" (try --help)"},
        {kPtHost, {"adir"}, "zarnet-pthost: writing adir: Is a directory"},
        {kPtHost, {"--without", "dae", "out.wav"},
         "zarnet-pthost: creating a process of type 'Ster' failed: -9064 (a host framework was not found)"},
        {kRender, {"--program", "Boi", "out.wav"},
         "zarnet-render: --program: \"Boi\" could be any of 2 programs: 4 \"Boings\", 5 \"Boings 2\" (try --help)"},
        {kRender, {"pluck.wav"},
         "zarnet-render: pluck.wav exists and, as the only file given, would be overwritten; give an output file "
         "after it, or --force to overwrite it (try --help)"},
        {kPtHost, {"--window", "in.wav", "in.wav", "out.wav"},
         "zarnet-pthost: --window: in.wav is the input file in.wav; write the output to another file (try --help)"},
        {kPtHost, {"--seconds", "0.1", "--program", "326", "--force", "out.wav"},
         "zarnet-pthost: warning: program 326 is an empty slot: it has no name and no category"},
        {kRender, {"--list"}, "0\tAssorted FX\tAlpha Double", true},
    };
    const std::string readme = fileText(fs::path(ZARNET_SOURCE_DIR) / "README.md");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(readme.find(c.inText ? "`" + c.line + "`" : "\n    " + c.line + "\n"), std::string::npos)
            << "README.md does not show it";
        const Outcome r = render(c.tool, c.args);
        EXPECT_NE(("\n" + r.out + r.err).find("\n" + c.line + "\n"), std::string::npos) << r.out << r.err;
    }
    EXPECT_EQ(fileText(dir / "pluck.wav"), "a recording");
    EXPECT_EQ(fileText(dir / "in.wav"), "a recording");
}

}  // namespace
