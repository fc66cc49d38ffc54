// The calibration of a USB camera machine as the shop meets it: the results
// of a calibration stored on the machine's camera server (a server of the
// test on 127.0.0.1) and read back by the next controller; a store that
// cannot be made; damaged calibrations and those of another machine never
// used to find registration marks.
#include "tests/job-manager/vision/sorvek-vision/fakecameraserver.h"
#include "tests/support/descriptorshortage.h"
#include "tests/support/loopbacklistener.h"

#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/sorvekvision.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString kFile = QStringLiteral("calibrationData.xml");

void registerTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<SorvekVision::ERROR_CODES>("SorvekVision::ERROR_CODES");
    qRegisterMetaType<HuntFailure::Reason>("HuntFailure::Reason");
}

QList<int> errorsOf(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << int(args.at(0).value<SorvekVision::ERROR_CODES>());
    return out;
}

// The controller takes the announcement of the server for its active serial,
// as the program does, and connects; when the server keeps a calibration the
// controller has read it on return (bounded generously: a switch between
// servers waits for the link to the first to end, and the suite runs many
// tests at once).
bool connectTo(SorvekVision &vision, quint16 port, const QString &serial, bool keepsFile)
{
    if (vision.isConnected()) {
        QSignalSpy disconnected(&vision, &SorvekVision::signal_disconnected);
        vision.setActiveSerial(serial);
        if (!disconnected.wait(30000))
            return false;
    }
    vision.setActiveSerial(serial);
    QSignalSpy connected(&vision, &SorvekVision::signal_connected);
    QSignalSpy updated(&vision, &SorvekVision::signal_xmlUpdated);
    vision.receiveCameraServerBroadcast("127.0.0.1", "1", port, port, "r7-" + serial);
    if (!connected.wait(30000))
        return false;
    return !keepsFile || QTest::qWaitFor([&] { return !updated.isEmpty(); }, 30000);
}

bool connectTo(SorvekVision &vision, FakeServer &server, const QString &serial)
{
    return connectTo(vision, server.port(), serial, server.files.contains(kFile));
}

// A camera server at the end of a slow link: it takes nothing of what it is
// sent until released, then reads everything until the connection ends.
class HoldingServer
{
public:
    HoldingServer()
    {
        m_listener = listenOnLoopback(&m_port, 1, 4096);
        if (m_listener < 0)
            return;
        m_thread = std::thread([this] {
            const int client = acceptConnection(m_listener);
            if (client < 0)
                return;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_released.wait_for(lock, std::chrono::seconds(60), [this] { return m_release; });
            }
            const timeval bound{20, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
            m_received = readUntilClosed(client);
        });
    }
    ~HoldingServer()
    {
        release();
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_release = true;
        m_released.notify_all();
    }
    // Everything received, once the connection has ended.
    QByteArray received()
    {
        release();
        if (m_thread.joinable())
            m_thread.join();
        return QByteArray::fromStdString(m_received);
    }

private:
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::string m_received;
};

// The calibration texts of the save-file frames that arrived whole.
QStringList savedFiles(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CameraServerFrame frame;
    QStringList out;
    QByteArray payload;
    while (frame.read(buffer, payload) == CameraServerFrame::Result::Frame) {
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString name, file;
        QByteArray contents;
        in >> name >> file >> contents;
        if (name == QLatin1String("save-file"))
            out << QString::fromUtf8(contents);
    }
    return out;
}

cv::Mat lensHomography(double ppi, double offsetX, double offsetY)
{
    return (cv::Mat_<double>(3, 3) << 1 / ppi, 0, offsetX, 0, 1 / ppi, offsetY, 0, 0, 1);
}

// What the lens camera calibration hands the controller at its end.
void lensResult(SorvekVision &vision, QPointF offset, double ppi)
{
    const cv::Mat cHi = lensHomography(ppi, -1.2, -0.9);
    vision.updateLensCameraCalibration(offset, ppi, 0.3, cHi, cHi.inv());
}

