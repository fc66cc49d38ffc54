/*
 * Models one cubic Bézier piece of a path, adding two control points to the start and end that
 * come from PathSegment. Callers reach the curve through the PathSegment interface to evaluate,
 * transform, flatten or cut it. The free functions below return cut pieces as new curves and take
 * their input by const reference.
 */
#pragma once

#include "common/utilities/vector/pathsegment.h"

#include <functional>

namespace BezierTools {

class Bezier : public PathSegment
{
public:
    Bezier(const QPointF &start, const QPointF &control1, const QPointF &control2, const QPointF &end,
           bool startsSubpath = false);
    Bezier(const Bezier &other) = default;
    Bezier &operator=(const Bezier &other) = default;

    int type() const override { return BezierType; }
    void reverse() override;
    void transform(const QTransform &t) override;
    QPointF pointAt(double t) const override;
    QPointF derivativeAt(double t) const override;
    QPointF secondDerivativeAt(double t) const override;
    // The tangents are plain differences, not unit vectors; they are zero when the control point
    // coincides with its end point.
    QPointF startTangent() const override { return control1Point - startPoint; }
    QPointF endTangent() const override { return endPoint - control2Point; }
    // The copy is allocated with new and returned as a raw pointer, so the caller has to take
    // ownership.
    PathSegment *clone() const override { return new Bezier(*this); }
    PathSegment *subSegment(double t0, double t1) const override;
    QRectF boundingRect() const override;
    void update(bool markDirty) override;
    int flattenedPointCount(double tolerance, bool includeStart, int subdivisions) override;
    QVector<QPointF> flattenedPoints(double tolerance, bool includeStart, int subdivisions) override;
    QVector<std::pair<double, QPointF>> flattenedPointsWithParameters(double tolerance, bool includeStart,
                                                                    int subdivisions) const override;
    QPolygonF controlPolygon() const override;
    void addToPainterPath(QPainterPath &path) const override;
    bool isPoint() const override;
    bool hasEqualControlPoints(const PathSegment &other) const override;

    QPointF control1() const { return control1Point; }
    QPointF control2() const { return control2Point; }
    void setControl1(const QPointF &p);
    void setControl2(const QPointF &p);
    std::vector<double> extremaParameters(bool includeEnds) const;

    // Adaptive flattening driver: calls append(t, point) for every output point.
    void flattenWith(double tolerance, bool includeStart, int subdivisions,
                     const std::function<void(double, const QPointF &)> &append, int reserveHint = 0) const;

    QPointF control1Point;
    QPointF control2Point;
};

// The returned piece runs over its own 0 to 1. Callers map a parameter u of the first piece back
// as t * u, and v of the second as t + (1 - t) * v.
Bezier splitBezier(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, double t,
                   bool firstHalf);
Bezier splitBezier(const Bezier &segment, double t, bool firstHalf);
Bezier bezierPiece(const Bezier &segment, double t0, double t1);

} // namespace BezierTools
