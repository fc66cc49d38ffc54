// Drawings whose paint and fonts are given in the forms other programs
// write: references and font names in quotes, semicolons and braces inside
// quotes, style sheets placed after the parts they paint (one of them hiding
// a part), declarations marked important, and a view box of another shape
// than the page with no word on how it is fitted (centred whole, as SVG has
// it) or with one (placed at an edge, cut to fill, nothing beyond the page
// shown or burned). Each is opened as a job in the job edit dialog of the
// real window, shown, printed with the dialog's Quick Print through the
// dashboard to a listener of the test, saved, opened again and printed
// again; the view, both prints and the stored job are laid over librsvg's
// rendering of the drawing.
#include "tests/job-manager/rsvgeditprinttestsupport.h"

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

// Letters' edges, which two font renderers draw a little apart, match
// within a few dots.
const Match kStyled{"stylevalues", 3, 200};

struct Drawing {
    const char *name;
    QByteArray svg;
    std::vector<QRectF> boxes; // where its parts are shown (inches)
};

// A gradient whose left half is black and right half white: a fill that
// takes it inks only the left half of its part.
const QByteArray halfBlack = "<linearGradient id=\"half\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
                             "<stop offset=\"0.5\" stop-color=\"#000000\"/><stop offset=\"0.5\" "
                             "stop-color=\"#ffffff\"/></linearGradient>";
// A pattern of one tile over the page, black over the left halves of the
// rings of the lower row: a stroke that takes it inks only their left halves.
const QByteArray leftHalves = "<pattern id=\"lefts\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" "
                              "height=\"648\"><rect x=\"0\" y=\"0\" width=\"144\" height=\"648\" fill=\"#000000\"/>"
                              "<rect x=\"250\" y=\"0\" width=\"110\" height=\"648\" fill=\"#000000\"/></pattern>";

QByteArray styledPage(const QByteArray &content, const QByteArray &root = "viewBox=\"0 0 684 648\"",
                const QByteArray &after = QByteArray())
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" " + root + ">\n<defs>" + halfBlack + leftHalves + "</defs>\n<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">\n"
           + content + "\n</page></pageSet>\n" + after + "</svg>\n";
}

QByteArray styleElement(const QByteArray &rules)
{
    return "<style type=\"text/css\">" + rules + "</style>";
}

// Parts at the inch marks of a page of 72 units an inch.
QByteArray square(const char *id, double x, double y, const QByteArray &more)
{
    return "<rect id=\"" + QByteArray(id) + "\" x=\"" + QByteArray::number(x * 72) + "\" y=\"" + QByteArray::number(y * 72)
           + "\" width=\"144\" height=\"144\" " + more + "/>";
}

QByteArray words(const char *id, double x, double y, const QByteArray &more, const char *text = "Talvex")
{
    return "<text id=\"" + QByteArray(id) + "\" x=\"" + QByteArray::number(x * 72) + "\" y=\""
           + QByteArray::number(y * 72) + "\" " + more + ">" + text + "</text>";
}

