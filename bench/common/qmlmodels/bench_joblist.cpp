// Opening a folder of jobs into the job list model, the way the operator
// does it (folder list, heading rows, counts, the folder's own items joined
// with their settings), beside the SQLite C API in this process stepping the
// same statements with the same conditions (the grouped count of the
// folder's groups, then the jobs joined with their settings rows) and copying
// every value of every row. Folders of 1,000, 10,000 and 50,000 jobs show the growth.
// A third pair reads the folder on show again, as each notice of a stored
// job does, against the same statements.
// The sides alternate (random interleaving, repetitions); the summary gives
// min and median of each, wall and CPU time apart, and the ratios. Each side
// also gives the heap its result holds per job ("held_B_per_job": what stays
// allocated once the folder is open) and its peak resident size above the
// size before its run ("peak_MiB"); the results are released outside the
// timed region on both sides, and each run starts from a trimmed heap
// ("faults_per_job": the pages each run took from the system, per job). A
// second pair opens the same folders with the program's setting keys
// installed, as the program runs: every job row then also has the working
// columns of its settings (the per-process defaults, which the list's layout
// keeps once, and the job-wide settings, which a row reads from its stored
// map when they are asked for).
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/settingstable.h"
#include "common/print-generation/settingkeys.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"

#include <QApplication>
#include <QMap>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include "bench/support/processmemory.h"
#include "bench/support/ratioreporter.h"
#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

QMap<int, int> &folders()
{
    static QMap<int, int> byCount;
    return byCount;
}

// Runs SQL on the program's database through the C API (input set-up).
void runSql(const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(DBMain::inst().path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A folder holding the given number of jobs, each with its own settings row.
int folderOf(int jobs)
{
    if (folders().contains(jobs))
        return folders().value(jobs);
    const auto table = DBMain::inst().table(QStringLiteral("JobFolders"));
    EntryStructure row = table->unpackStructure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), QStringLiteral("Folder of %1").arg(jobs));
    row.set(QStringLiteral("Subfolders"), Table::intListToXmlString({}));
    const int folder = table->add(row, false);
    const QString settingsBase = QString::number(1000000 * (folders().size() + 1));
    runSql(QStringLiteral("BEGIN;"
                          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                          "INSERT INTO Settings (ID, SortID, Name, ProcessSettings, GlobalSettings, CreationDate) "
                          "SELECT %2+i, %2+i, 'Job '||i, '<list><process processName=\"Engrave\"/></list>', "
                          "'<map><element key=\"width\" val=\"24\"/><element key=\"height\" val=\"12\"/><element key=\"copies\" val=\"1\"/></map>', 1700000000+i FROM n;"
                          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                          "INSERT INTO Jobs (SortID, Name, Notes, FolderID, SubFolderID, SettingsID, JobDataID, "
                          "CreationDate, Printed) SELECT %2+i, 'Job '||i, 'notes of job '||i, %3, 0, %2+i, -1, "
                          "1700000000+i, 1700000000+i FROM n; COMMIT;")
               .arg(jobs - 1)
               .arg(settingsBase)
               .arg(folder));
    folders().insert(jobs, folder);
    return folder;
}

