/*
 * Checks the chessboard calibration routines against a synthetic scene whose camera is known. The
 * first test is a chain: corners found in two rendered images become intensity pairs and markers,
 * these become correspondences, and the correspondences give first the distortion and then the
 * pose, so an early error shows up in later bounds. The other tests call single routines with
 * small hand-made input whose result can be worked out on paper. Each test builds its own
 * parameters, so they share no state and can run in any order.
 */
#include "chessboardtarget.h"

#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

cv::Mat grayOf(const cv::Mat &bgr)
{
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    return gray;
}

} // namespace

// The whole chain of one door camera at one table height, against the known
// camera: squares, markers, correspondences, distortion and pose.
TEST(ChessboardCalibration, RecoversTheKnownDoorCamera)
{
    const ChessboardScene scene;
    QTemporaryDir debug;
    SorvekCalibrationParams params;
    // The prefix points into the temporary directory, so anything written under it disappears when
    // debug goes out of scope.
    params.mp_imageNamePrefix = (debug.path() + "/overhead").toStdString();

    std::vector<IntensitySquare> sightings;
    std::vector<cv::Mat> images;
    // The second render argument becomes 10 and then 8, so the two images differ in more than
    // brightness. Sightings of both are pooled in one list, which therefore holds the same square
    // more than once.
    for (double brightness : {1.0, 0.8}) {
        const cv::Mat image = scene.render(brightness, unsigned(brightness * 10));
        images.push_back(image);
        const cv::Mat gray = grayOf(image);
        const std::vector<Square> squares = findChessboardCorners(gray, params);
        EXPECT_GT(squares.size(), 200u);
        EXPECT_LT(squares.size(), size_t(params.ExpectedCornersMax));
        const std::vector<IntensitySquare> pairs = sampleContourIntensities(gray, squares, params);
        sightings.insert(sightings.end(), pairs.begin(), pairs.end());
    }
    const SquareList markers = detectArUcoMarkers(images, params, 0.0f);
    EXPECT_GE(markers.size(), 10u);

    const CorrespondenceList found = computeCorrespondences(images[0], sightings, markers, 0.0, params);
    // An assertion rather than an expectation, because the fits below mean nothing without enough
    // points.
    ASSERT_GT(found.size(), 300u);
    // Every corner sits on its grid point's true projection.
    double worst = 0;
    for (const Correspondence &c : found) {
        EXPECT_EQ(c.first.x, std::round(c.first.x));
        // The largest distance counts, not the mean: a single corner assigned to the wrong grid
        // point would vanish in an average over more than 300.
        worst = std::max(worst, double(cv::norm(c.second - scene.project(c.first))));
    }
    EXPECT_LT(worst, 0.5);

    // One-view calibration of the distortion from the found corners.
    SquareList groups; // the fit takes lists of four
    // Up to three trailing points are left out: 302 points give 75 groups and drop 2. Adding 4 to
    // i, instead of subtracting it from the unsigned size, cannot wrap around for short lists.
    for (size_t i = 0; i + 4 <= found.size(); i += 4)
        groups.emplace_back(found.begin() + long(i), found.begin() + long(i + 4));
    cv::Mat K, D = cv::Mat::zeros(5, 1, CV_64F);
    const double rms = calibrateIntrinsics(groups, images[0], params, K, D);
    // A failed fit returns -1, which would satisfy the upper bound alone, so the sign is tested
    // first.
    ASSERT_GT(rms, 0);
    EXPECT_LT(rms, 0.3);
    // OpenCV orders the coefficients k1, k2, p1, p2, k3; these are the two leading radial terms.
    EXPECT_NEAR(D.at<double>(0), -0.10, 0.005);
    EXPECT_NEAR(D.at<double>(1), 0.04, 0.002);

    // The pose of the target in the camera.
    std::vector<cv::Point3f> objects;
    std::vector<cv::Point2f> imagePoints;
    // Both lists grow together, since the pose fit pairs them by index.
    for (const Correspondence &c : found)
        objects.push_back(c.first), imagePoints.push_back(c.second);
    CameraDevice camera(QSize(2592, 1944));
    camera.m_cameraMatrix = K;
    camera.m_distCoeffs = D;
    const double poseRms = camera.generateCameraPose(objects, imagePoints, 0);
    EXPECT_GT(poseRms, 0);
    EXPECT_LT(poseRms, 0.3);
    // The rectangle selects column 3, rows 0 to 2, which is the translation part of the pose. It
    // is compared with the camera centre in target coordinates.
    EXPECT_LT(cv::norm(camera.m_pose(cv::Rect(3, 0, 1, 3)), scene.centre), 0.02);
    EXPECT_LT(rotationAngleDegrees(camera.m_rvec, scene.rvec), 0.1);
}

TEST(ChessboardRoutines, LineFitAndAreaWindow)
{
    double slope = 1, intercept = 1, residual = 1;
    // Both points have x = 2, so the line is vertical and has no slope. The outputs start at 1 to
    // show that the slope is really reset to 0.
    EXPECT_EQ(fitLeastSquaresLine({{2, 1}, {2, 5}}, slope, intercept, residual), -1);
    EXPECT_EQ(slope, 0);
    EXPECT_EQ(fitLeastSquaresLine({{0, 1}, {1, 3}, {2, 5}}, slope, intercept, residual), 0);
    EXPECT_DOUBLE_EQ(slope, 2);
    EXPECT_DOUBLE_EQ(intercept, 1);
    EXPECT_NEAR(residual, 0, 1e-12);

    // Between 1 and W areas: the smallest area widened both ways.
    SorvekCalibrationParams params;
    std::vector<std::pair<double, std::vector<cv::Point>>> areas{{100, {}}, {120, {}}, {5000, {}}};
    double lo = 0, hi = 0;
    // The smallest area, 100, is widened by 30 each way, so 120 falls inside the window and 5000
    // outside.
    computeAreaFilterWindow(areas, params, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 70);
    EXPECT_DOUBLE_EQ(hi, 130);

    params.NumErosionsMax = -1;
    EXPECT_TRUE(findChessboardCorners(cv::Mat(100, 100, CV_8UC1, cv::Scalar(128)), params).empty());
}

