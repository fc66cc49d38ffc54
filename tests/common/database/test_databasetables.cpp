/*
 * Checks the SQLite-backed table classes against real files. A test opens a DBMain or DBLibrary on
 * a path, works through its table objects, and looks at the result through those objects or with
 * plain SQL on the same file. Schema tests pin table names, column order, defaults and indexes;
 * row tests pin how unpackStructure() widens a stored row and packStructure() narrows it again.
 * Tests on DBMain::inst() work on a shared database instead of a file of their own, so rows left
 * behind by one matter to the other. Files that SQLite cannot read must be refused without a byte
 * changed.
 */
#include "databasetestutil.h"

#include "common/database/configurationtable.h"
#include "common/database/database_manager.h"
#include "common/database/databasenames.h"
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/database/materialfoldertable.h"
#include "common/database/materialtable.h"
#include "common/database/settingstable.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

using DbTest::columns;
using DbTest::sqlite;

TEST(DatabaseNames, FilesLieInTheDataFolder)
{
    // The folder above is asked of Qt because it differs by platform and user; only the part below
    // it is pinned here.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(DatabaseNames::jobDatabasePath(), data + "/Talvex Laser/TalvexJobManagement.db3");
    EXPECT_EQ(DatabaseNames::configDatabasePath(), data + "/Talvex Laser/TalvexJobManagementConfig.db3");
    EXPECT_EQ(DatabaseNames::materialLibraryPath(), data + "/Talvex Laser/data/MaterialLibrary.db3");
    // Eighteen names have the indexes 0 to 17, so the name at 17 below is the last one.
    EXPECT_EQ(DatabaseNames::listModelCount(), 18);
    EXPECT_EQ(DatabaseNames::listModelName(3), "jobs");
    EXPECT_EQ(DatabaseNames::listModelName(17), "subfoldersSaveAsDropdown");
}

TEST(DBMain, NewFileHoldsTheTenTables)
{
    const QString path = DbTest::freshPath("jobs.db3");
    DBMain db(path);
    // Ordered by rowid, the list shows the order in which the tables were created. The NOT LIKE
    // pattern leaves out SQLite's own tables, such as sqlite_sequence, which appears as soon as a
    // table uses AUTOINCREMENT.
    EXPECT_EQ(sqlite(path, "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type='table' "
                           "AND name NOT LIKE 'sqlite%' ORDER BY rowid);"),
              "Configuration,Machines,Settings,MaterialFolders,MaterialSubfolders,Jobs,JobData,JobFolders,"
              "JobSubfolders,NewJobs");
    EXPECT_EQ(columns(path, "Jobs").join(","),
              "ID,SortID,CreationDate,Printed,Name,DefaultThumbnail,FolderID,SubFolderID,JobData,JobDataID,"
              "SettingsID,SettingsHistory,Resolution,Notes,DeleteAfterPrint,MoveAfterSave,MachineTypeAtLastSave,"
              "TableSizeAtLastSave,Version");
    // The two job tables must stay alike column for column and in the same order: a column added
    // to one has to be added to the other.
    EXPECT_EQ(columns(path, "Jobs"), columns(path, "NewJobs"));
    EXPECT_EQ(columns(path, "MaterialSubfolders"), columns(path, "JobSubfolders"));
    EXPECT_EQ(columns(path, "Settings").join(","),
              "ID,SortID,MachineID,FolderID,SubFolderID,GlobalSettings,ProcessSettings,OriginalProcessSettings,"
              "CreationDate,PrintDate,Name,Notes,TalvexProvided");
    EXPECT_EQ(columns(path, "Machines").size(), 15);
    EXPECT_EQ(columns(path, "Configuration").size(), 27);
    // One column name, two declared types. The type sets SQLite's affinity: a TEXT column turns a
    // stored number into text, a BLOB column keeps it as it came.
    EXPECT_EQ(sqlite(path, "SELECT type FROM pragma_table_info('JobFolders') WHERE name='Subfolders';"), "BLOB");
    EXPECT_EQ(sqlite(path, "SELECT type FROM pragma_table_info('MaterialFolders') WHERE name='Subfolders';"), "TEXT");
    // Compares pointers, not contents. Looking a table up by name and asking the typed getter must
    // give one object, because a table object carries its selection and current row with it.
    EXPECT_EQ(db.table("Jobs"), std::static_pointer_cast<Table>(db.jobTable()));
    EXPECT_EQ(db.tables().size(), 10u);
    // The job lists find a folder's jobs through an index.
    EXPECT_EQ(sqlite(path, "SELECT group_concat(name || ':' || tbl_name) FROM (SELECT name, tbl_name FROM sqlite_master "
                           "WHERE type='index' AND name NOT LIKE 'sqlite%' ORDER BY name);"),
              "Jobs_Folders:Jobs,NewJobs_Folders:NewJobs");
    // The column order counts: with FolderID first, the index also serves a search by folder
    // alone.
    EXPECT_EQ(sqlite(path, "SELECT group_concat(name) FROM pragma_index_info('Jobs_Folders');"), "FolderID,SubFolderID");
}

