#include "members/talvex-common/src/path/segment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace path {

Point Segment::derivative_at(double t) const {
    double s = 1 - t;
    switch (kind) {
    case Line: return p[1] - p[0];
    case Quad: return (p[1] - p[0]) * (2 * s) + (p[2] - p[1]) * (2 * t);
    default:
        return (p[1] - p[0]) * (3 * s * s) + (p[2] - p[1]) * (6 * s * t) + (p[3] - p[2]) * (3 * t * t);
    }
}

Segment Segment::reversed() const {
    Segment r = *this;
    int n = count();
    for (int i = 0; i < n; ++i) r.p[i] = p[n - 1 - i];
    return r;
}

namespace {
Point blossom2(const std::array<Point, 4>& p, double a, double b) {
    Point q0 = lerp(p[0], p[1], a), q1 = lerp(p[1], p[2], a);
    return lerp(q0, q1, b);
}
Point blossom3(const std::array<Point, 4>& p, double a, double b, double c) {
    Point q0 = lerp(p[0], p[1], a), q1 = lerp(p[1], p[2], a), q2 = lerp(p[2], p[3], a);
    Point r0 = lerp(q0, q1, b), r1 = lerp(q1, q2, b);
    return lerp(r0, r1, c);
}
}  // namespace

Segment Segment::sub(double t0, double t1) const {
    if (t0 == 0 && t1 == 1) return *this;
    Segment r;
    r.kind = kind;
    switch (kind) {
    case Line:
        r.p[0] = point_at(t0);
        r.p[1] = point_at(t1);
        break;
    case Quad:
        r.p[0] = t0 == 0 ? p[0] : t0 == 1 ? p[2] : blossom2(p, t0, t0);
        r.p[1] = blossom2(p, t0, t1);
        r.p[2] = t1 == 1 ? p[2] : t1 == 0 ? p[0] : blossom2(p, t1, t1);
        break;
    default:
        r.p[0] = t0 == 0 ? p[0] : t0 == 1 ? p[3] : blossom3(p, t0, t0, t0);
        r.p[1] = blossom3(p, t0, t0, t1);
        r.p[2] = blossom3(p, t0, t1, t1);
        r.p[3] = t1 == 1 ? p[3] : t1 == 0 ? p[0] : blossom3(p, t1, t1, t1);
        break;
    }
    return r;
}


int Segment::extrema(double out[4]) const {
    int n = 0;
    if (kind == Line) return 0;
    auto add_roots = [&](double a0, double a1, double a2, double a3) {
        if (kind == Quad) {
            // derivative / 2: (a1 - a0) + t (a0 - 2a1 + a2)
            double b = a0 - 2 * a1 + a2, c = a1 - a0;
            if (b != 0) {
                double t = -c / b;
                if (t > 0 && t < 1) out[n++] = t;
            }
        } else {
            // derivative / 3 in power form
            double A = -a0 + 3 * a1 - 3 * a2 + a3, B = 2 * (a0 - 2 * a1 + a2), C = a1 - a0;
            Roots r = solve_quadratic(A, B, C);
            for (unsigned i = 0; i < r.n; ++i)
                if (r.v[i] > 0 && r.v[i] < 1) out[n++] = r.v[i];
        }
    };
    add_roots(p[0].x, p[1].x, p[2].x, p[3].x);
    add_roots(p[0].y, p[1].y, p[2].y, p[3].y);
    std::sort(out, out + n);
    return int(std::unique(out, out + n) - out);
}

std::vector<double> Segment::extrema() const {
    double v[4];
    int n = extrema(v);
    return std::vector<double>(v, v + n);
}

Rect Segment::bounds() const {
    Point a = p[0], z = end();
    Rect r{nan_min(a.x, z.x), nan_min(a.y, z.y), nan_max(a.x, z.x), nan_max(a.y, z.y)};
    double ex[4];
    int n = extrema(ex);
    for (int i = 0; i < n; ++i) {
        Point q = point_at(ex[i]);
        r.x0 = nan_min(r.x0, q.x), r.y0 = nan_min(r.y0, q.y);
        r.x1 = nan_max(r.x1, q.x), r.y1 = nan_max(r.y1, q.y);
    }
    return r;
}

