/*
 * Runs one child program by fork and exec and gathers what it writes through non-blocking pipes.
 * start() leaves the pid, a process handle and the read ends in the members; waitForOutput() polls
 * them and drains the pipes into the buffers that takeOutput() and takeError() hand over. The exit
 * status is collected in reap() alone, which sets m_pid to -1, the mark by which the other methods
 * know that no child is left. So crashed() and exitCode() tell of a run only once running() or
 * waitForFinished() has seen its end.
 */
#include "dashboard/ghostscript/boundstep.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

BoundStep::BoundStep(int signalWhenParentEnds) : m_signal(signalWhenParentEnds), m_parent(::getpid()) {}

BoundStep::~BoundStep()
{
    // Killed first, so that the blocking reap is short and no zombie is left.
    if (m_pid > 0) {
        kill();
        reap(true);
    }
    closeStreams();
}

bool BoundStep::start(const QString &program, const QStringList &args, bool keepOutput)
{
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        m_error = QStringLiteral("No such file or directory");
        return false;
    }
    // Everything the child needs is made here: between fork and exec it only
    // makes async-signal-safe calls.
    const QByteArray file = QFile::encodeName(path);
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString &a : args)
        words.push_back(a.toLocal8Bit());
    // These pointers lead into the buffers of `words`, which must stay unchanged until the exec.
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // Everything opened here is close-on-exec, while copies made by dup2 are not: the program gets
    // its three standard streams and none of the pipe ends.
    int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int out[2] = {-1, -1}, err[2] = {-1, -1}, exec[2] = {-1, -1};
    const bool made = nothing >= 0 && (!keepOutput || ::pipe2(out, O_CLOEXEC) == 0) && ::pipe2(err, O_CLOEXEC) == 0
                      && ::pipe2(exec, O_CLOEXEC) == 0;
    const auto closeAll = [&] {
        for (int *fd : {&nothing, &out[0], &out[1], &err[0], &err[1], &exec[0], &exec[1]})
            closeFd(*fd);
    };
    if (!made) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        closeAll();
        return false;
    }
    const int childOut = keepOutput ? out[1] : nothing;
    const int signal = m_signal;
    const pid_t parent = m_parent;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child starts with the converter's handlers and signal mask:
        // its binding signal takes its default action from here on.
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        sigset_t mask;
        sigemptyset(&mask);
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        ::prctl(PR_SET_PDEATHSIG, signal);
        // The parent may have ended before the request above was made.
        if (::getppid() != parent)
            ::_exit(127);
        if (::dup2(nothing, 0) < 0 || ::dup2(childOut, 1) < 0 || ::dup2(err[1], 2) < 0) {
            const int e = errno;
            [[maybe_unused]] const ssize_t n = ::write(exec[1], &e, sizeof e);
            ::_exit(127);
        }
        ::execv(file.constData(), argv.data());
        const int e = errno;
        [[maybe_unused]] const ssize_t n = ::write(exec[1], &e, sizeof e);
        ::_exit(127);
    }
    // Saved now, since the closes below may change errno.
    const int forkError = errno;
    m_out = out[0];
    m_err = err[0];
    // The members own the read ends from here; -1 keeps closeAll() from closing them.
    out[0] = err[0] = -1;
    const int execRead = exec[0];
    exec[0] = -1;
    // The parent's write ends must be closed before the read below: while one is open, neither
    // that read nor the output pipes would ever come to an end of file.
    closeAll();
    if (pid < 0) {
        closeFd(m_out);
        closeFd(m_err);
        ::close(execRead);
        m_error = QString::fromLocal8Bit(std::strerror(forkError));
        return false;
    }
    m_pid = pid;
    // The exec closes the pipe; a child that could not run its program
    // writes why.
    int childError = 0;
    ssize_t got;
    do
        got = ::read(execRead, &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    ::close(execRead);
    // A whole errno came, such as EACCES for a file that may not be executed. The child exits
    // right after writing it, so this reap does not wait long.
    if (got == ssize_t(sizeof childError)) {
        reap(true);
        closeStreams();
        m_error = QString::fromLocal8Bit(std::strerror(childError));
        return false;
    }
    m_pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    // Only the read ends are made non-blocking, so readAvailable() can read until nothing is left
    // without hanging; the program's own ends still block when a pipe is full.
    for (int fd : {m_out, m_err})
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return true;
}

void BoundStep::readAvailable()
{
    for (auto [fd, into] : {std::pair{&m_out, &m_output}, std::pair{&m_err, &m_errorOutput}}) {
        char buffer[65536];
        while (*fd >= 0) {
            const ssize_t n = ::read(*fd, buffer, sizeof buffer);
            if (n > 0) {
                into->append(buffer, int(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // End of file or a real error closes the stream for good; EAGAIN only means empty for
            // now, and it stays open.
            if (n == 0 || errno != EAGAIN)
                closeFd(*fd);
            break;
        }
    }
}

void BoundStep::waitForOutput(int milliseconds)
{
    if (m_pid <= 0)
        return;
    pollfd fds[3];
    nfds_t count = 0;
    // A stream that ended is -1 and left out; its hang-up would otherwise wake every poll at once.
    for (int fd : {m_out, m_err})
        if (fd >= 0)
            fds[count++] = pollfd{fd, POLLIN, 0};
    // Without a process handle its end is seen at the next look.
    if (m_pidfd >= 0)
        fds[count++] = pollfd{m_pidfd, POLLIN, 0};
    if (count > 0)
        ::poll(fds, count, milliseconds);
    else
        ::usleep(useconds_t(milliseconds) * 1000);
    readAvailable();
}

// True when no child is left to wait for, false only while it still runs.
bool BoundStep::reap(bool wait)
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    pid_t got;
    do
        got = ::waitpid(m_pid, &status, wait ? 0 : WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == 0)
        return false;
    if (got == m_pid) {
        m_crashed = WIFSIGNALED(status);
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        // The status could not be had: it counts as a crash, so that it cannot pass for success.
        m_crashed = true;
    }
    // Once reaped, the pid may go to another process; -1 keeps kill() from hitting that one.
    m_pid = -1;
    closeFd(m_pidfd);
    return true;
}

bool BoundStep::running()
{
    return !reap(false);
}

void BoundStep::kill()
{
    // Only sends the signal; the child must still be reaped through running() or
    // waitForFinished().
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

bool BoundStep::waitForFinished(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (running()) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        // Waits in slices, 250 ms as 100, 100 and 50, so that an end is noticed within about 100
        // ms even without a process handle.
        waitForOutput(int(qMin<qint64>(left, 100)));
    }
    // What the program wrote just before its end may still be in the pipes, so they are drained
    // before they are closed.
    readAvailable();
    closeStreams();
    return true;
}

void BoundStep::closeStreams()
{
    closeFd(m_out);
    closeFd(m_err);
}

qint64 BoundStep::memoryInUse() const
{
    if (m_pid <= 0)
        return 0;
    QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    qint64 kilobytes = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS: 1200 kB" and "VmSwap: 134 kB" add up to 1334, returned as 1,366,016 bytes.
        if (line.startsWith("VmRSS:") || line.startsWith("VmSwap:"))
            kilobytes += line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return kilobytes * 1024;
}

QByteArray BoundStep::takeOutput()
{
    readAvailable();
    return std::exchange(m_output, QByteArray());
}

QByteArray BoundStep::takeError()
{
    readAvailable();
    return std::exchange(m_errorOutput, QByteArray());
}
