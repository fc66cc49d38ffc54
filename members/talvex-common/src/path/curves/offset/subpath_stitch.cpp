/*
 * Sorts intersection lists in place by their position on one of the two sides, segment index first
 * and curve parameter second.
 */
#include "members/talvex-common/src/path/curves/offset/subpath_stitch.h"

#include <algorithm>

namespace path::offset::subpath_stitch {

void order_by_first(std::vector<SegmentIntersection>& list) {
    // Stable, so records at equal positions keep their incoming order. The parameter decides only
    // within one segment: (2, 0.9) comes before (3, 0.1).
    std::stable_sort(list.begin(), list.end(), [](const SegmentIntersection& a, const SegmentIntersection& b) {
        if (a.first.segment != b.first.segment) return a.first.segment < b.first.segment;
        return a.first.t < b.first.t;
    });
}

void order_by_second(std::vector<SegmentIntersection>& list) {
    std::stable_sort(list.begin(), list.end(), [](const SegmentIntersection& a, const SegmentIntersection& b) {
        if (a.second.segment != b.second.segment) return a.second.segment < b.second.segment;
        return a.second.t < b.second.t;
    });
}

}  // namespace path::offset::subpath_stitch
