// Print jobs that arrive while the running dashboard is short of open files
// or its print-data server is beset by clients that misbehave: lp into
// queues of a private CUPS scheduler of the test whose device is the
// suite's backend, into the real dashboard. The dashboard's limit of open
// files is lowered to leave it only a few free, or it runs under a low
// limit with connections holding the rest; or clients keep coming that
// never speak, stop half way through a frame, send a length far above any
// frame or bytes that are no frames, or are killed in the middle of a job.
// Whatever the shortage or the clients stop, no job is lost: once they are
// gone CUPS has completed every job and each is stored once, whole; CUPS
// completes no job that is not stored, and nothing of the misbehaving
// clients is stored.
#include "tests/dashboard/lpjobs.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <deque>
#include <iostream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

// The numbers of the process's open descriptors.
QList<int> openDescriptors(qint64 pid)
{
    QList<int> numbers;
    for (const QString &entry : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::Files | QDir::System))
        numbers << entry.toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The lowest limit of open files under which the process has `free`
// descriptor numbers left (a new descriptor takes the lowest free number
// below the limit).
rlim_t limitLeaving(const QList<int> &open, int free)
{
    rlim_t limit = 0;
    int below = 0; // open descriptors below the limit
    for (;; ++limit) {
        while (below < open.size() && rlim_t(open[below]) < limit)
            ++below;
        if (int(limit) - below >= free)
            return limit;
    }
}

// A connected client socket of the server (blocking), or -1.
int connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(qMin(name.size(), int(sizeof address.sun_path) - 1)));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendAll(int fd, const QByteArray &bytes)
{
    ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Clients of the print-data server that misbehave, one after another while
// the flood runs, at most `held` of them connected at a time (the oldest
// closed as a new one comes): some connect and never speak, some stop half
// way through a frame, some send a length far above any frame, or bytes
// that are no frames, and some are programs killed by SIGKILL in the middle
// of a frame of a job.
class MisbehavingFlood
{
public:
    MisbehavingFlood(QString path, int held) : m_path(std::move(path)), m_held(held)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~MisbehavingFlood() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int clients() const { return m_clients.load(); }

private:
    void run()
    {
        std::deque<int> open;
        for (int i = 0; !m_stop; ++i) {
            if (i % 5 == 4) {
                killedInsideAFrame(i);
            } else if (const int fd = connectTo(m_path); fd >= 0) {
                ++m_clients;
                const QByteArray frame =
                    IntakeTest::printDataFrame("PrintJobId", "flood-" + QByteArray::number(i));
                switch (i % 5) {
                case 0: // never speaks
                    break;
                case 1: // stops half way through its first frame
                    sendAll(fd, frame.left(frame.size() / 2));
                    break;
                case 2: // a length far above any frame
                    sendAll(fd, QByteArray::fromHex("00000000ffffff7f") + "PrintData");
                    break;
                case 3: // no frames at all
                    sendAll(fd, QByteArray(200, char(0x5a + i % 7)));
                    break;
                }
                open.push_back(fd);
                while (int(open.size()) > m_held) {
                    ::close(open.front());
                    open.pop_front();
                }
            }
            ::usleep(100 * 1000);
        }
        for (int fd : open)
            ::close(fd);
    }

    // A program that begins a job (its id, part of its data) and is killed
    // outright in the middle of a frame.
    void killedInsideAFrame(int i)
    {
        const QByteArray begun = IntakeTest::printDataFrame("PrintJobId", "killed-" + QByteArray::number(i))
                                 + IntakeTest::printDataFrame("PrintData", "%!PS-Adobe-3.0\n" + QByteArray(3000, '%'))
                                       .left(1500);
        const QByteArray path = QFile::encodeName(m_path);
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), size_t(qMin(path.size(), int(sizeof address.sun_path) - 1)));
            if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
                ::send(fd, begun.constData(), size_t(begun.size()), MSG_NOSIGNAL);
            const char done = 1;
            (void)!::write(ready[1], &done, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        if (child > 0) {
            char done = 0;
            (void)!::read(ready[0], &done, 1);
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ++m_clients;
        }
        ::close(ready[0]);
    }

    QString m_path;
    int m_held;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_clients{0};
    std::thread m_thread;
};

