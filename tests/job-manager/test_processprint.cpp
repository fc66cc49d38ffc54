// Process steps the operator takes in the job edit dialog (splits by colour
// and by hairlines, a process made of the selection, a merge, parts moved to
// another process, an emptied process deleted), each followed by the power
// and speed the operator gives the resulting processes on the Processes
// page, and Quick Print through the dashboard to a listener of the test:
// every part is printed once, by the process the dialog shows it in, with
// that process's kind (engraved or cut), power and speed; so too after the
// step is undone and redone, and in the job saved, closed and opened again.
// The same over parts grouped first; values given after a paste kept
// through the undo of a step before it; and a step saved, undone and the
// dialog closed, printed from the job list as the close kept it.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/nodes/snode.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/processstepstestsupport.h"
#include "tests/road/printfiledecoder.h"

#include <QLineF>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace ProcessStepsTest;

// A process step of the operator's: the job's processes as it came, the
// step, the processes shown after it, the power and speed then given to the
// process of a part, and the processes shown after the step's undo when
// they are not those the job came with (the values given to a process that
// the step kept stay with it: the undo takes back the step alone).
struct Step {
    const char *name;
    std::vector<std::pair<QString, Process>> drawn;
    std::function<void(ProcessSteps &)> take;
    Processes after;
    std::vector<std::tuple<QString, int, int>> values;
    Processes undone = {};
};

class ProcessStepsThenPrint : public EditThenPrint
{
};

// The powers and speeds given after the step written into the processes
// expected after it.
Processes withValues(Processes list, const std::vector<std::tuple<QString, int, int>> &values)
{
    for (const auto &[part, power, speed] : values)
        for (Process &p : list)
            if (p.parts.count(part)) {
                p.power = power;
                p.speed = speed;
            }
    return list;
}

// The step taken in a job of its drawn processes: the processes shown and
// printed after it, after its undo and its redo, and in the job saved,
// closed and opened again.
void takeStep(const Step &step)
{
    SCOPED_TRACE(step.name);
    ProcessSteps m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes, ") + QLatin1String(step.name), drawing(),
                                   processXml(step.drawn)));
    const Processes drawn = unnamed(step.drawn);
    expectShown(m, drawn);
    ASSERT_NO_FATAL_FAILURE(step.take(m));
    ASSERT_EVENTUALLY(m.shown().size() == step.after.size(), 5000) << describe(m.shown());
    expectShown(m, step.after);
    for (const auto &[part, power, speed] : step.values)
        ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(part, power, speed));
    const Processes after = withValues(step.after, step.values);
    expectShown(m, after);
    {
        SCOPED_TRACE("after the step");
        expectPrintedBy(m.quickPrint(), after);
    }
    // Undone or redone by its key: the dialog shows the list as
    // expected, each page with its process's values, and prints it.
    const auto stepBy = [&](void (ProcessSteps::*key)(), const Processes &expected, const char *when) {
        SCOPED_TRACE(when);
        (m.*key)();
        ASSERT_EVENTUALLY(m.shown().size() == expected.size(), 5000) << describe(m.shown());
        expectShown(m, expected);
        ASSERT_NO_FATAL_FAILURE(m.expectPagesShowTheirValues());
        expectPrintedBy(m.quickPrint(), expected);
    };
    ASSERT_NO_FATAL_FAILURE(stepBy(&ProcessSteps::undo, step.undone.empty() ? drawn : step.undone, "undone"));
    ASSERT_NO_FATAL_FAILURE(stepBy(&ProcessSteps::redo, after, "redone"));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShown(m, after);
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrintedBy(m.quickPrint(), after);
    }
}

