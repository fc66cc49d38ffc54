// The preview's "Engrave" and "Vector" views show one kind of process alone
// (the engrave view shows the plate as librsvg draws it alone, the cut
// nowhere); what they hide is no part of what the operator takes. Ctrl+A, a
// click or a band there take only the parts shown, so Delete, the arrow
// keys or a typed turn leave the hidden ones as they were; a selection made
// in the combined view is let go when a view hides some of it; a paste, an
// undone step or a group parted there chooses only what the view shows of
// what it puts back (the hidden copies print where they landed). Each job printed
// at once with the dialog's Quick Print through the dashboard's print queue
// to a raw listener of the test (127.0.0.184 to 127.0.0.186), the print file
// decoded: the engraving laid over librsvg's rendering of the engraved part
// as the edit leaves it, and every part's engraved and cut ink where the
// edit leaves it (the hidden part where it was drawn).
#include "common/previewtypes.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QLineF>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kViews{"viewfilteredits", 2, 200};

// An engraved plate and a cut frame beside it, each in a process of its own.
const QRectF plateBox(1, 1, 1.5, 1), frameBox(4, 1, 1.5, 1);
const char *const kFrameStyle = "fill=\"none\" stroke=\"#000000\" stroke-width=\"0.1\"";

QByteArray drawing()
{
    return page(rect(plateBox, "plate") + rect(frameBox, "frame", kFrameStyle));
}

QString processes()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects><processPage "
        "page=\"0\"><object id=\"plate\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
        "<processPage page=\"0\"><object id=\"frame\"/></processPage></objects></process></list>");
}

// Whether the operator was told that some chosen parts stayed in their
// process at a move (the automatic answer logs the message).
bool toldThatSomeStayed(const LogCapture &log)
{
    return log.contains(QStringLiteral("Some of the chosen items were not moved to this process."));
}

// Ctrl+A pressed on the display: what it took, framed.
QRectF selectAll(EditAndPrint &m)
{
    m.key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.info->property("hasSelectedItems").toBool(); }, 5000))
        << "Ctrl+A took nothing";
    return m.info->property("selectionRectInInches").toRectF();
}

// What a print is to hold after an edit: the engraved plate as an element
// for librsvg (empty when it is gone) and every part's ink.
struct Expected {
    QByteArray engraving;
    std::map<QString, Printed> parts;
};

Expected asDrawn()
{
    return {rect(plateBox, "plate"), {{"plate", {plateBox}}, {"frame", {frameBox, false, true}}}};
}

void expectPrintedAs(EditAndPrint &m, const Expected &expected, const std::string &what)
{
    SCOPED_TRACE(what);
    const QByteArray file = m.quickPrint();
    ASSERT_FALSE(file.isEmpty());
    expectPrinted(file, expected.parts, 1.5 / m.pixel + 0.03);
    if (!expected.engraving.isEmpty())
        expectBurnedAsRendered(file, page(expected.engraving), what.c_str(), kViews);
}

struct Case {
    const char *name;
    const char *view;
    PreviewTypes::Preview_Types type;
    // The edit made in that view; what it leaves.
    std::function<void(EditAndPrint &, Expected &)> edit;
};

// The cases, each in a job of its own printed at once, then the combined
// view shown again: Ctrl+A there takes everything left, the hidden part too.
void runCases(const std::vector<Case> &cases, const char *address)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        MachineAt at(m, address);
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("View, ") + QString::fromLatin1(c.name), drawing(), processes()));
        ASSERT_NO_FATAL_FAILURE(showView(m, c.view, c.type));
        // The engrave view shows the plate alone: the cut is hidden.
        if (c.type == PreviewTypes::ViewEngraveOnly)
            expectShownAsRendered(m, page(rect(plateBox, "plate")), (std::string(c.name) + ", the view").c_str(),
                                  {plateBox, frameBox}, kViews);
        Expected expected = asDrawn();
        ASSERT_NO_FATAL_FAILURE(c.edit(m, expected));
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        expectPrintedAs(m, expected, std::string(c.name) + ", printed");
        ASSERT_NO_FATAL_FAILURE(showView(m, "Combined", PreviewTypes::ViewCombined));
        QRectF all;
        for (const auto &part : expected.parts)
            all = all.isNull() ? part.second.box : all.united(part.second.box);
        const QRectF taken = selectAll(m);
        EXPECT_NEAR(taken.left(), all.left(), 0.02) << "Ctrl+A in the combined view";
        EXPECT_NEAR(taken.right(), all.right(), 0.02) << "Ctrl+A in the combined view";
        ASSERT_NO_FATAL_FAILURE(m.deselect());
    }
}

} // namespace

