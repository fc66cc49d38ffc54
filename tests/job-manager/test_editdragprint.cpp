// Drags and selections of the job edit dialog that the other print tests
// leave aside, made with the mouse and the keys as the operator makes them
// (a drag held to one axis by Ctrl, a drag snapped onto a construction line
// and one with the "Snapping" box cleared, a turn by whole steps, parts
// taken by a band or with Shift, the view panned over a part), the ways of
// undoing and redoing other than the keys the other tests press, and the
// preview showing one kind of process alone; printed
// with the dialog's Quick Print through the dashboard's print queue to a raw
// listener of the test on 127.0.0.1, the print file decoded and held against
// where the dialog shows each part.
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/previewtypes.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/defaultlocale.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// The parts of the drawing (9.5 x 9 inches), each in a place of its own with
// room beside it for what the edits make of it.
const std::map<QString, Printed> &dragParts()
{
    static const std::map<QString, Printed> parts{
        {"still", {{8.0, 8.0, 1.0, 0.5}}},
        {"axis", {{0.5, 0.5, 1.0, 0.5}}},
        {"snapped", {{1.0, 2.0, 1.0, 0.5}}},
        {"unsnapped", {{1.0, 3.5, 1.0, 0.5}}},
        {"bandA", {{1.0, 5.0, 0.5, 0.5}}},
        {"bandB", {{2.0, 5.2, 0.5, 0.3}}},
        {"touchA", {{4.0, 6.5, 0.5, 0.5}}},
        {"touchB", {{5.0, 6.5, 0.5, 0.5}}},
        {"panned", {{6.0, 1.0, 1.0, 0.5}}},
        {"stepped", {{5.8, 3.2, 1.5, 0.2}}},
        {"shiftA", {{6.0, 5.0, 0.5, 0.3}}},
        {"shiftB", {{7.2, 5.0, 0.5, 0.3}}},
    };
    return parts;
}

QByteArray dragDrawing()
{
    QByteArray content;
    for (const auto &[id, part] : dragParts())
        content += rect(part.box, id.toLatin1());
    return page(content);
}

} // namespace

