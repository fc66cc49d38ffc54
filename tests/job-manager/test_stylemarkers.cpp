// Markers (and pattern fills) that a drawing sets only through the rules of
// its style sheet, or that lines inherit from the groups they lie in,
// opened as jobs in the job edit dialog of the real window and printed with
// the job list's Quick Print. librsvg says whether the drawing shows them:
// where it does, the reader leaves them out and the operator is told so,
// once; where the rules set nothing that is left out, nothing is told.
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>

#include <vector>

namespace {

using namespace RsvgEditPrintTest;

// The arrowhead the lines name, and its picture alone.
const QByteArray arrowHead = "<path d=\"M 0 0 L 10 5 L 0 10 z\" fill=\"#000000\"/>";
const QByteArray arrow = "<defs><marker id=\"arrow\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\" "
                         "orient=\"auto\">" + arrowHead + "</marker></defs>";
// A pattern of fine dots: filling a large square with it takes more tiles
// than a drawing may copy.
const QByteArray dot = "<rect width=\"0.5\" height=\"0.5\" fill=\"#000000\"/>";
const QByteArray dots = "<defs><pattern id=\"dots\" width=\"1\" height=\"1\" patternUnits=\"userSpaceOnUse\">" + dot
                        + "</pattern></defs>";

const char *const kMarkers = "Markers (arrowheads and dots) at the ends and corners of lines";
const char *const kCopies = "Copies of parts and pattern fills that would be too large";

QByteArray markedPage(const QByteArray &content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">\n"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">\n"
           "<rect id=\"square\" x=\"72\" y=\"72\" width=\"72\" height=\"72\" fill=\"#000000\"/>\n"
           + content + "\n</page></pageSet>\n</svg>\n";
}

QByteArray styled(const QByteArray &rules)
{
    return "<defs><style type=\"text/css\">" + rules + "</style></defs>";
}

// Whether librsvg's picture of the drawing changes when `part` (the
// content of a marker or a pattern) draws nothing: whether it shows it.
bool rsvgShows(const QByteArray &svg, const QByteArray &part)
{
    QByteArray without = svg;
    without.replace(part, QByteArray());
    const QImage with = rsvgPicture(plain(svg), QSizeF(9.5 * 96, 9 * 96), 96);
    const QImage bare = rsvgPicture(plain(without), QSizeF(9.5 * 96, 9 * 96), 96);
    if (with.isNull() || bare.isNull() || with.size() != bare.size())
        return false;
    int differing = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            differing += with.pixel(x, y) != bare.pixel(x, y);
    return differing > 10;
}

QStringList toldLeftOut(const LogCapture &log)
{
    return log.lines()
        .filter(QStringLiteral("Message answered automatically:"))
        .filter(QStringLiteral("could not be read and are left out of the job"));
}

struct Case {
    const char *what;
    QByteArray svg;
    QByteArray part;   // what librsvg draws and the reader leaves out
    const char *named; // the line the warning holds; none: no warning
};

std::vector<Case> cases()
{
    const QByteArray line = "d=\"M 300 300 L 500 300 L 500 450\" fill=\"none\" stroke=\"#000000\" stroke-width=\"3\"";
    return {
        {"by class", markedPage(styled(".arrowed{marker-end:url(#arrow)}") + arrow + "<path class=\"arrowed\" " + line + "/>"),
         arrowHead, kMarkers},
        {"by id", markedPage(styled("#shaft { marker-start: url(#arrow); }") + arrow
                       + "<line id=\"shaft\" x1=\"300\" y1=\"300\" x2=\"500\" y2=\"300\" stroke=\"#000000\" "
                         "stroke-width=\"3\"/>"),
         arrowHead, kMarkers},
        {"by element name", markedPage(styled("polyline{marker-mid:url(#arrow)}") + arrow
                                 + "<polyline points=\"300,300 400,350 500,300\" fill=\"none\" stroke=\"#000000\" "
                                   "stroke-width=\"3\"/>"),
         arrowHead, kMarkers},
        {"by a selector list in the short form",
         markedPage(styled("rect.x, .a, path.b { marker: url(#arrow) }") + arrow + "<path class=\"b\" " + line + "/>"),
         arrowHead, kMarkers},
        {"by a rule of a group", markedPage(styled(".layer{marker-end:url(#arrow)}") + arrow + "<g class=\"layer\"><g><path "
                                      + line + "/></g></g>"),
         arrowHead, kMarkers},
        {"by the style of an outer group",
         markedPage(arrow + "<g style=\"marker-end:url(#arrow)\"><g><polygon points=\"300,300 400,350 500,300\" "
                      "fill=\"none\" stroke=\"#000000\" stroke-width=\"3\"/></g></g>"),
         arrowHead, kMarkers},
        {"by rules after the lines", markedPage(arrow + "<path class=\"arrowed\" " + line + "/>"
                                          + styled(".arrowed{marker-end:url(#arrow)}")),
         arrowHead, kMarkers},
        {"by a rule naming the marker in quotes",
         markedPage(styled(".arrowed{marker-end:url(\"#arrow\")}") + arrow + "<path class=\"arrowed\" " + line + "/>"),
         arrowHead, kMarkers},
        {"by a style attribute naming the marker in quotes",
         markedPage(arrow + "<path style=\"marker-start:url('#arrow')\" " + line + "/>"), arrowHead, kMarkers},
        {"by a rule of a use", markedPage(styled("use.arrowed{marker-end:url(#arrow)}") + arrow
                                          + "<defs><path id=\"stroke\" " + line + "/></defs>"
                                            "<use class=\"arrowed\" xlink:href=\"#stroke\"/>"),
         arrowHead, kMarkers},
        {"by a rule of the drawing", markedPage(styled("svg{marker-mid:url(#arrow)}") + arrow + "<path " + line + "/>"),
         arrowHead, kMarkers},
        {"by a rule of the group holding the rules",
         markedPage("<g class=\"layer\">" + styled(".layer{marker-end:url(#arrow)}") + arrow + "<path " + line
                    + "/></g>"),
         arrowHead, kMarkers},
        {"pattern fill by class", markedPage(styled(".dotted{fill:url(#dots)}") + dots
                                       + "<rect class=\"dotted\" x=\"200\" y=\"200\" width=\"400\" height=\"400\"/>"),
         dot, kCopies},
        {"rules that set no marker", markedPage(styled(".arrowed{stroke:#000000;stroke-width:3}") + arrow
                                          + "<path class=\"arrowed\" d=\"M 300 300 L 500 300\" fill=\"none\"/>"),
         arrowHead, nullptr},
        {"a marker rule that no line takes", markedPage(styled(".other{marker-end:url(#arrow)}") + arrow
                                                  + "<path class=\"arrowed\" " + line + "/>"),
         arrowHead, nullptr},
    };
}

} // namespace

