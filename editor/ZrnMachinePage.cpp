// The machine page's side of the editor: panel changes applied to the
// current record and shown back from it, fields linked to the sliders, the
// alerts those links raise, and the chooser of legacy preset files.
#include <cmath>
#include <cstring>
#include <string>

#include "editor/ZrnAlerts.h"
#include "editor/ZrnControls.h"
#include "editor/ZrnEditor.h"
#include "editor/ZrnModule.h"
#include "effect/AZrn.h"
#include "patch/ModuleControls.h"
#include "effect/RecordLock.h"
#include "platform/gui/CFrame.h"
#include "platform/mac/FileChooser.h"

using namespace gui;

namespace {

// The order in which a row is shown from the record: menus and buttons,
// then the text fields.
constexpr int32_t kRedisplayControls[] = {kColumnOn,       kColumnProcess,  kColumnSource,   kColumnUnitsState,
                                          kColumnOctave,   kColumnNote,     kColumnOutLeft,  kColumnOutRight,
                                          kColumnDestA,    kColumnDestB,    kColumnModTypeA, kColumnModTypeB,
                                          kColumnTimeUnits};
// redisplayRow shows the menus and buttons above first, then these text fields, and last calls
// refreshFrequencyField, so the frequency text is written a second time after the units state and
// note have been set.
constexpr int32_t kRedisplayTexts[] = {kColumnFrequency,  kColumnPhase,      kColumnParam1,  kColumnParam2,
                                       kColumnLevelLeft,  kColumnLevelRight, kColumnAmountA, kColumnAmountB};
// The column of each text-field slot.
constexpr int32_t kSlotColumns[ZrnModule::kFields] = {kColumnFrequency, kColumnPhase,     kColumnParam1,
                                                      kColumnParam2,    kColumnAmountA,   kColumnAmountB,
                                                      kColumnLevelLeft, kColumnLevelRight};

// Texts of the alerts and the chooser. showAlert and askOkCancel take title, message and
// informative text in that order, so kEditParam and kCaution are the messages and the longer
// sentences are the informative lines.
constexpr char kAlertTitle[] = "Zarnet";
constexpr char kEditParam[] = "Edit Param";
constexpr char kZeroSlave[] = "You can't link to a field whose value is zero";
constexpr char kNoMarker[] = "There was no available marker";
constexpr char kZeroMaster[] = "You can't link from a field whose value is zero";
constexpr char kCaution[] = "Caution";
constexpr char kSlaveQuestion[] =
    "This (master) field is linked to other (slave) fields.\n"
    "Do you want changes in this field to affect the slave fields?";
constexpr char kChooserMessage[] = "Locate legacy (Premiere-format) Zarnet preset file";

// The modulation menus' last line is a footnote, not a choice.
constexpr int32_t kModFootnote = 21;

// Columns shown as menus: moduleTagChanged adds one to their zero-based position to get the
// record's code. Buttons and kColumnUnitsState are not listed, so their values pass through
// unchanged.
bool isMenuColumn(int32_t column) {
    switch (column) {
        case kColumnSource:
        case kColumnProcess:
        case kColumnNote:
        case kColumnOctave:
        case kColumnUnits:
        case kColumnModTypeA:
        case kColumnModTypeB:
        case kColumnDestA:
        case kColumnDestB:
        case kColumnTimeUnits: return true;
        default: return false;
    }
}

// A control's value as a whole number (the toolkit keeps menu positions and
// button states in floats); anything that is no number counts as 0.
int32_t wholeValue(float value) {
    // NaN and infinities become 0, so a damaged control value reads as the first state.
    if (!std::isfinite(value)) return 0;
    // Clamped before the cast because converting a float outside the int32 range is undefined;
    // 3e9, for example, becomes 1000000.
    if (value > 1.0e6f) return 1000000;
    if (value < -1.0e6f) return -1000000;
    // The cast truncates toward zero: 2.9 gives 2 and -0.5 gives 0.
    return static_cast<int32_t>(value);
}

// A slave's control number and its position in the slider's marked list. The position lets the
// factor at linkScaling[master][index] be found again after the lock is released, and lets the
// entry be checked again.
struct Link {
    int32_t control;
    int32_t index;
};

}  // namespace

