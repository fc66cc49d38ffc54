// Parts moved to the edges of the work area and beyond them in the job edit
// dialog (by the arrow keys and the typed position fields), then printed
// with the dialog's Quick Print through the dashboard's print queue to a
// listener of the test on 127.0.0.1 and the print file decoded. The page is
// clipped to itself, as the converter writes a drawing: what lies beyond the
// clip (and so beyond the table's left edge) is not burnt, and the operator
// is told so; a part set exactly onto an edge is burnt whole without a word.
// So too with a construction line drawn in the job. A job placed on the
// table by the registration-mark hunt after its edit is cut where its page
// was placed, and one placed past the table's edge is refused; the box of
// the engraving the machine is told of holds what is burnt.
#include "common/database/database_table.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const std::map<QString, Printed> &offTableParts()
{
    static const std::map<QString, Printed> p{{"edge", {{0.5, 1.0, 1.0, 0.5}}},
                                              {"right", {{3.0, 1.0, 1.0, 0.5}}},
                                              {"stay", {{5.0, 5.0, 1.0, 0.5}}},
                                              {"turned", {{7.0, 0.1, 1.0, 0.5}}}};
    return p;
}

// The parts on a page 9.5 by 9 inches clipped to the page.
QByteArray clippedPage()
{
    return clippedPageOf(offTableParts());
}

struct Case {
    const char *name;
    std::function<void(EditAndPrint &, std::map<QString, Printed> &)> edit;
    bool told; // the operator is told that the job is not burnt whole
};

// The operator told once, by the warnings after the first `before`, that
// parts of the job are not burnt whole (when `told`), or never.
void expectToldOfCutParts(const QSignalSpy &warned, int before, bool told)
{
    if (told) {
        ASSERT_EVENTUALLY(warned.count() > before, 10000) << "the operator was not told of the cut parts";
    } else {
        QTest::qWait(300);
    }
    int cutTold = 0;
    for (int i = before; i < warned.count(); ++i)
        cutTold += warned.at(i).at(1).toString().contains(QStringLiteral("outside the work area"));
    EXPECT_EQ(cutTold, told ? 1 : 0);
}

} // namespace

TEST_F(EditThenPrint, PartsPastTheWorkAreaAreCutAndTheOperatorIsTold)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the edges"), clippedPage(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
    const auto printedAndTold = [&](const std::map<QString, Printed> &expected, bool told) {
        const int before = warned.count();
        expectPrinted(m.quickPrint(), expected, tolerance);
        expectToldOfCutParts(warned, before, told);
    };
    const std::vector<Case> cases{
        {"as drawn", [](EditAndPrint &, std::map<QString, Printed> &) {}, false},
        {"a part typed exactly onto the table's left edge",
         [](EditAndPrint &e, std::map<QString, Printed> &expected) {
             e.choose({1.0, 1.25});
             chooseShownCorner(named("previewTools", e.dialog), 0);
             e.type("xField", 0.0);
             ASSERT_EVENTUALLY(std::abs(e.info->property("selectionRectInInches").toRectF().left()) < 0.005, 5000);
             expected["edge"].box.moveLeft(0);
         },
         false},
        {"a part turned by a typed angle so that one corner leaves the table's top",
         [](EditAndPrint &e, std::map<QString, Printed> &expected) {
             const QRectF box = offTableParts().at("turned").box;
             e.choose(box.center());
             e.type("angleField", 30);
             ASSERT_EVENTUALLY(std::abs(std::abs(e.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3, 5000);
             const double turned = e.info->property("selectionAngle").toDouble() * 180 / M_PI;
             expected["turned"].box = turnAbout(box.center(), turned).mapRect(box);
             ASSERT_LT(expected["turned"].box.top(), -0.05);
             expected["turned"].box.setTop(0);
         },
         true},
        {"a part pushed half past the table's left edge by the keys",
         [](EditAndPrint &e, std::map<QString, Printed> &expected) {
             QPointF by;
             e.chooseAndNudge({0.5, 1.25}, Qt::Key_Left, int(std::lround(0.5 * e.pixel)), &by);
             expected["edge"].box.setRight(1.0 + by.x());
         },
         true},
        {"a part pushed across the page's right edge by the keys",
         [](EditAndPrint &e, std::map<QString, Printed> &expected) {
             QPointF by;
             e.chooseAndNudge({3.5, 1.25}, Qt::Key_Right, int(std::lround(6.0 * e.pixel)), &by);
             expected["right"].box.translate(by);
             expected["right"].box.setRight(9.5);
         },
         true},
    };
    std::map<QString, Printed> expected = offTableParts();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.edit(m, expected);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        printedAndTold(expected, c.told);
    }
    // Everything undone: the whole job burnt again, without a word.
    m.undoAll();
    printedAndTold(offTableParts(), false);
    // The page boundary's bottom typed exactly onto a part's lower edge, then
    // above it: whole and silent, then cut there and told.
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_EVENTUALLY(named("boundarySection", tools)->isVisible(), 5000);
    std::map<QString, Printed> bounded = offTableParts();
    for (const double bottom : {5.5, 5.25}) {
        SCOPED_TRACE(bottom == 5.5 ? "the boundary on the part's edge" : "the boundary across the part");
        m.type("bottomField", bottom);
        ASSERT_EVENTUALLY(std::abs(m.display->property("clippingRect").toRectF().bottom() - bottom * 72) < 1, 5000)
            << "the typed boundary is not taken";
        bounded["stay"].box.setBottom(bottom);
        printedAndTold(bounded, bottom < 5.5);
    }
}

