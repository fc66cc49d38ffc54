/*
 * Does polygon booleans, offsets, simplification and orientation through Clipper, and point tests,
 * line intersections and the grouping of outlines with holes on its own. The Clipper operations
 * scale floating-point polygons to integer paths, run the library, then scale the result back and
 * in most cases close it. A coordinate out of range or an exception from Clipper is logged and
 * turned into an empty or false result, so callers see no exception from the library. The shape
 * functions build on both halves: they take simplified or united polygons and use the point tests
 * to decide which outline is a hole of which. No state is kept between calls.
 */
#include "common/utilities/vector/qpolygontools.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace ClipperLib;

namespace {
// Slack for the segment parameters below 0, and also the size under which the determinant counts
// as zero.
constexpr double segmentEpsilon = 2.220446049250313e-16;
// Slightly above 1, so that a hit on the far end of a segment is still accepted when its parameter
// is rounded up.
constexpr double segmentUpper = 1.0000000000000002;

// Sort key for nesting: the bounds of a container are at least as large as those of what it
// contains, so sorting by falling area puts containers first.
double area(const QRectF &r) { return r.width() * r.height(); }

// Clipper's own limit for coordinates of full-range polygons.
constexpr double clipperRange = 4.6116860184273879e18; // 0x3FFFFFFFFFFFFFFF

// Scales a point onto Clipper's integer grid. The casts cut towards zero, so a scaled 12.9 becomes
// 12 and -12.9 becomes -12. When the result is false, out is left as it was.
bool toClipperPoint(const QPointF &p, IntPoint &out)
{
    const double x = p.x() * QPolygonTools::clipperScale;
    const double y = p.y() * QPolygonTools::clipperScale;
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // rejected along with infinity. Casting such values to an integer would be undefined.
    if (!(std::abs(x) < clipperRange) || !(std::abs(y) < clipperRange))
        return false;
    out = IntPoint(static_cast<cInt>(x), static_cast<cInt>(y));
    return true;
}

// A Clipper failure gives an empty (or false) result; the log says why.
void logClipperFailure(const char *operation, const char *reason)
{
    qWarning().noquote() << QStringLiteral("QPolygonTools::%1: Clipper failed (%2); the result is empty")
                                .arg(QLatin1String(operation), QString::fromLocal8Bit(reason));
}

const char *const kOutOfRange = "a coordinate is outside Clipper's range";

// Runs work; an exception of Clipper is logged and gives failed.
template <typename Result, typename Work>
Result guardedClipper(const char *operation, Result failed, Work work)
{
    // Both handlers fall through to the last return, so a failure halfway through work drops its
    // partial result and gives failed.
    try {
        return work();
    } catch (const std::exception &e) {
        logClipperFailure(operation, e.what());
    } catch (...) {
        logClipperFailure(operation, "unknown exception");
    }
    return failed;
}

// Clipper leaves out the repeated first point of a closed path, so it is added again here for Qt.
QList<QPolygonF> closedSolution(const Paths &solution)
{
    QList<QPolygonF> out;
    QPolygonTools::fromClipperPolygons(solution, out);
    return QPolygonTools::closedPolygons(out);
}

const char *clipOperationName(ClipType type)
{
    switch (type) {
    case ctIntersection: return "intersected";
    case ctUnion: return "united";
    case ctDifference: return "subtracted";
    case ctXor: return "xor";
    }
    return "clip";
}

// Runs one Clipper boolean; any Clipper error gives the empty result.
QList<QPolygonF> runClipper(ClipType type, const QList<QPolygonF> &subject, const QList<QPolygonF> &clip,
                            int fillType)
{
    const char *operation = clipOperationName(type);
    Paths s, c;
    // Both sides are converted before Clipper is used, so one bad coordinate makes the whole
    // operation fail instead of silently dropping a polygon.
    if (!QPolygonTools::toClipperPolygons(subject, s) || !QPolygonTools::toClipperPolygons(clip, c)) {
        logClipperFailure(operation, kOutOfRange);
        return {};
    }
    return guardedClipper(operation, QList<QPolygonF>(), [&] {
        Clipper clipper;
        clipper.AddPaths(s, ptSubject, true);
        clipper.AddPaths(c, ptClip, true);
        Paths solution;
        // fillType applies to the subject only; the clip side is read as even-odd. Where two clip
        // polygons overlap, the overlap therefore counts as outside the clip area. The int must
        // hold a PolyFillType value.
        if (!clipper.Execute(type, solution, static_cast<PolyFillType>(fillType), pftEvenOdd)) {
            logClipperFailure(operation, "Execute returned false");
            return QList<QPolygonF>();
        }
        return closedSolution(solution);
    });
}
} // namespace

