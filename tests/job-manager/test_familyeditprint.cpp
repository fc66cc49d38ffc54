// Edits made in the job edit dialog on each kind of machine the suite
// drives (the gantries that take their prints by LPD, the K5, the galvo,
// the machines of the RPC link), and printed with the dialog's Quick Print
// through the dashboard's print queue to a listener of the test on
// 127.0.0.1: what the machine got is decoded and held against where the
// dialog shows each part, in the machine's own coordinates.
#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/job-manager/pagedjobtestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"

#include <QTest>
#include <QTransform>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A kind of machine: the model the scene's machine is made, its source,
// whether it takes its prints by LPD, and where the page's top left corner
// is in the coordinates of its print file (the galvos count from the
// middle of their field).
struct Family {
    const char *name;
    Machine::MachineType type;
    LaserPairList lasers;
    bool lpd;
    QPointF origin;
    // The K5 burns a filled part with lines of its pen, not raster rows.
    bool fillsByLines = false;
};

void PrintTo(const Family &f, std::ostream *out)
{
    *out << f.name;
}

// The parts of a page 4 inches square (the galvo's field), each with room
// beside it for what the edits make of it: rectangles to be dragged,
// turned, duplicated and deleted, a group of a rectangle and a picture
// whose right half is white to be flipped, a picture to be made wider, and
// a red outline the second process cuts.
const std::map<QString, Printed> &familyParts()
{
    static const std::map<QString, Printed> parts{
        {"dragged", {{0.3, 0.3, 0.6, 0.3}}},
        {"turned", {{2.3, 0.6, 1.0, 0.3}}},
        {"flippedRect", {{0.3, 1.3, 0.3, 0.3}}},
        // The black half of the picture 0.6 wide from 0.9.
        {"flippedPicture", {{0.9, 1.3, 0.3, 0.3}}},
        {"duplicated", {{2.3, 1.6, 0.5, 0.25}}},
        {"deleted", {{0.3, 2.3, 0.5, 0.25}}},
        {"widened", {{2.3, 2.3, 0.6, 0.3}}},
        {"handled", {{3.5, 0.15, 0.3, 0.15}}},
        {"cut", {{1.3, 3.2, 0.8, 0.4}, false, true}},
        // Engraved by the one process and cut by the other.
        {"both", {{0.3, 3.2, 0.5, 0.3}, true, true}},
    };
    return parts;
}

QByteArray familyDrawing()
{
    const auto box = [](const char *id) { return familyParts().at(QString::fromLatin1(id)).box; };
    QByteArray content;
    for (const char *id : {"dragged", "turned", "duplicated", "deleted"})
        content += rect(box(id), id);
    const QRectF half = box("flippedPicture");
    content += "<g id=\"flipped\">" + rect(box("flippedRect"), "flippedRect")
               + picture({half.topLeft(), QSizeF(2 * half.width(), half.height())}, "flippedPicture", true) + "</g>";
    content += picture(box("widened"), "widened", false);
    content += picture(box("handled"), "handled", false);
    content += rect(box("cut"), "cut", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"");
    content += rect(box("both"), "both", "fill=\"#000000\" stroke=\"#000000\" stroke-width=\"0.1\"");
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"4in\" "
           "height=\"4in\" viewBox=\"0 0 288 288\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + content + "</page></pageSet></svg>";
}

// An engraving of every filled part, a cut of the outline and of the part
// of both.
QString familyProcesses()
{
    QString objects;
    for (const auto &part : familyParts())
        if (part.first != QLatin1String("cut"))
            objects += QStringLiteral("<object id=\"%1\"/>").arg(part.first);
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                          "<objects><processPage page=\"0\">%1</processPage></objects></process>"
                          "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
                          "<processPage page=\"0\"><object id=\"cut\"/><object id=\"both\"/></processPage></objects></process>"
                          "</list>")
        .arg(objects);
}

// The scene's machine made one of the family for the life of this object,
// its prints taken by an LPD queue of the test or the raw listener.
struct FamilyBench : MachineBench
{
    FamilyBench(EditAndPrint &m, const Family &f) : MachineBench(m, f.type, f.lasers, f.lpd) {}
};

