/*
 * Runs the editor's undo commands against a fixture drawing, without opening a window. The fixture
 * builds a new document and display info for each test, and the tests compare node geometry, flags
 * and selection before a command, after it, and after undo or redo. The undo stack is a singleton
 * shared by the whole process, so it is emptied around each test and steps() can be compared with
 * plain numbers. Commands pushed with one shared CommandId are expected to merge into a single
 * step, as the events of one drag do, while CommandId::unique() keeps steps apart.
 */
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/deletecommand.h"
#include "common/gui/undo-commands/groupcommand.h"
#include "common/gui/undo-commands/movecommand.h"
#include "common/gui/undo-commands/pastecommand.h"
#include "common/gui/undo-commands/referencecommand.h"
#include "common/gui/undo-commands/resizecommand.h"
#include "common/gui/undo-commands/rotatecommand.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/nodes/groupnode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "tests/common/gui/guitestsupport.h"

#include <gtest/gtest.h>

#include <cmath>

using GuiTestSupport::fixtureDocument;
using GuiTestSupport::nodeById;

namespace {
constexpr double kPi = 3.14159265358979323846;

class DrawingCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoRedoManager::inst().clearUndoStack();
        doc = fixtureDocument();
        info = std::make_shared<GraphicsDisplayInfo>(true, true);
        info->setSvgDoc(doc);
        info->setMachineTableRect(QRectF(0, 0, 24 * info->resolution(), 12 * info->resolution()));
        red = nodeById(doc, "red");
        blue = nodeById(doc, "blue");
        group = nodeById(doc, "group");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // three pointers without checking them.
        ASSERT_TRUE(red && blue && group);
    }
    void TearDown() override { UndoRedoManager::inst().clearUndoStack(); }

    // Measured at angle 0 and only up to the node's parent: for a child of a group the result is
    // in the group's coordinates, not the page's.
    QRectF rectOf(SNode *n) const { return SvgDoc::childrenBoundingRect({n}, 0.0); }
    // The node's bounds on the page, through the transforms of its groups.
    QRectF pageRectOf(SNode *n) const
    {
        // Starts at the parent because rectOf already includes the node's own transform.
        // QTransform products apply the left factor first, so the innermost group has to be
        // multiplied in before the outer ones.
        QTransform t;
        for (SNode *p = n->getParent(); p && p->getType() == SNode::TypeGroup; p = p->getParent())
            t = t * p->localTransform();
        return t.mapRect(rectOf(n));
    }
    // The command has taken effect when this returns, and the stack has charge of the pointer.
    // Read anything needed from the command before pushing it.
    void push(QUndoCommand *c) { UndoRedoManager::inst().addUndoCommand(c); }
    int steps() const { return UndoRedoManager::inst().stack().count(); }

    std::shared_ptr<SvgDoc> doc;
    std::shared_ptr<GraphicsDisplayInfo> info;
    SNode *red = nullptr, *blue = nullptr, *group = nullptr;
};
} // namespace

TEST_F(DrawingCommands, NoOpMoveIsObsolete)
{
    // Two ways to move nothing: an item with a zero offset, and an offset with no items. Either
    // one left on the stack would be an undo step without a visible effect.
    push(new MoveCommand(ZUndo::CommandId::unique(), {red}, Qt::NoModifier, QPointF(), info));
    push(new MoveCommand(ZUndo::CommandId::unique(), {}, Qt::NoModifier, QPointF(3, 3), info));
    EXPECT_EQ(steps(), 0);
}

TEST_F(DrawingCommands, CtrlLocksTheMoveToTheDominantAxis)
{
    struct Row { QPointF delta, expected; };
    // With (5, 3) the x part is larger, so y is dropped. The tie (3, 3) goes to y and gives (0,
    // 3).
    for (const Row &r : {Row{QPointF(5, 3), QPointF(5, 0)}, Row{QPointF(3, 3), QPointF(0, 3)}}) {
        // Read again for each row, because the move of the row before stays applied.
        const QRectF before = rectOf(red);
        push(new MoveCommand(ZUndo::CommandId::unique(), {red}, Qt::ControlModifier, r.delta, info));
        EXPECT_EQ(rectOf(red).topLeft() - before.topLeft(), r.expected);
    }
}

