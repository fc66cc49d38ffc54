// Growth of the filled areas' tracing for hatching: the corners of a raster
// of a field of discs (what the hatch process's rasterising gives), chained
// into closed pixel-edge polygons. The field grows the way real work grows:
// more discs (1x, 4x, 16x: 400, 1,600, 6,400 discs of radius 12 px). Min and
// median of repeated runs, wall and CPU time.
//   QT_QPA_PLATFORM=offscreen build/bench/common/printing/bench_hatchareas
#include "common/printing/workers/hatchpathsworker.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <map>

namespace {

// The corners of `discs` discs on a square field of 30 px cells.
const std::vector<HatchVertex> &cornersOf(int discs)
{
    static std::map<int, std::vector<HatchVertex>> made;
    std::vector<HatchVertex> &corners = made[discs];
    if (!corners.empty())
        return corners;
    const int columns = int(std::lround(std::sqrt(double(discs))));
    const int size = columns * 30;
    std::vector<unsigned char> previous;
    std::vector<unsigned char> current(static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x % 30 - 14.5, dy = y % 30 - 14.5;
            current[size_t(x)] = dx * dx + dy * dy <= 144 ? 1 : 0;
        }
        HatchPathsWorker::scanRows(previous, current, y, 0, corners);
        previous = current;
    }
    HatchPathsWorker::scanRows(previous, {}, size, 0, corners);
    return corners;
}

void BM_HatchAreaTrace(benchmark::State &state)
{
    const std::vector<HatchVertex> &corners = cornersOf(int(state.range(0)));
    DataWorker *none = nullptr;
    HatchPathsWorker worker(none, 0, nullptr);
    size_t sections = 0;
    for (auto _ : state) {
        const BezierTools::Path area = worker.getPathFromVertices(corners);
        sections = area.closedSections.size();
        benchmark::DoNotOptimize(sections);
    }
    if (sections != size_t(state.range(0)))
        state.SkipWithError("not one polygon per disc");
    state.counters["corners"] = double(corners.size());
}
BENCHMARK(BM_HatchAreaTrace)
    ->Arg(400)
    ->Arg(1600)
    ->Arg(6400)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Apply(addMinimum);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    runBenchmarks(argc, argv);
    return 0;
}
