// Print jobs that arrive while a program (or a stuck script) keeps opening
// connections to the running dashboard's print-data server far faster than
// its slots are handed over, and never speaks on them: lp bursts into queues
// of a private CUPS scheduler of the test whose device is the suite's
// backend, into the real dashboard. Beside the silent ones come clients that
// send a byte every second, clients that send the head of a frame and stall,
// clients that connect and close at once; a job manager link keeps working,
// and senders that send their jobs slowly but steadily are not dropped. The
// jobs get through while the flood lasts (also across a quit and a kill of
// the dashboard), each stored once and whole; once it ends the dashboard
// holds no descriptor more than before it, and every slot of its server is
// free again.
#include "common/utilities/networking/localserver.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/support/serverhammer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <poll.h>
#include <iostream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using IntakeTest::linesPerPage;
using IntakeTest::printDataFrame;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

// What the process's open descriptors refer to ("socket:[...]", a path...),
// but for the job database's files: the threads that store jobs keep a
// connection of their own to it.
QStringList openDescriptors(qint64 pid)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    QStringList open;
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (!target.contains(QLatin1String(".db3")))
            open << fd + QStringLiteral(" ") + target;
    }
    return open;
}

// A connected client socket of the server (a send on it waits two seconds
// at the most), or -1.
int connectTo(const QString &path)
{
    return ServerHammer::connectTo(QFile::encodeName(path));
}

