// Stroked parts stretched unevenly or skewed (a ring turned and then made
// wider by a typed width with the link of width and height off, a pointed
// diamond made wider and then turned, a ring drawn skewed), taken with
// Ctrl+A in the job edit dialog and moved by the arrow keys until their ink
// lies a few hundredths of an inch clear of the table's left edge, then
// printed with the dialog's Quick Print at once through the dashboard's
// print queue to a raw listener of the test (127.0.0.186). Such a part is
// held against the table by the reach of its stroke where it stands: it is
// not refused, it is burnt as librsvg draws it and shown so, and the
// engraving's box the machine is told of is the box of librsvg's ink; so
// too once saved, closed and opened again. A stroked L mirrored, sized by a
// handle, undone step by step and redone prints each step as librsvg draws
// it.
#include "common/gui/undo-commands/undoredomanager.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QPolygonF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kStretched{"stretchedstrokes", 2, 200};

// The selection's frame as the view draws it, in inches.
QPolygonF framed(EditAndPrint &m)
{
    const QRectF r = m.info->property("selectionRectInInches").toRectF();
    const double degrees = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
    QPolygonF corners;
    for (const QPointF &p : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
        corners << turnAbout(r.center(), degrees).map(p);
    return corners;
}

// A step of the operator's, taken on the selection: how it moves the
// selection's frame is how it moves the part.
struct Step {
    const char *name;
    std::function<void(EditAndPrint &)> make;
};

// Turned by an angle typed while the selection stands unturned.
Step turnedBy(double degrees)
{
    return {"turned", [degrees](EditAndPrint &m) {
                ASSERT_NEAR(m.info->property("selectionAngle").toDouble(), 0, 1e-9);
                m.type("angleField", degrees);
                ASSERT_EVENTUALLY(
                    std::abs(std::abs(m.info->property("selectionAngle").toDouble() * 180 / M_PI) - degrees) < 0.1, 5000)
                    << "not turned";
            }};
}

Step widerBy(double factor)
{
    return {"made wider", [factor](EditAndPrint &m) {
                QQuickItem *tools = named("previewTools", m.dialog);
                ASSERT_TRUE(tools);
                ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
                const QRectF before = m.info->property("selectionRectInInches").toRectF();
                m.type("widthField", before.width() * factor);
                ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width()
                                           - before.width() * factor)
                                      < 0.005,
                                  5000)
                    << "not made wider";
                EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().height(), before.height(), 0.005)
                    << "the height changed with the width";
            }};
}

struct Part {
    const char *name;
    QByteArray element;
    std::vector<Step> steps;
};

const std::vector<Part> &stretchedParts()
{
    static const std::vector<Part> parts{
        {"a ring turned, then made wider alone",
         "<circle cx=\"" + u(2) + "\" cy=\"" + u(2) + "\" r=\"" + u(0.5)
             + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"8\"/>",
         {turnedBy(45), widerBy(1.6)}},
        {"a pointed diamond made wider alone, then turned",
         "<path d=\"M 130 150 L 170 110 L 210 150 L 170 190 Z\" fill=\"#000000\" stroke=\"#000000\" "
         "stroke-width=\"8\"/>",
         {widerBy(1.5), turnedBy(30)}},
        {"a ring drawn skewed",
         "<g transform=\"skewX(25)\"><circle cx=\"" + u(1.5) + "\" cy=\"" + u(2) + "\" r=\"" + u(0.5)
             + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"8\"/></g>",
         {}},
    };
    return parts;
}

QByteArray placed(const QTransform &inches, const QByteArray &element)
{
    // The steps are measured in inches; the drawing's units are points.
    const QTransform t = QTransform::fromScale(1.0 / 72, 1.0 / 72) * inches * QTransform::fromScale(72, 72);
    QByteArrayList matrix;
    for (const double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        matrix << QByteArray::number(v, 'g', 15);
    return page("<g transform=\"matrix(" + matrix.join(',') + ")\">" + element + "</g>");
}

QRectF inkOf(const QByteArray &svg, int dpi)
{
    return inkedBox(rsvgMask(plain(svg), QSizeF(9.5 * 96, 9 * 96), dpi), dpi);
}

// Quick Print clicked: not refused, burnt as librsvg draws the part, and
// the box the machine is told of round librsvg's ink.
void expectBurntWhole(EditAndPrint &m, const QByteArray &drawn, const std::string &what)
{
    const QByteArray file = printedOrRefused(m);
    ASSERT_FALSE(file.isEmpty());
    expectBurnedAsRendered(file, drawn, what.c_str(), kStretched);
    PrintFileDecoder::Decoded d;
    ASSERT_NO_FATAL_FAILURE(decodePrint(file, d));
    expectEngravingBoxRound(file, inkOf(drawn, d.resolution), 0.02);
}

} // namespace

