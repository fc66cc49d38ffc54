/*
 * Finds which paths lie directly inside which, using GraphicalPath::contains as the relation, and
 * derives from the nesting depth whether each is an outer contour.
 */
#include "members/talvex-common/src/path/graphical_path/nestingmap.h"

namespace path::graphical_path {

NestingMap nesting_map(const std::vector<GraphicalPath>& paths) {
    NestingMap m;
    // Only a pointer is kept, so the caller's vector must outlive the map.
    m.paths = &paths;
    m.children = vector_sort::build_relation(paths.size(),
                                             [&](std::size_t a, std::size_t b) { return paths[a].contains(paths[b]); });
    vector_sort::reduce_to_direct_children(m.children);
    return m;
}

std::uint64_t nesting_depth(const NestingMap& map, std::uint64_t index) {
    return vector_sort::nesting_depth(vector_sort::invert(map.children), index);
}

// Indices tie paths to the map, so both need the same order. Depths 0 and 2 are outer, 1 is a
// hole.
std::vector<NestedPath> with_outer_flag(const std::vector<GraphicalPath>& paths, const NestingMap& map) {
    vector_sort::ContainmentMap containers = vector_sort::invert(map.children);
    std::vector<NestedPath> out;
    out.reserve(paths.size());
    for (std::size_t d = 0; d < paths.size(); ++d)
        out.push_back({paths[d], vector_sort::nesting_depth(containers, d) % 2 == 0});
    return out;
}

}  // namespace path::graphical_path
