// Raster kernels of the print engine: PackBits, ordered and error-diffusing
// dithering over a tile of one engrave process. PackBits runs beside
// libtiff's PackBits coder on the same rows (each row coded on its own, as a
// TIFF strip of one-row scan lines is), in this process, so that the ratio
// holds from one machine to the next.
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include "members/talvex-print-api/src/dither/dither_rows.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace {

using namespace talvex;

// A photo-like tile: smooth gradients with noise, opaque.
Pixmap photo_tile(uint32_t w, uint32_t h)
{
    auto p = *Pixmap::create(w, h);
    // A fixed seed gives the same tile on each run, so results stay comparable.
    std::mt19937 rng(7);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            // Each gradient reaches at most 254 and the noise adds up to 15, so the sum can pass
            // 255 and the mask wraps it: 252 + 15 = 267 becomes 11. A few bright pixels near the
            // bottom right corner thus turn dark.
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
        // Rounded up to whole bytes; unused bits at the end of the last byte stay clear.
        std::vector<uint8_t> bits((w + 7) / 8, 0);
        // The leftmost pixel goes into the highest bit: column 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (uint32_t c = 0; c < w; ++c)
            if (t.pixels[size_t(r) * w + c])
                bits[c / 8] |= static_cast<uint8_t>(0x80u >> (c % 8));
        rows.push_back(std::move(bits));
    }
    return rows;
}

// Both sums run over all iterations, so the byte total needs no multiplication by the iteration
// count, and the ratio is the same however many iterations run. A ratio below 1 means that the
// rows shrank.
void pack_rows(benchmark::State& state, const std::vector<std::vector<uint8_t>>& rows)
{
    size_t bytes = 0, packed = 0;
    for (auto _ : state)
        for (const auto& r : rows) {
            auto out = pack_bits::compress_row(r);
            benchmark::DoNotOptimize(out.data());
            bytes += r.size();
            packed += out.size();
        }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["ratio"] = bytes ? double(packed) / double(bytes) : 0;
}

// An in-memory TIFF for libtiff to write into.
struct MemoryTiff {
    // The functions below are static because libtiff takes plain function pointers; it hands the
    // object back to them as the handle.
    std::vector<uint8_t> data;
    toff_t pos = 0;

    static tmsize_t read(thandle_t, void*, tmsize_t) { return 0; }
    static tmsize_t write(thandle_t h, void* buf, tmsize_t n)
    {
        auto* m = static_cast<MemoryTiff*>(h);
        // Grows only when the write passes the end, so libtiff can seek back and overwrite earlier
        // bytes, such as the directory offset in the header, without changing the size. A gap left
        // by a seek past the end is filled with zeros.
        if (m->pos + static_cast<toff_t>(n) > m->data.size())
            m->data.resize(m->pos + static_cast<size_t>(n));
        std::memcpy(m->data.data() + m->pos, buf, static_cast<size_t>(n));
        m->pos += static_cast<toff_t>(n);
        return n;
    }
    static toff_t seek(thandle_t h, toff_t off, int whence)
    {
        auto* m = static_cast<MemoryTiff*>(h);
        // Any whence other than SEEK_SET and SEEK_CUR counts from the end. Moving the position
        // never resizes the data; only write does.
        m->pos = whence == SEEK_SET ? off : whence == SEEK_CUR ? m->pos + off : m->data.size() + off;
        return m->pos;
    }
    // Nothing to release: the object lives on the caller's stack and outlasts TIFFClose.
    static int close(thandle_t) { return 0; }
    static toff_t size(thandle_t h) { return static_cast<MemoryTiff*>(h)->data.size(); }
    // Returning 0 tells libtiff that the file can't be memory mapped.
    static int map(thandle_t, void**, toff_t*) { return 0; }
    static void unmap(thandle_t, void*, toff_t) {}
};

// libtiff coding the same rows, one scan line at a time, with PackBits.
void tiff_pack_rows(benchmark::State& state, const std::vector<std::vector<uint8_t>>& rows)
{
    // Needs at least one row, and all rows as long as the first: 1024 bytes make an image 8192
    // pixels wide.
    const uint32_t width_bits = static_cast<uint32_t>(rows.front().size() * 8);
    size_t bytes = 0, packed = 0;
    for (auto _ : state) {
        MemoryTiff m;
        // Reserves the uncompressed size, 64 * 1024 = 65536 bytes for the rows used here, so that
        // growth of the buffer weighs little in the timing.
        m.data.reserve(rows.size() * rows.front().size());
        TIFF* t = TIFFClientOpen("bench", "w", &m, MemoryTiff::read, MemoryTiff::write, MemoryTiff::seek,
            MemoryTiff::close, MemoryTiff::size, MemoryTiff::map, MemoryTiff::unmap);
        if (!t) {
            state.SkipWithError("TIFFClientOpen failed");
            return;
        }
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width_bits);
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows.size()));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
        // All rows share one strip, so the strip bookkeeping is paid once per image and not once
        // per row.
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(rows.size()));
        std::vector<uint8_t> line;
        for (uint32_t r = 0; r < rows.size(); ++r) {
            // Copied because TIFFWriteScanline takes a non-const buffer and may alter it, while
            // the rows are shared by all iterations. Declaring `line` outside the loop lets its
            // storage be reused.
            line = rows[r];
            TIFFWriteScanline(t, line.data(), r, 0);
            bytes += rows[r].size();
        }
        // Flushes the strip still held in libtiff's buffer and writes the directory; the size read
        // next would otherwise lack coded data.
        TIFFWriteDirectory(t);
        packed += m.data.size(); // with the few bytes of the TIFF header and directory
        TIFFClose(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["ratio"] = bytes ? double(packed) / double(bytes) : 0;
}

