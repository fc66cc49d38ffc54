// Curve intersection: lines in closed form, a Bézier against a line through a
// cubic in the line's frame, two Béziers by fat-line clipping; and the
// section-level crossings and overlap tests built on them.
#include "common/utilities/vector/beziertools.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/qpolygontools.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace BezierTools {

namespace {

using Interval = std::pair<double, double>;
using Polygon = QVector<QPointF>;

// A line with a unit normal, so distance() gives signed distances in coordinate units, plus the
// band of such distances that holds a curve's control points and therefore the curve.
struct FatLine
{
    // The band starts as the line itself, so after widening it reaches to both sides of zero even
    // when every control point lies on one side.
    double a = 0, b = 0, c = 0, minimum = 0, maximum = 0;
    double distance(const QPointF &p) const { return a * p.x() + b * p.y() + c; }
};

// Points are compared with the first one only, so two others may lie up to twice the distance
// apart. An empty list passes.
bool allWithin(const QPointF *poly, int n, double distance)
{
    for (int i = 0; i < n; ++i)
        if (!PointComparison::withinChebyshevDistance(poly[i], poly[0], distance))
            return false;
    return true;
}

bool allWithin(const Polygon &poly, double distance)
{
    return allWithin(poly.constData(), poly.size(), distance);
}

// Builds the band around a curve from its first point and the last point that is clearly away from
// it. On failure ok is false and the returned line has no direction, so callers must check ok
// before using it.
FatLine makeFatLine(const QPointF *poly, int n, bool perpendicular, bool &ok)
{
    FatLine line;
    ok = false;
    const QPointF p0 = poly[0];
    int q = -1;
    // Searching from the end prefers the true chord. A closed curve, whose end lies on its start,
    // falls back to a control point instead of failing.
    for (int i = n - 1; i > 0; --i) {
        if (!PointComparison::withinChebyshevDistance(poly[i], p0, 2.5e-4)) {
            q = i;
            break;
        }
    }
    if (q < 0)
        return line;
    // The perpendicular line passes through the first point at a right angle to the chord, so its
    // band limits how far along the chord the other curve may lie.
    const QPointF g = perpendicular ? p0 + PointComparison::perpendicularCcw(poly[q] - p0) : poly[q];
    // Line equation through p0 and g. For p0 = (0, 0) and g = (4, 0) this gives a = 0, b = -4, c =
    // 0, scaled below to b = -1, so the point (1, 2) gets distance -2.
    double a = g.y() - p0.y();
    double b = p0.x() - g.x();
    double c = p0.x() * (-g.y()) + p0.y() * g.x();
    // The chosen point is more than 2.5e-4 away from p0, which keeps this divisor above zero.
    const double len = std::sqrt(a * a + b * b);
    line.a = a / len;
    line.b = b / len;
    line.c = c / len;
    for (int i = 0; i < n; ++i) {
        const double d = line.distance(poly[i]);
        line.minimum = std::min(line.minimum, d);
        line.maximum = std::max(line.maximum, d);
    }
    // The margin gives a straight curve, whose points all have distance zero, a band of some width
    // and absorbs rounding at the edges.
    line.minimum -= 5e-4;
    line.maximum += 5e-4;
    ok = true;
    return line;
}

FatLine makeFatLine(const Polygon &poly, bool perpendicular, bool &ok)
{
    return makeFatLine(poly.constData(), poly.size(), perpendicular, ok);
}

// Whether the clipping of two curves (control points a and b, four each)
// ends in its first step without a crossing: the two are not both within
// the tolerance of a point, and every control point of b lies on one side
// beyond the fat line along a's chord, not all on that line. The hull of
// b's distances then holds no point of the band and crosses neither of its
// edges, so that clip is empty and nothing is recorded. The arithmetic is
// that of the first step, so the answer is the one the clipping reaches.
bool clippedAwayAtOnce(const QPointF a[4], const QPointF b[4], double tolerance)
{
    // Two curves this small go to the chord test of the clipping loop, which can still record a
    // crossing, so no early answer is possible.
    if (allWithin(a, 4, tolerance) && allWithin(b, 4, tolerance))
        return false;
    bool ok = false;
    const FatLine line = makeFatLine(a, 4, false, ok);
    // Without a chord the clipping gives up at once.
    if (!ok)
        return true;
    bool above = true, below = true, onLine = true;
    for (int i = 0; i < 4; ++i) {
        const double d = line.distance(b[i]);
        above = above && d > line.maximum;
        below = below && d < line.minimum;
        // This limit has to equal the one in clipByFatLine; otherwise the shortcut and the full
        // clipping could disagree about the same pair.
        if (MathUtil::fuzzyGreater(std::abs(d), 0.005))
            onLine = false;
    }
    // Points that all lie on the line are left out because clipByFatLine then keeps the whole
    // interval instead of returning an empty one.
    return (above || below) && !onLine;
}

// Returns the parameter interval of poly outside which it cannot lie in the band. The distance
// from the line is itself a Bézier function of t, so its graph stays inside the hull of the points
// (i / (n - 1), distance). An interval whose first value exceeds its second means no contact.
Interval clipByFatLine(const Polygon &poly, const FatLine &line, bool *collinear)
{
    const int n = poly.size();
    QVector<QPointF> distances;
    distances.reserve(n);
    bool onLine = true;
    for (int i = 0; i < n; ++i) {
        const double d = line.distance(poly[i]);
        // For a cubic the abscissas are 0, 1/3, 2/3 and 1, which makes the x of a hull point
        // directly a curve parameter.
        distances.append(QPointF(double(i) / (n - 1), d));
        if (MathUtil::fuzzyGreater(std::abs(d), 0.005))
            onLine = false;
    }
    const QVector<QPointF> hull = convexHull(distances);
    // Passing a pointer turns on the special treatment of curves lying on the line; the
    // perpendicular clip passes null and always goes through the hull.
    if (collinear) {
        if (onLine && MathUtil::fuzzyLessOrEqual(std::abs(line.minimum), 0.005)
            && MathUtil::fuzzyLessOrEqual(std::abs(line.maximum), 0.005)) {
            *collinear = true;
            return {0, 1};
        }
        *collinear = false;
        // A curve lying along the line cannot be narrowed by distance, so the whole interval is
        // kept even though the band is wider than the limit.
        if (onLine)
            return {0, 1};
    }
    // Starting reversed makes the result empty unless a hull corner or edge touches the band.
    double low = 1, high = 0;
    auto take = [&](double x) {
        low = std::min(low, x);
        high = std::max(high, x);
    };
    const int h = hull.size();
    for (int i = 0; i < h; ++i) {
        const QPointF &v = hull[i];
        if (v.y() >= line.minimum && v.y() <= line.maximum)
            take(v.x());
        const QPointF &w = hull[(i + 1) % h];
        for (double level : {line.minimum, line.maximum}) {
            // An edge counts when its ends lie on different sides of a band limit. From (0, -1) to
            // (1, 3) with level 1 the crossing is at 0 + 2 * 1 / 4 = 0.5.
            if ((v.y() < level) != (w.y() < level) && w.y() != v.y())
                take(v.x() + (level - v.y()) * (w.x() - v.x()) / (w.y() - v.y()));
        }
    }
    return {low, high};
}

// Narrows two curves in turn by each other's fat lines until both are tiny, then settles the
// crossing on their chords. The intervals say which part of the full curve each polygon still
// covers. Results go to both lists together, so equal positions belong to the same crossing.
void intersectBezierByClip(std::vector<Interval> &results1, std::vector<Interval> &results2, const Polygon &curve1,
                           const Polygon &curve2, Interval interval1, Interval interval2, double tolerance,
                           const Polygon &untrimmed1, const Polygon &untrimmed2, int depth)
{
    // Depth counts nested halvings. A pair that reaches this limit is dropped without a result,
    // which keeps the recursion finite.
    if (depth >= 6)
        return;
    Polygon poly[2] = {curve1, curve2};
    Interval range[2] = {interval1, interval2};
    // Index m names the curve that supplies the fat lines and n the one being clipped; they change
    // places after each round.
    int m = 0;
    int iteration = 1;
    int stagnation = 0;
    // Set by the first wide clip and not cleared again in this call, so a second wide clip leads
    // to halving even if narrower clips came between.
    bool wideClip = false;
    // Converts a parameter of a trimmed piece to the full curve: 0.5 within {0.25, 0.5} becomes
    // 0.375.
    auto mapInto = [](const Interval &r, double t) { return r.first + (r.second - r.first) * t; };
    while (true) {
        const int n = 1 - m;
        // At this size each curve is replaced by its chord, and the loop ends here whether or not
        // a crossing is recorded.
        if (allWithin(poly[m], tolerance) && allWithin(poly[n], tolerance)) {
            const QPointF a1 = poly[0].first(), a2 = poly[0].last();
            const QPointF b1 = poly[1].first(), b2 = poly[1].last();
            if (!PointComparison::withinChebyshevDistance((a1 + a2) / 2, (b1 + b2) / 2, tolerance))
                return;
            const QPointF x = QPolygonTools::intersectSegments(a1, a2, b1, b2, true).second;
            const bool truly = QPolygonTools::intersectSegments(a1, a2, b1, b2, false).first;
            bool nearEnd = false;
            // A meeting point close to a chord's end also counts, so a crossing that trimming or
            // rounding has pushed just past an end is still found.
            for (const QPointF &e : {a1, a2, b1, b2})
                nearEnd = nearEnd || PointComparison::withinChebyshevDistance(x, e, tolerance);
            if (truly || nearEnd) {
                // The parameter found on the trimmed polygon is local to that piece and has to go
                // through its range before it is stored.
                const double t1 = mapInto(range[0], parameterNearPoint(x, poly[0], 0.025));
                const double t2 = mapInto(range[1], parameterNearPoint(x, poly[1], 0.025));
                // An interval of zero width carries an exact parameter through the midpoint step
                // in findBezierIntersections.
                results1.emplace_back(t1, t1);
                results2.emplace_back(t2, t2);
            }
            return;
        }
        bool ok = false;
        const FatLine chordLine = makeFatLine(poly[m], false, ok);
        // A curve that has shrunk to a point has no chord to clip against, so the search ends
        // without a result.
        if (!ok)
            return;
        bool collinear = false;
        const Interval chordClip = clipByFatLine(poly[n], chordLine, &collinear);
        const FatLine perpLine = makeFatLine(poly[m], true, ok);
        if (!ok)
            return;
        const Interval perpClip = clipByFatLine(poly[n], perpLine, nullptr);
        // Either empty clip alone proves that the remaining pieces do not meet.
        if (chordClip.first > chordClip.second || perpClip.first > perpClip.second)
            return;
        // Both intervals are valid bounds, so the narrower one is used; on a tie the chord's clip
        // wins.
        const Interval chosen = (perpClip.second - perpClip.first) < (chordClip.second - chordClip.first) ? perpClip
                                                                                                          : chordClip;
        const double width = range[n].second - range[n].first;
        // Range and polygon must be cut by the same interval or later parameters would be wrong. A
        // clip of {0.2, 0.6} on the range {0.5, 1} leaves {0.6, 0.8}.
        range[n] = {range[n].first + width * chosen.first, range[n].first + width * chosen.second};
        poly[n] = subCurvePolygon(poly[n], chosen);

        // One piece has become a point while the pair has not yet been settled. Two such rounds in
        // a row are allowed, since the other curve may still shrink; a third gives up.
        if (allWithin(poly[n], 2.5e-4) || allWithin(poly[m], 2.5e-4)) {
            if (stagnation == 2) {
                qCritical() << "Unable to determine possible intersection value";
                return;
            }
            ++stagnation;
        } else {
            stagnation = 0;
            // A clip that keeps more than 80 percent makes slow progress, as happens when several
            // crossings lie in the range. Halving separates them so that each can converge.
            if (chosen.second - chosen.first > 0.8) {
                if (!wideClip) {
                    wideClip = true;
                } else {
                    const double w0 = range[0].second - range[0].first;
                    const double w1 = range[1].second - range[1].first;
                    // The curve with more of its parameter range left is halved, the second one on
                    // a tie.
                    const int k = w0 > w1 ? 0 : 1;
                    const double mid = (range[k].first + range[k].second) / 2;
                    const Polygon halves[2] = {subCurvePolygon(poly[k], {0, 0.5}), subCurvePolygon(poly[k], {0.5, 1})};
                    const Interval halfRanges[2] = {{range[k].first, mid}, {mid, range[k].second}};
                    for (int hIdx = 0; hIdx < 2; ++hIdx) {
                        // The halved curve keeps its argument position, so results1 still belongs
                        // to the first curve and results2 to the second.
                        if (k == 0)
                            intersectBezierByClip(results1, results2, halves[hIdx], poly[1], halfRanges[hIdx], range[1],
                                                  tolerance, untrimmed1, untrimmed2, depth + 1);
                        else
                            intersectBezierByClip(results1, results2, poly[0], halves[hIdx], range[0], halfRanges[hIdx],
                                                  tolerance, untrimmed1, untrimmed2, depth + 1);
                    }
                    return;
                }
            }
        }
        m = n;
        ++iteration;
        // The cap guarantees an end. What is left of both ranges is recorded as a crossing, and
        // its midpoint later serves as the parameter.
        if (iteration >= 100) {
            results1.push_back(range[0]);
            results2.push_back(range[1]);
            return;
        }
    }
}

// Moves both into a frame where the line starts at the origin and runs along the x axis, so the
// curve meets it where its y is zero. The two returned lists have equal length and match by index.
// A segment that is a point gives no result.
std::pair<std::vector<double>, std::vector<double>> intersectBezierWithLine(const Bezier &c, const Line &l)
{
    std::vector<double> bezierParams, lineParams;
    if (c.isPoint() || l.isPoint())
        return {bezierParams, lineParams};
    const double angle = PointComparison::signedAngleBetweenPoints(l.end() - l.start(), QPointF(0, 0), QPointF(1, 0));
    // QTransform applies the last call first: points are shifted to the line's start and then
    // turned. Swapping the calls would turn them about the wrong point. The factor converts
    // radians to degrees for rotate().
    QTransform t;
    t.rotate(-angle * 57.29577951308232);
    t.translate(-l.start().x(), -l.start().y());
    const Bezier mc(t.map(c.start()), t.map(c.control1()), t.map(c.control2()), t.map(c.end()));
    const Line ml(t.map(l.start()), t.map(l.end()));
    const double y0 = mc.start().y(), y1 = mc.control1().y(), y2 = mc.control2().y(), y3 = mc.end().y();
    // Coefficients of y(t), highest power first. Heights -1, 0, 0, 1 give 2, -3, 3, -1, which has
    // the root 0.5.
    const std::vector<double> roots
        = solveCubic(-y0 + 3 * y1 - 3 * y2 + y3, 3 * y0 - 6 * y1 + 3 * y2, 3 * y1 - 3 * y0, y0);
    for (double root : roots) {
        if (!mc.acceptsParameter(root))
            continue;
        // The root places the point on the endless line only; its position between the line's ends
        // is checked separately, and both values are stored or neither.
        const double s = chordParameter(mc.pointAt(root), ml.start(), ml.end());
        if (ml.acceptsParameter(s)) {
            bezierParams.push_back(root);
            lineParams.push_back(s);
        }
    }
    return {bezierParams, lineParams};
}

} // namespace

