// The firmware-integrated preview provider: JPEG regions and tiles rendered
// by the test, decoded and placed where the camera system says.
#include "common/vision/camerarpc.h"
#include "common/vision/previewimageproviderfirmwareintegrated.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/eventually.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>

#include <mutex>

namespace {

class Recorder : public VisionSystemImageReceiver
{
public:
    Recorder()
        : VisionSystemImageReceiver(std::weak_ptr<VisionSystem>())
    {
    }
    bool enqueueImage(const cv::Mat &image) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        preview = image.clone();
        ++previews;
        return true;
    }
    bool enqueueHighResImage(const cv::Mat &image, const ROI &roi, const double &dpi) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        tile = image.clone();
        tileRoi = roi;
        tileDpi = dpi;
        ++tiles;
        return true;
    }
    int previewCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return previews;
    }
    int tileCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return tiles;
    }
    std::mutex mutex;
    cv::Mat preview;
    cv::Mat tile;
    ROI tileRoi;
    double tileDpi = 0;
    int previews = 0;
    int tiles = 0;
};

// A JPEG region of a fullW x fullH picture, filled with one RGB colour.
ImageData_Wrapper jpegRegion(int sourceId, cv::Rect rect, int fullW, int fullH, cv::Vec3b rgb)
{
    const cv::Mat bgr(rect.height, rect.width, CV_8UC3, cv::Scalar(rgb[2], rgb[1], rgb[0]));
    std::vector<uint8_t> bytes;
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, 100});
    auto *data = new uint8_t[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), data);
    auto region = std::make_shared<ImageData_ROI>();
    region->setData(data);
    region->setByteSize(int32_t(bytes.size()));
    region->setPixelFormat(fourCC("JPEG"));
    ROI roi;
    roi.x = rect.x;
    roi.y = rect.y;
    roi.width = rect.width;
    roi.height = rect.height;
    roi.fullW = fullW;
    roi.fullH = fullH;
    region->setRoi(roi, 0, 0);
    ImageMetadata meta;
    meta.sourceId = sourceId;
    return ImageData_Wrapper(region, meta);
}

bool near(const cv::Vec3b &a, const cv::Vec3b &b)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > 6)
            return false;
    return true;
}

struct Provider
{
    FakeCameraSystem fake;
    std::shared_ptr<CameraRPC> rpc;
    std::shared_ptr<ImageRelay> relay;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<PreviewImageProviderFirmwareIntegrated> provider =
        std::make_shared<PreviewImageProviderFirmwareIntegrated>(18, 24.f, 12.f);

    explicit Provider(const std::vector<std::string> &settings = {"carriage=0"})
        : fake(settings)
    {
        if (!fake.started())
            return;
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        relay = std::make_shared<ImageRelay>(nullptr, "127.0.0.1", fake.transportPort());
        provider->setVisionSystemReceiver(recorder);
    }
};

TEST(PreviewImageProviderFirmwareIntegrated, OverheadRegionsComposeThePreview)
{
    Provider p;
    ASSERT_TRUE(p.rpc);
    ASSERT_TRUE(p.provider->init(p.rpc, p.relay, p.rpc->enumerateCameras()));
    // Nothing is sent before streaming starts.
    EXPECT_TRUE(p.provider->enqueueImage(jpegRegion(31, {0, 0, 16, 16}, 96, 48, {0, 0, 255})));
    p.provider->startOverheadStreaming();
    ASSERT_TRUE(p.fake.waitFor("CALL startPreviewStream"));
    EXPECT_FALSE(p.provider->enqueueImage(jpegRegion(99, {0, 0, 16, 16}, 96, 48, {0, 0, 255})));
    ASSERT_TRUE(p.provider->enqueueImage(jpegRegion(30, {32, 16, 32, 16}, 96, 48, {255, 0, 0})));
    // Regions are composed in arrival order; wait for the picture holding the second.
    const auto redPlaced = [&] {
        std::lock_guard<std::mutex> lock(p.recorder->mutex);
        return !p.recorder->preview.empty() && near(p.recorder->preview.at<cv::Vec3b>(24, 48), {255, 0, 0});
    };
    ASSERT_EVENTUALLY(redPlaced(), 10000);
    std::lock_guard<std::mutex> lock(p.recorder->mutex);
    const cv::Mat &img = p.recorder->preview;
    ASSERT_EQ(img.cols, 96);
    ASSERT_EQ(img.rows, 48);
    EXPECT_TRUE(near(img.at<cv::Vec3b>(8, 8), {0, 0, 255}));      // the first region
    EXPECT_TRUE(near(img.at<cv::Vec3b>(40, 80), {255, 255, 255})); // untouched: white
}

