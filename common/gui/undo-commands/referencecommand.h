/*
 * Moves one reference line along its axis, with undo and redo both going through setPosition;
 * merged moves keep the first old value and take the last new one.
 */
#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include <QPointF>

#include <memory>

class GraphicsDisplayInfo;
class SvgDoc;

// Moves one of the display's reference lines.
class ReferenceCommand : public ZUndo::Command
{
public:
    ReferenceCommand(const ZUndo::CommandId &id, int referenceIndex, const QPointF &position,
                     std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~ReferenceCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::ReferenceCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    void setPosition(double value);

    int referenceIndex = 0;
    // The page current at construction, or -1 without a document, in which case setPosition
    // switches no pages.
    int page = -1;
    double oldValue = 0.0;
    double newValue = 0.0;
    std::shared_ptr<SvgDoc> document;
    std::shared_ptr<GraphicsDisplayInfo> displayInfo;
};
