// A job whose processes were set up for one kind of machine, printed from
// the job list's Quick Print while another kind is the machine chosen (the
// job not opened on it): the machine gets each process as the job edit
// dialog shows it on that machine, a hatching turned into an engraving
// where the laser does not hatch, an engraving into a hatching on the galvo
// that does not engrave, as Quick Print in the dialog sends it. Printed
// through the dashboard's print queue to a listener of the test, the print
// file decoded.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"

#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A filled square and a framed one (a hairline) on a page of 4 inches.
QByteArray squareAndFrame()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           "<rect id=\"square\" x=\"36\" y=\"36\" width=\"72\" height=\"72\" fill=\"#000000\"/>"
           "<rect id=\"frame\" x=\"144\" y=\"144\" width=\"72\" height=\"72\" fill=\"none\" stroke=\"#ff0000\" "
           "stroke-width=\"0.1\"/></page></pageSet></svg>";
}

// The square by a process of that type (an engraving, or a hatching of one
// level pattern a tenth of an inch apart), the frame cut.
QString squareAs(int type)
{
    const QString hatches = QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.1\" "
                                           "angle=\"0\" passes=\"1\" speed=\"40\" power=\"60\" frequency=\"26\" "
                                           "pulse=\"0\"/></list>")
                                .toHtmlEscaped();
    return QStringLiteral("<list><process processName=\"Fill\" processType=\"%1\" passes=\"1\" rasterSpeed=\"40\" "
                          "rasterPower=\"60\" hatches=\"%2\"><objects><processPage page=\"0\"><object id=\"square\"/>"
                          "</processPage></objects></process><process processName=\"Cut\" processType=\"2\" "
                          "passes=\"1\" vectorSpeed=\"20\" vectorPower=\"80\"><objects><processPage page=\"0\">"
                          "<object id=\"frame\"/></processPage></objects></process></list>")
        .arg(type)
        .arg(hatches);
}

// The print the machine got for the job of that name quick printed from
// the job list.
QByteArray printedFromTheList(DashboardPrinting &dashboard, const QString &name)
{
    const size_t before = dashboard.machine.received().size();
    quickPrintFromTheList(name, sceneFolder());
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = dashboard.machine.received()).size() > before; }, 60000))
        << "the machine got no print file";
    return got.size() > before ? QByteArray::fromStdString(got[before]) : QByteArray();
}

// What the machine was given: raster rows, hatch patterns, pen strokes.
struct Given {
    size_t rows = 0;
    size_t patterns = 0;
    size_t strokes = 0;
};

Given givenBy(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    return {d.rows.size(), PrintFileDecoder::valuesOf(d, "HI").size(), d.strokes.size()};
}

} // namespace

// On the bench's gantry, which does not hatch, a job of a hatched square
// and a cut frame quick printed from the list engraves the square and cuts
// the frame once; on the galvo that does not engrave, a job of an engraved
// square hatches it and cuts the frame, with no raster rows (both prints
// were given up whole, the operator told the data could not be made for the
// laser, while the dialog showed the job as it now prints). Each kind's own
// job prints as it was made.
TEST_F(EditThenPrint, AJobPrintedFromTheListOnAnotherKindOfMachineGetsTheProcessesItRuns)
{
    struct Case {
        const char *name;
        Machine::MachineType machine;
        LaserPairList lasers;
        int squareType;
        bool engraved, hatched;
    };
    const std::vector<Case> cases{
        {"hatched square on the gantry", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, 4, true, false},
        {"engraved square on the gantry", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, 1, true, false},
        {"engraved square on the galvo that does not engrave", Machine::GALVO_24, {{"Fiber", "30"}}, 1, false, true},
        {"hatched square on the galvo that does not engrave", Machine::GALVO_24, {{"Fiber", "30"}}, 4, false, true},
    };
    DashboardPrinting dashboard;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GalvoBench bench(c.machine);
        GalvoBench::make(c.machine, c.lasers);
        const QString name = QString::fromLatin1(c.name);
        addJobRows(name, sceneFolder(), squareAndFrame(), squareAs(c.squareType));
        const Given given = givenBy(printedFromTheList(dashboard, name));
        EXPECT_EQ(given.rows > 0, c.engraved) << given.rows << " raster rows";
        EXPECT_EQ(given.patterns > 0, c.hatched) << given.patterns << " hatch patterns";
        // The frame is cut once; hatch lines come beside it only where the
        // square is hatched.
        if (c.hatched)
            EXPECT_GT(given.strokes, 1u);
        else
            EXPECT_EQ(given.strokes, 1u);
    }
}
