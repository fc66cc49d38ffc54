// Image-processing routines on images drawn by the test with known circles
// and corners, the sample statistics and the calibration parameters' XML form.
#include "tests/support/logcapture.h"

#include "common/utilities/vision/imageprocessing.h"
#include "common/utilities/vision/samplestatistics.h"
#include "common/utilities/vision/sorvekcalibrationparams.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cfloat>
#include <cmath>

namespace {

// A white image with filled dark circles (centre, radius), antialiased.
cv::Mat circlesImage(const std::vector<cv::Vec3d> &circles, cv::Size size = {800, 600})
{
    // The light background against discs of grey 30 gives a contrast of 205, and the 8-bit
    // three-channel type is the one the finders get in these tests.
    cv::Mat image(size, CV_8UC3, cv::Scalar(235, 235, 235));
    // With a shift of 4, OpenCV reads centre and radius as sixteenths of a pixel, which allows
    // centres between pixels: 150.25 becomes 2404 and a radius of 18 becomes 288.
    for (const cv::Vec3d &c : circles)
        cv::circle(image, cv::Point(int(std::lround(c[0] * 16)), int(std::lround(c[1] * 16))),
                   int(std::lround(c[2] * 16)), cv::Scalar(30, 30, 30), cv::FILLED, cv::LINE_AA, 4);
    return image;
}

} // namespace

TEST(SampleStatistics, ShiftedSumsAndEdges)
{
    SampleStatistics s;
    // NaN and infinity are refused and leave the series untouched, so the count stays 0 and the
    // mean of an empty series is 0 rather than NaN.
    EXPECT_FALSE(s.add(std::nan("")));
    EXPECT_FALSE(s.add(HUGE_VAL));
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.mean(), 0);
    // Near 1e18, where the squares of these samples lie, neighbouring doubles are 128 apart. Plain
    // sums of squares would lose a variance below 1, so the sums have to be kept relative to a
    // shift.
    for (double x : {1e9 + 1, 1e9 + 2, 1e9 + 3})
        ASSERT_TRUE(s.add(x));
    EXPECT_EQ(s.mean(), 1e9 + 2);
    // The variance divides by the count, not by the count less one: the deviations -1, 0 and 1
    // give 2 / 3.
    EXPECT_NEAR(s.variance(), 2.0 / 3.0, 1e-12);

    SampleStatistics p;
    for (double x : {4, 1, 3, 2})
        p.add(x);
    // Percentiles return a sample and don't interpolate: of 1, 2, 3, 4 the half gives 2, not 2.5.
    // A fraction above 1 gives 0.
    EXPECT_EQ(p.percentile(0.5), 2);
    EXPECT_EQ(p.percentile(1.0), 4);
    EXPECT_EQ(p.percentile(1.5), 0);
    // The squares 16 + 1 + 9 + 4 add up to 30 over four samples.
    EXPECT_NEAR(p.rms(), std::sqrt(30.0 / 4), 1e-12);
    // Removing goes by value, and a value that isn't in the series is reported with false. After 3
    // and then the oldest sample, 4, are gone, 1 and 2 remain with the mean 1.5.
    EXPECT_FALSE(p.remove(7));
    EXPECT_TRUE(p.remove(3));
    EXPECT_TRUE(p.removeFirst()); // 4
    EXPECT_NEAR(p.mean(), 1.5, 1e-12);
    p.remove(1);
    p.remove(2);
    // The shift is reset: a new sample starts a fresh series.
    p.add(10);
    EXPECT_EQ(p.mean(), 10);
    EXPECT_EQ(p.variance(), 0);
}

