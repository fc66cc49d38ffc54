// Chains of mouse edits in the job edit dialog, made by real presses, moves
// and releases on the preview as the operator makes them: one part dragged,
// parts taken by a band or with Shift and dragged together, a group
// dragged, a part turned by the rotation band and sized by a handle with
// Shift, a drag carried past the table's edge and back, a drag followed by
// the arrow keys, drags while the view zooms or scrolls under them, a copy
// pasted and dragged, a part deleted, brought back and dragged, drags after
// a save with the dialog left open. Printed with the dialog's Quick Print
// through the dashboard's print queue to a raw listener of the test on
// 127.0.0.1, what the machine got is decoded and held against where the
// dialog shows each part.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QLineF>
#include <QTest>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const std::map<QString, Printed> &mouseParts()
{
    static const std::map<QString, Printed> parts{
        {"still", {{8.0, 8.0, 1.0, 0.5}}},
        {"single", {{0.5, 0.5, 1.0, 0.5}}},
        {"bandA", {{0.5, 2.0, 0.5, 0.5}}},
        {"bandB", {{1.5, 2.2, 0.5, 0.3}}},
        {"sA", {{3.0, 0.5, 0.5, 0.3}}},
        {"sB", {{4.0, 0.5, 0.5, 0.3}}},
        {"gA", {{3.0, 2.0, 0.4, 0.4}}},
        {"gB", {{3.8, 2.0, 0.4, 0.4}}},
        {"turned", {{6.0, 0.5, 1.2, 0.3}}},
        {"edge", {{0.5, 4.5, 1.0, 0.5}}},
        {"nudged", {{6.0, 2.2, 0.8, 0.4}}},
        {"zoomed", {{6.0, 3.8, 0.8, 0.4}}},
        {"scrolled", {{6.0, 5.2, 0.8, 0.4}}},
        {"copied", {{1.0, 6.2, 0.6, 0.3}}},
        {"deleted", {{3.0, 6.2, 0.6, 0.3}}},
        {"afterSave", {{5.0, 7.2, 0.6, 0.3}}},
    };
    return parts;
}

// The chosen parts, whose frame is `frame` (inches, upright), turned by
// their rotation band about its middle: pressed twenty pixels right of the
// frame and carried round by `degrees` (clockwise on the screen).
void turnByTheBand(EditAndPrint &m, const QRectF &frame, double degrees, Qt::KeyboardModifiers modifiers)
{
    const QPoint from = m.at({frame.right(), frame.center().y()}).toPoint() + QPoint(20, 0);
    dragThrough(from, arcAbout(m.at(frame.center()), from, degrees), modifiers);
}

// The frame the dialog shows round the chosen parts, as on the screen
// (turned with the selection), at `want` within `tolerance` (inches).
void expectFrameAt(EditAndPrint &m, const QRectF &want, double tolerance)
{
    const auto shown = [&] {
        const QRectF frame = m.info->property("selectionRectInInches").toRectF();
        return turnAbout(frame.center(), m.info->property("selectionAngle").toDouble() * 180 / M_PI).mapRect(frame);
    };
    ASSERT_EVENTUALLY(std::abs(shown().left() - want.left()) < tolerance && std::abs(shown().top() - want.top()) < tolerance
                          && std::abs(shown().right() - want.right()) < tolerance
                          && std::abs(shown().bottom() - want.bottom()) < tolerance,
                      5000)
        << "the frame is at (" << shown().left() << ", " << shown().top() << ") to (" << shown().right() << ", "
        << shown().bottom() << "), not (" << want.left() << ", " << want.top() << ") to (" << want.right() << ", "
        << want.bottom() << ")";
}

