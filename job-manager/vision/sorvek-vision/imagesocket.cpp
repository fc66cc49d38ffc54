/*
 * Carries one request over a TCP socket from connect to close. run blocks while connecting,
 * sendCommand writes the request once the link stands, and readyRead collects the framed reply,
 * has decode turn it into an image and emits it. A decoded reply, a time-out or an error closes
 * the link through forceDisconnect, and the socket's disconnected signal then leads to end, which
 * releases the socket and emits finished. A failed connect calls end directly.
 */
#include "job-manager/vision/sorvek-vision/imagesocket.h"

#include "common/utilities/networking/machineaddress.h"

#include "job-manager/vision/sorvek-vision/cameraservermetatypes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

#include <opencv2/imgproc.hpp>

ImageSocket::ImageSocket(qint32 cameraDevice, const QString &hostAddress, quint16 imagePort, qint32 rotation,
                         QObject *parent)
    : QObject(parent), m_cameraDevice(cameraDevice), m_imagePort(imagePort), m_hostAddress(hostAddress),
      m_rotation(rotation)
{
}

void ImageSocket::run()
{
    m_frame.reset();
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &ImageSocket::readyRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &ImageSocket::error);
    connect(m_socket, &QAbstractSocket::stateChanged, this, &ImageSocket::stateChanged);
    connect(m_socket, &QAbstractSocket::connected, this, &ImageSocket::sendCommand);
    m_socket->connectToHost(MachineAddress::connectionAddress(m_hostAddress), m_imagePort);
    if (!m_socket->waitForConnected(kConnectTimeoutMs)) {
        const QAbstractSocket::SocketError reason = m_socket->error();
        // exchange stores the new reason and returns the former one, so a repeated failure adds no
        // line here; without a shared log each failure is written.
        if (!m_failureLog || m_failureLog->exchange(int(reason)) != int(reason))
            qWarning() << "Image Socket timed out while connecting!" << m_socket->errorString();
        emit signal_cannotConnect(m_cameraDevice, reason);
        forceDisconnect();
        end();
        return;
    }
    if (m_failureLog)
        m_failureLog->store(kNoFailureLogged);
    // Attached only now: until the connection stands, the branch above ends the request by itself.
    connect(m_socket, &QAbstractSocket::disconnected, this, &ImageSocket::disconnected);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ImageSocket::forceDisconnect);
    m_timer->start(m_replyTimeoutMs);
}

void ImageSocket::sendCommand()
{
    if (!m_socket)
        return;
    // The name goes out as a QString because QDataStream encodes a plain char pointer differently,
    // as length-prefixed bytes.
    m_socket->write(CameraServerFrame::build([this](QDataStream &out) { out << QString("grab") << m_cameraDevice; }));
    m_socket->flush();
}

void ImageSocket::readyRead()
{
    if (!m_socket)
        return;
    // Taken before the read, which may consume the size. Comparing both states announces the image
    // once, also when size and payload arrive together and the frame is complete at once.
    const bool hadSize = m_frame.sizePending();
    QByteArray payload;
    const auto result = m_frame.read(*m_socket, payload);
    if (result == CameraServerFrame::Result::Violation) {
        qWarning() << "Image Socket received an invalid frame size";
        forceDisconnect();
        return;
    }
    if (!hadSize && (m_frame.sizePending() || result == CameraServerFrame::Result::Frame)) {
        // The size has arrived: tell the capture source an image is coming.
        emit signal_imageIncomming(m_cameraDevice);
        // Events handled here can end the request and clear m_socket; what follows uses the local
        // payload and forceDisconnect, which checks the pointer.
        QCoreApplication::processEvents();
    }
    if (result == CameraServerFrame::Result::Incomplete)
        return;

    QDataStream in(payload);
    CameraServerFrame::prepare(in);
    qint16 format = 0;
    QSize size;
    qint32 source = 0;
    QByteArray pixels;
    in >> format >> size >> source >> pixels;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Image Socket received a malformed reply";
        forceDisconnect();
        return;
    }
    if (pixels.isEmpty())
        return; // the reply time-out ends the request
    try {
        const cv::Mat image = decode(format, size, pixels, m_rotation);
        if (image.empty())
            qWarning() << "Empty Image from" << source;
        else
            emit signal_imageReady(m_cameraDevice, image.clone());
    } catch (const std::exception &e) {
        qCritical() << e.what();
    }
    forceDisconnect();
}

cv::Mat ImageSocket::decode(qint16 format, const QSize &size, const QByteArray &pixels, qint32 rotation)
{
    const int width = size.width();
    const int height = size.height();
    // Only packed YUYV of exactly the announced size is read; format 2 and
    // anything else that does not match is not decoded.
    if (format == 2 || width <= 0 || height <= 0 || width % 2 != 0 ||
        qint64(pixels.size()) != qint64(width) * qint64(height) * 2)
        return {};
    // Wraps the reply's bytes without copying them; the cast only satisfies the constructor, as
    // the conversion reads them and writes to a new matrix.
    const cv::Mat yuyv(height, width, CV_8UC2, const_cast<char *>(pixels.constData()));
    cv::Mat image;
    cv::cvtColor(yuyv, image, cv::COLOR_YUV2RGB_YUY2);
    // The crop is centred: (1280 - 1024) / 2 = 128 and (960 - 768) / 2 = 96. Both axes then grow
    // by 1.5625, so proportions hold. Other sizes stay as they are.
    if (width == 1280 && height == 960) {
        cv::Mat scaled;
        cv::resize(image(cv::Rect(128, 96, 1024, 768)), scaled, cv::Size(1600, 1200), 0, 0, cv::INTER_LINEAR);
        image = scaled;
        qDebug() << "resizing image in readyRead() ";
    }
    if (rotation == 4)
        rotate(image, 90);
    else if (rotation == 3)
        rotate(image, -90);
    else if (rotation == 5)
        rotate(image, 180);
    return image;
}

// Works in quarter turns: a transpose followed by a left-right flip turns clockwise, by a
// top-bottom flip counter-clockwise. 180 gives two clockwise turns, -90 one counter-clockwise, 360
// none; a remainder below 90 is dropped.
void ImageSocket::rotate(cv::Mat &image, int angle)
{
    try {
        const int turns = (angle / 90) % 4;
        const int turned = turns * 90;
        for (int i = 0; i < std::abs(turns); ++i) {
            cv::transpose(image, image);
            cv::flip(image, image, turned > 0 ? 1 : 0);
        }
    } catch (const std::exception &e) {
        qCritical() << e.what();
    }
}

void ImageSocket::disconnected()
{
    end();
}

// m_ended lets the finishing signals go out once per object. The socket is deleted later because
// this can run inside one of its own signals.
void ImageSocket::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_timer)
        m_timer->stop();
    if (m_socket) {
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    emit signal_socketFinished(m_cameraDevice);
    emit finished();
}

void ImageSocket::forceDisconnect()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void ImageSocket::error(QAbstractSocket::SocketError code)
{
    qWarning() << "Socket Error" << code;
    forceDisconnect();
}
