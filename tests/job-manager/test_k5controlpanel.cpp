// The K5 control panel of the machine tab as a German-speaking operator
// meets it: the machine's answers fill it, values are typed with the keys,
// and Save sends to the machine only what lies within each field's range,
// the angle read with the decimal comma the field shows and takes.
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/dialogtypes.h"
#include "common/machine-control/serial/serialcommmanager.h"
#include "tests/common/machine-control/serial/ptypair.h"
#include "tests/job-manager/k5paneltestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QScopeGuard>
#include <QMap>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Numbers in the German way: read when the window's locale is first made.
const bool germanNumbers = (setenv("LC_ALL", "de_DE.UTF-8", 1), setenv("LANG", "de_DE.UTF-8", 1), true);

QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

QQuickItem *named(const char *name)
{
    return findItem(root(), QString::fromLatin1(name));
}

DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    emit window().signal_cancelCurrentDialog();
    window().showNormal();
    window().resize(994, 660);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    instance = std::make_unique<DialogFrameDriver>(window().view(), root(), frame());
    return *instance;
}

} // namespace

TEST(JobManagerK5Panel, SavesOnlyValuesWithinTheirRangesAndReadsTheAngleInTheLocale)
{
    ASSERT_TRUE(germanNumbers);
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    const std::shared_ptr<K5> k5 = K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo bench"), QStringLiteral("1234"));
    window().manager()->setAdvancedMode(true);
    const auto restore = qScopeGuard([&] {
        window().manager()->setAdvancedMode(false);
        d.closeAll();
    });

    QObject *tabView = root()->property("tabView").value<QObject *>();
    tabView->setProperty("currentTab", 0);
    QQuickItem *button = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (button = named("controlPanelButton")) && button->isVisible() && button->isEnabled();
    }, 10000));
    d.click(button);
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogGalvoControl && d.area(false)->isVisible(), 10000);

    K5PanelTest::answerTheReads(*k5);
    // The angle as the field takes it, with the decimal comma.
    EXPECT_EQ(named("k5Align1Angle")->property("text").toString(), "50,0");
    EXPECT_TRUE(named("k5Align1Angle")->property("acceptableInput").toBool());
    // Once the link is through with the reads.
    ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("saveButton")) != nullptr, 5000);

    // A value the field holds but that is not one it takes keeps Save off;
    // the ends of each range are values.
    struct Case {
        const char *field;
        QString text;
        bool saves;
    };
    const QList<Case> cases = {
        {"k5Align0Angle", "150", false},     {"k5Align0Angle", "-100", true}, {"k5Align0Angle", "100", true},
        {"k5Align0Angle", "-", false},       {"k5Align2X", "65535", true},     {"k5Align2X", "", false},
        {"k5SerialNumber", "", false},       {"k5SerialNumber", "9999", true}, {"k5DelayMark", "", false},
        {"k5DelayMark", "0", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text.toStdString());
        K5PanelTest::typeKeysInto(d, c.field, c.text);
        EXPECT_EQ(bool(d.areaButton(false, QStringLiteral("saveButton"))), c.saves);
        const bool serial = c.field == QByteArray("k5SerialNumber");
        K5PanelTest::typeKeysInto(d, c.field, serial ? QStringLiteral("1234") : QStringLiteral("0"));
    }

    // An angle typed with the comma reaches the machine as typed.
    K5PanelTest::typeKeysInto(d, "k5Align2Angle", "-12,5");
    QSignalSpy commands(k5.get(), &K5::signal_requestCommand);
    QQuickItem *save = d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    d.click(save);
    ASSERT_EQ(commands.size(), 8);
    EXPECT_EQ(commands.at(4).at(2).toString(), "alignment 1");
    EXPECT_EQ(commands.at(4).at(3).toStringList(), (QStringList{"12", "3", "-1.5208"}));
    EXPECT_EQ(commands.at(5).at(2).toString(), "alignment 2");
    EXPECT_EQ(commands.at(5).at(3).toStringList(), (QStringList{"0", "0", "-1.5833"}));
    EXPECT_EQ(commands.at(7).at(3).toStringList(), QStringList{"1234"});
    // No device stands behind this machine: nothing reached it, and the
    // panel stays open with what was typed.
    ASSERT_EVENTUALLY(k5->usbQueueEmpty() && k5->updatesFailed(), 5000);
    QTest::qWait(50);
    EXPECT_EQ(d.shownType(false), DialogTypes::DialogGalvoControl);
    EXPECT_EQ(named("k5Align2Angle")->property("text").toString(), "-12,5");

    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

