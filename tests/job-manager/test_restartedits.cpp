// The dashboard asks the job manager to start again (its command 4) while
// the operator edits a job: the real main window over private databases,
// with the test's own dashboard command server. The program leaves its
// event loop to be built again in the same process; what the operator had
// changed in the open job edit dialog is saved or dropped as the operator
// answers first, never dropped unasked. (The program started again at once,
// and the edit was lost.)
#include "common/dialogtypes.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

TEST(JobManagerRestartRequested, AnUnsavedEditIsSavedAsTheOperatorAnswersBeforeTheProgramStartsAgain)
{
    Program &p = program();
    ASSERT_TRUE(giveTheJobItsDrawing());
    // The recent-changes notice of the first start is closed.
    emit window().signal_cancelCurrentDialog();
    addShopLaser();
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, true));
    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);
    ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, QStringLiteral("Renamed before the restart")));

    LogCapture log;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    QTimer::singleShot(0, &window(), [&p] { p.dashboard->write(QStringLiteral("4"), QVariantList{}); });
    // (Bounded: a restart that never comes ends the loop with 99.)
    QTimer::singleShot(60000, &window(), [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), -123456789);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    EXPECT_TRUE(log.contains(QStringLiteral("Unsaved Changes"))) << "the operator was not asked about the edit";
    EXPECT_EQ(storedName(p.jobId).toStdString(), "Renamed before the restart") << "the edit was lost";
    EXPECT_EQ(stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(p.jobId)).toStdString(),
              "Renamed before the restart");
}
