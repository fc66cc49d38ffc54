/*
 * Checks which Legacy job settings validate accepts for a given machine model index, and the exact
 * text it returns when it refuses. The documents are assembled from valid process constants, with
 * job adding the root and with adding one more key, so a case differs from a passing job in little
 * more than the point it tests. A successful validate yields the settings with a backstop process
 * at the end, and that result is what build_stage_list takes.
 */
#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/gen_legacy/mod.h"

namespace {

using namespace gen_legacy;

struct CheckCase {
    const char* name;
    int32_t model;
    std::string settings;
    std::string error; // empty: passes
};

// Resolution is pasted in unquoted and so arrives as a JSON number; processes is one object or
// several joined by commas.
std::string job(const std::string& resolution, const std::string& processes, bool autofocus = false)
{
    // The conditional yields a plain char pointer, which cannot be added to the raw literal before
    // it, hence the std::string around it.
    return R"({"job_name":"J","copies":1,"autofocus":)" + std::string(autofocus ? "true" : "false")
        + R"(,"engrave_resolution":)" + resolution + R"(,"engrave_direction":"down","processes":[)" + processes + "]}";
}
const std::string kVector = R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,)"
                            R"("vector_sorting":"off","speed":50,"power":50,"frequency":500})";
// Has no frequency, which suits model 25 but is refused on the fiber model 21; kEngraveFiber
// differs just by having one and is refused on 25.
const std::string kEngrave = R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,)"
                             R"("dithering":"standard","operations":[],"precision_sync":false,"speed":50,"power":40})";
const std::string kEngraveFiber = R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,)"
                                  R"("dithering":"standard","operations":[],"precision_sync":false,"speed":50,"power":40,"frequency":500})";
// Drops the last character and closes the object again after the new key, so process must end in
// its closing brace and extra must come without a leading comma. A vector process ending in 500}
// becomes one ending in 500,"enabled":false}.
std::string with(const std::string& process, const std::string& extra)
{
    return process.substr(0, process.size() - 1) + "," + extra + "}";
}

class LegacyChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LegacyChecks, Text)
{
    const auto& c = GetParam();
    auto r = validate(c.settings, c.model);
    if (c.error.empty()) {
        ASSERT_TRUE(r) << r.error();
        // No job in the table lists a backstop process, so finding one at the end shows that
        // validate appended it.
        EXPECT_EQ(r->processes.back().name(), "backstop process");
    } else {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.error);
    }
}

// The allowed resolutions depend on the model: 23 refuses 300, while 25 refuses 250 and takes
// 1200. A disabled vector process still counts for the process order, so an engrave process after
// it is refused. An unknown model index gives a plain message with no field path and no newline.
INSTANTIATE_TEST_SUITE_P(Legacy, LegacyChecks,
    ::testing::Values(
        CheckCase{"resolution_23_refuses_300", 23, job("300", kVector),
            "engrave_resolution: Invalid engrave resolution has been specified: 300\n"},
        CheckCase{"resolution_25_refuses_250", 25, job("250", kVector),
            "engrave_resolution: Invalid engrave resolution has been specified: 250\n"},
        CheckCase{"resolution_25_takes_1200", 25, job("1200", kVector), ""},
        CheckCase{"air_assist_false_on_21", 21, job("600", with(kVector, R"("air_assist":false)")), ""},
        CheckCase{"fiber_needs_engrave_frequency", 21, job("600", kEngrave),
            "processes[0].spf: Engrave frequency must be specified for fiber machines and processes.\n"},
        CheckCase{"co2_refuses_engrave_frequency", 25, job("600", kEngraveFiber),
            "processes[0].spf: Engrave frequency cannot be specified for non-fiber machines and processes.\n"},
        CheckCase{"engrave_after_disabled_vector", 25, job("600", with(kVector, R"("enabled":false)") + "," + kEngrave),
            "processes: Encountered one or more engrave processes following a vector or hatch process. This is not "
            "allowed for Legacy machines.\n"},
        CheckCase{"focus_missing_with_autofocus", 25, job("600", kVector, true),
            "processes: Encountered an unexpected process value for focus. When auto focus is turned on, all process "
            "focus values must be set. Conversely, when auto focus is off, none of the process focus values should be "
            "set.\n"},
        CheckCase{"all_patterns_disabled", 25,
            job("600", R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,)"
                       R"("patterns":[{"name":"P","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":20,"power":30,"frequency":400}]})"),
            "processes[0].patterns: Zero enabled hatch patterns found, at least one enabled hatch pattern is needed.\n"},
        CheckCase{"model_outside_the_models", 29, job("600", kVector), "Unknown machine model index: 29"}),
    [](const auto& info) { return std::string(info.param.name); });

// Breaks two rules at once to show that validate does not stop at the first. Air assist set to
// true is refused on model 21, whereas the table above shows false passing there.
TEST(LegacyChecks, FailuresAreReportedTogetherInCheckOrder)
{
    auto r = validate(job("250", with(kVector, R"("air_assist":true)")), 21);
    ASSERT_FALSE(r);
    const auto model = settings::MachineModel::from_index(21);
    ASSERT_TRUE(model);
    EXPECT_EQ(r.error(), "engrave_resolution: Invalid engrave resolution has been specified: 250\n"
                         "processes[0].air_assist: Air assist is not available for the specified machine: "
            + std::string(model->text_name()) + "\n");
    // Called directly with a model that this check does not handle; the message then names the
    // machine and not the resolution.
    EXPECT_EQ(*validate_engrave_resolution(100, *settings::MachineModel::from_index(4)),
        "Cannot validate resolution, incorrect machine type selected: "
            + std::string(settings::MachineModel::from_index(4)->text_name()) + ".");
}

TEST(LegacyChecks, StageListNumbersProcessesByTheirPlace)
{
    auto r = validate(job("600", with(kVector, R"("enabled":false)") + "," + kVector), 25);
    ASSERT_TRUE(r) << r.error();
    const auto stages = build_stage_list(*r);
    // Two preprocessing stages plus a header and an output stage for the enabled vector process
    // make 4. The disabled process and the appended backstop add none.
    ASSERT_EQ(stages.size(), 4u);
    // The enabled process keeps index 1, its place in the settings, although it is the first one
    // to produce output.
    EXPECT_EQ(stages[2], talvex::GenerationStage::process(talvex::GenerationStage::Kind::VectorHeaderOutput, 1));
}

} // namespace
