/*
 * Finds circles and line corners in camera pictures, and checks or estimates the geometry that
 * goes with them. findCircles sweeps Canny thresholds, circleRound filters and fits the contours
 * of one threshold, and mergeCircles joins repeated finds; findCircleClosestToPoint picks one of
 * the results. findCornerFromLines chains thresholding, Hough lines, intersectLines and
 * clusterPoints, then refines the chosen corner. Pictures passed as cv::Mat share their pixels
 * with the caller, so the marks drawn by these two finders show in the caller's image.
 */
#include "common/utilities/vision/imageprocessing.h"

#include "common/utilities/vision/samplestatistics.h"

#include <QDebug>
#include <QString>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace {

// The circle finder's constants are these literals, not the library's pi.
constexpr double kPi = 3.1415926536;
constexpr double kTwoPi = 6.2831853072;
// A round with more contours than this is given up before any contour is measured.
constexpr int kMaximumContours = 2000;

// Colours are in OpenCV's blue, green, red order, so (0, 255, 255) is yellow.
const cv::Scalar kYellow(0, 255, 255);
const cv::Scalar kCyan(255, 255, 0);
const cv::Scalar kGreen(0, 255, 0);
const cv::Scalar kRed(0, 0, 255);
const cv::Scalar kMagenta(255, 0, 255);
const cv::Scalar kBlue(255, 0, 0);
const cv::Scalar kWhite(255, 255, 255);

// The attribute lets the compiler check the arguments against the pattern, as it does for printf.
std::string format(const char *pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *pattern, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, pattern);
    // Longer text is cut to 1023 characters and still ends in a null.
    std::vsnprintf(buffer, sizeof(buffer), pattern, args);
    va_end(args);
    return buffer;
}

void debugImage(const std::string &name, const cv::Mat &image, float scale)
{
    // The extension is added to the name, so "x.edi" is written as "x.edi.jpg".
    imWriteEncrypted(name.c_str(), ".jpg", image, scale);
}

void putLabel(cv::Mat &image, const std::string &text, cv::Point at)
{
    cv::putText(image, text, at, cv::FONT_HERSHEY_PLAIN, 2.5, kWhite, 2, 8);
}

// Draws the fit in green between two red rings five errors away: radius 40 with error 2 gives
// rings at 30 and 50. The lower bound of 1 keeps a poor fit from producing a negative radius,
// which cv::circle rejects.
void drawCircleRings(cv::Mat &image, const Circle &c)
{
    const cv::Point centre(int(c.x), int(c.y));
    cv::circle(image, centre, std::max(1, int(c.radius - 5 * c.error)), kRed, 1, cv::LINE_AA);
    cv::circle(image, centre, std::max(1, int(c.radius + 5 * c.error)), kRed, 1, cv::LINE_AA);
    cv::circle(image, centre, std::max(1, int(c.radius)), kGreen, 1, cv::LINE_AA);
    cv::circle(image, centre, 3, kWhite, 3, cv::LINE_AA);
}

// Orders the thresholds from the middle outwards, odd rounds above it and even rounds below. With
// low 10, step 10 and 5 steps the middle is 30, and rounds 0 to 4 give 30, 40, 20, 50, 10.
// findCircles depends on this odd and even split when it stops one direction.
double thresholdOfRound(int k, double lowThreshold, double step, int steps)
{
    const double middle = lowThreshold + double((steps - 1) / 2) * step;
    const int j = (k + 1) / 2;
    return k % 2 == 1 ? middle + j * step : middle - j * step;
}

double thresholdStep(double lowThreshold, double highThreshold, int steps)
{
    // A single step has no interval to divide; a step of 0 then puts the only round at the low
    // threshold.
    return steps >= 2 ? (highThreshold - lowThreshold) / double(steps - 1) : 0.0;
}

} // namespace

// Lists the thresholds in the order findCircles tries them, through the same helpers, so the two
// cannot drift apart. Zero or fewer steps give an empty list.
std::vector<double> circleSearchThresholds(double lowThreshold, double highThreshold, int steps)
{
    std::vector<double> out;
    const double u = thresholdStep(lowThreshold, highThreshold, steps);
    for (int k = 0; k < steps; ++k)
        out.push_back(thresholdOfRound(k, lowThreshold, u, steps));
    return out;
}

