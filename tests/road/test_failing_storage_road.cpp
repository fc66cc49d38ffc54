// The job manager's saves on the operator's road when the storage fails
// under them: the disk full in the middle of a save (the file-size limit of
// this process, the job manager, cutting its writes short as a full disk
// does), the job manager killed at a write inside a save or right after it
// (a copy of this process, forked with the job open in its job edit dialog,
// ended by the kernel where its writes pass the room given), and the job
// database held by the other program past the busy time-out. Whatever
// happens, the stored job is either as it was before the save or as saved,
// never part of each; nothing claims a save that was not made; and what the
// machine gets (decoded from the print file the road's listener received)
// is what the editor shows.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/databasequerymutex.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/fulldisk.h"
#include "tests/support/logcapture.h"
#include "tests/support/ownquery.h"

#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <iostream>
#include <random>

using namespace RoadSteps;

namespace {

#define ASSERT_STORAGE_ROAD_READY()                                                                                \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

const QString kTold = QStringLiteral("could not be saved to the database");

// The room given below counts from the log emptied (emptyTheLog).
// The bytes the log takes for its header and then for each page written.
qint64 logHeader() { return 32; }
qint64 logFrame() { return ownQuery(QStringLiteral("PRAGMA page_size")).toLongLong() + 24; }

// Room for that many pages of the log and half a page more: a save that
// needs more stops in the middle of a page.
qint64 roomForPages(int pages) { return logHeader() + pages * logFrame() + logFrame() / 2; }

// A job as the job database stores it: its row's name, its settings and
// process list, and its drawing.
struct StoredJobState {
    QString name, settings;
    QByteArray drawing;
    bool operator==(const StoredJobState &o) const
    {
        return name == o.name && settings == o.settings && drawing == o.drawing;
    }
};

StoredJobState storedJob(int jobId)
{
    StoredJobState s;
    s.name = RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId));
    s.settings = RoadShared::sql(QStringLiteral("SELECT s.GlobalSettings || '|' || s.ProcessSettings FROM Jobs j "
                                                "JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1")
                                     .arg(jobId));
    s.drawing = savedDrawing(jobId);
    return s;
}

// The job edited in its dialog: its drawing moved across, its name changed.
struct EditedJob {
    DrawnJob job;
    int jobId = 0;
    StoredJobState before;
    QString newName;
    QPointF shift; // of the drawing, in points
    JobManagerOperator op;
    OpenedEditor editor;
    QObject *model = nullptr;

    // Whole as saved: the new name with the moved drawing.
    bool storedAsSaved(const StoredJobState &s) const
    {
        return s.name == newName && sameRect(drawingBounds(s.drawing, job.stroked), job.frame.translated(shift), 1.0);
    }
};

void editAJob(const QString &title, EditedJob &e)
{
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(title + QStringLiteral(".ps"), title, e.job, &e.jobId));
    e.before = storedJob(e.jobId);
    ASSERT_FALSE(e.before.drawing.isEmpty());
    ASSERT_TRUE(openTheEditor(e.op, e.jobId, e.editor));
    QRectF was;
    ASSERT_TRUE(moveAllAcross(e.op, e.editor, 5.5, &was));
    e.shift = QPointF((5.5 - was.center().x()) * 72.0, 0);
    QQuickItem *name = findItem(e.editor.dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    e.newName = e.before.name + QStringLiteral(", edited");
    name->setProperty("text", e.newName);
    e.model = e.editor.dialog->property("model").value<QObject *>();
    ASSERT_TRUE(e.model);
}

// The dialog's button of that name once the dialog offers it again.
QQuickItem *offered(EditedJob &e, const QString &button)
{
    QQuickItem *item = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            item = e.op.d.areaButton(false, button);
            return item && item->isVisible() && item->isEnabled() && e.editor.dialog->property("saveEnable").toBool();
        },
        10000);
    return item ? RoadShared::standingStill(item) : nullptr;
}

// The print file of the job's next print, after `sent` files and `logged`
// bytes of the dashboard's log; empty when none came.
QByteArray printAfter(const QString &name, size_t sent, int logged)
{
    const std::vector<QByteArray> files = printOf(name, sent, logged);
    return files.size() == 1 ? files.front() : QByteArray();
}

} // namespace

