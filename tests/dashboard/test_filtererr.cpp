// A queue filter that fails in ways the scheduler does not report as "Filter
// failed": it tells its own error first, or it fails after it wrote all its
// output; also with a /proc that hides the filters from the user the
// backend becomes. With lp into a queue of a private CUPS scheduler of the
// test whose filter of the test converts the job (a line that says how it
// behaves, then PostScript) for the queue's pstops, the suite's backend as
// its device, into the real dashboard. What CUPS reports for each job is
// held against every job the dashboard stored (sqlite3).
#include "tests/dashboard/lpjobs.h"
#include "tests/dashboard/seconduserdashboard.h"
#include "tests/dashboard/testfilter.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

// How the filter of the test behaves on the job's first run, and the job's
// title.
struct Behaviour {
    const char *how;
    const char *title;
};

class FilterErrorTest : public LpJobs::LpJobsTest
{
protected:
    FilterErrorTest() : LpJobsTest(QStringLiteral("filtererr"), QStringLiteral("TalvexFilterErr")) {}

    void SetUp() override
    {
        ASSERT_TRUE(runs.isValid());
        ASSERT_TRUE(TestFilter::add(cupsd, runs.path(), shebang));
        LpJobsTest::SetUp();
    }

    // Pages of 1 to 7 lines, as many as `count`: long enough that the
    // filter's output waits on the backend.
    static QList<int> manyPages(int count)
    {
        QList<int> pages;
        for (int p = 0; p < count; ++p)
            pages << 1 + p % 7;
        return pages;
    }

    // A job for the filter of the test, behaving as `how`, printed with lp's
    // `options`.
    int print(const char *how, const QString &title, const QList<int> &pages, const QStringList &options = {})
    {
        const QString file = writeFile(QStringLiteral("%1.job").arg(QLatin1String(how)),
                                       QByteArray("TALVEXTEST ") + how + '\n' + pagesOfLines(pages));
        return lp(options + QStringList{QStringLiteral("-t"), title, file});
    }

    bool restart(int job)
    {
        return !cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                 QStringLiteral("restart")})
                    .isNull();
    }

    // What lpstat shows of the jobs, and the scheduler's log of the job but
    // for pstops' notes on each page.
    QString statusOf(int job)
    {
        static const QRegularExpression pageNote(
            QStringLiteral("^(Page|PAGE|pagew|bbox|Copying|PageLeft|PageTop|PageWidth|Wrote|%)"));
        QStringList lines = cupsd.jobLog(job);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &line) { return pageNote.match(line).hasMatch(); }),
                    lines.end());
        return QString::fromLocal8Bit(cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-o")}))
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n')).right(6000);
    }

    // lp of a job of a few pages into the queue, raw or through the filter
    // of the test (which behaves as `how`: passes it on as it is, say).
    int printSmall(const QString &queue, const QString &title, const QList<int> &pages, bool raw,
                   const char *how = "passes")
    {
        const QString file = writeFile(title + QStringLiteral(".job"),
                                       raw ? pagesOfLines(pages, title.toUtf8())
                                           : QByteArray("TALVEXTEST ") + how + '\n' + pagesOfLines(pages));
        QStringList arguments{QStringLiteral("-d"), queue, QStringLiteral("-t"), title};
        if (raw)
            arguments << QStringLiteral("-o") << QStringLiteral("raw");
        const QByteArray answer = cupsd.run(QStringLiteral("lp"), arguments << file);
        const auto match = QRegularExpression(QStringLiteral("request id is \\S+-(\\d+) ")).match(QString::fromLocal8Bit(answer));
        EXPECT_TRUE(match.hasMatch()) << cupsd.error().toStdString();
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    bool runsFile(const QString &name) const { return QFile::exists(runs.filePath(name)); }

    // The process of the job's backend (0 when it did not start).
    int backendOf(int job)
    {
        const auto started = QRegularExpression(QStringLiteral("Started backend \\S+/backend/talvex \\(PID (\\d+)\\)"))
                                 .match(jobLogText(job));
        return started.hasMatch() ? started.captured(1).toInt() : 0;
    }

    QTemporaryDir runs;
    // The filter's first line: a script shows as its interpreter, the
    // argument this line gives it, the script and the filter's arguments.
    QByteArray shebang = "#!/bin/sh";
};

