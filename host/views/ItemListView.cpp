#include "host/views/ItemListView.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/DAEError.h"
#include "host/views/MacControlView.h"
#include "host/views/PictureView.h"
#include "host/views/ScrollControlView.h"
#include "host/views/StaticTextView.h"
#include "platform/mac/MacHandles.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacRegions.h"
#include "platform/mac/MacResources.h"

namespace {

DialogViewFactory gDialogViewFactory = nullptr;

// Item kinds: the type byte with the disabled bit and the low two bits
// (which tell the Dialog Manager's variants apart) masked off.
constexpr uint8_t kItemKindMask = 0x7C;
constexpr uint8_t kUserItem = 0;
constexpr uint8_t kControlItem = 4;
constexpr uint8_t kStaticTextItem = 8;
constexpr uint8_t kEditTextItem = 16;
constexpr uint8_t kIconItem = 32;
constexpr uint8_t kPictureItem = 64;
// Control items: the low two bits choose the control.
enum : uint8_t { kButtonControl = 0, kCheckBoxControl = 1, kRadioButtonControl = 2, kResourceControl = 3 };

int16_t readWord(const uint8_t* bytes) {
    int16_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The 16-bit resource ID an icon, picture or resource-control item carries
// as its data (-7400 when the data is shorter).
int16_t itemResourceID(const DialogItem& item) {
    ThrowIfFalse(item.textLength >= sizeof(int16_t));
    return readWord(item.text);
}

std::string_view itemText(const DialogItem& item) {
    return {reinterpret_cast<const char*>(item.text), item.textLength};
}

// A detached copy of one of the plug-in's resources, locked while held and
// disposed of when the holder goes, however the build ends. -7053 when the
// resource is missing.
class DetachedResource {
public:
    DetachedResource(CPlugInView& view, mac::ResType type, int16_t id) {
        const int16_t file = view.UseResourceFile();
        handle = mac::Get1Resource(type, id);
        if (handle) mac::DetachResource(handle);
        try {
            view.RestoreResourceFile(file);
        } catch (...) {
            mac::DisposeHandle(handle);
            throw;
        }
        ThrowIfNil(handle);
        mac::HLock(handle);
    }
    ~DetachedResource() {
        if (!handle) return;
        mac::HUnlock(handle);
        mac::DisposeHandle(handle);
    }
    DetachedResource(const DetachedResource&) = delete;
    DetachedResource& operator=(const DetachedResource&) = delete;

    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(*handle); }
    size_t size() const {
        const int64_t size = mac::GetHandleSize(handle);
        return size > 0 ? static_cast<size_t>(size) : 0;
    }

private:
    mac::Handle handle = nullptr;
};

// The dialogs and item lists whose contents this thread is building,
// innermost first. A nested list builds inside the build of the list that
// holds it, and a popup builds its dialog inside the build of the list that
// holds the popup, so the one chain runs through both: a 'DLOG' or a 'DITL'
// met again in it would build itself without end, and is refused where the
// loop closes. The chain's length is bounded too, so that a long run of
// distinct resources cannot exhaust the stack.
class BuildChain {
public:
    enum class Kind : uint8_t { kDialog, kItemList };

    // Joins the chain; -7400 when a link of the same kind and ID is being
    // built already, or when the item lists would nest too deep.
    BuildChain(Kind kind, int16_t id) : kind(kind), id(id), outer(innermost) {
        size_t lists = kind == Kind::kItemList ? 1 : 0;
        for (const BuildChain* link = outer; link; link = link->outer) {
            ThrowIfFalse(link->kind != kind || link->id != id);
            if (link->kind == Kind::kItemList) ++lists;
        }
        ThrowIfFalse(lists <= CItemListView::kMaxNestedBuilds);
        innermost = this;
    }
    ~BuildChain() { innermost = outer; }
    BuildChain(const BuildChain&) = delete;
    BuildChain& operator=(const BuildChain&) = delete;

private:
    static thread_local const BuildChain* innermost;
    const Kind kind;
    const int16_t id;
    const BuildChain* const outer;
};

thread_local const BuildChain* BuildChain::innermost = nullptr;

}  // namespace