// A page without a clip: a part pushed half past the table's left edge is
// not cut anywhere, so the job is refused whole, the operator is told why
// and the machine gets nothing; brought back, it prints whole again.
TEST_F(EditThenPrint, APartPastTheTableOfAnUnclippedPageIsRefusedAndTold)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the edge, unclipped"), rectanglesOf(offTableParts()),
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    {
        SCOPED_TRACE("a part typed exactly onto the table's right edge");
        QSignalSpy refused(&PrintingManager::inst(), &PrintingManager::signal_error);
        ASSERT_NO_FATAL_FAILURE(m.choose({3.5, 1.25}));
        ASSERT_NO_FATAL_FAILURE(chooseShownCorner(named("previewTools", m.dialog), 2));
        m.type("xField", 24.0);
        ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().right() - 24.0) < 0.005, 5000);
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        std::map<QString, Printed> onTheEdge = offTableParts();
        onTheEdge["right"].box.moveRight(24.0);
        expectPrinted(m.quickPrint(), onTheEdge, tolerance);
        EXPECT_TRUE(refused.isEmpty());
    }
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.0, 1.25}, Qt::Key_Left, int(std::lround(1.0 * m.pixel)), &by));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    QSignalSpy refused(&PrintingManager::inst(), &PrintingManager::signal_error);
    const size_t received = m.received().size();
    const int asked = m.printed->count();
    click(named("quickPrintButton", m.dialog));
    ASSERT_EVENTUALLY(m.printed->count() > asked, 20000) << "Quick Print did not ask for a print";
    ASSERT_EVENTUALLY(!refused.isEmpty(), 30000) << "the operator was not told";
    EXPECT_TRUE(refused.at(0).at(1).toString().contains(QStringLiteral("does not fit on the machine bed")))
        << refused.at(0).at(1).toString().toStdString();
    EXPECT_EQ(m.received().size(), received) << "the machine got a job off its table";
    m.undoAll();
    expectPrinted(m.quickPrint(), offTableParts(), tolerance);
}

