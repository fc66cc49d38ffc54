/*
 * Implements a straight path segment, whose bounds and flattened points follow directly from its
 * two ends. The constructors set the bounds through update, and the flattening functions ignore
 * tolerance and subdivisions, since the ends already describe the line exactly.
 */
#include "common/utilities/vector/line.h"

#include <algorithm>

namespace BezierTools {

Line::Line(const QPointF &start, const QPointF &end, bool startsSubpath)
    : PathSegment(start, end, startsSubpath)
{
    update(true);
}

Line::Line(const QLineF &line, bool startsSubpath)
    : Line(line.p1(), line.p2(), startsSubpath)
{
}

void Line::reverse()
{
    // The box around the ends is the same in both directions, so the bounds stay and only the
    // cache flag is set.
    std::swap(startPoint, endPoint);
    cacheDirty = true;
}

PathSegment *Line::subSegment(double t0, double t1) const
{
    return new Line(pointAt(t0), pointAt(t1), false);
}

void Line::update(bool markDirty)
{
    setBounds(QRectF(QPointF(std::min(startPoint.x(), endPoint.x()), std::min(startPoint.y(), endPoint.y())),
                     QPointF(std::max(startPoint.x(), endPoint.x()), std::max(startPoint.y(), endPoint.y()))));
    if (markDirty)
        cacheDirty = true;
}

int Line::flattenedPointCount(double, bool includeStart, int)
{
    return 1 + (includeStart ? 1 : 0);
}

QVector<QPointF> Line::flattenedPoints(double, bool includeStart, int)
{
    // A line without length adds no end point, so that flattening segments in a row does not
    // repeat a point.
    if (isPoint())
        return includeStart ? QVector<QPointF>{startPoint} : QVector<QPointF>{};
    return includeStart ? QVector<QPointF>{startPoint, endPoint} : QVector<QPointF>{endPoint};
}

QVector<std::pair<double, QPointF>> Line::flattenedPointsWithParameters(double, bool includeStart, int) const
{
    QVector<std::pair<double, QPointF>> out;
    if (isPoint()) {
        if (includeStart)
            out.append({0.0, startPoint});
        return out;
    }
    if (includeStart)
        out.append({0.0, startPoint});
    out.append({1.0, endPoint});
    return out;
}

void Line::addToPainterPath(QPainterPath &path) const
{
    PathSegment::addToPainterPath(path);
    path.lineTo(endPoint);
}

} // namespace BezierTools
