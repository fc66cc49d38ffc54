// Work done again and again on the operator's road, in the running programs
// the road has set up (its private CUPS scheduler, the dashboard and, in
// this process, the job manager, with the shop's laser printing through the
// raw queue to the road's listener): a job printed round after round, and
// the job edit dialog opened and closed round after round. After each round
// the descriptors and threads of both programs are back where they were,
// their data folder holds no more files, and their memory does not grow
// with the rounds. These steps run after the road's edits and before the
// print bursts, whose last step ends the job manager's link.
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/databasenames.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/childprocess.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/eventually.h"
#include "tests/support/processreadings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <malloc.h>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

using namespace RoadSteps;

namespace {

using ProcessReadings::entriesOf;
using ProcessReadings::residentKiB;

#define ASSERT_RESOURCES_ROAD_READY()                                                                              \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

int filesUnder(const QString &folder)
{
    int n = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++n;
    return n;
}

// The heap this process (the job manager) has in use, in KiB.
qint64 heapInUseKiB()
{
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks / 1024);
}

// What the road's machine received and this process keeps, in KiB.
qint64 keptPrintsKiB()
{
    qint64 bytes = 0;
    for (const std::string &print : RoadShared::received())
        bytes += qint64(print.size());
    return bytes / 1024;
}

// The descriptors and threads of both programs, and the files of their
// data folder.
struct Level
{
    int jmFds = 0, jmThreads = 0, dbFds = 0, dbThreads = 0, files = 0;
    bool within(const Level &o) const
    {
        return jmFds <= o.jmFds && jmThreads <= o.jmThreads && dbFds <= o.dbFds && dbThreads <= o.dbThreads
            && files <= o.files;
    }
    bool operator==(const Level &o) const
    {
        return jmFds == o.jmFds && jmThreads == o.jmThreads && dbFds == o.dbFds && dbThreads == o.dbThreads
            && files == o.files;
    }
};

std::ostream &operator<<(std::ostream &out, const Level &l)
{
    return out << "job manager " << l.jmFds << " descriptors, " << l.jmThreads << " threads; dashboard " << l.dbFds
               << " descriptors, " << l.dbThreads << " threads; " << l.files << " data files";
}

Level levelNow()
{
    const qint64 jm = ::getpid(), db = RoadShared::dashboard().processId();
    return {entriesOf(QStringLiteral("/proc/%1/fd").arg(jm)), entriesOf(QStringLiteral("/proc/%1/task").arg(jm)),
            entriesOf(QStringLiteral("/proc/%1/fd").arg(db)), entriesOf(QStringLiteral("/proc/%1/task").arg(db)),
            filesUnder(DatabaseNames::appDataDataFolder())};
}

// The level once it has held still for three seconds.
Level settledLevel()
{
    Level last = levelNow();
    int same = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::qWait(1000);
            const Level now = levelNow();
            same = now == last ? same + 1 : 0;
            last = now;
            return same == 3;
        },
        120000))
        << "the level did not hold still for three seconds in two minutes; last: " << last;
    return last;
}

// What SQLite holds in this process for its page caches, in KiB: each
// connection keeps the pages it read up to its cache's bound, so the cache
// fills as the rounds grow the database (a print adds its record's rows),
// and stays at its bound after.
qint64 sqlitePageCacheKiB()
{
    sqlite3_int64 current = 0, highest = 0;
    if (::sqlite3_status64(SQLITE_STATUS_PAGECACHE_OVERFLOW, &current, &highest, 0) != SQLITE_OK)
        return 0;
    return qint64(current / 1024);
}

// The median of the slopes between every two readings (Theil and Sen): the
// growth a round that the readings share, which one reading out of line (a
// collection not yet run, a cache that filled at that moment) does not
// move, while a growth every round brings moves them all.
double medianSlope(const std::vector<std::pair<int, qint64>> &readings)
{
    std::vector<double> slopes;
    for (size_t i = 0; i < readings.size(); ++i)
        for (size_t j = i + 1; j < readings.size(); ++j)
            slopes.push_back(double(readings[j].second - readings[i].second)
                             / double(readings[j].first - readings[i].first));
    if (slopes.empty())
        return 0;
    std::sort(slopes.begin(), slopes.end());
    const size_t n = slopes.size();
    return n % 2 ? slopes[n / 2] : (slopes[n / 2 - 1] + slopes[n / 2]) / 2;
}

