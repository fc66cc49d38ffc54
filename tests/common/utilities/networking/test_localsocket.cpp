// Frames over a real local socket: byte layout, split and merged frames,
// raw frames with their inactivity cut, and frames that break the rules.
#include "tests/support/eventually.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocket.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"
#include "buffersocket.h"

#include <QColor>
#include <QFile>
#include <QTransform>

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QString uniqueName()
{
    return "TalvexTest" + QUuid::createUuid().toString(QUuid::Id128);
}

QByteArray quint64Bytes(quint64 value, bool littleEndian)
{
    QByteArray bytes(8, '\0');
    if (littleEndian)
        qToLittleEndian(value, bytes.data());
    else
        qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray rawFrame(const QByteArray &body)
{
    return quint64Bytes(quint64(body.size()), true) + body;
}

// A server of the given type and a plain client socket that writes bytes.
struct Connection
{
    explicit Connection(int commandType, int byteOrder = 0)
        : name(uniqueName()), server(name)
    {
        server.setCommandType(commandType);
        server.setByteOrder(byteOrder);
        server.startServer();
        client.connectToServer(LocalSocketPath::fullPath(name));
        client.waitForConnected(10000);
    }
    void send(const QByteArray &bytes)
    {
        client.write(bytes);
        client.flush();
        client.waitForBytesWritten(1000);
    }
    QString name;
    LocalServer server;
    QLocalSocket client;
};

TEST(SocketFrame, CommandTwoWithIntFiveIsTwentySevenBytes)
{
    const QByteArray frame = Socket::buildFrame("2", Socket::serializeArguments({QVariant(5)}));
    const QByteArray expected = QByteArray::fromHex("0000000000000013"
                                                    "00000002"
                                                    "0032"
                                                    "00000009"
                                                    "00000002"
                                                    "00"
                                                    "00000005");
    EXPECT_EQ(frame.size(), 27);
    EXPECT_EQ(frame.toHex(), expected.toHex());
}

TEST(SocketFrame, PiecesOfAFrameAreDeliveredOnceWhenTheLastByteIsIn)
{
    // The reader is driven by hand: each call sees exactly what has arrived.
    BufferSocket socket;
    QSignalSpy commands(&socket, &Socket::signal_commandReady);
    const QByteArray frame = Socket::buildFrame("2", Socket::serializeArguments({QVariant(5)}));

    socket.append(frame.left(5)); // fewer than 8 bytes: nothing is read
    socket.readyRead();
    EXPECT_EQ(socket.device()->bytesAvailable(), 5);
    socket.append(frame.mid(5, 6)); // the prefix is taken and remembered
    socket.readyRead();
    EXPECT_EQ(socket.device()->bytesAvailable(), 3);
    EXPECT_EQ(commands.count(), 0);
    socket.append(frame.mid(11));
    socket.readyRead();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(1).toString(), "2");
    EXPECT_EQ(commands.at(0).at(2).toList(), QVariantList{5});
}

TEST(SocketFrame, MergedFramesArriveWholeAndInOrder)
{
    Connection c(0);
    ASSERT_EQ(c.client.state(), QLocalSocket::ConnectedState);
    QSignalSpy commands(&c.server, &LocalServer::signal_commandReady);

    const QByteArray first = Socket::buildFrame("2", Socket::serializeArguments({QVariant(5)}));
    const QByteArray second = Socket::buildFrame("14", Socket::serializeArguments({QVariant(7), QVariant("bad")}));
    const QByteArray third = Socket::buildFrame("28", QByteArray());
    const QByteArray nullData = Socket::buildFrame("5", QByteArray()); // null array: size 0xFFFFFFFF

    // Three frames in one write, the last one cut short ...
    c.send(first + second + third + nullData.left(10));
    ASSERT_EVENTUALLY_EQ(commands.count(), 3, 5000);
    c.send(nullData.mid(10));
    ASSERT_EVENTUALLY_EQ(commands.count(), 4, 5000);

    EXPECT_EQ(commands.at(0).at(1).toString(), "2");
    EXPECT_EQ(commands.at(0).at(2).toList(), QVariantList{5});
    EXPECT_EQ(commands.at(1).at(1).toString(), "14");
    EXPECT_EQ(commands.at(1).at(2).toList(), (QVariantList{7, "bad"}));
    EXPECT_EQ(commands.at(2).at(1).toString(), "28");
    EXPECT_TRUE(commands.at(2).at(2).toList().isEmpty());
    EXPECT_EQ(commands.at(3).at(1).toString(), "5");
    EXPECT_TRUE(commands.at(3).at(2).toList().isEmpty());
    EXPECT_TRUE(nullData.mid(14, 4) == QByteArray::fromHex("ffffffff"));
}

