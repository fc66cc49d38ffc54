#include "common/utilities/common/sparedescriptors.h"

#include <algorithm>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace {

// Takes `count` descriptors and gives them back at once: for a moment the
// process has that many fewer, and another thread that opens one then may
// find none.
bool takeAndGiveBack(int count)
{
    std::vector<int> taken;
    taken.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int fd = ::eventfd(0, EFD_CLOEXEC);
        if (fd < 0)
            break;
        taken.push_back(fd);
    }
    const bool enough = int(taken.size()) == count;
    for (const int fd : taken)
        ::close(fd);
    return enough;
}

} // namespace

bool SpareDescriptors::available(int count)
{
    if (count <= 0)
        return true;
    // The free numbers below the limit are counted without taking any: the
    // threads that ask are the ones that would otherwise take the last
    // descriptors from each other (a thread starting meanwhile makes its
    // event loop's wakeup, and one that finds no descriptor for it ends the
    // process). A number that is not open reads as invalid.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return takeAndGiveBack(count);
    const rlim_t bound = limit.rlim_cur;
    constexpr rlim_t kChunk = 1024;
    std::vector<pollfd> chunk(size_t(std::min(bound, kChunk)));
    int free = 0;
    for (rlim_t start = 0; start < bound; start += kChunk) {
        const nfds_t n = nfds_t(std::min(kChunk, bound - start));
        for (nfds_t i = 0; i < n; ++i)
            chunk[i] = pollfd{int(start + i), 0, 0};
        // Refused when the limit was lowered meanwhile below the count asked.
        if (::poll(chunk.data(), n, 0) < 0)
            return takeAndGiveBack(count);
        for (nfds_t i = 0; i < n; ++i) {
            if ((chunk[i].revents & POLLNVAL) && ++free >= count)
                return true;
        }
    }
    return false;
}
