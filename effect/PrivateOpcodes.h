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
};
constexpr int32_t kLastPrivateRequest = kPrivateLastSlider;

// The opcode a private request travels as.
constexpr int32_t privateRequestOpcode(ZrnPrivateRequest request) { return -static_cast<int32_t>(request); }
