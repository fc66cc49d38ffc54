// Edits on the later pages of a job of several pages, made in the job edit
// dialog as the operator makes them (page tabs, keys, the tools panel, the
// process list), saved, closed and opened again, then printed: what the
// machine gets, decoded page by page from the print files, is what the
// edits made of each page, worked out here from the drawing as it came in
// and the edits typed; and the job stores it so (read with sqlite3). Pages
// chosen by their tabs' boxes print alone, in order, each print recorded once.
#include "lpdmachine.h"
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace RoadSteps;

namespace {

#define ASSERT_PAGES_ROAD_READY()                                                                                  \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

// Three Letter pages, each a filled square inside a stroked frame, placed
// otherwise on each page; on the second page the square stands in the
// frame's top left part, so that no turn or mirror of the page looks like
// another. `colours` gives each page's square its PostScript colour.
QByteArray threePages(const std::array<const char *, 3> &colours = {"0 0 0", "0 0 0", "0 0 0"})
{
    const char *squares[3] = {"90 630", "306 630", "90 300"};
    const char *frames[3] = {"72 504", "288 504", "72 250"};
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Three pages\n%%BoundingBox: 0 0 612 792\n"
                    "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 3\n%%EndComments\n";
    for (int i = 0; i < 3; ++i)
        ps += QStringLiteral("%%Page: %1 %1\n%2 setrgbcolor newpath %3 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto "
                             "closepath fill\n0 0 0 setrgbcolor 0.5 setlinewidth newpath %4 moveto 144 0 rlineto 0 216 "
                             "rlineto -144 0 rlineto closepath stroke\nshowpage\n")
                  .arg(i + 1)
                  .arg(QLatin1String(colours[size_t(i)]), QLatin1String(squares[i]), QLatin1String(frames[i]))
                  .toLatin1();
    return ps + "%%EOF\n";
}

struct Page {
    QStringList filled, stroked;
    QRectF square, frame; // points, from the page's top left corner
};

// The three pages printed into the suite and made a job of the library
// with an engrave process for the squares and a cut for the frames of every
// page, the machine printing through the raw queue made current.
struct ThreePageJob {
    StoredJob stored;
    int id = 0;
    Page pages[3];
    void make(const QString &name, const QByteArray &postScript = threePages());
};

void ThreePageJob::make(const QString &name, const QByteArray &postScript)
{
    stored = printPostScriptIntoTheSuite(name + QStringLiteral(".ps"), postScript, name);
    ASSERT_GT(stored.id, 0);
    QString engraved, cut;
    for (int i = 0; i < 3; ++i) {
        Page &p = pages[i];
        pathIds(stored.drawing, &p.filled, &p.stroked, i);
        ASSERT_EQ(p.filled.size(), 1) << "page " << i << ": " << stored.drawing.toStdString();
        ASSERT_EQ(p.stroked.size(), 1) << "page " << i << ": " << stored.drawing.toStdString();
        p.square = drawingBounds(stored.drawing, p.filled);
        p.frame = drawingBounds(stored.drawing, p.stroked);
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(p.filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(p.stroked));
    }
    ASSERT_NEAR(pages[1].square.left() - pages[1].frame.left(), 18.0, 1.0);
    id = addLibraryJob(stored, stored.drawing,
                       QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                                      "<objects>%1</objects></process><process processName=\"V\" processType=\"2\" "
                                      "passes=\"1\" vectorSpeed=\"50\"><objects>%2</objects></process></list>")
                           .arg(engraved, cut));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));
}

// What one page is to print: the frames cut and the squares engraved
// (points), with the engraved area's share of whole squares.
struct Expected {
    std::vector<QRectF> cuts;
    QRectF engraved; // null: nothing engraved
    double squares = 0; // how many 72 x 72 squares of dots (0: not counted)
};

// The print files of the next print of the job, one a page, kept as test
// artefacts.
std::vector<QByteArray> pagesPrinted(const NextPrint &next, const QString &name, const QString &keepAs, size_t pages)
{
    const std::vector<QByteArray> files = printOf(name, next.sent, next.logged, pages);
    for (size_t i = 0; i < files.size(); ++i) {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-%2.prn").arg(keepAs).arg(i + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(files[i]);
    }
    return files;
}

void expectPages(const std::vector<QByteArray> &files, const std::vector<Expected> &pages)
{
    ASSERT_EQ(files.size(), pages.size()) << "print files, one a page";
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        QStringList problems;
        const std::vector<QRectF> cuts = cutBoxes({files[i]}, &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(cuts.size(), pages[i].cuts.size()) << "frames cut";
        for (size_t c = 0; c < cuts.size(); ++c)
            expectSameBox("cut", cuts[c], pages[i].cuts[c], 0.5);
        const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(files[i]);
        const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(decoded.rows);
        if (pages[i].engraved.isNull()) {
            EXPECT_EQ(ink.dots, 0) << "engraved where nothing is left";
            continue;
        }
        ASSERT_GT(decoded.resolution, 0);
        ASSERT_GT(ink.dots, 0) << "nothing engraved";
        const double dot = 72.0 / decoded.resolution;
        expectSameBox("engraved", QRectF(ink.box.left() * dot, ink.box.top() * dot, ink.box.width() * dot,
                                         ink.box.height() * dot),
                      pages[i].engraved, 1.5);
        const double square = (72.0 / dot) * (72.0 / dot);
        if (pages[i].squares > 0)
            EXPECT_NEAR(double(ink.dots), pages[i].squares * square, 0.03 * pages[i].squares * square) << "engraved dots";
    }
}

// The box of a rectangle carried by a transform (points).
QRectF carriedBox(const QTransform &t, const QRectF &r)
{
    return t.mapRect(r);
}

// The box the shown selection covers on the page (inches): its rectangle
// turned by its angle about its centre.
QRectF shownBounds(const OpenedEditor &e)
{
    const QRectF r = shownSelection(e);
    const QPointF c = r.center();
    return (QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotateRadians(e.info->property("selectionAngle").toDouble())
            * QTransform::fromTranslate(c.x(), c.y()))
        .mapRect(r);
}

// The single item whose box that is (points) chosen by a click at `at`
// (points; its middle by default), nothing chosen before; true once the
// selection is that box.
::testing::AssertionResult clickToChoose(JobManagerOperator &op, const OpenedEditor &e, const QRectF &box,
                                         std::optional<QPointF> at = std::nullopt)
{
    displayKey(op, e, Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !e.info->property("hasSelectedItems").toBool(); }, 5000))
        return ::testing::AssertionFailure() << "Escape left a selection";
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                      windowPointOf(e, at.value_or(box.center()) / 72.0).toPoint());
    const QRectF inches(box.topLeft() / 72.0, box.bottomRight() / 72.0);
    if (!QTest::qWaitFor([&] { return sameRect(shownSelection(e), inches, 0.02); }, 5000))
        return ::testing::AssertionFailure() << "the click chose " << RoadSteps::inches(shownSelection(e)) << ", not "
                                             << RoadSteps::inches(inches);
    return ::testing::AssertionSuccess();
}

// The page of that index shown by its tab, fitted into the view and every
// group there ungrouped.
::testing::AssertionResult pageUngrouped(JobManagerOperator &op, const OpenedEditor &e, int page)
{
    if (!showPageByItsTab(op, e, page))
        return ::testing::AssertionFailure() << "page " << page + 1 << " is not shown";
    if (const ::testing::AssertionResult fitted = fitToContent(op, e); !fitted)
        return fitted;
    return ungroupAll(op, e);
}

// The job printed with the job list's Quick Print; its print files, one a
// page, kept under that name.
std::vector<QByteArray> printedFromTheList(JobManagerOperator &op, const ThreePageJob &job, const QString &keepAs)
{
    QQuickItem *quickPrint = nullptr;
    const ::testing::AssertionResult listed = listQuickPrintFor(op, ListManager::inst()->jobsModel(), job.id, &quickPrint);
    if (!listed) {
        ADD_FAILURE() << listed.message();
        return {};
    }
    NextPrint next;
    op.d.click(RoadShared::standingStill(quickPrint));
    return pagesPrinted(next, job.stored.name, keepAs, 3);
}

// A job of three pages made and opened in the job edit dialog, with the
// settings "close after save" and "close after print" as a test sets them
// (left as they are when not given), put back once the test ends.
struct ThreePagesOpened {
    ThreePageJob job;
    CloseAfterSave afterSave;
    CloseAfterPrint afterPrint;
    JobManagerOperator op;
    OpenedEditor editor;
    void open(const QString &name, std::optional<bool> closeAfterSave, std::optional<bool> closeAfterPrint,
              const QByteArray &postScript = threePages())
    {
        ASSERT_NO_FATAL_FAILURE(job.make(name, postScript));
        if (closeAfterSave)
            ASSERT_TRUE(afterSave.set(*closeAfterSave));
        if (closeAfterPrint)
            ASSERT_TRUE(afterPrint.set(*closeAfterPrint));
        ASSERT_TRUE(openTheEditor(op, job.id, editor));
    }
};

} // namespace

