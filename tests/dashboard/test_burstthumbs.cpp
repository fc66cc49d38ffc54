// Thumbnails and names of jobs that arrive in a burst through CUPS: senders
// print with lp into three queues of a private CUPS scheduler of the test at
// once, into the real dashboard through the suite's CUPS backend, the job
// manager open; the dashboard is also quit or killed in the middle. Each job
// draws its own pattern of blocks (some of several pages, each page its
// own), so a picture of another job shows. After the burst each stored job's
// thumbnail (read back from the job database with sqlite3) is held against
// Debian's gs rendering of each page of every job sent: it must look like
// the job's own page and like no other job's. The job manager's list of the
// jobs, in its real window, and the pictures go to test-artifacts/burstthumbs.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"
#include "tests/dashboard/burstpictures.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/testprograms.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <iostream>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

using IntakeTest::binary;
using IntakeTest::sql;

using namespace BurstPictures;

// What a job is and what the test expects of it.
struct Printed {
    QString title; // as lp is given it, unique to the job
    QString file;
    int queue = 0;
    int pages = 1;
    int job = 0; // the scheduler's number
};

// A stored job: its name, its thumbnail text per page, where it is listed.
struct Stored {
    QString name;
    QMap<QString, QString> thumbnails;
    QString table;
    int id = 0; // its row's
};

