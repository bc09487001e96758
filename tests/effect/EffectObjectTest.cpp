// Construction of the effect, the factory bank and its categories, the
// editor's accessors and opening addresses.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/effect/RecordingEditor.h"
#include "platform/mac/UrlOpener.h"
#include "tests/effect/EffectFixture.h"

namespace {

using EffectObject = EffectFixture;

// Checks the fields a host reads from the AEffect record right after construction: 354 programs, 7
// parameters, stereo in and out, and no latency.
TEST_F(EffectObject, FreshEffectPresentsItselfToTheHost) {
    AEffect* e = effect->getAeffect();
    EXPECT_EQ(e->magic, kEffectMagic);
    EXPECT_EQ(static_cast<uint32_t>(e->uniqueID), 0x5A726E70u);
    EXPECT_EQ(e->numPrograms, 354);
    EXPECT_EQ(e->numParams, 7);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->initialDelay, 0);
    // The fixture attaches an editor as the plug-in module does.
    EXPECT_EQ(e->flags, effFlagsCanReplacing | effFlagsProgramChunks | effFlagsHasEditor);
    // editorLink() must return the very RecordingEditor the fixture attached, converted to
    // ZrnEditorLink.
    EXPECT_EQ(effect->editorLink(), static_cast<ZrnEditorLink*>(&editorOf(*effect)));
}

