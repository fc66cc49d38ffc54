/*
 * Converts outlines between QPainterPath and Path, flattens them to points and derives hulls,
 * curvature and speed limits from them. Reading a painter path goes through forEachSection, which
 * cuts the element list into sections and passes each to a callback; fromPainterPath is the
 * callback that sorts them into the closed and open lists. The functions returning a Path or
 * painter path build a new object, and the fill rule has to be carried over by hand since it sits
 * beside the sections. Wherever both lists are walked, the closed sections come first.
 */
#include "common/utilities/vector/beziertools.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/qpolygontools.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace BezierTools {

namespace {
// Positive when w lies on the side of v towards which the x axis turns to reach the y axis: (1,0)
// and (0,1) give 1, swapped they give -1. Parallel vectors give 0. The hull's sorting and its turn
// test both rest on this sign.
double cross(const QPointF &v, const QPointF &w) { return v.x() * w.y() - v.y() * w.x(); }
} // namespace

// Graham scan done in place on a copy: find a pivot that must be on the hull, sort the rest by
// angle around it, then walk them while overwriting points that turn out to lie inside. Lists of
// up to two points come back as they are, duplicates included.
QVector<QPointF> convexHull(const QVector<QPointF> &input)
{
    QVector<QPointF> pts = input;
    const int n = pts.size();
    if (n <= 2)
        return pts;
    int pivot = 0;
    for (int i = 1; i < n; ++i) {
        const QPointF &p = pts[i];
        const QPointF &b = pts[pivot];
        // Lowest y wins, then lowest x. With no point below the pivot, the others span at most a
        // half turn around it, which is what lets a cross product alone order them by angle. The
        // <= makes the last of several equal points the pivot.
        if (p.y() < b.y() || (p.y() == b.y() && p.x() <= b.x()))
            pivot = i;
    }
    std::swap(pts[0], pts[pivot]);
    const QPointF p0 = pts[0];
    // The ordering is not a strict weak order for every input, so only
    // sorts that never read outside the range are used: insertion sort for
    // the short lists of the curve clipping, a merge sort otherwise.
    const auto before = [&p0](const QPointF &a, const QPointF &b) {
        // QPointF compares with a tolerance, so a may equal b and b equal c while a and c still
        // differ. That is one way in which this ordering fails to be a strict weak order.
        if (a == b)
            return false;
        const QPointF u = a - p0;
        const QPointF w = b - p0;
        if (u == -w)
            return false;
        const double c = cross(u, w);
        if (c > 0)
            return true;
        if (c < 0)
            return false;
        // On one ray from the pivot the nearer point sorts first, so the scan meets the farther
        // one later and can put it in the nearer one's place.
        return PointComparison::lengthSquared(u) < PointComparison::lengthSquared(w);
    };
    if (n <= 16) {
        // Starting at 2 and stopping at j > 1 keeps the pivot in slot 0; the merge sort does the
        // same by beginning one past the start.
        for (int i = 2; i < n; ++i)
            for (int j = i; j > 1 && before(pts[j], pts[j - 1]); --j)
                std::swap(pts[j], pts[j - 1]);
    } else {
        std::stable_sort(pts.begin() + 1, pts.end(), before);
    }
    // Three points are returned sorted but unfiltered, so three points on a line all stay; the
    // scan that drops middle points runs from four points on.
    if (n == 3)
        return pts;
    // The first g entries are the hull so far. g never exceeds j at the top of the loop, so
    // writing to pts[pos] cannot destroy a point that is still to be read.
    int g = 2;
    for (int j = 2; j < n; ++j) {
        const QPointF h = pts[j];
        const QPointF l = pts[g - 1];
        const QPointF m = pts[g - 2];
        // Compares the new point h with the last edge m to l. Negative means the outline keeps
        // turning the same way and h is appended. For the sorted points (0,0), (4,0), (2,1),
        // (4,4), (0,4), the step to (4,4) gives 8, so (2,1) is overwritten; the step to (0,4)
        // gives -16, so it is added and four corners remain.
        const double t = cross(h - m, l - m);
        int pos;
        // All three are on one line: h takes the place of l, so no middle point of a straight edge
        // is kept.
        if (t == 0) {
            pos = g - 1;
        } else if (t > 0) {
            pos = g - 1;
            // Replacing l may leave earlier points inside as well, so this steps back until an
            // edge turns the right way. The k >= 2 bound keeps the pivot and the point after it
            // out of this walk.
            for (int k = g - 2; k >= 2 && cross(h - pts[k - 1], pts[k] - pts[k - 1]) >= 0; --k)
                pos = k;
        } else {
            pos = g;
        }
        pts[pos] = h;
        g = pos + 1;
    }
    pts.resize(g);
    return pts;
}

