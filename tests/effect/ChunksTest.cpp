/*
 * Tests the effect's chunk save and load. getChunk yields a big-endian header followed by
 * fixed-size preset records, and setChunk checks a chunk and applies it. The ChunksTest fixture
 * wraps both calls as byte vectors. Its static helpers read and write single records by swapping
 * them between stored and native order with swapPresetByteOrder, so a test can edit a saved chunk
 * and feed it back. Header offsets come from offsetof on ZrnChunkHeader, and stable blanks the
 * random byte so two saves can be compared. The last test checks that a program renders the same
 * first block however it is chosen.
 */
#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>
#include <string>

#include "effect/ChunkFormat.h"
#include "tests/effect/EffectFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the float's four bytes into an integer so tests compare exact bit patterns, where ==
// would count -0.0 and 0.0 as equal.
uint32_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Inverse of bitsOf: builds a float with a given bit pattern, used to plant denormals and other
// exact values in fields.
float floatOf(uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Writes v most significant byte first, the order the chunk header uses; for example v = 9 gives
// bytes 0, 0, 0, 9. There is no resizing, so at + 3 must already lie inside b.
void putBE32(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v >> 24);
    b[at + 1] = static_cast<unsigned char>(v >> 16);
    b[at + 2] = static_cast<unsigned char>(v >> 8);
    b[at + 3] = static_cast<unsigned char>(v);
}

