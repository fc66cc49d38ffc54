// Long writes of the operator in the job manager of this process while a
// burst of fifty prints comes in with lp through the road's private CUPS
// queue, on the road's running programs: a folder of five hundred jobs
// deleted from the folder column (one write that takes every job, its
// settings and its drawing with it), and a job of two thousand parts moved
// and saved. In one round of each the dashboard is killed outright while
// the job manager's write runs and started again at once. The write is
// stored whole or told and left undone; every job the scheduler completed
// is stored once with both its pages (read back with sqlite3), never in the
// deleted folder; every store the dashboard was refused is told; and the
// saved job, printed from the job list to two machines by turns while the
// burst still comes in, reaches each machine whole, every part cut where it
// is stored (decoded from what the machines' listeners took).
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/shopmachine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::sql;

namespace {

constexpr int kSenders = 2;
constexpr int kJobsEach = 25;
constexpr int kShelved = 500;

// The dashboard killed outright `afterMs` after the start, on a thread of
// its own (the job manager's write holds this thread meanwhile).
class KillLater
{
public:
    KillLater(qint64 pid, int afterMs)
        : m_thread([pid, afterMs] {
              std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
              ::kill(pid_t(pid), SIGKILL);
          })
    {
    }
    ~KillLater() { m_thread.join(); }

private:
    std::thread m_thread;
};

// Once the senders are done: every job the scheduler completed is stored
// once with both its pages, and the dashboard told of every store it was
// refused since `logged`.
void expectTheBurstStoredOnce(RoadSenders &senders, int logged, const QString &artefact)
{
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kJobsEach));
    expectCompletedStoredOnce(requests);
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + artefact + QStringLiteral("-dashboard.log"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(log);
    const int refused = log.count("Could not store the job") + log.count("Could not move the new job");
    const int told = log.count("Message answered automatically") + log.count("Error message recieved");
    EXPECT_TRUE(refused == 0 || told > 0) << "the dashboard was refused and told nobody:\n"
                                          << log.right(4000).toStdString();
    std::printf("long writes road, %s: %d stores refused in the dashboard, %d told\n", qPrintable(artefact), refused,
                told);
}

