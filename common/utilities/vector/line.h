/*
 * Describes a line as a path segment whose position is linear in t and whose derivatives do not
 * depend on t. The bounds sit in controlBounds, which update recomputes from the ends; clone and
 * subSegment return new objects that the caller owns.
 */
#pragma once

#include "common/utilities/vector/pathsegment.h"

#include <QLineF>

namespace BezierTools {

class Line : public PathSegment
{
public:
    Line(const QPointF &start, const QPointF &end, bool startsSubpath = false);
    Line(const QLineF &line, bool startsSubpath = false);
    Line(const Line &other) = default;
    Line &operator=(const Line &other) = default;

    int type() const override { return LineType; }
    void reverse() override;
    // From (0, 0) to (8, 4), t = 0.25 gives (2, 1). t is not clamped, so values outside 0 to 1
    // extend the line.
    QPointF pointAt(double t) const override { return startPoint + (endPoint - startPoint) * t; }
    QPointF derivativeAt(double) const override { return endPoint - startPoint; }
    QPointF secondDerivativeAt(double) const override { return QPointF(0, 0); }
    // Not of unit length, and zero when the ends coincide.
    QPointF startTangent() const override { return endPoint - startPoint; }
    QPointF endTangent() const override { return endPoint - startPoint; }
    PathSegment *clone() const override { return new Line(*this); }
    PathSegment *subSegment(double t0, double t1) const override;
    // A line never leaves the box of its ends, so the control bounds are exact.
    QRectF boundingRect() const override { return controlBounds; }
    void update(bool markDirty) override;
    bool hasCachedPoints(double) const override { return false; }
    int flattenedPointCount(double tolerance, bool includeStart, int subdivisions) override;
    QVector<QPointF> flattenedPoints(double tolerance, bool includeStart, int subdivisions) override;
    QVector<std::pair<double, QPointF>> flattenedPointsWithParameters(double tolerance, bool includeStart,
                                                                    int subdivisions) const override;
    QPolygonF controlPolygon() const override { return QPolygonF(QVector<QPointF>{startPoint, endPoint}); }
    void addToPainterPath(QPainterPath &path) const override;
    bool hasEqualControlPoints(const PathSegment &) const override { return true; }
};

} // namespace BezierTools