TEST(SocketFrame, RawFramesKeepEveryByteOfTheirOwn)
{
    Connection c(1, 1);
    QSignalSpy raw(&c.server, &LocalServer::signal_rawCommandReady);
    // Print data may end with zeros (binary image data): they are data.
    c.send(rawFrame(QByteArray("PRINT\0%!PS data\0\0", 18)) + rawFrame("abc"));
    ASSERT_EVENTUALLY_EQ(raw.count(), 2, 10000);
    EXPECT_EQ(raw.at(0).at(1).toString(), "PRINT");
    EXPECT_EQ(raw.at(0).at(2).toByteArray(), QByteArray("%!PS data\0\0\0", 12));
    // A command without its 0x00 ends one byte short and takes no data,
    // and nothing of the next frame.
    EXPECT_EQ(raw.at(1).at(1).toString(), "ab");
    EXPECT_TRUE(raw.at(1).at(2).toByteArray().isEmpty());

    c.send(rawFrame(QByteArray("JOB\0tail", 8)));
    ASSERT_EVENTUALLY_EQ(raw.count(), 3, 10000);
    EXPECT_EQ(raw.at(2).at(2).toByteArray(), QByteArray("tail"));
}

class RawInactivity : public ::testing::Test
{
protected:
    void SetUp() override { Socket::setInactivityInterval(300); }
    void TearDown() override { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); }
};

// The connection whose end frame ended the job was set up before the one that
// is cut; had its timer run, it would have been cut first. A 0x04 among the
// data is data: it does not keep a silent connection.
TEST_F(RawInactivity, OnlyASilentConnectionBeforeItsEndFrameIsCut)
{
    Connection endOfJob(1, 1);
    QSignalSpy raw(&endOfJob.server, &LocalServer::signal_rawCommandReady);
    endOfJob.send(rawFrame(QByteArray("JOB\0last", 8)) + rawFrame(QByteArray("JOB\0\x04", 5)));
    ASSERT_EVENTUALLY_EQ(raw.count(), 2, 5000);

    Connection silent(1, 1);
    QSignalSpy disconnected(&silent.client, &QLocalSocket::disconnected);
    silent.send(rawFrame(QByteArray("JOB\0part\x04one", 12)));
    ASSERT_EVENTUALLY_EQ(disconnected.count(), 1, 10000);
    // The cut connection gives its client slot back.
    ASSERT_EVENTUALLY_EQ(silent.server.freeClientSlots(), LocalServer::kMaximumClients, 5000);

    EXPECT_EQ(endOfJob.client.state(), QLocalSocket::ConnectedState);
    EXPECT_EQ(endOfJob.server.freeClientSlots(), LocalServer::kMaximumClients - 1);
}

// What a raw client sent before it fell silent and held its connection.
struct SilentStart
{
    const char *name;
    QByteArray sent;
};

void PrintTo(const SilentStart &start, std::ostream *os)
{
    *os << start.name;
}

class RawSilentHolders : public RawInactivity, public ::testing::WithParamInterface<SilentStart>
{
};

