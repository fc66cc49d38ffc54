// The firmware upload of the machine tab as the operator makes it: the job
// manager's real scene, the tab's "Upload Firmware" button and the dialog's
// Upload clicked, the file chosen in the dialog's file field. What the job
// manager asks for goes through the dashboard's end of the "TalvexDriver"
// link, wired as the dashboard wires it, to its print queue and on to the
// machine, a listener of the test on 127.0.0.1 that takes LPD jobs as the
// machine's series does; what it got is compared with the file.
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/shopmachine.h"
#include "tests/support/transmittertiming.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

// One record line of a record firmware file: count, address, type, data
// and the line checksum.
QByteArray record(int address, int type, const QByteArray &data)
{
    QByteArray bytes;
    bytes += char(data.size());
    bytes += char(address >> 8);
    bytes += char(address & 0xFF);
    bytes += char(type);
    bytes += data;
    quint32 sum = 0;
    for (char b : bytes)
        sum += quint8(b);
    bytes += char((~sum + 1) & 0xFF);
    return ':' + bytes.toHex().toUpper();
}

// A record firmware file for `series`, version 1.2.3.4: the header record,
// `records` data records and the file checksum record.
QByteArray recordFile(const char *series, int records = 8)
{
    QList<QByteArray> lines{record(0, 6, QByteArray("\x01\x02\x03\x04", 4) + series + '\0' + "12" + '\0')};
    for (int i = 0; i < records; ++i)
        lines << record((16 * i) & 0xFFFF, 0, QByteArray(16, char(0x30 + i % 64)));
    quint32 sum = 0;
    for (const QByteArray &line : lines)
        sum += quint8(QByteArray::fromHex(line.right(2)).at(0));
    const QByteArray total = QByteArray::number(sum, 16).rightJustified(8, '0').toUpper();
    lines << record(0, 7, QByteArray::fromHex(total));
    return lines.join('\n') + '\n';
}

// A tagged firmware file: text around the version tag, 2.10.0.7.
QByteArray taggedFile()
{
    QByteArray file = "; controller firmware\nFLASHPIC:02100007\n";
    for (int i = 0; i < 2000; ++i)
        file += ":10" + QByteArray::number(i * 16, 16).rightJustified(4, '0') + "00" + QByteArray(32, 'A') + "55\n";
    return file;
}

// A file of the folder holding the bytes; its path, empty when it could not
// be written.
QString fileWith(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

QQuickItem *named(const char *name, QQuickItem *from = nullptr)
{
    return findItem(from ? from : root(), QString::fromLatin1(name));
}

// The machines of this test in the list, and the window shown once.
DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    emit window().signal_cancelCurrentDialog();
    addRow(DBMain::inst().machineTable(), {{"Name", "Flashed laser"},
                                           {"Type", int(Machine::SORVEK_32_R7)},
                                           {"IPAddress", "127.0.0.1"},
                                           {"CameraEnabled", 0}});
    addRow(DBMain::inst().machineTable(), {{"Name", "Flashed galvo"},
                                           {"Type", int(Machine::GALVO_24)},
                                           {"IPAddress", "127.0.0.1"},
                                           {"CameraEnabled", 0}});
    addRow(DBMain::inst().machineTable(), {{"Name", "Unchecked laser"},
                                           {"Type", int(Machine::QUORVI_24)},
                                           {"IPAddress", "127.0.0.1"},
                                           {"CameraEnabled", 0}});
    window().updateMachineList();
    window().showNormal();
    window().resize(994, 660);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    instance = std::make_unique<DialogFrameDriver>(window().view(), root(), frame());
    return *instance;
}

void select(const char *machine)
{
    Machines &machines = Machines::inst();
    for (int i = 0; i < machines.count(); ++i)
        if (machines.dataAtIndex(i, QStringLiteral("Name")).toString() == QLatin1String(machine))
            machines.setCurrentIndex(i, true, false);
}

// The dashboard's end of the link in this process: firmware requests go to
// its print queue, and on to the machine.
struct DashboardFirmware
{
    ShopMachine machine;
    SocketCommandHandler handler;
    QSignalSpy asked{&handler, &SocketCommandHandler::signal_requestPrintFirmwareFile};
    QSignalSpy printFilesAsked{&handler, &SocketCommandHandler::signal_requestPrintFile};
    QMetaObject::Connection commands, uploads, printFiles;

