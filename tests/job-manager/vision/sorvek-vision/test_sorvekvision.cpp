#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/sorvekvision.h"
#include "tests/support/logcapture.h"
#include "tests/job-manager/vision/sorvek-vision/fakecameraserver.h"
#include "tests/job-manager/vision/sorvek-vision/fakesorvek.h"
#include "tests/job-manager/vision/sorvek-vision/lensscene.h"
#include "tests/support/peakmemory.h"
#include "tests/support/processreadings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void registerTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<SorvekVision::ERROR_CODES>("SorvekVision::ERROR_CODES");
    qRegisterMetaType<HuntFailure::Reason>("HuntFailure::Reason");
    // As the program registers them at its start: the jobs' errors reach
    // the controller and their camera controls the capture source.
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
    qRegisterMetaType<QList<qint32>>("QList<qint32>");
}

SorvekVision::ERROR_CODES errorAt(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<SorvekVision::ERROR_CODES>();
}

void calibrate(CameraDevice *camera, double centreX)
{
    camera->m_cameraMatrix = (cv::Mat_<double>(3, 3) << 1800, 0, 1296, 0, 1800, 972, 0, 0, 1);
    camera->m_distCoeffs = cv::Mat::zeros(5, 1, CV_64F);
    camera->m_rvec = cv::Mat::zeros(3, 1, CV_64F);
    camera->m_tvec = (cv::Mat_<double>(3, 1) << -centreX, -6, 10);
}

} // namespace

struct SerialCase
{
    const char *name;
    const char *hostName;
    const char *serial;
    bool matches;
};

class SorvekVisionAnnouncement : public testing::TestWithParam<SerialCase>
{
};

TEST_P(SorvekVisionAnnouncement, HostNameMatchesActiveSerialAsNumbers)
{
    SorvekVision vision(nullptr, 0);
    vision.attemptConnect();
    vision.setActiveSerial(QString::fromLatin1(GetParam().serial));
    vision.calibrationData().setTableHeight(1.0);
    vision.receiveCameraServerBroadcast("127.0.0.1", "1.0", 1000, 1001, QString::fromLatin1(GetParam().hostName));
    // An accepted server drops the stored calibration flags.
    EXPECT_EQ(!vision.calibrationData().m_hasTableHeight, GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Serials, SorvekVisionAnnouncement,
    testing::Values(SerialCase{"LeadingZeros", "r7-012345", "12345", true},
                    SerialCase{"OtherNumber", "r7-12345", "12346", false},
                    SerialCase{"EmptySerial", "r7-12345", "", false},
                    SerialCase{"NoDigits", "camera", "12345", false},
                    SerialCase{"NotANumberBothSides", "r7-abc1", "x1", false},
                    SerialCase{"NotANumberHost", "r7-12345x", "12345", false}),
    [](const testing::TestParamInfo<SerialCase> &info) { return std::string(info.param.name); });

// How the controller's earlier link to the camera server ended.
struct EarlierLink
{
    const char *name;
    // The command port refused the connection; else the link stood and the
    // controller was forced off it (its capture source goes), and the server
    // announced itself again before the next source was made.
    bool refused;
};

void PrintTo(const EarlierLink &link, std::ostream *os)
{
    *os << link.name;
}

class SorvekVisionLink : public testing::TestWithParam<EarlierLink>
{
};

// Real announcements by UDP and a command port on 127.0.0.1: after the earlier
// link, the server's next announcement connects the controller again.
TEST_P(SorvekVisionLink, NextAnnouncementOfTheServerConnects)
{
    quint16 announcementPort = 0;
    {
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
        announcementPort = probe.localPort();
    }
    QTcpServer commandServer;
    ASSERT_TRUE(commandServer.listen(QHostAddress::LocalHost, 0));
    quint16 refusingPort = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        refusingPort = closed.serverPort();
    }
    const auto announcement = [](quint16 commandPort) {
        return QStringLiteral("Talvex Camera Server\nVersion: 1\nCommand_Port: %1\nImage_Port: %2\nHostname:r7-4711\n")
            .arg(commandPort)
            .arg(commandPort + 1)
            .toLatin1();
    };
    QUdpSocket sender;
    // The listener starts on its own thread: the server announces itself
    // until the controller acts.
    const auto announceUntil = [&](quint16 commandPort, const std::function<bool()> &done) {
        return QTest::qWaitFor(
            [&] {
                sender.writeDatagram(announcement(commandPort), QHostAddress::LocalHost, announcementPort);
                return done();
            },
            10000);
    };

    LogCapture log;
    auto owned = std::make_unique<SorvekVision>(nullptr, announcementPort);
    SorvekVision &vision = *owned;
    vision.setActiveSerial(QStringLiteral("4711"));
    QSignalSpy connected(&vision, &SorvekVision::signal_connected);
    QSignalSpy disconnected(&vision, &SorvekVision::signal_disconnected);
    vision.attemptConnect();
    if (GetParam().refused) {
        ASSERT_TRUE(announceUntil(refusingPort, [&] { return !disconnected.isEmpty(); }))
            << "the refused connection was never reported";
    } else {
        ASSERT_TRUE(announceUntil(commandServer.serverPort(), [&] { return !connected.isEmpty(); }));
        vision.forceDisconnect();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 10000));
        vision.receiveCameraServerBroadcast("127.0.0.1", "1", commandServer.serverPort(),
                                            commandServer.serverPort() + 1, "r7-4711");
        vision.attemptConnect();
    }
    EXPECT_FALSE(vision.isConnected());
    connected.clear();
    ASSERT_TRUE(announceUntil(commandServer.serverPort(), [&] { return !connected.isEmpty(); }))
        << "the server's next announcement was ignored";
    EXPECT_TRUE(vision.isConnected());

    // The connected controller ends with its capture thread, at once.
    owned.reset();
    EXPECT_FALSE(log.contains("Camera capture thread did not stop"));
}

INSTANTIATE_TEST_SUITE_P(Links, SorvekVisionLink,
                         testing::Values(EarlierLink{"CommandPortRefused", true},
                                         EarlierLink{"ForcedOffAndAnnouncedBeforeTheNextSource", false}),
                         [](const testing::TestParamInfo<EarlierLink> &info) { return std::string(info.param.name); });

