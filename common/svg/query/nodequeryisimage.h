/*
 * Tests each node by itself, without needing the document, and keeps those that suit the operator.
 * Its type name and operator make up the description that the serializers write.
 */
#pragma once

#include "common/svg/query/nodequerybase.h"

#include <QCoreApplication>

// Picks image nodes.
class NodeQueryIsImage : public NodeQueryBase {
    Q_DECLARE_TR_FUNCTIONS(NodeQueryIsImage)
public:
    // Only Equal and NotEqual have a meaning here; acceptsNode rejects nodes under any other
    // operator.
    explicit NodeQueryIsImage(Operator op = Equal) : NodeQueryBase(op) {}
    QString typeName() const override { return QStringLiteral("images"); }
    ProcessQueryCategories::Process_Query_Categories category() const override
    {
        return ProcessQueryCategories::Process_Query_Categories::QueryImagesOnly;
    }
    InfoNode info() const override { return {typeName(), {{QStringLiteral("operator"), operatorToText(op)}}, {}}; }
    NodeSet doFilterSelection(const NodeSet &selection, const std::shared_ptr<SvgDoc> &doc) const override;
    QString defaultProcessName() const override { return tr("Images"); }
    bool acceptsNode(const SNode *node) const;
};
