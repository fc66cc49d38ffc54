#include "migrationfixtures.h"

#include "dashboard/migration/databasebackup.h"
#include "tests/support/fulldisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

using DbTest::sqlite;

namespace {

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

}

TEST(DatabaseBackup, BackupReplacesTheOldOneOnlyWhenSound)
{
    const QString db = MigrationTest::oldDatabase("2.1.0.0");
    const QString target = DbTest::freshPath("backup.taldb");
    write(target, "old backup");
    EXPECT_EQ(DatabaseBackup::backupDatabaseFile(db, target), "");
    EXPECT_EQ(sqlite(target, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite(target, "SELECT count(*) FROM Settings"), "7");

    // A source that is not a database keeps the old backup.
    const QString notDb = DbTest::freshPath("text.db3");
    write(notDb, "hello, this is not a database at all, only text");
    const QByteArray before = bytesOf(target);
    EXPECT_NE(DatabaseBackup::backupDatabaseFile(notDb, target), "");
    EXPECT_EQ(bytesOf(target), before);
    EXPECT_NE(DatabaseBackup::backupDatabaseFile(db, ""), "");
}

// The disk full while the copy is written, at its start or half way: the
// backup fails, the earlier backup of that name is kept whole, and no part
// copy is left beside it.
TEST(DatabaseBackup, ADiskFullDuringTheBackupKeepsTheEarlierOne)
{
    const QString db = MigrationTest::oldDatabase("2.1.0.0");
    sqlite(db, "INSERT INTO JobData(JobData) VALUES ('<svg>' || hex(randomblob(200000)) || '</svg>');");
    const QString target = DbTest::freshPath("earlier.taldb");
    ASSERT_EQ(DatabaseBackup::backupDatabaseFile(db, target), "");
    sqlite(db, "UPDATE Jobs SET Name = 'changed since';");
    const QByteArray earlier = bytesOf(target);
    for (const qint64 room : {qint64(0), qint64(4096), qint64(earlier.size() / 2)}) {
        SCOPED_TRACE(room);
        QString error;
        {
            FullDisk full(room);
            error = DatabaseBackup::backupDatabaseFile(db, target);
        }
        EXPECT_NE(error, "");
        EXPECT_EQ(bytesOf(target), earlier);
        EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList({"earlier.taldb.part-*"}, QDir::Files),
                  QStringList());
    }
    EXPECT_EQ(sqlite(target, "SELECT group_concat(Name) FROM Jobs"), "Job");
}

TEST(DatabaseBackup, RestoreRefusesWhatIsNotASoundDatabase)
{
    const QString db = MigrationTest::oldDatabase("2.1.0.0");
    const QByteArray before = bytesOf(db);

    const QString text = DbTest::freshPath("text.taldb");
    write(text, "SQLite format 2 but not really");
    EXPECT_NE(DatabaseBackup::restoreDatabaseFile(text, db), "");

    // The right header over damaged pages.
    const QString damaged = DbTest::freshPath("damaged.taldb");
    QByteArray broken = before;
    for (int i = 4096; i < broken.size(); ++i)
        broken[i] = char(0xA5);
    write(damaged, broken);
    EXPECT_NE(DatabaseBackup::restoreDatabaseFile(damaged, db), "");
    EXPECT_NE(DatabaseBackup::restoreDatabaseFile(DbTest::freshPath("missing.taldb"), db), "");
    EXPECT_EQ(bytesOf(db), before);

    const QString good = MigrationTest::emptyOldDatabase("2.2.0.0");
    EXPECT_EQ(DatabaseBackup::restoreDatabaseFile(good, db), "");
    EXPECT_EQ(sqlite(db, "SELECT Version FROM Configuration"), "2.2.0.0");
}