// Save and Quick Print (which saves first) clicked in the job edit dialog on
// a disk that has less room than the save needs, with a page more room at
// each try: every refused try says so, leaves the dialog with the edit and
// the stored job whole as it was (its row, its settings and its drawing),
// and prints nothing; the first try with room enough stores the job whole,
// and Quick Print then sends the moved drawing.
namespace {

void refusedUntilThereIsRoom(const char *clicked)
{
    ASSERT_STORAGE_ROAD_READY();
    const QString button = QString::fromLatin1(clicked);
    const bool print = button == QLatin1String("quickPrintButton");
    EditedJob e;
    ASSERT_NO_FATAL_FAILURE(editAJob(print ? QStringLiteral("fullprint") : QStringLiteral("fullsave"), e));
    QSignalSpy saved(e.model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
    QSignalSpy failed(e.model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();

    int refused = 0;
    for (int pages = 0; pages < 48 && saved.isEmpty(); ++pages) {
        SCOPED_TRACE(QStringLiteral("room for %1 pages").arg(pages).toStdString());
        QQuickItem *click = print ? findItem(e.editor.dialog, QStringLiteral("quickPrintButton")) : offered(e, button);
        ASSERT_TRUE(click && click->isEnabled()) << "the dialog offers no " << clicked;
        ASSERT_TRUE(emptyTheLog()) << "the other program keeps the log in use";
        const int answers = saved.count() + failed.count();
        LogCapture log;
        {
            FullDisk disk(roomForPages(pages));
            e.op.d.click(click);
            ASSERT_EVENTUALLY(saved.count() + failed.count() > answers, 60000);
        }
        if (!saved.isEmpty())
            break;
        ++refused;
        EXPECT_TRUE(log.contains(kTold)) << "not told: " << log.lines().join('\n').toStdString();
        ASSERT_EQ(e.op.d.shownType(false), int(DialogTypes::DialogEditJob)) << "the dialog closed with the edit";
        const StoredJobState now = storedJob(e.jobId);
        ASSERT_TRUE(now == e.before) << "a refused save changed the stored job: name \"" << now.name.toStdString()
                                     << "\", settings " << (now.settings == e.before.settings ? "as before" : "changed")
                                     << ", drawing " << (now.drawing == e.before.drawing ? "as before" : "changed");
        ASSERT_TRUE(print ? QTest::qWaitFor([&] { return offered(e, QStringLiteral("saveButton")); }, 10000) : true);
    }
    ASSERT_GT(refused, 0) << "no try was refused: the room counted is not the room the save needs";
    ASSERT_EQ(saved.count(), 1) << "not saved with room for 48 pages";
    EXPECT_TRUE(e.storedAsSaved(storedJob(e.jobId))) << "saved, but stores " << storedJob(e.jobId).name.toStdString();

    if (!print) {
        ASSERT_EVENTUALLY(e.op.d.shownType(false) == DialogTypes::DialogNone, 10000);
        ASSERT_TRUE(openTheEditor(e.op, e.jobId, e.editor));
        ASSERT_TRUE(clickQuickPrint(e.op, e.editor));
    }
    // One print (a refused try printed nothing), of the moved drawing.
    expectFrameAndSquareMoved(printAfter(e.job.stored.name, sent, logged), e.job, e.shift);
    e.op.d.closeAll();
}

} // namespace

// (Plain tests, not a parameterised table: they must run in the road's
// order, before the print bursts end the job manager's link.)
TEST(FailingStorageRoad, SaveOntoATooFullDiskIsRefusedWholeUntilThereIsRoom)
{
    refusedUntilThereIsRoom("saveButton");
}

TEST(FailingStorageRoad, QuickPrintOntoATooFullDiskIsRefusedWholeUntilThereIsRoom)
{
    refusedUntilThereIsRoom("quickPrintButton");
}

// Save As of an edited job on a disk with a page more room at each try: a
// refused try says so and stores nothing (no copy, no rows of one, the
// original as it was); the first try with room enough stores the copy whole
// with the moved drawing, which Quick Print from the job list then sends.
TEST(FailingStorageRoad, SaveAsOntoATooFullDiskStoresTheCopyWholeOrNothing)
{
    ASSERT_STORAGE_ROAD_READY();
    EditedJob e;
    ASSERT_NO_FATAL_FAILURE(editAJob(QStringLiteral("fullcopy"), e));
    QSignalSpy saved(e.model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
    QSignalSpy failed(e.model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));
    const QString rows = QStringLiteral("SELECT (SELECT MAX(ID) FROM Jobs) || ' ' || (SELECT COUNT(*) FROM Settings) "
                                        "|| ' ' || (SELECT COUNT(*) FROM JobData)");
    const QString rowsBefore = RoadShared::sql(rows);
    const int newest = RoadShared::sql(QStringLiteral("SELECT MAX(ID) FROM Jobs")).toInt();

    int refused = 0;
    for (int pages = 0; pages < 48 && saved.isEmpty(); ++pages) {
        SCOPED_TRACE(QStringLiteral("room for %1 pages").arg(pages).toStdString());
        if (e.op.d.shownType(true) != DialogTypes::DialogJobSaveAs) {
            QQuickItem *saveAs = offered(e, QStringLiteral("saveAsButton"));
            ASSERT_TRUE(saveAs) << "the dialog offers no Save As";
            e.op.d.click(saveAs);
            ASSERT_EVENTUALLY(e.op.d.shownType(true) == DialogTypes::DialogJobSaveAs, 10000) << "Save As asks nothing";
        }
        QQuickItem *saveCopy = nullptr;
        ASSERT_EVENTUALLY((saveCopy = e.op.d.areaButton(true, QStringLiteral("saveButton"))) && saveCopy->isEnabled(),
                          10000);
        ASSERT_TRUE(emptyTheLog()) << "the other program keeps the log in use";
        const int answers = saved.count() + failed.count();
        LogCapture log;
        {
            FullDisk disk(roomForPages(pages));
            e.op.d.click(RoadShared::standingStill(saveCopy));
            ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() + failed.count() > answers; }, 30000))
                << "neither saved nor refused: " << log.lines().join('\n').toStdString();
        }
        if (!saved.isEmpty())
            break;
        ++refused;
        EXPECT_TRUE(log.contains(kTold)) << "not told: " << log.lines().join('\n').toStdString();
        ASSERT_EQ(e.op.d.shownType(false), int(DialogTypes::DialogEditJob)) << "the dialog closed with the edit";
        ASSERT_EQ(RoadShared::sql(rows), rowsBefore) << "a refused Save As left rows behind";
        ASSERT_TRUE(storedJob(e.jobId) == e.before) << "a refused Save As changed the original";
    }
    ASSERT_GT(refused, 0) << "no try was refused: the room counted is not the room the save needs";
    ASSERT_EQ(saved.count(), 1) << "not saved with room for 48 pages";
    const int copyId = RoadShared::sql(QStringLiteral("SELECT MAX(ID) FROM Jobs")).toInt();
    ASSERT_GT(copyId, newest) << "Save As stored no job";
    EXPECT_TRUE(sameRect(drawingBounds(savedDrawing(copyId), e.job.stroked), e.job.frame.translated(e.shift), 1.0))
        << "the copy stores " << inches(drawingBounds(savedDrawing(copyId), e.job.stroked));
    EXPECT_TRUE(storedJob(e.jobId) == e.before) << "the original changed";
    ASSERT_EVENTUALLY(e.op.d.shownType(false) == DialogTypes::DialogNone, 10000);

    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(e.op, lists->jobsModel(), copyId, &quickPrint));
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    e.op.d.click(RoadShared::standingStill(quickPrint));
    expectFrameAndSquareMoved(printAfter(e.job.stored.name, sent, logged), e.job, e.shift);
}

