// Raster stage of an engrave process end to end (render in tiles and strips,
// dither Floyd-Steinberg, walk and compress the rows) on a 300 × 200 mm
// drawing of shapes and a 2000 × 1500 picture at 600 dpi, beside
// `rsvg-convert -d 600` rendering the same SVG to PNG; and the whole
// generation of that page (processes family, one engrave process at 600 dpi
// with Floyd-Steinberg) through the print engine's C interface beside
// `gs -sDEVICE=ljet4 -r600` turning the same page, made a PDF by
// `rsvg-convert -f pdf` before the timing, into a PCL print file.
#include <cairo.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/print_engine_exports.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace {

using namespace talvex;

cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string base64(const std::string& in)
{
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        out += {a[n >> 18], a[(n >> 12) & 63], a[(n >> 6) & 63], a[n & 63]};
    }
    if (i + 1 == in.size()) {
        const uint32_t n = uint8_t(in[i]) << 16;
        out += {a[n >> 18], a[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += {a[n >> 18], a[(n >> 12) & 63], a[(n >> 6) & 63], '='};
    }
    return out;
}

// The drawing: a photo-like picture and a few hundred shapes.
const std::string& artwork()
{
    static const std::string svg = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2000, 1500);
        unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < 1500; ++y)
            for (int x = 0; x < 2000; ++x) {
                uint32_t* p = reinterpret_cast<uint32_t*>(d + y * stride) + x;
                const uint32_t v = (x * 255 / 2000 + y * 255 / 1500) / 2;
                *p = (v << 16) | (((x ^ y) & 0xFF) << 8) | (255 - v);
            }
        cairo_surface_mark_dirty(s);
        std::string png;
        cairo_surface_write_to_png_stream(s, append_png, &png);
        cairo_surface_destroy(s);
        std::string body = "<image x=\"10\" y=\"10\" width=\"150\" height=\"112.5\" preserveAspectRatio=\"none\" "
                           "href=\"data:image/png;base64," + base64(png) + "\"/>";
        std::mt19937 rng(3);
        for (int i = 0; i < 300; ++i) {
            const int x = 160 + rng() % 130, y = 10 + rng() % 180, r = 2 + rng() % 10;
            body += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"" + std::to_string(r)
                + "\" fill=\"#" + (i % 2 ? std::string("333") : std::string("888")) + "\" stroke=\"#000\" stroke-width=\"0.3\"/>";
        }
        body += "<path d=\"M10 130 C 60 200 100 100 150 190 S 250 120 290 190\" stroke=\"#000\" stroke-width=\"2\" fill=\"none\"/>";
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300mm\" height=\"200mm\" viewBox=\"0 0 300 200\">" + body + "</svg>";
    }();
    return svg;
}

void BM_EngraveRasterStage(benchmark::State& state)
{
    static const FontFileList kNone;
    auto prepared = svg_prep::prepare_svg(0, artwork(), settings::SvgOrigin{}, kNone, {});
    auto drawing = svg_prep::load_all_graphics(*prepared);
    if (!drawing) {
        state.SkipWithError(drawing.error().c_str());
        return;
    }
    const std::vector<engrave_ops::PreparedOperation> ops;
    size_t rows = 0, bytes = 0;
    for (auto _ : state) {
        auto plan = raster::rasterize_process_graphics(600, true, ops, settings::DitheringType::FloydSteinberg, 100,
            *drawing, 33554432u);
        uint8_t toggle = 1;
        raster::EngraveParameters p{&ops, 600, true, false, false};
        for (const auto& t : plan.tiles) {
            raster::TileRenderRequest req{t.width, t.height, t.x, t.y, t.view_box, false};
            auto cursor = raster::render_and_dither_engrave(req, *drawing, false, *plan.ditherer, plan.origin_px_x,
                plan.origin_px_y, toggle, p);
            while (true) {
                auto step = raster::next_engrave_row(*cursor);
                if (std::holds_alternative<raster::RowsFinished>(step))
                    break;
                if (auto* row = std::get_if<raster::EngraveRow>(&step)) {
                    ++rows;
                    bytes += row->data.size();
                }
            }
        }
    }
    state.counters["rows"] = double(rows) / state.iterations();
    state.counters["packed_MB"] = double(bytes) / state.iterations() / 1e6;
}
BENCHMARK(BM_EngraveRasterStage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RsvgConvert600(benchmark::State& state)
{
    const std::string path = "/tmp/talvex-bench-artwork.svg";
    std::ofstream(path) << artwork();
    const std::string cmd = "rsvg-convert -d 600 -p 600 -f png " + path + " > /dev/null";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("rsvg-convert failed");
            return;
        }
}
BENCHMARK(BM_RsvgConvert600)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The print engine bound as a program binds it: by path, with RTLD_LOCAL.
struct PrintEngine {
    void* handle = dlopen(TALVEX_PRINT_ENGINE_SO, RTLD_NOW | RTLD_LOCAL);
    template <class F>
    F* fn(const char* name) const
    {
        return handle ? reinterpret_cast<F*>(dlsym(handle, name)) : nullptr;
    }
    decltype(&prn_gen_new) gen_new = fn<std::remove_pointer_t<decltype(&prn_gen_new)>>("prn_gen_new");
    decltype(&prn_gen_run_until_complete) run = fn<std::remove_pointer_t<decltype(&prn_gen_run_until_complete)>>("prn_gen_run_until_complete");
    decltype(&free_prn_gen) free_gen = fn<std::remove_pointer_t<decltype(&free_prn_gen)>>("free_prn_gen");
    decltype(&free_c_api_result) free_result = fn<std::remove_pointer_t<decltype(&free_c_api_result)>>("free_c_api_result");
};

const char* kEngraveSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":600,
 "engrave_direction":"down","dithering":"floyd_steinberg","operations":[],"precision_sync":false,"unidirectional":true,
 "speed":50,"power":80,"laser_type":"co2"}]})";

void BM_PrintFileEndToEnd(benchmark::State& state)
{
    static const PrintEngine engine;
    if (!engine.gen_new || !engine.run) {
        state.SkipWithError("print engine not loaded");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        PrnGenHandle* g = engine.gen_new(kEngraveSettings, artwork().c_str(), 4);
        CApiResult r = engine.run(g);
        if (r.error && *r.error) {
            state.SkipWithError(r.error);
            engine.free_result(r);
            engine.free_gen(g);
            return;
        }
        bytes = r.len;
        engine.free_result(r);
        engine.free_gen(g);
    }
    struct rusage use {};
    getrusage(RUSAGE_SELF, &use);
    state.counters["print_file_MB"] = double(bytes) / 1e6;
    state.counters["peak_rss_MB"] = double(use.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PrintFileEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_GhostscriptLjet4(benchmark::State& state)
{
    const std::string svg = "/tmp/talvex-bench-artwork-gs.svg", pdf = "/tmp/talvex-bench-artwork.pdf",
                      out = "/tmp/talvex-bench-artwork.pcl";
    std::ofstream(svg) << artwork();
    if (std::system(("rsvg-convert -f pdf -o " + pdf + " " + svg).c_str()) != 0) {
        state.SkipWithError("rsvg-convert -f pdf failed");
        return;
    }
    const std::string cmd = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ljet4 -r600 -dNumRenderingThreads=8 -sOutputFile=" + out
        + " " + pdf;
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("gs failed");
            return;
        }
    std::ifstream f(out, std::ios::binary | std::ios::ate);
    state.counters["print_file_MB"] = double(f.tellg()) / 1e6;
}
BENCHMARK(BM_GhostscriptLjet4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
