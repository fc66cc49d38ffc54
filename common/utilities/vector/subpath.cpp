/*
 * Turns paths or polygons into shapes under one fill rule, and back into flat polygon lists or a
 * painter path.
 */
#include "common/utilities/vector/subpath.h"

#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpolygontools.h"

SubPath::SubPath(const BezierTools::Path &path, const QTransform &transform)
{
    const BezierTools::Path moved = BezierTools::transformedPath(path, transform);
    // Flattening follows the transform, so the 0.2 acts on the transformed coordinates.
    const QList<QPolygonF> polys = QPolygonTools::closedPolygons(BezierTools::toPolygons(moved, 0.2));
    shapes.reserve(polys.size());
    // Each polygon becomes a shape without holes; which areas are empty is left to the fill rule.
    for (const QPolygonF &p : polys)
        shapes.append(Shape(p, {}));
    fillRule = path.windingFill ? 1 : 0;
}

SubPath::SubPath(const QVector<QPolygonF> &polys, quint8 rule)
    : fillRule(rule)
{
    shapes.reserve(polys.size());
    for (const QPolygonF &p : polys)
        shapes.append(Shape(p, {}));
}

SubPath::SubPath(const QVector<Shape> &s, quint8 rule)
    : shapes(s)
    , fillRule(rule)
{
}

QList<QPolygonF> SubPath::polygons() const
{
    QList<QPolygonF> out;
    for (const Shape &s : shapes) {
        // Each outline is followed directly by its own holes, and toPainterPath keeps that order.
        out.append(s.outline);
        out.append(s.holes);
    }
    return out;
}

QPainterPath SubPath::toPainterPath() const
{
    QPainterPath path;
    for (const QPolygonF &p : polygons())
        path.addPolygon(p);
    return path;
}

QList<SubPath> SubPath::separate(SubPath subPath)
{
    QList<SubPath> out;
    for (const Shape &s : subPath.shapes)
        out.append(SubPath(QVector<Shape>{s}, subPath.fillRule));
    return out;
}