// ---- panels --------------------------------------------------------------------------------

void ZrnEditor::buildModules() {
    // Each picture is looked up once through bitmap(), which loads it on first use. The same two
    // arrays are then handed to the module of every row.
    CBitmap* labelBitmaps[ZrnModule::kLabels];
    for (int32_t i = 0; i < ZrnModule::kLabels; ++i) labelBitmaps[i] = bitmap(ZrnModule::kLabelBitmapIds[i]);
    CBitmap* fieldBitmaps[ZrnModule::kFieldBitmaps];
    for (int32_t i = 0; i < ZrnModule::kFieldBitmaps; ++i) fieldBitmaps[i] = bitmap(ZrnModule::kFieldBitmapIds[i]);
    // One module per row, each built in the frame and given the effect.
    for (int32_t r = 0; r < kNumRows; ++r)
        modules[static_cast<size_t>(r)] = new ZrnModule(this, r, frame, zarnet, labelBitmaps, fieldBitmaps);
}

// Every pointer is set to null after the delete, so getModule answers null afterwards and a second
// call deletes nothing.
void ZrnEditor::deleteModules() {
    for (ZrnModule*& m : modules) {
        delete m;
        m = nullptr;
    }
}

// Null for a row out of range or for a closed editor, so callers only need a null check.
ZrnModule* ZrnEditor::getModule(int32_t row) const {
    return isRowIndex(row) ? modules[static_cast<size_t>(row)] : nullptr;
}

// ---- showing the record ----------------------------------------------------------------

void ZrnEditor::showFieldText(int32_t row, int32_t column) {
    ZrnModule* m = getModule(row);
    if (!m || !zarnet) return;
    // Zero-filled, so the field shows an empty text if the effect writes nothing into the buffer.
    char text[256] = {};
    zarnet->getControlText(row, column, text);
    m->setFieldText(column, text);
}

void ZrnEditor::refreshModuleControl(int32_t row, int32_t column) {
    ZrnModule* m = getModule(row);
    if (!m || !zarnet) return;
    float x = zarnet->getControlValue(row, column);
    // The record's code is truncated first. kUnitsHostTempo is shown as menu value 2, and every
    // other code is shown as it stands.
    if (column == kColumnUnits) {
        // The record's "times host tempo" is the menu's second item.
        const float b = std::trunc(x);
        x = b == kUnitsHostTempo ? 2.0f : b;
    }
    m->setControlValue(column, x);
}

void ZrnEditor::refreshFrequencyField(int32_t row) {
    ZrnModule* m = getModule(row);
    if (!m || !zarnet) return;
    float frequency;
    {
        // The lock is held only while the frequency is read. noteFrequency and the refresh calls
        // below run without it.
        RecordLock hold(*zarnet);
        frequency = zarnet->getCurrentPreset()->freq[row];
    }
    // A frequency that is its note's shows that note and octave in Hz; any
    // other leaves them as they were.
    if (std::fabs(frequency - zarnet->noteFrequency(row)) < 0.001f) {
        m->setControlValue(kColumnUnitsState, kUnitsHz);
        refreshModuleControl(row, kColumnOctave);
        refreshModuleControl(row, kColumnNote);
    }
    showFieldText(row, kColumnFrequency);
}

void ZrnEditor::redisplayRow(int32_t row) {
    for (int32_t column : kRedisplayControls) refreshModuleControl(row, column);
    for (int32_t column : kRedisplayTexts) showFieldText(row, column);
    refreshFrequencyField(row);
}

// The lock is taken once per row and released before redisplayRow, which takes it again inside
// refreshFrequencyField.
void ZrnEditor::redisplayRowsThatAreOn() {
    if (!zarnet) return;
    for (int32_t r = 0; r < kNumRows; ++r) {
        bool on;
        {
            RecordLock hold(*zarnet);
            on = zarnet->getCurrentPreset()->oscOn[r] == 1;
        }
        if (on) redisplayRow(r);
    }
}