// Repeats the first point at the end: A B C becomes A B C A. A closed polygon is returned
// unchanged, so calling this twice adds nothing. The size test also keeps first() from being
// called on an empty polygon.
QPolygonF QPolygonTools::closedPolygon(QPolygonF polygon)
{
    if (polygon.size() > 1 && !polygon.isClosed())
        polygon.append(polygon.first());
    return polygon;
}

QList<QPolygonF> QPolygonTools::closedPolygons(QList<QPolygonF> polygons)
{
    for (QPolygonF &p : polygons)
        p = closedPolygon(std::move(p));
    return polygons;
}

std::vector<QPolygonF> QPolygonTools::closedPolygons(std::vector<QPolygonF> polygons)
{
    for (QPolygonF &p : polygons)
        p = closedPolygon(std::move(p));
    return polygons;
}

// Casts a ray to the right and counts the edges it crosses in all polygons together. The first
// value answers the question; the second is true only where the point was matched to a vertex, and
// then the first is just boundaryValue.
std::pair<bool, bool> QPolygonTools::containsPointWithBoundary(const QVector<const QPolygonF *> &polygons,
                                                               const QPointF &point, bool winding,
                                                               bool boundaryValue)
{
    if (polygons.isEmpty())
        return {false, false};
    // Cheap way out before any edge is looked at: a point outside all bounding rectangles cannot
    // be inside.
    bool anyContains = false;
    for (const QPolygonF *poly : polygons)
        anyContains = anyContains || poly->boundingRect().contains(point);
    if (!anyContains)
        return {false, false};

    // Summed over all polygons, so a hole can be passed as a polygon of its own. From inside a
    // hole the ray crosses the hole and the outline: two crossings are even, thus outside. With
    // winding the sum is 0 only if the two run in opposite directions; otherwise it is 2 or -2,
    // thus inside.
    int windingSum = 0;
    int crossings = 0;
    for (const QPolygonF *poly : polygons) {
        const int n = poly->size();
        if (n == 0)
            return {false, false};
        if (n == 1)
            return {boundaryValue && point == poly->first(), false};
        const QRectF r = poly->boundingRect();
        // A point to the left of the bounds is not skipped, because its ray still runs through the
        // polygon.
        if (!r.contains(point) && (point.x() > r.right() || point.y() < r.top() || point.y() > r.bottom()))
            continue;
        // The ray can end at the right bound, since no edge of this polygon lies beyond it.
        const QPointF rayEnd(r.right(), point.y());
        // The loop below compares the point with the end of each edge only, so the first vertex
        // needs its own test.
        if (point == poly->first())
            return {boundaryValue, true};
        // Edge ends close to the level of the ray are moved away from it by t, so that a shared
        // vertex is not counted for both edges. With a bottom of 1000, t is 0.01: for a ray at y
        // 500, a vertex at 500 moves to 500.01. The edge from 400 then crosses and the edge on to
        // 600 does not.
        const double t = r.bottom() * 1e-5;
        for (int i = 1; i < n; ++i) {
            QPointF a = poly->at(i - 1);
            QPointF b = poly->at(i);
            if (MathUtil::fuzzyEqual(a.y(), point.y(), t))
                a.setY(a.y() >= point.y() ? a.y() + t : a.y() - t);
            if (MathUtil::fuzzyEqual(b.y(), point.y(), t))
                b.setY(b.y() >= point.y() ? b.y() + t : b.y() - t);
            // An edge level with the ray has no single crossing; its neighbours decide.
            if (MathUtil::fuzzyEqual(a.y(), b.y()))
                continue;
            if (PointComparison::ptEqual(point, b))
                return {boundaryValue, true};
            // This test and the next drop edges wholly to the left, above or below before the
            // costlier intersection.
            if (MathUtil::fuzzyLess(a.x(), point.x()) && MathUtil::fuzzyLess(b.x(), point.x()))
                continue;
            if ((MathUtil::fuzzyGreater(a.y(), point.y()) && MathUtil::fuzzyGreater(b.y(), point.y()))
                || (MathUtil::fuzzyLess(a.y(), point.y()) && MathUtil::fuzzyLess(b.y(), point.y())))
                continue;
            // Clamping must stay off, or a miss would come back as a hit on a segment end.
            const auto x = intersectSegments(point, rayEnd, a, b, false);
            // A hit on b is left out, and the crossing must lie strictly to the right of the
            // point.
            if (!x.first || PointComparison::ptEqual(x.second, b) || MathUtil::fuzzyLessOrEqual(x.second.x(), point.x()))
                continue;
            ++crossings;
            // Edges with growing y count +1 and the others -1, which makes the winding sum depend
            // on direction.
            windingSum += b.y() > a.y() ? 1 : -1;
        }
    }
    const bool inside = winding ? windingSum != 0 : (crossings % 2) == 1;
    return {inside, false};
}

