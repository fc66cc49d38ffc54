// Edits of the job edit dialog that the other print tests do not make, made
// the operator's way (the display's context menu, the selection's handles,
// the tools' buttons and fields with a chosen corner, the page boundary, a
// reference line dragged, a construction line drawn) and printed with the
// dialog's Quick Print through the dashboard's print queue to a raw listener
// of the test on 127.0.0.1. What the machine got is decoded and held against
// where the dialog shows each part.
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/previewtypes.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// The parts of the drawing (9.5 x 9 inches), each in a place of its own so
// that its ink is told apart in a print, with room beside it for what the
// edits make of it.
const std::map<QString, Printed> &toolParts()
{
    static const std::map<QString, Printed> parts{
        {"still", {{8.0, 8.0, 1.0, 0.5}}},
        {"cornerWidth", {{0.5, 0.5, 1.0, 0.5}}},
        {"cornerHeight", {{3.6, 1.0, 0.8, 0.4}}},
        {"cornerHandle", {{6.0, 0.8, 1.0, 0.5}}},
        {"edgeHandle", {{0.5, 2.5, 1.0, 0.5}}},
        {"flipA", {{0.5, 4.0, 0.5, 0.5}}},
        {"flipB", {{1.5, 4.0, 0.5, 0.25}}},
        {"turnA", {{3.0, 4.0, 0.4, 0.4}}},
        {"turnB", {{4.2, 4.0, 0.4, 0.4}}},
        {"duplicated", {{6.0, 2.5, 0.6, 0.3}}},
        {"menuDeleted", {{7.5, 2.5, 0.6, 0.3}}},
        {"backspaced", {{8.6, 2.5, 0.5, 0.3}}},
        {"copied", {{6.0, 4.0, 0.5, 0.3}}},
        {"cut", {{8.0, 4.0, 0.5, 0.3}}},
        {"groupA", {{0.5, 6.0, 0.4, 0.4}}},
        {"groupB", {{1.5, 6.0, 0.4, 0.4}}},
        {"recornered", {{3.0, 6.0, 1.0, 0.4}}},
        {"zoomed", {{6.0, 5.5, 0.5, 0.3}}},
    };
    return parts;
}

// The window point of a part's middle.
QPoint middleOf(const EditAndPrint &m, const QRectF &box)
{
    return m.at(box.center()).toPoint();
}

} // namespace