// Each drawing opened as a job: told once, naming what librsvg draws and
// the reader leaves out; a drawing whose rules leave nothing out is not.
TEST_F(EditThenPrint, PartsSetByStyleRulesAreToldWhenLeftOut)
{
    int n = 0;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rsvgShows(c.svg, c.part), c.named != nullptr) << "librsvg does not draw it as the case says";
        LogCapture log;
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Styled %1").arg(++n), c.svg, QStringLiteral("<list/>")));
        const QStringList told = toldLeftOut(log);
        if (!c.named) {
            EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            continue;
        }
        EXPECT_EQ(told.size(), 1) << told.join('\n').toStdString();
        if (told.size() != 1)
            continue;
        EXPECT_TRUE(told.first().contains(QStringLiteral("<li>%1</li>").arg(QLatin1String(c.named))))
            << told.first().toStdString();
        for (const char *other : {kMarkers, kCopies})
            if (qstrcmp(other, c.named) != 0) {
                EXPECT_FALSE(told.first().contains(QLatin1String(other))) << told.first().toStdString();
            }
    }
}

// A job whose lines take their arrowheads from a class rule, printed with
// the job list's Quick Print, its drawing never opened: the print goes out
// and the dashboard tells the operator, naming the job, that the markers
// are missing from it.
TEST_F(EditThenPrint, AQuickPrintOfLinesMarkedByRulesTellsTheMarkersAreMissing)
{
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\">"
        "<objects><processPage page=\"0\"><object id=\"square\"/></processPage></objects></process></list>");
    const Case c = cases().front();
    ASSERT_TRUE(rsvgShows(c.svg, c.part));
    EditAndPrint m;
    QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
    m.name = QStringLiteral("Marked by rules from the list");
    addJobRows(m.name, sceneFolder(), c.svg, processes);
    const size_t before = m.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    ASSERT_EVENTUALLY(m.received().size() > before, 60000);
    ASSERT_EVENTUALLY(!warnings.isEmpty(), 10000);
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0][1].toString(),
              QStringLiteral("Parts of the drawing of the job &quot;%1&quot; could not be read and are left out of it:"
                             "<ul><li>%2</li></ul>")
                  .arg(m.name, QLatin1String(kMarkers)));
}
