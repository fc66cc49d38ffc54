/*
 * Moves, turns and scales a cubic into its chord frame, and solves for the parameters where its y
 * turns.
 */
#include "members/talvex-common/src/path/curves/parametric.h"

#include <algorithm>
#include <cmath>

namespace path::parametric {

Segment canonical_cubic(const Segment& c) {
    Point d = c.p[3] - c.p[0];
    // L divides every coordinate below, so the cubic's two ends must differ.
    double th = std::atan2(d.y, d.x), L = length(d);
    double cs = std::cos(-th), sn = std::sin(-th);
    Segment out = c;
    for (int i = 0; i < 4; ++i) {
        Point q = c.p[i] - c.p[0];
        out.p[i] = Point{(cs * q.x - sn * q.y) / L, (sn * q.x + cs * q.y) / L};
    }
    return out;
}

std::vector<double> cubic_y_extrema(const Segment& c) {
    double y0 = c.p[0].y, y1 = c.p[1].y, y2 = c.p[2].y, y3 = c.p[3].y;
    // Coefficients of y'(t) / 3. Heights 0, 1, 1, 0 give a = 0, b = -2, k = 1, that is 1 - 2t with
    // its root at 0.5.
    double a = (y1 - y0) - 2 * (y2 - y1) + (y3 - y2), b = 2 * ((y2 - y1) - (y1 - y0)), k = y1 - y0;
    Roots r = solve_quadratic(a, b, k);
    std::vector<double> out;
    for (unsigned i = 0; i < r.n; ++i)
        if (r.v[i] > 0 && r.v[i] < 1) out.push_back(r.v[i]);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace path::parametric
