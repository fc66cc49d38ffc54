#include "migrationfixtures.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "dashboard/migration/databaseupdater.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "tests/support/fulldisk.h"
#include "tests/support/peakmemory.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>
#include <QFile>
#include <QXmlStreamReader>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using DbTest::sqlite;

namespace {

// The job and configuration databases of one run, opened as the program
// opens them.
struct Databases
{
    explicit Databases(const QString &mainFile)
        : main(std::make_unique<DBMain>(mainFile)),
          config(std::make_unique<Config>(QFileInfo(mainFile).absolutePath() + "/TalvexJobManagementConfig.db3")),
          updater(*main, config->manager())
    {
        updater.setShowProgress(false);
        updater.setPrinterLookup([](const QString &name) -> std::pair<bool, QString> {
            if (name == "NetPrinter")
                return {true, "192.168.0.20"};
            if (name == "UsbPrinter")
                return {true, QString()};
            return {false, QString()};
        });
    }
    std::unique_ptr<DBMain> main;
    std::unique_ptr<Config> config;
    DatabaseUpdater updater;
};

QString value(const QString &file, const QString &sql)
{
    return sqlite(file, sql);
}

// Drawing rows 10, 11 and 12 that cannot be read: no XML, the drawing given
// cut off half way, empty.
QString unreadableDrawingRows(const QString &whole)
{
    return "INSERT INTO JobData(ID, JobData) VALUES (10, 'not a drawing at all'), (11, '"
           + whole.left(whole.size() / 2).replace("'", "''") + "'), (12, '');";
}

// The drawing rows from 10 on, byte for byte.
QString drawingsFrom10(const QString &file)
{
    return value(file, "SELECT ID, hex(JobData) FROM JobData WHERE ID >= 10 ORDER BY ID");
}

QMap<QString, QString> globalOf(const QString &file, int id)
{
    return Table::xmlStringToStringMap(value(file, QString("SELECT GlobalSettings FROM Settings WHERE ID=%1").arg(id)));
}

QList<QMap<QString, QString>> coloursOf(const QString &file, const QString &column, int id)
{
    return Table::xmlStringToStringMapList(value(file, QString("SELECT %1 FROM Settings WHERE ID=%2").arg(column).arg(id)));
}

}

TEST(DatabaseUpdaterFrame, VersionsAndLookups)
{
    EXPECT_EQ(DatabaseUpdater::colorName(255), "#0000FF");
    EXPECT_EQ(DatabaseUpdater::colorName(16711680), "#FF0000");
    EXPECT_EQ(focusOffsetOf({{"autoFocusVector", "1"}, {"autoFocusRaster", "0"}, {"offsetFocusVector", "3"}}), "3");
    EXPECT_EQ(focusOffsetOf({{"offsetFocusVector", "3"}}), "");
    EXPECT_EQ(materialThicknessOf({{"CMautoFocusRaster", "1"}, {"CMmaterialThicknessRaster", "7"}}), "7");

    struct Case { const char *version; bool older, newer, match, isNew; };
    for (const Case &c : {Case{"2.1.9.0", true, false, false, false}, Case{"2.2.9.0", false, false, false, false},
                          Case{"2.2.18.0", false, false, true, false}, Case{"2.3.0.0", false, true, false, false},
                          Case{"", true, false, false, true}}) {
        Databases run(MigrationTest::emptyOldDatabase(c.version));
        EXPECT_EQ(run.updater.databaseIsOlder(), c.older) << c.version;
        EXPECT_EQ(run.updater.databaseIsNewer(), c.newer) << c.version;
        EXPECT_EQ(run.updater.versionsMatch(), c.match) << c.version;
        EXPECT_EQ(run.updater.isNewDatabase(), c.isNew) << c.version;
    }
}

TEST(DatabaseUpdaterConfig, NewAndOldInstallations)
{
    {
        const QString file = DbTest::freshPath("TalvexJobManagement.db3");
        Databases run(file);
        ASSERT_TRUE(run.updater.isNewDatabase());
        run.updater.updateConfigTable(true);
        const QString cfg = QFileInfo(file).absolutePath() + "/TalvexJobManagementConfig.db3";
        EXPECT_EQ(value(cfg, "SELECT count(*), Version FROM Configuration"), "1|2.2.18.0");
        EXPECT_EQ(value(file, "SELECT count(*), Version FROM Configuration"), "1|2.2.18.0");
        run.updater.updateConfigTable(true); // a second start changes nothing
        EXPECT_EQ(value(cfg, "SELECT count(*) FROM Configuration"), "1");
    }
    {
        const QString file = MigrationTest::emptyOldDatabase("1.3.2.0");
        sqlite(file, "ALTER TABLE Configuration ADD COLUMN Language TEXT; ALTER TABLE Configuration ADD COLUMN "
                     "BackupFolder TEXT; UPDATE Configuration SET Language='German', BackupFolder='/backups'");
        Databases run(file);
        run.updater.updateConfigTable(false);
        const QString cfg = QFileInfo(file).absolutePath() + "/TalvexJobManagementConfig.db3";
        // The old settings are taken over; one it did not have (the machine)
        // stays NULL.
        EXPECT_EQ(value(cfg, "SELECT count(*), Version, Language, BackupFolder, typeof(MachineID) FROM Configuration"),
                  "1|1.3.2.0|German|/backups|null");
    }
}

TEST(DatabaseUpdaterSteps, Step_2_0_0_ConvertsSettingsJobsAndMachines)
{
    const QString file = MigrationTest::oldDatabase("1.3.0.0");
    Databases run(file);
    run.updater.updateTo_2_0_0();
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT Name FROM MaterialSubCategories"), "Sub");

    const auto g = globalOf(file, 1);
    EXPECT_EQ(g.value("width"), "12");
    EXPECT_EQ(g.value("leftOffset"), "0.5");
    EXPECT_EQ(g.value("enabledFlag"), "1");
    EXPECT_EQ(g.value("autoFocus"), "1");
    // Without a resolution the sizes stay as they were (no "inf").
    EXPECT_EQ(globalOf(file, 2).value("width"), "500");

    const auto unused = coloursOf(file, "ColorSettings", 2);
    ASSERT_EQ(unused.size(), 2);
    EXPECT_EQ(unused[0].value("laserType"), "1");
    EXPECT_EQ(unused[0].value("hasVector"), "1");
    EXPECT_EQ(unused[0].value("hasRaster"), "0");
    EXPECT_EQ(unused[0].value("rasterOrder"), "0"); // its own global map has no rasterOrder
    EXPECT_EQ(unused[0].value("dithering"), "1");
    EXPECT_EQ(unused[1].value("color"), "");
    EXPECT_EQ(unused[1].value("offsetFocus"), "0.5");
    // Rows that a job uses (current and history, the history twice) end with -1.
    for (int id : {4, 6})
        for (const auto &m : coloursOf(file, "ColorSettings", id)) {
            EXPECT_EQ(m.value("dithering"), "-1") << id;
            EXPECT_EQ(m.value("rasterType"), "0") << id;
        }
    EXPECT_EQ(value(file, "SELECT Version FROM Jobs"), "0.0.0");
    // The job's drawing is rewritten (and saved before the step returns);
    // the incoming job's drawing is not a job's and stays.
    const QString drawing = value(file, "SELECT JobData FROM JobData WHERE ID=1");
    EXPECT_TRUE(drawing.contains("<pageSet")) << drawing.toStdString();
    EXPECT_TRUE(drawing.contains("width=\"2in\""));
    EXPECT_EQ(value(file, "SELECT JobData FROM JobData WHERE ID=2"), "<svg/>");
    EXPECT_EQ(value(file, "SELECT IPAddress, PrintingType FROM Machines ORDER BY ID"),
              "192.168.0.20|0\n192.168.1.1|1\n192.168.1.1|0");
}

