#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/subfolderstable.h"

#include <QDateTime>
#include "common/qmlmodels/qmldatabasemodel.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/qmlmodels/rowlayout.h"

#include <QBitArray>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace {

EntryStructure columns()
{
    return EntryStructure(QList<EntryColumn>{EntryColumn("ID", "INTEGER", -1), EntryColumn("SortID", "INTEGER", 0),
                                             EntryColumn("Name", "TEXT", "unnamed")});
}

EntryStructure row(int id, int sortId, const QString &name)
{
    EntryStructure e = columns();
    e.set("ID", id);
    e.set("SortID", sortId);
    e.set("Name", name);
    return e;
}

QStringList names(const QmlModel &model)
{
    QStringList n;
    for (int i = 0; i < model.count(); ++i)
        n << model.dataAtIndex(i, "Name").toString();
    return n;
}

QList<int> sortIds(const QmlModel &model)
{
    QList<int> s;
    for (int i = 0; i < model.count(); ++i)
        s << model.dataAtIndex(i, "SortID").toInt();
    return s;
}

} // namespace

TEST(QmlModel, NewModelShowsTheDefaults)
{
    QmlModel model(columns(), nullptr);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.currentIndex(), -1);
    EXPECT_EQ(model.previousIndex(), -1);
    EXPECT_EQ(model.aboveId(), -1);
    EXPECT_EQ(model.belowId(), -1);
    EXPECT_EQ(model.currentItem()->get("Name").toString(), "unnamed");
    const auto roles = model.roleNames();
    EXPECT_EQ(roles.value(256), "Obj");
    EXPECT_EQ(roles.value(257), "ID");
    EXPECT_EQ(roles.value(259), "Name");
    // An invalid index answers from the default item.
    EXPECT_EQ(model.dataAtIndex(4, "Name").toString(), "unnamed");
    EXPECT_EQ(model.idAtIndex(0), -1);
    EXPECT_EQ(model.at(0), nullptr);
}

TEST(QmlModel, SortedInsertion)
{
    QmlModel model(columns(), nullptr);
    EXPECT_EQ(model.addItem(row(1, 20, "b")), 0);
    EXPECT_EQ(model.addItem(row(2, 10, "a")), 0);
    EXPECT_EQ(model.addItem(row(3, 20, "c")), 2); // after the equal value
    model.setSortColumn("SortID", false, false);
    EXPECT_EQ(model.getInsertIndex(QmlStructure::create(row(4, 20, "d")), -1, "SortID", false), 0);
    EXPECT_EQ(model.getInsertIndex(QmlStructure::create(row(4, 20, "d")), 9, "SortID", true), 9);
    // An entry without the sort column goes to the end.
    EXPECT_EQ(model.getInsertIndex(QmlStructure::create(EntryStructure()), -1, "SortID", true), 3);
    EXPECT_EQ(names(model), (QStringList{"a", "b", "c"}));

    // Many rows prepared, announced once.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy populated(&model, &QmlModel::signal_listPopulated);
    const int first = model.prepareAddItem(QmlStructure::create(row(5, 1, "x")), 3);
    model.prepareAddItem(QmlStructure::create(row(6, 2, "y")), 4);
    model.finalizeListAdd(first, 2);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(populated.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
}

TEST(QmlModel, SelectionAndToggling)
{
    QmlModel model(columns(), nullptr);
    for (int i = 1; i <= 3; ++i)
        model.addItem(row(i, i * 10, QString("r%1").arg(i)));
    QSignalSpy changed(&model, &QmlModel::currentIndexChanged);
    model.selectItem(1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.aboveId(), 1);
    EXPECT_EQ(model.belowId(), 3);
    EXPECT_EQ(model.currentItem()->get("Name").toString(), "r2");
    model.selectItem(1); // the same row: nothing to announce
    EXPECT_EQ(changed.count(), 1);
    model.toggleItem(1);
    EXPECT_EQ(model.currentIndex(), -1);
    EXPECT_EQ(model.currentItem()->get("Name").toString(), "unnamed");
    EXPECT_EQ(changed.count(), 2);

    // The current item is a copy: editing it leaves the row alone until saved.
    model.selectItem(0);
    model.currentItem()->set("Name", "edited");
    EXPECT_EQ(model.dataAtIndex(0, "Name").toString(), "r1");
    QSignalSpy saved(&model, &QmlModel::signal_databaseSave);
    ASSERT_TRUE(model.requestDatabaseSave());
    EXPECT_EQ(model.dataAtIndex(0, "Name").toString(), "edited");
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved[0][0].value<EntryStructure>().get("Name").toString(), "edited");
}

