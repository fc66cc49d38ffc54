// The dashboard's start-up over the databases it finds, run as a real process
// in a private XDG folder: an older database is migrated (or left alone when
// the operator cancels), a newer one is refused when the operator declines,
// a migration killed half way is finished by the next start.
// The messages answer themselves (TALVEX_MESSAGE_AUTOANSWER).
#include "tests/dashboard/migration/migrationfixtures.h"
#include "tests/support/privatecupsd.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

// A dashboard run in folders of its own, with an old database in place.
struct Installation
{
    explicit Installation(const QString &databaseVersion)
    {
        appData = root.path() + "/data/Talvex Laser/";
        
        QDir().mkpath(appData);
        QDir().mkpath(root.path() + "/runtime");
        QFile::setPermissions(root.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(QFile::copy(MigrationTest::oldDatabase(databaseVersion), mainFile()));
    }
    // What a migration would change: the version, the old tables, the rows.
    QString state() const
    {
        return DbTest::sqlite(mainFile(), "SELECT Version FROM Configuration") + "|"
               + DbTest::sqlite(mainFile(), "SELECT group_concat(name) FROM sqlite_master WHERE name IN "
                                            "('JobCategories','MaterialCategories')")
               + "|" + DbTest::sqlite(mainFile(), "SELECT count(*) FROM Jobs") + "|"
               + DbTest::sqlite(mainFile(), "SELECT count(*) FROM NewJobs") + "|"
               + DbTest::sqlite(mainFile(), "SELECT group_concat(ColorSettings) FROM Settings");
    }
    QString mainFile() const { return appData + "TalvexJobManagement.db3"; }
    QString configFile() const { return appData + "TalvexJobManagementConfig.db3"; }

    // Starts the dashboard in these folders; `answer` answers its messages.
    void start(QProcess &p, const QString &answer, const QStringList &arguments = {"--ignore-opengl"})
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", root.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", runtime.isEmpty() ? root.path() + "/runtime" : runtime);
        env.insert("HOME", root.path());
        env.insert("TALVEX_MESSAGE_AUTOANSWER", answer);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(root.path());
        if (launcher.isEmpty())
            p.start(binary("dashboard/TalvexDashboard"), arguments);
        else
            p.start(launcher.first(), launcher.mid(1) + QStringList{binary("dashboard/TalvexDashboard")} + arguments);
        EXPECT_TRUE(p.waitForStarted(30000));
    }

    // Runs the dashboard until it ends by itself or, once `until` shows in
    // its output, until it is asked to end. Returns the exit code.
    int run(const QString &answer, const QByteArray &until = QByteArray())
    {
        QProcess p;
        start(p, answer);
        if (!until.isEmpty()) {
            QElapsedTimer t;
            t.start();
            while (!output.contains(until) && p.state() == QProcess::Running && t.elapsed() < 180000) {
                p.waitForReadyRead(1000);
                output += p.readAll();
            }
            EXPECT_TRUE(output.contains(until)) << output.toStdString();
            p.terminate();
        }
        EXPECT_TRUE(p.waitForFinished(180000));
        output += p.readAll();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1000;
    }

    // Reads what the running dashboard `p` writes until `text` shows (true)
    // or it ends.
    bool readUntil(QProcess &p, const QByteArray &text)
    {
        QElapsedTimer t;
        t.start();
        while (!output.contains(text) && p.state() == QProcess::Running && t.elapsed() < 180000) {
            p.waitForReadyRead(200);
            output += p.readAll();
        }
        return output.contains(text);
    }

    // Starts the dashboard and kills it (SIGKILL) as soon as `seen` holds:
    // looked at with each piece of its output and every few milliseconds in
    // between. True when it was killed while it ran.
    bool killWhen(const QString &answer, const std::function<bool(const Installation &)> &seen)
    {
        QProcess p;
        start(p, answer);
        QElapsedTimer t;
        t.start();
        bool killed = false;
        while (p.state() == QProcess::Running && t.elapsed() < 180000) {
            output += p.readAll();
            if (seen(*this)) {
                p.kill();
                killed = true;
                break;
            }
            p.waitForReadyRead(2);
        }
        EXPECT_TRUE(p.waitForFinished(30000));
        output += p.readAll();
        return killed && p.exitStatus() == QProcess::CrashExit;
    }

    QTemporaryDir root;
    QString appData;
    QByteArray output;
    // A program that starts the dashboard, with its arguments (none: the
    // dashboard is started itself).
    QStringList launcher;
    // The runtime folder it is given (empty: its own private one).
    QString runtime;
};

