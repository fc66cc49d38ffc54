// Several job managers at once (programs of their own, each linked to the
// road's dashboard as the job manager links) open a job each, nudge its
// drawing, rename it and click Quick Print in the job edit dialog, printing
// to two machines that read slowly (LPD listeners on loopback addresses),
// while the job manager of this process prints a job from its job list with
// Quick Print and jobs come in with lp on two queues of the road's private
// CUPS scheduler. One of them is killed right after its click and the next
// one is started on its job. Every print reaches its own machine once,
// whole, with the job as saved (decoded from what the listener took); every
// job is stored once under its saved name and drawing; every job the
// scheduler completed is stored once with both its pages; and each program
// lists each job once under the name stored.
#include "lpdmachine.h"
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::sql;

namespace {

constexpr int kSenders = 2;
constexpr int kJobsEach = 8;

// One job manager's round at one job.
struct Round {
    QString nameBefore, nameSaved;
    int jobId = 0;
    int machine = 0; // 0 or 1: the machine it prints to
    int nudges = 0;
    QString end; // "printsent", or "print:<microseconds>" for the one killed
    QRectF frameBefore; // the library job's frame
    double shiftBefore = 0; // points: where the job stood as the program opened it
    double nudged = 0; // inches, as the program reported it
    QByteArray said;
    std::unique_ptr<ChildProcess> child;
};

// What the listener took by job name, as decoded.
std::map<QString, std::vector<std::string>> takenByName(LpdMachine &machine)
{
    std::map<QString, std::vector<std::string>> byName;
    for (const std::string &file : machine.taken())
        byName[arrived(file).name].push_back(file);
    return byName;
}

double movedOf(const QByteArray &said)
{
    const int at = said.indexOf("moved ");
    return at < 0 ? 0 : said.mid(at + 6, said.indexOf('\n', at) - at - 6).toDouble();
}

} // namespace

