// Stroked parts (outlined lettering, a ring, a diamond with pointed corners)
// near the edges of the table and of a clipped page, taken with Ctrl+A in
// the job edit dialog, turned by a typed angle and printed with the dialog's
// Quick Print at once through the dashboard's print queue to a raw listener
// of the test on its own loopback address (127.0.0.178 and 127.0.0.179). A
// turned stroked part is held against the table and the page by the reach
// of its stroke where it stands, not by the farthest a pointed corner of the
// pen could reach: it is burnt as librsvg draws the turned drawing, without
// a word, and the engraving's box the machine is told of is the box of what
// librsvg inks; so too once saved, closed and opened again. A stroked curve
// whose crest lies between the ends of its segments (an S-curve, a wave) is
// burnt whole there, as drawn and once nudged by the arrow keys (127.0.0.182).
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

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

const Match kStrokes{"turnedstrokes", 2, 200};

// A part: its element, the angle typed for it (degrees), and the edge of
// the table it is turned next to (its ink a few hundredths of an inch
// clear of it once turned).
struct Stroked {
    const char *name;
    QByteArray element;
    double angle;
    bool nearTheTop;
};

const std::vector<Stroked> &strokedParts()
{
    static const std::vector<Stroked> parts{
        {"outlined lettering",
         "<text x=\"" + u(0.3) + "\" y=\"" + u(1.35)
             + "\" font-family=\"DejaVu Sans\" font-size=\"90\" fill=\"#000000\" stroke=\"#000000\" "
               "stroke-width=\"8\">ooo</text>",
         45, true},
        {"a ring",
         "<circle cx=\"" + u(0.62) + "\" cy=\"" + u(2.2) + "\" r=\"" + u(0.5)
             + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"8\"/>",
         45, false},
        {"a pointed diamond",
         "<path d=\"M 4 160 L 44 120 L 84 160 L 44 200 Z\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"8\"/>", 30,
         false},
    };
    return parts;
}

// The part taken with Ctrl+A and turned by its typed angle about the middle
// of its frame; the drawing as turned (for librsvg), and the turned box round
// the frame it had unturned.
void turnWhole(EditAndPrint &m, const Stroked &part, QByteArray &turned, QRectF &turnedFrame,
               const std::function<QByteArray(const QByteArray &)> &drawing)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+A took nothing";
    const QRectF frame = m.info->property("selectionRectInInches").toRectF();
    m.type("angleField", part.angle);
    ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble() * 180 / M_PI) - part.angle) < 0.1,
                      5000)
        << "the part was not turned";
    const double angle = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    turned = drawing("<g transform=\"rotate(" + QByteArray::number(angle, 'g', 12) + " " + u(frame.center().x()) + " "
                     + u(frame.center().y()) + ")\">" + part.element + "</g>");
    turnedFrame = turnAbout(frame.center(), angle).mapRect(frame);
}

// Quick Print clicked: the print is not refused, it burns the turned part
// as librsvg draws it and tells the machine the box of librsvg's ink; that
// ink lies clear of the edge the part was turned next to, while the turned
// box round its unturned frame leaves it.
void expectPrintedAsTurned(EditAndPrint &m, const Stroked &part, const QByteArray &turned, const QRectF &turnedFrame,
                           const std::string &what)
{
    const QByteArray file = printedOrRefused(m);
    ASSERT_FALSE(file.isEmpty());
    expectBurnedAsRendered(file, turned, what.c_str(), kStrokes);
    PrintFileDecoder::Decoded d;
    ASSERT_NO_FATAL_FAILURE(decodePrint(file, d));
    const QRectF ink = inkedBox(rsvgMask(plain(turned), QSizeF(9.5 * 96, 9 * 96), d.resolution), d.resolution);
    EXPECT_GT(part.nearTheTop ? ink.top() : ink.left(), 0.02) << "the turned part's ink leaves the table";
    EXPECT_LT(part.nearTheTop ? turnedFrame.top() : turnedFrame.left(), -0.03)
        << "the turned box round the part's frame stays on the table";
    expectEngravingBoxRound(file, ink, 0.02);
}

} // namespace

using TurnStrokedThenPrint = EditThenPrint;

