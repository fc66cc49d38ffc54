#pragma once

#include <optional>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-print-api/src/svg_prep/pathdata.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// The area a stroke paints, as pieces of closed outlines in the path's own
// user space (each filled by the non-zero rule, the area their union; a
// single straight line with butt or square caps is a rectangle made
// exactly, the rest is made in steps of 1/256 unit): the pen of the
// stroke's width moved along every subpath, or along each of its dashes,
// with its caps and joins (a miter beyond the limit as a bevel; curves of
// a dashed stroke taken in pieces of half a unit). None when the outline cannot be made (a width
// that is not finite or coordinates too large for it); empty for a stroke
// that paints nothing.
std::optional<std::vector<path::BezierPath>> stroke_outline(const PathData& data, const Stroke& stroke);

} // namespace talvex::svg
