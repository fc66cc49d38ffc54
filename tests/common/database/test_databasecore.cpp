#include "databasetestutil.h"

#include "common/database/database_entrystructure.h"
#include "common/database/database_manager.h"
#include "common/database/database_table.h"
#include "common/database/databasequery.h"
#include "common/database/threadconnection.h"
#include "tests/support/damagedpage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTransform>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using DbTest::LogCapture;

namespace {

class NamedTable : public Table
{
public:
    NamedTable(QSqlDatabase db, QString name) : Table(db, name)
    {
        addColumn("Name", "TEXT", QString());
        addColumn("Data", "TEXT", QString());
        addColumn("Folder", "NUM", 0);
        createTable();
    }
};

struct Fixture
{
    explicit Fixture(const QString &file = "core.db3")
        : path(DbTest::freshPath(file)), manager(std::make_unique<DatabaseManager>(path))
    {
        table = DatabaseManager::makeTable<NamedTable>(manager->database(), "Items");
        manager->appendTable(table);
    }
    int addRow(const QString &name, int folder = 0, const QString &data = QString())
    {
        EntryStructure e = table->structure();
        e.set("Name", name);
        e.set("Folder", folder);
        e.set("Data", data);
        return table->add(e);
    }
    QString path;
    std::unique_ptr<DatabaseManager> manager;
    std::shared_ptr<NamedTable> table;
};

} // namespace

// ---- row record ---------------------------------------------------------------

TEST(EntryStructure, MissingColumnsAndFirstOfDuplicates)
{
    EntryStructure e;
    e.append(EntryColumn("a", "TEXT", "1"));
    e.append(EntryColumn("a", "TEXT", "2"));
    LogCapture log;
    EXPECT_FALSE(e.get("missing").isValid());
    EXPECT_FALSE(e.set("missing", 3));
    EXPECT_EQ(e.size(), 2);
    EXPECT_TRUE(log.contains("does not exist"));
    EXPECT_TRUE(e.set("a", "x"));
    EXPECT_EQ(e.at(0).value.toString(), "x");
    EXPECT_EQ(e.at(1).value.toString(), "2");
    e.remove("a");
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e.get("a").toString(), "2");
}

TEST(EntryStructure, NullDefaultsCopiesAndVariantMap)
{
    EntryStructure e;
    e.append(EntryColumn("a", "TEXT", "d"));
    e.append(EntryColumn("b", "NUM", 5));
    e.append(EntryColumn("c", "NUM", 6));
    EntryStructure copy = e;
    copy.set("a", "changed");
    EXPECT_EQ(e.get("a").toString(), "d");

    EntryStructure nulls = copy;
    nulls.setAllNull();
    for (const auto &c : nulls) {
        EXPECT_FALSE(nulls.isValid(c.name));
        EXPECT_TRUE(nulls.columnValueHasBeenSet(c.name));
    }
    EXPECT_EQ(copy.setToDefaults().get("a").toString(), "d");

    QVariantMap map{{"b", 7}, {"a", "x"}, {"x", 1}};
    const EntryStructure built = EntryStructure::fromVariantMap(map, e);
    ASSERT_EQ(built.size(), 2);
    EXPECT_EQ(built.at(0).name, "a");
    EXPECT_EQ(built.at(1).name, "b");
    EXPECT_EQ(built.at(1).defaultValue().toInt(), 7);
    EXPECT_FALSE(built.at(1).valueSet);
}

TEST(EntryStructure, CopiesShareTheDeclarationUntilOneDefaultChanges)
{
    EntryStructure declared;
    declared.append(EntryColumn("SortID", "NUM", "ID", true));
    declared.append(EntryColumn("Name", "TEXT", "unnamed"));
    EntryStructure a = declared;
    a.set("Name", "a");
    EntryStructure b = a;
    b[1].setDefaultValue("other"); // as a process row takes its values as defaults
    EXPECT_EQ(a.column("Name")->defaultValue().toString(), "unnamed");
    EXPECT_EQ(declared.column("Name")->defaultValue().toString(), "unnamed");
    EXPECT_EQ(b.column("Name")->defaultValue().toString(), "other");
    EXPECT_EQ(b.column("Name")->type(), "TEXT");
    EXPECT_EQ(b.get("Name").toString(), "a");
    EXPECT_EQ(a.setToDefaults().get("Name").toString(), "unnamed");
    EXPECT_TRUE(declared.column("SortID")->rawDefault());
    EXPECT_FALSE(declared.column("Name")->rawDefault());

    EntryColumn taken;
    taken.setDeclaration(declared.at(0));
    EXPECT_EQ(taken.name, "SortID");
    EXPECT_EQ(taken.type(), "NUM");
    EXPECT_TRUE(taken.rawDefault());
    EXPECT_FALSE(taken.value.isValid()); // the declaration only, not the value

    const EntryColumn bare;
    EXPECT_TRUE(bare.type().isEmpty());
    EXPECT_FALSE(bare.defaultValue().isValid());
    EXPECT_FALSE(bare.rawDefault());
}

// ---- query builder ------------------------------------------------------------

