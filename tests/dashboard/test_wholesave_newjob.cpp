// "Send to JM" in the dashboard's new-job dialog refused part way through its
// writes: the job comes in through the suite's CUPS backend, its drawing is
// dragged in the dialog's editor and the button is clicked in the window; a
// trigger of the test's own on the job database refuses one of the save's
// writes (as a full disk or a lock taken between two writes refuses it).
// What is stored is then read back with sqlite3.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/database/databasenames.h"
#include "tests/support/fulldisk.h"
#include "tests/support/logcapture.h"

#include <QFileInfo>

#include <QScopeGuard>
#include <QSignalSpy>

#include <optional>

using namespace NewJobDialogTest;

namespace {

const char kRefused[] = "The job could not be saved to the database; the changes are still in the job editor.";
const char kDrawingRefused[] = "The drawing of the job could not be saved to the database. Another program may have "
                               "removed it or be using the database; the changes are still in the job editor.";

// Everything stored of jobs, their settings and drawings, and the machines'
// default settings, a line a row.
QStringList storedState()
{
    return sql(QStringLiteral(".dump Jobs NewJobs Settings JobData Machines")).split(QLatin1Char('\n'));
}

// The rows of one state not in the other, shortened.
std::string changedRows(const QStringList &before, const QStringList &after)
{
    std::string out;
    const auto oneWay = [&](const QStringList &a, const QStringList &b, const char *sign) {
        for (const QString &row : a)
            if (!b.contains(row))
                out += sign + row.left(160).toStdString() + "\n";
    };
    oneWay(before, after, "- ");
    oneWay(after, before, "+ ");
    return out;
}

} // namespace

// Each of the save's writes refused in turn: its settings row, the
// machine's defaults the next jobs get, the job's row among the new jobs,
// its row in the job list, its removal from the new jobs and its drawing;
// then all of them by a disk with no room for the file to grow.
// The save is not reported as done, the operator is told once, the dialog
// keeps the job, and the database is as it was before the click (before,
// the writes made ahead of the refused one stayed: a job moved into the job
// list whose drawing was refused stayed filed there while the dialog kept
// it, and was filed a second time by the next "Send to JM"). Once the write
// is taken again, "Send to JM" files the job once, with the drawing as it
// was dragged.
TEST(WholeSaveNewJob, SendToJmRefusedPartWayLeavesTheDatabaseAsItWasAndFilesTheJobOnceWhenTaken)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    // Where the job manager hears of the jobs filed into its list.
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    struct Refusal {
        const char *what;
        const char *trigger; // the statement the trigger refuses; none: the disk is full
        const char *told;    // none: either refusal
    };
    const Refusal refusals[] = {
        {"settings row", "BEFORE UPDATE ON Settings", kRefused},
        {"machine defaults", "BEFORE UPDATE OF DefaultPrintSettings_Process ON Machines", kRefused},
        {"row among the new jobs", "BEFORE UPDATE ON NewJobs", kRefused},
        {"row in the job list", "BEFORE INSERT ON Jobs", kRefused},
        {"removal from the new jobs", "BEFORE DELETE ON NewJobs", kRefused},
        {"drawing", "BEFORE UPDATE ON JobData", kDrawingRefused},
        {"full disk", nullptr, nullptr},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        const QString name = QStringLiteral("Refused %1").arg(QLatin1String(r.what));
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
        const QString drawing = QStringLiteral("SELECT hex(d.JobData) FROM %1 j JOIN JobData d ON d.ID = j.JobDataID "
                                               "WHERE j.Name = '%2'");
        const QString cameIn = sql(drawing.arg(QStringLiteral("NewJobs"), name));
        ASSERT_FALSE(cameIn.isEmpty());
        if (r.trigger) {
            sql(QStringLiteral("CREATE TRIGGER RefusedWrite %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                    .arg(QLatin1String(r.trigger)));
            ASSERT_EQ(sql(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'RefusedWrite'")), "1");
        }
        const auto dropTrigger = qScopeGuard([] { sql(QStringLiteral("DROP TRIGGER IF EXISTS RefusedWrite")); });
        const QStringList before = storedState();
        // No room for the file to grow, nor its log past its first page.
        // Each commit is copied from the log into the file at once, and the
        // log is then written again from its start: it is emptied first, or
        // the room it already has would take the save.
        std::optional<FullDisk> full;
        if (!r.trigger) {
            ASSERT_EQ(sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")), "0|0|0");
            full.emplace(qMin<qint64>(QFileInfo(DatabaseNames::jobDatabasePath()).size(), 32 + 24 + 4096));
        }
        QQuickItem *send = nullptr;
        ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000);
        const int toldOfJobs = jobManager.count(2);
        {
            QSignalSpy failed(incomingJobs(), &QmlJobModel::signal_jobDataSaveFailed);
            QSignalSpy saved(incomingJobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
            LogCapture log;
            job.d->click(send);
            ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 60000) << "the save never reported";
            QTest::qWait(500); // a second report would come now
            EXPECT_EQ(saved.count(), 0) << "reported as done";
            EXPECT_EQ(failed.count(), 1);
            const int told = r.told ? log.count(QLatin1String(r.told))
                                    : log.count(QLatin1String(kRefused)) + log.count(QLatin1String(kDrawingRefused));
            EXPECT_EQ(told, 1) << log.lines().join(QLatin1Char('\n')).toStdString();
            if (!r.trigger)
                EXPECT_TRUE(log.contains(QStringLiteral("database or disk is full"))
                            || log.contains(QStringLiteral("disk I/O error")))
                    << "the disk refused nothing: " << log.lines().join(QLatin1Char('\n')).toStdString();
        }
        full.reset();
        const QStringList after = storedState();
        EXPECT_TRUE(after == before) << "rows of the refused save stayed:\n" << changedRows(before, after);
        ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog closed";
        ASSERT_EQ(incomingJobs()->count(), 1);
        EXPECT_EQ(jobManager.count(2), toldOfJobs) << "the job manager was told of a job that is not stored";

        if (r.trigger)
            sql(QStringLiteral("DROP TRIGGER RefusedWrite"));
        ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000)
            << "Send to JM cannot be clicked again";
        job.d->click(send);
        ASSERT_EVENTUALLY(rowsNamed("Jobs", name) >= 1 && rowsNamed("NewJobs", name) == 0, 30000)
            << "not filed: " << storedRows(name).toStdString();
        ASSERT_EVENTUALLY(incomingJobs()->count() == 0, 20000);
        QTest::qWait(1000); // a second filing would come now
        EXPECT_EQ(rowsNamed("Jobs", name), 1) << "filed twice";
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID JOIN "
                                     "JobData d ON d.ID = j.JobDataID WHERE j.Name = '%1'")
                          .arg(name))
                      .toInt(),
                  1)
            << "filed without its settings or drawing";
        EXPECT_NE(sql(drawing.arg(QStringLiteral("Jobs"), name)), cameIn) << "filed without the drag";
        const int filed = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_EVENTUALLY(jobManager.count(2) > toldOfJobs, 10000) << "the job manager was not told of the job";
        EXPECT_EQ(jobManager.count(2), toldOfJobs + 1);
        EXPECT_EQ(jobManager.last(2).value_or(QVariantList()), QVariantList{filed});
    }
}

