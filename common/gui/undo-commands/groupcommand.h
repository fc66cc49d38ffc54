/*
 * Declares one undo step that serves both grouping and ungrouping, told apart by its mode. What it
 * knows of the nodes sits in maps keyed by raw node pointer, so the command owns no node and
 * relies on each one outliving it.
 */
#pragma once

#include "common/gui/undo-commands/undocommandglobal.h"

#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <memory>
#include <unordered_set>
#include <vector>

class GraphicsDisplayInfo;
class SNode;

// Wraps nodes into a new group, or dissolves groups into their parent.
// Nodes move between parents; none is destroyed.
class GroupCommand : public ZUndo::Command
{
public:
    enum Mode { Grouping = 0, Ungrouping = 1 };

    GroupCommand(const ZUndo::CommandId &id, const QString &text, const std::unordered_set<SNode *> &groups,
                 SNode *parent, int mode, std::shared_ptr<GraphicsDisplayInfo> displayInfo);
    ~GroupCommand() override = default;

    void undo() override;
    void redo() override;
    int id() const override { return ZUndo::GroupCommandId; }
    // Two groupings in a row stay two undo steps.
    bool mergeWith(const QUndoCommand *) override { return false; }

    static GroupCommand *GroupItemsCommand(const std::unordered_set<SNode *> &nodes,
                                           const std::shared_ptr<GraphicsDisplayInfo> &displayInfo);
    static GroupCommand *UngroupItemsCommand(const std::shared_ptr<GraphicsDisplayInfo> &displayInfo);

    // A reference to the command's own set, valid only while the command lives.
    const std::unordered_set<SNode *> &groupNodes() const { return groups; }

private:
    void record(SNode *node);
    void groupUp();
    void breakUp();
    void renumberParent();

    QMap<SNode *, std::vector<SNode *>> groupChildren;
    QMap<SNode *, double> rotations;
    QMap<SNode *, QTransform> transforms;
    QMap<SNode *, QPointF> offsets;
    // A lookup by value() gives null for a missing node too, so only contains() tells unrecorded
    // from unclipped.
    QMap<SNode *, std::shared_ptr<const QPainterPath>> clips; // null: none of its own
    QMap<SNode *, bool> deletedStates;
    // Unordered, so drawing order cannot be read from it.
    std::unordered_set<SNode *> groups;
    SNode *parent = nullptr;
    int mode = Grouping;
    std::shared_ptr<GraphicsDisplayInfo> displayInfo;
    std::unordered_set<SNode *> selectionAtStart;
    // The parent's children in drawing order before a grouping.
    std::vector<SNode *> orderAtStart;
};
