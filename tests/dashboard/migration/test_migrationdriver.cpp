#include "migrationfixtures.h"

#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "dashboard/migration/databasebackup.h"
#include "dashboard/migration/databaseupdater.h"
#include "dashboard/migration/migrationdriver.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMessageBox>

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
        hooks.ask = [this](MigrationDriver::Icon, const QString &title, const QString &, int, int) {
            titles << title;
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
    int backups = 0;
    bool backupFails = false;
    int exitCode = -1;
};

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
        const DatabaseUpdateResult r = s.driver->checkForUpdates();
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(r.exitCode, -123456789);
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(s.configFile));
        EXPECT_EQ(sqlite(file + ".taldb", "SELECT Version FROM Configuration"), "2.3.0.0");
    }
}
