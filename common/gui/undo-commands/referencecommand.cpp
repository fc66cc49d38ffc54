#include "common/gui/undo-commands/referencecommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"

#include <QCoreApplication>
#include <QDebug>

ReferenceCommand::ReferenceCommand(const ZUndo::CommandId &id, int index, const QPointF &position,
                                   std::shared_ptr<GraphicsDisplayInfo> info)
    : ZUndo::Command(id, QCoreApplication::translate("ReferenceCommand", "Move Reference")), referenceIndex(index),
      displayInfo(std::move(info))
{
    if (!displayInfo) {
        setObsolete(true);
        return;
    }
    document = displayInfo->svgDoc();
    oldValue = displayInfo->getReferencePos(index);
    newValue = displayInfo->getReferenceAxis(index) == ZReferenceLine::YPosition ? position.y() : position.x();
}

void ReferenceCommand::redo()
{
    if (displayInfo)
        displayInfo->setReferencePos(referenceIndex, newValue);
}

void ReferenceCommand::undo()
{
    if (displayInfo)
        displayInfo->setReferencePos(referenceIndex, oldValue);
}

bool ReferenceCommand::mergeWith(const QUndoCommand *other)
{
    if (!ZUndo::Command::mergeWith(other))
        return false;
    const auto *o = dynamic_cast<const ReferenceCommand *>(other);
    if (!o || o->referenceIndex != referenceIndex || o->document != document) {
        qWarning() << "Attempted to merge incompatible reference commands";
        return false;
    }
    newValue = o->newValue;
    return true;
}
