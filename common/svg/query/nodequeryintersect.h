/*
 * Combines children by narrowing, shows them joined with a comma, and replaces the group's fixed
 * category with one worked out from the children in simple cases.
 */
#pragma once

#include "common/svg/query/nodequerygroup.h"

// Nodes accepted by every child query.
class NodeQueryIntersect : public NodeQueryGroup {
public:
    using NodeQueryGroup::NodeQueryGroup;
    QString typeName() const override { return QStringLiteral("intersection"); }
    QString separator() const override { return QStringLiteral(","); }
    ProcessQueryCategories::Process_Query_Categories category() const override;
    NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const override;
};
