// The module's own effect hosted in-process as a Pro Tools instance hosts
// it: made by the module's effect maker, driven through VstInterface, its
// host requests answered by VstCallBack for a recording process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "patch/ZrnChunkHeader.h"
#include "platform/vst/aeffeditor.h"
#include "platform/vst/audioeffect.h"
#include "protools/VstCallBack.h"
#include "protools/VstInterface.h"
#include "tests/protools/ProToolsDoubles.h"

namespace {

// The module's effect maker, keeping the record it made so that a test can
// reach the effect object the way the effect's editor does.
AEffect* lastMade = nullptr;
AEffect* makeAndKeep(audioMasterCallback audioMaster) {
    lastMade = makeModuleEffect(audioMaster);
    return lastMade;
}

class HostedZarnet : public ::testing::Test {
protected:
    void SetUp() override {
        process.sampleRate = 48000;
        ASSERT_EQ(iface->CreateEffect(callBack.get()), 0);
        ASSERT_NE(lastMade, nullptr);
        ASSERT_EQ(iface->Dispatch(0, effOpen, 0, 0, nullptr, 0.0f), 0);
        iface->Dispatch(0, effMainsChanged, 0, 1, nullptr, 0.0f);
        process.setRequests.clear();
    }
    AudioEffect* effectObject() { return static_cast<AudioEffect*>(lastMade->object); }

    RecordingProcess process;
    std::unique_ptr<VstCallBack> callBack = std::make_unique<VstCallBack>(&process);
    std::unique_ptr<VstInterface> iface =
        std::make_unique<VstInterface>(VstEffectSource{&makeAndKeep, &drawModuleEditorPicture});
};

TEST(HostedZarnetMaker, TheDefaultMakerBuildsTheModulesEffect) {
    RecordingProcess process;
    VstCallBack callBack(&process);
    VstInterface iface;
    ASSERT_EQ(iface.CreateEffect(&callBack), 0);
    EXPECT_EQ(static_cast<uint32_t>(iface.GetUniqueID()), kZarnetUniqueID);
}

TEST_F(HostedZarnet, IsTheModulesEffectWithItsSevenParameters) {
    EXPECT_EQ(iface->GetNumParams(), 7);
    EXPECT_EQ(static_cast<uint32_t>(iface->GetUniqueID()), kZarnetUniqueID);
    for (int i = 0; i < 7; ++i) {
        const float v = iface->GetParameter(i);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST_F(HostedZarnet, PrivateRequestsReachTheEffectsOwnOpcodes) {
    // Slider value text: private 11 is the effect's -11, which hands back
    // its own text; sent as a public opcode, 11 would be a block size.
    char* text = nullptr;
    EXPECT_EQ(iface->Dispatch(1, 11, 0, 0, &text, 0.5f), 0);
    ASSERT_NE(text, nullptr);
    const std::string shown(text);
    ASSERT_FALSE(shown.empty());
    const auto dot = shown.find('.');
    ASSERT_NE(dot, std::string::npos) << shown;
    EXPECT_EQ(shown.size() - dot - 1, 2u) << shown;  // two decimals
    char* label = nullptr;
    EXPECT_EQ(iface->Dispatch(1, 12, 0, 0, &label, 0.0f), 0);
    EXPECT_NE(label, nullptr);
}

TEST_F(HostedZarnet, EditorRectangleIsTheEditors) {
    ERect* rect = iface->GetEditorRect();
    ASSERT_NE(rect, nullptr);
    EXPECT_GT(rect->right - rect->left, 0);
    EXPECT_GT(rect->bottom - rect->top, 0);
    EXPECT_EQ(iface->GetEditorRect(), rect);  // the editor keeps one rectangle
}

// The module's picture function takes the host's buffer only when it is
// usable; the editor then opens headless and fills the buffer's width.
TEST_F(HostedZarnet, TheEditorsPictureTakesOnlyAUsableBuffer) {
    std::vector<uint32_t> buffer(4 * 3, 0u);
    const struct {
        const char* what;
        uint32_t* pixels;
        int32_t width, height, stride;
    } refused[] = {
        {"no pixels", nullptr, 4, 3, 4},
        {"no width", buffer.data(), 0, 3, 4},
        {"no height", buffer.data(), 4, 0, 4},
        {"negative size", buffer.data(), -4, 3, 4},
        {"rows narrower than the width", buffer.data(), 4, 3, 3},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(drawModuleEditorPicture(lastMade, c.pixels, c.width, c.height, c.stride)) << c.what;
    EXPECT_FALSE(drawModuleEditorPicture(nullptr, buffer.data(), 4, 3, 4));
    for (uint32_t word : buffer) EXPECT_EQ(word, 0u);
    EXPECT_FALSE(effectObject()->getEditor()->isOpen());

    EXPECT_TRUE(drawModuleEditorPicture(lastMade, buffer.data(), 3, 3, 4));
    EXPECT_TRUE(effectObject()->getEditor()->isOpen());
    EXPECT_NE(buffer[0], 0u);
    EXPECT_EQ(buffer[3], 0u);  // beyond the width, inside the stride
}

TEST_F(HostedZarnet, EditorAutomationMovesTheHostControl) {
    // A slider moved in the effect's editor is automated to the host.
    effectObject()->setParameterAutomated(0, 0.5f);
    ASSERT_EQ(process.setRequests.size(), 1u);
    EXPECT_EQ(process.setRequests[0], std::make_pair(2, 0));
}

TEST_F(HostedZarnet, RestoredBankRefreshesEveryParameterControl) {
    void* data = nullptr;
    const VstIntPtr length = iface->Dispatch(0, effGetChunk, 0, 0, &data, 0.0f);
    ASSERT_GT(length, 0);
    ASSERT_NE(data, nullptr);
    std::vector<unsigned char> bank(static_cast<const unsigned char*>(data),
                                    static_cast<const unsigned char*>(data) + length);
    // The effect tells the host to refresh its display after the restore:
    // controls 2 to 8 follow the effect's parameters.
    ASSERT_EQ(iface->Dispatch(0, effSetChunk, 0, length, bank.data(), 0.0f), 1);
    // (The effect may refresh more than once; each refresh covers all seven.)
    ASSERT_GE(process.setRequests.size(), 7u);
    ASSERT_EQ(process.setRequests.size() % 7, 0u);
    for (size_t r = 0; r < process.setRequests.size(); ++r) {
        const int i = static_cast<int>(r % 7);
        EXPECT_EQ(process.setRequests[r].first, i + 2);
        EXPECT_EQ(process.setRequests[r].second,
                  process.ControlValueForParameter(iface->GetParameter(i)));
    }
}

TEST_F(HostedZarnet, TimeAndRateComeFromTheProcess) {
    process.tempo = 97;
    float in[2][64] = {}, out[2][64] = {};
    float* ins[2] = {in[0], nullptr};
    float* outs[2] = {out[0], nullptr};
    iface->ProcessReplacing(ins, outs, 64);
    EXPECT_GE(process.tempoRequests, 1);  // the effect reads the tempo every block

    // A rate request is answered by telling the effect the process's rate.
    process.sampleRate = 88200;
    EXPECT_EQ(VstCallBack::AudioMaster(lastMade, audioMasterGetSampleRate, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(effectObject()->getSampleRate(), 88200.0f);
}

TEST_F(HostedZarnet, ClosingDeletesTheEffect) {
    // Under the sanitizer build a leaked effect or editor, or a double
    // delete of the editor's rectangle, fails this test.
    iface->GetEditorRect();
    iface.reset();
    callBack.reset();
}

}  // namespace
