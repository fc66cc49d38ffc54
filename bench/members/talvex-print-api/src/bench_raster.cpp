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
//
// Pages that grow as real pages grow (more pictures and paths, not one
// picture stretched over a bigger page), engine against Ghostscript
// (`tiffscaled`, PackBits) on the same page, drawing without anti-aliasing
// (less work than the engine's) and with it (*Antialiased, the same work):
// - BM_*GrowingPage/1, /4, /16: 4, 16 and 64 different 2000 x 1500 JPEG
//   photos, each with 64 paths and a caption in its 75 x 50 mm cell, on a
//   page of 150 x 100, 300 x 200 and 600 x 400 mm (the engine also
//   engraving it from the bottom up, BM_EngineGrowingPageUp);
// - BM_*Paths/1000 .. /100000: that many stroked and filled paths on a
//   300 x 200 mm page, engraved (and, engine only, cut as a vector process,
//   also in the travel-shortening order, BM_EngineVectorOptimizePaths, and
//   with a kerf offset of 0.1 mm, BM_EngineVectorKerfPaths, and hatched: lines 0.2 mm apart and the outline, BM_EngineHatchPaths, the
//   same with each shape hatched on its own, BM_EngineHatchIsolatedPaths,
//   with lines 0.05 mm apart, BM_EngineHatchFinePaths, and with the lines in
//   the travel-shortening order, BM_EngineHatchSortedPaths, also each shape
//   on its own, BM_EngineHatchIsolatedSortedPaths, and with each pattern
//   lased twice, BM_EngineHatchTwicePaths); 10,000 and 90,000 dots of half
//   a millimetre hatched each on its own and sorted, BM_EngineHatchIsolatedSortedDots.
// Each side's peak memory is taken in a process of its own that does only
// that side's work on an input made beforehand (the engine reads the SVG
// file, Ghostscript the PDF that librsvg made in the parent); that process
// also gives the wall and CPU time of the one run (`once_wall_ms`,
// `once_cpu_ms`), with nothing left from a run before it.
// TALVEX_BENCH_ENGINE names another build of the print engine library;
// "--write-svg=<page>:<file>" writes a page (growing16, paths1000, ...) out.
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <ghostscript/gdevdsp.h>
#include <ghostscript/iapi.h>
#include <ghostscript/ierrors.h>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include "bench/support/enginepages.h"
#include "bench/support/ghostscriptrun.h"
#include "bench/support/ratioreporter.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/print_engine_exports.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace {

using namespace enginepages;

using namespace talvex;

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

// An SVG page as PDF of `w_mm` x `h_mm`, made by librsvg and cairo before
// any timing, at `path`; the path, or empty on failure.
std::string svg_pdf(const std::string& svg, double w_mm, double h_mm, const std::string& path)
{
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!h) {
        g_clear_error(&error);
        return {};
    }
    const double w_pt = w_mm / 25.4 * 72, h_pt = h_mm / 25.4 * 72;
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

std::string temp_path(const std::string& name)
{
    return "/tmp/talvex-bench-raster-" + std::to_string(getpid()) + "-" + name;
}

// The photo page as PDF.
std::string page_pdf(int scale)
{
    return svg_pdf(page(scale), 300.0 * scale, 200.0 * scale, temp_path(std::to_string(scale) + ".pdf"));
}

const char* kEngraveSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":600,
 "engrave_direction":"down","dithering":"floyd_steinberg","operations":[],"precision_sync":false,"unidirectional":true,
 "speed":50,"power":80,"laser_type":"co2"}]})";

// The print engine bound as a program binds it: by path, with RTLD_LOCAL.
struct PrintEngine {
    void* handle = dlopen(std::getenv("TALVEX_BENCH_ENGINE") ? std::getenv("TALVEX_BENCH_ENGINE") : TALVEX_PRINT_ENGINE_SO,
        RTLD_NOW | RTLD_LOCAL);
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

const char* kVectorSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",
 "beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2"}]})";

// The same cut with every path offset by a kerf of 0.1 mm to its outside,
// round joins (an open path to the left of its way).
const char* kVectorKerfSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",
 "beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2","laser_side":{"closed":{"_of":"outside"},
 "open":{"_of":"left_hand_rule"},"kerf":{"offset":"0.1mm","line_join":{"_of":"round"}},"overrides":null}}]})";

