// Placeholder bodies until this part of the effect is built.
#include "effect/AZrn.h"

VstInt32 AZrn::getChunk(void**, bool) { return 0; }
VstInt32 AZrn::setChunk(void*, VstInt32, bool) { return 0; }
void AZrn::swapChunkByteOrder(unsigned char*, bool) {}
