#pragma once

#include "common/vision/previewimageprovider.h"

#include <deque>

// The preview provider of camera systems that compose previews themselves:
// the overhead preview arrives as JPEG regions of the table picture, the
// high-resolution stream as JPEG tiles of a tile job; both are decoded on
// threads of their own. The visible area is passed on by a third thread.
class PreviewImageProviderFirmwareIntegrated : public PreviewImageProvider,
                                               public std::enable_shared_from_this<PreviewImageProviderFirmwareIntegrated>
{
public:
    // Decoded-image queues keep at most this many entries (oldest dropped).
    static constexpr size_t MaxQueuedOverheadImages = 4;
    static constexpr size_t MaxQueuedHighResTiles = 64;

    PreviewImageProviderFirmwareIntegrated(int32_t machineType, float tableWidth, float tableHeight);
    ~PreviewImageProviderFirmwareIntegrated() override;

    std::shared_ptr<ImageReceiver_I> sharedReceiver() override { return shared_from_this(); }
    bool enqueueImage(ImageData_Wrapper image) override;
    bool init(const std::shared_ptr<CameraRPC> &cameraManager, const std::shared_ptr<ImageRelay> &imageRelay,
              const std::vector<Camera_Info> &cameras) override;
    void setInterlocks(bool, bool) override {}
    void setAdaptiveAutoExposure(bool enabled) override { m_adaptiveAutoExposure = enabled; }
    void updateVisibleRect(const cv::Rect_<float> &rect) override;
    void stopStreaming() override;
    void startOverheadStreaming() override;
    talvex::camerasystem::TilePreviewInfo startHighResStreaming(const cv::Rect_<float> &rect) override;
    void pauseStreaming() override;
    talvex::camerasystem::TilePreviewInfo tilePreviewInfo() override;
    bool hasUncalibratedCameras() override { return false; }
    bool supportsHighRes() const override { return true; }

private:
    struct HighResQueueEntry
    {
        ImageData_Wrapper image;
        double dpi;
    };

    void overheadCamThreadFunc();
    void highResCamThreadFunc();
    void visibleRectThreadFunc();
    void cancelHighResStream();
    void stopThreads();
    // Decodes the JPEG region of a region buffer; empty when there is none.
    static cv::Mat decodeRegion(const ImageData_Wrapper &image, ::ROI &roi);

    std::atomic<bool> m_adaptiveAutoExposure{true};
    // Guarded by m_mutex (the relay's, the vision system's and the decoding
    // threads all reach them).
    talvex::camerasystem::VisionJobInfo m_overheadJob;
    talvex::camerasystem::TilePreviewInfo m_tileJob;
    int32_t m_overheadSingleImageSourceId = 0;
    std::deque<ImageData_Wrapper> m_overheadQueue;
    std::deque<HighResQueueEntry> m_highResQueue;
    bool m_overheadImagesPending = false;
    bool m_highResImagesPending = false;
    std::condition_variable m_overheadCondition;
    std::condition_variable m_highResCondition;
    cv::Mat m_previewImage; // overhead thread only
    std::mutex m_visibleAreaMutex;
    std::condition_variable m_visibleAreaCondition;
    std::deque<cv::Rect_<float>> m_visibleAreaRequests;
    cv::Rect_<float> m_lastVisibleArea;
    std::thread m_overheadThread;
    std::thread m_highResThread;
    std::thread m_visibleAreaThread;
};
