// The local server under load over real sockets: many clients at once that
// misbehave in every way a frame can go wrong, and bursts of commands in both
// directions. The server must keep serving, give every slot back and deliver
// each client's commands whole and in order.
#include "tests/support/closedbypeer.h"
#include "tests/support/eventually.h"
#include "tests/support/framecommands.h"
#include "tests/support/peakmemory.h"
#include "tests/support/serverhammer.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QString uniqueName()
{
    return "TalvexLoad" + QUuid::createUuid().toString(QUuid::Id128);
}

using ServerHammer::sendSome;

// A connected socket whose sends wait 20 s at the most, or -1.
int connectTo(const QByteArray &path)
{
    return ServerHammer::connectTo(path, 0, 20);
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
        return prefix(Socket::frameLimit(0) + 1) + QByteArray(64, 'x');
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

// Clients that take every slot and then make no progress: they connect and
// send nothing, stop inside a frame's length, or stop inside its body. A
// real peer that comes then is served within a bound (it tries again while
// it is turned away), its link stands, and the stalled clients are cut: a
// client stopped inside a frame once the inactivity interval has passed,
// a silent one when its slot is wanted.
enum class Stall { Silent, InsideLength, InsideBody, AfterAFrame };

const char *stallName(Stall stall)
{
    switch (stall) {
    case Stall::Silent: return "Silent";
    case Stall::InsideLength: return "InsideLength";
    case Stall::InsideBody: return "InsideBody";
    case Stall::AfterAFrame: return "AfterAFrame";
    }
    return "";
}

QByteArray stallBytes(Stall stall)
{
    const QByteArray frame = Socket::buildFrame("5", Socket::serializeArguments({QVariant(1)}));
    switch (stall) {
    case Stall::Silent: return {};
    case Stall::InsideLength: return frame.left(5);
    case Stall::InsideBody: return frame.left(frame.size() - 3);
    case Stall::AfterAFrame: return frame;
    }
    return {};
}

// The job manager's end of its link, made anew while it is turned away
// (turned away, the program would give up with the link error): true while
// the link stands.
bool tryPeer(const QString &name, std::unique_ptr<LocalSocketWorker> &peer, int &lost)
{
    if (peer && peer->lastError() == -2 && !peer->property("gone").toBool())
        return true;
    lost += peer != nullptr;
    peer = std::make_unique<LocalSocketWorker>();
    LocalSocketWorker *made = peer.get();
    QObject::connect(made, &LocalSocketWorker::signal_disconnected, made, [made] { made->setProperty("gone", true); });
    made->connectToServer(name, 0, 0);
    made->write("2", QVariant(7));
    return false;
}

// Raw clients that hold the server's slots, closed as the case ends.
class SlotHolders : public ::testing::Test
{
protected:
    static constexpr int kInterval = 500;
    void SetUp() override { Socket::setInactivityInterval(kInterval); }
    void TearDown() override
    {
        for (int fd : held)
            ::close(fd);
        Socket::setInactivityInterval(Socket::kDefaultInactivityInterval);
    }
    std::vector<int> held;
};

class StalledClients : public SlotHolders, public ::testing::WithParamInterface<Stall>
{
};

TEST_P(StalledClients, HoldingEverySlotKeepNoRealPeerOut)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        held.push_back(connectTo(path));
        ASSERT_GE(held.back(), 0);
        sendSome(held.back(), stallBytes(GetParam()));
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);
    const int spoken = GetParam() == Stall::AfterAFrame ? LocalServer::kMaximumClients : 0;
    ASSERT_EVENTUALLY_EQ(commands.count(), spoken, 10000);

    // A peer comes and is served.
    std::unique_ptr<LocalSocketWorker> peer;
    int lost = 0;
    ASSERT_EVENTUALLY(tryPeer(name, peer, lost) && commands.count() > spoken, 30000);
    EXPECT_EQ(commands.last().at(2).toList(), QVariantList{7});
    // Turned away only while the stalled clients were within the interval.
    std::cout << "[ figures  ] " << stallName(GetParam()) << ": the peer was turned away " << lost << " times"
              << std::endl;

    // A client stopped inside a frame is cut once the interval has passed,
    // slot or no slot wanted; a silent one only for the peer that wanted it.
    const int cut = GetParam() == Stall::InsideLength || GetParam() == Stall::InsideBody
        ? LocalServer::kMaximumClients
        : 1;
    ASSERT_EVENTUALLY_EQ(int(std::count_if(held.begin(), held.end(), [](int fd) { return closedByPeer(fd, 0); })),
                         cut, 30000);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients - 1 - (LocalServer::kMaximumClients - cut),
                         30000);
    // The peer's link stands and is served on.
    ASSERT_TRUE(peer->write("2", QVariant(8)));
    ASSERT_EVENTUALLY(commands.count() > spoken + 1, 10000);
    EXPECT_EQ(commands.last().at(2).toList(), QVariantList{8});
    EXPECT_EQ(peer->lastError(), -2);
}

INSTANTIATE_TEST_SUITE_P(Stalls, StalledClients,
                         ::testing::Values(Stall::Silent, Stall::InsideLength, Stall::InsideBody, Stall::AfterAFrame),
                         [](const ::testing::TestParamInfo<Stall> &info) { return std::string(stallName(info.param)); });

// Clients that take every slot and drip bytes into it, each piece well
// within the inactivity interval of the one before: never silent for the
// interval, but no command of theirs comes whole. A real peer that comes is
// served within a bound, in the slot of one of them; the others, whose slots
// nobody wants, go on (a slow frame is still taken whole).
struct Drip {
    const char *name;
    QByteArray stream; // what each client sends, piece by piece
    int piece;
};

class DrippingClients : public SlotHolders, public ::testing::WithParamInterface<Drip>
{
};

TEST_P(DrippingClients, KeepNoRealPeerOut)
{
    const Drip &drip = GetParam();
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        held.push_back(connectTo(path));
        ASSERT_GE(held.back(), 0);
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);

    std::atomic<bool> done{false};
    std::thread dripper([&] {
        for (int at = 0; at < drip.stream.size() && !done.load(); at += drip.piece) {
            for (int fd : held)
                ::send(fd, drip.stream.constData() + at, size_t(drip.piece), MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(kInterval / 5)); // the peers' pace
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        dripper.join();
    });

    std::unique_ptr<LocalSocketWorker> peer;
    int lost = 0;
    ASSERT_EVENTUALLY(tryPeer(name, peer, lost) && commands.count() > 0, 20000);
    EXPECT_EQ(commands.last().at(2).toList(), QVariantList{7});
    EXPECT_EQ(commands.count(), 1); // nothing dripped was a whole command yet
    EXPECT_EQ(int(std::count_if(held.begin(), held.end(), [](int fd) { return closedByPeer(fd, 0); })), 1);
    ASSERT_TRUE(peer->write("2", QVariant(8)));
    ASSERT_EVENTUALLY_EQ(commands.count(), 2, 10000);
    EXPECT_EQ(commands.last().at(2).toList(), QVariantList{8});
    EXPECT_EQ(peer->lastError(), -2);
}

// A frame long enough to drip a byte at a time for far longer than the peer
// is given; frames of no bytes, which carry nothing, as long.
INSTANTIATE_TEST_SUITE_P(
    Drips, DrippingClients,
    ::testing::Values(
        Drip{"AFrameAByteAtATime",
             Socket::buildFrame("5", Socket::serializeArguments({QVariant(QString(2000, QLatin1Char('x')))})), 1},
        Drip{"EmptyFrames", QByteArray(8 * 4000, '\0'), 8}),
    [](const ::testing::TestParamInfo<Drip> &info) { return std::string(info.param.name); });

