/*
 * Drives the print engine's C interface with JSON settings and an SVG drawing, and checks the
 * finished print file byte for byte or by its decisive parts. The fixture loads the library; its
 * run and stages helpers create a generator, let it finish, copy the result and free it, and
 * stages also gathers the stage reports on the way. Constants and small builders hold what the
 * expected jobs share, from PJL head to trailer. The UUID and thumbnails vary, so whole-file
 * comparisons go through masked first. The last suite covers settings that must end in an error
 * without output.
 */
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"

namespace {

// Processes-family print files generated through the C interface, bound the
// way a program binds the library.
class ProcessesPrintFile : public ::testing::Test {
protected:
    // Must stay the first member: the pointers below are looked up through it while the fixture is
    // constructed, and members are initialised in order of declaration.
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
// The header's declaration serves only for its type, since decltype does not evaluate its operand;
// the address comes from looking up the name's text in the library. The member gets a trailing
// underscore, so prn_gen_new is called as prn_gen_new_.
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_new);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_run_until_complete);
    TALVEX_BIND(prn_gen_get_progress);
    TALVEX_BIND(prn_gen_is_complete);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_c_progress_report);
    TALVEX_BIND(free_c_api_result);
#undef TALVEX_BIND

    struct Outcome {
        std::string bytes;
        std::string error;
    };
    // Copies both parts of the result into owned strings before the library frees them, so nothing
    // in the Outcome points into released memory. A null data or error pointer leaves its string
    // empty, and the tests read an empty error as success.
    Outcome take(CApiResult r)
    {
        Outcome o;
        // The length is passed along because print data can hold zero bytes, at which a plain C
        // string would end.
        if (r.data)
            o.bytes.assign(reinterpret_cast<const char*>(r.data), r.len);
        if (r.error)
            o.error = r.error;
        EXPECT_TRUE(free_c_api_result_(r));
        return o;
    }
    Outcome run(const std::string& settings, const std::string& svg, int32_t model = 4)
    {
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), model);
        // The ASSERT macros need a function returning void, so a null handle is recorded with
        // EXPECT and then left by hand with an empty Outcome.
        EXPECT_NE(g, nullptr);
        if (!g)
            return {};
        Outcome o = take(prn_gen_run_until_complete_(g));
        EXPECT_TRUE(free_prn_gen_(g));
        return o;
    }
    // The stage reports of a generation run chunk by chunk.
    std::vector<std::string> stages(const std::string& settings, const std::string& svg, Outcome& outcome)
    {
        std::vector<std::string> seen;
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), 4);
        EXPECT_NE(g, nullptr);
        if (!g)
            return seen;
        // Ends when the chunk call returns false; the guard gives up after 1000 chunks, so a
        // generator that never reports its end cannot hang the loop.
        for (int guard = 0; guard < 1000 && prn_gen_run_chunk_(g); ++guard) {
            CProgressReport p = prn_gen_get_progress_(g);
            // The text belongs to the report, so push_back must copy it before the report is freed
            // below. Reports of another kind are freed without being recorded.
            if (p.kind == 1 && p.stage_json)
                seen.push_back(p.stage_json);
            EXPECT_TRUE(free_c_progress_report_(p));
        }
        // The loop only collects progress; bytes and error are fetched here, even when the chunks
        // have already run out. With a null handle this is not reached and the caller's outcome
        // stays as it was.
        outcome = take(prn_gen_run_until_complete_(g));
        EXPECT_TRUE(free_prn_gen_(g));
        return seen;
    }
};

// The UUID line and the thumbnails' PNG data vary; everything else is exact.
std::string masked(const std::string& s)
{
    // Only 36 lower-case hex digits or hyphens up to the line end are masked; a UUID of another
    // form stays in the text and fails the comparison.
    std::string out = std::regex_replace(s, std::regex("@PJL UUID=[0-9a-f-]{36}\r\n"), "@PJL UUID=<uuid>\r\n");
    // The key is kept through $1, so THUMBNAIL0 and THUMBNAIL_JOB can still be told apart in the
    // expected text.
    return std::regex_replace(out, std::regex("(THUMBNAIL[0-9_A-Z]*=)iVBORw0KGgo[A-Za-z0-9+/]*\r\n"), "$1<png>\r\n");
}

