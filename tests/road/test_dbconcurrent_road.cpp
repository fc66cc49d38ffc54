// Both programs writing the one job database at once while a third holds its
// write lock at moments, in the running programs the road has set up: three
// senders print thirty jobs with lp into the road's private CUPS queue, the
// dashboard storing each (and filing the one on show among the temporary
// jobs as the next comes in), while the operator in the job manager of this
// process saves an edited job over and over (renamed in one of the saves),
// then deletes jobs, drags one to another folder, deletes a group with the
// jobs in it and renames the folder. Meanwhile Debian's sqlite3 takes the
// database's write lock (BEGIN IMMEDIATE) for two to eight seconds at a
// time, less than the busy time-out each program waits; the list's steps
// are each taken while it holds the lock.
//
// Every job the scheduler completed is stored once with both its pages
// (read back with sqlite3); the stored drawing and name are those of the
// last save the job manager reported done; each delete, move, group delete
// and rename is stored as the list shows it, or the operator was told and
// nothing of it is stored; no write waits past the busy time-out by more
// than a generous bound; every refused write in either program was told.
#include "roadsenders.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/databasenames.h"
#include "common/dialogtypes.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/keysinwindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

using namespace RoadSteps;
using namespace RoadIntake;
using RoadShared::pathsPerPage;
using RoadShared::sql;

namespace {

constexpr int kSenders = 3;
constexpr int kJobsEach = 10;
constexpr int kSaves = 12;
// The save at which the job is renamed too.
constexpr int kRenamedAt = 3;
const QString kRenamed = QStringLiteral("concurrent edit renamed");
// Longer than any single wait for the lock may take (the busy time-out of
// ten seconds), with room for a loaded machine: a write not settled by
// then hangs.
constexpr int kSettledMs = 45000;

// Debian's sqlite3 taking the job database's write lock for each span in
// turn (milliseconds), a pause between, round and round until stopped; on a
// thread of its own, so that the programs' event loops go on meanwhile.
class LockHolder
{
public:
    LockHolder(std::vector<int> spansMs, int pauseMs)
        : m_thread([this, spans = std::move(spansMs), pauseMs] { run(spans, pauseMs); })
    {
    }
    ~LockHolder() { stop(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    // The lock is let go (a hold under way ends now) and the holder ends.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    int holds() const { return m_holds; }
    // Whether the lock is held now.
    bool holding() const { return m_holding; }
    // Waits (the event loop turning) until the lock is held; false when it
    // is not within the bound.
    bool waitForHold() const { return QTest::qWaitFor([this] { return m_holding.load(); }, 30000); }
    QStringList problems()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_problems;
    }

private:
    // Waits for the answer `tag` of the tool; false once it ended or 40 s passed.
    bool answered(QProcess &tool, const QByteArray &tag)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_output.contains(tag)) {
            if (tool.state() != QProcess::Running || waited.elapsed() > 40000)
                return false;
            tool.waitForReadyRead(200);
            m_output += tool.readAllStandardOutput();
        }
        return true;
    }
    // Sleeps for that long unless stopped first; false when stopped.
    bool pause(int ms)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop; });
    }
    void problem(const QString &what)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_problems << what;
    }
    void run(const std::vector<int> &spans, int pauseMs)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
        if (!tool.waitForStarted(10000)) {
            problem(QStringLiteral("sqlite3 did not start"));
            return;
        }
        tool.write(".bail on\n.timeout 30000\n");
        for (int n = 0; pause(pauseMs); ++n) {
            const QByteArray held = "held " + QByteArray::number(n);
            tool.write("BEGIN IMMEDIATE;\nSELECT '" + held + "';\n");
            if (!answered(tool, held)) {
                problem(QStringLiteral("hold %1 not taken: %2").arg(n).arg(QString::fromLocal8Bit(tool.readAllStandardError())));
                break;
            }
            ++m_holds;
            m_holding = true;
            pause(spans[size_t(n) % spans.size()]);
            m_holding = false;
            const QByteArray free = "free " + QByteArray::number(n);
            tool.write("COMMIT;\nSELECT '" + free + "';\n");
            if (!answered(tool, free)) {
                problem(QStringLiteral("hold %1 not let go").arg(n));
                break;
            }
        }
        tool.closeWriteChannel();
        if (!tool.waitForFinished(10000)) {
            tool.kill();
            tool.waitForFinished(5000);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<int> m_holds{0};
    std::atomic<bool> m_holding{false};
    QByteArray m_output;
    QStringList m_problems;
    std::thread m_thread;
};

