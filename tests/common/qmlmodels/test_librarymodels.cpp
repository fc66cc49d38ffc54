#include "librarysupport.h"

#include "common/print-generation/settingkeys.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/qmlmodels/databasesaveworker.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/modeltypes.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/xmlmodelhatching.h"
#include "common/database/settingstable.h"

#include <QDateTime>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTransform>
#include <QSqlDriver>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>

#include <sys/resource.h>
#include <unistd.h>
#include <QThreadPool>
#include <QUuid>

#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace LibraryTest;

namespace {

class Library : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { LibraryTest::sharedLibraryEngine(); }

    ListManager *lists() { return ListManager::inst(); }
    QmlJobModel *jobs() { return lists()->jobsModel(); }
    QmlJobFolderModel *folders() { return lists()->jobFolderModel(); }

    // Chooses a folder as the operator does: the group rows are built, the
    // folder's own group is selected and its items listed.
    void openFolder(int folderId) { openJobFolder(folderId); }

    // A folder of two groups, one job "<p>x" in "Left" and "<p>1" to "<p>3"
    // in "Right", opened and searched for p so that both groups' rows show
    // together; the id of "Right".
    int openTwoGroups(const QString &p)
    {
        const int folder = addFolder(unique("Across " + p));
        const int left = addSubfolder(folder, "Left");
        const int right = addSubfolder(folder, "Right");
        addJob(p + "x", folder, left);
        for (int i = 1; i <= 3; ++i)
            addJob(p + QString::number(i), folder, right);
        openFolder(folder);
        jobs()->setSearchText(p);
        return right;
    }

    int headingIndex(const QString &name) { return LibraryTest::headingIndex(*jobs(), name); }
    int itemIndex(const QString &name) { return LibraryTest::itemIndex(*jobs(), name); }

    void openGroup(const QString &name)
    {
        const int index = headingIndex(name);
        ASSERT_GE(index, 0) << name.toStdString();
        jobs()->selectItem(index);
    }

    QString namesBySortId(const QString &condition)
    {
        return sqlite("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Jobs WHERE " + condition +
                      " ORDER BY CAST(SortID AS INTEGER));");
    }
};

// The statements the program's job database runs while it lives, as SQLite
// runs them (their values in place).
class StatementLog
{
public:
    StatementLog()
    {
        const QVariant handle = DBMain::inst().database().driver()->handle();
        m_db = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.constData()) : nullptr;
        if (m_db)
            sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::take, this);
    }
    ~StatementLog()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    bool tracing() const { return m_db != nullptr; }
    const QStringList &all() const { return m_statements; }
    // Each distinct selection once.
    QStringList selections() const
    {
        QStringList result;
        for (const QString &s : m_statements) {
            if (s.startsWith("SELECT", Qt::CaseInsensitive) && !result.contains(s))
                result << s;
        }
        return result;
    }

private:
    static int take(unsigned, void *self, void *statement, void *)
    {
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql)
            static_cast<StatementLog *>(self)->m_statements << QString::fromUtf8(sql);
        sqlite3_free(sql);
        return 0;
    }

    sqlite3 *m_db = nullptr;
    QStringList m_statements;
};

} // namespace

TEST_F(Library, OpeningAFolderReadsNeitherTheWholeJobNorTheWholeSettingsTable)
{
    // Jobs of other folders around the folder, as in a used database.
    const int other = addFolder(unique("Other"));
    for (int i = 0; i < 5; ++i)
        addJob(QString("other %1").arg(i), other, 0);
    const QString folderName = unique("Indexed");
    const int folder = addFolder(folderName);
    const int a = addSubfolder(folder, "A");
    addSubfolder(folder, "B");
    addJob("top", folder, 0);
    addJob("in a", folder, a);

    StatementLog log;
    ASSERT_TRUE(log.tracing());
    openFolder(folder);
    // One statement counts the items of all the folder's groups.
    EXPECT_EQ(log.all().filter("count(", Qt::CaseInsensitive).size(), 1) << log.all().join("\n").toStdString();
    openGroup("A");
    ASSERT_EQ(itemNames(*jobs()), QStringList{"in a"});
    const QStringList statements = log.selections();
    ASSERT_FALSE(statements.isEmpty());
    for (const QString &statement : statements) {
        SCOPED_TRACE(statement.toStdString());
        // The plan as the sqlite3 tool makes it for the same statement.
        const QString plan = sqlite("EXPLAIN QUERY PLAN " + statement);
        ASSERT_TRUE(plan.contains("QUERY PLAN"));
        EXPECT_FALSE(plan.contains(QRegularExpression("SCAN (TABLE )?(Jobs|Settings)\\b"))) << plan.toStdString();
    }
}

TEST_F(Library, AFolderNumberStoredAsTextStillFindsItsJobs)
{
    // Older files and outside writers may keep the folder of a job as text.
    const QString folderName = unique("Texts");
    const int folder = addFolder(folderName);
    const int sub = addSubfolder(folder, "Sub");
    const int asText = addJob("as text", folder, 0);
    addJob("as number", folder, 0);
    const int subAsText = addJob("sub as text", folder, sub);
    sqlite(QString("UPDATE Jobs SET FolderID='%1' WHERE ID IN (%2, %3); UPDATE Jobs SET SubFolderID='%4' WHERE ID=%3;")
               .arg(folder)
               .arg(asText)
               .arg(subAsText)
               .arg(sub));
    ASSERT_EQ(sqlite(QString("SELECT typeof(FolderID) FROM Jobs WHERE ID=%1").arg(asText)), "text");

    openFolder(folder);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex(folderName), "ItemCount").toInt(), 2);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex("Sub"), "ItemCount").toInt(), 1);
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"as text", "as number"}));
    openGroup("Sub");
    EXPECT_EQ(itemNames(*jobs()), QStringList{"sub as text"});
    // The view of all folders counts the folder's jobs in either form.
    folders()->selectItem(0);
    ASSERT_EQ(folders()->dataAtIndex(0, "ID").toInt(), -1);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex(folderName), "ItemCount").toInt(), 3);
}

TEST_F(Library, FolderShowsItsGroupsCountsAndItems)
{
    const QString folderName = unique("Signs");
    const int folder = addFolder(folderName);
    const int a = addSubfolder(folder, "Acrylic");
    addSubfolder(folder, "Birch");
    addJob("loose", folder, 0);
    addJob("a1", folder, a);
    addJob("a2", folder, a);

    openFolder(folder);
    EXPECT_EQ(headingNames(*jobs()), (QStringList{folderName, "Acrylic", "Birch"}));
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex(folderName), "ItemCount").toInt(), 1);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex("Acrylic"), "ItemCount").toInt(), 2);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex("Birch"), "ItemCount").toInt(), 0);
    EXPECT_EQ(itemNames(*jobs()), QStringList{"loose"});
    EXPECT_TRUE(jobs()->hasListItems());

    openGroup("Acrylic");
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"a1", "a2"}));
    EXPECT_EQ(jobs()->currentSubfolderName(), "Acrylic");
    // A job row is the job joined with its own settings row.
    const int row = itemIndex("a1");
    EXPECT_EQ(jobs()->dataAtIndex(row, "Settings_Name").toString(), "a1");
    EXPECT_EQ(jobs()->dataAtIndex(row, "Settings_ID").toInt(), jobs()->dataAtIndex(row, "SettingsID").toInt());
    // The all-folders view heads the jobs by folder.
    lists()->populateJobFolderList(folders(), -1, true);
    EXPECT_EQ(folders()->currentIndex(), 2); // the uncategorized row
    EXPECT_EQ(folders()->dataAtIndex(0, "ID").toInt(), -1);
    EXPECT_EQ(folders()->dataAtIndex(1, "ID").toInt(), -2);
}

TEST_F(Library, AJobRowIsItsStoredJobAndSettingsRowsWithTheListColumns)
{
    const int folder = addFolder(unique("Rows"));
    const int sub = addSubfolder(folder, "Joined");
    const int kept = addJob("kept", folder, sub, 1700000000, "a note");
    const int orphan = addJob("orphan", folder, sub);
    const int settingsId = sqliteInt(QString("SELECT SettingsID FROM Jobs WHERE ID=%1").arg(kept));
    sqlite(QString("UPDATE Settings SET GlobalSettings='%1' WHERE ID=%2")
               .arg(Table::stringMapToXmlString({{"width", "24.5"}, {"foreign", "x"}}))
               .arg(settingsId));
    // A second job on the same settings row, and one whose settings row is gone.
    const int twin = addJob("twin", folder, sub);
    sqlite(QString("UPDATE Jobs SET SettingsID=%1 WHERE ID=%2").arg(settingsId).arg(twin));
    sqlite(QString("DELETE FROM Settings WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%1)").arg(orphan));

    openFolder(folder);
    openGroup("Joined");
    ASSERT_EQ(itemNames(*jobs()), (QStringList{"kept", "orphan", "twin"}));
    const EntryStructure jobColumns = DBMain::inst().table("Jobs")->structure();
    const EntryStructure settingsColumns = DBMain::inst().table("Settings")->unpackStructure();
    QStringList expected;
    for (const EntryColumn &c : jobColumns)
        expected << c.name;
    for (const EntryColumn &c : settingsColumns)
        expected << (c.name.startsWith("Global_") || c.name.startsWith("Default_") ? c.name : "Settings_" + c.name);
    expected << QmlJobMaterialModel::listColumns();
    for (const QString &name : {QString("kept"), QString("twin"), QString("orphan")}) {
        SCOPED_TRACE(name.toStdString());
        // Each row holds only its values, over the one layout of the list
        // (a job whose settings row is gone holds empty values even where
        // the other rows share theirs: it is a row of its own).
        EXPECT_EQ(jobs()->at(itemIndex(name))->isPacked(), name != "orphan");
        const EntryStructure row = jobs()->at(itemIndex(name))->entries();
        QStringList names;
        for (const EntryColumn &c : row)
            names << c.name;
        EXPECT_EQ(names, expected);
        const int id = row.get("ID").toInt();
        // Every stored value as the sqlite3 tool reads it.
        for (const EntryColumn &c : jobColumns)
            EXPECT_EQ(row.get(c.name).toString(), sqlite(QString("SELECT %1 FROM Jobs WHERE ID=%2").arg(c.name).arg(id)))
                << c.name.toStdString();
        const int settings = row.get("SettingsID").toInt();
        for (const EntryColumn &c : settingsColumns) {
            if (c.name.startsWith("Global_") || c.name.startsWith("Default_"))
                continue;
            const QVariant value = row.get("Settings_" + c.name);
            if (name == "orphan")
                EXPECT_FALSE(value.isValid()) << c.name.toStdString(); // never another job's settings
            else
                EXPECT_EQ(value.toString(),
                          sqlite(QString("SELECT %1 FROM Settings WHERE ID=%2").arg(c.name).arg(settings)))
                    << c.name.toStdString();
        }
        EXPECT_EQ(row.get("Global_width").toString(), name == "orphan" ? QString() : QString("24.5"));
        EXPECT_FALSE(row.has("Global_foreign"));
        // The working columns as the settings table unpacks the job's own
        // settings row (all empty and set for a job without one).
        const auto settingsTable = DBMain::inst().table("Settings");
        ASSERT_EQ(settingsTable->selectFirst("ID", settings, WHERE_EQUAL), name != "orphan");
        int working = 0;
        for (const EntryColumn &c : settingsTable->unpackStructure()) {
            if (!c.name.startsWith("Global_") && !c.name.startsWith("Default_"))
                continue;
            SCOPED_TRACE(c.name.toStdString());
            ++working;
            const EntryColumn *listed = row.column(c.name);
            ASSERT_NE(listed, nullptr);
            EXPECT_EQ(listed->value, name == "orphan" ? QVariant() : c.value);
            EXPECT_EQ(listed->valueSet, name == "orphan" ? true : c.valueSet);
        }
        EXPECT_GT(working, 40);
        EXPECT_EQ(row.get("FolderItem").toBool(), false);
    }

    // The list of uncategorized jobs reads and joins its rows the same way.
    const QString loose = unique("loose");
    const int looseId = addJob(loose, 0, 0, 1700000000, "loose note");
    sqlite(QString("UPDATE Settings SET GlobalSettings='%1' WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%2)")
               .arg(Table::stringMapToXmlString({{"width", "3"}}))
               .arg(looseId));
    lists()->populateUncatJobList();
    QmlJobModel *uncat = lists()->uncatModel();
    int at = -1;
    for (int i = 0; i < uncat->count() && at < 0; ++i)
        at = uncat->dataAtIndex(i, "Name").toString() == loose ? i : -1;
    ASSERT_GE(at, 0);
    EXPECT_TRUE(uncat->at(at)->isPacked());
    const EntryStructure row = uncat->at(at)->entries();
    QStringList names;
    for (const EntryColumn &c : row)
        names << c.name;
    EXPECT_EQ(names, expected);
    EXPECT_EQ(row.get("ID").toInt(), looseId);
    EXPECT_EQ(row.get("Notes").toString(), "loose note");
    EXPECT_EQ(row.get("Settings_Name").toString(), loose);
    EXPECT_EQ(row.get("Settings_ProcessSettings").toString(), "<list/>");
    EXPECT_EQ(row.get("Global_width").toString(), "3");
}

// The job-wide settings each row shows are its own settings row's, read from
// its stored map; an edit of one is the row's own, is what the list shows
// and what is saved, and leaves the other rows alone.
TEST_F(Library, EachJobShowsItsOwnGlobalSettingsAndAnEditOfOneIsSaved)
{
    const int folder = addFolder(unique("Globals"));
    const QMap<QString, QMap<QString, QString>> stored{
        {"wide", {{"width", "300"}, {"copies", "2"}}},
        {"narrow", {{"width", "12.5"}}},
        {"escaped", {{"copies", "4"}, {"width", "1 & \"2\""}}},
    };
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        const int id = addJob(it.key(), folder, 0);
        sqlite(QString("UPDATE Settings SET GlobalSettings='%1' WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%2)")
                   .arg(Table::stringMapToXmlString(it.value()).replace("'", "''"))
                   .arg(id));
    }
    const auto expectShown = [&](const QMap<QString, QMap<QString, QString>> &expected) {
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const int at = itemIndex(it.key());
            ASSERT_GE(at, 0);
            for (const char *key : {"width", "copies"})
                EXPECT_EQ(jobs()->dataAtIndex(at, QString("Global_") + key).toString(), it.value().value(key)) << key;
        }
    };
    openFolder(folder);
    expectShown(stored);

    // A list row's own value wins over its map (and stays the row's).
    const auto wide = jobs()->at(itemIndex("wide"));
    ASSERT_TRUE(wide->isPacked());
    EXPECT_TRUE(wide->set("Global_width", "301"));
    EXPECT_TRUE(wide->isPacked());
    QMap<QString, QMap<QString, QString>> shown = stored;
    shown["wide"]["width"] = "301";
    expectShown(shown);

    // The operator's edit of the selected job, saved.
    jobs()->selectItem(itemIndex("narrow"));
    jobs()->currentListItem()->set("Global_copies", "7");
    ASSERT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    QMap<QString, QMap<QString, QString>> edited = stored;
    edited["narrow"]["copies"] = "7";
    shown["narrow"]["copies"] = "7";
    expectShown(shown);

    const auto storedMap = [&](const QString &name) {
        return Table::xmlStringToStringMap(sqlite(
            QString("SELECT S.GlobalSettings FROM Jobs J JOIN Settings S ON S.ID=J.SettingsID WHERE J.FolderID=%1 "
                    "AND J.Name='%2'")
                .arg(folder)
                .arg(name)));
    };
    const QMap<QString, QString> saved = storedMap("narrow");
    EXPECT_EQ(saved.value("copies"), "7");
    EXPECT_EQ(saved.value("width"), "12.5");
    EXPECT_EQ(storedMap("wide"), stored["wide"]);
    EXPECT_EQ(storedMap("escaped"), stored["escaped"]);

    openFolder(0);
    openFolder(folder);
    expectShown(edited);
}

