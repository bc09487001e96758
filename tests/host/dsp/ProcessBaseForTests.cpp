// The base process's own tear-down, which the DSP-capable process calls
// after its own; the base process has no body of its own in this tree yet.
#include "host/process/CProcess.h"

void CProcess::Uninitialize() {}
