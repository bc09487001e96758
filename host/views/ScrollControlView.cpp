/*
 * Couples a control value to an item list's scroll offset. AttachToScrolledView binds both ways
 * through ScrollControlBound and derives the page count and value from Measure without scrolling.
 * SetValue converts a value to a position and scrolls the list by the difference. The destructor,
 * and rebinding, tell the previous list to forget this control.
 */
#include "host/views/ScrollControlView.h"

#include <algorithm>
#include <climits>

#include "host/core/ControlValueMapping.h"
#include "host/core/DAEError.h"
#include "host/views/ItemListView.h"

CScrollControlView::~CScrollControlView() {
    if (scrolledView) scrolledView->ForgetScrollControl(this);
}

void CScrollControlView::AttachToScrolledView(CItemListView* view, int16_t newOrientation) {
    // The orientation is validated before any state changes, so a bad argument leaves the old
    // binding intact.
    if (view) ThrowIfFalse(newOrientation == kScrollHorizontal || newOrientation == kScrollVertical);
    CItemListView* previous = scrolledView;
    scrolledView = view;
    orientation = newOrientation;
    if (previous && previous != view) previous->ForgetScrollControl(this);
    if (!view) return;
    view->ScrollControlBound(this, newOrientation);

    const Extent extent = Measure();
    if (!extent.Scrolls()) {
        pageCount = 1;
        // Nothing to scroll: one page, and the value at the bottom of the range, which stands for
        // the start.
        CControlView::SetValue(INT32_MIN);
        return;
    }
    // Ceiling division: total 250 and visible 100 give 2 + 1 = 3 pages.
    pageCount = extent.total / extent.visible + (extent.total % extent.visible != 0 ? 1 : 0);
    CControlView::SetValue(IntRangeToLong(extent.offset, 0, extent.total - extent.visible));
}

CScrollControlView::Extent CScrollControlView::Measure() const {
    mac::Rect r{}, c{};
    scrolledView->GetViewRect(&r);
    scrolledView->GetContentBounds(&c);
    const bool horizontal = orientation == kScrollHorizontal;
    const int32_t edge = horizontal ? r.left : r.top;
    const int32_t visible = horizontal ? r.right - r.left : r.bottom - r.top;
    const int32_t first = horizontal ? c.left : c.top;
    const int32_t last = horizontal ? c.right : c.bottom;
    // Empty contents measure as total 0, which Scrolls treats as nothing to scroll.
    if (last <= first) return {0, visible, 0};
    // Where the extent began as built (the list's edge, or the first item
    // when it lay before the edge), moved as far as the contents have been.
    const int32_t scrolled = scrolledView->GetScrolledDistance(orientation);
    // Example: edge 0, first item now at -20 and a scrolled distance of -30 give 10 as built.
    // min(0, 10) = 0, so start = -30, offset 30 and total = last + 30.
    const int32_t start = std::min(edge, first - scrolled) + scrolled;
    // Contents moved forward past that start are no position: refused.
    ThrowIfFalse(start <= edge);
    return {edge - start, visible, last - start};
}

int32_t CScrollControlView::GetNumSteps() { return pageCount; }

void CScrollControlView::SetValue(int32_t newValue) {
    if (scrolledView) {
        const Extent extent = Measure();
        if (extent.Scrolls()) {
            const int32_t position = LongToIntRange(newValue, 0, extent.total - extent.visible);
            // Rectangles are 16-bit, distances between them need not be.
            for (int32_t left = extent.offset - position; left != 0;) {
                // The bound is -INT16_MAX rather than INT16_MIN so chunks are symmetric. A
                // difference of 70000 scrolls 32767, 32767 and then 4466.
                const auto step = static_cast<int16_t>(std::clamp(left, -INT16_MAX, int32_t{INT16_MAX}));
                if (orientation == kScrollHorizontal) {
                    scrolledView->ScrollContents(step, 0);
                } else {
                    scrolledView->ScrollContents(0, step);
                }
                left -= step;
            }
        }
    }
    // The value is stored even when unbound or when nothing scrolls. An exception from Measure
    // skips this store.
    CControlView::SetValue(newValue);
}

CCustomView* NewScrollControlView() { return new CScrollControlView; }
