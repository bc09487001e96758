/*
 * Tests importLegacyPreset, which reads a big-endian preset file into the current program.
 * LegacyFile builds such a file in memory at the kLegacy offsets, and LegacyImportTest writes it
 * into a temporary directory made for each test, then imports that path. The cases cover refused
 * files, which leave the record byte for byte as it was; fields landing from their offsets; the
 * tail read only from a full-length file; caption and comment clean-up; mono-to-stereo conversion;
 * naming after the file; reading only the head of a huge file; and short reads through a
 * swapped-in head reader.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "effect/LegacyPreset.h"
#include "platform/mac/MacFiles.h"
#include "tests/effect/EffectFixture.h"

namespace {

// A legacy preset file built in code, big-endian.
struct LegacyFile {
    // Every file starts valid, with the format byte, flags 0x100 and rate 44100 at their offsets
    // and all else zero. Tests change only what they check.
    explicit LegacyFile(size_t size = kLegacyMinSize, unsigned char format = 3) : bytes(size) {
        bytes[0] = 0xC7;  // not examined
        bytes[kLegacyFormatByte] = format;
        put16(kLegacyFlags, 0x100);
        put32(kLegacyRate, 44100);
    }
    // Writes the high byte first, so 0x0102 becomes bytes 01 02. The cast to uint16_t keeps the
    // shift defined for negative values, so -9 becomes FF F7.
    void put16(size_t at, int16_t v) {
        bytes[at] = static_cast<unsigned char>(static_cast<uint16_t>(v) >> 8);
        bytes[at + 1] = static_cast<unsigned char>(v);
    }
    void put32(size_t at, uint32_t v) {
        // Byte i takes bits 31-24, then 23-16, and so on, so 44100 (0x0000AC44) becomes 00 00 AC
        // 44.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
    }
    void putF(size_t at, float f) {
        uint32_t u;
        // The float's bit pattern is copied with memcpy, then stored big-endian like any other
        // 32-bit value.
        std::memcpy(&u, &f, 4);
        put32(at, u);
    }
    // Copies without a terminator, so the bytes that follow stay as they were (zero in a fresh
    // file).
    void putText(size_t at, const std::string& text) { std::memcpy(&bytes[at], text.data(), text.size()); }
    std::vector<unsigned char> bytes;
};

struct LegacyImportTest : EffectFixture {
    void SetUp() override {
        EffectFixture::SetUp();
        char pattern[] = "/tmp/zarnet-legacy-XXXXXX";
        // mkdtemp replaces the XXXXXX with a unique name, so each test gets its own directory,
        // which TearDown removes with its contents.
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string write(const LegacyFile& file, const std::string& name = "Imported.zrn") {
        const std::string path = dir + "/" + name;
        // O_TRUNC lets the same name be written again within one test, as the loops do.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, file.bytes.data(), file.bytes.size()),
                  static_cast<ssize_t>(file.bytes.size()));
        ::close(fd);
        return path;
    }
    ZrnPreset& current() { return *effect->getCurrentPreset(); }
    std::string dir;
};

TEST_F(LegacyImportTest, FilesThatAreNotLegacyPresetsChangeNothing) {
    struct Case {
        const char* what;
        size_t size;
        unsigned char format;
        int32_t result;
    };
    const Case cases[] = {
        {"one byte short", kLegacyMinSize - 1, 3, 99},
        {"format 5", kLegacyMinSize, 5, 99},
        {"format 2", kLegacyFullSize, 2, 99},
        {"empty", 0, 3, 99},
    };
    const ZrnPreset before = current();
    for (const Case& c : cases) {
        // Each file is built at full length with the case's format, then cut to the case's size.
        // All four cases must give 99.
        LegacyFile file(kLegacyFullSize, c.format);
        file.bytes.resize(c.size);
        EXPECT_EQ(effect->importLegacyPreset(write(file).c_str()), c.result) << c.what;
        EXPECT_EQ(std::memcmp(&current(), &before, sizeof before), 0) << c.what;
    }
    // A missing path, a directory and a null path each give their own error code, and none of them
    // changes the record.
    EXPECT_EQ(effect->importLegacyPreset((dir + "/missing.zrn").c_str()), mac::fnfErr);
    EXPECT_EQ(effect->importLegacyPreset(dir.c_str()), mac::notAFileErr);
    EXPECT_EQ(effect->importLegacyPreset(nullptr), mac::paramErr);
    EXPECT_EQ(std::memcmp(&current(), &before, sizeof before), 0);
}

TEST_F(LegacyImportTest, FieldsArriveFromTheirLegacyOffsets) {
    LegacyFile file;
    // Each field sits at its legacy base offset plus its index times the element size: 2 bytes for
    // 16-bit fields and 4 for floats. Two-entry rows are indexed as 2 * row + entry, so mod B of
    // row 4 is at 1076 + 2 * 9 = 1094.
    file.put16(2396 + 2 * 3, kWaveSine);          // wave, row 3
    file.put16(1692 + 2 * 3, 1);                  // oscOn, row 3
    file.putF(944 + 4 * 3, 261.5f);               // freq, row 3
    file.put16(2188 + 2 * 5, kProcLowPass);       // process, row 5
    file.putF(688 + 4 * 5, 1500.0f);              // filterFreq, row 5
    file.put16(1076 + 2 * (2 * 4 + 1), kModRing);  // mod B, row 4
    file.put16(512 + 2 * (2 * 4 + 1), 6);         // dest B, row 4
    file.putF(1108 + 4 * (2 * 4 + 1), -0.25f);    // modAmp B, row 4
    file.put16(2556 + 2 * 3, kUnitsBPM);          // panel.kHzRptsS, row 3
    file.put16(2412 + 2 * 7, -9);                 // panel.kOnnS, row 7 (stored only)
    // Grids of 16 entries per slider are indexed as 16 * slider + entry, so marked[5][2] is at
    // 3884 + 2 * 82 = 4048.
    file.put16(3884 + 2 * (16 * 5 + 2), 99);      // marked[5][2]
    file.putF(4396 + 4 * (16 * 5 + 2), 0.125f);   // linkScaling[5][2]
    file.putF(4076 + 4 * 5, -3.0f);               // sliderMin[5]
    file.putF(4100 + 4 * 5, 3.0f);                // sliderMax[5]
    file.putF(4124 + 4 * 5, 1.5f);                // sliderCurrent[5]
    // categorySav is set beforehand to show that the import leaves it alone.
    std::strcpy(current().categorySav, "Kept");

    ASSERT_EQ(effect->importLegacyPreset(write(file).c_str()), 0);
    const ZrnPreset& p = current();
    // The import stamps version 10 and kPresetID, and flags become 0x300 whether the file holds
    // 0x100 or 0.
    EXPECT_EQ(p.version, 10);
    EXPECT_EQ(p.ZrnID, kPresetID);
    EXPECT_EQ(p.wave[3], kWaveSine);
    EXPECT_EQ(p.oscOn[3], 1);
    EXPECT_EQ(p.freq[3], 261.5f);
    EXPECT_EQ(p.process[5], kProcLowPass);
    EXPECT_EQ(p.filterFreq[5], 1500.0f);
    EXPECT_EQ(p.mod[4][1], kModRing);
    EXPECT_EQ(p.dest[4][1], 6);
    EXPECT_EQ(p.modAmp[4][1], -0.25f);
    EXPECT_EQ(p.panel.kHzRptsS[3], kUnitsBPM);
    EXPECT_EQ(p.panel.kOnnS[7], -9);
    EXPECT_EQ(p.panel.marked[5][2], 99);
    EXPECT_EQ(p.panel.linkScaling[5][2], 0.125f);
    EXPECT_EQ(p.panel.sliderMin[5], -3.0f);
    EXPECT_EQ(p.panel.sliderMax[5], 3.0f);
    EXPECT_EQ(p.panel.sliderCurrent[5], 1.5f);
    EXPECT_EQ(p.flags, 0x300);
    EXPECT_STREQ(p.categorySav, "Kept");
    EXPECT_EQ(effect->getProgramIndex(), 0);
}

TEST_F(LegacyImportTest, TheStoredTailCountsFromTheFullLength) {
    struct Case {
        size_t size;
        bool fromFile;
    };
    // Below kLegacyFullSize the tail fields keep their old values. From full length on, including
    // a longer 9000-byte file, they come from the file.
    const Case cases[] = {{kLegacyMinSize, false}, {kLegacyFullSize - 1, false},
                          {kLegacyFullSize, true}, {9000, true}};
    for (const Case& c : cases) {
        current().lastBuffer = 1;
        current().disposedFlag = 2;
        current().token = 3;
        // The file is built at least full length so the tail can be written, then cut to the
        // case's size, which may drop the tail.
        LegacyFile file(std::max<size_t>(c.size, kLegacyFullSize));
        file.put16(kLegacyLastBuffer, -4);
        file.put32(kLegacyDisposedFlag, 5);
        file.put32(kLegacyToken, 0xFFFFFFFA);
        file.bytes.resize(c.size);
        ASSERT_EQ(effect->importLegacyPreset(write(file).c_str()), 0) << c.size;
        EXPECT_EQ(current().lastBuffer, c.fromFile ? -4 : 1) << c.size;
        EXPECT_EQ(current().disposedFlag, c.fromFile ? 5 : 2) << c.size;
        // 0xFFFFFFFA is read as a signed value, giving -6.
        EXPECT_EQ(current().token, c.fromFile ? -6 : 3) << c.size;
    }
}

TEST_F(LegacyImportTest, CaptionsAndCommentAreCutAndCleaned) {
    struct Case {
        std::string caption, comment;
        std::string expectedCaption, expectedComment;
    };
    // Caption slots are 15 bytes apart in the file, and slot 2 lands in kDescS[2], keeping up to
    // 15 characters. The comment keeps 157 of 158 characters. Tab, CR, DEL and 0x01 become spaces,
    // while bytes of 0x80 and up pass through unchanged.
    const Case cases[] = {
        {"Depth %", "Warm", "Depth %", "Warm"},
        {"Fifteen chars!!", std::string(158, 'c'), "Fifteen chars!!", std::string(157, 'c')},
        {"Tab\there", "Line\rbreak\x7F\x01!", "Tab here", "Line break  !"},
        {"Caf\x8E Gr\xA1", "Bytes \x8E\xFF stay", "Caf\x8E Gr\xA1", "Bytes \x8E\xFF stay"},
    };
    for (const Case& c : cases) {
        LegacyFile file;
        file.putText(kLegacyCaptions + 15 * 2, c.caption);
        file.putText(kLegacyComment, c.comment);
        ASSERT_EQ(effect->importLegacyPreset(write(file).c_str()), 0);
        EXPECT_EQ(std::string(current().panel.kDescS[2]), c.expectedCaption);
        EXPECT_EQ(std::string(current().panel.kCommentS), c.expectedComment);
        // The next caption stays empty even when slot 2 is filled to all 15 bytes, so no caption
        // runs into its neighbour.
        EXPECT_EQ(current().panel.kDescS[3][0], 0);
    }
}

TEST_F(LegacyImportTest, TheSeventhSliderIsFreedWhateverWasThere) {
    ZrnPreset& p = current();
    // Slider 6 is given a mapping, a range, a value and a caption, all of which the import must
    // wipe.
    p.panel.marked[6][0] = AZrn::controlNumber(2, 8);
    p.panel.marked[6][1] = AZrn::controlNumber(3, 8);
    p.panel.linkScaling[6][0] = 1.0f;
    p.panel.sliderMin[6] = 1.0f;
    p.panel.sliderMax[6] = 9.0f;
    p.panel.sliderCurrent[6] = 4.0f;
    std::strcpy(p.panel.kDescS[6], "Old caption");
    ASSERT_EQ(effect->importLegacyPreset(write(LegacyFile()).c_str()), 0);
    // A value-initialised record provides the all-zero entries to compare against.
    const ZrnPreset zero{};
    EXPECT_EQ(std::memcmp(p.panel.marked[6], zero.panel.marked[6], sizeof zero.panel.marked[6]), 0);
    EXPECT_EQ(std::memcmp(p.panel.linkScaling[6], zero.panel.linkScaling[6],
                          sizeof zero.panel.linkScaling[6]), 0);
    EXPECT_EQ(p.panel.sliderMin[6], 0.0f);
    EXPECT_EQ(p.panel.sliderMax[6], 0.0f);
    EXPECT_EQ(p.panel.sliderCurrent[6], 0.0f);
    EXPECT_STREQ(p.panel.kDescS[6], "");
    EXPECT_FALSE(effect->isSliderUsed(6));
}

TEST_F(LegacyImportTest, AMonoPresetLoadsInStereo) {
    LegacyFile file;
    file.put16(kLegacyFlags, 0);                 // mono
    file.put16(1692, 1);                         // row 0 on
    file.put16(2396, kWaveLeftIn);
    file.put16(348, 1);                          // left output on
    file.putF(284, 0.7f);                        // at 0.7
    file.put16(1692 + 2, 1);                     // row 1 on, left output off
    file.put16(2396 + 2, kWaveLeftIn);
    file.put16(348 + 4 + 2, 1);                  // its right output on
    ASSERT_EQ(effect->importLegacyPreset(write(file).c_str()), 0);
    const ZrnPreset& p = current();
    // Left-input rows become stereo-input rows. Each row's right output takes its left output's
    // state and level: row 0 gains a right output at 0.7, and row 1's right button, set in the
    // file, ends up off like its left.
    EXPECT_EQ(p.wave[0], kWaveStereoIn);
    EXPECT_EQ(p.chanOutBtn[0][0], 1);
    EXPECT_EQ(p.chanOutBtn[0][1], 1);
    EXPECT_EQ(p.chanOutAmp[0][1], 0.7f);
    EXPECT_EQ(p.wave[1], kWaveStereoIn);
    EXPECT_EQ(p.chanOutBtn[1][1], 0);
    EXPECT_EQ(p.flags, 0x300);
}

TEST_F(LegacyImportTest, TheProgramIsNamedAfterTheFileInMacRoman) {
    struct Case {
        std::string fileName;
        std::string name;
    };
    // Characters that have a MacRoman form become one byte each, one without a form becomes '?',
    // and names are cut to 63 bytes.
    const Case cases[] = {
        {"Warm Pad.zrn", "Warm Pad.zrn"},
        {"Caf\xC3\xA9 \xE2\x84\xA2 \xCF\x80", "Caf\x8E \xAA \xB9"},
        {"Ka\xE5\xA4\xA7.zrn", "Ka?.zrn"},
        {std::string(80, 'L'), std::string(63, 'L')},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(effect->importLegacyPreset(write(LegacyFile(), c.fileName).c_str()), 0);
        EXPECT_EQ(std::string(current().nameSav), c.name);
        // The name also reaches programs[0], the same record as the current one.
        EXPECT_EQ(std::string(effect->getPrograms()[0].nameSav), c.name);
    }
}

TEST_F(LegacyImportTest, OnlyTheHeadOfAHugeFileIsRead) {
    LegacyFile file(kLegacyFullSize, 4);
    file.putF(944, 330.0f);
    file.put16(kLegacyLastBuffer, 12);
    const std::string path = write(file);
    // truncate extends the file to 8 GiB without writing data. Format 4 is accepted here as well.
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 33), 0);  // 8 GiB, sparse
    EXPECT_EQ(effect->importLegacyPreset(path.c_str()), 0);
    EXPECT_EQ(current().freq[0], 330.0f);
    // The tail at kLegacyLastBuffer is still read, so the head that is read covers the full legacy
    // length.
    EXPECT_EQ(current().lastBuffer, 12);
}

// Reports a 100-byte read of a file said to be kLegacyFullSize bytes long, fills at most 100 bytes
// of the buffer with 3, and returns shortReadErr.
int32_t shortRead(const char*, unsigned char* buffer, size_t capacity, mac::FileHead* head) {
    head->fileSize = kLegacyFullSize;
    head->bytesRead = 100;
    std::memset(buffer, 3, capacity < 100 ? capacity : 100);
    return mac::shortReadErr;
}

// A reader that claims success although the file ended early.
int32_t silentShortRead(const char* path, unsigned char* buffer, size_t capacity, mac::FileHead* head) {
    // The import must catch the short read from the head's sizes even when the reader returns
    // noErr.
    shortRead(path, buffer, capacity, head);
    return mac::noErr;
}

TEST_F(LegacyImportTest, AShortReadIsReportedAndChangesNothing) {
    const ZrnPreset before = current();
    for (mac::FileHeadReader reader : {shortRead, silentShortRead}) {
        mac::setFileHeadReader(reader);
        // Both readers give -2206 and leave the record unchanged.
        EXPECT_EQ(effect->importLegacyPreset("/any/file.zrn"), -2206);
        mac::setFileHeadReader(nullptr);
        EXPECT_EQ(std::memcmp(&current(), &before, sizeof before), 0);
    }
}

}  // namespace
