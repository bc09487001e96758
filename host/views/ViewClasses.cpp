// The view classes a description can name. The registry calls this when it
// is first used, so every class listed here is linked in and registered
// before any item text is parsed, also when the views come from a static
// library.
#include "host/views/CustomView.h"
#include "host/views/ViewDescription.h"

void RegisterStandardViewClasses() {
    RegisterViewClass("Background", NewCustomView);
}
