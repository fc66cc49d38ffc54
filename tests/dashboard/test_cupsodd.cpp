// Jobs printed the way print dialogs really send them, with lp into a queue
// of a private CUPS scheduler of the test whose device is the suite's
// backend, into the real dashboard: jobs of several documents, sent raw
// and through the queue's filters, copies, page ranges, held and released
// jobs. What CUPS reports for each job is held against the job database
// (sqlite3): the job CUPS completed is stored once, with every page sent.
#include "common/database/databasenames.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <csignal>

namespace {

using IntakeTest::linesPerPage;
using IntakeTest::sql;

// Records every new job as it is stored: its name and its drawing.
const char kAuditStored[] =
    "DROP TABLE IF EXISTS OddStored; CREATE TABLE OddStored (Seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "Name TEXT, Drawing TEXT);"
    "CREATE TRIGGER IF NOT EXISTS OddStoredJob AFTER INSERT ON NewJobs BEGIN "
    "INSERT INTO OddStored (Name, Drawing) SELECT new.Name, CAST(d.JobData AS TEXT) "
    "FROM JobData d WHERE d.ID = new.JobDataID; END;";

struct Stored {
    QByteArray name;
    QByteArray drawing;
};

QList<Stored> storedJobs()
{
    QList<Stored> jobs;
    const QString rows = sql(QStringLiteral("SELECT hex(Name) || '|' || hex(Drawing) FROM OddStored ORDER BY Seq"));
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.append({QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1()),
                     QByteArray::fromHex(row.section(QLatin1Char('|'), 1).toLatin1())});
    return jobs;
}

// A4 pages, page p stroking pages[p] lines; titled when a title is given.
QByteArray pagesOfLines(const QList<int> &pages, const QByteArray &title = QByteArray())
{
    QByteArray ps = "%!PS-Adobe-3.0\n";
    if (!title.isNull())
        ps += "%%Title: " + title + "\n";
    ps += "%%BoundingBox: 0 0 595 842\n%%Pages: " + QByteArray::number(pages.size()) + "\n%%EndComments\n";
    for (int p = 0; p < pages.size(); ++p) {
        const QByteArray n = QByteArray::number(p + 1);
        ps += "%%Page: " + n + " " + n + "\n";
        for (int i = 0; i < pages[p]; ++i)
            ps += QByteArray::number(72 + 12 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

class CupsOdd : public RunningDashboard
{
protected:
    CupsOdd() : RunningDashboard(QStringLiteral("cupsodd")) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, QStringLiteral("TalvexOdd"), 1, &queues));
        ASSERT_NO_FATAL_FAILURE(startDashboard());
        sql(QLatin1String(kAuditStored));
    }

    void TearDown() override
    {
        RunningDashboard::TearDown();
        cupsd.stop();
    }

    QString writeFile(const QString &name, const QByteArray &bytes) { return IntakeTest::writeFile(dir.path(), name, bytes); }

    // A PDF of the pages made by ps2pdf.
    QString pdfOf(const QString &name, const QByteArray &ps)
    {
        const QString source = writeFile(name + QStringLiteral(".ps"), ps);
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QProcess ps2pdf;
        ps2pdf.start(QStringLiteral("ps2pdf"), {source, pdf});
        EXPECT_TRUE(ps2pdf.waitForFinished(60000));
        EXPECT_EQ(ps2pdf.exitCode(), 0);
        return pdf;
    }

    // The pages of a document as Ghostscript draws them.
    int gsPageCount(const QString &file)
    {
        QTemporaryDir pages;
        QProcess gs;
        gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                        QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                                        QStringLiteral("-r10"), QStringLiteral("-sOutputFile=") + pages.filePath(QStringLiteral("p%d.png")),
                                        file});
        EXPECT_TRUE(gs.waitForFinished(60000));
        return QDir(pages.path()).entryList(QDir::Files).size();
    }

    // lp into the queue: the scheduler's job number (0 when lp refused).
    int lp(const QStringList &arguments)
    {
        const QByteArray answer =
            cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), queues.first()} + arguments);
        lastLp = answer.isNull() ? cupsd.error().toUtf8() : answer;
        const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
        const auto match = id.match(QString::fromLocal8Bit(answer));
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    int jobState(int job) const { return LpSenders::jobState(cupsd, job); }

    QString jobLogText(int job) const { return cupsd.jobLog(job).join(QLatin1Char('\n')); }

    static QStringList spoolFiles()
    {
        return QDir(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    void waitEnded(int job, int timeoutMs = 180000)
    {
        ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, timeoutMs) << jobLogText(job).toStdString();
        ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    }

    PrivateCupsd cupsd;
    QStringList queues;
    QTemporaryDir dir;
    QByteArray lastLp;
};

} // namespace

