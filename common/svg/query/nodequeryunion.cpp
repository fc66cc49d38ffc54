/*
 * Gives every child the full selection, merges their matches so that shared nodes count once, and
 * lets the group's operator keep or invert the result.
 */
#include "common/svg/query/nodequeryunion.h"

INodeQuery::NodeSet NodeQueryUnion::doFilterSelection(const NodeSet &selection,
                                                      const std::shared_ptr<SvgDoc> &doc) const
{
    NodeSet united;
    for (const auto &child : childQueries)
        if (child) {
            const NodeSet part = child->matchingNodes(selection, doc);
            united.insert(part.begin(), part.end());
        }
    return byOperator(selection, std::move(united), "NodeQueryUnion");
}
