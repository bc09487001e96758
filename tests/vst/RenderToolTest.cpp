// zarnet-render end to end: the tool run as a program against the test
// effect module, its output files read back, its errors checked.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/vst/ToolRun.h"
#include "tests/vst/plugin/TestEffectIds.h"
#include "tests/PrivateFolder.h"

namespace {

namespace fs = std::filesystem;

// One decoded file. format keeps libsndfile's flags as read, so tests can check both the container
// and the sample type.
struct Audio {
    int rate = 0;
    int channels = 0;
    int format = 0;
    std::vector<float> samples;  // interleaved
    // Samples are interleaved; zero channels yields 0 frames instead of dividing by zero.
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Writes 32-bit float WAV. A failed open returns only from this helper; the calling test goes on.
void writeWav(const std::string& path, const Audio& audio) {
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    sf_writef_float(f, audio.samples.data(), static_cast<sf_count_t>(audio.frames()));
    sf_close(f);
}

// Returns an empty Audio when the file cannot be opened, so frames() is 0 and the size checks in
// the caller fail.
Audio readWav(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    Audio audio;
    if (!f) return audio;
    audio.rate = info.samplerate;
    audio.channels = info.channels;
    audio.format = info.format;
    // frames × channels floats, because readf fills whole interleaved frames.
    audio.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, audio.samples.data(), info.frames);
    sf_close(f);
    return audio;
}

// A short input: a ramp on the left, a slower sine on the right.
Audio inputSignal(int channels, std::size_t frames, int rate = 48000) {
    Audio a;
    a.rate = rate;
    a.channels = channels;
    for (std::size_t i = 0; i < frames; ++i) {
        // The left ramp repeats every 100 frames, from 0 up to 0.792. The right sine repeats about
        // every 2π / 0.01 ≈ 628 frames.
        a.samples.push_back(0.8f * static_cast<float>(i % 100) / 100.0f);
        if (channels == 2) a.samples.push_back(0.5f * std::sin(0.01f * static_cast<float>(i)));
    }
    return a;
}

// Every test works in its own private folder; SetUp stops the test when none can be made.
struct RenderFixture : ::testing::Test {
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty()) << "no temporary folder can be made";
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
    PrivateFolder folder{"zarnet-render"};
    fs::path dir;
};

TEST_F(RenderFixture, TestSignalRendersDeterministicallyWithASummary) {
    const std::string a = file("a.wav"), b = file("b.wav");
    // With no input file the tool renders a signal of its own. The two runs differ in tempo,
    // spelling of --seconds and block size, yet must give identical samples.
    ToolRun first = runTool({"--plugin", TEST_EFFECT_PATH, "--seconds", "0.5", "--tempo", "98", a});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ToolRun second = runTool({"--plugin", TEST_EFFECT_PATH, "--seconds=0.5", "--block", "100", b});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The summary has to carry each of these parts, on one line ending in a newline.
    for (const char* part : {"peak ", "rms ", "clipped 0", "realtime ", "0.50 s at 44100 Hz"})
        EXPECT_NE(first.output.find(part), std::string::npos) << part << " in " << first.output;
    EXPECT_EQ(std::count(first.output.begin(), first.output.end(), '\n'), 1);

    Audio x = readWav(a), y = readWav(b);
    EXPECT_EQ(x.channels, 2);
    EXPECT_EQ(x.rate, 44100);
    // Float samples in WAVEX when no --format is given.
    EXPECT_EQ(x.format, SF_FORMAT_WAVEX | SF_FORMAT_FLOAT);
    // 0.5 s × 44100 Hz = 22050 frames.
    EXPECT_EQ(x.frames(), 22050u);
    EXPECT_EQ(x.samples, y.samples);  // block size does not change a gain
    float peak = 0.0f, left = 0.0f, right = 0.0f;
    for (std::size_t i = 0; i < x.frames(); ++i) {
        peak = std::max(peak, std::fabs(x.samples[2 * i]));
        left += std::fabs(x.samples[2 * i]);
        right += std::fabs(x.samples[2 * i + 1]);
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 1.0f);
    EXPECT_NE(left, right);  // a stereo signal
}

