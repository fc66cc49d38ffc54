// More prints asked of the dashboard than a shop's burst makes, while the
// dashboard reads none of them (hung, and then gone): the real main window
// over private databases, linked to the test's own dashboard command
// server. When the link breaks, the job manager's message counts every one
// of them. (Past two hundred the oldest were forgotten, and the message
// told of fewer prints than had not gone.)
#include "common/qmlmodels/listmanager.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>
#include <QTransform>

#include <gtest/gtest.h>

TEST(JobManagerRelinkAsks, EveryPrintOfALongBurstTheDashboardNeverReadIsCounted)
{
    Program &p = program();
    const int machineId = shopLaserChosen();
    ASSERT_GT(machineId, 0) << "no machine is current";
    const int tag = addLibraryJob(QStringLiteral("Tag"));

    QSignalSpy commands(p.dashboard.get(), &LocalServer::signal_commandReady);
    // The dashboard tells its queue's count as the link opens, and then
    // nothing more: it reads no request.
    p.dashboard->write(QStringLiteral("15"), QVariant(0));
    constexpr int kCoasters = 300;
    constexpr int kTags = 20;
    for (int i = 0; i < kCoasters; ++i)
        window().printJobToDashboard(p.jobId, machineId, QTransform());
    for (int i = 0; i < kTags; ++i)
        window().printJobToDashboard(tag, machineId, QTransform());
    ASSERT_EVENTUALLY(commandsTaken(commands, "8") == kCoasters + kTags, 30000)
        << commandsTaken(commands, "8") << " print requests arrived";

    const QString all = shownAsTheDashboardLinkIsCut(commands);
    ASSERT_FALSE(all.isEmpty()) << "the job manager did not end on the lost link with the link error";
    const QString counted =
        QStringLiteral("not known to have reached the machine: \"Coaster\" (%1), \"Tag\" (%2).").arg(kCoasters).arg(kTags);
    EXPECT_TRUE(all.contains(counted)) << all.right(3000).toStdString();
}
