/*
 * Finds the dark squares and ArUco markers of a flat calibration target in camera images, pairs
 * their corners with table coordinates, and fits and judges homographies and lens distortion from
 * those pairs. Square candidates come from findChessboardCorners, and sampleContourIntensities
 * prepares them for filterDuplicateContours. Marker corners from detectArUcoMarkers give a first
 * homography, which findBestArUcoContour tests by mapping nearby squares onto the integer grid. In
 * each correspondence, first is the table point and second the image point. Homography fits report
 * failure as a zero matrix, so isUsableHomography has to be asked before a result is used for
 * mapping.
 */
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"

#include "common/utilities/vision/imageprocessing.h"
#include "common/utilities/vision/samplestatistics.h"
#include "job-manager/vision/sorvek-vision/opencvcompat.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <iostream>
#include <set>
#include <string>

namespace {

const cv::Scalar kGreen(0, 255, 0);
const cv::Scalar kRed(0, 0, 255);

// Applies a homography with the perspective division by w. H must already be CV_64F, since
// at<double> reads the raw bytes without converting; asDouble serves that purpose. A point whose w
// is 0 comes out infinite or NaN.
cv::Point2d mapThrough(const cv::Mat &H, double u, double v)
{
    const double w = H.at<double>(2, 0) * u + H.at<double>(2, 1) * v + H.at<double>(2, 2);
    return cv::Point2d((H.at<double>(0, 0) * u + H.at<double>(0, 1) * v + H.at<double>(0, 2)) / w,
                       (H.at<double>(1, 0) * u + H.at<double>(1, 1) * v + H.at<double>(1, 2)) / w);
}

// Always returns a matrix with its own storage, so changing the result cannot reach the caller's
// matrix even when that was double already. calibrateIntrinsics relies on this when OpenCV writes
// into K.
cv::Mat asDouble(const cv::Mat &m)
{
    cv::Mat d;
    m.convertTo(d, CV_64F);
    return d;
}

// Compares the spread across the best line through the points with the spread along it, using the
// eigenvalues of their 2x2 scatter matrix. For (0,0), (1,0), (0,1) the trace is 4/3 and the
// determinant 1/3, which gives eigenvalues 1 and 1/3, so they are not collinear. Only x and y
// count, also for 3D points.
template<typename P>
bool pointsCollinear(const std::vector<P> &points)
{
    // Two points or fewer lie on a line in any case, and callers want them refused like a real
    // line.
    if (points.size() < 3)
        return true;
    double sx = 0, sy = 0;
    for (const P &p : points)
        sx += p.x, sy += p.y;
    const double mx = sx / double(points.size()), my = sy / double(points.size());
    double xx = 0, yy = 0, xy = 0;
    for (const P &p : points) {
        const double dx = p.x - mx, dy = p.y - my;
        xx += dx * dx, yy += dy * dy, xy += dx * dy;
    }
    const double trace = xx + yy;
    const double det = xx * yy - xy * xy;
    // Smallest eigenvalue of the scatter against the largest.
    const double disc = std::sqrt(std::max(trace * trace / 4 - det, 0.0));
    const double largest = trace / 2 + disc, smallest = trace / 2 - disc;
    // Written as a negation so that NaN input counts as collinear too, as do points that all
    // coincide. The eigenvalues are squared lengths, so the ratio 1e-10 means a width of 1e-5 of
    // the length.
    return !(largest > 0) || smallest <= largest * 1e-10;
}

void drawPolygons(cv::Mat &image, const std::vector<std::vector<cv::Point>> &contours, const cv::Scalar &colour)
{
    if (!contours.empty())
        cv::drawContours(image, contours, -1, colour, 3, cv::LINE_AA);
}

cv::Mat colourCopy(const cv::Mat &gray)
{
    cv::Mat colour;
    cv::cvtColor(gray, colour, cv::COLOR_GRAY2BGR);
    return colour;
}

// Flattens the lists into two arrays that match by index, which is the form findHomography needs.
// The table point's z is dropped, because the fit treats the target as a plane.
void collect(const SquareList &lists, std::vector<cv::Point2f> &image, std::vector<cv::Point2f> &table)
{
    for (const CorrespondenceList &list : lists)
        for (const Correspondence &c : list) {
            image.push_back(c.second);
            table.emplace_back(c.first.x, c.first.y);
        }
}

} // namespace

// Formats the suffix printf-style and appends it to the prefix. A null prefix turns debug output
// off, and an empty image is skipped, so callers may pass images that were never filled.
void writeDebugImage(const SorvekCalibrationParams &params, const cv::Mat &image, const char *suffixFormat, ...)
{
    if (!params.mp_imageNamePrefix || image.empty())
        return;
    char suffix[512];
    va_list args;
    va_start(args, suffixFormat);
    // vsnprintf cuts a longer suffix at 511 characters and still terminates it.
    std::vsnprintf(suffix, sizeof suffix, suffixFormat, args);
    va_end(args);
    const std::string name = *params.mp_imageNamePrefix + suffix;
    // A failed debug write is only logged, so that it can't abort the detection or calibration
    // that asked for it.
    try {
        imWriteEncrypted(name.c_str(), ".jpg", image, 0.5f);
    } catch (const std::exception &e) {
        qWarning() << "Debug image not written:" << e.what();
    }
}

// --- square detection ------------------------------------------------------------

int fitLeastSquaresLine(const std::vector<cv::Point2d> &points, double &slope, double &intercept, double &residual)
{
    const double n = double(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const cv::Point2d &p : points)
        sx += p.x, sy += p.y, sxx += p.x * p.x, sxy += p.x * p.y;
    const double D = n * sxx - sx * sx;
    // D is 0 when all x are equal, which includes a single point, and when there are no points. No
    // slope exists then, so the outputs are zeroed and -1 is returned.
    if (D == 0) {
        slope = intercept = residual = 0;
        return -1;
    }
    slope = (n * sxy - sx * sy) / D;
    intercept = (sy * sxx - sxy * sx) / D;
    double r = 0;
    for (const cv::Point2d &p : points) {
        const double e = p.y - (slope * p.x + intercept);
        r += e * e;
    }
    residual = r / n;
    return 0;
}