class FewDescriptorsIntake : public LpJobs::LpJobsTest
{
protected:
    FewDescriptorsIntake() : LpJobsTest(QStringLiteral("fewfds"), QStringLiteral("TalvexFew")) {}

    void SetUp() override
    {
        // A job kept for want of room is taken in again soon.
        qputenv("TALVEX_INTAKE_KEPT_RETRY_SECONDS", "2");
        LpJobsTest::SetUp();
    }

    void TearDown() override
    {
        liftLimit();
        LpJobsTest::TearDown();
    }

    // Leaves the running dashboard `free` descriptors: its soft limit of
    // open files lowered to just above those it holds.
    void leaveFree(int free)
    {
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &m_saved), 0);
        m_lowered = true;
        rlimit lowered = m_saved;
        lowered.rlim_cur = limitLeaving(openDescriptors(pid()), free);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0);
    }

    void liftLimit()
    {
        if (std::exchange(m_lowered, false)) {
            EXPECT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &m_saved, nullptr), 0);
        }
    }

    // What the dashboard says when the shortage stops a job somewhere.
    int shortageNotes() const
    {
        const QByteArray said = output();
        int notes = 0;
        for (const char *note : {"file descriptor", "could not be written to the disk",
                                 "too many files are open at once", "Keeping the job", "Could not launch",
                                 "Could not add item"})
            notes += said.count(note);
        return notes;
    }

    // The boxes the dashboard showed the operator (answered by themselves
    // here) that tell of a print job it did not take, from `from` on in its
    // output (a job turned away before its title was read is named by none).
    QList<QByteArray> jobBoxesSince(int from) const
    {
        QList<QByteArray> boxes;
        for (const QByteArray &line : output().mid(from).split('\n'))
            if (line.contains("Message answered automatically") && line.contains("The print job"))
                boxes << line;
        return boxes;
    }

private:
    rlimit m_saved{};
    bool m_lowered = false;
};

} // namespace

// Jobs printed one at a time, each while the dashboard has only so many
// descriptors free (from too few to take the connection to enough for the
// whole job): the shortage is lifted once the job has met it, and then the
// job is completed in CUPS and stored once with its pages. (A job that got
// in but found too few descriptors to start its converter was told to CUPS
// as failed, which cancelled it: it was lost for a shortage of a moment.)
TEST_F(FewDescriptorsIntake, AJobThatMeetsTheShortageIsCompletedAndStoredOnceItEnds)
{
    const QList<int> pages{3, 5};
    const QString file = writeFile(QStringLiteral("job.ps"), pagesOfLines(pages));
    int toldShort = 0;
    for (const int free : {3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20}) {
        SCOPED_TRACE(QStringLiteral("%1 descriptors free").arg(free).toStdString());
        const QString title = QStringLiteral("Few descriptors %1").arg(free);
        const int storedBefore = storedJobs().size();
        const int notesBefore = shortageNotes();
        const int said = output().size();
        ASSERT_NO_FATAL_FAILURE(leaveFree(free));
        const int job = lp({QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), title, file});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        // The job meets the shortage (or goes through it whole).
        const bool met = QTest::qWaitFor(
            [&] {
                return jobState(job) > IPP_JSTATE_STOPPED || storedJobs().size() > storedBefore
                       || shortageNotes() > notesBefore;
            },
            90000);
        std::cout << free << " free: " << (met ? "met" : "not met") << ", CUPS state " << jobState(job)
                  << ", dashboard notes " << shortageNotes() - notesBefore << std::endl;
        liftLimit();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString() << "\n"
                                                       << output().right(4000).toStdString();
        ASSERT_EVENTUALLY(storedJobs().size() > storedBefore, 120000) << output().right(4000).toStdString();
        const auto stored = storedJobs().mid(storedBefore);
        ASSERT_EQ(stored.size(), 1) << output().right(4000).toStdString();
        EXPECT_EQ(stored.first().name, title.toUtf8());
        EXPECT_EQ(linesPerPage(stored.first().drawing), pages);
        // A job turned away for want of descriptors is told as that: the
        // disk is fine (it was told as one the disk could not take), both
        // to the operator and in the scheduler's log of the job.
        for (const QByteArray &box : jobBoxesSince(said)) {
            EXPECT_FALSE(box.contains("written to the disk")) << box.toStdString();
            toldShort += box.contains("too many files are open at once");
        }
        EXPECT_FALSE(jobLogText(job).contains(QStringLiteral("written to the disk"))) << jobLogText(job).toStdString();
    }
    // Some of the shortages turned the job away as it came in, or held it
    // at the door until files came free again (while clients wait for
    // descriptors, the servers take one only with room for its spool file):
    // the operator is told of either.
    const int toldWaiting = output().count("Message answered automatically: \"Warning\" \"The Dashboard has run out of "
                                           "open files.");
    EXPECT_GT(toldShort + toldWaiting, 0) << output().right(6000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the shortages"));
}

