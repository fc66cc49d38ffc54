#pragma once

// What the print tests of the editor's handles, copies and fields share:
// L-shaped parts (a turn or a mirror shows in their ink), each placed by
// the transform the edits have put on it; the drawing of such parts for the
// program and for librsvg, an engrave process holding them, the frame the
// dialog shows round the chosen parts, and the print and the view held
// against librsvg's picture of the parts where they should be.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
namespace EllPartsTest {

using namespace EditSceneTest;
using namespace EditPrintTest;

// An L: a bar along the top of its box a third of its height, a leg down
// its left side a third of its width.
inline QPolygonF ell(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), {r.right(), r.top() + r.height() / 3},
                      {r.left() + r.width() / 3, r.top() + r.height() / 3}, {r.left() + r.width() / 3, r.bottom()},
                      r.bottomLeft()});
}

// A length along the table's x or y (inches) in user units of a drawing of
// `perInch` user units an inch across and down.
inline QByteArray across(double inches, const QPointF &perInch)
{
    return QByteArray::number(inches * perInch.x(), 'g', 10);
}
inline QByteArray down(double inches, const QPointF &perInch)
{
    return QByteArray::number(inches * perInch.y(), 'g', 10);
}

// In a drawing of `perInch` user units an inch (across and down).
inline QByteArray ellPath(const QRectF &r, const QByteArray &id, const QPointF &perInch)
{
    QByteArray d;
    for (const QPointF &p : ell(r))
        d += (d.isEmpty() ? "M " : " L ") + across(p.x(), perInch) + "," + down(p.y(), perInch);
    return "<path id=\"" + id + "\" d=\"" + d + " Z\" fill=\"#000000\"/>";
}
inline QByteArray ellPath(const QRectF &r, const QByteArray &id, double perInch = 72)
{
    return ellPath(r, id, QPointF(perInch, perInch));
}

// A PNG picture of that many pixels, its left half black and its right half
// wholly transparent.
inline QByteArray halfClearPng(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::black);
    return encodedImage(image, "PNG");
}

// A picture of 320 x 160 pixels, its right half white (or, when `clear`,
// wholly transparent), stretched over the box as plain SVG places one (by
// its x, y, width and height). (Of so many pixels, the grey that librsvg
// smooths the edge between the halves with is narrower than a dot of the
// print.)
inline QByteArray plainPicture(const QRectF &r, const QByteArray &id, const QPointF &perInch, bool clear = false)
{
    const QByteArray png = clear ? halfClearPng(320, 160) : halfBlackPng(320, 160);
    return "<image id=\"" + id + "\" x=\"" + across(r.x(), perInch) + "\" y=\"" + down(r.y(), perInch)
           + "\" width=\"" + across(r.width(), perInch) + "\" height=\"" + down(r.height(), perInch)
           + "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>";
}
inline QByteArray plainPicture(const QRectF &r, const QByteArray &id, double perInch = 72)
{
    return plainPicture(r, id, QPointF(perInch, perInch));
}

// The parts of a drawing and where each is now: its box as drawn (inches)
// and the transform (inches to inches) that the edits have put on it. A
// part is an L, a picture whose right half is white (or transparent), or
// lettering.
struct Placed {
    QRectF drawn;
    QTransform moved;
    // The power it is engraved with; below 0, whatever it is.
    double power = -1;
    bool picture = false;
    // Lettering: bold capitals of a font size the box's height, their base
    // line the box's bottom, starting at its left.
    QByteArray text;
    // A picture whose right half is transparent, not white.
    bool clear = false;
};

// The outline of lettering (inches) as the font's glyphs draw it.
inline QPainterPath letteringOutline(const Placed &part)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(1000);
    QPainterPath path;
    path.addText(0, 0, font, QString::fromLatin1(part.text));
    const double k = part.drawn.height() / 1000;
    return (QTransform::fromScale(k, k) * QTransform::fromTranslate(part.drawn.left(), part.drawn.bottom())).map(path);
}

// The ink of a part as drawn: the L, or the picture's left half.
inline QPolygonF inkOf(const Placed &part)
{
    const QRectF &r = part.drawn;
    if (!part.text.isEmpty())
        return letteringOutline(part).toFillPolygon();
    return part.picture ? QPolygonF(QRectF(r.topLeft(), QSizeF(r.width() / 2, r.height()))) : ell(r);
}
using Parts = std::map<QByteArray, Placed>;

