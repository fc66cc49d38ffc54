/*
 * Forwards the work to the one wrapped query and supplies a fixed answer where there is none: no
 * category, no nodes, no name.
 */
#include "common/svg/query/nodequerycontainer.h"

#include <QDebug>

NodeQueryContainer::NodeQueryContainer(std::shared_ptr<INodeQuery> query)
    : inner(std::move(query))
{
    // Takes over the inner query of a container passed in, so a container around a container
    // around a union holds the union itself. The cast relies on the type name "container"
    // belonging to this class alone.
    while (inner && inner->typeName() == QLatin1String("container"))
        inner = static_cast<NodeQueryContainer *>(inner.get())->inner;
}

ProcessQueryCategories::Process_Query_Categories NodeQueryContainer::category() const
{
    return inner ? inner->category() : ProcessQueryCategories::Process_Query_Categories::QueryNone;
}

INodeQuery::InfoNode NodeQueryContainer::info() const
{
    InfoNode node{typeName(), {}, {}};
    if (inner)
        node.children.push_back(inner->info());
    return node;
}

void NodeQueryContainer::setCustomName(const QString &name)
{
    if (inner)
        inner->setCustomName(name);
}

INodeQuery::NodeSet NodeQueryContainer::doFilterSelection(const NodeSet &selection,
                                                          const std::shared_ptr<SvgDoc> &doc) const
{
    return inner ? inner->matchingNodes(selection, doc) : NodeSet();
}

QString NodeQueryContainer::defaultProcessName() const
{
    if (!inner) {
        qCritical() << "Cannot have null node query.";
        return QString();
    }
    return inner->displayName();
}
