#include "job-manager/vision/sorvek-vision/videocapture.h"

#include "common/utilities/networking/machineaddress.h"

#include "job-manager/vision/sorvek-vision/cameraservermetatypes.h"
#include "job-manager/vision/sorvek-vision/imagesocket.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/common/threadstartwait.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr int kPermitsPerDevice = 2;
constexpr int kCalibrationDeclarationLength = 21; // <?xml version="1.0"?>
constexpr int kReadyBit = 2;

bool validDevice(qint64 device)
{
    return device >= 0 && device < VideoCapture::kDeviceCount;
}
} // namespace

VideoCapture::VideoCapture(QObject *parent)
    : QObject(parent), m_imageFailureLog(std::make_shared<std::atomic<int>>(ImageSocket::kNoFailureLogged))
{
    registerCameraServerMetaTypes();
}

VideoCapture::~VideoCapture()
{
    emit signal_forceDisconnect();
    // What is still on its way to the server (a calibration file above all)
    // goes out before the link closes: a socket destroyed with bytes to write
    // drops them and leaves the server with part of a frame.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() > 0) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (m_socket->bytesToWrite() > 0 && elapsed.elapsed() < kFlushOnEndMs
               && m_socket->waitForBytesWritten(int(kFlushOnEndMs - elapsed.elapsed()))) {
        }
        if (m_socket->bytesToWrite() > 0)
            qWarning() << "The camera server did not take" << m_socket->bytesToWrite() << "bytes before the link closed";
        m_socket->disconnectFromHost();
    }
}

void VideoCapture::run()
{
    m_permits.clear();
    for (int i = 0; i < kDeviceCount; ++i)
        m_permits.push_back(std::make_unique<QSemaphore>(kPermitsPerDevice));
    m_verified.assign(kDeviceCount, false);
    m_deviceReady.assign(kDeviceCount, false);
    m_images.assign(kDeviceCount, cv::Mat());
    m_imageReceived.assign(kDeviceCount, false);
    clearConnection();
}

void VideoCapture::clearConnection()
{
    m_socket = nullptr;
    m_frame.reset();
    m_streaming = false;
    m_connected = false;
}

bool VideoCapture::isDeviceReady(int device) const
{
    return validDevice(device) && size_t(device) < m_deviceReady.size() && m_deviceReady[size_t(device)];
}

void VideoCapture::setupConnection(const QString &hostAddress, quint16 cmdPort, quint16 imgPort)
{
    m_hostAddress = hostAddress;
    m_commandPort = cmdPort;
    m_imagePort = imgPort;
    connectToSocket();
}

void VideoCapture::connectToSocket()
{
    auto *socket = new QTcpSocket(this);
    m_socket = socket;
    m_frame.reset();
    connect(socket, &QTcpSocket::readyRead, this, &VideoCapture::readyRead);
    connect(socket, &QAbstractSocket::connected, this, &VideoCapture::connected);
    // A socket of an earlier link that ends or goes late (its deletion waits
    // for the event loop) leaves the current link alone: it took the current
    // socket with it, whose answers were then never read.
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
        if (socket == m_socket)
            disconnected();
    });
    connect(socket, &QObject::destroyed, this, [this, socket] {
        if (socket == m_socket)
            clearSocket();
    });
    connect(this, &VideoCapture::signal_updateState, this, &VideoCapture::updateState, Qt::UniqueConnection);
    socket->connectToHost(MachineAddress::connectionAddress(m_hostAddress), m_commandPort);
    if (!socket->waitForConnected(kConnectTimeoutMs)) {
        // The server repeats its announcement twice a second and each one
        // tries again: the failure is logged once (with its reason) until the
        // link is made, or again when the reason changes. A link that this
        // computer cannot even start (no file descriptor, no buffer left) is
        // told to the operator too, once: the log alone does not say why the
        // camera stays dark.
        const QAbstractSocket::SocketError reason = socket->error();
        if (!m_connectFailureLogged || reason != m_connectFailure)
            qWarning() << "Command server timed out while connecting!" << socket->errorString();
        m_connectFailureLogged = true;
        m_connectFailure = reason;
        if (reason == QAbstractSocket::SocketResourceError && !m_connectFailureTold) {
            m_connectFailureTold = true;
            emit signal_cannotLink();
        }
        socket->deleteLater();
        // The controller waits for the outcome of its request: without word
        // of the failure it would take no later announcement of the server.
        emit signal_disconnected();
        return;
    }
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
}

void VideoCapture::clearSocket()
{
    m_socket = nullptr;
}

void VideoCapture::getCaptureState()
{
    if (m_connected)
        emit signal_isConnected();
    else
        emit signal_isDisconnected();
}

void VideoCapture::connected()
{
    qDebug() << "Connected to Command Server";
    m_connected = true;
    m_connectFailureLogged = false;
    m_connectFailureTold = false;
    emit signal_connected();
    emit signal_isConnected();
}