std::pair<bool, bool> QPolygonTools::containsPointWithBoundary(const QPolygonF &polygon, const QPointF &point,
                                                               bool winding, bool boundaryValue)
{
    return containsPointWithBoundary(QVector<const QPolygonF *>{&polygon}, point, winding, boundaryValue);
}

bool QPolygonTools::containsPoint(const QVector<const QPolygonF *> &polygons, const QPointF &point, bool winding,
                                  bool boundaryValue)
{
    return containsPointWithBoundary(polygons, point, winding, boundaryValue).first;
}

bool QPolygonTools::containsPoint(const QPolygonF &polygon, const QPointF &point, bool winding, bool boundaryValue)
{
    return containsPointWithBoundary(polygon, point, winding, boundaryValue).first;
}

// Tests the vertices of polygon, not its edges. A single vertex outside gives false; with no
// vertex to test the result is true.
bool QPolygonTools::containsPolygon(const QPolygonF &container, const QPolygonF &polygon, bool winding,
                                    bool boundaryValue)
{
    // In a closed polygon the last point repeats the first, so the first is skipped.
    const int startIndex = polygon.isClosed() ? 1 : 0;
    for (int i = startIndex; i < polygon.size(); ++i)
        if (!containsPoint(container, polygon.at(i), winding, boundaryValue))
            return false;
    return true;
}

// Solves for u along p3 to p4 and s along p1 to p2. For (0,0)-(10,0) and (4,-2)-(4,6), d is 80, u
// is 20/80 = 0.25 and s is 32/80 = 0.4, which gives (4,0). With clampToEnds, a true result does
// not mean that the segments meet.
std::pair<bool, QPointF> QPolygonTools::intersectSegments(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                                          const QPointF &p4, bool clampToEnds)
{
    const double dx12 = p1.x() - p2.x(), dy12 = p1.y() - p2.y();
    const double dx34 = p3.x() - p4.x(), dy34 = p3.y() - p4.y();
    const double d = dy34 * dx12 - dx34 * dy12;
    // Parallel segments and segments without length end here, also when clamping is asked for.
    if (std::abs(d) <= segmentEpsilon)
        return {false, QPointF(0, 0)};
    const double u = ((p1.x() - p3.x()) * dy12 - (p1.y() - p3.y()) * dx12) / d;
    if (u < -segmentEpsilon || u > segmentUpper) {
        // Gives the end that was overshot. If p4 in the example above were (4,-1), u would be 2
        // and the result p4. Since u is tested first, an end of p3-p4 wins when both parameters
        // are out of range.
        if (clampToEnds)
            return {true, u < -segmentEpsilon ? p3 : p4};
        return {false, QPointF(0, 0)};
    }
    const double s = ((p1.x() - p3.x()) * dy34 - (p1.y() - p3.y()) * dx34) / d;
    if (s < -segmentEpsilon || s > segmentUpper) {
        if (clampToEnds)
            return {true, s < -segmentEpsilon ? p1 : p2};
        return {false, QPointF(0, 0)};
    }
    return {true, QPointF(p1.x() - s * dx12, p1.y() - s * dy12)};
}

