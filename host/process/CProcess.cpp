/*
 * Provides a plug-in process's default host behaviour: it forwards views, clicks, keys and
 * highlights to a CPlugInView tree, reads and writes control values through the control set,
 * answers page-table queries from the type's cached resources, and carries automation messages to
 * and from the host engine. Initialize makes the view and, when an engine object exists,
 * SetUpAutomation allocates arrays indexed by 1-based control number, reserves an instance name
 * and one name per control, and creates three listeners per control. DoIdle pulls the engine's
 * tokens, maps each token's task value back to a process through a static list of registered
 * processes, and hands it to HandleEngineToken. A named control's SetControlValue only sends a set
 * token, and the value is stored when the engine answers. Uninitialize undoes the automation
 * set-up in reverse order before deleting the view, and most selector handlers are default bodies
 * that answer 0 or a fixed code.
 */
#include "host/process/CProcess.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "host/core/DAEError.h"
#include "host/core/FrameworkUtilities.h"
#include "host/core/HostLibraryStubs.h"
#include "host/core/HostRoutines.h"
#include "host/core/PStrings.h"
#include "host/process/ProcessGroup.h"
#include "host/process/ProcessType.h"
#include "host/process/PluginControls.h"
#include "host/views/ControlView.h"
#include "host/views/ItemListView.h"
#include "platform/mac/MacEvents.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"

using namespace protools;

namespace {

// GetControlID answers this when neither the control set nor the top level of the view tree knows
// the index.
constexpr int32_t kBadControlIndex = -7300;
// SetNumInputs and SetNumOutputs answer these codes whenever CanSetNumInputs or CanSetNumOutputs
// refuses, and the base class always refuses.
constexpr int32_t kCannotSetInputs = -7152;
constexpr int32_t kCannotSetOutputs = -7153;
// Every chunk operation in the base class answers this code.
constexpr int32_t kNoChunks = -7157;
// Name buffers hold this many characters plus a terminator, and GetControlName passes this limit
// to the control.
constexpr int32_t kControlNameLength = 31;
// Instance names are built in a length-prefixed buffer of 256 bytes.
constexpr size_t kNameBufferSize = 256;
// GetPlugInBaseName copies this text with its terminator, so it becomes the start of the instance
// name unless a derived class overrides that method.
constexpr char kUndefinedBaseName[] = "Plug-Ins/Undefined BaseName";
// The idle loop gives up taking tokens after this many ticks.
constexpr uint32_t kIdleTicks = 2;

// Processes whose task records the engine may hand back, so that a task
// value can be checked before it is used. Host thread only.
std::vector<CProcess*>& processesWithTaskRecords() {
    // As a function-local static, the list is built on first use. SetUpAutomation adds the process
    // and FreeAutomationArrays removes it, and the destructor calls FreeAutomationArrays, so a
    // deleted process cannot be found by TaskRecordOwner.
    static std::vector<CProcess*> processes;
    return processes;
}

// Stores `value` through `out` when the caller gave one; answers 0.
template <typename T, typename V>
int32_t store(T* out, V value) {
    // The cast lets one helper fill outs of any width, which narrows the value for a small out.
    // GetNumControls therefore clamps its count before it calls this helper.
    if (out) *out = static_cast<T>(value);
    return 0;
}

// The sum is taken in 64 bits and clamped, so it never wraps. For example, INT32_MAX + 5 gives
// INT32_MAX, and INT32_MIN + (-1) gives INT32_MIN.
int32_t saturatingAdd(int32_t current, int32_t delta) {
    const int64_t sum = static_cast<int64_t>(current) + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Allocations of the automation arrays, zero-filled; null when memory is short.
template <typename T>
std::unique_ptr<T[]> zeroedArray(int32_t count) {
    // The trailing () zero-fills each array, and the other code reads a zero as "none": no
    // listener, an unregistered name, or an untouched control. If the allocation fails the result
    // is null, and SetUpAutomation checks for that.
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<size_t>(count)]());
}

// Name IDs travel to the host in pointer-sized words.
void* nameWord(int32_t nameID) { return reinterpret_cast<void*>(static_cast<intptr_t>(nameID)); }

// The value is read with memcpy from a byte offset in the token, so it needs no particular
// alignment and breaks no aliasing rule.
template <typename T>
T readToken(const SDSToken* token, size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(token) + offset, sizeof value);
    return value;
}

// A page table as signed 16-bit words: records of (controls per page, pages,
// n, n entries), ended by a zero word or the end of the copy.
class PageTable {
public:
    // An odd trailing byte is dropped by size / 2. The bytes may be null only when the size is 0,
    // because then no word is ever read.
    PageTable(const uint8_t* bytes, uint32_t size) : bytes(bytes), words(size / 2) {}

    struct Record {
        int32_t key = 0;
        int32_t pages = 0;
        int32_t first = 0;    // word index of the first entry
        int32_t entries = 0;  // entries that lie inside the copy
    };

    // The record with `key`; -1 asks for the first one.
    bool find(int32_t key, Record* found) const {
        // Each record needs three header words: key, pages and n. Example: with words {2, 3, 6,
        // e0..e5, 0}, find(2) returns key 2, pages 3, first 3 and entries 6. find(4) moves on to
        // word 9, and since 9 + 3 > 10 it answers false.
        for (int32_t at = 0; at + 3 <= words; ) {
            Record record;
            record.key = word(at);
            // A zero key ends the table, so no record can have key 0.
            if (record.key == 0) return false;
            record.pages = word(at + 1);
            const int32_t n = word(at + 2);
            if (n < 0) return false;   // a broken table ends here
            record.first = at + 3;
            // The count of entries is clamped to the words in the copy, so entry never reads past
            // the end of the table. The walk, however, still advances by the declared n.
            record.entries = std::min(n, words - record.first);
            if (key == -1 || record.key == key) {
                *found = record;
                return true;
            }
            // The next record starts after all n declared entries. If n runs past the copy, the
            // loop test fails on the next pass.
            at = record.first + n;
        }
        return false;
    }

    // Entry `i` of a record, 0 outside it.
    int32_t entry(const Record& record, int32_t i) const {
        // An index outside the record's stored entries yields 0, which page lookups treat as "no
        // control".
        if (i < 0 || i >= record.entries) return 0;
        return word(record.first + i);
    }

private:
    // The word is read with memcpy because the resource bytes need not be 2-byte aligned. Callers
    // keep i below the word count.
    int16_t word(int32_t i) const {
        int16_t value;
        std::memcpy(&value, bytes + 2 * static_cast<size_t>(i), sizeof value);
        return value;
    }

    const uint8_t* bytes;
    int32_t words;
};

// The record serving `perPage` controls per page: the exact one, else the
// one-per-page record; -1 asks for the first. 0 or below -1 finds none.
bool findPageRecord(const PageTable& table, int32_t perPage, PageTable::Record* record) {
    // A request for -1 passes straight through to find, where it means "the first record". For any
    // positive count with no record of its own, the record with key 1 is used. For example, a
    // request for 4 per page in a table keyed 2 and 1 gets the key-1 record.
    if (perPage == -1) return table.find(-1, record);
    if (perPage <= 0) return false;
    return table.find(perPage, record) || table.find(1, record);
}

}  // namespace

