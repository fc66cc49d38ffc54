// The transmitter against receivers of this test on 127.0.0.1: a scripted
// LPD receiver (acknowledgements, refusals, silence, early close) and a raw
// TCP listener; the spooler path against a printer that does not exist and
// through a private CUPS scheduler to raw queues.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/shopmachine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Machine names of this test whose lookup is slow: the system's lookup of a
// name beginning "slow-laser-" waits until `slowLookups.answer` is set (at
// most 20 s), then answers 127.0.0.1. Every other lookup of the process goes
// to the system's own.
namespace {
struct SlowLookups {
    std::atomic<bool> answer{false};
    std::atomic<int> answered{0};
} slowLookups;
} // namespace

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char *node, const char *service,
                                                                  const addrinfo *hints, addrinfo **found)
{
    using Lookup = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const auto system = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!node || std::strncmp(node, "slow-laser-", 11) != 0)
        return system(node, service, hints, found);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!slowLookups.answer && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++slowLookups.answered;
    return system("127.0.0.1", service, hints, found);
}

namespace {

// What the receiver does after each LPD step.
// (NackClose: refuses, then ends the connection at once, as a daemon that
// exits after its error line.)
enum class Reply { Ack, Nack, Silent, Close, NackClose };

class Receiver
{
public:
    Receiver()
    {
        m_listen = listenOnLoopback(&port, 4);
    }
    ~Receiver()
    {
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listen);
    }

    // What a refusal answers with: a byte, or a daemon's line of text.
    std::string refusal = "\x01";

    // Serves `connections` LPD jobs with the replies given for the steps
    // header, control command, control file, data command, data file.
    void serveLpd(std::vector<Reply> replies, int connections = 1)
    {
        m_thread = std::thread([this, replies, connections] {
            for (int c = 0; c < connections; ++c) {
                const int fd = ::accept(m_listen, nullptr, nullptr);
                if (fd < 0)
                    return;
                lpdSession(fd, replies);
                drain(fd);
                ::close(fd);
                ++served;
            }
        });
    }

    // Takes everything a raw client sends; with `closeAfter` >= 0 closes the
    // connection after that many bytes.
    void serveRaw(int connections = 1, long closeAfter = -1)
    {
        m_thread = std::thread([this, connections, closeAfter] {
            for (int c = 0; c < connections; ++c) {
                const int fd = ::accept(m_listen, nullptr, nullptr);
                if (fd < 0)
                    return;
                if (closeAfter >= 0) {
                    std::string got;
                    readExactly(fd, std::size_t(closeAfter), got);
                    bytes += got;
                } else {
                    drain(fd);
                }
                ::close(fd);
                ++served;
            }
        });
    }

    // An LPD receiver (or, with `lpd` false, a raw one) that misbehaves
    // during the data file: sends all five acknowledgements before reading
    // anything, closes after `readThenClose` bytes of the data (the system
    // then resets the connection), floods the sender with `flood` bytes
    // between the two halves of the data, or (`refuse`) refuses the data file
    // between its two halves, takes the rest and closes without an answer.
    void serveMisbehaving(bool lpd, bool acksUpFront, std::size_t readThenClose, std::size_t flood,
                          std::size_t dataSize, bool refuse = false)
    {
        // A small receive buffer (set before the connection comes), so that
        // the receiver's side cannot take the rest of the page while it
        // floods or refuses: what it sends has to be taken in while data is
        // outstanding.
        const int receiveBuffer = 128 << 10;
        if (flood || refuse)
            ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        m_thread = std::thread([=] {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            misbehave(fd, lpd, acksUpFront, readThenClose, flood, dataSize, refuse);
            ::close(fd);
            ++served;
        });
    }

    // A raw receiver that takes the data slowly and steadily, `bytesPerStep`
    // at a time with a pause of `pauseMs` after each, through a small
    // receive buffer (as a machine that consumes its data as it goes).
    void serveRawSlowly(std::size_t bytesPerStep, int pauseMs)
    {
        const int receiveBuffer = 64 << 10;
        ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        m_thread = std::thread([=] {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            std::vector<char> buf(bytesPerStep);
            ssize_t r;
            while ((r = ::read(fd, buf.data(), buf.size())) > 0) {
                bytes.append(buf.data(), std::size_t(r));
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            }
            ::close(fd);
            ++served;
        });
    }