// Machines of a database before 1.3 kept their laser in two columns: the
// update puts type and power into the one list, the power included (the
// old column is no column the machines' row declares).
TEST(DatabaseUpdaterSteps, Step_1_3_0_KeepsTheLaserPowerOfEveryMachine)
{
    const QString file = MigrationTest::oldDatabase("1.2.0.0");
    sqlite(file, "ALTER TABLE Machines ADD COLUMN LaserType TEXT; ALTER TABLE Machines ADD COLUMN LaserPower TEXT;"
                 "UPDATE Machines SET LaserType = 'CO2', LaserPower = '40' WHERE ID = 1;"
                 "UPDATE Machines SET LaserType = 'Fiber', LaserPower = '30*JPT' WHERE ID = 2;"
                 "UPDATE Machines SET LaserType = 'Diode', LaserPower = NULL WHERE ID = 3;");
    {
        Databases run(file);
        run.updater.updateTo_1_3_0();
    }
    EXPECT_EQ(value(file, "SELECT ID, LaserType FROM Machines ORDER BY ID"),
              "1|<pairlist><element val1=\"CO2\" val2=\"40\"/></pairlist>\n"
              "2|<pairlist><element val1=\"Fiber\" val2=\"30*JPT\"/></pairlist>\n"
              "3|<pairlist><element val1=\"Diode\" val2=\"\"/></pairlist>");
    EXPECT_EQ(value(file, "SELECT Name, PrinterName, SerialNumber FROM Machines ORDER BY ID"),
              "Net|NetPrinter|\nUsb|UsbPrinter|\nGone|Nothing|");
}

// Before 1.3 a job's row and its job element both named the job, its
// resolution and its settings. A job element that leaves one out, or leaves
// it empty, takes nothing from the row: the job keeps its name, its size and
// its settings row, which the 2.1 step converts into its print processes
// (taken for an unnamed material setting, it was removed).
TEST(DatabaseUpdaterSteps, Step_1_3_0_KeepsWhatTheJobElementLeavesOut)
{
    const QString file = MigrationTest::shopDatabase("1.1.0.0", 6);
    // Jobs 2 to 4 (settings rows 18, 21, 24): no name; none of the three;
    // all three empty.
    sqlite(file, "UPDATE Jobs SET JobData = replace(JobData, ' name=\"Job 1\"', '') WHERE ID = 2;"
                 "UPDATE Jobs SET JobData = replace(replace(replace(JobData, ' name=\"Job 2\"', ''), "
                 "' resolution=\"600\"', ''), ' globalsettings=\"21\"', '') WHERE ID = 3;"
                 "UPDATE Jobs SET JobData = replace(replace(replace(JobData, 'name=\"Job 3\"', 'name=\"\"'), "
                 "'resolution=\"600\"', 'resolution=\"\"'), 'globalsettings=\"24\"', 'globalsettings=\"\"') "
                 "WHERE ID = 4;");
    {
        Databases run(file);
        run.updater.updateConfigTable(run.updater.isNewDatabase());
        ASSERT_TRUE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "SELECT ID, Name, SettingsID, Resolution FROM Jobs WHERE ID BETWEEN 1 AND 5 ORDER BY ID"),
              "1|Job 0|15|600\n2|Job 1|18|600\n3|Job 2|21|600\n4|Job 3|24|600\n5|Job 4|27|600");
    // Each job's settings row is there, with its processes, and its drawing
    // has its size in inches.
    for (int sid : {18, 21, 24, 27}) {
        SCOPED_TRACE(sid);
        EXPECT_TRUE(value(file, QString("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(sid))
                        .contains("process"));
    }
    EXPECT_EQ(value(file, "SELECT group_concat(j.ID) FROM JobData d JOIN Jobs j ON j.JobDataID = d.ID WHERE "
                          "instr(CAST(d.JobData AS TEXT), '<svg height=\"1in\"') = 1 AND j.ID BETWEEN 2 AND 4"),
              "2,3,4");
}

// Drawings the rewrite cannot read (no XML, cut short inside their elements)
// keep every byte; every job stays, once, with its name as stored.
TEST(DatabaseUpdaterSteps, Step_2_0_0_KeepsDrawingsItCannotRead)
{
    const QString file = MigrationTest::oldDatabase("1.3.0.0");
    const QString whole = "<job><page x=\"0\" y=\"0\" width=\"1200\" height=\"600\"><data>"
                          "<path d=\"M 0 0 L 10 10\"/></data><data><path d=\"M 5 5 L 10 10\"/></data></page></job>";
    sqlite(file, unreadableDrawingRows(whole)
                     + "INSERT INTO JobData(ID, JobData) VALUES (13, x'00ff00ff');"
                       "INSERT INTO Jobs(ID, Name, JobDataID, SettingsID, Resolution, SortID) VALUES "
                       "(10, 'O''Brien \"\u00e9\"', 10, 4, 600, 10), (11, 'cut \u6f22', 11, 4, 600, 11),"
                       "(12, 'empty', 12, 4, 600, 12), (13, 'binary', 13, 4, 600, 13);");
    const QString before = drawingsFrom10(file);
    const QString names = value(file, "SELECT ID, Name FROM Jobs ORDER BY ID");
    Databases run(file);
    run.updater.updateTo_2_0_0();
    EXPECT_EQ(drawingsFrom10(file), before);
    EXPECT_EQ(value(file, "SELECT ID, Name FROM Jobs ORDER BY ID"), names);
    EXPECT_TRUE(value(file, "SELECT JobData FROM JobData WHERE ID=1").contains("<pageSet"));
}

// ---- job settings of step 2.1.0 --------------------------------------------

namespace {

QString quoted(const QString &text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Black, red and white pixels in a row (or only the colours given).
QImage pixels(const QList<QRgb> &colours)
{
    QImage image(colours.size(), 1, QImage::Format_ARGB32);
    for (int x = 0; x < colours.size(); ++x)
        image.setPixel(x, 0, colours[x]);
    return image;
}

const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(255, 0, 0), kWhite = qRgb(255, 255, 255);

// A drawing of two pages: red and blue fills, red and black hairlines and
// an image on the first; the second clipped already.
QByteArray drawing(const QImage &image)
{
    return "<svg width=\"10in\" height=\"10in\" viewBox=\"0 0 720 720\" xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\"><defs><clipPath id=\"keep\"><rect x=\"0\" y=\"0\" "
           "width=\"5\" height=\"5\"/></clipPath></defs><pageSet><page x=\"0\" y=\"0\">"
           "<path id=\"redFill\" d=\"M10,10 L50,10 L50,50 Z\" fill=\"#ff0000\" stroke=\"none\"/>"
           "<path id=\"redHair\" d=\"M10,60 L50,60\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.01\"/>"
           "<path id=\"blueFill\" d=\"M60,10 L90,10 L90,50 Z\" fill=\"#0000ff\" stroke=\"none\"/>"
           "<path id=\"blackHair\" d=\"M60,60 L90,60\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.01\"/>"
           "<image id=\"img\" x=\"100\" y=\"100\" width=\"3\" height=\"1\" transform=\"matrix(2,0,0,2,5,6)\" "
           "xlink:href=\"data:image/png;base64,"
           + pngOf(image).toBase64()
           + "\"/></page><page x=\"0\" y=\"0\" clip-path=\"url(#keep)\">"
             "<path id=\"second\" d=\"M1,1 L3,3\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"2\"/>"
             "</page></pageSet></svg>";
}

QString colourList(const QStringList &colours)
{
    QList<QMap<QString, QString>> maps;
    for (const QString &c : colours)
        maps << QMap<QString, QString>{{"color", c}, {"rasterSpeed", "40"}, {"vectorSpeed", "10"}};
    return Table::stringMapListToXmlString(maps);
}

// Jobs: 1 uses settings 1 (black, red, everything else) and lists 2 twice
// in its history; 2 lists 2 too and uses 3 (one colour, no vector wanted)
// with an image of black and red only; 3 names a drawing row that does not
// exist.
QString jobSettingsDatabase()
{
    const QString file = MigrationTest::emptyOldDatabase("2.0.4.0");
    const QString history = Table::stringPairListToXmlString({{"a", "2"}, {"b", "2"}});
    const QString thumbs = Table::imageListToXmlString({pixels({kRed, kRed}), pixels({kWhite, kWhite, kWhite})});
    QString sql = "ALTER TABLE Jobs ADD COLUMN DefaultThumbnail BLOB;";
    sql += "INSERT INTO Settings(ID,Name,ColorSettings) VALUES"
           "(1,'current'," + quoted(colourList({"0", "16711680", ""})) + "),"
           "(2,'shared'," + quoted(colourList({"255", ""})) + "),"
           "(3,'single'," + quoted(Table::stringMapListToXmlString({{{"color", ""}, {"hasVector", "0"}}})) + "),"
           "(4,'orphan'," + quoted(colourList({"0", ""})) + ");";
    sql += "INSERT INTO JobData(ID,JobData) VALUES(1," + quoted(drawing(pixels({kBlack, kRed, kWhite}))) + "),"
           "(2," + quoted(drawing(pixels({kBlack, kRed}))) + ");";
    sql += "INSERT INTO Jobs(ID,Name,JobDataID,SettingsID,SettingsHistory,DefaultThumbnail) VALUES"
           "(1,'one',1,1," + quoted(history) + "," + quoted(thumbs) + "),"
           "(2,'two',2,3," + quoted(Table::stringPairListToXmlString({{"a", "2"}})) + ",''),"
           "(3,'three',77,4,''," + quoted(thumbs) + ");";
    sqlite(file, sql);
    return file;
}

struct StoredProcess
{
    int type = -1;
    QString name;
    QMap<QString, QString> settings;
    std::map<int, std::set<QString>> objects; // page -> ids (white ones marked "white:")
};

// The processes of a stored process list.
std::vector<StoredProcess> processesIn(const QString &list)
{
    std::vector<StoredProcess> result;
    QXmlStreamReader xml(list);
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("process")) {
            result.push_back({a.value("processType").toInt(), a.value("processName").toString(), {}, {}});
            for (const auto &attribute : a)
                result.back().settings[attribute.name().toString()] = attribute.value().toString();
        } else if (xml.name() == QLatin1String("processPage")) {
            page = a.value("page").toInt();
            result.back().objects[page];
        } else if (xml.name() == QLatin1String("object")) {
            const QString prefix = a.value("isWhite") == QLatin1String("1") ? "white:" : "";
            result.back().objects[page].insert(prefix + a.value("id").toString());
        }
    }
    return result;
}

std::vector<StoredProcess> processesOf(const QString &file, int settingsId,
                                       const QString &column = QStringLiteral("ColorSettings"))
{
    return processesIn(value(file, QString("SELECT %1 FROM Settings WHERE ID=%2").arg(column).arg(settingsId)));
}

std::shared_ptr<SvgDoc> storedDrawing(const QString &file, int dataId)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse(value(file, QString("SELECT JobData FROM JobData WHERE ID=%1").arg(dataId)).toUtf8());
    return doc;
}

}