// Fits a circle by linear least squares on x² + y², which needs one pass of sums and no iteration.
// The radius is then the mean distance to the centre, and the error is the root mean square
// deviation from that radius. The corners (0,0), (2,0), (2,2), (0,2) give centre (1,1), radius
// 1.414 and error 0.
Circle fitCircle(const std::vector<cv::Point> &points)
{
    Circle c;
    const double n = double(points.size());
    // No points give the all-zero circle, which mergeCircles would skip for its radius.
    if (points.empty())
        return c;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, sxxx = 0, syyy = 0, sxyy = 0, sxxy = 0;
    for (const cv::Point &p : points) {
        const double x = p.x, y = p.y;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
        sxxx += x * x * x;
        syyy += y * y * y;
        sxyy += x * y * y;
        sxxy += x * x * y;
    }
    // P, Q and R form the symmetric 2x2 matrix and S and T the right-hand side for the centre,
    // solved below by Cramer's rule.
    const double P = n * sxx - sx * sx;
    const double Q = n * sxy - sx * sy;
    const double R = n * syy - sy * sy;
    const double S = (n * sxyy - sx * syy + n * sxxx - sx * sxx) / 2;
    const double T = (n * sxxy - sy * sxx + n * syyy - sy * syy) / 2;
    // Points on one line make this determinant zero, so the centre can come out as NaN or
    // infinite; circleRound rejects such fits by its range check.
    const double d = P * R - Q * Q;
    c.x = (S * R - Q * T) / d;
    c.y = (P * T - Q * S) / d;
    double sum = 0;
    for (const cv::Point &p : points)
        sum += std::hypot(p.x - c.x, p.y - c.y);
    c.radius = sum / n;
    double spread = 0;
    for (const cv::Point &p : points) {
        const double e = std::hypot(p.x - c.x, p.y - c.y) - c.radius;
        spread += e * e;
    }
    c.error = std::sqrt(spread / n);
    return c;
}

// Keeps the order of indices, so result f belongs to contour indices[f]; circleRound uses that
// pairing for drawing. An index out of range throws through at().
std::vector<Circle> fitCirclesToContours(const std::vector<std::vector<cv::Point>> &contours,
                                         const std::vector<int> &indices)
{
    std::vector<Circle> out;
    out.reserve(indices.size());
    for (int i : indices)
        out.push_back(fitCircle(contours.at(size_t(i))));
    return out;
}

// Groups circles whose centres lie close to a seed circle and replaces each group by a weighted
// mean. The seeds are taken in order of distance from the image origin, and the result keeps that
// order. Radii play no part in the grouping, so concentric circles of different size become one.
std::vector<Circle> mergeCircles(std::vector<Circle> circles, double tolerance)
{
    auto fromOrigin = [](const Circle &c) { return std::hypot(c.x, c.y); };
    // The sort makes the early break below valid, and its stability keeps equal distances in input
    // order.
    std::stable_sort(circles.begin(), circles.end(),
                     [&](const Circle &a, const Circle &b) { return fromOrigin(a) < fromOrigin(b); });
    std::vector<std::vector<Circle>> groups;
    for (size_t i = 0; i < circles.size(); ++i) {
        // Radius 0 marks a circle already taken into a group; input circles without a positive
        // radius drop out here too.
        if (circles[i].radius <= 0)
            continue;
        std::vector<Circle> group{circles[i]};
        const double start = fromOrigin(circles[i]);
        for (size_t j = i + 1; j < circles.size(); ++j) {
            // Two centres cannot be closer to each other than their distances from the origin
            // differ, so every later circle is too far away as well.
            if (fromOrigin(circles[j]) - start > tolerance)
                break;
            if (circles[j].radius <= 0)
                continue;
            // Distance is measured to the seed, not to the growing group. With tolerance 10 and
            // centres at x = 100, 108 and 116 on one row, 108 joins 100, but 116 starts its own
            // group.
            if (std::hypot(circles[j].x - circles[i].x, circles[j].y - circles[i].y) < tolerance) {
                group.push_back(circles[j]);
                circles[j].radius = 0;
            }
        }
        groups.push_back(std::move(group));
    }

    std::vector<Circle> merged;
    for (const auto &group : groups) {
        if (group.size() == 1) {
            Circle single = group.front();
            // In the output the error means the spread within a group, and a lone circle has none;
            // its fit error is dropped.
            single.error = 0;
            merged.push_back(single);
            continue;
        }
        double squares = 0;
        int present = 0;
        for (const Circle &c : group)
            if (c.error > 1e-5) {
                squares += c.error * c.error;
                ++present;
            }
        // Mean square of the usable errors, which stands in for errors near zero that would
        // otherwise get an enormous weight. If no member has a usable error, 1.0 makes all weights
        // equal.
        const double c2 = present ? squares / present : 1.0;
        double wsum = 0, x = 0, y = 0, r = 0;
        std::vector<double> weights;
        for (const Circle &c : group) {
            const double e = c.error > 1e-5 ? c.error : std::sqrt(c2);
            // The weight is the inverse square of the error: radii 10 and 20 with errors 1 and 2
            // weigh 1 and 0.25, giving (10 + 5) / 1.25 = 12.
            const double w = 1.0 / (e * e);
            weights.push_back(w);
            wsum += w;
            x += w * c.x;
            y += w * c.y;
            r += w * c.radius;
        }
        Circle out;
        out.x = x / wsum;
        out.y = y / wsum;
        out.radius = r / wsum;
        double vx = 0, vy = 0, vr = 0;
        for (const Circle &c : group) {
            vx += (c.x - out.x) * (c.x - out.x);
            vy += (c.y - out.y) * (c.y - out.y);
            vr += (c.radius - out.radius) * (c.radius - out.radius);
        }
        const double n = double(group.size());
        // Root of the averaged variances of x, y and radius, each taken without weights around the
        // weighted mean.
        out.error = std::sqrt((vx / n + vy / n + vr / n) / 3);
        merged.push_back(out);
    }
    return merged;
}