// Parameter of x along the line from p to q, read from one coordinate on the assumption that x
// lies on or near that line. Values below 0 or above 1 mean a point beyond the ends.
double chordParameter(const QPointF &x, const QPointF &p, const QPointF &q)
{
    // Without a direction there is nothing to divide by. The -1 falls outside 0 to 1, so range
    // checks in the callers reject it.
    if (PointComparison::ptEqual(p, q))
        return PointComparison::ptEqual(x, p) ? 0 : -1;
    // Using the axis with the larger extent keeps the divisor away from zero. From (0, 0) to (2,
    // 10), the point (1, 5) gives 5 / 10 = 0.5.
    if (MathUtil::fuzzyGreater(std::abs(q.y() - p.y()), std::abs(q.x() - p.x())))
        return (x.y() - p.y()) / (q.y() - p.y());
    return (x.x() - p.x()) / (q.x() - p.x());
}

double chordParameter(const QPointF &x, const PathSegment &segment)
{
    return chordParameter(x, segment.start(), segment.end());
}

// Evaluates the cubic from its power form by Horner's rule. The list must hold at least four
// points, as the size is not checked here.
QPointF pointOnControlPolygon(const QVector<QPointF> &p, double t)
{
    const QPointF a = -p[0] + 3 * p[1] - 3 * p[2] + p[3];
    const QPointF b = 3 * p[0] - 6 * p[1] + 3 * p[2];
    const QPointF c = 3 * p[1] - 3 * p[0];
    return ((a * t + b) * t + c) * t + p[0];
}

