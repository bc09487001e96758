// The parts of the tools' shared command line on their own: choosing a
// program or parameter by index or name, the VST face's parameter names,
// whole files with the system's reason, and the progress line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/CommandLine.h"
#include "tools/common/ModuleNames.h"
#include "tests/PrivateFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace zarnet::tools;

// The message of the usage error `pick` throws, or "" when none.
template <class Pick>
std::string usageError(Pick&& pick) {
    try {
        pick();
    } catch (const UsageError& e) {
        return e.option + ": " + e.what;
    }
    return "";
}

std::vector<NamedEntry> entries(std::vector<std::vector<std::string>> names) {
    std::vector<NamedEntry> out;
    for (auto& n : names) out.push_back({std::move(n)});
    return out;
}

TEST(PickEntry, ChoosesByIndexNameWholeNameCutNameOrUniqueBeginning) {
    // Shown names (cut to 23 characters, as Zarnet's VST face shows them)
    // and stored names.
    const std::vector<NamedEntry> programs = entries({
        {"Alpha Double"},
        {"Boings"},
        {"Boings 2"},
        {"Double Bifurcated Sproc", "Double Bifurcated Sprocket Fl."},
        {"VariBand EnvFol CrossPa", "VariBand EnvFol CrossPan 1"},
        {"VariBand EnvFol CrossPa", "VariBand EnvFol CrossPan 2"},
        {"boings"},
    });
    const NameRules rules = programRules("see the list");
    struct Case {
        const char* wanted;
        size_t index;
    };
    const Case chosen[] = {
        {"0", 0},
        {"6", 6},
        {"Alpha Double", 0},
        {"alpha double", 0},
        {"Boings", 1},                           // exact before any without regard to case
        {"boings", 6},
        {"BOINGS 2", 2},
        {"Double Bifurcated Sproc", 3},          // as a host shows it
        {"Double Bifurcated Sprocket Fl.", 3},   // as the bank holds it
        {"double bifurcated sprocket", 3},       // a unique beginning
        {"Alph", 0},
        {"VariBand EnvFol CrossPan 2", 5},
    };
    for (const Case& c : chosen) EXPECT_EQ(pickEntry(c.wanted, programs, rules), c.index) << c.wanted;

    // A name a host cut short is taken for a longer given one it begins,
    // where the module tells no whole names.
    const std::vector<NamedEntry> cut = entries({{"Unity"}, {"A Very Long Program Name"}});
    EXPECT_EQ(pickEntry("A Very Long Program Name, Longer", cut, rules), 1u);

    struct Refusal {
        const char* wanted;
        const char* message;
    };
    const Refusal refused[] = {
        {"7", "--program: program 7 is out of range: the module has 7 programs (0 to 6); see the list"},
        {"99999999999999999999999", "--program: program 99999999999999999999999 is out of range"},
        {"Gamma", "--program: no program \"Gamma\"; see the list"},
        {"VariBand EnvFol CrossPa",
         "--program: \"VariBand EnvFol CrossPa\" could be any of 2 programs: 4 \"VariBand EnvFol CrossPa\", "
         "5 \"VariBand EnvFol CrossPa\""},
        {"Boi", "--program: \"Boi\" could be any of 3 programs: 1 \"Boings\", 2 \"Boings 2\", 6 \"boings\""},
        {"", "--program: needs an index or a name"},
    };
    for (const Refusal& r : refused) {
        const std::string message = usageError([&] { pickEntry(r.wanted, programs, rules); });
        EXPECT_EQ(message.rfind(r.message, 0), 0u) << r.wanted << ": " << message;
    }
    EXPECT_EQ(usageError([&] { pickEntry("0", {}, rules); }),
              "--program: program 0 is out of range: the module has 0 programs (none); see the list");

    // Many candidates are listed up to a point.
    std::vector<NamedEntry> many;
    for (int i = 0; i < 12; ++i) many.push_back({{"Random " + std::to_string(i)}});
    EXPECT_NE(usageError([&] { pickEntry("rand", many, rules); })
                  .find("any of 12 programs: 0 \"Random 0\", 1 \"Random 1\", "),
              std::string::npos);
    EXPECT_NE(usageError([&] { pickEntry("rand", many, rules); }).find("7 \"Random 7\" and 4 more"),
              std::string::npos);
}

// A parameter answers to its index, the name a VST host shows (or a longer
// name that one begins, as the host cut it) and its slider's whole
// caption, without regard to case; never to a mere beginning.
TEST(PickEntry, ParametersByIndexShownNameOrCaption) {
    RecordTexts record;
    record.captions = {"Left Delay ms", "Right Delay ms", "Rate", " Lead blank", "Freq Hz", "", "Mix %"};
    const std::vector<std::string> shown = {"Left De", "Right D", "Rate", " Lead", "Freq", "---", "Mix"};
    const std::vector<NamedEntry> parameters = parameterEntries(7, shown, &record);
    const NameRules rules = parameterRules("--param");
    struct Case {
        const char* wanted;
        size_t index;
    };
    const Case chosen[] = {
        {"0", 0},    {"Left De", 0}, {"left delay ms", 0}, {"Left Delay", 0}, {"Right Delay ms", 1},
        {"RATE", 2}, {" Lead blank", 3}, {"Freq", 4},       {"freq hz", 4},    {"---", 5},
        {"Mix %", 6},
    };
    for (const Case& c : chosen) EXPECT_EQ(pickEntry(c.wanted, parameters, rules), c.index) << c.wanted;
    for (const char* wanted : {"Left", "Fre", "Delay", "7"}) {
        const std::string message = usageError([&] { pickEntry(wanted, parameters, rules); });
        EXPECT_EQ(message.rfind("--param: ", 0), 0u) << wanted << ": " << message;
    }
    // Without the caption (another module), the shown names alone.
    const std::vector<NamedEntry> plain = parameterEntries(2, {"Gain", "ChannelS"}, nullptr);
    EXPECT_EQ(pickEntry("gain", plain, rules), 0u);
    EXPECT_EQ(pickEntry("ChannelSwap", plain, rules), 1u);   // cut to 8 by the interface
}

