// The process edits of an item go to the editor's undo stack through the hook
// the program installs at start-up; without it they change nothing.
#include "librarysupport.h"

#include "common/database/dbmain.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/processedithooks.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/print-generation/settingkeys.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/zglobal.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

// Three drawn rects in two fill colours, two red and one blue. Split by colour they make two
// processes, and the node counts over all processes should keep adding up to 3.
std::shared_ptr<SvgDoc> twoColours()
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                         "<pageSet><page x=\"0\" y=\"0\">"
                         "<rect id=\"r1\" x=\"1\" y=\"1\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                         "<rect id=\"r2\" x=\"1\" y=\"20\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                         "<rect id=\"b1\" x=\"20\" y=\"1\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                         "</page></pageSet></svg>");
    return doc;
}

class ProcessEdits : public ::testing::Test
{
protected:
    // Runs once per suite, ahead of the first SetUp, which already reads DBMain and ListManager.
    static void SetUpTestSuite() { LibraryTest::sharedLibraryEngine(); }

    void SetUp() override
    {
        doc = twoColours();
        ASSERT_EQ(doc->getPageCount(), 1);
        model = std::make_unique<QmlJobModel>(DBMain::inst().table("Jobs"), DBMain::inst().table("JobSubfolders"),
                                              DBMain::inst().table("JobFolders"), DBMain::inst().table("Settings"),
                                              DBMain::inst().table("JobData"), false, false, nullptr,
                                              QmlJobMaterialModel::DefaultSettingsCallback{});
        // The job takes its defaults from the template entry before the process model is built on
        // it.
        model->setupDefaultItem(ListManager::inst()->jobsModel()->templateEntry(), true);
        model->clearCurrentItem();
        model->createProcessModel(doc, false, 0, ModelTypes::Model_Types::ForJobs);
        ASSERT_TRUE(model->processModel());
        ASSERT_EQ(processes(), 1);
        // The undo stack is one global object shared by all tests. It is emptied last, so that the
        // counts and undo steps a test checks come from its own edits and not from this
        // preparation.
        UndoRedoManager::inst().clearUndoStack();
    }

    // The stack is cleared while the process model still exists, so no command stays behind for a
    // model that is gone. The empty runner takes the hook out again, which is why a test that
    // needs undoable edits has to install it itself.
    void TearDown() override
    {
        UndoRedoManager::inst().clearUndoStack();
        model->destroyProcessModel();
        ProcessEditHooks::setRunner({});
    }

    int processes() const { return model->processModel()->count(); }
    // The index must name an existing process, as the result of processAt is used unchecked. Tests
    // therefore assert processes() before they ask for a higher index.
    size_t nodesOf(int index) const { return model->processModel()->processAt(index)->allSvgNodes().size(); }

    std::shared_ptr<SvgDoc> doc;
    std::unique_ptr<QmlJobModel> model;
};

} // namespace

TEST_F(ProcessEdits, WithoutAnUndoStackNothingChanges)
{
    // Set here as well, so the result does not depend on whether a hook was in place before the
    // test. With the hook, the same split would give two processes.
    ProcessEditHooks::setRunner({});
    model->splitProcessByColors(0, doc, false, false);
    model->deleteProcessNoSvg(0, false);
    EXPECT_EQ(processes(), 1);
    EXPECT_EQ(UndoRedoManager::inst().stack().count(), 0);
}

