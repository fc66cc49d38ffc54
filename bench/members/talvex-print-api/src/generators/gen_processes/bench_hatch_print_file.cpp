// Hatch of an A4 page of text and shapes at 1200 dpi to a complete print
// file, beside librsvg (through its library, in this process) parsing the
// same drawing and rendering it at 1200 dpi in bands of 1024 rows (the raster
// alone is the lower bound of the work: the hatch renders the same pixels and
// then traces and fills them). Both sides parse inside the timed region. The
// hatch runs on four threads and librsvg on one: wall and CPU time of the
// process are reported apart. The sides alternate (random interleaving,
// repetitions); the summary gives min and median of each and the ratios.
// GLib's headers before anything that could define "signals".
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <algorithm>
#include <string>

#include "members/talvex-print-api/src/prn_generation/family_generator.h"
#include "members/talvex-print-api/src/prn_generation/prngen.h"

namespace {

std::string a4_page()
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" viewBox="0 0 793.7 1122.5">)";
    for (int row = 0; row < 12; ++row) {
        const int y = 60 + row * 85;
        svg += "<text x=\"40\" y=\"" + std::to_string(y) + "\" font-family=\"DejaVu Sans\" font-size=\"28\">Row "
            + std::to_string(row) + " hatched text, engraved at 1200 dpi</text>";
        svg += "<rect x=\"60\" y=\"" + std::to_string(y + 12) + "\" width=\"160\" height=\"40\" rx=\"8\"/>";
        svg += "<circle cx=\"320\" cy=\"" + std::to_string(y + 32) + "\" r=\"22\"/>";
        svg += "<path d=\"M420 " + std::to_string(y + 52) + " l60 -40 l60 40 z\"/>";
        svg += "<ellipse cx=\"640\" cy=\"" + std::to_string(y + 32) + "\" rx=\"80\" ry=\"18\" fill=\"none\" stroke=\"#000\" stroke-width=\"6\"/>";
    }
    return svg + "</svg>";
}

const std::string kSettings = R"({"job_name":"A4","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,
 "optimize_hatch_sort":true,"laser_type":"co2","patterns":[
 {"name":"P","pattern_type":{"_of":"sweep","spacing":0.1,"angle":45},"passes":1,"speed":50,"power":50,"frequency":50}]}]})";

void BM_HatchPrintFile(benchmark::State& state)
{
    talvex::family_generator::install_output_families();
    const std::string svg = a4_page();
    size_t bytes = 0;
    for (auto _ : state) {
        talvex::PrnGen gen(kSettings, svg, 4);
        auto out = gen.run_to_completion();
        if (out.kind != talvex::PrnGen::Outcome::Kind::PrintFile) {
            state.SkipWithError(out.text.c_str());
            return;
        }
        bytes = out.file.size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// A comb of a hundred teeth, two inches square, hatched by the connected
// sweep across its teeth: each of its lines has a hundred pieces, most of
// them waiting while the sweep works down one tooth at a time.
std::string comb()
{
    std::string d = "M 5 5 L 185 5";
    const int teeth = 100;
    const double w = 180, h = 180, tw = w / (2 * teeth - 1);
    for (int i = teeth - 1; i >= 0; --i) {
        const double l = 5 + 2 * i * tw;
        d += " L " + std::to_string(l + tw) + " " + std::to_string(5 + h) + " L " + std::to_string(l) + " "
            + std::to_string(5 + h);
        if (i > 0)
            d += " L " + std::to_string(l) + " " + std::to_string(5 + h * 0.2) + " L " + std::to_string(l - tw) + " "
                + std::to_string(5 + h * 0.2);
    }
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 192 192"><path d=")" + d
        + R"( Z"/></svg>)";
}

const std::string kConnected = R"({"job_name":"C","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,
 "optimize_hatch_sort":false,"laser_type":"co2","patterns":[
 {"name":"P","pattern_type":{"_of":"s_sweep","spacing":0.05,"angle":0},"passes":1,"speed":50,"power":50,"frequency":50}]}]})";

void BM_ConnectedSweepOfAComb(benchmark::State& state)
{
    talvex::family_generator::install_output_families();
    const std::string svg = comb();
    for (auto _ : state) {
        talvex::PrnGen gen(kConnected, svg, 4);
        auto out = gen.run_to_completion();
        if (out.kind != talvex::PrnGen::Outcome::Kind::PrintFile) {
            state.SkipWithError(out.text.c_str());
            return;
        }
    }
}

// The page's size in pixels at 1200 dpi (210 x 297 mm).
constexpr int kPageWidthPx = 9921, kPageHeightPx = 14031;

void BM_Librsvg1200(benchmark::State& state)
{
    const std::string svg = a4_page();
    constexpr int kBand = 1024;
    for (auto _ : state) {
        GError* error = nullptr;
        RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        if (!h) {
            g_clear_error(&error);
            state.SkipWithError("librsvg did not load the page");
            return;
        }
        for (int top = 0; top < kPageHeightPx; top += kBand) {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidthPx,
                                                            std::min(kBand, kPageHeightPx - top));
            cairo_t* cr = cairo_create(s);
            cairo_translate(cr, 0, -top);
            const RsvgRectangle viewport{0, 0, double(kPageWidthPx), double(kPageHeightPx)};
            const bool ok = rsvg_handle_render_document(h, cr, &viewport, &error);
            g_clear_error(&error);
            cairo_surface_flush(s);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
            cairo_destroy(cr);
            cairo_surface_destroy(s);
            if (!ok) {
                state.SkipWithError("librsvg failed to render");
                break;
            }
        }
        g_object_unref(h);
    }
}

void fair(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
    addMinimum(b);
}

} // namespace

BENCHMARK(BM_HatchPrintFile)->Apply(fair);
BENCHMARK(BM_Librsvg1200)->Apply(fair);
BENCHMARK(BM_ConnectedSweepOfAComb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
int main(int argc, char **argv)
{
    RatioReporter reporter({{"hatch print file against rendering alone (less work)", "BM_HatchPrintFile",
                             "BM_Librsvg1200"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true"}, &reporter);
}
