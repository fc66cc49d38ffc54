#pragma once
#include "members/talvex-common/src/path/point.h"

namespace path {

// Axis-aligned box: minimum corner (x0, y0), maximum corner (x1, y1).
struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Box join in which NaN operands give way.
inline Rect join_rects(const Rect& a, const Rect& b) {
    return {nan_min(a.x0, b.x0), nan_min(a.y0, b.y0), nan_max(a.x1, b.x1), nan_max(a.y1, b.y1)};
}

// 1e-10 x the larger of |max(x0, x1)| and |max(y0, y1)|, at least machine epsilon.
inline double relative_tolerance(const Rect& r) {
    double mx = nan_max(r.x0, r.x1), my = nan_max(r.y0, r.y1);
    double m = nan_max(std::fabs(mx), std::fabs(my));
    double t = m * 1e-10;
    if (std::isnan(t)) return kEpsilon;
    return t > kEpsilon ? t : kEpsilon;
}

}  // namespace path
