// The real job manager as a child process, linked to a command server of
// this test's own standing in for the dashboard, met while its file
// descriptor limit is lowered from outside: it keeps running and takes up
// what it was told once there are descriptors again.
#include "common/utilities/networking/localserver.h"

#include "tests/support/eventually.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The lowest descriptor number the process has free: a limit of this number
// leaves it none.
int lowestFreeDescriptor(qint64 pid)
{
    QSet<int> used;
    for (const QString &entry :
         QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(entry.toInt());
    int n = 0;
    while (used.contains(n))
        ++n;
    return n;
}

class JobManagerResources : public testing::Test
{
protected:
    void SetUp() override
    {
        startJobManager();
        ASSERT_EVENTUALLY(logs().contains(QStringLiteral("JM window activated")), 90000) << logs().right(3000).toStdString();
        settle();
    }

    // The job manager started as the dashboard starts it, in a home of its
    // own with a stand-in for the dashboard's command server.
    // With `softLimit`, it starts under that limit of descriptors (set by
    // prlimit, which then runs it in its place).
    void startJobManager(int softLimit = 0)
    {
        ASSERT_TRUE(home.isValid());
        for (const char *dir : {"data", "runtime", "config", "cache", "work"})
            QDir(home.path()).mkpath(QLatin1String(dir));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const struct passwd *user = ::getpwuid(::geteuid());
        if (!dashboard) {
            dashboard = std::make_unique<LocalServer>(home.filePath(QStringLiteral("runtime/TalvexDriver"))
                                                      + QString::fromLocal8Bit(user && user->pw_name ? user->pw_name : "Uknown"));
            dashboard->startServer();
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        env.insert(QStringLiteral("TALVEX_MDNS_LOOPBACK_ONLY"), QStringLiteral("1"));
        jobManager.setProcessEnvironment(env);
        jobManager.setProcessChannelMode(QProcess::MergedChannels);
        consoleAtStart = QFileInfo(home.filePath(QStringLiteral("jm.out"))).size();
        jobManager.setStandardOutputFile(home.filePath(QStringLiteral("jm.out")), QIODevice::Append);
        jobManager.setWorkingDirectory(home.filePath(QStringLiteral("work")));
        const QString program = qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/job-manager/TalvexJobManager");
        const QStringList arguments{QStringLiteral("--start"), QStringLiteral("--ignore-opengl")};
        if (softLimit > 0)
            jobManager.start(QStringLiteral("prlimit"),
                             QStringList{QStringLiteral("--nofile=%1:").arg(softLimit), QStringLiteral("--"), program}
                                 + arguments);
        else
            jobManager.start(program, arguments);
        ASSERT_TRUE(jobManager.waitForStarted(10000));
    }

    // Started whole: its descriptors and threads have held still for three
    // seconds.
    void settle()
    {
        const auto counts = [this] {
            return qMakePair(QDir(QStringLiteral("/proc/%1/fd").arg(pid())).count(),
                             QDir(QStringLiteral("/proc/%1/task").arg(pid())).count());
        };
        auto last = counts();
        int same = 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::qWait(1000);
                const auto now = counts();
                same = now == last ? same + 1 : 0;
                last = now;
                return same == 3;
            },
            60000));
    }

    void TearDown() override
    {
        if (jobManager.state() != QProcess::NotRunning) {
            jobManager.terminate();
            jobManager.waitForFinished(30000);
        }
    }

    QString logs() const
    {
        QString text;
        const QDir folder(home.filePath(QStringLiteral("data/Talvex Laser/data/jm-logs")));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        QFile out(home.filePath(QStringLiteral("jm.out")));
        if (out.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(out.readAll());
        return text;
    }

    // Runs `sql` with the sqlite3 tool on the job manager's job database.
    QString sql(const QString &statement) const
    {
        QString database;
        QDirIterator it(home.filePath(QStringLiteral("data")), {QStringLiteral("TalvexJobManagement.db3")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (it.hasNext())
            database = it.next();
        EXPECT_FALSE(database.isEmpty());
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"), database, statement});
        EXPECT_TRUE(tool.waitForFinished(60000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed() + QString::fromUtf8(tool.readAllStandardError()).trimmed();
    }

    qint64 pid() const { return jobManager.processId(); }

    // What the job manager started last wrote to its console (where it logs
    // everything too; the log folder keeps only the newest files).
    QString consoleSinceStart() const
    {
        QFile out(home.filePath(QStringLiteral("jm.out")));
        if (!out.open(QIODevice::ReadOnly) || !out.seek(consoleAtStart))
            return QString();
        return QString::fromUtf8(out.readAll());
    }

    QTemporaryDir home;
    std::unique_ptr<LocalServer> dashboard;
    QProcess jobManager;
    qint64 consoleAtStart = 0;
};

} // namespace

// The dashboard tells of a changed machine list while the job manager has
// a few file descriptors left, then one, then none: the job manager makes
// its list anew, each machine with its link on a thread of its own, whose
// start without a descriptor for its wakeup ended the program. It keeps
// running, and once the limit is what it was every machine of the last
// list has its link running.
TEST_F(JobManagerResources, AMachineListChangedShortOfDescriptorsIsTakenUpOnceThereAreSome)
{
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    const int threadsBefore = QDir(QStringLiteral("/proc/%1/task").arg(pid())).count();
    int logged = 0;
    for (int spare : {3, 1, 0}) {
        SCOPED_TRACE(spare);
        const QString added = sql(QStringLiteral(
            "INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES ('Galvo %1', 24, "
            "'127.0.0.162', 0, (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines)); SELECT COUNT(*) FROM Machines;")
                                      .arg(spare));
        ASSERT_GT(added.toInt(), 0) << added.toStdString();
        logged = logs().size();
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(lowestFreeDescriptor(pid()) + spare);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        dashboard->write(QStringLiteral("19"), QVariantList{}); // the machine list changed
        QTest::qWait(3000);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(jobManager.state(), QProcess::Running) << logs().right(4000).toStdString();
    }
    // The last list waited whole, and each of its machines' links started
    // once there were descriptors.
    for (int spare : {3, 1, 0}) {
        const QString machine = QStringLiteral("the link of machine Galvo %1").arg(spare);
        EXPECT_TRUE(logs().mid(logged).contains(QStringLiteral("Too few file descriptors left to start ") + machine))
            << logs().mid(logged).right(4000).toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return logs().mid(logged).contains(QStringLiteral("File descriptors are there again; starting ") + machine); },
            30000))
            << logs().mid(logged).right(4000).toStdString();
    }
    EXPECT_GE(QDir(QStringLiteral("/proc/%1/task").arg(pid())).count(), uint(threadsBefore + 3));
    QTest::qWait(2000);
    EXPECT_EQ(jobManager.state(), QProcess::Running) << logs().right(4000).toStdString();
    jobManager.terminate();
    ASSERT_TRUE(jobManager.waitForFinished(30000));
    EXPECT_EQ(jobManager.exitStatus(), QProcess::NormalExit) << logs().right(4000).toStdString();
}

