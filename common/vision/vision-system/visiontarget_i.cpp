#include "common/vision/vision-system/visiontarget_i.h"

#include "common/vision/vision-system/visionsystem.h"

#include <QDebug>

VisionTarget_I::VisionTarget_I(const std::shared_ptr<VisionSystem> &system)
    : m_system(system)
{
}

VisionTarget_I::~VisionTarget_I()
{
    if (std::shared_ptr<VisionSystem> vision = m_system.lock())
        vision->unregisterTarget(this);
}

std::shared_ptr<VisionSystem> VisionTarget_I::system(const char *operation) const
{
    std::shared_ptr<VisionSystem> vision = m_system.lock();
    if (!vision)
        qCritical().noquote() << QStringLiteral("%1, null vision system provided.").arg(QLatin1String(operation));
    return vision;
}

void VisionTarget_I::tryReconnect(bool promptUser)
{
    if (auto vision = system("tryReconnect"))
        vision->tryReconnect(promptUser);
}

void VisionTarget_I::beginHuntingRoutine(int jobId, const std::vector<cv::Point2f> &points,
                                         const std::vector<cv::Point2f> &initialGuesses, double resolutionX,
                                         double resolutionY, double targetRadius)
{
    // The wish comes first: the hunt can start (and end) as soon as the
    // vision system has the parameters, and its end turns the wish back to
    // idle; a wish told after that would hunt the job again. The wish alone
    // starts nothing: the vision system hunts only once it has the parameters.
    setDesiredState(VisionGlobal::WantHunting);
    if (auto vision = system("beginHuntingRoutine"))
        vision->beginHunting(jobId, points, initialGuesses, resolutionX, resolutionY, targetRadius);
}

void VisionTarget_I::cancelHunting()
{
    if (desiredState() != VisionGlobal::WantHunting) {
        qWarning() << "Attempted to cancel the hunting routine from a target that did not start the routine. Hunting "
                      "routine not cancelled."
                   << desiredState();
        return;
    }
    setDesiredState(VisionGlobal::WantIdle);
    if (auto vision = system("cancelHunting"))
        vision->cancelHunting();
}

void VisionTarget_I::requestCameraExposure()
{
    if (auto vision = system("requestCameraExposure"))
        vision->requestCameraExposure();
}

void VisionTarget_I::setCameraExposure(int exposure)
{
    if (auto vision = system("setCameraExposure"))
        vision->setCameraExposure(exposure);
}

void VisionTarget_I::requestCameraContrast()
{
    if (auto vision = system("requestCameraContrast"))
        vision->requestCameraContrast();
}

void VisionTarget_I::setCameraContrast(int contrast)
{
    if (auto vision = system("setCameraContrast"))
        vision->setCameraContrast(contrast);
}

void VisionTarget_I::requestCameraAdaptiveAutoExposure()
{
    if (auto vision = system("requestCameraAdaptiveAutoExposure"))
        vision->requestCameraAdaptiveAutoExposure();
}

void VisionTarget_I::setCameraAdaptiveAutoExposure(bool adaptiveAutoExposure)
{
    if (auto vision = system("setCameraAdaptiveAutoExposure"))
        vision->setCameraAdaptiveAutoExposure(adaptiveAutoExposure);
}

bool VisionTarget_I::setActive(VisionGlobal::TargetActivation active)
{
    auto vision = system("setActive");
    if (!vision)
        return false;
    if (m_active.load() == active) {
        qDebug() << "Target already active.";
        return false;
    }
    m_active.store(active);
    vision->targetActiveUpdated(this);
    return true;
}

bool VisionTarget_I::setDesiredState(VisionGlobal::DesiredState desiredState)
{
    auto vision = system("setDesiredState");
    if (!vision)
        return false;
    if (m_desiredState.load() == desiredState)
        return false;
    m_desiredState.store(desiredState);
    vision->targetDesiredStateUpdated(this);
    return true;
}

VisionTarget_I::VisibleArea VisionTarget_I::visibleArea() const
{
    std::lock_guard<std::mutex> lock(m_areaMutex);
    return m_visibleArea;
}

bool VisionTarget_I::setVisibleArea(double x, double y, double width, double height)
{
    auto vision = system("setVisibleArea");
    if (!vision)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_areaMutex);
        const VisibleArea &a = m_visibleArea;
        if (a.x == x && a.y == y && a.width == width && a.height == height)
            return false;
        m_visibleArea = VisibleArea{x, y, width, height};
    }
    vision->targetVisibleAreaUpdated(this);
    return true;
}