namespace {

// The camera computers of the tests announce themselves as "r7-4711" by UDP
// to the controller's listener, each every 200 ms while it is announced.
class Announcer
{
public:
    Announcer()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        port = probe.localPort();
        timer.setInterval(200);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            for (const FakeCameraComputer *computer : std::as_const(computers))
                send(*computer);
        });
        timer.start();
    }
    void announce(const FakeCameraComputer &computer, const QString &hostName = QStringLiteral("r7-4711"))
    {
        computers.append(&computer);
        names[&computer] = hostName;
        send(computer);
    }
    void silence(const FakeCameraComputer &computer) { computers.removeAll(&computer); }
    void sendText(const QByteArray &text) { sender.writeDatagram(text, QHostAddress::LocalHost, port); }

    quint16 port = 0;

private:
    void send(const FakeCameraComputer &computer)
    {
        const QByteArray text =
            QStringLiteral("Talvex Camera Server\nVersion: 1\nCommand_Port: %1\nImage_Port: %2\nHostname:%3\n")
                .arg(computer.commands.port())
                .arg(computer.images.port())
                .arg(names.value(&computer))
                .toLatin1();
        sender.writeDatagram(text, QHostAddress::LocalHost, port);
    }
    QUdpSocket sender;
    QTimer timer;
    QList<const FakeCameraComputer *> computers;
    QMap<const FakeCameraComputer *, QString> names;
};

int greyOf(const QSignalSpy &images, int i)
{
    return qRed(images.at(i).at(0).value<QImage>().pixel(0, 0));
}

cv::Point2d carriageOf(const FakeSorvek &machine)
{
    return cv::Point2d(machine.x / 1200.0, machine.y / 1200.0);
}

// The computer's lens camera shows the scene as seen from where the
// machine's carriage stands; where `silent` holds, it keeps its picture to
// itself. `asked` counts the pictures asked of it.
void showLensScene(FakeCameraComputer &computer, const LensScene &scene, const FakeSorvek &machine,
                   std::atomic<int> &asked, std::function<bool(cv::Point2d)> silent = {})
{
    computer.images.reply = [&computer, &scene, &machine, &asked, silent](QTcpSocket *s, const QByteArray &payload) {
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString name;
        qint32 camera = -1;
        in >> name >> camera;
        if (camera != 2 || !computer.open.contains(camera)) {
            s->disconnectFromHost();
            return;
        }
        ++asked;
        const cv::Point2d carriage = carriageOf(machine);
        if (silent && silent(carriage))
            return;
        cv::Mat grey;
        cv::cvtColor(scene.render(carriage), grey, cv::COLOR_BGR2GRAY);
        QByteArray pixels(grey.rows * grey.cols * 2, char(128));
        for (int y = 0; y < grey.rows; ++y)
            for (int x = 0; x < grey.cols; ++x)
                pixels[(y * grey.cols + x) * 2] = char(grey.at<uchar>(y, x));
        s->write(CameraServerFrame::build(
            [&](QDataStream &out) { out << qint16(0) << QSize(grey.cols, grey.rows) << camera << pixels; }));
        s->flush();
    };
}

} // namespace

// The controller of the camera machine whose serial is 4711, hearing the
// announcements of the test's announcer, and what it reports.
class SorvekVisionRestart : public testing::Test
{
protected:
    SorvekVisionRestart() { vision.setActiveSerial(QStringLiteral("4711")); }

    const bool registered = (registerTypes(), true);
    Announcer announcer;
    SorvekVision vision{nullptr, announcer.port};
    QSignalSpy connected{&vision, &SorvekVision::signal_connected};
    QSignalSpy disconnected{&vision, &SorvekVision::signal_disconnected};
    QSignalSpy lens{&vision, &SorvekVision::lensImageReady};
};

// A camera computer that dies mid-image and starts again (a new process on
// other ports, its cameras closed until a mode opens them): the operator is
// told that the link is gone, the restarted server's announcement is taken,
// the carriage preview that was on is asked of it again, and its pictures are
// shown.
TEST_F(SorvekVisionRestart, ARestartedCameraServerIsTakenAgainWithThePreviewThatWasOn)
{
    vision.attemptConnect();

    FakeCameraComputer first(40);
    announcer.announce(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    vision.setStreamingModeToCarriage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty(); }, 20000)) << "no picture from the first server";
    EXPECT_LT(greyOf(lens, 0), 100);

    first.dieMidImage = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.dead; }, 20000));
    announcer.silence(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 20000))
        << "the operator was not told the camera server is gone";
    EXPECT_FALSE(vision.isConnected());

    FakeCameraComputer second(220);
    lens.clear();
    announcer.announce(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 2; }, 20000))
        << "the restarted server was not taken again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty() && greyOf(lens, lens.size() - 1) > 150; }, 20000))
        << "the restarted server never showed a picture; it was sent " << second.commandNames().join(' ').toStdString();
    EXPECT_TRUE(second.commandNames().contains(QStringLiteral("mode")));
}

// A camera server that hangs (its link stays open; it answers and announces
// no more) while a server of the same name announces itself from other ports
// (the computer's server started anew beside it): the silent link is dropped,
// the announcing server is taken and shows its pictures.
TEST_F(SorvekVisionRestart, AServerGoneSilentIsDroppedForTheOneNowAnnouncingItsName)
{
    vision.attemptConnect();

    FakeCameraComputer hung(40);
    announcer.announce(hung);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    QTest::qWait(600); // heard announcing itself while connected
    hung.commands.reply = nullptr;
    hung.images.reply = nullptr;
    announcer.silence(hung);
    FakeCameraComputer next(220);
    announcer.announce(next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 20000))
        << "the link to the silent server was kept";
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 2; }, 20000))
        << "the server announcing its name was not taken";
    vision.setStreamingModeToCarriage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty() && greyOf(lens, lens.size() - 1) > 150; }, 20000));
}

