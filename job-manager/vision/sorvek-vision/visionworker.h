#pragma once

#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/hid/sorvektypes.h"
#include "common/utilities/vision/sorvekcalibrationparams.h"
#include "job-manager/vision/sorvek-vision/cameraservermetatypes.h"
#include "job-manager/vision/sorvek-vision/pointlist.h"
#include "job-manager/vision/sorvek-vision/videocapture.h"
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QRunnable>
#include <QSizeF>

#include <linux/videodev2.h>
#include <opencv2/core.hpp>

#include <atomic>

class CameraDevice;

// The carriage offset that moves image point from onto image point to,
// through the image-to-carriage homography H.
cv::Point2f homographyDelta(cv::Point2f from, cv::Point2f to, cv::Mat H);

// One camera job of the vision controller: a preview frame, a capture-mode
// change, a camera control, a carriage park, a circle hunt or a calibration.
// Prepared by exactly one setup call, run once on the controller's pool of
// one thread, then deleted. The object lives on the controller's thread,
// where its slots fill flags and images that the job polls; requests leave
// through signals.
class VisionWorker : public QObject, public QRunnable
{
    Q_OBJECT

public:
    enum ERROR_CODES {
        ERROR_EXCEPTION = 0,
        ERROR_INVALID_LENS_CAMERA = 1,
        ERROR_INVALID_LEFT_CAMERA = 2,
        ERROR_INVALID_RIGHT_CAMERA = 3,
        ERROR_CALIBRATION_FAILED = 4, // a fit that the captured points cannot determine, or a table that did not reach its height
        ERROR_INVALID_MODE = 5,
        ERROR_INVALID_DOOR_CALIBRATION = 7,
        ERROR_INVALID_LENS_CALIBRATION = 8,
        ERROR_INVALID_USB_DEVICE = 9,
        ERROR_INVALID_CAPTURE_SOURCE = 10,
        ERROR_USB_DEVICE_BUSY = 11,
        ERROR_NO_LEFT_IMAGE = 12,
        ERROR_NO_RIGHT_IMAGE = 13,
        ERROR_CALIBRATION_TARGET_NOT_FOUND = 14,
        ERROR_CAMERA_MOUNTED_INCORRECTLY = 15,
        ERROR_LENS_OFFSET_OUT_OF_RANGE = 18,
    };
    Q_ENUM(ERROR_CODES)

    static constexpr int kExposureControl = 0x9A0902;
    static constexpr int kFocusControl = 0x9A090A;
    static constexpr int kNoJob = 11;

    // Raised by the controller to end every wait of every job.
    static std::atomic<bool> s_abort;
    // Counts the controller's stops: a job that was running at a stop stays
    // aborted once the flag is lowered for the jobs that come after it.
    static std::atomic<int> s_stops;
    // True once this job is to end: the flag is up, a stop came while it ran,
    // or the job alone was stopped.
    bool aborted() const { return s_abort || m_stopsAtStart != s_stops || m_stopped; }
    // Ends this job alone at its next wait or check (any thread).
    void stop() { m_stopped = true; }

    explicit VisionWorker(const bool &advancedMode, QObject *parent = nullptr);
    ~VisionWorker() override;

    // Setup operations, one per job mode.
    void nextDoorFrame(CameraDevice *left, CameraDevice *right, const QSizeF &tableSize);
    void nextLensFrame();
    void huntForCircleFiducial(Sorvek *machine, CameraDevice *lensCamera, const cv::Point2f &target, double,
                               double targetRadius, double lensPPI, cv::Mat cHi, bool iterate);
    void changeCaptureMode(const int &mode, CameraDevice *left, CameraDevice *right, CameraDevice *lens);
    void setControl(int id, double value, QList<int> devices);
    void requestControl(int id, QList<int> devices);
    void chessboardCalibrationRoutine(Sorvek *machine, CameraDevice *left, CameraDevice *right, const QSizeF &tableSize,
                                      XmlCalibrationData data, SorvekCalibrationParams params);
    void computeTargetToMachineTransform(Sorvek *machine, CameraDevice *lensCamera, XmlCalibrationData data,
                                         SorvekCalibrationParams params, const QSizeF &tableSize);
    void computeLensCameraToMachineTransform(Sorvek *machine, CameraDevice *lensCamera, SorvekCalibrationParams params,
                                             QSizeF tableSize, QDateTime startTime);
    void checkChessboardOrientation(Sorvek *machine, CameraDevice *left, CameraDevice *right, const QSizeF &tableSize,
                                    XmlCalibrationData data, SorvekCalibrationParams params);
    void prepareOverheadPreview(Sorvek *machine, CameraDevice *left, CameraDevice *right, XmlCalibrationData data,
                                double zPreviewHeight);

