// The local server under load over real sockets: many clients at once that
// misbehave in every way a frame can go wrong, and bursts of commands in both
// directions. The server must keep serving, give every slot back and deliver
// each client's commands whole and in order.
#include "tests/support/eventually.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString uniqueName()
{
    return "TalvexLoad" + QUuid::createUuid().toString(QUuid::Id128);
}

int connectTo(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const timeval timeout{20, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendSome(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (w <= 0)
            return; // refused or cut: the server closed it
        done += w;
    }
}

QByteArray prefix(quint64 length)
{
    QByteArray p(8, '\0');
    qToBigEndian(length, p.data());
    return p;
}

// What one misbehaving client does before it closes its end.
enum class Misdeed { Nothing, Garbage, Oversize, HalfFrame, WholeThenHalf, WholeFrames, COUNT };

QByteArray misdeedBytes(Misdeed misdeed, std::mt19937 &random)
{
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    switch (misdeed) {
    case Misdeed::Nothing:
        return {};
    case Misdeed::Garbage: {
        QByteArray bytes(int(random() % 200 + 1), '\0');
        for (char &c : bytes)
            c = char(random());
        return bytes;
    }
    case Misdeed::Oversize:
        return prefix(Socket::maximumFrameSize() + 1) + QByteArray(64, 'x');
    case Misdeed::HalfFrame:
        return frame.left(int(random() % (frame.size() - 1)) + 1);
    case Misdeed::WholeThenHalf:
        return frame + frame.left(frame.size() / 2);
    case Misdeed::WholeFrames:
    case Misdeed::COUNT:
        break;
    }
    return frame + frame + frame;
}

// Hundreds of clients, dozens of them open at once, each doing one wrong
// thing (or nothing) and then leaving; the server runs its event loop on the
// test thread meanwhile. Afterwards every slot is free and ten well-behaved
// clients are each served.
TEST(LocalServerLoad, HostileClientsAtOnceLeaveTheServerServing)
{
    const QString name = uniqueName();
    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));

    std::atomic<bool> done{false};
    std::atomic<int> connected{0};
    std::thread storm([&] {
        std::mt19937 random(20240611);
        constexpr int kClients = 400;
        constexpr int kAtOnce = 40;
        std::vector<int> open;
        for (int i = 0; i < kClients; ++i) {
            const int fd = connectTo(path);
            if (fd >= 0) {
                ++connected;
                sendSome(fd, misdeedBytes(Misdeed(random() % int(Misdeed::COUNT)), random));
                open.push_back(fd);
            }
            if (int(open.size()) >= kAtOnce || i + 1 == kClients) {
                // Close in a shuffled order, some with a reset.
                std::shuffle(open.begin(), open.end(), random);
                for (int o : open) {
                    if (random() % 4 == 0) {
                        const linger reset{1, 0};
                        ::setsockopt(o, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                    }
                    ::close(o);
                }
                open.clear();
            }
        }
        done = true;
    });
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 120000);
    storm.join();
    ASSERT_TRUE(finished);
    EXPECT_GT(connected.load(), 300);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 30000);

    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    std::vector<std::unique_ptr<LocalSocketWorker>> clients;
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        clients.push_back(std::make_unique<LocalSocketWorker>());
        clients.back()->connectToServer(name, 0, 0);
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 30000);
    for (auto &client : clients)
        EXPECT_TRUE(client->write("2", QVariant(7)));
    ASSERT_EVENTUALLY_EQ(commands.count(), LocalServer::kMaximumClients, 30000);
}

// Thousands of commands written back to back, by two clients at once and by
// the server to both: each side receives every command once, each sender's in
// the order sent, with its own argument.
TEST(LocalServerLoad, BurstsOfCommandsArriveWholeAndInOrder)
{
    constexpr int kBurst = 3000;
    const QString name = uniqueName();
    LocalServer server(name);
    server.startServer();
    ASSERT_TRUE(server.isListening());

    LocalSocketWorker first, second;
    QSignalSpy firstReceived(&first, &LocalSocketWorker::signal_commandReady);
    QSignalSpy secondReceived(&second, &LocalSocketWorker::signal_commandReady);
    first.connectToServer(name, 0, 0);
    second.connectToServer(name, 0, 0);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients - 2, 10000);

    QSignalSpy received(&server, &LocalServer::signal_commandReady);
    for (int i = 0; i < kBurst; ++i) {
        ASSERT_TRUE(first.write("2", QVariant(i)));
        ASSERT_TRUE(second.write("3", QVariant(i)));
        server.write("15", QVariant(i));
    }
    ASSERT_EVENTUALLY_EQ(received.count(), 2 * kBurst, 60000);
    ASSERT_EVENTUALLY_EQ(firstReceived.count(), kBurst, 60000);
    ASSERT_EVENTUALLY_EQ(secondReceived.count(), kBurst, 60000);

    int nextOf[2] = {0, 0};
    for (const QList<QVariant> &command : received) {
        const int which = command.at(1).toString() == "2" ? 0 : 1;
        ASSERT_EQ(command.at(1).toString(), which == 0 ? "2" : "3");
        ASSERT_EQ(command.at(2).toList(), QVariantList{nextOf[which]});
        ++nextOf[which];
    }
    for (QSignalSpy *spy : {&firstReceived, &secondReceived}) {
        for (int i = 0; i < kBurst; ++i) {
            ASSERT_EQ(spy->at(i).at(1).toString(), "15");
            ASSERT_EQ(spy->at(i).at(2).toList(), QVariantList{i});
        }
    }
    QTest::qWait(200);
    EXPECT_EQ(received.count(), 2 * kBurst);
    EXPECT_EQ(firstReceived.count(), kBurst);
}

} // namespace
