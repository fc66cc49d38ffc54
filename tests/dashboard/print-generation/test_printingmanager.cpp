// Destinations and print ids: prints to one destination never overlap, print
// ids never collide, and file requests report what is wrong with the file.
#include "dashboard/print-generation/printingmanager.h"

#include "dashboard/print-generation/datatransmitter.h"

#include "common/qmlmodels/qmlmodel.h"

#include "tests/support/eventually.h"
#include "tests/support/loopbacklistener.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Takes the connections one after the other. While it holds back reading a
// connection (whose sender cannot finish: the job is larger than the socket
// buffers), a second connection waiting at the listener means two prints to
// one destination overlap.
class SequentialListener
{
public:
    explicit SequentialListener(int connections)
    {
        m_fd = listenOnLoopback(&port, 8, 65536);
        m_thread = std::thread([this, connections] {
            for (int i = 0; i < connections; ++i) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                pollfd pending{m_fd, POLLIN, 0};
                if (::poll(&pending, 1, 0) > 0)
                    overlapped = true;
                const std::string got = readUntilClosed(c);
                received.push_back(got);
            }
        });
    }
    ~SequentialListener()
    {
        join();
        ::close(m_fd);
    }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    quint16 port = 0;
    bool overlapped = false;
    std::vector<std::string> received;

private:
    int m_fd = -1;
    std::thread m_thread;
};

} // namespace

TEST(PrintingManager, PrintsToOneDestinationNeverOverlap)
{
    SequentialListener listener(3);
    DataTransmitter::Timing timing;
    timing.port = listener.port;
    DataTransmitter::setDefaultTiming(timing);

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    std::vector<QByteArray> sent;
    for (int i = 0; i < 3; ++i) {
        sent.push_back(QByteArray(16 << 20, char('a' + i)));
        const QString id = manager.getPrintId(QStringLiteral("Same"));
        manager.addQueueEntry(id, -1, QStringLiteral("Same"), QStringLiteral("Galvo"));
        manager.queueDataTransfer(id, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), sent.back(),
                                  QStringLiteral("Same"));
    }
    ASSERT_TRUE(manager.waitForTransfers(60000));
    listener.join();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());

    EXPECT_FALSE(listener.overlapped);
    ASSERT_EQ(listener.received.size(), 3u);
    for (int i = 0; i < 3; ++i) // whole and in order
        EXPECT_TRUE(listener.received[std::size_t(i)] == sent[std::size_t(i)].toStdString()) << i;
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000); // finished rows leave
    EXPECT_TRUE(errors.isEmpty());
}

