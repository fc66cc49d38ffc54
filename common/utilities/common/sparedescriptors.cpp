#include "common/utilities/common/sparedescriptors.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <vector>

bool SpareDescriptors::available(int count)
{
    std::vector<int> taken;
    taken.reserve(size_t(count > 0 ? count : 0));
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
