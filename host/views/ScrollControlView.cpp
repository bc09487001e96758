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
        CControlView::SetValue(INT32_MIN);
        return;
    }
    pageCount = extent.total / extent.visible + (extent.total % extent.visible != 0 ? 1 : 0);
    CControlView::SetValue(IntRangeToLong(extent.offset, 0, extent.total - extent.visible));
}

CScrollControlView::Extent CScrollControlView::Measure() const {
    mac::Rect r{}, c{};
    scrolledView->GetViewRect(&r);
    scrolledView->GetContentBounds(&c);
    Extent extent{};
    if (orientation == kScrollHorizontal) {
        extent = {r.left - c.left, r.right - r.left, c.right - c.left};
    } else {
        extent = {r.top - c.top, r.bottom - r.top, c.bottom - c.top};
    }
    // Contents that begin inside the list (a margin above or left of the
    // first item) are at the start.
    extent.offset = std::max(extent.offset, 0);
    return extent;
}

int32_t CScrollControlView::GetNumSteps() { return pageCount; }

void CScrollControlView::SetValue(int32_t newValue) {
    if (scrolledView) {
        const Extent extent = Measure();
        if (extent.Scrolls()) {
            const int32_t position = LongToIntRange(newValue, 0, extent.total - extent.visible);
            // Rectangles are 16-bit, distances between them need not be.
            for (int32_t left = extent.offset - position; left != 0;) {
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
    CControlView::SetValue(newValue);
}

CCustomView* NewScrollControlView() { return new CScrollControlView; }