void ZrnEditor::refreshModulePanels() {
    // Needs an open frame; while the editor is closed nothing is applied or shown.
    if (!zarnet || !frame) return;
    {
        // Slider moves not yet written reach their fields first.
        RecordLock hold(*zarnet);
        zarnet->applyDirtySliders();
    }
    for (int32_t r = 0; r < kNumRows; ++r) redisplayRow(r);
}

// ---- panel changes ---------------------------------------------------------------------------

void ZrnEditor::moduleTagChanged(CControl* control) {
    // The tag's offset encodes the row in the hundreds and the column in the rest. For example,
    // tagBase(0) + 512 gives row 5 and column 12. Offsets outside 0..830 are ignored, and
    // getModule rejects a row that does not exist.
    const int32_t offset = control->getTag() - ZrnModule::tagBase(0);
    if (offset < 0 || offset > 830) return;
    const int32_t row = offset / 100, column = offset % 100;
    ZrnModule* m = getModule(row);
    if (!m) return;
    int32_t v = wholeValue(control->getValue());
    // Menu position 0 becomes code 1, position 1 becomes code 2, and so on.
    if (isMenuColumn(column)) v += 1;  // menu positions are codes less one
    // After the +1, code kModFootnote (21) is the footnote line. The menu is set back to kModNone,
    // and kModNone is sent instead.
    if ((column == kColumnModTypeA || column == kColumnModTypeB) && v == kModFootnote) {
        m->setControlValue(column, kModNone);
        v = kModNone;
    }
    moduleControlChanged(row, column, v);
}

void ZrnEditor::commitModuleField(int32_t row, int32_t column) {
    ZrnModule* m = getModule(row);
    if (!m || !zarnet) return;
    const std::string typed = m->getFieldText(column);
    float x = 0.0f;
    // When the typed text does not start with a finite number, the effect is not told anything.
    // The next line then puts the record's text back, discarding what was typed.
    if (readNumber(typed.c_str(), x)) zarnet->controlValueChanged(row, column, x);
    showFieldText(row, column);
}

