#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/undo-commands/processcommandcreatefromselection.h"
#include "common/gui/undo-commands/processcommanddelete.h"
#include "common/gui/undo-commands/processcommandmerge.h"
#include "common/gui/undo-commands/processcommandmoveitems.h"
#include "common/gui/undo-commands/processcommandsplitbycolors.h"
#include "common/gui/undo-commands/processcommandsplitbyhairlines.h"
#include "common/messages/messagedialog.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/query/inodequery.h"
#include "common/svg/svgdoc.h"
#include "tests/common/gui/guitestsupport.h"

#include <QThreadPool>

#include <gtest/gtest.h>

using GuiTestSupport::nodeById;

namespace {
class ProcessCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoRedoManager::inst().clearUndoStack();
        doc = GuiTestSupport::fixtureDocument();
        pool = std::make_shared<QThreadPool>();
        model = std::make_shared<QmlProcessModel>(nullptr, QmlStructureProcess::defaultSettingsEntry(), pool);
        model->resetProcessList(doc, true);
        ASSERT_EQ(model->count(), 1);
    }
    void TearDown() override { UndoRedoManager::inst().clearUndoStack(); }

    void push(QUndoCommand *c) { UndoRedoManager::inst().addUndoCommand(c); }
    int steps() const { return UndoRedoManager::inst().stack().count(); }
    std::set<SNode *> nodesOf(int index) const { return model->processAt(index)->svgNodes(0); }

    std::shared_ptr<SvgDoc> doc;
    std::shared_ptr<QThreadPool> pool;
    std::shared_ptr<QmlProcessModel> model;
};
} // namespace

TEST_F(ProcessCommands, CreateFromSelectionTakesTheNodesAndUndoRestoresTheList)
{
    SNode *red = nodeById(doc, "red");
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {red}, {}, true, pool));
    ASSERT_EQ(model->count(), 2);
    int created = nodesOf(0).count(red) ? 0 : 1;
    EXPECT_EQ(nodesOf(created), (std::set<SNode *>{red}));
    EXPECT_FALSE(nodesOf(1 - created).count(red));
    UndoRedoManager::inst().doUndo();
    ASSERT_EQ(model->count(), 1);
    EXPECT_TRUE(nodesOf(0).count(red));
    UndoRedoManager::inst().doRedo();
    ASSERT_EQ(model->count(), 2);
    created = nodesOf(0).count(red) ? 0 : 1;
    EXPECT_EQ(nodesOf(created), (std::set<SNode *>{red}));
    EXPECT_EQ(model->currentIndex(), 0);
}

TEST_F(ProcessCommands, MergeBackGivesEverythingToOneProcess)
{
    SNode *red = nodeById(doc, "red");
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {red}, {}, true, pool));
    ASSERT_EQ(model->count(), 2);
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 0, 1, true, pool));
    ASSERT_EQ(model->count(), 1);
    EXPECT_EQ(nodesOf(0), doc->graphicsNodesOnPage(0, true).first);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(model->count(), 2);
}

TEST_F(ProcessCommands, InvalidMergesDeletesAndMovesPushNothing)
{
    const QString before = ProcessCommand::serializeProcesses(model);
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 0, 0, true, pool));          // self
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 0, 7, true, pool));          // no source
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 5, 0, true, pool));          // bad target
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), nullptr, doc, 0, 1, true, pool));        // no model
    push(new ProcessCommandDelete(ZUndo::CommandId::unique(), model, doc, 0, true, pool));            // last one
    push(new ProcessCommandMoveItems(ZUndo::CommandId::unique(), model, doc, 3, {nodeById(doc, "red")}, true, pool));
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {}, {}, true, pool));
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, nullptr, {nodeById(doc, "red")}, {}, true, pool));
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(ProcessCommand::serializeProcesses(model), before);
}

TEST_F(ProcessCommands, MovingAGroupMovesItsDrawableDescendants)
{
    SNode *red = nodeById(doc, "red"), *group = nodeById(doc, "group");
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {red}, {}, true, pool));
    const int created = nodesOf(0).count(red) ? 0 : 1;
    push(new ProcessCommandMoveItems(ZUndo::CommandId::unique(), model, doc, created, {group}, true, pool));
    const auto moved = nodesOf(created);
    EXPECT_FALSE(moved.count(group));
    for (SNode *child : group->getChildren())
        EXPECT_TRUE(moved.count(child));
    EXPECT_TRUE(moved.count(red));
}

TEST_F(ProcessCommands, SplitByColorsMakesOneProcessPerColourInOneUndoStep)
{
    MessageDialog::setAutoAnswer(true);
    const auto all = nodesOf(0);
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, true, true, pool));
    ASSERT_EQ(steps(), 1);
    ASSERT_GT(model->count(), 2);
    std::set<SNode *> union_;
    for (int i = 0; i < model->count(); ++i) {
        const auto n = nodesOf(i);
        for (SNode *node : n)
            EXPECT_TRUE(union_.insert(node).second) << "node in two processes";
    }
    EXPECT_EQ(union_, all);
    EXPECT_EQ(model->processAt(0)->get("dithering").toInt(), 0);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(model->count(), 1);
    EXPECT_EQ(nodesOf(0), all);
}

TEST_F(ProcessCommands, HairlineSplitWithoutHairlinesRetypesQuietlyOrWarns)
{
    MessageDialog::setAutoAnswer(true);
    push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, -1, true, true, pool));
    EXPECT_EQ(steps(), 0);
    model->processAt(0)->set("processType", 2);
    push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, -1, false, true, pool));
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(model->processAt(0)->get("processType").toInt(), 1);
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 4, false, true, pool));
    EXPECT_EQ(steps(), 0);
}