TEST(DatabaseUpdaterSteps, FromVersion_2_0_ToCurrentLayout)
{
    const QString file = MigrationTest::oldDatabase("2.0.4.0");
    // A 2.0 job's drawing is SVG already.
    sqlite(file, "UPDATE JobData SET JobData = " + quoted(drawing(pixels({kWhite}))) + " WHERE ID = 1;");
    {
        Databases run(file);
        ASSERT_TRUE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "2.2.0.0");
    EXPECT_EQ(value(file, "SELECT count(*) FROM sqlite_master WHERE name IN "
                          "('JobCategories','JobSubCategories','MaterialCategories')"),
              "0");
    // Rows and values of the migrated database: folders renamed (the subfolder
    // named as its folder leaves it), job-settings folders of one name merged,
    // the maker suffix removed, colour columns moved, machines' default
    // settings emptied, the galvo machine owning the library, incoming jobs
    // discarded with their data and settings.
    const std::pair<const char *, const char *> checks[] = {
        {"SELECT Name FROM JobFolders WHERE ID=1", "Folder"},
        {"SELECT FolderID, SubFolderID, CategoryID FROM Jobs", "1|0|"},
        {"SELECT count(*) FROM MaterialFolders WHERE ID=4", "0"},
        {"SELECT DISTINCT FolderID FROM Settings WHERE Name = 'JobSet'", "3"},
        {"SELECT Name FROM MaterialFolders WHERE ID=2", "Acrylic"},
        {"SELECT DISTINCT TalvexProvided FROM Settings WHERE Name LIKE 'Acrylic%'", "1"},
        {"SELECT DISTINCT TalvexProvided FROM Settings WHERE Name LIKE 'Wood%'", "0"},
        // Material settings split into one row per process, named by process;
        // the old rows are gone.
        {"SELECT group_concat(Name, ';') FROM Settings WHERE FolderID = 1", "Wood 600 DPI;Wood 0\";Wood 600 DPI;Wood 0\""},
        {"SELECT count(*) FROM Settings WHERE ID IN (1, 2, 3, 7)", "0"},
        {"SELECT count(*) FROM Settings WHERE FolderID = 1 AND ProcessSettings LIKE '%processType=\"4\"%'", "1"},
        {"SELECT count(*) FROM Settings WHERE Name = 'Hatch' AND ProcessSettings LIKE '%processType=\"2\"%'", "0"},
        {"SELECT count(*) FROM Settings WHERE ColorSettings != '' OR SubFolderID != 0", "0"},
        {"SELECT FolderID FROM Settings WHERE ID=4", ""},
        {"SELECT DefaultPrintSettings_Process FROM Machines WHERE ID=1", ""},
        {"SELECT DISTINCT MachineID FROM MaterialFolders", "2"},
        {"SELECT DISTINCT MachineID FROM Settings", "2"},
        {"SELECT count(*) FROM NewJobs", "0"},
        {"SELECT count(*) FROM JobData WHERE ID=2", "0"},
        {"SELECT count(*) FROM Settings WHERE ID=5", "0"},
        {"SELECT count(*) FROM Jobs", "1"},
    };
    for (const auto &[sql, expected] : checks)
        EXPECT_EQ(value(file, sql), expected) << sql;
    // Settings: keys renamed, default colour values in the global map,
    // dithering shifted, hatch patterns switched on.
    EXPECT_EQ(Table::xmlStringToIntList(value(file, "SELECT Subfolders FROM JobFolders WHERE ID=1")), QList<int>{1});
    const auto g = globalOf(file, 4);
    EXPECT_EQ(g.value("copies"), "2");
    EXPECT_FALSE(g.contains("Copies"));
    EXPECT_EQ(g.value("rasterType"), "0");
    EXPECT_EQ(g.value("rasterResolution"), "600");
    EXPECT_TRUE(Table::xmlStringToStringMap(value(file, "SELECT GlobalSettings FROM Settings WHERE Name = 'Acrylic' LIMIT 1"))
                    .contains("centerEngraving"));
    // Job settings become print processes over the job's drawing, with the
    // colour maps' values (shifted dithering, hatches on): red claims its
    // fill and hairline, everything else (a hatch colour) the rest.
    const auto processes = processesOf(file, 4, "ProcessSettings");
    ASSERT_EQ(processes.size(), 4u) << value(file, "SELECT ProcessSettings FROM Settings WHERE ID=4").toStdString();
    const std::vector<std::pair<int, std::set<QString>>> expected = {
        {1, {"redFill"}}, {2, {"redHair"}}, {4, {"blueFill", "img"}}, {2, {"blackHair"}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(processes[i].type, expected[i].first) << i;
        EXPECT_EQ(processes[i].objects.at(0), expected[i].second) << i;
    }
    EXPECT_EQ(processes[0].settings.value("dithering"), "3");
    EXPECT_EQ(processes[0].settings.value("vectorSpeed"), "20");
    EXPECT_EQ(processes[2].settings.value("dithering"), "1");
    EXPECT_EQ(processes[2].settings.value("hatches"),
              "<list><hatch hatchEnabled=\"1\" a=\"1\"/><hatch hatchEnabled=\"1\" a=\"2\"/></list>");
    EXPECT_EQ(processesOf(file, 6, "ProcessSettings").size(), 4u);
}

// What the operator keeps through the 2.1 conversions: material settings
// whose colours give no print process stay (with their names, notes and
// folders), and an incoming job that shares its drawing and settings with a
// filed job (a move into the job list cut short) goes without taking them
// from the filed job.
TEST(DatabaseUpdaterSteps, FromVersion_2_0_KeepsMaterialsWithoutProcessesAndTheDataOfFiledJobs)
{
    const QString file = MigrationTest::oldDatabase("2.0.4.0");
    const QString unset = Table::stringMapListToXmlString(
        {{{"color", ""}, {"rasterSpeed", "-1"}, {"rasterPower", "-1"}, {"rasterFreq", "-1"}, {"vectorSpeed", "-1"},
          {"vectorPower", "-1"}, {"vectorFreq", "-1"}}});
    const QString off = Table::stringMapListToXmlString(
        {{{"color", ""}, {"rasterSpeed", "50"}, {"vectorSpeed", "20"}, {"hasRaster", "0"}, {"hasVector", "0"}}});
    const std::pair<const char *, QString> materials[] = {
        {"No colours", ""},
        {"Unset speeds", unset},
        {"Both off", off},
        {"List cut short", "<list><map><element key=\"color\" val=\"\"/>"},
    };
    QString sql = "UPDATE JobData SET JobData = " + quoted(drawing(pixels({kWhite}))) + " WHERE ID = 1;"
                  "ALTER TABLE Settings ADD COLUMN Notes TEXT;";
    int id = 20;
    for (const auto &[name, colours] : materials)
        sql += QString("INSERT INTO Settings(ID, Name, Category, SubCategory, MachineID, FolderID, GlobalSettings, "
                       "ColorSettings, Notes) VALUES (%1, %2, 1, 0, 1, 0, '', %3, 'notes of %1');")
                   .arg(id++)
                   .arg(quoted(name), quoted(colours));
    // Incoming job 2 names job 1's drawing row and current settings row.
    sql += "INSERT INTO NewJobs(ID, Name, JobDataID, SettingsID, Resolution, SortID) VALUES (2, 'Moved', 1, 4, 600, 2);";
    sqlite(file, sql);
    {
        Databases run(file);
        ASSERT_TRUE(run.updater.updateMainDatabase());
    }
    id = 20;
    for (const auto &[name, colours] : materials) {
        EXPECT_EQ(value(file, QString("SELECT ID, FolderID, Notes FROM Settings WHERE Name = %1").arg(quoted(name))),
                  QString("%1|1|notes of %1").arg(id))
            << name;
        ++id;
    }
    EXPECT_EQ(value(file, "SELECT count(*) FROM NewJobs"), "0");
    // The incoming job's own drawing and settings go; the filed job's stay.
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobData WHERE ID = 2"), "0");
    EXPECT_EQ(value(file, "SELECT count(*) FROM Settings WHERE ID = 5"), "0");
    EXPECT_EQ(value(file, "SELECT JobDataID, SettingsID FROM Jobs"), "1|4");
    EXPECT_EQ(storedDrawing(file, 1)->getPageCount(), 2);
    EXPECT_EQ(processesOf(file, 4, "ProcessSettings").size(), 4u);
}

// Another program writes the job database for a moment while the update
// runs (a job manager of the version before still open, a look with sqlite3):
// each step waits for that write to be committed and the update is done
// whole, to the same result as without it.
TEST(DatabaseUpdaterSteps, AWriteOfAnotherProgramMeanwhileIsWaitedFor)
{
    const QString reference = MigrationTest::oldDatabase("2.0.4.0");
    {
        Databases run(reference);
        ASSERT_TRUE(run.updater.updateMainDatabase());
    }
    const QString file = MigrationTest::oldDatabase("2.0.4.0");
    Databases run(file);
    QProcess writer;
    writer.start("sqlite3", {file});
    ASSERT_TRUE(writer.waitForStarted(10000));
    writer.write(".bail on\n.timeout 30000\nBEGIN IMMEDIATE;\nUPDATE Jobs SET Name = Name;\nSELECT 'held';\n"
                 ".shell sleep 1\nCOMMIT;\n.quit\n");
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    ASSERT_TRUE(writer.readAllStandardOutput().contains("held"));
    EXPECT_TRUE(run.updater.updateMainDatabase());
    ASSERT_TRUE(writer.state() == QProcess::NotRunning || writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "2.2.0.0");
    EXPECT_EQ(MigrationTest::dump(file), MigrationTest::dump(reference));
}

TEST(DatabaseUpdaterSteps, BetaDatabaseIsRefused)
{
    const QString file = MigrationTest::oldDatabase("0.9.1.0");
    const QString before = MigrationTest::dump(file);
    {
        Databases run(file);
        EXPECT_FALSE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "0.9.1.0");
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobCategories"), "1");
}

// A migration killed at a checkpoint in a child process, then run again to
// the end, gives the same database as one run without interruption.
class KilledMigration : public ::testing::TestWithParam<int>
{
};

namespace {

// Runs the migration in a child; with killAt > 0 the child kills itself
// with SIGKILL at that checkpoint. True when the child was killed.
bool migrateInChild(const QString &file, int killAt)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int count = 0;
        {
            Databases run(file);
            run.updater.checkpoint = [&count, killAt] {
                if (killAt > 0 && ++count == killAt)
                    raise(SIGKILL);
            };
            // As the start-up runs it: the configuration rows, then the steps.
            run.updater.updateConfigTable(run.updater.isNewDatabase());
            run.updater.updateMainDatabase();
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}

TEST_P(KilledMigration, ResumesToTheSameResult)
{
    const QString reference = MigrationTest::oldDatabase("1.1.0.0");
    ASSERT_FALSE(migrateInChild(reference, 0));
    const QString expected = MigrationTest::dump(reference);
    ASSERT_TRUE(expected.contains("2.2.0.0"));

    const QString file = MigrationTest::oldDatabase("1.1.0.0");
    EXPECT_TRUE(migrateInChild(file, GetParam()));
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    ASSERT_FALSE(migrateInChild(file, 0));
    EXPECT_EQ(MigrationTest::dump(file), expected);
    // The configuration database too: NULL stays NULL, never ''.
    auto configOf = [](const QString &main) {
        return QFileInfo(main).absolutePath() + "/TalvexJobManagementConfig.db3";
    };
    EXPECT_EQ(MigrationTest::dump(configOf(file)), MigrationTest::dump(configOf(reference)));
    // Settings the old database never had are not taken over as '' from
    // the columns that opening it added.
    EXPECT_EQ(value(configOf(file), "SELECT typeof(BackupFolder), typeof(MachineID) FROM Configuration"),
              "null|null");
}

INSTANTIATE_TEST_SUITE_P(AtCheckpoints, KilledMigration, ::testing::Values(1, 3, 8, 14, 20, 27),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Checkpoint" + std::to_string(info.param);
                         });

// The disk full for a while in the middle of a step (its writes past the
// page cache fail, and SQLite rolls the step's transaction back): the run
// fails without stamping a version over half a step, and a later run gives
// the same database as one run without interruption.
TEST(DatabaseUpdaterSteps, DiskFullInAStepFailsItWholeAndALaterRunFinishesIt)
{
    // Drawings larger than the page cache, kept in the jobs' rows before 1.3.
    const auto withLargeDrawings = [](const QString &file) {
        for (int id = 10; id < 24; ++id)
            sqlite(file, QString("INSERT INTO Jobs(ID, Name, JobDataID, SettingsID, Resolution, JobData, SortID) VALUES "
                                 "(%1, 'large %1', 0, 4, 600, '<job><page x=\"0\" y=\"0\" width=\"1200\" "
                                 "height=\"600\"><data><path d=\"' || hex(randomblob(150000)) || '\"/></data></page>"
                                 "</job>', %1);")
                             .arg(id));
        return file;
    };
    const QString reference = withLargeDrawings(MigrationTest::oldDatabase("1.1.0.0"));
    const QString file = MigrationTest::oldDatabase("1.1.0.0");
    // The same drawings in both.
    sqlite(file, "ATTACH '" + reference + "' AS r; INSERT INTO Jobs SELECT * FROM r.Jobs WHERE ID >= 10;");
    ASSERT_EQ(value(file, "SELECT count(*) FROM Jobs"), "15");
    ASSERT_FALSE(migrateInChild(reference, 0));
    const QString expected = MigrationTest::dump(reference);
    ASSERT_TRUE(expected.contains("2.2.0.0"));

    {
        Databases run(file);
        std::optional<FullDisk> full;
        int count = 0;
        run.updater.checkpoint = [&] {
            ++count;
            if (count == 4) // in the jobs of step 1.3
                full.emplace(4096);
            else if (count == 12)
                full.reset();
        };
        run.updater.updateConfigTable(run.updater.isNewDatabase());
        EXPECT_FALSE(run.updater.updateMainDatabase());
        EXPECT_GE(count, 12);
    }
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "1.2.0.0");
    EXPECT_EQ(value(file, "SELECT count(*) FROM Jobs WHERE length(JobData) > 300000"), "14");
    ASSERT_FALSE(migrateInChild(file, 0));
    EXPECT_EQ(MigrationTest::dump(file), expected);
}

