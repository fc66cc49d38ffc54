/*
 * Builds the description and default name of a group from its children, skipping null ones, and
 * applies the group's operator to the nodes its subclasses have matched.
 */
#include "common/svg/query/nodequerygroup.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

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
        // A flag rather than an index decides on the separator, so a null first child leaves no
        // leading one. In an intersection, A and a union shown as "B / C" give "A,(B / C)".
        if (!first)
            name += separator();
        first = false;
        name += child->isGroup() ? QLatin1Char('(') + child->displayName() + QLatin1Char(')') : child->displayName();
    }
    return name;
}

INodeQuery::NodeSet NodeQueryGroup::byOperator(const NodeSet &selection, NodeSet matched, const char *className) const
{
    switch (op) {
    case Equal:
        return matched;
    case NotEqual: {
        NodeSet result;
        // Both ranges must be sorted in the same order. Selection {a, b, c} with {b} matched
        // leaves {a, c}.
        std::set_difference(selection.begin(), selection.end(), matched.begin(), matched.end(),
                            std::inserter(result, result.end()));
        return result;
    }
    default:
        qCritical().noquote() << QStringLiteral("Cannot use operator for %1:").arg(QLatin1String(className))
                              << int(op);
        return {};
    }
}
