// Helpers for checking factory records against values entered by hand: a
// record built field by field and compared byte for byte, and one catalogue
// line per program (name, sliders in use, rows on, one slider with a link).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "patch/ZrnPreset.h"
#include "tests/presets/CategorySuite.h"

using Rows = std::initializer_list<int>;

// The integer n stored as a float field's bit pattern.
inline float ip(int32_t n) { return std::bit_cast<float>(n); }

template <class T, class V>
void put(T (&field)[kNumRows], Rows rows, std::initializer_list<V> values) {
    ASSERT_EQ(rows.size(), values.size());
    auto v = values.begin();
    for (int r : rows) field[r] = static_cast<T>(*v++);
}

template <class T>
void put2(T (&field)[kNumRows][2], Rows rows, std::initializer_list<std::array<T, 2>> values) {
    ASSERT_EQ(rows.size(), values.size());
    auto v = values.begin();
    for (int r : rows) {
        field[r][0] = (*v)[0];
        field[r][1] = (*v)[1];
        ++v;
    }
}

inline ZrnPreset expectedHeader(const char* category, const char* name, const char* comment,
                         int32_t maxDelaySamples) {
    ZrnPreset e{};
    e.version = 10;
    e.ZrnID = 314159265;
    e.flags = 0x302;
    e.rate = 44100;
    e.maxDelaySamples = maxDelaySamples;
    std::strcpy(e.categorySav, category);
    std::strcpy(e.nameSav, name);
    std::strcpy(e.panel.kCommentS, comment);
    return e;
}

struct L {
    int control;
    float scaling;
};

inline void slider(ZrnPreset& e, int s, const char* caption, float min, float max, float current,
            std::initializer_list<L> links) {
    std::strcpy(e.panel.kDescS[s], caption);
    e.panel.sliderMin[s] = min;
    e.panel.sliderMax[s] = max;
    e.panel.sliderCurrent[s] = current;
    int k = 0;
    for (const L& l : links) {
        e.panel.marked[s][k] = static_cast<int16_t>(l.control);
        e.panel.linkScaling[s][k] = l.scaling;
        ++k;
    }
}

// Name of the field that holds byte `offset`, for failure messages.
inline std::string fieldAt(size_t offset) {
    for (const RowField& f : rowFields()) {
        const size_t size = f.width * f.perRow * kNumRows;
        if (offset >= f.offset && offset < f.offset + size)
            return std::string(f.name) + " row " + std::to_string((offset - f.offset) / (f.width * f.perRow));
    }
    return "byte " + std::to_string(offset);
}

// Compares every byte but `lastBuffer`, `disposedFlag` and `token`, which
// hold leftover values that nothing reads.
inline void expectRecord(const ZrnPreset& actual, const ZrnPreset& expected) {
    const auto* a = reinterpret_cast<const unsigned char*>(&actual);
    const auto* e = reinterpret_cast<const unsigned char*>(&expected);
    auto masked = [](size_t i) {
        return (i >= offsetof(ZrnPreset, lastBuffer) && i < offsetof(ZrnPreset, lastBuffer) + 2) ||
               (i >= offsetof(ZrnPreset, disposedFlag) && i < offsetof(ZrnPreset, token) + 4);
    };
    std::vector<std::string> wrong;
    for (size_t i = 0; i < sizeof(ZrnPreset); ++i) {
        if (masked(i) || a[i] == e[i]) continue;
        std::string name = fieldAt(i);
        if (wrong.empty() || wrong.back() != name) wrong.push_back(name);
    }
    EXPECT_TRUE(wrong.empty()) << "differs in " << ::testing::PrintToString(wrong);
}

// For every program: its name, the number of sliders in use, the rows that
// are on, and one slider with one of its links.
struct CatalogueEntry {
    int index;
    const char* name;
    int sliders;
    const char* rowsOn;  // '1' for a row that is on, rows 0 to 7
    int slider;
    const char* caption;
    float min, max, current;
    int link;
    int control;
    float scaling;
};

// Checks one catalogue line. With `relative` 0 every value must match
// exactly; otherwise slider values and the link factor may differ by that
// fraction of the expected value (for values a table gives to six digits).
inline void expectCatalogue(const ZrnPreset& p, const CatalogueEntry& c, const char* category,
                            float relative = 0.0f) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(p.nameSav, c.name);
    EXPECT_STREQ(p.categorySav, category);
    int used = 0;
    while (used < kNumSliders && p.panel.marked[used][0] != 0) ++used;
    EXPECT_EQ(used, c.sliders);
    for (int r = 0; r < kNumRows; ++r) EXPECT_EQ(p.oscOn[r], c.rowsOn[r] - '0') << "row " << r;
    EXPECT_STREQ(p.panel.kDescS[c.slider], c.caption);
    auto same = [relative](float actual, float expected) {
        if (relative == 0.0f) return actual == expected;
        return std::fabs(actual - expected) <= relative * std::fabs(expected);
    };
    EXPECT_PRED2(same, p.panel.sliderMin[c.slider], c.min);
    EXPECT_PRED2(same, p.panel.sliderMax[c.slider], c.max);
    EXPECT_PRED2(same, p.panel.sliderCurrent[c.slider], c.current);
    EXPECT_EQ(p.panel.marked[c.slider][c.link], c.control);
    EXPECT_PRED2(same, p.panel.linkScaling[c.slider][c.link], c.scaling);
}
