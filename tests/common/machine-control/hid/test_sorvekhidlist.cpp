// Sorvek machines over HID as the job manager holds them: machine objects of
// the machine list, reached by the USB notices the list passes on to their
// links, over the fake HID transport.

#include "common/machine-control/hid/hidcomm.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "fakehidtransport.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUuid>

#include "tests/common/machine-control/serial/eventwait.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString PathA = QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw3");
const QString PathB = QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw4");
const QString PathAReplugged = QStringLiteral("hid#vid_1453&pid_0004#/dev/hidraw9");

// A request as the device gets it: zero-padded to the output report.
QByteArray report(const char *hex, int length = 64)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(length - bytes.size(), '\0'));
    return bytes;
}

QByteArrayList reports(std::initializer_list<const char *> hex)
{
    QByteArrayList list;
    for (const char *h : hex)
        list.append(report(h));
    return list;
}

// The connection errors shown to the operator (here answered by
// themselves) whose text holds `detail`.
int connectionErrorsShown(const LogCapture &log, const QString &detail)
{
    const QStringList lines = log.lines();
    return int(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.contains(QStringLiteral("Message answered automatically"))
            && line.contains(QStringLiteral("Connection Error")) && line.contains(detail);
    }));
}

class SorvekHidList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<Sorvek::SystemState>("Sorvek::SystemState");
        // Messages answer themselves: no test waits for a person.
        MessageDialog::inst(true);
        MessageDialog::setAutoAnswer(true);
        transport = std::make_shared<FakeHidTransport>();
        HidTransport::setDefaultTransport(transport);
        list = std::make_unique<Machines>();
        list->setTable("Machines", "Name");
        ASSERT_TRUE(list->table());
    }
    void TearDown() override
    {
        list.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HidTransport::setDefaultTransport(nullptr);
    }

    // Adds a machine of the older family with the serial number, as the
    // add-machine dialog does; the machine list's object for it.
    Sorvek *add(const QString &serial)
    {
        auto item = list->defaultItem();
        item->set("Name", "Sorvek " + serial + " " + QUuid::createUuid().toString(QUuid::Id128).left(8));
        item->set("Type", int(Machine::SORVEK_32_R7));
        item->set("LaserType_1", "CO2");
        item->set("LaserPower_1", "40");
        item->set("SerialNumber", serial);
        if (!list->requestDatabaseAddFromQml())
            return nullptr;
        return qobject_cast<Sorvek *>(list->machineFromId(list->currentId()).get());
    }

    // The same for a machine whose device is attached: once it has asked for
    // the state and the network and the device has answered idle; null when
    // that did not happen.
    Sorvek *addIdle(const QString &serial, FakeHidState &device)
    {
        Sorvek *machine = add(serial);
        if (!machine || !waitFor([&]() { return device.writes().size() == 2; }))
            return nullptr;
        device.pendingReads = {report("00000100", device.inputLength)};
        return waitFor([&]() { return machine->comm() == Sorvek::SystemIdle; }) ? machine : nullptr;
    }

    std::shared_ptr<FakeHidTransport> transport;
    std::unique_ptr<Machines> list;
};

} // namespace

// One machine's device takes a write and holds it: the other machine on HID
// goes on being served meanwhile, and once the device lets go, its requests
// reach it in order, each once.
TEST_F(SorvekHidList, AWedgedDeviceHoldsUpNeitherTheProgramNorTheOtherMachine)
{
    auto deviceA = transport->add(PathA, QStringLiteral("11"));
    auto deviceB = transport->add(PathB, QStringLiteral("22"));
    deviceA->wedge();
    Sorvek *a = add("11");
    Sorvek *b = add("22");
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->hidComm()->isInitialized() && b->hidComm()->isInitialized());

    ASSERT_TRUE(waitFor([&]() { return deviceA->writesHeld() == 1 && deviceB->writes().size() == 2; }));
    deviceB->pendingReads = {report("00000105", deviceB->inputLength)};
    EXPECT_TRUE(waitFor([&]() { return b->comm() == Sorvek::SystemRunning && deviceA->writesHeld() == 1; }));
    EXPECT_FALSE(deviceA->wroteOn(QCoreApplication::instance()->thread()));
    EXPECT_EQ(a->comm(), Sorvek::SystemDisconnected);

    deviceA->free();
    ASSERT_TRUE(waitFor([&]() { return deviceA->writes().size() == 2; }));
    EXPECT_EQ(deviceA->writes(), reports({"000001", "000602"}));
    EXPECT_EQ(deviceB->writes(), reports({"000001", "000602"}));
}