TEST(DatabaseQuery, StatementTextsAndBoundValues)
{
    struct Case
    {
        DatabaseQuery query;
        QString text;
        QVector<QVariant> values;
    };
    DatabaseQuery alt;
    alt.orWhere(DatabaseQuery().filter("C", 3, WHERE_EQUAL), DatabaseQuery().filter("D", "d", WHERE_LIKE));
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000);
    const Case cases[] = {
        {DatabaseQuery().select("Jobs").filter("ID", 5, WHERE_EQUAL), "SELECT * FROM 'Jobs' WHERE ID=?", {5}},
        {DatabaseQuery().select("Jobs").selectAll(), "SELECT * FROM 'Jobs' WHERE ID LIKE ? ESCAPE '\\'", {"%%"}},
        {DatabaseQuery().select("O'Neil").filter("Name", "ab", WHERE_CONTAINS),
         "SELECT * FROM 'O''Neil' WHERE Name LIKE ? ESCAPE '\\'", {"%ab%"}},
        {DatabaseQuery().select("T").filter("Name", "50%_a\\", WHERE_STARTS_WITH),
         "SELECT * FROM 'T' WHERE Name LIKE ? ESCAPE '\\'", {"50\\%\\_a\\\\%"}},
        {DatabaseQuery().select("T").filter("ID", QVariant::fromValue(std::set<int>{3, 1, 2}), WHERE_IN),
         "SELECT * FROM 'T' WHERE ID IN (?, ?, ?)", {1, 2, 3}},
        {DatabaseQuery().select("T").filter("ID", QVariant::fromValue(std::set<int>{}), WHERE_IN),
         "SELECT * FROM 'T' WHERE ID IN ()", {}},
        {DatabaseQuery().count("T").filter("Date", when, WHERE_EQUAL),
         "SELECT count(*) as Count, * FROM 'T' WHERE Date=?", {qint64(1700000000)}},
        {DatabaseQuery().update("T").set("Name", "it's").filter("ID", 7, WHERE_EQUAL),
         "UPDATE 'T' SET Name=? WHERE ID=?", {"it's", 7}},
        {DatabaseQuery().select("T").andWhere(DatabaseQuery().filter("A", 1, WHERE_EQUAL),
                                              DatabaseQuery().filter("B", 2, WHERE_EQUAL), alt),
         "SELECT * FROM 'T' WHERE (A=? AND B=? AND (C=? OR D LIKE ? ESCAPE '\\'))", {1, 2, 3, "d"}},
        {DatabaseQuery().select("T").andWhere(DatabaseQuery().filter("A", 1, WHERE_EQUAL), DatabaseQuery()),
         "SELECT * FROM 'T' WHERE (A=?)", {1}},
        {DatabaseQuery().select("T").between("S", 1, 9).orderBy("S", false),
         "SELECT * FROM 'T' WHERE (cast(S as integer) BETWEEN ? AND ?) ORDER BY S DESC", {1, 9}},
        {DatabaseQuery().select("T").filter("F", 1, WHERE_EQUAL).groupByFirstLetter("Name").orderBy("Name", true),
         "SELECT * FROM 'T' WHERE F=? GROUP BY upper(substr(Name, 1, 1)) ORDER BY Name ASC", {1}},
        {DatabaseQuery().deleteFrom("T").filter("Name", "x", WHERE_NOT_LIKE),
         "DELETE FROM 'T' WHERE Name NOT LIKE ? ESCAPE '\\'", {"x"}},
        {DatabaseQuery().select("T").filterNumber("F", -2), "SELECT * FROM 'T' WHERE F IN (?, ?)",
         {qint64(-2), QString("-2")}},
        {DatabaseQuery().select("T").keyBetween("ID", 4, 9).orderBy("ID", true),
         "SELECT * FROM 'T' WHERE (ID BETWEEN ? AND ?) ORDER BY ID ASC", {qint64(4), qint64(9)}},
        {DatabaseQuery().countBy("T", "G").andWhere({DatabaseQuery().filterNumber("F", 3)}).groupBy({"F", "G"}),
         "SELECT CAST(G AS TEXT) AS Value, count(*) AS Count FROM 'T' WHERE (F IN (?, ?)) GROUP BY F, G",
         {qint64(3), QString("3")}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.query.text(), c.text);
        EXPECT_EQ(c.query.boundValues(), c.values) << c.text.toStdString();
    }
}

TEST(DatabaseQuery, MalformedPartsAreRefused)
{
    LogCapture log;
    DatabaseQuery order;
    order.select("T").orderBy("ID", true);
    EXPECT_EQ(order.text(), "SELECT * FROM 'T' WHERE");
    EXPECT_TRUE(log.contains("Order must be preceded by a get"));

    DatabaseQuery twice;
    twice.select("T").filter("A", 1, WHERE_EQUAL).filter("B", 2, WHERE_EQUAL);
    EXPECT_EQ(twice.text(), "SELECT * FROM 'T' WHERE A=?");
    EXPECT_EQ(twice.boundValues().size(), 1);
    EXPECT_TRUE(log.contains("Get must be preceded only by an action"));

    DatabaseQuery setOnSelect;
    setOnSelect.select("T").set("A", 1);
    EXPECT_TRUE(log.contains("Set must be preceded only by an update"));
    DatabaseQuery twoActions;
    twoActions.select("T").select("U");
    EXPECT_EQ(twoActions.text(), "SELECT * FROM 'T' WHERE");
    EXPECT_TRUE(log.contains("Count and Select must not be preceded"));

    // A column name that is not a plain name never reaches the text.
    DatabaseQuery bad;
    bad.select("T").filter("ID=1 OR 1", 1, WHERE_EQUAL);
    EXPECT_EQ(bad.text(), "SELECT * FROM 'T' WHERE");
}

// ---- executer and table on a real file -------------------------------------

