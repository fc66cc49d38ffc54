/*
 * Scales the selected nodes about an anchor and works out the anchor and factors from a dragged
 * handle. Handles are numbered 0 to 7 clockwise from the top left corner, the odd ones being edge
 * middles. The static helpers turn a handle number, the selection rectangle, its angle and the
 * pointer positions into an anchor and two signed factors; the constructor makes a transform of
 * them for TransformCommand. Merging takes the newer anchor and factors and rebuilds the after
 * values from this command's own before values.
 */
#include "common/gui/undo-commands/resizecommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/utilities/common/mathutil.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

QTransform ResizeCommand::scaling(const QPointF &anchor, const QPointF &scale, double angle)
{
    return MathUtil::scaleAlongAngle(anchor, scale.x(), scale.y(), angle);
}

// displayInfo is passed on as a copy, not moved, because the same argument list reads its
// selection angle. Without it the angle is 0.
ResizeCommand::ResizeCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                             const QPointF &anchorPoint, const QPointF &scaleFactors,
                             std::shared_ptr<GraphicsDisplayInfo> displayInfo)
    : TransformCommand(id, QCoreApplication::translate("ResizeCommand", "Resize Selection"), nodes,
                       scaling(anchorPoint, scaleFactors, displayInfo ? displayInfo->selectionAngle() : 0.0),
                       QPointF(), false, 0.0, displayInfo, false),
      anchor(anchorPoint), scale(scaleFactors)
{
}

bool ResizeCommand::mergeWith(const QUndoCommand *other)
{
    if (!other) {
        qCritical() << "Cannot merge with null undo command";
        return false;
    }
    if (!TransformCommand::mergeWith(other))
        return false;
    // The base merge has compared the command ids, which this unchecked cast relies on.
    const auto *o = static_cast<const ResizeCommand *>(other);
    anchor = o->anchor;
    scale = o->scale;
    updateTransforms(scaling(anchor, scale, displayInfo ? displayInfo->selectionAngle() : 0.0));
    // The scaling is the whole drag's, from where the drag began: so are the
    // angles it mirrors.
    updateRotations(0.0);
    // QUndoStack has run the newer command's redo before asking for the merge, on nodes already
    // scaled: after a step of 1.2, one of 1.5 leaves them at 1.8. Applying the rebuilt values
    // brings them back to 1.5.
    redo();
    return true;
}

// Gives the point handlePointOnRect gives for (handle + 4) % 8, and (0, 0) for a number outside 0
// to 7.
QPointF ResizeCommand::oppositePoint(int handle, const QRectF &r)
{
    switch (handle) {
    case 0: return r.bottomRight();
    case 1: return QPointF(r.center().x(), r.bottom());
    case 2: return r.bottomLeft();
    case 3: return QPointF(r.left(), r.center().y());
    case 4: return r.topLeft();
    case 5: return QPointF(r.center().x(), r.top());
    case 6: return r.topRight();
    case 7: return QPointF(r.right(), r.center().y());
    default: return QPointF();
    }
}

QPointF ResizeCommand::handlePointOnRect(int handle, const QRectF &r)
{
    switch (handle) {
    case 0: return r.topLeft();
    case 1: return QPointF(r.center().x(), r.top());
    case 2: return r.topRight();
    case 3: return QPointF(r.right(), r.center().y());
    case 4: return r.bottomRight();
    case 5: return QPointF(r.center().x(), r.bottom());
    case 6: return r.bottomLeft();
    case 7: return QPointF(r.left(), r.center().y());
    default: return QPointF();
    }
}

// y grows downwards, so the top handles have -1. The (0, 0) for an unknown handle is what
// getUvScaling recognises as invalid.
QPointF ResizeCommand::handleDirection(int handle)
{
    static const QPointF dirs[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    return handle >= 0 && handle < 8 ? dirs[handle] : QPointF();
}

QPointF ResizeCommand::anchorPoint(const QRectF &rect, const QPointF &center, double angle, int handle,
                                   Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::AltModifier)
        return center;
    return MathUtil::rotationAround(rect.center(), angle).map(oppositePoint(handle, rect));
}

QPointF ResizeCommand::handlePoint(const QRectF &rect, double angle, int handle)
{
    return MathUtil::rotationAround(rect.center(), angle).map(handlePointOnRect(handle, rect));
}

QPointF ResizeCommand::scaledHandleOffset(const QPointF &anchor, const QPointF &handle, const QPointF &scale,
                                          double angle)
{
    QTransform t;
    t.rotateRadians(angle);
    QPointF v = t.map(handle - anchor);
    v = QPointF(v.x() * scale.x(), v.y() * scale.y());
    return t.inverted().map(v);
}

QPointF ResizeCommand::getUvScaling(const QRectF &rect, double angle, int handle, Qt::KeyboardModifiers modifiers,
                                    const QPointF &press, const QPointF &current)
{
    const double w = rect.width(), h = rect.height();
    if (MathUtil::isFuzzyZero(w) && MathUtil::isFuzzyZero(h)) {
        qCritical() << "Cannot resize empty selection:" << rect;
        return QPointF(1, 1);
    }
    QTransform rot;
    rot.rotateRadians(angle);
    const QPointF u = rot.map(QPointF(1, 0));
    const QPointF v = rot.map(QPointF(0, 1));
    const QPointF dir = handleDirection(handle);
    double sx = dir.x(), sy = dir.y();
    // A side of no length cannot be divided by, so its axis is dropped; a vertical line can still
    // be scaled in height through a corner handle.
    if (MathUtil::isFuzzyZero(w))
        sx = 0;
    if (sx == 0 && (MathUtil::isFuzzyZero(h) || sy == 0)) {
        qCritical() << "Invalid handle for resizing:" << handle;
        return QPointF(1, 1);
    }
    if (MathUtil::isFuzzyZero(h))
        sy = 0;
    const QPointF d = current - press;
    double fu = 1, fv = 1;
    // The size is the new width over the old, the sign the side the handle now lies on. With width
    // 100, the left handle (sx = -1) moved by -20 gives (20 + 100) * -1 / 100 = -1.2; the product
    // with sx below turns it into +1.2.
    if (sx != 0)
        fu = (QPointF::dotProduct(d, u) * sx + w) * sx / w;
    if (sy != 0)
        fv = sy * (QPointF::dotProduct(d, v) * sy + h) / h;
    // A handle dropped on the opposite edge would flatten the selection, so it gives no scaling:
    // width 100, right handle moved by -100, fu = 0.
    if (MathUtil::isFuzzyZero(fu) || MathUtil::isFuzzyZero(fv))
        return QPointF(1, 1);
    const int gu = MathUtil::fuzzySign(fu), gv = MathUtil::fuzzySign(fv);
    fu = std::abs(fu);
    fv = std::abs(fv);
    // Without Shift both axes get one factor, for a corner the smaller: 1.2 and 1.1 become 1.1 and
    // 1.1.
    if (!(modifiers & Qt::ShiftModifier)) {
        if (sx != 0)
            fv = sy == 0 ? fu : std::min(fu, fv);
        fu = fv;
    }
    // Positive while the handle stays on its own side, negative once it is past the opposite edge,
    // which mirrors. An axis the handle does not drive has product 0 and gets 1, or its factor
    // would vanish.
    const double px = gu * sx == 0 ? 1 : gu * sx;
    const double py = gv * sy == 0 ? 1 : gv * sy;
    return QPointF(px * fu, py * fv);
}
