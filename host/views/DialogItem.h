// One item of a dialog item list ('DITL'), read into a native record. In the
// resource an item is: 4 unused bytes, the display rectangle (top, left,
// bottom, right, 16-bit each in the host's byte order), a type byte (bit 7:
// disabled), a data length byte n, n bytes of data (the item's text, or a
// 16-bit resource ID) and a pad byte when n is odd.
//
// Resource bytes are outside input: an item is read only from the bytes it
// is given, and its data never reaches past them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/mac/MacTypes.h"

struct DialogItem {
    static constexpr size_t kHeaderSize = 14;
    static constexpr uint8_t kDisabledBit = 0x80;

    uint32_t placeholder = 0;
    mac::Rect displayRect{0, 0, 0, 0};
    uint8_t type = 0;
    // The bytes of data present: the declared length, cut to what the
    // resource holds.
    uint8_t textLength = 0;
    uint8_t text[255]{};

    bool IsDisabled() const { return (type & kDisabledBit) != 0; }
};

// Reads the item at the start of `bytes` (`size` of them available) into
// `item`. Answers the offset of the next item as the item declares it (data
// and pad included; it may lie beyond `size` when the list is cut short),
// or 0 when not even the item's fixed part is there (then `item` is left
// as it was).
size_t ReadDialogItem(const uint8_t* bytes, size_t size, DialogItem* item);