TEST(DBMain, OlderFileIsUpgradedAndKeepsEveryRow)
{
    const QString path = DbTest::freshPath("old.db3");
    // An older file: Jobs without SortID and without the later columns, a
    // column the program no longer declares, and no Settings table at all.
    sqlite(path, "CREATE TABLE 'Jobs' (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Legacy TEXT);"
                 "INSERT INTO Jobs (ID, Name, Legacy) VALUES (3, 'it''s old', 'keep'), (8, 'two', NULL);"
                 "CREATE TABLE 'Machines' (ID INTEGER PRIMARY KEY AUTOINCREMENT, SortID NUM, Name TEXT, "
                 "LaserType TEXT, LaserPower TEXT);"
                 "INSERT INTO Machines (ID, SortID, Name, LaserType, LaserPower) VALUES (1, 1, 'M', 'CO2', '40');");
    {
        // Opening does the upgrade. The inner scope ends this DBMain before the same file is
        // opened again further down.
        DBMain db(path);
        // SortID is filled from the ID, 3 and 8 here, and the added columns get -1, empty text and
        // 0. Legacy is kept although it is no longer declared. quote() prints empty text as '' so
        // that it can be told from NULL, while the NULL in Legacy of row 8 prints as nothing
        // between two bars.
        EXPECT_EQ(sqlite(path, "SELECT ID, SortID, Name, Legacy, MachineTypeAtLastSave, quote(Notes), "
                               "quote(DeleteAfterPrint) FROM Jobs ORDER BY ID;"),
                  "3|3|it's old|keep|-1|''|0\n8|8|two||-1|''|0");
        // A plain 0 shows that the table the file lacked has been made; without it the query
        // itself would fail.
        EXPECT_EQ(sqlite(path, "SELECT count(*) FROM Settings;"), "0");
        // The file gets the index of the folder columns it did not have.
        const QString plan = sqlite(path, "EXPLAIN QUERY PLAN SELECT * FROM Jobs WHERE FolderID IN (1, '1') AND "
                                          "SubFolderID IN (0, '0');");
        // Both columns have to be searched through the index even though each value is offered as
        // a number and as text. The wording of the plan is SQLite's own.
        EXPECT_TRUE(plan.contains("USING INDEX Jobs_Folders (FolderID=? AND SubFolderID=?)")) << plan.toStdString();
        // The old table had neither column, so both values are defaults filled in by the upgrade.
        EXPECT_EQ(sqlite(path, "SELECT Type, IPAddress FROM Machines;"), "21|192.168.1.1");

        // The migration step turns the old laser columns into the pair list.
        auto machines = db.machineTable();
        // The three steps build on one another: the table takes over the columns found in the
        // file, then a row is selected, then that row is converted. CO2 from LaserType and 40 from
        // LaserPower end up as one pair in LaserType.
        machines->setStructure(machines->actualBaseStructure());
        ASSERT_TRUE(machines->selectFirst("ID", 1));
        machines->upgradeLaserColumns();
        EXPECT_EQ(sqlite(path, "SELECT LaserType FROM Machines;"),
                  "<pairlist><element val1=\"CO2\" val2=\"40\"/></pairlist>");
    }
    // Opening again changes nothing.
    DBMain again(path);
    EXPECT_EQ(sqlite(path, "SELECT count(*) FROM Jobs;"), "2");
}

