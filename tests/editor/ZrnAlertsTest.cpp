// The editor's alerts in its window and the legacy preset file chooser,
// each over its stand-in's test double or the frame's modal pump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MachineFixture.h"
#include "editor/ZrnAlerts.h"
#include "effect/LegacyPreset.h"
#include "patch/ModuleControls.h"
#include "platform/mac/FileChooser.h"
#include "platform/mac/MacAlerts.h"

using namespace gui;
using namespace editortest;

namespace {

// What a pump does on its pass with the panel up.
enum class Act { ClickOk, ClickCancel, Return, Escape, GiveUp };

struct AlertFixture : EditorFixture {
    void SetUp() override {
        EditorFixture::SetUp();
        openEditor();
    }
    // Installs a pump that answers the first alert by `act`, keeping what
    // the panel drew.
    void answerBy(Act act) {
        frame->setModalPump([this, act](CFrame& f) {
            ++passes;
            auto* panel = dynamic_cast<ZrnAlertPanel*>(f.getModalView());
            if (!panel) return false;
            DrawLog log;
            f.setDrawLog(&log);
            f.idle();
            f.setDrawLog(nullptr);
            for (const DrawRecord& r : log)
                if (r.kind == DrawRecord::String) drawn.push_back(r.name);
            const CRect ok = panel->okRect(), cancel = panel->cancelRect();
            VstKeyCode k{0, 0, 0};
            switch (act) {
                case Act::ClickOk: f.mouse(CPoint(ok.left + 5, ok.top + 5), kLButton); break;
                case Act::ClickCancel: f.mouse(CPoint(cancel.left + 5, cancel.top + 5), kLButton); break;
                case Act::Return:
                    k.virt = VKEY_RETURN;
                    f.onKeyDown(k);
                    break;
                case Act::Escape:
                    k.virt = VKEY_ESCAPE;
                    f.onKeyDown(k);
                    break;
                case Act::GiveUp: return false;
            }
            return true;
        });
    }
    bool drew(const std::string& text) const {
        for (const std::string& d : drawn)
            if (d == text) return true;
        return false;
    }
    int32_t passes = 0;
    std::vector<std::string> drawn;
};

TEST_F(AlertFixture, WithNoWayToAnswerAlertsAnswerAtOnce) {
    const int32_t views = frame->getNbViews();
    EXPECT_EQ(editor->askOkCancel("Zarnet", "Caution", "Sure?"), mac::kAlertCancel);
    EXPECT_EQ(editor->showAlert("Zarnet", "Edit Param", "No."), mac::kAlertOK);
    EXPECT_EQ(frame->getNbViews(), views);
    editor->close();
    EXPECT_EQ(editor->askOkCancel("Zarnet", "Caution", "Sure?"), mac::kAlertCancel);  // no window at all
}

TEST_F(AlertFixture, APanelInTheWindowIsAnsweredByClicksAndKeys) {
    struct Case {
        Act act;
        bool question;
        int32_t answer;
    };
    const Case cases[] = {
        {Act::ClickOk, true, 1},  {Act::ClickCancel, true, 2}, {Act::Return, true, 1},  {Act::Escape, true, 2},
        {Act::GiveUp, true, 2},   {Act::Escape, false, 1},     {Act::GiveUp, false, 1}, {Act::ClickOk, false, 1},
    };
    const int32_t views = frame->getNbViews();
    for (const Case& c : cases) {
        answerBy(c.act);
        drawn.clear();
        const int32_t answer = c.question ? editor->askOkCancel("Zarnet", "Caution", "Shall the slaves follow?")
                                          : editor->showAlert("Zarnet", "Edit Param", "There was no available marker");
        EXPECT_EQ(answer, c.answer) << static_cast<int>(c.act) << " " << c.question;
        EXPECT_EQ(frame->getModalView(), nullptr);
        EXPECT_EQ(frame->getNbViews(), views);
        EXPECT_TRUE(drew("Zarnet"));
        EXPECT_TRUE(drew("OK"));
        EXPECT_EQ(drew("Cancel"), c.question);
        EXPECT_TRUE(drew(c.question ? "Caution" : "Edit Param"));
    }
}

TEST_F(AlertFixture, ALinkRefusalShowsInTheWindowAndChangesNothing) {
    pressOn(editor->getMachinePageButton());
    {
        RecordLock hold(*effect);
        ZrnPreset& p = *effect->getCurrentPreset();
        std::memset(p.panel.marked, 0, sizeof p.panel.marked);
        p.oscOn[0] = 1;
        p.chanOutBtn[0][0] = 1;
        p.chanOutAmp[0][0] = 0.0f;
    }
    editor->refreshAll();
    idle();
    pressOn(editor->getLinkModeButton());
    answerBy(Act::Return);
    pressOn(editor->getModule(0)->getField(6));
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(drew("Edit Param"));
    EXPECT_TRUE(drew("You can't link from a field whose value is zero"));
    EXPECT_EQ(effect->getCurrentPreset()->panel.marked[0][0], 0);
    EXPECT_EQ(frame->getModalView(), nullptr);
}

// ---- the legacy preset file chooser ------------------------------------------------------------

struct ChooserFixture : EditorFixture {
    void SetUp() override {
        EditorFixture::SetUp();
        openEditor();
        importButton = std::make_unique<COnOffButton>(CRect(0, 0, 10, 10), editor, kTagImport, nullptr);
        dir = std::filesystem::temp_directory_path() / ("zarnet-chooser-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The dispatcher reached with tag 33339 (no control of the editor has it).
    void requestImport(float value = 1.0f) {
        importButton->setValue(value);
        editor->valueChanged(nullptr, importButton.get());
    }
    std::string file(const std::string& name, unsigned char format) {
        std::vector<char> bytes(kLegacyMinSize, 0);
        bytes[kLegacyFormatByte] = static_cast<char>(format);
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string programName() { return effect->getCurrentPreset()->nameSav; }

    mac::ScriptedFileChoosers choosers;
    std::unique_ptr<COnOffButton> importButton;
    std::filesystem::path dir;
};

TEST_F(ChooserFixture, NoControlOfTheEditorCarriesTheImportTag) {
    std::function<void(CViewContainer*)> walk = [&](CViewContainer* c) {
        for (int32_t i = 0; i < c->getNbViews(); ++i) {
            CView* v = c->getView(i);
            if (auto* control = dynamic_cast<CControl*>(v)) {
                EXPECT_NE(control->getTag(), kTagImport);
            }
            if (v->isContainer()) walk(static_cast<CViewContainer*>(v));
        }
    };
    walk(frame);
    pressOn(editor->getMachinePageButton());
    walk(frame);
}

TEST_F(ChooserFixture, OneChooserAtATimeAndCancelImportsNothing) {
    const std::string before = programName();
    requestImport(0.5f);  // a release does nothing
    EXPECT_EQ(choosers.opened, 0);
    requestImport();
    EXPECT_EQ(choosers.opened, 1);
    EXPECT_EQ(choosers.lastTitle, "Zarnet");
    EXPECT_EQ(choosers.lastMessage, "Locate legacy (Premiere-format) Zarnet preset file");
    requestImport();
    EXPECT_EQ(choosers.opened, 1);
    EXPECT_EQ(choosers.broughtToFront, 1);
    idle();
    EXPECT_TRUE(editor->isFileDialogOpen());
    choosers.cancel();
    idle();
    EXPECT_FALSE(editor->isFileDialogOpen());
    EXPECT_EQ(choosers.disposed, 1);
    EXPECT_EQ(programName(), before);
}

TEST_F(ChooserFixture, AChosenLegacyFileIsImportedAndOthersAreRefused) {
    const std::string before = programName();
    requestImport();
    choosers.choose(file("Not a preset.txt", 9));
    idle();
    EXPECT_FALSE(editor->isFileDialogOpen());
    EXPECT_EQ(programName(), before);

    requestImport();
    choosers.choose(file("Old Favourite", 3));
    idle();
    EXPECT_EQ(programName(), "Old Favourite");
    EXPECT_EQ(choosers.opened, 2);
    EXPECT_EQ(choosers.disposed, 2);
}

TEST_F(ChooserFixture, ClosingTheEditorDisposesTheChooserAndMissingProgramsOpenNothing) {
    requestImport();
    editor->close();
    EXPECT_EQ(choosers.disposed, 1);
    EXPECT_FALSE(editor->isFileDialogOpen());
    choosers.choose("/nowhere");  // the chooser is gone: nothing to answer
    openEditor();
    choosers.available = false;
    requestImport();
    EXPECT_FALSE(editor->isFileDialogOpen());
    idle();
}

}  // namespace
