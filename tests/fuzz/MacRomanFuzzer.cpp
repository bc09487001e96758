// File names arrive as arbitrary bytes: the conversion must stay inside both
// buffers and always leave a terminated name of at most 63 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/mac/MacRoman.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy
    for (size_t capacity : {size_t{1}, size_t{8}, size_t{64}}) {
        char out[64];
        std::memset(out, 'U', sizeof out);
        const size_t n = mac::utf8ToMacRoman(text.c_str(), out, capacity);
        if (n >= capacity || out[n] != '\0' || std::strlen(out) != n) std::abort();
        if (n > std::strlen(text.c_str())) std::abort();  // never more characters than bytes
    }
    return 0;
}
