/*
 * Locates printed fiducial marks in camera images and supplies the drawing, warping and geometry
 * helpers around that. One path, findFiducialCenters, needs no template: it follows nested
 * contours whose areas stand in fixed ratios and averages their centroids. The other,
 * matchContourKey, compares nested outlines with those of a key image, crops each hit and hands
 * the crop to the square or the circle centre finder. Quads are passed around as top left, top
 * right, bottom right, bottom left, the order orderCorners sets up and the diagonal and triangle
 * tests rely on. Apart from the debug canvas the functions share no state; results travel through
 * their reference parameters.
 */
#include "job-manager/vision/sorvek-vision/fiducialmatching.h"

#include <QDebug>

#include <opencv2/highgui.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace FiducialMatching {

namespace {

// The module's debug canvas: nothing assigns it, so marks drawn on it stay
// invisible (kept for the debug drawings' sake).
cv::Mat &debugCanvas()
{
    static cv::Mat canvas;
    return canvas;
}

// Folds an angle in degrees into the range from -45 up to, but not including, 45. A square looks
// the same after a quarter turn, so 80 and -10 describe the same pose and both give -10.
double normaliseAngle(double a)
{
    while (a > 0 && a >= 45)
        a -= 90;
    while (a < 0 && a < -45)
        a += 90;
    return a;
}

// The contour must enclose some area, otherwise this divides by zero. findFiducialCenters calls it
// for contours that have passed an area test.
cv::Point2f centroid(const std::vector<cv::Point> &contour)
{
    const cv::Moments m = cv::moments(contour);
    return cv::Point2f(float(m.m10 / m.m00), float(m.m01 / m.m00));
}

} // namespace

// --- nested-square marks ---------------------------------------------------------

double vertexTurnAngle(std::vector<cv::Point> points)
{
    // Returns the angle between the direction of the first edge and that of the second, in radians
    // from 0 to pi, or -1 for fewer than three points. The points (0,0), (10,0), (10,10) give
    // directions 0 and pi/2, so the result is pi/2.
    if (points.size() < 3)
        return -1;
    double a = std::atan2(double(points[1].y - points[0].y), double(points[1].x - points[0].x));
    double b = std::atan2(double(points[2].y - points[1].y), double(points[2].x - points[1].x));
    if (a < 0)
        a += 2 * CV_PI;
    if (b < 0)
        b += 2 * CV_PI;
    double t = std::abs(b - a);
    // The two directions can lie on either side of the 0/2 pi seam. Going from 270 degrees to 0
    // gives a difference of 270, which becomes 90, so a right angle reads the same at all four
    // corners of a square.
    while (t > CV_PI)
        t -= CV_PI;
    return t;
}

// Distance of p from the endless line through a and b, with the sign telling the side. For a
// (0,0), b (10,0) and p (3,4) the cross product is -40 and the result -4. The two line points must
// differ, since their distance is the divisor.
double signedDistanceToLine(cv::Point a, cv::Point b, cv::Point p)
{
    const long long cross = (long long)(p.x - a.x) * (b.y - a.y) - (long long)(p.y - a.y) * (b.x - a.x);
    return double(cross) / std::hypot(double(b.x - a.x), double(b.y - a.y));
}

