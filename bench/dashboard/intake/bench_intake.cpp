// Intake of a 20 MB, 10-page PostScript job to a stored new job, beside a
// reference doing the same phases by hand in this process, with the
// programs the converter starts:
//   spool file written -> Debian's gs to PDF and pdftocairo to SVG (the
//   converter's arguments) -> the SVG read and parsed into a tree (libxml2)
//   -> the SVG stored as a row (SQLite C API, one transaction).
// The conversion alone (the same two programs, as the converter starts them)
// is timed too. The sides alternate (random interleaving, 5 repetitions by
// default); the summary gives min and median of each side and the ratios.
// And the spooling alone at 1, 4 and 16 MB, of lines and of a title line
// that never ends (its time grows as the data does).
#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/printerdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sqlite3.h>

#include <cstdlib>
#include <random>

namespace {

constexpr int kPages = 10;
constexpr int kBytesPerPage = 2 << 20;

// Ten letter-size pages of stroked and filled polylines, written out point
// by point as a driver does (no loops), about 2 MB each.
const QByteArray &postScript()
{
    static const QByteArray ps = [] {
        std::mt19937 random(20);
        std::uniform_real_distribution<double> x(18, 594), y(18, 774), step(-6, 6);
        QByteArray out = "%!PS-Adobe-3.0\n%%Title: Intake benchmark\n%%Pages: 10\n%%BoundingBox: 0 0 612 792\n"
                         "%%EndComments\n/m {moveto} bind def /l {lineto} bind def\n";
        for (int page = 1; page <= kPages; ++page) {
            out += "%%Page: " + QByteArray::number(page) + " " + QByteArray::number(page) + "\n";
            const int start = out.size();
            int path = 0;
            while (out.size() - start < kBytesPerPage) {
                double px = x(random), py = y(random);
                out += QByteArray::number(path % 7 / 7.0, 'f', 2) + " setgray newpath "
                       + QByteArray::number(px, 'f', 2) + " " + QByteArray::number(py, 'f', 2) + " m\n";
                for (int i = 0; i < 24; ++i) {
                    px = std::clamp(px + step(random), 0.0, 612.0);
                    py = std::clamp(py + step(random), 0.0, 792.0);
                    out += QByteArray::number(px, 'f', 2) + " " + QByteArray::number(py, 'f', 2) + " l\n";
                }
                out += path % 3 == 0 ? "closepath fill\n" : "stroke\n";
                ++path;
            }
            out += "showpage\n";
        }
        out += "%%EOF\n";
        return out;
    }();
    return ps;
}

void BM_IntakeToStoredJob(benchmark::State &state)
{
    NewJobHandler handler;
    QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal);
    const QByteArray &job = postScript();
    int connection = 0;
    for (auto _ : state) {
        // The job's data, then the frame that ends it.
        handler.handlePrinterData(QString::number(++connection), QStringLiteral("PrintData"), job);
        handler.handlePrinterData(QString::number(connection), QStringLiteral("PrintData"), QByteArray("\x04"));
        while (ready.isEmpty() && errors.isEmpty())
            ready.wait(1000);
        if (!errors.isEmpty()) {
            state.SkipWithError(qPrintable(errors.first().value(1).toString()));
            break;
        }
        ready.clear();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * postScript().size());
}

// Spooling alone, in the 64 KiB chunks the backend sends: data of lines,
// and the same size of a title comment that never ends (each chunk used to
// scan that whole line again). Megabytes: the argument.
QByteArray spoolInput(bool unendedTitle, int megabytes)
{
    const int size = megabytes << 20;
    QByteArray data = unendedTitle ? QByteArray("%!PS\n%%Title: ") : QByteArray("%!PS\n%%Title: lines\n");
    const QByteArray line = unendedTitle ? QByteArray("title text without an end ") : QByteArray("0 0 moveto 1 1 lineto\n");
    data.reserve(size + line.size());
    while (data.size() < size)
        data += line;
    return data;
}