// What the chessboard calibration of both door cameras hands the controller.
void doorResult(SorvekVision &vision, double focal)
{
    const cv::Mat K = (cv::Mat_<double>(3, 3) << focal, 0, 1296, 0, focal, 972, 0, 0, 1);
    const cv::Mat D = (cv::Mat_<double>(5, 1) << -0.12, 0.05, 0, 0, 0);
    const cv::Mat r = (cv::Mat_<double>(3, 1) << 0.01, -0.02, 0.003);
    const cv::Mat tl = (cv::Mat_<double>(3, 1) << -6, -6, 24), tr = (cv::Mat_<double>(3, 1) << -18, -6, 24);
    vision.updateDoorCalibrationXMLChessboard(0.21, 0.26, K, D, r, tl, K, D, r, tr);
}

// A whole calibration of a machine as its camera server keeps it.
QByteArray wholeCalibration(QPointF lensOffset, double focal)
{
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    lensResult(vision, lensOffset, 650);
    doorResult(vision, focal);
    return vision.calibrationData().data().toUtf8();
}

// A controller without a camera server whose lens camera is calibrated, and
// a job whose marks lie `moved` away from where the job puts them.
struct LensCalibrated
{
    const QPointF offset{-1.381, 0.22};
    const QList<QPointF> marks{{1, 1}, {5, 1}, {5, 4}};
    const QPointF moved{2, 3};
    SorvekVision vision{nullptr, 0};

    LensCalibrated()
    {
        registerTypes();
        vision.setTableSize(QSizeF(24, 12));
        lensResult(vision, offset, 650);
    }
    // The carriage position at which the hunt reports mark i.
    QPointF found(int i) const { return marks[i] + moved + offset; }
};

} // namespace

TEST(CalibrationStore, StoredWholeAndReadBackTheSameAfterARestart)
{
    registerTypes();
    FakeServer server;
    server.keepFiles();
    QString stored;
    cv::Mat leftMatrix;
    {
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(24, 12));
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, server, "4711"));
        QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        lensResult(vision, QPointF(-1.381, 0.22), 652.5);
        doorResult(vision, 2443.0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() == 2; }, 10000));
        EXPECT_EQ(errorsOf(errors), QList<int>());
        stored = vision.calibrationData().data();
        leftMatrix = vision.doorCameraLeft()->m_cameraMatrix.clone();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.files.value(kFile) == stored.toUtf8(); }, 10000))
            << "the server never held the whole calibration";
    }
    // The program starts again and reads the calibration from the server.
    SorvekVision restarted(nullptr, 0);
    restarted.setTableSize(QSizeF(24, 12));
    restarted.attemptConnect();
    QSignalSpy errors(&restarted, &SorvekVision::signal_error);
    ASSERT_TRUE(connectTo(restarted, server, "4711"));
    EXPECT_EQ(errorsOf(errors), QList<int>());
    EXPECT_TRUE(restarted.calibrationData().data() == stored) << "the calibration read back differs";
    EXPECT_EQ(cv::norm(restarted.doorCameraLeft()->m_cameraMatrix, leftMatrix, cv::NORM_INF), 0.0);
    EXPECT_EQ(restarted.doorCameraRight()->offset(), QPointF(-1.381, 0.22));
    EXPECT_EQ(restarted.calibrationData().m_lensCameraPPI, 652.5);
}

// The program ends right after a calibration was stored, while the link to
// the camera server still carries it: the calibration reaches the server
// whole before the link is closed, never cut off.
TEST(CalibrationStore, TheProgramEndingMidStoreStillSendsTheWholeCalibration)
{
    registerTypes();
    HoldingServer server;
    ASSERT_NE(server.port(), 0);
    auto vision = std::make_unique<SorvekVision>(nullptr, 0);
    vision->setTableSize(QSizeF(24, 12));
    vision->attemptConnect();
    ASSERT_TRUE(connectTo(*vision, server.port(), "4711", false));
    // Measurements enough to make the file larger than the link holds.
    PointList many;
    for (int i = 0; i < 250000; ++i)
        many.emplace_back(float(i % 500) * 0.0625f, float(i / 500) * 0.0625f);
    vision->calibrationData().setCalibrationTarget(many, many);
    QSignalSpy errors(vision.get(), &SorvekVision::signal_error);
    lensResult(*vision, QPointF(-1.381, 0.22), 650);
    ASSERT_EQ(errorsOf(errors), QList<int>()) << "the calibration was not sent";
    const QString stored = vision->calibrationData().data();

    server.release();
    vision.reset(); // the program ends
    const QStringList saved = savedFiles(server.received());
    ASSERT_EQ(saved.size(), 1) << "the calibration did not reach the server whole";
    EXPECT_TRUE(saved.first() == stored);
}

