// The shared writer of the factory records: what each helper writes, and
// that it writes nothing else.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "presets/PresetWriter.h"
#include "tests/presets/CategorySuite.h"

namespace {

using namespace factory;

// A record whose every byte is `fill`, to see which bytes a helper writes.
ZrnPreset filled(unsigned char fill) {
    ZrnPreset p;
    // Every byte, padding included, starts as fill, so bytesDifferentFrom later counts whatever a
    // helper wrote anywhere in the record.
    std::memset(&p, fill, sizeof p);
    return p;
}

size_t bytesDifferentFrom(const ZrnPreset& p, unsigned char fill) {
    const auto* b = reinterpret_cast<const unsigned char*>(&p);
    size_t n = 0;
    // Adds one for each byte that differs from fill. A byte that a helper writes with the fill
    // value itself goes uncounted, so the counts are exact only when the written data avoids 0xEE.
    for (size_t i = 0; i < sizeof p; ++i) n += b[i] != fill;
    return n;
}

TEST(PresetWriter, HeaderHoldsTheFactoryValues) {
    ZrnPreset p{};
    writeHeader(p, {.maxDelaySamples = 131072});
    EXPECT_EQ(p.version, 10);
    EXPECT_EQ(p.ZrnID, 314159265);
    EXPECT_EQ(p.flags, 0x302);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.maxDelaySamples, 131072);
    // The second call names only flags, and maxDelaySamples comes back as 1 rather than the
    // earlier 131072, so an omitted field takes its default instead of keeping the old value.
    writeHeader(p, {.flags = 0x300});
    EXPECT_EQ(p.flags, 0x300);
    EXPECT_EQ(p.maxDelaySamples, 1);
}

TEST(PresetWriter, TextsStopAtTheirTerminator) {
    ZrnPreset p = filled(0xEE);
    // The comment has a double blank, a byte 0xA1 at index 28 and a trailing blank, and the checks
    // below show that each is copied as given.
    writeTexts(p, "Chorus", "Thin Chorus", "Two  blanks, a trailing one \xA1 ");
    EXPECT_EQ(std::memcmp(p.categorySav, "Chorus", 7), 0);
    EXPECT_EQ(std::memcmp(p.nameSav, "Thin Chorus", 12), 0);
    EXPECT_EQ(std::memcmp(p.panel.kCommentS, "Two  blanks, a trailing one \xA1 ", 31), 0);
    EXPECT_EQ(static_cast<unsigned char>(p.panel.kCommentS[28]), 0xA1);
    // Nothing behind a terminator is written: 7 + 12 + 31 bytes in all.
    EXPECT_EQ(bytesDifferentFrom(p, 0xEE), 7u + 12u + 31u);
    // Index 12 is the byte after the name's terminator at 11, and it still holds the fill.
    EXPECT_EQ(static_cast<unsigned char>(p.nameSav[12]), 0xEE);
}

TEST(PresetWriter, RowWritesEveryPerRowFieldOfThatRowOnly) {
    ZrnPreset p = filled(0xEE);
    // A default RowFields must write zeros into every per-row field of row 3; rowIsAllZero puts
    // the name of an offending field in field for the message.
    writeRow(p, 3, RowFields{});
    std::string field;
    EXPECT_TRUE(rowIsAllZero(p, 3, &field)) << field;
    size_t perRow = 0;
    // One row's share of a field is its width times its entries per row. The bytes changed must
    // equal the sum of these shares, so no other row is touched.
    for (const RowField& f : rowFields()) perRow += f.width * f.perRow;
    EXPECT_EQ(bytesDifferentFrom(p, 0xEE), perRow);

    writeRow(p, 5, {.oscOn = 1, .wave = kWaveSine, .freq = F(0x40800000, 4), .dest = {17286, 2},
                    .chanOutAmp = {F(0x3F400000, 0.75), intPattern(1764)}, .kLRBtnS = {1, 0}});
    EXPECT_EQ(p.oscOn[5], 1);
    EXPECT_EQ(p.wave[5], kWaveSine);
    EXPECT_EQ(p.freq[5], 4.0f);
    EXPECT_EQ(p.dest[5][0], 17286);
    EXPECT_EQ(p.chanOutAmp[5][0], 0.75f);
    // intPattern stores the integer 1764 as the bit pattern of a float field, and bit_cast reads
    // it back unchanged.
    EXPECT_EQ(std::bit_cast<int32_t>(p.chanOutAmp[5][1]), 1764);
    EXPECT_EQ(p.panel.kLRBtnS[5][1], 0);
    EXPECT_EQ(p.TC[5], 0.0f);
}

