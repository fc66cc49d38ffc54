// A database file in the write-ahead log put back from a copy (moved over it,
// its log removed) while the program has it open on two threads: the
// thread that opened it writes on (into the file put back), and the other
// thread's connection to the file that went closes as the thread ends. What
// was written is then read by Debian's sqlite3, another program, from the
// file at the path.
#include "databasetestutil.h"

#include "common/database/database_manager.h"
#include "common/database/database_table.h"
#include "tests/support/putbackdatabase.h"

#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class NamesTable : public Table
{
public:
    NamesTable(QSqlDatabase db, QString name) : Table(db, name)
    {
        addColumn("Name", "TEXT", QString());
        createTable();
    }
};

int addName(Table &table, const QString &name)
{
    EntryStructure row = table.structure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), name);
    return table.add(row, false);
}

} // namespace

// Before, the connection of the thread that opened the file kept the file
// that went: every write of it was refused until the program was started
// again. Its rows now stay in the file at the path as the other thread lets
// the file that went go, and once the program closes the file.
TEST(PutBackDatabase, RowsWrittenAfterAPutBackStayInTheFileAtThePathAsAnotherThreadLetsTheOldFileGo)
{
    const QString path = DbTest::freshPath(QStringLiteral("putback.db"));
    DatabaseManager db(path);
    ASSERT_TRUE(db.isOpen());
    ASSERT_TRUE(db.useWriteAheadLog());
    const auto table = DatabaseManager::makeTable<NamesTable>(db.database(), QStringLiteral("Names"));
    ASSERT_GT(addName(*table, QStringLiteral("before")), 0);

    // The other thread reads, so that it has its own connection to the
    // file; it ends once told to.
    std::atomic<bool> read{false}, end{false};
    QThread *other = QThread::create([&] {
        read = table->countEntries() == 1;
        while (!end)
            QThread::msleep(5);
    });
    other->start();
    while (!read && other->isRunning())
        QThread::msleep(5);
    ASSERT_TRUE(read);

    const QString copy = PutBackDatabase::copyOf(path, QStringLiteral("a"));
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_TRUE(PutBackDatabase::putBack(copy, path, PutBackDatabase::How::MovedOverLogRemoved));
    // A second on, as an operator's next edit comes: written into the file
    // put back, and left in its log.
    QThread::msleep(1100);
    ASSERT_GT(addName(*table, QStringLiteral("after")), 0);
    ASSERT_GT(addName(*table, QStringLiteral("after again")), 0);
    EXPECT_EQ(PutBackDatabase::rowsNamed(path, "Names", QStringLiteral("after")), 1);

    end = true;
    ASSERT_TRUE(other->wait(30000));
    delete other;
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("-wal"))) << "the log of the file put back was deleted";
    EXPECT_EQ(DbTest::sqlite(path, QStringLiteral("SELECT group_concat(Name, '|') FROM Names")),
              "before|after|after again");
    // And once the program lets it go, the file holds them by itself.
    ASSERT_TRUE(db.close());
    EXPECT_EQ(DbTest::sqlite(path, QStringLiteral("SELECT group_concat(Name, '|') FROM Names")),
              "before|after|after again");
}