namespace {

// A job manager of its own (another process over the road's job database)
// that opens the job, nudges its drawing, renames it and clicks Save, and
// ends at the write that passes `room` bytes, or right after the save
// reported itself made. True when it ended so; `saved` tells which, `nudged`
// how far it moved the drawing (inches).
::testing::AssertionResult savedAndKilled(int jobId, const QString &newName, qint64 room, bool *saved, double *nudged)
{
    QProcess child;
    child.setProgram(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/tests/job-manager/talvex_save_kill_child"));
    child.setArguments({QString::number(jobId), newName, QStringLiteral("10"), QString::number(room)});
    child.start();
    if (!child.waitForStarted(30000))
        return ::testing::AssertionFailure() << "the job manager did not start";
    if (!child.waitForFinished(150000)) {
        child.kill();
        child.waitForFinished(10000);
        return ::testing::AssertionFailure() << "the job manager did not end";
    }
    const QByteArray out = child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::CrashExit)
        return ::testing::AssertionFailure() << "the job manager was not killed: exit code " << child.exitCode() << ", "
                                             << child.readAllStandardError().right(2000).toStdString();
    *saved = out.contains("saved\n");
    const int at = out.indexOf("moved ");
    *nudged = at < 0 ? 0 : out.mid(at + 6, out.indexOf('\n', at) - at - 6).toDouble();
    if (at < 0)
        return ::testing::AssertionFailure() << "killed before the save: " << child.readAllStandardError().right(2000).toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

// The job manager killed inside a save: another job manager over the road's
// job database saves an edited job (drawing nudged, name changed) and is
// ended by the kernel at its first write past the room given, one page more
// at each try (in the middle of each page of the save's write, or of its
// copy from the log into the file once committed), and at last right after
// the save reported itself made. After each end the stored job is whole, as
// before or as saved, and listed once; this job manager, which
// opens the job afterwards, shows it as stored and Quick Print sends that.
TEST(FailingStorageRoad, AJobManagerKilledInsideASaveLeavesTheJobAsBeforeOrAsSaved)
{
    ASSERT_STORAGE_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("killed.ps"), QStringLiteral("killed"), job, &jobId));
    const StoredJobState before = storedJob(jobId);
    const QString newName = before.name + QStringLiteral(", killed");
    const QString listed = QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE Name = '%1' OR Name = '%2'")
                               .arg(before.name, newName);
    const QString rows = QStringLiteral("SELECT (SELECT MAX(ID) FROM Jobs) || ' ' || (SELECT COUNT(*) FROM Settings) "
                                        "|| ' ' || (SELECT COUNT(*) FROM JobData)");
    const QString rowsBefore = RoadShared::sql(rows);
    const int sameName = RoadShared::sql(listed).toInt();