void PrintTo(const Behaviour &behaviour, std::ostream *out)
{
    *out << behaviour.how;
}

// A row's name for GoogleTest: the letters and digits of its text.
std::string lettersAndDigits(const char *text)
{
    std::string name;
    for (const char *c = text; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
}

std::string rowName(const ::testing::TestParamInfo<Behaviour> &info)
{
    return lettersAndDigits(info.param.how);
}

class FilterError : public FilterErrorTest, public ::testing::WithParamInterface<Behaviour>
{};

// Whether the kernel tells how a process ended through a descriptor of it
// once it is reaped (Linux 6.15 and later), by a child of the test that ends
// with status 3. Older kernels keep that only for the parent, so the backend
// learns a failed filter there only from the scheduler's "Filter failed",
// which a filter that told its own error does not get.
bool kernelTellsHowProcessesEnded()
{
    struct Info {
        std::uint64_t mask;
        std::uint64_t cgroupId;
        std::uint32_t pid, tgid, ppid, ruid, rgid, euid, egid, suid, sgid, fsuid, fsgid;
        std::int32_t exitCode;
    };
    constexpr std::uint64_t kExit = 1u << 3;
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(3);
    if (child < 0)
        return false;
    const int descriptor = int(::syscall(SYS_pidfd_open, child, 0));
    int status = 0;
    ::waitpid(child, &status, 0);
    if (descriptor < 0)
        return false;
    Info info {};
    info.mask = kExit;
    const bool told = ::ioctl(descriptor, _IOWR(0xFF, 11, Info), &info) == 0 && (info.mask & kExit)
                      && WIFEXITED(info.exitCode) && WEXITSTATUS(info.exitCode) == 3;
    ::close(descriptor);
    return told;
}

class FilterFailsOnce : public FilterError
{
protected:
    void SetUp() override
    {
        if (!kernelTellsHowProcessesEnded())
            GTEST_SKIP() << "this kernel does not tell how a process that is not our child ended";
        FilterError::SetUp();
    }
};

class CupsCompletes : public FilterError
{};

// A scheduler whose /proc hides each user's processes from the others; the
// filter a script whose first line gives its interpreter an argument.
class HiddenFilters : public FilterErrorTest
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a dashboard of a second user is started by root";
        if (!kernelTellsHowProcessesEnded())
            GTEST_SKIP() << "this kernel does not tell how a process that is not our child ended";
        cupsd.hideProcessesOfOtherUsers();
        shebang = "#!/bin/sh -u";
        FilterErrorTest::SetUp();
    }
};

} // namespace

// The filter fails on the job's first run, in a way the scheduler reports as
// something other than "Filter failed" (the filter's own error) or only
// after the backend had the whole data: CUPS stops the job for the filter's
// error and nothing of it is stored; restarted, the job is stored once,
// whole. (The dashboard stored the part, or the whole, as a finished job
// while CUPS stopped the job, and stored the job restarted a second time.)
TEST_P(FilterFailsOnce, TheJobIsStoppedUnstoredAndStoredOnceWhenRestarted)
{
    const Behaviour row = GetParam();
    const QList<int> pages = manyPages(400);
    const int job = print(row.how, QLatin1String(row.title), pages);
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_EVENTUALLY(jobState(job) >= IPP_JSTATE_STOPPED, 180000) << statusOf(job).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    EXPECT_EQ(jobState(job), IPP_JSTATE_STOPPED) << statusOf(job).toStdString();
    EXPECT_EQ(storedJobs().size(), 0) << statusOf(job).toStdString();
    EXPECT_TRUE(jobLogText(job).contains(QStringLiteral("was not given what was made")))
        << statusOf(job).toStdString();

    ASSERT_TRUE(restart(job)) << cupsd.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(waitEnded(job, 300000));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << statusOf(job).toStdString();
    const auto stored = storedJobs();
    ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
    EXPECT_EQ(stored.first().name, QByteArray(row.title));
    EXPECT_EQ(linesPerPage(stored.first().drawing), pages);
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterFailsOnce,
                         ::testing::Values(Behaviour {"error-fails-once", "Told its own error"},
                                           Behaviour {"crashes-after-once", "Crashed after its output"}),
                         rowName);

