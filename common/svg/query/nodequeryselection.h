/*
 * Acts as a marker without nodes of its own: callers recognize it through isSelectionQuery() and
 * must take the nodes from elsewhere, because filtering yields nothing.
 */
#pragma once

#include "common/svg/query/nodequerybase.h"

#include <QCoreApplication>

// Marks nodes picked by hand; the nodes live in the process's page sets.
class NodeQuerySelection : public NodeQueryBase {
    Q_DECLARE_TR_FUNCTIONS(NodeQuerySelection)
public:
    NodeQuerySelection() : NodeQueryBase(Equal) {}
    QString typeName() const override { return QStringLiteral("selection"); }
    bool isSelectionQuery() const override { return true; }
    ProcessQueryCategories::Process_Query_Categories category() const override
    {
        return ProcessQueryCategories::Process_Query_Categories::QuerySelectionOrPasted;
    }
    // The operator is fixed to Equal by the constructor, so there is no attribute to describe.
    InfoNode info() const override { return {typeName(), {}, {}}; }
    NodeSet doFilterSelection(const NodeSet &, const std::shared_ptr<SvgDoc> &) const override { return {}; }
    QString defaultProcessName() const override { return tr("Selection"); }
};
