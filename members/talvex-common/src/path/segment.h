#pragma once
// A drawable piece of a path (line, quadratic or cubic Bezier) and the curve
// primitives the path geometry relies on.
#include <array>
#include <limits>
#include <vector>

#include "members/talvex-common/src/path/rect.h"

namespace path {

struct Segment {
    enum Kind : unsigned char { Line, Quad, Cubic };
    Kind kind = Line;
    std::array<Point, 4> p{};

    static Segment line(Point a, Point b) { return {Line, {a, b}}; }
    static Segment quad(Point a, Point b, Point c) { return {Quad, {a, b, c}}; }
    static Segment cubic(Point a, Point b, Point c, Point d) { return {Cubic, {a, b, c, d}}; }

    int count() const { return int(kind) + 2; }
    Point start() const { return p[0]; }
    Point end() const { return p[count() - 1]; }
    Point& last() { return p[count() - 1]; }

    Point point_at(double t) const {
        double s = 1 - t;
        switch (kind) {
        case Line: return p[0] + (p[1] - p[0]) * t;
        case Quad: return p[0] * (s * s) + p[1] * (2 * s * t) + p[2] * (t * t);
        default: return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
        }
    }
    Point derivative_at(double t) const;
    Segment reversed() const;
    // The part of the segment between two parameters (t0 > t1 runs backwards).
    Segment sub(double t0, double t1) const;
    // The two halves at t = 1/2 (de Casteljau).
    void halves(Segment& a, Segment& b) const {
        a.kind = b.kind = kind;
        switch (kind) {
        case Line: {
            Point m = (p[0] + p[1]) * 0.5;
            a.p[0] = p[0], a.p[1] = m, b.p[0] = m, b.p[1] = p[1];
            break;
        }
        case Quad: {
            Point q0 = (p[0] + p[1]) * 0.5, q1 = (p[1] + p[2]) * 0.5, m = (q0 + q1) * 0.5;
            a.p[0] = p[0], a.p[1] = q0, a.p[2] = m;
            b.p[0] = m, b.p[1] = q1, b.p[2] = p[2];
            break;
        }
        default: {
            Point q0 = (p[0] + p[1]) * 0.5, q1 = (p[1] + p[2]) * 0.5, q2 = (p[2] + p[3]) * 0.5;
            Point r0 = (q0 + q1) * 0.5, r1 = (q1 + q2) * 0.5, m = (r0 + r1) * 0.5;
            a.p[0] = p[0], a.p[1] = q0, a.p[2] = r0, a.p[3] = m;
            b.p[0] = m, b.p[1] = r1, b.p[2] = q2, b.p[3] = p[3];
            break;
        }
        }
    }
    // Parameters in (0, 1), ascending, where dx/dt or dy/dt is zero.
    std::vector<double> extrema() const;
    // The same into a fixed array (at most four); returns the count.
    int extrema(double out[4]) const;
    Rect bounds() const;
    // Box of the control points (contains the curve).
    Rect hull_bounds() const {
        Rect r{p[0].x, p[0].y, p[0].x, p[0].y};
        for (int i = 1; i < count(); ++i) {
            r.x0 = nan_min(r.x0, p[i].x), r.y0 = nan_min(r.y0, p[i].y);
            r.x1 = nan_max(r.x1, p[i].x), r.y1 = nan_max(r.y1, p[i].y);
        }
        return r;
    }
    double arc_length(double accuracy) const;
    // Uniform parameter count that keeps a polyline within tol of the curve.
    unsigned flatten_count(double tol) const;

    bool operator==(const Segment& o) const {
        if (kind != o.kind) return false;
        for (int i = 0; i < count(); ++i)
            if (!(p[i] == o.p[i])) return false;
        return true;
    }
};

// Minimum distance between two segments to an accuracy (branch and bound).
// With a finite bound only "below the bound or not" is decided: a distance
// below it is answered with a value below it, any other with a value not below.
double min_distance(const Segment& a, const Segment& b, double accuracy,
                    double bound = std::numeric_limits<double>::infinity());

// Whether a lower bound of the distance between two segments from their
// chords and control points alone (no subdivision) exceeds the threshold:
// cheap, and tight where the two are far apart compared with their bulges.
// False where the bound tells nothing.
bool distance_bound_exceeds(const Segment& a, const Segment& b, double threshold);

// Real roots of a*t^2 + b*t + c and a*t^3 + b*t^2 + c*t + d, in solver order.
struct Roots {
    double v[3];
    unsigned n = 0;
    void push(double x) {
        if (n < 3) v[n++] = x;
    }
};
Roots solve_quadratic(double a, double b, double c);
Roots solve_cubic(double a, double b, double c, double d);

}  // namespace path