class BurstThumbs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, QStringLiteral("TalvexThumbs"), 3, &queues));
    }

    void TearDown() override
    {
        for (auto &sender : senders)
            sender->kill();
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
        for (const qint64 pid : processesOf(binary(QStringLiteral("job-manager/TalvexJobManager"))))
            ::kill(pid_t(pid), SIGKILL);
        cupsd.stop();
    }

    void startDashboard(const QStringList &arguments = {})
    {
        ASSERT_TRUE(startDashboardProgram(dashboard, arguments));
        ASSERT_EVENTUALLY(takesConnections(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName())),
                          60000)
            << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(6000).toStdString();
    }

    QByteArray output() { return log += dashboard.readAll(); }

    // The shop's laser in the job database, the dashboard's machine: the
    // dashboard started once to make its databases, then ended.
    void addShopMachine()
    {
        static bool added = false;
        if (std::exchange(added, true))
            return;
        ASSERT_NO_FATAL_FAILURE(startDashboard());
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        output();
        const int id = sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                                          "('Shop laser', 5, '127.0.0.1', 0, 1); SELECT MAX(ID) FROM Machines;"))
                           .toInt();
        ASSERT_GT(id, 0);
        QProcess config;
        config.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"),
                                                 DatabaseNames::configDatabasePath(),
                                                 QStringLiteral("UPDATE Configuration SET MachineID = %1").arg(id)});
        ASSERT_TRUE(config.waitForFinished(30000) && config.exitCode() == 0) << config.readAllStandardError().toStdString();
    }

    // The burst: `senders` senders to each queue, each printing `perSender`
    // jobs one after the other as fast as lp returns; every tenth job of
    // twelve pages, every fourth of three, the others of one; some raw, some
    // through the queue's filters.
    void startSenders(int sendersPerQueue, int perSender)
    {
        for (int q = 0; q < queues.size(); ++q) {
            for (int s = 0; s < sendersPerQueue; ++s) {
                QByteArray script;
                for (int k = 0; k < perSender; ++k) {
                    const int n = int(printed.size());
                    Printed job;
                    job.title = burst + QStringLiteral("%1 q%2 s%3 «%4»").arg(n).arg(q).arg(s).arg(QChar(0x4e00 + n));
                    job.queue = q;
                    job.pages = n % 10 == 7 ? 12 : (n % 4 == 1 ? 3 : 1);
                    job.file = dir.filePath(QStringLiteral("job%1.ps").arg(n));
                    QFile f(job.file);
                    const QByteArray ps = document(n, job.pages);
                    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ps) == ps.size());
                    f.close();
                    printed.append(job);
                    const QStringList raw{QStringLiteral("-o"), QStringLiteral("raw")};
                    script += LpSenders::lpLine(n, QStringList{QStringLiteral("-d"), queues[q]} + (n % 3 == 1 ? QStringList() : raw),
                                                job.title, job.file);
                }
                LpSenders::startSender(senders, script);
            }
        }
    }

    // Waits for the senders to end and notes each job's number.
    void collectJobNumbers()
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [this](int n, int job) { printed[n].job = job; }));
        const auto unnumbered =
            std::find_if(printed.cbegin(), printed.cend(), [](const Printed &job) { return job.job <= 0; });
        ASSERT_TRUE(unnumbered == printed.cend()) << unnumbered->title.toStdString() << " has no number of the scheduler";
    }

    // The scheduler's state of every job it has.
    QMap<int, int> jobStates() const
    {
        cupsSetServer(QFile::encodeName(cupsd.socket()).constData());
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        QMap<int, int> states;
        for (int i = 0; i < count; ++i)
            states.insert(jobs[i].id, int(jobs[i].state));
        cupsFreeJobs(count, jobs);
        return states;
    }

    bool allEndedInCups() const
    {
        const QMap<int, int> states = jobStates();
        return std::all_of(printed.cbegin(), printed.cend(),
                           [&](const Printed &job) { return states.value(job.job) > IPP_JSTATE_STOPPED; });
    }

    // Every job of this test's burst stored so far, new or moved into the
    // job list.
    QList<Stored> stored() const
    {
        QList<Stored> jobs;
        const QString rows = sql(QStringLiteral("SELECT hex(Name) || '|' || hex(ifnull(DefaultThumbnail, '')) || '|' || t || '|' "
                                                "|| ID FROM (SELECT ID, Name, DefaultThumbnail, 'NewJobs' AS t FROM "
                                                "NewJobs UNION ALL SELECT ID, Name, DefaultThumbnail, 'Jobs' FROM Jobs)"));
        for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString name = QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1()));
            if (name.startsWith(burst))
                jobs.append({name,
                             Table::xmlStringToStringMap(QString::fromUtf8(
                                 QByteArray::fromHex(row.section(QLatin1Char('|'), 1, 1).toLatin1()))),
                             row.section(QLatin1Char('|'), 2, 2), row.section(QLatin1Char('|'), 3, 3).toInt()});
        }
        return jobs;
    }

    // Where the pictures of a job are kept for a person to look at.
    QString artefactName(int job) const
    {
        return testArtefactDir(QStringLiteral("burstthumbs")) + QStringLiteral("/burst%1-job%2").arg(bursts).arg(job);
    }

    // Each page of every job sent, as Debian's gs draws it.
    void drawWithGs()
    {
        for (int n = 0; n < printed.size(); ++n) {
            QList<QVector<double>> pages;
            for (int p = 1; p <= printed[n].pages; ++p) {
                QString error;
                pages << drawnByGs(printed[n].file, p, artefactName(n) + QStringLiteral("-page%1-gs.png").arg(p), &error);
                ASSERT_FALSE(pages.last().isEmpty()) << error.toStdString();
            }
            drawn << pages;
        }
    }

    // Each stored job with a thumbnail: every page of it is the picture of
    // that page of its own job, more like it than like any page of another
    // job. The jobs without a thumbnail yet are counted.
    int expectOwnThumbnails(const QList<Stored> &jobs)
    {
        int without = 0;
        for (const Stored &s : jobs) {
            SCOPED_TRACE(s.name.toStdString() + " among " + s.table.toStdString());
            const auto job = std::find_if(printed.cbegin(), printed.cend(),
                                          [&](const Printed &p) { return p.title == s.name; });
            if (job == printed.cend()) {
                ADD_FAILURE() << "a job that was not printed";
                continue;
            }
            if (withoutPictures(s.thumbnails)) {
                ++without;
                continue;
            }
            const int n = int(job - printed.cbegin());
            expectPicturesOfOwnPages(s.thumbnails, n, drawn, artefactName(n));
        }
        return without;
    }

    // Once every job ended in CUPS: each completed, stored once under its
    // name, and all but the one on show filed away with the pictures of its
    // own pages to make way for the next.
    void expectEachStoredOnceWithItsOwnPictures()
    {
        ASSERT_EVENTUALLY(allEndedInCups(), 900000);
        const QMap<int, int> states = jobStates();
        for (const Printed &job : printed)
            EXPECT_EQ(states.value(job.job), IPP_JSTATE_COMPLETED) << job.title.toStdString();
        ASSERT_EVENTUALLY(stored().size() >= printed.size()
                              && sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt() <= 1,
                          600000)
            << output().right(3000).toStdString();
        ASSERT_NO_FATAL_FAILURE(drawWithGs());
        QTest::qWait(3000); // a job stored twice would be by now
        const QList<Stored> jobs = stored();
        QMap<QString, int> seen;
        for (const Stored &s : jobs)
            ++seen[s.name];
        for (const Printed &job : printed)
            EXPECT_EQ(seen.value(job.title), 1) << job.title.toStdString() << ": stored once";
        EXPECT_EQ(jobs.size(), printed.size());
        EXPECT_LE(expectOwnThumbnails(jobs), 1) << "jobs without a thumbnail";
        std::cout << "[figures] " << printed.size() << " printed, " << jobs.size() << " stored" << std::endl;
    }

    // The job manager's list of jobs as the operator sees it once the
    // dashboard's window is closed (a window manager's close request: it
    // hides) and the temporary jobs chosen on the list's tab, kept for a
    // person to look at; false without an X server.
    bool keepJobManagerWindow(const QString &name)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        const char *script = R"(
import os, sys, time
sys.path.insert(0, sys.argv[1])
import xdisplay
shown = xdisplay.shown_window("Talvex Dashboard")
if shown:
    xdisplay.close_window(shown[0])