// Sorts four corners into top left, top right, bottom right, bottom left for an image whose y
// grows downwards. The two smallest x form the left side, and y then decides within each side.
// (90,10), (10,12), (88,95), (12,90) become (10,12), (90,10), (88,95), (12,90). A count other than
// 4 leaves the array as it is.
void orderCorners(cv::Point2f *corners, int count)
{
    if (count != 4)
        return;
    std::vector<cv::Point2f> p(corners, corners + 4);
    std::stable_sort(p.begin(), p.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
    const cv::Point2f L0 = p[0], L1 = p[1], R2 = p[2], R3 = p[3];
    cv::Point2f tl, bl, tr, br;
    if (L0.y > L1.y)
        tl = L1, bl = L0;
    else
        tl = L0, bl = L1;
    // Both branches put the higher right-hand point on top. They differ only when the two have
    // equal y: the first then takes R2 as top right, the second R3.
    if (L0.y > L1.y) {
        if (R2.y > R3.y)
            tr = R3, br = R2;
        else
            tr = R2, br = R3;
    } else {
        if (R3.y > R2.y)
            tr = R2, br = R3;
        else
            tr = R3, br = R2;
    }
    corners[0] = tl, corners[1] = tr, corners[2] = br, corners[3] = bl;
}

void orderCorners(std::vector<cv::Point2f> &corners)
{
    // Unlike the pointer version, the vector versions empty a list of the wrong length, so a
    // caller can't mistake it for an ordered quad.
    if (corners.size() != 4) {
        corners.clear();
        return;
    }
    orderCorners(corners.data(), 4);
}

void orderCorners(std::vector<cv::Point> &corners)
{
    if (corners.size() != 4) {
        corners.clear();
        return;
    }
    std::vector<cv::Point2f> f(corners.begin(), corners.end());
    orderCorners(f);
    for (size_t i = 0; i < 4; ++i)
        corners[i] = cv::Point(cvRound(f[i].x), cvRound(f[i].y));
}

// Accepts a contour in one of two ways. If it simplifies to four vertices, its corners must be
// close to right angles; otherwise its vertices must lie close to the sides of the smallest
// enclosing rectangle. The tolerance is in pixels and matters for the second way only. Side
// lengths are not compared, so a long rectangle passes too.
bool isSquareLike(const std::vector<cv::Point> &contour, double tolerance)
{
    if (contour.size() < 4)
        return false;
    const double length = cv::arcLength(contour, true);
    std::vector<cv::Point> p1;
    cv::approxPolyDP(contour, p1, 0.05 * length, true);
    if (p1.size() == 4) {
        // The slightly coarser second pass checks that the four corners are stable. For a
        // perimeter of 400 the two limits are 20 and 21 pixels, and a vertex that disappears in
        // between was no real corner.
        std::vector<cv::Point> p2;
        cv::approxPolyDP(contour, p2, 0.0525 * length, true);
        if (p2.size() != 4 || !cv::isContourConvex(p2))
            return false;
        orderCorners(p2);
        double worst = 0;
        for (int i = 0; i < 4; ++i) {
            const double t = vertexTurnAngle({p2[size_t(i)], p2[size_t((i + 1) % 4)], p2[size_t((i + 2) % 4)]});
            worst = std::max(worst, std::abs(CV_PI / 2 - std::abs(t)));
        }
        // The limit is pi/16, or 11.25 degrees: a worst turn of 80 degrees passes, one of 78
        // fails.
        return worst <= 0.19634954084936207;
    }
    if (p1.empty())
        return false;
    const cv::RotatedRect r = cv::minAreaRect(p1);
    cv::Point2f c[4];
    r.points(c);
    cv::Point ci[4];
    for (int i = 0; i < 4; ++i)
        ci[i] = cv::Point(cvRound(c[i].x), cvRound(c[i].y));
    // Takes each vertex's distance to the nearest side line and averages them. Six vertices with
    // distances adding up to 1.2 give 0.2, which passes a tolerance of 0.25.
    double sum = 0;
    for (const cv::Point &v : p1) {
        double best = DBL_MAX;
        for (int q = 0; q < 4; ++q)
            best = std::min(best, std::abs(signedDistanceToLine(ci[q], ci[(q + 1) % 4], v)));
        sum += best;
    }
    return tolerance > sum / double(p1.size());
}

// Searches from index onwards for a contour of about the expected area and leaves index on the
// hit, so a caller can resume behind it. On -1 a forward search has run index up to the number of
// contours. With an expected area of 1000 and a tolerance of 0.5, areas from 500 to 1500 pass.
double findFiducialOutline(int &index, const std::vector<std::vector<cv::Point>> &contours, double expectedArea,
                           double tolerance, int skipSquareTest)
{
    for (; index < int(contours.size()); ++index) {
        const std::vector<cv::Point> &c = contours[size_t(index)];
        if (c.empty())
            continue;
        const double area = cv::contourArea(c);
        if (std::abs(expectedArea - area) <= tolerance * expectedArea && (skipSquareTest || isSquareLike(c, 0.25)))
            return area;
    }
    return -1;
}

// Looks inside the contour at index for one of the expected area and moves index to it; on -1
// index stays put. An edge drawn as a ring has an outer and an inner contour, so the next square
// is often more than one level down and the search has to go deeper than the direct children.
double findNestedContour(int &index, const std::vector<std::vector<cv::Point>> &contours,
                         const std::vector<cv::Vec4i> &hierarchy, double expectedArea, double tolerance,
                         int skipSquareTest)
{
    if (index < 0 || index >= int(hierarchy.size()))
        return -1;
    int c = hierarchy[size_t(index)][2];
    while (c >= 0) {
        // In OpenCV's hierarchy entry 0 is the next sibling and entry 2 the first child. All
        // siblings of a level are tried before the search descends through the level's first
        // contour.
        for (int s = c; s >= 0; s = hierarchy[size_t(s)][0]) {
            const double area = cv::contourArea(contours[size_t(s)]);
            double rho = area / expectedArea;
            // Too small and too large are judged by the same factor. With 285 expected and a
            // tolerance of 0.5, areas from 190 to 427.5 pass. An area of zero becomes infinite and
            // is refused.
            if (rho < 1)
                rho = 1 / rho;
            if (rho - 1 <= tolerance && (skipSquareTest || isSquareLike(contours[size_t(s)], 0.5))) {
                index = s;
                return area;
            }
        }
        c = hierarchy[size_t(c)][2];
    }
    return -1;
}

// Replaces groups of centres lying closer than the distance to a seed by their mean and averages
// their sizes alike. With a distance of 20, (100,100), (101,100) and (300,50) become (100.5,100)
// and (300,50). The centres are returned while sizes is changed in place, so both stay parallel;
// lists of unequal length come back unchanged.
std::vector<cv::Point2f> mergeNearbyCenters(const std::vector<cv::Point2f> &centres, std::vector<double> &sizes,
                                            double distance)
{
    if (centres.size() != sizes.size())
        return centres;
    std::vector<cv::Point2f> c = centres;
    std::vector<double> s = sizes;
    for (size_t i = 0; i < c.size(); ++i) {
        // Distances are taken from the original seed rather than the growing mean, so a group
        // can't creep along a row of marks.
        const cv::Point2f seed = c[i];
        cv::Point2d sum(seed);
        double sizeSum = s[i];
        int n = 1;
        for (size_t j = i + 1; j < c.size();) {
            if (cv::norm(c[j] - seed) < distance) {
                sum += cv::Point2d(c[j]);
                sizeSum += s[j];
                ++n;
                // Erasing moves the next entry to position j, so j must not advance here.
                c.erase(c.begin() + long(j));
                s.erase(s.begin() + long(j));
            } else {
                ++j;
            }
        }
        c[i] = cv::Point2f(float(sum.x / n), float(sum.y / n));
        s[i] = sizeSum / n;
    }
    sizes = s;
    return c;
}

// The arms reach half a radius beyond the circle, and the line widths grow with the image so the
// mark stays visible when a large picture is scaled down.
void drawCrossMarker(cv::Mat &image, cv::Point centre, double radius, const cv::Scalar &colour)
{
    const int smaller = std::min(image.rows, image.cols);
    const double h = 1.5 * radius;
    cv::line(image, cv::Point(int(centre.x - h), centre.y), cv::Point(int(centre.x + h), centre.y), colour,
             std::max(1, smaller / 400), cv::LINE_AA);
    cv::line(image, cv::Point(centre.x, int(centre.y - h)), cv::Point(centre.x, int(centre.y + h)), colour,
             std::max(1, smaller / 400), cv::LINE_AA);
    cv::circle(image, centre, int(radius), colour, std::max(1, smaller / 300), cv::LINE_AA);
}

// Finds marks made of nested squares, three or four levels deep, and returns an annotated copy of
// the source. sizes holds the side length in pixels for the centre at the same index. The angle is
// written only if a mark was found, and an image without contours gives an empty Mat. medianKernel
// has to be odd, as medianBlur demands.
cv::Mat findFiducialCenters(bool debug, const cv::Mat &source, std::vector<cv::Point2f> &centres,
                            std::vector<double> &sizes, bool acceptThreeLevels, double expectedArea, double *angle,
                            int cannyLow, int medianKernel, int closingRadius)
{
    // This return comes before the lists are cleared, so an empty source leaves their old contents
    // in place.
    if (source.empty())
        return cv::Mat::zeros(source.size(), source.type());
    centres.clear();
    sizes.clear();
    cv::Mat work = source.clone();
    cv::Mat annotated = source.clone();
    if (work.channels() == 3)
        cv::cvtColor(work, work, cv::COLOR_BGR2GRAY);
    cv::medianBlur(work, work, medianKernel);
    cv::Mat edges;
    cv::Canny(work, edges, cannyLow, 3 * cannyLow, 3, false);
    const int r = closingRadius;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(r, r));
    // Closing bridges small gaps in the Canny edges. A broken outline would yield a thin open
    // contour with hardly any area and fail the area tests.
    cv::morphologyEx(edges, edges, cv::MORPH_CLOSE, kernel, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                     cv::morphologyDefaultBorderValue());
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(edges.clone(), contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return cv::Mat();

    std::vector<double> angles;
    for (int i = 0; i < int(contours.size()); ++i) {
        // The call moves the loop's own counter to the next outline, and ++i then goes on behind
        // it. A negative result means no outline is left, so the loop ends.
        const double A1 = findFiducialOutline(i, contours, expectedArea, 0.5, 0);
        if (A1 < 0)
            break;
        cv::drawContours(annotated, contours, i, cv::Scalar(255, 0, 0), 1, cv::LINE_AA);
        int j = i;
        // Each level's expected area comes from the area just measured, so a mark that is larger
        // or smaller than expected doesn't shift the inner limits. With A1 = 10000 the second
        // square should have 2850, and 1900 to 4275 is accepted.
        const double A2 = findNestedContour(j, contours, hierarchy, 0.285 * A1, 0.5, 0);
        if (A2 < 0)
            continue;
        cv::drawContours(annotated, contours, j, cv::Scalar(0, 255, 0), 1, cv::LINE_AA);
        int k = j;
        // Continuing the example, A2 = 2850 gives an expected area of about 356, with roughly 204
        // to 623 accepted.
        const double A3 = findNestedContour(k, contours, hierarchy, 0.125 * A2, 0.75, 0);
        if (A3 < 0)
            continue;
        cv::drawContours(annotated, contours, k, cv::Scalar(0, 0, 255), 1, cv::LINE_AA);
        int m = k;
        // The innermost square covers just a few dozen pixels, about 34 in the example, where the
        // corners are too coarse for the square test. That test is therefore skipped and the area
        // may be off by a factor of 3.
        const double A4 = findNestedContour(m, contours, hierarchy, 0.095 * A3, 2.0, 1);
        if (A4 < 0 && !acceptThreeLevels)
            continue;
        std::vector<cv::Point2f> points{centroid(contours[size_t(i)]), centroid(contours[size_t(j)]),
                                        centroid(contours[size_t(k)])};
        // When the fourth level is missing, m still equals k, and adding it would count the third
        // centroid twice.
        if (A4 >= 0)
            points.push_back(centroid(contours[size_t(m)]));
        cv::Point2f centre(0, 0);
        for (const cv::Point2f &p : points)
            centre += p;
        centre *= 1.0f / float(points.size());
        qDebug() << "Centers -" << points.back().x << points.back().y << "-" << centre.x << centre.y;
        drawCrossMarker(annotated, cv::Point(cvRound(centre.x), cvRound(centre.y)), 20, cv::Scalar(0, 255, 255));
        centres.push_back(centre);
        sizes.push_back(std::sqrt(A1));
        const cv::RotatedRect outer = cv::minAreaRect(contours[size_t(i)]);
        // Both angles have to be folded before averaging. Readings of 89 and 1 degrees describe
        // nearly the same square, yet their plain mean is 45; folded to -1 and 1 they give 0.
        angles.push_back((normaliseAngle(outer.angle) + normaliseAngle(cv::minAreaRect(contours[size_t(k)]).angle)) / 2);
        cv::Point2f c[4];
        outer.points(c);
        for (int q = 0; q < 4; ++q)
            cv::line(annotated, cv::Point(cvRound(c[q].x), cvRound(c[q].y)),
                     cv::Point(cvRound(c[(q + 1) % 4].x), cvRound(c[(q + 1) % 4].y)), cv::Scalar(255, 0, 255), 2,
                     cv::LINE_AA);
    }
    // The outer and inner contour of one edge ring can both pass as an outline and report the same
    // mark twice. Centres closer than half the expected side are merged, which is 50 pixels for an
    // area of 10000.
    centres = mergeNearbyCenters(centres, sizes, 0.5 * std::sqrt(expectedArea));
    for (const cv::Point2f &c : centres)
        drawCrossMarker(annotated, cv::Point(cvRound(c.x), cvRound(c.y)), 20, cv::Scalar(255, 0, 255));
    // The angles are not merged with the centres, so a mark found twice weighs twice in this mean.
    if (angle && !centres.empty() && !angles.empty()) {
        double sum = 0;
        for (double a : angles)
            sum += a;
        *angle = sum / double(angles.size());
    }
    if (debug) {
        // Needs a three-channel source. It also changes the return value: with debug set, the
        // annotated image comes back with red and blue exchanged.
        cv::cvtColor(annotated, annotated, cv::COLOR_BGR2RGB);
        cv::imwrite("matchAnnotation.png", annotated);
    }
    return annotated;
}

// --- contour-key matching ------------------------------------------------------------

void channelToGray(const cv::Mat &source, cv::Mat &destination, int channel)
{
    // Channel 0, 1 or 2 selects that plane, 3 gives black, and other values such as -1 average the
    // three planes. An empty source or one with fewer than three planes leaves the destination
    // untouched. The result is built in a separate Mat, so source and destination may be the same.
    if (source.empty())
        return;
    double w[3] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    if (channel >= 0 && channel <= 3) {
        w[0] = w[1] = w[2] = 0;
        if (channel < 3)
            w[channel] = 1;
    }
    std::vector<cv::Mat> channels;
    cv::split(source, channels);
    if (channels.size() < 3)
        return;
    cv::Mat out;
    cv::addWeighted(channels[2], w[2], channels[1], w[1], 0, out);
    cv::addWeighted(out, 1.0, channels[0], w[0], 0, out);
    destination = out;
}

// Adds contrast by subtracting a blurred copy. The weights 1.5 and -0.4 add up to 1.1, so flat
// areas also brighten by a tenth per round: 100 becomes 110, then 121. 8-bit values saturate at
// 255.
void sharpen(cv::Mat &image, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        cv::Mat blurred;
        cv::GaussianBlur(image, blurred, cv::Size(3, 3), 0, 0, cv::BORDER_DEFAULT);
        cv::addWeighted(image, 1.5, blurred, -0.4, 0, image);
    }
}

