// The dashboard gone (killed, hung and then killed) while the operator's
// prints are on their way: the real main window over private databases,
// linked to the test's own dashboard command server, which answers each
// print as the dashboard does (its queue's count, the print recorded once
// the machine has it) or, hung, not at all. The dashboard's queue lives in
// its memory and its count reaches the job manager only once the dashboard
// has read the request; when the link breaks, the job manager names the
// prints it asked for that are not known to have been sent, and only
// those. (It ended with the link error alone: prints the dashboard had not
// listed yet were lost without a word.)
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(JobManagerLinkLostWithPrints, ThePrintsNotKnownToBeSentAreNamedAndOnlyThose)
{
    Program &p = program();
    const int machineId = shopLaserChosen();
    ASSERT_GT(machineId, 0) << "no machine is current";
    const int sent = p.jobId; // "Coaster"
    const int refused = addLibraryJob(QStringLiteral("Sign"));
    const int unread = addLibraryJob(QStringLiteral("Tag"));

    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    ASSERT_TRUE(jobs);

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    const auto printRequests = [&] { return commandsTaken(commands, "8"); };
    const auto quickPrint = [&](int jobId) {
        const int before = printRequests();
        if (!QTest::qWaitFor([&] { return chooseListedJob(jobs, jobId); }, 20000))
            return false;
        window().quickPrintCurrentJob(0);
        return QTest::qWaitFor([&] { return printRequests() == before + 1; }, 10000);
    };
    // What the dashboard tells of its queue has reached the job manager
    // once the print-queue button shows it.
    QObject *manager = contextObject("manager");
    ASSERT_TRUE(manager);
    QSignalSpy shown(manager, SIGNAL(printQueueCountChanged(int)));

    // Refused by the dashboard (told there): listed, ended, not recorded.
    ASSERT_TRUE(quickPrint(refused)) << "the print request did not arrive";
    p.dashboard->write(QStringLiteral("12"), QVariant(refused));
    p.dashboard->write(QStringLiteral("15"), QVariant(1));
    p.dashboard->write(QStringLiteral("15"), QVariant(0));
    ASSERT_EVENTUALLY(shown.count() == 2, 10000) << "the queue's counts did not reach the job manager";
    // Sent: listed, and recorded once the machine has it; its finished row
    // stays in the queue a moment, so the count stays at one.
    ASSERT_TRUE(quickPrint(sent)) << "the print request did not arrive";
    p.dashboard->write(QStringLiteral("12"), QVariant(sent));
    p.dashboard->write(QStringLiteral("15"), QVariant(1));
    ASSERT_TRUE(PrintingHelper::inst()->recordPrint(sent, DBMain::inst().jobTable(), machineId));
    p.dashboard->write(QStringLiteral("20"));
    ASSERT_EVENTUALLY(shown.count() == 3, 10000) << "the queue's counts did not reach the job manager";
    // The dashboard hangs: two prints asked that it never reads.
    ASSERT_TRUE(quickPrint(unread)) << "the print request did not arrive";
    ASSERT_TRUE(quickPrint(unread)) << "the print request did not arrive";

    const QString all = shownAsTheDashboardLinkIsCut(commands);
    ASSERT_FALSE(all.isEmpty()) << "the job manager did not end on the lost link with the link error";
    EXPECT_TRUE(all.contains(QStringLiteral("Communication Link Error"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("These prints were asked of the Talvex Dashboard and are not known to have "
                                            "reached the machine: \"Tag\" (2).")))
        << "the prints the dashboard never read were not named: " << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("\"Coaster\""))) << "the print sent was named";
    EXPECT_FALSE(all.contains(QStringLiteral("\"Sign\""))) << "the print the dashboard ended was named";
    // The queue's one row is the print sent, and is not told of apart.
    EXPECT_FALSE(all.contains(QStringLiteral("The print queue of the"))) << "the queue was told of as well";
}
