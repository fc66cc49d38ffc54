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
//
// Memory of the intake: plain text of 1, 10 and 100 pages set by enscript
// beside a page with a photo (an 8-megapixel JPEG on a letter page), each
// taken in by a new-job handler in a process of its own (this program run
// again), so that each case has its own peak: the process's peak resident
// size before and after the intake, the converter's SVG and the stored
// drawing per page. TALVEX_BENCH_CONVERTER_FOLDER names another build's
// converter folder, to measure an older converter the same way.
#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/printerdata.h"
#include "common/database/databasenames.h"
#include "common/utilities/common/appdatafile.h"

#include "tests/support/prosetext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
                                        "-dAutoRotatePages=/None", "-sOutputFile=" + pdf, "-f", input})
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
                                        "-dAutoRotatePages=/None", "-sOutputFile=" + pdf, "-f", input})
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

// Peak resident size of this process so far, in MB.
double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Plain text of the given number of pages, set by enscript (66 lines a page).
QByteArray textJob(int pages)
{
    QTemporaryDir work;
    const QByteArray text = proseText(pages);
    QFile file(work.filePath(QStringLiteral("text.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QByteArray();
    file.close();
    QProcess enscript;
    enscript.start(QStringLiteral("enscript"), {QStringLiteral("-q"), QStringLiteral("--lines-per-page=66"),
                                                QStringLiteral("-p-"), file.fileName()});
    if (!enscript.waitForFinished(120000) || enscript.exitCode() != 0)
        return QByteArray();
    return enscript.readAllStandardOutput();
}

// A letter page with an 8-megapixel photograph: a JPEG of soft gradients
// with grain, as a camera's picture compresses, placed by PostScript.
QByteArray photoJob()
{
    constexpr int width = 2448, height = 3264;
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            const int r = int(128 + 100 * std::sin(6 * u + 2 * v)) + grain(random);
            const int g = int(128 + 90 * std::cos(5 * v - 3 * u * v)) + grain(random);
            const int b = int(110 + 80 * std::sin(9 * u * v + 1)) + grain(random);
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    // ASCII85 of the JPEG, as PostScript reads binary data from text.
    QByteArray data;
    data.reserve(jpeg.size() * 5 / 4 + jpeg.size() / 60 + 16);
    int column = 0;
    for (int i = 0; i < jpeg.size(); i += 4) {
        const int n = std::min(4, int(jpeg.size()) - i);
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = word << 8 | (k < n ? quint8(jpeg[i + k]) : 0);
        if (word == 0 && n == 4) {
            data += 'z';
            ++column;
        } else {
            char digits[5];
            for (int k = 4; k >= 0; --k) {
                digits[k] = char('!' + word % 85);
                word /= 85;
            }
            data.append(digits, n + 1);
            column += n + 1;
        }
        if (column >= 75) {
            data += '\n';
            column = 0;
        }
    }
    data += "~>\n";
    const QByteArray w = QByteArray::number(width), h = QByteArray::number(height);
    return "%!PS-Adobe-3.0\n%%Title: Photo page\n%%BoundingBox: 0 0 612 792\n%%Pages: 1\n%%EndComments\n"
           "%%Page: 1 1\ngsave 18 18 translate 576 768 scale /DeviceRGB setcolorspace\n"
           "<< /ImageType 1 /Width " + w + " /Height " + h + " /BitsPerComponent 8 /Decode [0 1 0 1 0 1] "
           "/ImageMatrix [" + w + " 0 0 -" + h + " 0 " + h + "] /DataSource currentfile /ASCII85Decode filter "
           "/DCTDecode filter >> image\n" + data + "grestore showpage\n%%EOF\n";
}

// The child's side: one intake of the PostScript file by a new-job handler;
// prints the peak resident size before and after it, the converter's SVG
// and the stored drawing in bytes, and whether the job was stored.
int intakeOnce(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const double before = peakResidentMb();
    bool stored = false;
    {
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal),
            warnings(&handler, &NewJobHandler::warningSignal);
        // In the chunks the print-data server hands over.
        while (!file.atEnd())
            handler.handlePrinterData(QStringLiteral("1"), QStringLiteral("PrintData"), file.read(65536));
        handler.handlePrinterData(QStringLiteral("1"), QStringLiteral("PrintData"), QByteArray("\x04"));
        QDeadlineTimer deadline(900000);
        while (ready.isEmpty() && errors.isEmpty() && warnings.isEmpty() && !deadline.hasExpired())
            ready.wait(1000);
        stored = !ready.isEmpty();
        // The handler is idle again once the job has left its queue.
        while (handler.hasIncomingJob() && !deadline.hasExpired())
            QTest::qWait(100);
    }
    const double after = peakResidentMb();
    AppDataFile svg(QStringLiteral("job.svg"), QString());
    qint64 storedBytes = 0;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(DatabaseNames::jobDatabasePath().toLocal8Bit().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT LENGTH(JobData) FROM JobData ORDER BY ID DESC LIMIT 1;", -1, &query,
                               nullptr) == SQLITE_OK
            && sqlite3_step(query) == SQLITE_ROW)
            storedBytes = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    std::printf("INTAKE %.1f %.1f %lld %lld %d\n", before, after, static_cast<long long>(svg.size()),
                static_cast<long long>(stored ? storedBytes : 0), stored ? 1 : 0);
    return 0;
}

// The parent's side: this program run again on the job, its figures read back.
void intakeMemory(benchmark::State &state, const QByteArray &job, int pages)
{
    if (job.isEmpty()) {
        state.SkipWithError("the job could not be made (enscript missing?)");
        return;
    }
    QTemporaryDir work;
    QFile file(work.filePath(QStringLiteral("job.ps")));
    if (!file.open(QIODevice::WriteOnly) || file.write(job) != job.size()) {
        state.SkipWithError("the job could not be written");
        return;
    }
    file.close();
    double before = 0, peak = 0, svgBytes = 0, storedBytes = 0, stored = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--intake-once=") + file.fileName()});
        if (!child.waitForFinished(1200000) || child.exitCode() != 0) {
            state.SkipWithError("the intake process failed");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        if (figures.size() != 6 || figures[0] != "INTAKE") {
            state.SkipWithError("the intake process printed no figures");
            return;
        }
        before = figures[1].toDouble();
        peak = figures[2].toDouble();
        svgBytes = figures[3].toDouble();
        storedBytes = figures[4].toDouble();
        stored = figures[5].toDouble();
    }
    state.counters["peak_MB"] = peak;
    state.counters["peak_before_intake_MB"] = before;
    state.counters["intake_MB"] = peak - before;
    state.counters["svg_bytes_per_page"] = svgBytes / pages;
    state.counters["stored_bytes_per_page"] = storedBytes / pages;
    state.counters["stored"] = stored;
    state.counters["ps_bytes"] = double(job.size());
}

void BM_IntakeMemoryText(benchmark::State &state)
{
    const int pages = int(state.range(0));
    intakeMemory(state, textJob(pages), pages);
}

void BM_IntakeMemoryPhotoPage(benchmark::State &state)
{
    intakeMemory(state, photoJob(), 1);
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
// Peak memory is one figure per process: one intake per repetition, each
// case alternated with the others.
BENCHMARK(BM_IntakeMemoryText)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1)->Apply(addMinimum);
BENCHMARK(BM_IntakeMemoryPhotoPage)->Unit(benchmark::kSecond)->Iterations(1)->Apply(addMinimum);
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
    const QString otherConverter = qEnvironmentVariable("TALVEX_BENCH_CONVERTER_FOLDER");
    GSManager::setGhostscriptFolder(otherConverter.isEmpty() ? QStringLiteral(TALVEX_GS_FOLDER) : otherConverter);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--intake-once=")))
            return intakeOnce(argument.mid(14));
    }
    RatioReporter reporter({{"intake, the same phases", "BM_IntakeToStoredJob", "BM_SpoolConvertParseStoreByHand"},
                            {"intake against the conversion alone (less work)", "BM_IntakeToStoredJob",
                             "BM_GsAndPdftocairoByHand"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