// The operator drags a part with Ctrl held along a slant; draws a
// construction line with the construction tool and drags a part to stop
// five pixels short of it, then clears the "Snapping" box and drags another
// part the same way; turns a part by the rotation band with Ctrl held; takes
// two parts by a band drawn around them and flips them by the tools' button,
// and two by a band drawn across them with Alt held and nudges them; drags a
// part taken with Shift beside one chosen before; drags over a part in Pan
// mode and with Space held, then nudges it. Printed, each part lies where
// the dialog shows it: the Ctrl drag along its wider way only, the first
// part's edge on the line, the second five pixels short of it, the turned
// part by whole steps of 15 degrees, the banded parts flipped and nudged,
// both parts of the Shift drag moved, the panned-over part nudged alone; so
// too after everything is undone and redone, and in the job saved, closed
// and opened again.
TEST_F(EditThenPrint, DragsSnapsBandsAndPansArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Drags"), dragDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = dragParts();
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    std::map<QString, Printed> expected = drawn;
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const auto pointOf = [&](const QPointF &inches) { return m.at(inches).toPoint(); };
    // Where a window point is on the table, in inches.
    const auto inches = [&](const QPoint &p) { return QPointF(p - m.at({0, 0})) / m.pixel; };
    // A band drawn from `from` to `to` (inches) on empty space; what it took
    // spans `left` to `right`.
    const auto band = [&](const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers, double left,
                          double right) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        drag(pointOf(from), pointOf(to) - pointOf(from), modifiers);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "the band took nothing";
        const QRectF frame = m.info->property("selectionRectInInches").toRectF();
        ASSERT_NEAR(frame.left(), left, 0.01);
        ASSERT_NEAR(frame.right(), right, 0.01);
    };
    // The construction line, once drawn: its x on the table.
    double lineX = 0;
    // A part dragged by its middle to stop five pixels short of the line.
    const auto dragShortOfTheLine = [&](const char *id) {
        const QRectF r = box(id);
        const int by = int(std::lround((lineX - r.right()) * m.pixel)) - 5;
        drag(pointOf(r.center()), QPoint(by, 0));
        return double(by) / m.pixel;
    };
    const std::vector<Edit> edits{
        {"a part dragged along a slant with Ctrl held (along its wider way only)",
         [&] {
             const QPoint by = QPoint(int(std::lround(1.2 * m.pixel)), int(std::lround(0.4 * m.pixel)));
             drag(pointOf(box("axis").center()), by, Qt::ControlModifier);
             expected["axis"].box.translate(by.x() / m.pixel, 0);
         }},
        {"a construction line drawn, and a part dragged to stop five pixels short of it (snapped onto it)",
         [&] {
             clickWhereDrawn(named("constructionToolButton", tools));
             ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>()
                                   == PreviewTypes::ToolConstructionLines,
                               5000);
             const int steps = UndoRedoManager::inst().index();
             const QPoint from = pointOf({4.0, 1.5});
             drag(from, pointOf({4.0, 4.7}) - from, Qt::AltModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().index() > steps, 5000) << "no construction line drawn";
             lineX = inches(from).x();
             clickWhereDrawn(named("selectionToolButton", tools));
             ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>() == PreviewTypes::ToolSelection,
                               5000);
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             dragShortOfTheLine("snapped");
             expected["snapped"].box.moveRight(lineX);
         }},
        {"the Snapping box cleared, and a part dragged to stop five pixels short of the line (left there)",
         [&] {
             QQuickItem *snapping = named("snappingBox", m.dialog);
             ASSERT_TRUE(snapping);
             click(snapping);
             ASSERT_FALSE(snapping->property("checked").toBool());
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             expected["unsnapped"].box.translate(dragShortOfTheLine("unsnapped"), 0);
             click(snapping);
             ASSERT_TRUE(snapping->property("checked").toBool());
         }},
        {"a part turned by the rotation band with Ctrl held, let go at 50 degrees (turned by whole 15 degree steps: "
         "45)",
         [&] {
             m.choose(box("stepped").center());
             const QPointF pivot = m.at(box("stepped").center());
             const QPointF arm = QPointF(m.at({box("stepped").right(), box("stepped").center().y()})) + QPointF(20, 0)
                                 - pivot;
             const auto along = [&](double degrees) {
                 const double a = degrees * M_PI / 180;
                 return (pivot + QPointF(arm.x() * std::cos(a) - arm.y() * std::sin(a),
                                         arm.x() * std::sin(a) + arm.y() * std::cos(a)))
                     .toPoint();
             };
             QTest::mousePress(view(), Qt::LeftButton, Qt::ControlModifier, along(0));
             for (int step = 1; step <= 20; ++step) {
                 const QPoint at = along(50.0 * step / 20);
                 QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                  Qt::ControlModifier);
                 QCoreApplication::sendEvent(view(), &move);
             }
             QTest::mouseRelease(view(), Qt::LeftButton, Qt::ControlModifier, along(50));
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 4) < 1e-3, 5000)
                 << "turned by " << m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             expected["stepped"].box = turnAbout(box("stepped").center(), 45).mapRect(box("stepped"));
         }},
        {"two parts taken by a band drawn around them, flipped horizontally by the tools' button",
         [&] {
             ASSERT_NO_FATAL_FAILURE(band({0.8, 4.8}, {2.7, 5.7}, Qt::NoModifier, 1.0, 2.5));
             clickWhereDrawn(named("flipHorizontalButton", tools));
             // About their common middle (1.75).
             expected["bandA"].box.moveLeft(2.0);
             expected["bandB"].box.moveLeft(1.0);
         }},
        {"two parts taken by a band drawn across them with Alt held, nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(band({4.25, 6.3}, {5.25, 6.7}, Qt::AltModifier, 4.0, 5.5));
             const QPointF by = m.nudge(Qt::Key_Down, 20);
             expected["touchA"].box.translate(by);
             expected["touchB"].box.translate(by);
         }},
        {"a part chosen, another taken with Shift held and dragged (both moved)",
         [&] {
             m.choose(box("shiftA").center());
             const QPoint by = QPoint(int(std::lround(0.3 * m.pixel)), int(std::lround(0.4 * m.pixel)));
             drag(pointOf(box("shiftB").center()), by, Qt::ShiftModifier);
             const QPointF moved = QPointF(by) / m.pixel;
             expected["shiftA"].box.translate(moved);
             expected["shiftB"].box.translate(moved);
         }},
        {"a drag over a part in Pan mode and one with Space held (the view panned), then the part nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by = QPoint(int(std::lround(0.8 * m.pixel)), int(std::lround(0.4 * m.pixel)));
             clickWhereDrawn(named("panButton", tools));
             ASSERT_EVENTUALLY(named("panButton", tools)->property("checked").toBool(), 5000);
             const QPointF before = m.at(box("panned").center());
             drag(pointOf(box("panned").center()), by);
             ASSERT_EVENTUALLY(QLineF(m.at(box("panned").center()), before).length() > 5, 5000) << "the view did not pan";
             clickWhereDrawn(named("editButton", tools));
             ASSERT_EVENTUALLY(named("editButton", tools)->property("checked").toBool(), 5000);
             m.display->forceActiveFocus();
             QTest::keyPress(view(), Qt::Key_Space);
             drag(pointOf(box("panned").center()), -by);
             QTest::keyRelease(view(), Qt::Key_Space);
             ASSERT_EVENTUALLY(QLineF(m.at(box("panned").center()), before).length() < 5, 5000)
                 << "the view did not pan back";
             ASSERT_FALSE(m.info->property("hasSelectedItems").toBool()) << "a pan chose a part";
             m.choose(box("panned").center());
             expected["panned"].box.translate(m.nudge(Qt::Key_Right, 10));
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance);
}