void spool(benchmark::State &state, bool unendedTitle)
{
    const QByteArray data = spoolInput(unendedTitle, int(state.range(0)));
    constexpr int kChunk = 65536;
    for (auto _ : state) {
        PrinterData job(QStringLiteral("bench"), Machine::SORVEK_32, QSizeF());
        for (int at = 0; at < data.size(); at += kChunk)
            job.appendData(data.mid(at, kChunk));
        job.finalize();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
}

void BM_SpoolLines(benchmark::State &state)
{
    spool(state, false);
}

void BM_SpoolUnendedTitle(benchmark::State &state)
{
    spool(state, true);
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_GsAndPdftocairoByHand(benchmark::State &state)
{
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("job.ps"));
    QFile file(input);
    file.open(QIODevice::WriteOnly);
    file.write(postScript());
    file.close();
    const QString pdf = work.filePath(QStringLiteral("job.pdf")), svg = work.filePath(QStringLiteral("job.svg"));
    for (auto _ : state) {
        if (!run(QStringLiteral("gs"), {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                        "-dNoOutputFonts", "-sOutputFile=" + pdf, "-f", input})
            || !run(QStringLiteral("pdftocairo"), {"-svg", pdf, svg})) {
            state.SkipWithError("gs or pdftocairo failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * postScript().size());
}

// The same phases as the intake, by hand: spool, convert, parse, store.
void BM_SpoolConvertParseStoreByHand(benchmark::State &state)
{
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("job.ps"));
    const QString pdf = work.filePath(QStringLiteral("job.pdf")), svg = work.filePath(QStringLiteral("job.svg"));
    sqlite3 *db = nullptr;
    if (sqlite3_open(work.filePath(QStringLiteral("jobs.sqlite")).toLocal8Bit().constData(), &db) != SQLITE_OK
        || sqlite3_exec(db, "CREATE TABLE JobData (ID INTEGER PRIMARY KEY, JobData BLOB, OriginalJobData BLOB);",
                        nullptr, nullptr, nullptr)
               != SQLITE_OK) {
        state.SkipWithError("the reference database was not made");
        sqlite3_close(db);
        return;
    }
    int elements = 0;
    for (auto _ : state) {
        QFile spool(input);
        if (!spool.open(QIODevice::WriteOnly | QIODevice::Truncate) || spool.write(postScript()) != postScript().size()) {
            state.SkipWithError("spool file not written");
            break;
        }
        spool.close();
        if (!run(QStringLiteral("gs"), {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                        "-dNoOutputFonts", "-sOutputFile=" + pdf, "-f", input})
            || !run(QStringLiteral("pdftocairo"), {"-svg", pdf, svg})) {
            state.SkipWithError("gs or pdftocairo failed");
            break;
        }
        QFile file(svg);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no SVG");
            break;
        }
        const QByteArray data = file.readAll();
        xmlDocPtr doc = xmlReadMemory(data.constData(), data.size(), "job.svg", nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
        if (!doc) {
            state.SkipWithError("libxml2 did not parse the SVG");
            break;
        }
        elements = int(xmlChildElementCount(xmlDocGetRootElement(doc)));
        xmlFreeDoc(doc);
        sqlite3_stmt *insert = nullptr;
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        const bool stored =
            sqlite3_prepare_v2(db, "INSERT INTO JobData (JobData, OriginalJobData) VALUES (?, '');", -1, &insert,
                               nullptr)
                == SQLITE_OK
            && sqlite3_bind_blob(insert, 1, data.constData(), data.size(), SQLITE_STATIC) == SQLITE_OK
            && sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_finalize(insert);
        if (!stored || sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("the SVG was not stored");
            break;
        }
    }
    sqlite3_close(db);
    state.counters["svg_top_elements"] = elements;
    state.SetBytesProcessed(int64_t(state.iterations()) * postScript().size());
}

void fair(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
    addMinimum(b);
}

} // namespace

BENCHMARK(BM_IntakeToStoredJob)->Apply(fair);
BENCHMARK(BM_SpoolConvertParseStoreByHand)->Apply(fair);
BENCHMARK(BM_GsAndPdftocairoByHand)->Apply(fair);
BENCHMARK(BM_SpoolLines)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(4)->Arg(16)->Repetitions(3);
BENCHMARK(BM_SpoolUnendedTitle)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(4)->Arg(16)->Repetitions(3);

int main(int argc, char **argv)
{
    // The job database and the spool folder go to folders of this run.
    QTemporaryDir home;
    for (const char *name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString path = home.filePath(QLatin1String(name));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ::setenv(name, path.toLocal8Bit().constData(), 1);
    }
    QCoreApplication app(argc, argv);
    GSManager::setGhostscriptFolder(QStringLiteral(TALVEX_GS_FOLDER));
    RatioReporter reporter({{"intake, the same phases", "BM_IntakeToStoredJob", "BM_SpoolConvertParseStoreByHand"},
                            {"intake against the conversion alone (less work)", "BM_IntakeToStoredJob",
                             "BM_GsAndPdftocairoByHand"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
