#include "migrationfixtures.h"

#include "dashboard/migration/databasebackup.h"

#include <gtest/gtest.h>

#include <QFile>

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