// A construction line drawn in a job whose page is clipped to itself burns
// nothing and changes nothing of the print: a part pushed half past the
// table's left edge is cut there and told, one pushed wholly off the table
// leaves the rest to be printed (and is told), as without the line; the
// same after the job is saved with its line, closed and opened again.
TEST_F(EditThenPrint, WithAConstructionLineAPartPastTheTableIsCutByThePageClipAndTold)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Past the edges, construction line"), clippedPage(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    ASSERT_NO_FATAL_FAILURE(drawConstructionLine(m, {4.5, 3.0}, {8.5, 3.6}));
    QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
    QSignalSpy refused(&PrintingManager::inst(), &PrintingManager::signal_error);
    const auto printedAndTold = [&](const std::map<QString, Printed> &expected, bool told) {
        const int before = warned.count();
        const QByteArray file = m.quickPrint();
        expectPrinted(file, expected, tolerance);
        // The engraving's box that the machine is told of lies on the page
        // (which lies on the table), round what is burnt.
        QRectF burnt;
        for (const auto &part : expected)
            burnt = burnt.united(part.second.box.intersected(QRectF(0, 0, 9.5, 9)));
        expectEngravingBoxRound(file, burnt, tolerance);
        expectToldOfCutParts(warned, before, told);
        for (const QList<QVariant> &error : refused)
            ADD_FAILURE() << "refused: " << error.at(1).toString().toStdString();
        refused.clear();
    };
    printedAndTold(offTableParts(), false);
    std::map<QString, Printed> expected = offTableParts();
    {
        SCOPED_TRACE("a part pushed half past the table's left edge");
        QPointF by;
        ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.0, 1.25}, Qt::Key_Left, int(std::lround(1.0 * m.pixel)), &by));
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        expected["edge"].box.translate(by);
        ASSERT_LT(expected["edge"].box.left(), -0.4);
        expected["edge"].box.setLeft(0);
        printedAndTold(expected, true);
    }
    {
        SCOPED_TRACE("another pushed wholly off the table's left edge");
        QPointF by;
        ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({3.5, 1.25}, Qt::Key_Left, int(std::lround(5.0 * m.pixel)), &by));
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        ASSERT_LT(4.0 + by.x(), -0.2);
        expected.erase("right");
        printedAndTold(expected, true);
    }
    {
        SCOPED_TRACE("saved with its line, closed and opened again");
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        printedAndTold(expected, true);
    }
}

namespace {

// The placement the registration-mark hunt found for the job of that name
// (a transform of the drawing, in its user units) stored with the job's
// settings as the hunt stores it for the print that follows.
void placeAsTheHuntDoes(const QString &name, const QTransform &placement)
{
    QSqlQuery read(DBMain::inst().database());
    read.prepare(QStringLiteral("SELECT Settings.ID, Settings.GlobalSettings FROM Settings JOIN Jobs ON "
                                "Jobs.SettingsID = Settings.ID WHERE Jobs.Name = ?"));
    read.addBindValue(name);
    ASSERT_TRUE(read.exec() && read.next()) << read.lastError().text().toStdString();
    QMap<QString, QString> global = Table::xmlStringToStringMap(read.value(1).toString(), QString());
    global.insert(QStringLiteral("transform"), Table::transformToXmlString(placement));
    QSqlQuery update(DBMain::inst().database());
    update.prepare(QStringLiteral("UPDATE Settings SET GlobalSettings = ? WHERE ID = ?"));
    update.addBindValue(Table::stringMapToXmlString(global));
    update.addBindValue(read.value(0));
    ASSERT_TRUE(update.exec()) << update.lastError().text().toStdString();
}

} // namespace

