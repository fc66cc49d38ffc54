// Orientation of the chessboard target, correction of its points from the
// lens measurement, the final door-camera calibration and the engraved
// circle finder.

#include "common/utilities/vision/imageprocessing.h"
#include "common/utilities/vision/samplestatistics.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"
#include "job-manager/vision/sorvek-vision/opencvcompat.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace {

// Shared by the whole process and raised once per successful calibration. The atomic increment
// keeps two calibrations running at once from using the same file number.
std::atomic<int> s_csvCounter{0};

// The prefix is optional, and without one the names fall back to the working directory.
std::string prefixOf(const SorvekCalibrationParams &params)
{
    return params.mp_imageNamePrefix ? *params.mp_imageNamePrefix : std::string("./");
}

// A debug image's name after the folder prefix, from a printf format.
template <typename... Args>
std::string formatName(const char *format, Args... args)
{
    // snprintf cuts longer names at 511 characters instead of writing past the buffer.
    char name[512];
    std::snprintf(name, sizeof name, format, args...);
    return name;
}

} // namespace

// Decides by majority vote of the ArUco markers whether the target is upright: 1 for correct, -1
// for turned over, 0 when the markers don't settle it. Each image also leaves a debug picture with
// accepted markers in green and rejected candidates in red.
int checkPatternOrientation(const std::vector<cv::Mat> &images, SorvekCalibrationParams params)
{
    const OpenCvCompat::ArucoDetectorSettings settings = targetArucoSettings();
    // Shared by all images, so a marker id votes once even if several pictures show it. The first
    // sighting decides.
    std::set<int> counted;
    int correct = 0, incorrect = 0, k = 1;
    for (const cv::Mat &image : images) {
        cv::Mat gray;
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
        std::vector<int> ids;
        std::vector<std::vector<cv::Point2f>> corners, rejected;
        OpenCvCompat::detectArucoMarkers(gray, ids, corners, settings, &rejected);
        cv::Mat debug = image.clone();
        OpenCvCompat::drawArucoMarkers(debug, corners, ids, cv::Scalar(0, 255, 0));
        OpenCvCompat::drawArucoMarkers(debug, rejected, {}, cv::Scalar(100, 0, 255));
        writeDebugImage(params, debug, "_%0.3d_ArUco.edi", k++);
        for (size_t m = 0; m < ids.size(); ++m) {
            if (!counted.insert(ids[m]).second || corners[m].size() != 4)
                continue;
            // ArUco lists a marker's corners clockwise from its own top left, so corner 3 is its
            // bottom left. Image y grows downwards, so an upright marker has corner 3 below corner
            // 0 and a difference of zero or more.
            if (corners[m][3].y - corners[m][0].y >= 0)
                ++correct;
            else
                ++incorrect;
        }
    }
    const int total = correct + incorrect;
    // Two markers or fewer are too little evidence, whichever way they point.
    if (total <= 2) {
        qDebug() << "Returning 0 (undetermined) -- num markers found: " << total;
        return 0;
    }
    // The band from 0.2 to 0.5 stays undetermined. With ten markers, six correct ones give 1, five
    // give 0 and one gives -1.
    const float ratio = float(correct) / float(total);
    if (ratio > 0.5f) {
        qDebug() << "Returning 1 (correct) -- num markers found: " << total << " correct: " << correct;
        return 1;
    }
    if (ratio < 0.2f) {
        qDebug() << "Returning -1 (incorrect) -- num markers found: " << total << " correct: " << correct;
        return -1;
    }
    return 0;
}