    bool saved = false;
    // Stored whole as saved, and ended before it could report so (in the
    // copy of the commit from the log into the file).
    bool storedUntold = false;
    double nudged = 0;
    int killedInside = 0;
    for (int pages = 0; pages < 24 && !saved && !storedUntold; ++pages) {
        SCOPED_TRACE(QStringLiteral("room for %1 pages").arg(pages).toStdString());
        ASSERT_TRUE(emptyTheLog()) << "the other program keeps the log in use";
        ASSERT_TRUE(savedAndKilled(jobId, newName, roomForPages(pages), &saved, &nudged));
        EXPECT_EQ(RoadShared::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const StoredJobState now = storedJob(jobId);
        const bool asSaved = now.name == newName
                             && sameRect(drawingBounds(now.drawing, job.stroked),
                                         job.frame.translated(nudged * 72.0, 0), 0.5);
        EXPECT_TRUE(now == before || asSaved)
            << "half stored: name \"" << now.name.toStdString() << "\", settings "
            << (now.settings == before.settings ? "as before" : "changed") << ", drawing "
            << (now.drawing == before.drawing ? "as before" : "changed");
        if (saved) {
            EXPECT_TRUE(asSaved) << "reported as saved, but stores \"" << now.name.toStdString() << "\"";
        }
        EXPECT_EQ(RoadShared::sql(listed).toInt(), sameName) << "the job is listed twice or not at all";
        EXPECT_EQ(RoadShared::sql(rows), rowsBefore) << "rows of half a save were left";
        storedUntold = !saved && asSaved;
        if (!saved && !asSaved)
            ++killedInside;
        if (::testing::Test::HasFailure())
            return;
    }
    ASSERT_GT(killedInside, 0) << "never killed inside the save";
    ASSERT_TRUE(saved || storedUntold) << "not saved with room for 24 pages";
    ASSERT_GT(nudged, 0.0);

    // Opened again here: shown as stored, and printed as shown.
    const QPointF shift(nudged * 72.0, 0);
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    QQuickItem *name = findItem(editor.dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), newName);
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    expectFrameAndSquareMoved(printAfter(job.stored.name, sent, logged), job, shift);
    op.d.closeAll();
}

namespace {

// Three Letter pages, a filled square in a stroked frame on each, placed
// otherwise on each page.
QByteArray threePagesOfSquares()
{
    const char *squares[3] = {"90 630", "306 630", "90 300"};
    const char *frames[3] = {"72 504", "288 504", "72 250"};
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Three pages\n%%BoundingBox: 0 0 612 792\n"
                    "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 3\n%%EndComments\n";
    for (int i = 0; i < 3; ++i)
        ps += QStringLiteral("%%Page: %1 %1\n0 0 0 setrgbcolor newpath %2 moveto 72 0 rlineto 0 72 rlineto -72 0 "
                             "rlineto closepath fill\n0.5 setlinewidth newpath %3 moveto 144 0 rlineto 0 216 rlineto "
                             "-144 0 rlineto closepath stroke\nshowpage\n")
                  .arg(i + 1)
                  .arg(QLatin1String(squares[i]), QLatin1String(frames[i]))
                  .toLatin1();
    return ps + "%%EOF\n";
}

// A job of the library of three pages, with the paths of each page.
struct ThreePages {
    StoredJob stored;
    int id = 0;
    QStringList paths[3];
    QRectF boxes[3]; // of each page's paths, points
};

void makeThreePages(const QString &name, ThreePages &j)
{
    j.stored = printPostScriptIntoTheSuite(name + QStringLiteral(".ps"), threePagesOfSquares(), name);
    ASSERT_GT(j.stored.id, 0);
    QString engraved, cut;
    for (int i = 0; i < 3; ++i) {
        QStringList filled, stroked;
        pathIds(j.stored.drawing, &filled, &stroked, i);
        ASSERT_EQ(filled.size(), 1) << "page " << i;
        ASSERT_EQ(stroked.size(), 1) << "page " << i;
        j.paths[i] = filled + stroked;
        j.boxes[i] = drawingBounds(j.stored.drawing, j.paths[i]);
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(stroked));
    }
    j.id = addLibraryJob(j.stored, j.stored.drawing,
                         QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" "
                                        "rasterSpeed=\"50\"><objects>%1</objects></process><process processName=\"V\" "
                                        "processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>%2</objects>"
                                        "</process></list>")
                             .arg(engraved, cut));
    ASSERT_GT(j.id, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));
}

