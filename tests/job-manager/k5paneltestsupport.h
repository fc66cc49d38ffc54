#pragma once

// What the tests of the machine tab's K5 control panel share: a K5 engraver
// made the active machine as if its USB device were open, and text typed
// with the keys into a field of the scene.
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/serial/k5.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace K5PanelTest {

// With markConnected false, the machine counts as connected only as its
// link finds it (a device on the line that answers as a K5 does).
inline std::shared_ptr<K5> activeK5OnUsb(const QString &name, const QString &serialNumber, bool markConnected = true)
{
    Machines &machines = Machines::inst();
    EntryStructure row = DBMain::inst().machineTable()->structure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), name);
    row.set(QStringLiteral("Type"), int(Machine::GALVO_24));
    row.set(QStringLiteral("SerialNumber"), serialNumber);
    auto k5 = std::make_shared<K5>(row);
    // A machine made from its row binds itself to its device 100 ms later
    // (and finds none here); a timer of the same thread started after it
    // expires after it, so the link is up only from then on.
    QTest::qWait(150);
    const int index = machines.appendMachine(k5);
    machines.setCurrentIndex(index, true, false);
    if (markConnected)
        k5->setUsbConnected(true);
    return k5;
}

// The answers of the machine of serial number 1234 to the panel's reads:
// its addresses on 127.0.0.x, alignment 1 at (12, 3) with 50 mrad, the
// others at (0, 0) with 0 mrad, the delays 100, 50, 60, 70 and 80.
inline void answerTheReads(K5 &k5)
{
    k5.processRequest(1234, "serialnumber", "Serial Number: 1234");
    k5.processRequest(1234, "ifconfig --address", "127.0.0.20");
    k5.processRequest(1234, "ifconfig --netmask", "255.0.0.0");
    k5.processRequest(1234, "ifconfig --gateway", "127.0.0.1");
    k5.processRequest(1234, "alignment 0", "0 0 -1.5707963267948966");
    k5.processRequest(1234, "alignment 1", "Alignment[1]: 12 3 -1.5207963267948966");
    k5.processRequest(1234, "alignment 2", "0 0 -1.5707963267948966");
    k5.processRequest(1234, "laserdelays", "Jump:100\nLaserOff:50\nLaserOn:60\nMark:70\nPoly:80\n");
}

// The field of that name below the scene's root emptied, then the text typed.
inline void typeKeysInto(DialogFrameDriver &d, const char *name, const QString &text)
{
    QQuickItem *field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (field = findItem(root(), QString::fromLatin1(name))) && field->isVisible();
    }, 5000)) << name;
    d.click(field);
    field->setProperty("text", QString());
    for (const QChar ch : text)
        QTest::keyClick(window().view(), ch.toLatin1());
    EXPECT_EQ(field->property("text").toString(), text) << name;
}

} // namespace K5PanelTest
} // namespace