TEST(QmlModel, RemovalKeepsASensibleSelection)
{
    QmlModel model(columns(), nullptr);
    for (int i = 1; i <= 3; ++i)
        model.addItem(row(i, i, QString("r%1").arg(i)));
    QSignalSpy removed(&model, &QmlModel::signal_databaseRemove);
    model.selectItem(1);
    ASSERT_TRUE(model.requestDatabaseRemove());
    EXPECT_EQ(removed[0][0].toInt(), 2);
    EXPECT_EQ(model.currentIndex(), 1); // the next row moved up into the place
    EXPECT_EQ(model.currentItem()->get("Name").toString(), "r3");
    ASSERT_TRUE(model.requestDatabaseRemove());
    EXPECT_EQ(model.currentIndex(), 0); // the last row went: the new last row
    ASSERT_TRUE(model.requestDatabaseRemove());
    EXPECT_EQ(model.currentIndex(), -1);
    EXPECT_FALSE(model.doListRemove(0));
}

TEST(QmlModel, MovesExchangeSortIds)
{
    QmlModel model(columns(), nullptr);
    model.addItem(row(1, 10, "first"));
    model.addItem(row(2, 20, "second"));
    model.addItem(row(3, 30, "third"));
    const auto moved = model.doMoveUp(2, 1, 1, true);
    EXPECT_EQ(names(model), (QStringList{"first", "third", "second"}));
    EXPECT_EQ(sortIds(model), (QList<int>{10, 20, 30}));
    EXPECT_EQ(moved.first.get("Name").toString(), "second");
    EXPECT_EQ(moved.second.get("Name").toString(), "third");
    EXPECT_EQ(model.currentIndex(), 1);

    const auto down = model.doMoveDown(0, 1, 2, false);
    EXPECT_EQ(names(model), (QStringList{"third", "second", "first"}));
    EXPECT_EQ(down.first.get("Name").toString(), "third");

    // A move that cannot be made changes nothing and saves nothing: an
    // empty row would otherwise reach the table.
    QSignalSpy saved(&model, &QmlModel::signal_databaseSave);
    model.selectItem(0);
    model.requestMoveUp();
    model.selectItem(2);
    model.requestMoveDown();
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(names(model), (QStringList{"third", "second", "first"}));
    model.requestMoveUp();
    EXPECT_EQ(saved.count(), 2);

    EXPECT_FALSE(model.moveSimple(1, 1));
    const QList<int> before = sortIds(model);
    ASSERT_TRUE(model.moveSimple(0, 1)); // the rows swap, each keeping its SortID
    EXPECT_EQ(sortIds(model), (QList<int>{before[1], before[0], before[2]}));
}