// A database in use by a program in its write-ahead log keeps its latest
// commits in the log beside the file: a backup and a restore from it take
// them, and give one file that holds everything itself.
TEST(DatabaseBackup, DatabaseInItsLogIsCopiedWithTheCommitsOfTheLog)
{
    const QString live = DbTest::freshPath("live.db3");
    const QString connection = QStringLiteral("backup-live-database");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(live);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE Configuration (ID INTEGER PRIMARY KEY, Version TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO Configuration (Version) VALUES ('in the file')"));
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL") && q.next());
        ASSERT_EQ(q.value(0).toString(), QStringLiteral("wal"));
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint=0"));
        ASSERT_TRUE(q.exec("INSERT INTO Configuration (Version) VALUES ('in the log')"));
        ASSERT_GT(QFileInfo(live + "-wal").size(), 0);

        const QString backup = DbTest::freshPath("live-backup.taldb");
        EXPECT_EQ(DatabaseBackup::backupDatabaseFile(live, backup), "");
        EXPECT_EQ(sqlite(backup, "SELECT group_concat(Version, '|') FROM Configuration"), "in the file|in the log");
        EXPECT_EQ(sqlite(backup, "PRAGMA journal_mode"), "delete");

        const QString restored = DbTest::freshPath("restored.db3");
        EXPECT_EQ(DatabaseBackup::restoreDatabaseFile(live, restored), "");
        EXPECT_EQ(sqlite(restored, "SELECT group_concat(Version, '|') FROM Configuration"), "in the file|in the log");
        EXPECT_EQ(sqlite(restored, "PRAGMA journal_mode"), "delete");
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// What a backup, a restore or the update's copy killed half way leaves
// beside a file: the part, its journal, or a journal whose part is gone. All
// of it goes at the next start, and nothing else; a part that is a whole
// database goes only while the job database is whole too.
TEST(DatabaseBackup, LeftoverPartsGoUnlessTheOnlyWholeCopy)
{
    const QString folder = QFileInfo(DbTest::freshPath("leftovers/x")).absolutePath();
    QDir().mkpath(folder);
    const QString db = folder + "/TalvexJobManagement.db3";
    ASSERT_TRUE(QFile::copy(MigrationTest::oldDatabase("2.1.0.0"), db));
    const QByteArray bytes = bytesOf(db);
    auto touch = [&](const QString &name, const QByteArray &content) { write(folder + "/" + name, content); };
    // Cut off in its copy: half the pages, with the hot journal of the copy.
    touch("TalvexJobManagement.db3.before-update.part-0a1b2c3d", bytes.left(bytes.size() / 2));
    touch("TalvexJobManagement.db3.before-update.part-0a1b2c3d-journal", QByteArray(512, '\x01'));
    // Killed before a whole copy was renamed.
    ASSERT_EQ(DatabaseBackup::backupDatabaseFile(db, folder + "/TalvexJobManagement.db3.part-99aa88bb.keep"), "");
    ASSERT_TRUE(QFile::rename(folder + "/TalvexJobManagement.db3.part-99aa88bb.keep",
                              folder + "/TalvexJobManagement.db3.part-99aa88bb"));
    touch("TalvexJobManagement.db3.part-12345678-journal", "orphan");
    touch("Backup.taldb.part-feedbeef", "cut");
    // Not ours: another tag, a name without one, the update's whole copy.
    const QStringList others = {"TalvexJobManagement.db3.part-XYZ12345", "notes.part-1234", "notes.txt",
                                "TalvexJobManagement.db3.before-update"};
    for (const QString &name : others)
        touch(name, "keep");

    QStringList removed = DatabaseBackup::removeLeftoverParts(folder, db, ".taldb");
    removed.sort();
    EXPECT_EQ(removed, QStringList({"Backup.taldb.part-feedbeef"}));
    removed = DatabaseBackup::removeLeftoverParts(folder, db);
    removed.sort();
    EXPECT_EQ(removed, QStringList({"TalvexJobManagement.db3.before-update.part-0a1b2c3d",
                                    "TalvexJobManagement.db3.before-update.part-0a1b2c3d-journal",
                                    "TalvexJobManagement.db3.part-12345678-journal",
                                    "TalvexJobManagement.db3.part-99aa88bb"}));
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    QStringList expected = others + QStringList{"TalvexJobManagement.db3"};
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(bytesOf(db), bytes);

    // The job database gone (or damaged): a whole part may be all that is
    // left of it and stays; a cut one still goes.
    ASSERT_EQ(DatabaseBackup::backupDatabaseFile(db, folder + "/whole.keep"), "");
    ASSERT_TRUE(QFile::rename(folder + "/whole.keep", folder + "/TalvexJobManagement.db3.part-0f0f0f0f"));
    touch("TalvexJobManagement.db3.part-1e1e1e1e", bytes.left(bytes.size() / 2));
    touch("TalvexJobManagement.db3.part-1e1e1e1e-journal", QByteArray(512, '\x01'));
    for (const QByteArray &state : {QByteArray("damaged"), QByteArray()}) {
        if (state.isEmpty())
            ASSERT_TRUE(QFile::remove(db));
        else
            write(db, QByteArray(4096, '\xA5'));
        DatabaseBackup::removeLeftoverParts(folder, db);
        EXPECT_EQ(sqlite(folder + "/TalvexJobManagement.db3.part-0f0f0f0f", "SELECT count(*) FROM Settings"), "7");
        EXPECT_FALSE(QFileInfo::exists(folder + "/TalvexJobManagement.db3.part-1e1e1e1e"));
    }
}