deadline = time.time() + 60
while time.time() < deadline:
    jm = xdisplay.shown_window("Talvex Job Manager")
    if jm and not xdisplay.shown_window("Talvex Dashboard"):
        time.sleep(2)
        # The list of jobs (its tab, the second at the top left) of the
        # temporary jobs, where the jobs that made way are filed.
        xdisplay.click(jm[1].x + 220, jm[1].y + 32)
        time.sleep(3)
        xdisplay.click(jm[1].x + 100, jm[1].y + 268)
        time.sleep(3)
        xdisplay.save_png(xdisplay.grab(xdisplay.shown_window("Talvex Job Manager")[1]), sys.argv[2])
        sys.exit(0)
    time.sleep(0.5)
print([t for _, t, a in xdisplay.top_level_windows() if a.map_state == xdisplay.IsViewable])
sys.exit(1)
)";
        QProcess grab;
        grab.setProcessChannelMode(QProcess::MergedChannels);
        grab.start(QStringLiteral("python3"),
                   {QStringLiteral("-c"), QString::fromLatin1(script),
                    qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/support"),
                    testArtefactDir(QStringLiteral("burstthumbs")) + '/' + name + QStringLiteral(".png")});
        EXPECT_TRUE(grab.waitForFinished(90000));
        EXPECT_EQ(grab.exitCode(), 0) << "the job manager's window is not shown alone: "
                                      << grab.readAll().toStdString();
        return true;
    }

    QTemporaryDir dir; // the documents sent
    PrivateCupsd cupsd;
    QStringList queues;
    QList<Printed> printed;
    QList<QList<QVector<double>>> drawn; // by job and page: the ink as gs draws it
    std::vector<std::unique_ptr<ChildProcess>> senders;
    ChildProcess dashboard;
    QByteArray log; // what the dashboard said
    // What the names of this test's jobs begin with (the job database is
    // that of every test of the program).
    const QString burst = QStringLiteral("Burst %1 ").arg(++bursts);
    static int bursts;
};

int BurstThumbs::bursts = 0;

} // namespace

// Sixty jobs from twelve senders into three queues, the job manager
// open: every job is stored once under its own name, and every stored
// thumbnail shows its own job's pages; only the job still on show in the
// new-job dialog may wait for its thumbnail.
TEST_F(BurstThumbs, EachJobOfABurstIsStoredOnceWithThePicturesOfItsOwnPages)
{
    ASSERT_NO_FATAL_FAILURE(addShopMachine());
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    startSenders(4, 5);
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnceWithItsOwnPictures());
    // Filed to make way in the order they came in: a queue sends its jobs
    // one at a time, in the order of their numbers.
    const QList<Stored> jobs = stored();
    for (int q = 0; q < queues.size(); ++q) {
        QList<QPair<int, int>> filed; // (row, job number)
        for (const Stored &s : jobs) {
            const auto job = std::find_if(printed.cbegin(), printed.cend(),
                                          [&](const Printed &p) { return p.title == s.name; });
            if (s.table == QLatin1String("Jobs") && job != printed.cend() && job->queue == q)
                filed << qMakePair(s.id, job->job);
        }
        std::sort(filed.begin(), filed.end());
        for (int i = 1; i < filed.size(); ++i)
            EXPECT_LT(filed[i - 1].second, filed[i].second) << queues[q].toStdString() << ": filed out of order";
    }
    keepJobManagerWindow(QStringLiteral("job-manager-after-burst"));
}

// The dashboard ended in the middle of a burst while its new-job dialog
// shows a job (quit as the operator quits it, or killed outright), and
// started again: every job CUPS completed is stored once, and has the
// pictures of its own pages once it made way for the next (made after the
// start for the jobs that waited).
class BurstThumbsEnded : public BurstThumbs, public ::testing::WithParamInterface<bool>
{
};

TEST_P(BurstThumbsEnded, EveryJobCupsCompletedIsStoredOnceWithItsOwnPictures)
{
    ASSERT_NO_FATAL_FAILURE(addShopMachine());
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    startSenders(3, 3);
    ASSERT_EVENTUALLY(stored().size() >= 6, 300000) << output().right(3000).toStdString();
    ::kill(pid_t(dashboard.processId()), GetParam() ? SIGKILL : SIGTERM);
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    output();
    ASSERT_NO_FATAL_FAILURE(startDashboard({QStringLiteral("--open-jm")}));
    ASSERT_NO_FATAL_FAILURE(collectJobNumbers());
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnceWithItsOwnPictures());
    keepJobManagerWindow(GetParam() ? QStringLiteral("job-manager-after-kill") : QStringLiteral("job-manager-after-quit"));
}

INSTANTIATE_TEST_SUITE_P(QuitOrKilled, BurstThumbsEnded, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Killed" : "Quit");
                         });
