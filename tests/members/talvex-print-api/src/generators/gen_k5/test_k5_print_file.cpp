/*
 * Drives K5 jobs from settings JSON and SVG text to finished printer bytes, then checks the bytes,
 * the error text and the reported stages. The run method of the fixture returns these three
 * together, and the tests assert an empty error before they look at the bytes. Laser commands are
 * matched as one unbroken run up to the next PU, so an extra, missing or reordered command inside
 * that run fails the test.
 */
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using K5PrintFile = printfile_test::PrintFileRun;
using printfile_test::kSquareSvg;

// The job name holds a JSON escape for the ESC character, which would start a printer command if
// it reached the PJL header unchanged; the test expects a space in its place and the semicolon
// kept.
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
    EXPECT_NE(o.bytes.find(";ZS12.50;YP80;XR30.00;PU5000,5000;PD10000,5000;ZS20.00;YP30;XR40.00;PU"), std::string::npos)
        << o.bytes;
    // Pattern Q is disabled and has speed 21, a value no other part of the job uses, so finding it
    // would mean a disabled pattern was written.
    EXPECT_EQ(o.bytes.find(";ZS21"), std::string::npos);
    EXPECT_NE(o.bytes.find("\x1b&l2X"), std::string::npos);
    // The literal is split before E because E is a hex digit and would otherwise be read as part
    // of the \x1b escape.
    const std::string end = ";PU;\x1b%0B\x1b%1BPU\x1b" "E\x1b%-12345X@PJL EOJ \r\n" + std::string(4096, ' ');
    // Without this guard a short output would make the unsigned subtraction below wrap around and
    // substr throw.
    ASSERT_GE(o.bytes.size(), end.size());
    EXPECT_EQ(o.bytes.substr(o.bytes.size() - end.size()), end);
    EXPECT_EQ(o.stages, (std::vector<std::string>{"\"PreProcessParsingFinished\"", "\"PreProcessFinished\"",
                            R"({"VectorHeaderOutput":{"process_index":0}})", R"({"VectorOutput":{"process_index":0}})",
                            R"({"HatchHeaderOutput":{"process_index":1}})",
                            R"({"HatchVerticesGenerated":{"process_index":1}})",
                            R"({"HatchContoursGenerated":{"process_index":1}})", R"({"HatchOutput":{"process_index":1}})"}));
}

// Uses EXPECT because the ASSERT macros need a void function; an unreadable file is therefore
// reported and the test goes on with an empty string.
std::string read_fixture(const std::string& name)
{
    std::ifstream in(std::filesystem::path(TALVEX_FIXTURES_DIR) / "k5" / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A waveform is written only when the process has one; waveform 0 is a value.
TEST_F(K5PrintFile, WaveformCommandOnlyWithAWaveform)
{
    const std::string settings = read_fixture("k5_no_waveform.json"), svg = read_fixture("rect.svg");
    auto without = run(settings, svg, 15);
    ASSERT_EQ(without.error, "");
    EXPECT_NE(without.bytes.find(";ZS100.00;YP80;XR50.00;PU"), std::string::npos) << without.bytes;
    EXPECT_EQ(without.bytes.find(";YW"), std::string::npos);

    for (const char* waveform : {"0", "15"}) {
        std::string with = settings;
        // The 15 is the length of the searched text, from the opening quote through 50. The
        // fixture must keep this exact spacing, since replace throws when find returns npos.
        with.replace(with.find("\"frequency\": 50"), 15, std::string("\"frequency\": 50, \"waveform\": ") + waveform);
        auto o = run(with, svg, 15);
        ASSERT_EQ(o.error, "");
        EXPECT_NE(o.bytes.find(std::string(";ZS100.00;YP80;XR50.00;YW") + waveform + ";PU"), std::string::npos) << o.bytes;
    }
}

} // namespace
