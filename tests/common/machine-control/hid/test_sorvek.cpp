/*
 * Checks how a Sorvek machine turns its calls into request bytes and reply bytes into state,
 * positions, network and configuration. Some tests attach a fake device and let the bytes travel
 * through the machine's HidComm, which needs waitFor. The others hand replies straight to
 * processData() and look at the signals at once, with no device at all. Requests and replies share
 * a layout in which the code stands in the bytes after a leading zero byte, and the values follow
 * from byte 3 on for most codes.
 */
#include "common/machine-control/hid/hidcomm.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/hid/sorvekreports.h"
#include "fakehidtransport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "tests/common/machine-control/serial/eventwait.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Path = QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw5");

// A reply report of the given length: the hex bytes from byte 0 on, then zeros.
QByteArray reply(const char *hex, int length = 64)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    // The lower bound of 0 covers hex that already fills the length; it is then returned uncut.
    // For example, 7 bytes with length 14 get 7 zeros.
    bytes.append(QByteArray(qMax(0, length - bytes.size()), '\0'));
    return bytes;
}

class SorvekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy stores signal arguments as QVariant and needs these types registered to do
        // so; the tests read the arguments back with value<>().
        qRegisterMetaType<Sorvek::SystemState>("Sorvek::SystemState");
        qRegisterMetaType<AxisPositionType>("AxisPositionType");
        qRegisterMetaType<SystemInfoType>("SystemInfoType");
        qRegisterMetaType<ConfigReportType *>("ConfigReportType*");
        qRegisterMetaType<NetworkInfoType *>("NetworkInfoType*");
        transport = std::make_shared<FakeHidTransport>();
        HidTransport::setDefaultTransport(transport);
    }
    void TearDown() override { HidTransport::setDefaultTransport(nullptr); }

    std::shared_ptr<FakeHidTransport> transport;
};

} // namespace

TEST_F(SorvekTest, MachineAttachedBeforeItsObjectAsksForStateAndNetwork)
{
    // A Sorvek built without arguments takes the device with serial number 0.
    auto device = transport->add(Path, QStringLiteral("0"));
    device->outputLength = 8;
    Sorvek machine;
    ASSERT_TRUE(machine.hidComm()->isInitialized());
    ASSERT_TRUE(waitFor([&]() { return device->writes().size() == 2; }));
    EXPECT_EQ(device->writes().at(0), QByteArray::fromHex("0000010000000000"));
    EXPECT_EQ(device->writes().at(1), QByteArray::fromHex("0006020000000000"));

    // The state reply travels back through the link.
    QSignalSpy changed(&machine, &Sorvek::signal_stateChanged);
    // Filled up to the input report length, because the link drops shorter reports before the
    // machine sees them.
    device->pendingReads = {reply("00000105", device->inputLength)};
    ASSERT_TRUE(waitFor([&]() { return changed.count() == 1; }));
    EXPECT_EQ(machine.comm(), Sorvek::SystemRunning);
}

TEST_F(SorvekTest, QueuesRequestsByteForByte)
{
    Sorvek machine;   // no device: requests wait in the link's queue
    machine.getState();
    machine.getCurrentPosition();
    machine.getAwayPosition();
    machine.getCurrentTableHeight();
    machine.getPowerSpeedFrequency();
    machine.getStatusRegister();
    machine.getSystemInfo();
    machine.getConfiguation();
    machine.getNetworkInfo();
    // Goes out as 04b0 = 1200, 0960 = 2400, then the sign bytes ff for minus and 00 for plus, then
    // 0000 with sign 00 for z.
    machine.moveTo(-1200, 2400, 0);
    machine.moveTo(70000, -1, -5);   // only the low 16 bits of a magnitude go out
    auto device = transport->add(Path, QStringLiteral("0"));
    // A move request is 3 + 9 = 12 bytes long; with a shorter output report the link would drop
    // it.
    device->outputLength = 12;
    machine.hidComm()->checkDevicePathToConnect(Path);
    // The 11 requests made above, then the 2 questions that the opening itself adds behind them.
    ASSERT_TRUE(waitFor([&]() { return device->writes().size() == 13; }));
    // In the second move 70000 is 0x11170, of which 1170 remains. The signs of x and y follow both
    // magnitudes, while the sign of z follows its own.
    const QList<QByteArray> expected = {
        "000001", "000002", "000003", "000004", "000005", "000006", "000101", "000401", "000602",
        "000203" "04b00960ff00000000",
        "000203" "11700001" "00ff" "0005ff",
        "000001", "000602",   // requestInfo after the opening
    };
    for (int i = 0; i < expected.size(); ++i) {
        QByteArray padded = QByteArray::fromHex(expected.at(i));
        padded.append(QByteArray(12 - padded.size(), '\0'));
        EXPECT_EQ(device->writes().at(i).toHex(), padded.toHex()) << i;
    }

    machine.getState();
    machine.cancel();
    EXPECT_EQ(machine.hidComm()->queuedCount(), 0);
}

