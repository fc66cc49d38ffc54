#pragma once

#include "common/gui/undo-commands/setgrabnodecommand.h"

// Adds a construction line (created by the caller) by placing its end point;
// undo hides the line again.
class CreateConstructionCommand : public SetGrabNodeCommand
{
public:
    CreateConstructionCommand(const ZUndo::CommandId &id, SNode *node, int grabIndex, const QPointF &position,
                              bool snap, std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~CreateConstructionCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::CreateConstructionCommandId; }
};
