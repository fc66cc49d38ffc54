#include "common/svg/nodes/groupnode.h"

GroupNode::GroupNode(SNode *parent, bool clipEnabled)
    : SNode(TypeGroup, parent, clipEnabled)
{
}

GroupNode::GroupNode(int type, SNode *parent, bool clipEnabled)
    : SNode(type, parent, clipEnabled)
{
}

SNode *GroupNode::clone(SNode *newParent) const
{
    auto *copy = new GroupNode(newParent, clipEnabled);
    baseSNodeClone(copy, this);
    cloneChildrenInto(copy);
    return copy;
}

void GroupNode::cloneChildrenInto(SNode *target) const
{
    for (const SNode *child : children)
        child->clone(target);
    target->sortChildren();
}

QRectF GroupNode::boundingRect(bool, const QTransform &t) const
{
    return t.mapRect((clipPath ? *clipPath : QPainterPath()).boundingRect());
}

bool GroupNode::isEmpty() const
{
    return children.empty();
}

void GroupNode::paint(QPainter *, int, const QTransform &) {}

QPainterPath GroupNode::shape() const
{
    return QPainterPath();
}

void GroupNode::updateClipState()
{
    clipActive = clipEnabled && clipPath != nullptr;
}