// The link to the machine's camera server drops and is made again while a
// calibration runs, and the calibration ends before the server has sent back
// the calibration it keeps: the server is sent the new result together with
// the rest of its calibration, never the new result alone over it (its door
// calibration was lost at the next start).
TEST(CalibrationStore, AResultStoredBeforeTheServerAnswersAgainKeepsTheRestOfTheCalibration)
{
    registerTypes();
    FakeServer server;
    server.keepFiles();
    const auto keep = server.reply;
    bool hold = false;
    QTcpSocket *heldClient = nullptr;
    QByteArray heldFile;
    server.reply = [&](QTcpSocket *s, const QByteArray &payload) {
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString name;
        in >> name;
        if (hold && !heldClient && name == QLatin1String("get-file")) {
            // A slow server: the answer, the file as it is now, comes later.
            heldClient = s;
            heldFile = server.files.value(kFile);
            return;
        }
        keep(s, payload);
    };
    server.files[kFile] = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    vision.attemptConnect();
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    ASSERT_TRUE(vision.doorCameraLeft()->isCalibrated());

    QSignalSpy disconnected(&vision, &SorvekVision::signal_disconnected);
    server.clients.first()->abort();
    ASSERT_TRUE(disconnected.wait(10000));
    hold = true;
    ASSERT_TRUE(connectTo(vision, server.port(), "4711", false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldClient != nullptr; }, 10000));

    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
    const int saves = server.names().count("save-file");
    lensResult(vision, QPointF(-1.5, 0.4), 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() == 1; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.names().count("save-file") > saves; }, 10000));
    XmlCalibrationData stored;
    stored.updateData(QString::fromUtf8(server.files.value(kFile)));
    EXPECT_EQ(stored.m_lensCameraPPI, 700);
    EXPECT_TRUE(stored.m_hasLeftDoorCalibration && stored.m_hasRightDoorCalibration)
        << "the server's door calibration was stored over";

    // The late answer holds the file from before the store: the new result
    // stays in use. A left camera's state sent after it marks when the
    // answer has been handled (the controller then asks for the exposure).
    heldClient->write(CameraServerFrame::build(
        [&](QDataStream &out) { out << QStringLiteral("get-file") << kFile << heldFile; }));
    heldClient->write(CameraServerFrame::build(
        [&](QDataStream &out) { out << QStringLiteral("device-state") << qint32(0) << qint32(2); }));
    heldClient->flush();
    const int received = server.received.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() > received; }, 10000));
    EXPECT_EQ(vision.calibrationData().m_lensCameraPPI, 700);
    EXPECT_EQ(vision.doorCameraLeft()->offset(), QPointF(-1.5, 0.4));
    EXPECT_TRUE(vision.doorCameraLeft()->isCalibrated());
}

// The calibration kept on the camera server changes while the link to it is
// down (its door calibration is gone: the camera computer was set up anew and
// only its lens camera calibrated): on return the controller takes the
// server's calibration as it now is, and never keeps or stores back the door
// calibration the server no longer has.
TEST(CalibrationStore, ACalibrationChangedOnTheServerWhileUnlinkedIsTakenAsItIs)
{
    registerTypes();
    FakeServer server;
    server.keepFiles();
    server.files[kFile] = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    vision.attemptConnect();
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    ASSERT_TRUE(vision.doorCameraLeft()->isCalibrated());

    QSignalSpy disconnected(&vision, &SorvekVision::signal_disconnected);
    server.clients.first()->abort();
    ASSERT_TRUE(disconnected.wait(10000));
    {
        SorvekVision other(nullptr, 0);
        other.setTableSize(QSizeF(24, 12));
        lensResult(other, QPointF(-1.5, 0.4), 700);
        server.files[kFile] = other.calibrationData().data().toUtf8();
    }
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    EXPECT_EQ(vision.calibrationData().m_lensCameraPPI, 700);
    EXPECT_FALSE(vision.calibrationData().m_hasLeftDoorCalibration || vision.calibrationData().m_hasRightDoorCalibration)
        << "the door calibration the server no longer has was kept";
    EXPECT_FALSE(vision.doorCameraLeft()->isCalibrated());

    const int saves = server.names().count("save-file");
    vision.saveCurrentFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.names().count("save-file") > saves; }, 10000));
    XmlCalibrationData stored;
    stored.updateData(QString::fromUtf8(server.files.value(kFile)));
    EXPECT_EQ(stored.m_lensCameraPPI, 700);
    EXPECT_FALSE(stored.m_hasLeftDoorCalibration || stored.m_hasRightDoorCalibration)
        << "the stale door calibration was stored back over the server's";
}

