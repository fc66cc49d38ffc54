/*
 * Drives the settings engine's generate() with JSON requests and a machine model index, then
 * checks the settings text, the artwork and the refusals that come back. Good requests make a
 * round trip: the generated settings are parsed again and read by the print engine's reader for
 * that model's family, and the number of processes must equal the number of paths in the artwork
 * made from the same request. One case pins the settings text to the last character, and a table
 * of bad requests pins the error texts. The remaining tests cover the limit on hatch lines and
 * call read_options() directly, without going through generate().
 */
#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-svg-tools/src/settings_generator/requestreader.h"
#include "members/talvex-svg-tools/src/settings_generator/settingsengine.h"

using settings_generator::Output;

namespace {

// Ends in a comma and a space because request() puts it straight in front of the body. The legacy
// cases pass these keys too, not just the Sorvek ones.
const char *kSorvekGlobals = R"("engrave_resolution": 600, "engrave_direction": "down", "vector_grid": false,
    "vector_speed_half": false, "vector_power_comp": false, )";
// Has no comma at either end; request() supplies the one before it and the closing brace after it.
const char *kGrid = R"("spacing_x": 2, "spacing_y": 2, "size_x": 10, "size_y": 10, "grid_margins": 5)";

// Builds one JSON object as text: optional globals, the body, then the grid. A body of "speed": 5
// becomes {"speed": 5, "spacing_x": 2, ... "grid_margins": 5}. The body must hold at least one key
// and no trailing comma, or the joined text is not valid JSON. A case that needs other grid
// values, or a grid key left out, has to write its whole object itself.
std::string request(const std::string &body, bool sorvekGlobals = false)
{
    // Both arms are std::string, so the conditional has one type and the rest of the line is
    // string concatenation rather than pointer arithmetic.
    return "{" + (sorvekGlobals ? std::string(kSorvekGlobals) : std::string()) + body + ", " + kGrid + "}";
}

// One request that must succeed, with the number of test cells it should give.
struct FamilyCase
{
    const char *name;
    // Picks the machine and with it the reader in the pairing test, so a new case must use an
    // index from the range that belongs to its family.
    int model;
    std::string request;
    // Number of values along x times number along y. A plain value, or an axis nobody uses, counts
    // as one.
    std::size_t processes;
};

// The expected counts follow from the ranges. A range with num_steps N gives N + 1 values, both
// ends included: power from 10 to 90 in 2 steps is three values, and with three listed speeds
// makes 9 processes. The K5 case has 9 steps on x and nothing on y, hence 10; the Sorvek case has
// 3 steps on x and two powers on y, hence 4 x 2 = 8. Change a range and the last number of its
// case must change with it.
std::vector<FamilyCase> familyCases()
{
    return {
        {"processes_engrave", 3,
         request(R"("process_type": "engrave", "speed": {"axis": "x", "values": [10, "250mm/s", {"_of": "percent", "value": 30}]},
            "power": {"axis": "y", "start": 10, "end": 90, "num_steps": 2}, "resolution": 300, "dithering": "jarvis",
            "cycles": 1, "engrave_direction": "down", "precision_sync": true, "unidirectional": false, "laser_type": "blue",
            "thickness": 3, "job_name": "Oak 4mm", "autofocus": "thickness")"),
         9},
        {"processes_hatch", 0,
         request(R"("process_type": "hatch", "speed": 50, "power": {"axis": "x", "values": [10, 20]}, "frequency": 40,
            "waveform": {"_of": "index", "value": 3}, "hatch_type": "sweep", "hatch_spacing": 0.1,
            "hatch_angle": {"axis": "y", "values": [0, 45]}, "hatch_passes": 1, "cycles": 2, "laser_type": "co2")"),
         4},
        {"k5_vector", 15,
         request(R"("process_type": "vector", "speed": {"axis": "x", "start": 10, "end": 100, "num_steps": 9}, "power": 80,
            "frequency": 30, "waveform": 2, "cycles": 1, "vector_sorting": "optimize", "focus": 1.5, "autofocus": true)"),
         10},
        {"sorvek_vector", 17,
         request(R"("process_type": "vector", "speed": {"axis": "x", "start": 10, "end": 100, "num_steps": 3},
            "power": {"axis": "y", "values": [20, 40]}, "frequency": 50, "cycles": 1, "vector_sorting": "off", "beziers": true,
            "laser_type": "fiber", "air_assist": true, "job_alignment": {"enabled": true, "centering_point": "top_left"})",
                 true),
         8},
        {"legacy_engrave", 22,
         request(R"("process_type": "engrave", "speed": {"axis": "x", "values": [20, 40]}, "power": 60, "dithering": "stucki",
            "cycles": 1, "precision_sync": false, "frequency": 20)",
                 true),
         2},
    };
}

