/*
 * Provides the query that accepts its whole selection: the filter returns the set as it came,
 * leaving deleted nodes for matchingNodes to drop.
 */
#pragma once

#include "common/svg/query/nodequerybase.h"

#include <QCoreApplication>

// Picks every node.
class NodeQueryAll : public NodeQueryBase {
    Q_DECLARE_TR_FUNCTIONS(NodeQueryAll)
public:
    // The base needs an operator, but none of the methods here read it.
    NodeQueryAll() : NodeQueryBase(Equal) {}
    QString typeName() const override { return QStringLiteral("all"); }
    ProcessQueryCategories::Process_Query_Categories category() const override
    {
        return ProcessQueryCategories::Process_Query_Categories::QueryEverything;
    }
    InfoNode info() const override { return {typeName(), {}, {}}; }
    NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &) const override
    {
        return selection;
    }
    QString defaultProcessName() const override { return tr("Everything"); }
};
