/*
 * Reads the head of a file by path, either through an installed test reader or straight from the
 * file system, and reports failures as negative Mac-style codes. readFileHead checks its arguments
 * and clears the result before dispatching. readFromFileSystem opens the file, checks its type
 * with fstat and reads at most capacity bytes, mapping errno through codeOfErrno.
 */
#include "platform/mac/MacFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace mac {
namespace {

// Shared by all callers; it is atomic so that swaps and loads do not race.
std::atomic<FileHeadReader> installedReader{nullptr};

// Any errno value not listed becomes ioErr.
int32_t codeOfErrno(int e) {
    switch (e) {
    case ENOENT: return fnfErr;
    case ENOTDIR: return dirNFErr;
    case EACCES:
    case EPERM: return afpAccessDenied;
    case EISDIR:
    case ENXIO:
    case ENODEV: return notAFileErr;
    case ENAMETOOLONG:
    case ELOOP: return bdNamErr;
    case EMFILE:
    case ENFILE: return tmfoErr;
    case ENOMEM: return memFullErr;
    default: return ioErr;
    }
}

// Closes the descriptor on every return path of readFromFileSystem; a negative descriptor is never
// closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

int32_t readFromFileSystem(const char* path, unsigned char* buffer, size_t capacity,
                           FileHead* head) {
    // Non-blocking open: a pipe or device must not hold the caller up; it is
    // refused below once fstat has told what it is.
    Descriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return codeOfErrno(errno);

    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return codeOfErrno(errno);
    if (!S_ISREG(info.st_mode)) return notAFileErr;

    // A negative size is read as 0. Example: a 10-byte file with capacity 4 gives wanted 4 and
    // fileSize 10, ending with bytesRead 4 and noErr.
    const uint64_t size = info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
    const size_t wanted = size < capacity ? static_cast<size_t>(size) : capacity;
    head->fileSize = size;
    head->bytesRead = 0;

    size_t done = 0;
    while (done < wanted) {
        const ssize_t n = ::read(file.get(), buffer + done, wanted - done);
        if (n < 0) {
            // An interrupted read is retried, keeping what was already read.
            if (errno == EINTR) continue;
            head->bytesRead = done;
            return codeOfErrno(errno);
        }
        // End of file before the wanted bytes arrive, as with a file that shrank after fstat, ends
        // the loop and yields shortReadErr.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    head->bytesRead = done;
    return done < wanted ? shortReadErr : noErr;
}

}  // namespace

int32_t readFileHead(const char* path, unsigned char* buffer, size_t capacity, FileHead* head) {
    // A null buffer is accepted only together with capacity 0.
    if (path == nullptr || path[0] == '\0' || head == nullptr ||
        (buffer == nullptr && capacity > 0))
        return paramErr;
    *head = FileHead{};
    // head has just been cleared, so a test reader starts from zeroes.
    if (FileHeadReader reader = installedReader.load()) return reader(path, buffer, capacity, head);
    return readFromFileSystem(path, buffer, capacity, head);
}

const char* fileNameOf(const char* path) {
    if (path == nullptr || path[0] == '\0') return nullptr;
    const char* slash = std::strrchr(path, '/');
    // Example: "/a/b.txt" gives "b.txt", "plain" gives itself and "dir/" gives nullptr; the result
    // points into path.
    const char* name = slash ? slash + 1 : path;
    return name[0] == '\0' ? nullptr : name;
}

// Returns the previous reader in one atomic step, so two swaps never see the same previous value.
FileHeadReader setFileHeadReader(FileHeadReader reader) { return installedReader.exchange(reader); }

}  // namespace mac
