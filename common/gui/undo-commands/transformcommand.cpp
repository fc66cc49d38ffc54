#include "common/gui/undo-commands/transformcommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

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
    // The display keeps the frame of its selection measured: reuse it when
    // the command works on exactly that selection (a drag makes one command
    // per pointer step).
    if (info && !info->isSelectionTemporary() && !info->storedSelectionRect().isNull() && nodes == info->selectedSet())
        selectionRect = info->storedSelectionRect();
    else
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
    // Filled in key order with end hints: linear, not a search per node.
    std::vector<SNode *> ordered(nodes.begin(), nodes.end());
    std::sort(ordered.begin(), ordered.end());
    for (SNode *node : ordered) {
        oldOffsets.insert(oldOffsets.cend(), node, node->getOffset());
        oldTransforms.insert(oldTransforms.cend(), node, node->getTransform());
        oldRotations.insert(oldRotations.cend(), node, node->getRotation());
    }
    newOffsets = oldOffsets;
    newTransforms = oldTransforms;
    newRotations = oldRotations;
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
    appliedTranslation = move;
    // The maps share their keys: walk them side by side.
    QMap<SNode *, QTransform> result;
    auto offset = oldOffsets.cbegin();
    const bool translationOnly = t.type() <= QTransform::TxTranslate;
    for (auto it = oldTransforms.cbegin(); it != oldTransforms.cend(); ++it, ++offset) {
        const QPointF o = offset.key() == it.key() ? offset.value() : oldOffsets.value(it.key());
        const QTransform value = translationOnly
                                     ? it.value() * QTransform::fromTranslate(t.dx() + move.x(), t.dy() + move.y())
                                     : it.value() * QTransform::fromTranslate(o.x(), o.y()) * t
                                           * QTransform::fromTranslate(-o.x(), -o.y())
                                           * QTransform::fromTranslate(move.x(), move.y());
        result.insert(result.cend(), it.key(), value);
    }
    newTransforms = result;
}

void TransformCommand::updateRotations(double r)
{
    QMap<SNode *, double> result;
    for (auto it = oldRotations.cbegin(); it != oldRotations.cend(); ++it)
        result.insert(result.cend(), it.key(), it.value() + r);
    newRotations = result;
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
    // Every node of the set has an entry in each map (filled together).
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
        it.key()->setOffset(it.value());
    for (auto it = transforms.cbegin(); it != transforms.cend(); ++it) {
        it.key()->setTransform(it.value());
        it.key()->requestUpdate();
    }
    for (auto it = rotations.cbegin(); it != rotations.cend(); ++it)
        it.key()->setRotation(it.value());
    if (displayInfo) {
        const bool follow = frameFollowsTranslation() && !selectionRect.isNull();
        displayInfo->setSelectedItems(nodes);
        displayInfo->setSelectionAngle(angle);
        if (follow) {
            // A translation moves the measured frame by the same amount.
            const bool forward = &transforms == &newTransforms;
            displayInfo->setSelectionRect(forward ? selectionRect.translated(appliedTranslation) : selectionRect,
                                          angle, false);
        } else {
            displayInfo->updateSelectionRect();
        }
        if (restoreCenter)
            displayInfo->setSelectionCenter(selectionCenter);
        emit displayInfo->requestViewUpdate(QRectF());
    }
}

bool TransformCommand::frameFollowsTranslation() const
{
    return transform.type() <= QTransform::TxTranslate && MathUtil::fuzzyEqual(oldSelectionAngle, newSelectionAngle)
           && displayInfo && MathUtil::fuzzyEqual(displayInfo->storedSelectionAngle(), oldSelectionAngle);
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