// Those parts chosen on the display (the first by a click, the others by
// Shift and a click on their outlines) and grouped by Ctrl+G.
void group(ProcessSteps &m, const std::vector<QString> &ids)
{
    m.choosePart(ids.front());
    QRectF together = parts().at(ids.front());
    for (size_t i = 1; i < ids.size(); ++i) {
        const QRectF box = parts().at(ids[i]);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at({box.right(), box.center().y()}).toPoint());
        together = together.united(box);
        ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().bottomRight(),
                                 together.bottomRight())
                                  .length()
                              < 0.05,
                          5000)
            << ids[i].toStdString() << " is not chosen too";
    }
    const int steps = UndoRedoManager::inst().stack().index();
    m.key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().stack().index() == steps + 1, 5000) << "not grouped";
}

// The chosen parts given to the process of that name by the display's
// context menu, opened on that part's outline.
void moveByTheMenu(ProcessSteps &m, const QString &part, const QString &to)
{
    const QRectF box = parts().at(part);
    ASSERT_TRUE(chooseInTheContextMenu(m.at({box.right(), box.center().y()}).toPoint(),
                                       QStringLiteral("Move Items to Process"), to))
        << "the context menu offers no move to " << to.toStdString();
}

// The process that holds that part merged into the process of that name by
// the Processes page's merge list, as the operator merges them.
void mergeInto(ProcessSteps &m, const QString &part, const QString &into)
{
    ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf(part)));
    QQuickItem *merge = named("mergeCombo", m.dialog);
    ASSERT_TRUE(merge);
    ASSERT_EVENTUALLY(merge->isVisible(), 5000);
    click(named("comboSelectButtonFace", merge));
    ASSERT_EVENTUALLY(merge->property("popupVisible").toBool(), 5000);
    ASSERT_TRUE(clickPopupEntry(into)) << "the merge list offers no " << into.toStdString();
}

} // namespace