// The operator edits a job with what the other print tests leave aside: a
// width typed with the top left corner chosen and the height unlinked, a
// height typed with the bottom right corner chosen and linked; a corner
// handle and a side handle dragged; two separate parts flipped from the
// context menu and turned by a typed angle together; a part duplicated,
// deleted, copied and pasted in place, cut and pasted in place from the
// context menu; one deleted by Backspace; two grouped by the tools' button,
// moved, and parted from the context menu; a part put by the typed position
// of its middle and then given a typed width from its left edge; a part
// nudged with the whole table shown; everything chosen by Ctrl+A and
// nudged. Printed with Quick Print, the machine gets each part where the
// dialog shows it and nothing else; so too after everything is undone and
// redone, and in the job saved, closed and opened again.
TEST_F(EditThenPrint, EditsOfTheMenuHandlesAndCornersArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Tool edits"), rectanglesOf(toolParts()), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = toolParts();
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    std::map<QString, Printed> expected = drawn;
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const auto choose = [&](const char *id) { m.choose(box(id).center()); };
    // A place of the page where no part is, for a menu without a selection.
    const QPoint empty = m.at({4.75, 7.5}).toPoint();
    const auto menu = [&](const QPoint &at, const char *entry) {
        ASSERT_TRUE(chooseInTheContextMenu(at, QString(), QString::fromLatin1(entry))) << entry << " is not offered";
    };
    const int away = int(std::ceil(0.7 * m.pixel));
    const std::vector<Edit> edits{
        {"a width typed with the top left corner chosen and the height unlinked",
         [&] {
             choose("cornerWidth");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             m.type("widthField", 1.6);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.6) < 0.01, 5000);
             const QRectF r = box("cornerWidth");
             expected["cornerWidth"].box = QRectF(r.topLeft(), QSizeF(1.6, r.height()));
         }},
        {"a height typed with the bottom right corner chosen and linked",
         [&] {
             choose("cornerHeight");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 8));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
             m.type("heightField", 0.8);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().height() - 0.8) < 0.01,
                               5000);
             const QRectF r = box("cornerHeight");
             expected["cornerHeight"].box = QRectF(r.bottomRight() - QPointF(1.6, 0.8), r.bottomRight());
         }},
        {"a part sized by the handle at its top left corner (in proportion, about the opposite corner)",
         [&] {
             choose("cornerHandle");
             const QRectF r = box("cornerHandle");
             const QPoint by(-int(std::lround(0.4 * m.pixel)), -int(std::lround(0.2 * m.pixel)));
             drag(m.at(r.topLeft()).toPoint() - QPoint(10, 10), by);
             const double f = std::min((r.width() - by.x() / m.pixel) / r.width(),
                                       (r.height() - by.y() / m.pixel) / r.height());
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - f * r.width()) < 0.05,
                               5000);
             expected["cornerHandle"].box = QRectF(r.bottomRight() - QPointF(r.width(), r.height()) * f, r.bottomRight());
         }},
        {"a part sized by the handle in the middle of its top side (both ways, about the bottom side's middle)",
         [&] {
             choose("edgeHandle");
             const QRectF r = box("edgeHandle");
             const QPoint by(0, -int(std::lround(0.25 * m.pixel)));
             drag(m.at({r.center().x(), r.top()}).toPoint() - QPoint(0, 10), by);
             const double f = (r.height() - by.y() / m.pixel) / r.height();
             ASSERT_EVENTUALLY(
                 std::abs(m.info->property("selectionRectInInches").toRectF().height() - f * r.height()) < 0.05, 5000);
             const QPointF anchor(r.center().x(), r.bottom());
             expected["edgeHandle"].box = QRectF(anchor - QPointF(r.width() * f / 2, r.height() * f), QSizeF(r.size() * f));
         }},
        {"two parts chosen with Shift flipped vertically from the context menu (about their common middle)",
         [&] {
             choose("flipA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, middleOf(m, box("flipB")));
             menu(middleOf(m, box("flipB")), "Flip Vertically");
             // The pair spans 4.0 to 4.5: the short part goes to its bottom.
             expected["flipB"].box = QRectF(1.5, 4.25, 0.5, 0.25);
         }},
        {"two parts chosen with Shift turned by a typed angle (about their common middle)",
         [&] {
             choose("turnA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, middleOf(m, box("turnB")));
             const QRectF frame = m.info->property("selectionRectInInches").toRectF();
             ASSERT_NEAR(frame.width(), 1.6, 0.01) << "both parts are not chosen";
             m.type("angleField", 90);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3, 5000);
             const double turned = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             for (const char *id : {"turnA", "turnB"})
                 expected[id].box = turnAbout(frame.center(), turned).mapRect(box(id));
         }},
        {"a part duplicated from the context menu and the copy nudged away",
         [&] {
             choose("duplicated");
             menu(middleOf(m, box("duplicated")), "Duplicate");
             expected["duplicated copy"].box = box("duplicated").translated(m.nudge(Qt::Key_Down, away));
         }},
        {"a part deleted from the context menu, and one by Backspace",
         [&] {
             choose("menuDeleted");
             menu(middleOf(m, box("menuDeleted")), "Delete Item(s)");
             expected.erase(QStringLiteral("menuDeleted"));
             choose("backspaced");
             m.key(Qt::Key_Backspace);
             expected.erase(QStringLiteral("backspaced"));
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
         }},
        {"a part copied from the context menu, pasted in place from it with nothing chosen, and the copy nudged away",
         [&] {
             choose("copied");
             menu(middleOf(m, box("copied")), "Copy");
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             menu(empty, "Paste In Place");
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             expected["copied copy"].box = box("copied").translated(m.nudge(Qt::Key_Right, away));
         }},
        {"a part cut from the context menu, pasted in place from it, and nudged",
         [&] {
             choose("cut");
             menu(middleOf(m, box("cut")), "Cut");
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             menu(empty, "Paste In Place");
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             expected["cut"].box = box("cut").translated(m.nudge(Qt::Key_Down, away));
         }},
        {"two parts grouped by the tools' button, the group moved, parted from the context menu, one part moved",
         [&] {
             choose("groupA");
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, middleOf(m, box("groupB")));
             clickWhereDrawn(named("groupButton", tools));
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             choose("groupA");
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "a click does not choose the group";
             const QPointF by = m.nudge(Qt::Key_Down, away);
             expected["groupA"].box = box("groupA").translated(by);
             menu(middleOf(m, expected["groupA"].box), "Ungroup Items");
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
             m.choose(box("groupB").center() + by);
             ASSERT_FALSE(m.info->property("canUngroup").toBool()) << "still grouped";
             expected["groupB"].box = box("groupB").translated(by + m.nudge(Qt::Key_Right, away));
         }},
        {"a part put by the typed position of its middle, then another corner chosen and a width typed",
         [&] {
             choose("recornered");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 4));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             m.type("xField", 4.0);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().center().x() - 4.0) < 0.01,
                               5000);
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             m.type("widthField", 1.5);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.5) < 0.01, 5000);
             // From its left edge, where the typed middle put it.
             expected["recornered"].box = QRectF(3.5, 6.0, 1.5, 0.4);
         }},
        {"the whole table shown by To Table, and a part nudged there",
         [&] {
             const double fitted = m.pixel;
             click(named("toTableButton", m.dialog));
             double before = 0;
             ASSERT_EVENTUALLY((m.pixel = QLineF(m.at({0, 0}), m.at({1, 0})).length()) < fitted * 0.9
                                   && std::exchange(before, m.pixel) == m.pixel,
                               5000);
             choose("zoomed");
             expected["zoomed"].box = box("zoomed").translated(m.nudge(Qt::Key_Right, 20));
         }},
        {"everything chosen by Ctrl+A and nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_A, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             const QPointF by = m.nudge(Qt::Key_Down, 10);
             for (auto &entry : expected)
                 entry.second.box.translate(by);
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance);
}