// Places two images next to each other on a black canvas as high as the taller one. The width is
// twice that of the left image, so an empty left image gives a frame of no width. Both inputs need
// three channels to fit the CV_8UC3 canvas.
cv::Mat sideBySideFrame(const cv::Mat &left, const cv::Mat &right)
{
    cv::Mat frame = cv::Mat::zeros(std::max(left.rows, right.rows), 2 * left.cols, CV_8UC3);
    if (!left.empty())
        left.copyTo(frame(cv::Rect(0, 0, left.cols, left.rows)));
    // Both door cameras deliver one size; a larger right image is cut.
    if (!right.empty()) {
        // The intersection keeps the target inside the frame, and the source is cut to the same
        // size because a copy into a region needs equal sizes. With a left width of 640 and a
        // right width of 800, the region is 640 wide and 160 columns are dropped.
        const cv::Rect region = cv::Rect(left.cols, 0, right.cols, right.rows) & cv::Rect(0, 0, frame.cols, frame.rows);
        right(cv::Rect(0, 0, region.width, region.height)).copyTo(frame(region));
    }
    return frame.clone();
}

// Tells whether a candidate can join the chosen points without lying almost on a line through two
// of them, since collinear points do not determine a homography. With fewer than two chosen points
// there is no pair to test and the candidate is accepted.
bool isWellPlacedNeighbour(std::vector<cv::Point2f> chosen, const cv::Point2f &candidate)
{
    for (size_t i = 0; i < chosen.size(); ++i)
        for (size_t j = i + 1; j < chosen.size(); ++j) {
            const cv::Point2f a = chosen[i] - candidate, b = chosen[j] - candidate;
            const double da = std::sqrt(double(a.x) * a.x + double(a.y) * a.y);
            const double db = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
            // A point that practically coincides with a chosen one adds nothing, and its near-zero
            // length would spoil the division below.
            if (da < 0.1 || db < 0.1)
                return false;
            const float dot = a.x * b.x + a.y * b.y;
            // The value is the cosine of the angle at the candidate between the two chosen points,
            // and 0.995 is about 5.7 degrees. The absolute value also catches a candidate lying
            // between them. For (0,0) and (1,0), candidate (2,0) gives 1 and is refused, while
            // (0,1) gives 0.71 and passes.
            if (std::abs(double(dot)) / (da * db) > 0.995)
                return false;
        }
    return true;
}