TEST_F(Library, MovesPermuteTheStoredSortIds)
{
    const int folder = addFolder(unique("Moves"));
    const int sub = addSubfolder(folder, "Box");
    for (const char *name : {"a", "b", "c", "d"})
        addJob(name, folder, sub);
    const QString condition = QString("SubFolderID=%1").arg(sub);
    const QString sortIdsBefore = sqlite("SELECT group_concat(SortID) FROM (SELECT SortID FROM Jobs WHERE " +
                                         condition + " ORDER BY CAST(SortID AS INTEGER));");
    openFolder(folder);
    openGroup("Box");
    ASSERT_EQ(itemNames(*jobs()), (QStringList{"a", "b", "c", "d"}));

    jobs()->selectItem(itemIndex("c"));
    jobs()->requestMoveItemUp();
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"a", "c", "b", "d"}));
    EXPECT_EQ(namesBySortId(condition), "a,c,b,d");

    // Dragging "a" below "b" is two moves down within the group.
    jobs()->moveItemToItemAtIndex(itemIndex("a"), itemIndex("b"), false, 0);
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"c", "b", "a", "d"}));
    EXPECT_EQ(namesBySortId(condition), "c,b,a,d");
    // The SortIDs are a permutation of the ones the rows had.
    EXPECT_EQ(sqlite("SELECT group_concat(SortID) FROM (SELECT SortID FROM Jobs WHERE " + condition +
                     " ORDER BY CAST(SortID AS INTEGER));"),
              sortIdsBefore);

    // A refill from the file gives the same order.
    openFolder(folder);
    openGroup("Box");
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"c", "b", "a", "d"}));
}

TEST_F(Library, MovesAcrossGroupsRotateSortIds)
{
    const int right = openTwoGroups("m");
    const int left = sqliteInt(QString("SELECT SubFolderID FROM Jobs WHERE Name='mx'"));
    ASSERT_EQ(itemNames(*jobs()), (QStringList{"mx", "m1", "m2", "m3"}));
    QSignalSpy refresh(jobs(), &QmlModel::signal_requestRefresh);
    jobs()->moveItemToItemAtIndex(itemIndex("mx"), itemIndex("m2"), true, 0);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(namesBySortId(QString("SubFolderID=%1").arg(right)), "m1,mx,m2,m3");
    EXPECT_EQ(sqliteInt(QString("SELECT count(DISTINCT SortID) FROM Jobs WHERE SubFolderID=%1").arg(right)), 4);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE SubFolderID=%1").arg(left)), 0);
    jobs()->setSearchText(QString());
}

// The same move across groups while another program holds the database
// past the busy time-out: the operator is told once, no row of either group
// changes its place or group, and the list is read again from the file.
// Once the database is free the move is made.
TEST_F(Library, AMoveAcrossGroupsTheDatabaseRefusesMovesNothingAndSaysSoOnce)
{
    const int right = openTwoGroups("h");
    const int folder = sqliteInt(QString("SELECT FolderID FROM Jobs WHERE Name='hx'"));
    auto cleared = qScopeGuard([&] { jobs()->setSearchText(QString()); });
    ASSERT_EQ(itemNames(*jobs()), (QStringList{"hx", "h1", "h2", "h3"}));
    const auto places = [&] {
        return sqlite(QString("SELECT group_concat(Name || ':' || SubFolderID || ':' || SortID) FROM (SELECT * FROM Jobs "
                              "WHERE FolderID=%1 ORDER BY ID)")
                          .arg(folder));
    };
    const QString before = places();
    QSignalSpy refresh(jobs(), &QmlModel::signal_requestRefresh);
    {
        DatabaseHeldElsewhere holder(databasePath());
        ASSERT_TRUE(holder.held());
        LogCapture log;
        jobs()->moveItemToItemAtIndex(itemIndex("hx"), itemIndex("h3"), true, 0);
        EXPECT_EQ(log.lines().filter("could not be saved to the database").size(), 1)
            << log.lines().join('\n').toStdString();
        ASSERT_TRUE(holder.release());
    }
    EXPECT_EQ(places(), before);
    EXPECT_EQ(refresh.count(), 1) << "the list is not read again";

    jobs()->moveItemToItemAtIndex(itemIndex("hx"), itemIndex("h3"), true, 0);
    EXPECT_EQ(namesBySortId(QString("SubFolderID=%1").arg(right)), "h1,h2,hx,h3");
    EXPECT_EQ(sqliteInt(QString("SELECT count(DISTINCT SortID) FROM Jobs WHERE SubFolderID=%1").arg(right)), 4);
}

// Jobs of one group moved with Move Up and dragged three rows down while
// another program holds the database past the busy time-out: each is told
// once (the drag stops at its first refused step), no job changes its
// place in the file, and the list shows the jobs in their stored order
// (it went on showing the refused order).
TEST_F(Library, MovesInAGroupTheDatabaseRefusesAreToldOnceAndListedAsStored)
{
    const int folder = addFolder(unique("Held row"));
    const int sub = addSubfolder(folder, "Row");
    for (const char *name : {"r1", "r2", "r3", "r4"})
        addJob(name, folder, sub);
    openFolder(folder);
    openGroup("Row");
    const QStringList listed = itemNames(*jobs());
    ASSERT_EQ(listed.size(), 4);
    const QString stored = namesBySortId(QString("SubFolderID=%1").arg(sub));
    DatabaseHeldElsewhere holder(databasePath());
    ASSERT_TRUE(holder.held());
    const auto toldOnce = [](const LogCapture &log) {
        return log.lines().filter("could not be saved to the database").size() == 1;
    };
    {
        LogCapture log;
        jobs()->selectItem(itemIndex(listed[1]));
        jobs()->requestMoveItemUp();
        EXPECT_TRUE(toldOnce(log)) << log.lines().join('\n').toStdString();
    }
    EXPECT_EQ(itemNames(*jobs()), listed) << "the list shows a move the file does not have";
    {
        LogCapture log;
        jobs()->moveItemToItemAtIndex(itemIndex(listed[0]), itemIndex(listed[3]), true, 0);
        EXPECT_TRUE(toldOnce(log)) << log.lines().join('\n').toStdString();
    }
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(itemNames(*jobs()), listed) << "the list shows a drag the file does not have";
    EXPECT_EQ(namesBySortId(QString("SubFolderID=%1").arg(sub)), stored);
}

// A folder moved up in the folder column while another program holds the
// database past the busy time-out: told once, the folders keep their
// stored places and the column shows them so (it showed them exchanged,
// told twice). Once the database is free the move is made.
TEST_F(Library, AFolderMoveTheDatabaseRefusesIsToldOnceAndListedAsStored)
{
    addFolder(unique("Shelf A"));
    const int b = addFolder(unique("Shelf B"));
    openFolder(b);
    ASSERT_EQ(folders()->currentId(), b);
    const auto listed = [&] {
        QStringList ids;
        for (int i = 0; i < folders()->count(); ++i)
            ids << QString::number(folders()->idAtIndex(i));
        return ids.join(',').toStdString();
    };
    const auto stored = [] {
        return sqlite("SELECT group_concat(ID) FROM (SELECT ID FROM JobFolders ORDER BY CAST(SortID AS INTEGER))")
            .toStdString();
    };
    const std::string listedBefore = listed(), storedBefore = stored();
    {
        DatabaseHeldElsewhere holder(databasePath());
        ASSERT_TRUE(holder.held());
        LogCapture log;
        folders()->requestMoveUp();
        EXPECT_EQ(log.lines().filter("could not be saved to the database").size(), 1)
            << log.lines().join('\n').toStdString();
        ASSERT_TRUE(holder.release());
    }
    EXPECT_EQ(listed(), listedBefore);
    EXPECT_EQ(stored(), storedBefore);
    EXPECT_EQ(folders()->currentId(), b);

    folders()->requestMoveUp();
    EXPECT_NE(stored(), storedBefore);
    EXPECT_NE(listed(), listedBefore);
}

TEST_F(Library, AnEditSurvivesARestartOfTheModels)
{
    const int folder = addFolder(unique("Edit"));
    addJob("before", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("before"));
    jobs()->currentListItem()->set("Name", "after");
    jobs()->currentListItem()->set("Notes", "kept");
    ASSERT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(sqlite(QString("SELECT Name || '/' || Notes FROM Jobs WHERE FolderID=%1").arg(folder)), "after/kept");

    // New models over the same file.
    QmlJobModel fresh(DBMain::inst().table("Jobs"), DBMain::inst().table("JobSubfolders"),
                      DBMain::inst().table("JobFolders"), DBMain::inst().table("Settings"),
                      DBMain::inst().table("JobData"), false, false, nullptr, {});
    fresh.setupDefaultItem(jobs()->templateEntry(), true);
    lists()->populateGeneralJobList(&fresh, folder, 0, "Jobs", "JobFolders", "JobSubfolders", "FolderID",
                                    "SubFolderID", "Name", "Notes", "CreationDate", "Printed", "Name", "Name",
                                    "Temporary Jobs", "Uncategorized Jobs", true, false);
    ASSERT_EQ(itemNames(fresh), QStringList{"after"});
    EXPECT_EQ(fresh.dataAtIndex(0, "Notes").toString(), "kept");
}

struct SearchCase
{
    const char *name;
    const char *text;
    const char *expected;
};

class LibrarySearch : public Library, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(LibrarySearch, MatchesTheTextLiterally)
{
    static int folder = -1;
    if (folder == -1) {
        folder = addFolder(unique("Search"));
        for (const char *name : {"100% oak", "100 oak", "a_b", "axb", "O'Brien", "OBrien", "back\\slash",
                                 "backXslash", "quote\"d", "Ölfass", "Заказ"})
            addJob(name, folder, 0);
        addJob("noted", folder, 0, 0, "50% off");
    }
    openFolder(folder);
    jobs()->setSearchText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(headingNames(*jobs()).size(), 1);
    EXPECT_EQ(itemNames(*jobs()).join(','), QString::fromUtf8(GetParam().expected));
    jobs()->setSearchText(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LibrarySearch,
    ::testing::Values(SearchCase{"Percent", "0%", "100% oak,noted"}, SearchCase{"Underscore", "_", "a_b"},
                      SearchCase{"Quote", "'", "O'Brien"}, SearchCase{"Backslash", "\\", "back\\slash"},
                      SearchCase{"DoubleQuote", "\"", "quote\"d"}, SearchCase{"Plain", "oak", "100% oak,100 oak"},
                      SearchCase{"NoMatch", "%%", ""}, SearchCase{"CaseOfLatin", "OAK", "100% oak,100 oak"},
                      // Any case of any script, as "oak" finds "OAK".
                      SearchCase{"CaseBeyondAscii", "öLFASS", "Ölfass"},
                      SearchCase{"CaseOfCyrillic", "зАКаз", "Заказ"}),
    [](const auto &info) { return std::string(info.param.name); });

// Sorted by name, the jobs are grouped by their first letter, in whatever
// script: each job is listed under one group, which is counted with it.
TEST_F(Library, SortedByNameEveryJobIsListedUnderItsFirstLetter)
{
    const int folder = addFolder(unique("Letters"));
    const QStringList names{"Zebra",  "apple",       QString::fromUtf8("Заказ"), QString::fromUtf8("заказ малый"),
                            QString::fromUtf8("Ölfass"), QString::fromUtf8("éclair"), QString::fromUtf8("注文"),
                            QString::fromUtf8("\U0001F642 smile"), "7 inch"};
    for (const QString &name : names)
        addJob(name, folder, 0);
    openFolder(folder);
    jobs()->setSortTypeInt(static_cast<int>(SortTypes::Sort_Types::SortAlphabetical));
    const auto sortBack = qScopeGuard([this] { jobs()->setSortTypeInt(0); });
    const QStringList headings = headingNames(*jobs());
    QStringList listed;
    for (const QString &heading : headings) {
        SCOPED_TRACE(heading.toStdString());
        openGroup(heading);
        const QStringList inGroup = itemNames(*jobs());
        EXPECT_FALSE(inGroup.isEmpty());
        EXPECT_EQ(jobs()->dataAtIndex(headingIndex(heading), "ItemCount").toInt(), inGroup.size());
        listed << inGroup;
    }
    listed.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(listed, expected) << headings.join(" | ").toStdString();
}

TEST_F(Library, DateGroupsDoNotOverlapAtMidnight)
{
    const int folder = addFolder(unique("Dates"));
    const qint64 midnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    addJob("at midnight", folder, 0, midnight);
    addJob("just before", folder, 0, midnight - 1);
    openFolder(folder);
    jobs()->setSortTypeInt(static_cast<int>(SortTypes::Sort_Types::SortCreation));
    // Empty date groups vanish; each job is counted in exactly one group.
    EXPECT_EQ(headingNames(*jobs()), (QStringList{"Today", "Yesterday"}));
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex("Today"), "ItemCount").toInt(), 1);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex("Yesterday"), "ItemCount").toInt(), 1);
    openGroup("Today");
    EXPECT_EQ(itemNames(*jobs()), QStringList{"at midnight"});
    jobs()->setSortTypeInt(0);
}

TEST_F(Library, AnOlderBackgroundSaveNeverOverwritesANewerOne)
{
    const int folder = addFolder(unique("Saves"));
    addJob("drawing", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("drawing"));
    auto older = std::make_shared<SvgDoc>();
    auto newer = std::make_shared<SvgDoc>();
    newer->drawingModified = true;
    QSignalSpy data(jobs(), &QmlJobModel::signal_dataDatabaseSave);
    QSignalSpy rows(jobs(), &QmlModel::signal_databaseSave);
    std::unique_ptr<DatabaseSaveWorker> first(
        jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, false, older, QByteArray()));
    std::unique_ptr<DatabaseSaveWorker> second(
        jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, false, newer, QByteArray()));
    EXPECT_LT(first->sequence(), second->sequence());
    second->writeAndReport();
    first->writeAndReport(); // finishes last, but is the older request
    ASSERT_EQ(data.count(), 1);
    EXPECT_TRUE(data[0][1].toBool()); // the newer drawing's state
    EXPECT_FALSE(data[0][2].toByteArray().isEmpty());
    EXPECT_EQ(rows.count(), 1);
}

