#include "common/utilities/vector/bezier.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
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

namespace {
// Parameter list that stays on the stack for the usual few entries.
class SmallVector
{
public:
    void push_back(double v)
    {
        if (count < inlineSize && heap.empty()) {
            local[count++] = v;
            return;
        }
        if (heap.empty())
            heap.assign(local, local + count);
        heap.push_back(v);
        ++count;
    }
    double *begin() { return heap.empty() ? local : heap.data(); }
    double *end() { return begin() + count; }
    const double *begin() const { return heap.empty() ? local : heap.data(); }
    const double *end() const { return begin() + count; }
    size_t size() const { return count; }
    double operator[](size_t i) const { return begin()[i]; }
    void resize(size_t n)
    {
        count = n;
        if (!heap.empty())
            heap.resize(n);
    }

private:
    static constexpr size_t inlineSize = 24;
    double local[inlineSize];
    std::vector<double> heap;
    size_t count = 0;
};

struct Cubic
{
    QPointF p0, p1, p2, p3;
};

// The same arithmetic as splitBezier, without building segments. Inlined:
// the flatness test runs it twice for every piece.
// k holds the coefficients of c, which the callers keep between cuts.
[[gnu::always_inline]] inline Cubic splitCubic(const Cubic &c, const Coefficients &k, double t, bool firstHalf)
{
    const QPointF p01 = lerp(c.p0, c.p1, t), p12 = lerp(c.p1, c.p2, t), p23 = lerp(c.p2, c.p3, t);
    const QPointF p012 = lerp(p01, p12, t), p123 = lerp(p12, p23, t);
    const QPointF s = horner(k, c.p0, t);
    if (firstHalf)
        return {c.p0, p01, p012, s};
    return {s, p123, p23, c.p3};
}

// Local copies of the point measures the flatness test calls for every
// piece, with the same arithmetic, so the compiler can inline them.
double squaredLength(const QPointF &v) { return v.x() * v.x() + v.y() * v.y(); }

double chebyshev(const QPointF &p, const QPointF &q)
{
    return std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y()));
}

double squaredDistanceToLine(const QPointF &point, const QPointF &a, const QPointF &b)
{
    const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    const double n = (y1 - point.y()) * (x2 - x1) - (x1 - point.x()) * (y2 - y1);
    const double q = (n * n) / ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!std::isfinite(q))
        return squaredLength(a - point);
    return q;
}

// The part of the curve from t0 to its end, which the flatness test cuts
// again for every piece that starts at t0. The halving below keeps t0 while
// it shortens t1, so the cut is kept until t0 moves on.
struct Tail
{
    double t0 = std::numeric_limits<double>::quiet_NaN();
    Cubic rest;
    Coefficients restCoefficients;

    [[gnu::always_inline]] inline void from(const Cubic &whole, const Coefficients &k, double t)
    {
        if (!(t == t0)) {
            t0 = t;
            rest = splitCubic(whole, k, t, false);
            restCoefficients = coefficients(rest.p0, rest.p1, rest.p2, rest.p3);
        }
    }
};

// True when the piece over [t0, t1] needs no further subdivision; k holds
// the coefficients of the whole curve.
bool pieceDone(const Cubic &whole, const Coefficients &k, Tail &tail, double t0, double t1, double tolerance)
{
    if (MathUtil::fuzzyEqual(t0, t1))
        return true;
    if (t0 < 1)
        tail.from(whole, k, t0);
    const Cubic piece = t0 >= 1 ? Cubic{whole.p3, whole.p3, whole.p3, whole.p3}
                                : splitCubic(tail.rest, tail.restCoefficients, (t1 - t0) / (1 - t0), true);
    const double minX = std::min({piece.p0.x(), piece.p1.x(), piece.p2.x(), piece.p3.x()});
    const double maxX = std::max({piece.p0.x(), piece.p1.x(), piece.p2.x(), piece.p3.x()});
    const double minY = std::min({piece.p0.y(), piece.p1.y(), piece.p2.y(), piece.p3.y()});
    const double maxY = std::max({piece.p0.y(), piece.p1.y(), piece.p2.y(), piece.p3.y()});
    if (tolerance > std::max(maxX - minX, maxY - minY))
        return true;
    if (chebyshev(piece.p0, piece.p3) <= tolerance / 3)
        return false;
    const QPointF chord = piece.p3 - piece.p0;
    const double L = dot(chord, chord);
    const double k1 = dot(piece.p1 - piece.p0, chord);
    const double e1 = MathUtil::fuzzySign(k1) * squaredLength(chord * (k1 / L));
    const double k2 = dot(piece.p2 - piece.p3, chord);
    const double e2 = -MathUtil::fuzzySign(k2) * squaredLength(chord * (k2 / L));
    return MathUtil::fuzzyInRange(e1, 0, L) && MathUtil::fuzzyInRange(e2, 0, L)
        && MathUtil::fuzzyLessOrEqual(squaredDistanceToLine(piece.p1, piece.p0, piece.p3), tolerance)
        && MathUtil::fuzzyLessOrEqual(squaredDistanceToLine(piece.p2, piece.p0, piece.p3), tolerance);
}