TEST(ChessboardRoutines, DuplicateSquaresKeepTheDarkestSighting)
{
    auto square = [](float x, float y, float side) {
        return Square{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    };
    // The number before each square is its intensity. The first two squares lie about 2 pixels
    // apart and count as one, of which the darker, 5, survives. The last two are far apart and
    // show the limit: 128 is still accepted, 129 is not.
    const std::vector<Square> kept =
        filterDuplicateContours({{10, square(100, 100, 50)}, {5, square(102, 101, 50)}, {129, square(400, 100, 50)},
                                 {128, square(700, 100, 50)}});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0][0], cv::Point2f(102, 101));
    EXPECT_EQ(kept[1][0], cv::Point2f(700, 100));
    EXPECT_TRUE(filterDuplicateContours({}).empty());
}

TEST(ChessboardRoutines, SnapToGridAndCorrespondenceDuplicates)
{
    SorvekCalibrationParams params;
    const cv::Mat H = cv::Mat::eye(3, 3, CV_64F);
    const cv::Mat K = (cv::Mat_<double>(3, 3) << 100, 0, 0, 0, 100, 0, 0, 0, 1);
    const cv::Mat D = cv::Mat::zeros(5, 1, CV_64F);
    // With a tolerance of 0.35, 10.4 is 0.4 from its grid line and fails, while 10.2 passes. 40 is
    // the last valid column, so 41 fails although it is a whole number. -0.3 and 40.004 lie just
    // outside the grid but snap to 0 and 40 and are accepted.
    const struct
    {
        cv::Point3f point;
        bool ok;
    } cases[] = {{{10.4f, 5, 0}, false}, {{10.2f, 5, 0}, true},  {{40, 3, 0}, true},
                 {{41, 3, 0}, false},    {{-0.3f, 0, 0}, true}, {{40.004f, 2, 0}, true}};
    for (const auto &c : cases) {
        std::vector<cv::Point3f> grid;
        std::vector<cv::Point2f> image;
        EXPECT_EQ(snapToPatternGrid({c.point}, grid, 0.35, H, image, K, D, params), c.ok) << c.point;
        // A rejected point still yields a grid point and an image point; only the return value
        // tells the caller about the rejection.
        ASSERT_EQ(grid.size(), 1u);
        EXPECT_NEAR(image[0].x, std::round(c.point.x), 1e-4);
    }

    auto pair = [](float x, float y) { return Correspondence{{x, y, 0}, {x * 10, y * 10}}; };
    const SquareList lists{{pair(1, 1), pair(2, 1), pair(2, 2), pair(1, 2)},
                           {pair(2, 2), pair(3, 2), pair(3, 3), pair(2, 3)},
                           {pair(5, 5), pair(6, 5), pair(6, 6)}};
    // The lists hold 4 + 4 + 3 entries. The list of three is no full square and adds nothing, and
    // (2, 2) occurs in both others, which leaves 4 + 4 - 1 = 7.
    EXPECT_EQ(filterDuplicateCorrespondences(lists, params).size(), 7u);
}

// Fits that cannot be determined give the zero matrix or -1, never NaN or an
// exception.
TEST(ChessboardRoutines, DegenerateFitsGiveErrorValues)
{
    auto pair = [](float x, float y) { return Correspondence{{x, y, 0}, {x * 10, y * 10}}; };
    const struct
    {
        const char *name;
        SquareList lists;
    } cases[] = {{"three points", {{pair(1, 1), pair(2, 1), pair(2, 2)}}},
                 {"collinear", {{pair(1, 1), pair(2, 2), pair(3, 3), pair(4, 4)}}},
                 {"one point four times", {{pair(1, 1), pair(1, 1), pair(1, 1), pair(1, 1)}}},
                 {"empty", {}}};
    for (const auto &c : cases) {
        const cv::Mat H = computeH(c.lists), Hi = computeHInverse(c.lists);
        EXPECT_EQ(cv::countNonZero(H), 0) << c.name;
        EXPECT_EQ(cv::countNonZero(Hi), 0) << c.name;
        EXPECT_FALSE(isUsableHomography(H)) << c.name;
        double mean = -1, max = -1, median = -1, stddev = -1, rms = -1;
        // The zero matrix gives every point a homogeneous weight of 0, so an unguarded division
        // would produce NaN here.
        computeHError(H, c.lists, mean, max, median, stddev, rms, SorvekCalibrationParams());
        for (double v : {mean, max, median, stddev, rms})
            EXPECT_FALSE(std::isnan(v)) << c.name;
        cv::Mat K, D = cv::Mat::zeros(5, 1, CV_64F);
        EXPECT_EQ(calibrateIntrinsics(c.lists, cv::Mat(100, 100, CV_8UC3), SorvekCalibrationParams(), K, D), -1)
            << c.name;
    }
    const SquareList square{{pair(1, 1), pair(2, 1), pair(2, 2), pair(1, 2)}};
    const cv::Mat H = computeH(square);
    ASSERT_TRUE(isUsableHomography(H));
    // The homography leads from image to grid: image points are ten times the grid points, hence
    // the scale 0.1. It is defined only up to a factor, so the entry is divided by the last one.
    EXPECT_NEAR(H.at<double>(0, 0) / H.at<double>(2, 2), 0.1, 1e-9);
}
