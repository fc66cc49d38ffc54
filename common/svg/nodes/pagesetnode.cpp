/*
 * Builds a page set whose clip flag follows the parent (enabled without one) and clones it with
 * its children.
 */
#include "common/svg/nodes/pagesetnode.h"

PageSetNode::PageSetNode(SNode *parent)
    : GroupNode(TypePageSet, parent, parent ? parent->isClipEnabled() : true)
{
}

SNode *PageSetNode::clone(SNode *newParent) const
{
    auto *copy = new PageSetNode(newParent);
    baseSNodeClone(copy, this);
    cloneChildrenInto(copy);
    return copy;
}
