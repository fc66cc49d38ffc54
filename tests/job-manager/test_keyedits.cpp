// Keyboard work in the job edit dialog over a drawing whose white part
// covers a black one with a black bar across it: parts deleted and the
// delete undone (Delete, Ctrl+Z), everything taken with Ctrl+A and deleted
// and brought back, a part cut and pasted in place (Ctrl+X, Ctrl+Shift+V),
// the white part duplicated (Ctrl+D) and its copy nudged, many steps undone
// and redone; and Ctrl+A after a value typed into the tools (the field keeps
// the keyboard until the canvas is clicked), arrows with and without Shift,
// Ctrl and Alt, and a typed turn of everything; the plate and the bar
// grouped (Ctrl+G) round the white part and parted (Ctrl+U), the bar then
// nudged, each step shown and printed; and the keys after the view is
// scrolled by its scroll bars' arrow buttons. Each job printed with the
// dialog's Quick Print at once through the dashboard's print queue to a raw
// listener of the test (127.0.0.180, 127.0.0.181, 127.0.0.112); every print
// decoded and laid over librsvg's rendering of the drawing as the edits
// leave it: what is engraved follows the order the parts are stacked in
// after the edits, the white part leaving bare what it covers and nothing
// above it.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kKeys{"keyedits", 2, 200};

// A black plate, a white cover over its middle, a black bar across both.
const QRectF plateBox(1, 1, 3, 2), coverBox(2, 1.5, 1, 1), barBox(1.5, 1.9, 2, 0.2);

QByteArray plate(const QPointF &by = {})
{
    return rect(plateBox.translated(by), "plate");
}
QByteArray cover(const QPointF &by = {})
{
    return rect(coverBox.translated(by), "cover", "fill=\"#ffffff\"");
}
QByteArray bar(const QPointF &by = {})
{
    return rect(barBox.translated(by), "bar");
}

// Points on each part where the parts above leave it bare.
const QPointF onThePlate(1.2, 1.2), onTheCover(2.2, 1.6);

} // namespace

using KeysThenPrint = EditThenPrint;

// Each edit made by the keys over the stacked parts, then printed at once:
// the print is librsvg's rendering of the parts in the order the edit
// leaves them.
TEST_F(KeysThenPrint, StackedPartsPrintInTheOrderTheKeysLeaveThem)
{
    struct Case {
        const char *name;
        std::function<void(EditAndPrint &)> edit;
        // The drawing as the edit leaves it, given how far a press moves.
        std::function<QByteArray(double press)> expected;
    };
    const auto asDrawn = [](double) { return page(plate() + cover() + bar()); };
    const auto deleteAndUndo = [](EditAndPrint &m) {
        m.key(Qt::Key_Delete);
        ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
        m.key(Qt::Key_Z, Qt::ControlModifier);
    };
    const std::vector<Case> cases{
        {"the cover deleted and the delete undone",
         [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose(onTheCover));
             deleteAndUndo(m);
         },
         asDrawn},
        {"the plate deleted and the delete undone",
         [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose(onThePlate));
             deleteAndUndo(m);
         },
         asDrawn},
        {"everything deleted with Ctrl+A and the delete undone",
         [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_A, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+A took nothing";
             deleteAndUndo(m);
         },
         asDrawn},
        {"the plate cut and pasted in place, above the others",
         [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose(onThePlate));
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
         },
         [](double) { return page(cover() + bar() + plate()); }},
        {"the cover duplicated and its copy nudged over the bar",
         [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose(onTheCover));
             m.key(Qt::Key_D, Qt::ControlModifier);
             m.nudge(Qt::Key_Right, 40);
         },
         [](double press) { return page(plate() + cover() + bar() + cover(QPointF(40 * press, 0))); }},
        {"the cover nudged, everything deleted, all undone, all redone and the delete undone",
         [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose(onTheCover));
             m.nudge(Qt::Key_Down, 30);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_A, Qt::ControlModifier);
             m.key(Qt::Key_Delete);
             m.undoAll();
             m.redoAll();
             m.key(Qt::Key_Z, Qt::ControlModifier);
         },
         [](double press) { return page(plate() + cover(QPointF(0, 30 * press)) + bar()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        MachineAt at(m, "127.0.0.180");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Stacked, ") + QString::fromLatin1(c.name),
                                       page(plate() + cover() + bar()), QStringLiteral("<list/>")));
        ASSERT_NO_FATAL_FAILURE(c.edit(m));
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        const QByteArray expected = c.expected(1 / m.pixel);
        expectBurnedAsRendered(m.quickPrint(), expected, c.name, kKeys);
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        expectBurnedAsRendered(m.quickPrint(), expected, (std::string(c.name) + ", opened again").c_str(), kKeys);
    }
}

