/*
 * Checks the parts a test grid is made of, by calling the generator's C++ functions directly:
 * value ranges, cell names, counting order, cell limit, colours and outlines. The range tests
 * flatten a ValueRange into a plain vector, so that a whole list is compared at once. The grid
 * tests turn request text into options with read, hand them to build_grid and take cells from
 * next() until it gives none. Colours and paths need no grid and are tested on their own with
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-svg-tools/src/settings_generator/artwork.h"
#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"
#include "members/talvex-svg-tools/src/settings_generator/requestreader.h"

#include <chrono>

using namespace settings_generator;

namespace {

// std::get throws when an entry holds another type, so a range of integers passed here fails the
// test instead of being converted.
std::vector<float> floats(const ValueRange &r)
{
    std::vector<float> out;
    for (const CellValue &v : r.values)
        out.push_back(std::get<float>(v));
    return out;
}

// The entries must be held as std::uint16_t; they are widened to int only so that expected lists
// can be written as plain integers.
std::vector<int> ints(const ValueRange &r)
{
    std::vector<int> out;
    for (const CellValue &v : r.values)
        out.push_back(std::get<std::uint16_t>(v));
    return out;
}

// A request whose options cannot be read records a failure with the reason and yields default
// options, because the fatal ASSERT macros cannot be used in a function that returns a value.
GeneratorOptions read(const std::string &text, Family family)
{
    auto json = settings::parse_json(text);
    EXPECT_TRUE(json.ok());
    auto o = read_options(json.value(), family);
    EXPECT_TRUE(o.ok()) << o.error();
    return o.ok() ? o.value() : GeneratorOptions{};
}

// Members without braces: a request puts them after its last comma and adds the closing brace
// itself.
const char *kGrid = R"("spacing_x": 2, "spacing_y": 2, "size_x": 10, "size_y": 10, "grid_margins": 5)";

} // namespace

TEST(GridValues, FloatRangesEndExactlyAtTheirEnds)
{
    // The third argument counts steps, not values: 3 steps from 10 to 100 are 30 apart and give 4
    // values.
    EXPECT_EQ(floats(expand_float_range(10, 100, 3, GeneratorAxis::X)), (std::vector<float>{10, 40, 70, 100}));
    EXPECT_EQ(floats(expand_float_range(100, 10, 3, GeneratorAxis::X)), (std::vector<float>{100, 70, 40, 10}));
    EXPECT_EQ(floats(expand_float_range(0, 1, 4, GeneratorAxis::X)), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(floats(expand_float_range(0.1f, 0.7f, 3, GeneratorAxis::X)),
              (std::vector<float>{0.1f, 0.29999998f, 0.49999997f, 0.7f}));
    // Zero steps leave only the start, and the end of 9 does not appear.
    EXPECT_EQ(floats(expand_float_range(5, 9, 0, GeneratorAxis::Y)), (std::vector<float>{5}));
    // Ends that the step formula would miss by rounding are kept exactly.
    for (std::uint32_t n = 1; n <= 100; ++n) {
        const ValueRange r = expand_float_range(0.1f, 0.3f, n, GeneratorAxis::X);
        ASSERT_EQ(std::get<float>(r.values.back()), 0.3f) << n;
        ASSERT_EQ(std::get<float>(r.values.front()), 0.1f) << n;
    }
}

TEST(GridValues, IntegerRangesTruncateAndEndAtTheirEnds)
{
    // Four steps from 1 to 2 pass 1.25, 1.5 and 1.75, which all truncate to 1; only the end gives
    // 2.
    EXPECT_EQ(ints(expand_u16_range(1, 2, 4, GeneratorAxis::X)), (std::vector<int>{1, 1, 1, 1, 2}));
    EXPECT_EQ(ints(expand_u16_range(10, 20, 3, GeneratorAxis::X)), (std::vector<int>{10, 13, 16, 20}));
    EXPECT_EQ(ints(expand_u16_range(20, 10, 2, GeneratorAxis::X)), (std::vector<int>{20, 15, 10}));
    // The widest span the type can hold, whose difference does not fit in a signed 16-bit number.
    EXPECT_EQ(ints(expand_u16_range(0, 65535, 1, GeneratorAxis::X)), (std::vector<int>{0, 65535}));
}

TEST(GridValues, CellNames)
{
    // Column letters have no zero digit: the 26 single letters end at index 25, and the 676 pairs
    // run from 26 (AA) to 701 (ZZ), so 702 starts the triples. The row number in the name counts
    // from 1, while cell_id writes both indexes from 0.
    EXPECT_EQ(cell_name(0, 0), "A1");
    EXPECT_EQ(cell_name(25, 0), "Z1");
    EXPECT_EQ(cell_name(26, 0), "AA1");
    EXPECT_EQ(cell_name(27, 4), "AB5");
    EXPECT_EQ(cell_name(701, 0), "ZZ1");
    EXPECT_EQ(cell_name(702, 0), "AAA1");
    EXPECT_EQ(cell_id(12, 3), "12-3");
}

TEST(GridValues, CountingAlternatesXAndYEntries)
{
    // speed and frequency along x, power along y: counting order speed,
    // power, frequency.
    GeneratorOptions o = read(std::string(R"({"process_type": "vector", "engrave_resolution": 500, "engrave_direction": "up",
        "vector_grid": false, "vector_speed_half": false, "vector_power_comp": false,
        "speed": {"axis": "x", "values": [10, 20, 30]}, "power": {"axis": "y", "values": [40, 50]},
        "frequency": {"axis": "x", "values": [60, 70]}, )") + kGrid + "}",
                              Family::Sorvek);
    auto grid = build_grid(o);
    ASSERT_TRUE(grid.ok());
    // Two entries share the x axis, so the columns are their product, 3 speeds x 2 frequencies.
    EXPECT_EQ(grid->columns(), 6u);
    EXPECT_EQ(grid->rows(), 2u);
    std::vector<std::string> order;
    while (auto cell = grid->next()) {
        order.push_back(cell_id(cell->column, cell->row));
        // This is the number of speeds, not the 6 columns of the grid.
        EXPECT_EQ(cell->x_count, 3u);
        EXPECT_EQ(cell->y_count, 2u);
        const int speed = std::get<std::uint16_t>(cell->settings.at(0));
        const int freq = std::get<std::uint16_t>(cell->settings.at(2));
        // Frequency moves the cell by whole blocks of 3 columns: speed 20 with frequency 70 is (2
        // - 1) + 3 x (7 - 6) = column 4.
        EXPECT_EQ(cell->column, static_cast<std::uint64_t>((speed / 10 - 1) + 3 * (freq / 10 - 6)));
    }
    // Speed turns fastest, then power, then frequency, so both rows of the first three columns
    // come before column 3.
    EXPECT_EQ(order, (std::vector<std::string>{"0-0", "1-0", "2-0", "0-1", "1-1", "2-1", "3-0", "4-0", "5-0", "3-1", "4-1", "5-1"}));
}

TEST(GridValues, GrayValueAxisIsLastAndLeavesTheSettings)
{
    GeneratorOptions o = read(std::string(R"({"process_type": "engrave", "speed": {"axis": "x", "values": [10, 20]}, "power": 30,
        "gray_value": {"axis": "y", "start": 0, "end": 1, "num_steps": 2}, )") + kGrid + "}",
                              Family::Processes);
    auto grid = build_grid(o);
    ASSERT_TRUE(grid.ok());
    std::vector<float> grays;
    while (auto cell = grid->next()) {
        ASSERT_TRUE(cell->gray_value);
        grays.push_back(*cell->gray_value);
        // Only speed and power remain in the settings; the grey value travels in its own field.
        EXPECT_EQ(cell->settings.size(), 2u);
        EXPECT_EQ(cell->y_count, 3u);
    }
    // Each grey is held for both speeds before the next one, which shows that it turns slowest.
    EXPECT_EQ(grays, (std::vector<float>{0, 0, 0.5f, 0.5f, 1, 1}));
}

TEST(GridValues, TooManyCellsAreRefusedBeforeAnyCellIsMade)
{
    // 100 x 100 x 100 = 1,000,000 cells.
    const auto start = std::chrono::steady_clock::now();
    // 99 steps make 100 values on each of the three entries.
    GeneratorOptions o = read(std::string(R"({"process_type": "hatch",
        "speed": {"axis": "x", "start": 1, "end": 100, "num_steps": 99},
        "power": {"axis": "y", "start": 1, "end": 100, "num_steps": 99},
        "hatch_angle": {"axis": "x", "start": 0, "end": 99, "num_steps": 99}, )") + kGrid + "}",
                              Family::Processes);
    auto grid = build_grid(o);
    ASSERT_FALSE(grid.ok());
    EXPECT_EQ(grid.error(), "The test grid would have 1000000 cells; a test grid may have at most 40000 cells.");
    // The artwork call must refuse the same options with the same text as the grid.
    auto svg = generate_artwork(o);
    ASSERT_FALSE(svg.ok());
    EXPECT_EQ(svg.error(), grid.error());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

struct ColorCase
{
    const char *name;
    // True spreads the value over hues from 0 to 300 degrees, false over greys. One half is hue
    // 150, whose blue of 127.5 is rounded to 128, while the grey of one half is truncated to 127.
    bool fraction;
    float value;
    Rgb rgb;
};

class CellColor : public testing::TestWithParam<ColorCase> {};

TEST_P(CellColor, Channels)
{
    EXPECT_EQ(cell_color(GetParam().fraction, GetParam().value), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(Colors, CellColor,
                         testing::Values(ColorCase{"red", true, 0.0f, {255, 0, 0}}, ColorCase{"half", true, 0.5f, {0, 255, 128}},
                                         ColorCase{"magenta", true, 1.0f, {255, 0, 255}},
                                         ColorCase{"third", true, 1.0f / 3.0f, {85, 255, 0}},
                                         ColorCase{"twothirds", true, 2.0f / 3.0f, {0, 170, 255}},
                                         ColorCase{"gray_half", false, 0.5f, {127, 127, 127}},
                                         ColorCase{"white", false, 1.0f, {255, 255, 255}},
                                         ColorCase{"black", false, 0.0f, {0, 0, 0}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Artwork, RectangleAndEllipseFailures)
{
    // The first argument picks the shape, here 0 for a rectangle and 3 for an ellipse. A negative
    // width or height is refused.
    auto rect = cell_path(0, 1, 2, -3, 4);
    ASSERT_FALSE(rect.ok());
    EXPECT_EQ(rect.error(), "Unable to create rect from x: 1, y: 2, width: -3, height: 4");
    auto ellipse = cell_path(3, 1.5f, 2, 3, -0.25f);
    ASSERT_FALSE(ellipse.ok());
    EXPECT_EQ(ellipse.error(), "Unable to create ellipse from x: 1.5, y: 2, width: 3, height: -0.25");
    // A width of zero is accepted and gives a closed path whose left and right corners coincide.
    auto zero = cell_path(0, 1, 2, 0, 4);
    ASSERT_TRUE(zero.ok());
    EXPECT_EQ(zero.value(), "M 1 2 L 1 2 L 1 6 L 1 6 Z");
}
