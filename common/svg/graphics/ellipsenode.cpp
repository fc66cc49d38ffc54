/*
 * Keeps an ellipse as its bounding rectangle plus two angles and draws it whole or as a pie
 * sector, while its bounds and outline are those of the full ellipse whatever the angles are.
 */
#include "common/svg/graphics/ellipsenode.h"

#include <QPainter>

#include <cstdlib>

EllipseNode::EllipseNode(const QRectF &rect, bool vectorCut, SNode *parent)
    : GraphicsNode(TypeEllipse, vectorCut, parent), rect(rect)
{
}

EllipseNode::EllipseNode(double x, double y, double width, double height, bool vectorCut, SNode *parent)
    : EllipseNode(QRectF(x, y, width, height), vectorCut, parent)
{
}

EllipseNode::EllipseNode(bool vectorCut)
    : EllipseNode(QRectF(), vectorCut, nullptr)
{
}

SNode *EllipseNode::clone(SNode *newParent) const
{
    auto *copy = new EllipseNode(rect, vectorCut, newParent);
    baseSNodeClone(copy, this);
    // The constructor takes no angles, so a clone would be a full ellipse without these two lines.
    copy->startAngle = startAngle;
    copy->spanAngle = spanAngle;
    copy->copyGraphicsState(this);
    return copy;
}

QRectF EllipseNode::boundingRect(bool asRead, const QTransform &t) const
{
    return styledRect(shape().boundingRect(), asRead, t, false, QPainterPath());
}

bool EllipseNode::isEmpty() const
{
    // True only when width and height are both 0: a 10 x 0 rectangle is not empty.
    return rect.isNull();
}

QPainterPath EllipseNode::shape() const
{
    QPainterPath p;
    p.addEllipse(rect);
    return p;
}

void EllipseNode::drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth)
{
    setupPainter(p, pen, brush, minimumWidth);
    // Full turns, such as 5760, -5760 or 11520, are drawn as a closed outline without the radius
    // lines of a pie. 0 also divides evenly and is ruled out first; 1440 draws a quarter.
    if (spanAngle != 0 && std::abs(spanAngle) % 5760 == 0)
        p->drawEllipse(rect);
    else
        p->drawPie(rect, startAngle, spanAngle);
}