// Adaptive flattening. Every interval between neighbouring start parameters
// (0, inflection candidates, seeds, 1) is halved until its piece is flat or
// smaller than the tolerance; the accepted parameters come out ascending.
template<typename Append>
void flattenCubic(const Cubic &c, double tolerance, bool includeStart, int subdivisions, Append &&append)
{
    const Coefficients k = coefficients(c.p0, c.p1, c.p2, c.p3);
    SmallVector starts;
    starts.push_back(0.0);
    starts.push_back(1.0);
    SmallVector candidates;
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
    for (double cand : candidates)
        starts.push_back(cand);
    if (subdivisions >= 1) {
        const double step = 1.0 / (subdivisions + 1);
        for (double u = step; u < 1; u += step) {
            bool nearCandidate = false;
            for (double cand : candidates)
                nearCandidate = nearCandidate || MathUtil::fuzzyEqual(u, cand);
            if (!nearCandidate)
                starts.push_back(u);
        }
    }
    std::sort(starts.begin(), starts.end());
    starts.resize(static_cast<size_t>(std::unique(starts.begin(), starts.end()) - starts.begin()));

    if (includeStart)
        append(0.0, horner(k, c.p0, 0.0));
    size_t emitted = 0;
    double stack[64];
    Tail tail;
    for (size_t i = 1; i < starts.size(); ++i) {
        double t0 = starts[i - 1];
        int top = 0;
        stack[top++] = starts[i];
        while (top > 0) {
            const double t1 = stack[top - 1];
            if (top < 64 && emitted < maxFlatteningEntries && !pieceDone(c, k, tail, t0, t1, tolerance)) {
                stack[top++] = (t0 + t1) * 0.5;
                continue;
            }
            append(t1, horner(k, c.p0, t1));
            ++emitted;
            t0 = t1;
            --top;
        }
    }
}
} // namespace

void Bezier::flattenWith(double tolerance, bool includeStart, int subdivisions,
                         const std::function<void(double, const QPointF &)> &append, int) const
{
    if (isPoint()) {
        if (includeStart)
            append(0.0, startPoint);
        return;
    }
    flattenCubic({startPoint, control1Point, control2Point, endPoint}, tolerance, includeStart, subdivisions, append);
}

int Bezier::flattenedPointCount(double tolerance, bool includeStart, int subdivisions)
{
    if (hasCachedPoints(tolerance))
        return cachedPoints.size() + (includeStart ? 1 : 0);
    return flattenedPoints(tolerance, includeStart, subdivisions).size();
}

QVector<QPointF> Bezier::flattenedPoints(double tolerance, bool includeStart, int subdivisions)
{
    if (!hasCachedPoints(tolerance)) {
        if (isPoint())
            return includeStart ? QVector<QPointF>{startPoint} : QVector<QPointF>{};
        QVarLengthArray<QPointF, 128> points;
        flattenCubic({startPoint, control1Point, control2Point, endPoint}, tolerance, false, subdivisions,
                     [&points](double, const QPointF &p) { points.append(p); });
        cacheDirty = false;
        cachedPoints.resize(points.size());
        std::copy(points.begin(), points.end(), cachedPoints.begin());
        cachedTolerance = tolerance;
    }
    if (!includeStart)
        return cachedPoints;
    QVector<QPointF> out;
    out.reserve(cachedPoints.size() + 1);
    out.append(startPoint);
    out.append(cachedPoints);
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
