// Item lists come from the plug-in's 'DITL' resources, which a damaged or
// foreign bundle can fill with anything: any bytes must build views from
// what lies within them or be refused with the framework's error, and the
// views built must take a port, draw, give the port back and go without
// leaving shared patterns, pictures or controls behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "host/core/DAEError.h"
#include "host/views/CustomView.h"
#include "host/views/ItemListView.h"
#include "host/views/PictureView.h"
#include "platform/mac/MacControls.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"
#include "tests/fuzz/ViewFuzzWindow.h"

namespace {

// Runs a step whose refusals are the framework's errors; anything else is
// a fault.
template <class Step>
void refusable(Step step) {
    try {
        step();
    } catch (const CDAEError&) {
    } catch (...) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mac::CGrafPtr port = openViewFuzzWindow();
    // The list's bytes end where the input does, so ASan sees any read past.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    if (size) std::memcpy(bytes.get(), data, size);

    auto list = std::make_unique<CItemListView>();
    list->SetViewRect({4, 4, 60, 60});
    refusable([&] {
        list->BuildFromItemList(bytes.get(), size);
        list->ResolveLinks();
    });
    refusable([&] { list->SetGrafPort(port); });
    refusable([&] { list->Update(nullptr); });
    refusable([&] { list->ScrollContents(3, -5); });
    list->SetGrafPort(nullptr);
    if (list->GetPortStateDepth() != 0) std::abort();
    list.reset();
    if (gPlateBackPatternUsers != 0 || gPlateBackPatterns[0] || gPlateBackPatterns[1]) std::abort();
    if (gCachedPictureManager || mac::GetWindowFromPort(port)->controlList) std::abort();
    return 0;
}
