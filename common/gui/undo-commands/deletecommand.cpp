/*
 * Deletes and restores nodes through their deleted flag, asking each for an update.
 */
#include "common/gui/undo-commands/deletecommand.h"

#include "common/svg/nodes/snode.h"

#include <QCoreApplication>

DeleteCommand::DeleteCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodeSet)
    : ZUndo::Command(id, QCoreApplication::translate("DeleteCommand", "Delete %1")
                             .arg(QCoreApplication::translate("DeleteCommand", "Item(s)"))),
      nodes(nodeSet)
{
    // Dropping null here lets redo() and undo() use the entries unchecked; a set holding nothing
    // else becomes empty and the command obsolete.
    nodes.erase(nullptr);
    if (nodes.empty())
        setObsolete(true);
}

void DeleteCommand::redo()
{
    for (SNode *node : nodes) {
        node->setDeleted(true);
        node->requestUpdate();
    }
}

void DeleteCommand::undo()
{
    for (SNode *node : nodes) {
        node->setDeleted(false);
        node->requestUpdate();
    }
}