// How another job manager over the road's job database ended: killed (by
// the kernel or by SIGKILL) or ended by itself, whether it reported the
// save made, and how far it moved the page's drawing (inches).
struct ChildEnd {
    bool killed = false, saved = false, ended = false;
    int exitCode = 0;
    double nudged = 0;
};

// Another job manager started over the road's job database on the job, its
// drawing (or that page's) nudged `nudges` times and renamed, ended as
// `end` says (see the program).
bool startSaveChild(QProcess &child, int jobId, const QString &newName, int nudges, int page, const QString &end,
                    qint64 room)
{
    child.setProgram(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/tests/job-manager/talvex_save_kill_child"));
    child.setArguments({QString::number(jobId), newName, QString::number(nudges), QString::number(room),
                        QString::number(page), end});
    child.start();
    return child.waitForStarted(30000);
}

// How the job manager started so ended.
::testing::AssertionResult finishSaveChild(QProcess &child, ChildEnd *result)
{
    if (!child.waitForFinished(150000)) {
        child.kill();
        child.waitForFinished(10000);
        return ::testing::AssertionFailure() << "the job manager did not end";
    }
    const QByteArray out = child.readAllStandardOutput();
    result->killed = child.exitStatus() == QProcess::CrashExit;
    result->exitCode = child.exitCode();
    result->saved = out.contains("saved\n");
    result->ended = out.contains("ended ");
    const int at = out.indexOf("moved ");
    result->nudged = at < 0 ? 0 : out.mid(at + 6, out.indexOf('\n', at) - at - 6).toDouble();
    if (at < 0)
        return ::testing::AssertionFailure() << "ended before the save: " << child.readAllStandardError().right(3000).toStdString();
    if (!result->killed && !result->ended)
        return ::testing::AssertionFailure() << "exit code " << result->exitCode << ": "
                                             << child.readAllStandardError().right(3000).toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult runSaveChild(int jobId, const QString &newName, int page, const QString &end,
                                        qint64 room, ChildEnd *result)
{
    QProcess child;
    if (!startSaveChild(child, jobId, newName, 10, page, end, room))
        return ::testing::AssertionFailure() << "the job manager did not start";
    return finishSaveChild(child, result);
}

} // namespace

// A job of three pages whose second page is edited (its drawing nudged, the
// job renamed) in another job manager over the road's job database, which
// is then ended in the middle of its background save: by the kernel at a
// write past the room given, by SIGKILL at times from the click on Save to
// well past it, and by SIGTERM right after the click (a logout). After
// each end the job database is sound (sqlite3's integrity check), and the
// stored job is whole: every page's drawing as before or as edited, never
// the edited name with the old drawing or the other way round, and the
// pages not edited as they were. The job manager that ends by SIGTERM
// stores the save it was making before it ends.
TEST(FailingStorageRoad, AJobManagerEndedInTheSaveOfAJobOfSeveralPagesLeavesEveryPageWhole)
{
    ASSERT_STORAGE_ROAD_READY();
    ThreePages job;
    ASSERT_NO_FATAL_FAILURE(makeThreePages(QStringLiteral("threepagekill"), job));
    const QString oldName = RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(job.id));
    const QString rows = QStringLiteral("SELECT (SELECT MAX(ID) FROM Jobs) || ' ' || (SELECT COUNT(*) FROM Settings) "
                                        "|| ' ' || (SELECT COUNT(*) FROM JobData)");
    const QString rowsBefore = RoadShared::sql(rows);

    struct Try {
        QString end;
        qint64 room;
    };
    std::vector<Try> tries;
    for (int pages = 0; pages < 4; ++pages)
        tries.push_back({QStringLiteral("room"), roomForPages(pages)});
    for (int us : {0, 2000, 10000, 40000, 150000, 600000, 2000000})
        tries.push_back({QStringLiteral("kill:%1").arg(us), 0});
    tries.push_back({QStringLiteral("term"), 0});

    QRectF edited = job.boxes[1]; // the second page as last stored
    int n = 0;
    bool anyBefore = false, anySaved = false;
    for (const Try &t : tries) {
        SCOPED_TRACE(t.end.toStdString() + " " + std::to_string(t.room));
        const QString newName = oldName + QStringLiteral(", try %1").arg(++n);
        const QString nameBefore = RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(job.id));
        ASSERT_TRUE(emptyTheLog()) << "the other program keeps the log in use";
        ChildEnd end;
        ASSERT_TRUE(runSaveChild(job.id, newName, 1, t.end, t.room, &end));
        EXPECT_EQ(RoadShared::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const QByteArray drawing = savedDrawing(job.id);
        const QString name = RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(job.id));
        for (int p : {0, 2})
            EXPECT_TRUE(sameRect(drawingBounds(drawing, job.paths[p]), job.boxes[p], 0.5))
                << "page " << p << " (not edited) stores " << inches(drawingBounds(drawing, job.paths[p]));
        const QRectF second = drawingBounds(drawing, job.paths[1]);
        const bool asBefore = name == nameBefore && sameRect(second, edited, 0.5);
        const bool asSaved = name == newName && sameRect(second, edited.translated(end.nudged * 72.0, 0), 0.5);
        EXPECT_TRUE(asBefore || asSaved) << "half stored: name \"" << name.toStdString() << "\", second page "
                                         << inches(second) << " (was " << inches(edited) << ", moved by "
                                         << end.nudged << " in)";
        if (end.saved || t.end == QLatin1String("term"))
            EXPECT_TRUE(asSaved) << (end.saved ? "reported as saved" : "ended by SIGTERM") << ", but stores \""
                                 << name.toStdString() << "\"";
        if (t.end == QLatin1String("term")) {
            EXPECT_TRUE(end.ended && !end.killed && end.exitCode == 0)
                << "SIGTERM: killed " << end.killed << ", exit code " << end.exitCode;
        }
        EXPECT_EQ(RoadShared::sql(rows), rowsBefore) << "rows of half a save were left";
        anyBefore = anyBefore || (asBefore && end.nudged > 0);
        anySaved = anySaved || asSaved;
        if (asSaved)
            edited = second;
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_TRUE(anyBefore) << "no end came before the save was stored";
    EXPECT_TRUE(anySaved) << "no end came after the save was stored";
}

