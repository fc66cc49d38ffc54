// The dashboard's maintenance of the job database clicked on the Database
// page of its program-settings window, in the application object with its
// scene, while the job manager it started is open: the maintenance first
// ends the job manager. A job manager whose operator is asked about unsaved
// changes says so on "TalvexDriver" and is waited for past the time-out for a
// job manager that hangs; one whose operator keeps editing says so, stays
// running, and the database is left as it was and the operator told. A job
// manager that hangs is ended after the time-out, as before.
//
// The job manager here is a stand-in program (standinjobmanager.h); the
// test speaks for it on its command link as the job manager's window does.
//
// A backup is made through the platform's save dialog while prints come in
// through the suite's CUPS backend, and read back with sqlite3.
#include "tests/dashboard/dashboardapptestsupport.h"
#include "tests/dashboard/backendburst.h"
#include "tests/dashboard/standinjobmanager.h"

#include "common/jobmanagerendtypes.h"
#include "dashboard/databasemaintenance.h"
#include "dashboard/print-generation/printingmanager.h"

#include "tests/support/logcapture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <sys/types.h>

using namespace DashboardAppTest;

namespace {

enum class Operator { KeepsEditing, Saves, NotAsked };

struct EndCase {
    const char *name;
    Operator op;
    bool compressed;       // the database was compressed and the program restarts
    bool standInRunsAfter; // the job manager was left running
};

class MaintenanceWhileTheJobManagerIsOpen : public ::testing::TestWithParam<EndCase>
{
};

// The job manager's operator answers its question: keeps editing (it says
// so to the dashboard and stays), or lets it end.
void answerAsTheOperator(Operator op, Peer &jobManager, StandIn &standIn)
{
    if (op == Operator::KeepsEditing)
        jobManager.send(JobManagerEnd::kAnswerCode, {int(JobManagerEnd::KeepsRunning)});
    else
        standIn.quit();
}

} // namespace

