// A day of the shop compressed, in the running programs the road has set
// up: while jobs come in with lp on two queues of the road's private CUPS
// scheduler, the operator prints jobs of a group from the job list with its
// Quick Print to a machine that reads slowly (an LPD listener on a loopback
// address) and deletes other jobs of the group while those prints are on
// their way. At the end the job database, the job list (not read again),
// the scheduler's states and the decoded prints agree: each print reached
// the machine whole with its own job's drawing and is in the machine's job
// history once, the deleted jobs are neither stored nor listed nor printed,
// the others are listed once, and every job the scheduler completed is
// stored once with both its pages.
#include "lpdmachine.h"
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"

#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::sql;

TEST(ShopDayRoad, JobsDeletedFromTheListWhileOthersPrintToASlowMachineAndJobsComeInLeaveListDatabaseAndPrintsAgreeing)
{
    ASSERT_TRUE(theShopIsOpen());
    LpdMachine machine("127.0.0.240", {LpdMachine::Answer::TakeSlowly});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.240 at the LPD port 515 (it takes the right to bind privileged ports)";
    const int slow = directMachine(QStringLiteral("Day laser"), QStringLiteral("127.0.0.240"));
    ASSERT_GT(slow, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Day Orders"), QStringLiteral("Day Today"),
                                       {{QStringLiteral("Day A"), 0},
                                        {QStringLiteral("Day B"), 72},
                                        {QStringLiteral("Day C"), 144},
                                        {QStringLiteral("Day D"), 216},
                                        {QStringLiteral("Day E"), 288},
                                        {QStringLiteral("Day F"), 360}},
                                       &jobs));
    // The prints go to the slow machine.
    ASSERT_TRUE(makeCurrentMachine(slow));
    auto shopLaserAgain = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });
    JobManagerOperator op;
    op.d.closeAll();
    // The deletes are answered Yes.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Day Orders"), QStringLiteral("Day Today"), jobs));
    QmlJobModel *list = ListManager::inst()->jobsModel();

    const QStringList queues{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexLaser2")};
    ASSERT_TRUE(addIntakeQueue(queues[1])) << RoadShared::cupsd().error().toStdString();
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(2, 10, QStringLiteral("Day"), twoPageJob, &files));
    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 300, -1, queues);
    auto keepLog = qScopeGuard([logged] {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/shop-day-dashboard.log"));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(RoadShared::dashboardOutput().mid(logged));
    });

    // Printed, then another of the group deleted while it is on its way.
    const std::vector<std::pair<QString, QString>> steps{{QStringLiteral("Day A"), QStringLiteral("Day C")},
                                                         {QStringLiteral("Day B"), QStringLiteral("Day D")},
                                                         {QStringLiteral("Day A"), QStringLiteral("Day F")},
                                                         {QStringLiteral("Day E"), QString()}};
    QStringList printedNames;
    for (const auto &[print, doomed] : steps) {
        SCOPED_TRACE(print.toStdString() + ", deleting " + doomed.toStdString());
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, jobs.idOf.at(print), &quickPrint));
        op.d.click(RoadShared::standingStill(quickPrint));
        printedNames << print;
        if (doomed.isEmpty())
            continue;
        ASSERT_TRUE(clickTheRowOf(op, list, jobs.idOf.at(doomed)));
        ASSERT_TRUE(clickListButton(op, "deleteItem"));
        ASSERT_EVENTUALLY(listedRow(list, jobs.idOf.at(doomed)) < 0, 10000) << "still listed after Delete";
    }
    op.shot(QStringLiteral("shop-day-list"));

    // Every print reached the machine (it reads slowly).
    ASSERT_EVENTUALLY(machine.taken().size() >= size_t(printedNames.size()), 120000)
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    expectCompletedStoredOnce(senders.requests(), queues);
    // What the machine took: the prints asked for, in order, whole, each
    // with its own job's drawing.
    const std::vector<std::string> taken = machine.taken();
    ASSERT_EQ(taken.size(), size_t(printedNames.size()));
    for (size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE(printedNames[int(i)].toStdString());
        const Arrived a = arrived(taken[i]);
        EXPECT_EQ(a.name, printedNames[int(i)]);
        EXPECT_TRUE(a.whole) << a.problems.join(QStringLiteral("; ")).toStdString();
        expectFrameAndSquareMoved(QByteArray::fromStdString(taken[i]), jobs.drawn,
                                  QPointF(jobs.shiftOf.at(printedNames[int(i)]), 0));
    }
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(slow))
                              .count(QStringLiteral("val3=\"Day "))
                          >= printedNames.size(),
                      20000);

    // The list as it stands, the database and the machine's history agree.
    QStringList stored = sql(QStringLiteral("SELECT Name FROM Jobs WHERE FolderID = %1 ORDER BY Name").arg(jobs.folder))
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList listed = listedNames(list);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed.join(QStringLiteral(", ")).toStdString(),
              QStringLiteral("Day A, Day B, Day E").toStdString())
        << "the job list";
    EXPECT_EQ(stored.join(QStringLiteral(", ")).toStdString(), QStringLiteral("Day A, Day B, Day E").toStdString())
        << "the jobs stored in the folder";
    const QString recorded = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(slow));
    for (const auto &[name, times] : std::map<QString, int>{{QStringLiteral("Day A"), 2},
                                                           {QStringLiteral("Day B"), 1},
                                                           {QStringLiteral("Day C"), 0},
                                                           {QStringLiteral("Day D"), 0},
                                                           {QStringLiteral("Day E"), 1},
                                                           {QStringLiteral("Day F"), 0}})
        EXPECT_EQ(recorded.count(QStringLiteral("val3=\"%1\"").arg(name)), times) << name.toStdString() << " in the history";
    // Every drawing printed was read whole.
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    EXPECT_FALSE(log.contains("could not be read and are left out")) << log.right(3000).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    op.d.closeAll();
}
