#include "common/printing/time-estimation/externaltimeestimator.h"
#include "common/printing/time-estimation/pipelinereader.h"
#include "common/utilities/common/processholders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {
void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

TEST(ExternalEstimator, RunsTheInstalledProgramWithItsArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("1.0.12.7"));
    // The arguments arrive as a list: a text with shell characters stays one argument.
    writeScript(dir.filePath("1.0.12.7/time-estimator"),
                "echo \"args: $1|$2\" > args.txt\n"
                "printf 'noise\\nprocess ID: 3 process time: 1500000\\n'\n"
                "printf 'Total job time: 4000000\\n'\n"
                "printf 'process ID: 4 process time: 9\\n'\n");
    boost::asio::io_context context;
    std::uint64_t total = 1;
    ProcessTimeRecords records;
    std::string error;
    const int result = runTimeEstimator(context, dir.path().toStdString(), 42, {1, 0, 12, 7}, "a b;$(x)", total,
                                        records, error);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(total, 4000000u);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].processId, 3);
    EXPECT_EQ(records[0].time, 1500000u);
    QFile args(dir.filePath("1.0.12.7/args.txt")); // written in the version folder
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), QByteArray("args: 42|a b;$(x)\n"));
}

// Run after run, each with a context of its own, as a burst of estimates does. The
// child-exit signal stays the process's own: a handler of the context writing to a
// pipe that the context's end closes read end first killed the process by SIGPIPE
// when a child's exit was signalled in between (many runs under load showed it).
TEST(ExternalEstimator, RunAfterRunLeavesTheChildSignalAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("2.0.0.1"));
    writeScript(dir.filePath("2.0.0.1/time-estimator"),
                "printf 'Total job time: 77\\n'\nprintf 'process ID: 4 process time: 9\\n'\n");
    for (int run = 0; run < 40; ++run) {
        boost::asio::io_context context;
        std::uint64_t total = 0;
        ProcessTimeRecords records;
        std::string error;
        ASSERT_EQ(runTimeEstimator(context, dir.path().toStdString(), 1, {2, 0, 0, 1}, "", total, records, error), 0);
        EXPECT_EQ(total, 77u);
        struct sigaction current {};
        ASSERT_EQ(::sigaction(SIGCHLD, nullptr, &current), 0);
        ASSERT_EQ(current.sa_handler, SIG_DFL) << "run " << run;
    }
}

TEST(ExternalEstimator, MissingProgramAndEndWithoutTotal)
{
    QTemporaryDir dir;
    boost::asio::io_context context;
    std::uint64_t total = 5;
    ProcessTimeRecords records;
    std::string error;
    EXPECT_EQ(runTimeEstimator(context, dir.path().toStdString(), 0, {1, 2, 3, 4}, "", total, records, error), 2);
    EXPECT_EQ(error, "Exception attempting to create process for time-estimator.exe");

    ASSERT_TRUE(QDir(dir.path()).mkpath("1.2.3.4"));
    writeScript(dir.filePath("1.2.3.4/time-estimator"),
                "echo oops >&2\nprintf 'process ID: 1 process time: 7\\nTotal job time: 9'\n");
    EXPECT_EQ(runTimeEstimator(context, dir.path().toStdString(), 0, {1, 2, 3, 4}, "", total, records, error), 0);
    EXPECT_EQ(total, 0u); // the last line has no line feed
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(error, "oops\n");
}

TEST(ExternalEstimator, VersionsAndLines)
{
    QTemporaryDir dir;
    for (const char *name : {"1.2.3.4", "1.2.3", "0.0.0.0", "x.y"})
        QDir(dir.path()).mkpath(name);
    const auto versions = listEstimatorVersions(dir.path().toStdString());
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0], (EstimatorVersion{1, 2, 3, 4}));
    EXPECT_TRUE(isEstimatorVersionInstalled(dir.path().toStdString(), "1.2.3.4"));
    EXPECT_FALSE(isEstimatorVersionInstalled(dir.path().toStdString(), "1.2.3"));
    EXPECT_EQ(formatEstimatorVersion({1, 0, 12, 7}), "1.0.12.7");

    std::vector<std::string> lines;
    PipeLineReader reader([&](const std::string &line) { lines.push_back(line); });
    reader.feed("a\nb", 3);
    reader.feed("c\n d", 4);
    EXPECT_EQ(lines, (std::vector<std::string>{"a\n", "bc\n"}));
}

TEST(ExternalEstimator, InstallerNeverRunsHere)
{
    std::string error;
    EXPECT_FALSE(runEstimatorInstaller("/nonexistent/installer", "C:/Target Folder", error));
    EXPECT_EQ(error, "Installer binary does not exist.");
    QTemporaryDir dir;
    const QString installer = dir.filePath("installer");
    QFile(installer).open(QIODevice::WriteOnly);
    error = "unchanged";
    EXPECT_FALSE(runEstimatorInstaller(installer.toStdString(), "C:/Target", error));
    EXPECT_EQ(error, "unchanged");
    EXPECT_EQ(estimatorInstallerParameters("C:/Program Files/Estimator"), "/S /D=C:\\Program Files\\Estimator");
}

namespace {

// The estimator's process id, once the script of the test has written it.
qint64 estimatorPid(const QString &file)
{
    QFile pid(file);
    return pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toLongLong() : 0;
}

// Whether the process runs (a zombie no longer does).
bool running(qint64 pid)
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)) && !ProcessHolders::isZombie(pid_t(pid));
}

} // namespace

// Stands in for the job manager in the case below: estimates on a thread of
// its own, as the job manager's estimate worker does, and waits to be killed.
TEST(ExternalEstimator, StandInJobManagerEstimates)
{
    const QString folder = qEnvironmentVariable("TALVEX_TEST_STAND_IN_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "only run as the stand-in of a job manager";
    std::thread estimate([folder] {
        boost::asio::io_context context;
        std::uint64_t total = 0;
        ProcessTimeRecords records;
        std::string error;
        runTimeEstimator(context, folder.toStdString(), 1, {3, 0, 0, 1}, "", total, records, error);
    });
    estimate.join();
}

// The job manager killed (or crashed) while the estimator works out a long
// job: the estimator used to run on by itself to its end (with nobody to
// read it, and another one started by the job manager started again). It
// ends with the job manager.
TEST(ExternalEstimator, AnEstimatorEndsWithTheJobManagerKilledWhileItRuns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("3.0.0.1"));
    const QString pidFile = dir.filePath(QStringLiteral("estimator.pid"));
    writeScript(dir.filePath("3.0.0.1/time-estimator"), "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 300\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVEX_TEST_STAND_IN_FOLDER"), dir.path());
    QProcess jobManager;
    jobManager.setProcessEnvironment(environment);
    jobManager.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=ExternalEstimator.StandInJobManagerEstimates")});
    ASSERT_TRUE(jobManager.waitForStarted(10000));
    qint64 estimator = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (estimator = estimatorPid(pidFile)) > 0; }, 30000));
    ASSERT_TRUE(running(estimator));
    ::kill(pid_t(jobManager.processId()), SIGKILL);
    ASSERT_TRUE(jobManager.waitForFinished(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !running(estimator); }, 5000)) << "the estimator runs on";
    if (running(estimator))
        ::kill(pid_t(estimator), SIGKILL);
}
