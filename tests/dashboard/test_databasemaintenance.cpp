// Maintenance of the job database on a real SQLite file in the test's private
// data folder: backups, restore, compression, clearing and the temporary-jobs
// limit, with the operator's answers scripted.
#include "dashboard/databasemaintenance.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"
#include "dashboard/migration/databaseupdater.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/dashboard/migration/migrationfixtures.h"
#include "tests/support/damagedpage.h"
#include "tests/support/fulldisk.h"
#include "tests/support/helddatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

using DbTest::sqlite;

namespace {

QString jobFile()
{
    return DBMain::inst().path();
}

QString history(std::initializer_list<int> jobIds)
{
    QList<std::tuple<QString, QString, QString>> triplets;
    for (int id : jobIds)
        triplets.append({QString::number(id), "x", "y"});
    return Table::stringTripletListToXmlString(triplets);
}

class Maintenance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DBMain::inst();
        if (!Config::inst().isValid()) { // the configuration row, as the start-up makes it
            DatabaseUpdater updater;
            updater.setShowProgress(false);
            updater.updateConfigTable(true);
            Config::inst().populateEntry(false);
        }
        sqlite(jobFile(), "DELETE FROM Jobs; DELETE FROM NewJobs; DELETE FROM JobData; DELETE FROM Settings; "
                          "DELETE FROM Machines; DELETE FROM JobFolders; DELETE FROM MaterialFolders;");
        // Jobs 1, 2 uncategorised (folder 0), 3 in folder 5; a queued job 1.
        sqlite(jobFile(),
               "INSERT INTO Settings(ID, Name, FolderID, SortID) VALUES (11,'s1',-1,11),(12,'s2',-1,12),"
               "(13,'s3',-1,13),(14,'queued',-1,14),(20,'material',0,20),(21,'other',7,21);"
               "INSERT INTO JobData(ID, JobData) VALUES (1,'<svg/>'),(2,'<svg/>'),(3,'<svg/>');"
               "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID) VALUES "
               "(1,'a',0,0,11,1,1),(2,'b',0,0,12,2,2),(3,'c',5,0,13,3,3);"
               "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, SettingsID, SortID) VALUES (1,'q',-1,-1,14,1);"
               "INSERT INTO JobFolders(ID, Name, SortID) VALUES (5,'Folder',5);"
               "INSERT INTO MaterialFolders(ID, Name, SortID) VALUES (1,'Wood',1);");
        sqlite(jobFile(), "INSERT INTO Machines(ID, Name, SortID, JobHistory) VALUES (1,'m',1,'"
                              + history({1, 3}) + "'),(2,'n',2,'" + history({2}) + "');");
        hooks.ask = [this](MessageDialog::Icon, const QString &title, const QString &text, MessageDialog::Buttons,
                           MessageDialog::Button defaultButton) {
            asked << title + ": " + text;
            return answers.isEmpty() ? defaultButton : answers.takeFirst();
        };
        hooks.saveFile = [this](const QString &, const QString &path, const QString &) {
            offeredPath = path;
            return chosenFile;
        };
        hooks.openFile = [this](const QString &, const QString &, const QString &) { return chosenFile; };
        hooks.closeJobManager = [this] {
            ++jobManagerClosed;
            return jobManagerCloses;
        };
        hooks.restartProgram = [this] { ++restarts; };
    }

    QString count(const QString &table, const QString &where = "1") const
    {
        return sqlite(jobFile(), "SELECT count(*) FROM " + table + " WHERE " + where);
    }

    DatabaseMaintenance::Hooks hooks;
    QList<MessageDialog::Button> answers;
    QStringList asked;
    QString chosenFile;
    QString offeredPath;
    int jobManagerClosed = 0;
    bool jobManagerCloses = true; // false: it stays running
    int restarts = 0;
};

} // namespace

