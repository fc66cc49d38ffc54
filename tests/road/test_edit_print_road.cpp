// Edits of the job manager's job edit dialog and of its job settings, on the
// operator's road in the running programs (the road's private CUPS
// scheduler, the dashboard and, in this process, the job manager with the
// shop's laser printing through the raw queue to the road's listener): what
// the machine gets, decoded from the print file, is what the editor showed
// and what the job stores, across a save, a close and an opening again,
// across undo and redo around saves and prints, and with the job's settings
// changed in the dialog. These steps run after the road's own and before
// the print bursts, whose last step ends the job manager's link.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/tablerows.h"
#include "tests/support/keysinwindow.h"

#include <QBuffer>

#include <random>
#include <QFile>
#include <QImage>
#include <QJSValue>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTransform>
#include <QWheelEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace RoadSteps;

namespace RoadSteps {

Centering centeringIn(const QByteArray &file)
{
    Centering c;
    c.on = valuesIn(file, QStringLiteral("\\x1b&y([0-9]+)Z")) == QList<double>{1.0};
    const auto all = [&](const char *letter) {
        return valuesIn(file, QStringLiteral("\\x1b&l(-?[0-9.]+)%1").arg(QLatin1String(letter)));
    };
    // The page start writes a zero point; the raster's settings the real one.
    const QList<double> u = all("U"), z = all("Z"), w = all("W"), v = all("V");
    if (u.size() == 2 && z.size() == 2)
        c.point = QPointF(u.back(), z.back());
    if (w.size() == 1 && v.size() == 1)
        c.corner = QPointF(w.back(), v.back());
    return c;
}

QByteArray NextPrint::take(const QString &name, const QString &keepAs)
{
    const std::vector<QByteArray> files = printOf(name, sent, logged);
    if (files.size() != 1) {
        // What the operator saw and what the dashboard said meanwhile,
        // for the failure's reader.
        jobManager()->view()->grabWindow().save(testArtefactDir(QStringLiteral("road"))
                                                + QStringLiteral("/%1-not-printed.png").arg(keepAs));
        ADD_FAILURE() << files.size() << " print files came for \"" << name.toStdString() << "\"; the dashboard said:\n"
                      << RoadShared::dashboardOutput().mid(logged).right(4000).toStdString();
        return QByteArray();
    }
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1.prn").arg(keepAs));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(files.front());
    return files.front();
}

} // namespace RoadSteps

namespace {

#define ASSERT_EDIT_ROAD_READY()                                                                                   \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

// A job of the road's drawing (of that name) opened in the job edit dialog
// on its Advanced tab; the dialog stays open after a print, so that what
// follows is printed from it too.
struct JobOnTheAdvancedTab {
    DrawnJob job;
    int jobId = 0;
    CloseAfterPrint closing;
    JobManagerOperator op;
    OpenedEditor editor;
    // The road's drawing, or the one that PostScript draws.
    void open(const QString &name, const QByteArray &postScript = QByteArray());
    // Quick Print from the dialog's first tab: the file the machine got
    // (kept under that name), empty when none came.
    QByteArray quickPrint(const QString &keepAs);
};

// The box that `from` becomes under the move of the shown selection from
// `before` to `after` (inches), in points.
QRectF carried(const QRectF &from, const QRectF &before, const QRectF &after)
{
    const double sx = after.width() / before.width(), sy = after.height() / before.height();
    const QPointF b = before.topLeft() * 72.0, a = after.topLeft() * 72.0;
    return QRectF(a.x() + (from.left() - b.x()) * sx, a.y() + (from.top() - b.y()) * sy, from.width() * sx,
                  from.height() * sy);
}

} // namespace

namespace RoadSteps {

QQuickItem *visibleRow(const OpenedEditor &e, const QString &name)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!found && child->objectName() == name && child->isVisible() && child->width() > 0)
                found = child;
            search(child);
        }
    };
    (void)QTest::qWaitFor(
        [&] {
            search(e.dialog);
            return found != nullptr;
        },
        5000);
    return found;
}

::testing::AssertionResult typeIntoRow(JobManagerOperator &op, const OpenedEditor &e, const QString &name,
                                       const QString &text)
{
    QQuickItem *row = visibleRow(e, name);
    if (!row)
        return ::testing::AssertionFailure() << "no " << name.toStdString();
    QQuickItem *input = textInputIn(row);
    if (!input)
        return ::testing::AssertionFailure() << name.toStdString() << " has no field";
    const ::testing::AssertionResult typed = typeIntoField(op, row, input, text);
    return typed ? typed : ::testing::AssertionFailure() << name.toStdString() << ": " << typed.message();
}

bool showEditTab(JobManagerOperator &op, const OpenedEditor &e, int index)
{
    QQuickItem *tab = findItem(e.dialog, QStringLiteral("editTab%1").arg(index));
    if (!tab)
        return false;
    op.d.click(tab);
    return QTest::qWaitFor([&] { return e.dialog->property("currentEditTab").toInt() == index; }, 5000);
}

} // namespace RoadSteps

namespace RoadSteps {

// Save clicked in the job edit dialog; true once the job is stored and the
// dialog has closed.
::testing::AssertionResult saveAndClose(JobManagerOperator &op)
{
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    if (!save)
        return ::testing::AssertionFailure() << "no Save";
    op.d.click(save);
    if (!QTest::qWaitFor([&] { return op.d.shownType(false) == DialogTypes::DialogNone; }, 10000)) {
        op.shot(QStringLiteral("save-did-not-close"));
        return ::testing::AssertionFailure() << "the dialog did not close on Save";
    }
    return ::testing::AssertionSuccess();
}

void expectFrameAndSquareMoved(const QByteArray &file, const DrawnJob &job, const QPointF &shift)
{
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u) << "more or less is cut than the frame";
    ASSERT_GT(p.dots, 0);
    expectSameBox("cut", p.cut, job.frame.translated(shift), 0.5);
    expectSameBox("engraved", p.engraved, job.square.translated(shift), 1.5);
}

// The first visible text field below the item (a titled row's field).
QQuickItem *textInputIn(QQuickItem *row)
{
    QQuickItem *input = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!input && child->inherits("QQuickTextInput") && child->isVisible())
                input = child;
            search(child);
        }
    };
    if (row)
        search(row);
    return input;
}

::testing::AssertionResult typeKeys(JobManagerOperator &op, QQuickItem *input, const QString &text)
{
    op.d.click(RoadShared::standingStill(input));
    if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000))
        return ::testing::AssertionFailure() << "takes no focus";
    KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        KeysInWindow::keyClick(op.window->view(), c.toLatin1());
    KeysInWindow::keyClick(op.window->view(), Qt::Key_Tab);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult typeIntoField(JobManagerOperator &op, QQuickItem *row, QQuickItem *input, const QString &text)
{
    const ::testing::AssertionResult typed = typeKeys(op, input, text);
    if (!typed)
        return typed;
    if (!QTest::qWaitFor([&] { return row->property("text").toString() == text; }, 5000))
        return ::testing::AssertionFailure() << "shows \"" << row->property("text").toString().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace RoadSteps

// A job edited (moved by its X field and given a new width, linked), saved
// and closed, then opened again: the editor shows it where it was left, and
// Quick Print cuts the frame and engraves the square there, as the saved
// drawing has them.
TEST(EditPrintRoad, AJobSavedClosedAndOpenedAgainPrintsTheFirstSessionsEdits)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("reopened.ps"), QStringLiteral("reopened"), job, &jobId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const QRectF moved = shownSelection(editor);
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", before.width() * 1.5));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).width() - before.width() * 1.5) < 0.02, 10000)
        << inches(shownSelection(editor));
    const QRectF edited = shownSelection(editor);
    EXPECT_GT(edited.width(), moved.width());
    op.shot(QStringLiteral("reopened-edited"));
    ASSERT_TRUE(saveAndClose(op));
    const QRectF frame = carried(job.frame, before, edited), square = carried(job.square, before, edited);
    ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), frame, 1.0), 10000)
        << "the saved frame " << inches(drawingBounds(savedDrawing(jobId), job.stroked));

    // Opened again: shown where it was left.
    OpenedEditor again;
    ASSERT_TRUE(openTheEditor(op, jobId, again));
    ASSERT_TRUE(selectEverything(op, again));
    EXPECT_TRUE(sameRect(shownSelection(again), edited, 0.02))
        << "shown " << inches(shownSelection(again)) << ", left " << inches(edited);
    op.shot(QStringLiteral("reopened-again"));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, again));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("reopened"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u);
    ASSERT_GT(p.dots, 0);
    expectSameBox("cut", p.cut, frame, 0.5);
    expectSameBox("engraved", p.engraved, square, 1.5);
    op.d.closeAll();
}

// With the dialog kept open after a save and a print (the operator's
// choice in the settings), a move saved with Save and printed, then undone
// past that save and printed: the machine gets the drawing where it came in;
// redone after that print and printed again, it gets the move. Each print is
// also what the job then stores.
TEST(EditPrintRoad, AnEditUndonePastASaveAndRedoneAfterAPrintIsPrintedAsShown)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("undone.ps"), QStringLiteral("undone"), job, &jobId));

    Config &config = Config::inst();
    const bool closeAfterSave = config.autoCloseAfterSaveJM(), closeAfterPrint = config.autoCloseAfterPrintJM();
    const auto restore = qScopeGuard([&] {
        config.setAutoCloseAfterSaveJM(closeAfterSave);
        config.setAutoCloseAfterPrintJM(closeAfterPrint);
    });
    ASSERT_TRUE(config.setAutoCloseAfterSaveJM(false) && config.setAutoCloseAfterPrintJM(false));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    ASSERT_EVENTUALLY(!sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame, 1.0), 10000)
        << "the move was not saved";
    ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Save";
    const QRectF after = shownSelection(editor);
    const QRectF movedFrame = carried(job.frame, before, after);

    struct Step {
        const char *name;
        Qt::Key key; // the key typed before the print; none for the first
        QRectF frame; // where the frame is then cut
    };
    const Step steps[] = {{"moved-and-saved", Qt::Key_unknown, movedFrame},
                          {"undone-past-the-save", Qt::Key_Z, job.frame},
                          {"redone-after-the-print", Qt::Key_Y, movedFrame}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        if (step.key != Qt::Key_unknown) {
            displayKey(op, editor, step.key, Qt::ControlModifier);
            const QRectF shown = step.key == Qt::Key_Z ? before : after;
            ASSERT_TRUE(selectEverything(op, editor));
            ASSERT_EVENTUALLY(sameRect(shownSelection(editor), shown, 0.02), 10000) << inches(shownSelection(editor));
        }
        op.shot(QStringLiteral("undo-save-%1").arg(QLatin1String(step.name)));
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("undo-save-%1").arg(QLatin1String(step.name)));
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u);
        expectSameBox("cut", p.cut, step.frame, 0.5);
        ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), step.frame, 1.0), 10000)
            << "stored " << inches(drawingBounds(savedDrawing(jobId), job.stroked));
        ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Quick Print";
    }
    op.d.closeAll();
}

// The job-wide settings typed in the job edit dialog reach the machine with
// the Quick Print that follows: the engraving resolution of its settings row
// (a standard one of the machine other than the job's), the engraving
// direction and the copies of the Advanced tab; the centering beside the
// copies, left alone, stays off. The engraving is still the square where the
// drawing has it, at the new resolution.
TEST(EditPrintRoad, JobSettingsTypedInTheDialogAreWhatTheMachineGets)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("settings.ps"), QStringLiteral("settings"), job, &jobId));

    // As it came: the machine's default resolution, one copy.
    NextPrint first;
    jobManager()->printJobToDashboard(jobId, job.machineId, QTransform());
    const QByteArray asStored = first.take(job.stored.name, QStringLiteral("settings-as-stored"));
    ASSERT_FALSE(asStored.isEmpty()) << "nothing was printed";
    const int defaultResolution = PrintFileDecoder::decode(asStored).resolution;
    int chosen = 0;
    for (const int r : Machine::standardResolutions(Machine::SORVEK_32_R7))
        if (r != defaultResolution && (chosen == 0 || std::abs(r - defaultResolution) > std::abs(chosen - defaultResolution)))
            chosen = r;
    ASSERT_GT(chosen, 0) << "the machine offers one resolution only";

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    // The resolution is a slider over the machine's resolutions, its marks
    // evenly spaced: the operator clicks the chosen one's mark.
    {
        QQuickItem *row = visibleRow(editor, QStringLiteral("resolutionRow"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->property("value").toInt(), defaultResolution);
        QQuickItem *slider = findItem(row, QStringLiteral("slider"));
        ASSERT_TRUE(slider && slider->isVisible());
        EXPECT_FALSE(row->property("showTextInput").toBool()) << "this machine takes its own resolutions only";
        QList<int> marks;
        QVariant array = slider->property("acceptableValueArray");
        if (array.userType() == qMetaTypeId<QJSValue>())
            array = array.value<QJSValue>().toVariant();
        for (const QVariant &v : array.value<QVariantList>())
            marks << v.toInt();
        const QList<int> offered = Machine::standardResolutions(Machine::SORVEK_32_R7);
        ASSERT_EQ(marks, offered);
        const double knob = slider->property("handleSize").toDouble();
        const double x = knob / 2 + offered.indexOf(chosen) * (slider->width() - knob) / (offered.size() - 1);
        op.d.clickAt(slider, QPointF(x, slider->height() / 2));
        ASSERT_EVENTUALLY(row->property("value").toInt() == chosen, 5000) << row->property("value").toInt();
    }
    QQuickItem *direction = visibleRow(editor, QStringLiteral("directionBox"));
    ASSERT_TRUE(direction);
    const bool upwards = !direction->property("checked").toBool();
    op.d.click(direction);
    ASSERT_EVENTUALLY(direction->property("checked").toBool() == upwards, 5000);
    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("copiesRow"), QStringLiteral("2")));
    op.shot(QStringLiteral("settings-typed"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("settings-typed"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";

    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(decoded.resolution, chosen) << "the machine's default is " << defaultResolution;
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b\\*t([0-9]+)R")).value(0), chosen);
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9]+)O")), QList<double>{upwards ? 1.0 : 0.0});
    // The copies: this machine (of the older header) counts them itself.
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&l([0-9]+)X")), QList<double>{2.0}) << "copies";
    // What the operator left alone stays: the job is not centred.
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9]+)Z")), QList<double>{0.0}) << "centering";
    EXPECT_TRUE(valuesIn(file, QStringLiteral("\\x1b&l([0-9]+)W")).isEmpty()) << "a centering point";
    const Printed p = printed(file);
    ASSERT_GT(p.dots, 0) << "nothing engraved";
    expectSameBox("engraved", p.engraved, job.square, 1.5);
    expectSameBox("cut", p.cut, job.frame, 0.5);
    // Kept with the job.
    const QString global = RoadShared::sql(
        QStringLiteral("SELECT s.GlobalSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1").arg(jobId));
    EXPECT_TRUE(global.contains(QStringLiteral("\"%1\"").arg(chosen))) << global.toStdString();
    op.d.closeAll();
}

namespace {

void JobOnTheAdvancedTab::open(const QString &name, const QByteArray &postScript)
{
    if (postScript.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
    } else {
        ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(name + QStringLiteral(".ps"), name, job, postScript));
        jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled, job.stroked);
        ASSERT_GT(jobId, 0);
        ASSERT_TRUE(makeCurrentMachine(job.machineId));
    }
    ASSERT_TRUE(closing.set(false));
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 2));
}

QByteArray JobOnTheAdvancedTab::quickPrint(const QString &keepAs)
{
    if (!showEditTab(op, editor, 0)) {
        ADD_FAILURE() << "the first tab does not show";
        return QByteArray();
    }
    NextPrint next;
    if (!clickQuickPrint(op, editor)) {
        ADD_FAILURE() << "Quick Print cannot be clicked";
        return QByteArray();
    }
    return next.take(job.stored.name, keepAs);
}

// The print of the next Quick Print, the dialog's (`editor`) or else the
// job list's: the frame cut and the square engraved moved by `shift`
// (points), centred on the frame's bottom-right corner (moved too) and the
// offsets (inches).
void expectCentredOnTheFramesCorner(JobManagerOperator &op, const OpenedEditor *editor, QQuickItem *listQuickPrint,
                                    const DrawnJob &job, const QPointF &shift, const QPointF &offset,
                                    const QString &keepAs)
{
    NextPrint next;
    if (editor)
        ASSERT_TRUE(clickQuickPrint(op, *editor));
    else
        op.d.click(RoadShared::standingStill(listQuickPrint));
    const QByteArray file = next.take(job.stored.name, keepAs);
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
    const double r = PrintFileDecoder::decode(file).resolution;
    ASSERT_GT(r, 0);
    const Centering c = centeringIn(file);
    EXPECT_TRUE(c.on) << "the job is not told centred";
    ASSERT_TRUE(c.point && c.corner) << "no centering point";
    // The frame's stroke reaches past its path by a hairline: 3 dots.
    const QRectF frame = job.frame.translated(shift);
    const QPointF corner = frame.bottomRight() / 72.0 * r + offset * r;
    EXPECT_NEAR(c.point->x(), corner.x(), 3.0) << "centred at " << c.point->x() / r << " in";
    EXPECT_NEAR(c.point->y(), corner.y(), 3.0) << "centred at " << c.point->y() / r << " in";
    EXPECT_NEAR(c.corner->x(), frame.left() / 72.0 * r, 3.0);
    EXPECT_NEAR(c.corner->y(), frame.top() / 72.0 * r, 3.0);
}

} // namespace

// The centering point chosen on the Advanced tab ("Bottom-Right") with its
// offsets typed tells the machine which point of the work its laser stands
// on: the bottom-right corner of the drawing's bounds moved by the offsets,
// with the flag that the job is centred. The drawing moved afterwards takes
// its centering point along in the next print; the job keeps the centering:
// opened again the tab shows it, and Quick Print in the job list sends the
// moved drawing with the same point.
TEST(EditPrintRoad, ACenteringPointChosenOnTheAdvancedTabFollowsTheDrawingToTheMachine)
{
    ASSERT_EDIT_ROAD_READY();
    JobOnTheAdvancedTab opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("centred")));
    const DrawnJob &job = opened.job;
    const int jobId = opened.jobId;
    JobManagerOperator &op = opened.op;
    OpenedEditor &editor = opened.editor;
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("centeringRow"), QStringLiteral("Bottom-Right")));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("offsetXRow"), QStringLiteral("0.25")));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("offsetYRow"), QStringLiteral("-0.5")));
    op.shot(QStringLiteral("centred-chosen"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    const QPointF offset(0.25, -0.5);
    ASSERT_NO_FATAL_FAILURE(expectCentredOnTheFramesCorner(op, &editor, nullptr, job, QPointF(), offset, QStringLiteral("centred")));

    ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Quick Print";
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
    ASSERT_NO_FATAL_FAILURE(
        expectCentredOnTheFramesCorner(op, &editor, nullptr, job, shift, offset, QStringLiteral("centred-moved")));
    ASSERT_TRUE(saveAndClose(op));

    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 2));
    QQuickItem *centering = visibleRow(editor, QStringLiteral("centeringRow"));
    ASSERT_TRUE(centering);
    EXPECT_EQ(centering->property("currentText").toString().toStdString(), "Bottom-Right");
    for (const auto &[row, shown] : {std::pair{"offsetXRow", 0.25}, std::pair{"offsetYRow", -0.5}}) {
        QQuickItem *field = textInputIn(visibleRow(editor, QLatin1String(row)));
        ASSERT_TRUE(field) << row;
        EXPECT_DOUBLE_EQ(field->property("text").toString().toDouble(), shown) << row;
    }
    op.shot(QStringLiteral("centred-opened-again"));
    op.d.closeAll();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint));
    ASSERT_NO_FATAL_FAILURE(
        expectCentredOnTheFramesCorner(op, nullptr, quickPrint, job, shift, offset, QStringLiteral("centred-from-list")));

    // "Custom": the point typed into the X and Y positions, wherever the
    // drawing lies.
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("centeringRow"), QStringLiteral("Custom")));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("centerXRow"), QStringLiteral("2")));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("centerYRow"), QStringLiteral("3.5")));
    op.shot(QStringLiteral("centred-custom"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("centred-custom"));
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
    const double r = PrintFileDecoder::decode(file).resolution;
    const Centering custom = centeringIn(file);
    EXPECT_TRUE(custom.on);
    ASSERT_TRUE(custom.point);
    EXPECT_NEAR(custom.point->x(), 2.0 * r, 1.0);
    EXPECT_NEAR(custom.point->y(), 3.5 * r, 1.0);
    op.d.closeAll();
}

namespace {


// The first visible item of that object name in the window's dialog areas.
QQuickItem *shownItem(JobManagerOperator &op, const QString &name)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!found && child->objectName() == name && child->isVisible() && child->width() > 0)
                found = child;
            search(child);
        }
    };
    (void)QTest::qWaitFor(
        [&] {
            search(op.window->view()->contentItem());
            return found != nullptr;
        },
        10000);
    return found ? RoadShared::standingStill(found) : nullptr;
}

// The engrave process (the first row) chosen on the Processes tab and its
// "Import Material Settings" clicked: the material import shown.
::testing::AssertionResult openTheEngraveMaterialImport(JobManagerOperator &op, const OpenedEditor &e)
{
    if (!showEditTab(op, e, 1))
        return ::testing::AssertionFailure() << "the Processes tab does not show";
    QQuickItem *list = shownItem(op, QStringLiteral("processList"));
    QQuickItem *row = nullptr;
    if (!list || !QTest::qWaitFor([&] { return (row = findItem(list, QStringLiteral("processListRow0"))) && row->isVisible(); }, 5000))
        return ::testing::AssertionFailure() << "no process list";
    op.d.click(row);
    if (!QTest::qWaitFor([&] { return list->property("currentIndex").toInt() == 0; }, 5000))
        return ::testing::AssertionFailure() << "the engrave process is not chosen";
    QQuickItem *import = shownItem(op, QStringLiteral("importButton"));
    if (!import)
        return ::testing::AssertionFailure() << "no material import on the engrave process";
    op.d.click(import);
    if (!QTest::qWaitFor([&] { return op.d.shownType(true) == DialogTypes::DialogImportMaterialEngrave; }, 10000))
        return ::testing::AssertionFailure() << "the material import does not show";
    return ::testing::AssertionSuccess();
}

// A number of a process of a stored process list ("<process ...
// name="value">"), of the first process.
QString firstProcessValue(const QString &processes, const QString &name)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<process\\b[^>]*\\b%1=\"([^\"]*)\"").arg(name)).match(processes);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A material of the machine with that process list, in a material folder
// of its own, as the material tab stores one.
int addMaterial(int machineId, const QString &name, const QString &processes)
{
    const int folder = addRow(QStringLiteral("MaterialFolders"), {{QStringLiteral("Name"), name + QStringLiteral(" folder")},
                                                                 {QStringLiteral("MachineID"), machineId},
                                                                 {QStringLiteral("ForJobSettings"), 0}});
    if (folder <= 0)
        return -1;
    return addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), name},
                                               {QStringLiteral("MachineID"), machineId},
                                               {QStringLiteral("FolderID"), folder},
                                               {QStringLiteral("SubFolderID"), 0},
                                               {QStringLiteral("ProcessSettings"), processes},
                                               {QStringLiteral("OriginalProcessSettings"), processes},
                                               {QStringLiteral("GlobalSettings"), QString()}});
}

// An engrave material of the machine: two passes with air assist.
int addEngraveMaterial(int machineId, const QString &name, const QString &speed, const QString &power)
{
    return addMaterial(machineId, name,
                       QStringLiteral("<list><process processName=\"%1\" processType=\"1\" passes=\"2\" airAssist=\"1\" "
                                      "rasterSpeed=\"%2\" rasterPower=\"%3\"><objects/></process></list>")
                           .arg(name, speed, power));
}

} // namespace

// A material of the machine's library loaded into the engrave process on
// the Processes tab ("Load Material Library Item", a row clicked, Import):
// the process takes the material's speed, power, passes and air assist, and
// the Quick Print that follows engraves with them: every row twice.
TEST(EditPrintRoad, AMaterialLoadedIntoAProcessIsWhatTheMachineEngravesWith)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("material.ps"), QStringLiteral("material"), job, &jobId));
    ASSERT_GT(addEngraveMaterial(job.machineId, QStringLiteral("Birch 3 mm"), QStringLiteral("37"), QStringLiteral("61")), 0);

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(openTheEngraveMaterialImport(op, editor));
    QQuickItem *material = shownItem(op, QStringLiteral("importRow"));
    ASSERT_TRUE(material) << "the library lists no engrave material for the machine";
    op.d.click(material);
    QObject *library = ListManager::inst()->libraryModel();
    ASSERT_TRUE(library);
    ASSERT_EVENTUALLY(library->property("currentIndex").toInt() >= 0, 5000);
    QmlStructure *chosen = library->property("currentListItem").value<QmlStructure *>();
    ASSERT_TRUE(chosen);
    const QString settings = chosen->get(QStringLiteral("ProcessSettings")).toString();
    const QString speed = firstProcessValue(settings, QStringLiteral("rasterSpeed"));
    const QString power = firstProcessValue(settings, QStringLiteral("rasterPower"));
    ASSERT_FALSE(speed.isEmpty() || power.isEmpty()) << settings.toStdString();
    op.shot(QStringLiteral("material-chosen"));
    QQuickItem *importIt = op.d.areaButton(true, QStringLiteral("saveButton"));
    ASSERT_TRUE(importIt);
    op.d.click(importIt);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogNone, 10000);
    ASSERT_EVENTUALLY(processValue(editor, 0, QStringLiteral("rasterPower")) == power, 5000)
        << "the process holds power " << processValue(editor, 0, QStringLiteral("rasterPower")).toStdString();
    EXPECT_EQ(processValue(editor, 0, QStringLiteral("rasterSpeed")).toStdString(), speed.toStdString());
    EXPECT_EQ(processValue(editor, 0, QStringLiteral("passes")).toInt(), 2);
    op.shot(QStringLiteral("material-imported"));

    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("material"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0);
    expectSameBox("engraved", p.engraved, job.square, 1.5);
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{power.toDouble()});
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&z([0-9.]+)S")), QList<double>{speed.toDouble()});
    // Air assist on, in the machine's word for it (2; 0 is off).
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&z([0-9]+)A")), QList<double>{2.0}) << "air assist";
    // Two passes: each engraved row sent twice.
    std::map<int, int> rowsAt;
    for (const PrintFileDecoder::RasterRow &row : PrintFileDecoder::decode(file).rows)
        if (row.bits.count(char(0)) < row.bits.size())
            ++rowsAt[row.y];
    ASSERT_FALSE(rowsAt.empty());
    for (const auto &[y, times] : rowsAt)
        ASSERT_EQ(times, 2) << "the row at " << y << " is engraved " << times << " times";
    // Kept with the job, which Quick Print saved.
    const QString saved = RoadShared::sql(
        QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1").arg(jobId));
    EXPECT_EQ(firstProcessValue(saved, QStringLiteral("rasterPower")).toStdString(), power.toStdString()) << saved.toStdString();
    EXPECT_EQ(firstProcessValue(saved, QStringLiteral("passes")).toStdString(), "2") << saved.toStdString();
    op.d.closeAll();
}

