// Print generation beside the rasterisers of the system called through their
// libraries in this process: the same 20 x 12 in page (a photo and text) at
// 600 dpi with Floyd-Steinberg dithering, against
// - Ghostscript (libgs) writing a 1-bit TIFF with error diffusion and
//   PackBits (`tiffscaled`, -sCompression=pack): the same work;
// - Ghostscript writing `pbmraw` (no dithering, no compression) and librsvg
//   rendering the page to pixels (no dithering, no print file): less work,
//   shown beside the one that does the same;
// and, ours alone, the time estimate of the same job and the vector
// extraction of 5,000 paths with 200 white knock-outs; and pages of 4, 16 and
// 64 JPEG photos engraved with and without the print's check that each
// picture decodes whole (BM_PicturesPrint*).
// Every side parses its page inside the timed region: Ghostscript reads the
// page as PDF (made by librsvg and cairo before any timing), librsvg and our
// engrave parse the SVG text. We render on several threads and the
// references on one: CPU time of the process is reported beside wall time. The sides alternate (random
// interleaving, 5 repetitions by default); the summary gives min and median
// of each side and the ratios.
// GLib before Qt: Qt defines "signals", a name GLib uses.
#include <cairo-pdf.h>
#include <cairo.h>
#include <ghostscript/iapi.h>
#include <ghostscript/ierrors.h>
#include <librsvg/rsvg.h>

#include "common/database/database_entrystructure.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printfile.h"
#include "common/printing/svgcorrector.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/printing/workers/getpathsworker.h"
#include "common/printing/workers/pageworker.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/ghostscriptrun.h"
#include "bench/support/ratioreporter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <set>