// The sample rate and time code are copied from the process group when one exists. Otherwise these
// members keep their declared defaults until the host sets them.
CProcess::CProcess() {
    if (gProcessGroup) {
        sampleRate = gProcessGroup->GetSampleRate();
        timeCodeByte = gProcessGroup->GetTimeCodeInfoByte();
        timeCodeLong = gProcessGroup->GetTimeCodeInfoLong();
    }
}

// FreeAutomationArrays also removes this process from the task-record list. That list is only ever
// scanned from outside this object.
CProcess::~CProcess() {
    FreeAutomationArrays();
    delete view;
    controls.Dispose();
}

// ---- set-up and tear-down -----------------------------------------------------

void CProcess::Initialize() {
    // When custom views are disabled, the process never gets a view, and every view call below
    // becomes a no-op.
    if (!gCustomViewDisabled) {
        view = CreateView();
        // If ThrowIfNil or view->Initialize throws, the partly built view is deleted and the
        // pointer is cleared before the error is rethrown. This means the process never keeps a
        // view that failed to initialise.
        try {
            ThrowIfNil(view);
            view->Initialize();
        } catch (...) {
            delete view;
            view = nullptr;
            throw;
        }
    }
    // Automation exists only when the host provides an engine object.
    if (gEngineObject) SetUpAutomation();
}

// Automation is torn down before the view is deleted, and the pointer is cleared so that a later
// Initialize or the destructor does not delete the view a second time.
void CProcess::Uninitialize() {
    if (gEngineObject) TearDownAutomation();
    delete view;
    view = nullptr;
}

// A negative count becomes 0. The arrays get n + 1 slots because controls are numbered from 1;
// with 3 controls each array has 4 entries and slot 0 stays unused.
void CProcess::SetUpAutomation() {
    int16_t count = 0;
    GetNumControls(&count);
    const int32_t n = std::max<int32_t>(count, 0);
    {
        // The arrays are swapped and the process is registered inside a DispatchScopeGuard on
        // gDispatchGuardFlag. The name and listener calls after this block run outside that scope.
        DispatchScopeGuard guard(gDispatchGuardFlag);
        // Any earlier arrays are freed here, and this process's list entry is erased, so the
        // push_back below leaves it in the list at most once.
        FreeAutomationArrays();
        controlNameIDs = zeroedArray<int32_t>(n + 1);
        valueListeners = zeroedArray<EngineObject>(n + 1);
        requestListeners = zeroedArray<EngineObject>(n + 1);
        setListeners = zeroedArray<EngineObject>(n + 1);
        touchCounts = zeroedArray<int32_t>(n + 1);
        taskRecords = zeroedArray<STaskRecord>(n + 1);
        // Allocation is all or nothing: if any array is missing, every array is freed and
        // kDAENilValue is thrown.
        if (!controlNameIDs || !valueListeners || !requestListeners || !setListeners || !touchCounts ||
            !taskRecords) {
            FreeAutomationArrays();
            throw CDAEError(kDAENilValue);
        }
        // The control count is recorded only after every array exists. Every index check elsewhere
        // relies on this bound.
        automatedControls = n;
        processesWithTaskRecords().push_back(this);
    }
    // The first non-zero result stops the chain and is thrown as a CDAEError. The instance name is
    // needed before the control names, and the control name IDs are needed before the listeners.
    int32_t r = RegisterInstanceName(nullptr);
    if (r == 0) r = RegisterControlNames();
    if (r == 0) r = CreateControlListeners();
    if (r != 0) throw CDAEError(r);
}

// Teardown runs in the reverse order of set-up. UnregisterControlNames needs instanceNameID to be
// non-zero, so it must run before UnregisterInstanceName clears it.
void CProcess::TearDownAutomation() {
    DispatchScopeGuard guard(gDispatchGuardFlag);
    DeleteControlListeners();
    UnregisterControlNames();
    UnregisterInstanceName();
    FreeAutomationArrays();
}

void CProcess::FreeAutomationArrays() {
    auto& processes = processesWithTaskRecords();
    processes.erase(std::remove(processes.begin(), processes.end(), this), processes.end());
    controlNameIDs.reset();
    valueListeners.reset();
    requestListeners.reset();
    setListeners.reset();
    touchCounts.reset();
    taskRecords.reset();
    // With the count at 0, AutomationNameID, the touch calls and TaskRecordOwner reject every
    // index until the next set-up.
    automatedControls = 0;
}

void CProcess::SetProcessType(CProcessType* owner) { type = owner; }

// The event is ignored, and each idle call drains engine tokens through DoIdle.
int32_t CProcess::DoIdleEvent(EventRecord*) {
    DoIdle();
    return 0;
}

// ---- views ----------------------------------------------------------------------

CPlugInView* CProcess::UsableView() const { return gCustomViewDisabled ? nullptr : view; }

int32_t CProcess::UpdateView(Rect* area) {
    if (view) view->Update(area);
    return 0;
}

namespace {
// A press the host hands over is where the mouse is now: tracking code that
// reads the mouse before it takes a sample (GetMouse, Button) sees the
// press, not what this copy of the Mac stand-ins last sampled.
void notePress(mac::CGrafPtr port, const mac::EventRecord& event) {
    // Only a mouse-down is recorded, and only when the view has a port for converting the point.
    if (event.what != mac::mouseDown || !port) return;
    // The current port is saved, the view's port is set so LocalToGlobal converts from its
    // coordinates, and the saved port is restored afterwards.
    mac::GrafPtr before = nullptr;
    mac::GetPort(&before);
    mac::SetPort(port);
    mac::Point where = event.where;
    mac::LocalToGlobal(&where);
    mac::SetPort(before);
    // The press is recorded as a held button. The button-state bit is masked out of the modifiers
    // so that only true modifier keys remain.
    mac::noteMouseSample(mac::MouseSample{where, true, static_cast<uint16_t>(event.modifiers & ~mac::btnState)});
}
}  // namespace

int32_t CProcess::ClickInView(EventRecord* event) {
    if (view && event) {
        // The press must be noted before MouseDown starts any tracking loop that samples the
        // mouse.
        notePress(view->GetGrafPort(), *event);
        view->MouseDown(*event);
    }
    return 0;
}

int32_t CProcess::KeyDownInView(EventRecord* event, uint8_t* handled) {
    // Without a handled flag the key is not forwarded. The flag is cleared first, so only the view
    // can mark the key as handled.
    if (!handled) return 0;
    *handled = 0;
    if (view && event) view->KeyDown(*event, handled);
    return 0;
}

int32_t CProcess::GetViewRect(Rect* area) {
    if (view && area) *area = view->GetRect();
    return 0;
}

