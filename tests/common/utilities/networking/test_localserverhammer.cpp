// The local server hammered the way real peers fail, all at once, while a
// well-behaved peer keeps asking: more connections than slots, connections
// that never send, half frames left hanging, frames cut off, oversized and
// garbage lengths, clients that reconnect in a tight loop and peers that
// read nothing back. The well-behaved peer must be served throughout (each
// of its commands taken once, in order, and each answer back), and the
// server must take new clients afterwards.
#include "tests/support/eventually.h"
#include "tests/support/serverhammer.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include <QDataStream>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace ServerHammer;
using Clock = std::chrono::steady_clock;

QString uniqueName()
{
    return "TalvexHammer" + QUuid::createUuid().toString(QUuid::Id128);
}

class HammeredServer : public ::testing::Test
{
protected:
    static constexpr int kInterval = 500;
    static constexpr int kHammerMs = 6000;
    static constexpr int kHammerBoundMs = 60000;
    void SetUp() override
    {
        Socket::setInactivityInterval(kInterval);
        Socket::setMaximumPendingBytes(4 * 1024 * 1024);
    }
    void TearDown() override
    {
        Socket::setInactivityInterval(Socket::kDefaultInactivityInterval);
        Socket::setMaximumPendingBytes(Socket::kDefaultMaximumPendingBytes);
    }
};

// The job manager's link, made before the hammer starts, asks and is
// answered all along: every command it sends is taken once and in order, and
// every answer the server sends reaches it. A second link made while the
// hammer goes on gets in within a bound (made anew while it is turned away).
// Afterwards every slot comes back and a fresh client is served.
TEST_F(HammeredServer, CommandServerServesItsLinkThroughoutAndTakesNewClientsAfter)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QList<int> taken; // the link's numbers, as the server took them
    int hostileCommands = 0;
    QObject::connect(&server, &LocalServer::signal_commandReady, &server,
                     [&](QString, QString command, QVariantList data) {
                         if (command != QLatin1String("2") || data.size() != 1) {
                             ++hostileCommands;
                             return;
                         }
                         taken.append(data.first().toInt());
                         // The answer, large enough to fill the buffers of
                         // the peers that read nothing within moments.
                         server.write(QStringLiteral("3"),
                                      QVariantList{data.first().toInt(), QString(8192, QLatin1Char('a'))});
                     });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));

    LocalSocketWorker link;
    QList<int> answers;
    QObject::connect(&link, &LocalSocketWorker::signal_commandReady, &link,
                     [&](QString, QString command, QVariantList data) {
                         // Answers to other clients (the latecomer's -1) reach it too.
                         if (command == QLatin1String("3") && data.size() == 2 && data.first().toInt() >= 0)
                             answers.append(data.first().toInt());
                     });
    QSignalSpy connected(&link, &LocalSocketWorker::signal_connected);
    link.connectToServer(name, 0, 0);
    ASSERT_TRUE(connected.count() > 0 || connected.wait(10000));
    ASSERT_TRUE(link.write("2", QVariant(0)));
    ASSERT_EVENTUALLY_EQ(answers.size(), 1, 10000);

    Hammer hammer(path, 0);
    hammer.start();
    const auto stopHammer = qScopeGuard([&] { hammer.stop(); });

    // The link asks again and again, each time once the answer before came.
    int sent = 1;
    int latecomerLost = 0;
    std::unique_ptr<LocalSocketWorker> latecomer;
    bool latecomerServed = false;
    int latecomerTaken = 0;
    // At least the hammer's time, and on until the latecomer got in (bounded:
    // a loaded machine runs the hammer's threads slowly too).
    const auto start = Clock::now();
    const auto hammering = [&] {
        const auto elapsed = Clock::now() - start;
        return elapsed < std::chrono::milliseconds(kHammerMs)
            || (!latecomerServed && elapsed < std::chrono::milliseconds(kHammerBoundMs));
    };
    while (hammering()) {
        ASSERT_EQ(link.lastError(), -2) << "the link was cut while the server was hammered";
        if (answers.size() == sent) {
            ASSERT_TRUE(link.write("2", QVariant(sent)));
            ++sent;
        }
        if (!latecomerServed) {
            if (!latecomer || latecomer->lastError() != -2 || latecomer->property("gone").toBool()) {
                latecomerLost += latecomer != nullptr;
                latecomer = std::make_unique<LocalSocketWorker>();
                LocalSocketWorker *made = latecomer.get();
                QObject::connect(made, &LocalSocketWorker::signal_disconnected, made,
                                 [made] { made->setProperty("gone", true); });
                made->connectToServer(name, 0, 0);
                made->write("2", QVariant(-1));
            }
            latecomerTaken = int(taken.count(-1));
            latecomerServed = latecomerTaken > 0;
        }
        QTest::qWait(5);
    }
    hammer.stop();
    // The link's last question is answered, and none was lost or doubled.
    ASSERT_EVENTUALLY_EQ(answers.size(), sent, 10000);
    QList<int> expected;
    for (int i = 0; i < sent; ++i)
        expected.append(i);
    QList<int> linkTaken = taken;
    linkTaken.removeAll(-1);
    EXPECT_EQ(linkTaken, expected);
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(link.lastError(), -2);
    std::cout << "[ figures  ] the link was answered " << sent << " times in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()
              << " ms; the latecomer was turned away " << latecomerLost << " times; hostile commands taken "
              << hostileCommands << std::endl;
    EXPECT_TRUE(latecomerServed) << "a link made while the server was hammered never got in";

    // The hammer's clients are gone or cut: every slot comes back but the
    // two links', and a fresh client is served.
    latecomer.reset();
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients - 1, 20000);
    LocalSocketWorker fresh;
    QSignalSpy freshConnected(&fresh, &LocalSocketWorker::signal_connected);
    fresh.connectToServer(name, 0, 0);
    ASSERT_TRUE(freshConnected.count() > 0 || freshConnected.wait(10000));
    ASSERT_TRUE(fresh.write("2", QVariant(1000)));
    ASSERT_EVENTUALLY(taken.contains(1000), 10000);
    EXPECT_EQ(fresh.lastError(), -2);
}