namespace {

// The job manager started by the test itself.
class JobManagerStartResources : public JobManagerResources
{
protected:
    void SetUp() override {}
};

} // namespace

// The limit lowered at moments all through the job manager's start to what it
// has open (and a few more), raised again later: its start waits where it
// needs descriptors, and it comes up whole, then ends normally when asked.
// The job manager started with few file descriptors to spare (its limit a
// little above what the system's loader and its first steps take), raised
// from outside a few seconds later: at the step of its start where it runs
// short it waits (the application's platform, its threads and its scene each
// take descriptors, and a thread whose event loop finds none for its wakeup
// ended the program), and once the limit is raised it comes up whole and ends
// normally when asked.
TEST_F(JobManagerStartResources, AStartShortOfDescriptorsWaitsAndComesUpOnceThereAreSome)
{
    for (int limit : {16, 28, 40, 52, 64, 80}) {
        SCOPED_TRACE(limit);
        startJobManager(limit);
        QTest::qWait(4000);
        ASSERT_EQ(jobManager.state(), QProcess::Running) << consoleSinceStart().right(4000).toStdString();
        const QString beforeRaised = consoleSinceStart();
        rlimit saved{};
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
        rlimit raised = saved;
        raised.rlim_cur = saved.rlim_max;
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &raised, nullptr), 0) << std::strerror(errno);
        ASSERT_EVENTUALLY(jobManager.state() != QProcess::Running
                              || consoleSinceStart().contains(QStringLiteral("JM window activated")),
                          90000)
            << consoleSinceStart().right(4000).toStdString();
        QTest::qWait(1000);
        ASSERT_EQ(jobManager.state(), QProcess::Running) << consoleSinceStart().right(4000).toStdString();
        const QString log = consoleSinceStart();
        if (!beforeRaised.contains(QStringLiteral("JM window activated"))) {
            EXPECT_TRUE(beforeRaised.contains(QStringLiteral("Too few file descriptors left to")))
                << beforeRaised.right(4000).toStdString();
        }
        std::cout << "[figures] started under a limit of " << limit << ": "
                  << (beforeRaised.contains(QStringLiteral("JM window activated")) ? "up before it was raised"
                                                                                    : "waited")
                  << ", waits logged " << log.count(QStringLiteral("Too few file descriptors left to")) << std::endl;
        jobManager.terminate();
        ASSERT_TRUE(jobManager.waitForFinished(30000));
        EXPECT_EQ(jobManager.exitStatus(), QProcess::NormalExit) << log.right(4000).toStdString();
        EXPECT_EQ(jobManager.exitCode(), 0) << log.right(4000).toStdString();
    }
}