// A hunt of three marks on the machine, its lens camera linked through the
// camera server: the camera gives no picture where the second mark lies, so
// that mark's search ends in a camera error. The job is not placed from the
// two marks left: the hunt fails and the operator is told, and the search
// of the third mark is not made after the failure.
TEST_F(SorvekVisionRestart, AMarkWhoseSearchEndsInACameraErrorFailsTheHunt)
{
    LensScene scene;
    const QList<QPointF> marks{{3, 3}, {7, 3}, {7, 6}};
    for (const QPointF &m : marks)
        scene.circles.emplace_back(float(m.x()), float(m.y()));
    FakeSorvek machine;
    const auto carriageAt = [&] { return carriageOf(machine); };
    const cv::Point2d silentAt = cv::Point2d(marks[1].x(), marks[1].y()) + scene.offset;
    std::atomic<int> asked{0};
    FakeCameraComputer computer(128);
    // Over the second mark the camera keeps its picture to itself.
    showLensScene(computer, scene, machine, asked,
                  [silentAt](cv::Point2d carriage) { return cv::norm(carriage - silentAt) < 0.5; });
    vision.setTableSize(QSizeF(32, 20));
    vision.attemptConnect();
    announcer.announce(computer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    vision.calibrationData().setCHi(scene.cHi());
    vision.calibrationData().setLensCameraPPI(scene.ppi);
    vision.calibrationData().setLensCameraOffset(QPointF(scene.offset.x, scene.offset.y));

    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    QSignalSpy placed(&vision, &SorvekVision::signal_huntCompleted);
    QSignalSpy failed(&vision, &SorvekVision::signal_huntFailed);
    vision.huntForAllCircles(&machine, 12, marks, marks, 1.0, 1.0, scene.diameter / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !placed.isEmpty() || !failed.isEmpty(); }, 90000))
        << "the hunt never ended";
    ASSERT_TRUE(QTest::qWaitFor([&] { return vision.pool()->waitForDone(0); }, 30000));
    QTest::qWait(100); // reports still queued for the window
    EXPECT_EQ(placed.count(), 0) << "the job was placed from the marks left";
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<HuntFailure::Reason>(), HuntFailure::FirmwareCameraError);
    QList<int> told;
    for (int i = 0; i < errors.size(); ++i)
        told << int(errorAt(errors, i));
    EXPECT_TRUE(told.contains(SorvekVision::ERROR_INVALID_LENS_CAMERA)) << "errors told: " << told.size();
    // The first mark was found; the carriage never went to the third.
    const cv::Point2d third = cv::Point2d(marks[2].x(), marks[2].y()) + scene.offset;
    EXPECT_GT(cv::norm(carriageAt() - third), 0.5) << "the third mark was still looked for";
    EXPECT_GT(asked.load(), 0);
}

// A hunt asked for before any link to the camera server was attempted (the
// machine's cameras were not taken up yet): no search can start, and the
// hunt fails on the cameras at once instead of leaving the operator's
// hunting dialog waiting for good; the carriage does not move and no job is
// placed. Once the camera server is linked, the operator's next hunt finds
// the marks and places the job on them.
TEST_F(SorvekVisionRestart, AHuntBeforeAnyCameraLinkFailsAndTheNextHuntPlacesTheJob)
{
    LensScene scene;
    const QList<QPointF> marks{{3, 3}, {7, 3}, {7, 6}};
    const QPointF moved(0.12, -0.08);
    for (const QPointF &m : marks)
        scene.circles.emplace_back(float(m.x() + moved.x()), float(m.y() + moved.y()));
    FakeSorvek machine;
    std::atomic<int> asked{0};
    FakeCameraComputer computer(128);
    showLensScene(computer, scene, machine, asked);
    vision.setTableSize(QSizeF(32, 20));
    // The lens camera's calibration (the linked server's copy replaces the
    // one held before the link).
    const auto lensCalibrated = [&] {
        vision.calibrationData().setCHi(scene.cHi());
        vision.calibrationData().setLensCameraPPI(scene.ppi);
        vision.calibrationData().setLensCameraOffset(QPointF(scene.offset.x, scene.offset.y));
    };
    lensCalibrated();
    announcer.announce(computer);

    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    QSignalSpy placed(&vision, &SorvekVision::signal_huntCompleted);
    QSignalSpy failed(&vision, &SorvekVision::signal_huntFailed);
    vision.huntForAllCircles(&machine, 12, marks, marks, 1.0, 1.0, scene.diameter / 2);
    // The program opens the hunting dialog after its request: the failure
    // comes after that, so that it closes the dialog.
    EXPECT_TRUE(failed.isEmpty() && errors.isEmpty()) << "told before the hunting dialog could open";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000)) << "the hunt never ended";
    EXPECT_EQ(failed.at(0).at(0).value<HuntFailure::Reason>(), HuntFailure::FirmwareCameraError);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_INVALID_CAPTURE_SOURCE);
    QTest::qWait(300); // whatever the failed hunt still sent
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(placed.count(), 0);
    EXPECT_EQ(machine.moves.load(), 0) << "the carriage moved for a hunt that could not look";
    EXPECT_TRUE(connected.isEmpty());

    vision.attemptConnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    lensCalibrated();
    vision.huntForAllCircles(&machine, 13, marks, marks, 1.0, 1.0, scene.diameter / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !placed.isEmpty() || failed.size() > 1; }, 90000))
        << "the hunt on the linked camera server never ended";
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(placed.at(0).at(0).toInt(), 13);
    const QTransform t = placed.at(0).at(1).value<QTransform>();
    for (const QPointF &m : marks) {
        EXPECT_NEAR(t.map(m).x(), (m + moved).x(), 0.01);
        EXPECT_NEAR(t.map(m).y(), (m + moved).y(), 0.01);
    }
    EXPECT_GT(asked.load(), 0);
}