// Thirty lp at once into three queues (CUPS runs a backend for each queue's
// job at a time, ten queues' worth of senders in all) while misbehaving
// clients keep coming to the print-data server, more of them connected at a
// time than it has slots: every job is completed in CUPS and stored once,
// whole, under its name; nothing of the misbehaving clients is stored.
TEST_F(FewDescriptorsIntake, ABurstOfLpBesideMisbehavingClientsStoresEveryJobOnce)
{
    QStringList all = queues;
    for (int q = 2; q <= 3; ++q) {
        all << QStringLiteral("TalvexFew%1").arg(q);
        ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, all.last()));
    }
    struct Sent {
        QString title;
        QList<int> pages;
        int job = 0;
    };
    QList<Sent> sent;
    std::vector<std::unique_ptr<ChildProcess>> senders;
    const int storedBefore = storedJobs().size();
    MisbehavingFlood flood(serverPath(QStringLiteral("TalvexLaser")), 60);
    for (int s = 0; s < 10; ++s) {
        QByteArray script;
        for (int k = 0; k < 3; ++k) {
            const int n = int(sent.size());
            Sent job{QStringLiteral("Flooded %1").arg(n), {1 + n % 7, 1 + n % 5}};
            const QString file = writeFile(QStringLiteral("flooded%1.ps").arg(n), pagesOfLines(job.pages));
            QStringList options{QStringLiteral("-d"), all[s % all.size()]};
            if (n % 2 == 0)
                options << QStringLiteral("-o") << QStringLiteral("raw");
            script += LpSenders::lpLine(n, options, job.title, file);
            sent.append(job);
        }
        LpSenders::startSender(senders, script);
    }
    ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [&](int n, int job) { sent[n].job = job; }));
    for (const Sent &job : sent)
        ASSERT_GT(job.job, 0) << job.title.toStdString();
    const auto ended = [&] {
        return std::all_of(sent.cbegin(), sent.cend(),
                           [&](const Sent &job) { return jobState(job.job) > IPP_JSTATE_STOPPED; });
    };
    // The flood goes on for a while (a flood faster than the slots age
    // keeps the jobs waiting with CUPS, each told that it is sent again),
    // then it ends.
    (void)QTest::qWaitFor(ended, 40000);
    flood.stop();
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 300000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    std::cout << flood.clients() << " misbehaving clients" << std::endl;
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    const auto stored = storedJobs().mid(storedBefore);
    for (const Sent &job : sent) {
        SCOPED_TRACE(job.title.toStdString());
        EXPECT_EQ(jobState(job.job), IPP_JSTATE_COMPLETED) << jobLogText(job.job).toStdString();
        const auto named = std::count_if(stored.cbegin(), stored.cend(),
                                         [&](const LpJobs::Stored &s) { return s.name == job.title.toUtf8(); });
        EXPECT_EQ(named, 1);
        for (const auto &s : stored) {
            if (s.name == job.title.toUtf8()) {
                EXPECT_EQ(linesPerPage(s.drawing), job.pages);
            }
        }
    }
    EXPECT_EQ(stored.size(), sent.size()) << output().right(4000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the flood"));
}

