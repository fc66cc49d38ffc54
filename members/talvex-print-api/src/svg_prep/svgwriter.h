#pragma once

#include <string>
#include <string_view>

#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Writes a tree back to SVG text: double quotes, children indented by four
// blanks, 12 significant digits for coordinates and transforms. The parser
// reads the text back into the same tree.
// With `pictures`, pictures are written as references to that list (see
// parse_svg), not as their data URLs.
std::string write_svg(const Tree& tree, PictureList* pictures = nullptr);

// How a picture reference of write_svg begins; its place in the list follows.
inline constexpr std::string_view kPictureReference = "talvex-picture:";

// The attribute that marks a written span whose stroke gives its pattern's
// tiles without the line under them ("none").
inline constexpr const char* kStrokeTilesOnly = "data-talvex-stroke-line";

// A number with up to 12 significant digits, without exponent noise.
std::string number_text(double v);

} // namespace talvex::svg
