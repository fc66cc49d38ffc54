#pragma once

#include <opencv2/core.hpp>

#include <set>
#include <string>
#include <vector>

// The one place where this code meets the OpenCV API of the 4.x series
// while the stored calibration texts keep the layout of the 3.4 series.
//
// File storage: 4.x reads an empty element (an empty point list as 3.4
// wrote it) as a "none" node, so a key's presence is taken from the
// document's list of keys, not from the node's type. Point lists are flat
// raw "2f" sequences in both series.
namespace OpenCvCompat {

// The keys of the top-level mapping of a storage opened for reading.
std::set<std::string> topLevelKeys(const cv::FileStorage &fs);

// A flat sequence x0 y0 x1 y1 ... as points; an empty element gives an
// empty list. An odd count raises cv::Exception, as OpenCV's reader does.
std::vector<cv::Point2f> readPointList(const cv::FileNode &node);

// Detector settings that differ from the module's defaults.
struct ArucoDetectorSettings
{
    int adaptiveThreshWinSizeMin = 3;
    int adaptiveThreshWinSizeMax = 23;
    int adaptiveThreshWinSizeStep = 10;
    bool refineCorners = true; // a method setting since 4.x, a flag before
    int markerBorderBits = 1;
    int perspectiveRemovePixelPerCell = 4;
    double perspectiveRemoveIgnoredMarginPerCell = 0.13;
};

// The ArUco markers of the 5x5 dictionary of 50 found in a gray or BGR
// image, with the rejected candidates when asked for.
void detectArucoMarkers(const cv::Mat &image, std::vector<int> &ids, std::vector<std::vector<cv::Point2f>> &corners,
                        const ArucoDetectorSettings &settings = ArucoDetectorSettings(),
                        std::vector<std::vector<cv::Point2f>> *rejected = nullptr);

// Outlines markers (with their ids when given) in an image.
void drawArucoMarkers(cv::Mat &image, const std::vector<std::vector<cv::Point2f>> &corners,
                      const std::vector<int> &ids, const cv::Scalar &colour);

// Renders marker id of the same dictionary, side pixels wide (for targets).
cv::Mat drawArucoMarker(int id, int side);

} // namespace OpenCvCompat