// A hatch of every shape's outline with lines 0.2 mm apart at 30 degrees,
// swept back and forth, and the outline itself.
const char* kHatchSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,
 "optimize_hatch_sort":false,"laser_type":"co2","patterns":[{"name":"P","pattern_type":{"_of":"sweep","spacing":0.2,
 "angle":30},"passes":1,"speed":50,"power":50,"frequency":50},{"name":"O","pattern_type":{"_of":"outline"},"passes":1,
 "speed":50,"power":50,"frequency":50}]}]})";

// The same hatch with every shape hatched on its own (its holes found by
// containment).
const char* kHatchIsolatedSettings = R"({"job_name":"Bench","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":true,
 "optimize_hatch_sort":false,"laser_type":"co2","patterns":[{"name":"P","pattern_type":{"_of":"sweep","spacing":0.2,
 "angle":30},"passes":1,"speed":50,"power":50,"frequency":50},{"name":"O","pattern_type":{"_of":"outline"},"passes":1,
 "speed":50,"power":50,"frequency":50}]}]})";

// The first hatch with its lines four times as close (0.05 mm).
const std::string kHatchFineSettings = [] {
    std::string s = kHatchSettings;
    const std::string spacing = "\"spacing\":0.2";
    s.replace(s.find(spacing), spacing.size(), "\"spacing\":0.05");
    return s;
}();

// A hatch with its lines in the order that shortens the travel.
std::string sorted_for_travel(std::string s)
{
    const std::string unsorted = "\"optimize_hatch_sort\":false";
    s.replace(s.find(unsorted), unsorted.size(), "\"optimize_hatch_sort\":true");
    return s;
}

// The first hatch sorted; each shape hatched on its own, sorted.
const std::string kHatchSortedSettings = sorted_for_travel(kHatchSettings);
const std::string kHatchIsolatedSortedSettings = sorted_for_travel(kHatchIsolatedSettings);

// The first hatch with each pattern lased twice over.
const std::string kHatchTwiceSettings = [] {
    std::string s = kHatchSettings;
    const std::string once = "\"passes\":1";
    for (size_t at = s.find(once); at != std::string::npos; at = s.find(once, at))
        s.replace(at, once.size(), "\"passes\":2");
    return s;
}();

// The same cut in the order that shortens the travel between paths.
const std::string kVectorOptimizeSettings = [] {
    std::string s = kVectorSettings;
    const std::string off = "\"vector_sorting\":\"off\"";
    s.replace(s.find(off), off.size(), "\"vector_sorting\":\"optimize\"");
    return s;
}();

// The engrave process engraving from the bottom up.
const std::string kEngraveUpSettings = [] {
    std::string s = kEngraveSettings;
    const std::string down = "\"engrave_direction\":\"down\"";
    s.replace(s.find(down), down.size(), "\"engrave_direction\":\"up\"");
    return s;
}();

const char* settings_of(const std::string& kind)
{
    if (kind == "hatch-isolated")
        return kHatchIsolatedSettings;
    if (kind == "hatch-fine")
        return kHatchFineSettings.c_str();
    if (kind == "hatch-sorted")
        return kHatchSortedSettings.c_str();
    if (kind == "hatch-twice")
        return kHatchTwiceSettings.c_str();
    if (kind == "hatch-isolated-sorted")
        return kHatchIsolatedSortedSettings.c_str();
    if (kind == "engrave-up")
        return kEngraveUpSettings.c_str();
    if (kind == "vector-kerf")
        return kVectorKerfSettings;
    if (kind == "vector-optimize")
        return kVectorOptimizeSettings.c_str();
    return kind == "vector" ? kVectorSettings : kind == "hatch" ? kHatchSettings : kEngraveSettings;
}

// One print file of an SVG page; its size, or an error text.
std::string engine_run(const char* settings, const std::string& svg, size_t& bytes)
{
    const auto& e = engine();
    if (!e.gen_new || !e.run)
        return "print engine not loaded";
    PrnGenHandle* g = e.gen_new(settings, svg.c_str(), 4);
    CApiResult r = e.run(g);
    std::string error = r.error && *r.error ? r.error : "";
    bytes = r.len;
    // A caller reads the file it is given: a byte of each page here, so that
    // a copy whose pages are brought in only when read pays for them.
    volatile uint8_t seen = 0;
    for (size_t at = 0; r.data && at < r.len; at += 4096)
        seen = seen + r.data[at];
    e.free_result(r);
    e.free_gen(g);
    if (error.empty() && bytes < 1000)
        error = "the engine wrote only " + std::to_string(bytes) + " bytes";
    return error;
}

