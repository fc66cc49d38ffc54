// The older camera servers' links against a camera server of the test on
// 127.0.0.1: the channels' frame, image requests, the command channel, the
// announcement listener, the service manager client and the palette converter.
#include "tests/support/logcapture.h"
#include "tests/job-manager/vision/sorvek-vision/fakecameraserver.h"
#include "tests/support/loopbacklistener.h"

#include "job-manager/vision/sorvek-vision/announcementfilter.h"
#include "job-manager/vision/sorvek-vision/broadcastreceiver.h"
#include "job-manager/vision/sorvek-vision/cameraserverframe.h"
#include "job-manager/vision/sorvek-vision/cameraservermetatypes.h"
#include "job-manager/vision/sorvek-vision/imagesocket.h"
#include "job-manager/vision/sorvek-vision/oculonclient.h"
#include "job-manager/vision/sorvek-vision/paletteconverter.h"
#include "job-manager/vision/sorvek-vision/videocapture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QByteArray yuyvFrame(int width, int height)
{
    QByteArray pixels(width * height * 2, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i % 4 == 0 ? 200 : 128);
    return pixels;
}

QByteArray imageReply(qint16 format, QSize size, const QByteArray &pixels)
{
    return CameraServerFrame::build([&](QDataStream &out) { out << format << size << qint32(17) << pixels; });
}

} // namespace

TEST(CameraServerFrame, SizesAndSplitReads)
{
    const QByteArray frame = CameraServerFrame::build([](QDataStream &out) { out << QString("grab") << qint32(2); });
    // 8-byte big-endian size, then QString (4-byte length + UTF-16), then int32.
    ASSERT_EQ(frame.size(), 8 + 4 + 8 + 4);
    EXPECT_EQ(frame.left(8), QByteArray::fromHex("0000000000000010"));

    QBuffer device;
    device.open(QIODevice::ReadWrite);
    CameraServerFrame reader;
    QByteArray payload;
    device.write(frame.left(5));
    device.seek(0);
    EXPECT_EQ(reader.read(device, payload), CameraServerFrame::Result::Incomplete);
    const qint64 at = device.pos();
    device.seek(device.size());
    device.write(frame.mid(5));
    device.seek(at);
    EXPECT_EQ(reader.read(device, payload), CameraServerFrame::Result::Frame);
    EXPECT_EQ(payload, frame.mid(8));

    for (const QByteArray &bad : {QByteArray::fromHex("ffffffffffffffff"), QByteArray::fromHex("7000000000000000")}) {
        QBuffer b;
        b.setData(bad);
        b.open(QIODevice::ReadOnly);
        CameraServerFrame r;
        EXPECT_EQ(r.read(b, payload), CameraServerFrame::Result::Violation);
    }
}

TEST(ImageSocketDecode, CropScaleAndRotation)
{
    struct Row { int width, height, rotation, outWidth, outHeight; };
    for (const Row &row : {Row{1280, 960, 4, 1200, 1600}, Row{1280, 960, 0, 1600, 1200},
                           Row{640, 480, 3, 480, 640}, Row{640, 480, 5, 640, 480}}) {
        const cv::Mat image = ImageSocket::decode(0, QSize(row.width, row.height), yuyvFrame(row.width, row.height),
                                                  row.rotation);
        EXPECT_EQ(image.cols, row.outWidth) << row.width << " rotation " << row.rotation;
        EXPECT_EQ(image.rows, row.outHeight) << row.width << " rotation " << row.rotation;
        EXPECT_EQ(image.type(), CV_8UC3);
    }
    // A half turn is two clockwise quarter turns: the corner pixels swap.
    cv::Mat marked(2, 3, CV_8UC3, cv::Scalar(0, 0, 0));
    marked.at<cv::Vec3b>(0, 0) = cv::Vec3b(9, 9, 9);
    ImageSocket::rotate(marked, 180);
    EXPECT_EQ(marked.at<cv::Vec3b>(1, 2), cv::Vec3b(9, 9, 9));
    ImageSocket::rotate(marked, 90);
    EXPECT_EQ(marked.rows, 3);
    EXPECT_EQ(marked.at<cv::Vec3b>(2, 0), cv::Vec3b(9, 9, 9));

    // Pixel data that does not match its announced size, and format 2, are not decoded.
    EXPECT_TRUE(ImageSocket::decode(0, QSize(640, 480), yuyvFrame(64, 48), 0).empty());
    EXPECT_TRUE(ImageSocket::decode(0, QSize(-2, 4), QByteArray(), 0).empty());
    EXPECT_TRUE(ImageSocket::decode(2, QSize(4, 2), yuyvFrame(4, 2), 0).empty());
}

