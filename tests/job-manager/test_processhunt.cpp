// Jobs of several processes edited in the job edit dialog of the real scene
// and printed with the dialog's Quick Print through the dashboard's print
// queue to a listener of the test on 127.0.0.1, the print file decoded: what
// prints, in which process, and what the operator is told of it.
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A page 9.5 by 9 inches clipped to itself, as the converter writes one.
QByteArray clippedPageOf(const QByteArray &content)
{
    QByteArray svg = page(content);
    svg.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"684\" height=\"648\"/>"
                             "</clipPath></defs><pageSet>");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    return svg;
}

// How many of the warnings since `from` say that parts lie beyond the work
// area.
int toldOutside(const QSignalSpy &warned, int from)
{
    int told = 0;
    for (int i = from; i < warned.count(); ++i)
        told += warned.at(i).at(1).toString().contains(QStringLiteral("outside the work area"));
    return told;
}

} // namespace

namespace {

struct HiddenCase {
    const char *name;
    QByteArray part; // lying across the page's right edge, id "hidden"
    int processType; // of the process that holds it
    bool told;       // whether the operator is told that the job is cut
};

} // namespace

// A part that burns nothing where it lies across the page's right edge,
// beside a part that is burnt whole: the drawing hides it (visibility hidden
// on it or its group, no fill and no stroke, an opacity of 0, a picture
// hidden or faded out), or the editor shows it as nothing because its
// process does not burn it (a fill or a picture in a cut process). Nothing
// of it is burnt, so the operator is not told that the job is cut; a part
// that burns, there or typed across the same edge, is told.
TEST_F(EditThenPrint, HiddenPartsPastTheWorkAreaAreNotToldAsCut)
{
    const QRectF across(9.2, 1.0, 1.0, 0.5);
    const QByteArray picture = pictureOf(halfBlackPng(16, 8, false), "png", QSize(16, 8), across, "hidden");
    const std::vector<HiddenCase> cases{
        {"visibility hidden", rect(across, "hidden", "fill=\"#000000\" visibility=\"hidden\""), 1, false},
        {"visibility hidden by its style", rect(across, "hidden", "style=\"fill:#000000;visibility:hidden\""), 1,
         false},
        {"no fill and no stroke", rect(across, "hidden", "fill=\"none\" stroke=\"none\""), 1, false},
        {"an opacity of 0", rect(across, "hidden", "fill=\"#000000\" opacity=\"0\""), 1, false},
        {"in a group of visibility hidden",
         "<g style=\"visibility:hidden\">" + rect(across, "hidden") + "</g>", 1, false},
        {"a picture of visibility hidden", QByteArray(picture).replace("<image", "<image visibility=\"hidden\""), 1,
         false},
        {"a picture of an opacity of 0", QByteArray(picture).replace("<image", "<image opacity=\"0\""), 1, false},
        {"a fill in a cut process", rect(across, "hidden"), 2, false},
        {"a picture in a cut process", picture, 2, false},
        {"a cut outline", rect(across, "hidden", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\""), 2,
         true},
        {"an engraved picture", picture, 1, true},
    };
    for (const HiddenCase &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        const QString processes =
            QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                           "rasterPower=\"40\"><objects><processPage page=\"0\"><object id=\"stay\"/>%1</processPage>"
                           "</objects></process><process processName=\"V\" processType=\"2\" passes=\"1\" "
                           "vectorSpeed=\"30\" vectorPower=\"60\"><objects><processPage page=\"0\">%2</processPage>"
                           "</objects></process></list>")
                .arg(c.processType == 1 ? QStringLiteral("<object id=\"hidden\"/>") : QString(),
                     c.processType == 2 ? QStringLiteral("<object id=\"hidden\"/>") : QString());
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the edge: %1").arg(QLatin1String(c.name)),
                                       clippedPageOf(rect({5.0, 5.0, 1.0, 0.5}, "stay") + c.part), processes));
        QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
        const QByteArray file = m.quickPrint();
        ASSERT_FALSE(file.isEmpty());
        if (!c.told)
            expectPrinted(file, {{"stay", {{5.0, 5.0, 1.0, 0.5}}}}, 1.5 / m.pixel + 0.03);
        else
            ASSERT_EVENTUALLY(warned.count() > 0, 10000) << "the operator was not told of the cut part";
        // The print's warnings come before the machine gets it.
        QCoreApplication::processEvents();
        EXPECT_EQ(toldOutside(warned, 0), c.told ? 1 : 0);
    }
    // The part that burns typed across the same edge: cut there, and told.
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the edge, typed"), clippedPageOf(rect({5.0, 5.0, 1.0, 0.5}, "stay")),
                                   engravingOfIds({"stay"}, 40)));
    QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
    ASSERT_NO_FATAL_FAILURE(m.choose({5.5, 5.25}));
    ASSERT_NO_FATAL_FAILURE(chooseShownCorner(named("previewTools", m.dialog), 0));
    m.type("xField", 9.2);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - 9.2) < 0.005, 5000);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectPrinted(m.quickPrint(), {{"stay", {{9.2, 5.0, 0.3, 0.5}}}}, 1.5 / m.pixel + 0.03);
    ASSERT_EVENTUALLY(warned.count() > 0, 10000) << "the operator was not told of the cut part";
    EXPECT_EQ(toldOutside(warned, 0), 1);
}