// A device that takes only part of a report: the request is not counted as
// sent; it goes again, whole, before the requests behind it.
TEST_F(SorvekHidList, ARequestTheDeviceTookInPartGoesAgainWholeAheadOfTheRest)
{
    auto device = transport->add(PathA, QStringLiteral("11"));
    device->shortWrites = 2;
    Sorvek *machine = add("11");
    ASSERT_TRUE(machine);
    machine->getCurrentPosition();
    machine->moveTo(-1200, 2400, 0);
    ASSERT_TRUE(waitFor([&]() { return device->wholeWrites().size() == 4; }));
    EXPECT_EQ(device->wholeWrites(), reports({"000001", "000602", "000002", "000203" "04b00960ff00000000"}));
    EXPECT_EQ(device->writes().size(), 6);
    EXPECT_TRUE(waitFor([&]() { return !machine->hidComm()->isWriting(); }));
    EXPECT_EQ(machine->hidComm()->queuedCount(), 0);
    EXPECT_EQ(device->writes().size(), 6);
}

// Unplugged while a request of a burst is on its way, and plugged in again
// under another device path: the machine shows itself disconnected
// meanwhile, and afterwards every request of the burst reaches the machine
// whole, once, in order, ahead of the state questions of the new opening. A
// cancel drops what is queued and the one on its way, should it fail.
TEST_F(SorvekHidList, UnpluggedMidBurstAndPluggedBackUnderAnotherPath)
{
    auto first = transport->add(PathA, QStringLiteral("11"));
    Sorvek *machine = addIdle("11", *first);
    ASSERT_TRUE(machine);

    first->wedge();
    machine->getCurrentPosition();
    machine->moveTo(1200, 1200, 0);
    machine->getCurrentTableHeight();
    ASSERT_TRUE(waitFor([&]() { return first->writesHeld() == 1; }));
    QSignalSpy changed(machine, &Sorvek::signal_stateChanged);
    transport->remove(PathA);
    emit list->signal_hidDeviceDisconnected(PathA.toUpper());
    EXPECT_EQ(machine->comm(), Sorvek::SystemDisconnected);
    EXPECT_FALSE(machine->usbConnected());
    EXPECT_EQ(changed.count(), 1);

    auto second = transport->add(PathAReplugged, QStringLiteral("11"));
    emit list->signal_hidDeviceConnected(PathAReplugged);
    ASSERT_TRUE(machine->hidComm()->isInitialized());
    EXPECT_EQ(machine->hidComm()->devicePath(), PathAReplugged);
    ASSERT_TRUE(waitFor([&]() { return second->writes().size() == 5; }));
    EXPECT_EQ(second->writes(), reports({"000002", "000203" "04b004b00000000000", "000004", "000001", "000602"}));
    EXPECT_EQ(first->wholeWrites(), reports({"000001", "000602"}));
    EXPECT_FALSE(first->isOpen());

    // Cancelled while the device holds a write, which then fails: it does
    // not go again, nor does anything queued behind it.
    second->wedge();
    machine->getCurrentPosition();
    machine->getState();
    ASSERT_TRUE(waitFor([&]() { return second->writesHeld() == 1; }));
    machine->cancel();
    second->writeFailures = 1;
    second->free();
    machine->getAwayPosition();
    ASSERT_TRUE(waitFor([&]() { return second->writes().size() == 6; }));
    EXPECT_EQ(second->writes().last(), report("000003"));
    EXPECT_TRUE(waitFor([&]() { return !machine->hidComm()->isWriting(); }));
    EXPECT_EQ(second->writes().size(), 6);
}