// A client that has sent a command keeps its slot while clients that never
// sent one are there to give theirs up, though it has been silent longest
// (the job manager's link rests for hours between commands).
TEST(LocalServerLoad, ASilentClientThatHasSpokenKeepsItsSlotOverOnesThatNeverDid)
{
    Socket::setInactivityInterval(300);
    const auto restore = qScopeGuard([] { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    LocalSocketWorker spoken;
    spoken.connectToServer(name, 0, 0);
    ASSERT_TRUE(spoken.write("2", QVariant(1)));
    ASSERT_EVENTUALLY_EQ(commands.count(), 1, 10000);
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> silent;
    const auto closeSilent = qScopeGuard([&] {
        for (int fd : silent)
            ::close(fd);
    });
    for (int i = 1; i < LocalServer::kMaximumClients; ++i) {
        silent.push_back(connectTo(path));
        ASSERT_GE(silent.back(), 0);
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);

    // Newcomers, each of which speaks, one after the other until every
    // client that never spoke is gone.
    std::vector<std::unique_ptr<LocalSocketWorker>> newcomers;
    while (newcomers.size() < silent.size()) {
        std::unique_ptr<LocalSocketWorker> newcomer;
        int lost = 0;
        const int before = commands.count();
        ASSERT_EVENTUALLY(tryPeer(name, newcomer, lost) && commands.count() > before, 30000);
        newcomers.push_back(std::move(newcomer));
        ASSERT_EQ(spoken.lastError(), -2) << "after " << newcomers.size() << " newcomers";
    }
    ASSERT_EVENTUALLY(std::all_of(silent.begin(), silent.end(), [](int fd) { return closedByPeer(fd, 0); }), 30000);
    ASSERT_TRUE(spoken.write("2", QVariant(3)));
    ASSERT_EVENTUALLY(commands.last().at(2).toList() == QVariantList{3}, 10000);
    EXPECT_EQ(spoken.lastError(), -2);
}

// The job manager's link, made after clients that hold the other slots and
// never send nor read anything, sends no command for a while: it only
// listens, reading what the server tells every client (the print-queue
// count as a client comes). A newcomer that finds every slot taken gets the
// slot of one of the silent holders, not the link's: a link that reads what
// it is sent is a link a program relies on, however late it came. (The
// link, the last to come of those that never spoke, was cut, and the job
// manager gave up with the link error.)
TEST(LocalServerLoad, ALinkThatOnlyListensKeepsItsSlotOverHoldersThatNeverReadNorSpeak)
{
    constexpr int kInterval = 300;
    Socket::setInactivityInterval(kInterval);
    const auto restore = qScopeGuard([] { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    // As the dashboard does: every client is told a count as one comes.
    int told = 0;
    QObject::connect(&server, &LocalServer::signal_clientConnected, &server,
                     [&] { server.write(QStringLiteral("15"), QVariant(++told)); });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> holders;
    const auto closeHolders = qScopeGuard([&] {
        for (int fd : holders)
            ::close(fd);
    });
    for (int i = 1; i < LocalServer::kMaximumClients; ++i) {
        holders.push_back(connectTo(path));
        ASSERT_GE(holders.back(), 0);
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 1, 10000);

    LocalSocketWorker link;
    bool linkLost = false;
    QObject::connect(&link, &LocalSocketWorker::signal_disconnected, [&] { linkLost = true; });
    QList<int> counts;
    QObject::connect(&link, &LocalSocketWorker::signal_commandReady, &link,
                     [&](QString, QString command, QVariantList data) {
                         if (command == QLatin1String("15") && !data.isEmpty())
                             counts.append(data.first().toInt());
                     });
    link.connectToServer(name, 0, 0);
    ASSERT_EVENTUALLY(!counts.isEmpty(), 10000);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);
    QTest::qWait(3 * kInterval); // every client rests for longer than the interval

    // Newcomers, one after the other, each served in the slot of a holder.
    std::vector<std::unique_ptr<LocalSocketWorker>> newcomers;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<LocalSocketWorker> newcomer;
        int lost = 0;
        const int before = commands.count();
        ASSERT_EVENTUALLY(tryPeer(name, newcomer, lost) && commands.count() > before, 30000);
        newcomers.push_back(std::move(newcomer));
        QTest::qWait(2 * kInterval);
        ASSERT_FALSE(linkLost) << "the link was cut for newcomer " << i + 1;
    }
    EXPECT_EQ(int(std::count_if(holders.begin(), holders.end(), [](int fd) { return closedByPeer(fd, 0); })), 3);
    // The link hears the later counts and is served.
    ASSERT_EVENTUALLY_EQ(counts.last(), told, 10000);
    ASSERT_TRUE(link.write("2", QVariant(5)));
    ASSERT_EVENTUALLY(commands.last().at(2).toList() == QVariantList{5}, 10000);
    EXPECT_FALSE(linkLost);
    EXPECT_EQ(link.lastError(), -2);
}

// A run of clients that come one after another, each sending one command
// (or none) and then resting, while the job manager's link, made before
// them, has rested for longer than the inactivity interval: the link keeps
// its slot however long the run goes on, and the server takes newcomers of
// the run in the slots of its earlier clients once they have rested for the
// interval.
enum class Flood { NeverSpeaks, SpeaksOnce };

class FloodOfRestingClients : public ::testing::TestWithParam<Flood>
{
protected:
    static constexpr int kInterval = 400;
    void SetUp() override { Socket::setInactivityInterval(kInterval); }
    void TearDown() override
    {
        for (int fd : flood)
            ::close(fd);
        Socket::setInactivityInterval(Socket::kDefaultInactivityInterval);
    }
    std::vector<int> flood;
};

TEST_P(FloodOfRestingClients, LeavesTheLinkMadeBeforeItStanding)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    LocalSocketWorker link;
    bool linkLost = false;
    QObject::connect(&link, &LocalSocketWorker::signal_disconnected, [&] { linkLost = true; });
    link.connectToServer(name, 0, 0);
    ASSERT_TRUE(link.write("2", QVariant(1)));
    ASSERT_EVENTUALLY_EQ(commands.count(), 1, 10000);
    QTest::qWait(2 * kInterval); // the link rests

    // A newcomer every tenth of the interval for five intervals: nine fill
    // the free slots, the others come while every slot is taken.
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    const QByteArray frame = Socket::buildFrame("5", QByteArray());
    for (int i = 0; i < 50; ++i) {
        const int fd = connectTo(path);
        ASSERT_GE(fd, 0);
        if (GetParam() == Flood::SpeaksOnce)
            sendSome(fd, frame);
        flood.push_back(fd);
        QTest::qWait(kInterval / 10); // the pace of the run
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);
    EXPECT_FALSE(linkLost);
    EXPECT_EQ(link.lastError(), -2);
    // Newcomers of the run came in after the first nine (which hold no
    // slot of their own for good either).
    std::vector<int> served;
    ASSERT_EVENTUALLY(([&] {
                          served.clear();
                          for (int i = 0; i < int(flood.size()); ++i)
                              if (!closedByPeer(flood[size_t(i)], 0))
                                  served.push_back(i);
                          return int(served.size()) == LocalServer::kMaximumClients - 1;
                      }()),
                      10000);
    EXPECT_GE(served.back(), LocalServer::kMaximumClients - 1);

    // The link is served on.
    ASSERT_TRUE(link.write("2", QVariant(9)));
    ASSERT_EVENTUALLY(commands.last().at(2).toList() == QVariantList{9}, 10000);
    EXPECT_FALSE(linkLost);
}

INSTANTIATE_TEST_SUITE_P(Runs, FloodOfRestingClients, ::testing::Values(Flood::NeverSpeaks, Flood::SpeaksOnce),
                         [](const ::testing::TestParamInfo<Flood> &info) {
                             return std::string(info.param == Flood::NeverSpeaks ? "NeverSpeaks" : "SpeaksOnce");
                         });

// A raw frame as the printer driver sends it: a little-endian length, the
// command and its 0x00, the data.
QByteArray rawFrame(const QByteArray &command, const QByteArray &data)
{
    QByteArray length(8, '\0');
    qToLittleEndian<quint64>(quint64(command.size() + 1 + data.size()), length.data());
    return length + command + '\0' + data;
}

// The print-data server takes the largest frames the backend sends (64 KiB
// of data, a long token) whole, and cuts a client at the length of any
// frame beyond that, before it buffers the body: ten same-user clients
// could otherwise make it hold a frame of up to 64 MiB each.
TEST(LocalServerLoad, PrintDataFramesLongerThanTheBackendSendsCutTheirClients)
{
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    const int sender = connectTo(path);
    ASSERT_GE(sender, 0);
    const auto closeSender = qScopeGuard([&] { ::close(sender); });
    const QByteArray token(300, '7');
    const QByteArray data(64 * 1024, 'a');
    sendSome(sender, rawFrame("PrintJobOutcome", token) + rawFrame("PrintData", data) + rawFrame("PrintData", "\x04"));
    ASSERT_EVENTUALLY_EQ(blocks.count(), 3, 10000);
    EXPECT_EQ(blocks.at(0).at(2).toByteArray(), token);
    EXPECT_EQ(blocks.at(1).at(2).toByteArray(), data);
    for (const quint64 length : {quint64(64 * 1024 + 4097), quint64(1) << 20, quint64(48) << 20}) {
        const int fd = connectTo(path);
        ASSERT_GE(fd, 0);
        QByteArray frame(8, '\0');
        qToLittleEndian<quint64>(length, frame.data());
        sendSome(fd, frame + "PrintData" + '\0' + QByteArray(64 * 1024, 'b'));
        ASSERT_EVENTUALLY(closedByPeer(fd, 0), 10000) << length;
        ::close(fd);
    }
    EXPECT_EQ(blocks.count(), 3);
    EXPECT_FALSE(closedByPeer(sender, 0));
}

// Print-data clients that have each sent a whole job and its end, and then
// neither read their answers nor close, hold every slot of the print-data
// server: a job that comes then is taken once they have rested for the
// inactivity interval, in the slot of one of them; the others keep theirs
// while nobody wants them. Clients that, after the end, send the first
// frame of another job a byte at a time (each within the interval of the
// one before) have sent no whole frame for as long, and count as resting.
enum class AfterTheEnd { Rest, DripANewFrame };

class EndedPrintDataClients : public ::testing::TestWithParam<AfterTheEnd>
{
};

TEST_P(EndedPrintDataClients, GiveTheirSlotsToTheNextJob)
{
    constexpr int kInterval = 400;
    Socket::setInactivityInterval(kInterval);
    const auto restore = qScopeGuard([] { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> ended;
    const auto closeEnded = qScopeGuard([&] {
        for (int fd : ended)
            ::close(fd);
    });
    auto job = [](int i) {
        return rawFrame("PrintJobId", QByteArray::number(i)) + rawFrame("PrintData", "%!PS-Adobe-3.0\n")
            + rawFrame("PrintData", "\x04");
    };
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        ended.push_back(connectTo(path));
        ASSERT_GE(ended.back(), 0);
        sendSome(ended.back(), job(i));
    }
    ASSERT_EVENTUALLY_EQ(blocks.count(), 3 * LocalServer::kMaximumClients, 10000);
    ASSERT_EQ(server.freeClientSlots(), 0);
    server.write("PrintJobTaken", QByteArray("answer")); // heard by all, read by none
    const QByteArray another = rawFrame("PrintJobId", QByteArray(400, '7'));
    std::atomic<bool> done{false};
    std::thread dripper([&] {
        if (GetParam() != AfterTheEnd::DripANewFrame)
            return;
        for (int at = 0; at < another.size() && !done.load(); ++at) {
            for (int fd : ended)
                ::send(fd, another.constData() + at, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(kInterval / 5)); // the senders' pace
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        dripper.join();
    });

    // The next job: turned away while they are within the interval, its
    // sender tries again, as CUPS runs the backend again.
    int next = -1;
    const auto closeNext = qScopeGuard([&] {
        if (next >= 0)
            ::close(next);
    });
    ASSERT_EVENTUALLY(([&] {
                          if (blocks.count() >= 3 * LocalServer::kMaximumClients + 3)
                              return true;
                          if (next < 0 || closedByPeer(next, 0)) {
                              if (next >= 0)
                                  ::close(next);
                              next = connectTo(path);
                              sendSome(next, job(99));
                          }
                          return false;
                      }()),
                      30000);
    EXPECT_EQ(blocks.last().at(2).toByteArray(), QByteArray("\x04"));
    EXPECT_EQ(blocks.at(blocks.count() - 3).at(2).toByteArray(), QByteArray("99"));
    EXPECT_EQ(int(std::count_if(ended.begin(), ended.end(), [](int fd) { return closedByPeer(fd, 0); })), 1);
}

INSTANTIATE_TEST_SUITE_P(Rests, EndedPrintDataClients,
                         ::testing::Values(AfterTheEnd::Rest, AfterTheEnd::DripANewFrame),
                         [](const ::testing::TestParamInfo<AfterTheEnd> &info) {
                             return std::string(info.param == AfterTheEnd::Rest ? "Rest" : "DripANewFrame");
                         });

// Print-data clients that each sent the first frame of a job and then
// nothing more hold nine slots; the tenth is held by a sender whose data is
// slow to come and that sends a keepalive (an empty data frame) every third
// of the inactivity interval, as the backend does. A job that comes then is
// taken in the slot of a silent one once it has let a whole keepalive pass,
// before the interval cuts them all; the sender between its keepalives keeps
// its slot however many newcomers knock meanwhile. (The job waited the
// whole interval.)
TEST(LocalServerLoad, PrintDataClientsSilentInsideTheirJobGiveWayBeforeTheCutButNoSenderBetweenKeepalives)
{
    constexpr int kInterval = 6000;
    Socket::setInactivityInterval(kInterval);
    const auto restore = qScopeGuard([] { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> silent;
    const auto closeSilent = qScopeGuard([&] {
        for (int fd : silent)
            ::close(fd);
    });
    for (int i = 0; i < LocalServer::kMaximumClients - 1; ++i) {
        silent.push_back(connectTo(path));
        ASSERT_GE(silent.back(), 0);
        sendSome(silent.back(), rawFrame("PrintJobId", QByteArray::number(i)));
    }
    const int sender = connectTo(path);
    ASSERT_GE(sender, 0);
    const auto closeSender = qScopeGuard([&] { ::close(sender); });
    sendSome(sender, rawFrame("PrintJobId", "keepalive") + rawFrame("PrintData", "%!PS-Adobe-3.0\n"));
    ASSERT_EVENTUALLY_EQ(blocks.count(), LocalServer::kMaximumClients + 1, 10000);
    ASSERT_EQ(server.freeClientSlots(), 0);
    std::atomic<bool> done{false};
    std::thread keepalives([&] {
        while (!done.load()) {
            for (int slice = 0; slice < kInterval / 3 / 50 && !done.load(); ++slice)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!done.load())
                ::send(sender, rawFrame("PrintData", QByteArray()).constData(), 18, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        keepalives.join();
    });
    const auto closedSilent = [&] {
        return int(std::count_if(silent.begin(), silent.end(), [](int fd) { return closedByPeer(fd, 0); }));
    };

    // The next job, sent again as its sender is turned away.
    int next = -1;
    const auto closeNext = qScopeGuard([&] {
        if (next >= 0)
            ::close(next);
    });
    const QByteArray job = rawFrame("PrintJobId", "99") + rawFrame("PrintData", "%!PS-Adobe-3.0\n")
        + rawFrame("PrintData", "\x04");
    const auto taken = [&] {
        return std::any_of(blocks.cbegin(), blocks.cend(),
                           [](const QList<QVariant> &block) { return block.at(2).toByteArray() == "99"; });
    };
    ASSERT_EVENTUALLY(([&] {
                          if (taken())
                              return true;
                          if (next < 0 || closedByPeer(next, 0)) {
                              if (next >= 0)
                                  ::close(next);
                              next = connectTo(path);
                              sendSome(next, job);
                          }
                          return false;
                      }()),
                      30000);
    EXPECT_EQ(closedSilent(), 1) << "the job waited for the silent clients to be cut";
    EXPECT_FALSE(closedByPeer(sender, 0));

    // Newcomers keep knocking for an interval, while the silent ones give
    // way and are cut: the sender between its keepalives stands.
    QElapsedTimer knocking;
    knocking.start();
    while (knocking.elapsed() < kInterval && !closedByPeer(sender, 0)) {
        const int knocker = connectTo(path);
        QTest::qWait(100);
        if (knocker >= 0)
            ::close(knocker);
    }
    EXPECT_FALSE(closedByPeer(sender, 0)) << "a sender between its keepalives was cut";
    EXPECT_EQ(closedSilent(), LocalServer::kMaximumClients - 1);
}

// A print-data server (raw frames, little-endian) listening at a name of
// its own, and the frames it delivered.
struct PrintDataServer {
    PrintDataServer()
    {
        server.setByteOrder(QDataStream::LittleEndian);
        server.setCommandType(1);
        server.startServer();
    }
    QByteArray path() const { return QFile::encodeName(LocalSocketPath::fullPath(name)); }
    // Whether a frame carrying `id` was delivered.
    bool taken(const QByteArray &id) const
    {
        return std::any_of(blocks.cbegin(), blocks.cend(),
                           [&](const QList<QVariant> &block) { return block.at(2).toByteArray() == id; });
    }

    const QString name = uniqueName();
    LocalServer server{name};
    QSignalSpy blocks{&server, &LocalServer::signal_rawCommandReady};
};

// A program keeps opening connections to the print-data server, fifty a
// second, and never sends a frame on them (each stays open for five
// seconds, longer than the proving time): a sender of print data gets in
// within two tries, job after job, and one sending its job slowly but
// steadily keeps its slot all along. (Each newcomer was refused until a
// silent one had aged past the proving time, and the flood took nearly
// every slot that came free.) Once the flood goes, every slot is free.
TEST(LocalServerLoad, PrintDataSendersGetInWhileSilentConnectionsKeepComing)
{
    PrintDataServer printData;
    LocalServer &server = printData.server;
    ASSERT_TRUE(server.isListening());
    const QByteArray path = printData.path();
    const auto taken = [&](const QByteArray &id) { return printData.taken(id); };
    const int slow = connectTo(path);
    ASSERT_GE(slow, 0);
    const auto closeSlow = qScopeGuard([&] { ::close(slow); });
    sendSome(slow, rawFrame("PrintJobId", "slow") + rawFrame("PrintData", "%!PS-Adobe-3.0\n"));
    ASSERT_EVENTUALLY(taken("slow"), 10000);

    std::atomic<bool> done{false};
    std::thread flood([&] {
        std::vector<int> open;
        while (!done.load()) {
            open.push_back(connectTo(path));
            if (open.size() > 250) {
                ::close(open.front());
                open.erase(open.begin());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (int fd : open)
            ::close(fd);
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        if (flood.joinable())
            flood.join();
    });
    QTest::qWait(1000);
    ASSERT_EQ(server.freeClientSlots(), 0);
    for (int job = 0; job < 8; ++job) {
        SCOPED_TRACE(job);
        const QByteArray id = "job" + QByteArray::number(job);
        int tries = 0;
        while (!taken(id) && tries < 2) {
            ++tries;
            const int sender = connectTo(path);
            ASSERT_GE(sender, 0);
            sendSome(sender, rawFrame("PrintJobId", id) + rawFrame("PrintData", "%!PS-Adobe-3.0\n")
                                 + rawFrame("PrintData", "\x04"));
            (void)QTest::qWaitFor([&] { return taken(id) || closedByPeer(sender, 0); }, 2000);
            ::close(sender);
        }
        EXPECT_TRUE(taken(id)) << "turned away " << tries << " times";
        // The slow sender goes on between the jobs.
        sendSome(slow, rawFrame("PrintData", "newpath 72 72 moveto\n"));
        EXPECT_FALSE(closedByPeer(slow, 0)) << "a slow but steady sender lost its slot";
    }
    done = true;
    flood.join();
    EXPECT_FALSE(closedByPeer(slow, 0));
    ::shutdown(slow, SHUT_RDWR);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 10000);
}

// The threads of this process, by their numbers.
QSet<int> threadsOfThisProcess()
{
    QSet<int> threads;
    for (const QString &entry : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        threads.insert(entry.toInt());
    return threads;
}

// Keeps one thread of this process from running, as a loaded machine may
// for a while: a child process of the test stops it under ptrace (only
// that thread; the rest runs on) until release() or the end.
class HeldThread
{
public:
    explicit HeldThread(int thread)
    {
        int ready[2] = {-1, -1};
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(m_release, O_CLOEXEC) != 0)
            return;
        // A system that lets a process trace only its own descendants lets
        // this one's child in once it is named.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        m_child = ::fork();
        if (m_child == 0) {
            // Only calls that are safe in the child of a process with threads.
            char byte = 0;
            int status = 0;
            if (::ptrace(PTRACE_SEIZE, thread, nullptr, nullptr) == 0
                && ::ptrace(PTRACE_INTERRUPT, thread, nullptr, nullptr) == 0
                && ::waitpid(thread, &status, __WALL) == thread) {
                byte = 1;
                (void)::write(ready[1], &byte, 1);
                (void)::read(m_release[0], &byte, 1);
                ::ptrace(PTRACE_DETACH, thread, nullptr, nullptr);
            } else {
                (void)::write(ready[1], &byte, 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        pollfd told{ready[0], POLLIN, 0};
        m_held = m_child > 0 && ::poll(&told, 1, 10000) == 1 && ::read(ready[0], &byte, 1) == 1 && byte == 1;
        ::close(ready[0]);
        ::prctl(PR_SET_PTRACER, 0, 0, 0, 0);
    }
    ~HeldThread() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (m_child <= 0)
            return;
        const char byte = 0;
        (void)::write(m_release[1], &byte, 1);
        ::close(m_release[1]);
        ::close(m_release[0]);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
        m_held = false;
    }

private:
    pid_t m_child = -1;
    int m_release[2] = {-1, -1};
    bool m_held = false;
};

// A server's two kinds: what its clients send, and what it delivered.
struct ServerKind {
    const char *name;
    int commandType;
};

class ClientWaitingForItsThread : public ::testing::TestWithParam<ServerKind>
{
protected:
    ClientWaitingForItsThread()
    {
        if (GetParam().commandType == 1) {
            server.setByteOrder(QDataStream::LittleEndian);
            server.setCommandType(1);
        }
        server.startServer();
    }
    bool raw() const { return GetParam().commandType == 1; }
    // A client's first business: a print job whole, or a command.
    QByteArray business(const QByteArray &id) const
    {
        if (raw())
            return rawFrame("PrintJobId", id) + rawFrame("PrintData", "%!PS-Adobe-3.0\n") + rawFrame("PrintData", "\x04");
        return Socket::buildFrame("10", Socket::serializeArguments({QVariant(1), QVariant(QString::fromLatin1(id))}));
    }
    // What a client that stays busy sends now and then.
    QByteArray more() const
    {
        return raw() ? rawFrame("PrintData", "newpath 72 72 moveto\n")
                     : Socket::buildFrame("5", Socket::serializeArguments({QVariant(1)}));
    }
    bool taken(const QByteArray &id) const
    {
        const QString text = QString::fromLatin1(id);
        return std::any_of(rawBlocks.cbegin(), rawBlocks.cend(),
                           [&](const QList<QVariant> &block) { return block.at(2).toByteArray() == id; })
            || std::any_of(commands.cbegin(), commands.cend(), [&](const QList<QVariant> &command) {
                   return command.at(2).toList().value(1).toString() == text;
               });
    }

    const QString name = uniqueName();
    LocalServer server{name};
    QSignalSpy rawBlocks{&server, &LocalServer::signal_rawCommandReady};
    QSignalSpy commands{&server, &LocalServer::signal_commandReady};
};

// A client whose first business (a print job whole, a command) came as it
// connected, while the thread that serves its connection was kept from
// running (a loaded machine): every other slot is held by a client that
// keeps sending, and newcomers that bring bytes keep coming once the
// client has been quiet past the time a server gives it. It keeps its slot,
// and its business is taken once its thread runs. (Judged by what its
// thread had read alone, it looked silent, its slot went to the first
// newcomer and what it sent was cut unread: a print-data sender within a
// tenth of a second.)
TEST_P(ClientWaitingForItsThread, KeepsItsSlotAndIsServedOnceItRuns)
{
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> steady;
    const auto closeAll = qScopeGuard([&] {
        for (int fd : steady)
            ::close(fd);
    });
    for (int i = 0; i + 1 < LocalServer::kMaximumClients; ++i) {
        const int fd = connectTo(path);
        ASSERT_GE(fd, 0);
        const QByteArray id = "steady" + QByteArray::number(i);
        sendSome(fd, raw() ? business(id).left(business(id).size() - rawFrame("PrintData", "\x04").size())
                           : business(id));
        steady.push_back(fd);
        ASSERT_EVENTUALLY(taken(id), 10000);
    }
    ASSERT_EQ(server.freeClientSlots(), 1);
    std::atomic<bool> done{false};
    std::thread pace([&] {
        const QByteArray frame = more();
        while (!done.load()) {
            for (int fd : steady)
                sendSome(fd, frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the clients' pace, not a wait
        }
    });
    const auto stopPace = qScopeGuard([&] {
        done = true;
        if (pace.joinable())
            pace.join();
    });

    const QSet<int> before = threadsOfThisProcess();
    const int client = connectTo(path);
    ASSERT_GE(client, 0);
    const auto closeClient = qScopeGuard([client] { ::close(client); });
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);
    const QSet<int> started = threadsOfThisProcess() - before;
    ASSERT_EQ(started.size(), 1) << "the thread of the client's connection is not told apart";
    QTest::qWait(100); // its thread waits for the client's bytes
    HeldThread held(*started.cbegin());
    if (!held.held())
        GTEST_SKIP() << "this system lets no process of the test stop a thread of another (ptrace)";
    sendSome(client, business("held"));
    // Past the time a client that has sent nothing keeps its slot against
    // such a newcomer: on a command server the proving time.
    QTest::qWait(raw() ? 400 : LocalServer::kProvingTime + 400);
    std::vector<int> newcomers;
    const auto closeNewcomers = qScopeGuard([&] {
        for (int fd : newcomers)
            ::close(fd);
    });
    for (int i = 0; i < 5; ++i) {
        const int fd = connectTo(path);
        ASSERT_GE(fd, 0);
        sendSome(fd, prefix(64).left(4));
        newcomers.push_back(fd);
        QTest::qWait(100);
    }
    held.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return taken("held"); }, 10000)) << "what the client sent was not taken";
    EXPECT_FALSE(closedByPeer(client, 500)) << "the client lost its slot";
    done = true;
    pace.join();
    for (int fd : steady)
        EXPECT_FALSE(closedByPeer(fd, 0)) << "a client that keeps sending lost its slot";
    for (int fd : newcomers)
        ::close(fd);
    newcomers.clear();
    for (int fd : steady)
        ::close(fd);
    steady.clear();
    ::shutdown(client, SHUT_RDWR);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 10000);
}

INSTANTIATE_TEST_SUITE_P(Servers, ClientWaitingForItsThread,
                         ::testing::Values(ServerKind{"PrintData", 1}, ServerKind{"Command", 0}),
                         [](const ::testing::TestParamInfo<ServerKind> &info) { return info.param.name; });

// Clients of a command server that send a broken frame, read nothing of
// what the server tells them (so their connections cannot close) and keep
// sending bytes that this end, closing, no longer reads: they hold every
// slot, yet a link that comes later gets in, its command is taken, and
// every slot comes back once they go. Bytes of theirs waiting unread tell
// of no client at work.
TEST(LocalServerLoad, ClientsCutForABrokenFrameThatKeepSendingGiveTheirSlotsUp)
{
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    server.startServer();
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> holders;
    const auto closeHolders = qScopeGuard([&] {
        for (int fd : holders)
            ::close(fd);
    });
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        holders.push_back(connectTo(path));
        ASSERT_GE(holders.back(), 0);
    }
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 0, 10000);
    // More than a connection holds unread: the rest waits at this end, and
    // a close waits for it.
    server.write(QStringLiteral("15"), QByteArray(4 * 1024 * 1024, 'w'));
    QTest::qWait(200);
    for (int fd : holders)
        sendSome(fd, prefix(Socket::frameLimit(0) + 1));
    std::atomic<bool> done{false};
    std::thread keepSending([&] {
        const QByteArray bytes(100, 'b');
        while (!done.load()) {
            for (int fd : holders)
                ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(50)); // their pace, not a wait
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        if (keepSending.joinable())
            keepSending.join();
    });
    QTest::qWait(LocalServer::kProvingTime + 500);
    std::unique_ptr<LocalSocketWorker> link;
    int lost = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return tryPeer(name, link, lost) && commands.count() > 0; }, 20000))
        << "the link never got in; turned away " << lost << " times";
    done = true;
    keepSending.join();
    link.reset();
    for (int fd : holders)
        ::close(fd);
    holders.clear();
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 10000);
}

