#pragma once

#include "common/svg/nodes/groupnode.h"

// One page of a document; an ignored page is left out of printing.
class PageNode : public GroupNode {
public:
    PageNode(const bool &ignore, SNode *parent = nullptr);
    SNode *clone(SNode *parent) const override;
    // A copy of the page itself (its clip, placement and flags) without
    // anything on it.
    SNode *cloneWithoutContent(SNode *parent) const;
    void updateClipState() override;

    bool ignore = false;
};
