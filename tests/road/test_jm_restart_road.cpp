// A job manager of its own (another process, linked to the road's dashboard
// as the job manager links) opens a job, nudges its drawing, renames it and
// clicks Quick Print, and is killed at times from the click on, or ended as
// a logout ends it right after the click; then the next one is started, while
// jobs come in with lp on two queues of the road's private CUPS scheduler
// and the prints go to a machine that reads slowly (an LPD listener on a
// loopback address). Each job is stored as before or as saved; a print is of
// the job as saved (decoded from what the listener took), whole and never
// twice, never of a job whose save was lost; every job the scheduler
// completed is stored once with both its pages; and the job list, read as a
// job manager started again reads it, lists each job once under its name.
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
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::sql;

namespace {

constexpr int kSenders = 2;
constexpr int kJobsEach = 10;
constexpr int kNudges = 6;

struct Round {
    QString end; // the child's end: "print:<microseconds>" or "printterm"
    int jobId = 0;
    QString nameBefore, nameSaved;
    QRectF frameBefore;
    double nudged = 0; // inches
    QString told;      // what the child said
};

// What the listener took by job name, as decoded.
std::map<QString, std::vector<std::string>> takenByName(LpdMachine &machine)
{
    std::map<QString, std::vector<std::string>> byName;
    for (const std::string &file : machine.taken())
        byName[arrived(file).name].push_back(file);
    return byName;
}

} // namespace

TEST(JobManagerRestartRoad, AJobManagerKilledOrEndedAtQuickPrintWhileJobsComeInLeavesEachJobSavedOrAsBeforeAndPrintsItWhole)
{
    ASSERT_TRUE(theShopIsOpen());
    // The slow machine's address; TALVEX_JM_RESTART_ADDRESS moves it, so
    // that two runs go side by side.
    const QString address = qEnvironmentVariable("TALVEX_JM_RESTART_ADDRESS", QStringLiteral("127.0.0.238"));
    LpdMachine machine(address.toLatin1().constData(), {LpdMachine::Answer::TakeSlowly});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on " << address.toStdString()
                     << " at the LPD port 515 (it takes the right to bind privileged ports)";
    DrawnJob drawn;
    int library = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("jm-restart-library.ps"),
                                                   QStringLiteral("jm restart library"), drawn, &library));
    ASSERT_GT(library, 0);
    const int slow = directMachine(QStringLiteral("Restarted laser"), address);
    ASSERT_GT(slow, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());

    std::vector<Round> rounds;
    for (const char *end : {"print:0", "print:20000", "print:150000", "printterm", "print:600000", "printterm",
                            "print:2500000"}) {
        Round r;
        r.end = QString::fromLatin1(end);
        r.nameBefore = QStringLiteral("Round %1").arg(rounds.size() + 1);
        r.nameSaved = QStringLiteral("Printed %1").arg(rounds.size() + 1);
        r.jobId = copyOfLibraryJob(library, r.nameBefore);
        ASSERT_GT(r.jobId, library);
        // Kept once printed, as a job of the library is.
        sql(QStringLiteral("UPDATE Jobs SET DeleteAfterPrint = 0 WHERE ID = %1").arg(r.jobId));
        r.frameBefore = drawingBounds(savedDrawing(r.jobId), drawn.stroked);
        rounds.push_back(r);
    }

    const QStringList queues{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexLaser2")};
    ASSERT_TRUE(addIntakeQueue(queues[1])) << RoadShared::cupsd().error().toStdString();
    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, QStringLiteral("Restarted"), twoPageJob, &files));
    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 400, -1, queues);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_LINKED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_MACHINE"), QString::number(slow));
    for (Round &r : rounds) {
        SCOPED_TRACE(r.nameBefore.toStdString() + " ended by " + r.end.toStdString());
        ChildProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        ChildProcesses::start(child,
                              qEnvironmentVariable("TALVEX_BINARY_DIR")
                                  + QStringLiteral("/tests/job-manager/talvex_save_kill_child"),
                              {QString::number(r.jobId), r.nameSaved, QString::number(kNudges), QStringLiteral("0"),
                               QStringLiteral("-1"), r.end});
        ASSERT_TRUE(child.waitForStarted(30000));
        ASSERT_TRUE(child.waitForFinished(180000));
        const QByteArray out = child.readAll();
        r.told = QString::fromLocal8Bit(out.right(3000));
        const int at = out.indexOf("moved ");
        r.nudged = at < 0 ? 0 : out.mid(at + 6, out.indexOf('\n', at) - at - 6).toDouble();
        if (r.end == QLatin1String("printterm")) {
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.right(3000).toStdString();
            EXPECT_TRUE(out.contains("ended 0")) << out.right(3000).toStdString();
        } else {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << out.right(3000).toStdString();
        }
        ASSERT_GT(r.nudged, 0.0) << out.right(3000).toStdString();
    }

    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kJobsEach));
    expectCompletedStoredOnce(requests, queues);
    // The prints that left reach the machine (it reads slowly).
    size_t took = 0;
    for (int still = 0; still < 10; ++still) {
        QTest::qWait(1000);
        if (machine.taken().size() != took)
            still = 0;
        took = machine.taken().size();
    }
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/jm-restart-dashboard.log"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(RoadShared::dashboardOutput().mid(logged));

    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    const auto byName = takenByName(machine);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    for (const Round &r : rounds) {
        SCOPED_TRACE(r.nameBefore.toStdString() + " ended by " + r.end.toStdString() + ": " + r.told.toStdString());
        ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(r.jobId)), QStringLiteral("1"));
        const QString name = sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(r.jobId));
        const QRectF frame = drawingBounds(savedDrawing(r.jobId), drawn.stroked);
        const QRectF savedFrame = r.frameBefore.translated(r.nudged * 72.0, 0);
        const bool asBefore = name == r.nameBefore && sameRect(frame, r.frameBefore, 0.5);
        const bool asSaved = name == r.nameSaved && sameRect(frame, savedFrame, 0.5);
        EXPECT_TRUE(asBefore || asSaved) << "stored as " << name.toStdString() << " at " << inches(frame);
        EXPECT_EQ(byName.count(r.nameBefore), 0u) << "printed unsaved";
        const auto printed = byName.find(r.nameSaved);
        if (printed != byName.end()) {
            EXPECT_EQ(printed->second.size(), 1u) << "printed so many times";
            EXPECT_TRUE(asSaved) << "printed as saved, stored otherwise";
            const QByteArray file = QByteArray::fromStdString(printed->second.front());
            EXPECT_TRUE(arrived(printed->second.front()).whole) << "cut short";
            expectFrameAndSquareMoved(file, drawn, QPointF(r.nudged * 72.0, 0));
        }
        // Listed once, under the name stored.
        int rows = 0;
        for (int i = 0; i < list->count(); ++i)
            if (!list->isFolderRow(i) && list->dataAtIndex(i, "ID").toInt() == r.jobId) {
                ++rows;
                EXPECT_EQ(list->dataAtIndex(i, "Name").toString(), name);
            }
        EXPECT_EQ(rows, 1) << "rows of the job in the job list";
    }
}