// Same equations as for segments but without the range tests, so the point may lie beyond the
// given points.
std::pair<bool, QPointF> QPolygonTools::intersectLines(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                                       const QPointF &p4)
{
    const double dx12 = p1.x() - p2.x(), dy12 = p1.y() - p2.y();
    const double dx34 = p3.x() - p4.x(), dy34 = p3.y() - p4.y();
    const double d = dy34 * dx12 - dx34 * dy12;
    if (MathUtil::isFuzzyZero(d))
        return {false, QPointF(0, 0)};
    const double s = ((p1.x() - p3.x()) * dy34 - (p1.y() - p3.y()) * dx34) / d;
    return {true, QPointF(p1.x() - s * dx12, p1.y() - s * dy12)};
}

// Sums a signed area over the edges; clockwise is meant with y pointing up. The square (0,0),
// (1,0), (1,1), (0,1) sums to -2 and gives false, though on a screen with y pointing down it runs
// clockwise. Polygons of at most two points and those with a zero sum give true.
bool QPolygonTools::isClockwise(const QPolygonF &polygon)
{
    const int n = polygon.size();
    if (n <= 2)
        return true;
    double s = 0;
    for (int i = 1; i < n; ++i)
        s += (polygon[i].x() - polygon[i - 1].x()) * (polygon[i].y() + polygon[i - 1].y());
    // The edge from the last point back to the first; it adds nothing if the polygon is already
    // closed.
    s += (polygon[0].x() - polygon[n - 1].x()) * (polygon[0].y() + polygon[n - 1].y());
    return s >= 0;
}

// All or nothing: on false, target is empty and not half filled.
bool QPolygonTools::toClipperPolygon(const QPolygonF &polygon, Path &target)
{
    target.clear();
    target.reserve(polygon.size());
    for (const QPointF &p : polygon) {
        IntPoint ip;
        if (!toClipperPoint(p, ip)) {
            target.clear();
            return false;
        }
        target.push_back(ip);
    }
    return true;
}

void QPolygonTools::fromClipperPolygon(const Path &polygon, QPolygonF &target)
{
    target.clear();
    target.resize(static_cast<int>(polygon.size()));
    for (size_t i = 0; i < polygon.size(); ++i)
        target[static_cast<int>(i)] = QPointF(polygon[i].X / clipperScale, polygon[i].Y / clipperScale);
}

// Keeps the order and number of the polygons. On false, target can hold some converted paths, so
// callers must not use it.
bool QPolygonTools::toClipperPolygons(const QList<QPolygonF> &polygons, Paths &target)
{
    target.resize(static_cast<size_t>(polygons.size()));
    for (int i = 0; i < polygons.size(); ++i)
        if (!toClipperPolygon(polygons[i], target[static_cast<size_t>(i)]))
            return false;
    return true;
}

void QPolygonTools::fromClipperPolygons(const Paths &polygons, QList<QPolygonF> &target)
{
    target.clear();
    target.reserve(static_cast<int>(polygons.size()));
    for (const Path &p : polygons) {
        QPolygonF poly;
        fromClipperPolygon(p, poly);
        target.append(poly);
    }
}

// Bevel, and any other style without a case here, maps to jtSquare, which penJoinFromJoinType
// turns back into a bevel.
JoinType QPolygonTools::joinTypeFromPenJoin(Qt::PenJoinStyle style)
{
    switch (style) {
    case Qt::MiterJoin:
        return jtMiter;
    case Qt::RoundJoin:
        return jtRound;
    default:
        return jtSquare;
    }
}

Qt::PenJoinStyle QPolygonTools::penJoinFromJoinType(JoinType type)
{
    switch (type) {
    case jtRound:
        return Qt::RoundJoin;
    case jtMiter:
        return Qt::MiterJoin;
    default:
        return Qt::BevelJoin;
    }
}

