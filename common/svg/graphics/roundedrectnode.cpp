#include "common/svg/graphics/roundedrectnode.h"

#include <QPainter>

RoundedRectNode::RoundedRectNode(const QRectF &rect, double rx, double ry, bool vectorCut, SNode *parent)
    : RectNode(rect, vectorCut, parent), rx(rx), ry(ry)
{
    type = TypeRoundedRect;
}

RoundedRectNode::RoundedRectNode(SNode *parent)
    : RoundedRectNode(QRectF(), 0.0, 0.0, false, parent)
{
}

SNode *RoundedRectNode::clone(SNode *newParent) const
{
    auto *copy = new RoundedRectNode(rect, rx, ry, vectorCut, newParent);
    baseSNodeClone(copy, this);
    copy->copyGraphicsState(this);
    return copy;
}

QPainterPath RoundedRectNode::shape() const
{
    QPainterPath p;
    p.addRoundedRect(rect, rx, ry, Qt::AbsoluteSize);
    return p;
}

void RoundedRectNode::drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth)
{
    setupPainter(p, pen, brush, minimumWidth);
    p->drawRoundedRect(rect, rx, ry, Qt::AbsoluteSize);
}