TEST(PreviewImageProviderFirmwareIntegrated, HighResTilesCarryTheirRegionAndDpi)
{
    Provider p;
    ASSERT_TRUE(p.rpc);
    ASSERT_TRUE(p.provider->init(p.rpc, p.relay, {}));
    const auto job = p.provider->startHighResStreaming(cv::Rect_<float>(1, 2, 3, 4));
    ASSERT_TRUE(p.fake.waitFor("CALL startTilePreviewStream 1.0 2.0 3.0 4.0"));
    EXPECT_EQ(job.status, talvex::camerasystem::TilePreviewStatus::Running);
    EXPECT_EQ(p.provider->tilePreviewInfo().sourceId, 77);
    ASSERT_TRUE(p.provider->enqueueImage(jpegRegion(77, {64, 0, 32, 16}, 640, 480, {0, 255, 0})));
    ASSERT_EVENTUALLY(p.recorder->tileCount() == 1, 10000);
    {
        std::lock_guard<std::mutex> lock(p.recorder->mutex);
        EXPECT_EQ(p.recorder->tileRoi.x, 64);
        EXPECT_EQ(p.recorder->tileDpi, 100.0);
        EXPECT_TRUE(near(p.recorder->tile.at<cv::Vec3b>(8, 16), {0, 255, 0}));
    }
    // Leaving: the tile job is cancelled on the camera system.
    p.provider->stopStreaming();
    ASSERT_TRUE(p.fake.waitFor("CALL cancelTilePreview 5"));
    EXPECT_EQ(p.provider->tilePreviewInfo(), talvex::camerasystem::TilePreviewInfo());
}

TEST(PreviewImageProviderFirmwareIntegrated, ARefusedTileJobIsReportedWithItsStatus)
{
    Provider p({"carriage=0", "tileStatus=2"});
    ASSERT_TRUE(p.rpc);
    ASSERT_TRUE(p.provider->init(p.rpc, p.relay, {}));
    const auto job = p.provider->startHighResStreaming(cv::Rect_<float>(0, 0, 1, 1));
    EXPECT_EQ(job.status, talvex::camerasystem::TilePreviewStatus::InterlocksOpen);
    EXPECT_EQ(job.statusString, "busy");
    EXPECT_EQ(p.provider->tilePreviewInfo(), PreviewImageProviderFirmwareIntegrated::notStartedRecord());
}

TEST(PreviewImageProviderFirmwareIntegrated, OnlyTheNewestVisibleAreaIsSent)
{
    Provider p;
    ASSERT_TRUE(p.rpc);
    ASSERT_TRUE(p.provider->init(p.rpc, p.relay, {}));
    p.provider->updateVisibleRect(cv::Rect_<float>(1, 1, 5, 5));
    ASSERT_TRUE(p.fake.waitFor("CALL setPreviewROI 1.0 1.0 5.0 5.0"));
    p.provider->updateVisibleRect(cv::Rect_<float>(1, 1, 5, 5));
    p.provider->updateVisibleRect(cv::Rect_<float>(0, 0, 0, 0));
    p.provider->updateVisibleRect(cv::Rect_<float>(2, 2, 6, 6));
    ASSERT_TRUE(p.fake.waitFor("CALL setPreviewROI 2.0 2.0 6.0 6.0"));
    EXPECT_EQ(p.fake.count("CALL setPreviewROI"), 2);
}

} // namespace
