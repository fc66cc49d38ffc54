#pragma once

#include "common/vision/previewimageprovider.h"

#include <condition_variable>
#include <deque>
#include <map>

// The preview provider of camera systems that only send camera regions: the
// overhead cameras' region images are undistorted, placed on one canvas of
// the table seen from above and, on two-camera models, cross-faded where the
// cameras overlap. A processing thread composes the canvas; a visible-area
// thread asks each camera for the region of its sensor that shows the part
// of the table in view.
class PreviewImageProviderClassic : public PreviewImageProvider,
                                    public std::enable_shared_from_this<PreviewImageProviderClassic>
{
public:
    // A region a camera was asked to send and the part of the table (inches)
    // it shows.
    struct RoiPair
    {
        cv::Rect input;
        cv::Rect_<float> output;
    };

    static constexpr size_t MaxQueuedImages = 2;
    // Regions sent and not yet matched by an image; older ones are dropped.
    static constexpr size_t MaxPendingRois = 64;

    PreviewImageProviderClassic(int32_t machineType, float tableWidth, float tableHeight);
    ~PreviewImageProviderClassic() override;

    std::shared_ptr<ImageReceiver_I> sharedReceiver() override { return shared_from_this(); }
    bool enqueueImage(ImageData_Wrapper image) override;
    bool init(const std::shared_ptr<CameraRPC> &cameraManager, const std::shared_ptr<ImageRelay> &imageRelay,
              const std::vector<Camera_Info> &cameras) override;
    void setInterlocks(bool first, bool second) override;
    void setAdaptiveAutoExposure(bool enabled) override { m_adaptiveAutoExposure = enabled; }
    void updateVisibleRect(const cv::Rect_<float> &rect) override;
    void stopStreaming() override;
    void startOverheadStreaming() override;
    talvex::camerasystem::TilePreviewInfo startHighResStreaming(const cv::Rect_<float> &rect) override;
    void pauseStreaming() override;
    talvex::camerasystem::TilePreviewInfo tilePreviewInfo() override;
    bool hasUncalibratedCameras() override { return m_uncalibratedCameras.load(); }
    bool supportsHighRes() const override { return false; }

    void setPreviewMode(int32_t mode);

    // Read-only views for the provider's owner and its tests.
    std::string firstCamera() const { return m_firstCamera; }
    std::string secondCamera() const { return m_secondCamera; }
    std::string activeGalvoCamera() const { return m_activeGalvoCamera; }
    int32_t pixelsPerInch() const { return m_pixelsPerInch; }
    cv::Rect overlapRect() const { return m_overlapRect; }
    cv::Size canvasSize() const { return m_previewImage.size(); }
    bool partialCoverage() const { return m_partialCoverage.load(); }

    // The camera matrix of a region image: the calibration's, moved to the
    // region and, for half-scale images, halved.
    static cv::Mat regionCameraMatrix(const cv::Mat &calibration, const cv::Rect &region, bool halfScale);
    // The input region for a projected bounding box: 15-pixel margin, clipped
    // to the frame, halved in half-scale mode, aligned to pixel pairs. The
    // frame size is halved along with it.
    static cv::Rect inputRegion(const cv::Rect &bounds, int32_t &fullW, int32_t &fullH, bool halfScale);

private:
    bool assignCameraRoles();
    void processImages();
    void visibleRectThreadFunc();
    bool getInputImage(const ImageData_Wrapper &image, const std::string &id, cv::Mat &out, cv::Rect &region);
    void checkForMapUpdate();
    void updateUndistortMap(const std::string &id);
    void undistortInto(const std::string &id, const cv::Mat &source, cv::Mat destination);
    cv::Mat getStitchedImage(const cv::Mat &first, const cv::Mat &second);
    void drawCamera(const std::string &id, const cv::Mat &image, cv::Mat &strip);
    void sendFilterControl(const std::shared_ptr<CameraRPC> &client, const std::string &id);
    void stopThreads();
    bool isGalvo() const;

    int32_t m_pixelsPerInch = 65;
    float m_overlapInches = 1.0f;
    cv::Mat m_previewImage;
    cv::Rect m_overlapRect;
    cv::Mat m_firstOverlapStrip;
    cv::Mat m_secondOverlapStrip;
    std::map<std::string, cv::Rect_<float>> m_cameraRegions;
    std::map<std::string, cv::Rect_<float>> m_outputRois;
    std::map<std::string, cv::Rect> m_mappedInputRois;
    std::map<std::string, cv::Rect> m_latestInputRois;
    std::map<std::string, std::deque<RoiPair>> m_pendingRois;
    std::map<std::string, bool> m_halfScaleImages;
    std::map<std::string, int32_t> m_filterIds;
    std::map<std::string, talvex::camerasystem::HALFSCALE_ROI_AVG_UYVY_CONTROL> m_filterControls;
    std::mutex m_filterControlMutex;
    std::vector<Camera_Info> m_cameras;
    std::string m_firstCamera;
    std::string m_secondCamera;
    std::string m_galvoSmallFieldCamera;
    std::string m_galvoLargeFieldCamera;
    std::string m_activeGalvoCamera;
    int32_t m_overheadCameraCount = 0;
    std::map<std::string, cv::Mat> m_cameraMatrices;
    std::map<std::string, cv::Mat> m_mapCameraMatrices;
    std::map<std::string, cv::Mat> m_undistortMapsX;
    std::map<std::string, cv::Mat> m_undistortMapsY;
    std::mutex m_undistortMapMutex;
    bool m_halfScaleMode = true;
    std::atomic<bool> m_partialCoverage{false};
    std::map<std::string, cv::Mat> m_distCoeffs;
    std::map<std::string, cv::Mat> m_rvecs;
    std::map<std::string, cv::Mat> m_tvecs;
    std::map<std::string, cv::Mat> m_latestRvecs;
    std::map<std::string, cv::Mat> m_latestTvecs;
    std::mutex m_calibrationMutex;
    std::thread m_processThread;
    std::atomic<bool> m_imagesPending{false};
    std::atomic<bool> m_uncalibratedCameras{false};
    std::map<int32_t, std::deque<ImageData_Wrapper>> m_imageQueues;
    std::map<std::string, int32_t> m_queuedCounts;
    std::condition_variable m_imagesCondition;
    std::atomic<int32_t> m_previewMode{0};
    std::mutex m_visibleAreaMutex;
    std::deque<cv::Rect_<float>> m_visibleAreaRequests;
    std::condition_variable m_visibleAreaCondition;
    std::thread m_visibleAreaThread;
    cv::Rect_<float> m_lastVisibleArea;
    std::map<std::string, int32_t> m_frameWidths;
    std::map<std::string, int32_t> m_frameHeights;
    std::atomic<bool> m_adaptiveAutoExposure{true};
};