namespace {

// The name typed into the name row of the secondary dialog shown (a save-as
// or an export), as the operator types it.
::testing::AssertionResult typeSecondaryName(JobManagerOperator &op, const QString &name)
{
    QQuickItem *nameRow = shownItem(op, QStringLiteral("nameRow"));
    if (!nameRow)
        return ::testing::AssertionFailure() << "no name row";
    QQuickItem *input = textInputIn(nameRow);
    if (!input)
        return ::testing::AssertionFailure() << "the name row has no field";
    op.d.click(RoadShared::standingStill(input));
    if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000))
        return ::testing::AssertionFailure() << "the name takes no focus";
    KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : name)
        KeysInWindow::keyClick(op.window->view(), c.toLatin1());
    if (!QTest::qWaitFor([&] { return input->property("text").toString() == name; }, 5000))
        return ::testing::AssertionFailure() << "the name shows \"" << input->property("text").toString().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

// The secondary dialog's Save clicked; true once it has closed and gone.
::testing::AssertionResult saveSecondary(JobManagerOperator &op)
{
    QQuickItem *save = op.d.areaButton(true, QStringLiteral("saveButton"));
    if (!save || !QTest::qWaitFor([&] { return save->isEnabled(); }, 5000)) {
        op.shot(QStringLiteral("secondary-save-disabled"));
        return ::testing::AssertionFailure() << "the dialog's Save cannot be clicked";
    }
    op.d.click(save);
    if (!QTest::qWaitFor([&] { return op.d.shownType(true) == DialogTypes::DialogNone && !op.d.area(true)->isVisible(); },
                         10000))
        return ::testing::AssertionFailure() << "the dialog stays after Save";
    return ::testing::AssertionSuccess();
}

// The visible row of that object name in the secondary area whose "name"
// is `name`, once it stands still.
QQuickItem *namedRow(JobManagerOperator &op, const QString &objectName, const QString &name)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!found && child->objectName() == objectName && child->property("name").toString() == name && child->isVisible())
                found = child;
            search(child);
        }
    };
    (void)QTest::qWaitFor(
        [&] {
            search(op.d.area(true));
            return found != nullptr;
        },
        10000);
    return found ? RoadShared::standingStill(found) : nullptr;
}

} // namespace

// The engrave process of one job tuned on the Processes tab and exported to
// the machine's material library ("Export to Material", a name, Save): the
// library holds a material of the machine with the process's speed and
// power, and loaded into another job's engrave process, the machine engraves
// that job with them.
TEST(EditPrintRoad, AProcessExportedToTheLibraryEngravesAnotherJobWithItsValues)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob tuned, other;
    int tunedId = 0, otherId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("tuned.ps"), QStringLiteral("tuned"), tuned, &tunedId));
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("other.ps"), QStringLiteral("other"), other, &otherId));
    // A material folder of the machine to export into (the export offers
    // none without one).
    ASSERT_GT(addRow(QStringLiteral("MaterialFolders"), {{QStringLiteral("Name"), QStringLiteral("Hardwoods")},
                                                        {QStringLiteral("MachineID"), tuned.machineId},
                                                        {QStringLiteral("ForJobSettings"), 0}}),
              0);

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, tunedId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 1));
    const double power = setProcessValueByClick(op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.35);
    ASSERT_GT(power, 0) << "the engrave power did not change";
    const double speed = setProcessValueByClick(op, editor, 0, QStringLiteral("Speed"), QStringLiteral("rasterSpeed"), 0.7);
    ASSERT_GT(speed, 0) << "the engrave speed did not change";
    QQuickItem *exportIt = shownItem(op, QStringLiteral("exportButton"));
    ASSERT_TRUE(exportIt) << "no export on the engrave process";
    op.d.click(exportIt);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogExportMaterialFromProcess && op.d.area(true)->isVisible(),
                      10000);
    ASSERT_TRUE(typeSecondaryName(op, QStringLiteral("Oak 6 mm")));
    op.shot(QStringLiteral("material-export-named"));
    ASSERT_TRUE(saveSecondary(op)) << "no material folder is offered";
    // In the library, the machine's.
    QString exported;
    ASSERT_EVENTUALLY(!(exported = RoadShared::sql(QStringLiteral("SELECT MachineID || '|' || ProcessSettings FROM Settings "
                                                                  "WHERE Name = 'Oak 6 mm'"))).isEmpty(),
                      10000);
    EXPECT_EQ(exported.section(QLatin1Char('|'), 0, 0).toInt(), tuned.machineId) << exported.toStdString();
    const QString processes = exported.section(QLatin1Char('|'), 1);
    EXPECT_EQ(firstProcessValue(processes, QStringLiteral("rasterPower")).toDouble(), power) << processes.toStdString();
    EXPECT_EQ(firstProcessValue(processes, QStringLiteral("rasterSpeed")).toDouble(), speed) << processes.toStdString();
    ASSERT_TRUE(saveAndClose(op));

    // The other job takes it.
    ASSERT_TRUE(openTheEditor(op, otherId, editor));
    ASSERT_TRUE(openTheEngraveMaterialImport(op, editor));
    QQuickItem *oak = namedRow(op, QStringLiteral("importRow"), QStringLiteral("Oak 6 mm"));
    ASSERT_TRUE(oak) << "the library does not offer the exported material";
    op.d.click(oak);
    op.shot(QStringLiteral("material-exported-chosen"));
    QQuickItem *importIt = op.d.areaButton(true, QStringLiteral("saveButton"));
    ASSERT_TRUE(importIt);
    op.d.click(importIt);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogNone, 10000);
    ASSERT_EVENTUALLY(processValue(editor, 0, QStringLiteral("rasterPower")).toDouble() == power, 5000)
        << "the process holds power " << processValue(editor, 0, QStringLiteral("rasterPower")).toStdString();
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(other.stored.name, QStringLiteral("material-exported"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0);
    expectSameBox("engraved", p.engraved, other.square, 1.5);
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{power});
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&z([0-9.]+)S")), QList<double>{speed});
    op.d.closeAll();
}

// A damaged material of the machine's library (its process list cut short)
// loaded into the engrave process: nothing can be read from it, so the
// process keeps its values and the job, changed in nothing, asks nothing
// about unsaved changes when its dialog is closed.
TEST(EditPrintRoad, ADamagedMaterialThatCouldNotBeLoadedLeavesTheJobUnchanged)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(
        libraryJobOfTheDrawing(QStringLiteral("damaged-material.ps"), QStringLiteral("damaged-material"), job, &jobId));
    ASSERT_GT(addMaterial(job.machineId, QStringLiteral("Cut short"),
                          QStringLiteral("<list><process processName=\"Cut short\" processType=\"1\" rasterSpeed=\"12\"")),
              0);
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(openTheEngraveMaterialImport(op, editor));
    const QString speed = processValue(editor, 0, QStringLiteral("rasterSpeed"));
    const QString power = processValue(editor, 0, QStringLiteral("rasterPower"));
    QQuickItem *damaged = namedRow(op, QStringLiteral("importRow"), QStringLiteral("Cut short"));
    ASSERT_TRUE(damaged) << "the library does not list the damaged material";
    op.d.click(damaged);
    QObject *library = ListManager::inst()->libraryModel();
    ASSERT_TRUE(library);
    ASSERT_EVENTUALLY(library->property("currentListItem").value<QmlStructure *>()
                          && library->property("currentListItem").value<QmlStructure *>()->get(QStringLiteral("Name")).toString()
                                 == QStringLiteral("Cut short"),
                      5000);
    LogCapture log;
    QQuickItem *importIt = op.d.areaButton(true, QStringLiteral("saveButton"));
    ASSERT_TRUE(importIt);
    op.d.click(importIt);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogNone, 10000);
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Cannot import material")), 5000) << "the import was not refused";
    op.shot(QStringLiteral("damaged-material"));
    EXPECT_EQ(processValue(editor, 0, QStringLiteral("rasterSpeed")).toStdString(), speed.toStdString());
    EXPECT_EQ(processValue(editor, 0, QStringLiteral("rasterPower")).toStdString(), power.toStdString());
    op.d.closeAll();
    const QStringList asked =
        log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved"));
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The frame of the road's drawing drawn with a hairline, a tenth of a point
// wide.
QByteArray hairlineDrawing()
{
    QByteArray hairline = drawingOnLetter();
    hairline.replace("0.5 setlinewidth", "0.1 setlinewidth");
    return hairline;
}

// The job's settings exported under that name with "Export Job Settings"
// from the drawing's tab of the job edit dialog; true once they are stored.
::testing::AssertionResult exportJobSettings(JobManagerOperator &op, const OpenedEditor &editor, const QString &name)
{
    // On the drawing's tab, whose bar has the export.
    if (!showEditTab(op, editor, 0))
        return ::testing::AssertionFailure() << "the drawing's tab is not shown";
    QQuickItem *exportIt = shownItem(op, QStringLiteral("exportSettingsButton"));
    if (!exportIt)
        return ::testing::AssertionFailure() << "the editor offers no Export Job Settings";
    op.d.click(exportIt);
    if (!QTest::qWaitFor([&] { return op.d.shownType(true) == DialogTypes::DialogExportJobSettings && op.d.area(true)->isVisible(); },
                         10000))
        return ::testing::AssertionFailure() << "Export Job Settings shows dialog " << int(op.d.shownType(true));
    if (const ::testing::AssertionResult named = typeSecondaryName(op, name); !named)
        return named;
    op.shot(QStringLiteral("job-settings-export-named"));
    if (const ::testing::AssertionResult saved = saveSecondary(op); !saved)
        return saved;
    if (!QTest::qWaitFor(
            [&] { return !RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name = '%1'").arg(name)).isEmpty(); },
            10000))
        return ::testing::AssertionFailure() << "the job settings \"" << name.toStdString() << "\" are not stored";
    return ::testing::AssertionSuccess();
}

// Job settings made in a job of the hairline drawing and exported with
// "Export Job Settings" under that name: its one process split by
// "Hairlines" (an engrave process for the square, a cut for the hairline
// frame), the engrave power and the cut's speed set by their sliders.
// `power` and `cutSpeed` are the values set.
void exportTunedJobSettings(JobManagerOperator &op, const QString &name, double *power, double *cutSpeed)
{
    DrawnJob tuned;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("tuned.ps"), QStringLiteral("tuned"), tuned, hairlineDrawing()));
    const int tunedId = addLibraryJob(tuned.stored, tuned.stored.drawing, tuned.filled + tuned.stroked, {});
    ASSERT_GT(tunedId, 0);
    ASSERT_TRUE(makeCurrentMachine(tuned.machineId));
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, tunedId, editor));
    QQuickItem *first = nullptr;
    ASSERT_EVENTUALLY((first = findItem(editor.dialog, QStringLiteral("processItem"))) && first->isVisible(), 10000);
    ASSERT_TRUE(openProcessCard(op, first));
    QQuickItem *split = nullptr;
    ASSERT_EVENTUALLY((split = findItem(first, QStringLiteral("splitHairlinesButton"))) && split->isVisible() && split->isEnabled(),
                      5000);
    op.d.click(split);
    ASSERT_EVENTUALLY(processValue(editor, 1, QStringLiteral("processType")).toInt() == 2, 5000)
        << "the split made no cut; the second process is of type " << processValue(editor, 1, QStringLiteral("processType")).toStdString();
    ASSERT_TRUE(showEditTab(op, editor, 1));
    *power = setProcessValueByClick(op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.45);
    ASSERT_GT(*power, 0) << "the engrave power did not change";
    *cutSpeed = setProcessValueByClick(op, editor, 1, QStringLiteral("Speed"), QStringLiteral("vectorSpeed"), 0.25);
    ASSERT_GT(*cutSpeed, 0) << "the cut's speed did not change";
    ASSERT_TRUE(exportJobSettings(op, editor, name));
    ASSERT_TRUE(saveAndClose(op));
}

// What the machine got for a job of the hairline drawing printed with the
// tuned job settings: its square engraved with that power, its frame cut at
// that speed.
void expectPrintedWithTheTunedSettings(const QByteArray &file, const DrawnJob &job, double power, double cutSpeed)
{
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "nothing engraved";
    expectSameBox("engraved", p.engraved, job.square, 1.5);
    expectSameBox("cut", p.cut, job.frame, 0.5);
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{power});
    const QList<double> speeds = valuesIn(file, QStringLiteral("ZS([0-9.]+);"));
    ASSERT_FALSE(speeds.isEmpty()) << "no pen speed";
    for (double v : speeds)
        EXPECT_EQ(v, cutSpeed);
}

// The job settings of that name loaded into the job open in the editor
// with "Import Job Settings": the button clicked, the set chosen in the
// dialog and Import clicked.
::testing::AssertionResult importJobSettings(JobManagerOperator &op, const QString &name)
{
    QQuickItem *importIt = shownItem(op, QStringLiteral("importSettingsButton"));
    if (!importIt)
        return ::testing::AssertionFailure() << "the editor offers no Import Job Settings";
    op.d.click(importIt);
    if (!QTest::qWaitFor([&] { return op.d.shownType(true) == DialogTypes::DialogImportJobSettings && op.d.area(true)->isVisible(); },
                         10000))
        return ::testing::AssertionFailure() << "Import Job Settings shows dialog " << int(op.d.shownType(true));
    QQuickItem *entry = namedRow(op, QStringLiteral("importRow"), name);
    if (!entry)
        return ::testing::AssertionFailure() << "the import does not offer \"" << name.toStdString() << "\"";
    op.d.click(entry);
    op.shot(QStringLiteral("job-settings-import-chosen"));
    return saveSecondary(op);
}

} // namespace

// Job settings made in one job and exported with "Export Job Settings", then
// imported with "Import Job Settings" into another job of such a drawing, as
// it came in with one process for everything: the machine engraves that
// job's square with the first job's power and cuts its frame at the first
// job's speed.
TEST(EditPrintRoad, JobSettingsExportedFromOneJobPrintAnotherWithTheirValues)
{
    ASSERT_EDIT_ROAD_READY();
    JobManagerOperator op;
    double power = 0, cutSpeed = 0;
    ASSERT_NO_FATAL_FAILURE(exportTunedJobSettings(op, QStringLiteral("Plywood preset"), &power, &cutSpeed));
    const QString exported = RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name = 'Plywood preset'"));
    DrawnJob other;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("preset-user.ps"), QStringLiteral("preset-user"), other, hairlineDrawing()));
    const int otherId = addLibraryJob(other.stored, other.stored.drawing, other.filled + other.stroked, {});
    ASSERT_GT(otherId, 0);
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, otherId, editor));
    ASSERT_TRUE(importJobSettings(op, QStringLiteral("Plywood preset"))) << "stored: " << exported.toStdString();
    ASSERT_EVENTUALLY(processValue(editor, 0, QStringLiteral("rasterPower")).toDouble() == power, 5000)
        << "the engrave process holds power " << processValue(editor, 0, QStringLiteral("rasterPower")).toStdString();

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_NO_FATAL_FAILURE(
        expectPrintedWithTheTunedSettings(next.take(other.stored.name, QStringLiteral("job-settings-imported")), other, power, cutSpeed));
    op.d.closeAll();
}

namespace {

// The item of that ID chosen in a tab of the library (its tab clicked by
// `tabName`, its list read again, its group opened and its row chosen).
template <typename Model>
::testing::AssertionResult chooseInTheTab(JobManagerOperator &op, const char *tabName, Model *model,
                                          const std::function<void()> &readAgain, int id)
{
    op.d.closeAll();
    if (!op.click(QLatin1String(tabName)))
        return ::testing::AssertionFailure() << "the tab cannot be clicked";
    if (!model)
        return ::testing::AssertionFailure() << "the tab has no list";
    readAgain();
    const auto rowOf = [&] {
        for (int i = 0; i < model->count(); ++i)
            if (!model->isFolderRow(i) && model->dataAtIndex(i, "ID").toInt() == id)
                return i;
        return -1;
    };
    for (int g = 0; rowOf() < 0 && g < model->count(); ++g)
        if (model->isFolderRow(g))
            model->selectItem(g);
    if (!QTest::qWaitFor([&] { return rowOf() >= 0; }, 10000))
        return ::testing::AssertionFailure() << "the tab does not list item " << id;
    model->selectItem(rowOf());
    if (!QTest::qWaitFor([&] { return model->currentItemId() == id; }, 5000))
        return ::testing::AssertionFailure() << "the item's row is not chosen";
    return ::testing::AssertionSuccess();
}

// The job-settings set of that ID chosen in the Job Settings tab.
::testing::AssertionResult chooseInTheJobSettingsTab(JobManagerOperator &op, int setId)
{
    ListManager *lists = ListManager::inst();
    return chooseInTheTab(op, "tabArea_3", lists->jobSettingsModel(), [lists] { lists->refreshJobSettings(); }, setId);
}

// The chosen item's Edit clicked in its tab; true once the dialog of that
// type shows.
::testing::AssertionResult editTheChosen(JobManagerOperator &op, DialogTypes::Dialog_Types type)
{
    QQuickItem *edit = shownBelow(jobManager()->view()->rootObject(), QStringLiteral("editItem"));
    if (!edit)
        return ::testing::AssertionFailure() << "the tab offers no Edit";
    op.d.click(edit);
    if (!QTest::qWaitFor([&] { return op.d.shownType(false) == type && op.d.area(false)->isVisible(); }, 10000))
        return ::testing::AssertionFailure() << "Edit shows dialog " << int(op.d.shownType(false));
    return ::testing::AssertionSuccess();
}

// A value of a row of the list model of that scene context name.
QString contextListValue(const char *modelName, int row, const QString &column)
{
    QObject *model = jobManager()->view()->rootContext()->contextProperty(QLatin1String(modelName)).value<QObject *>();
    QVariant v;
    if (model)
        QMetaObject::invokeMethod(model, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, row), Q_ARG(QString, column));
    return v.toString();
}

// The road's drawing with its square filled in `colour` (PostScript's RGB
// triple) and a blue square beside the frame.
QByteArray twoColouredSquares(const QByteArray &colour)
{
    QByteArray ps = drawingOnLetter();
    ps.replace("newpath 90 630 moveto", colour + " setrgbcolor newpath 90 630 moveto");
    ps.replace("0.5 setlinewidth", "0 0 1 setrgbcolor newpath 252 630 moveto 72 0 rlineto 0 72 rlineto -72 0 "
                                   "rlineto closepath fill\n0 0 0 setrgbcolor 0.5 setlinewidth");
    return ps;
}

} // namespace

// Job settings whose engrave process was split by "Color" in a job of a red
// and a blue square, each process given its own power, and exported; in the
// Job Settings tab the red process's rule is changed to green with "Edit
// Process Query" (green picked from the standard colours), a cut for
// "Everything Else" is added with "New Process", and the set saved.
// Imported into a job of a green and a blue square, the machine engraves
// the green square with the power of the process whose rule was changed and
// the blue one with the blue process's power, and cuts the frame.
TEST(EditPrintRoad, AProcessRuleChangedInTheJobSettingsTabDecidesWhatAnImportingJobEngravesWithIt)
{
    ASSERT_EDIT_ROAD_READY();
    const QString setName = QStringLiteral("Colour rules");
    JobManagerOperator op;
    double redPower = 0, bluePower = 0;
    {
        DrawnJob tuned;
        ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("colour-rules.ps"), QStringLiteral("colour rules"), tuned,
                                                            twoColouredSquares("1 0 0")));
        ASSERT_EQ(tuned.filled.size(), 2) << tuned.stored.drawing.toStdString();
        const int tunedId = addLibraryJob(tuned.stored, tuned.stored.drawing, tuned.filled, tuned.stroked);
        ASSERT_GT(tunedId, 0);
        ASSERT_TRUE(makeCurrentMachine(tuned.machineId));
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, tunedId, editor));
        int redRow = -1, blueRow = -1;
        ASSERT_TRUE(splitTheEngraveProcessByColour(op, editor, &redRow, &blueRow));
        redPower = setProcessValueByClick(op, editor, redRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.2);
        bluePower = setProcessValueByClick(op, editor, blueRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.8);
        ASSERT_GT(redPower, 0);
        ASSERT_GT(bluePower, 0);
        ASSERT_NE(redPower, bluePower);
        ASSERT_TRUE(exportJobSettings(op, editor, setName));
        ASSERT_TRUE(saveAndClose(op));
    }
    const int setId = RoadShared::sql(QStringLiteral("SELECT ID FROM Settings WHERE Name = '%1'").arg(setName)).toInt();
    ASSERT_GT(setId, 0);

    // Chosen in the Job Settings tab and opened with its Edit.
    ASSERT_TRUE(chooseInTheJobSettingsTab(op, setId));
    ASSERT_TRUE(editTheChosen(op, DialogTypes::DialogEditJobSettings));
    QQuickItem *dialog = op.d.area(false);
    const auto value = [](int row, const char *column) {
        return contextListValue("jobSettings_processes", row, QLatin1String(column));
    };
    int redRow = -1;
    ASSERT_EVENTUALLY(
        [&] {
            for (int row = 0; row < 5; ++row)
                if (value(row, "processName").contains(QLatin1String("red"), Qt::CaseInsensitive))
                    redRow = row;
            return redRow >= 0;
        }(),
        10000)
        << "the set has no red process";
    ASSERT_EQ(value(redRow, "rasterPower").toDouble(), redPower);

    // The red process's rule clicked on its row, green picked for it in the
    // query dialog and saved, then the set saved.
    QQuickItem *ruleArea = nullptr;
    std::function<void(QQuickItem *)> findRule = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("processRow") && child->isVisible()
                && child->property("listIndex").toInt() == redRow)
                ruleArea = findItem(child, QStringLiteral("queryEditArea"));
            if (!ruleArea)
                findRule(child);
        }
    };
    ASSERT_EVENTUALLY((findRule(dialog), ruleArea && ruleArea->isVisible() && ruleArea->isEnabled()), 10000)
        << "the red process's rule cannot be clicked";
    ASSERT_TRUE(scrolledTo(op, ruleArea));
    {
        // The split's rule is more than the dialog makes: the operator is
        // asked whether to replace it, and answers Yes.
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
        const auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        op.d.click(RoadShared::standingStill(ruleArea));
        ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogEditProcessQuery && op.d.area(true)->isVisible(), 10000)
            << "the rule's click shows dialog " << int(op.d.shownType(true));
    }
    QQuickItem *query = op.d.area(true);
    ASSERT_TRUE(choose(op, query, QStringLiteral("queryRow"), QStringLiteral("Color Only")));
    QQuickItem *colorRow = shownBelow(query, QStringLiteral("colorRow"));
    ASSERT_TRUE(colorRow) << "the query dialog shows no colour for \"Color Only\"";
    op.d.click(RoadShared::standingStill(findItem(colorRow, QStringLiteral("colorField"))));
    ASSERT_EVENTUALLY(colorRow->property("pickerOpen").toBool(), 5000) << "the colour picker does not open";
    auto *picker = colorRow->property("picker").value<QObject *>();
    QQuickItem *pickerContent = picker ? picker->property("contentItem").value<QQuickItem *>() : nullptr;
    ASSERT_TRUE(pickerContent);
    QQuickItem *green = shownBelow(pickerContent, QStringLiteral("swatch1"));
    ASSERT_TRUE(green) << "the picker shows no green";
    op.d.click(green);
    ASSERT_EVENTUALLY(!colorRow->property("pickerOpen").toBool(), 5000);
    EXPECT_EQ(colorRow->property("color").value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(shownBelow(query, QStringLiteral("queryRow"))->property("currentText").toString(), QStringLiteral("Color Only"));
    op.shot(QStringLiteral("query-green-chosen"));
    ASSERT_TRUE(saveSecondary(op));
    // A process for the rest added with "New Process": named, a cut, taking
    // "Everything Else".
    QQuickItem *newProcess = shownBelow(dialog, QStringLiteral("newProcessButton"));
    ASSERT_TRUE(newProcess) << "the job settings offer no New Process";
    op.d.click(newProcess);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogAddProcessQuery && op.d.area(true)->isVisible(), 10000)
        << "New Process shows dialog " << int(op.d.shownType(true));
    QQuickItem *create = op.d.area(true);
    ASSERT_TRUE(typeInto(op, create, QStringLiteral("processNameRow"), QStringLiteral("Frame cut")));
    ASSERT_TRUE(choose(op, create, QStringLiteral("processTypeRow"), QStringLiteral("Vector")));
    ASSERT_TRUE(choose(op, create, QStringLiteral("queryRow"), QStringLiteral("Everything Else")));
    op.shot(QStringLiteral("query-process-created"));
    ASSERT_TRUE(saveSecondary(op));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    ASSERT_EVENTUALLY(RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(setId))
                          .contains(QLatin1String("00ff00"), Qt::CaseInsensitive),
                      10000)
        << "the green rule is not stored: "
        << RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(setId)).toStdString();
    op.d.closeAll();

    // A job of a green and a blue square takes the set with "Import Job
    // Settings" and is printed.
    DrawnJob other;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("green-and-blue.ps"), QStringLiteral("green and blue"), other,
                                                        twoColouredSquares("0 1 0")));
    ASSERT_EQ(other.filled.size(), 2);
    QRectF greenSquare = drawingBounds(other.stored.drawing, {other.filled[0]});
    QRectF blueSquare = drawingBounds(other.stored.drawing, {other.filled[1]});
    if (greenSquare.left() > blueSquare.left())
        std::swap(greenSquare, blueSquare);
    const int otherId = addLibraryJob(other.stored, other.stored.drawing, other.filled + other.stroked, {});
    ASSERT_GT(otherId, 0);
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, otherId, editor));
    ASSERT_TRUE(importJobSettings(op, setName));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(other.stored.name, QStringLiteral("job-settings-rule-changed"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    QStringList problems;
    const std::map<double, QRectF> byPower = engravedByPower(file, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(byPower.count(redPower) && byPower.count(bluePower))
        << "engraved at " << byPower.size() << " powers; the set's are " << redPower << " and " << bluePower;
    EXPECT_EQ(byPower.size(), 2u) << "more than the squares is engraved";
    // The frame, which none of the split's processes takes, is cut by the
    // process added for everything else.
    const Printed p = printed(file);
    EXPECT_EQ(p.strokes, 1u) << "the frame is not cut once";
    expectSameBox("cut", p.cut, other.frame, 0.5);
    expectSameBox("engraved at the changed rule's power", byPower.at(redPower), greenSquare, 1.5);
    expectSameBox("engraved at the blue process's power", byPower.at(bluePower), blueSquare, 1.5);
    op.d.closeAll();
}

namespace {

// A Letter page with an 8 x 8 picture, two inches wide, an inch and a half
// from the page's top left corner: black in its two left columns, its two
// bottom rows and a block of two in the middle of its top two rows, white
// elsewhere. No turn or mirror of it looks like another.
const QByteArray kPicturePage = "%!PS-Adobe-3.0\n%%Title: Turned picture\n%%BoundingBox: 0 0 612 792\n"
                                "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n"
                                "%%Page: 1 1\ngsave 108 540 translate 144 144 scale\n"
                                "8 8 8 [8 0 0 -8 0 8] {<"
                                "0000FF0000FFFFFF" "0000FF0000FFFFFF"
                                "0000FFFFFFFFFFFF" "0000FFFFFFFFFFFF" "0000FFFFFFFFFFFF" "0000FFFFFFFFFFFF"
                                "0000000000000000" "0000000000000000"
                                ">} image\ngrestore\nshowpage\n%%EOF\n";

// A Letter page of PostScript drawn by Ghostscript at 72 dots per inch, in
// gray.
QImage ghostscriptLetterPage(const QString &postScript)
{
    const QString png = postScript + QStringLiteral(".png");
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                                    QStringLiteral("-r72"), QStringLiteral("-dDEVICEWIDTHPOINTS=612"),
                                    QStringLiteral("-dDEVICEHEIGHTPOINTS=792"), QStringLiteral("-dFIXEDMEDIA"),
                                    QStringLiteral("-sOutputFile=") + png, postScript});
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0)
        return QImage();
    return QImage(png).convertToFormat(QImage::Format_Grayscale8);
}