// A job whose drawing holds a picture of many megabytes, edited (nudged,
// renamed) in another job manager over the road's job database, which is
// ended inside its save: by the kernel at its first write past a third, four
// thirds and twice the drawing's pages of the log, and by SIGKILL at times
// up to well past the click. After each end the database is sound, the job is
// whole as before or as saved (the saved name only with the moved frame and
// the picture whole), no rows are left over; this job manager
// opens it and shows the name stored, and the dashboard takes the next
// print.
TEST(FailingStorageRoad, AJobManagerKilledInTheSaveOfADrawingOfManyMegabytesLeavesItWhole)
{
    ASSERT_STORAGE_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(slowSavingJob(QStringLiteral("bigkill"), job, &jobId, true));
    const StoredJobState first = storedJob(jobId);
    ASSERT_GT(first.drawing.size(), 4 << 20);
    const QString picture = QStringLiteral("bigkill-picture");
    const QString rows = QStringLiteral("SELECT (SELECT MAX(ID) FROM Jobs) || ' ' || (SELECT COUNT(*) FROM Settings) "
                                        "|| ' ' || (SELECT COUNT(*) FROM JobData)");
    const QString rowsBefore = RoadShared::sql(rows);
    const qint64 pages = first.drawing.size() / (logFrame() - 24);
    struct Try {
        QString end;
        qint64 room;
    };
    // The log takes the new drawing's pages and as many again for the old
    // one's, which SQLite zeroes as it frees them.
    const Try tries[] = {{QStringLiteral("room"), roomForPages(int(pages / 3))},
                         {QStringLiteral("room"), roomForPages(int(pages * 4 / 3))},
                         {QStringLiteral("room"), roomForPages(int(pages * 2 + 64))},
                         {QStringLiteral("kill:40000"), 0},
                         {QStringLiteral("kill:120000"), 0},
                         {QStringLiteral("kill:200000"), 0},
                         {QStringLiteral("kill:1500000"), 0}};
    StoredJobState before = first;
    QRectF frame = job.frame;
    int n = 0;
    bool anyBefore = false, anySaved = false;
    for (const Try &t : tries) {
        SCOPED_TRACE(t.end.toStdString() + " " + std::to_string(t.room));
        const QString newName = first.name + QStringLiteral(", big try %1").arg(++n);
        ASSERT_TRUE(emptyTheLog()) << "the other program keeps the log in use";
        ChildEnd end;
        ASSERT_TRUE(runSaveChild(jobId, newName, -1, t.end, t.room, &end));
        EXPECT_TRUE(end.killed) << "exit code " << end.exitCode;
        EXPECT_EQ(RoadShared::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const StoredJobState now = storedJob(jobId);
        const QRectF stroked = drawingBounds(now.drawing, job.stroked);
        const bool asSaved = now.name == newName && sameRect(stroked, frame.translated(end.nudged * 72.0, 0), 0.5)
                             && imageIds(now.drawing).contains(picture) && now.drawing.size() > (4 << 20);
        EXPECT_TRUE(now == before || asSaved)
            << "half stored: name \"" << now.name.toStdString() << "\", frame " << inches(stroked) << " (was "
            << inches(frame) << ", moved by " << end.nudged << " in), drawing of " << now.drawing.size() << " bytes";
        if (end.saved) {
            EXPECT_TRUE(asSaved) << "reported as saved, but stores \"" << now.name.toStdString() << "\"";
        }
        EXPECT_EQ(RoadShared::sql(rows), rowsBefore) << "rows of half a save were left";
        if (::testing::Test::HasFailure())
            return;
        std::cout << "[figures] " << t.end.toStdString() << " " << t.room << ": "
                  << (now == before ? "as before" : "as saved") << (end.saved ? ", told saved" : "") << std::endl;
        anyBefore = anyBefore || (now == before && end.nudged > 0);
        anySaved = anySaved || (asSaved && !(now == before));
        if (asSaved) {
            before = now;
            frame = stroked;
        }
    }
    EXPECT_TRUE(anyBefore) << "no end came inside the save";
    EXPECT_TRUE(anySaved) << "no end came after the save was stored";

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *name = findItem(editor.dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), before.name);
    op.d.closeAll();
    const StoredJob next = printPostScriptIntoTheSuite(QStringLiteral("afterbigkill.ps"), drawingOnLetter(),
                                                       QStringLiteral("after the big kill"));
    EXPECT_GT(next.id, 0) << RoadShared::dashboardOutput().right(3000).toStdString();
    ASSERT_STORAGE_ROAD_READY();
}