void VideoCapture::disconnected()
{
    m_connected = false;
    // What the server said of its cameras held for that server: one started
    // again has them closed and their settings not written.
    std::fill(m_deviceReady.begin(), m_deviceReady.end(), false);
    std::fill(m_verified.begin(), m_verified.end(), false);
    // Its pictures held for that server too: the next link may be another
    // machine's, whose preview would show them. The requests still on their
    // way to the ended link close, and what they still deliver is dropped.
    ++m_link;
    emit signal_forceDisconnect();
    for (cv::Mat &image : m_images)
        image.release();
    std::fill(m_imageReceived.begin(), m_imageReceived.end(), false);
    emit signal_disconnected();
    emit signal_isDisconnected();
    clearConnection();
}

void VideoCapture::forceDisconnect()
{
    if (!m_socket)
        return;
    qDebug() << "In VideoCapture::forceDisconnect()";
    QTcpSocket *socket = m_socket;
    socket->disconnectFromHost();
    // A server that takes nothing more would keep the link closing for good
    // with what is still to be sent (and every later announcement of the
    // server ignored): past a bound the link is cut.
    if (socket->state() != QAbstractSocket::UnconnectedState)
        QTimer::singleShot(kFlushOnEndMs, socket, [socket] {
            if (socket->state() == QAbstractSocket::UnconnectedState)
                return;
            qWarning() << "The camera server took nothing more for" << kFlushOnEndMs << "ms; its link is cut";
            socket->abort();
        });
}

bool VideoCapture::writeToSocket(const QByteArray &frame)
{
    if (!m_socket) {
        qWarning() << "Socket is closed!";
        return false;
    }
    try {
        // A frame the socket did not take whole is a failed write.
        const bool whole = m_socket->write(frame) == frame.size();
        m_socket->flush();
        return whole;
    } catch (const std::exception &e) {
        qCritical() << e.what();
    } catch (...) {
        qCritical() << "Something really bad happened";
    }
    return false;
}

void VideoCapture::changeMode(qint32 newMode)
{
    emit signal_forceDisconnect();
    if (newMode == 0 && isDeviceReady(LEFT_CAMERA) && isDeviceReady(RIGHT_CAMERA)) {
        emit signal_updateState(LEFT_CAMERA, kReadyBit);
        emit signal_updateState(RIGHT_CAMERA, kReadyBit);
        return;
    }
    if (newMode == 1 && isDeviceReady(LENS_CAMERA)) {
        emit signal_updateState(LENS_CAMERA, kReadyBit);
        return;
    }
    writeToSocket(CameraServerFrame::build([&](QDataStream &out) { out << QString("mode") << newMode; }));
}

void VideoCapture::set(quint32 cameraDevice, qint32 id, qreal value, bool isPercent)
{
    if (!m_socket || !m_socket->isOpen())
        return;
    if (id == kFocusAbsoluteControl)
        qDebug() << "Focus being set: " << value << " on camera " << cameraDevice;
    writeToSocket(CameraServerFrame::build([&](QDataStream &out) {
        out << QString("set-control") << qint32(cameraDevice) << id << isPercent << double(value);
    }));
}

void VideoCapture::set(quint32 cameraDevice, qint32 id, qreal value)
{
    set(cameraDevice, id, value, false);
}

void VideoCapture::setControl(qint32 id, qreal value, const QList<int> &devices)
{
    for (int device = 0; device < kDeviceCount; ++device)
        if (isDeviceReady(device) && (devices.isEmpty() || devices.contains(device)))
            set(quint32(device), id, value, false);
}

void VideoCapture::setControl(qint32 id, qreal value)
{
    setControl(id, value, {});
}

void VideoCapture::getControl(qint32 cameraDevice, qint32 id)
{
    writeToSocket(CameraServerFrame::build([&](QDataStream &out) { out << QString("get-control") << cameraDevice << id; }));
}

void VideoCapture::setVerified(qint32 cameraDevice)
{
    if (validDevice(cameraDevice) && size_t(cameraDevice) < m_verified.size())
        m_verified[size_t(cameraDevice)] = true;
}

void VideoCapture::getCalibrationFile()
{
    if (!m_socket || !m_socket->isOpen())
        return;
    qDebug() << "Retrieving Calibration File";
    m_storedSinceFileRequest = false;
    writeToSocket(CameraServerFrame::build([](QDataStream &out) { out << QString("get-file") << kCalibrationFile; }));
}

void VideoCapture::readBackCalibrationFile()
{
    if (!m_socket || !m_socket->isOpen())
        return;
    qDebug() << "Reading the calibration file back from the camera server";
    writeToSocket(CameraServerFrame::build([](QDataStream &out) { out << QString("get-file") << kCalibrationFile; }));
}

