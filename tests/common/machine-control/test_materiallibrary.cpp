/*
 * Checks how presets of the material library database become settings and folders of a machine in
 * the job database. The fixture fills the library file once, libraryTableName picks a table from
 * machine type, laser and power, and createLibrary copies its presets, after which plain SQL reads
 * the result back. Some tests go through the default item and requestDatabaseAddFromQml instead,
 * as the machine dialog does. Both databases outlive the single test, so the tests work with fresh
 * machine IDs and names. Refused writes are staged with triggers, which have to be dropped again
 * before the copy is repeated.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/machinelist/machines.h"
#include "machinetestsupport.h"
#include "tests/support/logcapture.h"

using MachineTestSupport::sqlite;

namespace {

// Counts up from 90001 and never repeats within a run, so a count of one machine's rows is not
// disturbed by another test. Some tests use it only to make a machine name unique.
int nextMachineId()
{
    static int id = 90000;
    return ++id;
}

// The second laser slot may be left out; it is then filled with empty texts.
QmlStructure machineRow(int type, const QString &t1, const QString &p1, const QString &t2 = {}, const QString &p2 = {})
{
    return QmlStructure(MachineTestSupport::laserRow(type, t1, p1, t2, p2));
}

// The answer comes back as text, with one line per row, so numbers are compared as strings such as
// "3".
QString job(const QString &sql)
{
    return MachineTestSupport::jobDatabase(sql);
}

class MaterialLibrary : public ::testing::Test
{
protected:
    // Runs once for all tests of the fixture, so the presets stay in the library for every one of
    // them. A test that adds its own uses another table and, where it adds folders, other folder
    // IDs.
    static void SetUpTestSuite()
    {
        // Both databases are opened before the SQL below writes to the library file.
        DBLibrary::inst();
        DBMain::inst();
        const QString lib = DatabaseNames::materialLibraryPath();
        sqlite(lib, "INSERT INTO Folders (ID, SortID, Name) VALUES (701, 701, 'Acrylic'), (702, 702, 'Wood');");
        // Three presets of one CO2 table, two of them in the same folder.
        sqlite(lib, "INSERT INTO SorvekVanta80W (_01_Name, _02_Thickness, _03_Offset, _04_ProcessType, _05_Speed, "
                    "_06_Power, _07_Frequency, _09_DPI, _11_Notes, _12_FolderID) VALUES "
                    "('Cast', 3, 1, 1, 55.5, 40, 5000, 500, 'n1', 701), "
                    "('Cut', '', '', 2, 1.25, 100, '', '', '', 701), "
                    "('Birch', '', '', 2, 2, 90, '', '', '', 702);");
        // Two presets share name and folder and differ only in process type, to see what becomes
        // of a double name.
        sqlite(lib, "INSERT INTO Sorvek75W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, _12_FolderID) VALUES "
                    "('Felt', 1, 10, 20, 702), ('Felt', 2, 10, 20, 702);");
        // The hatch has its attributes out of order and extra spaces before it, so that a copied
        // text can be told from a rewritten one.
        sqlite(lib, "INSERT INTO Quorvi50W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, _08_Waveform, _10_Hatches, "
                    "_12_FolderID) VALUES ('Steel', 4, 80, 70, 3, '<list>  <hatch b=\"2\" a=\"1\"/></list>', 701);");
    }
    // Each test gets a new list, but the rows that earlier tests stored remain in the databases.
    Machines list;
};

} // namespace

// Looking up a table name needs neither a list nor a database, so this test goes without the
// fixture. It has its own suite name because GoogleTest does not allow TEST and TEST_F in the same
// suite.
TEST(MaterialLibraryTables, ByDriverLaserTypeAndSymbol)
{
    struct Case { int type; const char *laser; const char *power; const char *table; };
    // An empty table name means there is no library. Nearby powers can share a table, as 75 and 80
    // do for SORVEK_32, and the marks after the power matter: "60*JPT_" leads to an Ext table for
    // the Vanta but to a plain waveform table for the K700. The laser name has to match in case as
    // well; "co2" finds nothing.
    const Case cases[] = {
        {Machine::SORVEK_32, "CO2", "80", "Sorvek75W"},
        {Machine::SORVEK_32, "CO2", "75", "Sorvek75W"},
        {Machine::SORVEK_40_R7, "Fiber", "10", "QuorviSorvek10w"},
        {Machine::SORVEK_32_QUORVI, "Fiber", "50", "QuorviSorvek50W"},
        {Machine::QUORVI_24, "Fiber", "10", "Quorvi10w"},
        {Machine::QUORVI_V3_24, "Fiber", "30", "V3Quorvi30W"},
        {Machine::QUORVI_V3_24, "Fiber", "50", ""},
        {Machine::QUORVI_24, "CO2", "30", ""},
        {Machine::TIKO_18, "CO2", "80", "TikoNaxil75W"},
        {Machine::BRIX_36, "CO2", "120", "TikoNaxil120W"},
        {Machine::PAZU_24, "CO2", "60", "Pazu60W"},
        {Machine::PAZU_24, "CO2", "80", ""},
        {Machine::GALVO_24, "Fiber", "30*", "K5HatchWaveform30W"},
        {Machine::GALVO_24, "Fiber", "50", "K5Hatch50W"},
        {Machine::SORVEK_VANTA_48, "CO2", "75", "SorvekVanta80W"},
        {Machine::SORVEK_VANTA_24, "Fiber", "50", "Quorvi50W"},
        {Machine::SORVEK_VANTA_36, "Fiber", "60*JPT_", "SorvekVantaFiberWaveform60WExt"},
        {Machine::SORVEK_KELTO_24_12, "Fiber", "30*JPT_", "SorvekKeltoFiberWaveform30WExt"},
        {Machine::SORVEK_KELTO_36_24, "CO2", "100", "SorvekKelto100W"},
        {Machine::SORVEK_DUMO_24_24, "CO2", "40", "SorvekDumo40W"},
        {Machine::SORVEK_DUMO_24_24, "Fiber", "30", ""},
        {Machine::SORVEK_GALVO_K700, "Fiber", "100*JPT", "KSevenHundredWaveform100W"},
        {Machine::SORVEK_GALVO_K700, "Fiber", "60*JPT_", "KSevenHundredWaveform60W"},
        {Machine::SORVEK_GALVO_K700, "Fiber", "30", "KSevenHundred30W"},
        {Machine::SORVEK_TARVO_24, "Fiber", "60*JPT_", "SorvekTarvoFiberWaveform60WExt"},
        {Machine::SORVEK_TARVO_24, "CO2", "80", "SorvekTarvo80W"},
        {Machine::SORVEK_TARVO_12, "Blue", "40", ""},
        {Machine::SORVEK_LIRRA_12, "CO2", "40", ""},
        {Machine::SORVEK_DUMO_24_12, "co2", "40", ""},
        {Machine::INVALID_MACHINE, "CO2", "40", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Machines::libraryTableName(static_cast<Machine::MachineType>(c.type), c.laser, c.power), c.table)
            << c.type << " " << c.laser << " " << c.power;
}

TEST_F(MaterialLibrary, PresetsBecomeProvidedSettingsInFoldersOfTheMachine)
{
    const int id = nextMachineId();
    // Taken before the copy, so that the creation date must lie between this moment and the time
    // of the check.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // CO2 at 75 leads to the SorvekVanta80W table with its three presets. The fiber slot has power
    // 0 and adds none.
    list.createLibrary(id, machineRow(Machine::SORVEK_VANTA_48, "CO2", "75", "Fiber", "0"));
    const QString mine = QString("MachineID=%1").arg(id);
    EXPECT_EQ(job("SELECT COUNT(*) FROM Settings WHERE " + mine + " AND TalvexProvided=1;"), "3");
    EXPECT_EQ(job("SELECT Name FROM MaterialFolders WHERE " + mine + " AND ForJobSettings=0 ORDER BY Name;"),
              "Acrylic\nWood");
    // Both presets come from library folder 701, so they have to share one folder of the machine.
    EXPECT_EQ(job("SELECT COUNT(DISTINCT FolderID) FROM Settings WHERE " + mine + " AND Name IN ('Cast','Cut');"), "1");
    const qint64 created = job("SELECT CreationDate FROM Settings WHERE " + mine + " AND Name='Cast';").toLongLong();
    EXPECT_GE(created, before);
    EXPECT_LE(created, QDateTime::currentSecsSinceEpoch());
    EXPECT_EQ(job("SELECT Notes FROM Settings WHERE " + mine + " AND Name='Cast';"), "n1");

    // A preset is split in two: thickness, focus offset and resolution go to the global settings,
    // while speed, power and frequency go into the process.
    const QString globals = job("SELECT GlobalSettings FROM Settings WHERE " + mine + " AND Name='Cast';");
    const auto map = Table::xmlStringToStringMap(globals);
    EXPECT_EQ(map.value("materialThickness"), "3");
    EXPECT_EQ(map.value("offsetFocus"), "1");
    EXPECT_EQ(map.value("rasterResolution"), "500");
    const QString process = job("SELECT ProcessSettings FROM Settings WHERE " + mine + " AND Name='Cast';");
    EXPECT_TRUE(process.startsWith("<list><process")) << process.toStdString();
    // Process type 1 stores its values under the raster names. The preset Cut is of type 2, so its
    // speed of 1.25 is found as vectorSpeed below. Laser type 0 is the CO2 source.
    for (const char *attribute : {"processType=\"1\"", "rasterSpeed=\"55.5\"", "rasterPower=\"40\"",
                                  "rasterFreq=\"5000\"", "laserType=\"0\""})
        EXPECT_TRUE(process.contains(attribute)) << attribute << " in " << process.toStdString();
    const QString cut = job("SELECT ProcessSettings FROM Settings WHERE " + mine + " AND Name='Cut';");
    EXPECT_TRUE(cut.contains("vectorSpeed=\"1.25\"")) << cut.toStdString();
    // Empty texts in the library leave the global settings without entries; they are not stored as
    // 0.
    EXPECT_TRUE(Table::xmlStringToStringMap(job("SELECT GlobalSettings FROM Settings WHERE " + mine
                                                + " AND Name='Cut';")).isEmpty());

    // A second run adds no second copy; an existing folder is reused.
    list.createLibrary(id, machineRow(Machine::SORVEK_VANTA_48, "CO2", "75"));
    EXPECT_EQ(job("SELECT COUNT(*) FROM Settings WHERE " + mine + ";"), "3");
    EXPECT_EQ(job("SELECT COUNT(*) FROM MaterialFolders WHERE " + mine + ";"), "2");
}

TEST_F(MaterialLibrary, SameNameInOneFolderGivesOneRowAndAliasesResolve)
{
    const int id = nextMachineId();
    // There is no table for 80, so the one for 75 is used. It holds Felt twice in one folder, and
    // only one row may arrive.
    list.createLibrary(id, machineRow(Machine::SORVEK_32, "CO2", "80"));
    EXPECT_EQ(job(QString("SELECT COUNT(*) FROM Settings WHERE MachineID=%1 AND Name='Felt';").arg(id)), "1");
}

TEST_F(MaterialLibrary, FiberPresetsWithHatchesAndWaveform)
{
    const int id = nextMachineId();
    // The CO2 slot has power 0, so only the fiber source counts. At 50 it leads to Quorvi50W, a
    // table this machine shares with another family.
    list.createLibrary(id, machineRow(Machine::SORVEK_VANTA_24, "CO2", "0", "Fiber", "50"));
    // The hatch list is an attribute inside the process element, so its own markup is stored
    // escaped. Two spellings are accepted below because both read back as the same list.
    const QString process = job(QString("SELECT ProcessSettings FROM Settings WHERE MachineID=%1 AND Name='Steel';").arg(id));
    EXPECT_TRUE(process.contains("laserType=\"1\"")) << process.toStdString();
    EXPECT_TRUE(process.contains("processType=\"4\""));
    // The hatch list is stored in its canonical written form, not as the library held it.
    EXPECT_TRUE(process.contains("&lt;list>&lt;hatch a=\"1\" b=\"2\"/>&lt;/list>")
                || process.contains("&lt;list&gt;&lt;hatch a=&quot;1&quot; b=&quot;2&quot;/&gt;&lt;/list&gt;"))
        << process.toStdString();
    EXPECT_TRUE(process.contains("rasterPulse=\"\"")); // only engrave and vector presets carry a pulse
}

TEST_F(MaterialLibrary, SourcesWithoutLibraryAndEmptySlots)
{
    // The first two rows name a laser their machine has no table for. The other two also cover a
    // slot with a power but no type, which has to be skipped.
    for (const auto &row : {machineRow(Machine::SORVEK_DUMO_24_12, "Fiber", "30"),
                            machineRow(Machine::SORVEK_LIRRA_12, "CO2", "40"),
                            machineRow(Machine::SORVEK_TARVO_12, "Blue", "40", "", "30"),
                            machineRow(Machine::SORVEK_DUMO_24_12, "", "40")}) {
        const int id = nextMachineId();
        list.createLibrary(id, row);
        EXPECT_EQ(job(QString("SELECT COUNT(*) FROM Settings WHERE MachineID=%1;").arg(id)), "0");
    }
    // An ID of -1 belongs to no stored machine, so nothing is written, although the same lasers
    // brought three presets above.
    list.createLibrary(-1, machineRow(Machine::SORVEK_VANTA_48, "CO2", "75"));
    EXPECT_EQ(job("SELECT COUNT(*) FROM Settings WHERE MachineID=-1;"), "0");
}

// A machine added while the database refuses one of its presets (a trigger of
// the file refuses the third, as a full disk refuses a write) is not stored at
// all, neither its row nor part of its library, and the operator is told; the
// answers of the dialog are kept, and added again once the database takes
// them, the machine comes with its whole library.
TEST_F(MaterialLibrary, AMachineWhoseLibraryIsRefusedHalfWayIsNotAdded)
{
    // Birch is the last of the three presets, so two are already written when it is refused. ABORT
    // undoes only the failing insert; the machine row, the folders and the first two presets
    // disappear only if the whole addition is rolled back.
    job("CREATE TRIGGER RefuseBirch BEFORE INSERT ON Settings WHEN NEW.Name = 'Birch' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The tests above call createLibrary on a bare list. Adding a machine works on the list's own
    // table, so that is set first.
    list.setTable("Machines", "Name");
    const QString name = QString("Refused library %1").arg(nextMachineId());
    // The default item holds the answers of the dialog, and requestDatabaseAddFromQml stores what
    // it finds there.
    auto item = list.defaultItem();
    item->set("Name", name);
    item->set("Type", Machine::SORVEK_VANTA_48);
    item->set("LaserType_1", "CO2");
    item->set("LaserPower_1", "75");
    item->set("LaserType_2", QString());
    item->set("LaserPower_2", QString());
    item->set("SerialNumber", QString());
    const int listed = list.count();
    // A refused machine leaves no ID to search for, so the totals of whole tables are compared
    // before and after.
    const QString machines = job("SELECT COUNT(*) FROM Machines;");
    const QString settings = job("SELECT COUNT(*) FROM Settings;");
    const QString folders = job("SELECT COUNT(*) FROM MaterialFolders;");
    // Starts as true, so that the check for false below can only be met by the answer of the call.
    bool added = true;
    {
        LogCapture log;
        added = list.requestDatabaseAddFromQml();
        EXPECT_TRUE(log.contains("The changes could not be saved to the database; please try again."))
            << log.lines().join("\n").toStdString();
    }
    // A trigger stays in the database until it is dropped. Left there, it would refuse the second
    // attempt and Birch in later tests too.
    job("DROP TRIGGER RefuseBirch;");
    EXPECT_FALSE(added);
    EXPECT_EQ(list.count(), listed);
    EXPECT_EQ(job("SELECT COUNT(*) FROM Machines;"), machines);
    EXPECT_EQ(job("SELECT COUNT(*) FROM Settings;"), settings);
    EXPECT_EQ(job("SELECT COUNT(*) FROM MaterialFolders;"), folders);
    EXPECT_EQ(list.defaultItem()->get("Name").toString(), name);
    EXPECT_EQ(list.defaultItem()->get("Type").toInt(), int(Machine::SORVEK_VANTA_48));
    EXPECT_EQ(list.defaultItem()->get("LaserPower_1").toString(), "75");

    // Nothing is filled in again: the second attempt works from the answers the failed one kept.
    ASSERT_TRUE(list.requestDatabaseAddFromQml());
    // The machine just added has become the active one, which is how its new ID is found.
    const int id = list.activeMachine()->get("ID").toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(job(QString("SELECT Name FROM Machines WHERE ID=%1;").arg(id)), name);
    // The inner query sorts the names, because group_concat by itself promises no order.
    EXPECT_EQ(job(QString("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE MachineID=%1 AND "
                          "TalvexProvided=1 ORDER BY Name);").arg(id)),
              "Birch,Cast,Cut");
}

// The lasers of a machine changed while the database refuses a preset of the
// new library: the library of before stays whole.
TEST_F(MaterialLibrary, AReplacingLibraryRefusedKeepsTheOneBefore)
{
    const int id = nextMachineId();
    ASSERT_TRUE(list.createLibrary(id, machineRow(Machine::SORVEK_VANTA_48, "CO2", "75")));
    const QString mine = QString("MachineID=%1").arg(id);
    const QString before = job("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE " + mine
                               + " ORDER BY Name);");
    EXPECT_EQ(before, "Birch,Cast,Cut");
    job("CREATE TRIGGER RefuseFelt BEFORE INSERT ON Settings WHEN NEW.Name = 'Felt' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The last argument asks for the old library to be replaced rather than added to. CO2 at 80
    // leads to the Sorvek75W table, whose presets are all named Felt, so the trigger refuses the
    // first one.
    const bool replaced = list.createLibrary(id, machineRow(Machine::SORVEK_32, "CO2", "80"), true);
    job("DROP TRIGGER RefuseFelt;");
    EXPECT_FALSE(replaced);
    EXPECT_EQ(job("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE " + mine + " ORDER BY Name);"),
              before);
    // The folders are put back too: Acrylic and Wood are both still there.
    EXPECT_EQ(job("SELECT COUNT(*) FROM MaterialFolders WHERE " + mine + ";"), "2");
    // The same call succeeds without the trigger and removes the three old presets, leaving Felt
    // alone.
    ASSERT_TRUE(list.createLibrary(id, machineRow(Machine::SORVEK_32, "CO2", "80"), true));
    EXPECT_EQ(job("SELECT group_concat(Name) FROM Settings WHERE " + mine + ";"), "Felt");
}

// The numbers of presets as the library file stores them (sqlite3 wrote
// them, reals among them) and presets of folders the library lacks: each
// whole-number setting is the stored number rounded (a 3.5 thickness, a
// 333.3 resolution and a 2.7 waveform were stored as 0), and a preset of no
// known folder is filed in the folder of no name, not in the folder of the
// preset read before it.
TEST_F(MaterialLibrary, PresetNumbersAndFoldersAreTakenAsTheFileHoldsThem)
{
    const QString lib = DatabaseNames::materialLibraryPath();
    // No other test reads this table, so the rows disturb nobody. Folder 999 is not in the
    // library, and the last preset has no folder at all.
    sqlite(lib, "INSERT INTO Pazu50W (_01_Name, _02_Thickness, _03_Offset, _04_ProcessType, _05_Speed, _06_Power, "
                "_07_Frequency, _08_Waveform, _09_DPI, _12_FolderID) VALUES "
                "('Reals', 3.5, -2.4, 1, 12.5, 40, 20, 2.7, 333.3, 702), "
                "('Texts', 'thin', 'x', 2, 'fast', 30, 'y', 'z', 'w', 702), "
                "('Unknown folder', 2, '', 2, 10, 20, '', '', '', 999), "
                "('No folder', 2, '', 2, 10, 20, '', '', '', NULL);");
    const int id = nextMachineId();
    ASSERT_TRUE(list.createLibrary(id, machineRow(Machine::PAZU_24, "CO2", "50")));
    // Only the first marker is filled here; the second stays open for the preset name that the two
    // helpers below put in.
    const QString of = QString(" FROM Settings WHERE MachineID=%1 AND Name='%2';").arg(id);
    const auto globals = [&](const char *name) { return Table::xmlStringToStringMap(job("SELECT GlobalSettings" + of.arg(name))); };
    const auto process = [&](const char *name) {
        // If nothing can be parsed the helper returns an empty map, so a missing process fails the
        // value checks instead of reading the front of an empty list.
        const auto read = QmlStructureProcess::parseProcessXmlDataSharedPtrs(job("SELECT ProcessSettings" + of.arg(name)),
                                                                             nullptr, nullptr, false);
        return read.empty() ? QMap<QString, QString>() : read.front()->settingsMap();
    };
    const QMap<QString, QString> reals = globals("Reals");
    // Rounded to the nearest whole number: 3.5 becomes 4, -2.4 becomes -2 and 333.3 becomes 333.
    // The waveform of 2.7 is stored as a pulse of 3.
    EXPECT_EQ(reals.value("materialThickness"), "4");
    EXPECT_EQ(reals.value("offsetFocus"), "-2");
    EXPECT_EQ(reals.value("rasterResolution"), "333");
    const QMap<QString, QString> engrave = process("Reals");
    EXPECT_EQ(engrave.value("materialThickness"), "4");
    EXPECT_EQ(engrave.value("rasterPulse"), "3");
    // Speed is not a whole-number setting and keeps its fraction.
    EXPECT_EQ(engrave.value("rasterSpeed"), "12.5");
    EXPECT_EQ(engrave.value("rasterFreq"), "20");
    // Texts that are no numbers read as 0.
    const QMap<QString, QString> texts = globals("Texts");
    EXPECT_EQ(texts.value("materialThickness"), "0");
    EXPECT_EQ(texts.value("rasterResolution"), "0");
    // This preset is of process type 2, so its values are under the vector names.
    EXPECT_EQ(process("Texts").value("vectorSpeed"), "0");
    EXPECT_EQ(process("Texts").value("vectorPulse"), "0");

    const QString folderOf = "SELECT f.Name FROM Settings s JOIN MaterialFolders f ON f.ID = s.FolderID WHERE "
                             "s.MachineID=%1 AND s.Name='%2';";
    EXPECT_EQ(job(folderOf.arg(id).arg("Reals")), "Wood");
    EXPECT_EQ(job(folderOf.arg(id).arg("Unknown folder")), "");
    EXPECT_EQ(job(folderOf.arg(id).arg("No folder")), "");
    // The two empty names above could also come from a query that found no row. The count shows
    // that both presets exist and sit in a folder whose name is empty.
    EXPECT_EQ(job(QString("SELECT COUNT(*) FROM Settings WHERE MachineID=%1 AND FolderID IN (SELECT ID FROM "
                          "MaterialFolders WHERE Name='');").arg(id)),
              "2");
}

// A galvo machine of the K5 kind added with its fiber source, as the machine
// dialog adds it: the hatch presets of its library table, which holds saved
// settings rows, become its maker-provided settings with their names, notes,
// processes and global settings, in folders named like theirs (it got one
// setting of no name, no kind and no values instead). A preset without a
// process is left out; a second run adds nothing.
TEST_F(MaterialLibrary, AGalvoMachineGetsTheHatchPresetsOfItsTable)
{
    const QString lib = DatabaseNames::materialLibraryPath();
    // Escaped because the list is placed inside an attribute of the process; once parsed it is
    // expected as plain markup.
    const QString hatches = "&lt;list&gt;&lt;hatch name=&quot;Fill&quot; angle=&quot;45&quot;/&gt;&lt;/list&gt;";
    // This table has the columns of the Settings table instead of the numbered ones of the others,
    // so its rows arrive with finished XML. The process text of the last row breaks off, so no
    // process can be read from it.
    sqlite(lib, QString("INSERT INTO K5Hatch50W (Name, Notes, FolderID, GlobalSettings, ProcessSettings) VALUES "
                        "('Anodized', 'black', 701, '<map><element key=\"autoFocus\" val=\"1\"/></map>', "
                        "'<list><process processType=\"4\" passes=\"2\" laserType=\"1\" hatches=\"%1\"/></list>'), "
                        "('Brass', '', 702, '', '<list><process processType=\"4\" passes=\"5\"/></list>'), "
                        "('Cut short', '', 702, '', '<list><proc');")
                    .arg(hatches));
    list.setTable("Machines", "Name");
    auto item = list.defaultItem();
    const QString name = QString("Galvo %1").arg(nextMachineId());
    item->set("Name", name);
    item->set("Type", Machine::GALVO_24);
    item->set("LaserType_1", "Fiber");
    item->set("LaserPower_1", "50");
    item->set("LaserType_2", QString());
    item->set("LaserPower_2", QString());
    item->set("SerialNumber", QString());
    // createLibrary is not called by the test: adding the machine has to bring the library along
    // by itself.
    ASSERT_TRUE(list.requestDatabaseAddFromQml());
    const int id = list.activeMachine()->get("ID").toInt();
    ASSERT_GT(id, 0);
    // Shared end of several queries. The join drops a setting whose folder does not exist, so a
    // wrong folder shows up as a missing row.
    const QString mine = QString(" FROM Settings s JOIN MaterialFolders f ON f.ID = s.FolderID WHERE s.MachineID=%1").arg(id);
    // Each setting becomes one text of name, folder, provided flag and notes. Brass has empty
    // notes and so ends in a slash. A NULL in one of them would make the whole text NULL, and
    // group_concat would leave it out.
    EXPECT_EQ(job("SELECT group_concat(s.Name || '/' || f.Name || '/' || s.TalvexProvided || '/' || s.Notes, ',') FROM "
                  "(SELECT * FROM Settings ORDER BY Name) s JOIN MaterialFolders f ON f.ID = s.FolderID WHERE s.MachineID="
                  + QString::number(id) + ";"),
              "Anodized/Acrylic/1/black,Brass/Wood/1/");
    const auto read = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
        job("SELECT s.ProcessSettings" + mine + " AND s.Name='Anodized';"), nullptr, nullptr, false);
    // Ends the test here if there is no process, before front() is used on the list.
    ASSERT_EQ(read.size(), 1u);
    const QMap<QString, QString> anodized = read.front()->settingsMap();
    EXPECT_EQ(anodized.value("processType"), "4");
    EXPECT_EQ(anodized.value("passes"), "2");
    EXPECT_EQ(anodized.value("laserType"), "1");
    EXPECT_EQ(anodized.value("hatches"), "<list><hatch name=\"Fill\" angle=\"45\"/></list>");
    EXPECT_EQ(Table::xmlStringToStringMap(job("SELECT s.GlobalSettings" + mine + " AND s.Name='Anodized';")).value("autoFocus"),
              "1");

    // The stored machine itself serves as the row this time, so its type and lasers are read as
    // they were saved.
    ASSERT_TRUE(list.createLibrary(id, *list.activeMachine()));
    EXPECT_EQ(job("SELECT COUNT(*)" + mine + ";"), "2");
}

// A library of hundreds of presets in hundreds of folders, named with
// quotes, percent and underscore, SQL, accents and letters that differ only
// in case, copied into a machine that already has a folder and a material of
// its own of the same names as a preset: sqlite3, reading both files, finds
// every other preset as a maker-provided setting of the machine in the
// folder of its library folder's name, and the operator's own material as
// it was.
TEST_F(MaterialLibrary, AFullLibraryOfOddNamesArrivesWholeBesideTheOperatorsOwn)
{
    // The names aim at lookups that are not exact. Percent and underscore are wildcards of LIKE,
    // so "10_ off" would also match "10x off"; the first three differ only in case; others would
    // end a quoted text early if they were pasted into SQL as they are.
    const QStringList odd = {"Wood", "wood", "WOOD", "10% off", "10_ off", "10x off", "O'Neil", "\"Quoted\"",
                             QString::fromUtf8("\xc3\x96lfarbe"), QString::fromUtf8("\xc3\xb6lfarbe"),
                             "x' OR '1'='1", "Robert'); DROP TABLE Settings;--", "back\\slash", "tab\there", "  spaced  "};
    // Doubles each single quote, as SQL asks inside a text. The parameter is taken by value
    // because replace changes the string in place.
    const auto quoted = [](QString s) { return "'" + s.replace("'", "''") + "'"; };
    QStringList folderValues, presetValues;
    int presets = 0;
    for (int f = 0; f < 300; ++f) {
        // The first 15 folders carry the odd names as they are. Later ones get their number in
        // front, such as "Folder 20 10x off", so all 300 names differ.
        const QString folder = f < odd.size() ? odd[f] : QString("Folder %1 %2").arg(f).arg(odd[f % odd.size()]);
        // IDs from 5000 to 5299 keep clear of the folders the fixture added.
        folderValues << QString("(%1, %1, %2)").arg(5000 + f).arg(quoted(folder));
        for (int p = 0; p < 3; ++p) {
            // The number at the end keeps the three names within a folder apart. Across folders
            // names do repeat: folders 0 and 15 both hold "Wood 0", so a preset is known only by
            // folder and name together.
            const QString name = QString("%1 %2").arg(odd[(f + p) % odd.size()]).arg(p);
            presetValues << QString("(%1, 2, 10, 20, %2)").arg(quoted(name)).arg(5000 + f);
            ++presets;
        }
    }
    const QString lib = DatabaseNames::materialLibraryPath();
    sqlite(lib, "INSERT INTO Folders (ID, SortID, Name) VALUES " + folderValues.join(", ") + ";");
    sqlite(lib, "INSERT INTO Sorvek60W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, _12_FolderID) VALUES "
                    + presetValues.join(", ") + ";");
    // All 900 presets have to be in the library before the copy, or the counts below would prove
    // little.
    ASSERT_EQ(sqlite(lib, "SELECT COUNT(*) FROM Sorvek60W;"), QString::number(presets));

    const int id = nextMachineId();
    // The folder Wood and the material "Wood 0" in it match the first library folder and its first
    // preset. This is the one clash the copy must leave alone.
    job(QString("INSERT INTO MaterialFolders (Name, MachineID, ForJobSettings) VALUES ('Wood', %1, 0);").arg(id));
    const QString own = job(QString("SELECT ID FROM MaterialFolders WHERE MachineID=%1;").arg(id));
    job(QString("INSERT INTO Settings (Name, MachineID, FolderID, Notes, ProcessSettings, TalvexProvided) VALUES "
                "('Wood 0', %1, %2, 'mine', '<list><process processType=\"2\" vectorPower=\"7\"/></list>', 0);")
            .arg(id)
            .arg(own));
    const QString ownBefore = job(QString("SELECT ID, Name, Notes, ProcessSettings, TalvexProvided FROM Settings WHERE "
                                          "MachineID=%1;").arg(id));

    ASSERT_TRUE(list.createLibrary(id, machineRow(Machine::SORVEK_32, "CO2", "60")));

    // Attaching the library lets a single query compare both files.
    const QString both = "ATTACH " + quoted(lib) + " AS lib; ";
    // Every preset but the one of the operator's name is there, in its folder.
    const QString missing = job(both + QString(
        "SELECT group_concat(lf.Name || ' / ' || p._01_Name, ' | ') FROM lib.Sorvek60W p JOIN lib.Folders lf "
        "ON lf.ID = p._12_FolderID WHERE NOT EXISTS (SELECT 1 FROM Settings s JOIN MaterialFolders f ON f.ID = "
        "s.FolderID WHERE s.MachineID=%1 AND f.MachineID=%1 AND f.ForJobSettings=0 AND s.TalvexProvided=1 AND "
        "s.Name = p._01_Name AND f.Name = lf.Name);").arg(id));
    // Only the preset that shares folder and name with the operator's material is left out. The
    // "Wood 0" of other folders has arrived.
    EXPECT_EQ(missing.toStdString(), "Wood / Wood 0");
    // 900 presets less the one that clashed make 899.
    EXPECT_EQ(job(QString("SELECT COUNT(*) FROM Settings WHERE MachineID=%1 AND TalvexProvided=1;").arg(id)),
              QString::number(presets - 1));
    // 299 folders are new and the operator's Wood is used again; a second Wood would make 301.
    EXPECT_EQ(job(QString("SELECT COUNT(*) FROM MaterialFolders WHERE MachineID=%1;").arg(id)), "300");
    EXPECT_EQ(job(QString("SELECT ID, Name, Notes, ProcessSettings, TalvexProvided FROM Settings WHERE MachineID=%1 "
                          "AND TalvexProvided=0;").arg(id)),
              ownBefore);
    // One of the names contains a DROP TABLE statement. The table still being there shows that the
    // name was taken as plain text.
    EXPECT_EQ(job("SELECT COUNT(*) FROM sqlite_master WHERE name='Settings';"), "1");
}
