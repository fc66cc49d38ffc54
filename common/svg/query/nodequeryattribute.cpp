/*
 * Describes an attribute query by name, operator and value, and filters by asking acceptsNode
 * about each node.
 */
#include "common/svg/query/nodequeryattribute.h"

INodeQuery::InfoNode NodeQueryAttribute::info() const
{
    return {typeName(),
            {{QStringLiteral("name"), attributeName()},
             {QStringLiteral("operator"), operatorToText(op)},
             {QStringLiteral("value"), valueText()}},
            {}};
}

INodeQuery::NodeSet NodeQueryAttribute::doFilterSelection(const NodeSet &selection,
                                                          const std::shared_ptr<SvgDoc> &doc) const
{
    NodeSet result;
    // The set is walked in its own order, so every accepted node belongs at the end and the hint
    // saves a search.
    for (SNode *node : selection)
        if (acceptsNode(node, doc))
            result.insert(result.end(), node);
    return result;
}
