#pragma once

#include "common/gui/undo-commands/transformcommand.h"

// Moves a set of nodes; the moves of one drag merge into one step.
class MoveCommand : public TransformCommand
{
public:
    MoveCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                Qt::KeyboardModifiers modifiers, const QPointF &delta,
                std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~MoveCommand() override = default;

    int id() const override { return ZUndo::MoveCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

    // Moves the nodes at once, without the undo stack.
    static void execute(const std::unordered_set<SNode *> &nodes, const QPointF &delta);
};