// The folder of `count` jobs, each a copy of the job `model` (its own
// settings row and drawing), in the folder's one group; their ids. One
// write: the copies' rows follow the newest ones before them, in turn.
std::vector<int> shelveCopies(int model, int folder, int group, int count, const QString &prefix)
{
    const QString copies = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                               .arg(count);
    const QString script =
        QStringLiteral("BEGIN IMMEDIATE;"
                       "CREATE TEMP TABLE Before AS SELECT (SELECT IFNULL(MAX(ID), 0) FROM JobData) AS Data, "
                       "(SELECT IFNULL(MAX(ID), 0) FROM Settings) AS Settings;")
        + copies
        + QStringLiteral("INSERT INTO JobData(JobData, OriginalJobData) SELECT d.JobData, d.OriginalJobData FROM n, "
                         "Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1 ORDER BY n.i;")
              .arg(model)
        + copies
        + QStringLiteral("INSERT INTO Settings(Name, ProcessSettings, OriginalProcessSettings, GlobalSettings) SELECT "
                         "s.Name, s.ProcessSettings, s.OriginalProcessSettings, s.GlobalSettings FROM n, Jobs j JOIN "
                         "Settings s ON s.ID = j.SettingsID WHERE j.ID = %1 ORDER BY n.i;")
              .arg(model)
        + copies
        + QStringLiteral("INSERT INTO Jobs(Name, SettingsID, JobDataID, FolderID, SubFolderID, SortID, "
                         "MachineTypeAtLastSave, TableSizeAtLastSave, Version, CreationDate) SELECT '%2 ' || n.i, "
                         "b.Settings + n.i, b.Data + n.i, %3, %4, n.i, j.MachineTypeAtLastSave, j.TableSizeAtLastSave, "
                         "j.Version, j.CreationDate FROM n, Before b, Jobs j WHERE j.ID = %1 ORDER BY n.i;"
                         "COMMIT;"
                         "SELECT j.ID FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID JOIN JobData d ON "
                         "d.ID = j.JobDataID WHERE j.FolderID = %3 AND j.SubFolderID = %4 ORDER BY j.ID;")
              .arg(model)
              .arg(prefix)
              .arg(folder)
              .arg(group);
    std::vector<int> ids;
    for (const QString &id : sql(script).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.push_back(id.toInt());
    return ids;
}

// The rows of those jobs still stored: the jobs', their settings' and their
// drawings'.
struct Rows {
    int jobs = 0, settings = 0, drawings = 0;
};
Rows rowsStored(const QString &jobIds, const QString &settingsIds, const QString &dataIds)
{
    return {sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID IN (%1)").arg(jobIds)).toInt(),
            sql(QStringLiteral("SELECT count(*) FROM Settings WHERE ID IN (%1)").arg(settingsIds)).toInt(),
            sql(QStringLiteral("SELECT count(*) FROM JobData WHERE ID IN (%1)").arg(dataIds)).toInt()};
}

// A folder of five hundred jobs in the folder column, deleted with its
// button (answered Yes) once the burst is coming in; with `kill`, the
// dashboard is killed while the delete runs and started again.
void folderDeletedDuringABurst(const QString &prefix, bool kill)
{
    ASSERT_TRUE(theShopIsOpen());
    int folder = 0, group = 0;
    ASSERT_TRUE(addJobFolder(prefix + QStringLiteral(" Archive"), prefix + QStringLiteral(" Shelf"), &folder, &group));
    DrawnJob drawn;
    int model = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(prefix + QStringLiteral("-model.ps"), prefix + QStringLiteral(" model"),
                                                   drawn, &model));
    const std::vector<int> shelved = shelveCopies(model, folder, group, kShelved, prefix + QStringLiteral(" shelved"));
    ASSERT_EQ(shelved.size(), size_t(kShelved));
    const QString where = QStringLiteral("FROM Jobs WHERE FolderID = %1").arg(folder);
    const QString jobIds = sql(QStringLiteral("SELECT group_concat(ID) ") + where);
    const QString settingsIds = sql(QStringLiteral("SELECT group_concat(SettingsID) ") + where);
    const QString dataIds = sql(QStringLiteral("SELECT group_concat(JobDataID) ") + where);

    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, prefix, twoPageJob, &files));

    JobManagerOperator op;
    op.d.closeAll();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    LogCapture log;
    ListManager *lists = ListManager::inst();
    QQuickItem *root = jobListShown(op);
    ASSERT_TRUE(root);
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *name = shownWithText(root, QStringLiteral("folderName"), prefix + QStringLiteral(" Archive"));
    ASSERT_TRUE(name) << "the folder column shows no " << prefix.toStdString() << " Archive";
    op.d.click(name);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 5000);
    QQuickItem *remove = shownBelow(root, QStringLiteral("deleteFolder"));
    ASSERT_TRUE(remove) << "the folder column offers no delete";

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 100);
    ASSERT_EVENTUALLY(storedOf(files) >= 5, 120000) << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    const auto folderStored = [&] { return sql(QStringLiteral("SELECT count(*) FROM JobFolders WHERE ID = %1").arg(folder)).toInt(); };
    const int told = log.count(QStringLiteral("Message answered automatically"));
    QElapsedTimer took;
    took.start();
    {
        std::unique_ptr<KillLater> killer;
        if (kill)
            killer = std::make_unique<KillLater>(RoadShared::dashboard().processId(), 20);
        op.d.click(remove);
        ASSERT_EVENTUALLY(folderStored() == 0 || log.count(QStringLiteral("Message answered automatically")) > told,
                          60000)
            << "the delete never settled";
    }
    const qint64 deleteMs = took.elapsed();
    op.shot(QStringLiteral("long-writes-") + prefix + QStringLiteral("-deleted"));
    if (kill)
        ASSERT_TRUE(dashboardStartedAgain());

    // The folder went with every job of it, their settings and drawings, or
    // the operator was told and all of it is stored as it was.
    const Rows rows = rowsStored(jobIds, settingsIds, dataIds);
    if (folderStored() == 0) {
        EXPECT_EQ(rows.jobs, 0) << "the folder is gone, its jobs are stored";
        EXPECT_EQ(rows.settings, 0) << "the jobs are gone, their settings are stored";
        EXPECT_EQ(rows.drawings, 0) << "the jobs are gone, their drawings are stored";
        EXPECT_EQ(shownWithText(root, QStringLiteral("folderName"), prefix + QStringLiteral(" Archive")), nullptr)
            << "the folder column still shows the deleted folder";
    } else {
        EXPECT_EQ(rows.jobs, kShelved);
        EXPECT_EQ(rows.settings, kShelved);
        EXPECT_EQ(rows.drawings, kShelved);
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE FolderID = %1").arg(folder)).toInt(),
              folderStored() ? kShelved : 0)
        << "a job that came in was filed in the folder";
    ASSERT_NO_FATAL_FAILURE(expectTheBurstStoredOnce(senders, logged, QStringLiteral("folder-") + prefix));
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    ::testing::Test::RecordProperty("deleteMs", int(deleteMs));
    std::printf("long writes road: the folder of %d jobs %s after %lld ms\n", kShelved,
                folderStored() ? "kept" : "deleted", static_cast<long long>(deleteMs));
    op.d.closeAll();
}

} // namespace

