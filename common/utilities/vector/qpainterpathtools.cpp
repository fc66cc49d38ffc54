/*
 * Splits, cleans, edits, closes, samples, exports and curve-fits painter paths by walking their
 * elements in order. QPainterPath stores a cubic as one CurveToElement and two
 * CurveToDataElements, so the rebuilding walkers gather these points in a run and emit it through
 * addCurveRun once the next element shows that the curve is complete, or at the end of the path.
 * pointKind gives the same structure by index, and onCurvePoints and getPathPointInfo build on it.
 * Fitting chains the pieces: pathDlmByMoveTo, splitAtCorners, the external fitter, then
 * removeDuplicatePoints to join the results. No state is kept between calls.
 */
#include "common/utilities/vector/qpainterpathtools.h"

#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/bezier.h"
#include "common/utilities/vector/fitcurves.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <unordered_set>

namespace {

using Element = QPainterPath::Element;

QPointF pointOf(const Element &e) { return QPointF(e.x, e.y); }

// Adds a collected run of curve points: two as a quadratic, three as a cubic.
bool addCurveRun(QPainterPath &path, QVector<QPointF> &run)
{
    bool ok = true;
    if (run.size() == 2)
        path.quadTo(run[0], run[1]);
    else if (run.size() == 3)
        path.cubicTo(run[0], run[1], run[2]);
    else
        ok = false;
    // The run is emptied on failure as well, so the points of a malformed curve are dropped and
    // cannot spill into the next one.
    run.clear();
    return ok;
}

bool isCurve(QPainterPath::ElementType t)
{
    return t == QPainterPath::CurveToElement || t == QPainterPath::CurveToDataElement;
}

// Equal points must hash alike, and QPointF's == tolerates small rounding differences. Narrowing
// to float absorbs such noise: 0.1 + 0.2 and 0.3 differ as doubles but give the same float.
struct PointHash
{
    size_t operator()(const QPointF &p) const
    {
        float x = static_cast<float>(p.x());
        float y = static_cast<float>(p.y());
        // Not a no-op: negative zero compares equal to zero, and the assignment replaces it with
        // positive zero.
        if (x == 0.0f)
            x = 0.0f;
        if (y == 0.0f)
            y = 0.0f;
        return std::hash<float>()(x) ^ (std::hash<float>()(y) * 2);
    }
};

struct PointEqual
{
    bool operator()(const QPointF &a, const QPointF &b) const { return a == b; }
};

using PointSet = std::unordered_set<QPointF, PointHash, PointEqual>;

PointSet pointSet(const QVector<QPointF> &points)
{
    return PointSet(points.begin(), points.end());
}

// Unit direction, or the first finite fallback direction when v has no length.
QPointF direction(const QPointF &v, std::initializer_list<QPointF> fallbacks)
{
    QPointF d = PointComparison::normalized(v);
    if (std::isfinite(d.x()) && std::isfinite(d.y()))
        return d;
    for (const QPointF &f : fallbacks) {
        d = PointComparison::normalized(f);
        if (std::isfinite(d.x()) && std::isfinite(d.y()))
            return d;
    }
    // Without any usable direction the result is a zero vector, so callers get finite numbers and
    // no NaN.
    return QPointF(0, 0);
}

} // namespace

// The vector leads from the next point back to this one: at (0, 0) with the next point at (10, 0)
// it is (-1, 0). hasOut tells a set direction from an untouched one.
void QPainterPathTools::PathPoint::setAwayFromNext(const QPointF &v)
{
    awayFromNextX = static_cast<float>(v.x());
    awayFromNextY = static_cast<float>(v.y());
    hasOut = true;
}

// The vector leads from the previous point into this one, so where a path runs straight on it is
// the opposite of awayFromNext: (1, 0) against (-1, 0).
void QPainterPathTools::PathPoint::setFromPrevious(const QPointF &v)
{
    fromPreviousX = static_cast<float>(v.x());
    fromPreviousY = static_cast<float>(v.y());
    hasIn = true;
}

