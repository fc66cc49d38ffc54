/*
 * Declares a group of shapes sharing a fill rule, built from a path, polygons or ready shapes.
 */
#pragma once

#include "common/utilities/vector/shape.h"

#include <QPainterPath>
#include <QTransform>
#include <QVector>

namespace BezierTools {
// A forward declaration is enough here, because the constructor takes the path by reference.
class Path;
}

// Shapes with one fill rule (0 odd-even, otherwise winding).
class SubPath
{
public:
    SubPath() = default;
    SubPath(const BezierTools::Path &path, const QTransform &transform);
    SubPath(const QVector<QPolygonF> &polygons, quint8 fillRule);
    SubPath(const QVector<Shape> &shapes, quint8 fillRule);

    QList<QPolygonF> polygons() const;
    QPainterPath toPainterPath() const;
    static QList<SubPath> separate(SubPath subPath);

    QVector<Shape> shapes;
    quint8 fillRule = 0;
    QVector<qint32> extraValues;
};