// The machine's camera server is announced from two places; the one linked
// hangs right after its announcement (its ports still take connections, it
// answers and announces no more) while the other keeps announcing the name:
// the silent link is dropped and the announcing server is taken and shows
// its pictures, though the hung one was never heard while linked.
TEST_F(SorvekVisionRestart, AServerSilentFromItsLinkOnIsDroppedForTheOneStillAnnounced)
{
    vision.attemptConnect();
    FakeCameraComputer hung(40);
    hung.commands.reply = nullptr;
    hung.images.reply = nullptr;
    announcer.sendText(QStringLiteral("Talvex Camera Server\nVersion: 1\nCommand_Port: %1\nImage_Port: %2\n"
                                      "Hostname:r7-4711\n")
                           .arg(hung.commands.port())
                           .arg(hung.images.port())
                           .toLatin1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    FakeCameraComputer other(220);
    announcer.announce(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 20000))
        << "the link to the server silent since it was made was kept";
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 2; }, 20000))
        << "the server still announcing the name was not taken";
    vision.setStreamingModeToCarriage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty() && greyOf(lens, lens.size() - 1) > 150; }, 20000));
}

// The operator picks another machine while the camera server is not linked
// (the camera machine is off), then the camera machine again: its server is
// linked, and linked again after it has started anew (the first end of a link
// took the capture source with it, and no announcement was taken after).
TEST_F(SorvekVisionRestart, AnotherMachinePickedWhileTheServerIsNotLinkedLeavesLaterLinksWorking)
{
    vision.attemptConnect();
    QTest::qWait(100);
    vision.forceDisconnect(); // another machine
    vision.attemptConnect();  // the camera machine again

    FakeCameraComputer first(40);
    announcer.announce(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 1; }, 20000));
    announcer.silence(first);
    first.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 20000));
    FakeCameraComputer second(220);
    announcer.announce(second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return connected.size() == 2; }, 20000))
        << "the server started anew was not linked";
}

// Announcements of the machine's server that lack a port, or carry one that
// is not a number, come first: they are not taken (a link made from one had
// no image channel for as long as it stood); the whole announcement is, and
// its pictures are shown.
TEST_F(SorvekVisionRestart, AnAnnouncementWithoutBothPortsIsNotTaken)
{
    vision.attemptConnect();
    FakeCameraComputer computer(220);
    const QByteArray command = QByteArray::number(computer.commands.port());
    const QByteArray image = QByteArray::number(computer.images.port());
    for (const QByteArray &cut : {"Talvex Camera Server\nCommand_Port: " + command + "\nImage_Port: x\nHostname:r7-4711\n",
                                  "Talvex Camera Server\nCommand_Port: " + command + "\nHostname:r7-4711\n",
                                  "Talvex Camera Server\nImage_Port: " + image + "\nHostname:r7-4711\n"})
        announcer.sendText(cut);
    QTest::qWait(300);
    announcer.announce(computer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    vision.setStreamingModeToCarriage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty() && greyOf(lens, lens.size() - 1) > 150; }, 20000))
        << "no picture from the linked server";
}

// The operator switches from one camera machine to another while the first
// one's carriage preview streams, with an image of the first still on its
// way; the second machine's server is linked but has not opened its cameras
// yet. The preview shows no picture of the first machine from then on: not
// the last one it sent, nor the one that was on its way.
TEST_F(SorvekVisionRestart, AfterASwitchToAnotherMachineNoImageOfTheFirstIsShown)
{
    vision.attemptConnect();
    FakeCameraComputer first(40);
    bool hold = false;
    QList<std::pair<QTcpSocket *, QByteArray>> held;
    const auto answer = first.images.reply;
    first.images.reply = [&](QTcpSocket *s, const QByteArray &payload) {
        if (hold)
            held.append({s, payload});
        else
            answer(s, payload);
    };
    announcer.announce(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    vision.setStreamingModeToCarriage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty(); }, 20000)) << "no picture from the first machine";
    ASSERT_LT(greyOf(lens, 0), 100);
    hold = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !held.isEmpty(); }, 20000));

    FakeCameraComputer second(220);
    second.commands.reply = nullptr; // its cameras are not open yet
    // The selection of the other machine, as the program makes it.
    vision.attemptConnect();
    vision.setActiveSerial(QStringLiteral("4712"));
    vision.refreshStreamingMode();
    announcer.silence(first);
    announcer.announce(second, QStringLiteral("r7-4712"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 2; }, 20000)) << "the second machine was not linked";
    lens.clear();
    for (const auto &[socket, payload] : held)
        answer(socket, payload);
    const auto firstMachineShown = [&] {
        for (int i = 0; i < lens.size(); ++i)
            if (greyOf(lens, i) < 100)
                return true;
        return false;
    };
    EXPECT_FALSE(QTest::qWaitFor(firstMachineShown, 3000)) << "the first machine's picture was shown for the second";
}

// The value of the last "set-control" of a camera's control that a server
// was sent, or -1 when none.
double lastControlSet(const FakeServer &server, qint32 camera, qint32 control)
{
    double last = -1;
    for (const QByteArray &payload : server.received) {
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString name;
        qint32 device = -1, id = -1;
        bool isPercent = false;
        double value = 0;
        in >> name >> device >> id >> isPercent >> value;
        if (name == QLatin1String("set-control") && device == camera && id == control)
            last = value;
    }
    return last;
}

// The camera server starts again while the overhead view is on, and the
// operator sets the exposure and the left door camera's focus before it is
// back: once it is linked again and has opened its door cameras, they have
// the exposure and the focus the operator set (not dropped, nor overwritten
// by the focus known before), and a camera opened later the exposure set
// last.
TEST_F(SorvekVisionRestart, ControlsSetWhileTheServerIsGoneReachItsCamerasOnItsReturn)
{
    constexpr qint32 kExposureAbsolute = 0x9A0902, kFocusAbsolute = 0x9A090A;
    vision.attemptConnect();
    FakeCameraComputer first(40);
    announcer.announce(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));
    vision.setStreamingModeToOverhead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.open.contains(0); }, 20000));

    first.kill();
    announcer.silence(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 20000));
    vision.setExposure(-3);
    vision.setFocus(310, 0);

    FakeCameraComputer second(220);
    announcer.announce(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 2; }, 20000));
    const double exposure = CameraDevice::exposureValueToAbsolute(-3);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return lastControlSet(second.commands, 0, kExposureAbsolute) == exposure
                   && lastControlSet(second.commands, 1, kExposureAbsolute) == exposure;
        },
        20000))
        << "the exposure set while the server was gone never reached its door cameras";
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastControlSet(second.commands, 0, kFocusAbsolute) == 310; }, 20000))
        << "the left focus last sent is " << lastControlSet(second.commands, 0, kFocusAbsolute);
    // What the restarted server is sent from then on keeps the focus set.
    QTest::qWait(1500);
    EXPECT_EQ(lastControlSet(second.commands, 0, kFocusAbsolute), 310);
    EXPECT_EQ(vision.getFocus(0), 310);

    // The lens camera, closed until now, opens after the operator set
    // another exposure: it has that one, not the one kept from before.
    vision.setExposure(-5);
    vision.setStreamingModeToCarriage();
    const double later = CameraDevice::exposureValueToAbsolute(-5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.open.contains(2); }, 20000));
    QTest::qWait(1000);
    EXPECT_EQ(lastControlSet(second.commands, 2, kExposureAbsolute), later);
}

