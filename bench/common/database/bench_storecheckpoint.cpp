// What a stored job costs now that each commit is copied from the
// write-ahead log into the file right after it: a drawing of 20 KB, 1 MB and
// 8 MB committed (BEGIN IMMEDIATE, INSERT, COMMIT) through a connection
// prepared as the programs prepare theirs, against the same connection left
// to SQLite's own checkpoint once the log holds a thousand pages. Another
// connection to the file stays open beside it, as the other program's does.
#include "common/database/threadconnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray drawing(int bytes)
{
    std::mt19937 random(7);
    QByteArray data(bytes, '\0');
    for (char &c : data)
        c = char(random());
    return data;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    return *static_cast<sqlite3 *const *>(db.driver()->handle().constData());
}

void storeDrawings(benchmark::State &state, bool checkpointEachCommit)
{
    const QString path = folder().filePath(QStringLiteral("store%1%2.db3")
                                               .arg(state.range(0))
                                               .arg(checkpointEachCommit ? QStringLiteral("c") : QString()));
    const QString name = QStringLiteral("bench") + QString::number(qHash(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(ThreadConnection::connectOptions());
        if (!db.open()) {
            state.SkipWithError("cannot open the file");
            return;
        }
        ThreadConnection::prepareOpened(db);
        if (!checkpointEachCommit)
            sqlite3_wal_autocheckpoint(handleOf(db), 1000);
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS JobData (ID INTEGER PRIMARY KEY, JobData BLOB)"));
        sqlite3 *other = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(other, "SELECT COUNT(*) FROM JobData", nullptr, nullptr, nullptr);
        const QByteArray data = drawing(int(state.range(0)));
        for (auto _ : state) {
            bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            ok = ok && query.prepare(QStringLiteral("INSERT INTO JobData (JobData) VALUES (?)"));
            query.addBindValue(data);
            ok = ok && query.exec() && query.exec(QStringLiteral("COMMIT"));
            if (!ok) {
                state.SkipWithError("the store failed");
                break;
            }
        }
        sqlite3_close(other);
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_StoreDrawing_CheckpointEachCommit(benchmark::State &state)
{
    storeDrawings(state, true);
}

void BM_StoreDrawing_CheckpointPerThousandPages(benchmark::State &state)
{
    storeDrawings(state, false);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(20 << 10)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);
    addMinimum(b);
}

BENCHMARK(BM_StoreDrawing_CheckpointEachCommit)->Apply(sizes);
BENCHMARK(BM_StoreDrawing_CheckpointPerThousandPages)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RatioReporter reporter({{"a drawing stored (arg: bytes)", "BM_StoreDrawing_CheckpointEachCommit",
                             "BM_StoreDrawing_CheckpointPerThousandPages"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
