// Views built from Dialog Manager resources. An item list view turns a
// 'DITL' item list into subviews, one per item (or the view an item's text
// describes), clips them to itself, scrolls them and reports their bounds
// to the scroll controls it binds by ID. The dialog view is the root of a
// plug-in window: its size and item list come from a 'DLOG', and it holds
// the window's background pixel pattern. A process makes its root through
// NewDialogView, which tests can redirect with a factory.
//
// Host user-interface thread only; nothing is locked. Failures are thrown
// as CDAEError: -7053 when a resource, an item list ID or a region is
// missing, -7400 for an item of an unknown kind, resource bytes that do
// not hold what they declare, or resources that would build themselves
// again (a list holding its own items, a popup of the dialog it sits in,
// at any depth). Resource bytes are outside input: they are read only
// within their handle's size, and the detached copies are disposed of
// however the build ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/views/CustomView.h"
#include "host/views/DialogItem.h"
#include "platform/mac/MacTypes.h"

class CScrollControlView;

// Scroll control orientations.
constexpr int16_t kScrollHorizontal = 1;
constexpr int16_t kScrollVertical = 2;

class CItemListView : public CCustomView {
public:
    // 'DITL' resources hold their item count minus one in a 16-bit word.
    static constexpr size_t kItemListHeaderSize = 2;
    // How many item lists may be building inside one another, through
    // nested lists and popped dialogs alike.
    static constexpr size_t kMaxNestedBuilds = 32;

    // No item list (-1), no scroll control IDs, no bound scroll controls.
    CItemListView() = default;
    // Scroll controls still bound to this view are unbound, so none keeps
    // a pointer to it.
    ~CItemListView() override;

    // Draws itself and its subviews clipped to its visible rectangle.
    void Draw(const mac::Rect* area) override;
    // Builds the subviews from the 'DITL' of the item list ID (-7053 when
    // the ID is -1 or the resource is missing; -7400 when the same 'DITL'
    // is being built already further out, in a list that holds this one or
    // in a dialog that pops this list's dialog, at any depth, or when more
    // than kMaxNestedBuilds lists would be building), then the base step
    // (which resolves the links when this is the root).
    void BuildContents() override;
    // Binds the scroll controls named by ID, searched from the superview
    // upwards, each ancestor over its whole subtree; an ID that names no
    // scroll control leaves its link null. Then the subviews' links.
    void ResolveLinks() override;
    // Unbinds the bound scroll controls and forgets them, then the
    // subviews' links.
    void ReleaseLinks() override;
    // The custom view's group, then one of the 'DITL' ID alone or the ID
    // with the horizontal and the vertical scroll control IDs (four-
    // character codes). -7053 for a missing group or element, -7400 for an
    // element of another kind or one left over.
    void ReadDescription(SViewDescParser& parser) override;

    // Moves the contents by (dh, dv), positive right and down: the pixels
    // of the visible rectangle are scrolled in the current port (focused by
    // the caller) with the background colour and pattern, the direct
    // subviews are offset, and the uncovered area is drawn. -7053 when no
    // region can be made. Without a port the subviews are only offset.
    virtual void ScrollContents(int16_t dh, int16_t dv);
    // The union of the direct subviews' rectangles; (0, 0, 0, 0) when there
    // are none.
    virtual void GetContentBounds(mac::Rect* bounds) const;
    // How far ScrollContents has moved the contents along the orientation's
    // axis since they were built (positive right or down), so the layout as
    // built can be found again however far they were scrolled.
    int32_t GetScrolledDistance(int16_t orientation) const {
        return orientation == kScrollHorizontal ? scrolledH : scrolledV;
    }

