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
#include "common/previewtypes.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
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
using namespace EllPartsTest;

// How closely a print or the view must follow librsvg's picture here.
const Match kHandles{"editprint3-handles", 1, 500};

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
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"a corner dragged with the link kept",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"locked"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"locked"}, 4, {0.5, 0.1}, Qt::NoModifier));
         }},
        {"the pivot dragged onto the top right corner, a corner dragged with Alt about it",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"pivoted"}));
             const QRectF r = drawn.at("pivoted").drawn;
             drag(m.at(r.center()).toPoint(), (m.at(r.topRight() + QPointF(-0.03, 0.03)) - m.at(r.center())).toPoint());
             ASSERT_EVENTUALLY(QLineF(frameOf(m).pivot, r.topRight()).length() < 1e-6, 5000)
                 << "the pivot is at " << frameOf(m).pivot.x() << ", " << frameOf(m).pivot.y();
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"pivoted"}, 6, {-0.3, 0.2}, Qt::AltModifier));
         }},
        {"a part turned by the band, then a corner dragged along its turned sides",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turnedCorner"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turnedCorner"}, 32, 2));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"turnedCorner"}, 4, QTransform().rotate(30).map(QPointF(0.4, 0.1)), Qt::NoModifier));
         }},
        {"a part turned by the band, then its left handle carried with Shift past its right side",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turnedMirror"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turnedMirror"}, -47, -3));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"turnedMirror"}, 7, QTransform().rotate(-45).map(QPointF(1.8, 0)), Qt::ShiftModifier));
         }},
        {"a part flipped by the tools' button, then a corner dragged with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"flipped"}));
             ASSERT_NO_FATAL_FAILURE(h.flip({"flipped"}, true));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"flipped"}, 2, {0.2, -0.1}, Qt::ShiftModifier));
         }},
        {"a part flipped upside down, turned by the band and sized by its right handle",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"flipTurned"}));
             ASSERT_NO_FATAL_FAILURE(h.flip({"flipTurned"}, false));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"flipTurned"}, 46, 3));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"flipTurned"}, 3, QTransform().rotate(45).map(QPointF(0.3, 0)), Qt::NoModifier));
         }},
        {"two parts grouped, the group turned a quarter and sized by a corner",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"gA", "gB"}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"gA", "gB"}, 92, 6));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"gA", "gB"}, 0, {0.15, -0.2}, Qt::NoModifier));
         }},
        {"two parts chosen together and sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sA", "sB"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sA", "sB"}, 4, {0.4, 0.3}, Qt::ShiftModifier));
         }},
        {"a part turned alone, then chosen with an upright one, both sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"apartTurned"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"apartTurned"}, 31, 2));
             ASSERT_NO_FATAL_FAILURE(h.choose({"apartTurned", "apartUpright"}));
             EXPECT_NEAR(frameOf(m).degrees, 0, 1e-6) << "parts turned apart are framed upright";
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"apartTurned", "apartUpright"}, 4, {0.5, 0.2}, Qt::ShiftModifier));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kHandles);
}