TEST(ManyJobManagersRoad, SeveralJobManagersPrintingToTwoSlowMachinesWhileJobsComeInAndOneIsKilledPrintEachJobOnceAsSaved)
{
    ASSERT_TRUE(theShopIsOpen());
    std::unique_ptr<LpdMachine> machines[2] = {
        std::make_unique<LpdMachine>("127.0.156.1", std::vector<LpdMachine::Answer>{LpdMachine::Answer::TakeSlowly}),
        std::make_unique<LpdMachine>("127.0.156.2", std::vector<LpdMachine::Answer>{LpdMachine::Answer::TakeSlowly})};
    if (!machines[0]->listening() || !machines[1]->listening())
        GTEST_SKIP() << "cannot listen on 127.0.156.1 and .2 at the LPD port 515 (it takes the right to bind "
                        "privileged ports)";
    const int machineIds[2] = {directMachine(QStringLiteral("Many laser 1"), QStringLiteral("127.0.156.1")),
                               directMachine(QStringLiteral("Many laser 2"), QStringLiteral("127.0.156.2"))};
    ASSERT_GT(machineIds[0], 0);
    ASSERT_GT(machineIds[1], machineIds[0]);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    DrawnJob drawn;
    int library = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("many-jm-library.ps"),
                                                   QStringLiteral("many jm library"), drawn, &library));
    ASSERT_GT(library, 0);
    const auto copyOfTheLibraryJob = [&](const QString &name) {
        const int id = copyOfLibraryJob(library, name);
        // Kept once printed, as a job of the library is.
        sql(QStringLiteral("UPDATE Jobs SET DeleteAfterPrint = 0 WHERE ID = %1").arg(id));
        return id;
    };

    // Two waves of four programs at once; the first wave's last one is
    // killed 0.2 s after its click, and the second wave's last one takes its
    // job on.
    std::vector<Round> rounds(8);
    for (size_t i = 0; i < rounds.size(); ++i) {
        Round &r = rounds[i];
        r.nameSaved = QStringLiteral("Many printed %1").arg(i + 1);
        r.machine = int(i % 2);
        r.nudges = 2 + int(i % 4);
        r.end = i == 3 ? QStringLiteral("print:200000") : QStringLiteral("printsent");
        if (i == 7) {
            r.nameBefore = rounds[3].nameBefore;
            r.jobId = rounds[3].jobId;
            continue;
        }
        r.nameBefore = QStringLiteral("Many job %1").arg(i + 1);
        r.jobId = copyOfTheLibraryJob(r.nameBefore);
        ASSERT_GT(r.jobId, library);
        r.frameBefore = drawingBounds(savedDrawing(r.jobId), drawn.stroked);
    }
    // The one this process prints from its list, to the second machine.
    const QString listed = QStringLiteral("Many from the list");
    const int listedId = copyOfTheLibraryJob(listed);
    ASSERT_GT(listedId, library);

    const QStringList queues{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexLaser2")};
    ASSERT_TRUE(addIntakeQueue(queues[1])) << RoadShared::cupsd().error().toStdString();
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, QStringLiteral("Many"), twoPageJob, &files));
    const int logged = RoadShared::dashboardOutput().size();
    auto keepLog = qScopeGuard([logged] {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/many-jm-dashboard.log"));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(RoadShared::dashboardOutput().mid(logged));
    });
    RoadSenders senders(files, 300, -1, queues);

    const auto start = [&](Round &r) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_LINKED"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_MACHINE"), QString::number(machineIds[r.machine]));
        r.child = std::make_unique<ChildProcess>();
        r.child->setProcessEnvironment(environment);
        r.child->setProcessChannelMode(QProcess::MergedChannels);
        ChildProcesses::start(*r.child,
                              qEnvironmentVariable("TALVEX_BINARY_DIR")
                                  + QStringLiteral("/tests/job-manager/talvex_save_kill_child"),
                              {QString::number(r.jobId), r.nameSaved, QString::number(r.nudges), QStringLiteral("0"),
                               QStringLiteral("-1"), r.end});
        return r.child->waitForStarted(30000);
    };
    const auto finish = [&](Round &r) {
        // One that has ended already is not waited for (nor reported as not ending).
        const bool ended = r.child->state() == QProcess::NotRunning || r.child->waitForFinished(300000);
        r.said = r.child->readAll();
        r.nudged = movedOf(r.said);
        return ended;
    };
    for (size_t i = 0; i < 4; ++i)
        ASSERT_TRUE(start(rounds[i])) << i;
    // Meanwhile the operator here prints a job from the list to the second
    // machine.
    {
        ASSERT_TRUE(makeCurrentMachine(machineIds[1]));
        auto shopLaserAgain = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });
        JobManagerOperator op;
        op.d.closeAll();
        ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), 0, true);
        QmlJobModel *list = ListManager::inst()->jobsModel();
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, listedId, &quickPrint));
        op.d.click(RoadShared::standingStill(quickPrint));
        // On its machine before that is switched back.
        ASSERT_EVENTUALLY(takenByName(*machines[1]).count(listed) > 0, 240000)
            << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    }
    for (size_t i = 0; i < 4; ++i)
        ASSERT_TRUE(finish(rounds[i])) << rounds[i].said.right(3000).toStdString();
    // What the killed one left: its job as before, or as it saved it.
    const bool killedSaved = sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(rounds[3].jobId))
                             == rounds[3].nameSaved;
    rounds[7].frameBefore = rounds[3].frameBefore;
    rounds[7].shiftBefore = killedSaved ? rounds[3].nudged * 72.0 : 0;
    for (size_t i = 4; i < 8; ++i)
        ASSERT_TRUE(start(rounds[i])) << i;
    for (size_t i = 4; i < 8; ++i)
        ASSERT_TRUE(finish(rounds[i])) << rounds[i].said.right(3000).toStdString();

    for (const Round &r : rounds) {
        SCOPED_TRACE(r.nameSaved.toStdString() + " by " + r.end.toStdString() + ": "
                     + r.said.right(3000).toStdString());
        ASSERT_GT(r.nudged, 0.0);
        if (r.end != QLatin1String("printsent")) {
            EXPECT_EQ(r.child->exitStatus(), QProcess::CrashExit);
            continue;
        }
        EXPECT_EQ(r.child->exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(r.said.contains("ended 0"));
        // Its own list shows the job once, under the name it saved.
        EXPECT_TRUE(r.said.contains("listed 1 " + r.nameSaved.toUtf8() + '\n'));
    }

    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(senders.requests().size(), size_t(kSenders * kJobsEach));
    expectCompletedStoredOnce(senders.requests(), queues);
    // Every print that left has reached its machine (they read slowly).
    const auto takenAll = [&] { return machines[0]->taken().size() + machines[1]->taken().size(); };
    size_t took = 0;
    for (int still = 0; still < 10; ++still) {
        QTest::qWait(1000);
        if (takenAll() != took)
            still = 0;
        took = takenAll();
    }

    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    const std::map<QString, std::vector<std::string>> byName[2] = {takenByName(*machines[0]),
                                                                     takenByName(*machines[1])};
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    const auto rowsOf = [&](int jobId, const QString &name) {
        int rows = 0;
        for (int i = 0; i < list->count(); ++i)
            if (!list->isFolderRow(i) && list->dataAtIndex(i, "ID").toInt() == jobId) {
                ++rows;
                EXPECT_EQ(list->dataAtIndex(i, "Name").toString(), name);
            }
        return rows;
    };
    for (const Round &r : rounds) {
        SCOPED_TRACE(r.nameSaved.toStdString() + " by " + r.end.toStdString());
        const bool printedForSure = r.end == QLatin1String("printsent");
        const bool killed = !printedForSure;
        const auto here = byName[r.machine].find(r.nameSaved);
        EXPECT_EQ(byName[1 - r.machine].count(r.nameSaved), 0u) << "printed on the other machine";
        EXPECT_EQ(byName[0].count(r.nameBefore) + byName[1].count(r.nameBefore), 0u) << "printed unsaved";
        const double shift = r.shiftBefore + r.nudged * 72.0;
        const QRectF savedFrame = r.frameBefore.translated(shift, 0);
        if (printedForSure || here != byName[r.machine].end()) {
            ASSERT_NE(here, byName[r.machine].end()) << "never printed";
            EXPECT_EQ(here->second.size(), 1u) << "printed so many times";
            const Arrived a = arrived(here->second.front());
            EXPECT_TRUE(a.whole) << a.problems.join(QStringLiteral("; ")).toStdString();
            expectFrameAndSquareMoved(QByteArray::fromStdString(here->second.front()), drawn, QPointF(shift, 0));
        }
        if (killed) {
            // Printed only as it was saved.
            EXPECT_TRUE(here == byName[r.machine].end() || killedSaved) << "printed, but its save was lost";
            continue;
        }
        // Stored once, as saved, and listed once here under that name.
        ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(r.jobId)), QStringLiteral("1"));
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE Name = '%1'").arg(r.nameSaved)),
                  QStringLiteral("1"));
        EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(r.jobId)), r.nameSaved);
        EXPECT_TRUE(sameRect(drawingBounds(savedDrawing(r.jobId), drawn.stroked), savedFrame, 0.5))
            << inches(drawingBounds(savedDrawing(r.jobId), drawn.stroked)) << " stored, " << inches(savedFrame)
            << " saved";
        EXPECT_EQ(rowsOf(r.jobId, r.nameSaved), 1) << "rows of the job in this process's job list";
    }
    // The list's print: on the second machine once, as stored.
    const auto fromList = byName[1].find(listed);
    ASSERT_NE(fromList, byName[1].end()) << "the list's print never came";
    EXPECT_EQ(fromList->second.size(), 1u);
    EXPECT_EQ(byName[0].count(listed), 0u);
    EXPECT_TRUE(arrived(fromList->second.front()).whole);
    expectFrameAndSquareMoved(QByteArray::fromStdString(fromList->second.front()), drawn, QPointF(0, 0));
    EXPECT_EQ(rowsOf(listedId, listed), 1);
    // Nothing else reached the machines.
    for (int m = 0; m < 2; ++m)
        for (const auto &[name, prints] : byName[m]) {
            const bool ours = name == listed
                || std::any_of(rounds.cbegin(), rounds.cend(), [&](const Round &r) { return r.nameSaved == name; });
            EXPECT_TRUE(ours) << "machine " << m + 1 << " printed " << name.toStdString();
        }
}
