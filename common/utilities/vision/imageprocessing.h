#pragma once

#include "common/utilities/vision/circle.h"
#include "common/utilities/vision/sorvekcalibrationparams.h"

#include <opencv2/core.hpp>

#include <vector>

// Image-processing routines of the vision code: circular registration marks,
// the corner of a printed target, debug images, similarity fits. Images are
// 8-bit BGR matrices. Debug images are written as <folder>/<name>.edi.jpg.

// Circles between minRadius and maxRadius found over Canny thresholds tried
// from the middle of [lowThreshold, highThreshold] outwards; detections of
// one circle at several thresholds are merged. tag null: no debug images.
std::vector<Circle> findCircles(const cv::Mat &image, double minRadius, double maxRadius, double lowThreshold,
                                double highThreshold, int steps, int minRounds, const char *folder, const char *tag,
                                double maxAspect);

// The centre of the found circle nearest to point, or (-FLT_MAX, -FLT_MAX)
// when none was found (found, when given, says which). Draws the circles
// into the caller's image.
cv::Point2f findCircleClosestToPoint(cv::Mat image, cv::Point2f point, double minRadius, double maxRadius,
                                     double lowThreshold, double highThreshold, int steps, const char *folder,
                                     const char *tag, bool *found = nullptr);

// The corner of a printed target nearest to guess (a negative coordinate
// stands for the image centre), from crossings of straight edges, refined to
// sub-pixel precision. Always writes its debug images.
cv::Point2f findCornerFromLines(cv::Mat image, const char *folder, const char *tag, cv::Mat &edgeImage,
                                SorvekCalibrationParams parameters, cv::Point2f guess);

// Writes the image, scaled, encoded for the extension, to name + extension.
// False only when the image could not be encoded.
bool imWriteEncrypted(const char *name, const char *extension, const cv::Mat &image, float scale);

// A camera model a projection can use: a 3x3 camera matrix with positive
// focal lengths, no distortion or 4, 5, 8, 12 or 14 coefficients (empty
// allowed only when distortionRequired is false), a rotation vector and a
// translation of three; every value finite.
bool isUsableCameraModel(const cv::Mat &cameraMatrix, const cv::Mat &distortion, const cv::Mat &rvec,
                         const cv::Mat &tvec, bool distortionRequired);

// A camera pose a projection of the table (the plane z = 0) can use: a
// rotation vector and a translation of three finite values, with the camera
// off the table's plane and looking at it (its optical axis meets the plane
// in front of it).
bool isUsableTablePose(const cv::Mat &rvec, const cv::Mat &tvec);

// Logs a 3x3 matrix.
void printH(const cv::Mat &matrix);

// The similarity transform (3x3, last row 0 0 1) that maps from onto to;
// the identity with ok false when the fit fails.
cv::Mat estimateSimilarityTransform(const std::vector<cv::Point2f> &from, const std::vector<cv::Point2f> &to,
                                    bool &ok);
cv::Mat estimateScaledSimilarityTransform(std::vector<cv::Point2f> from, std::vector<cv::Point2f> to,
                                          double xFactor, double yFactor, bool &ok);

// Parts of the circle finder, exposed for their own tests.
Circle fitCircle(const std::vector<cv::Point> &points);
std::vector<Circle> fitCirclesToContours(const std::vector<std::vector<cv::Point>> &contours,
                                         const std::vector<int> &indices);
std::vector<Circle> mergeCircles(std::vector<Circle> circles, double tolerance);
std::vector<cv::Point2f> intersectLines(const std::vector<cv::Vec2f> &lines, double minAngle, double maxAngle,
                                        std::vector<cv::Vec2f> &usedLines);
std::vector<cv::Point2f> clusterPoints(const std::vector<cv::Point2f> &points, double distance);
// The Canny thresholds of findCircles in the order they are tried.
std::vector<double> circleSearchThresholds(double lowThreshold, double highThreshold, int steps);
