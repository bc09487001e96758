// The settings-chunk body codec: byte layout, sizes, reading with its
// guards, and the wrap-around name search.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "host/core/DAEError.h"
#include "host/effect/ChunkDataParser.h"

namespace {

using protools::SFicPlugInChunk;
using Bytes = std::vector<unsigned char>;

// Every chunk starts with a 56-byte header; the helpers below put only the size field at offset 0
// and the version at offset 4, leaving the rest zero.
constexpr size_t kHeader = 56;

// A chunk of exactly `size` bytes (header included) whose header says
// `sizeField`, with `body` after the header; `size` 0 means header + body.
Bytes chunkOf(const Bytes& body, int32_t sizeField, int32_t version = 0x00050001) {
    // The buffer is always header plus body, whatever `sizeField` says, so a test can make the
    // header claim more or fewer bytes than the buffer really holds.
    Bytes chunk(kHeader + body.size(), 0);
    std::memcpy(chunk.data(), &sizeField, 4);
    std::memcpy(chunk.data() + 4, &version, 4);
    std::memcpy(chunk.data() + kHeader, body.data(), body.size());
    return chunk;
}

// The usual case: a header whose size field matches the real length.
Bytes chunkOf(const Bytes& body) {
    return chunkOf(body, static_cast<int32_t>(kHeader + body.size()));
}

const SFicPlugInChunk* asChunk(const Bytes& bytes) {
    return reinterpret_cast<const SFicPlugInChunk*>(bytes.data());
}

// The body `parser` writes, checking the size it reports and writes.
Bytes writtenBody(ChunkDataParser& parser) {
    // Eight extra bytes filled with 0xAA act as a guard: WriteChunk must write its size field and
    // body but leave header bytes 4 to 55 and everything past the reported size untouched, and
    // GetChunkSize must equal GetDataSize plus the 56-byte header.
    Bytes chunk(static_cast<size_t>(parser.GetChunkSize()) + 8, 0xAA);
    EXPECT_EQ(parser.WriteChunk(reinterpret_cast<SFicPlugInChunk*>(chunk.data())), 0);
    int32_t size = 0;
    std::memcpy(&size, chunk.data(), 4);
    EXPECT_EQ(size, parser.GetChunkSize());
    EXPECT_EQ(size, parser.GetDataSize() + 56);
    for (size_t i = static_cast<size_t>(size); i < chunk.size(); ++i) EXPECT_EQ(chunk[i], 0xAA) << "past the chunk";
    for (size_t i = 4; i < kHeader; ++i) EXPECT_EQ(chunk[i], 0xAA) << "header byte " << i << " touched";
    return Bytes(chunk.begin() + kHeader, chunk.begin() + size);
}

// Every body starts with this four-byte marker, so an empty parser reports a data size of 4 and a
// chunk size of 60.
const Bytes kMarker = {1, 1, 1, 1};

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ChunkDataParser, WritesEntriesInTheirByteLayout) {
    ChunkDataParser empty;
    EXPECT_EQ(empty.GetDataSize(), 4);
    EXPECT_EQ(empty.GetChunkSize(), 60);
    EXPECT_EQ(writtenBody(empty), kMarker);

    const struct {
        const char* name;
        bool isDouble;
        double d;
        int32_t l;
        Bytes entry;
    } cases[] = {
        {"", true, 0.5, 0, {0x64, 0x5F, 0, 0, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {"bypa", false, 0, 1, {0x6C, 0x5F, 0x62, 0x79, 0x70, 0x61, 0, 0, 0, 0, 0, 1}},
        {"x", false, 0, -2, {0x6C, 0x5F, 0x78, 0, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"ab", true, -0.0, 0, {0x64, 0x5F, 0x61, 0x62, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Each case writes one entry after the marker. An entry is a two-byte tag, then the name and
    // its zero, padded to a multiple of four, then the value: 8 bytes for a double, 4 for a long.
    for (const auto& c : cases) {
        ChunkDataParser parser;
        if (c.isDouble) {
            parser.AddDouble(c.name, c.d);
        } else {
            parser.AddLong(c.name, c.l);
        }
        EXPECT_EQ(writtenBody(parser), kMarker + c.entry) << c.name;
    }

    ChunkDataParser seven;
    // Seven doubles with empty names take 12 bytes each (tag and zero padded to 4, then 8), so the
    // data size is 4 + 7 × 12 = 88 and the chunk size is 88 + 56 = 144.
    for (int i = 0; i < 7; ++i) seven.AddDouble("", i);
    EXPECT_EQ(seven.GetDataSize(), 88);
    EXPECT_EQ(seven.GetChunkSize(), 144);
    EXPECT_EQ(writtenBody(seven).size(), 88u);

    // A null destination makes WriteChunk return -333, while a null name makes AddLong throw; the
    // failed add leaves the count at 7.
    EXPECT_EQ(seven.WriteChunk(nullptr), -333);
    EXPECT_THROW(seven.AddLong(nullptr, 1), CDAEError);
    EXPECT_EQ(seven.Count(), 7);
}

// Names longer than 252 characters are cut to 252, the longest name the reader accepts: the tag
// (2), the name (252) and its zero (1) fill a 255-byte window. The cut name therefore reads back.
TEST(ChunkDataParser, NamesAreCutToWhatAReaderTakes) {
    ChunkDataParser parser;
    const std::string longName(300, 'n');
    parser.AddLong(longName.c_str(), 5);
    parser.AddDouble(std::string(252, 'm').c_str(), 1.5);
    EXPECT_EQ(parser.NameAt(0), longName.substr(0, 252));
    const Bytes body = writtenBody(parser);
    ChunkDataParser reader;
    reader.ParseChunk(asChunk(chunkOf(body)));
    ASSERT_EQ(reader.Count(), 2);
    int32_t l = 0;
    double d = 0;
    EXPECT_TRUE(reader.GetLong(longName.substr(0, 252).c_str(), &l));
    EXPECT_EQ(l, 5);
    EXPECT_TRUE(reader.GetDouble(std::string(252, 'm').c_str(), &d));
    EXPECT_EQ(d, 1.5);
}

TEST(ChunkDataParser, ReadsBackWhatItWrote) {
    ChunkDataParser writer;
    writer.AddLong("bypa", 1);
    writer.AddDouble("Gain", 0.25);
    writer.AddDouble("Gain", -1e300);
    writer.AddLong("bypa", INT32_MIN);
    writer.AddDouble("three", std::bit_cast<double>(uint64_t{0x7FF8000000000123}));
    // The version 77 goes into the header through chunkOf, and the reader must report it.
    const Bytes chunk = chunkOf(writtenBody(writer), 56 + writer.GetDataSize(), 77);

    ChunkDataParser reader;
    reader.ParseChunk(asChunk(chunk));
    EXPECT_EQ(reader.Version(), 77);
    // Duplicate names stay as separate entries, so all five are kept.
    ASSERT_EQ(reader.Count(), 5);
    int32_t l = 0;
    double d = 0;
    // Lookups of the same name return successive entries, because each search starts after the
    // last hit. "bypa" is found at 0, "Gain" at 1 and then 2, and "bypa" again at 3.
    EXPECT_TRUE(reader.GetLong("bypa", &l));
    EXPECT_EQ(l, 1);
    EXPECT_TRUE(reader.GetDouble("Gain", &d));
    EXPECT_EQ(d, 0.25);
    EXPECT_TRUE(reader.GetDouble("Gain", &d));
    EXPECT_EQ(d, -1e300);
    EXPECT_TRUE(reader.GetLong("bypa", &l));
    EXPECT_EQ(l, INT32_MIN);
    // A long read from a chunk keeps its 32-bit pattern in the low half of the value slot:
    // INT32_MIN shows as 0x80000000 with the high half zero.
    EXPECT_EQ(reader.ValueAt(3), 0x80000000u) << "a long read from a chunk fills the low half only";
    EXPECT_TRUE(reader.GetDouble("three", &d));
    EXPECT_EQ(std::bit_cast<uint64_t>(d), uint64_t{0x7FF8000000000123}) << "a NaN's payload survives";

    // A double asked for as a long, and a name that is not there.
    l = 42;
    // A failed lookup leaves `l` unchanged. "Gain" fails because it names a double; "gain" fails
    // because matching is case-sensitive.
    EXPECT_FALSE(reader.GetLong("Gain", &l));
    EXPECT_FALSE(reader.GetLong("gain", &l));
    EXPECT_EQ(l, 42);
}

TEST(ChunkDataParser, FloatAndShortEntriesSurviveAWrite) {
    // Float and short entries are only carried, not converted: the parsed body must be written
    // back byte for byte, NaN bits included. Sizes: the float entry is 8 + 4, the short entry is 4
    // + 2 plus 2 bytes of padding, and the long entry is 4 + 4.
    const Bytes body = kMarker + Bytes{'f', '_', 'v', 'o', 'l', 0, 0, 0, 0x7F, 0x80, 0x00, 0x01}  // a signalling NaN
                       + Bytes{'s', '_', 0, 0, 0xFF, 0xFE, 0, 0}
                       + Bytes{'l', '_', 'n', 0, 0xFF, 0xFF, 0xFF, 0xFE};
    ChunkDataParser parser;
    parser.ParseChunk(asChunk(chunkOf(body)));
    ASSERT_EQ(parser.Count(), 3);
    EXPECT_EQ(parser.KindAt(0), kChunkValueFloat);
    EXPECT_EQ(parser.KindAt(1), kChunkValueShort);
    // The 16-bit value is widened with zeros, not sign-extended.
    EXPECT_EQ(parser.ValueAt(1), 0xFFFEu) << "a short is widened with zeros";
    int32_t l = 0;
    EXPECT_TRUE(parser.GetLong("n", &l));
    EXPECT_EQ(l, -2);
    // The empty name belongs to the short entry (index 1), and GetLong accepts only long entries.
    EXPECT_FALSE(parser.GetLong("", &l)) << "a short is not a long";
    EXPECT_EQ(writtenBody(parser), body);
}

TEST(ChunkDataParser, ReadsNothingOutsideTheBody) {
    const Bytes one = Bytes{'l', '_', 'a', 0, 0, 0, 0, 9};
    const Bytes two = one + Bytes{'d', '_', 'b', 0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* what;
        Bytes body;
        int32_t sizeField;  // -1: the real size
        int32_t entries;
    } cases[] = {
        {"marker only", kMarker, -1, 0},
        {"size 60 with an entry behind it", kMarker + one, 60, 0},
        {"size below the header", kMarker + one, 12, 0},
        {"negative size", kMarker + one, INT32_MIN, 0},
        {"wrong marker", Bytes{1, 1, 1, 0} + one, -1, 0},
        {"two entries", kMarker + two, -1, 2},
        {"second value cut by the end", kMarker + two, 56 + 4 + 8 + 11, 1},
        {"second name without its zero", kMarker + one + Bytes{'d', '_', 'b', 'c'}, -1, 1},
        {"tag of one character", kMarker + one + Bytes{'d', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, 1},
        {"empty tag", kMarker + one + Bytes{0, 0, 0, 0, 0, 0, 0, 0}, -1, 1},
        {"unknown tag", kMarker + one + Bytes{'q', '_', 0, 0, 0, 0, 0, 0}, -1, 1},
        {"short's slot cut short", kMarker + one + Bytes{'s', '_', 0, 0, 0, 1}, -1, 1},
        {"trailing bytes", kMarker + one + Bytes{0, 0}, -1, 1},
        {"second tag character unchecked", kMarker + Bytes{'l', 'x', 'a', 0, 0, 0, 0, 3}, -1, 1},
    };
    for (const auto& c : cases) {
        // -1 in a case stands for the real size, header plus body.
        const int32_t sizeField = c.sizeField == -1 ? static_cast<int32_t>(kHeader + c.body.size()) : c.sizeField;
        // The buffer ends where the header's size says (or at the real end,
        // whichever is first), so a read beyond it is out of bounds.
        Bytes chunk = chunkOf(c.body, sizeField);
        // The buffer is cut only when the size field lies between the header length and the real
        // length. For sizes 12 and INT32_MIN the buffer stays whole, and the parser must reject
        // the field on its own.
        if (sizeField >= static_cast<int32_t>(kHeader) && static_cast<size_t>(sizeField) < chunk.size()) {
            chunk.resize(static_cast<size_t>(sizeField));
        }
        ChunkDataParser parser;
        // A stale entry shows that ParseChunk drops earlier entries even when it reads none.
        parser.AddLong("stale", 1);
        parser.ParseChunk(asChunk(chunk));
        EXPECT_EQ(parser.Count(), c.entries) << c.what;
        // The version is taken from the header in every case, even when the size field is
        // rejected.
        EXPECT_EQ(parser.Version(), 0x00050001) << c.what;
        int32_t l = 0;
        EXPECT_FALSE(parser.GetLong("stale", &l)) << c.what;
    }

    // A name that fills the 255-byte window with its tag and zero is read;
    // one byte more and it is not.
    for (size_t nameLength : {252u, 253u}) {
        // 252 characters: 2 + 252 + 1 = 255 bytes, padded to 256, which fits the window. 253
        // characters: 256 bytes before padding, which is one too many, so nothing is read.
        const Bytes name(nameLength, 'n');
        Bytes entry = Bytes{'l', '_'} + name + Bytes{0};
        while (entry.size() % 4 != 0) entry.push_back(0);
        ChunkDataParser parser;
        parser.ParseChunk(asChunk(chunkOf(kMarker + entry + Bytes{0, 0, 0, 7})));
        EXPECT_EQ(parser.Count(), nameLength == 252 ? 1 : 0) << nameLength;
    }

    ChunkDataParser parser;
    // A null chunk leaves no entries and sets the version to -1.
    parser.ParseChunk(nullptr);
    EXPECT_EQ(parser.Count(), 0);
    EXPECT_EQ(parser.Version(), -1);
}

TEST(ChunkDataParser, NameSearchWrapsRound) {
    ChunkDataParser writer;
    for (int i = 0; i < 7; ++i) writer.AddDouble("", i);
    ChunkDataParser parser;
    parser.ParseChunk(asChunk(chunkOf(writtenBody(writer))));
    // All seven names are empty, so each FindName hits the entry after the last hit and wraps from
    // 6 back to 0.
    for (int32_t expected : {0, 1, 2, 3, 4, 5, 6, 0, 1}) {
        EXPECT_EQ(parser.FindName(""), expected);
        EXPECT_EQ(parser.LastHit(), expected);
    }
    double d = -1;
    // Clear empties the entries and resets the last hit to -1, so the next GetDouble fails and
    // leaves `d` as it was.
    parser.Clear();
    EXPECT_EQ(parser.LastHit(), -1);
    EXPECT_FALSE(parser.GetDouble("", &d));
    EXPECT_EQ(d, -1);

    ChunkDataParser five;
    for (const char* name : {"a", "b", "c", "d", "e"}) five.AddLong(name, 0);
    EXPECT_EQ(five.FindName("d"), 3);
    // The search for "b" starts after the last hit (3) and wraps: it tries 4, then 0, then finds
    // 1.
    EXPECT_EQ(five.FindName("b"), 1);
    EXPECT_EQ(five.LastHit(), 1);
    // A miss leaves the last hit where it was.
    EXPECT_EQ(five.FindName("z"), -1);
    EXPECT_EQ(five.LastHit(), 1);
    // Starting after 1, the search tries 2, 3, 4 and 0 before reaching 1 itself.
    EXPECT_EQ(five.FindName("b"), 1) << "the last hit itself is tried last";
    EXPECT_EQ(five.FindName("bb"), -1) << "names of other lengths differ";
}

}  // namespace