// fillPoly paints its border too, so the area reaches one column and one row further than the
// pixels Rect::contains accepts.
void fillRectPolygon(cv::Mat &image, const cv::Rect &rect, const cv::Scalar &colour)
{
    const std::vector<std::vector<cv::Point>> polygon{{{rect.x, rect.y},
                                                       {rect.x + rect.width, rect.y},
                                                       {rect.x + rect.width, rect.y + rect.height},
                                                       {rect.x, rect.y + rect.height}}};
    cv::fillPoly(image, polygon, colour, 8);
}

// Intersects the endless lines through a, b and c, d, not the segments. The divisor l is the cross
// product of their directions and vanishes for parallel lines, in which case the output keeps its
// value. For (0,0)-(10,10) and (0,10)-(10,0), l is -200 and m is 0.5, giving (5,5).
bool intersectLines(cv::Point2f a, cv::Point2f b, cv::Point2f c, cv::Point2f d, cv::Point2f &intersection)
{
    const double l = double(d.y - c.y) * (b.x - a.x) - double(d.x - c.x) * (b.y - a.y);
    if (std::abs(l) < 1e-8)
        return false;
    const double m = (double(d.y - c.y) * (c.x - a.x) - double(d.x - c.x) * (c.y - a.y)) / l;
    intersection = cv::Point2f(float(a.x + (b.x - a.x) * m), float(a.y + (b.y - a.y) * m));
    return true;
}