TEST(DBLibrary, NewFileHoldsTheMaterialTables)
{
    const QString path = DbTest::freshPath("lib.db3");
    // One table is there beforehand with three of its columns and one row, so opening has to
    // extend it and create the other 58.
    sqlite(path, "CREATE TABLE 'Sorvek30W' (ID INTEGER PRIMARY KEY AUTOINCREMENT, SortID NUM, _01_Name TEXT);"
                 "INSERT INTO Sorvek30W (_01_Name) VALUES ('Acrylic');");
    DBLibrary lib(path);
    EXPECT_EQ(lib.tables().size(), 59u);
    EXPECT_EQ(sqlite(path, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%';"), "59");
    EXPECT_EQ(lib.tables().front()->name(), "Folders");
    EXPECT_TRUE(lib.table("QuorviSorvek10w"));
    // Lookup by name tells w from W, whereas SQLite itself ignores case in table names.
    EXPECT_FALSE(lib.table("QuorviSorvek10W"));
    EXPECT_EQ(columns(path, "Pazu60W").join(","),
              "ID,SortID,_01_Name,_02_Thickness,_03_Offset,_04_ProcessType,_05_Speed,_06_Power,_07_Frequency,"
              "_08_Waveform,_09_DPI,_10_Hatches,_11_Notes,_12_FolderID");
    EXPECT_EQ(columns(path, "K5HatchWaveform50W").join(","), columns(path, "K5Hatch30W").join(","));
    EXPECT_TRUE(columns(path, "K5Hatch30W").contains("TalvexProvided"));
    // The row that was there before keeps its name, and the column added to it holds empty text,
    // not NULL.
    EXPECT_EQ(sqlite(path, "SELECT _01_Name, quote(_12_FolderID) FROM Sorvek30W;"), "Acrylic|''");
    EXPECT_EQ(MaterialTable::processStructure().size(), 14);
    // Index 13 is the last of the 14 columns, so hatches closes the process row.
    EXPECT_EQ(MaterialTable::processStructure().at(13).name, "hatches");
}

// Follows the global settings of one row through a full cycle: XML text in GlobalSettings, a
// Global_ column for each registered key, an edit, XML again, storage. The key foreign is not
// registered, so it gets no column, yet it must survive in the XML.
TEST(RowPacking, SettingsRowsCarryGlobalAndDefaultColumns)
{
    // The keys come from the settings generation at start-up; a few suffice here.
    SettingsTable::setSettingsKeys({"width", "height"}, {"passes"});
    DBMain db(DbTest::freshPath("settings.db3"));
    auto settings = db.settingsTable();
    settings->set("GlobalSettings", Table::stringMapToXmlString({{"width", "12"}, {"foreign", "x"}}));
    const EntryStructure unpacked = settings->unpackStructure();
    ASSERT_TRUE(unpacked.has("Global_width"));
    EXPECT_EQ(unpacked.get("Global_width").toString(), "12");
    EXPECT_TRUE(unpacked.columnValueHasBeenSet("Global_width"));
    EXPECT_FALSE(unpacked.has("Global_foreign"));
    EXPECT_TRUE(unpacked.has("Default_passes"));
    EXPECT_EQ(SettingsTable::globalSettingsMap(unpacked, "GlobalSettings").value("foreign"), "x");

    EntryStructure edited = unpacked;
    edited.set("Global_height", "3");
    // Folds the Global_ columns back into the XML of the row, which has to happen before
    // packStructure() drops those columns. The new values are merged into the old map: height 3
    // comes in and foreign stays, although no column stands for it.
    SettingsTable::packGlobalSettings(edited, "GlobalSettings");
    const EntryStructure packed = settings->packStructure(edited);
    EXPECT_FALSE(packed.has("Global_width"));
    EXPECT_FALSE(packed.has("Default_passes"));
    const auto map = Table::xmlStringToStringMap(packed.get("GlobalSettings").toString());
    EXPECT_EQ(map.value("height"), "3");
    EXPECT_EQ(map.value("foreign"), "x");

    // The wide row is handed over as it is, Global_ and Default_ columns included. The column
    // count checked afterwards shows that the table in the file has not grown by them.
    const int id = settings->add(edited);
    ASSERT_GT(id, 0);
    EXPECT_EQ(settings->actualBaseStructure().size(), settings->structure().size());

    // Of the two values tried, "1" counts as switched on and the word true does not. In the last
    // list the first process is empty, so the search has to go on past a process without the key.
    EXPECT_FALSE(SettingsTable::hasRegistrationProcess({}));
    EXPECT_FALSE(SettingsTable::hasRegistrationProcess({{{"registration", "true"}}}));
    EXPECT_TRUE(SettingsTable::hasRegistrationProcess({{}, {{"registration", "1"}}}));
}

TEST(RowPacking, JobRowsCombineWithSettings)
{
    DBMain db(DbTest::freshPath("combine.db3"));
    // The null entry in the list is passed over. Columns of the settings table come in with the
    // prefix Settings_, but the Global_ and Default_ ones keep their names, so
    // Settings_Global_width must not appear.
    const EntryStructure combined = db.jobTable()->combine({db.settingsTable(), nullptr});
    EXPECT_TRUE(combined.has("Settings_Name"));
    EXPECT_TRUE(combined.has("Settings_GlobalSettings"));
    // These two columns come from the keys width and passes registered with SettingsTable, which
    // is static state this test does not set itself.
    EXPECT_TRUE(combined.has("Global_width"));
    EXPECT_TRUE(combined.has("Default_passes"));
    EXPECT_FALSE(combined.has("Settings_Global_width"));

    EntryStructure row = db.jobTable()->structure();
    // The prefix is matched with its capital letter: packing drops Global_width and leaves
    // global_lower in the row.
    row.append(EntryColumn("Global_width", "TEXT", "1"));
    row.append(EntryColumn("global_lower", "TEXT", "1"));
    const EntryStructure packed = db.jobTable()->packStructure(row);
    EXPECT_FALSE(packed.has("Global_width"));
    EXPECT_TRUE(packed.has("global_lower"));
    // Reads as an implication: if the job row has a GlobalSettings column, packing must not lose
    // it.
    EXPECT_TRUE(packed.has("GlobalSettings") || !row.has("GlobalSettings"));
}

TEST(RowPacking, MachineLaserColumns)
{
    // Each case pairs the stored list with the four flat columns it opens into. The empty list
    // opens into four empty texts and has to pack back into an empty list, not into two empty
    // pairs.
    const struct
    {
        QList<QPair<QString, QString>> stored;
        QStringList shown; // type1, power1, type2, power2
    } cases[] = {
        {{{"CO2", "40"}, {"Fiber", "30*"}}, {"CO2", "40", "Fiber", "30*"}},
        {{}, {"", "", "", ""}},
    };
    DBMain db(DbTest::freshPath("machines.db3"));
    auto machines = db.machineTable();
    for (const auto &c : cases) {
        machines->set("LaserType", Table::stringPairListToXmlString(c.stored));
        const EntryStructure unpacked = machines->unpackStructure();
        EXPECT_EQ((QStringList{unpacked.get("LaserType_1").toString(), unpacked.get("LaserPower_1").toString(),
                               unpacked.get("LaserType_2").toString(), unpacked.get("LaserPower_2").toString()}),
                  c.shown);
        const EntryStructure packed = machines->packStructure(unpacked);
        EXPECT_EQ(Table::xmlStringToStringPairList(packed.get("LaserType").toString()), c.stored);
        EXPECT_FALSE(packed.has("LaserType_1"));
        EXPECT_FALSE(packed.has("IPAddressAlternative"));
    }
    EntryStructure row = machines->unpackStructure();
    // A power of "0" is stored as no power, so the first pair becomes CO2 with empty text. The
    // second pair has no type and is left out whatever its power says.
    row.set("LaserType_1", "CO2");
    row.set("LaserPower_1", "0");
    row.set("LaserType_2", "");
    row.set("LaserPower_2", "0");
    EXPECT_EQ(Table::xmlStringToStringPairList(machines->packStructure(row).get("LaserType").toString()),
              (QList<QPair<QString, QString>>{{"CO2", ""}}));
}

// A row taken out of a table is the row unpackStructure() gives, with room
// for more columns; the table reads on to the next row after it.
TEST(RowPacking, TakenRowsAreTheUnpackedRows)
{
    SettingsTable::setSettingsKeys({"width", "height"}, {"passes"});
    DBMain db(DbTest::freshPath("taken.db3"));
    // The size is asserted first because a failed assertion leaves the lambda, before at(i) could
    // run past the end of a shorter row. The test that called it goes on with the next row.
    const auto same = [](const EntryStructure &taken, const EntryStructure &unpacked) {
        ASSERT_EQ(taken.size(), unpacked.size());
        for (int i = 0; i < taken.size(); ++i) {
            SCOPED_TRACE(unpacked.at(i).name.toStdString());
            EXPECT_EQ(taken.at(i).name, unpacked.at(i).name);
            EXPECT_EQ(taken.at(i).value, unpacked.at(i).value);
            EXPECT_EQ(taken.at(i).valueSet, unpacked.at(i).valueSet);
            EXPECT_EQ(taken.at(i).type(), unpacked.at(i).type());
            EXPECT_EQ(taken.at(i).defaultValue(), unpacked.at(i).defaultValue());
            EXPECT_EQ(taken.at(i).rawDefault(), unpacked.at(i).rawDefault());
        }
    };
    auto settings = db.settingsTable();
    // Only the GlobalSettings text is changed, not the Global_width column beside it. The widths
    // 12 and 7 read back at the end show that the text is what add() stores.
    for (const char *width : {"12", "7"}) {
        EntryStructure row = settings->unpackStructure();
        row.set("Name", QString("w") + width);
        row.set("GlobalSettings", Table::stringMapToXmlString({{"width", width}}));
        ASSERT_GT(settings->add(row), 0);
    }
    auto machines = db.machineTable();
    machines->set("LaserType", Table::stringPairListToXmlString({{"CO2", "40"}}));
    ASSERT_GT(machines->add(machines->unpackStructure()), 0);
    auto jobs = db.jobTable();
    for (const char *name : {"first", "second", "third"}) {
        EntryStructure row = jobs->unpackStructure();
        row.set("Name", name);
        ASSERT_GT(jobs->add(row), 0);
    }

    // The element type is spelled out because the three pointers have different types, from which
    // no common list type could be deduced.
    for (const std::shared_ptr<Table> &table : std::initializer_list<std::shared_ptr<Table>>{settings, machines, jobs}) {
        SCOPED_TRACE(table->name().toStdString());
        // An empty search text with WHERE_CONTAINS selects all rows. They come by rising ID, which
        // the ++rows check in the loop relies on.
        ASSERT_TRUE(table->selectOrderedEntries("ID", QString(), WHERE_CONTAINS, "ID", true));
        int rows = 0;
        while (table->next(true, false)) {
            // The jobs table hands out its current row itself: the copy held
            // here keeps its values when the row is taken.
            const EntryStructure unpacked = table->unpackStructure();
            const EntryStructure taken = table->takeRow(7);
            same(taken, unpacked);
            // The argument of takeRow() is the room wanted beyond the row's own columns. A
            // container may reserve more than asked for, hence the comparison with >=.
            EXPECT_GE(taken.capacity(), taken.size() + 7);
            EXPECT_EQ(unpacked.get("ID").toInt(), ++rows);
        }
        // Two settings, one machine and three jobs were added above: taking a row must not make
        // the loop skip or repeat one.
        EXPECT_EQ(rows, table == settings ? 2 : table == machines ? 1 : 3);
    }
    // Values taken for a list's shared layout: those of the unpacked row, with
    // their set flags, after the values a caller already holds.
    for (const std::shared_ptr<Table> &table : std::initializer_list<std::shared_ptr<Table>>{settings, machines, jobs}) {
        SCOPED_TRACE(table->name().toStdString());
        ASSERT_TRUE(table->selectOrderedEntries("ID", QString(), WHERE_CONTAINS, "ID", true));
        while (table->next(true, false)) {
            const EntryStructure unpacked = table->unpackStructure();
            // One value and its bit are held already, so column i of the row has to land at i + 1
            // in both containers. The caller sizes the bit array beforehand, while takeValues()
            // lets the value list grow.
            QVector<QVariant> values{QVariant("held")};
            QBitArray set(unpacked.size() + 1);
            set.setBit(0);
            table->takeValues(values, set);
            ASSERT_EQ(values.size(), unpacked.size() + 1);
            EXPECT_EQ(values.at(0), QVariant("held"));
            for (int i = 0; i < unpacked.size(); ++i) {
                SCOPED_TRACE(unpacked.at(i).name.toStdString());
                EXPECT_EQ(values.at(i + 1), unpacked.at(i).value);
                EXPECT_EQ(set.testBit(i + 1), unpacked.at(i).valueSet);
            }
        }
    }
    // Rows taken one after the other, nothing else holding them.
    ASSERT_TRUE(jobs->selectOrderedEntries("ID", QString(), WHERE_CONTAINS, "ID", true));
    QStringList names;
    while (jobs->next(true, false))
        names << jobs->takeRow().get("Name").toString();
    EXPECT_EQ(names, (QStringList{"first", "second", "third"}));
    ASSERT_TRUE(settings->selectOrderedEntries("ID", QString(), WHERE_CONTAINS, "ID", true));
    QStringList widths;
    while (settings->next(true, false))
        widths << settings->takeRow().get("Global_width").toString();
    EXPECT_EQ(widths, (QStringList{"12", "7"}));
}

// Works on the shared instance and checks absolute counts, so the material folders, settings, jobs
// and job data have to be empty when it starts.
TEST(RowPacking, FoldersHuntingAndJobRemoval)
{
    DBMain &db = DBMain::inst();
    auto folders = db.materialFolderTable();
    // With false as last argument the folder is looked up and made if it is missing, so the same
    // call gives the same ID again. With true a second folder of that name is made, which brings
    // the count to 2.
    const int a = folders->folderId("Wood", 2, false);
    EXPECT_GT(a, 0);
    EXPECT_EQ(folders->folderId("Wood", 2, false), a);
    EXPECT_NE(folders->folderId("Wood", 2, true), a);
    EXPECT_EQ(folders->countEntries(), 2);
    // Names are matched literally.
    EXPECT_NE(folders->folderId("W%", 2, false), a);

    auto data = db.jobDataTable();
    EntryStructure d = data->structure();
    d.set("JobData", "<svg/>");
    const int dataId = data->add(d);
    QSignalSpy found(data.get(), &JobDataTable::dataRetreivedForHunting);
    QSignalSpy failed(data.get(), &JobDataTable::dataRetreivalFailed);
    // No event loop runs between these calls and the checks, so the signals have to be emitted
    // during the calls. An unknown ID such as 999 is answered by the failure signal, with that ID
    // as its first argument.
    data->getDataForHunting(5, dataId, 2);
    data->getDataForHunting(5, 999, 2);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).at(2).value<EntryStructure>().get("JobData").toString(), "<svg/>");
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toInt(), 999);

    auto settings = db.settingsTable();
    const int s1 = settings->add(settings->structure());
    const int s2 = settings->add(settings->structure());
    // No job refers to this row. It shows that removal goes by the job's references: of three
    // settings, s1 and s2 go and this one stays.
    const int keep = settings->add(settings->structure());
    auto jobs = db.jobTable();
    EntryStructure job = jobs->structure();
    job.set("SettingsID", s1);
    // The history is a list of pairs whose second value is a settings ID written as text; s2 is
    // reachable through it alone.
    job.set("SettingsHistory", Table::stringPairListToXmlString({{"old", QString::number(s2)}}));
    job.set("JobDataID", dataId);
    const int jobId = jobs->add(job);
    // Despite the name, the result holds settings IDs: the current one first, then those of the
    // history. The drawing's ID is not among them.
    EXPECT_EQ(JobTable::dataIdsOfJob(jobs, jobId), (QList<int>{s1, s2}));
    EXPECT_FALSE(JobTable::removeJobAndData(jobs, jobId + 100)); // no such job: nothing removed
    EXPECT_EQ(settings->countEntries(), 3);
    EXPECT_TRUE(JobTable::removeJobAndData(jobs, jobId));
    EXPECT_EQ(settings->countEntries(), 1);
    EXPECT_TRUE(settings->selectFirst("ID", keep, WHERE_EQUAL));
    EXPECT_EQ(data->countEntries(), 0);
    EXPECT_EQ(jobs->countEntries(), 0);
}

