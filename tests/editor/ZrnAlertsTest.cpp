// The editor's alerts in its window and the legacy preset file chooser,
// over the stand-ins' test doubles, stand-in chooser programs or the
// frame's modal pump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MachineFixture.h"
#include "editor/ZrnAlerts.h"
#include "effect/LegacyPreset.h"
#include "patch/ModuleControls.h"
#include "platform/gui/CBitmap.h"
#include "platform/mac/FileChooser.h"
#include "platform/mac/MacAlerts.h"
#include "tests/WaitBound.h"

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
    // Installs a pump that answers the first alert by `act`, keeping the
    // texts drawn until its first pass (the panel is drawn before it).
    void answerBy(Act act) {
        log.clear();
        frame->setDrawLog(&log);
        frame->setModalPump([this, act](CFrame& f) {
            ++passes;
            auto* panel = dynamic_cast<ZrnAlertPanel*>(f.getModalView());
            if (!panel) return false;
            if (f.getDrawLog() == &log) {
                f.setDrawLog(nullptr);
                for (const DrawRecord& r : log)
                    if (r.kind == DrawRecord::String) drawn.push_back(r.name);
            }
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
    // A log no alert took leaves the frame before the fixture goes.
    void TearDown() override {
        if (CFrame* shown = editor->getFrame()) shown->setDrawLog(nullptr);
        EditorFixture::TearDown();
    }
    int32_t passes = 0;
    DrawLog log;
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

// The editor on its machine page, with a folder for files to choose and the
// alerts recorded. No control carries the import tag: a control that
// reports it reaches the chooser through the dispatcher as one would.
struct ImportFixture : EditorFixture {
    void SetUp() override {
        EditorFixture::SetUp();
        openEditor();
        pressOn(editor->getMachinePageButton());
        dir = std::filesystem::temp_directory_path() / ("zarnet-chooser-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A press (1) or a release (0) of a control with the import tag.
    void reportImport(float value = 1.0f) {
        CControl control(CRect(0, 0, 1, 1), editor, kTagImport);
        control.setValue(value);
        editor->valueChanged(nullptr, &control);
    }
    // A file of the legacy layout (format byte `format`) whose row 3 is a
    // sine at 261.5 Hz.
    std::string file(const std::string& name, unsigned char format) {
        std::vector<char> bytes(kLegacyMinSize, 0);
        bytes[kLegacyFormatByte] = static_cast<char>(format);
        bytes[2396 + 2 * 3 + 1] = static_cast<char>(kWaveSine);  // wave[3], big-endian
        bytes[1692 + 2 * 3 + 1] = 1;                              // oscOn[3]
        const unsigned char freq[] = {0x43, 0x82, 0xC0, 0x00};    // 261.5f
        std::memcpy(&bytes[944 + 4 * 3], freq, 4);                // freq[3]
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string programName() { return effect->getCurrentPreset()->nameSav; }

    mac::ScriptedAlerts alerts;
    std::filesystem::path dir;
};

struct ChooserFixture : ImportFixture {
    mac::ScriptedFileChoosers choosers;
};

// Every control of the frame, inside containers too.
std::vector<CControl*> controlsOf(CViewContainer* container) {
    std::vector<CControl*> out;
    for (int32_t i = 0; i < container->getNbViews(); ++i) {
        CView* v = container->getView(i);
        if (auto* control = dynamic_cast<CControl*>(v)) out.push_back(control);
        if (v->isContainer()) {
            for (CControl* c : controlsOf(static_cast<CViewContainer*>(v))) out.push_back(c);
        }
    }
    return out;
}

// No page has a control with the import tag; the import's picture is
// loaded all the same, one image.
TEST_F(ImportFixture, NoControlOpensTheImportButItsPictureIsLoaded) {
    for (int page = 0; page < 2; ++page) {
        if (page == 1) pressOn(editor->getMainPageButton());
        for (CControl* c : controlsOf(frame)) EXPECT_NE(c->getTag(), kTagImport) << page;
    }
    CBitmap* picture = editor->getBitmap(141);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getWidth(), 40);
    EXPECT_EQ(picture->getHeight(), 20);
}

TEST_F(ChooserFixture, OneChooserAtATimeAndCancelImportsNothing) {
    const std::string before = programName();
    reportImport(0.0f);  // a release opens nothing
    EXPECT_EQ(choosers.opened, 0);
    reportImport();
    EXPECT_EQ(choosers.opened, 1);
    EXPECT_EQ(choosers.lastTitle, "Zarnet");
    EXPECT_EQ(choosers.lastMessage, "Locate legacy (Premiere-format) Zarnet preset file");
    reportImport();
    EXPECT_EQ(choosers.opened, 1);
    EXPECT_EQ(choosers.broughtToFront, 1);
    idle();
    EXPECT_TRUE(editor->isFileDialogOpen());
    choosers.cancel();
    idle();
    EXPECT_FALSE(editor->isFileDialogOpen());
    EXPECT_EQ(choosers.disposed, 1);
    EXPECT_EQ(programName(), before);
    EXPECT_TRUE(alerts.shown().empty());
}

// Over stand-in chooser programs: the file a chooser names is imported; no
// chooser program, a reply that names no file and a file that is no legacy
// preset change nothing and tell nothing.
TEST_F(ImportFixture, AChosenLegacyFileIsImportedAndEverythingElseChangesNothingSilently) {
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    const std::filesystem::path programs = dir / "bin";
    std::filesystem::create_directories(programs);
    setenv("PATH", programs.c_str(), 1);
    struct Case {
        const char* what;
        std::string answer;  // the stand-in zenity's script; empty: no chooser program
        bool imported;
    };
    const Case cases[] = {
        {"no chooser program", "", false},
        {"no file", "exit 0", false},
        {"not a preset", "echo '" + file("Not a preset.txt", 9) + "'", false},
        {"a missing file", "echo '" + (dir / "gone").string() + "'", false},
        {"a folder", "echo '" + dir.string() + "/'", false},
        {"a legacy preset", "echo '" + file("Old Favourite", 3) + "'", true},
    };
    const ZrnPreset before = *effect->getCurrentPreset();
    for (const Case& c : cases) {
        std::filesystem::remove(programs / "zenity");
        if (!c.answer.empty()) {
            std::ofstream(programs / "zenity") << "#!/bin/sh\n" << c.answer << "\n";
            std::filesystem::permissions(programs / "zenity", std::filesystem::perms::owner_all);
        }
        reportImport();
        EXPECT_EQ(editor->isFileDialogOpen(), !c.answer.empty()) << c.what;
        EXPECT_TRUE(waitUntil([&] {
            idle();
            return !editor->isFileDialogOpen();
        })) << c.what;
        EXPECT_TRUE(alerts.shown().empty()) << c.what;
        if (!c.imported) {
            EXPECT_EQ(std::memcmp(effect->getCurrentPreset(), &before, sizeof before), 0) << c.what;
        }
    }
    setenv("PATH", savedPath.c_str(), 1);
    const ZrnPreset& now = *effect->getCurrentPreset();
    EXPECT_EQ(programName(), "Old Favourite");
    EXPECT_EQ(now.wave[3], kWaveSine);
    EXPECT_EQ(now.oscOn[3], 1);
    EXPECT_EQ(now.freq[3], 261.5f);
    EXPECT_EQ(effect->getProgram(), 0);
    // The page shows the imported row.
    EXPECT_TRUE(editor->getModule(3)->isShown(editor->getModule(3)->getMenu(0)));
}

TEST_F(ChooserFixture, ClosingTheEditorDisposesTheChooser) {
    reportImport();
    editor->close();
    EXPECT_EQ(choosers.disposed, 1);
    EXPECT_FALSE(editor->isFileDialogOpen());
    choosers.choose("/nowhere");  // the chooser is gone: nothing to answer
    idle();
    EXPECT_TRUE(alerts.shown().empty());
}

}  // namespace
