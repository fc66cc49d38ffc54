#pragma once

#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"
#include "common/vision/visionglobal.h"
#include "embedded-repo/camera_system/camera_info.h"

#include "camerasystem_types.h"

#include <opencv2/core/mat.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

class CameraRPC;
class HuntingRoutine_I;
class ImageRelay;
class PreviewImageProvider;
class VisionSystemHuntReports;
class VisionSystemImageReceiver;
class VisionSystemMachineState;
class VisionTarget_I;

// The client side of a machine's camera system. One thread runs a state
// machine over VisionGlobal::VisionState: it connects to the bound machine's
// camera system, streams previews for the active target, runs registration
// hunts and falls back to connecting again when anything breaks. Other
// threads only request states, post commands or change targets.
//
// The vision thread never holds a strong reference to the vision system, so
// the destructor runs on another thread and can join it.
class VisionSystem : public VisionSystemHuntingRoutineReceiver_I, public std::enable_shared_from_this<VisionSystem>
{
public:
    using VisionState = VisionGlobal::VisionState;

    static constexpr int CameraManagerPort = 9090;
    static constexpr int ImageTransportPort = 9091;
    // Posted commands beyond this are dropped (oldest first, a hunt cancel never).
    static constexpr size_t MaxQueuedCommands = 64;

    struct StateMachineInfo
    {
        VisionState currentState;
        VisionState nextState;
    };

    struct MachineInfo
    {
        Machine::MachineType machineType = Machine::INVALID_MACHINE;
        std::string ipAddress;
        double originX = 0;
        double originY = 0;
        double tableWidth = 0;
        double tableHeight = 0;
    };

    struct CameraSettings
    {
        double exposure = 0;
        double contrast = 0;
        int exposureValue = 0;
        int exposureMin = 0;
        int exposureMax = 0;
        int contrastValue = 0;
        int contrastMin = 0;
        int contrastMax = 0;
        bool adaptiveAutoExposure = true;
    };

    struct HuntingParameters
    {
        int jobId = 0;
        std::vector<cv::Point2f> inputList;
        std::vector<cv::Point2f> initialGuesses;
        double resolutionX = 0;
        double resolutionY = 0;
        double targetRadius = 0;
    };

    enum CommandType : int32_t {
        RequestExposure = 0,
        SetExposure = 1,
        RequestContrast = 2,
        SetContrast = 3,
        RequestAdaptiveAutoExposure = 4,
        SetAdaptiveAutoExposure = 5,
        CancelHunt = 6,
    };

    struct Command
    {
        CommandType type;
        std::variant<std::monostate, int, bool> argument;
    };

    // How the connection set-up makes the preview provider and the hunting
    // routine for a camera system (by what the camera system supports). The
    // routine reports through `reports`, which serve its connection only.
    struct ConnectionFactory
    {
        std::function<std::shared_ptr<PreviewImageProvider>(bool tilePreviewSupported, const MachineInfo &machine)>
            makePreviewProvider;
        std::function<std::shared_ptr<HuntingRoutine_I>(bool visionJobSupported,
                                                        const std::shared_ptr<CameraRPC> &cameraManager,
                                                        const std::shared_ptr<ImageRelay> &imageRelay,
                                                        const std::shared_ptr<VisionSystemImageReceiver> &receiver,
                                                        const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> &reports)>
            makeHuntingRoutine;
    };
    // The question asked before taking the camera system from another user:
    // true to take it. `abandon` turns true when the vision system stops; the
    // question must then return (as a refusal) without waiting for the user.
    using ConflictQuestion = std::function<bool(const std::string &otherUser, const std::atomic<bool> &abandon)>;
    // A warning shown without waiting (the calibration case).
    using Notice = std::function<void(const QString &title, const QString &text)>;

    VisionSystem();
    virtual ~VisionSystem();
    VisionSystem(const VisionSystem &) = delete;
    VisionSystem &operator=(const VisionSystem &) = delete;

    // Replaces how connection objects and questions are made (set before connecting).
    void setConnectionFactory(const ConnectionFactory &factory);
    void setConflictQuestion(const ConflictQuestion &question);
    void setNotice(const Notice &notice);
    // The camera system's ports (9090 and 9091 unless set otherwise).
    void setCameraSystemPorts(int cameraManagerPort, int imageTransportPort);
    size_t queuedCommandCount() const;