TEST(QmlModel, DataAndSetData)
{
    QmlModel model(columns(), nullptr);
    model.addItem(row(1, 1, "a"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setDataAtIndex(0, "Name", "a"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(model.setDataAtIndex(0, "Name", "b"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(model.setDataAtIndex(0, "Missing", 1));
    EXPECT_FALSE(model.setDataAtIndex(3, "Name", 1));
    EXPECT_FALSE(model.setData(model.index(0), QVariant(), QmlModel::ObjectRole));
    EXPECT_EQ(model.data(model.index(0), 259).toString(), "b");
    EXPECT_EQ(model.data(model.index(0), QmlModel::ObjectRole).value<QObject *>(), model.at(0).get());
    EXPECT_EQ(model.dateFromInt(0, "yyyy"), QDateTime::fromSecsSinceEpoch(0).toLocalTime().toString("yyyy"));
}

TEST(QmlModel, DatesAreWrittenInTheDefaultLocale)
{
    // The program's default locale gives the date format; its month names must follow it too.
    const QLocale before;
    const struct { QLocale::Language language; const char *march; } cases[] = {
        {QLocale::German, "März"}, {QLocale::French, "mars"}, {QLocale::Russian, "марта"}, {QLocale::English, "March"}};
    QmlModel model(columns(), nullptr);
    const int midMarch = int(QDateTime(QDate(2026, 3, 15), QTime(12, 0)).toSecsSinceEpoch());
    for (const auto &c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_TRUE(model.dateFromInt(midMarch, "d MMMM yyyy").contains(QString::fromUtf8(c.march)))
            << model.dateFromInt(midMarch, "d MMMM yyyy").toStdString();
    }
    QLocale::setDefault(before);
}

namespace {

// Name, value, type and set flag of every column.
void expectSameRow(const EntryStructure &actual, const EntryStructure &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected.at(i).name.toStdString());
        EXPECT_EQ(actual.at(i).name, expected.at(i).name);
        EXPECT_EQ(actual.at(i).value, expected.at(i).value);
        EXPECT_EQ(actual.at(i).valueSet, expected.at(i).valueSet);
        EXPECT_EQ(actual.at(i).type(), expected.at(i).type());
        EXPECT_EQ(actual.at(i).defaultValue(), expected.at(i).defaultValue());
    }
}

} // namespace

// A list row that holds only its values over the list's shared layout answers
// and changes as the row that holds its own columns does (the row it was
// packed from is the oracle), and becomes such a row when its columns change.
TEST(QmlStructure, PackedRowsBehaveAsTheRowsTheyWerePackedFrom)
{
    // "Name" twice: look-ups find the first, trailing look-ups the last.
    EntryStructure declared(QList<EntryColumn>{EntryColumn("ID", "INTEGER", -1), EntryColumn("Name", "TEXT", "unnamed"),
                                               EntryColumn("Size", "NUM", 3), EntryColumn("Name", "TEXT", "list"),
                                               EntryColumn("Selected", "NUM", false)});
    const auto layout = std::make_shared<const RowLayout>(declared);
    EntryStructure full = declared;
    full[0].value = 7;
    full[0].valueSet = true;
    full[1].value = QString("job");
    full[1].valueSet = true;
    full[3].value = QString("folder");
    const auto packedOf = [&](const EntryStructure &from) {
        QVector<QVariant> values;
        QBitArray set(from.size());
        for (int i = 0; i < from.size(); ++i) {
            values.append(from.at(i).value);
            set.setBit(i, from.at(i).valueSet);
        }
        return QmlStructure::create(layout, std::move(values), std::move(set));
    };

    const auto packed = packedOf(full);
    const auto own = QmlStructure::create(full);
    ASSERT_TRUE(packed->isPacked());
    EXPECT_FALSE(own->isPacked());
    const auto same = [&] {
        expectSameRow(packed->entries(), own->entries());
        EXPECT_EQ(packed->columnCount(), own->columnCount());
        EXPECT_EQ(packed->id(), own->id());
        for (const char *name : {"ID", "Name", "Size", "Selected", "Missing"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(packed->get(name), own->get(name));
            EXPECT_EQ(packed->getTrailing(name), own->getTrailing(name));
            EXPECT_EQ(packed->has(name), own->has(name));
        }
    };
    same();
    EXPECT_EQ(packed->get("Name").toString(), "job");
    EXPECT_EQ(packed->getTrailing("Name").toString(), "folder");

    // Writes keep the row packed.
    for (const auto &row : {packed, own}) {
        EXPECT_TRUE(row->set("Size", 12));
        EXPECT_FALSE(row->set("Missing", 1));
        row->setTrailing({{"Name", QString("other folder")}, {"Selected", true}, {"Missing", 2}});
        EXPECT_FALSE(row->appendMissing({EntryColumn("Selected", "NUM", false)}));
    }
    EXPECT_TRUE(packed->isPacked());
    same();

    // Column changes give the row columns of its own, values and flags kept.
    EXPECT_TRUE(packed->appendMissing({EntryColumn("Thumbnail", "TEXT", QString())}));
    EXPECT_TRUE(own->appendMissing({EntryColumn("Thumbnail", "TEXT", QString())}));
    EXPECT_FALSE(packed->isPacked());
    same();
    const auto steps = std::initializer_list<std::function<void(QmlStructure &)>>{
        [](QmlStructure &row) { row.removeColumn("Size"); },
        [](QmlStructure &row) { row.appendColumn(EntryColumn("Extra", "NUM", 1)); },
        [](QmlStructure &row) { row.copyValues(EntryStructure{EntryColumn("ID", "INTEGER", 9)}, false); },
        [](QmlStructure &row) { row.setToDefaults(); },
        [](QmlStructure &row) { row.setAllNull(); },
    };
    for (const auto &step : steps) {
        const auto fresh = packedOf(full);
        const auto reference = QmlStructure::create(full);
        step(*fresh);
        step(*reference);
        EXPECT_FALSE(fresh->isPacked());
        expectSameRow(fresh->entries(), reference->entries());
    }
    // A whole row written over a packed one replaces it.
    const auto replaced = packedOf(full);
    replaced->setEntry(row(3, 4, "set"));
    EXPECT_FALSE(replaced->isPacked());
    expectSameRow(replaced->entries(), row(3, 4, "set"));
    // Values that do not fit the layout never make a packed row.
    const auto misfit = QmlStructure::create(layout, QVector<QVariant>{1, 2}, QBitArray(2, true));
    EXPECT_FALSE(misfit->isPacked());
    EXPECT_EQ(misfit->columnCount(), layout->size());
    EXPECT_EQ(misfit->get("ID").toInt(), 1);
    EXPECT_EQ(misfit->get("Size").toInt(), 3);
}

// Columns whose value every row of a list shares are read from the layout;
// a row that writes one gets columns of its own, as a row holding all its
// columns (the oracle) reads after the same write.
TEST(QmlStructure, SharedColumnsAreReadFromTheLayoutUntilARowWritesOne)
{
    EntryStructure declared(QList<EntryColumn>{EntryColumn("ID", "INTEGER", -1), EntryColumn("Default_power", "TEXT", QString()),
                                               EntryColumn("Name", "TEXT", "unnamed"),
                                               EntryColumn("Default_speed", "TEXT", QString("50")),
                                               EntryColumn("Size", "NUM", 3)});
    declared[3].valueSet = true;
    QBitArray shared(declared.size());
    shared.setBit(1);
    shared.setBit(3);
    const auto layout = std::make_shared<const RowLayout>(declared, shared);
    ASSERT_EQ(layout->slotCount(), 3);
    EXPECT_EQ(layout->slotOf(2), 1);
    EXPECT_EQ(layout->slotOf(3), -1);
    EXPECT_EQ(layout->columnOfSlot(2), 4);
    // The held values: ID and Name set, Size left at its default.
    EntryStructure full = declared;
    full[0].value = 7;
    full[0].valueSet = true;
    full[2].value = QString("job");
    full[2].valueSet = true;
    QBitArray heldSet(3);
    heldSet.setBit(0);
    heldSet.setBit(1);
    const auto packedOf = [&] {
        return QmlStructure::create(layout, QVector<QVariant>{7, QString("job"), 3}, QBitArray(heldSet));
    };

    const auto same = [](const QmlRow &packed, const QmlRow &own) {
        expectSameRow(packed->entries(), own->entries());
        EXPECT_EQ(packed->columnCount(), own->columnCount());
        EXPECT_EQ(packed->id(), own->id());
        for (const char *name : {"ID", "Default_power", "Name", "Default_speed", "Size", "Missing"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(packed->get(name), own->get(name));
            EXPECT_EQ(packed->getTrailing(name), own->getTrailing(name));
            EXPECT_EQ(packed->has(name), own->has(name));
        }
    };
    const auto packed = packedOf();
    const auto own = QmlStructure::create(full);
    ASSERT_TRUE(packed->isPacked());
    same(packed, own);
    EXPECT_EQ(packed->get("Default_speed").toString(), "50");

    // Writes to held columns keep the row packed.
    for (const auto &row : {packed, own}) {
        EXPECT_TRUE(row->set("Size", 12));
        row->setTrailing({{"Name", QString("other")}, {"Missing", 2}});
    }
    EXPECT_TRUE(packed->isPacked());
    same(packed, own);

    // A write to a shared column, by name or trailing, is the row's own.
    const auto steps = std::initializer_list<std::function<void(QmlStructure &)>>{
        [](QmlStructure &row) { EXPECT_TRUE(row.set("Default_power", QString("80"))); },
        [](QmlStructure &row) { row.setTrailing({{"Size", 5}, {"Default_speed", QString("20")}}); },
    };
    for (const auto &step : steps) {
        const auto fresh = packedOf();
        const auto reference = QmlStructure::create(full);
        step(*fresh);
        step(*reference);
        EXPECT_FALSE(fresh->isPacked());
        same(fresh, reference);
        EXPECT_TRUE(packedOf()->isPacked()); // the layout's shared values are untouched
        same(packedOf(), QmlStructure::create(full));
    }

    // A value for every column, shared ones included, makes a row of its own
    // with those values.
    const auto wide = QmlStructure::create(layout, QVector<QVariant>{1, QVariant(), QString("x"), QVariant(), 4},
                                           QBitArray(5, true));
    EXPECT_FALSE(wide->isPacked());
    EXPECT_FALSE(wide->get("Default_speed").isValid());
    EXPECT_TRUE(wide->entries().at(3).valueSet);
    EXPECT_EQ(wide->get("Size").toInt(), 4);
}

// A list row reads its job-wide settings from the map text it holds until
// it writes one of them or that text; from then on it holds them itself,
// with the values its map gave as read, and its own value wins over the map.
TEST(QmlStructure, MapColumnsAreReadFromTheRowsMapUntilTheRowWritesOne)
{
    EntryStructure declared(QList<EntryColumn>{
        EntryColumn("ID", "INTEGER", -1), EntryColumn("GlobalSettings", "BLOB", QString()),
        EntryColumn("Global_width", "TEXT", QString()), EntryColumn("Default_speed", "TEXT", QString("50")),
        EntryColumn("Global_copies", "TEXT", QString()), EntryColumn("Name", "TEXT", "unnamed")});
    declared[3].valueSet = true;
    QBitArray shared(declared.size());
    shared.setBit(3);
    RowLayout::MapColumns map;
    map.source = 1;
    map.columns = {2, 4};
    map.keys = QStringList{"width", "copies"};
    const auto layout = std::make_shared<const RowLayout>(declared, shared, map);
    ASSERT_EQ(layout->slotCount(), 3); // ID, the map text, Name
    ASSERT_EQ(layout->mapColumnCount(), 2);
    EXPECT_EQ(layout->mapSource(), 1);
    EXPECT_FALSE(layout->isHeld(2));
    EXPECT_FALSE(layout->isHeld(3));
    EXPECT_TRUE(layout->isHeld(5));
    EXPECT_EQ(layout->columnOfSlot(2), 5);

    // A plain map, one that needs the XML reader (an escaped value), and
    // text that is no map.
    const QString plain = Table::stringMapToXmlString({{"width", "24.5"}, {"other", "x"}});
    const QString escaped = Table::stringMapToXmlString({{"copies", "3 & \"4\""}});
    const auto packedOf = [&](const QString &text) {
        QBitArray held(3);
        held.setBit(0);
        held.setBit(1);
        held.setBit(2);
        return QmlStructure::create(layout, QVector<QVariant>{7, text, QString("job")}, std::move(held));
    };
    // The same row as one of its own, its map columns filled from the map.
    const auto ownOf = [&](const QString &text) {
        EntryStructure full = declared;
        full.set("ID", 7);
        full.set("GlobalSettings", text);
        full.set("Name", QString("job"));
        const QMap<QString, QString> values = Table::xmlStringToStringMap(text);
        for (const char *key : {"width", "copies"}) {
            if (values.contains(key))
                full.set(QString("Global_") + key, values.value(key));
        }
        return QmlStructure::create(full);
    };
    const auto same = [](const QmlRow &packed, const QmlRow &own) {
        expectSameRow(packed->entries(), own->entries());
        for (const char *name : {"ID", "GlobalSettings", "Global_width", "Default_speed", "Global_copies", "Name"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(packed->get(name), own->get(name));
            EXPECT_EQ(packed->getTrailing(name), own->getTrailing(name));
        }
    };
    for (const QString &text : {plain, escaped, QString("plain words"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        const auto packed = packedOf(text);
        same(packed, ownOf(text));
        EXPECT_TRUE(packed->isPacked());
    }
    EXPECT_EQ(packedOf(plain)->get("Global_width").toString(), "24.5");
    EXPECT_FALSE(packedOf(plain)->entries().at(4).valueSet); // a key the map lacks is not set
    EXPECT_EQ(packedOf(escaped)->get("Global_copies").toString(), "3 & \"4\"");
    EXPECT_EQ(packedOf(escaped)->get("Global_width").toString(), QString());

    // Writes: a map column by name or trailing, the map text itself (the
    // map columns keep what the map gave as read), and a shared column
    // after a map column (the row becomes its own with its own value).
    const auto steps = std::initializer_list<std::pair<bool, std::function<void(QmlStructure &)>>>{
        {true, [](QmlStructure &row) { EXPECT_TRUE(row.set("Global_copies", QString("9"))); }},
        {true, [](QmlStructure &row) { row.setTrailing({{"Global_width", QString("30")}, {"Name", QString("n")}}); }},
        {true,
         [](QmlStructure &row) {
             EXPECT_TRUE(row.set("GlobalSettings", Table::stringMapToXmlString({{"width", "1"}, {"copies", "1"}})));
         }},
        {false,
         [](QmlStructure &row) {
             EXPECT_TRUE(row.set("Global_copies", QString("9")));
             EXPECT_TRUE(row.set("Default_speed", QString("20")));
         }},
    };
    for (const auto &step : steps) {
        for (const QString &text : {plain, escaped}) {
            const auto fresh = packedOf(text);
            const auto reference = ownOf(text);
            step.second(*fresh);
            step.second(*reference);
            EXPECT_EQ(fresh->isPacked(), step.first);
            same(fresh, reference);
            same(packedOf(text), ownOf(text)); // the layout is untouched
        }
    }
    const auto written = packedOf(plain);
    written->set("Global_copies", QString("9"));
    EXPECT_EQ(written->get("Global_copies").toString(), "9");
    EXPECT_TRUE(written->entries().at(4).valueSet);
    EXPECT_EQ(written->get("Global_width").toString(), "24.5");
    written->set("GlobalSettings", QString());
    EXPECT_EQ(written->get("Global_width").toString(), "24.5");
}

TEST(QmlDatabaseModel, AddWritesTheRowAndTakesItsId)
{
    QmlDatabaseModel model;
    model.setTable("JobSubfolders", "Name");
    model.setupDefaultItem(DBMain::inst().table("JobSubfolders"), true);
    model.currentItem()->copyFrom(model.defaultItem());
    model.currentItem()->set("Name", "Box");
    QSignalSpy nameChanged(&model, &QmlDatabaseModel::indexChanged_);
    ASSERT_TRUE(model.requestDatabaseAdd());
    const int id = model.currentItem()->get("ID").toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(model.currentItem()->get("SortID").toInt(), id);
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(model.currentIndex(), 0);
    EXPECT_EQ(model.name(), "Box");
    EXPECT_GE(nameChanged.count(), 1);
    auto table = DBMain::inst().jobSubfoldersTable();
    ASSERT_TRUE(table->selectFirst("ID", id, WHERE_EQUAL));
    EXPECT_EQ(table->get("Name").toString(), "Box");

    // Save and remove reach the table through the connections.
    model.currentItem()->set("Name", "Crate");
    ASSERT_TRUE(model.requestDatabaseSave());
    ASSERT_TRUE(table->selectFirst("ID", id, WHERE_EQUAL));
    EXPECT_EQ(table->get("Name").toString(), "Crate");
    ASSERT_TRUE(model.requestDatabaseRemove());
    EXPECT_FALSE(table->selectFirst("ID", id, WHERE_EQUAL));

    // A failed insert (a table the database does not have) leaves the list alone.
    QmlDatabaseModel broken;
    broken.setupDefaultItem(columns(), true);
    broken.currentItem()->copyFrom(broken.defaultItem());
    broken.setTable("NoSuchTable", "Name");
    EXPECT_FALSE(broken.requestDatabaseAdd());
    EXPECT_EQ(broken.count(), 0);
    EXPECT_EQ(broken.currentItem()->get("ID").toInt(), -1);
    EXPECT_EQ(broken.currentItem()->get("SortID").toInt(), -1);
}

namespace {

struct ReadAgainCase
{
    const char *name;
    QList<int> before;
    QList<int> after;
};

// What a view holds of a model: the names of the rows as it was told of
// them, each read when it was told.
class MirroredRows
{
public:
    explicit MirroredRows(QmlModel &model) : m_model(model)
    {
        for (int i = 0; i < model.rowCount(); ++i)
            m_names << nameAt(i);
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            for (int i = first; i <= last; ++i)
                m_names.insert(i, nameAt(i));
            inserted += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            m_names.erase(m_names.begin() + first, m_names.begin() + last + 1);
            removed += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &from, const QModelIndex &to) {
                             for (int i = from.row(); i <= to.row(); ++i)
                                 m_names[i] = nameAt(i);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    const QStringList &names() const { return m_names; }
    int inserted = 0, removed = 0, resets = 0;

private:
    QString nameAt(int row) const
    {
        return m_model.data(m_model.index(row), QmlModel::ObjectRole + 3).toString();
    }
    QmlModel &m_model;
    QStringList m_names;
};

// The longest common subsequence of two lists, by the textbook table.
int commonRun(const QList<int> &a, const QList<int> &b)
{
    std::vector<std::vector<int>> t(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (int i = 1; i <= a.size(); ++i)
        for (int j = 1; j <= b.size(); ++j)
            t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    return t[a.size()][b.size()];
}

class QmlModelReadAgain : public ::testing::TestWithParam<ReadAgainCase>
{
};

} // namespace

// A list cleared and filled anew inside a read: its views, checked by Qt's
// own model tester, see no reset, only the rows that went and came, read
// as they are at each notice; what they hold then is the list as read, and
// as many rows stayed as the two lists have in common in order.
TEST_P(QmlModelReadAgain, ViewsAreToldOnlyWhatChanged)
{
    const ReadAgainCase c = GetParam();
    QmlModel model(columns(), nullptr);
    model.roleNames();
    for (int id : c.before)
        model.addItem(row(id, id, QStringLiteral("before %1").arg(id)), model.count());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    MirroredRows view(model);

    model.beginReadAgain();
    model.beginReadAgain();
    model.clear(true);
    for (int id : c.after)
        model.addItem(row(id, id, QStringLiteral("after %1").arg(id)), model.count());
    model.endReadAgain();
    EXPECT_EQ(model.rowCount(), c.before.size()) << "the views were shown the rows read before the read ended";
    EXPECT_EQ(view.inserted + view.removed, 0);
    model.endReadAgain();

    QStringList wanted;
    for (int id : c.after)
        wanted << QStringLiteral("after %1").arg(id);
    EXPECT_EQ(view.names(), wanted);
    EXPECT_EQ(names(model), wanted);
    EXPECT_EQ(view.resets, 0);
    const int kept = commonRun(c.before, c.after);
    EXPECT_EQ(view.removed, c.before.size() - kept);
    EXPECT_EQ(view.inserted, c.after.size() - kept);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, QmlModelReadAgain,
    ::testing::Values(ReadAgainCase{"FromEmpty", {}, {1, 2, 3}}, ReadAgainCase{"ToEmpty", {1, 2, 3}, {}},
                      ReadAgainCase{"Same", {1, 2, 3}, {1, 2, 3}},
                      ReadAgainCase{"ArrivedBelow", {1, 2, 3}, {1, 2, 3, 4, 5}},
                      ReadAgainCase{"ArrivedAbove", {1, 2, 3}, {5, 4, 1, 2, 3}},
                      ReadAgainCase{"MovedToTheTop", {1, 2, 3, 4, 5}, {4, 1, 2, 3, 5}},
                      ReadAgainCase{"Reversed", {1, 2, 3, 4}, {4, 3, 2, 1}},
                      ReadAgainCase{"Mixed", {1, 2, 3, 4, 5, 6}, {7, 2, 6, 3, 8, 5, 1}},
                      ReadAgainCase{"OtherRows", {1, 2, 3}, {4, 5}},
                      ReadAgainCase{"KeysTwice", {1, 1, 2}, {1, 2, 1, 1}}),
    [](const ::testing::TestParamInfo<ReadAgainCase> &info) { return std::string(info.param.name); });

// The views follow the current row by its place as they are told of rows
// above it; they are told of another current row only once a read has
// ended, and only when it is another row.
TEST(QmlModelReadAgain, ViewsAreToldOfTheCurrentRowOnlyWhenItIsAnother)
{
    QmlModel model(columns(), nullptr);
    for (int id : {1, 2, 3})
        model.addItem(row(id, id, QStringLiteral("row %1").arg(id)), model.count());
    model.setCurrentIndex(1, true, false);
    QSignalSpy told(&model, &QmlModel::chosenRowChanged);
    const auto readAgain = [&](const QList<int> &ids, int chosenId) {
        model.beginReadAgain();
        model.clear(true);
        for (int id : ids)
            model.addItem(row(id, id, QStringLiteral("row %1").arg(id)), model.count());
        model.setCurrentIndex(int(ids.indexOf(chosenId)), true, false);
        model.endReadAgain();
    };
    readAgain({5, 4, 1, 2, 3}, 2);
    EXPECT_EQ(model.property("chosenIndex").toInt(), 3);
    EXPECT_EQ(told.count(), 0) << "the same row chosen was told as another";
    readAgain({5, 4, 1, 2, 3}, 3);
    EXPECT_EQ(told.count(), 1);
    model.setCurrentIndex(0, true, false);
    EXPECT_EQ(told.count(), 2);
}
