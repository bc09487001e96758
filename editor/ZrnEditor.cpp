/*
 * Builds and runs the effect's editor window, which has a main page (slider columns, preset
 * browser, buttons) and a machine page (module rows plus a few controls), and relays between those
 * controls and the effect. Bitmaps are loaded into a cache by resource id on first use and
 * released on close. Calls that post state (setParameter, setClipLight, updatePresetName,
 * refreshAll) only store values and pending flags in atomics; idle takes them and applies them to
 * the controls. Control changes arrive through valueChanged, which dispatches on the control's
 * tag. open must run before any control is touched, since close and dropViews delete the views and
 * null every control pointer.
 */
#include "editor/ZrnEditor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "editor/ZrnAboutLink.h"
#include "editor/ZrnAlerts.h"
#include "editor/ZrnControls.h"
#include "editor/ZrnModule.h"
#include "effect/AZrn.h"
#include "effect/RecordLock.h"
#include "platform/text/TextFormat.h"
#include "platform/gui/BitmapNames.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CFrame.h"

using namespace gui;

namespace {

// Resource ids handed to the CBitmap constructor; bitmap and getBitmap accept only ids from
// kFirstBitmapId to kLastBitmapId.
constexpr int32_t kMainBackground = 128;
constexpr int32_t kTube = 129;
constexpr int32_t kCurrentBack = 131;
constexpr int32_t kMinBack = 132;
constexpr int32_t kMaxBack = 133;
constexpr int32_t kUnitsBack = 134;
constexpr int32_t kMidiButton = 135;
constexpr int32_t kArrowUp = 136;
constexpr int32_t kArrowDown = 137;
constexpr int32_t kScrollHandle = 138;
constexpr int32_t kAboutBox = 139;
constexpr int32_t kClipButton = 140;
constexpr int32_t kOldPresetButton = 141;
constexpr int32_t kMainPageBackground = 146;
constexpr int32_t kPageButton = 148;
constexpr int32_t kMachineBackground = 149;
constexpr int32_t kSmallButton = 188;
constexpr int32_t kLearnLed = 189;
// Number of frames laid side by side in the tube strip, so one slider is the strip's width divided
// by this.
constexpr int32_t kTubeImages = 42;

// kSelectedText colours a selected row's text; a list's highlight is kFocusColour while it has
// focus and kNearBlack otherwise.
constexpr CColor kSelectedText{212, 236, 255, 255};
constexpr CColor kFocusColour{0, 0, 0, 255};
constexpr CColor kNearBlack{1, 0, 0, 255};
constexpr CColor kLightGrey{238, 238, 238, 255};
// A learn light's value for its two images.
constexpr float kLedArmed = 0.0f;
constexpr float kLedIdle = 0.5f;
// The longest caption and comment a box hands to the record.
constexpr size_t kCaptionChars = kCaptionSize - 1;
// One under each record field's size, so the '\0' written after a copy stays inside the field.
constexpr size_t kCommentChars = kCommentSize - 1;

// Both return 0 for a null bitmap, so a missing picture gives an empty rectangle instead of a
// crash; heightOf divides by the number of images stacked vertically, e.g. a 40 px two-state
// button strip gives 20.
int32_t widthOf(CBitmap* b) { return b ? b->getWidth() : 0; }
int32_t heightOf(CBitmap* b, int32_t images = 1) { return b ? b->getHeight() / images : 0; }

// Turns an origin and a size into CRect's corner form, e.g. sized(384, 151, 20, 100) gives left
// 384, top 151, right 404, bottom 251.
CRect sized(int32_t x, int32_t y, int32_t w, int32_t h) { return CRect(x, y, x + w, y + h); }

// Slider values as the boxes show them: more decimals for small numbers,
// one for large ones and anything that is not a number.
void formatBoxNumber(float v, char* text, size_t size) {
    // Worked through: 5.2 has a of 5.2 and gets 3 decimals, -42.5 gets 2, 250 gets 1; for NaN both
    // comparisons are false, which is how it lands on 1.
    const float a = std::fabs(v);
    const int decimals = a < 10.0f ? 3 : (a < 100.0f ? 2 : 1);
    formatFixed(v, decimals, text, size);
}

// The control is only changed and marked dirty when its state actually differs, so repeated
// refreshes do not force redraws.
void setEnabled(ZrnVerticalSliderLearnable* c, bool on) {
    if (c && c->enabled != on) c->enabled = on, c->setDirty();
}
template <class Box>
void setBoxEnabled(Box* c, bool on) {
    if (c && c->enabled != on) c->enabled = on, c->setDirty();
}

// ZrnTextEditWrap's constructor takes one more argument before the bitmap; if constexpr picks the
// matching call at compile time, so each type compiles only its own form. Every box gets the same
// font colour, centred text and white back colour.
template <class Edit>
Edit* makeBox(const CRect& r, CControlListener* listener, int32_t tag, CBitmap* back, int32_t font) {
    Edit* e;
    if constexpr (std::is_same_v<Edit, ZrnTextEditWrap>) e = new Edit(r, listener, tag, 2, back, " ", kNoFrame);
    else e = new Edit(r, listener, tag, back, " ", kNoFrame);
    e->setFont(font);
    e->setFontColor(kBlackCColor);
    e->setHoriAlign(kCenterText);
    e->setBackColor(kWhiteCColor);
    return e;
}

}  // namespace