class FamilyEditThenPrint : public EditThenPrint, public ::testing::WithParamInterface<Family>
{
};

// Each box moved to where the machine's print file has it.
std::map<QString, Printed> onTheMachine(const std::map<QString, Printed> &parts, const QPointF &origin,
                                       bool fillsByLines)
{
    std::map<QString, Printed> moved = parts;
    for (auto &entry : moved) {
        entry.second.box.translate(-origin);
        if (fillsByLines && entry.second.engraved)
            entry.second.engraved = false, entry.second.cut = true;
    }
    return moved;
}

} // namespace

// On each kind of machine the operator duplicates a part of both processes
// from the context menu and nudges the copy; groups that part with the cut
// outline, nudges the group and parts it; drags a part with the mouse,
// turns one by a typed angle, flips a group of a rectangle and a picture by
// the tools' button, duplicates a part (Ctrl+D) and nudges the copy,
// deletes a part (Delete), drags a picture and makes it larger by a corner
// handle, types a wider width for a picture, nudges the cut outline, and
// moves everything by Ctrl+A and the keys. Printed with Quick Print, the
// machine gets each part where the dialog shows it, engraved or cut as its
// process says (a copy as its original), the deleted part nowhere; so too
// after everything is undone and redone, and in the job saved, closed and
// opened again.
TEST_P(FamilyEditThenPrint, EditsArePrintedAsShownOnEveryKindOfMachine)
{
    const Family &f = GetParam();
    EditAndPrint m;
    FamilyBench bench(m, f);
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Family edits, %1").arg(QLatin1String(f.name)), familyDrawing(), familyProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = familyParts();
    std::map<QString, Printed> expected = drawn;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const auto box = [&](const char *id) { return drawn.at(QString::fromLatin1(id)).box; };
    const int away = int(std::ceil(0.5 * m.pixel));
    const std::vector<Edit> edits{
        {"the part of both processes duplicated from the context menu and the copy nudged up",
         [&] {
             // Shown as its cut, the part is taken by its outline.
             const QPointF edge(box("both").left(), box("both").center().y());
             m.choose(edge);
             ASSERT_TRUE(chooseInTheContextMenu(m.at(edge).toPoint(), QString(),
                                                QStringLiteral("Duplicate")));
             expected["both copy"] = {box("both").translated(m.nudge(Qt::Key_Up, away)), true, true};
         }},
        {"the part of both processes and the outline grouped, the group nudged, and parted",
         [&] {
             m.choose({box("both").left(), box("both").center().y()});
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier,
                               m.at({expected["cut"].box.left(), expected["cut"].box.center().y()}).toPoint());
             clickWhereDrawn(named("groupButton", tools));
             ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
             const QPointF by = m.nudge(Qt::Key_Right, 6);
             expected["both"].box.translate(by);
             expected["cut"].box.translate(by);
             clickWhereDrawn(named("ungroupButton", tools));
             ASSERT_EVENTUALLY(!m.info->property("canUngroup").toBool(), 5000);
         }},
        {"a part dragged with the mouse",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QPoint by(int(std::lround(0.8 * m.pixel)), int(std::lround(0.2 * m.pixel)));
             drag(m.at(box("dragged").center()).toPoint(), by);
             ASSERT_EVENTUALLY(
                 std::abs(m.info->property("selectionRectInInches").toRectF().left() - box("dragged").left()) > 0.1,
                 5000)
                 << "the drag moved nothing";
             expected["dragged"].box = box("dragged").translated(QPointF(by) / m.pixel);
         }},
        {"a part turned by a typed angle",
         [&] {
             m.choose(box("turned").center());
             m.type("angleField", 90);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3,
                               5000);
             expected["turned"].box = turnAbout(box("turned").center(), 90).mapRect(box("turned"));
         }},
        {"a group of a rectangle and a picture flipped by the tools' button",
         [&] {
             m.choose(box("flippedRect").center());
             clickWhereDrawn(named("flipHorizontalButton", tools));
             // The group spans 0.3 to 1.5: the rectangle goes to its right
             // end, the picture's black half to the left of the middle.
             ASSERT_EVENTUALLY(
                 std::abs(m.info->property("selectionRectInInches").toRectF().left() - 0.3) < 0.01, 5000);
             expected["flippedRect"].box = QRectF(1.2, 1.3, 0.3, 0.3);
             expected["flippedPicture"].box = QRectF(0.6, 1.3, 0.3, 0.3);
         }},
        {"a part duplicated by Ctrl+D and the copy nudged away",
         [&] {
             m.choose(box("duplicated").center());
             m.key(Qt::Key_D, Qt::ControlModifier);
             expected["duplicated copy"].box = box("duplicated").translated(m.nudge(Qt::Key_Right, 2 * away));
         }},
        {"a part deleted by Delete",
         [&] {
             m.choose(box("deleted").center());
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
             expected.erase(QStringLiteral("deleted"));
         }},
        {"a picture dragged with the mouse, then made larger by the handle at its bottom right corner",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             const QRectF r = box("handled");
             const QPoint down(0, int(std::lround(0.3 * m.pixel)));
             drag(m.at(r.center()).toPoint(), down);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - r.top()) > 0.1, 5000)
                 << "the drag moved nothing";
             const QRectF moved = r.translated(QPointF(down) / m.pixel);
             const QPoint by(int(std::lround(0.1 * m.pixel)), int(std::lround(0.05 * m.pixel)));
             drag(m.at(moved.bottomRight()).toPoint() + QPoint(10, 10), by);
             const double f = std::min((r.width() + by.x() / m.pixel) / r.width(),
                                       (r.height() + by.y() / m.pixel) / r.height());
             ASSERT_EVENTUALLY(
                 std::abs(m.info->property("selectionRectInInches").toRectF().width() - f * r.width()) < 0.05, 5000)
                 << "the handle sized nothing";
             expected["handled"].box = QRectF(moved.topLeft(), r.size() * f);
         }},
        {"a picture given a typed width, the height linked, from its top left corner",
         [&] {
             m.choose(box("widened").center());
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             if (!tools->property("linked").toBool())
                 clickWhereDrawn(named("linkButton", tools));
             m.type("widthField", 1.2);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.2) < 0.01, 5000);
             expected["widened"].box = QRectF(box("widened").topLeft(), QSizeF(1.2, 0.6));
         }},
        {"the cut outline nudged",
         [&] {
             const QRectF r = expected["cut"].box;
             m.choose({r.left(), r.center().y()});
             expected["cut"].box = r.translated(m.nudge(Qt::Key_Left, away / 2));
         }},
        {"everything chosen by Ctrl+A and nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_A, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
             const QPointF by = m.nudge(Qt::Key_Down, 8);
             for (auto &entry : expected)
                 entry.second.box.translate(by);
         }},
    };
    // The edits are made on the drawing's boxes; the print is held against
    // them moved into the machine's coordinates.
    const std::map<QString, Printed> drawnThere = onTheMachine(drawn, f.origin, f.fillsByLines);
    {
        SCOPED_TRACE("as drawn");
        expectPrinted(m.quickPrint(), drawnThere, tolerance);
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        if (HasFatalFailure())
            return;
    }
    const std::map<QString, Printed> expectedThere = onTheMachine(expected, f.origin, f.fillsByLines);
    {
        SCOPED_TRACE("after the edits");
        expectPrinted(m.quickPrint(), expectedThere, tolerance);
    }
    m.undoAll();
    {
        SCOPED_TRACE("after undoing everything");
        expectPrinted(m.quickPrint(), drawnThere, tolerance);
    }
    m.redoAll();
    {
        SCOPED_TRACE("after redoing everything");
        expectPrinted(m.quickPrint(), expectedThere, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expectedThere, tolerance);
    }
}

