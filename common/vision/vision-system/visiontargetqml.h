#pragma once

#include "common/vision/vision-system/visiontarget_i.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class QQmlContext;

// The program's vision target with a Qt face ("vision_target"): the target's
// notifications become signals, its state properties.
class VisionTargetQml : public QObject, public VisionTarget_I
{
    Q_OBJECT
    Q_PROPERTY(VisionGlobal::TargetActivation active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(VisionGlobal::DesiredState desiredState READ desiredState WRITE setDesiredState NOTIFY
                   desiredStateChanged)
    Q_PROPERTY(VisionGlobal::VisionState visionState READ currentVisionState NOTIFY visionSystemStateChanged)
    Q_PROPERTY(VisionGlobal::VisionState pendingState READ pendingVisionState NOTIFY visionSystemStateChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY visionSystemStateChanged)
    Q_PROPERTY(bool tryingToConnect READ tryingToConnect NOTIFY visionSystemStateChanged)
    Q_PROPERTY(bool isForcedDisconnect READ isForcedDisconnect NOTIFY visionSystemStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY visionSystemRpcStatusChanged)
    Q_PROPERTY(VisionGlobal::VisionLoadingReason loadingReason READ loadingReason NOTIFY visionSystemRpcStatusChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY visionSystemRpcStatusChanged)
    Q_PROPERTY(bool showControls READ showControls NOTIFY visionSystemStateChanged)
    Q_PROPERTY(bool interlock1Open READ interlock1Open NOTIFY visionSystemRpcStatusChanged)
    Q_PROPERTY(bool interlock2Open READ interlock2Open NOTIFY visionSystemRpcStatusChanged)
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY visionErrorMessagesChanged)
    Q_PROPERTY(QStringList errorMessages READ errorMessages NOTIFY visionErrorMessagesChanged)
    Q_PROPERTY(bool expectsOverheadCameras READ expectsOverheadCameras NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(int expectedOverheadCameraCount READ expectedOverheadCameraCount NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(int overheadCameraCount READ overheadCameraCount NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(bool expectsCarriageCameras READ expectsCarriageCameras NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(int expectedCarriageCameraCount READ expectedCarriageCameraCount NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(int carriageCameraCount READ carriageCameraCount NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(bool hasUncalibratedCameras READ hasUncalibratedCameras NOTIFY visionSystemCameraInfoChanged)
    Q_PROPERTY(int cameraExposure READ cameraExposure NOTIFY visionSystemCameraExposureChanged)
    Q_PROPERTY(int cameraExposureMin READ cameraExposureMin NOTIFY visionSystemCameraExposureChanged)
    Q_PROPERTY(int cameraExposureMax READ cameraExposureMax NOTIFY visionSystemCameraExposureChanged)
    Q_PROPERTY(int cameraContrast READ cameraContrast NOTIFY visionSystemCameraContrastChanged)
    Q_PROPERTY(int cameraContrastMin READ cameraContrastMin NOTIFY visionSystemCameraContrastChanged)
    Q_PROPERTY(int cameraContrastMax READ cameraContrastMax NOTIFY visionSystemCameraContrastChanged)
    Q_PROPERTY(bool cameraAdaptiveAutoExposure READ cameraAdaptiveAutoExposure NOTIFY
                   visionSystemCameraAdaptiveAutoExposureChanged)

public:
    explicit VisionTargetQml(const std::shared_ptr<VisionSystem> &system);
    ~VisionTargetQml() override;

    void registerToQml(QQmlContext *context, const QString &name);

    bool showControls() const;
    bool hasErrorMessage() const { return !m_errorMessages.isEmpty(); }
    QStringList errorMessages() const { return m_errorMessages; }
    bool expectsOverheadCameras() const { return expectedOverheadCameraCount() > 0; }
    bool expectsCarriageCameras() const { return expectedCarriageCameraCount() > 0; }

    void visionStateChanged() override;
    void pendingStateChanged() override;
    void connectionAttemptsChanged() override;
    void rpcStatusChanged() override;
    void cameraInfoChanged() override;
    void cameraExposureChanged() override;
    void cameraContrastChanged() override;
    void cameraAdaptiveAutoExposureChanged() override;
    void newImage(const cv::Mat &image, double ppi) override;
    void pendingHighResImage(double x, double y, double width, double height, bool isGeneratedRoi) override;
    void newHighResImage(const cv::Rect &rect, const cv::Mat &image, double ppi) override;
    void clearImage() override;
    void clearHighResolutionBuffer(VisionGlobal::VisionHighResInvalidateType type, const cv::Rect &rect) override;
    void stoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason reason,
                                        const std::string &text) override;

    // Deep copy of an 8-bit three-channel RGB matrix.
    static QImage toQImage(const cv::Mat &image);

public slots:
    void tryReconnect(bool promptUser) override;
    void tryReconnect() { tryReconnect(false); }
    bool setActive(VisionGlobal::TargetActivation active) override;
    bool setDesiredState(VisionGlobal::DesiredState desiredState) override;
    bool setVisibleArea(double visibleX, double visibleY, double visibleWidth, double visibleHeight) override;
    void setToIdle() { setDesiredState(VisionGlobal::WantIdle); }
    void setToStreamOverhead() { setDesiredState(VisionGlobal::WantStreamOverhead); }
    void setToStreamCarriage() { setDesiredState(VisionGlobal::WantStreamCarriage); }
    void setToStreamHighRes() { setDesiredState(VisionGlobal::WantStreamHighRes); }
    void requestCameraExposure() override { VisionTarget_I::requestCameraExposure(); }
    void setCameraExposure(int exposure) override { VisionTarget_I::setCameraExposure(exposure); }
    void requestCameraContrast() override { VisionTarget_I::requestCameraContrast(); }
    void setCameraContrast(int contrast) override { VisionTarget_I::setCameraContrast(contrast); }
    void requestCameraAdaptiveAutoExposure() override { VisionTarget_I::requestCameraAdaptiveAutoExposure(); }
    void setCameraAdaptiveAutoExposure(bool on) override { VisionTarget_I::setCameraAdaptiveAutoExposure(on); }
    void beginHuntingRoutineQt(int jobId, const QList<QPointF> &inputList,
                               const QList<QPointF> &initialGuesses, double resolutionX, double resolutionY,
                               double targetRadius);
    void cancelHunting() override { VisionTarget_I::cancelHunting(); }

signals:
    void activeChanged();
    void desiredStateChanged();
    void visionSystemStateChanged();
    void visionSystemRpcStatusChanged();
    void visionSystemCameraInfoChanged();
    void visionSystemCameraExposureChanged();
    void visionSystemCameraContrastChanged();
    void visionSystemCameraAdaptiveAutoExposureChanged();
    void visionErrorMessagesChanged();
    void visionSystemSendImage(QImage image, double ppi);
    void visionSystemPendingHighResImagePosition(QRectF rect, bool isGeneratedRoi);
    void visionSystemSendHighResImage(QRect rect, QImage image, double ppi);
    void visionSystemClearImage();
    void visionSystemClearHighResolutionBuffer(VisionGlobal::VisionHighResInvalidateType type, QRect roi);
    void visionSystemStoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason reason,
                                                   QString backupReasonString);
    void newErrorMessageEncountered(QString message);

private slots:
    void checkForNewErrorMessages();

private:
    QStringList m_errorMessages;
};