namespace {
// Five-point Gauss-Legendre on [a, b] of |B'(t)|.
double gauss_length(const Segment& s, double a, double b) {
    static const double x[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                0.9061798459386640};
    static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                0.2369268850561891, 0.2369268850561891};
    double h = (b - a) * 0.5, m = (a + b) * 0.5, sum = 0;
    for (int i = 0; i < 5; ++i) sum += w[i] * length(s.derivative_at(m + h * x[i]));
    return sum * h;
}
double adaptive_length(const Segment& s, double a, double b, double whole, double acc, int depth) {
    double m = (a + b) * 0.5;
    double l = gauss_length(s, a, m), r = gauss_length(s, m, b);
    if (depth >= 18 || !(std::fabs(l + r - whole) > acc)) return l + r;
    return adaptive_length(s, a, m, l, acc * 0.5, depth + 1) + adaptive_length(s, m, b, r, acc * 0.5, depth + 1);
}
}  // namespace

double Segment::arc_length(double accuracy) const {
    if (kind == Line) return length(p[1] - p[0]);
    double acc = accuracy > 1e-12 ? accuracy : 1e-12;
    return adaptive_length(*this, 0, 1, gauss_length(*this, 0, 1), acc, 0);
}

unsigned Segment::flatten_count(double tol) const {
    if (kind == Line) return 1;
    double m;
    if (kind == Quad)
        m = 2 * length(p[0] - p[1] * 2 + p[2]);
    else
        m = 6 * std::max(length(p[0] - p[1] * 2 + p[2]), length(p[1] - p[2] * 2 + p[3]));
    double t = tol > 0 ? tol : 1e-9;
    double n = std::ceil(std::sqrt(m / (8 * t)));
    if (!(n >= 1)) return 1;
    if (n > 65536) return 65536;
    return unsigned(n);
}

namespace {
// The distance search below takes tens of steps for each pair of curves; its
// small helpers are inlined into it.
#define TALVEX_INLINE [[gnu::always_inline]] inline

TALVEX_INLINE Point clamp_to_chord(Point a, Point b, Point c, double& frac) {
    Point d = b - a;
    double dd = dot(c - a, d), l2 = dot(d, d);
    if (!(dd > 0)) {
        frac = 0;
        return a;
    }
    if (dd >= l2) {
        frac = 1;
        return b;
    }
    frac = dd / l2;
    return a + d * frac;
}

// Distance between segments a0-a1 and b0-b1, with the chord fractions of a
// closest pair.
double chord_distance(Point a0, Point a1, Point b0, Point b1, double& fa, double& fb) {
    Point da = a1 - a0, db = b1 - b0;
    double den = cross(da, db);
    if (den != 0) {
        double s = cross(b0 - a0, db) / den, t = cross(b0 - a0, da) / den;
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
            fa = s, fb = t;
            return 0;
        }
    }
    double best = INFINITY, f;
    Point q = clamp_to_chord(a0, a1, b0, f);
    if (double d = length(q - b0); d < best) best = d, fa = f, fb = 0;
    q = clamp_to_chord(a0, a1, b1, f);
    if (double d = length(q - b1); d < best) best = d, fa = f, fb = 1;
    q = clamp_to_chord(b0, b1, a0, f);
    if (double d = length(q - a0); d < best) best = d, fa = 0, fb = f;
    q = clamp_to_chord(b0, b1, a1, f);
    if (double d = length(q - a1); d < best) best = d, fa = 1, fb = f;
    return best;
}

