// The editor open on its machine page, with helpers that rewrite the record
// as a program load would and list what a panel shows. Shared by the machine
// page's tests.
#pragma once

#include <set>
#include <string>

#include "EditorFixture.h"
#include "editor/ZrnModule.h"

namespace editortest {

// Names of a panel's controls, by table slot.
inline const char* const kMenuNames[] = {"source", "process", "modA", "modB", "note", "octave", "units", "destA", "destB",
                                  "timeUnits"};
inline const char* const kFieldNames[] = {"freq", "phase", "p1", "p2", "amountA", "amountB", "levelL", "levelR"};
inline const char* const kButtonNames[] = {"on", "outL", "outR"};
inline const char* const kLabelNames[] = {
    "cutoffslope", "holdtime",  "lofreqhifreq", "semitones", "time",        "timeconthresh", "hz2",
    "hz1",         "ms2",       "ms1",          "pct2",      "pct1",        "q",             "st",
    "nd",          "rd",        "th",           "frequency", "ophase",      "lfomod",        "interval",
    "dest_modamp", "pctA",      "pctB",         "output",    "pctL",        "pctR",          "sourceCaption",
    "processCaption", "modCaption"};

struct MachineFixture : EditorFixture {
    void SetUp() override {
        EditorFixture::SetUp();
        openEditor();
        pressOn(editor->getMachinePageButton());
        ASSERT_FALSE(editor->isMainPageShown());
    }
    ZrnPreset& record() { return *effect->getCurrentPreset(); }
    // Rewrites the record as a program load would, then lets the editor
    // follow it.
    template <class Edit>
    void change(Edit edit) {
        {
            RecordLock hold(*effect);
            edit(record());
        }
        editor->refreshAll();
        idle();
    }
    // The controls of `row`'s panel that are in the frame.
    std::set<std::string> shown(int32_t row) {
        ZrnModule* m = editor->getModule(row);
        std::set<std::string> out;
        for (int32_t i = 0; i < ZrnModule::kMenus; ++i)
            if (m->isShown(m->getMenu(i))) out.insert(kMenuNames[i]);
        for (int32_t i = 0; i < ZrnModule::kFields; ++i)
            if (m->isShown(m->getField(i))) out.insert(kFieldNames[i]);
        for (int32_t i = 0; i < ZrnModule::kButtons; ++i)
            if (m->isShown(m->getButton(i))) out.insert(kButtonNames[i]);
        for (int32_t i = 0; i < ZrnModule::kLabels; ++i)
            if (m->isShown(m->getLabel(i))) out.insert(kLabelNames[i]);
        return out;
    }
};

}  // namespace editortest
