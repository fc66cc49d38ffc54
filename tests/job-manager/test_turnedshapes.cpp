// Round and pointed parts (a circle, a diamond, a curved leaf) near the
// edges of the table and of a clipped page, turned in the job edit dialog by
// a typed angle, and printed with the dialog's Quick Print at once through
// the dashboard's print queue to a raw listener of the test on its own
// loopback address (127.0.0.12 and 127.0.0.13). A turned part is held
// against the table and the page by its ink, not by the turned box round
// the box it had unturned: it is burnt as librsvg draws the turned drawing,
// without a word, and the engraving's box the machine is told of is the box
// of what is burnt.
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kTurned{"turnedshapes", 2, 200};

// A part: its outline (inches) and its element as drawn (without its id),
// the point it is turned about (the middle of its box, as the dialog turns)
// and the angle it is turned by (degrees, as typed; once turned, as the
// dialog tells it, clockwise on the screen as in SVG).
struct Shape {
    const char *id;
    QPainterPath outline;
    QByteArray element;
    double angle;

    QPointF centre() const { return outline.boundingRect().center(); }
    QRectF turnedInk() const { return turnAbout(centre(), angle).map(outline).boundingRect(); }
};

// The drawing of the parts as drawn, or each turned about its middle by its
// angle (for librsvg).
QByteArray drawnWith(const std::vector<Shape> &shapes, bool turned)
{
    QByteArray content;
    for (const Shape &s : shapes) {
        QByteArray e = s.element;
        e.insert(e.indexOf(' '), " id=\"" + QByteArray(s.id) + "\"");
        if (turned)
            content += "<g transform=\"rotate(" + QByteArray::number(s.angle, 'g', 12) + " " + u(s.centre().x()) + " "
                       + u(s.centre().y()) + ")\">" + e + "</g>";
        else
            content += e;
    }
    return page(content);
}

QByteArray xy(const QPointF &p)
{
    return u(p.x()) + " " + u(p.y());
}

// A circle of an inch across a tenth of an inch from the table's left edge,
// turned by 45 degrees; a diamond of an inch corner to corner below it,
// turned by 45 degrees into a square; a leaf of two arcs from (3, 0.6) to
// (5, 0.6) near the top, turned by the angle given. Each turned, its ink
// stays clear of the left edge, while the turned box round the box it had
// unturned leaves the table.
std::vector<Shape> nearTheEdges(double leafAngle)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(0.6, 2.0), 0.5, 0.5);
    const QPolygonF corners({{0.1, 4.0}, {0.6, 3.5}, {1.1, 4.0}, {0.6, 4.5}});
    QPainterPath diamond;
    diamond.addPolygon(corners);
    diamond.closeSubpath();
    QPainterPath leaf;
    leaf.moveTo(3.0, 0.6);
    leaf.quadTo(4.0, 0.1, 5.0, 0.6);
    leaf.quadTo(4.0, 1.1, 3.0, 0.6);
    leaf.closeSubpath();
    return {
        {"circle", circle,
         "<ellipse cx=\"" + u(0.6) + "\" cy=\"" + u(2.0) + "\" rx=\"" + u(0.5) + "\" ry=\"" + u(0.5)
             + "\" fill=\"#000000\"/>",
         45},
        {"diamond", diamond,
         "<path d=\"M " + xy(corners[0]) + " L " + xy(corners[1]) + " L " + xy(corners[2]) + " L " + xy(corners[3])
             + " Z\" fill=\"#000000\"/>",
         45},
        {"leaf", leaf,
         "<path d=\"M " + xy({3.0, 0.6}) + " Q " + xy({4.0, 0.1}) + " " + xy({5.0, 0.6}) + " Q " + xy({4.0, 1.1}) + " "
             + xy({3.0, 0.6}) + " Z\" fill=\"#000000\"/>",
         leafAngle},
    };
}

