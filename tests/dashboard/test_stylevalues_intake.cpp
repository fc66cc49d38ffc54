// Print jobs whose converted drawings give their paint in quotes, keep
// their style sheet at the end of the file, or fit a view box of another
// shape than the page (as converters other than the suite's may write
// them), or stretch a view box over the page as they say, through the
// intake into a real job database: the stored job draws as the converted
// drawing did, both drawn by librsvg (the stored job may
// lie elsewhere on the table; the two are laid over each other by their
// ink).
#include "dashboard/newjobhandler.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/standinconverter.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using IntakeTest::sql;

// Inked dots of a picture, and the box round them.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> dots;
    QRect box;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && dots[size_t(y) * width + x]; }
};

// librsvg's picture of a drawing at 96 dots an inch: its page set and pages
// drawn as the groups they are.
Ink inkOf(QByteArray svg)
{
    svg.replace("<pageSet", "<g").replace("</pageSet>", "</g>").replace("<page ", "<g ").replace("<page>", "<g>")
        .replace("</page>", "</g>");
    QProcess p;
    p.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-f"), QStringLiteral("png"), QStringLiteral("-b"),
                                             QStringLiteral("white"), QStringLiteral("--dpi-x"), QStringLiteral("96"),
                                             QStringLiteral("--dpi-y"), QStringLiteral("96")});
    EXPECT_TRUE(p.waitForStarted(10000));
    p.write(svg);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    const QImage picture = QImage::fromData(p.readAllStandardOutput(), "PNG");
    EXPECT_FALSE(picture.isNull()) << p.readAllStandardError().toStdString();
    Ink ink;
    ink.width = picture.width();
    ink.height = picture.height();
    ink.dots.resize(size_t(ink.width) * ink.height);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                ink.dots[size_t(y) * ink.width + x] = true;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

// The inked dots of `a` that `b`, moved by `by`, has no ink within two
// dots of.
qint64 unmatched(const Ink &a, const Ink &b, const QPoint &by)
{
    qint64 n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!a.at(x, y))
                continue;
            bool near = false;
            for (int j = -2; j <= 2 && !near; ++j)
                for (int i = -2; i <= 2 && !near; ++i)
                    near = b.at(x + i - by.x(), y + j - by.y());
            n += !near;
        }
    return n;
}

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
    };
    int connection = 90;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        StandInConverter converter(c.drawing);
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), errors(&handler, &NewJobHandler::errorSignal);
        const QString id = QString::number(++connection);
        handOverPrintJob(handler, id, c.title);
        ASSERT_EVENTUALLY(ready.size() == 1 || !errors.isEmpty(), 60000);
        ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
        ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
        ASSERT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")), QString::fromLatin1(c.title));
        const QByteArray stored = sql(QStringLiteral("SELECT d.JobData FROM NewJobs n JOIN JobData d ON d.ID = "
                                                     "n.JobDataID ORDER BY n.ID DESC LIMIT 1"))
                                      .toUtf8();
        const Ink want = inkOf(c.drawing), got = inkOf(stored);
        ASSERT_GT(want.box.width() * want.box.height(), 10000) << "librsvg draws nothing";
        EXPECT_NEAR(got.box.width(), want.box.width(), 3);
        EXPECT_NEAR(got.box.height(), want.box.height(), 3);
        const QPoint by = got.box.topLeft() - want.box.topLeft();
        qint64 inked = 0;
        for (const bool dot : want.dots)
            inked += dot;
        EXPECT_LT(unmatched(want, got, by), inked / 200) << "dots drawn and not stored, of " << inked;
        EXPECT_LT(unmatched(got, want, -by), inked / 200) << "dots stored where nothing is drawn, of " << inked;
    }
}
