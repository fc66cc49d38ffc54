// A busy shop on the operator's road, in the running programs the road has
// set up: while several senders print jobs with lp into the road's private
// CUPS queue one right after another, the dashboard storing each in the job
// database, the operator in the job manager of this process edits and saves
// a job, edits another and prints it with Quick Print, moves a job in the
// job list and prints both from the list. Both programs write the one
// database at once. Every job the scheduler completed is stored once and
// whole, every save is stored or the operator was told it was refused, and
// every print reaches the machine with the edited drawing where it was put.
// These steps run after the edit steps and before the print bursts, whose
// last step ends the job manager's link.
#include "printfiledecoder.h"
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/privatecupsd.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::pathsPerPage;
using RoadShared::sql;

namespace {

constexpr int kSenders = 4;
// Each sender sends at least the first number of jobs, and goes on while
// the operator is still at work, up to the second.
constexpr int kJobsEach = 10;
constexpr int kJobsAtMost = 20;
constexpr int kPages = 2;
constexpr int kSquaresPerPage = 3;

// A job of `kPages` Letter pages, each with a row of squares; the title
// tells the jobs apart.
QByteArray shopJob(const QString &title)
{
    QByteArray ps = QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 612 792\n%%Pages: %2\n%%EndComments\n")
                        .arg(title)
                        .arg(kPages)
                        .toLatin1();
    for (int page = 1; page <= kPages; ++page) {
        ps += QStringLiteral("%%Page: %1 %1\n").arg(page).toLatin1();
        for (int s = 0; s < kSquaresPerPage; ++s)
            ps += QStringLiteral("newpath %1 %2 moveto 30 0 rlineto 0 30 rlineto -30 0 rlineto closepath fill\n")
                      .arg(72 + 60 * s)
                      .arg(600 - 60 * page)
                      .toLatin1();
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

QString quoted(const QString &text)
{
    return QString(text).replace(QLatin1Char('\''), QLatin1String("''"));
}

// The drawing stored for a job that came in: among the new jobs, or filed
// away among the jobs once a newer one came.
QByteArray drawingCameIn(const QString &name)
{
    return sql(QStringLiteral("SELECT d.JobData FROM (SELECT JobDataID, ID FROM NewJobs WHERE Name = '%1' UNION ALL "
                              "SELECT JobDataID, ID FROM Jobs WHERE Name = '%1') j JOIN JobData d ON d.ID = j.JobDataID "
                              "LIMIT 1")
                   .arg(quoted(name)))
        .toUtf8();
}

// The print of the job that the next `click` sets off, decoded; checks that
// it cuts the job's frame and engraves its square moved by `shift` (points).
void expectPrinted(const DrawnJob &job, const QPointF &shift, const QString &keepAs, const std::function<void()> &click)
{
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    click();
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "prints of " << job.stored.name.toStdString();
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1.prn").arg(keepAs));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(files.front());
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u);
    ASSERT_GT(p.dots, 0);
    expectSameBox("cut", p.cut, job.frame.translated(shift), 0.5);
    expectSameBox("engraved", p.engraved, job.square.translated(shift), 1.5);
}

int sortIdOf(int jobId)
{
    return sql(QStringLiteral("SELECT SortID FROM Jobs WHERE ID = %1").arg(jobId)).toInt();
}

// The messages of this process that told of a refused write.
int refusalsTold(const LogCapture &log)
{
    int n = 0;
    for (const QString &line : log.lines())
        n += line.contains(QLatin1String("Message answered automatically"))
             && (line.contains(QLatin1String("could not be saved")) || line.contains(QLatin1String("Database")));
    return n;
}

} // namespace

// Jobs arriving from several senders at once while the operator edits,
// saves, prints and moves jobs in the job manager: both programs write the
// job database together, and nothing either of them writes is lost without
// a word.
TEST(BusyShopRoad, JobsArrivingInBurstsWhileTheOperatorEditsSavesAndPrintsAreAllKept)
{
    ASSERT_TRUE(theShopIsOpen());

    // The operator's two jobs, and one shop job printed alone: what a job
    // stores when nothing else goes on.
    const int settleFrom = RoadShared::dashboardOutput().size();
    DrawnJob saved, printedJob;
    int savedId = 0, printedId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("busy-saved.ps"), QStringLiteral("busy saved"), saved, &savedId));
    ASSERT_NO_FATAL_FAILURE(
        libraryJobOfTheDrawing(QStringLiteral("busy-printed.ps"), QStringLiteral("busy printed"), printedJob, &printedId));
    const StoredJob alone = printPostScriptIntoTheSuite(QStringLiteral("busy-alone.ps"), shopJob(QStringLiteral("Alone")),
                                                        QStringLiteral("Alone"));
    ASSERT_GT(alone.id, 0);
    const std::vector<int> wholeJob = pathsPerPage(alone.drawing);
    ASSERT_EQ(wholeJob.size(), size_t(kPages)) << alone.drawing.left(2000).toStdString();
    for (const int paths : wholeJob)
        ASSERT_GT(paths, 0);

    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsAtMost, QStringLiteral("Shop"), shopJob, &files));

    LogCapture log;
    const int logged = RoadShared::dashboardOutput().size();
    // Spread over the operator's steps, not all at once; each sender goes
    // on past its least number of jobs while the operator is still at work.
    RoadSenders senders(files, 150, kJobsEach);

    // The operator at work meanwhile.
    JobManagerOperator op;
    OpenedEditor editor;
    QRectF before;
    ASSERT_TRUE(openTheEditor(op, savedId, editor));
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const QPointF savedShift((5.0 - before.center().x()) * 72.0, 0);
    ASSERT_TRUE(saveAndClose(op));
    const QRectF savedFrame = saved.frame.translated(savedShift);
    const bool saveStored = QTest::qWaitFor(
        [&] { return sameRect(drawingBounds(savedDrawing(savedId), saved.stroked), savedFrame, 1.0); }, 20000);

    ASSERT_TRUE(openTheEditor(op, printedId, editor));
    ASSERT_TRUE(moveAllAcross(op, editor, 6.0, &before));
    const QPointF printedShift((6.0 - before.center().x()) * 72.0, 0);
    ASSERT_NO_FATAL_FAILURE(expectPrinted(printedJob, printedShift, QStringLiteral("busy-quick-print"),
                                          [&] { ASSERT_TRUE(clickQuickPrint(op, editor)); }));
    op.d.closeAll();
    const bool printStored = QTest::qWaitFor(
        [&] {
            return sameRect(drawingBounds(savedDrawing(printedId), printedJob.stroked),
                            printedJob.frame.translated(printedShift), 1.0);
        },
        20000);

    // A job moved in the list: its place and its neighbour's are swapped.
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    ASSERT_EVENTUALLY(listedRow(list, savedId) >= 0, 20000) << "the saved job is not listed";
    list->selectItem(listedRow(list, savedId));
    ASSERT_EVENTUALLY(list->currentItemId() == savedId, 5000);
    ASSERT_TRUE(showTheJobList(op));
    QQuickItem *root = jobManager()->view()->rootObject();
    const bool down = !list->property("isLastItemInSubfolder").toBool();
    std::map<int, int> sortBefore;
    for (int i = 0; i < list->count(); ++i)
        if (!list->isFolderRow(i))
            sortBefore[list->dataAtIndex(i, "ID").toInt()] = sortIdOf(list->dataAtIndex(i, "ID").toInt());
    QQuickItem *move = nullptr;
    const QString moveName = down ? QStringLiteral("moveItemDown") : QStringLiteral("moveItemUp");
    ASSERT_EVENTUALLY((move = findItem(root, moveName)) && move->isVisible() && move->isEnabled(), 10000)
        << moveName.toStdString() << " is not there to click";
    op.d.click(RoadShared::standingStill(move));
    int swappedWith = 0;
    const bool moveStored = QTest::qWaitFor(
        [&] {
            const int now = sortIdOf(savedId);
            if (now == sortBefore[savedId])
                return false;
            for (const auto &[id, sort] : sortBefore)
                if (id != savedId && sort == now && sortIdOf(id) == sortBefore[savedId])
                    swappedWith = id;
            return swappedWith != 0;
        },
        20000);

    // Both printed from the list, each with its own edit.
    const struct {
        const DrawnJob &job;
        int id;
        QPointF shift;
    } fromList[] = {{saved, savedId, savedShift}, {printedJob, printedId, printedShift}};
    for (const auto &p : fromList) {
        SCOPED_TRACE(p.job.stored.name.toStdString());
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, p.id, &quickPrint));
        ASSERT_NO_FATAL_FAILURE(expectPrinted(p.job, p.shift, QStringLiteral("busy-from-list-") + p.job.stored.name,
                                              [&] { op.d.click(RoadShared::standingStill(quickPrint)); }));
    }
    const bool sendersStillSending = senders.stopSending(size_t(kSenders * kJobsAtMost));
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();

    // Every job the scheduler completed is stored once, with all its pages
    // and their paths.
    const std::map<QString, QString> requests = senders.requests();
    const auto completed = [] {
        return QString::fromLocal8Bit(RoadShared::cupsd().run(
            QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"),
                                       QStringLiteral("TalvexLaser")}));
    };
    const auto allCompleted = [&] {
        const QString done = completed();
        for (const auto &[title, id] : requests)
            if (!done.contains(id + QLatin1Char(' ')))
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(allCompleted, 240000)) << completed().toStdString() << RoadShared::cupsd().log().toStdString();
    const QString done = completed();
    const auto storedCount = [](const QString &title) {
        return sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM NewJobs WHERE Name = '%1') + "
                                  "(SELECT COUNT(*) FROM Jobs WHERE Name = '%1')")
                       .arg(quoted(title)))
            .toInt();
    };
    (void)QTest::qWaitFor(
        [&] {
            for (const auto &[title, id] : requests)
                if (done.contains(id + QLatin1Char(' ')) && storedCount(title) < 1)
                    return false;
            return true;
        },
        60000);
    QTest::qWait(2000); // a job stored twice would be now
    const QByteArray dashboardLog = RoadShared::dashboardOutput().mid(logged);
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/busy-shop-dashboard.log"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(dashboardLog);
    int storedWhole = 0;
    for (const auto &[title, id] : requests) {
        if (!done.contains(id + QLatin1Char(' ')))
            continue;
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(storedCount(title), 1) << "stored so many times";
        const std::vector<int> got = pathsPerPage(drawingCameIn(title));
        EXPECT_EQ(got, wholeJob) << "paths per page";
        storedWhole += got == wholeJob;
    }
    EXPECT_EQ(storedWhole, int(requests.size()));
    EXPECT_GE(requests.size(), size_t(kSenders * kJobsEach));

    // The dashboard shows each job that came in, one after another, behind
    // the intake: the road's next steps begin once it has shown the last
    // one (a print on load set by them would print it).
    const int cameIn = 3 + int(requests.size());
    if (!QTest::qWaitFor(
            [&] { return RoadShared::dashboardOutput().mid(settleFrom).count("Loaded svg file for print preview") >= cameIn; },
            300000))
        std::printf("busy shop: the dashboard showed %d of the %d jobs that came in\n",
                    int(RoadShared::dashboardOutput().mid(settleFrom).count("Loaded svg file for print preview")), cameIn);

    // The operator's writes: stored, or the operator was told.
    const int told = refusalsTold(log);
    EXPECT_TRUE(saveStored || told > 0) << "the save was lost without a word: "
                                        << inches(drawingBounds(savedDrawing(savedId), saved.stroked));
    EXPECT_TRUE(printStored || told > 0) << "the printed edit was not stored and nobody was told";
    EXPECT_TRUE(moveStored || told > 0) << "the move in the list was lost without a word";

    // Nothing refused that nobody heard of, in either program.
    const int refusedHere = log.count(QStringLiteral("Handle Error"));
    EXPECT_TRUE(refusedHere == 0 || told > 0) << log.lines().filter(QStringLiteral("Handle Error")).join(QLatin1Char('\n')).toStdString();
    const int refusedThere = dashboardLog.count("Handle Error");
    EXPECT_TRUE(refusedThere == 0 || dashboardLog.contains("Message answered automatically")
                || dashboardLog.contains("Error message recieved"))
        << dashboardLog.right(4000).toStdString();
    EXPECT_FALSE(dashboardLog.contains("Could not store the job") && !dashboardLog.contains("Database Error"))
        << dashboardLog.right(4000).toStdString();
    // What the run was like: whether the operator's steps overlapped the
    // senders (they should, to test anything), and what was refused.
    RecordProperty("operatorOverlappedSenders", sendersStillSending ? 1 : 0);
    RecordProperty("refusedInJobManager", refusedHere);
    RecordProperty("refusedInDashboard", refusedThere);
    std::printf("busy shop: senders still sending after the operator's steps: %s; refused writes: job manager %d, "
                "dashboard %d; told %d\n",
                sendersStillSending ? "yes" : "no", refusedHere, refusedThere, told);
}
