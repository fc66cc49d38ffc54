#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

namespace {

using K5PrintFile = printfile_test::PrintFileRun;
using printfile_test::kSquareSvg;

const std::string kSettings = R"({"job_name":"K;\u001b","copies":2,"autofocus":false,"processes":[
 {"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",
  "speed":12.5,"power":80,"frequency":30},
 {"_of":"hatch_process","name":"H","filter":{"_of":"color_filter","colors":["blue"]},"cycles":1,"isolate_shapes":false,
  "optimize_hatch_sort":false,"patterns":[
   {"name":"P","pattern_type":{"_of":"sweep","spacing":2.54,"angle":0},"passes":1,"speed":20,"power":30,"frequency":40},
   {"name":"Q","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":21,"power":31,"frequency":41}]}]})";

TEST_F(K5PrintFile, VectorAndHatchJob)
{
    auto o = run(kSettings, kSquareSvg, 15);
    ASSERT_EQ(o.error, "");
    const std::string head = "\x1b%-12345X@PJL JOB NAME=K; \r\n@PJL ENTER LANGUAGE=PCL \r\n\x1b*v0A\x1b&u10000D\x1b*t10000R";
    EXPECT_EQ(o.bytes.substr(0, head.size()), head);
    // The line at 10000 / 96 units per user unit, whole numbers: 48 -> 5000, 96 -> 10000.
    EXPECT_NE(o.bytes.find(";ZS12.50;YP80;XR30.00;YW0;PU5000,5000;PD10000,5000;ZS20.00;YP30;XR40.00;YW0;PU"), std::string::npos)
        << o.bytes;
    EXPECT_EQ(o.bytes.find(";ZS21"), std::string::npos);
    EXPECT_NE(o.bytes.find("\x1b&l2X"), std::string::npos);
    const std::string end = ";PU;\x1b%0B\x1b%1BPU\x1b" "E\x1b%-12345X@PJL EOJ \r\n" + std::string(4096, ' ');
    ASSERT_GE(o.bytes.size(), end.size());
    EXPECT_EQ(o.bytes.substr(o.bytes.size() - end.size()), end);
    EXPECT_EQ(o.stages, (std::vector<std::string>{"\"PreProcessParsingFinished\"", "\"PreProcessFinished\"",
                            R"({"VectorHeaderOutput":{"process_index":0}})", R"({"VectorOutput":{"process_index":0}})",
                            R"({"HatchHeaderOutput":{"process_index":1}})",
                            R"({"HatchVerticesGenerated":{"process_index":1}})",
                            R"({"HatchContoursGenerated":{"process_index":1}})", R"({"HatchOutput":{"process_index":1}})"}));
}

} // namespace
