// Put by the tests in front of a program they start, which it then becomes
// (the same process): the program runs in a process group of its own, and
// gets SIGTERM when the thread of the test that started it ends (a time-out
// of the test runner that kills the test included), so that no scheduler or
// program of the test is left running. One whose test is already gone does
// not start.
//
//   talvex_test_bound_child <the test's process id> <program path> [<argument>...]
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <test pid> <program> [arguments]\n", argv[0]);
        return 127;
    }
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != pid_t(std::atoll(argv[1])))
        return 127;
    ::execv(argv[2], argv + 2);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], argv[2], std::strerror(errno));
    return 127;
}