// Must stay above the constants that use it: strings at namespace scope are built in order of
// definition within a source file.
const std::string kEsc = "\x1b";
const std::string kPjlHead = kEsc + "%-12345X@PJL JOB NAME=";
const std::string kEnterPcl = "@PJL ENTER LANGUAGE=PCL \r\n";
// PCL job header (resolution 600, no alignment, no rotary, two list entries)
// around the job's box in millimetres.
std::string pcl_job_header(const std::string& raster, const std::string& box)
{
    // raster gives the size in dots, box the position and size in plotter units. Both arrive with
    // their escapes, and their place among the fixed commands matters because the header is
    // compared as one string.
    return kEsc + "*v0A" + kEsc + "&l0U" + kEsc + "&l0Z" + kEsc + "&u600D" + kEsc + "*t600R" + kEsc + "&y0Z" + kEsc
        + "&l0U" + kEsc + "&l0Z" + kEsc + "&y0T" + kEsc + "&y1C" + raster + box + kEsc + "*p0X" + kEsc + "*p0Y" + kEsc
        + "*r0F" + kEsc + "&c1C" + kEsc + "*r1A";
}
const std::string kToHpgl = kEsc + "*rC" + kEsc + "%1BIN";
// Bed of machine 4: 24 x 12 inches.
const std::string kScaling = ";IP0.000,0.000,24384.000,12192.000;SC0.000,28800.000,0.000,14400.000";
const std::string kTrailer = ";PU;" + kEsc + "%0B" + kEsc + "%1BPU" + kEsc + "E" + kEsc + "%-12345X@PJL EOJ \r\n";

const std::string kLineSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                             R"(<path d="M 10 10 L 20 10 L 20 30" stroke="black" fill="none"/></svg>)";

std::string vector_settings(const std::string& job, const std::string& process, const std::string& extra = "")
{
    // The names go in unescaped, so they must already be valid inside a JSON string. extra lands
    // inside the process object after its last key and therefore has to begin with a comma.
    return R"({"job_name":")" + job + R"(","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
        + R"({"_of":"vector_process","name":")" + process
        + R"(","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off","beziers":false,)"
        + R"("speed":50,"power":50,"frequency":50,"laser_type":"co2")" + extra + "}]}";
}

TEST_F(ProcessesPrintFile, VectorJob)
{
    // At 600 dpi a user unit is 600 / 96 = 6.25 dots: 20.5 gives 128.1 and 30.5 gives 190.6, both
    // cut. At 1016 plotter units per inch, 9.5 gives 100.5, the width of 11 gives 116.4 and the
    // height of 21 gives 222.25, cut to 100, 116 and 222.
    auto o = run(vector_settings("J", "V"), kLineSvg);
    ASSERT_EQ(o.error, "");
    // Box of the stroked line: 9.5..20.5 by 9.5..30.5 user units, i.e.
    // right 128 and bottom 190 dots at 600 dpi, and 100, 100, 116, 222 plotter units.
    const std::string expected = kPjlHead + "J\r\n@PJL UUID=<uuid>\r\n@PJL PROCESS0=V\r\n@PJL THUMBNAIL0=<png>\r\n"
        + "@PJL PROCESS1=backstop process\r\n@PJL THUMBNAIL1=<png>\r\n@PJL JOB NAME=J\r\n@PJL THUMBNAIL_JOB=<png>\r\n"
        + kEnterPcl
        + pcl_job_header(kEsc + "*r128T" + kEsc + "*r190S", kEsc + "*z100x100y116w222H") + kToHpgl + kScaling
        + ";PI0;ZS50.00;YP50.00;XR50.00;ZL0" // process header
        + ";PU125.000,125.000;PD250.000,125.000,250.000,375.000" // the path at 12.5 units per user unit
        + kTrailer;
    EXPECT_EQ(masked(o.bytes), expected);
}

TEST_F(ProcessesPrintFile, VectorCyclesRepeatTheWrittenPaths)
{
    // The injected texts differ in their semicolons on purpose: "XX1" has none and ";YY2;" has one
    // at each end, yet the output must hold exactly one separator around either.
    std::string settings = vector_settings("J", "V", R"(,"optimize_cycles":false,"injection":{"start":"XX1","end":";YY2;"})");
    settings = std::regex_replace(settings, std::regex(R"("cycles":1)"), R"("cycles":3)");
    auto o = run(settings, kLineSvg);
    ASSERT_EQ(o.error, "");
    const std::string path = ";PU125.000,125.000;PD250.000,125.000,250.000,375.000";
    // The process header and both injected texts appear once; only the path is repeated, three
    // times for three cycles.
    const std::string body = ";PI0;ZS50.00;YP50.00;XR50.00;ZL0;XX1" + path + path + path + ";YY2" + kTrailer;
    EXPECT_EQ(o.bytes.substr(o.bytes.size() - body.size()), body);
}