TEST(ImageSocket, OneRequestOneImage)
{
    registerCameraServerMetaTypes();
    FakeServer server;
    // The reply arrives in three pieces.
    server.reply = [](QTcpSocket *s, const QByteArray &) {
        const QByteArray reply = imageReply(0, QSize(640, 480), yuyvFrame(640, 480));
        s->write(reply.left(3));
        s->flush();
        QTimer::singleShot(20, s, [s, reply] { s->write(reply.mid(3, 1000)); });
        QTimer::singleShot(40, s, [s, reply] { s->write(reply.mid(1003)); });
    };
    ImageSocket request(1, "127.0.0.1", server.port(), 3);
    QSignalSpy incoming(&request, &ImageSocket::signal_imageIncomming);
    QSignalSpy ready(&request, &ImageSocket::signal_imageReady);
    QSignalSpy finished(&request, &ImageSocket::signal_socketFinished);
    request.run();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(incoming.count(), 1);
    ASSERT_EQ(ready.count(), 1);
    const cv::Mat image = ready.at(0).at(1).value<cv::Mat>();
    EXPECT_EQ(image.cols, 480);
    EXPECT_EQ(image.rows, 640);
    ASSERT_EQ(server.names(), QStringList{"grab"});
    QDataStream in(server.received.at(0));
    CameraServerFrame::prepare(in);
    QString name;
    qint32 device = -1;
    in >> name >> device;
    EXPECT_EQ(device, 1);
}

// A camera server whose machine address was typed with leading zeros in its
// groups ("127.0.0.021") is asked at 127.0.0.21, not at the 127.0.0.17 that
// reading the group as an octal number gives.
TEST(ImageSocket, AnAddressWithLeadingZerosReachesItsOwnServer)
{
    registerCameraServerMetaTypes();
    FakeServer own(QHostAddress(QStringLiteral("127.0.0.21")));
    FakeServer octal(QHostAddress(QStringLiteral("127.0.0.17")), own.port());
    ASSERT_NE(own.port(), 0);
    const auto answer = [](QTcpSocket *s, const QByteArray &) {
        s->write(imageReply(0, QSize(64, 48), yuyvFrame(64, 48)));
    };
    own.reply = answer;
    octal.reply = answer;
    ImageSocket request(1, "127.0.0.021", own.port(), 0);
    QSignalSpy ready(&request, &ImageSocket::signal_imageReady);
    QSignalSpy finished(&request, &ImageSocket::signal_socketFinished);
    request.run();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(own.names(), QStringList{"grab"});
    EXPECT_TRUE(octal.names().isEmpty());
}

TEST(ImageSocket, EmptyReplyEndsByTimeoutAndRefusedConnectionEnds)
{
    registerCameraServerMetaTypes();
    FakeServer server;
    server.reply = [](QTcpSocket *s, const QByteArray &) { s->write(imageReply(0, QSize(4, 2), QByteArray())); };
    ImageSocket request(2, "127.0.0.1", server.port(), 0);
    request.setReplyTimeout(200);
    QSignalSpy ready(&request, &ImageSocket::signal_imageReady);
    QSignalSpy finished(&request, &ImageSocket::finished);
    request.run();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(ready.count(), 0);

    // Nothing listening: the request ends at once with its log line.
    const quint16 port = server.port();
    server.server.close();
    LogCapture log;
    ImageSocket refused(0, "127.0.0.1", port, 0);
    QSignalSpy refusedFinished(&refused, &ImageSocket::signal_socketFinished);
    refused.run();
    EXPECT_TRUE(refusedFinished.count() == 1 || refusedFinished.wait(10000));
    EXPECT_TRUE(log.contains("Image Socket timed out while connecting!"));
}

// Replies of a camera server that are malformed or cut: each request ends
// (its permit is given back) with no image and its log line, and nothing is
// kept of the reply: a length prefix of 4 GB or a pixel array of 4 GB is not
// waited for or allocated, a frame cut by the server's close is not decoded.
TEST(ImageSocket, MalformedAndCutRepliesEndTheRequestWithoutAnImage)
{
    registerCameraServerMetaTypes();
    const auto frameOf = [](const QByteArray &payload) {
        QByteArray frame;
        QDataStream out(&frame, QIODevice::WriteOnly);
        CameraServerFrame::prepare(out);
        out << qint64(payload.size());
        return frame + payload;
    };
    const auto payloadOf = [](const std::function<void(QDataStream &)> &write) {
        return CameraServerFrame::build(write).mid(8);
    };
    const QByteArray good = imageReply(0, QSize(640, 480), yuyvFrame(640, 480));
    const struct
    {
        const char *name;
        QByteArray reply;
        bool close; // the server closes the connection after it
        const char *log;
    } cases[] = {
        {"pixels of another size", imageReply(0, QSize(640, 480), yuyvFrame(64, 48)), false, "Empty Image from"},
        {"odd width", imageReply(0, QSize(3, 2), QByteArray(12, 'x')), false, "Empty Image from"},
        {"length prefix of 4 GB", QByteArray::fromHex("0000000100000000") + good.mid(8, 100), false,
         "Image Socket received an invalid frame size"},
        {"negative length prefix", QByteArray::fromHex("ffffffffffffff00") + good.mid(8, 100), false,
         "Image Socket received an invalid frame size"},
        {"pixel array of 4 GB in a short frame",
         frameOf(payloadOf([](QDataStream &out) { out << qint16(0) << QSize(640, 480) << qint32(17); })
                 + QByteArray::fromHex("fffffff0") + QByteArray(64, 'y')),
         false, "Image Socket received a malformed reply"},
        {"frame cut by the close", good.left(good.size() / 2), true, nullptr},
        {"size cut by the close", good.left(5), true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer server(QHostAddress(QStringLiteral("127.0.137.4")));
        server.reply = [&c](QTcpSocket *s, const QByteArray &) {
            s->write(c.reply);
            if (c.close)
                s->disconnectFromHost();
        };
        LogCapture log;
        ImageSocket request(2, QStringLiteral("127.0.137.4"), server.port(), 0);
        QSignalSpy ready(&request, &ImageSocket::signal_imageReady);
        QSignalSpy finished(&request, &ImageSocket::signal_socketFinished);
        QElapsedTimer took;
        took.start();
        request.run();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(10000)) << "the request did not end";
        EXPECT_LT(took.elapsed(), ImageSocket::kReplyTimeoutMs) << "ended by the reply time-out only";
        EXPECT_EQ(ready.count(), 0);
        if (c.log)
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.log))) << log.lines().join('\n').toStdString();
    }
}

