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
    // A copy joins its new parent by the stacking value it is made with (0),
    // and takes the original's value only then: copies of children stacked
    // alike above 0 (pasted together) would each go below the ones before,
    // and a saved copy of the drawing (what a print sends) would stack them
    // the other way round from the editor. They keep the originals' order.
    std::vector<SNode *> copies;
    copies.reserve(children.size());
    for (const SNode *child : children)
        if (SNode *copy = child->clone(target))
            copies.push_back(copy);
    target->orderChildren(copies);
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