// The camera server hangs while a lens and then a door calibration are
// stored to it, then starts again with the file it kept (it hung before it
// read them, or after it kept them but before it answered the read-back):
// neither calibration is reported done before the server shows it, the
// server's older file never replaces them, and once it is back it keeps
// both results and each calibration is reported done.
TEST(CalibrationStore, StoresMadeWhileTheServerHangsAreKeptThroughItsRestart)
{
    registerTypes();
    const struct
    {
        const char *name;
        bool keepsBeforeHanging;
    } cases[] = {{"hangs before reading the stores", false}, {"hangs before answering the read-back", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer server;
        server.keepFiles();
        const auto keep = server.reply;
        bool hung = false;
        server.reply = [&](QTcpSocket *s, const QByteArray &payload) {
            QDataStream in(payload);
            CameraServerFrame::prepare(in);
            QString name;
            in >> name;
            if (!hung || (c.keepsBeforeHanging && name == QLatin1String("save-file")))
                keep(s, payload);
        };
        const QByteArray older = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
        server.files[kFile] = older;
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(24, 12));
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, server, "4711"));

        QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        hung = true;
        lensResult(vision, QPointF(-1.5, 0.4), 700);
        doorResult(vision, 2100.0);
        const QString stored = vision.calibrationData().data();
        QTest::qWait(300);
        EXPECT_EQ(complete.count(), 0) << "reported done before the server showed it";

        // The server starts again.
        QSignalSpy disconnected(&vision, &SorvekVision::signal_disconnected);
        server.clients.first()->abort();
        ASSERT_TRUE(disconnected.wait(10000));
        hung = false;
        ASSERT_TRUE(connectTo(vision, server.port(), "4711", false));
        EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() == 2; }, 20000))
            << "reported done " << complete.count() << " times";
        EXPECT_EQ(errorsOf(errors), QList<int>());
        EXPECT_TRUE(server.files.value(kFile) == stored.toUtf8()) << "the server does not keep the calibration";
        EXPECT_TRUE(vision.calibrationData().data() == stored) << "the server's older file replaced the calibration";
        EXPECT_EQ(vision.calibrationData().m_lensCameraPPI, 700);
        EXPECT_EQ(vision.doorCameraLeft()->m_cameraMatrix.at<double>(0, 0), 2100.0);
    }
}