// On the second page of three: everything there ungrouped and grouped again
// with Ctrl+G, turned by 90 degrees in the angle field, mirrored with Flip
// Horizontally and nudged with the arrow keys; then saved and closed. The
// job stores the second page so and the others as they came; opened again
// the editor shows it there, and Quick Print cuts and engraves each page
// where those edits put it, worked out from the page as it came in.
TEST(EditPagesRoad, TheSecondOfThreePagesTurnedMirroredAndNudgedIsStoredAndPrintedAsEditedWhenOpenedAgain)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three turned"), true, std::nullopt));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    ASSERT_TRUE(pageUngrouped(op, editor, 1));
    displayKey(op, editor, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+G made no group";
    const Page &second = job.pages[1];
    ASSERT_TRUE(sameRect(shownSelection(editor), QRectF(second.frame.topLeft() / 72, second.frame.bottomRight() / 72), 0.02))
        << "the second page holds " << inches(shownSelection(editor));
    // The tools panel, shorter beside the page tabs, scrolled down to its
    // angle field.
    QQuickItem *down = findItem(editor.tools, QStringLiteral("toolsToBottom"));
    if (down && down->isVisible())
        op.d.click(down);
    ASSERT_TRUE(turnByTheAngleField(op, editor, 90));
    QQuickItem *flip = findItem(editor.tools, QStringLiteral("flipHorizontalButton"));
    ASSERT_TRUE(flip && flip->isVisible());
    const int turned = UndoRedoManager::inst().index();
    op.d.click(flip);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == turned + 1, 5000) << "the flip made no step";
    const double perInch = pixelsPerInch(editor);
    ASSERT_GT(perInch, 1.0);
    for (int i = 0; i < 12; ++i)
        displayKey(op, editor, Qt::Key_Right);
    for (int i = 0; i < 5; ++i)
        displayKey(op, editor, Qt::Key_Down);
    // 90 typed turns the page a quarter anticlockwise as it is shown (the
    // page's y axis points down), about the frame's centre; the mirror is
    // about that centre too; then the keys, a screen pixel each.
    const QPointF c = second.frame.center();
    const QPointF nudge = QPointF(12, 5) * (72.0 / perInch);
    const QTransform edit = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(-90) * QTransform::fromScale(-1, 1)
                            * QTransform::fromTranslate(c.x() + nudge.x(), c.y() + nudge.y());
    const QRectF square = carriedBox(edit, second.square), frame = carriedBox(edit, second.frame);
    ASSERT_NEAR(frame.width(), 216, 0.01);
    ASSERT_EVENTUALLY(sameRect(shownBounds(editor), QRectF(frame.topLeft() / 72, frame.bottomRight() / 72), 0.02), 5000)
        << "shown over " << inches(shownBounds(editor)) << ", made " << inches(QRectF(frame.topLeft() / 72, frame.bottomRight() / 72));
    op.shot(QStringLiteral("three-turned-edited"));
    ASSERT_TRUE(saveAndClose(op));

    const QByteArray saved = savedDrawing(job.id);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("stored page " + std::to_string(i + 1));
        expectSameBox("square", drawingBounds(saved, job.pages[i].filled), i == 1 ? square : job.pages[i].square, 1.0);
        expectSameBox("frame", drawingBounds(saved, job.pages[i].stroked), i == 1 ? frame : job.pages[i].frame, 1.0);
    }

    ASSERT_TRUE(openTheEditor(op, job.id, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(selectEverything(op, editor));
    EXPECT_TRUE(sameRect(shownBounds(editor), QRectF(frame.topLeft() / 72, frame.bottomRight() / 72), 0.02))
        << "opened again, the second page holds " << inches(shownBounds(editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 2));
    op.shot(QStringLiteral("three-turned-reopened"));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = pagesPrinted(next, job.stored.name, QStringLiteral("three-turned"), 3);
    ASSERT_NO_FATAL_FAILURE(expectPages(files, {{{job.pages[0].frame}, job.pages[0].square, 1},
                                                {{frame}, square, 1},
                                                {{job.pages[2].frame}, job.pages[2].square, 1}}));
    op.d.closeAll();
}

// Parts moved between pages and copied on a page, with undo past a save:
// the second page's square cut with Ctrl+X and pasted in place on the
// first with Ctrl+Shift+V; on the third the square duplicated with Ctrl+D
// and the copy moved by its X field; saved with the dialog kept open; the
// copy's move undone with Ctrl+Z while that save still runs (the save keeps
// the move) and the third page nudged down with the keys (a new step: nothing is left to redo, and Ctrl+Y changes nothing).
// Quick Print sends the first page with both squares, the second with its
// frame alone and the third nudged, its copy stacked on its square; the
// job stores that, and printed from the job list after the dialog closed
// it sends the same.
TEST(EditPagesRoad, PartsCutPastedAndDuplicatedAcrossPagesAndUndonePastASaveArePrintedPageByPage)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three moved"), false, true));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    ASSERT_TRUE(pageUngrouped(op, editor, 1));
    ASSERT_TRUE(clickToChoose(op, editor, job.pages[1].square));
    displayKey(op, editor, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().clipboardContents().isEmpty(), 5000) << "Ctrl+X copied nothing";
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(job.pages[1].frame.topLeft() / 72, job.pages[1].frame.bottomRight() / 72), 0.02), 5000)
        << "after the cut the second page holds " << inches(shownSelection(editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 0));
    op.d.click(editor.display);
    const int cut = UndoRedoManager::inst().index();
    displayKey(op, editor, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == cut + 1, 5000) << "Ctrl+Shift+V pasted nothing";
    EXPECT_TRUE(sameRect(shownSelection(editor), QRectF(job.pages[1].square.topLeft() / 72, job.pages[1].square.bottomRight() / 72), 0.02))
        << "pasted at " << inches(shownSelection(editor));

    ASSERT_TRUE(pageUngrouped(op, editor, 2));
    ASSERT_TRUE(clickToChoose(op, editor, job.pages[2].square));
    const int pasted = UndoRedoManager::inst().index();
    displayKey(op, editor, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == pasted + 1, 5000) << "Ctrl+D made no copy";
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 5.0));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).center().x() - 5.0) < 0.02, 10000) << inches(shownSelection(editor));
    const QRectF copy = job.pages[2].square.translated(5.0 * 72 - job.pages[2].square.center().x(), 0);

    // Save clicked, and the copy's move undone with Ctrl+Z at once, while
    // the save runs in the background: the save keeps what was shown when
    // it was clicked.
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    const int saved = UndoRedoManager::inst().index();
    op.d.click(save);
    displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == saved - 1, 5000) << "Ctrl+Z undid nothing";
    ASSERT_EVENTUALLY(drawingBounds(savedDrawing(job.id), job.pages[1].filled).isNull(), 10000)
        << "the cut was not saved";
    ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Save";
    {
        // Stored: the copy on the third page where it was moved to.
        QStringList filled, stroked;
        pathIds(savedDrawing(job.id), &filled, &stroked, 2);
        EXPECT_EQ(filled.size(), 2) << "squares stored on the third page";
        EXPECT_TRUE(sameRect(drawingBounds(savedDrawing(job.id), filled), job.pages[2].square.united(copy), 1.0))
            << inches(drawingBounds(savedDrawing(job.id), filled));
    }
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(job.pages[2].frame.topLeft() / 72, job.pages[2].frame.bottomRight() / 72), 0.02), 5000)
        << "the copy's move undone, the third page holds " << inches(shownSelection(editor));
    const double perInch = pixelsPerInch(editor);
    for (int i = 0; i < 8; ++i)
        displayKey(op, editor, Qt::Key_Down);
    const QPointF nudge(0, 8 * 72.0 / perInch);
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().allowRedo(), 5000) << "the nudge left the undone move to redo";
    const int nudged = UndoRedoManager::inst().index();
    displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_EQ(UndoRedoManager::inst().index(), nudged) << "Ctrl+Y redid a step after a new one";
    op.shot(QStringLiteral("three-moved-edited"));

    const std::vector<Expected> expected{
        {{job.pages[0].frame}, job.pages[0].square.united(job.pages[1].square), 2},
        {{job.pages[1].frame}, QRectF(), 0},
        {{job.pages[2].frame.translated(nudge)}, job.pages[2].square.translated(nudge), 1}};
    {
        SCOPED_TRACE("Quick Print in the dialog");
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(next, job.stored.name, QStringLiteral("three-moved"), 3), expected));
    }
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog stays open after the print";
    const QByteArray stored = savedDrawing(job.id);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("stored page " + std::to_string(i + 1));
        QStringList filled, stroked;
        pathIds(stored, &filled, &stroked, i);
        EXPECT_EQ(filled.size(), i == 1 ? 0 : 2) << "squares";
        ASSERT_EQ(stroked.size(), 1) << "frames";
        expectSameBox("frame", drawingBounds(stored, stroked), expected[size_t(i)].cuts.front(), 1.0);
        if (!filled.isEmpty())
            expectSameBox("squares", drawingBounds(stored, filled), expected[size_t(i)].engraved, 1.0);
    }
    {
        SCOPED_TRACE("Quick Print in the job list");
        ASSERT_NO_FATAL_FAILURE(expectPages(printedFromTheList(op, job, QStringLiteral("three-moved-list")), expected));
    }
}

// A job of three pages whose squares are red, blue and red: on the
// Processes tab its engrave process split by "Color" and each colour given
// its own power by its slider; then on the third page its square taken into
// a process of its own with "+" (the selection), whose power is set apart
// again. Quick Print engraves each page's square at the power of its
// process: the first page's at the red one's, the second's at the blue
// one's, the third's at its own; the frames are cut on every page. Saved
// by that print, the job prints so from the job list too.
TEST(EditPagesRoad, ProcessesSplitByColourAndMadeOfASelectionOnTheThirdPageEngraveEachPageAtItsPower)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three colours"), std::nullopt, true, threePages({"1 0 0", "0 0 1", "1 0 0"})));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    auto *model = qobject_cast<QAbstractItemModel *>(editor.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    int redRow = -1, blueRow = -1;
    ASSERT_TRUE(splitTheEngraveProcessByColour(op, editor, &redRow, &blueRow));
    const double redPower = setProcessValueByClick(op, editor, redRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.2);
    const double bluePower = setProcessValueByClick(op, editor, blueRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.8);
    ASSERT_GT(redPower, 0);
    ASSERT_GT(bluePower, 0);
    ASSERT_NE(redPower, bluePower);

    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    ASSERT_TRUE(pageUngrouped(op, editor, 2));
    ASSERT_TRUE(clickToChoose(op, editor, job.pages[2].square));
    QQuickItem *plus = findItem(editor.dialog, QStringLiteral("selectionButton"));
    ASSERT_TRUE(plus && plus->isEnabled());
    const int rows = model->rowCount();
    op.d.click(RoadShared::standingStill(plus));
    ASSERT_EVENTUALLY(model->rowCount() == rows + 1, 5000) << "\"+\" made no process";
    int ownRow = -1;
    for (int row = 0; row < model->rowCount(); ++row)
        if (processValue(editor, row, QStringLiteral("processType")) == QLatin1String("1") && row != redRow && row != blueRow)
            ownRow = row;
    // The split's rows may have moved with the new one.
    redRow = blueRow = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const double power = processValue(editor, row, QStringLiteral("rasterPower")).toDouble();
        if (row == ownRow)
            continue;
        if (power == redPower)
            redRow = row;
        else if (power == bluePower)
            blueRow = row;
    }
    ASSERT_GE(ownRow, 0) << "no process of the selection";
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab1")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 1, 5000);
    // The list, longer than the tab shows, scrolled to the new process.
    QQuickItem *processes = findItem(editor.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = processes ? findItem(processes, QStringLiteral("processList")) : nullptr;
    QQuickItem *ownItem = list ? shownBelow(list, QStringLiteral("processListRow%1").arg(ownRow)) : nullptr;
    ASSERT_TRUE(ownItem && scrolledTo(op, ownItem, list)) << "the new process's row cannot be brought into view";
    const double ownPower = setProcessValueByClick(op, editor, ownRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.4);
    ASSERT_GT(ownPower, 0);
    ASSERT_NE(ownPower, redPower);
    ASSERT_NE(ownPower, bluePower);
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    op.shot(QStringLiteral("three-colours"));

    const double powers[3] = {redPower, bluePower, ownPower};
    auto expectEachPageAtItsPower = [&](const std::vector<QByteArray> &files) {
        ASSERT_EQ(files.size(), 3u) << "print files, one a page";
        for (size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            QStringList problems;
            const std::map<double, QRectF> byPower = engravedByPower(files[i], &problems);
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(byPower.size(), 1u) << "engraved at " << byPower.size() << " powers";
            EXPECT_EQ(byPower.begin()->first, powers[i]) << "red " << redPower << ", blue " << bluePower << ", own " << ownPower;
            expectSameBox("engraved", byPower.begin()->second, job.pages[i].square, 1.5);
            const std::vector<QRectF> cuts = cutBoxes({files[i]}, &problems);
            ASSERT_EQ(cuts.size(), 1u) << "the frame is not cut once";
            expectSameBox("cut", cuts.front(), job.pages[i].frame, 0.5);
        }
    };
    {
        SCOPED_TRACE("Quick Print in the dialog");
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        expectEachPageAtItsPower(pagesPrinted(next, job.stored.name, QStringLiteral("three-colours"), 3));
    }
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    {
        SCOPED_TRACE("Quick Print in the job list");
        expectEachPageAtItsPower(printedFromTheList(op, job, QStringLiteral("three-colours-list")));
    }
}