// Replaces a nominal target point by its measured position. A point in the map is looked up
// directly; otherwise a homography from nominal to measured positions is fitted to nearby map
// points and applied. On false the point is left as it was.
bool interpolateFromNeighbors(TargetPointMap map, std::pair<float, float> &point, int count)
{
    // Map keys are whole nominal coordinates and int() cuts the fraction, so 10.7 looks up 10.
    const std::pair<int, int> key(int(point.first), int(point.second));
    const auto found = map.find(key);
    if (found != map.end()) {
        point = found->second;
        return true;
    }
    std::vector<std::pair<double, std::pair<int, int>>> candidates;
    for (const auto &[k, measured] : map) {
        const float dx = point.first - float(k.first), dy = point.second - float(k.second);
        candidates.emplace_back(std::sqrt(double(dx) * dx + double(dy) * dy), k);
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<cv::Point2f> nominal, measured;
    for (const auto &candidate : candidates) {
        if (int(nominal.size()) >= count)
            break;
        const cv::Point2f n(float(candidate.second.first), float(candidate.second.second));
        // Refused points don't count towards the limit, so the search moves outwards until enough
        // usable neighbours are found or the map is exhausted.
        if (!isWellPlacedNeighbour(nominal, n))
            continue;
        const std::pair<float, float> m = map[candidate.second];
        qDebug() << "Pattern: (" << n.x << "," << n.y << ") -> " << m.first << "," << m.second << ")";
        nominal.push_back(n);
        measured.emplace_back(m.first, m.second);
    }
    qDebug() << "Finding H.  Input points size: " << nominal.size();
    cv::Mat H;
    // A homography has eight degrees of freedom and each pair supplies two equations, hence four
    // pairs. Method 0 is a least-squares fit over all pairs, so the threshold, iteration and
    // confidence arguments, which serve the robust methods, have no effect.
    if (nominal.size() >= 4) {
        try {
            H = cv::findHomography(nominal, measured, 0, 3, cv::noArray(), 2000, 0.995);
        } catch (const cv::Exception &e) {
            qWarning() << "Target interpolation:" << e.what();
        }
    }
    // H is still empty here after too few pairs or an exception, so this test has to come before
    // its elements are read.
    if (!isUsableHomography(H)) {
        qWarning() << "Too few well-placed target points around (" << point.first << "," << point.second
                   << "), left as designed";
        return false;
    }
    qDebug() << "H: ";
    printH(H);
    const double x = point.first, y = point.second;
    // The third row gives the perspective divisor, without which the result would be right only
    // for affine mappings.
    const double w = H.at<double>(2, 0) * x + H.at<double>(2, 1) * y + H.at<double>(2, 2);
    const std::pair<float, float> mapped(float((H.at<double>(0, 0) * x + H.at<double>(0, 1) * y + H.at<double>(0, 2)) / w),
                                         float((H.at<double>(1, 0) * x + H.at<double>(1, 1) * y + H.at<double>(1, 2)) / w));
    qDebug() << "(" << x << "," << y << ") -> (" << mapped.first << "," << mapped.second << ")";
    point = mapped;
    return true;
}

// Corrects the object points one by one and keeps their order, their z and their image points, so
// the result pairs up with the input index by index.
CorrespondenceList applyTargetCorrection(const CorrespondenceList &correspondences, const TargetPointMap &map)
{
    CorrespondenceList result;
    result.reserve(correspondences.size());
    for (const Correspondence &c : correspondences) {
        const std::pair<int, int> key(int(c.first.x), int(c.first.y));
        const auto it = map.find(key);
        if (it != map.end())
            qDebug() << "Before interpolate: (" << it->second.first << "," << it->second.second << ")";
        else
            qDebug() << "Before interpolate: (N/A,N/A)";
        std::pair<float, float> point(c.first.x, c.first.y);
        // The return value can be ignored because a failed interpolation leaves the point at its
        // nominal position. Six neighbours are two more than the minimum, so the fit evens out
        // some measuring noise.
        interpolateFromNeighbors(map, point, 6);
        qDebug() << "After  interpolate: (" << point.first << "," << point.second << ")";
        result.emplace_back(cv::Point3f(point.first, point.second, c.first.z), c.second);
    }
    return result;
}

// Calibrates the camera from a single view and returns the RMS reprojection error in pixels, or -1
// on failure. The four output matrices are assigned after all checks have passed, so a failure
// leaves the caller's values alone. A success also writes a CSV and two overlay images.
double calibrateCameraFromCorrespondences(const CorrespondenceList &correspondences, const cv::Mat &image,
                                          SorvekCalibrationParams params, cv::Mat &cameraMatrix, cv::Mat &distCoeffs,
                                          cv::Mat &rvec, cv::Mat &tvec)
{
    std::vector<cv::Point3f> objects, planar;
    std::vector<cv::Point2f> images, planarImages;
    for (const Correspondence &c : correspondences) {
        objects.push_back(c.first);
        images.push_back(c.second);
        // All points take part in the calibration, but the reports show just those in the plane z
        // = 0. applyTargetCorrection passes z through unchanged, so the exact comparison still
        // works after a correction.
        if (c.first.z == 0.0f)
            planar.push_back(c.first), planarImages.push_back(c.second);
    }
    // A calibration needs an image and enough points; fewer give an error
    // value instead of an exception from deep inside the library.
    if (image.empty() || objects.size() < 6) {
        qWarning() << "calibrateCameraFromCorrespondences: no image or too few points" << objects.size();
        return -1;
    }
    cv::Mat K;
    // The conversion gives K its own data. A plain assignment would share pixels with
    // IntrinsicGuess, and calibrateCamera would overwrite the caller's guess.
    params.IntrinsicGuess.convertTo(K, CV_64F);
    cv::Mat D;
    std::vector<cv::Mat> rvecs, tvecs;
    double rms = -1;
    try {
        // The flag is required as soon as points leave the plane z = 0, because OpenCV can derive
        // a starting camera matrix from planar targets only. The outer vectors hold one entry
        // because there is one view.
        rms = cv::calibrateCamera(std::vector<std::vector<cv::Point3f>>{objects},
                                  std::vector<std::vector<cv::Point2f>>{images}, image.size(), K, D, rvecs, tvecs,
                                  cv::CALIB_USE_INTRINSIC_GUESS,
                                  cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON));
    } catch (const cv::Exception &e) {
        qWarning() << "calibrateCameraFromCorrespondences:" << e.what();
        return -1;
    }
    // A diverged optimisation can end without an exception but with NaN or infinite values. The
    // emptiness test must stand before rvecs[0].
    if (!std::isfinite(rms) || rvecs.empty() || !cv::checkRange(K) || !cv::checkRange(D) ||
        !cv::checkRange(rvecs[0]) || !cv::checkRange(tvecs[0]))
        return -1;
    cameraMatrix = K, distCoeffs = D, rvec = rvecs[0], tvec = tvecs[0];
    printCamValues(cameraMatrix, distCoeffs);

    const std::string prefix = prefixOf(params);
    // Taken after the checks, so failed runs use up no number. The CSV and both images of a run
    // share it; the first run writes point_reprojection_01.csv.
    const int N = ++s_csvCounter;
    std::vector<cv::Point2f> projected;
    if (!planar.empty())
        cv::projectPoints(planar, rvec, tvec, cameraMatrix, distCoeffs, projected);
    char name[1024];
    std::snprintf(name, sizeof name, "%s/point_reprojection_%02d.csv", prefix.c_str(), N);
    if (std::ofstream csv(name); csv) {
        // The columns are nominal x and y, measured image x and y, then reprojected x and y. int()
        // cuts the fraction of the nominal values, so a corrected 29.98 is listed as 29.
        for (size_t i = 0; i < projected.size(); ++i)
            csv << int(planar[i].x) << "," << int(planar[i].y) << "," << planarImages[i].x << "," << planarImages[i].y
                << "," << projected[i].x << "," << projected[i].y << "\n";
    }
    auto drawPoints = [](cv::Mat &canvas, const std::vector<cv::Point2f> &points) {
        for (const cv::Point2f &p : points)
            cv::circle(canvas, cv::Point(cvRound(p.x), cvRound(p.y)), 7, cv::Scalar(0, 0, 255), 1, cv::LINE_AA);
    };
    cv::Mat augmented = image.clone();
    drawPoints(augmented, projected);
    SorvekCalibrationParams named = params;
    // Storing the resolved prefix makes the images follow the same fallback folder as the CSV.
    named.mp_imageNamePrefix = prefix;
    writeDebugImage(named, augmented, "/augmented_on_distorted_image%02d.edi", N);
    // Passing the camera matrix again as the new one keeps the undistorted picture in the same
    // pixel frame. The points projected below with the same matrix and zero distortion therefore
    // land on their features.
    cv::undistort(image, augmented, cameraMatrix, distCoeffs, cameraMatrix);
    std::vector<cv::Point2f> ideal;
    if (!planar.empty())
        cv::projectPoints(planar, rvec, tvec, cameraMatrix, cv::Mat::zeros(5, 1, CV_64F), ideal);
    drawPoints(augmented, ideal);
    writeDebugImage(named, augmented, "/augmented_on_undistorted_image%02d.edi", N);
    return rms;
}

