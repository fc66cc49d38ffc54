// The K5 records: reading a process by its tag, the rules of every process,
// and the K5 laser parameters written back.
#include "members/talvex-print-api/src/generators/gen_k5/settingschecks.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/sharedwriters.h"

#include <gtest/gtest.h>

namespace {

// Pastes both arguments in as raw JSON. root_extra lands between two root keys, so it must bring
// its own trailing comma, and process may hold several objects separated by commas.
std::string document(const std::string& process, const std::string& root_extra = "")
{
    return R"({"job_name":"J","copies":1,"autofocus":false,)" + root_extra + R"("processes":[)" + process + "]}";
}

// The check report of a document, or the reading error prefixed "read: ".
std::string outcome(const std::string& text)
{
    // Three steps can fail here, and the prefix tells which one did: "parse: " for malformed JSON,
    // "read: " for JSON that does not form K5 settings, and no prefix for rule violations. An
    // empty result means the document passed.
    auto json = settings::parse_json(text);
    if (!json)
        return "parse: " + json.error();
    auto s = gen_k5::read_settings(*json);
    if (!s)
        return "read: " + s.error();
    return gen_k5::validate(*s, *settings::MachineModel::from_index(15)).text();
}

// Left open after a trailing comma so that a case can append its own patterns array and the
// closing brace.
const std::string kHatchHead = R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,)";
// Also lacks its closing brace, which lets a case add keys such as enabled before closing it.
// Adding passes again gives the object that key twice, and PatternRuleUnderItsPosition relies on
// the later value, 0, being the one read.
const std::string kPattern = R"({"name":"P","pattern_type":{"_of":"sweep","spacing":0.1,"angle":0},"passes":1,"speed":10,"power":10,"frequency":10)";

// The name becomes the test's suffix, so it must be unique and made of letters, digits and
// underscores.
struct K5Case {
    const char* name;
    std::string text;
    std::string expected;
};

class K5Records : public ::testing::TestWithParam<K5Case> {};

TEST_P(K5Records, ReadAndCheck)
{
    // Compares the full text, so the order of the messages and their final newlines are part of
    // what is checked.
    EXPECT_EQ(outcome(GetParam().text), GetParam().expected);
}

// A pattern without an enabled key counts as enabled, while an empty list breaks two rules and
// reports both, the enabled count first. An unknown process kind fails the whole read even when a
// valid process precedes it. Unknown keys are skipped both at the root and inside a process,
// whatever their value: engrave_resolution is given an object here and the document still passes.
INSTANTIATE_TEST_SUITE_P(Processes, K5Records,
    ::testing::Values(
        K5Case{"AllPatternsDisabled", document(kHatchHead + R"("patterns":[)" + kPattern + R"(,"enabled":false}]})"),
            "processes[0].patterns: Zero enabled hatch patterns found, at least one enabled hatch pattern is needed.\n"},
        K5Case{"PatternWithoutEnabledCounts", document(kHatchHead + R"("patterns":[)" + kPattern + R"(,"enabled":false},)" + kPattern + "}]}"), ""},
        K5Case{"NoPatterns", document(kHatchHead + R"("patterns":[]})"),
            "processes[0].patterns: Zero enabled hatch patterns found, at least one enabled hatch pattern is needed.\n"
            "processes[0].patterns: length is lower than 1\n"},
        K5Case{"PatternRuleUnderItsPosition", document(kHatchHead + R"("patterns":[)" + kPattern + "}," + kPattern + R"(,"passes":0}]})"),
            "processes[0].patterns[1].passes: lower than 1\n"},
        K5Case{"VectorRulesInOrder", document(R"({"_of":"vector_process","name":"","filter":{"_of":"all_filter"},"cycles":0,)"
                                              R"("vector_sorting":"off","speed":100.5,"power":50,"frequency":50})"),
            "processes[0].cycles: lower than 1\nprocesses[0].name: length is lower than 1\n"
            "processes[0].spfw.speed: Value 100.5 is greater than maximum 100\n"},
        K5Case{"BackstopIsNotRead", document(R"({"_of":"backstop_process","name":"B","filter":{"_of":"all_filter"}})"),
            "read: unknown variant `backstop_process`, expected `vector_process` or `hatch_process`"},
        K5Case{"SecondProcessUnknownKind", document(R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,)"
                                                    R"("vector_sorting":"off","speed":50,"power":50,"frequency":50},)"
                                                    R"({"_of":"engrave_process","name":"E"})"),
            "read: unknown variant `engrave_process`, expected `vector_process` or `hatch_process`"},
        K5Case{"NoTag", document(R"({"name":"B","filter":{"_of":"all_filter"}})"), "read: missing field `_of`"},
        K5Case{"NotAnObject", document(R"("vector_process")"),
            "read: invalid type: string \"vector_process\", expected internally tagged enum ProcessGeneric"},
        K5Case{"UnknownRootKeySkipped", document(R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,)"
                                                 R"("vector_sorting":"off","speed":50,"power":50,"frequency":50,"extra":[1]})",
                                            R"("engrave_resolution":{"any":1},)"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(K5LaserParameters, WrittenAsPercentTexts)
{
    settings::JsonWriter w;
    w.begin_object();
    // Writes bare keys and values, so the caller has to open the object before and close it after.
    settings::write_spf_fields(w, settings::SpfwK5{12.5f, 40, 100, std::nullopt});
    w.end_object();
    // The numbers are written in their shortest form, 12.5 with its fraction and 40 without one.
    // The empty fourth value leaves no key at all rather than a null.
    EXPECT_EQ(w.take(), R"({"speed":"12.5%","power":"40%","frequency":"100%"})");
}

} // namespace