namespace {

// The tools panel, shorter beside the page tabs, scrolled down to its
// position and angle fields.
void toolsScrolledDown(JobManagerOperator &op, const OpenedEditor &e)
{
    QQuickItem *down = findItem(e.tools, QStringLiteral("toolsToBottom"));
    if (down && down->isVisible())
        op.d.click(down);
}

// Everything printed on a page (cut and engraved), in points.
QRectF everythingPrinted(const QByteArray &file)
{
    const Printed p = printed(file);
    return p.engraved.isNull() ? p.cut : (p.cut.isNull() ? p.engraved : p.engraved.united(p.cut));
}

} // namespace

// The second page's parts grouped with Ctrl+G and the group turned a
// quarter by its angle field; saved and closed. Opened again, the group
// ungrouped with Ctrl+U and its square alone (chosen by a click) given half
// its width with the width field, about its centre (the centre mark of the
// origin grid): Quick Print cuts the turned frame and engraves the square,
// turned and halved about its own centre, on the second page alone; the
// job stores them so.
TEST(EditPagesRoad, AGroupTurnedOnTheSecondPageSavedThenUngroupedAndAPartResizedIsPrintedAsShown)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three regrouped"), true, std::nullopt));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    const Page &second = job.pages[1];
    ASSERT_TRUE(pageUngrouped(op, editor, 1));
    displayKey(op, editor, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+G made no group";
    toolsScrolledDown(op, editor);
    ASSERT_TRUE(turnByTheAngleField(op, editor, 90));
    ASSERT_TRUE(saveAndClose(op));

    const QPointF c = second.frame.center();
    const QTransform turn = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(-90) * QTransform::fromTranslate(c.x(), c.y());
    const QRectF frame = carriedBox(turn, second.frame), turnedSquare = carriedBox(turn, second.square);
    ASSERT_TRUE(openTheEditor(op, job.id, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(editor.info->property("canUngroup").toBool()) << "the group was not kept";
    displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+U ungrouped nothing";
    ASSERT_TRUE(clickToChoose(op, editor, turnedSquare));
    toolsScrolledDown(op, editor);
    ASSERT_TRUE(chooseOriginCorner(op, editor, 4));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", 0.5));
    const QRectF square(turnedSquare.center() - QPointF(18, 18), QSizeF(36, 36));
    ASSERT_EVENTUALLY(sameRect(shownBounds(editor), QRectF(square.topLeft() / 72, square.bottomRight() / 72), 0.02), 10000)
        << "the square is shown over " << inches(shownBounds(editor)) << ", not " << inches(QRectF(square.topLeft() / 72, square.bottomRight() / 72));
    op.shot(QStringLiteral("three-regrouped"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(next, job.stored.name, QStringLiteral("three-regrouped"), 3),
                                        {{{job.pages[0].frame}, job.pages[0].square, 1},
                                         {{frame}, square, 0.25},
                                         {{job.pages[2].frame}, job.pages[2].square, 1}}));
    const QByteArray saved = savedDrawing(job.id);
    expectSameBox("stored square", drawingBounds(saved, second.filled), square, 1.0);
    expectSameBox("stored frame", drawingBounds(saved, second.stroked), frame, 1.0);
    op.d.closeAll();
}

// A one-page job's drawing copied with Ctrl+C and pasted in place with
// Ctrl+Shift+V onto the third page of another job; the paste undone with
// Ctrl+Z and redone with Ctrl+Y while the first page is shown; saved and
// closed. Opened again, the third page holds the pasted parts and Quick
// Print sends them with the third page, the other pages as they came; the
// stored processes keep the pasted parts on the third page.
TEST(EditPagesRoad, AnotherJobsDrawingPastedOntoTheThirdPageStaysThereWhenOpenedAgain)
{
    ASSERT_PAGES_ROAD_READY();
    DrawnJob source;
    int sourceId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("pastesource.ps"), QStringLiteral("paste source"), source, &sourceId));
    ThreePageJob job;
    ASSERT_NO_FATAL_FAILURE(job.make(QStringLiteral("three pasted into")));
    CloseAfterSave closing;
    ASSERT_TRUE(closing.set(true));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, sourceId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    UndoRedoManager::inst().setClipboardContents(QByteArray());
    displayKey(op, editor, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().clipboardContents().isEmpty(), 5000) << "Ctrl+C copied nothing";
    op.d.closeAll();

    ASSERT_TRUE(openTheEditor(op, job.id, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 2));
    op.d.click(editor.display);
    displayKey(op, editor, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "Ctrl+Shift+V pasted nothing";
    const QRectF third = job.pages[2].frame.united(source.frame);
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(third.topLeft() / 72, third.bottomRight() / 72), 0.03), 5000)
        << "the third page holds " << inches(shownSelection(editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 0));
    const int pasted = UndoRedoManager::inst().index();
    displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == pasted - 1, 5000) << "Ctrl+Z undid nothing";
    displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == pasted, 5000) << "Ctrl+Y redid nothing";
    ASSERT_TRUE(selectEverything(op, editor));
    EXPECT_TRUE(sameRect(shownSelection(editor), QRectF(job.pages[0].frame.topLeft() / 72, job.pages[0].frame.bottomRight() / 72), 0.02))
        << "the first page holds " << inches(shownSelection(editor));
    ASSERT_TRUE(saveAndClose(op));

    ASSERT_TRUE(openTheEditor(op, job.id, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 2));
    ASSERT_TRUE(selectEverything(op, editor));
    EXPECT_TRUE(sameRect(shownSelection(editor), QRectF(third.topLeft() / 72, third.bottomRight() / 72), 0.03))
        << "opened again, the third page holds " << inches(shownSelection(editor));
    op.shot(QStringLiteral("three-pasted-into"));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = pagesPrinted(next, job.stored.name, QStringLiteral("three-pasted-into"), 3);
    ASSERT_EQ(files.size(), 3u) << "print files, one a page";
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const Printed p = printed(files[i]);
        ASSERT_EQ(p.strokes, 1u);
        expectSameBox("cut", p.cut, job.pages[i].frame, 0.5);
        expectSameBox("engraved", p.engraved, job.pages[i].square, 1.5);
    }
    // Engraved or cut, by the process pasted parts go to: the third page's
    // own parts and the pasted ones, no more.
    expectSameBox("third page", everythingPrinted(files[2]), third, 1.5);
    const Printed p = printed(files[2]);
    EXPECT_GE(p.dots, qint64(1)) << "nothing engraved on the third page";
    // The stored drawing: the pasted square on the third page.
    QStringList filled, stroked;
    pathIds(savedDrawing(job.id), &filled, &stroked, 2);
    EXPECT_EQ(filled.size(), 2) << "squares on the third page";
    EXPECT_EQ(stroked.size(), 2) << "frames on the third page";
    op.d.closeAll();
}

// Everything on the second page chosen with Ctrl+A and deleted with
// Delete: Quick Print sends the first and the third page as they came and
// no print file for the second (the machine would run it as a job that
// burns nothing).
TEST(EditPagesRoad, ASecondPageEmptiedByDeleteIsNotSent)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three emptied"), std::nullopt, std::nullopt));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(selectEverything(op, editor));
    displayKey(op, editor, Qt::Key_Delete);
    ASSERT_EVENTUALLY(!editor.info->property("hasSelectedItems").toBool(), 5000);
    displayKey(op, editor, Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_FALSE(editor.info->property("hasSelectedItems").toBool()) << "the second page still holds " << inches(shownSelection(editor));
    op.shot(QStringLiteral("three-emptied"));
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    // Everything the print sent has arrived once its row is gone.
    const std::vector<QByteArray> files = pagesPrinted(next, job.stored.name, QStringLiteral("three-emptied"), 2);
    ASSERT_EQ(files.size(), 2u) << "a print file for each page that burns; the dashboard said:\n"
                                << RoadShared::dashboardOutput().mid(next.logged).right(3000).toStdString();
    for (size_t i = 0; i < 2; ++i) {
        const Page &page = job.pages[i == 0 ? 0 : 2];
        SCOPED_TRACE(i == 0 ? "first page" : "third page");
        const Printed p = printed(files[i]);
        ASSERT_EQ(p.strokes, 1u);
        expectSameBox("cut", p.cut, page.frame, 0.5);
        expectSameBox("engraved", p.engraved, page.square, 1.5);
    }
    op.d.closeAll();
}

