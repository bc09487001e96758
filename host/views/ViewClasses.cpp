// The view classes a description can name. The registry calls this when it
// is first used, so every class listed here is linked in and registered
// before any item text is parsed, also when the views come from a static
// library.
#include "host/views/ControlView.h"
#include "host/views/CustomView.h"
#include "host/views/MacControlView.h"
#include "host/views/PictureView.h"
#include "host/views/DialControlEditor.h"
#include "host/views/ItemListView.h"
#include "host/views/RadioGroupControlEditor.h"
#include "host/views/ScrollControlView.h"
#include "host/views/SliderControlEditor.h"
#include "host/views/StaticTextView.h"
#include "host/views/TextControlEditor.h"
#include "host/views/TextPopupControlEditor.h"
#include "host/views/ViewDescription.h"
#include "host/views/ViewPopupControlEditor.h"

void RegisterStandardViewClasses() {
    // The order is the registry's listing order (RegisteredViewClassNames).
    RegisterViewClass("Background", NewCustomView);
    RegisterViewClass("ItemList", NewItemListView);
    RegisterViewClass("ProcessControl", NewProcessControlView);
    RegisterViewClass("ScrollControl", NewScrollControlView);
    RegisterViewClass("Slider", NewSliderControlEditor);
    RegisterViewClass("Dial", NewDialControlEditor);
    RegisterViewClass("TextEditor", NewTextControlEditor);
    RegisterViewClass("RadioGroup", NewRadioGroupControlEditor);
    RegisterViewClass("TextPopup", NewTextPopupControlEditor);
    RegisterViewClass("Button", CButtonView::New);
    RegisterViewClass("CheckBox", CCheckBoxView::New);
    RegisterViewClass("RadioButton", CRadioButtonView::New);
    RegisterViewClass("StaticText", CStaticTextView::New);
    RegisterViewClass("Picture", CPictureView::New);
    RegisterViewClass("ViewPopup", NewViewPopupControlEditor);
}
