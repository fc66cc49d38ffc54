#pragma once

// Copies of the test program that hold what their parent had open, as the
// copy a program makes to start another one holds everything until it runs
// that program (and for good when its parent is killed in that moment). Each
// copy ends when the returned descriptor, the write end of its pipe, is
// closed; -1 when none could be made.
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace LeftoverCopy {

// In a child: waits until the other end of the pipe is closed, then ends.
[[noreturn]] inline void holdUntilReleased(int readEnd)
{
    char byte;
    [[maybe_unused]] const ssize_t n = ::read(readEnd, &byte, 1);
    ::_exit(0);
}

// A copy of this process that holds every descriptor it inherits.
inline int forkHolder(pid_t &copy)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    copy = ::fork();
    if (copy == 0) {
        ::close(pipe[1]);
        holdUntilReleased(pipe[0]);
    }
    ::close(pipe[0]);
    if (copy < 0) {
        ::close(pipe[1]);
        return -1;
    }
    return pipe[1];
}

// A child that runs `make` (which makes only calls that are safe after a
// fork and returns whether it succeeded), leaves what it made to a copy of
// its own and ends at once: what it made outlives its maker.
template <class Make>
int leaveToCopyOfEndedMaker(Make make)
{
    int release[2];
    if (::pipe2(release, O_CLOEXEC) != 0)
        return -1;
    const pid_t maker = ::fork();
    if (maker == 0) {
        if (!make())
            ::_exit(1);
        if (::fork() == 0) {
            ::close(release[1]);
            holdUntilReleased(release[0]);
        }
        ::_exit(0);
    }
    ::close(release[0]);
    int status = -1;
    if (maker < 0 || ::waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::close(release[1]);
        return -1;
    }
    return release[1];
}

// The copy behind the write end has ended (its pipe has no reader left).
inline bool hasEnded(int writeEnd)
{
    struct pollfd p {writeEnd, POLLOUT, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLERR);
}

}
