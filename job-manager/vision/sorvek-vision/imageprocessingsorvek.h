#pragma once

#include "common/utilities/vision/sorvekcalibrationparams.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// The chessboard, marker and homography routines of the door-camera
// calibration. Table points are in chessboard squares (corners on the
// integer grid), z the table height; image points in pixels.

using Square = std::vector<cv::Point2f>;
using Correspondence = std::pair<cv::Point3f, cv::Point2f>;
using CorrespondenceList = std::vector<Correspondence>;
using SquareList = std::vector<CorrespondenceList>;
using IntensitySquare = std::pair<double, Square>;

// --- square detection ---------------------------------------------------------

// The dark squares of the chessboard target in an 8-bit gray image, each as
// four sub-pixel corners, in ascending order of area.
std::vector<Square> findChessboardCorners(const cv::Mat &gray, SorvekCalibrationParams params);
// The window [lo, hi] of plausible square areas in the ascending areas.
void computeAreaFilterWindow(const std::vector<std::pair<double, std::vector<cv::Point>>> &sortedAreas,
                             SorvekCalibrationParams params, double &lo, double &hi);
// Least-squares line through the points; -1 when degenerate (all x equal).
int fitLeastSquaresLine(const std::vector<cv::Point2d> &points, double &slope, double &intercept, double &residual);
void filterParallelogramContours(const std::vector<std::vector<cv::Point>> &contours, const cv::Mat &gray,
                                 SorvekCalibrationParams params, std::vector<std::vector<cv::Point>> &acceptedContours,
                                 std::vector<std::vector<cv::Point>> &acceptedPolygons, std::vector<Square> &squares,
                                 std::vector<std::vector<cv::Point>> &rejectedPolygons);
void refineContourCorners(const std::vector<std::vector<cv::Point>> &contours, const cv::Mat &gray,
                          SorvekCalibrationParams params, std::vector<Square> &refined);

// --- markers --------------------------------------------------------------------

namespace OpenCvCompat {
struct ArucoDetectorSettings;
}
// The marker detector settings of the chessboard target.
OpenCvCompat::ArucoDetectorSettings targetArucoSettings();

// Target corners of marker id (0 to 33; rows of ids without a marker hold -1).
bool arucoMarkerCorners(int id, cv::Point2d corners[4]);
// One list of four correspondences per detected marker, all images in turn.
SquareList detectArUcoMarkers(const std::vector<cv::Mat> &images, SorvekCalibrationParams params, float tableHeight);
// The marker that best anchors the squares; empty (error 9999) when none.
CorrespondenceList findBestArUcoContour(const SquareList &markers, const std::vector<Square> &squares,
                                        SorvekCalibrationParams params, double &error, double &centreX,
                                        double &centreY);

// --- intensities and duplicates ---------------------------------------------------

std::vector<IntensitySquare> sampleContourIntensities(const cv::Mat &gray, const std::vector<Square> &squares,
                                                      SorvekCalibrationParams params);
struct ContourRecord
{
    Square corners;
    double h = 0;
    double cx = 0;
    double cy = 0;
    double side = 0;
    double intensity = 0;
    std::uint32_t count = 0;
};
bool isDuplicateContour(const ContourRecord &a, const ContourRecord &b);
std::vector<Square> filterDuplicateContours(const std::vector<IntensitySquare> &squares);

// --- camera model ------------------------------------------------------------------

SquareList undistortCorrespondences(const SquareList &lists, cv::Mat K, cv::Mat D);
bool snapToPatternGrid(const std::vector<cv::Point3f> &targetPoints, std::vector<cv::Point3f> &gridPoints,
                       double maxRoundingDistance, cv::Mat H, std::vector<cv::Point2f> &imagePoints, cv::Mat K,
                       cv::Mat D, SorvekCalibrationParams params);
void printCamValues(cv::Mat K, cv::Mat D);

