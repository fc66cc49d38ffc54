/*
 * Pushes process commands onto the undo stack and checks how they share out a document's nodes
 * among the processes of a QmlProcessModel, and what undo and redo bring back. The ProcessCommands
 * fixture starts with one process that holds the drawable nodes, and use() replaces the document
 * and rebuilds the model for tests that need their own SVG. A command that finds nothing to do
 * leaves no undo step, so tests look at steps() as well as at the processes. Whole lists are
 * compared as text from serializeProcesses(). The undo stack, the automatic dialog answer and the
 * machine type source are shared by the program, so TearDown resets them.
 */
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

#include "tests/support/logcapture.h"

#include <QBuffer>
#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

using GuiTestSupport::nodeById;

namespace {
class ProcessCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Commands left by another test would refer to that test's model and would spoil the
        // counts from steps().
        UndoRedoManager::inst().clearUndoStack();
        // The pool has to exist before use(), which hands it to the new model.
        pool = std::make_shared<QThreadPool>();
        use(GuiTestSupport::fixtureDocument());
    }
    void TearDown() override
    {
        // Done while doc and model are still alive, as the commands on the stack were given both.
        UndoRedoManager::inst().clearUndoStack();
        MessageDialog::setAutoAnswer(false);
        // An empty source removes the function that the hairline tests install.
        QmlStructureProcess::setCurrentMachineTypeSource({});
    }

    // One process holding every drawable node of the document.
    void use(std::shared_ptr<SvgDoc> document)
    {
        doc = std::move(document);
        model = std::make_shared<QmlProcessModel>(nullptr, QmlStructureProcess::defaultSettingsEntry(), pool);
        model->resetProcessList(doc, true);
        // A failure here only leaves use(). In SetUp that still skips the test body, but a test
        // that calls use() itself would carry on.
        ASSERT_EQ(model->count(), 1);
    }

    // Commands that turn out to have nothing to do are handed over in the same way; they just do
    // not show up in steps().
    void push(QUndoCommand *c) { UndoRedoManager::inst().addUndoCommand(c); }
    int steps() const { return UndoRedoManager::inst().stack().count(); }
    // The index must be a valid row, as the process is used without a check. The result is a set
    // of pointers, so comparisons do not depend on the order of nodes.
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
    // The row of the new process depends on how the list is sorted, so it is found by its content:
    // with two rows, 1 - created is the other one.
    int created = nodesOf(0).count(red) ? 0 : 1;
    EXPECT_EQ(nodesOf(created), (std::set<SNode *>{red}));
    // The node is moved, not copied, so its old process no longer has it.
    EXPECT_FALSE(nodesOf(1 - created).count(red));
    UndoRedoManager::inst().doUndo();
    ASSERT_EQ(model->count(), 1);
    EXPECT_TRUE(nodesOf(0).count(red));
    UndoRedoManager::inst().doRedo();
    ASSERT_EQ(model->count(), 2);
    // Looked up again, because the row found before the undo need not hold after the redo.
    created = nodesOf(0).count(red) ? 0 : 1;
    EXPECT_EQ(nodesOf(created), (std::set<SNode *>{red}));
    EXPECT_EQ(model->currentIndex(), 0);
}

TEST_F(ProcessCommands, MergeBackGivesEverythingToOneProcess)
{
    SNode *red = nodeById(doc, "red");
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {red}, {}, true, pool));
    ASSERT_EQ(model->count(), 2);
    // The first index is the target and the second the source, so process 1 is merged into process
    // 0.
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 0, 1, true, pool));
    ASSERT_EQ(model->count(), 1);
    // Compared with the document's own list of drawable nodes on the page, so a node lost in
    // either command would show.
    EXPECT_EQ(nodesOf(0), doc->graphicsNodesOnPage(0, true).first);
    UndoRedoManager::inst().doUndo();
    // Undoes the merge alone; the process created before it is back.
    EXPECT_EQ(model->count(), 2);
}

