/*
 * Stores a finished print file in a vector or in a temporary file and hands out copies of it. The
 * constructor chooses once, and from then on a set file_ tells the readers where the bytes are.
 * Reads pass their own offset, so objects that share one descriptor do not move each other's
 * position.
 */
#include "members/talvex-print-api/src/prn_generation/kept_print_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace talvex {

KeptPrintFile::Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

int KeptPrintFile::open_temporary()
{
    const char* env = std::getenv("TMPDIR");
    const std::string dir = env && *env ? env : "/tmp";
    // Unnamed where the file system allows it; else named, private and
    // unlinked at once. Either way it goes when the descriptor is closed.
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string name = dir + "/talvex-print-file-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

KeptPrintFile::KeptPrintFile(std::vector<uint8_t> bytes)
    : size_(bytes.size())
{
    // The limit is 4 << 20 = 4194304 bytes: a file of 4194303 bytes stays in memory, one of
    // 4194304 goes to disk.
    if (size_ < kKeptOnDiskFrom) {
        bytes_ = std::move(bytes);
        return;
    }
    auto file = std::make_shared<Descriptor>();
    file->fd = open_temporary();
    bool written = file->fd >= 0;
    for (uint64_t at = 0; written && at < size_;) {
        const ssize_t n = ::pwrite(file->fd, bytes.data() + at, size_ - at, off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        // A short write only advances `at`, and the loop writes the rest; zero or an error ends
        // it.
        written = n > 0;
        at += written ? uint64_t(n) : 0;
    }
    if (!written) {
        // A full or missing temporary folder: kept in memory as before.
        bytes_ = std::move(bytes);
        return;
    }
    file_ = std::move(file);
}

bool KeptPrintFile::copy_to(uint8_t* out) const
{
    if (!file_) {
        // An empty vector may have a null data pointer, which memcpy must not be given.
        if (size_)
            std::memcpy(out, bytes_.data(), size_);
        return true;
    }
    for (uint64_t at = 0; at < size_;) {
        const ssize_t n = ::pread(file_->fd, out + at, size_ - at, off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before size_ bytes; `out` is then only partly filled.
        if (n <= 0)
            return false;
        at += uint64_t(n);
    }
    return true;
}

ErrorOr<std::vector<uint8_t>> KeptPrintFile::bytes() const
{
    if (!file_)
        return bytes_;
    std::vector<uint8_t> out(size_);
    if (!copy_to(out.data()))
        return ErrorOr<std::vector<uint8_t>>::failure("Unable to get generated print file.");
    return out;
}

} // namespace talvex