    // A raw receiver whose system takes the whole page (every byte
    // acknowledged) while the receiver itself reads only `readBytes` of it
    // and then closes, the rest unread: the system resets the connection.
    void serveRawAcknowledgedButUnread(std::size_t dataSize, std::size_t readBytes)
    {
        m_thread = std::thread([=] {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            std::string got;
            readExactly(fd, readBytes, got);
            dataReceived = got.size();
            // Until the rest of the page lies in this side's buffer.
            for (int i = 0; i < 5000; ++i) {
                int waiting = 0;
                ::ioctl(fd, FIONREAD, &waiting);
                if (std::size_t(waiting) + readBytes >= dataSize)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // The sender has had every byte acknowledged for a while when the
            // receiver goes away.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::close(fd);
            ++served;
        });
    }

    // A receiver behind a small receive buffer that, for LPD, answers the
    // four steps before the data file. With `stall` it then takes nothing
    // until `resume` is set (a machine busy elsewhere); either way it then
    // reads the data until the connection ends, and tells in `endedByReset`
    // whether it ended with a reset rather than in order. A taken LPD data
    // file is answered.
    void serveStallingThenReading(bool lpd, bool stall, std::size_t dataSize, const std::atomic<bool> &resume)
    {
        const int receiveBuffer = 64 << 10;
        ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        m_thread = std::thread([=, this, &resume] {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            std::string line, ignored;
            for (int step = 0; lpd && step < 4; ++step) {
                if (step == 2 ? !readExactly(fd, std::stoul(line.substr(1)) + 1, ignored) : !readLine(fd, line))
                    break;
                reply(fd, Reply::Ack);
            }
            for (int i = 0; stall && !resume && i < 6000; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::string data;
            bool answered = false;
            readUntilEnded(fd, data, [&] {
                if (lpd && !answered && data.size() >= dataSize)
                    answered = reply(fd, Reply::Ack);
            });
            dataReceived = data.size();
            bytes = data;
            ::close(fd);
            ++served;
        });
    }

    quint16 port = 0;
    bool endedByReset = false; // (read after join)
    std::size_t dataReceived = 0; // of the data file (read after join)
    std::size_t flooded = 0;
    std::string bytes; // everything received, in order (read after join)
    std::atomic<int> served{0};

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // Wakes a serving thread that still waits for a connection.
    void stop() { ::shutdown(m_listen, SHUT_RDWR); }

private:
    // Reads into `into` until the connection ends (`read` runs after each
    // piece read) and tells in `endedByReset` how it ended.
    void readUntilEnded(int fd, std::string &into, const std::function<void()> &read = {})
    {
        char buf[65536];
        for (;;) {
            const ssize_t r = ::read(fd, buf, sizeof buf);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                endedByReset = r < 0 && errno == ECONNRESET;
                return;
            }
            into.append(buf, std::size_t(r));
            if (read)
                read();
        }
    }
    static bool readExactly(int fd, std::size_t n, std::string &out)
    {
        char buf[65536];
        while (n > 0) {
            const ssize_t r = ::read(fd, buf, std::min(n, sizeof buf));
            if (r <= 0)
                return false;
            out.append(buf, std::size_t(r));
            n -= std::size_t(r);
        }
        return true;
    }
    bool readLine(int fd, std::string &line)
    {
        char ch;
        line.clear();
        while (::read(fd, &ch, 1) == 1) {
            line += ch;
            if (ch == '\n') {
                bytes += line;
                return true;
            }
        }
        bytes += line;
        return false;
    }
    // Sends the reply; false when the session ends here.
    bool reply(int fd, Reply r) const
    {
        switch (r) {
        case Reply::Ack: {
            const char zero = 0;
            return ::write(fd, &zero, 1) == 1;
        }
        case Reply::Nack:
            (void)::write(fd, refusal.data(), refusal.size());
            return false;
        case Reply::Silent:
            return false;
        case Reply::NackClose:
            (void)::write(fd, refusal.data(), refusal.size());
            ::shutdown(fd, SHUT_RDWR);
            return false;
        case Reply::Close:
            ::shutdown(fd, SHUT_RDWR);
            return false;
        }
        return false;
    }
    void drain(int fd)
    {
        char buf[65536];
        ssize_t r;
        while ((r = ::read(fd, buf, sizeof buf)) > 0)
            bytes.append(buf, std::size_t(r));
    }
    void lpdSession(int fd, const std::vector<Reply> &replies)
    {
        std::string line;
        if (!readLine(fd, line) || !reply(fd, replies[0]))
            return;
        if (!readLine(fd, line) || !reply(fd, replies[1]))
            return;
        const std::size_t controlSize = std::stoul(line.substr(1));
        if (!readExactly(fd, controlSize + 1, bytes) || !reply(fd, replies[2]))
            return;
        if (!readLine(fd, line) || !reply(fd, replies[3]))
            return;
        const std::size_t dataSize = std::stoul(line.substr(1));
        if (!readExactly(fd, dataSize, bytes))
            return;
        reply(fd, replies[4]);
    }

    void misbehave(int fd, bool lpd, bool acksUpFront, std::size_t readThenClose, std::size_t flood,
                   std::size_t dataSize, bool refuse)
    {
        if (lpd && acksUpFront) {
            const char zeros[5] = {};
            (void)::write(fd, zeros, sizeof zeros);
        }
        std::string line, ignored;
        std::atomic<std::size_t> sent{0};
        // Not zero bytes: none of the flood may pass for an acknowledgement.
        const std::string junk(65536, 'x');
        for (int step = 0; lpd && step < 4; ++step) {
            if (step == 2 ? !readExactly(fd, std::stoul(line.substr(1)) + 1, ignored) : !readLine(fd, line))
                return;
            if (step == 3 && flood) {
                // The flood begins in the same segment as the answer to the
                // data command.
                const std::string first = '\0' + junk.substr(0, 4096);
                if (::send(fd, first.data(), first.size(), MSG_NOSIGNAL) != ssize_t(first.size()))
                    return;
                sent = first.size() - 1;
            } else if (!acksUpFront && !reply(fd, Reply::Ack)) {
                return;
            }
        }
        std::string data;
        if (readThenClose) {
            readExactly(fd, readThenClose, data);
            dataReceived = data.size();
            return;
        }
        std::thread flooder;
        if (flood) {
            flooder = std::thread([&] {
                while (sent < flood) {
                    const ssize_t w = ::send(fd, junk.data(), std::min(junk.size(), flood - sent), MSG_NOSIGNAL);
                    if (w <= 0)
                        break;
                    sent += std::size_t(w);
                }
            });
        }
        readExactly(fd, dataSize / 2, data);
        if (flooder.joinable())
            flooder.join();
        flooded = sent;
        if (refuse) {
            const char no[] = "\x01\x02";
            if (::send(fd, no, 2, MSG_NOSIGNAL) != 2)
                return;
        }
        readExactly(fd, dataSize - data.size(), data);
        dataReceived = data.size();
        if (refuse)
            return; // closes without an answer
        if (lpd)
            reply(fd, Reply::Ack);
        char end;
        (void)::read(fd, &end, 1);
    }

    int m_listen = -1;
    std::thread m_thread;
};

// What a transmitter reported, collected on the test's thread.
struct Reports : QObject {
    QStringList messages, errors;
    std::vector<double> progress;
    int removed = 0, finished = 0;
};

DataTransmitter::Timing fastTiming(quint16 port)
{
    DataTransmitter::Timing t;
    t.port = port;
    t.connectTimeoutMs = 5000;
    t.ackTimeoutMs = 2000;
    t.finalAckTimeoutMs = 1500;
    t.chunkTimeoutMs = 5000;
    t.closeGraceMs = 10000;
    return t;
}

// Runs one transmission as the printing manager does: on a one-thread pool,
// signals queued to this thread.
// With `pauseBeforeSending`, the transmitter waits that long between the
// connection and the data (as a busy machine makes it wait).
void transmit(Reports &r, Machine::MachineType type, bool direct, const QString &location,
              std::vector<QByteArray> pages, const QString &jobName, quint16 port, int pauseBeforeSending = 0,
              int chunkTimeoutMs = 0)
{
    auto *t = new DataTransmitter(QStringLiteral("job_1_2"), type, direct, location, std::move(pages), jobName);
    DataTransmitter::Timing timing = fastTiming(port);
    if (chunkTimeoutMs > 0)
        timing.chunkTimeoutMs = chunkTimeoutMs;
    t->setTiming(timing);
    if (pauseBeforeSending > 0)
        QObject::connect(t, &DataTransmitter::signal_updateMessage, t, [pauseBeforeSending](const QString &, const QString &m) {
            if (m.contains(QLatin1String("Sending")))
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseBeforeSending));
        }, Qt::DirectConnection);
    QObject::connect(t, &DataTransmitter::signal_updateMessage, &r,
                     [&r](const QString &, const QString &m) { r.messages << m; });
    QObject::connect(t, &DataTransmitter::signal_updateProgress, &r,
                     [&r](const QString &, double p) { r.progress.push_back(p); });
    QObject::connect(t, &DataTransmitter::signal_error, &r,
                     [&r](const QString &, const QString &e) { r.errors << e; });
    QObject::connect(t, &DataTransmitter::signal_removeMessage, &r, [&r] { ++r.removed; });
    QObject::connect(t, &DataTransmitter::signal_finished, &r, [&r] { ++r.finished; });
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    pool.start(t);
    ASSERT_TRUE(pool.waitForDone(60000));
    QCoreApplication::sendPostedEvents();
}

QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xff);
    return b;
}

std::string lpdExchange(const QByteArray &control, const QByteArray &page, const QString &host)
{
    const QByteArray h = host.toLatin1();
    QByteArray all = "\x02TalQueue\n";
    all += "\x02" + QByteArray::number(control.size() - 1) + " cfA001" + h + "\n";
    all += control;
    all += "\x03" + QByteArray::number(page.size()) + " dfA001" + h + "\n";
    all += page;
    return all.toStdString();
}

} // namespace

TEST(DataTransmitterFormat, ControlFileOfTheWorkedExample)
{
    const QByteArray control = DataTransmitter::lpdControlFile(QStringLiteral("192.168.0.10"), QStringLiteral("Logo"));
    EXPECT_EQ(control.size() - 1, 79);
    EXPECT_EQ(control, QByteArray("H192.168.0.10\nPTalvexSuite\nJLogo\nldfA001192.168.0.10\n"
                                  "UdfA001192.168.0.10\nNLogo\n", 79) + QByteArray(1, '\0'));

    const QString longName(200, QLatin1Char('x'));
    const QByteArray cut = DataTransmitter::lpdControlFile(QStringLiteral("h"), longName);
    EXPECT_TRUE(cut.contains("J" + QByteArray(128, 'x') + "\n"));
    EXPECT_TRUE(cut.contains("N" + QByteArray(128, 'x') + "\n"));
    EXPECT_FALSE(cut.contains(QByteArray(129, 'x')));
}

