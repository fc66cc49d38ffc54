/*
 * Relates comparison operators to each other and to the short texts under which queries store
 * them.
 */
#include "common/svg/query/nodequerybase.h"

#include <QDebug>
#include <QHash>

// True when b accepts exactly the values that a rejects. Less pairs with GreaterOrEqual, not with
// Greater, since both of those reject equal values. An a outside Equal to GreaterOrEqual is
// reported and gives false.
bool NodeQueryBase::operatorsAreOpposites(const Operator &a, const Operator &b)
{
    if (a < Equal || a > GreaterOrEqual) {
        qCritical() << "Cannot compare operators:" << int(a) << int(b);
        return false;
    }
    switch (a) {
    case Equal: return b == NotEqual;
    case NotEqual: return b == Equal;
    case Less: return b == GreaterOrEqual;
    case GreaterOrEqual: return b == Less;
    case LessOrEqual: return b == Greater;
    case Greater: return b == LessOrEqual;
    default: return false;
    }
}

QString NodeQueryBase::operatorToText(Operator op)
{
    switch (op) {
    case Equal: return QStringLiteral("eq");
    case NotEqual: return QStringLiteral("neq");
    case Less: return QStringLiteral("lt");
    case LessOrEqual: return QStringLiteral("lte");
    case Greater: return QStringLiteral("gt");
    case GreaterOrEqual: return QStringLiteral("gte");
    default: return QStringLiteral("invalid");
    }
}

NodeQueryBase::Operator NodeQueryBase::operatorFromText(const QString &text)
{
    // A missing operator attribute arrives as a null string and counts as Equal; a text not in the
    // table, "invalid" included, gives Invalid.
    static const QHash<QString, Operator> table = {
        {QStringLiteral("eq"), Equal}, {QStringLiteral("neq"), NotEqual}, {QStringLiteral("lt"), Less},
        {QStringLiteral("lte"), LessOrEqual}, {QStringLiteral("gt"), Greater},
        {QStringLiteral("gte"), GreaterOrEqual}, {QString(), Equal},
    };
    return table.value(text, Invalid);
}