namespace {

const std::map<QString, Printed> &boundaryParts()
{
    static const std::map<QString, Printed> parts{{"left", {{1.0, 1.0, 2.0, 1.0}}},
                                                  {"right", {{5.0, 1.0, 2.0, 1.0}}},
                                                  {"low", {{1.0, 5.0, 2.0, 1.0}}},
                                                  {"still", {{8.0, 8.0, 1.0, 0.5}}}};
    return parts;
}

// The drawing of those parts, its page clipped to the whole page as the
// converter writes it.
QByteArray boundaryDrawing(int pages = 1)
{
    QByteArray content;
    for (const auto &[id, part] : boundaryParts())
        content += rect(part.box, id.toLatin1());
    QByteArray svg = page(content);
    svg.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"684\" height=\"648\"/>"
                             "</clipPath></defs><pageSet>");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    // Further pages of the same parts, their ids their own.
    const int from = svg.indexOf("<page "), to = svg.indexOf("</page>") + 7;
    for (int p = 1; p < pages; ++p)
        svg.insert(svg.indexOf("</pageSet>"), svg.mid(from, to - from).replace("id=\"", "id=\"p" + QByteArray::number(p)));
    return svg;
}

} // namespace

// The operator draws a construction line across the page with the
// construction tool (Alt and a drag), types a new top and right edge of the
// page boundary, and drags the right reference line further in. Printed,
// the construction line leaves no ink, and each part is cut off at the
// boundary the dialog shows (the part beyond it not printed at all); the
// drag undone, the typed boundary is printed, redone the dragged one, and
// so in the job saved, closed and opened again.
TEST_F(EditThenPrint, ThePageBoundaryTypedOrDraggedCutsThePrintAndAConstructionLineIsNotPrinted)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Boundary edits"), boundaryDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);

    clickWhereDrawn(named("constructionToolButton", tools));
    ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>() == PreviewTypes::ToolConstructionLines, 5000);
    const QPoint from = m.at({1.5, 3.0}).toPoint();
    drag(from, m.at({6.5, 3.8}).toPoint() - from, Qt::AltModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "no construction line drawn";
    // Everything the tool takes chosen by Ctrl+A, and nudged.
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.nudge(Qt::Key_Right, 20);
    clickWhereDrawn(named("selectionToolButton", tools));
    ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>() == PreviewTypes::ToolSelection, 5000);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    {
        SCOPED_TRACE("with a construction line");
        expectPrinted(m.quickPrint(), boundaryParts(), tolerance);
    }

    ASSERT_EVENTUALLY(named("boundarySection", tools)->isVisible(), 5000);
    m.type("topField", 1.5);
    m.type("rightField", 6.0);
    ASSERT_EVENTUALLY(std::abs(m.display->property("clippingRect").toRectF().right() - 6.0 * 72) < 1, 5000)
        << "the typed boundary is not taken";
    std::map<QString, Printed> typed{{"left", {{1.0, 1.5, 2.0, 0.5}}},
                                     {"right", {{5.0, 1.5, 1.0, 0.5}}},
                                     {"low", boundaryParts().at("low")}};
    {
        SCOPED_TRACE("the boundary typed");
        expectPrinted(m.quickPrint(), typed, tolerance);
    }

    // The right reference line taken on the page's middle height and
    // dragged half an inch in.
    const QPoint line = m.at({6.0, 4.0}).toPoint();
    drag(line, m.at({5.5, 4.0}).toPoint() - line);
    QRectF clip;
    ASSERT_EVENTUALLY((clip = m.display->property("clippingRect").toRectF()).right() < 5.9 * 72, 5000)
        << "the reference line did not move";
    const double right = clip.right() / 72;
    EXPECT_NEAR(right, 5.5, 2.0 / m.pixel);
    std::map<QString, Printed> dragged = typed;
    dragged["right"].box.setRight(right);
    {
        SCOPED_TRACE("the reference line dragged");
        expectPrinted(m.quickPrint(), dragged, tolerance);
    }
    m.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(std::abs(m.display->property("clippingRect").toRectF().right() - 6.0 * 72) < 1, 5000);
    {
        SCOPED_TRACE("the drag undone");
        expectPrinted(m.quickPrint(), typed, tolerance);
    }
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.display->property("clippingRect").toRectF().right() < 5.9 * 72, 5000);
    {
        SCOPED_TRACE("the drag redone");
        expectPrinted(m.quickPrint(), dragged, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), dragged, tolerance);
    }
}