// A statement the database refuses inside a step (a constraint, a full disk
// that undoes the statement only) leaves the transaction open: the step must
// still fail whole rather than go on over what the refused statement did not
// do. Here the drawings' new table refuses every row, so the 1.3 step's copies
// are never made while its clearing of the jobs' own drawings would run.
TEST(DatabaseUpdaterSteps, AStatementRefusedInAStepFailsItWholeAndALaterRunFinishesIt)
{
    const auto withDrawings = [](const QString &file) {
        for (int id = 10; id < 13; ++id)
            sqlite(file, QString("INSERT INTO Jobs(ID, Name, JobDataID, SettingsID, Resolution, JobData, SortID) VALUES "
                                 "(%1, 'drawn %1', 0, 4, 600, '<job><page x=\"0\" y=\"0\" width=\"1200\" "
                                 "height=\"600\"><data><path d=\"M 0 0 L %1 %1\"/></data></page></job>', %1);")
                             .arg(id));
        return file;
    };
    const QString reference = withDrawings(MigrationTest::oldDatabase("1.1.0.0"));
    ASSERT_FALSE(migrateInChild(reference, 0));
    const QString expected = MigrationTest::dump(reference);
    ASSERT_TRUE(expected.contains("2.2.0.0"));

    const QString file = withDrawings(MigrationTest::oldDatabase("1.1.0.0"));
    sqlite(file, "CREATE TRIGGER refuse_drawings BEFORE INSERT ON JobData BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const QString drawingsBefore = value(file, "SELECT ID, hex(JobData) FROM Jobs WHERE ID >= 10 ORDER BY ID");
    const QString drawingRowsBefore = value(file, "SELECT count(*) FROM JobData");
    {
        Databases run(file);
        run.updater.updateConfigTable(run.updater.isNewDatabase());
        EXPECT_FALSE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "1.2.0.0");
    EXPECT_EQ(value(file, "SELECT ID, hex(JobData) FROM Jobs WHERE ID >= 10 ORDER BY ID"), drawingsBefore);
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobData"), drawingRowsBefore);

    sqlite(file, "DROP TRIGGER refuse_drawings;");
    ASSERT_FALSE(migrateInChild(file, 0));
    EXPECT_EQ(MigrationTest::dump(file), expected);
}

namespace {

bool step_2_1_0_begun = false;

void noteStep_2_1_0(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains("Update To 2.1.0"))
        step_2_1_0_begun = true;
}

}

