// Parts moved to the edges of the work area and beyond them in the job edit
// dialog (by the arrow keys and the typed position fields), then printed
// with the dialog's Quick Print through the dashboard's print queue to a
// listener of the test on 127.0.0.1 and the print file decoded. The page is
// clipped to itself, as the converter writes a drawing: what lies beyond the
// clip (and so beyond the table's left edge) is not burnt, and the operator
// is told so; a part set exactly onto an edge is burnt whole without a word.
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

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
    QByteArray svg = rectanglesOf(offTableParts());
    svg.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"684\" height=\"648\"/>"
                             "</clipPath></defs><pageSet>");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    return svg;
}

struct Case {
    const char *name;
    std::function<void(EditAndPrint &, std::map<QString, Printed> &)> edit;
    bool told; // the operator is told that the job is not burnt whole
};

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
        if (told)
            ASSERT_EVENTUALLY(warned.count() > before, 10000) << "the operator was not told of the cut parts";
        QCoreApplication::processEvents();
        int cutTold = 0;
        for (int i = before; i < warned.count(); ++i)
            cutTold += warned.at(i).at(1).toString().contains(QStringLiteral("outside the work area"));
        EXPECT_EQ(cutTold, told ? 1 : 0);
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
