// A backup saved, through the save dialog, onto a file the program itself
// has open: the job database, the program settings, the material library or
// a journal file of one of them. Taken as a backup, the copy was renamed over
// the open file: the program went on writing into the file it still had
// open, which no longer had a name, and what it stored from then on was gone
// at its end (or its journal was replaced by a database file). Such a backup
// is refused and told, and the program's files stay the ones in use.
#include "tests/dashboard/maintenancetestsupport.h"

#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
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
    MaintenanceTest::settingsRow();
    const QString jobs = db.path();
    ASSERT_EQ(QFileInfo(jobs).absoluteFilePath(), QFileInfo(DatabaseNames::jobDatabasePath()).absoluteFilePath());
    // The material library as the dashboard keeps it in its data folder.
    QDir().mkpath(DatabaseNames::appDataDataFolder());
    sqlite(DatabaseNames::materialLibraryPath(), "CREATE TABLE IF NOT EXISTS Materials(ID INTEGER PRIMARY KEY);");
    QSqlQuery write(db.database());
    ASSERT_TRUE(write.exec("INSERT INTO Jobs(Name, FolderID, SubFolderID, SortID) VALUES ('before', 0, 0, 1)"));
    ASSERT_TRUE(QFileInfo::exists(jobs + "-wal"));

    MaintenanceTest::ScriptedOperator op;
    DatabaseMaintenance m(op.hooks());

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
        op.asked.clear();
        op.chosen = target;
        op.answers = {QDialogButtonBox::No}; // no compression first
        EXPECT_FALSE(m.backupDatabase(true, true).isEmpty());
        ASSERT_FALSE(op.asked.isEmpty());
        EXPECT_TRUE(op.asked.last().startsWith("Database Backup Error: The database could not be backed up."))
            << op.told();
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
    op.chosen = QFileInfo(jobs).absolutePath() + "/TalvexJobManagement.taldb";
    op.asked.clear();
    op.answers = {QDialogButtonBox::No};
    EXPECT_EQ(m.backupDatabase(true, true), QString()) << op.told();
    EXPECT_EQ(sqlite(op.chosen, "SELECT count(*) FROM Jobs WHERE Name LIKE 'after %'"), QString::number(stored - 1));
}
