// Prints asked of the dashboard one right after another (Quick Prints that
// waited for a save, sent together once it is stored), and the dashboard
// gone while it works the first of them: the real main window over private
// databases, linked to the test's own dashboard command server. The
// dashboard reads one request at a time and tells its queue's count as it
// lists and ends each; when it has listed and ended the first, the others
// have not been read. When the link breaks, the job manager names the
// prints it asked for that the dashboard never listed. (The first count
// was taken as listing every print asked before it reached the job
// manager: those asked with the first were let go when it ended, and were
// lost without a word.)
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(JobManagerLinkLostInABurst, ThePrintsAskedWithTheFirstAndNeverReadAreNamed)
{
    Program &p = program();
    const int machineId = shopLaserChosen();
    ASSERT_GT(machineId, 0) << "no machine is current";
    const int first = p.jobId; // "Coaster"
    const int second = addLibraryJob(QStringLiteral("Sign"));
    const int third = addLibraryJob(QStringLiteral("Tag"));

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    const auto printRequests = [&] { return commandsTaken(commands, "8"); };
    QObject *manager = contextObject("manager");
    ASSERT_TRUE(manager);
    QSignalSpy shown(manager, SIGNAL(printQueueCountChanged(int)));

    // Three prints asked at once, before the dashboard tells anything.
    for (const int id : {first, second, third})
        window().printJobToDashboard(id, machineId, QTransform());
    ASSERT_EVENTUALLY(printRequests() == 3, 10000) << "the print requests did not arrive";
    // The dashboard lists the first and ends it (refused at the machine,
    // told there), then is gone before it reads the others.
    p.dashboard->write(QStringLiteral("12"), QVariant(first));
    p.dashboard->write(QStringLiteral("15"), QVariant(1));
    p.dashboard->write(QStringLiteral("15"), QVariant(0));
    ASSERT_EVENTUALLY(shown.count() == 2, 10000) << "the queue's counts did not reach the job manager";

    const QString all = shownAsTheDashboardLinkIsCut(commands);
    ASSERT_FALSE(all.isEmpty()) << "the job manager did not end on the lost link with the link error";
    EXPECT_TRUE(all.contains(QStringLiteral("These prints were asked of the Talvex Dashboard and are not known to have "
                                            "reached the machine: \"Sign\", \"Tag\".")))
        << "the prints the dashboard never read were not named: " << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("\"Coaster\""))) << "the print the dashboard ended was named";
}
