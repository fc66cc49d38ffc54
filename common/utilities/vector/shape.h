#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

// One connected filled region: an outline with holes.
class Shape
{
public:
    Shape() = default;
    Shape(QPolygonF outline, QList<QPolygonF> holes);

    void setOutline(QPolygonF polygon);
    // Merges other into this shape; false when they stay separate.
    bool merge(const Shape &other);

    QPolygonF outline;
    QList<QPolygonF> holes;
    QRectF boundingRect;
};
