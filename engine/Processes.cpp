// The process step of a row. Until the processes are in place every row
// passes its signal through unchanged and tracks no pitch.
#include "engine/ZrnEngine.h"

float ZrnEngine::processStep(int /*r*/, int /*c*/, uint32_t /*j*/, float M, float& W) {
    W = 0.0f;
    return M;
}