// Image requests while this computer has no file descriptor left, a streaming
// camera asking again and again: the failure is logged once and the operator
// told once that the camera system cannot be reached, not at every image;
// once an image has come, a later spell is logged and told once again. The
// requests of one client that cannot connect log the time-out once until
// one of them connects. (Each image asked for wrote its line, several a
// second, and the operator was never told.)
TEST(VideoCapture, ImagesWithNoDescriptorLeftAreLoggedAndToldOncePerSpell)
{
    registerCameraServerMetaTypes();
    const QHostAddress at(QStringLiteral("127.0.137.5"));
    FakeServer commands(at);
    FakeServer images(at);
    images.reply = [](QTcpSocket *s, const QByteArray &) { s->write(imageReply(0, QSize(4, 2), yuyvFrame(4, 2))); };
    VideoCapture capture;
    capture.run();
    QSignalSpy connected(&capture, &VideoCapture::signal_connected);
    QSignalSpy cannotLink(&capture, &VideoCapture::signal_cannotLink);
    QSignalSpy imageReady(&capture, &VideoCapture::signal_imageReady);
    capture.setupConnection(at.toString(), commands.port(), images.port());
    ASSERT_TRUE(connected.count() == 1 || connected.wait(10000));
    capture.updateState(2, 2);

    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
    for (int spell = 1; spell <= 2; ++spell) {
        SCOPED_TRACE(spell);
        LogCapture log;
        const int lowestFree = ::dup(0);
        ASSERT_GE(lowestFree, 0);
        ::close(lowestFree);
        rlimit lowered = kept;
        lowered.rlim_cur = rlim_t(lowestFree);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        capture.setStreaming(true);
        for (int asked = 0; asked < 5; ++asked) {
            capture.grabImage(2);
            QTest::qWait(300);
        }
        ::setrlimit(RLIMIT_NOFILE, &kept);
        const int before = imageReady.count();
        ASSERT_TRUE(QTest::qWaitFor([&] { return imageReady.count() > before; }, 10000)) << "no image came after";
        capture.setStreaming(false);
        EXPECT_EQ(log.count(QStringLiteral("Too few file descriptors left to ask camera")), 1)
            << log.lines().join('\n').toStdString();
        EXPECT_EQ(cannotLink.count(), spell);
        QTest::qWait(200);
    }
    emit capture.signal_forceDisconnect();

    // Requests of one client that find no one at the image port.
    quint16 closedPort = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(at, 0));
        closedPort = closed.serverPort();
    }
    auto failures = std::make_shared<std::atomic<int>>(ImageSocket::kNoFailureLogged);
    LogCapture log;
    const auto ask = [&](quint16 port) {
        ImageSocket request(2, at.toString(), port, 0);
        request.setFailureLog(failures);
        QSignalSpy finished(&request, &ImageSocket::signal_socketFinished);
        request.run();
        return finished.count() == 1 || finished.wait(10000);
    };
    for (const quint16 port : {closedPort, closedPort, closedPort, images.port(), closedPort})
        ASSERT_TRUE(ask(port));
    EXPECT_EQ(log.count(QStringLiteral("Image Socket timed out while connecting!")), 2)
        << log.lines().join('\n').toStdString();
}