// A job whose removal the database refuses at its last row (the job's own
// row, here by a trigger in the file) keeps its settings and drawing: a job
// row left pointing at removed rows can neither be opened nor printed.
TEST(RowPacking, AJobRemovalRefusedHalfWayRemovesNothing)
{
    DBMain &db = DBMain::inst();
    auto settings = db.settingsTable();
    auto data = db.jobDataTable();
    auto jobs = db.jobTable();
    EntryStructure d = data->structure();
    d.set("JobData", "<svg/>");
    const int dataId = data->add(d);
    const int settingsId = settings->add(settings->structure());
    EntryStructure job = jobs->structure();
    job.set("SettingsID", settingsId);
    job.set("JobDataID", dataId);
    const int jobId = jobs->add(job);
    ASSERT_GT(jobId, 0);
    const QString file = db.path();
    // RAISE(ABORT) undoes just the statement that fails and leaves an open transaction as it is.
    // Rows deleted earlier come back only if the removal as a whole is rolled back.
    DbTest::sqlite(file, "CREATE TRIGGER KeepJobs BEFORE DELETE ON Jobs BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    EXPECT_FALSE(JobTable::removeJobAndData(jobs, jobId));
    // Counted with SQL on the file and not through the table objects, so that what is really
    // stored gets checked.
    EXPECT_EQ(DbTest::sqlite(file, QString("SELECT count(*) FROM Jobs WHERE ID = %1").arg(jobId)), "1");
    EXPECT_EQ(DbTest::sqlite(file, QString("SELECT count(*) FROM Settings WHERE ID = %1").arg(settingsId)), "1");
    EXPECT_EQ(DbTest::sqlite(file, QString("SELECT count(*) FROM JobData WHERE ID = %1").arg(dataId)), "1");
    // Has to go before the next attempt, and also because the database is shared. The second
    // removal then shows that the refused one left nothing behind that blocks another try.
    DbTest::sqlite(file, "DROP TRIGGER KeepJobs;");
    EXPECT_TRUE(JobTable::removeJobAndData(jobs, jobId));
    EXPECT_EQ(DbTest::sqlite(file, QString("SELECT count(*) FROM Settings WHERE ID = %1").arg(settingsId)), "0");
}

TEST(RowPacking, JobRowFromJobXml)
{
    DBMain db(DbTest::freshPath("jobxml.db3"));
    auto jobs = db.jobTable();
    const int id = jobs->add(jobs->structure());
    ASSERT_TRUE(jobs->selectFirst("ID", id));
    // One row is selected and the XML holds two jobs, so the later element decides: name B and
    // settings ID 7. The resolution of 300 from the first element does not remain in the row.
    jobs->updateFromJobXml("<root><job name=\"A\" resolution=\"300\"/><job name=\"B\" globalsettings=\"7\"/></root>");
    EXPECT_EQ(sqlite(db.path(), "SELECT Name, quote(Resolution), SettingsID FROM Jobs;"), "B|NULL|7");
}

// ---- unreadable files ---------------------------------------------------------

namespace {

// A file that cannot be opened gives an empty array, which is why the test insists on content
// before it compares two readings.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves this function only; the
// caller goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct UnreadableCase
{
    // Becomes part of the file name and of the test name, so it has to be unique and made of
    // letters and digits.
    const char *name;
    // Makes the file at the path unreadable in its own way.
    void (*make)(const QString &path);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnreadableCase; otherwise failures would print the raw bytes of the struct.
void PrintTo(const UnreadableCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnreadableLibrary : public ::testing::TestWithParam<UnreadableCase>
{
};

// A damaged or foreign file is reported when it is opened, is never written
// to, and is never shown as an empty library.
TEST_P(UnreadableLibrary, IsRefusedUntouchedAndNotEmpty)
{
    const QString path = DbTest::freshPath(QString("unreadable-%1.db3").arg(GetParam().name));
    GetParam().make(path);
    const QByteArray before = readAll(path);
    ASSERT_FALSE(before.isEmpty());

    // Started before the library is opened and read after its scope has ended, so that messages
    // from opening and from closing are both caught.
    DbTest::LogCapture log;
    {
        DBLibrary lib(path);
        EXPECT_FALSE(lib.isOpen());
        EXPECT_TRUE(lib.lastError().isValid());
        EXPECT_TRUE(lib.lastError().text().contains("is damaged or is not a database"))
            << lib.lastError().text().toStdString();
        // A refused library still hands out table objects, and calls on them fail with -1. A count
        // of -1 is what tells an unreadable table from an empty one, which would give 0.
        const auto table = lib.table("Sorvek30W");
        ASSERT_TRUE(table);
        EXPECT_EQ(table->countEntries(), -1);
        EXPECT_EQ(table->add(table->structure()), -1);
        // Another database opened afterwards does not bring it back.
        DatabaseManager another(DbTest::freshPath("after-unreadable.db3"));
        EXPECT_TRUE(another.isOpen());
        EXPECT_FALSE(lib.isOpen());
        EXPECT_EQ(table->add(table->structure()), -1);
    }
    EXPECT_TRUE(log.contains("is damaged or is not a database"));
    EXPECT_FALSE(log.contains("still in use"));
    EXPECT_EQ(readAll(path), before);
    // SQLite keeps its rollback journal beside the database under this name while it writes; none
    // may be left.
    EXPECT_FALSE(QFile::exists(path + "-journal"));
}

void makeForeign(const QString &path)
{
    // Forty times 56 bytes make 2240, well beyond the 100 bytes of an SQLite header, so it is the
    // content that gives the file away and not its length.
    writeAll(path, QByteArray("<?xml version=\"1.0\"?>\n<library>not a database</library>\n").repeated(40));
}

void makeTruncated(const QString &path)
{
    // The length 16 is given because the signature ends in a zero byte, which would otherwise be
    // cut off. With 20 more bytes the file has 36, too few for the header of 100.
    writeAll(path, QByteArray("SQLite format 3\0", 16) + QByteArray(20, '\x10'));
}

// A real database whose table pages were overwritten: the header is fine,
// the integrity check is not.
void makeDamaged(const QString &path)
{
    // The page size takes effect only if it is set before the first table is made. With pages of
    // 1024 bytes, 400 rows spread over enough of them to damage some and leave others.
    sqlite(path, "PRAGMA page_size=1024; CREATE TABLE 'Sorvek30W' (ID INTEGER PRIMARY KEY, Name TEXT);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400) "
                 "INSERT INTO Sorvek30W (Name) SELECT printf('preset %d with a longer name', i) FROM n;");
    QByteArray bytes = readAll(path);
    ASSERT_GT(bytes.size(), 8 * 1024);
    // Bytes 2048 to 6143 are pages 3 to 6. Page 1 with the header and the schema stays whole, so
    // the file still looks like a database at first sight.
    for (int i = 2 * 1024; i < 6 * 1024; ++i)
        bytes[i] = char(0xA5);
    writeAll(path, bytes);
}

// The last argument names the instances after the cases, so a failure shows DamagedPages instead
// of a number.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableLibrary,
                         ::testing::Values(UnreadableCase{"Foreign", makeForeign},
                                           UnreadableCase{"TruncatedHeader", makeTruncated},
                                           UnreadableCase{"DamagedPages", makeDamaged}),
                         [](const ::testing::TestParamInfo<UnreadableCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

TEST(DBMain, OpeningAndClosingLogsNoConnectionInUse)
{
    DbTest::LogCapture log;
    for (int round = 0; round < 2; ++round) {
        DBMain db(DbTest::freshPath("inuse-jobs.db3"));
        DBLibrary lib(DbTest::freshPath("inuse-lib.db3"));
        EXPECT_TRUE(db.isOpen());
        // The table pointers are temporaries here, so no table object outlives the database it
        // belongs to.
        EXPECT_GE(db.jobTable()->countEntries(), 0);
        EXPECT_GE(lib.table("Sorvek30W")->countEntries(), 0);
    }
    // These words belong to the warning Qt prints when a connection is removed while a query or
    // another handle still uses it.
    EXPECT_FALSE(log.contains("still in use")) << log.messages().join("\n").toStdString();
}