// Pictures (the right half white) sized and turned by the
// handles and band: a picture turned alone, then chosen with an upright
// part and both sized by a corner with Shift (the picture sheared along the
// table's axes); a picture's right handle carried with Shift past its left
// side (mirrored) and the picture turned by the band; a picture turned a
// quarter and sized by its bottom handle with Shift (stretched along its
// own height); a picture turned inside a group of two, the group sized by a
// corner with Shift. Printed, the machine burns each picture's black half
// as librsvg draws it where the pointer's way put it, and the view shows
// the same; so too after everything is undone and redone, and in the job
// saved, closed and opened again.
TEST_F(EditThenPrint, PicturesShearedMirroredAndStretchedByTheHandlesArePrintedAsShown)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"sheared", {{0.5, 0.5, 1.6, 0.8}, {}, -1, true}},
        {"beside", {{0.8, 2.0, 0.6, 0.4}, {}}},
        {"mirrored", {{4.0, 0.5, 1.6, 0.8}, {}, -1, true}},
        {"stretched", {{7.0, 0.8, 1.6, 0.8}, {}, -1, true}},
        {"inGroup", {{1.0, 4.5, 1.6, 0.8}, {}, -1, true}},
        {"groupMate", {{3.5, 4.6, 0.6, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Handles on pictures"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"a picture turned alone, then chosen with an upright part, both sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sheared"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"sheared"}, 31, 2));
             ASSERT_NO_FATAL_FAILURE(h.choose({"sheared", "beside"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sheared", "beside"}, 4, {0.9, -0.3}, Qt::ShiftModifier));
         }},
        {"a picture's right handle carried with Shift past its left side, the picture turned by the band",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"mirrored"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"mirrored"}, 3, {-2.8, 0}, Qt::ShiftModifier));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"mirrored"}, -62, -4));
         }},
        {"a picture turned a quarter and sized by its bottom handle with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"stretched"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"stretched"}, 91, 6));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"stretched"}, 5, {-0.5, 0}, Qt::ShiftModifier));
         }},
        {"a picture turned inside a group of two, the group sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"inGroup"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"inGroup"}, 21, 1));
             ASSERT_NO_FATAL_FAILURE(h.choose({"inGroup", "groupMate"}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"inGroup", "groupMate"}, 4, {0.6, 0.9}, Qt::ShiftModifier));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kHandles, false);
}

namespace {

// Letters' edges, which two font renderers draw a little apart, match
// within a few dots.
const Match kLettering{"editprint3-lettering", 3, 200};

} // namespace

