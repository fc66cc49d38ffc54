// Chains of edits in the job edit dialog that the other print tests leave
// aside (a width typed below zero, a corner handle dragged with Shift, a
// group deleted and brought back, a cut taken back and pasted again, a
// turned group duplicated and its copy parted, a turn and a size typed
// within a second), made the operator's way and printed with the dialog's
// Quick Print through the dashboard's print queue to a raw listener of the
// test on 127.0.0.1. What the machine got is decoded and held against where
// the dialog shows each part.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const std::map<QString, Printed> &chainParts()
{
    // Built at the first call and kept, so the references handed out stay valid.
    static const std::map<QString, Printed> parts{
        {"still", {{8.0, 8.0, 1.0, 0.5}}},
        {"mirrored", {{2.0, 0.5, 1.0, 0.5}}},
        {"mirroredBoth", {{0.5, 4.5, 0.5, 0.4}}},
        {"zeroed", {{3.0, 4.5, 1.0, 0.5}}},
        {"altHandle", {{5.5, 5.0, 1.0, 0.5}}},
        {"flipTurned", {{1.0, 6.5, 1.2, 0.3}}},
        {"mA", {{4.0, 6.5, 0.6, 0.3}}},
        {"mB", {{5.0, 6.5, 0.3, 0.6}}},
        {"shiftHandle", {{4.0, 0.5, 1.0, 0.5}}},
        {"turnSized", {{6.5, 0.5, 1.0, 0.4}}},
        {"gA", {{0.5, 2.5, 0.4, 0.4}}},
        {"gB", {{2.0, 2.5, 0.4, 0.4}}},
        {"cutUndo", {{3.2, 2.5, 0.5, 0.3}}},
        {"dA", {{5.0, 2.5, 0.6, 0.3}}},
        {"dB", {{5.0, 3.6, 0.6, 0.3}}},
    };
    return parts;
}

// The number a field of the preview's tools shows.
double fieldNumber(QQuickItem *tools, const char *name)
{
    // A missing field gives NaN, which compares false with any number, so the checks that read it
    // fail instead of passing by chance. Text that is no number in the default locale reads as 0.
    QQuickItem *field = named(name, tools);
    return field ? QLocale().toDouble(field->property("editableText").toString()) : std::nan("");
}

// How many items are chosen, or 0 when the display's info is of another type; the checks ask for 1
// or 2, so that case fails them.
size_t chosenCount(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    return info ? info->selectedItemSet().size() : 0;
}

} // namespace