// The configuration part of the 2.1 step (the default print settings of new
// jobs split by hairlines) was written to the configuration database at once,
// outside the step's transaction: a run killed later in the step, or a step
// that failed, left the operator's setting changed while the job database
// was as before the step (and, after a failed update, "restored to its
// state before the update"). It now goes with the step: undone with it, made
// with it, and a later run that finishes the update makes it once.
TEST(DatabaseUpdaterSteps, TheConfigurationPartOfStep_2_1_0_GoesWithTheStep)
{
    // An operator's installation of 2.0: new jobs take the previous settings.
    const auto installation = [] {
        const QString file = MigrationTest::oldDatabase("2.0.4.0");
        {
            Databases run(file);
            run.updater.updateConfigTable(run.updater.isNewDatabase());
        }
        const QString config = QFileInfo(file).absolutePath() + "/TalvexJobManagementConfig.db3";
        sqlite(config, "UPDATE Configuration SET DefaultPrintSettingsType = 1");
        EXPECT_EQ(value(config, "SELECT DefaultPrintSettingsType FROM Configuration"), "1");
        return std::pair{file, config};
    };
    const auto [reference, referenceConfig] = installation();
    ASSERT_FALSE(migrateInChild(reference, 0));
    ASSERT_EQ(value(referenceConfig, "SELECT DefaultPrintSettingsType FROM Configuration"), "3");

    {
        SCOPED_TRACE("killed in the step, after its configuration part");
        const auto [file, config] = installation();
        const pid_t pid = fork();
        if (pid == 0) {
            qInstallMessageHandler(noteStep_2_1_0);
            Databases run(file);
            run.updater.checkpoint = [] {
                if (step_2_1_0_begun)
                    raise(SIGKILL);
            };
            run.updater.updateMainDatabase();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "2.0.4.0");
        EXPECT_EQ(value(config, "SELECT DefaultPrintSettingsType FROM Configuration"), "1");
        ASSERT_FALSE(migrateInChild(file, 0));
        EXPECT_EQ(MigrationTest::dump(file), MigrationTest::dump(reference));
        EXPECT_EQ(MigrationTest::dump(config), MigrationTest::dump(referenceConfig));
    }
    {
        SCOPED_TRACE("a statement of the step refused after its configuration part");
        const auto [file, config] = installation();
        sqlite(file, "CREATE TRIGGER refuse_machines BEFORE UPDATE ON Machines BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        {
            Databases run(file);
            EXPECT_FALSE(run.updater.updateMainDatabase());
        }
        EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "2.0.4.0");
        EXPECT_EQ(value(config, "SELECT DefaultPrintSettingsType FROM Configuration"), "1");
        sqlite(file, "DROP TRIGGER refuse_machines;");
        ASSERT_FALSE(migrateInChild(file, 0));
        EXPECT_EQ(MigrationTest::dump(file), MigrationTest::dump(reference));
        EXPECT_EQ(MigrationTest::dump(config), MigrationTest::dump(referenceConfig));
    }
}

