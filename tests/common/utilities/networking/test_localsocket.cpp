// Frames over a real local socket: byte layout, split and merged frames,
// raw frames with their inactivity cut, and frames that break the rules.
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocket.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <gtest/gtest.h>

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
        client.waitForConnected(2000);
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

TEST(SocketFrame, SplitAndMergedFramesArriveWholeAndInOrder)
{
    Connection c(0);
    ASSERT_EQ(c.client.state(), QLocalSocket::ConnectedState);
    QSignalSpy commands(&c.server, &LocalServer::signal_commandReady);

    const QByteArray first = Socket::buildFrame("2", Socket::serializeArguments({QVariant(5)}));
    const QByteArray second = Socket::buildFrame("14", Socket::serializeArguments({QVariant(7), QVariant("bad")}));
    const QByteArray third = Socket::buildFrame("28", QByteArray());
    const QByteArray nullData = Socket::buildFrame("5", QByteArray()); // null array: size 0xFFFFFFFF

    // Fewer than 8 bytes, then the rest of the prefix, then the body.
    c.send(first.left(5));
    QTest::qWait(100);
    c.send(first.mid(5, 6));
    QTest::qWait(100);
    EXPECT_EQ(commands.count(), 0);
    c.send(first.mid(11));
    QTRY_COMPARE_WITH_TIMEOUT(commands.count(), 1, 2000);

    // Three frames in one write, the last one cut short ...
    c.send(second + third + nullData.left(10));
    QTRY_COMPARE_WITH_TIMEOUT(commands.count(), 3, 2000);
    c.send(nullData.mid(10));
    QTRY_COMPARE_WITH_TIMEOUT(commands.count(), 4, 2000);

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

TEST(SocketFrame, RawFramesLoseTrailingZerosAndKeepTheirOwnBytes)
{
    Connection c(1, 1);
    QSignalSpy raw(&c.server, &LocalServer::signal_rawCommandReady);
    c.send(rawFrame(QByteArray("PRINT\0%!PS data\0\0", 18)) + rawFrame("abc"));
    QTRY_COMPARE_WITH_TIMEOUT(raw.count(), 2, 2000);
    EXPECT_EQ(raw.at(0).at(1).toString(), "PRINT");
    EXPECT_EQ(raw.at(0).at(2).toByteArray(), QByteArray("%!PS data"));
    // A command without its 0x00 ends one byte short and takes no data,
    // and nothing of the next frame.
    EXPECT_EQ(raw.at(1).at(1).toString(), "ab");
    EXPECT_TRUE(raw.at(1).at(2).toByteArray().isEmpty());

    c.send(rawFrame(QByteArray("JOB\0tail", 8)));
    QTRY_COMPARE_WITH_TIMEOUT(raw.count(), 3, 2000);
    EXPECT_EQ(raw.at(2).at(2).toByteArray(), QByteArray("tail"));
}

class RawInactivity : public ::testing::Test
{
protected:
    void SetUp() override { Socket::setInactivityInterval(300); }
    void TearDown() override { Socket::setInactivityInterval(Socket::kDefaultInactivityInterval); }
};

TEST_F(RawInactivity, SilentConnectionAfterAFrameIsCut)
{
    Connection c(1, 1);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    QTest::qWait(500); // no frame yet: never cut
    EXPECT_EQ(c.client.state(), QLocalSocket::ConnectedState);
    c.send(rawFrame(QByteArray("JOB\0part one", 12)));
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 3000);
    // The cut connection gives its client slot back.
    QTRY_COMPARE_WITH_TIMEOUT(c.server.freeClientSlots(), LocalServer::kMaximumClients, 2000);
}

TEST_F(RawInactivity, EndOfJobByteStopsTheCut)
{
    Connection c(1, 1);
    QSignalSpy raw(&c.server, &LocalServer::signal_rawCommandReady);
    c.send(rawFrame(QByteArray("JOB\0last\x04", 9)));
    QTRY_COMPARE_WITH_TIMEOUT(raw.count(), 1, 2000);
    QTest::qWait(700);
    EXPECT_EQ(c.client.state(), QLocalSocket::ConnectedState);
}

TEST(SocketFrame, OversizedLengthCutsTheConnectionBeforeAllocating)
{
    Connection c(1, 1);
    QSignalSpy raw(&c.server, &LocalServer::signal_rawCommandReady);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    c.send(quint64Bytes(0xFFFFFFFFFFFFFFF0ull, true) + QByteArray("JOB\0x", 5));
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 2000);
    EXPECT_EQ(raw.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(c.server.freeClientSlots(), LocalServer::kMaximumClients, 2000);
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
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 2000);
    EXPECT_EQ(commands.count(), 0);
}

TEST(SocketFrame, UnreadableArgumentsCutTheConnection)
{
    Connection c(0);
    QSignalSpy commands(&c.server, &LocalServer::signal_commandReady);
    QSignalSpy disconnected(&c.client, &QLocalSocket::disconnected);
    // A string argument that claims 16 bytes and brings none.
    c.send(Socket::buildFrame("2", QByteArray::fromHex("0000000a0000000010")));
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 2000);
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
