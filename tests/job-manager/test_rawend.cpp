// The dashboard ended by the session (SIGTERM) while a raw machine that has
// read the whole print keeps the connection open, so that the print is
// neither confirmed nor refused when the end gives up waiting for it: the
// real dashboard program, headless, in this test's private folders, its
// machine a listener of the test on a loopback address of its own; the job
// manager's main window of this process linked to it as the job manager
// links, its Quick Print clicked in the job list. The print is not recorded
// as printed, the operator is told once that it may have reached the
// machine (named as "Name" (address)), and nothing sends it again: neither
// the end, nor the dashboard started again.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/openafterreading.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace EditSceneTest;

TEST(RawEnd, APrintWhoseConfirmationTheSessionsEndCutsIsToldOnceAsMayHaveReachedAndNotRecordedNorSentAgain)
{
    OpenAfterReading galvo("127.0.0.224");
    if (!galvo.listens())
        GTEST_SKIP() << "cannot listen on 127.0.0.224 at the machines' port 515";
    DashboardProgram::Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = DashboardProgram::addGalvo(QStringLiteral("127.0.0.224"));
    ASSERT_GT(galvoId, 0);
    const QString machine = QStringLiteral("Open galvo");
    DashboardProgram::sql(QStringLiteral("UPDATE Machines SET Name = '%1' WHERE ID = %2").arg(machine).arg(galvoId));
    const QString name = QStringLiteral("Held open");
    const int job = DashboardProgram::storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(job, 0);
    DashboardProgram::sql(
        QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(job));
    const QString history = QStringLiteral("SELECT quote(JobHistory) || '|' || (SELECT quote(SettingsHistory) FROM "
                                           "Jobs WHERE ID = %1) FROM Machines WHERE ID = %2")
                                .arg(job)
                                .arg(galvoId);
    const QString before = DashboardProgram::sql(history);
    // The dashboard reads its machine list again, as the job manager has it
    // do after a machine was added (long before the window below is made
    // and asks for the print).
    DashboardProgram::JobManagerLink first;
    ASSERT_TRUE(first.isConnected());
    first.send(19);

    // The job manager's window, linked to the dashboard, the galvo chosen.
    ASSERT_NO_FATAL_FAILURE(showTheWindowLinkedToTheDashboardProgram(galvoId));

    LogCapture log;
    ASSERT_TRUE(chooseJobInTheList(name, 0));
    ASSERT_NO_FATAL_FAILURE(clickQuickPrintInTheList());
    // The machine has read the whole print and the end of it; the
    // dashboard waits for it to end the connection.
    // (The window's link writes the request from this thread's event loop.)
    ASSERT_EVENTUALLY(galvo.whole().size() == 1, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EQ(::kill(pid_t(dashboard.pid()), SIGTERM), 0);
    // Answered before the dashboard's link goes: the job manager tells it.
    int exitCode = 0;
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 180000) << "the job manager did not end on the lost link";
    ASSERT_TRUE(dashboard.process().waitForFinished(120000)) << "the dashboard did not end";
    const QString console = QString::fromUtf8(dashboard.console());
    EXPECT_TRUE(console.contains(QStringLiteral("End Program 0"))) << console.right(4000).toStdString();

    // Not recorded as printed.
    EXPECT_EQ(DashboardProgram::sql(history).toStdString(), before.toStdString());
    EXPECT_EQ(DashboardProgram::sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(job)),
              QStringLiteral("1"));
    // The dashboard's end tells it once, the machine named with its address,
    // and not as a print to print again.
    const QString named = QStringLiteral("\"%1\" to \"%2\" (127.0.0.224)").arg(name, machine);
    const QStringList notConfirmed =
        DashboardProgram::answeredMessages(dashboard.console(), QStringLiteral("Print Not Confirmed"));
    ASSERT_EQ(notConfirmed.size(), 1) << console.right(4000).toStdString();
    EXPECT_TRUE(notConfirmed.front().contains(named)) << notConfirmed.front().toStdString();
    EXPECT_TRUE(notConfirmed.front().contains(QStringLiteral("may still print it")));
    EXPECT_FALSE(console.contains(QStringLiteral("They were not sent; print them again")))
        << console.right(4000).toStdString();
    // The job manager that asked for it is answered so, and its end on the
    // lost link does not name it again as not known to have reached it.
    const QString shown = shownInTheLog(log);
    EXPECT_EQ(shown.count(QStringLiteral("Error message recieved: \"Print Error\" \"The program ended while these "
                                         "prints waited for their machines to confirm them.")),
              1)
        << shown.right(4000).toStdString();
    EXPECT_TRUE(shown.contains(named)) << shown.right(4000).toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("print them again"))) << shown.right(4000).toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("not known to have reached the machine: \"%1\"").arg(name)))
        << shown.right(4000).toStdString();
    // Nor as one of the dashboard's queue that may not have been sent: the
    // dashboard told its queue ended before its link went.
    EXPECT_TRUE(shown.contains(QStringLiteral("Communication Link Error"))) << shown.right(4000).toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("which may not have been sent"))) << shown.right(4000).toStdString();

    // Started again, the dashboard neither sends it nor tells of it again.
    galvo.letGo();
    DashboardProgram::Dashboard again;
    ASSERT_TRUE(again.start()) << again.console().toStdString();
    DashboardProgram::JobManagerLink next;
    ASSERT_TRUE(next.isConnected());
    // Told as the link opens, after what the start had to tell.
    ASSERT_EVENTUALLY(next.printQueueCount() == 0, 60000) << again.console().right(4000).toStdString();
    ::kill(pid_t(again.pid()), SIGTERM);
    ASSERT_TRUE(again.process().waitForFinished(120000));
    const QString againConsole = QString::fromUtf8(again.console());
    EXPECT_FALSE(againConsole.contains(name)) << againConsole.right(4000).toStdString();
    EXPECT_EQ(galvo.connections(), 1);
    EXPECT_EQ(galvo.whole().size(), 1u);
    EXPECT_EQ(DashboardProgram::sql(history).toStdString(), before.toStdString());
}