void CProcess::SetViewPort(mac::OpaqueGrafPtr* port) {
    if (!view) return;
    // Each control with a view ID whose view is a CProcessControlView is then attached to this
    // process at its 1-based index, or detached when the port is null. Controls without an ID, or
    // with views of other classes, are skipped.
    view->SetGrafPort(port);
    int16_t count = 0;
    GetNumControls(&count);
    for (int32_t index = 1; index <= count; ++index) {
        uint32_t id = kNoViewID;
        GetControlID(index, &id);
        if (id == kNoViewID) continue;
        auto* control = dynamic_cast<CProcessControlView*>(view->FindSubviewByID(id));
        if (!control) continue;
        if (port) {
            control->AttachToProcess(this, index, true);
        } else {
            control->AttachToProcess(nullptr, 0, true);
        }
    }
}

int32_t CProcess::SetViewOrigin(Point origin) {
    // The root moves only through UsableView, so nothing moves while custom views are disabled.
    if (CPlugInView* root = UsableView()) root->MoveTo(origin.h, origin.v);
    return 0;
}

int32_t CProcess::ActivateView() {
    if (view) view->Activate();
    return 0;
}

int32_t CProcess::DeactivateView() {
    if (view) view->Deactivate();
    return 0;
}

int32_t CProcess::RefreshControlView(int32_t index) {
    // An invalid index or a missing view is ignored. Otherwise the control's ID finds its
    // CControlView, whose editors redraw from the current value.
    if (!view || !controls.IsValidIndex(index)) return 0;
    const auto id = static_cast<uint32_t>(GetControl(index)->GetID());
    if (auto* control = dynamic_cast<CControlView*>(view->FindSubviewByID(id))) control->UpdateEditors();
    return 0;
}

namespace {
// The view that carries a control's ID, when views are in use and the tree
// has one.
CPlugInView* viewFor(CProcess* process, CPlugInView* root, int32_t index) {
    // The lookup goes through GetControlID, so an index that only the view tree knows, through an
    // attached CProcessControlView, can still be found.
    if (!root) return nullptr;
    uint32_t id = kNoViewID;
    if (process->GetControlID(index, &id) != 0) return nullptr;
    return root->FindSubviewByID(id);
}
// Only control views take highlights.
CControlView* controlViewFor(CProcess* process, CPlugInView* root, int32_t index) {
    return dynamic_cast<CControlView*>(viewFor(process, root, index));
}
}  // namespace

// The highlight colour is the first highlight-info value. The second value and the text are read
// but discarded, and both outs are 0 when there is no view.
int32_t CProcess::GetControlHighlight(int32_t index, int16_t* on, int16_t* colour) {
    int16_t isOn = 0, first = 0;
    if (CPlugInView* shown = viewFor(this, UsableView(), index)) {
        isOn = shown->IsHighlighted() ? 1 : 0;
        int16_t second = 0;
        char text[kHighlightTextCapacity] = {};
        shown->GetHighlightInfo(&first, &second, text);
    }
    if (on) *on = isOn;
    if (colour) *colour = first;
    return 0;
}

// Only the first highlight value is replaced by the colour. The second value and the text are read
// back first so that they are kept.
int32_t CProcess::SetControlHighlight(int32_t index, uint8_t on, int16_t colour) {
    if (CControlView* control = controlViewFor(this, UsableView(), index)) {
        control->SetHighlighted(on != 0);
        int16_t first = 0, second = 0;
        char text[kHighlightTextCapacity] = {};
        control->GetHighlightInfo(&first, &second, text);
        control->SetHighlightInfo(colour, second, text);
    }
    return 0;
}

int32_t CProcess::ApplyControlHighlight(int32_t index, uint8_t on, int16_t first, int16_t second,
                                        const unsigned char* text) {
    if (CControlView* control = controlViewFor(this, UsableView(), index)) {
        // At most capacity - 1 bytes are copied into a zeroed buffer, so the copy is always
        // terminated, even when the given text is longer.
        char copy[kHighlightTextCapacity] = {};
        if (text) {
            const auto* characters = reinterpret_cast<const char*>(text);
            std::memcpy(copy, characters, strnlen(characters, sizeof copy - 1));
        }
        control->SetHighlighted(on != 0);
        control->SetHighlightInfo(first, second, copy);
    }
    return 0;
}

int32_t CProcess::GetControlIndexFromPoint(Point where, int32_t* index) {
    if (!index) return 0;
    *index = 0;
    CPlugInView* root = UsableView();
    if (!root) return 0;
    // From the view under the point, the search climbs to the nearest clickable ancestor. If there
    // is none, the index stays 0.
    CPlugInView* hit = root->FindViewAtPoint(where);
    while (hit && !hit->IsClickable()) hit = hit->GetSuperview();
    if (hit) hit->GetControlIndex(index);
    return 0;
}

CPlugInView* CProcess::CreateView() { return gCustomViewDisabled ? nullptr : NewDialogView(); }

// ---- values the host hands down ---------------------------------------------------

int32_t CProcess::SetSampleRate(int32_t rate) {
    sampleRate = rate;
    return 0;
}
int32_t CProcess::HandleSelector125(int32_t) { return 0; }
int32_t CProcess::SetBypass(int32_t, uint8_t) { return 0; }
int32_t CProcess::SetTimeCodeInfo(SFicTimeCodeInfo* info) {
    if (info) {
        timeCodeByte = info->format;
        timeCodeLong = info->value;
    }
    return 0;
}
uint8_t CProcess::GetTimeCodeInfoByte() { return timeCodeByte; }
int32_t CProcess::GetTimeCodeInfoLong() { return timeCodeLong; }
void CProcess::SetTypeIndex(int16_t index) { typeIndex = index; }
int16_t CProcess::GetTypeIndex() { return typeIndex; }
void CProcess::SetProcessID(int16_t id) { processID = id; }
int16_t CProcess::GetProcessID() { return processID; }
void CProcess::SetActivationInfo1(int32_t value) { activationInfo1 = value; }
int32_t CProcess::GetActivationInfo1() { return activationInfo1; }
void CProcess::SetActivationInfo2(int32_t value) { activationInfo2 = value; }
int32_t CProcess::GetActivationInfo2() { return activationInfo2; }
// Only the second argument is kept, and nothing in this file reads it.
int32_t CProcess::HandleSelector122(int32_t, int32_t second) {
    selector122Value = second;
    return 0;
}
int32_t CProcess::HandleSelector130(int32_t value) {
    selector130Value = value;
    return 0;
}
void CProcess::SetProcessFlag(uint8_t flag) { activeFlag = flag; }
void CProcess::ClearProcessFlag() { SetProcessFlag(0); }
// The whole parent spec is copied out. A null out is ignored.
int32_t CProcess::GetParentPlugInSpec(SFicPlugInSpec* plugInSpec) { return store(plugInSpec, parentPlugInSpec); }
int32_t CProcess::SetParentPlugInSpec(SFicPlugInSpec* plugInSpec) {
    if (plugInSpec) parentPlugInSpec = *plugInSpec;
    return 0;
}
int32_t CProcess::GetNumControlChanges(int32_t* count) {
    // A negative change counter is not reported, and the caller's value is left as it was.
    if (count && controlChangeCount >= 0) *count = controlChangeCount;
    return 0;
}

