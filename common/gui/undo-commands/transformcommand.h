#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <unordered_set>
#include <vector>

class GraphicsDisplayInfo;
class SNode;

// Applies a transform (about each node's own offset) and a translation to a
// set of nodes; stores absolute before and after values.
class TransformCommand : public ZUndo::Command
{
public:
    TransformCommand(const ZUndo::CommandId &id, const std::unordered_set<SNode *> &nodes,
                     const QTransform &transform, const QPointF &delta, bool constrainToAxis, double rotationDelta,
                     std::shared_ptr<GraphicsDisplayInfo> displayInfo, bool restoreCenter);
    ~TransformCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::TransformCommandId; }
    bool mergeWith(const QUndoCommand *other) override;

    const std::unordered_set<SNode *> &nodeSet() const { return nodes; }
    QPointF totalDelta() const { return delta; }

protected:
    TransformCommand(const ZUndo::CommandId &id, const QString &text, const std::unordered_set<SNode *> &nodes,
                     const QTransform &transform, const QPointF &delta, bool constrainToAxis, double rotationDelta,
                     std::shared_ptr<GraphicsDisplayInfo> displayInfo, bool restoreCenter);

    void updateTransforms(const QTransform &t);
    void updateRotations(double r);
    QPointF boundsCorrection(const QTransform &t) const;
    bool posMapsMatch() const;
    bool transformMapsMatch() const;
    bool rotationMapsMatch() const;
    // Sets the before (forward false) or after values on every node.
    void apply(bool forward, double angle);

    // One node's placement before and after the command.
    struct NodeState {
        SNode *node = nullptr;
        QPointF oldOffset, newOffset;
        QTransform oldTransform, newTransform;
        double oldRotation = 0.0, newRotation = 0.0;
    };

    std::unordered_set<SNode *> nodes;
    // In the order of the node pointers.
    std::vector<NodeState> states;
    QRectF selectionRect;
    QRectF itemBounds;
    double oldSelectionAngle = 0.0;
    double newSelectionAngle = 0.0;
    bool restoreCenter = false;
    QPointF selectionCenter;
    std::shared_ptr<GraphicsDisplayInfo> displayInfo;
    QPointF delta;
    bool constrainToAxis = false;
    QTransform transform;
    // The translation the last updateTransforms gave every node (meaningful
    // while the transform is a pure translation).
    QPointF appliedTranslation;
    // Whether the selection frame can follow by translation instead of being
    // measured again (a translation of the display's own selection).
    bool frameFollowsTranslation() const;
};