TEST_F(ProcessCommands, InvalidMergesDeletesAndMovesPushNothing)
{
    // The text of the whole list is kept, to show at the end that the refused commands changed
    // nothing, not only that they left no step.
    const QString before = ProcessCommand::serializeProcesses(model);
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 0, 0, true, pool));          // self
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 0, 7, true, pool));          // no source
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), model, doc, 5, 0, true, pool));          // bad target
    push(new ProcessCommandMerge(ZUndo::CommandId::unique(), nullptr, doc, 0, 1, true, pool));        // no model
    // Deleting the only process would leave the nodes without one, so it is refused.
    push(new ProcessCommandDelete(ZUndo::CommandId::unique(), model, doc, 0, true, pool));            // last one
    // Row 3 does not exist, so there is nowhere to move the node.
    push(new ProcessCommandMoveItems(ZUndo::CommandId::unique(), model, doc, 3, {nodeById(doc, "red")}, true, pool));
    // Into the process it is in already (the only one): nothing changes.
    push(new ProcessCommandMoveItems(ZUndo::CommandId::unique(), model, doc, 0, {nodeById(doc, "red")}, true, pool));
    // First an empty selection, then a missing document: neither makes a process.
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {}, {}, true, pool));
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, nullptr, {nodeById(doc, "red")}, {}, true, pool));
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(ProcessCommand::serializeProcesses(model), before);
}

TEST_F(ProcessCommands, MovingAGroupMovesItsDrawableDescendants)
{
    SNode *red = nodeById(doc, "red"), *group = nodeById(doc, "group");
    // A second process is needed as a target, since moving within the only one would change
    // nothing.
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {red}, {}, true, pool));
    const int created = nodesOf(0).count(red) ? 0 : 1;
    push(new ProcessCommandMoveItems(ZUndo::CommandId::unique(), model, doc, created, {group}, true, pool));
    const auto moved = nodesOf(created);
    // The group draws nothing itself, so its children are listed in its place.
    EXPECT_FALSE(moved.count(group));
    for (SNode *child : group->getChildren())
        EXPECT_TRUE(moved.count(child));
    // Moving adds to the target and keeps what it already held.
    EXPECT_TRUE(moved.count(red));
}

TEST_F(ProcessCommands, SplitByColorsMakesOneProcessPerColourInOneUndoStep)
{
    // Lets any dialog answer itself, so the test cannot hang waiting for a click.
    MessageDialog::setAutoAnswer(true);
    const auto all = nodesOf(0);
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, true, true, pool));
    ASSERT_EQ(steps(), 1);
    ASSERT_GT(model->count(), 2);
    std::set<SNode *> union_;
    for (int i = 0; i < model->count(); ++i) {
        const auto n = nodesOf(i);
        // insert() reports false for a node already seen in another process. Together with the
        // comparison after the loop this shows that the nodes are neither shared nor lost.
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
    // With warnings allowed, the lack of hairlines is only reported and the process is left alone.
    push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, Machine::INVALID_MACHINE, true, true, pool));
    EXPECT_EQ(steps(), 0);
    model->processAt(0)->set("processType", 2);
    // With warnings off, the process is retyped directly, from 2 to 1, and this leaves no undo
    // step.
    push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, Machine::INVALID_MACHINE, false, true, pool));
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(model->processAt(0)->get("processType").toInt(), 1);
    // Row 4 does not exist, so the split is dropped.
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 4, false, true, pool));
    EXPECT_EQ(steps(), 0);
}

namespace {
// Builds a small PNG in memory and embeds it as base64, so the test needs no image file. Its 4 by
// 2 pixels have the same proportions as the 40 by 20 image element that shows it.
QByteArray pngDataUri()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

// Whether a message with that text was logged (the automatic answers log the
// text quoted, with line breaks as "\\n").
bool logged(const LogCapture &log, QString text)
{
    // The order matters: replace() changes text in place, so the plain form has to be searched
    // first. That is also why text is taken by value.
    return log.contains(text) || log.contains(text.replace("\n", "\\n"));
}

// A square of 20 units at a given x; callers space them 30 apart so that they do not overlap. The
// strings go into the markup unescaped, so extra has to be complete attributes.
QByteArray filledRect(const char *id, int x, const char *fill, const char *extra = "")
{
    return QByteArray("<rect id=\"") + id + "\" x=\"" + QByteArray::number(x) + "\" y=\"10\" width=\"20\" height=\"20\" fill=\""
        + fill + "\" " + extra + "/>";
}
} // namespace

