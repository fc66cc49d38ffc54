// The four families as the generation driver runs them, in print-file mode
// and in debug mode (the debug document with the print file in it).
#include "members/talvex-print-api/src/prn_generation/family_generator.h"
#include "members/talvex-print-api/src/settings/valueparsing.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace talvex;
using nlohmann::json;

// A black and a blue square, a green and a red line.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                         R"(<rect x="9.6" y="9.6" width="9.6" height="9.6" fill="black"/>)"
                         R"(<rect x="28.8" y="9.6" width="9.6" height="9.6" fill="blue"/>)"
                         R"(<path d="M 0 90 L 5 90" stroke="green"/>)"
                         R"(<path d="M 48 48 L 96 48" stroke="red" fill="none"/></svg>)";

// A hatch process for the blue square, kept as text to splice into a processes list; the Sorvek
// and legacy settings share it.
const std::string kHatch = R"({"_of":"hatch_process","name":"H","filter":{"_of":"color_filter","colors":["blue"]},"cycles":1,)"
                           R"("isolate_shapes":false,"optimize_hatch_sort":false,"patterns":[{"name":"P","pattern_type":)"
                           R"({"_of":"sweep","spacing":2.54,"angle":0},"passes":1,"speed":20,"power":30,"frequency":40}]})";

// flags is the text of a JSON array, put in as it stands. The disabled process comes first, so V
// has index 1, the hatch 2 and the appended backstop 3; the drawing keys checked below depend on
// this order.
std::string sorvek_settings(const std::string& flags)
{
    return R"({"job_name":"S","copies":1,"autofocus":false,"engrave_resolution":600,"engrave_direction":"down",)"
           R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)"
           R"({"_of":"vector_process","name":"off","enabled":false,"filter":{"_of":"color_filter","colors":["green"]},)"
           R"("cycles":1,"vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50},)"
           R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,)"
           R"("vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50},)"
           + kHatch + R"(],"debug":{"flags":)" + flags + "}}";
}

// Makes the given number of processes, named V0, V1 and so on, all filtering red. With 0 the list
// is empty, which ends in an error when flags is "[]".
std::string k5_settings(int vectors, const std::string& flags)
{
    std::string processes;
    for (int i = 0; i < vectors; ++i)
        processes += std::string(i ? "," : "") + R"({"_of":"vector_process","name":"V)" + std::to_string(i)
            + R"(","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",)"
              R"("speed":12.5,"power":80,"frequency":30})";
    return R"({"job_name":"K","copies":1,"autofocus":false,"processes":[)" + processes + R"(],"debug":{"flags":)" + flags
        + "}}";
}

// Like kProcesses below, these settings have no debug section, so their cases cover a section left
// out, while the K5 and Sorvek cases pass an empty flag list.
const std::string kLegacy = R"({"job_name":"L","copies":1,"autofocus":false,"engrave_resolution":600,)"
                            R"("engrave_direction":"down","processes":[{"_of":"vector_process","name":"V","filter":)"
                            R"({"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off","speed":50,)"
                            R"("power":50,"frequency":500},)" + kHatch + "]}";

const std::string kProcesses = R"({"job_name":"P","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
                               R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},)"
                               R"("cycles":1,"vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50,)"
                               R"("laser_type":"co2"}]})";

// The families are installed for one test at a time; run relies on them to find the generator for
// its model.
class FamilyGenerators : public ::testing::Test {
protected:
    void SetUp() override { family_generator::install_output_families(); }
    void TearDown() override { family_generator::remove_output_families(); }