long statusKiB(const char *key)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kib = 0;
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, length) == 0) {
            kib = std::atol(line + length);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

// Measures one side's memory: the heap in use before and after each result
// is built, and the peak resident size of the whole run above the resident
// size at its start (freed memory is given back to the system first, and the
// kernel's peak is set back to the present size).
class MemoryMeter
{
public:
    MemoryMeter()
    {
        malloc_trim(0);
        if (FILE *clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
        }
        m_startKiB = statusKiB("VmRSS:");
    }
    // Every run starts from a heap that holds no free memory: each side then
    // takes all the memory of its result from the system in every run, as
    // the first opening of a folder in the program does. (Otherwise the runs
    // of small folders reuse the memory the run before them freed, while a
    // large folder's run always needs new pages: the figures grew faster
    // than the job count, and their spread followed the cost of a page
    // fault on the loaded machine.)
    void before()
    {
        malloc_trim(0);
        m_before = mallinfo2().uordblks;
        m_faultsBefore = minorPageFaults();
    }
    void after()
    {
        m_held = std::max(m_held, double(mallinfo2().uordblks) - double(m_before));
        m_faults += minorPageFaults() - m_faultsBefore;
        ++m_runs;
    }
    void report(benchmark::State &state, int jobs) const
    {
        state.counters["held_B_per_job"] = m_held / jobs;
        state.counters["peak_MiB"] = double(statusKiB("VmHWM:") - m_startKiB) / 1024.0;
        // Pages the run touched for the first time (each a trip into the
        // kernel, which clears the page): where much of the time and its
        // spread come from on a loaded machine.
        state.counters["faults_per_job"] = m_runs ? double(m_faults) / m_runs / jobs : 0.0;
    }

private:
    long m_startKiB = 0;
    size_t m_before = 0;
    double m_held = 0;
    long m_faultsBefore = 0;
    long m_faults = 0;
    long m_runs = 0;
};

void openFolder(benchmark::State &state)
{
    const int jobs = static_cast<int>(state.range(0));
    const int folder = folderOf(jobs);
    ListManager *lists = ListManager::inst();
    MemoryMeter memory;
    for (auto _ : state) {
        state.PauseTiming();
        memory.before();
        state.ResumeTiming();
        lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
        state.PauseTiming();
        memory.after();
        if (lists->jobsModel()->count() != jobs + 1)
            state.SkipWithError("wrong row count");
        lists->populateJobFolderList(lists->jobFolderModel(), 0, true); // away again
        // Released rows die on the event loop, as in the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    memory.report(state, jobs);
    state.SetItemsProcessed(state.iterations() * jobs);
}

void BM_OpenFolder_JobListModel(benchmark::State &state)
{
    openFolder(state);
}

// The folder on show read again, as the list is on each notice of a job the
// dashboard stored: its rows are on show already and stay.
void BM_ReadOpenFolderAgain_JobListModel(benchmark::State &state)
{
    const int jobs = static_cast<int>(state.range(0));
    const int folder = folderOf(jobs);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MemoryMeter memory;
    for (auto _ : state) {
        state.PauseTiming();
        memory.before();
        state.ResumeTiming();
        lists->populateJobSubFolderList(lists->jobsModel(), lists->jobFolderModel(), 0);
        state.PauseTiming();
        memory.after();
        if (lists->jobsModel()->count() != jobs + 1)
            state.SkipWithError("wrong row count");
        // The rows read before die on the event loop, as in the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    memory.report(state, jobs);
    state.SetItemsProcessed(state.iterations() * jobs);
}

void BM_OpenFolder_JobListModelWithSettingKeys(benchmark::State &state)
{
    installSettingsTableKeys();
    openFolder(state);
    SettingsTable::setSettingsKeys({}, {});
}

void BM_OpenFolder_SqliteCApi(benchmark::State &state)
{
    const int jobs = static_cast<int>(state.range(0));
    const int folder = folderOf(jobs);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(DBMain::inst().path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The statements the list runs, with the same conditions (the folder's
    // number stored as a number or as text, which the folder index serves):
    // the counts of the folder's groups, and its jobs joined with their
    // settings in the list's order.
    const QByteArray count = QStringLiteral("SELECT CAST(SubFolderID AS TEXT), count(*) FROM Jobs "
                                            "WHERE FolderID IN (%1, '%1') GROUP BY FolderID, SubFolderID")
                                 .arg(folder)
                                 .toUtf8();
    const QByteArray rows = QStringLiteral("SELECT * FROM Jobs J LEFT JOIN Settings S ON S.ID = J.SettingsID "
                                           "WHERE J.FolderID IN (%1, '%1') AND J.SubFolderID IN (0, '0') "
                                           "ORDER BY J.SortID ASC")
                                .arg(folder)
                                .toUtf8();
    MemoryMeter memory;
    for (auto _ : state) {
        state.PauseTiming();
        memory.before();
        state.ResumeTiming();
        std::vector<std::vector<std::string>> values;
        for (const QByteArray &sql : {count, rows}) {
            sqlite3_stmt *statement = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::vector<std::string> row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c) {
                    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
                    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, c));
                }
                values.push_back(std::move(row));
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(values);
        state.PauseTiming();
        memory.after();
        if (static_cast<int>(values.size()) != jobs + 1 || values.front().at(1) != std::to_string(jobs))
            state.SkipWithError("wrong row count");
        values = {}; // released outside the timed region, as the list's rows are
        state.ResumeTiming();
    }
    memory.report(state, jobs);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * jobs);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    addMinimum(b);
}

BENCHMARK(BM_OpenFolder_JobListModel)->Apply(sizes);
BENCHMARK(BM_OpenFolder_JobListModelWithSettingKeys)->Apply(sizes);
BENCHMARK(BM_ReadOpenFolderAgain_JobListModel)->Apply(sizes);
BENCHMARK(BM_OpenFolder_SqliteCApi)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QQmlEngine engine;
    ListManager::inst()->initializeModels(&engine, false);
    RatioReporter reporter({{"open a folder of jobs", "BM_OpenFolder_JobListModel", "BM_OpenFolder_SqliteCApi"},
                            {"the same with the program's setting keys", "BM_OpenFolder_JobListModelWithSettingKeys",
                             "BM_OpenFolder_SqliteCApi"},
                            {"read the folder on show again", "BM_ReadOpenFolderAgain_JobListModel",
                             "BM_OpenFolder_SqliteCApi"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
