// A restore of the job database clicked on the Database page of the
// dashboard's program-settings window, in the application object with its
// scene: the backup question answered No, the platform's open-file dialog
// given a file (or cancelled), the restart, and for the last case the end of
// the run as the dashboard's main() makes it, which replaces the job
// database by the chosen file. Meanwhile jobs come in through the suite's
// CUPS backend in a burst, the new-job dialog holds a drag not saved yet, and
// the job manager (a stand-in program) is open. The job database is read
// back with sqlite3.
#include "tests/dashboard/backendburst.h"
#include "tests/dashboard/newjobdialogtestsupport.h"
#include "tests/dashboard/standinjobmanager.h"

#include "common/messages/messagedialogprivate.h"
#include "dashboard/databasemaintenance.h"
#include "tests/dashboard/restoreclick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace NewJobDialogTest;
using namespace RestoreClick;

namespace {

constexpr int kRestartCode = -123456789;

QStringList told(const LogCapture &log)
{
    return log.lines().filter(QStringLiteral("Message answered automatically:"));
}

std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// A fingerprint of a database's content as sqlite3 reads it.
QString contentOf(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, QStringLiteral(".sha3sum")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString sqlIn(const QString &file, const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {file, query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Open files of this process that were removed or replaced under it: their
// names as the kernel gives them ("... (deleted)").
QStringList deletedFilesHeldOpen(const QString &named)
{
    QStringList held;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.contains(named) && target.endsWith(QLatin1String(" (deleted)")))
            held << target;
    }
    return held;
}

// Threads of this process's thread pools, by the name Qt gives them.
int pooledThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

} // namespace

// A file that cannot be restored, chosen in the open-file dialog, is refused
// there and then: the operator is told why, the program does not restart,
// the job manager is not closed, and the database stays as it was. A cancel
// in the dialog changes nothing either. (Every chosen file restarted the
// program, closed the job manager for good and was refused only once the
// run had ended; the program's own open database was "restored" onto
// itself.)
TEST(DashboardRestore, AFileThatCannotBeRestoredIsRefusedWhenChosenAndNothingChanges)
{
    const QString folder = app().getBackupPath();
    const QString good = folder + QStringLiteral("/good.taldb");
    ASSERT_EQ(app().backupDatabaseToFile(good), QString());
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray whole = goodFile.readAll();
    ASSERT_GT(whole.size(), 8192);
    const QString damaged = folder + QStringLiteral("/damaged.taldb");
    ASSERT_NO_FATAL_FAILURE(writeFile(damaged, whole.left(whole.size() / 2)));
    const QString notADatabase = folder + QStringLiteral("/notes.taldb");
    ASSERT_NO_FATAL_FAILURE(writeFile(notADatabase, QByteArray("Cut list for Friday\n").repeated(400)));
    const QString newer = folder + QStringLiteral("/newer.taldb");
    ASSERT_TRUE(QFile::copy(good, newer));
    sqlIn(newer, QStringLiteral("UPDATE Configuration SET Version = '99.1.0.0';"));
    ASSERT_EQ(sqlIn(newer, QStringLiteral("SELECT Version FROM Configuration")), QStringLiteral("99.1.0.0"));

    StandIn standIn;
    app().openJobManager({});
    ASSERT_TRUE(app().jobManagerOpened());
    ASSERT_EVENTUALLY(standIn.running(), 10000);

    const struct {
        const char *what;
        QString file;
        const char *reason; // in the message; none for a cancel
    } cases[] = {
        {"a damaged backup", damaged, "damaged.taldb"},
        {"a file that is not a database", notADatabase, "notes.taldb is not a database file"},
        {"a newer version's database", newer, "is of a newer version (99.1.0.0)"},
        {"the program's own open database", DatabaseNames::jobDatabasePath(), "a database the program has open"},
        {"cancelled in the dialog", QString(), "No file selected"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = contentOf(DatabaseNames::jobDatabasePath());
        ASSERT_FALSE(before.isEmpty());
        LogCapture log;
        const RestoreRun run = clickRestore(c.file, log);
        EXPECT_TRUE(run.asked && run.chose) << "question " << run.asked << ", dialog " << run.chose;
        EXPECT_EQ(run.others, QStringList());
        EXPECT_EQ(QFileInfo(run.dialogFolder).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        EXPECT_TRUE(run.dialogFilters.join(' ').contains(QStringLiteral("(*.taldb)")))
            << joined(run.dialogFilters);
        EXPECT_EQ(run.code, 1) << "the program restarted\n" << joined(told(log));
        EXPECT_EQ(app().restoreLocation(), QString());
        const QStringList refusal = told(log).filter(QStringLiteral("Database Restore Error"));
        ASSERT_EQ(refusal.size(), 1) << joined(told(log));
        EXPECT_TRUE(refusal[0].contains(QStringLiteral("The database could not be restored.")));
        EXPECT_TRUE(refusal[0].contains(QLatin1String(c.reason))) << refusal[0].toStdString();
        EXPECT_TRUE(refusal[0].contains(QStringLiteral("Cancelling restore process.")));
        EXPECT_TRUE(standIn.running());
        EXPECT_TRUE(app().jobManagerOpened());
        EXPECT_EQ(contentOf(DatabaseNames::jobDatabasePath()), before);
    }
}

// A restore chosen while the job manager is open ends it first (it has the
// database open), and the restarted dashboard opens it again: main() reads
// that from jobManagerOpened once the event loop has ended. (The restore's
// own end of the job manager counted as the operator's: the restarted
// dashboard came up without it.)
TEST(DashboardRestore, TheJobManagerEndedForARestoreIsOpenedAgainAtTheRestart)
{
    const QString backup = app().getBackupPath() + QStringLiteral("/for-the-restart.taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    StandIn standIn;
    app().openJobManager({});
    ASSERT_EVENTUALLY(standIn.running(), 10000);
    // It ends once asked to.
    QTimer jobManagerSide;
    jobManagerSide.setInterval(20);
    QObject::connect(&jobManagerSide, &QTimer::timeout, [&] {
        if (standIn.termed())
            standIn.quit();
    });
    jobManagerSide.start();
    LogCapture log;
    const RestoreRun run = clickRestore(backup, log);
    jobManagerSide.stop();
    EXPECT_EQ(run.code, kRestartCode) << joined(told(log));
    EXPECT_EQ(app().restoreLocation(), backup);
    EXPECT_TRUE(standIn.termed());
    EXPECT_FALSE(standIn.running());
    EXPECT_TRUE(app().jobManagerOpened()) << "the restart would not open the job manager again";
}

// The whole road, last of this program since it ends the run: a job on show
// in the new-job dialog is dragged (not saved), a backup holds it as it came
// in, and a burst of prints comes in through the CUPS backend, some of it
// while the open-file dialog is on show. The restore of that backup restarts
// the program; the end of the run stores the drag, closes the databases and
// replaces the job database by the backup. The database is then the
// backup's; every job of the burst, none of which the backup holds, and the
// drag that it does not hold are told to the operator; nothing of this
// process still has the replaced file open. (The drag was dropped without a
// word.)
TEST(DashboardRestore, TheRoadTellsEveryJobAndEditTheRestoredDatabaseDoesNotHold)
{
    const QString name = QStringLiteral("Coaster on show");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && incomingJobs()->currentItem()->get("Name").toString() == name,
                      180000);
    ASSERT_NO_FATAL_FAILURE(job.open());
    const QString backup = app().getBackupPath() + QStringLiteral("/road.taldb");
    ASSERT_EQ(app().backupDatabaseToFile(backup), QString());
    const QString backupContent = contentOf(backup);
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(job.dragRight(2.0, &shift));

    QByteArray ps;
    ASSERT_NO_FATAL_FAILURE(manualPagePostScript(ps));
    BackendBurst burst(ps, QStringLiteral("burst-restore"), 700);
    burst.print(4);
    LogCapture log;
    // Three more while the operator looks for the file; it is chosen once
    // all are told stored.
    const RestoreRun run = clickRestore(backup, log, [&] {
        if (burst.titles.size() == 4)
            burst.print(3);
        return burst.allDone();
    });
    ASSERT_EQ(run.code, kRestartCode) << joined(told(log));
    for (const auto &b : burst.backends)
        ASSERT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    ASSERT_EQ(app().restoreLocation(), backup);
    // The end of the run as main() makes it.
    const bool jobManagerClosed = app().closeJobManager();
    app().deconstruct();
    app().restoreDatabaseFromLocation(app().restoreLocation(), jobManagerClosed);

    const QString database = DatabaseNames::jobDatabasePath();
    EXPECT_TRUE(told(log).filter(QStringLiteral("Database Restore Error")).isEmpty()) << joined(told(log));
    EXPECT_EQ(sqlIn(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(contentOf(database), backupContent);
    const QStringList lost = told(log).filter(QStringLiteral("Database Restore"));
    ASSERT_EQ(lost.size(), 1) << joined(told(log));
    // Those it does not hold, then those it holds without their changes.
    const int changedAt = lost[0].indexOf(QStringLiteral("without the changes made to them"));
    ASSERT_GT(changedAt, 0) << "the drag of the job on show is lost untold:\n" << joined(lost);
    const QString gone = lost[0].left(changedAt), changed = lost[0].mid(changedAt);
    for (const QString &title : burst.titles)
        EXPECT_TRUE(gone.contains(QStringLiteral("<li>%1</li>").arg(title))) << title.toStdString() << " not told:\n"
                                                                            << joined(lost);
    EXPECT_FALSE(gone.contains(name)) << joined(lost);
    EXPECT_EQ(changed.count(QStringLiteral("<li>")), 1) << joined(lost);
    EXPECT_TRUE(changed.contains(QStringLiteral("<li>%1</li>").arg(name))) << joined(lost);
    EXPECT_EQ(deletedFilesHeldOpen(QFileInfo(database).fileName()), QStringList());
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