// An effect built straight from the callback, with no editor attached, must still switch programs,
// light the clip indicator and render. The two negative opcodes it does not know are answered with
// 0.
TEST(EffectWithoutEditor, RunsAndSaysItHasNoEditor) {
    AZrn bare(testHostCallback);
    EXPECT_EQ(bare.getAeffect()->flags, effFlagsCanReplacing | effFlagsProgramChunks);
    EXPECT_EQ(bare.editorLink(), nullptr);
    bare.setClipIndicator();
    EXPECT_EQ(bare.switchProgram(5), 1);
    std::vector<float> in(64, 0.25f), outL(64), outR(64);
    renderBlock(bare, in.data(), in.data(), outL.data(), outR.data(), 64);
    EXPECT_EQ(bare.dispatcher(-13, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(bare.dispatcher(-2, 1, 1, nullptr, 0.0f), 0);
}

// The C library's generator belongs to the host and every plug-in in the
// process: making effects, randomising sliders and saving chunks never seed
// or draw from it.
TEST(EffectRandomness, LeavesTheProcessWideGeneratorAlone) {
    // The same seed gives the same eight draws. Any rand() or srand() call inside the effects
    // would therefore make the second sequence differ from the first.
    std::srand(4321);
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(std::rand());

    std::srand(4321);
    {
        AZrn first(testHostCallback);
        AZrn second(testHostCallback);
        for (AZrn* e : {&first, &second}) {
            e->randomizeSliders();
            void* data = nullptr;
            // Both chunk kinds are saved, true for a single program and false for the whole bank,
            // and each must report a positive size.
            EXPECT_GT(e->getChunk(&data, true), 0);
            EXPECT_GT(e->getChunk(&data, false), 0);
        }
    }
    std::vector<int> after;
    for (int i = 0; i < 8; ++i) after.push_back(std::rand());
    EXPECT_EQ(after, expected);
}

// Each instance draws its own numbers: the chunk's random byte keeps its
// fixed zero bits and still varies from save to save.
TEST(EffectRandomness, ChunkRandomByteVariesWithinItsMask) {
    AZrn e(testHostCallback);
    unsigned seen = 0;
    for (int i = 0; i < 64; ++i) {
        void* data = nullptr;
        ASSERT_EQ(e.getChunk(&data, true), kProgramChunkSize);
        const uint8_t b = static_cast<const uint8_t*>(data)[offsetof(ZrnChunkHeader, randomByte)];
        // Only bits set in 0xB7 may be 1, so bits 3 and 6 must stay 0.
        EXPECT_EQ(b & ~0xB7, 0);
        // The low three bits pick one of eight flags. Seeing two or more of them over 64 saves
        // shows the byte varies; for example, bytes 0x05 and 0x82 set flags 5 and 2.
        seen |= 1u << (b & 7);
    }
    EXPECT_GT(__builtin_popcount(seen), 1) << "the random byte never changed";
}

TEST_F(EffectObject, FreshEffectHasProgramZeroLoaded) {
    EXPECT_EQ(effect->getProgramIndex(), 0);
    EXPECT_EQ(effect->dispatcher(effGetProgram, 0, 0, nullptr, 0.0f), 0);
    // The current preset pointer must be the first record of the programs array itself, not a copy
    // of it.
    EXPECT_EQ(effect->getCurrentPreset(), effect->getPrograms());
    EXPECT_EQ(effect->getLearnSlot(), -1);
    EXPECT_FALSE(effect->isLearnModeOn());
    EXPECT_FALSE(effect->isTempoSyncOn());
    EXPECT_EQ(effect->getCurrentCategory(), 0);
}

TEST_F(EffectObject, CategoriesCoverTheBankInOrder) {
    const struct {
        const char* name;
        int32_t first;
    } expected[kNumCategories] = {
        {"Assorted FX", 0},      {"Chorus", 22},           {"Delay", 30},
        {"Envelope Follower", 54}, {"Feedback", 67},       {"Filter Effects", 78},
        {"Filter Utilities", 105}, {"Flanger", 121},       {"FM", 140},
        {"Granular", 146},       {"Limiter", 164},         {"Modular Synth", 165},
        {"Multitap", 174},       {"Pan Effects", 189},     {"Pitch Shift", 214},
        {"Pitch Sweep", 236},    {"Pitch Track", 247},     {"Random", 258},
        {"Test Tones", 266},     {"Third Party", 274},     {"Tremolo", 293},
        {"User Presets", 301},   {"Utilities", 326},       {"Vibrato", 346}};
    const ZrnCategory* categories = effect->getCategories();
    // next holds the program just past the previous category, so each category must start where
    // the last one ended, with no gap and no overlap. For example, Assorted FX starts at 0 with 22
    // programs, so Chorus must start at 22.
    int32_t next = 0;
    for (int k = 0; k < kNumCategories; ++k) {
        EXPECT_STREQ(categories[k].name, expected[k].name);
        EXPECT_EQ(categories[k].first, expected[k].first) << expected[k].name;
        EXPECT_EQ(categories[k].first, next) << expected[k].name;
        next = categories[k].first + categories[k].count;
    }
    // Vibrato starts at 346, so it must hold 8 programs for the bank to end at exactly 354.
    EXPECT_EQ(next, 354);
}

TEST_F(EffectObject, CurrentCategoryFollowsTheProgram) {
    const struct {
        int32_t program;
        int32_t category;
    } cases[] = {{353, 23}, {164, 10}, {146, 9}, {145, 8}, {165, 11}, {21, 0}, {22, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(effect->switchProgram(c.program), 1);
        EXPECT_EQ(effect->getCurrentCategory(), c.category) << c.program;
    }
}

TEST_F(EffectObject, CaptionsOfFreeSlidersAreEmpty) {
    const ZrnPreset* programs = effect->getPrograms();
    for (int i = 0; i < kNumPrograms; ++i) {
        for (int s = 0; s < kNumSliders; ++s) {
            // In every one of the 354 programs, a slider whose first marked entry is 0 must carry
            // an empty caption.
            if (programs[i].panel.marked[s][0] == 0) {
                ASSERT_EQ(programs[i].panel.kDescS[s][0], 0) << "program " << i << " slider " << s;
            }
        }
    }
}

TEST_F(EffectObject, DefaultRecordPassesTheLeftInput) {
    ZrnPreset p{};
    std::memset(p.nameSav, 'x', 5);
    // nameSav keeps its 'x' bytes afterwards, so initPreset leaves the name to its caller.
    effect->initPreset(&p, 2);
    EXPECT_EQ(p.flags, 0x300);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.ZrnID, 314159265);
    EXPECT_EQ(p.oscOn[0], 1);
    EXPECT_EQ(p.oscOn[1], 0);
    EXPECT_EQ(p.dest[7][0], 0);
    EXPECT_EQ(p.chanOutBtn[0][1], 1);
    EXPECT_EQ(p.pitchTrackInt[0], 1764.0f);
    EXPECT_EQ(p.nameSav[0], 'x');  // untouched
    for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(p.panel.marked[s][0], 0);
}

TEST_F(EffectObject, ClipIndicatorReachesTheEditor) {
    RecordingEditor* editor = &editorOf(*effect);
    effect->setClipIndicator();
    // Lighting and clearing reach both the engine's flag and the editor, which records the last
    // value posted to it.
    EXPECT_EQ(effect->getEngine()->clipIndicatorOn, 1);
    EXPECT_EQ(editor->postedClipLight(), 1);
    effect->getEngine()->clipped = 1;
    // resetClipIndicator also clears the engine's clipped flag that was set by hand just above.
    effect->resetClipIndicator();
    EXPECT_EQ(effect->getEngine()->clipIndicatorOn, 0);
    EXPECT_EQ(effect->getEngine()->clipped, 0);
    EXPECT_EQ(editor->postedClipLight(), 0);
}

// ---- addresses -------------------------------------------------------------------

std::vector<std::string>& openedUrls() {
    // A static list, so the launcher, a plain function pointer with no capture, can append to it.
    static std::vector<std::string> urls;
    return urls;
}

int32_t recordingLauncher(const char* url) {
    // Records the address instead of opening anything and reports 0, so every accepted address
    // shows up here in order.
    openedUrls().push_back(url);
    return 0;
}

struct OpenUrl : ::testing::Test {
    void SetUp() override {
        openedUrls().clear();
        // setUrlLauncher returns the launcher it replaces. It is kept and restored in TearDown, so
        // later tests run with the launcher they had.
        previous = mac::setUrlLauncher(recordingLauncher);
    }
    void TearDown() override { mac::setUrlLauncher(previous); }
    mac::UrlLauncher previous = nullptr;
};

TEST_F(OpenUrl, OnlyWebAddressesAndLocalPagesAreHandedOn) {
    // A null address gives 3 and each rejected one gives -4960. None of them reaches the launcher,
    // as the empty list below confirms.
    EXPECT_EQ(openURL(nullptr), 3);
    for (const char* bad : {"", "ftp://example.org", "file:///nowhere/zarnet.md", "file:///bin/sh", "http://",
                            "https:///path", "javascript:alert(1)", "http://a b",
                            "http://x\n--help", "-http://x", "mailto:someone@example.org"}) {
        EXPECT_EQ(openURL(bad), -4960) << bad;
    }
    // kMaxUrlLength letters after the scheme make the address longer than kMaxUrlLength.
    std::string huge = "http://" + std::string(mac::kMaxUrlLength, 'a');
    EXPECT_EQ(openURL(huge.c_str()), -4960);
    EXPECT_TRUE(openedUrls().empty());

    const std::filesystem::path page =
        std::filesystem::temp_directory_path() / ("zarnet page " + std::to_string(::getpid()) + ".md");
    std::ofstream(page) << "Zarnet\n";
    const std::string pageUrl = mac::fileUrlOf(page.c_str());
    EXPECT_EQ(openURL("https://example.org/zarnet?x=1&y=2"), 0);
    // The scheme is matched regardless of case, and the address is handed on unchanged.
    EXPECT_EQ(openURL("HTTP://Example.org"), 0);
    EXPECT_EQ(openURL(pageUrl.c_str()), 0);
    std::filesystem::remove(page);
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{"https://example.org/zarnet?x=1&y=2",
                                                      "HTTP://Example.org", pageUrl}));
}

TEST_F(OpenUrl, LauncherErrorsAreAnswered) {
    // A launcher that fails with 2 makes openURL return that same 2 to its caller.
    mac::setUrlLauncher([](const char*) -> int32_t { return 2; });
    EXPECT_EQ(openURL("http://example.org"), 2);
}

}  // namespace
