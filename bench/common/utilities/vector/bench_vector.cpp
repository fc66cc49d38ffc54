// Speed of the geometry toolkit beside Qt and Clipper, each doing the same
// work in this process:
// - clip: our clipPath on Bezier paths, QPainterPath's boolean operations on
//   the same outlines, and Clipper on polygons that our flattening gives at
//   the same tolerance (0.2), the flattening of both operands timed with it;
//   and Clipper again on polygons of as many points as Qt's flattening gives
//   (curves flattened by tolerance alone, at the tolerance that matches Qt's
//   point count, found at start-up);
// - growth: one path holding 16, 64 or 256 lines of text (1x, 4x, 16x) cut
//   by an ellipse that covers the same share of the block;
// - open lines: zigzag polylines cut by a rectangle over their middle, ours
//   against Clipper's open paths on the same points;
// - flattening: a first pass over 100k cubics (no cached points) beside
//   QPainterPath::toSubpathPolygons, which gives about as many points.
// Runs are repeated and interleaved at random (unless the command line says
// otherwise); min and median are reported, and for every clip row the ratios
// ours : QPainterPath and ours : Clipper (all sides on one thread: wall time).
//   QT_QPA_PLATFORM=offscreen build/bench/common/utilities/vector/bench_vector
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpainterpathtools.h"
#include "common/utilities/vector/qpolygontools.h"

#include "bench/support/benchmarkmain.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

using namespace BezierTools;

namespace {

constexpr double flatness = 0.2;

QPainterPath textLines(int first, int count, int *glyphs = nullptr)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJKLMNOPQRSTUV");
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (int line = first; line < first + count; ++line) {
        p.addText(QPointF(0, 20 + line * 15), font, text);
        if (glyphs)
            *glyphs += text.size();
    }
    return p;
}

// 3,850 glyphs as fifty paths of one line each.
struct GlyphSet
{
    std::vector<QPainterPath> lines;
    std::vector<Path> paths;
    int glyphs = 0;
};

const GlyphSet &glyphSet()
{
    static const GlyphSet set = [] {
        GlyphSet s;
        for (int line = 0; line < 50; ++line) {
            s.lines.push_back(textLines(line, 1, &s.glyphs));
            s.paths.push_back(fromPainterPath(s.lines.back()));
        }
        return s;
    }();
    return set;
}

// The page rectangle cuts through the right part of every line; the circle
// cuts through the middle of the block; the whole page holds every line, as
// the page clip of a printed-in page holds what is drawn on it.
QPainterPath clipShape(int which)
{
    QPainterPath p;
    if (which == 0)
        p.addRect(QRectF(-5, -5, 350, 900));
    else if (which == 1)
        p.addEllipse(QPointF(250, 380), 220, 220);
    else
        p.addRect(QRectF(-5, -5, 800, 900));
    return p;
}

// ClipperQtDensity: Clipper on polygons with as many points as Qt's own
// flattening of the same outlines (flattened by tolerance alone, at the
// tolerance qtDensityFlatness() finds).
enum Side { Ours, Qt, Clipper, ClipperQtDensity };
const PathOperator ops[] = {IntersectAreas, SubtractAreas, Unite};
const char *opNames[] = {"intersect", "subtract", "unite"};

QList<QPolygonF> flattened(const Path &p) { return toPolygons(p, flatness); }

// Polygons of a path flattened by tolerance alone (toPolygons also splits
// every curve into at least ten pieces).
QList<QPolygonF> flattenedAdaptive(const Path &path, double tolerance)
{
    QList<QPolygonF> out;
    for (const PathSection &s : path.closedSections)
        out.append(QPolygonTools::closedPolygon(QPolygonF(s.toPoints(tolerance, true, 0))));
    for (const PathSection &s : path.openSections)
        out.append(QPolygonF(s.toPoints(tolerance, true, 0)));
    return out;
}

int pointCount(const QList<QPolygonF> &polygons)
{
    int n = 0;
    for (const QPolygonF &p : polygons)
        n += p.size();
    return n;
}

// The flattening tolerance at which our flattening gives the glyph lines and
// the clip shapes as many points as QPainterPath's (found by bisection).
double qtDensityFlatness()
{
    static const double tolerance = [] {
        const GlyphSet &g = glyphSet();
        int qtPoints = 0;
        std::vector<Path> all = g.paths;
        for (const QPainterPath &p : g.lines)
            qtPoints += pointCount(p.toSubpathPolygons());
        for (int shape = 0; shape < 2; ++shape) {
            qtPoints += pointCount(clipShape(shape).toSubpathPolygons());
            all.push_back(fromPainterPath(clipShape(shape)));
        }
        auto ours = [&](double t) {
            int n = 0;
            for (const Path &p : all)
                n += pointCount(flattenedAdaptive(Path(p), t));
            return n;
        };
        double lo = 1e-4, hi = 50;
        for (int i = 0; i < 40; ++i) {
            const double mid = std::sqrt(lo * hi);
            (ours(mid) > qtPoints ? lo : hi) = mid;
        }
        return hi;
    }();
    return tolerance;
}