TEST(VideoCapture, CommandChannel)
{
    registerCameraServerMetaTypes();
    FakeServer server;
    VideoCapture capture;
    capture.run();
    QSignalSpy connected(&capture, &VideoCapture::signal_connected);
    QSignalSpy controls(&capture, &VideoCapture::signal_controlReady);
    QSignalSpy verify(&capture, &VideoCapture::signal_verifySettings);
    QSignalSpy calibration(&capture, &VideoCapture::signal_updateCalibrationFile);
    QSignalSpy states(&capture, &VideoCapture::signal_updateState);
    capture.setupConnection("127.0.0.1", server.port(), server.port());
    ASSERT_TRUE(connected.count() == 1 || connected.wait(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clients.size() == 1; }, 10000)) << "waiting for server.clients.size()";
    QTcpSocket *client = server.clients.first();

    // Replies: a control with a 5-byte name, two device states, the
    // calibration file, another file, and a reply this client does not know.
    client->write(CameraServerFrame::build([](QDataStream &out) {
        out << QString("get-control") << qint32(0) << qint32(0) << qint32(0x9a0902) << qint32(0)
            << QByteArray("Focus") << qint32(-10) << qint32(1) << qint32(1) << qint32(-4) << qint32(3);
    }));
    client->write(CameraServerFrame::build([](QDataStream &out) { out << QString("something-else") << qint32(5); }));
    client->write(CameraServerFrame::build([](QDataStream &out) { out << QString("device-state") << qint32(0) << qint32(2); }));
    client->write(CameraServerFrame::build([](QDataStream &out) { out << QString("device-state") << qint32(1) << qint32(2); }));
    client->write(CameraServerFrame::build([](QDataStream &out) {
        out << QString("get-file") << QString("other.xml") << QByteArray("<no/>");
    }));
    client->write(CameraServerFrame::build([](QDataStream &out) {
        out << QString("get-file") << QString("calibrationData.xml") << QString("<?xml version=\"1.0\"?>é").toUtf8();
    }));
    client->flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calibration.count() == 1; }, 10000)) << "waiting for calibration.count()";
    EXPECT_EQ(calibration.at(0).at(0).toString(), QString("<?xml version=\"1.0\"?>é"));

    ASSERT_EQ(controls.count(), 1);
    const auto control = controls.at(0).at(1).value<v4l2_queryctrl>();
    EXPECT_EQ(control.id, 0x9a0902u);
    EXPECT_EQ(std::memcmp(control.name, "Focus\0\0\0", 8), 0);
    EXPECT_EQ(control.minimum, -10);
    EXPECT_EQ(control.default_value, -4);
    EXPECT_EQ(control.type, 0u);
    // Both door cameras became ready and are not verified yet.
    ASSERT_EQ(verify.count(), 2);
    EXPECT_TRUE(capture.isDeviceReady(0));
    EXPECT_TRUE(capture.isDeviceReady(1));
    EXPECT_FALSE(capture.isDeviceReady(2));
    capture.setVerified(0);
    capture.updateState(0, 2);
    EXPECT_EQ(verify.count(), 2);
    capture.updateState(5, 2); // not a camera

    // Mode 0 with both door cameras ready: nothing is sent.
    const int statesBefore = states.count();
    capture.changeMode(0);
    EXPECT_EQ(states.count(), statesBefore + 2);
    capture.changeMode(1); // the lens camera is not ready: sent
    capture.saveCalibrationFile(QString(20, 'x'));
    capture.saveCalibrationFile(QString(21, 'x'));
    capture.getControl(2, 7);
    capture.set(2, VideoCapture::kFocusAbsoluteControl, 120.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 4; }, 10000)) << "waiting for server.received.size()";
    EXPECT_EQ(server.names(), (QStringList{"mode", "save-file", "get-control", "set-control"}));
    QDataStream setControl(server.received.at(3));
    CameraServerFrame::prepare(setControl);
    QString name;
    qint32 device = 0, id = 0;
    bool isPercent = true;
    double value = 0;
    setControl >> name >> device >> id >> isPercent >> value;
    EXPECT_EQ(device, 2);
    EXPECT_EQ(id, VideoCapture::kFocusAbsoluteControl);
    EXPECT_FALSE(isPercent);
    EXPECT_EQ(value, 120.0);

    // The server goes away: disconnected, streaming off.
    capture.setStreaming(true);
    QSignalSpy disconnected(&capture, &VideoCapture::signal_disconnected);
    client->disconnectFromHost();
    ASSERT_TRUE(disconnected.wait(10000));
    EXPECT_FALSE(capture.isStreaming());
}

TEST(VideoCapture, ImageRequestsPerDevice)
{
    registerCameraServerMetaTypes();
    FakeServer commands;
    FakeServer images; // holds every request until released
    QList<QTcpSocket *> held;
    images.reply = [&](QTcpSocket *s, const QByteArray &) { held.append(s); };
    VideoCapture capture;
    capture.run();
    QSignalSpy connected(&capture, &VideoCapture::signal_connected);
    capture.setupConnection("127.0.0.1", commands.port(), images.port());
    ASSERT_TRUE(connected.count() == 1 || connected.wait(10000));
    capture.updateState(2, 2);

    QSignalSpy imageReady(&capture, &VideoCapture::signal_imageReady);
    capture.grabImage(2);
    capture.grabImage(2);
    capture.grabImage(2); // both permits taken: nothing starts
    capture.grabImage(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.size() == 2; }, 10000)) << "waiting for held.size()";
    QTest::qWait(100);
    EXPECT_EQ(held.size(), 2);

    // Streaming: a finished request starts the next one of the same device.
    capture.setStreaming(true);
    const QByteArray reply = imageReply(0, QSize(4, 2), yuyvFrame(4, 2));
    held.at(0)->write(reply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return imageReady.count() == 1; }, 10000)) << "waiting for imageReady.count()";
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.size() == 3; }, 10000)) << "waiting for held.size()";
    EXPECT_EQ(capture.retrieve(2).cols, 4);
    capture.setStreaming(false);
    emit capture.signal_forceDisconnect(); // closes the requests in flight
}