// A job's name comes from whatever printed it into the suite: no character
// of it may end a line of the control file or add one of its own (a line
// that names another file to print or to remove), nor cut the file short.
TEST(DataTransmitterFormat, ControlCharactersOfANameStayInsideItsLines)
{
    const QString names[] = {
        QStringLiteral("Logo\nUdfA001other\nldfA001other"),
        QStringLiteral("Logo\r\nNother"),
        QStringLiteral("Logo") + QChar(0) + QStringLiteral("Nother"),
        QStringLiteral("Lo\tgo\x7f\x1b"),
    };
    for (const QString &name : names) {
        const QByteArray control = DataTransmitter::lpdControlFile(QStringLiteral("10.0.0.2"), name);
        SCOPED_TRACE(control.toPercentEncoding(" ").toStdString());
        ASSERT_TRUE(control.endsWith('\0'));
        const QList<QByteArray> lines = control.chopped(1).split('\n');
        ASSERT_EQ(lines.size(), 7); // six lines, each ended by its line feed
        EXPECT_TRUE(lines.last().isEmpty());
        QByteArray firsts;
        for (int i = 0; i < 6; ++i) {
            firsts += lines[i].left(1);
            for (const char ch : lines[i])
                EXPECT_FALSE(uchar(ch) < 0x20 || uchar(ch) == 0x7f) << "line " << i;
        }
        EXPECT_EQ(firsts, QByteArray("HPJlUN"));
        EXPECT_TRUE(lines[2].startsWith("JLo"));
        EXPECT_EQ(lines[2].mid(1), lines[5].mid(1));
    }
}

TEST(DataTransmitterFormat, LpdOnlyForTheOlderSeries)
{
    for (auto t : {Machine::SORVEK_32, Machine::SORVEK_32_QUORVI, Machine::QUORVI_V3_24, Machine::TIKO_18,
                   Machine::BRIX_36, Machine::PAZU_24})
        EXPECT_TRUE(DataTransmitter::usesLpd(t)) << t;
    for (auto t : {Machine::GALVO_24, Machine::SORVEK_VANTA_24, Machine::SORVEK_KELTO_24_12,
                   Machine::SORVEK_DUMO_36_24, Machine::SORVEK_GALVO_K700, Machine::SORVEK_LIRRA_12,
                   Machine::SORVEK_TARVO_36, Machine::INVALID_MACHINE})
        EXPECT_FALSE(DataTransmitter::usesLpd(t)) << t;
}

