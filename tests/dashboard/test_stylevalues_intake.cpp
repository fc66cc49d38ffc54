// Print jobs whose converted drawings give their paint in quotes, keep
// their style sheet at the end of the file, or fit a view box of another
// shape than the page (as converters other than the suite's may write
// them), or stretch a view box over the page as they say, or mark
// declarations important, through the
// intake into a real job database: the stored job draws as the converted
// drawing did, both drawn by librsvg (the stored job may
// lie elsewhere on the table; the two are laid over each other by their
// ink).
#include "dashboard/newjobhandler.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/inkcompare.h"
#include "tests/dashboard/standinconverter.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using InkCompare::inkOf;

QByteArray converted(const QByteArray &root, const QByteArray &content, const QByteArray &after = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"595pt\" height=\"842pt\" " + root + ">\n"
           "<defs><linearGradient id=\"half\"><stop offset=\"0.5\" stop-color=\"#000000\"/><stop offset=\"0.5\" "
           "stop-color=\"#ffffff\"/></linearGradient></defs>\n<pageSet><page>\n" + content
           + "\n</page></pageSet>\n" + after + "</svg>\n";
}

struct Case {
    const char *title;
    QByteArray drawing;
};

} // namespace

TEST(StyleValuesAtIntake, StoredJobsDrawAsTheConvertedDrawings)
{
    const QByteArray a4 = "viewBox=\"0 0 595 842\"";
    const Case cases[] = {
        {"Paint in quotes",
         converted(a4, "<rect x=\"100\" y=\"100\" width=\"200\" height=\"100\" style=\"fill:url(&quot;#half&quot;)\"/>"
                       "<rect x=\"100\" y=\"300\" width=\"200\" height=\"100\" "
                       "style=\"fill:#000000;font-family:'Face;fill:none'\"/>"
                       "<style>.q{fill:url('#half')}</style><rect class=\"q\" x=\"100\" y=\"500\" width=\"200\" "
                       "height=\"100\"/>")},
        {"Style sheet at the end",
         converted(a4, "<rect class=\"ring\" x=\"100\" y=\"100\" width=\"200\" height=\"100\"/>"
                       "<rect id=\"halved\" x=\"100\" y=\"300\" width=\"200\" height=\"100\"/>",
                   "<style>.ring{fill:none;stroke:#000000;stroke-width:12} #halved{fill:url(#half)}</style>")},
        {"View box centred whole",
         converted("viewBox=\"0 0 595 421\"", "<rect x=\"100\" y=\"100\" width=\"200\" height=\"100\" fill=\"#000000\"/>"
                                              "<rect x=\"400\" y=\"300\" width=\"100\" height=\"100\" "
                                              "fill=\"#000000\"/>")},
        {"View box stretched as it says",
         converted("viewBox=\"0 0 595 421\" preserveAspectRatio=\"none\"",
                   "<rect x=\"100\" y=\"100\" width=\"200\" height=\"100\" fill=\"#000000\"/>"
                   "<rect x=\"400\" y=\"300\" width=\"100\" height=\"100\" fill=\"#000000\"/>")},
        {"Declarations marked important",
         converted(a4, "<style>.imp{fill:#000000 !important} #byid{fill:none}</style>"
                       "<rect class=\"imp\" id=\"byid\" x=\"100\" y=\"100\" width=\"200\" height=\"100\" "
                       "style=\"fill:none\"/>"
                       "<rect x=\"100\" y=\"300\" width=\"200\" height=\"100\" fill=\"none\" "
                       "style=\"fill:#000000 !important;fill:none\"/>"
                       "<rect x=\"100\" y=\"500\" width=\"200\" height=\"100\" fill=\"#000000\" "
                       "style=\"display:none!important\"/>")},
    };
    int connection = 90;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        StandInConverter converter(c.drawing);
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal);
        const QString id = QString::number(++connection);
        handOverPrintJob(handler, id, c.title);
        QByteArray stored;
        ASSERT_NO_FATAL_FAILURE(waitForStoredDrawing(handler, ready, errors, c.title, stored));
        InkCompare::expectSameInk(inkOf(c.drawing), inkOf(stored));
    }
}