// A save from the job's processes that finishes in the background stores
// them as they were when it was asked for, with the drawing of that moment:
// the editor may change its items meanwhile, or close and free its drawing
// (the operator's Save on closing the dialog), before the save is applied.
TEST_F(Library, ABackgroundSaveStoresTheProcessesAsTheyWereWhenItWasAskedFor)
{
    const int folder = addFolder(unique("Processes"));
    addJob("processes", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("processes"));
    // The job's drawing in its editor: one square, at a place of its own.
    const auto drawing = [](int at) {
        auto doc = std::make_shared<SvgDoc>();
        SvgParser(doc).parse(QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                     "<pageSet><page x=\"0\" y=\"0\"><rect id=\"square\" x=\"%1\" y=\"%1\" "
                                     "width=\"10\" height=\"10\" fill=\"#000000\"/></page></pageSet></svg>")
                                 .arg(at)
                                 .toUtf8());
        return doc;
    };
    auto doc = drawing(1);
    ASSERT_EQ(doc->getPageCount(), 1);
    jobs()->createProcessModel(doc, false, 0, ModelTypes::Model_Types::ForJobs);
    ASSERT_TRUE(jobs()->processModel());
    ASSERT_GE(jobs()->processModel()->count(), 1);
    const std::set<SNode *> nodes = jobs()->processModel()->processAt(0)->allSvgNodes();
    ASSERT_EQ(nodes.size(), 1u);
    SNode *square = *nodes.begin();
    const auto stored = [&] {
        return sqlite(QString("SELECT S.ProcessSettings FROM Jobs J JOIN Settings S ON S.ID=J.SettingsID "
                              "WHERE J.FolderID=%1 AND J.Name='processes'")
                          .arg(folder));
    };
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    QSignalSpy failed(jobs(), &QmlJobModel::signal_jobDataSaveFailed);

    // The item renamed after the save was asked for: the save names it as
    // it was.
    std::unique_ptr<DatabaseSaveWorker> worker(
        jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, true, doc, QByteArray()));
    square->setId("renamed-later");
    worker->writeAndReport();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_TRUE(stored().contains("id=\"square\"")) << stored().toStdString();
    EXPECT_FALSE(stored().contains("renamed-later")) << stored().toStdString();

    // The drawing freed before the save is applied (the sanitizer build
    // sees a read of it), and the processes gone with it: the save stores
    // the processes it was asked for.
    square->setId("square");
    worker.reset(jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, true, doc, QByteArray()));
    square = nullptr;
    doc.reset();
    jobs()->destroyProcessModel();
    worker->writeAndReport();
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(saved.count(), 2);
    EXPECT_TRUE(stored().contains("id=\"square\"")) << stored().toStdString();

    // Save As the same way: its drawing is written on a thread of its own,
    // and the dialog goes with its processes before the copy is stored.
    doc = drawing(5);
    jobs()->createProcessModel(doc, false, 0, ModelTypes::Model_Types::ForJobs);
    ASSERT_TRUE(jobs()->processModel());
    ASSERT_TRUE(jobs()->requestDatabaseAddItemWithData(true, doc));
    doc.reset();
    jobs()->destroyProcessModel();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(failed.count(), 0);
    const QString copy = sqlite("SELECT ProcessSettings FROM Settings ORDER BY ID DESC LIMIT 1");
    EXPECT_TRUE(copy.contains("id=\"square\"")) << copy.toStdString();
}

// A Save and a Save As of an edited drawing asked for while the process has
// no file descriptor left: their writers' threads, whose start takes one for
// the event loop's wakeup (and ended the program without it), wait, and
// both are stored once there are descriptors again.
TEST_F(Library, SavesAskedForWithNoDescriptorLeftAreStoredOnceThereAreSome)
{
    const int folder = addFolder(unique("Short"));
    addJob("short", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("short"));
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                    "<pageSet><page x=\"0\" y=\"0\"><rect id=\"edited\" x=\"7\" y=\"7\" "
                                    "width=\"10\" height=\"10\" fill=\"#000000\"/></page></pageSet></svg>"));
    doc->drawingModified = true;
    qRegisterMetaType<JobSaveTypes::SaveType>("JobSaveTypes::SaveType");
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    QSignalSpy failed(jobs(), &QmlJobModel::signal_jobDataSaveFailed);
    QSignalSpy data(jobs(), &QmlJobModel::signal_dataDatabaseSave);
    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
    // A new descriptor takes the lowest free number below the limit.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit lowered = kept;
    lowered.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    EXPECT_TRUE(jobs()->requestDatabaseSaveItemWithData(JobSaveTypes::SaveType::SaveAsync, false, false, doc));
    EXPECT_TRUE(jobs()->requestDatabaseAddItemWithData(false, doc));
    QTest::qWait(1000);
    const int savedShort = saved.count();
    ::setrlimit(RLIMIT_NOFILE, &kept);
    EXPECT_EQ(savedShort, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 2; }, 30000)) << saved.count();
    EXPECT_EQ(failed.count(), 0);
    ASSERT_GE(data.count(), 1);
    EXPECT_TRUE(data[0][2].toByteArray().contains("id=\"edited\""));
    EXPECT_EQ(sqlite(QString("SELECT COUNT(*) FROM Jobs WHERE FolderID=%1").arg(folder)), "2");

    // Held short past the writer's bound, the drawing is written on this
    // thread and the save made all the same.
    doc->drawingModified = true;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    EXPECT_TRUE(jobs()->requestDatabaseSaveItemWithData(JobSaveTypes::SaveType::SaveAsync, false, false, doc));
    const bool savedWhileShort = QTest::qWaitFor([&] { return saved.count() + failed.count() > 2; }, 10000);
    ::setrlimit(RLIMIT_NOFILE, &kept);
    EXPECT_TRUE(savedWhileShort);
    EXPECT_EQ(saved.count(), 3);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(jobs()->savingInProgress());
}

// A save asked for from one job's dialog that is applied after another job
// was chosen in the list stores the first job's edit all the same.
TEST_F(Library, ABackgroundSaveAppliedAfterAnotherJobWasChosenStoresItsOwnJobsEdit)
{
    const int folder = addFolder(unique("Chosen"));
    addJob("edited", folder, 0);
    addJob("chosen next", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("edited"));
    jobs()->currentListItem()->set("Global_copies", "7");
    const int drawingId = jobs()->currentListItem()->get("JobDataID").toInt();
    QSignalSpy drawings(jobs(), &QmlJobModel::signal_dataDatabaseSave);
    std::unique_ptr<DatabaseSaveWorker> worker(jobs()->prepareBackgroundSave(
        JobSaveTypes::SaveType::SaveAsync, false, false, std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->selectItem(itemIndex("chosen next"));
    worker->writeAndReport();
    ASSERT_EQ(drawings.count(), 1);
    EXPECT_EQ(drawings[0][0].toInt(), drawingId) << "the drawing goes to its own job";
    const auto storedCopies = [&](const QString &name) {
        return Table::xmlStringToStringMap(
                   sqlite(QString("SELECT S.GlobalSettings FROM Jobs J JOIN Settings S ON S.ID=J.SettingsID "
                                  "WHERE J.FolderID=%1 AND J.Name='%2'")
                              .arg(folder)
                              .arg(name)))
            .value("copies");
    };
    EXPECT_EQ(storedCopies("edited"), "7");
    EXPECT_NE(storedCopies("chosen next"), "7");
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("edited"), "Global_copies").toString(), "7") << "the list shows it";
    EXPECT_EQ(jobs()->currentListItem()->get("Name").toString(), "chosen next");
    EXPECT_NE(jobs()->currentListItem()->get("Global_copies").toString(), "7");

    // Save As the same way: the copy is made of the job it was asked for.
    jobs()->selectItem(itemIndex("edited"));
    jobs()->currentListItem()->set("Global_copies", "9");
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    ASSERT_TRUE(jobs()->requestDatabaseAddItemWithData(false, std::make_shared<SvgDoc>()));
    jobs()->selectItem(itemIndex("chosen next"));
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(sqlite(QString("SELECT COUNT(*) FROM Jobs WHERE FolderID=%1 AND Name='edited'").arg(folder)), "2");
    EXPECT_EQ(Table::xmlStringToStringMap(sqlite("SELECT GlobalSettings FROM Settings ORDER BY ID DESC LIMIT 1"))
                  .value("copies"),
              "9");
    EXPECT_NE(storedCopies("chosen next"), "9");

    // Refused that way (the job removed meanwhile): no editor holds the edit
    // any more, and the operator is not told that one does.
    jobs()->selectItem(itemIndex("edited"));
    const int removedId = jobs()->currentListItem()->get("ID").toInt();
    jobs()->currentListItem()->set("Global_copies", "11");
    std::unique_ptr<DatabaseSaveWorker> refused(jobs()->prepareBackgroundSave(
        JobSaveTypes::SaveType::SaveAsync, false, false, std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->selectItem(itemIndex("chosen next"));
    sqlite(QString("DELETE FROM Jobs WHERE ID=%1").arg(removedId));
    QSignalSpy failed(jobs(), &QmlJobModel::signal_jobDataSaveFailed);
    LogCapture log;
    refused->writeAndReport();
    EXPECT_EQ(failed.count(), 1);
    // The log quotes the message, its quotation marks escaped.
    EXPECT_TRUE(log.contains(R"(The job \"edited\" could not be saved to the database)"))
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains("the changes made to it were not saved"));
    EXPECT_FALSE(log.contains("still in the job editor"));
    EXPECT_EQ(jobs()->currentListItem()->get("Name").toString(), "chosen next");
}

// The operator saves a job, chooses another in the list and then the saved
// one again before its drawing is written: the list gave the job's row as
// it was listed back to the choice, without the edit; the save still
// stores the edit it was asked for, and the list and the chosen row show it.
TEST_F(Library, ABackgroundSaveAppliedAfterItsJobWasChosenAgainStoresItsEdit)
{
    const int folder = addFolder(unique("Again"));
    addJob("edited", folder, 0);
    addJob("between", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("edited"));
    const int id = jobs()->currentListItem()->get("ID").toInt();
    jobs()->currentListItem()->set("Global_copies", "7");
    jobs()->currentListItem()->set("Notes", "edited in the dialog");
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    std::unique_ptr<DatabaseSaveWorker> worker(jobs()->prepareBackgroundSave(
        JobSaveTypes::SaveType::SaveAsync, false, false, std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->selectItem(itemIndex("between"));
    jobs()->selectItem(itemIndex("edited"));
    ASSERT_EQ(jobs()->currentListItem()->get("ID").toInt(), id);
    worker->writeAndReport();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(Table::xmlStringToStringMap(
                  sqlite(QString("SELECT S.GlobalSettings FROM Jobs J JOIN Settings S ON S.ID=J.SettingsID "
                                 "WHERE J.ID=%1")
                             .arg(id)))
                  .value("copies"),
              "7");
    EXPECT_EQ(sqlite(QString("SELECT Notes FROM Jobs WHERE ID=%1").arg(id)), "edited in the dialog");
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("edited"), "Notes").toString(), "edited in the dialog");
    EXPECT_EQ(jobs()->currentListItem()->get("Global_copies").toString(), "7");
    EXPECT_EQ(jobs()->currentListItem()->get("Notes").toString(), "edited in the dialog");

    // The list read again meanwhile (a job arrived from the other program).
    jobs()->currentListItem()->set("Notes", "edited before an arrival");
    worker.reset(jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, false,
                                               std::make_shared<SvgDoc>(), QByteArray()));
    addJob("arrived", folder, 0);
    lists()->refreshJobs();
    worker->writeAndReport();
    ASSERT_EQ(saved.count(), 2);
    EXPECT_EQ(sqlite(QString("SELECT Notes FROM Jobs WHERE ID=%1").arg(id)), "edited before an arrival");
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("edited"), "Notes").toString(), "edited before an arrival");

    // With the job's editor still open, the list read again under it keeps
    // the editor's item current: what the operator typed there after the
    // save was asked for stays in the editor.
    jobs()->selectItem(itemIndex("edited"));
    jobs()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobs);
    ASSERT_TRUE(jobs()->processModel());
    jobs()->currentListItem()->set("Notes", "saved from the open editor");
    worker.reset(jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, false,
                                               std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->currentListItem()->set("Name", "typed after the save");
    lists()->refreshJobs();
    ASSERT_EQ(jobs()->currentListItem()->get("ID").toInt(), id);
    worker->writeAndReport();
    ASSERT_EQ(saved.count(), 3);
    EXPECT_EQ(sqlite(QString("SELECT Notes FROM Jobs WHERE ID=%1").arg(id)), "saved from the open editor");
    EXPECT_EQ(jobs()->currentListItem()->get("Name").toString(), "typed after the save");
    jobs()->currentListItem()->set("Name", "edited");
    ASSERT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    jobs()->destroyProcessModel();

    // Save As the same way: the copy is made of the edit.
    jobs()->selectItem(itemIndex("edited"));
    jobs()->currentListItem()->set("Global_copies", "9");
    ASSERT_TRUE(jobs()->requestDatabaseAddItemWithData(false, std::make_shared<SvgDoc>()));
    jobs()->selectItem(itemIndex("between"));
    jobs()->selectItem(itemIndex("edited"));
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(sqlite(QString("SELECT COUNT(*) FROM Jobs WHERE FolderID=%1 AND Name='edited'").arg(folder)), "2");
    EXPECT_EQ(Table::xmlStringToStringMap(sqlite("SELECT GlobalSettings FROM Settings ORDER BY ID DESC LIMIT 1"))
                  .value("copies"),
              "9");
}