// The camera server is slow: it takes what it is sent only later, in order.
// A lens and then a door calibration stored meanwhile are each reported done
// once the server shows the later one, and nothing stored is lost.
TEST(CalibrationStore, TwoStoresToASlowServerAreBothReportedOnceItKeepsThem)
{
    registerTypes();
    FakeServer server;
    server.keepFiles();
    const auto keep = server.reply;
    bool slow = false;
    QList<std::pair<QTcpSocket *, QByteArray>> waiting;
    server.reply = [&](QTcpSocket *s, const QByteArray &payload) {
        if (slow)
            waiting.append({s, payload});
        else
            keep(s, payload);
    };
    server.files[kFile] = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    vision.attemptConnect();
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    slow = true;
    lensResult(vision, QPointF(-1.5, 0.4), 700);
    doorResult(vision, 2100.0);
    const QString stored = vision.calibrationData().data();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.size() == 4; }, 10000));
    EXPECT_EQ(complete.count(), 0);
    slow = false;
    for (const auto &[socket, payload] : waiting)
        keep(socket, payload);
    EXPECT_TRUE(QTest::qWaitFor([&] { return complete.count() == 2; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(complete.count(), 2);
    EXPECT_EQ(errorsOf(errors), QList<int>());
    EXPECT_TRUE(server.files.value(kFile) == stored.toUtf8());
    EXPECT_TRUE(vision.calibrationData().data() == stored);
}

// A calibration the machine's camera server never keeps is reported, never
// done: a server that answers with its own file whatever it is sent, and a
// server that hangs with the store when the operator picks another machine
// (the store, and what a job of the first machine still delivers after the
// switch, never reach the other machine's server).
TEST(CalibrationStore, AStoreTheServerNeverKeepsIsReportedAndNeverReachesAnotherMachine)
{
    registerTypes();
    const QByteArray older = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
    {
        SCOPED_TRACE("keeps its own file");
        FakeServer server;
        server.keepFiles();
        const auto keep = server.reply;
        server.files[kFile] = older;
        server.reply = [&](QTcpSocket *s, const QByteArray &payload) {
            QDataStream in(payload);
            CameraServerFrame::prepare(in);
            QString name;
            in >> name;
            if (name != QLatin1String("save-file"))
                keep(s, payload);
        };
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(24, 12));
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, server, "4711"));
        QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        lensResult(vision, QPointF(-1.5, 0.4), 700);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 20000));
        EXPECT_EQ(errorsOf(errors), QList<int>{SorvekVision::ERROR_CALIBRATION_FAILED});
        EXPECT_EQ(complete.count(), 0);
        // The machine has the server's calibration; that is the one in use.
        EXPECT_TRUE(vision.calibrationData().data().toUtf8() == older);
    }
    {
        SCOPED_TRACE("another machine picked");
        FakeServer first, second;
        first.keepFiles();
        second.keepFiles();
        first.files[kFile] = older;
        const QByteArray secondFile = wholeCalibration(QPointF(-1.3, 0.3), 2200.0);
        second.files[kFile] = secondFile;
        const auto keep = first.reply;
        bool hung = false;
        first.reply = [&](QTcpSocket *s, const QByteArray &payload) {
            if (!hung)
                keep(s, payload);
        };
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(24, 12));
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, first, "4711"));
        QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        hung = true;
        lensResult(vision, QPointF(-1.5, 0.4), 700);
        // The selection of the other machine, as the program makes it.
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, second, "4712"));
        // A result of the first machine's job that was still on its way.
        doorResult(vision, 2100.0);
        QTest::qWait(500);
        EXPECT_EQ(second.names().count("save-file"), 0) << "the first machine's calibration reached the second";
        EXPECT_TRUE(second.files.value(kFile) == secondFile);
        EXPECT_EQ(complete.count(), 0);
        EXPECT_EQ(errorsOf(errors), QList<int>{SorvekVision::ERROR_CALIBRATION_FAILED});
        EXPECT_EQ(vision.calibrationData().m_lensCameraPPI, 650);
    }
}

// The camera server keeps its link and its announcements but takes nothing
// more of what it is sent (its command handling hangs) while a calibration is
// stored: the operator is told the calibration failed, never that it
// finished.
TEST(CalibrationStore, AStoreTheLinkedServerNeverTakesIsReportedFailed)
{
    registerTypes();
    FakeServer server;
    server.keepFiles();
    const auto keep = server.reply;
    bool hung = false;
    server.reply = [&](QTcpSocket *s, const QByteArray &payload) {
        if (!hung)
            keep(s, payload);
    };
    server.files[kFile] = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    vision.setStoreReplyTimeout(500);
    vision.attemptConnect();
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    hung = true;
    lensResult(vision, QPointF(-1.5, 0.4), 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 20000)) << "the operator was never told";
    EXPECT_EQ(errorsOf(errors), QList<int>{SorvekVision::ERROR_CALIBRATION_FAILED});
    EXPECT_EQ(complete.count(), 0);
    EXPECT_TRUE(vision.isConnected());
}

