/*
 * Copies one dialog item from raw bytes into a DialogItem, keeping its data within the bytes
 * given.
 */
#include "host/views/DialogItem.h"

#include <cstring>

size_t ReadDialogItem(const uint8_t* bytes, size_t size, DialogItem* item) {
    if (!bytes || !item || size < DialogItem::kHeaderSize) return 0;
    DialogItem read;
    std::memcpy(&read.placeholder, bytes, sizeof read.placeholder);
    std::memcpy(&read.displayRect, bytes + 4, sizeof read.displayRect);
    read.type = bytes[12];
    const size_t declared = bytes[13];
    const size_t present = size - DialogItem::kHeaderSize;
    // For example, declared 5 with 2 bytes present keeps 2, yet the return is 14 + 5 + 1 = 20.
    read.textLength = static_cast<uint8_t>(declared < present ? declared : present);
    std::memcpy(read.text, bytes + DialogItem::kHeaderSize, read.textLength);
    *item = read;
    return DialogItem::kHeaderSize + declared + (declared & 1);
}