// ---- the item list ---------------------------------------------------------------------

CItemListView::~CItemListView() { UnbindScrollControls(); }

void CItemListView::BuildFromItemList(const uint8_t* list, size_t size) {
    ThrowIfNil(list);
    ThrowIfFalse(size >= kItemListHeaderSize);
    const int32_t count = int32_t{readWord(list)} + 1;
    size_t offset = kItemListHeaderSize;
    for (int32_t i = 0; i < count; ++i) {
        ThrowIfFalse(offset < size);
        DialogItem item;
        const size_t next = ReadDialogItem(list + offset, size - offset, &item);
        // The item's fixed part and all the data it declares must be there;
        // a pad byte missing after the last item is no harm.
        ThrowIfFalse(next != 0 && item.textLength == list[offset + DialogItem::kHeaderSize - 1]);
        CPlugInView* view = NewItemView(&item);
        {
            std::unique_ptr<CPlugInView> owned(view);
            view->SetClickable(!item.IsDisabled());
            view->SetViewRect(item.displayRect);
            AddSubview(owned.release(), true);
        }
        view->Initialize();
        offset += next;
    }
    // Item rectangles are relative to the list; from here on they are in
    // the port's coordinates (nested views move with their containers).
    mac::Rect own{};
    GetViewRect(&own);
    for (CPlugInView* child = GetFirstSubview(); child; child = child->GetNextSibling()) {
        child->MoveBy(own.left, own.top);
    }
}

CPlugInView* CItemListView::NewItemView(DialogItem* item) {
    switch (item->type & kItemKindMask) {
    case kUserItem:
        return new CPlugInView;
    case kControlItem:
        return NewControlItemView(item);
    case kStaticTextItem:
    case kEditTextItem:
        return NewTextItemView(item);
    case kIconItem: {
        const int16_t id = itemResourceID(*item);
        auto icon = std::make_unique<CIconView>();
        icon->SetIconID(id);
        return icon.release();
    }
    case kPictureItem:
        return NewPictureItemView(item);
    default:
        throw CDAEError(kDAEConditionFalse);
    }
}

CPlugInView* CItemListView::NewControlItemView(DialogItem* item) {
    bool described = false;
    if (CPlugInView* view = CreateViewFromDescription(item, &described)) return view;
    if ((item->type & 3) == kResourceControl) {
        const int16_t id = itemResourceID(*item);
        auto control = std::make_unique<CResControlView>();
        control->SetTitle(std::string());
        control->SetCNTLID(id);
        return control.release();
    }
    std::unique_ptr<CMacControlView> control;
    switch (item->type & 3) {
    case kButtonControl:
        control = std::make_unique<CButtonView>();
        break;
    case kCheckBoxControl:
        control = std::make_unique<CCheckBoxView>();
        break;
    default:
        control = std::make_unique<CRadioButtonView>();
        break;
    }
    control->SetTitle(std::string(itemText(*item)));
    return control.release();
}

CPlugInView* CItemListView::NewTextItemView(DialogItem* item) {
    bool described = false;
    if (CPlugInView* view = CreateViewFromDescription(item, &described)) return view;
    // Editable text shows as a label too.
    auto label = std::make_unique<CStaticTextView>();
    label->SetText(itemText(*item));
    return label.release();
}

CPlugInView* CItemListView::NewPictureItemView(DialogItem* item) {
    const int16_t id = itemResourceID(*item);
    auto picture = std::make_unique<CPictureView>();
    picture->SetPicture(0, id);
    return picture.release();
}

