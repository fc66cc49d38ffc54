// Growth of the nearest-end travel order of hatch lines (and of cuts with
// their travel optimised): the hatch of a field of shapes, one path of scan
// lines per shape and each pass once more, ordered from the field's corner.
// The field grows the way real work grows, more shapes (1x, 4x, 16x: 160,
// 640, 2560 shapes of 2 passes) and, at 640 shapes, more lines per shape
// (finer spacing, 1x, 4x, 16x). Our order (QPainterPathTools, indexed) runs
// beside the plain quadratic search it replaced, copied here as it was, on
// the same chunks; both give the same order (checked at start-up). Runs are
// repeated and interleaved at random; min and median, wall and CPU time,
// and the peak of the heap each side allocated itself (peak_heap_MB).
//   build/bench/common/utilities/vector/bench_hatchorder
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <unordered_set>

// The heap this process holds, and its peak since the last reset: each side's
// own memory, not that of the chunks prepared for it.
namespace {
std::atomic<long long> g_heap{0};
std::atomic<long long> g_peak{0};
void counted(long long delta)
{
    const long long now = g_heap.fetch_add(delta) + delta;
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}
} // namespace

void *operator new(std::size_t size)
{
    void *p = std::malloc(size + 16);
    if (!p)
        throw std::bad_alloc();
    *static_cast<std::size_t *>(p) = size;
    counted((long long)size);
    return static_cast<char *>(p) + 16;
}
void operator delete(void *p) noexcept
{
    if (!p)
        return;
    char *base = static_cast<char *>(p) - 16;
    counted(-(long long)*reinterpret_cast<std::size_t *>(base));
    std::free(base);
}
void operator delete(void *p, std::size_t) noexcept { operator delete(p); }
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void *p) noexcept { operator delete(p); }
void operator delete[](void *p, std::size_t) noexcept { operator delete(p); }