TEST_F(SorvekTest, StateRepliesSetConnectionAndBusyFlags)
{
    Sorvek machine;
    QSignalSpy updated(&machine, &Sorvek::signal_stateUpdated);
    QSignalSpy changed(&machine, &Sorvek::signal_stateChanged);
    // The field changes is the running total of change signals after the case, not the number for
    // that case alone.
    struct Case { const char *hex; Sorvek::SystemState state; bool connected; bool busy; int changes; };
    const QList<Case> cases = {
        {"00000105", Sorvek::SystemRunning, true, true, 1},
        {"00000105", Sorvek::SystemRunning, true, true, 1},   // again: updated, not changed
        {"00000100", Sorvek::SystemIdle, true, false, 2},
        {"000001ff", Sorvek::SystemDisconnected, false, false, 3},
    };
    int updates = 0;
    for (const Case &c : cases) {
        machine.processData(reply(c.hex));
        ++updates;
        EXPECT_EQ(updated.count(), updates) << c.hex;
        EXPECT_EQ(machine.comm(), c.state) << c.hex;
        EXPECT_EQ(machine.usbConnected(), c.connected) << c.hex;
        EXPECT_EQ(machine.usbBusy(), c.busy) << c.hex;
        EXPECT_EQ(changed.count(), c.changes) << c.hex;
    }
}

