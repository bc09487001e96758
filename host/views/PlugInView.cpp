#include "host/views/PlugInView.h"

namespace {
DialogViewFactory gDialogViewFactory = nullptr;
}  // namespace

DialogViewFactory SetDialogViewFactory(DialogViewFactory factory) {
    const DialogViewFactory previous = gDialogViewFactory;
    gDialogViewFactory = factory;
    return previous;
}

CDialogView* NewDialogView() { return gDialogViewFactory ? gDialogViewFactory() : nullptr; }
