// Starts of the real dashboard right after another one ended, where what the
// ended one left behind still holds its instance socket: a start either runs
// as the first dashboard, or hands over to one that really runs.
//
// A dashboard killed while one of its threads starts a program (the
// converter of a print job) can leave the copy that the start forked behind:
// the copy waits for a word of its parent that never comes, runs the
// dashboard's program file, and holds every socket the dashboard listened
// on. Clients that keep trying fill its backlog (nobody accepts there), and a
// full backlog tells no client who made the socket.
#include "common/utilities/networking/localsocketpath.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using IntakeTest::binary;

QString servicePath()
{
    return LocalSocketPath::fullPath(QStringLiteral("TalvexDashboardService") + backendUserName());
}

class DashboardStart : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const int fd : waiting)
            ::close(fd);
        if (leftover > 0) {
            ::kill(leftover, SIGKILL);
            int status = 0;
            ::waitpid(leftover, &status, __WALL);
        }
        for (ChildProcess *d : {&dashboard, &second}) {
            if (d->state() != QProcess::NotRunning && d->processId() > 0) {
                ::kill(pid_t(d->processId()), SIGCONT);
                d->terminate();
                d->waitForFinished(60000);
            }
        }
    }

    // What an ended dashboard leaves behind: its listening instance socket,
    // made by a process that is gone, held on only by a process of the
    // dashboard's program that serves nobody (stopped as its program
    // starts), one thread of it, whose parent is no dashboard.
    void leaveSocketBehind()
    {
        const QByteArray native = QFile::encodeName(servicePath());
        ::unlink(native.constData());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()) + 1);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0); // inherited by the leftover
        ASSERT_GE(listening, 0);
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << std::strerror(errno);
        ::chmod(native.constData(), 0700);
        ASSERT_EQ(::listen(listening, 50), 0);
        const QByteArray program = QFile::encodeName(binary(QStringLiteral("dashboard/TalvexDashboard")));
        leftover = ::fork();
        if (leftover == 0) {
            // Stopped right as the program file is loaded; were the test to
            // end first, it would only show its version and end.
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            ::execl(program.constData(), "TalvexDashboard", "--version", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(leftover, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(leftover, &status, __WALL), leftover);
        ASSERT_TRUE(WIFSTOPPED(status)) << status;
        ::close(listening);
    }

    // Clients that keep trying fill the backlog of the socket nobody serves.
    void fillBacklog()
    {
        const QByteArray native = QFile::encodeName(servicePath());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()) + 1);
        for (int i = 0; i < 1000; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            ASSERT_GE(fd, 0);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                const int error = errno;
                ::close(fd);
                ASSERT_EQ(error, EAGAIN) << std::strerror(error);
                return;
            }
            waiting.push_back(fd);
        }
        FAIL() << "the backlog never filled";
    }

    // Whether the leftover has ended (it was killed).
    bool leftoverKilled()
    {
        int status = 0;
        if (leftover <= 0 || ::waitpid(leftover, &status, __WALL | WNOHANG) != leftover)
            return false;
        if (WIFSTOPPED(status))
            return false;
        leftover = 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    QByteArray output(ChildProcess &d) { return (&d == &dashboard ? log : secondLog) += d.readAll(); }

    pid_t leftover = 0;
    std::vector<int> waiting;
    ChildProcess dashboard, second;
    QByteArray log, secondLog;
};

// The leftover of a killed dashboard holds the instance socket, its backlog
// full: the start takes the name over (the leftover ended) and runs as the
// first dashboard, and a later start hands over to it.
TEST_F(DashboardStart, ALeftoverHoldingAFullInstanceSocketIsTakenOver)
{
    ASSERT_NO_FATAL_FAILURE(leaveSocketBehind());
    ASSERT_NO_FATAL_FAILURE(fillBacklog());
    ASSERT_TRUE(startDashboardProgram(dashboard));
    const QByteArray up = "Server: TalvexLaser" + backendUserName().toUtf8() + " is up and Listening";
    ASSERT_EVENTUALLY(dashboard.state() == QProcess::NotRunning || output(dashboard).contains(up), 120000)
        << output(dashboard).right(4000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output(dashboard).right(4000).toStdString();
    EXPECT_FALSE(output(dashboard).contains("The Dashboard is already running"))
        << output(dashboard).right(4000).toStdString();
    EXPECT_TRUE(leftoverKilled()) << "the leftover still holds the old socket";
    EXPECT_TRUE(output(dashboard).contains("Replaced a local socket that a process holds without serving it"))
        << output(dashboard).right(4000).toStdString();
    EXPECT_TRUE(takesConnections(servicePath()));
    EXPECT_TRUE(LocalSocketPath::isServed(servicePath()));

    // A second start finds the dashboard that runs and is answered by it.
    ASSERT_TRUE(startDashboardProgram(second));
    ASSERT_TRUE(second.waitForFinished(60000)) << output(second).toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(output(second).contains("The Dashboard is already running")) << output(second).toStdString();
    EXPECT_FALSE(output(second).contains("did not answer")) << output(second).toStdString();
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

// A dashboard that runs but is held still (stopped, or too busy to accept)
// while its instance socket's backlog is full is still the first dashboard:
// a start meanwhile tells the operator it did not answer and leaves it be.
TEST_F(DashboardStart, ARunningDashboardHeldStillIsNotTakenOver)
{
    ASSERT_TRUE(startDashboardProgram(dashboard));
    const QByteArray up = "Server: TalvexLaser" + backendUserName().toUtf8() + " is up and Listening";
    ASSERT_EVENTUALLY(dashboard.state() == QProcess::NotRunning || output(dashboard).contains(up), 120000)
        << output(dashboard).right(4000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output(dashboard).right(4000).toStdString();
    const LocalSocketPath::FileIdentity file = LocalSocketPath::identityOf(servicePath());
    ::kill(pid_t(dashboard.processId()), SIGSTOP);
    ASSERT_NO_FATAL_FAILURE(fillBacklog());
    ASSERT_TRUE(startDashboardProgram(second));
    ASSERT_TRUE(second.waitForFinished(60000)) << output(second).toStdString();
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(output(second).contains("did not answer")) << output(second).toStdString();
    ::kill(pid_t(dashboard.processId()), SIGCONT);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    EXPECT_TRUE(LocalSocketPath::identityOf(servicePath()) == file);
}

} // namespace