// A 3-jaw rotary's diameter goes to the machine in thousandths of an inch;
// a work piece of no size (0, negative) or one too large to be a number is
// refused with the reason, never sent as "&y0U", "&y-394U" or "&yinfU".
TEST_F(ProcessesPrintFile, RotaryDiameterOfNoSizeIsRefused)
{
    struct Case {
        const char* diameter;
        std::string command; // empty: refused
    };
    // 50 mm is 1.9685 inches, rounded to 1969 thousandths. 0.0004 mm is about 0.016 thousandths
    // and rounds to nothing. 1e39 is beyond a 32-bit float (about 3.4e38); 9e36 is within it, but
    // its 3.5e38 thousandths are not.
    for (const Case& c : {Case{"50", "\x1b&y2T\x1b&y1969U"}, Case{"\"2in\"", "\x1b&y2T\x1b&y2000U"}, Case{"0", ""},
             Case{"-10", ""}, Case{"\"-0mm\"", ""}, Case{"1e39", ""},
             Case{"0.0004", ""}, Case{"9e36", ""}}) {
        SCOPED_TRACE(c.diameter);
        std::string settings = vector_settings("J", "V");
        // The diameter is inserted as raw JSON, which is why the cases with a unit carry their own
        // quotes.
        settings.insert(settings.find("\"copies\""), std::string(R"("rotary":{"_of":"three_jaw","diameter":)") + c.diameter + "},");
        auto o = run(settings, kLineSvg);
        if (c.command.empty()) {
            EXPECT_NE(o.error.find("rotary diameter"), std::string::npos) << o.error;
            EXPECT_EQ(o.bytes, "");
        } else {
            ASSERT_EQ(o.error, "");
            EXPECT_NE(o.bytes.find(c.command), std::string::npos);
        }
    }
}

TEST_F(ProcessesPrintFile, HatchJobWithControlCharactersInNames)
{
    const std::string settings = R"({"job_name":"J\r\n\u001b;x","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"hatch_process","name":"H\n1","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,
 "optimize_hatch_sort":false,"laser_type":"co2","patterns":[
 {"name":"P\r;","pattern_type":{"_of":"sweep","spacing":0.254,"angle":0},"passes":1,"speed":50,"power":50,"frequency":50},
 {"name":"Q\u001bE","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":60,"power":60,"frequency":60}]}]})";
    // A square of 0.1 inch (120 pixels at 1200 dpi) at 120, 120.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                            R"(<rect x="9.6" y="9.6" width="9.6" height="9.6" fill="black"/></svg>)";
    auto o = run(settings, svg);
    ASSERT_EQ(o.error, "");
    // Spacing 0.254 mm is 12 pixels: 10 pitches of 11.9998 over the square
    // shrunk by 0.001, 11 lines back and forth from y = 120.001.
    std::string lines;
    const char* ys[] = {"120.001", "132.001", "144.001", "156.000", "168.000", "180.000", "192.000", "204.000", "215.999",
        "227.999", "239.999"};
    for (int i = 0; i < 11; ++i) {
        const std::string a = i % 2 == 0 ? "120.000" : "240.000", b = i % 2 == 0 ? "240.000" : "120.000";
        lines += ";PU" + a + "," + ys[i] + ";PD" + b + "," + ys[i];
    }
    // The disabled pattern Q still gets its HATCH0_1 line in the PJL head, although no lines are
    // written for it.
    const std::string expected = kPjlHead + "J   ;x\r\n@PJL UUID=<uuid>\r\n@PJL PROCESS0=H 1\r\n@PJL THUMBNAIL0=<png>\r\n"
        + "@PJL HATCH0_0=P ;\r\n@PJL HATCH0_1=Q E\r\n@PJL PROCESS1=backstop process\r\n@PJL THUMBNAIL1=<png>\r\n"
        + "@PJL JOB NAME=J   ;x\r\n@PJL THUMBNAIL_JOB=<png>\r\n" + kEnterPcl
        // Box 9.6..19.2 user units: 2.54..5.08 mm; 119 dots; 101 plotter units.
        + pcl_job_header(kEsc + "*r119T" + kEsc + "*r119S", kEsc + "*z101x101y101w101H") + kToHpgl + kScaling
        + ";PI0;ZL0" // hatch process header without laser parameters
        + ";HI0;HT2;HS0.010000001;HA0;HP1;ZS50.00;YP50.00;XR50.00" + lines // the disabled pattern is not lased
        + kTrailer;
    EXPECT_EQ(masked(o.bytes), expected);
}

TEST_F(ProcessesPrintFile, StagesCarryTheProcessPositionInTheWholeList)
{
    // A disabled vector process first: the printed one is at position 1 in
    // its headers, and its stages are found in the stage list.
    const std::string settings = R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[
 {"_of":"vector_process","name":"off","enabled":false,"filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",
  "beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2"},
 {"_of":"vector_process","name":"on","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"optimize",
  "beziers":true,"speed":50,"power":50,"frequency":50,"laser_type":"co2"}]})";
    Outcome o;
    auto seen = stages(settings, kLineSvg, o);
    ASSERT_EQ(o.error, "");
    // Comparing the whole list also proves that the disabled process reports no stage and that
    // none is reported twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"\"PreProcessParsingFinished\"", "\"PreProcessFinished\"",
                        R"({"VectorHeaderOutput":{"process_index":1}})", R"({"VectorOutput":{"process_index":1}})"}));
    EXPECT_NE(o.bytes.find("@PJL PROCESS0=off\r\n"), std::string::npos);
    EXPECT_NE(o.bytes.find(";PI1;"), std::string::npos);
}