// Dispatches on the column: each case writes the change through the effect's controlValueChanged
// and then shows again the controls it may have altered. Text columns are committed from the
// field's typed text; `v` is ignored for them.
void ZrnEditor::moduleControlChanged(int32_t row, int32_t column, int32_t v) {
    ZrnModule* m = getModule(row);
    if (!m || !zarnet) return;
    const float value = static_cast<float>(v);
    switch (column) {
        case kColumnOn:
            // Through the effect, which also gives a delay row switched on
            // its share of the delay memory.
            zarnet->controlValueChanged(row, kColumnOn, v != 0 ? 1.0f : 0.0f);
            // A row switched on shows its controls; a row switched off shows only its off state.
            if (v != 0) m->showControls();
            else m->showOffState();
            break;
        case kColumnSource: {
            zarnet->controlValueChanged(row, kColumnSource, value);
            int16_t wave;
            {
                RecordLock hold(*zarnet);
                wave = zarnet->getCurrentPreset()->wave[row];
            }
            // The wave is read back from the record after the change. A sine LFO source sets the
            // process menu to delay on screen; the record is not written here.
            if (wave == kWaveSineLFO) m->setControlValue(kColumnProcess, kProcDelay);
            showFieldText(row, kColumnPhase);
            showFieldText(row, kColumnParam1);
            m->setControlValue(kColumnSource, value);
            refreshFrequencyField(row);
            break;
        }
        case kColumnProcess:
            zarnet->controlValueChanged(row, kColumnProcess, value);
            m->setControlValue(kColumnProcess, value);
            showFieldText(row, kColumnParam1);
            showFieldText(row, kColumnParam2);
            showFieldText(row, kColumnPhase);
            break;
        case kColumnNote:
        case kColumnOctave:
            zarnet->controlValueChanged(row, column, value);
            // Changing the note reshows the octave, and changing the octave reshows the note. The
            // frequency text then follows, and any link on the frequency field is propagated.
            refreshModuleControl(row, column == kColumnNote ? kColumnOctave : kColumnNote);
            showFieldText(row, kColumnFrequency);
            propagateMaster(row, kColumnFrequency);
            break;
        case kColumnFrequency:
            commitModuleField(row, column);
            propagateMaster(row, column);
            break;
        case kColumnUnits:
        case kColumnTimeUnits: {
            // A units change spreads to the rows of a master's slaves; each
            // row changes at most once per edit, however the links loop.
            const bool outer = unitsDepth == 0;
            if (outer) unitsRowsChanged = 0;
            unitsRowsChanged |= 1u << row;
            ++unitsDepth;
            if (column == kColumnUnits) {
                // Menu code 2 means times host tempo, 3 means BPM, and anything else means Hz. For
                // example, v = 3 writes kUnitsBPM.
                const int32_t code = v == 2 ? kUnitsHostTempo : (v == 3 ? kUnitsBPM : kUnitsHz);
                zarnet->controlValueChanged(row, kColumnUnits, static_cast<float>(code));
                showFieldText(row, kColumnFrequency);
                refreshModuleControl(row, kColumnUnits);
                // The menu code v, not the record code, is passed on, so the nested calls for the
                // slaves map it the same way.
                propagateUnits(row, kColumnUnits, v, 0);
            } else {
                // The previous time-units state is read before the change, so propagateUnits can
                // tell whether the state really changed.
                int16_t old;
                {
                    RecordLock hold(*zarnet);
                    old = zarnet->getCurrentPreset()->timeBtn[row];
                }
                zarnet->controlValueChanged(row, kColumnTimeUnits, value);
                showFieldText(row, kColumnParam1);
                refreshModuleControl(row, kColumnTimeUnits);
                propagateUnits(row, kColumnTimeUnits, v, old);
            }
            --unitsDepth;
            break;
        }
        case kColumnPhase:
        case kColumnParam1:
        case kColumnParam2:
        case kColumnLevelLeft:
        case kColumnLevelRight:
        case kColumnAmountA:
        case kColumnAmountB:
            commitModuleField(row, column);
            propagateMaster(row, column);
            // With the raise-to-power process, the module's power ordinal is updated after Param1
            // changes.
            if (column == kColumnParam1 && m->getMenuCode(kColumnProcess) == kProcRaiseToPwr) m->updatePowerOrdinal();
            break;
        case kColumnModTypeA:
        case kColumnModTypeB:
            zarnet->controlValueChanged(row, column, value);
            m->setControlValue(column, value);
            break;
        case kColumnDestA:
        case kColumnDestB:
            zarnet->controlValueChanged(row, column, value);
            // Destination changes are propagated like field edits, using the destination column's
            // own control number.
            propagateMaster(row, column);
            break;
        case kColumnOutLeft:
        case kColumnOutRight: {
            // Output menus send the module's own menu code, not `v`, and the menu is set to that
            // same code.
            const int32_t g = m->getMenuCode(column);
            zarnet->controlValueChanged(row, column, static_cast<float>(g));
            m->setControlValue(column, static_cast<float>(g));
            break;
        }
        default: break;
    }
}

// ---- links ---------------------------------------------------------------------------------

int32_t ZrnEditor::answerFor(Remembered& remembered, int32_t control) {
    // A change of program resets the memory. The stored answer is reused only when the same
    // control asked last; otherwise a new question is asked. Callers store the control after their
    // propagation, so editing one master field twice in a row asks only once.
    const int32_t program = zarnet->getProgram();
    if (remembered.program != program) remembered = {-1, 0, program};
    if (remembered.control != control)
        remembered.answer = askOkCancel(kAlertTitle, kCaution, kSlaveQuestion);
    return remembered.answer;
}

