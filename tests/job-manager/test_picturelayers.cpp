// Several pictures on one page of a job edited in the job edit dialog the
// operator's way, and printed with the dialog's Quick Print through the
// dashboard's print queue to a raw listener of the test on 127.0.0.128: a
// picture dragged by the pointer over another (its white half hiding part
// of the other's black), one sized by a corner handle, flipped and pushed
// by the arrow keys past the page's right edge, one turned and sized by
// typed values and pushed past the table's left edge. The decoded print is
// laid over librsvg's rendering of the pictures where the operator's clicks
// and keys put them (worked out from the pointer's way and the keys, not
// from the program's drawing), and so is the dialog's view; after
// everything is undone and redone, and in the job saved, closed and opened
// again (against the stored job too). And a picture whose right half is
// transparent dragged over another's black, which burns through it, and an
// opaque picture's white dragged over a filled shape, which it hides:
// printed at once, after a Save, from the job list and opened again, to a
// listener on 127.0.0.129.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QPolygonF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;
using namespace EllPartsTest;

// librsvg smooths the edges of a picture stretched over more dots than it
// has pixels across two dots or so.
const Match kLayers{"picturelayers", 2, 500};

// The boxes of the view compared: each picture's box within the part of the
// page the fitted view shows clear of its scroll bars (the view may show
// what lies past the page's edges, which is never burned).
std::vector<QRectF> shownBoxes(const Parts &parts)
{
    std::vector<QRectF> boxes;
    for (const auto &entry : parts) {
        const QRectF box = entry.second.moved.map(QPolygonF(entry.second.drawn)).boundingRect().intersected(
            QRectF(0.3, 0.3, 8.4, 5.2));
        if (!box.isEmpty())
            boxes.push_back(box);
    }
    return boxes;
}

// The job printed and laid over librsvg's picture of the parts where they
// should be (on the page clipped to itself, as the converter writes a
// drawing), and so the view (its grab kept as a test artefact); the print
// file.
QByteArray printedAndShownAs(EditAndPrint &m, const Parts &parts, const char *what)
{
    const QByteArray drawing = clippedToThePage(drawingOf(parts));
    const QByteArray file = m.quickPrint();
    expectBurnedAsRendered(file, drawing, what, kLayers);
    expectShownAsRendered(m, drawing, what, shownBoxes(parts), kLayers);
    const QString kept = testArtefactDir(QString::fromLatin1(kLayers.area)) + '/' + QString::fromLatin1(what).replace(' ', '-');
    QImage shown;
    grabView(m, shown);
    shown.save(kept + QStringLiteral("-view.png"));
    PrintFileDecoder::Decoded d;
    decodePrint(file, d);
    if (d.resolution > 0)
        BurnedDots::ofRows(d.rows, int(9.5 * d.resolution), 9 * d.resolution).image().save(kept + QStringLiteral("-burned.png"));
    return file;
}

// The chosen part dragged by the pointer from a point on its ink by `way`
// (inches, rounded to whole window pixels), once the frame has gone with it.
void draggedBy(EditAndPrint &m, HandleEdits &h, const char *id, const QPointF &way)
{
    const QRectF frame = frameOf(m).rect;
    const QPoint by = h.pixels(way);
    drag(m.at(onInk(h.expected[id])).toPoint(), by);
    const QPointF moved = QPointF(by) / m.pixel;
    ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), frame.topLeft() + moved).length() < 0.02, 5000)
        << "framed at " << frameOf(m).rect.left() << ", " << frameOf(m).rect.top();
    h.moveAll({id}, QTransform::fromTranslate(moved.x(), moved.y()));
}

} // namespace

