#include "common/utilities/point/pointcomparison.h"

#include "common/utilities/common/mathutil.h"

#include <QDebug>
#include <QtNumeric>
#include <cmath>

namespace PointComparison {

bool isFinite(double x) { return std::isfinite(x); }
double length(const QPointF &v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }
double lengthSquared(const QPointF &v) { return v.x() * v.x() + v.y() * v.y(); }
bool lengthLess(const QPointF &v, const QPointF &w) { return length(v) < length(w); }

QPointF normalized(const QPointF &v)
{
    const double l = length(v);
    return QPointF(v.x() / l, v.y() / l);
}

double distance(const QPointF &p, const QPointF &q) { return length(p - q); }
double distanceSquared(const QPointF &p, const QPointF &q) { return lengthSquared(p - q); }

double chebyshevDistance(const QPointF &p, const QPointF &q)
{
    return std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y()));
}

bool withinChebyshevDistance(const QPointF &p, const QPointF &q, double limit)
{
    return limit > chebyshevDistance(p, q);
}

QPointF perpendicular(const QPointF &v) { return QPointF(v.y(), -v.x()); }
QVector2D perpendicular(const QVector2D &v) { return QVector2D(v.y(), -v.x()); }
QPointF perpendicularCcw(const QPointF &v) { return QPointF(-v.y(), v.x()); }
QVector2D perpendicularCcw(const QVector2D &v) { return QVector2D(-v.y(), v.x()); }
QPointF ptMultiply(const QPointF &p, const QPointF &q) { return QPointF(p.x() * q.x(), p.y() * q.y()); }

QPointF ptDivide(const QPointF &p, const QPointF &q)
{
    if (MathUtil::isFuzzyZero(q.x()) || MathUtil::isFuzzyZero(q.y())) {
        qCritical() << "PointComparison::ptDivide Divide by zero";
        return QPointF(0, 0);
    }
    return QPointF(p.x() / q.x(), p.y() / q.y());
}

bool ptEqual(const QPointF &p, const QPointF &q)
{
    return MathUtil::fuzzyEqual(p.x(), q.x()) && MathUtil::fuzzyEqual(p.y(), q.y());
}

bool ptEqual(const QPointF &p, const QPointF &q, double eps)
{
    return MathUtil::fuzzyEqual(p.x(), q.x(), eps) && MathUtil::fuzzyEqual(p.y(), q.y(), eps);
}

double distanceToLine(const QPointF &p1, const QPointF &p2, const QPointF &point)
{
    return std::abs((p2.y() - p1.y()) * point.x() - (p2.x() - p1.x()) * point.y() + p2.x() * p1.y()
                    - p2.y() * p1.x())
        / distance(p1, p2);
}

double distanceToLineSquared(const QPointF &point, const QLineF &line)
{
    const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    const double n = (y1 - point.y()) * (x2 - x1) - (x1 - point.x()) * (y2 - y1);
    const double q = (n * n) / ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!std::isfinite(q))
        return distanceSquared(line.p1(), point);
    return q;
}

double distanceToLineF(const QPointF &point, const QLineF &line)
{
    return std::sqrt(distanceToLineSquared(point, line));
}

QPointF closestPointOnSegment(const QPointF &p1, const QPointF &p2, const QPointF &point)
{
    if (ptEqual(p1, p2))
        return p1;
    const double t = ((point.y() - p1.y()) * (p2.y() - p1.y()) + (point.x() - p1.x()) * (p2.x() - p1.x()))
        / lengthSquared(p2 - p1);
    if (!std::isfinite(t) || MathUtil::fuzzyLessOrEqual(t, 0))
        return p1;
    if (MathUtil::fuzzyGreaterOrEqual(t, 1))
        return p2;
    return p1 + (p2 - p1) * t;
}

double distanceToSegmentSquared(const QPointF &point, const QLineF &segment)
{
    return distanceSquared(point, closestPointOnSegment(segment.p1(), segment.p2(), point));
}

double distanceToSegment(const QPointF &point, const QLineF &segment)
{
    return std::sqrt(distanceToSegmentSquared(point, segment));
}

double angleBetweenPoints(const QPointF &p1, const QPointF &vertex, const QPointF &p3)
{
    const QPointF u = p1 - vertex;
    const QPointF w = p3 - vertex;
    const double c = (w.x() * u.x() + w.y() * u.y()) / (length(u) * length(w));
    if (std::isinf(c) || std::isnan(c)) {
        qCritical() << "Cannot calculate and angle between three points when at least two are the same";
        return 0;
    }
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double signedAngleBetweenPoints(const QPointF &p1, const QPointF &vertex, const QPointF &p3)
{
    const double cross = (p3.y() - vertex.y()) * (p1.x() - vertex.x()) - (p1.y() - vertex.y()) * (p3.x() - vertex.x());
    const int s = MathUtil::fuzzySign(cross);
    return angleBetweenPoints(p1, vertex, p3) * -s;
}

bool isFiniteTransform(const QTransform &t)
{
    const double v[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

namespace {
QTransform checkedTransform(const QTransform &t, bool *ok)
{
    const bool finite = isFiniteTransform(t);
    if (ok)
        *ok = finite;
    if (!finite) {
        qCritical() << "Cannot fit a transform to degenerate points";
        return QTransform();
    }
    return t;
}
} // namespace

QTransform transformPlane1ToPlane2(const std::vector<QPointF> &plane1, const std::vector<QPointF> &plane2, bool *ok)
{
    if (plane1.empty() || plane2.empty())
        return checkedTransform(QTransform(qQNaN(), 0, 0, 0, 0, 0), ok);
    QPointF c1(0, 0), c2(0, 0);
    for (const QPointF &p : plane1)
        c1 += p;
    for (const QPointF &p : plane2)
        c2 += p;
    c1 /= static_cast<double>(plane1.size());
    c2 /= static_cast<double>(plane2.size());
    double ratioSum = 0, sx = 0, sy = 0;
    for (size_t i = 0; i < plane1.size() && i < plane2.size(); ++i) {
        const QPointF u = plane1[i] - c1;
        const QPointF w = plane2[i] - c2;
        ratioSum += length(w) / length(u);
        double d = std::atan2(w.y(), w.x()) - std::atan2(u.y(), u.x());
        while (d < 0)
            d += 2 * M_PI;
        sx += std::cos(d);
        sy += std::sin(d);
    }
    const double f = ratioSum / static_cast<double>(plane1.size());
    const double degrees = std::atan2(sy, sx) * 180.0 / 3.141592653589793;
    QTransform t;
    t.translate(c2.x(), c2.y());
    t.rotate(degrees);
    t.scale(f, f);
    t.translate(-c1.x(), -c1.y());
    qDebug() << "---------------------------------------------------------";
    qDebug() << "Print Transformation";
    qDebug() << "Translation:" << (c2 - c1);
    qDebug() << "Scaling:    " << f;
    qDebug() << "Rotation:   " << degrees;
    qDebug() << "---------------------------------------------------------";
    return checkedTransform(t, ok);
}

QTransform transformFromTwoPointPairs(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2,
                                      bool *ok)
{
    const QPointF da = a2 - a1;
    const QPointF db = b2 - b1;
    const double k = length(db) / length(da);
    QTransform t;
    t.translate(b1.x(), b1.y());
    t.rotate((std::atan2(db.x(), db.y()) - std::atan2(da.x(), da.y())) * (-180.0 / M_PI));
    t.scale(k, k);
    t.translate(-a1.x(), -a1.y());
    return checkedTransform(t, ok);
}

} // namespace PointComparison