// The door cameras are calibrated while the camera server's pictures show
// no calibration target (it is not on the bed, or the light is wrong): the
// operator is told the target is missing, and the calibration ends there.
// The machine's carriage is not sent over the table to measure a target
// that was not seen, nothing more is reported and nothing is stored. (The
// target was measured all the same after the message: the carriage went on
// moving with the dialog closed, and the run went on to store a calibration
// and report it complete, or failed a second time.)
TEST_F(SorvekVisionRestart, ADoorCalibrationWhoseTargetIsNotSeenEndsWithoutMovingTheCarriage)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    {
        SorvekCalibrationParams params;
        params.ExposureValues = {-4};
        cv::FileStorage fs(SorvekVision::kParameterFile, cv::FileStorage::WRITE);
        params.write(fs, "Machine_Type_10");
    }
    // The machine's lens camera is calibrated (its camera server keeps the
    // calibration): the target could be measured.
    QByteArray calibration;
    {
        SorvekVision lensOnly(nullptr, 0);
        const cv::Mat cHi = (cv::Mat_<double>(3, 3) << 1 / 650.0, 0, -1.2, 0, 1 / 650.0, -0.9, 0, 0, 1);
        lensOnly.updateLensCameraCalibration(QPointF(-1.381, 0.22), 650, 0.3, cHi, cHi.inv());
        calibration = lensOnly.calibrationData().data().toUtf8();
    }
    FakeCameraComputer computer(128);
    const auto modes = computer.commands.reply;
    computer.commands.reply = [&, modes](QTcpSocket *s, const QByteArray &payload) {
        modes(s, payload);
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString name, file;
        in >> name >> file;
        if (name != QLatin1String("get-file"))
            return;
        s->write(CameraServerFrame::build([&](QDataStream &out) { out << name << file << calibration; }));
        s->flush();
    };
    vision.setTableSize(QSizeF(32, 20));
    QSignalSpy read(&vision, &SorvekVision::signal_xmlUpdated);
    vision.attemptConnect();
    announcer.announce(computer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty() && !read.isEmpty(); }, 20000));
    const QString stored = vision.calibrationData().data();
    ASSERT_TRUE(vision.calibrationData().m_hasCHi);

    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
    FakeSorvek machine;
    vision.recalibrateDoorCameras(&machine);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 60000)) << "the missing target was not told";
    EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_CALIBRATION_TARGET_NOT_FOUND);
    // Whatever the run still had to do has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vision.pool()->waitForDone(0); }, 120000));
    QCoreApplication::processEvents();
    EXPECT_EQ(machine.moves.load(), 0) << "the carriage was sent to measure a target that was not seen";
    EXPECT_EQ(errors.count(), 1) << "the operator was told more after the calibration had failed, first: "
                                 << (errors.count() > 1 ? int(errorAt(errors, 1)) : -1);
    EXPECT_EQ(complete.count(), 0) << "a failed calibration was reported complete";
    EXPECT_EQ(vision.calibrationData().data(), stored) << "a failed calibration changed the one in use";
    EXPECT_FALSE(computer.commandNames().contains(QStringLiteral("save-file")));
    EXPECT_EQ(vision.streamingMode(), 4) << "the cameras were left in the calibration's mode";
}

TEST(SorvekVision, ParameterFileErrorsAndMachineTypeNode)
{
    registerTypes();
    EXPECT_EQ(SorvekVision::parameterNodeName(40.0), "Machine_Type_11");
    EXPECT_EQ(SorvekVision::parameterNodeName(32.0), "Machine_Type_10");
    EXPECT_EQ(SorvekVision::parameterNodeName(40.5), "Machine_Type_10");

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(40, 28));
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    SorvekCalibrationParams params;
    EXPECT_FALSE(vision.readCalibrationParams(params));
    {
        cv::FileStorage fs("calibrationParams.xml", cv::FileStorage::WRITE);
        SorvekCalibrationParams other;
        other.TargetCoverage = 0.8;
        other.write(fs, "Machine_Type_10");
    }
    EXPECT_FALSE(vision.readCalibrationParams(params));
    vision.setTableSize(QSizeF(32, 20));
    EXPECT_TRUE(vision.readCalibrationParams(params));
    EXPECT_EQ(params.TargetCoverage, 0.8);
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND);
    EXPECT_EQ(errorAt(errors, 1), SorvekVision::ERROR_CALIBRATION_PARAMETERS_NOT_FOUND);
    QDir::setCurrent(previous);
}