// Each part turned near the table's edge (the page not clipped) is not
// refused: the machine burns it as librsvg draws it turned and is told the
// box of its ink, also once the job is saved, closed and opened again.
TEST_F(TurnStrokedThenPrint, StrokedPartsTurnedNearTheTablesEdgeAreHeldAgainstItByTheirInk)
{
    for (const Stroked &part : strokedParts()) {
        SCOPED_TRACE(part.name);
        EditAndPrint m;
        MachineAt at(m, "127.0.0.178");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Stroked at the edge, ") + QString::fromLatin1(part.name),
                                       page(part.element), QStringLiteral("<list/>")));
        QByteArray turned;
        QRectF turnedFrame;
        ASSERT_NO_FATAL_FAILURE(turnWhole(m, part, turned, turnedFrame, page));
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "saved, closed and opened again" : "as turned");
            if (reopened) {
                ASSERT_NO_FATAL_FAILURE(m.save(true));
                closeTheDialog();
                ASSERT_NO_FATAL_FAILURE(m.openAgain());
            }
            expectPrintedAsTurned(m, part, turned, turnedFrame,
                                  std::string(part.name) + (reopened ? " opened again" : " turned"));
        }
    }
}

// The same parts on a page clipped to itself: each is burnt whole as
// librsvg draws it turned, and the operator is told of nothing outside the
// work area.
TEST_F(TurnStrokedThenPrint, StrokedPartsTurnedNearAClippedPagesEdgeAreNotToldOf)
{
    const auto clippedPage = [](const QByteArray &content) { return clippedToThePage(page(content)); };
    for (const Stroked &part : strokedParts()) {
        SCOPED_TRACE(part.name);
        EditAndPrint m;
        MachineAt at(m, "127.0.0.179");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Stroked on a clipped page, ") + QString::fromLatin1(part.name),
                                       clippedPage(part.element), QStringLiteral("<list/>")));
        QByteArray turned;
        QRectF turnedFrame;
        ASSERT_NO_FATAL_FAILURE(turnWhole(m, part, turned, turnedFrame, clippedPage));
        QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
        expectPrintedAsTurned(m, part, turned, turnedFrame, std::string(part.name) + " on a clipped page");
        QTest::qWait(300);
        int told = 0;
        for (const auto &w : warned)
            told += w.at(1).toString().contains(QStringLiteral("outside the work area"));
        EXPECT_EQ(told, 0) << "the operator was told of parts outside the work area";
    }
}

// Stroked curves whose crests and troughs lie between the ends of their
// segments, printed as drawn and once nudged by the arrow keys: burnt whole
// at their crests as librsvg draws them, the engraving's box the box of
// librsvg's ink.
TEST_F(TurnStrokedThenPrint, StrokedCurvesAreBurntWholeAtTheirCrests)
{
    const std::vector<std::pair<const char *, QByteArray>> curves{
        {"an S-curve", "<path d=\"M 72 144 C 144 0 216 288 288 144\" fill=\"none\" stroke=\"#000000\" "
                       "stroke-width=\"14\"/>"},
        {"a filled wave with pointed ends",
         "<path d=\"M 72 400 C 120 330 168 330 216 400 C 264 470 312 470 360 400 Z\" fill=\"#000000\" "
         "stroke=\"#000000\" stroke-width=\"10\"/>"},
    };
    for (const auto &[name, element] : curves) {
        SCOPED_TRACE(name);
        EditAndPrint m;
        MachineAt at(m, "127.0.0.182");
        ASSERT_NO_FATAL_FAILURE(
            m.open(QStringLiteral("Stroked curve, ") + QString::fromLatin1(name), page(element), QStringLiteral("<list/>")));
        for (const bool nudged : {false, true}) {
            SCOPED_TRACE(nudged ? "nudged" : "as drawn");
            QByteArray drawn = page(element);
            if (nudged) {
                ASSERT_NO_FATAL_FAILURE(m.deselect());
                m.key(Qt::Key_A, Qt::ControlModifier);
                ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+A took nothing";
                const QPointF by = m.nudge(Qt::Key_Down, 12) + m.nudge(Qt::Key_Right, 12);
                ASSERT_NO_FATAL_FAILURE(m.deselect());
                drawn = page("<g transform=\"translate(" + u(by.x()) + " " + u(by.y()) + ")\">" + element + "</g>");
            }
            const QByteArray file = printedOrRefused(m);
            ASSERT_FALSE(file.isEmpty());
            expectBurnedAsRendered(file, drawn, (std::string(name) + (nudged ? " nudged" : "")).c_str(), kStrokes);
            PrintFileDecoder::Decoded d;
            ASSERT_NO_FATAL_FAILURE(decodePrint(file, d));
            expectEngravingBoxRound(
                file, inkedBox(rsvgMask(plain(drawn), QSizeF(9.5 * 96, 9 * 96), d.resolution), d.resolution), 0.02);
        }
    }
}