// Makes the folder one that cannot be written (immutable for root, read-only
// otherwise), or undoes that; whether it could.
bool blockWriting(const QString &folder, bool blocked)
{
    if (::geteuid() == 0)
        return QProcess::execute("chattr", {blocked ? "+i" : "-i", folder}) == 0;
    return QFile::setPermissions(folder, blocked ? QFile::ReadOwner | QFile::ExeOwner
                                                 : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(DashboardStartup, OlderDatabaseIsMigratedBeforeTheServersOpen)
{
    Installation install("2.0.4.0");
    const QString jobs = DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM Jobs");
    // "No" to the backup request: migrate without a backup.
    EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
    const QString log = QString::fromUtf8(install.output);
    EXPECT_TRUE(log.contains("Database versions do not match")) << log.toStdString();
    EXPECT_TRUE(log.contains("Database Backup Request"));
    // The migration ran before the job-manager server was opened.
    EXPECT_LT(log.indexOf("Database versions do not match"), log.indexOf("TalvexDriver"));
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
    EXPECT_EQ(DbTest::sqlite(install.configFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM sqlite_master WHERE name IN "
                                                 "('JobCategories','JobSubCategories','MaterialCategories')"),
              "0");
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM Jobs"), jobs);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Name FROM MaterialFolders WHERE ID=2"), "Acrylic");

    // The next start finds the program's version: no question, nothing changed.
    // The zoom notice is offered again after a start, unless switched off for good.
    const QString migrated = MigrationTest::dump(install.mainFile());
    for (const auto &[stored, expected] : {std::pair{"1", "0"}, std::pair{"-1", "-1"}}) {
        DbTest::sqlite(install.configFile(),
                       QString("UPDATE Configuration SET HasShownHDPlusZoomNotification = %1").arg(stored));
        install.output.clear();
        EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
        EXPECT_FALSE(install.output.contains("Database versions do not match"));
        EXPECT_EQ(MigrationTest::dump(install.mainFile()), migrated);
        EXPECT_EQ(DbTest::sqlite(install.configFile(), "SELECT HasShownHDPlusZoomNotification FROM Configuration"),
                  expected);
    }
}

// Machines of a database before 2.0 name the printers they were reached
// through: migrated by the dashboard, a machine whose printer sends to a
// network address is printed to at that address, one whose printer is on
// another port through the printer, and one whose printer is gone at the
// default address. The printers are those of a CUPS scheduler of the test.
TEST(DashboardStartup, MachinesOfAnOldDatabaseTakeTheAddressesOfTheirPrinters)
{
    PrivateCupsd cupsd;
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    for (const auto &[queue, device] : {std::pair{"NetPrinter", "socket://192.168.0.20:9100"},
                                        std::pair{"UsbPrinter", "serial:/dev/null"}})
        ASSERT_FALSE(cupsd.run("lpadmin", {"-p", queue, "-E", "-v", device}).isNull()) << cupsd.error().toStdString();
    Installation install("1.3.0.0");
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Name, PrinterName FROM Machines ORDER BY ID"),
              "Net|NetPrinter\nUsb|UsbPrinter\nGone|Nothing");
    EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Name, IPAddress, PrintingType FROM Machines ORDER BY ID"),
              "Net|192.168.0.20|0\nUsb|192.168.1.1|1\nGone|192.168.1.1|0")
        << install.output.right(3000).toStdString();
}

TEST(DashboardStartup, CancelledBackupRequestEndsTheStartAndChangesNothing)
{
    Installation install("2.0.4.0");
    const QString before = install.state();
    EXPECT_EQ(install.run("Cancel"), 0);
    EXPECT_TRUE(install.output.contains("Database Backup Request"));
    EXPECT_FALSE(install.output.contains("TalvexDriver"));
    EXPECT_EQ(install.state(), before);
    EXPECT_TRUE(before.startsWith("2.0.4.0|") && before.contains("MaterialCategories")) << before.toStdString();
}