using ViewThenPrint = EditThenPrint;

// Ctrl+A in a view of one kind of process takes the parts shown alone:
// deleted, nudged or turned, the part the view hides prints as drawn.
TEST_F(ViewThenPrint, CtrlAInAViewOfOneKindTakesOnlyThePartsShown)
{
    const std::vector<Case> cases{
        {"Ctrl+A and Delete in the engrave view", "Engrave", PreviewTypes::ViewEngraveOnly,
         [](EditAndPrint &m, Expected &expected) {
             const QRectF taken = selectAll(m);
             EXPECT_NEAR(taken.right(), plateBox.right(), 0.02) << "Ctrl+A took the hidden cut";
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
             expected.engraving.clear();
             expected.parts.erase("plate");
         }},
        {"Ctrl+A and Delete in the vector view", "Vector", PreviewTypes::ViewVectorOnly,
         [](EditAndPrint &m, Expected &expected) {
             const QRectF taken = selectAll(m);
             EXPECT_NEAR(taken.left(), frameBox.left(), 0.02) << "Ctrl+A took the hidden engraving";
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
             expected.parts.erase("frame");
         }},
        {"Ctrl+A and the arrow keys in the engrave view", "Engrave", PreviewTypes::ViewEngraveOnly,
         [](EditAndPrint &m, Expected &expected) {
             selectAll(m);
             const QPointF by = m.nudge(Qt::Key_Right, 30) + m.nudge(Qt::Key_Down, 20);
             ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(),
                                      plateBox.topLeft() + by)
                                       .length()
                                   < 0.02,
                               5000)
                 << "the selection did not move";
             expected.engraving = rect(plateBox.translated(by), "plate");
             expected.parts["plate"].box.translate(by);
         }},
        {"Ctrl+A and a typed turn in the engrave view", "Engrave", PreviewTypes::ViewEngraveOnly,
         [](EditAndPrint &m, Expected &expected) {
             const QRectF frame = selectAll(m);
             m.type("angleField", 30);
             ASSERT_EVENTUALLY(
                 std::abs(std::abs(m.info->property("selectionAngle").toDouble() * 180 / M_PI) - 30) < 0.1, 5000)
                 << "not turned";
             const double angle = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             const QPointF c = frame.center();
             expected.engraving = "<g transform=\"rotate(" + QByteArray::number(angle, 'g', 12) + " " + u(c.x()) + " "
                                  + u(c.y()) + ")\">" + rect(plateBox, "plate") + "</g>";
             expected.parts["plate"].box = turnAbout(c, angle).mapRect(plateBox);
         }},
    };
    runCases(cases, "127.0.0.184");
}

