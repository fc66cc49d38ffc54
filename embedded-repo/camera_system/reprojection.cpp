/*
 * Converts between image pixels and points on the machine table, and uses the same camera model to
 * judge and clean up a pose calibration. The plane functions rest on backProjectToPlane, which
 * takes an undistorted pixel, so a raw pixel has to be undistorted first, as
 * carriagePositionForTarget does. The calibration functions go the other way: they project known
 * object points with cv::projectPoints and compare the result with measured points or detected
 * circles. Those that draw do so in the caller's pixels, because a cv::Mat passed by value still
 * shares its data.
 */
#include "embedded-repo/camera_system/reprojection.h"

#include "common/utilities/vision/circle.h"
#include "common/utilities/vision/imageprocessing.h"
#include "common/utilities/vision/samplestatistics.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <iostream>
#include <sstream>

#include <cmath>
#include <vector>

namespace {

// C = -R^-1 tvec, the camera centre in the calibration frame.
cv::Mat cameraCentre(const cv::Mat &Rinv, const cv::Mat &tvec)
{
    // The camera centre is the origin of camera coordinates, so this is the inverse pose R^-1 (X -
    // tvec) applied to X = 0.
    return Rinv * cv::Mat::zeros(3, 1, CV_64F) - Rinv * tvec;
}

cv::Mat rotationInverse(const cv::Mat &rvec)
{
    cv::Mat R;
    cv::Rodrigues(rvec, R);
    return R.inv();
}

// Brings a row or column of three values to a 3x1 matrix of doubles. The products with the inverse
// rotation need that shape and type, and at<double> would misread a float matrix.
cv::Mat asDoubleColumn(const cv::Mat &m)
{
    cv::Mat out;
    m.reshape(1, 3).convertTo(out, CV_64F);
    return out;
}

} // namespace

cv::Point3f backProjectToPlane(cv::Point2f pixel, cv::Mat K, cv::Mat rvec, cv::Mat tvec, double a, double b,
                               double c, double d)
{
    cv::Mat Kd;
    K.convertTo(Kd, CV_64F);
    const double fx = Kd.at<double>(0, 0);
    const double cx = Kd.at<double>(0, 2);
    const double cy = Kd.at<double>(1, 2);
    // A point on the pixel's ray in camera coordinates. With cx = 640, cy = 360 and fx = 1000,
    // pixel (740, 360) gives (100, 0, 1000).
    const cv::Mat direction = (cv::Mat_<double>(3, 1) << pixel.x - cx, pixel.y - cy, fx);

    const cv::Mat t = asDoubleColumn(tvec);
    const cv::Mat Rinv = rotationInverse(asDoubleColumn(rvec));
    const cv::Mat C = cameraCentre(Rinv, t);
    // The same inverse pose as for the centre, so P and C lie in the calibration frame and their
    // difference is the ray's direction there. It is not of unit length, which lambda makes up
    // for.
    const cv::Mat P = Rinv * (direction - t);
    const cv::Mat D = P - C;

    const double norm = std::sqrt(a * a + b * b + c * c);
    const cv::Vec3d n(a / norm, b / norm, c / norm);
    const cv::Vec3d Cv(C.at<double>(0), C.at<double>(1), C.at<double>(2));
    const cv::Vec3d Dv(D.at<double>(0), D.at<double>(1), D.at<double>(2));
    // Solves n . (C + lambda D) = d. A centre at (0, 0, 500) and D = (100, 0, -1000) give lambda =
    // -500 / -1000 = 0.5 on the table plane, hence the point (50, 0, 0). The ray must not run
    // parallel to the plane, as the divisor is then zero.
    const double lambda = (d - n.dot(Cv)) / n.dot(Dv);

    const auto Cf = cv::Point3f(float(Cv[0]), float(Cv[1]), float(Cv[2]));
    const auto Df = cv::Point3f(float(Dv[0]), float(Dv[1]), float(Dv[2]));
    return Cf + float(lambda) * Df;
}