// --- homographies and statistics -------------------------------------------------------

// Image to table; the 3x3 zero matrix when the points cannot determine one
// (fewer than four, collinear, or a singular fit).
cv::Mat computeH(const SquareList &lists);
// Table to image, fitted on its own; the zero matrix as computeH.
cv::Mat computeHInverse(const SquareList &lists);
// True for a 3x3 homography with finite entries and a non-zero determinant.
bool isUsableHomography(const cv::Mat &H);
void computeHError(cv::Mat H, const SquareList &lists, double &mean, double &max, double &median,
                   double &standardDeviation, double &rms, SorvekCalibrationParams params);
CorrespondenceList filterDuplicateCorrespondences(const SquareList &lists, const SorvekCalibrationParams &params);
int drawContourPredictions(cv::Mat &image, const std::vector<Square> &contours,
                           const std::vector<std::vector<cv::Point2f>> &predictions, const cv::Scalar &colour,
                           int thickness);
int drawCamValues(cv::Mat image, int y, cv::Mat K, cv::Mat distortion, cv::Mat H, double mean, double median,
                  double standardDeviation, double cutoff);
int drawLabel(cv::Mat image, int x, int y, const char *text);
int drawAllContours(cv::Mat &image, const std::vector<Square> &contours, const cv::Scalar &colour);

// --- intrinsics and correspondences -----------------------------------------------------

// Distortion of one planar view with the camera matrix held at the guess;
// the RMS reprojection error, or -1 when the points cannot determine a fit
// (K and the distortion are then left as they were).
double calibrateIntrinsics(const SquareList &correspondences, const cv::Mat &image, SorvekCalibrationParams params,
                           cv::Mat &cameraMatrix, cv::Mat &distortion);
// Table points of the chessboard paired with their image points; empty when
// no usable set was found.
CorrespondenceList computeCorrespondences(const cv::Mat &image, const std::vector<IntensitySquare> &contours,
                                          const SquareList &markers, double tableHeight,
                                          SorvekCalibrationParams params);

// Writes a debug image named by the parameters' image name prefix followed by
// a C format, as ".jpg" at half size; skipped without a prefix or for an
// empty image.
void writeDebugImage(const SorvekCalibrationParams &params, const cv::Mat &image, const char *suffixFormat, ...);

// --- orientation, target correction, door calibration, engraved circles -----------

// 1 when the target's markers are seen upright, -1 upside down, 0 undecided.
int checkPatternOrientation(const std::vector<cv::Mat> &images, SorvekCalibrationParams params);
// The two door images side by side (black where no image lies).
cv::Mat sideBySideFrame(const cv::Mat &left, const cv::Mat &right);

using TargetPointMap = std::map<std::pair<int, int>, std::pair<float, float>>;
CorrespondenceList applyTargetCorrection(const CorrespondenceList &correspondences, const TargetPointMap &map);
// The measured position of a nominal point from the homography of its
// well-placed nearest measured neighbours; left unchanged (false) when fewer
// than four usable neighbours determine no homography.
bool interpolateFromNeighbors(TargetPointMap map, std::pair<float, float> &point, int count);
bool isWellPlacedNeighbour(std::vector<cv::Point2f> chosen, const cv::Point2f &candidate);

// Calibrates one camera from all correspondences as one view, writes the
// reprojection CSV and images; the RMS error, or -1 when the points cannot
// determine a calibration (the matrices are then left as they were).
double calibrateCameraFromCorrespondences(const CorrespondenceList &correspondences, const cv::Mat &image,
                                          SorvekCalibrationParams params, cv::Mat &cameraMatrix, cv::Mat &distCoeffs,
                                          cv::Mat &rvec, cv::Mat &tvec);

// The centre of one engraved circle of the configured diameter in a lens
// image; (0, 0) when none is found.
cv::Point2f findCircle(cv::Mat image, const SorvekCalibrationParams &params, const char *name);
