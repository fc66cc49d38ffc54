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
    // In pointer order, as the stored maps were, so that nodes are visited
    // in the same order every time.
    std::vector<SNode *> ordered(nodes.begin(), nodes.end());
    std::sort(ordered.begin(), ordered.end());
    states.resize(ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i) {
        SNode *node = ordered[i];
        NodeState &state = states[i];
        state.node = node;
        state.oldOffset = state.newOffset = node->getOffset();
        state.oldTransform = state.newTransform = node->getTransform();
        state.oldRotation = state.newRotation = node->getRotation();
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
    appliedTranslation = move;
    const bool translationOnly = t.type() <= QTransform::TxTranslate;
    const QTransform shift = QTransform::fromTranslate(t.dx() + move.x(), t.dy() + move.y());
    const QTransform moveBy = QTransform::fromTranslate(move.x(), move.y());
    for (NodeState &state : states) {
        const QPointF &o = state.oldOffset;
        state.newTransform = translationOnly ? state.oldTransform * shift
                                             : state.oldTransform * QTransform::fromTranslate(o.x(), o.y()) * t
                                                   * QTransform::fromTranslate(-o.x(), -o.y()) * moveBy;
    }
}

void TransformCommand::updateRotations(double r)
{
    // A mirroring transform (a flip, a handle carried past the opposite
    // edge) mirrors every node's own angle as it mirrors the selection's:
    // the selection goes from its angle a to a + r, so a node at angle b
    // goes to a + r - (b - a). A node turned otherwise than the selection
    // (parts turned apart, whose selection has angle 0) would else keep an
    // angle its mirrored outline no longer has: its frame, and an angle or
    // a size typed for it later, would be off.
    const bool mirrors = transform.determinant() < 0;
    for (NodeState &state : states)
        state.newRotation = state.oldRotation + r + (mirrors ? 2 * (oldSelectionAngle - state.oldRotation) : 0.0);
    newSelectionAngle = oldSelectionAngle + r;
}

bool TransformCommand::posMapsMatch() const
{
    for (const NodeState &state : states)
        if (!MathUtil::fuzzyEqual(state.oldOffset.x(), state.newOffset.x())
            || !MathUtil::fuzzyEqual(state.oldOffset.y(), state.newOffset.y()))
            return false;
    return true;
}

bool TransformCommand::transformMapsMatch() const
{
    for (const NodeState &state : states) {
        const QTransform &a = state.oldTransform;
        const QTransform &b = state.newTransform;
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
    for (const NodeState &state : states)
        if (!MathUtil::fuzzyEqual(state.oldRotation, state.newRotation))
            return false;
    return true;
}

void TransformCommand::apply(bool forward, double angle)
{
    // One repaint request per drawing, not one per node: each would ask for
    // the whole area again.
    std::vector<SNode *> roots;
    for (const NodeState &state : states) {
        SNode *node = state.node;
        node->setPlacement(forward ? state.newTransform : state.oldTransform,
                           forward ? state.newOffset : state.oldOffset);
        node->setRotation(forward ? state.newRotation : state.oldRotation);
        if (SNode *parent = node->getParent()) {
            SNode *root = parent;
            while (root->getParent())
                root = root->getParent();
            if (std::find(roots.begin(), roots.end(), root) == roots.end())
                roots.push_back(root);
        }
    }
    for (SNode *root : roots)
        root->requestUpdate();
    if (displayInfo) {
        displayInfo->setSelectedItems(nodes);
        // The frame kept for the moved nodes is theirs only while all of
        // them are chosen again (the engrave or vector view leaves the
        // other kind out).
        const bool follow = frameFollowsTranslation() && !selectionRect.isNull()
                            && displayInfo->selectedItemSet().size() == nodes.size();
        displayInfo->setSelectionAngle(angle);
        if (follow) {
            // A translation moves the measured frame by the same amount.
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
    apply(true, newSelectionAngle);
}

void TransformCommand::undo()
{
    apply(false, oldSelectionAngle);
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
    // Same node set, so the same order.
    for (size_t i = 0; i < states.size(); ++i) {
        states[i].newOffset = o->states[i].newOffset;
        states[i].newRotation = o->states[i].newRotation;
    }
    newSelectionAngle = o->newSelectionAngle;
    delta += o->delta;
    constrainToAxis = o->constrainToAxis;
    // The later command was made from where this one left the nodes: the
    // merged step does both (a typed width followed within the second by a
    // typed height is both scalings), and ends where the later one did.
    transform = transform * o->transform;
    updateTransforms(transform);
    for (size_t i = 0; i < states.size(); ++i)
        states[i].newTransform = o->states[i].newTransform;
    return true;
}