TEST_F(ProcessCommands, SplitByColorsOrdersByFirstColourAndDropsDeletedNodes)
{
    use(GuiTestSupport::documentFromSvg(GuiTestSupport::pageSvg(
        filledRect("r1", 10, "#ff0000") + filledRect("b1", 40, "#0000ff")
        + filledRect("mixed", 70, "#ff0000", "stroke=\"#0000ff\" stroke-width=\"2\"")
        + filledRect("gone", 100, "#00ff00"))));
    // "mixed" has a red fill and a blue outline. It is expected with the red nodes, as the fill is
    // its first colour.
    SNode *r1 = nodeById(doc, "r1"), *b1 = nodeById(doc, "b1"), *mixed = nodeById(doc, "mixed");
    // Deleted only after the model has taken the node in. If the split still counted it, its green
    // would make a third process.
    nodeById(doc, "gone")->setDeleted(true);
    LogCapture log;
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, true, true, pool));
    ASSERT_EQ(steps(), 1);
    EXPECT_FALSE(log.contains("Continue?"));
    // Same process type: the sort keeps the new rows in reverse order of
    // creation, the last colour first.
    ASSERT_EQ(model->count(), 2);
    EXPECT_EQ(nodesOf(0), (std::set<SNode *>{b1}));
    EXPECT_EQ(nodesOf(1), (std::set<SNode *>{r1, mixed}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(model->processAt(i)->get("dithering").toString(), "0");
    // Redo must give exactly this list again, with the same order and settings.
    const QString after = ProcessCommand::serializeProcesses(model);
    UndoRedoManager::inst().doUndo();
    ASSERT_EQ(model->count(), 1);
    EXPECT_TRUE(nodesOf(0).count(r1));
    UndoRedoManager::inst().doRedo();
    EXPECT_EQ(ProcessCommand::serializeProcesses(model), after);
    EXPECT_EQ(model->currentIndex(), 0);
}

TEST_F(ProcessCommands, SplitByColorsGivesImagesAProcessOfTheirOwn)
{
    use(GuiTestSupport::documentFromSvg(GuiTestSupport::pageSvg(
        filledRect("r1", 10, "#ff0000") + "<image id=\"photo\" x=\"100\" y=\"100\" width=\"40\" height=\"20\" xlink:href=\""
        + pngDataUri() + "\"/>")));
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, true, true, pool));
    ASSERT_EQ(steps(), 1);
    ASSERT_EQ(model->count(), 2);
    // The photo is not sorted by colour at all; it gets a process of its own next to the one for
    // red.
    EXPECT_EQ(nodesOf(0), (std::set<SNode *>{nodeById(doc, "photo")}));
    EXPECT_EQ(nodesOf(1), (std::set<SNode *>{nodeById(doc, "r1")}));
}

TEST_F(ProcessCommands, SplitByColorsThatCannotSplitWarnsOnlyWhenAllowed)
{
    use(GuiTestSupport::documentFromSvg(
        GuiTestSupport::pageSvg(filledRect("r1", 10, "#ff0000") + filledRect("r2", 40, "#ff0000"))));
    MessageDialog::setAutoAnswer(true);
    const QString before = ProcessCommand::serializeProcesses(model);
    const QString warning = "Unable to split this process by color.\n\nCheck that there are multiple colors in this process.";
    // Both nodes are red, so there is only one group and nothing to split; the flag decides solely
    // whether the user is told. A new LogCapture in each round keeps the lines of one round out of
    // the other.
    for (bool allowed : {false, true}) {
        LogCapture log;
        push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, allowed, true, pool));
        EXPECT_EQ(logged(log, warning), allowed) << log.lines().join("\n").toStdString();
    }
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(ProcessCommand::serializeProcesses(model), before);
}

