// The dashboard gone (killed, crashed) while the operator edits a job in the
// job manager, and the save the operator answers for refused (another
// program holds the job database): the real main window over private
// databases, linked to the test's own dashboard command server, whose end
// of the link is cut as the kernel cuts it when the dashboard dies. The
// program stays with the editor and its edit until the operator has saved it
// (or let it go), and ends then. (It ended at once, and the edit was lost.)
#include "common/dialogtypes.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>

TEST(JobManagerLinkLossRefusedSave, TheEditStaysUntilItIsSavedAndTheProgramEndsThen)
{
    Program &p = program();
    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    ASSERT_TRUE(giveTheJobItsDrawing());
    emit window().signal_cancelCurrentDialog();
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, true));

    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);
    const QString nameBefore = storedName(p.jobId);
    ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, QStringLiteral("Renamed coaster")));

    window().showPrintQueue();
    ASSERT_EVENTUALLY(commands.count() > 0, 10000) << "the job manager's command did not arrive";
    const int descriptor = commands.last().at(0).toString().section(QLatin1Char('.'), 0, 0).toInt();
    ASSERT_GT(descriptor, 2);

    QSignalSpy failed(jobs, &QmlJobModel::signal_jobDataSaveFailed);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    int exitCode = 0;
    {
        DatabaseHeldElsewhere held(DBMain::inst().database().databaseName());
        ASSERT_TRUE(held.held()) << "the database could not be held";
        LogCapture log;
        ASSERT_EQ(::shutdown(descriptor, SHUT_RDWR), 0);
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("Communication Link Error")), 30000) << "the operator was not told";
        ASSERT_EVENTUALLY(failed.count() > 0, 90000) << "the save was not refused";
        ASSERT_EVENTUALLY(!jobs->backgroundSaveRunning(), 30000);
        QTest::qWait(200); // an end asked after the refusal is pending now
        EXPECT_FALSE(window().exitIsPending(&exitCode)) << "the program ended with the edit it could not save";
        EXPECT_EQ(d.shownType(false), DialogTypes::DialogEditJob) << "the dialog with the refused edit closed";
        EXPECT_TRUE(log.contains(QStringLiteral("ends once"))) << "the operator was not told the program waits";
        ASSERT_TRUE(held.release());
    }
    EXPECT_EQ(storedName(p.jobId), nameBefore) << "the refused save was stored";

    // The database free again: the operator saves from the dialog, which
    // kept the edit; the program ends once the dialog has gone.
    QQuickItem *save = d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    d.click(save);
    ASSERT_EVENTUALLY(storedName(p.jobId) == QStringLiteral("Renamed coaster"), 30000) << "the edit was lost";
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 30000) << "the program did not end once the edit was saved";
    EXPECT_EQ(exitCode, 1);
}