TEST(DataTransmitterLpd, DeliversTheJobByteForByte)
{
    Receiver rx;
    rx.serveLpd({Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack});
    const QByteArray page = pattern(100000);
    Reports r;
    transmit(r, Machine::SORVEK_32, true, QStringLiteral("127.0.0.1"), {page}, QStringLiteral("Logo"), rx.port);
    rx.join();

    const QByteArray control = DataTransmitter::lpdControlFile(QStringLiteral("127.0.0.1"), QStringLiteral("Logo"));
    EXPECT_EQ(rx.bytes, lpdExchange(control, page, QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
    ASSERT_FALSE(r.messages.isEmpty());
    EXPECT_EQ(r.messages.last(), QStringLiteral("Finished sending print file."));
    EXPECT_TRUE(r.messages.contains(QStringLiteral("Printing page 1 of 1\nSending 97 KB to 127.0.0.1.")));
    // Progress counts the data file only, never above 1.
    ASSERT_FALSE(r.progress.empty());
    EXPECT_EQ(r.progress.back(), 1.0);
    for (double p : r.progress)
        EXPECT_LE(p, 1.0);
    EXPECT_TRUE(r.messages.contains(QStringLiteral("Printing page 1 of 1\nSent 97 KB of 97 KB.")));
}

struct LpdFailureCase {
    const char *name;
    std::vector<Reply> replies;
    bool delivered;
    const char *log;
    // Why the print did not go, as the operator is told it.
    const char *told = "";
    // What a refusal answers with, and what the operator is told of that
    // step and answer.
    std::string refusal = "\x01";
    std::string refusalTold;
};

class DataTransmitterLpdReplies : public ::testing::TestWithParam<LpdFailureCase> {};

TEST_P(DataTransmitterLpdReplies, FailOrTolerateAsTheReceiverAnswers)
{
    const LpdFailureCase &c = GetParam();
    Receiver rx;
    rx.refusal = c.refusal;
    rx.serveLpd(c.replies);
    LogCapture log;
    Reports r;
    transmit(r, Machine::PAZU_16, true, QStringLiteral("127.0.0.1"), {pattern(5000)}, QStringLiteral("J"), rx.port);
    rx.join();
    if (c.delivered) {
        EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
        EXPECT_EQ(r.messages.last(), QStringLiteral("Finished sending print file."));
    } else {
        EXPECT_TRUE(!r.errors.filter(QStringLiteral("Not all of the print \"J\" was sent to 127.0.0.1.")).isEmpty())
            << r.errors.join('|').toStdString();
        EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
        EXPECT_TRUE(!r.errors.filter(QString::fromLatin1(c.told)).isEmpty()) << r.errors.join('|').toStdString();
        // A refusal tells the step the machine refused and its answer, the
        // whole report in one message.
        if (!c.refusalTold.empty()) {
            EXPECT_TRUE(!r.errors.filter(QString::fromLatin1(c.told) + QLatin1Char(' ')
                                         + QString::fromStdString(c.refusalTold))
                             .isEmpty())
                << r.errors.join('|').toStdString();
        }
        // A machine that refused or dropped a step before the data file
        // never gets the data file after all (it would print a print the
        // operator was told did not go).
        if (c.replies.size() < 5 || c.replies[3] != Reply::Ack)
            EXPECT_EQ(rx.bytes.find(pattern(5000).toStdString()), std::string::npos);
    }
    if (*c.log) {
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.log))) << log.lines().join('\n').toStdString();
    }
    // Its row is finished once, whatever became of the print.
    EXPECT_EQ(r.removed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DataTransmitterLpdReplies,
    ::testing::Values(
        LpdFailureCase{"HeaderRefused", {Reply::Nack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD header", "The machine refused the print.", "\x01",
                       "It answered 1 when asked to take a new print job: it may be busy or not ready. Check at "
                       "the machine, then print the job again."},
        LpdFailureCase{"HeaderSilent", {Reply::Silent, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD header", "The machine did not answer in time."},
        LpdFailureCase{"ControlCommandRefused", {Reply::Ack, Reply::Nack, Reply::Ack, Reply::Ack, Reply::Ack},
                       false, "Problem with LPD Settings Config", "The machine refused the print.", "\x03",
                       "It answered 3 to the name and description of the print job. Print the job again; if it is "
                       "refused again, restart the machine."},
        LpdFailureCase{"ControlCommandClosed", {Reply::Ack, Reply::Close, Reply::Ack, Reply::Ack, Reply::Ack},
                       false, "Problem with LPD Settings Config",
                       "The machine ended the connection before it had all of the print."},
        LpdFailureCase{"ControlFileRefused", {Reply::Ack, Reply::Ack, Reply::Nack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD Settings Send", "The machine refused the print.", "\x01",
                       "It answered 1 to the name and description of the print job."},
        LpdFailureCase{"ControlFileClosed", {Reply::Ack, Reply::Ack, Reply::Close, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD Settings Send",
                       "The machine ended the connection before it had all of the print."},
        LpdFailureCase{"DataCommandRefused", {Reply::Ack, Reply::Ack, Reply::Ack, Reply::Nack, Reply::Ack}, false,
                       "Problem with LPD Job", "The machine refused the print.", "\x02",
                       "It answered 2 when told the size of the print file (4 KB): it may not have room for it. "
                       "Remove finished jobs from the machine's memory, then print the job again."},
        LpdFailureCase{"DataFileRefused", {Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Nack}, false,
                       "Invalid acknowledgment:", "The machine refused the print.", "\x04",
                       "It answered 4 after it had received the print file. Check at the machine, then print the "
                       "job again."},
        // A daemon that refuses with a line of text: the operator reads its
        // words, cleaned of control characters and bounded, not the number
        // of its first byte.
        LpdFailureCase{"HeaderRefusedWithText", {Reply::Nack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD header", "The machine refused the print.",
                       "\x01lpd: TalQueue: unknown printer\n",
                       "It answered \"lpd: TalQueue: unknown printer\" when asked to take a new print job: it may be "
                       "busy or not ready."},
        LpdFailureCase{"DataCommandRefusedWithTextOnly",
                       {Reply::Ack, Reply::Ack, Reply::Ack, Reply::Nack, Reply::Ack}, false, "Problem with LPD Job",
                       "The machine refused the print.", "Queue disabled\tby\x1b the\x07 operator\r\n",
                       "It answered \"Queue disabled by the operator\" when told the size of the print file (4 KB)"},
        LpdFailureCase{"ControlFileRefusedWithEndlessText",
                       {Reply::Ack, Reply::Ack, Reply::Nack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD Settings Send", "The machine refused the print.",
                       "\x01" + std::string(5000, 'x'),
                       "It answered \"" + std::string(199, 'x') + "\xe2\x80\xa6\" to the name and description"},
        LpdFailureCase{"DataFileRefusedWithText", {Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Nack},
                       false, "Invalid acknowledgment:", "The machine refused the print.",
                       "\x01" "Disk full: job rejected\n",
                       "It answered \"Disk full: job rejected\" after it had received the print file."},
        LpdFailureCase{"ControlCommandRefusedWithTextThenClosed",
                       {Reply::Ack, Reply::NackClose, Reply::Ack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD Settings Config", "The machine refused the print.",
                       "\x01TalQueue: queue is disabled\n",
                       "It answered \"TalQueue: queue is disabled\" to the name and description of the print job."},
        LpdFailureCase{"HeaderRefusedWithBytes", {Reply::Nack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack}, false,
                       "Problem with LPD header", "The machine refused the print.", "\x02\x01\x7f",
                       "It answered 2 when asked to take a new print job"},
        LpdFailureCase{"DataFileSilent", {Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Silent}, true,
                       "No acknowledgment to read"},
        LpdFailureCase{"DataFileClosedWithoutAck", {Reply::Ack, Reply::Ack, Reply::Ack, Reply::Ack, Reply::Close},
                       true, ""}),
    [](const ::testing::TestParamInfo<LpdFailureCase> &i) { return std::string(i.param.name); });

// A machine that refuses with more words than are kept or shown, in
// languages of more than one byte a character, of other encodings and
// without spaces: the operator reads its words whole (none cut in two, no
// character broken into others), each cut marked with "…": the beginning of
// what it said without end after the data file (of which its last words are
// kept), the end of a long refusal of a step before it (its first words).
struct LongAnswerCase {
    const char *name;
    // The step refused: 0 the queue command, 4 the data file.
    int step;
    // Said over and over, after the refusing byte, without a line feed.
    std::string phrase;
    int times;
    // Encoding of the phrase: UTF-8, else Latin-1.
    bool utf8;
    // The phrase has no spaces: its words are its characters.
    bool noSpaces = false;
};

class DataTransmitterLongAnswers : public ::testing::TestWithParam<LongAnswerCase> {};

TEST_P(DataTransmitterLongAnswers, AreToldInWholeWordsWithTheCutMarked)
{
    const LongAnswerCase &c = GetParam();
    std::string said = "\x01";
    for (int i = 0; i < c.times; ++i)
        said += c.phrase;
    std::vector<Reply> replies(5, Reply::Ack);
    replies[size_t(c.step)] = Reply::Nack;
    Receiver rx;
    rx.refusal = said;
    rx.serveLpd(replies);
    Reports r;
    transmit(r, Machine::PAZU_16, true, QStringLiteral("127.0.0.1"), {pattern(5000)}, QStringLiteral("J"), rx.port);
    rx.join();
    ASSERT_EQ(r.errors.size(), 1) << r.errors.join('|').toStdString();
    const QString told = r.errors.front();
    const QString opening = QStringLiteral("It answered \"");
    const int open = told.indexOf(opening);
    ASSERT_GE(open, 0) << told.toStdString();
    const int from = open + opening.size();
    const int close = told.indexOf(QLatin1Char('"'), from);
    ASSERT_GT(close, from) << told.toStdString();
    QString quote = told.mid(from, close - from);
    SCOPED_TRACE(quote.toStdString());
    const QChar cut(0x2026);
    EXPECT_LE(quote.size(), DataTransmitter::kMaxAnswerShown);
    // Its last words kept after the data file, its first words before it.
    const bool tail = c.step == 4;
    ASSERT_TRUE(tail ? quote.startsWith(cut) : quote.endsWith(cut));
    EXPECT_EQ(quote.count(cut), 1);
    quote.remove(cut);
    EXPECT_FALSE(quote.contains(QChar::ReplacementCharacter));
    const QString phrase = c.utf8 ? QString::fromStdString(c.phrase) : QString::fromLatin1(c.phrase.data());
    const QStringList words = c.noSpaces ? phrase.split(QString(), Qt::SkipEmptyParts)
                                         : phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList shown = c.noSpaces ? quote.split(QString(), Qt::SkipEmptyParts)
                                         : quote.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(shown.size(), c.noSpaces ? 40 : 8);
    for (const QString &w : shown)
        EXPECT_TRUE(words.contains(w)) << "not a word it said: " << w.toStdString();
    // The words follow each other as it said them.
    const int first = words.indexOf(shown.front());
    for (int i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], words[(first + i) % words.size()]) << i;
    // After the data file: up to its very last word.
    if (tail)
        EXPECT_EQ(shown.back(), words.back());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DataTransmitterLongAnswers,
    ::testing::Values(
        LongAnswerCase{"GreekAfterTheData", 4, "Σφάλμα δίσκου: η εργασία απορρίφθηκε, ο χώρος γέμισε; ", 40, true},
        LongAnswerCase{"GermanLatin1AfterTheData", 4, "Fehler: Auftrag \xfc" "berl\xe4uft den Speicher gr\xf6\xdf" "er; ",
                       60, false},
        LongAnswerCase{"JapaneseAfterTheData", 4, "印刷ジョブを受け付けできません。", 60, true, true},
        LongAnswerCase{"GreekAtTheQueue", 0, "Ο εκτυπωτής είναι απασχολημένος με άλλη εργασία; ", 40, true},
        LongAnswerCase{"RussianAtTheQueue", 0, "Очередь TalQueue занята другим заданием печати; ", 40, true}),
    [](const ::testing::TestParamInfo<LongAnswerCase> &i) { return std::string(i.param.name); });

TEST(DataTransmitterRaw, SendsPagesInOrderSkippingEmptyOnes)
{
    Receiver rx;
    rx.serveRaw(2);
    const QByteArray a = pattern(32769), b = pattern(32768);
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), {QByteArray(), a, b}, QStringLiteral("G"),
             rx.port);
    rx.join();
    EXPECT_EQ(rx.served.load(), 2);
    EXPECT_EQ(rx.bytes, (a + b).toStdString());
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
    EXPECT_TRUE(r.messages.contains(QStringLiteral("Printing page 2 of 3\nSending 32 KB to 127.0.0.1.")));
    EXPECT_TRUE(r.messages.contains(QStringLiteral("Printing page 3 of 3\nSending 32 KB to 127.0.0.1.")));
    EXPECT_FALSE(r.messages.join('|').contains(QStringLiteral("page 1 of 3")));
    EXPECT_EQ(r.removed, 1);
}

TEST(DataTransmitterRaw, APauseBetweenPagesOfADayIsCutShortByTheEnd)
{
    // The service file asks for a day between the pages.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile ini(folder.filePath(QStringLiteral("debug.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nmulti_page_network_delay=86400000\n");
    ini.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    Receiver rx;
    rx.serveRaw(1);
    const QByteArray a = pattern(1000), b = pattern(2000);
    auto ending = std::make_shared<DataTransmitter::EndingState>(DataTransmitter::Ending::No);
    auto *t = new DataTransmitter(QStringLiteral("job_1_2"), Machine::GALVO_24, true, QStringLiteral("127.0.0.1"),
                                  {a, b}, QStringLiteral("G"));
    t->setTiming(fastTiming(rx.port));
    t->setEndingState(ending);
    LogCapture log;
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    pool.start(t);
    // The first page went; the program ends during the pause.
    rx.join();
    ASSERT_EQ(rx.bytes, a.toStdString());
    ASSERT_EVENTUALLY(log.count(QStringLiteral("Pausing between sending pages:")) == 1, 30000);
    ending->store(DataTransmitter::Ending::NoNewPrints);
    EXPECT_TRUE(pool.waitForDone(30000)) << "the pause was not cut short";
    EXPECT_EQ(log.count(QStringLiteral("Not sent, the program is ending: page 2 of 2")), 1)
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("The pause between pages is cut to 60000 ms")), 1);
    ASSERT_TRUE(pool.waitForDone());
}

TEST(DataTransmitterRaw, LogsTheByteCountOncePerPageNotPerChunk)
{
    Receiver rx;
    rx.serveRaw(2);
    // 40 and 3 chunks of 32 KiB.
    const QByteArray a = pattern(40 * 32768 - 5), b = pattern(3 * 32768);
    LogCapture log;
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), {a, b}, QStringLiteral("G"), rx.port);
    rx.join();
    ASSERT_EQ(rx.bytes, (a + b).toStdString());
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Direct Print: Bytes Written:")), 2) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("All data has been sent")), 2);
}

TEST(DataTransmitterRaw, AReceiverThatClosesWithDataUnreadWasNotDelivered)
{
    Receiver rx;
    // Small enough for the receiving side's buffer.
    const QByteArray page = pattern(48 << 10);
    rx.serveRawAcknowledgedButUnread(std::size_t(page.size()), 1000);
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), {page}, QStringLiteral("U"), rx.port);
    rx.join();
    EXPECT_EQ(rx.dataReceived, 1000u);
    EXPECT_TRUE(!r.errors.filter(QStringLiteral("Not all of the print \"U\" was sent to 127.0.0.1.")).isEmpty()) << r.messages.join('|').toStdString();
    EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
}

