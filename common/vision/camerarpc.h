#pragma once

#include "common/vision/parameters_i.h"
#include "embedded-repo/camera_system/camera_info.h"

#include "CameraManagerService.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TSocketNoLookupIfHostIsIP;

// The identity transform returned for a vision-job transform that could not be read.
extern const talvex::camerasystem::VisionJobTransform defaultVisionJobTransform;

// The one connection of the vision system to a camera system's camera
// manager. Every call holds one mutex for its whole round trip, so any thread
// may use a shared instance. Construction connects and throws on failure.
class CameraRPC final : public Parameters_I
{
public:
    static constexpr int ConnectTimeoutMs = 500;
    static constexpr int SendTimeoutMs = 10000;
    static constexpr int ReceiveTimeoutMs = 10000;
    // The longest string or binary and the most list elements a reply may
    // carry; a longer announcement fails the call before it is allocated.
    static constexpr int32_t MaximumFieldBytes = 100 * 1024 * 1024;
    // The most room the lists of one answer may claim together, counted
    // before their entries are read: an entry that is a record takes tens
    // of bytes in memory and one on the wire.
    static constexpr int64_t MaximumContainerRoomBytes = 16 * 1024 * 1024;
    // Least pace of an answer once its first wait is over: a camera system
    // that trickles its answer fails the call instead of holding it.
    static constexpr int64_t LeastBytesPerSecond = 4096;

    CameraRPC(const std::string &host, int32_t port);
    ~CameraRPC();
    CameraRPC(const CameraRPC &) = delete;
    CameraRPC &operator=(const CameraRPC &) = delete;

    // From any thread: ends the call under way at once (failed) and fails
    // every later one; the vision system connects anew with a new instance.
    void interrupt();

    // Failures logged as warnings; defaults returned.
    talvex::camerasystem::VisionJobInfo startPreviewStream();
    talvex::camerasystem::TilePreviewInfo startTilePreviewStream(const talvex::camerasystem::MACHINE_ROI &roi);
    void cancelTilePreviewStream(int32_t jobId);
    bool stopPreviewStream();
    int32_t getOverheadSingleImageSourceId();
    void setPreviewROI(const talvex::camerasystem::MACHINE_ROI &roi);

    // Failures logged at debug level; defaults returned.
    bool visionJobSupported();
    // `started` (when given) tells whether the camera system answered the
    // start: after a failure the default (job 0) names no job of this call.
    talvex::camerasystem::VisionJobInfo startVisionJob(const std::vector<talvex::camerasystem::POINT_2D> &artwork,
                                                      const std::vector<talvex::camerasystem::POINT_2D> &machine,
                                                      double targetRadius, bool *started = nullptr);
    talvex::camerasystem::VisionJobStatus::type getVisionJobStatus(int32_t jobId);
    talvex::camerasystem::VisionJobError::type getVisionJobError(int32_t jobId);
    std::string getVisionJobErrorString(int32_t jobId);
    void cancelVisionJob(int32_t jobId);
    std::vector<talvex::camerasystem::POINT_2D> getVisionJobPointLocations(int32_t jobId);
    // The identity after a failure; `read` (when given) tells whether the
    // camera system answered.
    talvex::camerasystem::VisionJobTransform getVisionJobEuclideanTransform(int32_t jobId, bool *read = nullptr);
    talvex::camerasystem::VisionJobTransform getVisionJobSimilarityTransform(int32_t jobId, bool *read = nullptr);
    talvex::camerasystem::VisionJobTransform getVisionJobAffineTransform(int32_t jobId, bool *read = nullptr);
    talvex::camerasystem::VisionJobTransform getVisionJobProjectiveTransform(int32_t jobId, bool *read = nullptr);
    bool setVisibleAreaControls(int32_t filterId, const talvex::camerasystem::HALFSCALE_ROI_AVG_UYVY_CONTROL &control,
                                const std::string &cameraId, const talvex::camerasystem::ROI &roi);

    bool tilePreviewSupported();

    // True with the count set; false with the count set to -1 after a failure.
    bool getExpectedOverheadCameras(int32_t &count);
    bool getExpectedCarriageCameras(int32_t &count);

    // Empty after any failure.
    std::vector<Camera_Info> enumerateCameras();

    // Failures reach the caller.
    talvex::camerasystem::ConnectionInfo checkConnection();
    std::string connect(const std::string &id, bool force);
    int32_t connectCameraToFilter(const std::string &cameraId, int32_t filterType);
    bool destroyFilter(int32_t filterId);
    double getCameraGamma(const std::string &cameraId);
    int32_t getExposure(const std::string &cameraId);
    bool getExposureRange(const std::string &cameraId, int32_t &a, int32_t &b, int32_t &c, int32_t &d);
    int32_t getFrameWidth(const std::string &cameraId);
    int32_t getFrameHeight(const std::string &cameraId);
    int32_t getFrameRate(const std::string &cameraId);
    bool getImages(int32_t filterId, int32_t frames);
    void gotoPoint(double x, double y);
    bool setAutoExposure(const std::string &cameraId, bool enabled);
    bool setAutoExposureROI(const std::string &cameraId, const talvex::camerasystem::ROI &roi);
    bool setCameraGamma(const std::string &cameraId, double gamma);
    bool setExposure(const std::string &cameraId, int32_t exposure);
    bool setFilterControl(int32_t filterId, const std::string &control);
    void setFrameRate(const std::string &cameraId, int32_t rate);
    void setResolutionMode(const std::string &cameraId, int32_t mode);
    void setStreamingMode(int32_t mode);
    void setTableHeight(double height, bool blocking);
    bool set_HALFSCALE_ROI_AVG_UYVY_CONTROL(int32_t filterId,
                                            const talvex::camerasystem::HALFSCALE_ROI_AVG_UYVY_CONTROL &control);
    // Connects the camera to a new filter of the given type and asks it for
    // whole full-scale frames without averaging; returns the filter id.
    int32_t connectWholeFrameFilter(const std::string &cameraId, int32_t filterType);
    bool startStreaming(int32_t filterId);
    bool stopStreaming(int32_t filterId);

    void writeDataToFile(int32_t fileNumber, std::string data) override;
    std::string readFile(int32_t fileNumber) override;
    std::string readCameraSpecificFile(int32_t fileNumber, std::string cameraId) override;

private:
    template<typename F>
    auto call(F &&f);

    std::shared_ptr<talvex::camerasystem::CameraManagerServiceClient> m_client;
    std::shared_ptr<TSocketNoLookupIfHostIsIP> m_socket;
    std::mutex m_mutex;
};