TEST(Table, AddSaveAndSelectOnRealFile)
{
    Fixture f;
    EXPECT_EQ(f.table->getInsertID(), -1);
    EXPECT_EQ(f.table->countEntries(), 0);
    EXPECT_EQ(f.addRow("first"), 1);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT ID, SortID, Name FROM Items;"), "1|1|first");

    EntryStructure e = f.table->structure();
    e.set("Name", "second");
    EXPECT_EQ(f.table->add(e, true), -2);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT SortID FROM Items WHERE ID=2;"), "-2");
    EXPECT_EQ(f.table->countEntries(), 2);
    EXPECT_EQ(f.table->getInsertID(), 2);

    ASSERT_TRUE(f.table->selectFirst("Name", "FIRST"));
    EXPECT_EQ(f.table->get("ID").toInt(), 1);
    f.table->set("Data", "it's ' OR '1'='1");
    f.table->set("Nope", 1); // ignored
    ASSERT_TRUE(f.table->saveEntry());
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT Data FROM Items WHERE ID=1;"), "it's ' OR '1'='1");
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT Name FROM Items WHERE ID=2;"), "second");

    EXPECT_FALSE(f.table->selectFirst("Name", "absent"));
    EXPECT_EQ(f.table->get("ID").toInt(), 1); // current row unchanged

    ASSERT_TRUE(f.table->selectOrderedEntries("ID", QString(), WHERE_CONTAINS, "SortID", false));
    EXPECT_EQ(f.table->getSelectionIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(f.table->removeEntry(99));
    EXPECT_EQ(f.table->countEntries(), 2);
}

// A statement that stored a large value (a job's drawing) waits in the cache
// for its next use without it: neither SQLite's copy of the text nor the
// value bound to it stays with the statement. The next save of the row,
// through the same statement, stores its own values.
TEST(Table, AStatementThatStoredARowKeepsNoCopyOfItsValues)
{
    Fixture f;
    ASSERT_EQ(f.addRow("drawing"), 1);
    ASSERT_TRUE(f.table->selectFirst("ID", 1, WHERE_EQUAL));
    const qint64 before = sqlite3_memory_used();
    {
        EntryStructure edited = f.table->structure();
        edited.set("Data", QString(8 << 20, QLatin1Char('x')));
        ASSERT_TRUE(f.table->save(edited));
    }
    EXPECT_LT(sqlite3_memory_used() - before, qint64(4 << 20)) << "SQLite still holds the stored text";
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT length(Data) FROM Items WHERE ID=1;"), QString::number(8 << 20));
    EntryStructure again = f.table->structure();
    again.set("Data", QStringLiteral("small"));
    again.set("Name", QStringLiteral("renamed"));
    ASSERT_TRUE(f.table->save(again));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT Name, Data FROM Items WHERE ID=1;"), "renamed|small");
}

// A row taken out of the table after its selection ended (the print takes a
// job's drawing so) is held by no one else: neither the table nor its
// statement, which waits in the cache, keeps a share of it. The same
// selection runs again afterwards, and a selection of many small rows still
// steps through them all.
TEST(Table, ARowTakenAfterItsSelectionIsHeldByNoOneElse)
{
    Fixture f;
    ASSERT_EQ(f.addRow("drawing", 0, QString(4 << 20, QLatin1Char('d'))), 1);
    ASSERT_EQ(f.addRow("small", 0, QStringLiteral("s")), 2);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(f.table->selectFirst("ID", 1, WHERE_EQUAL));
        EntryStructure row = f.table->takeRow();
        const QString data = row.get("Data").toString();
        row = EntryStructure();
        EXPECT_EQ(data.size(), 4 << 20);
        EXPECT_TRUE(data.isDetached()) << "round " << round << ": a copy of the taken drawing is still held";
    }
    ASSERT_TRUE(f.table->selectFirst("ID", 2, WHERE_EQUAL));
    EXPECT_EQ(f.table->takeRow().get("Data").toString(), QStringLiteral("s"));
    ASSERT_TRUE(f.table->selectOrderedEntries("ID", QString(), WHERE_CONTAINS, "ID", true));
    EXPECT_EQ(f.table->getSelectionIds(), (std::vector<int>{1, 2}));
}

// Another program (the sqlite3 tool here, with a connection of its own)
// removes a row this table still holds: writing the row back fails rather
// than reporting a save that stored nothing, and the row is not given to a
// newer row that took its place.
TEST(Table, WritingBackARowAnotherProgramRemovedFails)
{
    Fixture f;
    f.addRow("first");
    ASSERT_EQ(f.addRow("edited"), 2);
    ASSERT_TRUE(f.table->selectFirst("ID", 2, WHERE_EQUAL));
    EntryStructure edited = f.table->structure();
    edited.set("Data", "the operator's edit");
    DbTest::sqlite(f.path, "DELETE FROM Items WHERE ID=2;");

    LogCapture log;
    EXPECT_FALSE(f.table->save(edited));
    EXPECT_TRUE(log.contains("no row with the ID 2"));
    f.table->set("Data", "again");
    EXPECT_FALSE(f.table->saveEntry());
    EXPECT_FALSE(f.table->updateSortId(2, -5));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT count(*) FROM Items;"), "1");

    // The newest row was removed: the next row gets an ID of its own, so a
    // late save of the removed row cannot reach it.
    EXPECT_EQ(f.addRow("newcomer"), 3);
    EXPECT_FALSE(f.table->save(edited));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT ID, Data FROM Items ORDER BY ID;"), "1|\n3|");

    // A row that is there is written, also when nothing in it changes.
    ASSERT_TRUE(f.table->selectFirst("ID", 1, WHERE_EQUAL));
    EXPECT_TRUE(f.table->saveEntry());
    EXPECT_TRUE(f.table->saveEntry());
    EXPECT_TRUE(f.table->updateSortId(1, 7));
    EXPECT_TRUE(f.table->updateSortId(1, 7));
    // Removing a row that is already gone leaves the table as asked.
    EXPECT_TRUE(f.table->removeEntry(2));
}

TEST(Table, LikeMatchesUserTextLiterally)
{
    Fixture f;
    f.addRow("50% off");
    f.addRow("500 off");
    f.addRow("a_b");
    f.addRow("axb");
    f.addRow("back\\slash");
    EXPECT_EQ(f.table->countEntries("Name", "50%", WHERE_STARTS_WITH), 1);
    EXPECT_EQ(f.table->countEntries("Name", "a_b", WHERE_LIKE), 1);
    EXPECT_EQ(f.table->countEntries("Name", "_", WHERE_CONTAINS), 1);
    EXPECT_EQ(f.table->countEntries("Name", "k\\s", WHERE_CONTAINS), 1);
    EXPECT_EQ(f.table->countEntries("Name", "AXB", WHERE_LIKE), 1); // ASCII case ignored
    EXPECT_EQ(f.table->countEntries("Name", "' OR 1=1 --", WHERE_CONTAINS), 0);
    EXPECT_EQ(f.table->countEntries("Name", "x", WHERE_NOT_LIKE), 5);
}

TEST(Table, FailuresAreReportedAsFailures)
{
    Fixture f;
    f.addRow("one");
    LogCapture log;
    // A statement that fails to prepare is not replaced by the one before.
    ASSERT_TRUE(f.table->prepare("DELETE FROM Items;"));
    EXPECT_FALSE(f.table->prepare("DELETE FROM NoSuchTable;"));
    EXPECT_TRUE(log.contains("Handle Error:"));
    EXPECT_FALSE(f.table->exec("DELETE FROM NoSuchTable;"));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT count(*) FROM Items;"), "1");

    // Stepping a finished query.
    ASSERT_TRUE(f.table->prepareExecNext(DatabaseQuery().select("Items").selectAll()));
    log.clear();
    EXPECT_FALSE(f.table->next());
    EXPECT_TRUE(log.contains("Table::next failed, query is not active"));

    // Expected statement errors are silent but still fail.
    log.clear();
    EXPECT_FALSE(f.table->prepareExec("ALTER TABLE 'Items' ADD COLUMN Name TEXT;"));
    EXPECT_FALSE(log.contains("Handle Error:"));

    // A row without columns (an entry never filled) is refused before any
    // statement is made; the next proper row is written as usual.
    log.clear();
    EXPECT_EQ(f.table->add(EntryStructure()), -1);
    EntryStructure onlyId;
    onlyId.append(EntryColumn("ID", "INTEGER", 7));
    EXPECT_EQ(f.table->add(onlyId), -1);
    EXPECT_TRUE(log.contains("the entry has no columns"));
    EXPECT_FALSE(log.contains("Handle Error:"));
    EXPECT_FALSE(log.contains("VALUES()"));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT count(*) FROM Items;"), "1");
    EXPECT_EQ(f.addRow("two"), 2);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT count(*) FROM Items;"), "2");
}

