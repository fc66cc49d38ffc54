/*
 * Gives concrete queries a stored operator and custom name, and answers by default that they are
 * neither a group nor a selection.
 */
#pragma once

#include "common/svg/query/inodequery.h"

// Common state of the concrete queries: the operator and the custom name.
class NodeQueryBase : public INodeQuery {
public:
    // The range check in operatorsAreOpposites needs Equal to stay the lowest valid value and
    // GreaterOrEqual the highest.
    enum Operator { Invalid = 0, Equal = 1, NotEqual = 2, Less = 3, LessOrEqual = 4, Greater = 5,
                    GreaterOrEqual = 6 };

    explicit NodeQueryBase(Operator op = Equal) : op(op) {}

    QString customName() const override { return name; }
    void setCustomName(const QString &n) override { name = n; }
    bool isGroup() const override { return false; }
    bool isSelectionQuery() const override { return false; }

    Operator queryOperator() const { return op; }
    static bool operatorsAreOpposites(const Operator &a, const Operator &b);
    static QString operatorToText(Operator op);
    static Operator operatorFromText(const QString &text);

protected:
    Operator op;
    QString name;
};
