/*
 * Leaves subclasses only the test and the texts describing it, while the loop over the selection
 * is shared.
 */
#pragma once

#include "common/svg/query/nodequerybase.h"

// A query that tests one attribute of each node.
class NodeQueryAttribute : public NodeQueryBase {
public:
    using NodeQueryBase::NodeQueryBase;
    QString typeName() const override { return QStringLiteral("attribute"); }
    InfoNode info() const override;
    NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const override;

    // Must cope with a null node, since the filter passes set members on unchecked.
    virtual bool acceptsNode(const SNode *node, const std::shared_ptr<SvgDoc> &doc) const = 0;
    virtual QString attributeName() const = 0;
    virtual QString valueText() const = 0;
};
