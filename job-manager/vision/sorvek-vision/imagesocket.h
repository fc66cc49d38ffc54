#pragma once

#include "job-manager/vision/sorvek-vision/cameraserverframe.h"

#include <QAbstractSocket>
#include <QObject>
#include <QSize>

#include <opencv2/core/mat.hpp>

#include <atomic>
#include <memory>

class QTcpSocket;
class QTimer;

// One image request to an older camera server's image port: connects, asks
// for the current image of one camera ("grab"), reads one framed reply,
// turns its YUYV pixels into RGB, crops and scales the 1280 x 960 format,
// rotates the image as the camera is mounted, hands it on and closes.
class ImageSocket : public QObject
{
    Q_OBJECT

public:
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kReplyTimeoutMs = 30000;

    // rotation: 3 a quarter turn counter-clockwise, 4 clockwise, 5 a half turn.
    ImageSocket(qint32 cameraDevice, const QString &hostAddress, quint16 imagePort, qint32 rotation,
                QObject *parent = nullptr);

    // The decoding of one reply payload (format, size, source, pixel data):
    // YUYV to RGB, crop and scale of 1280 x 960, rotation. Empty for pixel
    // data that does not match the announced size.
    static cv::Mat decode(qint16 format, const QSize &size, const QByteArray &pixels, qint32 rotation);
    static void rotate(cv::Mat &image, int angle);

    // The connection failure last logged by the requests of one client (a
    // socket error code), kNoFailureLogged once one of them has connected:
    // a failure is logged once until a request connects, or when its reason
    // changes, not at every image (with no descriptor left every request
    // fails at once, several a second).
    static constexpr int kNoFailureLogged = -1000;
    void setFailureLog(std::shared_ptr<std::atomic<int>> lastLogged) { m_failureLog = std::move(lastLogged); }

    // Shortens the reply time-out (tests).
    void setReplyTimeout(int milliseconds) { m_replyTimeoutMs = milliseconds; }

public slots:
    void run();
    void sendCommand();
    void readyRead();
    void disconnected();
    void forceDisconnect();
    void error(QAbstractSocket::SocketError code);
    void stateChanged(QAbstractSocket::SocketState) {}

signals:
    void signal_imageIncomming(qint32 cameraDevice);
    void signal_imageReady(qint32 cameraDevice, cv::Mat image);
    void signal_socketFinished(qint32 cameraDevice);
    // No connection was made (before the request ends).
    void signal_cannotConnect(qint32 cameraDevice, int reason);
    void finished();

private:
    void end();

    QTimer *m_timer = nullptr;
    QTcpSocket *m_socket = nullptr;
    qint32 m_cameraDevice;
    quint16 m_imagePort;
    QString m_hostAddress;
    CameraServerFrame m_frame;
    qint32 m_rotation;
    int m_replyTimeoutMs = kReplyTimeoutMs;
    bool m_ended = false;
    std::shared_ptr<std::atomic<int>> m_failureLog;
};
