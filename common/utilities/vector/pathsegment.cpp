/*
 * Implements what segment types have in common: end points, bounds, the validity of cached
 * flattened points, comparison and splitting, plus solvers for quadratic and cubic equations.
 * Changes to an end point go through update(), whose argument is false when the point moved so
 * little that the cached points may still serve. Splitting sorts intersection records by parameter
 * and appends the pieces between them to a target section, which then owns them.
 */
#include "common/utilities/vector/pathsegment.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/pathsection.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace BezierTools {

PathSegment::PathSegment(const QPointF &start, const QPointF &end, bool startsSubpath)
    : startsSubpath(startsSubpath)
    , startPoint(start)
    , endPoint(end)
{
}

PathSegment::~PathSegment() = default;

void PathSegment::setBounds(const QRectF &bounds)
{
    controlBounds = bounds;
    grownControlBounds = bounds.adjusted(-1, -1, 1, 1);
    cachedTolerance = 0.2;
}

void PathSegment::transform(const QTransform &t)
{
    startPoint = t.map(startPoint);
    endPoint = t.map(endPoint);
    update(true);
}

bool PathSegment::hasCachedPoints(double tolerance) const
{
    if (isPoint() || cacheDirty)
        return false;
    // Points cached at a finer tolerance also serve a coarser request: a cache made at 0.2 answers
    // 0.5 but not 0.05.
    return MathUtil::fuzzyGreaterOrEqual(tolerance, cachedTolerance);
}

void PathSegment::addToPainterPath(QPainterPath &path) const
{
    if (startsSubpath)
        path.moveTo(startPoint);
}

bool PathSegment::isPoint() const
{
    return PointComparison::ptEqual(startPoint, endPoint);
}

bool PathSegment::equals(const PathSegment &other) const
{
    // The type is compared first, so hasEqualControlPoints() is only reached with a segment of the
    // same type.
    return type() == other.type() && PointComparison::ptEqual(startPoint, other.startPoint)
        && PointComparison::ptEqual(endPoint, other.endPoint) && hasEqualControlPoints(other);
}

bool PathSegment::equalsReversed(const PathSegment &other) const
{
    // The same as comparing with a reversed clone of other, without the clone.
    if (type() != other.type() || !PointComparison::ptEqual(startPoint, other.endPoint)
        || !PointComparison::ptEqual(endPoint, other.startPoint))
        return false;
    const QPolygonF mine = controlPolygon();
    const QPolygonF theirs = other.controlPolygon();
    // The ends are already compared, so only inner points remain, matched crosswise: with four
    // points, 1 against 2 and 2 against 1.
    for (int i = 1; i + 1 < mine.size(); ++i)
        if (!PointComparison::ptEqual(mine[i], theirs[theirs.size() - 1 - i]))
            return false;
    return true;
}

void PathSegment::setStart(const QPointF &p)
{
    // Measured before startPoint is overwritten. With a cached tolerance of 0.2, a move of up to
    // 0.1 on both axes counts as near.
    const bool near = PointComparison::withinChebyshevDistance(startPoint, p, cachedTolerance * 0.5);
    startPoint = p;
    update(!near);
}

void PathSegment::setEnd(const QPointF &p)
{
    const bool near = PointComparison::withinChebyshevDistance(endPoint, p, cachedTolerance * 0.5);
    // Keeps the cached polyline ending exactly on the new end point when the cache is kept.
    if (near && !cachedPoints.isEmpty())
        cachedPoints.last() = p;
    endPoint = p;
    update(!near);
}

bool PathSegment::acceptsParameter(double t) const
{
    // NaN fails every comparison, so without this test it would fall through to the end point
    // check.
    if (std::isnan(t))
        return true;
    if (t >= 0 && t <= 1)
        return true;
    // Parameters slightly out of range still pass if the point they give practically coincides
    // with the nearer end.
    if (t < 0)
        return PointComparison::ptEqual(pointAt(t), startPoint, 0.025);
    return PointComparison::ptEqual(pointAt(t), endPoint, 0.025);
}

