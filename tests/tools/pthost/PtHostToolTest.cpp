// zarnet-pthost run as a user runs it, on the test module: its real-time
// process renders on the simulated engine's render thread, settings go out
// and come back, the module is described, and bad command lines are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/core/ControlValueMapping.h"

// The shared tool runner's default tool is zarnet-render; every call here
// names this tool.
#define RENDER_TOOL_PATH PTHOST_TOOL_PATH
#include "tests/vst/ToolRun.h"
#include "tests/PrivateFolder.h"
#include "tests/tools/pthost/ToolFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSeconds = 0.25;
constexpr double kRate = 44100.0;

struct PtHostTool : ::testing::Test {
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty()) << "no temporary folder can be made";
    }
    // The tool on the test module's real-time type, over the built-in signal,
    // into `out` of the test's folder (overwritten when a case before made it).
    ToolRun render(std::vector<std::string> options, const std::string& out = "out.wav", double seconds = kSeconds) {
        std::vector<std::string> args = {"--plugin", TEST_GROUP_MODULE, "--type", "ZtRT",
                                         "--seconds", std::to_string(seconds), "--force"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back((dir / out).string());
        return runTool(args, PTHOST_TOOL_PATH);
    }
    PrivateFolder folder{"zarnet-pthost-tool"};
    fs::path dir;
};

// The gain the module applies for a parameter value set through the host:
// level A's value after the host's 32-bit mapping, as a float.
float hostGain(double value) {
    return static_cast<float>(LongToDoubleRange(DoubleRangeToLong(value, 0.0, 1.0), 0.0, 1.0));
}

// Each output is its input times level A, sample for sample, whatever the
// path the value took (set before rendering, with or without the engine's
// automation service, or the master bypass, which passes the input), in
// real time on the engine's thread or offline through the host's driver.
TEST_F(PtHostTool, RendersTheGainInRealTimeAndOffline) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        float gain;
        const char* type = "ZtRT";
        double seconds = kSeconds;
    };
    const Case cases[] = {
        {"level A's default", {}, hostGain(0.5)},
        {"parameter 0 through the automation service", {"--param", "0=0.25"}, hostGain(0.25)},
        {"parameter 0 by its control's name", {"--param", "level a=0.25"}, hostGain(0.25)},
        {"parameter 0 without the automation service", {"--param", "0=0.8", "--no-sds"}, hostGain(0.8)},
        {"32-frame blocks", {"--no-vqta", "--param", "0=1"}, hostGain(1.0)},
        {"master bypass", {"--bypass", "--param", "0=0.1"}, 1.0f},
        {"offline", {"--type", "ZtAS", "--param", "0=0.25"}, hostGain(0.25), "ZtAS"},
        {"offline, more than one stretch of passes", {"--type", "ZtAS"}, hostGain(0.5), "ZtAS", 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto input = builtInSignal(c.seconds, kRate);
        const ToolRun run = render(c.options, "out.wav", c.seconds);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("out.wav: type '" + std::string(c.type) + "', peak "), std::string::npos)
            << run.output;
        const Wav wav = readWav(dir / "out.wav");
        ASSERT_EQ(wav.channels, 2);
        EXPECT_EQ(wav.rate, 44100);
        ASSERT_EQ(wav.samples[0].size(), input[0].size());
        size_t wrong = 0;
        for (size_t ch = 0; ch < 2; ++ch) {
            for (size_t i = 0; i < input[ch].size(); ++i) wrong += wav.samples[ch][i] != c.gain * input[ch][i];
        }
        EXPECT_EQ(wrong, 0u);
    }
}

