/*
 * Builds job databases in an older table layout as real SQLite files, by composing SQL text and
 * piping it into the sqlite3 command-line tool. Both filled builders begin with the empty,
 * version-stamped file and add their rows in a second sqlite3 run. Rows point at one another by
 * plain integers that the schema does not check, so the numbers in the SQL have to agree by
 * themselves. The small builder relies on the IDs that insertion order gives; the large one writes
 * most IDs out and computes them from the job number, with the same arithmetic in the rows and in
 * the drawings.
 */
#include "migrationfixtures.h"

#include "common/database/database_table.h"
#include "common/project-version/version.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace MigrationTest {

namespace {

// One schema serves all versions. A drawing has two possible homes in it, the JobData column of
// Jobs or a row of the JobData table that JobDataID names; shopDatabase picks one by version. No
// foreign keys are declared, so a row may name an ID that is inserted later or not at all.
const char *kSchema = R"(
CREATE TABLE Configuration(ID INTEGER PRIMARY KEY AUTOINCREMENT, Version TEXT);
CREATE TABLE Machines(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Type NUM, PrinterName TEXT,
  IPAddress TEXT, PrintingType NUM, SerialNumber TEXT, DefaultPrintSettings_Global BLOB,
  DefaultPrintSettings_Color BLOB, SortID NUM);
CREATE TABLE MaterialCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT, Name TEXT,
  MachineID NUM, ForHatching NUM, ForJobSettings TEXT, SortID NUM);
CREATE TABLE MaterialSubCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT, Name TEXT);
CREATE TABLE Settings(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Category NUM, SubCategory NUM,
  MachineID NUM, FolderID NUM, GlobalSettings BLOB, ColorSettings BLOB, OriginalColorSettings BLOB, SortID NUM);
CREATE TABLE Jobs(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, CategoryID NUM, SubCategoryID NUM,
  JobDataID NUM, SettingsID NUM, SettingsHistory BLOB, Resolution NUM, DefaultPrinter NUM, JobData BLOB, SortID NUM);
CREATE TABLE NewJobs(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, CategoryID NUM, SubCategoryID NUM,
  JobDataID NUM, SettingsID NUM, SettingsHistory BLOB, Resolution NUM, DefaultPrinter NUM, JobData BLOB, SortID NUM);
CREATE TABLE JobData(ID INTEGER PRIMARY KEY AUTOINCREMENT, JobData BLOB);
CREATE TABLE JobCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, SubCategories BLOB, SortID NUM);
CREATE TABLE JobSubCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, SortID NUM);
)";

// Makes a complete SQL literal, outer quotes included, so callers insert the result bare. Inner
// quotes are doubled: it's becomes 'it''s'. A null string becomes '', an empty text and not NULL.
QString q(const QString &text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}

// Needs sqlite3 on the PATH. Only standard output comes back, so a script of inserts gives an
// empty string and .dump gives its text.
QString run(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {file});
    p.write(sql.toUtf8());
    // sqlite3 reads statements until its input ends. Without this it would keep waiting for more
    // and the wait below would run to its 30 seconds.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}

QString emptyOldDatabase(const QString &version)
{
    const QString file = DbTest::freshPath("TalvexJobManagement.db3");
    run(file, QString(kSchema) + "INSERT INTO Configuration(Version) VALUES(" + q(version) + ");");
    return file;
}

