#include "common/svg/graphics/rectnode.h"

#include <QPainter>

RectNode::RectNode(const QRectF &rect, bool vectorCut, SNode *parent)
    : GraphicsNode(TypeRect, vectorCut, parent), rect(rect)
{
}

RectNode::RectNode(double x, double y, double width, double height, bool vectorCut, SNode *parent)
    : RectNode(QRectF(x, y, width, height), vectorCut, parent)
{
}

RectNode::RectNode(SNode *parent)
    : RectNode(QRectF(), false, parent)
{
}

SNode *RectNode::clone(SNode *newParent) const
{
    auto *copy = new RectNode(rect, vectorCut, newParent);
    baseSNodeClone(copy, this);
    copy->copyGraphicsState(this);
    return copy;
}

QRectF RectNode::boundingRect(bool asRead, const QTransform &t) const
{
    return styledRect(rect, asRead, t, false, QPainterPath());
}

bool RectNode::isEmpty() const
{
    return rect.isNull();
}

QPainterPath RectNode::shape() const
{
    QPainterPath p;
    p.addRect(rect);
    return p;
}

void RectNode::drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth)
{
    setupPainter(p, pen, brush, minimumWidth);
    p->drawRect(rect);
}