    // Runs a generation in a single resume. With yielding off the task must come back with its
    // outcome; progress instead is turned into a failure, so the test stops with a message. With
    // print_file false the result is the debug document.
    static GenerationOutcome run(const std::string& settings, int32_t model, bool print_file)
    {
        yielding_generator::StartParameters p;
        p.yielding_on = false;
        p.settings = settings;
        p.svg = kSvg;
        p.machine_model = model;
        p.print_file_output = print_file;
        auto task = yielding_generator::build_task(std::move(p));
        auto r = task->resume();
        if (auto* outcome = std::get_if<GenerationOutcome>(&r))
            return std::move(*outcome);
        return GenerationOutcome::failure("the generation reported progress with yielding off");
    }
    static std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }
    // The UUID line is the one part that differs between two runs.
    static std::string masked(const std::string& file)
    {
        // The pattern ends at the line's own carriage return, so the lines after it stay as they
        // are, and a file without such a line comes back unchanged.
        return std::regex_replace(file, std::regex("@PJL UUID=[^\r]*\r\n"), "@PJL UUID=<uuid>\r\n");
    }
};

struct FamilyCase {
    const char* name;
    int32_t model;
    std::string settings;
};

// WithParamInterface is used because the fixture is already a Test; TestWithParam would bring in a
// second Test base.
class EveryFamily : public FamilyGenerators, public ::testing::WithParamInterface<FamilyCase> {};