    // Hunting receiver.
    void beginHunting(const int jobId, const std::vector<cv::Point2f> &inputList,
                      const std::vector<cv::Point2f> &initialGuesses, const double &resolutionX,
                      const double &resolutionY, const double &targetRadius) override;
    void reportHuntingCompleted(int jobId, const Transform &transform) override;
    void reportHuntingFailed(HuntFailure::Reason reason) override;
    void reportHuntingCanceled() override;
    void cancelHunting() override;

    virtual void tryReconnect(bool promptUser);
    virtual bool canStreamHighRes();
    virtual void requestCameraExposure();
    virtual void requestCameraContrast();
    virtual void requestCameraAdaptiveAutoExposure();
    virtual void notifyStateChanged(const VisionState &newState, VisionState previousState);
    virtual void notifyPendingStateChanged();
    virtual void notifyConnectionAttemptsChanged(int attempts);
    virtual void notifyRpcStatusChanged();

    void setCameraExposure(int value);
    void setCameraContrast(int value);
    void setCameraAdaptiveAutoExposure(bool value);

    bool setNextState(const VisionState &newState, const VisionState &currentState, const bool force);
    void forceDisconnect();

    // Machine binding.
    void connectToMachine(const MachineInfo &machine);
    void disconnectFromMachine();
    void updateMachineTable(double originX, double originY, double tableWidth, double tableHeight);

    // From the camera system (through the machine state).
    void disconnect(const std::string &message);
    void clear();
    void setJobState(talvex::camerasystem::JobState::type state);
    void nextTilePreviewRoi(const talvex::camerasystem::MACHINE_ROI &roi, const bool &isGeneratedRoi);
    void tilePreviewStreamCancelled(const talvex::camerasystem::TilePreviewInfo &info);
    void clearTilePreviewRoi(talvex::camerasystem::RoiClearType::type type,
                             const talvex::camerasystem::MACHINE_ROI &roi);

    // Images (through the image receiver).
    bool receiveImage(const cv::Mat &image);
    bool receiveHighResImage(const cv::Mat &image, const cv::Rect &rect, const double &dpi);

    // Targets.
    void registerTarget(const std::shared_ptr<VisionTarget_I> &target);
    void unregisterTarget(VisionTarget_I *target);
    void targetActiveUpdated(VisionTarget_I *target);
    void targetDesiredStateUpdated(VisionTarget_I *target);
    void targetVisibleAreaUpdated(VisionTarget_I *target);
    std::shared_ptr<VisionTarget_I> activeTarget() const;

    // Queries.
    VisionState currentVisionState() const { return m_currentState.load(); }
    VisionState pendingVisionState() const { return m_nextState.load(); }
    bool isConnected() const;
    bool tryingToConnect() const;
    bool isForcedDisconnect() const;
    VisionGlobal::VisionLoadingReason loadingReason() const;
    bool isLoading() const;
    bool hasError() const;
    MachineInfo machineInfo() const;
    talvex::camerasystem::ConnectionInfo connectionInfo() const;
    std::vector<Camera_Info> cameras() const;
    CameraSettings cameraSettings() const;
    HuntingParameters huntingParameters() const;
    int overheadCameraCount() const { return m_overheadCameraCount.load(); }
    int carriageCameraCount() const { return m_carriageCameraCount.load(); }
    int expectedOverheadCameraCount() const { return m_expectedOverheadCameraCount.load(); }
    int expectedCarriageCameraCount() const { return m_expectedCarriageCameraCount.load(); }
    bool hasUncalibratedCameras() const { return m_hasUncalibratedCameras.load(); }
    const std::string &userId() const { return m_userId; }

    // Notifications to every target.
    void notifyCameraInfoChanged();
    void notifyCameraExposureChanged();
    void notifyCameraContrastChanged();
    void notifyCameraAdaptiveAutoExposureChanged();
    void notifyClearImage();
    void notifyClearHighResolutionBuffer(VisionGlobal::VisionHighResInvalidateType type, const cv::Rect &rect);
    void notifyStoppedHighResolutionStreaming(VisionGlobal::VisionHighResCancelReason reason,
                                              const std::string &text);
    void notifyHuntingRoutineFinished(const bool &success);