namespace {

// Limits of one search in pixels and square pixels, derived once by findCircles and only read by
// the rounds, which may run in parallel.
struct CircleSearch
{
    double minRadius;
    double minPerimeter;
    double maxPerimeter;
    double minArea;
    double maxArea;
    double maxAspect;
};

// What one Canny threshold gave: too many contours, none, no candidates, or
// the fits of the candidates that pass (with the round's debug pictures).
struct CircleRound
{
    // The outcome steers the sweep: too many contours stops the lower thresholds, while no
    // contours or no candidates stops the higher ones. NoContours is the default, so the early
    // return for an empty list need not set it.
    enum Outcome { TooManyContours, NoContours, NoCandidates, Candidates } outcome = NoContours;
    size_t contourCount = 0;
    std::vector<Circle> fits; // only those that pass the perimeter and error checks
};

// One round of the circle search at threshold t. Debug drawing and images
// only with a tag: without one the round touches no copy of the picture.
CircleRound circleRound(const cv::Mat &image, const cv::Mat &dx, const cv::Mat &dy, double t, const CircleSearch &p,
                        const std::string &dir, const char *tag)
{
    // Built on the first call and only read afterwards, so parallel rounds can share it.
    static const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3), cv::Point(-1, -1));
    CircleRound round;
    cv::Mat edges;
    // The upper hysteresis threshold is twice the lower one: t = 30 starts edges at 60 and follows
    // them down to 30.
    cv::Canny(dx, dy, edges, t, 2 * t, false);
    if (tag)
        debugImage(format("%s/canny_raw_%s_%4.1f_.edi", dir.c_str(), tag, t), edges, 0.5f);
    // Closing bridges small gaps in the edges, so that a slightly broken ring can still give a
    // closed contour.
    cv::morphologyEx(edges, edges, cv::MORPH_CLOSE, kernel, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT);
    if (tag)
        debugImage(format("%s/canny_closed_%s_%4.1f_.edi", dir.c_str(), tag, t), edges, 0.5f);

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    // The list mode puts all contours on one level, and without approximation every border pixel
    // is kept for the fit.
    cv::findContours(edges, contours, hierarchy, cv::RETR_LIST, cv::CHAIN_APPROX_NONE, cv::Point(0, 0));
    round.contourCount = contours.size();
    if (contours.size() > size_t(kMaximumContours)) {
        round.outcome = CircleRound::TooManyContours;
        return round;
    }
    if (contours.empty())
        return round;

    cv::Mat classified, composite;
    if (tag) {
        classified = image.clone();
        composite = image.clone();
    }
    std::vector<int> candidates;
    // Element 0 of a hierarchy entry is the next contour on the same level, and -1 after the last
    // ends the loop.
    for (int i = 0; i >= 0 && i < int(contours.size()); i = hierarchy[size_t(i)][0]) {
        const auto &contour = contours[size_t(i)];
        const double L = cv::arcLength(contour, true);
        // A loose first filter, since a ragged contour can be much longer than the circle around
        // it. Perimeter limits of 100 and 200 let lengths from 75 to 500 through.
        if (L < 0.75 * p.minPerimeter || L > 2.5 * p.maxPerimeter)
            continue;
        if (tag)
            cv::drawContours(classified, contours, i, kYellow, 3, cv::LINE_AA);
        cv::Point2f c;
        float r = 0;
        cv::minEnclosingCircle(contour, c, r);
        if (contour.size() < 5)
            continue; // an ellipse needs five points
        // The strict size check uses the perimeter of the enclosing circle, not the length of the
        // contour itself.
        const double U = r * kTwoPi;
        const cv::Point rounded(cvRound(c.x), cvRound(c.y));
        if (U < p.minPerimeter || U > p.maxPerimeter) {
            if (tag) {
                cv::drawContours(classified, contours, i, kCyan, 3, cv::LINE_AA);
                putLabel(classified, format("P(mn/mx/val): (%.0f,%.0f,%.0f)", p.minPerimeter, p.maxPerimeter, U),
                         rounded);
            }
            continue;
        }
        // This too is the area of the enclosing circle, so a partial arc is judged by the circle
        // that spans it.
        const double W = kPi * double(r * r);
        const cv::Point areaAt(int(c.x), int(c.y + 25));
        const bool areaOk = p.minArea < W && W < p.maxArea;
        if (tag) {
            cv::drawContours(classified, contours, i, areaOk ? kGreen : kRed, 3, cv::LINE_AA);
            putLabel(classified,
                     areaOk ? format("A (mn/mx/val): (%.0f,%.0f,%.0f)", p.minArea, p.maxArea, W)
                            : format("Area (min/max/actual): (%.0f,%.0f,%.0f)", p.minArea, p.maxArea, W),
                     areaAt);
        }
        if (!areaOk && !tag)
            continue; // the aspect only decides among contours of the right area
        const cv::RotatedRect ellipse = cv::fitEllipse(contour);
        const double w = ellipse.size.width;
        const double h = ellipse.size.height;
        // Taking the larger quotient makes the ratio at least 1 whichever side is longer: 30 by 20
        // gives 1.5. A side of zero gives HUGE_VAL, which fails any finite limit.
        const double aspect = h > 0 && w > 0 ? std::max(w / h, h / w) : HUGE_VAL;
        if (aspect > p.maxAspect) {
            if (tag) {
                const cv::Moments m = cv::moments(contour);
                // A contour without area has no centroid to divide out; the origin then only
                // places the label.
                const cv::Point2d centroid =
                    m.m00 != 0 ? cv::Point2d(m.m10 / m.m00, m.m01 / m.m00) : cv::Point2d();
                cv::drawContours(classified, contours, i, kMagenta, 3, cv::LINE_AA);
                putLabel(classified, format("Aspect ratio (max/actual): (%.0f,%.0f)", p.maxAspect, aspect),
                         cv::Point(int(centroid.x + w + 10), int(centroid.y + 50)));
            }
        } else if (areaOk) {
            candidates.push_back(i);
        }
    }
    // This return comes before the debug picture of the classified contours is written, so such a
    // round leaves only its Canny images.
    if (candidates.empty()) {
        round.outcome = CircleRound::NoCandidates;
        return round;
    }
    round.outcome = CircleRound::Candidates;
    if (tag)
        debugImage(format("%s/contours_%s_%f.edi", dir.c_str(), tag, t), classified, 0.5f);

    const std::vector<Circle> fits = fitCirclesToContours(contours, candidates);
    for (size_t f = 0; f < fits.size(); ++f) {
        const Circle &fit = fits[f];
        const double perimeter = 2 * fit.radius * kPi;
        // Written as a negated condition so that a NaN from a degenerate fit, for which every
        // comparison is false, is rejected too. The error may be at most a tenth of the radius: 4
        // pixels for radius 40.
        if (!(perimeter >= p.minPerimeter && perimeter <= p.maxPerimeter && fit.error <= 0.1 * fit.radius))
            continue;
        round.fits.push_back(fit);
        if (!tag)
            continue;
        putLabel(composite, format("Fit error: %3.2f  radius: %3.2f", fit.error, fit.radius),
                 cv::Point(int(fit.x), int(fit.y)));
        drawCircleRings(composite, fit);
        cv::drawContours(composite, contours, candidates[f], kBlue, 1, cv::LINE_AA);
    }
    if (tag)
        debugImage(format("%s/circles_composited_img_%s_%f.edi", dir.c_str(), tag, t), composite, 0.5f);
    return round;
}

} // namespace