// Each process step as the operator takes it in the dialog (splits by
// colour and by hairlines, a process made of a selection from one process
// and from two, a merge, a part moved to another process, an emptied
// process deleted, the first one too; a part moved out of one of two
// processes of one name), the resulting processes given their
// power and speed on the Processes page, and printed: every part once, by
// the process the dialog shows it in, with that process's kind, power and
// speed. Undone, the job prints as before the step (with the values given
// since to the processes the step kept, also to one of two that bear one
// name), and each process's page shows its
// values; redone, as after the step and the values (the values
// were typed after the step, and the step's redo keeps them); saved, closed
// and opened again, the same.
TEST_F(ProcessStepsThenPrint, EachProcessStepIsPrintedByTheProcessesShown)
{
    const Process hairCut{Cut, {"hair"}, 60, 30};
    const std::vector<Step> steps{
        {"split by colour",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
             click(named("splitColorButton", m.processesPage()));
         },
         {{Engrave, {"red", "still"}, 20, 50}, {Engrave, {"green"}, 20, 50}, {Engrave, {"blue"}, 20, 50}, hairCut},
         {{"red", 30, 40}, {"green", 45, 60}, {"blue", 70, 80}, {"hair", 55, 25}},
         // The split process is made anew by the step; the cut is kept.
         {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 55, 25}}},
        {"split by hairlines",
         {{"E", {Engrave, {"red", "green", "blue", "hair", "still"}, 20, 50}}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(m.chooseRow(0));
             click(named("splitHairlinesButton", m.processesPage()));
         },
         {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}}},
         {{"red", 35, 45}, {"hair", 65, 20}}},
        {"a process made of the selection",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             m.choosePart("green");
             QQuickItem *plus = named("selectionButton", m.dialog);
             ASSERT_TRUE(plus);
             ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
             click(plus);
         },
         // The new process takes the settings of the one that held the part.
         {{Engrave, {"red", "blue", "still"}, 20, 50}, {Engrave, {"green"}, 20, 50}, hairCut},
         {{"red", 35, 40}, {"green", 75, 65}},
         {{Engrave, {"red", "green", "blue", "still"}, 35, 40}, hairCut}},
        {"two processes merged",
         {{"E1", {Engrave, {"red", "still"}, 20, 50}}, {"E2", {Engrave, {"green", "blue"}, 80, 30}}, {"V", hairCut}},
         [&](ProcessSteps &m) { mergeInto(m, "red", "E2"); },
         {{Engrave, {"red", "still", "green", "blue"}, 20, 50}, hairCut},
         {{"green", 55, 65}},
         {{Engrave, {"red", "still"}, 55, 65}, {Engrave, {"green", "blue"}, 80, 30}, hairCut}},
        {"a part moved to another process",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             m.choosePart("blue");
             const QRectF box = parts().at("blue");
             ASSERT_TRUE(chooseInTheContextMenu(m.at({box.right(), box.center().y()}).toPoint(),
                                                QStringLiteral("Move Items to Process"), QStringLiteral("V")))
                 << "the context menu offers no move to V";
         },
         {{Engrave, {"red", "green", "still"}, 20, 50}, {Cut, {"hair", "blue"}, 60, 30}},
         {{"red", 35, 45}, {"blue", 65, 25}},
         {{Engrave, {"red", "green", "blue", "still"}, 35, 45}, {Cut, {"hair"}, 65, 25}}},
        {"a process emptied by a move and deleted",
         {{"E1", {Engrave, {"red", "green", "still"}, 20, 50}}, {"E2", {Engrave, {"blue"}, 80, 30}}, {"V", hairCut}},
         [&](ProcessSteps &m) { m.moveAndDeleteTheEmptied(QStringLiteral("blue"), QStringLiteral("E1")); },
         {{Engrave, {"red", "green", "still", "blue"}, 20, 50}, hairCut},
         {{"red", 40, 70}},
         // The delete undone, the moved part stays in the process it was
         // moved to, which keeps the values given to it after the delete.
         {{Engrave, {"red", "green", "still", "blue"}, 40, 70}, {Engrave, {}, 80, 30}, hairCut}},
        {"the first process emptied by a move and deleted",
         {{"E1", {Engrave, {"blue"}, 80, 30}}, {"E2", {Engrave, {"red", "green", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) { m.moveAndDeleteTheEmptied(QStringLiteral("blue"), QStringLiteral("E2")); },
         {{Engrave, {"red", "green", "still", "blue"}, 20, 50}, hairCut},
         {{"red", 40, 70}},
         {{Engrave, {}, 80, 30}, {Engrave, {"red", "green", "still", "blue"}, 40, 70}, hairCut}},
        {"a process made of a selection from two processes",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             m.choosePart("green");
             const QRectF hair = parts().at("hair");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at({hair.right(), hair.center().y()}).toPoint());
             ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().bottom() > hair.top(), 5000)
                 << "the hairline is not chosen too";
             click(named("selectionButton", m.dialog));
         },
         // Taken out of both, the cut left empty; the new process has the
         // machine's default settings: an engraving at half power and speed.
         {{Engrave, {"red", "blue", "still"}, 20, 50}, {Engrave, {"green", "hair"}, 50, 50}, {Cut, {}, 60, 30}},
         {{"green", 45, 65}}},
        {"a part moved out of one of two processes of one name",
         {{"Selection", {Engrave, {"red", "blue", "still"}, 20, 50}},
          {"Selection", {Engrave, {"green"}, 80, 30}},
          {"V", hairCut}},
         [&](ProcessSteps &m) {
             m.choosePart("blue");
             ASSERT_NO_FATAL_FAILURE(moveByTheMenu(m, "blue", "V"));
         },
         {{Engrave, {"red", "still"}, 20, 50}, {Engrave, {"green"}, 80, 30}, {Cut, {"hair", "blue"}, 60, 30}},
         {{"green", 45, 65}},
         {{Engrave, {"red", "blue", "still"}, 20, 50}, {Engrave, {"green"}, 45, 65}, hairCut}},
    };
    for (const Step &step : steps)
        takeStep(step);
}

