/*
 * Builds and copies a paint node; clone() sets stopsSet separately because the constructor does
 * not take it.
 */
#include "common/svg/graphics/fillstylenode.h"

FillStyleNode::FillStyleNode(const QBrush &brush, const QTransform &transform, SNode *parent)
    : BrushStyleNode(TypeFillStyle, brush, parent), paintTransform(transform)
{
}

SNode *FillStyleNode::clone(SNode *newParent) const
{
    auto *copy = new FillStyleNode(brush, paintTransform, newParent);
    copy->stopsSet = stopsSet;
    baseSNodeClone(copy, this);
    return copy;
}