const uint8_t* CProcess::GetTypeResource(uint32_t resourceType) {
    return type ? type->GetCachedResource(resourceType) : nullptr;
}

// The out is cleared first. The master bypass index is reported only when the type's category
// shares a bit with the mask, and the base master bypass index is 0. The result is whatever the
// type answered for the category.
int32_t CProcess::GetBypassControlByCategory(uint32_t mask, uint32_t* control) {
    if (control) *control = 0;
    if (!type) return 0;
    uint32_t category = 0;
    const int32_t r = type->GetPlugInCategory(processID, &category);
    if ((mask & category) != 0 && control) {
        int32_t index = 0;
        GetMasterBypassControl(&index);
        *control = static_cast<uint32_t>(index);
    }
    return r;
}

int32_t CProcess::GetDelaySamples(int16_t* samples) { return store(samples, 0); }
// The short answer from GetDelaySamples is widened, so a derived override of the short form also
// drives this form.
int32_t CProcess::GetDelaySamplesLong(int32_t* samples) {
    int16_t shortSamples = 0;
    const int32_t r = GetDelaySamples(&shortSamples);
    if (samples) *samples = shortSamples;
    return r;
}

int32_t CProcess::GetPlugInBaseName(char* name) {
    // The terminator is copied as well, so the caller's buffer must hold the whole constant.
    if (name) std::memcpy(name, kUndefinedBaseName, sizeof kUndefinedBaseName);
    return 0;
}

// ---- channels and connections -----------------------------------------------------

int32_t CProcess::SetNumInputs(int16_t count) {
    // The count changes only when a derived class allows it. With the base CanSetNumInputs, this
    // method always answers -7152.
    if (!CanSetNumInputs()) return kCannotSetInputs;
    inputCount = count;
    return 0;
}
int32_t CProcess::SetNumOutputs(int16_t count) {
    if (!CanSetNumOutputs()) return kCannotSetOutputs;
    outputCount = count;
    return 0;
}
bool CProcess::CanSetNumInputs() { return false; }
bool CProcess::CanSetNumOutputs() { return false; }
int32_t CProcess::IsInputConnected(int32_t, uint8_t* answer) { return store(answer, 1); }
int32_t CProcess::IsOutputFree(int32_t, uint8_t* answer) { return store(answer, 0); }
int32_t CProcess::IsOutputConnected(int32_t, uint8_t* answer) { return store(answer, 0); }
int32_t CProcess::ConnectInput(int32_t, intptr_t) { return 0; }
int32_t CProcess::ConnectOutput(int32_t, intptr_t) { return 0; }
int32_t CProcess::DisconnectInput(int32_t) { return 0; }
int32_t CProcess::DisconnectOutput(int32_t) { return 0; }

int16_t CProcess::GetInputCountOrThrow() {
    int16_t count = 0;
    // Any non-zero result from GetNumInputs is thrown as a CDAEError instead of being returned.
    if (const int32_t r = GetNumInputs(&count)) throw CDAEError(r);
    return count;
}
int16_t CProcess::GetOutputCountOrThrow() {
    int16_t count = 0;
    if (const int32_t r = GetNumOutputs(&count)) throw CDAEError(r);
    return count;
}

// ---- controls ---------------------------------------------------------------------

CPluginControl* CProcess::GetControl(int32_t index) const { return controls.Get(index); }
void CProcess::AddControl(CPluginControl* control) { controls.Add(control); }

int32_t CProcess::GetNumControls(int16_t* count) {
    // The count is clamped to INT16_MAX before store narrows it, so 40000 controls are reported as
    // 32767 rather than a wrapped negative value.
    return store(count, std::min<int32_t>(controls.Count(), INT16_MAX));
}

int32_t CProcess::GetMasterBypassControl(int32_t* index) { return store(index, 0); }

int32_t CProcess::IsControlAutomatable(int32_t index, int16_t* answer) {
    return store(answer, controls.IsValidIndex(index) && GetControl(index)->IsAutomatable() ? 1 : 0);
}

int32_t CProcess::GetControlNumSteps(int32_t index, int32_t* steps) {
    return store(steps, controls.IsValidIndex(index) ? GetControl(index)->GetNumSteps() : 0);
}

int32_t CProcess::GetControlValueFromString(int32_t index, int32_t* value, char* text) {
    if (!value) return 0;
    if (!controls.IsValidIndex(index)) {
        *value = 0;
        return 0;
    }
    try {
        *value = GetControl(index)->GetValueFromString(text ? text : "");
    } catch (const CDAEError& error) {
        return error.code;
    }
    return 0;
}

int32_t CProcess::IsControlKeyAcceptable(int32_t index, int16_t character, char* answer) {
    if (answer) {
        // The controls' key sets hold single-byte characters only: a code
        // above 0xFF is refused whole, never judged by its low byte.
        const auto code = static_cast<uint16_t>(character);
        *answer = code <= 0xFF && controls.IsValidIndex(index) &&
                          GetControl(index)->IsKeyAcceptable(static_cast<char>(static_cast<uint8_t>(code)))
                      ? 1
                      : 0;
    }
    return 0;
}

// The result is written as a length-prefixed string, and the width is capped at 255. For example,
// a width of 300 lets the control format up to 255 characters. A negative width or an invalid
// index gives a zero length byte.
int32_t CProcess::GetControlValueString(int32_t index, int32_t value, char* text, int32_t width) {
    if (!text) return 0;
    if (!controls.IsValidIndex(index) || width < 0) {
        text[0] = 0;
        return 0;
    }
    // A length-prefixed string holds at most 255 characters.
    const int32_t fitted = std::min(width, 255);
    char formatted[256];
    GetControl(index)->GetValueString(formatted, fitted, value);
    const size_t length = strnlen(formatted, static_cast<size_t>(fitted));
    // The characters are moved to text + 1 before the length byte is written, so the caller's
    // buffer needs length + 1 bytes.
    std::memmove(text + 1, formatted, length);
    text[0] = static_cast<char>(length);
    return 0;
}

int32_t CProcess::GetControlName(int32_t index, char* name) {
    if (!name) return 0;
    if (controls.IsValidIndex(index)) {
        GetControl(index)->GetNameOfLength(name, kControlNameLength);
    } else {
        // An invalid index gives an empty name. This reads the same as a C string and as a
        // length-prefixed string.
        name[0] = 0;
    }
    return 0;
}

// The flag is always reported as 0. For an invalid index, the fallback path copies
// GetControlName's empty name and also terminates name at the given length, so the caller's buffer
// must have room for length + 1 bytes.
int32_t CProcess::GetControlNameOfLength(int32_t index, char* name, int32_t length, uint32_t, int16_t* flag) {
    if (flag) *flag = 0;
    if (!name || length < 0) return 0;
    if (controls.IsValidIndex(index)) {
        GetControl(index)->GetNameOfLength(name, length);
        return 0;
    }
    char fitted[kControlNameLength + 1];
    GetControlName(index, fitted);
    const size_t copied = strnlen(fitted, std::min<size_t>(static_cast<size_t>(length), sizeof fitted - 1));
    std::memcpy(name, fitted, copied);
    name[copied] = 0;
    name[length] = 0;
    return 0;
}