TEST_P(MaintenanceWhileTheJobManagerIsOpen, WaitsForItsOperatorAndLeavesTheDatabaseWhenItStays)
{
    const EndCase &c = GetParam();
    // Free pages to compress.
    leaveFreePages(2000);
    ASSERT_GT(sql(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);

    StandIn standIn;
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    app().openJobManager({});
    ASSERT_TRUE(app().jobManagerOpened());
    ASSERT_EVENTUALLY(standIn.running(), 10000);

    // The job manager's side while the dashboard waits for it to end.
    QElapsedTimer sinceTerm;
    bool answered = false;
    QTimer jobManagerSide;
    jobManagerSide.setInterval(20);
    QObject::connect(&jobManagerSide, &QTimer::timeout, [&] {
        if (!standIn.termed())
            return;
        if (!sinceTerm.isValid()) {
            sinceTerm.start();
            if (c.op != Operator::NotAsked)
                jobManager.send(JobManagerEnd::kAnswerCode, {int(JobManagerEnd::AskingTheOperator)});
            return;
        }
        // The operator answers after the time-out for a job manager that
        // hangs has passed.
        if (c.op == Operator::NotAsked || answered
            || sinceTerm.elapsed() < QmlWindowApplication::kJobManagerCloseTimeoutMs + 1000)
            return;
        answered = true;
        answerAsTheOperator(c.op, jobManager, standIn);
    });
    jobManagerSide.start();

    LogCapture log;
    const auto messages = [&log] { return log.lines().filter(QStringLiteral("Message answered automatically:")); };
    const int code = clickDatabasePageButton("compressDatabaseButton", QDialogButtonBox::Yes, log);
    jobManagerSide.stop();

    EXPECT_EQ(sql(QStringLiteral("PRAGMA freelist_count")) == QLatin1String("0"), c.compressed)
        << messages().join('\n').toStdString();
    EXPECT_EQ(code, c.compressed ? -123456789 : 1) << messages().join('\n').toStdString();
    EXPECT_EQ(standIn.running(), c.standInRunsAfter);
    EXPECT_EQ(app().jobManagerOpened(), c.standInRunsAfter);
    if (!c.compressed) {
        EXPECT_FALSE(messages()
                         .filter(QStringLiteral("Database compression failed."))
                         .filter(QStringLiteral("The Job Manager did not close."))
                         .isEmpty())
            << messages().join('\n').toStdString();
    }
    // Only the job manager that hangs is ended by force; one that asks is
    // waited for.
    EXPECT_EQ(log.contains(QStringLiteral("The job manager did not close in time; ending it")),
              c.op == Operator::NotAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MaintenanceWhileTheJobManagerIsOpen,
    ::testing::Values(EndCase{"OperatorKeepsEditing", Operator::KeepsEditing, false, true},
                      EndCase{"OperatorSavesAfterTheHangTimeOut", Operator::Saves, true, false},
                      EndCase{"HangingJobManagerIsEnded", Operator::NotAsked, true, false}),
    [](const ::testing::TestParamInfo<EndCase> &info) { return std::string(info.param.name); });

namespace {

struct QuitCase {
    const char *name;
    bool restart;       // the program-settings window's restart, else Quit from the tray
    Operator op;        // how the job manager's operator answers its question
};

class QuitWhileTheJobManagerAsks : public ::testing::TestWithParam<QuitCase>
{
};

} // namespace

// The operator quits (or restarts) the dashboard while an edit with unsaved
// changes is open in the job manager, which asks its operator. The run ends
// only once the job manager has let it go: kept editing, the dashboard goes
// on running (its prints, its link and the job manager with them), where it
// used to leave its run at once, give up its prints and then take the job
// manager down with it whatever its operator answered. Saved, the run ends,
// and a restart opens the job manager again.
TEST_P(QuitWhileTheJobManagerAsks, TheRunEndsOnlyWhenTheJobManagerEnds)
{
    const QuitCase &c = GetParam();
    StandIn standIn;
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    app().openJobManager({});
    ASSERT_EVENTUALLY(standIn.running(), 10000);
    const auto takeAgain = qScopeGuard([] { PrintingManager::inst().takeNewPrintsAgain(); });

    bool asked = false;
    QTimer jobManagerSide;
    jobManagerSide.setInterval(20);
    QObject::connect(&jobManagerSide, &QTimer::timeout, [&] {
        if (!standIn.termed() || std::exchange(asked, true))
            return;
        jobManager.send(JobManagerEnd::kAnswerCode, {int(JobManagerEnd::AskingTheOperator)});
        answerAsTheOperator(c.op, jobManager, standIn);
    });
    jobManagerSide.start();
    LogCapture log;
    // The test leaves a run that the end did not leave.
    constexpr int kStillRunning = 77;
    QTimer stillRunning;
    stillRunning.setInterval(20);
    QObject::connect(&stillRunning, &QTimer::timeout, [&] {
        if (log.contains(QStringLiteral("The program does not end: the job manager stays open")))
            QCoreApplication::exit(kStillRunning);
    });
    stillRunning.start();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    QTimer::singleShot(0, [&c] {
        if (c.restart)
            app().restartProgram();
        else
            windows().quitAction()->trigger();
    });
    QTimer::singleShot(120000, [] { QCoreApplication::exit(1); });
    const int code = app().exec();
    jobManagerSide.stop();
    stillRunning.stop();

    EXPECT_TRUE(standIn.termed());
    if (c.op == Operator::KeepsEditing) {
        EXPECT_EQ(code, kStillRunning) << "the run ended while the job manager's operator kept editing";
        EXPECT_TRUE(standIn.running());
        EXPECT_TRUE(app().jobManagerOpened());
    } else {
        EXPECT_EQ(code, c.restart ? -123456789 : 0);
        ASSERT_EVENTUALLY(!standIn.running(), 10000);
        // The restarted dashboard opens it again.
        EXPECT_EQ(app().jobManagerOpened(), c.restart);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, QuitWhileTheJobManagerAsks,
    ::testing::Values(QuitCase{"TrayQuitOperatorKeepsEditing", false, Operator::KeepsEditing},
                      QuitCase{"RestartOperatorKeepsEditing", true, Operator::KeepsEditing},
                      QuitCase{"RestartOperatorSaves", true, Operator::Saves}),
    [](const ::testing::TestParamInfo<QuitCase> &info) { return std::string(info.param.name); });

// A backup clicked on the Database page after a burst of prints came in:
// the platform's save dialog is accepted with the name it offers. The backup
// is a whole database holding every job told stored before it began, under
// a name the restore offers (its filter lists "*.taldb"). (The offered name
// has no extension and the dialog added none: the backup was not among the
// files the restore offers.)
TEST(DashboardBackup, ABackupDuringABurstHoldsEveryStoredJobAndIsOfferedByTheRestore)
{
    QByteArray ps;
    ASSERT_NO_FATAL_FAILURE(manualPagePostScript(ps));
    // Prints through the CUPS backend, each told stored by its exit code.
    BackendBurst burst(ps, QStringLiteral("burst-backup"), 900);
    // Waiting in the incoming list, or filed by it among the temporary jobs.
    const QString storedJobs =
        QStringLiteral("SELECT group_concat(Name, '|') FROM (SELECT Name FROM (SELECT Name FROM NewJobs UNION ALL "
                       "SELECT Name FROM Jobs) WHERE Name LIKE 'burst-backup-%' ORDER BY Name)");
    burst.print(6);
    ASSERT_EVENTUALLY(burst.allDone(), 120000);

    const QString folder = app().getBackupPath();
    windows().showProgramSettingsWindow();
    QObject *button = databasePageButton("backupDatabaseButton");
    ASSERT_TRUE(button);
    LogCapture log;
    // While the save dialog is open three more come in; once they are told
    // stored the operator takes the offered name. The compression question
    // after it is answered No.
    MessageDialog::setAutoAnswer(false);
    QString offered;
    QTimer operatorSide;
    operatorSide.setInterval(20);
    QObject::connect(&operatorSide, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (burst.titles.size() == 6)
            burst.print(3);
        if (!burst.allDone())
            return;
        operatorSide.stop();
        offered = dialog->selectedFiles().value(0);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
        static_cast<QDialog *>(dialog)->accept(); // as its Save button does
    });
    operatorSide.start();
    QTimer::singleShot(0, button, [&] {
        QMetaObject::invokeMethod(button, "clicked");
        QCoreApplication::exit(1);
    });
    const int code = app().exec();
    operatorSide.stop();
    MessageDialog::setAutoAnswer(true);
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(offered.isEmpty()) << "no save dialog was shown";
    EXPECT_TRUE(QFileInfo(offered).fileName().startsWith(DatabaseMaintenance::defaultBackupName(QDate::currentDate())))
        << offered.toStdString();
    EXPECT_EQ(QFileInfo(offered).absolutePath(), QFileInfo(folder).absoluteFilePath());
    for (const auto &b : burst.backends)
        ASSERT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    const QString stored = sql(storedJobs);
    ASSERT_EQ(stored.toStdString(), burst.titles.join(QLatin1Char('|')).toStdString());
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Database Backup Error")).isEmpty())
        << log.lines().join('\n').toStdString();

    // What the restore's dialog offers in that folder.
    const QStringList offeredByRestore = QDir(folder).entryList({QStringLiteral("*.taldb")}, QDir::Files);
    ASSERT_EQ(offeredByRestore.join(QLatin1Char('|')).toStdString(),
              (DatabaseMaintenance::defaultBackupName(QDate::currentDate()) + QStringLiteral(".taldb")).toStdString())
        << "in the folder: " << QDir(folder).entryList(QDir::Files).join(' ').toStdString();
    const QString backup = QDir(folder).filePath(offeredByRestore.first());
    auto backupSql = [&backup](const QString &query) {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), backup, query});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(backupSql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(backupSql(storedJobs), stored);
    // Each with its drawing.
    EXPECT_EQ(backupSql(QStringLiteral("SELECT count(*) FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL SELECT "
                                       "Name, JobDataID FROM Jobs) n JOIN JobData d ON d.ID = n.JobDataID WHERE "
                                       "n.Name LIKE 'burst-backup-%' AND length(d.JobData) > 100")),
              QStringLiteral("9"));
}

// Compression clicked on the Database page while a burst of prints comes in
// through the CUPS backend: every print told stored (the backend's exit code
// 0), before, during or after the compression, is in the database with its
// drawing, and the database is whole; the program restarts once compressed,
// or tells that the compression failed.
TEST(DashboardCompression, CompressionDuringABurstKeepsEveryStoredJob)
{
    QByteArray ps;
    ASSERT_NO_FATAL_FAILURE(manualPagePostScript(ps));
    // Free pages to compress.
    leaveFreePages(20000);
    ASSERT_GT(sql(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
    BackendBurst burst(ps, QStringLiteral("burst-compress"), 950);
    burst.print(3);
    ASSERT_EVENTUALLY(burst.allDone(), 120000);

    LogCapture log;
    const auto messages = [&log] { return log.lines().filter(QStringLiteral("Message answered automatically:")); };
    // Six more are on their way as the operator clicks, and three follow
    // while the question is answered.
    burst.print(6);
    const int code = clickDatabasePageButton("compressDatabaseButton", QDialogButtonBox::Yes, log, [&] { burst.print(3); });
    const bool compressed = code == -123456789;
    EXPECT_TRUE(compressed || !messages().filter(QStringLiteral("Database compression failed.")).isEmpty())
        << code << messages().join('\n').toStdString();
    // The restart's end is not run here: the intake goes on.
    ASSERT_EVENTUALLY(burst.allDone(), 120000);
    QStringList told;
    for (std::size_t i = 0; i < burst.backends.size(); ++i)
        if (burst.backends[i]->exitStatus() == QProcess::NormalExit && burst.backends[i]->exitCode() == 0)
            told << burst.titles.at(int(i));
    EXPECT_GE(told.size(), 3);
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    const QString stored = sql(QStringLiteral(
        "SELECT group_concat(Name, '|') FROM (SELECT n.Name FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL "
        "SELECT Name, JobDataID FROM Jobs) n JOIN JobData d ON d.ID = n.JobDataID WHERE n.Name LIKE "
        "'burst-compress-%' AND length(d.JobData) > 100 ORDER BY n.Name)"));
    for (const QString &title : told)
        EXPECT_TRUE(stored.split(QLatin1Char('|')).contains(title)) << title.toStdString() << " not in " << stored.toStdString();
    // (The free pages are no measure of the compression here: the jobs
    // stored after it free and take pages of their own.)
}

// Clear Uncategorized clicked on the Database page: every job the
// Uncategorized list shows goes with its settings, whether its folder 0 is
// stored as a number or as text (the folder column has no type of its own),
// and the jobs of the library's folders stay. (A job of folder 0 stored as
// text stayed, listed as uncategorized after the clear the operator asked
// for.)
TEST(DashboardClearUncategorized, EveryListedJobGoesAndTheFiledOnesStay)
{
    sql(QStringLiteral(
        "INSERT INTO Settings(ID, Name, FolderID, SortID) VALUES (9101,'u-int',-1,9101),(9102,'u-text',-1,9102),"
        "(9103,'filed',-1,9103);"
        "INSERT INTO JobData(ID, JobData) VALUES (9101,'<svg/>'),(9102,'<svg/>'),(9103,'<svg/>');"
        "INSERT INTO JobFolders(ID, Name, SortID) VALUES (9105,'Kept folder',9105);"
        "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID) VALUES "
        "(9101,'uncat-int',0,0,9101,9101,9101),(9102,'uncat-text','0',0,9102,9102,9102),"
        "(9103,'filed',9105,0,9103,9103,9103);"));
    const QString uncategorized = QStringLiteral("SELECT group_concat(Name, '|') FROM (SELECT Name FROM Jobs WHERE "
                                                 "ID BETWEEN 9101 AND 9103 AND FolderID LIKE 0 ORDER BY ID)");
    // As the Uncategorized list selects them.
    ASSERT_EQ(sql(uncategorized).toStdString(), "uncat-int|uncat-text");

    LogCapture log;
    EXPECT_EQ(clickDatabasePageButton("clearUncategorizedButton", QDialogButtonBox::Yes, log), -123456789)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sql(uncategorized).toStdString(), "");
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(Name, '|') FROM Jobs WHERE ID BETWEEN 9101 AND 9103")).toStdString(),
              "filed");
    EXPECT_EQ(
        sql(QStringLiteral("SELECT group_concat(ID, '|') FROM Settings WHERE ID BETWEEN 9101 AND 9103")).toStdString(),
        "9103");
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