TEST_F(SorvekTest, DecodesRepliesByTheirCode)
{
    Sorvek machine;
    QSignalSpy position(&machine, &Sorvek::signal_currentPositionUpdate);
    // The magnitudes of x and y come first, then their signs, where 01 means minus; z has its sign
    // ahead of its magnitude. 04b0 is 1200 and gives 1.0, while for z 03e8 = 1000 gives 1.0, so
    // the two scales differ.
    machine.processData(reply("000002" "04b000000100" "0003e8"));
    ASSERT_EQ(position.count(), 1);
    const auto p = position.at(0).at(0).value<AxisPositionType>();
    EXPECT_DOUBLE_EQ(p.x, -1.0);
    EXPECT_DOUBLE_EQ(p.y, 0.0);
    EXPECT_DOUBLE_EQ(p.z, 1.0);

    QSignalSpy table(&machine, &Sorvek::signal_tablePositionUpdated);
    // e8 03 read low byte first is 1000, and the 01 behind it makes it -1.0.
    machine.processData(reply("000004" "e80301"));   // low byte first, negative
    ASSERT_EQ(table.count(), 1);
    EXPECT_DOUBLE_EQ(table.at(0).at(0).toDouble(), -1.0);

    QSignalSpy info(&machine, &Sorvek::signal_sysInfoUpdated);
    QSignalSpy unknown(&machine, &Sorvek::signal_unknownDataReceived);
    // The third byte is not part of the code here but the top byte of info1, which is why info1
    // becomes 0xff000102.
    machine.processData(reply("0001ff" "000102" "0304" "05"));   // 01 xx is system information
    machine.processData(reply("0007ff"));
    machine.processData(reply("000303"));                         // no decoder: dropped
    ASSERT_EQ(info.count(), 1);
    const auto i = info.at(0).at(0).value<SystemInfoType>();
    EXPECT_EQ(i.info1, 0xff000102);
    EXPECT_EQ(i.info2, 0x0304);
    EXPECT_EQ(i.info3, 5);
    ASSERT_EQ(unknown.count(), 1);
    EXPECT_EQ(unknown.at(0).at(0).toByteArray(), reply("0007ff"));

    QSignalSpy network(&machine, &Sorvek::networkChanged);
    QSignalSpy networkObject(machine.network(), &NetworkInfoType::networkChanged);
    machine.processData(reply("000602" "c0a8010a" "ffffff00" "c0a80101"));
    EXPECT_EQ(machine.network()->ip(), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(machine.network()->subnet(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(machine.network()->gateway(), QStringLiteral("192.168.1.1"));
    EXPECT_EQ(network.count(), 1);
    EXPECT_EQ(networkObject.count(), 1);

    QSignalSpy config(machine.configuration(), &ConfigReportType::configChanged);
    // The sign byte works the other way round from the position reply: 00 makes 10 into -10, and
    // 01 leaves 20 positive.
    machine.processData(reply("000401" "00000a" "010014"));
    EXPECT_EQ(machine.configuration()->xAdj(), -10);
    EXPECT_EQ(machine.configuration()->yAdj(), 20);
    machine.processData(reply("000401" "01000a"));
    EXPECT_EQ(machine.configuration()->xAdj(), 10);
    EXPECT_EQ(config.count(), 2);

    // The third value is 2 bytes wide and the others 4, so the reply needs 3 + 22 = 25 bytes.
    // Given an array, getStatusRegister() decodes it and returns the result; without one it queues
    // the request.
    QByteArray status = reply("000006" "00000001" "00000002" "0003" "00000004" "00000005" "00000006");
    const StatusInfoType s = machine.getStatusRegister(status);
    EXPECT_EQ(s.status1, 1);
    EXPECT_EQ(s.status3, 3);
    EXPECT_EQ(s.status6, 6);
}

TEST_F(SorvekTest, RepliesShorterThanTheirDecoderReadsAreDropped)
{
    Sorvek machine;
    QSignalSpy state(&machine, &Sorvek::signal_stateUpdated);
    QSignalSpy position(&machine, &Sorvek::signal_currentPositionUpdate);
    QSignalSpy config(&machine, &Sorvek::signal_configReportUpdated);
    QSignalSpy network(&machine, &Sorvek::signal_networkInfotUpdated);
    machine.processData(QByteArray::fromHex("000001"));
    // One byte short of the 12 that a position takes.
    machine.processData(reply("000002", 11));
    // The x adjustment is there in full, yet the reply is dropped whole; xAdj() staying 0 below
    // shows that nothing was taken over in part.
    machine.processData(reply("000401" "01000a", 49));
    // Three addresses of 4 bytes behind the 3 leading bytes need 15, so this is one short.
    machine.processData(reply("000602" "c0a8010a", 14));
    machine.processData(QByteArray::fromHex("00"));
    machine.processData(QByteArray());
    // Counts cannot be negative, so a sum of 0 means that none of the four signals came.
    EXPECT_EQ(state.count() + position.count() + config.count() + network.count(), 0);
    EXPECT_EQ(machine.configuration()->xAdj(), 0);
    EXPECT_EQ(machine.network()->ip(), QString());
    QByteArray shortStatus = reply("000006", 24);
    EXPECT_EQ(machine.getStatusRegister(shortStatus).status1, 0);
}

TEST_F(SorvekTest, RemovalDisconnectsEvenWithoutAnyStateReply)
{
    auto device = transport->add(Path, QStringLiteral("0"));
    Sorvek machine;
    ASSERT_TRUE(machine.hidComm()->isInitialized());
    QSignalSpy changed(&machine, &Sorvek::signal_stateChanged);
    // The device stays in the fake transport; the notice alone has to close the link and reach the
    // machine.
    machine.hidComm()->checkDevicePathToDisconnect(Path);
    // A machine also reads as disconnected before its first reply, so this signal has to come from
    // the removal itself, not from a difference between two states.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(machine.comm(), Sorvek::SystemDisconnected);
    EXPECT_FALSE(machine.usbConnected());
    EXPECT_FALSE(device->isOpen());
}
