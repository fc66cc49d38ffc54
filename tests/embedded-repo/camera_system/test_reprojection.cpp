// Camera reprojection: a camera 100 units above the table looking straight
// down, with values worked out by hand.
#include "embedded-repo/camera_system/reprojection.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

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