// Expects the order from orderCorners, where 0-2 and 1-3 are the diagonals. Their crossing stays
// on the square's true centre even in a perspective view, which the mean of the corners does not.
// A wrong count or parallel diagonals give (0,0).
cv::Point2f quadDiagonalIntersection(const std::vector<cv::Point2f> &quad)
{
    cv::Point2f p(0, 0);
    if (quad.size() == 4)
        intersectLines(quad[0], quad[2], quad[3], quad[1], p);
    return p;
}

// Expresses p through the two edges leaving a, with weights u and v. For a (0,0), b (10,0), c
// (0,10) and p (2,3) they are 0.2 and 0.3, so p is inside. The strict comparison leaves out points
// exactly on the edge from b to c.
bool pointInTriangle(cv::Point2f p, cv::Point2f a, cv::Point2f b, cv::Point2f c)
{
    const cv::Point2d s = cv::Point2d(b - a), t = cv::Point2d(c - a), w = cv::Point2d(p - a);
    const double ss = s.dot(s), tt = t.dot(t), st = s.dot(t), sw = s.dot(w), tw = t.dot(w);
    const double k = 1 / (ss * tt - st * st);
    const double v = (ss * tw - st * sw) * k, u = (tt * sw - st * tw) * k;
    return v >= 0 && u >= 0 && u + v < 1;
}

