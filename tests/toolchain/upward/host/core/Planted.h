#pragma once
#include "host/core/DAEError.h"
#include "host/process/CProcess.h"