// Lettering sized and turned by the handles and band: a word sized by a
// corner with the link kept, then turned by the band; a word carried past
// its left side by its right handle with Shift (mirrored), then flipped
// upside down by the tools' button; a word turned alone, then chosen with an
// upright part and both sized by a corner with Shift (the letters sheared
// along the table's axes); a word stretched by its bottom handle with Shift.
// Printed, the machine burns the letters as librsvg draws them where the
// pointer's way put them, and the view shows the same; so too after
// everything is undone and redone, and in the job saved, closed and opened
// again.
TEST_F(EditThenPrint, LetteringSizedMirroredAndShearedByTheHandlesIsPrintedAsShown)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"sized", {{1.0, 0.5, 2.0, 0.6}, {}, -1, false, "HEN"}},
        {"mirrored", {{5.0, 0.5, 2.0, 0.5}, {}, -1, false, "LEFT"}},
        {"sheared", {{1.0, 3.5, 2.0, 0.5}, {}, -1, false, "TAKE"}},
        {"beside", {{1.5, 5.4, 0.6, 0.4}, {}}},
        {"stretched", {{5.0, 3.5, 2.0, 0.5}, {}, -1, false, "FIN"}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Handles on lettering"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"a word sized by a corner with the link kept, then turned by the band",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sized"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sized"}, 4, {0.4, 0.3}, Qt::NoModifier));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"sized"}, 46, 3));
         }},
        {"a word carried past its left side by its right handle with Shift, then flipped upside down",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"mirrored"}));
             const double width = frameOf(m).rect.width();
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"mirrored"}, 3, {-1.8 * width, 0}, Qt::ShiftModifier));
             ASSERT_NO_FATAL_FAILURE(h.flip({"mirrored"}, false));
         }},
        {"a word turned alone, then chosen with an upright part, both sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sheared"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"sheared"}, -31, -2));
             ASSERT_NO_FATAL_FAILURE(h.choose({"sheared", "beside"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sheared", "beside"}, 4, {0.8, 0.6}, Qt::ShiftModifier));
         }},
        {"a word stretched by its bottom handle with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"stretched"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"stretched"}, 5, {0, 0.7}, Qt::ShiftModifier));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kLettering);
}

// Copies of parts the handles and band have turned and mirrored keep the
// frame of their original: a part turned by the band and mirrored along its
// length by a side handle, duplicated (Ctrl+D), the copy dragged and sized
// by a corner with Shift along its turned sides; a group of two turned by
// the band and flipped, duplicated, the copy dragged, turned again by its
// band and parted, one of its parts sized by a corner. Printed, the copies
// lie as librsvg draws them where the pointer's way put them, and the view
// shows the same; so too after everything is undone and redone, and in the
// job saved, closed and opened again.
TEST_F(EditThenPrint, CopiesOfTurnedAndMirroredPartsAreSizedAlongTheirOwnFrames)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"turned", {{1.0, 1.0, 1.2, 0.4}, {}}},
        {"gA", {{1.0, 4.5, 0.6, 0.3}, {}}},
        {"gB", {{2.2, 4.8, 0.4, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Copies of turned parts"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    // The chosen parts duplicated and the copy dragged by `way` (inches) by
    // a point of the first of them: the copies are named after their
    // originals.
    const auto duplicateAndDrag = [&](const std::vector<const char *> &ids, const QPointF &way,
                                      std::vector<QByteArray> &copies) {
        m.key(Qt::Key_D, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosenCount(m) == 1 || chosenCount(m) == ids.size(), 5000);
        for (const char *id : ids)
            expected[copies.emplace_back(QByteArray(id) + " copy")] = expected[id];
        const QPoint by = h.pixels(way);
        const QRectF before = frameOf(m).rect;
        drag(m.at(onInk(expected[copies.front()])).toPoint(), by);
        ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), before.topLeft() + QPointF(by) / m.pixel).length() < 0.02,
                          5000)
            << "the copy did not go with the pointer";
        for (const QByteArray &copy : copies)
            expected[copy].moved *= QTransform::fromTranslate(by.x() / m.pixel, by.y() / m.pixel);
    };
    const std::vector<Edit> edits{
        {"a part turned and mirrored along its length, duplicated, the copy dragged and sized by a corner with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turned"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turned"}, 32, 2));
             ASSERT_NO_FATAL_FAILURE(
                 h.dragHandle({"turned"}, 3, QTransform().rotate(30).map(QPointF(-1.9, 0)), Qt::ShiftModifier));
             const Frame original = frameOf(m);
             std::vector<QByteArray> copies;
             ASSERT_NO_FATAL_FAILURE(duplicateAndDrag({"turned"}, {3.0, 1.5}, copies));
             EXPECT_NEAR(std::remainder(frameOf(m).degrees - original.degrees, 360), 0, 1e-6)
                 << "the copy is framed otherwise than its original";
             EXPECT_NEAR(frameOf(m).rect.width(), original.rect.width(), 0.01);
             EXPECT_NEAR(frameOf(m).rect.height(), original.rect.height(), 0.01);
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"turned copy"}, 4, QTransform().rotate(30).map(QPointF(0.3, 0.3)),
                                                  Qt::ShiftModifier));
         }},
        {"a group turned and flipped, duplicated, the copy dragged, turned, parted and one part sized",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"gA", "gB"}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"gA", "gB"}, -16, -1));
             ASSERT_NO_FATAL_FAILURE(h.flip({"gA", "gB"}, false));
             std::vector<QByteArray> copies;
             ASSERT_NO_FATAL_FAILURE(duplicateAndDrag({"gA", "gB"}, {4.0, -0.5}, copies));
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the copy is no group";
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"gA copy", "gB copy"}, 46, 3));
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(h.choose({"gB copy"}));
             // Upright 0, turned -15 and flipped upside down (15), and
             // turned by 45: 60.
             EXPECT_NEAR(std::remainder(frameOf(m).degrees - 60, 360), 0, 1e-3) << frameOf(m).degrees;
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"gB copy"}, 4, QTransform().rotate(60).map(QPointF(0.3, 0.2)),
                                                  Qt::NoModifier));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kHandles);
}