// A streaming camera whose image channel gives no image (the port refuses
// the connection, or every request is closed unanswered): the requests that
// follow each failed one are paced, instead of running back to back for as
// long as the camera stays open (threads, connections and two log lines
// each, thousands a second, the log growing without end).
TEST(VideoCapture, AStreamingCameraWithoutImagesIsAskedAgainAtAPace)
{
    registerCameraServerMetaTypes();
    quint16 refusing = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        refusing = closed.serverPort();
    }
    FakeServer closing;
    closing.reply = [](QTcpSocket *s, const QByteArray &) { s->disconnectFromHost(); };
    const struct
    {
        const char *name;
        quint16 imagePort;
    } cases[] = {{"refused", refusing}, {"closed unanswered", closing.port()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeServer commands;
        VideoCapture capture;
        capture.run();
        QSignalSpy connected(&capture, &VideoCapture::signal_connected);
        capture.setupConnection("127.0.0.1", commands.port(), c.imagePort);
        ASSERT_TRUE(connected.count() == 1 || connected.wait(10000));
        capture.updateState(2, 2);
        LogCapture log;
        capture.setStreaming(true);
        capture.grabImage(2);
        capture.grabImage(2);
        QTest::qWait(2000);
        capture.setStreaming(false);
        emit capture.signal_forceDisconnect();
        // Two requests in flight at most, each followed by the next; paced
        // they make a few a second, whatever the machine's speed.
        const int failures = log.count(QStringLiteral("Image Socket")) + log.count(QStringLiteral("Socket Error"));
        EXPECT_LT(failures, 40);
        QTest::qWait(200);
    }
}

// An image asked for while the program has no file descriptor left: the
// request's thread, whose start takes one for its event loop's wakeup (and
// ended the program without it), is not started, and the image is asked
// for once there are descriptors again.
TEST(VideoCapture, AnImageAskedForWithNoDescriptorLeftIsAskedForOnceThereAreSome)
{
    registerCameraServerMetaTypes();
    FakeServer commands;
    FakeServer images;
    QList<QTcpSocket *> held;
    images.reply = [&](QTcpSocket *s, const QByteArray &) { held.append(s); };
    VideoCapture capture;
    capture.run();
    QSignalSpy connected(&capture, &VideoCapture::signal_connected);
    capture.setupConnection("127.0.0.1", commands.port(), images.port());
    ASSERT_TRUE(connected.count() == 1 || connected.wait(10000));
    capture.updateState(2, 2);
    QSignalSpy imageReady(&capture, &VideoCapture::signal_imageReady);

    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
    // A new descriptor takes the lowest free number below the limit.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit lowered = kept;
    lowered.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    EXPECT_TRUE(capture.grabAndRetrieve(2, true, 500).empty());
    capture.grabImage(2);
    QTest::qWait(1000);
    ::setrlimit(RLIMIT_NOFILE, &kept);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.size() == 1; }, 10000)) << "waiting for held.size()";
    held.at(0)->write(imageReply(0, QSize(4, 2), yuyvFrame(4, 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return imageReady.count() == 1; }, 10000)) << "waiting for imageReady.count()";
    EXPECT_EQ(capture.retrieve(2).cols, 4);
    emit capture.signal_forceDisconnect();
}

// A camera server that hangs and takes nothing more while a calibration is
// on its way to it: the forced end of the link (the listener's time-out, a
// new machine) ends it within a bound, instead of leaving it closing for good,
// and the next server is linked and sent its commands.
TEST(VideoCapture, AForcedEndOfALinkToAServerTakingNothingEndsIt)
{
    registerCameraServerMetaTypes();
    std::uint16_t port = 0;
    const int listener = listenOnLoopback(&port, 1, 4096);
    ASSERT_GE(listener, 0);
    VideoCapture capture;
    capture.run();
    QSignalSpy connected(&capture, &VideoCapture::signal_connected);
    QSignalSpy disconnected(&capture, &VideoCapture::signal_disconnected);
    capture.setupConnection("127.0.0.1", port, port);
    ASSERT_TRUE(connected.count() == 1 || connected.wait(10000));
    const int hung = acceptConnection(listener);
    ASSERT_GE(hung, 0);
    // More than the connection's buffers hold.
    EXPECT_TRUE(capture.saveCalibrationFile("<?xml version=\"1.0\"?>" + QString(8 * 1024 * 1024, 'x')));
    QTest::qWait(100);
    capture.forceDisconnect();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !disconnected.isEmpty(); }, 15000)) << "the link was left closing";
    ::close(hung);
    ::close(listener);

    FakeServer next;
    capture.setupConnection("127.0.0.1", next.port(), next.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.count() == 2; }, 10000));
    capture.getControl(0, 7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.names() == QStringList{"get-control"}; }, 10000));
}