std::vector<SegmentIntersection> segmentIntersections(quint64 indexA, quint64 indexB, const PathSegment &a,
                                                      const PathSegment &b)
{
    std::vector<SegmentIntersection> out;
    for (const auto &pair : intersectionSegmentToSegment(a, b)) {
        SegmentIntersection r;
        r.indexA = indexA;
        r.indexB = indexB;
        r.parameterA = pair.first;
        r.parameterB = pair.second;
        // The point is evaluated on a alone. The same parameter pair evaluated on b may differ by
        // the tolerance of the intersection search.
        r.point = a.pointAt(pair.first);
        out.push_back(r);
    }
    return out;
}

namespace {
// Copy of a path whose sections all go to one list: the target list's own
// sections first, then those of the other list.
Path regrouped(const Path &path, bool toClosed)
{
    Path out;
    out.windingFill = path.windingFill;
    std::vector<PathSection> &target = toClosed ? out.closedSections : out.openSections;
    const std::vector<PathSection> &own = toClosed ? path.closedSections : path.openSections;
    const std::vector<PathSection> &other = toClosed ? path.openSections : path.closedSections;
    target.reserve(own.size() + other.size());
    target.insert(target.end(), own.begin(), own.end());
    target.insert(target.end(), other.begin(), other.end());
    return out;
}
} // namespace

Path openedPath(const Path &path)
{
    return regrouped(path, false);
}

Path closedPath(const Path &path)
{
    return regrouped(path, true);
}

Path closedSectionsOnly(const Path &path)
{
    Path out;
    out.windingFill = path.windingFill;
    out.closedSections = path.closedSections;
    return out;
}

Path openSectionsOnly(const Path &path)
{
    Path out;
    out.windingFill = path.windingFill;
    out.openSections = path.openSections;
    return out;
}

// Flattens each closed section of a to a polygon and looks for start points of b in it, so the
// answer is as exact as the flattening. Sections of a are tested one by one, so a hole formed by
// two of them together is not taken into account.
bool anySectionStartInside(const Path &a, const Path &b, bool includeOpen)
{
    for (const PathSection &s : a.closedSections) {
        if (s.isPoint())
            continue;
        const QPolygonF poly = QPolygonTools::closedPolygon(QPolygonF(s.toPoints(0.2, true, 10)));
        for (const PathSection &t : b.closedSections)
            if (!t.isPoint() && QPolygonTools::containsPoint(poly, t.start(), a.windingFill, true))
                return true;
        if (includeOpen)
            for (const PathSection &t : b.openSections)
                if (!t.isPoint() && QPolygonTools::containsPoint(poly, t.start(), a.windingFill, true))
                    return true;
    }
    return false;
}