// Gives one path per move-to, in order. Drawing elements that come before any move-to get an empty
// path to hold them.
QList<QPainterPath> QPainterPathTools::pathDlmByMoveTo(const QPainterPath &path)
{
    QList<QPainterPath> out;
    QVector<QPointF> run;
    auto flush = [&]() {
        if (out.isEmpty())
            out.append(QPainterPath());
        if (!addCurveRun(out.last(), run))
            qWarning() << "QPainterPathTools::pathDlmByMoveTo Failed to correctly parse path correctly.";
    };
    QPainterPath::ElementType previous = QPainterPath::MoveToElement;
    for (int i = 0; i < path.elementCount(); ++i) {
        const Element e = path.elementAt(i);
        // A following cubic opens with CurveToElement, so this test also separates curves that
        // stand directly one after another.
        if (previous == QPainterPath::CurveToDataElement && e.type != QPainterPath::CurveToDataElement)
            flush();
        if (e.type == QPainterPath::MoveToElement) {
            out.append(QPainterPath(pointOf(e)));
        } else if (e.type == QPainterPath::LineToElement) {
            if (out.isEmpty())
                out.append(QPainterPath());
            out.last().lineTo(pointOf(e));
        } else {
            run.append(pointOf(e));
        }
        previous = e.type;
    }
    if (!run.isEmpty())
        flush();
    return out;
}

// Drops a line-to or move-to that lands on the point of the element before it; curves are kept
// even when degenerate. Dropping such a move-to joins two subpaths: a line ending at (5, 5), a
// move to (5, 5) and a further line become one run. qFuzzyCompare is relative, so a zero
// coordinate matches nothing but zero.
QPainterPath QPainterPathTools::removeDuplicatePoints(const QPainterPath &path)
{
    if (path.elementCount() <= 1)
        return path;
    QPainterPath out;
    out.setFillRule(path.fillRule());
    Element previous = path.elementAt(0);
    out.moveTo(pointOf(previous));
    QVector<QPointF> run;
    for (int i = 1; i < path.elementCount(); ++i) {
        const Element e = path.elementAt(i);
        // addCurveRun does its work inside this condition, so it must stay last: it may run only
        // when a curve has just ended.
        if (previous.type == QPainterPath::CurveToDataElement && e.type != QPainterPath::CurveToDataElement
            && !addCurveRun(out, run))
            qWarning() << "QPainterPathTools::removeDuplicatePoints Failed to correctly parse path correctly.";
        if (isCurve(e.type)) {
            run.append(pointOf(e));
        } else if (!(qFuzzyCompare(e.x, previous.x) && qFuzzyCompare(e.y, previous.y))) {
            if (e.type == QPainterPath::MoveToElement)
                out.moveTo(pointOf(e));
            else
                out.lineTo(pointOf(e));
        }
        previous = e;
    }
    if (!run.isEmpty() && !addCurveRun(out, run))
        qWarning() << "QPainterPathTools::removeDuplicatePoints Failed to correctly parse path correctly.";
    return out;
}

// Removes the segment that index belongs to; any of a cubic's three elements takes out the whole
// cubic. With leaveGap a move-to keeps the following segment where it was, without it that segment
// starts from the last point kept. An index out of range returns the path unchanged.
QPainterPath QPainterPathTools::removeElementAt(const QPainterPath &path, const int index, const bool leaveGap)
{
    const int count = path.elementCount();
    if (index < 0 || index >= count)
        return path;
    if (count == 1)
        return QPainterPath();
    QPainterPath out;
    out.setFillRule(path.fillRule());
    out.moveTo(pointOf(path.elementAt(0)));
    QVector<QPointF> run;
    QPainterPath::ElementType previous = path.elementAt(0).type;
    auto flushRun = [&](int endIndex) {
        const int length = run.size();
        // For a cubic in elements 1 to 3, endIndex is 3 and length is 3, so index values 1, 2 and
        // 3 match.
        if (index >= endIndex - length + 1 && index <= endIndex) {
            if (leaveGap && length > 0)
                out.moveTo(run.last());
            run.clear();
            return;
        }
        if (!addCurveRun(out, run))
            qWarning() << "QPainterPathTools::removeElementAt Failed to correctly parse path correctly.";
    };
    for (int i = 1; i < count; ++i) {
        const Element e = path.elementAt(i);
        if (previous == QPainterPath::CurveToDataElement && e.type != QPainterPath::CurveToDataElement)
            flushRun(i - 1);
        if (e.type == QPainterPath::MoveToElement) {
            if (i != index || leaveGap)
                out.moveTo(pointOf(e));
        } else if (e.type == QPainterPath::LineToElement) {
            if (i != index)
                out.lineTo(pointOf(e));
            else if (leaveGap)
                out.moveTo(pointOf(e));
        } else {
            run.append(pointOf(e));
        }
        previous = e.type;
    }
    // The last curve has no element after it to trigger the flush. If it is removed no gap is
    // needed, since nothing follows.
    if (!run.isEmpty()) {
        if (index >= count - run.size())
            run.clear();
        else if (!addCurveRun(out, run))
            qWarning() << "QPainterPathTools::removeElementAt Failed to correctly parse path correctly.";
    }
    return out;
}

