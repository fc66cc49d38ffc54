/*
 * Decides whether a node's fill or stroke carries the query's colour; either one is enough.
 */
#include "common/svg/query/nodequeryattributecolor.h"

#include "common/svg/colorutil.h"
#include "common/svg/nodes/nodebasics.h"

#include <QDebug>

QString NodeQueryAttributeColor::defaultProcessName() const
{
    return ColorUtil::inst().friendlyColorName(colorValue);
}

bool NodeQueryAttributeColor::acceptsNode(const SNode *node, const std::shared_ptr<SvgDoc> &) const
{
    if (!node)
        return false;
    const QBrush brush = Nodes::getBrush(node, QBrush(Qt::NoBrush));
    const QPen pen = Nodes::getPen(node, QPen(Qt::NoPen));
    // A gradient brush has a plain colour as well, so gradients are ruled out explicitly.
    const bool fill = brush.color() == colorValue && !brush.gradient() && brush != QBrush(Qt::NoBrush);
    const bool stroke = pen.color() == colorValue && pen != QPen(Qt::NoPen);
    const bool matches = fill || stroke;
    switch (op) {
    case Equal: return matches;
    // Rejects a node if either paint matches: red fill with blue stroke fails NotEqual for red and
    // for blue.
    case NotEqual: return !matches;
    default:
        qCritical() << "Cannot use operator for NodeQueryAttributeColor:" << int(op);
        return false;
    }
}