namespace {

using PT = QPainterPathTools;

QPainterPath polyline(const std::vector<QPointF> &points)
{
    QPainterPath p;
    p.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        p.lineTo(points[i]);
    return p;
}

// `shapes` ellipses on a square field of 25 px cells, hatched at `lineStep`
// px, each pass again.
std::vector<PT::PathChunk> hatchedField(int shapes, int passes, double lineStep)
{
    const int columns = int(std::ceil(std::sqrt(double(shapes))));
    std::vector<PT::PathChunk> once;
    for (int s = 0; s < shapes; ++s) {
        const QRectF box((s % columns) * 25.0, (s / columns) * 25.0, 18, 14);
        QPainterPath outline;
        outline.addEllipse(box);
        std::vector<QPointF> zigzag;
        int k = 0;
        for (double y = box.top() + lineStep / 2; y < box.bottom(); y += lineStep, ++k) {
            const double t = (y - box.center().y()) / (box.height() / 2);
            const double half = box.width() / 2 * std::sqrt(std::max(0.0, 1 - t * t));
            const QPointF left(box.center().x() - half, y), right(box.center().x() + half, y);
            zigzag.push_back(k % 2 ? right : left);
            zigzag.push_back(k % 2 ? left : right);
        }
        once.push_back({outline, polyline(zigzag)});
    }
    std::vector<PT::PathChunk> all;
    for (int p = 0; p < passes; ++p)
        all.insert(all.end(), once.begin(), once.end());
    return all;
}

// The plain search as the suite had it (a level of leaves).
void plainLevel(std::vector<PT::PathSortInfo> &list, QPointF &position)
{
    std::unordered_set<const PT::PathChunk *> placed;
    std::vector<std::pair<QPointF, QPointF>> ends(list.size());
    std::vector<char> usable(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        usable[i] = !list[i].chunk->outline.isEmpty();
        if (usable[i])
            ends[i] = {PT::getPathStart(list[i]), PT::getPathEnd(list[i])};
    }
    for (size_t a = 0; a < list.size(); ++a) {
        if (!usable[a])
            continue;
        if (placed.count(list[a].chunk)) {
            list[a].include = false;
            continue;
        }
        size_t winner = a;
        double bestDistance = std::numeric_limits<double>::infinity();
        PT::Candidate best;
        for (size_t j = a; j < list.size(); ++j) {
            if (!usable[j] || placed.count(list[j].chunk))
                continue;
            PT::Candidate candidate;
            const double dS = PointComparison::distanceSquared(position, ends[j].first);
            const double dE = PointComparison::distanceSquared(position, ends[j].second);
            const double m = std::min(dE, dS);
            if (MathUtil::fuzzyLess(m, candidate.distance)) {
                candidate.reverse = MathUtil::fuzzyLess(dE, dS);
                candidate.distance = m;
            }
            if (MathUtil::fuzzyLess(candidate.distance, bestDistance)) {
                bestDistance = candidate.distance;
                best = candidate;
                winner = j;
            }
        }
        if (best.reverse)
            list[winner].reversed = !list[winner].reversed;
        std::swap(list[winner], list[a]);
        std::swap(ends[winner], ends[a]);
        std::swap(usable[winner], usable[a]);
        placed.insert(list[a].chunk);
        position = PT::getPathEnd(list[a]);
    }
}

std::vector<PT::PathChunk> plainOrder(std::vector<PT::PathChunk> chunks, QPointF start)
{
    std::vector<PT::PathSortInfo> nodes;
    for (PT::PathChunk &c : chunks) {
        PT::PathSortInfo info;
        info.chunk = &c;
        nodes.push_back(info);
    }
    plainLevel(nodes, start);
    return PT::pathInfoTreeToChunkList(nodes);
}

// Arguments: shapes, and hatch line spacing in tenths of a px.
const std::vector<PT::PathChunk> &field(int shapes, int spacing)
{
    static std::map<std::pair<int, int>, std::vector<PT::PathChunk>> made;
    auto &chunks = made[{shapes, spacing}];
    if (chunks.empty())
        chunks = hatchedField(shapes, 2, spacing / 10.0);
    return chunks;
}

template <typename Order>
void run(benchmark::State &state, Order order)
{
    const std::vector<PT::PathChunk> &chunks = field(int(state.range(0)), int(state.range(1)));
    double peak = 0;
    size_t placed = 0;
    for (auto _ : state) {
        const long long base = g_heap.load();
        g_peak.store(base);
        const std::vector<PT::PathChunk> out = order(chunks);
        placed = out.size();
        peak = std::max(peak, double(g_peak.load() - base) / (1024.0 * 1024.0));
        benchmark::DoNotOptimize(out.data());
    }
    if (placed != chunks.size())
        state.SkipWithError("not every chunk was placed");
    state.counters["chunks"] = double(chunks.size());
    state.counters["peak_heap_MB"] = peak;
}

void BM_HatchOrderIndexed(benchmark::State &state)
{
    run(state, [](const std::vector<PT::PathChunk> &c) { return PT::orderChunksOptimized(c, QPointF(0, 0)); });
}

void BM_HatchOrderPlain(benchmark::State &state)
{
    run(state, [](const std::vector<PT::PathChunk> &c) { return plainOrder(c, QPointF(0, 0)); });
}

void sizes(benchmark::internal::Benchmark *b)
{
    // More shapes, lines at 2 px; then more lines in 640 shapes.
    for (int shapes : {160, 640, 2560})
        b->Args({shapes, 20});
    for (int spacing : {8, 2})
        b->Args({640, spacing});
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    addMinimum(b);
}

BENCHMARK(BM_HatchOrderIndexed)->Apply(sizes);
BENCHMARK(BM_HatchOrderPlain)->Apply(sizes);

// Both sides give the same order, or the figures compare nothing.
bool sameOrder()
{
    for (int shapes : {160, 640}) {
        const auto &chunks = field(shapes, 20);
        const auto a = PT::orderChunksOptimized(chunks, QPointF(0, 0));
        const auto b = plainOrder(chunks, QPointF(0, 0));
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].path != b[i].path)
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!sameOrder()) {
        std::fprintf(stderr, "the indexed order differs from the plain one\n");
        return 1;
    }
    RatioReporter reporter({{"hatch order (args: shapes/spacing in 0.1 px)", "BM_HatchOrderIndexed",
                             "BM_HatchOrderPlain"}});
    runBenchmarks(argc, argv, {}, &reporter);
    return 0;
}