namespace {

// An engraved part and a cut outline side by side, to be copied together.
const std::map<QString, Printed> &pairParts()
{
    static const std::map<QString, Printed> parts{{"engraved", {{0.3, 0.3, 0.5, 0.3}}},
                                                  {"cut", {{1.3, 0.3, 0.5, 0.3}, false, true}}};
    return parts;
}

QByteArray pairDrawing()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\"><pageSet>"
           "<page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect(pairParts().at("engraved").box, "engraved")
           + rect(pairParts().at("cut").box, "cut", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"")
           + "</page></pageSet></svg>";
}

QString pairProcesses()
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                          "<objects><processPage page=\"0\"><object id=\"engraved\"/></processPage></objects></process>"
                          "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
                          "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
}

// Ctrl+P pressed on the display, as the operator prints from the keys; the
// print file the machine got for it.
QByteArray printByCtrlP(EditAndPrint &m)
{
    const size_t before = m.received().size();
    const int asked = m.printed->count();
    m.key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.printed->count() > asked; }, 20000)) << "nothing printed";
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() > before; }, 60000))
        << "the machine got no print file";
    return got.size() > before ? QByteArray::fromStdString(got[before]) : QByteArray();
}

} // namespace

// On each kind of machine the operator takes an engraved part and a cut
// outline together, copies them (Ctrl+C) and pastes them twice (Ctrl+V),
// moving each paste's copies down by the keys to a place of their own.
// Printed (by Quick Print, and by Ctrl+P), each copy is engraved
// or cut as its original, where the dialog shows it, and nothing twice; so
// too after everything is undone and redone, and in the job saved, closed
// and opened again.
TEST_P(FamilyEditThenPrint, SeveralPartsPastedTwicePrintEachCopyOnce)
{
    const Family &f = GetParam();
    EditAndPrint m;
    FamilyBench bench(m, f);
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Family pastes, %1").arg(QLatin1String(f.name)), pairDrawing(), pairProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> &drawn = pairParts();
    std::map<QString, Printed> expected = drawn;
    const auto pasteBoth = [&](const QString &suffix, double down) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
        const QRectF shown = m.info->property("selectionRectInInches").toRectF();
        ASSERT_NEAR(shown.width(), 1.5, 0.01) << "not both parts were pasted";
        const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(down * m.pixel)));
        expected["engraved " + suffix] = {QRectF(shown.topLeft() + by, QSizeF(0.5, 0.3))};
        expected["cut " + suffix] = {QRectF(shown.topLeft() + by + QPointF(1.0, 0), QSizeF(0.5, 0.3)), false, true};
    };
    const std::vector<Edit> edits{
        {"both parts taken and copied",
         [&] {
             m.choose(drawn.at("engraved").box.center());
             const QRectF cut = drawn.at("cut").box;
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at({cut.left(), cut.center().y()}).toPoint());
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().width() - 1.5) < 0.01, 5000)
                 << "both parts are not chosen";
             m.key(Qt::Key_C, Qt::ControlModifier);
         }},
        {"pasted, and the copies nudged down", [&] { pasteBoth(QStringLiteral("first"), 0.8); }},
        {"pasted again, and the copies nudged further down", [&] { pasteBoth(QStringLiteral("second"), 1.6); }},
    };
    const std::map<QString, Printed> drawnThere = onTheMachine(drawn, f.origin, f.fillsByLines);
    {
        SCOPED_TRACE("as drawn");
        expectPrinted(m.quickPrint(), drawnThere, tolerance);
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        if (HasFatalFailure())
            return;
    }
    const std::map<QString, Printed> expectedThere = onTheMachine(expected, f.origin, f.fillsByLines);
    {
        SCOPED_TRACE("after the pastes, by Quick Print");
        expectPrinted(m.quickPrint(), expectedThere, tolerance);
    }
    {
        SCOPED_TRACE("after the pastes, by Ctrl+P");
        expectPrinted(printByCtrlP(m), expectedThere, tolerance);
    }
    m.undoAll();
    {
        SCOPED_TRACE("after undoing everything");
        expectPrinted(m.quickPrint(), drawnThere, tolerance);
    }
    m.redoAll();
    {
        SCOPED_TRACE("after redoing everything");
        expectPrinted(m.quickPrint(), expectedThere, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    // The stored row, as the sqlite3 tool reads it: the drawing holds the
    // parts and their four copies, each process its part and two copies.
    const QString job = QStringLiteral("(SELECT %2 FROM Jobs WHERE Name = '%1')").arg(m.name);
    const QString drawing = stored(QStringLiteral("SELECT JobData FROM JobData WHERE ID = %1").arg(job.arg("JobDataID")));
    EXPECT_EQ(drawing.count(QStringLiteral("<rect")), 6) << drawing.toStdString();
    const QString processes =
        stored(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(job.arg("SettingsID")));
    const QStringList byProcess = processes.split(QStringLiteral("<process "), Qt::SkipEmptyParts);
    ASSERT_EQ(byProcess.size(), 3) << processes.toStdString();
    for (int p = 1; p < 3; ++p)
        EXPECT_EQ(byProcess[p].count(QStringLiteral("<object ")), 3) << byProcess[p].toStdString();
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expectedThere, tolerance);
    }
}

