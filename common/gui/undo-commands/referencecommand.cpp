#include "common/gui/undo-commands/referencecommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/svgdoc.h"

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
    page = document ? document->getCurrentPage() : -1;
    oldValue = displayInfo->getReferencePos(index);
    newValue = displayInfo->getReferenceAxis(index) == ZReferenceLine::YPosition ? position.y() : position.x();
}

void ReferenceCommand::redo()
{
    setPosition(newValue);
}

void ReferenceCommand::undo()
{
    setPosition(oldValue);
}

void ReferenceCommand::setPosition(double value)
{
    if (!displayInfo)
        return;
    // The lines frame the page shown, and the page they were moved on is
    // the one whose boundary changes: with another page shown, that page's
    // lines are taken for the change and the shown page's put back after it
    // (else the shown page took the other's boundary, and the other kept
    // its own).
    const std::shared_ptr<SvgDoc> shownDocument = displayInfo->svgDoc();
    const int shown = shownDocument ? shownDocument->getCurrentPage() : -1;
    const bool elsewhere = shownDocument && shownDocument == document && page >= 0 && shown != page;
    if (elsewhere) {
        document->showPage(page);
        displayInfo->updatePageReferences();
    }
    displayInfo->setReferencePos(referenceIndex, value);
    if (elsewhere) {
        document->showPage(shown);
        displayInfo->updatePageReferences();
    }
}

bool ReferenceCommand::mergeWith(const QUndoCommand *other)
{
    if (!ZUndo::Command::mergeWith(other))
        return false;
    const auto *o = dynamic_cast<const ReferenceCommand *>(other);
    if (!o || o->referenceIndex != referenceIndex || o->document != document || o->page != page) {
        qWarning() << "Attempted to merge incompatible reference commands";
        return false;
    }
    newValue = o->newValue;
    return true;
}
