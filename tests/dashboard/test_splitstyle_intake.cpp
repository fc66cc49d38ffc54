// Print jobs of several pages whose style sheets and definitions stand on
// one page (or outside all of them) and paint the others, or whose pages use
// parts, gradients, clips and masks another page writes among its parts,
// from a stand-in converter through the intake into a real job database:
// each stored page, drawn by librsvg, draws as the same page of the
// converted drawing does.
#include "dashboard/newjobhandler.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/inkcompare.h"
#include "tests/dashboard/standinconverter.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {


// The drawing with every page but the one given hidden (the pages of a
// converted drawing lie over each other).
QByteArray onlyPage(const QByteArray &svg, int page)
{
    QByteArray out;
    int n = 0, from = 0;
    for (int at = svg.indexOf("<page", 0); at >= 0; at = svg.indexOf("<page", at + 5)) {
        const char next = at + 5 < svg.size() ? svg[at + 5] : '\0';
        if (next != ' ' && next != '>' && next != '/')
            continue;
        if (n++ == page)
            continue;
        out += svg.mid(from, at + 5 - from) + " display=\"none\"";
        from = at + 5;
    }
    return out + svg.mid(from);
}

QByteArray converted(const QByteArray &head, const QByteArray &first, const QByteArray &second)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"595pt\" height=\"842pt\" viewBox=\"0 0 595 842\">\n"
           + head + "<pageSet><page>\n" + first + "\n</page>\n<page>\n" + second + "\n</page></pageSet>\n</svg>\n";
}

const QByteArray ring = "<style>.ring{fill:none;stroke:#000000;stroke-width:12}</style>";
const QByteArray half = "<linearGradient id=\"half\"><stop offset=\"0.5\" stop-color=\"#000000\"/><stop offset=\"0.5\" "
                        "stop-color=\"#ffffff\"/></linearGradient>";
const QByteArray cut = "<clipPath id=\"cut\"><rect x=\"100\" y=\"100\" width=\"100\" height=\"300\"/></clipPath>";
const QByteArray ringed = "<rect class=\"ring\" x=\"100\" y=\"100\" width=\"200\" height=\"100\"/>";
const QByteArray ringedWide = "<rect class=\"ring\" x=\"150\" y=\"300\" width=\"300\" height=\"200\"/>";
// Paint servers, a clip and a mask written among the parts of a page, as
// some converters write them, with a part that shows them there.
const QByteArray looseHalf = "<linearGradient id=\"loosehalf\"><stop offset=\"0.5\" stop-color=\"#000000\"/>"
                             "<stop offset=\"0.5\" stop-color=\"#ffffff\"/></linearGradient>"
                             "<rect x=\"100\" y=\"100\" width=\"200\" height=\"100\" fill=\"url(#loosehalf)\"/>";
const QByteArray looseCutAndMask = "<clipPath id=\"loosecut\"><circle cx=\"200\" cy=\"400\" r=\"80\"/></clipPath>"
                                   "<mask id=\"loosemask\"><rect x=\"300\" y=\"600\" width=\"50\" height=\"150\" "
                                   "fill=\"#ffffff\"/></mask>"
                                   "<rect x=\"100\" y=\"100\" width=\"100\" height=\"100\" fill=\"#000000\"/>";
// A group another page shows whose part is painted by a gradient that page
// writes among its parts as well.
const QByteArray shownGroup = "<linearGradient id=\"edge\" x1=\"0\" x2=\"1\"><stop offset=\"0.3\" "
                              "stop-color=\"#ffffff\"/><stop offset=\"0.3\" stop-color=\"#000000\"/></linearGradient>"
                              "<g id=\"badge\" transform=\"translate(10 20)\"><rect id=\"plate\" x=\"100\" y=\"100\" "
                              "width=\"200\" height=\"120\" fill=\"url(#edge)\"/>"
                              "<circle cx=\"400\" cy=\"160\" r=\"50\" fill=\"#000000\"/></g>";

} // namespace

TEST(SplitStyleAtIntake, EveryStoredPageDrawsAsItsConvertedPage)
{
    const struct {
        const char *title;
        QByteArray drawing;
    } cases[] = {
        {"Style sheet on the first page", converted("", ring + ringed, ringedWide)},
        {"Style sheet on the last page", converted("", ringed, ringedWide + ring)},
        {"Style sheet in definitions on a page",
         converted("", ringed, "<defs>" + ring + "</defs>" + ringedWide)},
        {"Rules of a later page win",
         converted("", ring + ringed, "<style>.ring{stroke-width:2}</style>" + ringedWide)},
        {"Definitions on the other page",
         converted("", "<defs>" + half + "</defs><rect x=\"100\" y=\"100\" width=\"200\" height=\"300\" fill=\"#000000\" "
                       "clip-path=\"url(#cut)\"/>",
                   "<defs>" + cut + "</defs><rect x=\"100\" y=\"500\" width=\"300\" height=\"100\" "
                                    "style=\"fill:url(&quot;#half&quot;)\"/>")},
        {"Style sheet at the top level", converted(ring + "\n", ringed, ringedWide)},
        {"Style sheet between the pages",
         converted("", ringed, ringedWide).replace("</page>\n<page>", "</page>\n" + ring + "<page>")},
        {"Style sheet before all pages",
         converted("<defs>" + ring + half + "</defs>\n", ringed,
                   ringedWide + "<rect x=\"100\" y=\"600\" width=\"300\" height=\"100\" fill=\"url(#half)\"/>")},
        {"A part of the other page used again",
         converted("", "<g fill=\"#ffffff\"><path id=\"mark\" d=\"M 100 100 h 200 v 100 z\" stroke=\"#000000\" "
                       "stroke-width=\"10\"/></g>",
                   "<use xlink:href=\"#mark\" x=\"50\" y=\"400\" fill=\"#ffffff\"/><use href=\"#mark\" y=\"200\" fill=\"#000000\"/>")},
        {"A gradient among the parts of the other page",
         converted("", looseHalf,
                   "<rect x=\"100\" y=\"500\" width=\"300\" height=\"100\" style=\"fill:url(&quot;#loosehalf&quot;)\"/>")},
        {"A gradient among the parts of a later page",
         converted("", "<rect x=\"100\" y=\"500\" width=\"300\" height=\"100\" fill=\"url(#loosehalf)\"/>",
                   looseHalf)},
        {"A clip and a mask among the parts of the other page",
         converted("", looseCutAndMask,
                   "<rect x=\"100\" y=\"300\" width=\"300\" height=\"300\" fill=\"#000000\" clip-path=\"url(#loosecut)\"/>"
                   "<rect x=\"250\" y=\"550\" width=\"200\" height=\"250\" fill=\"#000000\" mask=\"url(#loosemask)\"/>")},
        {"A group of the other page and the gradient its part takes",
         converted("", shownGroup, "<use href=\"#badge\" y=\"400\"/><use href=\"#plate\" x=\"200\" y=\"250\"/>")},
    };
    int connection = 40;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        StandInConverter converter(c.drawing);
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal);
        handOverPrintJob(handler, QString::number(++connection), c.title);
        QByteArray stored;
        ASSERT_NO_FATAL_FAILURE(waitForStoredDrawing(handler, ready, errors, c.title, stored));
        ASSERT_EQ(stored.count("<page "), 2) << stored.left(600).toStdString();
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(page + 1);
            InkCompare::expectSameInk(InkCompare::inkOf(onlyPage(c.drawing, page)),
                                      InkCompare::inkOf(onlyPage(stored, page)));
        }
    }
}