namespace {
// PointComparison::distance with the same arithmetic, inline for the loops
// over long polylines.
inline double legLength(const QPointF &p, const QPointF &q)
{
    const QPointF v = p - q;
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}
} // namespace

// Lists of no points or one point have length zero.
double polylineLength(const QVector<QPointF> &points)
{
    double total = 0;
    for (int i = 1; i < points.size(); ++i)
        total += legLength(points[i - 1], points[i]);
    return total;
}

// Finds the point at a share of the polyline's length, not of its point count. For (0, 0), (3, 0),
// (3, 1) and 0.5 the target is 2 of 4, which gives (2, 0).
QPointF pointAtLengthFraction(const QVector<QPointF> &points, double fraction)
{
    if (points.isEmpty())
        return QPointF(0, 0);
    if (fraction <= 0)
        return points.first();
    if (fraction >= 1)
        return points.last();
    // The legs are measured once and walked again from the buffer.
    thread_local std::vector<double> legs;
    // The buffer keeps its memory between calls on the same thread. Resizing does not clear old
    // values, but entries from 1 upward are rewritten before use and entry 0 is not read.
    legs.resize(size_t(points.size()));
    double total = 0;
    for (int i = 1; i < points.size(); ++i) {
        legs[size_t(i)] = legLength(points[i - 1], points[i]);
        total += legs[size_t(i)];
    }
    const double target = fraction * total;
    double run = 0;
    for (int i = 1; i < points.size(); ++i) {
        const double leg = legs[size_t(i)];
        // Legs of zero length, from repeated points, are skipped to avoid dividing by zero.
        if (run + leg >= target && leg > 0)
            return points[i - 1] + (points[i] - points[i - 1]) * ((target - run) / leg);
        run += leg;
    }
    // Reached when all points coincide, or when rounding leaves the running sum just short of the
    // target.
    return points.last();
}