// All polygons go in as subjects with nothing to clip, so fillType alone decides about overlaps:
// even-odd cuts them out, non-zero merges them.
QList<QPolygonF> QPolygonTools::united(const QList<QPolygonF> &polygons, int fillType)
{
    return runClipper(ctUnion, polygons, {}, fillType);
}

QList<QPolygonF> QPolygonTools::intersected(const QList<QPolygonF> &a, const QList<QPolygonF> &b, int fillType)
{
    return runClipper(ctIntersection, a, b, fillType);
}

QList<QPolygonF> QPolygonTools::intersected(const QPolygonF &a, const QPolygonF &b, int fillType)
{
    return runClipper(ctIntersection, {a}, {b}, fillType);
}

// Order matters: b is taken away from a, and fillType governs a only.
QList<QPolygonF> QPolygonTools::subtracted(const QList<QPolygonF> &a, const QList<QPolygonF> &b, int fillType)
{
    return runClipper(ctDifference, a, b, fillType);
}

QList<QPolygonF> QPolygonTools::subtracted(const QPolygonF &a, const QPolygonF &b, int fillType)
{
    return runClipper(ctDifference, {a}, {b}, fillType);
}

QList<QPolygonF> QPolygonTools::simplifyPolygons(const QList<QPolygonF> &polygons, bool winding)
{
    Paths paths;
    if (!toClipperPolygons(polygons, paths)) {
        logClipperFailure("simplifyPolygons", kOutOfRange);
        return {};
    }
    return guardedClipper("simplifyPolygons", QList<QPolygonF>(), [&] {
        // This overload works in place: paths is input and result at once.
        SimplifyPolygons(paths, winding ? pftNonZero : pftEvenOdd);
        return closedSolution(paths);
    });
}

// Uses the even-odd rule, so an area that the outline covers twice ends up outside. A figure eight
// comes back as two polygons.
QList<QPolygonF> QPolygonTools::simplifyPolygon(const QPolygonF &polygon)
{
    Path path;
    if (!toClipperPolygon(polygon, path)) {
        logClipperFailure("simplifyPolygon", kOutOfRange);
        return {};
    }
    return guardedClipper("simplifyPolygon", QList<QPolygonF>(), [&] {
        Paths out;
        SimplifyPolygon(path, out, pftEvenOdd);
        return closedSolution(out);
    });
}

// Simplifies the polygon and reports whether it fell into more than one piece, as a figure eight
// does. False is also the answer when the conversion or Clipper fails.
bool QPolygonTools::isSelfIntersecting(const QPolygonF &polygon)
{
    Path path;
    if (!toClipperPolygon(polygon, path)) {
        logClipperFailure("isSelfIntersecting", kOutOfRange);
        return false;
    }
    return guardedClipper("isSelfIntersecting", false, [&] {
        Paths out;
        SimplifyPolygon(path, out, pftEvenOdd);
        return out.size() > 1;
    });
}

// A positive delta grows outlines, a negative one shrinks them, and a polygon shrunk to nothing is
// missing from the result. What limit means depends on the join.
QList<QPolygonF> QPolygonTools::offsetPolygons(const QList<QPolygonF> &polygons, double delta,
                                               Qt::PenJoinStyle join, double limit)
{
    Paths paths;
    if (!toClipperPolygons(polygons, paths)) {
        logClipperFailure("offsetPolygons", kOutOfRange);
        return {};
    }
    return guardedClipper("offsetPolygons", QList<QPolygonF>(), [&] {
        const JoinType jt = joinTypeFromPenJoin(join);
        // For miter joins limit is the miter limit, for round joins the arc tolerance; otherwise,
        // or if it is not positive, the fixed values apply. Unlike delta, limit is not scaled, so
        // an arc tolerance counts in grid units.
        ClipperOffset offset(jt == jtMiter && limit > 0 ? limit : 2.0,
                             jt == jtRound && limit > 0 ? limit : 0.25);
        offset.AddPaths(paths, jt, etClosedPolygon);
        Paths solution;
        offset.Execute(solution, delta * clipperScale);
        return closedSolution(solution);
    });
}