TEST_F(DrawingCommands, DragMergesIntoOneStepAndStopsAtTheItemBounds)
{
    const QRectF before = rectOf(red);
    const auto id = ZUndo::CommandId::unique();
    // Unclamped, the five pushes would add up to -5000. The item has to stop at the left bound,
    // and one undo has to take back the whole drag.
    for (int i = 0; i < 5; ++i)
        push(new MoveCommand(id, {red}, Qt::NoModifier, QPointF(-1000, 0), info));
    EXPECT_EQ(steps(), 1);
    EXPECT_NEAR(rectOf(red).left(), info->itemBounds().left(), 1e-6);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(rectOf(red), before);
    UndoRedoManager::inst().doRedo();
    EXPECT_NEAR(rectOf(red).left(), info->itemBounds().left(), 1e-6);
}

TEST_F(DrawingCommands, ExecuteMovesWithoutTheStack)
{
    const QRectF before = rectOf(blue);
    MoveCommand::execute({blue}, QPointF(10, 20));
    EXPECT_EQ(rectOf(blue).topLeft(), before.topLeft() + QPointF(10, 20));
    EXPECT_EQ(steps(), 0);
}

TEST_F(DrawingCommands, UvScalingRules)
{
    const QRectF r(0, 0, 100, 50);
    // Corner handle 4 (bottom right) dragged in by (-50, -10): smaller factor for both axes.
    EXPECT_EQ(ResizeCommand::getUvScaling(r, 0, 4, Qt::NoModifier, QPointF(100, 50), QPointF(50, 40)),
              QPointF(0.5, 0.5));
    // Shift frees the axes from each other: x is 50 / 100 = 0.5 and y is 40 / 50 = 0.8. Without it
    // both take the 0.5.
    EXPECT_EQ(ResizeCommand::getUvScaling(r, 0, 4, Qt::ShiftModifier, QPointF(100, 50), QPointF(50, 40)),
              QPointF(0.5, 0.8));
    // The right handle dragged past the anchor mirrors.
    const QPointF mirrored = ResizeCommand::getUvScaling(r, 0, 3, Qt::ShiftModifier, QPointF(100, 25), QPointF(-50, 25));
    // The anchor is the left edge at x = 0, so the factor is -50 / 100 = -0.5; the sign carries
    // the mirroring.
    EXPECT_DOUBLE_EQ(mirrored.x(), -0.5);
    // An empty rectangle has no size to divide by, and 9 in the next check names no handle. Both
    // give the neutral factor (1, 1).
    EXPECT_EQ(ResizeCommand::getUvScaling(QRectF(), 0, 3, Qt::NoModifier, QPointF(), QPointF(1, 1)), QPointF(1, 1));
    EXPECT_EQ(ResizeCommand::getUvScaling(r, 0, 9, Qt::NoModifier, QPointF(), QPointF(1, 1)), QPointF(1, 1));
    // Alt scales about the centre that is passed in. (7, 7) is not the middle of r, which shows
    // that the argument is used and not a computed centre.
    EXPECT_EQ(ResizeCommand::anchorPoint(r, QPointF(7, 7), 0, 4, Qt::AltModifier), QPointF(7, 7));
    EXPECT_EQ(ResizeCommand::anchorPoint(r, QPointF(7, 7), 0, 4, Qt::NoModifier), QPointF(0, 0));
}

TEST_F(DrawingCommands, ResizeAboutAnchorDoublesTheItem)
{
    info->setSelectedItem(red);
    const QRectF before = rectOf(red);
    push(new ResizeCommand(ZUndo::CommandId::unique(), {red}, before.topLeft(), QPointF(2, 2), info));
    EXPECT_NEAR(rectOf(red).width(), before.width() * 2, 1e-6);
    // The left edge stays put only if the scaling is about the top-left anchor; about the centre
    // it would move out by half the old width.
    EXPECT_NEAR(rectOf(red).left(), before.left(), 1e-6);
}

TEST_F(DrawingCommands, CtrlRotationSnapsToFifteenDegrees)
{
    struct Row { double degrees, expected; };
    // 20 / 15 is about 1.33 and rounds to one step, 15 degrees; 23 / 15 is about 1.53 and rounds
    // to two, 30 degrees.
    for (const Row &r : {Row{20, 15}, Row{23, 30}}) {
        const double a = r.degrees * kPi / 180;
        const QPointF c(0, 0), press(10, 0), current(10 * std::cos(a), 10 * std::sin(a));
        const double rot = RotateCommand::getRotation(c, 0, {}, Qt::ControlModifier, press, current, nullptr);
        // A turn the other way comes back as its complement: 345 degrees gives min(345, 15) = 15.
        // This relies on getRotation returning a value from 0 up to a full turn.
        const double deg = rot * 180 / kPi;
        // Either turning sense is a multiple of 15 degrees of the same size.
        EXPECT_NEAR(std::min(deg, 360 - deg), r.expected, 1e-9) << r.degrees;
    }
}

