// The dashboard ended (SIGTERM, as at a logout) in the middle of a burst of
// CUPS jobs, each sent through the backend as CUPS runs it: it ends as its
// own quit does (status 0, no crash), and every job whose backend was told
// it was taken is stored once, at the latest after the next start; the jobs
// that waited for a dashboard meanwhile come in to the next one.
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <QFileInfo>
#include <QMultiMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace {

using IntakeTest::binary;
using IntakeTest::sql;

// The stored jobs by name: the new jobs, and those moved into the job list
// when the next new job arrived.
QMultiMap<QString, int> storedJobs()
{
    const QStringList names =
        sql(QStringLiteral("SELECT Name FROM NewJobs UNION ALL SELECT Name FROM Jobs")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QMultiMap<QString, int> jobs;
    for (const QString &name : names)
        jobs.insert(name, 1);
    return jobs;
}

QByteArray burstJob(const QString &title, int padding)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n";
    while (ps.size() < padding)
        ps += "% padding that keeps the connection open a little longer, as a larger job does\n";
    return ps + "newpath 72 72 moveto 300 400 lineto 2 setlinewidth stroke\nshowpage\n%%EOF\n";
}

class DashboardEndingBurst : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
    }

    void startDashboard()
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        dashboard.setProcessEnvironment(env);
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        ChildProcesses::start(dashboard, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName());
        ASSERT_EVENTUALLY(LocalSocketPath::isServed(laser), 60000) << dashboard.readAll().right(3000).toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
    }

    QTemporaryDir dir;
    ChildProcess dashboard;
};

} // namespace

TEST_F(DashboardEndingBurst, EndsNormallyAndLosesNoJobItTook)
{
    // The backends end once their jobs are taken: the end comes while the
    // jobs taken are converted and stored.
    qputenv("TALVEX_BACKEND_OUTCOME_SECONDS", "0");
    const std::unique_ptr<void, void (*)(void *)> waitAgain(this, [](void *) { qunsetenv("TALVEX_BACKEND_OUTCOME_SECONDS"); });
    constexpr int kRounds = 6;
    constexpr int kJobs = 14;
    int takenBeforeEnd = 0, allTaken = 0;
    // Titles of their own in each run of the test in this process (its
    // database stays).
    static int run = 0;
    ++run;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        startDashboard();
        if (HasFatalFailure())
            return;
        CupsJobs cups(1);
        QStringList titles;
        for (int k = 0; k < kJobs; ++k) {
            const QString title = QStringLiteral("Burst %1.%2 job %3").arg(run).arg(round).arg(k, 2, 10, QLatin1Char('0'));
            titles << title;
            QFile file(dir.filePath(title + QStringLiteral(".ps")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(burstJob(title, (k % 3) << 20));
            file.close();
            cups.add(title, file.fileName());
        }
        for (auto &job : cups.jobs())
            cups.start(*job);
        // The end comes after a few jobs were taken, at another moment of
        // the burst in each round.
        const int takenFirst = 1 + round % 4;
        const auto taken = [&] {
            int n = 0;
            for (auto &job : cups.jobs()) {
                cups.poll(*job);
                n += job->lastExit() == kBackendOk;
            }
            return n;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return taken() >= takenFirst; }, 120000))
            << dashboard.readAll().right(4000).toStdString();
        QTest::qWait(40 * round);
        const int atEnd = taken();
        ASSERT_EQ(::kill(pid_t(dashboard.processId()), SIGTERM), 0);
        const bool finished = QTest::qWaitFor([&] {
            taken();
            return dashboard.state() == QProcess::NotRunning;
        }, 90000);
        ASSERT_TRUE(finished) << "the dashboard did not end";
        const QByteArray output = dashboard.readAll();
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << output.right(6000).toStdString();
        EXPECT_EQ(dashboard.exitCode(), 0) << output.right(6000).toStdString();
        EXPECT_TRUE(output.contains("End Program 0")) << output.right(6000).toStdString();
        takenBeforeEnd += taken();
        // The next dashboard takes in what the last one took but did not
        // store, and the jobs that waited for it.
        startDashboard();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            bool all = true;
            for (auto &job : cups.jobs())
                all = cups.poll(*job) && all;
            return all;
        }, 240000)) << "backends still running";
        QStringList told;
        for (auto &job : cups.jobs()) {
            if (job->lastExit() == kBackendOk)
                told << job->title;
        }
        allTaken += told.size();
        EXPECT_GE(told.size(), atEnd);
        QMultiMap<QString, int> jobs;
        const bool complete = QTest::qWaitFor([&] {
            jobs = storedJobs();
            for (const QString &title : told) {
                if (jobs.count(title) != 1)
                    return false;
            }
            return true;
        }, 180000);
        EXPECT_TRUE(complete);
        for (const QString &title : told)
            EXPECT_EQ(jobs.count(title), 1) << title.toStdString();
        for (const QString &title : titles)
            EXPECT_LE(jobs.count(title), 1) << title.toStdString() << " stored twice";
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        if (HasFailure()) {
            std::cout << dashboard.readAll().right(6000).toStdString() << std::endl;
            return;
        }
    }
    std::cout << "[figures] ending burst: rounds " << kRounds << ", jobs " << kRounds * kJobs
              << ", told taken by the ended dashboards " << takenBeforeEnd << ", told taken in all " << allTaken
              << std::endl;
}
