// What the operator meets in the job edit dialog's view, seen the way the
// operator sees it: the drawing brought to fit, a copy pasted into the
// middle of what the view shows, a thin part taken by its middle and
// dragged, a sequence of edits over a group; each printed with the dialog's
// Quick Print through the dashboard's print queue to a raw listener of the
// test on 127.0.0.1, the print file decoded and held against where the
// dialog shows each part (the scene's item for it).
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <unordered_set>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

using ViewThenPrint = EditThenPrint;

QString engraving(const QStringList &ids)
{
    return engravingOfIds(ids, 30, QStringLiteral("Engrave"));
}

QRectF shownSelection(EditAndPrint &m)
{
    return m.info->property("selectionRectInInches").toRectF();
}

// The part of the display's canvas that shows the drawing, in the window:
// the canvas less its scroll bars.
QRectF shownArea(EditAndPrint &m)
{
    QQuickItem *canvas = nullptr;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child;
    if (!canvas)
        return QRectF();
    const QRectF r = canvas->mapRectToScene(QRectF(0, 0, canvas->width(), canvas->height()));
    return r.adjusted(m.display->property("leftPadding").toDouble(), m.display->property("topPadding").toDouble(),
                      -m.display->property("rightPadding").toDouble(),
                      -m.display->property("bottomPadding").toDouble());
}

// Every part the dialog's page holds now, by the box the scene shows it in
// (inches of the table), grouped parts one by one.
std::map<QString, Printed> partsOfTheScene(EditAndPrint &m)
{
    std::map<QString, Printed> parts;
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    if (!info || !info->svgDoc())
        return parts;
    const double r = info->resolution();
    int n = 0;
    std::function<void(SNode *, const QTransform &)> walk = [&](SNode *node, const QTransform &above) {
        if (node->isDeleted())
            return;
        if (!node->getChildren().empty()) {
            for (SNode *child : node->getChildren())
                walk(child, node->localTransform() * above);
            return;
        }
        const std::unordered_set<SNode *> one{node};
        QRectF b = SvgDoc::childrenBoundingRect(one, 0);
        b = above.mapRect(b);
        parts[QStringLiteral("part %1").arg(n++)] = {QRectF(b.topLeft() / r, b.bottomRight() / r)};
    };
    for (SNode *node : info->svgDoc()->page(-1)->getChildren())
        walk(node, QTransform());
    return parts;
}

size_t chosen(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    return info ? info->selectedItemSet().size() : 0;
}

// The selection (its frame `box`, inches) turned by `degrees` by a drag on
// the rotation band, taken beside the frame's right edge.
void turnByTheBand(EditAndPrint &m, const QRectF &box, double degrees)
{
    const QPointF pivot = m.at(box.center());
    const QPointF arm = QPointF(m.at({box.right(), box.center().y()})) + QPointF(20, 0) - pivot;
    const auto along = [&](double d) {
        const double a = d * M_PI / 180;
        return (pivot + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                arm.x() * std::sin(a) + arm.y() * std::cos(a)))
            .toPoint();
    };
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, along(0));
    for (int step = 1; step <= 20; ++step) {
        const QPoint at = along(degrees * step / 20);
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view(), &move);
    }
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, along(degrees));
}

} // namespace

// The operator duplicates every part (Ctrl+A, Ctrl+D) and moves the copies
// down by the arrow key, groups them (Ctrl+G), turns the group a quarter by
// the rotation band, mirrors it by the tools' button, ungroups it (Ctrl+U)
// and drags one part away; undoes three steps and redoes one; then nudges
// every part, clicks Save and at once Quick Print while the save runs; and
// undoes everything. After every step the print holds each part where the
// scene's item for it lies, and no ink elsewhere.
TEST_F(ViewThenPrint, EveryStepOfAnEditSequenceOverAGroupPrintsAsTheSceneHoldsIt)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open("Sequence over a group",
                                   page(rect({1, 1, 1, 0.5}, "a") + rect({3, 1, 0.5, 0.5}, "b")
                                        + rect({1, 2, 1.5, 0.3}, "c") + rect({8, 8, 1, 0.5}, "d")),
                                   engraving({"a", "b", "c", "d"})));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto printedAsHeld = [&](const char *when, size_t parts) {
        SCOPED_TRACE(when);
        const std::map<QString, Printed> held = partsOfTheScene(m);
        EXPECT_EQ(held.size(), parts);
        expectPrinted(m.quickPrint(), held, tolerance);
    };
    const auto angle = [&] { return m.info->property("selectionAngle").toDouble() * 180 / M_PI; };

    m.key(Qt::Key_A, Qt::ControlModifier);
    m.key(Qt::Key_D, Qt::ControlModifier);
    m.nudge(Qt::Key_Down, 150);
    printedAsHeld("duplicated and moved", 8);
    m.key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(chosen(m) == 1, 5000) << "not grouped";
    turnByTheBand(m, shownSelection(m), 90);
    ASSERT_EVENTUALLY(std::abs(angle() - 90) < 1, 5000) << "turned by " << angle();
    printedAsHeld("grouped and turned by the band", 8);
    clickWhereDrawn(named("flipHorizontalButton", m.dialog));
    ASSERT_EVENTUALLY(std::abs(angle() + 90) < 1, 5000) << "mirrored to " << angle();
    printedAsHeld("mirrored", 8);
    m.key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(chosen(m) == 4, 5000) << "not ungrouped";
    printedAsHeld("ungrouped", 8);
    // A part the view shows, dragged by its middle (the turned copies lie
    // below the drawn parts).
    const QRectF seen = m.display->property("visibleAreaInInches").toRectF().adjusted(0.5, 0.5, -0.5, -0.5);
    QRectF copy;
    for (const auto &entry : partsOfTheScene(m))
        if (seen.contains(entry.second.box.center()))
            copy = entry.second.box;
    ASSERT_FALSE(copy.isNull()) << "no part in view";
    m.choose(copy.center());
    // Onto an empty place above the turned copies.
    drag(m.at(copy.center()).toPoint(), m.at({6.5, 1.5}).toPoint() - m.at(copy.center()).toPoint());
    ASSERT_EVENTUALLY(QLineF(shownSelection(m).center(), copy.center()).length() > 0.3, 5000) << "not dragged";
    printedAsHeld("a part dragged", 8);
    for (int i = 0; i < 3; ++i)
        m.key(Qt::Key_Z, Qt::ControlModifier);
    printedAsHeld("three steps undone", 8);
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    printedAsHeld("one step redone", 8);

    Config::inst().setAutoCloseAfterSaveJM(false);
    const int saves = m.saved->count();
    m.key(Qt::Key_A, Qt::ControlModifier);
    m.nudge(Qt::Key_Right, 30);
    click(areaButton("saveButton"));
    printedAsHeld("nudged, Save clicked and printed while the save runs", 8);
    ASSERT_EVENTUALLY(m.saved->count() > saves, 10000) << "the job was not saved";
    m.undoAll();
    printedAsHeld("everything undone", 4);
}