// SIGTERM (a logout, the dashboard ending it) or SIGINT while the start
// waits for descriptors that only a raised limit would give: the job manager
// went on waiting through it (or, before its application object, was killed
// in its start). No editor can be open before its window runs, so it now
// ends at once, exit code 0, at whatever step it waited: what it had opened
// is closed as after its own end and the job database is whole.
TEST_F(JobManagerStartResources, ATerminationWhileTheStartWaitsForDescriptorsEndsTheProgram)
{
    const QRegularExpression waitsAt(QStringLiteral("Too few file descriptors left to go on with the start \\(([^)]+)\\)"));
    QStringList steps;
    for (int limit : {16, 32, 34, 40, 44, 46}) {
        for (int signalNumber : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(testing::Message() << "limit " << limit << ", signal " << signalNumber);
            startJobManager(limit);
            ASSERT_EVENTUALLY(consoleSinceStart().contains(waitsAt)
                                  || consoleSinceStart().contains(QStringLiteral("JM window activated"))
                                  || jobManager.state() != QProcess::Running,
                              60000)
                << consoleSinceStart().right(4000).toStdString();
            ASSERT_EQ(jobManager.state(), QProcess::Running) << consoleSinceStart().right(4000).toStdString();
            const QString step = waitsAt.match(consoleSinceStart()).captured(1);
            steps << (step.isEmpty() ? QStringLiteral("none, up whole") : step);
            if (step.isEmpty()) {
                // Up whole under this limit: ended as any run is.
                jobManager.terminate();
                ASSERT_TRUE(jobManager.waitForFinished(30000));
                continue;
            }
            ASSERT_EQ(::kill(pid_t(pid()), signalNumber), 0) << std::strerror(errno);
            ASSERT_TRUE(jobManager.waitForFinished(60000)) << consoleSinceStart().right(4000).toStdString();
            const QString run = consoleSinceStart();
            // Without the scene's complaints of colours not set yet.
            const std::string shown = run.split(QLatin1Char('\n'))
                                          .filter(QStringLiteral("TypeError"), Qt::CaseSensitive)
                                          .isEmpty()
                                          ? run.right(4000).toStdString()
                                          : QStringList(run.split(QLatin1Char('\n')))
                                                .filter(QRegularExpression(QStringLiteral("^(?!qrc:)")))
                                                .join(QLatin1Char('\n'))
                                                .right(4000)
                                                .toStdString();
            EXPECT_EQ(jobManager.exitStatus(), QProcess::NormalExit) << shown;
            EXPECT_EQ(jobManager.exitCode(), 0) << shown;
            EXPECT_TRUE(run.contains(QStringLiteral("the start ends"))) << shown;
            EXPECT_TRUE(run.contains(QStringLiteral("End Program 0"))) << shown;
            EXPECT_FALSE(run.contains(QStringLiteral("Crash"))) << shown;
            EXPECT_FALSE(run.contains(QStringLiteral("JM window activated"))) << shown;
        }
    }
    std::cout << "[figures] waits ended by a signal at: " << steps.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    EXPECT_LT(steps.filter(QStringLiteral("none")).size(), steps.size()) << "no start waited";
    // Whatever it had opened of the job database is whole, and a start with
    // descriptors enough comes up on it.
    QDirIterator it(home.filePath(QStringLiteral("data")), {QStringLiteral("TalvexJobManagement.db3")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext())
        EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    startJobManager();
    ASSERT_EVENTUALLY(consoleSinceStart().contains(QStringLiteral("JM window activated")), 90000)
        << consoleSinceStart().right(4000).toStdString();
    jobManager.terminate();
    ASSERT_TRUE(jobManager.waitForFinished(30000));
    EXPECT_EQ(jobManager.exitCode(), 0) << consoleSinceStart().right(4000).toStdString();
}