// Finds the engraved circle's centre by trying a range of thresholds, taking the best contour of
// each and returning the median position. The by-value Mat still shares its pixels with the
// caller, so the circles drawn at the end appear in the caller's image.
cv::Point2f findCircle(cv::Mat image, const SorvekCalibrationParams &params, const char *name)
{
    // Passing a null pointer to %s is undefined, so a missing name becomes empty text.
    const char *n = name ? name : "";
    writeDebugImage(params, image, "/raw_%s.edi", n);
    const double pi = 3.1415926536;
    const double D = params.EngravedCircleDiameter, R = params.LensImagePPI;
    // Diameter times resolution is the size in pixels. A diameter of 0.5 at 200 pixels per unit
    // gives a perimeter of about 314, a radius of 50 and an area of about 7854; the factors widen
    // these into accepted bands.
    const double perimeter = D * pi * R;
    const double minPerimeter = perimeter * params.EnvravedMinPerimeterFactor;
    const double maxPerimeter = perimeter * params.EngravedMaxPerimeterFactor;
    const float r = float(R * D * 0.5);
    const double area = pi * double(r * r);
    const double minArea = area * params.EngravedMinAreaFactor, maxArea = area * params.EngravedMaxAreaFactor;
    const int cx = image.cols / 2, cy = image.rows / 2;
    // Half the distance from the image centre to a corner. For 640x480 that is 0.5 * 400 = 200
    // pixels.
    const double centreLimit = 0.5 * std::sqrt(double(cy) * cy + double(cx) * cx);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));

    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    SampleStatistics levels, xs, ys;
    for (int y = 0; y < gray.rows; ++y)
        for (int x = 0; x < gray.cols; ++x)
            levels.add(gray.at<uchar>(y, x));

    const double p = params.EngravedThresholdPercentile;
    // Sweeps a tenth to either side of the configured percentile in steps of 0.01, about 20
    // rounds, cut off at 0 and 1. No single threshold has to suit the lighting.
    for (double t = std::max(0.0, p - 0.1); t < std::min(1.0, p + 0.1); t += 0.01) {
        // THRESH_BINARY keeps pixels strictly above the threshold. Subtracting 1 turns the
        // percentile's own grey level white too: level 120 gives threshold 119.
        const int threshold = int(levels.percentile(t) - 1);
        cv::Mat binary;
        cv::threshold(gray, binary, threshold, 255, cv::THRESH_BINARY);
        const std::string thresholdName = formatName("/threshold_%s_threshVal_%d.edi", n, threshold);
        qDebug() << "Saving threshold image: " << (prefixOf(params) + thresholdName).c_str();
        // The finished name goes through "%s" so that a percent sign in it is not read as a
        // format.
        writeDebugImage(params, binary, "%s", thresholdName.c_str());
        // The parameter is used as the filter's aperture in a single pass, and OpenCV requires it
        // to be odd.
        cv::medianBlur(binary, binary, params.EngravedNumMedianFilterPasses);
        const std::string medianName =
            formatName("/median_%d_%s_thresh_%3.2f.edi", params.EngravedNumMedianFilterPasses, n, t);
        qDebug() << "Saving median image: " << (prefixOf(params) + medianName).c_str();
        writeDebugImage(params, binary, "%s", medianName.c_str());
        // Erosion shrinks white areas, so dark strokes grow thicker and small gaps in them close.
        cv::erode(binary, binary, kernel, cv::Point(-1, -1), params.EngravedNumErosionPasses, cv::BORDER_CONSTANT,
                  cv::morphologyDefaultBorderValue());
        const std::string erodedName = formatName("/erosions_%s_thresh_%3.2f.edi", n, t);
        qDebug() << "Saving eroded image: " << (prefixOf(params) + erodedName).c_str();
        writeDebugImage(params, binary, "%s", erodedName.c_str());
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
        // The start value doubles as "nothing found", since it fails the centreLimit test below
        // for images with a diagonal under about 40000 pixels.
        double bestDistance = 9999;
        cv::Point2d best(0, 0);
        cv::Mat drawn = image.clone();
        auto draw = [&](size_t i, const cv::Scalar &colour) {
            cv::drawContours(drawn, contours, int(i), colour, 3, cv::LINE_AA);
        };
        for (size_t i = 0; i < contours.size(); ++i) {
            // Colours in the debug picture: yellow is overdrawn by cyan for a wrong perimeter,
            // green or red for a right or wrong area, magenta for too long an ellipse and white
            // for a new best contour.
            draw(i, cv::Scalar(0, 255, 255));
            const cv::Moments m = cv::moments(contours[i]);
            // A contour without area makes this 0/0. The resulting NaN is caught by the isfinite
            // test further down.
            const cv::Point2d centre(m.m10 / m.m00, m.m01 / m.m00);
            const float dx = float(cx - centre.x), dy = float(cy - centre.y);
            const float distance = std::sqrt(dx * dx + dy * dy);
            const double length = cv::arcLength(contours[i], true);
            if (length < minPerimeter || length > maxPerimeter) {
                draw(i, cv::Scalar(255, 255, 0));
                continue;
            }
            const double a = cv::contourArea(contours[i]);
            bool candidate = a > minArea && a < maxArea;
            draw(i, candidate ? cv::Scalar(0, 255, 0) : cv::Scalar(0, 0, 255));
            // fitEllipse throws with fewer than five points.
            if (contours[i].size() < 5)
                continue;
            const cv::RotatedRect ellipse = cv::fitEllipse(contours[i]);
            const double w = ellipse.size.width, h = ellipse.size.height;
            // Either side may be the longer one, so both ratios are tested. With a limit of 1.2,
            // an ellipse of 60 by 48 gives 1.25 and is dropped.
            if (w / h > params.EngravedEllipseAspectRatioMax || h / w > params.EngravedEllipseAspectRatioMax) {
                draw(i, cv::Scalar(255, 0, 255));
                candidate = false;
            }
            if (candidate && std::isfinite(distance) && distance < bestDistance) {
                bestDistance = distance;
                best = centre;
                qDebug() << "New best contour:  (" << centre.x << "," << centre.y << ") dist: " << distance
                         << " area: " << a << " ellipse w/h: " << w << "," << h;
                draw(i, cv::Scalar(255, 255, 255));
            }
        }
        writeDebugImage(params, drawn, "/contours_%s_%f.edi", n, t);
        qDebug() << "Best contour:  (" << best.x << "," << best.y << ")";
        // x and y are added together or not at all, which keeps both sample sets the same length.
        // A threshold whose best contour lies too far out casts no vote.
        if (bestDistance < centreLimit) {
            xs.add(best.x);
            ys.add(best.y);
        }
    }
    // The median of each axis ignores a few stray rounds: 100, 101 and 180 give 101, where the
    // mean would be 127.
    const cv::Point2d result(xs.percentile(0.5), ys.percentile(0.5));
    qDebug() << "Best contour:  (" << result.x << "," << result.y << ")";
    qDebug() << "";
    qDebug() << "*****************************************************";
    qDebug() << "Stats:  N  (" << xs.count() << ")";
    qDebug() << "Stats:  Med(" << result.x << "," << result.y << ")  <-- Using this one";
    qDebug() << "Stats:  Avg(" << xs.mean() << "," << ys.mean() << ")";
    qDebug() << "Stats:  Std(" << xs.standardDeviation() << "," << ys.standardDeviation() << ")";
    qDebug() << "Stats:  Min(" << xs.percentile(0) << "," << ys.percentile(0) << ")";
    qDebug() << "Stats:  Max(" << xs.percentile(1) << "," << ys.percentile(1) << ")";
    qDebug() << "*****************************************************";
    qDebug() << "";
    const cv::Point c(cvRound(result.x), cvRound(result.y));
    // Dividing a perimeter by 2 pi gives its radius, so the two circles show the accepted band.
    // With a perimeter of 314 and factors of 0.9 and 1.1 the radii are about 45 and 55.
    cv::circle(image, c, int(maxPerimeter / 6.2831853072), cv::Scalar(0, 255, 0), 3, 8);
    cv::circle(image, c, int(minPerimeter / 6.2831853072), cv::Scalar(0, 255, 0), 3, 8);
    writeDebugImage(params, image, "/contours_%s.edi", n);
    return cv::Point2f(float(result.x), float(result.y));
}