// Runs the rounds from the middle threshold outwards, collects their fits and merges them at the
// end. It stops once minRounds rounds have given at least one accepted circle, and gives up a
// direction when a round shows that going further is pointless. The picture must be in colour, as
// it is converted from BGR.
std::vector<Circle> findCircles(const cv::Mat &image, double minRadius, double maxRadius, double lowThreshold,
                                double highThreshold, int steps, int minRounds, const char *folder, const char *tag,
                                double maxAspect)
{
    const std::string dir = folder ? folder : ".";
    if (tag)
        debugImage(format("%s/circles_raw_%s.edi", dir.c_str(), tag), image, 0.5f);

    CircleSearch p;
    p.minRadius = minRadius;
    p.minPerimeter = minRadius * kPi * 2;
    p.maxPerimeter = maxRadius * kPi * 2;
    p.minArea = kPi * double(float(minRadius) * float(minRadius));
    p.maxArea = kPi * double(float(maxRadius) * float(maxRadius));
    p.maxAspect = maxAspect;
    const double u = thresholdStep(lowThreshold, highThreshold, steps);

    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    cv::medianBlur(gray, gray, 5);
    cv::medianBlur(gray, gray, 5);
    if (tag)
        debugImage(format("%s/circles_median_5_2x_%s.edi", dir.c_str(), tag), gray, 0.5f);
    // The gradients every round's Canny starts from, computed once (as Canny
    // computes them: 3x3 Sobel, replicated border).
    cv::Mat dx, dy;
    // The Canny overload that takes ready gradients needs 16-bit signed input, hence CV_16S.
    cv::Sobel(gray, dx, CV_16S, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(gray, dy, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);

    // Without debug images and with more than one thread every round is
    // worked out at once, in parallel; the rounds are then taken in their
    // order exactly as one after the other (rounds that the order never
    // reaches are dropped). Otherwise each round is worked out when reached.
    std::vector<CircleRound> precomputed;
    const bool parallel = !tag && steps > 1 && cv::getNumThreads() > 1;
    if (parallel) {
        precomputed.resize(size_t(steps));
        cv::parallel_for_(cv::Range(0, steps), [&](const cv::Range &range) {
            // Each task writes only its own slot and reads the shared pictures, so no lock is
            // needed.
            for (int k = range.start; k < range.end; ++k)
                precomputed[size_t(k)] =
                    circleRound(image, dx, dy, thresholdOfRound(k, lowThreshold, u, steps), p, dir, nullptr);
        });
    }

    bool stopUp = false, stopDown = false;
    int roundsWithCircles = 0;
    std::vector<Circle> accumulated;
    for (int k = 0; k < steps; ++k) {
        // Odd rounds lie above the middle and even ones at or below it. In the order 30, 40, 20,
        // 50, 10, an empty round at 40 skips 50, and an overfull round at 30 skips 20 and 10.
        if ((k % 2 == 1 && stopUp) || (k % 2 == 0 && stopDown))
            continue;
        const double t = thresholdOfRound(k, lowThreshold, u, steps);
        // Each slot is visited at most once, so its contents can be moved out.
        const CircleRound round =
            parallel ? std::move(precomputed[size_t(k)]) : circleRound(image, dx, dy, t, p, dir, tag);
        switch (round.outcome) {
        case CircleRound::TooManyContours:
            // A lower threshold lets more edges through, so the rounds below are expected to be
            // just as crowded.
            stopDown = true;
            qDebug() << "Found > 2000 contours (" << round.contourCount << ") setting Canny low limit to: " << t;
            continue;
        case CircleRound::NoContours:
        case CircleRound::NoCandidates:
            // A higher threshold leaves fewer edges, so the rounds above are not tried.
            stopUp = true;
            continue;
        case CircleRound::Candidates:
            break;
        }
        // A round whose candidates all failed the fit check does not count, yet it stops neither
        // direction.
        if (!round.fits.empty())
            ++roundsWithCircles;
        accumulated.insert(accumulated.end(), round.fits.begin(), round.fits.end());
        if (roundsWithCircles >= minRounds)
            break;
    }
    // Centres closer than the smallest allowed radius are taken as the same circle found again.
    return mergeCircles(accumulated, minRadius);
}

// Searches with an aspect limit of 1.2 and returns the centre nearest to point. All found circles
// are drawn into image, with or without a tag, and the chosen one gets a thick blue ring. A caller
// that needs the picture unmarked must pass a clone.
cv::Point2f findCircleClosestToPoint(cv::Mat image, cv::Point2f point, double minRadius, double maxRadius,
                                     double lowThreshold, double highThreshold, int steps, const char *folder,
                                     const char *tag, bool *found)
{
    const std::string dir = folder ? folder : ".";
    // Half the steps, rounded down, must yield circles before the search ends early: 5 steps ask
    // for 2 rounds.
    const std::vector<Circle> circles =
        findCircles(image, minRadius, maxRadius, lowThreshold, highThreshold, steps, steps / 2, folder, tag, 1.2);
    if (tag) {
        const std::string path = format("%s/contours_%s.edi", dir.c_str(), tag);
        qDebug() << QString::fromStdString("Calling imWriteEncrypred with filename: " + path +
                                           " and image extension (encoding type): .jpg");
        imWriteEncrypted(path.c_str(), ".jpg", image, 0.5f);
    }
    // The fraction is cut off, so distances are measured from a whole pixel: (10.9, 4.2) counts as
    // (10, 4).
    const cv::Point2f reference(std::trunc(point.x), std::trunc(point.y));
    // Also an upper limit: a circle at this distance or farther is never chosen.
    double bestDistance = 99999;
    const Circle *best = nullptr;
    for (const Circle &c : circles) {
        // Drawing has to wait until findCircles is done, as the rings would otherwise be searched
        // as edges.
        drawCircleRings(image, c);
        const double d = std::hypot(c.x - reference.x, c.y - reference.y);
        if (d < bestDistance) {
            bestDistance = d;
            // Points into circles, which is not changed after this and lives until the function
            // returns.
            best = &c;
        }
    }
    if (tag)
        imWriteEncrypted(format("%s/circles_%s.edi", dir.c_str(), tag).c_str(), ".jpg", image, 0.5f);
    // Without a circle both coordinates are -FLT_MAX, which callers can recognise even if they
    // pass no found pointer.
    const cv::Point2f result = best ? cv::Point2f(float(best->x), float(best->y)) : cv::Point2f(-FLT_MAX, -FLT_MAX);
    if (found)
        *found = best != nullptr;
    if (best)
        cv::circle(image, cv::Point(cvRound(result.x), cvRound(result.y)), int(best->radius), kBlue, 6, cv::LINE_AA);
    return result;
}

// Crosses lines given as (rho, theta), where x cos(theta) + y sin(theta) = rho, if their angles
// differ by minAngle to maxAngle. Lines with at least one crossing are appended to usedLines,
// which is not cleared first.
std::vector<cv::Point2f> intersectLines(const std::vector<cv::Vec2f> &lines, double minAngle, double maxAngle,
                                        std::vector<cv::Vec2f> &usedLines)
{
    auto normalised = [](double theta) {
        if (theta > kPi)
            theta -= kPi;
        if (theta < 0)
            theta += kPi;
        return theta;
    };
    std::vector<cv::Point2f> crossings;
    std::vector<bool> used(lines.size(), false);
    for (size_t p = 0; p < lines.size(); ++p) {
        const double rp = lines[p][0], tp = normalised(lines[p][1]);
        // Starts from 0 rather than p + 1, so each crossing appears twice, once per order of the
        // pair. That is also why marking only line p below is enough to record both lines.
        for (size_t q = 0; q < lines.size(); ++q) {
            const double rq = lines[q][0], tq = normalised(lines[q][1]);
            // The difference is not wrapped around: angles 0.05 and 3.10 are almost parallel but
            // differ by 3.05, so only an upper limit below that drops them.
            const double difference = std::abs(tq - tp);
            if (difference < minAngle || difference > maxAngle)
                continue;
            const double a1 = std::cos(tp), b1 = std::sin(tp), a2 = std::cos(tq), b2 = std::sin(tq);
            const double det = a1 * b2 - a2 * b1;
            if (det == 0)
                continue;
            // Cramer's rule: rho 10 at angle 0 and rho 20 at a right angle give the point (10,
            // 20).
            crossings.emplace_back(float((rp * b2 - rq * b1) / det), float((a1 * rq - a2 * rp) / det));
            if (!used[p]) {
                used[p] = true;
                usedLines.push_back(lines[p]);
            }
        }
    }
    return crossings;
}

// Gathers points in one pass, comparing each with the running means of the clusters so far. The
// result depends on the input order, and clusters that drift together later are not joined.
std::vector<cv::Point2f> clusterPoints(const std::vector<cv::Point2f> &points, double distance)
{
    struct Cluster
    {
        SampleStatistics x, y;
    };
    std::vector<Cluster> clusters;
    for (const cv::Point2f &p : points) {
        bool joined = false;
        for (Cluster &c : clusters) {
            // The mean moves as points join: with distance 10 and points at x = 0, 8 and 13 on one
            // row, the mean is 4 after two, so 13 is 9 away and joins, although it is 13 from the
            // first.
            if (std::hypot(c.x.mean() - p.x, c.y.mean() - p.y) < distance) {
                c.x.add(p.x);
                c.y.add(p.y);
                joined = true;
                // The first cluster near enough wins, even if a later one is nearer.
                break;
            }
        }
        if (!joined) {
            clusters.emplace_back();
            clusters.back().x.add(p.x);
            clusters.back().y.add(p.y);
        }
    }
    std::vector<cv::Point2f> means;
    for (const Cluster &c : clusters)
        means.emplace_back(float(c.x.mean()), float(c.y.mean()));
    return means;
}

// Returns the line crossing nearest to guess, refined below one pixel. The unrefined crossings and
// the final corner are drawn into image, and edgeImage receives the Canny result. Every stage is
// saved as a debug picture even when tag is null.
cv::Point2f findCornerFromLines(cv::Mat image, const char *folder, const char *tag, cv::Mat &edgeImage,
                                SorvekCalibrationParams parameters, cv::Point2f guess)
{
    const std::string dir = folder ? folder : ".";
    const std::string name = tag ? tag : "";
    auto stage = [&](const char *what, const cv::Mat &m) {
        debugImage(format("%s/%s_%s.edi", dir.c_str(), what, name.c_str()), m, 1.0f);
    };
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    stage("gray", gray);
    cv::Mat binary;
    // The block size must be odd and greater than 1, or OpenCV throws.
    cv::adaptiveThreshold(gray, binary, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY,
                          parameters.CornerAdaptiveThresholdSize, parameters.CornerAdaptiveThresoldOffset);
    stage("threshold", binary);
    // Shares its pixels with binary, which has already been saved and is not read again, so
    // filtering in place does no harm.
    cv::Mat smoothed = binary;
    for (int i = 0; i < parameters.CornerMedianFilterIterations; ++i)
        cv::medianBlur(smoothed, smoothed, parameters.CornerMedianFilterSize);
    stage("median", smoothed);
    cv::Mat edges;
    cv::Canny(smoothed, edges, parameters.CornerCannyThreshold1, parameters.CornerCannyThreshold2,
              parameters.CornerCannyApertureSize, false);
    stage("canny", edges);
    // The caller gets pixels of its own, without the lines drawn further down.
    edgeImage = edges.clone();

    std::vector<cv::Vec2f> lines;
    cv::HoughLines(edges, lines, parameters.CornerHoughRhoResolution, parameters.CornerHoughThetaResolution,
                   int(parameters.CornerHoughThreshold), 0, 0, 0, CV_PI);
    std::vector<cv::Vec2f> used;
    const std::vector<cv::Point2f> crossings =
        intersectLines(lines, parameters.CornerIntersectionMinAngle, parameters.CornerIntersectionMaxAngle, used);
    // Each crossing is found twice and neighbouring lines cross at nearly the same spot, so
    // clustering reduces them to one point per corner.
    const std::vector<cv::Point2f> clusters = clusterPoints(crossings, parameters.CornerIntersectionMinDist);

    // This copy has a single channel, so only the first part of kBlue counts and the lines come
    // out at 255.
    cv::Mat drawnLines = edges.clone();
    for (const cv::Vec2f &l : used) {
        const double rho = l[0], theta = l[1];
        // The point of the line nearest to the origin; the ends lie 25000 pixels from it in both
        // directions along the line.
        const double x0 = rho * std::cos(theta), y0 = rho * std::sin(theta);
        cv::line(drawnLines, cv::Point(int(x0 - 25000 * std::sin(theta)), int(y0 + 25000 * std::cos(theta))),
                 cv::Point(int(x0 + 25000 * std::sin(theta)), int(y0 - 25000 * std::cos(theta))), kBlue, 3,
                 cv::LINE_AA);
    }
    stage("lines", drawnLines);

    // A negative coordinate asks for the middle of the picture, separately for each axis; 641
    // columns give 320.
    if (guess.x < 0)
        guess.x = float(image.cols / 2);
    if (guess.y < 0)
        guess.y = float(image.rows / 2);
    // With no cluster in reach, (0, 0) is what goes into the refinement.
    cv::Point2f corner(0, 0);
    double best = 99999;
    for (const cv::Point2f &p : clusters) {
        cv::circle(image, cv::Point(cvRound(p.x), cvRound(p.y)), 18, kRed, 3, 8);
        const double d = std::hypot(p.x - guess.x, p.y - guess.y);
        if (d < best) {
            best = d;
            corner = p;
        }
    }
    std::vector<cv::Point2f> refined{corner};
    // Works on gray, converted before any marks were drawn, so the red circles do not disturb it.
    // The window sizes are half sizes: 5 searches 11 by 11 pixels. Refinement ends after 40 rounds
    // or when the corner moves by less than 0.001.
    cv::cornerSubPix(gray, refined,
                     cv::Size(parameters.LensCornerSubpixWindowSize, parameters.LensCornerSubpixWindowSize),
                     cv::Size(parameters.LensCornerSubpixZeroZone, parameters.LensCornerSubpixZeroZone),
                     cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 40, 0.001));
    const cv::Point at(cvRound(refined[0].x), cvRound(refined[0].y));
    cv::circle(image, at, 12, kGreen, 1, 8);
    cv::circle(image, at, 25, kGreen, 5, 8);
    stage("corners", image);
    return refined[0];
}