// True when the server closed the connection within `ms`.
bool closedWithin(int fd, int ms)
{
    pollfd in{fd, POLLIN, 0};
    if (::poll(&in, 1, ms) != 1)
        return false;
    char byte;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

void sendAll(int fd, const QByteArray &bytes)
{
    (void)::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Connections opened to a server every `everyMs` until stopped, at most
// `held` of them open at a time (the oldest closed as a new one comes). Most
// never speak; of every ten, one sends a byte every second, one sends the
// head of a frame (its length and part of its command) and stalls, and one
// closes at once. With `namesAJob`, every one names a job as it connects
// instead (its whole first frame) and then sends nothing more.
class ConnectionFlood
{
public:
    ConnectionFlood(QString path, int everyMs, int held, bool namesAJob = false)
        : m_path(std::move(path)), m_everyMs(everyMs), m_held(held), m_namesAJob(namesAJob)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~ConnectionFlood() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int opened() const { return m_opened.load(); }

private:
    struct Held {
        int fd;
        bool trickles;
    };

    void run()
    {
        std::deque<Held> open;
        auto lastTrickle = std::chrono::steady_clock::now();
        for (int i = 0; !m_stop; ++i) {
            const int fd = connectTo(m_path);
            if (fd >= 0) {
                ++m_opened;
                const int kind = m_namesAJob ? -1 : i % 10;
                if (m_namesAJob)
                    sendAll(fd, printDataFrame("PrintJobId", "named-" + QByteArray::number(i)));
                if (kind == 7) { // connects and closes at once
                    ::close(fd);
                } else {
                    if (kind == 5) // the head of a frame, then nothing
                        sendAll(fd, printDataFrame("PrintJobId", "stalled-" + QByteArray::number(i)).left(12));
                    open.push_back({fd, kind == 3});
                    while (int(open.size()) > m_held) {
                        ::close(open.front().fd);
                        open.pop_front();
                    }
                }
            }
            const auto now = std::chrono::steady_clock::now();
            if (now - lastTrickle >= std::chrono::seconds(1)) {
                lastTrickle = now;
                for (const Held &client : open) {
                    if (client.trickles)
                        sendAll(client.fd, QByteArray(1, '\0'));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(m_everyMs));
        }
        for (const Held &client : open)
            ::close(client.fd);
    }

    QString m_path;
    int m_everyMs;
    int m_held;
    bool m_namesAJob;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_opened{0};
    std::thread m_thread;
};

// A sender of print data whose job comes slowly but steadily: its id as it
// connects (again, while the server turns it away), then a part of the
// document every `everyMs` from its id on, then the end; it waits for the
// answer that names its delivery.
class SlowSender
{
public:
    SlowSender(const QString &path, const QByteArray &title, int parts, int everyMs)
    {
        m_thread = std::thread([this, path, title, parts, everyMs] { run(path, title, parts, everyMs); });
    }
    ~SlowSender() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool admitted() const { return m_admitted.load(); }
    bool answered() const { return m_answered.load(); }
    bool cut() const { return m_cut.load(); }

private:
    static bool sendFrame(int fd, const QByteArray &frame)
    {
        return ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL) == ssize_t(frame.size());
    }

    void run(const QString &path, const QByteArray &title, int parts, int everyMs)
    {
        const QByteArray token = "slow-" + title;
        int fd = -1;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        auto named = std::chrono::steady_clock::now();
        while (fd < 0 && std::chrono::steady_clock::now() < giveUp) {
            fd = connectTo(path);
            named = std::chrono::steady_clock::now();
            if (fd >= 0 && (!sendFrame(fd, printDataFrame("PrintJobId", token)) || closedWithin(fd, 500))) {
                ::close(fd);
                fd = -1;
            }
            if (fd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        if (fd < 0)
            return;
        m_admitted = true;
        QList<QByteArray> body{"%!PS-Adobe-3.0\n%%Title: " + title + "\n%%EndComments\n"};
        for (int p = 0; p < parts; ++p)
            body << QByteArray::number(72 + 12 * p) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
        body << "showpage\n%%EOF\n" << "\x04";
        // The time taken to see that the server kept the connection counts
        // toward the first part's wait.
        auto due = named;
        for (const QByteArray &part : body) {
            due += std::chrono::milliseconds(everyMs);
            std::this_thread::sleep_until(due);
            if (!sendFrame(fd, printDataFrame("PrintData", part)) || (part != "\x04" && closedWithin(fd, 0))) {
                m_cut = true;
                break;
            }
        }
        // Every client hears every answer; the one naming this delivery counts.
        QByteArray heard;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!m_cut && !heard.contains(token) && std::chrono::steady_clock::now() < until) {
            pollfd in{fd, POLLIN, 0};
            char buffer[4096];
            const ssize_t n = ::poll(&in, 1, 1000) == 1 ? ::recv(fd, buffer, sizeof buffer, 0) : 1;
            if (n <= 0)
                break;
            if (in.revents & POLLIN)
                heard.append(buffer, int(n));
        }
        m_answered = heard.contains(token);
        ::close(fd);
    }

    std::atomic<bool> m_admitted{false};
    std::atomic<bool> m_answered{false};
    std::atomic<bool> m_cut{false};
    std::thread m_thread;
};

// The number of threads of a process.
int threadCount(qint64 pid)
{
    return int(QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The backend run directly on a large job that is slow to start (a filter
// before it working on its first page): the first line of the document at
// once, the rest `startMs` after the backend made its connection to the
// dashboard (it says so as it makes it), on its standard input. A run that
// tells it was turned away before that ends without the rest (CUPS runs the
// backend again at once: so is it here, and the document goes again from
// its start). It is kept going all along: held back until the lp jobs
// beside it had ended (half a minute and more on a loaded machine), the
// slow start outlasted the backend's let-go of a stalled job, and the
// connection made again then met the flood as a newcomer; and the rest
// written to a run just turned away, in its pause before it ends, had that
// run taken for one that lost its slot after the slow start.
class SlowStartBackend
{
public:
    SlowStartBackend(QString title, QByteArray document, int startMs)
        : m_title(std::move(title)), m_document(std::move(document)), m_startMs(startMs)
    {
        run();
    }
    // Keeps it going; true once a run ended other than turned away.
    bool poll()
    {
        if (m_ended)
            return true;
        if (!m_process || m_process->state() != QProcess::NotRunning) {
            if (!m_process || m_restSent)
                return false;
            m_runErr += m_process->readAllStandardError();
            if (!m_connected.isValid() && m_runErr.contains("INFO: Sending the job to the Talvex dashboard"))
                m_connected.start();
            if (m_connected.isValid() && m_connected.elapsed() >= m_startMs && !m_runErr.contains(kTurnedAway)) {
                m_process->write(m_document.mid(kFirstLine));
                m_process->closeWriteChannel();
                m_restSent = true;
            }
            return false;
        }
        m_process->waitForFinished(0);
        m_runErr += m_process->readAllStandardError();
        m_err += m_runErr;
        m_exit = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
        const bool again = m_exit == kBackendRetry || m_exit == kBackendRetryCurrent;
        if (!again || m_restSent) {
            // A run that got through its slow start and failed lost its
            // slot (or its job) on the way.
            m_ended = true;
            return true;
        }
        ++m_turnedAway;
        run();
        return false;
    }
    int exitCode() const { return m_exit; }
    int turnedAway() const { return m_turnedAway; }
    QByteArray err() const { return m_err; }

private:
    static constexpr int kFirstLine = 15; // "%!PS-Adobe-3.0\n": the header is not whole with it
    static constexpr char kTurnedAway[] = "did not take the job";

    void run()
    {
        m_process = std::make_unique<ChildProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
        m_process->setProcessEnvironment(env);
        ChildProcesses::start(*m_process,
                              qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"),
                              backendJobArguments(m_title, QString(), m_cupsJob));
        m_process->write(m_document.left(kFirstLine));
        m_connected.invalidate();
        m_runErr.clear();
        m_restSent = false;
    }

    QString m_title;
    QByteArray m_document;
    int m_startMs;
    QString m_cupsJob = nextCupsJobId();
    std::unique_ptr<ChildProcess> m_process;
    QElapsedTimer m_connected; // from the run's connection to the dashboard
    QByteArray m_runErr; // what the run has said so far
    bool m_restSent = false;
    bool m_ended = false;
    int m_exit = -1;
    int m_turnedAway = 0;
    QByteArray m_err;
};

class FloodIntake : public LpJobs::LpJobsTest
{
protected:
    FloodIntake() : LpJobsTest(QStringLiteral("floodintake"), QStringLiteral("TalvexFlood")) {}

    struct Sent {
        QString title;
        QList<int> pages;
        QString file;
        int job = 0;
    };

    // Every slot of the print-data server came back: as many clients as
    // there are slots are taken (one turned away is closed at once).
    void expectEverySlotFree()
    {
        std::vector<int> held;
        for (int i = 0; i < LocalServer::kMaximumClients; ++i)
            held.push_back(connectTo(serverPath(QStringLiteral("TalvexLaser"))));
        QTest::qWait(500);
        EXPECT_EQ(std::count_if(held.cbegin(), held.cend(), [](int fd) { return fd >= 0 && !closedWithin(fd, 0); }),
                  LocalServer::kMaximumClients);
        for (int fd : held)
            ::close(fd);
    }

    // The fixture's queue and two more of the scheduler.
    QStringList threeQueues()
    {
        QStringList all = queues;
        for (int q = 2; q <= 3; ++q) {
            all << QStringLiteral("TalvexFlood%1").arg(q);
            LpSenders::addQueue(cupsd, all.last());
        }
        return all;
    }

    // `count` jobs printed with lp at once by `senders` shells into `all`
    // the queues, every other one raw.
    QList<Sent> printBurst(const QStringList &all, int count, int senders, const QString &prefix)
    {
        QList<Sent> sent;
        std::vector<std::unique_ptr<ChildProcess>> shells;
        QVector<QByteArray> scripts(senders);
        for (int n = 0; n < count; ++n) {
            Sent job{QStringLiteral("%1 %2").arg(prefix).arg(n), {1 + n % 4, 1 + n % 3}, QString()};
            job.file = writeFile(QStringLiteral("%1-%2.ps").arg(prefix).arg(n), pagesOfLines(job.pages));
            QStringList options{QStringLiteral("-d"), all[n % all.size()]};
            if (n % 2 == 0)
                options << QStringLiteral("-o") << QStringLiteral("raw");
            scripts[n % senders] += LpSenders::lpLine(n, options, job.title, job.file);
            sent.append(job);
        }
        for (const QByteArray &script : scripts)
            LpSenders::startSender(shells, script);
        LpSenders::collectJobNumbers(shells, [&](int n, int job) { sent[n].job = job; });
        for (const Sent &job : sent)
            EXPECT_GT(job.job, 0) << job.title.toStdString();
        return sent;
    }

    bool allEnded(const QList<Sent> &sent) const
    {
        return std::all_of(sent.cbegin(), sent.cend(),
                           [&](const Sent &job) { return job.job > 0 && jobState(job.job) > IPP_JSTATE_STOPPED; });
    }

    // Every job completed in CUPS and stored once, under its name, with the
    // pages Ghostscript counts in what was printed.
    void expectStoredOnceWhole(const QList<Sent> &sent, const QList<LpJobs::Stored> &stored)
    {
        for (const Sent &job : sent) {
            SCOPED_TRACE(job.title.toStdString());
            EXPECT_EQ(jobState(job.job), IPP_JSTATE_COMPLETED) << jobLogText(job.job).toStdString();
            QList<LpJobs::Stored> named;
            std::copy_if(stored.cbegin(), stored.cend(), std::back_inserter(named),
                         [&](const LpJobs::Stored &s) { return s.name == job.title.toUtf8(); });
            ASSERT_EQ(named.size(), 1);
            EXPECT_EQ(linesPerPage(named.first().drawing), job.pages);
            EXPECT_EQ(linesPerPage(named.first().drawing).size(), gsPageCount(job.file));
        }
    }

    // The job manager's link: made and shown to be one before the flood.
    void linkJobManager()
    {
        jm = std::make_unique<CommandPeer>(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(jm->isConnected()) << output().right(3000).toStdString();
        ASSERT_NO_FATAL_FAILURE(expectLinkAnswers(9900));
    }

    // A print asked for a job that is not stored is answered as read (12).
    void expectLinkAnswers(int job) { expectLinkAnswers(*jm, job); }
    void expectLinkAnswers(CommandPeer &link, int job)
    {
        link.send(8, {job, 1, QVariant::fromValue(QTransform())});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto read = link.last(12);
                return read && !read->isEmpty() && read->first().toInt() == job;
            },
            30000))
            << "the job manager's link went unanswered\n" << output().right(3000).toStdString();
    }

    std::unique_ptr<CommandPeer> jm;
};

} // namespace

// A flood of connections to the print-data server, twenty a second and
// never a frame on them (and ten a second to the job manager's server),
// while thirty lp run at once into three queues: the
// jobs get through while it lasts (the backend speaks as it connects, and
// takes the slot of one that never spoke), and a job manager link made
// before it keeps working all along. After the flood every job is stored
// once, whole, and the dashboard holds no more descriptors than before.
TEST_F(FloodIntake, JobsGetThroughWhileSilentConnectionsFloodThePrintDataServer)
{
    QStringList all;
    ASSERT_NO_FATAL_FAILURE(all = threeQueues());
    ASSERT_NO_FATAL_FAILURE(linkJobManager());
    const QStringList descriptorsBefore = openDescriptors(pid());
    const int threadsBefore = threadCount(pid());
    const int storedBefore = storedJobs().size();
    ConnectionFlood flood(serverPath(QStringLiteral("TalvexLaser")), 50, 60);
    ConnectionFlood linkFlood(serverPath(QStringLiteral("TalvexDriver")), 100, 30);
    QTest::qWait(2000); // every slot taken by the flood
    SlowSender slow(serverPath(QStringLiteral("TalvexLaser")), "Slow and steady", 12, 1500);
    const QList<Sent> sent = printBurst(all, 30, 10, QStringLiteral("Flooded"));
    ASSERT_FALSE(HasFatalFailure());
    // While the flood lasts (at most three minutes), the jobs get through.
    const auto floodBegan = std::chrono::steady_clock::now();
    int answered = 0;
    while (!allEnded(sent) && std::chrono::steady_clock::now() - floodBegan < std::chrono::minutes(3)) {
        ASSERT_NO_FATAL_FAILURE(expectLinkAnswers(10000 + answered++));
        QTest::qWait(1000);
    }
    const auto ended = std::count_if(sent.cbegin(), sent.cend(),
                                     [&](const Sent &job) { return jobState(job.job) > IPP_JSTATE_STOPPED; });
    std::cout << ended << " of " << sent.size() << " jobs ended in "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - floodBegan).count()
              << " s of the flood; " << flood.opened() << " connections opened" << std::endl;
    EXPECT_TRUE(allEnded(sent)) << "the flood kept the jobs out";
    for (const Sent &job : sent) {
        if (jobState(job.job) <= IPP_JSTATE_STOPPED)
            std::cout << job.title.toStdString() << " still waits:\n" << jobLogText(job.job).right(3000).toStdString()
                      << std::endl;
    }
    // A job manager started while the flood lasts links too.
    {
        CommandPeer started(QStringLiteral("TalvexDriver") + backendUserName());
        EXPECT_TRUE(started.isConnected());
        EXPECT_NO_FATAL_FAILURE(expectLinkAnswers(started, 15000));
        EXPECT_NO_FATAL_FAILURE(expectLinkAnswers(15001));
    }
    slow.join();
    EXPECT_TRUE(slow.admitted()) << "the slow sender never got in";
    EXPECT_FALSE(slow.cut()) << "the slow sender was dropped";
    EXPECT_TRUE(slow.answered());
    flood.stop();
    linkFlood.stop();
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 300000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    const auto stored = storedJobs().mid(storedBefore);
    expectStoredOnceWhole(sent, stored);
    EXPECT_EQ(std::count_if(stored.cbegin(), stored.cend(),
                            [](const LpJobs::Stored &s) { return s.name == "Slow and steady"; }),
              1);
    EXPECT_EQ(stored.size(), sent.size() + 1) << output().right(4000).toStdString();
    // No slot, no descriptor and no thread is left behind.
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDescriptors(pid()).size() <= descriptorsBefore.size(); }, 60000))
        << "before the flood:\n" << descriptorsBefore.join('\n').toStdString() << "\nafter it:\n"
        << openDescriptors(pid()).join('\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount(pid()) <= threadsBefore; }, 60000))
        << threadCount(pid()) << " threads after the flood, " << threadsBefore << " before it";
    expectEverySlotFree();
    ASSERT_NO_FATAL_FAILURE(expectLinkAnswers(19999));
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the flood"));
}

