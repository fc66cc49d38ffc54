/*
 * Declares the undo step for deleting, which keeps pointers to the nodes instead of copies.
 */
#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include <unordered_set>

class SNode;

// Hides nodes by their deleted flag; undo shows them again.
class DeleteCommand : public ZUndo::Command
{
public:
    DeleteCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes);
    ~DeleteCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::DeleteCommandId; }
    bool mergeWith(const QUndoCommand *) override { return false; }

private:
    // Not owned: nothing here frees them, so they have to outlive the command.
    std::unordered_set<SNode *> nodes;
};