// Walks the elements with a current point, collecting segments until the next move or the end of
// the path, then hands the section over. A path whose control points have no extent in either
// direction yields no call at all.
void forEachSection(const QPainterPath &path, const std::function<void(PathSection &&section, bool closed)> &take)
{
    const QRectF cr = path.controlPointRect();
    if (MathUtil::isFuzzyZero(cr.width()) && MathUtil::isFuzzyZero(cr.height()))
        return;
    std::vector<PathSegment *> segments;
    bool open = false; // a subpath has been started and not yet handed over
    const auto handOver = [&] {
        // The section takes over the heap-allocated segments. The list is then assigned afresh,
        // because a moved-from vector has no guaranteed content and the next subpath fills it
        // again.
        PathSection section(std::move(segments));
        segments = {};
        // Has to come before front() and back(): a subpath made of a move alone has no segments,
        // and this relies on isPoint being true for it.
        if (section.isPoint())
            return;
        // QPainterPath stores no close marker, so closed means that the end meets the start,
        // whether closeSubpath or an ordinary line brought it there.
        const bool closed = section.segments.front()->start() == section.segments.back()->end();
        take(std::move(section), closed);
    };
    QPointF current(0, 0);
    // True from a move until the first segment after it, so only that segment is constructed with
    // the flag set.
    bool pending = false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (open)
                handOver();
            open = true;
            pending = true;
            current = p;
            break;
        case QPainterPath::LineToElement:
            open = true;
            segments.push_back(new Line(current, p, pending));
            pending = false;
            current = p;
            break;
        case QPainterPath::CurveToElement:
            // A cubic takes three elements: the first control point here, then the second control
            // point and the end as data elements. With the curve at index 1, elements 2 and 3 are
            // read, i becomes 3 and the loop goes on at 4.
            if (i + 2 < count) {
                open = true;
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                segments.push_back(new Bezier(current, p, QPointF(c2.x, c2.y), QPointF(end.x, end.y), pending));
                pending = false;
                current = QPointF(end.x, end.y);
                i += 2;
            } else {
                current = p;
            }
            break;
        case QPainterPath::CurveToDataElement:
            current = p;
            break;
        }
    }
    // No move follows the last subpath, so it is handed over here.
    if (open)
        handOver();
}

Path fromPainterPath(const QPainterPath &path)
{
    Path out;
    const QRectF cr = path.controlPointRect();
    // Returns before the fill rule is read, so a path without extent gives a default Path whatever
    // its own rule.
    if (MathUtil::isFuzzyZero(cr.width()) && MathUtil::isFuzzyZero(cr.height()))
        return out;
    out.windingFill = path.fillRule() == Qt::WindingFill;
    forEachSection(path, [&out](PathSection &&section, bool closed) {
        (closed ? out.closedSections : out.openSections).push_back(std::move(section));
    });
    return out;
}

QPainterPath toPainterPath(const Path &path)
{
    QPainterPath out;
    for (const PathSection &s : path.closedSections)
        for (const PathSegment *seg : s.segments)
            seg->addToPainterPath(out);
    for (const PathSection &s : path.openSections)
        for (const PathSegment *seg : s.segments)
            seg->addToPainterPath(out);
    out.setFillRule(path.windingFill ? Qt::WindingFill : Qt::OddEvenFill);
    return out;
}

QList<Path> fromPainterPaths(const QList<QPainterPath> &paths)
{
    QList<Path> out;
    out.reserve(paths.size());
    // Every input gives one entry, empty paths too, so indexes in the result match those in the
    // argument.
    for (const QPainterPath &p : paths)
        out.append(fromPainterPath(p));
    return out;
}

QList<QPainterPath> toPainterPaths(const QList<Path> &paths)
{
    QList<QPainterPath> out;
    out.reserve(paths.size());
    for (const Path &p : paths)
        out.append(toPainterPath(p));
    return out;
}

QPainterPath sectionToPainterPath(const PathSection &section, bool flattened, bool winding)
{
    QPainterPath out;
    if (flattened) {
        out.addPolygon(QPolygonF(section.toPoints(0.5, true, 0)));
    } else {
        for (const PathSegment *seg : section.segments)
            seg->addToPainterPath(out);
    }
    out.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
    return out;
}

QPainterPath bezierToPainterPath(const Bezier &bezier)
{
    QPainterPath out;
    out.moveTo(bezier.start());
    out.cubicTo(bezier.control1(), bezier.control2(), bezier.end());
    return out;
}

QPainterPath lineToPainterPath(const Line &line)
{
    QPainterPath out;
    out.moveTo(line.start());
    out.lineTo(line.end());
    return out;
}

QVector<QPointF> flattenPath(const QPainterPath &path, double tolerance, int subdivisions)
{
    return flattenPath(fromPainterPath(path), tolerance, subdivisions);
}

