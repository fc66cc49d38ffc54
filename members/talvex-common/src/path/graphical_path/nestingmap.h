#pragma once
// Nesting of the subpaths of one graphical path: which lies directly inside
// which, and whether each is an outer contour or a hole.
#include <cstdint>
#include <vector>

#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"
#include "members/talvex-common/src/path/vector_sort.h"

namespace path::graphical_path {

struct NestingMap {
    const std::vector<GraphicalPath>* paths = nullptr;
    vector_sort::ContainmentMap children;
};

struct NestedPath {
    GraphicalPath path;
    bool outer = true;
};

NestingMap nesting_map(const std::vector<GraphicalPath>& paths);
std::uint64_t nesting_depth(const NestingMap& map, std::uint64_t index);
std::vector<NestedPath> with_outer_flag(const std::vector<GraphicalPath>& paths, const NestingMap& map);

}  // namespace path::graphical_path
