// The firmware-integrated preview provider: JPEG regions and tiles rendered
// by the test, decoded and placed where the camera system says.
#include "common/vision/camerarpc.h"
#include "common/vision/previewimageproviderfirmwareintegrated.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include "tests/common/vision/jpegregion.h"
#include "tests/common/vision/carriageframe.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/eventually.h"
#include "tests/support/peakmemory.h"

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

// A JPEG of one RGB colour.
std::vector<uint8_t> jpegOf(cv::Size size, cv::Vec3b rgb)
{
    const cv::Mat bgr(size, CV_8UC3, cv::Scalar(rgb[2], rgb[1], rgb[0]));
    std::vector<uint8_t> bytes;
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, 100});
    return bytes;
}

ImageData_Wrapper regionOf(int sourceId, cv::Rect rect, int fullW, int fullH, const std::vector<uint8_t> &bytes);

// A JPEG region of a fullW x fullH picture, filled with one RGB colour.
ImageData_Wrapper jpegRegion(int sourceId, cv::Rect rect, int fullW, int fullH, cv::Vec3b rgb)
{
    return regionOf(sourceId, rect, fullW, fullH, jpegOf(rect.size(), rgb));
}

// A region of a fullW x fullH picture carrying the given encoded bytes.
ImageData_Wrapper regionOf(int sourceId, cv::Rect rect, int fullW, int fullH, const std::vector<uint8_t> &bytes)
{
    ImageMetadata meta;
    meta.sourceId = sourceId;
    return ImageData_Wrapper(encodedRegion(bytes, rect, fullW, fullH), meta);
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

// The camera system sends regions whose bytes are not the picture they
// claim: a JPEG whose header announces 20000 x 20000 pixels in 600 bytes (the
// decoder would allocate and fill 1.2 GB), a header larger than its region,
// a truncated or corrupt picture, no bytes at all. None is allocated whole
// or breaks the preview: the next good region is composed as ever.
TEST(PreviewImageProviderFirmwareIntegrated, RegionsThatAreNotTheirPictureAreDroppedUnallocated)
{
    const auto withSize = [](std::vector<uint8_t> bytes, int width, int height) {
        for (size_t i = 0; i + 8 < bytes.size(); ++i) {
            if (bytes[i] == 0xff && (bytes[i + 1] == 0xc0 || bytes[i + 1] == 0xc2)) {
                bytes[i + 5] = uint8_t(height >> 8);
                bytes[i + 6] = uint8_t(height);
                bytes[i + 7] = uint8_t(width >> 8);
                bytes[i + 8] = uint8_t(width);
                break;
            }
        }
        return bytes;
    };
    const std::vector<uint8_t> good = jpegOf({16, 16}, {0, 0, 255});
    std::vector<uint8_t> corrupt = good;
    for (size_t i = 20; i < corrupt.size(); i += 3)
        corrupt[i] = uint8_t(corrupt[i] * 7 + 13);
    const struct
    {
        const char *name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"header of 20000 x 20000", withSize(good, 20000, 20000)},
        {"header larger than the region", jpegOf({64, 64}, {0, 255, 0})},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2))},
        {"corrupt", corrupt},
        {"not a picture", std::vector<uint8_t>(600, 0x5a)},
        {"no bytes", {}},
    };
    Provider p;
    ASSERT_TRUE(p.rpc);
    ASSERT_TRUE(p.provider->init(p.rpc, p.relay, {}));
    p.provider->startOverheadStreaming();
    ASSERT_TRUE(p.fake.waitFor("CALL startPreviewStream"));
    const cv::Rect place(0, 0, 16, 16);
    int row = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(resetPeakMemory());
        const long before = peakMemoryKb();
        ASSERT_TRUE(p.provider->enqueueImage(regionOf(30, place, 96, 48, c.bytes)));
        // Regions are composed in arrival order: the good one after it shows
        // that the bad one was handled.
        const cv::Vec3b colour(uint8_t(40 * (row % 6)), 200, uint8_t(255 - 40 * (row % 6)));
        ++row;
        ASSERT_TRUE(p.provider->enqueueImage(jpegRegion(30, place, 96, 48, colour)));
        const auto placed = [&] {
            std::lock_guard<std::mutex> lock(p.recorder->mutex);
            return !p.recorder->preview.empty() && near(p.recorder->preview.at<cv::Vec3b>(8, 8), colour);
        };
        ASSERT_EVENTUALLY(placed(), 20000);
        if (!builtWithAddressSanitizer()) {
            EXPECT_LT(peakMemoryKb() - before, 256L << 10) << "the announced picture was allocated";
        }
        std::lock_guard<std::mutex> lock(p.recorder->mutex);
        EXPECT_EQ(p.recorder->preview.cols, 96);
        EXPECT_EQ(p.recorder->preview.rows, 48);
    }
}

// The camera system goes away while the camera display shows its picture:
// stopping the stream fails on the dead link, and still no picture reaches
// the display after that (the vision system clears it right after).
TEST(PreviewImageProviderFirmwareIntegrated, StoppingOnADeadLinkStillEndsThePictures)
{
    Provider p({"carriage=1"});
    ASSERT_TRUE(p.rpc);
    ASSERT_TRUE(p.provider->init(p.rpc, p.relay, p.rpc->enumerateCameras()));
    p.provider->startCarriageStreaming();
    ASSERT_TRUE(p.fake.waitFor("CALL startStreaming 21"));
    ASSERT_TRUE(p.provider->enqueueImage(carriageFrame(21, {8, 6}, {0, 0, 255})));
    ASSERT_EVENTUALLY(p.recorder->previewCount() == 1, 10000);
    p.rpc->interrupt(); // the camera system is gone
    EXPECT_ANY_THROW(p.provider->stopStreaming());
    p.provider->enqueueImage(carriageFrame(21, {8, 6}, {255, 0, 0}));
    EXPECT_FALSE(QTest::qWaitFor([&] { return p.recorder->previewCount() > 1; }, 1000))
        << "a picture reached the display after its stream was stopped";
}

} // namespace
