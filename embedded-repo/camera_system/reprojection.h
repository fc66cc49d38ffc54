#pragma once

#include <opencv2/core.hpp>

#include <string>
#include <vector>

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

struct Circle;

// Draws measured (red) and projected (green) points with 15-fold error
// arrows into the image, writes the RMS figures to standard output and the
// drawing as a debug image named prefix + "reprojection_err_cam_ " + camera
// name + "_rms_" + RMS; returns the RMS reprojection error.
double reportExtrinsicReprojectionError(cv::Mat K, cv::Mat distortion, std::vector<cv::Point3f> objectPoints,
                                        cv::Mat rvec, cv::Mat tvec, std::vector<cv::Point2f> imagePoints,
                                        cv::Mat image, const std::string &namePrefix, const std::string &cameraName);

// Keeps the correspondences whose reprojection error is within factor
// standard deviations above the mean, or below limit.
void filterPoseOutliers(std::vector<cv::Point3f> objectPoints, std::vector<cv::Point2f> imagePoints, cv::Mat K,
                        cv::Mat distortion, cv::Mat rvec, cv::Mat tvec, std::vector<cv::Point3f> &keptObjectPoints,
                        std::vector<cv::Point2f> &keptImagePoints, double factor, double limit);

// Pairs each projected object point with the nearest detected circle closer
// than 40 pixels.
void matchProjectedToCircles(cv::Mat image, std::vector<Circle> circles, std::vector<cv::Point3f> objectPoints,
                             cv::Mat K, cv::Mat distortion, cv::Mat rvec, cv::Mat tvec,
                             std::vector<cv::Point2f> &matchedImagePoints,
                             std::vector<cv::Point3f> &matchedObjectPoints);