// A turn of the wheel over `at` (one notch up zooms in), with the keys
// `modifiers` and the left button held as a drag holds it.
void wheelDuringDrag(const QPoint &at, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(QPointF(at), QPointF(view()->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::LeftButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view(), &wheel);
}

// The parts where the dialog's view shows them against `expected` (each
// one's box to a pixel and a half), nothing shown elsewhere; the grab kept
// as an artefact when it is not so.
void expectShownAt(EditAndPrint &m, const std::map<QString, Printed> &expected, const char *what)
{
    std::map<QString, Printed> shown;
    for (const auto &[id, part] : expected)
        shown[id] = {part.box};
    QImage image;
    const bool failedBefore = ::testing::Test::HasFailure();
    const std::vector<Ink> ink = shownInk(m, image);
    const double reach = 1.5 / QLineF(m.at({0, 0}), m.at({1, 0})).length() + 0.01;
    expectInk(ink, shown, reach);
    if (!failedBefore && ::testing::Test::HasFailure())
        image.save(testArtefactDir(QStringLiteral("mousechain")) + '/' + QString::fromLatin1(what) + ".png");
}

size_t chosenCount(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    return info ? info->selectedItemSet().size() : 0;
}

} // namespace

// The operator edits a job with the mouse alone, and the keys beside it:
// drags a part by a point off its middle; takes two parts by a band and
// drags them by one; chooses a part, Shift-clicks another and drags both by
// the first; groups two parts and drags the group; turns a part by its
// rotation band with Shift held and sizes it by its bottom right handle
// with Shift held; carries a part past the left and top edges of the table
// and back in one drag; drags a part and nudges it; drags a part while the
// wheel zooms the view under the pointer, and another while Ctrl and the
// wheel scroll it; copies a part, pastes it in place and drags the copy;
// deletes a part, takes that back and drags it; saves with the dialog left
// open and drags a part. Printed, each part lies where the dialog shows it
// (its frame after each edit is where the pointer put it); so too after
// everything is undone and redone, and in the job saved, closed and opened
// again.
TEST_F(EditThenPrint, MouseChainsArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Mouse chains"), rectanglesOf(mouseParts()), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const double fitted = m.pixel;
    const std::map<QString, Printed> &drawn = mouseParts();
    std::map<QString, Printed> expected = drawn;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const auto pointOf = [&](const QPointF &inches) { return m.at(inches).toPoint(); };
    const auto pixels = [&](const QPointF &inches) {
        return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
    };
    // Where a window point is on the table now, in inches.
    const auto inchesAt = [&](const QPoint &p) {
        const QPointF origin = m.at({0, 0});
        const double perInch = QLineF(origin, m.at({1, 0})).length();
        return QPointF(QPointF(p) - origin) / perInch;
    };
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    const auto expectShown = [&](const QRectF &want) { expectFrameAt(m, want, tolerance); };
    // The view fitted again (to the drawing as it now lies), once the fit
    // has settled: the pixels an inch taken again.
    const auto fitAgain = [&] {
        click(named("toFitButton", m.dialog));
        double before = 0;
        ASSERT_EVENTUALLY(std::exchange(before, m.at({1, 1}).x()) == m.at({1, 1}).x()
                              && QLineF(m.at({0, 0}), m.at({1, 0})).length() < fitted * 1.1,
                          5000);
        m.pixel = QLineF(m.at({0, 0}), m.at({1, 0})).length();
    };
    const std::vector<Edit> edits{
        {"a part dragged by a point off its middle",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({1.0, 0.3});
             drag(pointOf(box("single").topLeft() + QPointF(0.2, 0.1)), by);
             expected["single"].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["single"].box);
         }},
        {"two parts taken by a band and dragged by one of them",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             drag(pointOf({0.3, 1.8}), pointOf({2.2, 2.7}) - pointOf({0.3, 1.8}));
             ASSERT_EVENTUALLY(chosenCount(m) == 2, 5000) << chosenCount(m);
             const QPoint by = pixels({0.5, 0.8});
             drag(pointOf(box("bandA").topLeft() + QPointF(0.1, 0.1)), by);
             for (const char *id : {"bandA", "bandB"})
                 expected[id].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["bandA"].box.united(expected["bandB"].box));
         }},
        {"a part chosen, another Shift-clicked, both dragged by the first",
         [&] {
             m.choose(box("sA").center());
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pointOf(box("sB").center()));
             ASSERT_EVENTUALLY(chosenCount(m) == 2, 5000) << chosenCount(m);
             const QPoint by = pixels({0.3, 0.6});
             drag(pointOf(box("sA").topLeft() + QPointF(0.1, 0.1)), by);
             for (const char *id : {"sA", "sB"})
                 expected[id].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["sA"].box.united(expected["sB"].box));
         }},
        {"two parts grouped, the group let go and dragged by one of its parts",
         [&] {
             m.choose(box("gA").center());
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pointOf(box("gB").center()));
             ASSERT_EVENTUALLY(chosenCount(m) == 2, 5000);
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({0.4, 0.9});
             drag(pointOf(box("gA").center()), by);
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the drag took no group";
             for (const char *id : {"gA", "gB"})
                 expected[id].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["gA"].box.united(expected["gB"].box));
         }},
        {"a part turned by its rotation band with Shift held, then sized by its bottom right handle with Shift",
         [&] {
             m.choose(box("turned").center());
             const QRectF r = box("turned");
             turnByTheBand(m, r, 33, Qt::ShiftModifier);
             double turned = 0;
             ASSERT_EVENTUALLY(std::abs((turned = m.info->property("selectionAngle").toDouble() * 180 / M_PI) - 33) < 3,
                               5000)
                 << "turned by " << turned;
             const QRectF upright = frame();
             EXPECT_NEAR(upright.width(), r.width(), 0.01);
             // The bottom right handle, ten pixels out along the turned
             // diagonal, dragged along the part's own width.
             const QTransform turn = turnAbout(r.center(), turned);
             const QPointF corner = turn.map(r.bottomRight());
             const QPointF out = turn.map(r.bottomRight() + QPointF(10, 10) / m.pixel) - corner;
             const QPointF way = turn.map(r.bottomRight() + QPointF(0.4, 0.1)) - corner;
             const QPoint by = pixels(way);
             drag(pointOf(corner + out), by, Qt::ShiftModifier);
             // The handle's way along the part's own sides.
             const QPointF own = QTransform().rotate(-turned).map(QPointF(by) / m.pixel);
             const QRectF sized(r.topLeft(), QSizeF(r.width() + own.x(), r.height() + own.y()));
             ASSERT_EVENTUALLY(std::abs(frame().width() - sized.width()) < 0.05
                                   && std::abs(frame().height() - sized.height()) < 0.05,
                               5000)
                 << frame().width() << " x " << frame().height();
             // Sized from the top left corner, which stays where the turn
             // put it.
             const QPointF topLeft = turn.map(r.topLeft());
             const QRectF placed = turnAbout(topLeft, turned).mapRect(QRectF(topLeft, sized.size()));
             expected["turned"].box = placed;
             expectShown(placed);
         }},
        {"a part carried past the left and top edges of the table and back in one drag",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint start = pointOf(box("edge").topLeft() + QPointF(0.2, 0.1));
             const QPoint end = start + pixels({0.4, 0.6});
             dragThrough(start, {start - pixels({2.5, 0}), start - pixels({2.5, 5.5}), end});
             expected["edge"].box.translate(QPointF(end - start) / m.pixel);
             expectShown(expected["edge"].box);
         }},
        {"a part dragged, then nudged by the arrow keys",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({0.5, 0.4});
             drag(pointOf(box("nudged").topLeft() + QPointF(0.1, 0.1)), by);
             expected["nudged"].box.translate(QPointF(by) / m.pixel);
             expected["nudged"].box.translate(m.nudge(Qt::Key_Right, 10));
             expected["nudged"].box.translate(m.nudge(Qt::Key_Up, 5));
             expectShown(expected["nudged"].box);
         }},
        {"a part dragged while the wheel zooms the view in under the pointer",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint start = pointOf(box("zoomed").topLeft() + QPointF(0.1, 0.1));
             const QPointF grabbed = inchesAt(start);
             const QPoint middle = start + pixels({0.3, 0.2});
             const QPoint end = middle + pixels({0.3, 0.2});
             QPointF released;
             dragThrough(start, {middle, end}, Qt::NoModifier, 0, [&] {
                 wheelDuringDrag(middle, 120, Qt::NoModifier);
                 ASSERT_EVENTUALLY(QLineF(m.at({0, 0}), m.at({1, 0})).length() > fitted * 1.1, 5000)
                     << "the wheel did not zoom";
             });
             released = inchesAt(end);
             // The point of the part that was grabbed is under the pointer.
             expected["zoomed"].box.translate(released - grabbed);
             expectShown(expected["zoomed"].box);
             ASSERT_NO_FATAL_FAILURE(fitAgain());
         }},
        {"a part dragged while Ctrl and the wheel scroll the view",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint start = pointOf(box("scrolled").topLeft() + QPointF(0.1, 0.1));
             const QPointF grabbed = inchesAt(start);
             const QPoint middle = start + pixels({0.3, 0.2});
             const QPoint end = middle + pixels({0.3, 0.2});
             dragThrough(start, {middle, end}, Qt::NoModifier, 0, [&] {
                 const QPointF before = m.at({0, 0});
                 wheelDuringDrag(middle, -120, Qt::ControlModifier);
                 ASSERT_EVENTUALLY(QLineF(m.at({0, 0}), before).length() > 5, 5000) << "the view did not scroll";
             });
             expected["scrolled"].box.translate(inchesAt(end) - grabbed);
             expectShown(expected["scrolled"].box);
             ASSERT_NO_FATAL_FAILURE(fitAgain());
         }},
        {"a part copied, pasted in place, and the copy dragged",
         [&] {
             m.choose(box("copied").center());
             m.key(Qt::Key_C, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing pasted";
             const QPoint by = pixels({0.2, 0.8});
             drag(pointOf(box("copied").topLeft() + QPointF(0.1, 0.1)), by);
             expected["copied copy"].box = box("copied").translated(QPointF(by) / m.pixel);
             expectShown(expected["copied copy"].box);
         }},
        {"a part deleted, the delete undone, and the part dragged",
         [&] {
             m.choose(box("deleted").center());
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             m.key(Qt::Key_Z, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({0.3, 0.9});
             drag(pointOf(box("deleted").topLeft() + QPointF(0.1, 0.1)), by);
             expected["deleted"].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["deleted"].box);
         }},
        {"the job saved with the dialog left open, then a part dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.save(false));
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({-1.0, 0.5});
             drag(pointOf(box("afterSave").topLeft() + QPointF(0.1, 0.1)), by);
             expected["afterSave"].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["afterSave"].box);
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance,
                      [&](const std::map<QString, Printed> &parts) { expectShownAt(m, parts, "mouse-chains"); });
}

