#pragma once
#include <vector>

#include "members/talvex-common/src/path/curves/curve_intersections.h"

namespace path::offset::subpath_stitch {

// Stable orders of intersection records by their first / second position.
void order_by_first(std::vector<SegmentIntersection>& list);
void order_by_second(std::vector<SegmentIntersection>& list);

}  // namespace path::offset::subpath_stitch