// Split by colour, the processes given their values, and then a part moved
// on the display by the arrow keys: it is printed where it was put, by its
// colour's process alone; so too in the job saved, closed and opened again.
TEST_F(ProcessStepsThenPrint, APartMovedAfterASplitIsPrintedThereByItsProcess)
{
    ProcessSteps m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes, split and moved"), drawing(),
                                   processXml({{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}},
                                               {"V", {Cut, {"hair"}, 60, 30}}})));
    ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
    click(named("splitColorButton", m.processesPage()));
    ASSERT_EVENTUALLY(m.shown().size() == 4, 5000) << describe(m.shown());
    for (const auto &[part, power, speed] : {std::tuple<const char *, int, int>{"red", 30, 40}, {"green", 45, 60},
                                             {"blue", 70, 80}})
        ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QString::fromLatin1(part), power, speed));
    const Processes split{{Engrave, {"red", "still"}, 30, 40}, {Engrave, {"green"}, 45, 60},
                          {Engrave, {"blue"}, 70, 80}, {Cut, {"hair"}, 60, 30}};
    expectShown(m, split);

    m.choosePart(QStringLiteral("green"));
    for (int i = 0; i < 30; ++i)
        m.key(Qt::Key_Right);
    std::map<QString, QRectF> boxes = parts();
    boxes["green"].translate(30 / m.pixel, 0);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - boxes["green"].left()) < 0.02,
                      5000)
        << "the part is not where the keys put it";
    expectShown(m, split);
    {
        SCOPED_TRACE("moved");
        expectPrintedBy(m.quickPrint(), split, boxes);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShown(m, split);
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrintedBy(m.quickPrint(), split, boxes);
    }
}

// A split saved with the dialog left open, then undone, and saved again
// with the dialog closed: the job opened again shows and prints the process
// list as it was before the split, as the dialog showed it at the end.
TEST_F(ProcessStepsThenPrint, ASplitUndoneAfterASaveIsSavedUndone)
{
    const Processes drawn{{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 60, 30}};
    ProcessSteps m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes, split undone after a save"), drawing(),
                                   processXml({{"E", drawn[0]}, {"V", drawn[1]}})));
    ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
    click(named("splitColorButton", m.processesPage()));
    ASSERT_EVENTUALLY(m.shown().size() == 4, 5000) << describe(m.shown());
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    m.undo();
    ASSERT_EVENTUALLY(m.shown().size() == 2, 5000) << describe(m.shown());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShown(m, drawn);
    expectPrintedBy(m.quickPrint(), drawn);
}

