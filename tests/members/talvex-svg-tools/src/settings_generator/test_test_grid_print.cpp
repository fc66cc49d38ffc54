// A test grid made by the settings engine and printed by the print engine,
// both bound through their C interfaces the way the job manager binds them.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/members/talvex-svg-tools/src/settings_generator/settingsenginelibrary.h"

namespace {

// One grid to generate and print, with what must be found in the drawing and in the print file.
struct GridCase
{
    const char *name;
    std::int32_t model;
    std::string request;
    // Values along x times values along y, where a range of num_steps N counts N + 1. It must
    // equal the number of paths and is the lower bound for the marker.
    std::size_t cells;
    const char *marker; // what each cell leaves in the print file at least once: a pen-down or a raster row
};

// A small grid of 6 by 6 cells; request() adds the comma before it and the brace after it.
const char *kGrid = R"("spacing_x": 2, "spacing_y": 2, "size_x": 6, "size_y": 6, "grid_margins": 3)";
// The trailing comma joins it to the body that follows. Legacy requests carry these keys as well.
const char *kSorvek = R"("engrave_resolution": 300, "engrave_direction": "down", "vector_grid": false, "vector_speed_half": false,
    "vector_power_comp": false, )";

// Joins globals, body and grid into one JSON object. The body needs at least one key and no
// trailing comma.
std::string request(const std::string &body, bool sorvek = false)
{
    return "{" + std::string(sorvek ? kSorvek : "") + body + ", " + kGrid + "}";
}

// Takes run() and Outcome from PrintFileRun and GetParam() from WithParamInterface. TestWithParam
// would not do here, because it brings a second testing::Test base beside the one PrintFileRun has
// to provide.
class TestGridPrint : public printfile_test::PrintFileRun, public testing::WithParamInterface<GridCase>
{};

// Counts hits that do not overlap, by stepping over the whole match. The text searched for must
// not be empty, as the step would then be zero and the loop would not end.
std::size_t count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

TEST_P(TestGridPrint, GeneratedGridPrintsToAPrintFile)
{
    // Static, so one library object is made at the first case and shared by the later ones in the
    // same process.
    static settings_engine_test::SettingsEngineLibrary settingsEngine;
    const GridCase &c = GetParam();
    // Each call gives back a text and an error, an empty error meaning success. Settings and
    // artwork must come from the same request and model, since the print run pairs them.
    const auto [settings, settingsError] = settingsEngine.call(settingsEngine.settings, c.request.c_str(), c.model);
    const auto [svg, svgError] = settingsEngine.call(settingsEngine.artwork, c.request.c_str(), c.model);
    ASSERT_EQ(settingsError, "");
    ASSERT_EQ(svgError, "");
    // Checked before printing, so that a wrong grid is not mistaken for a fault in the print
    // engine.
    ASSERT_EQ(count(svg, "<path id="), c.cells);
    const Outcome printed = run(settings, svg, c.model);
    ASSERT_EQ(printed.error, "") << settings;
    const std::string &file = printed.bytes;
    ASSERT_GT(file.size(), 100u);
    // A PJL job from the universal exit on, ended by one.
    EXPECT_EQ(file.rfind("\x1b%-12345X", 0), 0u);
    // A lower bound, because one cell may leave many marks: a 6 mm hatch cell at 0.5 mm spacing is
    // drawn in a number of strokes.
    EXPECT_GE(count(file, c.marker), c.cells);
}

// A Tiko 24's grid of frequencies 1 to 100 across, printed: the cells run
// at 10, 2480 and 5000 Hz, in the order of their columns, the hertz its
// machine runs for a job at 1, 50 and 100 (the percentage of 10 to 5000 Hz,
// in whole tens). (The grid was refused: "Value 1 is less than minimum 10".)
class LegacyGridPrint : public printfile_test::PrintFileRun
{};

