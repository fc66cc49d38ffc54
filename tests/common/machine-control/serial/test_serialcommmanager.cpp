#include "common/machine-control/serial/serialcommmanager.h"
#include "ptypair.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "tests/common/machine-control/serial/eventwait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The machine's side of the line: collects what the manager writes and
// answers each complete line through a script.
class ScriptedPeer : public QObject
{
public:
    explicit ScriptedPeer(const QString &path)
    {
        m_port.setPortName(path);
        m_opened = m_port.open(QIODevice::ReadWrite);
        connect(&m_port, &QIODevice::readyRead, this, [this]() {
            received += m_port.readAll();
            int lineEnd;
            while ((lineEnd = received.indexOf('\n', m_consumed)) >= 0) {
                const QByteArray line = received.mid(m_consumed, lineEnd - m_consumed + 1);
                m_consumed = lineEnd + 1;
                if (respond)
                    respond(line);
            }
        });
    }
    bool isOpen() const { return m_opened; }
    void clear()
    {
        received.clear();
        m_consumed = 0;
    }
    void write(const QByteArray &bytes)
    {
        m_port.write(bytes);
        m_port.flush();
    }

    QByteArray received;
    std::function<void(const QByteArray &line)> respond;

private:
    QSerialPort m_port;
    int m_consumed = 0;
    bool m_opened = false;
};

SerialPortEntry entry(const QString &path, const QString &serial, quint16 vendor = SerialCommManager::VendorId)
{
    SerialPortEntry e;
    e.portName = path;
    e.serialNumber = serial;
    e.hasVendorIdentifier = true;
    e.vendorIdentifier = vendor;
    return e;
}

class SerialLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isReady()) << "socat did not make a pty pair";
        peer = std::make_unique<ScriptedPeer>(pty.peerPath());
        ASSERT_TRUE(peer->isOpen());
        ports = {entry(pty.devicePath(), QStringLiteral("1234"))};
        manager = std::make_unique<SerialCommManager>([this]() { return ports; });
        ASSERT_TRUE(manager->deviceIsOpen(1234));
    }

    PtyPair pty;
    std::unique_ptr<ScriptedPeer> peer;
    QList<SerialPortEntry> ports;
    std::unique_ptr<SerialCommManager> manager;
};

// Two machines, serial numbers 1 and 2, each on a port of its own.
class TwoDeviceLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(a.isReady() && b.isReady());
        ASSERT_TRUE(peerA.isOpen() && peerB.isOpen());
        ports = {entry(a.devicePath(), QStringLiteral("1")), entry(b.devicePath(), QStringLiteral("2"))};
        manager = std::make_unique<SerialCommManager>([this]() { return ports; });
    }

    PtyPair a, b;
    ScriptedPeer peerA{a.peerPath()}, peerB{b.peerPath()};
    QList<SerialPortEntry> ports;
    std::unique_ptr<SerialCommManager> manager;
};

} // namespace

TEST_F(SerialLinkTest, WritesCommandLinesAndDeliversRepliesCutByTheirPattern)
{
    struct Case {
        QString regexp;
        QString command;
        QStringList arguments;
        QByteArray reply;      // what the machine sends back, echo included
        QByteArray written;    // the line the manager must write
        QByteArray result;
    };
    const QList<Case> cases = {
        // echo exactly as sent is removed; the pattern keeps group 1
        {QStringLiteral("Serial Number: ([0-9]+)"), QStringLiteral("serialnumber"), {},
         "serialnumber\nSerial Number: 1234\r\n>", "serialnumber\n", "1234"},
        // arguments follow the command after single blanks
        {QString(), QStringLiteral("ifconfig --address"), {QStringLiteral("10.0.0.7"), QStringLiteral("x")},
         "ifconfig --address 10.0.0.7 x\nok\n>>", "ifconfig --address 10.0.0.7 x\n", "ok"},
        // an echo that differs (line end) stays in the result
        {QString(), QStringLiteral("serialnumber"), {},
         "serialnumber\r\nSerial Number: 7\n>", "serialnumber\n", "serialnumber\r\nSerial Number: 7"},
        // a reply that the pattern does not match gives an empty result
        {QStringLiteral("Serial Number: ([0-9]+)"), QStringLiteral("serialnumber"), {},
         "serialnumber\nunknown command\n>", "serialnumber\n", ""},
    };

    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        peer->clear();
        complete.clear();
        const QByteArray reply = c.reply;
        peer->respond = [this, reply](const QByteArray &) { peer->write(reply); };
        manager->sendCommand(1234, c.regexp, c.command, c.arguments);
        ASSERT_TRUE(waitFor([&]() { return complete.count() == 1; }));
        EXPECT_EQ(peer->received, c.written);
        EXPECT_EQ(complete.at(0).at(0).toInt(), 1234);
        EXPECT_EQ(complete.at(0).at(1).toString(), c.command);
        EXPECT_EQ(complete.at(0).at(2).toByteArray(), c.result);
    }
    EXPECT_EQ(empty.count(), cases.size());
}