// The inserts leave IDs out, so in these fresh tables they count from 1 in the order written.
// Reordering or adding rows in the middle shifts what the numbers in Settings, Jobs and NewJobs
// refer to. Tests also count on the seven Settings rows and the single job named "Job".
QString oldDatabase(const QString &version)
{
    const QString file = emptyOldDatabase(version);
    QMap<QString, QString> global{{"Copies", "2"}, {"rasterResolution", "600"}, {"width", "7200"},
                                  {"leftOffset", "300"}, {"rasterOrder", "bottom"}, {"enabledFlag", "enabled"}};
    QMap<QString, QString> defaultColour{{"color", ""}, {"rasterType", "3"}, {"rasterResolution", "600"},
                                         {"rasterSpeed", "50"}, {"dithering", "0"}, {"CMautoFocusVector", "1"},
                                         {"CMoffsetFocusVector", "0.5"}, {"hatches", "<list><hatch a=\"1\"/><hatch a=\"2\"/></list>"}};
    // 16711680 is 0xFF0000, red as a decimal number. The entry with the empty color is the default
    // one and comes after it in the list.
    QMap<QString, QString> red{{"color", "16711680"}, {"vectorSpeed", "20"}, {"colorLaserType", "1"},
                               {"laserType", "0"}, {"dithering", "2"}};
    const QString colours = Table::stringMapListToXmlString({red, defaultColour});
    // Global settings without a rasterResolution, in contrast to the map above that has 600.
    const QString noRes = Table::stringMapToXmlString({{"width", "500"}, {"CenterEngraving", "1"}});
    // Both entries name settings row 6, "History" below, so the same earlier settings are listed
    // twice.
    const QString history = Table::stringPairListToXmlString({{"a", "6"}, {"b", "6"}});
    QString sql;
    sql += "INSERT INTO Machines(Name,Type,PrinterName,IPAddress,PrintingType,DefaultPrintSettings_Color) VALUES"
           "('Net',21,'NetPrinter','1.2.3.4',1,'x'),('Usb',12,'UsbPrinter','',0,'y'),('Gone',21,'Nothing','',1,'');";
    // Rows 3 and 4 share the name "Jobs" on purpose for the data: JobSet below sits in 4, while
    // Job, Incoming and History sit in 3. Row 5 is the one with ForHatching set.
    sql += "INSERT INTO MaterialCategories(CategoryName,Name,MachineID,ForHatching,ForJobSettings,SortID) VALUES"
           "('Wood','Wood',1,0,'0',1),('Acrylic (Talvex)','Acrylic (Talvex)',1,0,'0',2),"
           "('Jobs','Jobs',1,0,'1',3),('Jobs','Jobs',1,0,'1',4),('Hatch','Hatch',1,1,'0',5);";
    sql += "INSERT INTO MaterialSubCategories(CategoryName,Name) VALUES('Sub','Sub');";
    // Rows 1 to 7, in this order. "Incoming" has both settings texts empty, "History" and "Hatch"
    // only the global one, and "Acrylic" is the one with a FolderID other than 0.
    sql += "INSERT INTO Settings(Name,Category,SubCategory,MachineID,FolderID,GlobalSettings,ColorSettings,SortID) VALUES"
           "('Wood 600 DPI',1,0,1,0," + q(Table::stringMapToXmlString(global)) + "," + q(colours) + ",1),"
           "('Acrylic',2,0,1,5," + q(noRes) + "," + q(colours) + ",2),"
           "('JobSet',4,0,1,0," + q(noRes) + "," + q(colours) + ",3),"
           "('Job',3,0,1,0," + q(Table::stringMapToXmlString(global)) + "," + q(colours) + ",4),"
           "('Incoming',3,0,1,0,'','',5),"
           "('History',3,0,1,0,''," + q(colours) + ",6),"
           "('Hatch',5,0,1,0,''," + q(colours) + ",7);";
    sql += "INSERT INTO JobData(JobData) VALUES('<job><page x=\"0\" y=\"0\" width=\"1200\" height=\"600\" "
           "xAdjust=\"0\" yAdjust=\"0\"><data color=\"#ff0000\"><path d=\"M 1 2 L 3 4\"/></data></page></job>'),"
           "('<svg/>');";
    // Points at JobData row 1, the page drawing, and settings row 4, "Job". Subfolder 2 is named
    // "Folder", like the job folder that lists it.
    sql += "INSERT INTO Jobs(Name,CategoryID,SubCategoryID,JobDataID,SettingsID,SettingsHistory,Resolution,"
           "DefaultPrinter,JobData,SortID) VALUES('Job',1,2,1,4," + q(history) + ",600,1,'',1);";
    // The incoming job uses the other drawing, '<svg/>', and the empty settings row 5, and lies in
    // no folder. Its unlisted columns, such as SettingsHistory, stay NULL.
    sql += "INSERT INTO NewJobs(Name,CategoryID,SubCategoryID,JobDataID,SettingsID,Resolution,SortID) "
           "VALUES('In',0,0,2,5,600,1);";
    sql += "INSERT INTO JobCategories(Name,SubCategories,SortID) VALUES('Folder'," + q(Table::intListToXmlString({1, 2}))
           + ",1);";
    sql += "INSERT INTO JobSubCategories(Name,SortID) VALUES('Other',1),('Folder',2);";
    run(file, sql);
    return file;
}

