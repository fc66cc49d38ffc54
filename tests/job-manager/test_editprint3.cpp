// The selection's handles and rotation band dragged the operator's way in
// the job edit dialog on parts that are not plain upright boxes: a corner
// with the link of width and height kept (no Shift) and with Alt about a
// pivot moved onto a corner; parts turned by the band and then sized by a
// corner or carried past their far side by a side handle; a part flipped by
// the tools' buttons and then sized or turned; a turned group and several
// parts chosen together (some turned apart) sized by one handle. The parts
// are L-shaped, so that a turn or a mirror shows. Printed with the dialog's
// Quick Print through the dashboard's print queue to a raw listener of the
// test on 127.0.0.1, the decoded print is laid over librsvg's rendering of
// the drawing as the pointer's way places each part, and so is the dialog's
// view; after everything is undone and redone, and in the job saved, closed
// and opened again (against the stored job too).
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QPolygonF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

// An L: a bar along the top of its box a third of its height, a leg down
// its left side a third of its width.
QPolygonF ell(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), {r.right(), r.top() + r.height() / 3},
                      {r.left() + r.width() / 3, r.top() + r.height() / 3}, {r.left() + r.width() / 3, r.bottom()},
                      r.bottomLeft()});
}

QByteArray ellPath(const QRectF &r, const QByteArray &id)
{
    QByteArray d;
    for (const QPointF &p : ell(r))
        d += (d.isEmpty() ? "M " : " L ") + u(p.x()) + "," + u(p.y());
    return "<path id=\"" + id + "\" d=\"" + d + " Z\" fill=\"#000000\"/>";
}

// The parts of a drawing and where each is now: its box as drawn (inches)
// and the transform (inches to inches) that the edits have put on it.
struct Placed {
    QRectF drawn;
    QTransform moved;
};
using Parts = std::map<QByteArray, Placed>;