TEST(DashboardStartup, DeclinedNewerDatabaseEndsWithOneAndKeepsTheFile)
{
    Installation install("9.1.0.0");
    const QString before = install.state();
    EXPECT_EQ(install.run("No"), 1);
    EXPECT_TRUE(install.output.contains("Incompatible Database"));
    EXPECT_EQ(install.state(), before);
}

// A database whose tables are not those of its version (one table's schema
// entry names it with other letter cases; a column the steps read named with
// other letter cases, whose colour settings were left unconverted and then
// taken for print processes while the update was reported done) is refused
// before it is opened: the file stays byte for byte as it was (opening it
// would have added the program's columns to its tables).
TEST(DashboardStartup, DatabaseThatCannotBeMigratedIsRefusedUntouched)
{
    const std::pair<const char *, std::function<void(const QString &)>> cases[] = {
        {"table name of other case",
         [](const QString &file) {
             ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                         + "/tests/dashboard/migration/fixtures/migration-tblname-case-flipped.db3",
                                     file));
         }},
        {"column name of other case",
         [](const QString &file) {
             ASSERT_TRUE(QFile::copy(MigrationTest::oldDatabase("2.0.4.0"), file));
             DbTest::sqlite(file, "ALTER TABLE Settings RENAME COLUMN ColorSettings TO colorsettings;");
         }},
    };
    for (const auto &[name, make] : cases) {
        SCOPED_TRACE(name);
        Installation install("1.1.0.0");
        ASSERT_TRUE(QFile::remove(install.mainFile()));
        make(install.mainFile());
        QFile::setPermissions(install.mainFile(), QFile::ReadOwner | QFile::WriteOwner);
        auto digest = [&] {
            QFile f(install.mainFile());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        };
        const QByteArray before = digest();
        const QString schema = DbTest::sqlite(install.mainFile(), "SELECT group_concat(sql, ';') FROM sqlite_master");
        EXPECT_EQ(install.run("No"), 0);
        EXPECT_TRUE(install.output.contains("Database Update Error")) << install.output.right(4000).toStdString();
        EXPECT_TRUE(install.output.contains("It was left as it is."));
        EXPECT_FALSE(install.output.contains("TalvexDriver"));
        EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT group_concat(sql, ';') FROM sqlite_master"), schema);
        EXPECT_EQ(digest(), before);
        EXPECT_FALSE(QFileInfo::exists(install.mainFile() + ".before-update"));
    }
}

// A migration killed at any point and started again ends where one run
// without a break ends: the same job database, and the same configuration
// row, where a setting nobody gave (the backup folder, the machine) stays
// NULL and does not become ''. The kills follow what the dashboard shows of
// its progress: its log, and the copy it makes before the steps.
TEST(DashboardStartup, KilledMigrationResumesToTheRowsOfAnUninterruptedRun)
{
    const QString program = "2.2.18.0";
    Installation reference("1.1.0.0");
    ASSERT_EQ(reference.run("No", "TalvexProcess"), 0);
    ASSERT_EQ(DbTest::sqlite(reference.mainFile(), "SELECT Version FROM Configuration"), program);
    const QString settings = "SELECT typeof(BackupFolder), typeof(MachineID) FROM Configuration";
    EXPECT_EQ(DbTest::sqlite(reference.configFile(), settings), "null|null");
    const QString config = MigrationTest::dump(reference.configFile());
    const QString main = MigrationTest::dump(reference.mainFile());

    auto logged = [](const char *line) {
        return [line](const Installation &i) { return i.output.contains(line); };
    };
    const std::pair<const char *, std::function<bool(const Installation &)>> points[] = {
        {"configuration row being made", logged("Updating from 1.3.x or earlier")},
        {"copy before the steps made", [](const Installation &i) {
             return QFileInfo::exists(i.mainFile() + ".before-update");
         }},
        {"step to 1.3", logged("Update To 1.3.0")},
        {"step to 2.1", logged("Update To 2.1.0")},
        {"step to 2.2", logged("Update To 2.2.0")},
    };
    for (const auto &[name, seen] : points) {
        SCOPED_TRACE(name);
        Installation install("1.1.0.0");
        ASSERT_TRUE(install.killWhen("No", seen)) << install.output.toStdString();
        // Killed before the migration was through.
        EXPECT_NE(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), program);
        install.output.clear();
        EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
        EXPECT_TRUE(install.output.contains("Database versions do not match"));
        EXPECT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(DbTest::sqlite(install.configFile(), settings), "null|null");
        EXPECT_EQ(MigrationTest::dump(install.configFile()), config);
        EXPECT_EQ(MigrationTest::dump(install.mainFile()), main);
    }
}