std::string engine_print_file(int scale, size_t& bytes)
{
    return engine_run(kEngraveSettings, page(scale), bytes);
}

// One run of Ghostscript through libgs on the PDF page.
std::string ghostscript(const std::string& pdf, const char* device, bool pack, bool antialias = false)
{
    long long written = 0;
    return runGhostscriptOnce(pdf, device, pack, written, antialias);
}

// ---- pages that grow with their content ------------------------------------------

// Photo `index`: a 2000 x 1500 JPEG of the photograph, each index a
// different part of it at a different size and tint, so that no two photos
// of a page are the same file.
std::string photo_jpeg(int index)
{
    static cairo_surface_t* source = nullptr;
    if (!source) {
        const char* given = std::getenv("TALVEX_BENCH_PHOTO");
        source = cairo_image_surface_create_from_png(given ? given : "/usr/lib/python3/dist-packages/skimage/data/coffee.png");
        if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS)
            return {};
    }
    const int w = 2000, h = 1500;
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
    cairo_surface_destroy(s);
    return jpeg_of(rgb, w, h);
}

// The growing page: `growth` 1, 4 or 16 times 150 x 100 mm, with four
// 75 x 50 mm cells per 150 x 100 mm, each a photo, 64 paths and a caption.
std::string growing_page_svg(int growth, double& w_mm, double& h_mm)
{
    const int side = growth == 1 ? 1 : growth == 4 ? 2 : 4;
    const int cols = 2 * side, rows = 2 * side;
    w_mm = 150.0 * side;
    h_mm = 100.0 * side;
    std::string body;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const int index = row * cols + col;
            const std::string jpeg = photo_jpeg(index);
            if (jpeg.empty())
                return {};
            const double x = col * 75.0, y = row * 50.0;
            char img[160];
            std::snprintf(img, sizeof img, "<image x=\"%.1f\" y=\"%.1f\" width=\"48\" height=\"36\" preserveAspectRatio=\"none\" ",
                x + 2, y + 2);
            body += std::string(img) + "href=\"data:image/jpeg;base64," + base64(jpeg) + "\"/>";
            for (int k = 0; k < 64; ++k) {
                const double cx = x + 53 + (k % 4) * 5.5, cy = y + 4 + (k / 4) * 2.8;
                body += "<path d=\"" + star_path(cx, cy, 1.3, index + k) + "\" fill=\"" + (k % 3 ? "#404040" : "none")
                    + "\" stroke=\"#000\" stroke-width=\"0.2\"/>";
            }
            body += "<text x=\"" + std::to_string(x + 2) + "\" y=\"" + std::to_string(y + 45) +
                "\" font-family=\"DejaVu Sans\" font-size=\"4\">Photo " + std::to_string(index + 1) + "</text>";
        }
    char head[256];
    std::snprintf(head, sizeof head, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" viewBox=\"0 0 %g %g\">",
        w_mm, h_mm, w_mm, h_mm);
    return head + body + "</svg>";
}