int32_t CProcess::GetControlAutomationName(int32_t index, char* name) {
    GetControlName(index, name);
    return 0;
}

int32_t CProcess::GetControlValue(int32_t index, int32_t* value) {
    return store(value, controls.IsValidIndex(index) ? GetControl(index)->GetValue() : 0);
}

int32_t CProcess::SetControlValue(int32_t index, int32_t value) {
    if (!controls.IsValidIndex(index)) return 0;
    // This path applies only when the engine exists and the control has a registered name. The
    // touch counts nest, so a caller that is already touching the control sends no second
    // touch-on.
    if (gEngineObject && AutomationNameID(index) != 0) {
        // The engine decides: the value comes back through ApplyControlValue.
        BeginControlTouch(index);
        const int32_t r = SendValueToken(kSDSSetValue, index, value);
        EndControlTouch(index);
        return r;
    }
    // Without automation, the value is applied directly and the control's editors redraw.
    ApplyControlValue(index, value);
    RefreshControlView(index);
    return 0;
}

int32_t CProcess::SetControlValueRelative(int32_t index, int32_t delta) {
    int32_t current = 0;
    GetControlValue(index, &current);
    // The new value is the current value plus the delta, clamped to the int32 range. For example,
    // 100 with a delta of -30 gives 70, and INT32_MAX with a delta of 1 stays INT32_MAX.
    SetControlValue(index, saturatingAdd(current, delta));
    return 0;
}

// The value is stored, the UpdateControlValue hook is called, and a named control reports its
// current value back to the engine. The change counter goes up even when the index is invalid.
int32_t CProcess::ApplyControlValue(int32_t index, int32_t value) {
    int32_t r = 0;
    if (controls.IsValidIndex(index)) {
        GetControl(index)->SetValue(value);
        UpdateControlValue(index);
        if (gEngineObject && AutomationNameID(index) != 0) r = SendValueToken(kSDSCurrentValue, index, value);
    }
    ++controlChangeCount;
    return r;
}

// This hook does nothing in the base class. ApplyControlValue calls it after every value change.
void CProcess::UpdateControlValue(int32_t) {}

int32_t CProcess::ApplyControlValueRelative(int32_t index, int32_t delta) {
    int32_t current = 0;
    GetControlValue(index, &current);
    ApplyControlValue(index, saturatingAdd(current, delta));
    return 0;
}

int32_t CProcess::GetControlDefaultValue(int32_t index, int32_t* value) {
    // For an invalid index this falls back to GetControlValue, which stores 0.
    if (!controls.IsValidIndex(index)) return GetControlValue(index, value);
    if (value) *value = GetControl(index)->GetDefaultValue();
    return 0;
}

int32_t CProcess::SetControlDefaultValue(int32_t index, int32_t value) {
    if (controls.IsValidIndex(index)) GetControl(index)->SetDefaultValue(value);
    return 0;
}

int32_t CProcess::GetControlStyle(int32_t index, int32_t* style) {
    return store(style, controls.IsValidIndex(index) ? GetControl(index)->GetStyle() : 0);
}

int32_t CProcess::IsControlContinuous(int32_t index, int32_t* answer) {
    // An invalid index is reported as continuous (1), not 0.
    return store(answer, controls.IsValidIndex(index) ? (GetControl(index)->IsContinuous() ? 1 : 0) : 1);
}

int32_t CProcess::GetControlKind(int32_t index, int32_t* kind) {
    return store(kind, controls.IsValidIndex(index) ? GetControl(index)->GetKind() : 0);
}

int32_t CProcess::GetValueString(int32_t index, int32_t value, char* text, int32_t width) {
    if (!text) return 0;
    // A width of 100 or more has 100 subtracted, so 112 means 12. The result is a C string of at
    // most width characters.
    if (width >= 100) width -= 100;
    if (width < 0) {
        text[0] = 0;
        return 0;
    }
    if (controls.IsValidIndex(index)) {
        GetControl(index)->GetValueString(text, width, value);
        return 0;
    }
    // For an index the control set does not know, the text is formatted through the
    // length-prefixed path and converted back. It is cut to the width and terminated, so the
    // caller needs width + 1 bytes.
    char pascal[256];
    GetControlValueString(index, value, pascal, width);
    const size_t length = std::min<size_t>(static_cast<unsigned char>(pascal[0]), static_cast<size_t>(width));
    std::memcpy(text, pascal + 1, length);
    text[length] = 0;
    return 0;
}

int32_t CProcess::GetValueFromString(int32_t index, char* text, int32_t* value) {
    return GetControlValueFromString(index, value, text);
}

int32_t CProcess::GetControlID(int32_t index, uint32_t* controlID) {
    uint32_t id = kNoViewID;
    int32_t r = kBadControlIndex;
    if (controls.IsValidIndex(index)) {
        id = static_cast<uint32_t>(GetControl(index)->GetID());
        r = 0;
    } else if (CPlugInView* root = UsableView()) {
        for (CPlugInView* child = root->GetFirstSubview(); child; child = child->GetNextSibling()) {
            auto* control = dynamic_cast<CProcessControlView*>(child);
            if (control && control->GetAttachedIndex() == index) {
                id = child->GetID();
                r = 0;
                break;
            }
        }
    }
    if (controlID) *controlID = id;
    return r;
}

// ---- page tables ------------------------------------------------------------------

namespace {
// The table a process's type holds for `tableType`, with the two zero bytes
// that end it; empty when there is none.
PageTable pageTableOf(CProcess* process, CProcessType* type, uint32_t tableType, bool* present) {
    // The table is present only when both the cached bytes and the type exist. An absent table has
    // size 0, so no word is read from it.
    const uint8_t* bytes = process->GetTypeResource(tableType);
    *present = bytes && type;
    return PageTable(bytes, *present ? type->GetCachedResourceSize(tableType) + 2 : 0);
}
}  // namespace

// Answers -1 when there is no table or no suitable record. For -1 the record's own page count is
// returned. Otherwise pages are grouped perPage / key to a page and rounded up: a key of 2, 5
// pages and 4 per page gives 2 per page and (5 + 1) / 2 = 3. The key is always perPage or 1, so it
// is never 0.
int32_t CProcess::GetNumControlPages(uint32_t tableType, int16_t perPage) {
    bool present = false;
    const PageTable table = pageTableOf(this, type, tableType, &present);
    PageTable::Record record;
    if (!present || !findPageRecord(table, perPage, &record)) return -1;
    if (perPage == -1) return static_cast<int16_t>(record.pages);
    const int32_t perRecordPage = perPage / record.key;
    return static_cast<int16_t>((record.pages + perRecordPage - 1) / perRecordPage);
}