// The update killed just after its last step (the database at the last
// step's version, the copy from before the update still beside it, as such a
// kill leaves them): the next start checks the database, stamps it and
// removes the copy. It was kept for good, a second whole copy of the old jobs
// that no start ever looked at again.
TEST(DashboardStartup, CopyLeftByAnUpdateKilledAfterItsLastStepGoesOnceTheDatabaseIsSound)
{
    Installation reference("1.1.0.0");
    ASSERT_EQ(reference.run("No", "TalvexProcess"), 0);
    const QString migrated = MigrationTest::dump(reference.mainFile());

    Installation install("1.1.0.0");
    const QString copy = install.mainFile() + ".before-update";
    ASSERT_EQ(install.run("No", "TalvexProcess"), 0);
    // Killed after the last step's commit: its version, the copy beside it.
    ASSERT_TRUE(QFile::copy(MigrationTest::oldDatabase("1.1.0.0"), copy));
    DbTest::sqlite(install.mainFile(), "UPDATE Configuration SET Version = '2.2.0.0'");

    install.output.clear();
    EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
    EXPECT_FALSE(install.output.contains("Database Backup Request")) << install.output.right(3000).toStdString();
    EXPECT_FALSE(install.output.contains("Database Update Error"));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(MigrationTest::dump(install.mainFile()), migrated);
}

// The update killed while it makes its own copy of the database (a large
// one, so the copy takes a while) leaves the copy's part beside it; the next
// start removes it (and what a backup cut off left in the backup folder),
// updates the database and keeps nothing of the copy.
TEST(DashboardStartup, UpdateKilledDuringItsCopyLeavesNoPartBehind)
{
    Installation install("1.1.0.0");
    // About 300 MB in a table of its own, which the update leaves alone.
    DbTest::sqlite(install.mainFile(),
                   "CREATE TABLE Ballast (B BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                   "WHERE i < 300) INSERT INTO Ballast SELECT randomblob(1000000) FROM n;");
    const QString jobs = DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM Jobs");
    auto parts = [&install] {
        return QDir(install.appData).entryList({"TalvexJobManagement.db3*.part-*"}, QDir::Files | QDir::Hidden);
    };
    ASSERT_TRUE(install.killWhen("No", [&parts](const Installation &) { return !parts().isEmpty(); }))
        << install.output.toStdString();
    ASSERT_FALSE(parts().isEmpty()) << "the kill came after the copy";
    EXPECT_NE(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");

    // And a backup into the backup folder cut off the same way.
    const QString backups = install.root.path() + "/Documents/Talvex Laser";
    QDir().mkpath(backups);
    for (const char *name : {"TalvexDatabase_Backup_12-30-2026.taldb.part-0c0c0c0c",
                             "TalvexDatabase_Backup_12-30-2026.taldb.part-0c0c0c0c-journal", "Notes.odt"}) {
        QFile f(backups + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cut");
    }

    install.output.clear();
    EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
    EXPECT_EQ(parts(), QStringList());
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{"Notes.odt"});
    EXPECT_FALSE(QFileInfo::exists(install.mainFile() + ".before-update"));
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM Jobs"), jobs);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM Ballast"), "300");
}