TEST(FolderDeleteRoad, AFolderOfFiveHundredJobsDeletedWhileFiftyPrintsComeInGoesWholeAndEachPrintIsStoredOnce)
{
    folderDeletedDuringABurst(QStringLiteral("Shelf500"), false);
}

namespace {

// A sheet of `count` short strokes on a Letter page, each a path of its own.
QByteArray manyStrokes(int count, const QString &title)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 612 792\n%%EndComments\n"
                    "0.5 setlinewidth\n";
    for (int i = 0; i < count; ++i)
        ps += "newpath " + QByteArray::number(36 + (i % 50) * 10) + ' ' + QByteArray::number(72 + (i / 50) * 15)
              + " moveto 6 4 rlineto stroke\n";
    return ps + "showpage\n%%EOF\n";
}

// The job printed with the job list's Quick Print to two machines by
// turns, two prints each, while the burst may still come in: each machine
// takes its two prints whole, each cutting every part where it is stored.
void printedToTwoMachines(JobManagerOperator &op, int jobId, const QByteArray &saved, const QStringList &parts,
                          RoadSenders &senders)
{
    ShopMachine left("127.0.0.145", 515, true), right("127.0.0.146", 515, true);
    if (!left.port() || !right.port())
        GTEST_SKIP() << "cannot listen on 127.0.0.145 and .146 at the machines' port 515";
    const int shop = shopLaserId();
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    const int leftId = directMachine(QStringLiteral("Left bench laser"), QStringLiteral("127.0.0.145"));
    const int rightId = directMachine(QStringLiteral("Right bench laser"), QStringLiteral("127.0.0.146"));
    ASSERT_GT(leftId, 0);
    ASSERT_GT(rightId, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    const size_t toShop = RoadShared::received().size();
    bool overlapped = false;
    for (int round = 0; round < 4; ++round) {
        const bool toLeft = round % 2 == 0;
        ASSERT_TRUE(makeCurrentMachine(toLeft ? leftId : rightId));
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, jobId, &quickPrint));
        overlapped = overlapped || senders.requests().size() < size_t(kSenders * kJobsEach);
        op.d.click(RoadShared::standingStill(quickPrint));
        ShopMachine &machine = toLeft ? left : right;
        ASSERT_TRUE(machine.waitForJobs(size_t(round / 2 + 1), std::chrono::seconds(180)))
            << "print " << round + 1 << " never reached the " << (toLeft ? "left" : "right") << " machine\n"
            << RoadShared::dashboardOutput().right(3000).toStdString();
    }
    QTest::qWait(2000); // a print sent twice would be there now
    const QRectF cut = drawingBounds(saved, parts);
    for (ShopMachine *machine : {&left, &right}) {
        SCOPED_TRACE(machine == &left ? "the left machine" : "the right machine");
        const std::vector<ShopMachine::Job> jobs = machine->jobs();
        ASSERT_EQ(jobs.size(), 2u) << "prints taken";
        for (const ShopMachine::Job &job : jobs) {
            const Printed p = printed(QByteArray::fromStdString(job.data));
            EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(p.strokes, size_t(parts.size())) << "parts cut";
            expectSameBox("cut", p.cut, cut, 1.0);
        }
    }
    EXPECT_EQ(RoadShared::received().size(), toShop) << "the shop's laser got a print meant for a bench laser";
    ::testing::Test::RecordProperty("printsOverlappedTheBurst", overlapped ? 1 : 0);
    std::printf("long writes road: the prints to two machines %s the burst\n", overlapped ? "overlapped" : "came after");
}