// Process steps over parts the operator grouped first (a group moved to
// another process, before and after it is ungrouped; a process of grouped
// parts split by colour and by hairlines; a process made of a chosen
// group): every part is printed once, by the process the dialog shows it
// in; the step undone (the group stays), redone, and in the job saved,
// closed and opened again, the same.
TEST_F(ProcessStepsThenPrint, ProcessStepsOverGroupedPartsArePrintedByTheProcessesShown)
{
    const Process hairCut{Cut, {"hair"}, 60, 30};
    const std::vector<Step> steps{
        {"a group moved to another process",
         {{"E1", {Engrave, {"red", "green", "blue"}, 20, 50}}, {"E2", {Engrave, {"still"}, 80, 30}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(group(m, {"red", "green"}));
             ASSERT_NO_FATAL_FAILURE(moveByTheMenu(m, "green", "E2"));
         },
         {{Engrave, {"blue"}, 20, 50}, {Engrave, {"still", "red", "green"}, 80, 30}, hairCut},
         {{"red", 35, 45}},
         {{Engrave, {"red", "green", "blue"}, 20, 50}, {Engrave, {"still"}, 35, 45}, hairCut}},
        {"a group ungrouped and its parts moved to another process",
         {{"E1", {Engrave, {"red", "green", "blue"}, 20, 50}}, {"E2", {Engrave, {"still"}, 80, 30}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(group(m, {"red", "green"}));
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(qobject_cast<GraphicsDisplayInfo *>(m.info)->selectedItemSet().size() == 2, 5000)
                 << "not ungrouped";
             ASSERT_NO_FATAL_FAILURE(moveByTheMenu(m, "red", "E2"));
         },
         {{Engrave, {"blue"}, 20, 50}, {Engrave, {"still", "red", "green"}, 80, 30}, hairCut},
         {{"green", 35, 45}},
         {{Engrave, {"red", "green", "blue"}, 20, 50}, {Engrave, {"still"}, 35, 45}, hairCut}},
        {"a process of grouped parts split by colour",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(group(m, {"red", "green", "blue"}));
             ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
             click(named("splitColorButton", m.processesPage()));
         },
         {{Engrave, {"red", "still"}, 20, 50}, {Engrave, {"green"}, 20, 50}, {Engrave, {"blue"}, 20, 50}, hairCut},
         {{"red", 30, 40}, {"green", 45, 60}, {"blue", 70, 80}},
         {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, hairCut}},
        {"a process of a grouped fill and hairline split by hairlines",
         {{"E", {Engrave, {"red", "green", "blue", "hair", "still"}, 20, 50}}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(group(m, {"red", "hair"}));
             ASSERT_NO_FATAL_FAILURE(m.chooseRow(0));
             click(named("splitHairlinesButton", m.processesPage()));
         },
         {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}}},
         {{"red", 35, 45}, {"hair", 65, 20}}},
        {"a process made of a chosen group",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [&](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(group(m, {"green", "blue"}));
             QQuickItem *plus = named("selectionButton", m.dialog);
             ASSERT_TRUE(plus);
             ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
             click(plus);
         },
         {{Engrave, {"red", "still"}, 20, 50}, {Engrave, {"green", "blue"}, 20, 50}, hairCut},
         {{"green", 75, 65}}},
    };
    for (const Step &step : steps)
        takeStep(step);
}

// A split by colour or a part moved by the arrow keys, saved with the
// dialog left open, then undone, and the dialog closed with the question
// about the unsaved change answered Discard or Save: the job printed from
// the job list's Quick Print, and opened again, shows and prints the state
// the answer kept (the step when discarded, the step undone when saved).
TEST_F(ProcessStepsThenPrint, AStepUndoneAfterASaveIsPrintedFromTheListAsTheCloseKeptIt)
{
    struct Case {
        const char *name;
        bool split;
        QDialogButtonBox::StandardButton answer;
    };
    const Case cases[] = {{"split, undone and discarded", true, QDialogButtonBox::Discard},
                          {"split, undone and saved", true, QDialogButtonBox::Save},
                          {"moved, undone and discarded", false, QDialogButtonBox::Discard},
                          {"moved, undone and saved", false, QDialogButtonBox::Save}};
    const Processes drawn{{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 60, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProcessSteps m;
        const QString job = QStringLiteral("Processes, ") + QLatin1String(c.name);
        ASSERT_NO_FATAL_FAILURE(m.open(job, drawing(), processXml({{"E", drawn[0]}, {"V", drawn[1]}})));
        Processes stepped = drawn;
        std::map<QString, QRectF> steppedBoxes = parts();
        if (c.split) {
            ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
            click(named("splitColorButton", m.processesPage()));
            ASSERT_EVENTUALLY(m.shown().size() == 4, 5000) << describe(m.shown());
            ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QStringLiteral("green"), 45, 60));
            stepped = {{Engrave, {"red", "still"}, 20, 50}, {Engrave, {"green"}, 45, 60},
                       {Engrave, {"blue"}, 20, 50}, drawn[1]};
        } else {
            m.choosePart(QStringLiteral("green"));
            const QPointF by = m.nudge(Qt::Key_Right, 30);
            steppedBoxes["green"].translate(by);
            ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left()
                                       - steppedBoxes["green"].left())
                                  < 0.02,
                              5000)
                << "the part is not where the keys put it";
        }
        ASSERT_NO_FATAL_FAILURE(m.save(false));
        m.undo();
        if (c.split)
            ASSERT_EVENTUALLY(m.shown().size() == 2, 5000) << describe(m.shown());
        else
            ASSERT_EVENTUALLY(!UndoRedoManager::inst().allowUndo(), 5000);
        MessageDialog::setAutoAnswer(true, c.answer);
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 10000) << "the dialog stays open";
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);

        const bool kept = c.answer == QDialogButtonBox::Discard;
        const Processes expected = kept ? stepped : drawn;
        const std::map<QString, QRectF> boxes = kept ? steppedBoxes : parts();
        {
            SCOPED_TRACE("printed from the list");
            ASSERT_TRUE(chooseJobInTheList(job, sceneFolder()));
            QQuickItem *listPrint = nullptr;
            ASSERT_EVENTUALLY((listPrint = named("quickPrint")) && listPrint->isVisible(), 5000);
            const size_t before = m.received().size();
            click(listPrint);
            std::vector<std::string> got;
            ASSERT_EVENTUALLY((got = m.received()).size() > before, 60000) << "the machine got no print file";
            expectPrintedBy(QByteArray::fromStdString(got[before]), expected, boxes);
        }
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        expectShown(m, expected);
        {
            SCOPED_TRACE("opened again");
            expectPrintedBy(m.quickPrint(), expected, boxes);
        }
    }
}