// In the engrave view a click on the hidden cut, a band round it and one
// across it with Alt held take nothing, so the keys after them change
// nothing; a selection of everything made in the combined view is let go
// when the engrave view is shown, so Delete there deletes nothing unseen.
TEST_F(ViewThenPrint, ClicksBandsAndAnEarlierSelectionTakeNoHiddenPart)
{
    const auto nothingTaken = [](EditAndPrint &m, const char *how) {
        QTest::qWait(200);
        EXPECT_FALSE(m.info->property("hasSelectedItems").toBool()) << how << " took the hidden cut";
        m.key(Qt::Key_Delete);
        for (int i = 0; i < 10; ++i)
            m.key(Qt::Key_Right);
        ASSERT_NO_FATAL_FAILURE(m.deselect());
    };
    const std::vector<Case> cases{
        {"a click, a band and an Alt band over the hidden cut", "Engrave", PreviewTypes::ViewEngraveOnly,
         [&](EditAndPrint &m, Expected &) {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier,
                               m.at({frameBox.right(), frameBox.center().y()}).toPoint());
             nothingTaken(m, "a click on its edge");
             const QPoint from = m.at(frameBox.topLeft() - QPointF(0.2, 0.2)).toPoint();
             drag(from, m.at(frameBox.bottomRight() + QPointF(0.2, 0.2)).toPoint() - from);
             nothingTaken(m, "a band round it");
             const QPoint across = m.at({frameBox.left() - 0.2, frameBox.center().y() - 0.05}).toPoint();
             drag(across, m.at({frameBox.right() + 0.2, frameBox.center().y() + 0.05}).toPoint() - across,
                  Qt::AltModifier);
             nothingTaken(m, "a band across it with Alt");
         }},
        {"Ctrl+A in the combined view, then Delete in the engrave view", "Combined", PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &) {
             const QRectF taken = selectAll(m);
             EXPECT_NEAR(taken.right(), frameBox.right(), 0.02);
             ASSERT_NO_FATAL_FAILURE(showView(m, "Engrave", PreviewTypes::ViewEngraveOnly));
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000)
                 << "the selection holds on to the part the view hides";
             m.key(Qt::Key_Delete);
         }},
    };
    runCases(cases, "127.0.0.185");
}

namespace {

// What Ctrl+A, Ctrl+C and Ctrl+V in the combined view paste (the copy
// chosen afterwards), undone again: the box the copy of everything lands in
// (the middle of the view, where the fitted drawing is).
QRectF whereAPasteLands(EditAndPrint &m)
{
    selectAll(m);
    m.key(Qt::Key_C, Qt::ControlModifier);
    m.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.info->property("hasSelectedItems").toBool(); }, 5000))
        << "nothing was pasted";
    const QRectF landed = m.info->property("selectionRectInInches").toRectF();
    m.key(Qt::Key_Z, Qt::ControlModifier);
    m.deselect();
    return landed;
}

// Everything moved down by the arrow keys, out of the way of a paste into
// the middle of the view: how far.
QPointF outOfTheWay(EditAndPrint &m, Expected &expected)
{
    selectAll(m);
    const QPointF by = m.nudge(Qt::Key_Down, int(1.6 * m.pixel) + 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(m.info->property("selectionRectInInches").toRectF().top() - (plateBox.top() + by.y())) < 0.02; },
        5000))
        << "nothing moved";
    for (auto &part : expected.parts)
        part.second.box.translate(by);
    m.deselect();
    return by;
}

} // namespace

