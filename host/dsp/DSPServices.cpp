#include "host/dsp/DSPServices.h"

#include "host/core/DsiCompat.h"
#include "host/dsp/DSPChips.h"

CProcessDSP* GetNewCProcessDSP(DSPReference reference) {
    // The first test that holds decides: a type-18 card is plain CProcessDSP
    // whatever else the chip may be.
    if (DsiCompatIsCardType18(reference)) return new CProcessDSP;
    if (DsiCompatIsCardType21(reference)) return new COnyxChipDSP;
    if (DsiCompatIsPresto(reference)) return new CPrestoChipDSP;
    if (DsiCompatIsDSP321(reference)) return new C321ChipDSP;
    throw CUnrecognizedCardType();
}
