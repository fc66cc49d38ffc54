/*
 * Copies a definitions node with its children, then points the copy's id map at the copied
 * children.
 */
#include "common/svg/nodes/defsnode.h"

#include <unordered_map>

DefsNode::DefsNode(SNode *parent)
    : GroupNode(TypeDefs, parent, true)
{
}

SNode *DefsNode::clone(SNode *newParent) const
{
    auto *copy = new DefsNode(newParent);
    baseSNodeClone(copy, this);
    std::unordered_map<const SNode *, SNode *> clones;
    for (const SNode *child : children)
        clones[child] = child->clone(copy);
    // Keys are taken from each node's present id; an entry whose node is not a direct child is
    // dropped.
    for (auto it = idMap.cbegin(); it != idMap.cend(); ++it) {
        auto found = clones.find(it.value());
        if (found != clones.end())
            copy->idMap[it.value()->getId()] = found->second;
    }
    copy->sortChildren();
    return copy;
}