// A value typed into the tools keeps the keyboard in its field: Ctrl+A
// there takes nothing more of the drawing. Once the bare canvas is clicked,
// Ctrl+A takes every part; arrows with Shift, Ctrl or Alt move nothing, the
// plain arrows move every part a view pixel a press, and a typed angle
// turns them together about the middle of their frame. The print is
// librsvg's rendering of the parts so moved and turned, also once saved,
// closed and opened again.
TEST_F(KeysThenPrint, CtrlAAfterATypedValueTakesTheDrawingOnceTheCanvasIsClicked)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.181");
    const QByteArray drawn = plate() + cover() + bar();
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Ctrl+A after a typed value"), page(drawn), QStringLiteral("<list/>")));
    ASSERT_NO_FATAL_FAILURE(m.choose(onTheCover));
    m.type("widthField", coverBox.width());
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(200);
    EXPECT_EQ(m.info->property("selectionRectInInches").toRectF(), coverBox)
        << "Ctrl+A in the field took more of the drawing";
    // A bare spot of the canvas between the plate's corner and the rulers.
    const QPointF bare = plateBox.topLeft() - QPointF(0.1, 0.05);
    QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, m.at(bare).toPoint());
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "the click on the canvas took a part";
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF() == plateBox, 5000)
        << "Ctrl+A did not take every part";
    for (const Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(window().view(), Qt::Key_Right, held);
    const int right = 25, down = 15;
    for (int i = 0; i < right; ++i)
        QTest::keyClick(window().view(), Qt::Key_Right);
    for (int i = 0; i < down; ++i)
        QTest::keyClick(window().view(), Qt::Key_Down);
    const QPointF by = QPointF(right, down) / m.pixel;
    ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), plateBox.topLeft() + by)
                              .length()
                          < 0.002,
                      5000)
        << "the parts did not move by the plain arrows alone";
    const QPointF middle = plateBox.translated(by).center();
    m.type("angleField", 30);
    ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble() * 180 / M_PI) - 30) < 0.1, 5000)
        << "the parts were not turned";
    const double angle = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    const QByteArray expected = page("<g transform=\"rotate(" + QByteArray::number(angle, 'g', 12) + " " + u(middle.x())
                                     + " " + u(middle.y()) + ") translate(" + u(by.x()) + " " + u(by.y()) + ")\">"
                                     + drawn + "</g>");
    expectBurnedAsRendered(m.quickPrint(), expected, "moved and turned", kKeys);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectBurnedAsRendered(m.quickPrint(), expected, "moved and turned, opened again", kKeys);
}

