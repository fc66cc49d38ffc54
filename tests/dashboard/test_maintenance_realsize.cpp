// The job database's maintenance at the size a shop's database reaches:
// thousands of jobs with their drawings, some of them large. A backup, a
// compression, a restore and a clear each keep this process's memory far
// below the size of the database; on a full disk a backup and a compression
// are refused and told, and leave the database and the earlier backup whole
// with no part copy beside them.
#include "tests/dashboard/maintenancetestsupport.h"

#include "common/database/dbmain.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/support/fulldisk.h"
#include "tests/support/peakmemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

using DbTest::sqlite;

TEST(MaintenanceAtRealSize, EachStepKeepsMemoryBoundedAndAFullDiskIsTold)
{
    DBMain &db = DBMain::inst();
    ASSERT_TRUE(db.isOpen());
    MaintenanceTest::settingsRow();
    const QString jobs = db.path();
    const QString folder = QFileInfo(jobs).absolutePath();
    // 3000 jobs, half uncategorized, with drawings of 40 KB; ten of 8 MB.
    sqlite(jobs, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO JobData(ID, JobData) SELECT i, '<svg>' || hex(randomblob(CASE WHEN i % 300 = 0 "
                 "THEN 4000000 ELSE 20000 END)) || '</svg>' FROM n;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO Settings(ID, Name, FolderID, SortID) SELECT 1000 + i, 's' || i, -1, i FROM n;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID) "
                 "SELECT i, 'Job ' || i, i % 2, 0, 1000 + i, i, i FROM n;");
    const qint64 databaseKiB = QFileInfo(jobs).size() / 1024 + QFileInfo(jobs + "-wal").size() / 1024;
    ASSERT_GT(databaseKiB, 150 * 1024);
    // Far below the database: what SQLite caches, and the program's own.
    const long boundKiB = 48 * 1024;

    MaintenanceTest::ScriptedOperator op;
    DatabaseMaintenance m(op.hooks());

    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    ASSERT_GT(before, 0);
    // (Resident sizes are no measure under AddressSanitizer.)
    const auto grewKiB = [before] { return builtWithAddressSanitizer() ? 0L : peakMemoryKb() - before; };
    const QString backup = folder + "/shop.taldb";
    op.chosen = backup;
    op.answers = {QDialogButtonBox::No}; // no compression first
    ASSERT_EQ(m.backupDatabase(true, true), QString()) << op.told();
    EXPECT_EQ(sqlite(backup, "SELECT count(*) FROM Jobs JOIN JobData ON JobData.ID = Jobs.JobDataID"), "3000");
    EXPECT_LT(grewKiB(), boundKiB) << "backup";

    // On a full disk: nothing half written, the earlier backup kept.
    const QString backupDump = sqlite(backup, "SELECT count(*), sum(length(JobData)) FROM JobData");
    sqlite(jobs, "DELETE FROM Jobs WHERE ID > 2000; DELETE FROM JobData WHERE ID > 2000;");
    ASSERT_GT(sqlite(jobs, "PRAGMA freelist_count").toInt(), 0);
    {
        FullDisk full(QFileInfo(jobs).size() / 4);
        op.asked.clear();
        op.answers = {QDialogButtonBox::No};
        EXPECT_FALSE(m.backupDatabase(true, true).isEmpty());
        EXPECT_TRUE(op.asked.last().startsWith("Database Backup Error: The database could not be backed up."))
            << op.told();
        op.asked.clear();
        EXPECT_FALSE(m.compressDatabaseAndRestart());
        EXPECT_TRUE(op.asked.last().startsWith("Database Compression: Database compression failed."))
            << op.told();
    }
    EXPECT_EQ(op.restarts, 0);
    EXPECT_EQ(sqlite(backup, "SELECT count(*), sum(length(JobData)) FROM JobData"), backupDump);
    EXPECT_EQ(QDir(folder).entryList({"*.part-*"}, QDir::Files), QStringList());
    EXPECT_EQ(sqlite(jobs, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite(jobs, "SELECT count(*) FROM Jobs"), "2000");
    // The program goes on storing.
    QSqlQuery write(db.database());
    EXPECT_TRUE(write.exec("INSERT INTO Jobs(Name, FolderID, SubFolderID, SortID) VALUES ('after', 5, 0, 4000)"))
        << write.lastError().text().toStdString();
    write.finish();

    // With room on the disk the compression is done.
    op.asked.clear();
    EXPECT_TRUE(m.compressDatabaseAndRestart()) << op.told();
    EXPECT_EQ(op.restarts, 1);
    EXPECT_EQ(sqlite(jobs, "PRAGMA freelist_count"), "0");
    EXPECT_EQ(sqlite(jobs, "SELECT count(*) FROM Jobs"), "2001");
    EXPECT_LT(grewKiB(), boundKiB) << "compression";

    // The uncategorized half cleared in one go.
    op.answers = {QDialogButtonBox::Yes};
    m.clearUncategorizedJobs();
    EXPECT_EQ(sqlite(jobs, "SELECT count(*) FROM Jobs"), "1001");
    EXPECT_EQ(sqlite(jobs, "SELECT count(*) FROM Settings WHERE ID > 1000 AND ID <= 3000"), "1000");
    EXPECT_LT(grewKiB(), boundKiB) << "clear";

    // The backup restored onto a closed copy of the database.
    const QString target = folder + "/restored.db3";
    sqlite(jobs, ".backup '" + target + "'");
    op.asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString()) << op.told();
    EXPECT_EQ(sqlite(target, "SELECT count(*) FROM Jobs JOIN JobData ON JobData.ID = Jobs.JobDataID"), "3000");
    EXPECT_LT(grewKiB(), boundKiB) << "restore";
}
