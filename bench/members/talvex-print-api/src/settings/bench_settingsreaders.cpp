// Settings parsing and reading at 1x, 4x and 16x processes. The reference
// parses the same text with nlohmann::json's own parser (same tree type).
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"

#include <string>

namespace {

// Each pass adds two processes, one hatch and one vector, so document(16) yields 32 entries in the
// array. Hatch names carry the index, while the vector process is named "V" every time. Speeds,
// powers and frequencies appear both as bare numbers and as strings with units, so reading meets
// both forms.
std::string document(int processes)
{
    std::string out = R"({"job_name":"Bench","firmware_version":"1","copies":1,"autofocus":"off","processes":[)";
    for (int i = 0; i < processes; ++i) {
        // The comma goes before every pass but the first, since JSON allows none after the last
        // element; zero passes still give a valid empty array.
        if (i)
            out += ",";
        out += R"({"_of":"hatch_process","name":"H)" + std::to_string(i) +
               R"(","filter":{"_of":"color_filter","colors":["#000000"]},"cycles":1,"isolate_shapes":true,"laser_type":"co2","patterns":[)"
               R"({"name":"P","pattern_type":{"_of":"sweep","spacing":"0.1mm","angle":45},"passes":1,"speed":"120mm/s","power":40,"frequency":"20kHz"},)"
               R"({"name":"Q","pattern_type":{"_of":"outline"},"passes":2,"speed":50,"power":"60%","frequency":50,"waveform":"200ns"}]},)"
               R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"optimize","beziers":true,)"
               R"("speed":{"_of":"percent","value":12.5},"power":80,"frequency":"50%","laser_side":{"closed":{"_of":"outside"},)"
               R"("open":{"_of":"right_hand_rule"},"kerf":{"offset":"0.1mm","line_join":{"_of":"round"}}}})";
    }
    out += "]}";
    return out;
}

void BM_ParseReference(benchmark::State &state)
{
    // Built before the loop so that only parsing is timed. An argument of 4 gives document(64),
    // which is 128 processes.
    const std::string text = document(static_cast<int>(state.range(0)) * 16);
    // The parsed tree is a temporary, so its destruction is timed along with the parse.
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    // Total bytes over all iterations, which lets throughput be compared between document sizes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Parse(benchmark::State &state)
{
    const std::string text = document(static_cast<int>(state.range(0)) * 16);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings::parse_json(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseAndRead(benchmark::State &state)
{
    const std::string text = document(static_cast<int>(state.range(0)) * 16);
    for (auto _ : state) {
        auto doc = settings::parse_json(text);
        // Parsing is repeated inside the loop, so the cost of reading alone is roughly this result
        // less that of BM_Parse at the same argument.
        benchmark::DoNotOptimize(gen_processes::read_settings(doc.value()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Write(benchmark::State &state)
{
    // Parsing and reading happen once, outside the timed loop, leaving only serialization
    // measured.
    const auto settingsRecord = gen_processes::read_settings(settings::parse_json(document(static_cast<int>(state.range(0)) * 16)).value()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(gen_processes::serialize(settingsRecord));
}

} // namespace

BENCHMARK(BM_ParseReference)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_Parse)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_ParseAndRead)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_Write)->Arg(1)->Arg(4)->Arg(16);
int main(int argc, char **argv)
{
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
