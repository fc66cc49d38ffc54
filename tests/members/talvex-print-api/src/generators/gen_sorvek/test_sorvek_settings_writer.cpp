// The Sorvek settings written back as compact JSON for the debug document.
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"

#include <gtest/gtest.h>

namespace {

// Parses and reads settings the tests expect to be valid. A read error is recorded together with
// its text, and default settings are returned so that the caller can go on to its own checks.
gen_sorvek::SettingsGeneric read(const std::string& text)
{
    auto json = settings::parse_json(text);
    EXPECT_TRUE(json.ok());
    auto s = gen_sorvek::read_settings(*json);
    EXPECT_TRUE(s.ok()) << s.error();
    return s.ok() ? *s : gen_sorvek::SettingsGeneric{};
}

// Left open inside the processes array: each test appends its processes and closes the array and
// the root object itself. The quote in the job name must come back escaped.
const std::string kRoot = R"({"job_name":"W\"","copies":2,"autofocus":false,"engrave_resolution":600,"engrave_direction":"down",)"
                          R"("vector_grid":false,"vector_speed_half":true,"vector_power_comp":false,"processes":[)";

// The input leaves out optional keys and shuffles some, and the output must have a fixed order
// with defaults filled in, such as "enabled":true and "rotary" none. Process F gives
// precision_sync first, yet it is written after frequency.
TEST(SorvekSettingsWriter, WritesEveryKindInItsOrderAndForms)
{
    const auto s = read(kRoot
        + R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"standard",)"
          R"("operations":[],"precision_sync":false,"speed":50,"power":100},)"
          R"({"precision_sync":true,"_of":"engrave_process","name":"F","filter":{"_of":"all_filter"},"cycles":2,)"
          R"("dithering":"none","operations":[{"_of":"invert"}],"speed":50,"power":100,"frequency":5000,"laser_type":"fiber"},)"
          R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"optimize",)"
          R"("beziers":false,"speed":10,"power":20,"frequency":30,"air_assist":true},)"
          R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":true,)"
          R"("optimize_hatch_sort":false,"patterns":[{"name":"P","pattern_type":{"_of":"outline"},"passes":1,)"
          R"("speed":1,"power":2,"frequency":3}]}]})");
    const std::string written = gen_sorvek::serialize(s);
    // Plain numbers return as strings with their unit: speed 50 as "50%" and frequency 30 as
    // "30%", but the fiber process's frequency 5000 as "5000" without a percent sign. The empty
    // operations list of E is left out, while F's list with invert is kept.
    const std::string expected =
        R"({"job_name":"W\"","svg_origin":{"_of":"zero"},"generic_font_families":{"_of":"system_defaults"},"copies":2,"autofocus":false,)"
        R"("engrave_resolution":600,"engrave_direction":"down","rotary":{"_of":"none"},"vector_grid":false,)"
        R"("vector_speed_half":true,"vector_power_comp":false,"processes":[)"
        R"({"_of":"engrave_process","name":"E","enabled":true,"filter":{"_of":"all_filter"},"cycles":1,)"
        R"("dithering":"standard","speed":"50%","power":"100%","precision_sync":false},)"
        R"({"_of":"engrave_process","name":"F","enabled":true,"filter":{"_of":"all_filter"},"cycles":2,)"
        R"("dithering":"none","operations":[{"_of":"invert"}],"speed":"50%","power":"100%","frequency":"5000",)"
        R"("precision_sync":true,"laser_type":"fiber"},)"
        R"({"_of":"vector_process","name":"V","enabled":true,"filter":{"_of":"all_filter"},"cycles":1,)"
        R"("speed":"10%","power":"20%","frequency":"30%","vector_sorting":"optimize","beziers":false,)"
        R"("air_assist":true,"optimize_cycles":true},)"
        R"({"_of":"hatch_process","name":"H","enabled":true,"filter":{"_of":"all_filter"},"cycles":1,)"
        R"("patterns":[{"name":"P","pattern_type":{"_of":"outline"},"speed":"1%","power":"2%","frequency":"3%","passes":1}],)"
        R"("isolate_shapes":true,"optimize_hatch_sort":false}],"debug":{}})";
    EXPECT_EQ(written, expected);
}

// Both optional keys come last in the input, so finding them elsewhere in the output shows that
// the writer sets the order, not the input.
TEST(SorvekSettingsWriter, OptionalRootFieldsStandInTheirPlaces)
{
    const auto s = read(kRoot
        + R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",)"
          R"("beziers":false,"speed":10,"power":20,"frequency":30}],"injection":{"end_pjl":"X"},)"
          R"("job_alignment":{"enabled":true,"centering_point":"top_left"}})");
    const std::string written = gen_sorvek::serialize(s);
    // The neighbouring keys are part of the searched text, which pins the position: job_alignment
    // must stand directly between autofocus and engrave_resolution.
    EXPECT_NE(written.find(R"("autofocus":false,"job_alignment":{"enabled":true,"centering_point":"top_left"},"engrave_resolution")"),
        std::string::npos) << written;
    // Likewise, injection must follow the closed processes array and precede debug, which ends the
    // document.
    EXPECT_NE(written.find(R"("optimize_cycles":true}],"injection":{"end_pjl":"X"},"debug":{}})"), std::string::npos) << written;
}

} // namespace
