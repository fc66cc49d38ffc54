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

#include <functional>
#include <iostream>
#include <malloc.h>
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

// Rounds of work of 20 and 100 after a first of 12 (more than the programs
// keep copies of in their history folders): after each, the level is back
// within that after the first; from the 20 to the 100 rounds the job
// manager's heap (less the print files the road's machine keeps here) grows
// by less than `kiBPerRound` a round, and the dashboard's resident memory by
// less than ten times that.
void expectRoundsLeaveNothing(const std::function<void(int)> &rounds, int kiBPerRound)
{
    const qint64 dashboard = RoadShared::dashboard().processId();
    ASSERT_NO_FATAL_FAILURE(rounds(12));
    const Level level = settledLevel();
    std::cout << "after 12 rounds: " << level << "; job manager " << residentKiB(::getpid()) << " KiB resident, "
              << heapInUseKiB() << " KiB heap; dashboard " << residentKiB(dashboard) << " KiB resident" << std::endl;
    qint64 heapAfter20 = 0;
    int dashboardAfter20 = 0;
    for (int count : {20, 100}) {
        ASSERT_NO_FATAL_FAILURE(rounds(count));
        Level now;
        ASSERT_EVENTUALLY((now = levelNow()).within(level), 60000)
            << "after " << count << " more rounds: " << now << " (after the first: " << level << ")";
        // What the windows let go of is deleted on the next turns of the
        // event loop, and what the scripts let go of once their engine
        // collects it: both before the heap is read, so that garbage not yet
        // collected (megabytes at a time) is not taken for growth.
        jobManager()->view()->engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 heap = heapInUseKiB() - keptPrintsKiB();
        const int db = residentKiB(dashboard);
        std::cout << "after " << count << " more rounds: " << now << "; job manager " << residentKiB(::getpid())
                  << " KiB resident, " << heap << " KiB heap of its own; dashboard " << db << " KiB resident" << std::endl;
        if (count == 20) {
            heapAfter20 = heap;
            dashboardAfter20 = db;
        } else {
            EXPECT_LT(heap - heapAfter20, 100 * kiBPerRound)
                << "the job manager's own heap grew from " << heapAfter20 << " to " << heap << " KiB";
            EXPECT_LT(db - dashboardAfter20, 1000 * kiBPerRound)
                << "the dashboard grew from " << dashboardAfter20 << " to " << db << " KiB";
        }
    }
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
    expectRoundsLeaveNothing(prints, 16);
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