// Example: a key of 2, 5 pages and 4 per page gives 2 record pages per page. Page 1 starts at
// record page 2 with 3 left, allows positions below 2 * 2 = 4, and reads entry 4 + position. Page
// 2 has 1 left, so only positions 0 and 1 exist, which are entries 8 and 9. Out-of-range input
// gives 0, and a missing table gives -1.
int32_t CProcess::GetControlForPage(uint32_t tableType, int16_t perPage, int16_t page, int16_t position) {
    bool present = false;
    const PageTable table = pageTableOf(this, type, tableType, &present);
    PageTable::Record record;
    if (!present || !findPageRecord(table, perPage, &record)) return -1;
    if (page < 0 || position < 0) return 0;
    if (perPage == -1) {
        if (page >= record.pages || position >= record.key) return 0;
        return table.entry(record, record.key * page + position);
    }
    const int32_t perRecordPage = perPage / record.key;
    const int32_t first = page * perRecordPage;
    const int32_t left = record.pages - first;
    if (left <= 0 || position >= record.key * std::min(perRecordPage, left)) return 0;
    return table.entry(record, record.key * first + position);
}

// Unlike the lookups above, this requires an exact record for perPage and does not fall back to
// key 1. For -1, only the table's presence is checked.
int32_t CProcess::HasPageTable(uint32_t tableType, int16_t perPage) {
    bool present = false;
    const PageTable table = pageTableOf(this, type, tableType, &present);
    if (!present) return 0;
    if (perPage == -1) return 1;
    PageTable::Record record;
    return perPage > 0 && table.find(perPage, &record) ? 1 : 0;
}

// ---- defaults of the operations a derived process gives meaning ----------------

int32_t CProcess::HandleSelector156(int32_t, int32_t, int32_t, int32_t*) { return kDAENoParentSpec; }
int32_t CProcess::SetAutoTimeRampData(int32_t, SFicAutoTimeRampData*) { return 0; }
intptr_t CProcess::GetTDMAutoElems(int32_t) { return 0; }
intptr_t CProcess::HandleSelector74(int32_t) { return 0; }
int32_t CProcess::GetBypass(int32_t, uint8_t* bypass) { return store(bypass, 0); }
int32_t CProcess::HandleSelector50(int32_t, uint8_t) { return 0; }
int32_t CProcess::HandleSelector52(int32_t, uint8_t* flag) { return store(flag, 0); }
int32_t CProcess::GetNumMeters(int32_t* count) { return store(count, 0); }
int32_t CProcess::GetMeterValue(int32_t, int32_t* value) { return store(value, 0); }
int32_t CProcess::GetMeterName(int32_t, char*) { return 0; }
int32_t CProcess::GetMeterType(int32_t, char* meterType) { return store(meterType, 0); }
int32_t CProcess::GetNumMetersOfType(int8_t, int32_t* count) { return store(count, 0); }
int32_t CProcess::GetIndexedMeterOfType(int8_t, int32_t, int32_t* meter) { return store(meter, 0); }
int32_t CProcess::GetClipIndicator(uint8_t* clipped) { return store(clipped, 0); }
int32_t CProcess::ClearClipIndicator() { return 0; }
void CProcess::UpdateMeters() {}
int32_t CProcess::HandleSelector160(int32_t, int32_t, uint8_t) { return 0; }
int32_t CProcess::HandleSelector161(uint8_t*) { return 0; }
int32_t CProcess::HandleSelector162(int32_t, void*, uint8_t*) { return 0; }
int32_t CProcess::HandleSelector163() { return 0; }
int32_t CProcess::HandleSelector164(int32_t, int32_t) { return 0; }
int32_t CProcess::GetNumChunks(int32_t* count) { return store(count, 0); }
int32_t CProcess::GetIndexedChunkID(int32_t, uint32_t* chunkID) {
    // Even with the blank ID stored, the answer is kNoChunks, because the base class has no
    // chunks.
    if (chunkID) *chunkID = fourCC("    ");
    return kNoChunks;
}
int32_t CProcess::DescribeChunk(uint32_t, uint8_t* name) {
    if (name) name[0] = 0;
    return kNoChunks;
}
int32_t CProcess::GetChunkSize(uint32_t, int32_t* size) {
    if (size) *size = 0;
    return kNoChunks;
}
int32_t CProcess::GetChunk(uint32_t, SFicPlugInChunk*) { return kNoChunks; }
int32_t CProcess::SetChunk(uint32_t, SFicPlugInChunk*) { return kNoChunks; }
int32_t CProcess::CompareChunk(SFicPlugInChunk*, uint8_t* equal) { return store(equal, 0); }
int32_t CProcess::HandleSelector165(char*) { return 0; }
int32_t CProcess::HandleSelector171(void*) { return 0; }
int32_t CProcess::HandleSelector69(uint8_t) { return 0; }
int32_t CProcess::HandleSelector71(int32_t, uint8_t) { return 0; }
int32_t CProcess::HandleSelector72(uint8_t) { return 0; }
int32_t CProcess::GetDefaultConnectionFormat(int16_t, int16_t, char*) { return 0; }
int32_t CProcess::CheckConnectionFormat(int16_t, int16_t, char*) { return 0; }
int32_t CProcess::HandleSelector96(int16_t, int16_t, int16_t, int16_t*) { return 0; }
int32_t CProcess::HandleSelector97(int16_t, int16_t, int16_t, int16_t, char*) { return 0; }
int32_t CProcess::HandleSelector101() { return kDAENotProvided; }
int32_t CProcess::HandleSelector102(int32_t, int32_t) { return 0; }
int32_t CProcess::HandleSelector103(int16_t, int32_t, int32_t*) { return 0; }
int32_t CProcess::HandleSelector104(int32_t*) { return 0; }
int32_t CProcess::HandleSelector105(int32_t*) { return 0; }
int32_t CProcess::GetPluginString(int32_t, uint8_t*) { return kDAENotProvided; }
int32_t CProcess::GetInputPortForChildPort(SFicPlugInSpec*, int32_t, int32_t* port) { return store(port, 0); }
int32_t CProcess::GetOutputPortForChildPort(SFicPlugInSpec*, int32_t, int32_t* port) { return store(port, 0); }
int32_t CProcess::HandleSelector143(int32_t, uint8_t) { return 0; }
int32_t CProcess::GetNumStems(int32_t*) { return kDAENotProvided; }
int32_t CProcess::GetStemInfo(int32_t, SFicPlugInStemInfo*) { return kDAENotProvided; }
int32_t CProcess::HandleSelector172(IACFUnknown** object) { return store(object, nullptr); }
int32_t CProcess::HandleSelector151(int32_t, int32_t) { return 0; }
int32_t CProcess::HandleSelector152(int32_t, int32_t*) { return 0; }
int32_t CProcess::HandleSelector153(int32_t*) { return 0; }
int32_t CProcess::HandleSelector154(int32_t, int32_t) { return 0; }
int32_t CProcess::HandleSelector155(int32_t, int32_t*) { return 0; }
int32_t CProcess::HandleSelector157(int32_t, uint8_t) { return 0; }
int32_t CProcess::HandleSelector168(void*) { return 0; }
int32_t CProcess::HandleSelector169(SFileList*, SFileList*) { return 0; }
int32_t CProcess::HandleSelector170(SFileList*, SFileList*, uint8_t) { return 0; }
int32_t CProcess::HandleSelector173() { return 0; }
int32_t CProcess::HandleSelector144() { return 0; }

