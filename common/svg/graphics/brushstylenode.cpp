/*
 * Carries a brush through the node tree without drawing anything: bounds and shape are empty and
 * paint does nothing.
 */
#include "common/svg/graphics/brushstylenode.h"

BrushStyleNode::BrushStyleNode(SNode *parent)
    : BrushStyleNode(TypeBrushStyle, QBrush(), parent)
{
}

BrushStyleNode::BrushStyleNode(int type, const QBrush &brush, SNode *parent)
    : SNode(type, parent, true), brush(brush)
{
}

SNode *BrushStyleNode::clone(SNode *newParent) const
{
    auto *copy = new BrushStyleNode(newParent);
    copy->brush = brush;
    // baseSNodeClone gets only the SNode side, so the brush has to be copied here.
    baseSNodeClone(copy, this);
    return copy;
}

QRectF BrushStyleNode::boundingRect(bool, const QTransform &) const { return QRectF(); }
bool BrushStyleNode::isEmpty() const { return false; }
void BrushStyleNode::paint(QPainter *, int, const QTransform &) {}
QPainterPath BrushStyleNode::shape() const { return QPainterPath(); }