// A column that keeps each value as it was written (a number or its text),
// as the folder column of the jobs does.
class MixedTable : public Table
{
public:
    MixedTable(QSqlDatabase db, QString name) : Table(db, name)
    {
        addColumn("K", "BLOB", QString());
        addColumn("G", "NUM", 0);
        createTable();
    }
};

TEST(Table, NumbersStoredEitherWayAreFoundAndCountedAsLikeFindsThem)
{
    Fixture f;
    const auto mixed = DatabaseManager::makeTable<MixedTable>(f.manager->database(), "Mixed");
    f.manager->appendTable(mixed);
    DbTest::sqlite(f.path, "INSERT INTO Mixed (K, G) VALUES (5, 0), ('5', 0), ('5', 1), (5, '1'), ('05', 0), "
                           "(' 5', 0), (55, 0), (-2, 3), ('-2', 3), ('-2', 0), (NULL, 0), ('a', 0), (0, 0);");
    ASSERT_EQ(DbTest::sqlite(f.path, "SELECT count(*) FROM Mixed WHERE typeof(K)='text';"), "7");
    for (const int key : {5, -2, 0, 55, 7}) {
        SCOPED_TRACE(key);
        DatabaseQuery rows;
        rows.select("Mixed").filterNumber("K", key);
        ASSERT_TRUE(mixed->selectEntries(rows));
        EXPECT_EQ(int(mixed->getSelectionIds().size()),
                  DbTest::sqlite(f.path, QString("SELECT count(*) FROM Mixed WHERE K LIKE %1;").arg(key)).toInt());

        DatabaseQuery counts;
        counts.countBy("Mixed", "G").andWhere({DatabaseQuery().filterNumber("K", key)}).groupBy({"K", "G"});
        QHash<QString, int> byGroup;
        ASSERT_TRUE(mixed->countEntriesBy(counts, byGroup));
        QHash<QString, int> expected;
        for (const QString &line : DbTest::sqlite(f.path, QString("SELECT G, count(*) FROM Mixed WHERE K LIKE %1 "
                                                                  "GROUP BY G;").arg(key))
                                       .split('\n', Qt::SkipEmptyParts)) {
            expected.insert(line.section('|', 0, 0), line.section('|', 1).toInt());
        }
        EXPECT_EQ(byGroup, expected);
    }
    // A count that cannot be taken says so.
    LogCapture log;
    QHash<QString, int> none{{"x", 1}};
    DatabaseQuery missing;
    missing.countBy("NoSuchTable", "G").andWhere({DatabaseQuery().filterNumber("K", 1)}).groupBy({"G"});
    EXPECT_FALSE(mixed->countEntriesBy(missing, none));
    EXPECT_TRUE(none.isEmpty());
}

TEST(Table, NewIdIsTheRowOfThisInsertNotTheLargest)
{
    Fixture f;
    DatabaseManager other(f.path);
    auto otherTable = DatabaseManager::makeTable<NamedTable>(other.database(), "Items");
    other.appendTable(otherTable);
    // Another writer's row with a larger id exists when ours is inserted, and a
    // trigger adds a still larger one right after our row.
    DbTest::sqlite(f.path, "INSERT INTO Items (ID, SortID, Name) VALUES (50, 50, 'foreign');"
                           "CREATE TRIGGER Echo AFTER INSERT ON Items WHEN NEW.Name = 'mine' BEGIN "
                           "INSERT INTO Items (ID, SortID, Name) VALUES (NEW.ID + 100, 0, 'echo'); END;");
    ASSERT_TRUE(f.manager->transaction());
    const int id = f.addRow("mine");
    ASSERT_TRUE(f.manager->commit());
    EXPECT_EQ(id, 51);
    EXPECT_EQ(f.table->getInsertID(), 51);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT Name, SortID FROM Items WHERE ID=51;"), "mine|51");
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT Name, SortID FROM Items WHERE ID=151;"), "echo|0");
    EXPECT_EQ(otherTable->getInsertID(), -1); // it inserted nothing yet
    EXPECT_EQ(otherTable->add(otherTable->structure()), 152);
    EXPECT_EQ(otherTable->getInsertID(), 152);
    EXPECT_EQ(f.table->getInsertID(), 51);
}

// A row is stored with its sort number or not at all: a refused second
// statement (here a trigger of the file, as a database taken by another
// program between the two) leaves no row behind for a caller told that
// nothing was stored, alone or inside the caller's own transaction.
TEST(Table, AnInsertWhoseSortNumberIsRefusedLeavesNoRow)
{
    Fixture f;
    DbTest::sqlite(f.path, "CREATE TRIGGER Refuse BEFORE UPDATE OF SortID ON Items WHEN NEW.Name = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_EQ(f.addRow("refused"), -1);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT count(*) FROM Items;"), "0");

    ASSERT_TRUE(f.manager->transaction());
    const int kept = f.addRow("kept");
    EXPECT_GT(kept, 0);
    EXPECT_EQ(f.addRow("refused"), -1);
    ASSERT_TRUE(f.manager->commit());
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT group_concat(Name || ':' || (SortID = ID)) FROM Items;"), "kept:1");

    const int later = f.addRow("later");
    EXPECT_GT(later, kept);
    EXPECT_EQ(DbTest::sqlite(f.path, QString("SELECT SortID FROM Items WHERE ID = %1;").arg(later)),
              QString::number(later));
}