// How far the curve can be from its chord. A curve point is a Bernstein
// combination of the control points; moving each inner control point onto its
// nearest chord point gives a point of the chord, so the curve lies within
// (weight of the inner points, at most 3/4 for a cubic and 1/2 for a quad)
// times the largest control-point distance of the chord.
// The search below knows the kinds of its two curves (N control points each)
// from its start, so its helpers take the count as a constant: the same
// operations in the same order as for a segment of that kind.
template <int N>
TALVEX_INLINE double flatness_of(const Point* p) {
    if constexpr (N == 2) {
        return 0;
    } else {
        // clamp_to_chord of each inner point, the chord measured once.
        double e2 = 0;
        const Point a = p[0], z = p[N - 1], d = z - a;
        const double l2 = dot(d, d);
        for (int i = 1; i + 1 < N; ++i) {
            const Point c = p[i];
            const double dd = dot(c - a, d);
            const Point q = !(dd > 0) ? a : dd >= l2 ? z : a + d * (dd / l2);
            e2 = std::max(e2, dist2(c, q));
        }
        return std::sqrt(e2) * (N == 4 ? 0.75 : 0.5);
    }
}
TALVEX_INLINE double flatness(const Segment& s) {
    switch (s.kind) {
    case Segment::Line: return flatness_of<2>(s.p.data());
    case Segment::Quad: return flatness_of<3>(s.p.data());
    default: return flatness_of<4>(s.p.data());
    }
}

// How far a curve can reach along a direction: its end points' greatest
// projection plus the share of the inner control points beyond it (their
// Bernstein weight is at most 3/4 for a cubic, 1/2 for a quad).
template <int N>
TALVEX_INLINE double reach_along(const Point* p, Point origin, Point u) {
    const double ends = std::max(dot(p[0] - origin, u), dot(p[N - 1] - origin, u));
    double inner = ends;
    for (int i = 1; i + 1 < N; ++i) inner = std::max(inner, dot(p[i] - origin, u));
    return ends + (inner - ends) * (N == 4 ? 0.75 : 0.5);
}
TALVEX_INLINE double reach_along(const Segment& s, Point origin, Point u) {
    switch (s.kind) {
    case Segment::Line: return reach_along<2>(s.p.data(), origin, u);
    case Segment::Quad: return reach_along<3>(s.p.data(), origin, u);
    default: return reach_along<4>(s.p.data(), origin, u);
    }
}

// Lower bound of the distance between two curves whose chords are cd apart
// at the chord fractions fa, fb: the gap between how far each reaches towards
// the other along the line of the chords' closest points. Where the two bulge
// the same way (a curve and its offset), this is about the distance less one
// bulge rather than both.
template <int NA, int NB>
TALVEX_INLINE double facing_gap(const Point* a, const Point* b, double fa, double fb, double cd) {
    const Point ca = lerp(a[0], a[NA - 1], fa), cb = lerp(b[0], b[NB - 1], fb);
    const Point u = (cb - ca) * (1.0 / cd);
    if (!std::isfinite(u.x) || !std::isfinite(u.y)) return -std::numeric_limits<double>::infinity();
    return -reach_along<NB>(b, ca, u * -1) - reach_along<NA>(a, ca, u);
}
TALVEX_INLINE double facing_gap(const Segment& a, const Segment& b, double fa, double fb, double cd) {
    const Point ca = lerp(a.start(), a.end(), fa), cb = lerp(b.start(), b.end(), fb);
    const Point u = (cb - ca) * (1.0 / cd);
    if (!std::isfinite(u.x) || !std::isfinite(u.y)) return -std::numeric_limits<double>::infinity();
    return -reach_along(b, ca, u * -1) - reach_along(a, ca, u);
}

