// The job edit dialog closed by Escape after edits, its question answered
// Cancel: the dialog stays open with the edits and their steps, which undo
// and redo as before; further edits, Quick Print from the dialog, and the
// dialog closed again and the job printed from the job list. The prints go
// through the dashboard's print queue to a listener of the test on
// 127.0.0.1 and are decoded: each carries the drawing as the dialog showed
// it when the print was asked.
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/messages/messagedialog.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <cmath>
#include <map>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const QRectF barBox(1.0, 1.0, 1.0, 0.5), blockBox(3.0, 2.0, 0.5, 1.0);

// Escape pressed with nothing chosen, the question answered `answer`;
// whether the question was asked.
bool escapeAnswering(EditAndPrint &m, QDialogButtonBox::StandardButton answer)
{
    m.deselect();
    LogCapture log;
    MessageDialog::setAutoAnswer(true, answer);
    QTest::keyClick(view(), Qt::Key_Escape);
    QTest::qWait(300);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    return log.contains(QStringLiteral("\"Unsaved Changes\""));
}

} // namespace

TEST_F(EditThenPrint, EditsKeptByACancelledCloseUndoAndPrintAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Close cancelled"),
                                   page(rect(barBox, "bar") + rect(blockBox, "block")), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, Printed> expected{{"bar", {barBox}}, {"block", {blockBox}}};
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };

    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(barBox.center(), Qt::Key_Down, int(std::lround(1.5 * m.pixel)), &by));
    const QRectF barMoved = barBox.translated(by);
    EXPECT_TRUE(escapeAnswering(m, QDialogButtonBox::Cancel)) << "Escape after an edit did not ask";
    ASSERT_EQ(primaryDialog(), m.dialog) << "the dialog closed though the question was cancelled";
    ASSERT_TRUE(UndoRedoManager::inst().allowUndo()) << "the cancelled close took the edit's steps";

    // The move undone and redone by the keys, as before the question.
    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(m.choose(barBox.center()));
    EXPECT_LT(QLineF(frame().topLeft(), barBox.topLeft()).length(), 0.02) << "the move was not undone";
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(QLineF(frame().topLeft(), barMoved.topLeft()).length() < 0.02, 5000) << "the move was not redone";
    expected["bar"].box = barMoved;

    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(blockBox.center(), Qt::Key_Right, int(std::lround(2.0 * m.pixel)), &by));
    expected["block"].box.translate(by);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    {
        SCOPED_TRACE("Quick Print from the dialog after the cancelled close");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }

    // Closed now: what Quick Print stored stays, whatever the answer.
    EXPECT_FALSE(escapeAnswering(m, QDialogButtonBox::Discard)) << "asked though Quick Print stored everything";
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the dialog stays open";
    const size_t before = m.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    {
        SCOPED_TRACE("printed from the list");
        expectPrinted(m.file(before), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    EXPECT_FALSE(UndoRedoManager::inst().allowUndo()) << "steps of the closed dialog are offered again";
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo()) << "steps of the closed dialog are offered again";
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    m.key(Qt::Key_Z, Qt::ControlModifier);
    SCOPED_TRACE("opened again, undo and redo pressed");
    expectPrinted(m.quickPrint(), expected, tolerance);
}