// Two job managers over the road's job database with one job open in their
// job edit dialogs, each nudging its drawing by its own distance and giving
// it its own name, Save clicked in both at once; in the first round both
// saves run to their end, in the others the second job manager is SIGKILLed
// at a time from its click (seeded, half of them within the first 40 ms, the others up to half a second). After each round
// the stored job is one save whole: a name with the drawing that save made
// (from the drawing it opened, as stored before the round or as the other
// save stored it), or as before the round, never one save's name with the
// other's drawing; a save reported made is stored. The database stays sound
// and no rows are left over. This job manager then opens the job and shows
// the name stored, and Quick Print sends the stored drawing.
TEST(FailingStorageRoad, TwoJobManagersSavingOneJobAtOnceLeaveOneSaveWhole)
{
    ASSERT_STORAGE_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("twosaves.ps"), QStringLiteral("twosaves"), job, &jobId));
    const QString rows = QStringLiteral("SELECT (SELECT MAX(ID) FROM Jobs) || ' ' || (SELECT COUNT(*) FROM Settings) "
                                        "|| ' ' || (SELECT COUNT(*) FROM JobData)");
    const QString rowsBefore = RoadShared::sql(rows);
    const QString nameOf = QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId);
    // Distinct distances, so that each drawing tells which save made it;
    // short, so that the drawing stays on the page round after round.
    const int nudges[2] = {1, 3};

    std::mt19937 seed(132);
    // Half the kills within the first 40 ms, where the save's writes are.
    std::uniform_int_distribution<int> killLate(0, 500000), killEarly(0, 40000);
    double shift = 0; // of the stored drawing from the drawing first stored, inches
    int killedInside = 0;
    for (int round = 0; round < 24; ++round) {
        const QString end = round == 0 ? QStringLiteral("room")
                                       : QStringLiteral("kill:%1").arg(round % 2 ? killEarly(seed) : killLate(seed));
        SCOPED_TRACE(QStringLiteral("round %1, the second ended by %2").arg(round).arg(end).toStdString());
        const QString before = RoadShared::sql(nameOf);
        const QString names[2] = {QStringLiteral("twosaves %1a").arg(round), QStringLiteral("twosaves %1b").arg(round)};
        QProcess children[2];
        ASSERT_TRUE(startSaveChild(children[0], jobId, names[0], nudges[0], -1, QStringLiteral("room"), qint64(1) << 40));
        ASSERT_TRUE(startSaveChild(children[1], jobId, names[1], nudges[1], -1, end, qint64(1) << 40));
        ChildEnd ends[2];
        ASSERT_TRUE(finishSaveChild(children[0], &ends[0]));
        ASSERT_TRUE(finishSaveChild(children[1], &ends[1]));
        ASSERT_TRUE(ends[0].saved) << "the first job manager's save was not made";
        if (round == 0)
            ASSERT_TRUE(ends[1].saved) << "the second job manager's save was not made";

        EXPECT_EQ(RoadShared::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(RoadShared::sql(rows), rowsBefore) << "rows of a save were left or lost";
        const QString name = RoadShared::sql(nameOf);
        const QRectF stored = drawingBounds(savedDrawing(jobId), job.stroked);
        const auto at = [&](double inchesMoved) {
            return sameRect(stored, job.frame.translated((shift + inchesMoved) * 72.0, 0), 0.5);
        };
        // Each save moves the drawing it opened: the one stored before the
        // round, or the one the other save stored.
        const double a = ends[0].nudged, b = ends[1].nudged;
        const bool asBefore = name == before && at(0);
        const bool wholeA = name == names[0] && (at(a) || at(a + b));
        const bool wholeB = name == names[1] && (at(b) || at(a + b));
        ASSERT_TRUE(wholeA || wholeB || asBefore)
            << "mixed: name \"" << name.toStdString() << "\", frame " << inches(stored) << ", saves moved by " << a
            << " and " << b << " in from " << shift << " in";
        EXPECT_FALSE(asBefore) << "the first job manager's save was reported made but not stored";
        const double moved = wholeA ? (at(a) ? a : a + b) : (at(b) ? b : a + b);
        std::printf("[two saves] round %d: stored \"%s\", moved by %.3f in (saves moved by %.3f and %.3f, the "
                    "second %s)\n",
                    round, qPrintable(name), moved, a, b, ends[1].saved ? "saved" : "killed before it was told");
        shift += moved;
        killedInside += ends[1].saved ? 0 : 1;
    }

    EXPECT_GT(killedInside, 0) << "the second job manager was never killed before its save was made";

    // Opened again here: shown as stored, and printed as stored.
    const QString storedName = RoadShared::sql(nameOf);
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *name = findItem(editor.dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), storedName);
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    expectFrameAndSquareMoved(printAfter(storedName, sent, logged), job, QPointF(shift * 72.0, 0));
    op.d.closeAll();
}