// Print-data clients that named a job and then sent nothing more (a script
// hung after its first frame, a sender stopped there) hold the slots, with
// the inactivity interval the dashboard's: the next job is taken at once in
// the slot of one of them, job after job, while a sender whose header is
// still coming (an empty frame every half second, as the backend sends
// until its data begins) and one whose data comes slowly but
// steadily keep theirs. A question that waits for the busy receiver is not
// taken for a stall. (The stalled ones held their slots for two thirds of
// the interval, forty seconds, and every job waited that long.)
TEST(LocalServerLoad, PrintDataClientsThatNameAJobAndStallGiveWayAtOnce)
{
    Socket::setInactivityInterval(Socket::kDefaultInactivityInterval);
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    // Frames taken on another thread, as the dashboard's intake takes them.
    QThread thread;
    QObject receiver;
    receiver.moveToThread(&thread);
    std::atomic<bool> busy{false};
    QObject::connect(&server, &LocalServer::signal_rawCommandReady, &receiver, [&] {
        while (busy.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    server.setFramesTakenIn(&receiver);
    thread.start();
    QSignalSpy blocks(&server, &LocalServer::signal_rawCommandReady);
    std::vector<int> fds;
    std::atomic<bool> done{false};
    std::vector<std::thread> senders;
    const auto end = qScopeGuard([&] {
        done = true;
        busy = false;
        for (std::thread &sender : senders)
            sender.join();
        for (int fd : fds)
            ::close(fd);
        thread.quit();
        thread.wait();
    });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    const auto taken = [&](const QByteArray &id) {
        return std::any_of(blocks.cbegin(), blocks.cend(),
                           [&](const QList<QVariant> &block) { return block.at(2).toByteArray() == id; });
    };
    const auto client = [&](const QByteArray &bytes) {
        fds.push_back(connectTo(path));
        sendSome(fds.back(), bytes);
        return fds.back();
    };
    const int header = client(rawFrame("PrintJobId", "header"));
    const int slow = client(rawFrame("PrintJobId", "slow") + rawFrame("PrintData", "%!PS-Adobe-3.0\n"));
    senders.emplace_back([&] {
        for (int i = 0; !done.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            sendSome(header, rawFrame("PrintData", QByteArray()));
            if (i % 4 == 3)
                sendSome(slow, rawFrame("PrintData", "72 72 moveto\n"));
        }
    });
    std::vector<int> stalled;
    for (int i = 0; i < LocalServer::kMaximumClients - 2; ++i)
        stalled.push_back(client(rawFrame("PrintJobId", "stalled" + QByteArray::number(i))));
    ASSERT_EVENTUALLY(taken("stalled" + QByteArray::number(LocalServer::kMaximumClients - 3)), 10000);
    ASSERT_EQ(server.freeClientSlots(), 0);
    QTest::qWait(LocalServer::kProvingTime + 500);

    // Each job stays for its answer, and takes a stalled one's slot.
    for (size_t job = 0; job < stalled.size(); ++job) {
        SCOPED_TRACE(job);
        const QByteArray id = "job" + QByteArray::number(qulonglong(job));
        const int sender = client(rawFrame("PrintJobId", id) + rawFrame("PrintData", "%!PS-Adobe-3.0\n")
                                  + rawFrame("PrintData", "\x04"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return taken(id) || closedByPeer(sender, 0); }, 5000));
        ASSERT_TRUE(taken(id)) << "a job was turned away while stalled clients held the slots";
    }
    EXPECT_EQ(std::count_if(stalled.cbegin(), stalled.cend(), [](int fd) { return closedByPeer(fd, 0); }),
              qsizetype(stalled.size()));
    // Now none gives way: newcomers knock for longer than the proving time.
    QElapsedTimer knocking;
    knocking.start();
    while (knocking.elapsed() < LocalServer::kProvingTime + 1000) {
        const int knocker = connectTo(path);
        sendSome(knocker, rawFrame("PrintJobId", "knocker"));
        QTest::qWait(200);
        ::close(knocker);
    }
    EXPECT_FALSE(closedByPeer(header, 0)) << "a sender whose header was still coming lost its slot";
    EXPECT_FALSE(closedByPeer(slow, 0)) << "a slow but steady sender lost its slot";

    // A question for the receiver while it is busy waits to be taken: the
    // one who asked keeps its slot however long that takes.
    done = true;
    for (std::thread &sender : senders)
        sender.join();
    senders.clear();
    for (int fd : fds)
        ::close(fd);
    fds.clear();
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 10000);
    for (int i = 0; i < LocalServer::kMaximumClients - 1; ++i)
        client(rawFrame("PrintJobId", "sending" + QByteArray::number(i)) + rawFrame("PrintData", "%!PS\n"));
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), 1, 10000);
    busy = true;
    const int asking = client(rawFrame("PrintJobOutcome", "question"));
    knocking.restart();
    while (knocking.elapsed() < LocalServer::kProvingTime + 1000) {
        const int knocker = connectTo(path);
        sendSome(knocker, rawFrame("PrintJobId", "knocker"));
        QTest::qWait(200);
        ::close(knocker);
    }
    EXPECT_FALSE(closedByPeer(asking, 0)) << "a question waiting for the busy receiver lost its slot";
    busy = false;
    ASSERT_EVENTUALLY(taken("question"), 10000);
}