// Every client slot taken by a client that holds its connection without
// finishing a frame: each is cut, and the server then serves a fresh client.
TEST_P(RawSilentHolders, AreCutAndTheServerServesAFreshClient)
{
    const QString name = uniqueName();
    LocalServer server(name);
    server.setCommandType(1);
    server.setByteOrder(1);
    server.startServer();
    ASSERT_TRUE(server.isListening());

    std::vector<std::unique_ptr<QLocalSocket>> holders;
    std::vector<std::unique_ptr<QSignalSpy>> cuts;
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        holders.push_back(std::make_unique<QLocalSocket>());
        cuts.push_back(std::make_unique<QSignalSpy>(holders.back().get(), &QLocalSocket::disconnected));
        holders.back()->connectToServer(LocalSocketPath::fullPath(name));
        ASSERT_TRUE(holders.back()->waitForConnected(10000));
        holders.back()->write(GetParam().sent);
        holders.back()->flush();
    }
    for (auto &cut : cuts)
        ASSERT_EVENTUALLY_EQ(cut->count(), 1, 10000);
    ASSERT_EVENTUALLY_EQ(server.freeClientSlots(), LocalServer::kMaximumClients, 10000);

    QSignalSpy raw(&server, &LocalServer::signal_rawCommandReady);
    QLocalSocket fresh;
    fresh.connectToServer(LocalSocketPath::fullPath(name));
    ASSERT_TRUE(fresh.waitForConnected(10000));
    fresh.write(rawFrame(QByteArray("JOB\0data", 8)) + rawFrame(QByteArray("JOB\0\x04", 5)));
    fresh.flush();
    ASSERT_EVENTUALLY_EQ(raw.count(), 2, 10000);
    EXPECT_EQ(raw.at(0).at(2).toByteArray(), QByteArray("data"));
    EXPECT_EQ(fresh.state(), QLocalSocket::ConnectedState);
}

const QByteArray kWholeFrame = rawFrame(QByteArray("JOB\0data", 8));