std::vector<cv::Point2f> pointsInRotatedRect(const cv::RotatedRect &rect, const std::vector<cv::Point2f> &points)
{
    std::vector<cv::Point2f> c(4);
    rect.points(c.data());
    // The two triangles below cover the rectangle only if 0 and 2 are opposite corners. Points
    // exactly on the left or right side fall on an edge pointInTriangle leaves out, while those on
    // the diagonal are kept.
    orderCorners(c);
    std::vector<cv::Point2f> inside;
    for (const cv::Point2f &p : points)
        if (pointInTriangle(p, c[0], c[1], c[2]) || pointInTriangle(p, c[2], c[3], c[0]))
            inside.push_back(p);
    return inside;
}

// Finds corners with the Harris measure and refines them to fractions of a pixel. The image must
// have three channels; one smaller than 15 pixels either way leaves the list unchanged.
void detectSubPixelCorners(const cv::Mat &image, std::vector<cv::Point2f> &corners, int maxCorners)
{
    if (image.cols < 15 || image.rows < 15)
        return;
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    cv::goodFeaturesToTrack(gray, corners, std::max(1, maxCorners), 0.01, 3.0, cv::noArray(), 3, true, 0.04);
    if (corners.empty())
        return;
    // cornerSubPix requires an image of at least twice the half window plus 5. Nine therefore
    // needs 23 pixels, and 15 pixels allow (15 - 5) / 2 = 5.
    const int w = image.cols >= 23 ? 9 : (image.cols - 5) / 2;
    const int h = image.rows >= 23 ? 9 : (image.rows - 5) / 2;
    cv::cornerSubPix(gray, corners, cv::Size(w, h), cv::Size(-1, -1),
                     cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 500, 0.001));
}

// Picks from a point cloud the four points that sit at the corners of its smallest enclosing
// rectangle. It succeeds only if all four corners have a point; on false, quad may be partly
// filled.
bool findQuadCorners(const std::vector<cv::Point2f> &points, std::vector<cv::Point2f> &quad)
{
    if (points.empty())
        return false;
    const cv::RotatedRect R = cv::minAreaRect(points);
    std::vector<cv::Point2f> C(4);
    R.points(C.data());
    orderCorners(C);
    quad.assign(4, cv::Point2f(0, 0));
    // The search boxes are a quarter of the rectangle's sides: a 40 by 40 rectangle gives 10 by 10
    // boxes around its corners. Below 4 pixels the size becomes 0 and the boxes hold nothing.
    const int bw = int(R.size.width / 4), bh = int(R.size.height / 4);
    cv::Rect boxes[4];
    for (int q = 0; q < 4; ++q)
        boxes[q] = cv::Rect(int(C[size_t(q)].x - float(bw / 2)), int(C[size_t(q)].y - float(bh / 2)), bw, bh);
    bool got[4] = {false, false, false, false};
    for (const cv::Point2f &p : points) {
        const cv::Point r(cvRound(p.x), cvRound(p.y));
        for (int q = 0; q < 4; ++q)
            if (boxes[q].contains(r)) {
                // If several points fall into one box, the last one wins.
                quad[size_t(q)] = p;
                got[q] = true;
                break;
            }
    }
    return got[0] && got[1] && got[2] && got[3];
}

