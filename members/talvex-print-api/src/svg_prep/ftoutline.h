#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "members/talvex-common/src/path/pathelement.h"

namespace talvex::svg_prep {

// Appends the contours of a FreeType outline to `out`, each closed, every
// point (px, py) placed at (x + px * sx, y + py * sy).
void append_outline(const FT_Outline& outline, double x, double y, double sx, double sy, path::BezierPath& out);

} // namespace talvex::svg_prep