// Leading spaces, tabs and one '+' are skipped by hand because from_chars does not accept a
// leading plus. Only a prefix needs to parse: "12abc" yields 12. Text with no number, an
// out-of-range value, or an infinity or NaN (which general format does parse) returns false and
// leaves out untouched.
bool ZrnEditor::readNumber(const char* text, float& out) {
    while (*text == ' ' || *text == '\t') ++text;
    if (*text == '+') ++text;
    float v = 0.0f;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), v, std::chars_format::general);
    (void)end;
    if (error != std::errc() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The base attaches the editor to the effect, which then owns it and
// declares that it has an editor; the effect reports to it from then on.
ZrnEditor::ZrnEditor(AZrn* effect) : AEffGUIEditor(effect), zarnet(effect) {
    // The background is loaded only to measure the window; a picture reporting no size gives a 732
    // by 462 window.
    auto* background = new CBitmap(kMainBackground);
    rect.top = 0;
    rect.left = 0;
    rect.bottom = static_cast<VstInt16>(background->getHeight() < 1 ? 462 : background->getHeight());
    rect.right = static_cast<VstInt16>(background->getWidth() < 1 ? 732 : background->getWidth());
    background->forget();
    if (zarnet) zarnet->attachEditor(this);
}

ZrnEditor::~ZrnEditor() {
    // The effect is being taken down: only our own views and pictures go.
    disposeFileDialog();
    dropViews();
    releaseBitmaps();
}

// Hands out a pointer to the member rect, which stays valid as long as the editor exists.
bool ZrnEditor::getRect(ERect** out) {
    if (!out) return false;
    *out = &rect;
    return true;
}

// Reads the cache only: null for an id outside the range or one not yet loaded. The slot index is
// id minus kFirstBitmapId.
CBitmap* ZrnEditor::getBitmap(int32_t id) const {
    if (id < kFirstBitmapId || id > kLastBitmapId) return nullptr;
    return bitmaps[static_cast<size_t>(id - kFirstBitmapId)];
}

// Loads a bitmap into its slot on first request and returns the cached one afterwards, so every
// control sharing an id shares one bitmap.
CBitmap* ZrnEditor::bitmap(int32_t id) {
    if (id < kFirstBitmapId || id > kLastBitmapId) return nullptr;
    CBitmap*& slot = bitmaps[static_cast<size_t>(id - kFirstBitmapId)];
    if (!slot) slot = new CBitmap(id);
    return slot;
}

// Each slot is forgotten and cleared, so the next open loads the pictures again.
void ZrnEditor::releaseBitmaps() {
    for (CBitmap*& b : bitmaps) {
        if (b) b->forget();
        b = nullptr;
    }
}

// ---- open and close ------------------------------------------------------------------

bool ZrnEditor::open(void* parentWindow) {
    // Views left from an earlier open are dropped first, so a second open rebuilds instead of
    // stacking controls.
    dropViews();
    systemWindow = parentWindow;

    CBitmap* background = bitmap(kMainBackground);
    // An empty background only raises the out-of-memory alert; opening carries on with it.
    if (background->getWidth() < 1 || background->getHeight() < 1) showOutOfMemoryAlert();
    frame = new CFrame(CRect(0, 0, rect.right, rect.bottom), parentWindow, this);
    if (!frame->isOpen()) {
        // No window could be made in the host's (no display, or a visual
        // the editor cannot draw on): the editor stays closed.
        delete frame;
        frame = nullptr;
        systemWindow = nullptr;
        return false;
    }
    frame->setBackground(background);

    // The main page takes the size of its own background, or the whole window when that picture
    // has no width.
    CBitmap* pageBack = bitmap(kMainPageBackground);
    const CRect pageRect = pageBack->getWidth() > 0 ? sized(0, 0, pageBack->getWidth(), pageBack->getHeight())
                                                    : CRect(0, 0, rect.right, rect.bottom);
    mainContainer = new CViewContainer(pageRect, frame, pageBack);

    // mainContainer must exist before these run; buildButtons also adds to the frame, and
    // buildBrowser ends by filling the preset list once the scroll bar it enables exists.
    buildSliderPanel();
    buildBrowser();
    buildButtons();
    buildModules();

    frame->addView(mainContainer);
    // dropViews cleared focusedList, so this leaves both highlight colours as set up and no list
    // focused.
    setFocusControl(nullptr);
    mainPageShown = true;
    // The light shows whatever was posted while the window was closed.
    setClipLightControls(static_cast<float>(postedClip.load(std::memory_order_relaxed)));
    refreshSliderPanel();
    return true;
}

// Each column i sits 50 px right of the last, from x 384 for its slider (i 2 gives 484). Every
// control of a column is tagged i, the same as the slider's parameter index; valueChanged tells
// them apart by pointer.
void ZrnEditor::buildSliderPanel() {
    CBitmap* tube = bitmap(kTube);
    CBitmap* led = bitmap(kLearnLed);
    CBitmap* backdrop = bitmap(kMainBackground);
    const int32_t tubeWidth = widthOf(tube) / kTubeImages;
    const int32_t tubeHeight = heightOf(tube);
    for (int32_t i = 0; i < kNumSliders; ++i) {
        auto* s = new ZrnVerticalSliderLearnable(sized(384 + 50 * i, 151, tubeWidth, tubeHeight), this, i, 151,
                                                 151 + tubeHeight, nullptr, tube, kTubeImages, CPoint(), kBottom);
        s->setBackdrop(backdrop);
        sliders[static_cast<size_t>(i)] = s;
        mainContainer->addView(s);
    }
    for (int32_t i = 0; i < kNumSliders; ++i) {
        // Learn lights are two-image strips, hence half the picture's height, and start idle.
        auto* l = new ZrnLabel(sized(383 + 50 * i, 146, widthOf(led), heightOf(led, 2)), led, 2);
        l->setValue(kLedIdle);
        learnLeds[static_cast<size_t>(i)] = l;
        mainContainer->addView(l);
    }
    struct Column {
        std::array<ZrnTextEdit*, kNumSliders>* boxes;
        int32_t bitmapId, y;
    };
    // Current, minimum and maximum boxes share a shape and differ only in picture and row: y 115,
    // 334 and 84.
    for (const Column& c : {Column{&currentEdits, kCurrentBack, 115}, Column{&minEdits, kMinBack, 334},
                            Column{&maxEdits, kMaxBack, 84}}) {
        CBitmap* back = bitmap(c.bitmapId);
        for (int32_t i = 0; i < kNumSliders; ++i) {
            auto* e = makeBox<ZrnTextEdit>(sized(372 + 50 * i, c.y, widthOf(back), heightOf(back)), this, i, back,
                                           kNormalFontSmall);
            (*c.boxes)[static_cast<size_t>(i)] = e;
            mainContainer->addView(e);
        }
    }
    // Caption boxes use the wrapping variant and a smaller font.
    CBitmap* unitsBack = bitmap(kUnitsBack);
    for (int32_t i = 0; i < kNumSliders; ++i) {
        auto* e = makeBox<ZrnTextEditWrap>(sized(372 + 50 * i, 365, widthOf(unitsBack), heightOf(unitsBack)), this,
                                           i, unitsBack, kNormalFontSmaller);
        unitsEdits[static_cast<size_t>(i)] = e;
        mainContainer->addView(e);
    }
}

void ZrnEditor::buildBrowser() {
    CBitmap* backdrop = bitmap(kMainBackground);
    // Each list is drawn on the main background at its own top-left, which is why setBackOffset is
    // given the same point as the list's corner.
    auto setUp = [&](ZrnListBox* list, const CPoint& from) {
        list->setBackOffset(from);
        list->setFont(kNormalFontSmall);
        list->setHoriAlign(kLeftText);
        list->setFontColor(kBlackCColor);
        list->setHighlightColor(kNearBlack);
        list->setSelectedFontColor(kSelectedText);
        list->setTextInset(4, 3);
        mainContainer->addView(list);
    };
    categoryList = new ZrnListBox(CRect(24, 87, 141, 443), this, kTagCategoryList, kNumCategories, backdrop);
    setUp(categoryList, CPoint(24, 87));
    // With no effect the category rows stay empty and selectRow is given -1.
    const ZrnCategory* categories = zarnet ? zarnet->getCategories() : nullptr;
    for (int32_t c = 0; categories && c < kNumCategories; ++c) categoryList->setRowText(c, categories[c].name);
    categoryList->selectRow(zarnet ? zarnet->getCurrentCategory() : -1);

    // Starts with no rows; fillPresetList at the end of this method fills it for the selected
    // category.
    presetList = new ZrnListBox(CRect(160, 87, 306, 439), this, kTagPresetList, 0, backdrop);
    presetList->setBackColor(kLightGrey);
    setUp(presetList, CPoint(160, 87));

    CBitmap* up = bitmap(kArrowUp);
    CBitmap* down = bitmap(kArrowDown);
    // Arrow buttons hold two images stacked, so half the picture's height is both the button's
    // height and the value handed after the tag.
    scrollUpButton = new ZrnKickButton(sized(308, 86, widthOf(up), heightOf(up, 2)), this, kTagScrollUp,
                                       heightOf(up, 2), up);
    mainContainer->addView(scrollUpButton);
    scrollDownButton = new ZrnKickButton(sized(308, 433, widthOf(down), heightOf(down, 2)), this, kTagScrollDown,
                                         heightOf(down, 2), down);
    mainContainer->addView(scrollDownButton);

    CBitmap* handle = bitmap(kScrollHandle);
    // The handle's travel ends at 432 less its own height, so it stays inside the bar's rectangle
    // at value 1.
    scrollBar = new ZrnVerticalSliderLearnable(CRect(310, 94, 319, 432), this, kTagScrollBar, 94,
                                               432 - heightOf(handle), handle, nullptr, 1, CPoint(), kTop);
    scrollBar->setBackdrop(backdrop);
    scrollBar->scrollBarMode = true;
    mainContainer->addView(scrollBar);
    fillPresetList();
}

void ZrnEditor::buildButtons() {
    CBitmap* backdrop = bitmap(kMainBackground);
    // The comment box is drawn on the main background at its own corner, like the lists.
    commentEdit = makeBox<ZrnTextEditWrap>(CRect(376, 408, 716, 438), this, kTagComment, backdrop, kNormalFontSmall);
    commentEdit->setBackOffset(CPoint(376, 408));
    mainContainer->addView(commentEdit);

    CBitmap* small = bitmap(kSmallButton);
    const int32_t smallW = widthOf(small), smallH = heightOf(small, 2);
    randomizeButton = new ZrnRandomizeKickButton(sized(322, 23, smallW, smallH), this, kTagRandomize, smallH, small);
    mainContainer->addView(randomizeButton);
    // The tempo sync and clip light pairs share a rectangle and tag; only the main-page one is
    // added here, and showMachinePage attaches the other, so one of each shows at a time.
    tempoSyncButton = new COnOffButton(sized(277, 23, smallW, smallH), this, kTagTempoSync, small);
    mainContainer->addView(tempoSyncButton);
    machineTempoSyncButton = new COnOffButton(sized(277, 23, smallW, smallH), this, kTagTempoSync, small);
    // Run once both tempo sync buttons exist, so each starts from the effect's current state.
    setTempoSyncButtons();

    CBitmap* page = bitmap(kPageButton);
    const CRect pageRect = sized(368, 25, widthOf(page), heightOf(page, 2));
    // The two page buttons share pageRect so each page's button is in the same place.
    machinePageButton = new COnOffButton(pageRect, this, kTagMachinePage, page);
    mainContainer->addView(machinePageButton);
    // Lives in the frame itself, under the main page while that is shown.
    mainPageButton = new COnOffButton(pageRect, this, kTagMainPage, page);
    frame->addView(mainPageButton);
    // Link mode is attached only while the machine page is shown.
    linkModeButton = new COnOffButton(sized(119, 23, smallW, smallH), this, kTagLinkMode, small);
    // The legacy import's picture is loaded with the others, but no control
    // shows it: the import is reached through its tag alone.
    bitmap(kOldPresetButton);

    // The about box's link opens the read-me beside the module, or the web
    // address the build was given; without either a click there only
    // closes the box.
    CBitmap* about = bitmap(kAboutBox);
    const int32_t aboutW = widthOf(about), aboutH = heightOf(about);
    // Centred in the window, then moved 30 px right: a 732 px window and a 300 px box give x 216
    // plus 30, 246.
    const CRect shown = sized((rect.right - aboutW) / 2 + 30, (rect.bottom - aboutH) / 2, aboutW, aboutH);
    const std::string link = aboutLinkAddress();
    aboutBox = new ZrnSplashScreen(CRect(530, 22, 640, 69), this, kTagAbout, about, shown, CPoint(),
                                   CRect(13, 76, 218, 89), link.empty() ? nullptr : link.c_str());
    mainContainer->addView(aboutBox);

    CBitmap* midi = bitmap(kMidiButton);
    // The MIDI button's picture holds three stacked images.
    midiButton = new ZrnOnOffButtonSemiHidden(sized(415, 23, widthOf(midi), heightOf(midi, 3)), this,
                                              kTagMidiButton, midi);
    mainContainer->addView(midiButton);

    CBitmap* clip = bitmap(kClipButton);
    const CRect clipRect = sized(705, 61, widthOf(clip), heightOf(clip, 2));
    clipLight = new ZrnOffButton(clipRect, this, kTagClipLight, clip);
    mainContainer->addView(clipLight);
    // Created unattached, like machineTempoSyncButton; dropViews deletes both when they are not in
    // the frame.
    machineClipLight = new ZrnOffButton(clipRect, this, kTagClipLight, clip);
}

void ZrnEditor::dropViews() {
    if (!frame) return;
    // The panels take their controls out of the frame as they go; views off
    // the shown page belong to no container: they go next, then the frame
    // with everything it holds.
    deleteModules();
    for (CView* v : std::initializer_list<CView*>{mainContainer, mainPageButton, linkModeButton,
                                                   machineTempoSyncButton, machineClipLight}) {
        // Attached views are left to the frame, which deletes them below; deleting them here as
        // well would free them twice.
        if (v && !v->isAttached()) delete v;
    }
    delete frame;
    frame = nullptr;
    // Every control pointer is cleared so methods reached after close see no controls and return
    // early.
    sliders = {};
    learnLeds = {};
    currentEdits = {};
    minEdits = {};
    maxEdits = {};
    unitsEdits = {};
    categoryList = presetList = nullptr;
    scrollUpButton = scrollDownButton = nullptr;
    scrollBar = nullptr;
    randomizeButton = nullptr;
    commentEdit = nullptr;
    midiButton = nullptr;
    aboutBox = nullptr;
    machinePageButton = tempoSyncButton = machineTempoSyncButton = mainPageButton = linkModeButton = nullptr;
    clipLight = machineClipLight = nullptr;
    mainContainer = nullptr;
    focusedList = nullptr;
}

void ZrnEditor::close() {
    // Cleared first so nothing during teardown treats the main page as shown.
    mainPageShown = false;
    disposeFileDialog();
    dropViews();
    // Learn mode is switched off on the effect whenever the window closes.
    if (zarnet) zarnet->setLearnMode(false);
    releaseBitmaps();
    systemWindow = nullptr;
}

// ---- posted state ------------------------------------------------------------------------

void ZrnEditor::setClipLight(int32_t value) {
    // Any non-zero value becomes 1. The value is stored before the release store of the flag, so
    // an idle that takes the flag with acquire reads this value or a later one.
    postedClip.store(value != 0 ? 1 : 0, std::memory_order_relaxed);
    clipPending.store(true, std::memory_order_release);
}

// Reports 0 while there is no window or light; otherwise the last posted value, which may not be
// drawn yet.
int32_t ZrnEditor::getClipLight() {
    if (!frame || !clipLight) return 0;
    return postedClip.load(std::memory_order_relaxed);
}

void ZrnEditor::updatePresetName(int32_t program, const char* name) {
    // The row is rewritten from the bank at the next idle, so it shows the
    // name exactly as stored.
    if (!isProgramIndex(program) || !name) return;
    // One bit per program in 32-bit words: program 70 sets bit 6 of word 2. Several renames before
    // the next idle merge into one rewrite.
    renamePending[program / 32].fetch_or(1u << (program % 32), std::memory_order_release);
}

void ZrnEditor::refreshAll() { refreshPending.store(true, std::memory_order_release); }

void ZrnEditor::setParameter(int32_t index, float value) {
    if (!isSliderIndex(index)) return;
    // Only the latest value per slider is kept; several posts before idle draw once. The bit is
    // set with release after the value, pairing with the acquire exchange in applyPostedState.
    sliderValue[index].store(value, std::memory_order_relaxed);
    sliderPending.fetch_or(1u << index, std::memory_order_release);
}

void ZrnEditor::idle() {
    // Input first, so that what it changed is drawn in this same pass.
    handleWindowEvents();
    pollFileDialog();
    applyPostedState();
    // Input or the file dialog may have closed the window during this pass.
    if (!frame) return;
    followLearnState();
    drawChanges();
}

void ZrnEditor::applyPostedState() {
    // Taken whether or not the window is open: a window opened later draws
    // from the current record anyway.
    const bool refresh = refreshPending.exchange(false, std::memory_order_acquire);
    const uint32_t moved = sliderPending.exchange(0, std::memory_order_acquire);
    const bool clip = clipPending.exchange(false, std::memory_order_acquire);
    if (!frame) {
        // Renames are dropped without a window: open fills the preset list from the bank anyway.
        for (auto& word : renamePending) word.store(0, std::memory_order_relaxed);
        return;
    }
    if (refresh) applyRefresh();
    for (int32_t i = 0; i < kNumSliders; ++i) {
        // Posts for sliders the current preset does not use are discarded.
        if (!(moved & (1u << i)) || !zarnet || !zarnet->isSliderUsed(i)) continue;
        sliders[static_cast<size_t>(i)]->setValue(sliderValue[i].load(std::memory_order_relaxed));
        sliders[static_cast<size_t>(i)]->setDirty();
        updateSliderText(BoxKind::Current, i);
    }
    if (clip) setClipLightControls(static_cast<float>(postedClip.load(std::memory_order_relaxed)));
    applyRenames();
}

void ZrnEditor::setClipLightControls(float value) {
    for (ZrnOffButton* light : {clipLight, machineClipLight}) {
        if (!light) continue;
        light->setValue(value);
        light->setDirty();
    }
}

void ZrnEditor::applyRenames() {
    for (int32_t w = 0; w < kRenameWords; ++w) {
        uint32_t bits = renamePending[w].exchange(0, std::memory_order_acquire);
        // Bits are walked low to high, b counting the shifts, and the loop ends as soon as no set
        // bit is left.
        for (int32_t b = 0; bits != 0; ++b, bits >>= 1) {
            if (!(bits & 1u)) continue;
            const int32_t program = 32 * w + b;
            const int32_t c = categoryList ? categoryList->getSelectedRow() : -1;
            if (c < 0 || c >= kNumCategories || !presetList) continue;
            const ZrnCategory& category = zarnet->getCategories()[c];
            // Only programs in the shown category are rewritten, at their row: category first 64
            // and count 32 put program 70 on row 6.
            if (program < category.first || program >= category.first + category.count) continue;
            char name[kPresetNameSize] = {};
            if (zarnet->getProgramNameIndexed(0, program, name)) presetList->setRowText(program - category.first, name);
        }
    }
}

void ZrnEditor::applyRefresh() {
    // Another program, or the same one reloaded: earlier answers to the
    // linked-field questions no longer apply.
    masterAnswer = {};
    unitsAnswer = {};
    if (!mainPageShown) {
        linkModeButton->setValue(0.0f);
        for (ZrnModule* m : modules) m->hideAll();
        refreshModulePanels();
        // Each row's on flag is read under the lock, which is released before the module's
        // controls are touched.
        for (int32_t r = 0; r < kNumRows; ++r) {
            bool on;
            {
                RecordLock hold(*zarnet);
                on = zarnet->getCurrentPreset()->oscOn[r] != 0;
            }
            modules[static_cast<size_t>(r)]->attach();
            if (on) modules[static_cast<size_t>(r)]->showControls();
            else modules[static_cast<size_t>(r)]->showOffState();
        }
        frame->dropRedrawRect();
        frame->setDirty();
    }
    // Slider panel and tempo sync buttons are refreshed on either page, so the main page is
    // current when shown again.
    refreshSliderPanel();
    setTempoSyncButtons();
    if (!categoryList || !presetList || !zarnet) return;
    const int32_t before = categoryList->getSelectedRow();
    const int32_t current = zarnet->getCurrentCategory();
    categoryList->selectRow(current);
    // A changed category, or an empty preset list, is refilled; otherwise only the current
    // program's row is reselected.
    if (current != before || presetList->getRowCount() == 0) {
        fillPresetList();
    } else if (current >= 0) {
        presetList->selectRow(zarnet->getProgram() - zarnet->getCategories()[current].first);
    }
}

void ZrnEditor::followLearnState() {
    if (!zarnet) return;
    if (midiButton) {
        const bool learning = zarnet->isLearnModeOn();
        // The MIDI button follows the effect's learn mode, with 0.5 as the on/off line.
        if (midiButton->getValue() >= 0.5f && !learning) midiButton->setValue(0.0f);
        else if (midiButton->getValue() < 0.5f && learning) midiButton->setValue(1.0f);
    }
    const int32_t armed = zarnet->getLearnSlot();
    // Every light but the armed slot's goes idle; the armed one keeps what toggleMidiLearn set, so
    // when the slot changes its light goes out here.
    for (int32_t i = 0; i < kNumSliders; ++i) {
        if (i != armed && learnLeds[static_cast<size_t>(i)]) learnLeds[static_cast<size_t>(i)]->setValue(kLedIdle);
    }
}

// A null rectangle repaints the whole frame; otherwise only that area is marked and the frame's
// idle paints it.
void ZrnEditor::redrawRect(const ERect* r) {
    if (!frame) return;
    if (!r) {
        frame->draw();
        return;
    }
    frame->setRedrawRect(CRect(r->left, r->top, r->right, r->bottom));
    frame->idle();
}

bool ZrnEditor::drawPicture(uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    // Rejects a null buffer, a non-positive size, or a stride narrower than a row.
    if (!pixels || width <= 0 || height <= 0 || stride < width) return false;
    if (!frame) {
        // With no window a parentless one is opened; if that fails nothing is copied.
        if (!open(nullptr)) return false;
        // A new window shows its frame painted whole; what was posted meanwhile waits for idle.
        frame->draw();
    }
    frame->copyPixels(pixels, width, height, stride);
    return true;
}

// ---- mouse, keys, wheel --------------------------------------------------------------------

int32_t ZrnEditor::mouse(int32_t x, int32_t y) {
    // The base sees every press first. Pressing bare background clears list focus, so both lists
    // return to the unfocused highlight. Always answers 1.
    AEffGUIEditor::mouse(x, y);
    if (frame) {
        // The main page covers the window: a press on its bare background
        // counts as one on the window.
        CView* under = frame->getViewAt(CPoint(x, y), true);
        if (!under || under == frame || under == mainContainer) setFocusControl(nullptr);
    }
    return 1;
}

bool ZrnEditor::onKeyDown(VstKeyCode& key) {
    if (!frame) return false;
    // A focused view gets the key first; -1 from the frame means it did not use it, and the list
    // keys below are tried.
    if (frame->getFocusView() && frame->onKeyDown(key) != -1) return true;
    switch (key.virt) {
        case VKEY_TAB: return navigateLists(ListCommand::SwapFocus);
        case VKEY_LEFT: return navigateLists(ListCommand::ToCategories);
        case VKEY_UP: return navigateLists(ListCommand::Previous);
        case VKEY_RIGHT: return navigateLists(ListCommand::ToPresets);
        case VKEY_DOWN: return navigateLists(ListCommand::Next);
        case VKEY_ALT:
            // Held on the machine page, Alt keeps link mode on.
            if (mainPageShown || !linkModeButton || linkModeButton->getValue() >= 0.5f) return false;
            linkModeButton->setValue(1.0f);
            showLinkMarkers();
            return true;
        default: return false;
    }
}

// Releasing Alt turns link mode off only if it is on on the machine page; the panels are then
// redrawn without their markers.
bool ZrnEditor::onKeyUp(VstKeyCode& key) {
    if (!frame) return false;
    if (key.virt != VKEY_ALT || mainPageShown || !linkModeButton) return false;
    if (linkModeButton->getValue() < 0.5f) return false;
    linkModeButton->setValue(0.0f);
    refreshModulePanels();
    return true;
}

bool ZrnEditor::onWheel(float distance) {
    // The wheel only scrolls presets on the main page with no modal view, and only while the last
    // mouse position is over the list or its scroll bar.
    if (!frame || frame->getModalView() || !mainPageShown || !presetList || !scrollBar) return false;
    if (!std::isfinite(distance) || distance == 0.0f) return false;
    if (!presetList->getViewSize().pointInside(lastMouse) && !scrollBar->getViewSize().pointInside(lastMouse))
        return false;
    // One row per notch; a turn of less than a notch still moves one row.
    const float clamped = std::clamp(distance, -1000.0f, 1000.0f);
    // Clamping keeps lround inside int32 range. A distance of 0.3 rounds to 0 and is forced to one
    // row; 2.6 moves 3. Positive distance moves toward the top, stopping at row 0.
    int32_t rows = static_cast<int32_t>(std::lround(clamped));
    if (rows == 0) rows = clamped > 0.0f ? 1 : -1;
    scrollPresetList(std::max(0, presetList->getFirstRow() - rows), nullptr);
    return true;
}

void ZrnEditor::beginEdit(int32_t index) {
    // Only slider parameters are reported to the host as gestures; other tags are dropped.
    if (isSliderIndex(index)) AEffGUIEditor::beginEdit(index);
}

void ZrnEditor::endEdit(int32_t index) {
    if (isSliderIndex(index)) AEffGUIEditor::endEdit(index);
}

// ---- the dispatcher ------------------------------------------------------------------------

void ZrnEditor::valueChanged(CDrawContext* context, CControl* control) {
    (void)context;
    if (!control || !frame) return;
    const int32_t tag = control->getTag();
    const float value = control->getValue();
    // A slider column's slider and its four boxes share the tag, so the pointer decides whether
    // the parameter is set or a box's text is read.
    if (isSliderIndex(tag)) {
        if (control == sliders[static_cast<size_t>(tag)]) {
            if (zarnet) zarnet->setParameterAutomated(tag, value);
        } else {
            for (BoxKind kind : {BoxKind::Current, BoxKind::Minimum, BoxKind::Maximum, BoxKind::Caption}) {
                if (control == box(kind, tag)) sliderTextEdited(kind, tag);
            }
        }
    } else {
        switch (tag) {
            case kTagCategoryList: fillPresetList(); break;
            case kTagPresetList: switchToSelectedPreset(); break;
            case kTagComment: sliderTextEdited(BoxKind::Comment, 0); break;
            case kTagScrollUp:
                if (value > 0.5f && presetList) scrollPresetList(presetList->getFirstRow() - 1, control);
                break;
            case kTagScrollDown:
                if (value > 0.5f && presetList) scrollPresetList(presetList->getFirstRow() + 1, control);
                break;
            case kTagScrollBar:
                if (presetList) {
                    // The bar's 0 to 1 value spans the rows that do not fit; 0.03 is added before
                    // truncating so a value just short of 1 still reaches the last row: 0.9999
                    // with 10 spare gives 9.999 + 0.03, row 10; 0.5 with 7 spare gives 3.53, row
                    // 3.
                    const int32_t spare = std::max(0, presetList->getRowCount() - presetList->getShownRows());
                    const float first = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(spare) + 0.03f;
                    scrollPresetList(static_cast<int32_t>(first), control);
                }
                break;
            case kTagRandomize:
                if (value > 0.5f && zarnet && randomizeButton) {
                    // secondMode chooses between undoing the last randomize and randomizing again.
                    if (randomizeButton->secondMode) zarnet->undoRandomize();
                    else zarnet->randomizeSliders();
                }
                break;
            case kTagMachinePage: showMachinePage(value); break;
            case kTagTempoSync:
                (mainPageShown ? machineTempoSyncButton : tempoSyncButton)->setValue(value);
                toggleTempoSync();
                break;
            case kTagMainPage: showMainPage(value); break;
            case kTagImport:
                if (value > 0.5f) chooseLegacyPresetFile();
                break;
            case kTagLinkMode:
                if (value > 0.5f) showLinkMarkers();
                else refreshModulePanels();
                break;
            case kTagClipLight:
                // A click on either light resets the effect's clip indicator and turns both lights
                // off.
                if (value != 0.0f && zarnet) {
                    zarnet->resetClipIndicator();
                    setClipLightControls(0.0f);
                }
                break;
            // Tags not handled here go to the module panels' handler.
            default: moduleTagChanged(control); break;
        }
    }
    // Every control that reported a change is repainted, whichever branch handled it.
    control->setDirty();
}

void ZrnEditor::showMachinePage(float value) {
    mainPageButton->setValue(value);
    // Cleared before refreshModulePanels, so the panels are refreshed as the machine page.
    mainPageShown = false;
    refreshModulePanels();
    for (ZrnModule* m : modules) m->attach();
    linkModeButton->setValue(0.0f);
    frame->addView(linkModeButton);
    frame->addView(machineTempoSyncButton);
    frame->addView(machineClipLight);
    // The main container is only taken out of the frame; dropViews deletes it when it is detached.
    frame->removeView(mainContainer);
    CBitmap* background = bitmap(kMachineBackground);
    frame->setBackground(background);
    // The whole machine background is marked for repaint.
    frame->setRedrawRect(sized(0, 0, widthOf(background), heightOf(background)));
}

void ZrnEditor::showMainPage(float value) {
    machinePageButton->setValue(value);
    for (ZrnModule* m : modules) m->hideAll();
    frame->removeView(linkModeButton);
    frame->removeView(machineTempoSyncButton);
    frame->removeView(machineClipLight);
    // The link mode button, machine tempo sync button and machine clip light leave the frame and
    // the main container returns, reversing showMachinePage.
    frame->addView(mainContainer);
    refreshSliderPanel();
    // Only the strip below the main page shows the window's own background.
    CBitmap* background = bitmap(kMainBackground);
    frame->setRedrawRect(CRect(0, mainContainer->getViewSize().height(), widthOf(background), heightOf(background)));
    // Set only after the slider panel has been rewritten.
    mainPageShown = true;
}

// ---- the controls' calls -------------------------------------------------------------------

void ZrnEditor::controlClicked(CControl* control) { setFocusControl(control); }

void ZrnEditor::fieldClicked(ZrnTextEdit* field, int32_t buttons) {
    // Only module fields link; the slider boxes need nothing here.
    if (!field || !(buttons & kLButton) || !isRowIndex(field->row)) return;
    ZrnModule* module = modules[static_cast<size_t>(field->row)];
    // The field must be the one its own module holds at its slot; Shift, Alt and Control are
    // handed to editLink as flags.
    if (!module || module->getField(field->slot) != field) return;
    editLink(field->slot, field->row, (buttons & kShift) != 0, (buttons & kAlt) != 0, (buttons & kControl) != 0);
}

void ZrnEditor::toggleMidiLearn(int32_t tag) {
    if (!zarnet || !isSliderIndex(tag)) return;
    zarnet->armLearn(tag);
    // All lights are put out first, and the column's light is lit only when the effect then
    // reports this slot as armed.
    for (ZrnLabel* led : learnLeds)
        if (led) led->setValue(kLedIdle);
    if (zarnet->getLearnSlot() == tag && learnLeds[static_cast<size_t>(tag)])
        learnLeds[static_cast<size_t>(tag)]->setValue(kLedArmed);
}

void ZrnEditor::setLastClickedSlider(int32_t tag) {
    // Stored atomically; indexes outside the slider range are ignored.
    if (isSliderIndex(tag)) lastClickedSlider.store(tag, std::memory_order_relaxed);
}

void ZrnEditor::midiButtonClicked() {
    if (zarnet) zarnet->clearLearnedSlider();
}

void ZrnEditor::updateScrollBar(int32_t firstRow, int32_t largestFirstRow, CControl* source) {
    // Skipped when the bar itself moved the list, so its drag is not fought, and when the list
    // fits (largest first row 0), which also avoids dividing by zero. First row 5 of a largest 20
    // gives 0.25.
    if (!scrollBar || source == scrollBar || largestFirstRow <= 0) return;
    scrollBar->setValue(static_cast<float>(firstRow) / static_cast<float>(largestFirstRow));
    scrollBar->setDirty();
}

// ---- preset browser ------------------------------------------------------------------------

void ZrnEditor::fillPresetList() {
    if (!categoryList || !presetList || !zarnet) return;
    const int32_t c = categoryList->getSelectedRow();
    if (c < 0 || c >= kNumCategories) return;
    const ZrnCategory& category = zarnet->getCategories()[c];
    // The category's count is clamped to 0..kNumPrograms before it sizes the list.
    const int32_t count = std::clamp(category.count, 0, kNumPrograms);
    presetList->setRowCount(count);
    for (int32_t i = 0; i < count; ++i) {
        char name[kPresetNameSize] = {};
        if (zarnet->getProgramNameIndexed(0, category.first + i, name)) presetList->setRowText(i, name);
    }
    // The current program's row is selected only when the shown category is the current one.
    if (c == zarnet->getCurrentCategory()) presetList->selectRow(zarnet->getProgram() - category.first);
    if (scrollBar) {
        // The bar returns to the top and is enabled only while there are more rows than fit.
        scrollBar->setValue(0.0f);
        setEnabled(scrollBar, count > presetList->getShownRows());
    }
}

void ZrnEditor::switchToSelectedPreset() {
    if (!categoryList || !presetList || !zarnet) return;
    const int32_t row = presetList->getSelectedRow();
    const int32_t c = categoryList->getSelectedRow();
    if (row < 0 || c < 0 || c >= kNumCategories) return;
    // The program number is the category's first program plus the row.
    zarnet->setProgram(zarnet->getCategories()[c].first + row);
}

void ZrnEditor::scrollPresetList(int32_t firstRow, CControl* source) {
    if (presetList) presetList->setFirstRow(firstRow, source);
}

void ZrnEditor::setFocusControl(CControl* control) {
    // Colours are only changed when focus moves between controls; focusedList may hold any clicked
    // control, not only a list.
    if (control != focusedList && frame && categoryList && presetList) {
        categoryList->setHighlightColor(control == categoryList ? kFocusColour : kNearBlack);
        presetList->setHighlightColor(control == presetList ? kFocusColour : kNearBlack);
    }
    focusedList = control;
}

bool ZrnEditor::navigateLists(ListCommand command) {
    if (!categoryList || !presetList) return false;
    switch (command) {
        case ListCommand::ToCategories:
            // Left works only from the preset list and Right only from the category list; other
            // cases return false so the key passes on.
            if (focusedList != presetList) return false;
            setFocusControl(categoryList);
            return true;
        case ListCommand::ToPresets:
            if (focusedList != categoryList) return false;
            setFocusControl(presetList);
            // Entering the preset list with nothing selected selects row 0 and switches to that
            // program.
            if (presetList->getSelectedRow() < 0) {
                presetList->selectRow(0);
                switchToSelectedPreset();
            }
            return true;
        case ListCommand::Previous:
        case ListCommand::Next: {
            if (focusedList != categoryList && focusedList != presetList) return false;
            auto* list = static_cast<ZrnListBox*>(focusedList);
            const bool moved = command == ListCommand::Next ? list->selectNext() : list->selectPrevious();
            // Moving in the categories refills the presets; moving in the presets switches
            // program. The key counts as used even when the selection was already at an end.
            if (moved) {
                if (list == categoryList) fillPresetList();
                else switchToSelectedPreset();
            }
            return true;
        }
        case ListCommand::SwapFocus:
            // Focus on the category list goes to the presets; from anywhere else it goes to the
            // categories.
            setFocusControl(focusedList == categoryList ? static_cast<CControl*>(presetList) : categoryList);
            return true;
    }
    return false;
}

// ---- slider panel --------------------------------------------------------------------------

CTextEdit* ZrnEditor::box(BoxKind kind, int32_t column) const {
    switch (kind) {
        case BoxKind::Current: return at(currentEdits, column);
        case BoxKind::Minimum: return at(minEdits, column);
        case BoxKind::Maximum: return at(maxEdits, column);
        case BoxKind::Caption: return at(unitsEdits, column);
        // The comment box is a single box, so the column is ignored.
        case BoxKind::Comment: return commentEdit;
    }
    return nullptr;
}

void ZrnEditor::updateSliderText(BoxKind kind, int32_t column) {
    CTextEdit* target = box(kind, column);
    if (!frame || !target || !zarnet) return;
    // Starts as one space, which is what an unused slider's boxes show.
    char text[kCommentSize] = " ";
    const bool used = kind == BoxKind::Comment || zarnet->isSliderUsed(column);
    // For the current box the control's value is also set from the effect's parameter.
    if (kind == BoxKind::Current && used) target->setValue(zarnet->getParameter(column));
    if (used) {
        RecordLock hold(*zarnet);
        // Text comes from the current preset's record under the lock; captions and the comment are
        // copied at their full length and terminated, since the record fields need not end in
        // '\0'.
        const ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
        switch (kind) {
            case BoxKind::Current: formatBoxNumber(panel.sliderCurrent[column], text, sizeof text); break;
            case BoxKind::Minimum: formatBoxNumber(panel.sliderMin[column], text, sizeof text); break;
            case BoxKind::Maximum: formatBoxNumber(panel.sliderMax[column], text, sizeof text); break;
            case BoxKind::Caption:
                std::memcpy(text, panel.kDescS[column], kCaptionChars);
                text[kCaptionChars] = '\0';
                break;
            case BoxKind::Comment:
                std::memcpy(text, panel.kCommentS, kCommentChars);
                text[kCommentChars] = '\0';
                break;
        }
    }
    target->setText(text);
}

void ZrnEditor::refreshSliderPanel() {
    if (!frame || !zarnet) return;
    for (int32_t i = 0; i < kNumSliders; ++i) {
        // Each column's four boxes are rewritten; the slider value is set only for used sliders,
        // and the slider and boxes are enabled just when the preset uses that slider.
        for (BoxKind kind : {BoxKind::Minimum, BoxKind::Maximum, BoxKind::Caption, BoxKind::Current})
            updateSliderText(kind, i);
        const bool used = zarnet->isSliderUsed(i);
        ZrnVerticalSliderLearnable* slider = sliders[static_cast<size_t>(i)];
        if (used) {
            slider->setValue(zarnet->getParameter(i));
            slider->setDirty();
        }
        setEnabled(slider, used);
        setBoxEnabled(currentEdits[static_cast<size_t>(i)], used);
        setBoxEnabled(minEdits[static_cast<size_t>(i)], used);
        setBoxEnabled(maxEdits[static_cast<size_t>(i)], used);
        setBoxEnabled(unitsEdits[static_cast<size_t>(i)], used);
    }
    // The comment box is not per column, so it is rewritten once after the loop.
    updateSliderText(BoxKind::Comment, 0);
}

void ZrnEditor::sliderTextEdited(BoxKind kind, int32_t column) {
    CTextEdit* source = box(kind, column);
    if (!source || !zarnet) return;
    const std::string typed = source->getText();
    float v = 0.0f;
    switch (kind) {
        case BoxKind::Current:
            if (readNumber(typed.c_str(), v)) {
                float p;
                {
                    RecordLock hold(*zarnet);
                    const ZrnPresetPanel& panel = zarnet->getCurrentPreset()->panel;
                    // A typed value is held inside the preset's minimum and maximum before the
                    // effect normalises it: with 0 and 10, typing 15 sets 10.
                    // setParameterAutomated runs after the lock is released.
                    if (v < panel.sliderMin[column]) v = panel.sliderMin[column];
                    else if (v > panel.sliderMax[column]) v = panel.sliderMax[column];
                    p = zarnet->normalizeSliderValue(column, v);
                }
                zarnet->setParameterAutomated(column, p);
            }
            break;
        case BoxKind::Minimum:
            // Text that is not a number changes nothing; the box is rewritten from the record at
            // the end either way, so what was typed is replaced.
            if (readNumber(typed.c_str(), v)) zarnet->setSliderMin(column, v);
            break;
        case BoxKind::Maximum:
            if (readNumber(typed.c_str(), v)) zarnet->setSliderMax(column, v);
            break;
        case BoxKind::Caption: {
            {
                RecordLock hold(*zarnet);
                char* field = zarnet->getCurrentPreset()->panel.kDescS[column];
                const size_t n = std::min(typed.size(), kCaptionChars);
                // The whole field is zeroed before copying, so text shorter than the last one
                // leaves no old characters behind; longer text is cut at kCaptionChars.
                std::memset(field, 0, kCaptionSize);
                std::memcpy(field, typed.data(), n);
            }
            // The host's display is refreshed only once the lock is released.
            zarnet->refreshHostDisplay();
            break;
        }
        case BoxKind::Comment: {
            RecordLock hold(*zarnet);
            char* field = zarnet->getCurrentPreset()->panel.kCommentS;
            const size_t n = std::min(typed.size(), kCommentChars);
            std::memset(field, 0, kCommentSize);
            std::memcpy(field, typed.data(), n);
            break;
        }
    }
    // Each edit ends by showing the value as the record now holds it.
    updateSliderText(kind, column);
}

void ZrnEditor::setTempoSyncButtons() {
    const float on = zarnet && zarnet->isTempoSyncOn() ? 1.0f : 0.0f;
    // Both tempo sync buttons follow the effect's state.
    for (COnOffButton* b : {tempoSyncButton, machineTempoSyncButton})
        if (b) b->setValue(on);
}

void ZrnEditor::toggleTempoSync() {
    if (!zarnet) return;
    {
        RecordLock hold(*zarnet);
        // Pending slider changes are applied and tempo sync flipped under one lock, so no change
        // lands between them.
        zarnet->applyDirtySliders();
        if (zarnet->isTempoSyncOn()) zarnet->tempoSyncOff();
        else zarnet->tempoSyncOn();
    }
    // On the machine page the rows that are on are redisplayed; the slider panel and buttons are
    // refreshed on either page.
    if (!mainPageShown && frame) redisplayRowsThatAreOn();
    refreshSliderPanel();
    setTempoSyncButtons();
}
