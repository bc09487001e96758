// The effect's editor: one window of two pages, the main page (preset
// browser, seven slider columns, comment, randomise, tempo sync, MIDI learn,
// clip light, about box) and the machine page. The effect creates exactly
// one editor and keeps it; the host opens and closes its window.
//
// Threads. Everything but the posting calls runs on the user-interface
// thread. The calls the effect may make from the audio thread (setClipLight,
// setParameter, refreshAll, updatePresetName) only store atomic state: they
// never lock, allocate or draw. idle() applies that state to the views.
// Whenever the editor reads or writes the current record it holds the
// effect's record lock (RecordLock), for as short a time as it can.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "editor/ZrnControlHost.h"
#include "effect/EditorLink.h"
#include "patch/ZrnPreset.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CControls.h"
#include "platform/gui/CParamDisplay.h"

class AZrn;
class ZrnTextEdit;
class ZrnTextEditWrap;
class ZrnListBox;
class ZrnVerticalSliderLearnable;
class ZrnKickButton;
class ZrnRandomizeKickButton;
class ZrnOnOffButtonSemiHidden;
class ZrnSplashScreen;
class ZrnLabel;
class ZrnOffButton;
class ZrnModule;
namespace mac {
class FileChooser;
}

// Control tags of the editor's views.
enum ZrnTag : int32_t {
    kTagCategoryList = 3333,
    kTagPresetList = 3334,
    kTagComment = 33333,
    kTagMidiButton = 33334,
    kTagScrollUp = 33335,
    kTagScrollDown = 33336,
    kTagScrollBar = 33337,
    kTagRandomize = 33338,
    kTagImport = 33339,
    kTagAbout = 33342,
    kTagMachinePage = 33344,
    kTagTempoSync = 33345,
    kTagMainPage = 33346,
    kTagLinkMode = 33347,
    kTagClipLight = 33349,
};