bool controlPolygonCollapsed(const QVector<QPointF> &polygon, double distance)
{
    return polygon.size() < 2 || allWithin(polygon, distance);
}

// Cuts in two steps: first the part before t0 is removed, then the remainder is cut at t1. The
// list must hold four points.
QVector<QPointF> subCurvePolygon(const QVector<QPointF> &p, std::pair<double, double> interval)
{
    const double t0 = interval.first, t1 = interval.second;
    const Bezier rest = splitBezier(p[0], p[1], p[2], p[3], t0, false);
    // At t0 = 1 only the end point is left, and the rescaling below would divide by zero.
    if (MathUtil::fuzzyEqual(t0, 1))
        return rest.controlPolygon();
    // The remainder has its own 0 to 1, so t1 is rescaled to it: {0.25, 0.75} cuts at 0.5 / 0.75,
    // about 0.667.
    return splitBezier(rest, (t1 - t0) / (1 - t0), true).controlPolygon();
}

// Walks the curve in short chords and returns the parameter of the chord position nearest to x.
// Fewer than four points or a polygon without length give 0.
double parameterNearPoint(const QPointF &x, const QVector<QPointF> &polygon, double stepDistance)
{
    if (polygon.size() < 4)
        return 0;
    const double length = polylineLength(polygon);
    if (MathUtil::isFuzzyZero(length))
        return 0;
    // Steps are equal in t, not in distance. A control polygon of length 10 and a step distance of
    // 0.025 give 0.0025, that is about 400 chords.
    const double step = stepDistance / length;
    double best = std::numeric_limits<double>::infinity();
    double result = 0;
    double previous = 0;
    QPointF previousPoint = pointOnControlPolygon(polygon, 0);
    bool first = true;
    while (previous < 1) {
        // The last step is shortened to end exactly at 1, which also ends the loop.
        const double g = std::min(previous + step, 1.0);
        const QPointF point = pointOnControlPolygon(polygon, g);
        const double d = PointComparison::distance(x, PointComparison::closestPointOnSegment(previousPoint, point, x));
        if (d < best) {
            const double m = chordParameter(x, previousPoint, point);
            // Only a position within the chord, or beyond one of the curve's own two ends, may
            // become the best. Otherwise the best distance stays as it is and another chord can
            // still claim the point.
            if (MathUtil::fuzzyInRange(m, 0, 1)) {
                result = previous + (g - previous) * m;
                best = d;
            } else if (m < 0 && first) {
                result = 0;
                best = d;
            } else if (m > 1 && g >= 1) {
                result = 1;
                best = d;
            }
        }
        first = false;
        previous = g;
        previousPoint = point;
    }
    return MathUtil::fuzzyClamp(result, 0, 1);
}

// Runs the clipping over both full curves and turns its intervals into single parameters, the
// first of each pair on a and the second on b. Polygons that are practically points give no
// result.
ParameterPairs findBezierIntersections(const QVector<QPointF> &a, const QVector<QPointF> &b, double tolerance)
{
    ParameterPairs out;
    if (controlPolygonCollapsed(a, 0.005) || controlPolygonCollapsed(b, 0.005))
        return out;
    // Each curve lies inside the box of its control points: boxes further
    // apart than the tolerance cannot hold points that the clipping would
    // accept as one crossing.
    const QRectF boxA = QPolygonF(a).boundingRect();
    const QRectF boxB = QPolygonF(b).boundingRect();
    if (boxA.left() - boxB.right() > tolerance || boxB.left() - boxA.right() > tolerance
        || boxA.top() - boxB.bottom() > tolerance || boxB.top() - boxA.bottom() > tolerance)
        return out;
    std::vector<Interval> r1, r2;
    intersectBezierByClip(r1, r2, a, b, {0, 1}, {0, 1}, tolerance, a, b, 0);
    if (r1.size() != r2.size())
        qCritical() << "Malformed intersection list";
    for (size_t i = 0; i < std::min(r1.size(), r2.size()); ++i)
        out.emplace_back((r1[i].first + r1[i].second) / 2, (r2[i].first + r2[i].second) / 2);
    // One crossing can be reported more than once, for instance from both halves when a curve was
    // cut there. Such pairs are merged into their average.
    for (size_t i = 0; i < out.size(); ++i) {
        size_t j = i + 1;
        while (j < out.size()) {
            const auto &ri = out[i];
            const auto &rj = out[j];
            const bool firstMatch
                = MathUtil::fuzzyEqual(ri.first, rj.first, 5e-4) || MathUtil::fuzzyEqual(ri.first, rj.second, 5e-4);
            const bool secondMatch
                = MathUtil::fuzzyEqual(ri.second, rj.first, 5e-4) || MathUtil::fuzzyEqual(ri.second, rj.second, 5e-4);
            // Equal parameters alone do not merge two records; the points must also lie close
            // together on at least one of the curves.
            const bool near = PointComparison::withinChebyshevDistance(pointOnControlPolygon(a, ri.first),
                                                                       pointOnControlPolygon(a, rj.first), tolerance)
                || PointComparison::withinChebyshevDistance(pointOnControlPolygon(b, ri.second),
                                                            pointOnControlPolygon(b, rj.second), tolerance);
            if (firstMatch && secondMatch && near) {
                out[i] = {(ri.first + rj.first) / 2, (ri.second + rj.second) / 2};
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                // Erasing moves the next record to position j, so j must not advance here.
                continue;
            }
            ++j;
        }
    }
    return out;
}