// A machine that closes the connection as soon as it took it, its close
// seen before the page is written: the page meets a closed socket and is
// refused by a reset, not acknowledged, so it was not delivered.
TEST(DataTransmitterRaw, APageWrittenAfterTheMachineClosedWasNotDelivered)
{
    Receiver rx;
    rx.serveRaw(1, 0);
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), {pattern(300)}, QStringLiteral("C"), rx.port, 300);
    rx.join();
    EXPECT_TRUE(!r.errors.filter(QStringLiteral("Not all of the print \"C\" was sent to 127.0.0.1.")).isEmpty()) << r.messages.join('|').toStdString();
    EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
}

// A machine that reads slowly but never stalls: the page takes far longer
// than the stall time-out, and what is still queued on our side when the
// last chunk is written drains for longer than it too. Only a stall fails a
// page.
TEST(DataTransmitterRaw, ASlowButSteadyReaderGetsTheWholePage)
{
    Receiver rx;
    rx.serveRawSlowly(16 << 10, 20);
    const QByteArray page = pattern(6 << 20);
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), {page}, QStringLiteral("S"), rx.port, 0, 2000);
    rx.join();
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
    EXPECT_EQ(rx.bytes.size(), std::size_t(page.size()));
    EXPECT_TRUE(rx.bytes == page.toStdString());
    ASSERT_FALSE(r.messages.isEmpty());
    EXPECT_EQ(r.messages.last(), QStringLiteral("Finished sending print file."));
}

TEST(DataTransmitterRaw, EarlyCloseIsAFailureAndStopsTheJob)
{
    Receiver rx;
    rx.serveRaw(1, 1000);
    Reports r;
    transmit(r, Machine::SORVEK_VANTA_24, true, QStringLiteral("127.0.0.1"), {pattern(8 << 20), pattern(10)},
             QStringLiteral("V"), rx.port);
    rx.join();
    EXPECT_EQ(rx.served.load(), 1);
    EXPECT_TRUE(!r.errors.filter(QStringLiteral("Not all of page 1 of 2 of the print \"V\" was sent to 127.0.0.1.")).isEmpty())
        << r.errors.join('|').toStdString();
    EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
}

// A machine that takes nothing of the page for longer than the stall time-out
// and reads on afterwards: the page failed, and what the machine then reads
// of it must not end in order, which would make the part look like a whole
// print; a page taken whole ends in order. The failure is told once.
TEST(DataTransmitterDirect, APageGivenUpOnEndsWithAResetAndAWholeOneInOrder)
{
    struct Case {
        const char *what;
        Machine::MachineType machine;
        bool stall;
    };
    const Case cases[] = {
        {"raw, taken whole", Machine::GALVO_24, false},
        {"raw, stalled and read on", Machine::GALVO_24, true},
        {"LPD, taken whole", Machine::SORVEK_32, false},
        {"LPD, stalled and read on", Machine::SORVEK_32, true},
    };
    // Far more than the two sides' buffers hold.
    const QByteArray page = pattern(24 << 20);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Receiver rx;
        std::atomic<bool> resume{false};
        rx.serveStallingThenReading(DataTransmitter::usesLpd(c.machine), c.stall, std::size_t(page.size()), resume);
        Reports r;
        transmit(r, c.machine, true, QStringLiteral("127.0.0.1"), {page}, QStringLiteral("R"), rx.port, 0,
                 c.stall ? 1000 : 0);
        resume = true;
        rx.join();
        if (c.stall) {
            // Told once, as the page's failure (not as a machine that
            // disconnected: the sending gave up and closed it).
            EXPECT_EQ(r.errors.join(QStringLiteral(" | ")).toStdString(),
                      "Not all of the print \"R\" was sent to 127.0.0.1.\n\nThe machine stopped taking the data of the print.");
            EXPECT_LT(rx.dataReceived, std::size_t(page.size()));
            EXPECT_TRUE(rx.endedByReset) << "the machine read " << rx.dataReceived << " of " << page.size()
                                         << " bytes and then an orderly end";
        } else {
            EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
            EXPECT_TRUE(rx.bytes == page.toStdString()) << rx.dataReceived << " of " << page.size() << " bytes";
            EXPECT_FALSE(rx.endedByReset);
            ASSERT_FALSE(r.messages.isEmpty());
            EXPECT_EQ(r.messages.last(), QStringLiteral("Finished sending print file."));
        }
    }
}

struct MisbehavingCase {
    const char *name;
    Machine::MachineType machine;
    bool acksUpFront;
    std::size_t readThenClose;
    std::size_t flood;
    bool delivered;
    // Refuses the data file while it comes in (non-zero bytes), then takes
    // all of it and closes without an answer.
    bool refuse = false;
};

class DataTransmitterMisbehavingReceiver : public ::testing::TestWithParam<MisbehavingCase> {};

// The highest resident memory of this process since resetPeakMemory, in KiB.
long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long residentMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

