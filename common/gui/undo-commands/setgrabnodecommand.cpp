/*
 * Moves one grab point of a node and can move it back. The constructor saves the point's present
 * position, redo and undo each set an absolute position and ask for repainting, and a merge
 * replaces the target.
 */
#include "common/gui/undo-commands/setgrabnodecommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/nodes/snode.h"

#include <QCoreApplication>
#include <QDebug>

SetGrabNodeCommand::SetGrabNodeCommand(const ZUndo::CommandId &id, SNode *n, int index, const QPointF &position,
                                       bool snapToAngle, std::shared_ptr<GraphicsDisplayInfo> info)
    : SetGrabNodeCommand(id, QCoreApplication::translate("SetGrabNodeCommand", "Move Node"), n, index, position,
                         snapToAngle, std::move(info))
{
}

SetGrabNodeCommand::SetGrabNodeCommand(const ZUndo::CommandId &id, const QString &text, SNode *n, int index,
                                       const QPointF &position, bool snapToAngle,
                                       std::shared_ptr<GraphicsDisplayInfo> info)
    : ZUndo::Command(id, text), node(n), grabIndex(index), newPosition(position), snap(snapToAngle),
      displayInfo(std::move(info))
{
    // With no node the command is obsolete, which makes QUndoStack drop it; redo and undo then
    // return at once.
    if (!node) {
        setObsolete(true);
        return;
    }
    const auto points = node->grabPoints();
    // Read before the first redo, which overwrites it in the node.
    if (grabIndex >= 0 && grabIndex < int(points.size()))
        oldPosition = points[size_t(grabIndex)];
}

void SetGrabNodeCommand::redo()
{
    if (!node)
        return;
    node->moveGrabPoint(grabIndex, newPosition, snap);
    node->requestUpdate();
    if (displayInfo)
        emit displayInfo->requestOverlayUpdate(QRectF());
}

void SetGrabNodeCommand::undo()
{
    if (!node)
        return;
    // No snapping here, since the point has to return to the position it was read at.
    node->moveGrabPoint(grabIndex, oldPosition, false);
    node->requestUpdate();
    if (displayInfo)
        emit displayInfo->requestOverlayUpdate(QRectF());
}

bool SetGrabNodeCommand::mergeWith(const QUndoCommand *other)
{
    if (!ZUndo::Command::mergeWith(other))
        return false;
    const auto *o = dynamic_cast<const SetGrabNodeCommand *>(other);
    if (!o || o->node != node) {
        qWarning() << "Attempted to merge incompatible transform commands";
        return false;
    }
    // oldPosition stays: a move from (0, 0) to (5, 0), then to (9, 0), is undone to (0, 0). No
    // redo is needed, as QUndoStack ran the newer command's before merging.
    newPosition = o->newPosition;
    return true;
}
