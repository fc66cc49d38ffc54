/*
 * Tests nodes by comparing their stroke width, as transformed into the scene, with a threshold.
 * acceptsNode measures the width and applies the operator, while category and defaultProcessName
 * label the query from that same operator. A visible fill or an image overrides the width: such a
 * node fails the equal and less tests and passes the not-equal and greater ones.
 */
#include "common/svg/query/nodequeryattributestrokewidth.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgservices.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

ProcessQueryCategories::Process_Query_Categories NodeQueryAttributeStrokeWidth::category() const
{
    return (op == Equal || op == Less || op == LessOrEqual) ? ProcessQueryCategories::Process_Query_Categories::QueryHairlinesOnly
                                                            : ProcessQueryCategories::Process_Query_Categories::QueryFillsOnly;
}

QString NodeQueryAttributeStrokeWidth::defaultProcessName() const
{
    // Relies on the declaration order of the operators: whatever lies from Equal through
    // LessOrEqual gets this name.
    if (op >= Equal && op <= LessOrEqual)
        return tr("Vector");
    if (op == Greater || op == GreaterOrEqual)
        return tr("Engrave");
    qCritical() << "Cannot use operator for NodeQueryAttributeStrokeWidth:" << int(op);
    return QString();
}

double NodeQueryAttributeStrokeWidth::strokeWidthThreshold() const
{
    // Without a threshold of its own the query asks for the hairline value on each call, so it is
    // not cached here.
    return hasThreshold ? threshold : SvgServices::hairlineThreshold();
}

bool NodeQueryAttributeStrokeWidth::acceptsNode(const SNode *node, const std::shared_ptr<SvgDoc> &doc) const
{
    if (!node)
        return false;
    const QTransform scene = Nodes::sceneTransform(node);
    const QTransform linear = scene * QTransform::fromTranslate(-scene.dx(), -scene.dy());
    QTransform t = linear;
    // The left factor applies first, so the document scale is divided out before the node's
    // transform.
    if (doc)
        t = QTransform::fromScale(1.0 / doc->scaleX(), 1.0 / doc->scaleY()) * linear;
    const QPen pen = Nodes::getPen(node, QPen(Qt::NoPen));
    const bool stroked = Nodes::penIsVisible(pen);
    const bool filled = Nodes::brushIsVisible(Nodes::getBrush(node, QBrush(Qt::NoBrush))) || Nodes::isImage(node);
    const double w = pen.widthF();
    const QPointF o = t.map(QPointF(0, 0));
    // Uneven scaling makes the width depend on direction, so it is measured along x, the diagonal
    // and y, and the smallest counts. With w = 2 and a transform of scale(4, 1) these are 8, about
    // 5.83 and 2, giving 2.
    const double a = PointComparison::distance(o, t.map(QPointF(w, 0)));
    const double b = PointComparison::distance(o, t.map(QPointF(w, w) / std::sqrt(2.0)));
    const double c = PointComparison::distance(o, t.map(QPointF(0, w)));
    const double width = std::min({a, b, c});
    const double limit = strokeWidthThreshold();
    switch (op) {
    case Equal: return stroked && MathUtil::fuzzyEqual(width, limit) && !filled;
    // The exact opposite of Equal, so a node with neither stroke nor fill passes here, though it
    // fails every other operator.
    case NotEqual: return filled || !stroked || !MathUtil::fuzzyEqual(width, limit);
    case Less: return stroked && MathUtil::fuzzyLess(width, limit) && !filled;
    case LessOrEqual: return stroked && MathUtil::fuzzyLessOrEqual(width, limit) && !filled;
    case Greater: return filled || (stroked && MathUtil::fuzzyGreater(width, limit));
    case GreaterOrEqual: return filled || (stroked && MathUtil::fuzzyGreaterOrEqual(width, limit));
    default:
        qCritical() << "Cannot use operator for NodeQueryAttributeStrokeWidth:" << int(op);
        return false;
    }
}