// Each edit is checked in the dialog as it is made and writes the box it should leave into
// `expected`. The print is then held against that map, where a part without a new entry must come
// out as drawn.
TEST_F(EditThenPrint, ChainsOfEditsArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Edit chains"), rectanglesOf(chainParts()), QStringLiteral("<list/>")));
    // One and a half pixels of the preview, in inches, plus 0.03 inch: at 50 pixels an inch this
    // is 0.06.
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = chainParts();
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    // Starts as a copy of the drawing. An edit overwrites the boxes of the parts it changes and
    // adds duplicates under keys of their own, such as "dA copy"; "still", which no edit touches,
    // stays as drawn.
    std::map<QString, Printed> expected = drawn;
    // The box as drawn, not as edited, so it tells where a part lies only until that part is
    // moved. An unknown id throws.
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const auto choose = [&](const char *id) { m.choose(box(id).center()); };
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    // Rounded up, so that the way is no shorter than 0.7 inch: 35 pixels at 50 an inch. The
    // expected boxes use the offset that nudge() returns, not this figure.
    const int away = int(std::ceil(0.7 * m.pixel));
    // The functions hold the locals above by reference, so they must run before this test returns.
    // A failed ASSERT inside one leaves that function only. Edits that depend on the corner or on
    // the link between width and height set it themselves.
    const std::vector<Edit> edits{
        {"a width typed below zero from the top left corner, the height unlinked (a mirror to the left)",
         [&] {
             choose("mirrored");
             // The nine points count row by row from the top left, so 0 is the top left corner, 5
             // the middle of the right edge and 8 the bottom right corner. The chosen point stays
             // put when a size is typed.
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             m.type("widthField", -1.2);
             // The left edge at 2.0 is held and the width runs the other way from it: 2.0 - 1.2 =
             // 0.8. The height stays 0.5 because it is unlinked.
             const QRectF want(0.8, 0.5, 1.2, 0.5);
             // Return commits the field, and so does leaving it (here by
             // choosing the next part): the part is mirrored once.
             ASSERT_EVENTUALLY(std::abs(frame().left() - want.left()) < 0.01, 5000) << frame().left();
             EXPECT_NEAR(frame().width(), want.width(), 0.01);
             // The field shows the size the part has, not the one typed.
             EXPECT_NEAR(fieldNumber(tools, "widthField"), want.width(), 1e-6);
             const QImage shot = view()->grabWindow();
             ASSERT_FALSE(shot.isNull());
             EXPECT_TRUE(shot.save(testArtefactDir(QStringLiteral("widgets")) + "/editchain-width-typed-below-zero.png"));
             expected["mirrored"].box = want;
         }},
        {"a height typed below zero from the bottom right corner, linked (mirrored both ways and doubled)",
         [&] {
             choose("mirroredBoth");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 8));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
             m.type("heightField", -0.8);
             const QRectF r = box("mirroredBoth");
             // The height of 0.4 becomes -0.8, a factor of -2 that the link gives to the width
             // too. The part swings over its held corner (1.0, 4.9) and spans 1.0 x 0.8 inches
             // from there.
             const QRectF want(r.bottomRight(), r.size() * 2);
             ASSERT_EVENTUALLY(std::abs(frame().top() - want.top()) < 0.01, 5000) << frame().top();
             EXPECT_NEAR(frame().left(), want.left(), 0.01);
             EXPECT_NEAR(frame().height(), want.height(), 0.01);
             expected["mirroredBoth"].box = want;
         }},
        {"a width of zero typed, unlinked, and a height of zero, linked: refused, the part kept as it is",
         [&] {
             choose("zeroed");
             const QRectF r = box("zeroed");
             // Both rounds use the same part: a refused size leaves it unchanged, so the second
             // starts from the box the first did.
             for (const bool linked : {false, true}) {
                 ASSERT_NO_FATAL_FAILURE(setLinked(tools, linked));
                 const char *field = linked ? "heightField" : "widthField";
                 m.type(field, 0);
                 // The field shows the size in the unit of the tools, so inches are multiplied
                 // first: with a factor of 25.4, a width of 1.0 shows as 25.4.
                 const double held = (linked ? r.height() : r.width()) * tools->property("unitMultiply").toDouble();
                 // The wait is on the field, which has to go from the typed 0 back to the old
                 // size. The frame should not change at all, so it gives nothing to wait for.
                 ASSERT_EVENTUALLY(std::abs(fieldNumber(tools, field) - held) < 1e-6, 5000)
                     << field << " shows " << fieldNumber(tools, field);
                 EXPECT_NEAR(frame().width(), r.width(), 0.01) << field;
                 EXPECT_NEAR(frame().height(), r.height(), 0.01) << field;
             }
         }},
        {"the bottom right corner handle dragged with Shift held (width and height apart)",
         [&] {
             choose("shiftHandle");
             const QRectF r = box("shiftHandle");
             // Whole pixels, as the mouse moves; the expected size is worked out from these and
             // not from 0.5 and 0.1. The sides grow by different factors, about 1.5 and 1.2, so a
             // resize in proportion would not match.
             const QPoint by(int(std::lround(0.5 * m.pixel)), int(std::lround(0.1 * m.pixel)));
             // The handle is gripped ten pixels outside the corner. Only the way of the drag
             // counts for the size, so this offset is not part of `want`.
             drag(m.at(r.bottomRight()).toPoint() + QPoint(10, 10), by, Qt::ShiftModifier);
             const QRectF want(r.topLeft(), QSizeF(r.width() + by.x() / m.pixel, r.height() + by.y() / m.pixel));
             ASSERT_EVENTUALLY(std::abs(frame().width() - want.width()) < 0.05
                                   && std::abs(frame().height() - want.height()) < 0.05,
                               5000)
                 << frame().width() << " x " << frame().height();
             expected["shiftHandle"].box = want;
         }},
        {"the top left corner handle dragged with Alt held (in proportion, about the middle)",
         [&] {
             choose("altHandle");
             const QRectF r = box("altHandle");
             // Up and to the left, away from the part. Both ways are a quarter of their side, so
             // width and height ask for the same factor of 1.25, but for the rounding to pixels.
             const QPoint by(-int(std::lround(0.25 * m.pixel)), -int(std::lround(0.125 * m.pixel)));
             drag(m.at(r.topLeft()).toPoint() - QPoint(10, 10), by, Qt::AltModifier);
             // The factor is the handle's way over the whole side, as
             // without Alt; the part grows about its middle by it.
             const double f = std::min((r.width() - by.x() / m.pixel) / r.width(),
                                       (r.height() - by.y() / m.pixel) / r.height());
             const QSizeF size = r.size() * f;
             // The part grows to about 1.25 x 0.625 around (6.0, 5.25), so its left edge moves by
             // only half the handle's way, from 5.5 to 5.375.
             const QRectF want(r.center() - QPointF(size.width(), size.height()) / 2, size);
             ASSERT_EVENTUALLY(std::abs(frame().width() - want.width()) < 0.05, 5000) << frame().width();
             EXPECT_NEAR(frame().center().x(), r.center().x(), 0.05);
             EXPECT_NEAR(frame().center().y(), r.center().y(), 0.05);
             expected["altHandle"].box = want;
         }},
        {"a part turned by a typed angle, flipped by the tools' button, and its angle typed back to zero",
         [&] {
             choose("flipTurned");
             m.type("angleField", 30);
             // Only the size of the angle is checked here, not its sign.
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3,
                               5000);
             clickWhereDrawn(named("flipHorizontalButton", tools));
             m.type("angleField", 0);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionAngle").toDouble()) < 1e-3, 5000);
             // Mirrored across its upright middle line, then turned back
             // upright: as drawn.
             EXPECT_NEAR(frame().width(), box("flipTurned").width(), 0.01);
             EXPECT_NEAR(frame().height(), box("flipTurned").height(), 0.01);
         }},
        {"two parts grouped, the group mirrored by a width typed below zero from its right edge, parted, and one "
         "part nudged",
         [&] {
             choose("mA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at(box("mB").center()).toPoint());
             ASSERT_EQ(chosenCount(m), 2u);
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 5));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             // Read before the width is typed, since both the number to type and the mirror line
             // come from the group as it was.
             const QRectF group = frame();
             m.type("widthField", -group.width());
             // The group spans 4.0 to 5.3, so the mirror line is x = 5.3: "mA" goes from 4.0-4.6
             // to 6.0-6.6, and "mB" from 5.0-5.3 to 5.3-5.6.
             const QTransform mirror = mirrorAbout({group.right(), group.center().y()}, true);
             ASSERT_EVENTUALLY(std::abs(frame().left() - group.right()) < 0.01, 5000) << frame().left();
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
             expected["mA"].box = mirror.mapRect(box("mA"));
             // The part has to be clicked where the mirror put it; its drawn place is empty by
             // now.
             m.choose(mirror.mapRect(box("mB")).center());
             ASSERT_EQ(chosenCount(m), 1u);
             expected["mB"].box = mirror.mapRect(box("mB")).translated(m.nudge(Qt::Key_Down, away));
         }},
        {"an angle and then a width typed within a second (one step), undone by Ctrl+Z and redone",
         [&] {
             choose("turnSized");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             m.type("angleField", 30);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3,
                               5000);
             // Taken from the dialog with its sign, so that the expected box turns the same way as
             // the part.
             const double turned = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             m.type("widthField", 1.5);
             ASSERT_EVENTUALLY(std::abs(frame().width() - 1.5) < 0.01, 5000);
             const QRectF r = box("turnSized");
             // The width grows along the part's own side from its held corner, so the longer box
             // is turned about the middle of the drawn one, (7.0, 0.7), and not about its own
             // middle at x = 7.25. mapRect() then gives the upright box around the turned part.
             expected["turnSized"].box = turnAbout(r.center(), turned).mapRect(QRectF(r.topLeft(), QSizeF(1.5, r.height())));
             m.key(Qt::Key_Z, Qt::ControlModifier);
             m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(std::abs(frame().width() - 1.5) < 0.01, 5000);
         }},
        {"two parts grouped, the group deleted, the delete undone, the group parted and one part nudged",
         [&] {
             choose("gA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at(box("gB").center()).toPoint());
             ASSERT_EQ(chosenCount(m), 2u);
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             m.key(Qt::Key_Z, Qt::ControlModifier);
             // A click on one part has to take the whole group again, which canUngroup shows;
             // Ctrl+U below needs the group chosen.
             choose("gA");
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the group is not back";
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
             choose("gB");
             // With the group parted, the click takes "gB" alone. "gA" gets no new entry, so it
             // must print where it was drawn.
             ASSERT_EQ(chosenCount(m), 1u);
             expected["gB"].box = box("gB").translated(m.nudge(Qt::Key_Down, away));
         }},
        {"a part cut, the cut undone, pasted in place again and the copy nudged",
         [&] {
             choose("cutUndo");
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             m.key(Qt::Key_Z, Qt::ControlModifier);
             // With nothing chosen, a selection seen after the paste can only be the pasted copy.
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             // The copy lands exactly on the original, which ends at 3.7; the nudge takes its left
             // edge from 3.2 to about 3.9, clear of it. The original keeps its own entry.
             expected["cutUndo copy"].box = box("cutUndo").translated(m.nudge(Qt::Key_Right, away));
         }},
        {"two parts grouped and turned a quarter by a typed angle, the group duplicated, the copy nudged and parted, "
         "one part of the copy nudged",
         [&] {
             choose("dA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at(box("dB").center()).toPoint());
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             // Read before the turn, because the group turns about the middle of this frame, here
             // (5.3, 3.2).
             const QRectF before = frame();
             m.type("angleField", 90);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3,
                               5000);
             // The sign decides which part ends on which side: one way puts the middle of "dA" at
             // x = 5.85, the other at 4.75.
             const double turned = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             for (const char *id : {"dA", "dB"})
                 expected[id].box = turnAbout(before.center(), turned).mapRect(box(id));
             m.key(Qt::Key_D, Qt::ControlModifier);
             // The duplicate is what is chosen now, so the nudge moves it alone. The turned group
             // is 1.4 inches wide; a way of at least 2.1 clears it, where a single `away` of about
             // 0.7 would leave the two overlapping.
             const QPointF by = m.nudge(Qt::Key_Right, 3 * away);
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool() && chosenCount(m) == 2, 5000);
             // Built on the turned box stored above, so the loop that turns "dA" and "dB" has to
             // come first.
             const QRectF copyA = expected["dA"].box.translated(by);
             expected["dB copy"].box = expected["dB"].box.translated(by);
             // Parting leaves both parts of the copy chosen; this click narrows the choice to one,
             // so that the last nudge leaves "dB copy" where it is.
             m.choose(copyA.center());
             ASSERT_EQ(chosenCount(m), 1u);
             expected["dA copy"].box = copyA.translated(m.nudge(Qt::Key_Down, away));
         }},
    };
    // `expected` gets its final boxes only while the edits run, so it cannot be compared with the
    // print before then.
    makeEditsAndPrint(m, edits, drawn, expected, tolerance);
}
