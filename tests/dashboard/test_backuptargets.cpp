// A backup saved, through the save dialog, onto a file the program itself
// has open: the job database, the program settings, the material library or
// a journal file of one of them. Taken as a backup, the copy was renamed over
// the open file: the program went on writing into the file it still had
// open, which no longer had a name, and what it stored from then on was gone
// at its end (or its journal was replaced by a database file). Such a backup
// is refused and told, and the program's files stay the ones in use.
#include "dashboard/databasemaintenance.h"

#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "dashboard/migration/databaseupdater.h"
#include "tests/common/database/databasetestutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

using DbTest::sqlite;

namespace {

quint64 inodeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

} // namespace

TEST(BackupTargets, ABackupOntoAFileTheProgramHasOpenIsRefusedAndTheFileStaysInUse)
{
    DBMain &db = DBMain::inst();
    ASSERT_TRUE(db.isOpen());
    if (!Config::inst().isValid()) { // the configuration row, as the start-up makes it
        DatabaseUpdater updater;
        updater.setShowProgress(false);
        updater.updateConfigTable(true);
        Config::inst().populateEntry(false);
    }
    const QString jobs = db.path();
    ASSERT_EQ(QFileInfo(jobs).absoluteFilePath(), QFileInfo(DatabaseNames::jobDatabasePath()).absoluteFilePath());
    // The material library as the dashboard keeps it in its data folder.
    QDir().mkpath(DatabaseNames::appDataDataFolder());
    sqlite(DatabaseNames::materialLibraryPath(), "CREATE TABLE IF NOT EXISTS Materials(ID INTEGER PRIMARY KEY);");
    QSqlQuery write(db.database());
    ASSERT_TRUE(write.exec("INSERT INTO Jobs(Name, FolderID, SubFolderID, SortID) VALUES ('before', 0, 0, 1)"));
    ASSERT_TRUE(QFileInfo::exists(jobs + "-wal"));

    QStringList asked;
    QString chosen;
    DatabaseMaintenance::Hooks hooks;
    hooks.ask = [&asked](MessageDialog::Icon, const QString &title, const QString &text, MessageDialog::Buttons,
                         MessageDialog::Button) {
        asked << title + ": " + text;
        return QDialogButtonBox::No; // no compression first
    };
    hooks.saveFile = [&chosen](const QString &, const QString &, const QString &) { return chosen; };
    hooks.closeJobManager = [] { return true; };
    hooks.restartProgram = [] {};
    DatabaseMaintenance m(hooks);

    const QString config = DatabaseNames::configDatabasePath();
    const QStringList inUse = {jobs, jobs + "-wal", jobs + "-shm", config, config + "-wal",
                               DatabaseNames::materialLibraryPath()};
    // Named as the save dialog may give them: through another path to the
    // same folder, too.
    const QString otherPath = QFileInfo(jobs).absolutePath() + "/data/../" + QFileInfo(jobs).fileName();
    const QString backupFolder = Config::inst().backupFolder();
    int stored = 1;
    for (const QString &target : inUse + QStringList{otherPath}) {
        SCOPED_TRACE(target.toStdString());
        QMap<QString, quint64> inodes;
        for (const QString &file : inUse)
            inodes[file] = inodeOf(file);
        asked.clear();
        chosen = target;
        EXPECT_FALSE(m.backupDatabase(true, true).isEmpty());
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked.last().startsWith("Database Backup Error: The database could not be backed up."))
            << asked.join(" | ").toStdString();
        for (const QString &file : inUse)
            EXPECT_EQ(inodeOf(file), inodes.value(file)) << file.toStdString() << " was replaced";
        EXPECT_EQ(Config::inst().backupFolder(), backupFolder);

        // What the program stores next is in its database file.
        ASSERT_TRUE(write.exec(QStringLiteral("INSERT INTO Jobs(Name, FolderID, SubFolderID, SortID) VALUES "
                                              "('after %1', 0, 0, 2)")
                                   .arg(stored++)));
        ASSERT_TRUE(write.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        write.finish();
        EXPECT_EQ(sqlite(jobs, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(sqlite(jobs, "SELECT count(*) FROM Jobs WHERE Name LIKE 'after %'"), QString::number(stored - 1));
        EXPECT_EQ(sqlite(config, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(sqlite(config, "SELECT count(*) FROM sqlite_master WHERE name = 'Jobs'"), "0");
        EXPECT_EQ(sqlite(DatabaseNames::materialLibraryPath(), "SELECT count(*) FROM sqlite_master WHERE name = 'Jobs'"),
                  "0");
    }

    // A backup beside them, under a name of its own, is made.
    chosen = QFileInfo(jobs).absolutePath() + "/TalvexJobManagement.taldb";
    asked.clear();
    EXPECT_EQ(m.backupDatabase(true, true), QString()) << asked.join(" | ").toStdString();
    EXPECT_EQ(sqlite(chosen, "SELECT count(*) FROM Jobs WHERE Name LIKE 'after %'"), QString::number(stored - 1));
}