TEST_F(SerialLinkTest, ReplyInPiecesCompletesOnlyWithThePrompt)
{
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    manager->sendCommand(1234, QString(), QStringLiteral("laserdelays"));
    ASSERT_TRUE(waitFor([&]() { return peer->received.endsWith('\n'); }));
    peer->write("laserdelays\nJump:100\n");
    peer->write("LaserOff:50");
    waitFor([]() { return false; }, 200);
    EXPECT_EQ(complete.count(), 0);
    peer->write("\n>");
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 1; }));
    EXPECT_EQ(complete.at(0).at(2).toByteArray(), QByteArray("Jump:100\nLaserOff:50"));
}

TEST_F(SerialLinkTest, WriteOnlyRequestWaitsForItsCommandTextAndDeliversNothing)
{
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
    manager->sendCommand(1234, QString(), QStringLiteral("serialnumber"), {QStringLiteral("42")}, true);
    ASSERT_TRUE(waitFor([&]() { return peer->received == "serialnumber 42\n"; }));
    peer->write("\n>");
    waitFor([]() { return false; }, 200);
    EXPECT_EQ(empty.count(), 0);
    peer->write("serialnumber 42\n>");
    ASSERT_TRUE(waitFor([&]() { return empty.count() == 1; }));
    EXPECT_EQ(empty.at(0).at(0).toInt(), 1234);
    EXPECT_EQ(complete.count(), 0);
}

TEST_F(SerialLinkTest, SilentDeviceTimesOutClosesThePortAndEmptiesTheQueue)
{
    QSignalSpy error(manager.get(), &SerialCommManager::signal_error);
    QSignalSpy disconnected(manager.get(), &SerialCommManager::signal_deviceDisconnected);
    QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    // The request's failure is told before its queue empties (a panel that
    // closes as the queue empties must know by then).
    QStringList order;
    QObject::connect(manager.get(), &SerialCommManager::signal_requestFailed,
                     [&](int number, const QString &command, bool writeOnly) {
                         order << QStringLiteral("failed %1 %2 %3").arg(number).arg(command).arg(writeOnly);
                     });
    QObject::connect(manager.get(), &SerialCommManager::signal_requestQueueEmpty,
                     [&](int number) { order << QStringLiteral("empty %1").arg(number); });
    QElapsedTimer timer;
    timer.start();
    manager->sendCommand(1234, QString(), QStringLiteral("serialnumber"), {}, false, 1, 300);
    ASSERT_TRUE(waitFor([&]() { return empty.count() == 1; }));
    EXPECT_EQ(order, (QStringList{"failed 1234 serialnumber 0", "empty 1234"}));
    EXPECT_GE(timer.elapsed(), 280);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Connection Error"));
    EXPECT_EQ(error.at(0).at(1).toString().left(62),
              QStringLiteral("An error occured in communicating with an engraver.<ul><li>Ser"));
    EXPECT_TRUE(error.at(0).at(1).toString().contains(QStringLiteral("<li>Error Code: 12</li>")));
    ASSERT_EQ(disconnected.count(), 1);
    EXPECT_EQ(disconnected.at(0).at(0).toInt(), 1234);
    EXPECT_FALSE(manager->deviceIsOpen(1234));
    EXPECT_EQ(complete.count(), 0);

    // A later poll opens the port again (the device is still listed).
    QSignalSpy connected(manager.get(), &SerialCommManager::signal_deviceConnected);
    manager->checkSerialPortConnections();
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(manager->deviceIsOpen(1234));
}

