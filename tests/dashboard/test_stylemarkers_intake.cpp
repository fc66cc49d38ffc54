// A print job whose converted drawing gives its lines arrowheads only
// through the rules of a style sheet, through the intake into a real job
// database: the job is stored, and the operator is told once, naming the
// job, that the markers are left out. Rules that set no marker tell nothing.
#include "dashboard/newjobhandler.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/standinconverter.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(StyleMarkersAtIntake, AreToldOnceNamingTheJob)
{
    const QByteArray arrow = "<marker id=\"head\" markerWidth=\"8\" markerHeight=\"8\" refX=\"4\" refY=\"4\">"
                             "<path d=\"M 0 0 L 8 4 L 0 8 z\"/></marker>";
    struct Case {
        const char *title;
        const char *rules;
        bool told;
    };
    const Case cases[] = {
        {"Arrows by rule", "path.arrowed, .other { marker-end: url(#head); }", true},
        {"Plain lines by rule", "path.arrowed { stroke: #000000; stroke-width: 2; }", false},
    };
    int connection = 70;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        StandInConverter converter(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"595pt\" "
            "height=\"842pt\" viewBox=\"0 0 595 842\">\n<defs><style>"
            + QByteArray(c.rules) + "</style>" + arrow + "</defs>\n<pageSet><page>\n"
            "<path class=\"arrowed\" style=\"fill:none;stroke:rgb(0%,0%,0%);\" d=\"M 100 742 L 300 742\"/>\n"
            "</page></pageSet>\n</svg>\n");
        NewJobHandler handler;
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), warnings(&handler, &NewJobHandler::warningSignal),
            errors(&handler, &NewJobHandler::errorSignal);
        const QString id = QString::number(++connection);
        handOverPrintJob(handler, id, c.title);
        ASSERT_EVENTUALLY(ready.size() == 1 || !errors.isEmpty(), 60000);
        ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
        ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
        EXPECT_EQ(IntakeTest::sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")),
                  QString::fromLatin1(c.title));
        if (!c.told) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings[0][1].toString().toStdString();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings[0][1].toString(),
                  QStringLiteral("Parts of the drawing of the job &quot;%1&quot; could not be read and are left out "
                                 "of it:<ul><li>Markers (arrowheads and dots) at the ends and corners of lines</li></ul>")
                      .arg(QString::fromLatin1(c.title)));
    }
}