    // Connection check result of a status (true: usable).
    // A hunting report counts only while a hunt is current or pending and
    // the routine has been handed it (and, for a result, only for the job
    // being hunted and while its hunt is still asked for); anything else is
    // stale.
    bool isHuntReportCurrent(int jobId) const;

    static bool checkConnectionStatus(const talvex::camerasystem::ConnectionStatus::type &status);
    static VisionGlobal::VisionHighResCancelReason cancelReasonFor(int tilePreviewStatus);

protected:
    // Stops the thread; derived classes call it first in their destructors so
    // that no notification reaches a half-destroyed object.
    void stop();
    // A hunt ended without a report of its routine (its machine was left):
    // every target is told it finished unsuccessfully.
    virtual void notifyHuntAbandoned();
    // The hunt under way has been cancelled (by its target) since it was
    // asked for: whatever its routine reports now ends it as cancelled.
    bool huntCancelled() const { return m_huntCancelled.load(); }

private:
    struct Connection
    {
        std::shared_ptr<CameraRPC> cameraManager;
        std::shared_ptr<ImageRelay> imageRelay;
        std::shared_ptr<PreviewImageProvider> previewProvider;
        std::shared_ptr<HuntingRoutine_I> huntingRoutine;
        std::shared_ptr<VisionSystemImageReceiver> imageReceiver;
        std::shared_ptr<VisionSystemMachineState> machineState;
        std::shared_ptr<VisionSystemHuntReports> huntReports;
    };

    void run();
    StateMachineInfo currentStateMachineInfo() const;
    void setCurrentState(const VisionState &state);
    void setConnectionAttempts(int attempts);
    void wakeUp();
    void waitForWork(int milliseconds);
    bool followDesiredState(const StateMachineInfo &info);
    void postCommand(const Command &command);
    void processCommands(const StateMachineInfo &info);
    void runCommand(const Command &command, const StateMachineInfo &info);
    bool huntingActive() const;
    // The hunt asked for has ended (or is no longer wanted).
    void endHuntAsked();

    bool transitionToDisconnected(const StateMachineInfo &info);
    bool transitionToTryConnect(const StateMachineInfo &info);
    bool transitionToIdle(const StateMachineInfo &info);
    bool transitionToStreamOverhead(const StateMachineInfo &info);
    bool transitionToStreamCarriage(const StateMachineInfo &info);
    bool transitionToStreamHighRes(const StateMachineInfo &info);
    bool transitionToHunting(const StateMachineInfo &info);
    bool transitionToCleanState(const StateMachineInfo &info);
    bool transitionTo(const StateMachineInfo &info);
    void transitionFrom(const StateMachineInfo &info);
    void doWork(const StateMachineInfo &info);
    void doConnectedWork(const StateMachineInfo &info);

    // Connection set-up and recovery.
    void doWorkTryConnect(const StateMachineInfo &info);
    bool doWorkTryConnect_SetUpConnection(const MachineInfo &machine, const StateMachineInfo &info);
    bool doWorkTryConnect_SetUpImageProvider(const MachineInfo &machine, const StateMachineInfo &info);
    bool doWorkTryConnect_VerifyCameraCount(const MachineInfo &machine, const StateMachineInfo &info);
    bool doWorkTryConnect_SetUpHuntingRoutine(const StateMachineInfo &info);
    void doWorkForcedDisconnectTryReconnect(const StateMachineInfo &info);
    void makeAdapters();
    bool checkCurrentConnection();
    void cleanUpConnectionObjects();
    void updateConnectionInfo(const talvex::camerasystem::ConnectionInfo &info);
    void resetConnectionInfo();
    void logTransportError(const char *what, int type, const char *text);

    // Stores camera values with the values shown to the user, then notifies.
    void storeExposure(double exposure, int value);
    void storeContrast(double gamma, int value);
    void doCommandRequestExposure(const StateMachineInfo &info);
    void doCommandSetExposure(const int &value, const StateMachineInfo &info);
    void doCommandRequestContrast(const StateMachineInfo &info);
    void doCommandSetContrast(const int &value, const StateMachineInfo &info);
    void doCommandSetAutoExposure(const bool &value, const StateMachineInfo &info);
    void doCommandCancelHunt(const StateMachineInfo &info);

