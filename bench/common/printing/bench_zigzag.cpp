// One stroked line of many short segments that all cross the same rows (a
// zigzag, as a hatch or a traced scan gives), 10,000, 100,000 and 1,000,000
// segments across the same 4 x 0.2 in band of a 5 x 1.25 in page, engraved
// at 600 dpi with error diffusion:
// - ours, parse and print (BM_ZigzagPrint): the SVG text read, its engrave
//   process printed to the print file;
// - Ghostscript (libgs) on the same page as PDF (drawn by cairo before any
//   timing), writing a 1-bit TIFF with error diffusion and
//   PackBits (`tiffscaled`, -sCompression=pack): the same work;
// - the stroke alone on the print's tiles of 5000 x 1003 pixels, ours
//   (BM_ZigzagTilesPieces) against Qt drawing the whole path with the same
//   pen (BM_ZigzagTilesWhole, QPainterPath through QPainter): the same
//   pixels. Qt's whole stroke grows with the square of the segments on a
//   row, so it runs at 10,000 and 20,000 segments only (100,000 took over
//   half an hour).
// We paint tiles on several threads, the references on one: wall and CPU
// time are given apart. Each side's peak memory above what the process held
// before it ran is its "peak_MB" (the kernel's peak set back before each
// run). The sides alternate (random interleaving, 5 repetitions by default);
// the summary gives min and median and the ratios.
//   QT_QPA_PLATFORM=offscreen build/bench/common/printing/bench_zigzag
// cairo before Qt, as the other printing benchmarks have it.
#include <cairo-pdf.h>
#include <cairo.h>

#include "common/database/database_entrystructure.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printfile.h"
#include "common/printing/svgcorrector.h"
#include "common/printing/workers/pageworker.h"
#include "common/svg/graphics/strokechunks.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/ghostscriptrun.h"
#include "bench/support/processmemory.h"
#include "bench/support/ratioreporter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr int kDpi = 600;
constexpr double kPageWidthPt = 360, kPageHeightPt = 90;

QByteArray makeZigzagSvg(int segments)
{
    QByteArray d = "M 36 36";
    d.reserve(segments * 16);
    for (int i = 1; i <= segments; ++i)
        d += " L " + QByteArray::number(36 + 288.0 * i / segments, 'f', 5) + (i % 2 ? " 50.4" : " 36");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"360pt\" height=\"90pt\" viewBox=\"0 0 360 90\">"
           "<path fill=\"none\" stroke=\"black\" stroke-width=\"1\" d=\""
           + d + "\"/></svg>";
}

const QByteArray &zigzagSvg(int segments)
{
    static std::map<int, QByteArray> made;
    auto it = made.find(segments);
    if (it == made.end())
        it = made.emplace(segments, makeZigzagSvg(segments)).first;
    return it->second;
}

// The zigzag's path in device pixels at 600 dpi, for the tile sides.
QPainterPath zigzagPath(int segments)
{
    QPainterPath p;
    p.reserve(segments + 1);
    const double s = kDpi / 72.0;
    p.moveTo(36 * s, 36 * s);
    for (int i = 1; i <= segments; ++i)
        p.lineTo((36 + 288.0 * i / segments) * s, (i % 2 ? 50.4 : 36) * s);
    return p;
}

// The page as PDF, drawn by cairo once per size, before any timing (librsvg
// does not read a path attribute of ten megabytes).
const QString &zigzagPdf(int segments)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    auto it = made.find(segments);
    if (it != made.end())
        return it->second;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("zigzag-%1.pdf").arg(segments));
    cairo_surface_t *s = cairo_pdf_surface_create(file.toLocal8Bit().constData(), kPageWidthPt, kPageHeightPt);
    cairo_t *cr = cairo_create(s);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 36, 36);
    for (int i = 1; i <= segments; ++i)
        cairo_line_to(cr, 36 + 288.0 * i / segments, i % 2 ? 50.4 : 36);
    cairo_stroke(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return made.emplace(segments, ok ? file : QString()).first->second;
}

// Runs `work` once per iteration and reports the peak memory it took above
// what the process held before it (the largest of the repetitions).
template <typename Work>
void measured(benchmark::State &state, Work work)
{
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What an earlier run freed goes back to the system first: the
        // side's peak is then what it took itself.
        malloc_trim(0);
        resetPeakResident();
        const double before = processStatusMb(QStringLiteral("self"), "VmRSS:");
        state.ResumeTiming();
        if (!work()) {
            state.SkipWithError("the side did no work");
            break;
        }
        state.PauseTiming();
        peak = std::max(peak, processStatusMb(QStringLiteral("self"), "VmHWM:") - before);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}

void fair(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
    addMinimum(b);
}

void collect(SNode *node, std::set<SNode *> &nodes)
{
    for (SNode *c : node->getChildren()) {
        if (Nodes::isGraphicsNode(c))
            nodes.insert(c);
        collect(c, nodes);
    }
}

