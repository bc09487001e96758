// The layer check must refuse this tree: each file here reaches up.
#pragma once
#include "patch/ZrnPreset.h"
#include "effect/AZrn.h"
