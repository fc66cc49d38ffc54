// Jobs printed the way print dialogs really send them, with lp into a queue
// of a private CUPS scheduler of the test whose device is the suite's
// backend, into the real dashboard: jobs of several documents, sent raw
// and through the queue's filters, copies, page ranges, held and released
// jobs. What CUPS reports for each job is held against the job database
// (sqlite3): the job CUPS completed is stored once, with every page sent.
#include "tests/dashboard/lpjobs.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

class CupsOdd : public LpJobs::LpJobsTest
{
protected:
    CupsOdd() : LpJobsTest(QStringLiteral("cupsodd"), QStringLiteral("TalvexOdd")) {}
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

// Jobs as print dialogs send them, through the queue's filters and raw:
// documents of several kinds in one job, copies collated and not, a range
// of pages, and a job held and then released. Each is completed in CUPS and
// stored once with the pages asked for: every document's, every copy in
// the asked order (the document whole again and again when collated, each
// page so often in turn when not, as CUPS makes copies when not told to
// collate; a file printed raw whole again for each copy, as CUPS's own
// printers are given it, and several printed raw once, as CUPS sends them
// in one stream), those of the range alone. (Copies that the filters or
// CUPS left to the printer were stored once.)
TEST_F(CupsOdd, JobsAsPrintDialogsSendThemAreStoredWithThePagesSent)
{
    const QString pdf = pdfOf(QStringLiteral("two"), pagesOfLines({2, 3}));
    const QString ps = writeFile(QStringLiteral("three.ps"), pagesOfLines({4, 5, 6}));
    const QString text = writeFile(QStringLiteral("notes.txt"), "one\ntwo\n");
    const QString four = pdfOf(QStringLiteral("four"), pagesOfLines({1, 2, 3, 4}));
    const QStringList collated{QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("collate=true")};
    const QStringList uncollated{QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("collate=false")};
    const QStringList raw{QStringLiteral("-o"), QStringLiteral("raw")};
    const QStringList twoCopies{QStringLiteral("-n"), QStringLiteral("2")};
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
        {"three copies of PostScript, not collated", uncollated + QStringList{ps}, {4, 4, 4, 5, 5, 5, 6, 6, 6}},
        {"three copies of a PDF, not collated", uncollated + QStringList{pdf}, {2, 2, 2, 3, 3, 3}},
        {"two copies of PostScript", twoCopies + QStringList{ps}, {4, 4, 5, 5, 6, 6}},
        {"three collated copies of PostScript, raw", raw + collated + QStringList{ps}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"three copies of PostScript, raw, not collated", raw + uncollated + QStringList{ps}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"two copies of PostScript, raw", raw + twoCopies + QStringList{ps}, {4, 5, 6, 4, 5, 6}},
        {"three collated copies of a PDF, raw", raw + collated + QStringList{pdf}, {2, 3, 2, 3, 2, 3}},
        {"two copies of a PDF and PostScript, raw", raw + twoCopies + QStringList{pdf, ps}, {2, 3, 4, 5, 6}},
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
