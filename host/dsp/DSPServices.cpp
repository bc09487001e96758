#include "host/dsp/DSPServices.h"

CProcessDSP* GetNewCProcessDSP(DSPReference) { throw CUnrecognizedCardType(); }