// The device goes from the bus and no removal notice comes (no udev events
// reach the program): its reads and writes fail. The link sees it gone and
// closes, and the machine shows itself disconnected, instead of keeping the
// requests made meanwhile as if they were sent. Plugged in again, they reach
// it in order ahead of the state questions of the new opening.
TEST_F(SorvekHidList, ADeviceGoneWithoutARemovalNoticeClosesItsLink)
{
    auto first = transport->add(PathA, QStringLiteral("11"));
    Sorvek *machine = addIdle("11", *first);
    ASSERT_TRUE(machine);

    QSignalSpy removed(machine->hidComm(), &HidComm::signal_deviceRemoved);
    transport->remove(PathA);
    machine->getCurrentPosition();
    ASSERT_TRUE(waitFor([&]() { return !machine->usbConnected(); }, 5000));
    EXPECT_FALSE(machine->hidComm()->isInitialized());
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(waitFor([&]() { return !machine->hidComm()->isWriting(); }));
    EXPECT_EQ(first->wholeWrites().size(), 2);

    auto second = transport->add(PathAReplugged, QStringLiteral("11"));
    emit list->signal_hidDeviceConnected(PathAReplugged);
    ASSERT_TRUE(machine->hidComm()->isInitialized());
    ASSERT_TRUE(waitFor([&]() { return second->writes().size() == 3; }));
    EXPECT_EQ(second->writes(), reports({"000002", "000001", "000602"}));

    // A device whose reads fail for a while but that is still there stays
    // open: it is not taken for gone.
    second->readError = true;
    waitFor([]() { return false; }, 300);
    EXPECT_TRUE(machine->hidComm()->isInitialized());
    second->readError = false;
    machine->getState();
    EXPECT_TRUE(waitFor([&]() { return second->writes().size() == 4; }));
}

// A device of the family that cannot be opened (its node not open to the
// operator, say): the operator is told once, with the reason, not at every
// USB notice and not once per machine of the family. Once it can be opened
// and is announced again, the machine is connected; refused again after it
// was unplugged, it is told again.
TEST_F(SorvekHidList, ADeviceThatCannotBeOpenedIsToldOnce)
{
    LogCapture log;
    auto device = transport->add(PathA, QStringLiteral("11"));
    device->openFails = true;
    transport->openError = QStringLiteral("Permission denied");
    Sorvek *machine = add("11");
    Sorvek *other = add("22");
    ASSERT_TRUE(machine && other);
    emit list->signal_hidDeviceConnected(PathA);
    emit list->signal_hidDeviceConnected(PathA);
    QCoreApplication::processEvents();
    const auto told = [&]() { return connectionErrorsShown(log, QStringLiteral("Permission denied")); };
    EXPECT_TRUE(waitFor([&]() { return told() >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), 1);
    EXPECT_FALSE(machine->usbConnected());

    device->openFails = false;
    emit list->signal_hidDeviceConnected(PathA);
    ASSERT_TRUE(machine->hidComm()->isInitialized());
    EXPECT_TRUE(waitFor([&]() { return device->writes().size() == 2; }));

    transport->remove(PathA);
    emit list->signal_hidDeviceDisconnected(PathA);
    auto again = transport->add(PathA, QStringLiteral("11"));
    again->openFails = true;
    emit list->signal_hidDeviceConnected(PathA);
    EXPECT_TRUE(waitFor([&]() { return told() == 2; }));
}

// A device that is there but refuses every write: the request stays at the
// head of the queue and is tried again, and the operator is told once that
// the machine gets nothing, not at every try. Once the device takes it, it
// goes, and the requests behind it follow.
TEST_F(SorvekHidList, ADeviceThatRefusesEveryWriteIsToldOnce)
{
    LogCapture log;
    auto device = transport->add(PathA, QStringLiteral("11"));
    Sorvek *machine = add("11");
    ASSERT_TRUE(machine);
    ASSERT_TRUE(waitFor([&]() { return device->writes().size() == 2; }));
    device->writeFailures = 1 << 30;
    machine->getCurrentPosition();
    machine->getAwayPosition();
    const auto told = [&]() { return connectionErrorsShown(log, QStringLiteral("Serial Number: 11")); };
    ASSERT_TRUE(waitFor([&]() { return told() == 1; }, 10000));
    waitFor([]() { return false; }, 500);
    EXPECT_EQ(told(), 1);
    EXPECT_TRUE(machine->hidComm()->isInitialized());
    EXPECT_EQ(machine->hidComm()->queuedCount() + int(machine->hidComm()->isWriting()), 2);

    device->writeFailures = 0;
    ASSERT_TRUE(waitFor([&]() { return device->writes().size() == 4; }));
    EXPECT_EQ(device->writes().mid(2), reports({"000002", "000003"}));
    EXPECT_EQ(told(), 1);
}
