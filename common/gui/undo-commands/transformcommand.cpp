#include "common/gui/undo-commands/transformcommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

TransformCommand::TransformCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                                   const QTransform &transform, const QPointF &delta, bool constrainToAxis,
                                   double rotationDelta, std::shared_ptr<GraphicsDisplayInfo> displayInfo,
                                   bool restoreCenter)
    : TransformCommand(id, QCoreApplication::translate("TransformCommand", "Transform Item"), nodes, transform, delta,
                       constrainToAxis, rotationDelta, std::move(displayInfo), restoreCenter)
{
}

TransformCommand::TransformCommand(const ZUndo::CommandId &id, const QString &text,
                                   const std::unordered_set<SNode *> &nodeSet, const QTransform &t,
                                   const QPointF &d, bool constrain, double rotationDelta,
                                   std::shared_ptr<GraphicsDisplayInfo> info, bool restore)
    : ZUndo::Command(id, text), nodes(nodeSet)
{
    nodes.erase(nullptr);
    double a = 0.0;
    if (info) {
        a = info->selectionAngle();
        itemBounds = info->itemBounds();
        selectionCenter = info->selectionCenter();
    }
    selectionRect = SvgDoc::childrenBoundingRect(nodes, a);
    oldSelectionAngle = a;
    newSelectionAngle = info ? a + rotationDelta : 0.0;
    restoreCenter = restore;
    displayInfo = std::move(info);
    delta = d;
    constrainToAxis = constrain;
    transform = t;
    if (nodes.empty()) {
        setObsolete(true);
        return;
    }
    for (SNode *node : nodes) {
        oldOffsets[node] = newOffsets[node] = node->getOffset();
        oldTransforms[node] = newTransforms[node] = node->getTransform();
        oldRotations[node] = newRotations[node] = node->getRotation();
    }
    updateTransforms(transform);
    updateRotations(rotationDelta);
    if (posMapsMatch() && transformMapsMatch() && rotationMapsMatch())
        setObsolete(true);
}

QPointF TransformCommand::boundsCorrection(const QTransform &t) const
{
    if (itemBounds.isNull() || selectionRect.isNull())
        return QPointF();
    QPolygonF corners = MathUtil::rotationAround(selectionRect.center(), oldSelectionAngle).map(QPolygonF(selectionRect));
    corners.translate(delta);
    const QRectF r = t.map(corners).boundingRect().normalized();
    double dx = 0, dy = 0;
    if (r.left() < itemBounds.left())
        dx = itemBounds.left() - r.left();
    else if (r.right() > itemBounds.right())
        dx = itemBounds.right() - r.right();
    if (r.top() < itemBounds.top())
        dy = itemBounds.top() - r.top();
    else if (r.bottom() > itemBounds.bottom())
        dy = itemBounds.bottom() - r.bottom();
    return QPointF(dx, dy);
}

void TransformCommand::updateTransforms(const QTransform &t)
{
    transform = t;
    const QPointF c = displayInfo ? boundsCorrection(t) : QPointF();
    QPointF move = c + delta;
    if (constrainToAxis) {
        if (std::abs(move.x()) > std::abs(move.y()))
            move.setY(0);
        else
            move.setX(0);
    }
    for (auto it = oldTransforms.cbegin(); it != oldTransforms.cend(); ++it) {
        const QPointF o = oldOffsets.value(it.key());
        newTransforms[it.key()] = it.value() * QTransform::fromTranslate(o.x(), o.y()) * t
                                  * QTransform::fromTranslate(-o.x(), -o.y())
                                  * QTransform::fromTranslate(move.x(), move.y());
    }
}

void TransformCommand::updateRotations(double r)
{
    for (auto it = oldRotations.cbegin(); it != oldRotations.cend(); ++it)
        newRotations[it.key()] = it.value() + r;
    newSelectionAngle = oldSelectionAngle + r;
}

bool TransformCommand::posMapsMatch() const
{
    for (auto it = oldOffsets.cbegin(); it != oldOffsets.cend(); ++it) {
        if (!newOffsets.contains(it.key())) {
            qCritical() << "Position maps don't match in transform command.";
            return false;
        }
        const QPointF n = newOffsets.value(it.key());
        if (!MathUtil::fuzzyEqual(it.value().x(), n.x()) || !MathUtil::fuzzyEqual(it.value().y(), n.y()))
            return false;
    }
    return true;
}

bool TransformCommand::transformMapsMatch() const
{
    for (auto it = oldTransforms.cbegin(); it != oldTransforms.cend(); ++it) {
        if (!newTransforms.contains(it.key())) {
            qCritical() << "Transform maps don't match in transform command.";
            return false;
        }
        const QTransform &a = it.value();
        const QTransform b = newTransforms.value(it.key());
        const double va[9] = {a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33()};
        const double vb[9] = {b.m11(), b.m12(), b.m13(), b.m21(), b.m22(), b.m23(), b.m31(), b.m32(), b.m33()};
        for (int i = 0; i < 9; ++i)
            if (!MathUtil::fuzzyEqual(va[i], vb[i]))
                return false;
    }
    return true;
}

bool TransformCommand::rotationMapsMatch() const
{
    for (auto it = oldRotations.cbegin(); it != oldRotations.cend(); ++it) {
        if (!newRotations.contains(it.key())) {
            qCritical() << "Rotation maps don't match in transform command.";
            return false;
        }
        if (!MathUtil::fuzzyEqual(it.value(), newRotations.value(it.key())))
            return false;
    }
    return true;
}

void TransformCommand::apply(const QMap<SNode *, QPointF> &offsets, const QMap<SNode *, QTransform> &transforms,
                             const QMap<SNode *, double> &rotations, double angle)
{
    for (SNode *node : nodes) {
        if (offsets.contains(node)) {
            node->setOffset(offsets.value(node));
            node->requestUpdate();
        }
        if (transforms.contains(node)) {
            node->setTransform(transforms.value(node));
            node->requestUpdate();
        }
        if (rotations.contains(node))
            node->setRotation(rotations.value(node));
    }
    if (displayInfo) {
        displayInfo->setSelectedItems(nodes);
        displayInfo->setSelectionAngle(angle);
        displayInfo->updateSelectionRect();
        if (restoreCenter)
            displayInfo->setSelectionCenter(selectionCenter);
        emit displayInfo->requestViewUpdate(QRectF());
    }
}

void TransformCommand::redo()
{
    apply(newOffsets, newTransforms, newRotations, newSelectionAngle);
}

void TransformCommand::undo()
{
    apply(oldOffsets, oldTransforms, oldRotations, oldSelectionAngle);
}

bool TransformCommand::mergeWith(const QUndoCommand *other)
{
    if (!ZUndo::Command::mergeWith(other))
        return false;
    const auto *o = dynamic_cast<const TransformCommand *>(other);
    if (!o || o->nodes != nodes) {
        qWarning() << "Attempted to merge incompatible transform commands";
        return false;
    }
    newOffsets = o->newOffsets;
    newTransforms = o->newTransforms;
    newRotations = o->newRotations;
    newSelectionAngle = o->newSelectionAngle;
    delta += o->delta;
    constrainToAxis = o->constrainToAxis;
    transform = o->transform;
    updateTransforms(transform);
    return true;
}