TEST_F(SerialLinkTest, RequestsForClosedOrUnknownDevicesDoNotStallTheQueue)
{
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
    QSignalSpy error(manager.get(), &SerialCommManager::signal_error);
    QSignalSpy failed(manager.get(), &SerialCommManager::signal_requestFailed);
    peer->respond = [this](const QByteArray &line) { peer->write(line + "done\n>"); };

    // Never seen, then one closed by a removal poll.
    manager->sendCommand(999, QString(), QStringLiteral("serialnumber"));
    EXPECT_EQ(manager->queuedRequestCount(), 0);
    EXPECT_EQ(empty.count(), 1);
    manager->sendCommand(1234, QString(), QStringLiteral("first"));
    manager->sendCommand(999, QString(), QStringLiteral("lost"));
    manager->sendCommand(1234, QString(), QStringLiteral("second"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 2; }));
    EXPECT_EQ(complete.at(0).at(1).toString(), QStringLiteral("first"));
    EXPECT_EQ(complete.at(1).at(1).toString(), QStringLiteral("second"));
    // Each device hears when its own last request has left the queue.
    ASSERT_EQ(empty.count(), 3);
    EXPECT_EQ(empty.at(1).at(0).toInt(), 999);
    EXPECT_EQ(empty.at(2).at(0).toInt(), 1234);
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.at(0).at(1).toString(), QStringLiteral("serialnumber"));
    EXPECT_EQ(failed.at(1).at(1).toString(), QStringLiteral("lost"));
    // A command that never reaches its machine is told, once until the
    // device is open again (a panel's save sends several).
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Connection Error"));
    EXPECT_TRUE(error.at(0).at(1).toString().contains(QStringLiteral("<li>Serial Number: 999</li>")));
}

TEST(SerialLinkPollTest, OpensOnlyTheMakersPortsWithNumericSerialsAndReportsAbsentOnes)
{
    PtyPair a, b, c;
    ASSERT_TRUE(a.isReady() && b.isReady() && c.isReady());
    QList<SerialPortEntry> ports = {
        entry(a.devicePath(), QStringLiteral("11")),
        entry(b.devicePath(), QStringLiteral("ABC")),                 // not a number
        entry(c.devicePath(), QStringLiteral("12"), 0x0403),          // another vendor
    };
    SerialCommManager manager([&ports]() { return ports; });
    EXPECT_TRUE(manager.deviceIsOpen(11));
    EXPECT_FALSE(manager.deviceIsOpen(12));
    EXPECT_FALSE(manager.deviceIsOpen(-1));

    QSignalSpy disconnected(&manager, &SerialCommManager::signal_deviceDisconnected);
    QSignalSpy connected(&manager, &SerialCommManager::signal_deviceConnected);
    ports.removeFirst();
    manager.checkSerialPortConnections();
    manager.checkSerialPortConnections();
    ASSERT_EQ(disconnected.count(), 2);     // at every poll while absent
    EXPECT_EQ(disconnected.at(1).at(0).toInt(), 11);
    EXPECT_FALSE(manager.deviceIsOpen(11));

    ports.append(entry(a.devicePath(), QStringLiteral("11")));
    manager.checkSerialPortConnections();
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(manager.deviceIsOpen(11));
}

TEST_F(TwoDeviceLinkTest, RequestsOfTwoDevicesCompleteInQueueOrder)
{
    // Device 2 answers at once, device 1 late: the queue still keeps the order.
    peerA.respond = [this](const QByteArray &) {
        QTimer::singleShot(150, [this]() { peerA.write("A\n>"); });
    };
    peerB.respond = [this](const QByteArray &) { peerB.write("B\n>"); };
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    manager->sendCommand(1, QString(), QStringLiteral("one"));
    manager->sendCommand(2, QString(), QStringLiteral("two"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 2; }));
    EXPECT_EQ(complete.at(0).at(0).toInt(), 1);
    EXPECT_EQ(complete.at(0).at(2).toByteArray(), QByteArray("A"));
    EXPECT_EQ(complete.at(1).at(0).toInt(), 2);
}

