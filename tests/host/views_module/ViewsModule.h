// What the views test module (ZarnetTestViews.so) answers, shared with the
// tests that load it: its type, its process's controls, where its dialog
// puts the views, and the hooks it exports for tests.
//
// The module is a small effect product that leaves the framework's views
// on: its real-time process names a dialog whose items (a slider, a dial, a
// radio group, a text field, pictures, a button, a label and a scrolling
// list) are bound to the process's controls by their IDs.
#pragma once

#include <cstdint>

#include "platform/FourCC.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacTypes.h"

constexpr uint32_t kViewsTypeID = fourCC("ZvRT");
constexpr uint32_t kViewsProductID = fourCC("ZvPr");
constexpr uint32_t kViewsManufacturerID = fourCC("Zrnt");
constexpr int16_t kViewsDialogID = 128;

// The controls, 1-based, and their IDs (the IDs of their control views).
constexpr int32_t kViewsGainControl = 1;   // a linear level, 0 to 1: the slider
constexpr int32_t kViewsPanControl = 2;    // a linear level, 0 to 1: the dial
constexpr int32_t kViewsModeControl = 3;   // three steps: the radio group
constexpr int32_t kViewsFreqControl = 4;   // an integer 0 to 999: the text field
constexpr int32_t kViewsControlCount = 4;
constexpr uint32_t kViewsControlIDs[kViewsControlCount] = {fourCC("gain"), fourCC("pan "), fourCC("mode"),
                                                           fourCC("freq")};

// The dialog: 240 high, 320 wide.
constexpr mac::Rect kViewsDialogRect{0, 0, 240, 320};
// The gain slider (vertical, minimum at the bottom) and its thumb, 12 high,
// at the value's place along a travel of the slider's height minus 12.
constexpr mac::Rect kViewsSliderRect{30, 20, 130, 44};
constexpr int16_t kViewsSliderThumb = 12;
// The radio group and its three buttons, one under the other.
constexpr mac::Rect kViewsRadioRect{140, 10, 200, 110};
constexpr mac::Rect kViewsRadioButtons[3] = {{142, 12, 158, 108}, {160, 12, 176, 108}, {178, 12, 194, 108}};
// The text field.
constexpr mac::Rect kViewsFieldRect{140, 130, 162, 210};
// The mode's text popup and the gain's view popup, side by side under the
// field. The view popup pops dialog kViewsPopupDialogID: a vertical slider
// of its whole size, lent to the gain.
constexpr mac::Rect kViewsTextPopupRect{205, 90, 225, 160};
constexpr mac::Rect kViewsViewPopupRect{205, 170, 225, 240};
constexpr int16_t kViewsPopupDialogID = 130;
constexpr mac::Rect kViewsPopupDialogRect{0, 0, 100, 24};

// ---- hooks for tests ---------------------------------------------------------------
// A control view as the newest live process's tree holds it.
struct ViewsControlView {
    int32_t found;      // 1 when the tree has a process control view with the control's ID
    int32_t attached;   // 1 while it is attached to the process
    int32_t index;      // the control index it is attached to (0: none)
    int32_t value;      // the value it holds
};

struct ViewsModuleHooks {
    uint32_t magic;   // kViewsHooksMagic
    // The control view of control `index` of the newest live process;
    // false when there is no process or it has no tree.
    bool (*controlView)(int32_t index, ViewsControlView* out);
    // Gives the module's copy of the Mac stand-ins a scripted mouse of
    // `count` samples (global points), taken one per StillDown; 0 removes it
    // and puts back the source used before.
    void (*scriptMouse)(const mac::MouseSample* samples, int32_t count);
    // Has the module's copy call `observer` with `context` after each mouse
    // sample it takes (null when its source had none), on the thread that
    // takes it, from the source installed now; a null observer removes the
    // watch and puts that source back. Lets a test send its next input once
    // the module has seen the state the input depends on.
    void (*watchMouse)(void (*observer)(void* context, const mac::MouseSample* sample), void* context);
};
constexpr uint32_t kViewsHooksMagic = fourCC("ZvHk");
constexpr const char* kViewsHooksSymbol = "ZarnetViewsModuleHooks";