using StretchStrokedThenPrint = EditThenPrint;

TEST_F(StretchStrokedThenPrint, StrokedPartsStretchedOrSkewedNearTheTablesEdgeAreHeldAgainstItByTheirInk)
{
    for (const Part &part : stretchedParts()) {
        SCOPED_TRACE(part.name);
        EditAndPrint m;
        MachineAt at(m, "127.0.0.186");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Stretched stroke, ") + QString::fromLatin1(part.name),
                                       page(part.element), QStringLiteral("<list/>")));
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+A took nothing";
        QTransform moved;
        for (const Step &step : part.steps) {
            SCOPED_TRACE(step.name);
            const QPolygonF before = framed(m);
            ASSERT_NO_FATAL_FAILURE(step.make(m));
            QTransform by;
            ASSERT_TRUE(QTransform::quadToQuad(before, framed(m), by));
            moved *= by;
        }
        // Moved left until its ink lies 0.04 inch clear of the edge.
        const QRectF ink = inkOf(placed(moved, part.element), 300);
        ASSERT_GT(ink.left(), 0.3) << "the part was not drawn clear of the edge";
        const int presses = int(std::floor((ink.left() - 0.04) * m.pixel));
        moved *= QTransform::fromTranslate(m.nudge(Qt::Key_Left, presses).x(), 0);
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        const QByteArray drawn = placed(moved, part.element);
        const QRectF near = inkOf(drawn, 300);
        ASSERT_GT(near.left(), 0.02);
        ASSERT_LT(near.left(), 0.06);
        expectShownAsRendered(m, drawn, (std::string(part.name) + " shown").c_str(), {near}, kStretched);
        expectBurntWhole(m, drawn, std::string(part.name) + " printed");
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        expectBurntWhole(m, drawn, std::string(part.name) + " printed, opened again");
    }
}

// A stroked L mirrored by the tools' button, then sized by its bottom right
// handle dragged with Shift held (wider and taller apart), then undone step
// by step and redone: printed at once after each step as librsvg draws the
// L placed as the steps so far place it.
TEST_F(StretchStrokedThenPrint, AMirroredPartSizedByAHandleUndoneAndRedonePrintsEachStepAsShown)
{
    const QByteArray ell = "<path d=\"M 72 72 L 144 72 L 144 90 L 90 90 L 90 144 L 72 144 Z\" fill=\"#000000\" "
                           "stroke=\"#000000\" stroke-width=\"6\"/>";
    EditAndPrint m;
    MachineAt at(m, "127.0.0.186");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Mirrored and sized"), page(ell), QStringLiteral("<list/>")));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+A took nothing";
    // The placements after none, one and both steps.
    std::vector<QTransform> placements{QTransform()};
    const QRectF frame = m.info->property("selectionRectInInches").toRectF();
    clickWhereDrawn(named("flipHorizontalButton", tools));
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == 1, 5000) << "not mirrored";
    placements.push_back(mirrorAbout(frame.center(), true));
    const QPolygonF before = framed(m);
    const QPoint by(int(std::lround(0.6 * m.pixel)), int(std::lround(0.25 * m.pixel)));
    drag(m.at(frame.bottomRight()).toPoint() + QPoint(10, 10), by, Qt::ShiftModifier);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - frame.width() - by.x() / m.pixel)
                          < 0.05,
                      5000)
        << "not sized";
    QTransform sized;
    ASSERT_TRUE(QTransform::quadToQuad(before, framed(m), sized));
    placements.push_back(placements.back() * sized);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    const int steps = UndoRedoManager::inst().index();
    ASSERT_EQ(steps, 2) << "the drag was not one step";
    const auto printedAt = [&](int step, const char *what) {
        ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == step, 5000) << what;
        const QByteArray file = printedOrRefused(m);
        ASSERT_FALSE(file.isEmpty());
        expectBurnedAsRendered(file, placed(placements[size_t(step)], ell), what, kStretched);
    };
    printedAt(2, "mirrored and sized");
    m.key(Qt::Key_Z, Qt::ControlModifier);
    printedAt(1, "the sizing undone");
    m.key(Qt::Key_Z, Qt::ControlModifier);
    printedAt(0, "the mirror undone");
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    printedAt(1, "the mirror redone");
    m.key(Qt::Key_Y, Qt::ControlModifier);
    printedAt(2, "the sizing redone");
}
