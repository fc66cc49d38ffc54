#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

namespace {

using LegacyPrintFile = printfile_test::PrintFileRun;
using printfile_test::kSquareSvg;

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
    // Legacy settings for a model of another family fail that family's schema.
    auto other = run(kSettings, kSquareSvg, 16);
    EXPECT_EQ(other.error.rfind("Settings validation error!\n", 0), 0u) << other.error;
}

} // namespace
