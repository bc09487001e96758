/*
 * Builds one row's panel of picture labels, on/off buttons, text fields and option menus from
 * constant tables of offsets, columns and picture slots, placing each control inside the row's
 * panel rectangle and tagging it tagBase(row) plus its column. A control is shown by adding it to
 * the frame and hidden by removing it. A set of rule methods each decide one group's visibility
 * from the on button and the current menu codes, and showControls runs them all. setControlValue
 * writes a record value into its control and reruns the rules that read it. Menus hold 0-based
 * item indices while record codes are 1-based, and codeOf and setControlValue convert between the
 * two.
 */
#include "editor/ZrnModule.h"

#include <cmath>

#include "editor/ZrnControls.h"
#include "effect/AZrn.h"
#include "patch/ModuleControls.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CControls.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/COptionMenu.h"

using namespace gui;

// Indexed by label slot, in the same order as kLabelPlaces and the label enum below; an id repeats
// where two slots show the same picture at different places.
const int32_t ZrnModule::kLabelBitmapIds[kLabels] = {
    150, 151, 152, 153, 154, 155,  // process captions
    156, 156, 157, 157, 158, 158,  // Hz, ms and % after the parameters
    159,                           // Q
    160, 161, 162, 163,            // st, nd, rd, th
    164, 165, 166, 167, 168,       // frequency, phase captions, destination caption
    158, 158,                      // % after the amounts
    169, 170, 170,                 // outputs
    171, 172, 173,                 // section captions
};

// Indexed by the FieldBitmap slots below, so entry order must match them: 3..10 are the eight
// per-row on pictures, and 15..18 are the menu pictures the constructor picks.
const int32_t ZrnModule::kFieldBitmapIds[kFieldBitmaps] = {
    147, 174, 175,                           // edit, edit_medium, edit_small
    176, 177, 178, 179, 180, 181, 182, 183,  // 1_on .. 8_on
    184, 185,                                // L_on, R_on
    142, 143, 144, 145, 186, 187,            // menu_back (unused), menu, menu_wide and pressed
};

