#include "job-manager/vision/sorvek-vision/fiducialmatching.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace FiducialMatching;

namespace {

// A nested-square mark: each square has the given fraction of the area of
// the one around it, alternately dark and light.
void drawMark(cv::Mat &image, cv::Point2f centre, double side, bool innermost = true)
{
    const double ratios[] = {1.0, 0.285, 0.125, 0.095};
    double s = side;
    for (int level = 0; level < (innermost ? 4 : 3); ++level) {
        s *= std::sqrt(ratios[level]);
        const cv::Rect r(cvRound(centre.x - s / 2), cvRound(centre.y - s / 2), cvRound(s), cvRound(s));
        cv::rectangle(image, r, level % 2 ? cv::Scalar(230, 230, 230) : cv::Scalar(20, 20, 20), cv::FILLED);
    }
}

} // namespace

TEST(FiducialMatching, NestedSquareMarksAreFound)
{
    for (bool innermost : {true, false}) {
        cv::Mat image(600, 800, CV_8UC3, cv::Scalar(230, 230, 230));
        drawMark(image, {300, 250}, 200, innermost);
        std::vector<cv::Point2f> centres{{1, 1}};
        std::vector<double> sizes;
        double angle = 99;
        const cv::Mat annotated =
            findFiducialCenters(false, image, centres, sizes, false, 200.0 * 200.0, &angle, 30, 5, 1);
        EXPECT_EQ(annotated.size(), image.size());
        if (innermost) {
            ASSERT_EQ(centres.size(), 1u);
            EXPECT_NEAR(centres[0].x, 300, 1.5);
            EXPECT_NEAR(centres[0].y, 250, 1.5);
            EXPECT_NEAR(sizes[0], 200, 8);
            EXPECT_NEAR(angle, 0, 1);
        } else {
            EXPECT_TRUE(centres.empty());
            EXPECT_EQ(angle, 99); // untouched without a mark
            findFiducialCenters(false, image, centres, sizes, true, 200.0 * 200.0, &angle, 30, 5, 1);
            EXPECT_EQ(centres.size(), 1u);
        }
    }
    std::vector<cv::Point2f> centres;
    std::vector<double> sizes;
    EXPECT_TRUE(findFiducialCenters(false, cv::Mat(), centres, sizes, false, 100, nullptr, 30, 5, 1).empty());
}