namespace {

// Rectangles and pictures (16 x 8 pixels, the right half white: the ink is
// the left half) to be turned, then sized by a corner, flipped and copied,
// and pairs of rectangles to be put and turned together.
const std::map<QString, QRectF> &turnedBoxes()
{
    static const std::map<QString, QRectF> boxes{
        {"still", {8.0, 8.0, 1.0, 0.5}},
        {"turnedWidth", {1.0, 1.0, 1.0, 0.4}},
        {"turnedHeight", {4.5, 1.0, 1.0, 0.4}},
        {"flippedPicture", {1.0, 3.0, 0.8, 0.4}},
        {"turnedPicture", {4.5, 3.0, 0.8, 0.4}},
        {"putA", {1.0, 5.0, 0.5, 0.5}},
        {"putB", {2.5, 5.0, 0.5, 0.25}},
        {"turnA", {5.0, 5.0, 0.4, 0.4}},
        {"turnB", {6.2, 5.0, 0.4, 0.2}},
        {"pivoted", {7.0, 7.0, 1.0, 0.5}},
        {"sizeA", {0.5, 7.0, 0.4, 0.4}},
        {"sizeB", {1.3, 7.3, 0.4, 0.2}},
        {"widthA", {3.0, 7.0, 0.4, 0.4}},
        {"widthB", {3.8, 7.2, 0.4, 0.2}},
        {"turnedGroupA", {0.5, 8.3, 0.4, 0.2}},
        {"turnedGroupB", {1.1, 8.3, 0.4, 0.2}},
    };
    return boxes;
}

QByteArray turnedDrawing()
{
    QByteArray content, group;
    for (const auto &[id, r] : turnedBoxes())
        (id.startsWith(QLatin1String("turnedGroup")) ? group : content) +=
            id.endsWith(QLatin1String("Picture")) ? picture(r, id.toLatin1(), true) : rect(r, id.toLatin1());
    return page(content + "<g id=\"turnedGroup\">" + group + "</g>");
}

// The ink of a picture of that box: its left half.
QRectF leftHalf(const QRectF &r)
{
    return QRectF(r.topLeft(), QSizeF(r.width() / 2, r.height()));
}

} // namespace

