#pragma once

#include "common/vision/huntfailure.h"
#include "job-manager/vision/sorvek-vision/announcementmailbox.h"
#include "job-manager/vision/sorvek-vision/broadcastreceiver.h"
#include "job-manager/vision/sorvek-vision/pointlist.h"
#include "job-manager/vision/sorvek-vision/videocapture.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTransform>

#include <linux/videodev2.h>
#include <opencv2/core.hpp>

#include <memory>
#include <optional>
#include <vector>

class CameraDevice;
class QQmlContext;
class QThread;
class QTimer;
class Sorvek;

// The vision controller of the USB camera machines ("sorvek_vision" in QML):
// finds and connects the machine's camera server, switches the capture
// mode, turns frames into images for the scene, reads and sets camera
// controls, keeps the calibration data in step with the camera server's
// copy and runs every camera job as a VisionWorker in its pool of one thread.
class SorvekVision : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
    Q_PROPERTY(int lastKnownExposure READ lastKnownExposure NOTIFY knownExposureChanged)
    Q_PROPERTY(int lastKnownExposureMin READ lastKnownExposureMin NOTIFY knownExposureChanged)
    Q_PROPERTY(int lastKnownExposureMax READ lastKnownExposureMax NOTIFY knownExposureChanged)

public:
    enum ERROR_CODES {
        ERROR_EXCEPTION = 0,
        ERROR_INVALID_LENS_CAMERA = 1,
        ERROR_INVALID_LEFT_CAMERA = 2,
        ERROR_INVALID_RIGHT_CAMERA = 3,
        ERROR_CALIBRATION_FAILED = 4,
        ERROR_INVALID_MODE = 5,
        ERROR_INVALID_CALIBRATION_FILE = 6,
        ERROR_INVALID_DOOR_CALIBRATION = 7,
        ERROR_INVALID_LENS_CALIBRATION = 8,
        ERROR_INVALID_USB_DEVICE = 9,
        ERROR_INVALID_CAPTURE_SOURCE = 10,
        ERROR_USB_DEVICE_BUSY = 11,
        ERROR_NO_LEFT_IMAGE = 12,
        ERROR_NO_RIGHT_IMAGE = 13,
        ERROR_CALIBRATION_TARGET_NOT_FOUND = 14,
        ERROR_CAMERA_MOUNTED_INCORRECTLY = 15,
        ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND = 16,
        ERROR_CALIBRATION_PARAMETERS_NOT_FOUND = 17,
        ERROR_LENS_OFFSET_OUT_OF_RANGE = 18,
        ERROR_CALIBRATION_PARAMETERS_INCOMPLETE = 19,
    };
    Q_ENUM(ERROR_CODES)

    // The user's text of an error code.
    static QString errorText(int code);

    static inline const char *kParameterFile = "calibrationParams.xml";

    explicit SorvekVision(QObject *parent = nullptr, quint16 announcementPort = BroadcastReceiver::kPort);
    ~SorvekVision() override;

    void registerToQml(QQmlContext *context);
    void setOption(bool advanced) { m_advancedMode = advanced; }
    bool option() const { return m_advancedMode; }
    void attemptConnect();
    void setTableSize(QSizeF size) { m_tableSize = size; }
    QSizeF tableSize() const { return m_tableSize; }
    void setActiveSerial(const QString &serial);
    void setSorvekDevice(Sorvek *device);
    void refreshStreamingMode();
    void setStreamingMode(int mode);
    int streamingMode() const { return m_captureMode; }
    void forceDisconnect();
    void stopWorkers(const bool &resume);
    // The operator ends the camera process (a calibration or a hunt): its
    // jobs stop and the cameras leave the mode it put them in.
    void abortCameraJobs();
    int getFocus(const int &camera);
    Q_INVOKABLE void setFocus(int focus, int camera);
    void resetDoorFocus();
    void setCameraSettings(const unsigned int &camera, const VideoCapture::CameraSettings &settings);
    void recalibrateDoorCameras(Sorvek *dev);
    void recalibrateLensCamera(Sorvek *dev, const QList<QPointF> &calibrationMarks);
    QPointF estimateOffsetLegacy();

    bool isConnected() const { return m_isConnected; }
    int lastKnownExposure() const { return m_lastKnownExposure.default_value; }
    int lastKnownExposureMin() const { return m_lastKnownExposure.minimum; }
    int lastKnownExposureMax() const { return m_lastKnownExposure.maximum; }
    v4l2_queryctrl lastKnownExposureControl() const { return m_lastKnownExposure; }

    const XmlCalibrationData &calibrationData() const { return m_xmlData; }
    XmlCalibrationData &calibrationData() { return m_xmlData; }
    CameraDevice *doorCameraLeft() const { return m_doorCamLeft; }
    CameraDevice *doorCameraRight() const { return m_doorCamRight; }
    CameraDevice *lensCamera() const { return m_lensCam; }
    VideoCapture *captureSource() const { return m_captureSource; }
    QThreadPool *pool() { return &m_pool; }
    const QList<QPointF> &foundFiducials() const { return m_foundList; }

    // Reads the node of the table's machine type from the parameter file
    // into params; emits error 16 (no file, or a value in the node that is
    // not finite) or 17 (no node) and gives false when it cannot.
    bool readCalibrationParams(SorvekCalibrationParams &params, const char *logText = nullptr);
    static QString parameterNodeName(double tableWidth);

    // How long a calibration that completes waits for the camera server to
    // show it before the operator is told it was not stored.
    static constexpr int kStoreReplyTimeoutMs = 30000;
    // Shortens that wait (tests).
    void setStoreReplyTimeout(int milliseconds) { m_storeReplyTimeoutMs = milliseconds; }
    // How long a stop waits for the job under way to end.
    static constexpr int kStopWaitMs = 1000;