TEST_F(SerialLinkTest, RunsOnItsOwnThread)
{
    peer->respond = [this](const QByteArray &line) { peer->write(line + "Serial Number: 5\n>"); };
    QThread thread;
    manager->moveAllToThread(&thread);
    thread.start();
    QList<QByteArray> results;
    QObject receiver;
    QObject::connect(manager.get(), &SerialCommManager::signal_requestComplete, &receiver,
                     [&](int, QString, QByteArray result) { results.append(result); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(manager.get(), "sendCommand", Qt::QueuedConnection, Q_ARG(int, 1234),
                              Q_ARG(QString, QStringLiteral("Serial Number: ([0-9]+)")),
                              Q_ARG(QString, QStringLiteral("serialnumber")));
    EXPECT_TRUE(waitFor([&]() { return results.size() == 1; }));
    EXPECT_EQ(results.value(0), QByteArray("5"));
    // Back to this thread before it is destroyed here.
    QMetaObject::invokeMethod(manager.get(), [this]() { manager->moveAllToThread(QCoreApplication::instance()->thread()); },
                              Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait(5000);
}

TEST_F(SerialLinkTest, BytesThatCameBeforeACommandAreNotTakenForItsReply)
{
    // A device that greets with a prompt when it is opened, and one that
    // answers a command twice, the second time late: neither stray text may
    // complete the next request in place of its own reply.
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    peer->write("K5 ready\n>");
    waitFor([]() { return false; }, 200);
    peer->respond = [this](const QByteArray &line) {
        if (line == "serialnumber\n")
            peer->write("serialnumber\nSerial Number: 1234\n>");
        else if (line == "first\n") {
            peer->write("first\nA\n>");
            QTimer::singleShot(100, manager.get(), [this]() { peer->write("first\nA\n>"); });
        } else if (line == "second\n")
            peer->write("second\nB\n>");
    };
    manager->sendCommand(1234, QStringLiteral("Serial Number: ([0-9]+)"), QStringLiteral("serialnumber"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 1; }));
    EXPECT_EQ(complete.at(0).at(2).toByteArray(), QByteArray("1234"));

    manager->sendCommand(1234, QString(), QStringLiteral("first"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 2; }));
    EXPECT_EQ(complete.at(1).at(2).toByteArray(), QByteArray("A"));
    waitFor([]() { return false; }, 300);   // the late second answer is in
    manager->sendCommand(1234, QString(), QStringLiteral("second"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 3; }));
    EXPECT_EQ(complete.at(2).at(1).toString(), QStringLiteral("second"));
    EXPECT_EQ(complete.at(2).at(2).toByteArray(), QByteArray("B"));
}

TEST_F(SerialLinkTest, ADeviceThatFloodsWithoutAPromptEndsItsRequestAsAnError)
{
    // A reply far longer than any the machine gives is not collected until
    // the time-out: the request ends, the operator hears of it and the device
    // is closed (it is opened again at the next poll).
    QSignalSpy error(manager.get(), &SerialCommManager::signal_error);
    QSignalSpy disconnected(manager.get(), &SerialCommManager::signal_deviceDisconnected);
    QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    const QByteArray chunk(4096, 'x');
    bool flooding = true;
    std::function<void()> flood = [&]() {
        if (!flooding)
            return;
        peer->write(chunk);
        QTimer::singleShot(1, manager.get(), flood);
    };
    peer->respond = [&](const QByteArray &line) {
        if (line == "laserdelays\n")
            flood();
    };
    manager->sendCommand(1234, QString(), QStringLiteral("laserdelays"), {}, false, 6, 120000);
    const bool ended = waitFor([&]() { return empty.count() == 1; }, 15000);
    flooding = false;
    ASSERT_TRUE(ended);
    EXPECT_EQ(complete.count(), 0);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Connection Error"));
    ASSERT_GE(disconnected.count(), 1);
    EXPECT_FALSE(manager->deviceIsOpen(1234));
}

TEST_F(TwoDeviceLinkTest, EachDeviceHearsWhenItsOwnRequestsAreDone)
{
    // Two K5 machines: the panel of the first saves (write-only updates)
    // while the second is asked for its address. The first must learn that
    // its updates are through although the queue still held the second's
    // request when they were; otherwise its panel stays disabled for good.
    peerA.respond = [this](const QByteArray &line) { peerA.write(line + ">"); };
    peerB.respond = [this](const QByteArray &line) { peerB.write(line + "10.0.0.2\n>"); };
    QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
    manager->sendCommand(1, QString(), QStringLiteral("ifconfig --address"), {QStringLiteral("10.0.0.1")}, true);
    manager->sendCommand(1, QString(), QStringLiteral("laserdelays"), {QStringLiteral("1"), QStringLiteral("2")},
                        true);
    manager->sendCommand(2, QString(), QStringLiteral("ifconfig --address"));
    ASSERT_TRUE(waitFor([&]() { return manager->queuedRequestCount() == 0; }));
    ASSERT_EQ(empty.count(), 2);
    EXPECT_EQ(empty.at(0).at(0).toInt(), 1);
    EXPECT_EQ(empty.at(1).at(0).toInt(), 2);
}