namespace {

// How the machine takes one print.
enum class Take {
    Whole,       // reads it all, then closes
    Slowly,      // a little at a time, with pauses, then closes
    HalfThenClose, // reads half of it and closes with the rest coming
    CloseAtOnce, // closes as soon as the connection is made, reads nothing
    NeverRead,   // takes the connection and reads nothing until the next comes
};

// A machine that takes the connections one after the other, each as its
// case says, and keeps what each one delivered. Its small receive buffer
// makes a sender wait for it.
class ScriptedMachine
{
public:
    explicit ScriptedMachine(std::vector<Take> script) : m_script(std::move(script))
    {
        m_fd = listenOnLoopback(&port, 8, 65536);
        m_thread = std::thread([this] {
            for (const Take take : m_script) {
                const int c = acceptConnection(m_fd);
                if (c < 0)
                    return;
                std::string got = serve(c, take);
                std::lock_guard<std::mutex> lock(m_lock);
                m_received.push_back(std::move(got));
            }
        });
    }
    ~ScriptedMachine()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }
    quint16 port = 0;

private:
    std::string serve(int c, Take take)
    {
        std::string got;
        char buf[8192];
        switch (take) {
        case Take::Whole:
            return readUntilClosed(c);
        case Take::Slowly:
            for (ssize_t r; (r = ::read(c, buf, 4096)) > 0;) {
                got.append(buf, std::size_t(r));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            break;
        case Take::HalfThenClose:
            while (got.size() < m_halfOf) {
                const ssize_t r = ::read(c, buf, std::min(sizeof buf, m_halfOf - got.size()));
                if (r <= 0)
                    break;
                got.append(buf, std::size_t(r));
            }
            break;
        case Take::CloseAtOnce:
            break;
        case Take::NeverRead: {
            // Until the sender has given up and the next print connects (or
            // for a bound of time), nothing is read.
            pollfd next{m_fd, POLLIN, 0};
            (void)::poll(&next, 1, 30000);
            break;
        }
        }
        ::close(c);
        return got;
    }

    std::vector<Take> m_script;
    const std::size_t m_halfOf = 2 << 20;
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_received;
};

// What each print-queue row said, by print id, and the errors the operator
// was shown while each print was the one being sent.
struct PrintOutcomes : QObject {
    explicit PrintOutcomes(PrintingManager &manager)
    {
        QmlModel *model = manager.printQueueModel();
        connect(model, &QAbstractItemModel::dataChanged, this, [this, model](const QModelIndex &from) {
            const QString id = model->dataAtIndex(from.row(), "ID").toString();
            const QString message = model->dataAtIndex(from.row(), "Message").toString();
            if (!message.isEmpty() && messages[id].value(messages[id].size() - 1) != message)
                messages[id] << message;
            last = id;
        });
        // Queued after the row's own messages from the same transmitter.
        connect(&manager, &PrintingManager::signal_error, this,
                [this](const QString &, const QString &error) { errors[last] << error; });
    }
    std::map<QString, QStringList> messages, errors;
    QString last;
};

} // namespace

// Prints sent to one machine one right after the other while the machine
// misbehaves on some of them: slow to read, closing half way, closing at
// once, never reading. Each print that the machine took whole is reported
// sent, each other one is told to the operator and never reported sent,
// and the prints after a failure still reach the machine whole, in order,
// each with its own bytes.
TEST(PrintingManager, AFailedPrintIsToldAndThePrintsAfterItGoThrough)
{
    struct Case {
        const char *what;
        Take take;
        int size;
        bool delivered;
    };
    const std::vector<Case> cases{
        {"taken whole", Take::Whole, 300 << 10, true},
        {"taken slowly", Take::Slowly, 640 << 10, true},
        {"closed half way", Take::HalfThenClose, 8 << 20, false},
        {"taken whole after a close half way", Take::Whole, 200 << 10, true},
        {"closed at once, a small print", Take::CloseAtOnce, 2 << 10, false},
        {"taken whole after a close at once", Take::Whole, 100 << 10, true},
        {"never read", Take::NeverRead, 8 << 20, false},
        {"taken whole after one never read", Take::Whole, 50 << 10, true},
    };
    std::vector<Take> script;
    for (const Case &c : cases)
        script.push_back(c.take);
    ScriptedMachine machine(script);
    DataTransmitter::Timing timing;
    timing.port = machine.port;
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 1500; // a machine that takes nothing for this long has failed the print
    timing.closeGraceMs = 1000;
    DataTransmitter::setDefaultTiming(timing);

    PrintingManager manager;
    PrintOutcomes outcomes(manager);
    std::vector<QByteArray> sent;
    QStringList ids;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each print its own bytes: its number, then a pattern of its own.
        QByteArray data = "print " + QByteArray::number(int(i)) + "\n";
        while (data.size() < cases[i].size)
            data += char('A' + (data.size() * (i + 3)) % 23);
        sent.push_back(data);
        ids << manager.getPrintId(QStringLiteral("Seq"));
        manager.addQueueEntry(ids.back(), -1, QStringLiteral("Seq"), QStringLiteral("Galvo"));
        manager.queueDataTransfer(ids.back(), Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), sent.back(),
                                  QStringLiteral("Seq"));
    }
    const bool done = manager.waitForTransfers(120000);
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    ASSERT_TRUE(done);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // The machine keeps a connection once it has read it to its end, which
    // may come just after the sender has closed it and reported its print.
    ASSERT_EVENTUALLY(machine.received().size() >= cases.size(), 10000);
    const std::vector<std::string> received = machine.received();
    ASSERT_EQ(received.size(), cases.size()) << "connections the machine took";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const std::string mine = sent[i].toStdString();
        const QStringList said = outcomes.messages[ids[int(i)]], told = outcomes.errors[ids[int(i)]];
        const std::string trace = std::string(c.what) + ": " + said.join(" | ").toStdString() + " / errors: "
                                  + told.join(" | ").toStdString();
        // What arrived is this print's own, from its start.
        EXPECT_EQ(received[i].compare(0, received[i].size(), mine, 0, received[i].size()), 0) << trace;
        if (c.delivered) {
            EXPECT_TRUE(received[i] == mine) << trace << " (" << received[i].size() << " of " << mine.size() << ")";
            EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("Finished sending print file.")) << trace;
            EXPECT_TRUE(told.isEmpty()) << trace;
        } else {
            EXPECT_LT(received[i].size(), mine.size()) << trace;
            EXPECT_FALSE(said.contains(QStringLiteral("Finished sending print file."))) << trace;
            EXPECT_EQ(said.value(said.size() - 1), QStringLiteral("An error occured.")) << trace;
            // The page's failure, told once.
            ASSERT_EQ(told.size(), 1) << trace;
            EXPECT_TRUE(told.front().startsWith(QStringLiteral("Not all of the print \"Seq\" was sent to 127.0.0.1.\n\nThe machine ")))
                << trace;
        }
    }
}