// A portrait page followed by a landscape one, wider than the first: on the
// landscape page its frame moved by the X field to 10 inches across, past
// the first page's width, and nudged up with the keys. Quick Print cuts the
// frame whole where it was put on the landscape page, and engraves the first
// page's square as it came; the job stores the frame there.
TEST(EditPagesRoad, AFrameMovedOnALandscapePagePastTheFirstPagesWidthIsCutWhole)
{
    ASSERT_PAGES_ROAD_READY();
    const QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Mixed pages moved\n%%Pages: 2\n%%EndComments\n"
                          "%%Page: 1 1\n<< /PageSize [612 792] >> setpagedevice\n"
                          "newpath 72 648 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\nshowpage\n"
                          "%%Page: 2 2\n<< /PageSize [792 612] >> setpagedevice\n0.5 setlinewidth newpath 144 468 moveto "
                          "144 0 rlineto 0 72 rlineto -144 0 rlineto closepath stroke\nshowpage\n%%EOF\n";
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("mixedmoved.ps"), ps, QStringLiteral("mixed moved"));
    ASSERT_GT(stored.id, 0);
    QStringList firstFilled, firstStroked, secondFilled, secondStroked;
    pathIds(stored.drawing, &firstFilled, &firstStroked, 0);
    pathIds(stored.drawing, &secondFilled, &secondStroked, 1);
    ASSERT_EQ(firstFilled.size(), 1) << stored.drawing.toStdString();
    ASSERT_EQ(secondStroked.size(), 1) << stored.drawing.toStdString();
    const QRectF square(72, 72, 72, 72), frame(144, 72, 144, 72);
    expectSameBox("frame", drawingBounds(stored.drawing, secondStroked), frame, 0.5);
    const int jobId = addLibraryJob(
        stored, stored.drawing,
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>"
                       "<processPage page=\"0\">%1</processPage><processPage page=\"1\"></processPage></objects></process>"
                       "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
                       "<processPage page=\"0\"></processPage><processPage page=\"1\">%2</processPage></objects></process></list>")
            .arg(objectsOf(firstFilled), objectsOf(secondStroked)));
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(fitToContent(op, editor));
    QRectF before;
    toolsScrolledDown(op, editor);
    ASSERT_TRUE(moveAllAcross(op, editor, 10.0, &before));
    const double perInch = pixelsPerInch(editor);
    for (int i = 0; i < 6; ++i)
        displayKey(op, editor, Qt::Key_Up);
    const QRectF moved = frame.translated(10.0 * 72 - frame.center().x(), -6 * 72.0 / perInch);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(moved.topLeft() / 72, moved.bottomRight() / 72), 0.02), 5000)
        << "shown at " << inches(shownSelection(editor));
    ASSERT_GT(moved.left(), 612.0);
    op.shot(QStringLiteral("mixed-moved"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = pagesPrinted(next, stored.name, QStringLiteral("mixed-moved"), 2);
    ASSERT_EQ(files.size(), 2u) << "the pages did not both arrive";
    const Printed first = printed(files[0]), second = printed(files[1]);
    EXPECT_TRUE(first.problems.isEmpty() && second.problems.isEmpty())
        << (first.problems + second.problems).join(QLatin1Char('\n')).toStdString();
    expectSameBox("engraved on the first page", first.engraved, square, 1.5);
    EXPECT_EQ(first.strokes, 0u);
    EXPECT_EQ(second.dots, 0);
    ASSERT_EQ(second.strokes, 1u) << "the frame is not cut whole";
    expectSameBox("cut on the landscape page", second.cut, moved, 0.5);
    expectSameBox("stored frame", drawingBounds(savedDrawing(jobId), secondStroked), moved, 1.0);
    op.d.closeAll();
}

namespace {

// On the Processes tab, the process of that row chosen and the process
// named `other` chosen in its "Merge with"; true once the list is one
// process shorter.
::testing::AssertionResult mergeWith(JobManagerOperator &op, const OpenedEditor &e, int row, const QString &other)
{
    auto *model = qobject_cast<QAbstractItemModel *>(e.dialog->property("processModel").value<QObject *>());
    op.d.click(findItem(e.dialog, QStringLiteral("editTab1")));
    if (!model || !QTest::qWaitFor([&] { return e.dialog->property("currentEditTab").toInt() == 1; }, 5000))
        return ::testing::AssertionFailure() << "the Processes tab is not shown";
    QQuickItem *page = findItem(e.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = page ? findItem(page, QStringLiteral("processList")) : nullptr;
    QQuickItem *rowItem = list ? shownBelow(list, QStringLiteral("processListRow%1").arg(row)) : nullptr;
    if (!rowItem || !scrolledTo(op, rowItem, list))
        return ::testing::AssertionFailure() << "row " << row << " is not shown";
    op.d.click(RoadShared::standingStill(rowItem));
    if (!QTest::qWaitFor([&] { return list->property("currentIndex").toInt() == row; }, 5000))
        return ::testing::AssertionFailure() << "row " << row << " is not chosen";
    QQuickItem *merge = nullptr, *face = nullptr;
    if (!QTest::qWaitFor([&] {
            return (merge = findItem(page, QStringLiteral("mergeCombo"))) && merge->isVisible()
                   && (face = findItem(merge, QStringLiteral("comboSelectButtonFace")));
        }, 5000))
        return ::testing::AssertionFailure() << "no Merge with";
    op.d.click(face);
    const int entry = merge->property("model").toStringList().indexOf(other);
    if (entry < 0)
        return ::testing::AssertionFailure() << "Merge with offers " << merge->property("model").toStringList().join(", ").toStdString();
    const int rows = model->rowCount();
    // Chosen as the list's entry chooses it (the list closes at once for
    // want of focus without a window manager).
    QMetaObject::invokeMethod(merge, "clickEntry", Q_ARG(QVariant, entry));
    if (!QTest::qWaitFor([&] { return model->rowCount() == rows - 1; }, 5000))
        return ::testing::AssertionFailure() << "nothing merged";
    return ::testing::AssertionSuccess();
}

// The power each page's square is engraved with (one power a page).
std::vector<double> pagePowers(const std::vector<QByteArray> &files, const ThreePageJob &job, const QPointF &secondMoved)
{
    std::vector<double> powers;
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        QStringList problems;
        const std::map<double, QRectF> byPower = engravedByPower(files[i], &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(byPower.size(), 1u) << "engraved at " << byPower.size() << " powers";
        if (byPower.empty()) {
            powers.push_back(-1);
            continue;
        }
        expectSameBox("engraved", byPower.begin()->second, job.pages[i].square.translated(i == 1 ? secondMoved : QPointF()), 1.5);
        const std::vector<QRectF> cuts = cutBoxes({files[i]}, &problems);
        EXPECT_EQ(cuts.size(), 1u) << "the frame is not cut once";
        if (!cuts.empty())
            expectSameBox("cut", cuts.front(), job.pages[i].frame.translated(i == 1 ? secondMoved : QPointF()), 0.5);
        powers.push_back(byPower.begin()->first);
    }
    return powers;
}

} // namespace

// A job of three pages with red, blue and red squares: its engrave process
// split by "Color", each colour given its power, and saved with the dialog
// kept open; then the blue process merged into the red one with "Merge
// with". Printed after each step of an undo chain with Ctrl+Z and Ctrl+Y
// (the merge undone, the split undone past the save, the split redone) and
// after a new edit (the second page nudged, which leaves the merge nothing
// to redo): each page's square is engraved at the power of the process
// that step leaves it in.
TEST(EditPagesRoad, ProcessesSplitAndMergedThenUndoneAndRedoneAcrossASaveEngraveEachPageAsTheStepLeavesIt)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three merged"), false, false, threePages({"1 0 0", "0 0 1", "1 0 0"})));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    const double asCame = processValue(editor, 0, QStringLiteral("rasterPower")).toDouble();
    ASSERT_EQ(processValue(editor, 0, QStringLiteral("processType")), QStringLiteral("1"));
    int redRow = -1, blueRow = -1;
    ASSERT_TRUE(splitTheEngraveProcessByColour(op, editor, &redRow, &blueRow));
    const double red = setProcessValueByClick(op, editor, redRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.2);
    const double blue = setProcessValueByClick(op, editor, blueRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.8);
    ASSERT_GT(red, 0);
    ASSERT_GT(blue, 0);
    ASSERT_TRUE(red != blue && red != asCame && blue != asCame) << red << " " << blue << " " << asCame;
    const QString redName = processValue(editor, redRow, QStringLiteral("processName"));
    const QString blueName = processValue(editor, blueRow, QStringLiteral("processName"));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    ASSERT_EVENTUALLY(RoadShared::sql(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                                     "WHERE j.ID = %1").arg(job.id))
                          .contains(blueName),
                      10000)
        << "the split was not saved";
    ASSERT_TRUE(mergeWith(op, editor, redRow, blueName));
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);

    struct Step {
        const char *name;
        std::function<void()> edit;
        std::vector<double> powers;
        QPointF secondMoved;
    };
    QPointF nudge;
    const Step steps[] = {
        {"merged", [] {}, {red, red, red}, {}},
        {"merge undone",
         [&] {
             const int at = UndoRedoManager::inst().index();
             displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == at - 1, 5000) << "Ctrl+Z undid nothing";
         },
         {red, blue, red}, {}},
        {"split undone past the save",
         [&] {
             const int at = UndoRedoManager::inst().index();
             displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == at - 1, 5000) << "Ctrl+Z undid nothing";
         },
         {asCame, asCame, asCame}, {}},
        {"split redone",
         [&] {
             const int at = UndoRedoManager::inst().index();
             displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == at + 1, 5000) << "Ctrl+Y redid nothing";
         },
         {red, blue, red}, {}},
        {"second page nudged",
         [&] {
             ASSERT_TRUE(showPageByItsTab(op, editor, 1));
             ASSERT_TRUE(fitToContent(op, editor));
             ASSERT_TRUE(selectEverything(op, editor));
             const double perInch = pixelsPerInch(editor);
             for (int i = 0; i < 9; ++i)
                 displayKey(op, editor, Qt::Key_Left);
             nudge = QPointF(-9 * 72.0 / perInch, 0);
             ASSERT_EVENTUALLY(!UndoRedoManager::inst().allowRedo(), 5000) << "the merge is still there to redo";
             const int at = UndoRedoManager::inst().index();
             displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
             QTest::qWait(200);
             ASSERT_EQ(UndoRedoManager::inst().index(), at) << "Ctrl+Y redid a step after a new one";
         },
         {red, blue, red}, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE(step.edit());
        const QString keep = QStringLiteral("three-merged-%1").arg(QString::fromLatin1(step.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        op.shot(keep);
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = pagesPrinted(next, job.stored.name, keep, 3);
        ASSERT_EQ(files.size(), 3u) << "print files, one a page";
        const QPointF moved = QLatin1String(step.name) == QLatin1String("second page nudged") ? nudge : QPointF();
        EXPECT_EQ(pagePowers(files, job, moved), step.powers) << "red " << red << ", blue " << blue << ", as it came " << asCame;
        ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Quick Print";
    }
    const QString stored = RoadShared::sql(
        QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1").arg(job.id));
    EXPECT_TRUE(stored.contains(redName) && stored.contains(blueName)) << stored.toStdString();
    op.d.closeAll();
}

// A job of three pages with red, blue and red squares: its engrave process
// split by "Color", the split undone with Ctrl+Z (the rows come back from
// what the list held before) and the power of the engrave process set on
// the Processes tab; then the split redone with Ctrl+Y and the blue
// process's power set. Each Quick Print engraves every page at the power the
// operator set last for the process that page's square is in.
TEST(EditPagesRoad, APowerSetAfterASplitWasUndoneOrRedoneIsWhatEachPageIsEngravedWith)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three undone"), false, false, threePages({"1 0 0", "0 0 1", "1 0 0"})));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    auto *model = qobject_cast<QAbstractItemModel *>(editor.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    const auto engraveRows = [&] {
        std::vector<int> rows;
        for (int row = 0; row < model->rowCount(); ++row)
            if (processValue(editor, row, QStringLiteral("processType")) == QLatin1String("1"))
                rows.push_back(row);
        return rows;
    };
    const auto printed = [&](const char *name) {
        const QString keep = QStringLiteral("three-undone-%1").arg(QLatin1String(name));
        EXPECT_TRUE(showEditTab(op, editor, 0)) << name;
        op.shot(keep);
        NextPrint next;
        EXPECT_TRUE(clickQuickPrint(op, editor)) << name;
        return pagePowers(pagesPrinted(next, job.stored.name, keep, 3), job, QPointF());
    };
    const auto key = [&](Qt::Key k, int by) {
        op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
        ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
        const int before = UndoRedoManager::inst().index();
        displayKey(op, editor, k, Qt::ControlModifier);
        ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before + by, 5000) << "the key did nothing";
    };
    const double asCame = processValue(editor, engraveRows().front(), QStringLiteral("rasterPower")).toDouble();
    int redRow = -1, blueRow = -1;
    ASSERT_TRUE(splitTheEngraveProcessByColour(op, editor, &redRow, &blueRow));

    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Z, -1));
    ASSERT_EQ(engraveRows().size(), 1u) << "the split is still there";
    ASSERT_TRUE(showEditTab(op, editor, 1));
    const double whole = setProcessValueByClick(op, editor, engraveRows().front(), QStringLiteral("Power"),
                                                QStringLiteral("rasterPower"), 0.3);
    ASSERT_GT(whole, 0) << "the power did not change";
    ASSERT_NE(whole, asCame);
    EXPECT_EQ(printed("undone"), std::vector<double>({whole, whole, whole})) << "set " << whole << ", came " << asCame;

    ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Y, 1));
    ASSERT_EQ(engraveRows().size(), 2u) << "the split is not back";
    ASSERT_TRUE(showEditTab(op, editor, 1));
    redRow = blueRow = -1;
    for (const int row : engraveRows())
        (processValue(editor, row, QStringLiteral("processName")).contains(QLatin1String("blue"), Qt::CaseInsensitive)
             ? blueRow
             : redRow) = row;
    ASSERT_GE(blueRow, 0);
    ASSERT_GE(redRow, 0);
    const double red = processValue(editor, redRow, QStringLiteral("rasterPower")).toDouble();
    const double blue = setProcessValueByClick(op, editor, blueRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.8);
    ASSERT_GT(blue, 0) << "the blue process's power did not change";
    ASSERT_NE(blue, red);
    EXPECT_EQ(printed("redone"), std::vector<double>({red, blue, red})) << "red " << red << ", blue " << blue;
    op.d.closeAll();
}