TEST(SerialLinkPollTest, APortThatVanishesMidRequestEndsItAndReleasesItsDescriptor)
{
    const auto openDescriptors = []() { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    auto pty = std::make_unique<PtyPair>();
    ASSERT_TRUE(pty->isReady());
    auto peer = std::make_unique<ScriptedPeer>(pty->peerPath());
    ASSERT_TRUE(peer->isOpen());
    QList<SerialPortEntry> ports = {entry(pty->devicePath(), QStringLiteral("5"))};
    const uint before = openDescriptors();
    SerialCommManager manager([&ports]() { return ports; });
    ASSERT_TRUE(manager.deviceIsOpen(5));
    QSignalSpy error(&manager, &SerialCommManager::signal_error);
    QSignalSpy empty(&manager, &SerialCommManager::signal_requestQueueEmpty);
    manager.sendCommand(5, QString(), QStringLiteral("serialnumber"));
    manager.sendCommand(5, QString(), QStringLiteral("laserdelays"));
    ASSERT_TRUE(waitFor([&]() { return peer->received == "serialnumber\n"; }));
    peer.reset();
    pty.reset();   // the device is gone, its node with it
    ASSERT_TRUE(waitFor([&]() { return empty.count() == 1; }, 10000));
    EXPECT_EQ(manager.queuedRequestCount(), 0);
    EXPECT_FALSE(manager.deviceIsOpen(5));
    EXPECT_GE(error.count(), 1);
    ports.clear();
    manager.checkSerialPortConnections();
    EXPECT_FALSE(manager.deviceIsOpen(5));
    EXPECT_LE(openDescriptors(), before);
}

TEST(SerialLinkPollTest, APortThatCannotBeOpenedAtStartIsToldOnceTheWindowListens)
{
    // The manager is made (and polls) before the window connects its error
    // display: a machine's port that cannot be opened then (gone, or not
    // the operator's to open) is told when the window listens, not lost.
    const QList<SerialPortEntry> ports = {entry(QStringLiteral("/nonexistent/talvex-tty"), QStringLiteral("31"))};
    SerialCommManager manager([ports]() { return ports; });
    EXPECT_FALSE(manager.deviceIsOpen(31));
    QSignalSpy error(&manager, &SerialCommManager::signal_error);
    ASSERT_TRUE(waitFor([&]() { return error.count() >= 1; }));
    waitFor([]() { return false; }, 100);
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Connection Error"));
    EXPECT_TRUE(error.at(0).at(1).toString().contains(QStringLiteral("<li>Serial Number: 31</li>")));
}

TEST_F(SerialLinkTest, ASlowDeviceThatStaysPluggedInIsOpenedAgainWithoutAPlugEvent)
{
    // A machine that answers too late once is closed by the time-out. It is
    // still on the bus, so the link opens it again by itself: no USB arrival
    // or removal will come to do it, and until then its panel stays hidden.
    QSignalSpy connected(manager.get(), &SerialCommManager::signal_deviceConnected);
    QSignalSpy disconnected(manager.get(), &SerialCommManager::signal_deviceDisconnected);
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    QSignalSpy error(manager.get(), &SerialCommManager::signal_error);
    bool slow = true;
    peer->respond = [&](const QByteArray &line) {
        if (slow)
            QTimer::singleShot(600, manager.get(), [this, line]() { peer->write(line + "late\n>"); });
        else
            peer->write(line + "Serial Number: 1234\n>");
    };
    manager->sendCommand(1234, QString(), QStringLiteral("serialnumber"), {}, false, 1, 200);
    ASSERT_TRUE(waitFor([&]() { return disconnected.count() == 1; }));
    EXPECT_FALSE(manager->deviceIsOpen(1234));
    EXPECT_EQ(error.count(), 1);
    ASSERT_TRUE(waitFor([&]() { return connected.count() == 1; }, 10000));
    EXPECT_TRUE(manager->deviceIsOpen(1234));

    // The late answer is not taken for the next request's reply.
    waitFor([]() { return false; }, 700);
    slow = false;
    manager->sendCommand(1234, QStringLiteral("Serial Number: ([0-9]+)"), QStringLiteral("serialnumber"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 1; }));
    EXPECT_EQ(complete.at(0).at(2).toByteArray(), QByteArray("1234"));
    EXPECT_EQ(error.count(), 1);
}