TEST_F(RenderFixture, ProgramsAndParametersShapeTheOutput) {
    const std::string in = file("in.wav");
    const Audio input = inputSignal(2, 1000);
    writeWav(in, input);
    struct Case {
        std::vector<std::string> options;
        float gain;
        bool swapped;
    };
    // Options apply in the order given, so for the same parameter the later one wins: parameter 1
    // ends at 0.75, which still swaps the channels.
    const Case cases[] = {
        {{}, 1.0f, false},
        {{"--program", "Half Gain"}, 0.5f, false},
        {{"--program", "half gain", "--param", "Gain=1"}, 1.0f, false},
        {{"--program", "2", "--param", "0=0.25"}, 0.125f, false},
        {{"--param", "1=1", "--param", "ChannelS=0", "--param", "1=0.75"}, 1.0f, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // n is post-incremented here, so the n in the failure messages is one more than the case's
        // index.
        const std::string out = file("out" + std::to_string(n++) + ".wav");
        std::vector<std::string> args = {"--plugin", TEST_EFFECT_PATH, "--block", "64"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(in);
        args.push_back(out);
        ToolRun run = runTool(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        Audio result = readWav(out);
        ASSERT_EQ(result.frames(), input.frames());
        // The output keeps the input's 48000 Hz rate.
        EXPECT_EQ(result.rate, 48000);
        for (std::size_t i = 0; i < input.frames(); ++i) {
            const float l = input.samples[2 * i] * c.gain, r = input.samples[2 * i + 1] * c.gain;
            ASSERT_FLOAT_EQ(result.samples[2 * i], c.swapped ? r : l) << n << " frame " << i;
            ASSERT_FLOAT_EQ(result.samples[2 * i + 1], c.swapped ? l : r) << n << " frame " << i;
        }
    }
}

// A change during the render takes effect at the first block boundary from
// its time on (480 -> 512, 720 -> 768 in blocks of 64 frames), whatever the
// order the options came in; one due at 0 (channels swapped) is in place for
// the first block. The gain is twice parameter 0.
TEST_F(RenderFixture, AutomationChangesAParameterAtTheNextBlockBoundary) {
    const std::string in = file("in.wav"), out = file("out.wav");
    const Audio input = inputSignal(2, 1000);
    writeWav(in, input);
    // Times convert at the input's 48000 Hz: 0.01 s is frame 480 and 0.015 s is frame 720.
    ToolRun run = runTool({"--plugin", TEST_EFFECT_PATH, "--block", "64", "--automate", "0=0.125@0.015",
                           "--automate", "Gain=0.25@0.01", "--automate", "1=1@0", in, out});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Audio result = readWav(out);
    ASSERT_EQ(result.frames(), input.frames());
    for (std::size_t i = 0; i < input.frames(); ++i) {
        // The gains are powers of two, so the products are exact and ASSERT_EQ can compare them
        // bit for bit.
        const float gain = i < 512 ? 1.0f : i < 768 ? 0.5f : 0.25f;
        ASSERT_EQ(result.samples[2 * i], gain * input.samples[2 * i + 1]) << i;
        ASSERT_EQ(result.samples[2 * i + 1], gain * input.samples[2 * i]) << i;
    }
}

TEST_F(RenderFixture, MonoInputFeedsBothInputsAndSecondsPadOrCut) {
    const std::string in = file("mono.wav"), longer = file("longer.wav"),
                      shorter = file("short.wav");
    const Audio input = inputSignal(1, 480);
    writeWav(in, input);
    // 0.02 s at 48000 Hz is 960 frames; only 480 come from the input, and the rest is silence.
    ToolRun run = runTool({"--plugin", TEST_EFFECT_PATH, "--seconds", "0.02", in, longer});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Audio out = readWav(longer);
    ASSERT_EQ(out.channels, 2);
    ASSERT_EQ(out.frames(), 960u);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        // Each mono sample must appear unchanged on both output channels.
        const float expected = i < input.frames() ? input.samples[i] : 0.0f;
        ASSERT_EQ(out.samples[2 * i], expected) << i;
        ASSERT_EQ(out.samples[2 * i + 1], expected) << i;
    }
    // 0.005 s at 48000 Hz cuts the output to 240 frames.
    run = runTool({"--plugin", TEST_EFFECT_PATH, "--seconds", "0.005", in, shorter});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(readWav(shorter).frames(), 240u);
}

TEST_F(RenderFixture, ListAndSummaryNameTheProgramsOfAnyModule) {
    // The test effect is not Zarnet: its list has no category column, and
    // its long name comes as the interface's limit cuts it.
    const std::string cut = std::string(kTestLongProgramName).substr(0, 24);
    ToolRun list = runTool({"--plugin", TEST_EFFECT_PATH, "--list"});
    ASSERT_EQ(list.exitCode, 0) << list.output;
    // One line per program, giving the index, a tab and the name.
    EXPECT_EQ(list.output, "0\tUnity\n1\tHalf Gain\n2\t" + cut + "\n");

    for (const auto& [options, summary] :
         {std::pair<std::vector<std::string>, std::string>{{}, "program 0 \"Unity\""},
          {{"--program", "half gain"}, "program 1 \"Half Gain\""},
          {{"--program", kTestLongProgramName}, "program 2 \"" + cut + "\""}}) {
        // Every case writes the same out.wav, with --force.
        std::vector<std::string> args = {"--plugin", TEST_EFFECT_PATH, "--seconds", "0.01", "--force"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(file("out.wav"));
        ToolRun run = runTool(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The summary begins with the output path, then the chosen program's index and name.
        EXPECT_NE(run.output.find(file("out.wav") + ": " + summary + ", peak "), std::string::npos)
            << run.output;
        // Even the cut long name raises no warning.
        EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    }
}

TEST_F(RenderFixture, Pcm24OutputAndClipCount) {
    const std::string in = file("loud.wav"), out = file("out24.wav");
    Audio loud;
    loud.rate = 44100;
    loud.channels = 2;
    for (int i = 0; i < 100; ++i) {
        // At gain 2, 0.9 becomes 1.8, so these 30 frames clip, while 0.1 and -0.2 stay in range.
        loud.samples.push_back(i < 30 ? 0.9f : 0.1f);  // 30 frames clip at gain 2
        loud.samples.push_back(-0.2f);
    }
    writeWav(in, loud);
    ToolRun run =
        runTool({"--plugin", TEST_EFFECT_PATH, "--param", "Gain=1", "--format", "pcm24", in, out});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("clipped 30,"), std::string::npos) << run.output;
    // The peak is measured before storing, so it shows 1.8 rather than the clipped value.
    EXPECT_NE(run.output.find("peak 1.8000"), std::string::npos) << run.output;
    Audio result = readWav(out);
    EXPECT_EQ(result.format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    EXPECT_EQ(result.frames(), 100u);
    // The right channel, -0.2 × 2 = -0.4, survives 24-bit storage to within 1e-6.
    EXPECT_NEAR(result.samples[1], -0.4f, 1e-6f);
    EXPECT_LE(result.samples[0], 1.0f);  // clipped when stored as integers
}

TEST_F(RenderFixture, DefaultPluginIsZarnetNextToTheTool) {
    // Only the tool and a module under that file name sit in the folder; run without --plugin, the
    // tool loads the module beside it.
    fs::copy_file(RENDER_TOOL_PATH, dir / "zarnet-render");
    fs::copy_file(TEST_EFFECT_PATH, dir / "Zarnet.so");
    ToolRun run = runTool({"--seconds", "0.01", file("out.wav")}, file("zarnet-render"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // 0.01 s at the default 44100 Hz is 441 frames.
    EXPECT_EQ(readWav(file("out.wav")).frames(), 441u);
}

TEST_F(RenderFixture, ErrorsAreReportedWithTheirExitCode) {
    const std::string in = file("in.wav"), out = file("out.wav");
    writeWav(in, inputSignal(2, 100));
    const std::string te = TEST_EFFECT_PATH;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Failures of files, loading or resampling exit with 1; problems in the command line exit with
    // 2.
    const Case cases[] = {
        {{"--plugin", te, file("missing.wav"), out}, 1, "reading " + file("missing.wav") + ": No such file"},
        {{"--plugin", te, "--program", "No Such Program", in, out},
         2,
         "--program: no program \"No Such Program\"; zarnet-render --list shows them"},
        {{"--plugin", te, "--program", "3", in, out}, 2, "out of range"},
        {{"--plugin", te, "--param", "Volume=0.5", in, out}, 2, "--param: no parameter \"Volume\""},
        {{"--plugin", te, "--param", "2=0.5", in, out}, 2, "out of range"},
        {{"--plugin", te, "--rate", "44100", in, out}, 1, "does not resample"},
        {{"--plugin", te, in, file("no/such/dir/out.wav")}, 1, "writing " + file("no/such/dir/out.wav")},
        {{"--plugin", te, in, file("./in.wav")}, 2, "is the input file"},
        {{"--plugin", file("none.so"), in, out}, 1, "cannot load plug-in"},
        {{"--plugin", in, in, out}, 1, "cannot load plug-in"},
        {{"--plugin", REFUSING_EFFECT_PATH, in, out}, 1, "refused to load"},
        {{"--plugin", te, "--bogus", in, out}, 2, "--bogus: unknown option"},
        {{"--plugin", te, "--block", "0", out}, 2, "--block"},
        {{"--plugin", te, "--param", "Gain", out}, 2, "N=VALUE"},
        {{"--plugin", te, "--param", "0=1.5", out}, 2, "the value 1.5 for parameter \"0\" is out of range: expected 0 to 1"},
        {{"--plugin", te, "--automate", "0=0.5", out}, 2, "--automate: expected K=V@SECONDS"},
        {{"--plugin", te, "--automate", "0=0.5@-1", out}, 2, "--automate: expected K=V@SECONDS"},
        {{"--plugin", te, "--automate", "Volume=0.5@1", in, out}, 2, "--automate: no parameter"},
        {{"--plugin", te, "--rate", "fast", out}, 2, "--rate"},
        {{"--plugin", te, "--seconds", "-1", out}, 2, "--seconds"},
        {{"--plugin", te, "--format", "mp3", out}, 2, "--format"},
        {{"--plugin", te}, 2, "no output file"},
        {{"--plugin", te, in, out, out}, 2, "too many files"},
        {{"--plugin"}, 2, "needs a value"},
        {{"--plugin", te, "--list", out}, 2, "give it no files"},
        {{"--plugin", file("none.so"), "--list"}, 1, "cannot load plug-in"},
    };
    for (const Case& c : cases) {
        ToolRun run = runTool(c.args);
        std::string line;
        // The arguments joined with spaces, so a failure message shows which case it was.
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(run.exitCode, c.exitCode) << line << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << line << "\n" << run.output;
        // No failed run may print a summary.
        EXPECT_EQ(run.output.find("peak"), std::string::npos) << line;
    }
    // --help counts as success and exits with 0.
    EXPECT_EQ(runTool({"--help"}).exitCode, 0);
}

}  // namespace
