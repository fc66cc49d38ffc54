#include "embedded-repo/camera_system/reprojection.h"

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <vector>

namespace {

// C = -R^-1 tvec, the camera centre in the calibration frame.
cv::Mat cameraCentre(const cv::Mat &Rinv, const cv::Mat &tvec)
{
    return Rinv * cv::Mat::zeros(3, 1, CV_64F) - Rinv * tvec;
}

cv::Mat rotationInverse(const cv::Mat &rvec)
{
    cv::Mat R;
    cv::Rodrigues(rvec, R);
    return R.inv();
}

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
    const cv::Mat direction = (cv::Mat_<double>(3, 1) << pixel.x - cx, pixel.y - cy, fx);

    const cv::Mat t = asDoubleColumn(tvec);
    const cv::Mat Rinv = rotationInverse(asDoubleColumn(rvec));
    const cv::Mat C = cameraCentre(Rinv, t);
    const cv::Mat P = Rinv * (direction - t);
    const cv::Mat D = P - C;

    const double norm = std::sqrt(a * a + b * b + c * c);
    const cv::Vec3d n(a / norm, b / norm, c / norm);
    const cv::Vec3d Cv(C.at<double>(0), C.at<double>(1), C.at<double>(2));
    const cv::Vec3d Dv(D.at<double>(0), D.at<double>(1), D.at<double>(2));
    const double lambda = (d - n.dot(Cv)) / n.dot(Dv);

    const auto Cf = cv::Point3f(float(Cv[0]), float(Cv[1]), float(Cv[2]));
    const auto Df = cv::Point3f(float(Dv[0]), float(Dv[1]), float(Dv[2]));
    return Cf + float(lambda) * Df;
}

double pixelsPerUnit(cv::Mat K, cv::Mat rvec, cv::Mat tvec, cv::Point2f pixel)
{
    const cv::Point3f A = backProjectToPlane(pixel, K, rvec, tvec, 0, 0, 1, 0);
    const cv::Point3f B = backProjectToPlane(cv::Point2f(pixel.x - 1, pixel.y), K, rvec, tvec, 0, 0, 1, 0);
    return 1.0 / cv::norm(A - B);
}

cv::Point2f nadirImagePoint(cv::Mat K, cv::Mat rvec, cv::Mat tvec, cv::Mat distortion)
{
    const cv::Mat C = cameraCentre(rotationInverse(asDoubleColumn(rvec)), asDoubleColumn(tvec));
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
    cv::undistortPoints(seen, undistorted, K, distortion, cv::noArray(), K,
                        cv::TermCriteria(cv::TermCriteria::COUNT, maxIterations, 0.001));
    const cv::Point3f w = backProjectToPlane(undistorted.at(0), K, rvec, tvec, 0, 0, 1, 0);
    return cv::Point2f(target.x - w.x, target.y - w.y);
}