// The second page's parts grouped, turned by 30 degrees in the angle field
// and given, unlinked, three quarters of their height about their centre
// (along the turned frame's own axes); saved and closed. Opened again and
// ungrouped with Ctrl+U, Quick Print cuts the frame along the turned and
// shortened rectangle the edits make of it, corner by corner, and engraves
// the square so shortened and turned; the other pages as they came.
TEST(EditPagesRoad, AGroupTurnedAndShortenedOnTheSecondPageIsCutCornerByCornerWhenOpenedAgainAndUngrouped)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three shortened"), true, std::nullopt));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    const Page &second = job.pages[1];
    ASSERT_TRUE(pageUngrouped(op, editor, 1));
    displayKey(op, editor, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+G made no group";
    toolsScrolledDown(op, editor);
    ASSERT_TRUE(turnByTheAngleField(op, editor, 30));
    ASSERT_TRUE(chooseOriginCorner(op, editor, 4));
    ASSERT_TRUE(sizesUnlinked(op, editor));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "heightField", 2.25));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).height() - 2.25) < 0.01, 10000) << inches(shownSelection(editor));
    EXPECT_NEAR(shownSelection(editor).width(), 2.0, 0.01) << inches(shownSelection(editor));
    ASSERT_TRUE(saveAndClose(op));

    // In the frame's own axes about its centre: three quarters of the
    // height, then the turn, anticlockwise as shown.
    const QPointF c = second.frame.center();
    const QTransform edit = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform::fromScale(1, 0.75) * QTransform().rotate(-30)
                            * QTransform::fromTranslate(c.x(), c.y());
    const QPolygonF corners = edit.map(QPolygonF(second.frame));
    ASSERT_TRUE(openTheEditor(op, job.id, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(editor.info->property("canUngroup").toBool()) << "the group was not kept";
    displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000) << "Ctrl+U ungrouped nothing";
    op.shot(QStringLiteral("three-shortened"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = pagesPrinted(next, job.stored.name, QStringLiteral("three-shortened"), 3);
    ASSERT_EQ(files.size(), 3u) << "print files, one a page";
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(files[1]);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(decoded.strokes.size(), 1u) << "the frame is not cut once";
    const QPolygonF cut = QTransform::fromScale(72, 72).map(decoded.strokes.front());
    for (const QPointF &corner : corners.mid(0, 4)) {
        double nearest = 1e9;
        for (const QPointF &p : cut)
            nearest = std::min(nearest, QLineF(p, corner).length());
        EXPECT_LT(nearest, 0.6) << "no cut at the corner " << corner.x() << ", " << corner.y();
    }
    for (const QPointF &p : cut) {
        double nearest = 1e9;
        for (int i = 0; i < 4; ++i) {
            // Distance to the side from corner i to corner i + 1.
            const QPointF a = corners[i], b = corners[(i + 1) % 4];
            const QPointF ab = b - a;
            const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
            nearest = std::min(nearest, QLineF(p, a + t * ab).length());
        }
        EXPECT_LT(nearest, 0.6) << "the cut leaves the frame at " << p.x() << ", " << p.y();
    }
    ASSERT_NO_FATAL_FAILURE(expectPages({files[0], files[2]}, {{{job.pages[0].frame}, job.pages[0].square, 1},
                                                               {{job.pages[2].frame}, job.pages[2].square, 1}}));
    const Printed p = printed(files[1]);
    expectSameBox("engraved", p.engraved, edit.mapRect(second.square), 1.5);
    const double dot = 72.0 / decoded.resolution, area = 72 * 54 / (dot * dot);
    EXPECT_NEAR(double(p.dots), area, 0.03 * area) << "the shortened square's dots";
    op.d.closeAll();
}

// The third page's square chosen, Save clicked with the dialog kept open
// and "+" (a process of the selection) clicked at once, while the save
// runs: the new process stays in the editor when the save has been
// applied, and the Quick Print that follows stores it with the square of
// the third page and engraves every page.
TEST(EditPagesRoad, AProcessMadeWhileASaveRunsIsKeptAndStoredByTheNextPrint)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three saving"), false, false));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    auto *model = qobject_cast<QAbstractItemModel *>(editor.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    ASSERT_TRUE(pageUngrouped(op, editor, 2));
    ASSERT_TRUE(clickToChoose(op, editor, job.pages[2].square));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    QQuickItem *plus = findItem(editor.dialog, QStringLiteral("selectionButton"));
    ASSERT_TRUE(save && plus && plus->isEnabled());
    const int rows = model->rowCount();
    // Both clicks before the save's answer can come back.
    const QPoint atSave = save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint();
    const QPoint atPlus = plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2)).toPoint();
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, atSave);
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, atPlus);
    ASSERT_EQ(model->rowCount(), rows + 1) << "\"+\" made no process";
    // The save applied: the job's row holds what was saved.
    ASSERT_EVENTUALLY(RoadShared::sql(QStringLiteral("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID "
                                                     "WHERE j.ID = %1").arg(job.id))
                          .contains("page"),
                      10000);
    QTest::qWait(500);
    ASSERT_EQ(model->rowCount(), rows + 1) << "the process made while the save ran is gone";
    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(next, job.stored.name, QStringLiteral("three-saving"), 3),
                                        {{{job.pages[0].frame}, job.pages[0].square, 1},
                                         {{job.pages[1].frame}, job.pages[1].square, 1},
                                         {{job.pages[2].frame}, job.pages[2].square, 1}}));
    const QString stored = RoadShared::sql(
        QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1").arg(job.id));
    EXPECT_TRUE(stored.contains(QStringLiteral("<processPage page=\"2\"><object id=\"%1\"").arg(job.pages[2].filled.front())))
        << stored.toStdString();
    EXPECT_EQ(stored.count(QStringLiteral("<process ")), rows + 1) << stored.toStdString();
    op.d.closeAll();
}

// The third page's frame chosen by a click on its line and given to the
// engraving with the display's context menu ("Move Items to Process", then
// the engrave process), the step undone and redone with Ctrl+Z and Ctrl+Y
// while the first page is shown: Quick Print engraves the third page's
// frame with its square and cuts nothing there, and cuts and engraves the
// other pages as before; saved by that print, the job prints so from the
// job list too.
TEST(EditPagesRoad, AThirdPagesFrameGivenToTheEngravingByTheContextMenuIsEngravedOnItsPageAlone)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three to the engraving"), std::nullopt, true));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    const QRectF frame = job.pages[2].frame;
    const QPointF onLine(frame.center().x(), frame.bottom());
    ASSERT_TRUE(pageUngrouped(op, editor, 2));
    ASSERT_TRUE(clickToChoose(op, editor, frame, onLine));
    const int before = UndoRedoManager::inst().index();
    const QStringList chosen = chooseInContextMenu(op, windowPointOf(editor, onLine / 72).toPoint(),
                                                   QStringLiteral("Move Items to Process"), QStringLiteral("E"));
    EXPECT_EQ(chosen.join(QLatin1String(", ")).toStdString(), "E, V") << "the processes offered";
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before + 1, 5000) << "the move to the engraving made no step";
    ASSERT_TRUE(showPageByItsTab(op, editor, 0));
    displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before, 5000) << "Ctrl+Z undid nothing";
    displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == before + 1, 5000) << "Ctrl+Y redid nothing";
    op.shot(QStringLiteral("three-to-the-engraving"));

    const std::vector<Expected> expected{{{job.pages[0].frame}, job.pages[0].square, 1},
                                         {{job.pages[1].frame}, job.pages[1].square, 1},
                                         {{}, frame, 0}};
    {
        SCOPED_TRACE("Quick Print in the dialog");
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(next, job.stored.name, QStringLiteral("three-to-the-engraving"), 3), expected));
    }
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    {
        SCOPED_TRACE("Quick Print in the job list");
        ASSERT_NO_FATAL_FAILURE(expectPages(printedFromTheList(op, job, QStringLiteral("three-to-the-engraving-list")), expected));
    }
}