TEST(CircleFinder, ThresholdOrder)
{
    // Ten thresholds split 25 to 200 into steps of 175 / 9, about 19.4. They come from the middle
    // outwards, the lower of each pair first: 102.8, 122.2, then 83.3, 141.7, and the two ends
    // last.
    const std::vector<double> t = circleSearchThresholds(25, 200, 10);
    const std::vector<double> expected{102.8, 122.2, 83.3, 141.7, 63.9, 161.1, 44.4, 180.6, 25.0, 200.0};
    ASSERT_EQ(t.size(), expected.size());
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], expected[i], 0.05) << i;
    // One step gives just the lower limit, without dividing by the zero intervals between steps.
    EXPECT_EQ(circleSearchThresholds(25, 200, 1), std::vector<double>{25});
    EXPECT_TRUE(circleSearchThresholds(25, 200, 0).empty());
    // The same 25, 200 and 0 go to the finder here, so it has no threshold to try and returns
    // nothing although a disc is drawn.
    EXPECT_TRUE(findCircles(circlesImage({{100, 100, 20}}), 5, 50, 25, 200, 0, 1, nullptr, nullptr, 1.2).empty());
}

TEST(CircleFinder, FitAndMerge)
{
    // The ring has 72 points, one for each 5 degrees. Rounding moves a point by up to half a pixel
    // per axis, but opposite sides largely cancel, so the centre is held to a tighter limit than
    // the radius.
    std::vector<cv::Point> ring;
    for (int a = 0; a < 360; a += 5)
        ring.emplace_back(int(std::lround(300 + 40 * std::cos(a * CV_PI / 180))),
                          int(std::lround(200 + 40 * std::sin(a * CV_PI / 180))));
    const Circle fit = fitCircle(ring);
    EXPECT_NEAR(fit.x, 300, 0.05);
    EXPECT_NEAR(fit.y, 200, 0.05);
    EXPECT_NEAR(fit.radius, 40, 0.2); // points rounded to whole pixels
    EXPECT_LT(fit.error, 0.5);

    // Two detections closer than the tolerance are one circle, weighted by
    // their errors; a lone detection gets error 0.
    const auto merged = mergeCircles({{100, 100, 10, 0.1}, {101, 100, 10, 0.2}, {300, 300, 12, 0.3}}, 5);
    // The first two centres are 1 apart, within the tolerance of 5; the third is more than 280
    // away and stays alone.
    ASSERT_EQ(merged.size(), 2u);
    // The weights are one over the squared error: 100 for the first and 25 for the second, so x is
    // (10000 + 2525) / 125 = 100.2, nearer to the more exact detection.
    EXPECT_NEAR(merged[0].x, (100 / 0.01 + 101 / 0.04) / (1 / 0.01 + 1 / 0.04), 1e-9);
    EXPECT_GT(merged[0].error, 0);
    EXPECT_EQ(merged[1].error, 0);
}

TEST(CircleFinder, FindsDrawnCircles)
{
    // Centres off the pixel grid show that the finder works finer than whole pixels.
    const std::vector<cv::Vec3d> truth{{150.25, 120.5, 18}, {520.75, 400.25, 25}, {640.5, 110.0, 12}};
    const cv::Mat image = circlesImage(truth);
    const std::vector<Circle> found = findCircles(image, 8, 40, 25, 200, 10, 3, nullptr, nullptr, 1.2);
    // The count has to match exactly: a disc detected at several thresholds may be returned only
    // once.
    ASSERT_EQ(found.size(), truth.size());
    for (const cv::Vec3d &t : truth) {
        // The order of the results isn't relied on, so each drawn disc is compared with the found
        // circle nearest to it.
        const auto nearest = std::min_element(found.begin(), found.end(), [&](const Circle &a, const Circle &b) {
            return std::hypot(a.x - t[0], a.y - t[1]) < std::hypot(b.x - t[0], b.y - t[1]);
        });
        EXPECT_LT(std::hypot(nearest->x - t[0], nearest->y - t[1]), 0.5) << t[0];
        EXPECT_NEAR(nearest->radius, t[2], 1.5) << t[0];
    }

    bool found2 = false;
    // The search gets a copy of its own, so the picture used above stays as it was whatever the
    // call does to its argument.
    cv::Mat drawn = image.clone();
    // The start point is about 23 pixels from the disc at (520.75, 400.25) and more than 300 from
    // the other two, so only that one can be the answer.
    const cv::Point2f hit = findCircleClosestToPoint(drawn, {500, 390}, 8, 40, 25, 200, 10, nullptr, nullptr, &found2);
    EXPECT_TRUE(found2);
    EXPECT_NEAR(hit.x, 520.75, 0.5);
    EXPECT_NEAR(hit.y, 400.25, 0.5);

    // Nothing to find: the miss marker.
    cv::Mat blank(200, 200, CV_8UC3, cv::Scalar(200, 200, 200));
    const cv::Point2f miss = findCircleClosestToPoint(blank, {50, 50}, 8, 40, 25, 200, 4, nullptr, nullptr, &found2);
    // The flag was still true from the search before, so false here shows that a miss resets it.
    EXPECT_FALSE(found2);
    EXPECT_EQ(miss.x, -FLT_MAX);
    EXPECT_EQ(miss.y, -FLT_MAX);
}