// The engraved dots of the print file as a gray picture of the page in
// points: each point as dark as the share of its dots that are set.
QImage engravedInPoints(const QByteArray &file, const QSize &points)
{
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    QImage gray(points, QImage::Format_Grayscale8);
    gray.fill(255);
    if (decoded.resolution <= 0)
        return gray;
    const double perPoint = decoded.resolution / 72.0;
    std::vector<double> dots(size_t(points.width()) * points.height(), 0.0);
    for (const PrintFileDecoder::RasterRow &row : decoded.rows) {
        const int y = int(row.y / perPoint);
        if (y < 0 || y >= points.height())
            continue;
        for (int byte = 0; byte < row.bits.size(); ++byte) {
            const uchar bits = uchar(row.bits[byte]);
            for (int bit = 0; bits && bit < 8; ++bit) {
                const int x = int((row.x + byte * 8 + bit) / perPoint);
                if ((bits & (0x80 >> bit)) && x >= 0 && x < points.width())
                    dots[size_t(y) * points.width() + x] += 1.0;
            }
        }
    }
    const double cell = perPoint * perPoint;
    for (int y = 0; y < points.height(); ++y)
        for (int x = 0; x < points.width(); ++x)
            gray.scanLine(y)[x] = uchar(255 - std::min(255.0, 255.0 * dots[size_t(y) * points.width() + x] / cell));
    return gray;
}

// The dark points of `page` carried by `placement` (points to points).
QImage carriedPage(const QImage &page, const QTransform &placement)
{
    QImage out(page.size(), QImage::Format_Grayscale8);
    out.fill(255);
    const QTransform back = placement.inverted();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QPointF from = back.map(QPointF(x + 0.5, y + 0.5));
            const int fx = int(std::floor(from.x())), fy = int(std::floor(from.y()));
            if (QRect(QPoint(), page.size()).contains(fx, fy))
                out.scanLine(y)[x] = page.constScanLine(fy)[fx];
        }
    return out;
}

// How much of each picture's dark lies by dark of the other (within a point).
struct Overlap {
    int dark = 0, printedDark = 0;
    double darkPrinted = 0, printedExpected = 0;
};

Overlap overlap(const QImage &expected, const QImage &engraved)
{
    auto darkNear = [](const QImage &image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (QRect(QPoint(), image.size()).contains(x + dx, y + dy) && image.constScanLine(y + dy)[x + dx] < 160)
                    return true;
        return false;
    };
    Overlap o;
    int a = 0, b = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.constScanLine(y)[x] < 96) {
                ++o.dark;
                a += darkNear(engraved, x, y);
            }
            if (engraved.constScanLine(y)[x] < 96) {
                ++o.printedDark;
                b += darkNear(expected, x, y);
            }
        }
    o.darkPrinted = o.dark ? double(a) / o.dark : 0;
    o.printedExpected = o.printedDark ? double(b) / o.printedDark : 0;
    return o;
}

} // namespace

// A picture to engrave scaled (linked) and moved by its fields, mirrored
// with Flip Horizontally and turned by a typed angle: Quick Print engraves
// its dark pixels where Ghostscript draws them on the page it came in on,
// carried by those edits as the editor shows them (its box and angle). So
// too on the second page of a job whose first page holds a square, edited
// there, saved, closed and opened again before the print: the first page's
// square is engraved as it came.
TEST(EditPrintRoad, APictureScaledMovedMirroredAndTurnedIsEngravedAsShown)
{
    ASSERT_EDIT_ROAD_READY();
    // The picture page after a page with a square, drawn by the same
    // commands.
    QByteArray secondPage = kPicturePage;
    secondPage.replace("%%Pages: 1", "%%Pages: 2");
    secondPage.replace("%%Page: 1 1\n", "%%Page: 1 1\nnewpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto "
                                        "closepath fill\nshowpage\n%%Page: 2 2\n");
    const struct {
        const char *name;
        const QByteArray &postScript;
        int page; // of the picture
    } rows[] = {{"picture", kPicturePage, 0}, {"second-page-picture", secondPage, 1}};
    QImage page; // the picture's page as Ghostscript draws it, once it is printed in
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const StoredJob stored = printPostScriptIntoTheSuite(QLatin1String(row.name) + QStringLiteral(".ps"), row.postScript,
                                                             QStringLiteral("turned picture"));
        ASSERT_GT(stored.id, 0);
        const QStringList images = imageIds(stored.drawing);
        ASSERT_FALSE(images.isEmpty()) << stored.drawing.left(2000).toStdString();
        if (page.isNull())
            page = ghostscriptLetterPage(RoadShared::workPath() + QStringLiteral("/picture.ps"));
        ASSERT_FALSE(page.isNull()) << "Ghostscript did not draw the page";
        const int machineId = shopLaserId();
        ASSERT_GT(machineId, 0);
        QStringList squares, frames;
        pathIds(stored.drawing, &squares, &frames, 0);
        const QRectF square = drawingBounds(stored.drawing, squares);
        const int jobId = row.page == 0 ? addLibraryJob(stored, stored.drawing, images, {})
                                        : addLibraryJob(stored, stored.drawing,
                                                        QStringLiteral("<list><process processName=\"E\" processType=\"1\" "
                                                                       "passes=\"1\" rasterSpeed=\"50\"><objects><processPage "
                                                                       "page=\"0\">%1</processPage><processPage page=\"1\">%2"
                                                                       "</processPage></objects></process></list>")
                                                            .arg(objectsOf(squares), objectsOf(images)));
        ASSERT_GT(jobId, 0);
        ASSERT_TRUE(makeCurrentMachine(machineId));

        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        if (row.page > 0)
            ASSERT_TRUE(showPageByItsTab(op, editor, row.page));
        ASSERT_TRUE(selectEverything(op, editor));
        const QRectF before = shownSelection(editor);
        ASSERT_TRUE(editor.tools->property("linked").toBool());
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", before.width() * 0.75));
        ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).width() - before.width() * 0.75) < 0.02, 10000)
            << inches(shownSelection(editor));
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 5.0));
        ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).center().x() - 5.0) < 0.02, 10000)
            << inches(shownSelection(editor));
        const QRectF scaled = shownSelection(editor);
        QQuickItem *flip = findItem(editor.tools, QStringLiteral("flipHorizontalButton"));
        ASSERT_TRUE(flip && flip->isVisible());
        op.d.click(flip);
        // The tools panel, shorter beside the page tabs, scrolled down to its
        // angle field.
        QQuickItem *down = findItem(editor.tools, QStringLiteral("toolsToBottom"));
        if (down && down->isVisible())
            op.d.click(down);
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "angleField", 90));
        auto angle = [&] { return editor.info->property("selectionAngle").toDouble(); };
        ASSERT_EVENTUALLY(std::fabs(std::fabs(std::remainder(angle(), 2 * M_PI)) - M_PI / 2) < 0.01, 10000)
            << "the selection is turned by " << angle() * 180 / M_PI << " degrees";
        const QRectF turned = shownSelection(editor);
        const double shownAngle = angle();
        std::printf("[figures] shown: %s, scaled and moved %s, turned %s\n", inches(before).c_str(), inches(scaled).c_str(),
                    inches(turned).c_str());
        op.shot(QLatin1String(row.name) + QStringLiteral("-edited"));
        if (row.page > 0) {
            ASSERT_TRUE(saveAndClose(op));
            ASSERT_TRUE(openTheEditor(op, jobId, editor));
        }

        // The edits as the editor shows them, in points: scaled and moved from
        // the first box to the second, mirrored across the second's upright
        // middle, turned about its centre by the shown angle.
        const QRectF b0(before.topLeft() * 72.0, before.size() * 72.0), b1(scaled.topLeft() * 72.0, scaled.size() * 72.0);
        const QPointF c = b1.center();
        const QTransform scaleAndMove = QTransform::fromTranslate(-b0.left(), -b0.top())
                                        * QTransform::fromScale(b1.width() / b0.width(), b1.height() / b0.height())
                                        * QTransform::fromTranslate(b1.left(), b1.top());
        const QTransform aboutCentre = QTransform::fromTranslate(-c.x(), -c.y());
        const QTransform mirror = aboutCentre * QTransform::fromScale(-1, 1) * aboutCentre.inverted();
        const QTransform turn = aboutCentre * QTransform().rotate(shownAngle * 180 / M_PI) * aboutCentre.inverted();
        const QTransform placement = scaleAndMove * mirror * turn;
        EXPECT_NEAR(turned.center().x() * 72.0, c.x(), 0.5) << "the turn moved the picture's centre";

        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = printOf(stored.name, next.sent, next.logged, size_t(row.page) + 1);
        ASSERT_EQ(files.size(), size_t(row.page) + 1) << "print files, one a page";
        const QByteArray file = files.back();
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-edited.prn").arg(QLatin1String(row.name)));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(file);
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        EXPECT_TRUE(printed(file).problems.isEmpty()) << printed(file).problems.join(QLatin1Char('\n')).toStdString();
        if (row.page > 0)
            expectSameBox("the first page's square", printed(files.front()).engraved, square, 1.5);
        const QImage expected = carriedPage(page, placement);
        const QImage engraved = engravedInPoints(file, page.size());
        expected.save(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-expected.png").arg(QLatin1String(row.name)));
        engraved.save(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-engraved.png").arg(QLatin1String(row.name)));
        const Overlap o = overlap(expected, engraved);
        std::printf("[figures] dark points: expected %d (%.3f engraved near), engraved %d (%.3f expected near)\n", o.dark,
                    o.darkPrinted, o.printedDark, o.printedExpected);
        ASSERT_GT(o.dark, 1000);
        ASSERT_GT(o.printedDark, 0) << "nothing engraved";
        EXPECT_GT(o.darkPrinted, 0.95);
        EXPECT_GT(o.printedExpected, 0.95);
        op.d.closeAll();
    }
}

namespace {

// A Letter page of ten half-inch squares in a row of two lines, each filled.
QByteArray tenSquares()
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Ten squares\n%%BoundingBox: 0 0 612 792\n"
                    "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n";
    for (int i = 0; i < 10; ++i)
        ps += "newpath " + QByteArray::number(72 + (i % 5) * 72) + ' ' + QByteArray::number(648 - (i / 5) * 72)
              + " moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n";
    return ps + "showpage\n%%EOF\n";
}

// A construction line drawn with the editor's "Construction Line" tool by a
// drag from `from` to `to` (inches), and the selection tool chosen again.
::testing::AssertionResult drawGuide(JobManagerOperator &op, const OpenedEditor &editor, const QPointF &from,
                                     const QPointF &to)
{
    QQuickItem *tool = findItem(editor.tools, QStringLiteral("constructionToolButton"));
    if (!tool || !tool->isVisible())
        return ::testing::AssertionFailure() << "the editor offers no construction line tool";
    op.d.click(RoadShared::standingStill(tool));
    if (!QTest::qWaitFor([&] { return editor.info->property("tool").toInt() == 1; }, 5000))
        return ::testing::AssertionFailure() << "the construction line tool is not chosen";
    const QPoint start = windowPointOf(editor, from).toPoint(), end = windowPointOf(editor, to).toPoint();
    QTest::mousePress(op.window->view(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(op.window->view(), start + (end - start) * step / 10, 10);
    QTest::mouseRelease(op.window->view(), Qt::LeftButton, Qt::NoModifier, end, 10);
    QQuickItem *selection = findItem(editor.tools, QStringLiteral("selectionToolButton"));
    if (!selection)
        return ::testing::AssertionFailure() << "the editor offers no selection tool";
    op.d.click(RoadShared::standingStill(selection));
    if (!QTest::qWaitFor([&] { return editor.info->property("tool").toInt() == 0; }, 5000))
        return ::testing::AssertionFailure() << "the selection tool is not chosen";
    return ::testing::AssertionSuccess();
}

// Where the upright guide of the job lies across the table (inches), as the
// job stores it; NaN when it stores none or a guide that is not upright.
double storedGuideX(int jobId)
{
    const QByteArray saved = savedDrawing(jobId);
    static const QRegularExpression line(QStringLiteral("<constructionLine[^>]*>"));
    const QString element = line.match(QString::fromUtf8(saved)).captured(0);
    const auto end = [&](const char *name) {
        return QRegularExpression(QStringLiteral("\\b%1=\"([-0-9.e]+)\"").arg(QLatin1String(name))).match(element).captured(1).toDouble();
    };
    const double perInch = unitsPerInch(saved);
    if (element.isEmpty() || perInch <= 0 || std::fabs(end("x1") - end("x2")) > 1e-6 * perInch)
        return std::nan("");
    return end("x1") / perInch;
}

// A wheel turn over the item, `clicks` notches (positive: up), each turn
// later than the one before as the window system stamps them.
void wheel(JobManagerOperator &op, QQuickItem *over, int clicks)
{
    const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
    QWheelEvent event(at, op.window->view()->mapToGlobal(at.toPoint()), QPoint(0, 0), QPoint(0, 120 * clicks),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    static ulong stamp = 1000;
    stamp += 200;
    event.setTimestamp(stamp);
    QCoreApplication::sendEvent(op.window->view(), &event);
}

} // namespace

// The preview's process list with more processes than it shows: a new
// process made of the selection (everything, a grouped drawing) with "+"
// holds what was selected and is opened at the list's end, and the operator
// then scrolls back to the list's first row, by the wheel and by dragging,
// which shows whole at the list's top.
TEST(EditPrintRoad, AfterANewProcessTheProcessListScrollsBackToItsFirstRow)
{
    ASSERT_EDIT_ROAD_READY();
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("ten.ps"), tenSquares(), QStringLiteral("ten"));
    ASSERT_GT(stored.id, 0);
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_EQ(filled.size(), 10) << stored.drawing.toStdString();
    QString processes = QStringLiteral("<list>");
    for (int i = 0; i < filled.size(); ++i)
        processes += QStringLiteral("<process processName=\"Square %1\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                                    "<objects><processPage><object id=\"%2\"/></processPage></objects></process>")
                         .arg(i + 1)
                         .arg(filled[i]);
    processes += QStringLiteral("</list>");
    const int jobId = addLibraryJob(stored, stored.drawing, processes);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *list = findItem(editor.dialog, QStringLiteral("processList"));
    ASSERT_TRUE(list);
    ASSERT_EVENTUALLY(list->property("count").toInt() == 10, 10000);
    QQuickItem *plus = findItem(editor.dialog, QStringLiteral("selectionButton"));
    ASSERT_TRUE(plus);
    // A drag of the list downwards, as a finger or a pressed mouse takes it.
    auto drag = [&] {
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, 30)).toPoint();
        QTest::mousePress(op.window->view(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(op.window->view(), from + QPoint(0, int(step * (list->height() - 60) / 10)), 15);
        QTest::mouseRelease(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                            from + QPoint(0, int(list->height() - 60)), 15);
    };
    const struct {
        const char *way;
        std::function<void()> scrollUp;
    } ways[] = {{"wheel", [&] { wheel(op, list, 1); }}, {"drag", drag}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        const int before = list->property("count").toInt();
        ASSERT_TRUE(selectEverything(op, editor));
        ASSERT_TRUE(plus->isEnabled());
        op.d.click(plus);
        ASSERT_EVENTUALLY(list->property("count").toInt() == before + 1
                              && list->property("currentIndex").toInt() == before,
                          10000)
            << "count " << list->property("count").toInt() << ", current " << list->property("currentIndex").toInt();
        ASSERT_EVENTUALLY(!list->property("atYBeginning").toBool(), 5000) << "the new process is not brought into view";
        // The new process holds the selection (the drawing came in grouped):
        // its row is not "Process is Empty", and the first square's process
        // gave its square up.
        QQuickItem *made = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, made), Q_ARG(int, before));
        ASSERT_TRUE(made);
        EXPECT_FALSE(made->property("isEmpty").toBool()) << "the new process holds nothing of the selection";
        op.shot(QStringLiteral("process-list-new-%1").arg(QLatin1String(way.way)));
        // Back up, a notch or a drag at a time, until the list stands at its
        // beginning.
        for (int i = 0; i < 60 && !list->property("atYBeginning").toBool(); ++i) {
            way.scrollUp();
            (void)QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 3000);
        }
        op.shot(QStringLiteral("process-list-back-%1").arg(QLatin1String(way.way)));
        EXPECT_TRUE(list->property("atYBeginning").toBool())
            << "the list stays at " << list->property("contentY").toDouble() << " of "
            << list->property("contentHeight").toDouble() << " (origin " << list->property("originY").toDouble() << ")";
        QQuickItem *first = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
        ASSERT_TRUE(first) << "the first row is not there";
        const QPointF top = first->mapToItem(list, QPointF(0, 0));
        EXPECT_GE(top.y(), -0.5) << "the first row is cut off at the list's top";
        EXPECT_LT(top.y(), 10) << "the first row is not at the list's top";
    }
    op.d.closeAll();
}

namespace RoadSteps {

double pixelsPerInch(const OpenedEditor &e)
{
    return windowPointOf(e, QPointF(1, 0)).x() - windowPointOf(e, QPointF(0, 0)).x();
}

} // namespace RoadSteps

namespace {

// The print of the next Quick Print clicked in the dialog (or of Ctrl+P
// typed there); checks that its
// cut is the job's frame and its engraving the job's square, both moved by
// `shift` (points).
void expectPrintedMoved(JobManagerOperator &op, const OpenedEditor &editor, const DrawnJob &job, const QPointF &shift,
                        const QString &keepAs, QByteArray *file = nullptr, bool byKeys = false)
{
    NextPrint next;
    if (byKeys) {
        // Ctrl held down, P typed, Ctrl let go, as on a keyboard.
        editor.display->forceActiveFocus();
        KeysInWindow::keyPress(op.window->view(), Qt::Key_Control, Qt::ControlModifier);
        KeysInWindow::keyClick(op.window->view(), Qt::Key_P, Qt::ControlModifier);
        KeysInWindow::keyRelease(op.window->view(), Qt::Key_Control, Qt::NoModifier);
    } else {
        ASSERT_TRUE(clickQuickPrint(op, editor));
    }
    const QByteArray got = next.take(job.stored.name, keepAs);
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(got, job, shift));
    if (file)
        *file = got;
}

} // namespace

namespace RoadSteps {

::testing::AssertionResult ungroupAll(JobManagerOperator &op, const OpenedEditor &e)
{
    for (int i = 0; i < 4; ++i) {
        if (!selectEverything(op, e))
            return ::testing::AssertionFailure() << "nothing to select";
        if (!e.info->property("canUngroup").toBool())
            return ::testing::AssertionSuccess();
        displayKey(op, e, Qt::Key_U, Qt::ControlModifier);
        (void)QTest::qWaitFor([&] { return !e.info->property("canUngroup").toBool(); }, 5000);
    }
    return ::testing::AssertionFailure() << "still grouped";
}

} // namespace RoadSteps

// Edits the operator makes without typing a position, printed at once with
// Quick Print: everything nudged with the arrow keys (a screen pixel a
// press, at the zoom shown), the parts grouped with Ctrl+G and the group
// moved, and a move made with the job's copies typed on the Advanced tab.
// The machine cuts the frame and engraves the square where each edit left
// them (worked out from the key presses and the typed position).
TEST(EditPrintRoad, NudgedGroupedAndSetUpEditsArePrintedAtOnceAsMade)
{
    ASSERT_EDIT_ROAD_READY();
    struct Route {
        const char *name;
        // Makes the edit; gives the move in points and the copies.
        std::function<void(JobManagerOperator &, const OpenedEditor &, QPointF *, int *)> edit;
    };
    const Route routes[] = {
        {"arrow-keys",
         [](JobManagerOperator &op, const OpenedEditor &e, QPointF *shift, int *) {
             ASSERT_TRUE(fitToContent(op, e));
             ASSERT_TRUE(selectEverything(op, e));
             const QRectF before = shownSelection(e);
             const double perInch = pixelsPerInch(e);
             ASSERT_GT(perInch, 1.0);
             for (int i = 0; i < 20; ++i)
                 displayKey(op, e, Qt::Key_Right);
             for (int i = 0; i < 10; ++i)
                 displayKey(op, e, Qt::Key_Down);
             for (int i = 0; i < 4; ++i)
                 displayKey(op, e, Qt::Key_Left);
             *shift = QPointF(16, 10) * (72.0 / perInch);
             ASSERT_EVENTUALLY(sameRect(shownSelection(e), before.translated(*shift / 72.0), 0.01), 5000)
                 << "shown at " << inches(shownSelection(e)) << " from " << inches(before);
         }},
        {"grouped-and-moved",
         [](JobManagerOperator &op, const OpenedEditor &e, QPointF *shift, int *) {
             ASSERT_TRUE(ungroupAll(op, e));
             displayKey(op, e, Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(e.info->property("canUngroup").toBool(), 5000) << "Ctrl+G made no group";
             const QRectF before = shownSelection(e);
             ASSERT_TRUE(typeIntoTool(op, e.tools, "xField", 5.25));
             ASSERT_EVENTUALLY(std::fabs(shownSelection(e).center().x() - 5.25) < 0.02, 10000)
                 << inches(shownSelection(e));
             *shift = QPointF((5.25 - before.center().x()) * 72.0, 0);
         }},
        {"moved-and-copies-typed",
         [](JobManagerOperator &op, const OpenedEditor &e, QPointF *shift, int *copies) {
             QRectF before;
             ASSERT_TRUE(moveAllAcross(op, e, 5.5, &before));
             ASSERT_TRUE(showEditTab(op, e, 2));
             ASSERT_TRUE(typeIntoRow(op, e, QStringLiteral("copiesRow"), QStringLiteral("3")));
             ASSERT_TRUE(showEditTab(op, e, 0));
             *shift = QPointF((5.5 - before.center().x()) * 72.0, 0);
             *copies = 3;
         }},
    };
    // Kept open after each print, for the undo and redo that follow.
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(false));
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name);
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("%1.ps").arg(QLatin1String(route.name)),
                                                       QLatin1String(route.name), job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QPointF shift;
        int copies = 1;
        ASSERT_NO_FATAL_FAILURE(route.edit(op, editor, &shift, &copies));
        op.shot(QStringLiteral("route-%1").arg(QLatin1String(route.name)));
        QByteArray file;
        ASSERT_NO_FATAL_FAILURE(
            expectPrintedMoved(op, editor, job, shift, QStringLiteral("route-%1").arg(QLatin1String(route.name)), &file));
        EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&l([0-9]+)X")), QList<double>{double(copies)}) << "copies";
        // Every step undone, printed: as it came in; every step redone,
        // printed: as edited. The job's settings are no undo step.
        const struct {
            const char *name;
            Qt::Key key;
            const char *more; // the undo manager's property telling there is more to do
            QPointF shift;
        } steps[] = {{"undone", Qt::Key_Z, "allowUndo", QPointF()}, {"redone", Qt::Key_Y, "allowRedo", shift}};
        for (const auto &step : steps) {
            SCOPED_TRACE(step.name);
            for (int i = 0; i < 40 && UndoRedoManager::inst().property(step.more).toBool(); ++i)
                displayKey(op, editor, step.key, Qt::ControlModifier);
            ASSERT_FALSE(UndoRedoManager::inst().property(step.more).toBool());
            const QString keep = QStringLiteral("route-%1-%2").arg(QLatin1String(route.name), QLatin1String(step.name));
            op.shot(keep);
            ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, step.shift, keep, &file));
            EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&l([0-9]+)X")), QList<double>{double(copies)}) << "copies";
        }
        op.d.closeAll();
    }
}