// The descriptors this process holds open.
int openDescriptorCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// A program keeps opening connections to the print-data server, twenty a
// second, each naming a job and then sending nothing more (each stays open
// for five seconds): a sender that brings its job as it connects, and one
// that asks for the outcome of one, gets in within three tries two seconds
// apart (the backend's pause before it tries again), time after time, while
// one whose header is still coming (an empty frame every half second, as the
// backend sends until its data begins) and one sending its job a few bytes a
// second keep their slots all along. Once the flood goes, the server holds
// no more descriptors nor connection threads than before it, and takes as
// many clients as it has slots. (Each stalled one gave way only once it had
// aged past the proving time, to whichever newcomer came next: nearly always
// one of the flood, and the senders were turned away for as long as it
// lasted.)
TEST(LocalServerLoad, PrintDataSendersGetInWhileConnectionsThatNameAJobAndStallKeepComing)
{
    PrintDataServer printData;
    LocalServer &server = printData.server;
    ASSERT_TRUE(server.isListening());
    const QByteArray path = printData.path();
    const auto taken = [&](const QByteArray &id) { return printData.taken(id); };
    const int descriptorsBefore = openDescriptorCount();
    const int threadsBefore = LocalSocketWorker::runningConnections();
    const int header = connectTo(path);
    const int slow = connectTo(path);
    ASSERT_GE(header, 0);
    ASSERT_GE(slow, 0);
    sendSome(header, rawFrame("PrintJobId", "header"));
    sendSome(slow, rawFrame("PrintJobId", "slow") + rawFrame("PrintData", "%!PS-Adobe-3.0\n"));
    ASSERT_EVENTUALLY(taken("header") && taken("slow"), 10000);

    std::atomic<bool> done{false};
    std::atomic<int> opened{0};
    std::thread flood([&] {
        std::deque<std::pair<int, std::chrono::steady_clock::time_point>> open;
        for (int i = 0; !done.load(); ++i) {
            const auto now = std::chrono::steady_clock::now();
            const int fd = connectTo(path);
            if (fd >= 0) {
                ++opened;
                sendSome(fd, rawFrame("PrintJobId", "stalled" + QByteArray::number(i)));
                open.emplace_back(fd, now);
            }
            while (!open.empty() && now - open.front().second > std::chrono::seconds(5)) {
                ::close(open.front().first);
                open.pop_front();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        for (const auto &client : open)
            ::close(client.first);
    });
    std::thread signsOfLife([&] {
        for (int i = 0; !done.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            sendSome(header, rawFrame("PrintData", QByteArray()));
            if (i % 2 == 1)
                sendSome(slow, rawFrame("PrintData", "72 72 moveto\n"));
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        for (std::thread *thread : {&flood, &signsOfLife}) {
            if (thread->joinable())
                thread->join();
        }
        ::close(header);
        ::close(slow);
    });
    QTest::qWait(LocalServer::kProvingTime + 2000);
    ASSERT_EQ(server.freeClientSlots(), 0);
    for (int job = 0; job < 8; ++job) {
        SCOPED_TRACE(job);
        const QByteArray id = "job" + QByteArray::number(job);
        const bool asks = job % 2 == 1; // on a connection of its own, as the backend asks
        int tries = 0;
        while (!taken(id) && tries < 3) {
            if (tries++ > 0)
                QTest::qWait(2000);
            const int sender = connectTo(path);
            ASSERT_GE(sender, 0);
            sendSome(sender, asks ? rawFrame("PrintJobOutcome", id)
                                  : rawFrame("PrintJobId", id) + rawFrame("PrintData", "%!PS-Adobe-3.0\n")
                                        + rawFrame("PrintData", "\x04"));
            (void)QTest::qWaitFor([&] { return taken(id) || closedByPeer(sender, 0); }, 3000);
            ::close(sender);
        }
        EXPECT_TRUE(taken(id)) << "a sender that brought its " << (asks ? "question" : "job") << " was turned away "
                               << tries << " times";
        EXPECT_FALSE(closedByPeer(header, 0)) << "a sender whose header was still coming lost its slot";
        EXPECT_FALSE(closedByPeer(slow, 0)) << "a slow but steady sender lost its slot";
    }
    std::cout << opened.load() << " connections of the flood" << std::endl;
    done = true;
    flood.join();
    signsOfLife.join();
    EXPECT_FALSE(closedByPeer(header, 0));
    EXPECT_FALSE(closedByPeer(slow, 0));
    ::shutdown(header, SHUT_RDWR);
    ::shutdown(slow, SHUT_RDWR);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 15000);
    ASSERT_EVENTUALLY_EQ(LocalSocketWorker::runningConnections(), threadsBefore, 15000);
    // The two holders' own descriptors are still open here.
    ASSERT_EVENTUALLY(openDescriptorCount() <= descriptorsBefore + 2, 15000);
    std::vector<int> after;
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        after.push_back(connectTo(path));
        sendSome(after.back(), rawFrame("PrintJobId", "after" + QByteArray::number(i)));
    }
    const auto closeAfter = qScopeGuard([&] {
        for (int fd : after)
            ::close(fd);
    });
    ASSERT_EVENTUALLY(taken("after" + QByteArray::number(LocalServer::kMaximumClients - 1)), 10000);
    EXPECT_EQ(std::count_if(after.cbegin(), after.cend(), [](int fd) { return closedByPeer(fd, 0); }), 0);
}

// Sends a command "2" whose one argument is a text of the given number of
// bytes (UTF-16), as one frame, from a small buffer: the sender holds none
// of it.
void sendTextCommand(int fd, quint32 textBytes)
{
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out.setVersion(Socket::kDataStreamVersion);
    const quint32 argumentBytes = 4 + 1 + 4 + textBytes;
    out << quint64(4 + 2 + 4 + argumentBytes) << QStringLiteral("2") << argumentBytes << quint32(QMetaType::QString)
        << quint8(0) << textBytes;
    sendSome(fd, head);
    QByteArray chunk(64 * 1024, '\0');
    for (int i = 1; i < chunk.size(); i += 2)
        chunk[i] = 'A';
    for (quint32 sent = 0; sent < textBytes; sent += quint32(chunk.size()))
        sendSome(fd, chunk.left(int(qMin<quint32>(quint32(chunk.size()), textBytes - sent))));
}

// Every client of a command server sends command frames of the largest
// size it takes, and of tens of MiB, several times over, all at once: the
// large ones cut their connections unread, the others are delivered, and
// what the server holds meanwhile stays within a few MiB per client.
TEST(LocalServerLoad, LargeCommandFramesOfEveryClientAtOnceKeepTheServersMemoryBounded)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "resident sizes measure the sanitizer's own memory";
    const QString name = uniqueName();
    LocalServer server(name);
    int delivered = 0;
    QObject::connect(&server, &LocalServer::signal_commandReady,
                     [&](QString, QString, QVariantList data) { delivered += data.value(0).toString().size() > 0; });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    constexpr int kFrames = 3;
    const quint32 largest = quint32(Socket::frameLimit(0)) - 64;
    const quint32 huge = 48u << 20;
    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    std::vector<std::thread> clients;
    std::atomic<int> cut{0}, done{0};
    for (int c = 0; c < LocalServer::kMaximumClients; ++c) {
        clients.emplace_back([&, c] {
            const int fd = connectTo(path);
            if (fd >= 0) {
                for (int i = 0; i < kFrames; ++i)
                    sendTextCommand(fd, c % 2 ? huge : largest);
                cut += c % 2 && closedByPeer(fd, 30000);
                ::shutdown(fd, SHUT_WR);
                closedByPeer(fd, 30000);
                ::close(fd);
            }
            ++done;
        });
    }
    const bool finished = QTest::qWaitFor([&] { return done.load() == LocalServer::kMaximumClients; }, 90000);
    for (std::thread &client : clients)
        client.join();
    ASSERT_TRUE(finished);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 30000);
    EXPECT_EQ(cut.load(), LocalServer::kMaximumClients / 2);
    EXPECT_EQ(delivered, kFrames * LocalServer::kMaximumClients / 2);
    const long grown = peakMemoryKb() - before;
    std::cout << "[ figures  ] peak memory grew by " << grown / 1024 << " MiB" << std::endl;
    EXPECT_LT(grown, 8L * LocalServer::kMaximumClients * long(Socket::frameLimit(0) / 1024) + 32 * 1024);
}