// Rounds of work after a first of 12 (more than the programs keep copies of
// in their history folders), 20 at a time, 120 in all: after each 20, the
// level is back within that after the first, and the heap of the job
// manager (less the print files the road's machine keeps here and SQLite's
// page caches) and the dashboard's resident memory are read. Over the six
// readings the job manager's heap grows by less than `kiBPerRound` a round,
// and the dashboard by less than ten times that.
void expectRoundsLeaveNothing(const std::function<void(int)> &rounds, int kiBPerRound)
{
    const qint64 dashboard = RoadShared::dashboard().processId();
    ASSERT_NO_FATAL_FAILURE(rounds(12));
    const Level level = settledLevel();
    std::cout << "after 12 rounds: " << level << "; job manager " << residentKiB(::getpid()) << " KiB resident, "
              << heapInUseKiB() << " KiB heap; dashboard " << residentKiB(dashboard) << " KiB resident" << std::endl;
    std::vector<std::pair<int, qint64>> heaps, dashboards;
    for (int done = 20; done <= 120; done += 20) {
        ASSERT_NO_FATAL_FAILURE(rounds(20));
        Level now;
        ASSERT_EVENTUALLY((now = levelNow()).within(level), 60000)
            << "after " << done << " more rounds: " << now << " (after the first: " << level << ")";
        // What the windows let go of is deleted on the next turns of the
        // event loop, and what the scripts let go of once their engine
        // collects it: both before the heap is read, so that garbage not yet
        // collected (megabytes at a time) is not taken for growth.
        jobManager()->view()->engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 pageCache = sqlitePageCacheKiB();
        const qint64 heap = heapInUseKiB() - keptPrintsKiB() - pageCache;
        const int db = residentKiB(dashboard);
        std::cout << "after " << done << " more rounds: " << now << "; job manager " << residentKiB(::getpid())
                  << " KiB resident, " << heap << " KiB heap of its own (SQLite's page caches " << pageCache
                  << " KiB); dashboard " << db << " KiB resident" << std::endl;
        heaps.emplace_back(done, heap);
        dashboards.emplace_back(done, db);
    }
    const auto shown = [](const std::vector<std::pair<int, qint64>> &readings) {
        std::string text;
        for (const auto &[done, kiB] : readings)
            text += " " + std::to_string(kiB);
        return text;
    };
    EXPECT_LT(medianSlope(heaps), kiBPerRound) << "the job manager's own heap grew round by round:" << shown(heaps);
    EXPECT_LT(medianSlope(dashboards), 10 * kiBPerRound) << "the dashboard grew round by round:" << shown(dashboards);
}

} // namespace

// The same job printed again and again, ten prints asked for at a time:
// every print reaches the machine.
TEST(ResourcesRoad, AJobPrintedAgainAndAgainLeavesBothProgramsAsTheyWere)
{
    ASSERT_RESOURCES_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("again.ps"), QStringLiteral("again"), job, &jobId));
    ASSERT_TRUE(jobManager());
    const QByteArray ended = "Removed print queue item: \"" + job.stored.name.toUtf8();
    auto prints = [&](int count) {
        for (int done = 0; done < count;) {
            const int now = qMin(10, count - done);
            const size_t before = RoadShared::received().size();
            const int logged = RoadShared::dashboardOutput().size();
            for (int i = 0; i < now; ++i)
                jobManager()->printJobToDashboard(jobId, job.machineId, QTransform());
            ASSERT_EVENTUALLY(RoadShared::received().size() >= before + size_t(now)
                                  && RoadShared::dashboardOutput().mid(logged).count(ended) >= now,
                              180000)
                << RoadShared::received().size() - before << " of " << now << " prints arrived, "
                << RoadShared::dashboardOutput().mid(logged).count(ended) << " ended in the dashboard; queues: "
                << RoadShared::cupsd().run(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("-o")})
                       .left(600)
                       .toStdString()
                << "\n"
                << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
            const QByteArray output = RoadShared::dashboardOutput().mid(logged);
            const int message = output.indexOf("Error message recieved");
            EXPECT_LT(message, 0) << output.mid(message, 600).toStdString() << "\n" << output.right(3000).toStdString();
            done += now;
        }
    };
    // The machine's history list kept a row (a settings row, some 7 KiB)
    // for every print recorded while it was on show.
    expectRoundsLeaveNothing(prints, 5);
}

// The job edit dialog of a job opened through the dialog frame and closed
// again, round after round.
TEST(ResourcesRoad, TheJobEditDialogOpenedAndClosedAgainAndAgainLeavesNothing)
{
    ASSERT_RESOURCES_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("reopen.ps"), QStringLiteral("reopen"), job, &jobId));
    JobManagerOperator op;
    auto openAndClose = [&](int count) {
        for (int i = 0; i < count; ++i) {
            OpenedEditor editor;
            ASSERT_TRUE(openTheEditor(op, jobId, editor)) << "round " << i;
            op.d.closeAll();
            ASSERT_EVENTUALLY(op.d.shownType(false) == 0 && op.d.shownType(true) == 0, 10000) << "round " << i;
        }
    };
    expectRoundsLeaveNothing(openAndClose, 16);
}
