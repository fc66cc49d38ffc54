// The classic preview provider against the fake camera system: camera roles
// from the calibration, the regions asked of the cameras, and a preview
// composed from a rendered, distorted region image whose mark must land on
// the canvas where the table puts it.
#include "common/machine-control/machines/machine.h"
#include "common/utilities/vision/imageprocessing.h"
#include "common/vision/camerarpc.h"
#include "common/vision/previewimageproviderclassic.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include "tests/common/vision/carriageframe.h"
#include "tests/common/vision/classicpreviewsupport.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/eventually.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <opencv2/calib3d.hpp>

#include <cstring>
#include <mutex>
#include <sstream>

namespace {

class RecordingImageReceiver : public VisionSystemImageReceiver
{
public:
    RecordingImageReceiver()
        : VisionSystemImageReceiver(std::weak_ptr<VisionSystem>())
    {
    }
    bool enqueueImage(const cv::Mat &image) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        last = image.clone();
        ++count;
        return true;
    }
    cv::Mat latest()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return last;
    }
    std::mutex mutex;
    cv::Mat last;
    int count = 0;
};

using ClassicPreviewSupport::above;
using ClassicPreviewSupport::kCamera;
using ClassicPreviewSupport::kDistortion;
using ClassicPreviewSupport::Pose;
using ClassicPreviewSupport::writeCalibration;

struct Preview
{
    QTemporaryDir dir;
    FakeCameraSystem fake;
    std::shared_ptr<CameraRPC> rpc;
    std::shared_ptr<ImageRelay> relay;
    std::shared_ptr<RecordingImageReceiver> images = std::make_shared<RecordingImageReceiver>();
    std::shared_ptr<PreviewImageProviderClassic> provider;
    bool initialised = false;

    Preview(Machine::MachineType type, float w, float h, const std::vector<Pose> &poses,
            std::vector<std::string> settings)
        : fake([&] {
            settings.push_back("calibFile=" + writeCalibration(dir, poses, false));
            settings.push_back("cameraFile=" + writeCalibration(dir, poses, true));
            return settings;
        }())
    {
        if (!fake.started())
            return;
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        relay = std::make_shared<ImageRelay>(nullptr, "127.0.0.1", fake.transportPort());
        provider = std::make_shared<PreviewImageProviderClassic>(int32_t(type), w, h);
        provider->setVisionSystemReceiver(images);
        initialised = provider->init(rpc, relay, rpc->enumerateCameras());
    }
};

TEST(PreviewImageProviderClassic, RolesFollowTheCamerasPositionsAndTheCanvasTheTable)
{
    // The right-hand camera is reported first: the roles are swapped.
    Preview p(Machine::SORVEK_32_R7, 32, 20, {above("overhead-0", 24, 10), above("overhead-1", 8, 10)},
              {"overhead=2", "carriage=0"});
    ASSERT_TRUE(p.initialised);
    EXPECT_EQ(p.provider->firstCamera(), "overhead-1");
    EXPECT_EQ(p.provider->secondCamera(), "overhead-0");
    EXPECT_EQ(p.provider->pixelsPerInch(), 65);
    EXPECT_EQ(p.provider->canvasSize(), cv::Size(2080, 1300));
    EXPECT_EQ(p.provider->overlapRect(), cv::Rect(1007, 0, 65, 1300));
    EXPECT_FALSE(p.provider->hasUncalibratedCameras());
    EXPECT_EQ(p.provider->startHighResStreaming({0, 0, 1, 1}).status, 1);

    // A visible area within the left camera's part: the right camera gets
    // nothing and the left one is composed without waiting for it.
    p.provider->updateVisibleRect({2, 2, 8, 6});
    ASSERT_TRUE(p.fake.waitFor("CALL setVisibleAreaControls 21 overhead-1"));
    ASSERT_EVENTUALLY(p.provider->partialCoverage(), 5000);
    EXPECT_EQ(p.fake.count("CALL setVisibleAreaControls 21 overhead-0"), 0);

    p.provider->startOverheadStreaming();
    p.provider->stopStreaming();
    ASSERT_TRUE(p.fake.waitFor("CALL stopStreaming 21"));
    EXPECT_EQ(p.fake.last("CALL setStreamingMode"), "CALL setStreamingMode 1");
}