namespace {

// A drawing in millimetres (25.4 user units an inch): a rectangle, a group
// turned by its transform, a circle and a path, and rectangles to be turned
// and sized; what each prints as drawn, in inches.
QByteArray millimetreDrawing()
{
    const auto mm = [](double inches) { return QByteArray::number(inches * 25.4, 'g', 10); };
    const auto box = [&](double x, double y, double w, double h, const QByteArray &id) {
        return "<rect id=\"" + id + "\" x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" + mm(w) + "\" height=\""
               + mm(h) + "\" fill=\"#000000\"/>";
    };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"241.3mm\" height=\"228.6mm\" viewBox=\"0 0 241.3 "
           "228.6\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + box(8, 8, 1, 0.5, "still") + box(1, 1, 1, 0.5, "plain") + "<g id=\"group\" transform=\"translate("
           + mm(1) + "," + mm(4) + ") rotate(30)\">" + box(0, 0, 1, 0.5, "inGroupA") + box(1.5, 0, 0.5, 0.5, "inGroupB")
           + "</g><circle id=\"circle\" cx=\"" + mm(5) + "\" cy=\"" + mm(1.5) + "\" r=\"" + mm(0.4)
           + "\" fill=\"#000000\"/><path id=\"path\" d=\"M " + mm(6.5) + "," + mm(2) + " L " + mm(7.5) + "," + mm(2)
           + " L " + mm(7) + "," + mm(1) + " Z\" fill=\"#000000\"/>" + box(5, 5, 1.2, 0.4, "turned")
           + box(1, 6.5, 1, 0.5, "sized") + "</page></pageSet></svg>";
}

const std::map<QString, Printed> &millimetreParts()
{
    static const std::map<QString, Printed> parts{
        {"still", {{8, 8, 1, 0.5}}},
        {"plain", {{1, 1, 1, 0.5}}},
        {"group", {(QTransform().translate(1, 4).rotate(30)).mapRect(QRectF(0, 0, 2, 0.5))}},
        {"circle", {{4.6, 1.1, 0.8, 0.8}}},
        {"path", {{6.5, 1, 1, 1}}},
        {"turned", {{5, 5, 1.2, 0.4}}},
        {"sized", {{1, 6.5, 1, 0.5}}},
    };
    return parts;
}

} // namespace