// Looks for the stretch of the sorted area list that lies closest to a straight line, since
// squares of one target have similar areas that change gradually while stray contours jump. The
// list must be sorted ascending. An empty list leaves lo and hi untouched, so callers set them
// beforehand.
void computeAreaFilterWindow(const std::vector<std::pair<double, std::vector<cv::Point>>> &sortedAreas,
                             SorvekCalibrationParams params, double &lo, double &hi)
{
    const int N = int(sortedAreas.size());
    if (N == 0)
        return;
    const int W = int(params.ExpectedCornersMin * params.AreaFilterWindowRatio);
    const int K = N - W;
    int start = 0, end = 0;
    if (K > 0) {
        double best = 9999999.0;
        std::deque<double> errors;
        SampleStatistics stats;
        const double minSamples = params.ExpectedCornersMin * params.AreaFilterFitNumSampleFactor;
        const double maxSamples = params.ExpectedCornersMin * params.AreaFilterFitStatisticsFactor;
        for (int i = 0; i < K; ++i) {
            std::vector<cv::Point2d> points;
            double sum = 0;
            for (int k = 0; k < W; ++k) {
                points.emplace_back(double(k), sortedAreas[size_t(i + k)].first);
                sum += sortedAreas[size_t(i + k)].first;
            }
            const double mean = sum / W;
            double slope = 0, intercept = 0, residual = 0;
            fitLeastSquaresLine(points, slope, intercept, residual);
            // Dividing by the mean area keeps large squares from looking worse than small ones
            // merely because of their size. A steady rise in area costs nothing here, as the
            // fitted line absorbs it.
            const double err = residual / mean;
            // A new best must beat the old one by the factor AreaFilterMinErrorIncrement. With 0.9
            // and a best of 1.0, an error of 0.95 does not restart the range but 0.85 does. A
            // restart also drops the error statistics, which described the former range.
            if (best * params.AreaFilterMinErrorIncrement > err) {
                best = err;
                start = end = i;
                errors.assign(1, err);
                stats.clear();
                stats.add(err);
            }
            // The first windows after a restart extend the range unconditionally, because a
            // standard deviation from so few errors says little. After that, a window's error must
            // lie close enough to the running mean.
            const bool extend = double(errors.size()) < minSamples ||
                                std::abs(err - stats.mean()) < params.AreaFilterNumStdDeviations * stats.standardDeviation();
            if (extend) {
                end = i + W - 1;
                errors.push_back(err);
                stats.add(err);
                // Keeps the statistics to the latest errors, so that the comparison follows a slow
                // drift along the range. The deque and stats must drop the same value to stay in
                // step.
                if (double(errors.size()) > maxSamples) {
                    stats.remove(errors.front());
                    errors.pop_front();
                }
            }
        }
    }
    // Widens the range at both ends: with a factor of 0.2, areas from 1000 to 2000 become the
    // limits 800 and 2400.
    lo = sortedAreas[size_t(start)].first * (1 - params.AreaFilterRangeExtendFactor);
    hi = sortedAreas[size_t(end)].first * (1 + params.AreaFilterRangeExtendFactor);
}

void filterParallelogramContours(const std::vector<std::vector<cv::Point>> &contours, const cv::Mat &gray,
                                 SorvekCalibrationParams params, std::vector<std::vector<cv::Point>> &acceptedContours,
                                 std::vector<std::vector<cv::Point>> &acceptedPolygons, std::vector<Square> &squares,
                                 std::vector<std::vector<cv::Point>> &rejectedPolygons)
{
    // Only the two accepted lists are cleared. squares and rejectedPolygons are appended to, so
    // squares must come in empty if it is to match acceptedPolygons by index.
    acceptedContours.clear();
    acceptedPolygons.clear();
    const cv::Size window(params.CornerSubpixWindowSize, params.CornerSubpixWindowSize);
    const cv::Size zeroZone(params.CornerSubpixIgnoreWindowSize, params.CornerSubpixIgnoreWindowSize);
    const cv::TermCriteria criteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 300, 0.1);
    for (const std::vector<cv::Point> &contour : contours) {
        const double perimeter = cv::arcLength(contour, true);
        std::vector<cv::Point> polygon;
        // The tolerance grows with the perimeter, so the same shape simplifies alike at any size:
        // with 0.05, an outline of 400 pixels may deviate by 20. Outlines that don't reduce to
        // exactly four vertices are dropped and don't appear among the rejected polygons.
        cv::approxPolyDP(contour, polygon, perimeter * params.ContourApproximationEpsilon, true);
        if (polygon.size() != 4)
            continue;
        Square corners(polygon.begin(), polygon.end());
        // Refines on the grey image rather than the thresholded one, whose edges have been moved
        // by thresholding and dilation. The shape tests below use these refined positions. The
        // window size is half the side of the search area, as OpenCV defines it.
        cv::cornerSubPix(gray, corners, window, zeroZone, criteria);
        for (size_t i = 0; i < 4; ++i)
            polygon[i] = cv::Point(int(std::round(corners[i].x)), int(std::round(corners[i].y)));
        cv::Point2d q[4];
        double len[4];
        for (int i = 0; i < 4; ++i) {
            // Edge i runs from corner i to the next, so edges 0 and 2 are opposite each other, as
            // are 1 and 3.
            q[i] = cv::Point2d(corners[size_t((i + 1) % 4)]) - cv::Point2d(corners[size_t(i)]);
            len[i] = std::sqrt(q[i].dot(q[i]));
        }
        // Each angle is the turn from one edge to the next, 90 degrees at every corner of a
        // rectangle. In a parallelogram opposite turns are equal, which the ratio test checks.
        double alpha[4];
        for (int i = 0; i < 4; ++i)
            alpha[i] = std::acos(q[i].dot(q[(i + 1) % 4]) / (len[i] * len[(i + 1) % 4]));
        const double T = params.ParallelogramFilterRatio;
        // Sums the relative length differences of both pairs of opposite edges. Lengths 100, 50,
        // 90, 50 give 0 + 10/190, about 0.053, which passes for a ratio of 0.1. An edge of length
        // zero makes its angles NaN, and since comparisons with NaN are false, the shape is
        // rejected.
        const bool sides = T > std::abs(len[1] - len[3]) / (len[1] + len[3]) + std::abs(len[0] - len[2]) / (len[0] + len[2]);
        const bool angles = T > std::abs(1 - alpha[1] / alpha[3]) + std::abs(1 - alpha[0] / alpha[2]);
        if (sides && angles) {
            acceptedContours.push_back(contour);
            acceptedPolygons.push_back(polygon);
            squares.push_back(corners);
        } else {
            rejectedPolygons.push_back(polygon);
        }
    }
}

