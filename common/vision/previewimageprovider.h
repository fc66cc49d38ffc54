#pragma once

#include "embedded-repo/camera_system/camera_info.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"
#include "embedded-repo/camera_system/imagemetadata.h"
#include "embedded-repo/camera_system/imagereceiver_i.h"

#include "camerasystem_types.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CameraRPC;
class Filter_I;
class ImageRelay;
class VisionSystemImageReceiver;

// Base of the preview image providers: turns the camera system's images into
// previews of the table and hands them to the vision system. The base keeps
// the carriage camera's stream: its frames arrive converted to RGB from a
// local filter and are sent on by the carriage thread.
class PreviewImageProvider : public ImageReceiver_I
{
public:
    // Carriage frames waiting to be sent; older ones are dropped beyond this.
    static constexpr size_t MaxQueuedCarriageFrames = 4;

    PreviewImageProvider(int32_t machineType, float tableWidth, float tableHeight);
    ~PreviewImageProvider() override;
    PreviewImageProvider(const PreviewImageProvider &) = delete;
    PreviewImageProvider &operator=(const PreviewImageProvider &) = delete;

    virtual std::shared_ptr<ImageReceiver_I> sharedReceiver() = 0;
    virtual bool init(const std::shared_ptr<CameraRPC> &cameraManager, const std::shared_ptr<ImageRelay> &imageRelay,
                      const std::vector<Camera_Info> &cameras);
    virtual bool isInitialized();
    virtual void setInterlocks(bool left, bool right) = 0;
    virtual void setAdaptiveAutoExposure(bool enabled) = 0;
    virtual void updateVisibleRect(const cv::Rect_<float> &rect) = 0;
    virtual void stopStreaming() = 0;
    virtual void startOverheadStreaming() = 0;
    virtual talvex::camerasystem::TilePreviewInfo startHighResStreaming(const cv::Rect_<float> &rect) = 0;
    virtual void startCarriageStreaming();
    virtual void pauseStreaming();
    virtual talvex::camerasystem::TilePreviewInfo tilePreviewInfo() = 0;
    virtual bool hasUncalibratedCameras() = 0;
    // True for the provider that streams high-resolution tiles.
    virtual bool supportsHighRes() const = 0;

    void setVisionSystemReceiver(const std::weak_ptr<VisionSystemImageReceiver> &receiver);

    // The tile-preview record of no tile job: status Unknown.
    static talvex::camerasystem::TilePreviewInfo notStartedRecord();

protected:
    void sendImage(const cv::Mat &image);
    void sendHighResImage(const cv::Mat &image, const ROI &roi, const double &dpi);
    std::shared_ptr<CameraRPC> cameraManagerLock();
    std::shared_ptr<ImageRelay> imageRelayLock();
    std::shared_ptr<VisionSystemImageReceiver> visionSystemReceiverLock();
    // For the subclasses' enqueueImage: queues a frame of the carriage camera.
    // False when the image is not from the carriage camera.
    bool enqueueCarriageFrame(const ImageData_Wrapper &image);
    void stopCarriageThread();
    // Joins a worker thread; the own thread (the last reference let go on
    // it) is detached instead, as it is ending anyway.
    static void joinUnlessOwn(std::thread &thread);

    std::atomic<bool> m_running{false};
    int32_t m_machineType;
    float m_tableWidth;
    float m_tableHeight;
    std::atomic<bool> m_sendingEnabled{false};
    std::mutex m_mutex;
    bool m_hasCarriageCamera = false;
    int32_t m_carriageFilterId = -1;
    std::string m_carriageCameraId;
    std::vector<int32_t> m_streamFilterIds;

private:
    void carriageCamThreadFunc();

    std::mutex m_referencesMutex;
    std::weak_ptr<CameraRPC> m_cameraManager;
    std::weak_ptr<ImageRelay> m_imageRelay;
    std::weak_ptr<VisionSystemImageReceiver> m_visionSystemReceiver;
    std::atomic<bool> m_carriageFramesAvailable{false};
    std::thread m_carriageThread;
    std::condition_variable m_carriageCondition;
    std::deque<ImageData_Wrapper> m_carriageFrames;
};