TEST(PrintingManager, PrintIdsOfOneNameNeverCollide)
{
    PrintingManager manager;
    QSet<QString> ids;
    for (int i = 0; i < 2000; ++i)
        ids.insert(manager.getPrintId(QStringLiteral("Logo")));
    EXPECT_EQ(ids.size(), 2000);
    const QString first = manager.getPrintId(QStringLiteral("Badge"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Badge_\\d+_\\d{1,3}$")).match(first).hasMatch()) << first.toStdString();
}

TEST(PrintingManager, FileRequestsReportBadFiles)
{
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error), info(&manager, &PrintingManager::signal_info);
    QTemporaryDir dir;
    EXPECT_FALSE(manager.printFile(1, dir.filePath(QStringLiteral("missing.prn"))));
    QFile empty(dir.filePath(QStringLiteral("empty.prn")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(manager.printFirmwareFile(1, empty.fileName()));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0][1].toString(), QStringLiteral("The file you selected does not exist."));
    EXPECT_EQ(errors[1][1].toString(), QStringLiteral("The file you selected is empty."));

    // A machine removed from the list meanwhile: nothing is sent, and the
    // operator is told instead of waiting at the engraver.
    QFile file(dir.filePath(QStringLiteral("fw.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("firmware");
    file.close();
    EXPECT_FALSE(manager.printFirmwareFile(987654, file.fileName()));
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[2][1].toString(),
              QStringLiteral("The machine to send the file to is no longer set up. The file was not sent."));
    EXPECT_TRUE(info.isEmpty());
    EXPECT_EQ(manager.printQueueModelCount(), 0);
}

// The pattern built into the dashboard goes out as it is: the calibration job
// of the camera machines, 1200 dots per inch over 6 x 6 inches.
TEST(PrintingManager, TheBuiltInCalibrationPatternIsSent)
{
    SequentialListener listener(1);
    DataTransmitter::Timing timing;
    timing.port = listener.port;
    DataTransmitter::setDefaultTiming(timing);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QFile builtIn(QStringLiteral(":LensCamCalib.prn"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    const QByteArray pattern = builtIn.readAll();
    EXPECT_TRUE(pattern.startsWith("\x1b%-12345X@PJL JOB NAME=Camera Calibration Pattern.\r\n\x1b" "E"
                                   "@PJL ENTER LANGUAGE=PCL \r\n\x1b&y130001300003220S"));
    manager.printSorvekCalibrationFile(QStringLiteral("127.0.0.1"), QStringLiteral("Galvo"), Machine::GALVO_24,
                                       true);
    ASSERT_TRUE(manager.waitForTransfers(60000));
    listener.join();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_TRUE(listener.received[0] == pattern.toStdString()) << listener.received[0].size() << " bytes arrived";

    // What arrived, read command by command: the job parameters in their
    // order, 479 raster rows sent alternately left to right and right to
    // left, the end of the raster and of the job, and the family's trailer.
    const std::string file = listener.received[0];
    const std::string head = "\x1b%-12345X@PJL JOB NAME=Camera Calibration Pattern.\r\n\x1b" "E@PJL ENTER LANGUAGE=PCL \r\n";
    ASSERT_EQ(file.compare(0, head.size(), head), 0);
    std::size_t at = head.size();
    for (const char *command : {"&y130001300003220S", "&y20160622132902D", "&y0V", "&y0T", "&y0C", "&y0Z", "&l0U", "&l0Z",
                                "&u1200D", "*p0X", "*p0Y", "*t1200R", "*r0F", "&z0T", "&z0L", "&y30P", "&z50S", "&y50R",
                                "&y0E", "&y20A", "&z2A", "*r7200T", "*r7200S", "*b2M", "&y0O", "*r1A"}) {
        const std::string expected = std::string("\x1b") + command;
        ASSERT_EQ(file.compare(at, expected.size(), expected), 0) << "expected " << command << " at " << at;
        at += expected.size();
    }
    // "ESC * b 2 M", "ESC * p # X", "ESC * p # Y", "ESC * b [-] # A", "ESC * b # W" and the packed bytes.
    const QRegularExpression rowStart(QStringLiteral("^\\x1b\\*b2M\\x1b\\*p(\\d+)X\\x1b\\*p(\\d+)Y\\x1b\\*b(-?)(\\d+)A\\x1b\\*b(\\d+)W"));
    int rows = 0, lastY = -1;
    bool directionsAlternate = true;
    for (;;) {
        const QString next = QString::fromLatin1(file.data() + at, int(std::min<std::size_t>(64, file.size() - at)));
        const QRegularExpressionMatch row = rowStart.match(next);
        if (!row.hasMatch())
            break;
        const bool backwards = !row.captured(3).isEmpty();
        directionsAlternate = directionsAlternate && backwards == (rows % 2 == 1);
        EXPECT_GT(row.captured(2).toInt(), lastY);
        EXPECT_LT(row.captured(1).toInt() + row.captured(4).toInt() * 8, 7200 + 8);
        lastY = row.captured(2).toInt();
        at += std::size_t(row.capturedLength(0)) + row.captured(5).toUInt();
        ++rows;
    }
    EXPECT_EQ(rows, 479);
    EXPECT_TRUE(directionsAlternate);
    EXPECT_LT(lastY, 7200);
    const std::string tail = std::string("\x1b*rC\x1b%1BPU\x1b" "E\x1b%-12345X@PJL EOJ \r\n") + std::string(4090, ' ')
                             + "Sorvek\xd8\x14\x1b" "5\r\n";
    EXPECT_EQ(file.substr(at), tail);
}

TEST(PrintingManager, CalibrationFileIsSentUnchangedOrItsAbsenceReported)
{
    SequentialListener listener(1);
    DataTransmitter::Timing timing;
    timing.port = listener.port;
    DataTransmitter::setDefaultTiming(timing);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QSignalSpy rows(&manager, &PrintingManager::triggerAddQueueEntry);

    // Without the ready-made file nothing is queued and the operator is told.
    QTemporaryDir dir;
    manager.setCalibrationFile(dir.filePath(QStringLiteral("absent.prn")));
    manager.printSorvekCalibrationFile(QStringLiteral("127.0.0.1"), QStringLiteral("Galvo"), Machine::GALVO_24, true);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][1].toString(), QStringLiteral("The calibration print file is not available in this version."));
    EXPECT_TRUE(rows.isEmpty());

    // A machine removed from the list meanwhile: nothing is queued, the
    // caller learns it and the operator is told.
    EXPECT_FALSE(manager.printSorvekCalibrationFile(987654));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1][1].toString(), QStringLiteral("The machine to print the calibration pattern to is no longer set "
                                                      "up. The pattern was not printed."));
    EXPECT_TRUE(rows.isEmpty());

    // The file goes out byte for byte under its fixed name, with no job.
    QFile file(dir.filePath(QStringLiteral("calib.prn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray pattern = QByteArray("\x1b%-12345X@PJL JOB NAME=\"Camera Calibration Pattern.\"\r\n", 54)
                               + QByteArray(32000, '\x55');
    file.write(pattern);
    file.close();
    manager.setCalibrationFile(file.fileName());
    manager.printSorvekCalibrationFile(QStringLiteral("127.0.0.1"), QStringLiteral("Galvo"), Machine::GALVO_24, true);
    ASSERT_TRUE(manager.waitForTransfers(60000));
    listener.join();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0][0].toString().startsWith(QStringLiteral("LensCamCalib_")));
    EXPECT_EQ(rows[0][1].toInt(), -1);
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("LensCamCalib"));
    EXPECT_EQ(rows[0][3].toString(), QStringLiteral("Galvo"));
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_TRUE(listener.received[0] == pattern.toStdString());
    EXPECT_EQ(errors.size(), 2);
}

