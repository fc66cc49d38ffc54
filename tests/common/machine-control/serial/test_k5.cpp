#include "common/machine-control/serial/k5.h"
#include "common/machine-control/serial/serialcommmanager.h"
#include "ptypair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>

#include "tests/common/machine-control/serial/eventwait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// A K5 bound to a device number without a port behind it.
class K5Test : public ::testing::Test
{
protected:
    void SetUp() override { k5.connectToSerialNumber(77); }
    K5 k5;
};

} // namespace

TEST_F(K5Test, SerialNumberRepliesAreFilteredAndNotifiedOnChangeOnly)
{
    QSignalSpy results(&k5, &K5::signal_resultsReceieved);
    k5.processRequest(77, QStringLiteral("serialnumber"), "1234");
    EXPECT_EQ(k5.receivedSerialNumber(), 1234);
    EXPECT_EQ(results.count(), 1);
    k5.processRequest(77, QStringLiteral("serialnumber"), "Serial Number: 1234");
    EXPECT_EQ(results.count(), 1);
    k5.processRequest(78, QStringLiteral("serialnumber"), "99");          // another device
    k5.processRequest(77, QStringLiteral("bogus"), "99");                 // unknown command
    EXPECT_EQ(k5.receivedSerialNumber(), 1234);
    k5.processRequest(77, QStringLiteral("serialnumber"), "");            // pattern did not match
    EXPECT_EQ(k5.receivedSerialNumber(), 0);
    EXPECT_EQ(k5.property("serialNumber").toInt(), 0);

    k5.processRequest(77, QStringLiteral("ifconfig --address"), "10.0.0.5");
    k5.processRequest(77, QStringLiteral("ifconfig --netmask"), "255.0.0.0");
    k5.processRequest(77, QStringLiteral("ifconfig --gateway"), "");
    EXPECT_EQ(k5.configIpAddress(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(k5.configNetmask(), QStringLiteral("255.0.0.0"));
    EXPECT_EQ(k5.configGateway(), QString());
}

TEST_F(K5Test, AlignmentRepliesAddTheAngleOffset)
{
    struct Case { QString reply; int index; double x, y, angle; bool stored; };
    const QList<Case> cases = {
        {QStringLiteral("12 3 0.5"), 1, 12, 3, 0.5 + K5::AngleOffset, true},
        {QStringLiteral("  -12\n 3   -0.25 "), 2, 12, 3, -0.25 + K5::AngleOffset, true},
        {QStringLiteral("12 x"), 0, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        QSignalSpy results(&k5, &K5::signal_resultsReceieved);
        k5.processRequest(77, QStringLiteral("alignment %1").arg(c.index), c.reply.toUtf8());
        const K5::Alignment a = k5.alignment(c.index);
        EXPECT_DOUBLE_EQ(a.offsetX, c.x) << c.reply.toStdString();
        EXPECT_DOUBLE_EQ(a.offsetY, c.y);
        EXPECT_DOUBLE_EQ(a.angleAdjust, c.angle);
        // An unreadable reply changes no value, only whether the values are
        // the machine's.
        EXPECT_EQ(results.count(), 1);
        EXPECT_EQ(k5.property("valuesRead").toBool(), c.stored);
    }
    EXPECT_DOUBLE_EQ(k5.align1AngleAdjust(), 2.0707963267948966);
    QSignalSpy results(&k5, &K5::signal_resultsReceieved);
    k5.setAlignment(1, QStringLiteral("12 3 0.5"));   // unchanged
    k5.setAlignment(3, QStringLiteral("1 2 3"));      // no such record
    EXPECT_EQ(results.count(), 0);
}

TEST_F(K5Test, DelayRepliesStoreAllFiveOrAreDropped)
{
    QSignalSpy results(&k5, &K5::signal_resultsReceieved);
    k5.processRequest(77, QStringLiteral("laserdelays"), "Jump:100\nLaserOff:50\nLaser On:60\nmark:70\nPoly:80");
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(k5.delayJump(), 100);
    EXPECT_EQ(k5.delayLaserOff(), 50);
    EXPECT_EQ(k5.delayLaserOn(), 60);
    EXPECT_EQ(k5.delayMark(), 70);
    EXPECT_EQ(k5.delayPoly(), 80);

    k5.setDelays(QStringLiteral("Delay (us):\nJump:1\nLaserOff:2\nLaserOn:3\nMark:4\nPoly:5"));
    EXPECT_EQ(k5.delayJump(), 100);   // a header line on its own drops the reply
    k5.setDelays(QStringLiteral("Jump: 7\nLaserOff:51"));
    EXPECT_EQ(k5.delayJump(), 100);   // a blank after the colon matches nothing
    EXPECT_EQ(k5.delayLaserOff(), 51);
    EXPECT_EQ(results.count(), 2);

    // A value no delay can have (more digits than any int holds) makes the
    // reply unreadable: nothing is stored, and the values are not taken for
    // the machine's (a save would write them back).
    k5.processRequest(77, QStringLiteral("laserdelays"), "Jump:100\nLaserOff:50");
    ASSERT_TRUE(k5.valuesRead());
    k5.processRequest(77, QStringLiteral("laserdelays"),
                      "Jump:4294967396\nLaserOff:9\nLaserOn:9\nMark:9\nPoly:9");
    EXPECT_EQ(k5.delayJump(), 100);
    EXPECT_EQ(k5.delayLaserOff(), 50);
    EXPECT_FALSE(k5.valuesRead());
}

TEST_F(K5Test, RequestsCarryTheirCommandsArgumentsAndPatterns)
{
    QSignalSpy sent(&k5, &K5::signal_requestCommand);
    k5.requestUpdateAlignment1(12.5, -3, 1.5707963267948966);
    k5.requestSerialNumber();
    k5.requestDelays();
    k5.requestUpdateDelays(1, 2, 3, 4, 5);
    k5.requestUpdateSerialNumber(42);
    ASSERT_EQ(sent.count(), 5);
    struct Expected { QString regexp, command; QStringList arguments; bool writeOnly; int lines; };
    const QList<Expected> expected = {
        {QString(), QStringLiteral("alignment 1"), {"12.5", "-3", "0"}, true, 1},
        {QStringLiteral("Serial Number: ([0-9]+)"), QStringLiteral("serialnumber"), {}, false, 1},
        {QStringLiteral("(Delay\\s*\\(us\\):\\s*Jump:\\s*[0-9]*\\s*LaserOff:\\s*[0-9]*\\s*LaserOn:\\s*[0-9]*\\s*"
                        "Mark:\\s*[0-9]*\\s*Poly:\\s*[0-9]*\\s*)"),
         QStringLiteral("laserdelays"), {}, false, 6},
        {QString(), QStringLiteral("laserdelays"), {"1", "2", "3", "4", "5"}, true, 1},
        {QString(), QStringLiteral("serialnumber"), {"42"}, true, 1},
    };
    for (int i = 0; i < expected.size(); ++i) {
        const QList<QVariant> args = sent.at(i);
        EXPECT_EQ(args.at(0).toInt(), 77);
        EXPECT_EQ(args.at(1).toString(), expected[i].regexp) << i;
        EXPECT_EQ(args.at(2).toString(), expected[i].command) << i;
        EXPECT_EQ(args.at(3).toStringList(), expected[i].arguments) << i;
        EXPECT_EQ(args.at(4).toBool(), expected[i].writeOnly) << i;
        EXPECT_EQ(args.at(5).toInt(), expected[i].lines) << i;
        EXPECT_EQ(args.at(6).toInt(), 1000);
    }
    EXPECT_FALSE(k5.usbQueueEmpty());
}

TEST_F(K5Test, RefusedAddressUpdateSendsNothingAndLeavesThePanelUsable)
{
    QSignalSpy sent(&k5, &K5::signal_requestCommand);
    const QStringList refused = {QStringLiteral("192.168.1.300"), QString(), QStringLiteral("host.example")};
    for (const QString &address : refused) {
        k5.requestUpdateIpAddress(address);
        k5.requestUpdateNetmask(address);
        k5.requestUpdateGateway(address);
    }
    EXPECT_EQ(sent.count(), 0);
    EXPECT_TRUE(k5.usbQueueEmpty());
    EXPECT_TRUE(k5.updatesFailed());

    // The next update starts a new run of updates.
    k5.requestUpdateGateway(QStringLiteral("fe80::1"));
    EXPECT_FALSE(k5.updatesFailed());
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(2).toString(), QStringLiteral("ifconfig --gateway"));
    EXPECT_FALSE(k5.usbQueueEmpty());
    k5.requestUpdateIpAddress(QStringLiteral("300.1.1.1"));   // refused while another update is pending
    EXPECT_FALSE(k5.usbQueueEmpty());
}

TEST(K5LinkTest, TalksToItsDeviceThroughTheSerialLink)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isReady());
    QSerialPort peer;
    peer.setPortName(pty.peerPath());
    ASSERT_TRUE(peer.open(QIODevice::ReadWrite));
    QByteArray heard;
    QObject::connect(&peer, &QIODevice::readyRead, [&]() {
        heard += peer.readAll();
        if (heard.endsWith("serialnumber\n"))
            peer.write("serialnumber\nSerial Number: 4321\r\n>");
        else if (heard.endsWith("laserdelays 1 2 3 4 5\n"))
            peer.write("laserdelays 1 2 3 4 5\n>");
    });

    SerialPortEntry entry;
    entry.portName = pty.devicePath();
    entry.serialNumber = QStringLiteral("4321");
    entry.hasVendorIdentifier = true;
    entry.vendorIdentifier = SerialCommManager::VendorId;
    SerialCommManager *link = SerialCommManager::inst();
    link->setPortEnumerator([entry]() { return QList<SerialPortEntry>{entry}; });
    link->checkSerialPortConnections();

    // Made from a row: binds to the row's serial number 100 ms later.
    EntryStructure row;
    row.append(EntryColumn(QStringLiteral("SerialNumber"), QStringLiteral("TEXT"), QStringLiteral("4321")));
    K5 k5(row);
    EXPECT_EQ(k5.deviceSerialNumber(), -1);
    ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }));
    EXPECT_EQ(k5.deviceSerialNumber(), 4321);

    k5.requestSerialNumber();
    ASSERT_TRUE(waitFor([&]() { return k5.receivedSerialNumber() == 4321; }));

    k5.requestUpdateDelays(1, 2, 3, 4, 5);
    EXPECT_FALSE(k5.usbQueueEmpty());
    ASSERT_TRUE(waitFor([&]() { return k5.usbQueueEmpty(); }));

    // A silent device: the time-out closes it and the K5 sees it go.
    k5.requestGateway();
    ASSERT_TRUE(waitFor([&]() { return !k5.usbConnected(); }, 3000));

    // Plugged in again, the device is often given another port. Here it is
    // unplugged while a request waits for its answer and comes back on a
    // third port: the link opens it each time where it is, and the request
    // that waited on the unplugged device ends with it, not a second later
    // by closing the device that came back.
    auto plugIn = [&](PtyPair &device, QSerialPort &peerPort, QByteArray &heardThere) {
        ASSERT_TRUE(device.isReady());
        peerPort.setPortName(device.peerPath());
        ASSERT_TRUE(peerPort.open(QIODevice::ReadWrite));
        QObject::connect(&peerPort, &QIODevice::readyRead, [&]() {
            heardThere += peerPort.readAll();
            if (heardThere.endsWith("serialnumber\n"))
                peerPort.write("serialnumber\nSerial Number: 4321\r\n>");
        });
        entry.portName = device.devicePath();
        link->setPortEnumerator([entry]() { return QList<SerialPortEntry>{entry}; });
        link->checkSerialPortConnections();
        ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }));
    };
    PtyPair second;
    QSerialPort secondPeer;
    QByteArray heardSecond;
    plugIn(second, secondPeer, heardSecond);
    ASSERT_NE(second.devicePath(), pty.devicePath());
    k5.requestGateway(); // never answered
    ASSERT_TRUE(waitFor([&]() { return heardSecond.endsWith("ifconfig --gateway\n"); }));
    link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
    link->checkSerialPortConnections();
    ASSERT_TRUE(waitFor([&]() { return !k5.usbConnected(); }));
    PtyPair third;
    QSerialPort thirdPeer;
    QByteArray heardThird;
    plugIn(third, thirdPeer, heardThird);
    waitFor([]() { return false; }, 1500); // past the request's time-out
    EXPECT_TRUE(k5.usbConnected());
    k5.requestSerialNumber();
    EXPECT_TRUE(waitFor([&]() { return heardThird.endsWith("serialnumber\n"); }));

    link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
    link->checkSerialPortConnections();

    // A K5 destroyed before its delayed binding never runs it.
    auto early = std::make_unique<K5>(row);
    early.reset();
    waitFor([]() { return false; }, 150);
}