TEST(CornerFinder, LinesCrossingAndClusters)
{
    // A vertical line x = 100 and a horizontal line y = 50 (rho, theta).
    std::vector<cv::Vec2f> used;
    // A line is x cos(theta) + y sin(theta) = rho, the form OpenCV's Hough transform returns, so
    // theta 0 fixes x at 100 and theta of 90 degrees fixes y at 50.
    const std::vector<cv::Vec2f> lines{{100, 0}, {50, float(CV_PI / 2)}};
    // The limits are 60 and 120 degrees in radians; these two lines meet at 90.
    const auto crossings = intersectLines(lines, 1.0471975512, 2.0943951024, used);
    ASSERT_EQ(crossings.size(), 2u); // once per order
    EXPECT_NEAR(crossings[0].x, 100, 1e-3);
    EXPECT_NEAR(crossings[0].y, 50, 1e-3);
    EXPECT_EQ(used.size(), 2u);
    // The point (1, 1) comes after the far one and still joins the first cluster, so grouping
    // doesn't depend on neighbours in the list. The cluster's x is the mean (0 + 2 + 1) / 3 = 1.
    const auto clusters = clusterPoints({{0, 0}, {2, 2}, {100, 100}, {1, 1}}, 10);
    ASSERT_EQ(clusters.size(), 2u);
    EXPECT_NEAR(clusters[0].x, 1, 1e-6);

    // A dark quadrant whose corner is at (420, 310).
    cv::Mat image(800, 1000, CV_8UC3, cv::Scalar(230, 230, 230));
    // The rectangle reaches the last column and row, which leaves only its left and top edges
    // inside the picture, and these cross at one point.
    cv::rectangle(image, cv::Point(420, 310), cv::Point(999, 799), cv::Scalar(20, 20, 20), cv::FILLED);
    QTemporaryDir dir;
    SorvekCalibrationParams parameters;
    // The threshold window has to be odd for OpenCV. The two edges are 490 and 580 pixels long, so
    // both can gather well over 150 votes.
    parameters.CornerAdaptiveThresholdSize = 301;
    parameters.CornerHoughThreshold = 150;
    cv::Mat edges;
    const cv::Point2f corner =
        findCornerFromLines(image, dir.path().toUtf8().constData(), "t", edges, parameters, {-1, -1});
    EXPECT_NEAR(corner.x, 420, 2.0);
    EXPECT_NEAR(corner.y, 310, 2.0);
    EXPECT_FALSE(edges.empty());
    // The debug picture's name is built from the tag "t" passed in, and it lands in the given
    // folder.
    EXPECT_TRUE(QDir(dir.path()).exists("corners_t.edi.jpg"));
}