// Measures how far apart two horizontally adjacent pixels land on the table and inverts that:
// landing points 0.5 units apart mean 2 pixels per unit. The scale is local, since a tilted camera
// sees nearer parts of the table larger.
double pixelsPerUnit(cv::Mat K, cv::Mat rvec, cv::Mat tvec, cv::Point2f pixel)
{
    const cv::Point3f A = backProjectToPlane(pixel, K, rvec, tvec, 0, 0, 1, 0);
    const cv::Point3f B = backProjectToPlane(cv::Point2f(pixel.x - 1, pixel.y), K, rvec, tvec, 0, 0, 1, 0);
    return 1.0 / cv::norm(A - B);
}

cv::Point2f nadirImagePoint(cv::Mat K, cv::Mat rvec, cv::Mat tvec, cv::Mat distortion)
{
    const cv::Mat C = cameraCentre(rotationInverse(asDoubleColumn(rvec)), asDoubleColumn(tvec));
    // Straight below means along the z axis: x and y of the centre are kept and z is set to the
    // table's 0. The projection applies the distortion, so the result is a pixel of the raw image.
    const std::vector<cv::Point3f> below{cv::Point3f(float(C.at<double>(0)), float(C.at<double>(1)), 0.f)};
    std::vector<cv::Point2f> projected;
    cv::projectPoints(below, rvec, tvec, K, distortion, projected, cv::noArray(), 0);
    return projected.at(0);
}

cv::Point2f carriagePositionForTarget(cv::Point2f target, cv::Point2f pixel, cv::Mat K, cv::Mat distortion,
                                      cv::Mat rvec, cv::Mat tvec, int maxIterations)
{
    const std::vector<cv::Point2f> seen{pixel};
    std::vector<cv::Point2f> undistorted;
    // Passing K again as the new camera matrix returns pixels instead of normalised coordinates,
    // which backProjectToPlane needs because it subtracts cx and cy itself. With COUNT alone,
    // maxIterations ends the iteration and the 0.001 has no effect.
    cv::undistortPoints(seen, undistorted, K, distortion, cv::noArray(), K,
                        cv::TermCriteria(cv::TermCriteria::COUNT, maxIterations, 0.001));
    const cv::Point3f w = backProjectToPlane(undistorted.at(0), K, rvec, tvec, 0, 0, 1, 0);
    // The point w is what the pixel sees with the carriage at zero, and it moves along with the
    // carriage. For target (300, 200) and w = (50, 0) the carriage must stand at (250, 200).
    return cv::Point2f(target.x - w.x, target.y - w.y);
}

namespace {
// The point (10.3, 5) is passed as (82, 40), which is drawn at (10.25, 5); whole pixels would lose
// errors of less than a pixel.
void subPixelCircle(cv::Mat &image, cv::Point2f at, int radius, const cv::Scalar &colour)
{
    // Three fractional bits: coordinates and radius in eighths of a pixel.
    cv::circle(image, cv::Point(cvRound(at.x * 8), cvRound(at.y * 8)), radius * 8, colour, 1, cv::LINE_AA, 3);
}
} // namespace

double reportExtrinsicReprojectionError(cv::Mat K, cv::Mat distortion, std::vector<cv::Point3f> objectPoints,
                                        cv::Mat rvec, cv::Mat tvec, std::vector<cv::Point2f> imagePoints,
                                        cv::Mat image, const std::string &namePrefix, const std::string &cameraName)
{
    std::vector<cv::Point2f> projected;
    cv::projectPoints(objectPoints, rvec, tvec, K, distortion, projected);
    const size_t n = std::min(projected.size(), imagePoints.size());
    double sum = 0, sumX = 0, sumY = 0;
    for (size_t i = 0; i < n; ++i) {
        const cv::Point2f m = imagePoints[i];
        const cv::Point2f p = projected[i];
        subPixelCircle(image, m, 3, cv::Scalar(0, 0, 255));
        subPixelCircle(image, p, 3, cv::Scalar(0, 255, 0));
        // A measured point (100, 100) projected to (101, 100) gets its arrow tip at (115, 100), so
        // the arrow shows the direction but not the true length of the error.
        const cv::Point2f tip = m + 15 * (p - m);
        cv::arrowedLine(image, cv::Point(cvRound(m.x * 8), cvRound(m.y * 8)),
                        cv::Point(cvRound(tip.x * 8), cvRound(tip.y * 8)), cv::Scalar(0, 255, 0), 1, cv::LINE_AA, 3,
                        0.1);
        const double dx = m.x - p.x, dy = m.y - p.y;
        sumX += dx * dx;
        sumY += dy * dy;
        sum += dx * dx + dy * dy;
    }
    // No pair: nothing to report but a zero error (not a division by zero).
    const double count = n ? double(n) : 1.0;
    // The mean is taken per point, not per coordinate: a single pair off by 3 in x and 4 in y
    // gives 5 here, and 3 and 4 for the separate figures.
    const double rms = std::sqrt(sum / count);
    std::cout << "Reprojection error after extrinsic calibration: " << rms << "\n";
    std::cout << "RMS x: " << std::sqrt(sumX / count) << "\n";
    std::cout << "RMS y: " << std::sqrt(sumY / count) << "\n";
    std::ostringstream name;
    name << namePrefix << "reprojection_err_cam_ " << cameraName << "_rms_" << rms;
    imWriteEncrypted(name.str().c_str(), ".jpg", image, 1.0f);
    return rms;
}

