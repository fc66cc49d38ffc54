// What the operator does to CUPS while a burst of prints runs through the
// suite's backend into the real dashboard, with lp into three queues of a
// private CUPS scheduler of the test: jobs held and released in another
// order, moved to another queue, printed with priorities into a stopped
// queue, cancelled all at once, the scheduler ended while a backend sends
// and started again, jobs of odd titles, other users and several documents
// from parallel clients, and the dashboard slowed down by a stopped
// converter, then ended and started again. Every job CUPS completes is
// stored once, with each page as Ghostscript draws what was printed; a job
// that is not stored is not completed in CUPS.
#include "tests/dashboard/lpjobs.h"
#include "tests/support/testprograms.h"

#include <QMap>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <csignal>
#include <iostream>

namespace {

using IntakeTest::binary;
using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

// A job the test printed: its title as given to lp, its pages' lines, the
// queue it went to and the scheduler's number.
// PostScript that counts a while before it draws: its conversion takes
// some seconds.
const QByteArray kSlowProlog = "0 1 40000000 { pop } for\n";

struct Printed {
    QByteArray title;
    QList<int> pages;
    int job = 0;
    bool refusable = false; // another user's job of a name that is no user here
};

class CupsQueueOps : public LpJobs::LpJobsTest
{
protected:
    CupsQueueOps() : LpJobsTest(QStringLiteral("cupsqueueops"), QStringLiteral("TalvexOps")) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LpJobsTest::SetUp());
        for (int q = 2; q <= 3; ++q) {
            queues << QStringLiteral("TalvexOps%1").arg(q);
            ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, queues.last()));
        }
    }

    void TearDown() override
    {
        for (qint64 pid : held)
            ::kill(pid_t(pid), SIGCONT);
        LpJobsTest::TearDown();
    }

    // lp of `file` into `queue` with `options`, titled: the job's number.
    int lpInto(const QString &queue, const QByteArray &title, const QStringList &options, const QStringList &files)
    {
        const QByteArray answer = cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), queue, QStringLiteral("-t"),
                                                                              QString::fromUtf8(title)}
                                                                      + options + files);
        lastLp = answer.isNull() ? cupsd.error().toUtf8() : answer;
        const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
        const auto match = id.match(QString::fromLocal8Bit(answer));
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    void cups(const QString &program, const QStringList &arguments)
    {
        ASSERT_FALSE(cupsd.run(program, arguments).isNull()) << cupsd.error().toStdString();
    }

    // A PostScript file of those pages (a PDF made of it), its page count
    // checked with Ghostscript; `prolog` goes before the first page.
    QString pagesFile(const QString &name, const QList<int> &pages, bool pdf = false, const QByteArray &prolog = {})
    {
        QByteArray ps = pagesOfLines(pages);
        ps.insert(ps.indexOf("%%EndComments\n") + 14, prolog);
        const QString file = pdf ? pdfOf(name, ps) : writeFile(name + QStringLiteral(".ps"), ps);
        EXPECT_EQ(gsPageCount(file), pages.size()) << name.toStdString();
        return file;
    }

    // Waits until every job has ended in CUPS and the dashboard's spool is
    // empty, then holds what CUPS says against the job database: a job
    // completed is stored once under its CUPS name with every page; a job
    // not stored is not completed; nothing is stored twice or in part, and
    // nothing the test did not print. (CUPS names every job of a title it
    // cannot keep "Untitled": such jobs are told apart by their pages.) The
    // number of jobs completed.
    int expectStoredAsCupsEnded(const QList<Printed> &printed, int timeoutMs = 300000)
    {
        for (const Printed &p : printed) {
            [&] { ASSERT_EVENTUALLY(jobState(p.job) > IPP_JSTATE_STOPPED, timeoutMs) << jobLogText(p.job).toStdString(); }();
        }
        [&] { ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString(); }();
        // Under each name: the pages of the jobs completed, and of the others.
        QMap<QByteArray, QList<QList<int>>> completedPages, otherPages;
        QMap<QByteArray, QString> logs;
        int completed = 0;
        for (const Printed &p : printed) {
            const QByteArray name = LpSenders::jobName(cupsd, p.job);
            logs[name] += jobLogText(p.job) + QLatin1Char('\n');
            if (jobState(p.job) == IPP_JSTATE_COMPLETED) {
                ++completed;
                completedPages[name] << p.pages;
            } else {
                otherPages[name] << p.pages;
            }
        }
        QMap<QByteArray, QList<QList<int>>> storedPages;
        for (const auto &s : storedJobs())
            storedPages[s.name] << linesPerPage(s.drawing);
        for (auto it = storedPages.cbegin(); it != storedPages.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            QList<QList<int>> left = it.value();
            for (const QList<int> &pages : completedPages.value(it.key()))
                EXPECT_TRUE(left.removeOne(pages)) << "completed, not stored whole once: " << pages.size() << " pages\n"
                                                   << logs.value(it.key()).toStdString();
            QList<QList<int>> others = otherPages.value(it.key());
            for (const QList<int> &pages : left)
                EXPECT_TRUE(others.removeOne(pages)) << "stored twice, in part or never printed: " << pages.size()
                                                     << " pages\n" << logs.value(it.key()).toStdString();
        }
        for (auto it = completedPages.cbegin(); it != completedPages.cend(); ++it)
            EXPECT_TRUE(storedPages.contains(it.key())) << "completed, never stored: " << it.key().toStdString() << "\n"
                                                       << logs.value(it.key()).toStdString()
                                                       << output().right(3000).toStdString();
        return completed;
    }

    QList<qint64> held; // converters stopped by the test
};

} // namespace