// One operation of one side; the inputs are prepared outside the timed region.
struct Operands
{
    QPainterPath qa, qb;
    Path a, b;
};

void runOnce(Side side, int op, const Operands &o)
{
    switch (side) {
    case Ours:
        benchmark::DoNotOptimize(clipPath(o.a, o.b, ops[op]));
        break;
    case Qt:
        if (op == 0)
            benchmark::DoNotOptimize(o.qa.intersected(o.qb));
        else if (op == 1)
            benchmark::DoNotOptimize(o.qa.subtracted(o.qb));
        else
            benchmark::DoNotOptimize(o.qa.united(o.qb));
        break;
    case Clipper:
    case ClipperQtDensity: {
        // Fresh copies, so that no flattening is taken from a cache.
        const QList<QPolygonF> pa = side == Clipper ? flattened(Path(o.a)) : flattenedAdaptive(Path(o.a), qtDensityFlatness());
        const QList<QPolygonF> pb = side == Clipper ? flattened(Path(o.b)) : flattenedAdaptive(Path(o.b), qtDensityFlatness());
        if (op == 0)
            benchmark::DoNotOptimize(QPolygonTools::intersected(pa, pb, 1));
        else if (op == 1)
            benchmark::DoNotOptimize(QPolygonTools::subtracted(pa, pb, 1));
        else
            benchmark::DoNotOptimize(QPolygonTools::united(pa + pb, 1));
        break;
    }
    }
}

const char *sideNames[] = {"ours", "QPainterPath", "Clipper", "Clipper at Qt's density"};

// Fifty one-line paths against the page rectangle, the circle or the whole page.
void BM_Clip(benchmark::State &state)
{
    const Side side = Side(state.range(0));
    const int op = int(state.range(1)), shape = int(state.range(2));
    const GlyphSet &g = glyphSet();
    std::vector<Operands> operands;
    for (size_t i = 0; i < g.lines.size(); ++i)
        operands.push_back({g.lines[i], clipShape(shape), g.paths[i], fromPainterPath(clipShape(shape))});
    // The points each side's operands come to.
    int points = 0;
    for (const Operands &o : operands)
        points += side == Qt ? pointCount(o.qa.toSubpathPolygons()) + pointCount(o.qb.toSubpathPolygons())
              : side == ClipperQtDensity ? pointCount(flattenedAdaptive(Path(o.a), qtDensityFlatness()))
                                              + pointCount(flattenedAdaptive(Path(o.b), qtDensityFlatness()))
                                        : pointCount(flattened(Path(o.a))) + pointCount(flattened(Path(o.b)));
    state.counters["points"] = points;
    if (side == ClipperQtDensity)
        state.counters["tolerance"] = qtDensityFlatness();
    for (auto _ : state)
        for (const Operands &o : operands)
            runOnce(side, op, o);
    state.SetLabel(std::string(sideNames[side]) + " " + opNames[op] + (shape == 2 ? " page" : shape ? " circle" : " rect"));
    state.counters["glyphs"] = g.glyphs;
}

// One path of many lines cut by an ellipse over the middle of the block.
void BM_ClipGrowth(benchmark::State &state)
{
    const Side side = Side(state.range(0));
    const int op = int(state.range(1)), lines = int(state.range(2));
    static std::map<int, Operands> made;
    if (!made.count(lines)) {
        Operands o;
        o.qa = textLines(0, lines);
        o.qb.addEllipse(QPointF(250, 20 + lines * 7.5), 220, lines * 7.5 * 0.9);
        o.a = fromPainterPath(o.qa);
        o.b = fromPainterPath(o.qb);
        made[lines] = o;
    }
    const Operands &o = made[lines];
    for (auto _ : state)
        runOnce(side, op, o);
    state.SetLabel(std::string(sideNames[side]) + " " + opNames[op] + " " + std::to_string(lines) + " lines");
}

// Open lines cut by an upright rectangle, as a hatch or the outlines of a
// drawing cut by a page clip that crosses them: `lines` zigzag polylines of
// eight points across a block, the rectangle over its middle third. Ours
// (the outlines' cut, clipPath with Intersect) against Clipper on the same
// points, the lines as open paths (its results on a 0.01 grid).
Path zigzagLines(int lines)
{
    QPainterPath p;
    for (int i = 0; i < lines; ++i) {
        const double y = i * 0.37, x = (i * 7) % 23;
        p.moveTo(x, y);
        for (int k = 1; k < 8; ++k)
            p.lineTo(x + k * 40.0, y + ((k % 2) ? 3.1 : 0) + k * 0.6);
    }
    return fromPainterPath(p);
}

QRectF zigzagClip(int lines) { return QRectF(100, -5, 110, lines * 0.37 + 20); }