// Printed, then edited again with the arrow keys and printed again, with
// the dialog kept open after the print (printed the second time with Ctrl+P)
// and with it opened anew: the second print carries both edits, not the
// first one alone.
TEST(EditPrintRoad, AnEditAfterAPrintIsInTheNextPrint)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterPrint closing;
    for (const bool keptOpen : {true, false}) {
        SCOPED_TRACE(keptOpen ? "kept open" : "opened anew");
        ASSERT_TRUE(closing.set(!keptOpen));
        const QString name = keptOpen ? QStringLiteral("again-open") : QStringLiteral("again-anew");
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        const QPointF first((5.0 - before.center().x()) * 72.0, 0);
        ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, first, name + QStringLiteral("-first")));
        if (keptOpen) {
            ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Quick Print";
        } else {
            ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog stays open";
            ASSERT_TRUE(openTheEditor(op, jobId, editor));
        }
        ASSERT_TRUE(fitToContent(op, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        const QRectF shown = shownSelection(editor);
        const double perInch = pixelsPerInch(editor);
        for (int i = 0; i < 12; ++i)
            displayKey(op, editor, Qt::Key_Up);
        const QPointF second = first + QPointF(0, -12 * 72.0 / perInch);
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), shown.translated(0, -12 / perInch), 0.01), 5000)
            << inches(shownSelection(editor));
        ASSERT_NO_FATAL_FAILURE(
            expectPrintedMoved(op, editor, job, second, name + QStringLiteral("-second"), nullptr, keptOpen));
        op.d.closeAll();
    }
}

namespace RoadSteps {

// The row of the job in the job list; -1 when it is not listed.
int listedRow(QmlJobModel *list, int jobId)
{
    for (int i = 0; i < list->count(); ++i)
        if (!list->isFolderRow(i) && list->dataAtIndex(i, "ID").toInt() == jobId)
            return i;
    return -1;
}


// The job list's tab clicked until the list shows, with its Quick Print for
// the job chosen.
::testing::AssertionResult showTheJobList(JobManagerOperator &op)
{
    QQuickItem *root = jobManager()->view()->rootObject();
    for (int i = 0; i < 3; ++i) {
        QQuickItem *tab = findItem(root, QStringLiteral("tabArea_1"));
        if (!tab)
            return ::testing::AssertionFailure() << "no job list tab";
        op.d.click(RoadShared::standingStill(tab));
        QQuickItem *quickPrint = nullptr;
        if (QTest::qWaitFor([&] { return (quickPrint = findItem(root, QStringLiteral("quickPrint"))) && quickPrint->isVisible(); }, 3000))
            return ::testing::AssertionSuccess();
    }
    op.shot(QStringLiteral("job-list-not-shown"));
    return ::testing::AssertionFailure() << "the job list does not show; dialogs " << int(op.d.shownType(false)) << " "
                                         << int(op.d.shownType(true));
}

// The job chosen in the job list, and the list's Quick Print once it can be
// clicked.
::testing::AssertionResult listQuickPrintFor(JobManagerOperator &op, QmlJobModel *list, int jobId,
                                             QQuickItem **quickPrint)
{
    if (!QTest::qWaitFor([&] { return listedRow(list, jobId) >= 0; }, 20000))
        return ::testing::AssertionFailure() << "not listed";
    list->selectItem(listedRow(list, jobId));
    if (!QTest::qWaitFor([&] { return list->currentItemId() == jobId; }, 5000))
        return ::testing::AssertionFailure() << "not chosen in the list";
    const ::testing::AssertionResult shown = showTheJobList(op);
    if (!shown)
        return shown;
    QQuickItem *root = jobManager()->view()->rootObject();
    if (!QTest::qWaitFor(
            [&] {
                return (*quickPrint = findItem(root, QStringLiteral("quickPrint"))) && (*quickPrint)->isVisible()
                       && (*quickPrint)->isEnabled();
            },
            10000))
        return ::testing::AssertionFailure() << "the list's Quick Print cannot be clicked";
    return ::testing::AssertionSuccess();
}
} // namespace RoadSteps

// One job moved and saved, a second one opened, moved and printed from its
// dialog; then the first chosen in the job list and printed with the list's
// Quick Print: the machine gets the first job's drawing where its edit left
// it, and the second's where its own left it.
TEST(EditPrintRoad, AJobEditedBeforeAnotherIsPrintedFromTheListWithItsOwnEdit)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob first, second;
    int firstId = 0, secondId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("first.ps"), QStringLiteral("first"), first, &firstId));
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("second.ps"), QStringLiteral("second"), second, &secondId));
    JobManagerOperator op;
    OpenedEditor editor;
    QRectF before;
    ASSERT_TRUE(openTheEditor(op, firstId, editor));
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const QPointF firstShift((5.0 - before.center().x()) * 72.0, 0);
    ASSERT_TRUE(saveAndClose(op));
    ASSERT_TRUE(openTheEditor(op, secondId, editor));
    ASSERT_TRUE(moveAllAcross(op, editor, 6.0, &before));
    const QPointF secondShift((6.0 - before.center().x()) * 72.0, 0);
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, second, secondShift, QStringLiteral("second-from-dialog")));
    op.d.closeAll();

    ListManager *lists = ListManager::inst();
    QmlJobModel *list = lists->jobsModel();
    const struct {
        const DrawnJob &job;
        int id;
        QPointF shift;
    } prints[] = {{first, firstId, firstShift}, {second, secondId, secondShift}};
    for (const auto &p : prints) {
        SCOPED_TRACE(p.job.stored.name.toStdString());
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, p.id, &quickPrint));
        NextPrint next;
        op.d.click(RoadShared::standingStill(quickPrint));
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(
            next.take(p.job.stored.name, QStringLiteral("from-list-") + p.job.stored.name), p.job, p.shift));
    }
}

// A job's frame, all its cut process holds, chosen by a click on its outline
// and deleted; the job saved with the dialog kept open, and the delete
// undone with Ctrl+Z. Quick Print cuts the frame again, where it was, and
// engraves the square; saved so and opened again, the same.
TEST(EditPrintRoad, AFrameDeletedThenSavedAndUndeletedIsCutAgain)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("undeleted.ps"), QStringLiteral("undeleted"), job, &jobId));
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(false));
    CloseAfterSave keptOpen;
    ASSERT_TRUE(keptOpen.set(false));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(fitToContent(op, editor));
    QMetaObject::invokeMethod(editor.display, "deselectAllItems");
    const QPointF onOutline(job.frame.left() / 72.0, job.frame.center().y() / 72.0);
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, windowPointOf(editor, onOutline).toPoint());
    ASSERT_EVENTUALLY(editor.info->property("hasSelectedItems").toBool(), 5000) << "the click chose nothing";
    const int before = UndoRedoManager::inst().index();
    displayKey(op, editor, Qt::Key_Delete);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before + 1, 5000) << "Delete did nothing";
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    const QByteArray stored = savedDrawing(jobId);
    op.d.click(save);
    ASSERT_EVENTUALLY(savedDrawing(jobId) != stored, 10000) << "the delete was not saved";
    ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Save";
    ASSERT_TRUE(showEditTab(op, editor, 0));
    displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before, 5000) << "Ctrl+Z undid nothing";
    op.shot(QStringLiteral("undeleted"));
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, QPointF(), QStringLiteral("undeleted-printed")));
    op.d.closeAll();
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, QPointF(), QStringLiteral("undeleted-opened-again")));
    op.d.closeAll();
}

// A job moved and saved, opened again and moved once more, then reverted
// with "Revert To Original Graphics" (answered Yes): Quick Print cuts and
// engraves the drawing where it came in, not where either edit put it; and
// saved so and opened again, it prints there still.
TEST(EditPrintRoad, AJobRevertedAfterASavedEditIsPrintedWhereItCameIn)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("reverted.ps"), QStringLiteral("reverted"), job, &jobId));
    // Kept open after a print, for what follows it.
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(false));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    const QPointF saved((5.5 - before.center().x()) * 72.0, 0);
    ASSERT_TRUE(saveAndClose(op));
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, saved, QStringLiteral("reverted-saved-edit")));
    ASSERT_TRUE(moveAllAcross(op, editor, 3.0, &before));

    QQuickItem *revert = findItem(editor.dialog, QStringLiteral("revertButton"));
    ASSERT_TRUE(revert);
    ASSERT_EVENTUALLY(revert->isVisible() && revert->isEnabled(), 5000) << "Revert cannot be clicked";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    op.d.click(RoadShared::standingStill(revert));
    MessageDialog::setAutoAnswer(true);
    ASSERT_EVENTUALLY(editor.display->property("svgLoaded").toBool()
                          && editor.dialog->property("svgDocLoaded").toBool(),
                      10000);
    op.shot(QStringLiteral("reverted"));
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, QPointF(), QStringLiteral("reverted-printed")));
    ASSERT_TRUE(saveAndClose(op));
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, QPointF(), QStringLiteral("reverted-opened-again")));
    op.d.closeAll();
}

// A job's engrave power set on the Processes tab and its drawing moved, then
// the dialog closed with Cancel and the changes discarded at the question.
// The job list's Quick Print engraves and cuts the job as it did before the
// edits: at the same power and where it stood; opened again, the dialog
// shows the power it showed before.
TEST(EditPrintRoad, AnEditAndAPowerDiscardedAtCancelAreNotInTheListsPrint)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("discarded.ps"), QStringLiteral("discarded"), job, &jobId));
    JobManagerOperator op;
    const auto fromTheList = [&](const QString &keepAs, QList<double> *power) {
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint));
        NextPrint next;
        op.d.click(RoadShared::standingStill(quickPrint));
        const QByteArray file = next.take(job.stored.name, keepAs);
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, QPointF()));
        *power = valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P"));
    };
    // Looked at first (which lists it), then printed from the list as it is.
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    const QString shown = processValue(editor, 0, QStringLiteral("rasterPower"));
    op.d.closeAll();
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    QList<double> stored;
    ASSERT_NO_FATAL_FAILURE(fromTheList(QStringLiteral("discarded-before"), &stored));
    ASSERT_EQ(stored.size(), 1);

    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    ASSERT_TRUE(showEditTab(op, editor, 1));
    const double power = setProcessValueByClick(op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.3);
    ASSERT_GT(power, 0) << "the engrave power did not change";
    ASSERT_NE(power, stored.front());
    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    op.d.click(cancel);
    MessageDialog::setAutoAnswer(true);
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);

    QList<double> after;
    ASSERT_NO_FATAL_FAILURE(fromTheList(QStringLiteral("discarded-after"), &after));
    EXPECT_EQ(after, stored) << "discarded " << power;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    EXPECT_EQ(processValue(editor, 0, QStringLiteral("rasterPower")), shown);
    op.d.closeAll();
}

// A job renamed and moved in the dialog, left by Cancel with the question
// about the unsaved changes answered Save, then printed from the job list:
// the machine gets the drawing where it was moved, under the new name, and
// the job's row stores the name.
TEST(EditPrintRoad, AnEditAndANameAnsweredSaveAtCancelAreInTheListsPrint)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("kept.ps"), QStringLiteral("kept"), job, &jobId));
    const QString name = QStringLiteral("Coaster kept at Cancel");
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("nameField"), name));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    const QPointF shift((5.5 - before.center().x()) * 72.0, 0);
    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    {
        LogCapture log;
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
        const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        op.d.click(cancel);
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    ASSERT_EVENTUALLY(RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId)) == name, 10000)
        << "the job is stored as \""
        << RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId)).toStdString() << "\"";
    ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame.translated(shift), 1.0), 10000)
        << "the saved frame " << inches(drawingBounds(savedDrawing(jobId), job.stroked));

    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint));
    NextPrint next;
    op.d.click(RoadShared::standingStill(quickPrint));
    const QByteArray file = next.take(name, QStringLiteral("kept-at-cancel"));
    ASSERT_FALSE(file.isEmpty()) << "no print under the new name";
    EXPECT_TRUE(file.contains("@PJL JOB NAME=" + name.toUtf8() + "\r\n")) << file.left(120).toStdString();
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
}

// The road's drawing printed in as `name` and made a job of the library with
// a big picture in its square, which every save encodes anew: a save of it
// takes a while.
void RoadSteps::slowSavingJob(const QString &name, DrawnJob &job, int *jobId, bool noisy)
{
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(name + QStringLiteral(".ps"), name, job, drawingOnLetter()));
    QByteArray drawing = job.stored.drawing;
    const int pageEnd = drawing.indexOf("</page>");
    ASSERT_GT(pageEnd, 0) << drawing.left(2000).toStdString();
    QImage picture(noisy ? 1400 : 4000, noisy ? 1400 : 4000, QImage::Format_RGB32);
    std::mt19937 random(11);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = noisy ? QRgb(random()) : qRgb((x * 7 + y * 3) & 0xff, (x ^ y) & 0xff, (x * y) & 0xff);
    }
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    const double units = unitsPerInch(drawing) / 72.0;
    const QRectF inSquare(job.square.x() * units, job.square.y() * units, job.square.width() * units,
                          job.square.height() * units);
    drawing.insert(pageEnd, QStringLiteral("<image id=\"%5-picture\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                           "preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,")
                                    .arg(inSquare.x())
                                    .arg(inSquare.y())
                                    .arg(inSquare.width())
                                    .arg(inSquare.height())
                                    .arg(name)
                                    .toUtf8()
                                + png.toBase64() + "\"/>");
    *jobId = addLibraryJob(job.stored, drawing, job.filled, job.stroked);
    ASSERT_GT(*jobId, 0);
}

// A job whose save takes a while (a big picture in its square, encoded anew
// by every save) moved, its dialog closed with Cancel and the changes saved
// at the question, and Quick Print clicked in the job list while that save
// still runs: the machine gets the drawing where the edit left it, not as
// it was stored before.
TEST(EditPrintRoad, AJobPrintedFromTheListWhileItsClosingSaveRunsIsPrintedAsSaved)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(slowSavingJob(QStringLiteral("closing-save"), job, &jobId));
    ASSERT_TRUE(makeCurrentMachine(job.machineId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    op.d.click(cancel);
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    QmlJobModel *list = ListManager::inst()->jobsModel();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, list, jobId, &quickPrint));
    ASSERT_TRUE(list->backgroundSaveRunning()) << "the save was done before the list's Quick Print could be clicked: "
                                                  "the test's picture is saved too fast to show anything here";
    NextPrint next;
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                      quickPrint->mapToScene(QPointF(quickPrint->width() / 2, quickPrint->height() / 2)).toPoint());
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(next.take(job.stored.name, QStringLiteral("closing-save")), job, shift));
}

namespace {

// An edit made in the job edit dialog while the Save before it still runs.
struct EditDuringASave {
    const char *name;
    // Done while the save runs; what the machine then gets: the drawing
    // moved by `shift` (points) and, when given, the engraving at `power` and
    // the job's name.
    std::function<::testing::AssertionResult(JobManagerOperator &, const OpenedEditor &, const QRectF &before,
                                             QPointF *shift, double *power, QString *jobName)>
        edit;
};

} // namespace

// A job whose save takes a while moved and saved with Save (the dialog stays
// open after a save), and changed again while that save runs: the move
// undone and the drawing moved elsewhere (the undo stack is back where it
// was at the click), the move undone and redone, the engrave power set on
// the Processes tab, the job renamed. Closed with Cancel once the save is
// back, the dialog asks about the change (answered Save), and the job the
// list's Quick Print then sends is the changed one. (The answer of the
// first save counted every change made meanwhile as saved: the dialog
// closed without a word and the change was gone.)
TEST(EditPrintRoad, AnEditMadeWhileASaveRunsIsAskedAboutAndPrinted)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterSave closing;
    ASSERT_TRUE(closing.set(false));
    const EditDuringASave edits[] = {
        {"undone-and-moved-elsewhere",
         [](JobManagerOperator &op, const OpenedEditor &e, const QRectF &before, QPointF *shift, double *, QString *) {
             displayKey(op, e, Qt::Key_Z, Qt::ControlModifier);
             QRectF undone;
             const ::testing::AssertionResult moved = moveAllAcross(op, e, 6.5, &undone);
             if (!moved)
                 return moved;
             if (!sameRect(undone, before, 0.02))
                 return ::testing::AssertionFailure() << "not undone: " << inches(undone);
             *shift = QPointF((6.5 - before.center().x()) * 72.0, 0);
             return ::testing::AssertionSuccess();
         }},
        {"undone-and-redone",
         [](JobManagerOperator &op, const OpenedEditor &e, const QRectF &, QPointF *, double *, QString *) {
             const QRectF moved = shownSelection(e);
             displayKey(op, e, Qt::Key_Z, Qt::ControlModifier);
             displayKey(op, e, Qt::Key_Y, Qt::ControlModifier);
             const ::testing::AssertionResult selected = selectEverything(op, e);
             if (!selected)
                 return selected;
             if (!sameRect(shownSelection(e), moved, 0.02))
                 return ::testing::AssertionFailure() << "not redone: " << inches(shownSelection(e));
             return ::testing::AssertionSuccess();
         }},
        {"engrave-power-set",
         [](JobManagerOperator &op, const OpenedEditor &e, const QRectF &, QPointF *, double *power, QString *) {
             if (!showEditTab(op, e, 1))
                 return ::testing::AssertionFailure() << "the Processes tab does not show";
             *power = setProcessValueByClick(op, e, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.3);
             if (*power <= 0)
                 return ::testing::AssertionFailure() << "the engrave power did not change";
             return ::testing::AssertionSuccess();
         }},
        {"renamed",
         [](JobManagerOperator &op, const OpenedEditor &e, const QRectF &, QPointF *, double *, QString *jobName) {
             *jobName = QStringLiteral("Renamed while saving");
             return typeIntoRow(op, e, QStringLiteral("nameField"), *jobName);
         }},
    };
    for (const EditDuringASave &c : edits) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("during-save-") + QLatin1String(c.name);
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(slowSavingJob(name, job, &jobId));
        ASSERT_TRUE(makeCurrentMachine(job.machineId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        QPointF shift((5.0 - before.center().x()) * 72.0, 0);
        QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(save);
        op.d.click(save);
        ASSERT_TRUE(editor.dialog->property("saveRunning").toBool());
        double power = -1;
        QString jobName = job.stored.name;
        ASSERT_TRUE(c.edit(op, editor, before, &shift, &power, &jobName));
        ASSERT_TRUE(editor.dialog->property("saveRunning").toBool())
            << "the save was back before the edit was made: the test's picture is saved too fast to show anything";
        ASSERT_EVENTUALLY(!editor.dialog->property("saveRunning").toBool(), 60000);
        ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Save";
        op.shot(name);

        LogCapture log;
        QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
        ASSERT_TRUE(cancel);
        op.d.click(cancel);
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
        EXPECT_EQ(log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved")).size(), 1)
            << "the dialog closed without asking about the change";
        QmlJobModel *list = ListManager::inst()->jobsModel();
        ASSERT_EVENTUALLY(!list->backgroundSaveRunning(), 60000);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, jobId, &quickPrint));
        NextPrint next;
        op.d.click(RoadShared::standingStill(quickPrint));
        const QByteArray file = next.take(jobName, name);
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
        if (power > 0)
            EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{power});
        op.d.closeAll();
    }
}

// With the dialog closing after a print (or after a save), a job whose save
// takes a while moved and printed with Quick Print (or saved with Save), and
// its engrave power set on the Processes tab while that save runs (no second
// print asked for): the machine gets the move at the power the job had; the
// dialog, closing by itself, asks about the power (answered Save), and the
// list's Quick Print then sends the job at the new power. (The answer of the
// save counted the power as saved and the dialog closed without a word;
// asked, it had let go of the drawing before the question, and the Save
// answered stored nothing.)
TEST(EditPrintRoad, AnEditMadeWhileTheSaveOfADialogClosingByItselfRunsIsAskedAboutAndKept)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterPrint closingAfterPrint;
    CloseAfterSave closingAfterSave;
    ASSERT_TRUE(closingAfterPrint.set(true) && closingAfterSave.set(true));
    for (const bool byPrint : {true, false}) {
        SCOPED_TRACE(byPrint ? "Quick Print" : "Save");
        const QString name = byPrint ? QStringLiteral("during-print-save") : QStringLiteral("during-closing-save");
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(slowSavingJob(name, job, &jobId));
        ASSERT_TRUE(makeCurrentMachine(job.machineId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        const double powerBefore = processValue(editor, 0, QStringLiteral("rasterPower")).toDouble();
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
        const QPointer<QQuickItem> dialog(editor.dialog);
        const char *running = byPrint ? "printSaveRunning" : "saveRunning";
        LogCapture log;
        NextPrint next;
        if (byPrint) {
            ASSERT_TRUE(clickQuickPrint(op, editor));
        } else {
            QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
            ASSERT_TRUE(save);
            op.d.click(save);
        }
        ASSERT_TRUE(dialog->property(running).toBool());
        ASSERT_TRUE(showEditTab(op, editor, 1));
        const double power = setProcessValueByClick(op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.3);
        ASSERT_GT(power, 0) << "the engrave power did not change";
        ASSERT_NE(power, powerBefore);
        ASSERT_TRUE(dialog && dialog->property(running).toBool())
            << "the save was back before the power was set: the test's picture is saved too fast to show anything";
        if (byPrint) {
            SCOPED_TRACE("the print");
            const QByteArray file = next.take(job.stored.name, name);
            ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
            EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{powerBefore});
        }
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 60000) << "the dialog stays open";
        EXPECT_EQ(log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved")).size(), 1)
            << "the dialog closed without asking about the power";
        QmlJobModel *list = ListManager::inst()->jobsModel();
        ASSERT_EVENTUALLY(!list->backgroundSaveRunning(), 60000);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, jobId, &quickPrint));
        NextPrint again;
        op.d.click(RoadShared::standingStill(quickPrint));
        SCOPED_TRACE("printed from the list");
        const QByteArray file = again.take(job.stored.name, name + QStringLiteral("-from-list"));
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
        EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{power});
        op.d.closeAll();
    }
}

// The drawing moved by its X field so that its right half lies past the
// page's right edge: the editor draws only what is on the page, and the
// machine cuts and engraves that, no more, with the rest where it was put.
TEST(EditPrintRoad, ADrawingMovedHalfOffThePageIsPrintedAsFarAsThePageGoes)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("offpage.ps"), QStringLiteral("offpage"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    const QRectF page(0, 0, 612, 792); // the Letter page it came in on, in points
    ASSERT_TRUE(sameRect(editor.display->property("clippingRect").toRectF(), page, 0.5))
        << "the page is " << inches(editor.display->property("clippingRect").toRectF());
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 8.5, &before));
    const QPointF shift((8.5 - before.center().x()) * 72.0, 0);
    ASSERT_GT(job.frame.translated(shift).right(), page.right());
    op.shot(QStringLiteral("offpage"));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("offpage"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0);
    // The frame's top, left and bottom sides as far as the page's edge.
    EXPECT_TRUE(p.strokes == 1u || p.strokes == 2u) << p.strokes << " strokes: the frame is cut open at the page's edge";
    expectSameBox("cut", p.cut, job.frame.translated(shift).intersected(page), 0.5);
    expectSameBox("engraved", p.engraved, job.square.translated(shift).intersected(page), 1.5);
    expectSameBox("saved frame", drawingBounds(savedDrawing(jobId), job.stroked), job.frame.translated(shift), 1.0);
    op.d.closeAll();
}

namespace {

// Two Letter pages: a square and its frame on the first, a frame alone
// further right on the second.
const QByteArray kSquareThenFrame = "%!PS-Adobe-3.0\n%%Title: Square then frame\n%%BoundingBox: 0 0 612 792\n"
                                    "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 2\n%%EndComments\n"
                                    "%%Page: 1 1\n"
                                    "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                    "0.5 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                                    "rlineto closepath stroke\nshowpage\n"
                                    "%%Page: 2 2\n"
                                    "0.5 setlinewidth newpath 360 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                                    "rlineto closepath stroke\nshowpage\n%%EOF\n";

} // namespace

namespace RoadSteps {

QString objectsOf(const QStringList &ids)
{
    QString list;
    for (const QString &id : ids)
        list += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return list;
}

} // namespace RoadSteps