TEST(BroadcastReceiver, ParsesAnnouncements)
{
    using A = BroadcastReceiver::Announcement;
    const A server = BroadcastReceiver::parse(
        "Talvex Camera Server\nVersion: 1.2\r\nCommand_Port: 5000\r\nImage_Port:5001\nHostname:r7-1234\r\n");
    EXPECT_EQ(server.kind, A::CameraServer);
    EXPECT_EQ(server.version, QString(" 1.2\r"));
    EXPECT_EQ(server.commandPort, 5000);
    EXPECT_EQ(server.imagePort, 5001);
    EXPECT_EQ(server.hostName, QString("r7-1234\r"));

    const A both = BroadcastReceiver::parse("Talvex Oculon\nTalvex Camera Server\nImage_Port: x\n");
    EXPECT_EQ(both.kind, A::CameraServer);
    EXPECT_EQ(both.imagePort, 0);
    EXPECT_EQ(both.commandPort, 0);

    const A manager = BroadcastReceiver::parse(QByteArray("Talvex Oculon\nPort: 6000\nHostname:cam\0Hostname:late\n", 48));
    EXPECT_EQ(manager.kind, A::Oculon);
    EXPECT_EQ(manager.port, 6000);
    EXPECT_EQ(manager.hostName, QString("cam"));

    // A later line that holds a key replaces what an earlier one gave; one
    // line can feed several values.
    const A later = BroadcastReceiver::parse(
        "Talvex Camera Server\nCommand_Port: 1\nVersion\nImage_Port: 9\nCommand_Port: 2\nHostname:a\n"
        "Hostname:b Version:x\nImage_Port: y\n\n");
    EXPECT_EQ(later.commandPort, 2);
    EXPECT_EQ(later.imagePort, 0);
    EXPECT_EQ(later.version, QString("Hostname:b x"));
    EXPECT_EQ(later.hostName, QString("b Version:x"));

    EXPECT_EQ(BroadcastReceiver::parse("Talvex Camera\nVersion:1").kind, A::None);
}

TEST(BroadcastReceiver, SignalsAndTimeout)
{
    BroadcastReceiver receiver(0);
    receiver.start();
    ASSERT_NE(receiver.localPort(), 0);
    QSignalSpy servers(&receiver, &BroadcastReceiver::signal_cameraServerBroadcastReceived);
    QSignalSpy managers(&receiver, &BroadcastReceiver::signal_oculonBroadcastReceived);
    QSignalSpy timeouts(&receiver, &BroadcastReceiver::signal_timeout);
    QUdpSocket sender;
    sender.writeDatagram("Talvex Oculon\nPort: 6000\n", QHostAddress::LocalHost, receiver.localPort());
    sender.writeDatagram("nothing of ours", QHostAddress::LocalHost, receiver.localPort());
    sender.writeDatagram("Talvex Camera Server\nCommand_Port: 5000\nHostname:r7-9\n", QHostAddress::LocalHost,
                         receiver.localPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return servers.count() == 1; }, 10000)) << "waiting for servers.count()";
    EXPECT_EQ(managers.count(), 1);
    EXPECT_EQ(servers.at(0).at(4).toString(), QString("r7-9"));
    EXPECT_EQ(servers.at(0).at(2).value<ushort>(), 5000);
    // One announcement and none after it: one time-out.
    ASSERT_TRUE(timeouts.wait(10000));
    QTest::qWait(300);
    EXPECT_EQ(timeouts.count(), 1);
}

// The announcement port held by another program (a socket that shares its
// port with nobody): the listener hears announcements once it is let go.
TEST(BroadcastReceiver, ListensOnceItsPortIsFree)
{
    const int holder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const quint16 port = ntohs(address.sin_port);

    BroadcastReceiver receiver(port);
    receiver.start();
    EXPECT_EQ(receiver.localPort(), 0);
    ::close(holder);

    QSignalSpy servers(&receiver, &BroadcastReceiver::signal_cameraServerBroadcastReceived);
    QUdpSocket sender;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sender.writeDatagram("Talvex Camera Server\nCommand_Port: 5000\nHostname:r7-9\n", QHostAddress::LocalHost,
                                 port);
            return !servers.isEmpty();
        },
        10000))
        << "the listener never took its port";
    EXPECT_EQ(receiver.localPort(), port);
    EXPECT_EQ(servers.at(0).at(2).value<ushort>(), 5000);
}

