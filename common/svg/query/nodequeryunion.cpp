#include "common/svg/query/nodequeryunion.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

INodeQuery::NodeSet NodeQueryUnion::doFilterSelection(const NodeSet &selection,
                                                      const std::shared_ptr<SvgDoc> &doc) const
{
    NodeSet united;
    for (const auto &child : childQueries)
        if (child) {
            const NodeSet part = child->matchingNodes(selection, doc);
            united.insert(part.begin(), part.end());
        }
    switch (op) {
    case Equal:
        return united;
    case NotEqual: {
        NodeSet result;
        std::set_difference(selection.begin(), selection.end(), united.begin(), united.end(),
                            std::inserter(result, result.end()));
        return result;
    }
    default:
        qCritical() << "Cannot use operator for NodeQueryUnion:" << int(op);
        return {};
    }
}
