// Backup of a job database with our checked backup (SQLite's online backup
// interface into a file beside the target, quick check, rename) against the
// backup interface alone, both in-process, on databases of 16 MB to 1 GB;
// and the full
// migration of a pre-2.0 database whose jobs hold tiled drawings; and the
// growth of the migration of a 1.1 database with the number of jobs (each
// job with its own settings row), which looks rows up by key.
#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "dashboard/migration/databasebackup.h"
#include "dashboard/migration/databaseupdater.h"

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include <sqlite3.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <random>

namespace {

// All benchmarks here share this one directory. It is created on the first call and deleted with
// its contents when the static object is destroyed at exit, so databases written by one benchmark
// stay available to those that run later in the same process.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A database of about megabytes MB: job rows with incompressible blobs.
QString databaseOf(int megabytes)
{
    const QString path = folder().filePath(QString("db-%1.db3").arg(megabytes));
    // The name depends only on the size, so the first caller builds the file and later calls
    // return it at once. Repeated runs and both backup benchmarks therefore copy the very same
    // source for a given size.
    if (QFile::exists(path))
        return path;
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // The BEGIN at the end puts all inserts into one transaction, closed by the COMMIT below.
    // Without it SQLite would commit each row on its own, which makes building the large files far
    // slower.
    sqlite3_exec(db, "CREATE TABLE JobData(ID INTEGER PRIMARY KEY, JobData BLOB); BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO JobData(JobData) VALUES(?)", -1, &st, nullptr);
    // The fixed seed gives the same bytes in every run, so results of different runs refer to
    // equal content.
    std::mt19937 rng(7);
    // Each row holds 256 KiB, so four rows make one MiB: megabytes = 16 writes 64 rows, 1024
    // writes 4096.
    std::vector<unsigned char> blob(256 * 1024);
    for (int i = 0; i < megabytes * 4; ++i) {
        for (auto &b : blob)
            b = static_cast<unsigned char>(rng());
        // SQLITE_STATIC makes SQLite read the vector in place instead of copying it. The buffer
        // must stay unchanged until the step is done, which holds because it is refilled only
        // after the reset.
        sqlite3_bind_blob(st, 1, blob.data(), int(blob.size()), SQLITE_STATIC);
        sqlite3_step(st);
        // A stepped statement must be reset before a new value can be bound; otherwise the next
        // bind fails with a misuse error.
        sqlite3_reset(st);
    }
    // Statements are finalized before the close, since sqlite3_close refuses to close a connection
    // that still has open ones.
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

// The argument is the source size in MB. The source is prepared before the loop and so is not
// timed. The target name stays the same, so from the second iteration on the backup meets the file
// of the previous one.
void BM_BackupChecked(benchmark::State &state)
{
    const QString src = databaseOf(int(state.range(0)));
    const QString target = folder().filePath("ours.taldb");
    for (auto _ : state) {
        // An empty string means success; any other text is reported as the error of this run.
        const QString error = DatabaseBackup::backupDatabaseFile(src, target);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
    // The real file size is used rather than the nominal megabytes, because the database also
    // holds page and table overhead besides the blobs.
    state.SetBytesProcessed(state.iterations() * QFile(src).size());
}

// Reads the same source files as the checked backup but writes to a target name of its own, so
// neither benchmark touches the other's result.
void BM_BackupSqliteApi(benchmark::State &state)
{
    const QString src = databaseOf(int(state.range(0)));
    const QByteArray target = QFile::encodeName(folder().filePath("reference.taldb"));
    for (auto _ : state) {
        // A new file, as ours writes (a backup into an existing database would
        // journal its old pages first); the old one goes, as ours replaces it.
        QFile::remove(QFile::decodeName(target));
        // Opening and closing both connections lies inside the loop and counts towards the
        // measured time.
        sqlite3 *from = nullptr, *to = nullptr;
        sqlite3_open(QFile::encodeName(src).constData(), &from);
        sqlite3_open(target.constData(), &to);
        // The destination comes first in this call, then the source; "main" names the primary
        // database of each connection.
        sqlite3_backup *b = sqlite3_backup_init(to, "main", from, "main");
        // A page count of -1 copies all remaining pages in a single step, so no loop is needed.
        sqlite3_backup_step(b, -1);
        // The backup object has to be finished before either of its connections is closed.
        sqlite3_backup_finish(b);
        sqlite3_close(to);
        sqlite3_close(from);
    }
    state.SetBytesProcessed(state.iterations() * QFile(src).size());
}

// A 1.3 database of jobs whose drawings hold 24 tiles each.
QString oldJobDatabase(int jobs)
{
    // The random suffix gives each call a folder of its own, so a database that has already been
    // through the updater, or the configuration file beside it, is not picked up again.
    const QString dir = folder().filePath(QString("jobs-%1-%2").arg(jobs).arg(std::rand()));
    // SQLite creates a missing database file but not a missing folder.
    QDir().mkpath(dir);
    const QString path = dir + "/TalvexJobManagement.db3";
    // One tile of 64 by 64 pixels at one bit each: all pixels get index 1, then the diagonal gets
    // index 0. It is encoded to PNG once, and every tile of the drawing repeats that image.
    QImage tileImage(64, 64, QImage::Format_Mono);
    tileImage.fill(1);
    for (int i = 0; i < 64; ++i)
        tileImage.setPixel(i, i, 0);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    tileImage.save(&buf, "PNG");
    QString drawing = "<job><page x=\"0\" y=\"0\" width=\"384\" height=\"256\" xAdjust=\"0\" yAdjust=\"0\">"
                      "<data color=\"#000000\"><path d=\"M 1 2 L 3 4\"/>";
    // The 24 tiles form 6 columns and 4 rows of 64 pixels, which fills the 384 by 256 page
    // exactly. Tile 7, for example, gets tilex 1, x = 64 and y = 64; the last, tile 23, gets tilex
    // 3, x = 320 and y = 192.
    for (int t = 0; t < 24; ++t)
        drawing += QString("<image tilex=\"%1\" tiley=\"0\" x=\"%2\" y=\"%3\" width=\"64\" height=\"64\">%4</image>")
                       .arg(t / 6).arg((t % 6) * 64).arg((t / 6) * 64).arg(QString::fromLatin1(png.toBase64()));
    drawing += "</data></page></job>";
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE Configuration(ID INTEGER PRIMARY KEY AUTOINCREMENT, Version TEXT);"
                 "INSERT INTO Configuration(Version) VALUES('1.3.0.0');"
                 "CREATE TABLE MaterialCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT, Name TEXT,"
                 " MachineID NUM, ForHatching NUM, ForJobSettings TEXT, SortID NUM);"
                 "CREATE TABLE MaterialSubCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT, Name TEXT);"
                 "CREATE TABLE JobCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, SubCategories BLOB, SortID NUM);"
                 "CREATE TABLE JobSubCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, SortID NUM);"
                 "CREATE TABLE JobData(ID INTEGER PRIMARY KEY AUTOINCREMENT, JobData BLOB);"
                 "CREATE TABLE Jobs(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, JobDataID NUM, SettingsID NUM,"
                 " Resolution NUM, SortID NUM); BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *data = nullptr, *job = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO JobData(JobData) VALUES(?)", -1, &data, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Jobs(Name, JobDataID, SettingsID, Resolution) VALUES('job', ?, 0, 600)", -1,
                       &job, nullptr);
    // Bound with SQLITE_STATIC below, so this array must outlive the inserts. All jobs store the
    // same drawing, each in its own JobData row.
    const QByteArray bytes = drawing.toUtf8();
    for (int i = 1; i <= jobs; ++i) {
        sqlite3_bind_blob(data, 1, bytes.constData(), bytes.size(), SQLITE_STATIC);
        sqlite3_step(data);
        sqlite3_reset(data);
        // The data row was inserted just before into a table that started empty, so its ID equals
        // i. Counting from 1 is what makes job 1 point to data row 1.
        sqlite3_bind_int(job, 1, i);
        sqlite3_step(job);
        sqlite3_reset(job);
    }
    sqlite3_finalize(data);
    sqlite3_finalize(job);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

// A 1.1 database of the given number of jobs, each with its own settings
// row of two colours and a small drawing.
QString jobsAndSettingsDatabase(int jobs)
{
    const QString dir = folder().filePath(QString("growth-%1-%2").arg(jobs).arg(std::rand()));
    QDir().mkpath(dir);
    const QString path = dir + "/TalvexJobManagement.db3";
    // The colour is the decimal form of 0xFF0000, the same red as the #ff0000 data element of the
    // drawing below.
    QMap<QString, QString> red{{"color", "16711680"}, {"vectorSpeed", "20"}, {"colorLaserType", "1"},
                               {"laserType", "0"}, {"dithering", "2"}};
    QMap<QString, QString> rest{{"color", ""}, {"rasterType", "3"}, {"rasterResolution", "600"}, {"rasterSpeed", "50"}};
    // The settings are serialized once with Table's own functions, so that building many jobs only
    // binds ready bytes.
    const QByteArray colours = Table::stringMapListToXmlString({red, rest}).toUtf8();
    const QByteArray global =
        Table::stringMapToXmlString({{"Copies", "1"}, {"rasterResolution", "600"}, {"width", "7200"}}).toUtf8();
    const QByteArray drawing = "<job><page x=\"0\" y=\"0\" width=\"1200\" height=\"600\" xAdjust=\"0\" "
                               "yAdjust=\"0\"><data color=\"#ff0000\"><path d=\"M 1 2 L 3 4 L 50 60\"/></data>"
                               "</page></job>";
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE Configuration(ID INTEGER PRIMARY KEY AUTOINCREMENT, Version TEXT);"
                 "INSERT INTO Configuration(Version) VALUES('1.1.0.0');"
                 "CREATE TABLE Machines(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Type NUM, PrinterName TEXT,"
                 " IPAddress TEXT, PrintingType NUM, SerialNumber TEXT, DefaultPrintSettings_Global BLOB,"
                 " DefaultPrintSettings_Color BLOB, SortID NUM);"
                 "INSERT INTO Machines(Name,Type,PrinterName,IPAddress,PrintingType) VALUES('Net',21,'P','1.2.3.4',1);"
                 "CREATE TABLE MaterialCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT, Name TEXT,"
                 " MachineID NUM, ForHatching NUM, ForJobSettings TEXT, SortID NUM);"
                 "INSERT INTO MaterialCategories(CategoryName,Name,MachineID,ForHatching,ForJobSettings,SortID)"
                 " VALUES('Wood','Wood',1,0,'0',1),('Jobs','Jobs',1,0,'1',2);"
                 "CREATE TABLE MaterialSubCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, CategoryName TEXT, Name TEXT);"
                 "CREATE TABLE Settings(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Category NUM, SubCategory NUM,"
                 " MachineID NUM, FolderID NUM, GlobalSettings BLOB, ColorSettings BLOB, OriginalColorSettings BLOB,"
                 " SortID NUM);"
                 "CREATE TABLE Jobs(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, CategoryID NUM, SubCategoryID NUM,"
                 " JobDataID NUM, SettingsID NUM, SettingsHistory BLOB, Resolution NUM, DefaultPrinter NUM,"
                 " JobData BLOB, SortID NUM);"
                 "CREATE TABLE NewJobs(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, CategoryID NUM,"
                 " SubCategoryID NUM, JobDataID NUM, SettingsID NUM, SettingsHistory BLOB, Resolution NUM,"
                 " DefaultPrinter NUM, JobData BLOB, SortID NUM);"
                 "CREATE TABLE JobData(ID INTEGER PRIMARY KEY AUTOINCREMENT, JobData BLOB);"
                 "CREATE TABLE JobCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, SubCategories BLOB,"
                 " SortID NUM);"
                 "INSERT INTO JobCategories(Name,SortID) VALUES('Folder',1);"
                 "CREATE TABLE JobSubCategories(ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, SortID NUM); BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *settings = nullptr, *data = nullptr, *job = nullptr;
    // The literal ids refer to rows inserted above: 2 is the ID that 'Jobs' receives in
    // MaterialCategories, and 1 is that of the only machine.
    sqlite3_prepare_v2(db, "INSERT INTO Settings(Name,Category,SubCategory,MachineID,FolderID,GlobalSettings,"
                           "ColorSettings,SortID) VALUES('Job',2,0,1,0,?,?,?)", -1, &settings, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO JobData(JobData) VALUES(?)", -1, &data, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Jobs(Name,CategoryID,SubCategoryID,JobDataID,SettingsID,Resolution,"
                           "DefaultPrinter,JobData,SortID) VALUES('job',1,0,?,?,600,1,'',?)", -1, &job, nullptr);
    for (int i = 1; i <= jobs; ++i) {
        sqlite3_bind_blob(settings, 1, global.constData(), global.size(), SQLITE_STATIC);
        sqlite3_bind_blob(settings, 2, colours.constData(), colours.size(), SQLITE_STATIC);
        sqlite3_bind_int(settings, 3, i);
        sqlite3_step(settings);
        sqlite3_reset(settings);
        sqlite3_bind_blob(data, 1, drawing.constData(), drawing.size(), SQLITE_STATIC);
        sqlite3_step(data);
        sqlite3_reset(data);
        // The three parameters are JobDataID, SettingsID and SortID. Settings and data rows are
        // inserted once per pass into empty tables, so their IDs run along with i: job 7 uses
        // settings row 7 and data row 7.
        sqlite3_bind_int(job, 1, i);
        sqlite3_bind_int(job, 2, i);
        sqlite3_bind_int(job, 3, i);
        sqlite3_step(job);
        sqlite3_reset(job);
    }
    sqlite3_finalize(settings);
    sqlite3_finalize(data);
    sqlite3_finalize(job);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

// The whole migration of a database that make(n) builds (untimed) for each
// iteration.
void migrate(benchmark::State &state, QString (*make)(int))
{
    for (auto _ : state) {
        // The timer stands still while a new database is built, so each iteration migrates an
        // untouched file and only the migration side is measured.
        state.PauseTiming();
        const QString path = make(int(state.range(0)));
        state.ResumeTiming();
        // Opening both databases is timed, and so is their destruction at the end of the loop
        // body. The updater is declared last and thus destroyed first, while the databases it was
        // given still exist.
        DBMain main(path);
        // The builders do not write this file, so the configuration database starts out absent in
        // each new folder.
        Config config(QFileInfo(path).absolutePath() + "/TalvexJobManagementConfig.db3");
        DatabaseUpdater updater(main, config.manager());
        updater.setShowProgress(false);
        if (!updater.updateMainDatabase())
            state.SkipWithError("migration refused");
    }
    // Reports jobs per second. If the time per job stays level, this rate is about equal for 300
    // and 3000 jobs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The argument is the number of jobs; at 24 tiles each, 500 jobs carry 12000 tiles.
void BM_MigrateTiledJobs(benchmark::State &state)
{
    migrate(state, oldJobDatabase);
}

// Time per job should stay about the same from 300 to 3000 jobs.
void BM_MigrateJobsGrowth(benchmark::State &state)
{
    migrate(state, jobsAndSettingsDatabase);
}

}

// Both backup benchmarks take the same sizes, so their results can be compared line by line.
BENCHMARK(BM_BackupChecked)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupSqliteApi)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
// One iteration per repetition: otherwise the library would choose the count itself and rebuild
// the database for every extra pass.
BENCHMARK(BM_MigrateTiledJobs)->Arg(31)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MigrateJobsGrowth)->Arg(300)->Arg(1200)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is constructed, as Qt picks its platform plugin there.
    // It replaces any value from the environment, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
    return 0;
}