TEST(PresetWriter, OffRowsHoldOnlyTheirFlag) {
    ZrnPreset p = filled(0xEE);
    writeRowsOff(p, {0, 7});
    EXPECT_EQ(p.oscOn[0], 0);
    EXPECT_EQ(p.oscOn[7], 0);
    // Two rows changed 4 bytes in all, so each oscOn flag takes 2 bytes and nothing else in those
    // rows is written.
    EXPECT_EQ(bytesDifferentFrom(p, 0xEE), 4u);
}

TEST(PresetWriter, DryRowPattern) {
    // dryRow only builds a RowFields and writes no record: source kWaveStereoIn, both modulations
    // kModNone, both outputs on at the given levels, quant 0.05 and everything else 0.
    const RowFields d = dryRow(F(0x3F800000, 1), F(0x00000000, 0));
    EXPECT_EQ(d.oscOn, 1);
    EXPECT_EQ(d.wave, kWaveStereoIn);
    EXPECT_EQ(d.process, 0);
    EXPECT_EQ(d.mod[0], kModNone);
    EXPECT_EQ(d.mod[1], kModNone);
    EXPECT_EQ(d.dest[0], 0);
    EXPECT_EQ(d.modAmp[1], 1.0f);
    EXPECT_EQ(d.chanOutBtn[0], 1);
    EXPECT_EQ(d.chanOutBtn[1], 1);
    EXPECT_EQ(d.chanOutAmp[0], 1.0f);
    EXPECT_EQ(d.chanOutAmp[1], 0.0f);
    EXPECT_EQ(d.quant, 0.05f);
    EXPECT_EQ(d.kOnnS, 0);
    EXPECT_EQ(d.kLRBtnS[0], 0);
    EXPECT_EQ(d.freq, 0.0f);
}

TEST(PresetWriter, SliderListEndsWithAZeroEntry) {
    ZrnPreset p = filled(0xEE);
    writeSlider(p, 2, "Wet Mix", F(0x00000000, 0), F(0x43160000, 150), F(0x42960000, 75),
                {{link(1, 25)}, {link(2, 26), F(0x3F333333, 0.7)}});
    // Each link's control goes into marked in order. The values fit 30 × row + field + 8, so
    // link(1, 25) gives 63 and link(2, 26) gives 94, and entry 2 becomes the end mark.
    EXPECT_EQ(p.panel.marked[2][0], 63);
    EXPECT_EQ(p.panel.marked[2][1], 94);
    EXPECT_EQ(p.panel.marked[2][2], 0);
    // The first link names no scaling and gets 1.
    EXPECT_EQ(p.panel.linkScaling[2][0], 1.0f);
    EXPECT_EQ(p.panel.linkScaling[2][1], 0.7f);
    EXPECT_EQ(p.panel.sliderMax[2], 150.0f);
    EXPECT_STREQ(p.panel.kDescS[2], "Wet Mix");
    // links, end mark, scalings, range and caption: 3*2 + 2*4 + 3*4 + 8 bytes
    EXPECT_EQ(bytesDifferentFrom(p, 0xEE), 6u + 8u + 12u + 8u);
}

TEST(PresetWriter, SixteenLinksHaveNoEndMarkAndScalingsPastTheEndCanBeOne) {
    ZrnPreset p{};
    writeSlider(p, 0, "Full", F(0x00000000, 0), F(0x3F800000, 1), F(0x3F000000, 0.5),
                {{link(0, 8)},  {link(0, 11)}, {link(0, 13)}, {link(0, 14)}, {link(0, 18)},
                 {link(0, 21)}, {link(0, 25)}, {link(0, 26)}, {link(1, 8)},  {link(1, 11)},
                 {link(1, 13)}, {link(1, 14)}, {link(1, 18)}, {link(1, 21)}, {link(1, 25)},
                 {link(7, 26), F(0xBF800000, -1)}});
    // Sixteen links fill entries 0 to 15, and link(7, 26) lands last as 7 × 30 + 26 + 8 = 244.
    EXPECT_EQ(p.panel.marked[0][15], 244);
    EXPECT_EQ(p.panel.linkScaling[0][15], -1.0f);
    EXPECT_EQ(p.panel.marked[1][0], 0);  // the next slider is untouched

    writeSlider(p, 1, "Ones", F(0x00000000, 0), F(0x3F800000, 1), F(0x00000000, 0),
                {{link(2, 25)}, {link(2, 26), F(0xBF800000, -1)}}, PastEnd::One);
    EXPECT_EQ(p.panel.marked[1][2], 0);
    EXPECT_EQ(p.panel.linkScaling[1][1], -1.0f);
    // With PastEnd::One, every scaling from the end mark onward is 1, entry 2 included, while
    // marked[1][2] stays 0.
    for (int k = 2; k < kLinksPerSlider; ++k) EXPECT_EQ(p.panel.linkScaling[1][k], 1.0f) << k;
}

}  // namespace