public slots:
    void setStreamingModeToOverhead() { setStreamingMode(0); }
    void setStreamingModeToCarriage() { setStreamingMode(1); }
    void setStreamingModeToCarriageSnapshots() { setStreamingMode(3); }
    void setStreamingModeToOff() { setStreamingMode(4); }
    void setExposure(int newExposure);
    v4l2_queryctrl requestExposure();
    void saveCurrentFocus();
    void findCircleNearPoint(QPointF testPoint, QImage image);
    void startOverheadPreview(Sorvek *dev, double lZHeight);
    void huntForAllCircles(Sorvek *dev, int dbJobId, QList<QPointF> targets, QList<QPointF> compare, double resolution,
                           double jobResolution, double targetDiameter);

    void receiveCameraServerBroadcast(QString hostAddress, QString version, ushort cmdPort, ushort imgPort,
                                      QString hostName);
    void connected();
    void disconnected();
    void updateXMLCalibration(QString data);
    // The server's calibration file read after a store of ours.
    void calibrationReadBack(QString data);
    void verifySettings(int cameraDevice);
    void updateState(int cameraID, uint state);
    void updateExposure(int cameraDevice, v4l2_queryctrl control);
    void updateFocus(int cameraDevice, v4l2_queryctrl control);
    void imageIncomming(int device);
    void m_changeCaptureMode(int newMode);
    void feedDoorVideo();
    void feedLensVideo();
    void drawDoorCam(cv::Mat image, double ppi);
    void drawLensCam(cv::Mat img, double ppi);
    void handleError(VisionWorker::ERROR_CODES errorCode);
    void refreshDoorCalibration();
    void setDoorCalibration(double reprojErrLeft, double reprojErrRight);
    void updateDoorCalibrationXMLChessboard(double aReprojLeft, double aReprojRight, cv::Mat aLeftCamMat,
                                            cv::Mat aLeftCamDist, cv::Mat aLeftCamRvec, cv::Mat aLeftCamTvec,
                                            cv::Mat aRightCamMat, cv::Mat aRightCamDist, cv::Mat aRightCamRvec,
                                            cv::Mat aRightCamTvec);
    void updateLensCameraCalibration(QPointF lensOffset, double ppi, double rotation, cv::Mat cHi, cv::Mat iHc);
    void updateCalibrationTargetMeasurements(PointList nominal, PointList measured);
    void outputFiducialLocation(QPointF location);
    void finalizeHuntProcess();

signals:
    void signal_updateWorkerXML(XmlCalibrationData data);
    void signal_usbDeviceReady(Sorvek *dev);
    void signal_updateSorvek(Sorvek *dev);
    void signal_forceDisconnect();
    void finished();
    void signal_connected(int machineId);
    void signal_disconnected(int machineId);
    void doorImageReady(QImage image, double ppi);
    void lensImageReady(QImage image, double ppi);
    void signal_error(SorvekVision::ERROR_CODES errCode);
    void signal_xmlUpdated();
    void signal_calibrationComplete();
    void signal_huntCompleted(int dbJobId, QTransform transform);
    void signal_huntFailed(HuntFailure::Reason error);
    void signal_foundNearPoint(QPointF offset);
    void signal_noNearPointFound();
    void isConnectedChanged();
    void knownExposureChanged();