TEST(SerialLinkPollTest, ADeviceUnpluggedAfterItsTimeOutIsNotOpenedAgain)
{
    // The reopening after a time-out is for a device still listed: one gone
    // meanwhile stays closed, and is told once, not at every attempt.
    PtyPair pty;
    ASSERT_TRUE(pty.isReady());
    ScriptedPeer peer(pty.peerPath());
    ASSERT_TRUE(peer.isOpen());
    QList<SerialPortEntry> ports = {entry(pty.devicePath(), QStringLiteral("8"))};
    SerialCommManager manager([&ports]() { return ports; });
    ASSERT_TRUE(manager.deviceIsOpen(8));
    QSignalSpy connected(&manager, &SerialCommManager::signal_deviceConnected);
    QSignalSpy error(&manager, &SerialCommManager::signal_error);
    QSignalSpy empty(&manager, &SerialCommManager::signal_requestQueueEmpty);
    manager.sendCommand(8, QString(), QStringLiteral("serialnumber"), {}, false, 1, 200);
    ASSERT_TRUE(waitFor([&]() { return empty.count() == 1; }));
    ports.clear();
    waitFor([]() { return false; }, 3000);
    EXPECT_EQ(connected.count(), 0);
    EXPECT_FALSE(manager.deviceIsOpen(8));
    EXPECT_EQ(error.count(), 1);
}

TEST_F(SerialLinkTest, TheLateAnswerOfACommandThatTimedOutIsNoReplyOfTheNextOnes)
{
    // Two commands go unanswered in time; the device is opened again. Their
    // answers then come: one in two parts, the first before the next
    // command was written and the rest after it, the other whole right
    // before a later command's reply. Each command gets its own reply.
    QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
    QSignalSpy connected(manager.get(), &SerialCommManager::signal_deviceConnected);
    peer->respond = [this](const QByteArray &line) {
        if (line == "second\n")
            peer->write("C\n>second\nB\n>");
        else if (line == "fourth\n")
            peer->write("first\nA\n>fourth\nD\n>");
    };
    for (const char *unanswered : {"first", "third"}) {
        SCOPED_TRACE(unanswered);
        const int reopened = connected.count() + 1;
        manager->sendCommand(1234, QString(), QLatin1String(unanswered), {}, false, 1, 200);
        ASSERT_TRUE(waitFor([&]() { return connected.count() == reopened; }, 10000));
    }
    peer->write("third\n");
    waitFor([]() { return false; }, 200);   // in the port's buffer
    manager->sendCommand(1234, QString(), QStringLiteral("second"));
    manager->sendCommand(1234, QString(), QStringLiteral("fourth"));
    ASSERT_TRUE(waitFor([&]() { return complete.count() == 2; }));
    EXPECT_EQ(complete.at(0).at(1).toString(), QStringLiteral("second"));
    EXPECT_EQ(complete.at(0).at(2).toByteArray(), QByteArray("B"));
    EXPECT_EQ(complete.at(1).at(1).toString(), QStringLiteral("fourth"));
    EXPECT_EQ(complete.at(1).at(2).toByteArray(), QByteArray("D"));
}

