// A finished print file while its generator lives. The caller may ask for
// it as often as it likes and gets a fresh copy each time, which it holds
// beside what the generator keeps; a large file is therefore kept in an
// unlinked temporary file (in the page cache, not in the process) and read
// back into each copy. A small file, or one the temporary folder cannot
// take, is kept in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "members/talvex-common/src/erroror.h"

namespace talvex {

class KeptPrintFile {
public:
    // Files of at least this many bytes go to a temporary file.
    static constexpr uint64_t kKeptOnDiskFrom = uint64_t(4) << 20;

    KeptPrintFile() = default;
    explicit KeptPrintFile(std::vector<uint8_t> bytes);

    uint64_t size() const { return size_; }
    bool on_disk() const { return file_ != nullptr; }
    // The whole file into `out` (room for size() bytes); false when it could
    // not be read back.
    bool copy_to(uint8_t* out) const;
    ErrorOr<std::vector<uint8_t>> bytes() const;

private:
    struct Descriptor {
        int fd = -1;
        ~Descriptor();
    };
    static int open_temporary();

    std::vector<uint8_t> bytes_;
    // Shared by the outcome's copies; closed with the last.
    std::shared_ptr<const Descriptor> file_;
    uint64_t size_ = 0;
};

} // namespace talvex
