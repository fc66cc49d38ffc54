#include "migrationfixtures.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "dashboard/migration/databasebackup.h"
#include "dashboard/migration/databaseupdater.h"
#include "dashboard/migration/migrationdriver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlQuery>

#include <functional>
#include <iostream>
#include <optional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/fulldisk.h"
#include "tests/support/helddatabase.h"

using DbTest::sqlite;

namespace {

// The databases, the updater and a driver whose questions are answered from
// a script and whose backups and exits are recorded.
struct Start
{
    explicit Start(const QString &mainFile, QList<int> answers)
        : mainFile(mainFile), configFile(QFileInfo(mainFile).absolutePath() + "/TalvexJobManagementConfig.db3"),
          main(std::make_unique<DBMain>(mainFile)), config(std::make_unique<Config>(configFile)),
          updater(*main, config->manager()), script(std::move(answers))
    {
        updater.setShowProgress(false);
        MigrationDriver::Hooks hooks;
        hooks.ask = [this](MigrationDriver::Icon, const QString &title, const QString &text, int, int) {
            titles << title;
            texts << text;
            return script.isEmpty() ? int(QMessageBox::No) : script.takeFirst();
        };
        hooks.backupDatabase = [this](bool, bool) {
            ++backups;
            return backupFails ? QString("disk full") : DatabaseBackup::backupDatabaseFile(
                                                            this->mainFile, this->mainFile + ".taldb");
        };
        hooks.chooseBackupFile = [this] { return this->mainFile + ".chosen.taldb"; };
        hooks.backupDatabaseToFile = [this](const QString &f) {
            return DatabaseBackup::backupDatabaseFile(this->mainFile, f);
        };
        hooks.exitNow = [this](int code) { exitCode = code; };
        hooks.closeDatabases = [this] {
            main->close();
            config->close();
        };
        hooks.reloadConfig = [this] { config->populateEntry(false); };
        hooks.configVersion = [this] { return config->version(); };
        driver = std::make_unique<MigrationDriver>(updater, hooks, this->mainFile, configFile);
    }
    QString mainFile, configFile;
    std::unique_ptr<DBMain> main;
    std::unique_ptr<Config> config;
    DatabaseUpdater updater;
    std::unique_ptr<MigrationDriver> driver;
    QList<int> script;
    QStringList titles;
    QStringList texts;
    int backups = 0;
    bool backupFails = false;
    int exitCode = -1;
};

// Damages the result of a running update: the drawings' table named in
// another case, which the check after the update finds.
void giveTheDrawingsTableAnotherName(DBMain &main)
{
    QSqlQuery q(main.database());
    EXPECT_TRUE(q.exec("PRAGMA writable_schema=ON"));
    EXPECT_TRUE(q.exec("UPDATE sqlite_master SET tbl_name='jobdata' WHERE name='JobData'"));
    q.exec("PRAGMA writable_schema=OFF");
}

// An operator's installation of 2.0 whose new jobs take the previous
// settings: the job database and its configuration database (made by a
// start whose update was cancelled).
std::pair<QString, QString> installationOf_2_0()
{
    const QString file = MigrationTest::oldDatabase("2.0.1.0");
    QString configFile;
    {
        Start s(file, {QMessageBox::Cancel});
        EXPECT_TRUE(s.driver->checkForUpdates().quit);
        configFile = s.configFile;
    }
    sqlite(configFile, "UPDATE Configuration SET DefaultPrintSettingsType = 1");
    return {file, configFile};
}

QString defaultSettingsTypeOf(const QString &configFile)
{
    return sqlite(configFile, "SELECT DefaultPrintSettingsType FROM Configuration");
}

}

TEST(MigrationDriver, SameMinorVersionIsStampedWithoutQuestions)
{
    const QString file = MigrationTest::emptyOldDatabase("2.2.3.0");
    Start s(file, {});
    const DatabaseUpdateResult r = s.driver->checkForUpdates();
    EXPECT_FALSE(r.quit);
    EXPECT_TRUE(s.titles.isEmpty());
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.2.18.0");
    EXPECT_EQ(sqlite(s.configFile, "SELECT Version FROM Configuration"), "2.2.18.0");
}

TEST(MigrationDriver, NewDatabaseGetsConfigurationRows)
{
    const QString file = DbTest::freshPath("TalvexJobManagement.db3");
    Start s(file, {});
    const DatabaseUpdateResult r = s.driver->checkForUpdates();
    EXPECT_FALSE(r.quit);
    EXPECT_EQ(r.previousVersion.toString(), "0.0.0.0");
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.2.18.0");
}

TEST(MigrationDriver, OlderDatabase)
{
    {   // Cancel changes nothing.
        const QString file = MigrationTest::oldDatabase("2.0.1.0");
        Start s(file, {QMessageBox::Cancel});
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(s.titles, QStringList{"Database Backup Request"});
        EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.0.1.0");
    }
    {   // Yes: a backup to the chosen file, then the migration and the stamp.
        const QString file = MigrationTest::oldDatabase("2.0.1.0");
        Start s(file, {QMessageBox::Yes});
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_FALSE(r.quit);
        EXPECT_EQ(sqlite(file + ".chosen.taldb", "SELECT Version FROM Configuration"), "2.0.1.0");
        EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.2.18.0");
        EXPECT_EQ(sqlite(file, "SELECT count(*) FROM JobFolders"), "1");
    }
}

