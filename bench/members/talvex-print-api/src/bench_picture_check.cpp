// What the check that a drawing's pictures decode whole costs a print: the
// same engrave job through the print engine's C interface, once by the
// engine and once by a copy of it built without the check (it links
// bench_unchecked_pictures.cpp), both loaded in this process, alternated.
//
// Pages grow as real pages grow, in pictures: 4, 16 and 64 different
// pictures, each in its 75 x 50 mm cell with 64 paths and a caption, on
// 150 x 100, 300 x 200 and 600 x 400 mm (600 dpi, Floyd-Steinberg):
// - BM_*Jpeg/4 .. /64: 2000 x 1500 JPEG photos (quality 90);
// - BM_*Png/4 .. /64: 800 x 600 PNG photos.
// The engine renders on its threads, so wall time and the process's CPU
// time are both reported. Each side's peak memory is taken in a fresh
// process doing that side's one run on the page's file (`peak_MiB`,
// `start_MiB` once the input is read), which also gives that run's wall and
// CPU time (`once_wall_ms`, `once_cpu_ms`: nothing decoded by an earlier run
// is left).
//
// The photograph is Debian's python3-skimage "coffee.png" (or the PNG named
// by TALVEX_BENCH_PHOTO). TALVEX_BENCH_ENGINE and
// TALVEX_BENCH_ENGINE_UNCHECKED name other builds of the two engines.
#include <cairo.h>
#include <cstdio> // jpeglib.h needs FILE
#include <dlfcn.h>
#include <jpeglib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include "bench/support/enginepages.h"
#include "bench/support/ratioreporter.h"
#include "members/talvex-print-api/src/print_engine_exports.h"

namespace {

using namespace enginepages;

const char* kEngraveSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":600,
 "engrave_direction":"down","dithering":"floyd_steinberg","operations":[],"precision_sync":false,"unidirectional":true,
 "speed":50,"power":80,"laser_type":"co2"}]})";

// A print engine bound as a program binds it: by path, with RTLD_LOCAL (the
// two copies keep their own state).
struct PrintEngine {
    explicit PrintEngine(const char* path) : handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    void* handle;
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

const PrintEngine& engine(bool checked)
{
    const auto path = [](const char* variable, const char* built) {
        const char* given = std::getenv(variable);
        return given && *given ? given : built;
    };
    static const PrintEngine with(path("TALVEX_BENCH_ENGINE", TALVEX_PRINT_ENGINE_SO));
    static const PrintEngine without(path("TALVEX_BENCH_ENGINE_UNCHECKED", TALVEX_PRINT_ENGINE_UNCHECKED_SO));
    return checked ? with : without;
}

// One print file; its size, or an error text.
std::string engine_run(bool checked, const std::string& svg, size_t& bytes)
{
    const auto& e = engine(checked);
    if (!e.gen_new || !e.run)
        return "print engine not loaded";
    PrnGenHandle* g = e.gen_new(kEngraveSettings, svg.c_str(), 4);
    CApiResult r = e.run(g);
    std::string error = r.error && *r.error ? r.error : "";
    bytes = r.len;
    e.free_result(r);
    e.free_gen(g);
    if (error.empty() && bytes < 1000)
        error = "the engine wrote only " + std::to_string(bytes) + " bytes";
    return error;
}

cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Photo `index` at w x h, as a JPEG or a PNG file: each index a different
// part of the photograph at a different size and tint, so that no two
// pictures of a page are the same file.
std::string photo(int index, int w, int h, bool png)
{
    static cairo_surface_t* source = nullptr;
    if (!source) {
        const char* given = std::getenv("TALVEX_BENCH_PHOTO");
        source = cairo_image_surface_create_from_png(given ? given : "/usr/lib/python3/dist-packages/skimage/data/coffee.png");
    }
    if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS)
        return {};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    const double sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
    const double zoom = 1.0 + 0.15 * (index % 5);
    cairo_scale(cr, w / sw * zoom, h / sh * zoom);
    cairo_translate(cr, -sw * 0.03 * (index % 4), -sh * 0.03 * ((index / 4) % 4));
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, (index % 3) / 2.0, ((index / 3) % 3) / 2.0, 0.5, 0.15);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::string file;
    if (png) {
        cairo_surface_write_to_png_stream(s, append_png, &file);
    } else {
        std::vector<uint8_t> rgb(size_t(w) * h * 3);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t px;
                std::memcpy(&px, data + size_t(y) * stride + size_t(x) * 4, 4);
                uint8_t* o = rgb.data() + (size_t(y) * w + x) * 3;
                o[0] = uint8_t(px >> 16);
                o[1] = uint8_t(px >> 8);
                o[2] = uint8_t(px);
            }
        file = jpeg_of(rgb, w, h);
    }
    cairo_surface_destroy(s);
    return file;
}

