// Loaded into a program of a test: the parent goes on this many milliseconds
// late after each fork (TALVEX_TEST_FORK_DELAY_MS), the moment in which a
// parent killed leaves its fresh child to itself; and the program itself
// begins this many milliseconds late (TALVEX_TEST_START_DELAY_MS, taken by
// the program it is given to alone, not by the programs that one starts),
// the moment in which what started it may already have ended.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void startLate()
{
    const char *delay = std::getenv("TALVEX_TEST_START_DELAY_MS");
    if (!delay)
        return;
    const int milliseconds = std::atoi(delay);
    ::unsetenv("TALVEX_TEST_START_DELAY_MS");
    ::usleep(useconds_t(milliseconds) * 1000);
}

} // namespace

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