// Chooses the routine by segment type. The first value of each pair belongs to a and the second to
// b, whichever routine runs. The stored grown bounds must match the current points, since they
// decide whether anything is computed.
ParameterPairs intersectionSegmentToSegment(const PathSegment &a, const PathSegment &b)
{
    if (boxesApart(a.grownControlBounds, b.grownControlBounds))
        return {};
    const QRectF meet = intersectedRect(a.grownControlBounds, b.grownControlBounds);
    // Boxes that share no area and no edge, at most a single point, are treated as not meeting.
    if (meet.width() == 0 && meet.height() == 0)
        return {};
    const int ta = a.type(), tb = b.type();
    // The type check has to come before the static casts below, which do no checking of their own.
    if (tb != PathSegment::BezierType && tb != PathSegment::LineType) {
        qCritical() << "Invalid path segment type in clip:" << static_cast<const void *>(&b);
        return {};
    }
    if (ta != PathSegment::BezierType && ta != PathSegment::LineType) {
        qCritical() << "Invalid path segment type in path:" << static_cast<const void *>(&a);
        return {};
    }
    if (ta == PathSegment::BezierType && tb == PathSegment::BezierType)
        return intersectionBezierToBezier(static_cast<const Bezier &>(a), static_cast<const Bezier &>(b));
    if (ta == PathSegment::BezierType)
        return intersectionBezierToLine(static_cast<const Bezier &>(a), static_cast<const Line &>(b));
    if (tb == PathSegment::BezierType)
        return intersectionLineToBezier(static_cast<const Line &>(a), static_cast<const Bezier &>(b));
    return intersectionLineToLine(static_cast<const Line &>(a), static_cast<const Line &>(b));
}

// Returns at most one pair for crossing lines. For lines on top of each other it returns the ends
// of the shared stretch, as there is no single crossing.
ParameterPairs intersectionLineToLine(const Line &l1, const Line &l2)
{
    using PointComparison::ptEqual;
    const QPointF p1 = l1.start(), p2 = l1.end(), p3 = l2.start(), p4 = l2.end();
    if (ptEqual(p1, p3) && ptEqual(p2, p4))
        return {{0, 0}, {1, 1}};
    // Opposite directions pair the start of one line with the end of the other;
    // sectionSelfIntersections recognises these exact values.
    if (ptEqual(p1, p4) && ptEqual(p2, p3))
        return {{0, 1}, {1, 0}};
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const double x3 = p3.x(), y3 = p3.y(), x4 = p4.x(), y4 = p4.y();
    // Cross product of the two directions; near zero the lines are parallel and the division
    // further down is impossible.
    const double d = (y3 - y4) * (x1 - x2) - (x3 - x4) * (y1 - y2);
    ParameterPairs out;
    if (MathUtil::isFuzzyZero(d)) {
        const double len = PointComparison::distance(p1, p2);
        const QPointF normal((y1 - y2) / len, (x2 - x1) / len);
        // Distance of the second line's start from the first line. Parallel lines further apart
        // than 0.005 have nothing in common.
        const double dist = normal.x() * x3 + normal.y() * y3 - (normal.x() * x1 + normal.y() * y1);
        if (!MathUtil::fuzzyLessOrEqual(std::abs(dist), 0.005))
            return out;
        // Ends of the second line are looked up on the first. For x from 0 to 10 and from 5 to 15,
        // the start gives (0.5, 0), while the end at 1.5 is rejected.
        const double u = chordParameter(p3, p1, p2);
        if (MathUtil::fuzzyInRange(u, 0, 1))
            out.emplace_back(u, 0);
        const double v = chordParameter(p4, p1, p2);
        if (MathUtil::fuzzyInRange(v, 0, 1))
            out.emplace_back(v, 1);
        // If an end is still unaccounted for, it belongs to the first line. In the same example
        // its end lies halfway along the second, which adds (1, 0.5).
        if (out.size() < 2) {
            const double w = chordParameter(p1, p3, p4);
            // A value of 0 or 1 is a shared end point, which the lookups above have already
            // recorded.
            if (MathUtil::fuzzyInRange(w, 0, 1) && !MathUtil::fuzzyEqual(w, 0) && !MathUtil::fuzzyEqual(w, 1))
                out.emplace_back(0, w);
            const double z = chordParameter(p2, p3, p4);
            if (MathUtil::fuzzyInRange(z, 0, 1) && !MathUtil::fuzzyEqual(z, 0) && !MathUtil::fuzzyEqual(z, 1))
                out.emplace_back(1, z);
        }
        if (out.size() >= 3)
            qCritical() << "Too many intersections between lines";
        return out;
    }
    // For (0, 0) to (4, 0) and (1, -1) to (1, 3), d is 16 and both parameters are 4 / 16 = 0.25,
    // the point (1, 0).
    const double tB = ((x1 - x3) * (y1 - y2) - (y1 - y3) * (x1 - x2)) / d;
    const double tA = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d;
    if (l2.acceptsParameter(tB) && l1.acceptsParameter(tA))
        out.emplace_back(tA, tB);
    return out;
}

ParameterPairs intersectionBezierToBezier(const Bezier &a, const Bezier &b)
{
    // Coinciding curves meet everywhere, which clipping cannot reduce to points, so only their
    // common ends are reported.
    if (a.equals(b))
        return {{0, 0}, {1, 1}};
    if (a.equalsReversed(b))
        return {{0, 1}, {1, 0}};
    // The same box test the search starts with, done before copying the
    // control polygons.
    constexpr double tolerance = 0.025;
    auto box = [](const Bezier &c) {
        const QPointF p[4] = {c.start(), c.control1(), c.control2(), c.end()};
        double minX = p[0].x(), maxX = minX, minY = p[0].y(), maxY = minY;
        for (const QPointF &q : p) {
            minX = std::min(minX, q.x());
            maxX = std::max(maxX, q.x());
            minY = std::min(minY, q.y());
            maxY = std::max(maxY, q.y());
        }
        return QRectF(minX, minY, maxX - minX, maxY - minY);
    };
    const QRectF boxA = box(a), boxB = box(b);
    if (boxA.left() - boxB.right() > tolerance || boxB.left() - boxA.right() > tolerance
        || boxA.top() - boxB.bottom() > tolerance || boxB.top() - boxA.bottom() > tolerance)
        return {};
    // Most pairs whose boxes meet are told apart by the first clip; that
    // answer needs no copies of the control polygons.
    const QPointF pa[4] = {a.start(), a.control1(), a.control2(), a.end()};
    const QPointF pb[4] = {b.start(), b.control1(), b.control2(), b.end()};
    // The order of the arguments matters: the clipping also takes its first fat line from curve a.
    if (clippedAwayAtOnce(pa, pb, tolerance))
        return {};
    return findBezierIntersections(a.controlPolygon(), b.controlPolygon(), tolerance);
}