// The centering point "Bottom-Right" chosen on the Advanced tab of a job of
// three pages, and the second page's drawing moved by its X field: Quick
// Print tells the machine, page by page, the bottom-right corner of that
// page's own drawing (the second page's where it was moved to) and that
// drawing's top-left corner.
TEST(EditPagesRoad, EachPageIsCentredOnItsOwnDrawingAlsoWhenOneIsMoved)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three centred"), std::nullopt, std::nullopt));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    ASSERT_TRUE(showEditTab(op, editor, 2));
    ASSERT_TRUE(choose(op, editor.dialog, QStringLiteral("centeringRow"), QStringLiteral("Bottom-Right")));
    ASSERT_TRUE(showEditTab(op, editor, 0));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    const QPointF shift((5.5 - before.center().x()) * 72.0, 0);
    op.shot(QStringLiteral("three-centred"));

    NextPrint next;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = pagesPrinted(next, job.stored.name, QStringLiteral("three-centred"), 3);
    ASSERT_EQ(files.size(), 3u) << "print files, one a page";
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const double r = PrintFileDecoder::decode(files[i]).resolution;
        ASSERT_GT(r, 0);
        const Centering c = centeringIn(files[i]);
        EXPECT_TRUE(c.on) << "the page is not told centred";
        ASSERT_TRUE(c.point && c.corner) << "no centering point";
        // The frame's stroke reaches past its path by a hairline: 3 dots.
        const QRectF frame = job.pages[i].frame.translated(i == 1 ? shift : QPointF());
        EXPECT_NEAR(c.point->x(), frame.right() / 72.0 * r, 3.0) << "centred at " << c.point->x() / r << " in";
        EXPECT_NEAR(c.point->y(), frame.bottom() / 72.0 * r, 3.0) << "centred at " << c.point->y() / r << " in";
        EXPECT_NEAR(c.corner->x(), frame.left() / 72.0 * r, 3.0);
        EXPECT_NEAR(c.corner->y(), frame.top() / 72.0 * r, 3.0);
    }
    op.d.closeAll();
}

// The second page nudged right with the keys, Quick Print clicked (the
// dialog kept open after a print) and the page nudged down at once, while
// the print's save runs: the machine gets the second page as it was shown
// when Quick Print was clicked, the editor keeps the later nudge, and the
// next Quick Print sends both nudges.
TEST(EditPagesRoad, AnEditMadeWhileAQuickPrintIsSavedGoesToTheNextPrint)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePagesOpened at;
    ASSERT_NO_FATAL_FAILURE(at.open(QStringLiteral("three printing"), std::nullopt, false));
    ThreePageJob &job = at.job;
    JobManagerOperator &op = at.op;
    OpenedEditor &editor = at.editor;
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    const double perInch = pixelsPerInch(editor);
    for (int i = 0; i < 10; ++i)
        displayKey(op, editor, Qt::Key_Right);
    const QPointF right(10 * 72.0 / perInch, 0), down(0, 10 * 72.0 / perInch);
    const QRectF frame = job.pages[1].frame;
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF((frame.topLeft() + right) / 72, (frame.bottomRight() + right) / 72), 0.01), 5000)
        << inches(shownSelection(editor));
    QQuickItem *quickPrint = findItem(editor.dialog, QStringLiteral("quickPrintButton"));
    ASSERT_TRUE(quickPrint && quickPrint->isEnabled());
    NextPrint first;
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                      quickPrint->mapToScene(QPointF(quickPrint->width() / 2, quickPrint->height() / 2)).toPoint());
    for (int i = 0; i < 10; ++i)
        displayKey(op, editor, Qt::Key_Down);
    auto expected = [&](const QPointF &moved) {
        return std::vector<Expected>{{{job.pages[0].frame}, job.pages[0].square, 1},
                                     {{frame.translated(moved)}, job.pages[1].square.translated(moved), 1},
                                     {{job.pages[2].frame}, job.pages[2].square, 1}};
    };
    ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(first, job.stored.name, QStringLiteral("three-printing-first"), 3), expected(right)));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF((frame.topLeft() + right + down) / 72, (frame.bottomRight() + right + down) / 72), 0.01), 5000)
        << "the editor lost the nudge made while the print was saved: " << inches(shownSelection(editor));
    NextPrint second;
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(second, job.stored.name, QStringLiteral("three-printing-second"), 3), expected(right + down)));
    op.d.closeAll();
}

namespace {

// The job database held for writing by another program (Debian's sqlite3
// inside BEGIN IMMEDIATE) for `seconds`, after which it lets go by itself:
// the test's own thread may then be inside the job manager, and cannot be
// the one to let go.
struct DatabaseHeldForAWhile {
    QProcess holder;
    bool hold(double seconds)
    {
        holder.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
        if (!holder.waitForStarted(10000))
            return false;
        holder.write(QStringLiteral(".bail on\n.timeout 30000\nBEGIN IMMEDIATE;\nSELECT 'held';\n.shell sleep %1\n"
                                    "COMMIT;\n")
                         .arg(seconds)
                         .toLatin1());
        holder.closeWriteChannel();
        QByteArray said;
        return QTest::qWaitFor(
            [&] {
                said += holder.readAllStandardOutput();
                return said.contains("held");
            },
            10000);
    }
    ~DatabaseHeldForAWhile()
    {
        if (holder.state() != QProcess::NotRunning && !holder.waitForFinished(30000))
            holder.kill();
    }
};

} // namespace

// The second page nudged right, Quick Print clicked while another program
// holds the job database (the print's save waits for it), and the dialog
// left with Cancel at once, a question about unsaved changes answered Save
// or Discard; in two of the cases the page is nudged down between the click
// and Cancel (the window takes the keys and the click once the save has got
// through). The machine gets the job once, each page as the editor held it
// at the click; the job is stored so, with the later nudge too when it was
// saved at the question; and the job list's Quick Print then sends the job
// as stored.
TEST(EditPagesRoad, AQuickPrintWhoseSaveWaitsForTheDatabaseAndTheDialogCancelledAtOnceIsPrintedOnceAsClicked)
{
    ASSERT_PAGES_ROAD_READY();
    struct Case {
        const char *name;
        bool nudgedAfterTheClick;
        QDialogButtonBox::StandardButton answer;
    };
    for (const Case &c : {Case{"held-save", false, QDialogButtonBox::Save},
                          Case{"held-discard", false, QDialogButtonBox::Discard},
                          Case{"held-nudged-save", true, QDialogButtonBox::Save},
                          Case{"held-nudged-discard", true, QDialogButtonBox::Discard}}) {
        SCOPED_TRACE(c.name);
        ThreePagesOpened at;
        ASSERT_NO_FATAL_FAILURE(at.open(QLatin1String(c.name), std::nullopt, false));
        ThreePageJob &job = at.job;
        JobManagerOperator &op = at.op;
        OpenedEditor &editor = at.editor;
        ASSERT_TRUE(showPageByItsTab(op, editor, 1));
        ASSERT_TRUE(fitToContent(op, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        const double perInch = pixelsPerInch(editor);
        ASSERT_GT(perInch, 1.0);
        for (int i = 0; i < 10; ++i)
            displayKey(op, editor, Qt::Key_Right);
        const QPointF right(10 * 72.0 / perInch, 0), down(0, 10 * 72.0 / perInch);
        const QRectF frame = job.pages[1].frame;
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF((frame.topLeft() + right) / 72, (frame.bottomRight() + right) / 72), 0.01), 5000)
            << inches(shownSelection(editor));
        auto expected = [&](const QPointF &moved) {
            return std::vector<Expected>{{{job.pages[0].frame}, job.pages[0].square, 1},
                                         {{frame.translated(moved)}, job.pages[1].square.translated(moved), 1},
                                         {{job.pages[2].frame}, job.pages[2].square, 1}};
        };
        QQuickItem *quickPrint = findItem(editor.dialog, QStringLiteral("quickPrintButton"));
        QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
        ASSERT_TRUE(quickPrint && quickPrint->isEnabled() && cancel);
        QmlJobModel *list = ListManager::inst()->jobsModel();
        const QString name = job.stored.name;

        NextPrint next;
        {
            DatabaseHeldForAWhile held;
            ASSERT_TRUE(held.hold(3)) << "the job database could not be held";
            QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                              quickPrint->mapToScene(QPointF(quickPrint->width() / 2, quickPrint->height() / 2)).toPoint());
            // The job manager writes the save from its window's thread: the
            // window takes the keys once the other program has let go and
            // the print's save is stored.
            if (c.nudgedAfterTheClick)
                for (int i = 0; i < 10; ++i)
                    displayKey(op, editor, Qt::Key_Down);
            else
                ASSERT_TRUE(editor.dialog->property("printSaveRunning").toBool())
                    << "the print's save was stored before Cancel: the database was not held long enough to show anything";
            MessageDialog::setAutoAnswer(true, c.answer);
            const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
            op.d.click(cancel);
            ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000) << "the dialog stays open";
        }
        ASSERT_NO_FATAL_FAILURE(expectPages(pagesPrinted(next, name, QLatin1String(c.name), 3), expected(right)));

        const QPointF kept = c.nudgedAfterTheClick && c.answer == QDialogButtonBox::Save ? right + down : right;
        ASSERT_EVENTUALLY(list->backgroundSaveRunning() == false, 30000) << "the saves never ended";
        const QByteArray stored = savedDrawing(job.id);
        EXPECT_TRUE(sameRect(drawingBounds(stored, job.pages[1].stroked), frame.translated(kept), 1.0))
            << "the second page's frame is stored at " << inches(drawingBounds(stored, job.pages[1].stroked));
        EXPECT_TRUE(sameRect(drawingBounds(stored, job.pages[1].filled), job.pages[1].square.translated(kept), 1.0))
            << "the second page's square is stored at " << inches(drawingBounds(stored, job.pages[1].filled));
        for (int page : {0, 2})
            EXPECT_TRUE(sameRect(drawingBounds(stored, job.pages[page].stroked), job.pages[page].frame, 1.0))
                << "page " << page + 1 << " is stored moved";
        ASSERT_NO_FATAL_FAILURE(
            expectPages(printedFromTheList(op, job, QLatin1String(c.name) + QStringLiteral("-list")), expected(kept)));
        EXPECT_EQ(RoadShared::received().size(), next.sent + 6) << "the job was printed more often than asked";
    }
}

