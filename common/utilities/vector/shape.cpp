/*
 * Joins shapes by union and refreshes the stored bounding box whenever setOutline replaces the
 * outline.
 */
#include "common/utilities/vector/shape.h"

#include "common/utilities/vector/qpolygontools.h"

Shape::Shape(QPolygonF o, QList<QPolygonF> h)
    : holes(std::move(h))
{
    setOutline(std::move(o));
}

void Shape::setOutline(QPolygonF polygon)
{
    outline = std::move(polygon);
    boundingRect = outline.boundingRect();
}

bool Shape::merge(const Shape &other)
{
    // A shape inside a hole is an island and stays separate, even when it touches the hole's edge.
    for (const QPolygonF &hole : holes)
        if (QPolygonTools::containsPolygon(hole, other.outline, false, true))
            return false;
    const auto result = QPolygonTools::merged(*this, other);
    if (result.first && !result.second.isEmpty()) {
        const Shape &m = result.second.first();
        setOutline(m.outline);
        holes = m.holes;
        return true;
    }
    return false;
}
