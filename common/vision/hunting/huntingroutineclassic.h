#pragma once

#include "common/vision/huntfailure.h"
#include "common/vision/hunting/huntingroutine_i.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"
#include "embedded-repo/camera_system/imagereceiver_i.h"

#include <opencv2/core/mat.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CameraRPC;
class ImageRelay;
class VisionSystemImageReceiver;
class VisionSystemHuntingRoutineReceiver_I;

// The hunt of a camera system that does not hunt by itself: the carriage is
// driven over each expected mark, the carriage camera's picture is searched
// for the circle, and the carriage is moved until the mark is seen at the
// pixel that looks straight down. The job's transform is then fitted from
// the measured marks. Runs on a hunting thread of its own; images arrive
// from the carriage camera's filter.
class HuntingRoutineClassic : public HuntingRoutine_I,
                              public ImageReceiver_I,
                              public std::enable_shared_from_this<HuntingRoutineClassic>
{
public:
    // How long one picture may take to arrive before the hunt gives up.
    static constexpr std::chrono::milliseconds kImageTimeout{10000};

    HuntingRoutineClassic() = default;
    ~HuntingRoutineClassic() override;
    HuntingRoutineClassic(const HuntingRoutineClassic &) = delete;
    HuntingRoutineClassic &operator=(const HuntingRoutineClassic &) = delete;

    // Prepares the carriage camera for hunting; the object must already be
    // owned by a shared pointer.
    bool init(const std::shared_ptr<CameraRPC> &cameraRpc, const std::shared_ptr<ImageRelay> &imageRelay,
              const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> &receiver);
    void setImageReceiver(const std::shared_ptr<VisionSystemImageReceiver> &receiver);

    bool isHunting() override { return m_running.load(); }
    void beginHunting(int jobId, const std::vector<cv::Point2f> &initialGuesses,
                      const std::vector<cv::Point2f> &inputList, const double resolutionX, const double resolutionY,
                      const double targetRadius) override;
    void cancelHunting(bool force) override;
    bool enqueueImage(ImageData_Wrapper image) override;

    // Drops the pairs whose measured point is the not-found marker (or no
    // point at all); false when the lists differ in length.
    static bool removeUnfoundPoints(std::vector<cv::Point2f> &inputList, std::vector<cv::Point2f> &measured);

private:
    void huntForAllCirclesThreadFunc(int jobId, std::vector<cv::Point2f> initialGuesses,
                                     std::vector<cv::Point2f> inputList, double resolutionX, double resolutionY,
                                     double targetRadius);
    void sendImage(const ImageData_Wrapper &image);
    void doCancel();
    void doFinishFailure(HuntFailure::Reason reason);
    void doFinishSuccess(int jobId, const std::vector<cv::Point2f> &inputList,
                         const std::vector<cv::Point2f> &measured, double resolutionX, double resolutionY);
    // Clears the running flag; false when a cancel had cleared it first.
    bool claimEnding();
    void restoreOverheadStreaming();
    void stopHunting();
    std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> receiver();

    std::atomic<bool> m_running{false};
    // The hunt before is being ended for the next one (see beginHunting).
    std::atomic<bool> m_replacing{false};
    std::shared_ptr<CameraRPC> m_cameraRpc;
    std::mutex m_receiverMutex;
    std::weak_ptr<VisionSystemHuntingRoutineReceiver_I> m_receiver;
    std::weak_ptr<VisionSystemImageReceiver> m_imageReceiver;
    std::string m_carriageCameraId;
    int32_t m_filterId = 0;
    cv::Mat m_cameraMatrix;
    cv::Mat m_distortion;
    cv::Mat m_rvec;
    cv::Mat m_tvec;
    std::mutex m_threadMutex;
    std::thread m_huntingThread;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_imageArrived = false;
    ImageData_Wrapper m_lastImage;
};
