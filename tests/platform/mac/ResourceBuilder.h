// Builds the resources of our Mac stand-ins in code, for a test bundle's
// resource table: the picture and pattern kinds ('ppat', 'PICT', 'ICON'),
// string lists ('STR#'), versions ('vers') and dialog items, in the layouts
// platform/mac/MacTypes.h gives.
// A test fills the exported table of a bundle with table() before it opens
// the bundle's resource map.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/mac/MacTypes.h"

namespace testres {

using Bytes = std::vector<uint8_t>;

template <typename T>
void append(Bytes& bytes, const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
}

// 'ppat': width, height, then the pixels row by row.
inline Bytes ppat(uint16_t width, uint16_t height, const std::vector<mac::Pixel>& pixels) {
    Bytes bytes;
    append(bytes, width);
    append(bytes, height);
    for (mac::Pixel p : pixels) append(bytes, p);
    return bytes;
}

// 'PICT': the frame, then the pixels row by row.
inline Bytes pict(mac::Rect frame, const std::vector<mac::Pixel>& pixels) {
    Bytes bytes;
    append(bytes, frame);
    for (mac::Pixel p : pixels) append(bytes, p);
    return bytes;
}

// 'ICON': 32 rows of 32 bits, the high bit leftmost, stored byte by byte
// from the left.
inline Bytes icon(const std::array<uint32_t, 32>& rows) {
    Bytes bytes;
    for (uint32_t row : rows) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(row >> shift));
    }
    return bytes;
}

// 'STR#': the count, then length-prefixed strings.
inline Bytes strList(const std::vector<std::string>& strings) {
    Bytes bytes;
    append(bytes, static_cast<uint16_t>(strings.size()));
    for (const std::string& s : strings) {
        bytes.push_back(static_cast<uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    return bytes;
}

// ---- version and dialog item kinds -------------------------------------------
// 'vers': the version numbers (major, minor, stage, non-release: 4 bytes),
// a 16-bit region code, then the short and the long version texts, each
// length-prefixed.
inline Bytes vers(const std::string& shortText, const std::string& longText) {
    Bytes bytes{1, 0, 0x80, 0, 0, 0};
    for (const std::string* text : {&shortText, &longText}) {
        bytes.push_back(static_cast<uint8_t>(text->size()));
        bytes.insert(bytes.end(), text->begin(), text->end());
    }
    return bytes;
}

// One item of a 'DITL': 4 unused bytes, the display rectangle, the type
// byte, the data length and the data, padded to an even size.
inline Bytes dialogItem(mac::Rect rect, uint8_t type, const std::string& data) {
    Bytes bytes(4, 0);
    append(bytes, rect);
    bytes.push_back(type);
    bytes.push_back(static_cast<uint8_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    if (data.size() & 1) bytes.push_back(0);
    return bytes;
}

// ---- control kind ----------------------------------------------------------------
// 'CNTL': the bounds, value, visible (16 bits), maximum, minimum,
// definition, a 32-bit reference value, then the length-prefixed title.
inline Bytes cntl(mac::Rect bounds, int16_t value, bool visible, int16_t maximum, int16_t minimum, int16_t procID,
                  int32_t refCon, const std::string& title) {
    Bytes bytes;
    append(bytes, bounds);
    append(bytes, value);
    append(bytes, static_cast<int16_t>(visible ? 255 : 0));
    append(bytes, maximum);
    append(bytes, minimum);
    append(bytes, procID);
    append(bytes, refCon);
    bytes.push_back(static_cast<uint8_t>(title.size()));
    bytes.insert(bytes.end(), title.begin(), title.end());
    return bytes;
}

// The first `size` bytes of a resource: a truncated copy.
inline Bytes truncated(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

class ResourceBuilder {
public:
    ResourceBuilder& add(mac::ResType type, mac::ResID id, Bytes data, const std::string& name = "") {
        data_.push_back(std::move(data));
        const unsigned char* stored = nullptr;
        if (!name.empty()) {
            std::string pascal(1, static_cast<char>(name.size()));
            pascal += name;
            names_.push_back(std::move(pascal));
            stored = reinterpret_cast<const unsigned char*>(names_.back().data());
        }
        entries_.push_back({type, id, stored, data_.back().data(), static_cast<uint32_t>(data_.back().size())});
        return *this;
    }
    // The table of what was added; it stays valid while the builder lives
    // and nothing more is added.
    mac::ResourceTable table() const {
        return {mac::kResourceTableMagic, static_cast<uint32_t>(entries_.size()), entries_.data()};
    }

private:
    std::deque<Bytes> data_;
    std::deque<std::string> names_;
    std::vector<mac::ResourceEntry> entries_;
};

}  // namespace testres