// The dashboard started under a limit of 64 open files, and clients that
// hold their connections (silent, or stopped inside a frame) on all four of
// its servers until it has no descriptor left to take more; prints with lp
// then wait in the print-data server's queue, or find it full, for longer
// than the server lets a client wait there (or get in as the holders that do
// nothing are let go). Once the clients go, every job is completed in CUPS
// and stored once, whole; none is told done before.
TEST_F(FewDescriptorsIntake, PrintsWhileConnectionsHoldEveryDescriptorAreStoredOnceTheClientsGo)
{
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    ASSERT_NO_FATAL_FAILURE(startDashboard(64));
    const int storedBefore = storedJobs().size();
    const int heldBefore = int(output().count("too few file descriptors left"));
    std::vector<int> held;
    for (int i = 0; i < 240 && int(output().count("too few file descriptors left")) == heldBefore; ++i) {
        const int fd = connectTo(serverPath(kServers[i % kServers.size()]));
        if (fd < 0)
            continue;
        if (i % 2 == 1)
            sendAll(fd, IntakeTest::printDataFrame("PrintJobId", "holder").left(10));
        held.push_back(fd);
        QTest::qWait(20);
    }
    ASSERT_GT(output().count("too few file descriptors left"), heldBefore) << "the clients never ran it short";
    // More of them wait in the queues.
    for (int i = 0; i < 120; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(serverPath(kServers[i % kServers.size()]));
        std::memcpy(address.sun_path, name.constData(), size_t(qMin(name.size(), int(sizeof address.sun_path) - 1)));
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            held.push_back(fd);
        else
            ::close(fd);
    }
    std::cout << held.size() << " clients hold connections" << std::endl;
    struct Sent {
        QString title;
        QList<int> pages;
        int job = 0;
    };
    QList<Sent> sent;
    for (int n = 0; n < 4; ++n) {
        Sent job{QStringLiteral("Starved %1").arg(n), {2 + n, 1 + n}};
        const QString file = writeFile(QStringLiteral("starved%1.ps").arg(n), pagesOfLines(job.pages));
        job.job = lp({QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), job.title, file});
        ASSERT_GT(job.job, 0) << lastLp.toStdString();
        sent.append(job);
    }
    // The holders that do nothing are let go and the jobs get in while the
    // rest stay, or else the clients waiting are turned away at last. A job
    // CUPS completed meanwhile (one that got in as a holder was let go) is
    // stored.
    ASSERT_EVENTUALLY(output().contains("turned away")
                          || std::all_of(sent.cbegin(), sent.cend(),
                                         [&](const Sent &job) { return jobState(job.job) == IPP_JSTATE_COMPLETED; }),
                      150000)
        << output().right(3000).toStdString();
    for (const Sent &job : sent) {
        if (jobState(job.job) != IPP_JSTATE_COMPLETED)
            continue;
        const auto stored = storedJobs().mid(storedBefore);
        EXPECT_TRUE(std::any_of(stored.cbegin(), stored.cend(),
                                [&](const LpJobs::Stored &s) { return s.name == job.title.toUtf8(); }))
            << job.title.toStdString() << " completed in CUPS but not stored";
    }
    for (int fd : held)
        ::close(fd);
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 300000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    const auto stored = storedJobs().mid(storedBefore);
    ASSERT_EQ(stored.size(), sent.size()) << output().right(4000).toStdString();
    for (int n = 0; n < sent.size(); ++n) {
        SCOPED_TRACE(sent[n].title.toStdString());
        EXPECT_EQ(jobState(sent[n].job), IPP_JSTATE_COMPLETED) << jobLogText(sent[n].job).toStdString();
        EXPECT_EQ(stored[n].name, sent[n].title.toUtf8());
        EXPECT_EQ(linesPerPage(stored[n].drawing), sent[n].pages);
    }
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the starving"));
}
