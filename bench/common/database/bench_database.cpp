// Reading a folder of 10,000 jobs the way the list models do, and inserting
// 500 material presets, each beside the sqlite3 command-line tool doing the
// same reads and the same inserts in one transaction.
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/materialtable.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString jobsPath()
{
    return folder().path() + "/jobs.db3";
}

void runCli(const QString &file, const QString &sql)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start("sqlite3", {file});
    p.write(sql.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
}

DBMain &jobDatabase()
{
    static DBMain *db = [] {
        auto *d = new DBMain(jobsPath());
        auto jobs = d->jobTable();
        d->transaction();
        EntryStructure row = jobs->structure();
        for (int i = 0; i < 10000; ++i) {
            row.set("Name", QString("Job %1").arg(i));
            row.set("FolderID", 1);
            row.set("SubFolderID", 0);
            row.set("Notes", QString(200, 'n'));
            row.set("DefaultThumbnail", QByteArray(2000, 't'));
            jobs->add(row);
        }
        d->commit();
        return d;
    }();
    return *db;
}

void BM_ReadJobFolder_Table(benchmark::State &state)
{
    auto jobs = jobDatabase().jobTable();
    for (auto _ : state) {
        std::vector<EntryStructure> rows;
        rows.reserve(10000);
        jobs->selectOrderedEntries_LL("FolderID", "SubFolderID", 1, 0, WHERE_LIKE, WHERE_LIKE, "SortID", true);
        while (jobs->next(true, false))
            rows.push_back(jobs->unpackStructure());
        if (rows.size() != 10000)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
}

void BM_ReadJobFolder_Cli(benchmark::State &state)
{
    jobDatabase();
    for (auto _ : state)
        runCli(jobsPath(), "SELECT * FROM 'Jobs' WHERE (FolderID LIKE 1 AND SubFolderID LIKE 0) ORDER BY SortID ASC;");
}

QString presetSql(int i)
{
    return QString("INSERT INTO 'Sorvek30W' (SortID,_01_Name,_02_Thickness,_03_Offset,_04_ProcessType,_05_Speed,"
                   "_06_Power,_07_Frequency,_08_Waveform,_09_DPI,_10_Hatches,_11_Notes,_12_FolderID) VALUES(%1,"
                   "'Preset %1',0.125,0,1,50,60,5000,0,500,'<list/>','note',3);\n")
        .arg(i);
}

void BM_InsertPresets_Table(benchmark::State &state)
{
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder().path() + QString("/lib-table-%1.db3").arg(round++);
        auto lib = std::make_unique<DatabaseManager>(path);
        auto table = DatabaseManager::makeTable<MaterialTable>(lib->database(), "Sorvek30W");
        EntryStructure row = table->structure();
        state.ResumeTiming();
        lib->transaction();
        for (int i = 0; i < 500; ++i) {
            row.set("_01_Name", QString("Preset %1").arg(i));
            row.set("_02_Thickness", 0.125);
            row.set("_04_ProcessType", 1);
            row.set("_05_Speed", 50);
            row.set("_06_Power", 60);
            row.set("_07_Frequency", 5000);
            row.set("_09_DPI", 500);
            row.set("_10_Hatches", "<list/>");
            row.set("_12_FolderID", 3);
            if (table->add(row) < 0)
                state.SkipWithError("insert failed");
        }
        lib->commit();
    }
}

void BM_InsertPresets_Cli(benchmark::State &state)
{
    int round = 0;
    QString script = "BEGIN;\n";
    for (int i = 0; i < 500; ++i)
        script += presetSql(i);
    script += "COMMIT;\n";
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder().path() + QString("/lib-cli-%1.db3").arg(round++);
        {
            DatabaseManager lib(path);
            auto table = DatabaseManager::makeTable<MaterialTable>(lib.database(), "Sorvek30W");
        }
        state.ResumeTiming();
        runCli(path, script);
    }
}

BENCHMARK(BM_ReadJobFolder_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJobFolder_Cli)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertPresets_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertPresets_Cli)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