// `n` stars, stroked and (two in three) filled, on a 300 x 200 mm page.
std::string paths_page_svg(int n)
{
    const int cols = static_cast<int>(std::ceil(std::sqrt(n * 1.5))), rows = (n + cols - 1) / cols;
    const double step = std::min(295.0 / cols, 195.0 / rows);
    std::string body;
    for (int k = 0; k < n; ++k) {
        const double cx = 2.5 + (k % cols + 0.5) * step, cy = 2.5 + (k / cols + 0.5) * step;
        body += "<path d=\"" + star_path(cx, cy, step * 0.45, k) + "\" fill=\"" + (k % 3 ? "#606060" : "none")
            + "\" stroke=\"#000\" stroke-width=\"0.2\"/>";
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300mm\" height=\"200mm\" viewBox=\"0 0 300 200\">" + body
        + "</svg>";
}

// `n` black squares of half a millimetre a millimetre apart, on a 300 x 200 mm
// page: as many hatch groups of a line or two, each shape on its own.
std::string dots_page_svg(int n)
{
    const int cols = static_cast<int>(std::ceil(std::sqrt(n * 1.5)));
    std::string body;
    char rect[128];
    for (int k = 0; k < n; ++k) {
        std::snprintf(rect, sizeof rect, "<rect x=\"%.1f\" y=\"%.1f\" width=\"0.5\" height=\"0.5\"/>",
            0.2 + (k % cols) * 300.0 / cols, 0.2 + (k / cols) * 300.0 / cols);
        body += rect;
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300mm\" height=\"200mm\" viewBox=\"0 0 300 200\">" + body
        + "</svg>";
}

// A page of the comparisons below: its SVG (kept), and its SVG and PDF
// files for the peak-memory processes.
struct Page {
    std::string svg, svg_file, pdf_file;
};

const Page& made_page(const std::string& name)
{
    static std::map<std::string, Page> pages;
    if (auto it = pages.find(name); it != pages.end())
        return it->second;
    Page p;
    double w = 300, h = 200;
    if (name.rfind("growing", 0) == 0)
        p.svg = growing_page_svg(std::atoi(name.c_str() + 7), w, h);
    else if (name.rfind("dots", 0) == 0)
        p.svg = dots_page_svg(std::atoi(name.c_str() + 4));
    else
        p.svg = paths_page_svg(std::atoi(name.c_str() + 5));
    if (!p.svg.empty()) {
        p.svg_file = temp_path(name + ".svg");
        std::ofstream(p.svg_file, std::ios::binary) << p.svg;
        p.pdf_file = svg_pdf(p.svg, w, h, temp_path(name + ".pdf"));
    }
    return pages.emplace(name, std::move(p)).first->second;
}

void remove_made_pages()
{
    for (const char* name : {"growing1", "growing4", "growing16", "paths1000", "paths10000", "paths100000", "dots10000",
             "dots90000"}) {
        std::remove(temp_path(std::string(name) + ".svg").c_str());
        std::remove(temp_path(std::string(name) + ".pdf").c_str());
    }
}

// Peak memory of one side, each in a fresh process: this program started
// again with "--peak=<side>:<input file>" does that side's work once and
// prints the memory it held once its input was ready, its peak, and the
// run's wall and CPU time. Measured again for every repetition, so that the
// repetitions' minimum and median cover these figures too.
std::string g_self;

struct Peak {
    double start = -1, peak = -1;
    // The one run's wall and CPU time (all threads), in ms.
    double wall_ms = -1, cpu_ms = -1;
};

Peak run_peak_child(const std::string& side, const std::string& file)
{
    const std::string key = side + ":" + file;
    Peak p;
    int fds[2];
    if (g_self.empty() || file.empty() || pipe(fds) != 0)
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
    in >> p.start >> p.peak >> p.wall_ms >> p.cpu_ms;
    return p;
}

void report_peak(benchmark::State& state, const std::string& side, const std::string& file)
{
    const Peak p = run_peak_child(side, file);
    state.counters["start_MiB"] = p.start;
    state.counters["peak_MiB"] = p.peak;
    // The same work done once in a fresh process: nothing is left decoded or
    // cached from a run before (the repetitions above run in one process).
    state.counters["once_wall_ms"] = p.wall_ms;
    state.counters["once_cpu_ms"] = p.cpu_ms;
}

double rss_mib()
{
    return status_mib("VmRSS:");
}

// The child's side of run_peak_child: "engrave", "vector", "hatch",
// "hatch-isolated", "hatch-fine", "hatch-sorted", "hatch-isolated-sorted" and "hatch-twice" run the engine on the SVG file, a
// Ghostscript device name runs Ghostscript on the PDF.
int peak_main(const std::string& key)
{
    const size_t colon = key.find(':');
    const std::string side = key.substr(0, colon);
    const std::string file = key.substr(colon + 1);
    std::string error;
    double start = -1, cpu0 = 0;
    std::chrono::steady_clock::time_point wall0;
    if (side == "engrave" || side == "engrave-up" || side == "vector" || side == "vector-kerf" || side == "vector-optimize" || side == "hatch" || side == "hatch-isolated"
        || side == "hatch-fine" || side == "hatch-sorted" || side == "hatch-isolated-sorted"
        || side == "hatch-twice") {
        (void)engine();
        // The text at its own size, as a caller holds a job's text (read
        // through a stream iterator it would carry up to half again as much).
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::string svg(in ? size_t(in.tellg()) : 0, '\0');
        in.seekg(0);
        in.read(svg.data(), std::streamsize(svg.size()));
        start = rss_mib();
        size_t bytes = 0;
        wall0 = std::chrono::steady_clock::now();
        cpu0 = cpu_ms_now();
        error = engine_run(settings_of(side), svg, bytes);
    } else {
        start = rss_mib();
        wall0 = std::chrono::steady_clock::now();
        cpu0 = cpu_ms_now();
        // "tiffscaled-aa": tiffscaled drawing anti-aliased.
        const bool antialias = side == "tiffscaled-aa";
        error = ghostscript(file, antialias ? "tiffscaled" : side.c_str(), side != "ljet4", antialias);
    }
    const double cpu = cpu_ms_now() - cpu0;
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
    std::printf("\npeak %.1f %.1f %.1f %.1f\n", start, error.empty() ? status_mib("VmHWM:") : -1.0, wall, cpu);
    return error.empty() ? 0 : 1;
}

// The photo page's input files for the peak processes, made once.
std::string photo_page_file(int scale, bool pdf)
{
    static std::map<int, std::pair<std::string, std::string>> files;
    auto it = files.find(scale);
    if (it == files.end()) {
        const std::string svg_file = temp_path(std::to_string(scale) + ".svg");
        std::ofstream(svg_file, std::ios::binary) << page(scale);
        it = files.emplace(scale, std::make_pair(svg_file, page_pdf(scale))).first;
    }
    return pdf ? it->second.second : it->second.first;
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
    report_peak(state, "engrave", photo_page_file(scale, false));
}

void gs_bench(benchmark::State& state, const char* device, bool pack)
{
    const int scale = static_cast<int>(state.range(0));
    if (page(scale).empty()) {
        state.SkipWithError("no photograph (install python3-skimage or set TALVEX_BENCH_PHOTO)");
        return;
    }
    const std::string pdf = photo_page_file(scale, true);
    if (pdf.empty()) {
        state.SkipWithError("the page could not be made a PDF");
        return;
    }
    for (auto _ : state)
        if (auto error = ghostscript(pdf, device, pack); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    report_peak(state, device, pdf);
}

void BM_GhostscriptTiffscaledPack(benchmark::State& state)
{
    gs_bench(state, "tiffscaled", true);
}

void BM_GhostscriptLjet4(benchmark::State& state)
{
    gs_bench(state, "ljet4", false);
}

// The engine on a made page: `kind` "engrave", "vector" or "hatch".
void engine_on_page(benchmark::State& state, const std::string& name, const char* kind)
{
    const Page& p = made_page(name);
    if (p.svg.empty()) {
        state.SkipWithError("no photograph (install python3-skimage or set TALVEX_BENCH_PHOTO)");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state)
        if (auto error = engine_run(settings_of(kind), p.svg, bytes);
            !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    state.counters["file_MB"] = double(bytes) / 1e6;
    report_peak(state, kind, p.svg_file);
}

void gs_on_page(benchmark::State& state, const std::string& name, bool antialias = false)
{
    const Page& p = made_page(name);
    if (p.pdf_file.empty()) {
        state.SkipWithError("the page could not be made");
        return;
    }
    for (auto _ : state)
        if (auto error = ghostscript(p.pdf_file, "tiffscaled", true, antialias); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    report_peak(state, antialias ? "tiffscaled-aa" : "tiffscaled", p.pdf_file);
}

void BM_EngineGrowingPage(benchmark::State& state)
{
    engine_on_page(state, "growing" + std::to_string(state.range(0)), "engrave");
}

// The same page engraved from the bottom up (Ghostscript's work is the same).
void BM_EngineGrowingPageUp(benchmark::State& state)
{
    engine_on_page(state, "growing" + std::to_string(state.range(0)), "engrave-up");
}

void BM_GhostscriptGrowingPage(benchmark::State& state)
{
    gs_on_page(state, "growing" + std::to_string(state.range(0)));
}

// Ghostscript drawing the page anti-aliased, as the engine does (the plain
// runs above draw without: less work).
void BM_GhostscriptGrowingPageAntialiased(benchmark::State& state)
{
    gs_on_page(state, "growing" + std::to_string(state.range(0)), true);
}

void BM_GhostscriptPathsAntialiased(benchmark::State& state)
{
    gs_on_page(state, "paths" + std::to_string(state.range(0)), true);
}

void BM_EngineEngravePaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "engrave");
}

void BM_GhostscriptPaths(benchmark::State& state)
{
    gs_on_page(state, "paths" + std::to_string(state.range(0)));
}

void BM_EngineVectorPaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "vector");
}

void BM_EngineVectorOptimizePaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "vector-optimize");
}