// A filter that tells an error and still ends well, or is killed outright
// once its output is written (CUPS takes both for filters that finished):
// CUPS completes the job, and it is stored once, whole.
TEST_P(CupsCompletes, TheJobIsStoredOnceWhole)
{
    const Behaviour row = GetParam();
    const QList<int> pages = manyPages(400);
    const int job = print(row.how, QLatin1String(row.title), pages);
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_NO_FATAL_FAILURE(waitEnded(job, 300000));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << statusOf(job).toStdString();
    const auto stored = storedJobs();
    ASSERT_EQ(stored.size(), 1) << statusOf(job).toStdString();
    EXPECT_EQ(stored.first().name, QByteArray(row.title));
    EXPECT_EQ(linesPerPage(stored.first().drawing), pages);
}

INSTANTIATE_TEST_SUITE_P(Filters, CupsCompletes,
                         ::testing::Values(Behaviour {"error-passes", "Told an error and ended well"},
                                           Behaviour {"killed-after", "Killed after its output"}),
                         rowName);

// A job of a second user, whose dashboard runs as that user, while /proc
// hides each user's processes from the others: the backend, become that
// user, cannot see the queue's filters, which run as the scheduler's user.
// The filter tells its own error and fails: CUPS stops the job and nothing
// of it is stored; restarted, it is stored once, whole, in that user's
// database. (The backend found no filter to wait for.)
TEST_F(HiddenFilters, AJobOfAnotherUserWhoseFilterFailsIsStoppedUnstoredAndStoredOnceWhenRestarted)
{
    SecondUserDashboard other("news");
    ASSERT_TRUE(other.valid());
    other.start();
    ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    other.sql(QLatin1String(LpJobs::kAuditStored));
    const auto storedOfOther = [&] { return storedJobs([&](const QString &query) { return other.sql(query); }); };
    const auto spoolOfOther = [&] {
        return QDir(other.spoolFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    };

    const QList<int> pages = manyPages(400);
    const int job = print("error-fails-once", QStringLiteral("Of another user"), pages,
                          {QStringLiteral("-U"), other.name});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_EVENTUALLY(jobState(job) >= IPP_JSTATE_STOPPED, 180000) << statusOf(job).toStdString();
    ASSERT_EVENTUALLY(spoolOfOther().isEmpty(), 120000);
    EXPECT_EQ(jobState(job), IPP_JSTATE_STOPPED) << statusOf(job).toStdString();
    EXPECT_TRUE(storedOfOther().isEmpty()) << statusOf(job).toStdString();
    EXPECT_TRUE(jobLogText(job).contains(QStringLiteral("was not given what was made"))) << statusOf(job).toStdString();

    ASSERT_TRUE(restart(job)) << cupsd.error().toStdString();
    ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, 300000) << statusOf(job).toStdString();
    ASSERT_EVENTUALLY(spoolOfOther().isEmpty(), 120000);
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << statusOf(job).toStdString();
    const auto stored = storedOfOther();
    ASSERT_EQ(stored.size(), 1) << other.output().right(3000).toStdString();
    EXPECT_EQ(stored.first().name, QByteArray("Of another user"));
    EXPECT_EQ(linesPerPage(stored.first().drawing), pages);
    EXPECT_TRUE(storedJobs().isEmpty());
}