TEST(Table, BulkUpdatesCombineAndSeparate)
{
    Fixture f;
    f.addRow("a", 1, "da");
    f.addRow("b", 2, "db");
    ASSERT_TRUE(f.table->transferValuesFromColumnToColumn("Name", "Data"));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT quote(Name) || ':' || quote(Data) FROM Items ORDER BY ID;"), "'da':''\n'db':''");
    ASSERT_TRUE(f.table->setFieldValuesToValue("Data", "z", "Folder", 2, WHERE_EQUAL));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT quote(Data) FROM Items ORDER BY ID;"), "''\n'z'");
    ASSERT_TRUE(f.table->updateSortId(1, 10));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT SortID FROM Items WHERE ID=1;"), "10");
    EXPECT_EQ(f.table->countEntries_BetweenL("SortID", "Name", 2, 20, "da", WHERE_LIKE), 1);

    EntryStructure a, b;
    a.append(EntryColumn("Name", "TEXT", "x"));
    b.append(EntryColumn("Speed", "NUM", 1));
    LogCapture log;
    EXPECT_TRUE(Table::combine({a, b}, {"x_"}).isEmpty());
    EXPECT_TRUE(log.contains("same number ofentries"));
    const EntryStructure combined = Table::combine({a, b}, {"x_", "y_"});
    ASSERT_EQ(combined.size(), 2);
    EXPECT_EQ(combined.at(0).name, "x_Name");
    EXPECT_EQ(combined.at(1).name, "y_Speed");

    EntryStructure two;
    two.append(EntryColumn("Name", "TEXT", "other"));
    two.append(EntryColumn("Extra", "TEXT", "e"));
    const EntryStructure merged = Table::combineTwo(a, two);
    EXPECT_EQ(merged.get("Name").toString(), "other");
    EXPECT_EQ(merged.at(1).name, "Extra");

    EntryStructure row;
    row.append(EntryColumn("Global_Speed", "TEXT", 1));
    row.append(EntryColumn("Default_Speed", "TEXT", 2));
    row.append(EntryColumn("Name", "TEXT", 3));
    const auto parts = Table::separate({{"Global_", true}, {"Default_", false}}, row);
    EXPECT_EQ(parts.value("Global_").at(0).name, "Speed");
    EXPECT_EQ(parts.value("Default_").at(0).name, "Default_Speed");
    EXPECT_EQ(parts.value("").at(0).name, "Name");
}

TEST(Table, CopyAllTableContentsWithRename)
{
    Fixture f;
    f.addRow("n1", 3, "d1");
    class Other : public Table
    {
    public:
        Other(QSqlDatabase db) : Table(db, "Copy")
        {
            addColumn("Name", "TEXT", QString());
            addColumn("Info", "TEXT", QString());
            addColumn("Missing", "TEXT", QString());
            createTable();
        }
    };
    auto copy = DatabaseManager::makeTable<Other>(f.manager->database());
    ASSERT_TRUE(copy->copyAllTableContents(f.table, {{"Info", "Data"}}));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT ID, Name, Info, Missing IS NULL FROM Copy;"), "1|n1|d1|1");
}

TEST(Table, EachThreadUsesItsOwnConnection)
{
    Fixture f;
    f.addRow("main");
    int count = -1;
    QString connection;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        count = f.table->countEntries();
        f.addRow("worker");
        connection = QSqlDatabase::connectionNames().filter("@thread").join(",");
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(20000));
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(connection.isEmpty());
    EXPECT_EQ(f.table->countEntries(), 2);
}

TEST(Table, EndedThreadsLeaveNoConnectionBehind)
{
    Fixture f;
    const QString prefix = f.manager->database().connectionName() + "@thread";
    LogCapture log;

    // A connection left under the name the next thread will use (as by a
    // thread that ended without clean-up) is not handed to that thread.
    std::unique_ptr<QThread> first(QThread::create([&] { f.addRow("first"); }));
    const QString staleName = prefix + QString::number(reinterpret_cast<quintptr>(first.get()), 16);
    QSqlDatabase::addDatabase("QSQLITE", staleName).setDatabaseName(DbTest::freshPath("stale.db3"));
    first->start();
    ASSERT_TRUE(first->wait(20000));
    first.reset();

    // One after the other, so that new threads get the addresses of ended ones.
    for (int i = 0; i < 6; ++i) {
        std::unique_ptr<QThread> thread(QThread::create([&, i] {
            f.addRow(QString("worker%1").arg(i));
            f.table->countEntries();
        }));
        thread->start();
        ASSERT_TRUE(thread->wait(20000));
    }
    // And a few at the same time.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(QThread::create([&] { f.table->countEntries(); }));
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        ASSERT_TRUE(thread->wait(20000));

    EXPECT_EQ(QSqlDatabase::connectionNames().filter(prefix), QStringList());
    EXPECT_FALSE(log.contains("does not belong")) << log.messages().join("\n").toStdString();
    EXPECT_FALSE(log.contains("still in use")) << log.messages().join("\n").toStdString();
    EXPECT_EQ(f.table->countEntries(), 7);
}

// A thread holding the database's write lock in a transaction still needs
// the query lock for its statements. A statement of another thread that
// waits for the write lock must not keep the query lock through its wait:
// both would wait until the busy time-out failed the statement (ten seconds,
// "database is locked"), on the same table as on another.
TEST(Table, AStatementWaitingForTheDatabaseLetsTheTransactionHoldingItFinish)
{
    Fixture f;
    std::mutex m;
    std::condition_variable cv;
    bool holding = false;
    bool began = false, committed = false;
    int inTransaction = -1;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        began = f.manager->writeTransaction();
        {
            std::lock_guard<std::mutex> lock(m);
            holding = true;
        }
        cv.notify_all();
        QThread::msleep(300); // the main thread's statement is waiting by now
        inTransaction = f.addRow("in the transaction");
        committed = f.manager->commit();
    }));
    writer->start();
    {
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return holding; }));
    }
    LogCapture log;
    const int waiting = f.addRow("waiting");
    ASSERT_TRUE(writer->wait(30000));
    EXPECT_TRUE(began);
    EXPECT_GT(inTransaction, 0);
    EXPECT_TRUE(committed);
    EXPECT_GT(waiting, 0) << log.messages().join("\n").toStdString();
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT Name FROM Items ORDER BY ID;"), "in the transaction\nwaiting");
}