// Jobs held as they are printed into one queue and released in another
// order, two of them moved to a third queue first, and jobs of several
// priorities printed into a stopped queue that is started afterwards:
// every one is completed and stored once with all its pages, the jobs of
// the started queue in the order of their priorities.
TEST_F(CupsQueueOps, JobsHeldMovedAndOfPrioritiesAreEachStoredOnceWhole)
{
    QList<Printed> printed;
    for (int k = 1; k <= 6; ++k) {
        const QList<int> pages{k, k + 1};
        const QByteArray title = "Held " + QByteArray::number(k);
        const int job = lpInto(queues[0], title, {QStringLiteral("-H"), QStringLiteral("hold")},
                               {pagesFile(QStringLiteral("held%1").arg(k), pages)});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        printed.append({title, pages, job});
    }
    ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cupsdisable"), {queues[1]}));
    const int priorities[] = {1, 100, 50, 20};
    for (int k = 0; k < 4; ++k) {
        const QList<int> pages{10 + k};
        const QByteArray title = "Priority " + QByteArray::number(priorities[k]);
        const int job = lpInto(queues[1], title, {QStringLiteral("-q"), QString::number(priorities[k])},
                               {pagesFile(QStringLiteral("priority%1").arg(k), pages)});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        printed.append({title, pages, job});
    }
    for (int i = 4; i < 6; ++i)
        ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("lpmove"), {QString::number(printed[i].job), queues[2]}));
    for (int i : {3, 5, 1, 4, 2, 0}) {
        ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(printed[i].job),
                                                            QStringLiteral("-H"), QStringLiteral("resume")}));
        QTest::qWait(300);
    }
    ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cupsenable"), {queues[1]}));
    EXPECT_EQ(expectStoredAsCupsEnded(printed, 240000), printed.size());
    QByteArrayList byPriority;
    for (const auto &s : storedJobs()) {
        if (s.name.startsWith("Priority "))
            byPriority << s.name;
    }
    EXPECT_EQ(byPriority.join(", ").toStdString(), "Priority 100, Priority 50, Priority 20, Priority 1");
}

