#pragma once

#include "common/svg/nodes/groupnode.h"

// One page of a document; an ignored page is left out of printing.
class PageNode : public GroupNode {
public:
    PageNode(const bool &ignore, SNode *parent = nullptr);
    SNode *clone(SNode *parent) const override;
    void updateClipState() override;

    bool ignore = false;
};