// Refines every point of each contour, without reducing it to four corners first. An empty contour
// still adds an empty entry, so refined[i] always belongs to contours[i].
void refineContourCorners(const std::vector<std::vector<cv::Point>> &contours, const cv::Mat &gray,
                          SorvekCalibrationParams params, std::vector<Square> &refined)
{
    refined.clear();
    for (const std::vector<cv::Point> &contour : contours) {
        Square points(contour.begin(), contour.end());
        for (size_t i = 0; i < points.size(); ++i)
            std::cerr << i << ": " << points[i].x << "," << points[i].y << std::endl;
        if (!points.empty())
            cv::cornerSubPix(gray, points, cv::Size(params.CornerSubpixWindowSize, params.CornerSubpixWindowSize),
                             cv::Size(params.CornerSubpixIgnoreWindowSize, params.CornerSubpixIgnoreWindowSize),
                             cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 300, 0.1));
        refined.push_back(points);
    }
}

// Tries several strengths of dilation and keeps the one that yields the most parallelograms below
// ExpectedCornersMax. Each round starts again from the grey image, so rounds don't build on each
// other. Without any usable round the result is empty.
std::vector<Square> findChessboardCorners(const cv::Mat &gray, SorvekCalibrationParams params)
{
    const cv::Mat kernel =
        cv::getStructuringElement(cv::MORPH_RECT, cv::Size(params.MorphologyKernelSize, params.MorphologyKernelSize));
    // Estimates the area of one square from the share of the image that the target should cover.
    // An image of 2000 x 1000 with a coverage of 0.5 and 100 expected squares gives 10000 pixels,
    // a side of 100. Both the threshold window and the minimum contour area follow from it.
    const double expectedArea = double(gray.cols * gray.rows) * params.TargetCoverage / params.ExpectedCornersMax;
    const int w = int(std::sqrt(expectedArea) * params.AdaptiveThresholdWindowSizeFactor);
    const int w2 = int(std::min(double(w), params.AdaptiveThresholdWindowSizeMax));
    // adaptiveThreshold requires an odd block size above 1. The integer division makes both 50 and
    // 51 into 51; w2 has to be at least 2 for the result to be valid.
    const int blockSize = 2 * (w2 / 2) + 1;

    std::vector<Square> result;
    int chosen = -1;
    cv::Mat kept[7];
    for (int N = 0; N <= params.NumErosionsMax; ++N) {
        cv::Mat thresh;
        cv::adaptiveThreshold(gray, thresh, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, blockSize,
                              params.AdaptiveThresholdOffset);
        // Dilation grows the white background, which shrinks the dark squares and so parts those
        // that touch at their corners. More rounds separate them better but can eat up small
        // squares. Round 0 uses the thresholded image as it is.
        cv::Mat eroded;
        if (N == 0)
            eroded = thresh.clone();
        else
            cv::dilate(thresh, eroded, kernel, cv::Point(-1, -1), N, cv::BORDER_CONSTANT,
                       cv::morphologyDefaultBorderValue());
        // Keeps the debug picture independent of whatever findContours does to its input.
        const cv::Mat erodedCopy = eroded.clone();
        std::vector<std::vector<cv::Point>> contours;
        // Dark squares are holes in the white area, so the contour retrieval must include inner
        // boundaries; RETR_LIST returns them along with the outer ones, without nesting.
        cv::findContours(eroded, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);

        cv::Mat base = colourCopy(gray);
        drawPolygons(base, contours, kGreen);

        const double minArea = expectedArea * params.ContourAreaRatioMin;
        std::vector<std::pair<double, std::vector<cv::Point>>> entries;
        std::vector<std::vector<cv::Point>> large, small;
        for (const auto &contour : contours) {
            const double area = cv::contourArea(contour);
            if (area > minArea) {
                entries.emplace_back(area, contour);
                large.push_back(contour);
            } else {
                small.push_back(contour);
            }
        }
        cv::Mat sizes = colourCopy(gray);
        drawPolygons(sizes, large, kGreen);
        drawPolygons(sizes, small, kRed);

        // computeAreaFilterWindow reads neighbouring entries as neighbouring sizes, so the sort
        // has to come first.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        double lo = 0, hi = 0;
        computeAreaFilterWindow(entries, params, lo, hi);
        std::vector<std::vector<cv::Point>> areaContours, rejected;
        // Both limits are exclusive. If there were no entries, lo and hi stay 0, but then nothing
        // is left to sort out either.
        for (const auto &entry : entries)
            (lo < entry.first && entry.first < hi ? areaContours : rejected).push_back(entry.second);
        cv::Mat areaImage = colourCopy(gray);
        drawPolygons(areaImage, areaContours, kGreen);
        drawPolygons(areaImage, rejected, kRed);

        std::vector<std::vector<cv::Point>> acceptedContours, acceptedPolygons, rejectedPolygons;
        std::vector<Square> squares;
        filterParallelogramContours(areaContours, gray, params, acceptedContours, acceptedPolygons, squares,
                                    rejectedPolygons);
        cv::Mat parallelograms = colourCopy(gray);
        drawPolygons(parallelograms, acceptedPolygons, kGreen);
        drawPolygons(parallelograms, rejectedPolygons, kRed);

        const size_t n = squares.size(), m = result.size();
        // Only a strictly larger count replaces the result, so on a tie the weaker dilation wins,
        // which distorts the outlines less. The max with 0 stops a negative setting from turning
        // into a huge unsigned limit. With a limit of 50 and 40 squares held, 48 are taken, while
        // 50 are only logged.
        if (n > m && n < size_t(std::max(params.ExpectedCornersMax, 0))) {
            result = std::move(squares);
            chosen = N;
            kept[1] = thresh, kept[2] = erodedCopy, kept[3] = base, kept[4] = sizes, kept[5] = areaImage;
            kept[6] = parallelograms;
        } else if (n > m) {
            qDebug() << "Found more contours than expected";
        }
    }
    static const char *const kNames[7] = {"0.input_image", "1.adaptive_thresh", "2.eroded", "3.base_contours",
                                          "4.small_contours", "5.area_contours", "6.parallelogram_contours"};
    kept[0] = gray;
    // The names match kept by index. If no round was chosen, entries 1 to 6 are empty and skipped,
    // and only the input image is written, with -1 as its number of erosions.
    for (int i = 0; i < 7; ++i)
        writeDebugImage(params, kept[i], "_%d_erosions_%s.edi", chosen, kNames[i]);
    return result;
}

