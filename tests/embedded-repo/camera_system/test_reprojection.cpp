// Camera reprojection: a camera 100 units above the table looking straight
// down, with values worked out by hand.
#include "embedded-repo/camera_system/reprojection.h"

#include "common/utilities/vision/circle.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

struct Camera
{
    cv::Mat K = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    cv::Mat rvec = cv::Mat::zeros(3, 1, CV_64F);
    cv::Mat tvec = (cv::Mat_<double>(3, 1) << 0, 0, 100);
    cv::Mat noDistortion;
};

} // namespace

TEST(CameraReprojection, CameraLookingStraightDown)
{
    const Camera c;
    const cv::Point2f nadir = nadirImagePoint(c.K, c.rvec, c.tvec, c.noDistortion);
    EXPECT_NEAR(nadir.x, 640.f, 1e-4);
    EXPECT_NEAR(nadir.y, 480.f, 1e-4);

    const cv::Point3f seen = backProjectToPlane({740, 480}, c.K, c.rvec, c.tvec, 0, 0, 1, 0);
    EXPECT_NEAR(seen.x, 10.f, 1e-4);
    EXPECT_NEAR(seen.y, 0.f, 1e-4);
    EXPECT_NEAR(seen.z, 0.f, 1e-4);

    EXPECT_NEAR(pixelsPerUnit(c.K, c.rvec, c.tvec, {640, 480}), 10.0, 1e-4);

    const cv::Point2f carriage = carriagePositionForTarget({50, 20}, {640, 480}, c.K, c.noDistortion, c.rvec,
                                                           c.tvec, 150);
    EXPECT_NEAR(carriage.x, 50.f, 1e-4);
    EXPECT_NEAR(carriage.y, 20.f, 1e-4);
}

TEST(CameraReprojection, PlaneOffsetIsNotNormalised)
{
    const Camera c;
    // (0, 0, 2, 4) is the plane z = 4: the camera centre is at z = -100.
    const cv::Point3f seen = backProjectToPlane({740, 580}, c.K, c.rvec, c.tvec, 0, 0, 2, 4);
    EXPECT_NEAR(seen.z, 4.f, 1e-4);
    EXPECT_NEAR(seen.x, 10.4f, 1e-4);
    EXPECT_NEAR(seen.y, 10.4f, 1e-4);
}

TEST(CameraReprojection, TiltedCameraRoundTrip)
{
    // A point projected into a tilted, distorted camera comes back to the
    // carriage offset that shows it there.
    Camera c;
    c.rvec = (cv::Mat_<double>(3, 1) << 0.05, -0.03, 0.2);
    const cv::Mat distortion = (cv::Mat_<double>(1, 5) << -0.1, 0.02, 0.001, -0.001, 0);
    const cv::Point3f table(12.5f, -7.25f, 0.f);
    std::vector<cv::Point2f> pixel;
    cv::projectPoints(std::vector<cv::Point3f>{table}, c.rvec, c.tvec, c.K, distortion, pixel);
    const cv::Point2f carriage = carriagePositionForTarget({100, 50}, pixel[0], c.K, distortion, c.rvec, c.tvec, 150);
    EXPECT_NEAR(carriage.x, 100 - table.x, 1e-3);
    EXPECT_NEAR(carriage.y, 50 - table.y, 1e-3);
}

TEST(CameraPoseChecks, OutliersMatchesAndReport)
{
    const Camera c;
    const std::vector<cv::Point3f> object{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}, {5, 5, 0}};
    std::vector<cv::Point2f> image;
    cv::projectPoints(object, c.rvec, c.tvec, c.K, c.noDistortion, image);
    image[4] += cv::Point2f(30, 0); // one point far off

    std::vector<cv::Point3f> keptObject;
    std::vector<cv::Point2f> keptImage;
    filterPoseOutliers(object, image, c.K, c.noDistortion, c.rvec, c.tvec, keptObject, keptImage, 1.0, 0.5);
    EXPECT_EQ(keptObject.size(), 4u);
    EXPECT_EQ(keptImage.size(), 4u);
    // A limit above every error keeps every pair.
    keptObject.clear();
    keptImage.clear();
    filterPoseOutliers(object, image, c.K, c.noDistortion, c.rvec, c.tvec, keptObject, keptImage, 1.0, 100);
    EXPECT_EQ(keptObject.size(), 5u);

    // Circles near the projections (one 50 px away, unmatched).
    std::vector<Circle> circles{{image[0].x + 2, image[0].y, 5, 0}, {image[1].x + 50, image[1].y, 5, 0},
                                {image[2].x, image[2].y - 3, 5, 0}};
    cv::Mat canvas(960, 1280, CV_8UC3, cv::Scalar(0, 0, 0));
    std::vector<cv::Point2f> matchedImage;
    std::vector<cv::Point3f> matchedObject;
    matchProjectedToCircles(canvas, circles, object, c.K, c.noDistortion, c.rvec, c.tvec, matchedImage, matchedObject);
    ASSERT_EQ(matchedObject.size(), 2u);
    EXPECT_EQ(matchedObject[0], object[0]);
    EXPECT_EQ(matchedObject[1], object[2]);
    EXPECT_NEAR(matchedImage[0].x, image[0].x + 2, 1e-4);
    EXPECT_GT(cv::countNonZero(canvas.reshape(1)), 0);

    // The report writes its picture under the prefix: a folder of the test's
    // own, removed with what is in it.
    std::string folder = ::testing::TempDir() + "/reprojection-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const double rms = reportExtrinsicReprojectionError(c.K, c.noDistortion, object, c.rvec, c.tvec, image, canvas,
                                                        folder + "/", "left");
    EXPECT_NEAR(rms, std::sqrt(900.0 / 5), 1e-3);
    std::error_code error;
    EXPECT_GT(std::filesystem::remove_all(folder, error), 1u) << "no picture written in " << folder;
}