// Each byte is widened to uint32_t before shifting, so the top byte's shift by 24 stays unsigned.
uint32_t getBE32(const Bytes& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

// Offsets taken from the header struct itself, so edits made with putBE32 follow its layout; the
// bytes from kLearnAt up to kRandomAt are the learn table.
constexpr size_t kVersionAt = offsetof(ZrnChunkHeader, version);
constexpr size_t kHeaderSizeAt = offsetof(ZrnChunkHeader, headerSize);
constexpr size_t kCountAt = offsetof(ZrnChunkHeader, recordCount);
constexpr size_t kRecordSizeAt = offsetof(ZrnChunkHeader, recordSize);
constexpr size_t kCurrentAt = offsetof(ZrnChunkHeader, currentProgram);
constexpr size_t kLearnCountAt = offsetof(ZrnChunkHeader, learnCount);
constexpr size_t kLearnAt = offsetof(ZrnChunkHeader, learnCC);
constexpr size_t kRandomAt = offsetof(ZrnChunkHeader, randomByte);

struct ChunksTest : EffectFixture {
    // Copies the bytes getChunk points at into a vector the test owns, so they stay unchanged
    // across later calls.
    Bytes get(bool isPreset) {
        void* data = nullptr;
        const VstInt32 size = effect->getChunk(&data, isPreset);
        EXPECT_NE(data, nullptr);
        const auto* p = static_cast<const unsigned char*>(data);
        return Bytes(p, p + size);
    }
    // Uses the vector's own length unless a size is given, which lets a test claim a length that
    // differs from the bytes it passes.
    VstInt32 set(Bytes chunk, bool isPreset, VstInt32 size = -1) {
        return effect->setChunk(chunk.data(), size < 0 ? static_cast<VstInt32>(chunk.size()) : size,
                                isPreset);
    }
    // A chunk's bytes with the random byte blanked.
    static Bytes stable(Bytes b) {
        // Zeroed so that two saves compare equal whatever their random byte holds.
        b[kRandomAt] = 0;
        return b;
    }
    // Record k of a chunk as a native record.
    static ZrnPreset recordOf(const Bytes& chunk, size_t k, size_t stride = sizeof(ZrnPreset)) {
        ZrnPreset p;
        // Record k starts right after the header, at kChunkHeaderSize + k * stride; stride lets
        // tests read chunks whose records have another size.
        std::memcpy(&p, chunk.data() + kChunkHeaderSize + k * stride, sizeof p);
        swapPresetByteOrder(reinterpret_cast<unsigned char*>(&p), true);
        return p;
    }
    // Mirror of recordOf: swaps a copy of p into stored order and writes it at the same offset.
    static void putRecord(Bytes& chunk, size_t k, ZrnPreset p, size_t stride = sizeof(ZrnPreset)) {
        swapPresetByteOrder(reinterpret_cast<unsigned char*>(&p), true);
        std::memcpy(chunk.data() + kChunkHeaderSize + k * stride, &p, sizeof p);
    }
    static void rename(Bytes& chunk, size_t k, const char* name) {
        ZrnPreset p = recordOf(chunk, k);
        // Clears the whole field first so the bytes after the terminator come out the same on
        // every rename; name must fit nameSav.
        std::memset(p.nameSav, 0, sizeof p.nameSav);
        std::strcpy(p.nameSav, name);
        putRecord(chunk, k, p);
    }
};

TEST_F(ChunksTest, AFreshEffectSavesTheStatedHeaders) {
    // The 42 bytes before the random byte, compared verbatim: magic, version, header size 44,
    // record count 1, record size 2500, current program 0, learn count 7, then seven controller
    // and seven channel bytes.
    const unsigned char programHead[] = {
        'Z', 'r', 'n', 'p', 0, 1, 1, 3, 0, 0, 0, 0x2C, 0, 0, 0, 1,
        0, 0, 0x09, 0xC4, 0, 0, 0, 0, 0, 0, 0, 7,
        123, 123, 123, 123, 123, 123, 123, 0, 0, 0, 0, 0, 0, 0};
    const Bytes program = get(true);
    // 2544 = 44 header bytes + one 2500-byte record.
    ASSERT_EQ(program.size(), 2544u);
    EXPECT_EQ(Bytes(program.begin(), program.begin() + sizeof programHead),
              Bytes(std::begin(programHead), std::end(programHead)));

    ASSERT_EQ(effect->switchProgram(5), 1);
    const Bytes bank = get(false);
    // 885044 = 44 + 354 × 2500, so the bank chunk carries all 354 programs.
    ASSERT_EQ(bank.size(), 885044u);
    EXPECT_EQ(getBE32(bank, kCountAt), 354u);
    EXPECT_EQ(getBE32(bank, kCurrentAt), 5u);
    // The first 12 bytes hold magic, version and header size, and these match between program and
    // bank chunks.
    EXPECT_EQ(Bytes(bank.begin(), bank.begin() + 12), Bytes(program.begin(), program.begin() + 12));

    // The records are the live ones, big-endian.
    const ZrnPreset programRecord = recordOf(program, 0);
    const ZrnPreset lastRecord = recordOf(bank, 353);
    // recordOf swaps back to native order, so an exact memcmp with the live programs shows the
    // chunk holds them in big-endian.
    EXPECT_EQ(std::memcmp(&programRecord, &effect->getPrograms()[0], sizeof(ZrnPreset)), 0);
    EXPECT_EQ(std::memcmp(&lastRecord, &effect->getPrograms()[353], sizeof(ZrnPreset)), 0);

    // Over twenty saves, the bits under mask 0x48 must be clear each time, whatever else the
    // random byte holds.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(get(true)[kRandomAt] & 0x48, 0);
    // A null out-pointer still gets an answer: getChunk returns 1.
    EXPECT_EQ(effect->getChunk(nullptr, true), 1) << "no chunk is answered as 1";
}

TEST_F(ChunksTest, GetStampsTheRecordVersion) {
    effect->getPrograms()[3].version = 7;
    effect->getCurrentPreset()->version = 9;
    get(true);
    // A program save stamps only the current record, so 9 becomes 10 while program 3 stays 7; the
    // bank save at 117 then stamps every record.
    EXPECT_EQ(effect->getCurrentPreset()->version, 10);
    EXPECT_EQ(effect->getPrograms()[3].version, 7);
    get(false);
    EXPECT_EQ(effect->getPrograms()[3].version, 10);
}

TEST_F(ChunksTest, GetSetGetGivesTheSameBytes) {
    ASSERT_EQ(effect->switchProgram(12), 1);
    for (bool isPreset : {true, false}) {
        const Bytes first = get(isPreset);
        // Reset so that the check counts only this setChunk's display updates.
        testHost().updateDisplayCalls = 0;
        ASSERT_EQ(set(first, isPreset), 1);
        EXPECT_GE(testHost().updateDisplayCalls, 1) << "the host refreshes its display";
        EXPECT_EQ(stable(get(isPreset)), stable(first)) << (isPreset ? "program" : "bank");
    }
    // The bank chunk carries current program 12, so the selection survives the reload.
    EXPECT_EQ(effect->getProgramIndex(), 12);
}

TEST_F(ChunksTest, StoredBitPatternsSurviveARoundTrip) {
    ZrnPreset& live = *effect->getCurrentPreset();
    live.numRpts[0] = floatOf(0x00000001u);        // smallest denormal
    live.numRpts[1] = -0.0f;
    live.numRpts[2] = floatOf(0x000006E4u);        // the integer 1764 in a float field
    live.panel.linkScaling[6][15] = floatOf(0x807FFFFFu);  // negative denormal
    live.panel.kOnnS[3] = -2;
    live.panel.kLRBtnS[7][1] = 0x1234;
    live.lastBuffer = -77;
    live.disposedFlag = 0x7FFFFFFF;
    live.token = -123456789;
    std::strcpy(live.categorySav, "Kept \x8E");
    const ZrnPreset before = live;

    const Bytes chunk = get(true);
    effect->getCurrentPreset()->numRpts[0] = 5.0f;
    ASSERT_EQ(set(chunk, true), 1);
    EXPECT_EQ(std::memcmp(effect->getCurrentPreset(), &before, sizeof before), 0);
    EXPECT_EQ(bitsOf(effect->getCurrentPreset()->numRpts[1]), 0x80000000u);
}

// Every case first makes a chunk that would visibly change things (renamed record 0, learn table
// all 5, current program 9) and only then breaks it, so a chunk taken in error fails the checks.
TEST_F(ChunksTest, RefusedChunksChangeNothing) {
    struct Case {
        const char* what;
        bool isPreset;
        void (*edit)(Bytes&);
        VstInt32 size;  // -1: the edited chunk's size
    };
    const Case cases[] = {
        {"wrong magic", true, [](Bytes& b) { b[3] = 'q'; }, -1},
        {"header size 48", true, [](Bytes& b) { putBE32(b, kHeaderSizeAt, 48); }, -1},
        {"header size negative", false, [](Bytes& b) { putBE32(b, kHeaderSizeAt, 0xFFFFFFFFu); }, -1},
        {"negative record count", false, [](Bytes& b) { putBE32(b, kCountAt, 0xFFFFFFFFu); }, -1},
        {"one byte short", true, [](Bytes&) {}, 2543},
        {"bank one byte short", false, [](Bytes&) {}, 885043},
        {"header cut before the learn count", true, [](Bytes&) {}, 27},
        {"empty", true, [](Bytes&) {}, 0},
        {"negative size", true, [](Bytes&) {}, -5},
        {"selected record outside",
         true,
         [](Bytes& b) {
             // Claims three records but keeps only two, with record 2 selected, so the selected
             // record lies past the received bytes.
             putBE32(b, kCountAt, 3);
             putBE32(b, kCurrentAt, 2);
             b.resize(44 + 2 * 2500);
         },
         -1},
        {"selected record beyond 4 GiB",
         true,
         [](Bytes& b) {
             // Offset 0x7FFFFFFE × 0x80000000 goes far beyond 4 GiB; 32-bit arithmetic would wrap
             // it back into the buffer, yet the chunk must still be refused.
             putBE32(b, kCountAt, 0x7FFFFFFF);
             putBE32(b, kCurrentAt, 0x7FFFFFFE);
             putBE32(b, kRecordSizeAt, 0x80000000u);
         },
         -1},
    };
    const Bytes program = get(true);
    const Bytes bankBefore = stable(get(false));
    for (const Case& c : cases) {
        // Bank cases start from a fresh bank save each time.
        Bytes chunk = c.isPreset ? program : get(false);
        rename(chunk, 0, "Changed");
        for (size_t at = kLearnAt; at < kRandomAt; ++at) chunk[at] = 5;  // learn table
        putBE32(chunk, kCurrentAt, 9);
        c.edit(chunk);
        // -1 means the edited chunk's own length; any other value claims a size that differs from
        // the bytes.
        const VstInt32 size = c.size == -1 ? static_cast<VstInt32>(chunk.size()) : c.size;
        testHost().updateDisplayCalls = 0;
        EXPECT_EQ(effect->setChunk(chunk.data(), size, c.isPreset), 0) << c.what;
        EXPECT_EQ(testHost().updateDisplayCalls, 0) << c.what;
        // A bank save covers records, selection and learn table, so one comparison shows that none
        // of them changed.
        EXPECT_EQ(stable(get(false)), bankBefore) << c.what;  // records, selection, learn table
        EXPECT_EQ(effect->getProgramIndex(), 0) << c.what;
    }
    // Null data is refused even with a size that fits a program chunk.
    EXPECT_EQ(effect->setChunk(nullptr, 2544, true), 0);
}

TEST_F(ChunksTest, BankChunksReplaceWhatTheyCarry) {
    ASSERT_EQ(effect->switchProgram(4), 1);
    struct Case {
        int32_t recordCount;
        uint32_t currentProgram;
        int32_t expectedIndex;
    };
    const Case cases[] = {
        {354, 20, 20},   // selects its program
        {354, 400, 4},   // outside the bank: selects nothing
        {354, 0xFFFFFFFFu, 4},
        {10, 7, 7},      // replaces programs 0..9 only
        {0, 3, 3},       // replaces nothing, still selects
    };
    // Each case starts at program 4 and reloads the original bank at 236, so one case's renames do
    // not reach the next.
    for (const Case& c : cases) {
        ASSERT_EQ(effect->switchProgram(4), 1);
        const Bytes original = get(false);
        Bytes chunk = original;
        for (int k : {0, 4, 9, 10, 20, 353}) rename(chunk, k, ("Chunk " + std::to_string(k)).c_str());
        // A count below 354 replaces only the first recordCount records. With count 10, records 0,
        // 4 and 9 take the new names, while 10, 20 and 353 keep theirs.
        putBE32(chunk, kCountAt, static_cast<uint32_t>(c.recordCount));
        putBE32(chunk, kCurrentAt, c.currentProgram);
        ASSERT_EQ(set(chunk, false), 1) << c.recordCount << " " << c.currentProgram;
        EXPECT_EQ(effect->getProgramIndex(), c.expectedIndex);
        for (int k : {0, 4, 9, 10, 20, 353}) {
            const bool carried = k < c.recordCount;
            const std::string expected = carried ? "Chunk " + std::to_string(k)
                                                 : std::string(recordOf(original, k).nameSav);
            EXPECT_EQ(std::string(effect->getPrograms()[k].nameSav), expected)
                << "program " << k << " of " << c.recordCount;
        }
        ASSERT_EQ(set(original, false), 1);
    }
}

// A bank chunk loaded with isPreset true copies only its selected record into the current program;
// the selection and the other programs stay as they were.
TEST_F(ChunksTest, ABankChunkTakenAsAProgramChunkGivesItsSelectedRecord) {
    ASSERT_EQ(effect->switchProgram(2), 1);
    Bytes bank = get(false);
    rename(bank, 0, "Record zero");
    rename(bank, 17, "Record seventeen");
    for (auto [current, name] : {std::pair<uint32_t, const char*>{17, "Record seventeen"},
                                 {0, "Record zero"},
                                 {354, "Record zero"}}) {
        putBE32(bank, kCurrentAt, current);
        ASSERT_EQ(set(bank, true), 1);
        EXPECT_STREQ(effect->getCurrentPreset()->nameSav, name);
        EXPECT_EQ(effect->getProgramIndex(), 2);
        EXPECT_STRNE(effect->getPrograms()[17].nameSav, "Record seventeen");
    }
}

TEST_F(ChunksTest, OldChunksLeaveTheTempoSyncFieldsUnconverted) {
    struct Case {
        uint32_t version;
        int16_t timeBtn;
        int16_t expected;
    };
    // Big-endian 2 read unconverted is 0x0200, which the load turns into 1.
    const Case cases[] = {{0x00010103, 2, 2}, {0x00010101, 2, 2}, {0x00010100, 2, 1},
                          {0x00010100, 0x0200, 2}, {0, 2, 1}};
    for (const Case& c : cases) {
        Bytes chunk = get(true);
        ZrnPreset p = recordOf(chunk, 0);
        p.timeBtn[3] = c.timeBtn;
        p.TCSav[3] = 5.0f;
        putRecord(chunk, 0, p);
        putBE32(chunk, kVersionAt, c.version);
        ASSERT_EQ(set(chunk, true), 1);
        EXPECT_EQ(effect->getCurrentPreset()->timeBtn[3], c.expected) << std::hex << c.version;
        // After every load TCSav[3] reads -1, whatever was stored.
        EXPECT_EQ(effect->getCurrentPreset()->TCSav[3], -1.0f);
    }
}

TEST_F(ChunksTest, RecordsOfAnotherSizeAreLaidRecordByRecord) {
    ASSERT_EQ(effect->switchProgram(300), 1);
    const Bytes bank = get(false);
    struct Case {
        uint32_t stride;
        size_t count;
        size_t bytes;  // received bytes; 0: every record whole
    };
    // A record gives the fields that lie wholly within its stored bytes and
    // within the received bytes; wide records that pass the length test may
    // still run past the end, and the chunk is taken all the same.
    const Case cases[] = {
        {1000, 2, 0},
        {2440, 2, 0},                                  // the name cut by the record end
        {2600, 2, 0},
        {4000, 2, kChunkHeaderSize + 4000 + 1002},     // TC[1] cut by the chunk end
        {5000, 3, kChunkHeaderSize + 3 * 2500},        // the third record begins beyond it
    };
    for (const Case& c : cases) {
        // Records of the chunk's own size; the source records differ from
        // the bank's in freq (offset 384), TC (996 and 1000) and nameSav (2436).
        Bytes chunk(bank.begin(), bank.begin() + kChunkHeaderSize);
        // Count and stride are written so that setChunk walks the records by the chunk's stride
        // rather than by the native record size.
        putBE32(chunk, kCountAt, static_cast<uint32_t>(c.count));
        putBE32(chunk, kRecordSizeAt, c.stride);
        for (size_t k = 0; k < c.count; ++k) {
            ZrnPreset p = recordOf(bank, k);
            p.freq[0] = 1234.5f;
            p.TC[0] = 11.0f;
            p.TC[1] = 22.0f;
            std::strcpy(p.nameSav, "Short");
            swapPresetByteOrder(reinterpret_cast<unsigned char*>(&p), true);
            const auto* raw = reinterpret_cast<const unsigned char*>(&p);
            // Copies at most one stride of the record, then pads to the stride with 0xAA, so wide
            // strides carry filler past sizeof(ZrnPreset) that must not reach any field.
            chunk.insert(chunk.end(), raw, raw + std::min<size_t>(c.stride, sizeof p));
            chunk.resize(kChunkHeaderSize + (k + 1) * c.stride, 0xAA);
        }
        if (c.bytes != 0) chunk.resize(c.bytes);
        const ZrnPreset before[3] = {effect->getPrograms()[0], effect->getPrograms()[1],
                                     effect->getPrograms()[2]};
        ASSERT_EQ(set(chunk, false), 1) << c.stride << " " << c.bytes;
        for (size_t k = 1; k < 3; ++k) {
            const size_t at = kChunkHeaderSize + k * c.stride;
            // Bytes of record k that lie within its stride, the native record and the received
            // chunk. For stride 4000 with 44 + 4000 + 1002 bytes, record 1 starts at 4044 and gets
            // min(4000, record size, 1002) = 1002.
            const size_t arrived = k >= c.count || at >= chunk.size()
                                       ? 0
                                       : std::min({size_t{c.stride}, sizeof(ZrnPreset), chunk.size() - at});
            const ZrnPreset& after = effect->getPrograms()[k];
            const ZrnPreset& old = before[k];
            const std::string what = "record " + std::to_string(k) + " of stride " +
                                     std::to_string(c.stride) + ", " + std::to_string(arrived) + " bytes";
            // A field is taken only when its end lies within the bytes that arrived. freq[0] at
            // 384 needs 388, TC[0] needs 1000 and TC[1] needs 1004, so 1002 bytes bring the first
            // two and leave TC[1] as it was.
            EXPECT_EQ(after.freq[0], arrived >= 388 ? 1234.5f : old.freq[0]) << what;
            EXPECT_EQ(after.TC[0], arrived >= 1000 ? 11.0f : old.TC[0]) << what;
            EXPECT_EQ(bitsOf(after.TC[1]), arrived >= 1004 ? bitsOf(22.0f) : bitsOf(old.TC[1])) << what;
            // nameSav runs to the end of the record, so a name comes only with a whole record.
            EXPECT_STREQ(after.nameSav, arrived >= sizeof(ZrnPreset) ? "Short" : old.nameSav) << what;
        }
        // Reloads the saved bank so the next stride starts from the same programs.
        ASSERT_EQ(set(bank, false), 1);
    }
}

TEST_F(ChunksTest, TextFieldsFromAChunkAreTerminated) {
    Bytes chunk = get(true);
    ZrnPreset p = recordOf(chunk, 0);
    // Every text field is filled to its last byte with no terminator; the load keeps all but the
    // last byte and ends the text there.
    std::memset(p.nameSav, 'N', sizeof p.nameSav);
    std::memset(p.categorySav, 'C', sizeof p.categorySav);
    std::memset(p.panel.kCommentS, 'M', sizeof p.panel.kCommentS);
    std::memset(p.panel.kDescS, 'D', sizeof p.panel.kDescS);
    putRecord(chunk, 0, p);
    ASSERT_EQ(set(chunk, true), 1);
    const ZrnPreset& live = *effect->getCurrentPreset();
    EXPECT_EQ(std::string(live.nameSav), std::string(63, 'N'));
    EXPECT_EQ(std::string(live.categorySav), std::string(31, 'C'));
    EXPECT_EQ(std::string(live.panel.kCommentS), std::string(159, 'M'));
    for (const auto& caption : live.panel.kDescS) EXPECT_EQ(std::string(caption), std::string(31, 'D'));
}

TEST_F(ChunksTest, TheLearnTableComesBackAsTheChunkCarriesIt) {
    struct Case {
        const char* what;
        uint32_t learnCount;
        std::vector<unsigned char> bytes;  // from offset 28
        std::vector<unsigned char> controllers, channels;  // expected, sliders 0..6
    };
    const std::vector<unsigned char> prior = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<unsigned char> priorChannels = {9, 9, 9, 9, 9, 9, 9};
    const Case cases[] = {
        {"seven", 7, {10, 11, 12, 13, 14, 15, 16, 0, 1, 2, 3, 4, 5, 15},
         {10, 11, 12, 13, 14, 15, 16}, {0, 1, 2, 3, 4, 5, 15}},
        {"three", 3, {20, 21, 22, 4, 5, 6},
         {20, 21, 22, 4, 5, 6, 7}, {4, 5, 6, 9, 9, 9, 9}},
        {"none", 0, {}, prior, priorChannels},
        {"out of range", 7, {128, 255, 123, 127, 0, 1, 2, 3, 16, 3, 200, 15, 0, 0},
         {123, 123, 123, 127, 0, 1, 2}, {0, 0, 3, 0, 15, 0, 0}},
    };
    for (const Case& c : cases) {
        // Start from the prior bindings.
        Bytes setup = get(true);
        for (int s = 0; s < 7; ++s) {
            // Controllers sit at kLearnAt + s and channels seven bytes later.
            setup[kLearnAt + s] = prior[s];
            setup[kLearnAt + 7 + s] = priorChannels[s];
        }
        ASSERT_EQ(set(setup, true), 1);

        Bytes chunk = get(true);
        putBE32(chunk, kLearnCountAt, c.learnCount);
        // With count 3 the three channel bytes follow the three controllers directly, and sliders
        // 3 to 6 keep their prior bindings. In the out-of-range case, controller 128 or 255 resets
        // its entry to 123 on channel 0, and channel 16 or 200 becomes 0.
        std::copy(c.bytes.begin(), c.bytes.end(), chunk.begin() + kLearnAt);
        ASSERT_EQ(set(chunk, true), 1) << c.what;
        const Bytes saved = get(true);
        EXPECT_EQ(Bytes(saved.begin() + kLearnAt, saved.begin() + kLearnAt + 7), c.controllers) << c.what;
        EXPECT_EQ(Bytes(saved.begin() + kLearnAt + 7, saved.begin() + kLearnAt + 14), c.channels) << c.what;
        EXPECT_EQ(getBE32(saved, kLearnCountAt), 7u);
    }
}

TEST_F(ChunksTest, LearnBytesOutsideTheChunkAreNotRead) {
    // A header-only chunk with no records: only the entries whose two bytes
    // arrived are taken.
    Bytes chunk = get(true);
    // Header size 28 with no records: the learn bytes are all that arrive beyond the fixed fields.
    putBE32(chunk, kHeaderSizeAt, 28);
    putBE32(chunk, kCountAt, 0);
    for (int s = 0; s < 7; ++s) chunk[kLearnAt + s] = static_cast<unsigned char>(40 + s);
    for (int s = 0; s < 7; ++s) chunk[kLearnAt + 7 + s] = 2;
    // 40 bytes end at offset 39. Controllers at 28 to 34 all arrive, but the channels at 35 to 41
    // lose their last two, so sliders 5 and 6 stay 123.
    ASSERT_EQ(set(chunk, true, 40), 1);  // channel bytes of sliders 5 and 6 missing
    const Bytes saved = get(true);
    EXPECT_EQ(Bytes(saved.begin() + kLearnAt, saved.begin() + kLearnAt + 7),
              Bytes({40, 41, 42, 43, 44, 123, 123}));

    // The count puts the channel bytes 0x7FFFFFFF past offset 28, far outside 44 bytes; slider 0
    // keeps controller 40.
    putBE32(chunk, kLearnCountAt, 0x7FFFFFFF);  // channels far beyond the chunk
    ASSERT_EQ(set(chunk, true, 44), 1);
    EXPECT_EQ(get(true)[kLearnAt], 40);
}

TEST_F(ChunksTest, SwapChunkByteOrderIsItsOwnInverse) {
    const Bytes saved = get(false);
    Bytes chunk = saved;
    // With true the saved big-endian chunk turns native in place, header and records alike; false
    // at 418 restores it byte for byte.
    effect->swapChunkByteOrder(chunk.data(), true);
    ZrnChunkHeader header;
    std::memcpy(&header, chunk.data(), sizeof header);
    EXPECT_EQ(header.magic, kZarnetUniqueID);
    EXPECT_EQ(header.recordCount, 354);
    ZrnPreset first;
    std::memcpy(&first, chunk.data() + kChunkHeaderSize, sizeof first);
    EXPECT_EQ(std::memcmp(&first, &effect->getPrograms()[0], sizeof first), 0);
    effect->swapChunkByteOrder(chunk.data(), false);
    EXPECT_EQ(chunk, saved);
}

}  // namespace

