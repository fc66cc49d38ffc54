#pragma once

#include <QPainterPath>

#include <initializer_list>

// A painter path through the points: a move-to, then line-tos.
inline QPainterPath polylinePath(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF &pt : pts) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    return p;
}