// On each kind of machine with a table larger than the pages (a job of two
// pages), the operator cuts the first page's black part away (Ctrl+X),
// pastes it in place onto the second page and nudges it, and moves the
// second page's red part by the keys. Printed, each page reaches the
// machine as a print file of its own, in order, with its own parts alone:
// the cut part on the second page only, where the dialog shows it; so too
// after everything is undone and redone, and in the job saved, closed and
// opened again.
TEST_P(FamilyEditThenPrint, APartMovedOntoAnotherPagePrintsOnThatPageAlone)
{
    const Family &f = GetParam();
    if (!f.origin.isNull())
        GTEST_SKIP() << "the pages are larger than the galvo's field";
    using namespace PagedJobTest;
    EditAndPrint m;
    FamilyBench bench(m, f);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Family pages, %1").arg(QLatin1String(f.name)), pagesDrawing(2),
                                   pagesProcesses(2, 40)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::array<std::map<QString, Printed>, 2> drawn = pagesAsDrawn<2>(40);
    std::array<std::map<QString, Printed>, 2> expected = drawn;
    const auto printPages = [&](const std::array<std::map<QString, Printed>, 2> &pages) {
        const size_t before = m.received().size();
        std::vector<QByteArray> files{m.quickPrint()};
        std::vector<std::string> got;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() > before + 1; }, 60000))
            << "the machine got no second page";
        files.push_back(got.size() > before + 1 ? QByteArray::fromStdString(got[before + 1]) : QByteArray());
        for (size_t p = 0; p < 2; ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            expectPrinted(files[p], onTheMachine(pages[p], f.origin, f.fillsByLines), tolerance);
        }
    };
    {
        SCOPED_TRACE("as drawn");
        printPages(drawn);
    }
    ASSERT_FALSE(HasFailure()) << "the job is not printed as drawn";
    const int away = int(std::lround(0.6 * m.pixel));
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    ASSERT_NO_FATAL_FAILURE(m.choose(blackBox(0).center()));
    m.key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
    expected[0].erase(QStringLiteral("black"));
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    expected[1]["moved black"] = {blackBox(0).translated(m.nudge(Qt::Key_Down, away)), true, false, 40};
    ASSERT_NO_FATAL_FAILURE(m.choose(redBox(1).center()));
    expected[1]["red"].box.translate(m.nudge(Qt::Key_Right, away));
    {
        SCOPED_TRACE("after the edits");
        printPages(expected);
    }
    m.undoAll();
    {
        SCOPED_TRACE("after undoing everything");
        printPages(drawn);
    }
    m.redoAll();
    {
        SCOPED_TRACE("after redoing everything");
        printPages(expected);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        printPages(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyEditThenPrint,
    ::testing::Values(Family{"SorvekTarvo24", Machine::SORVEK_TARVO_24, {{"CO2", "40"}}, false, {}},
                      Family{"Sorvek32", Machine::SORVEK_32, {{"CO2", "40"}}, true, {}},
                      Family{"K5", Machine::GALVO_24, {{"Fiber", "30"}}, false, {}, true},
                      Family{"GalvoK700", Machine::SORVEK_GALVO_K700, {{"Fiber", "30"}}, false, {2, 2}},
                      Family{"Pazu24", Machine::PAZU_24, {{"CO2", "40"}}, true, {}}),
    [](const ::testing::TestParamInfo<Family> &info) { return std::string(info.param.name); });