// A job saved and, before its drawing is written, moved in the list (up
// among its group, into another group) while another job is then chosen:
// the save stores its edit and leaves the job where the operator moved it.
TEST_F(Library, ABackgroundSaveKeepsAMoveMadeWhileItWasWriting)
{
    const int folder = addFolder(unique("Moved"));
    const int box = addSubfolder(folder, "Box");
    const int other = addSubfolder(folder, "Other");
    for (const char *name : {"a", "b", "c"})
        addJob(name, folder, box);
    const QString inBox = QString("SubFolderID=%1").arg(box);
    openFolder(folder);
    openGroup("Box");
    const auto copiesOf = [&](const QString &name) {
        return Table::xmlStringToStringMap(
                   sqlite(QString("SELECT S.GlobalSettings FROM Jobs J JOIN Settings S ON S.ID=J.SettingsID "
                                  "WHERE J.FolderID=%1 AND J.Name='%2'")
                              .arg(folder)
                              .arg(name)))
            .value("copies");
    };

    jobs()->selectItem(itemIndex("b"));
    jobs()->currentListItem()->set("Global_copies", "5");
    std::unique_ptr<DatabaseSaveWorker> worker(jobs()->prepareBackgroundSave(
        JobSaveTypes::SaveType::SaveAsync, false, false, std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->requestMoveItemUp();
    ASSERT_EQ(namesBySortId(inBox), "b,a,c");
    jobs()->selectItem(itemIndex("c"));
    worker->writeAndReport();
    EXPECT_EQ(copiesOf("b"), "5");
    EXPECT_EQ(namesBySortId(inBox), "b,a,c");
    EXPECT_EQ(sqliteInt(QString("SELECT count(DISTINCT SortID) FROM Jobs WHERE %1").arg(inBox)), 3);

    // Into the other group the same way.
    jobs()->selectItem(itemIndex("a"));
    jobs()->currentListItem()->set("Global_copies", "6");
    worker.reset(jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, false,
                                               std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->moveItemToSubfolderAtIndex(itemIndex("a"), headingIndex("Other"), folder);
    ASSERT_EQ(sqlite(QString("SELECT SubFolderID FROM Jobs WHERE FolderID=%1 AND Name='a'").arg(folder)),
              QString::number(other));
    jobs()->selectItem(itemIndex("c"));
    worker->writeAndReport();
    EXPECT_EQ(copiesOf("a"), "6");
    EXPECT_EQ(sqlite(QString("SELECT SubFolderID FROM Jobs WHERE FolderID=%1 AND Name='a'").arg(folder)),
              QString::number(other));
}

// A job deleted (answered Yes) while the other program holds the database
// for writing past the busy time-out: nothing of it is removed, it stays
// listed, and the operator is told; once the database is free the same
// delete takes the job, its settings and its drawing.
TEST_F(Library, ADeleteTheDatabaseRefusesKeepsTheWholeJobListedAndSaysSo)
{
    const int folder = addFolder(unique("Delete"));
    const int id = addJob("kept", folder, 0);
    addJob("neighbour", folder, 0);
    const auto data = DBMain::inst().jobDataTable();
    EntryStructure blank = data->unpackStructure();
    blank.setAllNull();
    const int drawing = data->add(blank, false);
    ASSERT_GT(drawing, 0);
    sqlite(QString("UPDATE Jobs SET JobDataID=%1 WHERE ID=%2").arg(drawing).arg(id));
    const QString settings = sqlite(QString("SELECT SettingsID FROM Jobs WHERE ID=%1").arg(id));
    const auto stored = [&] {
        return QString("%1 %2 %3")
            .arg(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(id)))
            .arg(sqliteInt("SELECT count(*) FROM Settings WHERE ID=" + settings))
            .arg(sqliteInt(QString("SELECT count(*) FROM JobData WHERE ID=%1").arg(drawing)));
    };
    openFolder(folder);
    // (The test's messages answer Yes.)
    jobs()->selectItem(itemIndex("kept"));

    DatabaseHeldElsewhere holder(databasePath());
    ASSERT_TRUE(holder.held());
    {
        LogCapture log;
        EXPECT_FALSE(jobs()->requestRemoveItem());
        EXPECT_TRUE(log.contains("Another program may be using it")) << log.lines().join('\n').toStdString();
    }
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(stored(), "1 1 1");
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"kept", "neighbour"}));
    EXPECT_EQ(jobs()->currentListItem()->get("ID").toInt(), id);

    EXPECT_TRUE(jobs()->requestRemoveItem());
    EXPECT_EQ(stored(), "0 0 0");
    EXPECT_EQ(itemNames(*jobs()), QStringList{"neighbour"});
}

// Jobs and subfolders are numbered apart: a group's heading may bear the
// number of a job listed below it. What is written into the job's listed
// row (a save applied in the background after another job was chosen, a
// print's record) goes to the job's row, never to the heading.
TEST_F(Library, AJobsRowIsNeverTakenForTheHeadingOfItsNumber)
{
    const int folder = addFolder(unique("Twins"));
    int twin = addJob("twin", folder, 0);
    while (sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(twin)) > 0) {
        sqlite(QString("DELETE FROM Jobs WHERE ID=%1").arg(twin));
        twin = addJob("twin", folder, 0);
    }
    sqlite(QString("INSERT INTO JobSubfolders (ID, SortID, Name) VALUES (%1, %1, 'Heading')").arg(twin));
    sqlite(QString("UPDATE JobFolders SET Subfolders='%1' WHERE ID=%2")
               .arg(Table::intListToXmlString({twin}))
               .arg(folder));
    sqlite(QString("UPDATE Jobs SET SubFolderID=%1 WHERE ID=%1").arg(twin));
    addJob("other", folder, twin);
    openFolder(folder);
    openGroup("Heading");
    ASSERT_GE(itemIndex("twin"), 0);
    ASSERT_LT(headingIndex("Heading"), itemIndex("twin"));
    const QStringList headings = headingNames(*jobs());

    jobs()->selectItem(itemIndex("twin"));
    jobs()->currentListItem()->set("Notes", "saved in the background");
    std::unique_ptr<DatabaseSaveWorker> worker(jobs()->prepareBackgroundSave(
        JobSaveTypes::SaveType::SaveAsync, false, false, std::make_shared<SvgDoc>(), QByteArray()));
    jobs()->selectItem(itemIndex("other"));
    worker->writeAndReport();
    EXPECT_EQ(sqlite(QString("SELECT Notes FROM Jobs WHERE ID=%1").arg(twin)), "saved in the background");
    EXPECT_EQ(headingNames(*jobs()), headings);
    ASSERT_GE(itemIndex("twin"), 0);
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("twin"), "Notes").toString(), "saved in the background");

    // A print's record of the job, with the job chosen no more.
    EntryStructure record = jobs()->at(itemIndex("twin"))->entries();
    record.set("Notes", "printed");
    jobs()->clearCurrentItem();
    jobs()->updateCurrentItem(record);
    EXPECT_EQ(headingNames(*jobs()), headings);
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("twin"), "Notes").toString(), "printed");

    // The record of a job that is not listed, with another job chosen: the
    // chosen job's row and item keep their own values.
    const int elsewhere = addJob("elsewhere", addFolder(unique("Elsewhere")), 0);
    record.set("ID", elsewhere);
    record.set("Name", "elsewhere");
    jobs()->selectItem(itemIndex("other"));
    jobs()->updateCurrentItem(record);
    ASSERT_GE(itemIndex("other"), 0);
    EXPECT_NE(jobs()->dataAtIndex(itemIndex("other"), "ID").toInt(), elsewhere);
    EXPECT_EQ(jobs()->currentListItem()->get("Name").toString(), "other");
    EXPECT_NE(jobs()->currentListItem()->get("ID").toInt(), elsewhere);
}

// A job setting, a subfolder and a folder deleted (answered Yes) while the
// other program holds the database for writing past the busy time-out: none
// of them, nor any job of theirs, is removed; they stay listed and the
// operator is told. Once the database is free the same deletes go through.
TEST_F(Library, ADeleteOfASettingOrAFolderTheDatabaseRefusesRemovesNothingAndSaysSo)
{
    const QString refused = "Another program may be using it";
    QmlJobSettingsModel *sets = lists()->jobSettingsModel();
    sets->clearCurrentItem();
    sets->currentListItem()->set("Name", unique("Held setting"));
    ASSERT_TRUE(sets->requestDatabaseAddItem(false));
    const int preset = sets->currentListItem()->get("ID").toInt();
    const int folder = addFolder(unique("Held folder"));
    const int box = addSubfolder(folder, "Box");
    const int loose = addJob("loose", folder, 0);
    const int boxed = addJob("boxed", folder, box);
    const auto stored = [&] {
        return QString("%1 %2 %3 %4 %5")
            .arg(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(preset)))
            .arg(sqliteInt(QString("SELECT count(*) FROM JobFolders WHERE ID=%1").arg(folder)))
            .arg(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(box)))
            .arg(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(loose)))
            .arg(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(boxed)));
    };
    openFolder(folder);
    openGroup("Box");
    ASSERT_EQ(itemNames(*jobs()), QStringList{"boxed"});

    DatabaseHeldElsewhere holder(databasePath());
    ASSERT_TRUE(holder.held());
    {
        SCOPED_TRACE("job setting");
        LogCapture log;
        EXPECT_FALSE(sets->requestRemoveItem());
        EXPECT_TRUE(log.contains(refused)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(sets->currentListItem()->get("ID").toInt(), preset);
    }
    {
        SCOPED_TRACE("subfolder");
        LogCapture log;
        EXPECT_FALSE(jobs()->requestRemoveSubfolder(headingIndex("Box"), folder));
        EXPECT_TRUE(log.contains(refused)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(itemNames(*jobs()), QStringList{"boxed"});
    }
    {
        SCOPED_TRACE("folder");
        folders()->selectItem(folders()->indexOfItemWithId(folder));
        LogCapture log;
        EXPECT_FALSE(folders()->requestDatabaseRemove());
        EXPECT_TRUE(log.contains(refused)) << log.lines().join('\n').toStdString();
        EXPECT_GE(folders()->indexOfItemWithId(folder), 0);
    }
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(stored(), "1 1 1 1 1");

    EXPECT_TRUE(sets->requestRemoveItem());
    EXPECT_TRUE(jobs()->requestRemoveSubfolder(headingIndex("Box"), folder));
    EXPECT_EQ(stored(), "0 1 0 1 0");
    folders()->selectItem(folders()->indexOfItemWithId(folder));
    EXPECT_TRUE(folders()->requestDatabaseRemove());
    EXPECT_EQ(stored(), "0 0 0 0 0");
    EXPECT_LT(folders()->indexOfItemWithId(folder), 0);
}

// A subfolder deleted (answered Yes) whose removal the database refuses part
// way, inside the removal's own transaction, as a full disk refuses a write:
// the write of its folder's list of subfolders, the delete of one of its
// jobs or of the subfolder's own row. Nothing of it is removed, its folder
// still lists it, the list shows it with its job, and the operator is told
// once. Once the database takes the writes, the same delete goes through.
TEST_F(Library, ASubfolderRemovalRefusedPartWayRemovesNothingAndSaysSo)
{
    const struct {
        const char *refused, *table, *statement;
    } cases[] = {
        {"the folder's list of subfolders", "JobFolders", "UPDATE"},
        {"a job of the subfolder", "Jobs", "DELETE"},
        {"the subfolder's row", "JobSubfolders", "DELETE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused);
        const int folder = addFolder(unique("Refusing"));
        const int box = addSubfolder(folder, "Box");
        const int boxed = addJob("boxed", folder, box);
        const int loose = addJob("loose", folder, 0);
        const auto stored = [&] {
            return QString("%1 %2 %3 %4")
                .arg(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(box)))
                .arg(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(boxed)))
                .arg(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(loose)))
                .arg(Table::xmlStringToIntList(sqlite(QString("SELECT Subfolders FROM JobFolders WHERE ID=%1").arg(folder)))
                             .contains(box)
                         ? "listed"
                         : "unlisted");
        };
        ASSERT_EQ(stored(), "1 1 1 listed");
        openFolder(folder);
        ASSERT_GE(headingIndex("Box"), 0);
        sqlite(QString("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                   .arg(c.statement, c.table));
        {
            LogCapture log;
            EXPECT_FALSE(jobs()->requestRemoveSubfolder(headingIndex("Box"), folder));
            EXPECT_EQ(log.count("could not be saved to the database"), 1) << log.lines().join('\n').toStdString();
        }
        sqlite("DROP TRIGGER refuse;");
        EXPECT_EQ(stored(), "1 1 1 listed");
        ASSERT_GE(headingIndex("Box"), 0) << headingNames(*jobs()).join(", ").toStdString();
        openGroup("Box");
        EXPECT_EQ(itemNames(*jobs()), QStringList{"boxed"});

        EXPECT_TRUE(jobs()->requestRemoveSubfolder(headingIndex("Box"), folder));
        EXPECT_EQ(stored(), "0 0 1 unlisted");
        EXPECT_LT(headingIndex("Box"), 0);
    }
}

// A folder deleted whose removal the database refuses part way (the delete
// of a job in one of its subfolders, or of the subfolder's row): the folder,
// its subfolder and its jobs all stay stored and listed, and the operator is
// told; the jobs are never left in a folder that is gone.
TEST_F(Library, AFolderRemovalRefusedPartWayRemovesNothingAndSaysSo)
{
    for (const char *table : {"Jobs", "JobSubfolders"}) {
        SCOPED_TRACE(table);
        const int folder = addFolder(unique("Refusing folder"));
        const int box = addSubfolder(folder, "Box");
        const int boxed = addJob("boxed", folder, box);
        const auto stored = [&] {
            return QString("%1 %2 %3")
                .arg(sqliteInt(QString("SELECT count(*) FROM JobFolders WHERE ID=%1").arg(folder)))
                .arg(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(box)))
                .arg(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(boxed)));
        };
        openFolder(folder);
        sqlite(QString("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                   .arg(table));
        {
            LogCapture log;
            folders()->selectItem(folders()->indexOfItemWithId(folder));
            EXPECT_FALSE(folders()->requestDatabaseRemove());
            EXPECT_GE(log.count("could not be saved to the database"), 1) << log.lines().join('\n').toStdString();
        }
        sqlite("DROP TRIGGER refuse;");
        EXPECT_EQ(stored(), "1 1 1");
        EXPECT_GE(folders()->indexOfItemWithId(folder), 0);
        ASSERT_GE(headingIndex("Box"), 0) << headingNames(*jobs()).join(", ").toStdString();

        folders()->selectItem(folders()->indexOfItemWithId(folder));
        EXPECT_TRUE(folders()->requestDatabaseRemove());
        EXPECT_EQ(stored(), "0 0 0");
    }
}

// A folder renamed that holds a job of the folder's own name: the folder's
// heading takes the new name, the job keeps its own, shown and stored.
TEST_F(Library, AFolderRenamedLeavesAJobOfItsNameAsItIs)
{
    const QString name = unique("Shelf");
    const int folder = addFolder(name);
    const int job = addJob(name, folder, 0);
    addJob("other", folder, 0);
    openFolder(folder);
    ASSERT_GE(itemIndex(name), 0);
    const QStringList headingsBefore = headingNames(*jobs());
    folders()->selectItem(folders()->indexOfItemWithId(folder));
    folders()->currentItem()->set("Name", name + " renamed");
    ASSERT_TRUE(folders()->requestDatabaseSave());
    EXPECT_GE(itemIndex(name), 0) << itemNames(*jobs()).join(", ").toStdString();
    EXPECT_LT(itemIndex(name + " renamed"), 0) << itemNames(*jobs()).join(", ").toStdString();
    QStringList headingsAfter = headingsBefore;
    headingsAfter.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(name) + "$"),
                                   name + " renamed");
    EXPECT_EQ(headingNames(*jobs()), headingsAfter);
    // Saved from the list, the job keeps its name.
    jobs()->selectItem(itemIndex(name));
    ASSERT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(sqlite(QString("SELECT Name FROM Jobs WHERE ID=%1").arg(job)), name);
}

// "Send to JM" clicked before the job's processes are set up: the save from
// them cannot be made, says so (the dialog offers it again), and writes
// nothing; once they are set up the same save goes through.
TEST_F(Library, ASaveBeforeTheProcessesAreSetUpFailsAndSaysSo)
{
    const int folder = addFolder(unique("Early"));
    addJob("early", folder, 0);
    openFolder(folder);
    jobs()->selectItem(itemIndex("early"));
    jobs()->destroyProcessModel();
    ASSERT_FALSE(jobs()->processModel());
    QSignalSpy failed(jobs(), &QmlJobModel::signal_jobDataSaveFailed);
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    QSignalSpy rows(jobs(), &QmlModel::signal_databaseSave);
    // A background save from the processes, as "Send to JM" makes it.
    auto save_from_processes = [&] {
        std::unique_ptr<DatabaseSaveWorker> worker(jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync,
            false, true, std::make_shared<SvgDoc>(), QByteArray()));
        worker->writeAndReport();
    };
    save_from_processes();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(rows.count(), 0);
    jobs()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobs);
    ASSERT_TRUE(jobs()->processModel());
    save_from_processes();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(rows.count(), 1);
    jobs()->destroyProcessModel();
}

