#pragma once

// Starts this test program again without the C library's per-thread caches
// of freed blocks. Blocks a thread freed and keeps at hand for its next
// allocations count as in use in the heap's figures, and swing them by a
// megabyte or more from one reading to the next; without them the heap's
// figure is what the program holds. The C library reads that setting only as
// a process starts. Returns in the started-again process (false when it could
// not be started again). With programsGetItBack, the programs this one
// starts get the setting as it was before.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace WithoutThreadCaches {

inline bool restart(char **argv, bool programsGetItBack)
{
    constexpr char kNoThreadCaches[] = "glibc.malloc.tcache_count=0";
    constexpr char kTunablesBefore[] = "TALVEX_TUNABLES_BEFORE_RESTART";
    if (!std::getenv(kTunablesBefore)) {
        const char *tunables = std::getenv("GLIBC_TUNABLES");
        const std::string before = tunables ? tunables : "";
        ::setenv(kTunablesBefore, tunables ? ("=" + before).c_str() : "-", 1);
        ::setenv("GLIBC_TUNABLES",
                 (before.empty() ? std::string(kNoThreadCaches) : before + ':' + kNoThreadCaches).c_str(), 1);
        ::execv("/proc/self/exe", argv);
        std::cerr << "Could not start this test again without the C library's thread caches: "
                  << std::strerror(errno) << std::endl;
        return false;
    }
    if (programsGetItBack) {
        if (const std::string before = std::getenv(kTunablesBefore); before.rfind('=', 0) == 0)
            ::setenv("GLIBC_TUNABLES", before.c_str() + 1, 1);
        else
            ::unsetenv("GLIBC_TUNABLES");
    }
    ::unsetenv(kTunablesBefore);
    return true;
}

} // namespace WithoutThreadCaches
