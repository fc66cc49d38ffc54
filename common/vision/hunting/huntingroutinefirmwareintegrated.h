#pragma once

#include "common/vision/hunting/huntingroutine_i.h"
#include "embedded-repo/camera_system/imagereceiver_i.h"

#include "camerasystem_types.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class CameraRPC;
class ImageRelay;
class VisionSystemImageReceiver;
class VisionSystemHuntingRoutineReceiver_I;

// The hunt of a camera system that hunts by itself: one vision job per hunt,
// polled on a status thread until it ends; the outcome goes to the vision
// system's hunting receiver. Only the hunt that is current may report: a
// result that arrives after a cancel or for an earlier hunt is dropped.
class HuntingRoutineFirmwareIntegrated : public HuntingRoutine_I,
                                         public ImageReceiver_I,
                                         public std::enable_shared_from_this<HuntingRoutineFirmwareIntegrated>
{
public:
    HuntingRoutineFirmwareIntegrated(const std::shared_ptr<CameraRPC> &cameraManager,
                                     const std::shared_ptr<ImageRelay> &imageRelay,
                                     const std::shared_ptr<VisionSystemImageReceiver> &imageReceiver,
                                     const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> &huntingReceiver);
    ~HuntingRoutineFirmwareIntegrated() override;

    bool isHunting() override { return m_running.load(); }
    void beginHunting(int jobId, const std::vector<cv::Point2f> &initialGuesses,
                      const std::vector<cv::Point2f> &inputList, const double resolutionX, const double resolutionY,
                      const double targetRadius) override;
    void cancelHunting(bool force) override;
    bool enqueueImage(ImageData_Wrapper image) override;

private:
    void statusThreadFunc(unsigned generation);
    bool checkVisionJobStatus(unsigned generation, VisionSystemHuntingRoutineReceiver_I *receiver,
                              CameraRPC *client, int32_t visionJobId, int32_t jobId, double resolutionX,
                              double resolutionY);
    // True while the hunt of this generation is the current one.
    bool isCurrent(unsigned generation) const;
    void joinStatusThread();

    std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> huntingReceiver();
    std::shared_ptr<CameraRPC> cameraManager();
    std::shared_ptr<ImageRelay> imageRelay();
    std::shared_ptr<VisionSystemImageReceiver> imageReceiver();

    std::mutex m_threadMutex;
    std::atomic<bool> m_running{false};
    std::atomic<unsigned> m_generation{0};
    std::atomic<int32_t> m_visionJobId{0};
    std::atomic<int32_t> m_imageSourceId{0};
    std::atomic<int32_t> m_jobId{0};
    std::atomic<double> m_resolutionX{0};
    std::atomic<double> m_resolutionY{0};
    std::thread m_statusThread;
    std::mutex m_huntingReceiverMutex;
    std::weak_ptr<VisionSystemHuntingRoutineReceiver_I> m_huntingReceiver;
    std::mutex m_cameraManagerMutex;
    std::weak_ptr<CameraRPC> m_cameraManager;
    std::mutex m_imageRelayMutex;
    std::weak_ptr<ImageRelay> m_imageRelay;
    std::mutex m_imageReceiverMutex;
    std::weak_ptr<VisionSystemImageReceiver> m_imageReceiver;
};
