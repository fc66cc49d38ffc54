// Settings JSON and artwork of square grids through the C interface, as the
// job manager calls it (library opened by path with RTLD_LOCAL).
#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Passed by value in both directions across the C boundary, so the order and width of these fields
// are part of the calling convention.
struct CResult
{
    std::uint8_t *data;
    std::uint64_t len;
    char *error;
};
using Generate = CResult(const char *, std::int32_t);
using Free = bool(CResult);

struct Engine
{
    // Members are initialised in declaration order, and the dlsym calls below read handle, so it
    // has to stay first.
    void *handle = dlopen(TALVEX_SETTINGS_ENGINE_SO, RTLD_NOW | RTLD_LOCAL);
    Generate *settings = reinterpret_cast<Generate *>(dlsym(handle, "settings_generator_alloc_and_generate_c"));
    Generate *artwork = reinterpret_cast<Generate *>(dlsym(handle, "settings_generator_alloc_and_generate_artwork_c"));
    Free *release = reinterpret_cast<Free *>(dlsym(handle, "free_c_api_result"));
};

const Engine &engine()
{
    // Loaded once, on the first call; run() makes that call ahead of its loop, so loading is not
    // timed.
    static Engine e;
    if (!e.settings) {
        std::fprintf(stderr, "settings engine not loadable\n");
        std::abort();
    }
    return e;
}

// A Sorvek vector grid of n x n cells, speed across and power down.
std::string request(int n)
{
    // num_steps counts the steps between cells, hence n - 1: a grid of 10 cells a side asks for 9.
    return R"({"process_type": "vector", "engrave_resolution": 600, "engrave_direction": "down", "vector_grid": false, "laser_type": "co2",
        "vector_speed_half": false, "vector_power_comp": true, "cycles": 1, "vector_sorting": "inside_out", "beziers": true,
        "frequency": 50, "speed": {"axis": "x", "start": 1, "end": 100, "num_steps": )" +
           std::to_string(n - 1) + R"(}, "power": {"axis": "y", "start": 0, "end": 100, "num_steps": )" + std::to_string(n - 1) +
           R"(}, "size_x": 6.35, "size_y": 6.35, "spacing_x": 1.27, "spacing_y": 1.27, "grid_margins": 0})";
}

void run(benchmark::State &state, bool artwork)
{
    const Engine &e = engine();
    const std::string text = request(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CResult r = (artwork ? e.artwork : e.settings)(text.c_str(), 17);
        if (r.error && r.error[0]) {
            // The message belongs to r, so it is reported before r is released. SkipWithError does
            // not leave the loop by itself, hence the break.
            state.SkipWithError(r.error);
            e.release(r);
            break;
        }
        benchmark::DoNotOptimize(r.len);
        // Released inside the loop: the time measured includes freeing the result, and memory does
        // not pile up over the iterations.
        e.release(r);
    }
}

void BM_Settings(benchmark::State &state) { run(state, false); }
void BM_Artwork(benchmark::State &state) { run(state, true); }

// The argument is the side of the grid, so the work grows with its square: 10 gives 100 cells, 101
// gives 10201.
BENCHMARK(BM_Settings)->Arg(10)->Arg(25)->Arg(101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Artwork)->Arg(10)->Arg(25)->Arg(101)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