    // Adds one view per item of the 'DITL' image `list` (`size` bytes),
    // each added into the first earlier view that encloses it and then
    // initialised, and finally moves the direct subviews by this view's
    // top-left corner. A null list is -7053; an item of an unknown kind, a
    // list shorter than its header, an item reaching past `size` and an ID
    // item with fewer than 2 data bytes are -7400. Views made before a
    // failure stay in the tree.
    void BuildFromItemList(const uint8_t* list, size_t size);
    // The item views: the described view when the item's text describes
    // one, else the ordinary view for the item's type.
    virtual CPlugInView* NewPictureItemView(DialogItem* item);
    virtual CPlugInView* NewTextItemView(DialogItem* item);
    virtual CPlugInView* NewControlItemView(DialogItem* item);

    int16_t GetItemListID() const { return itemListID; }
    void SetItemListID(int16_t id) { itemListID = id; }
    uint32_t GetScrollControlID(int16_t orientation) const;
    void SetScrollControlIDs(uint32_t horizontal, uint32_t vertical);
    // The scroll control bound for the orientation; null when none.
    CScrollControlView* GetScrollControl(int16_t orientation) const;

private:
    // A scroll control and the list it scrolls point at each other: the
    // control tells the list when it binds to it, binds elsewhere or goes
    // away, and the list unbinds its controls when it is released or
    // deleted, so neither keeps a pointer to the other once it is gone.
    friend class CScrollControlView;
    void ScrollControlBound(CScrollControlView* control, int16_t orientation);
    void ForgetScrollControl(const CScrollControlView* control);
    void UnbindScrollControls();

    // The view for one item (not yet in the tree).
    CPlugInView* NewItemView(DialogItem* item);
    CScrollControlView* FindScrollControl(uint32_t id) const;
    void OffsetContents(int16_t dh, int16_t dv);

    int16_t itemListID = -1;
    uint32_t horizontalID = kNoViewID;
    uint32_t verticalID = kNoViewID;
    CScrollControlView* horizontal = nullptr;
    CScrollControlView* vertical = nullptr;
    // Kept within a bound no 16-bit layout reaches, so it never overflows.
    int32_t scrolledH = 0;
    int32_t scrolledV = 0;
};

// The root view of a process window.
class CDialogView : public CItemListView {
public:
    static constexpr int16_t kDefaultDLOGID = 1;
    static constexpr int16_t kDefaultBackPatternID = 1000;
    // 'DLOG' resources hold the bounds at 0 and the 'DITL' ID at 18.
    static constexpr size_t kDLOGSize = 20;
    static constexpr size_t kDLOGItemListOffset = 18;

    CDialogView() = default;
    // Disposes of the background pattern.
    ~CDialogView() override;

    // With a port: loads the background pattern GetBackPatternID names
    // from the plug-in's resources when none is held yet (the current port
    // is left as it was). In every case then the base operation.
    void SetGrafPort(mac::CGrafPtr port) override;
    // The held background pattern (null when none): the whole window's.
    mac::PixPatHandle GetBackPattern() const override;
    // Reads the 'DLOG' (-7053 when missing, -7400 when shorter than
    // kDLOGSize, or when a dialog of the same DLOG is being built already,
    // as a popup's dialog comes back to one it sits in): the view's
    // rectangle becomes the DLOG's size at (0, 0), the view is not
    // clickable and its item list is the DLOG's. Then the item list is
    // built.
    void BuildContents() override;

    // The resource IDs; a change after the build (for the pattern, after
    // the first port) has no further effect.
    virtual int16_t GetDLOGID();
    virtual void SetDLOGID(int16_t id);
    virtual int16_t GetBackPatternID();
    virtual void SetBackPatternID(int16_t id);

private:
    int16_t dlogID = kDefaultDLOGID;
    int16_t backPatternID = kDefaultBackPatternID;
    mac::PixPatHandle backPattern = nullptr;
};

// The factory of the class "ItemList".
CCustomView* NewItemListView();

// Makes a new root view (the caller owns it), or null.
using DialogViewFactory = CDialogView* (*)();
// Installs the factory (null: none) and answers the one installed before.
DialogViewFactory SetDialogViewFactory(DialogViewFactory factory);
// A new root view: the installed factory's, or a CDialogView without one.
CDialogView* NewDialogView();