// Thousands of foreign, truncated and largest-size datagrams: the listener
// still hears the camera server's next announcement.
TEST(BroadcastReceiver, FloodOfForeignDatagramsLeavesItListening)
{
    BroadcastReceiver receiver(0);
    receiver.start();
    ASSERT_NE(receiver.localPort(), 0);
    QSignalSpy servers(&receiver, &BroadcastReceiver::signal_cameraServerBroadcastReceived);
    QUdpSocket sender;
    const QByteArray announcement = "Talvex Camera Server\nCommand_Port: 5000\nHostname:r7-9\n";
    for (int i = 0; i < 3000; ++i) {
        const QByteArray junk = i % 3 == 0 ? announcement.left(i % 20) // cut inside its marker
                        : i % 3 == 1 ? QByteArray(i % 1500, char(i)) : QByteArray(65507, 'x');
        sender.writeDatagram(junk, QHostAddress::LocalHost, receiver.localPort());
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sender.writeDatagram(announcement, QHostAddress::LocalHost, receiver.localPort());
            return !servers.isEmpty();
        },
        10000));
    EXPECT_EQ(servers.last().at(2).value<ushort>(), 5000);
}

// The announcement port's filter, run by the kernel on a real socket: no
// datagram that the listener reads as an announcement is let go (either
// marker at every offset, after text, NUL bytes or noise, the datagram
// ending with the marker or filled up to the bytes read), and what cannot be
// one is (empty, too short, noise, longer than what is read). Each datagram
// is followed by one that is kept: the first to arrive tells whether the
// filter kept the one before.
TEST(BroadcastReceiver, ThePortsFilterKeepsEveryAnnouncementAndLetsGoWhatCannotBeOne)
{
    constexpr int kRead = BroadcastReceiver::kMaximumAnnouncement;
    const int port = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(port, 0);
    ASSERT_GE(sender, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.137.2", &at.sin_addr);
    socklen_t length = sizeof at;
    ASSERT_EQ(::bind(port, reinterpret_cast<sockaddr *>(&at), sizeof at), 0);
    ASSERT_EQ(::getsockname(port, reinterpret_cast<sockaddr *>(&at), &length), 0);
    ASSERT_TRUE(AnnouncementFilter::attach(port, kRead)) << std::strerror(errno);
    const int buffer = 4 * 1024 * 1024;
    ::setsockopt(port, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);

    const QByteArray sentinel = "Talvex Camera Server\nCommand_Port: 5000\nImage_Port: 5001\nHostname:r7-9\n";
    // Whether `datagram` came through the filter.
    const auto kept = [&](const QByteArray &datagram) {
        for (const QByteArray &d : {datagram, sentinel})
            if (::sendto(sender, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr *>(&at), sizeof at)
                != d.size())
                ADD_FAILURE() << "not sent: " << std::strerror(errno);
        static char got[70000];
        pollfd waiting{port, POLLIN, 0};
        if (::poll(&waiting, 1, 10000) != 1) {
            ADD_FAILURE() << "nothing came";
            return false;
        }
        const ssize_t first = ::recv(port, got, sizeof got, 0);
        if (first == sentinel.size() && QByteArray(got, int(first)) == sentinel && datagram != sentinel)
            return false;
        // The sentinel after it.
        if (::poll(&waiting, 1, 10000) != 1 || ::recv(port, got, sizeof got, 0) != sentinel.size())
            ADD_FAILURE() << "the datagram after it did not come";
        return first == datagram.size();
    };

    int announcements = 0;
    for (const QByteArray &marker : {QByteArray("Talvex Camera Server"), QByteArray("Talvex Oculon")}) {
        for (const char filler : {'x', '\0', '\n', 'T'}) {
            for (int offset = 0; offset + marker.size() <= kRead; ++offset) {
                QByteArray datagram = QByteArray(offset, filler) + marker;
                if (filler == '\n') // noise before the marker
                    for (int i = 0; i < offset; ++i)
                        datagram[i] = char((i * 7919 + offset) % 251 + 1);
                for (const bool filled : {false, true}) {
                    const QByteArray sent = filled ? datagram + QByteArray(kRead - datagram.size(), '\n') : datagram;
                    ASSERT_NE(BroadcastReceiver::parse(sent).kind, BroadcastReceiver::Announcement::None);
                    ASSERT_TRUE(kept(sent)) << "marker " << marker.constData() << " at " << offset << " of "
                                            << sent.size() << " bytes, filler " << int(filler);
                    ++announcements;
                }
            }
        }
    }
    EXPECT_GT(announcements, 16000);

    QByteArray noise(1500, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    ASSERT_EQ(noise.indexOf("Talvex "), -1);
    const struct
    {
        const char *name;
        QByteArray datagram;
    } junk[] = {
        {"empty", QByteArray()},
        {"shorter than a marker", QByteArray("Talvex Oculo")},
        {"noise", noise},
        {"text without a marker", QByteArray(kRead, 'T')},
        {"longer than what is read", sentinel + QByteArray(kRead + 1 - sentinel.size(), '\n')},
        {"the greatest datagram", sentinel + QByteArray(65507 - sentinel.size(), 'A')},
    };
    for (const auto &j : junk)
        EXPECT_FALSE(kept(j.datagram)) << j.name;
    ::close(port);
    ::close(sender);
}

// The listener's own socket has the filter: datagrams that cannot be an
// announcement are let go by the kernel as they come (the port's drop count
// grows by them before the listener has read anything), and the camera
// server's announcement after them is heard.
TEST(BroadcastReceiver, TheListenersPortLetsGoWhatCannotBeAnAnnouncement)
{
    BroadcastReceiver receiver(0);
    receiver.start();
    ASSERT_NE(receiver.localPort(), 0);
    QSignalSpy servers(&receiver, &BroadcastReceiver::signal_cameraServerBroadcastReceived);
    const auto drops = [&] {
        long sum = 0;
        const QByteArray portText = ':' + QByteArray::number(receiver.localPort(), 16).toUpper().rightJustified(4, '0');
        for (const char *name : {"/proc/net/udp", "/proc/net/udp6"}) {
            QFile table{QString::fromLatin1(name)};
            if (table.open(QIODevice::ReadOnly))
                for (const QByteArray &line : table.readAll().split('\n')) {
                    const QList<QByteArray> fields = line.simplified().split(' ');
                    if (fields.size() > 12 && fields[1].endsWith(portText))
                        sum += fields.last().toLong();
                }
        }
        return sum;
    };
    const long before = drops();
    QUdpSocket sender;
    for (int i = 0; i < 50; ++i) {
        sender.writeDatagram(QByteArray(), QHostAddress(QStringLiteral("127.0.137.3")), receiver.localPort());
        sender.writeDatagram(QByteArray(100, char('a' + i % 20)), QHostAddress(QStringLiteral("127.0.137.3")), receiver.localPort());
    }
    EXPECT_EQ(drops() - before, 100);
    EXPECT_TRUE(servers.isEmpty());
    sender.writeDatagram("Talvex Camera Server\nCommand_Port: 5000\nHostname:r7-9\n", QHostAddress(QStringLiteral("127.0.137.3")),
                         receiver.localPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return servers.count() == 1; }, 10000));
    EXPECT_EQ(servers.at(0).at(2).value<ushort>(), 5000);
}