// Works only on the machine page. The control is looked up under the lock, and the first slider
// that names it as master or as slave decides the case.
void ZrnEditor::propagateMaster(int32_t row, int32_t column) {
    if (mainPageShown || !zarnet || !isRowIndex(row)) return;
    const int32_t n = AZrn::controlNumber(row, column);
    const float v = zarnet->getControlValue(row, column);
    int32_t master = -1, slaveOf = -1, slaveIndex = 0, masterControl = 0;
    Link slaves[kLinksPerSlider];
    int32_t slaveCount = 0;
    {
        RecordLock hold(*zarnet);
        ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
        for (int32_t s = 0; s < kNumSliders && master < 0 && slaveOf < 0; ++s) {
            if (panel.marked[s][0] == n) {
                master = s;
                if (std::isfinite(v)) {
                    // The slider's range widens to take in the master's new value. For example, a
                    // maximum of 10 with v = 12 becomes 12. The slider's current value becomes v.
                    if (v > panel.sliderMax[s]) panel.sliderMax[s] = v;
                    if (panel.sliderMin[s] > v) panel.sliderMin[s] = v;
                    panel.sliderCurrent[s] = v;
                }
                // The slave entries end at the first zero entry. They are copied so they can be
                // used after the lock is released.
                for (int32_t j = 1; j < kLinksPerSlider && panel.marked[s][j] != 0; ++j)
                    slaves[slaveCount++] = {panel.marked[s][j], j};
                break;
            }
            for (int32_t j = 1; j < kLinksPerSlider && panel.marked[s][j] != 0; ++j) {
                if (panel.marked[s][j] == n) {
                    slaveOf = s;
                    slaveIndex = j;
                    masterControl = panel.marked[s][0];
                    break;
                }
            }
        }
    }

    if (master >= 0 && slaveCount > 0) {
        // Each slave follows as value = v × factor. For example, v = 200 with a factor of 0.5
        // writes 100. A non-finite result leaves that slave unchanged.
        const bool follow = answerFor(masterAnswer, n) == mac::kAlertOK;
        for (int32_t k = 0; k < slaveCount; ++k) {
            const Link& slave = slaves[k];
            if (!AZrn::isValidControl(slave.control)) continue;
            const int32_t r = AZrn::controlRow(slave.control), c = AZrn::controlColumn(slave.control);
            if (follow) {
                // The slaves follow the master by their factors.
                float factor;
                {
                    RecordLock hold(*zarnet);
                    factor = zarnet->getCurrentPreset()->panel.linkScaling[master][slave.index];
                }
                const float x = v * factor;
                if (!std::isfinite(x)) continue;
                zarnet->controlValueChanged(r, c, x);
                showFieldText(r, c);
            } else if (v != 0.0f) {
                // The slaves keep their values; their factors follow.
                const float factor = zarnet->getControlValue(r, c) / v;
                if (!std::isfinite(factor)) continue;
                RecordLock hold(*zarnet);
                ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
                // The lock was released for the alert and for the reads above, so the entry is
                // checked again to be sure it still names the same control before its factor is
                // overwritten.
                if (panel.marked[master][slave.index] == slave.control)
                    panel.linkScaling[master][slave.index] = factor;
            }
        }
    } else if (slaveOf >= 0 && AZrn::isValidControl(masterControl)) {
        const float masterValue =
            zarnet->getControlValue(AZrn::controlRow(masterControl), AZrn::controlColumn(masterControl));
        const float factor = masterValue != 0.0f ? v / masterValue : 0.0f;
        if (masterValue != 0.0f && std::isfinite(factor)) {
            RecordLock hold(*zarnet);
            ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
            if (panel.marked[slaveOf][slaveIndex] == n) panel.linkScaling[slaveOf][slaveIndex] = factor;
        }
    }
    // The control and program are remembered even when no question was asked, so the next
    // propagation from a different control asks again.
    masterAnswer.control = n;
    masterAnswer.program = zarnet->getProgram();
}