namespace {

QByteArray makePageSvg()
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

// The page's SVG text, made once.
const QByteArray &pageSvg()
{
    static const QByteArray svg = makePageSvg();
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

// The page parsed and corrected, with one engrave process of all its nodes.
RasterJob makeRasterJob()
{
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
}

const RasterJob &rasterJob()
{
    static const RasterJob job = makeRasterJob();
    return job;
}

PrintMachineInfo machine()
{
    return PrintMachineInfo(1, Machine::SORVEK_VANTA_48, QSizeF(48, 36), {}, {}, false, {}, MachineRpcCapabilities());
}

void runTree(const RasterJob &job, const std::shared_ptr<PrintOutput> &output)
{
    PageWorker worker(job.doc, {output}, PrintJobSettings({}, "Bench", {}, {}, {job.process}, QTransform(), false, false),
                      machine(), -1, 0, false);
    worker.setShowMessages(false);
    worker.processToEnd();
}

void fair(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
    addMinimum(b);
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Parse and engrave: the page text to the print file.
void BM_RasterGeneration(benchmark::State &state)
{
    pageSvg();
    qint64 bytes = 0;
    for (auto _ : state) {
        const RasterJob job = makeRasterJob();
        auto file = std::make_shared<PrintFile>(Machine::SORVEK_VANTA_48, QSizeF(48, 36));
        runTree(job, file);
        bytes = file->elements().front().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["print_file_bytes"] = double(bytes);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RasterGeneration)->Apply(fair);

// A page of `pictures` (4, 16 or 64) different 1200 x 900 JPEG photos, each
// in its 3 x 2 in cell with a caption, on 6 x 4, 12 x 8 or 24 x 16 in: the
// page grows in pictures.
QByteArray makePicturesPageSvg(int pictures)
{
    const int side = pictures <= 4 ? 1 : pictures <= 16 ? 2 : 4;
    const int cols = 2 * side, rows = 2 * side;
    QByteArray svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "width=\"%1in\" height=\"%2in\" viewBox=\"0 0 %3 %4\">")
                         .arg(3 * cols)
                         .arg(2 * rows)
                         .arg(288 * cols)
                         .arg(192 * rows)
                         .toUtf8();
    for (int index = 0; index < cols * rows; ++index) {
        QImage photo(1200, 900, QImage::Format_RGB32);
        QRandomGenerator random(quint32(index + 1));
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                const int v = (x * 255 / photo.width() + y * (64 + index) / photo.height() + int(random.bounded(40))) % 256;
                line[x] = qRgb(v, (v * (index % 5 + 2)) % 256, 255 - v);
            }
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPG", 90);
        const int x = (index % cols) * 288, y = (index / cols) * 192;
        svg += QString("<image x=\"%1\" y=\"%2\" width=\"192\" height=\"144\" xlink:href=\"data:image/jpeg;base64,")
                   .arg(x + 8)
                   .arg(y + 8)
                   .toUtf8();
        svg += jpeg.toBase64();
        svg += QString("\"/><text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"16\">Photo %3</text>")
                   .arg(x + 8)
                   .arg(y + 176)
                   .arg(index + 1)
                   .toUtf8();
    }
    return svg + "</svg>";
}

const QByteArray &picturesPageSvg(int pictures)
{
    static std::map<int, QByteArray> pages;
    auto it = pages.find(pictures);
    if (it == pages.end())
        it = pages.emplace(pictures, makePicturesPageSvg(pictures)).first;
    return it->second;
}

// The print path's check that the pictures decode whole, timed: the page is
// read and given its process before the timing (on both sides), and
// engraved inside it; without the check (`checked` false) every picture was
// asked whether it decodes whole before the timing, and the print's own
// check takes that answer, as a drawing printed again does.
void picturesPrint(benchmark::State &state, bool checked)
{
    const QByteArray &svg = picturesPageSvg(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RasterJob job;
        {
            SvgCorrector corrector(svg);
            corrector.correctPages();
            job.doc = corrector.document();
        }
        QList<EntryColumn> columns{EntryColumn("processType", "TEXT", "1"), EntryColumn("processName", "TEXT", "E"),
                                   EntryColumn("passes", "TEXT", "1"), EntryColumn("rasterResolution", "TEXT", "600"),
                                   EntryColumn("dithering", "TEXT", "2"), EntryColumn("rasterSpeed", "TEXT", "50")};
        job.process = std::make_shared<QmlStructureProcess>(nullptr, EntryStructure(columns));
        std::set<SNode *> nodes;
        collect(job.doc->page(0), nodes);
        job.process->setSvgNodes(0, nodes);
        int pictures = 0;
        for (SNode *node : nodes)
            if (const ImageNode *image = Nodes::asImageNode(node)) {
                ++pictures;
                if (!checked && !image->decodesWhole())
                    state.SkipWithError("a picture does not decode whole");
            }
        if (pictures != state.range(0))
            state.SkipWithError("the page lost pictures");
        auto file = std::make_shared<PrintFile>(Machine::SORVEK_VANTA_48, QSizeF(48, 36));
        state.ResumeTiming();
        runTree(job, file);
        bytes = file->elements().empty() ? 0 : qint64(file->elements().front().size());
        if (bytes < 1000)
            state.SkipWithError("no print file");
    }
    state.counters["print_file_bytes"] = double(bytes);
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_PicturesPrintChecked(benchmark::State &state)
{
    picturesPrint(state, true);
}
BENCHMARK(BM_PicturesPrintChecked)->Arg(4)->Arg(16)->Arg(64)->Apply(fair);

void BM_PicturesPrintUnchecked(benchmark::State &state)
{
    picturesPrint(state, false);
}
BENCHMARK(BM_PicturesPrintUnchecked)->Arg(4)->Arg(16)->Arg(64)->Apply(fair);

void BM_TimeEstimate(benchmark::State &state)
{
    rasterJob();
    double seconds = 0;
    for (auto _ : state) {
        auto estimator = std::make_shared<TimeEstimator>(Machine::SORVEK_VANTA_48, true, false);
        runTree(rasterJob(), estimator);
        seconds = estimator->timeForProcess(rasterJob().process);
    }
    state.counters["estimate_s"] = seconds;
}
BENCHMARK(BM_TimeEstimate)->Apply(fair);

// The page's size in points and in pixels at 600 dpi.
constexpr double kPageWidthPt = 20 * 72, kPageHeightPt = 12 * 72;
constexpr int kPageWidthPx = 20 * 600, kPageHeightPx = 12 * 600;

// The page as PDF, made by librsvg and cairo once, before any timing.
const QString &pagePdf()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = QDir(dir.path()).filePath("page.pdf");
        const QByteArray svg = pageSvg();
        GError *error = nullptr;
        RsvgHandle *h = rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.constData()), gsize(svg.size()),
                                                  &error);
        if (!h) {
            g_clear_error(&error);
            return QString();
        }
        cairo_surface_t *s = cairo_pdf_surface_create(file.toLocal8Bit().constData(), kPageWidthPt, kPageHeightPt);
        cairo_t *cr = cairo_create(s);
        RsvgRectangle viewport{0, 0, kPageWidthPt, kPageHeightPt};
        const bool ok = rsvg_handle_render_document(h, cr, &viewport, &error);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        g_object_unref(h);
        g_clear_error(&error);
        return ok ? file : QString();
    }();
    return path;
}