// The view scrolled by its scroll bars' arrow buttons while the cover is
// chosen: the keys go on reaching the choice (the arrows move it a view
// pixel a press, Escape lets it go and leaves the dialog open with the job),
// and the print is librsvg's rendering of the cover so moved, also once
// saved, closed and opened again.
TEST_F(KeysThenPrint, KeysReachTheChoiceAfterTheViewIsScrolledByItsArrowButtons)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.112");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Keys after the scroll arrows"), page(plate() + cover() + bar()), QStringLiteral("<list/>")));
    ASSERT_NO_FATAL_FAILURE(m.choose(onTheCover));
    for (const char *name : {"nudgeMoreButton", "nudgeLessButton"}) {
        std::vector<QQuickItem *> arrows;
        firstItem(m.display, [&](QQuickItem *i) {
            if (i->objectName() == QLatin1String(name) && i->isVisible())
                arrows.push_back(i);
            return false;
        });
        ASSERT_EQ(arrows.size(), size_t(2)) << "the scroll bars' " << name;
        for (QQuickItem *arrow : arrows)
            click(arrow);
    }
    QTest::qWait(100);
    const QRectF before = m.info->property("selectionRectInInches").toRectF();
    ASSERT_EQ(before, coverBox) << "the scroll arrows changed the choice";
    const int presses = 30;
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(window().view(), Qt::Key_Right);
    const QPointF by(presses / m.pixel, 0);
    ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + by)
                              .length()
                          < 0.002,
                      5000)
        << "the arrow keys did not move the cover";
    QTest::keyClick(window().view(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "Escape did not let the cover go";
    QTest::qWait(1000);
    ASSERT_TRUE(m.dialog && m.dialog->isVisible() && primaryDialog() == m.dialog.data()) << "Escape closed the dialog";
    view()->grabWindow().save(testArtefactDir(QStringLiteral("keyedits")) + QStringLiteral("/scrolled-moved.png"));
    const QByteArray expected = page(plate() + cover(by) + bar());
    expectBurnedAsRendered(m.quickPrint(), expected, "moved after the scroll arrows", kKeys);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectBurnedAsRendered(m.quickPrint(), expected, "moved after the scroll arrows, opened again", kKeys);
}

// The plate (below the white cover) and the bar (above it) taken by a click
// and a Shift-click and grouped with Ctrl+G, then parted again with Ctrl+U
// and the bar alone nudged: shown and printed at once after each step as
// librsvg draws the parts stacked as the group leaves them (the group where
// the lowest of its parts stood, its parts in their order, so the bar goes
// below the cover), the white cover leaving bare what lies below it; so too
// once saved, closed and opened again.
TEST_F(KeysThenPrint, PartsGroupedFromBelowAndAboveAWhitePartAndPartedPrintAsShown)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.180");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Grouped round a white part"), page(plate() + cover() + bar()), QStringLiteral("<list/>")));
    const QPointF onTheBar(1.7, 2.0);
    const std::vector<QRectF> boxes{plateBox.adjusted(0, 0, 0, 0.6)};
    const auto shownAndPrinted = [&](const QByteArray &expected, const char *what) {
        expectShownAsRendered(m, expected, what, boxes, kKeys);
        expectBurnedAsRendered(m.quickPrint(), expected, what, kKeys);
    };
    ASSERT_NO_FATAL_FAILURE(m.choose(onThePlate));
    QTest::mouseClick(window().view(), Qt::LeftButton, Qt::ShiftModifier, m.at(onTheBar).toPoint());
    ASSERT_EVENTUALLY(m.info->property("canGroup").toBool(), 5000) << "the Shift-click did not take the bar too";
    m.key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000) << "not grouped";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    shownAndPrinted(page(plate() + bar() + cover()), "grouped");
    ASSERT_NO_FATAL_FAILURE(m.choose(onThePlate));
    ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the click did not take the group";
    m.key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000) << "not parted";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    shownAndPrinted(page(plate() + bar() + cover()), "parted");
    ASSERT_NO_FATAL_FAILURE(m.choose(onTheBar));
    const QPointF by = m.nudge(Qt::Key_Down, 30);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    shownAndPrinted(page(plate() + bar(by) + cover()), "parted, the bar nudged");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    shownAndPrinted(page(plate() + bar(by) + cover()), "parted, the bar nudged, opened again");
}