// The print-data server hammered the same way while jobs keep coming, each
// on a connection of its own as the printer driver sends them (made anew
// while it is turned away): every job sent whole arrives whole, and a job
// sent after the hammer is taken at once.
TEST_F(HammeredServer, PrintDataServerTakesEveryJobThroughoutAndAfter)
{
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    QHash<QString, QByteArray> jobs; // by connection: the data so far
    QStringList ended;               // the data of each job that ended
    QObject::connect(&server, &LocalServer::signal_rawCommandReady, &server,
                     [&](QString id, QString command, QByteArray data) {
                         if (command != QLatin1String("Job"))
                             return;
                         if (Socket::isRawEndMarker(data))
                             ended.append(QString::fromLatin1(jobs.take(id)));
                         else
                             jobs[id].append(data);
                     });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));

    Hammer hammer(path, 1);
    hammer.start();
    const auto stopHammer = qScopeGuard([&] { hammer.stop(); });

    // The driver, on a thread of its own: each job a connection of its own
    // that sends its frames and its end; a refused connection is tried again.
    std::atomic<int> sentJobs{0};
    std::atomic<int> refusals{0};
    std::atomic<bool> stopDriver{false};
    std::thread driver([&] {
        for (int number = 0; !stopDriver.load(); ++number) {
            const QByteArray text = "job " + QByteArray::number(number);
            bool delivered = false;
            while (!delivered && !stopDriver.load()) {
                const int fd = connectTo(path);
                if (fd < 0) {
                    ++refusals;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                sendSome(fd, rawFrame("Job", text.left(3)) + rawFrame("Job", text.mid(3)) + rawFrame("Job", "\x04"));
                // The server closes a connection it refused at once; one it
                // took stays open (nothing here answers the job).
                pollfd p{fd, POLLIN, 0};
                const bool closed = ::poll(&p, 1, 300) > 0;
                ::close(fd);
                if (closed) {
                    ++refusals;
                    continue;
                }
                delivered = true;
                ++sentJobs;
            }
        }
    });
    const auto stopTheDriver = qScopeGuard([&] {
        stopDriver = true;
        if (driver.joinable())
            driver.join();
    });
    QTest::qWait(kHammerMs);
    QTest::qWaitFor([&] { return sentJobs.load() >= 3; }, kHammerBoundMs - kHammerMs);
    hammer.stop();
    stopDriver = true;
    driver.join();

    ASSERT_EVENTUALLY_EQ(ended.size(), sentJobs.load(), 10000);
    for (int i = 0; i < ended.size(); ++i)
        EXPECT_EQ(ended.at(i), QStringLiteral("job %1").arg(i));
    std::cout << "[ figures  ] " << sentJobs.load() << " jobs taken while hammered, "
              << refusals.load() << " connections refused" << std::endl;
    EXPECT_GT(sentJobs.load(), 0) << "no job got through while the server was hammered";

    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 20000);
    const int fd = connectTo(path);
    ASSERT_GE(fd, 0);
    sendSome(fd, rawFrame("Job", "last") + rawFrame("Job", "\x04"));
    ASSERT_EVENTUALLY(ended.contains(QStringLiteral("last")), 10000);
    ::close(fd);
}

} // namespace
