// The dashboard restarting itself (the restart code leaving its event loop,
// as after a change of unit or language) while the job manager it started
// is open: the real programs, headless, in this test's private folders. The
// restarted dashboard must come up alone, start the job manager again and
// be linked to it; no program of the old run may stay behind.
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/jobmanagerlinked.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventloopexit.h"
#include "tests/support/eventually.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

using JobManagerLinked::linked;

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString dashboardProgram() { return binary(QStringLiteral("dashboard/TalvexDashboard")); }
QString jobManagerProgram() { return binary(QStringLiteral("job-manager/TalvexJobManager")); }

QString socketPath(const QString &name)
{
    return LocalSocketPath::fullPath(name + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
}

// The process that listens on the dashboard's single-instance name.
qint64 listeningDashboard()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(QStringLiteral("TalvexDashboardService")));
    if (!socket.waitForConnected(2000))
        return -1;
    struct ucred peer {};
    socklen_t size = sizeof peer;
    const qint64 pid = ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
                           ? qint64(peer.pid)
                           : -1;
    socket.abort();
    return pid;
}

QString logsOf(const QString &folder)
{
    QString text;
    const QDir dir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                   + QStringLiteral("/Talvex Laser/data/") + folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// Ends, by their ids, the programs of this test still running at its end
// (the restarted dashboard is no child of the test).
struct EndLeftovers
{
    ~EndLeftovers()
    {
        for (const QString &program : {dashboardProgram(), jobManagerProgram()}) {
            for (qint64 pid : processesOf(program))
                ::kill(pid_t(pid), SIGKILL);
        }
    }
};

} // namespace

TEST(DashboardRestart, TheRestartedDashboardStartsTheJobManagerAgainAndIsLinkedToIt)
{
    EndLeftovers leftovers;
    ChildProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    ChildProcesses::start(first, dashboardProgram(), {QStringLiteral("--ignore-opengl"), QStringLiteral("--open-jm")});
    ASSERT_TRUE(first.waitForStarted(30000));
    const qint64 firstPid = first.processId();

    // The job manager it opened is linked to it.
    qint64 firstJobManager = -1;
    ASSERT_EVENTUALLY(([&] {
                          const QList<qint64> jm = processesOf(jobManagerProgram());
                          firstJobManager = jm.size() == 1 ? jm.first() : -1;
                          return firstJobManager > 0 && linked(firstJobManager, firstPid);
                      }()),
                      120000);
    // What the job manager logs reaches the dashboard's console (it is not
    // kept, unread, in the dashboard).
    QByteArray console;
    ASSERT_EVENTUALLY((console += first.readAll()).contains("Start Program: TalvexJobManager"), 30000);

    // The restart: the event loop ends with the restart code, as the
    // program's own restart does after a change of unit or language.
    const QByteArray gdbOutput = leaveEventLoop(firstPid, -123456789);
    if (debuggerRefused(gdbOutput))
        GTEST_SKIP() << "this machine does not let a debugger attach to the dashboard: " << gdbOutput.toStdString();
    ASSERT_TRUE(first.waitForFinished(120000));
    const QString firstOutput = QString::fromUtf8(first.readAll());
    // -123456789 as an 8-bit exit status.
    EXPECT_EQ(first.exitCode(), 235) << gdbOutput.toStdString() << firstOutput.toStdString();
    EXPECT_TRUE(firstOutput.contains(QStringLiteral("Detached process started: true"))) << firstOutput.toStdString();

    // A new dashboard answers on the single-instance name and has started a
    // new job manager, which is linked to it.
    qint64 dashboard = -1;
    ASSERT_EVENTUALLY((dashboard = listeningDashboard()) > 0 && dashboard != firstPid, 120000);
    qint64 jobManager = -1;
    ASSERT_EVENTUALLY(([&] {
                          const QList<qint64> jm = processesOf(jobManagerProgram());
                          jobManager = jm.size() == 1 ? jm.first() : -1;
                          return jobManager > 0 && jobManager != firstJobManager && linked(jobManager, dashboard);
                      }()),
                      120000);
    // ... and it stays linked once the old dashboard's last traces are gone.
    QTest::qWait(3000);
    EXPECT_TRUE(linked(jobManager, dashboard));
    EXPECT_EQ(processesOf(dashboardProgram()), QList<qint64>{dashboard});
    EXPECT_EQ(processesOf(jobManagerProgram()), QList<qint64>{jobManager});
    const QString jmLogs = logsOf(QStringLiteral("jm-logs"));
    EXPECT_FALSE(jmLogs.contains(QStringLiteral("Communication Link Error"))) << jmLogs.toStdString();

    // The restarted dashboard ends its job manager with itself.
    ASSERT_EQ(::kill(pid_t(dashboard), SIGTERM), 0);
    ASSERT_EVENTUALLY(processesOf(dashboardProgram()).isEmpty() && processesOf(jobManagerProgram()).isEmpty(),
                      60000);
    EXPECT_FALSE(logsOf(QStringLiteral("jm-logs")).contains(QStringLiteral("Communication Link Error")));
}

