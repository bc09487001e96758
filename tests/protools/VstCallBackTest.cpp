/*
 * Checks VstCallBack::AudioMaster, the host function an effect calls, which finds its VstCallBack
 * through the effect record's user field. Identity requests answer whether or not a record or
 * callback is present, while requests that need the process answer 0 until the callback is
 * attached. Once attached, automation and edit gestures map parameter n to control n + 2. The time
 * request reports the process's rate and any tempo, a sample rate request becomes effSetSampleRate
 * sent to the effect, and a display update resets each parameter's control. Every other opcode
 * answers 0 and does nothing.
 */
#include "protools/VstCallBack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/protools/ProToolsDoubles.h"

namespace {

// A callback serving a recording process, attached to a recording effect as
// VstInterface::CreateEffect attaches it.
class CallBackFixture : public ::testing::Test {
protected:
    // AudioMaster is static, so putting the callback in the record's user field is what lets it
    // find the callback; tests that clear the field see the unattached answers.
    void SetUp() override { effect.record.user = &callBack; }

    // Sends a request as the recording effect would, with zero defaults so each test names only
    // what it varies.
    VstIntPtr ask(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                  float opt = 0.0f) {
        return VstCallBack::AudioMaster(&effect.record, opcode, index, value, ptr, opt);
    }
    const VstTimeInfo* time() {
        // The callback answers with the address of its time record as the integer result, read
        // back here as a pointer.
        return reinterpret_cast<const VstTimeInfo*>(ask(audioMasterGetTime, 0, 0xE00));
    }