INSTANTIATE_TEST_SUITE_P(Holders, RawSilentHolders,
                         ::testing::Values(SilentStart{"NothingSent", QByteArray()},
                                           SilentStart{"PartOfTheLength", kWholeFrame.left(5)},
                                           SilentStart{"HalfTheFirstFrame", kWholeFrame.left(11)},
                                           SilentStart{"AFrameThenSilence", kWholeFrame},
                                           SilentStart{"AFrameThenHalfAFrame", kWholeFrame + kWholeFrame.left(11)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SocketFrame, OversizedLengthCutsTheConnectionBeforeAllocating)
{
    Connection c(1, 1);
    QSignalSpy raw(&c.server, &LocalServer::signal_rawCommandReady);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    c.send(quint64Bytes(0xFFFFFFFFFFFFFFF0ull, true) + QByteArray("JOB\0x", 5));
    ASSERT_EVENTUALLY_EQ(disconnected.count(), 1, 10000);
    EXPECT_EQ(raw.count(), 0);
    ASSERT_EVENTUALLY_EQ(c.server.freeClientSlots(), LocalServer::kMaximumClients, 10000);
}

TEST(SocketFrame, FieldsRunningPastTheirFrameCutTheConnection)
{
    Connection c(0);
    QSignalSpy commands(&c.server, &LocalServer::signal_commandReady);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    // A frame of 8 bytes whose command claims 0x100 bytes, followed by a good frame
    // that must not be read as part of it.
    const QByteArray bad = quint64Bytes(8, false) + QByteArray::fromHex("00000100") + QByteArray::fromHex("00320033");
    c.send(bad + Socket::buildFrame("2", Socket::serializeArguments({1})));
    ASSERT_EVENTUALLY_EQ(disconnected.count(), 1, 10000);
    EXPECT_EQ(commands.count(), 0);
}

TEST(SocketFrame, UnreadableArgumentsCutTheConnection)
{
    Connection c(0);
    QSignalSpy commands(&c.server, &LocalServer::signal_commandReady);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    // A string argument that claims 16 bytes and brings none.
    c.send(Socket::buildFrame("2", QByteArray::fromHex("0000000a0000000010")));
    ASSERT_EVENTUALLY_EQ(disconnected.count(), 1, 10000);
    EXPECT_EQ(commands.count(), 0);
}

// The faulty inputs found by fuzzing: each holds a protocol violation that
// cuts the connection once and ends the reading.
class SocketReproducer : public ::testing::TestWithParam<const char *>
{
};

TEST_P(SocketReproducer, IsRejectedAndReadingStops)
{
    QFile file(QString::fromUtf8(FRAME_SOCKET_CORPUS) + "/" + GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    ASSERT_FALSE(input.isEmpty());

    // The first byte chooses command type and byte order, as in the fuzz target.
    BufferSocket socket(input.mid(1));
    socket.setCommandType(input.at(0) & 1);
    socket.setByteOrder((input.at(0) >> 1) & 1);
    QSignalSpy commands(&socket, &Socket::signal_commandReady);
    QSignalSpy errors(&socket, &Socket::signal_error);
    socket.readyRead();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(socket.device()->isOpen());
    // Good frames before the broken one are delivered, with command types only.
    for (const QList<QVariant> &command : std::as_const(commands)) {
        for (const QVariant &argument : command.at(2).toList())
            EXPECT_TRUE(Socket::isAcceptedArgumentType(argument.userType())) << argument.typeName();
    }

    // Later notifications on the cut connection read nothing.
    const int delivered = commands.count();
    socket.append(Socket::buildFrame("2", Socket::serializeArguments({1})));
    socket.readyRead();
    EXPECT_EQ(commands.count(), delivered);
    EXPECT_EQ(errors.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Corpus, SocketReproducer,
                         ::testing::Values("frame-after-violation-hang.bin", "qvariant-qcursor-abort.bin",
                                           "qstringlist-count-huge.bin"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             QString name = QString::fromLatin1(info.param).section('.', 0, 0);
                             return name.replace('-', '_').toStdString();
                         });

struct ArgumentCase
{
    const char *name;
    QVariant value;
    bool accepted;
};

void PrintTo(const ArgumentCase &c, std::ostream *os)
{
    *os << c.name;
}

class SocketArgumentType : public ::testing::TestWithParam<ArgumentCase>
{
};

// Only the types the commands carry are read; anything else fails the
// whole list, whatever came before it.
TEST_P(SocketArgumentType, OnlyCommandTypesAreRead)
{
    const ArgumentCase &c = GetParam();
    QVariantList arguments;
    const bool read = Socket::deserializeArguments(Socket::serializeArguments({QVariant(1), c.value}), arguments);
    EXPECT_EQ(read, c.accepted);
    if (c.accepted) {
        ASSERT_EQ(arguments.size(), 2);
        EXPECT_EQ(arguments.at(1), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, SocketArgumentType,
    ::testing::Values(ArgumentCase{"Int", QVariant(-7), true}, ArgumentCase{"UInt", QVariant(4000000000u), true},
                      ArgumentCase{"String", QVariant("C:/jobs/a.svg"), true},
                      ArgumentCase{"StringList", QVariant(QStringList{"-a", "b"}), true},
                      ArgumentCase{"Transform", QVariant::fromValue(QTransform(1, 2, 3, 4, 5, 6)), true},
                      ArgumentCase{"Double", QVariant(2.5), false}, ArgumentCase{"Bool", QVariant(true), false},
                      ArgumentCase{"ByteArray", QVariant(QByteArray("x")), false},
                      ArgumentCase{"Map", QVariant(QVariantMap{{"a", 1}}), false},
                      ArgumentCase{"Color", QVariant::fromValue(QColor(Qt::red)), false},
                      ArgumentCase{"Invalid", QVariant(), false}),
    [](const ::testing::TestParamInfo<ArgumentCase> &info) { return std::string(info.param.name); });

TEST(SocketFrame, ForeignArgumentTypeCutsTheConnection)
{
    Connection c(0);
    QSignalSpy commands(&c.server, &LocalServer::signal_commandReady);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    c.send(Socket::buildFrame("2", Socket::serializeArguments({QVariant(2.5)})));
    ASSERT_EVENTUALLY_EQ(disconnected.count(), 1, 5000);
    EXPECT_EQ(commands.count(), 0);
}

TEST(LocalSocket, ErrorTexts)
{
    EXPECT_EQ(LocalSocket::errorText(QLocalSocket::ServerNotFoundError), "The local socket name was not found.");
    EXPECT_EQ(LocalSocket::errorText(QLocalSocket::DatagramTooLargeError),
              "he datagram was larger than the operating system's limit (which can be as low as 8192 bytes).");
    EXPECT_EQ(LocalSocket::errorText(QLocalSocket::OperationError),
              "An operation was attempted while the socket was in a state that did not permit it.");
    EXPECT_EQ(LocalSocket::errorText(QLocalSocket::UnknownSocketError), "An unidentified error occurred.");
    EXPECT_EQ(LocalSocket::errorText(QLocalSocket::LocalSocketError(8)), "An unidentified error occurred.");
}

}