void filterPoseOutliers(std::vector<cv::Point3f> objectPoints, std::vector<cv::Point2f> imagePoints, cv::Mat K,
                        cv::Mat distortion, cv::Mat rvec, cv::Mat tvec, std::vector<cv::Point3f> &keptObjectPoints,
                        std::vector<cv::Point2f> &keptImagePoints, double factor, double limit)
{
    std::vector<cv::Point2f> projected;
    cv::projectPoints(objectPoints, rvec, tvec, K, distortion, projected);
    const size_t n = std::min(projected.size(), imagePoints.size());
    std::vector<double> errors(n);
    SampleStatistics statistics;
    for (size_t i = 0; i < n; ++i) {
        // Points are paired by index, so objectPoints and imagePoints must be in the same order.
        errors[i] = cv::norm(projected[i] - imagePoints[i]);
        statistics.add(errors[i]);
    }
    const double mean = statistics.mean();
    const double deviation = statistics.standardDeviation();
    for (size_t i = 0; i < n; ++i) {
        // The difference is signed, so only errors above the mean can count as too large. With
        // mean 1, deviation 0.5 and factor 2, an error of 1.9 stays and 2.1 goes, unless limit is
        // above 2.1. The limit also keeps small errors when all lie so close together that the
        // first test would drop them.
        if (deviation * factor > errors[i] - mean || errors[i] < limit) {
            keptImagePoints.push_back(imagePoints[i]);
            keptObjectPoints.push_back(objectPoints[i]);
        } else {
            std::cout << "Outlier with error of: " << errors[i] << "\n";
        }
    }
}

void matchProjectedToCircles(cv::Mat image, std::vector<Circle> circles, std::vector<cv::Point3f> objectPoints,
                             cv::Mat K, cv::Mat distortion, cv::Mat rvec, cv::Mat tvec,
                             std::vector<cv::Point2f> &matchedImagePoints,
                             std::vector<cv::Point3f> &matchedObjectPoints)
{
    std::vector<cv::Point2f> projected;
    cv::projectPoints(objectPoints, rvec, tvec, K, distortion, projected);
    for (size_t i = 0; i < projected.size(); ++i) {
        subPixelCircle(image, projected[i], 3, cv::Scalar(0, 255, 0));
        double best = 99999;
        const Circle *nearest = nullptr;
        for (const Circle &c : circles) {
            const double d = std::hypot(c.x - projected[i].x, c.y - projected[i].y);
            // The strict comparison lets the first of equally near circles win. Circles are not
            // used up, so two object points can be paired with the same one.
            if (d < best) {
                best = d;
                nearest = &c;
            }
        }
        // With circles 12 and 35 pixels away the first is taken; with a single one 45 away the
        // object point is left out of both lists, which keeps their indexes in step.
        if (nearest && best < 40) {
            const cv::Point2f centre(float(nearest->x), float(nearest->y));
            matchedImagePoints.push_back(centre);
            matchedObjectPoints.push_back(objectPoints[i]);
            subPixelCircle(image, centre, 3, cv::Scalar(0, 0, 255));
            subPixelCircle(image, centre, int(nearest->radius), cv::Scalar(0, 0, 255));
        }
    }
}