// Threads sharing tables, each writing in transactions of two tables while
// the others read, add and save: every statement succeeds, every row is
// stored once with its own values.
TEST(Table, ThreadsSharingTablesInTransactionsLoseNothing)
{
    Fixture f;
    auto other = DatabaseManager::makeTable<NamedTable>(f.manager->database(), "Others");
    f.manager->appendTable(other);
    constexpr int kThreads = 4, kRounds = 40;
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                const QString name = QString("t%1-%2").arg(t).arg(i);
                if (t % 2 == 0) {
                    // A pair of rows stored together, as the intake stores a job.
                    if (!f.manager->writeTransaction()) {
                        ++failures;
                        continue;
                    }
                    const int id = f.addRow(name, t, "pair");
                    EntryStructure e = other->structure();
                    e.set("Name", name);
                    e.set("Folder", id);
                    if (id <= 0 || other->add(e) <= 0 || !f.manager->commit()) {
                        ++failures;
                        f.manager->rollback();
                    }
                } else {
                    // A row added on its own, saved with a new value, counted.
                    const int id = f.addRow(name, t);
                    EntryStructure e = f.table->structure();
                    e.set("ID", id);
                    e.set("Name", name);
                    e.set("Folder", t);
                    e.set("Data", "saved");
                    if (id <= 0 || !f.table->save(e) || f.table->countEntries() < 1 || other->countEntries() < 0)
                        ++failures;
                }
            }
        }));
    }
    // Meanwhile a list reads the rows of the same table through its current
    // row, as the job list does while the intake takes the table's columns.
    std::atomic<bool> writing{true};
    std::atomic<int> rowsRead{0};
    std::unique_ptr<QThread> reader(QThread::create([&] {
        while (writing) {
            if (!f.table->selectAllEntries())
                continue;
            while (f.table->next(true, false)) {
                const EntryStructure row = f.table->takeRow();
                if (row.get("Name").toString().startsWith('t'))
                    ++rowsRead;
            }
        }
    }));
    reader->start();
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        ASSERT_TRUE(thread->wait(120000));
    writing = false;
    ASSERT_TRUE(reader->wait(120000));
    EXPECT_GT(rowsRead.load(), 0);
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT COUNT(*), COUNT(DISTINCT Name) FROM Items;"),
              QString("%1|%1").arg(kThreads * kRounds));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT COUNT(*) FROM Items WHERE Data = 'saved' AND Name LIKE 't1-%' OR "
                                     "Data = 'saved' AND Name LIKE 't3-%';"),
              QString::number(kThreads / 2 * kRounds));
    // Each pair's second row points at its first, with the same name.
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT COUNT(*) FROM Others o JOIN Items i ON i.ID = o.Folder AND i.Name = o.Name "
                                     "AND i.Data = 'pair';"),
              QString::number(kThreads / 2 * kRounds));
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT COUNT(*) FROM Others;"), QString::number(kThreads / 2 * kRounds));
}

// ---- connection ---------------------------------------------------------------

// A manager made on a worker thread (the configuration is first read by a
// worker in the settings generator) must not take the name of a connection that
// the main thread has open: that connection would be replaced under it.
TEST(DatabaseManager, AManagerOfAnotherThreadTakesANameOfItsOwn)
{
    const QString path = DbTest::freshPath("threadnames.db3");
    DatabaseManager mainThreads(path);
    QSqlQuery(mainThreads.database()).exec("CREATE TABLE t (v INTEGER)");
    LogCapture log;
    QString workerName;
    bool workerOpen = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        DatabaseManager own(DbTest::freshPath("threadnames-worker.db3"));
        workerName = own.connectionName();
        workerOpen = own.database().isOpen();
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(30000));
    EXPECT_TRUE(workerOpen);
    EXPECT_NE(workerName, mainThreads.connectionName());
    EXPECT_FALSE(log.contains("still in use")) << log.messages().join("\n").toStdString();
    // The main thread's connection is the one it opened, still open and usable.
    EXPECT_TRUE(QSqlDatabase::contains(mainThreads.connectionName()));
    EXPECT_TRUE(mainThreads.database().isOpen());
    QSqlQuery insert(mainThreads.database());
    EXPECT_TRUE(insert.exec("INSERT INTO t VALUES (1)")) << insert.lastError().text().toStdString();
}

TEST(DatabaseManager, ConnectionNamesPragmasAndMoveToTop)
{
    const QString path = DbTest::freshPath("names.db3");
    auto first = std::make_unique<DatabaseManager>(path);
    DatabaseManager second(path);
    const int n1 = first->connectionName().mid(5).toInt();
    EXPECT_EQ(second.connectionName(), "DBASE" + QString::number(n1 + 1));
    const QString firstName = first->connectionName();
    first.reset();
    DatabaseManager third(path);
    EXPECT_EQ(third.connectionName(), firstName);

    DatabaseManager closed(path);
    closed.close();
    LogCapture log;
    EXPECT_EQ(closed.compressablePercent(), 0);
    EXPECT_TRUE(log.contains("database is not open"));
    EXPECT_GE(third.compressablePercent(), 0);
    EXPECT_FALSE(third.getPragmaValue("page_count; DROP TABLE x").isValid());

    Fixture f("move.db3");
    for (int i = 0; i < 4; ++i)
        f.addRow(QString("r%1").arg(i), 7);
    f.addRow("elsewhere", 8);
    f.manager->moveItemToTopOfSubfolder(3, 7, "Items", "Folder", false);
    EXPECT_EQ(DbTest::sqlite(f.path, "SELECT group_concat(SortID) FROM (SELECT SortID FROM Items WHERE Folder=7 ORDER BY ID);"),
              "2,3,1,4");
    log.clear();
    f.manager->moveItemToTopOfSubfolder(5, 7, "Items", "Folder", false);
    EXPECT_TRUE(log.contains("Cannot move item to top of subfolder"));
    EXPECT_TRUE(f.manager->sortedSubfolderEntries(-1, "Items", "Folder", false).empty());
    const auto desc = f.manager->sortedSubfolderEntries(7, "Items", "Folder", true);
    ASSERT_EQ(desc.size(), 4u);
    EXPECT_EQ(desc.front().get("SortID").toInt(), 4);
}