namespace {

// What becomes of a job whose filter stalled inside its document, once the
// jobs printed after it were stored.
enum class StallEnd { GoesOn, Cancelled, BackendTerminated, BackendKilled };

struct Stall {
    const char *name;
    StallEnd end;
};

void PrintTo(const Stall &stall, std::ostream *out)
{
    *out << stall.name;
}

class StalledFilter : public FilterErrorTest, public ::testing::WithParamInterface<Stall>
{
protected:
    void SetUp() override
    {
        FilterErrorTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, QStringLiteral("TalvexFilterErrOther")));
        queues << QStringLiteral("TalvexFilterErrOther");
    }

    // Where the scheduler last started the job's backend, in its log.
    int lastStarted(int job) const
    {
        QFile file(cupsd.folder() + QStringLiteral("/log/error_log"));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(file.readAll().lastIndexOf("[Job " + QByteArray::number(job) + "] Started backend"));
    }
};

std::string stallName(const ::testing::TestParamInfo<Stall> &info)
{
    return lettersAndDigits(info.param.name);
}

} // namespace

// A job whose filter stalls inside its document (half of it sent, then only
// the backend's keepalives) while jobs are printed after it, into another
// queue and behind it into its own: the jobs of the other queue are
// completed and stored while it stalls. Then the stalled job goes on, is
// cancelled, or its backend is stopped or killed outright: it is either
// completed and stored once, whole, or cancelled with nothing of it stored;
// the job behind it is stored once, and nothing else is. The job list holds
// the jobs in the order they came in whole. (The jobs of the other queue
// waited behind the stalled one for as long as it stalled: CUPS was told
// "pending" all along.)
TEST_P(StalledFilter, JobsPrintedAfterAStalledJobGetThroughAndTheStalledOneIsStoredWholeOrNotAtAll)
{
    const Stall row = GetParam();
    const QString stalledTitle = QStringLiteral("Stalled, %1").arg(QLatin1String(row.name));
    const QList<int> pages = manyPages(300);
    const int stalled = print("stalls-once", stalledTitle, pages);
    ASSERT_GT(stalled, 0) << lastLp.toStdString();
    ASSERT_EVENTUALLY(runsFile(QStringLiteral("stalled-%1").arg(stalled))
                          && jobLogText(stalled).contains(QStringLiteral("Sending the job to the Talvex dashboard")),
                      120000)
        << statusOf(stalled).toStdString();
    // Its first half is spooled in the dashboard (a keepalive goes every
    // twenty seconds meanwhile).
    ASSERT_EVENTUALLY(!spoolFiles().isEmpty(), 60000) << statusOf(stalled).toStdString();

    struct Later {
        QString title;
        QList<int> pages;
        int job = 0;
    };
    QList<Later> others;
    for (int k = 0; k < 4; ++k) {
        Later later{QStringLiteral("After the stall %1 (%2)").arg(k).arg(QLatin1String(row.name)), {1 + k, 2 + k}};
        later.job = printSmall(queues[1], later.title, later.pages, k % 2 == 0);
        ASSERT_GT(later.job, 0);
        others << later;
    }
    Later behind{QStringLiteral("Behind the stall (%1)").arg(QLatin1String(row.name)), {5}};
    behind.job = printSmall(queues[0], behind.title, behind.pages, true);
    ASSERT_GT(behind.job, 0);

    for (const Later &later : others) {
        ASSERT_EVENTUALLY(jobState(later.job) == IPP_JSTATE_COMPLETED, 120000)
            << later.title.toStdString() << "\n" << statusOf(later.job).toStdString();
    }
    ASSERT_EVENTUALLY(storedJobs().size() == others.size(), 60000) << output().right(3000).toStdString();
    EXPECT_EQ(jobState(stalled), IPP_JSTATE_PROCESSING) << statusOf(stalled).toStdString();

    const QString goOn = runs.filePath(QStringLiteral("go-on-%1").arg(stalled));
    const auto letGoOn = [&] { QFile(goOn).open(QIODevice::WriteOnly); };
    switch (row.end) {
    case StallEnd::GoesOn:
        letGoOn();
        break;
    case StallEnd::Cancelled:
        ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(stalled)}).isNull())
            << cupsd.error().toStdString();
        break;
    case StallEnd::BackendTerminated:
    case StallEnd::BackendKilled: {
        const int backend = backendOf(stalled);
        ASSERT_GT(backend, 0) << statusOf(stalled).toStdString();
        ASSERT_EQ(::kill(pid_t(backend), row.end == StallEnd::BackendKilled ? SIGKILL : SIGTERM), 0);
        ASSERT_EVENTUALLY(jobLogText(stalled).contains(QStringLiteral("PID %1 ").arg(backend)), 60000)
            << statusOf(stalled).toStdString();
        letGoOn();
        break;
    }
    }
    const bool completes = row.end != StallEnd::Cancelled;
    ASSERT_NO_FATAL_FAILURE(waitEnded(stalled, 300000));
    ASSERT_NO_FATAL_FAILURE(waitEnded(behind.job, 300000));
    EXPECT_EQ(jobState(stalled), completes ? IPP_JSTATE_COMPLETED : IPP_JSTATE_CANCELED) << statusOf(stalled).toStdString();
    EXPECT_EQ(jobState(behind.job), IPP_JSTATE_COMPLETED) << statusOf(behind.job).toStdString();
    ASSERT_EVENTUALLY(storedJobs().size() >= others.size() + (completes ? 2 : 1), 120000)
        << output().right(3000).toStdString();
    QTest::qWait(2000); // a job stored twice would be stored by now

    // In the order they came in whole: the other queue's, then the stalled
    // one (when it went on) and the one behind it in the order their queue
    // last sent them (a job whose backend was stopped is sent again after
    // the scheduler's retry interval, and the job behind it may go first).
    struct Expected {
        QString title;
        QList<int> pages;
    };
    QList<Expected> expected;
    for (const Later &later : others)
        expected.append({later.title, later.pages});
    QList<Expected> ownQueue{{behind.title, behind.pages}};
    if (completes) {
        ownQueue.prepend({stalledTitle, pages});
        if (lastStarted(stalled) > lastStarted(behind.job))
            std::swap(ownQueue[0], ownQueue[1]);
    }
    expected << ownQueue;
    const auto stored = storedJobs();
    QStringList names, expectedNames;
    for (const auto &job : stored)
        names << QString::fromUtf8(job.name);
    for (const Expected &job : expected)
        expectedNames << job.title;
    EXPECT_EQ(names, expectedNames) << statusOf(stalled).toStdString();
    for (int i = 0; i < std::min(stored.size(), expected.size()); ++i) {
        if (names[i] == expectedNames[i]) {
            EXPECT_EQ(linesPerPage(stored[i].drawing), expected[i].pages) << names[i].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stalls, StalledFilter,
                         ::testing::Values(Stall {"goes on", StallEnd::GoesOn}, Stall {"cancelled", StallEnd::Cancelled},
                                           Stall {"backend stopped", StallEnd::BackendTerminated},
                                           Stall {"backend killed", StallEnd::BackendKilled}),
                         stallName);

namespace {

// Queues enough for a filter stalled inside its document on each of more
// than the dashboard serves senders at once, and one queue more.
class StalledFilters : public FilterErrorTest
{
protected:
    static constexpr int kStalled = 11;

    void SetUp() override
    {
        FilterErrorTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (int q = 2; q <= kStalled + 1; ++q) {
            queues << QStringLiteral("TalvexFilterErr%1").arg(q);
            ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, queues.last()));
        }
    }

    void letGoOn(int job) { QFile(runs.filePath(QStringLiteral("go-on-%1").arg(job))).open(QIODevice::WriteOnly); }
};

} // namespace