// Scales the picture, encodes it and writes the encoder's bytes unchanged. The result tells
// whether there was an encoded image, not whether it reached the disk: a file that cannot be
// opened is logged and still returns true.
bool imWriteEncrypted(const char *name, const char *extension, const cv::Mat &image, float scale)
{
    if (image.empty())
        return false; // nothing to encode
    cv::Mat resized;
    // The empty size makes OpenCV use the scale factors, and area averaging suits shrinking.
    cv::resize(image, resized, cv::Size(0, 0), scale, scale, cv::INTER_AREA);
    std::vector<uchar> bytes;
    if (!cv::imencode(extension, resized, bytes)) {
        qDebug() << "cv::imencode returned false with extenstion type: " << extension;
        return false;
    }
    // The extension chooses the encoder above and also becomes the end of the file name.
    const std::string path = std::string(name) + extension;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        qDebug() << QString::fromStdString("Error opening file: " + path + " (won't save debug image)");
        return true;
    }
    qDebug() << QString::fromStdString("Writing debug image to file: " + path);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return true;
}

// Checks shapes and values before a model is used: a finite 3x3 matrix with positive focal
// lengths, a distortion of an accepted length, and two finite vectors of three. An empty
// distortion passes only when distortionRequired is false.
bool isUsableCameraModel(const cv::Mat &cameraMatrix, const cv::Mat &distortion, const cv::Mat &rvec,
                         const cv::Mat &tvec, bool distortionRequired)
{
    const auto finite = [](const cv::Mat &m) {
        cv::Mat d;
        m.convertTo(d, CV_64F);
        return cv::checkRange(d);
    };
    // Accepts a row or a column, since both are common for these vectors.
    const auto vector = [&](const cv::Mat &m, std::initializer_list<size_t> lengths) {
        return !m.empty() && m.channels() == 1 && (m.rows == 1 || m.cols == 1)
            && std::find(lengths.begin(), lengths.end(), m.total()) != lengths.end() && finite(m);
    };
    if (cameraMatrix.rows != 3 || cameraMatrix.cols != 3 || cameraMatrix.channels() != 1 || !finite(cameraMatrix))
        return false;
    cv::Mat K;
    cameraMatrix.convertTo(K, CV_64F);
    if (!(K.at<double>(0, 0) > 0) || !(K.at<double>(1, 1) > 0))
        return false;
    // These are the coefficient counts OpenCV's distortion model accepts.
    if ((distortionRequired || !distortion.empty()) && !vector(distortion, {4, 5, 8, 12, 14}))
        return false;
    return vector(rvec, {3}) && vector(tvec, {3});
}