    int mode() const { return m_mode; }
    void run() override;

    // The correspondences of one door camera at one table height.
    std::vector<std::pair<cv::Point3f, cv::Point2f>> processChessboardImage(std::vector<cv::Mat> images,
                                                                            double tableHeight,
                                                                            VideoCapture::DEVICE_CAM camera,
                                                                            SorvekCalibrationParams params);

    // The overhead preview frame of two door images (95 pixels per inch).
    cv::Mat composeDoorImages(CameraDevice *left, CameraDevice *right, cv::Mat leftImage, cv::Mat rightImage);

signals:
    void signal_usbDeviceReady(Sorvek *dev);
    void signal_running();
    void signal_setControl(int id, double val, QList<qint32> device);
    void signal_requestControl(int device, int id);
    void signal_requestNewImage(int device);
    void signal_requestLastImage(int device);
    void signal_changeCaptureMode(int mode);
    void signal_FrameReady(cv::Mat image, double ppi);
    void signal_chessboardCalibrationRoutineComplete(double reprojLeft, double reprojRight, cv::Mat leftCamMat,
                                                     cv::Mat leftCamDist, cv::Mat leftCamRvec, cv::Mat leftCamTvec,
                                                     cv::Mat rightCamMat, cv::Mat rightCamDist, cv::Mat rightCamRvec,
                                                     cv::Mat rightCamTvec);
    void signal_lensUpdateLensCameraCalibrationComplete(QPointF lensOffset, double ppi, double rotation, cv::Mat cHi,
                                                        cv::Mat iHc);
    void signal_updateTargetMeasurementComplete(PointList nominal, PointList measured);
    void signal_huntComplete(QPointF location);
    void signal_error(VisionWorker::ERROR_CODES code);
    void finished();

public slots:
    void updateXML(XmlCalibrationData xmlData);
    void usbStateUpdated(Sorvek::SystemState newState);
    void updateSorvek(Sorvek *dev);
    void captureSourceDisconnected();
    void captureSourceConnected();
    void imageIncomming(int device);
    void imageReady(int device, cv::Mat image);
    void controlReady(int device, v4l2_queryctrl value);
    void updateState(int cameraID, uint state);
    void chessboardCaptureAndProcessRoutineFailed(VideoCapture::DEVICE_CAM aCameraType);
    void chessboardCaptureAndProcessRoutineComplete(PointListPair aCorespondences,
                                                    VideoCapture::DEVICE_CAM aCameraType);
    void checkTargetReached(AxisPositionType newPosition);
    void checkTableHeightRead(double aCurrentHeight);

protected:
    // Image hand-over of one camera: the slot stores the pixels, then raises
    // ready; the job takes a copy under the lock.
    struct ImageSlot
    {
        std::atomic<bool> incoming{false};
        std::atomic<bool> ready{false};
        QMutex mutex;
        cv::Mat image;
    };

    bool sleepAndCheckAbort(int ms);
    // Reports a lost command channel once per loss (error 10); true when it
    // has come back, so that the wait restarts and asks again.
    bool captureSourceReturned(bool &lost, const char *message);
    bool waitForImage(ImageSlot &slot, bool reset, int timeoutMs);
    bool waitForUSB();
    bool requestAndWaitForControl(const int &id, QList<int> devices, int timeoutMs);
    bool setAndWaitForControl(int id, double value, QList<int> devices, int timeoutMs);
    void updateCurrentPosition(const int &timeoutMs);
    // True once the machine reported the position reached; false when the
    // wait timed out, was aborted or there is no machine.
    bool moveAndWait(int x, int y, int z);
    void setupUsbDevice(Sorvek *dev);