// Parts turned and mirrored by the handles and band keep their frames in
// the job saved, closed and opened again: a part turned by the band, one
// turned and mirrored along its length by a side handle, a group of two
// turned and then parted (each part keeping the group's turn), each chosen
// again in the job opened again is framed along its own turned sides, and
// sized there by a corner with Shift. Printed, each lies as librsvg draws it
// where the pointer's way put it, and the view shows the same; so too in the
// job saved, closed and opened once more.
TEST_F(EditThenPrint, FramesOfTurnedAndMirroredPartsHoldInTheJobOpenedAgain)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"turned", {{1.0, 1.0, 1.2, 0.4}, {}}},
        {"mirrored", {{5.0, 2.5, 1.2, 0.4}, {}}},
        {"gA", {{1.0, 4.5, 0.6, 0.3}, {}}},
        {"gB", {{2.2, 4.8, 0.4, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Frames opened again"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    ASSERT_NO_FATAL_FAILURE(h.choose({"turned"}));
    ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turned"}, 32, 2));
    ASSERT_NO_FATAL_FAILURE(h.choose({"mirrored"}));
    ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"mirrored"}, -47, -3));
    ASSERT_NO_FATAL_FAILURE(
        h.dragHandle({"mirrored"}, 7, QTransform().rotate(-45).map(QPointF(1.9, 0)), Qt::ShiftModifier));
    ASSERT_NO_FATAL_FAILURE(h.choose({"gA", "gB"}));
    m.key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
    ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"gA", "gB"}, 61, 4));
    m.key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
    std::map<QByteArray, Frame> framed;
    for (const char *id : {"turned", "mirrored", "gA", "gB"}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(h.choose({id}));
        framed[id] = frameOf(m);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    HandleEdits again{m, expected, tools};
    for (const char *id : {"turned", "mirrored", "gA", "gB"}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(again.choose({id}));
        const Frame f = frameOf(m);
        EXPECT_NEAR(std::remainder(f.degrees - framed[id].degrees, 360), 0, 1e-3)
            << "framed at " << f.degrees << " degrees, not " << framed[id].degrees;
        EXPECT_NEAR(f.rect.width(), framed[id].rect.width(), 0.01);
        EXPECT_NEAR(f.rect.height(), framed[id].rect.height(), 0.01);
        ASSERT_NO_FATAL_FAILURE(
            again.dragHandle({id}, 4, QTransform().rotate(f.degrees).map(QPointF(0.3, 0.15)), Qt::ShiftModifier));
    }
    expectPrintedAndShown(m, expected, "sized in the job opened again", tolerance, kHandles);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPrintedAndShown(m, expected, "saved, closed and opened once more", tolerance, kHandles);
    expectBurnedAsRendered(m.quickPrint(), storedDrawing(m.name), "against the stored job", kHandles);
}

// A construction line drawn by the construction tool (Alt and a drag) from
// one point of the table (inches) to another, the selection tool taken
// again; where it lies on the table, as the window points the pointer went
// through put it.
// The tool of construction lines, or of selection, taken by its button.
void takeTool(EditAndPrint &m, QQuickItem *tools, bool constructionLines)
{
    const auto tool = constructionLines ? PreviewTypes::ToolConstructionLines : PreviewTypes::ToolSelection;
    clickWhereDrawn(named(constructionLines ? "constructionToolButton" : "selectionToolButton", tools));
    ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>() == tool, 5000);
}

void drawConstructionLine(EditAndPrint &m, QQuickItem *tools, const QPointF &from, const QPointF &to, QLineF &line)
{
    const auto inchesAt = [&](const QPoint &p) {
        const QPointF origin = m.at({0, 0});
        return QPointF(QPointF(p) - origin) / QLineF(origin, m.at({1, 0})).length();
    };
    ASSERT_NO_FATAL_FAILURE(takeTool(m, tools, true));
    const QPoint start = m.at(from).toPoint(), end = m.at(to).toPoint();
    drag(start, end - start, Qt::AltModifier);
    line = QLineF(inchesAt(start), inchesAt(end));
    ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText().contains(QStringLiteral("Line")), 5000)
        << "no construction line drawn";
    ASSERT_NO_FATAL_FAILURE(takeTool(m, tools, false));
}

// The job's construction lines, `count` of them, chosen in their tool by
// Ctrl+A and deleted (the view shows them, a print never); the selection
// tool taken again.
void deleteConstructionLines(EditAndPrint &m, QQuickItem *tools, size_t count)
{
    ASSERT_NO_FATAL_FAILURE(takeTool(m, tools, true));
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(chosenCount(m) == count, 5000) << chosenCount(m);
    m.key(Qt::Key_Delete);
    ASSERT_EVENTUALLY(chosenCount(m) == 0, 5000);
    ASSERT_NO_FATAL_FAILURE(takeTool(m, tools, false));
}