void CItemListView::BuildContents() {
    if (itemListID == -1) throw CDAEError(kDAENilValue);
    {
        const BuildChain building(BuildChain::Kind::kItemList, itemListID);
        DetachedResource list(*this, fourCC("DITL"), itemListID);
        BuildFromItemList(list.bytes(), list.size());
    }
    CCustomView::BuildContents();
}

void CItemListView::Draw(const mac::Rect* area) {
    BeginDrawing(area);
    try {
        CCustomView::Draw(area);
    } catch (...) {
        EndDrawing();
        throw;
    }
    EndDrawing();
}

void CItemListView::ScrollContents(int16_t dh, int16_t dv) {
    // Nothing is shown without a port: the contents only move.
    if (!GetGrafPort()) return OffsetContents(dh, dv);
    mac::Rect visible{};
    GetVisibleRect(&visible);
    mac::RgnHandle uncoveredRgn = mac::NewRgn();
    ThrowIfNil(uncoveredRgn);
    mac::RGBColor back{};
    GetBackColor(&back);
    mac::RGBBackColor(&back);
    ApplyBackPattern();
    mac::ScrollRect(&visible, dh, dv, uncoveredRgn);
    mac::Rect uncovered{};
    mac::GetRegionBounds(uncoveredRgn, &uncovered);
    mac::DisposeRgn(uncoveredRgn);
    OffsetContents(dh, dv);
    try {
        if (!mac::EmptyRect(&uncovered)) Draw(&uncovered);
    } catch (...) {
        RestoreBackPattern();
        throw;
    }
    RestoreBackPattern();
}

void CItemListView::OffsetContents(int16_t dh, int16_t dv) {
    constexpr int32_t kLimit = 1 << 20;
    scrolledH = std::clamp(scrolledH + dh, -kLimit, kLimit);
    scrolledV = std::clamp(scrolledV + dv, -kLimit, kLimit);
    for (CPlugInView* child = GetFirstSubview(); child; child = child->GetNextSibling()) child->Offset(dh, dv);
}

void CItemListView::GetContentBounds(mac::Rect* bounds) const {
    mac::Rect all{0, 0, 0, 0};
    bool first = true;
    for (CPlugInView* child = GetFirstSubview(); child; child = child->GetNextSibling()) {
        mac::Rect r{};
        child->GetViewRect(&r);
        if (first) {
            all = r;
            first = false;
        } else {
            mac::UnionRect(&all, &r, &all);
        }
    }
    *bounds = all;
}

// ---- links to scroll controls --------------------------------------------------------

uint32_t CItemListView::GetScrollControlID(int16_t orientation) const {
    return orientation == kScrollHorizontal ? horizontalID : orientation == kScrollVertical ? verticalID : kNoViewID;
}

void CItemListView::SetScrollControlIDs(uint32_t horizontalControl, uint32_t verticalControl) {
    horizontalID = horizontalControl;
    verticalID = verticalControl;
}

CScrollControlView* CItemListView::GetScrollControl(int16_t orientation) const {
    return orientation == kScrollHorizontal ? horizontal : orientation == kScrollVertical ? vertical : nullptr;
}

CScrollControlView* CItemListView::FindScrollControl(uint32_t id) const {
    for (CPlugInView* above = GetSuperview(); above; above = above->GetSuperview()) {
        // A view of another class under the ID is no scroll control: the
        // link stays null.
        if (CPlugInView* found = above->FindSubviewByID(id)) return dynamic_cast<CScrollControlView*>(found);
    }
    return nullptr;
}

void CItemListView::ResolveLinks() {
    UnbindScrollControls();
    // Binding sets the links (ScrollControlBound).
    if (CScrollControlView* found = FindScrollControl(horizontalID)) {
        found->AttachToScrolledView(this, kScrollHorizontal);
    }
    if (CScrollControlView* found = FindScrollControl(verticalID)) {
        found->AttachToScrolledView(this, kScrollVertical);
    }
    CCustomView::ResolveLinks();
}

