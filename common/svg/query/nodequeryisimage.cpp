/*
 * Filters a selection by whether each node is an image, or is not one for NotEqual.
 */
#include "common/svg/query/nodequeryisimage.h"

#include "common/svg/nodes/nodebasics.h"

#include <QDebug>

bool NodeQueryIsImage::acceptsNode(const SNode *node) const
{
    switch (op) {
    case Equal: return Nodes::isImage(node);
    case NotEqual: return !Nodes::isImage(node);
    // Reported once per node tested, so a selection of three nodes logs three messages and yields
    // an empty result.
    default:
        qCritical() << "Cannot use operator for NodeQueryIsImage:" << int(op);
        return false;
    }
}

INodeQuery::NodeSet NodeQueryIsImage::doFilterSelection(const NodeSet &selection,
                                                        const std::shared_ptr<SvgDoc> &) const
{
    NodeSet result;
    for (SNode *node : selection)
        if (acceptsNode(node))
            result.insert(result.end(), node);
    return result;
}