TEST(DatabaseUpdaterJobSettings, SplitImageByColors)
{
    ImageNode node(pixels({kBlack, kRed, kWhite, kRed}), false);
    auto parts = DatabaseUpdater::splitImageByColors(&node, {"0", "16711680", "255", ""});
    ASSERT_EQ(parts.size(), 3u); // no part for blue, which matches no pixel
    EXPECT_EQ(parts["0"].pixel(0, 0), QColor(Qt::black).rgba());
    EXPECT_EQ(qAlpha(parts["0"].pixel(1, 0)), 0);
    EXPECT_EQ(parts["16711680"].pixel(1, 0), QColor(Qt::red).rgba());
    EXPECT_EQ(parts["16711680"].pixel(3, 0), QColor(Qt::red).rgba());
    EXPECT_EQ(parts[""].pixel(2, 0), QColor(Qt::white).rgba());
    EXPECT_EQ(qAlpha(parts[""].pixel(1, 0)), 0);
    // Every pixel claimed: nothing under the empty text.
    ImageNode claimed(pixels({kBlack, kRed}), false);
    EXPECT_EQ(DatabaseUpdater::splitImageByColors(&claimed, {"0", "16711680"}).count(""), 0u);
    // A pixel that is not fully opaque is not the colour.
    ImageNode faint(pixels({qRgba(255, 0, 0, 128)}), false);
    EXPECT_EQ(DatabaseUpdater::splitImageByColors(&faint, {"16711680"}).count("16711680"), 0u);
}

// A drawing that cannot be read whole (no XML, cut short, empty) keeps every
// byte, and its job's settings stay as they are; the readable job beside it
// is converted.
TEST(DatabaseUpdaterJobSettings, AnUnreadableDrawingIsKeptWithItsSettings)
{
    const QString file = jobSettingsDatabase();
    sqlite(file, "INSERT INTO Settings(ID,Name,ColorSettings) VALUES (10,'s10'," + quoted(colourList({"0", ""}))
                     + "),(11,'s11'," + quoted(colourList({"0", ""})) + "),(12,'s12'," + quoted(colourList({"0", ""}))
                     + ");" + unreadableDrawingRows(QString::fromUtf8(drawing(pixels({kBlack, kRed}))))
                     + "INSERT INTO Jobs(ID,Name,JobDataID,SettingsID,SettingsHistory,DefaultThumbnail) VALUES "
                       "(10,'O''Brien \"\u00e9\"',10,10,'',''),(11,'cut',11,11,'',''),(12,'empty',12,12,'','');");
    const QString before = drawingsFrom10(file);
    const QString settingsBefore = value(file, "SELECT ID, ColorSettings FROM Settings WHERE ID >= 10 ORDER BY ID");
    {
        Databases run(file);
        run.updater.updateTo_2_1_0_ConvertJobSettings();
    }
    EXPECT_EQ(drawingsFrom10(file), before);
    EXPECT_EQ(value(file, "SELECT ID, ColorSettings FROM Settings WHERE ID >= 10 ORDER BY ID"), settingsBefore);
    EXPECT_FALSE(processesOf(file, 3).empty());
}

