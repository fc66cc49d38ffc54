#include "common/svg/graphics/textnode.h"

TextNode::TextNode(bool vectorCut, SNode *parent)
    : GraphicsNode(TypeText, vectorCut, parent)
{
}

SNode *TextNode::clone(SNode *newParent) const
{
    auto *copy = new TextNode(vectorCut, newParent);
    baseSNodeClone(copy, this);
    copy->copyGraphicsState(this);
    for (const SNode *child : children)
        child->clone(copy);
    return copy;
}

QRectF TextNode::boundingRect(bool asRead, const QTransform &t) const
{
    return styledRect(QRectF(), asRead, t, false, QPainterPath());
}

bool TextNode::isEmpty() const
{
    return false;
}

QPainterPath TextNode::shape() const
{
    return QPainterPath();
}

void TextNode::drawShape(QPainter *, const QPen &, const QBrush &, bool) {}