TEST_F(ProcessCommands, SeventeenthColourAsksAndNoMakesTheSplitSilent)
{
    QByteArray rects;
    // The hues are 20 degrees apart, from 0 to 320, so they stay below a full turn and give 17
    // different colours. The squares run from x = 10 to x = 490.
    for (int i = 0; i < 17; ++i)
        rects += filledRect(qPrintable(QString("c%1").arg(i)), 10 + 30 * i, qPrintable(QColor::fromHsv(i * 20, 255, 200).name()));
    use(GuiTestSupport::documentFromSvg(GuiTestSupport::pageSvg(rects)));
    {
        // Answers No to the question, which ends the split without a step.
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
        LogCapture log;
        push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, true, true, pool));
        EXPECT_TRUE(log.contains("There are more than 16 colors in this job.Would you like to continue?"));
        // Declining is a choice and not a failure, so the warning does not follow, even though
        // warnings are allowed.
        EXPECT_FALSE(log.contains("Unable to split"));
        EXPECT_EQ(steps(), 0);
        EXPECT_EQ(model->count(), 1);
    }
    // The same command with Yes goes through, one process per colour, all in a single step.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    push(new ProcessCommandSplitByColors(ZUndo::CommandId::unique(), model, doc, 0, true, true, pool));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(model->count(), 17);
}

namespace {
struct HairlineCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    Machine::MachineType machine;
    // The process type expected for everything that is not a hairline on this machine.
    int fillType;
};
// Joins the fixture with the parameter, so that a TEST_P can use use(), push() and the model.
class HairlineSplit : public ProcessCommands, public ::testing::WithParamInterface<HairlineCase>
{
};
} // namespace

TEST_P(HairlineSplit, GivesAVectorProcessAndTheMachinesFillProcess)
{
    const HairlineCase c = GetParam();
    // The lambda copies c, because the source stays installed until TearDown, after the test's own
    // variable is gone. It is set before use() builds the processes.
    QmlStructureProcess::setCurrentMachineTypeSource([c] { return int(c.machine); });
    use(GuiTestSupport::documentFromSvg(GuiTestSupport::pageSvg(
        filledRect("fill", 10, "#ff0000")
        + "<path id=\"hair\" d=\"M 100 100 L 200 100\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"0.1\"/>"
          "<path id=\"thick\" d=\"M 100 200 L 200 200\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"3\"/>")));
    // Remembered because the check of the defaults at the end only applies if the vector process
    // really changed its type.
    const int typeBefore = model->processAt(0)->processType();
    push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, c.machine, true, true, pool));
    ASSERT_EQ(steps(), 1);
    ASSERT_EQ(model->count(), 2);
    std::shared_ptr<QmlStructureProcess> vector, fill;
    // Sorts the two processes by type, as their rows are not assumed. If both were vector
    // processes or neither was, one pointer would stay empty and the next assertion would fail.
    for (int i = 0; i < 2; ++i)
        (model->processAt(i)->processType() == 2 ? vector : fill) = model->processAt(i);
    ASSERT_TRUE(vector && fill);
    EXPECT_EQ(vector->allSvgNodes(), (std::set<SNode *>{nodeById(doc, "hair")}));
    // The outline of width 3 goes with the filled square; only the one of width 0.1 counts as a
    // hairline.
    EXPECT_EQ(fill->allSvgNodes(), (std::set<SNode *>{nodeById(doc, "fill"), nodeById(doc, "thick")}));
    EXPECT_EQ(fill->processType(), c.fillType);
    // Compares two conditions, so it works both ways: type 4 must be named "Hatch", and another
    // type must not be.
    EXPECT_EQ(fill->processName() == "Hatch", c.fillType == 4) << fill->processName().toStdString();
    // The retyped vector process takes its type's defaults ("airAssist" is on
    // for vector processes of the machines with the machine RPC interface).
    if (typeBefore != 2 && Machine::seriesFromType(c.machine) >= Machine::SORVEK_VANTA) {
        EXPECT_EQ(vector->get("airAssist").toString(), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, HairlineSplit,
                         ::testing::Values(HairlineCase{"Galvo", Machine::GALVO_24, 4},
                                           HairlineCase{"GalvoK700", Machine::SORVEK_GALVO_K700, 4},
                                           HairlineCase{"Vanta", Machine::SORVEK_VANTA_24, 1}),
                         [](const ::testing::TestParamInfo<HairlineCase> &info) { return std::string(info.param.name); });

TEST_F(ProcessCommands, HairlinesOnlyBecomeAVectorProcessAtOnceOrWarn)
{
    use(GuiTestSupport::documentFromSvg(GuiTestSupport::pageSvg(
        "<path id=\"hair\" d=\"M 100 100 L 200 100\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"0.1\"/>")));
    // The warning in the first half would otherwise wait for someone to close it.
    MessageDialog::setAutoAnswer(true);
    {
        LogCapture log;
        push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, Machine::SORVEK_40, true,
                                                true, pool));
        EXPECT_TRUE(logged(log, "Unable to split this process by hairlines.\n\nCheck that there are some objects "
                                 "with hairline outlines and some objects with fills or thick outlines."));
        // Where the user is warned, the process keeps its type.
        EXPECT_NE(model->processAt(0)->processType(), 2);
    }
    LogCapture log;
    // The same split with warnings off turns the process into a vector process at once. This is
    // the counterpart of the earlier test, where a process without hairlines went from 2 to 1.
    push(new ProcessCommandSplitByHairlines(ZUndo::CommandId::unique(), model, doc, 0, Machine::SORVEK_40, false, true,
                                            pool));
    EXPECT_FALSE(log.contains("Unable to split"));
    EXPECT_EQ(model->processAt(0)->processType(), 2);
    // The change of type is made directly and cannot be undone as a step.
    EXPECT_EQ(steps(), 0);
}

