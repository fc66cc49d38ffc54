// A queue filter that dies part way through a job, with lp into a queue of a
// private CUPS scheduler of the test, the suite's backend as its device, into
// the real dashboard. The queue's pdftops filter makes the PDF PostScript
// with poppler's pdftops and a pstops after it; one of them is killed here
// while the backend sends what they made. What CUPS reports is held against
// every job the dashboard stored (sqlite3).
#include "tests/dashboard/lpjobs.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <csignal>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

class FilterFail : public LpJobs::LpJobsTest
{
protected:
    FilterFail() : LpJobsTest(QStringLiteral("filterfail"), QStringLiteral("TalvexFilter")) {}

    // Pages of 1 to 7 lines, as many as `count`.
    static QList<int> manyPages(int count)
    {
        QList<int> pages;
        for (int p = 0; p < count; ++p)
            pages << 1 + p % 7;
        return pages;
    }

    // The programs of `name` the queue's pdftops filter started for the job
    // so far (poppler's pdftops, and the pstops that ends what it makes).
    QList<pid_t> started(int job, const QString &name) const
    {
        const QRegularExpression line(QStringLiteral("Started filter %1 \\(PID (\\d+)\\)").arg(name));
        QList<pid_t> programs;
        for (auto it = line.globalMatch(jobLogText(job)); it.hasNext();)
            programs << pid_t(it.next().captured(1).toInt());
        return programs;
    }

    // How often the backend told of the job's data ending cut off.
    int cutOffNotes(int job) const
    {
        static const QRegularExpression note(QStringLiteral("^The job\\S+ data from the queue\\S+ filters did not end"),
                                             QRegularExpression::MultilineOption);
        int notes = 0;
        for (auto it = note.globalMatch(jobLogText(job)); it.hasNext(); it.next())
            ++notes;
        return notes;
    }

    // Kills the job's program `name` once the backend sends what it makes.
    void killOnceSending(int job, const QString &name)
    {
        ASSERT_EVENTUALLY(!started(job, name).isEmpty() && jobLogText(job).contains(QStringLiteral("Sending the job")),
                          120000)
            << jobLogText(job).toStdString();
        const pid_t program = started(job, name).first();
        QFile comm(QStringLiteral("/proc/%1/comm").arg(program));
        ASSERT_TRUE(comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toLatin1())
            << name.toStdString() << " ended before it was killed";
        ASSERT_EQ(::kill(program, SIGKILL), 0) << name.toStdString() << " ended before it was killed";
    }
};

} // namespace

// Poppler's pdftops killed part way: the pstops that the queue's pdftops
// filter runs after it ends what came as a whole document, and the filter
// fails. CUPS stops the job for the filter's error, and nothing of it is
// stored; the job restarted from CUPS is stored once, whole. (The dashboard
// stored the pages made before the filter died as a finished job, and
// stored the job restarted a second time.)
TEST_F(FilterFail, AJobWhoseFilterFailsPartWayIsStoppedAndStoredOnceWhenRestarted)
{
    const QList<int> pages = manyPages(600);
    const QString pdf = pdfOf(QStringLiteral("long"), pagesOfLines(pages));
    const int job = lp({QStringLiteral("-t"), QStringLiteral("Filter failed"), pdf});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_NO_FATAL_FAILURE(killOnceSending(job, QStringLiteral("pdftops")));
    ASSERT_EVENTUALLY(jobState(job) >= IPP_JSTATE_STOPPED, 120000) << jobLogText(job).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    EXPECT_EQ(jobState(job), IPP_JSTATE_STOPPED) << jobLogText(job).right(3000).toStdString();
    EXPECT_TRUE(storedJobs().isEmpty()) << storedJobs().size() << " stored, "
                                        << linesPerPage(storedJobs().value(0).drawing).size() << " pages\n"
                                        << jobLogText(job).right(3000).toStdString();

    ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                  QStringLiteral("restart")})
                     .isNull())
        << cupsd.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(waitEnded(job, 300000));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).right(3000).toStdString();
    const auto stored = storedJobs();
    ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
    EXPECT_EQ(stored.first().name, QByteArray("Filter failed"));
    EXPECT_EQ(linesPerPage(stored.first().drawing), pages);
}

// The pstops at the end of the filter killed part way: the data ends without
// the document's end. None of it is stored; CUPS sends the job again, whole,
// and it is stored once and completed.
TEST_F(FilterFail, AJobCutOffByItsFilterIsSentAgainAndStoredOnceWhole)
{
    const QList<int> pages = manyPages(600);
    const QString pdf = pdfOf(QStringLiteral("long"), pagesOfLines(pages));
    const int job = lp({QStringLiteral("-t"), QStringLiteral("Cut off"), pdf});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_NO_FATAL_FAILURE(killOnceSending(job, QStringLiteral("pstops")));
    ASSERT_NO_FATAL_FAILURE(waitEnded(job, 300000));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).right(3000).toStdString();
    EXPECT_EQ(cutOffNotes(job), 1) << jobLogText(job).toStdString();
    const auto stored = storedJobs();
    ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
    EXPECT_EQ(stored.first().name, QByteArray("Cut off"));
    EXPECT_EQ(linesPerPage(stored.first().drawing), pages);
}

// Whole jobs through the queue's filters are stored as before, also those
// whose own document has no end of its own (the filters give it one) or is
// no PostScript.
TEST_F(FilterFail, WholeJobsThroughTheFiltersAreStoredOnce)
{
    QByteArray noTrailer = pagesOfLines({3, 4});
    noTrailer.chop(int(sizeof "%%EOF\n") - 1);
    const struct {
        const char *name;
        QString file;
        QList<int> pages;
    } rows[] = {
        {"PostScript without its end", writeFile(QStringLiteral("cut.ps"), noTrailer), {3, 4}},
        {"a PDF", pdfOf(QStringLiteral("pdf"), pagesOfLines({2, 5})), {2, 5}},
        {"text", writeFile(QStringLiteral("notes.txt"), "one\ntwo\n"), {0}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp({QStringLiteral("-t"), QLatin1String(row.name), row.file});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        EXPECT_EQ(cutOffNotes(job), 0) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.pages);
    }
}
