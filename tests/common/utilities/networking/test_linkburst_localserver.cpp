// The local server's hold on its socket file against what other programs put
// there: a file that is no socket takes no name from it, and a server that
// closes leaves the file of another program that serves at its name.
#include "tests/support/eventually.h"
#include "tests/support/nametaker.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString uniqueName()
{
    return "TalvexLinkBurst" + QUuid::createUuid().toString(QUuid::Id128);
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A new client's command reaches the server.
bool servesANewClient(LocalServer &server, const QString &path)
{
    QLocalSocket client;
    client.connectToServer(path);
    if (!QTest::qWaitFor([&] { return client.state() == QLocalSocket::ConnectedState; }, 10000))
        return false;
    QSignalSpy commands(&server, &LocalServer::signal_commandReady);
    client.write(Socket::buildFrame("5", QByteArray()));
    return QTest::qWaitFor([&] { return commands.count() == 1; }, 10000);
}

// What is put at the socket file's place, and when.
enum class Thing { File, Fifo, LinkToAFile };
struct Squatter {
    const char *name;
    Thing thing;
    bool beforeTheStart;
};

class NoSocketAtTheName : public ::testing::TestWithParam<Squatter>
{
};

void put(Thing thing, const QString &path, const QString &target)
{
    const QByteArray native = QFile::encodeName(path);
    switch (thing) {
    case Thing::File: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left here\n");
        break;
    }
    case Thing::Fifo:
        ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        break;
    case Thing::LinkToAFile: {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the link's target\n");
        file.close();
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), native.constData()), 0);
        break;
    }
    }
}

// A file that is no socket serves nobody: the server takes its name back
// and serves there (a file that a link points to stays as it is). It was
// only logged, and the server was out of reach for as long as it ran: the
// job manager could not link, no print came in.
TEST_P(NoSocketAtTheName, IsReplacedByTheServer)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    const QString target = path + QStringLiteral(".target");
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(path);
        QFile::remove(target);
    });
    LocalServer server(name);
    if (GetParam().beforeTheStart) {
        put(GetParam().thing, path, target);
        if (::testing::Test::HasFatalFailure())
            return;
        server.startServer();
    } else {
        server.startServer();
        ASSERT_TRUE(server.isListening());
        ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);
        put(GetParam().thing, path, target);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ASSERT_EVENTUALLY(S_ISSOCK(statOf(path).st_mode), LocalServer::kWatchInterval * 10);
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(LocalSocketPath::isServed(path));
    EXPECT_TRUE(servesANewClient(server, path));
    if (GetParam().thing == Thing::LinkToAFile) {
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the link's target\n"));
    }
    server.stop();
}

INSTANTIATE_TEST_SUITE_P(Squatters, NoSocketAtTheName,
                         ::testing::Values(Squatter{"FileBeforeTheStart", Thing::File, true},
                                           Squatter{"FileWhileListening", Thing::File, false},
                                           Squatter{"FifoWhileListening", Thing::Fifo, false},
                                           Squatter{"LinkBeforeTheStart", Thing::LinkToAFile, true}),
                         [](const ::testing::TestParamInfo<Squatter> &info) { return std::string(info.param.name); });

// A folder at the name is not removed, nor anything in it; the server waits.
TEST(LinkBurstLocalServer, AFolderAtTheNameIsLeftAsItIs)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
    const auto cleanUp = qScopeGuard([&] { ::rmdir(QFile::encodeName(path).constData()); });
    LocalServer server(name);
    server.startServer();
    EXPECT_FALSE(server.isListening());
    EXPECT_TRUE(S_ISDIR(statOf(path).st_mode));
    server.stop();
}

// How the server ends while another program serves at its name.
enum class Ending { Stop, Destruction };
struct EndingCase {
    const char *name;
    Ending ending;
};

class EndingWhileAnotherServesThere : public ::testing::TestWithParam<EndingCase>
{
};

// The server leaves the other program's file, and the other program stays
// reachable. The socket layer removed whatever file was at the name as the
// server closed: the other program (a dashboard that had taken the name
// over) could not be reached again.
TEST_P(EndingWhileAnotherServesThere, LeavesTheOtherProgramsFile)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    auto server = std::make_unique<LocalServer>(name);
    server->startServer();
    ASSERT_TRUE(server->isListening());
    const ino_t ours = statOf(path).st_ino;
    NameTaker other(path);
    ASSERT_EVENTUALLY(S_ISSOCK(statOf(path).st_mode) && statOf(path).st_ino != ours
                          && LocalSocketPath::isServed(path),
                      10000);
    const ino_t theirs = statOf(path).st_ino;
    // The server sees it and keeps away from it for a while.
    QTest::qWait(LocalServer::kWatchInterval * 2);
    ASSERT_EQ(statOf(path).st_ino, theirs);
    switch (GetParam().ending) {
    case Ending::Stop:
        server->stop();
        break;
    case Ending::Destruction:
        server.reset();
        break;
    }
    EXPECT_EQ(statOf(path).st_ino, theirs) << "the other program's socket file was removed";
    EXPECT_TRUE(LocalSocketPath::isServed(path));
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingWhileAnotherServesThere,
                         ::testing::Values(EndingCase{"Stop", Ending::Stop},
                                           EndingCase{"Destruction", Ending::Destruction}),
                         [](const ::testing::TestParamInfo<EndingCase> &info) { return std::string(info.param.name); });

// A server that ends at its own name removes its file: the next one to start
// finds the name free.
TEST(LinkBurstLocalServer, EndingAtItsOwnNameFreesIt)
{
    const QString name = uniqueName();
    const QString path = LocalSocketPath::fullPath(name);
    {
        LocalServer server(name);
        server.startServer();
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(S_ISSOCK(statOf(path).st_mode));
    }
    EXPECT_FALSE(LocalSocketPath::exists(path));
    LocalServer next(name);
    next.startServer();
    EXPECT_TRUE(next.isListening());
    EXPECT_TRUE(servesANewClient(next, path));
}

} // namespace