// Accepts a pose only if the camera is off the table plane z = 0 and its optical axis meets that
// plane in front of it.
bool isUsableTablePose(const cv::Mat &rvec, const cv::Mat &tvec)
{
    const auto vector3 = [](const cv::Mat &m, cv::Vec3d &v) {
        if (m.empty() || m.channels() != 1 || (m.rows != 1 && m.cols != 1) || m.total() != 3)
            return false;
        cv::Mat d;
        // Turns a row into a column, so both layouts are read alike.
        m.reshape(1, 3).convertTo(d, CV_64F);
        if (!cv::checkRange(d))
            return false;
        v = cv::Vec3d(d.at<double>(0), d.at<double>(1), d.at<double>(2));
        return true;
    };
    cv::Vec3d r, t;
    if (!vector3(rvec, r) || !vector3(tvec, t))
        return false;
    cv::Matx33d R;
    cv::Rodrigues(r, R);
    // The pose maps table points by R * X + t, so the camera centre, which maps to zero, is -R^T *
    // t in table coordinates.
    const cv::Vec3d centre = -(R.t() * t);
    const cv::Vec3d axis = R.t() * cv::Vec3d(0, 0, 1);
    // Where the optical axis meets the table: centre + s * axis with
    // s = -centre.z / axis.z, which must lie in front of the camera.
    if (!(std::abs(centre[2]) > 1e-9) || !(std::abs(axis[2]) > 1e-9))
        return false;
    // A centre at z = 500 with axis z = -0.8 gives s = 625, in front. With equal signs s is
    // negative: the camera looks away from the table.
    const double s = -centre[2] / axis[2];
    return std::isfinite(s) && s > 0;
}

