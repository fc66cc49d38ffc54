#pragma once

#include "job-manager/vision/sorvek-vision/cameraserverframe.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QString>

#include <linux/videodev2.h>
#include <opencv2/core/mat.hpp>

#include <atomic>
#include <memory>
#include <vector>

class QSemaphore;
class QTcpSocket;

// The client of an older camera server: one long-lived command connection
// (capture mode, camera controls, the calibration file) and one image request
// (an ImageSocket on a thread of its own) per image, at most two in flight
// per camera. Lives on a thread of its own; driven through queued calls.
class VideoCapture : public QObject
{
    Q_OBJECT

public:
    enum DEVICE_CAM { LEFT_CAMERA = 0, RIGHT_CAMERA = 1, LENS_CAMERA = 2 };
    Q_ENUM(DEVICE_CAM)

    struct CameraSettings
    {
        qint32 brightness = 0;
        qint32 contrast = 0;
        qint32 saturation = 0;
        qint32 hue = 0;
        qint32 whiteBalanceAuto = 0;
        qint32 gamma = 0;
        qint32 gain = 0;
        qint32 powerLineFrequency = 0;
        qint32 whiteBalanceTemperature = 0;
        qint32 sharpness = 0;
        qint32 backlightCompensation = 0;
        qint32 exposureAuto = 0;
        qint32 exposure = 0;
        qint32 focusAbsolute = 0;
        qint32 focusAuto = 0;
    };

    static constexpr int kDeviceCount = 3;
    static constexpr int kConnectTimeoutMs = 5000;
    // How long the end of the client waits for unsent bytes to go out.
    static constexpr int kFlushOnEndMs = 3000;
    // The pause before a streaming camera is asked again after a request
    // that brought no image.
    static constexpr int kRetryWithoutImageMs = 500;
    static constexpr qint32 kFocusAbsoluteControl = 10094858; // V4L2_CID_FOCUS_ABSOLUTE
    static inline const QString kCalibrationFile = QStringLiteral("calibrationData.xml");

    explicit VideoCapture(QObject *parent = nullptr);
    ~VideoCapture() override;

    bool isDeviceReady(int device) const;
    bool isStreaming() const { return m_streaming; }
    bool isConnected() const { return m_connected; }
    cv::Mat grabAndRetrieve(int device, bool wait, int timeoutMs);

public slots:
    void run();
    void setupConnection(const QString &hostAddress, quint16 cmdPort, quint16 imgPort);
    void connectToSocket();
    void getCaptureState();
    void changeMode(qint32 newMode);
    void grabImage(qint32 device);
    cv::Mat retrieve(qint32 device);
    void setStreaming(bool stream);
    void set(quint32 cameraDevice, qint32 id, qreal value, bool isPercent);
    void set(quint32 cameraDevice, qint32 id, qreal value);
    void setControl(qint32 id, qreal value, const QList<int> &devices);
    void setControl(qint32 id, qreal value);
    void getControl(qint32 cameraDevice, qint32 id);
    void setVerified(qint32 cameraDevice);
    void getCalibrationFile();
    // Asks for the server's calibration file to see whether a calibration
    // stored since has arrived there; the answer comes as
    // signal_calibrationReadBack, never as the calibration to use.
    void readBackCalibrationFile();
    // True once the whole file has gone to the server's connection.
    bool saveCalibrationFile(const QString &xmlData);
    void updateState(qint32 cameraDevice, quint32 state);
    void updateImage(qint32 cameraDevice, cv::Mat image);
    void releaseSocket(qint32 cameraDevice);
    void forceDisconnect();
    void clearSocket();
    void readyRead();
    void connected();
    void disconnected();

signals:
    void signal_updateCalibrationFile(QString data);
    // The server's calibration file as it was read after a store of ours.
    void signal_calibrationReadBack(QString data);
    void signal_imageIncomming(qint32 cameraDevice);
    void signal_controlReady(qint32 cameraDevice, v4l2_queryctrl control);
    void signal_imageReady(qint32 cameraDevice, cv::Mat image);
    void signal_updateState(qint32 cameraDevice, quint32 state);
    void finished();
    void signal_disconnected();
    void signal_isDisconnected();
    void signal_connected();
    void signal_isConnected();
    void signal_verifySettings(qint32 cameraDevice);
    void signal_forceDisconnect();
    // The command link, or an image request, could not be started on this
    // computer (it has no file descriptor or buffer left); said once until
    // a link is made (for image requests: until an image comes).
    void signal_cannotLink();

private:
    bool createRequestSocket(int device, bool wait, int timeoutMs);
    bool writeToSocket(const QByteArray &frame);
    void handleReply(const QByteArray &payload);
    void clearConnection();
    // An image request has finished; delivered: it brought an image.
    void releaseRequest(qint32 cameraDevice, bool delivered);

    std::vector<std::unique_ptr<QSemaphore>> m_permits;
    std::vector<bool> m_verified;
    std::vector<bool> m_deviceReady;
    std::vector<cv::Mat> m_images;
    std::vector<bool> m_imageReceived;
    bool m_streaming = false;
    QString m_hostAddress;
    quint16 m_imagePort = 0;
    quint16 m_commandPort = 0;
    QTcpSocket *m_socket = nullptr;
    CameraServerFrame m_frame;
    bool m_connected = false;
    // A calibration was stored after the calibration file was last asked for
    // as the link was made: from then on an answer only shows whether the
    // server holds what was stored (one to an earlier request shows the file
    // as it was before).
    bool m_storedSinceFileRequest = false;
    // Counts the ended links, so that an image request of an earlier one is
    // told apart.
    quint64 m_link = 0;
    // Failures to make the command link since the last one made: whether
    // one was logged (and for what reason), and whether the operator was
    // told.
    bool m_connectFailureLogged = false;
    QAbstractSocket::SocketError m_connectFailure = QAbstractSocket::UnknownSocketError;
    bool m_connectFailureTold = false;
    // The same for the image requests: what was last logged of their
    // failures to connect (shared with the requests on their threads; a
    // socket error code, or kFewDescriptors when none could be started), and
    // whether the operator was told since an image last came.
    static constexpr int kFewDescriptors = -1001;
    std::shared_ptr<std::atomic<int>> m_imageFailureLog;
    bool m_imageFailureTold = false;
    void tellImageRequestsCannotLink();
};
