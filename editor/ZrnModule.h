// One row of the patch on the machine page: its on button, source, frequency
// group, phase, process with two parameters, two modulations and two
// outputs, with the picture labels that caption them. The panel owns its
// controls; they sit in the editor's frame only while they are shown, and
// which of them are shown follows the row's on state and its source, process
// and modulation choices. UI thread only.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gui/GuiTypes.h"

namespace gui {
class CBitmap;
class CControl;
class CControlListener;
class CFrame;
class COnOffButton;
class COptionMenu;
class CView;
}  // namespace gui

class AZrn;
class ZrnLabel;
class ZrnTextEdit;

class ZrnModule {
public:
    static constexpr int32_t kMenus = 10;
    static constexpr int32_t kFields = 8;
    static constexpr int32_t kButtons = 3;
    static constexpr int32_t kLabels = 30;
    static constexpr int32_t kFieldBitmaps = 19;
    static constexpr int32_t kWidth = 179;
    static constexpr int32_t kHeight = 205;

    // Resource ids of the pictures the panel is built from, in the order the
    // constructor takes them.
    static const int32_t kLabelBitmapIds[kLabels];
    static const int32_t kFieldBitmapIds[kFieldBitmaps];

    // The panel's rectangle for `row` (0..7): four across, two down.
    static gui::CRect panelRect(int32_t row);
    // The tag base of a row's controls: each control's tag is this plus its
    // column.
    static int32_t tagBase(int32_t row) { return 10000 + 100 * row; }

    // Makes every control of the row with its tag; `listener` hears them all.
    // None is added to the frame yet. The pictures are used, not owned (each
    // control keeps its own reference); `effect` is read for the power.
    ZrnModule(gui::CControlListener* listener, int32_t row, gui::CFrame* frame, AZrn* effect,
              gui::CBitmap* const (&labelBitmaps)[kLabels], gui::CBitmap* const (&fieldBitmaps)[kFieldBitmaps]);
    // Deletes every control; those in the frame leave it first. The frame
    // must still exist.
    virtual ~ZrnModule();
    ZrnModule(const ZrnModule&) = delete;
    ZrnModule& operator=(const ZrnModule&) = delete;

    // Shows the on button, then everything else by its value.
    void attach();
    // On: runs every rule, so the controls the row uses are shown.
    void showControls();
    // Off: only the on button stays.
    void showOffState();
    // Takes every control out of the frame.
    void hideAll();

    // Puts a record value into the control of `column` (menus take codes,
    // 1-based) and reruns the rules that depend on it; other columns are
    // ignored. A code that names no item of its menu shows no item.
    void setControlValue(int32_t column, float value);
    // The code of the process, note, octave and modulation menus, the value
    // of the output buttons, 0 for any other column.
    int32_t getMenuCode(int32_t column) const;
    // The text of the field of a text column; setting an unknown column does
    // nothing, reading one answers "".
    void setFieldText(int32_t column, const char* text);
    const char* getFieldText(int32_t column) const;
    // The ordinal after the power of a Raise to Pwr row ("st", "nd", ...).
    void updatePowerOrdinal();

    int32_t getRow() const { return row; }
    bool isOn() const;
    // The controls, for the editor and tests (null outside the tables).
    gui::COptionMenu* getMenu(int32_t slot) const;
    ZrnTextEdit* getField(int32_t slot) const;
    gui::COnOffButton* getButton(int32_t slot) const;
    ZrnLabel* getLabel(int32_t slot) const;
    // The control of a column (menu, field or button), or null.
    gui::CControl* controlOfColumn(int32_t column) const;
    ZrnTextEdit* fieldOfColumn(int32_t column) const;
    // Whether the view is in the frame now.
    bool isShown(const gui::CView* view) const;

private:
    void show(gui::CView* view);
    void hide(gui::CView* view);
    void setShown(gui::CView* view, bool on);
    int32_t codeOf(const gui::COptionMenu* menu) const;
    void sectionRule();
    void sourceRule();
    void processRule();
    void phaseRule();
    void modulationRule(int32_t side);
    void outputRule();

    int32_t row;
    gui::CFrame* frame;
    AZrn* effect;
    gui::CRect rect;
    std::array<gui::COptionMenu*, kMenus> menus{};
    std::array<ZrnTextEdit*, kFields> fields{};
    std::array<gui::COnOffButton*, kButtons> buttons{};
    std::array<ZrnLabel*, kLabels> labels{};
};