TEST_P(DataTransmitterMisbehavingReceiver, OnlyAWholeDeliveryIsASuccessAndNothingPilesUp)
{
    const MisbehavingCase &c = GetParam();
    const QByteArray page = pattern(4 << 20);
    const bool lpd = DataTransmitter::usesLpd(c.machine);
    Receiver rx;
    LogCapture log;
    if (c.flood)
        ASSERT_TRUE(resetPeakMemory());
    const long before = residentMemoryKb();
    rx.serveMisbehaving(lpd, c.acksUpFront, c.readThenClose, c.flood, std::size_t(page.size()), c.refuse);
    Reports r;
    transmit(r, c.machine, true, QStringLiteral("127.0.0.1"), {page}, QStringLiteral("M"), rx.port);
    rx.join();
    if (c.delivered) {
        EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString() << log.lines().join('\n').toStdString();
        EXPECT_EQ(r.messages.last(), QStringLiteral("Finished sending print file."));
        EXPECT_EQ(rx.dataReceived, std::size_t(page.size()));
        // Everything the receiver sent was taken off the connection.
        EXPECT_EQ(rx.flooded, c.flood);
    } else {
        EXPECT_TRUE(!r.errors.filter(QStringLiteral("Not all of the print \"M\" was sent to 127.0.0.1.")).isEmpty())
            << "success with " << rx.dataReceived << " of " << page.size() << " bytes delivered";
        EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
        if (c.refuse) {
            // All of it arrived, and was refused: the refusal is taken during
            // the data, or, when the last bytes were on their way before it
            // came (a busy machine), as the answer after them.
            EXPECT_EQ(rx.dataReceived, std::size_t(page.size()));
            EXPECT_TRUE(log.contains(QStringLiteral("Invalid acknowledgment")))
                << log.lines().join('\n').toStdString();
            // The answer is the last byte it sent.
            EXPECT_TRUE(!r.errors.filter(QStringLiteral("It answered 2 after it had received the print file.")).isEmpty())
                << r.errors.join('|').toStdString();
        } else {
            EXPECT_LT(rx.dataReceived, std::size_t(page.size()));
        }
    }
    // What the receiver sent was dropped, not kept: the peak grew by the
    // receiver's copy of the page, far less than the flood.
    if (c.flood)
        EXPECT_LT(peakMemoryKb() - before, 16L << 10)
            << "the peak grew with the flood of " << (rx.flooded >> 20) << " MB";
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, DataTransmitterMisbehavingReceiver,
    ::testing::Values(MisbehavingCase{"LpdReadsHalfAndCloses", Machine::SORVEK_32, false, 2 << 20, 0, false},
                      MisbehavingCase{"LpdAcksEarlyReadsPartAndCloses", Machine::PAZU_16, true, 480000, 0, false},
                      MisbehavingCase{"RawReadsHalfAndCloses", Machine::GALVO_24, false, 2 << 20, 0, false},
                      MisbehavingCase{"LpdFloodsDuringTheData", Machine::SORVEK_32, false, 0, 64 << 20, true},
                      MisbehavingCase{"RawFloodsDuringTheData", Machine::GALVO_24, false, 0, 64 << 20, true},
                      // Floods without end and takes no more data: the page
                      // fails once the data has made no progress for the
                      // time-out.
                      MisbehavingCase{"RawFloodsAndStopsReading", Machine::GALVO_24, false, 0, SIZE_MAX, false},
                      // Answers the data file only with a refusal while it
                      // comes in, then takes the rest and closes silently.
                      MisbehavingCase{"LpdRefusesDuringTheDataAndClosesSilently", Machine::SORVEK_32, false, 0, 0,
                                      false, true}),
    [](const ::testing::TestParamInfo<MisbehavingCase> &i) { return std::string(i.param.name); });

struct DataRefusalCase {
    const char *name;
    // After its refusal the daemon reads on until the sender ends the
    // connection; else it ends it at once, the rest unread.
    bool keepReading;
    // What the operator is told of the step, after the machine's words.
    const char *told;
};

class DataTransmitterRefusalDuringTheData : public ::testing::TestWithParam<DataRefusalCase> {};

// A daemon refuses the data file with a line of text a little way into it
// (its disk full): the operator reads its words, the print is not told sent,
// and the next print to it goes whole.
TEST_P(DataTransmitterRefusalDuringTheData, TellsTheMachinesWordsAndTheNextPrintGoesWhole)
{
    const DataRefusalCase &c = GetParam();
    ShopMachine machine("127.0.0.100", 0, true);
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.100";
    machine.refuseDataNext(1, 256 << 10, "\x01lpd: disk full\n", c.keepReading);
    const QString at = QStringLiteral("127.0.0.100");
    LogCapture log;
    Reports refused;
    transmit(refused, Machine::SORVEK_32, true, at, {pattern(4 << 20)}, QStringLiteral("D"), machine.port());
    const QString told = QStringLiteral("The machine refused the print. It answered \"lpd: disk full\" ")
                         + QString::fromLatin1(c.told);
    EXPECT_TRUE(!refused.errors.filter(QStringLiteral("Not all of the print \"D\" was sent to 127.0.0.100.")).isEmpty())
        << refused.errors.join('|').toStdString();
    EXPECT_TRUE(!refused.errors.filter(told).isEmpty())
        << refused.errors.join('|').toStdString() << "\n" << log.lines().join('\n').toStdString();
    EXPECT_FALSE(refused.messages.contains(QStringLiteral("Finished sending print file.")));
    EXPECT_EQ(refused.removed, 1);

    QByteArray next = pattern(3 << 20);
    std::reverse(next.begin(), next.end());
    Reports whole;
    transmit(whole, Machine::SORVEK_32, true, at, {next}, QStringLiteral("E"), machine.port());
    EXPECT_TRUE(whole.errors.isEmpty()) << whole.errors.join('|').toStdString();
    EXPECT_EQ(whole.messages.last(), QStringLiteral("Finished sending print file."));
    ASSERT_TRUE(machine.waitForJobs(1, std::chrono::seconds(20)));
    const std::vector<ShopMachine::Job> jobs = machine.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].data == next.toStdString()) << jobs[0].data.size() << " bytes of " << next.size();
    EXPECT_NE(jobs[0].control.find("JE\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Daemons, DataTransmitterRefusalDuringTheData,
    ::testing::Values(DataRefusalCase{"RefusesAndCloses", false,
                                      "while it was receiving the print file, before it had all of it."},
                      DataRefusalCase{"RefusesAndReadsOn", true, "after it had received the print file."}),
    [](const ::testing::TestParamInfo<DataRefusalCase> &i) { return std::string(i.param.name); });

// Refused at once: no proxy hint, and the report names the print and the
// page that did not go (prints waiting for a machine that is off all fail).
TEST(DataTransmitterRaw, RefusedConnectionHasNoProxyHint)
{
    quint16 port;
    {
        Receiver closed; // bound and closed again: nothing listens there
        port = closed.port;
    }
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), {pattern(10), pattern(10)},
             QStringLiteral("G"), port);
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors.first(), QStringLiteral("Could not connect to the specified IP Address: 127.0.0.1\n\n"
                                               "Not all of page 1 of 2 of the print \"G\" was sent to 127.0.0.1."));
    EXPECT_EQ(r.messages.last(), QStringLiteral("An error occured."));
}

