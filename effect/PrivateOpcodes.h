// The effect's private dispatcher requests. A wrapper that hosts the effect
// (the Pro Tools face) reaches the editor and the slider texts through them.
// On the wire each travels as the negated number, an opcode no VST host
// sends, so a host can never trigger one by accident.
#pragma once

#include <cstdint>

enum ZrnPrivateRequest : int32_t {
    kPrivateRedraw = 1,          // redraw the rectangle `ptr` (an ERect) names
    kPrivateMouse = 2,           // a click at (index, value) in the editor
    kPrivateWheel = 3,           // a wheel turn of `opt`
    kPrivateGetClipLight = 5,    // the clip light as the editor shows it
    kPrivateResetClipLight = 6,  // puts out the editor's clip light only
    kPrivateValueText = 11,      // slider `index`'s value text for normalised `opt`
    kPrivateParamLabel = 12,     // slider `index`'s unit label
    kPrivateLastSlider = 13,     // the slider clicked last
    kPrivateDrawPicture = 14,    // the editor's picture into the ZrnPicture `ptr` names
};
constexpr int32_t kLastPrivateRequest = kPrivateDrawPicture;

// A caller's pixel buffer for kPrivateDrawPicture: `height` rows of
// `stride` words, of which the first `width` of each row are written, each
// an opaque pixel 0xRRGGBBAA in host byte order. The editor writes only
// where the buffer and its window overlap (from the top-left corner),
// opening itself without a window first when it is closed. The request
// answers 1 when drawn, 0 (nothing written) when there is no editor, the
// buffer is null or empty, or its stride is narrower than its width.
struct ZrnPicture {
    uint32_t* pixels;
    int32_t width, height;
    int32_t stride;   // words from one row to the next
};

// The opcode a private request travels as.
constexpr int32_t privateRequestOpcode(ZrnPrivateRequest request) { return -static_cast<int32_t>(request); }
