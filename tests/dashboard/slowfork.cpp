// Loaded into a program of a test: the parent goes on this many milliseconds
// late after each fork (TALVEX_TEST_FORK_DELAY_MS), the moment in which a
// parent killed leaves its fresh child to itself.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" pid_t fork()
{
    using Fork = pid_t (*)();
    static const Fork real = reinterpret_cast<Fork>(::dlsym(RTLD_NEXT, "fork"));
    const pid_t pid = real();
    if (pid > 0) {
        if (const char *delay = std::getenv("TALVEX_TEST_FORK_DELAY_MS"))
            ::usleep(useconds_t(std::atoi(delay)) * 1000);
    }
    return pid;
}