// Construction lines the handles snap to: with one line drawn upright and
// one aslant by the construction tool (Alt and a drag), the operator sizes a
// part by its right handle with Shift and lets go a few pixels short of the
// upright line (its right side snaps onto the line), another by its left
// handle with Shift and Alt about its pivot on its top right corner (its
// left side snaps onto the line), and another by its
// bottom handle with Shift a few pixels short of where the handle's way
// crosses the slanted line (its bottom snaps there); the side the handle
// does not move stays as it is. Printed, each part lies as
// librsvg draws it where the snaps put it, and the view shows the same; so
// too after everything is undone and redone, and in the job saved, closed
// and opened again.
TEST_F(EditThenPrint, HandlesSnappedToConstructionLinesSizeTheirOwnSideAlone)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"top", {{0.5, 0.5, 0.5, 0.3}, {}}},
        {"sized", {{1.0, 2.0, 1.0, 0.5}, {}}},
        {"tall", {{1.0, 5.0, 1.0, 0.4}, {}}},
        {"pivoted", {{4.0, 3.0, 1.0, 0.5}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Snapped handles"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const auto drawLine = [&](const QPointF &from, const QPointF &to, QLineF &line) {
        drawConstructionLine(m, tools, from, to, line);
    };
    QLineF upright;
    const std::vector<Edit> edits{
        {"a part's right handle let go a few pixels short of an upright construction line",
         [&] {
             ASSERT_NO_FATAL_FAILURE(drawLine({3.0, 1.2}, {3.0, 4.0}, upright));
             ASSERT_NO_FATAL_FAILURE(h.choose({"sized"}));
             const QRectF r = drawn.at("sized").drawn;
             // Four pixels short of the line.
             const QPoint by(m.at({upright.x1(), 0}).toPoint().x() - m.at({r.right(), 0}).toPoint().x() - 4, 0);
             const QPoint grip = m.at({r.right(), r.center().y()}).toPoint() + QPoint(10, 0);
             drag(grip, by, Qt::ShiftModifier);
             const double f = (upright.x1() - r.left()) / r.width();
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.right() - upright.x1()) < 0.005, 5000)
                 << "the right side is at " << frameOf(m).rect.right() << ", the line at " << upright.x1();
             // Shift kept the height; the snap keeps it too.
             EXPECT_NEAR(frameOf(m).rect.height(), r.height(), 1e-3) << "the snap changed the height";
             EXPECT_NEAR(frameOf(m).rect.top(), r.top(), 1e-3);
             h.moveAll({"sized"}, scaleAlong(r.topLeft(), f, 1, 0));
         }},
        {"the pivot dragged onto a part's top right corner, its left handle let go with Shift and Alt a few pixels "
         "short of the upright line (sized about the pivot, its left side snaps onto the line)",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"pivoted"}));
             const QRectF r = drawn.at("pivoted").drawn;
             drag(m.at(r.center()).toPoint(), (m.at(r.topRight() + QPointF(-0.03, 0.03)) - m.at(r.center())).toPoint());
             ASSERT_EVENTUALLY(QLineF(frameOf(m).pivot, r.topRight()).length() < 1e-6, 5000) << "the pivot is not there";
             const QPoint by(m.at({upright.x1(), 0}).toPoint().x() - m.at({r.left(), 0}).toPoint().x() + 4, 0);
             const QPoint grip = m.at({r.left(), r.center().y()}).toPoint() - QPoint(10, 0);
             drag(grip, by, Qt::ShiftModifier | Qt::AltModifier);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.left() - upright.x1()) < 0.005, 5000)
                 << "the left side is at " << frameOf(m).rect.left() << ", the line at " << upright.x1();
             EXPECT_NEAR(frameOf(m).rect.height(), r.height(), 1e-3) << "the snap changed the height";
             EXPECT_NEAR(frameOf(m).rect.right(), r.right(), 1e-3);
             h.moveAll({"pivoted"}, scaleAlong(r.topRight(), (r.right() - upright.x1()) / r.width(), 1, 0));
         }},
        {"a part's bottom handle let go with Shift a few pixels short of a slanted construction line",
         [&] {
             QLineF slanted;
             ASSERT_NO_FATAL_FAILURE(drawLine({0.6, 6.0}, {3.0, 6.6}, slanted));
             ASSERT_NO_FATAL_FAILURE(h.choose({"tall"}));
             const QRectF r = drawn.at("tall").drawn;
             // Where the handle's way down the part's middle crosses the line.
             const double t = (r.center().x() - slanted.x1()) / slanted.dx();
             const double crossing = slanted.y1() + t * slanted.dy();
             const QPoint grip = m.at({r.center().x(), r.bottom()}).toPoint() + QPoint(0, 10);
             const QPoint by(0, m.at({0, crossing}).toPoint().y() - m.at({0, r.bottom()}).toPoint().y() - 4);
             drag(grip, by, Qt::ShiftModifier);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.bottom() - crossing) < 0.005, 5000)
                 << "the bottom is at " << frameOf(m).rect.bottom() << ", the line crosses at " << crossing;
             EXPECT_NEAR(frameOf(m).rect.width(), r.width(), 1e-3) << "the snap changed the width";
             EXPECT_NEAR(frameOf(m).rect.left(), r.left(), 1e-3);
             h.moveAll({"tall"}, scaleAlong(r.topLeft(), 1, (crossing - r.top()) / r.height(), 0));
         }},
        {"the construction lines chosen in their tool by Ctrl+A and deleted (the view shows them, a print never)",
         [&] { ASSERT_NO_FATAL_FAILURE(deleteConstructionLines(m, tools, 2)); }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kHandles);
}

