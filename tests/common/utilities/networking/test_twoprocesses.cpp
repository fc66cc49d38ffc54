// Two real processes exchange typed commands over a per-user local server.
#include "tests/support/eventually.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketworker.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <memory>
#include <vector>

namespace {

TEST(LocalSocketProcesses, CommandsTravelBothWaysBetweenTwoProcesses)
{
    const QString name = "TalvexDriverTest" + QUuid::createUuid().toString(QUuid::Id128);
    LocalServer server(name);
    SocketCommandHandler handler;
    QObject::connect(&server, &LocalServer::signal_commandReady, &handler, &SocketCommandHandler::handleCommand);
    QSignalSpy newJob(&handler, &SocketCommandHandler::signal_newJobAdded);
    QSignalSpy print(&handler, QOverload<int, int, QTransform, QString>::of(&SocketCommandHandler::signal_requestPrint));
    QSignalSpy open(&handler, &SocketCommandHandler::signal_requestOpenJobManager);
    QSignalSpy finished(&handler, &SocketCommandHandler::signal_printFinished);
    server.startServer();
    ASSERT_TRUE(server.isListening());

    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(FRAME_SOCKET_PEER, {name});
    ASSERT_TRUE(peer.waitForStarted(5000));

    ASSERT_EVENTUALLY_EQ(open.count(), 1, 5000);
    ASSERT_EQ(newJob.count(), 1);
    EXPECT_EQ(newJob.first().first().toInt(), 5);
    ASSERT_EQ(print.count(), 1);
    EXPECT_EQ(print.first().at(0).toInt(), 12);
    EXPECT_EQ(print.first().at(1).toInt(), 3);
    EXPECT_EQ(print.first().at(2).value<QTransform>(), QTransform::fromScale(2, 3));
    EXPECT_EQ(print.first().at(3).toString(), "Jobs");
    EXPECT_EQ(open.first().first().toStringList(), QStringList{"start"});

    server.write("28");
    ASSERT_EVENTUALLY_EQ(finished.count(), 1, 5000);
    EXPECT_EQ(finished.first().first().toInt(), 99);
    ASSERT_TRUE(peer.waitForFinished(5000));
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0);
}

int descriptorsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Rounds of peer programs, more than the server has slots, killed while
// they send their commands and the server answers each with a long reply:
// the server keeps no descriptor, thread or slot of theirs, and the next
// link is answered.
TEST(LocalSocketProcesses, PeersKilledMidExchangeLeaveNothingBehindAndTheNextLinkIsAnswered)
{
    const QString name = "TalvexDriverTest" + QUuid::createUuid().toString(QUuid::Id128);
    LocalServer server(name);
    int commands = 0;
    QObject::connect(&server, &LocalServer::signal_commandReady, &server, [&](QString, QString command, QVariantList) {
        ++commands;
        server.write(QStringLiteral("3"), QVariantList{command.toInt(), QString(200000, QLatin1Char('a'))});
    });
    server.startServer();
    ASSERT_TRUE(server.isListening());
    const int descriptors = descriptorsOfThisProcess();
    const int threads = threadsOfThisProcess();

    for (int round = 0; round < 4; ++round) {
        std::vector<std::unique_ptr<QProcess>> peers;
        for (int i = 0; i < LocalServer::kMaximumClients + 2; ++i) {
            peers.push_back(std::make_unique<QProcess>());
            peers.back()->start(FRAME_SOCKET_PEER, {name});
            ASSERT_TRUE(peers.back()->waitForStarted(5000));
        }
        // Killed at different points of the exchange from round to round.
        QTest::qWait(200 + round * 150);
        // (Those turned away, the slots all taken, have ended already.)
        for (auto &peer : peers) {
            if (peer->state() == QProcess::Running && peer->processId() > 0)
                ::kill(pid_t(peer->processId()), SIGKILL);
        }
        for (auto &peer : peers)
            EXPECT_TRUE(peer->state() == QProcess::NotRunning || peer->waitForFinished(10000));
    }
    EXPECT_GT(commands, 0);
    ASSERT_EVENTUALLY(server.freeClientSlots() == LocalServer::kMaximumClients
                          && LocalSocketWorker::runningConnections() == 0,
                      30000);
    // A connection's thread leaves the list as it finishes and ends a moment
    // later: on a loaded machine that moment can be long.
    // (Fewer is no leak: a thread the program had before may end meanwhile.)
    ASSERT_EVENTUALLY(threadsOfThisProcess() <= threads, 30000)
        << threadsOfThisProcess() << " threads, " << threads << " before the peers";
    // (Fewer is no leak either: a descriptor of a thread that ended meanwhile.)
    EXPECT_LE(descriptorsOfThisProcess(), descriptors) << descriptors << " before the peers";

    LocalSocketWorker link;
    QSignalSpy answers(&link, &LocalSocketWorker::signal_commandReady);
    link.connectToServer(name, 0, 0);
    ASSERT_TRUE(link.write(QStringLiteral("2"), QVariant(7)));
    ASSERT_EVENTUALLY(answers.count() > 0, 10000);
    EXPECT_EQ(answers.first().at(1).toString(), QStringLiteral("3"));
    EXPECT_EQ(link.lastError(), -2);
}

}
