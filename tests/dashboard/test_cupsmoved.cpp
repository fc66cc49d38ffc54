// What CUPS does to a job while it reaches the real dashboard, with lp into
// a private CUPS scheduler of the test whose queues' device is the suite's
// backend: the operator moves the job to another queue (lpmove), disables
// and enables its queue, or the scheduler reloads its configuration
// (SIGHUP), while the dashboard converts the job or while half of it is
// sent. Each time the scheduler stops the job's backend and sends the job
// again, through a filter of the test that stalls on it until the test
// lets it go on. What CUPS reports for the job is held against the job
// database (sqlite3).
#include "tests/dashboard/lpjobs.h"
#include "tests/dashboard/testfilter.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <QFile>
#include <QScopeGuard>

#include <csignal>
#include <functional>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

class CupsMoved : public LpJobs::LpJobsTest
{
protected:
    CupsMoved() : LpJobsTest(QStringLiteral("cupsmoved"), QStringLiteral("TalvexMoved")) {}

    void SetUp() override
    {
        ASSERT_TRUE(runs.isValid());
        ASSERT_TRUE(TestFilter::add(cupsd, runs.path()));
        // A reload waits this long for the jobs being printed before it
        // stops them (half a minute by default).
        cupsd.addSetting("ReloadTimeout 2");
        ASSERT_NO_FATAL_FAILURE(LpJobsTest::SetUp());
        queues << QStringLiteral("TalvexMoved2");
        ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, queues.last()));
    }

    void cups(const QString &program, const QStringList &arguments)
    {
        ASSERT_FALSE(cupsd.run(program, arguments).isNull()) << cupsd.error().toStdString();
    }

    QString note(const char *what, int job) const { return runs.filePath(QLatin1String(what) + QString::number(job)); }

    QTemporaryDir runs;
};

} // namespace

// The scheduler stops a job's backend and sends the job again: the job
// moved to another queue with lpmove or its queue disabled (SIGTERM), or a
// reload that waited long enough for it (SIGKILL, the backend's delivery
// with it). Once while the dashboard converts the whole job (held still
// meanwhile), the job sent again stalling in its filter until the
// dashboard has stored the first copy; once while half the job is sent,
// its filter stalled, before and after. CUPS completes the job once, and
// it is stored once, whole, under its name; nothing of the half is stored.
TEST_F(CupsMoved, AJobTheSchedulerStopsAndSendsAgainIsCompletedAndStoredOnceWhole)
{
    // Pages of a few lines, each padded with comments as a program's
    // pages are: the half the filter passes on fills the pipes before the
    // backend, and the backend sends it on. It counts a while before it
    // draws: its conversion takes some seconds.
    QList<int> lines;
    for (int p = 0; p < 24; ++p)
        lines << 1 + p % 4;
    QByteArray document = pagesOfLines(lines);
    document.insert(document.indexOf("%%EndComments\n") + 14, "0 1 40000000 { pop } for\n");
    document.replace("showpage\n", QByteArray("% a comment of the page's program\n").repeated(200) + "showpage\n");
    const QString file = writeFile(QStringLiteral("stalls"), "TALVEXTEST stalls\n" + document);
    const auto moved = [&](int job) {
        ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("lpmove"), {QString::number(job), queues[1]}));
    };
    const auto disabledAndEnabled = [&](int) {
        ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cupsdisable"), {queues[0]}));
        ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cupsenable"), {queues[0]}));
    };
    const auto reloaded = [&](int job) {
        ASSERT_EQ(::kill(pid_t(cupsd.processId()), SIGHUP), 0);
        ASSERT_EVENTUALLY(jobLogText(job).contains(QLatin1String("signal 9")), 60000) << jobLogText(job).toStdString();
    };
    const struct {
        const char *name;
        bool midSend; // while half of the job is sent (its filter stalled), not once it is converted
        std::function<void(int job)> act;
    } rows[] = {
        {"moved to another queue", false, moved},
        {"its queue disabled and enabled", false, disabledAndEnabled},
        {"the scheduler reloaded", false, reloaded},
        {"moved to another queue while it is sent", true, moved},
        {"the scheduler reloaded while it is sent", true, reloaded},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp({QStringLiteral("-t"), QLatin1String(row.name), file});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        bool stopped = false;
        const auto resume = qScopeGuard([&] {
            if (stopped)
                ::kill(pid_t(pid()), SIGCONT);
        });
        if (row.midSend) {
            // Half the job is sent; the filter stalls before the rest.
            ASSERT_EVENTUALLY(QFile::exists(note("stalled-", job)), 60000) << jobLogText(job).toStdString();
            ASSERT_EVENTUALLY(jobLogText(job).contains(QLatin1String("Sending the job to the Talvex dashboard")), 60000)
                << jobLogText(job).toStdString();
        } else {
            // The first time the filter passes the job on at once.
            ASSERT_TRUE(QFile(note("go-on-", job)).open(QIODevice::WriteOnly));
            ASSERT_EVENTUALLY(jobLogText(job).contains(QLatin1String("took the job; it converts it")), 120000)
                << jobLogText(job).toStdString();
            ::kill(pid_t(pid()), SIGSTOP);
            stopped = true;
            ASSERT_TRUE(QFile::remove(note("go-on-", job)));
        }
        ASSERT_TRUE(QFile::remove(note("stalled-", job))) << jobLogText(job).toStdString();
        ASSERT_NO_FATAL_FAILURE(row.act(job));
        ASSERT_EVENTUALLY(QFile::exists(note("stalled-", job)), 60000) << jobLogText(job).toStdString();
        if (stopped) {
            ::kill(pid_t(pid()), SIGCONT);
            stopped = false;
            ASSERT_EVENTUALLY(storedJobs().size() > before, 120000) << output().right(3000).toStdString();
        } else {
            EXPECT_EQ(storedJobs().size(), before) << "a part stored";
        }
        ASSERT_TRUE(QFile(note("go-on-", job)).open(QIODevice::WriteOnly));
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        // Anything stored twice is stored by now: the copy sent again was
        // taken whole before its sender was answered.
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << jobLogText(job).toStdString() << output().right(3000).toStdString();
        EXPECT_EQ(stored.first().name, row.name);
        EXPECT_EQ(linesPerPage(stored.first().drawing), lines);
    }
}