TEST_F(DrawingCommands, RotateDragMergesAndUndoRestores)
{
    info->setSelectedItem(red);
    const QTransform before = red->getTransform();
    const QPointF c = info->selectionCenter();
    const auto id = ZUndo::CommandId::unique();
    // Each push gives the pointer's place relative to the same press point, so merging keeps the
    // last angle, 90, and not the sum of 130. MoveCommand differs: its merged offsets add up.
    for (int deg : {10, 30, 90}) {
        const double a = deg * kPi / 180;
        push(new RotateCommand(id, {red}, Qt::NoModifier, c + QPointF(100, 0),
                               c + QPointF(100 * std::cos(a), 100 * std::sin(a)), info));
    }
    EXPECT_EQ(steps(), 1);
    EXPECT_NEAR(std::abs(red->getRotation()), kPi / 2, 1e-6);
    UndoRedoManager::inst().doUndo();
    // QTransform compares its elements exactly, so undo must restore the stored matrix; turning
    // back by the same angle could leave rounding errors.
    EXPECT_EQ(red->getTransform(), before);
    EXPECT_EQ(red->getRotation(), 0.0);
}

TEST_F(DrawingCommands, DeleteHidesTheGroupAndItsDescendants)
{
    push(new DeleteCommand(ZUndo::CommandId::unique(), {group}));
    EXPECT_TRUE(group->isDeleted());
    // Deleting sets flags and leaves the tree intact, so the group's children can still be listed
    // here.
    for (SNode *child : group->getChildren())
        EXPECT_TRUE(child->isDeleted());
    UndoRedoManager::inst().doUndo();
    EXPECT_FALSE(group->isDeleted());
    for (SNode *child : group->getChildren())
        EXPECT_FALSE(child->isDeleted());
}

TEST_F(DrawingCommands, GroupingKeepsPageOrderAndUngroupRestoresIt)
{
    SNode *page = doc->page(-1);
    ASSERT_TRUE(page);
    const auto pageBefore = page->getChildren();
    SNode *green = nodeById(doc, "green");
    // Chosen out of page order on purpose: the new group must list its children as the page did,
    // red, blue, green.
    info->setSelectedItems({green, red, blue});
    std::map<SNode *, QRectF> rects{{red, rectOf(red)}, {blue, rectOf(blue)}, {green, rectOf(green)}};
    push(GroupCommand::GroupItemsCommand(info->selectedItemSet(), info));
    ASSERT_EQ(info->selectedSet().size(), 1u);
    SNode *made = *info->selectedSet().begin();
    EXPECT_EQ(made->getChildren(), (std::vector<SNode *>{red, blue, green}));
    for (auto &[node, rect] : rects)
        EXPECT_EQ(rectOf(node), rect);
    UndoRedoManager::inst().doUndo();
    EXPECT_TRUE(made->isDeleted());
    EXPECT_EQ(red->getParent(), page);
    EXPECT_EQ(info->selectedSet().size(), 3u);
    // The undone group may still be listed by the page as a deleted node, so only live nodes are
    // compared with the earlier order.
    std::vector<SNode *> visible;
    for (SNode *n : page->getChildren())
        if (!n->isDeleted())
            visible.push_back(n);
    EXPECT_EQ(visible, pageBefore);
}

TEST_F(DrawingCommands, UngroupingARotatedMovedGroupMovesNothing)
{
    info->setSelectedItem(group);
    const auto children = group->getChildren();
    // Transform, offset and rotation are all set, so ungrouping has to carry each of them over to
    // the children.
    group->setTransform(group->getTransform() * QTransform().rotate(30));
    group->setOffset(QPointF(15, -5));
    group->setRotation(0.5);
    std::vector<QRectF> before;
    for (SNode *c : children)
        before.push_back(pageRectOf(c));
    push(GroupCommand::UngroupItemsCommand(info));
    // pageRectOf is needed here: the parent changes from group to page, so rectOf would compare
    // two different coordinate systems.
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->getParent(), doc->page(-1));
        const QRectF r = pageRectOf(children[i]);
        EXPECT_NEAR(r.left(), before[i].left(), 1e-6);
        EXPECT_NEAR(r.bottom(), before[i].bottom(), 1e-6);
        // The children take over the group's stored angle of 0.5, not the 30 degrees (about 0.524
        // radians) put into its matrix.
        EXPECT_NEAR(children[i]->getRotation(), 0.5, 1e-12);
    }
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(group->getChildren(), children);
    EXPECT_EQ(group->getOffset(), QPointF(15, -5));
    EXPECT_FALSE(group->isDeleted());
}