// On a job of three pages: the third page's square given a process of its
// own ("+" beside the processes), that process given another engrave power
// on the Processes tab, and the second page nudged; the dialog left with Cancel and the changes answered Save
// while another program holds the job database for longer than the job
// manager waits for it. The operator is told that the job was not saved,
// the job stays stored as it was, drawing and processes alike (no part of
// the save is kept), and the job list's Quick Print sends it so.
TEST(EditPagesRoad, AChangeSavedAtCancelIntoADatabaseHeldTooLongLeavesTheJobAsStoredAndPrintedSo)
{
    ASSERT_PAGES_ROAD_READY();
    ThreePageJob job;
    ASSERT_NO_FATAL_FAILURE(job.make(QStringLiteral("three refused")));
    JobManagerOperator op;
    OpenedEditor editor;
    const auto storedRow = [&] {
        return RoadShared::sql(QStringLiteral("SELECT s.ProcessSettings || '|' || d.JobData FROM Jobs j JOIN Settings s "
                                              "ON s.ID = j.SettingsID JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                                   .arg(job.id));
    };
    // Looked at first (which lists it), then printed from the list as it is.
    ASSERT_TRUE(openTheEditor(op, job.id, editor));
    op.d.closeAll();
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    const QList<double> powerBefore = [&] {
        const std::vector<QByteArray> files = printedFromTheList(op, job, QStringLiteral("three-refused-before"));
        return files.empty() ? QList<double>() : valuesIn(files[2], QStringLiteral("\\x1b&y([0-9.]+)P"));
    }();
    ASSERT_FALSE(powerBefore.isEmpty()) << "the third page was engraved at no power";
    ASSERT_TRUE(openTheEditor(op, job.id, editor));

    auto *model = qobject_cast<QAbstractItemModel *>(editor.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    ASSERT_TRUE(pageUngrouped(op, editor, 2));
    ASSERT_TRUE(clickToChoose(op, editor, job.pages[2].square));
    QQuickItem *plus = findItem(editor.dialog, QStringLiteral("selectionButton"));
    ASSERT_TRUE(plus && plus->isEnabled());
    const int rows = model->rowCount();
    op.d.click(RoadShared::standingStill(plus));
    ASSERT_EVENTUALLY(model->rowCount() == rows + 1, 5000) << "\"+\" made no process";
    int ownRow = -1;
    for (int row = 0; row < model->rowCount(); ++row)
        if (processValue(editor, row, QStringLiteral("processType")) == QLatin1String("1")
            && processValue(editor, row, QStringLiteral("processName")) != QLatin1String("E"))
            ownRow = row;
    ASSERT_GE(ownRow, 0) << "no process of the selection";
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab1")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 1, 5000);
    QQuickItem *processes = findItem(editor.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = processes ? findItem(processes, QStringLiteral("processList")) : nullptr;
    QQuickItem *ownItem = list ? shownBelow(list, QStringLiteral("processListRow%1").arg(ownRow)) : nullptr;
    ASSERT_TRUE(ownItem && scrolledTo(op, ownItem, list)) << "the new process's row cannot be brought into view";
    const double ownPower = setProcessValueByClick(op, editor, ownRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.4);
    ASSERT_GT(ownPower, 0);
    ASSERT_FALSE(powerBefore.contains(ownPower));
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    for (int i = 0; i < 10; ++i)
        displayKey(op, editor, Qt::Key_Right);
    ASSERT_TRUE(editor.dialog->property("drawingEdits").toInt() > 0);

    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    const QString before = storedRow();
    ASSERT_FALSE(before.isEmpty());
    {
        DatabaseHeldForAWhile held;
        ASSERT_TRUE(held.hold(16)) << "the job database could not be held";
        LogCapture log;
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
        const auto restoreAnswer = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        op.d.click(cancel);
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 30000) << "the dialog stays open";
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("could not be saved")), 30000)
            << "not told: " << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(log.count(QStringLiteral("Unsaved Changes")), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(storedRow(), before) << "a part of the refused save is stored";
    const std::vector<QByteArray> files = printedFromTheList(op, job, QStringLiteral("three-refused-after"));
    ASSERT_NO_FATAL_FAILURE(expectPages(files, {{{job.pages[0].frame}, job.pages[0].square, 1},
                                                {{job.pages[1].frame}, job.pages[1].square, 1},
                                                {{job.pages[2].frame}, job.pages[2].square, 1}}));
    EXPECT_EQ(valuesIn(files[2], QStringLiteral("\\x1b&y([0-9.]+)P")), powerBefore) << "own power " << ownPower;
}


namespace {

// Six pages of six sizes, portrait and landscape (Letter, Letter turned, A4,
// 6 x 4 inches, Legal, 4 x 6 inches): on page p a filled square of 36 + 6p
// points an inch from its top left corner, and a stroked frame of 72 by
// 24 + 4p points right of it, so that each page's print tells which page it
// is. Every page names its paper itself.
QByteArray sixMixedPages()
{
    const int sizes[6][2] = {{612, 792}, {792, 612}, {595, 842}, {432, 288}, {612, 1008}, {288, 432}};
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Six mixed pages\n%%Pages: 6\n%%EndComments\n";
    for (int p = 0; p < 6; ++p) {
        const int w = sizes[p][0], h = sizes[p][1], side = 36 + 6 * p, high = 24 + 4 * p;
        ps += QStringLiteral("%%Page: %1 %1\n<< /PageSize [%2 %3] >> setpagedevice\n"
                             "newpath 72 %4 moveto %5 0 rlineto 0 %5 rlineto -%5 0 rlineto closepath fill\n"
                             "0.5 setlinewidth newpath 150 %6 moveto 72 0 rlineto 0 %7 rlineto -72 0 rlineto "
                             "closepath stroke\nshowpage\n")
                  .arg(p + 1)
                  .arg(w)
                  .arg(h)
                  .arg(h - 72 - side)
                  .arg(side)
                  .arg(h - 72 - high)
                  .arg(high)
                  .toLatin1();
    }
    return ps + "%%EOF\n";
}

// The items of that name under `from`, in the order of the item tree.
std::vector<QQuickItem *> namedUnder(QQuickItem *from, const QString &name)
{
    std::vector<QQuickItem *> found;
    if (!from)
        return found;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            found.push_back(child);
        const std::vector<QQuickItem *> below = namedUnder(child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The job's prints as the job database records them: the pairs of its
// settings history and its entries in the machine's job history.
std::pair<int, int> printsRecorded(int jobId, int machineId)
{
    const int settings = Table::xmlStringToStringPairList(
                             RoadShared::sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)))
                             .size();
    int machine = 0;
    const QString history =
        RoadShared::sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    for (const auto &[id, settingsId, name] : MachineTable::jobHistory(history))
        machine += id == QString::number(jobId) ? 1 : 0;
    return {settings, machine};
}

} // namespace

// A job of six pages of mixed sizes and orientations printed through the
// queue into the suite, an engrave process for its squares and a cut for
// its frames. In the job edit dialog the pages to print are chosen by their
// tabs' "Print Page" boxes, then Quick Print: the fourth page alone, pages
// two to five, every page. Each time the machine gets the pages chosen and
// no others, once each, in page order, each a print file named by its page,
// engraving that page's square and cutting its frame where the page has
// them; and each print is recorded once, in the job's settings history and
// in the machine's job history, with one settings row kept as it printed
// and the drawing stored once.
TEST(PagesRoad, PagesChosenByTheirPrintPageBoxesArriveAloneInOrderAndEachPrintIsRecordedOnce)
{
    ASSERT_PAGES_ROAD_READY();
    const QString name = QStringLiteral("six mixed");
    const StoredJob stored = printPostScriptIntoTheSuite(name + QStringLiteral(".ps"), sixMixedPages(), name);
    ASSERT_GT(stored.id, 0);
    constexpr int kPages = 6;
    ASSERT_EQ(RoadShared::pathsPerPage(stored.drawing).size(), size_t(kPages)) << stored.drawing.toStdString();
    Page pages[kPages];
    QString engraved, cut;
    for (int i = 0; i < kPages; ++i) {
        Page &p = pages[i];
        pathIds(stored.drawing, &p.filled, &p.stroked, i);
        ASSERT_EQ(p.filled.size(), 1) << "page " << i << ": " << stored.drawing.toStdString();
        ASSERT_EQ(p.stroked.size(), 1) << "page " << i << ": " << stored.drawing.toStdString();
        p.square = drawingBounds(stored.drawing, p.filled);
        p.frame = drawingBounds(stored.drawing, p.stroked);
        expectSameBox("square as it came", p.square, QRectF(72, 72, 36 + 6 * i, 36 + 6 * i), 0.5);
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(p.filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(p.stroked));
    }
    const int jobId = addLibraryJob(stored, stored.drawing,
                                    QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" "
                                                   "rasterSpeed=\"50\"><objects>%1</objects></process><process "
                                                   "processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                                                   "<objects>%2</objects></process></list>")
                                        .arg(engraved, cut));
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(shopLaserId()));
    CloseAfterPrint afterPrint;
    ASSERT_TRUE(afterPrint.set(false));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    const std::pair<int, int> before = printsRecorded(jobId, shopLaserId());
    const int settingsRows = RoadShared::sql(QStringLiteral("SELECT count(*) FROM Settings")).toInt();
    const int drawingRows = RoadShared::sql(QStringLiteral("SELECT count(*) FROM JobData")).toInt();

    struct Round {
        const char *name;
        std::vector<int> chosen;
    };
    const Round rounds[] = {{"the fourth page alone", {3}}, {"pages two to five", {1, 2, 3, 4}},
                            {"every page", {0, 1, 2, 3, 4, 5}}};
    int printedSoFar = 0;
    for (const Round &round : rounds) {
        SCOPED_TRACE(round.name);
        for (int i = 0; i < kPages; ++i) {
            const bool print = std::find(round.chosen.begin(), round.chosen.end(), i) != round.chosen.end();
            // The tab's row that shows the page's number.
            QQuickItem *box = nullptr;
            for (QQuickItem *row : namedUnder(editor.dialog, QStringLiteral("pageTabRow"))) {
                QQuickItem *number = nullptr, *check = nullptr;
                for (QQuickItem *child : row->childItems())
                    (child->property("checked").isValid() ? check : number) = child;
                if (number && check && number->property("text").toString() == QString::number(i + 1))
                    box = check;
            }
            ASSERT_TRUE(box) << "no Print Page box on the tab of page " << i + 1;
            if (box->property("checked").toBool() == print)
                continue;
            // A tab scrolled out of the row is scrolled to first.
            ASSERT_TRUE(showPageByItsTab(op, editor, i));
            op.d.click(RoadShared::standingStill(box));
            ASSERT_EVENTUALLY(box->property("checked").toBool() == print, 5000) << "page " << i + 1;
            ASSERT_EVENTUALLY(editor.display->property("currentPageIgnored").toBool() == !print, 5000) << "page " << i + 1;
        }
        op.shot(QStringLiteral("six-mixed-%1").arg(printedSoFar + 1));
        NextPrint next;
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files =
            pagesPrinted(next, stored.name, QStringLiteral("six-mixed-%1").arg(printedSoFar + 1), round.chosen.size());
        // A page sent twice, or one left out, would have come by now.
        QTest::qWait(1000);
        EXPECT_EQ(RoadShared::received().size(), next.sent + round.chosen.size()) << "print files the machine got";
        std::vector<Expected> expected;
        for (int page : round.chosen)
            expected.push_back({{pages[page].frame}, pages[page].square, 0});
        ASSERT_NO_FATAL_FAILURE(expectPages(files, expected));
        for (size_t f = 0; f < files.size(); ++f)
            EXPECT_EQ(arrived(files[f].toStdString()).name,
                      QStringLiteral("%1 p%2").arg(stored.name).arg(round.chosen[f] + 1))
                << "the name of print file " << f + 1;
        ++printedSoFar;
        ASSERT_EVENTUALLY(printsRecorded(jobId, shopLaserId()).second == before.second + printedSoFar, 20000);
        EXPECT_EQ(printsRecorded(jobId, shopLaserId()),
                  std::make_pair(before.first + printedSoFar, before.second + printedSoFar))
            << "prints recorded in the job's settings history and the machine's job history";
        // Each print keeps one settings row as it printed; the drawing is
        // stored once, its page choices saved into it.
        EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM Settings")).toInt(), settingsRows + printedSoFar);
        EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM JobData")).toInt(), drawingRows);
    }
    op.d.closeAll();
}

namespace {

// The six mixed pages as Ghostscript writes them into a PDF, each page on
// its own paper, none turned.
QByteArray sixMixedPagesPdf()
{
    QTemporaryDir work;
    QFile ps(work.filePath(QStringLiteral("six.ps")));
    if (!work.isValid() || !ps.open(QIODevice::WriteOnly))
        return {};
    ps.write(sixMixedPages());
    ps.close();
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pdfwrite"),
                                    QStringLiteral("-dAutoRotatePages=/None"),
                                    QStringLiteral("-sOutputFile=") + work.filePath(QStringLiteral("six.pdf")),
                                    ps.fileName()});
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0)
        return {};
    QFile pdf(work.filePath(QStringLiteral("six.pdf")));
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// The document printed into the suite with lp's options, its pages made a
// job of the library, and the job printed whole from the job manager: the
// machine gets the pages the job holds (from the document's pages
// `source`), each once, in order, each named by its page, the print
// recorded once.
void pagesOfCopiesPrinted(const char *rowName, const char *fileName, const QByteArray &document,
                          const QStringList &options, const std::vector<int> &source, bool keepsItsPlaces)
{
    SCOPED_TRACE(rowName);
    const QString name = QString::fromLatin1(rowName);
    const StoredJob stored = printPostScriptIntoTheSuite(QString::fromLatin1(fileName), document, name, options);
    ASSERT_GT(stored.id, 0);
    ASSERT_EQ(RoadShared::pathsPerPage(stored.drawing).size(), source.size()) << stored.drawing.toStdString();
    std::vector<Expected> expected;
    QString engraved, cut;
    for (size_t i = 0; i < source.size(); ++i) {
        SCOPED_TRACE("stored page " + std::to_string(i + 1));
        QStringList filled, stroked;
        pathIds(stored.drawing, &filled, &stroked, int(i));
        ASSERT_EQ(filled.size(), 1) << stored.drawing.toStdString();
        ASSERT_EQ(stroked.size(), 1) << stored.drawing.toStdString();
        const QRectF square = drawingBounds(stored.drawing, filled), frame = drawingBounds(stored.drawing, stroked);
        // The document's page p has a square of 36 + 6 (p - 1) points and a
        // frame of 72 by 24 + 4 (p - 1); a PDF's pages the queue fits to its
        // paper keep their shapes.
        const int side = 36 + 6 * (source[i] - 1), high = 24 + 4 * (source[i] - 1);
        if (keepsItsPlaces) {
            expectSameBox("square as it came", square, QRectF(72, 72, side, side), 0.5);
            expectSameBox("frame as it came", frame, QRectF(150, 72, 72, high), 0.5);
        } else {
            EXPECT_NEAR(square.height() / square.width(), 1.0, 0.02);
            EXPECT_NEAR(frame.height() / frame.width(), high / 72.0, 0.02) << "the frame of another page";
            EXPECT_NEAR(square.width() / frame.width(), side / 72.0, 0.02) << "the square of another page";
        }
        expected.push_back({{frame}, square, 0});
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(stroked));
    }
    const int jobId = addLibraryJob(stored, stored.drawing,
                                    QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" "
                                                   "rasterSpeed=\"50\"><objects>%1</objects></process><process "
                                                   "processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                                                   "<objects>%2</objects></process></list>")
                                        .arg(engraved, cut));
    ASSERT_GT(jobId, 0);
    const std::pair<int, int> before = printsRecorded(jobId, shopLaserId());
    NextPrint next;
    jobManager()->printJobToDashboard(jobId, shopLaserId(), QTransform());
    const std::vector<QByteArray> files = pagesPrinted(next, stored.name, QString::fromLatin1(fileName).replace(QLatin1Char(' '), QLatin1Char('-')), source.size());
    QTest::qWait(1000); // a page sent twice would have come by now
    EXPECT_EQ(RoadShared::received().size(), next.sent + source.size()) << "print files the machine got";
    ASSERT_NO_FATAL_FAILURE(expectPages(files, expected));
    for (size_t f = 0; f < files.size(); ++f)
        EXPECT_EQ(arrived(files[f].toStdString()).name, QStringLiteral("%1 p%2").arg(stored.name).arg(f + 1))
            << "the name of print file " << f + 1;
    ASSERT_EVENTUALLY(printsRecorded(jobId, shopLaserId()).second == before.second + 1, 20000);
    EXPECT_EQ(printsRecorded(jobId, shopLaserId()), std::make_pair(before.first + 1, before.second + 1));
}

} // namespace

