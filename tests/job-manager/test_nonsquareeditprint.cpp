// Drawings whose user units are wider than they are tall, or narrower (a
// view box of another shape than the page, stretched over it), opened as
// jobs in the job edit dialog and edited the operator's way: each part
// chosen by a click on its ink and framed where it is shown, one dragged,
// one sized by a handle, one placed by values typed into the fields, one
// turned by the band, one nudged by the arrow keys; a part snapped onto a
// construction line of the drawing, a picture dragged and duplicated; the
// page boundary of the drawing shown, printed and typed anew. A drawing of
// square units is the control. Printed with the dialog's Quick
// Print through the dashboard's print queue to a raw listener of the test
// on 127.0.0.1, the decoded print is held against where the edits placed
// each part and laid over librsvg's rendering of the drawing so placed, and
// so is the dialog's view; after everything is undone and redone, and in
// the job saved, closed and opened again (against the stored job too).
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QLocale>
#include <QPolygonF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;
using namespace EllPartsTest;

const Match kNonSquare{"nonsquare-edits", 1, 500};

struct Units {
    const char *name;
    QPointF perInch; // user units an inch, across and down
};

class NonSquareUnits : public EditThenPrint, public ::testing::WithParamInterface<Units>
{
};

// The frame round the chosen parts is where their ink is (inches).
void expectFramed(EditAndPrint &m, const QRectF &want, double tolerance)
{
    const QRectF frame = frameOf(m).rect;
    EXPECT_NEAR(frame.left(), want.left(), tolerance);
    EXPECT_NEAR(frame.top(), want.top(), tolerance);
    EXPECT_NEAR(frame.right(), want.right(), tolerance);
    EXPECT_NEAR(frame.bottom(), want.bottom(), tolerance);
}

} // namespace

