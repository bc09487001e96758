// Program and bank chunks: a 44-byte big-endian header (magic, version, header
// size, record count, record size, current program, MIDI-learn table)
// followed by whole preset records with every numeric field big-endian.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "effect/AZrn.h"
#include "effect/ChunkFormat.h"
#include "effect/RecordLock.h"
#include "effect/EditorLink.h"

namespace {

constexpr int kHeaderWords = 7;  // magic .. learnCount

uint32_t loadWord(const unsigned char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

void storeWord(unsigned char* p, uint32_t w) { std::memcpy(p, &w, 4); }

uint32_t readBigEndian32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// The text fields of a record, one entry per caption, comment and name.
struct TextField {
    size_t offset;
    size_t size;
};

const TextField kTextFields[] = {
    {offsetof(ZrnPreset, panel.kDescS[0]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kDescS[1]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kDescS[2]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kDescS[3]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kDescS[4]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kDescS[5]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kDescS[6]), kCaptionSize},
    {offsetof(ZrnPreset, panel.kCommentS), kCommentSize},
    {offsetof(ZrnPreset, categorySav), kCategoryNameSize},
    {offsetof(ZrnPreset, nameSav), kPresetNameSize},
};
static_assert(kNumSliders == 7, "one caption entry per slider");

// Lays one stored record of `storedSize` bytes (at most a whole record) over
// `dest` in native order. Fields lying wholly inside the stored bytes are
// taken (numbers converted); a field or text cut by the end of the stored
// record keeps the destination's value, and so does everything behind it.
void placeRecord(ZrnPreset* dest, const unsigned char* stored, size_t storedSize,
                 bool includeTempoSync) {
    ZrnPreset staged;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&staged);
    if (storedSize >= sizeof(ZrnPreset)) {
        std::memcpy(bytes, stored, sizeof(ZrnPreset));
        swapPresetByteOrder(bytes, includeTempoSync);
    } else {
        std::memcpy(bytes, dest, sizeof(ZrnPreset));
        std::memcpy(bytes, stored, storedSize);
        const auto* kept = reinterpret_cast<const unsigned char*>(dest);
        swapRecordPrefix(bytes, storedSize, includeTempoSync, kept);
        for (const TextField& text : kTextFields)
            if (text.offset < storedSize && text.offset + text.size > storedSize)
                std::memcpy(bytes + text.offset, kept + text.offset, text.size);
    }
    terminatePresetTexts(&staged);
    std::memcpy(dest, &staged, sizeof(ZrnPreset));
}

}  // namespace

void swapRecordPrefix(unsigned char* record, size_t size, bool includeTempoSync,
                      const unsigned char* keep) {
    const int runs = includeTempoSync ? kPresetFieldRunCount
                                      : kPresetFieldRunCount - kTempoSyncRunCount;
    for (int i = 0; i < runs; ++i) {
        const FieldRun& run = kPresetFieldRuns[i];
        for (size_t n = 0, off = run.offset; n < run.count; ++n, off += run.width) {
            unsigned char* p = record + off;
            if (off + run.width <= size) {
                if (run.width == 2) {
                    std::swap(p[0], p[1]);
                } else {
                    std::swap(p[0], p[3]);
                    std::swap(p[1], p[2]);
                }
            } else if (off < size && keep != nullptr) {
                std::memcpy(p, keep + off, run.width);
            }
        }
    }
}

void AZrn::swapChunkByteOrder(unsigned char* chunk, bool arriving) {
    if (chunk == nullptr) return;
    auto headerWord = [chunk](size_t offset) {
        return static_cast<int32_t>(loadWord(chunk + offset));
    };
    auto swapHeader = [chunk] {
        for (int w = 0; w < kHeaderWords; ++w)
            storeWord(chunk + 4 * w, __builtin_bswap32(loadWord(chunk + 4 * w)));
    };
    if (arriving) swapHeader();
    const int32_t version = headerWord(offsetof(ZrnChunkHeader, version));
    const uint32_t headerSize = static_cast<uint32_t>(headerWord(offsetof(ZrnChunkHeader, headerSize)));
    const int32_t recordCount = headerWord(offsetof(ZrnChunkHeader, recordCount));
    const uint32_t recordSize = static_cast<uint32_t>(headerWord(offsetof(ZrnChunkHeader, recordSize)));
    if (!arriving) swapHeader();

    // The chunk holds what its header announces; at most a bank of whole
    // records is converted whatever the header says.
    if (headerSize > static_cast<uint32_t>(kChunkHeaderSize) || recordCount <= 0) return;
    const int32_t count = recordCount < kNumPrograms ? recordCount : kNumPrograms;
    const size_t stored = recordSize < sizeof(ZrnPreset) ? recordSize : sizeof(ZrnPreset);
    const bool tempoSync = version > kLastChunkVersionWithoutTempoSync;
    for (int32_t k = 0; k < count; ++k) {
        unsigned char* record = chunk + headerSize + static_cast<uint64_t>(k) * recordSize;
        if (stored == sizeof(ZrnPreset))
            swapPresetByteOrder(record, tempoSync);
        else
            swapRecordPrefix(record, stored, tempoSync, nullptr);
    }
}