TEST(K5LinkTest, TwoMachinesOnTwoPortsEachSeeTheirOwnUpdatesThrough)
{
    // The panel of the first machine saves while the second machine is asked
    // for its address: the first panel is usable again once its updates are
    // through, whatever still waits for the second machine.
    struct Device {
        PtyPair pty;
        QSerialPort peer;
        QByteArray heard;
    };
    Device first, second;
    QList<SerialPortEntry> ports;
    for (auto [device, serial] : {std::pair<Device *, const char *>{&first, "11"}, {&second, "12"}}) {
        ASSERT_TRUE(device->pty.isReady());
        device->peer.setPortName(device->pty.peerPath());
        ASSERT_TRUE(device->peer.open(QIODevice::ReadWrite));
        QObject::connect(&device->peer, &QIODevice::readyRead, [device]() {
            device->heard += device->peer.readAll();
            const int end = device->heard.lastIndexOf('\n');
            if (end < 0)
                return;
            const QByteArray line = device->heard.left(end + 1);
            device->heard.remove(0, end + 1);
            // Echo and prompt; an address to the address question, a
            // serial number to the serial-number question.
            device->peer.write(line == "ifconfig --address\n" ? line + "10.0.0.2\n>"
                               : line == "serialnumber\n"     ? line + "Serial Number: 1\n>"
                                                              : line + ">");
        });
        SerialPortEntry entry;
        entry.portName = device->pty.devicePath();
        entry.serialNumber = QString::fromLatin1(serial);
        entry.hasVendorIdentifier = true;
        entry.vendorIdentifier = SerialCommManager::VendorId;
        ports.append(entry);
    }
    SerialCommManager *link = SerialCommManager::inst();
    link->setPortEnumerator([ports]() { return ports; });
    link->checkSerialPortConnections();
    auto rowWith = [](const char *serial) {
        EntryStructure row;
        row.append(EntryColumn(QStringLiteral("SerialNumber"), QStringLiteral("TEXT"), QString::fromLatin1(serial)));
        return row;
    };
    K5 saving(rowWith("11")), asked(rowWith("12"));
    ASSERT_TRUE(waitFor([&]() { return saving.usbConnected() && asked.usbConnected(); }));

    saving.requestUpdateDelays(1, 2, 3, 4, 5);
    saving.requestUpdateSerialNumber(11);
    asked.requestIpAddress();
    EXPECT_FALSE(saving.usbQueueEmpty());
    ASSERT_TRUE(waitFor([&]() { return asked.configIpAddress() == QStringLiteral("10.0.0.2"); }));
    EXPECT_TRUE(waitFor([&]() { return saving.usbQueueEmpty(); }));
    EXPECT_TRUE(asked.usbQueueEmpty());

    link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
    link->checkSerialPortConnections();
}