// A job of two thousand parts opened in the job edit dialog, every part
// moved and saved (in the background, as Save does) once the burst is
// coming in; with `kill`, the dashboard is killed as the save runs and
// started again.
void manyPartsSavedDuringABurst(const QString &prefix, bool kill)
{
    ASSERT_TRUE(theShopIsOpen());
    constexpr int kParts = 2000;
    const StoredJob stored = printPostScriptIntoTheSuite(prefix + QStringLiteral("-parts.ps"),
                                                         manyStrokes(kParts, prefix + QStringLiteral(" parts")),
                                                         prefix + QStringLiteral(" parts"));
    ASSERT_FALSE(stored.drawing.isEmpty()) << "the sheet of parts was not stored";
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_EQ(stroked.size(), kParts) << "parts of the sheet as stored";
    const int jobId = addLibraryJob(stored, stored.drawing, filled, stroked);
    ASSERT_GT(jobId, 0);
    const QRectF original = drawingBounds(stored.drawing, stroked);

    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, prefix, twoPageJob, &files));
    JobManagerOperator op;
    op.d.closeAll();
    LogCapture log;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    // Moved a little to the right, still on its page (the work area the
    // print takes).
    constexpr double kCentreX = 4.4;
    ASSERT_TRUE(moveAllAcross(op, editor, kCentreX, &before));
    const QRectF moved = original.translated((kCentreX - before.center().x()) * 72.0, 0);

    const int logged = RoadShared::dashboardOutput().size();
    RoadSenders senders(files, 100);
    ASSERT_EVENTUALLY(storedOf(files) >= 5, 120000) << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    const int told = log.count(QStringLiteral("Message answered automatically"));
    QElapsedTimer took;
    took.start();
    {
        std::unique_ptr<KillLater> killer;
        if (kill)
            killer = std::make_unique<KillLater>(RoadShared::dashboard().processId(), 100);
        ASSERT_TRUE(saveAndClose(op));
        ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), stroked), moved, 1.0)
                              || log.count(QStringLiteral("Message answered automatically")) > told,
                          60000)
            << "the save never settled: stored " << inches(drawingBounds(savedDrawing(jobId), stroked));
    }
    const qint64 saveMs = took.elapsed();
    if (kill)
        ASSERT_TRUE(dashboardStartedAgain());
    ::testing::Test::RecordProperty("saveMs", int(saveMs));
    std::printf("long writes road: the job of %d parts stored %lld ms after Save\n", kParts,
                static_cast<long long>(saveMs));
    // Stored as saved, every part of it; or told and stored as it was.
    const QByteArray saved = savedDrawing(jobId);
    QStringList savedFilled, savedStroked;
    pathIds(saved, &savedFilled, &savedStroked);
    EXPECT_EQ(savedStroked.size(), kParts) << "parts stored";
    if (log.count(QStringLiteral("Message answered automatically")) == told)
        expectSameBox("saved parts", drawingBounds(saved, stroked), moved, 1.0);
    else
        EXPECT_TRUE(sameRect(drawingBounds(saved, stroked), moved, 1.0)
                    || sameRect(drawingBounds(saved, stroked), original, 1.0))
            << "stored neither as saved nor as before: " << inches(drawingBounds(saved, stroked));
    if (!kill)
        ASSERT_NO_FATAL_FAILURE(printedToTwoMachines(op, jobId, saved, savedStroked, senders));
    ASSERT_NO_FATAL_FAILURE(expectTheBurstStoredOnce(senders, logged, QStringLiteral("parts-") + prefix));
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    op.d.closeAll();
}

} // namespace

TEST(ManyPartsSaveRoad, AJobOfTwoThousandPartsSavedWhileFiftyPrintsComeInIsStoredAsSavedAndEachPrintOnce)
{
    manyPartsSavedDuringABurst(QStringLiteral("Parts2000"), false);
}

// The dashboard killed outright while the job manager's long writes run and
// started again at once: what the scheduler was told is stored is there
// once, the writes stored whole. (Its link to the job manager is lost, so
// these come last in their parts.)
TEST(ManyPartsSaveRoad, TheDashboardKilledAsTwoThousandPartsAreSavedLosesNoPrintAndStoresNoneTwice)
{
    manyPartsSavedDuringABurst(QStringLiteral("KilledParts"), true);
}

TEST(FolderDeleteRoad, TheDashboardKilledAsAFolderOfFiveHundredJobsIsDeletedLosesNoPrintAndStoresNoneTwice)
{
    folderDeletedDuringABurst(QStringLiteral("KilledShelf"), true);
}
