/*
 * Checks the preset record helpers without an effect: the program writeDefaultPreset writes, the
 * menu-name lookups, and the field-run table swapPresetByteOrder walks to turn numeric fields
 * between byte orders while leaving text alone. Each record starts all-zero, so untouched fields
 * and padding hold known values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "patch/ZrnPreset.h"

namespace {

// Zeroes every byte, padding included, so byte-level checks and untouched fields read as zero.
ZrnPreset zeroed() {
    ZrnPreset p;
    std::memset(&p, 0, sizeof p);
    return p;
}

TEST(PresetRecord, DefaultProgramPassesLeftInputThroughRowZero) {
    ZrnPreset p = zeroed();
    writeDefaultPreset(&p, 2, 44100);
    EXPECT_EQ(p.version, 10);
    EXPECT_EQ(p.ZrnID, 314159265);
    EXPECT_EQ(p.flags, 0x300);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.oscOn[0], 1);
    for (int r = 1; r < kNumRows; ++r) EXPECT_EQ(p.oscOn[r], 0) << r;
    for (int r = 0; r < kNumRows; ++r) {
        EXPECT_EQ(p.wave[r], kWaveLeftIn);
        EXPECT_EQ(p.process[r], kProcNone);
        EXPECT_EQ(p.pitchTrackInt[r], 1764.0f);
        EXPECT_EQ(p.pitchTrackLow[r], 200);
        EXPECT_EQ(p.pitchTrackHigh[r], 40);
        EXPECT_EQ(p.envFolFract[r], 0.98f);
        // Each row sends to the next, and row 7 wraps round to row 0.
        EXPECT_EQ(p.dest[r][0], (r + 1) % 8);
        EXPECT_EQ(p.dest[r][1], (r + 1) % 8);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(p.chanOutBtn[r][c], 1);
            EXPECT_EQ(p.chanOutAmp[r][c], 1.0f);
            EXPECT_EQ(p.mod[r][c], kModNone);
        }
    }
    EXPECT_EQ(p.dest[7][0], 0);
    for (auto& slider : p.panel.marked)
        for (int16_t link : slider) EXPECT_EQ(link, 0);
    EXPECT_EQ(p.nameSav[0], 0);
    EXPECT_EQ(p.panel.kCommentS[0], 0);
}

TEST(PresetRecord, DefaultProgramForOneChannelLeavesTheSecondAlone) {
    ZrnPreset p = zeroed();
    p.chanOutAmp[3][1] = 0.25f;
    p.numPitchIns[3][0] = 5;
    std::strcpy(p.nameSav, "kept");
    // With one channel only channel 0 outputs are written; channel 1's level, numPitchIns and the
    // name stay. pitchTrackInt is 1764 × 48000 / 44100 = 1920.
    writeDefaultPreset(&p, 1, 48000);
    EXPECT_EQ(p.chanOutAmp[3][0], 1.0f);
    EXPECT_EQ(p.chanOutAmp[3][1], 0.25f);
    EXPECT_EQ(p.numPitchIns[3][0], 5);  // never touched
    EXPECT_STREQ(p.nameSav, "kept");
    EXPECT_EQ(p.pitchTrackInt[0], 1920.0f);
}

TEST(PresetRecord, MenuTextsSkipSeparators) {
    // Indexes follow menu positions; separator positions and those past the end give nullptr.
    EXPECT_STREQ(waveName(3), "Left In");
    EXPECT_STREQ(waveName(14), "Sine LFO");
    EXPECT_EQ(waveName(7), nullptr);
    EXPECT_EQ(waveName(0), nullptr);
    EXPECT_EQ(waveName(15), nullptr);
    EXPECT_STREQ(processName(11), "Delay");
    EXPECT_STREQ(processName(16), "BandPass");
    EXPECT_EQ(processName(10), nullptr);
    EXPECT_STREQ(modName(9), "Delay Mod *");
    EXPECT_STREQ(modName(19), "Mod B Mod");
    EXPECT_EQ(modName(20), nullptr);
    EXPECT_EQ(modName(21), nullptr);  // the menu's note is never stored
}

// The byte-order table covers every numeric byte of the record exactly once
// and never a text or padding byte.
TEST(PresetRecord, FieldTableCoversEveryNumericByteOnce) {
    // cover counts how many runs touch each byte of the record.
    std::vector<int> cover(sizeof(ZrnPreset), 0);
    for (int i = 0; i < kPresetFieldRunCount; ++i) {
        const FieldRun& run = kPresetFieldRuns[i];
        // Each run holds 2-byte or 4-byte values and starts on a multiple of its width.
        ASSERT_TRUE(run.width == 2 || run.width == 4);
        ASSERT_EQ(run.offset % run.width, 0u);
        for (unsigned b = 0; b < unsigned(run.width) * run.count; ++b) ++cover[run.offset + b];
    }
    auto isText = [](size_t o) {
        auto in = [o](size_t start, size_t len) { return o >= start && o < start + len; };
        return in(offsetof(ZrnPreset, panel.kDescS), sizeof(ZrnPresetPanel::kDescS)) ||
               in(offsetof(ZrnPreset, panel.kCommentS), kCommentSize) ||
               in(offsetof(ZrnPreset, categorySav), kCategoryNameSize) ||
               in(offsetof(ZrnPreset, nameSav), kPresetNameSize);
    };
    auto isPad = [](size_t o) { return o == 2 || o == 3 || o == 10 || o == 11 || o == 2282 || o == 2283; };
    for (size_t o = 0; o < sizeof(ZrnPreset); ++o) {
        EXPECT_EQ(cover[o], (isText(o) || isPad(o)) ? 0 : 1) << "offset " << o;
    }
    // The tempo-sync tail starts at timeBtn and runs to categorySav.
    EXPECT_EQ(kPresetFieldRuns[kPresetFieldRunCount - kTempoSyncRunCount].offset,
              offsetof(ZrnPreset, timeBtn));
}

TEST(PresetRecord, ByteSwapIsBigEndianAndKeepsFloatBits) {
    ZrnPreset p = zeroed();
    p.version = 10;
    p.ZrnID = 0x12B9B0A1;
    // The smallest denormal, negative zero and an integer's bits would not all survive a swap that
    // went through float values, so they show the bytes are moved raw.
    const uint32_t denormal = 0x00000001, negZero = 0x80000000, intInFloat = 7;
    std::memcpy(&p.freq[0], &denormal, 4);
    std::memcpy(&p.freq[1], &negZero, 4);
    std::memcpy(&p.TCSav[2], &intInFloat, 4);
    p.timeBtn[0] = 2;
    std::strcpy(p.nameSav, "AB");
    auto* b = reinterpret_cast<unsigned char*>(&p);
    // true swaps the tempo-sync tail too. Here version 10 reads 00 0A and ZrnID, from byte 4,
    // reads 0x12 through 0xA1, most significant byte first.
    swapPresetByteOrder(b, true);
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[1], 0x0A);
    EXPECT_EQ(b[4], 0x12);
    EXPECT_EQ(b[7], 0xA1);
    // Big-endian order puts freq[0]'s 0x01 in its last byte and freq[1]'s sign bit 0x80 in its
    // first.
    EXPECT_EQ(b[offsetof(ZrnPreset, freq) + 3], 0x01);
    EXPECT_EQ(b[offsetof(ZrnPreset, freq) + 4], 0x80);
    EXPECT_EQ(b[offsetof(ZrnPreset, timeBtn) + 1], 0x02);
    EXPECT_EQ(b[offsetof(ZrnPreset, nameSav)], 'A');  // text untouched
    // A second swap restores the record, so every bit pattern must come back unchanged.
    swapPresetByteOrder(b, true);
    uint32_t bits;
    std::memcpy(&bits, &p.freq[0], 4);
    EXPECT_EQ(bits, denormal);
    std::memcpy(&bits, &p.freq[1], 4);
    EXPECT_EQ(bits, negZero);
    std::memcpy(&bits, &p.TCSav[2], 4);
    EXPECT_EQ(bits, intInFloat);
}

TEST(PresetRecord, ByteSwapCanLeaveTheTempoSyncTail) {
    ZrnPreset p = zeroed();
    p.timeBtn[0] = 2;
    p.fBtn[0] = 3;
    // false leaves the tail: timeBtn, inside it, stays 2, while fBtn, before it, turns 3 into
    // 0x0300.
    swapPresetByteOrder(reinterpret_cast<unsigned char*>(&p), false);
    EXPECT_EQ(p.timeBtn[0], 2);
    EXPECT_EQ(p.fBtn[0], 0x0300);
}

}  // namespace