// ---- automation messaging with the host engine -----------------------------------

int32_t CProcess::RegisterInstanceName(void* parentNameID) {
    // A second registration first frees the control names and then the instance name, in that
    // order, because freeing control names needs the old instance ID. The name is built as the
    // base name, then /Inst, then the padded creation count, and the ID is kept only when the
    // reservation succeeds.
    if (!gEngineObject) return 0;
    if (instanceNameID != 0) {
        UnregisterControlNames();
        UnregisterInstanceName();
    }
    if (!gEngineServer) return 0;
    char baseName[kNameBufferSize] = {};
    GetPlugInBaseName(baseName);
    // The buffer is terminated by force in case an override filled all of it.
    baseName[kNameBufferSize - 1] = 0;
    unsigned char name[kNameBufferSize];
    mac::CopyCStringToPascal(baseName, name);
    static const unsigned char kInstance[] = "\x05/Inst";
    AppendPString(255, kInstance, name);
    AppendPaddedNumberToPString(static_cast<int16_t>(gProcessCreationCount), name, 0);
    char text[kNameBufferSize];
    // The length byte is at most 255, so the characters and the terminator fit in the 256-byte
    // buffer.
    std::memcpy(text, name + 1, name[0]);
    text[name[0]] = 0;
    int32_t id = 0;
    // The parent ID comes in as a pointer-sized word and is narrowed back to the engine's 32-bit
    // name ID, matching nameWord.
    const auto parent = static_cast<int32_t>(reinterpret_cast<intptr_t>(parentNameID));
    const int32_t r = FicSDSReserveName(parent, text, &id);
    if (r == 0) instanceNameID = id;
    return r;
}

int32_t CProcess::RegisterControlNames() {
    if (!gEngineObject || !gEngineServer) return 0;
    // Only the controls counted at set-up are named. A control added later gets no name, and
    // AutomationNameID answers 0 for it.
    const int32_t n = std::min<int32_t>(controls.Count(), automatedControls);
    for (int32_t index = 1; index <= n; ++index) {
        char name[kControlNameLength + 1] = {};
        GetControlAutomationName(index, name);
        int32_t id = 0;
        // The first failed reservation is returned. IDs already stored stay in the array, and
        // UnregisterControlNames frees every non-zero ID.
        if (const int32_t r = FicSDSReserveName(instanceNameID, name, &id)) return r;
        controlNameIDs[index] = id;
    }
    // After the controls, the ID for the empty name under parent 0 is stored in rootNameID.
    // BeginControlTouch sends its touch notice to that ID.
    return FicSDSGetNameId(0, "", &rootNameID);
}

// Each control gets three listeners on its name: current value, get value, and set with the
// highlight subtype. These are the three cases HandleEngineToken recognises. Their task value is
// the address of the control's task record, which ties an incoming token to a process and an
// index.
int32_t CProcess::CreateControlListeners() {
    if (!gEngineServer || !taskRecords || !valueListeners || !requestListeners || !setListeners) return 0;
    struct Kind {
        EngineObject* listeners;
        uint32_t type;
        uint32_t subtype;
    };
    const Kind kinds[] = {{valueListeners.get(), kSDSCurrentValue, kSDSControlValue},
                          {requestListeners.get(), kSDSGetValue, kSDSControlValue},
                          {setListeners.get(), kSDSSetValue, kSDSControlHighlight}};
    for (int32_t index = 1; index <= automatedControls; ++index) {
        // The record is filled before any listener refers to it, because TaskRecordOwner accepts
        // only a record that names this process and its own index.
        taskRecords[index] = {this, index};
        for (const Kind& kind : kinds) {
            const auto listenerType = static_cast<int16_t>(FicFindStandardType(gEngineServer, kStandardTypeListener));
            EngineObject listener = FicNewObject(gEngineServer, listenerType);
            // The first failed allocation answers kDAENilValue. Listeners made before it stay in
            // the arrays, where DeleteControlListeners can find them.
            if (!listener) return kDAENilValue;
            kind.listeners[index] = listener;
            FicSDSSetListenerName(listener, controlNameIDs[index], 0);
            FicSDSSetListenerType(listener, kind.type);
            FicSDSSetListenerSubType(listener, kind.subtype);
            FicSDSSetListenerGoal(listener, 0);
            FicSDSSetListenerCriticalFlag(listener, 0);
            FicSDSSetListenerLatestFlag(listener, 1);
            FicSDSSetListenerTaskVal(listener, &taskRecords[index]);
            FicSDSSetListenerTask(listener, gEngineObject);
            FicSDSSetListenerProtocol(listener, kSDSProtocol);
            FicSDSSetListenerManufacturer(listener, kSDSManufacturer);
        }
    }
    return 0;
}

int32_t CProcess::UnregisterInstanceName() {
    if (!gEngineObject || !gEngineServer || instanceNameID == 0) return 0;
    // The ID is cleared even when freeing fails, so a later registration does not try to free the
    // name again.
    const int32_t r = FicSDSFreeName(instanceNameID, nullptr);
    instanceNameID = 0;
    return r;
}

int32_t CProcess::UnregisterControlNames() {
    if (!gEngineObject) return 0;
    const int32_t n = std::min<int32_t>(controls.Count(), automatedControls);
    if (!gEngineServer || instanceNameID == 0 || n <= 0 || !controlNameIDs) return 0;
    // Names are freed by their text under the instance ID, not by their stored IDs. Only the last
    // call's result is returned.
    int32_t r = 0;
    for (int32_t index = 1; index <= n; ++index) {
        if (controlNameIDs[index] == 0) continue;
        char name[kControlNameLength + 1] = {};
        GetControlAutomationName(index, name);
        r = FicSDSFreeName(instanceNameID, name);
    }
    return r;
}

// Each deleted listener is set to null, so a repeated call, or a call after a partial
// CreateControlListeners, finds nothing to delete twice.
int32_t CProcess::DeleteControlListeners() {
    if (!gEngineObject) return 0;
    for (EngineObject* listeners : {valueListeners.get(), requestListeners.get(), setListeners.get()}) {
        if (!listeners) continue;
        for (int32_t index = 1; index <= automatedControls; ++index) {
            if (!listeners[index]) continue;
            FicDelete(listeners[index]);
            listeners[index] = nullptr;
        }
    }
    return 0;
}

// Name IDs are widened into pointer-sized words, and RegisterInstanceName narrows such a word
// back.
int32_t CProcess::GetProcessNameId(void** nameID) { return store(nameID, nameWord(instanceNameID)); }

int32_t CProcess::GetControlNameId(int32_t index, void** nameID) {
    return store(nameID, nameWord(AutomationNameID(index)));
}