TEST(MigrationDriver, NewerDatabase)
{
    {   // No: the process ends with 1 and both files stay.
        const QString file = MigrationTest::emptyOldDatabase("2.3.0.0");
        Start s(file, {QMessageBox::No});
        s.driver->checkForUpdates();
        EXPECT_EQ(s.exitCode, 1);
        EXPECT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.3.0.0");
    }
    {   // A failing backup never removes anything; the question comes again.
        const QString file = MigrationTest::emptyOldDatabase("2.3.0.0");
        Start s(file, {QMessageBox::Yes, QMessageBox::No});
        s.backupFails = true;
        s.driver->checkForUpdates();
        EXPECT_EQ(s.backups, 1);
        EXPECT_EQ(s.titles.size(), 2);
        EXPECT_EQ(s.exitCode, 1);
        EXPECT_TRUE(QFileInfo::exists(file));
    }
    {   // Yes with a backup: both databases removed, restart requested.
        const QString file = MigrationTest::emptyOldDatabase("2.3.0.0");
        Start s(file, {QMessageBox::Yes});
        // A write-ahead log left beside a removed file would be taken by the
        // new database made at its path.
        for (const QString &log : {file + "-wal", file + "-shm", s.configFile + "-wal"}) {
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("pages of the old database");
        }
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(r.exitCode, -123456789);
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(s.configFile));
        for (const QString &log : {file + "-wal", file + "-shm", s.configFile + "-wal"})
            EXPECT_FALSE(QFileInfo::exists(log)) << log.toStdString();
        EXPECT_EQ(sqlite(file + ".taldb", "SELECT Version FROM Configuration"), "2.3.0.0");
    }
}

