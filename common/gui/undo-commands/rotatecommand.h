/*
 * Declares the undo step for a rotation drag, which keeps the drag's start so that a merge can
 * measure the whole angle again.
 */
#pragma once

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/transformcommand.h"

// Rotates a set of nodes about the selection centre, with angle snapping.
class RotateCommand : public TransformCommand
{
public:
    RotateCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                  Qt::KeyboardModifiers modifiers, const QPointF &pressPoint, const QPointF &currentPoint,
                  std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~RotateCommand() override = default;

    int id() const override { return ZUndo::RotateCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

    static double getRotation(const QPointF &center, double angle, const GraphicsDisplayInfo::SnapAngleList &snaps,
                              Qt::KeyboardModifiers modifiers, const QPointF &pressPoint,
                              const QPointF &currentPoint, const GraphicsDisplayInfo *displayInfo);

private:
    // Replaced at each merge, as is currentPoint; pressPoint stays the first command's.
    Qt::KeyboardModifiers modifiers;
    QPointF pressPoint;
    QPointF currentPoint;
    // Centre, angle and snaps are taken when the command is made and left alone by merges; read
    // again later, they would describe a selection already turned.
    QPointF center;
    double baseAngle = 0.0;
    GraphicsDisplayInfo::SnapAngleList angleSnaps;
};