// --- markers -------------------------------------------------------------------------

bool arucoMarkerCorners(int id, cv::Point2d corners[4])
{
    if (id < 0 || id > 33)
        return false;
    const int r = id / 5, c = id % 5;
    // The fifth id of each row gets four identical points and still counts as known. A homography
    // from such a marker fails, since pointsCollinear is true for coinciding points, and
    // findBestArUcoContour then passes over it.
    if (c == 4) {
        for (int j = 0; j < 4; ++j)
            corners[j] = cv::Point2d(-1, -1);
        return true;
    }
    const double cx = 4.5 + 10.0 * c + (r % 2 ? 4.0 : 0.0);
    const double cy = 2.5 + 4.0 * r;
    // Half the diagonal of a marker that stands on its tip. The corners are therefore centre plus
    // or minus d on one axis: (28.5, 5.677), (29.323, 6.5) and so on for id 7. Their order
    // matters, because detectArUcoMarkers pairs them with the detected corners by index.
    const double d = 0.823;
    corners[0] = {cx, cy - d};
    corners[1] = {cx + d, cy};
    corners[2] = {cx, cy + d};
    corners[3] = {cx - d, cy};
    return true;
}

OpenCvCompat::ArucoDetectorSettings targetArucoSettings()
{
    OpenCvCompat::ArucoDetectorSettings s;
    // With these limits and this step the window sizes are 50, 100 and so on up to 350, seven in
    // all, to cope with markers of different size and lighting.
    s.adaptiveThreshWinSizeMin = 50;
    s.adaptiveThreshWinSizeMax = 350;
    s.adaptiveThreshWinSizeStep = 50;
    s.refineCorners = true;
    s.markerBorderBits = 1;
    s.perspectiveRemovePixelPerCell = 10;
    // A share of each cell's edge: with 10 pixels per cell, 0.15 comes to one whole pixel ignored
    // on each side, so slightly misplaced cell borders don't disturb the bit reading.
    s.perspectiveRemoveIgnoredMarginPerCell = 0.15;
    return s;
}

// Returns one list of four correspondences per recognised marker. Markers from all images go into
// the same result without a note of their image, so views from different camera positions can't be
// told apart afterwards.
SquareList detectArUcoMarkers(const std::vector<cv::Mat> &images, SorvekCalibrationParams params, float tableHeight)
{
    const OpenCvCompat::ArucoDetectorSettings settings = targetArucoSettings();
    SquareList result;
    int counter = 1;
    for (const cv::Mat &image : images) {
        cv::Mat gray;
        if (image.channels() == 3)
            cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
        else
            gray = image;
        std::vector<int> ids;
        std::vector<std::vector<cv::Point2f>> corners, rejected;
        OpenCvCompat::detectArucoMarkers(gray, ids, corners, settings, &rejected);
        cv::Mat debug = gray.clone();
        OpenCvCompat::drawArucoMarkers(debug, corners, ids, cv::Scalar(0, 255, 0));
        OpenCvCompat::drawArucoMarkers(debug, rejected, {}, cv::Scalar(100, 0, 255));
        // The precision pads the number to three digits, giving 001 for the first image. The
        // counter advances for every image, also when no marker is found.
        writeDebugImage(params, debug, "_%0.3d_ArUco.edi", counter++);
        for (size_t m = 0; m < ids.size(); ++m) {
            cv::Point2d table[4];
            // Ids beyond the target's table have no marker on it: skipped.
            if (!arucoMarkerCorners(ids[m], table) || corners[m].size() != 4)
                continue;
            CorrespondenceList list;
            for (int j = 0; j < 4; ++j)
                list.emplace_back(cv::Point3f(float(table[j].x), float(table[j].y), tableHeight),
                                  corners[m][size_t(j)]);
            result.push_back(list);
        }
    }
    return result;
}

