// Hatch of an A4 page of text and shapes at 1200 dpi to a complete print
// file, beside rsvg-convert rasterising the same drawing at 1200 dpi (the
// raster alone is the lower bound of the work: the hatch renders the same
// pixels and then traces and fills them).
#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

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
        bytes = out.bytes.size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_RsvgConvert1200(benchmark::State& state)
{
    char dir[] = "/tmp/bench_hatch_XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string in = std::string(dir) + "/page.svg", out = std::string(dir) + "/page.png";
    std::ofstream(in) << a4_page();
    const std::string command = "rsvg-convert -d 1200 -p 1200 -o '" + out + "' '" + in + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("rsvg-convert failed");
            break;
        }
    std::remove(in.c_str());
    std::remove(out.c_str());
    rmdir(dir);
}

} // namespace

BENCHMARK(BM_HatchPrintFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RsvgConvert1200)->Unit(benchmark::kMillisecond)->Iterations(3);
int main(int argc, char **argv)
{
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