// A job database that another program holds (a writer in the middle of its
// transaction, or a reader of a database in its rollback journal, as an old
// version leaves it) cannot be opened for the update: every statement would
// wait out its time and fail in turn, for many minutes before any window.
// The dashboard tells the operator and ends, the database as it was; once
// the other program lets it go, the next start updates it.
TEST(DashboardStartup, DatabaseHeldByAnotherProgramIsLeftAndUpdatedOnceFree)
{
    for (const char *hold : {"BEGIN IMMEDIATE; UPDATE Jobs SET Name = Name WHERE ID = 1;",
                             "BEGIN; SELECT count(*) FROM Jobs;"}) {
        SCOPED_TRACE(hold);
        Installation install("2.0.4.0");
        const QString before = install.state();
        QProcess other;
        other.setProcessChannelMode(QProcess::MergedChannels);
        other.start("sqlite3", {install.mainFile()});
        ASSERT_TRUE(other.waitForStarted(10000));
        other.write(QByteArray(hold) + " SELECT 'held';\n");
        QByteArray said;
        while (!said.contains("held") && other.waitForReadyRead(10000))
            said += other.readAll();
        ASSERT_TRUE(said.contains("held")) << said.toStdString();

        EXPECT_EQ(install.run("No"), 0);
        const QString log = QString::fromUtf8(install.output);
        EXPECT_TRUE(log.contains("Database Error")) << log.right(3000).toStdString();
        EXPECT_TRUE(log.contains("is in use by another program"));
        EXPECT_FALSE(log.contains("Database Backup Request"));
        EXPECT_FALSE(log.contains("TalvexDriver"));
        other.write("COMMIT;\n.quit\n");
        other.closeWriteChannel();
        EXPECT_TRUE(other.waitForFinished(10000));
        EXPECT_EQ(install.state(), before);

        install.output.clear();
        EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
        EXPECT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
        EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT count(*) FROM Jobs"), "1");

        // Of the program's version, the database is only read at the start:
        // held again, it does not keep the dashboard from starting.
        QProcess again;
        again.start("sqlite3", {install.mainFile()});
        ASSERT_TRUE(again.waitForStarted(10000));
        again.write(QByteArray(hold) + " SELECT 'held';\n");
        said.clear();
        while (!said.contains("held") && again.waitForReadyRead(10000))
            said += again.readAll();
        ASSERT_TRUE(said.contains("held")) << said.toStdString();
        install.output.clear();
        EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
        EXPECT_FALSE(install.output.contains("is in use by another program"));
        again.write("COMMIT;\n.quit\n");
        again.closeWriteChannel();
        EXPECT_TRUE(again.waitForFinished(10000));
    }
}

// A database file that cannot be written (its mode, or for root an immutable
// file) cannot be updated: the dashboard tells the operator so and ends, the
// file as it was, with no copy left beside it. It was told instead that the
// update failed and the database "could not be restored", over a file that
// had not changed. Once it can be written, the next start updates it.
TEST(DashboardStartup, DatabaseThatCannotBeWrittenIsLeftAndNamed)
{
    Installation install("2.0.4.0");
    const bool root = ::geteuid() == 0;
    auto lock = [&](bool locked) {
        if (!root)
            return QFile::setPermissions(install.mainFile(), locked ? QFile::ReadOwner
                                                                     : QFile::ReadOwner | QFile::WriteOwner);
        return QProcess::execute("chattr", {locked ? "+i" : "-i", install.mainFile()}) == 0;
    };
    if (!lock(true))
        GTEST_SKIP() << "the file cannot be made unwritable here (chattr needs the immutable capability)";
    struct Unlock
    {
        std::function<bool(bool)> lock;
        ~Unlock() { lock(false); }
    } unlock{lock};
    auto digest = [&] {
        QFile f(install.mainFile());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    };
    const QByteArray before = digest();
    const QString state = install.state();

    EXPECT_EQ(install.run("No"), 0);
    const QString log = QString::fromUtf8(install.output);
    EXPECT_TRUE(log.contains("Database Error")) << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("The database file cannot be written, so it cannot be updated.")) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("could not be restored"));
    EXPECT_FALSE(log.contains("Database Backup Request"));
    EXPECT_FALSE(log.contains("TalvexDriver"));
    EXPECT_EQ(digest(), before);
    EXPECT_EQ(install.state(), state);
    EXPECT_FALSE(QFileInfo::exists(install.mainFile() + ".before-update"));

    ASSERT_TRUE(lock(false));
    install.output.clear();
    EXPECT_EQ(install.run("No", "TalvexProcess"), 0);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
}

