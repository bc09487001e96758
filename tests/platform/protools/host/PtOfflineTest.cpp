// The simulated host's offline driver rendering a signal through the test
// module's AudioSuite process, pass by pass.
#include "platform/protools/host/PtOffline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/module/TestGroupIds.h"

namespace {

using protools::host::OfflineDriver;
using protools::host::OfflineOptions;
using protools::host::PtModule;
namespace calls = protools::host::calls;

// Each test gets a freshly loaded test-group module with one AudioSuite process; the process is
// deleted in TearDown with the same type ID it was created with.
class PtOffline : public testing::Test {
protected:
    void SetUp() override {
        // Clears PtModule's static script so requests recorded by earlier tests do not carry into
        // this one.
        PtModule::clearScript();
        protools::host::PtHostOptions options;
        options.frameworksFolder = ZARNET_SIM_DIR;
        std::string error;
        module = PtModule::load(TEST_GROUP_MODULE, options, &error);
        // A failed ASSERT in SetUp ends setup early; with module null, TearDown skips
        // deleteProcess.
        ASSERT_NE(module, nullptr) << error;
        ASSERT_EQ(module->createProcess(kTestGroupAudioSuiteTypeID, &process), 0);
    }
    void TearDown() override {
        if (module) {
            EXPECT_EQ(module->deleteProcess(kTestGroupAudioSuiteTypeID, process), 0);
        }
        PtModule::clearScript();
    }
    // Two channels of `frames` samples, different in every sample.
    static std::vector<std::vector<float>> signal(size_t frames) {
        std::vector<std::vector<float>> channels(2, std::vector<float>(frames));
        for (size_t i = 0; i < frames; ++i) {
            // Channel 0 is a ramp that repeats every 1000 frames: i = 0 gives -0.5 and i = 999
            // gives 0.499.
            channels[0][i] = static_cast<float>(i % 1000) / 1000.0f - 0.5f;
            // Channel 1 is an affine map of channel 0, so -0.5 becomes 0.25 and the two channels
            // never share a sample value.
            channels[1][i] = -0.25f * channels[0][i] + 0.125f;
        }
        return channels;
    }

    std::unique_ptr<PtModule> module;
    int32_t process = 0;
};

TEST_F(PtOffline, TheModulesGainRendersAWholeSignalInPasses) {
    OfflineOptions options;
    // 10000 frames at 4096 per pass take three passes: 4096, 4096, then 1808.
    options.passFrames = 4096;
    options.setting1 = 44100;
    options.setting2 = -3;
    OfflineDriver driver(*module, kTestGroupAudioSuiteTypeID, process, options);
    ASSERT_EQ(driver.connect(), 0);
    ASSERT_EQ(driver.inputCount(), 2);
    ASSERT_EQ(driver.outputCount(), 2);
    for (int32_t k = 0; k < 2; ++k) {   // selector 101 copied input 1's settings
        EXPECT_EQ(driver.outputRecord(k).setting1, 44100) << k;
        EXPECT_EQ(driver.outputRecord(k).setting2, -3) << k;
    }

    const auto input = signal(10000);
    std::vector<std::vector<float>> output;
    ASSERT_EQ(driver.render(input, output), 0);
    EXPECT_EQ(driver.passes(), 3);   // 4096, 4096, 1808
    EXPECT_EQ(driver.runningCount(), 10000);
    // After the last pass the driver has taken all of input 1's frames, leaving its record at
    // zero.
    EXPECT_EQ(driver.inputRecord(1).frames, 0);   // consumed
    EXPECT_EQ(driver.outputRecord(1).frames, 1808);
    ASSERT_EQ(output.size(), 2u);
    const float gain = 0.5f;   // level A (control 2) at its default
    for (size_t c = 0; c < 2; ++c) {
        ASSERT_EQ(output[c].size(), 10000u);
        for (size_t i = 0; i < output[c].size(); ++i) {
            // Exact float equality holds because scaling by 0.5 only changes the exponent.
            ASSERT_EQ(output[c][i], gain * input[c][i]) << c << " " << i;
        }
    }
    // Level A at its top: the next render passes the signal through.
    const auto id = static_cast<uint32_t>(process);
    // 0x7FFFFFFF is the largest int32, the top of control 2's range, which gives a gain of one.
    ASSERT_EQ(module->call<calls::ApplyControlValue>(kTestGroupAudioSuiteTypeID, id, 2, 0x7FFFFFFF), 0);
    ASSERT_EQ(driver.render(input, output), 0);
    // The same output vector is reused; the driver replaces its contents on this render.
    EXPECT_EQ(output, input);

    EXPECT_EQ(driver.disconnect(), 0);
    uint8_t connected = 1;
    // connected starts at 1, so reading 0 shows the call wrote the flag.
    EXPECT_EQ(module->call<calls::IsInputConnected>(kTestGroupAudioSuiteTypeID, id, 1, &connected), 0);
    EXPECT_EQ(connected, 0);
}

TEST_F(PtOffline, APassThatRendersNothingOrAMismatchedSignalStops) {
    OfflineDriver driver(*module, kTestGroupAudioSuiteTypeID, process);
    std::vector<std::vector<float>> output;
    // Rendering before connect() is refused as a bad signal, not as a stall.
    EXPECT_EQ(driver.render(signal(16), output), protools::host::kOfflineBadSignal);   // not connected
    ASSERT_EQ(driver.connect(), 0);
    // One channel is refused against the process's two inputs; the next call is refused because
    // its channels differ in length.
    EXPECT_EQ(driver.render({std::vector<float>(16)}, output), protools::host::kOfflineBadSignal);
    EXPECT_EQ(driver.render({std::vector<float>(16), std::vector<float>(15)}, output),
              protools::host::kOfflineBadSignal);
    // An empty signal succeeds without running a single pass.
    EXPECT_EQ(driver.render(signal(0), output), 0);
    EXPECT_EQ(driver.passes(), 0);

    // Without output 1 the process renders no frames: the driver gives up
    // after one pass instead of asking forever.
    ASSERT_EQ(module->call<calls::DisconnectOutput>(kTestGroupAudioSuiteTypeID, static_cast<uint32_t>(process), 1),
              0);
    // The driver stops after a pass that renders no frames and reports a stall rather than
    // retrying.
    EXPECT_EQ(driver.render(signal(100), output), protools::host::kOfflineStalled);
    EXPECT_EQ(driver.passes(), 1);
}

}  // namespace
