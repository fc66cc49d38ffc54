/*
 * Adds or removes a line by flipping the deleted flag of a node that already exists, while
 * SetGrabNodeCommand places its grabbed point. The node is kept when hidden, so redo shows the
 * same one again.
 */
#include "common/gui/undo-commands/createconstructioncommand.h"

#include "common/svg/nodes/snode.h"

#include <QCoreApplication>

CreateConstructionCommand::CreateConstructionCommand(const ZUndo::CommandId &id, SNode *node, int grabIndex,
                                                     const QPointF &position, bool snap,
                                                     std::shared_ptr<GraphicsDisplayInfo> displayInfo)
    : SetGrabNodeCommand(id, QCoreApplication::translate("CreateConstructionCommand", "Create Contruction Line"), node,
                         grabIndex, position, snap, std::move(displayInfo))
{
}

void CreateConstructionCommand::redo()
{
    SetGrabNodeCommand::redo();
    if (node)
        node->setDeleted(false);
}

void CreateConstructionCommand::undo()
{
    // The base puts the point back first; the node is hidden afterwards.
    SetGrabNodeCommand::undo();
    if (node)
        node->setDeleted(true);
}