TEST_F(Maintenance, BackupIsACheckedCopyAndRemembersItsFolder)
{
    DatabaseMaintenance m(hooks);
    EXPECT_EQ(DatabaseMaintenance::defaultBackupName(QDate(2025, 3, 7)), "TalvexDatabase_Backup_03-07-2025");
    EXPECT_EQ(m.backupDatabaseToFile(QString()), "No file selected");

    const QString folder = QFileInfo(jobFile()).absolutePath() + "/backups";
    QDir().mkpath(folder);
    chosenFile = folder + "/mine.taldb";
    QFile old(chosenFile);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file of that name");
    old.close();

    answers = {QDialogButtonBox::No}; // declines compression
    EXPECT_EQ(m.backupDatabase(true, true), QString());
    EXPECT_EQ(jobManagerClosed, 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(asked.value(0).startsWith("Database Compression: Would you like to compress the database?"));
    EXPECT_EQ(sqlite(chosenFile, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite(chosenFile, "SELECT group_concat(Name) FROM Jobs"), "a,b,c");
    EXPECT_EQ(Config::inst().backupFolder(), folder);
    // The next dialog opens in that folder with the day's name.
    chosenFile.clear();
    EXPECT_EQ(m.backupDatabase(true, true), "No file selected");
    EXPECT_EQ(offeredPath, folder + "/" + DatabaseMaintenance::defaultBackupName(QDate::currentDate()));
    EXPECT_TRUE(asked.last().startsWith("Database Backup Error: The database could not be backed up."));
}

TEST_F(Maintenance, CompressionAsksWithThePercentageAndVacuums)
{
    sqlite(jobFile(), "CREATE TABLE Filler(x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                      "WHERE i < 2000) INSERT INTO Filler SELECT randomblob(1000) FROM n; DROP TABLE Filler;");
    ASSERT_GT(sqlite(jobFile(), "PRAGMA freelist_count").toInt(), 0);
    DatabaseMaintenance m(hooks);
    answers = {QDialogButtonBox::No};
    EXPECT_FALSE(m.compressDatabaseAndRestart());
    EXPECT_TRUE(asked.value(0).contains(QRegularExpression("compressed by \\d+\\.\\d%\n\nChoosing")))
        << asked.value(0).toStdString();
    EXPECT_GT(sqlite(jobFile(), "PRAGMA freelist_count").toInt(), 0);

    EXPECT_TRUE(m.compressDatabaseAndRestart()); // default answer: Yes
    EXPECT_EQ(sqlite(jobFile(), "PRAGMA freelist_count"), "0");
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(jobManagerClosed, 1);
    EXPECT_EQ(count("Jobs"), "3");
}

TEST_F(Maintenance, ClearingAllJobsKeepsMachinesAndOtherSettings)
{
    DatabaseMaintenance m(hooks);
    answers = {QDialogButtonBox::No};
    m.clearAllJobs();
    EXPECT_EQ(count("Jobs"), "3");
    EXPECT_EQ(restarts, 0);

    m.clearAllJobs(); // default answer of the confirmation is No
    EXPECT_EQ(count("Jobs"), "3");

    answers = {QDialogButtonBox::Yes};
    m.clearAllJobs();
    EXPECT_EQ(asked.last(), "Delete Confirmation: Are you sure you want to delete all jobs in the database?");
    for (const char *table : {"Jobs", "NewJobs", "JobFolders", "JobData"})
        EXPECT_EQ(count(table), "0") << table;
    // The jobs' settings rows went with them; the preset of the folder 0
    // and that of folder 7 belong to no job.
    EXPECT_EQ(sqlite(jobFile(), "SELECT group_concat(ID) FROM Settings"), "20,21");
    EXPECT_EQ(count("Machines"), "2");
    EXPECT_EQ(count("Machines", "JobHistory != ''"), "0");
    EXPECT_EQ(count("MaterialFolders"), "1");
    EXPECT_EQ(restarts, 1);
}

// A machine's print history damaged part way is left as stored by a clear
// of the jobs it names: written back, it would keep only the prints read
// before the damage. The sound history of the other machine loses its
// prints of the cleared jobs as before.
TEST_F(Maintenance, ClearingJobsLeavesAPrintHistoryDamagedPartWayAsStored)
{
    const QString sound = history({1, 3});
    QString damaged = sound;
    damaged.insert(damaged.lastIndexOf("<element") + 9, "\x01<<&");
    sqlite(jobFile(), "UPDATE Machines SET JobHistory = '" + damaged + "' WHERE ID = 1");
    ASSERT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 1"), damaged);
    DatabaseMaintenance m(hooks);
    answers = {QDialogButtonBox::Yes};
    m.clearUncategorizedJobs();
    EXPECT_EQ(sqlite(jobFile(), "SELECT group_concat(ID) FROM Jobs"), "3");
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 1"), damaged);
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 2"), history({}));
}

TEST_F(Maintenance, ClearingUncategorizedJobsRemovesTheirSettingsAndHistoryButKeepsTheirDrawings)
{
    DatabaseMaintenance m(hooks);
    answers = {QDialogButtonBox::Yes};
    m.clearUncategorizedJobs();
    EXPECT_EQ(sqlite(jobFile(), "SELECT group_concat(ID) FROM Jobs"), "3");
    EXPECT_EQ(count("Settings", "ID IN (11, 12)"), "0");
    EXPECT_EQ(count("Settings", "ID = 13"), "1");
    EXPECT_EQ(count("JobData"), "3");
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 1"), history({3}));
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 2"), history({}));
    EXPECT_EQ(restarts, 1);

    answers = {QDialogButtonBox::Yes};
    m.clearQueuedJobs();
    EXPECT_EQ(count("NewJobs"), "0");
    EXPECT_EQ(count("Settings", "ID = 14"), "0");
}

// A clear whose read of the machines' print histories breaks off part way
// (a damaged page holds the last machines) removes nothing and is told: it
// removed the jobs and restarted as if done, the jobs left in the histories
// of the machines it never read. Once the page is sound again the clear goes
// through and those histories lose the job too.
TEST_F(Maintenance, AClearWhoseReadOfTheMachinesBreaksOffRemovesNothing)
{
    // Machines of a few kB each, over several pages; only the last one
    // printed an uncategorized job (2).
    sqlite(jobFile(), "UPDATE Machines SET Name = Name || hex(randomblob(1500)), JobHistory = '" + history({3})
                          + "';"
                      "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 24) "
                      "INSERT INTO Machines(ID, Name, SortID, JobHistory) "
                      "SELECT i, 'm' || hex(randomblob(1500)), i, '' FROM n;"
                      "UPDATE Machines SET JobHistory = '" + history({2, 3}) + "' WHERE ID = 24;");
    DatabaseMaintenance m(hooks);
    {
        DamagedPage damage(jobFile(), "Machines");
        ASSERT_TRUE(damage.damaged());
        ASSERT_FALSE(damage.read("SELECT count(*) FROM Machines").error.isEmpty());
        answers = {QDialogButtonBox::Yes};
        EXPECT_FALSE(m.clearUncategorizedJobs());
        EXPECT_EQ(restarts, 0);
        EXPECT_TRUE(asked.value(1).startsWith("Database Error: The database could not be cleared."))
            << asked.join(" | ").toStdString();
        ASSERT_TRUE(damage.repair());
    }
    EXPECT_EQ(sqlite(jobFile(), "SELECT group_concat(ID) FROM Jobs"), "1,2,3");
    EXPECT_EQ(count("Settings", "ID IN (11, 12)"), "2");
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 24"), history({2, 3}));

    answers = {QDialogButtonBox::Yes};
    EXPECT_TRUE(m.clearUncategorizedJobs());
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(sqlite(jobFile(), "SELECT group_concat(ID) FROM Jobs"), "3");
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobHistory FROM Machines WHERE ID = 24"), history({3}));
    EXPECT_EQ(sqlite(jobFile(), "PRAGMA integrity_check"), "ok");
}

// The temporary folder keeps its twenty newest jobs (by "SortID"). An older
// one goes with its drawing and settings once it was printed or arrived more
// than a week ago; a job of a burst the operator has not seen yet stays.
TEST_F(Maintenance, TemporaryFolderKeepsItsTwentyNewestAndWhatWasNotPrintedYet)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString hourAgo = QString::number(now - 3600), eightDaysAgo = QString::number(now - 8 * 24 * 3600);
    struct Case {
        const char *what;
        QString printed, arrived; // of the three oldest jobs
        int left;
    };
    const Case cases[] = {
        {"printed", hourAgo, hourAgo, 20},
        {"not printed, arrived an hour ago", QString(), hourAgo, 23},
        {"not printed, print date zero", QStringLiteral("0"), hourAgo, 23},
        {"not printed, arrived eight days ago", QString(), eightDaysAgo, 20},
        {"not printed, arrival unknown", QString(), QString(), 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sqlite(jobFile(), "DELETE FROM Jobs WHERE FolderID = -2; DELETE FROM JobData WHERE ID >= 100; "
                          "DELETE FROM Settings WHERE ID >= 100;");
        const auto value = [](const QString &v) { return v.isEmpty() ? QStringLiteral("NULL") : "'" + v + "'"; };
        QString rows;
        for (int i = 100; i < 123; ++i) {
            const bool oldest = i < 103;
            rows += QString("%1(%2,'t%2',-2,-2,%2,%2,%2,%3,%4)")
                        .arg(rows.isEmpty() ? "" : ",")
                        .arg(i)
                        .arg(oldest ? value(c.printed) : QStringLiteral("NULL"))
                        .arg(oldest ? value(c.arrived) : hourAgo);
        }
        sqlite(jobFile(), "INSERT INTO JobData(ID, JobData) SELECT value, '<svg/>' FROM generate_series(100, 122);"
                          "INSERT INTO Settings(ID, Name, SortID) SELECT value, 's', value FROM generate_series(100, 122);"
                          "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID, Printed, "
                          "CreationDate) VALUES "
                              + rows);
        ASSERT_EQ(count("Jobs", "FolderID = -2"), "23");
        DatabaseMaintenance m(hooks);
        m.limitTempJobs();
        EXPECT_EQ(count("Jobs", "FolderID = -2"), QString::number(c.left));
        EXPECT_EQ(sqlite(jobFile(), "SELECT min(ID) FROM Jobs WHERE FolderID = -2"), c.left == 23 ? "100" : "103");
        EXPECT_EQ(count("JobData", "ID >= 100"), QString::number(c.left)); // the drawings go with their jobs
        EXPECT_EQ(count("Settings", "ID >= 100"), QString::number(c.left));
        EXPECT_EQ(count("Jobs", "FolderID <> -2"), "3"); // the other jobs stay
        m.limitTempJobs();
        EXPECT_EQ(count("Jobs", "FolderID = -2"), QString::number(c.left));
    }
    EXPECT_EQ(restarts, 0);
}

// The job manager files one of the old temporary jobs into a folder while
// the dashboard lists them for removal: sqlite3 holds the write lock with the
// move made, and commits it a moment later, while the dashboard waits for the
// lock to remove. The filed job stays whole; the others go.
TEST_F(Maintenance, ATemporaryJobFiledByTheOtherProgramMeanwhileIsKept)
{
    const QString hourAgo = QString::number(QDateTime::currentSecsSinceEpoch() - 3600);
    QString rows;
    for (int i = 100; i < 123; ++i)
        rows += QString("%1(%2,'t%2',-2,-2,%2,%2,%2,%3,%4)")
                    .arg(rows.isEmpty() ? "" : ",")
                    .arg(i)
                    .arg(i < 103 ? hourAgo : QStringLiteral("NULL"))
                    .arg(hourAgo);
    sqlite(jobFile(), "INSERT INTO JobData(ID, JobData) SELECT value, '<svg/>' FROM generate_series(100, 122);"
                      "INSERT INTO Settings(ID, Name, SortID) SELECT value, 's', value FROM generate_series(100, 122);"
                      "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID, Printed, "
                      "CreationDate) VALUES "
                          + rows);
    QProcess holder;
    holder.start("sqlite3", {jobFile()});
    ASSERT_TRUE(holder.waitForStarted(10000));
    holder.write(".bail on\n.timeout 30000\nBEGIN IMMEDIATE;\n"
                 "UPDATE Jobs SET FolderID = 5, SubFolderID = 0 WHERE ID = 100;\nSELECT 'held';\n"
                 ".shell sleep 2\nCOMMIT;\n.quit\n");
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_TRUE(holder.readAllStandardOutput().contains("held"));

    DatabaseMaintenance m(hooks);
    m.limitTempJobs();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();

    EXPECT_EQ(sqlite(jobFile(), "SELECT FolderID, SettingsID, JobDataID FROM Jobs WHERE ID = 100"), "5|100|100");
    EXPECT_EQ(count("Settings", "ID = 100"), "1");
    EXPECT_EQ(count("JobData", "ID = 100"), "1");
    EXPECT_EQ(count("Jobs", "ID IN (101, 102)"), "0");
    EXPECT_EQ(count("Settings", "ID IN (101, 102)"), "0");
    EXPECT_EQ(count("JobData", "ID IN (101, 102)"), "0");
    EXPECT_EQ(count("Jobs", "FolderID = -2"), "20");
}

TEST_F(Maintenance, RestoreRefusesAFileThatIsNotADatabase)
{
    DatabaseMaintenance m(hooks);
    const QString folder = QFileInfo(jobFile()).absolutePath();
    const QString backup = folder + "/restore.taldb";
    ASSERT_EQ(m.backupDatabaseToFile(backup), QString());
    const QString target = folder + "/target.db3";
    // Copied by another program through SQLite: a database in use keeps
    // its latest commits in its log beside the file.
    sqlite(jobFile(), ".backup '" + target + "'");
    ASSERT_TRUE(QFile::exists(target));
    sqlite(target, "DELETE FROM Jobs;");

    const QString junk = folder + "/junk.taldb";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_FALSE(m.restoreDatabaseFromLocation(junk, target).isEmpty());
    EXPECT_TRUE(asked.last().startsWith("Database Restore Error: The database could not be restored."));
    EXPECT_FALSE(m.restoreDatabaseFromLocation(folder + "/missing.taldb", target).isEmpty());
    EXPECT_EQ(sqlite(target, "SELECT count(*) FROM Jobs"), "0");

    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    EXPECT_EQ(sqlite(target, "SELECT group_concat(Name) FROM Jobs"), "a,b,c");

    // The operator's restore: offered a backup first, then the file; the copy
    // is left to the end of the run.
    answers = {QDialogButtonBox::No};
    chosenFile = backup;
    EXPECT_EQ(m.restoreDatabase(), backup);
    EXPECT_EQ(restarts, 1);
    chosenFile.clear();
    answers = {QDialogButtonBox::No};
    EXPECT_EQ(m.restoreDatabase(), QString());
    EXPECT_TRUE(asked.last().contains("No file selected"));
    EXPECT_EQ(restarts, 1);
}

// A sound SQLite file that is no job database of this program (another
// program's, one of a newer version, one whose tables are not those of its
// version) would replace the operator's jobs and be emptied or removed at the
// next start: it is refused and the database kept. A backup of this one
// comes back row by row and drawing by drawing, as sqlite3 reads both.
TEST_F(Maintenance, RestoreTakesOnlyAJobDatabaseOfThisProgramAndBringsItBackWhole)
{
    DatabaseMaintenance m(hooks);
    const QString folder = QFileInfo(jobFile()).absolutePath();
    sqlite(jobFile(), "INSERT INTO JobData(ID, JobData) VALUES (4, '<svg>' || hex(randomblob(1500000)) || '</svg>'),"
                      "(5, ''), (6, 'no drawing at all');"
                      "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, JobDataID, SortID) VALUES "
                      "(4, 'O''Brien \"quoted\" \u00e9t\u00e9 \u6f22\u5b57', 5, 0, 4, 4), (5, 'empty', 5, 0, 5, 5),"
                      "(6, 'text', 5, 0, 6, 6);");
    const QString backup = folder + "/whole.taldb";
    ASSERT_EQ(m.backupDatabaseToFile(backup), QString());

    const auto copyOf = [&](const QString &name, const QString &change) {
        const QString file = folder + "/" + name;
        QFile::remove(file);
        sqlite(backup, ".backup '" + file + "'");
        sqlite(file, change);
        return file;
    };
    const QString foreign = folder + "/foreign.taldb";
    QFile::remove(foreign);
    sqlite(foreign, "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'mine');");
    const struct {
        const char *what;
        QString file;
    } refused[] = {
        {"another program's database", foreign},
        {"a newer version's", copyOf("newer.taldb", "UPDATE Configuration SET Version = '99.1.0.0';")},
        {"an unreadable version", copyOf("garbled.taldb", "UPDATE Configuration SET Version = 'two point oh';")},
        {"no jobs table", copyOf("nojobs.taldb", "DROP TABLE Jobs;")},
        {"no configuration table", copyOf("noconfig.taldb", "DROP TABLE Configuration;")},
        {"an older version's that lost its version",
         copyOf("versionless.taldb",
                "UPDATE Configuration SET Version = NULL; ALTER TABLE MaterialFolders RENAME TO MaterialCategories;")},
    };
    const QString target = folder + "/kept.db3";
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(target + suffix);
    sqlite(jobFile(), ".backup '" + target + "'");
    sqlite(target, "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SortID) VALUES (40, 'current', 0, 0, 40);");
    const QString current = sqlite(target, ".dump");
    ASSERT_TRUE(current.contains("current"));
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(sqlite(c.file, "PRAGMA integrity_check"), "ok");
        asked.clear();
        EXPECT_FALSE(m.restoreDatabaseFromLocation(c.file, target).isEmpty());
        EXPECT_TRUE(asked.value(0).startsWith("Database Restore Error: The database could not be restored."))
            << asked.join(" | ").toStdString();
        EXPECT_EQ(sqlite(target, ".dump"), current);
    }

    asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    EXPECT_EQ(asked, QStringList());
    const QString restored = sqlite(target, ".dump");
    EXPECT_EQ(restored, sqlite(jobFile(), ".dump"));
    EXPECT_FALSE(restored.contains("current"));
    EXPECT_EQ(sqlite(target, "SELECT Name FROM Jobs WHERE ID = 4"),
              QString::fromUtf8("O'Brien \"quoted\" \u00e9t\u00e9 \u6f22\u5b57"));
    EXPECT_EQ(sqlite(target, "SELECT length(JobData) FROM JobData WHERE ID = 4"), "3000011");
}

TEST_F(Maintenance, ClearingTheDatabaseEmptiesEveryTableAndResetsTheSettings)
{
    ASSERT_TRUE(Config::inst().setBackupFolder("/somewhere"));
    DatabaseMaintenance m(hooks);
    m.clearDatabase(); // default answer: No
    EXPECT_EQ(count("Jobs"), "3");
    answers = {QDialogButtonBox::Yes};
    m.clearDatabase();
    for (const char *table : {"Jobs", "NewJobs", "JobData", "Settings", "Machines", "MaterialFolders", "JobFolders"})
        EXPECT_EQ(count(table), "0") << table;
    // The settings row is gone; the next start makes a fresh one.
    EXPECT_EQ(sqlite(DatabaseNames::configDatabasePath(), "SELECT count(*) FROM Configuration"), "0");
    EXPECT_EQ(restarts, 1);
}

// The settings file is held by the other program past the busy time-out
// while the whole database is cleared: the jobs go, the settings stay, and
// the operator is told that they were not reset.
TEST_F(Maintenance, ClearingTheDatabaseTellsWhenTheSettingsCouldNotBeReset)
{
    ASSERT_TRUE(Config::inst().setBackupFolder("/kept"));
    DatabaseMaintenance m(hooks);
    answers = {QDialogButtonBox::Yes};
    {
        DatabaseHeldElsewhere held(DatabaseNames::configDatabasePath());
        ASSERT_TRUE(held.held());
        m.clearDatabase();
    }
    EXPECT_EQ(count("Jobs"), "0");
    EXPECT_EQ(sqlite(DatabaseNames::configDatabasePath(), "SELECT BackupFolder FROM Configuration"), "/kept");
    EXPECT_TRUE(Config::inst().isValid());
    EXPECT_TRUE(asked.filter("Database Error: The database was cleared, but the program settings could not be reset.")
                    .size()
                == 1)
        << asked.join(" | ").toStdString();
}

// The job manager writes a setting of its own while the whole database is
// cleared (it holds the settings file for a moment, then commits): the reset
// of the settings waits for that write and is done, not refused, and the
// operator is told of no failure.
TEST_F(Maintenance, ClearingTheDatabaseResetsTheSettingsTheOtherProgramWritesMeanwhile)
{
    ASSERT_TRUE(Config::inst().setBackupFolder("/somewhere"));
    // The settings as this program last read them: a read of the file
    // before the other program's write.
    Config::inst().resample();
    QProcess writer;
    writer.start("sqlite3", {DatabaseNames::configDatabasePath()});
    ASSERT_TRUE(writer.waitForStarted(10000));
    writer.write(".bail on\n.timeout 30000\nBEGIN IMMEDIATE;\nUPDATE Configuration SET Language = 'German';\n"
                 "SELECT 'held';\n.shell sleep 1\nCOMMIT;\n.quit\n");
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    ASSERT_TRUE(writer.readAllStandardOutput().contains("held"));

    DatabaseMaintenance m(hooks);
    answers = {QDialogButtonBox::Yes};
    m.clearDatabase();
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_EQ(count("Jobs"), "0");
    EXPECT_EQ(sqlite(DatabaseNames::configDatabasePath(), "SELECT count(*) FROM Configuration"), "0");
    EXPECT_TRUE(asked.filter("Database Error").isEmpty()) << asked.join(" | ").toStdString();
    EXPECT_EQ(restarts, 1);
}

namespace {

// Stores jobs one after the other on a thread of its own, as the intake
// stores a converted job: its drawing, its settings and its new-jobs row in
// one write transaction; a job the database refuses is stored again a
// little later. Job k is named "arrived k".
class ArrivingJobs
{
public:
    ArrivingJobs()
        : m_thread([this] {
              DBMain &db = DBMain::inst();
              const auto store = [&db](int k) {
                  if (!db.writeTransaction())
                      return false;
                  EntryStructure d = db.jobDataTable()->unpackStructure();
                  d.setAllNull();
                  d.set("JobData", QByteArray("<svg>") + QByteArray::number(k) + "</svg>");
                  d.set("OriginalJobData", QByteArray(""));
                  const int dataId = db.jobDataTable()->add(d, false);
                  EntryStructure s = db.settingsTable()->unpackStructure();
                  s.setAllNull();
                  s.set("FolderID", -1);
                  s.set("Name", QString(""));
                  const int settingsId = dataId > 0 ? db.settingsTable()->add(s, false) : -1;
                  EntryStructure n = db.newJobTable()->unpackStructure();
                  n.setAllNull();
                  n.set("Name", QString("arrived %1").arg(k));
                  n.set("SettingsID", settingsId);
                  n.set("FolderID", 0);
                  n.set("SubFolderID", 0);
                  n.set("JobDataID", dataId);
                  if (settingsId > 0 && db.newJobTable()->add(n, false) > 0 && db.commit())
                      return true;
                  db.rollback();
                  return false;
              };
              for (int k = 1; !m_stop; ++k) {
                  while (!store(k) && !m_stop)
                      QThread::msleep(50);
                  m_stored = k;
                  QThread::msleep(1); // faster than any conversion
              }
          })
    {
    }
    ~ArrivingJobs() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int stored() const { return m_stored; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_stored{0};
    std::thread m_thread;
};

} // namespace

// The operator clears jobs again and again while the intake stores a burst
// of jobs: every clear is done (the intake holds the database only briefly),
// every job stored before it is gone, and the jobs stored after it are a run
// of the newest, each once and with its drawing.
TEST_F(Maintenance, ClearingWhileJobsArriveClearsAllThatCameBeforeAndKeepsTheRestWithTheirDrawings)
{
    struct Case {
        const char *name;
        bool (DatabaseMaintenance::*clear)();
    };
    for (const Case &c : {Case{"all jobs", &DatabaseMaintenance::clearAllJobs},
                          Case{"queued jobs", &DatabaseMaintenance::clearQueuedJobs}}) {
        SCOPED_TRACE(c.name);
        ArrivingJobs arriving;
        DatabaseMaintenance m(hooks);
        int lastKept = 0;
        for (int round = 0; round < 40; ++round) {
            for (int waited = 0; arriving.stored() <= lastKept + 3 && waited < 2000; ++waited)
                QThread::msleep(10);
            ASSERT_GT(arriving.stored(), lastKept + 3) << "round " << round << ": no jobs arrive";
            const int restartsBefore = restarts;
            const int storedBefore = arriving.stored();
            answers = {QDialogButtonBox::Yes};
            (m.*c.clear)();
            ASSERT_EQ(restarts, restartsBefore + 1) << "round " << round << ": " << asked.join(" | ").toStdString();
            const QStringList kept = sqlite(jobFile(), "SELECT substr(Name, 9) FROM NewJobs ORDER BY ID")
                                         .split('\n', Qt::SkipEmptyParts);
            std::vector<int> numbers;
            for (const QString &k : kept)
                numbers.push_back(k.toInt());
            for (size_t i = 1; i < numbers.size(); ++i)
                ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << "round " << round << ": " << kept.join(',').toStdString();
            if (!numbers.empty()) {
                EXPECT_GT(numbers.front(), storedBefore) << "round " << round << ": a job stored before the clear is kept";
                lastKept = numbers.back();
            }
            EXPECT_EQ(count("NewJobs n", "NOT EXISTS (SELECT 1 FROM JobData d WHERE d.ID = n.JobDataID)"), "0")
                << "round " << round << ": a job without its drawing";
            lastKept = std::max(lastKept, storedBefore);
        }
        arriving.stop();
    }
}

// Another program holds the job database for longer than the busy time-out
// (shortened here): each clear is undone and told, the program is not
// restarted as if it had been done, and every row is still there.
TEST_F(Maintenance, AClearTheDatabaseRefusesIsToldAndNothingIsRestarted)
{
    QSqlQuery(DBMain::inst().database()).exec("PRAGMA busy_timeout = 300");
    QProcess holder;
    holder.start("sqlite3", {jobFile()});
    ASSERT_TRUE(holder.waitForStarted(10000));
    holder.write("BEGIN IMMEDIATE;\nSELECT 'held';\n");
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_TRUE(holder.readAllStandardOutput().contains("held"));

    DatabaseMaintenance m(hooks);
    for (auto clear : {&DatabaseMaintenance::clearAllJobs, &DatabaseMaintenance::clearQueuedJobs,
                       &DatabaseMaintenance::clearUncategorizedJobs, &DatabaseMaintenance::clearDatabase}) {
        answers = {QDialogButtonBox::Yes};
        asked.clear();
        (m.*clear)();
        EXPECT_EQ(restarts, 0);
        EXPECT_TRUE(asked.value(1).startsWith("Database Error: The database could not be cleared."))
            << asked.join(" | ").toStdString();
    }
    holder.write("COMMIT;\n.quit\n");
    ASSERT_TRUE(holder.waitForFinished(10000));
    QSqlQuery(DBMain::inst().database()).exec("PRAGMA busy_timeout = 10000");
    EXPECT_EQ(count("Jobs"), "3");
    EXPECT_EQ(count("NewJobs"), "1");
    EXPECT_EQ(count("Settings"), "6");
    EXPECT_EQ(count("Machines", "JobHistory != ''"), "2");
    EXPECT_TRUE(Config::inst().isValid());
}

// A restore refused at the end of the run: the backup cut short or empty,
// the disk full while the copy is written, the database held by another
// program that is writing to it. The database stays as it was (and what the
// holder commits afterwards is in it), and the operator is told.
TEST_F(Maintenance, ARefusedRestoreLeavesTheDatabaseAsItWasAndIsTold)
{
    DatabaseMaintenance m(hooks);
    const QString folder = QFileInfo(jobFile()).absolutePath();
    const QString backup = folder + "/good.taldb";
    ASSERT_EQ(m.backupDatabaseToFile(backup), QString());
    const QByteArray whole = [&] {
        QFile f(backup);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_GT(whole.size(), 8192);
    const auto writeFile = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString truncated = writeFile("truncated.taldb", whole.left(whole.size() / 2));
    const QString empty = writeFile("empty.taldb", QByteArray());

    enum class Busy { None, FullDisk, Open, Held };
    struct Case {
        const char *what;
        QString from;
        Busy busy;
    };
    const Case cases[] = {
        {"backup cut short", truncated, Busy::None},
        {"backup empty", empty, Busy::None},
        {"disk full", backup, Busy::FullDisk},
        {"database open in another program", backup, Busy::Open},
        {"database held by a writer", backup, Busy::Held},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The database in use: a file of its own in the job database's
        // journal mode, with a job the backup does not have.
        const QString target = folder + "/inuse.db3";
        for (const QString &suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(target + suffix);
        sqlite(jobFile(), ".backup '" + target + "'");
        sqlite(target, "PRAGMA journal_mode=WAL; INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SortID) "
                       "VALUES (40, 'in use', 0, 0, 40);");
        const QString before = sqlite(target, ".dump");
        ASSERT_TRUE(before.contains("in use"));

        QProcess holder;
        if (c.busy == Busy::Open) {
            holder.start("sqlite3", {target});
            ASSERT_TRUE(holder.waitForStarted(10000));
            holder.write("SELECT 'open' FROM Jobs WHERE ID = 40;\n");
            ASSERT_TRUE(holder.waitForReadyRead(10000));
            ASSERT_TRUE(holder.readAllStandardOutput().contains("open"));
        } else if (c.busy == Busy::Held) {
            holder.start("sqlite3", {target});
            ASSERT_TRUE(holder.waitForStarted(10000));
            holder.write("BEGIN IMMEDIATE;\nINSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SortID) "
                         "VALUES (41, 'held', 0, 0, 41);\nSELECT 'held';\n");
            ASSERT_TRUE(holder.waitForReadyRead(10000));
            ASSERT_TRUE(holder.readAllStandardOutput().contains("held"));
        }
        asked.clear();
        QString error;
        {
            std::optional<FullDisk> full;
            if (c.busy == Busy::FullDisk)
                full.emplace(4096);
            error = m.restoreDatabaseFromLocation(c.from, target);
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(asked.value(0).startsWith("Database Restore Error: The database could not be restored."))
            << asked.join(" | ").toStdString();
        if (c.busy == Busy::Held) {
            holder.write("COMMIT;\n.quit\n");
            ASSERT_TRUE(holder.waitForFinished(10000));
            EXPECT_EQ(sqlite(target, "SELECT group_concat(Name) FROM Jobs WHERE ID >= 40"), "in use,held");
        } else {
            if (c.busy == Busy::Open) {
                holder.write(".quit\n");
                ASSERT_TRUE(holder.waitForFinished(10000));
            }
            EXPECT_EQ(sqlite(target, ".dump"), before);
        }
        EXPECT_EQ(sqlite(target, "PRAGMA integrity_check"), "ok");
        // No part copy is left beside it.
        EXPECT_EQ(QDir(folder).entryList({"inuse.db3.part-*"}, QDir::Files), QStringList());
    }
}

// Jobs printed into the suite while the restore was under way wait in the
// database being replaced: those the backup does not hold are gone with it,
// and the operator is told which, also those that the incoming list filed
// among the temporary jobs before they were printed (as it does in a burst).
// (They were dropped without a word; those filed by the list too.)
TEST_F(Maintenance, ARestoreTellsWhichJobsPrintedIntoTheSuiteItDoesNotHold)
{
    DatabaseMaintenance m(hooks);
    const QString folder = QFileInfo(jobFile()).absolutePath();
    const QString backup = folder + "/before.taldb";
    ASSERT_EQ(m.backupDatabaseToFile(backup), QString()); // holds the queued job "q"
    const QString target = folder + "/restored.db3";
    for (const QString &suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(target + suffix);
    sqlite(jobFile(), ".backup '" + target + "'");
    sqlite(target, "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, SortID, CreationDate) VALUES "
                   "(2, 'Coaster arrived meanwhile', -1, -1, 2, 1700000000);");
    // Filed by the incoming list among the temporary jobs: one not printed,
    // one printed, and the backup's queued job "q"; one the operator filed
    // in a folder of the job list.
    sqlite(target, "INSERT INTO Jobs(ID, Name, FolderID, SubFolderID, SettingsID, SortID, CreationDate, Printed) "
                   "VALUES (10, 'Sign filed by the burst', -2, -2, NULL, 10, 1700000100, ''),"
                   "(11, 'Tag printed meanwhile', -2, -2, NULL, 11, 1700000200, '1700000300'),"
                   "(12, 'q', -2, -2, 14, 12, NULL, NULL),"
                   "(13, 'Plaque filed by the operator', 5, 0, NULL, 13, 1700000400, '');");
    asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    EXPECT_EQ(sqlite(target, "SELECT group_concat(Name) FROM NewJobs"), "q");
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_TRUE(asked[0].startsWith("Database Restore: These jobs printed into the suite are not in the restored "
                                    "database; print them again:"))
        << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains("Coaster arrived meanwhile"));
    EXPECT_TRUE(asked[0].contains("Sign filed by the burst")) << asked[0].toStdString();
    EXPECT_FALSE(asked[0].contains("Tag printed meanwhile")) << asked[0].toStdString();
    EXPECT_FALSE(asked[0].contains("Plaque filed by the operator")) << asked[0].toStdString();
    EXPECT_FALSE(asked[0].contains("<li>q</li>")) << asked[0].toStdString();

    // Nothing to tell when the backup holds every waiting job as it is.
    asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();

    // Its settings changed since: told as held without the changes.
    sqlite(target, "UPDATE Settings SET ProcessSettings = 'changed since' WHERE ID = 14;");
    asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_EQ(asked[0].toStdString(), "Database Restore: These jobs printed into the suite are in the restored "
                                      "database without the changes made to them since the backup:<ul><li>q</li></ul>");
}

// A restore over a database whose waiting jobs cannot all be read (a damaged
// page holds the last of them, as a failing disk leaves it, which is when a
// restore is made) names those it read, and tells that there may be more.
// (The jobs after the break were gone without a word.)
TEST_F(Maintenance, ARestoreOverJobsThatCannotAllBeReadTellsThereMayBeMore)
{
    DatabaseMaintenance m(hooks);
    const QString folder = QFileInfo(jobFile()).absolutePath();
    const QString backup = folder + "/before-damage.taldb";
    ASSERT_EQ(m.backupDatabaseToFile(backup), QString());
    const QString target = folder + "/damaged.db3";
    for (const QString &suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(target + suffix);
    sqlite(jobFile(), ".backup '" + target + "'");
    sqlite(target, "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
                   "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, SortID, CreationDate, Notes) "
                   "SELECT i, 'Arrived ' || i, -1, -1, i, 1700000000, hex(randomblob(1500)) FROM n;");
    DamagedPage damage(target, "NewJobs");
    ASSERT_TRUE(damage.damaged());
    asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    EXPECT_EQ(sqlite(target, "SELECT group_concat(Name) FROM NewJobs"), "q");
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_TRUE(asked[0].contains("<li>Arrived 2</li>")) << asked[0].toStdString();
    EXPECT_FALSE(asked[0].contains("<li>Arrived 12</li>")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains("Not every job of the replaced database could be read.")) << asked[0].toStdString();
}

// A backup of an older version has no arrival times, nor some other columns
// of the jobs and their settings: the jobs it holds are still found by their
// names. (Its jobs could not be read at all, and the operator was told to
// print again a job that the restored database holds.)
TEST_F(Maintenance, ARestoreFromAnOlderVersionsBackupFindsTheJobsItHolds)
{
    DatabaseMaintenance m(hooks);
    // Holds the incoming job "In", not the fixture's queued job "q".
    const QString backup = MigrationTest::oldDatabase("2.0.4.0");
    const QString target = QFileInfo(jobFile()).absolutePath() + "/restored-old.db3";
    for (const QString &suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(target + suffix);
    sqlite(jobFile(), ".backup '" + target + "'");
    sqlite(target, "INSERT INTO JobData(ID, JobData) VALUES (40, '<svg/>');"
                   "INSERT INTO Settings(ID, Name, FolderID, SortID, GlobalSettings) VALUES (41, 'Incoming', -1, 41, '');"
                   "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, JobDataID, SettingsID, SortID, CreationDate) "
                   "VALUES (5, 'In', -1, -1, 40, 41, 5, 1700000000),"
                   "(6, 'Coaster arrived meanwhile', -1, -1, NULL, NULL, 6, 1700000100);");
    asked.clear();
    EXPECT_EQ(m.restoreDatabaseFromLocation(backup, target), QString());
    EXPECT_EQ(sqlite(target, "SELECT group_concat(Name) FROM NewJobs"), "In");
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_EQ(asked[0].toStdString(), "Database Restore: These jobs printed into the suite are not in the restored "
                                      "database; print them again:<ul><li>q</li><li>Coaster arrived meanwhile</li></ul>");
}