// The first page's drawing copied with Ctrl+C and pasted in place on the
// second page (shown by its tab) with Ctrl+Shift+V: Quick Print sends both
// pages, the second with its own frame and the pasted square and frame
// where they stand on the first, engraved and cut by the processes of what
// was copied.
TEST(EditPrintRoad, ADrawingPastedOntoTheSecondPageIsPrintedWithThatPage)
{
    ASSERT_EDIT_ROAD_READY();
    const StoredJob stored =
        printPostScriptIntoTheSuite(QStringLiteral("ontopage.ps"), kSquareThenFrame, QStringLiteral("onto page"));
    ASSERT_GT(stored.id, 0);
    QStringList filled, stroked, secondFilled, secondStroked;
    pathIds(stored.drawing, &filled, &stroked, 0);
    pathIds(stored.drawing, &secondFilled, &secondStroked, 1);
    ASSERT_EQ(filled.size(), 1) << stored.drawing.toStdString();
    ASSERT_EQ(stroked.size(), 1) << stored.drawing.toStdString();
    ASSERT_EQ(secondStroked.size(), 1) << stored.drawing.toStdString();
    const QRectF square = drawingBounds(stored.drawing, filled), frame = drawingBounds(stored.drawing, stroked);
    const QRectF secondFrame = drawingBounds(stored.drawing, secondStroked);
    ASSERT_NEAR(secondFrame.left() - frame.left(), 288.0, 1.0);
    const QString processes =
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>"
                       "<processPage page=\"0\">%1</processPage><processPage page=\"1\"></processPage></objects></process>"
                       "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
                       "<processPage page=\"0\">%2</processPage><processPage page=\"1\">%3</processPage></objects>"
                       "</process></list>")
            .arg(objectsOf(filled), objectsOf(stroked), objectsOf(secondStroked));
    const int jobId = addLibraryJob(stored, stored.drawing, processes);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    displayKey(op, editor, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().clipboardContents().isEmpty(), 5000) << "Ctrl+C copied nothing";
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    displayKey(op, editor, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "Ctrl+Shift+V pasted nothing";
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF both = frame.united(secondFrame);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(both.topLeft() / 72.0, both.bottomRight() / 72.0), 0.03), 5000)
        << "the second page holds " << inches(shownSelection(editor));
    op.shot(QStringLiteral("pasted-onto-page-two"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(stored.name, next.sent, next.logged, 2);
    ASSERT_EQ(files.size(), 2u) << "the two pages";
    const struct {
        const char *page;
        std::vector<QRectF> cuts;
    } pages[] = {{"first", {frame}}, {"second", {frame, secondFrame}}};
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(pages[i].page);
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/onto-page-%1.prn").arg(i + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(files[i]);
        QStringList problems;
        const std::vector<QRectF> cuts = cutBoxes({files[i]}, &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(cuts.size(), pages[i].cuts.size());
        for (size_t c = 0; c < cuts.size(); ++c)
            expectSameBox("cut", cuts[c], pages[i].cuts[c], 0.5);
        const Printed p = printed(files[i]);
        ASSERT_GT(p.dots, 0) << "the square is not engraved";
        expectSameBox("engraved", p.engraved, square, 1.5);
    }
    op.d.closeAll();
}

// A drawing turned by its angle field (and, in the second row, mirrored
// too), printed, then nudged with the arrow keys and printed again: the
// second print is the first one moved by the key presses, nothing else.
TEST(EditPrintRoad, ATurnedDrawingNudgedAfterAPrintIsPrintedMovedByTheKeys)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(false));
    for (const bool mirrored : {false, true}) {
        const QString name = mirrored ? QStringLiteral("turned-mirrored-nudged") : QStringLiteral("turned-nudged");
        SCOPED_TRACE(name.toStdString());
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        ASSERT_TRUE(fitToContent(op, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        ASSERT_TRUE(turnByTheAngleField(op, editor, 30));
        if (mirrored) {
            QQuickItem *flip = findItem(editor.tools, QStringLiteral("flipHorizontalButton"));
            ASSERT_TRUE(flip && flip->isVisible());
            op.d.click(flip);
            ASSERT_EVENTUALLY(UndoRedoManager::inst().index() >= 2, 5000) << "the flip made no step";
        }
        NextPrint first;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray turned = first.take(job.stored.name, name + QStringLiteral("-first"));
        ASSERT_FALSE(turned.isEmpty()) << "nothing was printed";
        const Printed before = printed(turned);
        ASSERT_EQ(before.strokes, 1u);
        ASSERT_GT(before.dots, 0);

        const QRectF shown = shownSelection(editor);
        const double perInch = pixelsPerInch(editor);
        for (int i = 0; i < 10; ++i)
            displayKey(op, editor, Qt::Key_Right);
        for (int i = 0; i < 6; ++i)
            displayKey(op, editor, Qt::Key_Up);
        const QPointF shift = QPointF(10, -6) * (72.0 / perInch);
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), shown.translated(shift / 72.0), 0.01), 5000)
            << "shown at " << inches(shownSelection(editor)) << " from " << inches(shown);
        NextPrint second;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray nudged = second.take(job.stored.name, name + QStringLiteral("-second"));
        ASSERT_FALSE(nudged.isEmpty()) << "nothing was printed";
        const Printed after = printed(nudged);
        EXPECT_TRUE(after.problems.isEmpty()) << after.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(after.strokes, 1u);
        expectSameBox("cut", after.cut, before.cut.translated(shift), 0.5);
        expectSameBox("engraved", after.engraved, before.engraved.translated(shift), 1.5);
        EXPECT_NEAR(double(after.dots), double(before.dots), 0.02 * double(before.dots)) << "engraved dots";
        op.d.closeAll();
    }
}

// A job printed into the suite while the operator edits another one in the
// job edit dialog: Quick Print then prints and stores the edited job as it
// is shown, and the job that came in meanwhile keeps its own drawing.
TEST(EditPrintRoad, AJobComingInWhileAnotherIsEditedLeavesTheEditToTheEditedJob)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("edited.ps"), QStringLiteral("edited"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
    const StoredJob incoming =
        printPostScriptIntoTheSuite(QStringLiteral("incoming.ps"), tenSquares(), QStringLiteral("incoming"));
    ASSERT_GT(incoming.id, 0);
    op.shot(QStringLiteral("edited-while-incoming"));
    ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the edited job's dialog went away";
    ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, shift, QStringLiteral("edited-while-incoming")));
    expectSameBox("saved frame", drawingBounds(savedDrawing(jobId), job.stroked), job.frame.translated(shift), 1.0);
    // The job that came in waits among the new jobs, as stored.
    EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT d.JobData FROM NewJobs j JOIN JobData d ON d.ID = j.JobDataID "
                                             "WHERE j.ID = %1")
                                  .arg(incoming.id))
                  .toUtf8()
                  .trimmed(),
              incoming.drawing.trimmed())
        << "the job that came in was changed";
    op.d.closeAll();
}

// Auto Focus switched on by its toggle in the job edit dialog, and off
// again: the Quick Print after each tells the machine to focus on the
// material (the focus commands, with the engrave process's material
// thickness) or to keep its focus (-1); the job stores the choice.
TEST(EditPrintRoad, AutoFocusSwitchedInTheDialogIsWhatTheMachineGets)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("focus.ps"), QStringLiteral("focus"), job, &jobId));
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(false));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *toggle = visibleRow(editor, QStringLiteral("autoFocusToggle"));
    ASSERT_TRUE(toggle);
    const bool wasOn = toggle->property("checked").toBool();
    for (const bool on : {!wasOn, wasOn}) {
        SCOPED_TRACE(on ? "on" : "off");
        op.d.click(toggle);
        ASSERT_EVENTUALLY(toggle->property("checked").toBool() == on, 5000);
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("focus-") + QLatin1String(on ? "on" : "off"));
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, QPointF()));
        // The engrave process comes first; its focus commands are what
        // the machine does before it starts.
        const QList<double> a = valuesIn(file, QStringLiteral("\\x1b&y(-?[0-9]+)A"));
        const QList<double> b = valuesIn(file, QStringLiteral("\\x1b&y(-?[0-9]+)B"));
        ASSERT_FALSE(a.isEmpty()) << "no focus command";
        if (on) {
            const double thickness = std::round(processValue(editor, 0, QStringLiteral("materialThickness")).toDouble());
            EXPECT_EQ(a.front(), thickness) << "focus on the material";
            ASSERT_FALSE(b.isEmpty()) << "the focus is not asked for";
            EXPECT_EQ(b.front(), thickness);
        } else {
            EXPECT_EQ(a.front(), -1.0) << "the machine is not told to keep its focus";
            EXPECT_TRUE(b.isEmpty()) << "the focus is asked for";
        }
        const QString global = RoadShared::sql(
            QStringLiteral("SELECT s.GlobalSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1")
                .arg(jobId));
        EXPECT_TRUE(global.contains(QStringLiteral("key=\"autoFocus\" val=\"%1\"").arg(on ? 1 : 0)))
            << global.toStdString();
    }
    op.d.closeAll();
}

// A job renamed in its dialog's Name field and printed with Quick Print
// reaches the machine under the new name, the print queue lists it so, and
// the job stores it; printed again from the job list, it goes under the new
// name too.
TEST(EditPrintRoad, AJobRenamedInTheDialogReachesTheMachineUnderItsNewName)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("renamed.ps"), QStringLiteral("renamed"), job, &jobId));
    const QString name = QStringLiteral("Coaster for Anna");
    ASSERT_FALSE(job.stored.name.startsWith(name) || name.startsWith(job.stored.name));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("nameField"), name));
    for (const char *from : {"dialog", "list"}) {
        SCOPED_TRACE(from);
        NextPrint next;
        if (std::string(from) == "dialog") {
            ASSERT_TRUE(clickQuickPrint(op, editor));
        } else {
            op.d.closeAll();
            QQuickItem *quickPrint = nullptr;
            ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint));
            op.d.click(RoadShared::standingStill(quickPrint));
        }
        const QByteArray file = next.take(name, QStringLiteral("renamed-from-") + QLatin1String(from));
        ASSERT_FALSE(file.isEmpty()) << "no print under the new name";
        EXPECT_TRUE(file.contains("@PJL JOB NAME=" + name.toUtf8() + "\r\n")) << file.left(120).toStdString();
        EXPECT_FALSE(file.contains(job.stored.name.toUtf8())) << "the old name reached the machine";
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, QPointF()));
        EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId)).toStdString(),
                  name.toStdString());
    }
}

// A job moved and a note typed on its Notes tab, kept with Save As: the
// copy, printed from the job list, is cut and engraved where the move left
// the drawing, and stores the note; the job it was made from, printed from
// the list after it, is as it was before the move, and so are its stored
// drawing and its notes.
TEST(EditPrintRoad, AnEditKeptWithSaveAsIsTheCopysAndNotTheOriginals)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("saveas.ps"), QStringLiteral("saveas"), job, &jobId));
    const QByteArray stored = savedDrawing(jobId);
    const auto notesOf = [](int id) {
        return RoadShared::sql(QStringLiteral("SELECT Notes FROM Jobs WHERE ID = %1").arg(id)).toStdString();
    };
    const std::string storedNotes = notesOf(jobId);
    const int newest = RoadShared::sql(QStringLiteral("SELECT MAX(ID) FROM Jobs")).toInt();
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    const QPointF shift((5.5 - before.center().x()) * 72.0, 0);
    const QString note = QStringLiteral("Birch 3 mm, second run");
    ASSERT_TRUE(showEditTab(op, editor, 5));
    QQuickItem *notes = visibleRow(editor, QStringLiteral("notesEdit"));
    ASSERT_TRUE(notes);
    op.d.click(notes);
    for (const QChar c : note)
        KeysInWindow::keyClick(op.window->view(), c.toLatin1());
    ASSERT_EVENTUALLY(notes->property("editableText").toString() == note, 5000)
        << "the notes show \"" << notes->property("editableText").toString().toStdString() << "\"";
    QQuickItem *saveAs = op.d.areaButton(false, QStringLiteral("saveAsButton"));
    ASSERT_TRUE(saveAs && saveAs->isVisible() && saveAs->isEnabled());
    LogCapture log;
    op.d.click(saveAs);
    // Asked for the copy's name and folder: the name offered is taken.
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogJobSaveAs, 10000) << "Save As asks nothing";
    QQuickItem *saveCopy = nullptr;
    const bool offered = QTest::qWaitFor([&] { return (saveCopy = op.d.areaButton(true, QStringLiteral("saveButton"))); }, 10000);
    op.shot(QStringLiteral("save-as-asked"));
    ASSERT_TRUE(offered) << "the copy cannot be saved";
    op.d.click(RoadShared::standingStill(saveCopy));
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog did not close on Save As";
    int copyId = 0;
    ASSERT_EVENTUALLY((copyId = RoadShared::sql(QStringLiteral("SELECT MAX(ID) FROM Jobs")).toInt()) > newest, 10000)
        << "Save As stored no job";
    ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(copyId), job.stroked), job.frame.translated(shift), 1.0), 10000)
        << "the copy stores " << inches(drawingBounds(savedDrawing(copyId), job.stroked));
    EXPECT_EQ(savedDrawing(jobId), stored) << "the original's drawing changed";
    EXPECT_EQ(notesOf(copyId), note.toStdString()) << "the copy's notes";
    EXPECT_EQ(notesOf(jobId), storedNotes) << "the original's notes";
    // The dialog asks no folder list for the id of a row it does not have.
    const QStringList missing = log.lines().filter(QStringLiteral("does not exist"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();

    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    const struct {
        const char *which;
        int id;
        QPointF shift;
    } prints[] = {{"copy", copyId, shift}, {"original", jobId, QPointF()}};
    for (const auto &p : prints) {
        SCOPED_TRACE(p.which);
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, p.id, &quickPrint));
        NextPrint next;
        op.d.click(RoadShared::standingStill(quickPrint));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("saveas-") + QLatin1String(p.which));
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        const Printed got = printed(file);
        EXPECT_TRUE(got.problems.isEmpty()) << got.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(got.strokes, 1u);
        expectSameBox("cut", got.cut, job.frame.translated(p.shift), 0.5);
        expectSameBox("engraved", got.engraved, job.square.translated(p.shift), 1.5);
    }
    EXPECT_EQ(savedDrawing(jobId), stored) << "the original's drawing changed";
    EXPECT_EQ(notesOf(copyId), note.toStdString()) << "the copy's notes after its print";
    EXPECT_EQ(notesOf(jobId), storedNotes) << "the original's notes after its print";
}

// A boundary typed (its right edge at 4 in) and the drawing moved across
// it: the machine cuts and engraves the part inside the boundary only, and
// so again once the job is opened anew and printed.
TEST(EditPrintRoad, ADrawingMovedAcrossATypedBoundaryIsPrintedInsideItAlsoWhenOpenedAgain)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("across.ps"), QStringLiteral("across"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "rightField", 4.0));
    const QRectF inside(0, 0, 4.0 * 72.0, 792); // the page up to the boundary, in points
    ASSERT_EVENTUALLY(sameRect(editor.display->property("clippingRect").toRectF(),
                               QRectF(0, 0, 4.0 * editor.perInch, 11.0 * editor.perInch), 0.5),
                      10000)
        << "the page is clipped to " << inches(editor.display->property("clippingRect").toRectF());
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 4.0, &before));
    const QPointF shift((4.0 - before.center().x()) * 72.0, 0);
    op.shot(QStringLiteral("across-the-boundary"));
    for (const char *print : {"at-once", "opened-again"}) {
        SCOPED_TRACE(print);
        if (std::string(print) == "opened-again") {
            op.d.closeAll();
            ASSERT_TRUE(openTheEditor(op, jobId, editor));
        }
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("across-") + QLatin1String(print));
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(p.dots, 0);
        expectSameBox("cut", p.cut, job.frame.translated(shift).intersected(inside), 0.5);
        expectSameBox("engraved", p.engraved, job.square.translated(shift).intersected(inside), 1.5);
    }
    op.d.closeAll();
}

namespace {

// A key typed with nothing else done between its press and its release
// (QTest's keys let the event loop turn, and the answer of a save that runs
// would come back meanwhile).
void typeAtOnce(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    KeysInWindow::backTo(window);
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    const bool control = modifiers & Qt::ControlModifier;
    if (control)
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    if (control)
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
}

} // namespace

// Save clicked and Quick Print clicked (or Ctrl+P typed) right after it,
// while the save still runs, with the dialog kept open after a save: the
// machine gets the edited drawing; the click or the keys are not lost.
TEST(EditPrintRoad, QuickPrintClickedWhileASaveRunsIsPrinted)
{
    ASSERT_EDIT_ROAD_READY();
    Config &config = Config::inst();
    const bool closeAfterSave = config.autoCloseAfterSaveJM();
    const auto restore = qScopeGuard([&] { config.setAutoCloseAfterSaveJM(closeAfterSave); });
    ASSERT_TRUE(config.setAutoCloseAfterSaveJM(false));
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "Ctrl+P" : "Quick Print");
        const QString name = byKeys ? QStringLiteral("saveprint-keys") : QStringLiteral("saveprint");
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
        QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
        QQuickItem *quickPrint = findItem(editor.dialog, QStringLiteral("quickPrintButton"));
        ASSERT_TRUE(save && quickPrint && quickPrint->isEnabled());
        NextPrint next;
        // Both before the save's answer can come back.
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                          save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
        if (byKeys) {
            editor.display->forceActiveFocus();
            typeAtOnce(op.window->view(), Qt::Key_P, Qt::ControlModifier);
        } else {
            QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                              quickPrint->mapToScene(QPointF(quickPrint->width() / 2, quickPrint->height() / 2)).toPoint());
        }
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(next.take(job.stored.name, name + QStringLiteral("-then-print")), job, shift));
        op.d.closeAll();
    }
}

// A job whose save takes a while moved, Save clicked (the dialog kept open
// after a save), Quick Print clicked while that save runs and the dialog
// left with Cancel right after, the question about unsaved changes answered
// Save or Discard: the machine gets the drawing where the edit left it,
// once, and the job stores it so.
TEST(EditPrintRoad, QuickPrintClickedWhileASaveRunsAndTheDialogCancelledAtOnceIsPrintedOnce)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterSave closing;
    ASSERT_TRUE(closing.set(false));
    for (const auto answer : {QDialogButtonBox::Save, QDialogButtonBox::Discard}) {
        const QString name = answer == QDialogButtonBox::Save ? QStringLiteral("saving-cancel-save")
                                                              : QStringLiteral("saving-cancel-discard");
        SCOPED_TRACE(name.toStdString());
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(slowSavingJob(name, job, &jobId));
        ASSERT_TRUE(makeCurrentMachine(job.machineId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
        QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
        QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
        QQuickItem *quickPrint = findItem(editor.dialog, QStringLiteral("quickPrintButton"));
        ASSERT_TRUE(save && cancel && quickPrint && quickPrint->isEnabled());
        QmlJobModel *list = ListManager::inst()->jobsModel();
        NextPrint next;
        MessageDialog::setAutoAnswer(true, answer);
        const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                          save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                          quickPrint->mapToScene(QPointF(quickPrint->width() / 2, quickPrint->height() / 2)).toPoint());
        ASSERT_TRUE(list->backgroundSaveRunning()) << "the save was done before Cancel could be clicked: the test's "
                                                      "picture is saved too fast to show anything here";
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                          cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog stays open";
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(next.take(job.stored.name, name), job, shift));
        ASSERT_EVENTUALLY(!list->backgroundSaveRunning(), 30000) << "the saves never ended";
        EXPECT_TRUE(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame.translated(shift), 1.0))
            << "the frame is stored at " << inches(drawingBounds(savedDrawing(jobId), job.stroked));
        EXPECT_EQ(RoadShared::received().size(), next.sent + 1) << "the job was printed more often than asked";
    }
}

// Quick Print clicked, the drawing nudged up with the arrow keys, and Quick
// Print clicked (or Ctrl+P typed) again, all before the first print's save
// is back: the machine gets two prints, the first with the first edit
// alone, the second with the nudge too; with the dialog closing after a
// print (it closes after the second) and kept open.
TEST(EditPrintRoad, AnEditPrintedAgainWhileTheFirstPrintSavesIsInTheSecondPrint)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterPrint closing;
    for (const bool keptOpen : {false, true}) {
        SCOPED_TRACE(keptOpen ? "kept open, again by Ctrl+P" : "closing after a print");
        ASSERT_TRUE(closing.set(!keptOpen));
        const QString name = keptOpen ? QStringLiteral("twice-open") : QStringLiteral("twice-closing");
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        const QPointF first((5.0 - before.center().x()) * 72.0, 0);
        ASSERT_TRUE(fitToContent(op, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        const double perInch = pixelsPerInch(editor);
        ASSERT_GT(perInch, 1.0);
        QQuickItem *quickPrint = findItem(editor.dialog, QStringLiteral("quickPrintButton"));
        ASSERT_TRUE(quickPrint && quickPrint->isEnabled());
        const QPoint at = quickPrint->mapToScene(QPointF(quickPrint->width() / 2, quickPrint->height() / 2)).toPoint();
        NextPrint next;
        // Everything before the first print's save can come back.
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, at);
        editor.display->forceActiveFocus();
        for (int i = 0; i < 12; ++i)
            typeAtOnce(op.window->view(), Qt::Key_Up);
        if (keptOpen) {
            typeAtOnce(op.window->view(), Qt::Key_P, Qt::ControlModifier);
        } else {
            // Away from the first click, so that the two are not one double
            // click (the pointer's times are the test's own, a moment apart).
            ASSERT_GT(quickPrint->width(), 40.0);
            QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                              at - QPoint(int(quickPrint->width() / 4), 0));
        }
        const QPointF second = first + QPointF(0, -12 * 72.0 / perInch);
        const std::vector<QByteArray> files = printOf(job.stored.name, next.sent, next.logged, 2);
        op.shot(name);
        ASSERT_EQ(files.size(), 2u) << "the dashboard said:\n"
                                    << RoadShared::dashboardOutput().mid(next.logged).right(4000).toStdString();
        for (size_t i = 0; i < files.size(); ++i) {
            QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-%2.prn").arg(name).arg(i + 1));
            if (keep.open(QIODevice::WriteOnly))
                keep.write(files[i]);
        }
        {
            SCOPED_TRACE("the first print");
            ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(files[0], job, first));
        }
        {
            SCOPED_TRACE("the second print");
            ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(files[1], job, second));
        }
        if (!keptOpen)
            ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog stays open";
        op.d.closeAll();
    }
}

// The job given another folder and subfolder in its dialog and moved, then
// saved or printed with the dialog's Quick Print: the job is stored in the
// chosen group with the move (a print takes the moved drawing), and the
// operator finds it there: the folder and group clicked in the job list
// show it, and the list's Quick Print sends it moved. The job beside it in
// its first group stays there as it was.
TEST(EditPrintRoad, AJobGivenAnotherFolderInTheDialogIsStoredListedAndPrintedThere)
{
    ASSERT_EDIT_ROAD_READY();
    int folder = 0, subfolder = 0;
    ASSERT_TRUE(addJobFolder(QStringLiteral("Signs"), QStringLiteral("Doors"), &folder, &subfolder));
    const std::string place = QStringLiteral("%1,%2").arg(folder).arg(subfolder).toStdString();
    DrawnJob drawn;
    int drawnId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("refiled.ps"), QStringLiteral("refiled"), drawn, &drawnId));
    const struct {
        const char *way;
        bool printed;
    } ways[] = {{"saved", false}, {"printed", true}};
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        DrawnJob job = drawn, beside = drawn;
        job.stored.name = QStringLiteral("Refiled and %1").arg(QLatin1String(w.way));
        beside.stored.name = QStringLiteral("Beside the one %1").arg(QLatin1String(w.way));
        const int jobId = addLibraryJob(job.stored, drawn.stored.drawing, drawn.filled, drawn.stroked);
        const int besideId = addLibraryJob(beside.stored, drawn.stored.drawing, drawn.filled, drawn.stroked);
        ASSERT_GT(jobId, 0);
        ASSERT_GT(besideId, 0);

        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
        const QPointF shift((5.0 - before.center().x()) * 72.0, 0);
        ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("folderCombo"), QStringLiteral("Signs")));
        ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("subfolderCombo"), QStringLiteral("Doors")));
        op.shot(QStringLiteral("refiled-%1-in-dialog").arg(QLatin1String(w.way)));
        if (w.printed)
            ASSERT_NO_FATAL_FAILURE(expectPrintedMoved(op, editor, job, shift, QStringLiteral("refiled-from-dialog")));
        else
            ASSERT_TRUE(saveAndClose(op));
        ASSERT_TRUE(QTest::qWaitFor([&] { return storedPlace(jobId) == place; }, 10000))
            << "stored in folder and group " << storedPlace(jobId) << ", not " << place;
        EXPECT_TRUE(QTest::qWaitFor([&] { return op.d.shownType(false) == DialogTypes::DialogNone; }, 10000));
        expectSameBox("saved frame", drawingBounds(savedDrawing(jobId), drawn.stroked), drawn.frame.translated(shift), 1.0);
        EXPECT_EQ(storedPlace(besideId), "0,0");
        expectSameBox("frame beside", drawingBounds(savedDrawing(besideId), drawn.stroked), drawn.frame, 1.0);

        // Where the operator looks for it.
        ASSERT_TRUE(showTheJobList(op));
        QQuickItem *root = jobManager()->view()->rootObject();
        QQuickItem *signs = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Signs"));
        if (!signs)
            op.shot(QStringLiteral("refiled-%1-no-folder").arg(QLatin1String(w.way)));
        ASSERT_TRUE(signs) << "the folder column shows no Signs";
        op.d.click(signs);
        ListManager *lists = ListManager::inst();
        ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 5000);
        QQuickItem *doors = shownWithText(root, QStringLiteral("groupRow"), QStringLiteral("Doors"));
        ASSERT_TRUE(doors) << "the folder shows no group Doors";
        if (!doors->property("isSelected").toBool())
            op.d.click(doors);
        QmlJobModel *list = lists->jobsModel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return listedRow(list, jobId) >= 0; }, 10000))
            << "not listed in Signs / Doors; stored in " << storedPlace(jobId);
        EXPECT_LT(listedRow(list, besideId), 0) << "the job beside it is listed in Signs / Doors";
        op.shot(QStringLiteral("refiled-%1-listed").arg(QLatin1String(w.way)));
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(listQuickPrintFor(op, list, jobId, &quickPrint));
        NextPrint next;
        op.d.click(RoadShared::standingStill(quickPrint));
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(
            next.take(job.stored.name, QStringLiteral("refiled-%1-from-list").arg(QLatin1String(w.way))), drawn, shift));
        op.d.closeAll();
    }
}