TEST(PreviewImageProviderClassic, FactoryPoseCountsAsUncalibrated)
{
    Preview p(Machine::SORVEK_VANTA_32, 20, 12, {{"overhead-0", {0, 0, -1.5705}, {-12, 11, 12.5}}},
              {"overhead=1", "carriage=0"});
    ASSERT_TRUE(p.initialised);
    EXPECT_TRUE(p.provider->hasUncalibratedCameras());
}

TEST(PreviewImageProviderClassic, MissingCalibrationFailsInit)
{
    Preview p(Machine::SORVEK_VANTA_32, 20, 12, {}, {"overhead=1", "carriage=0"});
    ASSERT_TRUE(p.fake.started());
    EXPECT_FALSE(p.initialised);
}

// A pose no projection of the table can use is a damaged calibration,
// refused like a missing one: no preview is composed from it.
TEST(PreviewImageProviderClassic, DamagedCalibrationFailsInit)
{
    // Not a number, infinite, a camera lying in the table's plane, one
    // looking away from the table.
    for (const Pose &pose : {Pose{"overhead-0", {NAN, 0, 0}, {-10, 6, 12}}, Pose{"overhead-0", {0, 0, 0}, {-10, INFINITY, 12}},
                             Pose{"overhead-0", {0, 0, 0}, {0, 0, 0}}, Pose{"overhead-0", {0, 0, 0}, {-10, -6, -25}}}) {
        Preview p(Machine::SORVEK_VANTA_32, 20, 12, {pose}, {"overhead=1", "carriage=0"});
        ASSERT_TRUE(p.fake.started());
        EXPECT_FALSE(p.initialised) << pose.rvec << pose.tvec;
    }
}

TEST(PreviewImageProviderClassic, RegionArithmetic)
{
    int32_t w = 2592, h = 1944;
    EXPECT_EQ(PreviewImageProviderClassic::inputRegion({3, 40, 100, 50}, w, h, true), cv::Rect(0, 12, 60, 40));
    EXPECT_EQ(w, 1296);
    w = 2592;
    h = 1944;
    EXPECT_EQ(PreviewImageProviderClassic::inputRegion({1001, 40, 50, 50}, w, h, false), cv::Rect(986, 25, 80, 80));
    EXPECT_EQ(PreviewImageProviderClassic::inputRegion({1002, 40, 50, 50}, w, h, false), cv::Rect(986, 25, 82, 80));
    const cv::Mat K = (cv::Mat_<double>(3, 3) << 2000, 0, 1000, 0, 2000, 700, 0, 0, 1);
    const cv::Mat half = PreviewImageProviderClassic::regionCameraMatrix(K, {100, 50, 640, 480}, true);
    EXPECT_DOUBLE_EQ(half.at<double>(0, 0), 1000);
    EXPECT_DOUBLE_EQ(half.at<double>(0, 2), 399.75);
    EXPECT_DOUBLE_EQ(half.at<double>(1, 2), 299.75);
}

// Renders the region image a camera at pose sends: every pixel's ray (lens
// distortion removed exactly) meets the table, and a dark disc of the given
// radius has anti-aliased edges there.
cv::Mat renderRegion(const Pose &pose, const cv::Rect &region, bool halfScale, const cv::Point2d &mark,
                     double radius)
{
    std::vector<cv::Point2f> pixels;
    pixels.reserve(size_t(region.area()));
    for (int v = 0; v < region.height; ++v)
        for (int u = 0; u < region.width; ++u) {
            const double s = halfScale ? 2.0 : 1.0;
            pixels.emplace_back(float((u + region.x) * s + (s - 1) / 2), float((v + region.y) * s + (s - 1) / 2));
        }
    std::vector<cv::Point2f> normalised;
    cv::undistortPoints(pixels, normalised, kCamera, kDistortion, cv::noArray(), cv::noArray(),
                        cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 100, 1e-12));
    const double pixelsPerInch = 2500.0 / 25 / (halfScale ? 2 : 1);
    cv::Mat image(region.height, region.width, CV_8UC3);
    for (int i = 0; i < region.area(); ++i) {
        const double x = normalised[size_t(i)].x * 25 - pose.tvec[0];
        const double y = normalised[size_t(i)].y * 25 - pose.tvec[1];
        const double d = std::hypot(x - mark.x, y - mark.y);
        const double cover = std::clamp((radius - d) * pixelsPerInch + 0.5, 0.0, 1.0);
        const auto value = uchar(std::lround(220 - 190 * cover));
        image.at<cv::Vec3b>(i / region.width, i % region.width) = cv::Vec3b(value, value, value);
    }
    return image;
}

