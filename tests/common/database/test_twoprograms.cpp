// Two programs writing one SQLite file at once, each through the real table
// classes: this test binary runs a second copy of itself as the other
// program (the case TwoProgramsChild.Writes, which does nothing unless the
// parent asks for it in the environment).
#include "databasetestutil.h"

#include "common/database/database_manager.h"
#include "common/database/database_table.h"
#include "common/database/storetransaction.h"
#include "tests/support/childprocess.h"
#include "tests/support/helddatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcessEnvironment>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

const char *const kModeVariable = "TALVEX_TWO_PROGRAMS_CHILD";
const char *const kFileVariable = "TALVEX_TWO_PROGRAMS_FILE";

class DrawingTable : public Table
{
public:
    DrawingTable(QSqlDatabase db, QString name) : Table(db, name)
    {
        addColumn("Name", "TEXT", QString());
        addColumn("Data", "BLOB", QString());
        addColumn("Digest", "TEXT", QString());
        createTable();
    }
};

// A drawing of about size bytes, different for every name, and its digest.
QByteArray drawingOf(const QString &name, int size)
{
    QByteArray seed = name.toUtf8();
    QByteArray data;
    data.reserve(size + 64);
    while (data.size() < size) {
        seed = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex();
        data += seed;
    }
    return data;
}

QString digestOf(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

struct Writer
{
    // Without the write-ahead log the file keeps its rollback journal, as
    // the material library does.
    explicit Writer(const QString &path, bool writeAheadLog = true)
        : manager(std::make_unique<DatabaseManager>(path))
    {
        if (writeAheadLog)
            manager->useWriteAheadLog();
        table = DatabaseManager::makeTable<DrawingTable>(manager->database(), "Drawings");
        manager->appendTable(table);
    }
    // Stores a row alone (its own statement) or inside a save of its own;
    // the new ID, or -1 when the database refused it.
    int store(const QString &name, int size, bool inSave)
    {
        EntryStructure e = table->structure();
        const QByteArray data = drawingOf(name, size);
        e.set("Name", name);
        e.set("Data", data);
        e.set("Digest", digestOf(data));
        if (!inSave)
            return table->add(e);
        StoreTransaction save(*manager);
        if (!save.begin())
            return -1;
        const int id = table->add(e);
        if (id <= 0)
            return -1;
        // A second write of the same save: the row named as saved.
        EntryStructure saved;
        saved.append(EntryColumn("ID", "NUM", id));
        saved.append(EntryColumn("Name", "TEXT", QString()));
        saved.set("ID", id);
        saved.set("Name", name + " saved");
        if (!table->save(saved))
            return -1;
        return save.commit() ? id : -1;
    }
    std::unique_ptr<DatabaseManager> manager;
    std::shared_ptr<DrawingTable> table;
};

// Every row that was reported stored is there once and whole; no row that
// was reported refused is there; nothing else is there.
void expectStoredOnceAndWhole(const QString &path, const QSet<QString> &stored, const QSet<QString> &refused)
{
    Writer reader(path);
    ASSERT_TRUE(reader.table->selectAllEntries());
    QSet<QString> seen;
    while (reader.table->next()) {
        QString name = reader.table->get("Name").toString();
        const bool saved = name.endsWith(" saved");
        if (saved)
            name.chop(6);
        EXPECT_FALSE(seen.contains(name)) << "stored twice: " << name.toStdString();
        seen.insert(name);
        EXPECT_TRUE(stored.contains(name)) << "stored, though reported refused or never asked: " << name.toStdString();
        EXPECT_FALSE(refused.contains(name)) << name.toStdString();
        EXPECT_EQ(digestOf(reader.table->get("Data").toByteArray()), reader.table->get("Digest").toString())
            << "not whole: " << name.toStdString();
        EXPECT_EQ(reader.table->get("SortID").toInt(), reader.table->get("ID").toInt()) << name.toStdString();
        EXPECT_EQ(saved, name.startsWith("saved ")) << name.toStdString();
    }
    for (const QString &name : stored)
        EXPECT_TRUE(seen.contains(name)) << "reported stored, not there: " << name.toStdString();
    EXPECT_EQ(DbTest::sqlite(path, "PRAGMA integrity_check;"), "ok");
}

QSet<QString> namesOnLines(const QByteArray &output, const QByteArray &prefix)
{
    QSet<QString> names;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(prefix))
            names.insert(QString::fromUtf8(line.mid(prefix.size())));
    return names;
}

std::unique_ptr<ChildProcess> startOther(const QString &path, const QString &mode)
{
    auto child = std::make_unique<ChildProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kModeVariable, mode);
    env.insert(kFileVariable, path);
    child->setProcessEnvironment(env);
    ChildProcesses::start(*child, QCoreApplication::applicationFilePath(), {"--gtest_filter=TwoProgramsChild.Writes"});
    return child;
}

} // namespace