// Four pictures of a page (clipped to itself, as the converter writes a
// drawing) edited one after another, printed at once after the last edit of
// each:
// - "corner" sized by its bottom right handle (the link kept), flipped left
//   to right by the tools' button, and pushed by the arrow keys until its
//   black half lies across the page's right edge (cut there);
// - "turned" turned by a typed angle, made wider by a typed width with the
//   link on, and pushed by the arrow keys across the table's left edge;
// - "upper" (drawn above "lower") dragged by the pointer onto "lower", its
//   white half over part of the black half of "lower", which is not burned
//   there, as the view shows it.
TEST_F(EditThenPrint, PicturesLaidOverOneAnotherAndPastTheEdgesPrintAsShown)
{
    const Parts drawn{
        {"corner", {{6.0, 5.0, 1.6, 0.8}, {}, -1, true}},
        {"upper", {{4.0, 1.0, 1.6, 0.8}, {}, -1, true}},
        {"turned", {{1.0, 4.5, 1.6, 0.8}, {}, -1, true}},
        {"lower", {{1.0, 1.0, 1.6, 0.8}, {}, -1, true}},
    };
    EditAndPrint m;
    MachineAt machine(m, "127.0.0.128");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Pictures laid over"), clippedToThePage(drawingOf(drawn)), QStringLiteral("<list/>")));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    TypedEdits typed{m, h, tools};
    {
        SCOPED_TRACE("as drawn");
        printedAndShownAs(m, drawn, "as drawn");
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    // The chosen picture pushed by arrow presses about that far (inches).
    const auto pushed = [&](const char *id, Qt::Key arrow, double inches) {
        const QRectF before = frameOf(m).rect;
        const QPointF by = m.nudge(arrow, int(std::lround(inches * m.pixel)));
        ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), before.topLeft() + by).length() < 0.02, 5000)
            << "the selection did not move";
        h.moveAll({id}, QTransform::fromTranslate(by.x(), by.y()));
    };
    const std::vector<Edit> edits{
        {"a picture sized by a corner, flipped and pushed across the page's right edge",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"corner"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"corner"}, 4, {0.6, 0.3}, Qt::NoModifier));
             ASSERT_NO_FATAL_FAILURE(h.flip({"corner"}, true));
             ASSERT_NO_FATAL_FAILURE(pushed("corner", Qt::Key_Right, 1.7));
             ASSERT_GT(inkBox(expected["corner"]).right(), 9.8) << "not past the page's edge";
             ASSERT_LT(inkBox(expected["corner"]).left(), 9.3) << "wholly past the page's edge";
             printedAndShownAs(m, expected, "sized flipped and past the right edge");
         }},
        {"a picture turned and sized by typed values and pushed across the table's left edge",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turned"}));
             ASSERT_NO_FATAL_FAILURE(typed.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(typed.angle({"turned"}, 30));
             ASSERT_NO_FATAL_FAILURE(typed.size({"turned"}, "widthField", 2.4, true));
             ASSERT_NO_FATAL_FAILURE(pushed("turned", Qt::Key_Left, 1.6));
             ASSERT_LT(inkBox(expected["turned"]).left(), -0.2) << "not past the table's edge";
             printedAndShownAs(m, expected, "turned sized and past the left edge");
         }},
        {"a picture dragged by the pointer over another",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"upper"}));
             ASSERT_NO_FATAL_FAILURE(draggedBy(m, h, "upper", {-3.6, 0.3}));
             // Its white half lies over the black half of the other.
             const QRectF white = expected["upper"].moved.mapRect(QRectF(4.8, 1.0, 0.8, 0.8));
             ASSERT_GT(white.intersected(QRectF(1.0, 1.0, 0.8, 0.8)).width(), 0.4);
             printedAndShownAs(m, expected, "dragged over another");
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    m.undoAll();
    printedAndShownAs(m, drawn, "after undoing everything");
    m.redoAll();
    const QByteArray redone = printedAndShownAs(m, expected, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = printedAndShownAs(m, expected, "saved closed and opened again");
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), "against the stored job", kLayers);
    EXPECT_TRUE(printedPart(reopened) == printedPart(redone)) << "the print file differs once saved and opened again";
}

// A picture whose right half is transparent dragged by the pointer so that
// half lies over the black half of an opaque picture, which still burns
// there; an opaque picture dragged so its white half lies over the bar of
// a filled L, which is not burned under it. Printed by the dialog's Quick
// Print at once after the drags, then saved (the dialog left open) and
// printed so, then closed and the job printed from the job list, and opened
// again and printed: each print where the view shows the pictures, to the
// machine on 127.0.0.129.
TEST_F(EditThenPrint, PicturesDraggedOverOthersHideThemByTheirWhiteAloneThroughASaveAndTheList)
{
    const Parts drawn{
        {"ell", {{4.0, 3.0, 1.2, 1.2}, {}}},
        {"lower", {{1.0, 1.0, 1.6, 0.8}, {}, -1, true}},
        {"opaque", {{1.0, 3.0, 1.6, 0.8}, {}, -1, true}},
        {"see", {{4.0, 1.0, 1.6, 0.8}, {}, -1, true, {}, true}},
    };
    EditAndPrint m;
    MachineAt machine(m, "127.0.0.129");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Pictures over others"), clippedToThePage(drawingOf(drawn)), QStringLiteral("<list/>")));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    {
        SCOPED_TRACE("as drawn");
        printedAndShownAs(m, drawn, "over others as drawn");
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    const std::vector<Edit> edits{
        {"the picture of a clear half dragged over the black of another",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"see"}));
             ASSERT_NO_FATAL_FAILURE(draggedBy(m, h, "see", {-3.6, 0.3}));
             const QRectF clear = expected["see"].moved.mapRect(QRectF(4.8, 1.0, 0.8, 0.8));
             ASSERT_GT(clear.intersected(QRectF(1.0, 1.0, 0.8, 0.8)).width(), 0.4);
         }},
        {"an opaque picture dragged over the bar of the L",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"opaque"}));
             ASSERT_NO_FATAL_FAILURE(draggedBy(m, h, "opaque", {2.6, 0.2}));
             const QRectF white = expected["opaque"].moved.mapRect(QRectF(1.8, 3.0, 0.8, 0.8));
             ASSERT_GT(white.intersected(QRectF(4.4, 3.0, 0.8, 0.4)).height(), 0.1);
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QByteArray dragged = printedAndShownAs(m, expected, "over others dragged");
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const QByteArray saved = printedAndShownAs(m, expected, "over others saved");
    EXPECT_TRUE(printedPart(saved) == printedPart(dragged)) << "the print file differs once saved";
    closeTheDialog();
    const size_t before = m.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    std::vector<std::string> got;
    ASSERT_EVENTUALLY((got = m.received()).size() > before, 60000) << "the list's print never reached the machine";
    const QByteArray listed = QByteArray::fromStdString(got[before]);
    expectBurnedAsRendered(listed, clippedToThePage(drawingOf(expected)), "over others printed from the list", kLayers);
    EXPECT_TRUE(printedPart(listed) == printedPart(saved)) << "the list prints otherwise than the dialog";
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    printedAndShownAs(m, expected, "over others opened again");
}