// Adds a line back to the start of each subpath whose last point differs from it. (0, 0), (10, 0),
// (10, 10) gains a line to (0, 0); a subpath that already returns there stays as it is.
QPainterPath QPainterPathTools::closeAllSubpaths(const QPainterPath &path)
{
    QPainterPath out;
    out.setFillRule(path.fillRule());
    QPointF start;
    bool begun = false;
    QVector<QPointF> run;
    QPainterPath::ElementType previous = QPainterPath::MoveToElement;
    auto flush = [&]() {
        // Read before the call, because addCurveRun empties the run.
        const int n = run.size();
        if (!addCurveRun(out, run))
            qCritical() << "Incorrect number of control points:" << n;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const Element e = path.elementAt(i);
        if (previous == QPainterPath::CurveToDataElement && e.type != QPainterPath::CurveToDataElement)
            flush();
        if (e.type == QPainterPath::MoveToElement) {
            // The flush above must come first, or the closing line would be drawn before the
            // subpath's last curve.
            if (begun && i > 0 && pointOf(path.elementAt(i - 1)) != start)
                out.lineTo(start);
            out.moveTo(pointOf(e));
            start = pointOf(e);
            begun = true;
        } else if (e.type == QPainterPath::LineToElement) {
            out.lineTo(pointOf(e));
        } else {
            run.append(pointOf(e));
        }
        previous = e.type;
    }
    if (!run.isEmpty())
        flush();
    if (begun && path.elementCount() > 0 && pointOf(path.elementAt(path.elementCount() - 1)) != start)
        out.lineTo(start);
    return out;
}

// Collects the jumps between drawn parts as separate lines. With start (0, 0), a line from (5, 0)
// to (9, 0) and then a move to (9, 4), the result is (0, 0) to (5, 0) and (9, 0) to (9, 4).
// Control points pass through current too, but a curve's end point comes last.
QPainterPath QPainterPathTools::travelMovesPath(const QPainterPath &path, const QPointF &start)
{
    QPainterPath out;
    QPointF current = start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            out.moveTo(current);
            out.lineTo(pointOf(e));
        } else {
            current = pointOf(e);
        }
    }
    return out;
}

// Touching means sharing an on-curve point; paths that merely cross between their points count as
// apart. The smaller set is walked and the larger one probed, which keeps the lookups few.
std::vector<QPainterPath> QPainterPathTools::pathsNotTouching(const std::vector<QPainterPath> &paths,
                                                              const QPainterPath &reference)
{
    const PointSet ref = pointSet(onCurvePoints(reference));
    std::vector<QPainterPath> out;
    for (const QPainterPath &p : paths) {
        const PointSet own = pointSet(onCurvePoints(p));
        const PointSet &small = own.size() < ref.size() ? own : ref;
        const PointSet &large = own.size() < ref.size() ? ref : own;
        bool touching = false;
        for (const QPointF &pt : small) {
            if (large.count(pt)) {
                touching = true;
                break;
            }
        }
        if (!touching)
            out.push_back(p);
    }
    return out;
}

bool QPainterPathTools::hasCurves(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (isCurve(path.elementAt(i).type))
            return true;
    return false;
}

QList<QPainterPath> QPainterPathTools::pathsWithoutCurves(const QList<QPainterPath> &paths)
{
    QList<QPainterPath> out;
    for (const QPainterPath &p : paths)
        if (!hasCurves(p))
            out.append(p);
    return out;
}

// Classifies by the element before: CurveTo, data, data gives FirstControl, SecondControl,
// CurveEnd. A data element straight after a move or line comes out as Vertex, which
// getPathPointInfo uses to detect a broken curve. index must be within the path.
QPainterPathTools::PointKind QPainterPathTools::pointKind(const QPainterPath &path, int index)
{
    const QPainterPath::ElementType t = path.elementAt(index).type;
    if (t == QPainterPath::CurveToElement)
        return FirstControl;
    if (t != QPainterPath::CurveToDataElement)
        return Vertex;
    if (index == 0)
        return SecondControl;
    const QPainterPath::ElementType p = path.elementAt(index - 1).type;
    if (p == QPainterPath::CurveToElement)
        return SecondControl;
    if (p == QPainterPath::CurveToDataElement)
        return CurveEnd;
    return Vertex;
}