bool PathSegment::splitAtParameters(std::vector<SegmentIntersection> records, bool useSecond,
                                    PathSection &target) const
{
    // This extra record at parameter 1 makes the last piece reach the end. Records at 0.3 and 0.7
    // give pieces 0 to 0.3, 0.3 to 0.7 and 0.7 to 1; without records, one whole piece results and
    // the return value is false.
    SegmentIntersection endRecord;
    endRecord.indexA = static_cast<quint64>(-1);
    endRecord.indexB = static_cast<quint64>(-1);
    endRecord.parameterA = 1.0;
    endRecord.parameterB = 1.0;
    endRecord.point = QPointF(0, 0);
    records.push_back(endRecord);
    auto param = [useSecond](const SegmentIntersection &r) { return useSecond ? r.parameterB : r.parameterA; };
    std::stable_sort(records.begin(), records.end(),
                     [&](const SegmentIntersection &a, const SegmentIntersection &b) { return param(a) < param(b); });
    double u = 0;
    bool cut = false;
    for (size_t i = 0; i < records.size(); ++i) {
        const double p = param(records[i]);
        const double q = std::max(p, 0.0);
        const double v = std::min(q, 1.0);
        if (u > 1 && q > 1)
            continue;
        // Drops repeated cuts inside the segment: two records at 0.5 cut once. Records at exactly
        // 0 or 1 are not dropped and give a zero-length piece.
        if (MathUtil::fuzzyEqual(u, v) && v != 0.0 && v != 1.0 && i != 0 && i + 1 != records.size())
            continue;
        PathSegment *piece = subSegment(u, v);
        if (u == 0 && v != 0) {
            piece->startsSubpath = startsSubpath;
            piece->splitFlag = false;
        } else {
            piece->startsSubpath = false;
            piece->splitFlag = true;
            cut = true;
        }
        target.segments.push_back(piece);
        // Keeps the value not capped at 1, so that further records beyond the end are skipped
        // above.
        u = q;
    }
    return cut;
}

std::vector<double> solveQuadratic(double a, double b, double c)
{
    std::vector<double> roots;
    // With a near zero the equation is linear; with b near zero as well, no root is reported,
    // whatever c is.
    if (MathUtil::isFuzzyZero(a)) {
        if (MathUtil::isFuzzyZero(b))
            return roots;
        roots.push_back(-c / b);
        return roots;
    }
    const double d = b * b - 4 * a * c;
    if (MathUtil::isFuzzyZero(d)) {
        roots.push_back(-b / (2 * a));
    } else if (d > 0) {
        const double s = std::sqrt(d);
        // Roots are not sorted: 1, -3, 2 gives 2 and then 1.
        roots.push_back((s - b) / (2 * a));
        roots.push_back((-b - s) / (2 * a));
    }
    return roots;
}

namespace {
double cubeRoot(double v)
{
    // std::pow returns NaN for a negative base with a fractional exponent, so the sign is split
    // off first.
    const double sign = v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
    return sign * std::pow(std::abs(v), 0.3333333333333333);
}
} // namespace

std::vector<double> solveCubic(double a, double b, double c, double d)
{
    const double B = b / a, C = c / a, D = d / a;
    // Covers a leading coefficient of zero or so small that the quotients explode; the cubic term
    // is then ignored. The explicit zero test is needed because 0 / 0 gives NaN, not infinity.
    if (a == 0.0 || std::isinf(B) || std::isinf(C) || std::isinf(D)
        || (std::abs(B) > 1e10 && std::abs(C) > 1e10 && std::abs(D) > 1e10))
        return solveQuadratic(b, c, d);
    const double Q = (3 * C - B * B) / 9;
    const double R = (9 * B * C - 27 * D - 2 * B * B * B) / 54;
    const double disc = Q * Q * Q + R * R;
    std::vector<double> roots;
    if (disc >= 0) {
        const double s = std::sqrt(disc);
        const double S = cubeRoot(R + s);
        const double T = cubeRoot(R - s);
        roots.push_back(S + T - B / 3);
        // S equal to T means a repeated root: 1, 0, -3, 2 gives S = T = -1 and so the roots -2 and
        // 1.
        if (MathUtil::isFuzzyZero(std::abs(std::sqrt(3.0) * (S - T) / 2)))
            roots.push_back(-B / 3 - (S + T) / 2);
    } else {
        // A negative disc implies a negative Q, so both square roots are defined. For 1, 0, -1, 0
        // theta is a right angle and the roots are 1, -1 and 0 before sorting.
        const double theta = std::acos(R / std::sqrt(-Q * Q * Q));
        const double m = 2 * std::sqrt(-Q);
        roots.push_back(m * std::cos(theta / 3) - B / 3);
        roots.push_back(m * std::cos((theta + 6.283185307179586) / 3) - B / 3);
        roots.push_back(m * std::cos((theta + 12.566370614359172) / 3) - B / 3);
    }
    // Ascending order holds only for this path; the quadratic fallback returns its roots in its
    // own order.
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace BezierTools
