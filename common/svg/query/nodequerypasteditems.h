/*
 * Behaves as a hand selection in filtering and category; only its type name and default name
 * differ.
 */
#pragma once

#include "common/svg/query/nodequeryselection.h"

// Marks pasted nodes.
class NodeQueryPastedItems : public NodeQuerySelection {
    Q_DECLARE_TR_FUNCTIONS(NodeQueryPastedItems)
public:
    QString typeName() const override { return QStringLiteral("pasted"); }
    QString defaultProcessName() const override { return tr("Pasted Items"); }
};
