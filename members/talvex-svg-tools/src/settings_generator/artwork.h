// The SVG artwork of a test grid: one path per cell, in grid order, whose id
// is the cell id that the cell's process selects.
#pragma once

#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"

#include <array>
#include <string>

namespace settings_generator {

// Millimetres to SVG user units (96 per inch), single precision.
inline constexpr float kMmToUserUnits = 3.7795277f;

using Rgb = std::array<std::uint8_t, 3>;

// True: `value` is a position fraction (hue 0..300 degrees); false: a gray
// value 0..1.
Rgb cell_color(bool fraction, float value);

// Path data of a cell shape (style 0/1 rectangle, 2/3 ellipse), or the
// text naming the rectangle that cannot be formed.
talvex::ErrorOr<std::string> cell_path(unsigned style, float x, float y, float width, float height);

// Style: 2 x graphic + outlined.
talvex::ErrorOr<std::string> artwork_svg(TestGrid &grid, std::uint64_t columns, std::uint64_t rows, const GridElement &element,
                                         unsigned style);

// The artwork driver: builds the grid and returns the SVG text.
talvex::ErrorOr<std::string> generate_artwork(const GeneratorOptions &options);

// SVG number form: whole values as integers, others rounded to 8 decimals
// and written as the shortest text of the single-precision value.
std::string svg_number(float value);

} // namespace settings_generator
