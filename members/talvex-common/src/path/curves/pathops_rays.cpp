/*
 * Finds where a path's segments cross a half-line running from a query point towards smaller x,
 * and sums the crossing directions into a winding number. Segments are cut at their extrema into
 * monotone pieces, and piece_test appends at most one crossing per piece to the caller's vector.
 * The vertical variant swaps x and y first and takes the same route, so its positions are y values
 * and its half-line runs towards smaller y.
 */
#include <algorithm>
#include <cmath>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/utils.h"

namespace path::pathops {

namespace {

Segment swap_xy(const Segment& s) {
    Segment r = s;
    for (int i = 0; i < s.count(); ++i) r.p[i] = {s.p[i].y, s.p[i].x};
    return r;
}

// Crossing of one monotone piece with the ray from q towards negative x.
void piece_test(const Segment& s, double t0, double t1, double qx, double qy, std::vector<PieceCrossing>& out) {
    Segment p = s.sub(t0, t1);
    Point a = p.start(), z = p.end();
    int dir;
    if (z.y > a.y) {
        // The span includes its lower y and leaves out its upper one, so a joint at the ray's
        // height between two rising pieces counts once, not twice.
        if (!(a.y <= qy && qy < z.y)) return;
        dir = -1;
    } else if (z.y < a.y) {
        if (!(z.y <= qy && qy < a.y)) return;
        dir = 1;
    } else {
        return;
    }
    double minx = a.x;
    for (int i = 1; i < p.count(); ++i) minx = std::min(minx, p.p[i].x);
    if (minx > qx) return;
    double u, pos;
    if (p.kind == Segment::Line) {
        Point d = z - a;
        // For a line from (0,0) to (2,4) and q at (3,1), w is 4*3 - 2*1 = 10 and dir is -1, so the
        // test passes; u is then 0.25 and pos 0.5.
        double w = d.y * (qx - a.x) - d.x * (qy - a.y);
        if (!(dir * w <= 0)) return;
        double q1 = d.x / d.y, q2 = (d.y * a.x - d.x * a.y) / d.y;
        if (std::isinf(q1) || std::isinf(q2)) return;
        u = (qy - a.y) / d.y;
        pos = a.x + d.x * (qy - a.y) / d.y;
    } else if (p.kind == Segment::Quad) {
        Point c = p.p[1];
        auto roots = roots_in_unit_interval(solve_quadratic(a.y - 2 * c.y + z.y, 2 * (c.y - a.y), a.y - qy));
        if (roots.empty()) return;
        u = roots.front();
        double v = 1 - u;
        pos = v * v * a.x + 2 * v * u * c.x + u * u * z.x;
        if (!(pos < qx)) return;
    } else {
        Point c1 = p.p[1], c2 = p.p[2];
        double B = 3 * (c1.y - a.y), A = 3 * (c2.y - c1.y) - B;
        auto roots = roots_in_unit_interval(solve_cubic(z.y - a.y - B - A, A, B, a.y - qy));
        if (roots.empty()) return;
        u = roots.front();
        double v = 1 - u;
        pos = v * v * v * a.x + 3 * v * v * u * c1.x + 3 * v * u * u * c2.x + u * u * u * z.x;
        if (!(pos < qx)) return;
    }
    // u runs over the piece, so it is mapped back to the whole segment: u = 0.5 on the piece 0.5
    // to 1 is stored as 0.75.
    out.push_back({pos, t0 + (t1 - t0) * u, dir});
}

void segment_crossings(const Segment& s, double qx, double qy, std::vector<PieceCrossing>& out) {
    Rect b = s.hull_bounds();
    if (b.x0 > qx || b.y0 > qy || b.y1 < qy) return;  // cannot reach the ray's half-line
    double prev = 0;
    double ex[4];
    int n = s.extrema(ex);
    for (int i = 0; i < n; ++i) {
        piece_test(s, prev, ex[i], qx, qy, out);
        prev = ex[i];
    }
    // The last piece runs to 1; a segment without extrema is tested whole here.
    piece_test(s, prev, 1, qx, qy, out);
}

}  // namespace

std::vector<PieceCrossing> segment_ray_crossings(const Segment& s, double x, double y) {
    std::vector<PieceCrossing> out;
    segment_crossings(s, x, y, out);
    return out;
}

std::vector<PieceCrossing> ray_crossings(const BezierPath& p, double x, double y) {
    std::vector<PieceCrossing> out;
    for (const Segment& s : utils::segment_sequence(p)) segment_crossings(s, x, y, out);
    return out;
}

std::vector<PieceCrossing> ray_crossings_vertical(const BezierPath& p, double x, double y) {
    std::vector<PieceCrossing> out;
    for (const Segment& s : utils::segment_sequence(p)) segment_crossings(swap_xy(s), y, x, out);
    return out;
}

int winding_number(const BezierPath& p, Point q) {
    int w = 0;
    for (const PieceCrossing& c : ray_crossings(p, q.x, q.y)) w += c.direction;
    return w;
}

}  // namespace path::pathops