// A flood of connections to the print-data server, twenty a second, each
// naming a job and then sending nothing more (each open for three seconds),
// while nine lp run at once into three queues, and the backend is run
// directly on a large job that is slow to start: the jobs are completed in
// CUPS and stored once, whole, while it lasts, well within the time a job
// turned away again and again would take; the slow one keeps its slot
// through its slow start. Afterwards the dashboard holds no more
// descriptors nor threads than before, and its server takes as many
// clients as it has slots. (Each stalled one gave way only once it had aged
// past the proving time, the flood took nearly every slot that came free,
// and the jobs were turned away again and again for as long as it lasted.)
TEST_F(FloodIntake, JobsGetThroughWhileConnectionsThatNameAJobAndStallKeepComing)
{
    QStringList all;
    ASSERT_NO_FATAL_FAILURE(all = threeQueues());
    const QStringList descriptorsBefore = openDescriptors(pid());
    const int threadsBefore = threadCount(pid());
    const int storedBefore = storedJobs().size();
    // Some megabytes of comments in its first page: the data comes in many frames.
    QByteArray large = pagesOfLines({3, 2}, "Large and slow to start");
    const QByteArray filler = "% " + QByteArray(98, 'x') + "\n";
    large.insert(large.indexOf("%%Page: 1 1\n") + 12, filler.repeated(30000));
    const QString largeFile = writeFile(QStringLiteral("large.ps"), large);
    ConnectionFlood flood(serverPath(QStringLiteral("TalvexLaser")), 50, 60, true);
    QTest::qWait(LocalServer::kProvingTime + 2000); // every slot taken by the flood, in waves
    QElapsedTimer since;
    since.start();
    SlowStartBackend slowStart(QStringLiteral("Large and slow to start"), large, 6000);
    // Kept going while lp runs, too.
    QTimer keepGoing;
    QObject::connect(&keepGoing, &QTimer::timeout, [&] { slowStart.poll(); });
    keepGoing.start(100);
    const QList<Sent> sent = printBurst(all, 9, 3, QStringLiteral("Named flood"));
    ASSERT_FALSE(HasFatalFailure());
    while (!(slowStart.poll() && allEnded(sent)) && since.elapsed() < 150000)
        QTest::qWait(100);
    keepGoing.stop();
    std::cout << "the jobs ended " << since.elapsed() / 1000 << " s after they were printed; " << flood.opened()
              << " connections opened; the slow one was turned away " << slowStart.turnedAway() << " times"
              << std::endl;
    int turnedAway = 0;
    for (const Sent &job : sent)
        turnedAway += jobLogText(job.job).count(QLatin1String("did not take the job"));
    std::cout << turnedAway << " deliveries of lp turned away" << std::endl;
    EXPECT_TRUE(allEnded(sent)) << "the flood kept the jobs out";
    // Beside a whole test run, with the flood's clients taken in waves,
    // they took 65 s once: the bound is for jobs kept out, not for speed.
    EXPECT_LT(since.elapsed(), 120000) << "the jobs were turned away again and again";
    EXPECT_EQ(slowStart.exitCode(), kBackendOk)
        << "the job slow to start lost its slot, or was kept out:\n" << slowStart.err().toStdString();
    for (const Sent &job : sent) {
        if (jobState(job.job) <= IPP_JSTATE_STOPPED)
            std::cout << job.title.toStdString() << " still waits:\n" << jobLogText(job.job).right(3000).toStdString()
                      << std::endl;
    }
    flood.stop();
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 300000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    ASSERT_EVENTUALLY(storedJobs().size() >= storedBefore + sent.size() + 1, 120000)
        << output().right(4000).toStdString();
    const auto stored = storedJobs().mid(storedBefore);
    expectStoredOnceWhole(sent, stored);
    QList<LpJobs::Stored> slow;
    std::copy_if(stored.cbegin(), stored.cend(), std::back_inserter(slow),
                 [](const LpJobs::Stored &s) { return s.name == "Large and slow to start"; });
    ASSERT_EQ(slow.size(), 1);
    EXPECT_EQ(linesPerPage(slow.first().drawing), (QList<int>{3, 2}));
    EXPECT_EQ(gsPageCount(largeFile), 2);
    EXPECT_EQ(stored.size(), sent.size() + 1) << output().right(4000).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDescriptors(pid()).size() <= descriptorsBefore.size(); }, 60000))
        << "before the flood:\n" << descriptorsBefore.join('\n').toStdString() << "\nafter it:\n"
        << openDescriptors(pid()).join('\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount(pid()) <= threadsBefore; }, 60000))
        << threadCount(pid()) << " threads after the flood, " << threadsBefore << " before it";
    expectEverySlotFree();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the named flood"));
}

