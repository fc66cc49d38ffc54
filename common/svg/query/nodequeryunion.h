/*
 * Combines children by merging their matches, shows them joined with a slash, and keeps the
 * group's QueryComplex category.
 */
#pragma once

#include "common/svg/query/nodequerygroup.h"

// Nodes accepted by any child query.
class NodeQueryUnion : public NodeQueryGroup {
public:
    using NodeQueryGroup::NodeQueryGroup;
    QString typeName() const override { return QStringLiteral("union"); }
    QString separator() const override { return QStringLiteral(" / "); }
    NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const override;
};