// The drawing of the parts, each where its transform puts it (written as
// librsvg and the program read it: a group of that transform round it), in
// user units of `perInch` an inch across and down (lettering only in units
// as wide as they are tall).
inline QByteArray contentOf(const Parts &parts, const QPointF &perInch)
{
    QByteArray content;
    for (const auto &[id, part] : parts) {
        const auto n = [&](double inches) { return down(inches, perInch); };
        const QByteArray drawn =
            !part.text.isEmpty()
                ? "<text id=\"" + id + "\" x=\"" + n(part.drawn.left()) + "\" y=\"" + n(part.drawn.bottom())
                      + "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + n(part.drawn.height())
                      + "\" fill=\"#000000\">" + part.text + "</text>"
            : part.picture ? plainPicture(part.drawn, id, perInch, part.clear)
                           : ellPath(part.drawn, id, perInch);
        if (part.moved.isIdentity()) {
            content += drawn;
            continue;
        }
        const QTransform t = QTransform::fromScale(1 / perInch.x(), 1 / perInch.y()) * part.moved
                             * QTransform::fromScale(perInch.x(), perInch.y());
        QByteArrayList m;
        for (const double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
            m << QByteArray::number(v, 'g', 12);
        content += "<g transform=\"matrix(" + m.join(' ') + ")\">" + drawn + "</g>";
    }
    return content;
}
inline QByteArray contentOf(const Parts &parts, double perInch = 72)
{
    return contentOf(parts, QPointF(perInch, perInch));
}

// A drawing of one page of those parts (9.5 by 9 inches, of `perInch` user
// units an inch across and down; units wider than they are tall, or
// narrower, stretch the view box over the page).
inline QByteArray drawingOf(const Parts &parts, const QPointF &perInch)
{
    if (perInch == QPointF(72, 72))
        return page(contentOf(parts));
    const QByteArray stretched = perInch.x() == perInch.y() ? QByteArray() : " preserveAspectRatio=\"none\"";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 " + across(9.5, perInch) + " "
           + down(9, perInch) + "\"" + stretched + "><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + contentOf(parts, perInch) + "</page></pageSet></svg>";
}
inline QByteArray drawingOf(const Parts &parts, double perInch = 72)
{
    return drawingOf(parts, QPointF(perInch, perInch));
}

// A drawing of pages of those parts, in order.
inline QByteArray pagesOf(const std::vector<Parts> &pages)
{
    QByteArray content;
    for (const Parts &parts : pages)
        content += "<page ignore=\"0\" x=\"0\" y=\"0\">" + contentOf(parts) + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet>" + content + "</pageSet></svg>";
}

// One engrave process of that name and power holding the parts of every
// page.
inline QString engravingOf(const QString &name, int power, const std::vector<Parts> &pages)
{
    QString objects;
    for (size_t p = 0; p < pages.size(); ++p) {
        objects += QStringLiteral("<processPage page=\"%1\">").arg(p);
        for (const auto &entry : pages[p])
            objects += QStringLiteral("<object id=\"%1\"/>").arg(QString::fromLatin1(entry.first));
        objects += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<list><process processName=\"%1\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"%2\"><objects>%3</objects></process></list>")
        .arg(name)
        .arg(power)
        .arg(objects);
}

inline QRectF inkBox(const Placed &part)
{
    return part.moved.map(inkOf(part)).boundingRect();
}

// A point on the part's ink (the middle of its bar, or of the picture's
// black half), where a click takes it.
inline QPointF onInk(const Placed &part)
{
    const QRectF &r = part.drawn;
    if (!part.text.isEmpty()) {
        // The middle of the first letter's stem.
        const QPainterPath outline = letteringOutline(part);
        const QRectF box = outline.boundingRect();
        for (double x = box.left(); x < box.right(); x += box.height() / 50)
            if (outline.contains(QPointF(x, box.center().y())))
                return part.moved.map(QPointF(x + box.height() / 20, box.center().y()));
    }
    return part.moved.map(part.picture ? QPointF(r.left() + r.width() / 4, r.center().y())
                                       : QPointF(r.center().x(), r.top() + r.height() / 6));
}

inline std::vector<QRectF> inkBoxes(const Parts &parts)
{
    std::vector<QRectF> boxes;
    for (const auto &entry : parts)
        boxes.push_back(inkBox(entry.second));
    return boxes;
}

inline std::map<QString, Printed> printedBoxes(const Parts &parts)
{
    std::map<QString, Printed> boxes;
    for (const auto &[id, part] : parts)
        boxes[QString::fromLatin1(id)] = {inkBox(part), true, false, part.power};
    return boxes;
}

// A scaling by (fx, fy) along the axes of a frame turned by `degrees`,
// about `anchor`.
inline QTransform scaleAlong(const QPointF &anchor, double fx, double fy, double degrees)
{
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform().rotate(-degrees)
           * QTransform::fromScale(fx, fy) * QTransform().rotate(degrees)
           * QTransform::fromTranslate(anchor.x(), anchor.y());
}

// The handles of the selection's frame, clockwise from its top left corner,
// and the way each moves the frame's edges.
inline const QPointF kHandleWay[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

inline QPointF onFrame(const QRectF &r, const QPointF &way)
{
    return r.center() + QPointF(way.x() * r.width() / 2, way.y() * r.height() / 2);
}

// The factors a handle's way `d` (inches, on the table) gives a frame of
// that size turned by `degrees`: along each axis the handle moves its edge
// by the way's share along that axis (carried past the far edge, a mirror).
// Without Shift both axes take one factor: a side handle its own, a corner
// the smaller.
inline QPointF handleFactors(const QSizeF &size, double degrees, int handle, bool shift, const QPointF &d)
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

inline Frame frameOf(EditAndPrint &m)
{
    const double resolution = m.info->property("resolution").toDouble();
    return {m.info->property("selectionRectInInches").toRectF(),
            std::remainder(m.info->property("selectionAngle").toDouble(), 2 * M_PI) * 180 / M_PI,
            m.info->property("selectionCenter").toPointF() / resolution};
}

inline size_t chosenCount(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    return info ? info->selectedItemSet().size() : 0;
}

// A print file of one page of `parts` held against them: each part's ink
// in its box (at its power), and the whole against librsvg's picture.
inline void expectPrintedAsPlaced(const QByteArray &file, const Parts &parts, const char *what, double tolerance,
                                  const RsvgEditPrintTest::Match &match)
{
    SCOPED_TRACE(what);
    EditPrintTest::expectPrinted(file, printedBoxes(parts), tolerance);
    RsvgEditPrintTest::expectBurnedAsRendered(file, drawingOf(parts), what, match);
}

// The job printed and its view held against librsvg's picture of `parts`.
inline void expectPrintedAndShown(EditAndPrint &m, const Parts &parts, const char *what, double tolerance,
                                  const RsvgEditPrintTest::Match &match)
{
    expectPrintedAsPlaced(m.quickPrint(), parts, what, tolerance, match);
    RsvgEditPrintTest::expectShownAsRendered(m, drawingOf(parts), what, inkBoxes(parts), match);
}

// The operator's edits by the selection's handles, band and the tools'
// buttons, each followed in `expected` by the transform it puts on the
// chosen parts.
struct HandleEdits {
    EditAndPrint &m;
    Parts &expected;
    QQuickItem *tools;

    // The parts chosen by a click on the first and Shift-clicks on the rest.
    void choose(const std::vector<const char *> &ids)
    {
        ASSERT_NO_FATAL_FAILURE(m.choose(onInk(expected.at(ids[0]))));
        for (size_t i = 1; i < ids.size(); ++i)
            QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at(onInk(expected.at(ids[i]))).toPoint());
        ASSERT_EVENTUALLY(chosenCount(m) == ids.size(), 5000) << chosenCount(m);
    }
    void moveAll(const std::vector<const char *> &ids, const QTransform &t)
    {
        for (const char *id : ids)
            expected[id].moved = expected[id].moved * t;
    }
    QPoint pixels(const QPointF &inches) const
    {
        return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
    }
    // A handle of the chosen parts' frame dragged by about `way` (inches, on
    // the table) with `modifiers`; the parts scaled as its way asks, about
    // the opposite point of the frame or, with Alt, the pivot.
    void dragHandle(const std::vector<const char *> &ids, int handle, const QPointF &way,
                    Qt::KeyboardModifiers modifiers)
    {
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
    }
    // The chosen parts turned by their band, pressed twenty pixels out from
    // the middle of the frame's right side and carried round the pivot by
    // about `degrees` with Ctrl held (whole steps of 15 degrees): by `steps`
    // of them.
    void turnByTheBand(const std::vector<const char *> &ids, double degrees, int steps)
    {
        const Frame f = frameOf(m);
        const QTransform turn = turnAbout(f.rect.center(), f.degrees);
        const QPointF press = turn.map(QPointF(f.rect.right() + 20 / m.pixel, f.rect.center().y()));
        dragThrough(m.at(press).toPoint(), arcAbout(m.at(f.pivot), m.at(press), degrees), Qt::ControlModifier);
        const double want = std::remainder(f.degrees + steps * 15.0, 360);
        ASSERT_EVENTUALLY(std::abs(std::remainder(frameOf(m).degrees - want, 360)) < 1e-3, 5000)
            << "turned to " << frameOf(m).degrees << ", not " << want;
        moveAll(ids, turnAbout(f.pivot, steps * 15.0));
    }
    // Flipped by the tools' button, about the pivot.
    void flip(const std::vector<const char *> &ids, bool horizontally)
    {
        const Frame f = frameOf(m);
        clickWhereDrawn(named(horizontally ? "flipHorizontalButton" : "flipVerticalButton", tools));
        moveAll(ids, mirrorAbout(f.pivot, horizontally));
    }
};

// The typed values of the tools' fields, each followed in `expected` by
// what it does to the chosen parts: from the middle of the selection's
// frame (chosen on the origin grid), a place moves the frame's middle
// there, a size scales along the frame's own sides (the other side too
// with the link on), an angle turns the frame about its pivot to that
// angle (counted counterclockwise on the screen).
struct TypedEdits {
    EditAndPrint &m;
    HandleEdits &h;
    QQuickItem *tools;
    // Where the fields count from on the table (the galvo's from the middle
    // of its field).
    QPointF origin = {};

    void fromTheMiddle()
    {
        ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 4));
    }
    void place(const std::vector<const char *> &ids, const char *field, double inches)
    {
        const Frame f = frameOf(m);
        const bool x = std::string(field) == "xField";
        const QPointF middle = f.rect.center();
        m.type(field, inches);
        const QPointF to = origin + QPointF(inches, inches);
        const QPointF by = x ? QPointF(to.x() - middle.x(), 0) : QPointF(0, to.y() - middle.y());
        ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.center(), middle + by).length() < 0.01, 5000)
            << field << " " << inches << ": the frame's middle is at " << frameOf(m).rect.center().x() << ", "
            << frameOf(m).rect.center().y();
        h.moveAll(ids, QTransform::fromTranslate(by.x(), by.y()));
    }
    void size(const std::vector<const char *> &ids, const char *field, double inches, bool linked)
    {
        ASSERT_NO_FATAL_FAILURE(setLinked(tools, linked));
        const Frame f = frameOf(m);
        const bool width = std::string(field) == "widthField";
        const double factor = inches / (width ? f.rect.width() : f.rect.height());
        m.type(field, inches);
        ASSERT_EVENTUALLY(std::abs((width ? frameOf(m).rect.width() : frameOf(m).rect.height()) - inches) < 0.01, 5000)
            << field << " " << inches << ": the frame is " << frameOf(m).rect.width() << " x "
            << frameOf(m).rect.height();
        const double fx = width || linked ? factor : 1, fy = !width || linked ? factor : 1;
        EXPECT_NEAR(frameOf(m).rect.width(), f.rect.width() * fx, 0.01) << field << " " << inches;
        EXPECT_NEAR(frameOf(m).rect.height(), f.rect.height() * fy, 0.01) << field << " " << inches;
        EXPECT_LT(QLineF(frameOf(m).rect.center(), f.rect.center()).length(), 0.01)
            << field << " " << inches << ": the middle moved";
        h.moveAll(ids, scaleAlong(f.rect.center(), fx, fy, f.degrees));
    }
    void angle(const std::vector<const char *> &ids, double degrees)
    {
        const Frame f = frameOf(m);
        m.type("angleField", degrees);
        ASSERT_EVENTUALLY(std::abs(std::remainder(frameOf(m).degrees + degrees, 360)) < 1e-3, 5000)
            << "typed " << degrees << ", turned to " << -frameOf(m).degrees;
        h.moveAll(ids, turnAbout(f.pivot, std::remainder(-degrees - f.degrees, 360)));
    }
};

