// The running dashboard's four per-user servers through a long run of
// clients: thousands of connections over minutes, of every manner (they
// close at once, vanish or reset inside a frame, half-close, send a huge
// length or garbage, hold a slot silent for a while), while the job
// manager's link made before them is used all along and print jobs come in
// through the CUPS backend. Once it is over nothing is left behind per
// connection (descriptors, threads, memory), every slot of every server is
// free, a print and a new link work, and the link made before it was never
// cut. The same while the dashboard runs pinned to two cores beside busy
// loops: its serving threads are slow to read, and a sender whose bytes wait
// unread is not taken for a silent one and dropped.
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/dashboard/serverslots.h"
#include "tests/dashboard/stormclients.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/processreadings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <iostream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using IntakeTest::sql;
using StormClients::behave;
using StormClients::closedNow;
using StormClients::kManners;
using StormClients::Manner;
using StormClients::startClient;

struct Readings
{
    int descriptors = 0;
    int threads = 0;
    int residentKiB = 0;
};

Readings readingsOf(qint64 pid)
{
    return {ProcessReadings::entriesOf(QStringLiteral("/proc/%1/fd").arg(pid)),
            ProcessReadings::entriesOf(QStringLiteral("/proc/%1/task").arg(pid)), ProcessReadings::residentKiB(pid)};
}

std::ostream &operator<<(std::ostream &out, const Readings &r)
{
    return out << r.descriptors << " descriptors, " << r.threads << " threads, " << r.residentKiB << " KiB resident";
}

// Processes that keep two cores busy, pinned to them; ended as it goes.
class BusyLoops
{
public:
    explicit BusyLoops(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                cpu_set_t cores;
                CPU_ZERO(&cores);
                CPU_SET(2, &cores);
                CPU_SET(3, &cores);
                ::sched_setaffinity(0, sizeof cores, &cores);
                for (;;)
                    __asm__ __volatile__("");
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~BusyLoops()
    {
        for (pid_t pid : m_pids) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    BusyLoops(const BusyLoops &) = delete;
    BusyLoops &operator=(const BusyLoops &) = delete;

private:
    std::vector<pid_t> m_pids;
};

// Every thread of the process (and those it starts later) on cores 2 and 3.
bool pinToTwoCores(qint64 pid)
{
    QProcess taskset;
    taskset.start(QStringLiteral("taskset"), {QStringLiteral("-a"), QStringLiteral("-p"), QStringLiteral("-c"),
                                              QStringLiteral("2,3"), QString::number(pid)});
    return taskset.waitForFinished(10000) && taskset.exitStatus() == QProcess::NormalExit && taskset.exitCode() == 0;
}

class ServerSoak : public RunningDashboard
{
protected:
    ServerSoak() : RunningDashboard(QStringLiteral("serversoak")) {}

    struct Held
    {
        int fd;
        QDeadlineTimer closeAt;
    };

    // One wave: a client of each manner on the next server; those that stay
    // open are closed after a while of their own (up to eight seconds: longer
    // than a command server lets one that never spoke hold its slot).
    void wave()
    {
        for (int m = 0; m < kManners; ++m) {
            const int index = m_connections++;
            const int fd = startClient(serverPath(m_waveServers[(index / kManners) % m_waveServers.size()]));
            if (fd < 0) {
                ++m_refused;
                continue;
            }
            behave(fd, Manner(m), index);
            if (!closedNow(Manner(m)))
                m_held.push_back({fd, QDeadlineTimer(200 + (index * 37) % 7800)});
        }
        while (!m_held.empty() && (m_held.front().closeAt.hasExpired() || m_held.size() > 120)) {
            ::close(m_held.front().fd);
            m_held.pop_front();
        }
    }

    void closeHeld()
    {
        for (const Held &held : m_held)
            ::close(held.fd);
        m_held.clear();
    }

    // A job the CUPS backend sends, as a file of the scheduler.
    QString jobFile(const QString &title)
    {
        const QString path = m_jobs.filePath(title + QStringLiteral(".ps"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
                   + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n");
        return path;
    }

    // `seconds` of waves, every `pause` ms, while the link made before them
    // asks for a print every two seconds (answered as read, with its job
    // number) and a print job comes through the backend every `jobEvery`
    // seconds. Every job is taken at its first run and stored once, and
    // every request of the link is answered. (A job moves on from the list
    // of new jobs as the next comes; each is recorded as it is stored.)
    void soak(int seconds, int pause, int jobEvery, CommandPeer &link)
    {
        sql(QLatin1String(LpJobs::kAuditStored));
        CupsJobs cups(1);
        QElapsedTimer passed;
        passed.start();
        int asked = 0;
        qint64 lastAsk = -1, lastJob = -1;
        while (passed.elapsed() < seconds * 1000LL) {
            wave();
            const qint64 second = passed.elapsed() / 1000;
            if (second / 2 != lastAsk) {
                lastAsk = second / 2;
                link.send(8, {20000 + asked++, 1, QVariant::fromValue(QTransform())});
            }
            if (second / jobEvery != lastJob) {
                lastJob = second / jobEvery;
                const QString title = QStringLiteral("Soak %1").arg(cups.jobs().size());
                cups.start(cups.add(title, jobFile(title)));
            }
            for (auto &job : cups.jobs())
                cups.poll(*job);
            QTest::qWait(pause);
        }
        closeHeld();
        std::cout << m_connections << " connections in " << passed.elapsed() / 1000 << " s (" << m_refused
                  << " refused by full queues), " << cups.jobs().size() << " jobs, " << asked << " requests of the link; "
                  << handedOver() << " slots handed over, " << output().count("Local Server Out of sockets")
                  << " clients turned away by full servers" << std::endl;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                bool all = true;
                for (auto &job : cups.jobs())
                    all = cups.poll(*job) && all;
                return all;
            },
            180000));
        const auto storedOf = [](const QString &title) {
            int stored = 0;
            for (const LpJobs::Stored &job : LpJobs::storedJobs())
                stored += job.name == title.toUtf8() ? 1 : 0;
            return stored;
        };
        for (const auto &job : cups.jobs()) {
            EXPECT_EQ(job->exits, std::vector<int>{kBackendOk}) << job->title.toStdString() << "\n"
                                                                << job->err.toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedOf(job->title) >= 1; }, 120000))
                << job->title.toStdString() << " is not stored";
            EXPECT_EQ(storedOf(job->title), 1) << job->title.toStdString();
        }
        // Every request of the link is answered as read, once and in order.
        ASSERT_EVENTUALLY(link.count(12) >= asked, 60000) << link.count(12) << " of " << asked << " answered\n"
                                                         << output().right(3000).toStdString();
        QList<int> read;
        for (const QVariantList &answer : link.all(12))
            read << answer.value(0).toInt();
        QList<int> expected;
        for (int i = 0; i < asked; ++i)
            expected << 20000 + i;
        EXPECT_EQ(read, expected);
    }

    // A first round, so that what is made once on first use is in the
    // readings the run is held to.
    void warmUp()
    {
        CommandPeer warm(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(warm.isConnected());
        for (int i = 0; i < 20; ++i)
            wave();
        closeHeld();
    }

    // How often a server gave the slot of a client it took for silent to a
    // newcomer.
    int handedOver() const { return int(output().count("gives its slot to a new one")); }

    // The readings once they have held still for three seconds.
    Readings settled()
    {
        Readings last = readingsOf(pid());
        int same = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::qWait(1000);
                const Readings now = readingsOf(pid());
                same = now.descriptors == last.descriptors && now.threads == last.threads ? same + 1 : 0;
                last = now;
                return same == 3;
            },
            120000));
        return last;
    }

    void expectNothingLeftAndEverySlotFree(const Readings &before)
    {
        Readings after;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                after = readingsOf(pid());
                return after.descriptors <= before.descriptors && after.threads <= before.threads;
            },
            60000))
            << after << "; before the clients: " << before;
        std::cout << "before the clients: " << before << "; after: " << after << std::endl;
        // Memory: what thousands of connections would leave if each kept a
        // few kilobytes is far more than this.
        EXPECT_LT(after.residentKiB - before.residentKiB, 40 * 1024) << after << "; before: " << before;
        for (const QString &server : kServers)
            ServerSlots::expectAllSlotsFree(serverPath(server));
    }

    QTemporaryDir m_jobs;
    QStringList m_waveServers = kServers; // the servers the waves go to, in turn
    std::deque<Held> m_held;
    int m_connections = 0;
    int m_refused = 0;
};