// The operator opens a job and clicks "To Fit": the drawing is shown in the
// middle of the view with room around it on every side, its top edge clear
// of the view's. A part copied and pasted (Ctrl+V) lands in the middle of
// what the view shows, the drawing's middle; printed, the copy is where the
// dialog shows it, and gone again after Ctrl+Z.
TEST_F(ViewThenPrint, AFittedDrawingIsShownInTheMiddleAndAPasteLandsThere)
{
    const std::map<QString, Printed> drawn{{"topLeft", {{1.0, 1.0, 1.0, 0.5}}},
                                           {"bottomRight", {{8.0, 8.0, 1.0, 0.5}}}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open("Fitted and pasted",
                                   page(rect(drawn.at("topLeft").box, "topLeft")
                                        + rect(drawn.at("bottomRight").box, "bottomRight")),
                                   engraving({"topLeft", "bottomRight"})));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const QRectF area = shownArea(m);
    const QRectF drawing(m.at({1.0, 1.0}), m.at({9.0, 8.5}));
    ASSERT_FALSE(area.isEmpty());
    EXPECT_NEAR(drawing.top() - area.top(), area.bottom() - drawing.bottom(), 2.0)
        << "room above and below the fitted drawing";
    EXPECT_NEAR(drawing.left() - area.left(), area.right() - drawing.right(), 2.0)
        << "room left and right of the fitted drawing";
    EXPECT_GT(drawing.top() - area.top(), 10.0) << "the drawing's top edge is against the view's";

    m.choose(drawn.at("topLeft").box.center());
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    const QRectF pasted = shownSelection(m);
    const QPointF middle = QRectF(m.at({1.0, 1.0}), m.at({9.0, 8.5})).center();
    EXPECT_LT(QLineF(m.at(pasted.center()), middle).length(), 2.0)
        << "the copy landed at (" << pasted.center().x() << ", " << pasted.center().y()
        << ") in, not in the middle of what the view shows";
    EXPECT_LT(QLineF(m.at(pasted.center()), area.center()).length(), 2.0);

    std::map<QString, Printed> expected = drawn;
    expected["copy"] = {pasted};
    {
        SCOPED_TRACE("after the paste");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    m.key(Qt::Key_Z, Qt::ControlModifier);
    {
        SCOPED_TRACE("after the paste undone");
        expectPrinted(m.quickPrint(), drawn, tolerance);
    }
}

// The operator clicks a thin part (a bar a few pixels wide, a line a few
// pixels high, a small square) on its middle, where its pivot is, and drags
// it by that middle: the part moves with the pointer, and prints where the
// dialog shows it; after Ctrl+Z where it was drawn.
TEST_F(ViewThenPrint, AThinPartDraggedByItsMiddleMovesAndPrintsThere)
{
    const struct {
        const char *name;
        QRectF box;
    } parts[] = {
        {"a bar", {4.0, 3.0, 0.05, 1.5}},
        {"a line", {3.0, 4.0, 1.5, 0.08}},
        {"a small square", {4.0, 4.0, 0.12, 0.12}},
    };
    const Printed still{{8.0, 8.0, 1.0, 0.5}};
    for (const auto &part : parts) {
        SCOPED_TRACE(part.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Dragged by its middle, ") + QLatin1String(part.name),
                                       page(rect(part.box, "thin") + rect(still.box, "still")),
                                       engraving({"thin", "still"})));
        const double tolerance = 1.5 / m.pixel + 0.03;
        m.choose(part.box.center());
        ASSERT_LT(QLineF(m.info->property("selectionRectInInches").toRectF().center(), part.box.center()).length(),
                  0.01);
        const QPoint by(60, 40);
        drag(m.at(part.box.center()).toPoint(), by);
        const QPointF moved(by.x() / m.pixel, by.y() / m.pixel);
        QRectF shown;
        ASSERT_EVENTUALLY(QLineF((shown = shownSelection(m)).center(), part.box.center() + moved).length() < tolerance,
                          5000)
            << "the part is shown at (" << shown.center().x() << ", " << shown.center().y() << ")";
        {
            SCOPED_TRACE("after the drag");
            expectPrinted(m.quickPrint(), {{"thin", {shown}}, {"still", still}}, tolerance);
        }
        m.key(Qt::Key_Z, Qt::ControlModifier);
        {
            SCOPED_TRACE("after the drag undone");
            expectPrinted(m.quickPrint(), {{"thin", {part.box}}, {"still", still}}, tolerance);
        }
    }
}