TEST(DebugImages, WrittenScaledOrSkipped)
{
    QTemporaryDir dir;
    const std::string name = (dir.path() + "/x.edi").toStdString();
    const cv::Mat image(40, 60, CV_8UC3, cv::Scalar(1, 2, 3));
    // The extension is appended to the name, and the factor 0.5 turns 60 by 40 into 30 by 20. A
    // plain imread can decode the file.
    EXPECT_TRUE(imWriteEncrypted(name.c_str(), ".jpg", image, 0.5f));
    const cv::Mat back = cv::imread(name + ".jpg");
    EXPECT_EQ(back.cols, 30);
    EXPECT_EQ(back.rows, 20);

    LogCapture log;
    const std::string missing = (dir.path() + "/no/such/folder/y.edi").toStdString();
    // A file that can't be opened doesn't change the return value: it is still true, and the log
    // line is what tells of it.
    EXPECT_TRUE(imWriteEncrypted(missing.c_str(), ".jpg", image, 1.0f));
    EXPECT_TRUE(log.contains("Error opening file: "));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing + ".jpg")));
    // An empty image is skipped, never thrown on.
    EXPECT_FALSE(imWriteEncrypted(name.c_str(), ".jpg", cv::Mat(), 1.0f));

    // Messages from the writes above would otherwise be counted among the lines below.
    log.clear();
    printH(cv::Mat::eye(3, 3, CV_64F));
    // The three matrix rows come with two more lines around or between them.
    EXPECT_EQ(log.lines().size(), 5);
    EXPECT_TRUE(log.contains("1.0000000  0.0000000  0.0000000"));
}