// Settings given to the processes after a step (no step of their own) stay
// when the step is undone or redone: on the process that the step kept, and
// on the one it made when it is made again. The step alone is taken back.
TEST_F(ProcessCommands, UndoAndRedoKeepTheSettingsGivenSince)
{
    SNode *red = nodeById(doc, "red");
    const auto power = [&](int index) { return model->processAt(index)->get(QStringLiteral("rasterPower")).toDouble(); };
    // An ASSERT inside the lambda only leaves the lambda, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto setPower = [&](int index, double value) {
        ASSERT_TRUE(model->processAt(index)->set(QStringLiteral("rasterPower"), value));
    };
    push(new ProcessCommandCreateFromSelection(ZUndo::CommandId::unique(), model, doc, {red}, {}, true, pool));
    ASSERT_EQ(model->count(), 2);
    int created = nodesOf(0).count(red) ? 0 : 1;
    ASSERT_NE(model->processAt(0)->processName(), model->processAt(1)->processName());
    // Gives 77 to the process that the step kept and 33 to the one it made, both without an undo
    // step.
    ASSERT_NO_FATAL_FAILURE(setPower(1 - created, 77));
    ASSERT_NO_FATAL_FAILURE(setPower(created, 33));

    // The created process disappears together with its 33, while the kept one takes red back and
    // has to hold on to 77.
    UndoRedoManager::inst().doUndo();
    ASSERT_EQ(model->count(), 1);
    EXPECT_TRUE(nodesOf(0).count(red));
    EXPECT_EQ(power(0), 77) << "the kept process lost the power given after the step";

    // Changed between undo and redo, so the redo has to prefer 88 to the 77 that was set before.
    ASSERT_NO_FATAL_FAILURE(setPower(0, 88));
    UndoRedoManager::inst().doRedo();
    ASSERT_EQ(model->count(), 2);
    created = nodesOf(0).count(red) ? 0 : 1;
    EXPECT_EQ(nodesOf(created), (std::set<SNode *>{red}));
    EXPECT_EQ(power(1 - created), 88) << "the power given after the undo is lost by the redo";
    // This process did not exist while the step was undone, so its 33 must have been remembered
    // from before the undo.
    EXPECT_EQ(power(created), 33);

    // Nothing changed since: undo and redo restore the snapshots as taken.
    const QString redone = ProcessCommand::serializeProcesses(model);
    // No setting is touched between these two calls, so the text must match exactly, which would
    // also reveal a changed order or a lost value.
    UndoRedoManager::inst().doUndo();
    UndoRedoManager::inst().doRedo();
    EXPECT_EQ(ProcessCommand::serializeProcesses(model), redone);
}