// One run of Ghostscript through libgs on the PDF page.
std::string ghostscript(const char *device, bool packBits, qint64 &written)
{
    if (pagePdf().isEmpty())
        return "the PDF page was not made";
    long long bytes = 0;
    std::string error = runGhostscriptOnce(pagePdf().toStdString(), device, packBits, bytes);
    written = bytes;
    return error;
}

void runGhostscript(benchmark::State &state, const char *device, bool packBits)
{
    pagePdf();
    qint64 written = 0;
    for (auto _ : state) {
        const std::string error = ghostscript(device, packBits, written);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["output_bytes"] = double(written);
}

// Error diffusion to one bit and PackBits: the work of our engrave.
void BM_GhostscriptTiffscaledPack600(benchmark::State &state)
{
    runGhostscript(state, "tiffscaled", true);
}
BENCHMARK(BM_GhostscriptTiffscaledPack600)->Apply(fair);

// A plain bitmap without dithering or compression: less work.
void BM_GhostscriptPbm600(benchmark::State &state)
{
    runGhostscript(state, "pbmraw", false);
}
BENCHMARK(BM_GhostscriptPbm600)->Apply(fair);

// librsvg parsing the page and rendering it at 600 dpi in bands of 1024 rows
// (no dithering, no print file): less work.
void BM_LibrsvgRender600(benchmark::State &state)
{
    const QByteArray &svg = pageSvg();
    constexpr int kBand = 1024;
    for (auto _ : state) {
        GError *error = nullptr;
        RsvgHandle *h = rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.constData()),
                                                  gsize(svg.size()), &error);
        if (!h) {
            g_clear_error(&error);
            state.SkipWithError("librsvg did not load the page");
            return;
        }
        for (int top = 0; top < kPageHeightPx; top += kBand) {
            cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidthPx,
                                                            std::min(kBand, kPageHeightPx - top));
            cairo_t *cr = cairo_create(s);
            cairo_translate(cr, 0, -top);
            RsvgRectangle viewport{0, 0, double(kPageWidthPx), double(kPageHeightPx)};
            if (!rsvg_handle_render_document(h, cr, &viewport, &error)) {
                g_clear_error(&error);
                state.SkipWithError("librsvg failed");
            }
            cairo_surface_flush(s);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
        g_object_unref(h);
    }
}
BENCHMARK(BM_LibrsvgRender600)->Apply(fair);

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
BENCHMARK(BM_VectorExtraction)->Apply(fair);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RatioReporter reporter(
        {{"engrave print file, same work (error diffusion, PackBits)", "BM_RasterGeneration",
          "BM_GhostscriptTiffscaledPack600"},
         {"engrave print file against a bitmap without dithering (less work)", "BM_RasterGeneration",
          "BM_GhostscriptPbm600"},
         {"engrave print file against rendering alone (less work)", "BM_RasterGeneration", "BM_LibrsvgRender600"},
         {"JPEG pictures, the print's check against none (arg: pictures)", "BM_PicturesPrintChecked",
          "BM_PicturesPrintUnchecked"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