// The six mixed pages printed into the suite with lp's options for pages
// and copies, as PostScript and as PDF: pages two to four in two copies
// not collated, the first and the third page in two collated copies. The
// job comes in as a printer would print it (the PostScript pages each on
// their paper, the PDF's fitted to the queue's paper by its filters). Printed
// whole from the job manager, the machine gets the job's pages once each,
// in the job's order, each engraving its square and cutting its frame, each
// named by its page; the print is recorded once.
TEST(PagesRoad, PagesOfARangeInCopiesArriveAsTheJobHoldsThem)
{
    ASSERT_PAGES_ROAD_READY();
    const QByteArray pdf = sixMixedPagesPdf();
    ASSERT_TRUE(pdf.startsWith("%PDF")) << "Ghostscript wrote no PDF";
    struct Row {
        const char *name, *file;
        QByteArray document;
        QStringList options;
        std::vector<int> source; // the document's page of each page of the job
        bool keepsItsPlaces;     // each page on its paper, its parts where drawn
    };
    const Row rows[] = {
        {"PostScript, pages 2 to 4 twice, not collated", "six mixed copies.ps", sixMixedPages(),
         {QStringLiteral("-o"), QStringLiteral("page-ranges=2-4"), QStringLiteral("-n"), QStringLiteral("2"),
          QStringLiteral("-o"), QStringLiteral("collate=false")},
         {2, 2, 3, 3, 4, 4},
         true},
        {"PDF, pages 1 and 3 twice, collated", "six mixed copies.pdf", pdf,
         {QStringLiteral("-o"), QStringLiteral("page-ranges=1,3"), QStringLiteral("-n"), QStringLiteral("2"),
          QStringLiteral("-o"), QStringLiteral("collate=true")},
         {1, 3, 1, 3},
         false},
    };
    for (const Row &row : rows)
        ASSERT_NO_FATAL_FAILURE(pagesOfCopiesPrinted(row.name, row.file, row.document, row.options, row.source,
                                                     row.keepsItsPlaces));
}

// The six mixed pages printed whole to a machine of the older series at
// an address of its own that takes the first two pages and closes the
// connection of the third at once: the operator is told that the third
// page of six was not all sent, and the print is not recorded. Printed again,
// the machine gets all six pages after the two, once each, in order, and
// the print is recorded once.
TEST(PagesRoad, APrintCutOffAtItsThirdPageIsToldSoAndPrintedAgainArrivesWholeOnce)
{
    ASSERT_PAGES_ROAD_READY();
    using A = LpdMachine::Answer;
    LpdMachine machine("127.0.157.1", {A::Take, A::Take, A::CloseAtOnce, A::Take});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on 127.0.157.1 at the LPD port 515";
    const int laser = directMachine(QStringLiteral("Pages laser"), QStringLiteral("127.0.157.1"));
    ASSERT_GT(laser, 0);
    // The machine goes with its listener: the road's later steps know the
    // machines they set up.
    const auto removeTheMachine = qScopeGuard([laser] {
        RoadShared::sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(laser));
        bothProgramsReadTheMachinesAgain();
    });
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    const QString name = QStringLiteral("six mixed cut off");
    const StoredJob stored = printPostScriptIntoTheSuite(name + QStringLiteral(".ps"), sixMixedPages(), name);
    ASSERT_GT(stored.id, 0);
    constexpr int kPages = 6;
    ASSERT_EQ(RoadShared::pathsPerPage(stored.drawing).size(), size_t(kPages)) << stored.drawing.toStdString();
    std::vector<Expected> expected;
    QString engraved, cut;
    for (int i = 0; i < kPages; ++i) {
        QStringList filled, stroked;
        pathIds(stored.drawing, &filled, &stroked, i);
        ASSERT_EQ(filled.size(), 1) << stored.drawing.toStdString();
        ASSERT_EQ(stroked.size(), 1) << stored.drawing.toStdString();
        expected.push_back({{drawingBounds(stored.drawing, stroked)}, drawingBounds(stored.drawing, filled), 0});
        engraved += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(filled));
        cut += QStringLiteral("<processPage page=\"%1\">%2</processPage>").arg(i).arg(objectsOf(stroked));
    }
    const int jobId = addLibraryJob(stored, stored.drawing,
                                    QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" "
                                                   "rasterSpeed=\"50\"><objects>%1</objects></process><process "
                                                   "processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                                                   "<objects>%2</objects></process></list>")
                                        .arg(engraved, cut));
    ASSERT_GT(jobId, 0);
    const std::pair<int, int> before = printsRecorded(jobId, laser);
    const QByteArray ended = "Removed print queue item: \"" + stored.name.toUtf8();

    int logged = RoadShared::dashboardOutput().size();
    jobManager()->printJobToDashboard(jobId, laser, QTransform());
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().indexOf(ended, logged) >= 0, 120000);
    const QByteArray told = RoadShared::dashboardOutput().mid(logged);
    EXPECT_EQ(machine.taken().size(), 2u) << "pages the machine took before it cut the print off";
    EXPECT_TRUE(told.contains("Not all of page 3 of 6 of the print \"" + stored.name.toUtf8() + "\" was sent"))
        << told.right(4000).toStdString();
    EXPECT_EQ(printsRecorded(jobId, laser), before) << "the print cut off is recorded";

    logged = RoadShared::dashboardOutput().size();
    jobManager()->printJobToDashboard(jobId, laser, QTransform());
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().indexOf(ended, logged) >= 0, 120000);
    ASSERT_EVENTUALLY(machine.taken().size() == 2u + kPages, 30000);
    QTest::qWait(1000); // a page sent twice would have come by now
    const std::vector<std::string> taken = machine.taken();
    ASSERT_EQ(taken.size(), 2u + kPages) << "pages the machine took";
    std::vector<QByteArray> files;
    for (size_t f = 2; f < taken.size(); ++f)
        files.push_back(QByteArray::fromStdString(taken[f]));
    ASSERT_NO_FATAL_FAILURE(expectPages(files, expected));
    for (size_t f = 0; f < taken.size(); ++f)
        EXPECT_EQ(arrived(taken[f]).name, QStringLiteral("%1 p%2").arg(stored.name).arg(f < 2 ? f + 1 : f - 1))
            << "the name of print file " << f + 1;
    ASSERT_EVENTUALLY(printsRecorded(jobId, laser).second == before.second + 1, 20000);
    EXPECT_EQ(printsRecorded(jobId, laser), std::make_pair(before.first + 1, before.second + 1));
}
