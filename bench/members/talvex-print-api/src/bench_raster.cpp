// An engrave page of a real photograph and text at 600 dpi, Floyd-Steinberg,
// at 1x, 4x and 16x the page area, all in this process:
// - the whole print file through the print engine's C interface, beside
//   Ghostscript through libgs turning the same page (as PDF) into a
//   comparable file: `tiffscaled` with PackBits (error diffusion and PackBits,
//   the same work) and `ljet4` (a PCL printer's halftone, less work);
// - the raster stage alone (the page rendered to pixels tile by tile), ours
//   on all threads and on one, beside librsvg rendering the same tiles.
// The engine renders on up to 8 threads and Ghostscript and librsvg on one:
// CPU time is reported beside wall time. Peak memory of each side is measured
// in a process of its own (`peak_MiB`, and `start_MiB` once the input is
// ready), so that the sides do not share a high-water mark.
//
// The photograph is Debian's python3-skimage "coffee.png" (or the PNG named
// by TALVEX_BENCH_PHOTO).
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <ghostscript/gdevdsp.h>
#include <ghostscript/iapi.h>
#include <ghostscript/ierrors.h>
#include <librsvg/rsvg.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ghostscriptrun.h"
#include "bench/support/ratioreporter.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/print_engine_exports.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace {

using namespace talvex;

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

std::string photo_png()
{
    const char* given = std::getenv("TALVEX_BENCH_PHOTO");
    const std::string path = given ? given : "/usr/lib/python3/dist-packages/skimage/data/coffee.png";
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The page at `scale` times its 300 × 200 mm in each direction: the photo
// over most of it, a column of text beside it.
std::string page_svg(int scale)
{
    const std::string png = photo_png();
    if (png.empty())
        return {};
    std::string body = "<image x=\"10\" y=\"10\" width=\"210\" height=\"140\" preserveAspectRatio=\"none\" "
                       "href=\"data:image/png;base64," + base64(png) + "\"/>";
    for (int line = 0; line < 24; ++line)
        body += "<text x=\"225\" y=\"" + std::to_string(16 + line * 7) + "\" font-family=\"DejaVu Sans\" font-size=\"5\">"
            "Line " + std::to_string(line + 1) + ": engraved oak</text>";
    body += "<text x=\"10\" y=\"175\" font-family=\"DejaVu Serif\" font-size=\"16\">Fresh coffee, roasted daily</text>";
    const std::string w = std::to_string(300 * scale), h = std::to_string(200 * scale);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "mm\" height=\"" + h
        + "mm\" viewBox=\"0 0 300 200\">" + body + "</svg>";
}

const std::string& page(int scale)
{
    static std::map<int, std::string> pages;
    auto it = pages.find(scale);
    if (it == pages.end())
        it = pages.emplace(scale, page_svg(scale)).first;
    return it->second;
}

// The same page as PDF, made by librsvg and cairo before any timing.
std::string page_pdf(int scale)
{
    const std::string path = "/tmp/talvex-bench-raster-" + std::to_string(getpid()) + "-" + std::to_string(scale) + ".pdf";
    const std::string& svg = page(scale);
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!h) {
        g_clear_error(&error);
        return {};
    }
    const double w_pt = 300.0 * scale / 25.4 * 72, h_pt = 200.0 * scale / 25.4 * 72;
    cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), w_pt, h_pt);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle viewport{0, 0, w_pt, h_pt};
    const bool ok = rsvg_handle_render_document(h, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    g_object_unref(h);
    g_clear_error(&error);
    return ok ? path : std::string{};
}

const char* kEngraveSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":600,
 "engrave_direction":"down","dithering":"floyd_steinberg","operations":[],"precision_sync":false,"unidirectional":true,
 "speed":50,"power":80,"laser_type":"co2"}]})";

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

const PrintEngine& engine()
{
    static const PrintEngine e;
    return e;
}

// One print file of the page; its size, or an error text.
std::string engine_print_file(int scale, size_t& bytes)
{
    const auto& e = engine();
    if (!e.gen_new || !e.run)
        return "print engine not loaded";
    PrnGenHandle* g = e.gen_new(kEngraveSettings, page(scale).c_str(), 4);
    CApiResult r = e.run(g);
    std::string error = r.error && *r.error ? r.error : "";
    bytes = r.len;
    e.free_result(r);
    e.free_gen(g);
    return error;
}

