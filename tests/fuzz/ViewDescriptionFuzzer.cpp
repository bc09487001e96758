// Dialog items come from the plug-in's resources, which a damaged or
// foreign bundle can fill with anything: any bytes must read as an item
// within them, parse or be refused without leaving the text or the pool,
// and a view made from them must draw inside its window and leave the
// shared plate patterns counted right when it goes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "host/core/HostRoutines.h"
#include "host/views/CustomView.h"
#include "host/views/DialogItem.h"
#include "host/views/PictureView.h"
#include "host/views/ViewDescription.h"
#include "platform/mac/MacBundles.h"
#include "platform/mac/MacControls.h"
#include "platform/mac/MacQuickDraw.h"
#include "platform/mac/MacToolbox.h"
#include "tests/fuzz/ViewFuzzWindow.h"

namespace {

// A class above CCustomView that reads two more groups with every step.
class FuzzGroupsView : public CCustomView {
public:
    void ReadDescription(SViewDescParser& parser) override {
        CCustomView::ReadDescription(parser);
        SViewDescGroup second = TakeGroup(parser);
        second.RequireToken(kViewTokenInteger);
        if (const SViewDescToken* text = second.OptionalToken(kViewTokenString)) CopyTokenString(*text, caption);
        second.ExpectGroupEnd();
        SViewDescGroup third = TakeGroup(parser);
        while (const SViewDescToken* token = third.NextToken()) {
            if (token->kind == kViewTokenList && token->list) third.ExpectGroupEnd();
        }
    }
    unsigned char caption[256] = {0};
};

mac::CGrafPtr setUp() {
    RegisterViewClass("FuzzGroups", [] { return static_cast<CCustomView*>(new FuzzGroupsView); });
    return openViewFuzzWindow();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mac::CGrafPtr port = setUp();
    // The item's bytes end where the input does, so ASan sees any read past.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    if (size) std::memcpy(bytes.get(), data, size);
    DialogItem item;
    if (ReadDialogItem(bytes.get(), size, &item) == 0) return 0;

    auto parser = std::make_unique<SViewDescParser>();
    parser->item = &item;
    const bool parsed = ParseViewDescription(*parser);
    if (parser->poolNext > SViewDescParser::kPoolSize) std::abort();
    if (!parsed && parser->currentList) std::abort();

    bool isDescription = false;
    CPlugInView* view = nullptr;
    try {
        view = CreateViewFromDescription(&item, &isDescription);
    } catch (...) {
        std::abort();   // the bundle is set: only reading can fail, and that is absorbed
    }
    if (isDescription != (view != nullptr) || (view && !parsed)) std::abort();
    if (view) {
        view->SetGrafPort(port);
        view->Update(nullptr);
        view->SetHilite(true);
        view->SetGrafPort(nullptr);
        delete view;
    }
    if (gPlateBackPatternUsers != 0 || gPlateBackPatterns[0] || gPlateBackPatterns[1]) std::abort();
    if (gCachedPictureManager || mac::GetWindowFromPort(port)->controlList) std::abort();
    return 0;
}
