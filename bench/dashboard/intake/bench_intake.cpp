// Intake of a 20 MB, 10-page PostScript job to a stored new job (spool file,
// converter, SVG parse, job rows), beside the same conversion run by hand:
// Debian's gs to PDF and pdftocairo to SVG on the same file, with the
// arguments the converter uses. The two sides alternate. And the spooling
// alone at 1, 4 and 16 MB, of lines and of a title line that never ends.
#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/printerdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(BM_IntakeToStoredJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GsAndPdftocairoByHand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
