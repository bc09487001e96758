// The views test module: an effect product with one real-time type whose
// processes keep the framework's own views on. Each process names its
// dialog; the dialog's items are built from the module's own resource
// table, made here with the tests' resource builder when the module loads.
#include <vector>

#include "host/effect/EffectGroup.h"
#include "host/effect/EffectProcessRTAS.h"
#include "host/effect/EffectType.h"
#include "host/process/PluginControls.h"
#include "host/views/ControlView.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/png/MacX11.h"
#include "tests/host/views_module/ViewsModule.h"
#include "tests/platform/mac/ResourceBuilder.h"

namespace {

// Builds a test plug-in module: a resource table of two dialogs, a list of item bands, pictures
// and a background pattern; an effect group with one stereo real-time type; and a process whose
// four controls back the dialog's control views. resources() builds the table once, and both the
// exported table and the dialogs the processes name rest on it. Each ViewsProcess sits in
// liveProcesses while it lives, and controlViewHook reads the newest one's view tree. The two
// mouse hooks each swap the global mouse source, and each call first puts back the source its own
// previous call replaced.
constexpr int32_t kCategory = 8192;
constexpr int32_t kStereo = 1;
constexpr int16_t kListItemsID = 129;
constexpr int16_t kBackPatternID = 1000;

// ---- the resources -----------------------------------------------------------------------

mac::Pixel rgb(uint8_t r, uint8_t g, uint8_t b) {
    // Red goes in the top byte and alpha is always 0xFF in the low byte; for example rgb(0xE0,
    // 0x40, 0x40) gives 0xE04040FF.
    return mac::Pixel{r} << 24 | mac::Pixel{g} << 16 | mac::Pixel{b} << 8 | 0xFFu;
}

// A picture of one colour with a darker frame.
testres::Bytes framedPicture(int16_t height, int16_t width, mac::Pixel fill, mac::Pixel frame) {
    std::vector<mac::Pixel> pixels;
    for (int16_t y = 0; y < height; ++y) {
        for (int16_t x = 0; x < width; ++x) {
            // A pixel is on the frame if it is in the first or last row or column, so a 20 by 30
            // picture has 2*30 + 2*18 = 96 frame pixels.
            const bool edge = y == 0 || x == 0 || y == height - 1 || x == width - 1;
            pixels.push_back(edge ? frame : fill);
        }
    }
    // The pixels go in row by row, height times width of them, matching the bounds passed here.
    return testres::pict({0, 0, height, width}, pixels);
}

testres::Bytes item(mac::Rect rect, uint8_t type, const std::string& data) {
    return testres::dialogItem(rect, type, data);
}

constexpr uint8_t kDisabled = 0x80;
constexpr uint8_t kButtonItem = 4, kRadioItem = 6, kTextItem = 8, kPictureItem = 64;

// A process control view: no size, each at a place of its own so none
// encloses another.
testres::Bytes controlItem(int index, const char* id, const char* name, int steps) {
    // Index 0 to 3 puts the items at h 300, 302, 304 and 306, apart from each other and from the
    // scroll control at 318.
    const auto left = static_cast<int16_t>(300 + 2 * index);
    return item({0, left, 0, left}, kTextItem,
                std::string("!ProcessControl (('") + id + "') (\"" + name + "\" " + std::to_string(steps) + " 0))");
}

testres::ResourceBuilder makeResources() {
    testres::ResourceBuilder resources;
    resources.add(fourCC("DLOG"), kViewsDialogID, testres::dlog(kViewsDialogRect, kViewsDialogID, "Views"));
    const mac::Rect& slider = kViewsSliderRect;
    const mac::Rect& radio = kViewsRadioRect;
    const mac::Rect* buttons = kViewsRadioButtons;
    const mac::Rect& field = kViewsFieldRect;
    // The four control views come first, so the editors that follow can find the control IDs they
    // name; the list draws its bands from kListItemsID and is scrolled through 'vscr', which
    // 'lsld' drives.
    resources.add(fourCC("DITL"), kViewsDialogID,
                  testres::ditl({
                      controlItem(0, "gain", "Gain", 0),
                      controlItem(1, "pan ", "Pan", 0),
                      controlItem(2, "mode", "Mode", 3),
                      controlItem(3, "freq", "Freq", 1000),
                      item({10, 20, 26, 90}, kTextItem | kDisabled, "Gain"),
                      item(slider, kTextItem, "!Slider (('sldr') ('gain') ())"),
                      item({30, 60, 80, 110}, kTextItem, "!Dial (('dial') ('pan ') ())"),
                      item(radio, kTextItem, "!RadioGroup (('grp1') ('mode') ())"),
                      item(buttons[0], kRadioItem | kDisabled, "One"),
                      item(buttons[1], kRadioItem | kDisabled, "Two"),
                      item(buttons[2], kRadioItem | kDisabled, "Three"),
                      item(field, kTextItem, "!TextEditor (('fld1') ('freq'))"),
                      item({static_cast<int16_t>(field.top + 2), static_cast<int16_t>(field.left + 2),
                            static_cast<int16_t>(field.bottom - 2), static_cast<int16_t>(field.right - 2)},
                           kTextItem | kDisabled, "!StaticText (('text') ())"),
                      item({30, 150, 110, 230}, kTextItem, "!ItemList (('list') (129 'NONE' 'vscr'))"),
                      item({0, 318, 0, 318}, kTextItem, "!ScrollControl (('vscr') (\"Scroll\" 1 0))"),
                      item({30, 236, 110, 252}, kTextItem, "!Slider (('lsld') ('vscr') ())"),
                      item({210, 10, 230, 40}, kPictureItem | kDisabled, testres::itemResourceID(200)),
                      item({210, 50, 230, 80}, kPictureItem | kDisabled, testres::itemResourceID(201)),
                      item({205, 250, 225, 310}, kButtonItem, "OK"),
                      item(kViewsTextPopupRect, kTextItem, "!TextPopup (('tpop') ('mode'))"),
                      // An amber plate: the closed popup's face.
                      item(kViewsViewPopupRect, kTextItem,
                           "!ViewPopup (('vpop' 6 plate) ('gain') (" + std::to_string(kViewsPopupDialogID) +
                               " 'psld'))"),
                  }));
    // The popped dialog holds a single slider 'psld' filling it; the main dialog's ViewPopup lends
    // it out, bound to 'gain'.
    resources.add(fourCC("DLOG"), kViewsPopupDialogID,
                  testres::dlog(kViewsPopupDialogRect, kViewsPopupDialogID, "Popup"));
    resources.add(fourCC("DITL"), kViewsPopupDialogID,
                  testres::ditl({item(kViewsPopupDialogRect, kTextItem, "!Slider (('psld') ('gain') ())")}));
    // The list's contents: three bands of 40 in a list 80 high, each with a caption.
    resources.add(fourCC("DITL"), kListItemsID,
                  testres::ditl({
                      item({0, 0, 40, 80}, kPictureItem | kDisabled, testres::itemResourceID(300)),
                      item({40, 0, 80, 80}, kPictureItem | kDisabled, testres::itemResourceID(301)),
                      item({80, 0, 120, 80}, kPictureItem | kDisabled, testres::itemResourceID(302)),
                  }));
    // Pictures 200 and 201 match their 20 by 30 items, and 300 to 302 match the list's 40 by 80
    // bands.
    resources.add(fourCC("PICT"), 200, framedPicture(20, 30, rgb(0xE0, 0x40, 0x40), rgb(0x60, 0, 0)));
    resources.add(fourCC("PICT"), 201, framedPicture(20, 30, rgb(0x40, 0x40, 0xE0), rgb(0, 0, 0x60)));
    resources.add(fourCC("PICT"), 300, framedPicture(40, 80, rgb(0xF0, 0xC0, 0xC0), rgb(0x80, 0, 0)));
    resources.add(fourCC("PICT"), 301, framedPicture(40, 80, rgb(0xC0, 0xF0, 0xC0), rgb(0, 0x80, 0)));
    resources.add(fourCC("PICT"), 302, framedPicture(40, 80, rgb(0xC0, 0xC0, 0xF0), rgb(0, 0, 0x80)));
    // A 2 by 2 checker of two light greys, listed row by row.
    resources.add(fourCC("ppat"), kBackPatternID,
                  testres::ppat(2, 2, {rgb(0xD8, 0xD8, 0xD8), rgb(0xD0, 0xD0, 0xD0), rgb(0xD0, 0xD0, 0xD0),
                                       rgb(0xD8, 0xD8, 0xD8)}));
    return resources;
}

const testres::ResourceBuilder& resources() {
    // As a function-local static, the table is built on the first call only, so the exported table
    // below gets a fully built table whatever order static initializers run in.
    static const testres::ResourceBuilder built = makeResources();
    return built;
}

// ---- the process ---------------------------------------------------------------------------

class ViewsProcess;
// Processes are appended as they are made, so the back is always the newest live one.
std::vector<ViewsProcess*> liveProcesses;

// Output is input times the gain (control 1).
class ViewsProcess : public CEffectProcessRTAS {
public:
    ViewsProcess() {
        AddControl(new CPluginControl_LinearLevel(static_cast<int32_t>(kViewsControlIDs[0]), "Gain\nGn", 0.0, 1.0,
                                                  0.01, 0.5, true, &gUnitPrefixes[5], &gUnitPrefixes[5]));
        AddControl(new CPluginControl_LinearLevel(static_cast<int32_t>(kViewsControlIDs[1]), "Pan\nPn", 0.0, 1.0,
                                                  0.01, 0.25, true, &gUnitPrefixes[5], &gUnitPrefixes[5]));
        AddControl(new CPluginControl_Discrete(static_cast<int32_t>(kViewsControlIDs[2]), "Mode\nMd", 0, 2, 0, true));
        AddControl(new CPluginControl_Discrete(static_cast<int32_t>(kViewsControlIDs[3]), "Freq\nFq", 0, 999, 440,
                                               true));
        // Controls are numbered from 1 to Count(); each starts at its default, for example gain
        // 0.5 and freq 440.
        for (int32_t i = 1; i <= controls.Count(); ++i) GetControl(i)->SetValue(GetControl(i)->GetDefaultValue());
        SetDialogViewID(kViewsDialogID);
        liveProcesses.push_back(this);
    }
    // Removes this process, so the hook never reads a destroyed process.
    ~ViewsProcess() override { std::erase(liveProcesses, this); }