// Every part is chosen by a click on its ink (that part alone, framed
// round its ink); a part is dragged, one sized by its bottom right handle
// with Shift, one placed by X and Y typed at its top left corner, one
// turned by the band (whole steps), one nudged by the arrow keys. Printed
// and shown, each part lies where the pointer and the fields put it, upright
// parts upright and the turned one turned, not slanted.
TEST_P(NonSquareUnits, PartsArePickedFramedAndEditedWhereShown)
{
    const Units units = GetParam();
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"dragged", {{1.0, 1.0, 1.0, 0.5}, {}}},
        {"sized", {{1.0, 3.0, 1.2, 0.6}, {}}},
        {"typed", {{4.0, 1.0, 1.0, 0.5}, {}}},
        {"turned", {{4.0, 4.0, 1.2, 0.4}, {}}},
        {"nudged", {{1.0, 6.0, 0.8, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Units of ") + QString::fromLatin1(units.name),
                                   drawingOf(drawn, units.perInch), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"each part chosen by a click on its ink",
         [&] {
             for (const auto &[id, part] : drawn) {
                 SCOPED_TRACE(id.toStdString());
                 ASSERT_NO_FATAL_FAILURE(h.choose({id.constData()}));
                 expectFramed(m, inkBox(part), tolerance);
             }
         }},
        {"a part dragged by its ink",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"dragged"}));
             const QPoint by = h.pixels({1.5, 0.8});
             drag(m.at(onInk(expected["dragged"])).toPoint(), by);
             const QPointF moved = QPointF(by) / m.pixel;
             h.moveAll({"dragged"}, QTransform::fromTranslate(moved.x(), moved.y()));
             ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), inkBox(expected["dragged"]).topLeft()).length() < 0.02,
                               5000)
                 << "framed at " << frameOf(m).rect.left() << ", " << frameOf(m).rect.top();
         }},
        {"a part sized by its bottom right handle with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sized"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sized"}, 4, {0.6, 0.3}, Qt::ShiftModifier));
             expectFramed(m, inkBox(expected["sized"]), tolerance);
         }},
        {"a part placed by X and Y typed at its top left corner",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"typed"}));
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             const QPointF from = frameOf(m).rect.topLeft();
             m.type("xField", 5.5);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.left() - 5.5) < 0.01, 5000) << frameOf(m).rect.left();
             m.type("yField", 2.0);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.top() - 2.0) < 0.01, 5000) << frameOf(m).rect.top();
             h.moveAll({"typed"}, QTransform::fromTranslate(5.5 - from.x(), 2.0 - from.y()));
             expectFramed(m, inkBox(expected["typed"]), tolerance);
         }},
        {"a part turned by the band with Ctrl held (two steps of 15 degrees)",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turned"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turned"}, 32, 2));
         }},
        {"a part nudged by the arrow keys",
         [&] {
             QPointF by;
             ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(onInk(expected["nudged"]), Qt::Key_Right, 20, &by));
             h.moveAll({"nudged"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kNonSquare);
}

// A construction line of the drawing and a picture (stretched over its
// box): a part dragged to stop five pixels short of the line is snapped
// onto it where the line is drawn; the picture is chosen by a click on its
// black half, framed round its whole box and dragged; duplicated (Ctrl+D),
// its copy lies on it at its size and is dragged apart. Printed, each lies
// where the pointer put it; so too after everything is undone and redone,
// and in the job saved, closed and opened again.
TEST_P(NonSquareUnits, ConstructionLinesPicturesAndCopiesStayWhereDrawn)
{
    const Units units = GetParam();
    const QPointF &perInch = units.perInch;
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"snapped", {{1.0, 1.0, 1.0, 0.5}, {}}},
        {"picture", {{1.0, 3.0, 1.6, 0.8}, {}, -1, true}},
    };
    // A line across the table at 4.5 inches, from 0.5 to 5.5 inches down.
    const double lineX = 4.5;
    const QByteArray line = "<constructionGroup><constructionLine x1=\"" + across(lineX, perInch) + "\" y1=\""
                            + down(0.5, perInch) + "\" x2=\"" + across(lineX, perInch) + "\" y2=\""
                            + down(5.5, perInch) + "\"/></constructionGroup>";
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Lines and pictures in units of ") + QString::fromLatin1(units.name),
                                   drawingOf(drawn, perInch).replace("<pageSet>", line + "<pageSet>"),
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    std::map<QString, Printed> printed;
    const auto framedAt = [&](const QPointF &topLeft) {
        ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), topLeft).length() < 0.02, 5000)
            << "framed at " << frameOf(m).rect.left() << ", " << frameOf(m).rect.top() << ", not " << topLeft.x()
            << ", " << topLeft.y();
    };
    // The chosen part dragged from `from` (inches) by `by` (pixels).
    const auto dragged = [&](const char *id, const QPointF &from, const QPoint &by) {
        const QRectF frame = frameOf(m).rect;
        drag(m.at(from).toPoint(), by);
        const QPointF moved = QPointF(by) / m.pixel;
        h.moveAll({id}, QTransform::fromTranslate(moved.x(), moved.y()));
        framedAt(frame.topLeft() + moved);
    };
    const std::vector<Edit> edits{
        {"a part dragged to stop five pixels short of the construction line (snapped onto it)",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"snapped"}));
             const QRectF r = inkBox(expected["snapped"]);
             const int by = int(std::lround((lineX - r.right()) * m.pixel)) - 5;
             drag(m.at(onInk(expected["snapped"])).toPoint(), QPoint(by, 0));
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.right() - lineX) < 0.005, 5000)
                 << "its right edge at " << frameOf(m).rect.right() << ", the line at " << lineX;
             h.moveAll({"snapped"}, QTransform::fromTranslate(lineX - r.right(), 0));
         }},
        {"the picture chosen by its black half, framed round its box and dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"picture"}));
             expectFramed(m, drawn.at("picture").drawn, tolerance);
             ASSERT_NO_FATAL_FAILURE(dragged("picture", onInk(expected["picture"]), h.pixels({0.5, 1.5})));
         }},
        {"the picture duplicated and its copy dragged apart",
         [&] {
             const QRectF frame = frameOf(m).rect;
             const int steps = UndoRedoManager::inst().index();
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().index() > steps, 5000) << "nothing duplicated";
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << chosenCount(m) << " chosen";
             framedAt(frame.topLeft());
             EXPECT_NEAR(frameOf(m).rect.width(), frame.width(), 0.02);
             EXPECT_NEAR(frameOf(m).rect.height(), frame.height(), 0.02);
             expected["picture copy"] = expected["picture"];
             ASSERT_NO_FATAL_FAILURE(dragged("picture copy", onInk(expected["picture"]), h.pixels({3.0, 0.5})));
             printed = printedBoxes(expected);
         }},
    };
    makeEditsAndPrint(m, edits, printedBoxes(drawn), printed, tolerance);
}