// A burst into two queues, one stopped and started again as it runs, then
// every job cancelled at once, and the scheduler ended while a backend
// sends a large job and started again: every job completed is stored once
// whole, a cancelled one at most once and whole; a job printed afterwards
// is stored.
TEST_F(CupsQueueOps, ABurstThroughAStoppedQueueCancelAllAndASchedulerEndedMidSendIsStoredOnce)
{
    QList<Printed> printed;
    const auto print = [&](int queue, int k, int lines) {
        const QList<int> pages{lines, lines, lines};
        const QByteArray title = "Burst " + QByteArray::number(k);
        // Each conversion takes a while (it counts before it draws): the
        // jobs are in the dashboard's hands as CUPS acts.
        const int job = lpInto(queues[queue], title, {},
                               {pagesFile(QStringLiteral("burst%1").arg(k), pages, false, kSlowProlog)});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        printed.append({title, pages, job});
    };
    for (int k = 1; k <= 12; ++k) {
        ASSERT_NO_FATAL_FAILURE(print(k % 2, k, k));
        if (k == 4)
            ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cupsdisable"), {queues[1]}));
    }
    ASSERT_EVENTUALLY(storedJobs().size() >= 2, 180000) << output().right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cupsenable"), {queues[1]}));
    ASSERT_EVENTUALLY(storedJobs().size() >= 4, 180000) << output().right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(cups(QStringLiteral("cancel"), {QStringLiteral("-a")}));
    const int cancelledStored = expectStoredAsCupsEnded(printed);
    ASSERT_LT(cancelledStored, 12) << "the cancel came after the burst";
    EXPECT_GE(cancelledStored, 2);

    // A large job (many pages of many lines), the scheduler ended once the
    // dashboard receives it and started again.
    QList<int> large;
    for (int p = 0; p < 60; ++p)
        large << 40;
    const QByteArray title = "Large through a scheduler restart";
    const int job = lpInto(queues[2], title, {QStringLiteral("-o"), QStringLiteral("raw")},
                           {pagesFile(QStringLiteral("large"), large, false,
                                      kSlowProlog
                                          + QByteArray("% padding as a large job has, a page of pictures for one\n")
                                                .repeated(150000))});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    printed.append({title, large, job});
    ASSERT_EVENTUALLY(!spoolFiles().isEmpty() || jobState(job) > IPP_JSTATE_STOPPED, 120000);
    const bool midSend = jobState(job) == IPP_JSTATE_PROCESSING;
    cupsd.stop();
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(print(0, 13, 5));
    EXPECT_EQ(expectStoredAsCupsEnded(printed), cancelledStored + 2);
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    std::cout << "[figures] " << cancelledStored << " of 12 jobs completed before the cancel; the scheduler ended "
              << (midSend ? "while the large job was sent" : "after the large job") << std::endl;
}

// Escapes every byte of a title for printf's %b, so that a shell hands
// lp the title's very bytes.
QByteArray shellBytes(const QByteArray &bytes)
{
    QByteArray escaped;
    for (char c : bytes)
        escaped += "\\0" + QByteArray::number(uchar(c), 8);
    return "\"$(printf '%b' '" + escaped + "')\"";
}