VstInt32 AZrn::getChunk(void** data, bool isPreset) {
    // The record is copied whole: nothing may change it meanwhile, and slider
    // moves not yet applied by the audio thread are applied here first.
    RecordLock hold(*this);
    // No chunk can be built: the host is answered 1, never 0, and nothing is
    // written.
    if (data == nullptr || chunkBuffer == nullptr || chunkHeader == nullptr ||
        programs == nullptr || currentPreset == nullptr)
        return 1;
    applyDirtySliders();

    ZrnChunkHeader header = {};
    header.magic = chunkHeader->magic;
    header.version = chunkHeader->version;
    header.headerSize = chunkHeader->headerSize;
    header.recordSize = chunkHeader->recordSize;
    header.learnCount = chunkHeader->learnCount;
    loadLearnTable(header.learnCC, header.learnChannel);
    header.randomByte = static_cast<uint8_t>(random.next31() & 0xB7);
    header.reserved = 0;

    int32_t size;
    if (isPreset) {
        currentPreset->version = kPresetVersion;
        header.recordCount = 1;
        header.currentProgram = 0;
        std::memcpy(chunkBuffer.get() + kChunkHeaderSize, currentPreset, sizeof(ZrnPreset));
        size = programChunkSize;
    } else {
        for (int32_t i = 0; i < kNumPrograms; ++i) programs[i].version = kPresetVersion;
        header.recordCount = kNumPrograms;
        header.currentProgram = programIndex;
        std::memcpy(chunkBuffer.get() + kChunkHeaderSize, programs.get(), kNumPrograms * sizeof(ZrnPreset));
        size = bankChunkSize;
    }
    std::memcpy(chunkBuffer.get(), &header, sizeof header);
    swapChunkByteOrder(chunkBuffer.get(), false);
    *data = chunkBuffer.get();
    return size;
}

VstInt32 AZrn::setChunk(void* data, VstInt32 byteSize, bool isPreset) {
    if (data == nullptr || byteSize <= 0) return 0;
    if (chunkHeader == nullptr || programs == nullptr) return 0;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const uint64_t size = static_cast<uint64_t>(byteSize);

    // The host's bytes are never written: the header is read into a native
    // copy and each record is staged, converted and checked on its own.
    if (size < offsetof(ZrnChunkHeader, learnCC)) return 0;
    ZrnChunkHeader header = {};
    header.magic = readBigEndian32(bytes + offsetof(ZrnChunkHeader, magic));
    header.version = static_cast<int32_t>(readBigEndian32(bytes + offsetof(ZrnChunkHeader, version)));
    header.headerSize = static_cast<int32_t>(readBigEndian32(bytes + offsetof(ZrnChunkHeader, headerSize)));
    header.recordCount = static_cast<int32_t>(readBigEndian32(bytes + offsetof(ZrnChunkHeader, recordCount)));
    header.recordSize = static_cast<int32_t>(readBigEndian32(bytes + offsetof(ZrnChunkHeader, recordSize)));
    header.currentProgram = static_cast<int32_t>(readBigEndian32(bytes + offsetof(ZrnChunkHeader, currentProgram)));
    header.learnCount = static_cast<int32_t>(readBigEndian32(bytes + offsetof(ZrnChunkHeader, learnCount)));

    if (header.magic != chunkHeader->magic) return 0;
    const uint64_t headerSize = static_cast<uint32_t>(header.headerSize);
    if (headerSize > static_cast<uint64_t>(kChunkHeaderSize)) return 0;
    if (header.recordCount < 0) return 0;

    const int32_t limit = isPreset ? 1 : kNumPrograms;
    const uint64_t count = static_cast<uint64_t>(header.recordCount < limit ? header.recordCount : limit);
    const uint64_t stride = static_cast<uint32_t>(header.recordSize);
    const uint64_t stored = stride < sizeof(ZrnPreset) ? stride : sizeof(ZrnPreset);
    if (size < headerSize + count * stored) return 0;

    uint64_t first = headerSize;
    if (isPreset && header.currentProgram > 0 && header.currentProgram < header.recordCount) {
        first = headerSize + static_cast<uint64_t>(header.currentProgram) * stride;
        if (first + stored > size) return 0;
    }

    // Records are stepped over at the chunk's own stride. Records wider than
    // a whole one can run past the received bytes although the chunk passed
    // the length test: such a record gives only the fields that arrived, and
    // a record that begins beyond the end gives nothing.
    const bool tempoSync = header.version > kLastChunkVersionWithoutTempoSync;
    {
        RecordLock held(*this);
        ZrnPreset* dest = isPreset ? currentPreset : programs.get();
        if (dest == nullptr) return 0;
        for (uint64_t k = 0; k < count; ++k) {
            const uint64_t at = first + k * stride;
            if (at >= size) break;
            const uint64_t arrived = size - at < stored ? size - at : stored;
            placeRecord(dest + k, bytes + at, static_cast<size_t>(arrived), tempoSync);
        }
        loadPreset();
    }

    // MIDI-learn table: an entry is taken when both its bytes arrived; bytes
    // outside the MIDI ranges mean no binding.
    const int64_t learnCount = header.learnCount;
    const int64_t entries = learnCount < kNumSliders ? learnCount : kNumSliders;
    const uint64_t table = offsetof(ZrnChunkHeader, learnCC);
    for (int64_t i = 0; i < entries; ++i) {
        const uint64_t ccAt = table + static_cast<uint64_t>(i);
        const uint64_t channelAt = table + static_cast<uint64_t>(learnCount + i);
        if (ccAt >= size || channelAt >= size) continue;
        const uint8_t controller = bytes[ccAt];
        const uint8_t channel = bytes[channelAt];
        if (controller > 127)
            storeLearnEntry(static_cast<int32_t>(i), kNoLearnedCC, 0);
        else
            storeLearnEntry(static_cast<int32_t>(i), controller, channel <= 15 ? channel : 0);
    }

    if (!isPreset && static_cast<uint32_t>(header.currentProgram) < static_cast<uint32_t>(kNumPrograms))
        switchProgram(header.currentProgram);

    updateTailLength();
    if (ZrnEditorLink* editor = editorLink()) editor->refreshAll();
    updateDisplay();
    return 1;
}