// Everything copied in the combined view and pasted in a view of one kind:
// the copy of the part that view hides is pasted but not chosen, so Delete,
// the arrow keys or a typed turn after the paste act on the copy shown alone
// and the hidden copy prints where it landed. A copy of the hidden part alone
// leaves nothing chosen.
TEST_F(ViewThenPrint, APasteInAViewOfOneKindChoosesOnlyTheCopiesShown)
{
    // The originals moved out of the way, copied with Ctrl+A and Ctrl+C in
    // the combined view, that view shown, Ctrl+V: where the originals went,
    // and where the copies landed.
    struct Pasted {
        QPointF moved, by;
    };
    const auto copyAllAndPasteIn = [](EditAndPrint &m, const char *view, PreviewTypes::Preview_Types type,
                                      Expected &expected, Pasted &pasted) {
        const QRectF landed = whereAPasteLands(m);
        ASSERT_NEAR(landed.width(), frameBox.right() - plateBox.left(), 0.05);
        pasted.moved = outOfTheWay(m, expected);
        selectAll(m);
        m.key(Qt::Key_C, Qt::ControlModifier);
        ASSERT_NO_FATAL_FAILURE(showView(m, view, type));
        m.key(Qt::Key_V, Qt::ControlModifier);
        pasted.by = landed.topLeft() - plateBox.topLeft();
        expected.parts["plate copy"] = {plateBox.translated(pasted.by)};
        expected.parts["frame copy"] = {frameBox.translated(pasted.by), false, true};
    };
    const auto chosenIs = [](EditAndPrint &m, const QRectF &box, const char *what) {
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
        QTest::qWait(200);
        const QRectF chosen = m.info->property("selectionRectInInches").toRectF();
        EXPECT_NEAR(chosen.left(), box.left(), 0.02) << what;
        EXPECT_NEAR(chosen.right(), box.right(), 0.02) << what << ": the hidden copy is chosen too";
    };
    const std::vector<Case> cases{
        {"everything pasted in the engrave view and deleted", "Combined", PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &expected) {
             Pasted p;
             ASSERT_NO_FATAL_FAILURE(copyAllAndPasteIn(m, "Engrave", PreviewTypes::ViewEngraveOnly, expected, p));
             ASSERT_NO_FATAL_FAILURE(chosenIs(m, plateBox.translated(p.by), "the plate's copy"));
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
             expected.parts.erase("plate copy");
             expected.engraving = rect(plateBox.translated(p.moved), "plate");
         }},
        {"everything pasted in the engrave view and nudged", "Combined", PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &expected) {
             Pasted p;
             ASSERT_NO_FATAL_FAILURE(copyAllAndPasteIn(m, "Engrave", PreviewTypes::ViewEngraveOnly, expected, p));
             ASSERT_NO_FATAL_FAILURE(chosenIs(m, plateBox.translated(p.by), "the plate's copy"));
             const QPointF nudged = m.nudge(Qt::Key_Right, 40);
             ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(),
                                      plateBox.topLeft() + p.by + nudged)
                                       .length()
                                   < 0.02,
                               5000)
                 << "the copy did not move";
             expected.parts["plate copy"].box.translate(nudged);
             expected.engraving = rect(plateBox.translated(p.moved), "plate")
                                  + rect(plateBox.translated(p.by + nudged), "plate copy");
         }},
        {"everything pasted in the vector view and turned", "Combined", PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &expected) {
             Pasted p;
             ASSERT_NO_FATAL_FAILURE(copyAllAndPasteIn(m, "Vector", PreviewTypes::ViewVectorOnly, expected, p));
             const QRectF frameCopy = frameBox.translated(p.by);
             ASSERT_NO_FATAL_FAILURE(chosenIs(m, frameCopy, "the frame's copy"));
             m.type("angleField", 90);
             ASSERT_EVENTUALLY(
                 std::abs(std::abs(m.info->property("selectionAngle").toDouble() * 180 / M_PI) - 90) < 0.1, 5000)
                 << "not turned";
             expected.parts["frame copy"].box = turnAbout(frameCopy.center(), 90).mapRect(frameCopy);
             expected.engraving = rect(plateBox.translated(p.moved), "plate")
                                  + rect(plateBox.translated(p.by), "plate copy");
         }},
        {"the cut alone pasted in the engrave view, then Delete and the arrow keys", "Combined",
         PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &expected) {
             const QRectF landed = whereAPasteLands(m);
             m.choose({frameBox.right(), frameBox.center().y()});
             m.key(Qt::Key_C, Qt::ControlModifier);
             const QPointF moved = outOfTheWay(m, expected);
             ASSERT_NO_FATAL_FAILURE(showView(m, "Engrave", PreviewTypes::ViewEngraveOnly));
             m.key(Qt::Key_V, Qt::ControlModifier);
             QTest::qWait(300);
             EXPECT_FALSE(m.info->property("hasSelectedItems").toBool()) << "the hidden copy is chosen";
             m.key(Qt::Key_Delete);
             for (int i = 0; i < 10; ++i)
                 m.key(Qt::Key_Right);
             // Pasted alone, the copy lands with its middle where the copy
             // of everything had its own.
             expected.parts["frame copy"] = {
                 QRectF(landed.center() - QPointF(frameBox.width(), frameBox.height()) / 2, frameBox.size()), false,
                 true};
             expected.engraving = rect(plateBox.translated(moved), "plate");
         }},
    };
    runCases(cases, "127.0.0.184");
}

