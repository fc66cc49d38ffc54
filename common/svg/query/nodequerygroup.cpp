#include "common/svg/query/nodequerygroup.h"

INodeQuery::InfoNode NodeQueryGroup::info() const
{
    InfoNode node{typeName(), {{QStringLiteral("operator"), operatorToText(op)}}, {}};
    for (const auto &child : childQueries)
        if (child)
            node.children.push_back(child->info());
    return node;
}

QString NodeQueryGroup::defaultProcessName() const
{
    QString name;
    bool first = true;
    for (const auto &child : childQueries) {
        if (!child)
            continue;
        if (!first)
            name += separator();
        first = false;
        name += child->isGroup() ? QLatin1Char('(') + child->displayName() + QLatin1Char(')') : child->displayName();
    }
    return name;
}