// Job settings made as above and set as the shop laser's default with "Set
// as Default" in the Job Settings tab; then a job printed into the suite
// from a design program, filed by the dashboard into the temporary jobs
// when the next one comes in, and printed from there with the list's Quick
// Print without being opened: it has the default's processes, and the
// machine engraves its square with the default's power and cuts its frame
// at its speed.
TEST(EditPrintRoad, AJobPrintedIntoTheSuiteTakesTheMachinesDefaultJobSettings)
{
    ASSERT_EDIT_ROAD_READY();
    JobManagerOperator op;
    double power = 0, cutSpeed = 0;
    ASSERT_NO_FATAL_FAILURE(exportTunedJobSettings(op, QStringLiteral("Shop default"), &power, &cutSpeed));
    const int settingsId = RoadShared::sql(QStringLiteral("SELECT ID FROM Settings WHERE Name = 'Shop default'")).toInt();
    ASSERT_GT(settingsId, 0);
    const int machineId = shopLaserId();
    ASSERT_TRUE(makeCurrentMachine(machineId));
    auto noDefault = qScopeGuard([] { Machines::inst().updateDefaultJobSettingsIdForCurrentMachine(-1); });

    // The set chosen in the Job Settings tab and made the default by a click.
    ASSERT_TRUE(chooseInTheJobSettingsTab(op, settingsId));
    QQuickItem *root = jobManager()->view()->rootObject();
    QQuickItem *setDefault = shownBelow(root, QStringLiteral("setAsDefault"));
    ASSERT_TRUE(setDefault) << "the Job Settings tab offers no Set as Default";
    op.d.click(setDefault);
    ASSERT_EVENTUALLY(RoadShared::sql(QStringLiteral("SELECT DefaultPrintSettings_JobSettingsId FROM Machines WHERE ID = %1")
                                          .arg(machineId))
                              .toInt()
                          == settingsId,
                      10000);
    op.shot(QStringLiteral("job-settings-default-set"));

    // The new job, and one after it that files it into the temporary jobs.
    DrawnJob job, next;
    QByteArray drawing = hairlineDrawing();
    drawing.replace("%%Title: ", "%%Title: Defaulted ");
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("defaulted.ps"), QStringLiteral("defaulted"), job, drawing));
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("after-defaulted.ps"), QStringLiteral("after"), next, drawingOnLetter()));
    int jobId = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            jobId = RoadShared::sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1' AND FolderID = -2").arg(job.stored.name))
                        .toInt();
            return jobId > 0;
        },
        60000))
        << "\"" << job.stored.name.toStdString() << "\" was not filed into the temporary jobs";
    const QString processes = RoadShared::sql(
        QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1").arg(jobId));
    EXPECT_EQ(processes.count(QStringLiteral("<process ")), 2) << processes.toStdString();

    // Where the operator finds it: the temporary jobs clicked in the folder
    // column, and their group opened.
    root = jobListShown(op);
    ListManager *lists = ListManager::inst();
    QQuickItem *temporary = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Temporary Jobs"));
    ASSERT_TRUE(temporary) << "the folder column shows no Temporary Jobs";
    op.d.click(temporary);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == -2, 5000);
    if (listedRow(lists->jobsModel(), jobId) < 0) {
        if (QQuickItem *group = shownWithText(root, QStringLiteral("groupRow"), QStringLiteral("Temporary Jobs")))
            op.d.click(group);
    }
    op.shot(QStringLiteral("job-settings-default-temporary"));
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, lists->jobsModel(), jobId, &quickPrint));
    NextPrint print;
    op.d.click(RoadShared::standingStill(quickPrint));
    ASSERT_NO_FATAL_FAILURE(
        expectPrintedWithTheTunedSettings(print.take(job.stored.name, QStringLiteral("job-settings-default")), job, power, cutSpeed));
    op.d.closeAll();
}

// A construction line drawn across the table with the editor's "Construction
// Line" tool, as a guide for placing the work: it is kept with the job
// (stored with its drawing and there again when the job is opened again),
// and it is never cut or engraved: the machine gets the job's frame and
// square only, before and after the job is opened again.
TEST(EditPrintRoad, AConstructionLineIsKeptWithTheJobAndNeverPrinted)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("guide.ps"), QStringLiteral("guide"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    // Across the table, six inches down, well below the drawing.
    ASSERT_TRUE(drawGuide(op, editor, QPointF(0.5, 6.0), QPointF(7.5, 6.0)));
    op.shot(QStringLiteral("construction-line-drawn"));

    const auto expectFrameAndSquareOnly = [&](const QString &keepAs) {
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(next.take(job.stored.name, keepAs), job, QPointF()));
    };
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareOnly(QStringLiteral("construction-line-printed")));
    // Kept with the job: stored with its drawing, across the table where it
    // was drawn.
    const QByteArray saved = savedDrawing(jobId);
    static const QRegularExpression line(QStringLiteral("<constructionLine[^>]*>"));
    const QString element = line.match(QString::fromUtf8(saved)).captured(0);
    ASSERT_FALSE(element.isEmpty()) << "no construction line is stored with the job:\n" << saved.left(1500).toStdString();
    const auto end = [&](const char *name) {
        return QRegularExpression(QStringLiteral("\\b%1=\"([-0-9.e]+)\"").arg(QLatin1String(name))).match(element).captured(1).toDouble();
    };
    const double perInch = unitsPerInch(saved);
    ASSERT_GT(perInch, 0);
    EXPECT_NEAR(end("x1") / perInch, 0.5, 0.1) << element.toStdString();
    EXPECT_NEAR(end("y1") / perInch, 6.0, 0.1) << element.toStdString();
    EXPECT_NEAR(end("x2") / perInch, 7.5, 0.1) << element.toStdString();
    EXPECT_NEAR(end("y2") / perInch, 6.0, 0.1) << element.toStdString();

    op.d.closeAll();
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareOnly(QStringLiteral("construction-line-reopened")));
    EXPECT_TRUE(savedDrawing(jobId).contains("<constructionLine")) << "the guide was lost when the job was opened again";
    op.d.closeAll();
}

// The drawing dragged up to a construction line drawn as a guide: its edge
// snaps onto the guide as the editor shows it, and the machine cuts the
// frame's edge on the guide. Opened again and dragged on past the guide,
// the drawing leaves it and follows the pointer again, and the machine gets
// it where the pointer left it, the snap taken back.
TEST(EditPrintRoad, ADrawingDraggedOntoAGuideIsPrintedOnItAndDraggedOnFollowsThePointer)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("snap.ps"), QStringLiteral("snap"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    // A guide down the table, four inches across: an inch right of the
    // frame's right edge.
    ASSERT_TRUE(drawGuide(op, editor, QPointF(4.0, 0.5), QPointF(4.0, 10.5)));

    const double pixelsPerInch = windowPointOf(editor, QPointF(1, 0)).x() - windowPointOf(editor, QPointF(0, 0)).x();
    ASSERT_GT(pixelsPerInch, 20) << "the page is shown too small to drag on";
    // The whole drawing selected and dragged by its square, `pixels` to the
    // right in steps of five pixels; where the selection then stands.
    const auto dragAcross = [&](const QPointF &grabAt, int pixels) {
        EXPECT_TRUE(selectEverything(op, editor));
        const QPoint from = windowPointOf(editor, grabAt).toPoint();
        QTest::mousePress(op.window->view(), Qt::LeftButton, Qt::NoModifier, from);
        for (int moved = 5; moved < pixels; moved += 5)
            QTest::mouseMove(op.window->view(), from + QPoint(moved, 0), 10);
        QTest::mouseMove(op.window->view(), from + QPoint(pixels, 0), 10);
        QTest::mouseRelease(op.window->view(), Qt::LeftButton, Qt::NoModifier, from + QPoint(pixels, 0), 10);
        QTest::qWait(200);
        return shownSelection(editor);
    };
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF start = shownSelection(editor);
    ASSERT_NEAR(start.right(), 3.0, 0.01) << inches(start);
    // The frame's right edge three pixels short of the guide: it snaps on.
    const int toGuide = int(std::lround(1.0 * pixelsPerInch)) - 3;
    const QRectF onGuide = dragAcross(QPointF(1.75, 1.75), toGuide);
    op.shot(QStringLiteral("dragged-onto-guide"));
    NextPrint snapped;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray snappedFile = snapped.take(job.stored.name, QStringLiteral("dragged-onto-guide"));

    // Where the guide is, as stored with the job (Quick Print saved it).
    const double guide = storedGuideX(jobId);
    ASSERT_NEAR(guide, 4.0, 0.05) << "no upright guide is stored with the job: " << savedDrawing(jobId).toStdString();
    EXPECT_NEAR(onGuide.right(), guide, 0.002) << "the drawing did not snap onto the guide: " << inches(onGuide)
                                               << " from " << inches(start);
    EXPECT_NEAR(onGuide.top(), start.top(), 0.002);
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(snappedFile, job, QPointF((onGuide.left() - start.left()) * 72.0, 0)));
    EXPECT_NEAR(printed(snappedFile).cut.right(), guide * 72.0, 0.5) << "the frame is not cut on the guide";

    // Opened again, dragged on from the guide by sixty pixels: the first
    // steps keep it on the guide, then it follows the pointer.
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF reopened = shownSelection(editor);
    EXPECT_NEAR(reopened.right(), guide, 0.002) << "opened again at " << inches(reopened);
    const QRectF past = dragAcross(QPointF(1.75 + (onGuide.left() - start.left()), 1.75), 60);
    op.shot(QStringLiteral("dragged-past-guide"));
    const double pointerMoved = 60.0 / pixelsPerInch;
    EXPECT_NEAR(past.left() - onGuide.left(), pointerMoved, 0.002)
        << "dragged on from " << inches(onGuide) << " to " << inches(past) << " (" << inches(reopened) << " when opened)";
    NextPrint followed;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(followed.take(job.stored.name, QStringLiteral("dragged-past-guide")), job,
                                                      QPointF((past.left() - start.left()) * 72.0, 0)));
    op.d.closeAll();
}

// The drawing resized by a handle of its selection, dragged with the mouse:
// the right-hand handle carried three pixels short of a guide snaps the
// right edge onto it and scales the drawing evenly about its left edge; a
// corner handle carried with Shift held scales width and height apart about
// the opposite corner, and with Alt held about the pivot in the middle (by
// the smaller of the two factors, as without Shift); the left-hand handle
// carried past the right edge mirrors the drawing there. The editor shows what the drag made, the
// machine cuts and engraves that, and the job stores it.
TEST(EditPrintRoad, ADrawingResizedByItsHandlesIsPrintedAsShown)
{
    ASSERT_EDIT_ROAD_READY();
    enum Handle { Right, Left, BottomRight };
    struct Case {
        const char *name;
        Handle handle;
        Qt::KeyboardModifiers modifiers;
        double guide;        // inches across the table; 0 for none
        QPointF pointerMove; // inches; the guide's case reaches to three pixels short of it
    };
    for (const Case &c : {Case{"right-handle-onto-guide", Right, Qt::NoModifier, 4.0, {}},
                          Case{"corner-with-shift", BottomRight, Qt::ShiftModifier, 0, {0.5, 0.3}},
                          Case{"corner-with-alt-about-the-pivot", BottomRight, Qt::AltModifier, 0, {0.5, 0.6}},
                          Case{"left-handle-past-right-edge", Left, Qt::NoModifier, 0, {3.0, 0}}}) {
        SCOPED_TRACE(c.name);
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("%1.ps").arg(QLatin1String(c.name)),
                                                       QLatin1String(c.name), job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        if (c.guide > 0) {
            ASSERT_TRUE(drawGuide(op, editor, QPointF(c.guide, 0.5), QPointF(c.guide, 10.5)));
        }
        ASSERT_TRUE(selectEverything(op, editor));
        const QRectF start = shownSelection(editor);
        ASSERT_NEAR(start.width(), 2.0, 0.01) << inches(start);
        ASSERT_NEAR(start.height(), 3.0, 0.01) << inches(start);
        const double pixelsPerInch = windowPointOf(editor, QPointF(1, 0)).x() - windowPointOf(editor, QPointF(0, 0)).x();
        ASSERT_GT(pixelsPerInch, 15) << "the page is shown too small to drag on";

        // The handle's square stands ten pixels out from the selection's
        // edge, beside the point of the edge it moves.
        const QPointF edgePoint = c.handle == Right  ? QPointF(start.right(), start.center().y())
                                  : c.handle == Left ? QPointF(start.left(), start.center().y())
                                                     : start.bottomRight();
        const QPointF out = c.handle == Right ? QPointF(10, 0) : c.handle == Left ? QPointF(-10, 0) : QPointF(10, 10);
        const QPoint press = (windowPointOf(editor, edgePoint) + out).toPoint();
        const QPoint move = c.guide > 0 ? QPoint(int(std::lround((c.guide - start.right()) * pixelsPerInch)) - 3, 0)
                                        : (c.pointerMove * pixelsPerInch).toPoint();
        QTest::mousePress(op.window->view(), Qt::LeftButton, c.modifiers, press);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseEvent(QTest::MouseMove, op.window->view(), Qt::NoButton, c.modifiers, press + move * step / 12, 10);
        QTest::mouseRelease(op.window->view(), Qt::LeftButton, c.modifiers, press + move, 10);
        QTest::qWait(200);
        op.shot(QStringLiteral("resized-%1").arg(QLatin1String(c.name)));
        const QRectF shown = shownSelection(editor);

        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("resized-%1").arg(QLatin1String(c.name)));
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        // Quick Print saved the job, its guide with it.
        const double guide = c.guide > 0 ? storedGuideX(jobId) : 0;
        if (c.guide > 0) {
            ASSERT_NEAR(guide, c.guide, 0.1) << "no upright guide is stored with the job";
        }

        // What the drag makes of the drawing, in points: the factors of the
        // pointer's way (the guide's, where it snaps) about the anchor.
        const QPointF moved = QPointF(move) / pixelsPerInch;
        QPointF anchor;
        double sx = 1, sy = 1;
        if (c.handle == Right) {
            anchor = QPointF(start.left(), start.center().y());
            const double right = c.guide > 0 ? guide : start.right() + moved.x();
            sx = (right - start.left()) / start.width();
            sy = std::fabs(sx);
        } else if (c.handle == Left) {
            anchor = QPointF(start.right(), start.center().y());
            sx = (start.right() - (start.left() + moved.x())) / start.width();
            sy = std::fabs(sx);
        } else {
            anchor = c.modifiers == Qt::AltModifier ? start.center() : start.topLeft();
            sx = (start.width() + moved.x()) / start.width();
            sy = (start.height() + moved.y()) / start.height();
            if (c.modifiers != Qt::ShiftModifier)
                sx = sy = std::min(sx, sy);
        }
        const QTransform scaling = QTransform::fromTranslate(-anchor.x() * 72, -anchor.y() * 72)
                                   * QTransform::fromScale(sx, sy)
                                   * QTransform::fromTranslate(anchor.x() * 72, anchor.y() * 72);
        const QRectF frame = scaling.mapRect(job.frame), square = scaling.mapRect(job.square);
        EXPECT_TRUE(sameRect(shown, QRectF(frame.topLeft() / 72, frame.bottomRight() / 72), 0.01))
            << "the editor shows " << inches(shown) << " from " << inches(start) << ", scaled by " << sx << " x " << sy;
        if (c.guide > 0) {
            EXPECT_NEAR(shown.right(), guide, 0.002) << "the right edge did not snap onto the guide: " << inches(shown);
        }

        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(p.strokes, 1u) << "the frame is not cut once";
        expectSameBox("cut", p.cut, frame, 0.5);
        EXPECT_EQ(p.dots, p.boxDots) << "more than the square is engraved";
        expectSameBox("engraved", p.engraved, square, 1.5);
        if (c.guide > 0) {
            EXPECT_NEAR(p.cut.right(), guide * 72.0, 0.5) << "the frame is not cut on the guide";
        }
        // Quick Print saved the job: it stores the drawing as printed.
        expectSameBox("stored frame", drawingBounds(savedDrawing(jobId), job.stroked), frame, 0.5);
        expectSameBox("stored square", drawingBounds(savedDrawing(jobId), job.filled), square, 0.5);
        op.d.closeAll();
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    }
}

// The view panned in the editor's Pan mode, zoomed in by the wheel and
// panned again with Space held, then, back in Edit, the drawing dragged by
// its square: it goes as far as the pointer went at the zoom shown then, and
// the machine gets it there.
TEST(EditPrintRoad, ADrawingDraggedAfterTheViewWasPannedAndZoomedIsPrintedWhereItWasDropped)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("panned.ps"), QStringLiteral("panned"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickWindow *view = op.window->view();
    const auto visible = [&] { return editor.display->property("visibleAreaInInches").toRectF(); };
    const auto dragOnView = [&](const QPoint &from, const QPoint &by) {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view, from + by * step / 10, 10);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, from + by, 10);
    };
    // Panned in Pan mode by a drag across the drawing itself.
    QQuickItem *pan = findItem(editor.tools, QStringLiteral("panButton"));
    QQuickItem *edit = findItem(editor.tools, QStringLiteral("editButton"));
    ASSERT_TRUE(pan && edit) << "the editor offers no Pan and Edit";
    op.d.click(RoadShared::standingStill(pan));
    ASSERT_EVENTUALLY(editor.info->property("userMode").toInt() == 1, 5000) << "Pan is not chosen";
    const QRectF opened = visible();
    const QPoint onSquare = windowPointOf(editor, QPointF(1.75, 1.75)).toPoint();
    dragOnView(onSquare, QPoint(120, 80));
    ASSERT_EVENTUALLY(visible() != opened, 5000) << "the view did not pan";
    EXPECT_FALSE(editor.info->property("hasSelectedItems").toBool()) << "a drag in Pan mode selected";
    op.d.click(RoadShared::standingStill(edit));
    ASSERT_EVENTUALLY(editor.info->property("userMode").toInt() == 2, 5000) << "Edit is not chosen";
    // Zoomed in by two notches of the wheel, then, with Space held, panned
    // by a drag from the middle of the view that brings the square there.
    const QRectF panned = visible();
    wheel(op, editor.display, 2);
    ASSERT_EVENTUALLY(visible().width() < panned.width() * 0.8, 5000) << "the wheel did not zoom in";
    const QRectF zoomed = visible();
    editor.display->forceActiveFocus();
    KeysInWindow::keyPress(view, Qt::Key_Space);
    const QPoint middle = windowPointOf(editor, zoomed.center()).toPoint();
    dragOnView(middle, middle - windowPointOf(editor, QPointF(1.75, 1.75)).toPoint());
    KeysInWindow::keyRelease(view, Qt::Key_Space);
    ASSERT_EVENTUALLY(visible() != zoomed, 5000) << "Space and a drag did not pan";
    EXPECT_FALSE(editor.info->property("hasSelectedItems").toBool()) << "a drag with Space held selected";
    op.shot(QStringLiteral("panned-and-zoomed"));

    // Everything selected and dragged by the square 90 pixels right and 45
    // down, at the zoom now shown.
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF before = shownSelection(editor);
    const double pixelsPerInch = windowPointOf(editor, QPointF(1, 0)).x() - windowPointOf(editor, QPointF(0, 0)).x();
    ASSERT_GT(pixelsPerInch, 20);
    const QPoint grab = windowPointOf(editor, QPointF(1.75, 1.75)).toPoint();
    ASSERT_TRUE(editor.display->contains(editor.display->mapFromScene(grab))) << "the square is out of the view";
    dragOnView(grab, QPoint(90, 45));
    const QPointF moved(90.0 / pixelsPerInch, 45.0 / pixelsPerInch);
    ASSERT_EVENTUALLY(QLineF(shownSelection(editor).topLeft(), before.topLeft() + moved).length() < 0.002, 5000)
        << "dragged from " << inches(before) << " to " << inches(shownSelection(editor)) << ", the pointer went "
        << moved.x() << ", " << moved.y() << " in";
    op.shot(QStringLiteral("panned-and-zoomed-dragged"));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_NO_FATAL_FAILURE(
        expectFrameAndSquareMoved(next.take(job.stored.name, QStringLiteral("panned-and-zoomed")), job, moved * 72.0));
    op.d.closeAll();
}

// A material of the machine's library changed in the Material Settings tab
// (chosen there, "Edit Material", its power set by the slider, saved), then
// loaded into a job's engrave process: the process takes the changed power,
// and the machine engraves with it.
TEST(EditPrintRoad, AMaterialChangedInTheMaterialTabIsWhatALoadEngravesWith)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("changed-material.ps"), QStringLiteral("changed-material"), job, &jobId));
    const int materialId = addEngraveMaterial(job.machineId, QStringLiteral("Maple 6 mm"), QStringLiteral("37"), QStringLiteral("61"));
    ASSERT_GT(materialId, 0);

    // Chosen in the Material Settings tab (its folder a group there) and
    // opened with its Edit.
    JobManagerOperator op;
    ListManager *lists = ListManager::inst();
    ASSERT_TRUE(chooseInTheTab(op, "tabArea_2", lists->materialsModel(), [lists] { lists->refreshMaterials(); }, materialId));
    ASSERT_TRUE(editTheChosen(op, DialogTypes::DialogEditMaterialEngrave));
    QQuickItem *dialog = op.d.area(false);
    const auto materialPower = [] { return contextListValue("materials_processes", 0, QStringLiteral("rasterPower")); };
    ASSERT_EVENTUALLY(materialPower() == QStringLiteral("61"), 5000) << "the dialog holds power " << materialPower().toStdString();
    // The power slider clicked at four fifths of its track.
    QQuickItem *slider = nullptr;
    ASSERT_EVENTUALLY((slider = valueSliderIn(dialog, QStringLiteral("Power"))) && slider->isVisible() && slider->width() > 20,
                      5000)
        << "the material dialog has no Power slider";
    const QPointF at = RoadShared::standingStill(slider)->mapToScene(QPointF(slider->width() * 0.8, slider->height() / 2));
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    ASSERT_EVENTUALLY(materialPower() != QStringLiteral("61") && !materialPower().isEmpty(), 5000) << "the power did not change";
    const QString power = materialPower();
    op.shot(QStringLiteral("material-changed"));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    ASSERT_EVENTUALLY(firstProcessValue(RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(materialId)),
                                        QStringLiteral("rasterPower"))
                          == power,
                      10000)
        << "the changed power is not stored";
    op.d.closeAll();

    // Loaded into the job's engrave process and printed.
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(openTheEngraveMaterialImport(op, editor));
    QQuickItem *row = namedRow(op, QStringLiteral("importRow"), QStringLiteral("Maple 6 mm"));
    ASSERT_TRUE(row) << "the library does not offer the material";
    op.d.click(row);
    QQuickItem *importIt = op.d.areaButton(true, QStringLiteral("saveButton"));
    ASSERT_TRUE(importIt);
    op.d.click(importIt);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogNone, 10000);
    ASSERT_EVENTUALLY(processValue(editor, 0, QStringLiteral("rasterPower")) == power, 5000)
        << "the process took power " << processValue(editor, 0, QStringLiteral("rasterPower")).toStdString() << ", not the changed "
        << power.toStdString();
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("material-changed"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{power.toDouble()});
    op.d.closeAll();
}

// A position typed into the X field and left without Enter or Tab, then
// the job saved or printed at once, by a click on the dialog's button or by
// its keys: what is stored or printed has the drawing where the field says,
// as the editor shows it after (Ctrl+S and Ctrl+P kept the drawing where it
// was and saved or printed that, the field still showing the typed value).
TEST(EditPrintRoad, APositionTypedAndLeftWithoutEnterIsInTheSaveOrPrintThatFollows)
{
    ASSERT_EDIT_ROAD_READY();
    CloseAfterPrint closing;
    ASSERT_TRUE(closing.set(false));
    enum How { QuickPrintClicked, CtrlP, SaveClicked, CtrlS };
    const struct {
        const char *name;
        How how;
    } cases[] = {{"Quick Print clicked", QuickPrintClicked},
                 {"Ctrl+P", CtrlP},
                 {"Save clicked", SaveClicked},
                 {"Ctrl+S", CtrlS}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("typed-%1.ps").arg(int(c.how)),
                                                       QStringLiteral("typed"), job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        const QRectF before = shownSelection(editor);
        // The left edge typed, the origin grid at its top-left corner.
        ASSERT_TRUE(chooseOriginCorner(op, editor, 0));
        QQuickItem *field = findItem(editor.tools, QStringLiteral("xField"));
        QQuickItem *input = field ? field->property("input").value<QQuickItem *>() : nullptr;
        ASSERT_TRUE(input);
        op.d.click(input);
        ASSERT_EVENTUALLY(input->hasActiveFocus(), 5000);
        KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
        const double left = before.left() + 1.5;
        for (const QChar ch : QString::number(left, 'f', 2))
            KeysInWindow::keyClick(op.window->view(), ch.toLatin1());
        ASSERT_EVENTUALLY(field->property("editableText").toString().toDouble() == left, 5000);
        const QPointF shift(1.5 * 72.0, 0);
        const auto keys = [&](Qt::Key key) {
            KeysInWindow::keyPress(op.window->view(), Qt::Key_Control, Qt::ControlModifier);
            KeysInWindow::keyClick(op.window->view(), key, Qt::ControlModifier);
            KeysInWindow::keyRelease(op.window->view(), Qt::Key_Control, Qt::NoModifier);
        };
        if (c.how == QuickPrintClicked || c.how == CtrlP) {
            NextPrint next;
            if (c.how == CtrlP)
                keys(Qt::Key_P);
            else
                ASSERT_TRUE(clickQuickPrint(op, editor));
            const QByteArray file = next.take(job.stored.name, QStringLiteral("typed-%1").arg(int(c.how)));
            ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, shift));
            ASSERT_TRUE(selectEverything(op, editor));
            EXPECT_NEAR(shownSelection(editor).left(), left, 0.01) << "the editor shows " << inches(shownSelection(editor));
        } else {
            const QByteArray stored = savedDrawing(jobId);
            if (c.how == CtrlS)
                keys(Qt::Key_S);
            else
                op.d.click(RoadShared::standingStill(op.d.areaButton(false, QStringLiteral("saveButton"))));
            ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog did not close";
            ASSERT_EVENTUALLY(savedDrawing(jobId) != stored, 10000) << "nothing was saved";
            const QRectF frame = drawingBounds(savedDrawing(jobId), job.stroked);
            EXPECT_TRUE(sameRect(frame, job.frame.translated(shift), 0.5))
                << "the frame's left edge is stored at " << frame.left() / 72.0 << " in, typed at " << left << " in";
        }
        op.d.closeAll();
    }
}

