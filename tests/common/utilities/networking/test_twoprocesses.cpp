// Two real processes exchange typed commands over a per-user local server.
#include "tests/support/eventually.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localserver.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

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

}