// Segment::point_at for a kind of N control points.
template <int N>
TALVEX_INLINE Point point_of(const Point* p, double t) {
    double s = 1 - t;
    if constexpr (N == 2)
        return p[0] + (p[1] - p[0]) * t;
    else if constexpr (N == 3)
        return p[0] * (s * s) + p[1] * (2 * s * t) + p[2] * (t * t);
    else
        return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
}
// The squared distance of a curve's points from a centre c is a polynomial
// of twice the curve's degree; its Bernstein coefficients bound it from
// below and above. For a curve near a circle around c they lie close
// together (within the fourth power of the arc's angle), much closer than
// the curve's bulge from its chord.
template <int N>
TALVEX_INLINE void ring_of(const Point* p, Point c, double& lo, double& hi) {
    Point q[N];
    for (int i = 0; i < N; ++i) q[i] = p[i] - c;
    if constexpr (N == 2) {
        const double k[3] = {dot(q[0], q[0]), dot(q[0], q[1]), dot(q[1], q[1])};
        lo = std::min({k[0], k[1], k[2]}), hi = std::max({k[0], k[1], k[2]});
    } else if constexpr (N == 3) {
        const double k[5] = {dot(q[0], q[0]), dot(q[0], q[1]), (2 * dot(q[0], q[2]) + 4 * dot(q[1], q[1])) / 6,
                             dot(q[1], q[2]), dot(q[2], q[2])};
        lo = std::min({k[0], k[1], k[2], k[3], k[4]}), hi = std::max({k[0], k[1], k[2], k[3], k[4]});
    } else {
        const double k[7] = {dot(q[0], q[0]),
                             dot(q[0], q[1]),
                             (6 * dot(q[0], q[2]) + 9 * dot(q[1], q[1])) / 15,
                             (2 * dot(q[0], q[3]) + 18 * dot(q[1], q[2])) / 20,
                             (6 * dot(q[1], q[3]) + 9 * dot(q[2], q[2])) / 15,
                             dot(q[2], q[3]),
                             dot(q[3], q[3])};
        lo = std::min({k[0], k[1], k[2], k[3], k[4], k[5], k[6]});
        hi = std::max({k[0], k[1], k[2], k[3], k[4], k[5], k[6]});
    }
}

// The centre of the circle through a curve's two ends and its middle point
// (the centre of an arc); false where they lie on a line.
template <int N>
TALVEX_INLINE bool arc_centre(const Point* p, Point& c) {
    if constexpr (N == 2) {
        return false;
    } else {
        const Point o = p[0];
        const Point u = point_of<N>(p, 0.5) - o, v = p[N - 1] - o;
        const double den = 2 * cross(u, v);
        if (!(den != 0)) return false;
        const double uu = dot(u, u), vv = dot(v, v);
        c = o + Point{v.y * uu - u.y * vv, u.x * vv - v.x * uu} * (1 / den);
        return std::isfinite(c.x) && std::isfinite(c.y);
    }
}

// A lower bound of the distance between two curves from a ring around a
// centre of the more bent one: where one curve lies within radius r1 of the
// centre and the other beyond r2 > r1, no two of their points are nearer
// than r2 - r1. Near parallel curves (a curve and its offset) are told apart
// so at a few halvings where the chord and reach bounds need many. Minus
// infinity where no ring separates them; `slack` receives the rounding the
// answer may carry (its radii in units of the last place, with room).
template <int NA, int NB>
TALVEX_INLINE double ring_gap(const Point* a, double ea, const Point* b, double eb, double& slack) {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    Point c;
    const bool found = ea >= eb ? arc_centre<NA>(a, c) || arc_centre<NB>(b, c)
                                : arc_centre<NB>(b, c) || arc_centre<NA>(a, c);
    if (!found) return kNone;
    double alo, ahi, blo, bhi;
    ring_of<NA>(a, c, alo, ahi);
    ring_of<NB>(b, c, blo, bhi);
    double outer, inner;
    if (alo > bhi)
        outer = alo, inner = bhi;
    else if (blo > ahi)
        outer = blo, inner = ahi;
    else
        return kNone;
    // Each coefficient is a few products of the control points' offsets
    // from the centre: its rounding stays below 16 units in the last place
    // of the largest squared offset, and a root moves by at most that over
    // the root (or by the root of it, near zero). The points a search
    // measures below lie within the control points' hulls, so no coordinate
    // of theirs is larger than the centre's and the largest offset together:
    // a billionth of that covers the rounding of their halving and
    // evaluation many times over.
    double q2 = 0;
    for (int i = 0; i < NA; ++i) q2 = std::max(q2, dist2(a[i], c));
    for (int i = 0; i < NB; ++i) q2 = std::max(q2, dist2(b[i], c));
    const double err = 16 * std::numeric_limits<double>::epsilon() * q2;
    const double gap = std::sqrt(outer) - std::sqrt(inner);
    slack = 2 * (err / std::sqrt(outer) + (inner > err ? err / std::sqrt(inner) : std::sqrt(err))) +
            1e-9 * (1 + std::max(std::fabs(c.x), std::fabs(c.y)) + std::sqrt(q2));
    return std::isfinite(gap) && std::isfinite(slack) ? gap : kNone;
}