TEST(OculonClient, Replies)
{
    struct Row { const char *reply; bool previous; bool result; const char *log; };
    for (const Row &row : {Row{"Success Reboot", false, true, "Done with a command"},
                           Row{"Error Reboot Invalid", true, false, "The command was invalid"},
                           Row{"Error Reboot Failed", true, false, "The command failed"},
                           Row{"Success", false, true, "Done with a command"},
                           Row{"Error", true, false, "Failed with a command"},
                           Row{"Busy now", true, true, nullptr}}) {
        LogCapture log;
        EXPECT_EQ(OculonClient::evaluateReply(row.reply, row.previous), row.result) << row.reply;
        if (row.log) {
            EXPECT_TRUE(log.contains(row.log)) << row.reply;
        }
    }

    FakeServer manager;
    manager.reply = [](QTcpSocket *s, const QByteArray &payload) {
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString name;
        in >> name;
        if (name == "Reboot")
            s->write(CameraServerFrame::build([](QDataStream &out) { out << QString("Error Reboot Failed"); }));
        else if (name == "Host-Gen")
            s->write(CameraServerFrame::build([](QDataStream &out) { out << QString("Success Host-Gen"); }));
        // "Camera-Server" gets no answer.
    };
    OculonClient client("127.0.0.1", manager.port());
    client.setReplyTimeout(300);
    client.run();
    EXPECT_TRUE(client.generateHostName("r7-77"));
    EXPECT_FALSE(client.reboot());
    EXPECT_FALSE(client.resetCameraServer());
    EXPECT_EQ(manager.names(), (QStringList{"Host-Gen", "Reboot", "Camera-Server"}));
}

TEST(PaletteConverter, FixedPointConversion)
{
    const cv::Mat grey = PaletteConverter::convert(QByteArray(4, char(128)), 2, 1, 8);
    ASSERT_EQ(grey.size(), cv::Size(2, 1));
    EXPECT_EQ(grey.at<cv::Vec3b>(0, 0), cv::Vec3b(128, 128, 128));
    EXPECT_EQ(grey.at<cv::Vec3b>(0, 1), cv::Vec3b(128, 128, 128));

    // Y = 255, V = 255: red clamps at 255. UYVY order: U Y0 V Y1.
    const QByteArray uyvy("\x80\xff\xff\xff", 4);
    const cv::Mat red = PaletteConverter::convert(uyvy, 2, 1, 9);
    EXPECT_EQ(red.at<cv::Vec3b>(0, 0)[2], 255);

    EXPECT_TRUE(PaletteConverter::convert(QByteArray(6, 0), 2, 1, 8).empty());
    EXPECT_TRUE(PaletteConverter::convert(QByteArray(4, 0), 2, 1, 7).empty());
    EXPECT_TRUE(PaletteConverter::convert(QByteArray(6, 0), 3, 1, 8).empty()); // odd pixel count
}