TEST(SerialLinkPollTest, ADeviceThatDropsOffAndComesBackAtItsNodeIsReachedAgainWithoutAnError)
{
    // A machine is unplugged and put back, or restarts its USB side, and is
    // back at the node it had. Its line hangs up (the port reports a failed
    // read) or the port reports the loss as a resource error. Neither is an
    // error to put in front of the operator, but the dead port must not be
    // kept: the machine is reported gone at once, and the poll that its
    // arrival brings (which may run only once it is back) opens the device
    // that is there now, so that the next command reaches it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString node = dir.filePath(QStringLiteral("ttyK5-") + QFileInfo(dir.path()).fileName());
    auto plugInAt = [&node](const PtyPair &device) {
        QFile::remove(node);
        return QFile::link(device.devicePath(), node);
    };
    auto first = std::make_unique<PtyPair>();
    PtyPair second, third;
    ASSERT_TRUE(first->isReady() && second.isReady() && third.isReady());
    ASSERT_TRUE(plugInAt(*first));
    auto firstPeer = std::make_unique<ScriptedPeer>(first->peerPath());
    ScriptedPeer secondPeer(second.peerPath()), thirdPeer(third.peerPath());
    ASSERT_TRUE(firstPeer->isOpen() && secondPeer.isOpen() && thirdPeer.isOpen());
    for (ScriptedPeer *peer : {&secondPeer, &thirdPeer})
        peer->respond = [peer](const QByteArray &line) { peer->write(line + "Serial Number: 7\n>"); };
    const QList<SerialPortEntry> ports = {entry(node, QStringLiteral("7"))};
    SerialCommManager manager([ports]() { return ports; });
    ASSERT_TRUE(manager.deviceIsOpen(7));
    QSignalSpy disconnected(&manager, &SerialCommManager::signal_deviceDisconnected);
    QSignalSpy complete(&manager, &SerialCommManager::signal_requestComplete);
    QSignalSpy error(&manager, &SerialCommManager::signal_error);
    auto askAfterArrival = [&](const ScriptedPeer &peer) {
        manager.checkSerialPortConnections();
        EXPECT_TRUE(manager.deviceIsOpen(7));
        const int before = complete.count();
        manager.sendCommand(7, QStringLiteral("Serial Number: ([0-9]+)"), QStringLiteral("serialnumber"));
        ASSERT_TRUE(waitFor([&]() { return complete.count() > before || error.count() > 0; }));
        ASSERT_EQ(complete.count(), before + 1);
        EXPECT_EQ(complete.last().at(2).toByteArray(), QByteArray("7"));
        EXPECT_EQ(peer.received, QByteArray("serialnumber\n"));
    };

    // The cable pulled from an idle machine: its line hangs up.
    firstPeer.reset();
    first.reset();
    EXPECT_TRUE(waitFor([&]() { return disconnected.count() >= 1 || error.count() > 0; }));
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_FALSE(manager.deviceIsOpen(7));
    ASSERT_TRUE(plugInAt(second));
    askAfterArrival(secondPeer);

    // The port reports the loss as a resource error; the machine is back on
    // another device at the same node.
    ASSERT_TRUE(plugInAt(third));
    manager.handleSerialError(7, QSerialPort::ResourceError);
    EXPECT_TRUE(waitFor([&]() { return disconnected.count() >= 2; }));
    EXPECT_FALSE(manager.deviceIsOpen(7));
    askAfterArrival(thirdPeer);
    EXPECT_EQ(secondPeer.received, QByteArray("serialnumber\n"));
    EXPECT_EQ(error.count(), 0);
}

TEST_F(SerialLinkTest, AnAnswerRepeatedAfterTheNextCommandWentOutIsNotThatCommandsReply)
{
    // The machine answers the address question twice, the second time only
    // once the netmask question has gone out. Taken for the netmask's reply,
    // the panel would show the address as the netmask and a save would
    // write it to the machine.
    struct Case {
        const char *name;
        QByteArray lineEnd;   // of the machine's echo and answer lines
    };
    const QList<Case> cases = {{"line feeds", "\n"}, {"carriage returns and line feeds", "\r\n"}};
    const QString pattern = QStringLiteral("((([0-9]{1,3}\\.){3,5})[0-9]{1,3})");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy complete(manager.get(), &SerialCommManager::signal_requestComplete);
        const QByteArray addressAnswer = "ifconfig --address" + c.lineEnd + "10.0.0.20" + c.lineEnd + ">";
        peer->respond = [&](const QByteArray &line) {
            if (line == "ifconfig --address\n") {
                peer->write(addressAnswer);
            } else if (line == "ifconfig --netmask\n") {
                peer->write(addressAnswer);
                peer->write("ifconfig --netmask" + c.lineEnd + "255.255.0.0" + c.lineEnd + ">");
            } else if (line == "ifconfig --gateway\n") {
                peer->write("ifconfig --gateway" + c.lineEnd + "10.0.0.1" + c.lineEnd + ">");
            }
        };
        manager->sendCommand(1234, pattern, QStringLiteral("ifconfig --address"));
        manager->sendCommand(1234, pattern, QStringLiteral("ifconfig --netmask"));
        manager->sendCommand(1234, pattern, QStringLiteral("ifconfig --gateway"));
        // The same question asked again takes its answer as its own.
        manager->sendCommand(1234, pattern, QStringLiteral("ifconfig --address"));
        ASSERT_TRUE(waitFor([&]() { return complete.count() == 4; }));
        EXPECT_EQ(complete.at(0).at(2).toByteArray(), QByteArray("10.0.0.20"));
        EXPECT_EQ(complete.at(1).at(2).toByteArray(), QByteArray("255.255.0.0"));
        EXPECT_EQ(complete.at(2).at(2).toByteArray(), QByteArray("10.0.0.1"));
        EXPECT_EQ(complete.at(3).at(2).toByteArray(), QByteArray("10.0.0.20"));
        // The second answer to the last question waits in the port; it is
        // dropped before the next case's first command goes out.
        waitFor([]() { return false; }, 50);
    }
}