// Segment::halves for a kind of N control points.
template <int N>
TALVEX_INLINE void halves_of(const Point* p, Point* a, Point* b) {
    if constexpr (N == 2) {
        Point m = (p[0] + p[1]) * 0.5;
        a[0] = p[0], a[1] = m, b[0] = m, b[1] = p[1];
    } else if constexpr (N == 3) {
        Point q0 = (p[0] + p[1]) * 0.5, q1 = (p[1] + p[2]) * 0.5, m = (q0 + q1) * 0.5;
        a[0] = p[0], a[1] = q0, a[2] = m;
        b[0] = m, b[1] = q1, b[2] = p[2];
    } else {
        Point q0 = (p[0] + p[1]) * 0.5, q1 = (p[1] + p[2]) * 0.5, q2 = (p[2] + p[3]) * 0.5;
        Point r0 = (q0 + q1) * 0.5, r1 = (q1 + q2) * 0.5, m = (r0 + r1) * 0.5;
        a[0] = p[0], a[1] = q0, a[2] = r0, a[3] = m;
        b[0] = m, b[1] = r1, b[2] = q2, b[3] = p[3];
    }
}

// One chord end clamped onto the other chord: the fraction along that chord
// and the squared distance (its root is the distance chord_distance measures).
struct Foot {
    double f, s;
};
TALVEX_INLINE Foot foot(Point a, Point b, Point c) {
    Foot out;
    const Point q = clamp_to_chord(a, b, c, out.f);
    const Point v = q - c;
    out.s = v.x * v.x + v.y * v.y;
    return out;
}
// The feet of a node of the search: b's ends on a's chord, a's ends on b's;
// bit i of `known` tells that foot i is measured.
struct Feet {
    Foot k[4];
    unsigned known = 0;
};


