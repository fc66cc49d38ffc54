/*
 * Exercises the HID link against a fake transport: which device a link opens, how its queued
 * requests go out, which input it passes on, and how it takes unplugging and replugging. A link
 * looks for its device while it is being constructed, so the fake transport has to be the default
 * before any HidComm exists. Tests play the device through the state object that add() returns,
 * and play the USB notices by calling the link's checkDevicePath methods. Writes go out in the
 * background and are awaited with waitFor, while input is polled directly through readData(). The
 * tests outside the fixture cover path and descriptor parsing and the device monitor, and need no
 * transport.
 */
#include "common/machine-control/hid/hidcomm.h"
#include "common/machine-control/hid/hiddevicepath.h"
#include "common/machine-control/hid/hidreportdescriptor.h"
#include "common/machine-control/hid/usbdevicemonitor.h"
#include "fakehidtransport.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include "tests/common/machine-control/serial/eventwait.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Both paths carry the same ids and differ in the node alone, so a link can tell the two devices
// apart by serial number or full path, not by ids.
const QString PathA = QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw3");
const QString PathB = QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw7");

class HidLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        transport = std::make_shared<FakeHidTransport>();
        HidTransport::setDefaultTransport(transport);
    }
    // The default transport outlives a single test; clearing it keeps this test's devices from
    // being found by the next one.
    void TearDown() override { HidTransport::setDefaultTransport(nullptr); }

    // The same object the default was set to, kept here so that a test can add and remove devices
    // after its links are built.
    std::shared_ptr<FakeHidTransport> transport;
};

} // namespace