// A few thousand clients of every manner over two minutes on all four
// servers; the job manager's link made before them is used all along.
TEST_F(ServerSoak, ThousandsOfClientsOverMinutesLeaveNothingBehindAndEveryServerServing)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before the soak"));
    warmUp();
    const Readings before = settled();
    {
        CommandPeer link(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(link.isConnected());
        soak(120, 100, 10, link);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
        EXPECT_GT(m_connections, 3000);
    }
    expectNothingLeftAndEverySlotFree(before);
    expectPrintAndLinkWork(QStringLiteral("After the soak"));
    EXPECT_FALSE(output().contains("Crash"));
}

// The same run for a minute on the print-data server while the dashboard
// and two busy loops share two cores: its threads are slow to take what
// their clients sent, and the server's slots are taken over and over by
// clients that never send a frame; no backend is dropped while its job
// waits unread, and no request of the link is lost.
TEST_F(ServerSoak, ClientsOfAPinnedDashboardBesideBusyLoopsDropNoSenderWhoseBytesWait)
{
    startDashboard();
    expectPrintAndLinkWork(QStringLiteral("Before pinning"));
    warmUp();
    const Readings before = settled();
    ASSERT_TRUE(pinToTwoCores(pid()));
    // The waves go to the print-data server alone: its slots stay full, and
    // the senders of print data come in by taking a holder's slot.
    m_waveServers = QStringList{QStringLiteral("TalvexLaser")};
    {
        BusyLoops loops(2);
        CommandPeer link(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(link.isConnected());
        soak(60, 100, 3, link);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
        // The servers were full and chose whom to drop, over and over.
        EXPECT_GT(handedOver(), 20);
    }
    expectNothingLeftAndEverySlotFree(before);
    expectPrintAndLinkWork(QStringLiteral("After pinning"));
    EXPECT_FALSE(output().contains("Crash"));
}

} // namespace