// The middle column shows the scale used. Percentages 1 to 100 are spread over 10 to 5000 Hz, so
// 50 gives 10 + 49 x 4990 / 99 = 2479.8, in whole tens 2480. A plain half of 5000 would be 2500,
// and the unrounded midpoint 50.5 would give 2505.
TEST_F(LegacyGridPrint, CellsRunTheHertzOfTheirPercentages)
{
    static settings_engine_test::SettingsEngineLibrary settingsEngine;
    const std::string grid = request(R"("process_type": "vector", "speed": 30, "power": 40, "cycles": 1, "vector_sorting": "off",
        "frequency": {"axis": "x", "start": 1, "end": 100, "num_steps": 2})",
                                     true);
    const auto [settings, settingsError] = settingsEngine.call(settingsEngine.settings, grid.c_str(), 27);
    const auto [svg, svgError] = settingsEngine.call(settingsEngine.artwork, grid.c_str(), 27);
    ASSERT_EQ(settingsError, "");
    ASSERT_EQ(svgError, "");
    const Outcome printed = run(settings, svg, 27);
    ASSERT_EQ(printed.error, "") << settings;
    std::vector<std::string> frequencies;
    // Cuts out the digits behind each ";XR". With a hit at 10 in ";XR2480;" the digits start at 13
    // and the first other character is at 17, so the length is 17 - 10 - 3 = 4.
    for (std::size_t at = printed.bytes.find(";XR"); at != std::string::npos; at = printed.bytes.find(";XR", at + 3))
        frequencies.push_back(printed.bytes.substr(at + 3, printed.bytes.find_first_not_of("0123456789", at + 3) - at - 3));
    // Compares the whole list, so a fourth command or another column order fails too.
    EXPECT_EQ(frequencies, (std::vector<std::string>{"10", "2480", "5000"}));
}

// ProcessesVector has two speeds and three powers (20, 40, 60), hence 6 cells; K5Vector has three
// speeds from 2 steps, hence 3. Vector and hatch grids look for "PD", engraved ones for "*b", so a
// new case must take the marker that suits its process type.
INSTANTIATE_TEST_SUITE_P(
    Families, TestGridPrint,
    testing::Values(
        GridCase{"ProcessesVector", 0,
                 request(R"("process_type": "vector", "speed": {"axis": "x", "values": [10, 20]}, "power": {"axis": "y", "start": 20, "end": 60, "num_steps": 2},
                     "frequency": 30, "cycles": 1, "vector_sorting": "off", "beziers": false, "laser_type": "co2")"),
                 6, "PD"},
        GridCase{"ProcessesEngrave", 3,
                 request(R"("process_type": "engrave", "speed": {"axis": "x", "values": [10, "250mm/s"]}, "power": 40, "resolution": 300,
                     "dithering": "floyd_steinberg", "cycles": 1, "precision_sync": false, "engrave_direction": "down", "unidirectional": true, "laser_type": "co2")"),
                 2, "*b"},
        GridCase{"ProcessesHatch", 0,
                 request(R"("process_type": "hatch", "speed": 50, "power": {"axis": "x", "values": [10, 20]}, "frequency": 40,
                     "hatch_type": "sweep", "hatch_spacing": 0.5, "hatch_angle": 45, "hatch_passes": 1, "cycles": 1, "laser_type": "co2")"),
                 2, "PD"},
        GridCase{"K5Vector", 15,
                 request(R"("process_type": "vector", "speed": {"axis": "x", "start": 10, "end": 100, "num_steps": 2}, "power": 80,
                     "frequency": 30, "waveform": 2, "cycles": 1, "vector_sorting": "optimize")"),
                 3, "PD"},
        GridCase{"SorvekVector", 17,
                 request(R"("process_type": "vector", "speed": {"axis": "x", "values": [10, 40]}, "power": {"axis": "y", "values": [20, 40]},
                     "frequency": 50, "cycles": 1, "vector_sorting": "off", "beziers": false, "laser_type": "fiber")",
                         true),
                 4, "PD"},
        GridCase{"SorvekEngrave", 16,
                 request(R"("process_type": "engrave", "speed": {"axis": "x", "values": [20, 40]}, "power": 60, "dithering": "stucki",
                     "cycles": 1, "precision_sync": true, "frequency": 20, "laser_type": "fiber")",
                         true),
                 2, "*b"},
        GridCase{"LegacyEngrave", 22,
                 request(R"("process_type": "engrave", "speed": {"axis": "x", "values": [20, 40]}, "power": 60, "dithering": "stucki",
                     "cycles": 1, "precision_sync": false, "frequency": 20)",
                         true),
                 2, "*b"},
        GridCase{"LegacyVector", 21,
                 request(R"("process_type": "vector", "speed": 30, "power": {"axis": "y", "values": [20, 40, 60]}, "frequency": 20,
                     "cycles": 1, "vector_sorting": "inside_out")",
                         true),
                 3, "PD"}),
    [](const testing::TestParamInfo<GridCase> &i) { return std::string(i.param.name); });

} // namespace
