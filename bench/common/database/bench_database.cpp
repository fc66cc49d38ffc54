// The two database paths that users wait on, each beside the SQLite C API
// doing the same work in the same process on the same file:
//   - inserting material presets: our table's add() of every row inside one
//     transaction, against the C API inserting the same rows as its users do:
//     BEGIN, one INSERT statement prepared once and bound and stepped per
//     row, COMMIT;
//   - reading a folder of jobs the way the list models do: our selection and
//     stepping with a copy of every row, against sqlite3_prepare/step of the
//     same statement copying every column into the same value types.
// Each side starts from an identical file prepared outside the timed region.
// A third reader, a bare QSqlQuery, shows what Qt's SQL layer alone costs.
// The sides run interleaved (random interleaving, repetitions); the summary
// gives min and median per side, the ratio ours : reference and the growth
// from 1x to 4x to 16x of the input.
#include "common/database/database_manager.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/materialtable.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

#include "bench/support/benchmarkmain.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPresets = 500;  // 1x of the insert
constexpr int kJobs = 2500;    // 1x of the read; 4x is the folder of 10,000 jobs
const QString kPresetTable = QStringLiteral("Sorvek30W");
const char *const kJobSelect = "SELECT * FROM 'Jobs' WHERE (FolderID LIKE ? AND SubFolderID LIKE ?) ORDER BY SortID ASC;";

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// ---- preset insert ------------------------------------------------------------

struct Preset
{
    QString name;
    double thickness = 0.125;
    int offset = 0, processType = 1, speed = 50, power = 60, frequency = 5000, waveform = 0, dpi = 500, folder = 3;
    QString hatches = QStringLiteral("<list/>");
    QString notes = QStringLiteral("note");
};

Preset preset(int i)
{
    Preset p;
    p.name = QStringLiteral("Preset %1").arg(i);
    p.speed = 10 + i % 90;
    return p;
}

// A new library file holding the empty preset table, as our table creates it.
QString freshLibrary(const char *side, int round)
{
    const QString path = folder().path() + QStringLiteral("/lib-%1-%2.db3").arg(QLatin1String(side)).arg(round);
    QFile::remove(path);
    DatabaseManager manager(path);
    auto table = DatabaseManager::makeTable<MaterialTable>(manager.database(), kPresetTable);
    manager.appendTable(table);
    return path;
}

// The statement that inserts the same rows as add(): every column, the sort
// number equal to the new row's ID (1, 2, ... in a new table).
const char *const kPresetInsert =
    "INSERT INTO 'Sorvek30W' (SortID,_01_Name,_02_Thickness,_03_Offset,_04_ProcessType,_05_Speed,_06_Power,"
    "_07_Frequency,_08_Waveform,_09_DPI,_10_Hatches,_11_Notes,_12_FolderID) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?);";