// A job whose page is clipped to itself, a part nudged in the job edit
// dialog near an edge of the page, saved and closed; then placed by the
// registration-mark hunt (half an inch along the table, or turned by three
// degrees) and printed from the job list. The page's clip goes with the
// drawing: a part the placement carries past where the page lay unmoved is
// burnt whole there without a word, and the engraving's box the machine is
// told of holds it; a part the placement carries past the table's edge is
// not sent at all, the operator told that the job does not fit; a part past
// the page itself is cut at the placed page's edge and told, also where the
// placement turns the page. Turned, parts lying apart that each stay on the
// table are burnt, and the box the machine is told of is that of the turned
// parts, not the turned box round them.
TEST_F(EditThenPrint, AJobPlacedByTheHuntIsClippedWhereItsPageWasPlaced)
{
    struct Placed {
        const char *name;
        QRectF drawn;         // the part as drawn, before it is nudged half an inch
        Qt::Key arrow;        // the way it is nudged
        QTransform placement; // in inches on the table
        bool refused;         // the job does not fit on the table
        bool told;            // told that parts are not burnt whole
    };
    const std::vector<Placed> cases{
        {"carried past the unmoved page's right edge", {7.7, 1.0, 1.0, 0.5}, Qt::Key_Right,
         QTransform::fromTranslate(0.5, 0), false, false},
        {"carried past the table's left edge", {0.2, 1.0, 1.0, 0.5}, Qt::Key_Right, QTransform::fromTranslate(-1.0, 0),
         true, false},
        {"reaching past the page and carried with it", {8.5, 1.0, 1.0, 0.5}, Qt::Key_Right,
         QTransform::fromTranslate(0.5, 0), false, true},
        {"reaching past the page's top and turned with it", {7.5, 0.3, 1.0, 0.5}, Qt::Key_Up, QTransform().rotate(3),
         false, true},
        // Each part turned lies on the table; the turned box round both
        // would reach past its left edge.
        {"lying apart, turned so that the box round both would leave the table", {0.3, 1.0, 1.0, 0.5}, Qt::Key_Up,
         QTransform().rotate(5), false, false},
    };
    for (const Placed &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Placed by the hunt, ") + QString::fromLatin1(c.name);
        const std::map<QString, Printed> drawn{{"nudged", {c.drawn}}, {"still", {{5.0, 5.0, 1.0, 0.5}}}};
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(name, clippedPageOf(drawn), engravingOfIds({"nudged", "still"}, 50)));
        QPointF by;
        ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(c.drawn.center(), c.arrow, int(std::lround(0.5 * m.pixel)), &by));
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        const double tolerance = 1.5 / m.pixel + 0.03;
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        closeTheDialog();
        const QTransform perInch = QTransform::fromScale(72, 72);
        ASSERT_NO_FATAL_FAILURE(placeAsTheHuntDoes(name, perInch.inverted() * c.placement * perInch));
        // What is burnt of each part once placed: what lies on the page,
        // where the placement puts it.
        const QPolygonF page(QRectF(0, 0, 9.5, 9));
        const auto placed = [&](const QRectF &part) {
            return c.placement.map(QPolygonF(part).intersected(page)).boundingRect();
        };
        std::map<QString, Printed> expected{{"nudged", {placed(c.drawn.translated(by))}},
                                            {"still", {placed(drawn.at("still").box)}}};

        QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
        QSignalSpy refused(&PrintingManager::inst(), &PrintingManager::signal_error);
        const size_t before = m.received().size();
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(name, sceneFolder()));
        if (c.refused) {
            ASSERT_EVENTUALLY(!refused.isEmpty(), 30000) << "the operator was not told";
            EXPECT_TRUE(refused.at(0).at(1).toString().contains(QStringLiteral("does not fit on the machine bed")))
                << refused.at(0).at(1).toString().toStdString();
            QTest::qWait(500);
            EXPECT_EQ(m.received().size(), before) << "the machine got a job off its table";
            continue;
        }
        std::vector<std::string> got;
        ASSERT_EVENTUALLY((got = m.received()).size() > before || !refused.isEmpty(), 30000)
            << "the machine got nothing";
        ASSERT_TRUE(refused.isEmpty()) << "refused: " << refused.at(0).at(1).toString().toStdString();
        const QByteArray file = QByteArray::fromStdString(got[before]);
        expectPrinted(file, expected, tolerance);
        // The engraving's box the machine is told of is the box of what is
        // burnt, turned or not: the machine runs over no more than that.
        expectEngravingBoxRound(file, expected["nudged"].box.united(expected["still"].box), tolerance);
        expectToldOfCutParts(warned, 0, c.told);
        EXPECT_TRUE(refused.isEmpty());
    }
}
