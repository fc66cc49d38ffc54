/*
 * Strips deleted nodes from what a query's own filter returns, and chooses between a query's
 * custom and default name.
 */
#include "common/svg/query/inodequery.h"

#include "common/svg/nodes/snode.h"

INodeQuery::NodeSet INodeQuery::matchingNodes(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const
{
    NodeSet result = doFilterSelection(selection, doc);
    for (auto it = result.begin(); it != result.end();) {
        // Null entries stay in the result, because only a real node can be asked whether it is
        // deleted.
        if (*it && (*it)->isDeleted())
            it = result.erase(it);
        else
            ++it;
    }
    return result;
}

QString INodeQuery::displayName() const
{
    const QString defaultName = defaultProcessName().trimmed();
    const QString custom = customName().trimmed();
    if (custom.isEmpty() || custom == defaultName)
        return defaultProcessName();
    return custom;
}