// The drawing of the parts, each where its transform puts it (written as
// librsvg and the program read it: a group of that transform round it).
QByteArray drawingOf(const Parts &parts)
{
    QByteArray content;
    for (const auto &[id, part] : parts) {
        if (part.moved.isIdentity()) {
            content += ellPath(part.drawn, id);
            continue;
        }
        const QTransform t = QTransform::fromScale(1.0 / 72, 1.0 / 72) * part.moved * QTransform::fromScale(72, 72);
        QByteArrayList m;
        for (const double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
            m << QByteArray::number(v, 'g', 12);
        content += "<g transform=\"matrix(" + m.join(' ') + ")\">" + ellPath(part.drawn, id) + "</g>";
    }
    return page(content);
}

QRectF inkBox(const Placed &part)
{
    return part.moved.map(ell(part.drawn)).boundingRect();
}

// A point on the part's ink (the middle of its bar), where a click takes it.
QPointF onInk(const Placed &part)
{
    return part.moved.map(QPointF(part.drawn.center().x(), part.drawn.top() + part.drawn.height() / 6));
}

std::vector<QRectF> inkBoxes(const Parts &parts)
{
    std::vector<QRectF> boxes;
    for (const auto &entry : parts)
        boxes.push_back(inkBox(entry.second));
    return boxes;
}

std::map<QString, Printed> printedBoxes(const Parts &parts)
{
    std::map<QString, Printed> boxes;
    for (const auto &[id, part] : parts)
        boxes[QString::fromLatin1(id)] = {inkBox(part)};
    return boxes;
}

// A scaling by (fx, fy) along the axes of a frame turned by `degrees`,
// about `anchor`.
QTransform scaleAlong(const QPointF &anchor, double fx, double fy, double degrees)
{
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform().rotate(-degrees)
           * QTransform::fromScale(fx, fy) * QTransform().rotate(degrees)
           * QTransform::fromTranslate(anchor.x(), anchor.y());
}

// The handles of the selection's frame, clockwise from its top left corner,
// and the way each moves the frame's edges.
const QPointF kHandleWay[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

QPointF onFrame(const QRectF &r, const QPointF &way)
{
    return r.center() + QPointF(way.x() * r.width() / 2, way.y() * r.height() / 2);
}

// The factors a handle's way `d` (inches, on the table) gives a frame of
// that size turned by `degrees`: along each axis the handle moves its edge
// by the way's share along that axis (carried past the far edge, a mirror).
// Without Shift both axes take one factor: a side handle its own, a corner
// the smaller.
QPointF handleFactors(const QSizeF &size, double degrees, int handle, bool shift, const QPointF &d)
{
    const QPointF way = kHandleWay[handle];
    const QPointF along = QTransform().rotate(-degrees).map(d);
    double fu = way.x() ? (size.width() + along.x() * way.x()) / size.width() : 1;
    double fv = way.y() ? (size.height() + along.y() * way.y()) / size.height() : 1;
    if (!shift) {
        const double f = !way.x() ? std::abs(fv) : !way.y() ? std::abs(fu) : std::min(std::abs(fu), std::abs(fv));
        fu = std::copysign(f, way.x() ? fu : 1);
        fv = std::copysign(f, way.y() ? fv : 1);
    }
    return {fu, fv};
}

struct Frame {
    QRectF rect;     // upright, inches
    double degrees;  // its turn
    QPointF pivot;   // inches
};

Frame frameOf(EditAndPrint &m)
{
    const double resolution = m.info->property("resolution").toDouble();
    return {m.info->property("selectionRectInInches").toRectF(),
            std::remainder(m.info->property("selectionAngle").toDouble(), 2 * M_PI) * 180 / M_PI,
            m.info->property("selectionCenter").toPointF() / resolution};
}

size_t chosenCount(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    return info ? info->selectedItemSet().size() : 0;
}

// How closely a print or the view must follow librsvg's picture here.
const Match kHandles{"editprint3-handles", 1, 500};

// The job printed and its view held against librsvg's picture of `parts`.
void expectPrintedAndShown(EditAndPrint &m, const Parts &parts, const char *what, double tolerance)
{
    SCOPED_TRACE(what);
    const QByteArray file = m.quickPrint();
    expectPrinted(file, printedBoxes(parts), tolerance);
    expectBurnedAsRendered(file, drawingOf(parts), what, kHandles);
    expectShownAsRendered(m, drawingOf(parts), what, inkBoxes(parts), kHandles);
}

} // namespace

// The operator sizes and turns parts by the selection's handles and band:
// - a corner dragged with the link kept (the smaller factor for both);
// - the pivot dragged onto the top right corner, a corner dragged with Alt
//   (about the pivot);
// - a part turned by the band (Ctrl, whole steps), then a corner dragged
//   along its turned sides;
// - a part turned, then its left handle carried with Shift past its right
//   side (mirrored along its own length);
// - a part flipped by the tools' button, then a corner dragged with Shift;
// - a part flipped the other way, turned by the band and sized by its right
//   handle;
// - two parts grouped, the group turned a quarter and sized by a corner;
// - two parts chosen together and sized by a corner with Shift;
// - a part turned alone, then chosen with an upright one and both sized by a
//   corner with Shift (along the table's axes).
// Printed, the machine gets each part as librsvg draws it where the
// pointer's way put it, and the view shows the same; so too after
// everything is undone and redone, and in the job saved, closed and opened
// again.
TEST_F(EditThenPrint, HandlesAndBandOnTurnedMirroredGroupedAndSeveralPartsArePrintedAsShown)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"locked", {{0.5, 0.5, 1.0, 0.5}, {}}},
        {"pivoted", {{3.0, 0.5, 1.0, 0.5}, {}}},
        {"turnedCorner", {{5.5, 0.5, 1.2, 0.4}, {}}},
        {"turnedMirror", {{6.0, 2.2, 1.2, 0.4}, {}}},
        {"flipped", {{0.5, 2.0, 1.0, 0.5}, {}}},
        {"flipTurned", {{3.0, 2.0, 1.0, 0.5}, {}}},
        {"gA", {{0.5, 4.0, 0.6, 0.3}, {}}},
        {"gB", {{2.1, 4.3, 0.4, 0.4}, {}}},
        {"sA", {{3.0, 4.0, 0.6, 0.3}, {}}},
        {"sB", {{4.0, 4.1, 0.4, 0.5}, {}}},
        {"apartTurned", {{5.5, 4.0, 0.8, 0.3}, {}}},
        {"apartUpright", {{6.8, 4.6, 0.5, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Handles on turned parts"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    const auto chooseParts = [&](std::vector<const char *> ids) {
        ASSERT_NO_FATAL_FAILURE(m.choose(onInk(expected.at(ids[0]))));
        for (size_t i = 1; i < ids.size(); ++i)
            QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at(onInk(expected.at(ids[i]))).toPoint());
        ASSERT_EVENTUALLY(chosenCount(m) == ids.size(), 5000) << chosenCount(m);
    };
    const auto moveAll = [&](const std::vector<const char *> &ids, const QTransform &t) {
        for (const char *id : ids)
            expected[id].moved = expected[id].moved * t;
    };
    const auto pixels = [&](const QPointF &inches) {
        return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
    };
    // A handle of the chosen parts' frame dragged by about `way` (inches, on
    // the table) with `modifiers`; the parts scaled as its way asks, about
    // the opposite point of the frame or, with Alt, the pivot.
    const auto dragHandle = [&](const std::vector<const char *> &ids, int handle, const QPointF &way,
                                Qt::KeyboardModifiers modifiers) {
        const Frame f = frameOf(m);
        const QTransform turn = turnAbout(f.rect.center(), f.degrees);
        const QPointF grip = turn.map(onFrame(f.rect, kHandleWay[handle]) + kHandleWay[handle] * 10 / m.pixel);
        const QPoint by = pixels(way);
        drag(m.at(grip).toPoint(), by, modifiers);
        const QPointF d = QPointF(by) / m.pixel;
        const QPointF factors = handleFactors(f.rect.size(), f.degrees, handle, modifiers & Qt::ShiftModifier, d);
        const QPointF anchor = modifiers & Qt::AltModifier ? f.pivot : turn.map(onFrame(f.rect, -kHandleWay[handle]));
        const QSizeF want(f.rect.width() * std::abs(factors.x()), f.rect.height() * std::abs(factors.y()));
        ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.width() - want.width()) < 0.03
                              && std::abs(frameOf(m).rect.height() - want.height()) < 0.03,
                          5000)
            << "the frame is " << frameOf(m).rect.width() << " x " << frameOf(m).rect.height() << ", not "
            << want.width() << " x " << want.height();
        moveAll(ids, scaleAlong(anchor, factors.x(), factors.y(), f.degrees));
    };
    // The chosen parts turned by their band, pressed twenty pixels out from
    // the middle of the frame's right side and carried round the pivot by
    // about `degrees` with Ctrl held (whole steps of 15 degrees): by `steps`
    // of them.
    const auto turnByTheBand = [&](const std::vector<const char *> &ids, double degrees, int steps) {
        const Frame f = frameOf(m);
        const QTransform turn = turnAbout(f.rect.center(), f.degrees);
        const QPointF press = turn.map(QPointF(f.rect.right() + 20 / m.pixel, f.rect.center().y()));
        dragThrough(m.at(press).toPoint(), arcAbout(m.at(f.pivot), m.at(press), degrees), Qt::ControlModifier);
        const double want = std::remainder(f.degrees + steps * 15.0, 360);
        ASSERT_EVENTUALLY(std::abs(std::remainder(frameOf(m).degrees - want, 360)) < 1e-3, 5000)
            << "turned to " << frameOf(m).degrees << ", not " << want;
        moveAll(ids, turnAbout(f.pivot, steps * 15.0));
    };
    const auto flip = [&](const std::vector<const char *> &ids, bool horizontally) {
        const Frame f = frameOf(m);
        click(named(horizontally ? "flipHorizontalButton" : "flipVerticalButton", tools));
        moveAll(ids, mirrorAbout(f.pivot, horizontally));
    };

    {
        SCOPED_TRACE("as drawn");
        expectPrintedAndShown(m, expected, "as drawn", tolerance);
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    const std::vector<Edit> edits{
        {"a corner dragged with the link kept",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"locked"}));
             dragHandle({"locked"}, 4, {0.5, 0.1}, Qt::NoModifier);
         }},
        {"the pivot dragged onto the top right corner, a corner dragged with Alt about it",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"pivoted"}));
             const QRectF r = drawn.at("pivoted").drawn;
             drag(m.at(r.center()).toPoint(), (m.at(r.topRight() + QPointF(-0.03, 0.03)) - m.at(r.center())).toPoint());
             ASSERT_EVENTUALLY(QLineF(frameOf(m).pivot, r.topRight()).length() < 1e-6, 5000)
                 << "the pivot is at " << frameOf(m).pivot.x() << ", " << frameOf(m).pivot.y();
             dragHandle({"pivoted"}, 6, {-0.3, 0.2}, Qt::AltModifier);
         }},
        {"a part turned by the band, then a corner dragged along its turned sides",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"turnedCorner"}));
             turnByTheBand({"turnedCorner"}, 32, 2);
             dragHandle({"turnedCorner"}, 4, QTransform().rotate(30).map(QPointF(0.4, 0.1)), Qt::NoModifier);
         }},
        {"a part turned by the band, then its left handle carried with Shift past its right side",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"turnedMirror"}));
             turnByTheBand({"turnedMirror"}, -47, -3);
             dragHandle({"turnedMirror"}, 7, QTransform().rotate(-45).map(QPointF(1.8, 0)), Qt::ShiftModifier);
         }},
        {"a part flipped by the tools' button, then a corner dragged with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"flipped"}));
             flip({"flipped"}, true);
             dragHandle({"flipped"}, 2, {0.2, -0.1}, Qt::ShiftModifier);
         }},
        {"a part flipped upside down, turned by the band and sized by its right handle",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"flipTurned"}));
             flip({"flipTurned"}, false);
             turnByTheBand({"flipTurned"}, 46, 3);
             dragHandle({"flipTurned"}, 3, QTransform().rotate(45).map(QPointF(0.3, 0)), Qt::NoModifier);
         }},
        {"two parts grouped, the group turned a quarter and sized by a corner",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"gA", "gB"}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             turnByTheBand({"gA", "gB"}, 92, 6);
             dragHandle({"gA", "gB"}, 0, {0.15, -0.2}, Qt::NoModifier);
         }},
        {"two parts chosen together and sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"sA", "sB"}));
             dragHandle({"sA", "sB"}, 4, {0.4, 0.3}, Qt::ShiftModifier);
         }},
        {"a part turned alone, then chosen with an upright one, both sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(chooseParts({"apartTurned"}));
             turnByTheBand({"apartTurned"}, 31, 2);
             ASSERT_NO_FATAL_FAILURE(chooseParts({"apartTurned", "apartUpright"}));
             EXPECT_NEAR(frameOf(m).degrees, 0, 1e-6) << "parts turned apart are framed upright";
             dragHandle({"apartTurned", "apartUpright"}, 4, {0.5, 0.2}, Qt::ShiftModifier);
         }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        if (HasFatalFailure())
            return;
    }
    expectPrintedAndShown(m, expected, "after the edits", tolerance);
    m.undoAll();
    expectPrintedAndShown(m, drawn, "after undoing everything", tolerance);
    m.redoAll();
    expectPrintedAndShown(m, expected, "after redoing everything", tolerance);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPrintedAndShown(m, expected, "saved, closed and opened again", tolerance);
    expectBurnedAsRendered(m.quickPrint(), storedDrawing(m.name), "against the stored job", kHandles);
}