// Parse and engrave: the page text to the print file.
void BM_ZigzagPrint(benchmark::State &state)
{
    const QByteArray &svg = zigzagSvg(int(state.range(0)));
    qint64 bytes = 0;
    measured(state, [&] {
        SvgCorrector corrector(svg);
        corrector.correctPages();
        const std::shared_ptr<SvgDoc> doc = corrector.document();
        QList<EntryColumn> columns{EntryColumn("processType", "TEXT", "1"), EntryColumn("processName", "TEXT", "E"),
                                   EntryColumn("passes", "TEXT", "1"),
                                   EntryColumn("rasterResolution", "TEXT", QString::number(kDpi)),
                                   EntryColumn("dithering", "TEXT", "2"), EntryColumn("rasterSpeed", "TEXT", "50")};
        auto process = std::make_shared<QmlStructureProcess>(nullptr, EntryStructure(columns));
        std::set<SNode *> nodes;
        collect(doc->page(0), nodes);
        process->setSvgNodes(0, nodes);
        auto file = std::make_shared<PrintFile>(Machine::SORVEK_VANTA_48, QSizeF(48, 36));
        const PrintMachineInfo machine(1, Machine::SORVEK_VANTA_48, QSizeF(48, 36), {}, {}, false, {},
                                       MachineRpcCapabilities());
        PageWorker worker(doc, {file},
                          PrintJobSettings({}, "Bench", {}, {}, {process}, QTransform(), false, false), machine, -1,
                          0, false);
        worker.setShowMessages(false);
        worker.processToEnd();
        bytes = file->elements().empty() ? 0 : qint64(file->elements().front().size());
        return bytes > 1000;
    });
    state.counters["print_file_bytes"] = double(bytes);
}
BENCHMARK(BM_ZigzagPrint)->Arg(10000)->Arg(100000)->Arg(1000000)->Apply(fair);

void BM_GhostscriptZigzagTiffscaledPack(benchmark::State &state)
{
    const QString &pdf = zigzagPdf(int(state.range(0)));
    long long written = 0;
    std::string error = pdf.isEmpty() ? "the PDF page was not made" : std::string();
    measured(state, [&] {
        if (error.empty())
            error = runGhostscriptOnce(pdf.toStdString(), "tiffscaled", true, written, false, 1000);
        return error.empty();
    });
    if (!error.empty())
        state.SkipWithError(error.c_str());
    state.counters["output_bytes"] = double(written);
}
BENCHMARK(BM_GhostscriptZigzagTiffscaledPack)->Arg(10000)->Arg(100000)->Arg(1000000)->Apply(fair);

// The stroke on the tiles that cover the page, each tile its own canvas as
// the print paints it; false when the tiles came out blank.
bool strokeTiles(const QPainterPath &path, bool pieces)
{
    constexpr int tileWidth = 5000, tileHeight = 1003;
    const int width = int(kPageWidthPt / 72 * kDpi), height = int(kPageHeightPt / 72 * kDpi);
    qint64 inked = 0;
    for (int top = 0; top < height; top += tileHeight - 3)
        for (int left = 0; left < width; left += tileWidth) {
            QImage canvas(tileWidth, tileHeight, QImage::Format_RGB888);
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            p.translate(-left, -top);
            p.setPen(QPen(Qt::black, kDpi / 72.0));
            p.setBrush(Qt::NoBrush);
            if (pieces)
                StrokeChunks::drawPath(&p, path);
            else
                p.drawPath(path);
            p.end();
            const uchar *row = canvas.constScanLine(int(43.2 * kDpi / 72) - top);
            if (top == 0)
                for (int x = 0; x < tileWidth * 3; x += 3)
                    inked += row[x] == 0;
        }
    return inked > 1000;
}

void tiles(benchmark::State &state, bool pieces)
{
    const QPainterPath path = zigzagPath(int(state.range(0)));
    measured(state, [&] { return strokeTiles(path, pieces); });
}

void BM_ZigzagTilesPieces(benchmark::State &state)
{
    tiles(state, true);
}
BENCHMARK(BM_ZigzagTilesPieces)->Arg(10000)->Arg(20000)->Arg(100000)->Arg(1000000)->Apply(fair);

void BM_ZigzagTilesWhole(benchmark::State &state)
{
    tiles(state, false);
}
BENCHMARK(BM_ZigzagTilesWhole)->Arg(10000)->Arg(20000)->Apply(fair);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RatioReporter reporter({{"zigzag print file, same work (error diffusion, PackBits)", "BM_ZigzagPrint",
                             "BM_GhostscriptZigzagTiffscaledPack"},
                            {"zigzag stroke on the print's tiles, pieces against Qt's whole stroke (same pixels)",
                             "BM_ZigzagTilesPieces", "BM_ZigzagTilesWhole"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