// Filters stalled inside their documents on eleven queues at once, more
// than the dashboard serves senders at a time: a job printed into another
// queue meanwhile is completed and stored while they stall. Then the
// stalled jobs go on (one of them after its backend was killed outright),
// but for one that is cancelled: each is completed and stored once, whole,
// under its own name; the cancelled one is not stored; nothing else is.
// (Their backends held every connection with their keepalives: the later
// job was turned away, CUPS running its backend again and again, for as
// long as they stalled.)
TEST_F(StalledFilters, AJobPrintedWhileMoreFiltersStallThanTheDashboardServesIsStoredAndTheyAreStoredWholeOnce)
{
    struct Job {
        QString title;
        QList<int> pages;
        int job = 0;
    };
    QList<Job> stalled;
    for (int k = 0; k < kStalled; ++k) {
        Job job{QStringLiteral("Stalled on queue %1").arg(k + 1), manyPages(30 + k)};
        job.job = printSmall(queues[k], job.title, job.pages, false, "stalls-once");
        ASSERT_GT(job.job, 0);
        stalled << job;
    }
    for (const Job &job : stalled) {
        ASSERT_EVENTUALLY(runsFile(QStringLiteral("stalled-%1").arg(job.job))
                              && jobLogText(job.job).contains(QStringLiteral("Sending the job to the Talvex dashboard")),
                          120000)
            << statusOf(job.job).toStdString();
    }

    const Job later{QStringLiteral("Printed while eleven stall"), {2, 3, 1}};
    const int laterJob = printSmall(queues[kStalled], later.title, later.pages, true);
    ASSERT_GT(laterJob, 0);
    ASSERT_EVENTUALLY(jobState(laterJob) == IPP_JSTATE_COMPLETED, 150000) << statusOf(laterJob).toStdString();
    ASSERT_EVENTUALLY(storedJobs().size() == 1, 60000) << output().right(3000).toStdString();
    EXPECT_EQ(storedJobs().first().name, later.title.toUtf8());
    EXPECT_EQ(linesPerPage(storedJobs().first().drawing), later.pages);
    for (const Job &job : stalled)
        EXPECT_EQ(jobState(job.job), IPP_JSTATE_PROCESSING) << statusOf(job.job).toStdString();

    // The first is cancelled, the second's backend killed outright; all the
    // others go on.
    ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(stalled[0].job)}).isNull())
        << cupsd.error().toStdString();
    const int backend = backendOf(stalled[1].job);
    ASSERT_GT(backend, 0) << statusOf(stalled[1].job).toStdString();
    ASSERT_EQ(::kill(pid_t(backend), SIGKILL), 0);
    ASSERT_EVENTUALLY(jobLogText(stalled[1].job).contains(QStringLiteral("PID %1 ").arg(backend)), 60000)
        << statusOf(stalled[1].job).toStdString();
    for (int k = 1; k < stalled.size(); ++k)
        letGoOn(stalled[k].job);

    for (const Job &job : stalled)
        ASSERT_NO_FATAL_FAILURE(waitEnded(job.job, 240000));
    EXPECT_EQ(jobState(stalled[0].job), IPP_JSTATE_CANCELED) << statusOf(stalled[0].job).toStdString();
    for (int k = 1; k < stalled.size(); ++k)
        EXPECT_EQ(jobState(stalled[k].job), IPP_JSTATE_COMPLETED) << statusOf(stalled[k].job).toStdString();
    ASSERT_EVENTUALLY(storedJobs().size() >= stalled.size(), 120000) << output().right(3000).toStdString();
    QTest::qWait(2000); // a job stored twice would be stored by now

    QHash<QByteArray, QList<QList<int>>> storedPages;
    for (const auto &job : storedJobs())
        storedPages[job.name] << linesPerPage(job.drawing);
    EXPECT_EQ(storedPages.size(), stalled.size()) << output().right(3000).toStdString();
    EXPECT_FALSE(storedPages.contains(stalled[0].title.toUtf8()));
    for (int k = 1; k < stalled.size(); ++k) {
        EXPECT_EQ(storedPages.value(stalled[k].title.toUtf8()), QList<QList<int>>{stalled[k].pages})
            << stalled[k].title.toStdString() << "\n" << statusOf(stalled[k].job).toStdString();
    }
}