// Returns the first polygon only. Shrinking can split an outline in two; use offsetPolygons where
// all pieces matter.
QPolygonF QPolygonTools::offsetPolygon(const QPolygonF &polygon, double delta, Qt::PenJoinStyle join, double limit)
{
    if (polygon.isEmpty())
        return QPolygonF();
    const QList<QPolygonF> result = offsetPolygons({polygon}, delta, join, limit);
    return result.isEmpty() ? QPolygonF() : result.first();
}

// Goes through the integer grid, so coordinates are cut to it. An open A B C comes back closed, as
// C B A C.
QPolygonF QPolygonTools::reversedPolygon(const QPolygonF &polygon)
{
    Path path;
    if (!toClipperPolygon(polygon, path)) {
        logClipperFailure("reversedPolygon", kOutOfRange);
        return QPolygonF();
    }
    ReversePath(path);
    QPolygonF out;
    fromClipperPolygon(path, out);
    return closedPolygon(out);
}

// A polygon that fails to convert leaves an empty one in its place, so indexes still match the
// input.
QList<QPolygonF> QPolygonTools::reversedPolygons(const QList<QPolygonF> &polygons)
{
    QList<QPolygonF> out;
    out.reserve(polygons.size());
    for (const QPolygonF &p : polygons)
        out.append(reversedPolygon(p));
    return out;
}

// Clipper's orientation is positive for counter-clockwise with y pointing up, so the path is
// reversed when it is positive and clockwise is wanted, or the other way round. The points are cut
// to the grid, and a failed conversion clears the polygon.
void QPolygonTools::setOrientation(QPolygonF &polygon, bool clockwise)
{
    Path path;
    if (!toClipperPolygon(polygon, path)) {
        logClipperFailure("setOrientation", kOutOfRange);
        polygon.clear();
        return;
    }
    const bool positive = Orientation(path);
    if (positive == clockwise)
        ReversePath(path);
    fromClipperPolygon(path, polygon);
}

// Agrees with isClockwise on the meaning of clockwise, but a polygon without area gives false here
// and true there.
bool QPolygonTools::isClockwiseOnGrid(const QPolygonF &polygon)
{
    Path path;
    if (!toClipperPolygon(polygon, path)) {
        logClipperFailure("isClockwiseOnGrid", kOutOfRange);
        return false;
    }
    return !Orientation(path);
}

// Turns a flat list of outlines into shapes with holes. Of three nested squares with sides 100, 60
// and 20, the second becomes a hole of the first, and the third, lying in that hole, becomes a
// shape of its own.
QVector<Shape> QPolygonTools::shapesFromPolygons(const QList<QPolygonF> &polygons)
{
    std::vector<std::pair<qint32, Shape>> pairs;
    pairs.reserve(static_cast<size_t>(polygons.size()));
    // The index is kept to restore the input order after the sort by size.
    for (int i = 0; i < polygons.size(); ++i)
        pairs.emplace_back(i, Shape(polygons[i], {}));
    std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
        return area(a.second.boundingRect) > area(b.second.boundingRect);
    });
    for (size_t o = 0; o < pairs.size(); ++o) {
        const QRectF ro = pairs[o].second.boundingRect;
        size_t j = o + 1;
        while (j < pairs.size()) {
            Shape &outer = pairs[o].second;
            const Shape &candidate = pairs[j].second;
            const QRectF rj = candidate.boundingRect;
            if (ro.intersected(rj) != rj) {
                ++j;
                continue;
            }
            // An outline within a hole already found is an island. It stays in the list and later
            // takes its turn as outer.
            bool inHole = false;
            for (const QPolygonF &hole : outer.holes)
                inHole = inHole || containsPolygon(hole, candidate.outline, false, true);
            if (inHole) {
                ++j;
                continue;
            }
            // One vertex decides, which relies on outlines that do not cross each other, such as
            // simplified ones.
            if (!candidate.outline.isEmpty() && containsPoint(outer.outline, candidate.outline.first(), false, true)) {
                // The copy must come before the erase, because candidate refers to the erased
                // element. The next one then moves to j, so j is not advanced.
                outer.holes.append(candidate.outline);
                pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(j));
                continue;
            }
            ++j;
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QVector<Shape> out;
    out.reserve(static_cast<int>(pairs.size()));
    for (auto &p : pairs)
        out.append(p.second);
    return out;
}