namespace {
// Puts the parameters in the order the caller asked for, so the curve and line calculation exists
// only once.
ParameterPairs pairedBezierLine(const Bezier &c, const Line &l, bool bezierFirst)
{
    const auto r = intersectBezierWithLine(c, l);
    ParameterPairs out;
    for (size_t i = 0; i < r.first.size(); ++i)
        out.emplace_back(bezierFirst ? r.first[i] : r.second[i], bezierFirst ? r.second[i] : r.first[i]);
    return out;
}
} // namespace

ParameterPairs intersectionBezierToLine(const Bezier &c, const Line &l)
{
    return pairedBezierLine(c, l, true);
}

ParameterPairs intersectionLineToBezier(const Line &l, const Bezier &c)
{
    return pairedBezierLine(c, l, false);
}

// ---- sections ----

std::vector<SegmentIntersection> intersectSections(const PathSection &a, const PathSection &b)
{
    // Tests each segment of a against each segment of b. The records carry the index into a first
    // and the index into b second.
    std::vector<SegmentIntersection> out;
    for (size_t i = 0; i < a.segments.size(); ++i) {
        for (size_t j = 0; j < b.segments.size(); ++j) {
            const QRectF &ga = a.segments[i]->grownControlBounds, &gb = b.segments[j]->grownControlBounds;
            // The cheap box test comes first because the number of pairs is the product of both
            // segment counts.
            if (boxesApart(ga, gb) || intersectedRect(ga, gb).isNull())
                continue;
            const auto records = segmentIntersections(i, j, *a.segments[i], *b.segments[j]);
            out.insert(out.end(), records.begin(), records.end());
        }
    }
    return out;
}

// Copy of the curve with its start at the origin and its chord along the x axis. Its x then
// measures progress along the chord and its y the distance from it; parameters stay the same.
Bezier chordAlignedBezier(const Bezier &c)
{
    const double angle = PointComparison::signedAngleBetweenPoints(c.end() - c.start(), QPointF(0, 0), QPointF(1, 0));
    QTransform t;
    t.rotate(-angle * 57.29577951308232);
    t.translate(-c.start().x(), -c.start().y());
    return Bezier(t.map(c.start()), t.map(c.control1()), t.map(c.control2()), t.map(c.end()));
}

namespace {
// Mode 1 reads x and mode 3 the x of the chord-aligned copy. Other values read y, from 3 upward on
// the aligned copy.
void coordinates(const Bezier &c, int mode, double p[4])
{
    const Bezier b = mode >= 3 ? chordAlignedBezier(c) : c;
    const QPointF pts[4] = {b.start(), b.control1(), b.control2(), b.end()};
    const bool useX = mode == 1 || mode == 3;
    for (int i = 0; i < 4; ++i)
        p[i] = useX ? pts[i].x() : pts[i].y();
}
} // namespace

// Solves K t² + J t + I = 0, the derivative of the chosen coordinate, to find where it turns back.
// Coordinates 0, 2, -1, 1 give 30, -30 and 6, with roots near 0.724 and 0.276.
std::vector<double> derivativeRoots(const Bezier &c, int mode)
{
    double p[4];
    coordinates(c, mode, p);
    const double K = 3 * (-p[0] + 3 * p[1] - 3 * p[2] + p[3]);
    const double J = 2 * (3 * p[0] - 6 * p[1] + 3 * p[2]);
    const double I = 3 * p[1] - 3 * p[0];
    std::vector<double> roots;
    // Without a square term the derivative is linear and has one root; if it is constant as well,
    // no turning point is reported.
    if (MathUtil::isFuzzyZero(K)) {
        if (!MathUtil::isFuzzyZero(J))
            roots.push_back(-I / J);
    } else {
        const double D = J * J - 4 * K * I;
        if (MathUtil::isFuzzyZero(D)) {
            roots.push_back(-J / (2 * K));
        } else if (D > 0) {
            roots.push_back((std::sqrt(D) - J) / (2 * K));
            roots.push_back((-J - std::sqrt(D)) / (2 * K));
        }
    }
    // The range check is fuzzy, so a returned root may lie slightly outside 0 to 1.
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](double r) { return !MathUtil::fuzzyInRange(r, 0, 1); }),
                roots.end());
    return roots;
}

// Finds where the second derivative of the chosen coordinate, 6 (A t + B), is zero. Coordinates 0,
// 1, 0, 1 give A = 4 and B = -2, hence 0.5. Without a cubic term the result is empty.
std::vector<double> secondDerivativeRoot(const Bezier &c, int mode)
{
    double p[4];
    coordinates(c, mode, p);
    const double A = -p[0] + 3 * p[1] - 3 * p[2] + p[3];
    const double B = p[0] - 2 * p[1] + p[2];
    if (MathUtil::isFuzzyZero(A))
        return {};
    const double r = -B / A;
    if (!MathUtil::fuzzyInRange(r, 0, 1))
        return {};
    return {r};
}

// To cross itself a curve has to turn back along its chord. A cut between the two turning points
// puts the crossing branches into different pieces; roots 0.276 and 0.724 give 0.5. The value -1
// means there is no turning point.
double loopSplitParameter(const Bezier &c)
{
    const std::vector<double> r = derivativeRoots(c, 3);
    if (r.size() == 1)
        return r[0];
    if (r.size() == 2)
        return (r[0] + r[1]) / 2;
    return -1;
}

