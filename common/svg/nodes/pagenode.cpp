/*
 * Copies a page with or without its children and works out whether its clip counts as active.
 */
#include "common/svg/nodes/pagenode.h"

#include <QSizeF>

PageNode::PageNode(const bool &ignore, SNode *parent)
    : GroupNode(TypePage, parent, parent ? parent->isClipEnabled() : true), ignore(ignore)
{
}

SNode *PageNode::clone(SNode *newParent) const
{
    auto *copy = new PageNode(ignore, newParent);
    baseSNodeClone(copy, this);
    copy->ignore = ignore;
    cloneChildrenInto(copy);
    return copy;
}

SNode *PageNode::cloneWithoutContent(SNode *newParent) const
{
    auto *copy = new PageNode(ignore, newParent);
    baseSNodeClone(copy, this);
    copy->ignore = ignore;
    return copy;
}

void PageNode::updateClipState()
{
    // A disabled or missing clip gives an empty path, whose rectangle measures 0 by 0, so the clip
    // is inactive.
    const QRectF r = effectiveClipPath(false).controlPointRect();
    clipActive = r.size() != QSizeF(0, 0);
}