namespace {

// The link's ports, on the link's own thread, then one poll.
void listSerialPorts(const QList<SerialPortEntry> &ports)
{
    SerialCommManager *link = SerialCommManager::inst();
    QMetaObject::invokeMethod(link, [link, ports]() {
        link->setPortEnumerator([ports]() { return ports; });
        link->checkSerialPortConnections();
    }, Qt::BlockingQueuedConnection);
}

// A K5 of serial number 1234 on a pseudo-terminal that the link lists: it
// echoes each command line, then its answer from `answers` (none for an
// update) and the prompt; while `holding`, lines wait unanswered.
struct K5OnTheLine {
    PtyPair pty;
    QSerialPort peer;
    QByteArray pending;
    QList<QByteArray> heard;   // the lines, without their line end
    bool holding = false;
    // The line as the machine took it and echoes it; empty: no answer.
    std::function<QByteArray(const QByteArray &line)> took = [](const QByteArray &line) { return line; };
    QMap<QByteArray, QByteArray> answers = {{"serialnumber", "Serial Number: 1234"},
                                            {"ifconfig --address", "10.0.0.20"},
                                            {"ifconfig --netmask", "255.255.0.0"},
                                            {"ifconfig --gateway", "10.0.0.1"},
                                            {"alignment 0", "Alignment[0]: 5 6 -1.5707963267948966"},
                                            {"alignment 1", "Alignment[1]: 12 3 -1.5207963267948966"},
                                            {"alignment 2", "Alignment[2]: 7 8 -1.5707963267948966"},
                                            {"laserdelays", "Delay (us): Jump:100\nLaserOff:50\nLaserOn:60\nMark:70\nPoly:80"}};

    bool plugIn()
    {
        if (!pty.isReady())
            return false;
        peer.setPortName(pty.peerPath());
        if (!peer.open(QIODevice::ReadWrite))
            return false;
        QObject::connect(&peer, &QIODevice::readyRead, [this]() {
            const QByteArray bytes = peer.readAll();
            pending += bytes;
            for (const QByteArray &line : bytes.split('\n'))
                if (!line.isEmpty())
                    heard.append(line);
            answer();
        });
        SerialPortEntry entry;
        entry.portName = pty.devicePath();
        entry.serialNumber = QStringLiteral("1234");
        entry.hasVendorIdentifier = true;
        entry.vendorIdentifier = SerialCommManager::VendorId;
        listSerialPorts({entry});
        return true;
    }
    void answer()
    {
        int end;
        while (!holding && (end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end + 1);
            pending.remove(0, end + 1);
            const QByteArray echo = took(line);
            if (echo.isEmpty())
                continue;   // not answered at all
            const QByteArray value = answers.value(line.trimmed());
            peer.write(echo + (value.isEmpty() ? QByteArray() : value + "\n") + ">");
        }
    }
    ~K5OnTheLine() { listSerialPorts({}); }
};

// The machine tab's control panel of the active machine, opened by its button.
void openThePanel(DialogFrameDriver &d)
{
    QObject *tabView = root()->property("tabView").value<QObject *>();
    tabView->setProperty("currentTab", 0);
    QQuickItem *button = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (button = named("controlPanelButton")) && button->isVisible() && button->isEnabled();
    }, 10000));
    d.click(button);
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogGalvoControl && d.area(false)->isVisible(), 10000);
}

} // namespace