// Judges each marker by how well its own homography predicts the squares around it, and returns
// the marker with the lowest error bound. If none qualifies, the result is empty, error is 9999
// and the centre outputs keep their former values.
CorrespondenceList findBestArUcoContour(const SquareList &markers, const std::vector<Square> &squares,
                                        SorvekCalibrationParams params, double &error, double &centreX,
                                        double &centreY)
{
    double best = 9999;
    CorrespondenceList result;
    for (const CorrespondenceList &marker : markers) {
        // Four corners determine a homography exactly, so the marker's own fit error would say
        // nothing about its quality. That is why the surrounding squares serve as the test.
        const cv::Mat H = computeH(SquareList{marker});
        if (!isUsableHomography(H))
            continue;
        printH(H);
        cv::Point2d centre(0, 0);
        for (const Correspondence &c : marker)
            centre += cv::Point2d(c.second);
        centre /= double(marker.size());
        qDebug() << "ArUco Contour X,Y " << centre.x << "," << centre.y;

        std::vector<std::pair<double, const Square *>> near;
        // Holds pointers into squares, which stay valid because that vector is not changed during
        // the call.
        for (const Square &square : squares) {
            cv::Point2d mean(0, 0);
            for (const cv::Point2f &p : square)
                mean += cv::Point2d(p);
            if (!square.empty())
                mean /= double(square.size());
            near.emplace_back(cv::norm(mean - centre), &square);
        }
        std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        // Takes only the nearest squares, because a homography from one small marker grows less
        // accurate with distance. Negative settings are raised to 0 before the unsigned
        // conversion.
        const size_t f = std::min(near.size(), size_t(std::max(0, params.HomographyInvalidFitMin +
                                                                       params.CalibrateDistortionMinContours)));
        std::vector<std::pair<double, CorrespondenceList>> kept;
        for (size_t i = 0; i < f; ++i) {
            double sum = 0;
            CorrespondenceList list;
            for (const cv::Point2f &p : *near[i].second) {
                const cv::Point2d t = mapThrough(H, p.x, p.y);
                // Square corners lie on whole table coordinates, so the distance to the nearest
                // whole number serves as the error. A corner mapped to (3.04, 6.97) snaps to (3,
                // 7) and adds 0.05.
                const double gx = std::round(t.x), gy = std::round(t.y);
                sum += std::hypot(t.x - gx, t.y - gy);
                list.emplace_back(cv::Point3f(float(gx), float(gy), 0.0f), p);
            }
            // The limit applies to the sum over the square's corners, so four corners may be off
            // by 0.1 each on average.
            if (sum <= 0.4)
                kept.emplace_back(sum, list);
        }
        std::stable_sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        const size_t count = std::min(kept.size(), size_t(std::max(0, params.CalibrateDistortionMinContours)));
        // A setting of CalibrateDistortionMinContours below 4 therefore lets no marker qualify.
        if (count < 4)
            continue;
        SquareList lists;
        for (size_t i = 0; i < count; ++i)
            lists.push_back(kept[i].second);
        double mean = 0, max = 0, median = 0, stddev = 0, rms = 0;
        // The error is measured against the snapped grid points, using the same homography that
        // chose them.
        computeHError(H, lists, mean, max, median, stddev, rms, params);
        // Combines mean and scatter, so a marker with uneven errors loses to a steady one. Mean
        // 0.05 and deviation 0.02 with factors 3 and 1.5 give (0.06 + 0.05) * 1.5 = 0.165.
        const double bound =
            (stddev * params.HomographyNextFitErrorStdDev + mean) * params.HomographyNextFitErrorScale;
        qDebug() << "lErrorThreshold computed in ArUco finding: " << bound;
        if (best > bound) {
            best = bound;
            result = marker;
            centreX = centre.x;
            centreY = centre.y;
        }
    }
    error = best;
    return result;
}

// --- intensities and duplicates ---------------------------------------------------------

std::vector<IntensitySquare> sampleContourIntensities(const cv::Mat &gray, const std::vector<Square> &squares,
                                                      SorvekCalibrationParams params)
{
    std::vector<IntensitySquare> result;
    const int r = params.ContourIntensitySampleRadius;
    for (const Square &square : squares) {
        double mx = 0, my = 0;
        for (const cv::Point2f &p : square)
            mx += p.x, my += p.y;
        if (!square.empty())
            mx /= double(square.size()), my /= double(square.size());
        const int cx = int(mx), cy = int(my);
        // Cuts the window at the image border: with a radius of 2 and a centre at x = 1, columns 0
        // to 3 are read. A centre far enough outside leaves no pixels at all.
        const int x0 = std::max(cx - r, 0), x1 = cx + r < gray.cols ? cx + r : gray.cols - 1;
        const int y0 = std::max(cy - r, 0), y1 = cy + r < gray.rows ? cy + r : gray.rows - 1;
        std::uint64_t sum = 0;
        std::uint32_t count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++count)
                sum += gray.at<uchar>(y, x);
        // Integer division drops the fraction before the conversion to double. An empty window
        // gives 0 instead of a division by zero.
        const double intensity = count ? double(std::uint32_t(sum / count)) : 0.0;
        result.emplace_back(intensity, square);
    }
    return result;
}

// Two outlines are duplicates if their centres are no further apart than their average side and
// the sides are similar. Sides 10 and 16 differ by 6/26 = 0.23 and match, while 10 and 17 give
// 0.26 and don't. Diagonal neighbours of side 20 are about 28 apart and so stay separate. Two
// sides of 0 give NaN and never match.
bool isDuplicateContour(const ContourRecord &a, const ContourRecord &b)
{
    const double distance = std::hypot(a.cx - b.cx, a.cy - b.cy);
    return distance <= 0.5 * (a.side + b.side) && std::abs(a.side - b.side) / (a.side + b.side) < 0.25;
}

// Sweeps over the outlines in order of their distance h from the image origin, so each one is
// compared only with the active records near that distance instead of with all of them. One
// outline per group of duplicates survives, and bright ones are dropped at the end.
std::vector<Square> filterDuplicateContours(const std::vector<IntensitySquare> &squares)
{
    std::vector<ContourRecord> records;
    for (const IntensitySquare &pair : squares) {
        ContourRecord r;
        r.corners = pair.second;
        const cv::Moments m = cv::moments(pair.second, false);
        // A degenerate outline has no area and thus no centroid, so its centre keeps the record's
        // initial values.
        if (m.m00 != 0)
            r.cx = m.m10 / m.m00, r.cy = m.m01 / m.m00;
        r.h = std::sqrt(r.cx * r.cx + r.cy * r.cy);
        r.side = std::sqrt(cv::contourArea(pair.second));
        r.intensity = pair.first;
        records.push_back(r);
    }
    std::sort(records.begin(), records.end(), [](const auto &a, const auto &b) { return a.h < b.h; });
    std::vector<ContourRecord> active, final;
    int replaced = 0, notReplaced = 0;
    for (const ContourRecord &q : records) {
        auto it = std::find_if(active.begin(), active.end(), [&](const ContourRecord &r) {
            return isDuplicateContour(r, q);
        });
        if (it != active.end()) {
            // Of two duplicates, the one whose intensity is nearer to 3 is kept; on a tie the
            // record already held stays.
            if (std::abs(it->intensity - 3) > std::abs(q.intensity - 3)) {
                ++replaced;
                // The count has to be saved first, because assigning q overwrites the whole record
                // including the count.
                const std::uint32_t count = it->count + 1;
                *it = q;
                it->count = count;
            } else {
                ++notReplaced;
                ++it->count;
            }
        } else {
            active.push_back(q);
        }
        std::vector<ContourRecord> stay;
        for (ContourRecord &s : active)
            (q.h - q.side > s.h + s.side ? final : stay).push_back(s);
        active = std::move(stay);
    }
    // Records still active when the sweep ends have not been moved yet and would be lost without
    // this.
    final.insert(final.end(), active.begin(), active.end());
    SampleStatistics counts, intensities;
    std::vector<Square> result;
    for (const ContourRecord &r : final) {
        counts.add(double(r.count));
        intensities.add(r.intensity);
        // The statistics above include the bright outlines too; only the returned list is limited
        // to dark ones.
        if (r.intensity <= 128)
            result.push_back(r.corners);
    }
    qDebug() << "Avg image value:  " << intensities.mean() << " median: " << intensities.percentile(0.5)
             << " stddev: " << intensities.standardDeviation();
    qDebug() << "Duplicates:  Avg " << counts.mean() << " median: " << counts.percentile(0.5)
             << " stddev: " << counts.standardDeviation();
    qDebug() << "Input contours size: " << squares.size();
    qDebug() << "Filtered contours size: " << result.size();
    qDebug() << "Replaced: " << replaced << " Not replaced: " << notReplaced;
    return result;
}