// Simplifies each subpath under its own fill rule and gathers the shapes of all, in order, in one
// subpath.
SubPath QPolygonTools::simplifyAllSubpaths(QList<SubPath> subPaths)
{
    SubPath result;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < subPaths.size(); ++i) {
        SubPath &s = subPaths[i];
        const QList<QPolygonF> q = simplifyPolygons(s.polygons(), s.fillRule != 0);
        s.shapes = shapesFromPolygons(q);
        // The holes are explicit now, so the rule becomes 0, which the call above treats as
        // even-odd.
        s.fillRule = 0;
        if (i % 100 == 0)
            qDebug() << "Simplifying subpaths:" << double(i) / subPaths.size() * 100 << "%";
    }
    qDebug() << "Time in simplifying paths:" << timer.elapsed();
    for (const SubPath &s : subPaths)
        result.shapes += s.shapes;
    return result;
}

// On success the list holds the one merged shape; otherwise the flag is false and the list holds a
// and b unchanged.
std::pair<bool, QList<Shape>> QPolygonTools::merged(const Shape &a, const Shape &b)
{
    // Bounds that merely touch have a null intersection in Qt, so such shapes are not merged.
    if (a.boundingRect.intersected(b.boundingRect).isNull())
        return {false, {a, b}};
    // The positive rule fills only where the winding sum is above zero, so both outlines must have
    // positive orientation to count.
    QList<QPolygonF> u = united({a.outline, b.outline}, pftPositive);
    std::sort(u.begin(), u.end(),
              [](const QPolygonF &x, const QPolygonF &y) { return area(x.boundingRect()) > area(y.boundingRect()); });
    QList<Shape> result;
    for (int i = 0; i < u.size(); ++i) {
        Shape s(u[i], {});
        int j = i + 1;
        while (j < u.size()) {
            // A point that meets a vertex of the larger outline says nothing about inside or
            // outside, so the search goes on to the first point that does. If none does, the
            // outline stays separate.
            bool decided = false;
            bool inside = false;
            for (const QPointF &p : u[j]) {
                const auto c = containsPointWithBoundary(u[i], p, false, true);
                if (!c.second) {
                    decided = true;
                    inside = c.first;
                    break;
                }
            }
            if (decided && inside) {
                s.holes.append(u[j]);
                u.removeAt(j);
                continue;
            }
            ++j;
        }
        result.append(s);
    }
    if (result.isEmpty()) {
        qCritical() << "The merge between two shapes had no result!";
        return {false, {a, b}};
    }
    // More than one outer outline means that the two did not join.
    if (result.size() > 1)
        return {false, {a, b}};
    Shape m = result.first();
    // Where holes of both shapes overlap, neither covers the area, so it stays open. If b covers a
    // 10 by 10 hole of a but has a 4 by 4 hole inside it, the subtraction below leaves nothing and
    // this step keeps the 4 by 4 part.
    for (const QPolygonF &ha : a.holes)
        for (const QPolygonF &hb : b.holes)
            if (!ha.boundingRect().intersected(hb.boundingRect()).isNull())
                m.holes.append(intersected(ha, hb, pftEvenOdd));
    // What is left of a hole of a is the part outside the outline of b. The result may be several
    // pieces, or none if b covers the hole.
    for (const QPolygonF &ha : a.holes) {
        if (ha.boundingRect().intersected(b.boundingRect).isNull())
            m.holes.append(ha);
        else
            m.holes.append(subtracted(ha, b.outline, pftEvenOdd));
    }
    for (const QPolygonF &hb : b.holes) {
        if (hb.boundingRect().intersected(a.boundingRect).isNull())
            m.holes.append(hb);
        else
            m.holes.append(subtracted(hb, a.outline, pftEvenOdd));
    }
    return {true, {m}};
}