// A move-to, a cubic and a line-to make five elements but three points here.
QVector<QPointF> QPainterPathTools::onCurvePoints(const QPainterPath &path)
{
    QVector<QPointF> out;
    out.reserve(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        const PointKind k = pointKind(path, i);
        if (k == CurveEnd || k == Vertex)
            out.append(pointOf(path.elementAt(i)));
    }
    return out;
}

// Halves the range until it is flat enough and records the midpoint of each range it splits. A
// midpoint is appended after those of both halves, so from 0 to 1 the sample at 0.5 comes last and
// the list is not sorted by parameter. Points are rounded to whole numbers.
void QPainterPathTools::samplePathByPercent(const QPainterPath &path, double t0, double t1, double angleLimit,
                                            double deviationLimit, QList<std::pair<double, QPoint>> &samples)
{
    const QPointF p0 = path.pointAtPercent(t0);
    const double tm = (t0 + t1) / 2;
    const QPointF pm = path.pointAtPercent(tm);
    const QPointF p1 = path.pointAtPercent(t1);
    // Bounds the recursion: starting from 0 to 1, ten halvings give 1/1024, which is below 0.001.
    if (t1 - t0 <= 0.001)
        return;
    const double d = t1 - t0 > 0.01 ? 0.01 : 0.001;
    auto same = [](const QPointF &a, const QPointF &b) {
        return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
    };
    // Steps past points that coincide with the end, since the angle below needs a vector with
    // length. If nothing in the range differs, the test after both loops gives up.
    double ta = t0 + d;
    while (ta < t1 && same(path.pointAtPercent(std::min(ta, 1.0)), p0))
        ta += d;
    double tb = t1 - d;
    while (tb > t0 && same(path.pointAtPercent(std::max(tb, 0.0)), p1))
        tb -= d;
    if (!(ta < t1 && tb > t0))
        return;
    const QPointF chord = p1 - p0;
    auto angle = [](const QPointF &u, const QPointF &v) {
        // Rounding can push the cosine just past 1, where acos would return NaN.
        const double c = (u.x() * v.x() + u.y() * v.y()) / (PointComparison::length(u) * PointComparison::length(v));
        return std::acos(std::clamp(c, -1.0, 1.0));
    };
    const double a1 = angle(path.pointAtPercent(ta) - p0, chord);
    const double a2 = angle(path.pointAtPercent(tb) - p1, -chord);
    const QPointF mid = (p0 + p1) / 2;
    if (std::abs(a1) <= angleLimit && std::abs(a2) <= angleLimit
        && PointComparison::distanceSquared(pm, mid) <= deviationLimit * deviationLimit)
        return;
    // A range that is still bent is split only while its ends are far enough apart: with a
    // deviationLimit of 0.5 the chord must be longer than 1.5.
    if (PointComparison::lengthSquared(chord) > (3 * deviationLimit) * (3 * deviationLimit)) {
        samplePathByPercent(path, t0, tm, angleLimit, deviationLimit, samples);
        samplePathByPercent(path, tm, t1, angleLimit, deviationLimit, samples);
        samples.append({tm, pm.toPoint()});
    }
}

// Writes one line of type,x,y per element, the type being Qt's number: 0 move, 1 line, 2 curve, 3
// curve data. mode decides whether old contents are kept.
void QPainterPathTools::writePathToFile(const QString &fileName, const QPainterPath &path, QIODevice::OpenMode mode)
{
    QFile file(fileName);
    file.open(mode);
    QTextStream stream(&file);
    for (int i = 0; i < path.elementCount(); ++i) {
        const Element e = path.elementAt(i);
        stream << int(e.type) << "," << e.x << "," << e.y << "\n";
    }
    stream.flush();
    file.close();
}

void QPainterPathTools::writePointsToFile(const QString &fileName, const QVector<QPointF> &points,
                                          QIODevice::OpenMode mode)
{
    QFile file(fileName);
    file.open(mode);
    QTextStream stream(&file);
    for (const QPointF &p : points)
        stream << p.x() << "," << p.y() << "\n";
    stream.flush();
    file.close();
}

