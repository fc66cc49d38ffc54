/*
 * Binds a colour and an operator into an attribute query; the comparison is exact and includes
 * alpha, so half-transparent red does not match opaque red.
 */
#pragma once

#include "common/svg/query/nodequeryattribute.h"

#include <QColor>

// Picks nodes whose fill or stroke has exactly the given colour.
class NodeQueryAttributeColor : public NodeQueryAttribute {
public:
    NodeQueryAttributeColor(const QColor &color, Operator op) : NodeQueryAttribute(op), colorValue(color) {}
    ProcessQueryCategories::Process_Query_Categories category() const override
    {
        return ProcessQueryCategories::Process_Query_Categories::QueryColorOnly;
    }
    QString defaultProcessName() const override;
    bool acceptsNode(const SNode *node, const std::shared_ptr<SvgDoc> &doc) const override;
    QString attributeName() const override { return QStringLiteral("color"); }
    // The alpha comes first in this form: opaque red gives #ffff0000, so transparency is kept in
    // the description.
    QString valueText() const override { return colorValue.name(QColor::HexArgb); }
    QColor color() const { return colorValue; }

private:
    QColor colorValue;
};