// The page clipped to a boundary in the drawing's units (7 by 6 inches),
// parts across its right and bottom edges: printed cut off where the
// boundary is drawn; a new top and right edge typed into the boundary
// fields, printed cut off there; so too in the job saved, closed and opened
// again.
TEST_P(NonSquareUnits, ThePageBoundaryCutsThePrintWhereItIsDrawnAndTyped)
{
    const Units units = GetParam();
    const QPointF &perInch = units.perInch;
    const Parts drawn{
        {"inside", {{1.0, 1.0, 1.0, 0.5}, {}}},
        {"across", {{6.0, 1.0, 2.0, 1.0}, {}}},
        {"below", {{2.0, 5.5, 1.0, 1.0}, {}}},
    };
    const QByteArray clip = "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"" + across(7, perInch)
                            + "\" height=\"" + down(6, perInch) + "\"/></clipPath></defs><pageSet>";
    QByteArray svg = drawingOf(drawn, perInch).replace("<pageSet>", clip);
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Boundary in units of ") + QString::fromLatin1(units.name), svg,
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    // The boundary's right and bottom edge (inches), as the fields show them.
    const auto expectBoundary = [&](double right, double bottom) {
        // (The dialog's own tools: a save that closes it opens another.)
        QQuickItem *tools = named("previewTools", m.dialog);
        ASSERT_TRUE(tools);
        ASSERT_EVENTUALLY(named("boundarySection", tools)->isVisible(), 5000);
        const auto shown = [&](const char *field) {
            return QLocale().toDouble(named(field, tools)->property("editableText").toString())
                   / tools->property("unitMultiply").toDouble();
        };
        ASSERT_EVENTUALLY(std::abs(shown("rightField") - right) < 0.01 && std::abs(shown("bottomField") - bottom) < 0.01,
                          5000)
            << "the boundary shows right " << shown("rightField") << ", bottom " << shown("bottomField") << " inches";
    };
    // Each part's ink within the boundary (inches).
    const auto cutTo = [&](const QRectF &boundary) {
        std::map<QString, Printed> cut;
        for (const auto &[id, part] : drawn)
            cut[QString::fromLatin1(id)] = {inkOf(part).intersected(QPolygonF(boundary)).boundingRect()};
        return cut;
    };
    const std::map<QString, Printed> cut = cutTo({0, 0, 7, 6});
    {
        SCOPED_TRACE("as drawn");
        ASSERT_NO_FATAL_FAILURE(expectBoundary(7.0, 6.0));
        expectPrinted(m.quickPrint(), cut, tolerance);
    }
    m.type("topField", 1.2);
    m.type("rightField", 6.5);
    ASSERT_NO_FATAL_FAILURE(expectBoundary(6.5, 6.0));
    const std::map<QString, Printed> typed = cutTo({0, 1.2, 6.5, 4.8});
    {
        SCOPED_TRACE("the boundary typed");
        expectPrinted(m.quickPrint(), typed, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        ASSERT_NO_FATAL_FAILURE(expectBoundary(6.5, 6.0));
        expectPrinted(m.quickPrint(), typed, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, NonSquareUnits,
                         ::testing::Values(Units{"AsWideAsTall", {72, 72}}, Units{"TwiceAsWideAsTall", {36, 72}}, Units{"ThreeTimesAsTallAsWide", {96, 32}}),
                         [](const ::testing::TestParamInfo<Units> &info) { return std::string(info.param.name); });