// Four clients print at once, each job after the one before as fast as lp
// returns, into three queues: jobs of odd titles (very long, bytes that are
// no UTF-8, control characters, quotes, a path), jobs of several documents
// in copies, jobs of a name that is no user here. Each job CUPS completes is
// stored once under the name CUPS holds with every page; the other users'
// jobs are cancelled with the reason, nothing of them stored.
TEST_F(CupsQueueOps, JobsOfOddTitlesUsersAndDocumentsFromParallelClientsAreEachStoredOnceWhole)
{
    const QString a = pagesFile(QStringLiteral("a"), {2});
    const QString b = pagesFile(QStringLiteral("b"), {3, 4}, true);
    const QString c = pagesFile(QStringLiteral("c"), {5});
    const QByteArray titles[] = {
        QByteArray(3000, 'L') + " long",
        "Bytes \xff\xfe\xc3 no UTF-8",
        "Control \x01\x07\x1b[31m red",
        "Quotes 'single' \"double\" `back` $(echo no)",
        "../../x",
        "Tab\there",
        "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x9c\x82",
        "plain",
    };
    struct Row {
        QByteArray title;
        QStringList options;
        QStringList files;
        QList<int> pages;
        bool otherUser = false;
    };
    QList<Row> rows;
    for (int n = 0; n < 32; ++n) {
        Row row;
        row.title = titles[n % 8] + " #" + QByteArray::number(n);
        switch (n % 4) {
        case 0:
            row.files = QStringList{a};
            row.pages = {2};
            break;
        case 1:
            row.files = QStringList{a, b, c};
            row.pages = {2, 3, 4, 5};
            break;
        case 2:
            row.options = QStringList{QStringLiteral("-n"), QStringLiteral("2"), QStringLiteral("-o"), QStringLiteral("collate=true")};
            // CUPS filters each document in its copies in turn.
            row.files = QStringList{c, a};
            row.pages = {5, 5, 2, 2};
            break;
        case 3:
            row.files = QStringList{b};
            row.pages = {3, 4};
            break;
        }
        if (n % 11 == 5) {
            row.otherUser = true;
            row.options << QStringLiteral("-U") << QStringLiteral("nosuchoperator%1").arg(n);
        } else if (n % 7 == 3) {
            row.options << QStringLiteral("-U") << backendUserName();
        }
        rows << row;
    }
    std::vector<std::unique_ptr<ChildProcess>> senders;
    for (int s = 0; s < 4; ++s) {
        QByteArray script;
        for (int n = s; n < rows.size(); n += 4) {
            const Row &row = rows[n];
            script += "printf 'job" + QByteArray::number(n) + " '; lp -h '" + cupsd.socket().toUtf8() + "' -d "
                      + queues[n % 3].toUtf8() + " " + row.options.join(' ').toUtf8() + " -t " + shellBytes(row.title);
            for (const QString &file : row.files)
                script += " '" + file.toUtf8() + "'";
            script += " 2>&1 || echo failed\n";
        }
        LpSenders::startSender(senders, script);
    }
    QMap<int, int> jobOf;
    ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [&](int n, int job) { jobOf.insert(n, job); }));
    QList<Printed> printed;
    for (int n = 0; n < rows.size(); ++n) {
        ASSERT_TRUE(jobOf.contains(n)) << rows[n].title.toStdString();
        printed.append({rows[n].title, rows[n].pages, jobOf.value(n), rows[n].otherUser});
    }
    expectStoredAsCupsEnded(printed);
    for (const Printed &p : printed) {
        SCOPED_TRACE(p.title.toStdString());
        const QByteArray name = LpSenders::jobName(cupsd, p.job);
        EXPECT_FALSE(name.isEmpty());
        std::cout << "[names] " << p.title.left(40).toStdString() << " -> " << name.left(40).toStdString() << std::endl;
        if (p.refusable) {
            // Cancelled by the backend with the reason (CUPS aborts a job
            // of several documents so).
            EXPECT_TRUE(jobState(p.job) == IPP_JSTATE_CANCELED || jobState(p.job) == IPP_JSTATE_ABORTED)
                << jobLogText(p.job).toStdString();
            EXPECT_TRUE(jobLogText(p.job).contains(QStringLiteral("is not a user of this computer")))
                << jobLogText(p.job).toStdString();
        } else {
            EXPECT_EQ(jobState(p.job), IPP_JSTATE_COMPLETED) << jobLogText(p.job).toStdString();
            EXPECT_EQ(QString::fromUtf8(name).toUtf8(), name) << "whole letters";
        }
    }
}

// The dashboard slowed down while jobs pile up (its converter stopped),
// then going on, ended as the operator quits it while it still converts,
// and started again: every job is completed and stored once whole.
TEST_F(CupsQueueOps, JobsPiledUpBehindAStoppedConverterThroughAQuitAreStoredOnce)
{
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    QList<Printed> printed;
    const auto print = [&](int queue, int k) {
        const QList<int> pages{k, k + 1, k + 2};
        const QByteArray title = "Piled " + QByteArray::number(k);
        // The first job's conversion takes a while: it counts before it draws.
        const int job = lpInto(queues[queue], title, {QStringLiteral("-o"), QStringLiteral("raw")},
                               {pagesFile(QStringLiteral("piled%1").arg(k), pages, false,
                                          k == 1 ? kSlowProlog : QByteArray())});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        printed.append({title, pages, job});
    };
    ASSERT_NO_FATAL_FAILURE(print(0, 1));
    ASSERT_EVENTUALLY(!processesOf(converter).isEmpty(), 60000) << output().right(3000).toStdString();
    held = processesOf(converter);
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGSTOP);
    for (int k = 2; k <= 13; ++k)
        ASSERT_NO_FATAL_FAILURE(print(k % 3, k));
    QTest::qWait(15000);
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGCONT);
    held.clear();
    ASSERT_EVENTUALLY(storedJobs().size() >= 3, 120000) << output().right(3000).toStdString();
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    QTest::qWait(3000);
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    EXPECT_EQ(expectStoredAsCupsEnded(printed), printed.size());
}

