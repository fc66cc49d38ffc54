/*
 * Groups and ungroups items with one command class: redo of a grouping and undo of an ungrouping
 * run groupUp(), the other two run breakUp(). breakUp() records the children, placement and clips
 * before it dissolves a group, and groupUp() restores from those records. A grouping starts with
 * groupUp(), so its factory has to fill the records beforehand; an ungrouping gets them from its
 * first breakUp(). Dissolved groups are flagged deleted and kept for the way back.
 */
#include "common/gui/undo-commands/groupcommand.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/nodes/groupnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgdoc.h"

#include <QCoreApplication>
#include <QDebug>

GroupCommand::GroupCommand(const ZUndo::CommandId &id, const QString &text, const std::unordered_set<SNode *> &g,
                           SNode *parentNode, int groupMode, std::shared_ptr<GraphicsDisplayInfo> info)
    : ZUndo::Command(id, text), groups(g), parent(parentNode), mode(groupMode), displayInfo(std::move(info))
{
    groups.erase(nullptr);
    if (displayInfo)
        selectionAtStart = displayInfo->selectedItemSet();
    if (!parent)
        setObsolete(true);
}

GroupCommand *GroupCommand::GroupItemsCommand(const std::unordered_set<SNode *> &nodes,
                                              const std::shared_ptr<GraphicsDisplayInfo> &info)
{
    if (!info || !info->svgDoc())
        return nullptr;
    SNode *parent = info->svgDoc()->page(-1);
    SNode *group = parent ? SvgParser::createGroup(parent, QXmlStreamAttributes(), nullptr) : nullptr;
    auto *command = new GroupCommand(ZUndo::CommandId::unique(),
                                     QCoreApplication::translate("GroupCommand", "Group Items"),
                                     {group}, parent, Grouping, info);
    if (!group) {
        qCritical() << "New group object was not a SVG node.";
        command->setObsolete(true);
        return command;
    }
    // The group has already been created under the page, so a refusal hides it as well as making
    // the command obsolete.
    if (!info->canGroup()) {
        qWarning() << "Cannot group selection";
        group->setDeleted(true);
        command->setObsolete(true);
        return command;
    }
    std::vector<SNode *> children;
    // Walking the page's list instead of the set keeps the children in page order: with a, b, c, d
    // on the page and d, b chosen, children is b, d and orderAtStart is a, b, c, d. Chosen nodes
    // that are not direct children of the page are passed over.
    for (SNode *child : parent->getChildren()) {
        if (child == group)
            continue;
        if (nodes.count(child))
            children.push_back(child);
        command->orderAtStart.push_back(child);
    }
    command->groupChildren.insert(group, children);
    command->record(group);
    for (SNode *child : children) {
        command->record(child);
        command->deletedStates.insert(child, child->isDeleted());
    }
    return command;
}

GroupCommand *GroupCommand::UngroupItemsCommand(const std::shared_ptr<GraphicsDisplayInfo> &info)
{
    if (!info || !info->svgDoc())
        return nullptr;
    // Other selected nodes are left alone; they stay in selectionAtStart, and breakUp() selects
    // them again.
    std::unordered_set<SNode *> groups;
    for (SNode *node : info->selectedItemSet())
        if (node->getType() == SNode::TypeGroup)
            groups.insert(node);
    SNode *parent = info->svgDoc()->page(-1);
    auto *command = new GroupCommand(ZUndo::CommandId::unique(),
                                     QCoreApplication::translate("GroupCommand", "Ungroup Items"), groups, parent,
                                     Ungrouping, info);
    if (!info->canUngroup()) {
        qWarning() << "Cannot ungroup selection";
        command->setObsolete(true);
        return command;
    }
    for (SNode *group : command->groups)
        for (SNode *child : group->getChildren())
            command->deletedStates.insert(child, child->isDeleted());
    return command;
}

void GroupCommand::record(SNode *node)
{
    rotations.insert(node, node->getRotation());
    transforms.insert(node, node->getTransform());
    offsets.insert(node, node->getOffset());
    // The path is copied because breakUp() may replace the node's own clip; a null entry stands
    // for no clip.
    clips.insert(node, node->hasClipPath() ? std::make_shared<const QPainterPath>(*node->getClipPath()) : nullptr);
}

// Gives the children whole z values in list order, which leaves room between neighbours for the
// fractions breakUp() hands out.
void GroupCommand::renumberParent()
{
    const auto children = parent->getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->setZValue(double(i));
}

void GroupCommand::redo()
{
    if (mode == Grouping)
        groupUp();
    else
        breakUp();
}

void GroupCommand::undo()
{
    if (mode == Grouping)
        breakUp();
    else
        groupUp();
}