// `pictures` (4, 16 or 64) cells of 75 x 50 mm, each a picture, 64 paths
// and a caption.
std::string page_svg(int pictures, bool png)
{
    const int side = pictures <= 4 ? 1 : pictures <= 16 ? 2 : 4;
    const int cols = 2 * side, rows = 2 * side;
    const double w_mm = 150.0 * side, h_mm = 100.0 * side;
    std::string body;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const int index = row * cols + col;
            const std::string file = png ? photo(index, 800, 600, true) : photo(index, 2000, 1500, false);
            if (file.empty())
                return {};
            const double x = col * 75.0, y = row * 50.0;
            char img[160];
            std::snprintf(img, sizeof img, "<image x=\"%.1f\" y=\"%.1f\" width=\"48\" height=\"36\" preserveAspectRatio=\"none\" ",
                x + 2, y + 2);
            body += std::string(img) + "href=\"data:image/" + (png ? "png" : "jpeg") + ";base64," + base64(file) + "\"/>";
            for (int k = 0; k < 64; ++k) {
                const double cx = x + 53 + (k % 4) * 5.5, cy = y + 4 + (k / 4) * 2.8;
                body += "<path d=\"" + star_path(cx, cy, 1.3, index + k) + "\" fill=\"" + (k % 3 ? "#404040" : "none")
                    + "\" stroke=\"#000\" stroke-width=\"0.2\"/>";
            }
            body += "<text x=\"" + std::to_string(x + 2) + "\" y=\"" + std::to_string(y + 45)
                + "\" font-family=\"DejaVu Sans\" font-size=\"4\">Photo " + std::to_string(index + 1) + "</text>";
        }
    char head[256];
    std::snprintf(head, sizeof head, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" viewBox=\"0 0 %g %g\">",
        w_mm, h_mm, w_mm, h_mm);
    return head + body + "</svg>";
}

std::string temp_path(const std::string& name)
{
    return "/tmp/talvex-bench-picture-check-" + std::to_string(getpid()) + "-" + name;
}

struct Page {
    std::string svg, file;
};

std::map<std::string, Page>& pages()
{
    static std::map<std::string, Page> made;
    return made;
}

const Page& page(int pictures, bool png)
{
    const std::string name = std::string(png ? "png" : "jpeg") + std::to_string(pictures);
    if (auto it = pages().find(name); it != pages().end())
        return it->second;
    Page p;
    p.svg = page_svg(pictures, png);
    if (!p.svg.empty()) {
        p.file = temp_path(name + ".svg");
        std::ofstream(p.file, std::ios::binary) << p.svg;
    }
    return pages().emplace(name, std::move(p)).first->second;
}

std::string g_self;

// The child's side: "--peak=checked:<file>" or "--peak=unchecked:<file>"
// runs that engine once on the file and prints its memory and times.
int peak_main(const std::string& key)
{
    const size_t colon = key.find(':');
    const bool checked = key.substr(0, colon) == "checked";
    std::ifstream in(key.substr(colon + 1), std::ios::binary | std::ios::ate);
    std::string svg(in ? size_t(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(svg.data(), std::streamsize(svg.size()));
    (void)engine(checked);
    const double start = status_mib("VmRSS:");
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpu_ms_now();
    size_t bytes = 0;
    const std::string error = engine_run(checked, svg, bytes);
    const double cpu = cpu_ms_now() - cpu0;
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
    std::printf("\npeak %.1f %.1f %.1f %.1f\n", start, error.empty() ? status_mib("VmHWM:") : -1.0, wall, cpu);
    return error.empty() ? 0 : 1;
}

void report_peak(benchmark::State& state, bool checked, const std::string& file)
{
    int fds[2];
    if (g_self.empty() || file.empty() || pipe(fds) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const std::string arg = std::string("--peak=") + (checked ? "checked:" : "unchecked:") + file;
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
    double start = -1, peak = -1, wall = -1, cpu = -1;
    if (const size_t at = out.rfind("peak "); at != std::string::npos)
        std::istringstream(out.substr(at + 5)) >> start >> peak >> wall >> cpu;
    state.counters["start_MiB"] = start;
    state.counters["peak_MiB"] = peak;
    state.counters["once_wall_ms"] = wall;
    state.counters["once_cpu_ms"] = cpu;
}

void print(benchmark::State& state, bool checked, bool png)
{
    const Page& p = page(static_cast<int>(state.range(0)), png);
    if (p.svg.empty()) {
        state.SkipWithError("no photograph (install python3-skimage or set TALVEX_BENCH_PHOTO)");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state)
        if (auto error = engine_run(checked, p.svg, bytes); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    state.counters["file_MB"] = double(bytes) / 1e6;
    report_peak(state, checked, p.file);
}

void BM_CheckedJpeg(benchmark::State& state) { print(state, true, false); }
void BM_UncheckedJpeg(benchmark::State& state) { print(state, false, false); }
void BM_CheckedPng(benchmark::State& state) { print(state, true, true); }
void BM_UncheckedPng(benchmark::State& state) { print(state, false, true); }

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]).rfind("--peak=", 0) == 0)
        return peak_main(std::string(argv[1]).substr(7));
    char self[4096];
    if (const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1); n > 0)
        g_self.assign(self, static_cast<size_t>(n));
    for (auto [name, fn] : {std::pair{"BM_CheckedJpeg", &BM_CheckedJpeg}, {"BM_UncheckedJpeg", &BM_UncheckedJpeg},
             {"BM_CheckedPng", &BM_CheckedPng}, {"BM_UncheckedPng", &BM_UncheckedPng}}) {
        auto* b = benchmark::RegisterBenchmark(name, fn);
        b->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
        addMinimum(b);
    }
    RatioReporter reporter({{"JPEG pictures, checked against unchecked (arg: pictures)", "BM_CheckedJpeg", "BM_UncheckedJpeg"},
        {"PNG pictures, checked against unchecked (arg: pictures)", "BM_CheckedPng", "BM_UncheckedPng"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"}, &reporter);
    for (const auto& [name, p] : pages())
        if (!p.file.empty())
            std::remove(p.file.c_str());
}