TEST_F(SerialLinkTest, AnUpdateTheMachineEchoesOtherwiseThanWrittenIsToldNotDone)
{
    // The machine echoes each line as it took it. An update whose echo is
    // not the line written did not reach the machine whole: the machine may
    // now hold another address than the operator saved.
    struct Case {
        QByteArray echo;
        bool told;
    };
    const QList<Case> cases = {
        {"ifconfig --address 10.0.0.20\n>", false},
        {"ifconfig --address 10.0.0.20\r\n>", false},
        {"ifconfig --address 10.0.0.2\n>", true},     // a byte lost
        {"ifconfig --address 10.0.0.200\n>", true},   // a byte more
        {"ifconfig --address 10.0.9.20\r\n>", true},  // a byte changed
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.echo.toStdString());
        QSignalSpy error(manager.get(), &SerialCommManager::signal_error);
        QSignalSpy empty(manager.get(), &SerialCommManager::signal_requestQueueEmpty);
        const QByteArray echo = c.echo;
        peer->respond = [this, echo](const QByteArray &) { peer->write(echo); };
        manager->sendCommand(1234, QString(), QStringLiteral("ifconfig --address"), {QStringLiteral("10.0.0.20")},
                             true);
        ASSERT_TRUE(waitFor([&]() { return empty.count() == 1; }));
        ASSERT_EQ(error.count(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Connection Error"));
            EXPECT_TRUE(error.at(0).at(1).toString().contains(QStringLiteral("<li>Serial Number: 1234</li>")));
        }
        EXPECT_TRUE(manager->deviceIsOpen(1234));
    }
}

TEST(SerialLinkPollTest, APortThatCannotBeOpenedIsToldOnceNotAtEveryPoll)
{
    // Every USB arrival or removal, of any device, polls the ports and tries
    // the machine's port again: the operator hears once that it cannot be
    // opened, not in a box at every mouse plugged in. Once it can be opened,
    // it is.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString node = dir.filePath(QStringLiteral("ttyK5"));
    const QList<SerialPortEntry> ports = {entry(node, QStringLiteral("41"))};
    SerialCommManager manager([ports]() { return ports; });
    QSignalSpy error(&manager, &SerialCommManager::signal_error);
    QSignalSpy connected(&manager, &SerialCommManager::signal_deviceConnected);
    for (int poll = 0; poll < 4; ++poll)
        manager.checkSerialPortConnections();
    ASSERT_TRUE(waitFor([&]() { return error.count() >= 1; }));
    waitFor([]() { return false; }, 100);
    ASSERT_EQ(error.count(), 1);
    EXPECT_TRUE(error.at(0).at(1).toString().contains(QStringLiteral("<li>Serial Number: 41</li>")));
    EXPECT_FALSE(manager.deviceIsOpen(41));

    PtyPair pty;
    ASSERT_TRUE(pty.isReady());
    ASSERT_TRUE(QFile::link(pty.devicePath(), node));
    manager.checkSerialPortConnections();
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(manager.deviceIsOpen(41));
    EXPECT_EQ(error.count(), 1);
}