class ZrnEditor : public gui::AEffGUIEditor,
                  public gui::CControlListener,
                  public ZrnControlHost,
                  public ZrnEditorLink {
public:
    // The window takes the size of the main background picture (732 × 462
    // when that picture is missing or empty).
    explicit ZrnEditor(AZrn* effect);
    ~ZrnEditor() override;

    // ---- the window ----------------------------------------------------------
    const ERect& windowRect() const { return rect; }
    // The window's size, also while it is closed; always true.
    bool getRect(ERect** rect) override;
    // Builds the frame and the main page in a child of the host's X11
    // window; a null parent window builds it headless. A second open
    // without close first drops the old views and window. False, with the
    // editor closed, when no window can be made in the parent.
    bool open(void* parentWindow) override;
    // Deletes every view (those off the shown page too), releases the
    // pictures and ends MIDI learn.
    void close() override;
    bool isOpen() override { return frame != nullptr; }
    // Reads the window's events, applies what the effect posted, follows
    // the learn state, then lets the frame redraw and show what changed.
    void idle() override;
    // Keys: a text being edited takes them first, then Tab and the arrows
    // drive the lists and Alt the link mode of the machine page.
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;
    // Over the preset list or its scroll bar one row per notch; elsewhere
    // false.
    bool onWheel(float distance) override;
    // Only slider columns reach the host as edit gestures.
    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;

    // ---- calls from the effect (ZrnEditorLink) ---------------------------------
    void setClipLight(int32_t value) override;        // any thread: posted
    int32_t getClipLight() override;                  // 0 while closed
    void updatePresetName(int32_t program, const char* name) override;  // posted
    void refreshAll() override;                       // any thread: posted
    void setParameter(int32_t index, float value) override;  // any thread: posted
    void redrawRect(const ERect* rect) override;
    // The toolkit's press, then a press on the bare window drops the lists'
    // focus. Answers 1: the click is taken, open window or not.
    int32_t mouse(int32_t x, int32_t y) override;
    bool wheelTurned(float distance) override { return onWheel(distance); }
    int32_t getLastClickedSlider() const override {
        return lastClickedSlider.load(std::memory_order_relaxed);
    }
    // Copies the frame's pixels as they stand; a closed editor first opens
    // headless and paints its new frame whole. Nothing posted is applied.
    bool drawPicture(uint32_t* pixels, int32_t width, int32_t height, int32_t stride) override;

    // ---- the controls' calls (CControlListener, ZrnControlHost) ----------------
    void valueChanged(gui::CDrawContext* context, gui::CControl* control) override;
    void controlClicked(gui::CControl* control) override;
    void fieldClicked(ZrnTextEdit* field, int32_t buttons) override;
    void toggleMidiLearn(int32_t tag) override;
    void setLastClickedSlider(int32_t tag) override;
    void midiButtonClicked() override;
    void updateScrollBar(int32_t firstRow, int32_t largestFirstRow, gui::CControl* source) override;

    // ---- preset browser ----------------------------------------------------------
    enum class ListCommand { ToCategories, ToPresets, Previous, Next, SwapFocus };
    void fillPresetList();
    void setFocusControl(gui::CControl* control);
    bool navigateLists(ListCommand command);
    gui::CControl* getFocusedList() const { return focusedList; }

    // ---- slider panel --------------------------------------------------------------
    enum class BoxKind { Current, Minimum, Maximum, Caption, Comment };
    void updateSliderText(BoxKind kind, int32_t column);
    void refreshSliderPanel();
    void sliderTextEdited(BoxKind kind, int32_t column);
    void toggleTempoSync();

    // ---- machine page (ZrnMachinePage.cpp) -------------------------------------------
    // Fields of the eight panels are edited here and tied to the sliders: in
    // link mode a press makes a field a slider's master, a shift-press adds
    // it as a slave of the last slider in use, a press on a linked field
    // unlinks it and one with kControl clears every link. Refusals are told
    // in alerts and change nothing.
    void editLink(int32_t slot, int32_t row, bool shift, bool alt, bool control);
    // Writes the sliders' letters into their linked fields ("A" the master,
    // "A'" its slaves).
    void showLinkMarkers();
    // Applies pending slider moves, then shows every row from the record.
    void refreshModulePanels();
    // One change of a panel control; `value` is a code for the menus.
    void moduleControlChanged(int32_t row, int32_t column, int32_t value);
    // Applies a field's typed text when it starts with a finite number; the
    // field then shows the record's value either way.
    void commitModuleField(int32_t row, int32_t column);
    void refreshModuleControl(int32_t row, int32_t column);
    void refreshFrequencyField(int32_t row);
    // After a field change: the slider it masters and that slider's slaves,
    // or its own factor when it is a slave.
    void propagateMaster(int32_t row, int32_t column);
    // After a change of units in column 9 or 27: the rows of a master's
    // slaves follow, each row at most once per edit.
    void propagateUnits(int32_t row, int32_t column, int32_t code, int32_t old);
    ZrnModule* getModule(int32_t row) const;

    // ---- legacy preset file and alerts (ZrnMachinePage.cpp) ------------------------
    // Opens the file chooser, or brings the open one to the front. A chosen
    // file is imported at a later idle. Nothing is told when no chooser can
    // be started, nothing is chosen or the file is refused.
    void chooseLegacyPresetFile();
    void disposeFileDialog();
    bool isFileDialogOpen() const { return fileDialog != nullptr; }
    // Modal alerts in the editor's window (answered by a click, Return or
    // Escape); without an open window they answer at once. showAlert
    // answers 1; askOkCancel 1 for OK, 2 for Cancel.
    int32_t showAlert(const char* title, const char* message, const char* informative);
    int32_t askOkCancel(const char* title, const char* message, const char* informative);

    // ---- views, for the window system and tests (null while closed) -----------
    bool isMainPageShown() const { return mainPageShown; }
    gui::CViewContainer* getMainContainer() const { return mainContainer; }
    ZrnVerticalSliderLearnable* getSlider(int32_t i) const { return at(sliders, i); }
    ZrnLabel* getLearnLed(int32_t i) const { return at(learnLeds, i); }
    ZrnTextEdit* getCurrentEdit(int32_t i) const { return at(currentEdits, i); }
    ZrnTextEdit* getMinEdit(int32_t i) const { return at(minEdits, i); }
    ZrnTextEdit* getMaxEdit(int32_t i) const { return at(maxEdits, i); }
    ZrnTextEditWrap* getUnitsEdit(int32_t i) const { return at(unitsEdits, i); }
    ZrnListBox* getCategoryList() const { return categoryList; }
    ZrnListBox* getPresetList() const { return presetList; }
    ZrnKickButton* getScrollUpButton() const { return scrollUpButton; }
    ZrnKickButton* getScrollDownButton() const { return scrollDownButton; }
    ZrnVerticalSliderLearnable* getScrollBar() const { return scrollBar; }
    ZrnRandomizeKickButton* getRandomizeButton() const { return randomizeButton; }
    ZrnTextEditWrap* getCommentEdit() const { return commentEdit; }
    ZrnOnOffButtonSemiHidden* getMidiButton() const { return midiButton; }
    ZrnSplashScreen* getAboutBox() const { return aboutBox; }
    gui::COnOffButton* getMachinePageButton() const { return machinePageButton; }
    gui::COnOffButton* getTempoSyncButton() const { return tempoSyncButton; }
    gui::COnOffButton* getMachineTempoSyncButton() const { return machineTempoSyncButton; }
    gui::COnOffButton* getMainPageButton() const { return mainPageButton; }
    gui::COnOffButton* getLinkModeButton() const { return linkModeButton; }
    ZrnOffButton* getClipLightControl() const { return clipLight; }
    ZrnOffButton* getMachineClipLight() const { return machineClipLight; }
    // A loaded picture by resource id (null when not loaded).
    gui::CBitmap* getBitmap(int32_t id) const;

private:
    template <class T>
    static T* at(const std::array<T*, kNumSliders>& table, int32_t i) {
        return i >= 0 && i < kNumSliders ? table[static_cast<size_t>(i)] : nullptr;
    }
    gui::CBitmap* bitmap(int32_t id);  // loads it once
    void releaseBitmaps();
    void buildSliderPanel();
    void buildBrowser();
    void buildButtons();
    // Deletes every view and forgets every control (the pictures stay).
    void dropViews();
    void applyPostedState();
    void applyRefresh();
    void applyRenames();
    void followLearnState();
    void showMachinePage(float value);
    void showMainPage(float value);
    void switchToSelectedPreset();
    void scrollPresetList(int32_t firstRow, gui::CControl* source);
    void setTempoSyncButtons();
    void setClipLightControls(float value);
    // The box of `kind` in `column` (the comment for Comment), or null.
    gui::CTextEdit* box(BoxKind kind, int32_t column) const;
    // A finite number at the start of `text` (blanks and a plus sign allowed
    // before it); false for anything else, infinities and overflow included.
    static bool readNumber(const char* text, float& out);
    // Machine page helpers (ZrnMachinePage.cpp).
    void buildModules();
    void deleteModules();
    void redisplayRow(int32_t row);
    void redisplayRowsThatAreOn();
    void showFieldText(int32_t row, int32_t column);
    // Hands the chosen file to the effect's import once the chooser is answered.
    void pollFileDialog();
    // A module control reported through the dispatcher (tags 10000..10830).
    void moduleTagChanged(gui::CControl* control);
    // The question of a propagation: the remembered answer when the same
    // control asked last, else a new one.
    struct Remembered {
        int32_t control = -1;
        int32_t answer = 0;  // anything but 1 counts as Cancel
        int32_t program = -1;
    };
    int32_t answerFor(Remembered& remembered, int32_t control);

    std::atomic<int32_t> lastClickedSlider{0};
    AZrn* zarnet;

    std::array<ZrnVerticalSliderLearnable*, kNumSliders> sliders{};
    std::array<ZrnLabel*, kNumSliders> learnLeds{};
    ZrnListBox* categoryList = nullptr;
    ZrnListBox* presetList = nullptr;
    ZrnKickButton* scrollUpButton = nullptr;
    ZrnKickButton* scrollDownButton = nullptr;
    ZrnVerticalSliderLearnable* scrollBar = nullptr;
    ZrnRandomizeKickButton* randomizeButton = nullptr;
    std::array<ZrnTextEdit*, kNumSliders> currentEdits{};
    std::array<ZrnTextEdit*, kNumSliders> minEdits{};
    std::array<ZrnTextEdit*, kNumSliders> maxEdits{};
    std::array<ZrnTextEditWrap*, kNumSliders> unitsEdits{};
    ZrnTextEditWrap* commentEdit = nullptr;
    ZrnOnOffButtonSemiHidden* midiButton = nullptr;
    ZrnSplashScreen* aboutBox = nullptr;
    gui::COnOffButton* machinePageButton = nullptr;
    gui::COnOffButton* tempoSyncButton = nullptr;
    gui::COnOffButton* machineTempoSyncButton = nullptr;
    gui::COnOffButton* mainPageButton = nullptr;
    gui::COnOffButton* linkModeButton = nullptr;
    ZrnOffButton* clipLight = nullptr;
    ZrnOffButton* machineClipLight = nullptr;
    gui::CViewContainer* mainContainer = nullptr;
    bool mainPageShown = false;
    gui::CControl* focusedList = nullptr;
    std::array<gui::CBitmap*, 62> bitmaps{};  // by resource id from 128
    std::array<ZrnModule*, kNumRows> modules{};
    // Each editor asks its own questions; a program change forgets the answers.
    Remembered masterAnswer;
    Remembered unitsAnswer;
    uint32_t unitsRowsChanged = 0;  // rows a units edit has reached so far
    int32_t unitsDepth = 0;
    mac::FileChooser* fileDialog = nullptr;

    // Posted by the effect, taken by idle().
    static constexpr int32_t kRenameWords = (kNumPrograms + 31) / 32;
    std::atomic<int32_t> postedClip{0};
    std::atomic<bool> clipPending{false};
    std::atomic<bool> refreshPending{false};
    std::atomic<uint32_t> sliderPending{0};  // one bit per slider
    std::atomic<float> sliderValue[kNumSliders] = {};
    std::atomic<uint32_t> renamePending[kRenameWords] = {};  // one bit per program
};