// With filePerPath the named file is left empty and the paths go to fileName.0, fileName.1 and so
// on. Otherwise all are appended to the one file after whatever it holds.
void QPainterPathTools::writePathsToFiles(const QString &fileName, const QList<QPainterPath> &paths, bool filePerPath)
{
    if (filePerPath) {
        QFile file(fileName);
        file.open(QIODevice::WriteOnly);
        file.close();
        for (int i = 0; i < paths.size(); ++i)
            writePathToFile(fileName + "." + QString::number(i), paths[i], QIODevice::WriteOnly | QIODevice::Text);
        return;
    }
    for (const QPainterPath &p : paths)
        writePathToFile(fileName, p, QIODevice::Append | QIODevice::Text);
}

// Writes one distance per non-empty path, from the end of the one before or from start. Jumps
// inside a path are not counted.
void QPainterPathTools::writeTravelDistancesToFile(const QString &fileName, const QList<QPainterPath> &paths,
                                                   const QPointF &start)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream stream(&file);
    QPointF current = start;
    for (const QPainterPath &p : paths) {
        if (p.elementCount() == 0)
            continue;
        stream << PointComparison::distance(current, pointOf(p.elementAt(0))) << "\n";
        current = pointOf(p.elementAt(p.elementCount() - 1));
    }
    stream.flush();
    file.close();
}

// Each jump becomes a 0 line and a 1 line, the same form that writePathToFile gives a move and a
// line. The first jump starts at the origin.
void QPainterPathTools::writeTravelMovesToFile(const QString &fileName, const QList<QPainterPath> &paths)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream stream(&file);
    QPointF previous(0, 0);
    for (const QPainterPath &p : paths) {
        if (p.elementCount() == 0)
            continue;
        const QPointF first = pointOf(p.elementAt(0));
        stream << 0 << "," << previous.x() << "," << previous.y() << "\n";
        stream << 1 << "," << first.x() << "," << first.y() << "\n";
        previous = pointOf(p.elementAt(p.elementCount() - 1));
    }
    stream.flush();
    file.close();
}

// Subpaths that already hold curves are copied; polylines are cut at corners and each chunk is
// fitted alone, so corners stay sharp. Neighbouring chunks share their corner point, so the
// move-to between their curves repeats a point and the final removeDuplicatePoints drops it, which
// makes the outline continuous again.
QPainterPath QPainterPathTools::fitCurvesToPath(const QPainterPath &path, const QPointF &unit, double tolerance)
{
    QPainterPath result;
    for (const QPainterPath &sub : pathDlmByMoveTo(path)) {
        if (hasCurves(sub)) {
            result.addPath(sub);
            continue;
        }
        for (const QPainterPath &chunk : splitAtCorners(sub, unit)) {
            QVector<QPointF> points = onCurvePoints(chunk);
            if (points.size() >= 2)
                points = FitCurves::FitPoints(points, tolerance);
            if (points.isEmpty())
                continue;
            QPainterPath fitted(points[0]);
            // The points are a start followed by three per cubic: seven points give i = 1 and i =
            // 4, so two cubics.
            for (int i = 1; i + 2 < points.size(); i += 3)
                fitted.cubicTo(points[i], points[i + 1], points[i + 2]);
            result.addPath(fitted);
        }
    }
    return removeDuplicatePoints(result);
}