TEST(SorvekVision, HuntCollectsReportsAndEstimatesTheTransform)
{
    registerTypes();
    SorvekVision vision(nullptr, 0);
    // The searches are queued on a capture source; the test reports for them
    // before any of them could.
    vision.attemptConnect();
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    QSignalSpy completed(&vision, &SorvekVision::signal_huntCompleted);
    const QList<QPointF> marks{{1, 1}, {5, 1}, {5, 4}};
    vision.huntForAllCircles(nullptr, 7, marks, marks, 1.0, 1.0, 0.0625);
    EXPECT_TRUE(errors.isEmpty()) << "told before the caller could open its hunting dialog";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 10000)); // the lens camera is not calibrated
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_CALIBRATION_PARAMETERS_INCOMPLETE);

    vision.calibrationData().setCHi(cv::Mat::eye(3, 3, CV_64F));
    vision.calibrationData().setLensCameraPPI(650);
    vision.calibrationData().setLensCameraOffset(QPointF(0.25, -0.5));
    vision.huntForAllCircles(nullptr, 7, marks, marks, 1.0, 1.0, 0.0625);
    EXPECT_EQ(errors.count(), 1);
    // Reports come back with the lens offset; the job moved by (2, 3).
    for (const QPointF &m : marks)
        vision.outputFiducialLocation(m + QPointF(2, 3) + QPointF(0.25, -0.5));
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.at(0).at(0).toInt(), 7);
    const QTransform t = completed.at(0).at(1).value<QTransform>();
    EXPECT_NEAR(t.map(QPointF(5, 4)).x(), 7, 1e-4);
    EXPECT_NEAR(t.map(QPointF(5, 4)).y(), 7, 1e-4);
    // A stale report is kept and finishes nothing; a miss is kept unchanged.
    vision.outputFiducialLocation(QPointF(-1, -1));
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(vision.foundFiducials().last(), QPointF(-1, -1));
}

// A hunt asked for while the camera server is not linked: every search
// reports the lost camera system and ends without a mark, and the hunt fails
// on the camera (it waited for ever, the camera job with it).
TEST(SorvekVision, AHuntWhileTheCameraServerIsNotLinkedFails)
{
    registerTypes();
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES"); // as the program does at start
    SorvekVision vision(nullptr, 0);
    vision.calibrationData().setCHi(cv::Mat::eye(3, 3, CV_64F));
    vision.calibrationData().setLensCameraPPI(650);
    vision.calibrationData().setLensCameraOffset(QPointF(0, 0));
    vision.attemptConnect();
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    QSignalSpy completed(&vision, &SorvekVision::signal_huntCompleted);
    QSignalSpy failed(&vision, &SorvekVision::signal_huntFailed);
    const QList<QPointF> marks{{1, 1}, {5, 4}};
    vision.huntForAllCircles(nullptr, 9, marks, marks, 1.0, 1.0, 0.0625);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 40000)) << "the hunt never ended";
    EXPECT_EQ(failed.at(0).at(0).value<HuntFailure::Reason>(), HuntFailure::FirmwareCameraError);
    EXPECT_EQ(completed.count(), 0);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_INVALID_CAPTURE_SOURCE);
    QTest::qWait(200);
    EXPECT_EQ(failed.count(), 1);
}