// A split by colour, then green copied and pasted into the middle of the
// view (the copy joins green's process), and the cut given another power
// and speed: undone twice (the paste, then the split), the job shows and
// prints the processes as they came with the cut's new values, as the
// split kept the cut; redone twice, the split with the copy in green's
// process, the cut's values still; so too in the job saved, closed and
// opened again.
TEST_F(ProcessStepsThenPrint, ValuesGivenAfterAPasteOutliveTheUndoOfAStepBeforeIt)
{
    ProcessSteps m;
    const Processes drawn{{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 60, 30}};
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes, values after a paste"), drawing(),
                                   processXml({{"E", drawn[0]}, {"V", drawn[1]}})));
    ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
    click(named("splitColorButton", m.processesPage()));
    ASSERT_EVENTUALLY(m.shown().size() == 4, 5000) << describe(m.shown());

    m.choosePart(QStringLiteral("green"));
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    ASSERT_EQ(info->selectedItemSet().size(), 1u);
    const QString copy = (*info->selectedItemSet().begin())->getId();
    std::map<QString, QRectF> boxes = parts();
    boxes[copy] = m.info->property("selectionRectInInches").toRectF();
    ASSERT_FALSE(boxes[copy].intersects(parts().at("green"))) << "the copy lies on green";
    ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QStringLiteral("hair"), 65, 25));
    const Process cut{Cut, {"hair"}, 65, 25};
    const Processes split{{Engrave, {"red", "still"}, 20, 50}, {Engrave, {"green", copy}, 20, 50},
                          {Engrave, {"blue"}, 20, 50}, cut};
    expectShown(m, split);
    {
        SCOPED_TRACE("split and pasted");
        expectPrintedBy(m.quickPrint(), split, boxes);
    }
    m.undo();
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "the paste is not undone";
    m.undo();
    ASSERT_EVENTUALLY(m.shown().size() == 2, 5000) << describe(m.shown());
    const Processes undone{drawn[0], cut};
    expectShown(m, undone);
    {
        SCOPED_TRACE("both undone");
        expectPrintedBy(m.quickPrint(), undone, boxes);
    }
    m.redo();
    ASSERT_EVENTUALLY(m.shown().size() == 4, 5000) << describe(m.shown());
    m.redo();
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().allowRedo(), 5000);
    expectShown(m, split);
    {
        SCOPED_TRACE("both redone");
        expectPrintedBy(m.quickPrint(), split, boxes);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShown(m, split);
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrintedBy(m.quickPrint(), split, boxes);
    }
}