void CItemListView::ReleaseLinks() {
    UnbindScrollControls();
    CCustomView::ReleaseLinks();
}

void CItemListView::UnbindScrollControls() {
    // Unbinding has the control forget this view (ForgetScrollControl),
    // which clears the links.
    if (horizontal) horizontal->AttachToScrolledView(nullptr, kScrollHorizontal);
    if (vertical) vertical->AttachToScrolledView(nullptr, kScrollVertical);
    horizontal = vertical = nullptr;
}

void CItemListView::ScrollControlBound(CScrollControlView* control, int16_t orientation) {
    CScrollControlView*& slot = orientation == kScrollHorizontal ? horizontal : vertical;
    if (slot && slot != control) slot->AttachToScrolledView(nullptr, orientation);
    slot = control;
}

void CItemListView::ForgetScrollControl(const CScrollControlView* control) {
    if (horizontal == control) horizontal = nullptr;
    if (vertical == control) vertical = nullptr;
}

void CItemListView::ReadDescription(SViewDescParser& parser) {
    CCustomView::ReadDescription(parser);
    SViewDescGroup group = TakeGroup(parser);
    itemListID = static_cast<int16_t>(group.RequireToken(kViewTokenInteger).integer);
    // The ID alone, or the ID with both scroll control IDs.
    if (const SViewDescToken* first = group.OptionalToken(kViewTokenOSType)) {
        const uint32_t horizontalControl = first->osType();
        const uint32_t verticalControl = group.RequireToken(kViewTokenOSType).osType();
        group.ExpectGroupEnd();
        SetScrollControlIDs(horizontalControl, verticalControl);
    }
}

CCustomView* NewItemListView() { return new CItemListView; }

// ---- the dialog --------------------------------------------------------------------------

CDialogView::~CDialogView() {
    if (backPattern) mac::DisposePixPat(backPattern);
}

void CDialogView::SetGrafPort(mac::CGrafPtr newPort) {
    if (newPort && !backPattern) {
        mac::GrafPtr saved = nullptr;
        mac::GetPort(&saved);
        mac::SetPort(newPort);
        try {
            const int16_t file = UseResourceFile();
            // A missing pattern is tried again with the next port.
            backPattern = LoadPixPat(GetBackPatternID());
            RestoreResourceFile(file);
        } catch (...) {
            mac::SetPort(saved);
            throw;
        }
        mac::SetPort(saved);
    }
    CItemListView::SetGrafPort(newPort);
}

mac::PixPatHandle CDialogView::GetBackPattern() const { return backPattern; }

void CDialogView::BuildContents() {
    const int16_t id = GetDLOGID();
    const BuildChain building(BuildChain::Kind::kDialog, id);
    {
        DetachedResource dlog(*this, fourCC("DLOG"), id);
        ThrowIfFalse(dlog.size() >= kDLOGSize);
        mac::Rect bounds{};
        std::memcpy(&bounds, dlog.bytes(), sizeof bounds);
        SetViewRect(mac::Rect{0, 0, static_cast<int16_t>(bounds.bottom - bounds.top),
                              static_cast<int16_t>(bounds.right - bounds.left)});
        SetClickable(false);
        SetItemListID(readWord(dlog.bytes() + kDLOGItemListOffset));
    }
    CItemListView::BuildContents();
}

int16_t CDialogView::GetDLOGID() { return dlogID; }
void CDialogView::SetDLOGID(int16_t id) { dlogID = id; }
int16_t CDialogView::GetBackPatternID() { return backPatternID; }
void CDialogView::SetBackPatternID(int16_t id) { backPatternID = id; }

// ---- the root factory ------------------------------------------------------------

DialogViewFactory SetDialogViewFactory(DialogViewFactory factory) {
    const DialogViewFactory previous = gDialogViewFactory;
    gDialogViewFactory = factory;
    return previous;
}

CDialogView* NewDialogView() { return gDialogViewFactory ? gDialogViewFactory() : new CDialogView; }