namespace {

// The job manager killed while the dashboard runs, three times: the dashboard
// keeps answering (a second dashboard's request to open the job manager is
// taken on its GUI thread) and the job manager it opens again is linked to
// it. Then the dashboard is killed under the job manager: the job manager
// tells of the broken link and ends by itself.
TEST(DashboardRestart, AJobManagerKilledIsOpenedAgainAndTheDashboardKilledEndsIt)
{
    EndLeftovers leftovers;
    // The job manager's message of the broken link answers itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
    ChildProcess dashboard;
    dashboard.setProcessEnvironment(environment);
    dashboard.setProcessChannelMode(QProcess::ForwardedChannels);
    dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    ChildProcesses::start(dashboard, dashboardProgram(), {QStringLiteral("--ignore-opengl"), QStringLiteral("--open-jm")});
    ASSERT_TRUE(dashboard.waitForStarted(30000));
    const qint64 dashboardPid = dashboard.processId();

    qint64 previous = -1;
    qint64 jobManager = -1;
    for (int round = 0; round < 4; ++round) {
        if (round > 0) {
            ChildProcess second;
            second.setProcessChannelMode(QProcess::ForwardedChannels);
            second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
            ChildProcesses::start(second, dashboardProgram(), {QStringLiteral("--ignore-opengl"), QStringLiteral("--open-jm")});
            ASSERT_TRUE(second.waitForFinished(60000)) << "round " << round;
        }
        ASSERT_EVENTUALLY(([&] {
                              const QList<qint64> jm = processesOf(jobManagerProgram());
                              jobManager = jm.size() == 1 ? jm.first() : -1;
                              return jobManager > 0 && jobManager != previous && linked(jobManager, dashboardPid);
                          }()),
                          120000)
            << "round " << round;
        ASSERT_EQ(listeningDashboard(), dashboardPid) << "round " << round;
        if (round == 3)
            break;
        ASSERT_EQ(::kill(pid_t(jobManager), SIGKILL), 0);
        ASSERT_EVENTUALLY(processesOf(jobManagerProgram()).isEmpty(), 30000);
        previous = jobManager;
    }
    EXPECT_FALSE(logsOf(QStringLiteral("jm-logs")).contains(QStringLiteral("Communication Link Error")));

    ASSERT_EQ(::kill(pid_t(dashboardPid), SIGKILL), 0);
    ASSERT_TRUE(dashboard.waitForFinished(30000));
    ASSERT_EVENTUALLY(processesOf(jobManagerProgram()).isEmpty(), 60000);
    const QString jmLogs = logsOf(QStringLiteral("jm-logs"));
    EXPECT_TRUE(jmLogs.contains(QStringLiteral("Communication Link Error"))) << jmLogs.toStdString();
    EXPECT_TRUE(jmLogs.contains(QRegularExpression(QStringLiteral("End Program 1\\s*\n")))) << jmLogs.toStdString();
}

} // namespace

namespace {

// Eight dashboards started at the same moment (a double click on the launcher
// and the session's autostart, say), three times over, each time as the
// first start of a user (folders of their own, the sockets' folder new):
// each time one of
// them runs on, the others hand over to it and end, and that one serves the
// names of the suite. (Each could find no dashboard yet, and several ran on
// with the names shared between them: print jobs from CUPS reached one, the
// job manager linked to another, and both made the databases at once.)
TEST(DashboardRestart, DashboardsStartedAtOnceLeaveOneRunning)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([runtime] { qputenv("XDG_RUNTIME_DIR", runtime); });
    const QString users = QDir(qEnvironmentVariable("XDG_DATA_HOME")).absoluteFilePath(QStringLiteral("at-once"));
    for (int round = 0; round < 3; ++round) {
        const QString user = users + QStringLiteral("/%1/").arg(round);
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            ASSERT_TRUE(QDir().mkpath(user + QLatin1String(name)));
            ASSERT_EQ(::chmod(QFile::encodeName(user + QLatin1String(name)).constData(), 0700), 0);
        }
        // This process looks at the sockets of the round's folder too.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(user + QStringLiteral("XDG_RUNTIME_DIR")));
        EndLeftovers leftovers;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QLatin1String(name), user + QLatin1String(name));
        std::vector<std::unique_ptr<ChildProcess>> dashboards;
        for (int i = 0; i < 8; ++i) {
            auto dashboard = std::make_unique<ChildProcess>();
            dashboard->setProcessEnvironment(environment);
            dashboard->setProcessChannelMode(QProcess::ForwardedChannels);
            dashboard->setWorkingDirectory(binary(QStringLiteral("dashboard")));
            dashboards.push_back(std::move(dashboard));
        }
        for (auto &dashboard : dashboards)
            ChildProcesses::start(*dashboard, dashboardProgram(), {QStringLiteral("--ignore-opengl")});
        for (auto &dashboard : dashboards)
            ASSERT_TRUE(dashboard->waitForStarted(30000));

        // A second instance hands over and ends within seconds.
        const auto stillRunning = [&] {
            QList<qint64> pids;
            for (auto &dashboard : dashboards)
                if (dashboard->state() != QProcess::NotRunning)
                    pids << dashboard->processId();
            return pids;
        };
        ASSERT_EVENTUALLY(stillRunning().size() <= 1, 60000)
            << "round " << round << ": " << stillRunning().size() << " dashboards run on";
        ASSERT_EQ(stillRunning().size(), 1) << "round " << round << ": no dashboard runs";
        const qint64 running = stillRunning().first();
        EXPECT_EQ(listeningDashboard(), running) << "round " << round;
        // Its print-data server is the one of the name (a CUPS job reaches it).
        QLocalSocket printData;
        printData.connectToServer(socketPath(QStringLiteral("TalvexLaser")));
        ASSERT_TRUE(printData.waitForConnected(5000)) << "round " << round;
        struct ucred peer {};
        socklen_t size = sizeof peer;
        ASSERT_EQ(::getsockopt(int(printData.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size), 0);
        EXPECT_EQ(qint64(peer.pid), running) << "round " << round;
        printData.abort();

        ASSERT_EQ(::kill(pid_t(running), SIGKILL), 0);
        for (auto &dashboard : dashboards)
            ASSERT_TRUE(dashboard->state() == QProcess::NotRunning || dashboard->waitForFinished(30000));
    }
}

} // namespace