TEST_F(ProcessEdits, EditsAreCommandsThatUndoAndRedo)
{
    ZGlobal::installLibraryHooks();

    model->splitProcessByColors(0, doc, false, false);
    ASSERT_EQ(processes(), 2);
    // Only the sum is checked, so the test does not depend on which colour comes first.
    EXPECT_EQ(nodesOf(0) + nodesOf(1), 3u);
    EXPECT_EQ(UndoRedoManager::inst().undoText(), "Split by Color");

    // A null document does nothing.
    model->mergeProcessWithProcess(1, 0, nullptr, false);
    EXPECT_EQ(processes(), 2);

    model->mergeProcessWithProcess(1, 0, doc, false);
    ASSERT_EQ(processes(), 1);
    EXPECT_EQ(nodesOf(0), 3u);

    // Undo runs backwards through the edits: the merge goes from 1 process back to 2, then the
    // split from 2 back to 1. The single redo after that repeats the split alone, leaving two
    // processes for the steps below.
    UndoRedoManager::inst().doUndo(); // the merge
    ASSERT_EQ(processes(), 2);
    UndoRedoManager::inst().doUndo(); // the split
    ASSERT_EQ(processes(), 1);
    EXPECT_EQ(nodesOf(0), 3u);
    UndoRedoManager::inst().doRedo();
    EXPECT_EQ(processes(), 2);

    // A process made from a selection takes the selected node from the others.
    SNode *blue = nullptr;
    // Ends with the last node of process 0, whatever its colour. The checks below need just one
    // node that already belongs to a process.
    for (SNode *node : model->processModel()->processAt(0)->allSvgNodes())
        blue = node;
    ASSERT_TRUE(blue);
    model->createProcessBySelection({blue}, doc, false);
    ASSERT_EQ(processes(), 3);
    // Still 3 and not 4: the node is moved into the new process, not copied.
    EXPECT_EQ(nodesOf(0) + nodesOf(1) + nodesOf(2), 3u);

    // Moved back, the new process is empty and can be deleted.
    model->moveItemsToProcess({blue}, 0, doc, false);
    ASSERT_EQ(processes(), 3);
    // The new process sits at index 2, after the existing ones. Losing its last node does not
    // remove it; that takes the explicit delete.
    EXPECT_EQ(nodesOf(2), 0u);
    model->deleteProcess(2, doc, false);
    EXPECT_EQ(processes(), 2);
    EXPECT_EQ(nodesOf(0) + nodesOf(1), 3u);
    model->deleteProcess(7, doc, false); // no such process: nothing changes
    EXPECT_EQ(processes(), 2);
}

