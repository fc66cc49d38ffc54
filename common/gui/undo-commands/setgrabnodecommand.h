/*
 * Declares the undo step for dragging a grab point, which holds the position before and after.
 */
#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include <QPointF>

#include <memory>

class GraphicsDisplayInfo;
class SNode;

// Moves one grab point (an end point of a construction line).
class SetGrabNodeCommand : public ZUndo::Command
{
public:
    SetGrabNodeCommand(const ZUndo::CommandId &id, SNode *node, int grabIndex, const QPointF &position, bool snap,
                       std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~SetGrabNodeCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::SetGrabNodeCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    // Takes the undo text, so a subclass can supply its own; the public constructor delegates
    // here.
    SetGrabNodeCommand(const ZUndo::CommandId &id, const QString &text, SNode *node, int grabIndex,
                       const QPointF &position, bool snap, std::shared_ptr<GraphicsDisplayInfo> displayInfo);

    // Not owned, so the node has to outlive the command.
    SNode *node = nullptr;
    int grabIndex = 0;
    // Set in the constructor and untouched by merges, so undo goes back to the start of the drag.
    QPointF oldPosition;
    QPointF newPosition;
    bool snap = false;
    std::shared_ptr<GraphicsDisplayInfo> displayInfo;
};