ImageData_Wrapper regionImage(const cv::Mat &pixels, const ::ROI &roi, const Pose &pose, int32_t sourceId)
{
    const size_t size = pixels.total() * 3;
    auto *bytes = new uint8_t[size];
    std::memcpy(bytes, pixels.data, size);
    auto data = std::make_shared<ImageData_ROI>(bytes, int32_t(size), fourCC("RGB3"), pixels.cols, pixels.rows,
                                                pixels.cols * 3, 0, 0);
    data->setRoi(roi, 0, 0);
    ImageMetadata metadata;
    metadata.sourceId = sourceId;
    metadata.cameraID = pose.id;
    metadata.rx = pose.rvec[0];
    metadata.ry = pose.rvec[1];
    metadata.rz = pose.rvec[2];
    metadata.tx = pose.tvec[0];
    metadata.ty = pose.tvec[1];
    metadata.tz = pose.tvec[2];
    return ImageData_Wrapper(data, metadata);
}

TEST(PreviewImageProviderClassic, ComposesAnUndistortedPreviewWithTheMarkInPlace)
{
    const Pose pose = above("overhead-0", 10, 6);
    Preview p(Machine::SORVEK_VANTA_32, 20, 12, {pose}, {"overhead=1", "carriage=0"});
    ASSERT_TRUE(p.initialised);
    p.provider->startOverheadStreaming();
    p.provider->updateVisibleRect({0, 0, 20, 12});
    ASSERT_TRUE(p.fake.waitFor("CALL setVisibleAreaControls 21 overhead-0"));
    int mode = 0, downscale = 0;
    ::ROI roi;
    ASSERT_TRUE(ClassicPreviewSupport::lastRegion(p.fake, "overhead-0", roi, mode, downscale));
    ASSERT_EQ(downscale, 1); // the whole table is in view: half scale
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(roi.fullW, 1296);

    const cv::Point2d mark(7.3, 4.6);
    const cv::Mat pixels = renderRegion(pose, {roi.x, roi.y, roi.width, roi.height}, true, mark, 0.5);
    ASSERT_TRUE(p.provider->enqueueImage(regionImage(pixels, roi, pose, 21)));
    ASSERT_EVENTUALLY(!p.images->latest().empty(), 10000);
    const cv::Mat preview = p.images->latest();
    ASSERT_EQ(preview.size(), cv::Size(1300, 780));
    // Canvas pixel i shows the table at (i + 0.5) / 65 inches.
    const cv::Point2f expected(float(65 * mark.x - 0.5), float(65 * mark.y - 0.5));
    bool found = false;
    const cv::Point2f centre =
        findCircleClosestToPoint(preview.clone(), expected, 25, 40, 25, 200, 10, nullptr, nullptr, &found);
    ASSERT_TRUE(found);
    EXPECT_NEAR(centre.x, expected.x, 0.2);
    EXPECT_NEAR(centre.y, expected.y, 0.2);
}

// The camera system goes away while the camera display shows the carriage
// camera's picture: stopping the stream fails on the dead link, and still no
// picture reaches the display after that.
TEST(PreviewImageProviderClassic, StoppingOnADeadLinkStillEndsThePictures)
{
    Preview p(Machine::SORVEK_VANTA_32, 20, 12, {above("overhead-0", 10, 6)}, {"overhead=0", "carriage=1"});
    ASSERT_TRUE(p.initialised);
    p.provider->startCarriageStreaming();
    ASSERT_TRUE(p.fake.waitFor("CALL startStreaming 21"));
    ASSERT_TRUE(p.provider->enqueueImage(carriageFrame(21, {8, 6}, {0, 0, 255})));
    const auto count = [&] {
        std::lock_guard<std::mutex> lock(p.images->mutex);
        return p.images->count;
    };
    ASSERT_EVENTUALLY(count() == 1, 10000);
    p.rpc->interrupt(); // the camera system is gone
    EXPECT_ANY_THROW(p.provider->stopStreaming());
    p.provider->enqueueImage(carriageFrame(21, {8, 6}, {255, 0, 0}));
    EXPECT_FALSE(QTest::qWaitFor([&] { return count() > 1; }, 1000))
        << "a picture reached the display after its stream was stopped";
}

} // namespace