namespace {

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of a fixture of damaged databases in a fresh folder.
QString fixtureCopy(const QString &name)
{
    const QString file = DbTest::freshPath("TalvexJobManagement.db3");
    QFile::remove(file);
    EXPECT_TRUE(QFile::copy(qEnvironmentVariable("TALVEX_SOURCE_DIR") + "/tests/dashboard/migration/fixtures/" + name,
                            file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return file;
}

struct UnreadableCase
{
    const char *name;
    std::function<QString()> make;
    bool untouched; // refused when opened: not a byte changes
};

class UnreadableVersion : public ::testing::TestWithParam<UnreadableCase>
{
};

} // namespace

// A job database whose version cannot be read is never taken for a new one:
// the operator is asked to have it backed up and removed; No leaves it as it
// is and ends the program, Yes backs it up first.
TEST_P(UnreadableVersion, IsRefusedWithTheBackupOffer)
{
    {
        const QString file = GetParam().make();
        const QByteArray before = bytesOf(file);
        Start s(file, {QMessageBox::No});
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(s.exitCode, 1);
        EXPECT_EQ(s.titles, QStringList{"Unreadable Database"});
        s.main.reset();
        if (GetParam().untouched)
            EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(sqlite(s.configFile, "SELECT count(*) FROM Configuration"), "0");
    }
    {
        const QString file = GetParam().make();
        const QString dumpBefore = sqlite(file, ".dump");
        Start s(file, {QMessageBox::Yes});
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(r.exitCode, -123456789);
        EXPECT_EQ(s.backups, 1);
        EXPECT_FALSE(QFileInfo::exists(file));
        if (GetParam().untouched)
            EXPECT_EQ(sqlite(file + ".taldb", ".dump"), dumpBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Databases, UnreadableVersion,
    ::testing::Values(
        UnreadableCase{"ConfigurationColumnFlipped", [] { return fixtureCopy("migration-config-column-flipped.db3"); },
                       true},
        UnreadableCase{"OtherProgramsDatabase",
                       [] {
                           const QString file = DbTest::freshPath("TalvexJobManagement.db3");
                           sqlite(file, "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);"
                                        "INSERT INTO notes(text) VALUES('shopping');");
                           return file;
                       },
                       true},
        UnreadableCase{"VersionTextIsNoVersion",
                       [] {
                           const QString file = MigrationTest::emptyOldDatabase("2.0.1.0");
                           sqlite(file, "UPDATE Configuration SET Version='two point oh'");
                           return file;
                       },
                       false},
        // An older database whose version was lost was taken as new: stamped
        // with the program's version over its old tables, never updated.
        UnreadableCase{"OlderLayoutWithoutVersion",
                       [] {
                           const QString file = MigrationTest::oldDatabase("1.3.0.0");
                           sqlite(file, "UPDATE Configuration SET Version = NULL");
                           return file;
                       },
                       false},
        UnreadableCase{"OlderLayoutWithoutVersionRow",
                       [] {
                           const QString file = MigrationTest::oldDatabase("2.1.0.0");
                           sqlite(file, "DELETE FROM Configuration");
                           return file;
                       },
                       false}),
    [](const ::testing::TestParamInfo<UnreadableCase> &info) { return std::string(info.param.name); });

// A database whose schema is not that of its version (one table's schema
// entry names it with other letter cases; SQLite's checks pass) is not
// migrated: the migration would leave a malformed file behind.
TEST(MigrationDriver, SchemaNotOfItsVersionIsNotMigrated)
{
    const QString file = fixtureCopy("migration-tblname-case-flipped.db3");
    EXPECT_EQ(sqlite(file, "PRAGMA integrity_check"), "ok");
    Start s(file, {QMessageBox::No});
    const DatabaseUpdateResult r = s.driver->checkForUpdates();
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(s.titles, (QStringList{"Database Backup Request", "Database Update Error"}));
    s.main.reset();
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "1.1.0.0");
    EXPECT_EQ(sqlite(file, "PRAGMA quick_check"), "ok");
    EXPECT_EQ(sqlite(file, "SELECT count(*) FROM MaterialCategories"), "5");
}

// A migration whose result fails the checks is undone: the database is as
// before the update, and the program ends with the reason.
TEST(MigrationDriver, FailedResultIsRestoredFromTheCopyMadeBeforeIt)
{
    const QString file = MigrationTest::oldDatabase("2.0.1.0");
    Start s(file, {QMessageBox::No});
    bool broken = false;
    s.updater.checkpoint = [&] {
        // Once the steps run (the copy to go back to exists).
        if (broken || !QFileInfo::exists(file + ".before-update"))
            return;
        broken = true;
        giveTheDrawingsTableAnotherName(*s.main);
    };
    const DatabaseUpdateResult r = s.driver->checkForUpdates();
    EXPECT_TRUE(broken);
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(s.titles, (QStringList{"Database Backup Request", "Database Update Error"}));
    s.main.reset();
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.0.1.0");
    EXPECT_EQ(sqlite(file, "SELECT tbl_name FROM sqlite_master WHERE name='JobData'"), "JobData");
    EXPECT_EQ(sqlite(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite(file, "SELECT count(*) FROM JobCategories"), "1");
    EXPECT_FALSE(QFileInfo::exists(file + ".before-update"));
}

// An update that fails after its 2.1 step is undone: the job database is put
// back from its copy, and the setting that step changed in the configuration
// database (the default print settings of new jobs) is put back too. It
// stayed changed while the operator was told the database was restored to
// its state before the update.
TEST(MigrationDriver, AnUndoneUpdatePutsBackTheSettingItsStepsChanged)
{
    const QString file = MigrationTest::oldDatabase("2.0.1.0");
    QString configFile;
    {   // The configuration row made, the update cancelled: the operator's
        // choice is then the previous settings.
        Start s(file, {QMessageBox::Cancel});
        EXPECT_TRUE(s.driver->checkForUpdates().quit);
        configFile = s.configFile;
    }
    sqlite(configFile, "UPDATE Configuration SET DefaultPrintSettingsType = 1");
    Start s(file, {QMessageBox::No});
    bool broken = false;
    s.updater.checkpoint = [&] {
        // Once the 2.1 step is committed.
        if (broken || sqlite(file, "SELECT Version FROM Configuration") != "2.1.0.0")
            return;
        broken = true;
        giveTheDrawingsTableAnotherName(*s.main);
    };
    const DatabaseUpdateResult r = s.driver->checkForUpdates();
    EXPECT_TRUE(broken);
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(s.titles, (QStringList{"Database Backup Request", "Database Update Error"}));
    s.main.reset();
    s.config.reset();
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.0.1.0");
    EXPECT_EQ(sqlite(configFile, "SELECT DefaultPrintSettingsType FROM Configuration"), "1");
    EXPECT_FALSE(QFileInfo::exists(file + ".before-update"));
}

namespace {

// Runs a start in a child process that kills itself (SIGKILL) at the first
// checkpoint where `killNow` holds. True when it was killed there.
bool startKilledInChild(const QString &file, const std::function<bool(Start &)> &killNow)
{
    const pid_t pid = fork();
    if (pid == 0) {
        {
            Start s(file, {QMessageBox::No});
            s.updater.checkpoint = [&killNow, &s] {
                if (killNow(s))
                    raise(SIGKILL);
            };
            s.driver->checkForUpdates();
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Where the first start is killed.
enum class KilledAt {
    // Between the 2.1 step's commit in the configuration database and its
    // commit in the job database.
    BetweenTheCommits,
    // After the update's last step, before the checks of its result.
    BeforeTheChecks,
    // Undoing its failed update: the job database put back from its copy,
    // the setting not yet.
    AfterTheRestore,
};

struct KilledThenUndone
{
    const char *name;
    KilledAt at;
    // The answer of the next start to the backup request (none is asked
    // where the database is already of the program's minor version).
    int answer;
};

class KilledUpdate : public ::testing::TestWithParam<KilledThenUndone>
{
};

} // namespace

// An update killed part way keeps the operator's setting from before it
// until it is through: a later start that undoes the update, or leaves the
// database at its old version, puts the setting back. (The old value was
// held only in the memory of the killed run: the next run took the changed
// value for the old one, or had none, and the setting stayed changed over
// the job database put back.)
TEST_P(KilledUpdate, ThenUndoneOrLeftOldPutsTheSettingBack)
{
    const KilledThenUndone &c = GetParam();
    const auto [file, configFile] = installationOf_2_0();
    const auto setting = [configFile = configFile] { return defaultSettingsTypeOf(configFile); };
    const auto version = [&file] { return sqlite(file, "SELECT Version FROM Configuration"); };
    bool damaged = false;
    ASSERT_TRUE(startKilledInChild(file, [&](Start &s) {
        switch (c.at) {
        case KilledAt::BetweenTheCommits: return setting() == "3";
        case KilledAt::BeforeTheChecks: return version() == "2.2.0.0";
        case KilledAt::AfterTheRestore:
            if (!damaged && version() == "2.1.0.0") {
                damaged = true;
                giveTheDrawingsTableAnotherName(*s.main);
            }
            return damaged && version() == "2.0.1.0";
        }
        return false;
    }));
    ASSERT_EQ(setting(), "3");
    ASSERT_EQ(version(), c.at == KilledAt::BeforeTheChecks ? "2.2.0.0" : "2.0.1.0");
    ASSERT_TRUE(QFileInfo::exists(file + ".before-update"));
    if (c.at == KilledAt::BeforeTheChecks) // the result fails the checks at the next start
        sqlite(file, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET tbl_name='jobdata' WHERE name='JobData';");
    {
        Start s(file, c.answer ? QList<int>{c.answer} : QList<int>{});
        bool broken = false;
        s.updater.checkpoint = [&] {
            // The update of this start fails once its 2.1 step is committed.
            if (broken || version() != "2.1.0.0")
                return;
            broken = true;
            giveTheDrawingsTableAnotherName(*s.main);
        };
        EXPECT_TRUE(s.driver->checkForUpdates().quit);
        EXPECT_EQ(broken, c.answer == QMessageBox::No);
        EXPECT_EQ(s.titles.value(s.titles.size() - 1),
                  c.answer == QMessageBox::Cancel ? "Database Backup Request" : "Database Update Error");
    }
    EXPECT_EQ(version(), "2.0.1.0");
    EXPECT_EQ(sqlite(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(setting(), "1");
    if (c.answer == QMessageBox::Cancel)
        return;
    EXPECT_FALSE(QFileInfo::exists(file + ".before-update"));
    // Nothing of the undone update is kept for a later one: the operator's
    // new choice is what a later undone update puts back.
    sqlite(configFile, "UPDATE Configuration SET DefaultPrintSettingsType = 2");
    Start s(file, {QMessageBox::No});
    s.updater.checkpoint = [&] {
        if (version() == "2.1.0.0")
            giveTheDrawingsTableAnotherName(*s.main);
    };
    EXPECT_TRUE(s.driver->checkForUpdates().quit);
    s.main.reset();
    s.config.reset();
    EXPECT_EQ(version(), "2.0.1.0");
    EXPECT_EQ(setting(), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, KilledUpdate,
    ::testing::Values(KilledThenUndone{"KilledBetweenTheCommitsThenFailed", KilledAt::BetweenTheCommits, QMessageBox::No},
                      KilledThenUndone{"KilledBetweenTheCommitsThenCancelled", KilledAt::BetweenTheCommits,
                                       QMessageBox::Cancel},
                      KilledThenUndone{"KilledBeforeTheChecksThenFoundUnsound", KilledAt::BeforeTheChecks, 0},
                      KilledThenUndone{"KilledAfterTheUndoRestoredTheDatabaseThenCancelled", KilledAt::AfterTheRestore,
                                       QMessageBox::Cancel}),
    [](const ::testing::TestParamInfo<KilledThenUndone> &info) { return std::string(info.param.name); });

// The setting an undone update changed cannot be put back after the job
// database was (another program holds the configuration for writing): the
// operator is told so, and the next start puts it back, also when the update
// is not made then.
TEST(MigrationDriver, ASettingNotPutBackAfterAnUndoneUpdateIsToldAndPutBackAtTheNextStart)
{
    const auto [file, configFile] = installationOf_2_0();
    const auto setting = [configFile = configFile] { return defaultSettingsTypeOf(configFile); };
    {
        Start s(file, {QMessageBox::No});
        std::optional<DatabaseHeldElsewhere> holder;
        s.updater.checkpoint = [&] {
            if (holder || sqlite(file, "SELECT Version FROM Configuration") != "2.1.0.0")
                return;
            giveTheDrawingsTableAnotherName(*s.main);
            holder.emplace(configFile, 30000, DatabaseHeldElsewhere::ForWriting);
        };
        EXPECT_TRUE(s.driver->checkForUpdates().quit);
        ASSERT_TRUE(holder && holder->held());
        EXPECT_TRUE(holder->release());
        EXPECT_EQ(s.titles.value(s.titles.size() - 1), "Database Update Error");
        EXPECT_TRUE(s.texts.value(s.texts.size() - 1).contains("could not be put back yet"))
            << s.texts.value(s.texts.size() - 1).toStdString();
    }
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.0.1.0");
    EXPECT_EQ(setting(), "3");
    {
        Start s(file, {QMessageBox::Cancel});
        EXPECT_TRUE(s.driver->checkForUpdates().quit);
    }
    EXPECT_EQ(setting(), "1");
    EXPECT_EQ(sqlite(configFile, "SELECT count(*) FROM sqlite_master WHERE name = 'SettingsBeforeUpdate'"), "0");
}

namespace {

// The rows of a shop's old database that an update rewrites, in the columns
// the old version had.
QString oldRows(const QString &file)
{
    return sqlite(file, "SELECT Version FROM Configuration; SELECT ID, Name, CategoryID, SubCategoryID, JobDataID, "
                        "SettingsID, SettingsHistory FROM Jobs ORDER BY ID; SELECT ID, hex(JobData) FROM JobData "
                        "ORDER BY ID; SELECT ID, Name, Category, GlobalSettings, ColorSettings FROM Settings ORDER BY "
                        "ID; SELECT * FROM JobCategories; SELECT * FROM JobSubCategories; SELECT * FROM "
                        "MaterialCategories;");
}

struct Obstacle
{
    const char *name;
    int answer; // to the backup request
    const char *told; // the title the operator is shown last
    int exitCode;
    std::function<std::function<void()>(const QString &file)> put; // returns its removal
};

} // namespace

// An update that cannot be made safe or cannot be finished (the backup or
// the database cannot be written, the disk full in the middle of a step)
// leaves every row of the old database as it was and tells the operator;
// the next start, with the obstacle gone, finishes the update.
TEST(MigrationDriver, AnUpdateThatCannotBeWrittenLeavesTheOldRowsAndIsFinishedLater)
{
    const Obstacle obstacles[] = {
        {"backup on a full disk", QMessageBox::Yes, "Database Backup Error", 1,
         [](const QString &file) {
             auto full = std::make_shared<FullDisk>(QFileInfo(file).size() / 2);
             return [full]() mutable { full.reset(); };
         }},
        {"disk full in a step", QMessageBox::No, "Database Update Error", 0,
         [](const QString &file) {
             auto full = std::make_shared<FullDisk>(QFileInfo(file).size() + 4096);
             return [full]() mutable { full.reset(); };
         }},
        {"database that cannot be written", QMessageBox::No, "Database Update Error", 0,
         [](const QString &file) -> std::function<void()> {
             if (QProcess::execute("chattr", {"+i", file}) != 0)
                 return {};
             return [file] { QProcess::execute("chattr", {"-i", file}); };
         }},
    };
    for (const Obstacle &o : obstacles) {
        SCOPED_TRACE(o.name);
        const QString file = MigrationTest::shopDatabase("1.3.2.0", 200);
        const QString before = oldRows(file);
        {
            const std::function<void()> remove = o.put(file);
            if (!remove) {
                std::cerr << "Skipped (the file cannot be made immutable here): " << o.name << "\n";
                continue;
            }
            Start s(file, {o.answer});
            const DatabaseUpdateResult r = s.driver->checkForUpdates();
            remove();
            EXPECT_TRUE(r.quit);
            EXPECT_EQ(r.exitCode, o.exitCode);
            EXPECT_EQ(s.titles.value(s.titles.size() - 1), o.told) << s.titles.join(", ").toStdString();
        }
        EXPECT_EQ(sqlite(file, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(oldRows(file), before);
        {
            Start s(file, {QMessageBox::No});
            EXPECT_FALSE(s.driver->checkForUpdates().quit);
        }
        EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.2.18.0");
        EXPECT_EQ(sqlite(file, "SELECT count(*), count(DISTINCT JobDataID) FROM Jobs"), "200|200");
        EXPECT_FALSE(QFileInfo::exists(file + ".before-update"));
    }
}

// The copy from before an update left beside a database of the program's
// version (the update killed after its last step, before the checks of its
// end): the next start makes those checks. A database that passes them keeps
// no copy; one that fails them is put back from the copy, and the operator
// is told. (The copy was left for good and the result never checked.)
TEST(MigrationDriver, CopyLeftByAnUpdateIsSettledAtTheNextStart)
{
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound database" : "database not of its version");
        const QString file = MigrationTest::oldDatabase("2.0.1.0");
        {
            Start s(file, {QMessageBox::No});
            ASSERT_FALSE(s.driver->checkForUpdates().quit);
        }
        const QString copy = file + ".before-update";
        ASSERT_TRUE(QFile::copy(MigrationTest::oldDatabase("2.0.1.0"), copy));
        if (!sound)
            sqlite(file, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET tbl_name='jobdata' WHERE name='JobData';");
        Start s(file, {});
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_EQ(r.quit, !sound);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(s.titles, sound ? QStringList() : QStringList{"Database Update Error"});
        s.main.reset();
        EXPECT_FALSE(QFileInfo::exists(copy));
        EXPECT_EQ(sqlite(file, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), sound ? "2.2.18.0" : "2.0.1.0");
    }
}

// A job database that another program holds for writing (a file in its
// rollback journal keeps every reader out until that program's commit), as
// it is opened or once opened as its version is read, cannot be read now,
// but it is not damaged: the operator is told it is in use and the start
// ends, with no offer to back it up and remove it. (It was taken for one whose
// version cannot be read, and a Yes removed the sound file once the other
// program had let it go.) Once free, the next start takes it as it is.
TEST(MigrationDriver, DatabaseHeldElsewhereIsNotOfferedForRemoval)
{
    for (const bool onceOpened : {false, true}) {
        SCOPED_TRACE(onceOpened ? "held once opened" : "held as it is opened");
        // A database the program has opened before: it has all its columns.
        const QString file = MigrationTest::oldDatabase("2.2.18.0");
        {
            Start first(file, {});
            ASSERT_FALSE(first.driver->checkForUpdates().quit);
        }
        ASSERT_EQ(sqlite(file, "PRAGMA journal_mode=DELETE"), "delete");
        const QString before = MigrationTest::dump(file);
        {
            // Read by another program as it is opened, it keeps its rollback
            // journal.
            std::optional<DatabaseHeldElsewhere> reader;
            if (onceOpened)
                reader.emplace(file, 30000, DatabaseHeldElsewhere::ForReading);
            std::optional<Start> s;
            std::optional<DatabaseHeldElsewhere> writer;
            if (onceOpened) {
                ASSERT_TRUE(reader->held());
                s.emplace(file, QList<int>{QMessageBox::Yes, QMessageBox::Yes});
                ASSERT_TRUE(reader->release());
                writer.emplace(file, 30000, DatabaseHeldElsewhere::ForWriting);
            } else {
                writer.emplace(file, 30000, DatabaseHeldElsewhere::ForWriting);
                s.emplace(file, QList<int>{QMessageBox::Yes, QMessageBox::Yes});
            }
            ASSERT_TRUE(writer->held());
            EXPECT_EQ(s->main->isOpen(), onceOpened);
            EXPECT_FALSE(s->main->lastError().text().contains("damaged")) << s->main->lastError().text().toStdString();
            const DatabaseUpdateResult r = s->driver->checkForUpdates();
            EXPECT_TRUE(r.quit);
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(s->titles, QStringList{"Database Error"});
            EXPECT_EQ(s->backups, 0);
            s.reset();
            EXPECT_TRUE(writer->release());
        }
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(MigrationTest::dump(file), before);
        Start s(file, {});
        EXPECT_FALSE(s.driver->checkForUpdates().quit);
        EXPECT_TRUE(s.titles.isEmpty());
        EXPECT_EQ(sqlite(file, "SELECT count(*) FROM Jobs"), "1");
    }
}

// A start killed at a checkpoint of its update, then a start that finishes
// it: the databases are those of one start without interruption, with
// nothing of the update kept beside them (the copy from before it, the
// settings kept to be put back).
class KilledStart : public ::testing::TestWithParam<int>
{
};

TEST_P(KilledStart, IsFinishedByTheNextToTheSameDatabases)
{
    const auto installation = [] { return installationOf_2_0().first; };
    const auto configOf = [](const QString &file) {
        return QFileInfo(file).absolutePath() + "/TalvexJobManagementConfig.db3";
    };
    const QString reference = installation();
    {
        Start s(reference, {QMessageBox::No});
        ASSERT_FALSE(s.driver->checkForUpdates().quit);
    }
    const QString file = installation();
    int count = 0;
    ASSERT_TRUE(startKilledInChild(file, [&count](Start &) { return ++count == GetParam(); }));
    {
        Start s(file, {QMessageBox::No});
        EXPECT_FALSE(s.driver->checkForUpdates().quit);
    }
    EXPECT_EQ(MigrationTest::dump(file), MigrationTest::dump(reference));
    EXPECT_EQ(MigrationTest::dump(configOf(file)), MigrationTest::dump(configOf(reference)));
    EXPECT_EQ(defaultSettingsTypeOf(configOf(file)), "3");
    EXPECT_EQ(sqlite(configOf(file), "SELECT count(*) FROM sqlite_master WHERE name = 'SettingsBeforeUpdate'"), "0");
    EXPECT_FALSE(QFileInfo::exists(file + ".before-update"));
}

INSTANTIATE_TEST_SUITE_P(AtCheckpoints, KilledStart, ::testing::Values(1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 49, 50),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Checkpoint" + std::to_string(info.param);
                         });

namespace {

// Rows of a shop's older database that no version wrote whole, and whether
// the start refuses the database for them (naming why) or updates it.
struct OddRowsCase
{
    const char *name;
    const char *sql;
    const char *refusal; // empty: updated
};

// A table of the database rebuilt without its key on ID, its rows kept,
// then `more` run.
QString withoutKey(const QString &table, const QString &columns, const QString &more)
{
    return QString("CREATE TABLE Kept AS SELECT * FROM %1; DROP TABLE %1; CREATE TABLE %1(%2); "
                   "INSERT INTO %1 SELECT * FROM Kept; DROP TABLE Kept; %3")
        .arg(table, columns, more);
}

const OddRowsCase kOddRows[] = {
    {"NullFields", "INSERT INTO Jobs(ID) VALUES(100);", ""},
    {"NullDrawing",
     "INSERT INTO JobData(ID, JobData) VALUES(200, NULL); INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, "
     "JobDataID, SettingsID, SortID) VALUES(101, 'Odd', 1, 0, 200, NULL, 101);",
     ""},
    {"MissingDrawingAndSettings",
     "INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, JobDataID, SettingsID, SettingsHistory, SortID) "
     "VALUES(102, 'Odd', 1, 0, 999, 9999, '<list', 102);",
     ""},
    {"DrawingNotSvg",
     "INSERT INTO JobData(ID, JobData) VALUES(201, x'89504e470d0a1a0a00ff00fe'); INSERT INTO Jobs(ID, Name, "
     "CategoryID, SubCategoryID, JobDataID, SettingsID, JobData, SortID) VALUES(103, 'Odd', 1, 0, 201, 15, x'00ff', 103);",
     ""},
    {"NameNotUtf8",
     "INSERT INTO JobData(ID, JobData) VALUES(202, '<svg/>'); INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, "
     "JobDataID, SettingsID, SortID) VALUES(104, CAST(x'4a6fff62c3' AS TEXT), 1, 0, 202, 15, 104);",
     ""},
    {"TextForNumbers",
     "INSERT INTO Settings(ID) VALUES(500); INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, JobDataID, "
     "SettingsID, SortID) VALUES(105, 'Odd', 'x', 'y', 'z', 500, 'v'); INSERT INTO Machines(ID) VALUES(50);",
     ""},
    {"HugeDrawing",
     "INSERT INTO JobData(ID, JobData) VALUES(203, '<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0' || "
     "replace(hex(zeroblob(2000000)), '00', ' L1 1') || '\"/></svg>'); INSERT INTO Jobs(ID, Name, CategoryID, "
     "SubCategoryID, JobDataID, SettingsID, SortID) VALUES(106, 'Huge', 1, 0, 203, 15, 106);",
     ""},
    // Filed in no folder, in text, in a folder removed, in a subfolder its
    // folder does not list, in a subfolder of the uncategorized jobs.
    {"FiledNowhere",
     "INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, JobDataID, SettingsID, SortID) VALUES "
     "(107, 'Stray', NULL, NULL, 1, 15, 107), (108, 'Stray', 'x', 0, 1, 15, 108), (109, 'Stray', 99, 0, 1, 15, 109), "
     "(110, 'Stray', 1, 999, 1, 15, 110), (111, 'Stray', 0, 5, 1, 15, 111);",
     ""},
    {"OddFoldersAndSettings",
     "INSERT INTO JobCategories(ID, Name, SubCategories, SortID) VALUES (50, NULL, '<list><item>x', NULL), "
     "(51, 'Folder 1', NULL, 2); INSERT INTO JobSubCategories(ID, Name) VALUES (60, NULL); "
     "INSERT INTO MaterialCategories(ID, CategoryName, Name, MachineID, ForHatching, ForJobSettings) VALUES "
     "(70, NULL, NULL, NULL, NULL, NULL), (71, 'Jobs', 'Jobs', 1, 0, '1'); "
     "INSERT INTO Settings(ID, Name, Category, GlobalSettings, ColorSettings, OriginalColorSettings) VALUES "
     "(600, NULL, 71, 'not xml <', '<list><map><entry', x'00ff'), (601, 'Odd', 70, NULL, NULL, NULL); "
     "INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, JobDataID, SettingsID, SettingsHistory, SortID) VALUES "
     "(112, 'Odd settings', 50, 60, 1, 600, '<pairlist><pair first=\"a\" second=\"601\"/>', 112);"
     "INSERT INTO NewJobs(ID, Name, JobDataID, SettingsID) VALUES (5, NULL, NULL, 601);",
     ""},
    {"NoIncomingJobsTable", "DROP TABLE NewJobs;", "the table \"NewJobs\" is missing"},
};

// Two jobs of one id (each save of the one wrote the other over) and two
// job folders of one id (their copy into the folders of today failed the
// whole update with a constraint).
const std::pair<const char *, const char *> kRowsOfOneId[] = {
    {"Jobs", "INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, JobDataID, SettingsID, SortID) "
             "SELECT 3, 'Twin', 1, 0, JobDataID, SettingsID, 300 FROM Jobs WHERE ID = 3;"},
    {"JobCategories", "INSERT INTO JobCategories SELECT ID, Name || ' again', SubCategories, SortID FROM "
                      "JobCategories WHERE ID = 2;"},
};

std::vector<OddRowsCase> oddRowsCases()
{
    static std::vector<QByteArray> texts;
    std::vector<OddRowsCase> cases(std::begin(kOddRows), std::end(kOddRows));
    const QMap<QString, QString> columns{
        {"Jobs", "ID INTEGER, Name TEXT, CategoryID NUM, SubCategoryID NUM, JobDataID NUM, SettingsID NUM, "
                 "SettingsHistory BLOB, Resolution NUM, DefaultPrinter NUM, JobData BLOB, SortID NUM"},
        {"JobCategories", "ID INTEGER, Name TEXT, SubCategories BLOB, SortID NUM"}};
    for (const auto &[table, rows] : kRowsOfOneId) {
        texts.push_back(QByteArray("RowsOfOneIdIn") + table);
        texts.push_back(withoutKey(table, columns[table], rows).toUtf8());
        texts.push_back(QString("the column \"ID\" of the table \"%1\" is not its key").arg(table).toUtf8());
        cases.push_back({texts[texts.size() - 3].constData(), texts[texts.size() - 2].constData(),
                         texts.back().constData()});
    }
    return cases;
}

// The jobs that the job list shows nowhere: those filed neither among the
// temporary nor the uncategorized jobs, nor in a folder there is (in its own
// group or a subfolder it lists).
QStringList jobsListedNowhere(const QString &file)
{
    std::map<QString, QSet<QString>> subfolders;
    for (const QString &line : sqlite(file, "SELECT ID, Subfolders FROM JobFolders").split('\n')) {
        const int bar = line.indexOf('|');
        if (bar <= 0)
            continue;
        QSet<QString> &listed = subfolders[line.left(bar)];
        for (int id : Table::xmlStringToIntList(line.mid(bar + 1)))
            listed << QString::number(id);
    }
    QStringList nowhere;
    for (const QString &line : sqlite(file, "SELECT ID, quote(FolderID), quote(SubFolderID) FROM Jobs").split('\n')) {
        const QStringList row = line.split('|');
        if (row.size() != 3)
            continue;
        const QString &folder = row[1], &sub = row[2];
        const bool shown = (folder == "-2" && sub == "-2") || (folder == "0" && sub == "0")
                           || (subfolders.count(folder) && (sub == "0" || subfolders[folder].contains(sub)));
        if (!shown)
            nowhere << line;
    }
    return nowhere;
}

class OddRows : public ::testing::TestWithParam<std::tuple<const char *, OddRowsCase>>
{
};

}

// A shop's older database with rows no version wrote whole: the start
// updates it keeping every job, the odd ones too, each where the job list
// shows it (jobs filed in no folder there is were listed nowhere), with the
// drawing of each of the shop's jobs; or, where its rows cannot be told apart or a table is
// missing, refuses it before a step has run, says why and leaves it as it
// is. (Two rows of one id: the update wrote one job over the other, or
// failed a step on a constraint it did not name.)
TEST_P(OddRows, AreKeptOrTheDatabaseRefusedWithTheReason)
{
    constexpr int kJobs = 20;
    const auto &[version, odd] = GetParam();
    const QString file = MigrationTest::shopDatabase(version, kJobs);
    sqlite(file, odd.sql);
    const QString before = MigrationTest::dump(file);
    const QString jobRows = sqlite(file, "SELECT count(*) FROM Jobs");
    QStringList titles, texts;
    const bool refused = MigrationDriver::refusedBeforeOpening(file, [&](MigrationDriver::Icon, const QString &title,
                                                                        const QString &text, int, int) {
        titles << title;
        texts << text;
        return int(QMessageBox::Ok);
    });
    if (*odd.refusal) {
        EXPECT_TRUE(refused);
        EXPECT_EQ(titles, QStringList{"Database Update Error"});
        EXPECT_TRUE(texts.join("").contains(QString(odd.refusal).toHtmlEscaped())) << texts.join("").toStdString();
        EXPECT_EQ(MigrationTest::dump(file), before);
        return;
    }
    ASSERT_FALSE(refused) << texts.join("").toStdString();
    {
        Start s(file, {QMessageBox::No});
        EXPECT_FALSE(s.driver->checkForUpdates().quit) << s.texts.join("").toStdString();
    }
    EXPECT_EQ(sqlite(file, "SELECT Version FROM Configuration"), "2.2.18.0");
    EXPECT_EQ(sqlite(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite(file, "SELECT count(*) FROM Jobs"), jobRows);
    EXPECT_EQ(jobsListedNowhere(file), QStringList());
    for (int i = 0; i < kJobs; ++i)
        EXPECT_EQ(sqlite(file, QString("SELECT count(*) FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE "
                                       "j.Name = 'Job %1' AND (instr(d.JobData, 'L%2,%3') OR instr(d.JobData, 'L%2 %3'))")
                                   .arg(i)
                                   .arg(100 + i)
                                   .arg(200 + i)),
                  "1")
            << i;
}

INSTANTIATE_TEST_SUITE_P(Shops, OddRows,
                         ::testing::Combine(::testing::Values("1.1.0.0", "1.3.2.0", "2.0.4.0"),
                                            ::testing::ValuesIn(oddRowsCases())),
                         [](const auto &info) {
                             return "From" + QString(std::get<0>(info.param)).replace('.', '_').toStdString() + "_"
                                    + std::get<1>(info.param).name;
                         });