// Each part chosen by a click on its ink and turned by its typed angle; its
// angle then the one the dialog tells.
void turnEach(EditAndPrint &m, std::vector<Shape> &shapes)
{
    for (Shape &s : shapes) {
        SCOPED_TRACE(s.id);
        ASSERT_NO_FATAL_FAILURE(m.choose(s.centre()));
        m.type("angleField", s.angle);
        ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble() * 180 / M_PI) - s.angle) < 0.1,
                          5000)
            << "the part was not turned";
        s.angle = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
        ASSERT_NO_FATAL_FAILURE(m.deselect());
    }
}

QRectF inkOf(const std::vector<Shape> &shapes)
{
    QRectF ink;
    for (const Shape &s : shapes)
        ink = ink.isNull() ? s.turnedInk() : ink.united(s.turnedInk());
    return ink;
}

} // namespace

using TurnThenPrint = EditThenPrint;

// Parts near the table's left and top edges (the page not clipped) turned
// by a typed angle: the print is not refused, the machine burns each as
// librsvg draws it turned, and the engraving's box is the box of the ink;
// so too once saved, closed and opened again.
TEST_F(TurnThenPrint, PartsTurnedNearTheTablesEdgesAreHeldAgainstItByTheirInk)
{
    // The leaf turned by 30 degrees: its ink stays on the table.
    std::vector<Shape> shapes = nearTheEdges(30);
    EditAndPrint m;
    MachineAt at(m, "127.0.0.12");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Turned at the edges"), drawnWith(shapes, false),
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    ASSERT_NO_FATAL_FAILURE(turnEach(m, shapes));
    ASSERT_GT(inkOf(shapes).top(), 0.0);
    ASSERT_GT(inkOf(shapes).left(), 0.0);
    const QByteArray turned = drawnWith(shapes, true);
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "saved, closed and opened again" : "as turned");
        if (reopened) {
            ASSERT_NO_FATAL_FAILURE(m.save(true));
            closeTheDialog();
            ASSERT_NO_FATAL_FAILURE(m.openAgain());
        }
        const QByteArray file = printedOrRefused(m);
        ASSERT_FALSE(file.isEmpty());
        expectBurnedAsRendered(file, turned, reopened ? "turned at the edges, opened again" : "turned at the edges",
                               kTurned);
        expectEngravingBoxRound(file, inkOf(shapes), tolerance);
    }
}

// The same parts on a page clipped to itself: the circle and the diamond
// turned near its left edge are burnt whole and the operator is told
// nothing; the leaf turned upright past the page's top is cut there and the
// operator is told so.
TEST_F(TurnThenPrint, PartsTurnedNearAClippedPagesEdgesAreToldOfOnlyWhereCut)
{
    const std::vector<Shape> all = nearTheEdges(90);
    struct Case {
        const char *name;
        std::vector<Shape> shapes;
        bool told;
    };
    const std::vector<Case> cases{{"a circle and a diamond", {all[0], all[1]}, false},
                                  {"a leaf turned past the page's top", {all[2]}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Shape> shapes = c.shapes;
        EditAndPrint m;
        MachineAt at(m, "127.0.0.13");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Turned on a clipped page, ") + QString::fromLatin1(c.name),
                                       clippedToThePage(drawnWith(shapes, false)), QStringLiteral("<list/>")));
        const double tolerance = 1.5 / m.pixel + 0.03;
        ASSERT_NO_FATAL_FAILURE(turnEach(m, shapes));
        QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
        const QByteArray file = printedOrRefused(m);
        ASSERT_FALSE(file.isEmpty());
        expectBurnedAsRendered(file, clippedToThePage(drawnWith(shapes, true)), c.name, kTurned);
        expectEngravingBoxRound(file, inkOf(shapes).intersected(QRectF(0, 0, 9.5, 9)), tolerance);
        if (c.told)
            ASSERT_EVENTUALLY(!warned.isEmpty(), 10000) << "the operator was not told of the cut part";
        else
            QTest::qWait(300);
        int cutTold = 0;
        for (const auto &w : warned)
            cutTold += w.at(1).toString().contains(QStringLiteral("outside the work area"));
        EXPECT_EQ(cutTold, c.told ? 1 : 0);
    }
}