// A file damaged past its first pages (a failing disk) while the program has
// it open: a selection reads the rows sqlite3 reads before its error, and
// then tells that it broke off rather than that the rows ended. Nothing
// built on such a part is reported done: a move to the top of the
// subfolder fails and leaves every place as it was, whether the item is
// among the rows read or not; counts by value give none.
TEST(DatabaseManager, ASelectionBrokenOffPartWayIsAFailureNotTheEndOfTheRows)
{
    Fixture f("damaged.db3");
    const QString filler(3000, QLatin1Char('x')); // a row a page
    for (int i = 0; i < 6; ++i)
        f.addRow(QString("r%1").arg(i), 7, filler);
    const QString sortIds = "SELECT group_concat(ID || ':' || SortID) FROM (SELECT ID, SortID FROM Items "
                            "WHERE ID <= 3 ORDER BY ID);";
    ASSERT_EQ(DbTest::sqlite(f.path, sortIds), "1:1,2:2,3:3");

    struct Case
    {
        const char *what;
        int item;
        bool descending;
    };
    for (const Case &c : {Case{"the item on the damaged page", 6, false},
                          Case{"the item among the rows read", 3, false},
                          Case{"newest first, the item among the rows read", 3, true}}) {
        SCOPED_TRACE(c.what);
        DamagedPage damage(f.path, "Items");
        ASSERT_TRUE(damage.damaged());
        const DamagedPage::Answer oracle = damage.read("SELECT ID FROM Items WHERE Folder = 7;");
        ASSERT_FALSE(oracle.error.isEmpty());
        ASSERT_GE(oracle.rows.size(), 1);
        ASSERT_LT(oracle.rows.size(), 6);

        LogCapture log;
        ASSERT_TRUE(f.table->selectEntries("Folder", 7, WHERE_EQUAL));
        bool complete = true;
        QStringList read;
        for (int id : f.table->getSelectionIds(&complete))
            read << QString::number(id);
        EXPECT_EQ(read, oracle.rows);
        EXPECT_FALSE(complete);
        EXPECT_TRUE(f.table->selectionBrokeOff());
        EXPECT_TRUE(log.contains("failed part way")) << log.lines().join("\n").toStdString();

        EXPECT_FALSE(f.manager->moveItemToTopOfSubfolder(c.item, 7, "Items", "Folder", c.descending));
        QHash<QString, int> counts;
        DatabaseQuery byName;
        byName.countBy("Items", "Name");
        EXPECT_FALSE(f.table->countEntriesBy(byName, counts));
        EXPECT_TRUE(counts.isEmpty());

        ASSERT_TRUE(damage.repair());
        EXPECT_EQ(DbTest::sqlite(f.path, sortIds), "1:1,2:2,3:3");
    }

    // The file sound again: the whole selection, and the move done.
    ASSERT_TRUE(f.table->selectEntries("Folder", 7, WHERE_EQUAL));
    bool complete = false;
    EXPECT_EQ(f.table->getSelectionIds(&complete).size(), 6u);
    EXPECT_TRUE(complete);
    EXPECT_FALSE(f.table->selectionBrokeOff());
    EXPECT_TRUE(f.manager->moveItemToTopOfSubfolder(3, 7, "Items", "Folder", false));
    EXPECT_EQ(DbTest::sqlite(f.path, sortIds), "1:2,2:3,3:1");
}

// Opening and closing each kind of database, with its tables and with a
// statement run from a second thread, never leaves a connection in use.
TEST(DatabaseManager, ClosingReleasesStatementsBeforeConnections)
{
    LogCapture log;
    {
        Fixture f("order.db3");
        f.addRow("one");
        ASSERT_TRUE(f.table->selectAllEntries()); // a statement left open
        QThread *worker = QThread::create([&f] { EXPECT_EQ(f.table->countEntries(), 1); });
        worker->start();
        ASSERT_TRUE(worker->wait(30000));
        delete worker;
        EXPECT_EQ(f.table->countEntries(), 1);
        {
            // A table made on the connection but not kept by the manager.
            auto loose = DatabaseManager::makeTable<NamedTable>(f.manager->database(), "Loose");
            EXPECT_EQ(loose->countEntries(), 0);
        }
        f.manager->close();
        EXPECT_EQ(f.table->countEntries(), -1); // closed: no count, not an empty table
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(log.contains("still in use")) << log.messages().join("\n").toStdString();
}

TEST(DatabaseManager, RepeatedStatementsReuseTheirPreparedForm)
{
    Fixture f("repeat.db3");
    // Many texts in turn, then the first again: each still runs correctly
    // with its own bound values, and a half-read selection never blocks a writer.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(f.addRow(QString("r%1").arg(i), i % 3), i + 1);
    for (int folder = 0; folder < 12; ++folder)
        EXPECT_EQ(f.table->countEntries("Folder", folder % 3, WHERE_EQUAL), folder % 3 == 2 ? 6 : 7);
    ASSERT_TRUE(f.table->selectEntries("Folder", 1, WHERE_EQUAL, true));
    DatabaseManager other(f.path);
    auto otherTable = DatabaseManager::makeTable<NamedTable>(other.database(), "Items");
    other.appendTable(otherTable);
    EXPECT_EQ(f.table->countEntries(), 20); // the selection is set aside here
    EXPECT_GT(otherTable->add(otherTable->structure()), 0);
    EXPECT_EQ(f.table->countEntries(), 21);
}

TEST(DatabaseManager, FailedOpenIsReported)
{
    LogCapture log;
    DatabaseManager bad("/proc/no-such-dir/x.db3");
    EXPECT_FALSE(bad.isOpen());
    EXPECT_TRUE(log.contains("Could not open database"));
}

// ---- list-valued columns ----------------------------------------------------

// Map texts are read without an XML reader when they have the written form;
// every other text must still read as an XML reader reads it.
struct MapText
{
    const char *name;
    QString text;
};

class TableXmlMap : public ::testing::TestWithParam<MapText>
{
};

TEST_P(TableXmlMap, ReadsAsTheXmlReaderDoes)
{
    const QString text = GetParam().text;
    QMap<QString, QString> expected;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("element"))
            expected.insert(reader.attributes().value("key").toString(), reader.attributes().value("val").toString());
    }
    EXPECT_EQ(Table::xmlStringToStringMap(text), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TableXmlMap,
    ::testing::Values(MapText{"Written", Table::stringMapToXmlString({{"a", "1"}, {"width", "24.5"}})},
                      MapText{"Empty", Table::stringMapToXmlString({})},
                      MapText{"Entities", Table::stringMapToXmlString({{"q", "a\"b<c>&d"}, {"n", "x\ny\tz"}})},
                      MapText{"RawNewline", "<map><element key=\"k\" val=\"a\nb\"/></map>"},
                      MapText{"Repeated", "<map><element key=\"k\" val=\"1\"/><element key=\"k\" val=\"2\"/></map>"},
                      MapText{"SingleQuotes", "<map><element key='k' val='v'/></map>"},
                      MapText{"OtherOrder", "<map><element val=\"v\" key=\"k\"/></map>"},
                      MapText{"Declaration", "<?xml version=\"1.0\"?><map><element key=\"k\" val=\"v\"/></map>"},
                      MapText{"Spaces", "<map> <element key=\"k\" val=\"v\" /> </map>"},
                      MapText{"Unicode", Table::stringMapToXmlString({{"name", "\u00e9t\u00e9 \u4e2d"}})},
                      MapText{"Trailing", "<map><element key=\"k\" val=\"v\"/></map><x/>"}),
    [](const ::testing::TestParamInfo<MapText> &info) { return std::string(info.param.name); });