TEST(K5LinkTest, AnAnswerThatComesAfterItsWaitEndedIsNotTakenForTheNextOne)
{
    // The machine is too slow with the netmask: the wait ends, the device is
    // opened again, and the panel asks for the gateway. The netmask's answer
    // only comes now, right before the gateway's: the gateway must read the
    // gateway, and what follows must not be answered one step behind.
    PtyPair pty;
    ASSERT_TRUE(pty.isReady());
    QSerialPort peer;
    peer.setPortName(pty.peerPath());
    ASSERT_TRUE(peer.open(QIODevice::ReadWrite));
    QByteArray heard;
    QObject::connect(&peer, &QIODevice::readyRead, [&]() {
        heard += peer.readAll();
        int end;
        while ((end = heard.indexOf('\n')) >= 0) {
            const QByteArray line = heard.left(end + 1);
            heard.remove(0, end + 1);
            if (line == "ifconfig --netmask\n")
                continue;   // answered late, below
            if (line == "ifconfig --gateway\n")
                peer.write("ifconfig --netmask\n255.255.255.0\n>");
            const QByteArray answer = line == "ifconfig --gateway\n" ? "10.0.0.1"
                                    : line == "ifconfig --address\n" ? "10.0.0.20"
                                                                     : "Serial Number: 4322";
            peer.write(line + answer + "\n>");
        }
    });

    SerialPortEntry entry;
    entry.portName = pty.devicePath();
    entry.serialNumber = QStringLiteral("4322");
    entry.hasVendorIdentifier = true;
    entry.vendorIdentifier = SerialCommManager::VendorId;
    SerialCommManager *link = SerialCommManager::inst();
    link->setPortEnumerator([entry]() { return QList<SerialPortEntry>{entry}; });
    link->checkSerialPortConnections();
    QSignalSpy errors(link, &SerialCommManager::signal_error);
    auto errorsOf4322 = [&]() {
        return std::count_if(errors.cbegin(), errors.cend(), [](const QList<QVariant> &e) {
            return e.at(1).toString().contains(QStringLiteral("Serial Number: 4322<"));
        });
    };

    K5 k5;
    k5.connectToSerialNumber(4322);
    ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }));
    k5.requestNetmask();
    ASSERT_TRUE(waitFor([&]() { return !k5.usbConnected(); }, 3000));
    EXPECT_EQ(errorsOf4322(), 1);   // the operator hears of the silent machine
    ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }, 5000));

    k5.requestGateway();
    k5.requestIpAddress();
    k5.requestSerialNumber();
    ASSERT_TRUE(waitFor([&]() { return k5.usbQueueEmpty(); }));
    EXPECT_EQ(k5.configGateway(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(k5.configIpAddress(), QStringLiteral("10.0.0.20"));
    EXPECT_EQ(k5.receivedSerialNumber(), 4322);
    EXPECT_EQ(k5.configNetmask(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(errorsOf4322(), 1);

    link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
    link->checkSerialPortConnections();
}

TEST(K5LinkTest, AddressesAreReadWithEveryDigitOfTheirLastGroup)
{
    // What the panel shows is what a save writes back to the machine.
    PtyPair pty;
    ASSERT_TRUE(pty.isReady());
    QSerialPort peer;
    peer.setPortName(pty.peerPath());
    ASSERT_TRUE(peer.open(QIODevice::ReadWrite));
    QByteArray heard;
    QByteArray address;
    QObject::connect(&peer, &QIODevice::readyRead, [&]() {
        heard += peer.readAll();
        if (heard.endsWith("\n")) {
            peer.write(heard + (heard == "serialnumber\n" ? QByteArray("Serial Number: 4323") : address) + "\r\n>");
            heard.clear();
        }
    });
    SerialPortEntry entry;
    entry.portName = pty.devicePath();
    entry.serialNumber = QStringLiteral("4323");
    entry.hasVendorIdentifier = true;
    entry.vendorIdentifier = SerialCommManager::VendorId;
    SerialCommManager *link = SerialCommManager::inst();
    link->setPortEnumerator([entry]() { return QList<SerialPortEntry>{entry}; });
    link->checkSerialPortConnections();
    K5 k5;
    k5.connectToSerialNumber(4323);
    ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }));

    for (const char *text : {"192.168.1.100", "10.0.0.7", "255.255.255.0", "172.16.25.99"}) {
        SCOPED_TRACE(text);
        address = text;
        k5.requestIpAddress();
        k5.requestNetmask();
        k5.requestGateway();
        EXPECT_TRUE(waitFor([&]() {
            return k5.usbQueueEmpty() && k5.configIpAddress() == QLatin1String(text)
                && k5.configNetmask() == QLatin1String(text) && k5.configGateway() == QLatin1String(text);
        })) << k5.configIpAddress().toStdString();
    }

    link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
    link->checkSerialPortConnections();
}