// A construction line drawn aslant, steeply; a part dragged by the mouse so
// that its middle comes a few pixels beside the line (it snaps onto it),
// then turned by its band without Ctrl a few degrees short of the line's
// angle (it snaps to that angle, about its middle on the line). Printed, the
// part lies as librsvg draws it where the snaps put it, and the view shows
// the same; so too after everything is undone and redone, and in the job
// saved, closed and opened again.
TEST_F(EditThenPrint, APartTurnedAboutAPointOfAConstructionLineSnapsToItsAngle)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"top", {{0.5, 0.5, 0.5, 0.3}, {}}},
        {"spun", {{1.0, 5.5, 1.2, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Snapped turn"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"a part dragged onto a construction line by its middle, and turned to the line's angle by its band",
         [&] {
             QLineF line;
             ASSERT_NO_FATAL_FAILURE(drawConstructionLine(m, tools, {3.5, 2.0}, {5.5, 5.5}, line));
             const double angle = std::atan2(line.dy(), line.dx()) * 180 / M_PI;
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QRectF r = drawn.at("spun").drawn;
             // The middle carried to three pixels left of the line's
             // middle.
             const QPointF target = line.center() - QPointF(3 / m.pixel, 0);
             const QPoint by = m.at(target).toPoint() - m.at(r.center()).toPoint();
             drag(m.at(onInk(drawn.at("spun"))).toPoint(), by);
             // Its middle on the line, near where the pointer put it.
             const QPointF carried = r.center() + QPointF(by) / m.pixel;
             const auto offTheLine = [&](const QPointF &p) {
                 return std::abs((p.x() - line.x1()) * line.dy() - (p.y() - line.y1()) * line.dx()) / line.length();
             };
             ASSERT_EVENTUALLY(offTheLine(frameOf(m).rect.center()) < 1e-3, 5000)
                 << "the middle is " << offTheLine(frameOf(m).rect.center()) << " inches off the line";
             const QPointF onLine = frameOf(m).rect.center();
             EXPECT_LT(QLineF(onLine, carried).length(), 5 / m.pixel);
             h.moveAll({"spun"}, QTransform::fromTranslate(onLine.x() - r.center().x(), onLine.y() - r.center().y()));
             const Frame f = frameOf(m);
             const QPointF press(f.rect.right() + 20 / m.pixel, f.rect.center().y());
             dragThrough(m.at(press).toPoint(), arcAbout(m.at(f.pivot), m.at(press), angle - 4));
             ASSERT_EVENTUALLY(std::abs(frameOf(m).degrees - angle) < 1e-3, 5000)
                 << "turned to " << frameOf(m).degrees << ", the line at " << angle;
             h.moveAll({"spun"}, turnAbout(f.pivot, angle));
         }},
        {"the construction line chosen in its tool by Ctrl+A and deleted",
         [&] { ASSERT_NO_FATAL_FAILURE(deleteConstructionLines(m, tools, 1)); }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kHandles);
}

// A chain of steps by the handles, band, buttons and keys taken back and
// forth a step at a time: after some of them are undone by Ctrl+Z the print
// and the view are the state of the step before them, after some are
// redone by Ctrl+Shift+Z that of the step redone; a new step made then
// drops those still undone, and its own undo and redo give the states
// around it; so too in the job saved, closed and opened again.
TEST_F(EditThenPrint, HandleStepsUndoneAndRedoneOneByOnePrintEachStepsState)
{
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"a", {{0.5, 0.5, 1.0, 0.5}, {}}},
        {"b", {{3.5, 0.8, 1.2, 0.4}, {}}},
        {"c", {{6.5, 0.8, 1.0, 0.5}, {}}},
        {"d", {{0.8, 3.0, 1.0, 0.5}, {}}},
        {"e", {{3.5, 3.5, 0.6, 0.3}, {}}},
        {"f", {{4.8, 3.7, 0.4, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Steps one by one"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    // The parts after each step, the drawing first.
    std::vector<Parts> states{drawn};
    const auto step = [&](const std::function<void()> &make) {
        make();
        states.push_back(expected);
    };
    const auto undoSteps = [&](int steps) {
        for (int i = 0; i < steps; ++i)
            m.key(Qt::Key_Z, Qt::ControlModifier);
    };
    const auto redoSteps = [&](int steps) {
        for (int i = 0; i < steps; ++i)
            m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    ASSERT_NO_FATAL_FAILURE(h.choose({"a"}));
    ASSERT_NO_FATAL_FAILURE(step([&] { h.dragHandle({"a"}, 4, {0.4, 0.2}, Qt::NoModifier); }));
    ASSERT_NO_FATAL_FAILURE(h.choose({"b"}));
    ASSERT_NO_FATAL_FAILURE(step([&] { h.turnByTheBand({"b"}, 47, 3); }));
    ASSERT_NO_FATAL_FAILURE(h.choose({"c"}));
    ASSERT_NO_FATAL_FAILURE(step([&] { h.flip({"c"}, true); }));
    ASSERT_NO_FATAL_FAILURE(h.choose({"d"}));
    ASSERT_NO_FATAL_FAILURE(step([&] { h.dragHandle({"d"}, 0, {-0.3, -0.1}, Qt::AltModifier); }));
    ASSERT_NO_FATAL_FAILURE(h.choose({"e", "f"}));
    ASSERT_NO_FATAL_FAILURE(step([&] {
        m.key(Qt::Key_G, Qt::ControlModifier);
        ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
    }));
    ASSERT_NO_FATAL_FAILURE(step([&] { h.turnByTheBand({"e", "f"}, -31, -2); }));
    ASSERT_NO_FATAL_FAILURE(step([&] {
        h.dragHandle({"e", "f"}, 3, QTransform().rotate(-30).map(QPointF(0.5, 0)), Qt::ShiftModifier);
    }));
    ASSERT_EQ(states.size(), 8u);
    expectPrintedAndShown(m, states[7], "after every step", tolerance, kHandles);
    undoSteps(4);
    expectPrintedAndShown(m, states[3], "four steps undone", tolerance, kHandles);
    redoSteps(2);
    expectPrintedAndShown(m, states[5], "two of them redone", tolerance, kHandles);
    expected = states[5];
    ASSERT_NO_FATAL_FAILURE(h.choose({"a"}));
    ASSERT_NO_FATAL_FAILURE(h.dragHandle({"a"}, 3, {0.3, 0}, Qt::ShiftModifier));
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo()) << "the steps undone before a new one are offered again";
    const Parts afterTheNewStep = expected;
    expectPrintedAndShown(m, afterTheNewStep, "a new step made", tolerance, kHandles);
    undoSteps(1);
    expectPrintedAndShown(m, states[5], "the new step undone", tolerance, kHandles);
    redoSteps(1);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPrintedAndShown(m, afterTheNewStep, "redone, saved, closed and opened again", tolerance, kHandles);
    expectBurnedAsRendered(m.quickPrint(), storedDrawing(m.name), "against the stored job", kHandles);
}