// The operator turns parts by a typed angle and then types a width (height
// unlinked, the top left corner chosen) or a height (linked, the bottom
// right corner) of the turned part; flips a picture and duplicates it;
// turns a picture, copies it and pastes it in place; puts two parts by a
// typed position of their top left corner; turns two parts together a
// quarter round and flips them. Printed, each part and copy lies where the
// dialog shows it: the sizes along the turned part's own sides from the
// chosen corner, the copies keeping their turn and mirror; so too after
// everything is undone and redone, and in the job saved, closed and opened
// again.
TEST_F(EditThenPrint, TurnedPartsSizedByACornerAndCopiesOfTurnedOrFlippedPicturesArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Turned edits"), turnedDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, Printed> drawn;
    for (const auto &[id, r] : turnedBoxes())
        drawn[id].box = id.endsWith(QLatin1String("Picture")) ? leftHalf(r) : r;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    std::map<QString, Printed> expected = drawn;
    const auto box = [&](const char *id) { return turnedBoxes().at(QString::fromLatin1(id)); };
    const auto choose = [&](const char *id) { m.choose(drawn.at(QString::fromLatin1(id)).box.center()); };
    const auto chooseWith = [&](const char *id) {
        QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, middleOf(m, box(id)));
    };
    // The selection turned by a typed angle; the turn it got, in degrees.
    const auto turn = [&](double degrees) {
        m.type("angleField", degrees);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - degrees * M_PI / 180) < 1e-3;
            },
            5000))
            << "not turned";
        return m.info->property("selectionAngle").toDouble() * 180 / M_PI;
    };
    const int away = int(std::ceil(0.7 * m.pixel));
    const auto nudgeDown = [&] { return m.nudge(Qt::Key_Down, away); };
    const std::vector<Edit> edits{
        {"a rectangle turned, then given a typed width from its top left corner, the height unlinked",
         [&] {
             choose("turnedWidth");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             const double turned = turn(30);
             m.type("widthField", 1.5);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.5) < 0.01, 5000);
             const QRectF r = box("turnedWidth");
             expected["turnedWidth"].box =
                 turnAbout(r.center(), turned).mapRect(QRectF(r.topLeft(), QSizeF(1.5, r.height())));
         }},
        {"a rectangle turned, then given a typed height from its bottom right corner, linked",
         [&] {
             choose("turnedHeight");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 8));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
             const double turned = turn(30);
             m.type("heightField", 0.8);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().height() - 0.8) < 0.01,
                               5000);
             const QRectF r = box("turnedHeight");
             expected["turnedHeight"].box = turnAbout(r.center(), turned)
                                                .mapRect(QRectF(r.bottomRight() - QPointF(2 * r.width(), 0.8),
                                                                r.bottomRight()));
         }},
        {"a picture flipped by the tools' button, then duplicated and the copy nudged away",
         [&] {
             choose("flippedPicture");
             clickWhereDrawn(named("flipHorizontalButton", tools));
             const QRectF r = box("flippedPicture");
             expected["flippedPicture"].box = leftHalf(r).translated(r.width() / 2, 0);
             m.key(Qt::Key_D, Qt::ControlModifier);
             expected["flippedPicture copy"].box = expected["flippedPicture"].box.translated(nudgeDown());
         }},
        {"a picture turned, copied, pasted in place and the copy nudged away",
         [&] {
             choose("turnedPicture");
             const double turned = turn(30);
             const QRectF r = box("turnedPicture");
             expected["turnedPicture"].box = turnAbout(r.center(), turned).mapRect(leftHalf(r));
             m.key(Qt::Key_C, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             expected["turnedPicture copy"].box = expected["turnedPicture"].box.translated(nudgeDown());
         }},
        {"two parts put by the typed position of their top left corner",
         [&] {
             choose("putA");
             chooseWith("putB");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             m.type("xField", 1.5);
             m.type("yField", 5.6);
             ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), {1.5, 5.6}).length()
                                   < 0.01,
                               5000);
             for (const char *id : {"putA", "putB"})
                 expected[id].box = box(id).translated(0.5, 0.6);
         }},
        {"two parts turned together a quarter round by a typed angle, then flipped by the tools' button",
         [&] {
             choose("turnA");
             chooseWith("turnB");
             const QPointF middle = m.info->property("selectionRectInInches").toRectF().center();
             const double turned = turn(90);
             clickWhereDrawn(named("flipHorizontalButton", tools));
             for (const char *id : {"turnA", "turnB"})
                 expected[id].box = (turnAbout(middle, turned) * mirrorAbout(middle, true)).mapRect(box(id));
         }},
        {"two parts sized together by the handle at the bottom right corner of their frame",
         [&] {
             choose("sizeA");
             chooseWith("sizeB");
             const QRectF frame = m.info->property("selectionRectInInches").toRectF();
             ASSERT_NEAR(frame.width(), 1.2, 0.01) << "both parts are not chosen";
             const QPoint by(int(std::lround(0.3 * m.pixel)), int(std::lround(0.15 * m.pixel)));
             drag(m.at(frame.bottomRight()).toPoint() + QPoint(10, 10), by);
             const double f = std::min((frame.width() + by.x() / m.pixel) / frame.width(),
                                       (frame.height() + by.y() / m.pixel) / frame.height());
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - f * frame.width())
                                   < 0.05,
                               5000);
             const QTransform scale = QTransform()
                                          .translate(frame.left(), frame.top())
                                          .scale(f, f)
                                          .translate(-frame.left(), -frame.top());
             for (const char *id : {"sizeA", "sizeB"})
                 expected[id].box = scale.mapRect(box(id));
         }},
        {"two parts given a typed width together from the top left corner of their frame, linked",
         [&] {
             choose("widthA");
             chooseWith("widthB");
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
             m.type("widthField", 1.8);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.8) < 0.01, 5000);
             const QTransform scale = QTransform().translate(3.0, 7.0).scale(1.5, 1.5).translate(-3.0, -7.0);
             for (const char *id : {"widthA", "widthB"})
                 expected[id].box = scale.mapRect(box(id));
         }},
        {"a group turned a quarter round by a typed angle, parted, and a part of it nudged",
         [&] {
             choose("turnedGroupA");
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the group is not chosen";
             const QPointF middle = m.info->property("selectionRectInInches").toRectF().center();
             const double turned = turn(90);
             for (const char *id : {"turnedGroupA", "turnedGroupB"})
                 expected[id].box = turnAbout(middle, turned).mapRect(box(id));
             m.key(Qt::Key_U, Qt::ControlModifier);
             m.choose(expected["turnedGroupB"].box.center());
             ASSERT_FALSE(m.info->property("canUngroup").toBool()) << "still grouped";
             expected["turnedGroupB"].box.translate(m.nudge(Qt::Key_Right, away));
         }},
        {"a rectangle's pivot dragged onto its top left corner, then the rectangle turned a quarter round it by a "
         "typed angle",
         [&] {
             choose("pivoted");
             const QRectF r = box("pivoted");
             // Taken at the pivot, in the middle of the frame; let go beside
             // the corner, onto which it snaps.
             drag(m.at(r.center()).toPoint(), (m.at(r.topLeft()) - m.at(r.center())).toPoint() + QPoint(3, 2));
             ASSERT_EVENTUALLY(QLineF(m.info->property("selectionCenter").toPointF() / m.info->property("resolution").toDouble(),
                                      r.topLeft())
                                       .length()
                                   < 0.01,
                               5000)
                 << "the pivot is not on the corner";
             const double turned = turn(90);
             expected["pivoted"].box = turnAbout(r.topLeft(), turned).mapRect(r);
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance);
}

