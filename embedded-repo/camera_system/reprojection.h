#pragma once

#include <opencv2/core.hpp>

// Relations between image pixels of a calibrated camera and points of the
// machine table. Camera model: matrix K [[fx,0,cx],[0,fy,cy],[0,0,1]],
// distortion vector (empty: none), pose rvec/tvec (a calibration-frame point
// X has camera coordinates R(rvec) X + tvec). A plane (a, b, c, d) is the set
// n . X = d with n = (a, b, c) normalised; d is not divided by |(a, b, c)|.
// The table plane is (0, 0, 1, 0).

// Where the camera ray through the pixel meets the plane.
cv::Point3f backProjectToPlane(cv::Point2f pixel, cv::Mat K, cv::Mat rvec, cv::Mat tvec, double a, double b,
                               double c, double d);

// Image pixels per calibration unit along x at that pixel on the table plane.
double pixelsPerUnit(cv::Mat K, cv::Mat rvec, cv::Mat tvec, cv::Point2f pixel);

// The pixel at which the table point straight below the camera centre is seen.
cv::Point2f nadirImagePoint(cv::Mat K, cv::Mat rvec, cv::Mat tvec, cv::Mat distortion);

// The carriage position at which the table point target is seen at the pixel.
cv::Point2f carriagePositionForTarget(cv::Point2f target, cv::Point2f pixel, cv::Mat K, cv::Mat distortion,
                                      cv::Mat rvec, cv::Mat tvec, int maxIterations);