TEST(TableXml, ListCodecs)
{
    EXPECT_EQ(Table::stringListToXmlString({"a", "b"}), "<list><element val=\"a\"/><element val=\"b\"/></list>");
    EXPECT_EQ(Table::stringListToXmlString({}), "<list/>");
    EXPECT_EQ(Table::xmlStringToIntList(Table::intListToXmlString({3, -4})), (QList<int>{3, -4}));
    EXPECT_EQ(Table::xmlStringToIntList("<list><element val=\"x\"/></list>"), (QList<int>{0}));
    EXPECT_EQ(Table::realListToXmlString({0.5, 1234567.0}),
              "<list><element val=\"0.5\"/><element val=\"1.23457e+06\"/></list>");
    EXPECT_EQ(Table::stringMapToXmlString({{"b", "2"}, {"a", "1"}}),
              "<map><element key=\"a\" val=\"1\"/><element key=\"b\" val=\"2\"/></map>");
    EXPECT_EQ(Table::xmlStringToStringMap("42", "Power"), (QMap<QString, QString>{{"Power", "42"}}));
    EXPECT_EQ(Table::xmlStringToStringMap("", "Power"), (QMap<QString, QString>{{"Power", ""}}));
    LogCapture log;
    EXPECT_EQ(Table::xmlStringToStringMap("<map><element key=\"k\" val=\"v\"/><broken"),
              (QMap<QString, QString>{{"k", "v"}}));
    EXPECT_TRUE(log.contains("XML error:"));
    EXPECT_EQ(Table::xmlStringToStringList("<a><b><element val=\"deep\"/></b></a>"), (QList<QString>{"deep"}));

    const QList<QPair<QString, QString>> pairs{{"CO2", "40"}, {"Fiber", "30*"}};
    EXPECT_EQ(Table::xmlStringToStringPairList(Table::stringPairListToXmlString(pairs)), pairs);
    const QList<std::tuple<QString, QString, QString>> triples{{"a", "b", "c"}};
    EXPECT_EQ(Table::xmlStringToStringTripletList(Table::stringTripletListToXmlString(triples)), triples);
    const QList<QMap<QString, QString>> maps{{{"k", "v"}}, {}};
    EXPECT_EQ(Table::xmlStringToStringMapList(Table::stringMapListToXmlString(maps)), maps);

    EXPECT_EQ(Table::transformToXmlString(QTransform::fromTranslate(10, 20)),
              "<transform m11=\"1\" m12=\"0\" m13=\"0\" m21=\"0\" m22=\"1\" m23=\"0\" m31=\"10\" m32=\"20\" m33=\"1\"/>");
    EXPECT_EQ(Table::xmlStringToTransform("<transform/>"), QTransform(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Table::xmlStringToTransform("").isIdentity());

    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString xml = Table::imageListToXmlString({image});
    EXPECT_TRUE(xml.startsWith("<imagelist><image x=\"0\" y=\"0\" width=\"20\" height=\"10\"><![CDATA["));
    const QList<QImage> back = Table::xmlStringToImageList(xml);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().size(), QSize(20, 10));
    const QList<QImage> junk = Table::xmlStringToImageList("<imagelist><image>notbase64</image></imagelist>");
    ASSERT_EQ(junk.size(), 1);
    EXPECT_TRUE(junk.first().isNull());
}

// A connection belongs to the thread that opened it. Closing a database
// while another thread still runs with its own connection to it leaves that
// connection to its thread: no cross-thread use (Qt's warning), and the
// thread lets it go at its next use or when it ends.
TEST(ThreadConnections, ClosingTheBaseLeavesAnotherThreadsConnectionToIt)
{
    const QString path = DbTest::freshPath("threads.db3");
    auto database = std::make_unique<DatabaseManager>(path);
    const QString base = database->connectionName();
    const auto clonesOfBase = [&] {
        int n = 0;
        for (const QString &name : QSqlDatabase::connectionNames())
            n += name.startsWith(base + QLatin1Char('@'));
        return n;
    };
    std::mutex lock;
    std::condition_variable wake;
    bool opened = false, closed = false;
    bool queried = false;
    QThread *worker = QThread::create([&] {
        {
            QSqlQuery query(ThreadConnection::forCurrentThread(database->database()));
            queried = query.exec(QStringLiteral("SELECT 1")) && query.next();
        }
        std::unique_lock<std::mutex> l(lock);
        opened = true;
        wake.notify_all();
        wake.wait_for(l, std::chrono::seconds(30), [&] { return closed; });
    });
    worker->start();
    {
        std::unique_lock<std::mutex> l(lock);
        ASSERT_TRUE(wake.wait_for(l, std::chrono::seconds(30), [&] { return opened; }));
    }
    EXPECT_TRUE(queried);
    EXPECT_EQ(clonesOfBase(), 1);

    LogCapture log;
    database->close();
    EXPECT_FALSE(log.contains("does not belong to the calling thread")) << log.lines().join('\n').toStdString();
    {
        std::lock_guard<std::mutex> l(lock);
        closed = true;
    }
    wake.notify_all();
    ASSERT_TRUE(worker->wait(30000));
    delete worker;
    // The thread let its connection go as it ended.
    EXPECT_EQ(clonesOfBase(), 0);
    EXPECT_FALSE(log.contains("does not belong to the calling thread"));
}