    cv::Mat image(ImageSlot &slot);
    void clearImage(ImageSlot &slot);
    ImageSlot *slotOf(int device);
    int cameraOf(const ImageSlot &slot) const;
    v4l2_queryctrl control();
    AxisPositionType currentPosition();
    XmlCalibrationData xmlData();
    Sorvek *device() const { return m_device.load(); }
    // Calls a slot of the machine on the machine's thread.
    void callMachine(const char *slot);
    // Sends a move without waiting for it.
    void sendMove(int x, int y, int z);

    // Jobs.
    void _nextDoorFrame();
    void _nextLensFrame();
    void _huntForCircleFiducial();
    bool huntForCircleFiducials(const double &tolerance, const double &expectedRadius, bool iterate);
    void _changeCaptureMode();
    void _setControl();
    void _requestControl();
    void _chessboardCalibrationRoutine();
    void _computeTargetToMachineTransform();
    void _computeLensCameraToMachineTransform();
    void _checkChessboardOrientation();
    void _prepareOverheadPreview();
    bool checkDoorCameras();
    void readDoorExposure();
    // Waits for a fresh image of the camera (twice when asked) and copies it.
    bool takeImage(ImageSlot &slot, int attempts, std::vector<cv::Mat> &into, bool checkFirst = true);
    // A fresh lens image: Ok, Failed (the latest image stays), or Abort.
    enum class LensWait { Ok, Failed, Abort };
    LensWait waitLens();
    // A fresh lens image; a failure with the abort flag clear reports error 1
    // and goes on with the latest image. false: the job is aborted.
    bool waitLensReporting();
    // The circle nearest to the search point in a copy of the latest lens
    // image, which is then shown as a frame.
    bool measureLensCircle(const QByteArray &folder, const QString &name, cv::Point2f searchPoint, double radius,
                           cv::Point2f &found, bool useFlag);

    int m_mode = kNoJob;
    // The stops counted when the job began to run.
    std::atomic<int> m_stopsAtStart{0};
    std::atomic<bool> m_stopped{false};
    std::atomic<int> m_exposureStep{0};
    double m_lensPPI = 0;
    int m_captureMode = 0;
    int m_controlId = 0;
    QList<int> m_controlDevices;
    double m_controlValue = 0;
    CameraDevice *m_leftCamera = nullptr;
    CameraDevice *m_rightCamera = nullptr;
    CameraDevice *m_lensCamera = nullptr;
    std::atomic<Sorvek *> m_device{nullptr};
    cv::Point2f m_targetPoint{0, 0};
    double m_targetRadius = 0;
    bool m_iterateHunt = false;
    std::atomic<bool> m_targetReached{false};
    AxisPositionType m_currentPosition;
    double m_targetPosition[3] = {-1, -1, -1};
    XmlCalibrationData m_xmlData;
    ImageSlot m_left;
    ImageSlot m_right;
    ImageSlot m_lens;
    cv::Mat m_cHi;
    std::atomic<bool> m_controlReady{false};
    // The control and camera whose answer a control wait takes; answers to
    // other requests still arriving are not it.
    std::atomic<int> m_awaitedControlId{-1};
    std::atomic<int> m_awaitedControlCamera{-1};
    v4l2_queryctrl m_control{};
    std::atomic<int> m_streamingCameras{0};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_captureSourceConnected{false};
    // A preview frame's image wait ended with the camera server's link.
    std::atomic<bool> m_previewLinkLost{false};
    std::atomic<int> m_usbState{0};
    bool m_advancedMode = false;
    QSizeF m_tableSize;
    SorvekCalibrationParams m_sorvekCalibrationParams;
    double m_zPreviewHeight = -1;
    std::atomic<double> m_currentTableHeight{0};
    QDateTime m_startTime;
    // Guards m_control, m_currentPosition, m_targetPosition and m_xmlData.
    QMutex m_stateMutex;
};

Q_DECLARE_METATYPE(VisionWorker::ERROR_CODES)