    // Declared in this order so the effect and process exist before the callback that refers to
    // the process is built, and are destroyed after it.
    RecordingEffect effect;
    RecordingProcess process;
    VstCallBack callBack{&process};
};

TEST_F(CallBackFixture, IdentityIsAnsweredWithOrWithoutAnAttachedCallBack) {
    // Runs once with the effect's record and once with no record, clearing user each time, so
    // these answers depend on neither.
    for (AEffect* e : {&effect.record, static_cast<AEffect*>(nullptr)}) {
        effect.record.user = nullptr;
        EXPECT_EQ(VstCallBack::AudioMaster(e, audioMasterVersion, 0, 0, nullptr, 0.0f), 7);
        EXPECT_EQ(VstCallBack::AudioMaster(e, audioMasterCurrentId, 0, 0, nullptr, 0.0f),
                  0x4B564D42);
        char vendor[kVstMaxVendorStrLen];
        std::memset(vendor, 'x', sizeof vendor);
        EXPECT_EQ(VstCallBack::AudioMaster(e, audioMasterGetVendorString, 0, 0, vendor, 0.0f), 0);
        // The buffer is first filled with 'x'. 22 bytes cover the 21 characters and the
        // terminator, and the untouched byte after them shows nothing past the terminator is
        // written.
        EXPECT_EQ(std::memcmp(vendor, "Orvelbox Rtas Wrapper", 22), 0);  // with its zero byte
        EXPECT_EQ(vendor[22], 'x');
        // With no buffer the request still answers 0.
        EXPECT_EQ(VstCallBack::AudioMaster(e, audioMasterGetVendorString, 0, 0, nullptr, 0.0f), 0);
    }
}

TEST_F(CallBackFixture, ProcessRequestsAnswerZeroUntilTheCallBackIsAttached) {
    // As while the effect is still being built: its record has no user yet.
    effect.record.user = nullptr;
    // Each of these needs the process or the effect, and each answers 0 when user is null, both
    // for this record and for no record at all.
    for (VstInt32 op : std::initializer_list<VstInt32>{audioMasterAutomate, audioMasterGetTime, audioMasterSizeWindow,
                        audioMasterGetSampleRate, audioMasterUpdateDisplay, audioMasterBeginEdit,
                        audioMasterEndEdit}) {
        EXPECT_EQ(ask(op, 0, 0, nullptr, 0.5f), 0) << op;
        EXPECT_EQ(VstCallBack::AudioMaster(nullptr, op, 0, 0, nullptr, 0.5f), 0) << op;
    }
    EXPECT_TRUE(effect.requests.empty());
    EXPECT_TRUE(process.setRequests.empty());
    EXPECT_EQ(process.tempoRequests, 0);
}

TEST_F(CallBackFixture, AutomationSetsTheControlTwoAboveTheParameter) {
    EXPECT_EQ(ask(audioMasterAutomate, 0, 0, nullptr, 0.5f), 0);
    EXPECT_EQ(ask(audioMasterAutomate, 6, 0, nullptr, 1.0f), 0);
    EXPECT_EQ(ask(audioMasterAutomate, 3, 0, nullptr, 0.0f), 0);
    // 0.5 maps to 0: 0.5 × 4294967295 − 2147483648 + 0.5 = 0 after flooring; 1.0 maps to
    // INT32_MAX. Parameter 0 lands on control 2 and parameter 6 on control 8.
    EXPECT_EQ(process.controls[2], 0);
    EXPECT_EQ(process.controls[8], INT32_MAX);
    EXPECT_EQ(process.controls[5], INT32_MIN);

    // Parameter 7 would be control 9, which this process does not have: the
    // process's guard drops it and the answer is still 0.
    process.setRequests.clear();
    EXPECT_EQ(ask(audioMasterAutomate, 7, 0, nullptr, 0.3f), 0);
    ASSERT_EQ(process.setRequests.size(), 1u);
    EXPECT_EQ(process.setRequests[0].first, 9);

    // A negative index never reaches the bypass or below; NaN has no value.
    process.setRequests.clear();
    // Neither −1 nor INT32_MAX produces a set request; INT32_MAX plus two would not fit an int32.
    EXPECT_EQ(ask(audioMasterAutomate, -1, 0, nullptr, 1.0f), 0);
    EXPECT_EQ(ask(audioMasterAutomate, INT32_MAX, 0, nullptr, 1.0f), 0);
    EXPECT_EQ(ask(audioMasterAutomate, 0, 0, nullptr, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_TRUE(process.setRequests.empty());
    EXPECT_EQ(process.controls[1], INT32_MIN);
}

TEST_F(CallBackFixture, EditGesturesTouchAndReleaseTheControl) {
    // Gestures shift by two as automation does: parameter 3 is control 5, while −2 would be
    // control 0 and is not passed on.
    EXPECT_EQ(ask(audioMasterBeginEdit, 3), 0);
    EXPECT_EQ(ask(audioMasterEndEdit, 3), 0);
    EXPECT_EQ(ask(audioMasterBeginEdit, -2), 0);
    EXPECT_EQ(process.touched, std::vector<int32_t>{5});
    EXPECT_EQ(process.released, std::vector<int32_t>{5});
}

TEST_F(CallBackFixture, TimeCarriesTheRateAndOnlyAReportedTempo) {
    process.sampleRate = 48000;
    // With no tempo reported, only the sample rate is set and every other byte, flags included, is
    // zero.
    const VstTimeInfo* info = time();
    ASSERT_NE(info, nullptr);
    VstTimeInfo expected;
    std::memset(&expected, 0, sizeof expected);
    expected.sampleRate = 48000.0;
    EXPECT_EQ(std::memcmp(info, &expected, sizeof expected), 0);

    process.tempo = 120;
    info = time();
    expected.tempo = 120.0;
    expected.flags = kVstTempoValid;
    // A reported tempo sets both the tempo and the flag, checked here by name and as 0x400; the
    // sample position stays zero.
    EXPECT_EQ(info->flags, 0x400);
    EXPECT_EQ(info->samplePos, 0.0);
    EXPECT_EQ(std::memcmp(info, &expected, sizeof expected), 0);

    // Each request starts afresh: a tempo that goes away is not kept.
    process.tempo = 0;
    info = time();
    EXPECT_EQ(info->flags, 0);
    EXPECT_EQ(info->tempo, 0.0);
    // Each time request asks the process for its tempo exactly once.
    EXPECT_EQ(process.tempoRequests, 3);
}

TEST(VstCallBackWithoutProcess, TimeIsAllZeroAndRateRequestsKeepTheirRate) {
    RecordingEffect effect;
    VstCallBack callBack(nullptr);
    effect.record.user = &callBack;
    // A callback without a process still answers with a time record, every byte of which is zero.
    auto* info = reinterpret_cast<const unsigned char*>(
        VstCallBack::AudioMaster(&effect.record, audioMasterGetTime, 0, 0, nullptr, 0.0f));
    ASSERT_NE(info, nullptr);
    for (size_t i = 0; i < sizeof(VstTimeInfo); ++i) EXPECT_EQ(info[i], 0) << i;

    // With no process, the rate sent to the effect is the request's own opt, delivered as
    // effSetSampleRate.
    EXPECT_EQ(VstCallBack::AudioMaster(&effect.record, audioMasterGetSampleRate, 0, 0, nullptr,
                                       22050.0f),
              0);
    ASSERT_EQ(effect.requests.size(), 1u);
    EXPECT_EQ(effect.requests[0].opcode, effSetSampleRate);
    EXPECT_EQ(effect.requests[0].opt, 22050.0f);
    // Automation without a process has no control to set; the test only requires that the call
    // returns.
    VstCallBack::AudioMaster(&effect.record, audioMasterAutomate, 0, 0, nullptr, 0.5f);
}

TEST_F(CallBackFixture, SampleRateRequestTellsTheEffectInsteadOfAnswering) {
    process.sampleRate = 96000;
    effect.answer = 1;
    // The request's index, value, pointer and opt are not passed on. The effect is sent the
    // process's rate, and the callback answers 0 rather than the effect's 1.
    EXPECT_EQ(ask(audioMasterGetSampleRate, 5, 6, &effect, 1.0f), 0);
    ASSERT_EQ(effect.requests.size(), 1u);
    const RecordedRequest& r = effect.requests[0];
    EXPECT_EQ(r.opcode, effSetSampleRate);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.ptr, nullptr);
    EXPECT_EQ(r.opt, 96000.0f);
}

TEST_F(CallBackFixture, DisplayUpdateSetsEveryParameterControl) {
    effect.record.numParams = 3;  // values 0, 0.25, 1
    // Each parameter is read from the effect and set on the control two above it. For 0.25:
    // 1073741823.75 − 2147483648 + 0.5 floors to −1073741824.
    EXPECT_EQ(ask(audioMasterUpdateDisplay), 0);
    ASSERT_EQ(process.setRequests.size(), 3u);
    EXPECT_EQ(process.setRequests[0], std::make_pair(2, INT32_MIN));
    EXPECT_EQ(process.setRequests[1], std::make_pair(3, -1073741824));
    EXPECT_EQ(process.setRequests[2], std::make_pair(4, INT32_MAX));

    // A negative count reads no parameters.
    effect.record.numParams = -4;
    process.setRequests.clear();
    EXPECT_EQ(ask(audioMasterUpdateDisplay), 0);
    EXPECT_TRUE(process.setRequests.empty());
}

TEST_F(CallBackFixture, EveryOtherRequestAnswersZeroAndDoesNothing) {
    // Known requests without handling, and unknown opcodes such as 1000 and −1, answer 0 and touch
    // neither the effect nor the process.
    for (VstInt32 op : std::initializer_list<VstInt32>{audioMasterIdle, audioMasterSizeWindow, audioMasterWantMidi,
                        audioMasterProcessEvents, audioMasterGetBlockSize, audioMasterCanDo,
                        audioMasterGetProductString, audioMasterOpenFileSelector, 1000, -1}) {
        EXPECT_EQ(ask(op, 1, 640, nullptr, 0.5f), 0) << op;
    }
    EXPECT_TRUE(effect.requests.empty());
    EXPECT_TRUE(process.setRequests.empty());
    EXPECT_TRUE(process.touched.empty());
    EXPECT_EQ(process.tempoRequests, 0);
}

}  // namespace