// A step of the combined view undone, or a group of it parted, in the
// engrave view chooses what it acts on again: of those, the cut the view
// hides is not chosen, so Delete after it leaves the cut as drawn.
TEST_F(ViewThenPrint, AStepUndoneOrAGroupPartedInAViewOfOneKindChoosesOnlyThePartsShown)
{
    const auto deleteThePlateAlone = [](EditAndPrint &m, Expected &expected) {
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing chosen";
        QTest::qWait(200);
        EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().right(), plateBox.right(), 0.02)
            << "the hidden cut is chosen";
        m.key(Qt::Key_Delete);
        ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
        expected.engraving.clear();
        expected.parts.erase("plate");
    };
    const std::vector<Case> cases{
        {"nudged in the combined view, undone in the engrave view, then Delete", "Combined",
         PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &expected) {
             selectAll(m);
             m.nudge(Qt::Key_Right, 30);
             ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().left() > plateBox.left() + 0.1,
                               5000)
                 << "nothing moved";
             ASSERT_NO_FATAL_FAILURE(showView(m, "Engrave", PreviewTypes::ViewEngraveOnly));
             // The nudge undone chooses what it moved again.
             m.key(Qt::Key_Z, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(deleteThePlateAlone(m, expected));
         }},
        {"grouped in the combined view, parted in the engrave view, then Delete", "Combined",
         PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &expected) {
             selectAll(m);
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000) << "not grouped";
             ASSERT_NO_FATAL_FAILURE(showView(m, "Engrave", PreviewTypes::ViewEngraveOnly));
             m.choose(plateBox.center());
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000) << "not parted";
             ASSERT_NO_FATAL_FAILURE(deleteThePlateAlone(m, expected));
         }},
    };
    runCases(cases, "127.0.0.185");
}

// In the vector view the chosen frame moved into the engraving's process
// with the context menu is hidden by the view at once: it is let go, so
// Delete after it leaves it, and it prints engraved where it was drawn.
TEST_F(ViewThenPrint, APartMovedIntoAProcessTheViewHidesIsLetGo)
{
    const std::vector<Case> cases{
        {"the frame moved into the engraving's process in the vector view, then Delete", "Vector",
         PreviewTypes::ViewVectorOnly,
         [](EditAndPrint &m, Expected &expected) {
             const QPointF edge(frameBox.right(), frameBox.center().y());
             ASSERT_NO_FATAL_FAILURE(m.choose(edge));
             LogCapture log;
             ASSERT_TRUE(chooseInTheContextMenu(m.at(edge).toPoint(), QStringLiteral("Move Items to Process"),
                                                QStringLiteral("E")))
                 << "the engraving's process is not offered";
             EXPECT_FALSE(toldThatSomeStayed(log)) << "told of parts that stayed, though the frame moved";
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000)
                 << "the frame the view hides now is still chosen";
             m.key(Qt::Key_Delete);
             expected.engraving += rect(frameBox, "frame", kFrameStyle);
             expected.parts["frame"] = {frameBox};
         }},
    };
    runCases(cases, "127.0.0.185");
}