// --- camera model ---------------------------------------------------------------------------

SquareList undistortCorrespondences(const SquareList &lists, cv::Mat K, cv::Mat D)
{
    SquareList result;
    for (const CorrespondenceList &list : lists) {
        CorrespondenceList out;
        for (const Correspondence &c : list) {
            std::vector<cv::Point2f> in{c.second}, ideal;
            // Passing K again as the last argument turns the result back into pixels; without it
            // undistortPoints would return normalised coordinates.
            cv::undistortPoints(in, ideal, K, D, cv::noArray(), K);
            out.emplace_back(c.first, ideal.front());
        }
        result.push_back(out);
    }
    return result;
}

// Rounds each table point to the grid and computes where the camera should see that grid point. H
// must map from table to image here, the direction computeHInverse gives, not computeH. On a false
// return the outputs hold the points up to and including the one that failed.
bool snapToPatternGrid(const std::vector<cv::Point3f> &targetPoints, std::vector<cv::Point3f> &gridPoints,
                       double maxRoundingDistance, cv::Mat H, std::vector<cv::Point2f> &imagePoints, cv::Mat K,
                       cv::Mat D, SorvekCalibrationParams params)
{
    gridPoints.clear();
    imagePoints.clear();
    const cv::Mat h = asDouble(H), k = asDouble(K);
    std::vector<cv::Point3f> normalised;
    bool ok = true;
    for (const cv::Point3f &p : targetPoints) {
        const float gx = std::round(p.x), gy = std::round(p.y);
        gridPoints.emplace_back(gx, gy, p.z);
        const cv::Point2d image = mapThrough(h, gx, gy);
        imagePoints.emplace_back(float(image.x), float(image.y));
        // Undoes the camera matrix to get the viewing ray at depth 1, because projectPoints below
        // applies K again together with the distortion.
        normalised.emplace_back(float((image.x - k.at<double>(0, 2)) / k.at<double>(0, 0)),
                                float((image.y - k.at<double>(1, 2)) / k.at<double>(1, 1)), 1.0f);
        const bool far = std::hypot(double(p.x - gx), double(p.y - gy)) > maxRoundingDistance;
        // The rounded values are whole numbers, so the margin of 0.01 only makes the limits
        // inclusive: with a range of 0 to 10, both 0 and 10 pass while -1 and 11 fail.
        const bool outside = gx <= params.PatternMinX - 0.01 || gx >= params.PatternMaxX + 0.01 ||
                             gy <= params.PatternMinY - 0.01 || gy >= params.PatternMaxY + 0.01;
        if (far || outside) {
            ok = false;
            break;
        }
    }
    if (!normalised.empty()) {
        const cv::Mat zero = cv::Mat::zeros(3, 1, CV_64F);
        // With zero rotation and translation the rays are already in camera coordinates, so this
        // step only adds distortion and converts to pixels. It replaces the undistorted positions
        // collected in the loop.
        cv::projectPoints(normalised, zero, zero, k, D, imagePoints, cv::noArray(), 0);
    }
    return ok;
}

void printCamValues(cv::Mat K, cv::Mat D)
{
    const cv::Mat k = asDouble(K), d = asDouble(D);
    qDebug() << "Cam matrix:";
    for (int i = 0; i < k.rows; ++i)
        qDebug().noquote() << QString::asprintf("%6.2f  %6.2f  %6.2f", double(float(k.at<double>(i, 0))),
                                                double(float(k.at<double>(i, 1))), double(float(k.at<double>(i, 2))));
    qDebug() << "";
    qDebug() << "Dist:";
    // OpenCV stores the coefficients as k1, k2, p1, p2, k3, which is why k3 is read from index 4.
    if (d.total() >= 5)
        qDebug() << "k1: " << float(d.at<double>(0)) << " k2: " << float(d.at<double>(1))
                 << " k3: " << float(d.at<double>(4)) << "p1: " << float(d.at<double>(2))
                 << "p2: " << float(d.at<double>(3));
}

// --- homographies ---------------------------------------------------------------------------

bool isUsableHomography(const cv::Mat &H)
{
    if (H.rows != 3 || H.cols != 3)
        return false;
    const cv::Mat h = asDouble(H);
    if (!cv::checkRange(h))
        return false;
    const double det = cv::determinant(h);
    // A homography is defined only up to scale, and scaling it by 10 multiplies both the
    // determinant and the cubed norm by 1000, so the test doesn't depend on scale. The zero matrix
    // that marks a failed fit gives 0 > 0 and is refused.
    return std::isfinite(det) && std::abs(det) > 1e-12 * std::pow(cv::norm(h, cv::NORM_INF), 3);
}

