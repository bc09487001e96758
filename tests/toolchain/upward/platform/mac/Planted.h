#pragma once
#include "platform/FourCC.h"
#include "platform/protools/ProToolsAbi.h"