namespace {

constexpr CColor kFieldBack{127, 127, 127, 255};

// Slots of the pictures in the field table.
enum FieldBitmap : int32_t { kEdit = 0, kEditMedium = 1, kEditSmall = 2, kFirstOnButton = 3, kLeftOn = 11,
                             kRightOn = 12, kMenu = 15, kMenuDown = 16, kMenuWide = 17, kMenuWideDown = 18 };

// Menu slots.
enum : int32_t { kMenuSource, kMenuProcess, kMenuModA, kMenuModB, kMenuNote, kMenuOctave, kMenuUnits, kMenuDestA,
                 kMenuDestB, kMenuTimeUnits };
// Field slots (the link logic reads them from the fields).
enum : int32_t { kFieldFrequency, kFieldPhase, kFieldParam1, kFieldParam2, kFieldAmountA, kFieldAmountB,
                 kFieldLevelLeft, kFieldLevelRight };
// Button slots.
enum : int32_t { kButtonOn, kButtonLeft, kButtonRight };
// Label slots with a rule of their own.
enum : int32_t { kLabelHzSecond = 6, kLabelHzFirst = 7, kLabelMsFirst = 9, kLabelPercentSecond = 10,
                 kLabelPercentFirst = 11, kLabelQ = 12, kLabelSt = 13, kLabelTh = 16, kLabelFrequency = 17,
                 kLabelPhase = 18, kLabelLfoDepth = 19, kLabelInterval = 20, kLabelDestination = 21,
                 kLabelAmountA = 22, kLabelAmountB = 23, kLabelOutputs = 24, kLabelLevelLeft = 25,
                 kLabelLevelRight = 26, kLabelSource = 27, kLabelProcess = 28, kLabelMod = 29 };

struct Place {
    int32_t x, y;
};

// Offsets from the panel's top-left corner; each label's size comes from its picture, not from
// this table.
constexpr Place kLabelPlaces[ZrnModule::kLabels] = {
    {77, 74},   {77, 73},  {77, 74},   {77, 74},   {77, 74},   {77, 74},  {160, 87}, {110, 87},
    {158, 87},  {109, 87}, {159, 86},  {110, 86},  {160, 87},  {108, 84}, {108, 84}, {108, 84},
    {108, 84},  {77, 22},  {39, 53},   {39, 53},   {39, 51},   {77, 106}, {164, 120}, {164, 138},
    {3, 157},   {82, 158}, {155, 158}, {8, 23},    {8, 74},    {8, 107},
};

struct FieldSpec {
    int32_t column;
    Place at;
    int32_t bitmap;
};
// Per field: the column added to the tag base, its offset in the panel and its picture slot, which
// also fixes its size.
constexpr FieldSpec kFieldSpecs[ZrnModule::kFields] = {
    {kColumnFrequency, {77, 51}, kEdit},         {kColumnPhase, {5, 51}, kEditSmall},
    {kColumnParam1, {77, 84}, kEditSmall},       {kColumnParam2, {127, 84}, kEditSmall},
    {kColumnAmountA, {125, 117}, kEditMedium},   {kColumnAmountB, {125, 135}, kEditMedium},
    {kColumnLevelLeft, {42, 159}, kEditMedium},  {kColumnLevelRight, {115, 159}, kEditMedium},
};

// Parallel to kButtonPlaces and buttonBitmaps in the constructor, slot for slot.
constexpr int32_t kButtonColumns[ZrnModule::kButtons] = {kColumnOn, kColumnOutLeft, kColumnOutRight};

struct MenuSpec {
    int32_t column;
    Place at;
    bool wide;
    int32_t align;
};
// wide picks the wide menu pictures (slots 17 and 18 instead of 15 and 16); align is the
// horizontal text alignment.
constexpr MenuSpec kMenuSpecs[ZrnModule::kMenus] = {
    {kColumnSource, {5, 32}, true, kLeftText},       {kColumnProcess, {5, 83}, true, kLeftText},
    {kColumnModTypeA, {5, 116}, true, kLeftText},    {kColumnModTypeB, {5, 134}, true, kLeftText},
    {kColumnNote, {77, 33}, false, kCenterText},     {kColumnOctave, {124, 33}, false, kCenterText},
    {kColumnUnits, {124, 51}, false, kLeftText},     {kColumnDestA, {77, 117}, false, kCenterText},
    {kColumnDestB, {77, 135}, false, kCenterText},   {kColumnTimeUnits, {124, 84}, false, kLeftText},
};

// Item order fixes each item's index, and codeOf adds one: "C#" is index 1 and code 2.
const char* const kNotes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
const char* const kOctaves[] = {"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kFrequencyUnits[] = {"Hz", "Tempo", "bpm"};
// The destination menus are set with the record value itself as the index, not value minus one.
const char* const kDestinations[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kTimeUnits[] = {"ms", "Tempo"};

// The array size is deduced, so every entry is added in table order and entry i becomes item index
// i.
template <size_t N>
void addItems(COptionMenu* menu, const MenuItem (&items)[N]) {
    for (const MenuItem& item : items) menu->addEntry(item.text);
}
template <size_t N>
void addItems(COptionMenu* menu, const char* const (&items)[N]) {
    for (const char* item : items) menu->addEntry(item);
}

// The labels of one process: caption, unit after parameter 1, unit after
// parameter 2 (-1: none).
struct ProcessLabels {
    int32_t caption, first, second;
};
// Returns -1 for any part a process lacks. For a filter code the caption is slot 0, Hz after
// parameter 1 is slot 7 and Q after parameter 2 is slot 12.
ProcessLabels processLabels(int32_t code) {
    switch (code) {
        case kProcEnvFollow: return {5, kLabelMsFirst, kLabelPercentSecond};
        case kProcPitchTrack: return {2, kLabelHzFirst, kLabelHzSecond};
        case kProcQuantizeFrq: return {3, -1, -1};
        case kProcDCOffset:
        case kProcPhaseShape: return {-1, kLabelPercentFirst, -1};
        case kProcDelay: return {4, -1, -1};
        case kProcSampHold: return {1, -1, -1};
        case kProcLowPass:
        case kProcHighPass:
        case kProcBandPass: return {0, kLabelHzFirst, kLabelQ};
        default: return {-1, -1, -1};
    }
}
// Every label the process table names.
constexpr int32_t kProcessTableLabels[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};

// The sine LFO counts as an oscillator source besides the range from kWaveSine to kWaveSaw.
bool isOscillatorSource(int32_t code) { return (code >= kWaveSine && code <= kWaveSaw) || code == kWaveSineLFO; }

// A record value as a whole number for a control, kept within a million
// either way (a value that is no number names no item).
float position(float value) {
    // Infinity and NaN become -1, which codeOf turns into code 0.
    if (!std::isfinite(value)) return -1.0f;
    // Truncates toward zero and clamps so later int casts stay in range: 3.9 gives 3, -0.5 gives
    // -0, and 5e9 gives 1e6.
    return std::fmax(-1.0e6f, std::fmin(1.0e6f, std::trunc(value)));
}

}  // namespace

// Row 5 gives left 9 + 179 * 1 = 188 and top 269. The column step equals kWidth, so neighbouring
// panels touch.
CRect ZrnModule::panelRect(int32_t row) {
    const int32_t left = 9 + 179 * (row % 4);
    const int32_t top = row < 4 ? 77 : 269;
    return CRect(left, top, left + kWidth, top + kHeight);
}

ZrnModule::ZrnModule(CControlListener* listener, int32_t r, CFrame* f, AZrn* e,
                     CBitmap* const (&labelBitmaps)[kLabels], CBitmap* const (&fieldBitmaps)[kFieldBitmaps])
    : row(r), frame(f), effect(e), rect(panelRect(r)) {
    // images divides the picture height for pictures with stacked frames, such as the two-frame
    // buttons. A null picture gives an empty rectangle at the offset.
    auto placed = [&](Place p, CBitmap* b, int32_t images = 1) {
        const int32_t w = b ? b->getWidth() : 0;
        const int32_t h = b ? b->getHeight() / images : 0;
        return CRect(rect.left + p.x, rect.top + p.y, rect.left + p.x + w, rect.top + p.y + h);
    };
    // Row 2 gives base 10200, so each control of that row has tag 10200 plus its column.
    const int32_t base = tagBase(row);

    // Labels are only made here; they enter the frame when a rule shows them.
    for (int32_t i = 0; i < kLabels; ++i) labels[i] = new ZrnLabel(placed(kLabelPlaces[i], labelBitmaps[i]), labelBitmaps[i]);

    constexpr Place kButtonPlaces[kButtons] = {{4, 4}, {32, 159}, {105, 159}};
    // row & 7 keeps the on picture index within the eight on pictures at slots 3..10.
    const int32_t buttonBitmaps[kButtons] = {kFirstOnButton + (row & 7), kLeftOn, kRightOn};
    for (int32_t i = 0; i < kButtons; ++i) {
        CBitmap* b = fieldBitmaps[buttonBitmaps[i]];
        buttons[i] = new COnOffButton(placed(kButtonPlaces[i], b, 2), listener, base + kButtonColumns[i], b, 0);
    }

    for (int32_t i = 0; i < kFields; ++i) {
        const FieldSpec& s = kFieldSpecs[i];
        CBitmap* b = fieldBitmaps[s.bitmap];
        // Every field starts with the text "100" until setFieldText replaces it.
        auto* field = new ZrnTextEdit(placed(s.at, b), listener, base + s.column, b, "100", kNoFrame);
        field->setFont(kNormalFontVerySmall);
        field->setFontColor(kBlackCColor);
        field->setBackColor(kFieldBack);
        // Records the slot and row on the field itself for code that handles the field.
        field->slot = i;
        field->row = row;
        fields[i] = field;
    }

    for (int32_t i = 0; i < kMenus; ++i) {
        const MenuSpec& s = kMenuSpecs[i];
        CBitmap* normal = fieldBitmaps[s.wide ? kMenuWide : kMenu];
        CBitmap* pressed = fieldBitmaps[s.wide ? kMenuWideDown : kMenuDown];
        auto* menu = new COptionMenu(placed(s.at, normal), listener, base + s.column, normal, pressed, 0);
        // The list added fixes the index of each item, which codeOf and setControlValue treat as
        // code minus one.
        switch (i) {
            case kMenuSource: addItems(menu, kWaveMenu); break;
            case kMenuProcess: addItems(menu, kProcessMenu); break;
            case kMenuModA:
            case kMenuModB: addItems(menu, kModMenu); break;
            case kMenuNote: addItems(menu, kNotes); break;
            case kMenuOctave: addItems(menu, kOctaves); break;
            case kMenuUnits: addItems(menu, kFrequencyUnits); break;
            case kMenuDestA:
            case kMenuDestB: addItems(menu, kDestinations); break;
            case kMenuTimeUnits: addItems(menu, kTimeUnits); break;
            default: break;
        }
        menu->setFontColor(kBlackCColor);
        menu->setFont(kNormalFontVerySmall);
        menu->setHoriAlign(s.align);
        menu->setTextTransparency(true);  // the text sits on the menu's picture
        menus[i] = menu;
    }
}

ZrnModule::~ZrnModule() {
    // A view in the frame takes itself out as it is deleted.
    for (CView* v : menus) delete v;
    for (CView* v : fields) delete v;
    for (CView* v : buttons) delete v;
    for (CView* v : labels) delete v;
}

// ---- showing and hiding ---------------------------------------------------------------

bool ZrnModule::isShown(const CView* view) const { return view && frame && frame->isChild(view); }

void ZrnModule::show(CView* view) {
    if (!frame || !view) return;
    // Adds the view only when it is absent, so rules that run repeatedly never add a view twice;
    // setDirty then redraws it.
    if (!frame->isChild(view)) frame->addView(view);
    view->setDirty();
}

void ZrnModule::hide(CView* view) {
    if (frame && view) frame->removeView(view);
}

void ZrnModule::setShown(CView* view, bool on) {
    if (on) show(view);
    else hide(view);
}

// Any nonzero button value counts as on.
bool ZrnModule::isOn() const { return buttons[kButtonOn]->getValue() != 0.0f; }

int32_t ZrnModule::codeOf(const COptionMenu* menu) const {
    // An item index plus one, so index 4 gives code 5.
    return static_cast<int32_t>(position(menu->getValue())) + 1;  // a value that is no number: 0
}

void ZrnModule::attach() {
    // The on button is shown in both states, since it is the only way back from off.
    show(buttons[kButtonOn]);
    if (isOn()) showControls();
    else showOffState();
}

void ZrnModule::showControls() {
    // Set before the rules run, because every rule reads isOn() and would otherwise hide its
    // group.
    buttons[kButtonOn]->setValue(1.0f);
    sectionRule();
    sourceRule();
    processRule();
    phaseRule();
    modulationRule(0);
    modulationRule(1);
    outputRule();
}

void ZrnModule::showOffState() {
    // Leaves the on button in the frame, unlike hideAll.
    buttons[kButtonOn]->setValue(0.0f);
    for (CView* v : labels) hide(v);
    for (CView* v : fields) hide(v);
    for (CView* v : menus) hide(v);
    hide(buttons[kButtonLeft]);
    hide(buttons[kButtonRight]);
}

// Unlike showOffState, this also removes the on button, so the whole row leaves the frame.
void ZrnModule::hideAll() {
    for (CView* v : fields) hide(v);
    for (CView* v : buttons) hide(v);
    for (CView* v : menus) hide(v);
    for (CView* v : labels) hide(v);
}

// ---- the rules ------------------------------------------------------------------------------

void ZrnModule::sectionRule() {
    for (int32_t l : {kLabelSource, kLabelProcess, kLabelMod}) setShown(labels[l], isOn());
}

void ZrnModule::sourceRule() {
    const bool on = isOn();
    setShown(menus[kMenuSource], on);
    // The frequency field, note, octave, units and caption show only while the row is on and its
    // source is an oscillator.
    const bool frequency = on && isOscillatorSource(codeOf(menus[kMenuSource]));
    for (CView* v : {static_cast<CView*>(fields[kFieldFrequency]), static_cast<CView*>(menus[kMenuNote]),
                     static_cast<CView*>(menus[kMenuOctave]), static_cast<CView*>(menus[kMenuUnits]),
                     static_cast<CView*>(labels[kLabelFrequency])})
        setShown(v, frequency);
}

void ZrnModule::processRule() {
    const bool on = isOn();
    setShown(menus[kMenuProcess], on);
    // When off, the time units menu is hidden before the shared cleanup below runs.
    if (!on) hide(menus[kMenuTimeUnits]);
    // Clears every process label first, so switching processes leaves no stale caption.
    for (int32_t l : kProcessTableLabels) hide(labels[l]);
    const int32_t code = codeOf(menus[kMenuProcess]);
    if (!on || code == kProcNone) {
        hide(fields[kFieldParam1]);
        hide(fields[kFieldParam2]);
        hide(menus[kMenuTimeUnits]);
        return;
    }
    show(fields[kFieldParam1]);
    // Only the processes whose labels include a second unit use the second parameter field.
    setShown(fields[kFieldParam2], code == kProcEnvFollow || code == kProcPitchTrack || isFilter(code));
    // The time units menu applies only to the delay and sample-and-hold processes.
    setShown(menus[kMenuTimeUnits], code == kProcDelay || code == kProcSampHold);
    const ProcessLabels shown = processLabels(code);
    // Entries of -1 mean no label for that part and are skipped.
    for (int32_t l : {shown.caption, shown.first, shown.second})
        if (l >= 0) show(labels[l]);
}

void ZrnModule::phaseRule() {
    // The phase field is shared: it takes one of three captions, or none.
    hide(fields[kFieldPhase]);
    for (int32_t l : {kLabelPhase, kLabelLfoDepth, kLabelInterval}) hide(labels[l]);
    if (!isOn()) return;
    const int32_t source = codeOf(menus[kMenuSource]);
    int32_t label = -1;
    // Priority goes sine LFO, then the other oscillators, then the pitch-track process. A
    // non-oscillator source with pitch tracking therefore shows the interval caption.
    if (source == kWaveSineLFO) label = kLabelLfoDepth;
    else if (source >= kWaveSine && source <= kWaveSaw) label = kLabelPhase;
    else if (codeOf(menus[kMenuProcess]) == kProcPitchTrack) label = kLabelInterval;
    if (label < 0) return;
    show(fields[kFieldPhase]);
    show(labels[label]);
}

void ZrnModule::modulationRule(int32_t side) {
    // When off, both sides are hidden whatever side is passed.
    if (!isOn()) {
        for (CView* v : {static_cast<CView*>(menus[kMenuModA]), static_cast<CView*>(menus[kMenuModB]),
                         static_cast<CView*>(menus[kMenuDestA]), static_cast<CView*>(menus[kMenuDestB]),
                         static_cast<CView*>(fields[kFieldAmountA]), static_cast<CView*>(fields[kFieldAmountB]),
                         static_cast<CView*>(labels[kLabelAmountA]), static_cast<CView*>(labels[kLabelAmountB])})
            hide(v);
        return;
    }
    show(menus[kMenuModA]);
    show(menus[kMenuModB]);
    // Only the given side's destination menu, amount field and amount caption change here; the
    // shared destination caption below checks both sides.
    const bool used = codeOf(menus[side == 0 ? kMenuModA : kMenuModB]) != kModNone;
    setShown(menus[side == 0 ? kMenuDestA : kMenuDestB], used);
    setShown(fields[side == 0 ? kFieldAmountA : kFieldAmountB], used);
    setShown(labels[side == 0 ? kLabelAmountA : kLabelAmountB], used);
    setShown(labels[kLabelDestination],
             codeOf(menus[kMenuModA]) != kModNone || codeOf(menus[kMenuModB]) != kModNone);
}

void ZrnModule::outputRule() {
    if (!isOn()) {
        for (int32_t l : {kLabelOutputs, kLabelLevelLeft, kLabelLevelRight}) hide(labels[l]);
        hide(buttons[kButtonLeft]);
        hide(buttons[kButtonRight]);
        hide(fields[kFieldLevelLeft]);
        hide(fields[kFieldLevelRight]);
        return;
    }
    show(buttons[kButtonLeft]);
    show(buttons[kButtonRight]);
    show(labels[kLabelOutputs]);
    // Each output's level field and caption follow its own button, so either, both or neither can
    // show.
    const bool left = buttons[kButtonLeft]->getValue() != 0.0f;
    const bool right = buttons[kButtonRight]->getValue() != 0.0f;
    setShown(labels[kLabelLevelLeft], left);
    setShown(fields[kFieldLevelLeft], left);
    setShown(labels[kLabelLevelRight], right);
    setShown(fields[kFieldLevelRight], right);
}

void ZrnModule::updatePowerOrdinal() {
    for (int32_t l = kLabelSt; l <= kLabelTh; ++l) hide(labels[l]);
    if (!isOn() || codeOf(menus[kMenuProcess]) != kProcRaiseToPwr || !effect) return;
    // Reads parameter 1 from the effect, not from the field text, and drops its sign, so -2 shows
    // the same ordinal as 2.
    const float power = std::fabs(effect->getControlValue(row, kColumnParam1));
    int32_t label = kLabelTh;
    // The comparisons are exact: 1 gives "st", 2 gives slot 14, 3 gives slot 15, and anything
    // else, 2.5 included, gives "th".
    if (power == 1.0f) label = kLabelSt;
    else if (power == 2.0f) label = kLabelSt + 1;
    else if (power == 3.0f) label = kLabelSt + 2;
    show(labels[label]);
}

// ---- values ---------------------------------------------------------------------------------

void ZrnModule::setControlValue(int32_t column, float value) {
    // v is truncated and clamped. For the source, note, octave, units and modulation columns, code
    // 0 leaves the menu's item unchanged.
    const float v = position(value);
    switch (column) {
        case kColumnOn: buttons[kButtonOn]->setValue(v); break;
        case kColumnSource:
            // Even when the item stays, both rules rerun, because phaseRule also depends on the
            // source.
            if (v != 0.0f) menus[kMenuSource]->setValue(v - 1.0f);
            sourceRule();
            phaseRule();
            break;
        case kColumnProcess: {
            // Codes are clamped to 1..16 before conversion: 0 or NaN selects index 0, and 20
            // selects index 15.
            const float code = v < 1.0f ? 1.0f : (v > 16.0f ? 16.0f : v);
            menus[kMenuProcess]->setValue(code - 1.0f);
            processRule();
            phaseRule();
            updatePowerOrdinal();
            break;
        }
        case kColumnNote:
            if (v != 0.0f) menus[kMenuNote]->setValue(v - 1.0f);
            break;
        case kColumnOctave:
            if (v != 0.0f) menus[kMenuOctave]->setValue(v - 1.0f);
            break;
        case kColumnUnitsState:
            // Maps the state onto the order of kFrequencyUnits: BPM gives index 2, host tempo
            // gives 1 and any other value gives 0.
            menus[kMenuUnits]->setValue(v == kUnitsBPM ? 2.0f : (v == kUnitsHostTempo ? 1.0f : 0.0f));
            break;
        case kColumnUnits:
            if (v != 0.0f) menus[kMenuUnits]->setValue(v - 1.0f);
            break;
        case kColumnModTypeA:
        case kColumnModTypeB: {
            const int32_t side = column == kColumnModTypeA ? 0 : 1;
            if (v != 0.0f) menus[side == 0 ? kMenuModA : kMenuModB]->setValue(v - 1.0f);
            modulationRule(side);
            break;
        }
        case kColumnDestA:
        case kColumnDestB:
            // These values are already 0-based; anything outside 0..7 falls back to index 0.
            menus[column == kColumnDestA ? kMenuDestA : kMenuDestB]->setValue(v >= 0.0f && v <= 7.0f ? v : 0.0f);
            break;
        case kColumnOutLeft:
        case kColumnOutRight:
            // The button takes the truncated value as is, and outputRule then shows or hides that
            // output's level controls.
            buttons[column == kColumnOutLeft ? kButtonLeft : kButtonRight]->setValue(v);
            outputRule();
            break;
        // Codes 0 and 1 both select index 0.
        case kColumnTimeUnits: menus[kMenuTimeUnits]->setValue(v == 0.0f ? 0.0f : v - 1.0f); break;
        default: break;
    }
}

int32_t ZrnModule::getMenuCode(int32_t column) const {
    switch (column) {
        case kColumnProcess: return codeOf(menus[kMenuProcess]);
        case kColumnNote: return codeOf(menus[kMenuNote]);
        case kColumnOctave: return codeOf(menus[kMenuOctave]);
        case kColumnModTypeA: return codeOf(menus[kMenuModA]);
        case kColumnModTypeB: return codeOf(menus[kMenuModB]);
        // Output buttons answer their value cast to an integer, not a menu code.
        case kColumnOutLeft: return static_cast<int32_t>(buttons[kButtonLeft]->getValue());
        case kColumnOutRight: return static_cast<int32_t>(buttons[kButtonRight]->getValue());
        default: return 0;
    }
}

ZrnTextEdit* ZrnModule::fieldOfColumn(int32_t column) const {
    // Linear search of kFieldSpecs; the first field with the column wins.
    for (int32_t i = 0; i < kFields; ++i)
        if (kFieldSpecs[i].column == column) return fields[i];
    return nullptr;
}

void ZrnModule::setFieldText(int32_t column, const char* text) {
    if (ZrnTextEdit* f = fieldOfColumn(column)) {
        f->setText(text);
        f->setDirty();
    }
}

const char* ZrnModule::getFieldText(int32_t column) const {
    const ZrnTextEdit* f = fieldOfColumn(column);
    // An unknown column answers a string literal, never null.
    return f ? f->getText() : "";
}

CControl* ZrnModule::controlOfColumn(int32_t column) const {
    // Searches menus, then buttons, then fields, and returns the first match.
    for (int32_t i = 0; i < kMenus; ++i)
        if (kMenuSpecs[i].column == column) return menus[i];
    for (int32_t i = 0; i < kButtons; ++i)
        if (kButtonColumns[i] == column) return buttons[i];
    return fieldOfColumn(column);
}

// Bounds checks turn any slot outside the table into null instead of an out-of-range read.
COptionMenu* ZrnModule::getMenu(int32_t slot) const { return slot >= 0 && slot < kMenus ? menus[slot] : nullptr; }
ZrnTextEdit* ZrnModule::getField(int32_t slot) const { return slot >= 0 && slot < kFields ? fields[slot] : nullptr; }
COnOffButton* ZrnModule::getButton(int32_t slot) const {
    return slot >= 0 && slot < kButtons ? buttons[slot] : nullptr;
}
ZrnLabel* ZrnModule::getLabel(int32_t slot) const { return slot >= 0 && slot < kLabels ? labels[slot] : nullptr; }