    // Targets.
    std::shared_ptr<VisionTarget_I> findTarget(VisionTarget_I *target);
    std::shared_ptr<VisionTarget_I> getBestActiveTarget(const StateMachineInfo &info, const bool &includeCurrent);
    bool setActiveTarget(const std::shared_ptr<VisionTarget_I> &candidate);
    VisionGlobal::DesiredState activeTargetDesiredState() const;
    bool setVisibleAreaFromTarget(const std::shared_ptr<VisionTarget_I> &target);
    template<typename F>
    void forEachTarget(F &&f);
    void notifyActiveTargetNewImage(const cv::Mat &image);
    void notifyActiveTargetNewHighResImage(const cv::Rect &rect, const cv::Mat &image, double dpi);
    void notifyActiveTargetPendingHighResImage(double x, double y, double w, double h, bool isGeneratedRoi);
    // Ends a hunt current, pending or waiting for a connection when the bound
    // machine changes: its marks lie on the table of the machine left.
    void abandonHuntOfMachineLeft();

    // The connection objects: made and released by the vision thread; other
    // threads take copies under the connection lock.
    Connection connection() const;
    std::shared_ptr<PreviewImageProvider> previewProvider() const;
    std::shared_ptr<HuntingRoutine_I> huntingRoutine() const;
    std::shared_ptr<CameraRPC> cameraManager() const;
    // Makes a new camera manager the current one (ended at once while stopping).
    void adoptCameraManager(const std::shared_ptr<CameraRPC> &manager);
    // The camera manager, or a runtime error when there is none.
    std::shared_ptr<CameraRPC> requiredCameraManager() const;

    mutable std::recursive_mutex m_machineInfoMutex;
    MachineInfo m_machineInfo;
    mutable std::recursive_mutex m_cameraSettingsMutex;
    CameraSettings m_cameraSettings;
    std::atomic<bool> m_promptUserOnConflict{false};
    std::atomic<VisionState> m_currentState{VisionGlobal::Disconnected};
    std::atomic<VisionState> m_nextState{VisionGlobal::Disconnected};
    std::atomic<int> m_connectionAttempts{0};
    std::atomic<int> m_transitionAttempts{0};
    mutable std::recursive_mutex m_cameraListMutex;
    std::vector<Camera_Info> m_cameras;
    mutable std::recursive_mutex m_connectionInfoMutex;
    talvex::camerasystem::ConnectionInfo m_connectionInfo;
    mutable std::recursive_mutex m_targetMutex;
    std::vector<std::weak_ptr<VisionTarget_I>> m_targets;
    std::weak_ptr<VisionTarget_I> m_activeTarget;
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCondition;
    std::string m_userId;
    mutable std::mutex m_connectionMutex;
    Connection m_connection;
    std::atomic<bool> m_releaseRequested{false};
    // The last hunt ended with the machine it ran on: reports of its routine
    // that come after are stale.
    std::atomic<bool> m_huntAbandoned{false};
    // A hunt was asked for with its parameters and has not ended yet: only
    // then does a target's wish to hunt start one (a wish alone would hunt
    // with the parameters of an earlier job, or hunt a job once more after
    // its hunt has already ended).
    std::atomic<bool> m_huntAsked{false};
    // See huntCancelled.
    std::atomic<bool> m_huntCancelled{false};
    // The hunting routine has been handed the hunt asked for last: only from
    // then on can an end it tells be that hunt's (before, it is the late end
    // of the hunt before).
    std::atomic<bool> m_routineHasHunt{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_lastTransportErrorType{0};
    std::atomic<int> m_overheadCameraCount{0};
    std::atomic<int> m_carriageCameraCount{0};
    std::atomic<int> m_expectedOverheadCameraCount{0};
    std::atomic<int> m_expectedCarriageCameraCount{0};
    std::atomic<bool> m_hasUncalibratedCameras{false};
    mutable std::recursive_mutex m_commandMutex;
    std::deque<Command> m_commands;
    mutable std::recursive_mutex m_huntingParametersMutex;
    HuntingParameters m_huntingParameters;
    mutable std::mutex m_hooksMutex;
    ConnectionFactory m_factory;
    ConflictQuestion m_conflictQuestion;
    Notice m_notice;
    std::atomic<int> m_cameraManagerPort{CameraManagerPort};
    std::atomic<int> m_imageTransportPort{ImageTransportPort};
    std::thread m_thread;
};