TEST_F(Library, AddingAJobStoresItsSettingsOnceAndAFailedAddLeavesNothing)
{
    const int folder = addFolder(unique("Add"));
    openFolder(folder);
    const int settingsBefore = sqliteInt("SELECT count(*) FROM Settings");
    jobs()->clearCurrentItem();
    jobs()->currentListItem()->set("Name", "brand new");
    jobs()->currentListItem()->set("FolderID", folder);
    jobs()->currentListItem()->set("SubFolderID", 0);
    ASSERT_TRUE(jobs()->requestDatabaseAddItem(false));
    // The job's settings and the copy kept for its history: two rows, no more.
    EXPECT_EQ(sqliteInt("SELECT count(*) FROM Settings"), settingsBefore + 2);
    const int settingsId = jobs()->currentListItem()->get("SettingsID").toInt();
    const auto history = Table::xmlStringToStringPairList(jobs()->currentListItem()->get("SettingsHistory").toString());
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].first, "-2");
    EXPECT_NE(history[0].second.toInt(), settingsId);
    EXPECT_EQ(sqlite(QString("SELECT Name FROM Jobs WHERE SettingsID=%1").arg(settingsId)), "brand new");
    EXPECT_EQ(itemNames(*jobs()), QStringList{"brand new"});

    // A list over a table the database does not know: the job insert fails
    // after the settings and drawing rows went in; they are taken out again.
    auto ghost = DatabaseManager::makeTable<JobTable>(DBMain::inst().database(), QStringLiteral("GhostJobs"));
    QmlJobModel broken(ghost, DBMain::inst().table("JobSubfolders"), DBMain::inst().table("JobFolders"),
                       DBMain::inst().table("Settings"), DBMain::inst().table("JobData"), false, false, nullptr, {});
    broken.setupDefaultItem(jobs()->templateEntry(), true);
    broken.clearCurrentItem();
    broken.currentListItem()->set("Name", "lost");
    const int settingsCount = sqliteInt("SELECT count(*) FROM Settings");
    const int dataCount = sqliteInt("SELECT count(*) FROM JobData");
    EXPECT_FALSE(broken.requestDatabaseAddItemInternal(JobSaveTypes::SaveType::SaveAs, true, false, true, false,
                                                       QByteArray("<svg/>"), QByteArray()));
    EXPECT_EQ(sqliteInt("SELECT count(*) FROM Settings"), settingsCount);
    EXPECT_EQ(sqliteInt("SELECT count(*) FROM JobData"), dataCount);
    EXPECT_EQ(broken.count(), 0);
    EXPECT_FALSE(broken.savingInProgress());
}

TEST_F(Library, AMoveThatCannotBeMadeSavesNothing)
{
    const int folder = addFolder(unique("Edge"));
    const int sub = addSubfolder(folder, "Only");
    addJob("first", folder, sub);
    addJob("second", folder, sub);
    openFolder(folder);
    openGroup("Only");
    const QString before = namesBySortId(QString("SubFolderID=%1").arg(sub));
    QSignalSpy saves(jobs(), &QmlModel::signal_databaseSave);
    jobs()->selectItem(itemIndex("first"));
    jobs()->requestMoveItemUp(); // the heading row is above it
    jobs()->selectItem(itemIndex("second"));
    jobs()->requestMoveItemDown(); // the last row
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"first", "second"}));
    EXPECT_EQ(namesBySortId(QString("SubFolderID=%1").arg(sub)), before);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1 AND Name IS NULL").arg(sub)), 0);
}

TEST_F(Library, RemovingAFolderRemovesItsSubfoldersAndItems)
{
    const int folder = addFolder(unique("Doomed"));
    const int s1 = addSubfolder(folder, "One");
    const int s2 = addSubfolder(folder, "Two");
    addJob("top", folder, 0);
    addJob("in one", folder, s1);
    addJob("in two", folder, s2);
    const int keep = addFolder(unique("Kept"));
    addJob("elsewhere", keep, 0);
    openFolder(folder);
    ASSERT_TRUE(folders()->requestDatabaseRemove());
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobFolders WHERE ID=%1").arg(folder)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID IN (%1,%2)").arg(s1).arg(s2)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE FolderID=%1").arg(folder)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE FolderID=%1").arg(keep)), 1);
    EXPECT_EQ(folders()->indexOfItemWithId(folder), -1);
}

TEST_F(Library, SubfoldersAreAddedRenamedMovedAndDeleted)
{
    const QString folderName = unique("Subs");
    const int folder = addFolder(folderName);
    openFolder(folder);
    QSignalSpy listUpdated(jobs(), &QmlJobMaterialModel::signal_subfolderListUpdated);
    for (const char *name : {"first", "second"}) {
        jobs()->clearCurrentSubfolder();
        jobs()->currentSubfolder()->copyFrom(jobs()->defaultItem());
        jobs()->currentSubfolder()->set("Name", name);
        jobs()->currentSubfolder()->set("FolderItem", true);
        ASSERT_TRUE(jobs()->requestDatabaseAddSubfolder(folder, ModelTypes::Model_Types::ForJobs));
    }
    EXPECT_EQ(listUpdated.count(), 2);
    EXPECT_EQ(headingNames(*jobs()), (QStringList{folderName, "first", "second"}));
    const auto stored = DBMain::inst().table("JobFolders");
    ASSERT_TRUE(stored->selectFirst("ID", folder, WHERE_EQUAL));
    const QList<int> ids = Table::xmlStringToIntList(stored->get("Subfolders").toString());
    ASSERT_EQ(ids.size(), 2);
    // The folder model follows the new list without a reload.
    EXPECT_EQ(Table::xmlStringToIntList(folders()->currentItem()->get("Subfolders").toString()), ids);

    jobs()->requestRenameSubfolder(headingIndex("first"), "renamed");
    EXPECT_EQ(sqlite(QString("SELECT Name FROM JobSubfolders WHERE ID=%1").arg(ids[0])), "renamed");

    // The first subfolder cannot pass the folder's own group.
    jobs()->requestMoveSubfolderUp(headingIndex("renamed"), false);
    EXPECT_EQ(headingNames(*jobs()), (QStringList{folderName, "renamed", "second"}));
    jobs()->requestMoveSubfolderUp(headingIndex("second"), false);
    EXPECT_EQ(headingNames(*jobs()), (QStringList{folderName, "second", "renamed"}));
    EXPECT_EQ(sqlite(QString("SELECT group_concat(Name) FROM (SELECT Name FROM JobSubfolders WHERE ID IN (%1,%2) "
                             "ORDER BY CAST(SortID AS INTEGER))")
                         .arg(ids[0])
                         .arg(ids[1])),
              "second,renamed");

    addJob("inside", folder, ids[1]);
    ASSERT_TRUE(jobs()->requestRemoveSubfolder(headingIndex("second"), folder));
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(ids[1])), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE SubFolderID=%1").arg(ids[1])), 0);
    ASSERT_TRUE(stored->selectFirst("ID", folder, WHERE_EQUAL));
    EXPECT_EQ(Table::xmlStringToIntList(stored->get("Subfolders").toString()), QList<int>{ids[0]});
    EXPECT_EQ(headingNames(*jobs()), (QStringList{folderName, "renamed"}));
}

TEST_F(Library, AFolderOfTwentyThousandJobs)
{
    const int folder = addFolder(unique("Big"));
    const int sub = addSubfolder(folder, "Bulk");
    const int firstSettings = sqliteInt("SELECT coalesce(max(ID),0) FROM Settings") + 1;
    sqlite(QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<19999) "
                   "INSERT INTO Settings (ID, SortID, Name, ProcessSettings) SELECT %1+i, %1+i, 'job '||i, '<list/>' FROM n;"
                   "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<19999) "
                   "INSERT INTO Jobs (SortID, Name, FolderID, SubFolderID, SettingsID, JobDataID) "
                   "SELECT 1000000+i, 'job '||i, %2, %3, %1+i, -1 FROM n;")
               .arg(firstSettings)
               .arg(folder)
               .arg(sub));
    openFolder(folder);
    EXPECT_EQ(jobs()->dataAtIndex(headingIndex("Bulk"), "ItemCount").toInt(), 20000);
    openGroup("Bulk");
    const QStringList names = itemNames(*jobs());
    ASSERT_EQ(names.size(), 20000);
    EXPECT_EQ(names.first(), "job 0");
    EXPECT_EQ(names.last(), "job 19999");
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("job 777"), "Settings_Name").toString(), "job 777");
}

TEST_F(Library, ImportedSettingsTakeTheirObjectsAndASelectionTakesTheRest)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                         "<pageSet><page x=\"0\" y=\"0\">"
                         "<rect id=\"r1\" x=\"1\" y=\"1\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                         "<rect id=\"b1\" x=\"20\" y=\"1\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                         "</page></pageSet></svg>");
    ASSERT_EQ(doc->getPageCount(), 1);
    QmlJobModel model(DBMain::inst().table("Jobs"), DBMain::inst().table("JobSubfolders"),
                      DBMain::inst().table("JobFolders"), DBMain::inst().table("Settings"),
                      DBMain::inst().table("JobData"), false, false, nullptr, {});
    model.setupDefaultItem(jobs()->templateEntry(), true);
    model.clearCurrentItem();
    model.createProcessModel(doc, false, 0, ModelTypes::Model_Types::ForJobs);
    ASSERT_TRUE(model.processModel());

    auto red = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    red->setQuery(QmlStructureProcess::queryFromCategory(ProcessQueryCategories::Process_Query_Categories::QueryColorOnly,
                                                         Qt::red));
    red->setProcessName("Red cut");
    EntryStructure entry;
    entry.append(EntryColumn("ProcessSettings", "TEXT", QString()));
    entry.append(EntryColumn("GlobalSettings", "TEXT", QString()));
    entry.set("ProcessSettings", QmlStructureProcess::exportProcessListXml({red}));
    QMap<QString, QString> globals;
    globals.insert("copies", "3");
    entry.set("GlobalSettings", Table::stringMapToXmlString(globals));
    QSignalSpy updated(&model, &QmlJobMaterialModel::updateDialogValues);
    model.importSettingsFromEntry(entry, doc, true);
    EXPECT_EQ(updated.count(), 1);
    ASSERT_EQ(model.processModel()->count(), 2);
    const auto first = model.processModel()->processAt(0);
    const auto second = model.processModel()->processAt(1);
    QStringList names{first->processName(), second->processName()};
    names.sort();
    EXPECT_EQ(names, (QStringList{"Red cut", "Selection"}));
    EXPECT_EQ(first->allSvgNodes().size(), 1u);
    EXPECT_EQ(second->allSvgNodes().size(), 1u);
    EXPECT_NE(*first->allSvgNodes().begin(), *second->allSvgNodes().begin());
    EXPECT_EQ(model.currentListItem()->get("Global_copies").toString(), "3");

    // A material's settings go into one process; empty ones take defaults.
    ListModelHooks::setProcessSettingKeySource([](const QString &key, int, int) {
        return key == "rasterSpeed" ? qMakePair(3, QString("42.5")) : qMakePair(0, QString());
    });
    auto material = QmlStructure::create(EntryStructure(QList<EntryColumn>{EntryColumn("Name", "TEXT", "Birch 3mm"),
                                                                          EntryColumn("ProcessSettings", "TEXT", "")}));
    auto process = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    process->set("processType", "1");
    process->set("rasterPower", "55");
    material->set("ProcessSettings", QmlStructureProcess::exportProcessListXml({process}));
    model.importMaterialSettings(material.get(), 0, 0);
    EXPECT_EQ(model.processModel()->processAt(0)->processName(), "Birch 3mm");
    EXPECT_EQ(model.processModel()->processAt(0)->get("rasterPower").toString(), "55");
    EXPECT_EQ(model.processModel()->processAt(0)->get("rasterSpeed").toDouble(), 42.5);
    model.importMaterialSettings(material.get(), 7, 0); // no such process: nothing changes
    ListModelHooks::setProcessSettingKeySource({});
    model.destroyProcessModel();
}

namespace {

int addSettingsRow(const QString &name, int folderId, int machineId, const QString &processType, qint64 printed = 0,
                   const QString &copies = QString())
{
    const auto settings = DBMain::inst().table("Settings");
    EntryStructure s = settings->unpackStructure();
    s.setAllNull();
    s.set("Name", name);
    s.set("FolderID", folderId);
    s.set("MachineID", machineId);
    s.set("PrintDate", QString::number(printed));
    s.set("ProcessSettings", "<list><process processType=\"" + processType + "\"/></list>");
    if (!copies.isNull()) {
        s.set("Global_copies", copies);
        SettingsTable::packGlobalSettings(s, "GlobalSettings");
    }
    return settings->add(SettingsTable::dropWorkingColumns(s), false);
}

// A material (a settings row) of a machine's material folder, listed, its
// list index; -1 when it is not listed.
int listedMaterial(QmlMaterialModel *materials, int id)
{
    for (int i = 0; i < materials->count(); ++i) {
        if (!materials->isFolderRow(i) && materials->idAtIndex(i) == id)
            return i;
    }
    return -1;
}

// A material folder of the machine (not one of job settings); its id.
int materialFolderOf(int machineId, const QString &name)
{
    const auto materialFolders = DBMain::inst().table("MaterialFolders");
    EntryStructure folderRow = materialFolders->unpackStructure();
    folderRow.setAllNull();
    folderRow.set("Name", name);
    folderRow.set("MachineID", machineId);
    folderRow.set("ForJobSettings", 0);
    return materialFolders->add(folderRow, false);
}

} // namespace

TEST_F(Library, PrintHistoryComesInPagesNewestFirst)
{
    const auto machinesTable = DBMain::inst().table("Machines");
    EntryStructure machineRow = machinesTable->structure();
    machineRow.setAllNull();
    machineRow.set("Name", unique("Historian"));
    QList<std::tuple<QString, QString, QString>> history;
    for (int i = 0; i < 60; ++i) {
        const int settingsId = addSettingsRow(QString("printed %1").arg(i), 0, -1, "1", 1000 + i);
        history.append({"999999", QString::number(settingsId), i == 59 ? QString() : QString("job %1").arg(i)});
    }
    // The oldest entry as an earlier version wrote it: the name first.
    history[0] = {"job 0", std::get<1>(history[0]), "999999"};
    machineRow.set("JobHistory", Table::stringTripletListToXmlString(history));
    const int machineId = machinesTable->add(machineRow, false);

    QmlDatabaseModel machineList;
    machineList.setupDefaultItem(machinesTable, true);
    ASSERT_TRUE(machinesTable->selectFirst("ID", machineId, WHERE_EQUAL));
    machineList.addItem(machinesTable->unpackStructure());
    machineList.setCurrentIndex(0, true, false);
    ListModelHooks::setMachineList(&machineList);

    QmlModel *printHistory = lists()->printHistoryModel();
    lists()->populateMachineHistoryList();
    ASSERT_EQ(printHistory->count(), 50);
    EXPECT_TRUE(printHistory->canLoadMore());
    // The newest print first; a print without a stored name whose job is gone.
    EXPECT_EQ(printHistory->dataAtIndex(0, "Name").toString(), "Deleted Job");
    EXPECT_EQ(printHistory->dataAtIndex(1, "Name").toString(), "job 58");
    printHistory->requestLoadMore();
    ASSERT_EQ(printHistory->count(), 60);
    EXPECT_FALSE(printHistory->canLoadMore());
    EXPECT_EQ(printHistory->dataAtIndex(59, "Name").toString(), "job 0");
    ListModelHooks::setMachineList(nullptr);
}