// The other program: a burst of rows, half in saves of their own, or a save
// that is killed half way. Each outcome is written to standard output.
TEST(TwoProgramsChild, Writes)
{
    const QByteArray mode = qgetenv(kModeVariable);
    if (mode.isEmpty())
        GTEST_SKIP() << "run by the two-program tests only";
    Writer w(QString::fromLocal8Bit(qgetenv(kFileVariable)));
    if (mode == "burst") {
        for (int i = 0; i < 40; ++i) {
            const QString name = QString("%1 other %2").arg(i % 2 ? "saved" : "alone").arg(i);
            const int id = w.store(name, 64 * 1024, i % 2);
            std::printf("%s%s\n", id > 0 ? "stored:" : "refused:", qPrintable(name));
            std::fflush(stdout);
        }
    } else if (mode == "killed") {
        StoreTransaction save(*w.manager);
        if (!save.begin())
            return;
        for (int i = 0; i < 5; ++i) {
            EntryStructure e = w.table->structure();
            e.set("Name", QString("alone killed %1").arg(i));
            e.set("Data", drawingOf("killed", 1 << 20));
            w.table->add(e);
        }
        std::printf("inside\n");
        std::fflush(stdout);
        QThread::sleep(60); // killed here, the save open
    }
}

// Both programs store a burst of large rows at once, alone and in saves:
// each row reported stored is there once and whole, none reported refused.
TEST(TwoPrograms, BurstsOfBothAreStoredOnceAndWhole)
{
    const QString path = DbTest::freshPath("two-programs.db3");
    { Writer create(path); }
    auto other = startOther(path, "burst");
    ASSERT_TRUE(other->waitForStarted(10000));
    Writer w(path);
    QSet<QString> stored, refused;
    for (int i = 0; i < 40; ++i) {
        const QString name = QString("%1 mine %2").arg(i % 2 ? "saved" : "alone").arg(i);
        (w.store(name, 256 * 1024, i % 2) > 0 ? stored : refused).insert(name);
    }
    ASSERT_TRUE(other->waitForFinished(120000));
    const QByteArray output = other->readAllStandardOutput();
    ASSERT_EQ(other->exitCode(), 0) << other->readAllStandardError().toStdString();
    stored += namesOnLines(output, "stored:");
    refused += namesOnLines(output, "refused:");
    EXPECT_EQ(stored.size() + refused.size(), 80);
    expectStoredOnceAndWhole(path, stored, refused);
}

// The other program is killed outright inside a save: none of it is stored,
// and this program's writes go on once the system has let go of its lock.
TEST(TwoPrograms, ASaveOfAProgramKilledHalfWayLeavesNothing)
{
    const QString path = DbTest::freshPath("two-programs-killed.db3");
    { Writer create(path); }
    auto other = startOther(path, "killed");
    ASSERT_TRUE(other->waitForStarted(10000));
    QByteArray output;
    for (int i = 0; i < 300 && !output.contains("inside"); ++i) {
        other->waitForReadyRead(100);
        output += other->readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("inside")) << other->readAllStandardError().toStdString();
    ::kill(pid_t(other->processId()), SIGKILL);
    ASSERT_TRUE(other->waitForFinished(10000));
    Writer w(path);
    QSet<QString> stored, refused;
    for (int i = 0; i < 4; ++i) {
        const QString name = QString("%1 after %2").arg(i % 2 ? "saved" : "alone").arg(i);
        (w.store(name, 128 * 1024, i % 2) > 0 ? stored : refused).insert(name);
    }
    EXPECT_EQ(refused.size(), 0);
    expectStoredOnceAndWhole(path, stored, refused);
}

// A file in the rollback journal (the material library; a job database on a
// file system that cannot take the write-ahead log) takes no commit while
// another program reads it. Read past the busy time-out, a row stored alone
// and a save are reported refused, and nothing of them is left open on the
// connection: the rows stored once the read has ended are in the file as
// sqlite3 reads it, and none of the refused ones.
TEST(TwoPrograms, WritesRefusedForALongReadLeaveNoTransactionOpen)
{
    const QString path = DbTest::freshPath("two-programs-read.db3");
    Writer w(path, false);
    ASSERT_EQ(DbTest::sqlite(path, "PRAGMA journal_mode;"), "delete");
    QSet<QString> stored, refused;
    {
        DatabaseHeldElsewhere reader(path, 30000, DatabaseHeldElsewhere::ForReading);
        ASSERT_TRUE(reader.held());
        for (const bool inSave : {false, true}) {
            const QString name = QString("%1 during").arg(inSave ? "saved" : "alone");
            EXPECT_EQ(w.store(name, 1024, inSave), -1) << name.toStdString();
            refused.insert(name);
        }
        ASSERT_TRUE(reader.release());
    }
    for (const bool inSave : {false, true}) {
        const QString name = QString("%1 after").arg(inSave ? "saved" : "alone");
        EXPECT_GT(w.store(name, 1024, inSave), 0) << name.toStdString();
        stored.insert(name);
    }
    EXPECT_EQ(DbTest::sqlite(path, "SELECT group_concat(Name, '|') FROM (SELECT Name FROM Drawings ORDER BY ID);"),
              "alone after|saved after saved");
    w.manager->close();
    expectStoredOnceAndWhole(path, stored, refused);
}