QVector<QPointF> flattenPath(const Path &path, double tolerance, int subdivisions)
{
    QVector<QPointF> out;
    const PathSection *first = nullptr;
    if (!path.closedSections.empty())
        first = &path.closedSections.front();
    else if (!path.openSections.empty())
        first = &path.openSections.front();
    if (!first)
        return out;
    // First pass, only to size the buffer: one for the leading point, then for each segment its
    // start plus the points after it.
    int count = 1;
    for (const auto *list : {&path.closedSections, &path.openSections})
        for (const PathSection &s : *list)
            for (PathSegment *seg : s.segments)
                count += 1 + seg->flattenedPointCount(tolerance, false, subdivisions);
    out.reserve(count);
    // The first segment appends its start again, so this point appears twice, as does each joint
    // between connected segments. If a line yields just its end, A to B to C gives A, A, B, B, C,
    // matching the count 1 + 2 * 2.
    out.append(first->start());
    // Each segment contributes its start point followed by the points after
    // it, which is what flattenedPoints gives with includeStart.
    for (const auto *list : {&path.closedSections, &path.openSections}) {
        for (const PathSection &s : *list) {
            for (PathSegment *seg : s.segments) {
                out.append(seg->start());
                out += seg->flattenedPoints(tolerance, false, subdivisions);
            }
        }
    }
    return out;
}

QList<QPolygonF> toPolygons(const Path &path, double tolerance)
{
    QList<QPolygonF> out;
    for (const PathSection &s : path.closedSections)
        out.append(QPolygonTools::closedPolygon(QPolygonF(s.toPoints(tolerance, true, 10))));
    for (const PathSection &s : path.openSections)
        out.append(QPolygonF(s.toPoints(tolerance, true, 10)));
    return out;
}

// Changes the segments in place through their pointers, so the argument stays untouched only as
// long as copying a Path gives the copy segments of its own.
Path transformedPath(const Path &path, const QTransform &transform)
{
    Path out(path);
    for (auto *list : {&out.closedSections, &out.openSections})
        for (PathSection &s : *list)
            for (PathSegment *seg : s.segments)
                seg->transform(transform);
    return out;
}

Path translatedPath(const Path &path, const QPointF &offset)
{
    return transformedPath(path, QTransform::fromTranslate(offset.x(), offset.y()));
}

// Control points at one and two thirds make the curve run evenly, so a parameter means the same
// place on both. From 0 to 3 the controls are 1 and 2, and t = 0.5 gives (0 + 3 + 6 + 3) / 8 =
// 1.5.
Bezier lineToBezier(const Line &line)
{
    const QPointF p = line.start();
    const QPointF q = line.end();
    return Bezier(p, (2 * p + q) / 3, (p + 2 * q) / 3, q, false);
}

// Size of the cross product of the first two derivatives over the cubed speed; the power 1.5 cubes
// it because the base is already squared. Derivatives (2,0) and (0,4) give 8 / 8 = 1.
double curvatureAt(const PathSegment &segment, double t, bool *infinite)
{
    const QPointF d1 = segment.derivativeAt(t);
    const QPointF d2 = segment.secondDerivativeAt(t);
    const double numerator = std::abs(d1.x() * d2.y() - d2.x() * d1.y());
    const double denominator = std::pow(d1.x() * d1.x() + d1.y() * d1.y(), 1.5);
    // Tested before dividing, so a vanishing first derivative gives 0 here and never becomes 0 /
    // 0. This return leaves *infinite as the caller set it.
    if (MathUtil::isFuzzyZero(numerator))
        return 0;
    const double k = numerator / denominator;
    if (MathUtil::isFuzzyZero(denominator) || std::isinf(k)) {
        if (infinite)
            *infinite = true;
        return std::numeric_limits<double>::max();
    }
    if (infinite)
        *infinite = false;
    return k;
}

double speedLimitForCurvature(double curvature, double accelerationLimit, double minimumSpeed)
{
    // With a limit of 400 and a curvature of 4 this is 0.5 * sqrt(100) = 5. The largest double,
    // which curvatureAt returns for infinite curvature, drives it to nearly 0, and minimumSpeed
    // then decides.
    const double v = 0.5 * std::sqrt(accelerationLimit / curvature);
    // A straight stretch has no limit, expressed as the largest double so that callers can take a
    // minimum without handling infinity.
    if (std::isinf(v) || MathUtil::isFuzzyZero(curvature))
        return std::numeric_limits<double>::max();
    return std::max(minimumSpeed, v);
}

} // namespace BezierTools
