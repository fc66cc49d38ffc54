#pragma once

#include "common/vision/visionglobal.h"

#include "camerasystem_types.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class VisionSystem;

// A client of the vision system: a view that states what it wants of the
// cameras, whether it is shown, and which part of the table it shows. It
// reaches the vision system only through a weak reference.
class VisionTarget_I
{
public:
    struct VisibleArea
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    explicit VisionTarget_I(const std::shared_ptr<VisionSystem> &system);
    virtual ~VisionTarget_I();
    VisionTarget_I(const VisionTarget_I &) = delete;
    VisionTarget_I &operator=(const VisionTarget_I &) = delete;

    virtual void tryReconnect(bool promptUser);
    virtual void beginHuntingRoutine(int jobId, const std::vector<cv::Point2f> &points,
                                     const std::vector<cv::Point2f> &initialGuesses, double resolutionX,
                                     double resolutionY, double targetRadius);
    virtual void cancelHunting();
    virtual void requestCameraExposure();
    virtual void setCameraExposure(int exposure);
    virtual void requestCameraContrast();
    virtual void setCameraContrast(int contrast);
    virtual void requestCameraAdaptiveAutoExposure();
    virtual void setCameraAdaptiveAutoExposure(bool adaptiveAutoExposure);
    virtual bool setActive(VisionGlobal::TargetActivation active);
    virtual bool setDesiredState(VisionGlobal::DesiredState desiredState);
    virtual bool setVisibleArea(double x, double y, double width, double height);

    // Notifications from the vision system (under its target lock).
    virtual void visionStateChanged() = 0;
    virtual void pendingStateChanged() = 0;
    virtual void connectionAttemptsChanged() = 0;
    virtual void rpcStatusChanged() = 0;
    virtual void cameraInfoChanged() = 0;
    virtual void cameraExposureChanged() = 0;
    virtual void cameraContrastChanged() = 0;
    virtual void cameraAdaptiveAutoExposureChanged() = 0;
    virtual void newImage(const cv::Mat &image, double ppi) = 0;
    virtual void pendingHighResImage(double x, double y, double width, double height, bool isGeneratedRoi) = 0;
    virtual void newHighResImage(const cv::Rect &rect, const cv::Mat &image, double ppi) = 0;
    virtual void clearImage() = 0;
    virtual void clearHighResolutionBuffer(VisionGlobal::VisionHighResInvalidateType type, const cv::Rect &rect) = 0;
    virtual void stoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason reason,
                                                const std::string &text);
    virtual bool huntingRoutineFinished(const bool &success);

    VisionGlobal::TargetActivation active() const { return m_active.load(); }
    VisionGlobal::DesiredState desiredState() const { return m_desiredState.load(); }
    VisibleArea visibleArea() const;

    void connectToMachine(Machine::MachineType type, const std::string &hostAddress, double originX, double originY,
                          double tableWidth, double tableHeight);
    void disconnectFromMachine();
    void updateMachineTable(double originX, double originY, double tableWidth, double tableHeight);
    VisionGlobal::VisionState currentVisionState() const;
    VisionGlobal::VisionState pendingVisionState() const;
    bool isConnected() const;
    bool tryingToConnect() const;
    bool isForcedDisconnect() const;
    bool isLoading() const;
    VisionGlobal::VisionLoadingReason loadingReason() const;
    bool hasError() const;
    bool interlock1Open() const;
    bool interlock2Open() const;
    std::vector<talvex::camerasystem::VisionError> errors() const;
    int expectedOverheadCameraCount() const;
    int expectedCarriageCameraCount() const;
    int overheadCameraCount() const;
    int carriageCameraCount() const;
    bool hasUncalibratedCameras() const;
    int cameraExposure() const;
    int cameraExposureMin() const;
    int cameraExposureMax() const;
    int cameraContrast() const;
    int cameraContrastMin() const;
    int cameraContrastMax() const;
    bool cameraAdaptiveAutoExposure() const;

protected:
    // The vision system, or empty after the critical line "<name>, null vision system provided.".
    std::shared_ptr<VisionSystem> system(const char *operation) const;

private:
    std::weak_ptr<VisionSystem> m_system;
    std::atomic<VisionGlobal::TargetActivation> m_active{VisionGlobal::Hidden};
    std::atomic<VisionGlobal::DesiredState> m_desiredState{VisionGlobal::WantIdle};
    // Read and written whole, so readers never see a mix of two rectangles.
    mutable std::mutex m_areaMutex;
    VisibleArea m_visibleArea;
};
