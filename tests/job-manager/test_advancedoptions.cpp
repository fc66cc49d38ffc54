// The job-wide settings of the job edit dialog's "Advanced" page as the
// operator changes them (switches clicked, entries chosen in the drop-downs,
// values typed), then printed with Quick Print through the dashboard's end
// of the link to a listener of the test on 127.0.0.1: the print file the
// machine got is decoded, its job commands and the place of the artwork
// compared with a print made before the change.
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"
#include "tests/support/transmittertiming.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;

// Back on the preview, where Quick Print is.
void previewPage(EditAndPrint &m)
{
    click(named("editTab0", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.dialog->property("currentEditTab").toInt() == 0; }, 5000));
}

// The job commands of a print file: each command's values, the raster data,
// cursor and pen moves left out.
std::map<QByteArray, std::set<double>> commandsOf(const PrintFileDecoder::Decoded &d)
{
    std::map<QByteArray, std::set<double>> found;
    for (const PrintFileDecoder::Command &c : d.commands)
        found[c.name].insert(c.value);
    return found;
}

std::string shown(const std::set<double> &values)
{
    std::string text;
    for (const double v : values)
        text += (text.empty() ? "" : " ") + QString::number(v, 'g', 10).toStdString();
    return text;
}

// What an option changes in a print: the commands that take other values
// (each with all the values it takes), how many times the artwork is sent,
// whether the raster rows are grey.
struct Change {
    std::map<QByteArray, std::set<double>> commands;
    int copies = 1;
    bool grey = false;
    // Commands whose values may change with it: the time the machine is
    // told the job takes.
    std::set<QByteArray> free = {};
};

const std::set<QByteArray> timeTags{"&tE", "TE"};

// The print after a change against the print before it: the changed
// commands take their new values, every other command keeps its own, the
// artwork is sent as many times as asked, each time where it was.
void expectChanged(const QByteArray &before, const QByteArray &after, const Change &change, double tolerance)
{
    ASSERT_FALSE(after.isEmpty());
    const PrintFileDecoder::Decoded b = PrintFileDecoder::decode(before), a = PrintFileDecoder::decode(after);
    std::map<QByteArray, std::set<double>> expected = commandsOf(b);
    for (const auto &[name, values] : change.commands)
        expected[name] = values;
    std::map<QByteArray, std::set<double>> got = commandsOf(a);
    for (const QByteArray &name : change.free)
        if (expected.count(name) && got.count(name))
            got[name] = expected[name];
    for (const auto &[name, values] : expected)
        EXPECT_EQ(shown(got.count(name) ? got.at(name) : std::set<double>()), shown(values)) << name.toStdString();
    for (const auto &[name, values] : got)
        EXPECT_TRUE(expected.count(name)) << "a command the print had not: " << name.toStdString() << " " << shown(values);
    EXPECT_EQ(a.rows.size(), b.rows.size() * change.copies);
    EXPECT_EQ(a.strokes.size(), b.strokes.size() * change.copies);
    for (const PrintFileDecoder::RasterRow &row : a.rows)
        if (row.grey != change.grey) {
            ADD_FAILURE() << "a raster row is " << (row.grey ? "grey" : "not grey");
            break;
        }
    expectPrinted(after, engravedAndCutParts(), tolerance);
}

} // namespace

