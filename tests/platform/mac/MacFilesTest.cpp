/*
 * Tests readFileHead, which copies up to a given number of bytes from the start of a regular file
 * and reports the file's size and the bytes read in a FileHead. Failures return error codes rather
 * than throwing. It also tests fileNameOf and setFileHeadReader, which installs a function that
 * readFileHead calls in place of the file system until it is removed. TempDir makes a unique
 * directory under /tmp and deletes it recursively when destroyed.
 */
#include "platform/mac/MacFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct TempDir {
    TempDir() {
        char pattern[] = "/tmp/zarnet-mac-XXXXXX";
        path = mkdtemp(pattern);
    }
    // Recursive removal also clears the chmod 0 file, since deletion depends on the directory's
    // permissions.
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(const std::string& name, const std::string& bytes) const {
        const std::string p = path + "/" + name;
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
        return p;
    }
    std::string path;
};

TEST(MacFiles, ReadsTheHeadOfAFile) {
    TempDir dir;
    const std::string p = dir.file("small", "0123456789");
    unsigned char buf[16];
    // The 0xEE fill shows that no byte past bytesRead is written.
    std::memset(buf, 0xEE, sizeof buf);
    mac::FileHead head;
    EXPECT_EQ(mac::readFileHead(p.c_str(), buf, 4, &head), mac::noErr);
    EXPECT_EQ(head.fileSize, 10u);
    EXPECT_EQ(head.bytesRead, 4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 4), "0123");
    EXPECT_EQ(buf[4], 0xEE);

    EXPECT_EQ(mac::readFileHead(p.c_str(), buf, sizeof buf, &head), mac::noErr);
    // With capacity 16 and a 10-byte file, only 10 bytes are read.
    EXPECT_EQ(head.bytesRead, 10u);
    EXPECT_EQ(buf[10], 0xEE);
}

TEST(MacFiles, AHugeFileCostsOnlyTheBytesAskedFor) {
    TempDir dir;
    const std::string p = dir.file("huge", "ab");
    // 2^33 + 5 bytes; truncate extends the file as a hole, so the size needs 64 bits while the
    // read touches only 8 bytes.
    const off_t size = (off_t{1} << 33) + 5;  // 8 GiB, sparse
    ASSERT_EQ(::truncate(p.c_str(), size), 0);
    unsigned char buf[8] = {};
    mac::FileHead head;
    EXPECT_EQ(mac::readFileHead(p.c_str(), buf, sizeof buf, &head), mac::noErr);
    EXPECT_EQ(head.fileSize, static_cast<uint64_t>(size));
    EXPECT_EQ(head.bytesRead, sizeof buf);
    EXPECT_EQ(buf[0], 'a');
    // Bytes past the written "ab" come from the hole and read as zero.
    EXPECT_EQ(buf[2], 0);
}

TEST(MacFiles, ReportsFailuresAsCodes) {
    TempDir dir;
    const std::string plain = dir.file("plain", "x");
    const std::string fifo = dir.path + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        int32_t code;
    };
    // Missing file, a path through a regular file, a directory, a FIFO, a device, a 300-character
    // name and an empty path each map to their own code.
    const Case cases[] = {
        {dir.path + "/missing", mac::fnfErr},
        {plain + "/below", mac::dirNFErr},
        {dir.path, mac::notAFileErr},
        {fifo, mac::notAFileErr},  // refused at once, no writer needed
        {"/dev/null", mac::notAFileErr},
        {dir.path + "/" + std::string(300, 'n'), mac::bdNamErr},
        {"", mac::paramErr},
    };
    unsigned char buf[4];
    for (const Case& c : cases) {
        mac::FileHead head;
        EXPECT_EQ(mac::readFileHead(c.path.c_str(), buf, sizeof buf, &head), c.code) << c.path;
    }
    mac::FileHead head;
    EXPECT_EQ(mac::readFileHead(nullptr, buf, sizeof buf, &head), mac::paramErr);
    EXPECT_EQ(mac::readFileHead(plain.c_str(), buf, sizeof buf, nullptr), mac::paramErr);
    // Root ignores permission bits, so the access-denied case runs only for other users.
    if (::geteuid() != 0) {
        const std::string locked = dir.file("locked", "x");
        ::chmod(locked.c_str(), 0);
        EXPECT_EQ(mac::readFileHead(locked.c_str(), buf, sizeof buf, &head), mac::afpAccessDenied);
    }
}

TEST(MacFiles, TheFileNameIsTheLastComponent) {
    EXPECT_STREQ(mac::fileNameOf("/a/b/Warm Pad.zrn"), "Warm Pad.zrn");
    EXPECT_STREQ(mac::fileNameOf("alone"), "alone");
    // A trailing slash leaves no last component, so the result is null.
    EXPECT_EQ(mac::fileNameOf("/a/b/"), nullptr);
    EXPECT_EQ(mac::fileNameOf(""), nullptr);
    EXPECT_EQ(mac::fileNameOf(nullptr), nullptr);
}

// Reports a size of 1000, copies at most 3 bytes of "abc" and fails only for the path "short".
int32_t scriptedReader(const char* path, unsigned char* buffer, size_t capacity,
                       mac::FileHead* head) {
    head->fileSize = 1000;
    head->bytesRead = capacity < 3 ? capacity : 3;
    std::memcpy(buffer, "abc", head->bytesRead);
    return std::string(path) == "short" ? mac::shortReadErr : mac::noErr;
}

TEST(MacFiles, AnInstalledReaderStandsInForTheFileSystem) {
    // Installing returns the previous reader, null when none was set.
    EXPECT_EQ(mac::setFileHeadReader(scriptedReader), nullptr);
    unsigned char buf[8] = {};
    mac::FileHead head;
    EXPECT_EQ(mac::readFileHead("short", buf, sizeof buf, &head), mac::shortReadErr);
    // The installed reader answers for any path, so a nonexistent one succeeds.
    EXPECT_EQ(mac::readFileHead("/no/such/file", buf, sizeof buf, &head), mac::noErr);
    EXPECT_EQ(head.fileSize, 1000u);
    EXPECT_EQ(buf[2], 'c');
    // Removing the reader returns it, and the real file system answers again with fnfErr.
    EXPECT_EQ(mac::setFileHeadReader(nullptr), scriptedReader);
    EXPECT_EQ(mac::readFileHead("/no/such/file", buf, sizeof buf, &head), mac::fnfErr);
}

}  // namespace
