#include "migrationfixtures.h"

#include "common/database/database_table.h"

#include <QFile>
#include <QProcess>

namespace MigrationTest {

namespace {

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

QString q(const QString &text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}

QString run(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {file});
    p.write(sql.toUtf8());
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

QString oldDatabase(const QString &version)
{
    const QString file = emptyOldDatabase(version);
    QMap<QString, QString> global{{"Copies", "2"}, {"rasterResolution", "600"}, {"width", "7200"},
                                  {"leftOffset", "300"}, {"rasterOrder", "bottom"}, {"enabledFlag", "enabled"}};
    QMap<QString, QString> defaultColour{{"color", ""}, {"rasterType", "3"}, {"rasterResolution", "600"},
                                         {"rasterSpeed", "50"}, {"dithering", "0"}, {"CMautoFocusVector", "1"},
                                         {"CMoffsetFocusVector", "0.5"}, {"hatches", "<list><hatch a=\"1\"/><hatch a=\"2\"/></list>"}};
    QMap<QString, QString> red{{"color", "16711680"}, {"vectorSpeed", "20"}, {"colorLaserType", "1"},
                               {"laserType", "0"}, {"dithering", "2"}};
    const QString colours = Table::stringMapListToXmlString({red, defaultColour});
    const QString noRes = Table::stringMapToXmlString({{"width", "500"}, {"CenterEngraving", "1"}});
    const QString history = Table::stringPairListToXmlString({{"a", "6"}, {"b", "6"}});
    QString sql;
    sql += "INSERT INTO Machines(Name,Type,PrinterName,IPAddress,PrintingType,DefaultPrintSettings_Color) VALUES"
           "('Net',21,'NetPrinter','1.2.3.4',1,'x'),('Usb',12,'UsbPrinter','',0,'y'),('Gone',21,'Nothing','',1,'');";
    sql += "INSERT INTO MaterialCategories(CategoryName,Name,MachineID,ForHatching,ForJobSettings,SortID) VALUES"
           "('Wood','Wood',1,0,'0',1),('Acrylic (Talvex)','Acrylic (Talvex)',1,0,'0',2),"
           "('Jobs','Jobs',1,0,'1',3),('Jobs','Jobs',1,0,'1',4),('Hatch','Hatch',1,1,'0',5);";
    sql += "INSERT INTO MaterialSubCategories(CategoryName,Name) VALUES('Sub','Sub');";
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
    sql += "INSERT INTO Jobs(Name,CategoryID,SubCategoryID,JobDataID,SettingsID,SettingsHistory,Resolution,"
           "DefaultPrinter,JobData,SortID) VALUES('Job',1,2,1,4," + q(history) + ",600,1,'',1);";
    sql += "INSERT INTO NewJobs(Name,CategoryID,SubCategoryID,JobDataID,SettingsID,Resolution,SortID) "
           "VALUES('In',0,0,2,5,600,1);";
    sql += "INSERT INTO JobCategories(Name,SubCategories,SortID) VALUES('Folder'," + q(Table::intListToXmlString({1, 2}))
           + ",1);";
    sql += "INSERT INTO JobSubCategories(Name,SortID) VALUES('Other',1),('Folder',2);";
    run(file, sql);
    return file;
}

QString dump(const QString &file)
{
    return run(file, ".dump");
}

}
