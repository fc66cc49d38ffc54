// A Quick Print of the job list that waits for the save of the job edit
// dialog just closed, and that save refused (another program holds the job
// database past the busy time-out): the real main window over private
// databases, with the test's own dashboard command server, the database
// held by Debian's sqlite3. The dashboard prints what the database holds,
// which is the job without the change the operator saved: nothing is asked
// of the dashboard, and the operator is told which job was not printed and
// why. Once the database is free
// and the job saved, the list's Quick Print is asked as usual.
#include "common/database/config.h"
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"
#include "tests/support/listedjob.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

TEST(QuickPrintAfterARefusedSave, IsNotAskedOfTheDashboardAndTheOperatorIsTold)
{
    Program &p = program();
    ASSERT_TRUE(giveTheJobItsDrawing());
    emit window().signal_cancelCurrentDialog();
    addShopLaser();
    ASSERT_TRUE(Config::inst().setAutoCloseAfterSaveJM(true));
    // A second job of the library, chosen in the list while the first one's
    // save is on its way.
    const int otherId = addLibraryJob(QStringLiteral("Tag"));
    ASSERT_GT(otherId, 0);
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, true));
    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    // The jobs the dashboard was asked to print, in order.
    const auto printedJobs = [&] {
        QList<int> ids;
        for (const QList<QVariant> &command : qAsConst(commands))
            if (command.at(1).toString() == QLatin1String("8"))
                ids << command.at(2).toList().value(0).toInt();
        return ids;
    };
    const auto printRequests = [&] { return int(printedJobs().size()); };
    QSignalSpy failed(jobs, &QmlJobModel::signal_jobDataSaveFailed);
    const QString nameBefore = storedName(p.jobId);
    ASSERT_FALSE(nameBefore.isEmpty());

    // The dialog's job renamed and saved, the dialog closed at once, the
    // list's Quick Print asked while the save is on its way.
    // With `chosenSince`, that job is chosen in the list before Quick Print.
    const auto editSaveAndPrint = [&](const QString &name, int chosenSince = 0) -> ::testing::AssertionResult {
        const DialogCase edit = jobEditDialog();
        QString why;
        // A dialog still open (its save refused) holds the job and its edit.
        if (d.shownType(false) != DialogTypes::DialogEditJob) {
            if (!QTest::qWaitFor([&] { return frameIdle(frame, d); }, 30000))
                return ::testing::AssertionFailure() << "the dialog frame did not become idle";
            if (!d.open(edit, &why))
                return ::testing::AssertionFailure() << why.toStdString();
        }
        QQuickItem *dialog = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return (dialog = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>()))
                           && dialog->property("svgLoaded").toBool();
                },
                30000))
            return ::testing::AssertionFailure() << "the dialog did not load its job";
        QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
        QQuickItem *save = d.areaButton(false, QStringLiteral("saveButton"));
        if (!nameField || !save)
            return ::testing::AssertionFailure() << "no name field or Save";
        if (!QTest::qWaitFor([&] { return save->isEnabled() && dialog->property("saveEnable").toBool(); }, 20000))
            return ::testing::AssertionFailure() << "Save is not offered";
        nameField->setProperty("text", name);
        // Escape and Quick Print wait behind the click, as the operator's
        // keys do: a save quick to write is still on its way when they come.
        d.clickAndGoOn(save);
        if (!jobs->backgroundSaveRunning())
            return ::testing::AssertionFailure() << "the save did not start in the background";
        d.escape();
        if (chosenSince > 0 && !chooseListedJob(jobs, chosenSince))
            return ::testing::AssertionFailure() << "the other job cannot be chosen";
        window().quickPrintCurrentJob(0);
        return ::testing::AssertionSuccess();
    };

    {
        DatabaseHeldElsewhere held(DBMain::inst().database().databaseName());
        ASSERT_TRUE(held.held()) << "the database could not be held";
        LogCapture log;
        const int printsBefore = printRequests();
        ASSERT_TRUE(editSaveAndPrint(QStringLiteral("Renamed while held")));
        ASSERT_EVENTUALLY(failed.count() > 0, 60000) << "the save was not refused";
        ASSERT_EVENTUALLY(!jobs->backgroundSaveRunning(), 30000);
        QTest::qWait(500); // a print asked after the refusal would be written now
        EXPECT_EQ(printRequests(), printsBefore) << "the job was printed without the change the operator saved";
        // Named: by the time it is told another job may be open.
        EXPECT_TRUE(log.contains(QStringLiteral("The job \\\"%1\\\" was not printed").arg(nameBefore)))
            << log.lines().filter(QStringLiteral("not printed")).join('\n').toStdString();
        ASSERT_TRUE(held.release());
    }
    EXPECT_EQ(storedName(p.jobId), nameBefore) << "the refused save was stored";

    // The database free again: saved from the dialog, which kept the edit,
    // and printed.
    ASSERT_EQ(d.shownType(false), DialogTypes::DialogEditJob) << "the dialog with the refused edit closed";
    const int printsBefore = printRequests();
    const int failures = failed.count();
    ASSERT_TRUE(editSaveAndPrint(QStringLiteral("Renamed when free")));
    ASSERT_EVENTUALLY(printRequests() == printsBefore + 1, 30000) << "the print waiting for the save was dropped";
    EXPECT_EQ(failed.count(), failures);
    EXPECT_EQ(storedName(p.jobId).toStdString(), "Renamed when free");
    ASSERT_EVENTUALLY(!jobs->backgroundSaveRunning(), 30000);
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 10000);

    // Another job chosen and printed while the first one's save is refused:
    // that print has no change waiting and is asked.
    {
        ASSERT_EVENTUALLY(chooseListedJob(jobs, p.jobId), 20000);
        DatabaseHeldElsewhere held(DBMain::inst().database().databaseName());
        ASSERT_TRUE(held.held()) << "the database could not be held";
        const int printsBefore = printRequests();
        const int failures = failed.count();
        ASSERT_TRUE(editSaveAndPrint(QStringLiteral("Renamed while held again"), otherId));
        ASSERT_EVENTUALLY(failed.count() > failures, 60000) << "the save was not refused";
        ASSERT_EVENTUALLY(printRequests() == printsBefore + 1, 30000) << "the other job's print was dropped";
        EXPECT_EQ(printedJobs().last(), otherId);
        ASSERT_TRUE(held.release());
    }
    EXPECT_EQ(storedName(p.jobId).toStdString(), "Renamed when free");
}
