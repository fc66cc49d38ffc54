#include "common/svg/graphics/tspannode.h"

TSpanNode::TSpanNode(const QString &text)
    : SNode(TypeTSpan, nullptr, false), text(text)
{
}

SNode *TSpanNode::clone(SNode *newParent) const
{
    auto *copy = new TSpanNode(text);
    baseSNodeClone(copy, this);
    copy->setParent(newParent);
    return copy;
}

QRectF TSpanNode::boundingRect(bool, const QTransform &) const { return QRectF(); }
bool TSpanNode::isEmpty() const { return false; }
void TSpanNode::paint(QPainter *, int, const QTransform &) {}
QPainterPath TSpanNode::shape() const { return QPainterPath(); }