TEST_F(Library, MaterialListShowsTheMachinesMaterialsOfTheListType)
{
    ListModelHooks::setCurrentMachineIdSource([] { return 77; });
    const QString ownName = unique("Woods");
    const int own = materialFolderOf(77, ownName);
    const int other = materialFolderOf(5, unique("Metals"));
    addSettingsRow("oak engrave", own, 77, "1");
    addSettingsRow("oak cut", own, 77, "2");
    addSettingsRow("steel", other, 5, "1");

    QmlMaterialModel *materials = lists()->materialsModel();
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    EXPECT_TRUE(headingNames(*materials).contains(ownName));
    EXPECT_TRUE(itemNames(*materials).contains("oak engrave"));
    EXPECT_FALSE(itemNames(*materials).contains("oak cut"));
    EXPECT_FALSE(itemNames(*materials).contains("steel"));
    materials->setMaterialListType(ProcessTypes::Type::ProcessVector);
    EXPECT_TRUE(itemNames(*materials).contains("oak cut"));
    EXPECT_FALSE(itemNames(*materials).contains("oak engrave"));
    // A search leaves out the groups without matches.
    materials->setSearchText("oak c");
    EXPECT_EQ(itemNames(*materials), QStringList{"oak cut"});
    EXPECT_EQ(headingNames(*materials), QStringList{ownName});
    // Each match is listed once, under its own folder (every folder of the
    // machine listed every match).
    const QString secondName = unique("Woods too");
    addSettingsRow("birch cut", materialFolderOf(77, secondName), 77, "2");
    materials->setSearchText("cut");
    EXPECT_EQ(itemNames(*materials), (QStringList{"oak cut", "birch cut"}));
    EXPECT_EQ(headingNames(*materials), (QStringList{ownName, secondName}));
    materials->setSortTypeInt(int(SortTypes::Sort_Types::SortAlphabetical));
    EXPECT_EQ(itemNames(*materials), (QStringList{"birch cut", "oak cut"}));
    materials->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    materials->setSearchText(QString());

    // The materials folder dropdown holds the machine's folders only.
    QmlJobMaterialFolderModel *dropdown = lists()->foldersDropdown();
    dropdown->setPurpose(ModelTypes::Model_Types::ForMaterials);
    dropdown->setMachineId(77);
    dropdown->requestRefresh();
    QStringList dropdownNames;
    for (int i = 0; i < dropdown->count(); ++i)
        dropdownNames << dropdown->dataAtIndex(i, "Name").toString();
    EXPECT_TRUE(dropdownNames.contains(ownName));
    EXPECT_EQ(dropdown->indexOfItemWithId(other), -1);
    EXPECT_EQ(dropdown->currentIndex(), 0);
    ListModelHooks::setCurrentMachineIdSource({});
}

// A machine with a thousand materials in hundreds of folders, named with
// quotes, percent, underscore, accents and letters that differ only in
// case, beside another machine's materials in folders of the same names:
// the material tab and the import list show, for each kind of process,
// every material of the machine once, under its own folder, as sqlite3
// reads them from the file; a search for "%" or "_" finds those alone.
TEST_F(Library, AThousandMaterialsAreEachListedOnceUnderTheirFolder)
{
    const int machine = 4242, other = 4243;
    ListModelHooks::setCurrentMachineIdSource([] { return 4242; });
    const QStringList odd = {"Wood", "wood", "10% off", "10_ off", "O'Neil", "\"Q\"", QString::fromUtf8("\xc3\x96l"),
                             QString::fromUtf8("\xc3\xb6l"), "x' OR '1'='1"};
    const QString tag = unique("Bulk");
    const char *kinds[] = {"1", "2", "4", "1"};
    for (int f = 0; f < 250; ++f) {
        const QString folderName = QString("%1 %2 %3").arg(tag).arg(odd[f % odd.size()]).arg(f);
        const int own = materialFolderOf(machine, folderName);
        const int theirs = materialFolderOf(other, folderName);
        for (int m = 0; m < 4; ++m) {
            const QString name = QString("%1 %2.%3").arg(odd[(f + m) % odd.size()]).arg(f).arg(m);
            addSettingsRow(name, own, machine, kinds[m]);
            addSettingsRow(name, theirs, other, kinds[m]);
        }
    }
    const auto listed = [](const QmlJobMaterialModel &model) {
        QStringList rows;
        QString heading;
        for (int i = 0; i < model.count(); ++i) {
            if (model.isFolderRow(i))
                heading = model.dataAtIndex(i, "Name").toString();
            else if (heading.startsWith(QLatin1String("Bulk")))
                rows << heading + " / " + model.dataAtIndex(i, "Name").toString();
        }
        rows.sort();
        return rows.join('\n');
    };
    const auto expected = [&](const char *kind, const QString &like) {
        return sqlite(QString("SELECT group_concat(r, char(10)) FROM (SELECT f.Name || ' / ' || s.Name AS r FROM Settings s "
                              "JOIN MaterialFolders f ON f.ID = s.FolderID WHERE s.MachineID=%1 AND f.MachineID=%1 AND "
                              "f.ForJobSettings=0 AND f.Name LIKE '%2%%' AND s.ProcessSettings LIKE '%%processType=\"%3\"%%' "
                              "AND instr(s.Name, '%4') > 0 ORDER BY r);")
                          .arg(machine).arg(tag).arg(kind).arg(like));
    };
    const auto sorted = [](QString text) {
        QStringList rows = text.split('\n', Qt::SkipEmptyParts);
        rows.sort();
        return rows.join('\n').toStdString();
    };
    QmlMaterialModel *materials = lists()->materialsModel();
    QmlMaterialModel *library = lists()->libraryModel();
    const struct { ProcessTypes::Type type; const char *kind; } types[] = {
        {ProcessTypes::Type::ProcessEngrave, "1"}, {ProcessTypes::Type::ProcessVector, "2"},
        {ProcessTypes::Type::ProcessHatching, "4"}};
    for (const auto &t : types) {
        SCOPED_TRACE(t.kind);
        const std::string all = sorted(expected(t.kind, ""));
        ASSERT_FALSE(all.empty());
        materials->setMaterialListType(t.type, true);
        EXPECT_EQ(listed(*materials).toStdString(), all) << "the material tab";
        library->setMaterialListType(t.type, true);
        lists()->refreshLibrary();
        EXPECT_EQ(listed(*library).toStdString(), all) << "the import list";
        for (const QString &search : {QStringLiteral("%"), QStringLiteral("_")}) {
            SCOPED_TRACE(search.toStdString());
            materials->setSearchText(search);
            library->setSearchText(search);
            lists()->refreshLibrary();
            const std::string found = sorted(expected(t.kind, search));
            EXPECT_EQ(listed(*materials).toStdString(), found) << "the material tab";
            EXPECT_EQ(listed(*library).toStdString(), found) << "the import list";
        }
        materials->setSearchText(QString());
        library->setSearchText(QString());
    }
    ListModelHooks::setCurrentMachineIdSource({});
}

TEST_F(Library, SubfolderDropdownListsTheFolderAndItsSubfolders)
{
    const QString folderName = unique("Drop");
    const int folder = addFolder(folderName);
    const int sub = addSubfolder(folder, "Inner");
    addJob("dropped", folder, sub);
    openFolder(folder);
    openGroup("Inner");
    jobs()->selectItem(itemIndex("dropped"));
    QmlJobMaterialFolderModel *folders = lists()->foldersDropdown();
    QmlJobMaterialFolderModel *subfolders = lists()->subfoldersDropdown();
    folders->setPurpose(ModelTypes::Model_Types::ForJobs);
    subfolders->setPurpose(ModelTypes::Model_Types::ForJobs);
    folders->requestRefresh();
    ASSERT_GE(folders->currentIndex(), 0);
    EXPECT_EQ(folders->dataAtIndex(folders->currentIndex(), "ID").toInt(), folder);
    subfolders->requestRefresh();
    ASSERT_EQ(subfolders->count(), 2);
    EXPECT_EQ(subfolders->dataAtIndex(0, "Name").toString(), folderName);
    EXPECT_EQ(subfolders->dataAtIndex(subfolders->currentIndex(), "ID").toInt(), sub);
}

// Export without the settings of a job taken first (the edit dialogs call
// addSettingsFromJob before they open the export dialog): nothing is written,
// and the list's current item keeps its columns.
TEST_F(Library, ExportWithoutSettingsTakenFromAJobStoresNothing)
{
    QmlJobSettingsModel *sets = lists()->jobSettingsModel();
    QmlMaterialModel *materials = lists()->materialsModel();
    ASSERT_TRUE(sets && materials);
    QmlProcessModel processes(sharedLibraryEngine(), std::make_shared<QThreadPool>());
    const int rowsBefore = sqliteInt("SELECT count(*) FROM Settings");
    const int setColumns = sets->currentListItem()->entries().size();
    const int materialColumns = materials->currentListItem()->entries().size();
    ASSERT_GT(setColumns, 0);
    sets->setSavedItemEntry(EntryStructure());
    materials->setSavedItemEntry(EntryStructure());
    QSignalSpy setAdds(sets, &QmlJobMaterialModel::signal_databaseAdd);
    QSignalSpy materialAdds(materials, &QmlJobMaterialModel::signal_databaseAdd);

    sets->saveJobSettingsFromJob("never taken", 0, 0, true, &processes);
    materials->saveProcessSettingsFromJob(0, "never taken", 1, 0);

    EXPECT_EQ(setAdds.count(), 0);
    EXPECT_EQ(materialAdds.count(), 0);
    EXPECT_EQ(sets->currentListItem()->entries().size(), setColumns);
    EXPECT_EQ(materials->currentListItem()->entries().size(), materialColumns);
    EXPECT_EQ(sqliteInt("SELECT count(*) FROM Settings"), rowsBefore);
    EXPECT_EQ(sqliteInt("SELECT count(*) FROM Settings WHERE Name='never taken'"), 0);
}

// Hatch patterns from the hatch library join the current process under the
// entry's name; colour texts; the print history of a job, newest first.
TEST_F(Library, HatchesJoinTheProcessColoursAreCheckedAndHistoryIsListed)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                         "<rect x=\"1\" y=\"1\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    QmlJobModel model(DBMain::inst().table("Jobs"), DBMain::inst().table("JobSubfolders"),
                      DBMain::inst().table("JobFolders"), DBMain::inst().table("Settings"),
                      DBMain::inst().table("JobData"), false, false, nullptr, {});
    model.setupDefaultItem(jobs()->templateEntry(), true);
    model.clearCurrentItem();
    EXPECT_FALSE(model.acceptColor("#ff0000")); // no process model yet
    model.createProcessModel(doc, false, 0, ModelTypes::Model_Types::ForJobs);
    ASSERT_TRUE(model.processModel());
    model.processModel()->setCurrentIndex(0);
    const auto target = model.processModel()->processAt(0);
    ASSERT_TRUE(target && target->has("hatches"));

    const struct { const char *text; bool accepted; } colours[] = {
        {"#ffffff", false}, {"#FFFFFF", false}, {"#FFF", false}, {"#ff0000", true}, {"red", true}, {"#ff00", false},
        {"no colour", false}};
    for (const auto &c : colours)
        EXPECT_EQ(model.acceptColor(c.text), c.accepted) << c.text;

    QMap<QString, QString> library;
    library.insert("hatches", "<list><hatch name=\"a\" angle=\"0\"/><hatch name=\"b\" angle=\"90\"/></list>");
    auto wood = QmlStructure::create(EntryStructure(QList<EntryColumn>{
        EntryColumn("Name", "TEXT", "Wood"), EntryColumn("ProcessSettings", "TEXT", Table::stringMapToXmlString(library))}));
    target->set("hatches", "<list><hatch name=\"old\"/></list>");
    QSignalSpy hatchesChanged(&model, &QmlJobMaterialModel::updateHatchingValues);
    model.appendHatching(wood.get(), false);
    EXPECT_EQ(target->get("hatches").toString(),
              "<list><hatch name=\"old\"/><hatch name=\"Wood_a\" angle=\"0\"/><hatch name=\"Wood_b\" angle=\"90\"/></list>");
    model.appendHatching(wood.get(), true);
    EXPECT_EQ(target->get("hatches").toString(),
              "<list><hatch name=\"Wood_a\" angle=\"0\"/><hatch name=\"Wood_b\" angle=\"90\"/></list>");
    EXPECT_EQ(hatchesChanged.count(), 2);
    model.appendHatching(nullptr, true); // refused: nothing changes
    EXPECT_EQ(hatchesChanged.count(), 2);
    // An entry named with quotes, an ampersand and markup: the list still
    // reads, the process's own patterns and the new ones named as written.
    const QString odd = QString::fromUtf8("Oak \"6\" & <b> \xc3\xa9");
    auto oddEntry = QmlStructure::create(EntryStructure(QList<EntryColumn>{
        EntryColumn("Name", "TEXT", odd), EntryColumn("ProcessSettings", "TEXT", Table::stringMapToXmlString(library))}));
    model.appendHatching(oddEntry.get(), false);
    XmlModelHatching read(target->get("hatches").toString());
    QStringList names;
    for (int i = 0; i < read.count(); ++i)
        names << read.dataAtIndex(i, "name").toString();
    EXPECT_EQ(names, (QStringList{"Wood_a", "Wood_b", odd + "_a", odd + "_b"})) << target->get("hatches").toString().toStdString();
    model.destroyProcessModel();

    // History: the first print, a print on a known machine and one on a machine
    // that is gone, each with its own print date.
    const auto machinesTable = DBMain::inst().table("Machines");
    EntryStructure machineRow = machinesTable->structure();
    machineRow.setAllNull();
    const QString machineName = unique("History laser");
    machineRow.set("Name", machineName);
    const int machineId = machinesTable->add(machineRow, false);
    const int first = addSettingsRow("first", 0, machineId, "1", 100);
    const int known = addSettingsRow("known", 0, machineId, "1", 300, "3");
    const int gone = addSettingsRow("gone", 0, machineId, "1", 200);
    const int folder = addFolder(unique("History"));
    addJob("historic", folder, 0);
    ASSERT_TRUE(DBMain::inst().table("Jobs")->selectFirst("Name", "historic", WHERE_EQUAL));
    openFolder(folder);
    ASSERT_GE(itemIndex("historic"), 0);
    jobs()->selectItem(itemIndex("historic"));
    jobs()->currentListItem()->set("SettingsHistory",
                                   Table::stringPairListToXmlString({{"-1", QString::number(first)},
                                                                     {QString::number(machineId), QString::number(known)},
                                                                     {"987654", QString::number(gone)},
                                                                     {"-2", "99999999"}}));
    LogCapture log;
    jobs()->createHistoryModel();
    QmlModel *history = jobs()->historyModel();
    ASSERT_TRUE(history);
    QStringList labels, copies;
    for (int i = 0; i < history->count(); ++i) {
        labels << history->dataAtIndex(i, "Name").toString();
        // The history rows show the copies of each print's settings.
        copies << history->dataAtIndex(i, "Global_copies").toString();
    }
    EXPECT_EQ(labels, (QStringList{machineName, "Non-Existant Machine", "Initial Print"}));
    EXPECT_EQ(copies, (QStringList{"3", "", ""}));
    EXPECT_FALSE(log.contains("does not exist")) << log.lines().join('\n').toStdString();
    QQmlContext *root = sharedLibraryEngine()->rootContext();
    EXPECT_EQ(root->contextProperty(jobs()->modelName() + "_history").value<QObject *>(), history);
    jobs()->destroyHistoryModel();
    EXPECT_EQ(jobs()->historyModel(), nullptr);
    EXPECT_EQ(root->contextProperty(jobs()->modelName() + "_history").value<QObject *>(), nullptr);
}