// A parameter's value is named with the range it must be in, whether it
// is no number or a number outside 0 to 1.
TEST(ParamOption, NamesAWrongValueAndItsRange) {
    struct Case {
        const char* text;
        const char* message;   // empty: taken
    };
    const Case cases[] = {
        {"0=1.5", "--param: the value 1.5 for parameter \"0\" is out of range: expected 0 to 1"},
        {"0=-0.001", "--param: the value -0.001 for parameter \"0\" is out of range: expected 0 to 1"},
        {"0=1e999", "--param: the value 1e999 for parameter \"0\" is out of range: expected 0 to 1"},
        {"0=nan", "--param: the value nan for parameter \"0\" is out of range: expected 0 to 1"},
        {"0=inf", "--param: the value inf for parameter \"0\" is out of range: expected 0 to 1"},
        {"Mix=", "--param: the value \"\" for parameter \"Mix\" is not a number: expected 0 to 1"},
        {"Mix=0.5x", "--param: the value \"0.5x\" for parameter \"Mix\" is not a number: expected 0 to 1"},
        {"Mix=+0.5", "--param: the value \"+0.5\" for parameter \"Mix\" is not a number: expected 0 to 1"},
        {"=0.5", "--param: expected N=VALUE, got \"=0.5\""},
        {"0=0", ""},
        {"0=1", ""},
        {"a=b=0.25", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(usageError([&] { parseParamOption("--param", c.text); }), c.message) << c.text;
    }
    EXPECT_EQ(parseParamOption("--param", "a=b=0.25"), (std::pair<std::string, float>{"a=b", 0.25f}));
    EXPECT_EQ(usageError([&] { parseAutomateOption("--automate", "1=2@0.5"); }),
              "--automate: the value 2 for parameter \"1\" is out of range: expected 0 to 1");
}

TEST(CaptionParameterName, IsTheCaptionUpToItsLastBlankCutToTheLimit) {
    EXPECT_EQ(captionParameterName("Left Delay ms", 7), "Left De");
    EXPECT_EQ(captionParameterName("Freq Hz", 7), "Freq");
    EXPECT_EQ(captionParameterName("Rate", 7), "Rate");
    EXPECT_EQ(captionParameterName(" Blank", 7), " Blank");   // a first-place blank does not split
    EXPECT_EQ(captionParameterName("Feedback", 7), "Feedbac");
    EXPECT_EQ(captionParameterName("", 7), "");
}

TEST(WholeFiles, FailuresGiveTheSystemsReason) {
    const PrivateFolder folder("zarnet-cli-files");
    const fs::path& dir = folder.path();
    ASSERT_FALSE(dir.empty()) << "no temporary folder can be made";
    std::string error, bytes;
    EXPECT_FALSE(readWholeFile((dir / "missing.bin").string(), &bytes, &error));
    EXPECT_EQ(error, "reading " + (dir / "missing.bin").string() + ": No such file or directory");
    EXPECT_FALSE(readWholeFile(dir.string(), &bytes, &error));
    EXPECT_EQ(error, "reading " + dir.string() + ": Is a directory");
    EXPECT_FALSE(writeWholeFile(dir.string(), "x", 1, &error));
    EXPECT_EQ(error, "writing " + dir.string() + ": Is a directory");
    EXPECT_FALSE(writeWholeFile((dir / "no" / "file").string(), "x", 1, &error));
    EXPECT_EQ(error, "writing " + (dir / "no" / "file").string() + ": No such file or directory");

    const std::string text("a\0b", 3);
    ASSERT_TRUE(writeWholeFile((dir / "f").string(), text.data(), text.size(), &error)) << error;
    ASSERT_TRUE(readWholeFile((dir / "f").string(), &bytes, &error)) << error;
    EXPECT_EQ(bytes, text);
}

// What a Progress writes: nothing for the first second or when not on a
// terminal, then one line rewritten in place at most ten times a second,
// cleared at the end.
TEST(Progress, ShowsPercentAndSpeedAfterASecondOnATerminalOnly) {
    auto written = [](bool terminal, const std::vector<std::pair<double, size_t>>& steps) {
        std::FILE* file = std::tmpfile();
        double now = 100.0;
        {
            Progress progress(44100 * 10, 44100.0, file, terminal, [&] { return now; });
            for (const auto& [time, done] : steps) {
                now = 100.0 + time;
                progress.update(done);
            }
        }
        std::fflush(file);
        std::rewind(file);
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
        return text;
    };
    const std::vector<std::pair<double, size_t>> steps = {
        {0.5, 44100}, {1.0, 88200}, {1.05, 90000}, {2.0, 441000 / 2}, {2.5, 441000}};
    EXPECT_EQ(written(true, steps), std::string("\r") + "zarnet: " + " 20% rendered,     2.0x real time" +
                                        "\rzarnet:  50% rendered,     2.5x real time" +
                                        "\rzarnet: 100% rendered,     4.0x real time\r\033[K");
    EXPECT_EQ(written(false, steps), "");
    EXPECT_EQ(written(true, {{0.5, 44100}, {0.9, 441000}}), "");   // done within the second
}

}  // namespace
