// Both programs at work on the one job database while another program
// holds it at moments, in the running programs the road has set up: senders
// print jobs with lp into the road's private CUPS queue, the dashboard
// storing each and filing the one on show among the temporary jobs as the
// next comes in, while the operator in the job manager of this process
// saves an edit (in the background, as Save does) and prints it. Meanwhile
// sqlite3 holds the database for writing past the busy time-out. Nothing is
// reported as done that was refused: the job manager's operator is told and
// keeps the edit, the dashboard tells of every job it could not file, every
// job the scheduler completed is stored once and whole (read back with
// sqlite3), and the print that follows the hold reaches the machine once
// with the edit (its print file decoded).
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/databasenames.h"
#include "common/dialogtypes.h"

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
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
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

constexpr int kSenders = 2;
constexpr int kJobsEach = 6;

// The job database held for writing by sqlite3, waiting for the dashboard's
// writes of the moment to end (the road's own hold gives up at once when
// the dashboard is writing, and goes on as if it held the file).
bool holdTheDatabase(QProcess &holder)
{
    holder.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
    if (!holder.waitForStarted(10000))
        return false;
    holder.write(".bail on\n.timeout 30000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n");
    QByteArray answer;
    const bool answered = QTest::qWaitFor(
        [&] {
            answer += holder.readAllStandardOutput();
            return answer.contains("held");
        },
        40000);
    return answered && holder.readAllStandardError().isEmpty();
}

} // namespace

TEST(HeldShopRoad, WhileAnotherProgramHoldsTheDatabaseNothingRefusedIsReportedAsDone)
{
    ASSERT_TRUE(theShopIsOpen());

    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("held-shop.ps"), QStringLiteral("held shop"), job, &jobId));
    const QByteArray before = savedDrawing(jobId);
    ASSERT_FALSE(before.isEmpty());

    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, QStringLiteral("Held"), twoPageJob, &files));

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 500);

    // The operator moves the drawing and saves while the other program holds
    // the database: refused, told, and the edit stays in the open dialog.
    JobManagerOperator op;
    OpenedEditor editor;
    QRectF was;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &was));
    const QPointF shift((5.0 - was.center().x()) * 72.0, 0);
    QObject *model = editor.dialog->property("model").value<QObject *>();
    ASSERT_TRUE(model);
    QSignalSpy saved(model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
    QSignalSpy failed(model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));
    {
        QProcess holder;
        ASSERT_TRUE(holdTheDatabase(holder)) << "the database could not be held";
        auto release = qScopeGuard([&] { RoadShared::releaseTheJobDatabase(holder); });
        LogCapture log;
        QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(save);
        op.d.click(RoadShared::standingStill(save));
        ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 60000) << "the save never reported";
        EXPECT_EQ(saved.count(), 0) << "saved while the database was held";
        EXPECT_TRUE(log.contains(QStringLiteral("could not be saved to the database")))
            << "not told: " << log.lines().join('\n').toStdString();
        ASSERT_EQ(op.d.shownType(false), int(DialogTypes::DialogEditJob)) << "the dialog closed with the edit";
        // Held a while longer, as jobs come in.
        QTest::qWait(3000);
        release.dismiss();
        ASSERT_TRUE(RoadShared::releaseTheJobDatabase(holder));
    }
    EXPECT_EQ(savedDrawing(jobId), before) << "the refused save changed the stored drawing";

    // Saved again once the database is free, then printed with Quick Print
    // from the job edit dialog: stored and printed with the edit, once.
    QQuickItem *save = nullptr;
    ASSERT_EVENTUALLY((save = op.d.areaButton(false, QStringLiteral("saveButton"))) && save->isEnabled()
                          && editor.dialog->property("saveEnable").toBool(),
                      20000)
        << "the dialog does not offer the save again";
    ASSERT_TRUE(saveAndClose(op));
    ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame.translated(shift), 1.0), 20000)
        << "the save after the hold was not stored";
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    const size_t sent = RoadShared::received().size();
    const int printLogged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> printedFiles = printOf(job.stored.name, sent, printLogged);
    ASSERT_EQ(printedFiles.size(), 1u) << "prints of " << job.stored.name.toStdString();
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/held-shop-print.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printedFiles.front());
    expectFrameAndSquareMoved(printedFiles.front(), job, shift);
    op.d.closeAll();

    // Every job the scheduler completed is stored once, with both its pages.
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kJobsEach));
    const auto completed = completedInCups;
    const auto all = [&](const std::function<bool(const QString &, const QString &)> &holds) {
        for (const auto &[title, id] : requests)
            if (!holds(title, id))
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QString done = completed();
        return all([&](const QString &, const QString &id) { return done.contains(id + QLatin1Char(' ')); });
    }, 240000)) << completed().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return all([](const QString &title, const QString &) { return storedCount(title) >= 1; }); },
                                120000))
        << "not every job that came in is stored";
    QTest::qWait(2000); // a job stored twice would be now
    const std::vector<int> whole{1, 1};
    for (const auto &[title, id] : requests) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(storedCount(title), 1) << "stored so many times";
        EXPECT_EQ(pathsPerPage(drawingOf(title)), whole) << "paths per page";
    }

    // Every write the dashboard could not make (a job coming in, the job on
    // show filed among the temporary jobs as the next came in) was told (its
    // messages answer themselves in the road), and a job whose filing was
    // told as refused is still a new job, not filed all the same.
    const QByteArray dashboardLog = RoadShared::dashboardOutput().mid(logged);
    QFile keepLog(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/held-shop-dashboard.log"));
    if (keepLog.open(QIODevice::WriteOnly))
        keepLog.write(dashboardLog);
    const int refused = dashboardLog.count("Handle Error") + dashboardLog.count("Could not move the new job");
    const int told = dashboardLog.count("Message answered automatically") + dashboardLog.count("Error message recieved");
    EXPECT_TRUE(refused == 0 || told > 0) << "the dashboard was refused and told nobody:\n"
                                          << dashboardLog.right(4000).toStdString();
    const int filingsRefused = dashboardLog.count("The job could not be saved to the database");
    const int newJobs = sql(QStringLiteral("SELECT count(*) FROM NewJobs")).toInt();
    EXPECT_TRUE(filingsRefused == 0 || newJobs > 0) << "told as not filed, but filed";
    RecordProperty("refusedInDashboard", refused);
    RecordProperty("filingsRefusedInDashboard", filingsRefused);
    std::printf("held shop: writes refused in the dashboard %d, filings told as refused %d, told %d\n", refused,
                filingsRefused, told);
}
