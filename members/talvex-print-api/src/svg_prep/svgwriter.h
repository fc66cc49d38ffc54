#pragma once

#include <string>

#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Writes a tree back to SVG text: double quotes, children indented by four
// blanks, 12 significant digits for coordinates and transforms. The parser
// reads the text back into the same tree.
std::string write_svg(const Tree& tree);

// A number with up to 12 significant digits, without exponent noise.
std::string number_text(double v);

} // namespace talvex::svg