// The operator nudges a part, then undoes and redoes it, each time another
// way: by the tools' Undo and Redo buttons, by the display's menu entries
// "Undo ..." and "Redo ...", and by Ctrl+Z and Ctrl+Y. Printed, the undone
// part lies where it was drawn and the redone one where the nudge put it; so
// too in the job saved, closed and opened again.
TEST_F(EditThenPrint, AnEditUndoneAndRedoneByTheButtonsTheMenuOrCtrlYIsPrintedSo)
{
    const std::map<QString, Printed> drawn{{"still", {{8.0, 8.0, 1.0, 0.5}}}, {"moved", {{1.0, 1.0, 1.0, 0.5}}}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Undone and redone"),
                                   page(rect(drawn.at("still").box, "still") + rect(drawn.at("moved").box, "moved")),
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const QPoint empty = m.at({5.0, 5.0}).toPoint();
    const auto fromTheMenu = [&](const QString &word, const QString &text) {
        ASSERT_TRUE(chooseInTheContextMenu(empty, QString(), word + QLatin1Char(' ') + text))
            << word.toStdString() << " is not offered";
    };
    const struct {
        const char *name;
        std::function<void()> undo, redo;
    } ways[] = {
        {"the tools' buttons", [&] { clickWhereDrawn(named("undoButton", tools)); }, [&] { clickWhereDrawn(named("redoButton", tools)); }},
        {"the display's menu", [&] { fromTheMenu(QStringLiteral("Undo"), UndoRedoManager::inst().undoText()); },
         [&] { fromTheMenu(QStringLiteral("Redo"), UndoRedoManager::inst().redoText()); }},
        {"Ctrl+Z and Ctrl+Y", [&] { m.key(Qt::Key_Z, Qt::ControlModifier); },
         [&] { m.key(Qt::Key_Y, Qt::ControlModifier); }},
    };
    std::map<QString, Printed> expected = drawn;
    m.choose(drawn.at("moved").box.center());
    expected["moved"].box.translate(m.nudge(Qt::Key_Down, 30));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(UndoRedoManager::inst().allowUndo());
        way.undo();
        ASSERT_EVENTUALLY(!UndoRedoManager::inst().allowUndo(), 5000) << "nothing undone";
        {
            SCOPED_TRACE("undone");
            expectPrinted(m.quickPrint(), drawn, tolerance);
        }
        way.redo();
        ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "nothing redone";
        {
            SCOPED_TRACE("redone");
            expectPrinted(m.quickPrint(), expected, tolerance);
        }
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPrinted(m.quickPrint(), expected, tolerance);
}

// The operator shows the cut alone by the preview's "Vector" view, nudges
// the cut part, and prints; shows the engraving alone by "Engrave" and
// prints again: each time the machine gets the engraved part as drawn and
// the cut part nudged, whatever the view hides; so too in the job saved,
// closed and opened again.
TEST_F(EditThenPrint, AViewOfOneKindOfProcessLeavesThePrintWhole)
{
    const std::map<QString, Printed> drawn{{"still", {{8.0, 8.0, 1.0, 0.5}}},
                                           {"engraved", {{1.0, 1.0, 1.0, 0.5}}},
                                           {"cut", {{4.0, 1.0, 1.0, 0.5}, false, true}}};
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects><processPage "
        "page=\"0\"><object id=\"still\"/><object id=\"engraved\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
        "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("One view"),
                                   page(rect(drawn.at("still").box, "still") + rect(drawn.at("engraved").box, "engraved")
                                        + rect(drawn.at("cut").box, "cut",
                                               "fill=\"none\" stroke=\"#000000\" stroke-width=\"0.1\"")),
                                   processes));
    const double tolerance = 1.5 / m.pixel + 0.03;
    auto *model = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    // The view's radio button of that text clicked.
    const auto view = [&](const char *text, PreviewTypes::Preview_Types shown) {
        QQuickItem *button = firstItem(m.dialog, [&](QQuickItem *i) {
            return i->inherits("QQuickRadioButton") && i->property("text").toString() == QLatin1String(text);
        });
        ASSERT_TRUE(button) << text;
        click(button);
        ASSERT_EVENTUALLY(model->previewType() == shown, 5000) << text;
    };
    ASSERT_NO_FATAL_FAILURE(view("Vector", PreviewTypes::ViewVectorOnly));
    // Shown as its cut, the part is taken by its outline.
    const QRectF cut = drawn.at("cut").box;
    m.choose({cut.right(), cut.center().y()});
    std::map<QString, Printed> expected = drawn;
    expected["cut"].box.translate(m.nudge(Qt::Key_Right, 20));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    {
        SCOPED_TRACE("the cut shown alone");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(view("Engrave", PreviewTypes::ViewEngraveOnly));
    {
        SCOPED_TRACE("the engraving shown alone");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
}

// On a system whose locale writes a decimal comma (German), the operator
// opens a job whose page is 9.5 inches wide: the dialog comes up (its
// settings are read as they are stored, with a point); a part dragged is
// printed where the dialog shows it, and so too in the job saved, closed and
// opened again, whose stored width is still written with a point.
TEST_F(EditThenPrint, UnderADecimalCommaLocaleAJobOpensAndItsEditsArePrinted)
{
    EditAndPrint m;
    const DefaultLocale german(DefaultLocale::german());
    const std::map<QString, Printed> drawn{{"still", {{8.0, 8.0, 1.0, 0.5}}}, {"moved", {{1.0, 1.0, 1.0, 0.5}}}};
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::openAsJobOfThisVersion(
        m, QStringLiteral("Decimal comma"),
        page(rect(drawn.at("still").box, "still") + rect(drawn.at("moved").box, "moved")), QStringLiteral("<list/>"),
        {{QStringLiteral("width"), QStringLiteral("9.5")}, {QStringLiteral("height"), QStringLiteral("9")}}));
    auto *area = qobject_cast<QQuickItem *>(frame()->findChild<QObject *>(QStringLiteral("primaryArea")));
    ASSERT_TRUE(area && area->isVisible()) << "the dialog was not shown";
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, Printed> expected = drawn;
    const QPoint by(int(std::lround(1.25 * m.pixel)), int(std::lround(0.5 * m.pixel)));
    drag(m.at(drawn.at("moved").box.center()).toPoint(), by);
    expected["moved"].box.translate(QPointF(by) / m.pixel);
    {
        SCOPED_TRACE("dragged");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    QSqlQuery stored(DBMain::inst().database());
    ASSERT_TRUE(stored.exec(QStringLiteral("SELECT s.GlobalSettings FROM Settings s JOIN Jobs j ON j.SettingsID = s.ID "
                                           "WHERE j.Name = 'Decimal comma'")));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(Table::xmlStringToStringMap(stored.value(0).toString()).value(QStringLiteral("width")).toStdString(),
              "9.5");
}