bool VideoCapture::saveCalibrationFile(const QString &xmlData)
{
    if (xmlData.size() < kCalibrationDeclarationLength) {
        qWarning() << "Attempted to save invalid xml calibration!";
        return false;
    }
    if (!m_socket || !m_socket->isOpen() || m_socket->state() != QAbstractSocket::ConnectedState) {
        qWarning() << "The calibration file cannot be saved: the camera server is not connected";
        return false;
    }
    qDebug() << "saveCalibrationFile - Updating xmlData!";
    const QByteArray frame = CameraServerFrame::build(
        [&](QDataStream &out) { out << QString("save-file") << kCalibrationFile << xmlData.toUtf8(); });
    if (!writeToSocket(frame))
        return false;
    m_storedSinceFileRequest = true;
    return true;
}

void VideoCapture::readyRead()
{
    while (m_socket && (m_socket->bytesAvailable() >= qint64(sizeof(qint64)) || m_frame.sizePending())) {
        QByteArray payload;
        const auto result = m_frame.read(*m_socket, payload);
        if (result == CameraServerFrame::Result::Incomplete)
            return;
        if (result == CameraServerFrame::Result::Violation) {
            qWarning() << "Command server sent an invalid frame size";
            forceDisconnect();
            return;
        }
        try {
            handleReply(payload);
        } catch (const std::exception &e) {
            qCritical() << e.what();
        }
    }
}

void VideoCapture::handleReply(const QByteArray &payload)
{
    // The whole frame has been taken from the socket, so a reply that is not
    // handled here is skipped as a whole.
    QDataStream in(payload);
    CameraServerFrame::prepare(in);
    QString name;
    in >> name;
    if (name.contains("get-control")) {
        qint32 device = 0, skipped = 0, id = 0, skipped2 = 0;
        QByteArray controlName;
        qint32 minimum = 0, maximum = 0, step = 0, defaultValue = 0, flags = 0;
        in >> device >> skipped >> id >> skipped2 >> controlName >> minimum >> maximum >> step >> defaultValue >> flags;
        if (in.status() != QDataStream::Ok)
            return;
        v4l2_queryctrl control;
        std::memset(&control, 0, sizeof(control));
        control.id = quint32(id);
        std::memcpy(control.name, controlName.constData(),
                    std::min(size_t(controlName.size()), sizeof(control.name)));
        control.minimum = minimum;
        control.maximum = maximum;
        control.step = step;
        control.default_value = defaultValue;
        control.flags = quint32(flags);
        emit signal_controlReady(device, control);
    } else if (name.contains("device-state")) {
        qint32 device = 0, state = 0;
        in >> device >> state;
        if (in.status() == QDataStream::Ok)
            emit signal_updateState(device, quint32(state));
    } else if (name.contains("get-file")) {
        QString file;
        QByteArray contents;
        in >> file >> contents;
        if (in.status() == QDataStream::Ok && file == kCalibrationFile) {
            // After a store the answers only tell whether the server holds
            // it: one to a request made before the store shows the file as
            // it was then, and is never taken over the calibration stored.
            if (m_storedSinceFileRequest)
                emit signal_calibrationReadBack(QString::fromUtf8(contents));
            else
                emit signal_updateCalibrationFile(QString::fromUtf8(contents));
        }
    }
}

void VideoCapture::updateState(qint32 cameraDevice, quint32 state)
{
    if (!validDevice(cameraDevice) || size_t(cameraDevice) >= m_deviceReady.size())
        return;
    const bool ready = (state & kReadyBit) != 0;
    m_deviceReady[size_t(cameraDevice)] = ready;
    if (ready && !m_verified[size_t(cameraDevice)])
        emit signal_verifySettings(cameraDevice);
}