namespace {
// Whether the curve runs forward along its chord by a clear margin
// everywhere, so that the turned copy that loopSplitParameter reads has no
// turning point in the chord's direction: its derivative there is
// 3 (b0 (1-t)^2 + 2 b1 t (1-t) + b2 t^2) with b0, b1, b2 the steps between
// the control points along the chord, at least 1.5 times the smallest step
// for t within 2e-5 of [0, 1] (the largest step is bounded for that), so no
// root lies where the fuzzy range accepts one. Where the derivative's
// leading coefficient K is not fuzzy zero and its discriminant is, the
// vertex is taken as a root: its value |D / 4K| stays below that bound
// only when |K| is smaller than 1e-5 / (6 b) for the smallest step b, and
// that band is left to the search itself. The steps here and the turned
// copy's differ by rounding alone, far below these margins (a step against
// the chord's direction only flips the sign of the derivative).
bool runsForwardAlongChord(const Bezier &c)
{
    const QPointF v = c.end() - c.start();
    const double length = std::sqrt(v.x() * v.x() + v.y() * v.y());
    if (!std::isfinite(length) || !(length > 0))
        return false;
    // The turned copy is not turned when the chord rises by a fuzzy zero
    // (its steps are then those along x, backwards for a chord that runs
    // left); otherwise it is turned by an angle from its cosine, which is
    // exact enough only where the chord rises by a thousandth of its length.
    QPointF u;
    if (MathUtil::isFuzzyZero(v.y()))
        u = QPointF(v.x() < 0 ? -1 : 1, 0);
    else if (std::abs(v.y()) >= 1e-3 * length)
        u = v / length;
    else
        return false;
    auto along = [&u](const QPointF &from, const QPointF &to) {
        return (to.x() - from.x()) * u.x() + (to.y() - from.y()) * u.y();
    };
    const double b0 = along(c.start(), c.control1()), b1 = along(c.control1(), c.control2()),
                 b2 = along(c.control2(), c.end());
    const double smallest = std::min({b0, b1, b2});
    const double largest = std::max({std::abs(b0), std::abs(b1), std::abs(b2)});
    // A false answer costs only time, as it sends the curve to the full search; a wrong true would
    // lose a loop. Doubtful cases therefore return false.
    if (!(smallest >= 1e-3) || !(4.1e-5 * largest <= 0.5 * smallest) || !std::isfinite(largest))
        return false;
    // This equals the absolute value of K in derivativeRoots, written with the steps between
    // control points. Evenly spaced steps such as 1, 1, 1 give 0.
    const double k = std::abs(3 * (b0 - 2 * b1 + b2));
    // The factors 0.99 and 1.01 keep rounding differences between this value and K from changing
    // the answer at the limits.
    return k < 0.99 * MathUtil::absoluteEpsilon || k > 1.01 * MathUtil::absoluteEpsilon / (6 * smallest);
}
} // namespace

// Cuts the curve in two and intersects the pieces, since the pair routines compare two different
// curves. Each crossing comes back as its two parameters on the whole curve, the one from the
// first piece in front.
ParameterPairs bezierSelfIntersections(const Bezier &c)
{
    ParameterPairs out;
    if (PointComparison::ptEqual(c.start(), c.end()))
        return out;
    // The usual curve of an outline has no loop to look for.
    if (runsForwardAlongChord(c))
        return out;
    const double x = loopSplitParameter(c);
    if (MathUtil::fuzzyEqual(x, -1))
        return out;
    const Bezier first = splitBezier(c, x, true);
    const Bezier second = splitBezier(c, x, false);
    for (const auto &pair : intersectionBezierToBezier(first, second)) {
        const double u = pair.first, v = pair.second;
        // The pieces always share the cut point, and a meeting at an end of a piece is not taken
        // as a loop.
        if (MathUtil::fuzzyEqual(u, 0) || MathUtil::fuzzyEqual(u, 1) || MathUtil::fuzzyEqual(v, 0)
            || MathUtil::fuzzyEqual(v, 1))
            continue;
        const QPointF pu = first.pointAt(u), pv = second.pointAt(v);
        // A parameter can be clearly away from 0 and 1 while its point still lies on the end,
        // where the curve moves slowly, so the distance is tested too.
        if (MathUtil::fuzzyLessOrEqual(PointComparison::chebyshevDistance(pu, first.start()), 0.01)
            || MathUtil::fuzzyLessOrEqual(PointComparison::chebyshevDistance(pu, first.end()), 0.01)
            || MathUtil::fuzzyLessOrEqual(PointComparison::chebyshevDistance(pv, second.start()), 0.01)
            || MathUtil::fuzzyLessOrEqual(PointComparison::chebyshevDistance(pv, second.end()), 0.01))
            continue;
        // With the cut at 0.5, u = 0.4 and v = 0.6 become 0.2 and 0.8 on the whole curve.
        out.emplace_back(x * u, x + (1 - x) * v);
    }
    return out;
}

namespace {
// True when two neighbouring segments, `lead` ending where `trail` starts,
// can meet nowhere but at that joint: on one axis every other point of
// `lead` lies strictly before the joint and every other point of `trail`
// strictly after it (or the other way round). A Bézier curve stays inside
// the hull of its points, so the two pieces are then apart except there.
bool meetOnlyAtJoint(const PathSegment &lead, const PathSegment &trail)
{
    const QPointF joint = lead.end();
    // The comparison is exact on purpose of the strict test below: ends that are merely close give
    // false, and the pair takes the normal route.
    if (trail.start() != joint)
        return false;
    // The points of a segment other than the joint: its far end and, for a
    // curve, its control points; zero for a segment of another kind.
    auto farPoints = [](const PathSegment &seg, const QPointF &farEnd, QPointF out[3]) {
        out[0] = farEnd;
        if (seg.type() == PathSegment::LineType)
            return 1;
        if (seg.type() != PathSegment::BezierType)
            return 0;
        const auto &c = static_cast<const Bezier &>(seg);
        out[1] = c.control1();
        out[2] = c.control2();
        return 3;
    };
    QPointF before[3], after[3];
    const int nb = farPoints(lead, lead.start(), before);
    const int na = farPoints(trail, trail.end(), after);
    // With a segment of another kind nothing can be concluded, so the shortcut does not apply.
    if (nb == 0 || na == 0)
        return false;
    for (int axis = 0; axis < 2; ++axis) {
        auto k = [axis](const QPointF &p) { return axis == 0 ? p.x() : p.y(); };
        const double j = k(joint);
        bool beforeLow = true, beforeHigh = true, afterLow = true, afterHigh = true;
        for (int i = 0; i < nb; ++i) {
            // Strict comparison matters: a point level with the joint could allow a second
            // contact, so it rules out this axis. A lead from (0, 0) to (5, 0) and a trail on to
            // (9, 3) pass on x, as 0 < 5 < 9.
            beforeLow = beforeLow && k(before[i]) < j;
            beforeHigh = beforeHigh && k(before[i]) > j;
        }
        for (int i = 0; i < na; ++i) {
            afterLow = afterLow && k(after[i]) < j;
            afterHigh = afterHigh && k(after[i]) > j;
        }
        if ((beforeLow && afterHigh) || (beforeHigh && afterLow))
            return true;
    }
    return false;
}
} // namespace