// The lists keep the rows as they read them while the other program writes
// the same file (here the sqlite3 tool in its place). Moving a folder, a
// subfolder or a material writes the new places only: what the other
// program wrote into the moved rows meanwhile stays.
TEST_F(Library, MovesKeepWhatTheOtherProgramWroteIntoTheRowsMeanwhile)
{
    // Two folders of the operator's, next to each other in the folder list.
    const int left = addFolder(unique("Left"));
    const int right = addFolder(unique("Right"));
    lists()->populateJobFolderList(folders(), right, true);
    ASSERT_EQ(folders()->indexOfItemWithId(left) + 1, folders()->indexOfItemWithId(right));
    const QString leftList = Table::intListToXmlString({424242});
    sqlite(QString("UPDATE JobFolders SET Name='renamed elsewhere', Subfolders='%1' WHERE ID=%2")
               .arg(leftList)
               .arg(left));
    folders()->selectItem(folders()->indexOfItemWithId(right));
    folders()->requestMoveUp();
    EXPECT_EQ(folders()->indexOfItemWithId(right) + 1, folders()->indexOfItemWithId(left));
    EXPECT_LT(sqliteInt(QString("SELECT SortID FROM JobFolders WHERE ID=%1").arg(right)),
              sqliteInt(QString("SELECT SortID FROM JobFolders WHERE ID=%1").arg(left)));
    EXPECT_EQ(sqlite(QString("SELECT Name || '|' || Subfolders FROM JobFolders WHERE ID=%1").arg(left)),
              "renamed elsewhere|" + leftList);

    // Two subfolders of a folder.
    const int folder = addFolder(unique("Boxes"));
    const int upper = addSubfolder(folder, "upper");
    const int lower = addSubfolder(folder, "lower");
    openFolder(folder);
    ASSERT_GE(headingIndex("lower"), 0);
    sqlite(QString("UPDATE JobSubfolders SET Name='lower, renamed elsewhere' WHERE ID=%1").arg(lower));
    jobs()->requestMoveSubfolderDown(headingIndex("upper"), false);
    EXPECT_EQ(sqlite(QString("SELECT group_concat(Name, '/') FROM (SELECT Name FROM JobSubfolders WHERE ID IN (%1,%2) "
                             "ORDER BY CAST(SortID AS INTEGER))")
                         .arg(upper)
                         .arg(lower)),
              "lower, renamed elsewhere/upper");

    // Two materials of a machine's folder.
    ListModelHooks::setCurrentMachineIdSource([] { return 78; });
    const int materialFolder = materialFolderOf(78, unique("Acrylics"));
    const int clear = addSettingsRow("clear acrylic", materialFolder, 78, "1");
    const int frosted = addSettingsRow("frosted acrylic", materialFolder, 78, "1");
    QmlMaterialModel *materials = lists()->materialsModel();
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    // Items by id (a heading may carry the same number).
    const auto at = [&](int id) { return listedMaterial(materials, id); };
    ASSERT_GE(at(clear), 0);
    ASSERT_EQ(at(clear) + 1, at(frosted));
    sqlite(QString("UPDATE Settings SET Notes='noted elsewhere', ProcessSettings='<list/>' WHERE ID=%1").arg(clear));
    materials->selectItem(at(frosted));
    materials->requestMoveItemUp();
    EXPECT_EQ(at(frosted) + 1, at(clear));
    EXPECT_LT(sqliteInt(QString("SELECT SortID FROM Settings WHERE ID=%1").arg(frosted)),
              sqliteInt(QString("SELECT SortID FROM Settings WHERE ID=%1").arg(clear)));
    EXPECT_EQ(sqlite(QString("SELECT Notes || '|' || ProcessSettings FROM Settings WHERE ID=%1").arg(clear)),
              "noted elsewhere|<list/>");
    ListModelHooks::setCurrentMachineIdSource({});
}

// The dashboard removes rows the job manager shows (it trims the temporary
// jobs, deletes a job after its print, discards incoming jobs). An edit of
// such a row cannot be stored: the save says so to its caller and to the
// operator, reports no success, and leaves no row behind.
TEST_F(Library, SavingARowTheOtherProgramRemovedFailsAndTellsTheOperator)
{
    const QString gone = "could not be saved to the database";
    const int folder = addFolder(unique("Vanishing"));
    const int subfolder = addSubfolder(folder, "sub");
    addJob("edited", folder, 0);
    openFolder(folder);
    const int jobs_before = sqliteInt("SELECT count(*) FROM Jobs");

    {
        SCOPED_TRACE("job");
        jobs()->selectItem(itemIndex("edited"));
        const int id = jobs()->currentListItem()->get("ID").toInt();
        jobs()->currentListItem()->set("Notes", "the operator's notes");
        sqlite(QString("DELETE FROM Jobs WHERE ID=%1").arg(id));
        QSignalSpy failed(jobs(), &QmlJobModel::signal_jobDataSaveFailed);
        QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
        LogCapture log;
        EXPECT_FALSE(jobs()->requestDatabaseSaveItem(false, false));
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(saved.count(), 0);
        EXPECT_EQ(log.count("Message answered automatically:"), 1) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains(gone));
        EXPECT_EQ(sqliteInt("SELECT count(*) FROM Jobs"), jobs_before - 1);
        EXPECT_FALSE(jobs()->savingInProgress());
    }
    {
        SCOPED_TRACE("subfolder");
        openFolder(folder);
        sqlite(QString("DELETE FROM JobSubfolders WHERE ID=%1").arg(subfolder));
        LogCapture log;
        jobs()->requestRenameSubfolder(headingIndex("sub"), "renamed");
        EXPECT_TRUE(log.contains(gone)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(subfolder)), 0);
    }
    {
        SCOPED_TRACE("folder");
        lists()->populateJobFolderList(folders(), folder, true);
        folders()->selectItem(folders()->indexOfItemWithId(folder));
        folders()->currentItem()->set("Name", "renamed folder");
        sqlite(QString("DELETE FROM JobFolders WHERE ID=%1").arg(folder));
        LogCapture log;
        EXPECT_FALSE(folders()->requestDatabaseSave());
        EXPECT_TRUE(log.contains(gone)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobFolders WHERE ID=%1").arg(folder)), 0);
    }
    {
        SCOPED_TRACE("move");
        const int upper = addFolder(unique("Upper"));
        const int lower = addFolder(unique("Lower"));
        lists()->populateJobFolderList(folders(), lower, true);
        ASSERT_EQ(folders()->indexOfItemWithId(upper) + 1, folders()->indexOfItemWithId(lower));
        sqlite(QString("DELETE FROM JobFolders WHERE ID=%1").arg(upper));
        folders()->selectItem(folders()->indexOfItemWithId(lower));
        LogCapture log;
        folders()->requestMoveUp();
        EXPECT_TRUE(log.contains(gone)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobFolders WHERE ID=%1").arg(upper)), 0);
    }
    {
        SCOPED_TRACE("job settings");
        QmlJobSettingsModel *sets = lists()->jobSettingsModel();
        sets->clearCurrentItem();
        sets->currentListItem()->set("Name", unique("Preset"));
        ASSERT_TRUE(sets->requestDatabaseAddItem(false));
        const int id = sets->currentListItem()->get("ID").toInt();
        ASSERT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(id)), 1);
        sqlite(QString("DELETE FROM Settings WHERE ID=%1").arg(id));
        sets->currentListItem()->set("Notes", "changed");
        QSignalSpy failed(sets, &QmlJobModel::signal_jobDataSaveFailed);
        QSignalSpy saved(sets, &QmlJobSettingsModel::signal_jobSettingsSavedToDatabase);
        LogCapture log;
        EXPECT_FALSE(sets->requestDatabaseSaveItem(false, false));
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(saved.count(), 0);
        EXPECT_TRUE(log.contains(gone)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(id)), 0);
    }
    {
        SCOPED_TRACE("material");
        ListModelHooks::setCurrentMachineIdSource([] { return 79; });
        const int materialFolder = materialFolderOf(79, unique("Woods"));
        const int oak = addSettingsRow("oak", materialFolder, 79, "1");
        QmlMaterialModel *materials = lists()->materialsModel();
        materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
        int row = -1;
        for (int i = 0; i < materials->count(); ++i)
            if (!materials->isFolderRow(i) && materials->idAtIndex(i) == oak)
                row = i;
        ASSERT_GE(row, 0);
        materials->selectItem(row);
        materials->currentListItem()->set("Notes", "oiled");
        sqlite(QString("DELETE FROM Settings WHERE ID=%1").arg(oak));
        LogCapture log;
        EXPECT_FALSE(materials->requestDatabaseSaveItem(false, false));
        EXPECT_TRUE(log.contains(gone)) << log.lines().join('\n').toStdString();
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(oak)), 0);
        ListModelHooks::setCurrentMachineIdSource({});
    }
}


// The dashboard writes the same rows the lists hold (moves, notes, prints).
// An edit saved here (a folder renamed, a material or job setting edited)
// stores what the operator changed and leaves the rest of the row as the
// other program left it, instead of putting back the list's older copy.
TEST_F(Library, AnEditWritesOnlyWhatItChangedOverWhatTheOtherProgramWroteMeanwhile)
{
    {
        SCOPED_TRACE("folder renamed");
        const int folder = addFolder(unique("Renamed"));
        lists()->populateJobFolderList(folders(), folder, true);
        folders()->selectItem(folders()->indexOfItemWithId(folder));
        sqlite(QString("UPDATE JobFolders SET SortID=%1 WHERE ID=%2").arg(folder + 900000).arg(folder));
        folders()->currentItem()->set("Name", "renamed here");
        ASSERT_TRUE(folders()->requestDatabaseSave());
        EXPECT_EQ(sqlite(QString("SELECT Name || '|' || SortID FROM JobFolders WHERE ID=%1").arg(folder)),
                  QString("renamed here|%1").arg(folder + 900000));
        // Saved again unchanged: nothing to write, and the save succeeds.
        sqlite(QString("UPDATE JobFolders SET Name='renamed elsewhere' WHERE ID=%1").arg(folder));
        EXPECT_TRUE(folders()->requestDatabaseSave());
        EXPECT_EQ(sqlite(QString("SELECT Name FROM JobFolders WHERE ID=%1").arg(folder)), "renamed elsewhere");
    }
    {
        SCOPED_TRACE("material edited");
        ListModelHooks::setCurrentMachineIdSource([] { return 81; });
        const int folder = materialFolderOf(81, unique("Slates"));
        const int slate = addSettingsRow("slate", folder, 81, "1");
        QmlMaterialModel *materials = lists()->materialsModel();
        materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
        ASSERT_GE(listedMaterial(materials, slate), 0);
        materials->selectItem(listedMaterial(materials, slate));
        sqlite(QString("UPDATE Settings SET SortID=%1, Notes='noted elsewhere' WHERE ID=%2").arg(slate + 900000).arg(slate));
        materials->currentListItem()->set("Name", "black slate");
        ASSERT_TRUE(materials->requestDatabaseSaveItem(false, false));
        EXPECT_EQ(sqlite(QString("SELECT Name || '|' || Notes || '|' || SortID FROM Settings WHERE ID=%1").arg(slate)),
                  QString("black slate|noted elsewhere|%1").arg(slate + 900000));
        ListModelHooks::setCurrentMachineIdSource({});
    }
    {
        SCOPED_TRACE("job settings edited");
        QmlJobSettingsModel *sets = lists()->jobSettingsModel();
        sets->clearCurrentItem();
        sets->currentListItem()->set("Name", unique("Preset"));
        ASSERT_TRUE(sets->requestDatabaseAddItem(false));
        const int id = sets->currentListItem()->get("ID").toInt();
        sqlite(QString("UPDATE Settings SET SortID=%1, ProcessSettings='<list><process name=\"elsewhere\"/></list>' "
                       "WHERE ID=%2")
                   .arg(id + 900000)
                   .arg(id));
        sets->currentListItem()->set("Notes", "noted here");
        ASSERT_TRUE(sets->requestDatabaseSaveItem(false, false));
        EXPECT_EQ(sqlite(QString("SELECT Notes || '|' || ProcessSettings || '|' || SortID FROM Settings WHERE ID=%1")
                             .arg(id)),
                  QString("noted here|<list><process name=\"elsewhere\"/></list>|%1").arg(id + 900000));
    }
}

// A job holds a placement for its next print (as a camera hunt leaves it).
// The other program prints the job, which uses the placement up, while the
// job is selected here; the operator's edit saved afterwards goes to the
// job's settings of now without bringing the used placement back.
TEST_F(Library, AJobSavedAfterAPrintElsewhereDoesNotBringBackTheUsedPlacement)
{
    const int folder = addFolder(unique("Placed"));
    const int id = addJob("placed", folder, 0);
    const QString placement = Table::transformToXmlString(QTransform::fromTranslate(72, 0));
    const QString held = Table::stringMapToXmlString({{"transform", placement}, {"copies", "2"}});
    sqlite(QString("UPDATE Settings SET GlobalSettings='%1' WHERE ID=(SELECT SettingsID FROM Jobs WHERE ID=%2)")
               .arg(QString(held).replace("'", "''"))
               .arg(id));
    openFolder(folder);
    jobs()->selectItem(itemIndex("placed"));
    ASSERT_EQ(Table::xmlStringToStringMap(jobs()->currentListItem()->get("Settings_GlobalSettings").toString())
                  .value("transform"),
              placement);

    // The print as it is recorded: the placement taken out of the printed
    // settings, a fresh copy of them for the job, the job's print record.
    const QString used = Table::stringMapToXmlString({{"transform", QString()}, {"copies", "2"}});
    sqlite(QString("UPDATE Settings SET GlobalSettings='%1', PrintDate=5 WHERE ID=(SELECT SettingsID FROM Jobs WHERE "
                   "ID=%2); "
                   "INSERT INTO Settings (MachineID, FolderID, SubFolderID, GlobalSettings, ProcessSettings, "
                   "OriginalProcessSettings, CreationDate, PrintDate, Name, Notes, TalvexProvided) "
                   "SELECT MachineID, FolderID, SubFolderID, GlobalSettings, ProcessSettings, OriginalProcessSettings, "
                   "CreationDate, PrintDate, Name, Notes, TalvexProvided FROM Settings WHERE ID=(SELECT SettingsID "
                   "FROM Jobs WHERE ID=%2); "
                   "UPDATE Settings SET SortID=ID WHERE ID=last_insert_rowid(); "
                   "UPDATE Jobs SET Printed=5, SettingsID=last_insert_rowid() WHERE ID=%2;")
               .arg(QString(used).replace("'", "''"))
               .arg(id));
    const QString printedSettings = sqlite(QString("SELECT SettingsID FROM Jobs WHERE ID=%1").arg(id));

    jobs()->currentListItem()->set("Notes", "after the print");
    jobs()->currentListItem()->set("Global_copies", "3");
    ASSERT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(sqlite(QString("SELECT SettingsID || '|' || Notes FROM Jobs WHERE ID=%1").arg(id)),
              printedSettings + "|after the print");
    const QMap<QString, QString> stored = Table::xmlStringToStringMap(
        sqlite(QString("SELECT GlobalSettings FROM Settings WHERE ID=%1").arg(printedSettings)));
    EXPECT_EQ(stored.value("transform"), QString()) << "the save brought the used placement back";
    EXPECT_EQ(stored.value("copies"), "3") << "the operator's edit was not stored";
}

