#include "common/utilities/vector/bezier.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace BezierTools {

namespace {
double cross(const QPointF &u, const QPointF &v) { return u.x() * v.y() - u.y() * v.x(); }
double dot(const QPointF &u, const QPointF &v) { return u.x() * v.x() + u.y() * v.y(); }
QPointF lerp(const QPointF &a, const QPointF &b, double t) { return a + (b - a) * t; }

struct Coefficients
{
    QPointF a, b, c;
};

Coefficients coefficients(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3)
{
    return {-p0 + 3 * p1 - 3 * p2 + p3, 3 * p0 - 6 * p1 + 3 * p2, 3 * p1 - 3 * p0};
}

QPointF horner(const Coefficients &k, const QPointF &p0, double t)
{
    return ((k.a * t + k.b) * t + k.c) * t + p0;
}

// Safety bound on the refinement; ordinary curves need a few dozen entries.
constexpr size_t maxFlatteningEntries = 1u << 17;
} // namespace

Bezier::Bezier(const QPointF &start, const QPointF &control1, const QPointF &control2, const QPointF &end,
               bool startsSubpath)
    : PathSegment(start, end, startsSubpath)
    , control1Point(control1)
    , control2Point(control2)
{
    update(true);
}

void Bezier::reverse()
{
    std::swap(startPoint, endPoint);
    std::swap(control1Point, control2Point);
    if (!cacheDirty && !cachedPoints.isEmpty()) {
        cachedPoints.removeLast();
        std::reverse(cachedPoints.begin(), cachedPoints.end());
        cachedPoints.append(endPoint);
    }
}

void Bezier::transform(const QTransform &t)
{
    const bool wasDirty = cacheDirty;
    const QVector<QPointF> cache = cachedPoints;
    startPoint = t.map(startPoint);
    control1Point = t.map(control1Point);
    control2Point = t.map(control2Point);
    endPoint = t.map(endPoint);
    update(true);
    if (!wasDirty && t.type() == QTransform::TxTranslate) {
        cacheDirty = false;
        cachedPoints.clear();
        cachedPoints.reserve(cache.size());
        for (const QPointF &p : cache)
            cachedPoints.append(t.map(p));
    }
}

QPointF Bezier::pointAt(double t) const
{
    return horner(coefficients(startPoint, control1Point, control2Point, endPoint), startPoint, t);
}

QPointF Bezier::derivativeAt(double t) const
{
    const Coefficients k = coefficients(startPoint, control1Point, control2Point, endPoint);
    return 3 * k.a * t * t + 2 * k.b * t + k.c;
}

QPointF Bezier::secondDerivativeAt(double t) const
{
    const Coefficients k = coefficients(startPoint, control1Point, control2Point, endPoint);
    return 6 * k.a * t + 2 * k.b;
}

PathSegment *Bezier::subSegment(double t0, double t1) const
{
    Bezier *piece = new Bezier(bezierPiece(*this, t0, t1));
    piece->startsSubpath = false;
    return piece;
}

std::vector<double> Bezier::extremaParameters(bool includeEnds) const
{
    const Coefficients k = coefficients(startPoint, control1Point, control2Point, endPoint);
    std::vector<double> roots = solveQuadratic(3 * k.a.x(), 2 * k.b.x(), k.c.x());
    const std::vector<double> ry = solveQuadratic(3 * k.a.y(), 2 * k.b.y(), k.c.y());
    roots.insert(roots.end(), ry.begin(), ry.end());
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](double r) { return r < 0 || r > 1; }), roots.end());
    if (includeEnds) {
        roots.push_back(0);
        roots.push_back(1);
    }
    return roots;
}

QRectF Bezier::boundingRect() const
{
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -std::numeric_limits<double>::max(), maxY = maxX;
    for (double t : extremaParameters(true)) {
        const QPointF p = pointAt(t);
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

void Bezier::update(bool markDirty)
{
    const double xs[] = {startPoint.x(), control1Point.x(), control2Point.x(), endPoint.x()};
    const double ys[] = {startPoint.y(), control1Point.y(), control2Point.y(), endPoint.y()};
    setBounds(QRectF(QPointF(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4)),
                     QPointF(*std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4))));
    if (markDirty)
        cacheDirty = true;
}