struct DistanceSearch {
    double acc;
    double best = std::numeric_limits<double>::infinity();
    double bound = std::numeric_limits<double>::infinity();  // decide "below bound" only
    // Squared distances from here up cannot lower `best`: their roots are not
    // below it (a margin of many units in the last place over best squared).
    double best_sq = std::numeric_limits<double>::infinity();
    // What a node is pruned at: the bound less half the accuracy, or (without
    // a bound) the best so far less half the accuracy.
    double prune_at = std::numeric_limits<double>::infinity();
    // With a bound: where a ring around a node's two pieces (less its slack
    // for rounding) reaches this, no two of their points are nearer than the
    // bound, so no pair the halving below would measure is either, and the
    // node is left out. Unlike the bounds above it is held to the bound
    // itself, not half the accuracy below it. (Only the chords of a flat
    // leaf below could still have come nearer, within the accuracy; over the
    // offsets' tests and the kerf benchmarks no node left out held one.)
    double ring_at = std::numeric_limits<double>::infinity();
    unsigned visits = 0;
    bool done() const { return best < bound; }
    void lower(double d) {
        if (d < best) {
            best = d;
            // Where the square would lose precision every root is taken.
            best_sq = best > 1e-150 ? best * best * 1.0000000000001 : std::numeric_limits<double>::infinity();
            if (!std::isfinite(bound)) prune_at = best - acc * 0.5;
        }
    }
    // chord_distance of the node's chords, the feet that the node's parent or
    // sibling already measured taken over: the same distance and fractions.
    // Only the nearest foot's root is taken; an earlier foot whose squared
    // distance is within rounding of it is rooted too, since the first of
    // equal roots wins there.
    template <int NA, int NB>
    TALVEX_INLINE double chords(const Point* a, const Point* b, Feet& feet, double& fa, double& fb) const {
        const Point a0 = a[0], a1 = a[NA - 1], b0 = b[0], b1 = b[NB - 1];
        const Point da = a1 - a0, db = b1 - b0;
        const double den = cross(da, db);
        if (den != 0) {
            double s = cross(b0 - a0, db) / den, t = cross(b0 - a0, da) / den;
            if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
                fa = s, fb = t;
                return 0;
            }
        }
        Foot* k = feet.k;
        if (!(feet.known & 1)) k[0] = foot(a0, a1, b0);
        if (!(feet.known & 2)) k[1] = foot(a0, a1, b1);
        if (!(feet.known & 4)) k[2] = foot(b0, b1, a0);
        if (!(feet.known & 8)) k[3] = foot(b0, b1, a1);
        feet.known = 15;
        int m = -1;
        double sm = std::numeric_limits<double>::infinity();
        for (int i = 0; i < 4; ++i)
            if (k[i].s < sm) sm = k[i].s, m = i;
        if (m < 0) return INFINITY;
        const double d = std::sqrt(sm), near = sm * 1.0000000000001;
        for (int i = 0; i < m; ++i)
            if (k[i].s <= near && std::sqrt(k[i].s) == d) {
                m = i;
                break;
            }
        switch (m) {
        case 0: fa = k[0].f, fb = 0; break;
        case 1: fa = k[1].f, fb = 1; break;
        case 2: fa = 0, fb = k[2].f; break;
        default: fa = 1, fb = k[3].f; break;
        }
        return d;
    }
    // The control points of a (NA of them) and of b (NB), which keep their
    // kinds as they halve. Below the first node `ends` holds the squared
    // distances of the two end pairs a half adds (its middle and the other
    // piece's ends), measured once by its parent for both halves. The other
    // two pairs are the parent's own: measured there, they left the best at
    // or below their roots, or were not below the squared best, so they can
    // no longer lower it and are not measured again.
    template <int NA, int NB>
    void run(const Point* a, double ea, const Point* b, double eb, int depth, Feet& k, const double* ends,
             double ring_need) {
        if (++visits > 100000 || done()) return;
        double fa = 0, fb = 0;
        double cd = chords<NA, NB>(a, b, k, fa, fb);
        const Point a0 = a[0], a1 = a[NA - 1], b0 = b[0], b1 = b[NB - 1];
        if (!std::isfinite(cd)) {
            lower(length(a0 - b0));
            return;
        }
        if (!(cd - ea - eb < prune_at)) return;
        if (cd > 0 && facing_gap<NA, NB>(a, b, fa, fb, cd) >= prune_at) return;
        // Below a ring that fell short by some amount, a ring of the halves
        // falls short by about a quarter of it (`ring_need` carries that
        // down): it is tried again once that could pass the bound, judged by
        // the nearest pair measured so far.
        double ring_next = 0;
        if (ring_at < std::numeric_limits<double>::infinity()) {
            if (ring_need <= best - ring_at) {
                double slack = 0;
                const double rg = ring_gap<NA, NB>(a, ea, b, eb, slack) - slack;
                if (rg >= ring_at) return;
                if (rg > -std::numeric_limits<double>::infinity()) ring_next = (ring_at - rg) * 0.25;
            } else {
                ring_next = ring_need * 0.25;
            }
        }
        double d2 = dist2(point_of<NA>(a, fa), point_of<NB>(b, fb));
        if (ends) {
            if (ends[0] < d2) d2 = ends[0];
            if (ends[1] < d2) d2 = ends[1];
        } else {
            if (const double v = dist2(a0, b0); v < d2) d2 = v;
            if (const double v = dist2(a1, b1); v < d2) d2 = v;
            if (const double v = dist2(a0, b1); v < d2) d2 = v;
            if (const double v = dist2(a1, b0); v < d2) d2 = v;
        }
        if (d2 < best_sq) lower(std::sqrt(d2));
        if (done()) return;
        if (std::isfinite(bound) && ea + eb <= acc) {
            // Deciding against a bound: the chord distance is within the
            // accuracy of the curves' distance here.
            lower(std::max(cd, 0.0));
            return;
        }
        if ((ea <= acc * 0.5 && eb <= acc * 0.5) || depth > 48) {
            lower(std::max(cd, 0.0) + ea + eb);
            return;
        }
        // Halve the less flat piece; the half nearer the other piece first.
        // The halves keep one end each of the whole and share its middle:
        // their feet there are the whole's or measured once for both, and
        // so are the middle's distances to the other piece's ends.
        const bool split_a = ea >= eb;
        Point h[2][4];
        double e[2], mid[2];
        Feet kh[2];
        if (split_a) {
            halves_of<NA>(a, h[0], h[1]);
            e[0] = flatness_of<NA>(h[0]), e[1] = flatness_of<NA>(h[1]);
            const Point m = h[0][NA - 1];
            kh[0].k[2] = k.k[2], kh[1].k[3] = k.k[3];
            kh[0].k[3] = kh[1].k[2] = foot(b0, b1, m);
            kh[0].known = (k.known & 4) | 8, kh[1].known = (k.known & 8) | 4;
            mid[0] = dist2(m, b0), mid[1] = dist2(m, b1);
        } else {
            halves_of<NB>(b, h[0], h[1]);
            e[0] = flatness_of<NB>(h[0]), e[1] = flatness_of<NB>(h[1]);
            const Point m = h[0][NB - 1];
            kh[0].k[0] = k.k[0], kh[1].k[1] = k.k[1];
            kh[0].k[1] = kh[1].k[0] = foot(a0, a1, m);
            kh[0].known = (k.known & 1) | 2, kh[1].known = (k.known & 2) | 1;
            mid[0] = dist2(a0, m), mid[1] = dist2(a1, m);
        }
        const int first = (split_a ? fa : fb) > 0.5 ? 1 : 0;
        for (int n = 0; n < 2; ++n) {
            const int i = first ^ n;
            if (split_a)
                run<NA, NB>(h[i], e[i], b, eb, depth + 1, kh[i], mid, ring_next);
            else
                run<NA, NB>(a, ea, h[i], e[i], depth + 1, kh[i], mid, ring_next);
        }
    }
    // run for the kinds of a and b.
    template <int NA>
    void start_b(const Segment& a, double ea, const Segment& b, double eb, Feet& k) {
        switch (b.kind) {
        case Segment::Line: return run<NA, 2>(a.p.data(), ea, b.p.data(), eb, 0, k, nullptr, 0);
        case Segment::Quad: return run<NA, 3>(a.p.data(), ea, b.p.data(), eb, 0, k, nullptr, 0);
        default: return run<NA, 4>(a.p.data(), ea, b.p.data(), eb, 0, k, nullptr, 0);
        }
    }
    void start(const Segment& a, double ea, const Segment& b, double eb, Feet& k) {
        switch (a.kind) {
        case Segment::Line: return start_b<2>(a, ea, b, eb, k);
        case Segment::Quad: return start_b<3>(a, ea, b, eb, k);
        default: return start_b<4>(a, ea, b, eb, k);
        }
    }
};
}  // namespace

