// The chessboard correspondence search: squares are mapped through the
// current image-to-table homography, snapped to the grid and accepted while
// the homography, the distortion estimate and the acceptance bound improve.

#include "common/utilities/vision/imageprocessing.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Refinement iterations whose count keeps changing are not bounded by the
// rules of the search itself; this many end it without a result.
constexpr int kMaxIterations = 200;

// The lower limit is applied last, so it wins if the two limits ever cross.
double clampBound(double x, double lo, double hi)
{
    return std::max(std::min(x, hi), lo);
}

} // namespace

// Grows the set of matched squares outwards from one marker. An empty list means failure: no
// anchor, an unusable first homography, a square without four corners, too many rounds with too
// few squares, or no settling within the iteration limit.
CorrespondenceList computeCorrespondences(const cv::Mat &image, const std::vector<IntensitySquare> &contours,
                                          const SquareList &markers, double tableHeight,
                                          SorvekCalibrationParams params)
{
    std::vector<Square> squares = filterDuplicateContours(contours);
    double error = 0, cx = 0, cy = 0;
    // The error seeds both acceptance bounds below, and (cx, cy) is the point from which the
    // squares' distances are measured.
    const CorrespondenceList anchor = findBestArUcoContour(markers, squares, params, error, cx, cy);
    if (anchor.empty()) {
        qWarning() << "No ArUco marker anchors the chessboard";
        return {};
    }
    std::vector<std::pair<float, Square>> sorted;
    for (const Square &s : squares) {
        const double dx = s.empty() ? 0 : s[0].x - cx, dy = s.empty() ? 0 : s[0].y - cy;
        sorted.emplace_back(std::sqrt(float(dx * dx + dy * dy)), s);
    }
    // Nearest squares come first, because a homography taken from one marker is most reliable
    // close to it. Equal distances keep their order, so runs are repeatable.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    const SquareList anchorList{anchor};
    // H maps image to table and Hinv maps back; the two must be replaced together, or the
    // predictions no longer match the snapped points.
    cv::Mat H = computeH(anchorList), Hinv = computeHInverse(anchorList);
    qDebug() << "ArUco H: ";
    printH(H);
    qDebug() << "ArUco H_inverse: ";
    printH(Hinv);
    qDebug() << "ArUco computed error: " << error;
    if (!isUsableHomography(H) || !isUsableHomography(Hinv))
        return {};

    // firstBound applies while there is no distortion estimate and fitBound afterwards; they start
    // from the same error but have different lower limits. With limits 3 and 10, an error of 0.5
    // becomes 3.
    double firstBound = clampBound(error, params.HomographyErrorThreshInit, params.HomographyErrorThreshMax);
    double fitBound = clampBound(error, params.HomographyErrorThreshMin, params.HomographyErrorThreshMax);
    cv::Mat K;
    // Converting makes a separate matrix, so the guess in params is not touched while K is
    // refined.
    params.IntrinsicGuess.convertTo(K, CV_64F);
    cv::Mat distortion = cv::Mat::zeros(5, 1, CV_64F);
    bool haveDistortion = false;
    int iteration = 0, bootstrap = 0, failures = 0;
    size_t previous = 0, added = 0;
    double lastMean = 0, lastMedian = 0, lastStd = 0;
    const int rows = image.rows;
    Square anchorImage;
    for (const Correspondence &c : anchor)
        anchorImage.push_back(c.second);

    for (;;) {
        if (iteration >= kMaxIterations) {
            qWarning() << "Correspondence search did not settle after" << iteration << "iterations";
            return {};
        }
        qDebug() << "Top of while loop.";
        qDebug() << "lMaxFitError: " << fitBound << "lMaxFitErrorFirstRound: " << firstBound
                 << " have dist est: " << haveDistortion;
        qDebug() << "lNumPointsAdded " << added << " lNumPreviousPoints: " << previous;
        printH(H);
        const double bound = haveDistortion ? fitBound : firstBound;
        // The lists start empty in every round, so a square accepted earlier is tested again under
        // the current homography and bound.
        std::vector<Square> acceptedSquares, rejectedSquares;
        std::vector<std::vector<cv::Point2f>> acceptedPredictions, rejectedPredictions;
        SquareList accepted, acceptedUndistorted;
        for (const auto &entry : sorted) {
            const Square &corners = entry.second;
            if (corners.size() != 4)
                return {};
            Square undistorted = corners;
            // Passing K as the last argument returns pixels instead of normalised coordinates, the
            // units H expects.
            if (haveDistortion)
                cv::undistortPoints(corners, undistorted, K, distortion, cv::noArray(), K);
            std::vector<cv::Point3f> table;
            for (const cv::Point2f &p : undistorted) {
                const double u = p.x, v = p.y;
                const double w = H.at<double>(2, 0) * u + H.at<double>(2, 1) * v + H.at<double>(2, 2);
                table.emplace_back(float((H.at<double>(0, 0) * u + H.at<double>(0, 1) * v + H.at<double>(0, 2)) / w),
                                   float((H.at<double>(1, 0) * u + H.at<double>(1, 1) * v + H.at<double>(1, 2)) / w),
                                   float(tableHeight));
            }
            std::vector<cv::Point3f> grid;
            std::vector<cv::Point2f> predicted;
            // On success, grid has to hold a table point for each of the four corners in corner
            // order, since the pairs below are formed by index.
            const bool ok = snapToPatternGrid(table, grid, bound, Hinv, predicted, K, distortion, params);
            if (ok) {
                acceptedSquares.push_back(corners);
                acceptedPredictions.push_back(predicted);
                // Both versions are kept: the raw corners feed the distortion calibration, and the
                // undistorted ones feed the error statistics.
                CorrespondenceList list, listU;
                for (size_t i = 0; i < 4; ++i) {
                    list.emplace_back(grid[i], corners[i]);
                    listU.emplace_back(grid[i], undistorted[i]);
                }
                accepted.push_back(list);
                acceptedUndistorted.push_back(listU);
            } else {
                rejectedSquares.push_back(corners);
                rejectedPredictions.push_back(predicted);
            }
            // Ends the pass once failures dominate, which with the outward order spares the far
            // squares. With a minimum of 5 and a ratio of 0.5, 6 rejected against 11 accepted
            // stops (0.55), while 6 against 12 goes on. Testing a == 0 first avoids dividing by
            // zero.
            const size_t a = acceptedSquares.size(), r = rejectedSquares.size();
            if (int(r) > params.HomographyInvalidFitMin &&
                (a == 0 || double(r) / double(a) > params.HomographyInvalidFitRatio)) {
                qDebug() << "Stopping this iteration.  invalid: " << r << " valid: " << a
                         << "ratio: " << (a ? double(r) / double(a) : 0.0);
                qDebug() << "lCurrentValidImageContours.size() " << a;
                break;
            }
        }
        ++iteration;
        cv::Mat debug = image.clone();
        if (!debug.empty()) {
            drawContourPredictions(debug, acceptedSquares, acceptedPredictions, cv::Scalar(0, 255, 0), 7);
            drawContourPredictions(debug, rejectedSquares, rejectedPredictions, cv::Scalar(0, 0, 255), 3);
            drawContourPredictions(debug, {anchorImage}, {anchorImage}, cv::Scalar(255, 0, 0), 3);
            // The mean, median and deviation shown here come from the last round that had enough
            // squares, and are zero before the first such round.
            drawCamValues(debug, 0, K, distortion, H, lastMean, lastMedian, lastStd, bound);
        }
        const size_t a = acceptedSquares.size();
        char text[256];
        bool done = false;
        CorrespondenceList result;

        if (int(a) < params.CalibrateDistortionMinContours) {
            // Counts all such rounds in the search, not just consecutive ones. With a maximum of
            // 3, the fourth ends it.
            ++bootstrap;
            if (bootstrap > params.HomographyMaxFailures) {
                qDebug() << "Number of bootstrap attempts: " << bootstrap << " max: " << params.HomographyMaxFailures
                         << ".  Aborting.";
                return {};
            }
            qDebug() << "Continuing while loop.  numValid: " << a;
            // The next round goes back to raw corners and firstBound, since a distortion estimate
            // is not trusted with so few squares.
            haveDistortion = false;
            const double old = firstBound;
            // Rescales the first-round bound so that the next pass judges differently; with a
            // factor of 1.5, a bound of 4 becomes 6, within the limits.
            firstBound = clampBound(firstBound * params.CalibrateDistortionFailureErrorScale,
                                    params.HomographyErrorThreshMin, params.HomographyErrorThreshMax);
            std::snprintf(text, sizeof text, "Not enough contours to compute distortion estimate.  Need %d, have %d.",
                          params.CalibrateDistortionMinContours, int(a));
            drawLabel(debug, 20, rows - 300, text);
            std::snprintf(text, sizeof text, "lMaxErrorFirstRound, was: %4.3f, now: %4.3f", old, firstBound);
            drawLabel(debug, 20, rows - 200, text);
            if (!accepted.empty()) {
                const cv::Mat h = computeH(accepted), hi = computeHInverse(accepted);
                // A degenerate fit keeps the homographies that produced it.
                if (isUsableHomography(h) && isUsableHomography(hi))
                    H = h, Hinv = hi;
                double mean, max, median, stddev, rms;
                computeHError(H, accepted, mean, max, median, stddev, rms, params);
                drawCamValues(debug, rows - 240, K, distortion, H, mean, median, stddev, fitBound);
            } else {
                qDebug() << "Didn't find any contours, can't compute new H.";
            }
            writeDebugImage(params, debug, "_%d.edi", iteration);
            // Skips the update of previous, so progress is counted from the last round that had
            // enough squares.
            continue;
        }

        // Takes effect in the next round. The undistorted corners of this round are still raw ones
        // if the flag was unset when it began.
        haveDistortion = true;
        // This fit supplies the statistics for the bound and does not replace H, which is refitted
        // further down with the new distortion.
        const cv::Mat Hu = computeH(acceptedUndistorted);
        double mean, max, median, stddev, rms;
        computeHError(Hu, acceptedUndistorted, mean, max, median, stddev, rms, params);
        lastMean = mean, lastMedian = median, lastStd = stddev;
        qDebug() << "";
        qDebug() << "Testing lMaxFitError.  Currently: " << fitBound;
        qDebug() << "mean: " << mean << " stddev: " << stddev << " numstd: " << params.HomographyNextFitErrorStdDev;
        // Allows for the mean error plus some deviations: mean 1, deviation 0.5, three deviations
        // and a scale of 1.2 give 3. A bound of 2 grows to 3, but a bound of 4 stays, because this
        // step does not tighten it.
        const double candidate = (mean + params.HomographyNextFitErrorStdDev * stddev) * params.HomographyNextFitErrorScale;
        if (candidate > fitBound) {
            qDebug() << " new computed error: " << candidate;
            fitBound = clampBound(candidate, params.HomographyErrorThreshMin, params.HomographyErrorThreshMax);
            qDebug() << " new clamped error: " << fitBound;
        } else {
            fitBound = std::max(fitBound, params.HomographyErrorThreshMin);
        }
        std::snprintf(text, sizeof text, "NewErrMax: (mean:%4.4f + %2.1f*Std:%4.4f)*%2.1f = %4.3f clamped: %4.3f", mean,
                      params.HomographyNextFitErrorStdDev, stddev, params.HomographyNextFitErrorScale, candidate,
                      fitBound);
        drawLabel(debug, 20, rows - 380, text);

        // Takes the raw pairs, because corrected corners would hide the distortion to be
        // estimated.
        const double residual = calibrateIntrinsics(accepted, image, params, K, distortion);
        std::snprintf(text, sizeof text, "Calibrate intrinsics resid: %4.3f", residual);
        drawLabel(debug, 400, rows - 340, text);
        // The corners are corrected with the fresh estimate before H is fitted, so H, K and the
        // distortion belong together when the next round starts.
        const SquareList corrected = undistortCorrespondences(accepted, K, distortion);
        const cv::Mat h = computeH(corrected), hi = computeHInverse(corrected);
        // If the fit is degenerate, the previous pair of homographies stays in use.
        if (isUsableHomography(h) && isUsableHomography(hi))
            H = h, Hinv = hi;
        computeHError(H, corrected, mean, max, median, stddev, rms, params);
        drawCamValues(debug, rows - 240, K, distortion, H, mean, median, stddev, fitBound);

        added = a - previous; // unsigned: a fall wraps and is never short
        const double ratioCount = double(previous) * params.HomographyMinPointsAddedRatio;
        // Progress has stalled only if both tests fail. With 40 squares before, a ratio of 0.1 and
        // a minimum of 5, adding 3 is a stall, while adding 4 is not. In the first counted round
        // previous is 0, so the ratio test cannot report a stall.
        if (added < size_t(std::max(params.HomographyMinPointsAdded, 0)) && double(added) < ratioCount) {
            qDebug() << "Didn't add enough points.  added: " << added << " min " << params.HomographyMinPointsAdded;
            qDebug() << "min added ratio: " << params.HomographyMinPointsAddedRatio << " lNumPreviousPoints: " << previous
                     << " num*ratio: " << ratioCount;
            // A stall below the expected minimum rescales the bound and tries again, up to the
            // allowed number of failures. After that the search ends with what it has, so the
            // result can hold fewer squares than the minimum.
            if (int(a) < params.ExpectedCornersMin && failures < params.HomographyMaxFailures) {
                ++failures;
                fitBound = clampBound(fitBound * params.HomographyErrorBoundScaleOnFailure,
                                      params.HomographyErrorThreshMin, params.HomographyErrorThreshMax);
                std::snprintf(text, sizeof text, "Added: %zu needed: %d or %d, new H err: %4.3f", added,
                              params.HomographyMinPointsAdded, int(ratioCount), fitBound);
                drawLabel(debug, 50, rows - 300, text);
            } else {
                qDebug() << "Have enough..  Total " << a << " min " << params.ExpectedCornersMin;
                qDebug() << "lNumFailures " << failures << " m_homographyMaxFailures " << params.HomographyMaxFailures;
                qDebug() << " done= true";
                done = true;
                std::snprintf(text, sizeof text,
                              "Added: %zu need: %d or %d. TotCntrs: %d  min need: %d Failures:(%d/%d) Done.", added,
                              params.HomographyMinPointsAdded, int(ratioCount), int(a), params.ExpectedCornersMin,
                              failures, params.HomographyMaxFailures);
                drawLabel(debug, 10, rows - 300, text);
            }
        }
        // Stored after the stall test, which needs the count of the round before.
        previous = a;
        // More squares than the pattern is expected to have also ends the search, even while it is
        // still growing.
        if (int(a) > params.ExpectedCornersMax) {
            qDebug() << "lNumCurrentPoints > m_expectedCornersMax: " << a << " > " << params.ExpectedCornersMax;
            done = true;
            std::snprintf(text, sizeof text, "Num contous: %d  max expected: %d.  Done. ", int(a),
                          params.ExpectedCornersMax);
            drawLabel(debug, 400, rows - 260, text);
        }
        writeDebugImage(params, debug, "_%d.edi", iteration);
        if (done)
            return filterDuplicateCorrespondences(accepted, params);
    }
}