// A filled part without an outline gives a cut process nothing to cut: the
// filled plate chosen in the combined view (or the engrave view) and moved
// into the frame's cut process with the context menu stays in its engraving
// process, so it is still shown and engraved where it was drawn, and Ctrl+A
// in the combined view takes it with the frame (moved, it had vanished from
// the view and from the print, out of the operator's reach).
TEST_F(ViewThenPrint, AFilledPartWithoutOutlineMovedIntoTheCutProcessStaysEngraved)
{
    const auto moveThePlateIntoTheCut = [](EditAndPrint &m) {
        ASSERT_NO_FATAL_FAILURE(m.choose(plateBox.center()));
        LogCapture log;
        ASSERT_TRUE(chooseInTheContextMenu(m.at(plateBox.center()).toPoint(), QStringLiteral("Move Items to Process"),
                                           QStringLiteral("V")))
            << "the cut process is not offered";
        QTest::qWait(300);
        EXPECT_TRUE(toldThatSomeStayed(log)) << "the operator is not told that the plate stayed";
        EXPECT_TRUE(m.info->property("hasSelectedItems").toBool()) << "the plate was let go";
        EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().left(), plateBox.left(), 0.02)
            << "the chosen plate vanished from the view";
    };
    const std::vector<Case> cases{
        {"the plate moved into the cut process in the combined view", "Combined", PreviewTypes::ViewCombined,
         [&](EditAndPrint &m, Expected &) {
             ASSERT_NO_FATAL_FAILURE(moveThePlateIntoTheCut(m));
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             ASSERT_NO_FATAL_FAILURE(showView(m, "Engrave", PreviewTypes::ViewEngraveOnly));
             expectShownAsRendered(m, page(rect(plateBox, "plate")), "the plate moved, the engrave view",
                                   {plateBox, frameBox}, kViews);
         }},
        {"the plate moved into the cut process in the engrave view", "Engrave", PreviewTypes::ViewEngraveOnly,
         [&](EditAndPrint &m, Expected &) {
             ASSERT_NO_FATAL_FAILURE(moveThePlateIntoTheCut(m));
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             expectShownAsRendered(m, page(rect(plateBox, "plate")), "the plate moved, the engrave view",
                                   {plateBox, frameBox}, kViews);
         }},
    };
    runCases(cases, "127.0.0.186");
}

namespace {

// The job's processes with the plate stored in the frame's cut process,
// and in the engraving's process as well or not (that one empty then).
QString withThePlateInTheCut(bool engravedToo)
{
    return QStringLiteral(
               "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>"
               "<processPage page=\"0\">%1</processPage></objects></process>"
               "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects><processPage "
               "page=\"0\"><object id=\"plate\"/><object id=\"frame\"/></processPage></objects></process></list>")
        .arg(engravedToo ? QStringLiteral("<object id=\"plate\"/>") : QString());
}

} // namespace

// A job stored with the filled plate in the frame's cut process (the
// engraving's process empty): the cut has nothing to cut of it, so the view
// draws it nowhere and the print leaves it out, yet it is there to take:
// Ctrl+A in the combined view takes it with the frame, and a click on it
// takes it alone (it was out of the operator's reach, so the job could not
// be mended). Moved with the context menu into the engraving's process, it
// is shown and printed engraved where it was drawn; undone, left out again;
// redone, saved, closed and opened again, engraved.
TEST_F(ViewThenPrint, AFilledPartWithoutOutlineStoredInTheCutProcessStaysWithinReach)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.109");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("View, a filled plate stored in the cut"), drawing(), withThePlateInTheCut(false)));
    const Expected leftOut{QByteArray(), {{"frame", {frameBox, false, true}}}};
    const auto expectLeftOut = [&](const std::string &when) {
        expectShownAsRendered(m, page(QByteArray()), (when + ", the plate not shown").c_str(), {plateBox}, kViews);
        expectPrintedAs(m, leftOut, when + ", printed");
    };
    const auto expectEngraved = [&](const std::string &when) {
        expectShownAsRendered(m, page(rect(plateBox, "plate")), (when + ", the plate shown").c_str(), {plateBox},
                              kViews);
        expectPrintedAs(m, asDrawn(), when + ", printed");
    };
    ASSERT_NO_FATAL_FAILURE(expectLeftOut("opened"));
    const QRectF all = selectAll(m);
    EXPECT_NEAR(all.left(), plateBox.left(), 0.02) << "Ctrl+A in the combined view leaves the plate out";
    EXPECT_NEAR(all.right(), frameBox.right(), 0.02) << "Ctrl+A in the combined view";
    ASSERT_NO_FATAL_FAILURE(m.choose(plateBox.center()));
    const QRectF chosen = m.info->property("selectionRectInInches").toRectF();
    EXPECT_NEAR(chosen.left(), plateBox.left(), 0.02) << "a click on the plate";
    EXPECT_NEAR(chosen.right(), plateBox.right(), 0.02) << "a click on the plate";
    ASSERT_TRUE(chooseInTheContextMenu(m.at(plateBox.center()).toPoint(), QStringLiteral("Move Items to Process"),
                                       QStringLiteral("E")))
        << "the engraving's process is not offered";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(expectEngraved("moved into the engraving's process"));
    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(expectLeftOut("the move undone"));
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NO_FATAL_FAILURE(expectEngraved("the move redone"));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    ASSERT_NO_FATAL_FAILURE(expectEngraved("saved, closed and opened again"));
}