// Clients of the print-data server that named a job and then sent nothing
// more (a program hung after its first frame, ten of them) hold every slot
// of the running dashboard: lp jobs printed meanwhile into three queues at
// once each get in at their first try, in the slot of one of those, and are
// completed in CUPS and stored once, whole, within seconds: a job whose data
// has not begun has no place in the order of conversion (two of the stalled
// ones send an empty data frame every half second meanwhile, as the backend
// does while a filter before it works on the job's first page). One of
// those sends its job once the others are stored: it is taken under the
// token it named first, and stored too. The dashboard keeps no descriptor of
// the stalled ones. (They held their slots for forty seconds, and each job
// was turned away again and again meanwhile; then their named jobs held the
// conversion of every later one until the cut of their silence, a minute.)
TEST_F(FloodIntake, JobsGetInAtOnceWhileClientsThatNamedAJobAndStalledHoldEverySlot)
{
    QStringList all;
    ASSERT_NO_FATAL_FAILURE(all = threeQueues());
    const QStringList descriptorsBefore = openDescriptors(pid());
    const int storedBefore = storedJobs().size();
    std::vector<int> stalled;
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        stalled.push_back(connectTo(serverPath(QStringLiteral("TalvexLaser"))));
        ASSERT_GE(stalled.back(), 0);
        sendAll(stalled.back(), printDataFrame("PrintJobId", "hung-" + QByteArray::number(i)));
    }
    const auto closeStalled = qScopeGuard([&] {
        for (int fd : stalled)
            ::close(fd);
    });
    // The first two are alive but their data has not begun.
    const int waiting = 2;
    QTimer signsOfLife;
    QObject::connect(&signsOfLife, &QTimer::timeout, [&] {
        for (int i = 0; i < waiting && i < int(stalled.size()); ++i)
            sendAll(stalled[i], printDataFrame("PrintData", QByteArray()));
    });
    signsOfLife.start(500);
    QTest::qWait(LocalServer::kProvingTime + 1000);
    ASSERT_EQ(std::count_if(stalled.cbegin(), stalled.cend(), [](int fd) { return closedWithin(fd, 0); }), 0)
        << "the stalled clients were not all taken";
    QElapsedTimer since;
    since.start();
    const QList<Sent> sent = printBurst(all, 3, 3, QStringLiteral("Behind the stalled"));
    ASSERT_FALSE(HasFatalFailure());
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 180000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    std::cout << "the jobs ended " << since.elapsed() / 1000 << " s after they were printed" << std::endl;
    // Well before the minute after which a silent sender is cut.
    EXPECT_LT(since.elapsed(), 30000) << "the jobs were held back by those named before them";
    signsOfLife.stop();
    const int late = stalled[0];
    ASSERT_FALSE(closedWithin(late, 0)) << "a sender whose data had not begun was cut while it showed signs of life";
    for (const QByteArray &part : {QByteArray("%!PS-Adobe-3.0\n%%Title: Named first\n%%EndComments\n"
                                              "72 100 moveto 0 500 rlineto 2 setlinewidth stroke\nshowpage\n%%EOF\n"),
                                   QByteArray("\x04")})
        sendAll(late, printDataFrame("PrintData", part));
    QByteArray heard;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            char buffer[4096];
            const ssize_t n = ::recv(late, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                heard.append(buffer, int(n));
            return heard.contains("hung-0");
        },
        60000))
        << "the job named first was not taken under its token";
    ASSERT_EVENTUALLY(storedJobs().size() == storedBefore + sent.size() + 1, 60000);
    EXPECT_EQ(storedJobs().last().name, QByteArray("Named first"));
    for (const Sent &job : sent)
        EXPECT_FALSE(jobLogText(job.job).contains(QLatin1String("did not take the job")))
            << job.title.toStdString() << " was turned away:\n" << jobLogText(job.job).toStdString();
    for (int fd : stalled)
        ::close(fd);
    stalled.clear();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    const auto stored = storedJobs().mid(storedBefore);
    expectStoredOnceWhole(sent, stored);
    EXPECT_EQ(stored.size(), sent.size() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDescriptors(pid()).size() <= descriptorsBefore.size(); }, 60000))
        << "before the stalled clients:\n" << descriptorsBefore.join('\n').toStdString() << "\nafter them:\n"
        << openDescriptors(pid()).join('\n').toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the stalled clients"));
}

