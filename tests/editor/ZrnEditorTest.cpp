// The editor as the effect's listener: what the effect tells it is kept as
// posted state until its idle call, and the effect reads back the slider the
// user clicked last.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "editor/ZrnEditor.h"
#include "effect/AZrn.h"

namespace {

VstIntPtr plainHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

struct EditorFixture : ::testing::Test {
    void SetUp() override {
        effect = std::make_unique<AZrn>(plainHost);
        editor = new ZrnEditor(effect.get());  // owned by the effect
        effect->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
        effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
    }
    std::unique_ptr<AZrn> effect;
    ZrnEditor* editor = nullptr;
};

TEST_F(EditorFixture, AttachesItselfAndTheHostSeesAnEditor) {
    EXPECT_EQ(effect->editorLink(), static_cast<ZrnEditorLink*>(editor));
    EXPECT_EQ(effect->getEditor(), static_cast<AEffEditor*>(editor));
    EXPECT_TRUE(effect->getAeffect()->flags & effFlagsHasEditor);
    EXPECT_EQ(editor->getClipLight(), 0);  // never opened
}

TEST_F(EditorFixture, ProgramChangesPostARefreshThatIdleTakes) {
    ASSERT_EQ(effect->dispatcher(effSetProgram, 0, 42, nullptr, 0.0f), 1);
    EXPECT_TRUE(editor->isRefreshPending());
    effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
    EXPECT_FALSE(editor->isRefreshPending());
    // A switch that is refused tells the editor nothing.
    EXPECT_EQ(effect->switchProgram(354), 0);
    EXPECT_FALSE(editor->isRefreshPending());
}

TEST_F(EditorFixture, ParameterMovesAndRenamesArePosted) {
    effect->setParameter(0, 0.25f);
    float value = -1.0f;
    EXPECT_TRUE(editor->postedSliderValue(0, value));
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(editor->postedSliderValue(1, value));

    char name[] = "Renamed";
    effect->dispatcher(effSetProgramName, 0, 0, name, 0.0f);
    char posted[kPresetNameSize] = {};
    EXPECT_EQ(editor->postedPresetName(posted), 0);
    EXPECT_STREQ(posted, "Renamed");
    effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
    EXPECT_EQ(editor->postedPresetName(posted), -1);
    EXPECT_FALSE(editor->postedSliderValue(0, value));
}

TEST_F(EditorFixture, ClipLightAndLastClickedSliderReachTheEffect) {
    effect->setClipIndicator();
    EXPECT_EQ(editor->postedClipLight(), 1);
    effect->dispatcher(-6, 0, 0, nullptr, 0.0f);  // off in the editor only
    EXPECT_EQ(editor->postedClipLight(), 0);

    EXPECT_EQ(effect->dispatcher(-13, 0, 0, nullptr, 0.0f), 0);
    editor->setLastClickedSlider(3);
    EXPECT_EQ(effect->dispatcher(-13, 0, 0, nullptr, 0.0f), 3);
    editor->setLastClickedSlider(9);  // not a slider: kept as it was
    EXPECT_EQ(effect->dispatcher(-13, 0, 0, nullptr, 0.0f), 3);
    EXPECT_EQ(effect->dispatcher(-2, 10, 20, nullptr, 0.0f), 1);  // a click is always handled
}

}  // namespace

TEST_F(EditorFixture, TheWindowTakesTheMainBackgroundsSize) {
    const ERect& rect = editor->windowRect();
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 732);
    EXPECT_EQ(rect.bottom, 462);
}
