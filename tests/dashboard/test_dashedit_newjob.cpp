// Edits of the dashboard's new-job dialog made with its preview tools (a
// turn typed into the angle field, a size typed into the width field) and
// the arrow keys, on a job printed into the suite through the CUPS backend;
// then Print clicked, Send to JM (also after a place typed and Escape), or
// the next job come in, and the job
// printed: the machine, a raw TCP listener of the test on 127.0.0.1, gets
// the job once, and its decoded print file puts the cut frame and the
// engraved square where the dialog showed them. On a job of two pages, a
// turn on one page and a nudge on the other, undone and redone from the
// first, are printed each with its page.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/support/artefactdir.h"

#include <QLineF>
#include <QLocale>
#include <QScopeGuard>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace NewJobDialogTest;

namespace {

// The input of a field of the dialog's preview tools.
QQuickItem *toolsInput(NewJobDialog &job, const char *name)
{
    QQuickItem *tools = shown(job.dialog, QStringLiteral("previewTools"));
    QQuickItem *field = tools ? shown(tools, QString::fromLatin1(name)) : nullptr;
    if (!field)
        return nullptr;
    if (QQuickItem *inner = field->property("field").value<QQuickItem *>())
        field = inner;
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    return input ? input : field;
}

// A number typed over a field of the dialog's preview tools and Return, as
// the operator's locale writes it.
void typeInto(NewJobDialog &job, const char *name, double value)
{
    QQuickItem *input = toolsInput(job, name);
    ASSERT_TRUE(input) << "the tools show no " << name;
    job.d->click(input);
    QTest::keyClick(job.window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QLocale().toString(value, 'f', 3))
        QTest::keyClick(job.window, c.toLatin1());
    QTest::keyClick(job.window, Qt::Key_Return);
}

QRectF selectionRect(const NewJobDialog &job)
{
    return job.info->property("selectionRectInInches").toRectF();
}

QTransform turnAbout(const QPointF &at, double degrees)
{
    return QTransform().translate(at.x(), at.y()).rotate(degrees).translate(-at.x(), -at.y());
}

// The frame and its square chosen with a band, turned by a typed angle,
// made half as large again by a typed width (its height following) and
// nudged by the arrow keys; where the dialog then shows them.
void turnSizeAndNudge(NewJobDialog &job, QRectF *frameShown, QRectF *squareShown)
{
    // As it came in: the frame from (1, 1), 2 by 3, the square an inch
    // from (1.25, 1.25). The selection's frame is told in its own turn: it
    // stands on the parts as they were, turned by the selection's angle
    // about its middle.
    const QRectF frame(1.0, 1.0, 2.0, 3.0), square(1.25, 1.25, 1.0, 1.0);
    job.drag(QPointF(0.5, 0.5), QPointF(3.5, 4.5));
    ASSERT_EVENTUALLY(job.info->property("hasSelectedItems").toBool(), 5000) << "the band chose nothing";
    ASSERT_LT(QLineF(selectionRect(job).topLeft(), frame.topLeft()).length(), 0.03)
        << "framed at (" << selectionRect(job).left() << ", " << selectionRect(job).top() << ")";

    ASSERT_NO_FATAL_FAILURE(typeInto(job, "angleField", 90));
    ASSERT_EVENTUALLY(std::abs(std::abs(job.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3, 5000)
        << "the typed angle turned nothing";
    const double degrees = job.info->property("selectionAngle").toDouble() * 180 / M_PI;

    // Half as large again, the height following the width typed.
    QQuickItem *tools = shown(job.dialog, QStringLiteral("previewTools"));
    ASSERT_TRUE(tools);
    if (!tools->property("linked").toBool())
        job.d->click(shown(tools, QStringLiteral("linkButton")));
    ASSERT_EVENTUALLY(tools->property("linked").toBool(), 5000);
    QQuickItem *width = toolsInput(job, "widthField");
    ASSERT_TRUE(width);
    const double shownWidth = QLocale().toDouble(width->property("text").toString());
    ASSERT_GT(shownWidth, 0) << width->property("text").toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeInto(job, "widthField", shownWidth * 1.5));
    ASSERT_EVENTUALLY(std::abs(selectionRect(job).width() - frame.width() * 1.5) < 0.03
                          && std::abs(selectionRect(job).height() - frame.height() * 1.5) < 0.03,
                      5000)
        << "the typed width left the selection " << selectionRect(job).width() << " by "
        << selectionRect(job).height();

    // Nudged right by twenty presses of the arrow key (a view pixel each).
    const QRectF sized = selectionRect(job);
    job.display->forceActiveFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(job.window, Qt::Key_Right);
    ASSERT_EVENTUALLY(selectionRect(job).left() > sized.left() + 0.05, 5000) << "the keys moved nothing";
    QTest::qWait(300);
    EXPECT_NEAR(std::abs(job.info->property("selectionAngle").toDouble()), M_PI / 2, 1e-3) << "the turn is lost";

    // Where the parts show now.
    const QRectF now = selectionRect(job);
    const QTransform own = QTransform()
                               .translate(now.left(), now.top())
                               .scale(now.width() / frame.width(), now.height() / frame.height())
                               .translate(-frame.left(), -frame.top());
    const QTransform shownAt = own * turnAbout(now.center(), degrees);
    *frameShown = shownAt.mapRect(frame);
    *squareShown = shownAt.mapRect(square);

}

// What the machine got in one print of a job made by squareInFrame: its
// name, the frame cut once and the square engraved where they are expected.
void expectPrinted(const std::string &file, const QString &name, const QRectF &frame, const QRectF &square)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    EXPECT_TRUE(d.pjl.contains(QStringLiteral("@PJL JOB NAME=") + name)) << d.pjl.join(QLatin1Char('\n')).toStdString();
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p.strokes, 1u) << "the frame is not cut once";
    EXPECT_TRUE(near(p.cut, frame, 0.03)) << "cut";
    EXPECT_TRUE(near(p.engraved, square, 0.04)) << "engraved";
}