// Clients that send commands of the largest size as fast as they can while
// the thread that takes them (the dashboard's GUI thread) is busy and takes
// none: what the server holds for them stays bounded (their further bytes
// wait in their own sockets), and once the thread takes commands again each
// client's arrive whole, all of them, in order.
TEST(LocalServerLoad, CommandsSentWhileTheirThreadIsBusyWaitInTheirSendersSockets)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "resident sizes measure the sanitizer's own memory";
    const QString name = uniqueName();
    LocalServer server(name);
    constexpr int kClients = 3;
    constexpr int kFrames = 200; // 200 MiB from each client
    std::vector<int> next(kClients, 0);
    bool inOrder = true;
    QObject::connect(&server, &LocalServer::signal_commandReady, [&](QString, QString, QVariantList data) {
        // The text's first code unit after its fill names the client and
        // the frame: see below.
        const QString text = data.value(0).toString();
        const int client = text.at(0).unicode() - 'a';
        const int frame = text.mid(1, 8).toInt();
        inOrder = inOrder && client >= 0 && client < kClients && frame == next[size_t(client)];
        if (client >= 0 && client < kClients)
            ++next[size_t(client)];
    });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    const quint32 textBytes = quint32(Socket::frameLimit(0)) - 64;
    std::vector<int> fds;
    for (int c = 0; c < kClients; ++c)
        fds.push_back(connectTo(path));
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients - kClients, 10000);
    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    std::atomic<int> done{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            const int fd = fds[size_t(c)];
            QByteArray head;
            QDataStream out(&head, QIODevice::WriteOnly);
            out.setVersion(Socket::kDataStreamVersion);
            const quint32 argumentBytes = 4 + 1 + 4 + textBytes;
            out << quint64(4 + 2 + 4 + argumentBytes) << QStringLiteral("2") << argumentBytes
                << quint32(QMetaType::QString) << quint8(0) << textBytes;
            QByteArray body(int(textBytes), '\0');
            for (int i = 1; i < body.size(); i += 2)
                body[i] = '0';
            body[1] = char('a' + c);
            for (int i = 0; fd >= 0 && i < kFrames; ++i) {
                const QByteArray number = QByteArray::number(i).rightJustified(8, '0');
                for (int d = 0; d < 8; ++d)
                    body[3 + 2 * d] = number[d];
                sendSome(fd, head + body);
            }
            if (fd >= 0)
                ::close(fd);
            ++done;
        });
    }
    // The thread is busy: it takes no events for a while.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long whileBusy = peakMemoryKb() - before;
    const bool finished = QTest::qWaitFor([&] { return done.load() == kClients; }, 30000);
    for (std::thread &client : clients)
        client.join();
    ASSERT_TRUE(finished);
    ASSERT_EVENTUALLY(std::all_of(next.begin(), next.end(), [](int n) { return n == kFrames; }), 60000)
        << next[0] << " " << next[1] << " " << next[2];
    EXPECT_TRUE(inOrder);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 30000);
    const long grown = peakMemoryKb() - before;
    std::cout << "[ figures  ] peak memory grew by " << whileBusy / 1024 << " MiB while the thread was busy, by "
              << grown / 1024 << " MiB in all" << std::endl;
    // The senders' own frames (one each) and a few frames' worth per client.
    EXPECT_LT(grown, kClients * 16L * long(Socket::frameLimit(0) / 1024) + 32 * 1024);
}