// Collects where a section crosses itself, leaving out the joints between neighbouring segments.
// Each meeting is stored twice with the sides exchanged, so a search by indexA finds it from
// either segment.
std::vector<SegmentIntersection> sectionSelfIntersections(const PathSection &s)
{
    std::vector<SegmentIntersection> out;
    const size_t count = s.segments.size();
    auto record = [](size_t i, size_t j, double a, double b, const QPointF &p) {
        SegmentIntersection r;
        r.indexA = i;
        r.indexB = j;
        r.parameterA = a;
        r.parameterB = b;
        r.point = p;
        return r;
    };
    for (size_t i = 0; i < count; ++i) {
        const PathSegment &si = *s.segments[i];
        if (si.type() == PathSegment::BezierType) {
            for (const auto &pair : bezierSelfIntersections(static_cast<const Bezier &>(si))) {
                const QPointF p = si.pointAt(pair.first);
                out.push_back(record(i, i, pair.first, pair.second, p));
                out.push_back(record(i, i, pair.second, pair.first, p));
            }
        }
        // Starting after i visits each pair of segments once; the mirrored record is added when
        // the result is stored.
        for (size_t j = i + 1; j < count; ++j) {
            const PathSegment &sj = *s.segments[j];
            if (si.controlBounds.left() > sj.controlBounds.right() || sj.controlBounds.left() > si.controlBounds.right())
                continue;
            // Pairs whose grown boxes lie apart in y cannot meet; skip them
            // before building the intersection machinery.
            const QRectF &gi = si.grownControlBounds, &gj = sj.grownControlBounds;
            if (gi.top() > gj.bottom() || gj.top() > gi.bottom())
                continue;
            // Neighbours that only share their joint give nothing: that
            // meeting is dropped below anyway.
            if ((j == i + 1 && meetOnlyAtJoint(si, sj)) || (i == 0 && j == count - 1 && meetOnlyAtJoint(sj, si)))
                continue;
            const ParameterPairs pairs = intersectionSegmentToSegment(si, sj);
            // These exact values come from the branches for coinciding segments in opposite
            // direction. Both of their ends are kept, because the joint filter below would drop
            // the one where the segments join.
            const bool reversedCopy = pairs.size() == 2 && pairs.front() == std::make_pair(0.0, 1.0)
                && (pairs.back() == std::make_pair(0.0, 1.0) || pairs.back() == std::make_pair(1.0, 0.0));
            for (const auto &pair : pairs) {
                const double tA = pair.first, tB = pair.second;
                if (!reversedCopy) {
                    // Parameters near the ends are only a first hint. On a line of length 100, a
                    // value of 0.05 is still 5 units from the end, so the distances below make the
                    // decision.
                    const bool jointA = MathUtil::fuzzyEqual(tA, 0, 0.05) || MathUtil::fuzzyEqual(tA, 1, 0.05);
                    const bool jointB = MathUtil::fuzzyEqual(tB, 0, 0.05) || MathUtil::fuzzyEqual(tB, 1, 0.05);
                    if (jointA && jointB) {
                        const QPointF pa = si.pointAt(tA), pb = sj.pointAt(tB);
                        // The last segment runs into the first, so here the start of si has to
                        // meet the end of sj, the reverse of the neighbour case below.
                        if (i == 0 && j == count - 1) {
                            if (PointComparison::chebyshevDistance(pa, si.start()) < 0.025
                                && PointComparison::chebyshevDistance(pb, sj.end()) < 0.025)
                                continue;
                        } else if (j == i + 1) {
                            if (PointComparison::chebyshevDistance(pa, si.end()) < 0.025
                                && PointComparison::chebyshevDistance(pb, sj.start()) < 0.025)
                                continue;
                        }
                    }
                }
                const QPointF p = si.pointAt(tA);
                out.push_back(record(i, j, tA, tB, p));
                out.push_back(record(j, i, tB, tA, p));
            }
        }
    }
    return out;
}

// Answers whether any two segments of the outlines meet. An outline lying completely inside the
// other without touching it gives false; pathsOverlap covers that case.
bool outlinesIntersect(const Path &a, const Path &b)
{
    // QRectF::intersects is false for a rectangle without width or height, such as the box of a
    // level line; growing the boxes keeps those paths in the test.
    const QRectF ra = a.controlBounds().adjusted(-1, -1, 1, 1);
    const QRectF rb = b.controlBounds().adjusted(-1, -1, 1, 1);
    if (!ra.intersects(rb))
        return false;
    for (const auto *la : {&a.closedSections, &a.openSections})
        for (const PathSection &x : *la)
            for (const auto *lb : {&b.closedSections, &b.openSections})
                for (const PathSection &y : *lb)
                    if (!intersectSections(x, y).empty())
                        return true;
    return false;
}

bool outlinesIntersect(const QPainterPath &a, const QPainterPath &b)
{
    // The box test is repeated here so that distant paths are not converted for nothing.
    if (!a.boundingRect().adjusted(-1, -1, 1, 1).intersects(b.boundingRect().adjusted(-1, -1, 1, 1)))
        return false;
    return outlinesIntersect(fromPainterPath(a), fromPainterPath(b));
}

// Paths overlap when their outlines meet or one holds a section of the other. The bounds are not
// grown here, so boxes that share at most a point count as apart.
bool pathsOverlap(const Path &a, const Path &b, bool includeOpen)
{
    const QRectF meet = a.controlBounds().intersected(b.controlBounds());
    if (meet.width() == 0 && meet.height() == 0)
        return false;
    if (outlinesIntersect(a, b))
        return true;
    // Once no outlines cross, a section lies wholly inside or wholly outside the other path, so
    // one point of it decides. Both directions are needed because either path may contain the
    // other.
    return anySectionStartInside(a, b, includeOpen) || anySectionStartInside(b, a, includeOpen);
}

} // namespace BezierTools
