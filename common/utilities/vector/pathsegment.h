#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <utility>
#include <vector>

namespace BezierTools {

struct SegmentIntersection;
class PathSection;

// True when two boxes with non-negative sizes lie strictly apart on an axis;
// such boxes share no area, so the cheap test can go before intersecting them.
inline bool boxesApart(const QRectF &a, const QRectF &b)
{
    return a.right() < b.left() || b.right() < a.left() || a.bottom() < b.top() || b.bottom() < a.top();
}

// The ends of a rectangle's extent along one axis, lower first: a negative
// size counts back from the position.
inline void axisSpan(qreal position, qreal size, qreal &low, qreal &high)
{
    low = high = position;
    if (size < 0)
        low += size;
    else
        high += size;
}

// QRectF::united with the same arithmetic, inline for the loops that unite
// many boxes.
inline QRectF unitedRect(const QRectF &a, const QRectF &b)
{
    if (a.width() == 0. && a.height() == 0.)
        return b;
    if (b.width() == 0. && b.height() == 0.)
        return a;
    qreal left, right, top, bottom, low, high;
    axisSpan(a.x(), a.width(), left, right);
    axisSpan(b.x(), b.width(), low, high);
    left = qMin(left, low);
    right = qMax(right, high);
    axisSpan(a.y(), a.height(), top, bottom);
    axisSpan(b.y(), b.height(), low, high);
    top = qMin(top, low);
    bottom = qMax(bottom, high);
    return QRectF(left, top, right - left, bottom - top);
}

// QRectF::intersected with the same arithmetic, inline for the pair tests.
inline QRectF intersectedRect(const QRectF &a, const QRectF &b)
{
    qreal l1, r1, l2, r2, t1, b1, t2, b2;
    axisSpan(a.x(), a.width(), l1, r1);
    if (l1 == r1)
        return QRectF();
    axisSpan(b.x(), b.width(), l2, r2);
    if (l2 == r2)
        return QRectF();
    if (l1 >= r2 || l2 >= r1)
        return QRectF();
    axisSpan(a.y(), a.height(), t1, b1);
    if (t1 == b1)
        return QRectF();
    axisSpan(b.y(), b.height(), t2, b2);
    if (t2 == b2)
        return QRectF();
    if (t1 >= b2 || t2 >= b1)
        return QRectF();
    const qreal left = qMax(l1, l2), top = qMax(t1, t2);
    return QRectF(left, top, qMin(r1, r2) - left, qMin(b1, b2) - top);
}

// One piece of an outline over the parameter range [0, 1]: a cubic Bézier
// (type 1) or a straight line (type 2). Bézier segments cache their
// adaptive flattening; the cache makes a segment unsafe for concurrent reads.
class PathSegment
{
public:
    enum Type { BezierType = 1, LineType = 2 };

    virtual ~PathSegment();

    virtual int type() const = 0;
    virtual void reverse() = 0;
    virtual void transform(const QTransform &t);
    virtual QPointF pointAt(double t) const = 0;
    virtual QPointF derivativeAt(double t) const = 0;
    virtual QPointF secondDerivativeAt(double t) const = 0;
    virtual QPointF startTangent() const = 0;
    virtual QPointF endTangent() const = 0;
    virtual PathSegment *clone() const = 0;
    virtual PathSegment *subSegment(double t0, double t1) const = 0;
    virtual QRectF boundingRect() const = 0;
    virtual void update(bool markDirty) = 0;
    virtual bool hasCachedPoints(double tolerance) const;
    virtual int flattenedPointCount(double tolerance, bool includeStart, int subdivisions) = 0;
    virtual QVector<QPointF> flattenedPoints(double tolerance, bool includeStart, int subdivisions) = 0;
    virtual QVector<std::pair<double, QPointF>> flattenedPointsWithParameters(double tolerance, bool includeStart,
                                                                            int subdivisions) const = 0;
    virtual QPolygonF controlPolygon() const = 0;
    virtual void addToPainterPath(QPainterPath &path) const;
    virtual bool isPoint() const;
    virtual bool equals(const PathSegment &other) const;
    virtual bool equalsReversed(const PathSegment &other) const;
    virtual bool hasEqualControlPoints(const PathSegment &other) const = 0;

    QPointF start() const { return startPoint; }
    QPointF end() const { return endPoint; }
    void setStart(const QPointF &p);
    void setEnd(const QPointF &p);

    // A parameter slightly outside [0, 1] is accepted when its point lies
    // within 0.025 of the corresponding end point.
    bool acceptsParameter(double t) const;
    // Cuts this segment at the records' parameters and appends the pieces to
    // target; returns whether a cut was made.
    bool splitAtParameters(std::vector<SegmentIntersection> records, bool useSecond, PathSection &target) const;

    bool cacheDirty = true;
    bool startsSubpath = false;
    bool splitFlag = false;
    QPointF startPoint;
    QPointF endPoint;
    QRectF controlBounds;
    QRectF grownControlBounds;
    QVector<QPointF> cachedPoints;
    double cachedTolerance = 0.2;

protected:
    PathSegment(const QPointF &start, const QPointF &end, bool startsSubpath);
    PathSegment(const PathSegment &other) = default;
    PathSegment &operator=(const PathSegment &other) = default;
    void setBounds(const QRectF &bounds);
};

// Real roots of a·t² + b·t + c (fuzzy zero coefficients degrade the degree).
std::vector<double> solveQuadratic(double a, double b, double c);
// Real roots of a·t³ + b·t² + c·t + d, ascending.
std::vector<double> solveCubic(double a, double b, double c, double d);

} // namespace BezierTools
