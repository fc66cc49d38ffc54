/*
 * Chooses nodes by comparing their stroke width with a threshold, either given at construction or,
 * without one, left to strokeWidthThreshold().
 */
#pragma once

#include "common/svg/query/nodequeryattribute.h"

#include <QCoreApplication>

// Picks hairlines or fills by the effective stroke width of each node.
class NodeQueryAttributeStrokeWidth : public NodeQueryAttribute {
    Q_DECLARE_TR_FUNCTIONS(NodeQueryAttributeStrokeWidth)
public:
    explicit NodeQueryAttributeStrokeWidth(Operator op) : NodeQueryAttribute(op) {}
    NodeQueryAttributeStrokeWidth(double threshold, Operator op)
        : NodeQueryAttribute(op), hasThreshold(true), threshold(threshold)
    {
    }
    ProcessQueryCategories::Process_Query_Categories category() const override;
    QString defaultProcessName() const override;
    bool acceptsNode(const SNode *node, const std::shared_ptr<SvgDoc> &doc) const override;
    QString attributeName() const override { return QStringLiteral("strokeWidth"); }
    // Six significant digits, so 0.1 gives "0.1" and 1234567 gives "1.23457e+06"; the text follows
    // strokeWidthThreshold(), not the raw field.
    QString valueText() const override { return QString::number(strokeWidthThreshold(), 'g', 6); }
    double strokeWidthThreshold() const;

private:
    // Tells a threshold of 0.0 that was passed in from none having been passed.
    bool hasThreshold = false;
    double threshold = 0.0;
};