// One lp of several documents sent raw (a PDF among them), as CUPS hands such
// a job over: one stream of the documents one after the other. Each
// document's every page is stored, in their order, in one job that CUPS
// completes. (A PDF kept everything after it from being read: the job was
// stored with the PDF's pages alone, and CUPS completed it.)
TEST_F(CupsOdd, ARawJobOfSeveralDocumentsIsStoredWithEveryPageOfEach)
{
    const QString a = pdfOf(QStringLiteral("a"), pagesOfLines({2, 3}));
    const QString b = writeFile(QStringLiteral("b.ps"), pagesOfLines({4, 5, 6}));
    const QString c = pdfOf(QStringLiteral("c"), pagesOfLines({7}));
    const struct {
        const char *name;
        QStringList files;
        QList<int> pages;
    } rows[] = {
        {"PDF, PostScript, PDF", {a, b, c}, {2, 3, 4, 5, 6, 7}},
        {"PostScript, PDF", {b, a}, {4, 5, 6, 2, 3}},
        {"PDF, PDF", {c, a}, {7, 2, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each document's pages as Ghostscript counts them.
        int pagesSent = 0;
        for (const QString &file : row.files)
            pagesSent += gsPageCount(file);
        ASSERT_EQ(pagesSent, row.pages.size());
        const int before = storedJobs().size();
        const int job = lp(QStringList{QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"),
                                       QLatin1String(row.name)}
                           + row.files);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.pages) << output().right(3000).toStdString();
    }
}

// Jobs as print dialogs send them through the queue's filters: documents
// of several kinds in one job, copies collated and not, a range of pages,
// and a job held and then released. Each is completed in CUPS and stored
// once with the pages CUPS sent: every document's, each collated copy's,
// those of the range alone; copies left to the printer are the document's
// own request, and its pages are stored once.
TEST_F(CupsOdd, JobsAsPrintDialogsSendThemAreStoredWithThePagesSent)
{
    const QString pdf = pdfOf(QStringLiteral("two"), pagesOfLines({2, 3}));
    const QString ps = writeFile(QStringLiteral("three.ps"), pagesOfLines({4, 5, 6}));
    const QString text = writeFile(QStringLiteral("notes.txt"), "one\ntwo\n");
    const QString four = pdfOf(QStringLiteral("four"), pagesOfLines({1, 2, 3, 4}));
    const QStringList collated{QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("collate=true")};
    const QStringList uncollated{QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("collate=false")};
    const QStringList range{QStringLiteral("-o"), QStringLiteral("page-ranges=2-3")};
    const struct {
        const char *name;
        QStringList arguments;
        QList<int> pages; // the lines of each page stored
        bool held = false;
    } rows[] = {
        {"PDF, PostScript and text", {pdf, ps, text}, {2, 3, 4, 5, 6, 0}},
        {"three collated copies of PostScript", collated + QStringList{ps}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"three collated copies of a PDF", collated + QStringList{pdf}, {2, 3, 2, 3, 2, 3}},
        {"three copies of PostScript, not collated", uncollated + QStringList{ps}, {4, 5, 6}},
        {"pages 2 to 3 of PostScript", range + QStringList{ps}, {5, 6}},
        {"pages 2 to 3 of a PDF", range + QStringList{four}, {2, 3}},
        {"held and released", {QStringLiteral("-H"), QStringLiteral("hold"), ps}, {4, 5, 6}, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp(QStringList{QStringLiteral("-t"), QLatin1String(row.name)} + row.arguments);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        if (row.held) {
            ASSERT_EVENTUALLY(jobState(job) == IPP_JSTATE_HELD, 30000);
            ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                          QStringLiteral("resume")})
                             .isNull())
                << cupsd.error().toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(stored.first().name, QByteArray(row.name));
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.pages);
    }
}

// A job printed raw whose own title is a string of more than 4 KB, of
// letters outside ASCII, quotes, slashes and escapes: it is stored under the
// string's text as far as the dashboard reads a title, in whole letters.
// (It was stored under the comment as it stood: its opening parenthesis and
// its escapes in the name.)
TEST_F(CupsOdd, ARawJobWithATitleOfOverFourKilobytesIsStoredUnderItsText)
{
    QByteArray string, text;
    while (text.size() < 5000) {
        string += "Gr\xc3\xbc\xc3\x9f\x65 \"quoted\" 'single' a/b/c back\\\\slash \\(paren\\) \\303\\251 ";
        text += "Gr\xc3\xbc\xc3\x9f\x65 \"quoted\" 'single' a/b/c back\\slash (paren) \xc3\xa9 ";
    }
    const QString file = writeFile(QStringLiteral("long title.ps"), pagesOfLines({3}, "(" + string + ")"));
    const int job = lp({QStringLiteral("-o"), QStringLiteral("raw"), file});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_NO_FATAL_FAILURE(waitEnded(job));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    const auto stored = storedJobs();
    ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
    const QByteArray name = stored.first().name;
    EXPECT_EQ(QString::fromUtf8(name).toUtf8(), name) << "whole letters";
    EXPECT_GT(name.size(), 3000);
    EXPECT_TRUE(text.startsWith(name)) << name.left(300).toStdString();
    EXPECT_EQ(linesPerPage(stored.first().drawing), QList<int>{3});
}