TEST(JobManagerK5Panel, SaveWaitsForTheMachinesAnswersAndWritesWhatItRead)
{
    // The machine answers the panel's reads only when the test lets it (each
    // within the link's wait). Before its answers are in, the panel shows
    // placeholders: a save then would set the machine's addresses to 0.0.0.0.
    DialogFrameDriver &d = driver();
    d.closeAll();
    K5OnTheLine machine;
    ASSERT_TRUE(machine.plugIn());
    const auto close = qScopeGuard([&] { d.closeAll(); });
    const std::shared_ptr<K5> k5 = K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo on the line"), QStringLiteral("1234"));
    ASSERT_TRUE(k5->usbConnected());

    machine.holding = true;
    ASSERT_NO_FATAL_FAILURE(openThePanel(d));
    ASSERT_TRUE(QTest::qWaitFor([&] { return machine.heard.contains("serialnumber"); }, 900));
    EXPECT_EQ(d.areaButton(false, QStringLiteral("saveButton")), nullptr)
        << "Save offered before the machine has answered, the panel showing "
        << named("k5IpAddress")->property("text").toString().toStdString();

    machine.holding = false;
    machine.answer();
    ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("saveButton")) != nullptr, 5000);
    EXPECT_EQ(named("k5IpAddress")->property("text").toString(), "10.0.0.20");
    EXPECT_EQ(named("k5Netmask")->property("text").toString(), "255.255.0.0");
    EXPECT_EQ(named("k5Gateway")->property("text").toString(), "10.0.0.1");

    machine.heard.clear();
    d.click(d.areaButton(false, QStringLiteral("saveButton")));
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(machine.heard, (QList<QByteArray>{"ifconfig --address 10.0.0.20", "ifconfig --netmask 255.255.0.0",
                                                "ifconfig --gateway 10.0.0.1"}));
}

TEST(JobManagerK5Panel, AnAnswerThatCannotBeReadIsToldAndNeverWrittenBack)
{
    // In advanced mode Save writes every value back. A machine that answers
    // one read with text the panel cannot read leaves a placeholder in that
    // field (serial number 0, an alignment of 0): the operator is told, and
    // Save stays off instead of writing it to the machine.
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    K5OnTheLine machine;
    ASSERT_TRUE(machine.plugIn());
    window().manager()->setAdvancedMode(true);
    const auto restore = qScopeGuard([&] {
        window().manager()->setAdvancedMode(false);
        d.closeAll();
    });
    const std::shared_ptr<K5> k5 = K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo mumbling"), QStringLiteral("1234"));

    struct Case {
        QByteArray command;
        QByteArray answer;
    };
    const QList<Case> cases = {
        {"serialnumber", "Serial Number: none"},
        {"alignment 2", "Alignment[2]: not set"},
        {"laserdelays", "Delay (us):"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        d.closeAll();
        const QByteArray kept = machine.answers.value(c.command);
        machine.answers[c.command] = c.answer;
        log.clear();
        machine.heard.clear();
        ASSERT_NO_FATAL_FAILURE(openThePanel(d));
        ASSERT_TRUE(QTest::qWaitFor([&] { return machine.heard.size() == 8 && k5->usbQueueEmpty(); }, 10000));
        QTest::qWait(50);   // the last answer reaches the panel
        EXPECT_EQ(named("k5Align0X")->property("text").toString(), "5");
        EXPECT_EQ(d.areaButton(false, QStringLiteral("saveButton")), nullptr)
            << "Save offered with the serial number field at "
            << named("k5SerialNumber")->property("text").toString().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("Connection Error")); }, 3000))
            << "the operator was not told";
        machine.answers[c.command] = kept;
    }

    // Read well, the values go back as read.
    d.closeAll();
    machine.heard.clear();
    ASSERT_NO_FATAL_FAILURE(openThePanel(d));
    ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("saveButton")) != nullptr, 5000);
    machine.heard.clear();
    d.click(d.areaButton(false, QStringLiteral("saveButton")));
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    ASSERT_EQ(machine.heard.size(), 8);
    EXPECT_EQ(machine.heard.at(5), "alignment 2 7 8 -1.5708");
    EXPECT_EQ(machine.heard.at(6), "laserdelays 100 50 60 70 80");
    EXPECT_EQ(machine.heard.at(7), "serialnumber 1234");
}

