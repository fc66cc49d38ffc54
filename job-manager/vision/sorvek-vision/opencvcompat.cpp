/*
 * Wraps calibration file reading and ArUco marker work behind plain functions that keep no state
 * between calls except one shared dictionary. Detection and rendering both use that dictionary, so
 * a marker drawn here carries the id that detection reports for it.
 */
#include "job-manager/vision/sorvek-vision/opencvcompat.h"

#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>

namespace OpenCvCompat {

std::set<std::string> topLevelKeys(const cv::FileStorage &fs)
{
    std::set<std::string> keys;
    const cv::FileNode root = fs.root();
    if (root.isMap())
        for (const std::string &key : root.keys())
            keys.insert(key);
    return keys;
}

std::vector<cv::Point2f> readPointList(const cv::FileNode &node)
{
    std::vector<cv::Point2f> points;
    // A missing key and an empty element both give an empty list; topLevelKeys tells them apart.
    if (node.empty() || node.isNone())
        return points;
    cv::read(node, points);
    return points;
}

namespace {
cv::Ptr<cv::aruco::Dictionary> dictionary()
{
    // Created on first use and then shared; its valid ids are 0 to 49.
    static const cv::Ptr<cv::aruco::Dictionary> d = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_5X5_50);
    return d;
}
} // namespace

void detectArucoMarkers(const cv::Mat &image, std::vector<int> &ids, std::vector<std::vector<cv::Point2f>> &corners,
                        const ArucoDetectorSettings &settings, std::vector<std::vector<cv::Point2f>> *rejected)
{
    // Cleared before the empty-image return, so results of an earlier call never remain.
    ids.clear();
    corners.clear();
    if (rejected)
        rejected->clear();
    if (image.empty())
        return;
    cv::Ptr<cv::aruco::DetectorParameters> parameters = cv::aruco::DetectorParameters::create();
    // The defaults 3, 23 and 10 threshold the image with windows of 3, 13 and 23 pixels; each
    // further window costs another pass.
    parameters->adaptiveThreshWinSizeMin = settings.adaptiveThreshWinSizeMin;
    parameters->adaptiveThreshWinSizeMax = settings.adaptiveThreshWinSizeMax;
    parameters->adaptiveThreshWinSizeStep = settings.adaptiveThreshWinSizeStep;
    parameters->cornerRefinementMethod =
        settings.refineCorners ? cv::aruco::CORNER_REFINE_SUBPIX : cv::aruco::CORNER_REFINE_NONE;
    parameters->markerBorderBits = settings.markerBorderBits;
    parameters->perspectiveRemovePixelPerCell = settings.perspectiveRemovePixelPerCell;
    parameters->perspectiveRemoveIgnoredMarginPerCell = settings.perspectiveRemoveIgnoredMarginPerCell;
    std::vector<std::vector<cv::Point2f>> rejectedCandidates;
    cv::aruco::detectMarkers(image, dictionary(), corners, ids, parameters, rejectedCandidates);
    if (rejected)
        *rejected = std::move(rejectedCandidates);
}

void drawArucoMarkers(cv::Mat &image, const std::vector<std::vector<cv::Point2f>> &corners,
                      const std::vector<int> &ids, const cv::Scalar &colour)
{
    if (corners.empty())
        return;
    // Without ids only the outlines are drawn; otherwise OpenCV requires one id per marker.
    if (ids.empty())
        cv::aruco::drawDetectedMarkers(image, corners, cv::noArray(), colour);
    else
        cv::aruco::drawDetectedMarkers(image, corners, ids, colour);
}

cv::Mat drawArucoMarker(int id, int side)
{
    cv::Mat marker;
    // The border of 1 matches the detector's default markerBorderBits. With 5 cells plus 2 border
    // cells, side must be at least 7.
    cv::aruco::drawMarker(dictionary(), id, side, marker, 1);
    return marker;
}

} // namespace OpenCvCompat