// Logs up to three rows and reads three columns of each, so the matrix needs at least three
// columns.
void printH(const cv::Mat &matrix)
{
    qDebug() << "H:";
    cv::Mat m;
    matrix.convertTo(m, CV_64F);
    for (int r = 0; r < 3 && r < m.rows; ++r)
        qDebug().noquote() << QString::asprintf("%8.7f  %8.7f  %8.7f", double(float(m.at<double>(r, 0))),
                                                double(float(m.at<double>(r, 1))), double(float(m.at<double>(r, 2))));
    qDebug() << "";
}

// Fits rotation, one common scale and a shift by RANSAC, where pairs within 3 pixels count as
// agreeing. The 2x3 result is widened to 3x3 so that it can be multiplied with other homogeneous
// matrices. On failure ok is false and the identity is returned, so callers have to check ok.
cv::Mat estimateSimilarityTransform(const std::vector<cv::Point2f> &from, const std::vector<cv::Point2f> &to, bool &ok)
{
    cv::Mat fit = cv::estimateAffinePartial2D(from, to, cv::noArray(), cv::RANSAC, 3.0, 2000, 0.99, 10);
    if (fit.rows == 2 && fit.cols == 3) {
        ok = true;
        cv::Mat full = cv::Mat::eye(3, 3, CV_64F);
        // The row range already has the right size and type, so the conversion writes into full
        // itself; the last row stays 0 0 1.
        fit.convertTo(full.rowRange(0, 2), CV_64F);
        return full;
    }
    ok = false;
    return cv::Mat::eye(3, 3, CV_64F);
}

// Scales copies of both lists before the fit, so the returned matrix maps scaled points to scaled
// points. With factors 2 and 1 the point (3, 4) enters as (6, 4), and callers must apply the same
// factors before using the matrix.
cv::Mat estimateScaledSimilarityTransform(std::vector<cv::Point2f> from, std::vector<cv::Point2f> to, double xFactor,
                                          double yFactor, bool &ok)
{
    for (auto *list : {&from, &to})
        for (cv::Point2f &p : *list)
            p = cv::Point2f(float(p.x * xFactor), float(p.y * yFactor));
    return estimateSimilarityTransform(from, to, ok);
}