double min_distance(const Segment& a, const Segment& b, double accuracy, double bound) {
    DistanceSearch s;
    s.bound = bound;
    s.acc = accuracy > 1e-12 ? accuracy : 1e-12;
    // A first upper bound from a few point pairs lets the search prune early.
    Point pa[5], pb[5];
    for (int i = 0; i < 5; ++i) pa[i] = a.point_at(i * 0.25), pb[i] = b.point_at(i * 0.25);
    double near2 = std::numeric_limits<double>::infinity();
    for (const Point& x : pa)
        for (const Point& y : pb) near2 = std::min(near2, dist2(x, y));
    s.prune_at = std::isfinite(bound) ? bound - s.acc * 0.5 : std::numeric_limits<double>::infinity();
    if (std::isfinite(bound)) s.ring_at = bound;
    s.lower(std::sqrt(near2));
    Feet k;
    if (!s.done()) s.start(a, flatness(a), b, flatness(b), k);
    return s.best;
}

bool distance_bound_exceeds(const Segment& a, const Segment& b, double threshold) {
    double fa = 0, fb = 0;
    const double cd = chord_distance(a.start(), a.end(), b.start(), b.end(), fa, fb);
    if (!std::isfinite(cd)) return false;
    // The bound is the larger of the chords' distance less the bulges and the
    // facing gap: where the first already exceeds the threshold, so does it.
    double lb = cd - flatness(a) - flatness(b);
    if (lb > threshold) return true;
    if (cd > 0) lb = std::max(lb, facing_gap(a, b, fa, fb, cd));
    return !std::isnan(lb) && lb > threshold;
}