    // A machine of the older series takes LPD jobs, the newer raw data.
    explicit DashboardFirmware(bool lpd = true) : machine("127.0.0.1", 0, lpd)
    {
        sendPrintsToPort(machine.port());
        commands = QObject::connect(program().dashboard.get(), &LocalServer::signal_commandReady, &handler,
                                    &SocketCommandHandler::handleCommand);
        uploads = QObject::connect(&handler, &SocketCommandHandler::signal_requestPrintFirmwareFile,
                                   &PrintingManager::inst(), &PrintingManager::printFirmwareFile);
        printFiles = QObject::connect(&handler, &SocketCommandHandler::signal_requestPrintFile,
                                      &PrintingManager::inst(), &PrintingManager::printFile);
    }
    ~DashboardFirmware()
    {
        QObject::disconnect(commands);
        QObject::disconnect(uploads);
        QObject::disconnect(printFiles);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    }
};

// The firmware dialog opened from the machine tab for the machine, the file
// chosen in its file field; the dialog.
QQuickItem *openWithFile(DialogFrameDriver &d, const char *machine, const QString &file)
{
    select(machine);
    root()->property("tabView").value<QObject *>()->setProperty("currentTab", 0);
    QQuickItem *button = nullptr;
    if (!QTest::qWaitFor([&] { return (button = named("firmwareButton")) && button->isVisible(); }, 5000))
        return nullptr;
    d.click(button);
    QQuickItem *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = named("firmwareDialog", d.area(false))) && d.area(false)->isVisible(); },
                         5000))
        return nullptr;
    // As the file field's browse dialog does once a file is chosen.
    QQuickItem *field = named("fileField", dialog);
    if (!field)
        return nullptr;
    field->setProperty("text", file);
    QMetaObject::invokeMethod(field, "fileSelected");
    return dialog;
}

QString shownMessages(QQuickItem *dialog)
{
    QStringList shown;
    for (QQuickItem *item : dialog->findChildren<QQuickItem *>())
        if (item->isVisible() && item->metaObject()->indexOfProperty("color") >= 0
            && item->property("text").toString().contains(QRegularExpression(QStringLiteral("(match|corrupt|Version|opened)"))))
            shown << item->property("text").toString();
    shown.sort();
    return shown.join(QStringLiteral(" | "));
}

} // namespace

// Files that are not firmware for the machine (damaged, cut short, for the
// other series, not firmware at all, empty, gone) keep Upload disabled with
// the reason shown, and nothing reaches the dashboard.
TEST(FirmwareUpload, FilesThatAreNotTheMachinesFirmwareAreRefusedBeforeAnythingIsSent)
{
    DialogFrameDriver &d = driver();
    DashboardFirmware dashboard;
    QTemporaryDir dir;
    const QByteArray galvo = recordFile("4");
    QByteArray badChecksum = galvo;
    badChecksum[galvo.indexOf("\n:10") + 12] = 'F'; // a data digit of the second line
    const QByteArray cutShort = galvo.left(galvo.lastIndexOf(":"));
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\x07');
    const QString mismatch = QStringLiteral("This hex file does not match the selected machine.");
    const QString corrupt =
        QStringLiteral("Detected Version: 1.2.3.4 | The checksum does not match! The file is corrupt.");
    struct Case {
        const char *what, *machine;
        QByteArray file;
        QString shown;
    };
    const Case cases[] = {
        {"bad checksum", "Flashed galvo", badChecksum, corrupt},
        {"cut short", "Flashed galvo", cutShort, corrupt},
        // Its header no longer reads either.
        {"CR LF line ends", "Flashed galvo", QByteArray(galvo).replace("\n", "\r\n"), mismatch},
        {"other series", "Flashed galvo", recordFile("0"), mismatch},
        {"tagged file", "Flashed galvo", taggedFile(), mismatch},
        {"picture", "Flashed galvo", picture, mismatch},
        {"empty", "Flashed galvo", QByteArray(), mismatch},
        {"record file", "Flashed laser", galvo, mismatch},
        {"picture", "Flashed laser", picture, mismatch},
        {"empty", "Flashed laser", QByteArray(), mismatch},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.machine) + ": " + c.what);
        const QString path = fileWith(dir, QStringLiteral("fw%1.hex").arg(index++), c.file);
        ASSERT_FALSE(path.isEmpty());
        QQuickItem *dialog = openWithFile(d, c.machine, path);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(shownMessages(dialog).toStdString(), c.shown.toStdString());
        EXPECT_FALSE(dialog->property("saveEnable").toBool());
        EXPECT_FALSE(d.areaButton(false, QStringLiteral("saveButton")) &&
                     d.areaButton(false, QStringLiteral("saveButton"))->isEnabled());
        d.closeAll();
    }
    // The machine's own firmware, gone by the time Upload is clicked.
    const QString gone = fileWith(dir, QStringLiteral("gone.hex"), taggedFile());
    QQuickItem *dialog = openWithFile(d, "Flashed laser", gone);
    ASSERT_TRUE(dialog);
    QQuickItem *upload = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (upload = d.areaButton(false, QStringLiteral("saveButton"))) && upload->isEnabled(); }, 5000));
    ASSERT_TRUE(QFile::remove(gone));
    d.click(upload);
    QTest::qWait(300);
    EXPECT_EQ(shownMessages(dialog).toStdString(), "The file you selected cannot be opened.");
    EXPECT_FALSE(upload->isEnabled());
    d.closeAll();

    QTest::qWait(300);
    EXPECT_EQ(dashboard.asked.count(), 0);
    EXPECT_EQ(dashboard.machine.connections(), 0);
}