namespace {

// Row `from` of the Processes page dragged onto row `to` (both in view), as
// the operator drags it: picked up low at its left edge, away from its
// buttons, and moved in small steps until its middle is over the other row.
void dragRow(ProcessSteps &m, int from, int to)
{
    m.showProcessesPage();
    QQuickItem *list = named("processList", m.processesPage());
    ASSERT_TRUE(list);
    QQuickItem *source = named(("processListRow" + std::to_string(from)).c_str(), list);
    QQuickItem *target = named(("processListRow" + std::to_string(to)).c_str(), list);
    ASSERT_TRUE(source && target);
    ASSERT_EVENTUALLY(source->isVisible() && target->isVisible() && source->height() > 0 && target->height() > 0
                          && std::abs(source->y() - target->y()) >= std::min(source->height(), target->height()),
                      5000);
    const QPoint start = source->mapToScene(QPointF(6, source->height() - 6)).toPoint();
    const QPoint end = start + QPoint(0, int(std::lround(target->y() - source->y())));
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(view(), start + (end - start) * step / 20);
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, end);
    m.dialog->setProperty("currentEditTab", 0);
}

// The powers of the processes shown, in their order; and those the print
// gives its passes, in the order the machine runs them (engravings, then
// cuts, as the dialog lists them).
std::vector<int> shownPowers(const ProcessSteps &m)
{
    std::vector<int> powers;
    for (const Process &p : m.shown())
        if (!p.parts.empty())
            powers.push_back(p.power);
    return powers;
}

std::vector<int> printedPowers(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    std::vector<int> powers;
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        if (powers.empty() || powers.back() != std::lround(row.pen.power))
            powers.push_back(int(std::lround(row.pen.power)));
    const size_t engraved = powers.size();
    for (size_t s = 0; s < d.strokes.size() && s < d.pens.size(); ++s)
        if (powers.size() == engraved || powers.back() != std::lround(d.pens[s].power))
            powers.push_back(int(std::lround(d.pens[s].power)));
    return powers;
}

std::string text(const std::vector<int> &powers)
{
    std::string out;
    for (const int p : powers)
        out += (out.empty() ? "" : ",") + std::to_string(p);
    return out;
}

} // namespace

// Two engravings and a cut; a part moved by the context menu from the first
// engraving into the second, the cut then given another power, and the
// engravings' rows dragged so that the second comes first. The step undone
// takes the part back and nothing else: the engravings stay in the order
// they were dragged into and the cut keeps its power (the undo put the rows
// back in their order before the drag and the cut's power with them);
// dragged back and the step redone, the same. After each step the dialog
// lists the processes in an order and the machine runs them in that order;
// so too once the job is saved, closed and opened again.
TEST_F(ProcessStepsThenPrint, ProcessesDraggedAfterAStepKeepTheirOrderThroughItsUndoAndRedo)
{
    ProcessSteps m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes, dragged after a step"), drawing(),
                                   processXml({{"Reds", {Engrave, {"red", "still", "blue"}, 20, 50}},
                                               {"Greens", {Engrave, {"green"}, 40, 50}},
                                               {"V", {Cut, {"hair"}, 60, 30}}})));
    const auto expectOrder = [&](const std::vector<int> &powers, const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(text(shownPowers(m)), text(powers)) << "shown " << describe(m.shown());
        EXPECT_EQ(text(printedPowers(m.quickPrint())), text(powers)) << "printed";
    };
    expectOrder({20, 40, 60}, "as it came");
    m.choosePart(QStringLiteral("blue"));
    ASSERT_NO_FATAL_FAILURE(moveByTheMenu(m, QStringLiteral("blue"), QStringLiteral("Greens")));
    ASSERT_EVENTUALLY(m.rowOf(QStringLiteral("blue")) == 1, 5000) << describe(m.shown());
    ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QStringLiteral("hair"), 70, 30));
    ASSERT_NO_FATAL_FAILURE(dragRow(m, 1, 0));
    ASSERT_EVENTUALLY(m.rowOf(QStringLiteral("green")) == 0, 5000) << "the drag moved nothing: " << describe(m.shown());
    expectOrder({40, 20, 70}, "dragged");

    m.undo();
    ASSERT_EVENTUALLY(m.rowOf(QStringLiteral("blue")) == m.rowOf(QStringLiteral("red")), 5000)
        << "the step is not undone: " << describe(m.shown());
    expectOrder({40, 20, 70}, "undone");

    ASSERT_NO_FATAL_FAILURE(dragRow(m, 1, 0));
    ASSERT_EVENTUALLY(m.rowOf(QStringLiteral("red")) == 0, 5000) << "the drag moved nothing: " << describe(m.shown());
    m.redo();
    ASSERT_EVENTUALLY(m.rowOf(QStringLiteral("blue")) == m.rowOf(QStringLiteral("green")), 5000)
        << "the step is not redone: " << describe(m.shown());
    expectOrder({20, 40, 70}, "dragged back and redone");
    EXPECT_EQ(m.rowOf(QStringLiteral("red")), 0);

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectOrder({20, 40, 70}, "saved, closed and opened again");
    EXPECT_EQ(m.rowOf(QStringLiteral("blue")), 1) << describe(m.shown());
}