// Without debug flags the debug document holds only the print file, and
// that print file is the one print-file mode writes.
TEST_P(EveryFamily, DebugDocumentWithoutFlagsHoldsThePrintFile)
{
    auto file = run(GetParam().settings, GetParam().model, true);
    ASSERT_TRUE(file.ok()) << file.error();
    // rfind with position 0 looks at the start alone, so a result of 0 means that the text begins
    // with the prefix.
    ASSERT_EQ(text(*file).rfind("\x1b%-12345X", 0), 0u);
    auto document = run(GetParam().settings, GetParam().model, false);
    ASSERT_TRUE(document.ok()) << document.error();
    const std::string doc = text(*document);
    ASSERT_EQ(doc.rfind(R"({"output_prn":")", 0), 0u) << doc.substr(0, 80);
    const json parsed = json::parse(doc);
    ASSERT_EQ(parsed.size(), 1u);
    auto decoded = value_parsing::decode_base64(parsed["output_prn"].get<std::string>());
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(masked(text(*decoded)), masked(text(*file)));
    // The base64 is written without padding, and decode_base64 has just accepted it in that form.
    EXPECT_EQ(parsed["output_prn"].get<std::string>().find('='), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Families, EveryFamily,
    ::testing::Values(FamilyCase{"Processes", 0, kProcesses}, FamilyCase{"K5", 15, k5_settings(1, "[]")},
        FamilyCase{"Sorvek", 18, sorvek_settings("[]")}, FamilyCase{"Legacy", 25, kLegacy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyGenerators, DebugDocumentHoldsTheSettingsAndEveryProcessDrawing)
{
    // Five entries, of which two are null and one is a repeat: the nulls are dropped and the
    // repeat is merged, which leaves the two flags counted below.
    const std::string flags = R"([null,"json_process_svgs","json_deserialized_settings","json_process_svgs",null])";
    auto document = run(sorvek_settings(flags), 18, false);
    ASSERT_TRUE(document.ok()) << document.error();
    // svg_origin is not in the input, so finding it in the prefix shows that the settings are
    // written from what the engine holds and not copied from the text it was given.
    const std::string doc = text(*document);
    // Keys in byte order; the settings as one escaped string, not an object.
    ASSERT_EQ(doc.rfind(R"({"JsonDeserializedSettings":"{\"job_name\":\"S\",\"svg_origin\":)", 0), 0u) << doc.substr(0, 120);
    const json parsed = json::parse(doc);
    // The parsed json object sorts its keys itself, so this list proves which keys exist; their
    // order in the text is proved by the prefix check above.
    std::vector<std::string> keys;
    for (const auto& [k, v] : parsed.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"JsonDeserializedSettings", "JsonProcessSvgs", "output_prn"}));

    // The settings as the engine holds them: the backstop appended, written
    // with its name and filter only; the flags collapsed into a set.
    const json settings = json::parse(parsed["JsonDeserializedSettings"].get<std::string>());
    // operator[] on a const json array does not check the index, so the count is asserted before
    // entry 3 is read.
    ASSERT_EQ(settings["processes"].size(), 4u);
    const json& backstop = settings["processes"][3];
    EXPECT_EQ(backstop["_of"], "backstop_process");
    EXPECT_EQ(backstop["name"], "backstop process");
    EXPECT_EQ(backstop.size(), 3u);
    EXPECT_EQ(settings["debug"]["flags"].size(), 2u);
    // Index 1 is V: its speed and frequency go in as the number 50 and come out as the text "50%".
    const json& vector = settings["processes"][1];
    EXPECT_EQ(vector["speed"], "50%");
    EXPECT_EQ(vector["frequency"], "50%");

    // One drawing per process, the disabled one and the backstop counted.
    std::vector<std::string> svgKeys;
    for (const auto& [k, v] : parsed["JsonProcessSvgs"].items()) {
        svgKeys.push_back(k);
        EXPECT_NE(v.get<std::string>().find("<svg"), std::string::npos) << k;
    }
    // A key is the process's index, kind and name joined by underscores. With one-digit indexes,
    // byte order is also process order.
    EXPECT_EQ(svgKeys, (std::vector<std::string>{"0_Vector_off", "1_Vector_V", "2_Hatch_H", "3_Backstop_backstop process"}));
    EXPECT_NE(parsed["JsonProcessSvgs"]["1_Vector_V"].get<std::string>().find("M 48"), std::string::npos);

    // Compared without masking: two runs for model 18 must match in every byte, and the debug
    // flags must not change the print file.
    auto file = run(sorvek_settings(flags), 18, true);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(value_parsing::decode_base64(parsed["output_prn"].get<std::string>()).value(), *file);
}

TEST_F(FamilyGenerators, ProcessDrawingKeysStandInByteOrder)
{
    // Eleven processes take the indexes 0 to 10 and the backstop 11, so keys with one and two
    // digits meet. The checks search the raw text, since a parsed object would be sorted whatever
    // the text's order.
    auto document = run(k5_settings(11, R"(["json_process_svgs","allow_empty_processes"])"), 15, false);
    ASSERT_TRUE(document.ok()) << document.error();
    const std::string doc = text(*document);
    EXPECT_EQ(doc.rfind(R"({"JsonProcessSvgs":{"0_Vector_V0":")", 0), 0u);
    const size_t one = doc.find(R"("1_Vector_V1")"), ten = doc.find(R"("10_Vector_V10")"), two = doc.find(R"("2_Vector_V2")"),
                 backstop = doc.find(R"("11_Backstop_backstop process")");
    // A key that is not found gives npos, the largest size_t, which would pass as the right side
    // of a less-than check, so it is ruled out first.
    ASSERT_NE(ten, std::string::npos);
    ASSERT_NE(backstop, std::string::npos);
    // Whole keys compared byte by byte: "10_" and "11_" before "1_" ('0' < '_').
    EXPECT_LT(ten, backstop);
    EXPECT_LT(backstop, one);
    EXPECT_LT(one, two);
}

TEST_F(FamilyGenerators, PrintFileModeIgnoresTheDebugFlags)
{
    auto file = run(sorvek_settings(R"(["json_process_svgs","json_deserialized_settings"])"), 18, true);
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(text(*file).rfind("\x1b%-12345X@PJL JOB NAME=S\r\n", 0), 0u);
    // The file ends with its own last byte, a space, where a debug document would end with a
    // closing brace.
    EXPECT_EQ(file->back(), ' ');
}

TEST_F(FamilyGenerators, DebugModeEndsWithTheSameErrors)
{
    // The first settings name an unknown flag and the second have no process. Print-file mode must
    // give the same errors, so it still checks the flag names although it writes no debug output.
    for (const std::string& settings : {k5_settings(1, R"(["no_such_flag"])"), k5_settings(0, "[]")}) {
        auto bad = run(settings, 15, false);
        ASSERT_FALSE(bad.ok());
        EXPECT_EQ(bad.error(), run(settings, 15, true).error());
    }
}

} // namespace