    // A window shown on a display: this copy of the Mac stand-ins reads the
    // mouse from that display while its views track a press.
    void SetViewPort(mac::OpaqueGrafPtr* port) override {
        // The display mouse is taken only for a window with a nonzero native ID; other ports leave
        // the current mouse source alone.
        if (port && mac::GetWindowNativeID(port->window) != 0) mac::useX11Display();
        CEffectProcessRTAS::SetViewPort(port);
    }

    void RenderAudio(float** inputs, float** outputs, int32_t frames) override {
        // The gain is read once per buffer, so a change made during the buffer takes effect on the
        // next one.
        const auto gain = static_cast<float>(AsContinuous(GetControl(kViewsGainControl))->GetContinuousValue());
        for (int32_t k = 0; k < GetNumOutputChannels(); ++k) {
            // Bypass is checked for each sample; when bypassed, input is copied unchanged.
            for (int32_t i = 0; i < frames; ++i) outputs[k][i] = Bypassed() ? inputs[k][i] : gain * inputs[k][i];
        }
    }

    // May be null before the process has views; controlViewHook checks for that.
    CPlugInView* Tree() const { return view; }
};

CEffectProcess* newViewsProcess(CEffectType*) { return new ViewsProcess; }

class ViewsGroup : public CEffectGroup {
public:
    ViewsGroup() {
        SetManufacturer("Zarnet\nZrnt", kViewsManufacturerID);
        SetProduct("Zarnet Views\nZViews", 1);
    }
    void CreateEffectTypes() override {
        auto* type = new CEffectTypeRTAS(kViewsTypeID, kViewsProductID, kCategory);
        type->SetNames("Zarnet Views\nZViews");
        type->SetStemFormats(kStereo, kStereo, 0);
        type->SetProcessFactory(&newViewsProcess);
        AddProcessType(type);
    }
};

// ---- hooks ---------------------------------------------------------------------------------

bool controlViewHook(int32_t index, ViewsControlView* out) {
    // Index is 1-based, from 1 to kViewsControlCount; a bad index, a null out or no live process
    // gives false and leaves out untouched.
    if (!out || liveProcesses.empty() || index < 1 || index > kViewsControlCount) return false;
    CPlugInView* tree = liveProcesses.back()->Tree();
    if (!tree) return false;
    *out = ViewsControlView{};
    auto* control = dynamic_cast<CProcessControlView*>(tree->FindSubviewByID(kViewsControlIDs[index - 1]));
    // True with found 0: the tree exists but has no control view with that ID.
    if (!control) return true;
    out->found = 1;
    // Attached only while the control view has a process; index and value are read either way.
    out->attached = control->GetProcess() != nullptr ? 1 : 0;
    out->index = control->GetAttachedIndex();
    out->value = control->GetValue();
    return true;
}

mac::ScriptedMouse scriptedMouse;
mac::MouseSource* sourceBeforeScript = nullptr;
// True while scriptedMouse is installed, so the next call knows to restore sourceBeforeScript.
bool scripted = false;

// The source in use before the script (the display's, say) comes back
// when the script is removed.
void scriptMouseHook(const mac::MouseSample* samples, int32_t count) {
    // Restoring before installing again keeps sourceBeforeScript from being set to the scripted
    // mouse itself on a second call.
    if (scripted) {
        mac::setMouseSource(sourceBeforeScript);
        scripted = false;
    }
    scriptedMouse = mac::ScriptedMouse{};
    // A null or empty script only removes the previous one.
    if (!samples || count <= 0) return;
    for (int32_t i = 0; i < count; ++i) scriptedMouse.push(samples[i].where, samples[i].button, samples[i].modifiers);
    // setMouseSource returns the source it replaces, which is kept for the next call to restore.
    sourceBeforeScript = mac::setMouseSource(&scriptedMouse);
    scripted = true;
}

// Passes each sample of the source it wraps on to a test's observer.
class WatchedMouse : public mac::MouseSource {
public:
    bool nextSample(mac::MouseSample* sample) override {
        // With no inner source or no sample, the observer is still called, with null.
        const bool given = inner && inner->nextSample(sample);
        if (observer) observer(context, given ? sample : nullptr);
        return given;
    }
    mac::MouseSource* inner = nullptr;
    void (*observer)(void*, const mac::MouseSample*) = nullptr;
    void* context = nullptr;
};

WatchedMouse watchedMouse;
bool watching = false;

void watchMouseHook(void (*observer)(void* context, const mac::MouseSample* sample), void* context) {
    // The wrapped source goes back before watchedMouse is reset, since the reset clears inner.
    if (watching) {
        mac::setMouseSource(watchedMouse.inner);
        watchedMouse = WatchedMouse{};
        watching = false;
    }
    // A null observer only stops watching.
    if (!observer) return;
    watchedMouse.observer = observer;
    watchedMouse.context = context;
    // The observer is in place before the wrapper is installed, so the first sample taken is
    // already reported.
    watchedMouse.inner = mac::setMouseSource(&watchedMouse);
    watching = true;
}

}  // namespace

// Hands the host a new group; the host then calls CreateEffectTypes to register the single type.
CProcessGroupInterface* createProcessGroupInstance() { return new ViewsGroup; }

// C linkage and default visibility let the host find the table by name in the loaded module.
extern "C" __attribute__((visibility("default"))) const mac::ResourceTable ZarnetResourceTable = resources().table();

// The magic value comes first, ahead of the three hook pointers.
extern "C" __attribute__((visibility("default"))) const ViewsModuleHooks ZarnetViewsModuleHooks = {
    kViewsHooksMagic, &controlViewHook, &scriptMouseHook, &watchMouseHook};