TEST_F(ProcessesPrintFile, EngraveJob)
{
    const std::string settings = R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":2,"resolution":600,
 "engrave_direction":"up","dithering":"standard","operations":[],"precision_sync":false,"unidirectional":true,
 "speed":50,"power":80,"laser_type":"co2","offset":1,"injection":{"start":"U1RBUlQ=","end":"RU5E"}}]})";
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                            R"(<rect x="9.6" y="9.6" width="9.6" height="9.6" fill="black"/></svg>)";
    Outcome o;
    auto seen = stages(settings, svg, o);
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(seen, (std::vector<std::string>{"\"PreProcessParsingFinished\"", "\"PreProcessFinished\"",
                        R"({"EngraveHeaderOutput":{"process_index":0}})",
                        R"({"EngraveTileOutput":{"process_index":0,"tile_index":0}})"}));
    // Resolution 600 from the engrave process; box 2.54..5.08 mm: 119.99 dots, cut to 119.
    const std::string head = pcl_job_header(kEsc + "*r119T" + kEsc + "*r119S", kEsc + "*z101x101y101w101H");
    // The settings can be followed into the commands: speed 50 in "&z50S", power 80 in "&y80P",
    // resolution 600 in "&u600D" and "*t600R". The injected start text comes last, directly before
    // the rows.
    const std::string header = kEsc + "&p0I" + kEsc + "&y0L" + kEsc + "&y39F" + kEsc + "&y-1B" + kEsc + "&z50S" + kEsc
        + "&y80P" + kEsc + "&y1O" + kEsc + "&u600D" + kEsc + "*t600R" + kEsc + "&e1U" + kEsc + "START";
    // Searched for as one piece, which proves that nothing stands between the three parts. The PJL
    // head before it varies, so the position is not fixed.
    const size_t at = o.bytes.find(kEnterPcl + head + header);
    ASSERT_NE(at, std::string::npos) << masked(o.bytes);
    const size_t rows_at = at + (kEnterPcl + head + header).size();
    // The return to PJL from PCL.
    const std::string tail = kEsc + "END;" + kEsc + "%0B" + kEsc + "%1BPU" + kEsc + "E" + kEsc + "%-12345X@PJL EOJ \r\n";
    // Keeps the head and tail from overlapping; otherwise the unsigned length of the rows below
    // would wrap around.
    ASSERT_GE(o.bytes.size(), rows_at + tail.size());
    EXPECT_EQ(o.bytes.substr(o.bytes.size() - tail.size()), tail);
    // The rows of the tile, written twice for two cycles.
    const std::string rows = o.bytes.substr(rows_at, o.bytes.size() - tail.size() - rows_at);
    // Without this, an empty string would pass both checks below, having an even size and two
    // equal halves.
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.size() % 2, 0u);
    EXPECT_EQ(rows.substr(0, rows.size() / 2), rows.substr(rows.size() / 2));
}

// One refused job with its exact error text. The name becomes part of the test's name, so it must
// be unique and made of letters, digits and underscores.
struct RefusalCase {
    const char* name;
    std::string settings;
    std::string svg;
    int32_t model;
    std::string error;
};

class ProcessesRefusals : public ProcessesPrintFile, public ::testing::WithParamInterface<RefusalCase> {};

// The error is compared whole, and no bytes may come with it: a refused job must not leave part of
// a print file.
TEST_P(ProcessesRefusals, EndWithTheirText)
{
    const auto& c = GetParam();
    auto o = run(c.settings, c.svg, c.model);
    EXPECT_EQ(o.bytes, "");
    EXPECT_EQ(o.error, c.error);
}

// The first case switches off its only process. The second keeps it enabled but gives it an empty
// page, so the refusal comes from the drawing and names the process.
INSTANTIATE_TEST_SUITE_P(Processes, ProcessesRefusals,
    ::testing::Values(
        RefusalCase{"all_disabled", vector_settings("J", "V", R"(,"enabled":false)"), kLineSvg, 4,
            "Zero enabled processes found, at least one enabled process is needed"},
        RefusalCase{"nothing_selected", vector_settings("J", "V"),
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"></svg>)", 4,
            "Process \"V\" is enabled but has no graphical information after clipping."}),

    [](const auto& info) { return std::string(info.param.name); });

} // namespace
