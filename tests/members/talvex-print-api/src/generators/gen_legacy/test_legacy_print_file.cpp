#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"

namespace {

// Legacy-family print files generated through the C interface.
class LegacyPrintFile : public ::testing::Test {
protected:
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_new);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_run_until_complete);
    TALVEX_BIND(prn_gen_get_progress);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_c_progress_report);
    TALVEX_BIND(free_c_api_result);
#undef TALVEX_BIND

    struct Outcome {
        std::string bytes;
        std::string error;
        std::vector<std::string> stages;
    };
    Outcome run(const std::string& settings, const std::string& svg, int32_t model)
    {
        Outcome o;
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), model);
        EXPECT_NE(g, nullptr);
        if (!g)
            return o;
        for (int guard = 0; guard < 1000 && prn_gen_run_chunk_(g); ++guard) {
            CProgressReport p = prn_gen_get_progress_(g);
            if (p.kind == 1 && p.stage_json)
                o.stages.push_back(p.stage_json);
            EXPECT_TRUE(free_c_progress_report_(p));
        }
        CApiResult r = prn_gen_run_until_complete_(g);
        if (r.data)
            o.bytes.assign(reinterpret_cast<const char*>(r.data), r.len);
        if (r.error)
            o.error = r.error;
        EXPECT_TRUE(free_c_api_result_(r));
        EXPECT_TRUE(free_prn_gen_(g));
        return o;
    }
};

const std::string kSquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                               R"(<rect x="9.6" y="9.6" width="9.6" height="9.6" fill="black"/>)"
                               R"(<rect x="28.8" y="9.6" width="9.6" height="9.6" fill="blue"/>)"
                               R"(<path d="M 48 48 L 96 48" stroke="red" fill="none"/></svg>)";

const std::string kSettings = R"({"job_name":"J\r\nX","copies":1,"autofocus":false,"engrave_resolution":600,
 "engrave_direction":"down","processes":[
 {"_of":"engrave_process","name":"E","filter":{"_of":"color_filter","colors":["black"]},"cycles":1,"dithering":"standard",
  "operations":[],"precision_sync":false,"speed":50,"power":40},
 {"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",
  "speed":50,"power":50,"frequency":500},
 {"_of":"hatch_process","name":"H","filter":{"_of":"color_filter","colors":["blue"]},"cycles":1,"isolate_shapes":false,
  "optimize_hatch_sort":false,"patterns":[
   {"name":"P","pattern_type":{"_of":"sweep","spacing":2.54,"angle":0},"passes":1,"speed":20,"power":30,"frequency":400},
   {"name":"Q","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":21,"power":31,"frequency":401}]}]})";

TEST_F(LegacyPrintFile, EngraveVectorAndHatchJob)
{
    auto o = run(kSettings, kSquareSvg, 25);
    ASSERT_EQ(o.error, "");
    // Only the job name in the PJL header, its control characters replaced.
    const std::string head = "\x1b%-12345X@PJL JOB NAME=J  X\r\n@PJL ENTER LANGUAGE=PCL \r\n";
    EXPECT_EQ(o.bytes.substr(0, head.size()), head);
    // One switch to HP-GL/2 for the vector and hatch processes; the line of
    // the vector process at 600 / 96 plotter units per user unit, whole
    // numbers; the enabled pattern's laser parameters then its one line
    // (the square is one spacing high), the disabled pattern not at all.
    const size_t hpgl = o.bytes.find("\x1b*rC\x1b%1BIN;ZS50;YP50;XR500;PU300,300;PD600,300;ZS20;YP30;XR400;PU");
    ASSERT_NE(hpgl, std::string::npos);
    EXPECT_EQ(o.bytes.find(";ZS21"), std::string::npos);
    EXPECT_EQ(o.bytes.find("\x1b%1BIN"), o.bytes.rfind("\x1b%1BIN") - 0); // once
    const std::string end = ";PU;\x1b%0B\x1b%1BPU\x1b" "E\x1b%-12345X@PJL EOJ \r\n" + std::string(4096, ' ');
    ASSERT_GE(o.bytes.size(), end.size());
    EXPECT_EQ(o.bytes.substr(o.bytes.size() - end.size()), end);
    EXPECT_EQ(o.stages, (std::vector<std::string>{"\"PreProcessParsingFinished\"", "\"PreProcessFinished\"",
                            R"({"EngraveHeaderOutput":{"process_index":0}})",
                            R"({"EngraveTileOutput":{"process_index":0,"tile_index":0}})",
                            R"({"VectorHeaderOutput":{"process_index":1}})", R"({"VectorOutput":{"process_index":1}})",
                            R"({"HatchHeaderOutput":{"process_index":2}})",
                            R"({"HatchVerticesGenerated":{"process_index":2}})",
                            R"({"HatchContoursGenerated":{"process_index":2}})", R"({"HatchOutput":{"process_index":2}})"}));
}

TEST_F(LegacyPrintFile, RefusalsEndWithTheirTexts)
{
    auto resolution = run(std::string(kSettings).replace(kSettings.find("600"), 3, "250"), kSquareSvg, 25);
    EXPECT_EQ(resolution.error, "engrave_resolution: Invalid engrave resolution has been specified: 250\n");
    EXPECT_EQ(resolution.bytes, "");
    EXPECT_TRUE(resolution.stages.empty());
    // The legacy family takes 21 to 28 only; other families are not in this library.
    auto other = run(kSettings, kSquareSvg, 16);
    EXPECT_NE(other.error.find("not available"), std::string::npos) << other.error;
}

} // namespace