// Cuts at bends of more than 10 degrees and at both ends of segments longer than half a unit,
// measured per axis in unit. Both components of unit must be non-zero, as they divide. The cut
// point ends one chunk and starts the next.
QList<QPainterPath> QPainterPathTools::splitAtCorners(const QPainterPath &polyline, const QPointF &unit)
{
    const int count = polyline.elementCount();
    if (count < 3)
        return {polyline};
    QList<QPainterPath> chunks;
    chunks.append(QPainterPath(pointOf(polyline.elementAt(0))));
    const double ux = unit.x(), uy = unit.y();
    for (int i = 1; i < count; ++i) {
        const QPointF prev = pointOf(polyline.elementAt(i - 1));
        const QPointF cur = pointOf(polyline.elementAt(i));
        chunks.last().lineTo(cur);
        bool corner = false, longOut = false;
        if (i < count - 1) {
            const QPointF next = pointOf(polyline.elementAt(i + 1));
            const double a1 = std::atan2(prev.y() - cur.y(), prev.x() - cur.x());
            const double a2 = std::atan2(next.y() - cur.y(), next.x() - cur.x());
            double d = a2 - a1;
            // Folds the angle so that straight on counts as zero: for (0, 0), (1, 0), (2, 0), a1
            // is pi and a2 is 0, so d goes from -pi to 0. A right angle stays at pi/2 and is a
            // corner.
            while (std::abs(d) > M_PI / 2)
                d += d > 0 ? -M_PI : M_PI;
            corner = std::abs(d) > 0.17453292519943295;
            longOut = std::hypot((next.x() - cur.x()) / ux, (next.y() - cur.y()) / uy) > 0.5;
        }
        const bool longIn = std::hypot((prev.x() - cur.x()) / ux, (prev.y() - cur.y()) / uy) > 0.5;
        if ((corner || longOut || longIn) && i < count - 1)
            chunks.append(QPainterPath(cur));
    }
    // lineTo ignores a point equal to the current one, so a chunk opened before a repeated last
    // point may hold nothing but its start.
    if (chunks.last().isEmpty())
        chunks.removeLast();
    return chunks;
}

// Lists the on-curve points with the directions in which the path enters and leaves them. An open
// subpath's first point has no incoming direction and its last no outgoing one. A closed square of
// five elements gives four points, as the return to the start completes the first point instead of
// adding another.
std::vector<QPainterPathTools::PathPoint> QPainterPathTools::getPathPointInfo(const QPainterPath &path,
                                                                              const bool addExtremePoints)
{
    std::vector<PathPoint> out;
    if (path.isEmpty())
        return out;
    if (path.elementAt(0).type != QPainterPath::MoveToElement) {
        qWarning() << "Cannot get corners of invalid path. Paths must start with a move-to!";
        return out;
    }
    const int count = path.elementCount();
    QPointF previous, start, c1, c2;
    size_t startIndex = 0;
    // Only the last element of a subpath can close it; passing through the start midway adds an
    // ordinary point.
    auto closesSubpath = [&](int i, const QPointF &p) {
        return p == start && (i == count - 1 || path.elementAt(i + 1).type == QPainterPath::MoveToElement);
    };
    auto arrive = [&](int i, const QPointF &p, const QPointF &dir) {
        if (closesSubpath(i, p)) {
            out[startIndex].setFromPrevious(dir);
            return;
        }
        PathPoint pp;
        pp.point = p;
        pp.setFromPrevious(dir);
        out.push_back(pp);
    };
    for (int i = 0; i < count; ++i) {
        const Element e = path.elementAt(i);
        const QPointF p = pointOf(e);
        if (e.type == QPainterPath::MoveToElement) {
            PathPoint pp;
            pp.point = p;
            out.push_back(pp);
            start = p;
            startIndex = out.size() - 1;
            previous = p;
            continue;
        }
        if (e.type == QPainterPath::LineToElement) {
            // A line without length has no direction to normalize.
            if (p == previous)
                continue;
            out.back().setAwayFromNext(PointComparison::normalized(previous - p));
            arrive(i, p, PointComparison::normalized(p - previous));
            previous = p;
            continue;
        }
        switch (pointKind(path, i)) {
        case FirstControl:
            c1 = c2 = p;
            break;
        case SecondControl:
            c2 = p;
            break;
        // Moves and lines were handled above, so this is a data element without its
        // CurveToElement; the points gathered so far are discarded.
        case Vertex:
            qWarning() << "Cannot get corners of invalid path. Path contained invalid bezier structure!";
            return {};
        case CurveEnd: {
            const QPointF p0 = previous;
            if (p == p0 && c1 == p0 && c2 == p0)
                break;
            // A handle that coincides with its end point gives no direction:
            // the next distinct point of the cubic takes its place.
            out.back().setAwayFromNext(direction(p0 - c1, {p0 - c2, p0 - p}));
            // These points carry no directions. They must be added after the outgoing direction is
            // set, because out.back() would otherwise be an extreme point and not the curve's
            // start.
            if (addExtremePoints) {
                const BezierTools::Bezier cubic(p0, c1, c2, p);
                for (double t : cubic.extremaParameters(false)) {
                    PathPoint pp;
                    pp.point = cubic.pointAt(t);
                    out.push_back(pp);
                }
            }
            arrive(i, p, direction(p - c2, {p - c1, p - p0}));
            previous = p;
            break;
        }
        }
    }
    return out;
}