// With the operator's unit millimetres, the bottom of the page boundary
// typed as the job's only change, the job saved, closed and opened again;
// then a part put by the typed position of its top left corner and given a
// typed width (linked): printed, the part across the boundary is cut off
// there and the part lies where the dialog shows it; so too in the job
// saved, closed and opened again.
TEST_F(EditThenPrint, PositionSizeAndBoundaryTypedInMillimetresArePrintedAsShown)
{
    const OperatorUnit millimetres(2);
    ASSERT_EQ(millimetres.multiply(), 25.4);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Millimetre edits"), boundaryDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    std::map<QString, Printed> expected = boundaryParts();
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_EVENTUALLY(named("boundarySection", tools)->isVisible(), 5000);
    m.type("bottomField", 5.5);
    ASSERT_EVENTUALLY(std::abs(m.display->property("clippingRect").toRectF().bottom() - 5.5 * 72) < 1, 5000)
        << "the typed boundary is not taken";
    expected["low"].box.setBottom(5.5);
    expected.erase(QStringLiteral("still"));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    EXPECT_NEAR(m.display->property("clippingRect").toRectF().bottom(), 5.5 * 72, 1) << "opened again without it";
    {
        SCOPED_TRACE("the boundary alone saved, closed and opened again");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);

    m.choose(expected["left"].box.center());
    ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
    ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
    // The type helper gives inches in the operator's unit.
    m.type("xField", 1.5);
    m.type("yField", 2.5);
    m.type("widthField", 1.5);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.5) < 0.01, 5000);
    EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().left(), 1.5, 0.01);
    EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().top(), 2.5, 0.01);
    expected["left"].box = QRectF(1.5, 2.5, 1.5, 0.75);
    {
        SCOPED_TRACE("typed in millimetres");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
}