TEST(K5LinkTest, ADeviceCountsAsConnectedOnlyOnceItAnswersAsAMachine)
{
    // A port of the maker's with the machine's serial number is open, but
    // what answers on it is no working K5: it counts as connected only once
    // it has answered its serial number readably. Until then the machine tab
    // offers no control panel; the operator hears of it once, not at every
    // try; and the machine plugged in again (at another node) is usable.
    struct Case {
        const char *name;
        QByteArray answer;   // empty: none
        int starting;        // lines so answered before a machine's answers; 0: every line
    };
    const QList<Case> cases = {
        {"garbage ended by the prompt", "\x01\xfe\x7f garbage\r\n>", 0},
        {"garbage without a prompt", "\x01\xfe\x7f garbage\r\n", 0},
        {"nothing", QByteArray(), 0},
        // A machine that is starting: asked again, it is connected as it is,
        // also when it takes longer than the first few questions (no USB
        // notice comes when it starts answering).
        {"garbage, then a machine's answers", "\x01\xfe\x7f garbage\r\n>", 1},
        {"garbage for longer, then a machine's answers", "\x01\xfe\x7f garbage\r\n>", 3},
        {"silent for longer, then a machine's answers", QByteArray(), 3},
    };
    SerialCommManager *link = SerialCommManager::inst();
    int serial = 4330;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++serial;
        auto listAt = [link, serial](const QString &path) {
            SerialPortEntry entry;
            entry.portName = path;
            entry.serialNumber = QString::number(serial);
            entry.hasVendorIdentifier = true;
            entry.vendorIdentifier = SerialCommManager::VendorId;
            link->setPortEnumerator([entry]() { return QList<SerialPortEntry>{entry}; });
            link->checkSerialPortConnections();
        };
        PtyPair broken, working;
        ASSERT_TRUE(broken.isReady() && working.isReady());
        QSerialPort brokenPeer, workingPeer;
        brokenPeer.setPortName(broken.peerPath());
        workingPeer.setPortName(working.peerPath());
        ASSERT_TRUE(brokenPeer.open(QIODevice::ReadWrite) && workingPeer.open(QIODevice::ReadWrite));
        int asked = 0;
        QObject::connect(&brokenPeer, &QIODevice::readyRead, [&]() {
            const QByteArray line = brokenPeer.readAll();
            asked += line.count('\n');
            if (c.starting > 0 && asked > c.starting)
                brokenPeer.write(line + "Serial Number: " + QByteArray::number(serial) + "\n>");
            else if (!c.answer.isEmpty())
                brokenPeer.write(c.answer);
        });
        QByteArray heard;
        QObject::connect(&workingPeer, &QIODevice::readyRead, [&]() {
            const int from = heard.size();
            heard += workingPeer.readAll();
            const int end = heard.lastIndexOf('\n');
            if (end < from)
                return;
            const QByteArray line = heard.mid(heard.lastIndexOf('\n', end - 1) + 1, end - heard.lastIndexOf('\n', end - 1));
            workingPeer.write(line == "serialnumber\n" ? line + "Serial Number: " + QByteArray::number(serial) + "\n>"
                                                      : line + ">");
        });
        QSignalSpy errors(link, &SerialCommManager::signal_error);
        QSignalSpy disconnected(link, &SerialCommManager::signal_deviceDisconnected);
        listAt(broken.devicePath());

        K5 k5;
        QSignalSpy connectedChanged(&k5, &K5::signal_connectedChanged);
        k5.connectToSerialNumber(serial);
        if (c.starting > 0) {
            ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }, 15000));
            EXPECT_EQ(asked, c.starting + 1);
            EXPECT_EQ(k5.receivedSerialNumber(), serial);
            EXPECT_LE(errors.count(), 1);
            link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
            link->checkSerialPortConnections();
            continue;
        }
        // Asked; a device that never ends its answer is asked again as the
        // link opens it once more, and its wait ends again.
        const bool prompted = c.answer.endsWith('>');
        const auto lost = [&]() {
            return std::count_if(disconnected.cbegin(), disconnected.cend(),
                                 [serial](const QList<QVariant> &d) { return d.at(0).toInt() == serial; });
        };
        ASSERT_TRUE(waitFor([&]() { return prompted ? asked >= 1 : lost() >= 2; }, 10000));
        ASSERT_TRUE(waitFor([&]() { return k5.usbQueueEmpty() && errors.count() >= 1; }, 5000));
        EXPECT_GE(asked, prompted ? 1 : 2);
        EXPECT_FALSE(k5.usbConnected());
        EXPECT_EQ(connectedChanged.count(), 0);
        EXPECT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Connection Error"));

        // Unplugged, and plugged in again at another node: now a machine.
        link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
        link->checkSerialPortConnections();
        listAt(working.devicePath());
        ASSERT_TRUE(waitFor([&]() { return k5.usbConnected(); }, 5000));
        EXPECT_EQ(k5.receivedSerialNumber(), serial);
        k5.requestUpdateDelays(1, 2, 3, 4, 5);
        EXPECT_TRUE(waitFor([&]() { return k5.usbQueueEmpty(); }));
        EXPECT_TRUE(heard.endsWith("laserdelays 1 2 3 4 5\n"));
        EXPECT_EQ(errors.count(), 1);

        link->setPortEnumerator([]() { return QList<SerialPortEntry>(); });
        link->checkSerialPortConnections();
        EXPECT_TRUE(waitFor([&]() { return !k5.usbConnected(); }));
    }
}