void BM_ClipOpenLines(benchmark::State &state)
{
    const int side = int(state.range(0)), lines = int(state.range(1));
    const Path a = zigzagLines(lines);
    QPainterPath rectangle;
    rectangle.addRect(zigzagClip(lines));
    const Path b = fromPainterPath(rectangle);
    size_t pieces = 0;
    if (side == 0) {
        for (auto _ : state) {
            Path cut = clipPath(a, b, Intersect);
            pieces = cut.openSections.size();
            benchmark::DoNotOptimize(cut);
        }
    } else {
        const QList<QPolygonF> polylines = toPolygons(a, flatness);
        const QList<QPolygonF> clip = {rectangle.toFillPolygon()};
        for (auto _ : state) {
            ClipperLib::Paths subject, clipper;
            QPolygonTools::toClipperPolygons(polylines, subject);
            QPolygonTools::toClipperPolygons(clip, clipper);
            ClipperLib::Clipper c;
            c.AddPaths(subject, ClipperLib::ptSubject, false);
            c.AddPaths(clipper, ClipperLib::ptClip, true);
            ClipperLib::PolyTree tree;
            c.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            ClipperLib::Paths open;
            ClipperLib::OpenPathsFromPolyTree(tree, open);
            QList<QPolygonF> out;
            QPolygonTools::fromClipperPolygons(open, out);
            pieces = size_t(out.size());
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["pieces"] = double(pieces);
    state.SetLabel(std::string(side == 0 ? "ours" : "Clipper") + " " + std::to_string(lines) + " open lines");
}

double minimum(const std::vector<double> &v)
{
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

void repeated(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", minimum);
}

void clipArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"side", "op", "shape"});
    for (int op = 0; op < 3; ++op)
        for (int shape = 0; shape < 3; ++shape)
            for (int side = 0; side < 4; ++side)
                b->Args({side, op, shape});
    repeated(b);
}

void growthArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"side", "op", "lines"});
    for (int op = 0; op < 2; ++op)
        for (int lines : {16, 64, 256})
            for (int side = 0; side < 2; ++side)
                b->Args({side, op, lines});
    repeated(b);
}

void openLineArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"side", "lines"});
    for (int lines : {250, 1000, 4000})
        for (int side = 0; side < 2; ++side)
            b->Args({side, lines});
    repeated(b);
}

BENCHMARK(BM_Clip)->Apply(clipArgs);
BENCHMARK(BM_ClipOpenLines)->Apply(openLineArgs);
BENCHMARK(BM_ClipGrowth)->Apply(growthArgs);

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

BENCHMARK(BM_FlattenToolkitFirstPass)->Apply(repeated);
BENCHMARK(BM_FlattenToolkitCached)->Apply(repeated);
BENCHMARK(BM_FlattenQt)->Apply(repeated);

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

BENCHMARK(BM_SortOptimized5000)->Apply(repeated);
BENCHMARK(BM_SortInsideOut5000)->Apply(repeated);

// The console report, then a table of the clip rows: min and median of each
// side per operation and input, and ours against QPainterPath and Clipper.
class ClipRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string &function = run.run_name.function_name;
            if (run.run_type != Run::RT_Aggregate || run.error_occurred
                || (function != "BM_Clip" && function != "BM_ClipGrowth"))
                continue;
            // The arguments are "side:N/op:N/shape:N" or "side:N/op:N/lines:N".
            const std::string &args = run.run_name.args;
            const size_t slash = args.find('/');
            if (args.rfind("side:", 0) != 0 || slash == std::string::npos)
                continue;
            const int side = std::atoi(args.c_str() + 5);
            if (side < 0 || side > ClipperQtDensity)
                continue;
            Row &row = m_rows[function + "/" + args.substr(slash + 1)];
            if (run.aggregate_name == "median")
                row.median[side] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "min")
                row.min[side] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_rows.empty())
            return;
        double load[3] = {0, 0, 0};
        if (getloadavg(load, 3) == 3)
            std::printf("\nload average at the end: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
        std::printf("\nclip, wall time (ms), min/median   %-30s %19s %19s %19s %15s %15s\n", "", "ours",
                    "QPainterPath", "Clipper", "ours:Qt", "ours:Clipper");
        for (const auto &[name, row] : m_rows) {
            std::printf("  %-62s", name.c_str());
            for (int side : {int(Ours), int(Qt), int(Clipper)})
                std::printf(" %8.3f/%8.3f", row.min[side], row.median[side]);
            for (int side : {int(Qt), int(Clipper)})
                std::printf("   %5.2f/%5.2f", ratio(row.min[Ours], row.min[side]),
                            ratio(row.median[Ours], row.median[side]));
            std::printf("\n");
        }
    }

private:
    struct Row
    {
        double min[4] = {0, 0, 0, 0}, median[4] = {0, 0, 0, 0};
    };

    static double ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

    std::map<std::string, Row> m_rows;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ClipRatioReporter reporter;
    runBenchmarks(argc, argv, {}, &reporter);
    return 0;
}