Roots solve_quadratic(double a, double b, double c) {
    Roots r;
    if (a == 0) {
        if (b != 0) r.push(-c / b);
        return r;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) return r;
    if (disc == 0) {
        r.push(-b / (2 * a));
        return r;
    }
    double sq = std::sqrt(disc);
    double q = -0.5 * (b + (b >= 0 ? sq : -sq));
    double x1 = q / a, x2 = c / q;
    if (x1 > x2) std::swap(x1, x2);
    r.push(x1);
    r.push(x2);
    return r;
}

Roots solve_cubic(double a, double b, double c, double d) {
    double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    if (a == 0 || (scale > 0 && std::fabs(a) < 1e-14 * scale)) return solve_quadratic(b, c, d);
    Roots r;
    double A = b / a, B = c / a, C = d / a;
    double Q = (A * A - 3 * B) / 9, R = (2 * A * A * A - 9 * A * B + 27 * C) / 54;
    double R2 = R * R, Q3 = Q * Q * Q;
    double found[3];
    unsigned n = 0;
    if (R2 < Q3) {
        double th = std::acos(std::clamp(R / std::sqrt(Q3), -1.0, 1.0));
        double m = -2 * std::sqrt(Q);
        found[n++] = m * std::cos(th / 3) - A / 3;
        found[n++] = m * std::cos((th + 2 * M_PI) / 3) - A / 3;
        found[n++] = m * std::cos((th - 2 * M_PI) / 3) - A / 3;
    } else {
        double AA = -std::copysign(std::cbrt(std::fabs(R) + std::sqrt(R2 - Q3)), R);
        double BB = AA != 0 ? Q / AA : 0;
        found[n++] = AA + BB - A / 3;
        if (AA == BB && AA != 0) found[n++] = -AA - A / 3;
    }
    for (unsigned i = 0; i < n; ++i) {
        double x = found[i];
        for (int k = 0; k < 3; ++k) {  // Newton polish
            double f = ((a * x + b) * x + c) * x + d, df = (3 * a * x + 2 * b) * x + c;
            if (df == 0) break;
            double nx = x - f / df;
            if (!std::isfinite(nx)) break;
            if (std::fabs(((a * nx + b) * nx + c) * nx + d) > std::fabs(f)) break;
            x = nx;
        }
        found[i] = x;
    }
    std::sort(found, found + n);
    for (unsigned i = 0; i < n; ++i) r.push(found[i]);
    return r;
}

}  // namespace path