TEST(HidDevicePathTest, FormsAndMatchesPaths)
{
    EXPECT_EQ(HidDevicePath::make(0x1453, 0x0004, QStringLiteral("/dev/hidraw0")),
              QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw0"));
    // The ids come from the 0003:1453:0004.000A component of the sysfs path; the PCI address
    // before it also has colons and must not be taken for them.
    EXPECT_EQ(HidDevicePath::fromSysPath(
                  QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/0003:1453:0004.000A/hidraw/hidraw0"),
                  QStringLiteral("/dev/hidraw0")),
              QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw0"));
    // A path with no such component gives an empty string, not a path with zero ids.
    EXPECT_TRUE(HidDevicePath::fromSysPath(QStringLiteral("/sys/devices/virtual/tty/ttyS0"), QString()).isEmpty());
    EXPECT_EQ(HidDevicePath::deviceNode(PathA), QStringLiteral("/dev/hidraw3"));

    struct Case { QString path; bool matches; };
    const QList<Case> cases = {
        {QStringLiteral("HID#VID_1453&PID_0004#/dev/hidraw1"), true},
        {QStringLiteral("hid#vid_1453&pid_0005#/dev/hidraw1"), false},
        {QStringLiteral("hid#vid_1454&pid_0004#/dev/hidraw1"), false},
        {QStringLiteral("/dev/hidraw1"), false},
    };
    // The ids are given here as decimal 1453 and 4, and their decimal digits are matched with the
    // digits in the path: 4 fits pid_0004. The hexadecimal 0x1453 that make() takes is 5203 and
    // would not fit.
    for (const Case &c : cases)
        EXPECT_EQ(HidDevicePath::matchesIds(c.path, 1453, 4), c.matches) << c.path.toStdString();
}

TEST(HidReportDescriptorTest, CountsLongestReportPlusIdByte)
{
    // Vendor page, 64-byte input and 32-byte output report, no report ids.
    const QByteArray bytes = QByteArray::fromHex("0600ff0901a101" "750895400901" "8102"
                                                 "750895200901" "9102" "c0");
    HidReportDescriptor::Lengths lengths = HidReportDescriptor::reportLengths(bytes);
    ASSERT_TRUE(lengths.valid);
    // 64 fields of 8 bits make 64 bytes, and the id byte makes 65. That byte is counted although
    // this descriptor declares no report ids; the output report gives 32 + 1 = 33 in the same way.
    EXPECT_EQ(lengths.input, 65);
    EXPECT_EQ(lengths.output, 33);
    EXPECT_FALSE(lengths.numberedReports);

    // Two numbered input reports: the longer one counts.
    const QByteArray numbered = QByteArray::fromHex("0600ff0901a10185017508950481028502950a8102c0");
    // The first report has 4 fields and the second 0x0a = 10. The field size of 8 bits is stated
    // once and carries over to the second, so the longest is 10 + 1 = 11 bytes; adding the reports
    // up would give a wrong length.
    lengths = HidReportDescriptor::reportLengths(numbered);
    ASSERT_TRUE(lengths.valid);
    EXPECT_EQ(lengths.input, 11);
    EXPECT_TRUE(lengths.numberedReports);

    // An item whose data runs past the end is refused.
    EXPECT_FALSE(HidReportDescriptor::reportLengths(QByteArray::fromHex("0600")).valid);
}

TEST_F(HidLinkTest, OpensTheDeviceWithTheMachinesSerialNumberByItsLowerCasePath)
{
    transport->add(QStringLiteral("HID#VID_1453&PID_0004#/DEV/HIDRAW2"), QStringLiteral("5"));
    auto mine = transport->add(QStringLiteral("HID#VID_1453&PID_0004#/dev/hidraw3"), QStringLiteral("77"));
    transport->add(QStringLiteral("hid#vid_046d&pid_c077#/dev/hidraw0"), QStringLiteral("77"));

    HidComm link(1453, 4, 77);
    EXPECT_TRUE(link.isInitialized());
    EXPECT_EQ(link.devicePath(), QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw3"));
    // Devices with fitting ids are opened in turn until one gives serial number 77, so hidraw2 is
    // opened and turned down first. The hidraw0 device has the right serial number but is ruled
    // out by its ids without being opened.
    EXPECT_EQ(transport->openedPaths,
              QStringList({QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw2"),
                           QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw3")}));
    EXPECT_TRUE(mine->isOpen());
    EXPECT_EQ(link.deviceDescription(), QStringLiteral("Maker Engraver 77"));
}

TEST_F(HidLinkTest, TheSerialNumberStringThatTheDeviceGivesNowDecidesWhetherItIsTheMachine)
{
    struct Case { std::optional<QString> deviceSerial; int machineSerial; bool opens; };
    // A missing string and one that is not a number both count as serial number 0. Zero is no
    // wildcard, though: a machine with number 0 leaves the device numbered 12 alone.
    const QList<Case> cases = {
        {QStringLiteral("0"), 0, true},
        {QStringLiteral("ABC"), 0, true},
        {std::nullopt, 0, true},
        {QStringLiteral("12"), 0, false},
        {QStringLiteral("ABC"), 12, false},
    };
    for (const Case &c : cases) {
        // A new transport for each case, so that no device of an earlier case is left under the
        // same path.
        auto t = std::make_shared<FakeHidTransport>();
        HidTransport::setDefaultTransport(t);
        auto state = t->add(PathA, c.deviceSerial);
        HidComm link(1453, 4, c.machineSerial);
        EXPECT_EQ(link.isInitialized(), c.opens) << c.deviceSerial.value_or(QStringLiteral("<none>")).toStdString();
        // A device that was turned down must also be closed again, or it would stay occupied by a
        // link that does not use it.
        EXPECT_EQ(state->isOpen(), c.opens);
    }

    // A device that gives no serial-number string is judged by that, not by
    // the string of the device the link had before: machine 5's link does
    // not take it for its own.
    auto t = std::make_shared<FakeHidTransport>();
    HidTransport::setDefaultTransport(t);
    t->add(PathA, QStringLiteral("5"));
    HidComm link(1453, 4, 5);
    ASSERT_TRUE(link.isInitialized());
    t->remove(PathA);
    link.checkDevicePathToDisconnect(PathA);
    auto other = t->add(PathB, std::nullopt);
    link.checkDevicePathToConnect(PathB);
    EXPECT_FALSE(link.isInitialized());
    EXPECT_FALSE(other->isOpen());
}

TEST_F(HidLinkTest, UnpluggingOneOfTwoMachinesClosesOnlyItsOwnLink)
{
    auto a = transport->add(PathA, QStringLiteral("11"));
    auto b = transport->add(PathB, QStringLiteral("22"));
    HidComm linkA(1453, 4, 11), linkB(1453, 4, 22);
    ASSERT_TRUE(linkA.isInitialized() && linkB.isInitialized());
    QSignalSpy removedA(&linkA, &HidComm::signal_deviceRemoved);
    QSignalSpy removedB(&linkB, &HidComm::signal_deviceRemoved);

    // The link keeps its path in lower case, so an announcement in upper case checks that the
    // comparison ignores case.
    const QString announced = PathB.toUpper();
    transport->remove(PathB);
    // Both links get the same notice; each has to decide by its own path whether it is meant.
    linkA.checkDevicePathToDisconnect(announced);
    linkB.checkDevicePathToDisconnect(announced);
    EXPECT_TRUE(linkA.isInitialized());
    EXPECT_FALSE(linkB.isInitialized());
    EXPECT_EQ(removedA.count(), 0);
    EXPECT_EQ(removedB.count(), 1);
    EXPECT_TRUE(a->isOpen());
    EXPECT_FALSE(b->isOpen());

    // Plugged in again: the arrival opens it; A ignores the arrival.
    b = transport->add(PathB, QStringLiteral("22"));
    // Counting the opens also catches a link that closes and reopens its device, which
    // isInitialized() alone would not show.
    const int opensOfA = a->opens;
    QSignalSpy initializedB(&linkB, &HidComm::signal_initialized);
    linkA.checkDevicePathToConnect(PathB);
    linkB.checkDevicePathToConnect(PathB);
    EXPECT_TRUE(linkB.isInitialized());
    EXPECT_EQ(initializedB.count(), 1);
    EXPECT_EQ(a->opens, opensOfA);
    EXPECT_TRUE(linkA.isInitialized());
}

TEST_F(HidLinkTest, QueuedRequestsGoOutInOrderZeroPaddedOnePerTick)
{
    HidComm link(1453, 4, 9);
    ASSERT_FALSE(link.isInitialized());
    link.enqueue(QByteArray::fromHex("000001"));
    link.enqueue(QByteArray::fromHex("000602"));
    link.sendQueuedData();                 // closed: the request stays at the head
    EXPECT_EQ(link.queuedCount(), 2);

    auto state = transport->add(PathA, QStringLiteral("9"));
    // Set before the link opens the device, since requests are padded to this length: 3 bytes get
    // 5 zeros behind them.
    state->outputLength = 8;
    state->writeFailures = 1;              // the first write cannot go out
    link.checkDevicePathToConnect(PathA);
    ASSERT_TRUE(link.isInitialized());
    ASSERT_TRUE(waitFor([&]() { return state->writes().size() == 2; }));
    // The failed first write is not listed in writes(), so finding 000001 here and 000602 next
    // shows that the retry kept its place ahead of the later request.
    EXPECT_EQ(state->writes().at(0), QByteArray::fromHex("0000010000000000"));
    EXPECT_EQ(state->writes().at(1), QByteArray::fromHex("0006020000000000"));

    // A request longer than the output report is dropped, the next one goes.
    link.enqueue(QByteArray(9, '\x01'));
    link.enqueue(QByteArray::fromHex("00"));
    ASSERT_TRUE(waitFor([&]() { return state->writes().size() == 3; }));
    EXPECT_EQ(state->writes().at(2), QByteArray(8, '\0'));
    EXPECT_EQ(link.queuedCount(), 0);

    // No events are processed between these two calls, so the request is still queued when it is
    // cleared. That 000002 turns up below as the fourth write confirms that 0001 did not go out.
    link.enqueue(QByteArray::fromHex("0001"));
    link.clearQueue();
    EXPECT_EQ(link.queuedCount(), 0);

    // A device that refuses writes for a while: the request is tried at
    // every tick and stays at the head, but is logged once per run of
    // failures, not at every tick.
    LogCapture log;
    // Each refused write takes one off this counter, so 100 refusals need 100 tries, hence the
    // longer wait below. The counter at 0 proves that the request really was retried.
    state->writeFailures = 100;
    link.enqueue(QByteArray::fromHex("000002"));
    ASSERT_TRUE(waitFor([&]() { return state->writes().size() == 4; }, 10000));
    EXPECT_EQ(state->writeFailures, 0);
    EXPECT_EQ(state->writes().at(3), QByteArray::fromHex("0000020000000000"));
    EXPECT_EQ(log.count(QStringLiteral("Last error")), 1);
    EXPECT_LE(log.count(QStringLiteral("In HidComm::sendData")), 1);
    // The write that succeeded ended the first run of failures, so these two refusals form a new
    // run and add one more line, not two.
    state->writeFailures = 2;
    link.enqueue(QByteArray::fromHex("000004"));
    ASSERT_TRUE(waitFor([&]() { return state->writes().size() == 5; }));
    EXPECT_EQ(log.count(QStringLiteral("Last error")), 2);
}

// A write still on its way when the device's removal closes the link is
// seen through after the next opening: a request the old device took is not
// written again, one it did not take goes first to the device plugged in.
TEST_F(HidLinkTest, AWriteOnItsWayAcrossAReplugReachesTheMachineOnce)
{
    for (const bool taken : {true, false}) {
        auto t = std::make_shared<FakeHidTransport>();
        HidTransport::setDefaultTransport(t);
        auto before = t->add(PathA, QStringLiteral("8"));
        before->outputLength = 4;
        HidComm link(1453, 4, 8);
        ASSERT_TRUE(link.isInitialized());
        // From here on the device holds a write it is given without finishing it, which keeps
        // 000001 on its way while 000002 waits in the queue.
        before->wedge();
        link.enqueue(QByteArray::fromHex("000001"));
        link.enqueue(QByteArray::fromHex("000002"));
        // The write must have reached the device before the link is closed; otherwise both
        // requests would still be queued and nothing would be on its way.
        ASSERT_TRUE(waitFor([&]() { return before->writesHeld() == 1; }));
        link.checkDevicePathToDisconnect(PathA);
        ASSERT_FALSE(link.isInitialized());
        if (taken) {
            // The old device finishes the write after the link has closed. Waiting for that
            // settles the outcome before the new device appears.
            before->free();
            ASSERT_TRUE(waitFor([&]() { return before->writesHeld() == 0; }));
        }
        // When not taken, the write is still held as the device goes, and has to count as failed:
        // 000001 returns to the front, ahead of 000002.
        t->remove(PathA);

        auto after = t->add(PathB, QStringLiteral("8"));
        after->outputLength = 4;
        link.checkDevicePathToConnect(PathB);
        ASSERT_TRUE(link.isInitialized());
        ASSERT_TRUE(waitFor([&]() { return after->writes().size() == (taken ? 1 : 2); })) << taken;
        EXPECT_TRUE(waitFor([&]() { return !link.isWriting(); }));
        EXPECT_EQ(before->writes(), taken ? QByteArrayList {QByteArray::fromHex("00000100")} : QByteArrayList {});
        const QByteArrayList expected = taken ? QByteArrayList {QByteArray::fromHex("00000200")}
                                              : QByteArrayList {QByteArray::fromHex("00000100"),
                                                                QByteArray::fromHex("00000200")};
        EXPECT_EQ(after->writes(), expected) << taken;
        EXPECT_FALSE(before->isOpen());
    }
}

TEST_F(HidLinkTest, DeliversOnlyWholeInputReports)
{
    auto state = transport->add(PathA, QStringLiteral("3"));
    state->inputLength = 4;
    HidComm link(1453, 4, 3);
    ASSERT_TRUE(link.isInitialized());
    QSignalSpy data(&link, &HidComm::signal_dataRecieved);

    state->pendingReads = {QByteArray::fromHex("000001"),          // short: dropped
                           QByteArray::fromHex("0000010500"),       // cut to one report
                           QByteArray::fromHex("00000102")};
    // One poll more than there are reports, so that polling with nothing pending is covered too.
    for (int i = 0; i < 4; ++i)
        link.readData();
    ASSERT_EQ(data.count(), 2);
    EXPECT_EQ(data.at(0).at(0).toByteArray(), QByteArray::fromHex("00000105"));
    EXPECT_EQ(data.at(1).at(0).toByteArray(), QByteArray::fromHex("00000102"));

    // A device whose reads fail (on its way out) is logged once per run of
    // failures, not at every poll until its removal is announced.
    LogCapture log;
    state->readError = true;
    for (int i = 0; i < 50; ++i)
        link.readData();
    EXPECT_EQ(data.count(), 2);
    EXPECT_EQ(log.count(QStringLiteral("Something bad happened")), 1);
    // A read that works ends the run of failures, so the next failing read is logged again.
    state->readError = false;
    state->pendingReads = {QByteArray::fromHex("00000103")};
    link.readData();
    EXPECT_EQ(data.count(), 3);
    state->readError = true;
    link.readData();
    link.readData();
    EXPECT_EQ(log.count(QStringLiteral("Something bad happened")), 2);

    // A device that declares an input report of length 0 delivers nothing.
    auto t = std::make_shared<FakeHidTransport>();
    HidTransport::setDefaultTransport(t);
    auto empty = t->add(PathB, QStringLiteral("4"));
    empty->inputLength = 0;
    // An empty read is exactly as long as the declared length 0, so a check for whole reports
    // would let it through; the zero length must be refused by itself.
    empty->pendingReads = {QByteArray()};
    HidComm zero(1453, 4, 4);
    QSignalSpy none(&zero, &HidComm::signal_dataRecieved);
    zero.readData();
    EXPECT_EQ(none.count(), 0);
}

TEST_F(HidLinkTest, ReconnectingReportsRemovalAndDestructionDoesNot)
{
    auto first = transport->add(PathA, QStringLiteral("1"));
    auto second = transport->add(PathB, QStringLiteral("2"));
    // Held by pointer so that the link can be destroyed while the spy goes on keeping its count.
    auto link = std::make_unique<HidComm>(1453, 4, 1);
    ASSERT_TRUE(link->isInitialized());
    QSignalSpy removed(link.get(), &HidComm::signal_deviceRemoved);
    // Moving to another serial number closes the first device, and that counts as a removal,
    // although the device is still attached.
    link->connectToSerialNumber(2);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(link->devicePath(), PathB);
    EXPECT_FALSE(first->isOpen());
    // Destruction closes the device without the signal, so listeners are not called for a link
    // that is going away.
    link.reset();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(second->isOpen());
}

TEST(UsbDeviceMonitorTest, StartsAndStopsWithoutEvents)
{
    UsbDeviceMonitor monitor;
    QSignalSpy hid(&monitor, &UsbDeviceMonitor::hidDeviceConnected);
    // Gives queued notices a chance to arrive: devices already attached to the host must not be
    // announced as new.
    QCoreApplication::processEvents();
    EXPECT_EQ(hid.count(), 0);
}