std::vector<Drawing> drawings()
{
    // Four parts on a row and four below them, each in a box of 2.4 inches.
    const std::vector<QRectF> grid{{0.8, 0.8, 2.4, 2.4}, {3.8, 0.8, 2.4, 2.4}, {0.8, 3.8, 2.4, 2.4},
                                   {3.8, 3.8, 2.4, 2.4}};
    const QByteArray ring = "fill=\"none\" stroke-width=\"24\"";
    const QByteArray letters = "font-weight:bold;font-size:64px;fill:#000000";
    return {
        {"QuotedReferencesInStyleAttributes",
         styledPage(square("dq", 1, 1, "style=\"fill:url(&quot;#half&quot;)\"")
              + square("sq", 4, 1, "style=\"fill:url('#laterhalf') ;stroke:none\"")
              + square("ringdq", 1, 4, ring + " style=\"stroke:url( &quot;#lefts&quot; )\"")
              + square("ringsq", 4, 4, "style=\"fill:none;stroke:url('#lefts');stroke-width:24px\""),
              "viewBox=\"0 0 684 648\"", "<defs>" + QByteArray(halfBlack).replace("\"half\"", "\"laterhalf\"") + "</defs>"),
         grid},
        {"QuotedReferencesInRules",
         styledPage(styleElement("@charset \"UTF-8\";\n.dq{fill:url(\"#half\")} rect.sq { fill: url('#half'); }\n#ringdq{stroke:url(\"#lefts\")} "
                           ".ringsq{fill:none;stroke:url('#lefts');stroke-width:24}")
              + square("dq", 1, 1, "class=\"dq\"") + square("sq", 4, 1, "class=\"sq\"")
              + square("ringdq", 1, 4, ring) + square("ringsq", 4, 4, "class=\"ringsq\"")),
         grid},
        {"QuotedFontNames",
         styledPage(styleElement(".mono{font-family:\"DejaVu Sans Mono\", monospace;" + letters + "}")
              + words("serif", 1, 2, "style=\"font-family:'DejaVu Serif', serif;" + letters + "\"")
              + words("mono", 1, 4, "class=\"mono\"")
              + words("attribute", 1, 6, "font-family=\"'DejaVu Serif'\" style=\"" + letters + "\"")),
         {{0.8, 1.0, 4.6, 1.3}, {0.8, 3.0, 4.6, 1.3}, {0.8, 5.0, 4.6, 1.3}}},
        {"SemicolonsAndBracesInQuotes",
         styledPage(styleElement(".semi{fill:#000000;font-family:\"Semi;fill:none\"}\n"
                           ".brace{font-family:'Brace}';fill:#000000} .after{fill:#000000}")
              + square("inattribute", 1, 1, "style=\"fill:#000000;font-family:'Name;fill:none'\"")
              + square("inrule", 4, 1, "class=\"semi\"") + square("brace", 1, 4, "class=\"brace\" fill=\"none\"")
              + square("after", 4, 4, "class=\"after\" fill=\"none\"")),
         grid},
        {"RulesAfterTheParts",
         styledPage("<g id=\"layer\" class=\"layer\">" + square("byclass", 1, 1, "class=\"late\"")
                  + "<ellipse id=\"byelement\" cx=\"360\" cy=\"144\" rx=\"72\" ry=\"72\"/></g>"
                  + square("byid", 1, 4, QByteArray()) + square("white", 4, 4, "class=\"white\"")
                  + square("hidden", 6.5, 6.5, "class=\"hidden\" fill=\"#000000\"")
                  + styleElement(".white{fill:#ffffff}"),
              "viewBox=\"0 0 684 648\"",
              styleElement(".late{fill:none;stroke:#000000;stroke-width:24}\nellipse{fill:none;stroke:#000000;"
                           "stroke-width:24}\n#byid{fill:url(#half)}")
                  + styleElement("<![CDATA[ .hidden { display: none } ]]>")),
         grid},
        // Half as tall as the page: shown 2.25 inches down, centred.
        {"AViewBoxCentredWholeByDefault",
         styledPage(square("left", 1, 1, "fill=\"#000000\"") + square("right", 6, 2, "fill=\"#000000\""),
              "viewBox=\"0 0 684 324\""),
         {{0.8, 3.05, 2.4, 2.4}, {5.8, 4.05, 2.4, 2.4}}},
        // Half as wide as the page, starting half an inch in, given at its
        // right edge.
        {"AViewBoxPlacedAsItSays",
         styledPage(square("top", 1, 1, "fill=\"#000000\"") + square("bottom", 1.5, 6, "fill=\"#000000\""),
              "viewBox=\"36 0 342 648\" preserveAspectRatio=\"xMaxYMin meet\""),
         {{5.05, 0.8, 2.4, 2.4}, {5.55, 5.8, 2.4, 2.4}}},
        // Twice as tall as the page, cut to fill it: its middle shown, from
        // 4.5 inches down.
        {"AViewBoxCutToFill",
         styledPage(square("upper", 1, 6, "fill=\"#000000\"") + square("lower", 6, 10, "fill=\"#000000\""),
              "viewBox=\"0 0 684 1296\" preserveAspectRatio=\"xMidYMid slice\""),
         {{0.8, 1.3, 2.4, 2.4}, {5.8, 5.3, 2.4, 2.4}}},
        // The same, its parts reaching past the part shown and one wholly
        // beyond it: nothing beyond the page is shown or burned.
        {"AViewBoxCutToFillShowsNothingBeyond",
         styledPage(square("overtop", 1, 3.5, "fill=\"#000000\"") + square("overbottom", 6, 12.5, "fill=\"#000000\"")
                        + square("beyond", 3.5, 0.5, "fill=\"#000000\"")
                        + "<g transform=\"translate(0 600)\">" + square("ringover", 4, 0, "fill=\"none\" stroke=\"#000000\" "
                                                                           "stroke-width=\"24\"") + "</g>",
                    "viewBox=\"0 0 684 1296\" preserveAspectRatio=\"xMidYMid slice\""),
         {{0.8, 0.0, 2.4, 1.2}, {5.8, 7.8, 2.4, 1.2}, {3.8, 3.8, 2.4, 2.4}}},
        // Drawings nested in the page cut to fill their boxes: clipped to
        // them, unless their overflow is visible.
        {"NestedDrawingsCutToTheirBoxes",
         styledPage("<svg x=\"72\" y=\"72\" width=\"144\" height=\"144\" viewBox=\"0 0 10 20\" "
                    "preserveAspectRatio=\"xMidYMid slice\"><rect x=\"-10\" y=\"-10\" width=\"30\" height=\"40\" fill=\"#000000\"/></svg>"
                    "<svg x=\"324\" y=\"324\" width=\"72\" height=\"72\" viewBox=\"0 0 10 10\" overflow=\"visible\">"
                    "<rect x=\"-5\" y=\"-5\" width=\"20\" height=\"20\" fill=\"#000000\"/></svg>"),
         {{0.8, 0.8, 2.4, 2.4}, {3.8, 3.8, 2.4, 2.4}}},
        // Declarations marked important win over more specific rules, over
        // later and inline declarations and over attributes; an important
        // inline one wins over an important rule.
        {"ImportantDeclarations",
         styledPage(styleElement(".imp{fill:#000000 !important} #idimp{fill:#ffffff} rect.low{fill:#000000 ! IMPORTANT}"
                                 " .both{fill:none!important} .gone{display:none !important}"
                                 " .ringimp{stroke:#000000 !important;stroke-width:24 !important}")
              + square("imp", 1, 1, "class=\"imp\" style=\"fill:none\" fill=\"none\"")
              + square("idimp", 4, 1, "class=\"low\"")
              + square("both", 1, 4, "class=\"both\" style=\"fill:#000000 !important\"")
              + square("inline", 4, 4, "class=\"ringimp\" style=\"fill:none !important; fill:#000000; stroke:none\"")
              + square("gone", 6.5, 6.5, "class=\"gone\" fill=\"#000000\" style=\"display:inline\"")),
         grid},
    };
}

void PrintTo(const Drawing &d, std::ostream *os)
{
    *os << d.name;
}

class StyleValues : public EditThenPrint, public ::testing::WithParamInterface<Drawing>
{
};

} // namespace

// Shown and printed as librsvg draws the drawing; saved, opened again and
// printed, the same, and the stored job draws as the drawing did.
TEST_P(StyleValues, ShowAndPrintAsLibrsvgDrawsThem)
{
    const Drawing &d = GetParam();
    expectEditedAndStoredAsRendered(d.name, d.svg, d.boxes, kStyled);
}

INSTANTIATE_TEST_SUITE_P(Drawings, StyleValues, ::testing::ValuesIn(drawings()),
                         [](const ::testing::TestParamInfo<Drawing> &info) { return std::string(info.param.name); });
