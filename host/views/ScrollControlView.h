// The scroll control view (class "ScrollControl"): a control view whose
// value is the scroll position of an item list view along one axis and
// whose steps are the pages of the list's contents. The item list binds
// itself to it while it resolves its links; an editor on the control view
// (a slider, say) then scrolls the list by changing the value.
//
// The value spans the whole host range over the positions 0 to
// total - visible: the bottom of the range (0x80000000) is the start, the
// top the end, and the two directions of the mapping are inverse. The
// scrolled extent runs from the list's edge as the contents were built (or
// from their first item, when that was built before the edge) to their far
// end, so a margin before the first item is part of it: the start gives the
// layout back as built and the end puts the last item at the list's edge.
//
// Host user-interface thread only; nothing is locked. Description errors
// are those of every control view.
#pragma once

#include <cstdint>

#include "host/views/ControlView.h"

class CItemListView;

class CScrollControlView : public CControlView {
public:
    // Unbound, orientation 0, no pages.
    CScrollControlView() = default;
    // The list bound to it forgets it.
    ~CScrollControlView() override;

    // Binds to `view` along `orientation` (kScrollHorizontal or
    // kScrollVertical), or unbinds with null (value and pages stay). Bound,
    // the page count and the value are taken from the list's current offset
    // without scrolling (-7400 from Measure leaves them as they were, the
    // two still bound). A list it was bound to before forgets it.
    void AttachToScrolledView(CItemListView* view, int16_t orientation);

    // The page count.
    int32_t GetNumSteps() override;
    // Bound to a list whose contents do not fit, scrolls the list to the
    // position the value stands for; then stores the value. Bound, -7400
    // from Measure leaves contents and value as they were.
    void SetValue(int32_t value) override;

    CItemListView* GetScrolledView() const { return scrolledView; }
    int16_t GetOrientation() const { return orientation; }

    // Along one axis: the scroll position now (how far the scrolled extent
    // starts before the list's edge), the list's size and the extent's.
    struct Extent {
        int32_t offset;
        int32_t visible;
        int32_t total;
        // Whether there is anything to scroll.
        bool Scrolls() const { return visible > 0 && total > visible; }
    };
    // The bound list's extent along the orientation's axis; -7400 when the
    // contents were scrolled forward past their start (a margin before the
    // first item is no such scrolling).
    Extent Measure() const;

private:
    CItemListView* scrolledView = nullptr;
    int16_t orientation = 0;
    int32_t pageCount = 0;
};

// The factory of the class "ScrollControl".
CCustomView* NewScrollControlView();