// Parses the text and hands it to the reader of Doc, returning how many processes came out. It
// uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in a
// function that returns one.
template <class Doc>
std::size_t readBack(const std::string &text)
{
    auto json = settings::parse_json(text);
    EXPECT_TRUE(json.ok());
    auto s = Doc::read(json.value());
    EXPECT_TRUE(s.ok()) << s.error();
    // A document that was not read counts as 0 processes, which no family case expects, so the
    // caller's comparison fails as well as the check above.
    return s.ok() ? s->processes.size() : 0;
}

class SettingsPairing : public testing::TestWithParam<FamilyCase> {};

// The print engine's readers take what the settings engine writes.
TEST_P(SettingsPairing, PrintEngineReadsTheGeneratedSettings)
{
    const FamilyCase &c = GetParam();
    // The same request is generated twice in this test, as settings here and as artwork further
    // down, so that the two outputs can be held against each other.
    auto text = settings_generator::generate(c.request, c.model, Output::Settings);
    ASSERT_TRUE(text.ok()) << text.error();
    // rfind with position 0 can only match at the very start, so this is a starts-with test:
    // job_name must be the first key, indented by two spaces.
    EXPECT_EQ(text->rfind("{\n  \"job_name\": ", 0), 0u);
    // The text stops at the closing brace, with no newline after it.
    EXPECT_EQ(text->back(), '}');
    std::size_t n = 0;
    // Model indices map to readers by range: up to 14 processes, 15 K5, 16 to 20 Sorvek, above
    // that legacy. The bounds are tested in rising order, so a new family in between needs its
    // branch at the right place.
    if (c.model <= 14)
        n = readBack<gen_processes::Document>(*text);
    else if (c.model == 15)
        n = readBack<gen_k5::Document>(*text);
    else if (c.model <= 20)
        n = readBack<gen_sorvek::Document>(*text);
    else
        n = readBack<gen_legacy::Document>(*text);
    EXPECT_EQ(n, c.processes);
    // Settings and artwork must agree on the cells: one path in the drawing for each process in
    // the settings.
    auto svg = settings_generator::generate(c.request, c.model, Output::Artwork);
    ASSERT_TRUE(svg.ok()) << svg.error();
    std::size_t paths = 0;
    // Starts the next search one character past the last hit; without the + 1 it would find the
    // same path forever.
    for (std::size_t at = svg->find("<path "); at != std::string::npos; at = svg->find("<path ", at + 1))
        ++paths;
    EXPECT_EQ(paths, c.processes);
}

// The lambda turns the case's name into the test's name in place of a running number. GoogleTest
// wants such names unique and made of letters, digits and underscores, so names with spaces or
// dashes will not do.
INSTANTIATE_TEST_SUITE_P(Families, SettingsPairing, testing::ValuesIn(familyCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Shows what the engine adds and converts: the request has no job_name, so "Generated Job"
// appears; the plain numbers 40 and 60 come out as "40%" and "60%"; focus 2.5 becomes the string
// "2.5". Speed and power are single values, so there is one cell, named A1 with the id 0-0.
TEST(SettingsOutput, ExactSorvekEngraveText)
{
    auto text = settings_generator::generate(request(R"("process_type": "engrave", "speed": 40, "power": 60, "dithering": "none",
        "cycles": 1, "precision_sync": true, "focus": 2.5, "autofocus": true, "laser_type": "co2")",
                                                     true),
                                             16, Output::Settings);
    ASSERT_TRUE(text.ok()) << text.error();
    // Compares every character, so key order, indentation and the missing final newline are part
    // of the expectation. The raw string opens directly before the brace, since a line break there
    // would count as text.
    EXPECT_EQ(*text, R"({
  "job_name": "Generated Job",
  "svg_origin": {
    "_of": "zero"
  },
  "generic_font_families": {
    "_of": "system_defaults"
  },
  "copies": 1,
  "autofocus": true,
  "engrave_resolution": 600,
  "engrave_direction": "down",
  "rotary": {
    "_of": "none"
  },
  "vector_grid": false,
  "vector_speed_half": false,
  "vector_power_comp": false,
  "processes": [
    {
      "_of": "engrave_process",
      "name": "A1",
      "enabled": true,
      "filter": {
        "_of": "attribute_filter",
        "attributes": [
          {
            "id": "0-0",
            "attribute": "all"
          }
        ]
      },
      "cycles": 1,
      "dithering": "none",
      "speed": "40%",
      "power": "60%",
      "precision_sync": true,
      "laser_type": "co2",
      "focus": "2.5"
    }
  ],
  "debug": {}
})");
}