// A print job sent whole while the thread that takes its frames is busy for
// longer than the inactivity interval: its frames wait for that thread, and
// the connection, which was not silent, is not cut for it; every frame
// arrives once the thread takes them again.
TEST(LocalServerLoad, PrintDataThatWaitsForABusyThreadIsNotCutForSilence)
{
    constexpr int kInterval = 400;
    Socket::setInactivityInterval(kInterval);
    const auto restore = qScopeGuard([] { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    int blocks = 0;
    QObject::connect(&server, &LocalServer::signal_rawCommandReady, [&] { ++blocks; });
    QSignalSpy ended(&server, &LocalServer::signal_socketDisconnected);
    server.startServer();
    const int fd = connectTo(QFile::encodeName(LocalSocketPath::fullPath(name)));
    ASSERT_GE(fd, 0);
    const auto closeClient = qScopeGuard([fd] { ::close(fd); });
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients - 1, 10000);
    constexpr int kFrames = 200; // 64 KiB each, as the backend sends them
    std::thread sender([fd] {
        sendSome(fd, rawFrame("PrintJobId", "1"));
        for (int i = 0; i < kFrames; ++i)
            sendSome(fd, rawFrame("PrintData", QByteArray(64 * 1024, char('a' + i % 26))));
        sendSome(fd, rawFrame("PrintData", "\x04"));
    });
    // The thread is busy: it takes no events for several intervals.
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * kInterval));
    const bool all = QTest::qWaitFor([&] { return blocks == kFrames + 2; }, 30000);
    sender.join();
    EXPECT_TRUE(all) << blocks << " of " << kFrames + 2 << " frames";
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(closedByPeer(fd, 0));
}

