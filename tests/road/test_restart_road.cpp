// The dashboard ended and started again while the shop works: jobs come in
// with lp on two queues of the road's private CUPS scheduler, and prints the
// job manager of this process asked for wait in the dashboard's print queue
// for a machine that reads slowly or answers nothing (an LPD listener on a
// loopback address). The dashboard is ended as a logout ends it, started
// again, then killed outright and started once more (or killed first, then
// ended). Every job the scheduler completed is
// stored once with both its pages (read back with sqlite3); each print the
// job manager asked for reached the machine whole (decoded from what the
// listener took) and is recorded once, or it did not reach it, is not
// recorded, its job is kept, and the operator was told so. One the machine
// had whole as the dashboard was killed, before it was recorded, is told of
// by the dashboard started again as one that may have reached the machine.
// The job manager's link is lost here, so this runs as a part of its own.
#include "lpdmachine.h"
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::sql;

namespace {

constexpr int kSenders = 2;
constexpr int kJobsEach = 10;
constexpr int kPrints = 5;

// The prints of these names in the machine's job history.
int inHistory(int machineId, const QString &name)
{
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    return history.count(QStringLiteral("val3=\"%1\"").arg(name));
}

// The shop's work with the dashboard ended, started again and killed (or
// killed first, then ended), the job manager's prints waiting for a machine
// at `address` that answers each connection so (`prefix` names the jobs and
// the prints).
void dashboardRestartedInTheShop(const QString &prefix, const char *address, LpdMachine::Answer answer,
                                 bool killedFirst = false)
{
    ASSERT_TRUE(theShopIsOpen());
    MainWindowJM *jobManager = RoadSteps::jobManager();
    LpdMachine machine(address, {answer});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on " << address << " at the LPD port 515 (it takes the right to bind privileged ports)";
    DrawnJob drawn;
    int library = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(prefix + QStringLiteral("-library.ps"), prefix + QStringLiteral(" library"),
                                                   drawn, &library));
    ASSERT_GT(library, 0);
    const int slow = directMachine(prefix + QStringLiteral(" laser"), QString::fromLatin1(address));
    ASSERT_GT(slow, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    std::vector<int> jobIds;
    QStringList names;
    for (int i = 1; i <= kPrints; ++i) {
        names << QStringLiteral("%1 print %2").arg(prefix).arg(i);
        jobIds.push_back(copyOfLibraryJob(library, names.back()));
        ASSERT_GT(jobIds.back(), library);
    }

    const QStringList queues{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexLaser2")};
    ASSERT_TRUE(addIntakeQueue(queues[1])) << RoadShared::cupsd().error().toStdString();
    // A burst of jobs on both queues as the dashboard ends the first time
    // (the job manager's prints on their way), and another as the one
    // started again ends: one of them ended as a logout ends it, the other
    // killed outright.
    std::vector<std::vector<QString>> first, second;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, prefix + QStringLiteral("-first"), twoPageJob, &first));
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, prefix + QStringLiteral("-second"), twoPageJob, &second));
    LogCapture log;
    const int logged = RoadShared::dashboardOutput().size();
    ChildProcess &dashboard = RoadShared::dashboard();
    const auto endTheDashboard = [&](bool kill) {
        if (kill) {
            ::kill(pid_t(dashboard.processId()), SIGKILL);
            return;
        }
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000)) << "the dashboard did not end on SIGTERM";
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(dashboard.exitCode(), 0);
    };
    auto senders = std::make_unique<RoadSenders>(first, 250, -1, queues);
    for (const int id : jobIds)
        jobManager->printJobToDashboard(id, slow, QTransform());
    // The first print is on its way to the machine, the others wait behind
    // it, and jobs come in.
    ASSERT_EVENTUALLY(machine.connections() >= 1 && storedOf(first) >= 3, 120000)
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(endTheDashboard(killedFirst));
    ASSERT_TRUE(dashboardStartedAgain());
    // Jobs come in to the new dashboard; it ends the other way while they do.
    senders->wait();
    std::map<QString, QString> requests = senders->requests();
    QStringList problems = senders->problems();
    senders = std::make_unique<RoadSenders>(second, 250, -1, queues);
    ASSERT_EVENTUALLY(storedOf(second) >= 3, 120000) << RoadShared::dashboardOutput().right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(endTheDashboard(!killedFirst));
    ASSERT_TRUE(dashboardStartedAgain());

    senders->wait();
    problems << senders->problems();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    requests.merge(senders->requests());
    EXPECT_EQ(requests.size(), size_t(2 * kSenders * kJobsEach));
    expectCompletedStoredOnce(requests, queues);
    QTest::qWait(1000); // a print sent late would be by now

    // What the machine took, whole and once each.
    std::map<QString, int> taken;
    for (const std::string &file : machine.taken()) {
        const Arrived a = arrived(file);
        EXPECT_TRUE(a.whole) << a.name.toStdString() << " arrived cut short: " << a.problems.join("; ").toStdString();
        EXPECT_GT(a.dots, 0) << a.name.toStdString() << " lost its engraving";
        ++taken[a.name];
    }
    const QString told = log.lines().join(QLatin1Char('\n'));
    QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + prefix + QStringLiteral("-dashboard.log"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(RoadShared::dashboardOutput().mid(logged) + "\n---- job manager\n" + told.toLocal8Bit());
    const bool queueToldOf = told.contains(QRegularExpression(QStringLiteral("held \\d+ print\\(s\\), which may not have been sent")));
    // The dashboard that ended names the prints it could not send.
    const QString notSent = QString::fromLocal8Bit(RoadShared::dashboardOutput().mid(logged));
    const auto toldNotSent = [&](const QString &name) {
        const QRegularExpression line(QStringLiteral("The program ended before these prints had reached their machines[^\\n]*\\\\\"%1\\\\\"")
                                          .arg(QRegularExpression::escape(name)));
        return line.match(notSent).hasMatch() || told.contains(name);
    };
    const auto mayHaveReached = [&](const QString &name) {
        const QRegularExpression line(QStringLiteral("Print Not Recorded\" [^\\n]*\\\\\"%1\\\\\"")
                                          .arg(QRegularExpression::escape(name)));
        return line.match(notSent).hasMatch();
    };
    for (int i = 0; i < kPrints; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const int got = taken.count(names[i]) ? taken[names[i]] : 0;
        const bool kept = sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(jobIds[size_t(i)])) == QLatin1String("1");
        const int recorded = inHistory(slow, names[i]);
        EXPECT_LE(got, 1) << "taken so many times";
        EXPECT_LE(recorded, got) << "in the machine's job history, never taken";
        EXPECT_EQ(kept, recorded == 0) << (kept ? "kept though it was recorded printed" : "removed though not recorded printed");
        // One the machine had whole as the dashboard was killed, before its
        // record was written: the dashboard started again says so.
        if (got == 1 && recorded == 0) {
            EXPECT_TRUE(mayHaveReached(names[i])) << "taken, not recorded, and nobody told";
        }
        if (got == 0) {
            EXPECT_TRUE(queueToldOf || toldNotSent(names[i])) << "not sent and nobody told:\n"
                                                                << told.right(3000).toStdString();
        }
    }
    EXPECT_TRUE(told.contains(QStringLiteral("Communication Link Error"))) << told.right(3000).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
}

} // namespace