private:
    // Hands what the listener heard to receiveCameraServerBroadcast.
    void takeAnnouncements();
    // Wires a prepared worker to the capture source and queues it; without a
    // capture source the worker is discarded (false).
    bool startWorker(VisionWorker *worker, Sorvek *machine);
    // Queues a calibration job; its result signal is to set *reported. A job
    // that cannot start, or that ends without its result and without having
    // told why, ends the calibration as failed.
    void startCalibrationJob(VisionWorker *worker, Sorvek *machine, const std::shared_ptr<bool> &reported);
    VisionWorker *newWorker(bool advanced) { return new VisionWorker(advanced, nullptr); }
    // Stores the calibration data on the camera server. When the server
    // cannot take it, previous goes back into use, the operator is told and
    // the result is false. Without a capture source the data stays here.
    // A calibration that completes is reported complete once the server's
    // own copy, read back after the store, is the one sent.
    bool sendCalibration(const XmlCalibrationData &previous, bool completes = false);
    // Hands the text to the capture source; true once it went to the link.
    bool writeCalibration(const QString &text);
    // Sends the store not yet seen on the server again, and reads it back.
    void resendPendingStore();
    // The store not yet seen on the server can no longer be made there.
    void dropPendingStore(const char *why);
    // Writes the controls the operator set while the camera could not take
    // them, after its stored settings.
    void applyWantedControls(int camera);
    void keepWanted(int camera, qint32 control, qreal value);
    // The focus jobs of a link that ended, not started yet, are dropped.
    void dropControlsOfEndedLink();
    void keepDoorCalibration(double reprojErrLeft, double reprojErrRight, const XmlCalibrationData &previous);
    // The door calibration's target measurement, after its target check.
    void measureCalibrationTarget(Sorvek *dev, const SorvekCalibrationParams &params);
    // The lens calibration that places marks: homography, resolution and
    // offset present and usable.
    bool lensCalibrationUsable() const;
    // A mark search of the running hunt failed (code: the job's error, -1
    // when it ended without a result): the hunt ends failed.
    void failHuntOnSearchError(int code);
    // True (with a log line) for a job's result that arrives after the
    // workers were stopped: it belongs to a cancelled command.
    bool cancelledResult(const char *what) const;
    int activeDeviceId() const;
    QImage toImage(const cv::Mat &image) const;

    QThread *m_captureThread = nullptr;
    bool m_advancedMode = false;
    XmlCalibrationData m_xmlData;
    QThreadPool m_pool;
    CameraDevice *m_doorCamLeft = nullptr;
    CameraDevice *m_doorCamRight = nullptr;
    CameraDevice *m_lensCam = nullptr;
    QTimer *m_doorVideoTimer = nullptr;
    QTimer *m_lensVideoTimer = nullptr;
    BroadcastReceiver *m_broadcastReceiver = nullptr;
    // What the listener heard, until this thread takes it up.
    std::shared_ptr<AnnouncementMailbox> m_announcements = std::make_shared<AnnouncementMailbox>();
    // Let go since the box last had room for all, and when the last was.
    qint64 m_announcementsLetGo = 0;
    // An announcement of the machine's server without its ports was logged;
    // not again until the server is linked.
    bool m_portlessTold = false;
    QElapsedTimer m_lastLetGo;
    QThread *m_broadcastThread = nullptr;
    VideoCapture *m_captureSource = nullptr;
    QString m_activeSerial;
    Sorvek *m_activeDevice = nullptr;
    v4l2_queryctrl m_lastKnownExposure{};
    int m_lastKnownFocusLeft = 0;
    int m_lastKnownFocusRigth = 0;
    bool m_isConnected = false;
    bool m_connecting = false;
    // The server the link was made to, and the time since it last announced
    // itself while linked.
    QString m_serverAddress;
    ushort m_serverCommandPort = 0;
    QTimer *m_serverSilence = nullptr;
    QList<QPointF> m_targetsToCompare;
    QList<QPointF> m_foundList;
    double m_resolution = 0;
    double m_jobResolution = 0;
    int m_jobId = -1;
    // Counts the hunts, so that a search of an earlier one is told apart.
    int m_huntGeneration = 0;
    // The mark searches of the hunt that runs.
    QList<QPointer<VisionWorker>> m_huntSearches;
    // The lens offset the hunt's carriage positions were computed with.
    std::optional<QPointF> m_huntLensOffset;
    QSizeF m_tableSize;
    int m_captureMode = 4;
    bool m_removeSourceOnDisconnect = false;
    // Raised by stopWorkers, lowered by the next calibration or hunt.
    bool m_dropResults = false;
    // From a calibration command until it is reported complete or failed.
    bool m_calibrating = false;
    // A calibration told failed (the operator's dialog closes with the
    // message) ends there: its jobs stop and the cameras leave its modes.
    void endFailedCalibration(SorvekVision::ERROR_CODES code);
    // Out of the calibration and snapshot modes, as a completed calibration
    // leaves them.
    void leaveJobMode();
    // The machine (its serial number) whose camera server the calibration
    // data was last linked with.
    std::optional<int> m_calibrationServer;
    // Counts the stops, so that a job that ended before one is told apart.
    int m_stopGeneration = 0;
    // The focus jobs queued for the current link.
    QList<QPointer<VisionWorker>> m_linkControls;
    // A calibration sent to the camera server that its read-back copy has
    // not yet shown: the texts sent since the server last showed ours (the
    // latest last), the machine they belong to, the completions owed once
    // it is there and the read-backs that showed another file. It is sent
    // again when the link returns, and given up (the operator told) when the
    // server keeps showing another file or another machine is linked.
    struct PendingStore
    {
        QStringList texts;
        int server = 0;
        int completions = 0;
        int mismatches = 0;
    };
    std::optional<PendingStore> m_pendingStore;
    // Runs from the last calibration that completes until the server shows
    // it: at its end the completions owed are given up and reported failed.
    QTimer *m_storeDeadline = nullptr;
    int m_storeReplyTimeoutMs = kStoreReplyTimeoutMs;
    static constexpr int kStoreAttempts = 3;
    // Controls the operator set while the camera server was not linked, by
    // camera, in the order set: written once the camera is open again.
    std::vector<std::pair<qint32, qreal>> m_wantedControls[VideoCapture::kDeviceCount];
};