TEST(JobManagerK5Panel, ADeviceAnsweringGarbageOffersNoPanelUntilItAnswersAsAMachine)
{
    // What answers on the machine's port is no working K5: the machine tab
    // offers no control panel for it (the panel would show and save
    // placeholders). A machine that is starting answers so for a while:
    // once it answers as a K5, on the same port and with no USB notice, its
    // panel is offered and reads and writes it.
    DialogFrameDriver &d = driver();
    d.closeAll();
    K5OnTheLine machine;
    const QMap<QByteArray, QByteArray> answers = machine.answers;
    for (QByteArray &answer : machine.answers)
        answer = "\x01\xfe\x7f garbage";
    ASSERT_TRUE(machine.plugIn());
    const auto close = qScopeGuard([&] { d.closeAll(); });
    const std::shared_ptr<K5> k5 =
        K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo garbled"), QStringLiteral("1234"), false);
    root()->property("tabView").value<QObject *>()->setProperty("currentTab", 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return machine.heard.count("serialnumber") >= 3 && k5->usbQueueEmpty(); },
                                10000));
    QTest::qWait(50);   // the answer reaches the machine tab
    QQuickItem *button = named("controlPanelButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible()) << "a control panel offered for a device that answers garbage";
    EXPECT_FALSE(k5->usbConnected());

    machine.answers = answers;
    ASSERT_TRUE(QTest::qWaitFor([&] { return k5->usbConnected(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(openThePanel(d));
    ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("saveButton")) != nullptr, 5000);
    EXPECT_EQ(named("k5IpAddress")->property("text").toString(), "10.0.0.20");
    machine.heard.clear();
    d.click(d.areaButton(false, QStringLiteral("saveButton")));
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(machine.heard, (QList<QByteArray>{"ifconfig --address 10.0.0.20", "ifconfig --netmask 255.255.0.0",
                                                "ifconfig --gateway 10.0.0.1"}));
}

TEST(JobManagerK5Panel, ASaveThatFailedKeepsThePanelOpenWithWhatTheOperatorTyped)
{
    // The machine echoes each line as it took it: here an update loses a
    // digit on the way, or gets no answer at all (the link's wait ends, the
    // device is closed and opened again). The save is not through: the
    // operator is told, and the panel stays open with the values typed, to
    // be saved again once the machine takes them.
    struct Case {
        const char *name;
        std::function<QByteArray(const QByteArray &line)> took;
    };
    const QList<Case> cases = {
        {"the netmask taken otherwise",
         [](const QByteArray &line) {
             return line.startsWith("ifconfig --netmask ") ? QByteArray(line).replace("255.255", "255.25") : line;
         }},
        {"no answer to the gateway",
         [](const QByteArray &line) { return line.startsWith("ifconfig --gateway ") ? QByteArray() : line; }},
    };
    DialogFrameDriver &d = driver();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        d.closeAll();
        LogCapture log;
        K5OnTheLine machine;
        ASSERT_TRUE(machine.plugIn());
        const auto close = qScopeGuard([&] { d.closeAll(); });
        const std::shared_ptr<K5> k5 =
            K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo lossy ") + c.name, QStringLiteral("1234"), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return k5->usbConnected(); }, 5000));
        ASSERT_NO_FATAL_FAILURE(openThePanel(d));
        ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("saveButton")) != nullptr, 5000);
        K5PanelTest::typeKeysInto(d, "k5IpAddress", QStringLiteral("10.0.0.21"));
        machine.took = c.took;
        log.clear();
        d.click(d.areaButton(false, QStringLiteral("saveButton")));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return k5->usbQueueEmpty() && machine.heard.contains("ifconfig --gateway 10.0.0.1");
        }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("Connection Error")); }, 3000))
            << "the operator was not told";
        // What the operator sees (the panel of a machine away shows so), once
        // the panel has grown to its content.
        qreal height = -1;
        int unchanged = 0;
        QTest::qWaitFor([&] {
            const qreal now = d.area(false)->height();
            unchanged = std::exchange(height, now) == now ? unchanged + 1 : 0;
            return unchanged >= 20;
        }, 3000);
        d.screenshot(QStringLiteral("k5-panel"), QStringLiteral("save-failed-") + QString::fromLatin1(c.name).replace(' ', '-'));
        // Connected again (a silent machine is opened again a little later).
        ASSERT_TRUE(QTest::qWaitFor([&] { return k5->usbConnected() && k5->usbQueueEmpty(); }, 8000));
        QTest::qWait(100);   // whatever the panel would do on it
        ASSERT_EQ(d.shownType(false), DialogTypes::DialogGalvoControl) << "the panel closed as if saved";
        EXPECT_EQ(named("k5IpAddress")->property("text").toString(), "10.0.0.21");

        machine.took = [](const QByteArray &line) { return line; };
        machine.heard.clear();
        ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("saveButton")) != nullptr, 5000);
        d.click(d.areaButton(false, QStringLiteral("saveButton")));
        ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
        EXPECT_EQ(machine.heard, (QList<QByteArray>{"ifconfig --address 10.0.0.21", "ifconfig --netmask 255.255.0.0",
                                                    "ifconfig --gateway 10.0.0.1"}));
    }
}