// A calibration asked for while the camera server is not linked, or with no
// capture source at all: its job reports the lost camera system and ends, and
// the operator hears that the calibration failed (the calibration dialog
// waited for ever, for nothing closes it on a connection error alone).
TEST(SorvekVision, ACalibrationWhileTheCameraServerIsNotLinkedFails)
{
    registerTypes();
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    {
        cv::FileStorage fs(SorvekVision::kParameterFile, cv::FileStorage::WRITE);
        SorvekCalibrationParams().write(fs, "Machine_Type_10");
    }
    const struct
    {
        const char *name;
        bool captureSource;
        std::function<void(SorvekVision &)> start;
    } cases[] = {
        {"lens camera, not linked", true, [](SorvekVision &v) { v.recalibrateLensCamera(nullptr, {}); }},
        {"door cameras, not linked", true, [](SorvekVision &v) { v.recalibrateDoorCameras(nullptr); }},
        {"lens camera, no capture source", false, [](SorvekVision &v) { v.recalibrateLensCamera(nullptr, {}); }},
        {"door cameras, no capture source", false, [](SorvekVision &v) { v.recalibrateDoorCameras(nullptr); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SorvekVision vision(nullptr, 0);
        vision.setTableSize(QSizeF(32, 20));
        if (c.captureSource)
            vision.attemptConnect();
        QSignalSpy errors(&vision, &SorvekVision::signal_error);
        QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
        const auto failed = [&] {
            for (int i = 0; i < errors.size(); ++i)
                if (errorAt(errors, i) == SorvekVision::ERROR_CALIBRATION_FAILED)
                    return true;
            return false;
        };
        c.start(vision);
        EXPECT_TRUE(QTest::qWaitFor(failed, 60000)) << "the calibration never ended";
        QTest::qWait(200);
        EXPECT_EQ(complete.count(), 0);
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_EQ(errorAt(errors, 0), c.captureSource ? SorvekVision::ERROR_INVALID_CAPTURE_SOURCE
                                                      : SorvekVision::ERROR_CALIBRATION_FAILED);
        int failures = 0;
        for (int i = 0; i < errors.size(); ++i)
            failures += errorAt(errors, i) == SorvekVision::ERROR_CALIBRATION_FAILED;
        EXPECT_EQ(failures, 1);
    }
}

// A mark the lens camera missed (the camera went away mid-hunt, or the mark
// is not there) reports (-1, -1): it is never fitted as a found mark. With
// one mark of two missed the hunt fails instead of placing the job through
// (-1, -1); with one of three missed the two found ones place it.
TEST(SorvekVision, AMissedMarkIsLeftOutOfThePlacement)
{
    registerTypes();
    const QPointF moved(2, 3);
    const QPointF missed(-1, -1);
    const struct
    {
        const char *name;
        QList<QPointF> marks;
        int missedAt;
        bool placed;
    } cases[] = {
        {"one of two missed", {{1, 1}, {5, 4}}, 1, false},
        {"first of two missed", {{1, 1}, {5, 4}}, 0, false},
        {"one of three missed", {{1, 1}, {5, 1}, {5, 4}}, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SorvekVision vision(nullptr, 0);
        vision.calibrationData().setCHi(cv::Mat::eye(3, 3, CV_64F));
        vision.calibrationData().setLensCameraPPI(650);
        vision.calibrationData().setLensCameraOffset(QPointF(0, 0));
        vision.attemptConnect(); // the searches are queued; the test reports for them
        QSignalSpy completed(&vision, &SorvekVision::signal_huntCompleted);
        QSignalSpy failed(&vision, &SorvekVision::signal_huntFailed);
        vision.huntForAllCircles(nullptr, 9, c.marks, c.marks, 1.0, 1.0, 0.0625);
        for (int i = 0; i < c.marks.size(); ++i)
            vision.outputFiducialLocation(i == c.missedAt ? missed : c.marks[i] + moved);
        if (!c.placed) {
            EXPECT_EQ(completed.count(), 0);
            ASSERT_EQ(failed.count(), 1);
            EXPECT_EQ(failed.at(0).at(0).value<HuntFailure::Reason>(), HuntFailure::NotEnoughFound);
            continue;
        }
        EXPECT_EQ(failed.count(), 0);
        ASSERT_EQ(completed.count(), 1);
        const QTransform t = completed.at(0).at(1).value<QTransform>();
        for (const QPointF &m : c.marks) {
            EXPECT_NEAR(t.map(m).x(), (m + moved).x(), 1e-4);
            EXPECT_NEAR(t.map(m).y(), (m + moved).y(), 1e-4);
        }
    }
}

TEST(SorvekVision, CalibrationResultsLandInTheRecordAndTheCameras)
{
    registerTypes();
    SorvekVision vision(nullptr, 0);
    vision.setTableSize(QSizeF(24, 12));
    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);

    vision.updateLensCameraCalibration(QPointF(-1.4, 0.2), 640.0, 0.5, cv::Mat::eye(3, 3, CV_64F),
                                       cv::Mat::eye(3, 3, CV_64F));
    const XmlCalibrationData &data = vision.calibrationData();
    EXPECT_TRUE(data.m_hasLensCameraOffset && data.m_hasCHi && data.m_hasIHc && data.m_hasTableHeight);
    EXPECT_EQ(data.m_lensCameraPPI, 640.0);
    EXPECT_EQ(vision.doorCameraLeft()->offset(), QPointF(-1.4, 0.2));

    CameraDevice left(QSize(2592, 1944)), right(QSize(2592, 1944));
    calibrate(&left, 6);
    calibrate(&right, 18);
    vision.updateDoorCalibrationXMLChessboard(0.2, 0.25, left.m_cameraMatrix, left.m_distCoeffs, left.m_rvec,
                                              left.m_tvec, right.m_cameraMatrix, right.m_distCoeffs, right.m_rvec,
                                              right.m_tvec);
    EXPECT_EQ(complete.count(), 2);
    EXPECT_TRUE(data.m_hasLeftDoorCalibration && data.m_hasRightDoorCalibration);
    EXPECT_EQ(data.m_leftReprojectionError, 0.2);
    EXPECT_EQ(data.m_centerPositions, PointList{cv::Point2f(0, 0)});
    EXPECT_EQ(data.m_centerPairRight.first, PointList{cv::Point2f(0, 0)});
    // The pose holds the camera centre: 10 inches above (6, 6).
    EXPECT_NEAR(vision.doorCameraLeft()->m_pose.at<double>(0, 3), 6, 1e-9);
    EXPECT_NEAR(vision.doorCameraLeft()->m_pose.at<double>(2, 3), -10, 1e-9);
    // Distortion-free cameras map the seam exactly: no relative offset.
    EXPECT_NEAR(data.m_rightCameraRelativeOffset.x(), 0, 1e-6);
    EXPECT_NEAR(data.m_rightCameraRelativeOffset.y(), 0, 1e-6);

    // The text read back loads both door cameras.
    SorvekVision other(nullptr, 0);
    QSignalSpy errors(&other, &SorvekVision::signal_error);
    other.updateXMLCalibration(data.data());
    EXPECT_EQ(errors.count(), 0);
    EXPECT_TRUE(other.doorCameraRight()->hasValidCalibration());
    EXPECT_EQ(other.doorCameraRight()->offset(), QPointF(-1.4, 0.2));
    other.updateXMLCalibration(QStringLiteral("<?xml version=\"1.0\"?>\n<opencv_storage>\n<Table_Height>.Nan"
                                              "</Table_Height>\n</opencv_storage>\n"));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_INVALID_CALIBRATION_FILE);
}

TEST(SorvekVision, FramesExposureAndFocusRecords)
{
    registerTypes();
    SorvekVision vision(nullptr, 0);
    QSignalSpy door(&vision, &SorvekVision::doorImageReady);
    vision.drawDoorCam(cv::Mat(), 95);
    EXPECT_EQ(door.count(), 0);
    vision.drawDoorCam(cv::Mat(3, 4, CV_8UC3, cv::Scalar(1, 2, 3)), 95);
    ASSERT_EQ(door.count(), 1);
    const QImage image = door.at(0).at(0).value<QImage>();
    EXPECT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));

    EXPECT_EQ(vision.lastKnownExposureMin(), 0);
    v4l2_queryctrl exposure{};
    exposure.id = 0x9A0902;
    exposure.default_value = 5001;
    vision.updateExposure(1, exposure);
    EXPECT_EQ(vision.lastKnownExposure(), 0);
    vision.updateExposure(0, exposure);
    EXPECT_EQ(vision.lastKnownExposure(), 0);
    EXPECT_EQ(vision.lastKnownExposureMin(), -10);
    EXPECT_EQ(vision.lastKnownExposureMax(), 1);
    EXPECT_EQ(vision.getFocus(2), 0);

    v4l2_queryctrl focus{};
    focus.id = 0x9A090A;
    focus.default_value = 7;
    vision.updateFocus(1, focus);
    vision.saveCurrentFocus();
    const XmlCalibrationData &data = vision.calibrationData();
    ASSERT_TRUE(data.m_hasLeftDoorCameraSettings && data.m_hasRightDoorCameraSettings);
    EXPECT_EQ(data.m_leftDoorCameraSettings.focusAbsolute, 0);
    EXPECT_EQ(data.m_rightDoorCameraSettings.focusAbsolute, 7);
    EXPECT_EQ(data.m_rightDoorCameraSettings.gamma, data.m_leftDoorCameraSettings.gamma);
    EXPECT_EQ(data.m_leftDoorCameraSettings.whiteBalanceTemperature, 6500);
}

