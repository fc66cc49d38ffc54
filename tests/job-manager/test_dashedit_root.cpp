// Drawings from other programs may place their whole content by a
// transform on the root element. The parts of such a drawing opened in the
// job edit dialog are picked by a click where they show, framed there and
// moved by the arrow keys; printed through the dashboard to a listener of
// the test and the print file decoded, each part is where the view shows it,
// also after everything is undone, redone, and the job saved, closed and
// opened again, and then printed from the job list. A part
// clipped by a clip path of the definitions keeps its clip, also on a page
// placed by its own offset.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QTransform>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

struct RootPlacement {
    const char *name;
    // On the root element, and on the page.
    const char *transform;
    const char *pagePlacement;
    // The same in inches.
    QTransform inches;
};

void PrintTo(const RootPlacement &row, std::ostream *out)
{
    *out << row.name;
}

std::string rowName(const ::testing::TestParamInfo<RootPlacement> &info)
{
    return info.param.name;
}

class RootPlaced : public EditThenPrint, public ::testing::WithParamInterface<RootPlacement>
{
};

QByteArray rootPlacedDrawing(const RootPlacement &row)
{
    const QByteArray defs = "<defs><clipPath id=\"leftHalf\" clipPathUnits=\"userSpaceOnUse\">"
                            + rect({4.0, 1.0, 0.5, 0.5}, "") + "</clipPath></defs>";
    QByteArray svg = page(rect({1.0, 1.0, 1.0, 0.5}, "moved")
                          + rect({4.0, 1.0, 1.0, 0.5}, "clipped", "fill=\"#000000\" clip-path=\"url(#leftHalf)\"")
                          + rect({2.0, 4.0, 0.8, 0.4}, "still"));
    svg.replace("<pageSet>", defs + "<pageSet>");
    if (*row.transform)
        svg.replace("viewBox=\"0 0 684 648\"", "viewBox=\"0 0 684 648\" transform=\"" + QByteArray(row.transform) + "\"");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" " + QByteArray(row.pagePlacement) + ">");
    return svg;
}

} // namespace

TEST_P(RootPlaced, PartsArePickedMovedAndPrintedWhereTheyShow)
{
    const RootPlacement &row = GetParam();
    EditAndPrint m;
    const QString name = QStringLiteral("Root placed ") + QString::fromLatin1(row.name);
    const std::map<QString, Printed> drawn{{"moved", {row.inches.mapRect(QRectF(1.0, 1.0, 1.0, 0.5))}},
                                           {"clipped", {row.inches.mapRect(QRectF(4.0, 1.0, 0.5, 0.5))}},
                                           {"still", {row.inches.mapRect(QRectF(2.0, 4.0, 0.8, 0.4))}}};
    const auto printedFromTheList = [&] {
        const size_t before = m.received().size();
        quickPrintFromTheList(name, sceneFolder());
        return m.file(before);
    };
    ASSERT_NO_FATAL_FAILURE(m.open(name, rootPlacedDrawing(row), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    {
        SCOPED_TRACE("shown as drawn");
        QImage image;
        expectInk(shownInk(m, image), drawn, tolerance);
    }
    std::map<QString, Printed> expected = drawn;
    const auto nudge = [&](const char *id, const QRectF &shown, Qt::Key arrow, int presses) {
        QPointF by;
        QRectF framed;
        ASSERT_NO_FATAL_FAILURE(
            m.chooseAndNudge(expected.at(QString::fromLatin1(id)).box.center(), arrow, presses, &by, &framed));
        EXPECT_LT(QLineF(framed.topLeft(), shown.topLeft()).length(), 0.02)
            << id << " framed at (" << framed.left() << ", " << framed.top() << "), shown at (" << shown.left()
            << ", " << shown.top() << ")";
        expected[QString::fromLatin1(id)].box.translate(by);
    };
    const std::vector<Edit> edits{
        {"a part nudged down", [&] { nudge("moved", drawn.at("moved").box, Qt::Key_Down, 30); }},
        {"a clipped part nudged right",
         [&] { nudge("clipped", row.inches.mapRect(QRectF(4.0, 1.0, 1.0, 0.5)), Qt::Key_Right, 25); }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance, [&](const std::map<QString, Printed> &parts) {
        QImage image;
        expectInk(shownInk(m, image), parts, tolerance);
    });
    if (HasFatalFailure())
        return;
    closeTheDialog();
    SCOPED_TRACE("saved, then printed from the list");
    expectPrinted(printedFromTheList(), expected, tolerance);
}

// A drawing placed by its root transform, its parts given an engrave
// process, printed from the job list without ever being opened: each part
// where the transform places it.
TEST_P(RootPlaced, PrintedFromTheListUnopenedEachPartIsWhereItShows)
{
    const RootPlacement &row = GetParam();
    EditAndPrint m;
    const QString name = QStringLiteral("Root placed, unopened ") + QString::fromLatin1(row.name);
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\"><objects>"
        "<processPage page=\"0\"><object id=\"moved\"/><object id=\"clipped\"/><object id=\"still\"/></processPage>"
        "</objects></process></list>");
    addJobRows(name, sceneFolder(), rootPlacedDrawing(row), processes);
    const size_t before = m.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(name, sceneFolder()));
    expectPrinted(m.file(before),
                  {{"moved", {row.inches.mapRect(QRectF(1.0, 1.0, 1.0, 0.5))}},
                   {"clipped", {row.inches.mapRect(QRectF(4.0, 1.0, 0.5, 0.5))}},
                   {"still", {row.inches.mapRect(QRectF(2.0, 4.0, 0.8, 0.4))}}},
                  0.05);
}

INSTANTIATE_TEST_SUITE_P(
    RootTransforms, RootPlaced,
    ::testing::Values(
        RootPlacement{"Shifted", "translate(72, 36)", "x=\"0\" y=\"0\"", QTransform::fromTranslate(1.0, 0.5)},
        RootPlacement{"ScaledAndShifted", "translate(36, 18) scale(1.25)", "x=\"0\" y=\"0\"",
                      QTransform(1.25, 0, 0, 1.25, 0.5, 0.25)},
        RootPlacement{"Turned", "rotate(90, 324, 324)", "x=\"0\" y=\"0\"", QTransform(0, 1, -1, 0, 9.0, 0)},
        // The page's own offset, under a root that shifts as well.
        RootPlacement{"PageShifted", "", "x=\"72\" y=\"36\"", QTransform::fromTranslate(1.0, 0.5)},
        RootPlacement{"PageShiftedUnderAShiftedRoot", "translate(36, 0)", "x=\"36\" y=\"36\"",
                      QTransform::fromTranslate(1.0, 0.5)}),
    rowName);