// The dashboard ended (as the operator quits it) and, later, killed
// outright in the middle of a burst of lp jobs into three queues while
// connections that name a job and stall, and silent ones, keep flooding its
// print-data server, each time started again with the floods still coming:
// every job ends completed in CUPS and is stored once, whole, and nothing
// else is stored (a job told taken by the dashboard that ended is in the
// file, and none is stored twice by the one that took it in again).
TEST_F(FloodIntake, JobsGetThroughAFloodThatGoesOnAcrossAQuitAndAKillOfTheDashboard)
{
    QStringList all;
    ASSERT_NO_FATAL_FAILURE(all = threeQueues());
    const int storedBefore = storedJobs().size();
    ConnectionFlood named(serverPath(QStringLiteral("TalvexLaser")), 50, 60, true);
    ConnectionFlood silent(serverPath(QStringLiteral("TalvexLaser")), 100, 30);
    QTest::qWait(LocalServer::kProvingTime); // every slot taken by the floods
    const QList<Sent> sent = printBurst(all, 18, 6, QStringLiteral("Across a restart"));
    ASSERT_FALSE(HasFatalFailure());
    const auto storedSoFar = [&] { return storedJobs().size() - storedBefore; };
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "quit");
        const int before = storedSoFar();
        ASSERT_EVENTUALLY(storedSoFar() >= before + 3 || allEnded(sent), 180000) << output().right(3000).toStdString();
        std::cout << (kill ? "killed" : "quit") << " with " << storedSoFar() << " of " << sent.size()
                  << " jobs stored" << std::endl;
        if (kill)
            dashboard.kill();
        else
            dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        if (!kill)
            EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit);
        ASSERT_NO_FATAL_FAILURE(startDashboard());
    }
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 300000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    named.stop();
    silent.stop();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    const auto stored = storedJobs().mid(storedBefore);
    expectStoredOnceWhole(sent, stored);
    EXPECT_EQ(stored.size(), sent.size()) << output().right(4000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the restarts"));
}