// How the edited job leaves the dialog for the machine.
enum class Ending {
    Print,
    SendToJmThenPrintStored,
    NextJobThenPrintStored,
    EscapeThenPrint,
    TypedEscapeThenSendToJm,
    UndoneThenPrint
};

using EndingRow = NamedRow<Ending>;

class DashboardNewJobEdit : public ::testing::TestWithParam<EndingRow>
{
};

} // namespace

// The job on show edited by the tools and keys; then Print clicked once, or
// Send to JM and the stored job printed, or the next job come in (the
// edited one making way, filed among the temporary jobs) and the stored
// job printed, or Escape pressed twice and Print clicked. The machine gets
// one print, of the job's name, with the frame cut and the square engraved
// where the dialog showed them; with every step undone by Ctrl+Z before
// Print, where they came in.
TEST_P(DashboardNewJobEdit, ATurnAndASizeTypedAndANudgeArePrintedWhereTheDialogShowedThem)
{
    const EndingRow &row = GetParam();
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Turned and sized, ") + QLatin1String(row.name);
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    const QString stored = QStringLiteral("SELECT d.JobData FROM NewJobs j JOIN JobData d ON d.ID = j.JobDataID WHERE "
                                          "j.Name = '%1'")
                               .arg(name);
    const QString cameIn = sql(stored);
    ASSERT_FALSE(cameIn.isEmpty());
    QRectF frame, square;
    ASSERT_NO_FATAL_FAILURE(turnSizeAndNudge(job, &frame, &square));

    std::vector<std::string> got;
    switch (row.value) {
    case Ending::Print: {
        const size_t before = machine.received().size();
        ASSERT_TRUE(job.print && job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
        break;
    }
    case Ending::SendToJmThenPrintStored: {
        QQuickItem *send = job.d->areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(send && send->isEnabled());
        job.d->click(send);
        ASSERT_EVENTUALLY(storedRows(name).startsWith(QLatin1String("Jobs|")), 60000) << storedRows(name).toStdString();
        ASSERT_NO_FATAL_FAILURE(printStored(machine, name, &got));
        break;
    }
    case Ending::NextJobThenPrintStored: {
        const QString next = name + QStringLiteral(" (next)");
        ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
        ASSERT_NO_FATAL_FAILURE(shownAlone(next));
        ASSERT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
        ASSERT_NO_FATAL_FAILURE(printStored(machine, name, &got));
        break;
    }
    case Ending::EscapeThenPrint: {
        // Escape lets the selection go; again, it leaves nothing (the
        // dialog of the job on show does not close, and asks nothing): the
        // edits stay on show, the stored job stays as it came, and Print
        // prints what is shown.
        job.display->forceActiveFocus();
        QTest::keyClick(job.window, Qt::Key_Escape);
        ASSERT_EVENTUALLY(!job.info->property("hasSelectedItems").toBool(), 5000);
        QTest::keyClick(job.window, Qt::Key_Escape);
        QTest::qWait(1000);
        ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob));
        EXPECT_EQ(sql(stored), cameIn) << "the stored job changed";
        EXPECT_EQ(storedRows(name).toStdString(), "NewJobs|0|0|1");
        const size_t before = machine.received().size();
        ASSERT_TRUE(job.print && job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
        break;
    }
    case Ending::TypedEscapeThenSendToJm: {
        // A place typed into X, an inch further right, and neither Return
        // nor Tab; Escape in the field (which keeps the keyboard and the
        // text, and closes nothing), then Send to JM: the job is stored and
        // printed moved by the typed inch.
        QQuickItem *x = toolsInput(job, "xField");
        ASSERT_TRUE(x);
        QQuickItem *tools = shown(job.dialog, QStringLiteral("previewTools"));
        const double perInch = tools->property("unitMultiply").toDouble();
        const double shownX = QLocale().toDouble(x->property("text").toString());
        job.d->click(x);
        QTest::keyClick(job.window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QLocale().toString(shownX + perInch, 'f', 3))
            QTest::keyClick(job.window, c.toLatin1());
        const QPointF before = selectionRect(job).center();
        QTest::keyClick(job.window, Qt::Key_Escape);
        QTest::qWait(300);
        ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "Escape closed the dialog";
        ASSERT_EQ(selectionRect(job).center(), before) << "Escape in the field took or dropped the value";
        QQuickItem *send = job.d->areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(send && send->isEnabled());
        job.d->click(send);
        ASSERT_EVENTUALLY(storedRows(name).startsWith(QLatin1String("Jobs|")), 60000) << storedRows(name).toStdString();
        frame.translate(1.0, 0);
        square.translate(1.0, 0);
        ASSERT_NO_FATAL_FAILURE(printStored(machine, name, &got));
        break;
    }
    case Ending::UndoneThenPrint: {
        // Every step undone by Ctrl+Z: Print prints the job as it came in.
        job.display->forceActiveFocus();
        for (int i = 0; i < 50 && UndoRedoManager::inst().allowUndo(); ++i)
            QTest::keyClick(job.window, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_FALSE(UndoRedoManager::inst().allowUndo()) << "steps are left to undo";
        frame = QRectF(1.0, 1.0, 2.0, 3.0);
        square = QRectF(1.25, 1.25, 1.0, 1.0);
        const size_t before = machine.received().size();
        ASSERT_TRUE(job.print && job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
        break;
    }
    }
    ASSERT_EQ(got.size(), 1u) << "printed more than once";
    expectPrinted(got.front(), name, frame, square);
}

INSTANTIATE_TEST_SUITE_P(Endings, DashboardNewJobEdit,
                         ::testing::Values(EndingRow{"Print", Ending::Print},
                                           EndingRow{"SendToJmThenPrintStored", Ending::SendToJmThenPrintStored},
                                           EndingRow{"NextJobThenPrintStored", Ending::NextJobThenPrintStored},
                                           EndingRow{"EscapeThenPrint", Ending::EscapeThenPrint},
                                           EndingRow{"TypedEscapeThenSendToJm", Ending::TypedEscapeThenSendToJm},
                                           EndingRow{"UndoneThenPrint", Ending::UndoneThenPrint}),
                         rowName<Ending>);

namespace {

// Two Letter pages titled `name`: the first as squareInFrame, the second
// with its square and frame three inches further right.
QByteArray twoPages(const QString &name)
{
    return "%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
           + "\n%%BoundingBox: 0 0 612 792\n%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 2\n%%EndComments\n"
             "%%Page: 1 1\n"
             "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
             "0.1 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
             "rlineto closepath stroke\nshowpage\n"
             "%%Page: 2 2\n"
             "newpath 306 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
             "0.1 setlinewidth newpath 288 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
             "rlineto closepath stroke\nshowpage\n%%EOF\n";
}

enum class PagesEnding { Print, NextJobThenPrintStored };

using PagesRow = NamedRow<PagesEnding>;

class DashboardNewJobPagesEdit : public ::testing::TestWithParam<PagesRow>
{
};

} // namespace

// A job of two pages: on the first its drawing is chosen with a band and
// turned by a typed angle, on the second chosen and nudged by the arrow
// keys; back on the first page Ctrl+Z takes the nudge of the second back,
// Delete deletes nothing, and Ctrl+Y makes the nudge again. Then Print
// clicked, or the next job come in (the edited one making way, filed among
// the temporary jobs) and the stored job printed: the machine gets both
// pages once, in order and each under its page's name, the first cut and
// engraved turned, the second moved by the keys.
TEST_P(DashboardNewJobPagesEdit, ATurnOnOnePageAndANudgeOnTheOtherUndoneAndRedoneArePrintedEachWithItsPage)
{
    const PagesRow &row = GetParam();
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Two pages turned and nudged, ") + QLatin1String(row.name);
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(twoPages(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_EVENTUALLY(job.display->property("pageCount").toInt() == 2, 20000) << "the dialog does not show two pages";
    // The page tabs take room from the tools: the window is made tall
    // enough to show the angle field without scrolling them.
    windows().mainWindow()->resize(1100, 900);
    ASSERT_EVENTUALLY(job.window->height() == 900, 5000);
    settledOnScreen(toolsInput(job, "angleField"));
    settledOnScreen(job.canvas);
    // The view fits the page to its new size: once its scale holds still.
    QTransform fitted;
    ASSERT_EVENTUALLY(std::exchange(fitted, job.info->property("transform").value<QTransform>())
                              == job.info->property("transform").value<QTransform>()
                          && (QTest::qWait(200), fitted == job.info->property("transform").value<QTransform>()),
                      5000);
    const QRectF frames[2] = {QRectF(1.0, 1.0, 2.0, 3.0), QRectF(4.0, 1.0, 2.0, 3.0)};
    const QRectF squares[2] = {QRectF(1.25, 1.25, 1.0, 1.0), QRectF(4.25, 1.25, 1.0, 1.0)};

    // The first page turned a quarter about the middle of its drawing.
    ASSERT_EQ(job.display->property("currentPage").toInt(), 0);
    job.drag(QPointF(0.5, 0.5), QPointF(3.5, 4.5));
    ASSERT_EVENTUALLY(job.info->property("hasSelectedItems").toBool(), 5000) << "the band chose nothing";
    ASSERT_LT(QLineF(selectionRect(job).topLeft(), frames[0].topLeft()).length(), 0.03);
    ASSERT_NO_FATAL_FAILURE(typeInto(job, "angleField", 90));
    ASSERT_EVENTUALLY(std::abs(std::abs(job.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3, 5000)
        << "the typed angle turned nothing";
    const QTransform turned =
        turnAbout(selectionRect(job).center(), job.info->property("selectionAngle").toDouble() * 180 / M_PI);

    // The second page's drawing nudged right by twenty presses.
    ASSERT_NO_FATAL_FAILURE(job.showPage(1));
    job.drag(QPointF(3.5, 0.5), QPointF(6.5, 4.5));
    ASSERT_EVENTUALLY(job.info->property("hasSelectedItems").toBool(), 5000) << "the band chose nothing on page 2";
    const QRectF chosen = selectionRect(job);
    ASSERT_LT(QLineF(chosen.topLeft(), frames[1].topLeft()).length(), 0.03)
        << "framed at (" << chosen.left() << ", " << chosen.top() << ")";
    job.display->forceActiveFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(job.window, Qt::Key_Right);
    ASSERT_EVENTUALLY(selectionRect(job).left() > chosen.left() + 0.05, 5000) << "the keys moved nothing";
    QTest::qWait(300);
    const QPointF nudge(selectionRect(job).left() - chosen.left(), selectionRect(job).top() - chosen.top());
    EXPECT_NEAR(nudge.y(), 0.0, 0.005);
    const int nudged = UndoRedoManager::inst().index();

    // Back on the first page: the nudge undone and made again by the keys.
    ASSERT_NO_FATAL_FAILURE(job.showPage(0));
    job.display->forceActiveFocus();
    QTest::keyClick(job.window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() < nudged, 5000) << "Ctrl+Z undid nothing";
    // Delete on the first page, with nothing of it chosen, deletes nothing
    // of the other page's drawing the undo chose again.
    EXPECT_FALSE(job.info->property("hasSelectedItems").toBool()) << "the second page's parts are chosen on the first";
    QTest::keyClick(job.window, Qt::Key_Delete);
    QTest::keyClick(job.window, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == nudged, 5000) << "Ctrl+Y redid nothing";
    QTest::qWait(300);
    job.window->grabWindow().save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/pages-turned-nudged-")
                                  + QLatin1String(row.name) + QStringLiteral(".png"));

    std::vector<std::string> got;
    switch (row.value) {
    case PagesEnding::Print: {
        const size_t before = machine.received().size();
        ASSERT_TRUE(job.print && job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_EVENTUALLY(machine.received().size() >= before + 2, 120000) << "both pages did not reach the machine";
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
        break;
    }
    case PagesEnding::NextJobThenPrintStored: {
        const QString next = name + QStringLiteral(" (next)");
        ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
        ASSERT_NO_FATAL_FAILURE(shownAlone(next));
        ASSERT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
        const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_GT(id, 0);
        const size_t before = machine.received().size();
        PrintingManager::inst().printJob(id, Machines::inst().activeMachine()->databaseId(), QTransform(),
                                         QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() >= before + 2, 120000) << "the filed job does not print both pages";
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
        break;
    }
    }
    ASSERT_EQ(got.size(), 2u) << "print files, one a page, once";
    const QTransform placed[2] = {turned, QTransform::fromTranslate(nudge.x(), nudge.y())};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first page, turned" : "second page, nudged");
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(got[i]));
        EXPECT_TRUE(d.pjl.contains(QStringLiteral("@PJL JOB NAME=%1 p%2").arg(name).arg(i + 1)))
            << d.pjl.join(QLatin1Char('\n')).toStdString();
        const Printed p = printed(got[i]);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(p.strokes, 1u) << "the frame is not cut once";
        EXPECT_TRUE(near(p.cut, placed[i].mapRect(frames[i]), 0.03)) << "cut";
        EXPECT_TRUE(near(p.engraved, placed[i].mapRect(squares[i]), 0.04)) << "engraved";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, DashboardNewJobPagesEdit,
                         ::testing::Values(PagesRow{"Print", PagesEnding::Print},
                                           PagesRow{"NextJobThenPrintStored", PagesEnding::NextJobThenPrintStored}),
                         rowName<PagesEnding>);

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