// The job manager asked for by a second dashboard (started with the option
// to open it) while the first one updates its database is opened once the
// update is through and its link is up: opened at once, it read the
// database half way through the update and ended for want of a link.
TEST(DashboardStartup, JobManagerAskedForDuringTheUpdateOpensAfterIt)
{
    Installation install("1.1.0.0");
    ASSERT_TRUE(QFile::remove(install.mainFile()));
    ASSERT_TRUE(QFile::copy(MigrationTest::shopDatabase("1.3.2.0", 2000), install.mainFile()));
    QProcess first;
    install.start(first, "No");
    auto readUntil = [&](const QByteArray &text) { return install.readUntil(first, text); };
    ASSERT_TRUE(readUntil("Update To 2.0.0")) << install.output.toStdString();
    QProcess second;
    install.start(second, "No", {"--ignore-opengl", "--jm"});
    EXPECT_TRUE(second.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(second.readAll()).contains("The Dashboard is already running"));
    EXPECT_TRUE(readUntil("Opening the job manager:")) << install.output.right(3000).toStdString();
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(60000));
    install.output += first.readAll();
    const QString log = QString::fromUtf8(install.output);
    const int opened = log.indexOf("Opening the job manager:");
    EXPECT_GT(opened, log.indexOf("Update To 2.2.0"));
    EXPECT_GT(log.indexOf("Update To 2.2.0"), 0);
    EXPECT_GT(opened, log.indexOf("TalvexDriver"));
    EXPECT_FALSE(log.contains("Communication Link Error"));
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
}

// A dashboard started hidden (as at a login) updates a large database; the
// operator starts the dashboard again from the menu meanwhile. The second
// start's request to show the window came before the window was made and
// was lost: the second start ended without a word and nothing showed. The
// window is shown once the update is through.
TEST(DashboardStartup, WindowAskedForDuringTheUpdateOfAHiddenStartShowsAfterIt)
{
    Installation install("1.1.0.0");
    ASSERT_TRUE(QFile::remove(install.mainFile()));
    ASSERT_TRUE(QFile::copy(MigrationTest::shopDatabase("1.3.2.0", 2000), install.mainFile()));
    QProcess first;
    install.start(first, "No", {"--ignore-opengl", "--hide"});
    auto readUntil = [&](const QByteArray &text) { return install.readUntil(first, text); };
    ASSERT_TRUE(readUntil("Update To 2.0.0")) << install.output.toStdString();
    QProcess second;
    install.start(second, "No", {"--ignore-opengl"});
    EXPECT_TRUE(second.waitForFinished(60000));
    const QString told = QString::fromUtf8(second.readAll());
    EXPECT_TRUE(told.contains("The Dashboard is already running")) << told.toStdString();
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(readUntil("TalvexProcess")) << install.output.right(3000).toStdString();
    EXPECT_TRUE(readUntil("Dashboard window activated")) << install.output.right(3000).toStdString();
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(60000));
    install.output += first.readAll();
    const QString log = QString::fromUtf8(install.output);
    EXPECT_GT(log.indexOf("Dashboard window activated"), log.indexOf("Update To 2.2.0"));
    EXPECT_GT(log.indexOf("Update To 2.2.0"), 0);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT Version FROM Configuration"), "2.2.18.0");
}

// An older database whose version was lost (the Configuration row's version
// NULL) was taken for a new one: stamped with the program's version over its
// old tables, its folders and materials left behind in them and its drawings
// never updated. The operator is offered the backup and removal of a
// database whose version cannot be read; No leaves it as it was.
TEST(DashboardStartup, OlderDatabaseWithoutItsVersionIsNeitherTakenAsNewNorStamped)
{
    Installation install("1.1.0.0");
    ASSERT_TRUE(QFile::remove(install.mainFile()));
    ASSERT_TRUE(QFile::copy(MigrationTest::shopDatabase("1.3.2.0", 20), install.mainFile()));
    QFile::setPermissions(install.mainFile(), QFile::ReadOwner | QFile::WriteOwner);
    DbTest::sqlite(install.mainFile(), "UPDATE Configuration SET Version = NULL");
    const QString before = install.state();
    ASSERT_TRUE(before.startsWith("|MaterialCategories,JobCategories|20|")) << before.left(200).toStdString();

    EXPECT_EQ(install.run("No"), 1);
    const QString log = QString::fromUtf8(install.output);
    EXPECT_TRUE(log.contains("Unreadable Database")) << log.right(3000).toStdString();
    EXPECT_TRUE(log.contains("the tables of a version before 2.2"));
    EXPECT_FALSE(log.contains("Brand-spanking new database"));
    EXPECT_FALSE(log.contains("TalvexDriver"));
    EXPECT_EQ(install.state(), before);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "SELECT typeof(Version) FROM Configuration"), "null");
}