void ZrnEditor::propagateUnits(int32_t row, int32_t column, int32_t code, int32_t old) {
    if (mainPageShown || !zarnet || !isRowIndex(row)) return;
    if (column != kColumnUnits && column != kColumnTimeUnits) return;
    // The master is found by the field that the units govern: the frequency field for kColumnUnits
    // and Param1 for kColumnTimeUnits.
    const int32_t n = AZrn::controlNumber(row, column == kColumnUnits ? kColumnFrequency : kColumnParam1);
    int32_t master = -1;
    bool hasSlaves = false;
    {
        RecordLock hold(*zarnet);
        const ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
        for (int32_t s = 0; s < kNumSliders && master < 0; ++s) {
            if (panel.marked[s][0] != n) continue;
            master = s;
            hasSlaves = panel.marked[s][1] != 0;
        }
    }
    if (master >= 0 && hasSlaves && answerFor(unitsAnswer, n) == mac::kAlertOK) {
        int32_t rows[kLinksPerSlider];
        int32_t count = 0;
        {
            RecordLock hold(*zarnet);
            ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
            for (int32_t j = 1; j < kLinksPerSlider && panel.marked[master][j] != 0; ++j) {
                // A time master going to or from tempo units inverts its
                // slaves' factors (a time and a rate vary inversely).
                float& factor = panel.linkScaling[master][j];
                // For example, a factor of 4 becomes 0.25. A zero factor is left alone, and so is
                // any factor when the state did not change.
                if (column == kColumnTimeUnits && code != old && factor != 0.0f) factor = 1.0f / factor;
                if (AZrn::isValidControl(panel.marked[master][j]))
                    rows[count++] = AZrn::controlRow(panel.marked[master][j]);
            }
        }
        for (int32_t k = 0; k < count; ++k) {
            // Rows already marked in this edit are skipped; every other slave row goes through
            // moduleControlChanged with the same menu code.
            if (unitsRowsChanged & (1u << rows[k])) continue;
            moduleControlChanged(rows[k], column, code);
        }
    }
    unitsAnswer.control = n;
    unitsAnswer.program = zarnet->getProgram();
}

// The order of the cases matters: kControl clears all links first, then a field that is already
// linked is unlinked, then a shift-press adds a slave, and otherwise the field becomes the master
// of the next free slider.
void ZrnEditor::editLink(int32_t slot, int32_t row, bool shift, bool alt, bool control) {
    if (slot < 0 || slot >= ZrnModule::kFields || !isRowIndex(row) || !zarnet) return;
    const int32_t column = kSlotColumns[slot];
    const int32_t n = AZrn::controlNumber(row, column);
    if (mainPageShown || !linkModeButton) return;
    // When link mode is off and Alt is not held, the press is an ordinary field edit and no link
    // changes.
    if (linkModeButton->getValue() == 0.0f && !alt) return;  // a plain edit of the field

    if (control) {
        zarnet->clearAllLinks();
        redisplayRowsThatAreOn();
        return;
    }
    // -1 means the field is linked to no slider.
    const int32_t linked = zarnet->findSliderOfControl(n);
    if (linked != -1) {
        zarnet->unlinkControl(linked, n);
        redisplayRowsThatAreOn();
        showLinkMarkers();
        return;
    }
    if (shift) {
        // A slave of the last slider in use (the first entry of slider A
        // when none is in use).
        const int32_t m = zarnet->lastUsedSlider();
        const float v = zarnet->getControlValue(row, column);
        if (v == 0.0f || !std::isfinite(v)) {
            showAlert(kAlertTitle, kEditParam, kZeroSlave);
            return;
        }
        const int32_t i = zarnet->findFreeLinkSlot(m);
        if (i == -1) {
            showAlert(kAlertTitle, kEditParam, kNoMarker);
            return;
        }
        float factor = 1.0f;
        // A free slot at position 0 makes the field the slider's first entry, with factor 1. Any
        // later slot takes its factor as the field's value divided by the master's value, and a
        // zero master value is refused.
        if (i > 0) {
            int32_t masterControl;
            {
                RecordLock hold(*zarnet);
                masterControl = zarnet->getCurrentPreset()->panel.marked[m][0];
            }
            const float masterValue = AZrn::isValidControl(masterControl)
                                          ? zarnet->getControlValue(AZrn::controlRow(masterControl),
                                                                    AZrn::controlColumn(masterControl))
                                          : 0.0f;
            factor = masterValue != 0.0f ? v / masterValue : 0.0f;
            if (masterValue == 0.0f || !std::isfinite(factor)) {
                showAlert(kAlertTitle, kEditParam, kZeroMaster);
                return;
            }
        }
        zarnet->addLink(m, n, factor);
        showLinkMarkers();
        return;
    }
    // This value is used as the index of the slider to create; -1 means no slider is free.
    const int32_t s = zarnet->countUsedSliders();
    if (s == -1) {
        showAlert(kAlertTitle, kEditParam, kNoMarker);
        return;
    }
    char text[256] = {};
    zarnet->getControlText(row, column, text);
    float x = 0.0f;
    // The master's starting value is read from the field's text. Text that cannot be read as a
    // number, or a value of 0, is refused.
    if (!readNumber(text, x) || x == 0.0f) {
        showAlert(kAlertTitle, kEditParam, kZeroMaster);
        return;
    }
    zarnet->makeSlider(s, n, x);
    {
        RecordLock hold(*zarnet);
        const char* caption = zarnet->defaultSliderCaption(row, column);
        char* field = zarnet->getCurrentPreset()->panel.kDescS[s];
        // The caption field is cleared first and at most kCaptionSize − 1 bytes are copied, so it
        // always ends with a terminator. With no default caption, the field is left empty.
        std::memset(field, 0, kCaptionSize);
        if (caption) std::memcpy(field, caption, strnlen(caption, kCaptionSize - 1));
    }
    showLinkMarkers();
}