// In a drawing measured in millimetres, the operator drags a rectangle, a
// group turned by its own transform, and a circle and a path taken together
// by a band drawn across them with Alt held; turns a rectangle by its
// rotation band with Ctrl held and drags it; sizes one by its bottom right
// handle. Printed, each part lies where the dialog shows it (the pointer's
// way in inches, whatever the drawing's unit); so too after everything is
// undone and redone, and in the job saved, closed and opened again.
TEST_F(EditThenPrint, MouseEditsOfADrawingInMillimetresArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Mouse millimetres"), millimetreDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = millimetreParts();
    std::map<QString, Printed> expected = drawn;
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const auto pointOf = [&](const QPointF &inches) { return m.at(inches).toPoint(); };
    const auto pixels = [&](const QPointF &inches) {
        return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
    };
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    const auto moved = [&](const char *id, const QPoint &by) {
        expected[QString::fromLatin1(id)].box.translate(QPointF(by) / m.pixel);
    };
    const std::vector<Edit> edits{
        {"a rectangle dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({1.0, 0.6});
             drag(pointOf(box("plain").topLeft() + QPointF(0.2, 0.1)), by);
             moved("plain", by);
             ASSERT_EVENTUALLY(std::abs(frame().left() - expected["plain"].box.left()) < tolerance, 5000)
                 << frame().left();
         }},
        {"a group turned by its own transform dragged by one of its parts",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({0.8, 0.7});
             drag(pointOf(QTransform().translate(1, 4).rotate(30).map(QPointF(0.5, 0.25))), by);
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the drag took no group";
             moved("group", by);
         }},
        {"a circle and a path taken by a band across them with Alt held, dragged by the circle",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             drag(pointOf({4.8, 0.6}), pointOf({7.0, 1.4}) - pointOf({4.8, 0.6}), Qt::AltModifier);
             ASSERT_EVENTUALLY(std::abs(frame().left() - 4.6) < 0.02 && std::abs(frame().right() - 7.5) < 0.02, 5000)
                 << frame().left() << " to " << frame().right();
             const QPoint by = pixels({0.5, 1.2});
             drag(pointOf({4.8, 1.5}), by);
             moved("circle", by);
             moved("path", by);
         }},
        {"a rectangle turned by its rotation band with Ctrl held (by whole steps of 15 degrees), then dragged",
         [&] {
             m.choose(box("turned").center());
             const QRectF r = box("turned");
             turnByTheBand(m, r, -50, Qt::ControlModifier);
             // (The angle is kept from 0 to a whole turn: 315 is -45.)
             const auto angle = [&] { return std::remainder(m.info->property("selectionAngle").toDouble(), 2 * M_PI); };
             ASSERT_EVENTUALLY(std::abs(angle() + M_PI / 4) < 1e-3, 5000) << angle() * 180 / M_PI;
             const double turned = angle() * 180 / M_PI;
             expected["turned"].box = turnAbout(r.center(), turned).mapRect(r);
             const QPoint by = pixels({0.6, 1.0});
             drag(pointOf(r.center() + QPointF(0.3, turned < 0 ? -0.3 : 0.3)), by);
             moved("turned", by);
         }},
        {"a rectangle sized by its bottom right handle",
         [&] {
             m.choose(box("sized").center());
             const QRectF r = box("sized");
             const QPoint by = pixels({0.5, 0.25});
             drag(pointOf(r.bottomRight()) + QPoint(10, 10), by);
             const double f = std::min((r.width() + by.x() / m.pixel) / r.width(),
                                       (r.height() + by.y() / m.pixel) / r.height());
             expected["sized"].box = QRectF(r.topLeft(), r.size() * f);
             ASSERT_EVENTUALLY(std::abs(frame().width() - r.width() * f) < 0.05, 5000) << frame().width();
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance,
                      [&](const std::map<QString, Printed> &parts) { expectShownAt(m, parts, "mouse-millimetres"); });
}