void GroupCommand::groupUp()
{
    if (!parent)
        return;
    renumberParent();
    for (SNode *group : groups) {
        const std::vector<SNode *> children = groupChildren.value(group);
        // The group takes the place of its first child: children at 1 and 3 put it at 1.
        if (!children.empty())
            group->setZValue(children.front()->getZValue());
        for (SNode *child : children) {
            child->setRotation(rotations.value(child));
            child->setOffset(offsets.value(child));
            child->setTransform(transforms.value(child));
            if (const auto clip = clips.value(child))
                child->setClipPath(*clip);
            else if (child->hasClipPath())
                child->clearClipPath();
            child->requestUpdate();
            child->setParent(group);
        }
        group->setRotation(rotations.value(group));
        group->setOffset(offsets.value(group));
        group->setTransform(transforms.value(group));
        group->setDeleted(false);
        group->requestUpdate();
    }
    for (auto it = deletedStates.cbegin(); it != deletedStates.cend(); ++it)
        it.key()->setDeleted(it.value());
    if (displayInfo) {
        displayInfo->setSelectedItems(groups);
        displayInfo->updateSelectionRectAndAngle();
    }
}

void GroupCommand::breakUp()
{
    if (!parent)
        return;
    renumberParent();
    for (SNode *group : groups) {
        const auto children = group->getChildren();
        const double z = group->getZValue();
        // The parts spread out from the group's place without reaching the next item: three parts
        // of a group at 4 get 4, 4.25 and 4.5, below a neighbour at 5.
        for (size_t j = 0; j < children.size(); ++j)
            children[j]->setZValue(z + double(j) / double(children.size() + 1));
    }
    // Recorded in a pass of its own, since the loop after it moves the children out and resets the
    // group.
    for (SNode *group : groups) {
        groupChildren.insert(group, group->getChildren());
        record(group);
        for (SNode *child : group->getChildren())
            record(child);
    }
    for (SNode *group : groups) {
        const QTransform gt = group->getTransform();
        const QPointF go = group->getOffset();
        const double gr = group->getRotation();
        // A mirrored group (flipped as a whole) shows its parts' angles
        // mirrored: a part turned by b within it stands at gr - b.
        const bool mirrored = gt.determinant() < 0;
        for (SNode *child : groupChildren.value(group)) {
            const QPointF co = child->getOffset();
            const double z = child->getZValue();
            // What the group cut its parts to, each part keeps: the group's
            // clip in the part's own units, within the part's own clip.
            if (const QPainterPath *groupClip = group->getClipPath()) {
                bool invertible = false;
                // Needs the child's placement within the group, so it comes before the setters
                // below. If that cannot be inverted, the child keeps the clip it has.
                const QTransform toChild = child->localTransform().inverted(&invertible);
                if (invertible) {
                    const QPainterPath mapped = toChild.map(*groupClip);
                    child->setClipPath(child->hasClipPath() ? Nodes::clipPaths(*child->getClipPath(), mapped) : mapped);
                }
            }
            child->setParent(parent);
            // z was read before the change of parent and is written after it, so the fraction
            // given above holds.
            child->setZValue(z);
            // With the group at 30 and a part at 10, the part ends at 40, or at 20 if mirrored.
            child->setRotation(mirrored ? gr - child->getRotation() : gr + child->getRotation());
            // QTransform applies the left factor first: the child's own transform, a shift by its
            // offset, the group's transform, and the shift back, which the offset set next adds
            // again. With a group scaled by 2 at offset 5 and a child at 10, the child's origin
            // goes 10, 20, 10 and, with the new offset 15, lands on 25, which is 2 * 10 + 5.
            child->setTransform(child->getTransform() * QTransform::fromTranslate(co.x(), co.y()) * gt
                                * QTransform::fromTranslate(-co.x(), -co.y()));
            child->setOffset(go + co);
            child->requestUpdate();
        }
        // The emptied group goes back to neutral values; groupUp() sets the recorded ones again.
        group->setRotation(0);
        group->setOffset(QPointF());
        group->setTransform(QTransform());
        group->setDeleted(true);
        group->requestUpdate();
    }
    // Undoing a grouping puts every item back where it stood among the
    // others: at the group's place the grouped items would stay stacked
    // together (items grouped from below and above another one would keep
    // that one above both).
    if (mode == Grouping) {
        // Items that came after the grouping (a copy pasted since, undone
        // now but redone later) stay above those, in their order: numbered
        // among the others above, they would be put back below some.
        const std::unordered_set<SNode *> atStart(orderAtStart.begin(), orderAtStart.end());
        std::vector<SNode *> later;
        for (SNode *child : parent->getChildren())
            if (!atStart.count(child) && !groups.count(child))
                later.push_back(child);
        // Replaces the fractions given above: a, b, c at the start and a later x end at 0, 1, 2
        // and 3.
        for (size_t i = 0; i < orderAtStart.size(); ++i)
            orderAtStart[i]->setZValue(double(i));
        for (size_t i = 0; i < later.size(); ++i)
            later[i]->setZValue(double(orderAtStart.size() + i));
    }
    if (displayInfo) {
        std::unordered_set<SNode *> selection;
        for (SNode *node : selectionAtStart)
            if (!groups.count(node))
                selection.insert(node);
        // The parts are selected in place of their group; those already in the earlier selection
        // are not doubled, as this is a set.
        for (SNode *group : groups)
            for (SNode *child : groupChildren.value(group))
                selection.insert(child);
        displayInfo->setSelectedItems(selection);
        displayInfo->updateSelectionRectAndAngle();
    }
}