// A selected group (as selecting a drawing that came in grouped gives) makes
// a process of what the group draws, taken from the process that had it.
TEST_F(ProcessEdits, AProcessMadeFromASelectedGroupHoldsWhatTheGroupDraws)
{
    ZGlobal::installLibraryHooks();
    doc = std::make_shared<SvgDoc>();
    SvgParser(doc).parse("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                         "<pageSet><page x=\"0\" y=\"0\"><g id=\"both\">"
                         "<rect id=\"r1\" x=\"1\" y=\"1\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                         "<rect id=\"b1\" x=\"1\" y=\"20\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                         "</g><rect id=\"b2\" x=\"20\" y=\"1\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                         "</page></pageSet></svg>");
    // SetUp built the process model for the other drawing, so it is rebuilt for this one.
    model->destroyProcessModel();
    model->createProcessModel(doc, false, 0, ModelTypes::Model_Types::ForJobs);
    // Leaves r1 in one process and b1 with b2 in the other, so the two rects of the group start
    // out in different processes.
    model->splitProcessByColors(0, doc, false, false);
    ASSERT_EQ(processes(), 2);
    // The group: the parent of two of the drawn nodes.
    SNode *group = nullptr;
    for (int i = 0; i < processes(); ++i)
        for (SNode *node : model->processModel()->processAt(i)->allSvgNodes())
            if (node->getParent() && node->getParent()->childList().size() == 2)
                group = node->getParent();
    ASSERT_TRUE(group);
    // Gives the sorted ids of a process as one string, such as "b1 r1", so node order does not
    // matter. A process without nodes gives "".
    auto holds = [&](int i) {
        QStringList ids;
        for (SNode *node : model->processModel()->processAt(i)->allSvgNodes())
            ids << node->getId();
        ids.sort();
        return ids.join(QLatin1Char(' ')).toStdString();
    };
    std::vector<std::string> before;
    for (int i = 0; i < processes(); ++i)
        before.push_back(holds(i));

    model->createProcessBySelection({group}, doc, false);
    ASSERT_EQ(processes(), 3);
    std::vector<std::string> after;
    for (int i = 0; i < processes(); ++i)
        after.push_back(holds(i));
    std::sort(after.begin(), after.end());
    // The process that held only r1 stays as an empty one, the blue one keeps b2, and the new one
    // holds b1 and r1. Sorting puts "" first and makes the check independent of process order.
    EXPECT_EQ(after, (std::vector<std::string>{"", "b1 r1", "b2"}));
    // One undo must give the nodes back to both processes. The comparison is by index and
    // unsorted, so the process order has to return too.
    UndoRedoManager::inst().doUndo();
    ASSERT_EQ(processes(), 2);
    for (int i = 0; i < processes(); ++i)
        EXPECT_EQ(holds(i), before[size_t(i)]);
}

namespace {
struct DefaultSplitCase
{
    const char *name;
    SettingsSources::Settings_Sources source;
    int processes;
    // Expected number of commands on the stack after loading, which starts from the stack SetUp
    // emptied.
    int undoSteps;
};
class DefaultSettingsSplit : public ProcessEdits, public ::testing::WithParamInterface<DefaultSplitCase>
{
};
} // namespace

// Red and blue fills and a blue hairline: by colour gives red | blue +
// hairline, by hairlines gives fills | hairline, both give red | blue |
// hairline (the all-fill red process is only retyped, outside the undo stack).
TEST_P(DefaultSettingsSplit, SplitsEveryProcessAsTheSourceSays)
{
    ZGlobal::installLibraryHooks();
    const DefaultSplitCase c = GetParam();
    doc = std::make_shared<SvgDoc>();
    // The viewBox maps 576 units to 8in, or 72 units per inch, so the 0.1 stroke is about 0.0014
    // inch wide.
    SvgParser(doc).parse("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8in\" height=\"6in\" "
                         "viewBox=\"0 0 576 432\"><pageSet><page x=\"0\" y=\"0\">"
                         "<rect x=\"1\" y=\"1\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                         "<rect x=\"20\" y=\"1\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                         "<path d=\"M 1 50 L 50 50\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"0.1\"/>"
                         "</page></pageSet></svg>");
    ListManager::loadDefaultSettings(model.get(), doc, c.source, QString(), QString(), EntryStructure(), false);
    ASSERT_EQ(processes(), c.processes);
    // Going from one process to two costs one command; the combined source needs a second to take
    // the hairline out of the blue process, giving 3 processes and 2 steps.
    EXPECT_EQ(UndoRedoManager::inst().stack().count(), c.undoSteps);
    size_t nodes = 0;
    for (int i = 0; i < processes(); ++i)
        nodes += nodesOf(i);
    // However often the drawing is split, each of its three shapes must end up in exactly one
    // process.
    EXPECT_EQ(nodes, 3u);
}

// The last argument names each case after its name field, so a failure shows ByHairlines instead
// of an index. GoogleTest needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Sources, DefaultSettingsSplit,
    ::testing::Values(DefaultSplitCase{"Obsolete", SettingsSources::Settings_Sources::SourceTalvexDefault_Obsolete, 2, 1},
                      DefaultSplitCase{"ByColor", SettingsSources::Settings_Sources::SourceSplitByColor, 2, 1},
                      DefaultSplitCase{"ByHairlines", SettingsSources::Settings_Sources::SourceSplitByHairlines, 2, 1},
                      DefaultSplitCase{"ByColorAndHairlines",
                                       SettingsSources::Settings_Sources::SourceSplitByColorAndHairlines, 3, 2}),
    [](const ::testing::TestParamInfo<DefaultSplitCase> &info) { return std::string(info.param.name); });