// Computes a square mark's centre from its corners and returns it with the corners used. With
// layered set, the centre of a square nested inside is averaged in.
SquareFiducialResult findSquareFiducialCenter(const cv::Mat &image, bool layered, const cv::RotatedRect &limit)
{
    std::vector<cv::Point2f> corners;
    detectSubPixelCorners(image, corners, 8);
    // A default RotatedRect has no area and means no limit.
    if (limit.size.width * limit.size.height > 0)
        corners = pointsInRotatedRect(limit, corners);
    std::vector<cv::Point2f> unique;
    for (const cv::Point2f &c : corners)
        if (unique.empty() || unique.back() != c)
            unique.push_back(c);
    SquareFiducialResult result{cv::Point2f(0, 0), unique};
    if (unique.empty())
        return result;
    std::vector<cv::Point2f> quad;
    const bool ok = findQuadCorners(unique, quad);
    result.centre = quadDiagonalIntersection(quad);
    if (ok && layered) {
        std::vector<cv::Point2f> rest = unique;
        for (;;) {
            // Taking away the corners just used exposes the next square further in. Each round
            // removes at least the four it found, so the loop ends. The detector delivers at most
            // eight corners, enough for two squares: centres at x 50 and 52 give 51.
            rest.erase(std::remove_if(rest.begin(), rest.end(),
                                      [&](const cv::Point2f &p) {
                                          return std::find(quad.begin(), quad.end(), p) != quad.end();
                                      }),
                       rest.end());
            if (rest.empty() || !findQuadCorners(rest, quad))
                break;
            const cv::Point2f inner = quadDiagonalIntersection(quad);
            result.centre = cv::Point2f((result.centre.x + inner.x) / 2, (result.centre.y + inner.y) / 2);
        }
    }
    return result;
}