TEST(DatabaseUpdaterJobSettings, ConvertsEachSettingsRowAgainstItsJobsDrawing)
{
    const QString file = jobSettingsDatabase();
    const QString orphanBefore = value(file, "SELECT ColorSettings FROM Settings WHERE ID=4");
    {
        Databases run(file);
        run.updater.updateTo_2_1_0_ConvertJobSettings();
        EXPECT_EQ(run.updater.progressText(), "Converting Job Settings...");
    }
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");

    // The first job's drawing: the image split into a black and a red part
    // beside it (its place: its transform and its offset after it, 100 100;
    // new ids), the image itself keeps its white.
    auto doc = storedDrawing(file, 1);
    const auto images = DatabaseUpdater::imageNodesOf(doc);
    ASSERT_EQ(images.size(), 3u);
    std::map<QRgb, SNode *> byColour;
    for (SNode *n : images) {
        const QImage img = Nodes::asImageNode(n)->getImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, 0)) == 255) {
                byColour[img.pixel(x, 0)] = n;
                ++opaque;
            }
        EXPECT_EQ(opaque, 1);
        EXPECT_EQ(n->localTransform(), QTransform(2, 0, 0, 2, 105, 106));
    }
    ASSERT_EQ(byColour.size(), 3u);
    EXPECT_EQ(byColour[QColor(Qt::white).rgba()]->getId(), "img");
    const QString blackPart = byColour[QColor(Qt::black).rgba()]->getId();
    const QString redPart = byColour[QColor(Qt::red).rgba()]->getId();
    EXPECT_FALSE(blackPart.isEmpty());
    EXPECT_FALSE(redPart.isEmpty());
    EXPECT_NE(blackPart, redPart);
    EXPECT_EQ(doc->nodeForId("img"), byColour[QColor(Qt::white).rgba()]);
    // The root is named by the drawing row; hairlines are cut.
    EXPECT_TRUE(value(file, "SELECT JobData FROM JobData WHERE ID=1").contains("id=\"1\""));
    EXPECT_TRUE(Nodes::isVectorCut(doc->nodeForId("redHair")));
    EXPECT_TRUE(Nodes::isVectorCut(doc->nodeForId("blackHair")));
    EXPECT_FALSE(Nodes::isVectorCut(doc->nodeForId("redFill")));
    // Page clips: the first page clipped to its content widened by 1, the
    // second keeps its own.
    ASSERT_TRUE(doc->page(0)->hasClipPath());
    const QRectF content = Nodes::getBoundingRect(doc->page(0), true, true, QTransform());
    EXPECT_EQ(doc->page(0)->getClipPath()->boundingRect(), content.adjusted(-1, -1, 1, 1));
    ASSERT_TRUE(doc->page(1)->hasClipPath());
    EXPECT_EQ(doc->page(1)->getClipPath()->boundingRect(), QRectF(0, 0, 5, 5));

    // The current settings: black (its hairline cut, its image part
    // engraved), red (fill and image part engraved, hairline cut), then
    // everything else (the blue fill, the image's rest, the second page).
    const auto current = processesOf(file, 1);
    ASSERT_EQ(current.size(), 5u);
    const std::vector<std::pair<int, std::set<QString>>> expected = {
        {2, {"blackHair"}}, {1, {"redFill", redPart}}, {2, {"redHair"}}, {1, {"blueFill", "img"}}};
    EXPECT_EQ(current[0].type, 1);
    EXPECT_EQ(current[0].objects.at(0), std::set<QString>{blackPart});
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(current[i + 1].type, expected[i].first) << i;
        EXPECT_EQ(current[i + 1].objects.at(0), expected[i].second) << i;
    }
    EXPECT_EQ(current[4].objects.at(1), std::set<QString>{"second"});
    for (const auto &p : current)
        EXPECT_FALSE(p.name.isEmpty());

    // The shared history row is converted once, for the first job, against
    // the whole drawing (not what the current settings left over): blue has
    // no hairline, so it gets no vector process; the second page's blue
    // stroke is blue's.
    const auto shared = processesOf(file, 2);
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].type, 1);
    EXPECT_EQ(shared[0].objects.at(0), std::set<QString>{"blueFill"});
    EXPECT_EQ(shared[0].objects.at(1), std::set<QString>{"second"});
    EXPECT_EQ(shared[1].type, 1);
    EXPECT_EQ(shared[1].objects.at(0), (std::set<QString>{"redFill", "img"}));
    EXPECT_EQ(shared[2].type, 2);
    EXPECT_EQ(shared[2].objects.at(0), (std::set<QString>{"redHair", "blackHair"}));

    // One colour: no image is split and the image keeps its whole pixmap.
    auto second = storedDrawing(file, 2);
    ASSERT_EQ(DatabaseUpdater::imageNodesOf(second).size(), 1u);
    EXPECT_EQ(Nodes::asImageNode(second->nodeForId("img"))->getImage().width(), 2);
    // Its one map does not want the vector process: kept, but switched off.
    const auto single = processesOf(file, 3);
    ASSERT_EQ(single.size(), 2u);
    EXPECT_EQ(single[0].type, 1);
    EXPECT_TRUE(single[0].objects.at(0).count("img"));
    EXPECT_EQ(single[1].type, 0);
    EXPECT_EQ(single[1].objects.at(0), (std::set<QString>{"blackHair", "redHair"}));

    // A job without its drawing row: settings untouched; no row is added.
    EXPECT_EQ(value(file, "SELECT ColorSettings FROM Settings WHERE ID=4"), orphanBefore);
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobData"), "2");

    // Thumbnails: the first image of the list as Base64 PNG; none stays none.
    for (int job : {1, 3}) {
        const QImage thumb = QImage::fromData(
            QByteArray::fromBase64(value(file, QString("SELECT DefaultThumbnail FROM Jobs WHERE ID=%1").arg(job)).toLatin1()),
            "PNG");
        EXPECT_EQ(thumb.size(), QSize(2, 1)) << job;
    }
    EXPECT_EQ(value(file, "SELECT DefaultThumbnail FROM Jobs WHERE ID=2"), "");
}

// ---- a shop's database ------------------------------------------------------

namespace {

// What one job of the shop is after the update, the drawing parsed: name,
// folder, subfolder, its drawing's pages, its first path's end and images,
// and the processes of its settings rows.
struct JobAfter
{
    QString name;
    int folder = -1, subfolder = -1;
    int pages = 0;
    QPointF pathEnd;
    int images = 0;
    int processRows = 0; // settings rows (current and history) holding processes
    bool pathCut = false; // a vector process of its current settings holds the path
};

// A column of every row of a table read with sqlite3 at once, by row id.
std::map<int, QString> columnById(const QString &file, const QString &table, const QString &column)
{
    std::map<int, QString> texts;
    for (const QString &line : value(file, QString("SELECT ID, hex(%1) FROM %2").arg(column, table)).split('\n')) {
        const int bar = line.indexOf('|');
        if (bar > 0)
            texts[line.left(bar).toInt()] = QString::fromUtf8(QByteArray::fromHex(line.mid(bar + 1).toLatin1()));
    }
    return texts;
}

// The jobs of a database after the update, read back with sqlite3.
std::map<int, JobAfter> jobsAfter(const QString &file)
{
    const auto drawings = columnById(file, "JobData", "JobData");
    const auto processes = columnById(file, "Settings", "ProcessSettings");
    std::map<int, JobAfter> jobs;
    for (const QString &line : value(file, "SELECT ID, hex(Name), FolderID, SubFolderID, JobDataID, SettingsID, "
                                           "hex(SettingsHistory) FROM Jobs").split('\n')) {
        const QStringList row = line.split('|');
        if (row.size() < 7)
            continue;
        JobAfter &job = jobs[row[0].toInt()];
        job.name = QString::fromUtf8(QByteArray::fromHex(row[1].toLatin1()));
        job.folder = row[2].toInt();
        job.subfolder = row[3].toInt();
        auto doc = std::make_shared<SvgDoc>();
        const auto drawing = drawings.find(row[4].toInt());
        if (drawing != drawings.end())
            SvgParser(doc).parse(drawing->second.toUtf8());
        job.pages = doc->getPageCount();
        job.images = int(DatabaseUpdater::imageNodesOf(doc).size());
        QString pathId;
        std::vector<SNode *> stack;
        if (doc->page(0))
            stack.push_back(doc->page(0));
        while (!stack.empty() && job.pathEnd.isNull()) {
            SNode *n = stack.back();
            stack.pop_back();
            if (n->getType() == SNode::TypePath) {
                job.pathEnd = static_cast<PathNode *>(n)->getPath().boundingRect().bottomRight();
                pathId = n->getId();
            }
            const auto &children = n->childList();
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
        QList<int> sids{row[5].toInt()};
        for (const auto &pair :
             Table::xmlStringToStringPairList(QString::fromUtf8(QByteArray::fromHex(row[6].toLatin1()))))
            sids << pair.second.toInt();
        for (int sid : sids) {
            const auto list = processes.find(sid);
            const auto stored = list == processes.end() ? std::vector<StoredProcess>() : processesIn(list->second);
            job.processRows += stored.empty() ? 0 : 1;
            if (sid == sids.first())
                for (const StoredProcess &p : stored)
                    job.pathCut = job.pathCut || (p.type == 2 && p.objects.count(0) && p.objects.at(0).count(pathId));
        }
    }
    return jobs;
}

}

// A shop's database from before 2.0 with hundreds of jobs in folders and
// subfolders: after the update every job is there once, in its folder, with
// its drawing (pages, path, tiles as one image a page) and print processes
// in every settings row it lists, its path cut by its colour's vector
// process; folders, materials and machines stay.
class ShopDatabase : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ShopDatabase, EveryJobKeepsItsFolderDrawingAndSettings)
{
    constexpr int kJobs = 400;
    const QString version = GetParam();
    const bool oldDrawings = Version(version).lessMajorMinor(Version(2, 0, 0, 0));
    const QString file = MigrationTest::shopDatabase(version, kJobs);
    {
        Databases run(file);
        run.updater.updateConfigTable(run.updater.isNewDatabase());
        ASSERT_TRUE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT count(*), count(DISTINCT Name), count(DISTINCT JobDataID) FROM Jobs"),
              QString("%1|%1|%1").arg(kJobs));
    const auto jobs = jobsAfter(file);
    ASSERT_EQ(jobs.size(), size_t(kJobs));
    for (int i = 0; i < kJobs; ++i) {
        SCOPED_TRACE(i);
        const JobAfter &job = jobs.at(i + 1);
        const int folder = 1 + i % 8;
        const int sub = QList<int>{0, 3 * folder - 2, 3 * folder - 1, 0}[(i / 8) % 4];
        EXPECT_EQ(job.name, QString("Job %1").arg(i));
        EXPECT_EQ(job.folder, folder);
        EXPECT_EQ(job.subfolder, sub);
        EXPECT_EQ(job.pages, oldDrawings && i % 10 == 0 ? 2 : 1);
        EXPECT_EQ(job.pathEnd, QPointF(100 + i, 200 + i));
        EXPECT_EQ(job.images, oldDrawings ? job.pages : 0);
        EXPECT_EQ(job.processRows, i % 5 == 0 ? 3 : 1);
        EXPECT_TRUE(job.pathCut);
        if (HasFailure())
            break;
    }
    EXPECT_EQ(value(file, "SELECT group_concat(Name, ';') FROM (SELECT Name FROM JobFolders ORDER BY ID)"),
              "Folder 1;Folder 2;Folder 3;Folder 4;Folder 5;Folder 6;Folder 7;Folder 8");
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobSubfolders"), "24");
    // Each material setting once as its engrave process and once as its
    // vector process, in its folder; the hatch settings in theirs.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(value(file, QString("SELECT group_concat(FolderID) FROM Settings WHERE Name IN ('Material %1 600 DPI', "
                                      "'Material %1 0\"')").arg(m)),
                  QString("%1,%1").arg(1 + m % 2))
            << m;
    EXPECT_EQ(value(file, "SELECT DISTINCT FolderID FROM Settings WHERE Name LIKE 'Hatch %'"), "3");
    EXPECT_EQ(value(file, "SELECT count(*) FROM Machines"), "2");
}