// The machine's own firmware is sent as it is, once, even when Upload is
// clicked twice before the dialog has gone: the tagged file of the older
// series as an LPD job, the record file of the galvo as raw data.
TEST(FirmwareUpload, TheMachinesFirmwareReachesItByteForByteOnce)
{
    DialogFrameDriver &d = driver();
    struct Case {
        const char *machine;
        QByteArray firmware;
        bool lpd;
        const char *version;
    };
    for (const Case &c : {Case{"Flashed laser", taggedFile(), true, "Detected Version: 2.10.0.7"},
                          Case{"Flashed galvo", recordFile("4"), false, "Detected Version: 1.2.3.4"}}) {
        SCOPED_TRACE(c.machine);
        DashboardFirmware dashboard(c.lpd);
        QTemporaryDir dir;
        const QString path = fileWith(dir, QStringLiteral("firmware.hex"), c.firmware);
        ASSERT_FALSE(path.isEmpty());
        QQuickItem *dialog = openWithFile(d, c.machine, path);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(shownMessages(dialog).toStdString(), c.version);
        QQuickItem *upload = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (upload = d.areaButton(false, QStringLiteral("saveButton"))) && upload->isEnabled(); }, 5000));
        ASSERT_TRUE(settledOnScreen(upload));
        const QPoint at = upload->mapToScene(QPointF(upload->width() / 2, upload->height() / 2)).toPoint();
        QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, at);
        // The request reaches the dashboard's end, and the print queue sends
        // it, through this thread's event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dashboard.machine.jobs().empty(); }, 60000));
        QTest::qWait(1500);
        EXPECT_EQ(dashboard.asked.count(), 1);
        const std::vector<ShopMachine::Job> jobs = dashboard.machine.jobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(jobs.front().data == c.firmware.toStdString())
            << jobs.front().data.size() << " of " << c.firmware.size();
        d.closeAll();
    }
}

// A ready print file chosen in the machine tab's "Upload Print File" dialog
// reaches the machine byte for byte and once, even when Upload is clicked
// twice before the dialog has gone.
TEST(PrintFileUpload, TheChosenFileReachesTheMachineOnceWhenUploadIsClickedTwice)
{
    DialogFrameDriver &d = driver();
    window().manager()->setAdvancedMode(true);
    const auto restore = qScopeGuard([&] {
        window().manager()->setAdvancedMode(false);
        d.closeAll();
    });
    DashboardFirmware dashboard(false);
    QTemporaryDir dir;
    QByteArray printFile = "\x1b%-12345X@PJL JOB NAME=\"Ready\"\r\n";
    for (int i = 0; i < 4000; ++i)
        printFile += QByteArray::number(i) + ',' + QByteArray(20, char('a' + i % 26)) + ';';
    const QString path = fileWith(dir, QStringLiteral("ready.prn"), printFile);
    ASSERT_FALSE(path.isEmpty());
    select("Flashed galvo");
    root()->property("tabView").value<QObject *>()->setProperty("currentTab", 0);
    QQuickItem *button = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (button = named("printFileButton")) && button->isVisible(); }, 5000));
    d.click(button);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return d.area(false)->isVisible() && d.area(false)->property("title").toString() == "Upload Print File"; },
        5000));
    QQuickItem *field = named("printFileLocation", d.area(false));
    ASSERT_TRUE(field);
    field->setProperty("text", path);
    QMetaObject::invokeMethod(field, "fileSelected");
    QQuickItem *upload = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (upload = d.areaButton(false, QStringLiteral("saveButton"))) && upload->isEnabled(); }, 5000));
    ASSERT_TRUE(settledOnScreen(upload));
    // Kept where the window can be drawn as a picture (under an X server).
    d.screenshot(QStringLiteral("uploads"), QStringLiteral("print-file-chosen"));
    const QPoint at = upload->mapToScene(QPointF(upload->width() / 2, upload->height() / 2)).toPoint();
    QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dashboard.machine.jobs().empty(); }, 60000));
    QTest::qWait(1500); // a second sending would come now
    EXPECT_EQ(dashboard.printFilesAsked.count(), 1);
    const std::vector<ShopMachine::Job> jobs = dashboard.machine.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs.front().data == printFile.toStdString()) << jobs.front().data.size() << " of " << printFile.size();
}