// Print data of several senders while the thread it is handed on to (the
// dashboard's intake, on a thread of its own, storing a large job or
// waiting for its database) is busy and takes none: what the server has
// handed on and that thread has not taken stays within a few MiB per sender
// (their further bytes wait in the connection's bounded buffer and in their
// own sockets), and once the thread takes frames again every frame of each
// sender arrives, in order. (The server handed on every frame at once: they
// gathered in that thread's queue without bound.)
TEST(LocalServerLoad, PrintDataForABusyReceiverOfAnotherThreadWaitsInItsSendersSockets)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "resident sizes measure the sanitizer's own memory";
    const QString name = uniqueName();
    LocalServer server(name);
    server.setByteOrder(QDataStream::LittleEndian);
    server.setCommandType(1);
    QThread thread;
    QObject receiver;
    receiver.moveToThread(&thread);
    constexpr int kClients = 3;
    constexpr int kFrames = 1600; // 100 MiB from each, in frames of 64 KiB as the backend sends them
    std::vector<int> next(kClients, 0); // on the receiver's thread
    std::atomic<int> received{0};
    std::atomic<bool> inOrder{true};
    int handedOn = 0; // on this thread, the server's
    QObject::connect(&server, &LocalServer::signal_rawCommandReady, [&] { ++handedOn; });
    QObject::connect(&server, &LocalServer::signal_rawCommandReady, &receiver, [&](QString, QString, QByteArray data) {
        const int client = data.isEmpty() ? -1 : data.at(0) - 'a';
        const int frame = data.mid(1, 8).toInt();
        if (client < 0 || client >= kClients || frame != next[size_t(client)])
            inOrder = false;
        else
            ++next[size_t(client)];
        ++received;
    });
    server.setFramesTakenIn(&receiver);
    thread.start();
    std::atomic<bool> busy{true};
    const auto end = qScopeGuard([&] {
        busy = false;
        thread.quit();
        thread.wait();
    });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> fds;
    for (int c = 0; c < kClients; ++c)
        fds.push_back(connectTo(path));
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients - kClients, 10000);
    // The receiver's thread is busy: it takes no frames for a while.
    QMetaObject::invokeMethod(&receiver, [&] {
        while (busy.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    std::atomic<int> done{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            const int fd = fds[size_t(c)];
            QByteArray data(64 * 1024, char('a' + c));
            for (int i = 0; fd >= 0 && i < kFrames; ++i) {
                const QByteArray number = QByteArray::number(i).rightJustified(8, '0');
                std::memcpy(data.data() + 1, number.constData(), 8);
                sendSome(fd, rawFrame("PrintData", data));
            }
            ++done;
        });
    }
    // Busy until the senders have sent everything, or for a few seconds
    // (senders that wait for the thread cannot).
    (void)QTest::qWaitFor([&] { return done.load() == kClients; }, 3000);
    const long whileBusy = peakMemoryKb() - before;
    const int waiting = handedOn - received.load();
    busy = false;
    const bool all = QTest::qWaitFor([&] { return received.load() == kClients * kFrames; }, 60000);
    for (std::thread &client : clients)
        client.join();
    for (int fd : fds)
        ::close(fd);
    EXPECT_TRUE(all) << received.load() << " of " << kClients * kFrames << " frames";
    EXPECT_TRUE(inOrder.load());
    std::cout << "[ figures  ] " << waiting << " frames waited for the busy receiver; peak memory grew by "
              << whileBusy / 1024 << " MiB meanwhile" << std::endl;
    // The frames read up to the bound of what may wait, per sender (a
    // connection's read buffer, with room for the longest frame, holds the
    // next ones).
    const int bound = int(Socket::kMaximumUntakenBytes / Socket::untakenCost(64 * 1024 + 10)) + 2;
    EXPECT_LE(waiting, kClients * bound);
}