INSTANTIATE_TEST_SUITE_P(Versions, ShopDatabase, ::testing::Values("1.1.0.0", "1.3.2.0", "2.0.4.0"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return "From" + QString(info.param).replace('.', '_').toStdString();
                         });

// The drawings of a shop's jobs are rewritten a few at a time, and what a
// rewrite holds (the drawing read, its tree, the rewritten row) goes once
// its row is saved: the update of many drawings holds no more than those of
// the rewrites at work, however many jobs there are.
TEST(DatabaseUpdaterShop, DrawingsRewrittenAreNotHeldTillTheEnd)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "resident sizes are no measure under the sanitizer";
    constexpr int kJobs = 600;
    const QString file = MigrationTest::shopDatabase("1.3.2.0", kJobs);
    // Each drawing about 300 kB: its path of 50000 lines.
    sqlite(file, "UPDATE JobData SET JobData = '<job><page x=\"0\" y=\"0\" width=\"1200\" height=\"600\"><data "
                 "color=\"#FF0000\"><path d=\"M 0 0' || replace(hex(zeroblob(50000)), '00', ' L 1 1') || "
                 "'\"/></data></page></job>';");
    const qint64 drawing = value(file, "SELECT max(length(JobData)) FROM JobData").toLongLong();
    ASSERT_GT(drawing, 290000);
    // A rewrite at work holds its drawing some ten times over (read, as
    // text in its tree, the path's copies, the rewritten row); one per pool
    // thread and a few more waiting to be saved, with room to spare.
    const qint64 allowed = (QThread::idealThreadCount() + 4) * drawing * 20;
    Databases run(file);
    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    run.updater.updateTo_2_0_0();
    const qint64 grown = qint64(peakMemoryKb() - before) * 1024;
    EXPECT_LT(grown, allowed) << "the peak grew by " << (grown >> 20) << " MB, for " << ((kJobs * drawing) >> 20)
                              << " MB of drawings";
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobData WHERE instr(JobData, '<pageSet') > 0"), QString::number(kJobs));
}


// A drawing row that several jobs name (a database's jobs copied without
// their drawings) is rewritten for each of them once: the first job keeps
// the row, every further one gets a copy made before the rewrite. Rewritten
// again from its own rewrite, the drawing lost its picture (tiles merged
// before were read as tiles without a picture) or had its images split
// twice (each part engraved twice).
TEST(DatabaseUpdaterSteps, ADrawingSeveralJobsShareIsRewrittenOnceForEach)
{
    auto imagesOf = [](const std::shared_ptr<SvgDoc> &doc) {
        QStringList ids;
        for (SNode *n : DatabaseUpdater::imageNodesOf(doc))
            ids << n->getId();
        return ids;
    };
    {
        SCOPED_TRACE("step 2.0.0");
        constexpr int kJobs = 40;
        const QString file = MigrationTest::shopDatabase("1.3.2.0", kJobs);
        sqlite(file, "UPDATE Jobs SET JobDataID = 1;");
        {
            Databases run(file);
            run.updater.updateTo_2_0_0();
        }
        EXPECT_EQ(value(file, "SELECT count(DISTINCT JobDataID) FROM Jobs"), QString::number(kJobs));
        // Every job's copy is the first job's drawing (of two pages) rewritten
        // once: a merged picture a page, with the tiles' ink.
        EXPECT_EQ(value(file, "SELECT count(DISTINCT JobData) FROM JobData WHERE ID IN (SELECT JobDataID FROM Jobs)"), "1");
        const auto doc = storedDrawing(file, 1);
        const auto images = DatabaseUpdater::imageNodesOf(doc);
        ASSERT_EQ(images.size(), 2u);
        const QImage picture = Nodes::asImageNode(images[0])->getImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    }
    {
        SCOPED_TRACE("step 2.1.0");
        const QString file = jobSettingsDatabase();
        sqlite(file, "INSERT INTO Settings(ID,Name,ColorSettings) VALUES(5,'other',"
                         + quoted(colourList({"0", "16711680", ""}))
                         + "); INSERT INTO Jobs(ID,Name,JobDataID,SettingsID,SettingsHistory,DefaultThumbnail) "
                           "VALUES(4,'four',1,5,'','');");
        {
            Databases run(file);
            run.updater.updateTo_2_1_0_ConvertJobSettings();
        }
        const int own = value(file, "SELECT JobDataID FROM Jobs WHERE ID = 4").toInt();
        ASSERT_NE(own, 1);
        EXPECT_EQ(value(file, "SELECT JobDataID FROM Jobs WHERE ID = 1"), "1");
        // Each drawing holds the image and its black and red parts once, and
        // the fourth job's processes name objects of its own drawing.
        const auto doc = storedDrawing(file, own);
        const QStringList ids = imagesOf(doc);
        std::set<QString> all;
        for (std::vector<SNode *> stack{doc.get()}; !stack.empty();) {
            SNode *n = stack.back();
            stack.pop_back();
            all.insert(n->getId());
            stack.insert(stack.end(), n->childList().begin(), n->childList().end());
        }
        EXPECT_EQ(imagesOf(storedDrawing(file, 1)).size(), 3);
        EXPECT_EQ(ids.size(), 3);
        int named = 0;
        for (const StoredProcess &p : processesOf(file, 5))
            for (const auto &[page, objects] : p.objects)
                for (const QString &object : objects) {
                    EXPECT_TRUE(all.count(object)) << object.toStdString();
                    ++named;
                }
        EXPECT_GT(named, 0);
    }
}