// A change at 0.1 s takes effect at the first block boundary from there:
// frame 4416, the 138th block of 32 frames.
TEST_F(PtHostTool, AutomationChangesTheGainAtTheNextBlockBoundary) {
    const ToolRun run = render({"--automate", "0=1@0.1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto input = builtInSignal(kSeconds, kRate);
    const Wav wav = readWav(dir / "out.wav");
    ASSERT_EQ(wav.channels, 2);
    const size_t boundary = 4416;
    for (size_t i : {size_t{0}, boundary - 1}) EXPECT_EQ(wav.samples[0][i], hostGain(0.5) * input[0][i]) << i;
    for (size_t i : {boundary, boundary + 1000}) EXPECT_EQ(wav.samples[1][i], hostGain(1.0) * input[1][i]) << i;
}

// Saved settings hold every listed chunk as the host gets it; loading them
// into a new instance and saving again gives the same bytes and the audio
// of the instance that saved them, also when saved over the file loaded.
TEST_F(PtHostTool, SettingsSavedAndLoadedComeBackTheSame) {
    const std::string first = (dir / "first.settings").string(), second = (dir / "second.settings").string();
    ToolRun run = render({"--param", "0=0.3", "--param", "3=0.9", "--save-settings", first}, "first.wav");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string saved = fileBytes(first);
    ASSERT_EQ(saved.size(), 144u);   // the controls chunk alone, header included
    EXPECT_EQ(saved.substr(20, 4), "kcle");   // its ID, a native-order word

    run = render({"--load-settings", first, "--save-settings", second}, "second.wav");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("settings: chunk 'elck' 0"), std::string::npos) << run.output;
    EXPECT_EQ(fileBytes(second), saved);
    EXPECT_EQ(fileBytes(dir / "second.wav"), fileBytes(dir / "first.wav"));

    // Saved over the file they were loaded from, settings bring it up to
    // date: it holds what the instance so changed saves elsewhere.
    run = render({"--load-settings", second, "--param", "3=0.2", "--save-settings", second});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(render({"--param", "0=0.3", "--param", "3=0.2", "--save-settings", first}).exitCode, 0);
    EXPECT_EQ(fileBytes(second), fileBytes(first));
    EXPECT_NE(fileBytes(second), saved);

    // A file whose chunk claims more than the file holds is refused whole.
    std::ofstream(dir / "short.settings", std::ios::binary) << saved.substr(0, 100);
    run = render({"--load-settings", (dir / "short.settings").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("claims 144 bytes"), std::string::npos) << run.output;
}

TEST_F(PtHostTool, DescribesTypesControlsAndChunks) {
    const ToolRun run = runTool({"--plugin", TEST_GROUP_MODULE, "--describe"}, PTHOST_TOOL_PATH);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const char* expected[] = {
        "routines: 148 implemented, 18 stubs, 10 unmapped, 0 unexpected",
        "types before enabling: count 1 (answer 0), 3 listed",
        "type 3: 'ZtRT' product 'ZtPr' manufacturer 'Zrnt' name \"Zarnet Test\" (8: \"ZTest\") 2 in 2 out key 3 "
        "property21 8192 property32 1",
        "types after enabling key 3: count 2 (answer 0), 3 listed",
        "type 2: 'ZtRT'",
        "instance of 'ZtRT', process 1",
        "control 1: \"Master Bypass\" steps 2 kind 0 value -2147483648 \"Off\"",
        "control 8: \"Level G\" steps 1001 kind 8 value 0 \"0.5 dB\"",
        "chunk 1: 'elck' \"Complete Controls State\" size 144 (answer 0)",
    };
    for (const char* line : expected) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

// Command lines the tool refuses (2), a type or parameter the module does
// not have among them, and hosts it cannot render with (1), each with a
// message that says why.
TEST_F(PtHostTool, RefusesWhatItCannotDo) {
    struct Case {
        std::vector<std::string> options;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"--block", "1025"}, 2, "--block: expected a whole number from 1 to 1024"},
        {{"--type", "Ste"}, 2, "--type: expected a four-character type ID"},
        {{"--midi", "9G 40@0"}, 2, "--midi: expected one to three hex bytes"},
        {{"--midi", "90 40 7F 00@0"}, 2, "--midi: expected one to three hex bytes"},
        {{"--automate", "0=0.5"}, 2, "--automate: expected K=V@SECONDS"},
        {{"--param", "x=0.5"}, 2, "--param: no parameter \"x\""},
        {{"--without", "midi"}, 2, "--without: expected dae, dsi or dspmgr"},
        {{"--type", "None"}, 2, "--type: the module has no type 'None'"},
        {{"--without", "dsi"}, 1, "NewMachOPlugIn answered -9065 (a host framework could not be loaded)"},
        {{"--without", "dae"}, 1, "creating a process of type 'ZtRT' failed: -9064 (a host framework was not found)"},
        {{"--program", "2"}, 1, "lists no chunk of its effect"},
        {{"--param", "7=0.5"}, 2, "--param: parameter 7 is out of range: the module has 7 parameters (0 to 6)"},
        {{"--automate", "9=0.5@0.1"}, 2, "--automate: parameter 9 is out of range: the module has 7 parameters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun run = render(c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// Settings files the tool cannot restore are refused whole, before any
// chunk reaches the instance, on one line that names the file and what is
// wrong with it; nothing is rendered.
TEST_F(PtHostTool, RefusesSettingsFilesItCannotRestore) {
    const std::string saved = (dir / "saved.settings").string();
    ASSERT_EQ(render({"--save-settings", saved}, "saved.wav").exitCode, 0);
    const std::string chunk = fileBytes(saved);
    ASSERT_EQ(chunk.size(), 144u);
    // The chunk with its size field (the first native-order word) replaced.
    const auto sized = [&](int32_t size) {
        std::string bytes = chunk;
        std::memcpy(bytes.data(), &size, sizeof size);
        return bytes;
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::string message;   // after "zarnet-pthost: FILE: "
    };
    const Case cases[] = {
        {"empty", "", "the settings file is empty"},
        {"a cut header", chunk.substr(0, 20), "the chunk at byte 0 has 20 bytes, too few for its 56-byte header"},
        {"a zero size", sized(0), "the chunk at byte 0 gives its size as 0 bytes"},
        {"a second chunk of zero size", chunk + sized(0),
         "the chunk at byte 144 gives its size as 0 bytes"},
        {"a size under the header's", sized(55), "the chunk at byte 0 gives its size as 55 bytes, less than its "
                                                 "56-byte header"},
        {"a negative size", sized(-144), "the chunk at byte 0 gives its size as -144 bytes, less than its 56-byte "
                                         "header"},
        {"a size past the end", chunk.substr(0, 100), "the chunk at byte 0 claims 144 bytes, but the file holds "
                                                      "100 from there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "bad.settings";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        fs::remove(dir / "out.wav");
        const ToolRun run = render({"--load-settings", file.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, "zarnet-pthost: " + file.string() + ": " + c.message + "\n");
        EXPECT_FALSE(fs::exists(dir / "out.wav"));
    }
}

}  // namespace

#include "tools/zarnet-pthost/Settings.h"

namespace {

using zarnet::tools::SettingsChunk;

// A settings chunk whose body is a bank: a 44-byte big-endian header
// (header size, record count, record size, current program) and records.
SettingsChunk bankChunk(int32_t headerSize, int32_t records, int32_t recordSize, int32_t bodyRecords) {
    SettingsChunk chunk;
    chunk.reset(protools::kChunkHeaderSize + 44 + bodyRecords * recordSize);
    auto put = [&](size_t offset, int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        unsigned char* p = chunk.body() + offset;
        p[0] = static_cast<unsigned char>(v >> 24);
        p[1] = static_cast<unsigned char>(v >> 16);
        p[2] = static_cast<unsigned char>(v >> 8);
        p[3] = static_cast<unsigned char>(v);
    };
    put(8, headerSize);
    put(12, records);
    put(16, recordSize);
    put(20, 7);
    return chunk;
}

// --program reads the bank's program count from the instance's own chunk
// and sets the current program in place; a bank whose records the body
// does not hold, or with a foreign header, is not taken for one.
TEST(PtHostSettings, TheBankHeaderGivesTheProgramCountAndTakesTheCurrentProgram) {
    struct Case {
        const char* name;
        SettingsChunk chunk;
        bool bank;
        int32_t programs;
    };
    const Case cases[] = {
        {"three records", bankChunk(44, 3, 100, 3), true, 3},
        {"records past the body", bankChunk(44, 4, 100, 3), false, 0},
        {"another header size", bankChunk(40, 3, 100, 3), false, 0},
        {"no records", bankChunk(44, 0, 100, 3), false, 0},
        {"negative record size", bankChunk(44, 3, -100, 0), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t programs = 0;
        EXPECT_EQ(zarnet::tools::bankProgramCount(c.chunk, &programs), c.bank);
        EXPECT_EQ(programs, c.programs);
    }
    SettingsChunk chunk = bankChunk(44, 3, 100, 3);
    const std::string before(reinterpret_cast<const char*>(chunk.bytes()), static_cast<size_t>(chunk.size()));
    zarnet::tools::setBankProgram(&chunk, 0x01020304);
    std::string after(reinterpret_cast<const char*>(chunk.bytes()), static_cast<size_t>(chunk.size()));
    EXPECT_EQ(after.substr(56 + 20, 4), std::string("\x01\x02\x03\x04"));
    after.replace(56 + 20, 4, before.substr(56 + 20, 4));
    EXPECT_EQ(after, before);   // nothing else changed
}

}  // namespace
