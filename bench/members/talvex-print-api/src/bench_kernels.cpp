// Raster kernels of the print engine: PackBits, ordered and error-diffusing
// dithering over a tile of one engrave process.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "members/talvex-print-api/src/dither/dither_rows.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace {

using namespace talvex;

// A photo-like tile: smooth gradients with noise, opaque.
Pixmap photo_tile(uint32_t w, uint32_t h)
{
    auto p = *Pixmap::create(w, h);
    std::mt19937 rng(7);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const int v = static_cast<int>((x * 255 / w + y * 255 / h) / 2 + rng() % 16) & 0xFF;
            uint8_t* px = p.pixel(x, y);
            px[0] = px[1] = px[2] = static_cast<uint8_t>(v);
            px[3] = 255;
        }
    return p;
}

// Rows as the cursor hands them to PackBits: packed bits of a dithered
// picture (runs and literals mixed).
std::vector<std::vector<uint8_t>> packed_rows(uint32_t w, uint32_t h)
{
    Ditherer d(settings::DitheringType::FloydSteinberg, 100, w);
    auto t = *raster::dither_rows(photo_tile(w, h), 0, d, true);
    std::vector<std::vector<uint8_t>> rows;
    for (uint32_t r = 0; r < t.rows; ++r) {
        std::vector<uint8_t> bits((w + 7) / 8, 0);
        for (uint32_t c = 0; c < w; ++c)
            if (t.pixels[size_t(r) * w + c])
                bits[c / 8] |= static_cast<uint8_t>(0x80u >> (c % 8));
        rows.push_back(std::move(bits));
    }
    return rows;
}

void pack_rows(benchmark::State& state, const std::vector<std::vector<uint8_t>>& rows)
{
    size_t bytes = 0;
    for (auto _ : state)
        for (const auto& r : rows) {
            auto out = pack_bits::compress_row(r);
            benchmark::DoNotOptimize(out.data());
            bytes += r.size();
        }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_PackBits(benchmark::State& state)
{
    pack_rows(state, packed_rows(8192, 64));
}
BENCHMARK(BM_PackBits);

// Line art and text: long runs of set and clear bits.
void BM_PackBitsLineArt(benchmark::State& state)
{
    std::vector<std::vector<uint8_t>> rows;
    std::mt19937 rng(5);
    for (int r = 0; r < 64; ++r) {
        std::vector<uint8_t> row(1024);
        size_t i = 0;
        while (i < row.size()) {
            const size_t len = 1 + rng() % 200;
            const uint8_t v = (rng() % 3 == 0) ? static_cast<uint8_t>(rng()) : (rng() % 2 ? 0xFF : 0x00);
            for (size_t k = 0; k < len && i < row.size(); ++k)
                row[i++] = v;
        }
        rows.push_back(std::move(row));
    }
    pack_rows(state, rows);
}
BENCHMARK(BM_PackBitsLineArt);

void dither_bench(benchmark::State& state, settings::DitheringType type)
{
    const uint32_t w = 4096, h = 256;
    const Pixmap tile = photo_tile(w, h);
    for (auto _ : state) {
        Ditherer d(type, 100, w);
        auto t = raster::dither_rows(tile, 0, d, true);
        benchmark::DoNotOptimize(t->pixels.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * w * h);
    state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * w * h / 1e6,
        benchmark::Counter::kIsRate);
}

void BM_DitherBayer(benchmark::State& s) { dither_bench(s, settings::DitheringType::Bayer); }
void BM_DitherStandard(benchmark::State& s) { dither_bench(s, settings::DitheringType::Standard); }
void BM_DitherFloydSteinberg(benchmark::State& s) { dither_bench(s, settings::DitheringType::FloydSteinberg); }
void BM_DitherJarvis(benchmark::State& s) { dither_bench(s, settings::DitheringType::Jarvis); }
BENCHMARK(BM_DitherBayer);
BENCHMARK(BM_DitherStandard);
BENCHMARK(BM_DitherFloydSteinberg);
BENCHMARK(BM_DitherJarvis);

} // namespace

BENCHMARK_MAIN();