TEST_F(DrawingCommands, PasteGoesOnTopAndIsCentredOnThePosition)
{
    SNode *page = doc->page(-1);
    // Raises the topmost item so that pasted nodes must go above the page's real z values, not
    // merely above a default.
    page->getChildren().back()->setZValue(7);
    const double lastZ = page->getChildren().back()->getZValue();
    auto pasted = std::make_shared<SvgDoc>();
    SvgParser(pasted).parse(GuiTestSupport::fixtureBytes());
    auto *cmd = new PasteCommand(ZUndo::CommandId::unique(), QPointF(500, 400), pasted, doc, page);
    const auto nodes = cmd->pastedNodes();
    push(cmd);
    ASSERT_FALSE(nodes.empty());
    for (SNode *n : nodes)
        EXPECT_GT(n->getZValue(), lastZ);
    // The pasted nodes are centred as one block; a single node may lie elsewhere.
    const QPointF c = SvgDoc::childrenBoundingRect(nodes, 0).center();
    EXPECT_NEAR(c.x(), 500, 1e-6);
    EXPECT_NEAR(c.y(), 400, 1e-6);
    UndoRedoManager::inst().doUndo();
    for (SNode *n : nodes)
        EXPECT_TRUE(n->isDeleted());
}

TEST_F(DrawingCommands, ReferenceDragTakesTheLineAxisAndMerges)
{
    // The rectangle's bottom is 72 + 144 = 216, where reference 0 starts. It takes only y from the
    // drag points, and undo returns to 216, not to the intermediate 250.
    info->updateReferences(QRectF(72, 72, 288, 144));
    const auto id = ZUndo::CommandId::unique();
    push(new ReferenceCommand(id, 0, QPointF(1, 250), info));
    push(new ReferenceCommand(id, 0, QPointF(1, 260), info));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(info->getReferencePos(0), 260.0);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(info->getReferencePos(0), 216.0);
}

// The document's hit tests keep an index of the page: it follows a drag, its
// undo and redo, a delete, and a document read in place of the shown one.
TEST_F(DrawingCommands, HitTestsFollowDragUndoDeleteAndReload)
{
    // Hit tests answer with direct children of the page, so a nested node is first traced up to
    // its ancestor at that level.
    auto pageChild = [&](SNode *n) {
        while (n && n->getParent() && n->getParent()->getType() != SNode::TypePage)
            n = n->getParent();
        return n;
    };
    auto hit = [&](const std::shared_ptr<SvgDoc> &d, const QPointF &p) {
        return d->firstChildTouchingRect(QRectF(p - QPointF(1, 1), QSizeF(2, 2)), -1);
    };
    SNode *moved = pageChild(red);
    const QPointF before = pageRectOf(red).center();
    ASSERT_EQ(hit(doc, before), moved);
    const QPointF shift(200, 150);
    const auto id = ZUndo::CommandId::unique();
    // Two merged halves of (100, 75) make the full shift, so the index must follow a merged step
    // as well as a single one.
    push(new MoveCommand(id, {moved}, Qt::NoModifier, shift / 2, info));
    push(new MoveCommand(id, {moved}, Qt::NoModifier, shift / 2, info));
    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(hit(doc, before + shift), moved);
    EXPECT_NE(hit(doc, before), moved);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(hit(doc, before), moved);
    EXPECT_NE(hit(doc, before + shift), moved);
    UndoRedoManager::inst().doRedo();
    EXPECT_EQ(hit(doc, before + shift), moved);
    push(new DeleteCommand(ZUndo::CommandId::unique(), {moved}));
    EXPECT_NE(hit(doc, before + shift), moved);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(hit(doc, before + shift), moved);

    // The drawing read again is where it was before the drag.
    auto reread = fixtureDocument();
    // The old document stays alive through doc, so the reread node is a different object and a
    // stale index would return the wrong one.
    info->setSvgDoc(reread);
    SNode *again = pageChild(nodeById(reread, "red"));
    EXPECT_EQ(hit(reread, before), again);
    EXPECT_NE(hit(reread, before + shift), again);
}