namespace {

// The messages that tell of a drawing taken in part since the log began:
// the job manager's as a job opens, and the dashboard's as it prints one.
int toldTakenInPart(const LogCapture &log, const QSignalSpy &printWarnings)
{
    int told = int(log.lines()
                       .filter(QStringLiteral("Message answered automatically:"))
                       .filter(QStringLiteral("could not be read and are left out of the job"))
                       .size());
    for (const QList<QVariant> &warning : printWarnings)
        told += warning.at(1).toString().contains(QStringLiteral("could not be read and are left out of it"));
    return told;
}

const QString squareEngraved = QStringLiteral(
    "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\">"
    "<objects><processPage page=\"0\"><object id=\"square\"/></processPage></objects></process></list>");

QByteArray squareAndLostPicture()
{
    return page(rect({1.0, 1.0, 1.0, 1.0}, "square")
                + "<image x=\"300\" y=\"300\" width=\"144\" height=\"144\" xlink:href=\"/nonexistent/logo.png\"/>");
}

} // namespace

// A job whose drawing is taken in part (a picture that cannot be read),
// opened in the job edit dialog and printed from it twice: the operator is
// told once, as it opens, and the prints go out with what was taken. A job
// of the same drawing printed from the job list without having been opened
// is told as it prints, once.
TEST_F(EditThenPrint, ADrawingTakenInPartIsToldOncePerRoad)
{
    const std::map<QString, Printed> expected{{"square", {{1.0, 1.0, 1.0, 1.0}}}};
    {
        SCOPED_TRACE("opened, then printed from its dialog");
        LogCapture log;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Opened in part"), squareAndLostPicture(), squareEngraved));
        const double tolerance = 1.5 / m.pixel + 0.03;
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "not told as it opened";
        for (int print = 0; print < 2; ++print)
            expectPrinted(m.quickPrint(), expected, tolerance);
        // What the print would tell comes before the machine gets it.
        QCoreApplication::processEvents();
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "told again as it printed";
    }
    {
        SCOPED_TRACE("opened, closed as it was, then printed from the list");
        LogCapture log;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Opened in part, closed"), squareAndLostPicture(), squareEngraved));
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "not told as it opened";
        closeTheDialog();
        const size_t before = m.received().size();
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
        ASSERT_EVENTUALLY(m.received().size() > before, 60000);
        QCoreApplication::processEvents();
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "told again as it printed";
        expectPrinted(QByteArray::fromStdString(m.received().at(before)), expected, 0.05);
    }
    {
        SCOPED_TRACE("printed from the list, never opened");
        LogCapture log;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        EditAndPrint m;
        m.name = QStringLiteral("Quick printed in part");
        addJobRows(m.name, sceneFolder(), squareAndLostPicture(), squareEngraved);
        const size_t before = m.received().size();
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
        ASSERT_EVENTUALLY(m.received().size() > before, 60000);
        ASSERT_EVENTUALLY(toldTakenInPart(log, warnings) > 0, 10000) << "the operator was not told";
        EXPECT_EQ(toldTakenInPart(log, warnings), 1);
        expectPrinted(QByteArray::fromStdString(m.received().at(before)), expected, 0.05);
    }
}