// A job printed through the CUPS backend while the database refuses one of
// the intake's inserts (its drawing, its settings row, its row among the
// new jobs): the operator is told, and no row of the job stays stored, not
// even its drawing or settings row written before the refused one. Once the
// insert is taken again the job is stored once, with its drawing and
// settings.
TEST(WholeSaveNewJob, AJobComingInWithAnInsertRefusedLeavesNoRowsAndIsStoredOnceWhenTaken)
{
    const struct {
        const char *table;
    } refusals[] = {{"JobData"}, {"Settings"}, {"NewJobs"}};
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.table);
        const QString name = QStringLiteral("Came in with %1 refused").arg(QLatin1String(r.table));
        // Rows that no job refers to (the library's settings among them).
        const auto unreferenced = [](const char *table, const char *column) {
            return sql(QStringLiteral("SELECT count(*) FROM %1 WHERE ID NOT IN (SELECT %2 FROM Jobs UNION SELECT %2 "
                                      "FROM NewJobs)")
                           .arg(QLatin1String(table), QLatin1String(column)))
                .toInt();
        };
        sql(QStringLiteral("CREATE TRIGGER RefusedInsert BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                .arg(QLatin1String(r.table)));
        const auto dropTrigger = qScopeGuard([] { sql(QStringLiteral("DROP TRIGGER IF EXISTS RefusedInsert")); });
        ASSERT_EQ(sql(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'RefusedInsert'")), "1");
        const int drawings = unreferenced("JobData", "JobDataID"), settings = unreferenced("Settings", "SettingsID");
        {
            LogCapture log;
            ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
            ASSERT_EVENTUALLY(log.contains(QStringLiteral("Database could not add item to")), 180000)
                << "the refused store is not told";
            // The next try comes meanwhile, refused again.
            QTest::qWait(1500);
            EXPECT_EQ(rowsNamed("NewJobs", name), 0);
            EXPECT_EQ(unreferenced("JobData", "JobDataID"), drawings) << "a drawing of no job is stored";
            EXPECT_EQ(unreferenced("Settings", "SettingsID"), settings) << "settings of no job are stored";
        }
        sql(QStringLiteral("DROP TRIGGER RefusedInsert"));
        ASSERT_EVENTUALLY(rowsNamed("NewJobs", name) == 1, 60000) << "not stored once the insert is taken";
        QTest::qWait(1500); // a second store would come now
        EXPECT_EQ(rowsNamed("NewJobs", name), 1);
        EXPECT_EQ(unreferenced("JobData", "JobDataID"), drawings);
        EXPECT_EQ(unreferenced("Settings", "SettingsID"), settings);
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM NewJobs j JOIN Settings s ON s.ID = j.SettingsID JOIN "
                                     "JobData d ON d.ID = j.JobDataID WHERE j.Name = '%1'")
                          .arg(name))
                      .toInt(),
                  1)
            << "stored without its settings or drawing";
    }
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