// A machine given by a name whose lookup does not end: the connection is
// given up within the connect time-out, the lookup included, and the
// operator is told why; the name's lookup has still not answered then. A
// name looked up in time is printed to at its address.
TEST(DataTransmitterRaw, ANameLookedUpTooSlowlyFailsWithinTheConnectTimeOut)
{
    Receiver rx;
    rx.serveRaw(1);
    const QByteArray page = pattern(2000);
    slowLookups.answer = false;
    {
        Reports r;
        auto *t = new DataTransmitter(QStringLiteral("job_1_2"), Machine::GALVO_24, true,
                                      QStringLiteral("slow-laser-1.test"), {page}, QStringLiteral("N"));
        DataTransmitter::Timing timing = fastTiming(rx.port);
        timing.connectTimeoutMs = 1000;
        t->setTiming(timing);
        QObject::connect(t, &DataTransmitter::signal_error, &r,
                         [&r](const QString &, const QString &e) { r.errors << e; });
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        pool.start(t);
        EXPECT_TRUE(pool.waitForDone(15000)) << "the lookup held the sending";
        const int answeredAtTheEnd = slowLookups.answered;
        slowLookups.answer = true;
        ASSERT_TRUE(pool.waitForDone(30000));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(answeredAtTheEnd, 0);
        EXPECT_EQ(r.errors.join('|').toStdString(),
                  "Could not connect to the specified IP Address: slow-laser-1.test\n\n"
                  "The name slow-laser-1.test was not looked up on the network within 1 s.\n\n"
                  "Not all of the print \"N\" was sent to slow-laser-1.test.");
    }
    // Answered at once now: the print goes to the address of the name.
    Reports r;
    transmit(r, Machine::GALVO_24, true, QStringLiteral("slow-laser-2.test"), {page}, QStringLiteral("M"), rx.port);
    rx.join();
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString();
    EXPECT_TRUE(rx.bytes == page.toStdString()) << rx.bytes.size() << " bytes";
}

TEST(DataTransmitterSpooler, MissingPrinterGivesOneErrorAndSendsNothing)
{
    Reports r;
    transmit(r, Machine::SORVEK_32, false, QStringLiteral("no-such-talvex-printer"),
             {pattern(2048), pattern(1023), pattern(5)}, QStringLiteral("Spool"), 0);
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors.first(), QStringLiteral("Could not connect to the specified driver: no-such-talvex-printer\n\n"
                                               "Not all of page 1 of 3 of the print \"Spool\" was sent to "
                                               "no-such-talvex-printer."));
    EXPECT_TRUE(r.messages.contains(QStringLiteral("Printing page 1 of 3\nSending 2 KB to no-such-talvex-printer.")));
    EXPECT_FALSE(r.messages.join('|').contains(QStringLiteral("page 2 of 3")));
    EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
}

namespace {

// A private CUPS scheduler of this test: its own configuration, spool and
// logs in a temporary folder, reachable only through its own domain socket,
// with raw queues whose device is a TCP listener of the test.
class PrivateCupsd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString d = m_dir.path();
        // The scheduler runs its backends as an unprivileged user when it is
        // started as root: they must be able to reach the spool.
        ASSERT_TRUE(QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                 | QFile::ExeOther));
        for (const char *sub : {"spool/temp", "log", "cache", "state"})
            ASSERT_TRUE(QDir(d).mkpath(QString::fromLatin1(sub)));
        m_socket = d + QStringLiteral("/cups.sock");
        writeFile(d + QStringLiteral("/cupsd.conf"),
                  "Listen " + m_socket.toUtf8() + "\nLogLevel debug\nBrowsing No\nWebInterface No\n"
                  "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        const QByteArray root = d.toUtf8();
        writeFile(d + QStringLiteral("/cups-files.conf"),
                  "ServerRoot " + root + "\nStateDir " + root + "/state\nCacheDir " + root + "/cache\n"
                  "RequestRoot " + root + "/spool\nTempDir " + root + "/spool/temp\nAccessLog " + root
                      + "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root
                      + "/log/page_log\nPrintcap " + root + "/printcap\n");
        // Every CUPS call of this process (and of the programs it runs) goes
        // to this scheduler.
        qputenv("CUPS_SERVER", m_socket.toUtf8());

        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                       QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
        ASSERT_TRUE(m_cupsd.waitForStarted(10000)) << "cupsd (package cups-daemon) did not start";
        ASSERT_EVENTUALLY(run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("scheduler is running")
                              || m_cupsd.state() == QProcess::NotRunning,
                          20000);
        ASSERT_EQ(m_cupsd.state(), QProcess::Running) << m_cupsd.readAll().toStdString() << errorLog();
    }

    void TearDown() override
    {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
        qunsetenv("CUPS_SERVER");
    }

    // Adds a raw queue (no driver, no filters) sending to 127.0.0.1:port.
    bool addRawQueue(const QString &name, quint16 port, bool accepting)
    {
        // "-E" after "-p" enables the queue and lets it accept jobs (before
        // "-p" it would ask for an encrypted connection instead).
        QStringList args{QStringLiteral("-p"), name, QStringLiteral("-v"),
                         QStringLiteral("socket://127.0.0.1:%1").arg(port)};
        if (accepting)
            args << QStringLiteral("-E");
        return lpadmin(args);
    }

    // Prints `file` to `queue` as a user does with lp, as raw data; false
    // when lp failed.
    bool lp(const QString &queue, const QString &file)
    {
        return !run(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"), file})
                    .isEmpty();
    }

    QString folder() const { return m_dir.path(); }

    std::string errorLog() const
    {
        QFile f(m_dir.path() + QStringLiteral("/log/error_log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray all = f.readAll();
        return all.right(4000).toStdString();
    }

private:
    // Runs a CUPS command against this scheduler; its output, or empty when it failed.
    QByteArray run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, QStringList{QStringLiteral("-h"), m_socket} + args);
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return {};
        return p.readAll() + ' ';
    }
    bool lpadmin(const QStringList &args) { return !run(QStringLiteral("lpadmin"), args).isEmpty(); }
    static void writeFile(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/tcups-XXXXXX")};
    QString m_socket;
    QProcess m_cupsd;
};

// Stops the receiver when a test ends early, so that it is never left waiting.
struct StopReceiver {
    Receiver &rx;
    ~StopReceiver() { rx.stop(); }
};

} // namespace

TEST_F(PrivateCupsd, RawJobsReachTheDeviceByteForByteOnePerPage)
{
    Receiver rx;
    StopReceiver guard{rx};
    ASSERT_TRUE(addRawQueue(QStringLiteral("talvex-raw"), rx.port, true)) << errorLog();
    rx.serveRaw(3);

    const QByteArray p1 = pattern(70000), p2 = pattern(1) + QByteArray("\x00\x1b%-12345X", 10), p3 = pattern(3000);
    Reports r;
    transmit(r, Machine::SORVEK_32, false, QStringLiteral("talvex-raw"), {p1, p2, p3}, QStringLiteral("Spool"), 0);
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join('|').toStdString() << errorLog();
    ASSERT_FALSE(r.messages.isEmpty());
    EXPECT_EQ(r.messages.last(), QStringLiteral("Finished sending print file."));

    // The scheduler prints its jobs in order, each over its own connection.
    ASSERT_EVENTUALLY(rx.served.load() == 3, 60000);
    rx.join();
    EXPECT_EQ(rx.bytes, (p1 + p2 + p3).toStdString());
}

TEST_F(PrivateCupsd, QueueThatRefusesJobsIsReportedNotFinished)
{
    Receiver rx; // nothing may arrive here
    ASSERT_TRUE(addRawQueue(QStringLiteral("talvex-closed"), rx.port, false)) << errorLog();

    Reports r;
    transmit(r, Machine::SORVEK_32, false, QStringLiteral("talvex-closed"), {pattern(100), pattern(100)},
             QStringLiteral("Spool"), 0);
    ASSERT_EQ(r.errors.size(), 1) << r.messages.join('|').toStdString();
    EXPECT_TRUE(r.errors.first().startsWith(QStringLiteral("Could not send the print file to talvex-closed: ")))
        << r.errors.first().toStdString();
    EXPECT_TRUE(r.errors.first().endsWith(
        QStringLiteral("\n\nNot all of page 1 of 2 of the print \"Spool\" was sent to talvex-closed.")))
        << r.errors.first().toStdString();
    EXPECT_FALSE(r.messages.contains(QStringLiteral("Finished sending print file.")));
    EXPECT_FALSE(r.messages.join('|').contains(QStringLiteral("page 2 of 2")));
}