// How a lens camera calibration ends without a result.
struct LensCalibrationEnd
{
    const char *name;
    // The operator cancels while the carriage waits for the lens camera to
    // warm up (the parameter file asks for ten minutes); else the run fails
    // (the parameter file names no engraved target).
    bool cancelled;
};

void PrintTo(const LensCalibrationEnd &end, std::ostream *os)
{
    *os << end.name;
}

class SorvekVisionLensCalibrationEnd : public SorvekVisionRestart,
                                       public testing::WithParamInterface<LensCalibrationEnd>
{
};

// A lens camera calibration that ends without a result, against a camera
// server and a machine of the test: the window is not held until the job
// would be over, the cameras leave the calibration's snapshot mode (the
// server is told to open the door cameras again, as after a completed
// calibration), nothing is reported complete, and the live carriage view
// asked for next shows pictures. (The cancel held the window for the whole
// warm-up, and both ends left the carriage camera in snapshot mode.)
TEST_P(SorvekVisionLensCalibrationEnd, GivesTheWindowAndTheLiveViewBack)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    {
        SorvekCalibrationParams params;
        if (GetParam().cancelled)
            params.LensCameraWarmupTime = 600;
        else
            params.EngravedTargetPoints.clear();
        cv::FileStorage fs(SorvekVision::kParameterFile, cv::FileStorage::WRITE);
        params.write(fs, "Machine_Type_10");
    }
    FakeCameraComputer computer(200);
    vision.setTableSize(QSizeF(32, 20));
    vision.attemptConnect();
    announcer.announce(computer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000));

    FakeSorvek machine;
    QSignalSpy complete(&vision, &SorvekVision::signal_calibrationComplete);
    QSignalSpy errors(&vision, &SorvekVision::signal_error);
    vision.recalibrateLensCamera(&machine, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return computer.open == QSet<qint32>{2}; }, 30000))
        << "the lens camera was not opened for the calibration";
    if (GetParam().cancelled) {
        // The carriage has gone to the first mark: the warm-up wait has begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return machine.moves.load() > 0; }, 60000));
        QTest::qWait(300);
        QElapsedTimer cancel;
        cancel.start();
        vision.abortCameraJobs();
        EXPECT_LT(cancel.elapsed(), 60000) << "the cancel held the window until the warm-up was over";
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 60000));
        EXPECT_EQ(errorAt(errors, 0), SorvekVision::ERROR_CALIBRATION_FAILED);
    }
    EXPECT_EQ(vision.streamingMode(), 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return computer.open == QSet<qint32>{0, 1}; }, 30000))
        << "the camera server was left in the calibration's lens camera mode";
    lens.clear();
    vision.setStreamingModeToCarriage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lens.isEmpty(); }, 30000)) << "the live carriage view never came back";
    EXPECT_EQ(complete.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, SorvekVisionLensCalibrationEnd,
                         testing::Values(LensCalibrationEnd{"Cancelled", true}, LensCalibrationEnd{"Failed", false}),
                         [](const testing::TestParamInfo<LensCalibrationEnd> &info) {
                             return std::string(info.param.name);
                         });


// A flood of camera-server announcements on the listener's port (one
// stranger's repeated, strangers that differ in host name and ports, and
// many under the machine's own name that differ in their version) while the
// controller's thread is busy for seconds, as it is while a job is prepared:
// what waits for that thread stays small, the flood is told once, not at
// every announcement, no thread or descriptor is left over, and the machine's
// own server is linked once the flood ends.
TEST_F(SorvekVisionRestart, AFloodOfAnnouncementsWhileTheControllerIsBusyStaysBoundedAndTheServerIsLinked)
{
    LogCapture log;
    vision.attemptConnect();
    QTest::qWait(300);
    const int threadsBefore = ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
    const int descriptorsBefore = ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd"));
    ASSERT_TRUE(resetPeakMemory());
    const long peakBefore = peakMemoryKb();

    std::atomic<bool> stop{false};
    std::atomic<long> sent{0};
    const quint16 port = announcer.port;
    std::thread flooder([&] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (long i = 0; !stop; ++i) {
            // Those under the machine's own name take places of the box;
            // the strangers' are let go before they do.
            const QByteArray text = i % 3 == 0
                ? QByteArrayLiteral("Talvex Camera Server\nVersion: 1\nCommand_Port: 7\nImage_Port: 8\nHostname:r7-9\n")
                : i % 3 == 1
                ? QStringLiteral("Talvex Camera Server\nVersion: 1\nCommand_Port: %1\nImage_Port: 8\nHostname:r7-%2\n")
                      .arg(i % 60000 + 1)
                      .arg(i + 100000)
                      .toLatin1()
                : QStringLiteral("Talvex Camera Server\nVersion: %1\nCommand_Port: 7\nImage_Port: 8\nHostname:r7-4711\n")
                      .arg(i)
                      .toLatin1();
            if (::sendto(fd, text.constData(), size_t(text.size()), 0, reinterpret_cast<const sockaddr *>(&to),
                         sizeof to)
                > 0)
                ++sent;
        }
        ::close(fd);
    });
    const auto endFlood = qScopeGuard([&] {
        stop = true;
        flooder.join();
    });
    // Busy: nothing heard is taken up for three seconds.
    QThread::msleep(3000);

    // Then taken up while the flood goes on.
    QTest::qWait(1500);
    stop = true;
    QTest::qWait(300);
    ASSERT_GT(sent.load(), 10000) << "the flood did not flood";
    EXPECT_EQ(log.count("the surplus is let go"), 1);

    FakeCameraComputer own(40);
    announcer.announce(own);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !connected.isEmpty(); }, 20000))
        << "the machine's own server was not linked after the flood";
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains("are all taken again"); }, 10000));
    EXPECT_EQ(log.count("the surplus is let go"), 1);
    if (!builtWithAddressSanitizer())
        EXPECT_LT(peakMemoryKb() - peakBefore, 48 * 1024) << sent.load() << " announcements sent";
    // The capture source's thread is the one thread more.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ProcessReadings::entriesOf(QStringLiteral("/proc/self/task")) <= threadsBefore + 1; }, 10000));
    EXPECT_LE(ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd")), descriptorsBefore + 8);
}