const std::vector<std::vector<uint8_t>>& photo_rows()
{
    // Built on first use and then shared, so both coders get identical rows. The call is evaluated
    // as an argument, before the timed loop.
    static const auto rows = packed_rows(8192, 64);
    return rows;
}

// Line art and text: long runs of set and clear bits.
const std::vector<std::vector<uint8_t>>& line_art_rows()
{
    static const auto rows = [] {
        std::vector<std::vector<uint8_t>> out;
        std::mt19937 rng(5);
        for (int r = 0; r < 64; ++r) {
            std::vector<uint8_t> row(1024);
            size_t i = 0;
            while (i < row.size()) {
                const size_t len = 1 + rng() % 200;
                // One run in three repeats a random byte; the others are split evenly between 0xFF
                // and 0x00. Even random values come as runs of 1 to 200 bytes, the last one cut at
                // the row's end.
                const uint8_t v = (rng() % 3 == 0) ? static_cast<uint8_t>(rng()) : (rng() % 2 ? 0xFF : 0x00);
                for (size_t k = 0; k < len && i < row.size(); ++k)
                    row[i++] = v;
            }
            out.push_back(std::move(row));
        }
        return out;
    }();
    return rows;
}

void BM_PackBits(benchmark::State& state)
{
    pack_rows(state, photo_rows());
}
void BM_PackBitsLibtiff(benchmark::State& state)
{
    tiff_pack_rows(state, photo_rows());
}
void BM_PackBitsLineArt(benchmark::State& state)
{
    pack_rows(state, line_art_rows());
}
void BM_PackBitsLineArtLibtiff(benchmark::State& state)
{
    tiff_pack_rows(state, line_art_rows());
}
BENCHMARK(BM_PackBits)->Repetitions(5)->Apply(addMinimum);
BENCHMARK(BM_PackBitsLibtiff)->Repetitions(5)->Apply(addMinimum);
BENCHMARK(BM_PackBitsLineArt)->Repetitions(5)->Apply(addMinimum);
BENCHMARK(BM_PackBitsLineArtLibtiff)->Repetitions(5)->Apply(addMinimum);

void dither_bench(benchmark::State& state, settings::DitheringType type)
{
    const uint32_t w = 4096, h = 256;
    const Pixmap tile = photo_tile(w, h);
    for (auto _ : state) {
        // A new ditherer per pass starts each one from the same state; its construction is part of
        // the measured time.
        Ditherer d(type, 100, w);
        auto t = raster::dither_rows(tile, 0, d, true);
        benchmark::DoNotOptimize(t->pixels.data());
    }
    // The cast comes first so that the product is computed in 64 bits: one pass is 4096 * 256 =
    // 1048576 pixels, and 4096 passes would already overflow 32 bits.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * w * h);
    // kIsRate divides the value by the elapsed seconds, so 100 passes in one second show as about
    // 104.9.
    state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * w * h / 1e6,
        benchmark::Counter::kIsRate);
}

void BM_DitherBayer(benchmark::State& s) { dither_bench(s, settings::DitheringType::Bayer); }
void BM_DitherStandard(benchmark::State& s) { dither_bench(s, settings::DitheringType::Standard); }
void BM_DitherFloydSteinberg(benchmark::State& s) { dither_bench(s, settings::DitheringType::FloydSteinberg); }
void BM_DitherJarvis(benchmark::State& s) { dither_bench(s, settings::DitheringType::Jarvis); }
BENCHMARK(BM_DitherBayer)->Repetitions(5)->Apply(addMinimum);
BENCHMARK(BM_DitherStandard)->Repetitions(5)->Apply(addMinimum);
BENCHMARK(BM_DitherFloydSteinberg)->Repetitions(5)->Apply(addMinimum);
BENCHMARK(BM_DitherJarvis)->Repetitions(5)->Apply(addMinimum);

} // namespace

int main(int argc, char** argv)
{
    // No default flags are needed for repetitions, as each benchmark above sets its own five.
    runBenchmarks(argc, argv);
}