// Two machines behind raw spooler queues and one printed to directly, sent
// prints of two pages each in one interleaved burst through the printing
// manager: every machine gets only its own pages, each as a job of its own,
// byte for byte and in the order asked, and no error is told.
TEST_F(PrivateCupsd, PrintsToSeveralQueuesAndAMachineAtOnceReachEachItsOwnInOrder)
{
    ShopMachine a("127.0.0.1", 0, false), b("127.0.0.1", 0, false), direct("127.0.0.69", 0, false);
    ASSERT_GT(a.port(), 0);
    ASSERT_GT(b.port(), 0);
    ASSERT_GT(direct.port(), 0);
    ASSERT_TRUE(addRawQueue(QStringLiteral("talvex-a"), a.port(), true)) << errorLog();
    ASSERT_TRUE(addRawQueue(QStringLiteral("talvex-b"), b.port(), true)) << errorLog();
    DataTransmitter::setDefaultTiming(fastTiming(direct.port()));

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    struct Destination {
        bool spooled;
        QString location;
        ShopMachine *machine;
        std::vector<std::string> expected;
    };
    std::vector<Destination> shop{{true, QStringLiteral("talvex-a"), &a, {}},
                                  {true, QStringLiteral("talvex-b"), &b, {}},
                                  {false, QStringLiteral("127.0.0.69"), &direct, {}}};
    for (int round = 0; round < 3; ++round) {
        for (size_t d = 0; d < shop.size(); ++d) {
            const QString name = QStringLiteral("Print %1 of %2").arg(round + 1).arg(shop[d].location);
            std::vector<QByteArray> pages;
            for (int page = 1; page <= 2; ++page) {
                // Each page its own: its name, then a pattern of its own size.
                pages.push_back(name.toUtf8() + " page " + QByteArray::number(page) + "\n"
                                + pattern(20000 * page + 7000 * round + 3000 * int(d)));
                shop[d].expected.push_back(pages.back().toStdString());
            }
            const QString id = manager.getPrintId(name);
            manager.addQueueEntry(id, -1, name, shop[d].location);
            manager.queueDataTransfer(id, Machine::SORVEK_VANTA_32, !shop[d].spooled, shop[d].location, pages, name);
        }
    }
    const bool done = manager.waitForTransfers(120000);
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    ASSERT_TRUE(done);
    for (const Destination &d : shop) {
        SCOPED_TRACE(d.location.toStdString());
        EXPECT_TRUE(d.machine->waitForJobs(d.expected.size(), std::chrono::seconds(60))) << errorLog();
        const std::vector<ShopMachine::Job> got = d.machine->jobs();
        ASSERT_EQ(got.size(), d.expected.size()) << "pages the machine got";
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i].data == d.expected[i])
                << "page " << i << ": " << got[i].data.substr(0, 40) << " (" << got[i].data.size() << " bytes), expected "
                << d.expected[i].substr(0, 40);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors[0][1].toString().toStdString());
}

// Ten machines behind raw spooler queues, each printed to by the printing
// manager (prints of two pages, three rounds, one destination each) while
// bursts of lp jobs go to the same queues: every machine gets the manager's
// pages each whole, once and in the order asked, and every lp job whole and
// once, nothing of another machine's; no error is told.
TEST_F(PrivateCupsd, TenQueuesPrintedToAtOnceBesideBurstsOfLpReachEachMachineWhole)
{
    constexpr int kQueues = 10;
    std::vector<std::unique_ptr<ShopMachine>> machines;
    QStringList queues;
    for (int q = 0; q < kQueues; ++q) {
        machines.push_back(std::make_unique<ShopMachine>("127.0.0.1", 0, false));
        ASSERT_GT(machines.back()->port(), 0);
        queues << QStringLiteral("talvex-%1").arg(q);
        ASSERT_TRUE(addRawQueue(queues.back(), machines.back()->port(), true)) << errorLog();
    }
    // What lp sends: a file of its own for each queue and burst.
    constexpr int kBursts = 2;
    std::vector<std::vector<std::string>> lpJobs(kQueues);
    std::vector<std::pair<QString, QString>> lpFiles;
    for (int burst = 0; burst < kBursts; ++burst)
        for (int q = 0; q < kQueues; ++q) {
            const QByteArray data = "lp burst " + QByteArray::number(burst) + " to " + queues[q].toUtf8() + "\n"
                                    + pattern(15000 + 1000 * q + 500 * burst);
            const QString path = folder() + QStringLiteral("/lp-%1-%2.bin").arg(burst).arg(q);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(data);
            f.close();
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
            lpJobs[size_t(q)].push_back(data.toStdString());
            lpFiles.emplace_back(queues[q], path);
        }

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    std::vector<std::vector<std::string>> expected(kQueues);
    std::atomic<int> lpFailed{0};
    // The lp bursts run beside the manager's prints.
    std::thread lpUser([&] {
        for (const auto &[queue, path] : lpFiles)
            if (!lp(queue, path))
                ++lpFailed;
    });
    for (int round = 0; round < 3; ++round)
        for (int q = 0; q < kQueues; ++q) {
            const QString name = QStringLiteral("Print %1 to %2").arg(round + 1).arg(queues[q]);
            std::vector<QByteArray> pages;
            for (int page = 1; page <= 2; ++page) {
                pages.push_back(name.toUtf8() + " page " + QByteArray::number(page) + "\n"
                                + pattern(20000 * page + 7000 * round + 300 * q));
                expected[size_t(q)].push_back(pages.back().toStdString());
            }
            const QString id = manager.getPrintId(name);
            manager.addQueueEntry(id, -1, name, queues[q]);
            manager.queueDataTransfer(id, Machine::SORVEK_VANTA_32, false, queues[q], pages, name);
        }
    const bool done = manager.waitForTransfers(180000);
    lpUser.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(lpFailed.load(), 0) << errorLog();
    for (int q = 0; q < kQueues; ++q) {
        SCOPED_TRACE(queues[q].toStdString());
        ShopMachine &m = *machines[size_t(q)];
        const size_t all = expected[size_t(q)].size() + lpJobs[size_t(q)].size();
        EXPECT_TRUE(m.waitForJobs(all, std::chrono::seconds(120))) << errorLog();
        std::vector<std::string> ours;
        std::vector<std::string> theirs;
        for (const ShopMachine::Job &job : m.jobs())
            (job.data.rfind("lp burst ", 0) == 0 ? theirs : ours).push_back(job.data);
        ASSERT_EQ(ours.size(), expected[size_t(q)].size()) << "the manager's pages the machine got";
        for (size_t i = 0; i < ours.size(); ++i)
            EXPECT_TRUE(ours[i] == expected[size_t(q)][i])
                << "page " << i << ": " << ours[i].substr(0, 40) << " (" << ours[i].size() << " bytes), expected "
                << expected[size_t(q)][i].substr(0, 40);
        std::sort(theirs.begin(), theirs.end());
        std::vector<std::string> sent = lpJobs[size_t(q)];
        std::sort(sent.begin(), sent.end());
        EXPECT_TRUE(theirs == sent) << theirs.size() << " lp jobs of " << sent.size();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors[0][1].toString().toStdString());
}