namespace {

const std::map<QString, Printed> &handleParts()
{
    static const std::map<QString, Printed> parts{
        {"still", {{8.0, 8.0, 1.0, 0.5}}},
        {"pivoted", {{1.5, 0.5, 1.2, 0.6}}},
        {"mirrored", {{5.0, 0.5, 1.0, 0.5}}},
        {"gA", {{1.0, 3.0, 0.5, 0.3}}},
        {"gB", {{2.0, 3.0, 0.5, 0.3}}},
        {"undoneMidway", {{4.0, 2.5, 0.8, 0.4}}},
        {"deletedMidway", {{6.0, 2.5, 0.8, 0.4}}},
        {"tA", {{1.0, 5.5, 0.5, 0.3}}},
        {"tB", {{2.0, 5.5, 0.5, 0.3}}},
    };
    return parts;
}

} // namespace

// The operator drags a part's pivot onto its top left corner and turns the
// part about it by the rotation band with Ctrl held; carries a side handle
// with Shift past the opposite side (a mirror) and drags the part; turns a
// group a quarter by its band, parts it and drags one of its parts; presses
// Ctrl+Z in the middle of a drag and goes on dragging; presses Delete in
// the middle of a drag, goes on, and takes the delete back; takes two parts
// and Shift-drags one of them (which leaves the selection, the other
// moving). Printed, each part lies where the dialog shows it; so too after
// everything is undone and redone, and in the job saved, closed and opened
// again.
TEST_F(EditThenPrint, HandlesPivotsAndKeysWithinDragsArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Mouse handles"), rectanglesOf(handleParts()), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = handleParts();
    std::map<QString, Printed> expected = drawn;
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const auto pointOf = [&](const QPointF &inches) { return m.at(inches).toPoint(); };
    const auto pixels = [&](const QPointF &inches) {
        return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
    };
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    const auto angle = [&] { return std::remainder(m.info->property("selectionAngle").toDouble(), 2 * M_PI) * 180 / M_PI; };
    const auto expectShown = [&](const QRectF &want) { expectFrameAt(m, want, tolerance); };
    // A drag by `first`, `between` with the button held, and on by `second`.
    const auto dragWithin = [&](const QPoint &start, const QPoint &first, const std::function<void()> &between,
                                const QPoint &second) {
        dragThrough(start, {start + first, start + first + second}, Qt::NoModifier, 0, between);
    };
    const std::vector<Edit> edits{
        {"a part's pivot dragged onto its top left corner, the part turned about it with Ctrl held",
         [&] {
             m.choose(box("pivoted").topLeft() + QPointF(0.1, 0.1));
             const QRectF r = box("pivoted");
             drag(pointOf(r.center()), pointOf(r.topLeft() + QPointF(0.03, 0.03)) - pointOf(r.center()));
             ASSERT_EVENTUALLY(QLineF(m.info->property("selectionCenter").toPointF()
                                          / m.info->property("resolution").toDouble(),
                                      r.topLeft())
                                       .length()
                                   < 1e-6,
                               5000)
                 << "the pivot is not on the corner";
             const QPointF pivot = m.at(r.topLeft());
             const QPoint from = pointOf({r.right(), r.center().y()}) + QPoint(20, 0);
             dragThrough(from, arcAbout(pivot, from, 92), Qt::ControlModifier);
             ASSERT_EVENTUALLY(std::abs(angle() - 90) < 1e-3, 5000) << "turned by " << angle();
             expected["pivoted"].box = turnAbout(r.topLeft(), 90).mapRect(r);
             expectShown(expected["pivoted"].box);
         }},
        {"a side handle carried with Shift past the opposite side, the mirrored part dragged",
         [&] {
             m.choose(box("mirrored").center());
             const QRectF r = box("mirrored");
             drag(pointOf({r.right(), r.center().y()}) + QPoint(10, 0), -pixels({1.5, 0}), Qt::ShiftModifier);
             const double width = 1.5 / 1.0 * r.width() - r.width();
             const QRectF mirrored(r.left() - width, r.top(), width, r.height());
             ASSERT_EVENTUALLY(std::abs(frame().width() - width) < 0.05, 5000) << frame().width();
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({0.5, 0.8});
             drag(pointOf(mirrored.topLeft() + QPointF(0.1, 0.1)), by);
             expected["mirrored"].box = mirrored.translated(QPointF(by) / m.pixel);
             expectShown(expected["mirrored"].box);
         }},
        {"a group turned a quarter by its band, parted, one of its parts dragged",
         [&] {
             m.choose(box("gA").center());
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pointOf(box("gB").center()));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             const QRectF group = frame();
             turnByTheBand(m, group, 88, Qt::ControlModifier);
             ASSERT_EVENTUALLY(std::abs(angle() - 90) < 1e-3, 5000) << "turned by " << angle();
             for (const char *id : {"gA", "gB"})
                 expected[id].box = turnAbout(group.center(), 90).mapRect(box(id));
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = pixels({0.6, 0.9});
             drag(pointOf(expected["gB"].box.center() + QPointF(0.05, 0.1)), by);
             expected["gB"].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["gB"].box);
         }},
        {"Ctrl+Z pressed in the middle of a drag, the drag gone on with",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint first = pixels({0.5, 0.3}), second = pixels({0.4, 0.6});
             dragWithin(pointOf(box("undoneMidway").topLeft() + QPointF(0.1, 0.1)), first,
                        [&] { QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); }, second);
             // The steps before the undo were taken back; those after it
             // moved the part from where it was drawn.
             expected["undoneMidway"].box.translate(QPointF(second) / m.pixel);
             expectShown(expected["undoneMidway"].box);
         }},
        {"Delete pressed in the middle of a drag, the drag gone on with, the delete taken back",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint first = pixels({0.5, 0.3}), second = pixels({0.4, 0.6});
             dragWithin(pointOf(box("deletedMidway").topLeft() + QPointF(0.1, 0.1)), first,
                        [&] { QTest::keyClick(view(), Qt::Key_Delete); }, second);
             ASSERT_FALSE(m.info->property("hasSelectedItems").toBool());
             m.key(Qt::Key_Z, Qt::ControlModifier);
             // Back where the delete took it from (and not chosen).
             expected["deletedMidway"].box.translate(QPointF(first) / m.pixel);
             m.choose(expected["deletedMidway"].box.center());
             expectShown(expected["deletedMidway"].box);
         }},
        {"two parts taken, one of them Shift-dragged (it leaves the selection, the other moves)",
         [&] {
             m.choose(box("tA").center());
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pointOf(box("tB").center()));
             ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().width() > 1.4, 5000);
             const QPoint by = pixels({0.3, 0.8});
             drag(pointOf(box("tA").topLeft() + QPointF(0.1, 0.1)), by, Qt::ShiftModifier);
             expected["tB"].box.translate(QPointF(by) / m.pixel);
             expectShown(expected["tB"].box);
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance,
                      [&](const std::map<QString, Printed> &parts) { expectShownAt(m, parts, "mouse-handles"); });
}
