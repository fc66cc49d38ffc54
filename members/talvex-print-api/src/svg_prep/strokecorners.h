#pragma once

#include <functional>

#include "members/talvex-common/src/path/point.h"
#include "members/talvex-print-api/src/svg_prep/pathdata.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// The points, in the path's own user space, where its stroke reaches further
// than half its width from the path: the tips of miter joins that stay
// within the miter limit and the outer corners of square caps (on a slanted
// end they lie half the width along and half the width across it). A pen of
// half the width moved along the path covers everything else the stroke
// paints, so the box of the path grown by half the width and joined with
// these points holds the whole stroke. Each point is passed to `out`.
//
// Joins and caps are those the rasteriser draws: a join where two segments
// of non-zero length meet (also at the start of a closed subpath), a miter
// while 2 <= limit² (1 + d_in · d_out) for the unit directions, none inside
// a curve, square caps at the ends of open subpaths, and a square aligned
// with the user space for a subpath that does not move. A dashed stroke may
// end a dash anywhere: there a cap is taken at both ends of every segment,
// and a curve's box is grown by the reach of a slanted cap.
void stroke_corners(const PathData& data, const Stroke& stroke, const std::function<void(path::Point)>& out);

} // namespace talvex::svg
