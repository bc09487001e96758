// The editor's pictures by resource id: ids 128 to 189 name the files of the
// resource layer (two ids, 128 and 146, name the same picture).
#pragma once

#include <cstdint>

namespace gui {

constexpr int32_t kFirstBitmapId = 128;
constexpr int32_t kLastBitmapId = 189;

// The picture name of a resource id, or nullptr outside 128..189.
const char* bitmapNameOfId(int32_t id);

}  // namespace gui