// Quick Print in the job edit dialog while the other program holds the job
// database for writing past the busy time-out: the save it starts with
// cannot be made, the operator is told, nothing is printed and the stored
// job stays as it was; once the database is free, Quick Print saves and
// sends the moved drawing.
TEST(FailingStorageRoad, QuickPrintWhileTheDatabaseIsHeldPrintsOnceItIsFree)
{
    ASSERT_STORAGE_ROAD_READY();
    EditedJob e;
    ASSERT_NO_FATAL_FAILURE(editAJob(QStringLiteral("heldprint"), e));
    QSignalSpy saved(e.model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
    QSignalSpy failed(e.model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();

    QProcess holder;
    ASSERT_TRUE(RoadShared::holdTheJobDatabase(holder));
    auto release = qScopeGuard([&] { RoadShared::releaseTheJobDatabase(holder); });
    {
        LogCapture log;
        ASSERT_TRUE(clickQuickPrint(e.op, e.editor));
        ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 60000);
        EXPECT_EQ(saved.count(), 0) << "saved while the database was held";
        EXPECT_TRUE(log.contains(kTold)) << "not told: " << log.lines().join('\n').toStdString();
        ASSERT_EQ(e.op.d.shownType(false), int(DialogTypes::DialogEditJob)) << "the dialog closed with the edit";
    }
    release.dismiss();
    ASSERT_TRUE(RoadShared::releaseTheJobDatabase(holder));
    EXPECT_TRUE(storedJob(e.jobId) == e.before) << "the refused save changed the stored job";
    EXPECT_EQ(RoadShared::received().size(), sent) << "printed while the save was refused";

    ASSERT_TRUE(offered(e, QStringLiteral("saveButton"))) << "the dialog does not offer the save again";
    ASSERT_TRUE(clickQuickPrint(e.op, e.editor));
    expectFrameAndSquareMoved(printAfter(e.job.stored.name, sent, logged), e.job, e.shift);
    EXPECT_TRUE(e.storedAsSaved(storedJob(e.jobId)));
    e.op.d.closeAll();
}
