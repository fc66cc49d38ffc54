// The dashboard gone (killed, crashed) while the operator edits a job in the
// job manager: the real main window over private databases, linked to the
// test's own dashboard command server, whose end of the link is cut as the
// kernel cuts it when the dashboard dies. The job manager tells of the lost
// link and ends; what the operator had changed in the open job edit dialog
// is saved or dropped as the operator answers, never dropped unasked. (The
// program used to end at once, and the edit was lost.)
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>

TEST(JobManagerLinkLost, AnUnsavedEditIsSavedAsTheOperatorAnswersBeforeTheProgramEnds)
{
    Program &p = program();
    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    // The job has a drawing, so that its editor shows it.
    ASSERT_TRUE(giveTheJobItsDrawing());
    // The recent-changes notice of the first start is closed.
    emit window().signal_cancelCurrentDialog();
    addShopLaser();
    QObject *tabView = root()->property("tabView").value<QObject *>();
    ASSERT_TRUE(tabView);
    ASSERT_EVENTUALLY(tabView->property("tabCount").toInt() == 4, 10000);

    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, true));

    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);
    // The frame shows what it is asked one after the other: the start-up
    // notice and its closing may still be queued, and would close the job's
    // dialog asked for now.
    ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, QStringLiteral("Renamed coaster")));

    // A command of the job manager's names the test's end of its link (the
    // connection's descriptor comes first in its id).
    window().showPrintQueue();
    ASSERT_EVENTUALLY(commands.count() > 0, 10000) << "the job manager's command did not arrive";
    const int descriptor = commands.last().at(0).toString().section(QLatin1Char('.'), 0, 0).toInt();
    ASSERT_GT(descriptor, 2);

    LogCapture log;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    ASSERT_EQ(::shutdown(descriptor, SHUT_RDWR), 0);
    int exitCode = 0;
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 30000) << "the job manager did not end on the lost link";
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Communication Link Error"))) << "the operator was not told";
    EXPECT_TRUE(log.contains(QStringLiteral("Unsaved Changes"))) << "the operator was not asked about the edit";
    EXPECT_EQ(storedName(p.jobId).toStdString(), "Renamed coaster") << "the edit was lost";
}
