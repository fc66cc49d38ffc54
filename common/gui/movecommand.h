#pragma once

#include "common/svg/nodes/snode.h"

#include <QPointF>

#include <unordered_set>

// Moves nodes by an offset. This is the one-off form (not put on the undo
// stack) that the document uses to shift a page's content.
class MoveCommand {
public:
    static void execute(const std::unordered_set<SNode *> &nodes, const QPointF &offset)
    {
        for (SNode *node : nodes) {
            if (!node)
                continue;
            node->setOffset(node->getOffset() + offset);
            node->requestUpdate();
        }
    }
};