// The machine takes each print slowly: the dashboard ended as a logout ends
// it sends the prints on their way before it goes.
TEST(RestartRoad, TheDashboardEndedAndKilledWhileJobsComeInOnTwoQueuesAndPrintsGoToASlowMachineLosesNothing)
{
    dashboardRestartedInTheShop(QStringLiteral("Restart"), "127.0.0.236", LpdMachine::Answer::TakeSlowly);
}

// The machine takes the connection and answers nothing: the prints cannot
// go before the dashboard ends, and none of them is counted sent.
TEST(RestartHeldRoad, TheDashboardEndedAndKilledWhileJobsComeInOnTwoQueuesAndPrintsWaitForAMachineCountsNoneSent)
{
    dashboardRestartedInTheShop(QStringLiteral("Held"), "127.0.0.237", LpdMachine::Answer::Hold);
}

// Killed first while the slow machine reads a print, then started again and
// ended as a logout ends it: the print cut off by the kill is not recorded
// or sent again, and its job is kept.
TEST(RestartKilledRoad, TheDashboardKilledThenEndedWhileJobsComeInOnTwoQueuesAndPrintsGoToASlowMachineCountsNoneUnsent)
{
    dashboardRestartedInTheShop(QStringLiteral("Killed"), "127.0.0.239", LpdMachine::Answer::TakeSlowly, true);
}
