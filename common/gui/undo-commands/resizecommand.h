/*
 * Declares the undo step for a resize drag, with static geometry helpers that need no command, so
 * that factors can be worked out before one is made.
 */
#pragma once

#include "common/gui/undo-commands/transformcommand.h"

// Scales a set of nodes about an anchor along the selection's axes.
class ResizeCommand : public TransformCommand
{
public:
    ResizeCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes, const QPointF &anchor,
                  const QPointF &scale, std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~ResizeCommand() override = default;

    // Merging compares this id, so a resize joins only with another resize.
    int id() const override { return ZUndo::ResizeCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

    static QPointF oppositePoint(int handle, const QRectF &rect);
    static QPointF handlePointOnRect(int handle, const QRectF &rect);
    static QPointF handleDirection(int handle);
    static QPointF anchorPoint(const QRectF &rect, const QPointF &center, double angle, int handle,
                               Qt::KeyboardModifiers modifiers);
    static QPointF handlePoint(const QRectF &rect, double angle, int handle);
    static QPointF scaledHandleOffset(const QPointF &anchor, const QPointF &handlePoint, const QPointF &scale,
                                      double angle);
    // Returns factors along the selection's own axes, negative for a mirrored one; (1, 1) also
    // stands for a drag that cannot be used.
    static QPointF getUvScaling(const QRectF &rect, double angle, int handle, Qt::KeyboardModifiers modifiers,
                                const QPointF &pressPoint, const QPointF &currentPoint);

private:
    static QTransform scaling(const QPointF &anchor, const QPointF &scale, double angle);

    // Anchor and scale are those of the newest merged command, measured from the start of the
    // drag.
    QPointF anchor;
    QPointF scale;
};