// A hatch material of the galvo (the machine an earlier step of the road
// added) in the Material Settings tab: its row holds the summary of its
// pattern whole; opened with Edit, the dialog's process
// holds the material's stored pattern, not a default one, and Cancel leaves
// the material as stored. (The dialog gave the process a default pattern,
// spacing 0.001 in at full power, in place of the stored one.)
TEST(EditPrintRoad, AHatchMaterialOpenedInTheMaterialTabKeepsItsPattern)
{
    ASSERT_EDIT_ROAD_READY();
    const int galvo = RoadShared::sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Galvo laser'")).toInt();
    if (galvo <= 0)
        GTEST_SKIP() << "the road's galvo was not added (its step could not listen on its address)";
    const int shop = shopLaserId();
    ASSERT_TRUE(makeCurrentMachine(galvo));
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    const QString pattern = QStringLiteral("<list><hatch name=\"Level\" hatchEnabled=\"1\" style=\"2\" spacing=\"0.01\" "
                                           "angle=\"0\" passes=\"1\"/></list>");
    const QString escaped = pattern.toHtmlEscaped();
    const int materialId =
        addMaterial(galvo, QStringLiteral("Steel fill"),
                    QStringLiteral("<list><process processName=\"Steel fill\" processType=\"4\" passes=\"1\" "
                                   "hatches=\"%1\"><objects/></process></list>")
                        .arg(escaped));
    ASSERT_GT(materialId, 0);
    const auto stored = [&] {
        return RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(materialId)).toStdString();
    };
    const std::string before = stored();

    JobManagerOperator op;
    ListManager *lists = ListManager::inst();
    ASSERT_TRUE(chooseInTheTab(op, "tabArea_2", lists->materialsModel(), [lists] { lists->refreshMaterials(); }, materialId));
    // Its row in the list holds the summary of its pattern whole.
    QQuickItem *row = shownWithText(jobManager()->view()->rootObject(), QStringLiteral("itemRow"), QStringLiteral("Steel fill"));
    ASSERT_TRUE(row) << "the material's row is not shown";
    QQuickItem *summary = findItem(row, QStringLiteral("hatchSummary"));
    ASSERT_TRUE(summary && summary->isVisible()) << "the row shows no pattern";
    op.shot(QStringLiteral("hatch-material-row"));
    const QRectF inRow = row->mapRectFromItem(summary, QRectF(0, 0, summary->width(), summary->height()));
    EXPECT_GE(row->height(), 100.0);
    EXPECT_LE(inRow.bottom(), row->height()) << "the pattern's summary runs out of its row";
    ASSERT_TRUE(editTheChosen(op, DialogTypes::DialogEditMaterialHatching));
    const auto shown = [] { return contextListValue("materials_processes", 0, QStringLiteral("hatches")); };
    ASSERT_EVENTUALLY(!shown().isEmpty(), 5000) << "the dialog holds no pattern";
    QTest::qWait(500);
    op.shot(QStringLiteral("hatch-material-opened"));
    EXPECT_EQ(shown().toStdString(), pattern.toStdString()) << "the dialog holds another pattern";
    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    op.d.click(RoadShared::standingStill(cancel));
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "Cancel did not close the dialog";
    EXPECT_EQ(stored(), before) << "the material changed";
}

// A job whose processes hold values of their own (speeds, powers, passes,
// air assist) printed from the job list; then opened in the job edit
// dialog, every tab and every process looked at without a change, and
// printed from the dialog (which saves the job first); then printed from
// the list again. The machine is told the same laser values and passes
// each time and gets the same engraving and cut; the two prints after the
// dialog's save are the same file, byte for byte. (The first print may
// differ in what the job's stored settings leave out and the dialog's save
// fills in with the settings' defaults.)
TEST(EditPrintRoad, AJobLookedThroughInTheDialogPrintsAsItDoesFromTheList)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("untouched.ps"), QStringLiteral("untouched"), job, &jobId));
    const QString settingsRow = QStringLiteral("(SELECT SettingsID FROM Jobs WHERE ID = %1)").arg(jobId);
    QString processes = RoadShared::sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(settingsRow));
    ASSERT_TRUE(processes.contains(QLatin1String("passes=\"1\" rasterSpeed=\"50\""))
                && processes.contains(QLatin1String("passes=\"1\" vectorSpeed=\"50\"")))
        << processes.toStdString();
    processes.replace(QLatin1String("passes=\"1\" rasterSpeed=\"50\""),
                      QLatin1String("passes=\"2\" rasterSpeed=\"37\" rasterPower=\"63\" airAssist=\"1\""));
    processes.replace(QLatin1String("passes=\"1\" vectorSpeed=\"50\""),
                      QLatin1String("passes=\"3\" vectorSpeed=\"23\" vectorPower=\"71\""));
    processes.replace(QLatin1Char('\''), QLatin1String("''"));
    RoadShared::sql(QStringLiteral("UPDATE Settings SET ProcessSettings = '%1' WHERE ID = %2").arg(processes, settingsRow));

    JobManagerOperator op;
    ListManager *lists = ListManager::inst();
    const auto printFromTheList = [&](const QString &keepAs) {
        op.d.closeAll();
        lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
        QQuickItem *quickPrint = nullptr;
        EXPECT_TRUE(listQuickPrintFor(op, lists->jobsModel(), jobId, &quickPrint));
        if (!quickPrint)
            return QByteArray();
        NextPrint next;
        op.d.click(RoadShared::standingStill(quickPrint));
        return next.take(job.stored.name, keepAs);
    };
    // What the machine is told and gets: the engraving's power, the cut's
    // powers and speeds, the engraved box and dots, the cut strokes' box.
    struct Told {
        QList<double> enginePower, cutPower, cutSpeed;
        Printed got;
    };
    const auto toldIn = [](const QByteArray &file) {
        return Told{valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), valuesIn(file, QStringLiteral("YP([0-9.]+);")),
                    valuesIn(file, QStringLiteral("ZS([0-9.]+);")), printed(file)};
    };
    const QByteArray listed = printFromTheList(QStringLiteral("untouched-from-the-list"));
    ASSERT_FALSE(listed.isEmpty()) << "nothing was printed from the list";
    const Told first = toldIn(listed);
    ASSERT_EQ(first.enginePower, QList<double>{63});
    ASSERT_FALSE(first.cutPower.isEmpty());
    for (const double v : first.cutPower)
        ASSERT_EQ(v, 71);
    ASSERT_GT(first.got.dots, 0);

    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    int tabs = 0;
    for (int tab = 1; tab <= 8; ++tab) {
        SCOPED_TRACE(tab);
        QQuickItem *tabItem = findItem(editor.dialog, QStringLiteral("editTab%1").arg(tab));
        if (!tabItem || !tabItem->isVisible() || tabItem->width() <= 0)
            continue;
        ++tabs;
        ASSERT_TRUE(showEditTab(op, editor, tab));
        if (tab == 1) {
            for (int row : {0, 1}) {
                QQuickItem *item = nullptr;
                ASSERT_EVENTUALLY((item = findItem(editor.dialog, QStringLiteral("processListRow%1").arg(row)))
                                      && item->isVisible(),
                                  5000);
                op.d.click(RoadShared::standingStill(item));
                QTest::qWait(300);
            }
        }
        QTest::qWait(300);
        op.shot(QStringLiteral("untouched-tab-%1").arg(tab));
    }
    EXPECT_GE(tabs, 3) << "the dialog shows " << tabs << " tabs beside the drawing";
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint fromTheDialog;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray opened = fromTheDialog.take(job.stored.name, QStringLiteral("untouched-from-the-dialog"));
    ASSERT_FALSE(opened.isEmpty()) << "nothing was printed from the dialog";
    const QByteArray again = printFromTheList(QStringLiteral("untouched-from-the-list-again"));
    ASSERT_FALSE(again.isEmpty()) << "nothing was printed from the list after the dialog";
    for (const auto &[what, file] : {std::pair{"from the dialog", opened}, std::pair{"from the list after the dialog", again}}) {
        SCOPED_TRACE(what);
        const Told t = toldIn(file);
        EXPECT_EQ(t.enginePower, first.enginePower);
        EXPECT_EQ(t.cutPower, first.cutPower);
        EXPECT_EQ(t.cutSpeed, first.cutSpeed);
        EXPECT_EQ(t.got.dots, first.got.dots);
        expectSameBox("engraved", t.got.engraved, first.got.engraved, 0.1);
        expectSameBox("cut", t.got.cut, first.got.cut, 0.1);
    }
    EXPECT_TRUE(again == opened) << "the list's print after the dialog's save is not the dialog's";
}

namespace {

// The grey levels a stamp print engraves, by dot: 0 where the laser is off.
struct GreyRaster {
    std::map<int, const PrintFileDecoder::RasterRow *> rows;
    int level(int x, int y) const
    {
        const auto it = rows.find(y);
        if (it == rows.end() || x < it->second->x || x >= it->second->x + it->second->bits.size())
            return 0;
        return static_cast<unsigned char>(it->second->bits[x - it->second->x]);
    }
};

// Where the levels from `from` towards `to` (one axis, the other fixed at
// `at`) first fall below `full` and where they first reach 0; false when
// they rise again on the way.
struct Slope {
    int starts = -1, ends = -1;
    bool falling = true;
};
Slope slopeAlong(const GreyRaster &g, bool horizontal, int at, int from, int to, int full)
{
    Slope s;
    const int step = to > from ? 1 : -1;
    int previous = full;
    for (int p = from; p != to; p += step) {
        const int v = horizontal ? g.level(p, at) : g.level(at, p);
        if (v > previous)
            s.falling = false;
        previous = v;
        if (s.starts < 0 && v < full)
            s.starts = p;
        if (v == 0) {
            s.ends = p;
            break;
        }
    }
    return s;
}

// A stamp print of the road's drawing: every row grey; the ground engraved
// at one level over `ground` (dots); the square, grown by `widening`
// (inches) on each side, left standing; from its edge a shoulder of
// `shoulder` inches down which the level rises to the ground's, on all
// four sides.
void expectStamp(const QByteArray &file, const DrawnJob &job, double widening, double shoulder, const QRect &ground)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    ASSERT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(d.resolution, 0);
    const double r = d.resolution;
    GreyRaster g;
    for (const PrintFileDecoder::RasterRow &row : d.rows) {
        ASSERT_TRUE(row.grey) << "a row of single dots at " << row.y;
        g.rows[row.y] = &row;
    }
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(d.rows);
    EXPECT_NEAR(ink.box.left(), ground.left(), 3);
    EXPECT_NEAR(ink.box.right(), ground.right(), 3);
    EXPECT_NEAR(ink.box.top(), ground.top(), 3);
    EXPECT_NEAR(ink.box.bottom(), ground.bottom(), 3);
    const QRect square(QPoint(qRound((job.square.left() / 72.0 - widening) * r), qRound((job.square.top() / 72.0 - widening) * r)),
                       QPoint(qRound((job.square.right() / 72.0 + widening) * r), qRound((job.square.bottom() / 72.0 + widening) * r)));
    const QPoint centre = square.center();
    // The ground: between the frame and the shoulder, above and below.
    const int full = g.level(ground.left() + 20, centre.y());
    EXPECT_GT(full, 0) << "the ground is not engraved";
    for (const QPoint &p : {QPoint(centre.x(), ground.top() + 20), QPoint(centre.x(), ground.bottom() - 20),
                            QPoint(ground.right() - 20, centre.y()), QPoint(ground.left() + 20, ground.bottom() - 20)})
        EXPECT_EQ(g.level(p.x(), p.y()), full) << "ground at (" << p.x() << ", " << p.y() << ")";
    // The raised square (a widened one has its corners rounded: looked at
    // inside its edges).
    for (const QPoint &p : {centre, QPoint(square.left() + 3, centre.y()), QPoint(square.right() - 3, centre.y()),
                            QPoint(centre.x(), square.top() + 3), QPoint(centre.x(), square.bottom() - 3)})
        EXPECT_EQ(g.level(p.x(), p.y()), 0) << "engraved at (" << p.x() << ", " << p.y() << ")";
    // The shoulder on each side, from the ground towards the centre.
    const int width = qRound(shoulder * r);
    struct Side {
        const char *name;
        bool horizontal;
        int from, edge;
    };
    for (const Side &side : {Side{"left", true, ground.left() + 5, square.left()},
                             Side{"right", true, ground.right() - 5, square.right()},
                             Side{"top", false, ground.top() + 5, square.top()},
                             Side{"bottom", false, ground.bottom() - 5, square.bottom()}}) {
        const int inward = side.edge > side.from ? 1 : -1;
        const Slope s = slopeAlong(g, side.horizontal, side.horizontal ? centre.y() : centre.x(), side.from,
                                   side.horizontal ? centre.x() : centre.y(), full);
        EXPECT_TRUE(s.falling) << side.name;
        EXPECT_NEAR(s.ends, side.edge, 2) << side.name << " edge of the raised square";
        EXPECT_NEAR(s.starts, side.edge - inward * width, 2) << side.name << " start of the shoulder";
    }
}

// The stamp profile the Advanced tab holds for its profile control.
QString stampProfileOf(QQuickItem *control)
{
    QObject *page = control;
    while (page && !page->property("stampProfile").isValid())
        page = page->parent();
    return page ? page->property("stampProfile").toString() : QString();
}

} // namespace

// "Stamp" chosen on the Advanced tab engraves a stamp: the ground inside
// the drawing's cut outline (the fence the outline forms is not cut) at
// the process's power, the square left standing with a sloped shoulder of
// the stamp's width around it. Shoulder and widening typed and the fence
// set to "Bounding Area": the ground reaches the drawing's bounds, the
// square stands wider by the widening, the slope is as wide as typed, and
// the frame is cut. A point put on the stamp's profile shapes the slope.
// Saved, the job opens with those settings and the job list's Quick Print
// sends the same file.
TEST(EditPrintRoad, AStampChosenOnTheAdvancedTabIsEngravedWithItsShoulderAndFence)
{
    ASSERT_EDIT_ROAD_READY();
    JobOnTheAdvancedTab opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("stamp")));
    const DrawnJob &job = opened.job;
    JobManagerOperator &op = opened.op;
    OpenedEditor &editor = opened.editor;
    const int jobId = opened.jobId;
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("engraveTypeRow"), QStringLiteral("Stamp")));
    QQuickItem *shoulderRow = visibleRow(editor, QStringLiteral("stampShoulderRow"));
    ASSERT_TRUE(shoulderRow) << "no stamp settings shown";
    const double shoulder = shoulderRow->property("text").toString().toDouble();
    ASSERT_GT(shoulder, 0);
    op.shot(QStringLiteral("stamp-chosen"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint first;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray fenced = first.take(job.stored.name, QStringLiteral("stamp-outside-vector"));
    ASSERT_FALSE(fenced.isEmpty()) << "nothing was printed";
    // The frame's path is the fence: the ground ends at its centre line.
    const double r = PrintFileDecoder::decode(fenced).resolution;
    const QRect outline(QPoint(qRound(job.frame.left() / 72.0 * r), qRound(job.frame.top() / 72.0 * r)),
                        QPoint(qRound(job.frame.right() / 72.0 * r), qRound(job.frame.bottom() / 72.0 * r)));
    ASSERT_NO_FATAL_FAILURE(expectStamp(fenced, job, 0, shoulder, outline));
    EXPECT_TRUE(PrintFileDecoder::decode(fenced).strokes.empty()) << "the fence is cut";

    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("stampShoulderRow"), QStringLiteral("0.05")));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("stampWideningRow"), QStringLiteral("0.02")));
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("stampFenceRow"), QStringLiteral("Bounding Area")));
    op.shot(QStringLiteral("stamp-typed"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint second;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray bounded = second.take(job.stored.name, QStringLiteral("stamp-bounding-area"));
    ASSERT_FALSE(bounded.isEmpty()) << "nothing was printed";
    // The drawing's bounds take in the frame's stroke, a hairline.
    ASSERT_NO_FATAL_FAILURE(expectStamp(bounded, job, 0.02, 0.05, outline.adjusted(-3, -3, 3, 3)));
    const Printed p = printed(bounded);
    expectSameBox("cut", p.cut, job.frame, 0.5);

    // A point put on the profile by a double-click below the middle of its
    // line: the slope keeps near the ground's level for longer and falls
    // steeply nearer the square.
    ASSERT_TRUE(showEditTab(op, editor, 2));
    QQuickItem *control = visibleRow(editor, QStringLiteral("stampControl"));
    ASSERT_TRUE(control);
    QTest::mouseDClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                       control->mapToScene(QPointF(control->width() * 0.5, control->height() * 0.8)).toPoint());
    const QRegularExpressionMatch point = QRegularExpression(QStringLiteral("<element x=\"([0-9.]+)\" y=\"([0-9.]+)\"/>"))
                                              .match(stampProfileOf(control));
    ASSERT_TRUE(point.hasMatch()) << "no point on the profile: " << stampProfileOf(control).toStdString();
    const QPointF profile(point.captured(1).toDouble(), point.captured(2).toDouble());
    ASSERT_GT(profile.y() - profile.x(), 0.15) << "the point is on the straight line";
    op.shot(QStringLiteral("stamp-profile"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint third;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray profiled = third.take(job.stored.name, QStringLiteral("stamp-profile"));
    ASSERT_FALSE(profiled.isEmpty()) << "nothing was printed";
    ASSERT_NO_FATAL_FAILURE(expectStamp(profiled, job, 0.02, 0.05, outline.adjusted(-3, -3, 3, 3)));
    {
        // Across the shoulder left of the square, at the point's distance
        // from the square's edge the level is the point's share of the
        // ground's.
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(profiled);
        GreyRaster g;
        for (const PrintFileDecoder::RasterRow &row : d.rows)
            g.rows[row.y] = &row;
        const double r = d.resolution;
        const int y = qRound(job.square.center().y() / 72.0 * r);
        const int edge = qRound((job.square.left() / 72.0 - 0.02) * r);
        const int full = g.level(outline.left() + 20, y);
        const int at = edge - qRound(profile.x() * 0.05 * r);
        EXPECT_NEAR(g.level(at, y), full * profile.y(), full * 0.05)
            << "at " << profile.x() << " of the shoulder from the square (the straight line gives " << full * profile.x() << ")";
    }
    ASSERT_TRUE(saveAndClose(op));

    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 2));
    for (const auto &[row, property, shown] :
         {std::tuple{"engraveTypeRow", "currentText", "Stamp"}, std::tuple{"stampFenceRow", "currentText", "Bounding Area"},
          std::tuple{"stampShoulderRow", "text", "0.05"}, std::tuple{"stampWideningRow", "text", "0.02"}}) {
        QQuickItem *item = visibleRow(editor, QLatin1String(row));
        ASSERT_TRUE(item) << row;
        EXPECT_EQ(item->property(property).toString().toStdString(), shown) << row;
    }
    QQuickItem *shownControl = visibleRow(editor, QStringLiteral("stampControl"));
    ASSERT_TRUE(shownControl);
    EXPECT_TRUE(stampProfileOf(shownControl).contains(point.captured(0))) << stampProfileOf(shownControl).toStdString();
    op.shot(QStringLiteral("stamp-opened-again"));
    op.d.closeAll();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), jobId, &quickPrint));
    NextPrint fromList;
    op.d.click(RoadShared::standingStill(quickPrint));
    const QByteArray listed = fromList.take(job.stored.name, QStringLiteral("stamp-from-list"));
    EXPECT_TRUE(listed == profiled) << "the job list's print differs from the dialog's";
}

// The on/off row of that name on the Advanced tab clicked from the other
// state to `on`.
::testing::AssertionResult switched(JobManagerOperator &op, const OpenedEditor &editor, const QString &name, bool on)
{
    QQuickItem *row = visibleRow(editor, name);
    if (!row)
        return ::testing::AssertionFailure() << "no " << name.toStdString();
    if (row->property("checked").toBool() == on)
        return ::testing::AssertionFailure() << name.toStdString() << " is " << (on ? "on" : "off") << " already";
    QQuickItem *toggle = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!toggle && child->inherits("QQuickMouseArea") && child->isVisible())
                toggle = child;
            search(child);
        }
    };
    search(row);
    if (!toggle)
        return ::testing::AssertionFailure() << name.toStdString() << " has nothing to click";
    op.d.click(toggle);
    if (!QTest::qWaitFor([&] { return row->property("checked").toBool() == on; }, 5000))
        return ::testing::AssertionFailure() << name.toStdString() << " did not switch";
    return ::testing::AssertionSuccess();
}

// The rotary attachment switched on on the Advanced tab, "3-Jaw Chuck"
// chosen and a diameter typed: the machine is told the chuck and the
// diameter (thousandths of an inch). A diameter above the machine's
// largest is sent as the largest, and the operator is told so. A diameter
// so small that the chuck limits the cut's speed: the Processes tab shows
// that limit, and the machine cuts at it.
TEST(EditPrintRoad, ARotaryChuckAndDiameterChosenOnTheAdvancedTabAreWhatTheMachineGets)
{
    ASSERT_EDIT_ROAD_READY();
    const double largest = Machines::maxRotaryDiameter(Machine::SORVEK_32_R7);
    ASSERT_GT(largest, 3.0) << "the machine takes no chuck";
    JobOnTheAdvancedTab opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("rotary")));
    const DrawnJob &job = opened.job;
    JobManagerOperator &op = opened.op;
    OpenedEditor &editor = opened.editor;
    ASSERT_TRUE(switched(op, editor, QStringLiteral("rotaryRow"), true));
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("rotaryTypeRow"), QStringLiteral("3-Jaw Chuck")));
    for (const double diameter : {3.0, largest + 2}) {
        SCOPED_TRACE(diameter);
        ASSERT_TRUE(showEditTab(op, editor, 2));
        ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("rotaryDiameterRow"), QString::number(diameter)));
        op.shot(QStringLiteral("rotary-%1").arg(diameter));
        ASSERT_TRUE(showEditTab(op, editor, 0));
        const int logged = RoadShared::dashboardOutput().size();
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("rotary-%1").arg(diameter));
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, QPointF()));
        EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9]+)T")), QList<double>{2.0}) << "the chuck";
        EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9]+)U")),
                  QList<double>{std::round(std::min(diameter, largest) * 1000)})
            << "the diameter";
        const bool told = RoadShared::dashboardOutput().mid(logged).contains("The input diameter is greater");
        EXPECT_EQ(told, diameter > largest) << "the operator told of a reduced diameter";
    }
    // A thin rod in the chuck: the cut's speed row on the Processes tab ends
    // at the chuck's limit and says why, and the machine cuts at that limit;
    // the cut's own speed stays as it is stored.
    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(typeIntoRow(op, editor, QStringLiteral("rotaryDiameterRow"), QStringLiteral("0.1")));
    ASSERT_TRUE(showEditTab(op, editor, 1));
    ASSERT_EQ(processValue(editor, 1, QStringLiteral("processType")), QStringLiteral("2"));
    const QString stored = processValue(editor, 1, QStringLiteral("vectorSpeed"));
    QQuickItem *page = findItem(editor.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = page ? findItem(page, QStringLiteral("processList")) : nullptr;
    ASSERT_TRUE(list);
    QQuickItem *cutRow = nullptr;
    ASSERT_EVENTUALLY((cutRow = findItem(list, QStringLiteral("processListRow1"))) && cutRow->isVisible(), 5000);
    if (list->property("currentIndex").toInt() != 1)
        op.d.click(RoadShared::standingStill(cutRow));
    QQuickItem *speed = nullptr;
    ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == 1 && (speed = processValueSlider(editor, QStringLiteral("Speed")))
                          && speed->isVisible(),
                      5000);
    const double limit = speed->property("maximumValue").toDouble();
    EXPECT_GE(limit, 1.0);
    ASSERT_LT(limit, stored.toDouble()) << "the cut's speed row shows no limit of the chuck";
    QQuickItem *speedRow = speed;
    while (speedRow && !speedRow->property("errorToolTopMessage").isValid())
        speedRow = speedRow->parentItem();
    ASSERT_TRUE(speedRow);
    EXPECT_EQ(speedRow->property("value").toDouble(), limit) << "the row shows another speed than the machine's";
    EXPECT_TRUE(speedRow->property("errorToolTopMessage").toString().contains(QStringLiteral("rotary's maximum speed")))
        << speedRow->property("errorToolTopMessage").toString().toStdString();
    op.shot(QStringLiteral("rotary-thin-rod-cut-speed"));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("rotary-thin-rod"));
    const QList<double> speeds = valuesIn(file, QStringLiteral("ZS([0-9.]+);"));
    ASSERT_FALSE(speeds.isEmpty()) << "no pen speed";
    for (double v : speeds)
        EXPECT_EQ(v, limit) << "the machine's cut speed is not the limit the speed row shows";
    EXPECT_EQ(processValue(editor, 1, QStringLiteral("vectorSpeed")), stored);
    op.d.closeAll();
}