int32_t CProcess::AutomationNameID(int32_t index) const {
    // Answers 0 (not automated) for index 0, for an index beyond the counted or current controls,
    // or when the arrays are gone. SetControlValue and ApplyControlValue use 0 to decide whether
    // to talk to the engine.
    if (!controlNameIDs || index < 1 || index > automatedControls || index > controls.Count()) return 0;
    return controlNameIDs[index];
}

int32_t CProcess::SendToken(int32_t target, uint32_t tokenType, uint32_t subtype, uint16_t size,
                            const void* payload, size_t payloadSize) {
    SDSToken token = makeSDSToken(target, tokenType, subtype, size);
    // The payload is cut to the token's payload capacity, so an oversized payload is truncated
    // rather than written past the token.
    if (payloadSize > 0) std::memcpy(token.payload, payload, std::min(payloadSize, sizeof token.payload));
    return FicSDSDispatchToken(&token);
}

int32_t CProcess::SendValueToken(uint32_t tokenType, int32_t index, int32_t value) {
    return SendToken(AutomationNameID(index), tokenType, kSDSControlValue, kSDSValueTokenSize, &value, sizeof value);
}

// Touches nest per control. Only the first begin sends a touch token, with its on-flag set to 1,
// and a touch notice to the root name. The count stops at INT32_MAX instead of wrapping.
int32_t CProcess::BeginControlTouch(int32_t index) {
    if (!gEngineObject || !touchCounts || index < 1 || index > automatedControls) return 0;
    if (touchCounts[index] == 0) {
        unsigned char payload[kSDSTouchTokenSize - kSDSTokenHeaderSize] = {};
        const int16_t on = 1;
        const int32_t word = 1;
        std::memcpy(payload + (kSDSTouchOnOffset - kSDSTokenHeaderSize), &on, sizeof on);
        std::memcpy(payload + (kSDSTouchWordOffset - kSDSTokenHeaderSize), &word, sizeof word);
        SendToken(AutomationNameID(index), kSDSSetValue, kSDSControlTouch, kSDSTouchTokenSize, payload, sizeof payload);
        SendToken(rootNameID, kSDSSetValue, kSDSTouchNotice, kSDSTouchNoticeTokenSize, nullptr, 0);
    }
    if (touchCounts[index] < INT32_MAX) ++touchCounts[index];
    return 0;
}

// An end without a matching begin is ignored. Only the end that brings the count to 0 sends a
// touch token, and its on-flag is left at 0.
int32_t CProcess::EndControlTouch(int32_t index) {
    if (!gEngineObject || !touchCounts || index < 1 || index > automatedControls) return 0;
    if (touchCounts[index] == 0) return 0;
    if (--touchCounts[index] == 0) {
        unsigned char payload[kSDSTouchTokenSize - kSDSTokenHeaderSize] = {};
        const int32_t word = 1;
        std::memcpy(payload + (kSDSTouchWordOffset - kSDSTokenHeaderSize), &word, sizeof word);
        SendToken(AutomationNameID(index), kSDSSetValue, kSDSControlTouch, kSDSTouchTokenSize, payload, sizeof payload);
    }
    return 0;
}

int32_t CProcess::HandleAutomationToken(SDSToken*) { return 0; }

// Maps a listener's task value back to its owner. The address must fall exactly on an element of
// some registered process's record array, at an index from 1 to its control count, and that record
// must name this process and index. With records of size s, the address base + 3s gives index 3;
// base + 3s + 1 matches nothing.
CProcess* CProcess::TaskRecordOwner(const void* taskValue, int32_t* index) {
    const auto address = reinterpret_cast<uintptr_t>(taskValue);
    for (CProcess* process : processesWithTaskRecords()) {
        if (!process->taskRecords) continue;
        const auto base = reinterpret_cast<uintptr_t>(process->taskRecords.get());
        if (address < base) continue;
        const uintptr_t offset = address - base;
        if (offset % sizeof(STaskRecord) != 0) continue;
        const uintptr_t i = offset / sizeof(STaskRecord);
        if (i < 1 || i > static_cast<uintptr_t>(process->automatedControls)) continue;
        const STaskRecord& record = process->taskRecords[i];
        if (record.process != process || record.index != static_cast<int32_t>(i)) continue;
        *index = record.index;
        return process;
    }
    return nullptr;
}

void CProcess::HandleEngineToken(SDSToken* token, CProcess* owner, int32_t index) {
    const uint16_t size = token->size;
    // Every branch checks the size before reading fields. A token shorter than its header is
    // dropped.
    if (size < kSDSTokenHeaderSize) return;
    if (token->type == kSDSSetValue && token->subtype == kSDSControlHighlight) {
        if (size < kSDSHighlightTokenSize) return;
        // The highlight text is copied into a zeroed buffer one byte longer than the field, so it
        // ends in a terminator even when the field is full.
        unsigned char text[kSDSHighlightTextSize + 1] = {};
        std::memcpy(text, reinterpret_cast<const unsigned char*>(token) + kSDSHighlightTextOffset,
                    kSDSHighlightTextSize);
        owner->ApplyControlHighlight(index, readToken<int16_t>(token, kSDSHighlightOnOffset) != 0 ? 1 : 0,
                                     readToken<int16_t>(token, kSDSHighlightFirstOffset),
                                     readToken<int16_t>(token, kSDSHighlightSecondOffset), text);
    } else if (token->type == kSDSGetValue && token->subtype == kSDSControlValue) {
        int32_t value = 0;
        // A get-value request is answered with a current-value token that carries the control's
        // present value.
        owner->GetControlValue(index, &value);
        owner->SendValueToken(kSDSCurrentValue, index, value);
    } else if (token->type == kSDSCurrentValue && token->subtype == kSDSControlValue) {
        if (size < kSDSValueTokenSize) return;
        // A current-value token only redraws the control. The value itself is stored by
        // ApplyControlValue.
        owner->RefreshControlView(index);
    } else {
        // All other tokens go to HandleAutomationToken, which ignores them in the base class.
        HandleAutomationToken(token);
    }
}

void CProcess::DoIdle() {
    if (!gEngineObject) return;
    // Tokens are taken for at most kIdleTicks ticks. The loop stops early on an error or when the
    // engine has no token.
    const uint32_t deadline = mac::TickCount() + kIdleTicks;
    const int32_t cursor = 0;
    while (mac::TickCount() < deadline) {
        void* taskValue = nullptr;
        SDSToken* token = nullptr;
        if (FicSDSGetTokenAndTaskVal(gEngineObject, cursor, &taskValue, &token) != 0 || !token) break;
        // The token goes back to the engine whatever its handling does.
        struct Release {
            SDSToken* token;
            // The destructor hands the token back at the end of each pass, even when handling
            // throws.
            ~Release() { FicSDSDoneWithToken(token); }
        } release{token};
        int32_t index = 0;
        // A token whose task value matches no registered record is released without being handled.
        if (CProcess* owner = TaskRecordOwner(taskValue, &index)) HandleEngineToken(token, owner, index);
    }
    // This idle call runs after the token loop on every idle pass with an engine, however many
    // tokens were taken.
    FicPersonalityDoIdle();
}