// The other program holds the database for writing past the busy time-out
// (sqlite3 in BEGIN EXCLUSIVE) while the operator saves a folder, a material
// and a job setting: none can be stored, each save says so to its caller
// and to the operator, and the stored rows stay as they were.
TEST_F(Library, ASaveTheDatabaseRefusesTellsTheOperator)
{
    const QString refused = "Another program may be using it";
    const int folder = addFolder(unique("Held"));
    lists()->populateJobFolderList(folders(), folder, true);
    folders()->selectItem(folders()->indexOfItemWithId(folder));
    ListModelHooks::setCurrentMachineIdSource([] { return 82; });
    const int materialFolder = materialFolderOf(82, unique("Felts"));
    const int felt = addSettingsRow("felt", materialFolder, 82, "1");
    QmlMaterialModel *materials = lists()->materialsModel();
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    ASSERT_GE(listedMaterial(materials, felt), 0);
    QmlJobSettingsModel *sets = lists()->jobSettingsModel();
    sets->clearCurrentItem();
    sets->currentListItem()->set("Name", unique("Held preset"));
    ASSERT_TRUE(sets->requestDatabaseAddItem(false));
    const int preset = sets->currentListItem()->get("ID").toInt();

    DatabaseHeldElsewhere holder(databasePath());
    ASSERT_TRUE(holder.held());
    {
        SCOPED_TRACE("folder");
        folders()->currentItem()->set("Name", "renamed while held");
        LogCapture log;
        EXPECT_FALSE(folders()->requestDatabaseSave());
        EXPECT_TRUE(log.contains(refused)) << log.lines().join('\n').toStdString();
    }
    {
        SCOPED_TRACE("material");
        materials->selectItem(listedMaterial(materials, felt));
        materials->currentListItem()->set("Name", "grey felt");
        LogCapture log;
        EXPECT_FALSE(materials->requestDatabaseSaveItem(false, false));
        EXPECT_TRUE(log.contains(refused)) << log.lines().join('\n').toStdString();
    }
    {
        SCOPED_TRACE("job settings");
        sets->currentListItem()->set("Notes", "noted while held");
        QSignalSpy failed(sets, &QmlJobModel::signal_jobDataSaveFailed);
        LogCapture log;
        EXPECT_FALSE(sets->requestDatabaseSaveItem(false, false));
        EXPECT_EQ(failed.count(), 1);
        EXPECT_TRUE(log.contains(refused)) << log.lines().join('\n').toStdString();
    }
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobFolders WHERE ID=%1 AND Name='renamed while held'").arg(folder)), 0);
    EXPECT_EQ(sqlite(QString("SELECT Name FROM Settings WHERE ID=%1").arg(felt)), "felt");
    EXPECT_EQ(sqlite(QString("SELECT ifnull(Notes, '') FROM Settings WHERE ID=%1").arg(preset)), "");
    ListModelHooks::setCurrentMachineIdSource({});
}

// Job settings of a group and materials of a folder, moved with Move Up and
// Move Down and dragged in their group, and a material dragged into another
// folder, while another program holds the database past the busy time-out:
// each is told once (a drag stops at its first refused step), nothing
// changes its place in the file, and the lists show the stored order (they
// showed the refused order and told each move twice). Once the database is
// free a move is made.
TEST_F(Library, SettingAndMaterialMovesTheDatabaseRefusesAreToldOnceAndListedAsStored)
{
    const auto materialFolders = DBMain::inst().table("MaterialFolders");
    const auto settings = DBMain::inst().table("Settings");
    const auto namesInPlaces = [&](const QString &condition) {
        return sqlite("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Settings WHERE " + condition +
                      " ORDER BY CAST(SortID AS INTEGER));");
    };
    const auto toldOnce = [](const LogCapture &log) {
        return log.lines().filter("could not be saved to the database").size() == 1;
    };
    const auto indexOf = [](QmlJobMaterialModel *model, const QString &name) {
        for (int i = 0; i < model->count(); ++i) {
            if (!model->isFolderRow(i) && model->dataAtIndex(i, "Name").toString() == name)
                return i;
        }
        return -1;
    };
    // The moves of one list, names a to d listed first in that order in a
    // group that holds nothing else (condition: the group's rows in the file).
    const auto refusedMoves = [&](QmlJobMaterialModel *model, const QString &p, const QString &condition, int purpose) {
        const QStringList names{p + "a", p + "b", p + "c", p + "d"};
        const QStringList listed = itemNames(*model);
        ASSERT_EQ(listed.mid(0, 4), names);
        const QString stored = namesInPlaces(condition);
        ASSERT_EQ(stored, names.join(','));
        DatabaseHeldElsewhere holder(databasePath());
        ASSERT_TRUE(holder.held());
        const auto step = [&](const char *what, const std::function<void()> &move) {
            SCOPED_TRACE(what);
            LogCapture log;
            move();
            EXPECT_TRUE(toldOnce(log)) << log.lines().join('\n').toStdString();
            EXPECT_EQ(itemNames(*model), listed) << "the list shows a move the file does not have";
        };
        step("up", [&] {
            model->selectItem(indexOf(model, names[1]));
            model->requestMoveItemUp();
        });
        step("down", [&] {
            model->selectItem(indexOf(model, names[1]));
            model->requestMoveItemDown();
        });
        step("drag", [&] { model->moveItemToItemAtIndex(indexOf(model, names[0]), indexOf(model, names[3]), true, purpose); });
        ASSERT_TRUE(holder.release());
        EXPECT_EQ(namesInPlaces(condition), stored);
        model->selectItem(indexOf(model, names[2]));
        model->requestMoveItemUp();
        EXPECT_EQ(itemNames(*model).mid(0, 4), (QStringList{names[0], names[2], names[1], names[3]}));
        EXPECT_EQ(namesInPlaces(condition), itemNames(*model).mid(0, 4).join(','));
    };
    {
        SCOPED_TRACE("job settings");
        EntryStructure folderRow = materialFolders->unpackStructure();
        folderRow.setAllNull();
        folderRow.set("Name", unique("Held presets"));
        folderRow.set("MachineID", "");
        folderRow.set("ForJobSettings", 1);
        const int folder = materialFolders->add(folderRow, false);
        const int shelf = addSubfolder(folder, "Shelf", true);
        for (const char *name : {"sa", "sb", "sc", "sd"}) {
            const int id = addSettingsRow(name, folder, -1, "1");
            sqlite(QString("UPDATE Settings SET SubFolderID=%1, MachineID='' WHERE ID=%2").arg(shelf).arg(id));
        }
        QmlJobSettingsModel *sets = lists()->jobSettingsModel();
        sets->setSortTypeInt(0);
        sets->setSearchText(QString());
        lists()->populateJobSettingsFolderList(lists()->jobSettingsFolderModel(), folder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sets->indexOfSubfolderRow(shelf) >= 0; }, 5000));
        sets->selectItem(sets->indexOfSubfolderRow(shelf));
        ASSERT_EQ(itemNames(*sets).size(), 4);
        refusedMoves(sets, "s", QString("SubFolderID=%1").arg(shelf),
                     static_cast<int>(ModelTypes::Model_Types::ForJobSettings));
    }
    {
        SCOPED_TRACE("materials");
        ListModelHooks::setCurrentMachineIdSource([] { return 84; });
        auto machine = qScopeGuard([] { ListModelHooks::setCurrentMachineIdSource({}); });
        const int folder = materialFolderOf(84, unique("Held boards"));
        const int other = materialFolderOf(84, unique("Held sheets"));
        for (const char *name : {"ma", "mb", "mc", "md"})
            addSettingsRow(name, folder, 84, "1");
        addSettingsRow("mx", other, 84, "1");
        QmlMaterialModel *materials = lists()->materialsModel();
        materials->setSortTypeInt(0);
        materials->setSearchText(QString());
        materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
        const int purpose = static_cast<int>(ModelTypes::Model_Types::ForMaterials);
        ASSERT_EQ(itemNames(*materials).size(), 5);
        refusedMoves(materials, "m", QString("FolderID=%1").arg(folder), purpose);

        // Into the other folder, before its material.
        const QStringList listed = itemNames(*materials);
        const QString across = QString("SELECT group_concat(Name || ':' || FolderID || ':' || SortID) FROM (SELECT * "
                                       "FROM Settings WHERE FolderID IN (%1,%2) ORDER BY ID)")
                                   .arg(folder)
                                   .arg(other);
        const QString before = sqlite(across);
        {
            DatabaseHeldElsewhere holder(databasePath());
            ASSERT_TRUE(holder.held());
            LogCapture log;
            materials->moveItemToItemAtIndex(indexOf(materials, "ma"), indexOf(materials, "mx"), true, purpose);
            EXPECT_TRUE(toldOnce(log)) << log.lines().join('\n').toStdString();
            ASSERT_TRUE(holder.release());
        }
        EXPECT_EQ(sqlite(across), before);
        lists()->refreshMaterials();
        EXPECT_EQ(itemNames(*materials), listed);
    }
}

// Sorted by a date, the groups are counted once their items are listed, and
// the empty ones go. A list read again under an open editor, with the
// editor's job in a group below empty ones: the job stays chosen on its own
// row, so the editor's next save stores it there and the list shows every
// job of the group once (the chosen row stayed where the job had been
// before the empty groups went, on another job's row, which the save then
// overwrote: the edited job showed twice, the other not at all).
TEST_F(Library, AJobChosenUnderEmptyDateGroupsThatGoKeepsItsRow)
{
    const int folder = addFolder(unique("Dated"));
    const qint64 day = 86400, now = QDateTime::currentSecsSinceEpoch();
    addJob("edited", folder, 0, now - 5 * day);
    for (const char *name : {"later 1", "later 2", "later 3"})
        addJob(name, folder, 0, now - 3 * day);
    openFolder(folder);
    jobs()->setSortTypeInt(static_cast<int>(SortTypes::Sort_Types::SortCreation));
    const auto sortBack = qScopeGuard([this] { jobs()->setSortTypeInt(0); });
    openGroup("Past Week");
    jobs()->selectItem(itemIndex("edited"));
    jobs()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobs);
    const auto closeEditor = qScopeGuard([this] { jobs()->destroyProcessModel(); });
    const int pastWeek = 2;
    lists()->populateJobSubFolderList(jobs(), folders(), pastWeek);
    ASSERT_EQ(headingNames(*jobs()), QStringList{"Past Week"});
    EXPECT_EQ(jobs()->currentItemIndex(), itemIndex("edited"));
    EXPECT_EQ(jobs()->currentIndex(), itemIndex("edited"));
    EXPECT_EQ(jobs()->currentSubfolderIndex(), headingIndex("Past Week"));

    jobs()->currentListItem()->set("Notes", "noted in the editor");
    ASSERT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(itemNames(*jobs()), (QStringList{"edited", "later 1", "later 2", "later 3"}));
    EXPECT_EQ(sqlite(QString("SELECT group_concat(Name || ':' || coalesce(Notes, '')) FROM (SELECT Name, Notes FROM "
                             "Jobs WHERE FolderID=%1 ORDER BY Name)")
                         .arg(folder)),
              "edited:noted in the editor,later 1:,later 2:,later 3:");
}

// The job's editor closed with Save, and the job opened again in an editor
// at once (a double-click on its row), before the save, its drawing still
// being written, is applied: the new editor read the job's listed row,
// without the edit. The save stores the edit it was asked for, the list and
// the new editor's item show it; a Save As made so makes its copy of the
// edit. (The save stored the new editor's item instead: the edit was gone,
// and the save was reported as made.)
TEST_F(Library, ABackgroundSaveAppliedAfterItsJobWasOpenedAgainStoresItsEdit)
{
    const int folder = addFolder(unique("Reopened"));
    addJob("edited", folder, 0);
    openFolder(folder);
    const auto copiesOf = [](const QString &where) {
        return Table::xmlStringToStringMap(
                   sqlite("SELECT S.GlobalSettings FROM Jobs J JOIN Settings S ON S.ID=J.SettingsID WHERE " + where))
            .value("copies");
    };
    // The edit made in the first editor, the save asked for and the editor
    // closed; the row double-clicked (a click letting go of it, the double
    // click choosing it) and a second editor opened.
    const auto editSaveAndOpenAgain = [&](const QString &notes, const QString &copies, bool saveAs) {
        jobs()->selectItem(itemIndex("edited"));
        jobs()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobs);
        jobs()->currentListItem()->set("Notes", notes);
        jobs()->currentListItem()->set("Global_copies", copies);
        std::unique_ptr<DatabaseSaveWorker> worker;
        if (!saveAs)
            worker.reset(jobs()->prepareBackgroundSave(JobSaveTypes::SaveType::SaveAsync, false, false,
                                                       std::make_shared<SvgDoc>(), QByteArray()));
        else
            EXPECT_TRUE(jobs()->requestDatabaseAddItemWithData(false, std::make_shared<SvgDoc>()));
        jobs()->destroyProcessModel();
        jobs()->toggleCurrentIndex(itemIndex("edited"));
        jobs()->selectItem(itemIndex("edited"));
        jobs()->createProcessModelNoDoc(false, 0, ModelTypes::Model_Types::ForJobs);
        return worker;
    };
    const auto closeEditor = qScopeGuard([this] { jobs()->destroyProcessModel(); });
    QSignalSpy saved(jobs(), &QmlJobModel::signal_jobDataSavedToDatabase);

    const int id = sqliteInt(QString("SELECT ID FROM Jobs WHERE FolderID=%1").arg(folder));
    editSaveAndOpenAgain("saved in the first editor", "7", false)->writeAndReport();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(sqlite(QString("SELECT Notes FROM Jobs WHERE ID=%1").arg(id)), "saved in the first editor");
    EXPECT_EQ(copiesOf(QString("J.ID=%1").arg(id)), "7");
    EXPECT_EQ(jobs()->dataAtIndex(itemIndex("edited"), "Notes").toString(), "saved in the first editor");
    EXPECT_EQ(jobs()->currentListItem()->get("Notes").toString(), "saved in the first editor");
    jobs()->destroyProcessModel();

    editSaveAndOpenAgain("copied in the first editor", "9", true);
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(sqlite(QString("SELECT group_concat(Notes, '|') FROM (SELECT Notes FROM Jobs WHERE FolderID=%1 ORDER BY ID)")
                         .arg(folder)),
              "saved in the first editor|copied in the first editor");
    EXPECT_EQ(copiesOf(QString("J.FolderID=%1 AND J.ID<>%2").arg(folder).arg(id)), "9");
}
