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

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

// The filter of the test: the job's first line names how it behaves on its
// first run of the job ("-once": on that run only, passing the job on whole
// when the job is run again). It passes the document on, closes its output
// and, a moment later (a filter that still works on after its output),
//   error-fails     having told an error first, fails
//   error-passes    having told an error first, ends well
//   crashes-after   crashes
//   killed-after    is killed outright (the scheduler takes that for an
//                   ending)
const char kFilter[] = R"(
ulimit -c 0
exec < "${6:-/dev/stdin}"
read -r magic how
fail=yes
case $how in
*-once) mkdir "$TALVEX_TEST_FILTER_RUNS/ran-$1" 2>/dev/null || fail=no ;;
esac
case $how in
error-*) echo "ERROR: The test filter ran out of toner" >&2 ;;
esac
cat
exec 1>&-
[ $fail = yes ] || exit 0
sleep 2
case $how in
error-fails*) exit 1 ;;
crashes-*) kill -SEGV $$ ;;
killed-*) kill -KILL $$ ;;
esac
exit 0
)";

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
        // The filter runs as the scheduler's unprivileged user.
        QFile::setPermissions(runs.path(), QFileDevice::Permissions(0x7777));
        cupsd.setEnvironment("TALVEX_TEST_FILTER_RUNS", runs.path().toLocal8Bit());
        ASSERT_TRUE(cupsd.addFilter(QStringLiteral("talvextestfilter"), shebang + kFilter,
                                    "application/vnd.talvex-test", "TALVEXTEST", "application/postscript"));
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

    QTemporaryDir runs;
    // The filter's first line: a script shows as its interpreter, the
    // argument this line gives it, the script and the filter's arguments.
    QByteArray shebang = "#!/bin/sh";
};

void PrintTo(const Behaviour &behaviour, std::ostream *out)
{
    *out << behaviour.how;
}

std::string rowName(const ::testing::TestParamInfo<Behaviour> &info)
{
    std::string name;
    for (const char *c = info.param.how; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    }
    return name;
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