// Senders whose jobs come slowly but steadily (four of them, a part every
// second and a half), beside silent connections flooding the print-data
// server, while twenty lp run at once into three queues: each slow sender
// gets in and keeps its slot to the end of its job, is answered and stored
// once, and the lp jobs get through beside them, each completed in CUPS and
// stored once, whole.
TEST_F(FloodIntake, SlowSendersKeepTheirSlotsAndABurstGetsThroughBesideThemWhileSilentConnectionsFlood)
{
    QStringList all;
    ASSERT_NO_FATAL_FAILURE(all = threeQueues());
    const int storedBefore = storedJobs().size();
    ConnectionFlood flood(serverPath(QStringLiteral("TalvexLaser")), 50, 60);
    QTest::qWait(2000); // every slot taken by the flood
    const QStringList slowTitles{QStringLiteral("Slow 1"), QStringLiteral("Slow 2"), QStringLiteral("Slow 3"),
                                 QStringLiteral("Slow 4")};
    std::vector<std::unique_ptr<SlowSender>> slow;
    for (const QString &title : slowTitles)
        slow.push_back(std::make_unique<SlowSender>(serverPath(QStringLiteral("TalvexLaser")), title.toUtf8(), 10, 1500));
    const QList<Sent> sent = printBurst(all, 20, 5, QStringLiteral("Beside slow senders"));
    ASSERT_FALSE(HasFatalFailure());
    for (const Sent &job : sent)
        ASSERT_EVENTUALLY(jobState(job.job) > IPP_JSTATE_STOPPED, 180000)
            << job.title.toStdString() << "\n" << jobLogText(job.job).toStdString();
    for (std::size_t i = 0; i < slow.size(); ++i) {
        SCOPED_TRACE(slowTitles[int(i)].toStdString());
        slow[i]->join();
        EXPECT_TRUE(slow[i]->admitted()) << "never got in";
        EXPECT_FALSE(slow[i]->cut()) << "dropped while it sent its job";
        EXPECT_TRUE(slow[i]->answered());
    }
    flood.stop();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    ASSERT_EVENTUALLY(storedJobs().size() >= storedBefore + sent.size() + slowTitles.size(), 120000)
        << output().right(4000).toStdString();
    const auto stored = storedJobs().mid(storedBefore);
    expectStoredOnceWhole(sent, stored);
    for (const QString &title : slowTitles)
        EXPECT_EQ(std::count_if(stored.cbegin(), stored.cend(),
                                [&](const LpJobs::Stored &s) { return s.name == title.toUtf8(); }),
                  1)
            << title.toStdString();
    EXPECT_EQ(stored.size(), sent.size() + slowTitles.size()) << output().right(4000).toStdString();
    expectEverySlotFree();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
}