// A frame that comes slowly but steadily, each piece within the interval of
// the last, is taken whole, though it takes many intervals.
TEST(LocalServerLoad, AFrameThatComesSlowlyButSteadilyIsTaken)
{
    Socket::setInactivityInterval(3000);
    const auto restore = qScopeGuard([] { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); });
    const QString name = uniqueName();
    LocalServer server(name);
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    QSignalSpy ended(&server, &LocalServer::signal_socketDisconnected);
    server.startServer();
    const int fd = connectTo(QFile::encodeName(LocalSocketPath::fullPath(name)));
    ASSERT_GE(fd, 0);
    const auto closeClient = qScopeGuard([fd] { ::close(fd); });
    const QByteArray frame = Socket::buildFrame("10", Socket::serializeArguments({QVariant(1), QVariant(QString(20, 'p'))}));
    std::atomic<bool> sent{false};
    std::thread slowly([&] {
        for (int i = 0; i < frame.size(); i += frame.size() / 30 + 1) {
            sendSome(fd, frame.mid(i, frame.size() / 30 + 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(250)); // the pace of the peer, not a wait
        }
        sent = true;
    });
    const bool done = QTest::qWaitFor([&] { return sent.load(); }, 60000);
    slowly.join();
    ASSERT_TRUE(done);
    ASSERT_EVENTUALLY_EQ(commands.count(), 1, 10000);
    EXPECT_EQ(commands.first().at(2).toList().value(1).toString(), QString(20, 'p'));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(closedByPeer(fd, 0));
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

// Sending to a peer that takes nothing for a while, from either end: the
// server to a client, and a client (the job manager's end) to a server. The
// peer is a plain socket with a small receive buffer that reads only when
// the test says so.
enum class Sender { Server, Client };

class Link
{
public:
    Link(Sender sender, const QString &name) : m_sender(sender), m_path(QFile::encodeName(LocalSocketPath::fullPath(name)))
    {
        if (sender == Sender::Server) {
            m_server = std::make_unique<LocalServer>(name);
            QObject::connect(m_server.get(), &LocalServer::signal_socketDisconnected, [this] { ++m_ended; });
            m_server->startServer();
            const int bytes = 16 * 1024;
            m_peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ::setsockopt(m_peer, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
            if (::connect(m_peer, address(), sizeof m_address) != 0)
                return;
            m_ready = QTest::qWaitFor([&] { return m_server->freeClientSlots() == LocalServer::kMaximumClients - 1; },
                                      10000);
            return;
        }
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(m_listener, address(), sizeof m_address) != 0 || ::listen(m_listener, 4) != 0)
            return;
        m_client = std::make_unique<LocalSocketWorker>();
        QObject::connect(m_client.get(), &LocalSocketWorker::signal_showErrorAndQuit, [this] { ++m_ended; });
        QSignalSpy connected(m_client.get(), &LocalSocketWorker::signal_connected);
        m_client->connectToServer(name, 0, 0);
        if (!connected.wait(10000))
            return;
        m_peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int bytes = 16 * 1024;
        ::setsockopt(m_peer, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        m_ready = m_peer >= 0;
    }
    ~Link()
    {
        m_client.reset();
        m_server.reset();
        for (int fd : {m_peer, m_listener})
            if (fd >= 0)
                ::close(fd);
        if (m_sender == Sender::Client)
            ::unlink(m_path.constData());
    }
    bool ready() const { return m_ready; }
    // The sender's own answer: a client's write says whether it was taken;
    // the server's reaches its clients without one.
    bool send(const QString &command, const QByteArray &data)
    {
        if (m_server) {
            m_server->write(command, data);
            return true;
        }
        return m_client->write(command, data);
    }
    // Connections the server saw end, or link errors the client gave.
    int ended() const { return m_ended; }
    int peer() const { return m_peer; }

private:
    const sockaddr *address()
    {
        m_address.sun_family = AF_UNIX;
        std::memcpy(m_address.sun_path, m_path.constData(), size_t(m_path.size()));
        return reinterpret_cast<const sockaddr *>(&m_address);
    }

    Sender m_sender;
    QByteArray m_path;
    sockaddr_un m_address{};
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<LocalSocketWorker> m_client;
    int m_listener = -1;
    int m_peer = -1;
    bool m_ready = false;
    int m_ended = 0;
};

class StalledPeer : public ::testing::TestWithParam<Sender>
{
protected:
    static constexpr quint64 kCap = 4 * 1024 * 1024;
    void SetUp() override
    {
        m_saved = Socket::maximumPendingBytes();
        Socket::setMaximumPendingBytes(kCap);
    }
    void TearDown() override { Socket::setMaximumPendingBytes(m_saved); }
    // A distinct argument block per frame, as real commands are.
    static QByteArray block(int i, int bytes) { return QByteArray(bytes, char('a' + i % 26)); }

private:
    quint64 m_saved = 0;
};

// A peer that falls behind for longer than a frame's wait (its buffers full,
// the sender's frames waiting) and then reads again: every frame arrives in
// order, the link stands and takes the next frame.
TEST_P(StalledPeer, ThatResumesGetsEveryFrameAndTheLinkStands)
{
    Link link(GetParam(), uniqueName());
    ASSERT_TRUE(link.ready());
    constexpr int kFrames = 200; // 800 KiB, more than the socket buffers hold
    QStringList sent;
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_TRUE(link.send(QString::number(i), block(i, 4096)));
        sent.append(QString::number(i));
        QTest::qWait(2);
    }
    QTest::qWait(2500); // the peer still takes nothing
    EXPECT_EQ(readFrameCommands(link.peer(), kFrames), sent);
    ASSERT_TRUE(link.send("next", block(0, 16)));
    EXPECT_EQ(readFrameCommands(link.peer(), 1), QStringList{"next"});
    EXPECT_EQ(link.ended(), 0);
}

// A peer that takes nothing while far more than the cap is sent: the
// connection is cut once the cap is passed (the client's end gives the link
// error, once, and refuses later writes), and the sender's memory stays near
// the cap instead of holding all that was sent.
TEST_P(StalledPeer, ThatNeverReadsIsCutAtTheCapWithMemoryBounded)
{
    Link link(GetParam(), uniqueName());
    ASSERT_TRUE(link.ready());
    ASSERT_TRUE(resetPeakMemory());
    const long before = peakMemoryKb();
    for (int i = 0; i < 256 && link.ended() == 0; ++i) { // up to 64 MiB
        link.send("19", block(i, 256 * 1024));
        QTest::qWait(5);
    }
    ASSERT_EVENTUALLY_EQ(link.ended(), 1, 30000);
    if (!builtWithAddressSanitizer())
        EXPECT_LT(peakMemoryKb() - before, long(4 * kCap / 1024));
    if (GetParam() == Sender::Client) {
        EXPECT_FALSE(link.send("19", block(0, 16)));
    }
    QTest::qWait(200);
    EXPECT_EQ(link.ended(), 1);
}

// A client that leaves while a long reply is still on its way to it (it has
// read part of it): its connection ends with its slot given back, and a fresh
// client takes the server's next frame.
TEST(LocalServerLoad, ClientThatLeavesInTheMiddleOfALongReplyGivesItsSlotBack)
{
    const QString name = uniqueName();
    Link link(Sender::Server, name);
    ASSERT_TRUE(link.ready());
    for (int i = 0; i < 200; ++i) // 800 KiB, more than the socket buffers hold
        ASSERT_TRUE(link.send(QString::number(i), QByteArray(4096, 'r')));
    EXPECT_EQ(readFrameCommands(link.peer(), 3).mid(0, 3), (QStringList{"0", "1", "2"}));
    ::shutdown(link.peer(), SHUT_RDWR);
    ASSERT_EVENTUALLY_EQ(link.ended(), 1, 30000);

    LocalSocketWorker fresh;
    QSignalSpy connected(&fresh, &LocalSocketWorker::signal_connected);
    QSignalSpy commands(&fresh, &LocalSocketWorker::signal_commandReady);
    fresh.connectToServer(name, 0, 0);
    ASSERT_TRUE(connected.wait(10000));
    // The server writes to its clients as soon as it has taken the new one.
    ASSERT_EVENTUALLY(link.send("next", Socket::serializeArguments({QVariant(7)})) && !commands.isEmpty(), 10000);
    EXPECT_EQ(commands.first().at(1).toString(), "next");
    EXPECT_EQ(link.ended(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, StalledPeer, ::testing::Values(Sender::Server, Sender::Client),
                         [](const ::testing::TestParamInfo<Sender> &info) {
                             return std::string(info.param == Sender::Server ? "ServerToClient" : "ClientToServer");
                         });

} // namespace

namespace {

// The dashboard's end of the job manager's link: every client that comes is
// told the print queue's count, as the dashboard does.
struct ServerTellingEachNewcomer {
    explicit ServerTellingEachNewcomer(const QString &name) : server(name)
    {
        QObject::connect(&server, &LocalServer::signal_clientConnected, &server,
                         [this] { server.write("15", QVariant(0)); });
        server.startServer();
    }
    LocalServer server;
};

} // namespace

// Clients that take every slot of a command server and then neither send a
// command nor read what they are told (with the inactivity interval as it is
// in the programs): the job manager, started a few seconds after them or
// at once, links once and is served on it, and what it sent first arrives
// once. Made with the interval's wait, it was turned away and ended at once
// with the link error; started while the holders were within their proving
// time, it still was, though a slot came free a moment later.
enum class LinkMade { AtOnce, AfterTheProvingTime };

class SilentHolders : public ::testing::TestWithParam<LinkMade>
{
};

TEST_P(SilentHolders, LetALinkMadeSoonAfterIn)
{
    ASSERT_EQ(Socket::inactivityInterval(), Socket::kDefaultInactivityInterval);
    const QString name = uniqueName();
    ServerTellingEachNewcomer dashboard(name);
    ASSERT_TRUE(dashboard.server.isListening());
    QSignalSpy commands(&dashboard.server, &LocalServer::signal_commandReady);
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> held;
    const auto closeHeld = qScopeGuard([&] {
        for (int fd : held)
            ::close(fd);
    });
    for (int i = 0; i < 50; ++i) {
        held.push_back(connectTo(path));
        ASSERT_GE(held.back(), 0);
    }
    ASSERT_EVENTUALLY_EQ(dashboard.server.freeClientSlots(), 0, 10000);
    // The forty beyond the slots are turned away at once.
    ASSERT_EVENTUALLY_EQ(int(std::count_if(held.begin(), held.end(), [](int fd) { return closedByPeer(fd, 0); })),
                         40, 10000);

    // The job manager starts and links once.
    if (GetParam() == LinkMade::AfterTheProvingTime)
        QTest::qWait(LocalServer::kProvingTime + 500);
    LocalSocketWorker jobManager;
    QSignalSpy quit(&jobManager, &LocalSocketWorker::signal_showErrorAndQuit);
    QSignalSpy lost(&jobManager, &LocalSocketWorker::signal_disconnected);
    QSignalSpy told(&jobManager, &LocalSocketWorker::signal_commandReady);
    jobManager.connectToServer(name, 0, 0);
    ASSERT_TRUE(jobManager.write("2", QVariant(7)));
    ASSERT_EVENTUALLY(commands.count() == 1 || lost.count() > 0, 20000);
    ASSERT_EQ(lost.count(), 0) << "the job manager's link was turned away";
    EXPECT_EQ(commands.last().at(2).toList(), QVariantList{7});
    ASSERT_EVENTUALLY(told.count() > 0, 10000);
    // One holder gave its slot up; the link stands and is served on.
    EXPECT_EQ(int(std::count_if(held.begin(), held.end(), [](int fd) { return closedByPeer(fd, 0); })), 41);
    ASSERT_TRUE(jobManager.write("2", QVariant(8)));
    ASSERT_EVENTUALLY_EQ(commands.count(), 2, 10000);
    EXPECT_EQ(commands.last().at(2).toList(), QVariantList{8});
    EXPECT_EQ(lost.count(), 0);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_EQ(jobManager.lastError(), -2);
}

INSTANTIATE_TEST_SUITE_P(Links, SilentHolders, ::testing::Values(LinkMade::AtOnce, LinkMade::AfterTheProvingTime),
                         [](const ::testing::TestParamInfo<LinkMade> &info) {
                             return std::string(info.param == LinkMade::AtOnce ? "AtOnce" : "AfterTheProvingTime");
                         });

// The job manager links after nine holders that neither speak nor listen,
// while clients keep coming and going, each told the print queue's count as
// the link is: the link is seen to take what it is told, and keeps its slot
// for as long as they come. (Looked at only once the writes paused, it
// counted as one more holder, the newest, and went first.)
TEST(LocalServerLoad, ALinkMadeAfterSilentHoldersWhileClientsKeepComingKeepsItsSlot)
{
    const QString name = uniqueName();
    ServerTellingEachNewcomer dashboard(name);
    ASSERT_TRUE(dashboard.server.isListening());
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(name));
    std::vector<int> held;
    const auto closeHeld = qScopeGuard([&] {
        for (int fd : held)
            ::close(fd);
    });
    for (int i = 0; i < LocalServer::kMaximumClients - 1; ++i) {
        held.push_back(connectTo(path));
        ASSERT_GE(held.back(), 0);
    }
    ASSERT_EVENTUALLY_EQ(dashboard.server.freeClientSlots(), 1, 10000);

    // Clients that come and go at once, from before the link until well
    // beyond the proving time after it.
    std::atomic<bool> done{false};
    std::atomic<int> clients{0};
    std::thread storm([&] {
        while (!done.load()) {
            const int fd = connectTo(path);
            if (fd >= 0)
                ::close(fd);
            ++clients;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        storm.join();
    });
    ASSERT_EVENTUALLY(clients.load() > 20, 10000);
    LocalSocketWorker jobManager;
    QSignalSpy lost(&jobManager, &LocalSocketWorker::signal_disconnected);
    QSignalSpy told(&jobManager, &LocalSocketWorker::signal_commandReady);
    jobManager.connectToServer(name, 0, 0);
    ASSERT_EVENTUALLY(told.count() > 0 || lost.count() > 0, 10000);
    QElapsedTimer linked;
    linked.start();
    (void)QTest::qWaitFor([&] { return lost.count() > 0; }, 3 * LocalServer::kProvingTime);
    EXPECT_EQ(lost.count(), 0) << "the link was given up " << linked.elapsed() << " ms after it was made, "
                               << clients.load() << " clients";
    done = true;
    QSignalSpy commands(&dashboard.server, &LocalServer::signal_commandReady);
    ASSERT_TRUE(jobManager.write("2", QVariant(7)));
    ASSERT_EVENTUALLY(commands.count() == 1 || lost.count() > 0, 10000);
    EXPECT_EQ(lost.count(), 0);
    EXPECT_EQ(jobManager.lastError(), -2);
}
