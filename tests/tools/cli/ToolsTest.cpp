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
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        {kRender, {"--param", "0=1.5", out}, 2, "--param: expected a value from 0 to 1"},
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
        {kEditorPng, {"--param", "0=2", png}, 2, "--param: expected a value from 0 to 1"},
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
        args.push_back(path("out.wav"));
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

// The README shows the summary line scripts/render.sh prints by default.
// Everything but the real-time factor, which varies from run to run, must
// be what a default render prints now.
TEST_F(Tools, TheReadmesSampleSummaryIsTheDefaultRendersLine) {
    const std::string script = fileText(fs::path(ZARNET_SOURCE_DIR) / "scripts" / "render.sh");
    std::smatch defaults;
    ASSERT_TRUE(std::regex_search(script, defaults, std::regex("\n  set -- ([^\n]*)\n"))) << script;
    std::vector<std::string> args;
    std::istringstream words(defaults[1].str());
    for (std::string word; words >> word;) args.push_back(word);
    std::smatch output;
    ASSERT_TRUE(std::regex_search(script, output, std::regex("\nout=([^\n ]+)\n"))) << script;
    args.push_back(output[1].str());

    // From a folder of the test's own with a build/ in it, so that the
    // output's name comes out as the README shows it.
    fs::create_directories(dir / "build");
    const Outcome r = run(kRender, args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string readme = fileText(fs::path(ZARNET_SOURCE_DIR) / "README.md");
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(readme, shown, std::regex("\n    (" + output[1].str() + ": program [^\n]*\n)")))
        << "README.md shows no summary line for " << output[1].str();
    const std::regex factor("realtime [0-9.]+x");
    EXPECT_EQ(std::regex_replace(shown[1].str(), factor, "realtime Nx"),
              std::regex_replace(r.out, factor, "realtime Nx"));
}

}  // namespace
