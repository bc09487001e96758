// What a host's block size changes, as the README tells it, on program 23
// "Simple Chorus": the same samples at blocks of 256 and 8192 frames from a
// program change on, until its "Delay Time ms" slider moves. The move
// crossfades the row's delay across the block it lands in, so a longer
// block makes a longer crossfade: the two renders part, and agree again
// once the chorus's feedback has let the difference go.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/vst/ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Interleaved stereo samples of a WAV file, empty when it cannot be read.
std::vector<float> readFrames(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * info.channels);
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return info.channels == 2 ? samples : std::vector<float>{};
}

struct BlockSize : ::testing::Test {
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zarnet-block-size-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Program 23 at `block` frames, with any extra options.
    std::vector<float> render(int block, const std::vector<std::string>& extra = {}) {
        const std::string out = (dir / ("out-" + std::to_string(++renders) + ".wav")).string();
        std::vector<std::string> args{"--plugin", ZARNET_BUNDLE_PATH, "--program", "23", "--block",
                                      std::to_string(block)};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(out);
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return readFrames(out);
    }
    fs::path dir;
    int renders = 0;
};

// Largest difference between the two renders over frames [from, to).
float largestDifference(const std::vector<float>& a, const std::vector<float>& b, std::size_t from,
                        std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = 2 * from; i < 2 * to && i < a.size() && i < b.size(); ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

TEST_F(BlockSize, ASliderMovingADelayTimeCrossfadesOverTheBlockItLandsIn) {
    const std::size_t frames = 4 * 44100;
    const std::vector<float> plain256 = render(256), plain8192 = render(8192);
    ASSERT_EQ(plain256.size(), 2 * frames);
    EXPECT_EQ(plain256, plain8192) << "without a slider move the block size changes nothing";

    // Frame 40960 is a block boundary of both sizes (0.9287 s rounds up to it).
    const std::vector<std::string> move{"--automate", "2=0.9@0.9287"};
    const std::vector<float> moved256 = render(256, move), moved8192 = render(8192, move);
    ASSERT_EQ(moved256.size(), 2 * frames);
    ASSERT_EQ(moved8192.size(), 2 * frames);
    EXPECT_EQ(largestDifference(moved256, moved8192, 0, 40960), 0.0f) << "alike up to the move";
    const float during = largestDifference(moved256, moved8192, 40960, 2 * 44100);
    EXPECT_GT(during, 0.2f);
    EXPECT_LT(during, 0.26f);  // the README says "up to about 0.23"
    EXPECT_EQ(largestDifference(moved256, moved8192, 2 * 44100, frames), 0.0f) << "alike again from 2 s on";
}

}  // namespace