namespace {

// A 1-bit tile of 16 x 8 dots: ink (index 0) in its left half.
QString tileText()
{
    QImage tile(16, 8, QImage::Format_Mono);
    tile.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    tile.fill(1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, 0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    // Base64 uses only letters, digits, +, / and =, so the text needs no escaping in the XML and
    // adds no quotes to the SQL.
    return QString::fromLatin1(png.toBase64());
}

constexpr int kJobFolders = 8;
// The settings rows before the jobs' own: material, hatch.
constexpr int kMaterialSettings = 12;
constexpr int kHatchSettings = 2;

// First of the three settings rows of a job, counted from 0. Material takes 1 to 12 and hatch 13
// and 14, so job 0 owns 15 to 17 and job 1 owns 18 to 20.
int settingsOfJob(int job)
{
    return kMaterialSettings + kHatchSettings + 3 * job + 1;
}

}

QString oldDrawing(int job)
{
    // Static, so the PNG is encoded once and not again for each of the jobs.
    static const QString tile = tileText();
    // The second tile starts at 316 = 300 + 16, right where the first ends, so the two form one
    // 32-dot strip. %3 occurs twice and a single arg fills both.
    const QString page = QString("<page x=\"0\" y=\"0\" width=\"1200\" height=\"600\" xAdjust=\"0\" yAdjust=\"0\">"
                                 "<data color=\"#FF0000\" settings=\"1\"><path d=\"M 10 20 L %1 %2\"/></data>"
                                 "<data color=\"#000000\"><image tilex=\"0\" tiley=\"0\" x=\"300\" y=\"60\" "
                                 "width=\"16\" height=\"8\">%3</image><image tilex=\"0\" tiley=\"0\" x=\"316\" "
                                 "y=\"60\" width=\"16\" height=\"8\">%3</image></data></page>")
                             .arg(100 + job)
                             .arg(200 + job)
                             .arg(tile);
    // Every tenth job has a second page.
    return QString("<job name=\"Job %1\" resolution=\"600\" globalsettings=\"%2\">").arg(job).arg(settingsOfJob(job))
           + page + (job % 10 == 0 ? page : QString()) + "</job>";
}

QString shopDatabase(const QString &version, int jobs)
{
    const QString file = emptyOldDatabase(version);
    const Version v(version);
    // Three forms result: 1.2 keeps page drawings in Jobs, 1.3 keeps page drawings in JobData, and
    // 2.1 keeps SVG in JobData. SVG inside Jobs cannot occur, as a version below 1.3 is also below
    // 2.0.
    const bool drawingsInJobs = v.lessMajorMinor(Version(1, 3, 0, 0));
    const bool svgDrawings = !v.lessMajorMinor(Version(2, 0, 0, 0));
    QMap<QString, QString> global{{"Copies", "1"}, {"rasterResolution", "600"}, {"width", "1200"},
                                  {"height", "600"}, {"rasterOrder", "top"}};
    QMap<QString, QString> red{{"color", "16711680"}, {"vectorSpeed", "20"}, {"vectorPower", "80"},
                               {"vectorFreq", "5000"}, {"dithering", "0"}, {"hasVector", "1"}, {"hasRaster", "0"}};
    QMap<QString, QString> rest{{"color", ""}, {"rasterSpeed", "50"}, {"rasterPower", "40"},
                                {"rasterFreq", "1000"}, {"rasterResolution", "600"}, {"dithering", "0"},
                                {"hasRaster", "1"}, {"hasVector", "0"}};
    // Quoted once here and reused in all the settings rows; the templates below therefore have no
    // quotes around these placeholders.
    const QString colours = q(Table::stringMapListToXmlString({red, rest}));
    const QString globalText = q(Table::stringMapToXmlString(global));
    // One transaction for the whole script. Otherwise SQLite would commit after each insert, and
    // every job adds four or five of them.
    QString sql = "BEGIN;";
    sql += "INSERT INTO Machines(Name,Type,PrinterName,IPAddress,PrintingType,DefaultPrintSettings_Color) VALUES"
           "('Shop laser',21,'NetPrinter','1.2.3.4',1,'x'),('Shop galvo',12,'Nothing','',1,'');";
    // Material folders 1 and 2, hatch folder 3, job-settings folders 4 and 5 (one name).
    sql += "INSERT INTO MaterialCategories(ID,CategoryName,Name,MachineID,ForHatching,ForJobSettings,SortID) VALUES"
           "(1,'Wood','Wood',1,0,'0',1),(2,'Acrylic (Talvex)','Acrylic (Talvex)',1,0,'0',2),"
           "(3,'Hatch','Hatch',1,1,'0',3),(4,'Jobs','Jobs',1,0,'1',4),(5,'Jobs','Jobs',1,0,'1',5);";
    // Odd rows go to folder 2 and even ones to folder 1. The two texts are put in last and by one
    // arg call, so a percent sign with a digit in them could not be taken for a placeholder.
    for (int m = 1; m <= kMaterialSettings; ++m)
        sql += QString("INSERT INTO Settings(ID,Name,Category,SubCategory,MachineID,FolderID,GlobalSettings,"
                       "ColorSettings,SortID) VALUES(%1,'Material %1 600 DPI',%2,0,1,0,%3,%4,%1);")
                   .arg(m)
                   .arg(1 + m % 2)
                   .arg(globalText, colours);
    for (int h = 1; h <= kHatchSettings; ++h)
        sql += QString("INSERT INTO Settings(ID,Name,Category,SubCategory,MachineID,FolderID,GlobalSettings,"
                       "ColorSettings,SortID) VALUES(%1,'Hatch %1',3,0,1,0,%2,%3,%1);")
                   .arg(kMaterialSettings + h)
                   .arg(globalText, colours);
    // Folder 2, for example, lists subfolders 4, 5 and 6, the last named "Folder 2" like itself;
    // the eight folders use IDs 1 to 24.
    for (int f = 1; f <= kJobFolders; ++f) {
        // Subfolders 3f-2 and 3f-1, and 3f of the folder's own name.
        sql += QString("INSERT INTO JobCategories(ID,Name,SubCategories,SortID) VALUES(%1,'Folder %1',%2,%1);")
                   .arg(f)
                   .arg(q(Table::intListToXmlString({3 * f - 2, 3 * f - 1, 3 * f})));
        sql += QString("INSERT INTO JobSubCategories(ID,Name,SortID) VALUES(%1,'Sub A %4',%1),(%2,'Sub B %4',%2),"
                       "(%3,'Folder %4',%3);")
                   .arg(3 * f - 2)
                   .arg(3 * f - 1)
                   .arg(3 * f)
                   .arg(f);
    }
    for (int i = 0; i < jobs; ++i) {
        const int sid = settingsOfJob(i);
        // Its own settings row and two earlier ones, listed by every fifth job.
        for (int k = 0; k < 3; ++k)
            sql += QString("INSERT INTO Settings(ID,Name,Category,SubCategory,MachineID,FolderID,GlobalSettings,"
                           "ColorSettings,SortID) VALUES(%1,'',%2,0,1,0,%3,%4,%1);")
                       .arg(sid + k)
                       .arg(4 + i % 2)
                       .arg(globalText, colours);
        // Job 5 has settings row 30 and lists 31 and 32. Jobs outside the fives store an empty
        // history, though their two extra rows exist as well.
        const QString history = i % 5 == 0 ? q(Table::stringPairListToXmlString({{"1", QString::number(sid + 1)},
                                                                                 {"2", QString::number(sid + 2)}}))
                                           : q(QString());
        const int folder = 1 + i % kJobFolders;
        const int subs[] = {0, 3 * folder - 2, 3 * folder - 1, 3 * folder};
        // The folder changes with each job and the subfolder choice after every 8, so 32 jobs
        // cover each pairing once. Job 13 goes to folder 6 and, as 13 / 8 = 1, to subfolder 16;
        // choice 0 means no subfolder.
        const int sub = subs[(i / kJobFolders) % 4];
        QString drawing = oldDrawing(i);
        // 1200 units over 2 inches keep the 600 per inch of the page form, and the path has the
        // same end points. The SVG has one page and no bitmap tiles.
        if (svgDrawings)
            drawing = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"1in\" "
                              "viewBox=\"0 0 1200 600\"><pageSet><page x=\"0\" y=\"0\"><path id=\"p%1\" "
                              "d=\"M10 20L%2 %3\" fill=\"none\" stroke=\"#FF0000\" stroke-width=\"0.1\" "
                              "isVector=\"1\"/></page></pageSet></svg>")
                          .arg(i)
                          .arg(100 + i)
                          .arg(200 + i);
        // The drawing's ID equals its job's ID, i + 1. When drawings stay in Jobs, JobDataID is 0
        // instead and this table remains empty.
        if (!drawingsInJobs)
            sql += QString("INSERT INTO JobData(ID,JobData) VALUES(%1,%2);").arg(i + 1).arg(q(drawing));
        sql += QString("INSERT INTO Jobs(ID,Name,CategoryID,SubCategoryID,JobDataID,SettingsID,SettingsHistory,"
                       "Resolution,DefaultPrinter,JobData,SortID) VALUES(%1,%2,%3,%4,%5,%6,%7,600,0,%8,%1);")
                   .arg(i + 1)
                   .arg(q(QString("Job %1").arg(i)))
                   .arg(folder)
                   .arg(sub)
                   .arg(drawingsInJobs ? 0 : i + 1)
                   .arg(sid)
                   .arg(history, drawingsInJobs ? q(drawing) : q(QString()));
    }
    sql += "COMMIT;";
    run(file, sql);
    return file;
}

QString dump(const QString &file)
{
    return run(file, ".dump");
}

}