TEST(SimilarityFit, ScaledShift)
{
    const std::vector<cv::Point2f> from{{0, 0}, {3, 0}, {0, 4}, {5, 5}};
    std::vector<cv::Point2f> to;
    for (const auto &p : from)
        to.emplace_back(p.x + 1, p.y + 2);
    bool ok = false;
    // The two factors of 100 act on the shift alone in the result: (1, 2) becomes (100, 200),
    // while rotation and scale stay those of the unscaled points.
    const cv::Mat t = estimateScaledSimilarityTransform(from, to, 100, 100, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(t.at<double>(0, 0), 1, 1e-6);
    EXPECT_NEAR(t.at<double>(0, 1), 0, 1e-6);
    EXPECT_NEAR(t.at<double>(0, 2), 100, 1e-3);
    EXPECT_NEAR(t.at<double>(1, 2), 200, 1e-3);
    EXPECT_EQ(t.at<double>(2, 2), 1);

    // One pair gives two equations for the four unknowns of a similarity, so the fit fails. The
    // result is then the identity, which the flag alone tells apart from a real fit.
    const cv::Mat failed = estimateSimilarityTransform({{0, 0}}, {{1, 1}}, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(cv::countNonZero(failed != cv::Mat::eye(3, 3, CV_64F)), 0);
}

TEST(CalibrationParams, DefaultsAndXmlForm)
{
    const SorvekCalibrationParams defaults;
    ASSERT_EQ(defaults.ChessboardTargetPointsToMeasure.size(), 252u);
    EXPECT_EQ(defaults.ChessboardTargetPointsToMeasure.front(), cv::Point2f(0, 0));
    // The points run through y first in steps of 2. The points (4, 2) and (8, 6) lie within the
    // range but are left out.
    EXPECT_EQ(defaults.ChessboardTargetPointsToMeasure[1], cv::Point2f(0, 2));
    EXPECT_EQ(defaults.ChessboardTargetPointsToMeasure.back(), cv::Point2f(38, 26));
    const auto &pts = defaults.ChessboardTargetPointsToMeasure;
    EXPECT_EQ(std::count(pts.begin(), pts.end(), cv::Point2f(4, 2)), 0);
    EXPECT_EQ(std::count(pts.begin(), pts.end(), cv::Point2f(8, 6)), 0);
    EXPECT_EQ(SorvekCalibrationParams::nodeNameForTableWidth(40.0), "Machine_Type_11");
    EXPECT_EQ(SorvekCalibrationParams::nodeNameForTableWidth(32.0), "Machine_Type_10");

    // Written and read back: equal in every stored field.
    cv::FileStorage out(".xml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    defaults.write(out, "Machine_Type_10");
    const std::string xml = out.releaseAndGetString();
    // The key is stored with this spelling, and the order of the keys is part of the form too.
    // Correcting the name would make existing files lose the value.
    EXPECT_NE(xml.find("<EnvravedMinPerimeterFactor>"), std::string::npos);
    EXPECT_LT(xml.find("<CalibrateDistortionFailureErrorScale>"), xml.find("<HomographyMinPointsAddedRatio>"));
    cv::FileStorage in(xml, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    SorvekCalibrationParams back;
    // These fields are set away from the stored values first, so that equality afterwards proves
    // that read() filled them in. The prefix has to be taken away again, and the list replaced
    // rather than extended.
    back.mp_imageNamePrefix = "x";
    back.HomographyMinPointsAdded = 99;
    back.TableHeights.clear();
    back.read(in["Machine_Type_10"]);
    EXPECT_FALSE(back.mp_imageNamePrefix);
    EXPECT_EQ(back.HomographyMinPointsAdded, 2);
    EXPECT_EQ(back.TableHeights, defaults.TableHeights);
    EXPECT_EQ(back.ChessboardTargetPointsToMeasure, defaults.ChessboardTargetPointsToMeasure);
    EXPECT_EQ(back.ExposureValues, (std::vector<int>{-10, -7, -4, -1}));
    EXPECT_EQ(cv::countNonZero(back.IntrinsicGuess != defaults.IntrinsicGuess), 0);
    // Half a degree in radians, so the value has to survive the text form with all its digits.
    EXPECT_DOUBLE_EQ(back.CornerHoughThetaResolution, 0.00872664626);

    // A node with a few keys changes only those; misspelt keys stay the stored ones.
    const std::string partial = "<?xml version=\"1.0\"?>\n<opencv_storage><n>"
                                "<TableHeights>1. 2. 3.</TableHeights><ExposureValues></ExposureValues>"
                                "<EnvravedMinPerimeterFactor>0.5</EnvravedMinPerimeterFactor>"
                                "<EngravedMinPerimeterFactor>0.1</EngravedMinPerimeterFactor>"
                                "<CornerAdaptiveThresoldOffset>7</CornerAdaptiveThresoldOffset>"
                                "</n></opencv_storage>\n";
    cv::FileStorage some(partial, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    SorvekCalibrationParams changed;
    changed.read(some["n"]);
    EXPECT_EQ(changed.TableHeights, (std::vector<double>{1, 2, 3}));
    // An element that is present but empty clears the list, while a key that is absent leaves the
    // default, as with the factor 1.25 below.
    EXPECT_TRUE(changed.ExposureValues.empty());
    // Both spellings are in the node with different values; 0.5 and not 0.1 shows which one is
    // read.
    EXPECT_EQ(changed.EnvravedMinPerimeterFactor, 0.5);
    EXPECT_EQ(changed.CornerAdaptiveThresoldOffset, 7);
    EXPECT_EQ(changed.EngravedMaxPerimeterFactor, 1.25);

    // Copies are independent, the matrix and the prefix included.
    SorvekCalibrationParams a;
    a.mp_imageNamePrefix = "images/";
    SorvekCalibrationParams b = a;
    b.mp_imageNamePrefix = "other/";
    // Copying a cv::Mat shares its pixels, so the parameters have to clone the matrix when copied.
    // Otherwise this write through b would also replace the 2443 in a.
    b.IntrinsicGuess.at<double>(0, 0) = 1;
    EXPECT_EQ(*a.mp_imageNamePrefix, "images/");
    EXPECT_EQ(a.IntrinsicGuess.at<double>(0, 0), 2443);
}