// Refuses input that can't fix a homography, namely fewer than four pairs or points on one line,
// and turns OpenCV exceptions into the same zero matrix. Callers thus have one kind of failure to
// check.
static cv::Mat fitHomography(const std::vector<cv::Point2f> &from, const std::vector<cv::Point2f> &to)
{
    if (from.size() < 4 || from.size() != to.size() || pointsCollinear(from) || pointsCollinear(to))
        return cv::Mat::zeros(3, 3, CV_64F);
    try {
        // Method 0 is a plain least-squares fit over all pairs, so a single wrong pair shifts the
        // result; the threshold, iteration and confidence arguments have no effect with it.
        const cv::Mat H = cv::findHomography(from, to, 0, 3, cv::noArray(), 2000, 0.995);
        return isUsableHomography(H) ? H : cv::Mat::zeros(3, 3, CV_64F);
    } catch (const cv::Exception &e) {
        qWarning() << "Homography fit failed:" << e.what();
        return cv::Mat::zeros(3, 3, CV_64F);
    }
}

// Maps image points to table coordinates.
cv::Mat computeH(const SquareList &lists)
{
    std::vector<cv::Point2f> image, table;
    collect(lists, image, table);
    return fitHomography(image, table);
}

// Maps table coordinates to image points. It is fitted anew with the roles exchanged, so with more
// than four pairs it can differ slightly from the matrix inverse of computeH.
cv::Mat computeHInverse(const SquareList &lists)
{
    std::vector<cv::Point2f> image, table;
    collect(lists, image, table);
    return fitHomography(table, image);
}

// Neighbouring squares can share a grid corner, so the same table point may occur several times;
// only its first occurrence is kept, which gives each grid point equal weight. Lists without
// exactly four corners are ignored altogether.
CorrespondenceList filterDuplicateCorrespondences(const SquareList &lists, const SorvekCalibrationParams &params)
{
    CorrespondenceList out;
    std::set<std::pair<int, int>> seen;
    int total = 0, duplicate = 0;
    for (const CorrespondenceList &list : lists) {
        if (list.size() != 4)
            continue;
        for (const Correspondence &c : list) {
            ++total;
            // Shifts the coordinates so that the pattern's minimum becomes cell 0. With a range of
            // -2 to 5, x = -2 gives 0 and x = 5 gives 7, the last one allowed.
            const int column = int(c.first.x) - params.PatternMinX;
            const int row = int(c.first.y) - params.PatternMinY;
            if (column < 0 || row < 0 || column > params.PatternMaxX - params.PatternMinX ||
                row > params.PatternMaxY - params.PatternMinY)
                continue;
            if (seen.insert({column, row}).second)
                out.push_back(c);
            else
                ++duplicate;
        }
    }
    qDebug() << "Total points: " << total << " duplicate: " << duplicate << " kept: " << total - duplicate;
    return out;
}

// Maps the image points through H and measures the distance to their table points, so all results
// are in table units, not pixels. H must therefore go from image to table. A matrix that isn't 3x3
// produces no samples.
void computeHError(cv::Mat H, const SquareList &lists, double &mean, double &max, double &median,
                   double &standardDeviation, double &rms, SorvekCalibrationParams params)
{
    const CorrespondenceList flat = filterDuplicateCorrespondences(lists, params);
    const cv::Mat h = asDouble(H);
    SampleStatistics stats;
    if (h.rows == 3 && h.cols == 3)
        for (const Correspondence &c : flat) {
            const double u = c.second.x, v = c.second.y;
            double X = h.at<double>(0, 0) * u + h.at<double>(0, 1) * v + h.at<double>(0, 2);
            double Y = h.at<double>(1, 0) * u + h.at<double>(1, 1) * v + h.at<double>(1, 2);
            const double w = h.at<double>(2, 0) * u + h.at<double>(2, 1) * v + h.at<double>(2, 2);
            if (w != 0)
                X /= w, Y /= w;
            stats.add(std::sqrt((c.first.y - Y) * (c.first.y - Y) + (c.first.x - X) * (c.first.x - X)));
        }
    mean = stats.mean();
    median = stats.percentile(0.5);
    standardDeviation = stats.standardDeviation();
    max = stats.percentile(1.0);
    rms = stats.count() ? stats.rms() : 0.0; // no samples give no error, not NaN
    qDebug() << "H error.  mean: " << mean << " median: " << median << " stddev: " << standardDeviation
             << " max: " << max;
}

// --- drawings -------------------------------------------------------------------------------

int drawContourPredictions(cv::Mat &image, const std::vector<Square> &contours,
                           const std::vector<std::vector<cv::Point2f>> &predictions, const cv::Scalar &colour,
                           int thickness)
{
    for (size_t i = 0; i < contours.size() && i < predictions.size(); ++i)
        for (size_t j = 0; j < contours[i].size() && j < predictions[i].size(); ++j) {
            const cv::Point c(cvRound(contours[i][j].x), cvRound(contours[i][j].y));
            const cv::Point q(cvRound(predictions[i][j].x), cvRound(predictions[i][j].y));
            cv::circle(image, c, j < 2 ? 5 : 7, colour, thickness, cv::LINE_AA);
            cv::circle(image, q, 3, colour, thickness, cv::LINE_AA);
            cv::line(image, c, q, colour, 1, cv::LINE_AA);
        }
    return 0;
}