TEST(FiducialMatching, GeometryHelpers)
{
    std::vector<cv::Point2f> quad{{10, 10}, {0, 10}, {10, 0}, {0, 0}};
    orderCorners(quad);
    EXPECT_EQ(quad, (std::vector<cv::Point2f>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    std::vector<cv::Point2f> three{{0, 0}, {1, 0}, {0, 1}};
    orderCorners(three);
    EXPECT_TRUE(three.empty());
    cv::Point2f array[3] = {{5, 5}, {1, 0}, {0, 1}};
    orderCorners(array, 3);
    EXPECT_EQ(array[0], cv::Point2f(5, 5));

    EXPECT_EQ(vertexTurnAngle({{0, 0}, {1, 0}}), -1);
    EXPECT_NEAR(vertexTurnAngle({{0, 0}, {10, 0}, {10, 10}}), CV_PI / 2, 1e-12);
    cv::Point2f hit(-1, -1);
    EXPECT_FALSE(intersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1}, hit));
    EXPECT_EQ(hit, cv::Point2f(-1, -1));
    EXPECT_TRUE(intersectLines({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit));
    EXPECT_EQ(hit, cv::Point2f(1, 1));
    EXPECT_TRUE(pointInTriangle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FALSE(pointInTriangle({2, 2}, {0, 0}, {4, 0}, {0, 4})); // on the edge b-c

    std::vector<double> sizes{10, 20, 30};
    const std::vector<cv::Point2f> merged = mergeNearbyCenters({{0, 0}, {2, 0}, {50, 50}}, sizes, 5);
    EXPECT_EQ(merged, (std::vector<cv::Point2f>{{1, 0}, {50, 50}}));
    EXPECT_EQ(sizes, (std::vector<double>{15, 30}));

    const cv::Point2f turned = rotateVector({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);

    std::vector<cv::Point2f> points{{19.4f, 10}, {19.6f, 10}, {5, 5}};
    keepPointsInRects({cv::Rect(10, 0, 10, 20)}, points, true);
    EXPECT_EQ(points, (std::vector<cv::Point2f>{{19.4f, 10}}));
    keepPointsInRects({}, points, false);
    EXPECT_TRUE(points.empty());
}

TEST(FiducialMatching, ImageOperations)
{
    cv::Mat uniform(20, 20, CV_8UC3, cv::Scalar(100, 100, 100));
    sharpen(uniform, 1);
    EXPECT_EQ(uniform.at<cv::Vec3b>(10, 10), cv::Vec3b(110, 110, 110));

    cv::Mat black;
    channelToGray(uniform, black, 3);
    EXPECT_EQ(cv::countNonZero(black), 0);

    cv::Mat shifted(10, 30, CV_8UC1, cv::Scalar(7));
    translateImage(shifted, 10, 0);
    EXPECT_EQ(shifted.at<uchar>(5, 9), 0);
    EXPECT_EQ(shifted.at<uchar>(5, 10), 7);

    cv::Mat source(40, 40, CV_8UC1);
    cv::randu(source, 0, 255);
    cv::Mat destination;
    const cv::Mat H = warpQuadToRect(source, destination, {{40, 40}, {0, 0}, {40, 0}, {0, 40}}, cv::Rect(0, 0, 40, 40));
    EXPECT_LT(cv::norm(H, cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF), 1e-9);
    EXPECT_EQ(cv::norm(source, destination, cv::NORM_INF), 0);
    EXPECT_TRUE(warpQuadToRect(source, destination, {{0, 0}}, cv::Rect(0, 0, 4, 4)).empty());

    // A square's corners give its centre.
    cv::Mat square(120, 120, CV_8UC3, cv::Scalar(230, 230, 230));
    cv::rectangle(square, cv::Rect(30, 40, 50, 50), cv::Scalar(20, 20, 20), cv::FILLED);
    const SquareFiducialResult r = findSquareFiducialCenter(square, false, cv::RotatedRect());
    EXPECT_NEAR(r.centre.x, 54.5, 1.0);
    EXPECT_NEAR(r.centre.y, 64.5, 1.0);
    EXPECT_EQ(findSquareFiducialCenter(cv::Mat(10, 10, CV_8UC3), false, cv::RotatedRect()).centre, cv::Point2f(0, 0));
}

TEST(FiducialMatching, GrabbedFramesBlendNewestHalf)
{
    QTemporaryDir dir;
    const cv::Mat a(16, 16, CV_8UC3, cv::Scalar(40, 40, 40)), b(16, 16, CV_8UC3, cv::Scalar(200, 200, 200));
    // The capture grabs once more before each read: frames 0 and 2 are dropped.
    const cv::Mat frames[] = {a, a, a, b};
    for (int i = 0; i < 4; ++i)
        cv::imwrite(dir.filePath(QString::asprintf("frame_%02d.png", i)).toStdString(), frames[i]);
    cv::VideoCapture capture(dir.filePath("frame_%02d.png").toStdString(), cv::CAP_IMAGES);
    ASSERT_TRUE(capture.isOpened());
    cv::Mat blend;
    const std::vector<cv::Mat> grays = grabFrames(capture, blend, 2);
    ASSERT_EQ(grays.size(), 2u);
    EXPECT_EQ(grays[0].at<uchar>(8, 8), 44); // sharpened: a tenth brighter
    EXPECT_EQ(grays[1].at<uchar>(8, 8), 220);
    EXPECT_NEAR(blend.at<cv::Vec3b>(8, 8)[0], (44 + 220) / 2, 1);
}

TEST(FiducialMatching, KeyMatchedSquareMarkIsLocated)
{
    cv::Mat key(100, 100, CV_8UC3, cv::Scalar(230, 230, 230));
    cv::rectangle(key, cv::Rect(20, 20, 60, 60), cv::Scalar(20, 20, 20), cv::FILLED);
    cv::Mat frame(400, 500, CV_8UC3, cv::Scalar(230, 230, 230));
    cv::rectangle(frame, cv::Rect(200, 150, 60, 60), cv::Scalar(20, 20, 20), cv::FILLED);
    const std::vector<std::vector<cv::Point>> triangle{{{50, 330}, {110, 330}, {80, 270}}};
    cv::fillPoly(frame, triangle, cv::Scalar(20, 20, 20));

    std::vector<cv::Point2f> found;
    cv::Rect region; // zero area: the whole frame, handed back
    // Mode 0: frame outlines must be squares, so the triangle is not taken.
    matchContourKey(frame, key, found, 1, region, 0, false, 30, 0.05, false);
    EXPECT_EQ(region, cv::Rect(0, 0, 500, 400));
    ASSERT_EQ(found.size(), 1u) << found;
    EXPECT_NEAR(found[0].x, 229.5, 1.5);
    EXPECT_NEAR(found[0].y, 179.5, 1.5);

    // A region away from the mark finds nothing.
    std::vector<cv::Point2f> none;
    cv::Rect elsewhere(0, 0, 150, 150);
    matchContourKey(frame, key, none, 1, elsewhere, 2, false, 30, 0.05, false);
    EXPECT_TRUE(none.empty());
}
