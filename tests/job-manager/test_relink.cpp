// The dashboard killed under the job manager while the operator's Quick
// Prints are on their way, and started again: the real dashboard program,
// headless, in this test's private folders, its machine a listener of the
// test on a loopback address of its own; the job manager's main window of
// this process linked to it as the job manager links, its Quick Print
// clicked in the job list. Each print the job manager asked for reaches the
// machine once or is named in the message the job manager ends with; the
// dashboard started again takes the next job manager's link and prints for
// it.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/shopmachine.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTransform>

#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <vector>

namespace {

using namespace EditSceneTest;
using DashboardProgram::printedNames;

// The jobs a text names (in quotes) after `lead`, up to `end`.
QStringList namedAfter(const QString &text, const QString &lead, const QString &end)
{
    const int from = text.indexOf(lead);
    if (from < 0)
        return {};
    const QString list = text.mid(from + lead.size()).section(end, 0, 0);
    QStringList names;
    for (auto it = QRegularExpression(QStringLiteral("\"([^\"]+)\"")).globalMatch(list); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

} // namespace

// Fifty Quick Prints clicked in a burst, each of a job of its own, while
// the machine holds the dashboard's first print (a large one) and takes
// the others once let go (halfway through the burst, or never), and the
// dashboard killed right after the last click: some prints are with the
// machine then, some in the dashboard's queue and some not yet read. Each
// job reaches the machine at most once, and each that did not is named in
// the message the job manager ends with. Started again, the dashboard
// prints what the next job manager's link asks, after all that the killed
// one had sent.
class JobManagerRelink : public ::testing::TestWithParam<int>
{
};

TEST_P(JobManagerRelink, ABurstOfQuickPrintsCutByAKilledDashboardReachesTheMachineOnceOrIsNamed)
{
    using DashboardProgram::storeGalvoJob;
    constexpr int kPrints = 50;
    const int letGoAt = GetParam();
    ShopMachine galvo("127.0.0.241", 515, false, true);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.241 at the machines' port 515";
    DashboardProgram::Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = DashboardProgram::addGalvo(QStringLiteral("127.0.0.241"));
    ASSERT_GT(galvoId, 0);
    {
        // The dashboard takes the machine, and its first print waits there.
        DashboardProgram::JobManagerLink first;
        ASSERT_TRUE(first.isConnected());
        first.send(19);
        const DashboardProgram::ManyCuts cuts = DashboardProgram::manyCuts();
        const int large = storeGalvoJob(QStringLiteral("Large"), 4, cuts.svg, cuts.processes);
        first.send(8, {large, galvoId, QVariant::fromValue(QTransform())});
        ASSERT_EVENTUALLY(galvo.connections() == 1, 120000) << dashboard.console().right(4000).toStdString();
    }
    QStringList names;
    for (int i = 0; i < kPrints; ++i) {
        names << QStringLiteral("Relink %1").arg(i, 2, 10, QLatin1Char('0'));
        const int job = storeGalvoJob(names.back(), 4, QPointF(0.2 + 0.05 * i, 1));
        ASSERT_GT(job, 0);
        DashboardProgram::sql(
            QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(job));
    }

    // The job manager's window, linked to the dashboard, the galvo chosen.
    programServesTheDashboardLink() = false;
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    showTheBareWindow();
    Machines &machines = Machines::inst();
    machines.setCurrentIndex(machines.indexOfItemWithId(galvoId), true, false);
    ASSERT_EQ(machines.currentId(), galvoId);

    LogCapture log;
    for (int i = 0; i < kPrints; ++i) {
        if (i == letGoAt)
            galvo.letGo();
        ASSERT_TRUE(chooseJobInTheList(names.at(i), 0)) << names.at(i).toStdString();
        ASSERT_NO_FATAL_FAILURE(clickTheListsQuickPrint()) << names.at(i).toStdString();
    }
    ASSERT_EQ(::kill(pid_t(dashboard.pid()), SIGKILL), 0);
    ASSERT_TRUE(dashboard.process().waitForFinished(30000));
    int exitCode = 0;
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 60000) << "the job manager did not end on the lost link";
    EXPECT_EQ(exitCode, 1);
    const QString all = shownInTheLog(log);
    ASSERT_TRUE(all.contains(QStringLiteral("Communication Link Error"))) << all.right(4000).toStdString();
    // The log names every print not known to have gone; the message the
    // first twenty, and how many more the log names.
    const QStringList named = namedAfter(all, QStringLiteral("Prints not known to have reached the machine: "),
                                         QStringLiteral("\n"));
    const QStringList shown = namedAfter(all, QStringLiteral("are not known to have reached the machine: "),
                                         QStringLiteral(". Check"));
    EXPECT_EQ(shown, named.mid(0, 20));
    if (named.size() > 20) {
        EXPECT_TRUE(all.contains(QStringLiteral("and %1 more, all named in the program log. Check what reached")
                                     .arg(named.size() - 20)))
            << all.right(4000).toStdString();
    }

    // Started again, it takes the next job manager's link and prints for
    // it, after what the machine still had to take of the killed one's.
    galvo.letGo();
    DashboardProgram::Dashboard again;
    ASSERT_TRUE(again.start()) << again.console().toStdString();
    DashboardProgram::JobManagerLink next;
    ASSERT_TRUE(next.isConnected());
    const int last = storeGalvoJob(QStringLiteral("Asked again"), 4, QPointF(1, 2));
    next.send(8, {last, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(printedNames(galvo).contains(QStringLiteral("Asked again")), 120000)
        << again.console().right(4000).toStdString();
    QStringList printed = printedNames(galvo);
    EXPECT_EQ(printed.count(QStringLiteral("Asked again")), 1);
    for (const QString &name : qAsConst(names)) {
        EXPECT_LE(printed.count(name), 1) << name.toStdString();
        EXPECT_TRUE(printed.contains(name) || named.contains(name))
            << name.toStdString() << " neither reached the machine nor was named; printed: "
            << printed.join(QStringLiteral(", ")).toStdString() << "; named: "
            << named.join(QStringLiteral(", ")).toStdString();
    }
    ::kill(pid_t(again.pid()), SIGTERM);
    EXPECT_TRUE(again.process().waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Machine, JobManagerRelink, ::testing::Values(25, 50),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param < 50 ? "LetGoHalfway" : "HeldThroughout");
                         });