// The image is passed by value, but cv::Mat copies share their pixels, so the caller's picture is
// drawn on. The texts form two columns, at x = 20 and x = 1000, over a black band 300 pixels high.
int drawCamValues(cv::Mat image, int y, cv::Mat K, cv::Mat distortion, cv::Mat H, double mean, double median,
                  double standardDeviation, double cutoff)
{
    if (image.empty())
        return 0;
    const cv::Mat k = asDouble(K), d = asDouble(distortion), h = asDouble(H);
    cv::rectangle(image, cv::Rect(0, y, image.cols, 300), cv::Scalar(0, 0, 0), cv::FILLED, 8);
    const cv::Scalar white(255, 255, 255);
    // Moves the baseline down by the gap before drawing and by twice the text height afterwards,
    // so successive calls stack up without computing positions.
    auto put = [&](const QString &text, int x, int &baseline, int gap) {
        baseline += gap;
        cv::putText(image, text.toStdString(), cv::Point(x, baseline), cv::FONT_HERSHEY_PLAIN, 3.0, white, 2, 8);
        int b = 0;
        const cv::Size size = cv::getTextSize(text.toStdString(), cv::FONT_HERSHEY_PLAIN, 3.0, 2, &b);
        baseline += 2 * size.height;
    };
    // Missing elements read as 0, so empty or smaller matrices can be shown without reading out of
    // bounds.
    auto at = [](const cv::Mat &m, int r, int c) {
        return r < m.rows && c < m.cols ? m.at<double>(r, c) : 0.0;
    };
    auto el = [](const cv::Mat &m, int i) { return int(m.total()) > i ? m.at<double>(i) : 0.0; };
    int left = y + 40;
    left -= 0;
    put(QStringLiteral("Camera matrix:"), 20, left, 0);
    for (int r = 0; r < 3; ++r)
        put(QString::asprintf("%08.2f  %08.2f  %08.2f", at(k, r, 0), at(k, r, 1), at(k, r, 2)), 20, left,
            r == 2 ? 9 : 8);
    put(QString::asprintf("K1: %5.3f  K2: %5.3f  K3: %5.3f", el(d, 0), el(d, 1), el(d, 4)), 20, left, 0);
    put(QString::asprintf("P1: %6.4f P2: %6.4f", el(d, 2), el(d, 3)), 20, left, 0);
    int right = y + 40;
    put(QString::asprintf("H: %07.5f  %07.5f  %07.5f", at(h, 0, 0), at(h, 0, 1), at(h, 0, 2)), 1000, right, 0);
    for (int r = 1; r < 3; ++r)
        put(QString::asprintf("   %07.5f  %07.5f  %07.5f", at(h, r, 0), at(h, r, 1), at(h, r, 2)), 1000, right, 8);
    put(QString::asprintf("Err Avg: %5.4f  Med: %5.4f", mean, median), 1000, right, 8);
    put(QString::asprintf("Err Std: %5.4f  Cutoff: %5.4f", standardDeviation, cutoff), 1000, right, 8);
    return 0;
}

int drawLabel(cv::Mat image, int x, int y, const char *text)
{
    if (image.empty() || !text)
        return 0;
    int b = 0;
    const cv::Size size = cv::getTextSize(text, cv::FONT_HERSHEY_PLAIN, 3.0, 2, &b);
    // putText takes the lower left end of the text, so half its size is subtracted in x and added
    // in y to centre it. A text of 100 x 30 at (200, 100) starts at (155, 120).
    const cv::Point o(x - size.width / 2 + 5, y + 5 + size.height / 2);
    cv::rectangle(image, cv::Point(o.x, o.y + b), cv::Point(o.x + size.width + 10, o.y - size.height - 10),
                  cv::Scalar(0, 0, 0), 1, 8);
    cv::putText(image, text, o, cv::FONT_HERSHEY_PLAIN, 3.0, cv::Scalar(255, 255, 255), 2, 8);
    return 0;
}

int drawAllContours(cv::Mat &image, const std::vector<Square> &contours, const cv::Scalar &colour)
{
    std::vector<std::vector<cv::Point>> polygons;
    // drawContours needs integer points, so the subpixel corners are rounded for display only.
    for (const Square &s : contours) {
        std::vector<cv::Point> p;
        for (const cv::Point2f &q : s)
            p.emplace_back(cvRound(q.x), cvRound(q.y));
        polygons.push_back(p);
    }
    if (!polygons.empty())
        cv::drawContours(image, polygons, -1, colour, 3, cv::LINE_AA);
    return 0;
}

// --- intrinsics ---------------------------------------------------------------------------------

double calibrateIntrinsics(const SquareList &correspondences, const cv::Mat &image, SorvekCalibrationParams params,
                           cv::Mat &cameraMatrix, cv::Mat &distortion)
{
    const CorrespondenceList flat = filterDuplicateCorrespondences(correspondences, params);
    std::vector<cv::Point3f> objects;
    std::vector<cv::Point2f> images;
    for (const Correspondence &c : flat) {
        // z is set to 0 whatever the table height, because all points must lie in the target's own
        // plane.
        objects.emplace_back(c.first.x, c.first.y, 0.0f);
        images.push_back(c.second);
    }
    // Five coefficients and a pose need more than a handful of spread points.
    if (objects.size() < 6 || pointsCollinear(images) || pointsCollinear(objects)) {
        qWarning() << "calibrateIntrinsics: too few or collinear points" << objects.size();
        return -1;
    }
    cv::Mat K = asDouble(params.IntrinsicGuess);
    cv::Mat D = cv::Mat::zeros(5, 1, CV_64F);
    const cv::Mat given = asDouble(distortion);
    // Only the first four coefficients are taken over as starting values; the fifth, k3, always
    // starts at 0.
    for (int i = 0; i < 4 && i < int(given.total()); ++i)
        D.at<double>(i) = given.at<double>(i);
    double residual = -1;
    try {
        std::vector<cv::Mat> rvecs, tvecs;
        // The flags hold focal length and principal point at the guess, so only the distortion and
        // the pose are solved for. One flat view could hardly separate the focal length from the
        // distance to the target.
        residual = cv::calibrateCamera(std::vector<std::vector<cv::Point3f>>{objects},
                                       std::vector<std::vector<cv::Point2f>>{images}, image.size(), K, D, rvecs,
                                       tvecs,
                                       cv::CALIB_USE_INTRINSIC_GUESS | cv::CALIB_FIX_ASPECT_RATIO |
                                           cv::CALIB_FIX_PRINCIPAL_POINT | cv::CALIB_FIX_FOCAL_LENGTH,
                                       cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON));
    } catch (const cv::Exception &e) {
        qWarning() << "calibrateIntrinsics:" << e.what();
        return -1;
    }
    // The solver can end with non-finite numbers without throwing, so this is checked before
    // anything is handed out.
    if (!std::isfinite(residual) || !cv::checkRange(D))
        return -1;
    cameraMatrix = K;
    distortion = D;
    qDebug() << "Camera intrinsics resid: " << residual << " numPoint: " << objects.size();
    printCamValues(cameraMatrix, distortion);
    return residual;
}