// "3D" chosen as the engrave type on the Advanced tab: the machine gets rows
// of one level a dot, deeper where the drawing is darker. Four squares in the
// frame, black and three greys: each is engraved at one level, the black one
// at the deepest and each grey at its share of it; nothing around them. Saved,
// the job opens with "3D", and the job list's Quick Print sends the same file;
// "Standard" chosen again engraves single dots.
TEST(EditPrintRoad, ThreeDChosenOnTheAdvancedTabEngravesEachGreyAtItsOwnDepth)
{
    ASSERT_EDIT_ROAD_READY();
    // Half-inch squares, two by two, in the road's frame.
    struct Grey {
        double grey;
        QPointF corner;
    };
    const Grey greys[] = {{0.0, {90, 630}}, {0.25, {135, 630}}, {0.5, {90, 576}}, {0.75, {135, 576}}};
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Depths\n%%BoundingBox: 0 0 612 792\n"
                    "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n";
    for (const Grey &g : greys)
        ps += QByteArray::number(g.grey) + " setgray newpath " + QByteArray::number(g.corner.x()) + ' '
              + QByteArray::number(g.corner.y()) + " moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n";
    ps += "0 setgray 0.5 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 rlineto closepath "
          "stroke\nshowpage\n%%EOF\n";
    JobOnTheAdvancedTab opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("depths"), ps));
    const DrawnJob &job = opened.job;
    JobManagerOperator &op = opened.op;
    OpenedEditor &editor = opened.editor;
    ASSERT_EQ(job.filled.size(), 4) << job.stored.drawing.toStdString();
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("engraveTypeRow"), QStringLiteral("3D")));
    op.shot(QStringLiteral("3d-chosen"));
    const QByteArray file = opened.quickPrint(QStringLiteral("3d"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    ASSERT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(d.resolution, 0);
    ASSERT_FALSE(d.rows.empty()) << "nothing engraved";
    GreyRaster g;
    for (const PrintFileDecoder::RasterRow &row : d.rows) {
        ASSERT_TRUE(row.grey) << "a row of single dots at " << row.y;
        g.rows[row.y] = &row;
    }
    const double r = d.resolution;
    // In the machine's dots; PostScript's y counts up from the page's foot.
    const auto dots = [&](double x, double y) { return QPoint(qRound(x / 72.0 * r), qRound((792.0 - y) / 72.0 * r)); };
    const auto levelsIn = [&](const Grey &grey) {
        std::set<int> levels;
        const QPoint topLeft = dots(grey.corner.x() + 3, grey.corner.y() + 33),
                     bottomRight = dots(grey.corner.x() + 33, grey.corner.y() + 3);
        for (int y = topLeft.y(); y <= bottomRight.y(); y += 7)
            for (int x = topLeft.x(); x <= bottomRight.x(); x += 7)
                levels.insert(g.level(x, y));
        return levels;
    };
    const std::set<int> deepest = levelsIn(greys[0]);
    ASSERT_EQ(deepest.size(), 1u) << "the black square is engraved at " << deepest.size() << " levels";
    const int full = *deepest.begin();
    ASSERT_GT(full, 100);
    for (const Grey &grey : greys) {
        const std::set<int> levels = levelsIn(grey);
        ASSERT_FALSE(levels.empty());
        EXPECT_LE(*levels.rbegin() - *levels.begin(), 1) << "grey " << grey.grey << " is not engraved evenly";
        EXPECT_NEAR(*levels.begin(), full * (1.0 - grey.grey), 3.0) << "grey " << grey.grey;
    }
    // Between the squares and in the frame around them nothing.
    for (const QPointF &p : {QPointF(130, 620), QPointF(100, 700), QPointF(200, 600), QPointF(80, 520)})
        EXPECT_EQ(g.level(dots(p.x(), p.y()).x(), dots(p.x(), p.y()).y()), 0) << "engraved at " << p.x() << ", " << p.y();
    EXPECT_EQ(printed(file).strokes, 1u) << "the frame is not cut once";
    ASSERT_TRUE(saveAndClose(op));

    ASSERT_TRUE(openTheEditor(op, opened.jobId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 2));
    QQuickItem *type = visibleRow(editor, QStringLiteral("engraveTypeRow"));
    ASSERT_TRUE(type);
    EXPECT_EQ(type->property("currentText").toString().toStdString(), "3D");
    op.d.closeAll();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), opened.jobId, &quickPrint));
    NextPrint fromList;
    op.d.click(RoadShared::standingStill(quickPrint));
    EXPECT_TRUE(fromList.take(job.stored.name, QStringLiteral("3d-from-list")) == file)
        << "the job list's print differs from the dialog's";

    ASSERT_TRUE(openTheEditor(op, opened.jobId, editor));
    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("engraveTypeRow"), QStringLiteral("Standard")));
    const QByteArray dotted = opened.quickPrint(QStringLiteral("3d-back-to-standard"));
    const PrintFileDecoder::Decoded back = PrintFileDecoder::decode(dotted);
    ASSERT_FALSE(back.rows.empty()) << "nothing engraved";
    EXPECT_TRUE(std::none_of(back.rows.begin(), back.rows.end(), [](const PrintFileDecoder::RasterRow &row) { return row.grey; }))
        << "\"Standard\" still engraves levels";
    op.d.closeAll();
}

// The vector grid and the speed and power compensation switched on the
// Advanced tab (the grid and the speed compensation on, the power
// compensation off) are what the machine is told; saved, the job keeps
// them and the job list's Quick Print tells the machine the same.
TEST(EditPrintRoad, TheGridAndCompensationSwitchedOnTheAdvancedTabAreWhatTheMachineGets)
{
    ASSERT_EDIT_ROAD_READY();
    JobOnTheAdvancedTab opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("compensated")));
    const DrawnJob &job = opened.job;
    JobManagerOperator &op = opened.op;
    OpenedEditor &editor = opened.editor;
    const auto told = [](const QByteArray &file) {
        return std::vector<QList<double>>{valuesIn(file, QStringLiteral("\\x1b&y([0-9]+)V")),
                                          valuesIn(file, QStringLiteral("XS([0-9]+);")),
                                          valuesIn(file, QStringLiteral("XP([0-9]+);"))};
    };
    const std::vector<QList<double>> switchedOn{{1}, {1}, {0}};
    const QByteArray unswitched = opened.quickPrint(QStringLiteral("compensation-as-stored"));
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(unswitched, job, QPointF()));
    EXPECT_EQ(told(unswitched), (std::vector<QList<double>>{{0}, {0}, {1}})) << "the machine's defaults";
    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(switched(op, editor, QStringLiteral("vectorGridRow"), true));
    ASSERT_TRUE(switched(op, editor, QStringLiteral("speedCompRow"), true));
    ASSERT_TRUE(switched(op, editor, QStringLiteral("powerCompRow"), false));
    op.shot(QStringLiteral("compensation-switched"));
    const QByteArray file = opened.quickPrint(QStringLiteral("compensation-switched"));
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(file, job, QPointF()));
    EXPECT_EQ(told(file), switchedOn);
    ASSERT_TRUE(saveAndClose(op));
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, ListManager::inst()->jobsModel(), opened.jobId, &quickPrint));
    NextPrint fromList;
    op.d.click(RoadShared::standingStill(quickPrint));
    EXPECT_EQ(told(fromList.take(job.stored.name, QStringLiteral("compensation-from-list"))), switchedOn);
}

// The frame turned by its angle field on its own, then flipped with Flip
// Horizontally together with the square (the two selected, or grouped
// first and ungrouped after the flip): chosen alone again by a click on its
// edge, the editor's frame lies on its mirrored outline, and 0 typed into
// the angle field stands it upright. The machine cuts the frame upright
// where the flip left its middle and engraves the square mirrored with it
// (worked out from the drawing, the typed angle and the flip).
TEST(EditPrintRoad, AFrameTurnedOnItsOwnAndFlippedWithTheSquareIsStraightenedByItsAngleField)
{
    ASSERT_EDIT_ROAD_READY();
    for (const bool grouped : {false, true}) {
        const QString name = grouped ? QStringLiteral("turned-grouped-flipped") : QStringLiteral("turned-flipped");
        SCOPED_TRACE(name.toStdString());
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        ASSERT_TRUE(fitToContent(op, editor));
        ASSERT_TRUE(ungroupAll(op, editor));
        QMetaObject::invokeMethod(editor.display, "deselectAllItems");
        // The frame alone, chosen by a click on the middle of its bottom
        // edge (points), wherever the edits took that.
        const auto chooseTheFrame = [&](const QPointF &onItsEdge) {
            QMetaObject::invokeMethod(editor.display, "deselectAllItems");
            QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                              windowPointOf(editor, onItsEdge / 72.0).toPoint());
            return QTest::qWaitFor(
                [&] { return editor.info->property("hasSelectedItems").toBool() && !editor.info->property("canGroup").toBool(); },
                5000);
        };
        const QPointF centre = job.frame.center();
        ASSERT_TRUE(chooseTheFrame(QPointF(centre.x(), job.frame.bottom())));
        ASSERT_TRUE(sameRect(shownSelection(editor), QRectF(job.frame.topLeft() / 72.0, job.frame.bottomRight() / 72.0), 0.03))
            << "the click chose " << inches(shownSelection(editor));
        ASSERT_TRUE(turnByTheAngleField(op, editor, 30));
        const double turned = editor.info->property("selectionAngle").toDouble() * 180.0 / M_PI;
        const auto about = [](const QPointF &c, const QTransform &t) {
            return QTransform::fromTranslate(-c.x(), -c.y()) * t * QTransform::fromTranslate(c.x(), c.y());
        };
        const QPolygonF turnedFrame = about(centre, QTransform().rotate(turned)).map(QPolygonF(job.frame));

        ASSERT_TRUE(selectEverything(op, editor));
        ASSERT_TRUE(editor.info->property("canGroup").toBool()) << "Ctrl+A did not choose both parts";
        if (grouped) {
            displayKey(op, editor, Qt::Key_G, Qt::ControlModifier);
            ASSERT_EVENTUALLY(editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+G made no group";
        }
        QQuickItem *flip = findItem(editor.tools, QStringLiteral("flipHorizontalButton"));
        ASSERT_TRUE(flip && flip->isVisible());
        const int steps = UndoRedoManager::inst().index();
        op.d.click(flip);
        ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == steps + 1, 5000) << "the flip made no step";
        if (grouped) {
            displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
            ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+U did not ungroup";
        }
        // Mirrored about the middle of both parts' box.
        const double mirrorX = turnedFrame.boundingRect().united(job.square).center().x();
        const QTransform mirror = about(QPointF(mirrorX, 0), QTransform::fromScale(-1, 1));
        const QPolygonF flippedFrame = mirror.map(turnedFrame);
        const QPointF flippedCentre = mirror.map(centre);
        const QPointF bottomMiddle = mirror.map(about(centre, QTransform().rotate(turned)).map(QPointF(centre.x(), job.frame.bottom())));
        ASSERT_TRUE(chooseTheFrame(bottomMiddle)) << "no click on the flipped frame's edge chose it alone";
        // The frame the editor draws about it: its box turned by its angle.
        const QRectF box = shownSelection(editor);
        const QRectF boxPoints(box.topLeft() * 72.0, box.bottomRight() * 72.0);
        const QPolygonF outline =
            about(boxPoints.center(), QTransform().rotate(editor.info->property("selectionAngle").toDouble() * 180.0 / M_PI))
                .map(QPolygonF(boxPoints));
        double off = 0;
        for (const QPointF &corner : flippedFrame) {
            double nearest = 1e300;
            for (const QPointF &p : outline)
                nearest = std::min(nearest, std::hypot(p.x() - corner.x(), p.y() - corner.y()));
            off = std::max(off, nearest);
        }
        EXPECT_LT(off, 1.0) << "the editor frames the flipped frame " << inches(box) << " turned by "
                            << editor.info->property("selectionAngle").toDouble() * 180.0 / M_PI << " degrees";
        op.shot(name + QStringLiteral("-chosen"));

        ASSERT_TRUE(typeIntoTool(op, editor.tools, "angleField", 0));
        ASSERT_EVENTUALLY(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), M_PI)) < 0.01, 10000);
        const QRectF upright = job.frame.translated(flippedCentre - centre);
        // What the machine gets is checked also when the editor stands it
        // otherwise.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return sameRect(shownSelection(editor), QRectF(upright.topLeft() / 72.0, upright.bottomRight() / 72.0), 0.03); },
            5000))
            << "the editor shows " << inches(shownSelection(editor)) << " upright";
        op.shot(name + QStringLiteral("-straightened"));
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, name);
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u);
        expectSameBox("cut", p.cut, upright, 0.5);
        ASSERT_GT(p.dots, 0);
        EXPECT_EQ(p.dots, p.boxDots) << "the square is not engraved upright";
        expectSameBox("engraved", p.engraved, mirror.mapRect(job.square), 1.5);
        expectSameBox("stored frame", drawingBounds(savedDrawing(jobId), job.stroked), upright, 1.0);
        op.d.closeAll();
    }
}

namespace {

// The boxes (points) of the filled paths in the order they are stacked,
// bottom first: of a saved drawing, and of the drawing the editor holds.
std::vector<QRectF> stackedFills(const QByteArray &svg)
{
    QStringList filled, stroked;
    pathIds(svg, &filled, &stroked);
    std::vector<QRectF> boxes;
    for (const QString &id : filled)
        boxes.push_back(drawingBounds(svg, {id}));
    return boxes;
}

std::vector<QRectF> stackedFills(const OpenedEditor &e)
{
    std::vector<QRectF> boxes;
    auto *info = qobject_cast<GraphicsDisplayInfo *>(e.info);
    SNode *page = info && info->svgDoc() ? info->svgDoc()->page(-1) : nullptr;
    std::function<void(SNode *)> walk = [&](SNode *node) {
        for (SNode *child : node->childList()) {
            if (child->isDeleted())
                continue;
            if (child->getType() == SNode::TypeGroup) {
                walk(child);
            } else if (const Style &style = child->getStyle(); child->getType() == SNode::TypePath
                       && style[Style::Fill] != QLatin1String("none")
                       && (style[Style::FillOpacity].isEmpty() || style[Style::FillOpacity].toDouble() > 0)) {
                const QRectF r = SvgDoc::childrenBoundingRect({child}, 0);
                boxes.emplace_back(r.topLeft() / e.perInch * 72.0, r.bottomRight() / e.perInch * 72.0);
            }
        }
    };
    if (page)
        walk(page);
    return boxes;
}

} // namespace

// The square with a light grey square on it (and the frame) ungrouped,
// everything duplicated with Ctrl+D and the copies moved away by the X
// field: the editor stacks the copies as their originals, the saved drawing
// too, and the machine engraves the copied squares as the originals, the
// grey one over the black (the same dots, moved).
TEST(EditPrintRoad, CopiesOfStackedPartsAreStackedAndEngravedAsTheirOriginals)
{
    ASSERT_EDIT_ROAD_READY();
    QByteArray ps = drawingOnLetter();
    ps.replace("0.5 setlinewidth", "0.8 setgray newpath 108 648 moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n"
                                   "0 setgray 0.5 setlinewidth");
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("stacked.ps"), QStringLiteral("stacked"), job, ps));
    ASSERT_EQ(job.filled.size(), 2) << job.stored.drawing.toStdString();
    const int jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled, job.stroked);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(job.machineId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(ungroupAll(op, editor));
    const std::vector<QRectF> originals = stackedFills(editor);
    ASSERT_EQ(originals.size(), 2u);
    ASSERT_GT(originals[0].width(), originals[1].width()) << "the grey square is not over the black one";
    const QRectF before = shownSelection(editor);
    displayKey(op, editor, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EVENTUALLY(stackedFills(editor).size() == 4u, 5000) << "Ctrl+D made no copies";
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 6.0));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).center().x() - 6.0) < 0.02, 10000) << inches(shownSelection(editor));
    const QPointF shift((6.0 - before.center().x()) * 72.0, 0);
    const std::vector<QRectF> expected{originals[0], originals[1], originals[0].translated(shift), originals[1].translated(shift)};
    const std::vector<QRectF> shown = stackedFills(editor);
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(sameRect(shown[i], expected[i], 1.0)) << "the editor stacks as " << i << ": " << inches(QRectF(shown[i].topLeft() / 72, shown[i].bottomRight() / 72));
    op.shot(QStringLiteral("stacked-copies"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("stacked-copies"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const std::vector<QRectF> saved = stackedFills(savedDrawing(jobId));
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_TRUE(sameRect(saved[i], expected[i], 1.0)) << "saved as " << i << ": " << inches(QRectF(saved[i].topLeft() / 72, saved[i].bottomRight() / 72));
    // The dots on each side of the page's middle: the copies' as the
    // originals', fewer than the whole square has.
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(decoded.resolution, 0);
    const int middle = int(4.25 * decoded.resolution);
    std::vector<PrintFileDecoder::RasterRow> left, right;
    for (const PrintFileDecoder::RasterRow &row : decoded.rows) {
        PrintFileDecoder::RasterRow l = row, r = row;
        l.bits.fill(0);
        r.bits.fill(0);
        for (int i = 0; i < row.bits.size() * (row.grey ? 1 : 8); ++i) {
            const bool set = row.grey ? quint8(row.bits[i]) > 0 : (quint8(row.bits[i / 8]) >> (7 - i % 8)) & 1;
            if (!set)
                continue;
            PrintFileDecoder::RasterRow &side = row.x + i < middle ? l : r;
            if (row.grey)
                side.bits[i] = row.bits[i];
            else
                side.bits[i / 8] = char(quint8(side.bits[i / 8]) | (0x80 >> (i % 8)));
        }
        left.push_back(l);
        right.push_back(r);
    }
    const PrintFileDecoder::Ink original = PrintFileDecoder::rasterInk(left), copy = PrintFileDecoder::rasterInk(right);
    ASSERT_GT(original.dots, 0);
    const double dot = 72.0 / decoded.resolution;
    const double whole = originals[0].width() / dot * originals[0].height() / dot;
    EXPECT_LT(double(original.dots), 0.95 * whole) << "the grey square is not over the black one";
    EXPECT_NEAR(double(copy.dots), double(original.dots), 0.01 * double(original.dots)) << "the copies engrave otherwise";
    EXPECT_NEAR((copy.box.left() - original.box.left()) * dot, shift.x(), 1.5);
    EXPECT_EQ(copy.box.size(), original.box.size());
    op.d.closeAll();
}

// A job of two pages: everything on the second page (shown by its tab)
// nudged with the arrow keys, the first page shown, the nudge undone there
// with Ctrl+Z, Delete pressed (nothing of the first page is chosen) and the
// nudge redone with Ctrl+Y. Quick Print sends both pages whole: the first
// as it came, the second with its square and frame where the keys put them.
TEST(EditPrintRoad, AnEditOnTheSecondPageUndoneAndRedoneFromTheFirstIsPrintedWithItsPage)
{
    ASSERT_EDIT_ROAD_READY();
    const QByteArray twoPages = "%!PS-Adobe-3.0\n%%Title: Two pages undone\n%%BoundingBox: 0 0 612 792\n"
                                "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 2\n%%EndComments\n"
                                "%%Page: 1 1\n"
                                "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                "0.5 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                                "rlineto closepath stroke\nshowpage\n"
                                "%%Page: 2 2\n"
                                "newpath 306 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                "0.5 setlinewidth newpath 288 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                                "rlineto closepath stroke\nshowpage\n%%EOF\n";
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("undone-pages.ps"), twoPages, QStringLiteral("undone pages"));
    ASSERT_GT(stored.id, 0);
    struct Page {
        QStringList filled, stroked;
        QRectF square, frame;
    } pages[2];
    QString engraved, cut;
    for (int i = 0; i < 2; ++i) {
        pathIds(stored.drawing, &pages[i].filled, &pages[i].stroked, i);
        ASSERT_EQ(pages[i].filled.size(), 1) << stored.drawing.toStdString();
        ASSERT_EQ(pages[i].stroked.size(), 1) << stored.drawing.toStdString();
        pages[i].square = drawingBounds(stored.drawing, pages[i].filled);
        pages[i].frame = drawingBounds(stored.drawing, pages[i].stroked);
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(pages[i].filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(pages[i].stroked));
    }
    const int jobId = addLibraryJob(
        stored, stored.drawing,
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>%1"
                       "</objects></process><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                       "<objects>%2</objects></process></list>")
            .arg(engraved, cut));
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF before = shownSelection(editor);
    const double perInch = pixelsPerInch(editor);
    ASSERT_GT(perInch, 1.0);
    for (int i = 0; i < 10; ++i)
        displayKey(op, editor, Qt::Key_Right);
    const QPointF shift(10 * 72.0 / perInch, 0);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), before.translated(shift / 72.0), 0.01), 5000) << inches(shownSelection(editor));
    const int nudged = UndoRedoManager::inst().index();
    ASSERT_TRUE(showPageByItsTab(op, editor, 0));
    displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == nudged - 1, 5000) << "Ctrl+Z undid nothing";
    EXPECT_FALSE(editor.info->property("hasSelectedItems").toBool()) << "the second page's items are chosen on the first";
    displayKey(op, editor, Qt::Key_Delete);
    displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == nudged, 5000) << "Ctrl+Y redid nothing";
    op.shot(QStringLiteral("undone-pages"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(stored.name, next.sent, next.logged, 2);
    ASSERT_EQ(files.size(), 2u) << "the two pages";
    const QPointF moved[2] = {QPointF(), shift};
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "first page" : "second page");
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/undone-pages-%1.prn").arg(i + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(files[i]);
        const Printed p = printed(files[i]);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u) << "the frame is not cut";
        expectSameBox("cut", p.cut, pages[i].frame.translated(moved[i]), 0.5);
        ASSERT_GT(p.dots, 0) << "the square is not engraved";
        expectSameBox("engraved", p.engraved, pages[i].square.translated(moved[i]), 1.5);
    }
    op.d.closeAll();
}

// A part copied with Ctrl+C from a job whose drawing counts 96 units to the
// inch (a square moved by its transform to 4 inches across and 5 down, an
// inch by half an inch) and pasted in place with Ctrl+Shift+V into a job of
// 72 units to the inch: Quick Print sends the square where it stood in
// inches and at its size, beside the job's own frame and square.
TEST(EditPrintRoad, APartCopiedFromAJobOfOtherUnitsIsPrintedWhereItStoodInInches)
{
    ASSERT_EDIT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("otherunits.ps"), QStringLiteral("other units"), job, &jobId));
    const QByteArray otherUnits =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8.5in\" height=\"11in\" viewBox=\"0 0 816 1056\">\n"
        "<defs><clipPath id=\"sheet\"><rect x=\"0\" y=\"0\" width=\"816\" height=\"1056\"/></clipPath></defs>\n"
        "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#sheet)\">\n"
        "<path id=\"far\" d=\"M 0 0 L 96 0 L 96 48 L 0 48 Z\" fill=\"#000000\" transform=\"translate(384 480)\"/>\n"
        "</page></pageSet></svg>\n";
    StoredJob source = job.stored;
    source.name = QStringLiteral("ninety-six to the inch");
    const int sourceId = addLibraryJob(source, otherUnits, QStringList{QStringLiteral("far")}, QStringList());
    ASSERT_GT(sourceId, 0);

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, sourceId, editor));
    ASSERT_NEAR(editor.perInch, 96.0, 1e-6);
    ASSERT_TRUE(selectEverything(op, editor));
    UndoRedoManager::inst().setClipboardContents(QByteArray());
    displayKey(op, editor, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().clipboardContents().isEmpty(), 5000) << "Ctrl+C copied nothing";
    op.d.closeAll();

    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_NEAR(editor.perInch, 72.0, 1e-6);
    op.d.click(editor.display);
    displayKey(op, editor, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "Ctrl+Shift+V pasted nothing";
    const QRectF pasted(4.0 * 72, 5.0 * 72, 72, 36);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(pasted.topLeft() / 72, pasted.bottomRight() / 72), 0.02), 5000)
        << "the pasted square is shown at " << inches(shownSelection(editor));
    op.shot(QStringLiteral("pasted-from-other-units"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const QByteArray file = next.take(job.stored.name, QStringLiteral("pasted-from-other-units"));
    ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    // Engraved or cut, by the process pasted parts go to: everything the
    // machine does lies in the frame and the pasted square.
    const QRectF all = p.engraved.isNull() ? p.cut : (p.cut.isNull() ? p.engraved : p.engraved.united(p.cut));
    expectSameBox("printed", all, job.frame.united(pasted), 1.5);
    op.d.closeAll();
}

// A square printed in through a clip that lets its left half through (as
// a document printed from an application clips its pictures and shapes),
// inside a frame: every group the drawing came in ungrouped with Ctrl+U,
// Quick Print engraves the left half of the square alone, as before.
TEST(EditPrintRoad, AClippedPartUngroupedIsStillPrintedAsFarAsItsClip)
{
    ASSERT_EDIT_ROAD_READY();
    const QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Clipped square\n%%BoundingBox: 0 0 612 792\n"
                          "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n"
                          "%%Page: 1 1\n"
                          "gsave newpath 90 630 moveto 36 0 rlineto 0 72 rlineto -36 0 rlineto closepath clip\n"
                          "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill grestore\n"
                          "0.5 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                          "rlineto closepath stroke\nshowpage\n%%EOF\n";
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("clipped.ps"), QStringLiteral("clipped"), job, ps));
    ASSERT_TRUE(job.stored.drawing.contains("clip-path")) << "the drawing came in without a clip: "
                                                          << job.stored.drawing.toStdString();
    const int jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled, job.stroked);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(job.machineId));
    // The left half of the square, in points from the page's top left.
    const QRectF half(90, 792 - 702, 36, 72);

    JobManagerOperator op;
    OpenedEditor editor;
    struct Run {
        const char *what;
        bool ungroup;
    };
    for (const Run run : {Run{"as it came", false}, Run{"ungrouped", true}}) {
        SCOPED_TRACE(run.what);
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        if (run.ungroup)
            ASSERT_TRUE(ungroupAll(op, editor));
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const QByteArray file = next.take(job.stored.name, QStringLiteral("clipped-") + QLatin1String(run.what));
        ASSERT_FALSE(file.isEmpty()) << "nothing was printed";
        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(p.dots, 0);
        expectSameBox("engraved", p.engraved, half, 1.5);
        op.d.closeAll();
    }
}