// The results of a calibration that the camera server can no longer take are
// not stored: the operator hears that the calibration failed (never that it
// finished), and the calibration stored before stays the one in use.
TEST(CalibrationStore, AStoreThatCannotBeMadeIsReportedAndThePreviousCalibrationStays)
{
    registerTypes();
    const struct
    {
        const char *name;
        std::function<void(SorvekVision &)> result;
    } cases[] = {
        {"lens camera", [](SorvekVision &v) { lensResult(v, QPointF(-1.5, 0.4), 700); }},
        {"door cameras", [](SorvekVision &v) { doorResult(v, 2100.0); }},
        {"target measurement",
         [](SorvekVision &v) {
             v.updateCalibrationTargetMeasurements(PointList{{0, 0}, {2, 0}}, PointList{{0.75f, 0.75f}, {2.75f, 0.75f}});
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer server;
        server.keepFiles();
        server.files[kFile] = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(24, 12));
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, server, "4711"));
        const QString before = vision.calibrationData().data();
        const cv::Mat leftBefore = vision.doorCameraLeft()->m_cameraMatrix.clone();
        ASSERT_FALSE(leftBefore.empty());

        // The camera server goes away before the results arrive.
        QSignalSpy disconnected(&vision, &SorvekVision::signal_disconnected);
        server.clients.first()->abort();
        ASSERT_TRUE(disconnected.wait(10000));
        const int saves = server.names().count("save-file");

        QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
        QSignalSpy updated(&vision, &SorvekVision::signal_xmlUpdated);
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        c.result(vision);
        EXPECT_EQ(complete.count(), 0);
        EXPECT_EQ(updated.count(), 0);
        EXPECT_EQ(errorsOf(errors), QList<int>{SorvekVision::ERROR_CALIBRATION_FAILED});
        EXPECT_TRUE(vision.calibrationData().data() == before) << "the calibration in use changed";
        EXPECT_EQ(cv::norm(vision.doorCameraLeft()->m_cameraMatrix, leftBefore, cv::NORM_INF), 0.0);
        EXPECT_EQ(vision.doorCameraLeft()->offset(), QPointF(-1.381, 0.22));
        EXPECT_EQ(server.names().count("save-file"), saves);
    }
}

// The controller moves from a calibrated machine to another one whose camera
// server keeps a calibration that is damaged, incomplete or absent: the
// operator is told, and neither the hunt for registration marks nor the
// overhead view works with what is left of the first machine's calibration.
TEST(CalibrationStore, ADamagedOrForeignCalibrationNeverFindsMarks)
{
    registerTypes();
    const QByteArray first = wholeCalibration(QPointF(-1.381, 0.22), 2443.0);
    // The other machine's calibration, changed by one setter.
    const auto other = [](const std::function<void(XmlCalibrationData &)> &change) {
        XmlCalibrationData data;
        data.updateData(QString::fromUtf8(wholeCalibration(QPointF(-1.3, 0.3), 2200.0)));
        change(data);
        return data.data().toUtf8();
    };
    const double nan = std::nan("");
    const QByteArray whole = other([](XmlCalibrationData &) {});
    const QList<int> none, invalidFile{SorvekVision::ERROR_INVALID_CALIBRATION_FILE},
        invalidDoors{SorvekVision::ERROR_INVALID_DOOR_CALIBRATION};
    const struct
    {
        const char *name;
        QByteArray file;
        QList<int> told;     // what the operator is told when the file is read
        bool lensUsable;     // the other machine's lens calibration finds marks
        bool doorCalibrated; // the other machine's door cameras are usable
    } cases[] = {
        // The other server answers for no calibration file at all.
        {"keeps no calibration", QByteArray(), none, false, false},
        {"never calibrated", QByteArray("<?xml version=\"1.0\"?>\n<opencv_storage>\n</opencv_storage>\n"), none,
         false, false},
        {"half a file", whole.left(whole.size() / 2), invalidFile, false, false},
        {"infinite lens offset",
         other([](XmlCalibrationData &d) { d.setLensCameraOffset(QPointF(std::numeric_limits<double>::infinity(), 0)); }),
         invalidFile, false, true},
        {"lens offset far beyond the table",
         other([](XmlCalibrationData &d) { d.setLensCameraOffset(QPointF(1e12, -3e9)); }), none, false, true},
        {"not-a-number in the lens homography",
         other([&](XmlCalibrationData &d) { d.setCHi(lensHomography(nan, -1.2, -0.9)); }), none, false, true},
        {"singular lens homography", other([](XmlCalibrationData &d) { d.setCHi(cv::Mat::zeros(3, 3, CV_64F)); }),
         none, false, true},
        {"door cameras of another size or with not-a-number",
         other([&](XmlCalibrationData &d) {
             d.m_leftCameraMatrix = cv::Mat::eye(2, 2, CV_64F);
             d.m_rightDistCoeffs.at<double>(1) = nan;
         }),
         invalidDoors, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer firstServer, secondServer;
        firstServer.keepFiles();
        secondServer.keepFiles();
        firstServer.files[kFile] = first;
        if (!c.file.isNull())
            secondServer.files[kFile] = c.file;
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(24, 12));
        vision.attemptConnect();
        ASSERT_TRUE(connectTo(vision, firstServer, "4711"));
        ASSERT_TRUE(vision.doorCameraLeft()->isCalibrated());

        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        ASSERT_TRUE(connectTo(vision, secondServer, "4712"));
        EXPECT_EQ(errorsOf(errors), c.told);
        if (!c.lensUsable) {
            errors.clear();
            const QList<QPointF> marks{{1, 1}, {5, 1}, {5, 4}};
            vision.huntForAllCircles(nullptr, 3, marks, marks, 1.0, 1.0, 0.0625);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 10000));
            EXPECT_EQ(errorsOf(errors), QList<int>{SorvekVision::ERROR_CALIBRATION_PARAMETERS_INCOMPLETE});
        }
        for (CameraDevice *door : {vision.doorCameraLeft(), vision.doorCameraRight()}) {
            EXPECT_EQ(door->isCalibrated(), c.doorCalibrated);
            if (c.doorCalibrated && door->isCalibrated())
                EXPECT_EQ(door->m_cameraMatrix.at<double>(0, 0), 2200.0);
            // No offset of the first machine's lens camera is left on them.
            EXPECT_NE(door->offset(), QPointF(-1.381, 0.22));
        }
    }
}