void BM_EngineVectorKerfPaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "vector-kerf");
}

void BM_EngineHatchPaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "hatch");
}

void BM_EngineHatchIsolatedPaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "hatch-isolated");
}

void BM_EngineHatchFinePaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "hatch-fine");
}

void BM_EngineHatchSortedPaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "hatch-sorted");
}

void BM_EngineHatchTwicePaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "hatch-twice");
}

// A page of many shapes of a line or two each, hatched each on its own and sorted.
void BM_EngineHatchIsolatedSortedDots(benchmark::State& state)
{
    engine_on_page(state, "dots" + std::to_string(state.range(0)), "hatch-isolated-sorted");
}

void BM_EngineHatchIsolatedSortedPaths(benchmark::State& state)
{
    engine_on_page(state, "paths" + std::to_string(state.range(0)), "hatch-isolated-sorted");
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
    // "--write-svg=growing16:FILE" writes that page out (for comparing print
    // files of two engine builds on it).
    if (argc == 2 && std::string(argv[1]).rfind("--write-svg=", 0) == 0) {
        const std::string arg = std::string(argv[1]).substr(12);
        const size_t colon = arg.find(':');
        double w = 0, h = 0;
        const std::string name = arg.substr(0, colon);
        const std::string svg = colon == std::string::npos ? std::string{}
            : name.rfind("growing", 0) == 0 ? growing_page_svg(std::atoi(name.c_str() + 7), w, h)
            : paths_page_svg(std::atoi(name.c_str() + 5));
        if (svg.empty() || !(std::ofstream(arg.substr(colon + 1), std::ios::binary) << svg))
            return 1;
        return 0;
    }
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
    // Growth of the content: 1x, 4x and 16x the pictures, paths and area.
    register_all("BM_EngineGrowingPage", BM_EngineGrowingPage, {1, 4, 16}, true);
    register_all("BM_EngineGrowingPageUp", BM_EngineGrowingPageUp, {1, 4, 16}, true);
    register_all("BM_GhostscriptGrowingPage", BM_GhostscriptGrowingPage, {1, 4, 16}, true);
    register_all("BM_EngineEngravePaths", BM_EngineEngravePaths, {1000, 10000, 100000}, true);
    register_all("BM_GhostscriptPaths", BM_GhostscriptPaths, {1000, 10000, 100000}, true);
    register_all("BM_GhostscriptGrowingPageAntialiased", BM_GhostscriptGrowingPageAntialiased, {1, 4, 16}, true);
    register_all("BM_GhostscriptPathsAntialiased", BM_GhostscriptPathsAntialiased, {1000, 10000, 100000}, true);
    register_all("BM_EngineVectorPaths", BM_EngineVectorPaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineVectorOptimizePaths", BM_EngineVectorOptimizePaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineVectorKerfPaths", BM_EngineVectorKerfPaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchPaths", BM_EngineHatchPaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchIsolatedPaths", BM_EngineHatchIsolatedPaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchFinePaths", BM_EngineHatchFinePaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchSortedPaths", BM_EngineHatchSortedPaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchIsolatedSortedPaths", BM_EngineHatchIsolatedSortedPaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchTwicePaths", BM_EngineHatchTwicePaths, {1000, 10000, 100000}, true);
    register_all("BM_EngineHatchIsolatedSortedDots", BM_EngineHatchIsolatedSortedDots, {10000, 90000}, true);
    RatioReporter reporter({{"photo page, engine against Ghostscript tiffscaled/PackBits", "BM_EnginePrintFile",
                                "BM_GhostscriptTiffscaledPack"},
        {"growing page (arg: growth)", "BM_EngineGrowingPage", "BM_GhostscriptGrowingPage"},
        {"growing page engraved upward (arg: growth)", "BM_EngineGrowingPageUp", "BM_GhostscriptGrowingPage"},
        {"engraved paths (arg: paths)", "BM_EngineEngravePaths", "BM_GhostscriptPaths"},
        {"growing page, Ghostscript anti-aliased as the engine (arg: growth)", "BM_EngineGrowingPage",
            "BM_GhostscriptGrowingPageAntialiased"},
        {"engraved paths, Ghostscript anti-aliased as the engine (arg: paths)", "BM_EngineEngravePaths",
            "BM_GhostscriptPathsAntialiased"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"}, &reporter);
    remove_made_pages();
    for (int scale : {1, 2, 4}) {
        std::remove(temp_path(std::to_string(scale) + ".svg").c_str());
        std::remove(temp_path(std::to_string(scale) + ".pdf").c_str());
    }
}