// A print whose file has no byte in it (an empty ready-made calibration
// file, pages that are all empty) is told to the operator and its row ends
// failed, not as if it had gone; nothing connects to the machine for it, and
// the print after it arrives whole and once.
TEST(PrintingManager, AnEmptyPrintFileIsToldAndNotReportedSent)
{
    SequentialListener listener(1);
    DataTransmitter::Timing timing;
    timing.port = listener.port;
    DataTransmitter::setDefaultTiming(timing);
    PrintingManager manager;
    PrintOutcomes outcomes(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QSignalSpy rows(&manager, &PrintingManager::triggerAddQueueEntry);

    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("calib.prn")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    manager.setCalibrationFile(empty.fileName());
    manager.printSorvekCalibrationFile(QStringLiteral("127.0.0.1"), QStringLiteral("Galvo"), Machine::GALVO_24, true);
    const QString pages = manager.getPrintId(QStringLiteral("Blank"));
    manager.addQueueEntry(pages, -1, QStringLiteral("Blank"), QStringLiteral("Galvo"));
    manager.queueDataTransfer(pages, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"),
                              std::vector<QByteArray>{QByteArray(), QByteArray()}, QStringLiteral("Blank"));
    const QByteArray data = "after the empty ones\n" + QByteArray(40000, 'z');
    const QString after = manager.getPrintId(QStringLiteral("After"));
    manager.addQueueEntry(after, -1, QStringLiteral("After"), QStringLiteral("Galvo"));
    manager.queueDataTransfer(after, Machine::GALVO_24, true, QStringLiteral("127.0.0.1"), data,
                              QStringLiteral("After"));
    ASSERT_TRUE(manager.waitForTransfers(60000));
    listener.join();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    ASSERT_EQ(rows.size(), 1);
    const QString calibration = rows[0][0].toString();
    for (const QString &id : {calibration, pages}) {
        const QStringList said = outcomes.messages[id];
        EXPECT_EQ(said.value(said.size() - 1).toStdString(), "An error occured.") << said.join(" | ").toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Finished sending print file.")));
        ASSERT_EQ(outcomes.errors[id].size(), 1) << id.toStdString();
        EXPECT_TRUE(outcomes.errors[id][0].contains(QStringLiteral("is empty"))) << outcomes.errors[id][0].toStdString();
    }
    EXPECT_EQ(errors.size(), 2);
    ASSERT_EQ(listener.received.size(), 1u) << "connections to the machine";
    EXPECT_TRUE(listener.received[0] == data.toStdString());
    EXPECT_EQ(outcomes.messages[after].value(outcomes.messages[after].size() - 1).toStdString(),
              "Finished sending print file.");
}
