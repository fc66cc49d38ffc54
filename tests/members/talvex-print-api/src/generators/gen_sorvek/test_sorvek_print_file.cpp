#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

namespace {

using SorvekPrintFile = printfile_test::PrintFileRun;
using printfile_test::kSquareSvg;

const std::string kSettings = R"({"job_name":"S\u001b;","copies":1,"autofocus":false,"engrave_resolution":600,
 "engrave_direction":"down","vector_grid":false,"vector_speed_half":false,"vector_power_comp":true,"processes":[
 {"_of":"engrave_process","name":"E","filter":{"_of":"color_filter","colors":["black"]},"cycles":1,"dithering":"standard",
  "operations":[],"precision_sync":false,"speed":50,"power":40},
 {"_of":"vector_process","name":"off","enabled":false,"filter":{"_of":"color_filter","colors":["green"]},"cycles":1,
  "vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50},
 {"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off","beziers":false,
  "speed":50,"power":50,"frequency":50},
 {"_of":"hatch_process","name":"H","filter":{"_of":"color_filter","colors":["blue"]},"cycles":1,"isolate_shapes":false,
  "optimize_hatch_sort":false,"patterns":[
   {"name":"P","pattern_type":{"_of":"sweep","spacing":2.54,"angle":0},"passes":1,"speed":20,"power":30,"frequency":40},
   {"name":"Q","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":21,"power":31,"frequency":41}]}]})";

TEST_F(SorvekPrintFile, EngraveVectorAndHatchJob)
{
    auto o = run(kSettings, kSquareSvg, 18);
    ASSERT_EQ(o.error, "");
    const std::string head = "\x1b%-12345X@PJL JOB NAME=S ;\r\n@PJL ENTER LANGUAGE=PCL \r\n";
    EXPECT_EQ(o.bytes.substr(0, head.size()), head);
    // Grid commands, then the line at 600 / 96 units per user unit, then the
    // enabled pattern's laser parameters; the disabled pattern is not lased.
    EXPECT_NE(o.bytes.find("\x1b*rC\x1b%1BIN;XS0;XP1;ZS50;YP50;XR50;PU300,300;PD600,300;ZS20;YP30;XR40;PU"), std::string::npos);
    EXPECT_EQ(o.bytes.find(";ZS21"), std::string::npos);
    const std::string end = ";PU;\x1b%0B\x1b%1BPU\x1b" "E\x1b%-12345X@PJL EOJ \r\n" + std::string(4096, ' ');
    ASSERT_GE(o.bytes.size(), end.size());
    EXPECT_EQ(o.bytes.substr(o.bytes.size() - end.size()), end);
    // Positions in the list to be written: the disabled process is not in it.
    EXPECT_EQ(o.stages, (std::vector<std::string>{"\"PreProcessParsingFinished\"", "\"PreProcessFinished\"",
                            R"({"EngraveHeaderOutput":{"process_index":0}})",
                            R"({"EngraveTileOutput":{"process_index":0,"tile_index":0}})",
                            R"({"VectorHeaderOutput":{"process_index":1}})", R"({"VectorOutput":{"process_index":1}})",
                            R"({"HatchHeaderOutput":{"process_index":2}})",
                            R"({"HatchVerticesGenerated":{"process_index":2}})",
                            R"({"HatchContoursGenerated":{"process_index":2}})", R"({"HatchOutput":{"process_index":2}})"}));
}

TEST_F(SorvekPrintFile, SettingsRules)
{
    std::string bad = kSettings;
    bad.replace(bad.find("\"copies\":1"), 10, "\"copies\":1");
    bad.replace(bad.find("600"), 3, "250");
    auto o = run(bad, kSquareSvg, 18);
    EXPECT_EQ(o.error, "engrave_resolution: Invalid engrave resolution has been specified: 250\n");
    // An engrave process after a vector process, on machine 18.
    const std::string order = R"({"job_name":"S","copies":1,"autofocus":false,"engrave_resolution":600,
 "engrave_direction":"down","vector_grid":false,"vector_speed_half":false,"vector_power_comp":true,"processes":[
 {"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50},
 {"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"standard",
  "operations":[],"precision_sync":false,"speed":50,"power":40}]})";
    EXPECT_EQ(run(order, kSquareSvg, 18).error,
        "processes: Encountered one or more engrave processes following a vector or hatch process. This is not allowed for "
        "Sorvek machines.\n");
}

// The 3-jaw rotary's diameter goes to the gantry machine in whole
// thousandths of an inch ("&y#U" after "&y2T"): a diameter that comes to no
// thousandth, or to more than the number holds, is refused with the reason
// and nothing is written, never sent as "&y0U" or "&yinfU".
TEST_F(SorvekPrintFile, RotaryDiameterTheMachineCannotTakeIsRefused)
{
    struct Case {
        const char* diameter;
        const char* command; // empty: refused
    };
    for (const Case& c : {Case{"50", "\x1b&y2T\x1b&y1969U\x1b&y1C"}, Case{"0.013", "\x1b&y2T\x1b&y1U\x1b&y1C"},
             Case{"0.0004", ""}, Case{"1e9", ""}, Case{"9e36", ""}}) {
        SCOPED_TRACE(c.diameter);
        std::string settings = kSettings;
        settings.insert(settings.find("\"copies\""), std::string(R"("rotary":{"_of":"three_jaw","diameter":)") + c.diameter + "},");
        const auto o = run(settings, kSquareSvg, 18);
        if (*c.command) {
            ASSERT_EQ(o.error, "");
            EXPECT_NE(o.bytes.find(c.command), std::string::npos);
        } else {
            EXPECT_EQ(o.error.rfind("rotary: The rotary diameter", 0), 0u) << o.error;
            EXPECT_EQ(o.bytes, "");
        }
    }
}

} // namespace
