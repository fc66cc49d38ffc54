#pragma once
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"

namespace path::traversable {

// One path per subpath run of at least two elements.
std::vector<BezierPath> split_subpaths(BezierPath p);
std::vector<BezierPath> split_all_subpaths(std::vector<BezierPath> paths);

}  // namespace path::traversable