// A result that its job sent just before the operator cancelled reaches the
// controller after the cancel: it is dropped, so nothing of the cancelled
// command is applied, stored or carried on (no job placed, no door
// calibration started); the next command's results count again.
TEST(CalibrationStore, AResultArrivingAfterACancelIsDropped)
{
    LensCalibrated lens;
    SorvekVision &vision = lens.vision;
    vision.attemptConnect(); // the hunts' searches are queued; the test reports for them
    const QString before = vision.calibrationData().data();
    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
    QSignalSpy placed(&vision, &SorvekVision::signal_huntCompleted);
    QSignalSpy failed(&vision, &SorvekVision::signal_huntFailed);
    QSignalSpy errors(&vision, &SorvekVision::signal_error);

    vision.huntForAllCircles(nullptr, 3, lens.marks, lens.marks, 1.0, 1.0, 0.0625);
    vision.outputFiducialLocation(lens.found(0));
    vision.outputFiducialLocation(lens.found(1));
    vision.stopWorkers(false); // the operator cancels
    vision.outputFiducialLocation(lens.found(2));
    lensResult(vision, QPointF(-1.5, 0.4), 700);
    doorResult(vision, 2100.0);
    vision.updateCalibrationTargetMeasurements(PointList{{0, 0}, {2, 0}}, PointList{{0.75f, 0.75f}, {2.75f, 0.75f}});
    EXPECT_EQ(placed.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(errorsOf(errors), QList<int>());
    EXPECT_TRUE(vision.calibrationData().data() == before) << "a cancelled calibration changed the one in use";

    vision.huntForAllCircles(nullptr, 4, lens.marks, lens.marks, 1.0, 1.0, 0.0625);
    for (int i = 0; i < lens.marks.size(); ++i)
        vision.outputFiducialLocation(lens.found(i));
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(placed.at(0).at(0).toInt(), 4);
}

// A lens calibration that ends while a hunt runs (both queued on the one
// worker thread) does not change the hunt halfway: the marks found before
// and after it are all taken back by the offset the hunt started with, which
// is the one its carriage positions were computed from.
TEST(CalibrationStore, ALensCalibrationEndingMidHuntLeavesTheHuntOnItsOwnOffset)
{
    LensCalibrated lens;
    SorvekVision &vision = lens.vision;
    // Linked to the machine's camera server, which keeps the calibrations it
    // is sent; the hunt's searches are queued, and the test reports for them.
    FakeServer server;
    server.keepFiles();
    vision.attemptConnect();
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    lensResult(vision, lens.offset, 650);
    QSignalSpy placed(&vision, &SorvekVision::signal_huntCompleted);
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    vision.huntForAllCircles(nullptr, 5, lens.marks, lens.marks, 1.0, 1.0, 0.0625);
    vision.outputFiducialLocation(lens.found(0));
    lensResult(vision, QPointF(-1.6, 0.5), 640);
    EXPECT_EQ(vision.calibrationData().m_lensCameraOffset, QPointF(-1.6, 0.5)) << "the lens calibration did not end";
    EXPECT_EQ(errorsOf(errors), QList<int>());
    vision.outputFiducialLocation(lens.found(1));
    vision.outputFiducialLocation(lens.found(2));
    ASSERT_EQ(placed.count(), 1);
    const QTransform t = placed.at(0).at(1).value<QTransform>();
    for (const QPointF &m : lens.marks) {
        EXPECT_NEAR(t.map(m).x(), (m + lens.moved).x(), 1e-4);
        EXPECT_NEAR(t.map(m).y(), (m + lens.moved).y(), 1e-4);
    }
}

// The machine type's node of the installed parameter file holds a value that
// is not finite, or one that leaves the chessboard search no end (a damaged
// installation): no calibration starts with it, for it would send the
// carriage to no place at all or keep the calibration going for hours, and
// the operator is told.
TEST(CalibrationStore, AParameterFileWithDamagedValuesStartsNoCalibration)
{
    registerTypes();
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *name;
        std::function<void(SorvekCalibrationParams &)> damage;
    } cases[] = {
        {"lens offset guess", [&](SorvekCalibrationParams &p) { p.LensCameraOffsetGuessX = nan; }},
        {"carriage home", [&](SorvekCalibrationParams &p) { p.CarriageHomeY = inf; }},
        {"table height", [&](SorvekCalibrationParams &p) { p.TableHeights = {6.0, nan}; }},
        {"measurement point", [&](SorvekCalibrationParams &p) { p.ImageToCarriagePointsToMeasure[2].x = float(inf); }},
        {"intrinsic guess", [&](SorvekCalibrationParams &p) { p.IntrinsicGuess.at<double>(0, 2) = nan; }},
        {"a million erosion passes", [](SorvekCalibrationParams &p) { p.NumErosionsMax = 1000000; }},
        {"no squares expected", [](SorvekCalibrationParams &p) { p.ExpectedCornersMax = 0; }},
        {"negative square count", [](SorvekCalibrationParams &p) { p.ExpectedCornersMin = -100; }},
        {"target covering nothing", [](SorvekCalibrationParams &p) { p.TargetCoverage = -0.5; }},
        {"no threshold window", [](SorvekCalibrationParams &p) { p.AdaptiveThresholdWindowSizeFactor = 0; }},
        {"negative area window", [](SorvekCalibrationParams &p) { p.AreaFilterWindowRatio = -0.5; }},
        {"no structuring element", [](SorvekCalibrationParams &p) { p.MorphologyKernelSize = 0; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            SorvekCalibrationParams damaged;
            c.damage(damaged);
            cv::FileStorage fs(SorvekVision::kParameterFile, cv::FileStorage::WRITE);
            damaged.write(fs, "Machine_Type_10");
        }
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(32, 20));
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        vision.recalibrateLensCamera(nullptr, {});
        vision.recalibrateDoorCameras(nullptr);
        QDir::setCurrent(previous);
        EXPECT_EQ(errorsOf(errors), (QList<int>{SorvekVision::ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND,
                                                 SorvekVision::ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND}));
    }
}

// The camera system's link asked for while the program has no file
// descriptor left: the capture's thread, whose start takes one for its event
// loop's wakeup (and ended the program without it), waits, and the link is
// made once there are descriptors again.
TEST(CalibrationStore, ALinkAskedForWithNoDescriptorLeftIsMadeOnceThereAreSome)
{
    registerTypes();
    FakeServer server;
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    {
        NoDescriptorLeft limit;
        ASSERT_TRUE(limit.held());
        vision.attemptConnect();
        QTest::qWait(1000);
    }
    ASSERT_TRUE(connectTo(vision, server, "4711"));
    EXPECT_TRUE(vision.isConnected());
}
