// Print generation against the rasterisers of the system: the same 20 x 12 in
// page (a photo and text) at 600 dpi with Floyd-Steinberg dithering; the time
// estimate of the same job; the vector extraction of 5,000 paths with 200
// white knock-outs.
#include "common/database/database_entrystructure.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printfile.h"
#include "common/printing/svgcorrector.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/printing/workers/getpathsworker.h"
#include "common/printing/workers/pageworker.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <functional>

namespace {

QByteArray pageSvg()
{
    // A photo-like image: smooth gradients with noise, 2400 x 1440 pixels.
    QImage photo(2400, 1440, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int v = (x * 255 / photo.width() + y * 128 / photo.height() + int(random.bounded(40))) % 256;
            line[x] = qRgb(v, (v * 3) % 256, 255 - v);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"20in\" height=\"12in\" viewBox=\"0 0 1920 1152\">"
                     "<image x=\"96\" y=\"96\" width=\"1200\" height=\"720\" xlink:href=\"data:image/png;base64,";
    svg += png.toBase64();
    svg += "\"/>";
    for (int i = 0; i < 12; ++i)
        svg += QString("<text x=\"1350\" y=\"%1\" font-family=\"DejaVu Sans\" font-size=\"40\" fill=\"#000000\">"
                       "Laser line %2 of text</text>")
                   .arg(150 + i * 70)
                   .arg(i + 1)
                   .toUtf8();
    svg += "</svg>";
    return svg;
}

struct RasterJob
{
    std::shared_ptr<SvgDoc> doc;
    std::shared_ptr<QmlStructureProcess> process;
};

void collect(SNode *node, std::set<SNode *> &nodes)
{
    for (SNode *c : node->getChildren()) {
        if (Nodes::isGraphicsNode(c) || Nodes::isImage(c))
            nodes.insert(c);
        collect(c, nodes);
    }
}

const RasterJob &rasterJob()
{
    static const RasterJob job = [] {
        RasterJob j;
        SvgCorrector corrector(pageSvg());
        corrector.correctPages();
        j.doc = corrector.document();
        QList<EntryColumn> columns{EntryColumn("processType", "TEXT", "1"), EntryColumn("processName", "TEXT", "E"),
                                   EntryColumn("passes", "TEXT", "1"), EntryColumn("rasterResolution", "TEXT", "600"),
                                   EntryColumn("dithering", "TEXT", "2"), EntryColumn("rasterSpeed", "TEXT", "50")};
        j.process = std::make_shared<QmlStructureProcess>(nullptr, EntryStructure(columns));
        std::set<SNode *> nodes;
        collect(j.doc->page(0), nodes);
        j.process->setSvgNodes(0, nodes);
        return j;
    }();
    return job;
}

PrintMachineInfo machine()
{
    return PrintMachineInfo(1, Machine::SORVEK_VANTA_48, QSizeF(48, 36), {}, {}, false, {}, MachineRpcCapabilities());
}

void runTree(const std::shared_ptr<PrintOutput> &output)
{
    const RasterJob &job = rasterJob();
    PageWorker worker(job.doc, {output}, PrintJobSettings({}, "Bench", {}, {}, {job.process}, QTransform(), false, false),
                      machine(), -1, 0, false);
    worker.setShowMessages(false);
    worker.processToEnd();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_RasterGeneration(benchmark::State &state)
{
    rasterJob();
    qint64 bytes = 0;
    for (auto _ : state) {
        auto file = std::make_shared<PrintFile>(Machine::SORVEK_VANTA_48, QSizeF(48, 36));
        runTree(file);
        bytes = file->elements().front().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["print_file_bytes"] = double(bytes);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RasterGeneration)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_TimeEstimate(benchmark::State &state)
{
    rasterJob();
    double seconds = 0;
    for (auto _ : state) {
        auto estimator = std::make_shared<TimeEstimator>(Machine::SORVEK_VANTA_48, true, false);
        runTree(estimator);
        seconds = estimator->timeForProcess(rasterJob().process);
    }
    state.counters["estimate_s"] = seconds;
}
BENCHMARK(BM_TimeEstimate)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// rsvg-convert and Ghostscript as programs on the same artwork; their
// start-up is a few milliseconds against seconds of rasterising.
void runProgram(benchmark::State &state, const QString &program, const std::function<QStringList(const QString &)> &args,
                const QByteArray &input, const QString &inputName)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(inputName);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(input);
    file.close();
    for (auto _ : state) {
        QProcess process;
        process.start(program, args(dir.path()));
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            state.SkipWithError("the reference program failed");
    }
}

void BM_RsvgConvert600(benchmark::State &state)
{
    runProgram(
        state, "rsvg-convert",
        [](const QString &dir) {
            return QStringList{"-d", "600", "-p", "600", "-o", QDir(dir).filePath("out.png"), QDir(dir).filePath("page.svg")};
        },
        pageSvg(), "page.svg");
}
BENCHMARK(BM_RsvgConvert600)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_GhostscriptPbm600(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString svg = QDir(dir.path()).filePath("page.svg");
    QFile file(svg);
    file.open(QIODevice::WriteOnly);
    file.write(pageSvg());
    file.close();
    QProcess pdf;
    pdf.start("rsvg-convert", {"-f", "pdf", "-o", QDir(dir.path()).filePath("page.pdf"), svg});
    pdf.waitForFinished(600000);
    QFile pdfFile(QDir(dir.path()).filePath("page.pdf"));
    pdfFile.open(QIODevice::ReadOnly);
    const QByteArray pdfBytes = pdfFile.readAll();
    runProgram(
        state, "gs",
        [](const QString &d) {
            return QStringList{"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-r600", "-sDEVICE=pbmraw",
                               "-sOutputFile=" + QDir(d).filePath("out.pbm"), QDir(d).filePath("page.pdf")};
        },
        pdfBytes, "page.pdf");
}
BENCHMARK(BM_GhostscriptPbm600)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_VectorExtraction(benchmark::State &state)
{
    auto doc = std::make_shared<SvgDoc>();
    doc->setSize(QSizeF(96 * 20, 96 * 12));
    doc->setViewBox(0, 0, 96 * 20, 96 * 12);
    auto *set = new PageSetNode(doc.get());
    auto *page = new PageNode(false, set);
    doc->setPageCount(1);
    std::set<SNode *> nodes;
    for (int i = 0; i < 5000; ++i) {
        QPainterPath p;
        p.addRect((i % 100) * 19 + 2, (i / 100) * 22 + 2, 14, 16);
        auto *node = new PathNode(p, false, page);
        Nodes::setPen(node, QPen(Qt::black, 1));
        nodes.insert(node);
    }
    for (int i = 0; i < 200; ++i) {
        QPainterPath c;
        c.addEllipse(QPointF((i % 20) * 95 + 40, (i / 20) * 110 + 50), 12, 12);
        auto *node = new PathNode(c, false, page);
        Nodes::setBrush(node, QBrush(Qt::white));
        nodes.insert(node);
    }
    size_t groups = 0;
    for (auto _ : state) {
        GetPathsWorker worker(doc, 0, nodes, QPointF(1200, 1200), true, false, true, false, 50, -1, 0,
                              Machine::SORVEK_VANTA_48);
        worker.processToEnd();
        groups = worker.results().size();
    }
    state.counters["groups"] = double(groups);
}
BENCHMARK(BM_VectorExtraction)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