// On a job of two pages, each page shown by a click on its tab, the
// operator types the top of the first page's boundary and the right of the
// second's, then drags the first page's top reference line further in, and
// undoes and redoes that drag with the second page shown: printed, each page
// is cut off at its own boundary alone, the first at its typed or dragged
// top as the undo and redo leave it; so too in the job saved, closed and
// opened again.
TEST_F(EditThenPrint, EachPagesBoundaryCutsThatPageAlone)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Two page boundaries"), boundaryDrawing(2), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    ASSERT_EQ(pageTabs(m.dialog).size(), 2u) << "page tabs";
    const auto clip = [&] { return m.display->property("clippingRect").toRectF(); };
    const std::map<QString, Printed> &drawn = boundaryParts();
    std::map<QString, Printed> first = drawn, second = drawn;
    const auto printed = [&](const char *when) {
        SCOPED_TRACE(when);
        const std::vector<QByteArray> files = m.quickPrintPages(2);
        {
            SCOPED_TRACE("the first page");
            expectPrinted(files[0], first, tolerance);
        }
        {
            SCOPED_TRACE("the second page");
            expectPrinted(files[1], second, tolerance);
        }
    };
    const auto cutAtTop = [&](double top) {
        first["left"].box.setTop(top);
        first["right"].box.setTop(top);
    };

    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_EVENTUALLY(named("boundarySection", tools)->isVisible(), 5000);
    m.type("topField", 1.5);
    ASSERT_EVENTUALLY(std::abs(clip().top() - 1.5 * 72) < 1, 5000) << "the first page's boundary is not taken";
    cutAtTop(1.5);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    ASSERT_EVENTUALLY(std::abs(clip().top()) < 1, 5000) << "the second page shows the first page's boundary";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.type("rightField", 6.0);
    ASSERT_EVENTUALLY(std::abs(clip().right() - 6.0 * 72) < 1, 5000) << "the second page's boundary is not taken";
    second["right"].box.setRight(6.0);
    second.erase(QStringLiteral("still"));
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    printed("typed");

    // The first page's top line taken between its parts and dragged down.
    const QPoint line = m.at({4.0, 1.5}).toPoint();
    drag(line, m.at({4.0, 1.8}).toPoint() - line);
    ASSERT_EVENTUALLY(clip().top() > 1.6 * 72, 5000) << "the reference line did not move";
    const double dragged = clip().top() / 72;
    EXPECT_NEAR(dragged, 1.8, 2.0 / m.pixel);
    cutAtTop(dragged);
    printed("the first page's top dragged");
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    m.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m.display->property("currentPage").toInt(), 1);
    EXPECT_NEAR(clip().top(), 0, 1) << "the second page shows the first page's boundary";
    cutAtTop(1.5);
    printed("the drag undone with the second page shown");
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    cutAtTop(dragged);
    printed("the drag redone with the second page shown");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printed("saved, closed and opened again");
}