// A data folder that cannot be made or written (a file in its place, a limit
// on what the program may write, a folder made read-only or immutable around
// it) ends the start with a failure code and a message naming the folder. (It
// ended with 255 and no word, at the crash reporter's start.) A disk that is
// only full does not stop the start: the intake keeps jobs with CUPS.
TEST(DashboardStartup, DataFolderThatCannotBeWrittenIsNamedAndEndsTheStart)
{
    struct Case
    {
        const char *name;
        std::function<bool(Installation &, bool)> block; // true: blocked / undone
    };
    const Case cases[] = {
        {"a file where the data folder should be",
         [](Installation &install, bool blocked) {
             QFile file(install.appData + "data");
             if (!blocked)
                 return file.remove();
             return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
         }},
        {"a limit on the size of the files the program writes",
         [](Installation &install, bool blocked) {
             install.launcher = blocked ? QStringList{"prlimit", "--fsize=0"} : QStringList();
             return !blocked || QProcess::execute("prlimit", {"--fsize=0", "true"}) == 0;
         }},
        {"a folder that cannot be written",
         [](Installation &install, bool blocked) { return blockWriting(install.appData, blocked); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Installation install("2.2.18.0");
        if (!c.block(install, true)) {
            std::cout << "skipped: " << c.name << " (the folder cannot be blocked here)\n";
            continue;
        }
        const int code = install.run("1");
        c.block(install, false);
        const QString log = QString::fromUtf8(install.output);
        EXPECT_NE(code, 0) << log.right(4000).toStdString();
        EXPECT_TRUE(log.contains("Message answered automatically: \"Program Error\" \"The folder "))
            << log.right(4000).toStdString();
        EXPECT_TRUE(log.contains(" cannot be written, so the Dashboard cannot start.")) << log.right(4000).toStdString();
    }
}

// A runtime folder where no local socket can be made (a file in its place, a
// folder that cannot be written, a path too long for a socket's address)
// ends the start with a failure code and a message naming the folder. (The
// dashboard ran on without a word while its servers tried to listen every
// second, for good: the job manager, the printer driver and a second start
// could never reach it.) A missing one is made, private, and serves.
TEST(DashboardStartup, RuntimeFolderWithoutRoomForItsServersIsNamedAndEndsTheStart)
{
    struct Case
    {
        const char *name;
        std::function<QString(Installation &)> folder;
        std::function<bool(Installation &, bool)> block; // true: blocked / undone
    };
    const Case cases[] = {
        {"a file in place of the folder", [](Installation &install) { return install.root.path() + "/runtime-file"; },
         [](Installation &install, bool blocked) {
             QFile file(install.runtime);
             if (!blocked)
                 return file.remove();
             return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
         }},
        {"a folder whose sockets' paths are too long",
         [](Installation &install) { return install.root.path() + "/" + QString(120 - install.root.path().size(), 'r'); },
         [](Installation &install, bool blocked) { return !blocked || QDir().mkpath(install.runtime); }},
        {"a folder that cannot be written", [](Installation &install) { return install.root.path() + "/runtime"; },
         [](Installation &install, bool blocked) { return blockWriting(install.runtime, blocked); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Installation install("2.2.18.0");
        install.runtime = c.folder(install);
        if (!c.block(install, true)) {
            std::cout << "skipped: " << c.name << " (the folder cannot be blocked here)\n";
            continue;
        }
        const int code = install.run("1");
        c.block(install, false);
        const QString log = QString::fromUtf8(install.output);
        EXPECT_NE(code, 0) << log.right(4000).toStdString();
        EXPECT_TRUE(log.contains("Message answered automatically: \"Program Error\" \"The local connections of the "
                                 "Dashboard cannot be made in the folder "
                                 + install.runtime + ", so the Dashboard cannot start."))
            << log.right(4000).toStdString();
        EXPECT_FALSE(log.contains("is up and Listening")) << log.right(4000).toStdString();
    }

    // Missing, it is made for this user alone, and the servers listen in it.
    Installation install("2.2.18.0");
    install.runtime = install.root.path() + "/not-yet/runtime";
    install.run("1", "Server: TalvexDriver");
    EXPECT_EQ(QFileInfo(install.runtime).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                         | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions()) << install.output.right(4000).toStdString();
}

// Started under a limit of open files that is its own ceiling (as `ulimit -n`
// sets it) and too low for its start, the dashboard tells the operator how
// many files it may have open and ends with a failure code. (It waited for
// descriptors that could never come, for good, without a word.)
TEST(DashboardStartup, ALimitOfOpenFilesTooLowToStartIsToldAndEndsTheStart)
{
    Installation install("2.2.18.0");
    install.launcher = QStringList{"prlimit", "--nofile=24", "--"};
    const int code = install.run("1");
    const QString log = QString::fromUtf8(install.output);
    EXPECT_EQ(code, 255) << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Message answered automatically: \"Program Error\" \"The Dashboard may have only 24 files "
                             "open at a time, too few to start. Raise this limit (ulimit -n) and start the Dashboard "
                             "again.\""))
        << log.right(4000).toStdString();
}

// A server of another user at the dashboard's instance name in its runtime
// folder (a run of the dashboard under another user that kept this user's
// environment) is no instance of this user's dashboard: it refuses this user
// as a peer. The dashboard takes the name over and runs. (It took it for a
// running dashboard, handed its start over to it, was not answered and ended,
// so that no dashboard ran.) Needs root, to listen as another user.
TEST(DashboardStartup, AServerOfAnotherUserAtItsNameIsReplacedAndTheDashboardRuns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "listening as another user needs root";
    Installation install("2.2.18.0");
    const QString runtime = install.root.path() + "/runtime";
    const QByteArray path = QFile::encodeName(
        runtime + "/TalvexDashboardService" + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    ASSERT_EQ(::chmod(QFile::encodeName(install.root.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
            || ::setresuid(65534, 65534, 65534) != 0 || listening < 0
            || ::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(listening, 10) != 0)
            ::_exit(10);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(11);
        for (;;)
            ::pause();
    }
    const auto ended = qScopeGuard([child] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other user's server did not listen";
    ::close(ready[0]);
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);

    install.run("1", "Server: TalvexDriver");
    const QString log = QString::fromUtf8(install.output);
    EXPECT_TRUE(log.contains("Replaced a local socket that a program of another user serves in this user's folder"))
        << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Server: TalvexDashboardService")) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("already running")) << log.right(4000).toStdString();
}

// A disk so full that the job database cannot even be read (the index of its
// write-ahead log finds no room) was taken for a damaged database: the
// operator was offered to back it up and remove it, a sound database. The
// start now tells that the disk is full and ends with a failure code, the
// database as it was; once there is room again, the dashboard starts over it.
TEST(DashboardStartup, ADiskTooFullToReadTheDatabaseIsToldAndTheDatabaseKept)
{
    Installation install("2.2.18.0");
    // The operator's earlier day: the databases as the programs leave them.
    ASSERT_EQ(install.run("No", "Server: TalvexDriver"), 0);
    const QString data = install.root.path() + "/data";
    const QString aside = install.root.path() + "/aside";
    ASSERT_EQ(QProcess::execute("cp", {"-a", data, aside}), 0);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=4m", "tmpfs", data}) != 0)
        GTEST_SKIP() << "no memory disk can be mounted here";
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {"-l", data}); });
    ASSERT_EQ(QProcess::execute("cp", {"-a", aside + "/.", data + "/"}), 0);
    ASSERT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA journal_mode"), "wal");
    const QString before = install.state();
    const QString filler = data + "/filler";
    QProcess::execute("dd", {"if=/dev/zero", "of=" + filler, "bs=4k"});
    ASSERT_LT(QStorageInfo(data).bytesAvailable(), 4096);

    install.output.clear();
    EXPECT_EQ(install.run("No"), 1);
    const QString log = QString::fromUtf8(install.output);
    EXPECT_TRUE(log.contains("Message answered automatically: \"Database Error\" \"The disk that holds the "
                             "database is full"))
        << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("Unreadable Database")) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("is damaged or is not a database")) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("TalvexDriver"));

    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_EQ(install.state(), before);
    install.output.clear();
    EXPECT_EQ(install.run("No", "Server: TalvexDriver"), 0);
    EXPECT_EQ(DbTest::sqlite(install.mainFile(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(install.state(), before);
}