// The files of a family that carry nothing to check go to the dashboard as
// chosen; one it cannot read whole (larger than can be held) is told as
// such, and none of it is sent.
TEST(FirmwareUpload, AFileTheDashboardCannotReadWholeIsToldAndNotSent)
{
    DialogFrameDriver &d = driver();
    DashboardFirmware dashboard;
    QSignalSpy errors(&PrintingManager::inst(), &PrintingManager::signal_error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.hex"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(3) << 30)); // sparse: takes no room
    file.close();
    QQuickItem *dialog = openWithFile(d, "Unchecked laser", path);
    ASSERT_TRUE(dialog);
    QQuickItem *note = named("uncheckedNote", dialog);
    ASSERT_TRUE(note && note->isVisible());
    QQuickItem *upload = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (upload = d.areaButton(false, QStringLiteral("saveButton"))) && upload->isEnabled(); }, 5000));
    d.click(upload);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 20000));
    EXPECT_EQ(errors.at(0).at(1).toString().toStdString(), "The file you selected cannot be opened.");
    QTest::qWait(500);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(dashboard.machine.connections(), 0);
    d.closeAll();
}

// A machine that goes away while the firmware comes in (it takes the
// connection, reads a little and resets it): the operator is told that not
// all of it was sent, and its print-queue row never says it was.
TEST(FirmwareUpload, AMachineGoingAwayMidUploadIsToldAsNotSent)
{
    DialogFrameDriver &d = driver();
    std::uint16_t port = 0;
    const int listening = listenOnLoopback(&port, 4, 65536);
    ASSERT_GE(listening, 0);
    std::thread machine([listening] {
        const int c = acceptConnection(listening);
        if (c < 0)
            return;
        char buffer[65536];
        for (ssize_t got = 0, total = 0; total < 100000 && (got = ::read(c, buffer, sizeof buffer)) > 0;)
            total += got;
        const linger reset{1, 0};
        ::setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(c);
    });
    const auto stop = qScopeGuard([&] {
        ::shutdown(listening, SHUT_RDWR);
        machine.join();
        ::close(listening);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    SocketCommandHandler handler;
    const auto commands = QObject::connect(program().dashboard.get(), &LocalServer::signal_commandReady, &handler,
                                           &SocketCommandHandler::handleCommand);
    const auto uploads = QObject::connect(&handler, &SocketCommandHandler::signal_requestPrintFirmwareFile,
                                          &PrintingManager::inst(), &PrintingManager::printFirmwareFile);
    const auto unwire = qScopeGuard([&] {
        QObject::disconnect(commands);
        QObject::disconnect(uploads);
    });
    sendPrintsToPort(port);
    QSignalSpy errors(&PrintingManager::inst(), &PrintingManager::signal_error);
    QStringList rowMessages;
    QAbstractItemModel *rows = PrintingManager::inst().printQueueModel();
    const auto watch = QObject::connect(rows, &QAbstractItemModel::dataChanged, rows, [&](const QModelIndex &from) {
        rowMessages << PrintingManager::inst().printQueueModel()->dataAtIndex(from.row(), "Message").toString();
    });
    const auto unwatch = qScopeGuard([&] { QObject::disconnect(watch); });

    QTemporaryDir dir;
    const QByteArray firmware = recordFile("4", 200000); // some 8 MB
    const QString path = fileWith(dir, QStringLiteral("galvo.hex"), firmware);
    ASSERT_FALSE(path.isEmpty());
    QQuickItem *dialog = openWithFile(d, "Flashed galvo", path);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(shownMessages(dialog).toStdString(), "Detected Version: 1.2.3.4");
    QQuickItem *upload = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (upload = d.areaButton(false, QStringLiteral("saveButton"))) && upload->isEnabled(); }, 5000));
    d.click(upload);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 90000)) << rowMessages.join(" | ").toStdString();
    EXPECT_EQ(errors.at(0).at(1).toString().toStdString(), "Not all of the print \"FirmwareUpload\" was sent to \"Flashed galvo\" (127.0.0.1).\n\n"
                                                             "The machine ended the connection before it had all of the print.");
    QTest::qWait(500);
    EXPECT_FALSE(rowMessages.contains(QStringLiteral("Finished sending print file."))) << rowMessages.join(" | ").toStdString();
    d.closeAll();
}
