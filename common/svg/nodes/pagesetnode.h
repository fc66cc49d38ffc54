#pragma once

#include "common/svg/nodes/groupnode.h"

// Holds the pages of a document.
class PageSetNode : public GroupNode {
public:
    explicit PageSetNode(SNode *parent = nullptr);
    SNode *clone(SNode *parent) const override;
};
