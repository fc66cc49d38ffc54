// A print job whose converted drawing can be taken only in part, through
// the intake into a real job database: the job is stored with what could be
// taken, and the operator is told once, naming the job, what was left out.
// A drawing taken whole is stored without a word.
#include "dashboard/newjobhandler.h"

#include "common/database/databasenames.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/standinconverter.h"
#include "tests/support/eventually.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using IntakeTest::sql;

// Every drawing opens with a black square that can be taken, and the case's content follows it in
// the same group, so even a case whose own content is all dropped leaves a path to store.
QByteArray converted(const QByteArray &content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"595pt\" "
           "height=\"842pt\" viewBox=\"0 0 595 842\" version=\"1.2\">\n<pageSet><page>\n<g id=\"surface1\">\n"
           "<path style=\"stroke:none;fill:rgb(0%,0%,0%);\" d=\"M 100 742 L 300 742 L 300 542 L 100 542 Z\"/>\n"
           + content + "</g>\n</page></pageSet>\n</svg>\n";
}

// Draws the same square as converted(): 100 to 300 points up from the bottom of a page 842 high is
// y 742 to 542 counted from the top.
QByteArray postScript(const QByteArray &title)
{
    return "%!PS-Adobe-3.0\n%%Title: " + title + "\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
           "100 100 200 200 rectfill\nshowpage\n%%EOF\n";
}

} // namespace

TEST(DrawingTakenInPartAtIntake, IsStoredAndToldOnceNamingTheJob)
{
    struct Case {
        const char *title;
        QByteArray content;
        const char *named; // none: nothing is told
    };
    // The two pictures, a missing file and a web address on this machine, are expected as one
    // entry with the count 2. The 300 nested groups exceed the 256 levels named, so the path
    // inside them is the part lost.
    const Case cases[] = {
        {"Logo left out",
         "<image x=\"300\" y=\"300\" width=\"100\" height=\"100\" xlink:href=\"/nonexistent/logo.png\"/>\n"
         "<image x=\"300\" y=\"400\" width=\"100\" height=\"100\" xlink:href=\"http://127.0.0.1:9/logo.png\"/>\n",
         "Pictures that could not be read: 2"},
        {"Nested too deep", QByteArray("<g>").repeated(300) + "<path d=\"M 0 0 L 9 9 Z\"/>" + QByteArray("</g>").repeated(300),
         "Parts nested deeper than 256 levels"},
        {"Taken whole", "<path style=\"fill:rgb(0%,0%,0%);\" d=\"M 400 742 L 450 742 L 450 700 Z\"/>\n", nullptr},
    };
    int connection = 40;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        StandInConverter converter(converted(c.content));
        NewJobHandler handler;
        // The spies are connected before any data is handed over, so a signal sent during the
        // handover is counted too.
        QSignalSpy ready(&handler, &NewJobHandler::jobReady), warnings(&handler, &NewJobHandler::warningSignal),
            errors(&handler, &NewJobHandler::errorSignal);
        const QString id = QString::number(++connection);
        handler.handlePrinterData(id, QStringLiteral("PrintData"), postScript(c.title));
        handler.handlePrinterData(id, QStringLiteral("PrintData"), QByteArray(1, '\x04'));
        // An error ends the wait as well, so a refused job fails on the next line with its own
        // message instead of after a minute.
        ASSERT_EVENTUALLY(ready.size() == 1 || !errors.isEmpty(), 60000);
        ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
        ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
        // Stored with what could be taken.
        EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")), QString::fromLatin1(c.title));
        // The newest row belongs to this case: the titles differ, so the name check above would
        // show a row left by an earlier one.
        const QString stored = sql(QStringLiteral("SELECT d.JobData FROM NewJobs n JOIN JobData d ON d.ID = n.JobDataID "
                                                  "ORDER BY n.ID DESC LIMIT 1"));
        EXPECT_TRUE(stored.contains(QStringLiteral("<path"))) << "the part that could be taken was not stored: "
                                                               << stored.toStdString();
        if (!c.named) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings[0][1].toString().toStdString();
            continue;
        }
        // Stops here unless there is exactly one warning, as the lines below index into the first.
        ASSERT_EQ(warnings.size(), 1);
        const QString text = warnings[0][1].toString();
        EXPECT_EQ(warnings[0][0].toString(), QStringLiteral("Warning"));
        EXPECT_TRUE(text.contains(QStringLiteral("Parts of the drawing of the job &quot;%1&quot; could not be read and "
                                                 "are left out of it:")
                                      .arg(QString::fromLatin1(c.title))))
            << text.toStdString();
        // Matching the closing tag too pins the whole entry: a count of 20 would not pass for 2.
        EXPECT_TRUE(text.contains(QStringLiteral("<li>%1</li>").arg(QString::fromLatin1(c.named)))) << text.toStdString();
    }
}
