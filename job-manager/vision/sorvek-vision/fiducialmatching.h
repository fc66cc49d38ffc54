/*
 * Declares free functions with no object behind them, so all state passes through arguments.
 * Images and contour lists mostly come in by const reference, while centres, corners, sizes and
 * indices go back through non-const references or the return value. A non-const argument may
 * therefore be rewritten in place, and a caller that still needs its old content has to copy it
 * first.
 */
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <vector>

// Fiducial marks in camera images: nested-square marks, marks matched to a
// key image's contour tree, and frame and geometry utilities around them.
// Images are 8-bit BGR unless said otherwise; pixel coordinates, y down.
namespace FiducialMatching {

// --- nested-square marks ---------------------------------------------------------

cv::Mat findFiducialCenters(bool debug, const cv::Mat &source, std::vector<cv::Point2f> &centres,
                            std::vector<double> &sizes, bool acceptThreeLevels, double expectedArea, double *angle,
                            int cannyLow, int medianKernel, int closingRadius);
bool isSquareLike(const std::vector<cv::Point> &contour, double tolerance);
double findFiducialOutline(int &index, const std::vector<std::vector<cv::Point>> &contours, double expectedArea,
                           double tolerance, int skipSquareTest);
// The hierarchy has the Vec4i form that cv::findContours fills, one entry per contour, so both
// lists must come from the same call; sorting or filtering one alone breaks the shared index.
double findNestedContour(int &index, const std::vector<std::vector<cv::Point>> &contours,
                         const std::vector<cv::Vec4i> &hierarchy, double expectedArea, double tolerance,
                         int skipSquareTest);
// The given centres stay as they are and the merged list is returned, but sizes can change in
// place, so don't assume that it still pairs with the old centres by index.
std::vector<cv::Point2f> mergeNearbyCenters(const std::vector<cv::Point2f> &centres, std::vector<double> &sizes,
                                            double distance);
void drawCrossMarker(cv::Mat &image, cv::Point centre, double radius, const cv::Scalar &colour);
// Top-left, top-right, bottom-right, bottom-left; a list of other than four
// points is emptied (the array form leaves it unchanged).
void orderCorners(std::vector<cv::Point2f> &corners);
// A pointer carries no length, so count must not exceed the number of points really stored there.
void orderCorners(cv::Point2f *corners, int count);
void orderCorners(std::vector<cv::Point> &corners);
// Takes its points by value, so the caller's vector is never altered.
double vertexTurnAngle(std::vector<cv::Point> points);
double signedDistanceToLine(cv::Point a, cv::Point b, cv::Point p);

// --- contour-key matching ------------------------------------------------------------

struct SquareFiducialResult
{
    // A default-made result holds the centre (0, 0), which is also a real pixel, and no corners.
    cv::Point2f centre;
    std::vector<cv::Point2f> corners;
};

void matchContourKey(const cv::Mat &frame, const cv::Mat &key, std::vector<cv::Point2f> &result, int sharpenRounds,
                     cv::Rect &region, int mode, bool outermostOnly, int cannyLow, double maxShapeDistance,
                     bool debug);
SquareFiducialResult findSquareFiducialCenter(const cv::Mat &image, bool layered, const cv::RotatedRect &limit);
cv::Point2f findCircleFiducialCenter(const cv::Mat &image, bool debug);
void detectSubPixelCorners(const cv::Mat &image, std::vector<cv::Point2f> &corners, int maxCorners);
bool findQuadCorners(const std::vector<cv::Point2f> &points, std::vector<cv::Point2f> &quad);
cv::Point2f quadDiagonalIntersection(const std::vector<cv::Point2f> &quad);
bool intersectLines(cv::Point2f a, cv::Point2f b, cv::Point2f c, cv::Point2f d, cv::Point2f &intersection);
std::vector<cv::Point2f> pointsInRotatedRect(const cv::RotatedRect &rect, const std::vector<cv::Point2f> &points);
bool pointInTriangle(cv::Point2f p, cv::Point2f a, cv::Point2f b, cv::Point2f c);
void channelToGray(const cv::Mat &source, cv::Mat &destination, int channel);
void sharpen(cv::Mat &image, int rounds);
void fillRectPolygon(cv::Mat &image, const cv::Rect &rect, const cv::Scalar &colour);

// --- frames and geometry ----------------------------------------------------------------

std::vector<cv::Mat> grabFrames(cv::VideoCapture capture, cv::Mat &blend, int count);
cv::Mat warpQuadToRect(const cv::Mat &source, cv::Mat &destination, const std::vector<cv::Point2f> &points,
                       const cv::Rect &rect);
void cropRotatedRect(const cv::Mat &image, cv::Mat &output, std::vector<cv::Point2f> points);
cv::Mat translateImage(cv::Mat &image, int dx, int dy);
cv::Point2f rotateVector(cv::Point2f v, double angleDegrees);
void drawCoordinateLabel(cv::Mat &image, cv::Point2f position, cv::Point2f coordinate);
void drawPointLabels(cv::Mat &image, const std::vector<cv::Point2f> &points);
void drawPointLabels(cv::Mat &image, cv::Point2f point);
void keepPointsInRects(const std::vector<cv::Rect> &rects, std::vector<cv::Point2f> &points, bool draw);
double radToDeg(double radians);
// rotateVector takes degrees whereas the standard trigonometric functions take radians, hence the
// pair of converters.
double degToRad(double degrees);

} // namespace FiducialMatching