// One request that must be refused, with the exact words of the refusal.
struct BadCase
{
    const char *name;
    // Signed, because the table also passes -1. That index and 29 must both be refused by number
    // instead of being used for a lookup.
    int model;
    // The vector requests grow by a few settings from case to case, which also pins the order of
    // the checks: with both cycles and frequency absent, cycles is named; once cycles is there,
    // frequency is.
    std::string request;
    // Some refusals are asked for through the artwork, others through the settings. The "requires
    // the ... setting" texts are expected from the settings output.
    Output output;
    // The whole text, compared for equality. Schema errors and the errors that start with a key
    // name end in a newline, the others do not, so copy the ending too.
    std::string error;
};

class BadRequests : public testing::TestWithParam<BadCase> {};

// A request that is accepted by mistake stops at the ASSERT, before error() is asked of a result
// that has none.
TEST_P(BadRequests, RefusedWithTheirTexts)
{
    auto r = settings_generator::generate(GetParam().request, GetParam().model, GetParam().output);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), GetParam().error);
}

// A few cases rest on their numbers. too_many_hatch_lines has 101 x 100 cells, and a 10 mm side at
// 0.000254 mm is already some 39,000 lines a cell, far over 5000000. Its 100 steps pass the
// schema, while the 1000 steps of too_long_list do not. missing_sorvek_vector_grid expects three
// errors in one text, as the schema check reports each absent key. sorvek_resolution_not_offered
// spells out its own globals, so that engrave_resolution appears once, with 500.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadRequests,
    testing::Values(
        BadCase{"vector_without_cycles", 17, request(R"("process_type": "vector", "power": 5, "speed": 5)", true), Output::Settings,
                "Vector process requires the cycles setting."},
        BadCase{"vector_without_frequency", 17, request(R"("process_type": "vector", "power": 5, "speed": 5, "cycles": 1)", true),
                Output::Settings, "Vector process requires the frequency setting."},
        BadCase{"sorvek_vector_without_beziers", 17,
                request(R"("process_type": "vector", "power": 5, "speed": 5, "cycles": 1, "frequency": 3, "vector_sorting": "off")", true),
                Output::Settings, "Vector process requires the enable vector bezier setting."},
        BadCase{"sorvek_focus_without_autofocus", 17,
                request(R"("process_type": "vector", "power": 5, "speed": 5, "cycles": 1, "frequency": 3, "vector_sorting": "off",
                    "beziers": true, "laser_type": "co2", "focus": {"axis": "x", "values": [1, 2]})",
                        true),
                Output::Settings,
                "processes: Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values "
                "must be set. Conversely, when auto focus is off, none of the process focus values should be set.\n"},
        BadCase{"legacy_zero_cycles_and_passes", 22,
                request(R"("process_type": "hatch", "power": 5, "speed": 5, "cycles": 0, "frequency": 3, "hatch_type": "outline",
                    "hatch_passes": 1)",
                        true),
                Output::Settings, "Settings validation error!\nValidation error: 0 is less than the minimum of 1\nInstance path: /cycles\n"},
        BadCase{"sorvek_resolution_not_offered", 17,
                request(R"("process_type": "vector", "power": 5, "speed": 5, "cycles": 1, "frequency": 3, "vector_sorting": "off",
                    "beziers": false, "laser_type": "co2", "engrave_resolution": 500, "engrave_direction": "up",
                    "vector_grid": false, "vector_speed_half": false, "vector_power_comp": false)"),
                Output::Settings, "engrave_resolution: Invalid engrave resolution has been specified: 500\n"},
        BadCase{"hatch_without_type", 0, request(R"("process_type": "hatch", "power": 5, "speed": 5, "cycles": 1)"), Output::Settings,
                "Hatch process requires the hatch type setting."},
        BadCase{"k5_connected_sweep_without_angle", 15,
                request(R"("process_type": "hatch", "power": 5, "speed": 5, "frequency": 5, "cycles": 1, "hatch_type": "s_sweep",
                    "hatch_spacing": 0.5)"),
                Output::Settings, "Hatch k5 with connected sweep pattern requires the hatch angle setting."},
        BadCase{"processes_engrave_without_resolution", 2,
                request(R"("process_type": "engrave", "power": 5, "speed": 5, "cycles": 1, "dithering": "none")"), Output::Settings,
                "Engrave process requires the resolution setting."},
        BadCase{"processes_engrave_without_unidirectional", 2,
                request(R"("process_type": "engrave", "power": 5, "speed": 5, "cycles": 1, "dithering": "none", "resolution": 300,
                    "engrave_direction": "up", "precision_sync": true)"),
                Output::Settings, "Engrave process requires the unidirectional setting."},
        BadCase{"mixed_speed_kinds", 0,
                request(R"("process_type": "vector", "power": 5,
                    "speed": {"axis": "x", "start": {"_of": "percent", "value": 10}, "end": {"_of": "absolute", "value": 100}, "num_steps": 2})"),
                Output::Artwork, "Cannot interpolate between different speed types"},
        BadCase{"missing_process_type", 0, request(R"("power": 5, "speed": 5)"), Output::Artwork, "Settings validation error!\nValidation error: \"process_type\" is a required property\nInstance path: \n"},
        BadCase{"missing_speed", 0, request(R"("process_type": "vector", "power": 5)"), Output::Artwork, "Settings validation error!\nValidation error: \"speed\" is a required property\nInstance path: \n"},
        BadCase{"missing_sorvek_vector_grid", 16,
                request(R"("process_type": "vector", "power": 5, "speed": 5, "engrave_resolution": 500, "engrave_direction": "up")"),
                Output::Artwork, "Settings validation error!\nValidation error: \"vector_grid\" is a required property\nInstance path: \n"
                "Validation error: \"vector_speed_half\" is a required property\nInstance path: \n"
                "Validation error: \"vector_power_comp\" is a required property\nInstance path: \n"},
        BadCase{"missing_grid_margins", 0, R"({"process_type": "vector", "power": 5, "speed": 5, "spacing_x": 1, "spacing_y": 1,
                    "size_x": 1, "size_y": 1})",
                Output::Artwork, "Settings validation error!\nValidation error: \"grid_margins\" is a required property\nInstance path: \n"},
        BadCase{"model_out_of_range", 29, request(R"("process_type": "vector", "power": 5, "speed": 5)"), Output::Artwork,
                "Unknown machine model index: 29"},
        BadCase{"model_negative", -1, request(R"("process_type": "vector", "power": 5, "speed": 5)"), Output::Settings,
                "Unknown machine model index: -1"},
        BadCase{"svg_size_zero", 0, R"({"process_type": "vector", "power": 5, "speed": 5, "spacing_x": 0, "spacing_y": 0,
                    "size_x": 0, "size_y": 0, "grid_margins": 0})",
                Output::Artwork, "Cannot generate svg because svg size is not non-zero."},
        BadCase{"too_many_hatch_lines", 0,
                request(R"("process_type": "hatch", "power": {"axis": "x", "start": 0, "end": 100, "num_steps": 100},
                    "speed": {"axis": "y", "start": 1, "end": 100, "num_steps": 99}, "frequency": 5, "cycles": 1,
                    "hatch_type": "sweep", "hatch_spacing": 0.000254, "hatch_angle": 0, "hatch_passes": 1)"),
                Output::Settings,
                "A hatch spacing of 0.000254 mm gives too many hatch lines for the test grid (at most 5000000)."},
        BadCase{"too_long_list", 0,
                request(R"("process_type": "vector", "power": 5, "speed": {"axis": "x", "start": 1, "end": 100, "num_steps": 1000})"),
                Output::Artwork, "Settings validation error!\nValidation error: {\"axis\":\"x\",\"end\":100,\"num_steps\":1000,\"start\":1} is not valid under any of the schemas listed in the 'anyOf' keyword\nInstance path: /speed\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// A grid's hatch lines are counted cell by cell: passes of 1 to 100 across
// by spacings of 0.0127 to 0.0508 mm down, ten each, ask for 1.7 million
// lines and are made; the same cells all at the most passes and the
// smallest spacing ask for 7 million and are refused.
TEST(SettingsOutput, HatchLinesAreCountedCellByCell)
{
    // Splices the start and end of both ranges into a fixed request, so the two grids differ in
    // those numbers alone. With 9 steps on each axis there are ten columns and ten rows, 100
    // cells. The objects are left open before the spliced part and closed by the num_steps text
    // behind it.
    const auto hatchGrid = [](const char *passes, const char *spacing) {
        return std::string(R"({"process_type": "hatch", "hatch_type": "sweep", "speed": 50, "power": 50, "frequency": 50,
            "cycles": 1, "hatch_angle": 0, "size_x": 6.35, "size_y": 6.35, "spacing_x": 1.27, "spacing_y": 1.27,
            "grid_margins": 0, "hatch_passes": {"axis": "x", )") +
               passes + R"(, "num_steps": 9}, "hatch_spacing": {"axis": "y", )" + spacing + R"(, "num_steps": 9}})";
    };
    auto made = settings_generator::generate(hatchGrid(R"("start": 1, "end": 100)", R"("start": 0.0127, "end": 0.0508)"), 14,
                                             Output::Settings);
    ASSERT_TRUE(made.ok()) << made.error();
    std::size_t processes = 0;
    // Uses the filter's type name as the mark of a process; the "attributes" key beside it does
    // not match the search text.
    for (std::size_t at = made.value().find("attribute_filter"); at != std::string::npos;
         at = made.value().find("attribute_filter", at + 1))
        ++processes; // one cell's process each
    EXPECT_EQ(processes, 100u);
    // Equal ends make ten equal columns and ten equal rows. The 7 million match the diagonal of a
    // cell: 6.35 mm square is 8.98 mm across, about 707 lines at 0.0127 mm, times 100 passes and
    // 100 cells. Along the side it would be 500 lines and a total right at the limit, so the
    // numbers tell the two ways of counting apart.
    auto refused = settings_generator::generate(hatchGrid(R"("start": 100, "end": 100)", R"("start": 0.0127, "end": 0.0127)"), 14,
                                                Output::Settings);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "A hatch spacing of 0.0127 mm gives too many hatch lines for the test grid (at most 5000000).");
}

// The readers alone (requests that skipped the schema) name the first
// missing or malformed key in the reading library's words.
TEST(RequestReader, ReadingErrors)
{
    struct Case
    {
        const char *json;
        // Given directly, as read_options() takes a family where generate() takes a model index.
        settings_generator::Family family;
        const char *error;
    };
    // None of these requests has the grid keys, yet no error mentions them: reading stops at the
    // first problem. The Sorvek row likewise names vector_grid alone, although the two keys after
    // it are absent as well. So the order in which fields are read decides these texts.
    const Case cases[] = {
        {R"({"power": 5, "speed": 5})", settings_generator::Family::Processes, "missing field `process_type`"},
        {R"({"process_type": "vector", "power": 5})", settings_generator::Family::Processes, "missing field `speed`"},
        {R"({"process_type": "engrave", "power": 5, "speed": 5})", settings_generator::Family::K5,
         "unknown variant `engrave`, expected `vector` or `hatch`"},
        {R"({"process_type": "vector", "power": 5, "speed": 5, "engrave_resolution": 500, "engrave_direction": "up"})",
         settings_generator::Family::Sorvek, "missing field `vector_grid`"},
        {R"({"process_type": "vector", "power": 5, "speed": {"axis": "x"}})", settings_generator::Family::Processes,
         "data did not match any variant of untagged enum AbsoluteSpeedRange"},
        {R"({"process_type": "vector", "power": 5, "speed": 5, "job_alignment": {"centering_point": "top_left"}})",
         settings_generator::Family::Processes, "missing field `enabled`"},
        {"[]", settings_generator::Family::Processes, "invalid type: sequence, expected struct GeneratorOptions"},
    };
    for (const Case &c : cases) {
        // Each text is valid JSON, even the bare array, so a failure here is separate from the
        // reading errors under test.
        auto json = settings::parse_json(c.json);
        ASSERT_TRUE(json.ok());
        auto o = settings_generator::read_options(json.value(), c.family);
        // An ASSERT leaves the whole test, so later rows are not tried after a row that reads
        // without error; a wrong text is only noted and the loop goes on.
        ASSERT_FALSE(o.ok()) << c.json;
        EXPECT_EQ(o.error(), c.error) << c.json;
    }
}

} // namespace