// Takes the middle of the smallest circle around an outer contour. Each contour overwrites the
// result, so the last one listed decides; without contours it stays (0,0).
cv::Point2f findCircleFiducialCenter(const cv::Mat &image, bool debug)
{
    cv::Point2f result(0, 0);
    cv::Mat work = image.clone();
    if (work.channels() >= 3)
        channelToGray(work, work, -1);
    cv::GaussianBlur(work, work, cv::Size(3, 3), 0, 0, cv::BORDER_DEFAULT);
    cv::Canny(work, work, 50, 150, 3);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(work, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    for (const auto &contour : contours) {
        std::vector<cv::Point> approx;
        cv::approxPolyDP(contour, approx, 3.0, true);
        float radius = 0;
        cv::minEnclosingCircle(approx, result, radius);
        if (debug && !debugCanvas().empty())
            cv::circle(debugCanvas(), result, int(radius), cv::Scalar(0, 255, 0), 1);
    }
    return result;
}

// Finds marks whose nested outlines resemble those of the key image and appends their centres in
// frame coordinates; earlier entries of result are kept. Mode 0 demands square outlines and uses
// the square centre finder, mode 2 uses that finder without the demand, and other modes use the
// circle finder.
void matchContourKey(const cv::Mat &frame, const cv::Mat &key, std::vector<cv::Point2f> &result, int sharpenRounds,
                     cv::Rect &region, int mode, bool outermostOnly, int cannyLow, double maxShapeDistance,
                     bool debug)
{
    if (frame.empty() || key.empty())
        return;
    // An empty region means the whole frame, and the caller sees the value filled in.
    if (region.area() == 0)
        region = cv::Rect(0, 0, frame.cols, frame.rows);
    cv::Mat working = frame.clone();
    cv::Mat gray, keyGray;
    channelToGray(frame, gray, -1);
    channelToGray(key, keyGray, -1);
    cv::medianBlur(keyGray, keyGray, 5);
    cv::Canny(keyGray, keyGray, cannyLow, 3 * cannyLow, 3);
    cv::Mat mask = cv::Mat::zeros(gray.size(), gray.type());
    fillRectPolygon(mask, region, cv::Scalar(255, 255, 255));
    cv::bitwise_and(gray, mask, gray);
    // Edges are sought at double size, where closely spaced lines stay apart. The pyrDown below
    // returns to the frame's own size, so contour coordinates need no scaling.
    cv::pyrUp(gray, gray);
    sharpen(gray, sharpenRounds);
    cv::medianBlur(gray, gray, 5);
    // With THRESH_OTSU the level is computed from the image and the given 5 is ignored.
    cv::threshold(gray, gray, 5, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::Canny(gray, gray, cannyLow, 3 * cannyLow, 3);
    cv::pyrDown(gray, gray);
    // Scaling down blurs the edge lines into grey. findContours treats every non-zero pixel as
    // set, so the faint fringe has to be cut off first.
    cv::threshold(gray, gray, 10, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    if (debug) {
        cv::imwrite("srcFrame.jpg", gray);
        cv::namedWindow("ContourKey", cv::WINDOW_AUTOSIZE);
        cv::imshow("ContourKey", keyGray);
    }
    // RETR_EXTERNAL reports no children, so with outermostOnly the depth below is 0 and a
    // candidate can match only a key with a single outer contour.
    const int retrieval = outermostOnly ? cv::RETR_EXTERNAL : cv::RETR_TREE;
    std::vector<std::vector<cv::Point>> contours, keyContours;
    std::vector<cv::Vec4i> hierarchy, keyHierarchy;
    cv::findContours(gray, contours, hierarchy, retrieval, cv::CHAIN_APPROX_SIMPLE);
    cv::findContours(keyGray, keyContours, keyHierarchy, retrieval, cv::CHAIN_APPROX_SIMPLE);
    if (keyContours.empty())
        return;
    // Each level is compared on its own approximated outline.
    std::vector<std::vector<cv::Point>> outlines(contours.size());
    // Fills the cache on first use. outlines gets its full length beforehand and never grows, so
    // the returned references stay valid.
    auto outlineOf = [&](int index) -> const std::vector<cv::Point> & {
        if (outlines[size_t(index)].empty())
            cv::approxPolyDP(contours[size_t(index)], outlines[size_t(index)], 3.0, true);
        return outlines[size_t(index)];
    };
    for (int p = 0; p < int(contours.size()); ++p) {
        if (cv::contourArea(contours[size_t(p)]) < 50)
            continue;
        const std::vector<cv::Point> &outline = outlineOf(p);
        // One vertex inside the region is enough, so a mark crossing its border is still
        // considered.
        if (std::none_of(outline.begin(), outline.end(), [&](const cv::Point &v) { return region.contains(v); }))
            continue;
        int levels = 0;
        for (int c = hierarchy[size_t(p)][2]; c >= 0; c = hierarchy[size_t(c)][2])
            ++levels;
        // The nesting depth must equal the key's. A key of four contours asks for a candidate with
        // three levels inside it.
        if (levels != int(keyContours.size()) - 1)
            continue;
        bool accepted = true;
        // D descends through the frame's contours and K through the key's in step, so each level
        // is compared with its counterpart.
        int D = p, K = 0;
        for (int level = 0; level <= levels && D >= 0 && K >= 0; ++level) {
            // A level that fails the square test rejects the candidate.
            if (mode == 0 && !isSquareLike(outlineOf(D), 0.5)) {
                accepted = false;
                break;
            }
            // matchShapes compares Hu moments, which don't change with size or rotation. The key
            // image may therefore have another scale than the mark, and 0 means equal shapes.
            if (cv::matchShapes(outlineOf(D), keyContours[size_t(K)], cv::CONTOURS_MATCH_I1, 0) > maxShapeDistance) {
                accepted = false;
                break;
            }
            D = hierarchy[size_t(D)][2];
            K = keyHierarchy[size_t(K)][2];
        }
        if (!accepted)
            continue;
        // A margin of 15% on every side (moving the box alone would cut off
        // the mark's right and bottom parts).
        cv::Rect box = cv::boundingRect(outline);
        // A box of 40 by 20 gets margins of 6 and 3 and grows to 52 by 26.
        const int mx = int(0.15 * box.width), my = int(0.15 * box.height);
        box = cv::Rect(box.x - mx, box.y - my, box.width + 2 * mx, box.height + 2 * my);
        // Cropping outside the frame would throw. Marks whose widened box touches the left or top
        // border are skipped as well.
        if (box.x + box.width > frame.cols || box.y + box.height > frame.rows || box.x <= 0 || box.y <= 0)
            continue;
        // The crop shares its pixels with working, so sharpening and blurring write into it. That
        // is why working is a copy: the caller's frame stays unchanged.
        cv::Mat crop = working(box);
        sharpen(crop, sharpenRounds);
        cv::medianBlur(crop, crop, 5);
        if (debug)
            cv::imwrite("croppedImage.jpg", crop);
        cv::Point2f c;
        if (mode == 0 || mode == 2) {
            const SquareFiducialResult r = findSquareFiducialCenter(crop, true, cv::RotatedRect());
            c = r.centre;
            if (debug) {
                cv::Mat up;
                cv::pyrUp(crop, up);
                cv::pyrUp(up, up);
                // Two pyrUp calls enlarge the crop four times, hence the factor for the
                // coordinates.
                for (const cv::Point2f &q : r.corners)
                    cv::circle(up, q * 4, 2, cv::Scalar(0, 255, 255), cv::FILLED, 8);
                cv::circle(up, c * 4, 2, cv::Scalar(255, 0, 255), cv::FILLED, 8);
                cv::imwrite("croppedImageUp.jpg", up);
            }
        } else {
            c = findCircleFiducialCenter(crop, debug);
        }
        // The centre is relative to the crop, so the box's origin brings it back to frame
        // coordinates.
        result.emplace_back(c.x + float(box.x), c.y + float(box.y));
    }
}

// --- frames and geometry ----------------------------------------------------------------

std::vector<cv::Mat> grabFrames(cv::VideoCapture capture, cv::Mat &blend, int count)
{
    // Returns sharpened grey frames and blends the colour frames into one. Copies of a
    // VideoCapture share the device, so the caller's stream advances too. Empty frames still use
    // up a round, so fewer than count may come back.
    std::vector<cv::Mat> frames;
    cv::Mat running;
    for (int i = 0; i < count; ++i) {
        // The stream operator grabs again by itself, so each round passes over one frame and keeps
        // the next.
        capture.grab();
        cv::Mat image;
        capture >> image;
        if (image.empty())
            continue;
        sharpen(image, 1);
        cv::Mat gray;
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
        frames.push_back(gray.clone());
        if (running.empty())
            running = image.clone();
        // A running blend in which the newest frame counts half. After three frames the weights
        // are 0.25, 0.25 and 0.5.
        cv::addWeighted(image, 0.5, running, 0.5, 0, running);
    }
    if (running.empty())
        blend.release();
    else
        running.copyTo(blend);
    return frames;
}

// Maps the quad of the first four points onto the rectangle and returns the homography from source
// to destination. A destination that already holds an image sets the output size; otherwise the
// source's size is used. On unusable input an empty Mat is returned and the destination is kept.
cv::Mat warpQuadToRect(const cv::Mat &source, cv::Mat &destination, const std::vector<cv::Point2f> &points,
                       const cv::Rect &rect)
{
    if (source.empty() || points.size() < 4)
        return cv::Mat();
    cv::Point2f from[4] = {points[0], points[1], points[2], points[3]};
    cv::Point2f to[4] = {{float(rect.x), float(rect.y)},
                         {float(rect.x + rect.width), float(rect.y)},
                         {float(rect.x + rect.width), float(rect.y + rect.height)},
                         {float(rect.x), float(rect.y + rect.height)}};
    // Ordering both quads the same way pairs matching corners, so the points may arrive in any
    // order.
    orderCorners(from, 4);
    orderCorners(to, 4);
    const cv::Mat H = cv::getPerspectiveTransform(from, to);
    const cv::Size size = destination.empty() ? source.size() : destination.size();
    cv::Mat out;
    cv::warpPerspective(source, out, H, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    destination = out;
    return H;
}

// Cuts out the smallest rotated rectangle around the points and turns it upright. Fewer than three
// points leave the output untouched.
void cropRotatedRect(const cv::Mat &image, cv::Mat &output, std::vector<cv::Point2f> points)
{
    if (points.size() < 3)
        return;
    const cv::RotatedRect R = cv::minAreaRect(points);
    const cv::Rect B = R.boundingRect();
    cv::Point2f p[4];
    R.points(p);
    // Three corners fix an affine map, and the fourth follows because the shape is a
    // parallelogram. The output has the size of the upright bounding box, so a 100 by 100 square
    // turned by 45 degrees is stretched to about 142 by 142.
    const cv::Point2f from[3] = {p[0], p[1], p[3]};
    const cv::Point2f to[3] = {{0, 0}, {float(B.width - 1), 0}, {0, float(B.height - 1)}};
    const cv::Mat M = cv::getAffineTransform(from, to);
    cv::warpAffine(image, output, M, cv::Size(B.width, B.height), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
}

// Shifts the picture in place, right and down for positive values. Uncovered pixels turn black and
// those pushed over the border are lost. The matrix is returned even for an empty image.
cv::Mat translateImage(cv::Mat &image, int dx, int dy)
{
    const cv::Mat T = (cv::Mat_<double>(2, 3) << 1, 0, dx, 0, 1, dy);
    if (!image.empty())
        cv::warpAffine(image, image, T, image.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
    return T;
}

// Positive angles turn x towards y, which is clockwise on an image whose y grows downwards. (1,0)
// turned by 90 degrees becomes (0,1) up to rounding.
cv::Point2f rotateVector(cv::Point2f v, double angleDegrees)
{
    const double r = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    const double theta = std::atan2(double(v.y), double(v.x)) + angleDegrees * CV_PI / 180;
    return cv::Point2f(float(r * std::cos(theta)), float(r * std::sin(theta)));
}

// The label's position and the printed coordinate are separate, so a pixel can be labelled with
// values from another coordinate system.
void drawCoordinateLabel(cv::Mat &image, cv::Point2f position, cv::Point2f coordinate)
{
    const cv::Point from(int(position.x), int(position.y)), to(int(position.x + 25), int(position.y - 25));
    cv::line(image, from, to, cv::Scalar(0, 0, 255), 1, 8);
    char text[128];
    std::snprintf(text, sizeof text, "Coordinate (x,Y): (%.5f,%.5f)", double(coordinate.x), double(coordinate.y));
    cv::putText(image, text, to, cv::FONT_HERSHEY_PLAIN, 1.0, cv::Scalar(0, 0, 255), 1, 8);
}

void drawPointLabels(cv::Mat &image, cv::Point2f point)
{
    drawCoordinateLabel(image, point, point);
}

void drawPointLabels(cv::Mat &image, const std::vector<cv::Point2f> &points)
{
    for (const cv::Point2f &p : points)
        drawPointLabels(image, p);
}

// Removes the points that lie in none of the rectangles; an empty rectangle list therefore removes
// them all.
void keepPointsInRects(const std::vector<cv::Rect> &rects, std::vector<cv::Point2f> &points, bool draw)
{
    cv::Mat &canvas = debugCanvas();
    if (draw && !canvas.empty()) {
        cv::Mat overlay = cv::Mat::zeros(canvas.size(), canvas.type());
        for (const cv::Rect &r : rects)
            fillRectPolygon(overlay, r, cv::Scalar(0, 0, 255));
        cv::addWeighted(overlay, 0.2, canvas, 0.8, 0, canvas);
    }
    points.erase(std::remove_if(points.begin(), points.end(),
                                [&](const cv::Point2f &p) {
                                    // Points are rounded first, and contains leaves out the right
                                    // and bottom edge. For a rectangle from 0 with width 10, x =
                                    // 9.4 stays while 9.6 becomes 10 and is dropped.
                                    const cv::Point q(cvRound(p.x), cvRound(p.y));
                                    return std::none_of(rects.begin(), rects.end(),
                                                        [&](const cv::Rect &r) { return r.contains(q); });
                                }),
                 points.end());
}

double radToDeg(double radians)
{
    return radians * 180 / CV_PI;
}

double degToRad(double degrees)
{
    return degrees * CV_PI / 180;
}

} // namespace FiducialMatching