// Printed and shown as drawn; the edits made one after another (the first
// that fails ends them); printed and shown after them, after everything is
// undone and redone, and in the job saved, closed and opened again, whose
// stored drawing librsvg draws as the machine burns it (unless it holds
// pictures: the job's own form places a picture by an offset after its
// transform, which plain SVG does not know).
inline void editAndPrintThrough(EditAndPrint &m, const std::vector<Edit> &edits, const Parts &drawn,
                                const Parts &expected, double tolerance, const RsvgEditPrintTest::Match &match,
                                bool storedIsPlainSvg = true)
{
    {
        SCOPED_TRACE("as drawn");
        expectPrintedAndShown(m, drawn, "as drawn", tolerance, match);
    }
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the drawing is not printed as drawn";
    if (!makeEdits(edits))
        return;
    expectPrintedAndShown(m, expected, "after the edits", tolerance, match);
    m.undoAll();
    expectPrintedAndShown(m, drawn, "after undoing everything", tolerance, match);
    m.redoAll();
    expectPrintedAndShown(m, expected, "after redoing everything", tolerance, match);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPrintedAndShown(m, expected, "saved, closed and opened again", tolerance, match);
    if (storedIsPlainSvg)
        RsvgEditPrintTest::expectBurnedAsRendered(m.quickPrint(), RsvgEditPrintTest::storedDrawing(m.name),
                                                  "against the stored job", match);
}

} // namespace EllPartsTest
} // namespace