// Each option changed on the "Advanced" page of a job of its own, then
// printed: the machine gets the change and nothing else changed; so too in
// the job saved, closed and opened again, with the page showing the option
// as it was left.
TEST_F(EditThenPrint, EachAdvancedOptionReachesTheMachine)
{
    struct Case {
        const char *name;
        std::function<void(QQuickItem *page, double unit)> make;
        Change change;
        std::vector<std::pair<const char *, QVariant>> shown; // the page's properties as left
    };
    const auto typeLength = [](QQuickItem *page, const char *row, double inches, double unit) {
        typeInto(page, row, QString::number(inches * unit, 'g', 6));
    };
    const std::vector<Case> cases{
        {"copies typed",
         [](QQuickItem *page, double) { typeInto(page, "copiesRow", QStringLiteral("3")); },
         {{{"&cC", {3}}}, 3},
         {{"copies", "3"}}},
        {"centering on the middle of the artwork",
         [](QQuickItem *page, double) { choose(page, "centeringRow", QStringLiteral("Center-Center")); },
         {{{"&yZ", {1}}, {"&lU", {0, 1375}}, {"&lZ", {0, 1000}}, {"&lW", {500}}, {"&lV", {500}}}},
         {{"centeringType", 2}}},
        {"centering on a typed point",
         [&](QQuickItem *page, double unit) {
             choose(page, "centeringRow", QStringLiteral("Custom"));
             typeLength(page, "centerXRow", 2, unit);
             typeLength(page, "centerYRow", 1.5, unit);
         },
         {{{"&yZ", {1}}, {"&lU", {0, 1000}}, {"&lZ", {0, 750}}, {"&lW", {500}}, {"&lV", {500}}}},
         {{"centeringType", 1}}},
        {"centering on the bottom right corner with typed offsets",
         [&](QQuickItem *page, double unit) {
             choose(page, "centeringRow", QStringLiteral("Bottom-Right"));
             typeLength(page, "offsetXRow", 0.5, unit);
             typeLength(page, "offsetYRow", -0.25, unit);
         },
         {{{"&yZ", {1}}, {"&lU", {0, 2500}}, {"&lZ", {0, 1375}}, {"&lW", {500}}, {"&lV", {500}}}},
         {{"centeringType", 10}}},
        {"a page size typed with centering on",
         [&](QQuickItem *page, double unit) {
             choose(page, "centeringRow", QStringLiteral("Center-Center"));
             typeLength(page, "pageWidthRow", 8, unit);
             typeLength(page, "pageHeightRow", 6, unit);
         },
         {{{"&yZ", {1}}, {"&lU", {0, 1375}}, {"&lZ", {0, 1000}}, {"&lW", {500}}, {"&lV", {500}}}},
         {{"useDefinedPageSize", true}, {"pageWidth", "8"}, {"pageHeight", "6"}}},
        {"3D engraving",
         [](QQuickItem *page, double) { choose(page, "engraveTypeRow", QStringLiteral("3D")); },
         {{}, 1, true, timeTags},
         {{"engraveType", 2}}},
        {"stamp engraving",
         [](QQuickItem *page, double) { choose(page, "engraveTypeRow", QStringLiteral("Stamp")); },
         {{}, 1, true, timeTags},
         {{"engraveType", 1}}},
        {"a 3-jaw rotary of a typed diameter",
         [&](QQuickItem *page, double unit) {
             flip(page, "rotaryRow");
             choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck"));
             typeLength(page, "rotaryDiameterRow", 2, unit);
         },
         {{{"&yT", {2}}, {"&yU", {2000}}}, 1, false, timeTags},
         {{"rotaryEnabled", true}, {"rotaryType", 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(
            m.open(QStringLiteral("Advanced: ") + QLatin1String(c.name), engravedAndCutDrawing(), engravedAndCutProcesses()));
        const double tolerance = 1.5 / m.pixel + 0.03;
        const QByteArray before = m.quickPrint();
        expectPrinted(before, engravedAndCutParts(), tolerance);
        QQuickItem *page = advancedPage(m);
        ASSERT_TRUE(page);
        ASSERT_NO_FATAL_FAILURE(c.make(page, page->property("unitMultiply").toDouble()));
        previewPage(m);
        {
            SCOPED_TRACE("changed");
            expectChanged(before, m.quickPrint(), c.change, tolerance);
        }
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        page = advancedPage(m);
        ASSERT_TRUE(page);
        for (const auto &[property, value] : c.shown)
            EXPECT_EQ(page->property(property).toString().toStdString(), value.toString().toStdString()) << property;
        previewPage(m);
        {
            SCOPED_TRACE("saved, closed and opened again");
            expectChanged(before, m.quickPrint(), c.change, tolerance);
        }
    }
}

// The operator moves a part, then sets copies and a centering point, then
// undoes the move: the part prints where it was drawn, with the copies and
// the centering point (of the artwork as drawn) that were set after the
// move. (The undo sets the time estimate running again, with the centering
// point: the time the machine is told may differ.)
TEST_F(EditThenPrint, AnOptionSetAfterACanvasEditStaysWhenTheEditIsUndone)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Advanced after a move"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const QByteArray before = m.quickPrint();
    m.choose(engravedAndCutParts().at("engraved").box.center());
    for (int i = 0; i < 30; ++i)
        m.key(Qt::Key_Down);
    ASSERT_TRUE(UndoRedoManager::inst().allowUndo());
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    typeInto(page, "copiesRow", QStringLiteral("2"));
    ASSERT_EQ(page->property("copies").toString().toStdString(), "2");
    ASSERT_NO_FATAL_FAILURE(choose(page, "centeringRow", QStringLiteral("Center-Center")));
    ASSERT_EQ(page->property("copies").toString().toStdString(), "2");
    previewPage(m);
    ASSERT_EQ(page->property("copies").toString().toStdString(), "2");
    m.undoAll();
    ASSERT_EQ(page->property("copies").toString().toStdString(), "2") << "after undo";
    const Change change{{{"&cC", {2}}, {"&yZ", {1}}, {"&lU", {0, 1375}}, {"&lZ", {0, 1000}}, {"&lW", {500}}, {"&lV", {500}}},
                        2, false, timeTags};
    {
        SCOPED_TRACE("undone");
        expectChanged(before, m.quickPrint(), change, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectChanged(before, m.quickPrint(), change, tolerance);
    }
}

// The engrave type changed (which sets the job's time estimate running
// again) and the copies typed, then Quick Print clicked at once: the print
// has both.
TEST_F(EditThenPrint, OptionsChangedWhileTheTimeEstimateRunsArePrinted)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Advanced while estimating"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const QByteArray before = m.quickPrint();
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(choose(page, "engraveTypeRow", QStringLiteral("3D")));
    typeInto(page, "copiesRow", QStringLiteral("2"));
    previewPage(m);
    expectChanged(before, m.quickPrint(), {{{"&cC", {2}}}, 2, true, timeTags}, tolerance);
}

// The operator's unit millimetres: a centering point and a rotary diameter
// typed in millimetres reach the machine in its dots and thousandths of an
// inch, and the job opened again shows them in millimetres.
TEST_F(EditThenPrint, LengthsTypedInMillimetresReachTheMachine)
{
    const OperatorUnit millimetres(2);
    ASSERT_EQ(millimetres.multiply(), 25.4);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Advanced in millimetres"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const QByteArray before = m.quickPrint();
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(choose(page, "centeringRow", QStringLiteral("Custom")));
    typeInto(page, "centerXRow", QStringLiteral("50.8"));
    typeInto(page, "centerYRow", QStringLiteral("38.1"));
    ASSERT_NO_FATAL_FAILURE(flip(page, "rotaryRow"));
    ASSERT_NO_FATAL_FAILURE(choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    typeInto(page, "rotaryDiameterRow", QStringLiteral("63.5"));
    previewPage(m);
    const Change change{{{"&yZ", {1}}, {"&lU", {0, 1000}}, {"&lZ", {0, 750}}, {"&lW", {500}}, {"&lV", {500}},
                         {"&yT", {2}}, {"&yU", {2500}}},
                        1, false, timeTags};
    {
        SCOPED_TRACE("changed");
        expectChanged(before, m.quickPrint(), change, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    page = advancedPage(m);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("centerX").toString().toStdString(), "50.8");
    EXPECT_EQ(page->property("centerY").toString().toStdString(), "38.1");
    EXPECT_EQ(page->property("rotaryDiameter").toString().toStdString(), "63.5");
    previewPage(m);
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectChanged(before, m.quickPrint(), change, tolerance);
    }
}

namespace {

// The scene's machine made the one of that type (the first of the list if
// none is), as the machine choice of the main window makes it.
bool useMachineOfType(Machine::MachineType type)
{
    window().updateMachineList();
    for (int i = 0; i < Machines::inst().count(); ++i) {
        Machines::inst().setCurrentIndex(i, true, false);
        if (Machines::inst().activeMachine() && Machines::inst().activeMachine()->type() == type)
            return true;
    }
    Machines::inst().setCurrentIndex(0, true, false);
    return false;
}

} // namespace

// On a machine of the older family, printed straight to its address (an
// LPD queue there): the vector grid and the speed and power compensation
// switched over reach the machine, so too in the job saved, closed and opened
// again.
TEST_F(EditThenPrint, TheOlderFamilysSwitchesReachTheMachine)
{
    sceneFolder();
    addRow(DBMain::inst().machineTable(), {{"Name", "Older bench laser"},
                                           {"Type", int(Machine::SORVEK_32)},
                                           {"PrintingType", 0},
                                           {"CameraEnabled", 0},
                                           {"IPAddress", "127.0.0.1"},
                                           {"LaserType", Machine::writePairList({{"CO2", "30"}})}});
    ASSERT_TRUE(useMachineOfType(Machine::SORVEK_32));
    struct Back {
        ~Back() { useMachineOfType(Machine::SORVEK_VANTA_24); }
    } back;
    EditAndPrint m;
    ShopMachine older("127.0.0.1", 0, true);
    ASSERT_NE(older.port(), 0);
    sendPrintsToPort(older.port());
    m.received = [&] {
        std::vector<std::string> files;
        for (const ShopMachine::Job &job : older.jobs())
            files.push_back(job.data);
        return files;
    };
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Advanced on the older family"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const QByteArray before = m.quickPrint();
    expectPrinted(before, engravedAndCutParts(), tolerance);
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    // Each switch turned over from what the job holds (the power
    // compensation is on in a new job of this family); the print follows
    // what the page shows.
    Change change;
    for (const auto &[row, command] : {std::pair<const char *, const char *>{"vectorGridRow", "&yV"},
                                       {"speedCompRow", "XS"},
                                       {"powerCompRow", "XP"}}) {
        ASSERT_NO_FATAL_FAILURE(flip(page, row));
        change.commands[command] = {named(row, page)->property("checked").toBool() ? 1.0 : 0.0};
    }
    EXPECT_EQ(change.commands["XP"], std::set<double>{0}) << "the power compensation is on in a new job of this family";
    previewPage(m);
    {
        SCOPED_TRACE("changed");
        expectChanged(before, m.quickPrint(), change, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectChanged(before, m.quickPrint(), change, tolerance);
    }
}