// A job stored with the filled plate in its engraving's process and in the
// frame's cut process as well: the cut prints nothing of it, the engraving
// engraves it, and the view shows it engraved as librsvg draws it, in the
// combined and the engrave view (the cut, later in the list, hid it though
// it was engraved).
TEST_F(ViewThenPrint, AFilledPartWithoutOutlineStoredInBothProcessesIsShownEngraved)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.109");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("View, a filled plate stored in both"), drawing(), withThePlateInTheCut(true)));
    for (const auto &[text, type] : {std::pair<const char *, PreviewTypes::Preview_Types>{"Combined", PreviewTypes::ViewCombined},
                                     {"Engrave", PreviewTypes::ViewEngraveOnly}}) {
        ASSERT_NO_FATAL_FAILURE(showView(m, text, type));
        expectShownAsRendered(m, page(rect(plateBox, "plate")), (std::string(text) + " view, the plate shown").c_str(),
                              {plateBox}, kViews);
    }
    ASSERT_NO_FATAL_FAILURE(showView(m, "Combined", PreviewTypes::ViewCombined));
    expectPrintedAs(m, asDrawn(), "printed");
}

// A job whose plate is filled in the colour that a set of job settings
// cuts (and has no outline) takes that set with "Import Job Settings": the
// plate goes to the set's cut, which prints nothing of it, yet it stays
// there to take: Ctrl+A in the combined view takes it with the frame, a
// click on it chooses it, and moved into the set's engraving with the
// context menu it is engraved where it was drawn (it had vanished out of
// reach).
TEST_F(ViewThenPrint, APartFilledInTheCutColourOfImportedSettingsStaysWithinReach)
{
    const auto [folder, group] = LibraryTest::settingsFolder();
    addRow(DBMain::inst().settingsTable(), {{"Name", "Red cut"},
                                            {"FolderID", folder},
                                            {"SubFolderID", group},
                                            {"GlobalSettings", QString()},
                                            {"ProcessSettings", LibraryTest::blackEngravedRedCut()}});
    EditAndPrint m;
    MachineAt at(m, "127.0.0.109");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("View, a plate in the cut colour"),
                                   page(rect(plateBox, "plate", "fill=\"#ff0000\"")
                                        + rect(frameBox, "frame", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.01\"")),
                                   processes()));
    ASSERT_NO_FATAL_FAILURE(LibraryTest::importSettings(m, QStringLiteral("Red cut")));
    // The import dialog gone from the screen before the next click.
    ASSERT_EVENTUALLY(!LibraryTest::secondaryArea()->isVisible() || LibraryTest::secondaryArea()->opacity() == 0, 10000);
    const std::map<QString, Printed> leftOut{{"frame", {frameBox, false, true}}};
    expectPrinted(m.quickPrint(), leftOut, 1.5 / m.pixel + 0.03);
    const QRectF all = selectAll(m);
    EXPECT_NEAR(all.left(), plateBox.left(), 0.02) << "Ctrl+A in the combined view leaves the plate out";
    ASSERT_NO_FATAL_FAILURE(m.choose(plateBox.center()));
    EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().right(), plateBox.right(), 0.02)
        << "a click on the plate";
    ASSERT_TRUE(chooseInTheContextMenu(m.at(plateBox.center()).toPoint(), QStringLiteral("Move Items to Process"),
                                       QStringLiteral("E")))
        << "the set's engraving is not offered";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectPrinted(m.quickPrint(), {{"plate", {plateBox}}, {"frame", {frameBox, false, true}}}, 1.5 / m.pixel + 0.03);
}
