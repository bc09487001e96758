// A process with four controls for the process tests, a type that serves
// resources the test gives it, and a view tree factory the tests install.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/process/ProcessGroup.h"
#include "host/process/ProcessType.h"
#include "host/process/CProcess.h"
#include "host/process/PluginControls.h"
#include "platform/FourCC.h"
#include "host/core/HostRoutines.h"
#include "platform/mac/MacBundles.h"
#include "host/views/SliderControlEditor.h"
#include "platform/mac/MacEvents.h"
#include "tests/host/process/PlugInBundleScope.h"
#include "tests/host/views/ViewDouble.h"

namespace processtest {

inline constexpr uint32_t kBypassID = fourCC("Byps");
inline constexpr uint32_t kModeID = fourCC("Mode");
inline constexpr uint32_t kGainID = fourCC("Gain");
inline constexpr uint32_t kStepsID = fourCC("Step");
// The mode control's name variants: 40, 20 and 8 characters, longest first.
inline constexpr char kModeName40[] = "Operating mode of the process under test";
inline constexpr char kModeName20[] = "Operating mode (PUT)";
inline constexpr char kModeName8[] = "Op. mode";
static_assert(sizeof kModeName40 == 41 && sizeof kModeName20 == 21 && sizeof kModeName8 == 9);

// Controls 1 to 4: bypass (on/off), mode (0..10), gain (level 0..1), steps (1..8).
class TestProcess : public CProcess {
public:
    TestProcess() {
        AddControl(new CPluginControl_OnOff(kBypassID, "Master Bypass\nBypass", 0, true));
        const std::string mode = std::string(kModeName40) + "\n" + kModeName20 + "\n" + kModeName8;
        AddControl(new CPluginControl_Discrete(kModeID, mode.c_str(), 0, 10, 3, true));
        AddControl(new CPluginControl_LinearLevel(kGainID, "Gain", 0.0, 1.0, 0.0001, 0.5, true, &gUnitPrefixes[5],
                                                  &gUnitPrefixes[11]));
        AddControl(new CPluginControl_Discrete(kStepsID, "Steps", 1, 8, 1, false));
    }

    int32_t GetNumInputs(int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetNumOutputs(int16_t* count) override {
        *count = 2;
        return 0;
    }
    void UpdateControlValue(int32_t index) override { updates.push_back(index); }
    int32_t RefreshControlView(int32_t index) override {
        refreshes.push_back(index);
        return CProcess::RefreshControlView(index);
    }
    int32_t HandleAutomationToken(protools::SDSToken* token) override {
        handedTokens.push_back({token->type, token->subtype});
        return 0;
    }
    int32_t ApplyControlHighlight(int32_t index, uint8_t on, int16_t first, int16_t second,
                                  const unsigned char* text) override {
        highlights.push_back({index, on, first, second, reinterpret_cast<const char*>(text)});
        return CProcess::ApplyControlHighlight(index, on, first, second, text);
    }

    // What the tests look at.
    CPlugInView* rootView() const { return view; }
    int32_t changeCount() const { return controlChangeCount; }
    int32_t automated() const { return automatedControls; }

    struct Highlight {
        int32_t index;
        uint8_t on;
        int16_t first, second;
        std::string text;
    };
    std::vector<int32_t> updates;
    std::vector<int32_t> refreshes;
    std::vector<std::pair<uint32_t, uint32_t>> handedTokens;
    std::vector<Highlight> highlights;
};

// A type whose resources are the word tables the test gives it.
class TableType : public CProcessType {
public:
    int32_t GetNumInputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetNumOutputs(int32_t, int16_t* count) override {
        *count = 2;
        return 0;
    }
    int32_t GetProperty(int32_t selector, int32_t* value) override {
        *value = selector == 21 ? category : 0;
        return 0;
    }
    // As the framework's types load them: the bytes, then two zero bytes.
    TypeResource LoadTypeResource(uint32_t resourceType) override {
        TypeResource resource;
        const auto found = tables.find(resourceType);
        if (found == tables.end()) return resource;
        const std::vector<int16_t>& words = found->second;
        resource.size = static_cast<uint32_t>(words.size() * sizeof(int16_t));
        resource.data.reset(new uint8_t[resource.size + 2]());
        if (!words.empty()) std::memcpy(resource.data.get(), words.data(), resource.size);
        return resource;
    }

    std::map<uint32_t, std::vector<int16_t>> tables;
    int32_t category = 0;
};

// The view factory the tests install: a root with a process control view
// for the mode and gain controls and a plain view between them.
struct TreeFactory {
    static inline viewdouble::DialogDouble* lastMade = nullptr;
    static inline int made = 0;
    static inline int32_t initializeError = 0;
    static inline bool giveNone = false;

    static CDialogView* make() {
        ++made;
        if (giveNone) return nullptr;
        auto root = std::make_unique<viewdouble::DialogDouble>(fourCC("Root"), mac::Rect{0, 0, 100, 200});
        root->initializeError = initializeError;
        auto mode = root->add(std::make_unique<viewdouble::ProcessControlView>(kModeID, mac::Rect{10, 10, 30, 90}));
        mode->clickable = true;
        root->add(std::make_unique<viewdouble::PlainView>(fourCC("Labl"), mac::Rect{40, 10, 50, 90}));
        root->add(std::make_unique<viewdouble::ProcessControlView>(kGainID, mac::Rect{60, 10, 80, 90}));
        lastMade = root.get();
        return root.release();
    }
    static void reset() {
        lastMade = nullptr;
        made = 0;
        initializeError = 0;
        giveNone = false;
    }
};

// A window's tree without a port: a process control view for the gain
// control and a slider 133 high and 44 wide (a travel of 100) editing it,
// with a scripted mouse in the window's coordinates. Needs the plug-in
// bundle while it lives.
struct GainSliderWindow {
    GainSliderWindow() {
        previousMouse = mac::setMouseSource(&mouse);
        root.SetViewRect({0, 0, 200, 200});
        control = new CProcessControlView;
        control->SetID(kGainID);
        root.AddSubview(control, false);
        slider = new CSliderControlEditor;
        slider->SetViewRect({0, 0, 133, 44});
        slider->SetClickable(true);
        slider->SetControlViewID(kGainID);
        root.AddSubview(slider, false);
        slider->Initialize();
        root.ResolveLinks();
    }
    ~GainSliderWindow() { mac::setMouseSource(previousMouse); }

    // The mouse pressed on the thumb, moved `up` pixels up and let go.
    void dragThumbUp(int16_t up, uint16_t modifiers = 0) {
        const mac::Point from = slider->GetCenter();
        mouse.push(from, true);
        mouse.push({static_cast<int16_t>(from.v - up), from.h}, true);
        mouse.push({static_cast<int16_t>(from.v - up), from.h}, false);
        slider->Click(event(from, modifiers));
    }
    static mac::EventRecord event(mac::Point where, uint16_t modifiers = 0, uint16_t what = mac::mouseDown) {
        mac::EventRecord made{};
        made.what = what;
        made.where = where;
        made.modifiers = modifiers;
        return made;
    }

    mac::ScriptedMouse mouse;
    mac::MouseSource* previousMouse = nullptr;
    CCustomView root;
    CProcessControlView* control = nullptr;
    CSliderControlEditor* slider = nullptr;
};

}  // namespace processtest
