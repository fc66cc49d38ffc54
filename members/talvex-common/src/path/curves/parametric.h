#pragma once
#include <vector>

#include "members/talvex-common/src/path/segment.h"

namespace path::parametric {

// The cubic in its chord frame: p0 at (0, 0), p3 at (1, 0).
Segment canonical_cubic(const Segment& c);
// Ascending parameters in (0, 1) where the cubic's y is extremal (at most four).
std::vector<double> cubic_y_extrema(const Segment& c);

}  // namespace path::parametric
