// File reading as the effect's legacy import needs it: a file is named by its
// path, only its data is read (there are no other forks here), and errors come
// back as the negative File Manager-style codes the callers already report.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mac {

// Result codes. 0 is success; every failure is negative.
constexpr int32_t noErr = 0;
constexpr int32_t nsvErr = -35;            // no such volume
constexpr int32_t ioErr = -36;             // I/O error, or anything not listed
constexpr int32_t bdNamErr = -37;          // bad or too long a name
constexpr int32_t tmfoErr = -42;           // too many files open
constexpr int32_t fnfErr = -43;            // file not found
constexpr int32_t paramErr = -50;          // missing or empty path, or no buffer
constexpr int32_t memFullErr = -108;       // no memory
constexpr int32_t dirNFErr = -120;         // a folder on the path is missing
constexpr int32_t notAFileErr = -1302;     // a folder, device or pipe, not a file
constexpr int32_t shortReadErr = -2206;    // fewer bytes read than the file holds
constexpr int32_t afpAccessDenied = -5000; // no permission to read

// What readFileHead found.
struct FileHead {
    uint64_t fileSize = 0;   // size of the whole file
    size_t bytesRead = 0;    // min(fileSize, capacity) on success
};

// Reads the first min(file size, capacity) bytes of the regular file at
// `path` into `buffer`; the file's size comes from the open file itself, so a
// file of any length costs at most `capacity` bytes of reading. Bytes of
// `buffer` beyond those read are left as they are. Pipes, devices and folders
// are refused with notAFileErr without waiting on them. Returns noErr,
// shortReadErr when the file ended early, or the code of the failure.
int32_t readFileHead(const char* path, unsigned char* buffer, size_t capacity, FileHead* head);

// The last component of `path` (the file's own name), or nullptr when the
// path is null, empty or ends in a separator.
const char* fileNameOf(const char* path);

// Test double: while a reader is installed, readFileHead hands every call to
// it instead of the file system. Returns the reader that was installed before
// (nullptr: the file system).
using FileHeadReader = int32_t (*)(const char* path, unsigned char* buffer, size_t capacity,
                                   FileHead* head);
FileHeadReader setFileHeadReader(FileHeadReader reader);

}  // namespace mac