// A program starts the same however it is chosen: before the host resumes
// the effect, after it, or restored as the current program of a bank chunk
// (whose save applied the sliders, marking the linked delay rows changed).
// Long blocks show it: the first block reaches past a delay row's time, and
// a line that starts with a crossfade rounds differently from a plain read.
TEST(ChunkPrograms, AProgramStartsAlikeChosenBeforeOrAfterResumeOrFromABankChunk) {
    constexpr VstInt32 kBlock = 1024;
    std::vector<float> left(kBlock), right(kBlock);
    for (VstInt32 i = 0; i < kBlock; ++i) {
        left[static_cast<size_t>(i)] = 0.5f * std::sin(0.031f * static_cast<float>(i));
        right[static_cast<size_t>(i)] = 0.4f * std::sin(0.017f * static_cast<float>(i) + 1.0f);
    }
    // Renders one block and appends the right channel to the left, so one comparison covers both.
    const auto firstBlock = [&](AZrn& effect) {
        std::vector<float> outL(kBlock), outR(kBlock);
        renderBlock(effect, left.data(), right.data(), outL.data(), outR.data(), kBlock);
        outL.insert(outL.end(), outR.begin(), outR.end());
        return outL;
    };
    // Compares bits, so any difference in rounding or sign fails.
    const auto sameBits = [](const std::vector<float>& a, const std::vector<float>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    };
    // 0 and 4: a linked delay row shorter than the block; 1: delay rows swept
    // by an LFO, which differ from the first sample on.
    for (const VstInt32 program : {0, 1, 4}) {
        SCOPED_TRACE(program);
        // Fresh host state for each program, so that counters and settings from the last program
        // don't carry over.
        testHost() = TestHostState{};
        auto chosenFirst = std::make_unique<AZrn>(testHostCallback);
        chosenFirst->dispatcher(effSetSampleRate, 0, 0, nullptr, 44100.0f);
        chosenFirst->dispatcher(effSetBlockSize, 0, kBlock, nullptr, 0.0f);
        // Chosen before effMainsChanged turns the effect on; this rendering is the reference for
        // the other two.
        chosenFirst->setProgram(program);
        chosenFirst->dispatcher(effMainsChanged, 0, 1, nullptr, 0.0f);
        const std::vector<float> expected = firstBlock(*chosenFirst);

        auto chosenAfter = makeTestEffect(44100.0f, kBlock);
        chosenAfter->setProgram(program);
        EXPECT_TRUE(sameBits(firstBlock(*chosenAfter), expected)) << "chosen after resume";

        auto restored = makeTestEffect(44100.0f, kBlock);
        // A host that sets its controls before saving: the sliders are then
        // applied by the save.
        for (VstInt32 i = 0; i < restored->getAeffect()->numParams; ++i)
            restored->setParameter(i, restored->getParameter(i));
        void* data = nullptr;
        const VstInt32 size = restored->getChunk(&data, false);
        ASSERT_EQ(size, kBankChunkSize);
        std::vector<unsigned char> bank(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        // Writes the program index big-endian into currentProgram byte by byte; program 4 gives 0,
        // 0, 0, 4.
        const uint32_t current = static_cast<uint32_t>(program);
        for (int b = 0; b < 4; ++b)
            bank[offsetof(ZrnChunkHeader, currentProgram) + static_cast<size_t>(b)] =
                static_cast<unsigned char>(current >> (24 - 8 * b));
        // The bank chunk restores the program as the current one; its first block must match the
        // reference bit for bit.
        ASSERT_EQ(restored->setChunk(bank.data(), size, false), 1);
        EXPECT_TRUE(sameBits(firstBlock(*restored), expected)) << "restored from a bank chunk";
    }
}