// The rows a job has stored: its own, its settings row and its drawing's.
struct JobRows {
    int job = 0, settings = 0, data = 0;
    bool operator==(const JobRows &o) const { return job == o.job && settings == o.settings && data == o.data; }
};

JobRows storedRowsOf(int jobId, int settingsId, int dataId)
{
    return {sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(jobId)).toInt(),
            sql(QStringLiteral("SELECT count(*) FROM Settings WHERE ID = %1").arg(settingsId)).toInt(),
            sql(QStringLiteral("SELECT count(*) FROM JobData WHERE ID = %1").arg(dataId)).toInt()};
}

int columnOf(int jobId, const char *column)
{
    return sql(QStringLiteral("SELECT %1 FROM Jobs WHERE ID = %2").arg(QLatin1String(column)).arg(jobId)).toInt();
}

// The messages this process told the operator since the log began.
int toldIn(const LogCapture &log)
{
    return log.count(QStringLiteral("Message answered automatically"));
}

} // namespace

TEST(DbConcurrentRoad, WritesOfBothProgramsBesideAHeldLockAreStoredOrTold)
{
    ASSERT_TRUE(theShopIsOpen());

    // The job edited and saved, a folder of jobs to delete, move and empty,
    // and the folder the move goes to.
    DrawnJob edited;
    int editedId = 0;
    ASSERT_NO_FATAL_FAILURE(
        libraryJobOfTheDrawing(QStringLiteral("concurrent-edit.ps"), QStringLiteral("concurrent edit"), edited, &editedId));
    ShelvedJobs shelf;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Concurrent Orders"), QStringLiteral("Concurrent Today"),
                                       {{QStringLiteral("Order 1"), 0},
                                        {QStringLiteral("Order 2"), 36},
                                        {QStringLiteral("Order 3"), 72},
                                        {QStringLiteral("Order 4"), 108},
                                        {QStringLiteral("Order 5"), 144}},
                                       &shelf));
    int archive = 0, archiveGroup = 0;
    ASSERT_TRUE(addJobFolder(QStringLiteral("Concurrent Archive"), QStringLiteral("Concurrent Old"), &archive,
                             &archiveGroup));
    const int group = columnOf(shelf.idOf.at(QStringLiteral("Order 1")), "SubFolderID");
    ASSERT_GT(group, 0);
    std::map<int, std::pair<int, int>> settingsAndData;
    for (const auto &[name, id] : shelf.idOf)
        settingsAndData[id] = {columnOf(id, "SettingsID"), columnOf(id, "JobDataID")};

    std::vector<std::vector<QString>> files;
    ASSERT_TRUE(writeSenderFiles(kSenders, kJobsEach, QStringLiteral("Conc"), twoPageJob, &files));

    // What each write of the operator came to, in order (shown at the end).
    QStringList outcomes;
    const auto showOutcomes = qScopeGuard([&] {
        std::printf("db concurrent, the operator's writes:\n%s\n", qPrintable(outcomes.join(QLatin1Char('\n'))));
    });
    // The dialog stays open after each save.
    CloseAfterSave keepOpen;
    ASSERT_TRUE(keepOpen.set(false));
    LogCapture log;
    const int logged = RoadShared::dashboardOutput().size();
    LockHolder holder({2000, 5000, 8000, 3000, 6000}, 1500);
    RoadSenders senders(files, 1000);
    qint64 longest = 0;

    // The edit saved again and again, the drawing moved to another place
    // before each.
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, editedId, editor));
    QObject *model = editor.dialog->property("model").value<QObject *>();
    ASSERT_TRUE(model);
    QSignalSpy saved(model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
    QSignalSpy failed(model, SIGNAL(signal_jobDataSaveFailed(JobSaveTypes::SaveType)));
    QRectF original;
    double lastSavedX = NAN;
    bool renameSaved = false;
    int savesRefused = 0;
    // At least kSaves, and on until the lock has been held a few times.
    for (int i = 0; i < kSaves || (holder.holds() < 4 && i < 200); ++i) {
        SCOPED_TRACE(i);
        const double x = 3.0 + 0.5 * (i % 5);
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, x, &before));
        if (i == kRenamedAt) {
            ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("nameField"), kRenamed));
        }
        if (i == 0)
            original = before;
        QQuickItem *save = nullptr;
        ASSERT_EVENTUALLY((save = op.d.areaButton(false, QStringLiteral("saveButton"))) && save->isEnabled()
                              && editor.dialog->property("saveEnable").toBool(),
                          kSettledMs)
            << "the dialog does not offer the save";
        const int reported = saved.count() + failed.count();
        const int savedBefore = saved.count();
        QElapsedTimer took;
        took.start();
        op.d.click(RoadShared::standingStill(save));
        ASSERT_EVENTUALLY(saved.count() + failed.count() > reported, kSettledMs) << "the save never reported";
        longest = std::max(longest, took.elapsed());
        const bool stored = saved.count() > savedBefore;
        outcomes << QStringLiteral("save %1 at %2 in: %3 after %4 ms (holds %5)")
                        .arg(i)
                        .arg(x)
                        .arg(stored ? QStringLiteral("saved") : QStringLiteral("refused"))
                        .arg(took.elapsed())
                        .arg(holder.holds());
        if (stored)
            lastSavedX = x;
        else
            ++savesRefused;
        renameSaved = renameSaved || (stored && i >= kRenamedAt);
        ASSERT_EQ(op.d.shownType(false), int(DialogTypes::DialogEditJob)) << "the dialog closed";
    }
    op.d.closeAll();
    ASSERT_FALSE(std::isnan(lastSavedX)) << "no save went through";
    const QRectF savedFrame = edited.frame.translated((lastSavedX - original.center().x()) * 72.0, 0);
    EXPECT_TRUE(sameRect(drawingBounds(savedDrawing(editedId), edited.stroked), savedFrame, 1.0))
        << "stored: " << inches(drawingBounds(savedDrawing(editedId), edited.stroked)) << ", last saved "
        << inches(savedFrame);
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(editedId)).toStdString(),
              (renameSaved ? kRenamed : edited.stored.name).toStdString());

    // In the job list: two jobs deleted, one dragged to the other folder, and
    // the group deleted with the two jobs left in it.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ListManager *lists = ListManager::inst();
    QmlJobModel *list = lists->jobsModel();
    ShelvedJobs listed = shelf;
    QQuickItem *root = showTheShelf(op, QStringLiteral("Concurrent Orders"), QStringLiteral("Concurrent Today"), listed);
    ASSERT_TRUE(root);
    const auto rowsOf = [&](int id) { return storedRowsOf(id, settingsAndData[id].first, settingsAndData[id].second); };
    const JobRows whole{1, 1, 1}, gone{0, 0, 0};
    for (const QString &name : {QStringLiteral("Order 1"), QStringLiteral("Order 2")}) {
        SCOPED_TRACE(name.toStdString());
        const int id = shelf.idOf.at(name);
        // Chosen by a click on its row, unless the list chose it after the
        // delete before (a click on the chosen row would unchoose it).
        if (list->currentItemId() != id) {
            ASSERT_TRUE(clickTheRowOf(op, list, id));
        }
        const int told = toldIn(log);
        ASSERT_TRUE(holder.waitForHold());
        QElapsedTimer took;
        took.start();
        ASSERT_TRUE(clickListButton(op, "deleteItem"));
        ASSERT_EVENTUALLY(listedRow(list, id) < 0 || toldIn(log) > told, kSettledMs) << "the delete never settled";
        longest = std::max(longest, took.elapsed());
        outcomes << QStringLiteral("delete of %1: %2 after %3 ms")
                        .arg(name, listedRow(list, id) < 0 ? QStringLiteral("gone") : QStringLiteral("refused"))
                        .arg(took.elapsed());
        if (listedRow(list, id) < 0) {
            EXPECT_EQ(rowsOf(id), gone) << "gone from the list, still stored";
            listed.idOf.erase(name);
        } else {
            EXPECT_EQ(rowsOf(id), whole) << "told as refused, but the job is not stored whole";
        }
    }

    const int moved = shelf.idOf.at(QStringLiteral("Order 3"));
    {
        QQuickItem *row = rowItemOf(list, moved);
        QQuickItem *folder = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Concurrent Archive"));
        ASSERT_TRUE(row && folder);
        const int told = toldIn(log);
        ASSERT_TRUE(holder.waitForHold());
        QElapsedTimer took;
        took.start();
        ASSERT_TRUE(dragRowOnto(op, row, folder, false));
        ASSERT_EVENTUALLY(columnOf(moved, "FolderID") == archive || toldIn(log) > told, kSettledMs)
            << "the move never settled";
        longest = std::max(longest, took.elapsed());
        outcomes << QStringLiteral("move: %1 after %2 ms")
                        .arg(columnOf(moved, "FolderID") == archive ? QStringLiteral("moved") : QStringLiteral("refused"))
                        .arg(took.elapsed());
        if (columnOf(moved, "FolderID") == archive)
            listed.idOf.erase(QStringLiteral("Order 3"));
        else
            EXPECT_EQ(columnOf(moved, "FolderID"), shelf.folder) << "told as refused, but filed elsewhere";
    }

    // The group deleted from its heading's button (answered Yes): with every
    // job still in it, or none of it.
    root = showTheShelf(op, QStringLiteral("Concurrent Orders"), QStringLiteral("Concurrent Today"), listed);
    ASSERT_TRUE(root);
    std::vector<int> inGroup;
    for (const auto &[name, id] : listed.idOf)
        inGroup.push_back(id);
    {
        QQuickItem *remove = shownBelow(root, QStringLiteral("deleteSubfolder"));
        ASSERT_TRUE(remove) << "the group offers no delete";
        const int told = toldIn(log);
        const auto groupStored = [&] {
            return sql(QStringLiteral("SELECT count(*) FROM JobSubfolders WHERE ID = %1").arg(group)).toInt();
        };
        ASSERT_TRUE(holder.waitForHold());
        QElapsedTimer took;
        took.start();
        op.d.click(remove);
        ASSERT_EVENTUALLY(groupStored() == 0 || toldIn(log) > told, kSettledMs) << "the group delete never settled";
        longest = std::max(longest, took.elapsed());
        outcomes << QStringLiteral("group delete: %1 after %2 ms")
                        .arg(groupStored() == 0 ? QStringLiteral("gone") : QStringLiteral("refused"))
                        .arg(took.elapsed());
        const JobRows expected = groupStored() == 0 ? gone : whole;
        for (const int id : inGroup)
            EXPECT_EQ(rowsOf(id), expected) << "job " << id << " of the group, the group "
                                            << (groupStored() ? "kept" : "deleted");
    }

    // The folder, empty now, renamed in the folder column ("Edit Folder
    // Name", the new name typed, Enter) while the lock is held: stored under
    // the new name, or told with the name box still open.
    {
        ASSERT_EQ(lists->jobFolderModel()->currentId(), shelf.folder);
        QQuickItem *rename = shownBelow(root, QStringLiteral("renameFolder"));
        ASSERT_TRUE(rename) << "the folder column offers no rename";
        op.d.click(rename);
        ASSERT_TRUE(clickedIntoFocus(op, [&] { return shownBelow(root, QStringLiteral("folderNameInput")); }));
        KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
        KeysInWindow::keyClick(op.window->view(), Qt::Key_Backspace);
        const QString renamed = QStringLiteral("Concurrent Done");
        for (const QChar c : renamed)
            KeysInWindow::sendKeyEvent(QTest::Click, op.window->view(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        const auto storedName = [&] {
            return sql(QStringLiteral("SELECT Name FROM JobFolders WHERE ID = %1").arg(shelf.folder));
        };
        const int told = toldIn(log);
        ASSERT_TRUE(holder.waitForHold());
        QElapsedTimer took;
        took.start();
        KeysInWindow::keyClick(op.window->view(), Qt::Key_Return);
        ASSERT_EVENTUALLY(storedName() == renamed || toldIn(log) > told, kSettledMs) << "the rename never settled";
        longest = std::max(longest, took.elapsed());
        outcomes << QStringLiteral("folder rename: %1 after %2 ms")
                        .arg(storedName() == renamed ? QStringLiteral("renamed") : QStringLiteral("refused"))
                        .arg(took.elapsed());
        if (storedName() != renamed) {
            EXPECT_EQ(storedName(), QStringLiteral("Concurrent Orders")) << "told as refused, but renamed otherwise";
            QQuickItem *box = shownBelow(root, QStringLiteral("folderNameInput"));
            EXPECT_TRUE(box && box->property("text").toString() == renamed) << "the refused name was lost";
        } else {
            EXPECT_TRUE(shownWithText(root, QStringLiteral("folderName"), renamed))
                << "the folder column does not show the new name";
        }
    }
    op.d.closeAll();
    holder.stop();
    EXPECT_TRUE(holder.problems().isEmpty()) << holder.problems().join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(holder.holds(), 3) << "the lock was hardly held";

    // Every job the scheduler completed is stored once, with both its pages.
    senders.wait();
    EXPECT_TRUE(senders.problems().isEmpty()) << senders.problems().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QString> requests = senders.requests();
    EXPECT_EQ(requests.size(), size_t(kSenders * kJobsEach));
    const auto all = [&](const std::function<bool(const QString &, const QString &)> &holds) {
        for (const auto &[title, id] : requests)
            if (!holds(title, id))
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString done = completedInCups();
            return all([&](const QString &, const QString &id) { return done.contains(id + QLatin1Char(' ')); });
        },
        300000))
        << completedInCups().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return all([](const QString &title, const QString &) { return storedCount(title) >= 1; }); }, 120000))
        << "not every job that came in is stored";
    const std::vector<int> bothPages{1, 1};
    for (const auto &[title, id] : requests) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(storedCount(title), 1) << "stored so many times";
        EXPECT_EQ(pathsPerPage(drawingOf(title)), bothPages) << "paths per page";
    }

    // No write waited past the bound; every refused write was told, in
    // either program.
    EXPECT_LT(longest, kSettledMs);
    const QByteArray dashboardLog = RoadShared::dashboardOutput().mid(logged);
    QFile keepLog(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/dbconcurrent-dashboard.log"));
    if (keepLog.open(QIODevice::WriteOnly))
        keepLog.write(dashboardLog);
    const int refusedThere = dashboardLog.count("Handle Error") + dashboardLog.count("Could not move the new job")
                             + dashboardLog.count("Could not store the job");
    const int toldThere = dashboardLog.count("Message answered automatically") + dashboardLog.count("Error message recieved");
    EXPECT_TRUE(refusedThere == 0 || toldThere > 0) << "the dashboard was refused and told nobody:\n"
                                                    << dashboardLog.right(4000).toStdString();
    const int refusedHere = log.count(QStringLiteral("Handle Error")) + savesRefused;
    EXPECT_TRUE(refusedHere == 0 || toldIn(log) > 0)
        << "refused here and told nobody:\n" << log.lines().join(QLatin1Char('\n')).right(4000).toStdString();
    RecordProperty("holds", holder.holds());
    RecordProperty("savesRefused", savesRefused);
    RecordProperty("refusedInDashboard", refusedThere);
    RecordProperty("longestWriteMs", int(longest));
    std::printf("db concurrent: holds %d, saves reported done %d, failed %d (saves refused %d), refused in the "
                "dashboard %d (told %d), longest write %lld ms\n",
                holder.holds(), int(saved.count()), int(failed.count()), savesRefused, refusedThere, toldThere,
                static_cast<long long>(longest));
}
