// Speed of the geometry toolkit beside Qt and Clipper.
//   QT_QPA_PLATFORM=offscreen build/bench/common/utilities/vector/bench_vector
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpainterpathtools.h"
#include "common/utilities/vector/qpolygontools.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>

#include <cmath>
#include <random>

using namespace BezierTools;

namespace {

struct GlyphSet
{
    std::vector<QPainterPath> lines; // one path per line of text
    std::vector<Path> paths;
    std::vector<QList<QPolygonF>> polygons; // flattened at 0.2
    int glyphs = 0;
};

const GlyphSet &glyphSet()
{
    static const GlyphSet set = [] {
        GlyphSet s;
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJKLMNOPQRSTUV");
        for (int line = 0; line < 50; ++line) {
            QPainterPath p;
            p.setFillRule(Qt::WindingFill);
            p.addText(QPointF(0, 20 + line * 15), font, text);
            s.glyphs += text.size();
            s.lines.push_back(p);
            s.paths.push_back(fromPainterPath(p));
            s.polygons.push_back(toPolygons(s.paths.back(), 0.2));
        }
        return s;
    }();
    return set;
}

// The page rectangle cuts through the right part of every line; the circle
// cuts through the middle of the block.
QPainterPath clipShape(int which)
{
    QPainterPath p;
    if (which == 0)
        p.addRect(QRectF(-5, -5, 350, 900));
    else
        p.addEllipse(QPointF(250, 380), 220, 220);
    return p;
}

const PathOperator ops[] = {IntersectAreas, SubtractAreas, Unite};
const char *opNames[] = {"intersect", "subtract", "unite"};

void BM_ToolkitClip(benchmark::State &state)
{
    const GlyphSet &g = glyphSet();
    const Path clip = fromPainterPath(clipShape(int(state.range(1))));
    const PathOperator op = ops[state.range(0)];
    for (auto _ : state)
        for (const Path &p : g.paths)
            benchmark::DoNotOptimize(clipPath(p, clip, op));
    state.SetLabel(std::string(opNames[state.range(0)]) + (state.range(1) ? " circle" : " rect"));
    state.counters["glyphs"] = g.glyphs;
}

void BM_QtClip(benchmark::State &state)
{
    const GlyphSet &g = glyphSet();
    const QPainterPath clip = clipShape(int(state.range(1)));
    for (auto _ : state) {
        for (const QPainterPath &p : g.lines) {
            switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(p.intersected(clip));
                break;
            case 1:
                benchmark::DoNotOptimize(p.subtracted(clip));
                break;
            default:
                benchmark::DoNotOptimize(p.united(clip));
            }
        }
    }
    state.SetLabel(std::string(opNames[state.range(0)]) + (state.range(1) ? " circle" : " rect"));
}

void BM_ClipperClip(benchmark::State &state)
{
    const GlyphSet &g = glyphSet();
    const QList<QPolygonF> clip = toPolygons(fromPainterPath(clipShape(int(state.range(1)))), 0.2);
    for (auto _ : state) {
        for (const QList<QPolygonF> &p : g.polygons) {
            switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(QPolygonTools::intersected(p, clip, 1));
                break;
            case 1:
                benchmark::DoNotOptimize(QPolygonTools::subtracted(p, clip, 1));
                break;
            default:
                benchmark::DoNotOptimize(QPolygonTools::united(p + clip, 1));
            }
        }
    }
    state.SetLabel(std::string(opNames[state.range(0)]) + (state.range(1) ? " circle" : " rect"));
}

void clipArgs(benchmark::internal::Benchmark *b)
{
    for (int op = 0; op < 3; ++op)
        for (int shape = 0; shape < 2; ++shape)
            b->Args({op, shape});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ToolkitClip)->Apply(clipArgs);
BENCHMARK(BM_QtClip)->Apply(clipArgs);
BENCHMARK(BM_ClipperClip)->Apply(clipArgs);

const QPainterPath &cubicPath()
{
    static const QPainterPath path = [] {
        std::mt19937 rng(1);
        std::uniform_real_distribution<double> d(-20, 20);
        QPainterPath p(QPointF(0, 0));
        QPointF cur(0, 0);
        for (int i = 0; i < 100000; ++i) {
            if (i % 50 == 0) {
                cur = QPointF((i / 50 % 40) * 100, (i / 2000) * 100);
                p.moveTo(cur);
            }
            const QPointF end = cur + QPointF(d(rng), d(rng));
            p.cubicTo(cur + QPointF(d(rng), d(rng)), end + QPointF(d(rng), d(rng)), end);
            cur = end;
        }
        return p;
    }();
    return path;
}

void BM_FlattenToolkitFirstPass(benchmark::State &state)
{
    const Path source = fromPainterPath(cubicPath());
    Path fresh;
    for (auto _ : state) {
        state.PauseTiming();
        fresh = source;
        for (auto *list : {&fresh.closedSections, &fresh.openSections})
            for (PathSection &s : *list)
                for (PathSegment *seg : s.segments)
                    seg->update(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(flattenPath(fresh, 0.2, 0));
    }
}

void BM_FlattenToolkitCached(benchmark::State &state)
{
    Path cached = fromPainterPath(cubicPath());
    flattenPath(cached, 0.2, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(flattenPath(cached, 0.2, 0));
    state.counters["points"] = flattenPath(cached, 0.2, 0).size();
}

void BM_FlattenQt(benchmark::State &state)
{
    const QPainterPath &p = cubicPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.toSubpathPolygons());
    int points = 0;
    for (const QPolygonF &poly : p.toSubpathPolygons())
        points += poly.size();
    state.counters["points"] = points;
}

BENCHMARK(BM_FlattenToolkitFirstPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlattenToolkitCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlattenQt)->Unit(benchmark::kMillisecond);

std::vector<QPainterPath> sortingInput()
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> pos(0, 1000);
    std::vector<QPainterPath> paths;
    for (int i = 0; i < 5000; ++i) {
        QPainterPath p;
        const QPointF c(pos(rng), pos(rng));
        p.addRect(QRectF(c, QSizeF(2 + i % 7, 2 + i % 5)));
        paths.push_back(p);
    }
    return paths;
}

void BM_SortOptimized5000(benchmark::State &state)
{
    const std::vector<QPainterPath> paths = sortingInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(QPainterPathTools::sortPathsOptimized(paths, QPointF(0, 0)));
}

void BM_SortInsideOut5000(benchmark::State &state)
{
    const std::vector<QPainterPath> paths = sortingInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(QPainterPathTools::sortPathsInsideOut(paths, QPointF(0, 0)));
}

BENCHMARK(BM_SortOptimized5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInsideOut5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