void BM_InsertPresets_Table(benchmark::State &state)
{
    const int count = int(state.range(0));
    static int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshLibrary("table", round++);
        auto manager = std::make_unique<DatabaseManager>(path);
        auto table = DatabaseManager::makeTable<MaterialTable>(manager->database(), kPresetTable);
        manager->appendTable(table);
        EntryStructure row = table->structure();
        state.ResumeTiming();

        manager->transaction();
        for (int i = 0; i < count; ++i) {
            const Preset p = preset(i);
            row.set(QStringLiteral("_01_Name"), p.name);
            row.set(QStringLiteral("_02_Thickness"), p.thickness);
            row.set(QStringLiteral("_03_Offset"), p.offset);
            row.set(QStringLiteral("_04_ProcessType"), p.processType);
            row.set(QStringLiteral("_05_Speed"), p.speed);
            row.set(QStringLiteral("_06_Power"), p.power);
            row.set(QStringLiteral("_07_Frequency"), p.frequency);
            row.set(QStringLiteral("_08_Waveform"), p.waveform);
            row.set(QStringLiteral("_09_DPI"), p.dpi);
            row.set(QStringLiteral("_10_Hatches"), p.hatches);
            row.set(QStringLiteral("_11_Notes"), p.notes);
            row.set(QStringLiteral("_12_FolderID"), p.folder);
            if (table->add(row) < 0)
                state.SkipWithError("insert failed");
        }
        manager->commit();

        state.PauseTiming();
        if (table->countEntries() != count)
            state.SkipWithError("wrong row count");
        manager.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_InsertPresets_SqliteApi(benchmark::State &state)
{
    const int count = int(state.range(0));
    static int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshLibrary("api", round++);
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        state.ResumeTiming();

        bool ok = sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_stmt *insert = nullptr;
        ok = ok && sqlite3_prepare_v2(db, kPresetInsert, -1, &insert, nullptr) == SQLITE_OK;
        for (int i = 0; ok && i < count; ++i) {
            const Preset p = preset(i);
            const QByteArray name = p.name.toUtf8(), hatches = p.hatches.toUtf8(), notes = p.notes.toUtf8();
            sqlite3_bind_int(insert, 1, i + 1);
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_double(insert, 3, p.thickness);
            sqlite3_bind_int(insert, 4, p.offset);
            sqlite3_bind_int(insert, 5, p.processType);
            sqlite3_bind_int(insert, 6, p.speed);
            sqlite3_bind_int(insert, 7, p.power);
            sqlite3_bind_int(insert, 8, p.frequency);
            sqlite3_bind_int(insert, 9, p.waveform);
            sqlite3_bind_int(insert, 10, p.dpi);
            sqlite3_bind_text(insert, 11, hatches.constData(), int(hatches.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 12, notes.constData(), int(notes.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 13, p.folder);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            state.SkipWithError(sqlite3_errmsg(db));

        state.PauseTiming();
        sqlite3_stmt *counted = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM 'Sorvek30W';", -1, &counted, nullptr);
        if (sqlite3_step(counted) != SQLITE_ROW || sqlite3_column_int(counted, 0) != count)
            state.SkipWithError("wrong row count");
        sqlite3_finalize(counted);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// ---- job folder read ----------------------------------------------------------

// A job database whose folder 1 holds the given number of jobs (and folder 2
// a quarter as many beside them), written once per size through the C API.
QString jobDatabase(int count)
{
    static std::map<int, QString> paths;
    auto found = paths.find(count);
    if (found != paths.end())
        return found->second;
    const QString path = folder().path() + QStringLiteral("/jobs-%1.db3").arg(count);
    {
        DBMain schema(path); // the tables exactly as our code creates them
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Jobs (SortID, CreationDate, Printed, Name, DefaultThumbnail, FolderID, "
                       "SubFolderID, Notes, Resolution, Version) VALUES (?,?,?,?,?,?,?,?,?,?);",
                       -1, &insert, nullptr);
    const std::string notes(200, 'n');
    const std::string thumbnail(2000, 't');
    const int total = count + count / 4;
    for (int i = 0; i < total; ++i) {
        const std::string name = "Job " + std::to_string(i);
        sqlite3_bind_int(insert, 1, i + 1);
        sqlite3_bind_int64(insert, 2, 1700000000 + i);
        sqlite3_bind_int(insert, 3, i % 2);
        sqlite3_bind_text(insert, 4, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 5, thumbnail.data(), int(thumbnail.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 6, i % 5 == 4 ? 2 : 1);
        sqlite3_bind_int(insert, 7, 0);
        sqlite3_bind_text(insert, 8, notes.c_str(), int(notes.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 9, 500);
        sqlite3_bind_text(insert, 10, "1.0", 3, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    paths[count] = path;
    return path;
}

int folderRows(int count)
{
    return count + count / 4 - (count + count / 4) / 5;
}

void BM_ReadJobFolder_Table(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = jobDatabase(count);
    const int expected = folderRows(count);
    DBMain db(path);
    auto jobs = db.jobTable();
    for (auto _ : state) {
        std::vector<EntryStructure> rows;
        rows.reserve(size_t(expected));
        jobs->selectOrderedEntries_LL(QStringLiteral("FolderID"), QStringLiteral("SubFolderID"), 1, 0, WHERE_LIKE,
                                      WHERE_LIKE, QStringLiteral("SortID"), true);
        while (jobs->next(true, false))
            rows.push_back(jobs->unpackStructure());
        if (int(rows.size()) != expected)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * expected);
}

// One column as the C API hands it over, copied into the value type our rows
// hold (text as a string, a blob as bytes, numbers as numbers): the same
// result as ours, so that both sides do the same work.
QVariant copyColumn(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(statement, column)));
    }
    default:
        return QVariant();
    }
}

void BM_ReadJobFolder_SqliteApi(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = jobDatabase(count);
    const int expected = folderRows(count);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        std::vector<QVector<QVariant>> rows;
        rows.reserve(size_t(expected));
        sqlite3_stmt *select = nullptr;
        sqlite3_prepare_v2(db, kJobSelect, -1, &select, nullptr);
        sqlite3_bind_int(select, 1, 1);
        sqlite3_bind_int(select, 2, 0);
        const int columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            QVector<QVariant> row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(copyColumn(select, c));
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(select);
        if (int(rows.size()) != expected)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.data());
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * expected);
}

// The floor that Qt's SQL layer sets for our reader: the same statement through
// a QSqlQuery, copying every value of every row, without our row record.
void BM_ReadJobFolder_QSqlQuery(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = jobDatabase(count);
    const int expected = folderRows(count);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-qsqlquery"));
        db.setDatabaseName(path);
        db.open();
        for (auto _ : state) {
            std::vector<QVector<QVariant>> rows;
            rows.reserve(size_t(expected));
            QSqlQuery query(db);
            query.setForwardOnly(true); // as our reader runs it: no cache of every row
            query.prepare(QString::fromLatin1(kJobSelect));
            query.addBindValue(1);
            query.addBindValue(0);
            query.exec();
            const int columns = query.record().count();
            while (query.next()) {
                QVector<QVariant> row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(query.value(c));
                rows.push_back(std::move(row));
            }
            if (int(rows.size()) != expected)
                state.SkipWithError("wrong row count");
            benchmark::DoNotOptimize(rows.data());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-qsqlquery"));
    state.SetItemsProcessed(state.iterations() * expected);
}

void growth(benchmark::internal::Benchmark *b, int base)
{
    b->Arg(base)->Arg(4 * base)->Arg(16 * base)->Unit(benchmark::kMillisecond)->UseRealTime();
    b->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_InsertPresets_Table)->Apply([](benchmark::internal::Benchmark *b) { growth(b, kPresets); });
BENCHMARK(BM_InsertPresets_SqliteApi)->Apply([](benchmark::internal::Benchmark *b) { growth(b, kPresets); });
BENCHMARK(BM_ReadJobFolder_Table)->Apply([](benchmark::internal::Benchmark *b) { growth(b, kJobs); });
BENCHMARK(BM_ReadJobFolder_SqliteApi)->Apply([](benchmark::internal::Benchmark *b) { growth(b, kJobs); });
BENCHMARK(BM_ReadJobFolder_QSqlQuery)->Apply([](benchmark::internal::Benchmark *b) { growth(b, kJobs); });

// Prints the usual report and then the ratios and growth from the medians
// and minima of the repetitions.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate)
                continue;
            const std::string name = run.run_name.function_name;
            const int size = std::stoi(run.run_name.args.empty() ? "0" : run.run_name.args);
            if (run.aggregate_name == "median")
                m_median[name][size] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "min")
                m_min[name][size] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        summary("preset insert", "BM_InsertPresets_Table", "BM_InsertPresets_SqliteApi");
        summary("job folder read", "BM_ReadJobFolder_Table", "BM_ReadJobFolder_SqliteApi");
        summary("job folder read, Qt's QSqlQuery alone", "BM_ReadJobFolder_QSqlQuery", "BM_ReadJobFolder_SqliteApi");
    }

private:
    using Times = std::map<std::string, std::map<int, double>>;

    void summary(const char *what, const std::string &ours, const std::string &reference)
    {
        const auto &oursMedian = m_median[ours];
        if (oursMedian.empty())
            return;
        std::printf("\n%s (ms)            size    ours min/median   reference min/median   ratio (median)\n", what);
        double previous = 0;
        for (const auto &[size, median] : oursMedian) {
            const double referenceMedian = m_median[reference][size];
            std::printf("  %8d   %8.2f / %8.2f   %8.2f / %8.2f   %5.2fx", size, m_min[ours][size], median,
                        m_min[reference][size], referenceMedian, referenceMedian > 0 ? median / referenceMedian : 0.0);
            if (previous > 0)
                std::printf("   growth x%.2f per x4", median / previous);
            std::printf("\n");
            previous = median;
        }
    }

    Times m_median;
    Times m_min;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Interleaved repetitions unless the command line chooses otherwise.
    SummaryReporter reporter;
    runBenchmarks(argc, argv, {"--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