// A process step taken on the job and taken back with Ctrl+Z (a split by
// colour, a process of the selection, a merge, a part moved to another
// process by the display's menu): the job is as it was opened, and Cancel
// closes the dialog without a question about unsaved changes.
TEST_F(ProcessStepsThenPrint, AProcessStepTakenBackLeavesNothingToAskAboutAtCancel)
{
    const Process hairCut{Cut, {"hair"}, 60, 30};
    const struct {
        const char *name;
        std::vector<std::pair<QString, Process>> drawn;
        std::function<void(ProcessSteps &)> take;
    } steps[] = {
        {"split by colour",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [](ProcessSteps &m) {
             ASSERT_NO_FATAL_FAILURE(m.chooseRow(m.rowOf("red")));
             click(named("splitColorButton", m.processesPage()));
         }},
        {"a process made of the selection",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [](ProcessSteps &m) {
             m.choosePart("green");
             QQuickItem *plus = named("selectionButton", m.dialog);
             ASSERT_TRUE(plus);
             ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
             click(plus);
         }},
        {"two processes merged",
         {{"E1", {Engrave, {"red", "still"}, 20, 50}}, {"E2", {Engrave, {"green", "blue"}, 80, 30}}, {"V", hairCut}},
         [](ProcessSteps &m) { mergeInto(m, "red", "E2"); }},
        {"a part moved to another process",
         {{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}}, {"V", hairCut}},
         [](ProcessSteps &m) {
             m.choosePart("blue");
             ASSERT_NO_FATAL_FAILURE(moveByTheMenu(m, "blue", "V"));
         }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        ProcessSteps m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Taken back, ") + QLatin1String(step.name), drawing(),
                                       processXml(step.drawn)));
        const Processes drawn = unnamed(step.drawn);
        ASSERT_NO_FATAL_FAILURE(step.take(m));
        ASSERT_EVENTUALLY(describe(m.shown()) != describe(drawn), 5000) << "the step changed nothing";
        m.undo();
        ASSERT_EVENTUALLY(describe(m.shown()) == describe(drawn), 5000) << describe(m.shown());
        LogCapture log;
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        QQuickItem *cancel = nullptr;
        ASSERT_EVENTUALLY((cancel = areaButton("cancelButton")) != nullptr && cancel->isVisible(), 10000);
        click(cancel);
        ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 10000) << "the dialog stays open";
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 0) << "asked about a step that was taken back";
    }
}
