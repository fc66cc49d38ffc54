#include "common/gui/undo-commands/movecommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"

#include <QCoreApplication>

MoveCommand::MoveCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                         Qt::KeyboardModifiers modifiers, const QPointF &delta,
                         std::shared_ptr<GraphicsDisplayInfo> displayInfo)
    : TransformCommand(id, QCoreApplication::translate("MoveCommand", "Move Selection"), nodes, QTransform(), delta,
                       modifiers == Qt::ControlModifier, 0.0, std::move(displayInfo), false)
{
}

bool MoveCommand::mergeWith(const QUndoCommand *other)
{
    if (!TransformCommand::mergeWith(other))
        return false;
    // A move is placed by the sum of its steps, not by where the last step
    // left the nodes: Ctrl binds a drag to the axis of the whole drag (a step
    // that wobbles across it would otherwise move the drawing off the axis,
    // away from the frame that follows the sum).
    updateTransforms(transform);
    redo();
    return true;
}

void MoveCommand::execute(const std::unordered_set<SNode *> &nodes, const QPointF &delta)
{
    MoveCommand command(ZUndo::CommandId::unique(), nodes, Qt::NoModifier, delta, nullptr);
    command.redo();
}