void ZrnEditor::showLinkMarkers() {
    if (!zarnet) return;
    int16_t marked[kNumSliders][kLinksPerSlider];
    {
        RecordLock hold(*zarnet);
        // The list is copied under the lock, and the fields are then written without holding it.
        std::memcpy(marked, zarnet->getCurrentPreset()->panel.marked, sizeof marked);
    }
    for (int32_t s = 0; s < kNumSliders; ++s) {
        if (marked[s][0] == 0) continue;
        // Slider 0 gives "A" for its master and "A'" for its slaves; slider 2 gives "C" and "C'".
        const char letter[3] = {static_cast<char>('A' + s), '\'', '\0'};
        for (int32_t j = 0; j < kLinksPerSlider && marked[s][j] != 0; ++j) {
            if (!AZrn::isValidControl(marked[s][j])) continue;  // a damaged list names no field
            ZrnModule* m = getModule(AZrn::controlRow(marked[s][j]));
            const std::string text = j == 0 ? std::string(1, letter[0]) : std::string(letter);
            if (m) m->setFieldText(AZrn::controlColumn(marked[s][j]), text.c_str());
        }
    }
}

// ---- legacy preset file and alerts ----------------------------------------------------

void ZrnEditor::chooseLegacyPresetFile() {
    // Only one chooser exists at a time; asking again brings the open one to the front.
    if (fileDialog) {
        fileDialog->bringToFront();
        return;
    }
    mac::FileChooserOptions options;
    options.clientName = kAlertTitle;
    options.message = kChooserMessage;
    // Null when no chooser program can be started: nothing opens.
    fileDialog = mac::openFileChooser(options).release();
}

void ZrnEditor::disposeFileDialog() {
    delete fileDialog;
    fileDialog = nullptr;
}

// Called from idle. While the chooser is still open, nothing happens. Once it is answered, it is
// disposed before the import, and only a Chosen state hands the path to the effect; any other
// answer is dropped silently.
void ZrnEditor::pollFileDialog() {
    if (!fileDialog) return;
    std::string path;
    const mac::FileChooser::State state = fileDialog->poll(path);
    if (state == mac::FileChooser::State::Open) return;
    disposeFileDialog();
    // The effect reads the file as a file only and refuses one that is no
    // legacy preset, changing nothing; a refusal is not told.
    if (state == mac::FileChooser::State::Chosen && zarnet) zarnet->importLegacyPreset(path.c_str());
}

int32_t ZrnEditor::showAlert(const char* title, const char* message, const char* informative) {
    mac::AlertContent alert;
    alert.title = title;
    alert.message = message;
    alert.informative = informative;
    // The alert is given the window only while the frame exists; with no frame, runStandardAlert
    // gets null and the alert answers at once.
    FrameAlerts window(frame);
    return mac::runStandardAlert(alert, frame ? &window : nullptr);
}

int32_t ZrnEditor::askOkCancel(const char* title, const char* message, const char* informative) {
    mac::AlertContent alert;
    alert.title = title;
    alert.message = message;
    alert.informative = informative;
    // The Cancel text adds the second button, whose answer is 2.
    alert.cancelText = "Cancel";
    FrameAlerts window(frame);
    return mac::runStandardAlert(alert, frame ? &window : nullptr);
}