void VisionTarget_I::stoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason, const std::string &)
{
    clearHighResolutionBuffer(VisionGlobal::InvalidateAll, cv::Rect());
    if (desiredState() == VisionGlobal::WantStreamHighRes)
        setDesiredState(VisionGlobal::WantStreamOverhead);
}

bool VisionTarget_I::huntingRoutineFinished(const bool &)
{
    if (desiredState() != VisionGlobal::WantHunting)
        return false;
    setDesiredState(VisionGlobal::WantIdle);
    return true;
}

void VisionTarget_I::connectToMachine(Machine::MachineType type, const std::string &hostAddress, double originX,
                                      double originY, double tableWidth, double tableHeight)
{
    if (auto vision = system("connectToMachine")) {
        VisionSystem::MachineInfo info;
        info.machineType = type;
        info.ipAddress = hostAddress;
        info.originX = originX;
        info.originY = originY;
        info.tableWidth = tableWidth;
        info.tableHeight = tableHeight;
        vision->connectToMachine(info);
    }
}

void VisionTarget_I::disconnectFromMachine()
{
    if (auto vision = system("disconnectFromMachine"))
        vision->disconnectFromMachine();
}

void VisionTarget_I::updateMachineTable(double originX, double originY, double tableWidth, double tableHeight)
{
    if (auto vision = system("updateMachineTable"))
        vision->updateMachineTable(originX, originY, tableWidth, tableHeight);
}

// Queries: the vision system's value, or the neutral value when it is gone.
#define TALVEX_TARGET_QUERY(type, name, neutral, expr)                                                           \
    type VisionTarget_I::name() const                                                                            \
    {                                                                                                            \
        auto vision = system(#name);                                                                             \
        return vision ? (expr) : (neutral);                                                                      \
    }

TALVEX_TARGET_QUERY(VisionGlobal::VisionState, currentVisionState, VisionGlobal::Disconnected,
                    vision->currentVisionState())
TALVEX_TARGET_QUERY(VisionGlobal::VisionState, pendingVisionState, VisionGlobal::Disconnected,
                    vision->pendingVisionState())
TALVEX_TARGET_QUERY(bool, isConnected, false, vision->isConnected())
TALVEX_TARGET_QUERY(bool, tryingToConnect, false, vision->tryingToConnect())
TALVEX_TARGET_QUERY(bool, isForcedDisconnect, false, vision->isForcedDisconnect())
TALVEX_TARGET_QUERY(bool, isLoading, false, vision->isLoading())
TALVEX_TARGET_QUERY(VisionGlobal::VisionLoadingReason, loadingReason, VisionGlobal::NotLoading,
                    vision->loadingReason())
TALVEX_TARGET_QUERY(bool, hasError, false, vision->hasError())
TALVEX_TARGET_QUERY(bool, interlock1Open, false, !vision->connectionInfo().interlockLeft)
TALVEX_TARGET_QUERY(bool, interlock2Open, false, !vision->connectionInfo().interlockRight)
TALVEX_TARGET_QUERY(std::vector<talvex::camerasystem::VisionError>, errors,
                    std::vector<talvex::camerasystem::VisionError>(), vision->connectionInfo().visionErrors)
TALVEX_TARGET_QUERY(int, expectedOverheadCameraCount, 0, vision->expectedOverheadCameraCount())
TALVEX_TARGET_QUERY(int, expectedCarriageCameraCount, 0, vision->expectedCarriageCameraCount())
TALVEX_TARGET_QUERY(int, overheadCameraCount, 0, vision->overheadCameraCount())
TALVEX_TARGET_QUERY(int, carriageCameraCount, 0, vision->carriageCameraCount())
TALVEX_TARGET_QUERY(bool, hasUncalibratedCameras, false, vision->hasUncalibratedCameras())
TALVEX_TARGET_QUERY(int, cameraExposure, 0, vision->cameraSettings().exposureValue)
TALVEX_TARGET_QUERY(int, cameraExposureMin, 0, vision->cameraSettings().exposureMin)
TALVEX_TARGET_QUERY(int, cameraExposureMax, 0, vision->cameraSettings().exposureMax)
TALVEX_TARGET_QUERY(int, cameraContrast, 0, vision->cameraSettings().contrastValue)
TALVEX_TARGET_QUERY(int, cameraContrastMin, 0, vision->cameraSettings().contrastMin)
TALVEX_TARGET_QUERY(int, cameraContrastMax, 0, vision->cameraSettings().contrastMax)
TALVEX_TARGET_QUERY(bool, cameraAdaptiveAutoExposure, false, vision->cameraSettings().adaptiveAutoExposure)
#undef TALVEX_TARGET_QUERY