// The operator quits the dashboard while its converter makes no headway
// (stopped) and jobs wait behind it: the dashboard ends in normal time, and
// started again it stores every job once whole; CUPS completes each.
TEST_F(CupsQueueOps, JobsBehindAConverterStoppedAsTheDashboardQuitsAreStoredOnceAfterItStartsAgain)
{
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    QList<Printed> printed;
    for (int k = 1; k <= 8; ++k) {
        const QList<int> pages{k, k + 1};
        const QByteArray title = "Behind a stopped converter " + QByteArray::number(k);
        const int job = lpInto(queues[k % 3], title, {QStringLiteral("-o"), QStringLiteral("raw")},
                               {pagesFile(QStringLiteral("stopped%1").arg(k), pages, false,
                                          k == 1 ? kSlowProlog : QByteArray())});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        printed.append({title, pages, job});
        if (k == 1) {
            ASSERT_EVENTUALLY(!processesOf(converter).isEmpty(), 60000) << output().right(3000).toStdString();
            held = processesOf(converter);
            for (qint64 pid : held)
                ::kill(pid_t(pid), SIGSTOP);
        }
    }
    QTest::qWait(8000);
    dashboard.terminate();
    EXPECT_TRUE(dashboard.waitForFinished(60000)) << "the dashboard did not end while its converter was stopped\n"
                                                  << output().right(3000).toStdString();
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGCONT);
    held.clear();
    if (dashboard.state() != QProcess::NotRunning) {
        dashboard.kill();
        dashboard.waitForFinished(30000);
    }
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    EXPECT_EQ(expectStoredAsCupsEnded(printed), printed.size());
}

// Jobs of several documents that no dashboard can take, beside such jobs of
// one document: printed for a name that is no user here, and of documents
// that are no print data. None is completed or stored, and each shows the
// operator why in CUPS. (CUPS aborts a job of several documents as soon as
// its backend cancels it: on a busy machine the reason the backend gave
// was dropped, unread.)
TEST_F(CupsQueueOps, JobsOfSeveralDocumentsNoDashboardTakesEndWithTheReasonShown)
{
    QByteArray junk(6000, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 3) & 0xff);
    const QString a = pagesFile(QStringLiteral("a"), {2});
    const QString b = pagesFile(QStringLiteral("b"), {3, 4}, true);
    const QString broken = writeFile(QStringLiteral("broken"), junk);
    const struct {
        const char *title;
        QStringList options;
        QStringList files;
        const char *reason;
    } rows[] = {
        {"A stranger's documents", {QStringLiteral("-U"), QStringLiteral("nosuchoperator")}, {a, b, a},
         "is not a user of this computer"},
        {"A stranger's document", {QStringLiteral("-U"), QStringLiteral("nosuchoperator")}, {b},
         "is not a user of this computer"},
        {"Documents of no print data", {QStringLiteral("-o"), QStringLiteral("raw")}, {broken, broken},
         "The Talvex dashboard"},
    };
    // Each printed four times over the three queues at once.
    QList<Printed> printed;
    QList<const char *> reasons;
    for (int round = 0; round < 4; ++round) {
        for (const auto &row : rows) {
            const QByteArray title = row.title + QByteArray(" ") + QByteArray::number(round);
            const int job = lpInto(queues[printed.size() % 3], title, row.options, row.files);
            ASSERT_GT(job, 0) << lastLp.toStdString();
            printed.append({title, {}, job});
            reasons << row.reason;
        }
    }
    EXPECT_EQ(expectStoredAsCupsEnded(printed), 0);
    for (int i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(printed[i].title.toStdString());
        const int job = printed[i].job;
        EXPECT_TRUE(jobState(job) == IPP_JSTATE_CANCELED || jobState(job) == IPP_JSTATE_ABORTED);
        EXPECT_TRUE(jobLogText(job).contains(QLatin1String(reasons[i]))) << jobLogText(job).toStdString();
    }
    EXPECT_TRUE(storedJobs().isEmpty());
}