void Bezier::flattenWith(double tolerance, bool includeStart, int subdivisions,
                         const std::function<void(double, const QPointF &)> &append, int) const
{
    if (isPoint()) {
        if (includeStart)
            append(0.0, startPoint);
        return;
    }
    std::map<double, bool> entries{{0.0, false}, {1.0, true}};
    const Coefficients k = coefficients(startPoint, control1Point, control2Point, endPoint);

    std::vector<double> candidates;
    const double m = cross(k.c, k.a) / (2 * cross(k.a, k.b));
    auto inside = [](double x) {
        return std::isfinite(x) && MathUtil::fuzzyGreater(x, 0) && MathUtil::fuzzyLess(x, 1);
    };
    if (!std::isinf(m)) {
        const double D = m * m + cross(k.c, k.b) / (3 * cross(k.a, k.b));
        if (inside(m))
            candidates.push_back(m);
        if (MathUtil::fuzzyGreater(D, 0)) {
            const double r = std::sqrt(D);
            if (inside(m - r))
                candidates.push_back(m - r);
            if (inside(m + r))
                candidates.push_back(m + r);
        }
    }
    for (double c : candidates)
        entries[c] = true;

    if (subdivisions >= 1) {
        const double step = 1.0 / (subdivisions + 1);
        for (double u = step; u < 1; u += step) {
            bool nearCandidate = false;
            for (double c : candidates)
                nearCandidate = nearCandidate || MathUtil::fuzzyEqual(u, c);
            if (!nearCandidate)
                entries[u] = true;
        }
    }

    bool pending = true;
    while (pending && entries.size() < maxFlatteningEntries) {
        pending = false;
        auto prev = entries.begin();
        for (auto it = std::next(entries.begin()); it != entries.end(); prev = it, ++it) {
            if (!it->second)
                continue;
            const double t0 = prev->first;
            const double t1 = it->first;
            if (MathUtil::fuzzyEqual(t0, t1)) {
                it->second = false;
                continue;
            }
            const Bezier piece = bezierPiece(*this, t0, t1);
            const QRectF &box = piece.controlBounds;
            if (tolerance > std::max(box.width(), box.height())) {
                it->second = false;
                continue;
            }
            if (PointComparison::chebyshevDistance(piece.startPoint, piece.endPoint) > tolerance / 3) {
                const QPointF chord = piece.endPoint - piece.startPoint;
                const double L = dot(chord, chord);
                const double k1 = dot(piece.control1Point - piece.startPoint, chord);
                const double e1 = MathUtil::fuzzySign(k1) * PointComparison::lengthSquared(chord * (k1 / L));
                const double k2 = dot(piece.control2Point - piece.endPoint, chord);
                const double e2 = -MathUtil::fuzzySign(k2) * PointComparison::lengthSquared(chord * (k2 / L));
                const QLineF chordLine(piece.startPoint, piece.endPoint);
                if (MathUtil::fuzzyInRange(e1, 0, L) && MathUtil::fuzzyInRange(e2, 0, L)
                    && MathUtil::fuzzyLessOrEqual(PointComparison::distanceToLineSquared(piece.control1Point, chordLine),
                                                  tolerance)
                    && MathUtil::fuzzyLessOrEqual(PointComparison::distanceToLineSquared(piece.control2Point, chordLine),
                                                  tolerance)) {
                    it->second = false;
                    continue;
                }
            }
            entries.emplace_hint(it, (t0 + t1) * 0.5, true);
            pending = true;
        }
    }

    for (const auto &entry : entries) {
        if (!includeStart && entry.first == 0.0)
            continue;
        append(entry.first, horner(k, startPoint, entry.first));
    }
}

int Bezier::flattenedPointCount(double tolerance, bool includeStart, int subdivisions)
{
    if (hasCachedPoints(tolerance))
        return cachedPoints.size() + (includeStart ? 1 : 0);
    return flattenedPoints(tolerance, includeStart, subdivisions).size();
}

QVector<QPointF> Bezier::flattenedPoints(double tolerance, bool includeStart, int subdivisions)
{
    if (hasCachedPoints(tolerance)) {
        if (!includeStart)
            return cachedPoints;
        QVector<QPointF> out;
        out.reserve(cachedPoints.size() + 1);
        out.append(startPoint);
        out.append(cachedPoints);
        return out;
    }
    QVector<QPointF> out;
    flattenWith(tolerance, includeStart, subdivisions, [&out](double, const QPointF &p) { out.append(p); });
    cacheDirty = false;
    cachedPoints = includeStart && !out.isEmpty() ? out.mid(1) : out;
    cachedTolerance = tolerance;
    return out;
}

QVector<std::pair<double, QPointF>> Bezier::flattenedPointsWithParameters(double tolerance, bool includeStart,
                                                                        int subdivisions) const
{
    QVector<std::pair<double, QPointF>> out;
    flattenWith(tolerance, includeStart, subdivisions,
                [&out](double t, const QPointF &p) { out.append(std::make_pair(t, p)); });
    return out;
}

QPolygonF Bezier::controlPolygon() const
{
    return QPolygonF(QVector<QPointF>{startPoint, control1Point, control2Point, endPoint});
}

void Bezier::addToPainterPath(QPainterPath &path) const
{
    PathSegment::addToPainterPath(path);
    path.cubicTo(control1Point, control2Point, endPoint);
}

bool Bezier::isPoint() const
{
    return PointComparison::ptEqual(startPoint, endPoint) && PointComparison::ptEqual(startPoint, control1Point)
        && PointComparison::ptEqual(startPoint, control2Point);
}

bool Bezier::hasEqualControlPoints(const PathSegment &other) const
{
    const Bezier &b = static_cast<const Bezier &>(other);
    return PointComparison::ptEqual(control1Point, b.control1Point)
        && PointComparison::ptEqual(control2Point, b.control2Point);
}

void Bezier::setControl1(const QPointF &p)
{
    control1Point = p;
    update(true);
}

void Bezier::setControl2(const QPointF &p)
{
    control2Point = p;
    update(true);
}

Bezier splitBezier(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, double t,
                   bool firstHalf)
{
    const QPointF p01 = lerp(p0, p1, t), p12 = lerp(p1, p2, t), p23 = lerp(p2, p3, t);
    const QPointF p012 = lerp(p01, p12, t), p123 = lerp(p12, p23, t);
    const QPointF s = horner(coefficients(p0, p1, p2, p3), p0, t);
    if (firstHalf)
        return Bezier(p0, p01, p012, s, false);
    return Bezier(s, p123, p23, p3, false);
}

Bezier splitBezier(const Bezier &segment, double t, bool firstHalf)
{
    return splitBezier(segment.startPoint, segment.control1Point, segment.control2Point, segment.endPoint, t,
                       firstHalf);
}

Bezier bezierPiece(const Bezier &segment, double t0, double t1)
{
    if (t0 >= 1)
        return Bezier(segment.endPoint, segment.endPoint, segment.endPoint, segment.endPoint, false);
    const Bezier second = splitBezier(segment, t0, false);
    return splitBezier(second, (t1 - t0) / (1 - t0), true);
}

} // namespace BezierTools