bool VideoCapture::createRequestSocket(int device, bool wait, int timeoutMs)
{
    if (!validDevice(device) || size_t(device) >= m_permits.size())
        return false;
    if (!isDeviceReady(device) || !m_permits[size_t(device)]->tryAcquire())
        return true;

    // The request's thread takes a descriptor for its wakeup (one that finds
    // none ends the program) and its connection another: short of them the
    // image is not asked for now: a request that is not waited for is made
    // again a little later, one that is waited for gets no image.
    if (!SpareDescriptors::available(ThreadStartWait::kForAThread + 1)) {
        m_permits[size_t(device)]->release();
        // Said once until a request connects, not at every image asked for.
        if (m_imageFailureLog->exchange(kFewDescriptors) != kFewDescriptors)
            qWarning() << "Too few file descriptors left to ask camera" << device << "for an image.";
        tellImageRequestsCannotLink();
        if (!wait)
            QTimer::singleShot(ThreadStartWait::kRetryMs, this,
                               [this, device] { createRequestSocket(device, false, ImageSocket::kReplyTimeoutMs); });
        return false;
    }
    const qint32 rotation = device == LEFT_CAMERA ? 4 : device == RIGHT_CAMERA ? 3 : 0;
    auto *request = new ImageSocket(device, m_hostAddress, m_imagePort, rotation);
    request->setFailureLog(m_imageFailureLog);
    connect(request, &ImageSocket::signal_cannotConnect, this, [this](qint32, int reason) {
        if (reason == QAbstractSocket::SocketResourceError)
            tellImageRequestsCannotLink();
    });
    auto *thread = new QThread;
    request->moveToThread(thread);
    connect(request, &ImageSocket::signal_imageIncomming, this, &VideoCapture::signal_imageIncomming);
    const quint64 link = m_link;
    auto delivered = std::make_shared<bool>(false);
    connect(request, &ImageSocket::signal_imageReady, this, [this, link, delivered](qint32 camera, cv::Mat image) {
        if (link != m_link) {
            qDebug() << "An image of camera" << camera << "from an ended camera server link is dropped";
            return;
        }
        *delivered = true;
        updateImage(camera, image);
    });
    connect(request, &ImageSocket::signal_socketFinished, this,
            [this, delivered](qint32 camera) { releaseRequest(camera, *delivered); });
    connect(thread, &QThread::started, request, &ImageSocket::run);
    connect(request, &ImageSocket::finished, thread, &QThread::quit);
    connect(request, &ImageSocket::finished, request, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(this, &VideoCapture::signal_forceDisconnect, request, &ImageSocket::forceDisconnect);

    if (!wait) {
        ThreadStartWait::startThread(thread);
        return true;
    }
    m_imageReceived[size_t(device)] = false;
    QElapsedTimer elapsed;
    elapsed.start();
    ThreadStartWait::startThread(thread);
    while (!m_imageReceived[size_t(device)] && elapsed.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    if (!m_imageReceived[size_t(device)])
        return false;
    qDebug() << "Time elapsed for new image: " << elapsed.elapsed();
    return true;
}

cv::Mat VideoCapture::grabAndRetrieve(int device, bool wait, int timeoutMs)
{
    if (createRequestSocket(device, wait, timeoutMs) && validDevice(device) && size_t(device) < m_images.size())
        return m_images[size_t(device)].clone();
    return {};
}

void VideoCapture::grabImage(qint32 device)
{
    if (!validDevice(device)) {
        qDebug() << "Inavlid cameraDevice in VideoCapture::grab():" << device << " Returning.";
        return;
    }
    createRequestSocket(device, false, ImageSocket::kReplyTimeoutMs);
}

cv::Mat VideoCapture::retrieve(qint32 device)
{
    if (!validDevice(device) || size_t(device) >= m_images.size() || m_images[size_t(device)].empty())
        return {};
    emit signal_imageReady(device, m_images[size_t(device)].clone());
    return m_images[size_t(device)].clone();
}

void VideoCapture::setStreaming(bool stream)
{
    m_streaming = stream;
}

void VideoCapture::updateImage(qint32 cameraDevice, cv::Mat image)
{
    if (!validDevice(cameraDevice) || size_t(cameraDevice) >= m_images.size())
        return;
    image.copyTo(m_images[size_t(cameraDevice)]);
    m_imageReceived[size_t(cameraDevice)] = true;
    emit signal_imageReady(cameraDevice, image);
}

void VideoCapture::releaseSocket(qint32 cameraDevice)
{
    releaseRequest(cameraDevice, true);
}

void VideoCapture::releaseRequest(qint32 cameraDevice, bool delivered)
{
    if (!validDevice(cameraDevice) || size_t(cameraDevice) >= m_permits.size()) {
        qCritical() << "releaseSocket bad camera device!" << cameraDevice;
        return;
    }
    m_permits[size_t(cameraDevice)]->release();
    if (delivered)
        m_imageFailureTold = false;
    if (!m_streaming)
        return;
    if (delivered) {
        createRequestSocket(cameraDevice, false, ImageSocket::kReplyTimeoutMs);
        return;
    }
    // A request that brought no image (the image port refused it, closed it
    // or ran out of time) is asked again after a pause: back to back, an open
    // camera whose images do not come would be asked thousands of times a
    // second, each with its thread, its connection and its log lines.
    QTimer::singleShot(kRetryWithoutImageMs, this, [this, cameraDevice] {
        if (m_streaming)
            createRequestSocket(cameraDevice, false, ImageSocket::kReplyTimeoutMs);
    });
}

void VideoCapture::tellImageRequestsCannotLink()
{
    // Without images the preview stays dark and a task waits in vain: the
    // log alone does not say why.
    if (m_imageFailureTold)
        return;
    m_imageFailureTold = true;
    emit signal_cannotLink();
}