// One run of Ghostscript through libgs on the PDF page.
std::string ghostscript(const std::string& pdf, const char* device, bool pack)
{
    long long written = 0;
    return runGhostscriptOnce(pdf, device, pack, written);
}

// Peak memory of one side, each in a fresh process: this program started
// again with "--peak=<side>:<scale>" runs that side once and prints the
// memory it held once its input was ready and its peak. Measured once per
// side and scale; the repetitions reuse the figures.
std::string g_self;

struct Peak {
    double start = -1, peak = -1;
};

Peak run_peak_child(const std::string& side, int scale)
{
    static std::map<std::string, Peak> measured;
    const std::string key = side + ":" + std::to_string(scale);
    if (auto it = measured.find(key); it != measured.end())
        return it->second;
    Peak p;
    int fds[2];
    if (g_self.empty() || pipe(fds) != 0)
        return p;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string arg = "--peak=" + key;
        execl(g_self.c_str(), g_self.c_str(), arg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    std::istringstream in(out.substr(out.rfind("peak ") == std::string::npos ? out.size() : out.rfind("peak ") + 5));
    in >> p.start >> p.peak;
    measured[key] = p;
    return p;
}

void report_peak(benchmark::State& state, const std::string& side, int scale)
{
    const Peak p = run_peak_child(side, scale);
    state.counters["start_MiB"] = p.start;
    state.counters["peak_MiB"] = p.peak;
}

double rss_mib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// The child's side of run_peak_child.
int peak_main(const std::string& key)
{
    const size_t colon = key.find(':');
    const std::string side = key.substr(0, colon);
    const int scale = std::atoi(key.substr(colon + 1).c_str());
    std::string error;
    double start = -1;
    if (side == "engine") {
        (void)engine();
        (void)page(scale);
        start = rss_mib();
        size_t bytes = 0;
        error = engine_print_file(scale, bytes);
    } else {
        const std::string pdf = page_pdf(scale);
        start = rss_mib();
        error = pdf.empty() ? "no pdf" : ghostscript(pdf, side == "ljet4" ? "ljet4" : "tiffscaled", side != "ljet4");
        std::remove(pdf.c_str());
    }
    struct rusage use {};
    getrusage(RUSAGE_SELF, &use);
    std::printf("\npeak %.1f %.1f\n", start, error.empty() ? double(use.ru_maxrss) / 1024.0 : -1.0);
    return error.empty() ? 0 : 1;
}

void BM_EnginePrintFile(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    if (page(scale).empty()) {
        state.SkipWithError("no photograph (install python3-skimage or set TALVEX_BENCH_PHOTO)");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state)
        if (auto error = engine_print_file(scale, bytes); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    state.counters["file_MB"] = double(bytes) / 1e6;
    report_peak(state, "engine", scale);
}

void gs_bench(benchmark::State& state, const char* device, bool pack, const char* side)
{
    const int scale = static_cast<int>(state.range(0));
    if (page(scale).empty()) {
        state.SkipWithError("no photograph (install python3-skimage or set TALVEX_BENCH_PHOTO)");
        return;
    }
    const std::string pdf = page_pdf(scale);
    if (pdf.empty()) {
        state.SkipWithError("the page could not be made a PDF");
        return;
    }
    for (auto _ : state)
        if (auto error = ghostscript(pdf, device, pack); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    std::remove(pdf.c_str());
    report_peak(state, side, scale);
}

void BM_GhostscriptTiffscaledPack(benchmark::State& state)
{
    gs_bench(state, "tiffscaled", true, "tiffscaled");
}

void BM_GhostscriptLjet4(benchmark::State& state)
{
    gs_bench(state, "ljet4", false, "ljet4");
}

// The page's raster plan at 600 dpi, as the engrave process makes it.
struct RasterPage {
    std::unique_ptr<svg_prep::PreparedSvg> prepared;
    std::optional<svg_prep::Drawing> drawing;
    raster::TilePlan plan;
};

RasterPage raster_page(int scale)
{
    static const FontFileList kNone;
    RasterPage p;
    auto prepared = svg_prep::prepare_svg(0, page(scale), settings::SvgOrigin{}, kNone, {});
    if (!prepared)
        return p;
    p.prepared = std::make_unique<svg_prep::PreparedSvg>(std::move(prepared).value());
    auto drawing = svg_prep::load_all_graphics(*p.prepared);
    if (!drawing)
        return p;
    p.drawing = std::move(drawing).value();
    static const std::vector<engrave_ops::PreparedOperation> kNoOps;
    p.plan = raster::rasterize_process_graphics(600, true, kNoOps, settings::DitheringType::FloydSteinberg, 100, *p.drawing,
        33554432u);
    return p;
}

void raster_ours(benchmark::State& state, uint32_t threads)
{
    const RasterPage p = raster_page(1);
    if (!p.drawing) {
        state.SkipWithError("page not prepared");
        return;
    }
    raster::set_render_threads(threads);
    const raster::EngraveParameters params{nullptr, 600, true, false, false};
    uint64_t pixels = 0;
    for (auto _ : state)
        for (const auto& t : p.plan.tiles) {
            raster::TileRenderRequest req{t.width, t.height, t.x, t.y, t.view_box, false};
            auto tile = raster::render_engrave_darkness(req, *p.drawing, params);
            if (!tile) {
                state.SkipWithError(tile.error().c_str());
                return;
            }
            pixels += uint64_t(t.width) * t.height;
        }
    raster::set_render_threads(0);
    state.counters["Mpx"] = double(pixels) / state.iterations() / 1e6;
}

void BM_RasterStageOurs(benchmark::State& state)
{
    raster_ours(state, 0);
}

void BM_RasterStageOursOneThread(benchmark::State& state)
{
    raster_ours(state, 1);
}

// librsvg rendering the page's tiles at 600 dpi into image surfaces of the
// same sizes.
void BM_RasterStageLibrsvg(benchmark::State& state)
{
    const RasterPage p = raster_page(1);
    const std::string& svg = page(1);
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!h || !p.drawing) {
        g_clear_error(&error);
        state.SkipWithError("page not loaded");
        return;
    }
    const double page_w = 300.0 / 25.4 * 600, page_h = 200.0 / 25.4 * 600; // pixels
    const double px_per_unit = 600.0 / 96.0; // tile view boxes are in CSS pixels
    uint64_t pixels = 0;
    for (auto _ : state)
        for (const auto& t : p.plan.tiles) {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(t.width),
                static_cast<int>(t.height));
            cairo_t* cr = cairo_create(s);
            // The tile's view box (drawing units) placed at the surface origin.
            cairo_translate(cr, -t.view_box.left * px_per_unit, -t.view_box.top * px_per_unit);
            RsvgRectangle viewport{0, 0, page_w, page_h};
            if (!rsvg_handle_render_document(h, cr, &viewport, &error)) {
                g_clear_error(&error);
                state.SkipWithError("librsvg failed");
            }
            cairo_surface_flush(s);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
            cairo_destroy(cr);
            cairo_surface_destroy(s);
            pixels += uint64_t(t.width) * t.height;
        }
    g_object_unref(h);
    state.counters["Mpx"] = double(pixels) / state.iterations() / 1e6;
}

template <class F>
void register_all(const char* name, F fn, std::initializer_list<int> scales, bool process_cpu)
{
    auto* b = benchmark::RegisterBenchmark(name, fn);
    for (int s : scales)
        b->Arg(s);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    if (process_cpu)
        b->MeasureProcessCPUTime();
    addMinimum(b);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]).rfind("--peak=", 0) == 0)
        return peak_main(std::string(argv[1]).substr(7));
    char self[4096];
    if (const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1); n > 0)
        g_self.assign(self, static_cast<size_t>(n));
    // Scales are the side of the page: 1, 2 and 4 make 1x, 4x and 16x the area.
    register_all("BM_EnginePrintFile", BM_EnginePrintFile, {1, 2, 4}, true);
    register_all("BM_GhostscriptTiffscaledPack", BM_GhostscriptTiffscaledPack, {1, 2, 4}, true);
    register_all("BM_GhostscriptLjet4", BM_GhostscriptLjet4, {1, 2, 4}, true);
    register_all("BM_RasterStageOurs", BM_RasterStageOurs, {1}, true);
    register_all("BM_RasterStageOursOneThread", BM_RasterStageOursOneThread, {1}, true);
    register_all("BM_RasterStageLibrsvg", BM_RasterStageLibrsvg, {1}, true);
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
